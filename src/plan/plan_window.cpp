// The plan view in its least form: a white drawing area that owns its design's record. Painting
// the design, scrolling, the mouse and the 3D-cursor marker come with the plan-view work.
#include "plan/plan_window.h"

#include "core/app_state.h"
#include "core/document.h"
#include "core/memory.h"
#include "core/needs_shell.h"
#include "io/clipboard.h"

void EraseCursorLocator() {}

void RevertToSelectTool(int) {}

void BuildObjectContextMenu(const SelectedSegmentRecord*, POINT, int) {}

LRESULT CALLBACK PlanViewWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_DESTROY) {
        auto* doc = reinterpret_cast<Document*>(GetWindowLongPtrA(window, 0));
        SetWindowLongPtrA(window, 0, 0);
        ForgetClipboardSourceDesign(doc);
        // The design's content went with its close; what is left is the window's own record.
        if (doc) {
            FreeRecord(doc->path);
            FreeRecord(doc);
        }
        if (g_App.currentDocument == doc) {
            g_App.currentDocument = nullptr;
        }
        if (PlanViewWindow() == window) {
            SetPlanViewWindow(nullptr);
        }
        return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}
