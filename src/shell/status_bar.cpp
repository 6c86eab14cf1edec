// The frame's status bar: the floor button at its left, then one line of text: the help of the
// menu item or button under the mouse, a tool's readout, or the text of a long operation with
// animated dots; and the progress bar of a final-quality render in the 3D pane's own status bar.
#include "shell/status_bar.h"

#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "core/app/app_state.h"
#include "core/base/language.h"
#include "core/needs/needs_shell.h"
#include "core/records/document.h"
#include "core/records/layers.h"
#include "core/settings/design_settings.h"
#include "shell/frame_keys.h"
#include "shell/frame_painting.h"
#include "shell/shell_windows.h"
#include "shell/side_panes.h"
#include "shell/tool_button_painting.h"
#include "view3d/frame/reflections.h"
#include "view3d/window/render_pane.h"

namespace {

constexpr int kTextLeft = 80;          // the text area starts here; the floor button lies left of it
constexpr int kTextX = 90, kTextBaseline = 10;
constexpr int kFloorButtonFirstX = 2, kFloorButtonLastX = 82;
constexpr DWORD kProgressInterval = 100;
constexpr int kProgressDotColumns = 11;
constexpr int kProgressDotKinds = 6;   // no dot up to five dots
constexpr int kRenderStepsPerCall = 11;

DWORD RealClock() {
    return GetTickCount();
}

StatusClock g_clock = RealClock;

// The line as last drawn (cleared with the bar): what the user reads, kept for the tests.
char g_shownText[512];

HMODULE Resources() {
    return g_App.resourceModule ? g_App.resourceModule : g_App.programInstance;
}

// The status bar's own device context (its class keeps one) with the bar's font, transparent
// text in the button-text colour.
void PrepareOwnContext(HWND bar) {
    HDC dc = GetDC(bar);
    if (!dc) {
        return;
    }
    HFONT font = CreateFontA(-11, 0, 0, 0, FW_DONTCARE, 0, 0, 0, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                             CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, 52, "Arial");
    if (font) {
        SelectObject(dc, font);
    }
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
    SetTextAlign(dc, TA_LEFT | TA_BASELINE);
    ReleaseDC(bar, dc);
}

void ReleaseOwnFont(HWND bar) {
    HDC dc = GetDC(bar);
    if (!dc) {
        return;
    }
    HGDIOBJ font = SelectObject(dc, GetStockObject(SYSTEM_FONT));
    if (font && font != GetStockObject(SYSTEM_FONT)) {
        DeleteObject(font);
    }
    ReleaseDC(bar, dc);
}

// The localised name of the working floor when it is one of the three floors; null otherwise.
const char* WorkingFloorName() {
    const Document* doc = g_App.currentDocument;
    if (!doc || !doc->activeLayer) {
        return nullptr;
    }
    for (const char* name : {kFirstFloorName, kSecondFloorName, kThirdFloorName}) {
        if (FindLayerByName(name) == doc->activeLayer) {
            return GetLocalizedString(name);
        }
    }
    return nullptr;
}

void DrawFloorButton(HWND bar, HDC dc) {
    const char* picture = g_App.floorButtonPressed ? "FLOOR_POPUP_DOWN" : "FLOOR_POPUP";
    if (HBITMAP bitmap = static_cast<HBITMAP>(LoadImageA(Resources(), picture, IMAGE_BITMAP, 0, 0, LR_VGACOLOR))) {
        DrawBitmap(dc, bitmap, 0, 0);
        DeleteObject(bitmap);
    }
    if (const char* floor = WorkingFloorName()) {
        // The floor name sits on the button, top-aligned, whatever the text alignment of the line.
        const UINT align = SetTextAlign(dc, TA_LEFT | TA_TOP);
        TextOutA(dc, 6, 0, floor, (int)strlen(floor));
        SetTextAlign(dc, align);
    }
    (void)bar;
}

void PaintStatusBar(HWND bar) {
    PAINTSTRUCT paint;
    BeginPaint(bar, &paint);
    ClearStatusBar();
    SetStatusText(GetLocalizedString("Press F1 for Help"));
    if (HDC dc = GetDC(bar)) {
        DrawFloorButton(bar, dc);
        ReleaseDC(bar, dc);
    }
    EndPaint(bar, &paint);
}

void RedrawBar(HWND bar) {
    RedrawWindow(bar, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
}

void PressFloorButton(HWND bar) {
    g_App.floorButtonPressed = 1;
    RedrawBar(bar);
    ShowFloorPopup(bar);
    g_App.floorButtonPressed = 0;
    RedrawBar(bar);
}

// The final-quality sample count gives how many passes the render makes over the counted steps.
int32_t RenderPassFactor(int32_t samples) {
    switch (samples) {
    case 4: return 3;
    case 8: return 7;
    case 15: return 14;
    case 24: return 23;
    default: return 7;
    }
}

} // namespace

void SetStatusClock(StatusClock clock) {
    g_clock = clock ? clock : RealClock;
}

void ClearStatusBar() {
    HWND bar = g_Windows.statusBarWindow;
    if (!bar) {
        return;
    }
    RECT area;
    GetClientRect(bar, &area);
    area.left += kTextLeft;
    HDC dc = GetDC(bar);
    if (!dc) {
        return;
    }
    if (HBRUSH brush = CreateSolidBrush(g_App.paneBackgroundColour)) {
        FillRect(dc, &area, brush);
        DeleteObject(brush);
    } else {
        FillRect(dc, &area, static_cast<HBRUSH>(GetStockObject(LTGRAY_BRUSH)));
    }
    ReleaseDC(bar, dc);
    g_shownText[0] = '\0';
}

void SetStatusText(const char* text) {
    HWND bar = g_Windows.statusBarWindow;
    if (!bar || !text || g_App.printMode) {
        return;
    }
    if (HDC dc = GetDC(bar)) {
        TextOutA(dc, kTextX, kTextBaseline, text, (int)strlen(text));
        ReleaseDC(bar, dc);
    }
    strncat(g_shownText, text, sizeof g_shownText - strlen(g_shownText) - 1);
}

const char* ShownStatusText() {
    return g_shownText;
}

void ShowMenuHelp(int id) {
    if (id == g_App.lastMenuHelpId || !g_Windows.frameWindow) {
        return;
    }
    g_App.lastMenuHelpId = g_App.currentMenuHelpId = id;
    if (id == -1) {
        ClearStatusBar();
        SetStatusText(GetLocalizedString("Press F1 for Help"));
        return;
    }
    char text[256] = "";
    if (id == kPaneHoverTextId) {
        GetPaneStatusText(0, id, text);
    } else if (id == kEntryHoverTextId) {
        GetEntryStatusText(0, id, text);
    } else if (id >= 0 && id <= 0xFFFF) {
        LoadStringA(Resources(), (UINT)id, text, sizeof text);
    }
    if (text[0] == '\0') {
        return;
    }
    ClearStatusBar();
    SetStatusText(text);
}

void ShowStatusProgress(const char* text) {
    if (g_App.renderReflectionPass || !text) {
        return;
    }
    const DWORD now = g_clock();
    if (now - g_App.progressDotTick <= kProgressInterval) {
        return;
    }
    char line[512];
    const int dots = g_App.progressDotCount;
    char suffix[kProgressDotColumns + 1];
    for (int i = 0; i < kProgressDotColumns; ++i) {
        suffix[i] = i < dots ? '.' : ' ';
    }
    suffix[kProgressDotColumns] = '\0';
    snprintf(line, sizeof line, "%s%s", text, suffix);
    ClearStatusBar();
    SetStatusText(line);
    g_App.progressDotCount = (int16_t)((dots + 1) % kProgressDotKinds);
    g_App.progressDotTick = now;
}

void EndStatusProgress() {
    ClearStatusBar();
    ClearRenderPane();
    g_App.progressDotCount = 0;
    g_App.progressDotTick = 0;
}

void UpdateFinalRenderProgress() {
    if (g_App.renderReflectionPass) {
        ReflectionProgress();
        return;
    }
    // Only every eleventh call counts: the drawers call this for every face they draw.
    if (g_App.finalRenderStepsCounted == 0) {
        g_App.finalRenderCallDivider = 0;
    } else {
        g_App.finalRenderCallDivider = (int16_t)((g_App.finalRenderCallDivider + 1) % kRenderStepsPerCall);
        if (g_App.finalRenderCallDivider != 0) {
            return;
        }
    }
    if (g_App.renderCountingPass) {
        ++g_App.finalRenderStepsCounted;
        return;
    }
    if (g_App.renderFinalQuality) {
        ++g_App.finalRenderStepsDone;
        ShowRenderProgressBar(g_App.finalRenderStepsDone, g_App.finalRenderStepsCounted,
                              GetLocalizedString("Rendering Final (Press ESC Key To Cancel)"));
    }
}

void ShowRenderProgressBar(int32_t done, int32_t total, const char* text) {
    const Document* doc = g_App.currentDocument;
    if (g_App.animationExportRunning || !g_Windows.statusBarWindow || !doc || !g_Windows.renderStatusBarWindow ||
        !doc->settings) {
        return;
    }
    if (text) {
        ShowStatusProgress(text);
    }
    if (g_App.renderFinalQuality) {
        total *= RenderPassFactor(doc->settings->ImageQuality);
    }
    if (g_App.progressBarSuppressed) {
        return;
    }
    DrawRenderProgress(done, total);
}

LRESULT CALLBACK StatusBarWndProc(HWND bar, UINT message, WPARAM wParam, LPARAM lParam) {
    if (!bar) {
        return 0;
    }
    switch (message) {
    case WM_CREATE:
        PrepareOwnContext(bar);
        break;
    case WM_DESTROY:
        ReleaseOwnFont(bar);
        break;
    case WM_PAINT:
        if (GetUpdateRect(bar, nullptr, FALSE)) {
            PaintStatusBar(bar);
        }
        break;
    case WM_LBUTTONDOWN: {
        const int x = (short)LOWORD(lParam);
        if (x >= kFloorButtonFirstX && x <= kFloorButtonLastX) {
            PressFloorButton(bar);
        }
        break;
    }
    case WM_KEYDOWN:
        HandleKeyDown(wParam, lParam);
        break;
    case WM_KEYUP:
        HandleKeyUp(wParam, lParam);
        break;
    default:
        break;
    }
    return DefWindowProcA(bar, message, wParam, lParam);
}
