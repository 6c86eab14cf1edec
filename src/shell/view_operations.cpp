// View operations in their least form: resetting the view only moves the origin to the design
// area's corner; fitting the view comes with the plan-view work.
#include "shell/view_operations.h"

#include "core/app_state.h"
#include "core/design_settings.h"
#include "core/document.h"
#include "core/needs_shell.h"
#include "shell/shell_windows.h"

void ResetViewToDesign() {
    Document* doc = g_App.currentDocument;
    if (!doc || !doc->settings || !g_Windows.planViewWindow) {
        return;
    }
    doc->settings->PlanOriginX = doc->settings->BoundsMaxX;
    doc->settings->PlanOriginZ = doc->settings->BoundsMinZ;
    doc->settings->PlanOriginOffset = 0.0f;
}

void ResizeRectObject(PlanObject* obj) {
    (void)obj;
}
