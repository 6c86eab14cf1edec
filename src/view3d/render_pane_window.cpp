// The 3D pane in its least form: it holds the 3D view, sized for the pane's state.
#include "view3d/render_pane_window.h"

#include "core/app_state.h"
#include "core/design_settings.h"
#include "core/document.h"
#include "core/needs_shell.h"
#include "core/needs_plan_view.h"
#include "view3d/render_bridge.h"
#include "view3d/view_window.h"

namespace {

constexpr int kToolBarHeight = 43;
constexpr int kSliderWidth = 30;
constexpr int kStatusBarHeight = 4;
constexpr int kPaletteExtra = 106;

// Set while a layout runs. Moving the pane sends it WM_SIZE at once, which calls LayoutRenderPane
// again; the flag makes that nested call return.
bool g_layingOut = false;

// The 3D view's rectangle in the pane for the pane's state.
RECT ViewRectangle(const DesignSettings* s, int width, int height) {
    int scrollBar = GetSystemMetrics(SM_CXVSCROLL);
    scrollBar = scrollBar > 0 ? scrollBar : 15;
    // With a 17 pixel scroll bar the palette takes 123 pixels off the view's right side.
    const int palette = g_App.paletteBarShown ? scrollBar + kPaletteExtra : 0;
    if (s->ElevationViewShown) {
        // Rounds the height down to an even number after leaving at least 2 pixels free: 401 gives
        // 398.
        return {0, 0, width, ((height - 2) / 2) * 2};
    }
    if (s->FoldariMode) {
        return {0, kToolBarHeight, width - palette, kToolBarHeight + height - 45};
    }
    if (g_App.splitLayout) {
        return {kSliderWidth, 0, width - palette, height - kStatusBarHeight};
    }
    // The tool bar height cancels out of the bottom edge: a pane 600 high gives a view from 43 to
    // 596, leaving the 4 rows of the status bar.
    return {kSliderWidth, kToolBarHeight, width - palette, kToolBarHeight + height - 47};
}

void PlacePane(HWND pane, const DesignSettings* s) {
    RECT frame;
    if (!FrameWindow() || !GetClientRect(FrameWindow(), &frame)) {
        return;
    }
    const int width = frame.right - frame.left, height = frame.bottom - frame.top;
    const int taskBar = g_App.taskBarHeight;
    if (s->ElevationViewShown) {
        // The elevation view is tested before the split layout, so it wins when both are on. The
        // 81 is the 66 above the pane plus 15 below it, so the bottom edge matches that of the
        // plain layout.
        MoveWindow(pane, frame.left, frame.top + 66, width, height - taskBar - 81, TRUE);
    } else if (g_App.splitLayout) {
        MoveWindow(pane, frame.left + width / 2, frame.top + 66, width / 2, height - taskBar - 66, TRUE);
    } else {
        MoveWindow(pane, frame.left, frame.top, width, height - taskBar - 15, TRUE);
    }
}

} // namespace

// A nonzero resize first places the pane within the frame; zero only fits the 3D view into the
// size the pane already has.
void LayoutRenderPane(HWND pane, int resize) {
    const Document* doc = g_App.currentDocument;
    const DesignSettings* s = doc ? doc->settings : nullptr;
    if (!pane || !s || g_layingOut) {
        return;
    }
    g_layingOut = true;
    if (resize) {
        PlacePane(pane, s);
    }
    // Read after PlacePane so that the view is fitted to the pane's new size.
    RECT client;
    GetClientRect(pane, &client);
    const RECT view = ViewRectangle(s, client.right, client.bottom);
    HWND view3D = GetDlgItem(pane, kView3DControlId);
    if (view3D) {
        // Width and height are kept to at least 1, since a very small pane makes the rectangle
        // empty or negative.
        MoveWindow(view3D, view.left, view.top, view.right - view.left > 0 ? view.right - view.left : 1,
                   view.bottom - view.top > 0 ? view.bottom - view.top : 1, TRUE);
        SetWindowPos(view3D, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    }
    SetWindowPos(pane, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    // Marked before the redraw is requested; RedrawWindow only invalidates here, so painting
    // follows later from the message loop.
    g_App.view3DFrameStale = 1;
    if (FrameWindow()) {
        RedrawWindow(FrameWindow(), nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN);
    }
    // Any return added after the flag is set must clear it too, or every later layout would be
    // skipped.
    g_layingOut = false;
}

LRESULT CALLBACK RenderPaneWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CREATE: {
        RECT client;
        GetClientRect(window, &client);
        const int width = client.right - kSliderWidth, height = client.bottom - 47;
        // The control id given here is what LayoutRenderPane later finds the view by.
        SetView3DWindow(CreateWindowExA(0, "RenderClass", "", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS,
                                             kSliderWidth, kToolBarHeight, width > 0 ? width : 1, height > 0 ? height : 1,
                                             window, reinterpret_cast<HMENU>((INT_PTR)kView3DControlId),
                                             GetModuleHandleA(nullptr), nullptr));
        return 0;
    }
    case WM_SIZE:
        // Zero, because the pane has just been given its size and must not be placed again.
        LayoutRenderPane(window, 0);
        return 0;
    case WM_SIZING:
        return 0;
    case WM_CLOSE:
        // Closing only hides the pane; as the message is not passed to DefWindowProcA, the window
        // and its 3D view live on.
        ShowWindow(window, SW_HIDE);
        RevertToSelectTool(1);
        return 0;
    case WM_DESTROY:
        SetView3DWindow(nullptr);
        return 0;
    default:
        return DefWindowProcA(window, message, wParam, lParam);
    }
}

void PositionRenderPaneButton() {}
