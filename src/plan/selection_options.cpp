// The on-screen ruler, only marked shown where it was.
#include "plan/selection_options.h"

#include "core/app_state.h"
#include "core/document.h"

void CenterMezura() {
    if (Document* doc = g_App.currentDocument) {
        doc->rulerShown = 1;
    }
}
