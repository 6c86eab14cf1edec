// Frame pane layout and the docked tool windows.
#include "shell/pane_layout.h"

#include <cmath>

#include "content/library_panes.h"
#include "core/app/app_state.h"
#include "core/base/memory.h"
#include "core/ids/tool_table.h"
#include "core/needs/needs_shell.h"
#include "core/records/document.h"
#include "shell/elevation_slider.h"
#include "shell/shell_windows.h"
#include "shell/tool_panes.h"

namespace {

constexpr int kDetailPlan = 8;

int Width(const RECT& r) {
    return r.right - r.left;
}

int Height(const RECT& r) {
    return r.bottom - r.top;
}

// The elevation slider's arrow sits on the pane at its position, held inside the pane.
void PlaceElevationSlider(const FramePlacement& pane) {
    HWND arrow = g_Windows.elevationSliderWindow;
    if (!arrow || !g_Windows.elevationPaneWindow) {
        return;
    }
    int y = ElevationArrowTop(static_cast<float>(g_ElevationSlider.position), pane.height);
    if (y > pane.height - kElevationArrowHeight) {
        y = pane.height - kElevationArrowHeight;
    }
    if (y < 0) {
        y = 0;
    }
    MoveWindow(arrow, 0, y, kElevationArrowWidth, kElevationArrowHeight, TRUE);
}

} // namespace

bool IsQuickStartMode() {
    return g_App.currentDocument && g_App.currentDocument->viewModeFlag;
}

FrameLayout ComputeFrameLayout(const FrameLayoutInput& input, int taskBarClientWidth) {
    const RECT& r = input.client;
    const int t = input.taskBarHeight;
    const int p = input.plantBarShown ? kPlantBarAllowance : 0;
    FrameLayout layout = {};

    if (input.quickStart) {
        layout.mdiClient = {r.left, r.top + 147, Width(r), Height(r) - 162};
        layout.statusBar = {0, r.bottom - kStatusBarHeight, Width(r), kStatusBarHeight};
    } else {
        int width = input.splitView ? Width(r) / 2 - kLeftColumnWidth : Width(r) - kLeftColumnWidth;
        layout.mdiClient = {r.left + kLeftColumnWidth, r.top + kWorkAreaTop, width, Height(r) - t - p - 81};
        layout.statusBar = {kLeftColumnWidth, r.bottom - t - kStatusBarHeight, Width(r) - kLeftColumnWidth,
                            kStatusBarHeight};
    }
    layout.elevationPane = {0, kWorkAreaTop, kLeftColumnWidth, Height(r) - t - 81};
    layout.showElevationPane = !input.quickStart;
    layout.webPane = {r.left, r.top, Width(r), Height(r) - t};

    int taskWidth = Width(r) >= 661 ? Width(r) - 36 : 625;
    layout.taskBar = {18, r.bottom - t, taskWidth, t};
    int spread = taskBarClientWidth >= 0 ? taskBarClientWidth : taskWidth;
    layout.taskButtonStep = static_cast<int>(std::lround((spread - kTaskButtonWidth) / 4.0));
    layout.showTaskBar = !input.quickStart;
    return layout;
}

