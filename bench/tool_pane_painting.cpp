// Times the repaint of the Select pane and the current plan's pane, with their pictures cached.
#include "tool_pane_painting.h"

#include <windows.h>

#include <algorithm>
#include <vector>

#include "core/app/app_state.h"
#include "shell/plan_tabs.h"
#include "shell/shell_windows.h"

namespace {

void PaintPanes(HWND select, HWND plan) {
    for (HWND pane : {select, plan}) {
        // RDW_UPDATENOW has the panes and their child windows painted before the call returns, so
        // the work falls between the caller's two counter readings.
        RedrawWindow(pane, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    }
    // GDI batches drawing calls; without the flush some could run after the clock stops.
    GdiFlush();
}

} // namespace

double MeasureToolPanePainting(int runs) {
    HWND select = g_Windows.toolWindows[1];
    HWND plan = g_Windows.toolWindows[PlanToolPaneKind(g_App.currentPlan)];
    // A run count below 1 is refused too, since the median needs at least one time.
    if (!select || !plan || runs < 1) {
        return -1;
    }
    g_Windows.hoveredToolButton = nullptr;
    PaintPanes(select, plan);
    LARGE_INTEGER frequency;
    QueryPerformanceFrequency(&frequency);
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        LARGE_INTEGER start, end;
        QueryPerformanceCounter(&start);
        PaintPanes(select, plan);
        QueryPerformanceCounter(&end);
        // Ticks to milliseconds: 25,000 ticks at 10,000,000 a second give 2.5.
        times.push_back(1000.0 * static_cast<double>(end.QuadPart - start.QuadPart) /
                        static_cast<double>(frequency.QuadPart));
    }
    std::sort(times.begin(), times.end());
    // An even count takes the upper middle time: index 2 of 4.
    return times[times.size() / 2];
}
