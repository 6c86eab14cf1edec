// The plan view in its least form: a white drawing area. Painting the design, the mouse and the
// 3D-cursor marker come with the plan-view work.
#include "plan/plan_window.h"

void EraseCursorLocator() {}

LRESULT CALLBACK PlanViewWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return DefWindowProcA(window, message, wParam, lParam);
}