BOOL LayoutFramePanes(HWND frame) {
    if (!frame || !g_Windows.mdiClientWindow) {
        return FALSE;
    }
    FrameLayoutInput input = {};
    GetClientRect(frame, &input.client);
    input.taskBarHeight = g_App.taskBarHeight;
    input.plantBarShown = g_App.plantBarShown != 0;
    input.quickStart = IsQuickStartMode();
    input.splitView = g_App.splitLayout != 0;

    int taskClientWidth = -1;
    if (g_Windows.taskBarWindow) {
        // The buttons are spread over the task bar's client width after it has been sized.
        FrameLayout first = ComputeFrameLayout(input);
        MoveWindow(g_Windows.taskBarWindow, first.taskBar.x, first.taskBar.y, first.taskBar.width,
                   first.taskBar.height, FALSE);
        RECT taskClient;
        GetClientRect(g_Windows.taskBarWindow, &taskClient);
        taskClientWidth = Width(taskClient);
    }
    FrameLayout layout = ComputeFrameLayout(input, taskClientWidth);

    BOOL result = MoveWindow(g_Windows.mdiClientWindow, layout.mdiClient.x, layout.mdiClient.y, layout.mdiClient.width,
                             layout.mdiClient.height, TRUE);
    if (g_Windows.statusBarWindow) {
        result = SetWindowPos(g_Windows.statusBarWindow, nullptr, layout.statusBar.x, layout.statusBar.y,
                              layout.statusBar.width, layout.statusBar.height, SWP_NOZORDER);
    }
    if (g_Windows.elevationPaneWindow) {
        result = MoveWindow(g_Windows.elevationPaneWindow, layout.elevationPane.x, layout.elevationPane.y,
                            layout.elevationPane.width, layout.elevationPane.height, TRUE);
        ShowWindow(g_Windows.elevationPaneWindow, layout.showElevationPane ? SW_SHOWNA : SW_HIDE);
        PlaceElevationSlider(layout.elevationPane);
    }
    for (HWND pane : g_Windows.webPanes) {
        if (pane) {
            result = MoveWindow(pane, layout.webPane.x, layout.webPane.y, layout.webPane.width,
                                layout.webPane.height, TRUE);
        }
    }
    if (HWND detail = g_Windows.toolWindows[kPatternPaneKind]) {
        bool pane3DOverPlan = g_Windows.pane3DWindow && IsWindowVisible(g_Windows.pane3DWindow) && !g_App.splitLayout;
        if (input.quickStart || pane3DOverPlan) {
            ShowWindow(detail, SW_HIDE);
        } else if (g_App.currentPlan == kDetailPlan) {
            ShowWindow(detail, SW_SHOWNA);
        }
    }
    if (HWND taskBar = g_Windows.taskBarWindow) {
        result = MoveWindow(taskBar, layout.taskBar.x, layout.taskBar.y, layout.taskBar.width, layout.taskBar.height,
                            TRUE);
        int x = 0;
        for (HWND button = GetWindow(taskBar, GW_CHILD); button; button = GetWindow(button, GW_HWNDNEXT)) {
            MoveWindow(button, x, 0, kTaskButtonWidth, layout.taskBar.height, TRUE);
            x += layout.taskButtonStep;
        }
        if (layout.showTaskBar) {
            ShowWindow(taskBar, SW_SHOWNA);
        }
    }
    return result;
}

void NarrowMdiClient(HWND frame, bool narrow) {
    if (!frame || !g_Windows.mdiClientWindow || (g_App.mdiClientNarrowed != 0) == narrow) {
        return;
    }
    RECT client;
    GetClientRect(frame, &client);
    int width = narrow ? Width(client) - kSidePanelWidth : Width(client) - kLeftColumnWidth;
    SetWindowPos(g_Windows.mdiClientWindow, nullptr, 0, 0, width, Height(client) - 176,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOREDRAW);
    if (g_Windows.planViewWindow) {
        InvalidateRect(g_Windows.planViewWindow, nullptr, TRUE);
        UpdateWindow(g_Windows.planViewWindow);
    }
    g_App.mdiClientNarrowed = narrow ? 1 : 0;
}

void RelayoutLibraryPanel(void* record) {
    if (!record) {
        return;
    }
    LayoutLibraryPanel(g_Windows.contentPaneWindow, OpenContentRow());
}

bool AnyFloatingPaneVisible() {
    for (HWND pane : g_Windows.webPanes) {
        if (pane && IsWindowVisible(pane)) {
            return true;
        }
    }
    return false;
}

void HideFloatingPanes() {
    for (HWND pane : g_Windows.webPanes) {
        if (pane) {
            ShowWindow(pane, SW_HIDE);
        }
    }
}

HWND CreateToolWindow(const ToolPaneDescriptor* descriptor, int x, int y, int width, int height, int childId,
                      HWND parent) {
    if (!descriptor) {
        return nullptr;
    }
    if (descriptor->paneKind >= 56 && descriptor->paneKind <= 84 && descriptor->paneKind != 58) {
        y -= 2;
        width += 4;
        height += 2;
    }
    auto* copy = AllocRecordOf<ToolPaneDescriptor>("ToolPaneDescriptor");
    if (!copy) {
        return nullptr;
    }
    *copy = *descriptor;
    copy->anchorButton = nullptr;
    HWND window = CreateWindowExA(0, "ToolClass", "", WS_CHILD | WS_CLIPSIBLINGS | WS_CLIPCHILDREN, x, y, width,
                                  height, parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(childId)),
                                  g_App.programInstance, nullptr);
    if (!window) {
        FreeRecord(copy);
        return nullptr;
    }
    SetWindowLongPtrA(window, 0, reinterpret_cast<LONG_PTR>(copy));
    CreateToolPane(window, g_App.programInstance, copy);
    SetWindowPos(window, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    return window;
}
