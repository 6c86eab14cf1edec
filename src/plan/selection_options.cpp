// The selection and snapping option dialogs in their least form: the filter dialog has no template
// yet and answers cancelled; the snap options procedure closes its dialog unconfirmed. The ruler is
// only marked shown, where it was.
#include "plan/selection_options.h"

#include "core/app_state.h"
#include "core/document.h"

int ShowSelectionFilterDialog(DesignSettings*) {
    return 0;
}

INT_PTR CALLBACK SnapOptionsDlgProc(HWND dialog, UINT message, WPARAM, LPARAM) {
    if (message == WM_INITDIALOG) {
        EndDialog(dialog, 0);
        return TRUE;
    }
    return FALSE;
}

void CenterMezura() {
    if (Document* doc = g_App.currentDocument) {
        doc->rulerShown = 1;
    }
}
