// The 3D pane while long 3D operations run: its busy animation and its clearing.
#include "view3d/render_pane.h"

#include <windows.h>

#include "core/app_state.h"
#include "core/language.h"
#include "core/needs_shell.h"
#include "view3d/scene_state.h"

namespace {

constexpr DWORD kBusyAnimationStep = 25;  // milliseconds between two steps of the animation

int g_busyDepth = 0;

} // namespace

BusyCursor::BusyCursor() : previous_(nullptr) {
    if (g_busyDepth++ == 0) {
        static const HCURSOR busy = LoadCursor(nullptr, IDC_APPSTARTING);
        previous_ = SetCursor(busy);
    }
}

BusyCursor::~BusyCursor() {
    if (--g_busyDepth == 0) {
        SetCursor(previous_);
    }
}

void StartRenderTimer() {
    g_Scene.renderTimerStart = g_Scene.renderTimerLast = GetTickCount();
}

void CheckRenderTimer() {
    if (!g_Scene.renderPaneBusy) {
        return;
    }
    const DWORD now = GetTickCount();
    if (now - g_Scene.renderTimerLast < kBusyAnimationStep) {
        return;
    }
    // The pane draws no busy picture yet; the step is only counted.
    g_Scene.renderTimerLast = now;
}

namespace {

constexpr int kRenderStatusBarId = 12;

void FillStatusBar(COLORREF colour, bool belowTopRow) {
    HWND bar = Pane3DWindow() ? GetDlgItem(Pane3DWindow(), kRenderStatusBarId) : nullptr;
    if (!bar) {
        return;
    }
    HDC dc = GetDC(bar);
    if (!dc) {
        return;
    }
    RECT client;
    GetClientRect(bar, &client);
    if (belowTopRow) {
        client.top++;
    }
    HBRUSH brush = CreateSolidBrush(colour);
    FillRect(dc, &client, brush ? brush : static_cast<HBRUSH>(GetStockObject(LTGRAY_BRUSH)));
    if (brush) {
        DeleteObject(brush);
    }
    ReleaseDC(bar, dc);
}

} // namespace

void ClearRenderPane() {
    if (g_App.printMode) {
        return;
    }
    FillStatusBar(RGB(0, 0, 0), false);
}

void FillRenderStatusBar(COLORREF colour) {
    FillStatusBar(colour, true);
}

void ReflectionPassFilter() {
    // The frame's dots stay quiet during the pass, so the pass shows its line itself.
    const uint8_t pass = g_App.renderReflectionPass;
    g_App.renderReflectionPass = 0;
    ShowStatusProgress(GetLocalizedString("Applying Reflections (Press ESC Key To Cancel)"));
    g_App.renderReflectionPass = pass;
}
