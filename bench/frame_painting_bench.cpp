// The frame's theme bands repainted after a resize: a window of the frame's size painted as the
// frame paints its background (with a design open and off its quick-start screen) is resized
// and repainted at once.
#include <windows.h>

#include "bench_design.h"
#include "bench_harness.h"
#include "core/app/app_state.h"
#include "core/records/document.h"
#include "content/images/gdiplus_session.h"
#include "shell/frame_painting.h"

namespace {

constexpr int kWidth = 1600;
constexpr int kHeight = 1100;
constexpr int kDesignObjects = 100;

LRESULT CALLBACK BandsWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_PAINT:
        PaintFrame(window);
        return 0;
    // A nonzero result tells Windows the background is already erased, so PaintFrame's drawing is
    // not preceded by a default fill.
    case WM_ERASEBKGND:
        return 1;
    default:
        return DefWindowProcA(window, message, wParam, lParam);
    }
}

void FrameBandsRow(BenchRun& run) {
    // Remembered so that GDI+ is stopped at the end only if this row started it; a session that
    // was already running stays up for its other users.
    const bool startedGdiplus = !IsGdiplusRunning();
    StartGdiplus();
    Document doc = {};
    CreateBenchDesign(&doc, kDesignObjects);
    doc.viewModeFlag = 0;
    g_App.taskBarHeight = 95;
    g_App.themeColor1 = RGB(242, 242, 242);
    g_App.themeColor2 = RGB(150, 150, 150);
    WNDCLASSA wc = {};
    wc.lpfnWndProc = BandsWindowProc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = "FrameBandsBench";
    RegisterClassA(&wc);
    HWND window = CreateWindowExA(0, wc.lpszClassName, "bands", WS_POPUP | WS_VISIBLE, 0, 0, kWidth, kHeight, nullptr,
                                  nullptr, wc.hInstance, nullptr);
    if (!window) {
        run.Fail("the window could not be made");
    } else {
        run.Note("1600 x 1100, every band, after a resize of 20 pixels");
        bool wide = false;
        run.Time([&] {
            wide = !wide;
            // The flag flips on each run, giving widths of 1600, 1580, 1600 and so on, so from the
            // second run onwards the window really changes size.
            SetWindowPos(window, nullptr, 0, 0, kWidth - (wide ? 0 : 20), kHeight, SWP_NOZORDER | SWP_NOACTIVATE);
            // The null rectangle and region invalidate the whole client area, and RDW_UPDATENOW
            // delivers WM_PAINT before the call returns, which keeps the painting inside the timed
            // step.
            RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
        });
        DestroyWindow(window);
    }
    // Comes after DestroyWindow, since Windows refuses to unregister a class that still has a
    // window.
    UnregisterClassA(wc.lpszClassName, wc.hInstance);
    FreeBenchDesign(&doc);
    if (startedGdiplus) {
        StopGdiplus();
    }
}
BENCH_ROW("frame bands repainted after a resize", FrameBandsRow);

} // namespace
