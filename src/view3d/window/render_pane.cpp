// The 3D pane's status bar: the activity indicator that shows long 3D work under way, and the
// bar's clearing and colour fill.
#include "view3d/window/render_pane.h"

#include <windows.h>

#include "core/app/app_state.h"
#include "core/base/language.h"
#include "core/needs/needs_shell.h"
#include "view3d/scene/scene_state.h"

namespace {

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

namespace {

constexpr DWORD kSweepFrameMs = 25;    // styles 0 to 2
constexpr DWORD kFlashFrameMs = 15;    // style 3
constexpr int kBandWidth = 10;
constexpr int kSweepBands = 20;        // a trail of 200 pixels
constexpr int kSweepTrail = kSweepBands * kBandWidth;
constexpr int kCentreStart = 10000;    // beyond any bar: the first wave frame restarts at the centre
constexpr COLORREF kIndicatorHead = RGB(255, 128, 0);
constexpr COLORREF kIndicatorEnd = RGB(0, 0, 0);
constexpr COLORREF kProgressColour = RGB(220, 128, 0);

HWND g_statusBar = nullptr;

bool ButtonsDownOfDevices() {
    return (GetAsyncKeyState(VK_LBUTTON) & 0x8000) || (GetAsyncKeyState(VK_RBUTTON) & 0x8000) ||
           (GetAsyncKeyState(VK_MBUTTON) & 0x8000);
}

DWORD TicksOfDevices() {
    return GetTickCount();
}

const IndicatorInput kIndicatorDevices = {ButtonsDownOfDevices, TicksOfDevices, 0};
IndicatorInput g_indicatorInput = kIndicatorDevices;

// An animation being exported or the reflection pass owns the bar (both write their own progress
// there), so the pane leaves it alone meanwhile.
bool StatusBarFree() {
    return g_statusBar && !g_App.animationExportRunning && !g_App.renderReflectionPass;
}

void FillStatusBar(COLORREF colour, bool belowTopRow) {
    if (!g_statusBar) {
        return;
    }
    HDC dc = GetDC(g_statusBar);
    if (!dc) {
        return;
    }
    RECT client;
    GetClientRect(g_statusBar, &client);
    if (belowTopRow) {
        client.top++;
    }
    HBRUSH brush = CreateSolidBrush(colour);
    FillRect(dc, &client, brush ? brush : static_cast<HBRUSH>(GetStockObject(LTGRAY_BRUSH)));
    if (brush) {
        DeleteObject(brush);
    }
    ReleaseDC(g_statusBar, dc);
}

// Band i of n between the two colours, each channel truncated.
COLORREF BandColour(int i, int n, COLORREF head, COLORREF end) {
    const float t = static_cast<float>(i) / static_cast<float>(n);
    const auto mix = [t](int a, int b) { return static_cast<int>(a * (1.0f - t) + b * t); };
    return RGB(mix(GetRValue(head), GetRValue(end)), mix(GetGValue(head), GetGValue(end)),
               mix(GetBValue(head), GetBValue(end)));
}

void FillSpan(HDC dc, const RECT& bar, int left, int right, COLORREF colour) {
    if (right < left) {
        const int t = left;
        left = right;
        right = t;
    }
    RECT span = {bar.left + left, bar.top, bar.left + right, bar.bottom};
    HBRUSH brush = CreateSolidBrush(colour);
    if (brush) {
        FillRect(dc, &span, brush);
        DeleteObject(brush);
    }
}

// Styles 0 and 1: the head runs to one end and back with a trail of 200 pixels behind it. Style 0
// turns at the ends; style 1 runs on until the whole trail has left the bar.
void DrawSweepFrame(HDC dc, const RECT& bar, int width, int style) {
    SceneState& g = g_Scene;
    const int overrun = style == 1 ? kSweepTrail : 0;
    if (g.indicatorForward) {
        if (g.indicatorPosition > width + overrun) {
            g.indicatorForward = 0;
            g.indicatorPosition = width;
        } else {
            g.indicatorPosition += kBandWidth;
        }
    } else {
        if (g.indicatorPosition > width) {
            g.indicatorPosition = width;
        }
        if (g.indicatorPosition < -overrun) {
            g.indicatorForward = 1;
            g.indicatorPosition = 0;
        } else {
            g.indicatorPosition -= kBandWidth;
        }
    }
    const int p = g.indicatorPosition;
    for (int i = 0; i < kSweepBands; ++i) {
        const COLORREF colour = BandColour(i, kSweepBands, kIndicatorHead, kIndicatorEnd);
        // The span after each band stays black, which wipes the tail of the previous frame.
        if (g.indicatorForward) {
            FillSpan(dc, bar, p - (i + 1) * kBandWidth, p - i * kBandWidth, colour);
            FillSpan(dc, bar, p - (i + 2) * kBandWidth, p - (i + 1) * kBandWidth, kIndicatorEnd);
        } else {
            FillSpan(dc, bar, p + i * kBandWidth, p + (i + 1) * kBandWidth, colour);
            FillSpan(dc, bar, p + (i + 1) * kBandWidth, p + (i + 2) * kBandWidth, kIndicatorEnd);
        }
    }
}

// Styles 2 and 3: two fronts run from the centre to both ends; style 3 swaps its colours at each
// restart, so its waves alternate orange and black.
void DrawWaveFrame(HDC dc, const RECT& bar, int width, int style) {
    SceneState& g = g_Scene;
    const int half = width / 2;
    const int bands = half / kBandWidth + 2;
    const int limit = half + static_cast<int>(width / 1.1);
    if (g.indicatorPosition > limit) {
        if (!g.indicatorFlash) {
            FillSpan(dc, bar, 0, width, kIndicatorEnd);
        }
        g.indicatorFlash = g.indicatorFlash ? 0 : 1;
        if (style == 2) {
            FillSpan(dc, bar, 0, width, kIndicatorEnd);
        }
        g.indicatorPosition = half;
    } else {
        g.indicatorPosition += kBandWidth;
    }
    const bool inverted = style == 3 && g.indicatorFlash;
    const int p = g.indicatorPosition;
    for (int i = 0; i < bands; ++i) {
        const int left = p - (i + 1) * kBandWidth, right = p - i * kBandWidth;
        if (left < half) {
            continue;
        }
        const COLORREF colour = inverted ? BandColour(i, bands, kIndicatorEnd, kIndicatorHead)
                                         : BandColour(i, bands, kIndicatorHead, kIndicatorEnd);
        FillSpan(dc, bar, left, right, colour);
        FillSpan(dc, bar, width - left, width - right, colour);
    }
}

} // namespace

void SetIndicatorInput(const IndicatorInput* input) {
    g_indicatorInput = input ? *input : kIndicatorDevices;
}

HWND RenderStatusBar() {
    return g_statusBar;
}

void StartRenderTimer() {
    g_Scene.renderTimerStart = g_Scene.renderTimerLast = g_indicatorInput.ticks();
    ResetActivityIndicator();
    g_Scene.indicatorFlash = 0;
}

void CheckRenderTimer() {
    if (!g_Scene.renderPaneBusy) {
        return;
    }
    const int style = g_Scene.indicatorStyle;
    if (style < 0 || style > 3) {
        return;
    }
    const DWORD now = g_indicatorInput.ticks();
    if (now - g_Scene.renderTimerLast <= (style == 3 ? kFlashFrameMs : kSweepFrameMs)) {
        return;
    }
    g_Scene.renderTimerLast = now;
    DrawActivityIndicatorFrame();
}

void DrawActivityIndicatorFrame() {
    if (g_App.animationExportRunning || !g_statusBar) {
        return;
    }
    RECT bar;
    GetClientRect(g_statusBar, &bar);
    bar.top++;
    const int width = bar.right - bar.left;
    HDC dc = GetDC(g_statusBar);
    if (!dc) {
        return;
    }
    const int style = g_Scene.indicatorStyle;
    if (style == 0 || style == 1) {
        DrawSweepFrame(dc, bar, width, style);
    } else if (style == 2 || style == 3) {
        DrawWaveFrame(dc, bar, width, style);
    }
    ReleaseDC(g_statusBar, dc);
}

void ResetActivityIndicator() {
    if (!StatusBarFree()) {
        return;
    }
    FillStatusBar(kIndicatorEnd, false);
    g_Scene.indicatorForward = 1;
    g_Scene.indicatorPosition = g_Scene.indicatorStyle >= 2 ? kCentreStart : 0;
}

void ClearRenderPane() {
    if (!StatusBarFree()) {
        return;
    }
    FillStatusBar(kIndicatorEnd, false);
}

void FillRenderStatusBar(COLORREF colour) {
    FillStatusBar(colour, true);
}

void DrawRenderProgress(int32_t done, int32_t total) {
    if (!g_statusBar) {
        return;
    }
    RECT area;
    GetClientRect(g_statusBar, &area);
    if (total <= 0) {
        total = 1;
    }
    area.right = (LONG)((double)(area.right - area.left) * done / total + 2);
    HDC dc = GetDC(g_statusBar);
    if (!dc) {
        return;
    }
    if (HBRUSH brush = CreateSolidBrush(kProgressColour)) {
        FillRect(dc, &area, brush);
        DeleteObject(brush);
    } else {
        FillRect(dc, &area, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    }
    area.bottom += 1;
    FrameRect(dc, &area, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    ReleaseDC(g_statusBar, dc);
}

LRESULT CALLBACK RenderStatusBarWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CREATE: {
        g_statusBar = window;
        // Other parts write short texts into the bar through its own context.
        HDC dc = GetDC(window);
        if (dc) {
            static HFONT font = CreateFontA(-11, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                                            CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_SWISS, "Arial");
            if (font) {
                SelectObject(dc, font);
            }
            SetBkMode(dc, TRANSPARENT);
            SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
            ReleaseDC(window, dc);
        }
        break;
    }
    case WM_DESTROY:
        if (g_statusBar == window) {
            g_statusBar = nullptr;
        }
        break;
    case WM_PAINT:
        if (GetUpdateRect(window, nullptr, FALSE)) {
            // Validated first, so the background erase comes before the black and not after it.
            PAINTSTRUCT paint;
            BeginPaint(window, &paint);
            EndPaint(window, &paint);
            ClearRenderPane();
        }
        break;
    case WM_LBUTTONDOWN:
        if (g_Scene.renderPaneBusy) {
            break;
        }
        g_Scene.indicatorStyle = g_Scene.indicatorStyle >= 3 ? 0 : g_Scene.indicatorStyle + 1;
        StartRenderTimer();
        {
            // The new style runs for as long as a button is held, to show what it looks like.
            const DWORD start = g_indicatorInput.ticks();
            while (g_indicatorInput.buttonsDown()) {
                if (g_indicatorInput.timeoutMs && g_indicatorInput.ticks() - start > g_indicatorInput.timeoutMs) {
                    break;
                }
                g_Scene.renderPaneBusy = 1;
                CheckRenderTimer();
                g_Scene.renderPaneBusy = 0;
                Sleep(1);
            }
        }
        ResetActivityIndicator();
        break;
    default:
        break;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

