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

void ClearRenderPane() {
    HWND view = View3DWindow();
    if (!view || g_App.printMode) {
        return;
    }
    HDC dc = GetDC(view);
    if (!dc) {
        return;
    }
    RECT client;
    GetClientRect(view, &client);
    FillRect(dc, &client, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    ReleaseDC(view, dc);
}

void ReflectionPassFilter() {
    // The frame's dots stay quiet during the pass, so the pass shows its line itself.
    const uint8_t pass = g_App.renderReflectionPass;
    g_App.renderReflectionPass = 0;
    ShowStatusProgress(GetLocalizedString("Applying Reflections (Press ESC Key To Cancel)"));
    g_App.renderReflectionPass = pass;
}
