// The survey-coordinates dialog in its least form: it closes as it opens, building nothing.
#include "plan/survey_coordinates.h"

INT_PTR CALLBACK SurveyCoordinatesDlgProc(HWND dialog, UINT message, WPARAM, LPARAM) {
    if (message == WM_INITDIALOG) {
        EndDialog(dialog, 0);
        return TRUE;
    }
    return FALSE;
}
