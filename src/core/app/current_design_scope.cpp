// The current design for the length of a scope.
#include "core/app/current_design_scope.h"

#include "core/app/app_state.h"
#include "core/needs/needs_shell.h"

// The old design is saved before the body overwrites it, so nested scopes unwind correctly,
// innermost first.
CurrentDesignScope::CurrentDesignScope(Document* design, HWND planView)
    : previousDesign_(g_App.currentDocument), previousPlanView_(nullptr), swapsPlanView_(planView != nullptr) {
    g_App.currentDocument = design;
    if (swapsPlanView_) {
        previousPlanView_ = PlanViewWindow();
        SetPlanViewWindow(planView);
    }
}

CurrentDesignScope::~CurrentDesignScope() {
    g_App.currentDocument = previousDesign_;
    // Without a swap at the start, previousPlanView_ is only null and must not be written back.
    if (swapsPlanView_) {
        SetPlanViewWindow(previousPlanView_);
    }
}
