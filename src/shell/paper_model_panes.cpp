// The frame's panes around the paper model: the 3D pane takes the window with the paper model's
// bar, and the panes for drawing in the plan give way while it shows.
#include "core/needs/needs_paper_model_panes.h"

#include "core/app/app_state.h"
#include "shell/pane_layout.h"
#include "shell/plan_tabs.h"
#include "shell/render_pane_window.h"
#include "shell/shell_windows.h"

namespace {

void Hide(HWND window) {
    if (window) {
        ShowWindow(window, SW_HIDE);
    }
}

} // namespace

void LayOutPaperModelPanes(bool shown) {
    if (!shown) {
        ShowPlanToolPane(true);
        if (HWND pane = g_Windows.pane3DWindow) {
            LayoutRenderPane(pane, 1);
        }
        return;
    }
    Hide(g_Windows.contentPaneWindow);
    Hide(g_Windows.paletteBarWindow);
    ShowPlanToolPane(false);
    if (g_App.plantBarShown) {
        Hide(g_Windows.plantBarWindow);
        Hide(g_Windows.plantBarButtonWindow);
    }
    HWND pane = g_Windows.pane3DWindow;
    if (!pane) {
        return;
    }
    ShowWindow(pane, SW_SHOWNA);
    if (HWND frame = g_Windows.frameWindow) {
        LayoutFramePanes(frame);
    }
    LayoutRenderPane(pane, 1);
    SetWindowPos(pane, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}
