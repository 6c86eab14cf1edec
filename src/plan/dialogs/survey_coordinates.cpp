// The survey-coordinates dialog in its least form: it closes as it opens, building nothing.
#include "plan/dialogs/survey_coordinates.h"

#include "core/records/path_points.h"
#include "core/records/plan_object.h"

INT_PTR CALLBACK SurveyCoordinatesDlgProc(HWND dialog, UINT message, WPARAM, LPARAM) {
    if (message == WM_INITDIALOG) {
        EndDialog(dialog, 0);
        return TRUE;
    }
    return FALSE;
}

bool IsSurveyEditable(const PlanObject* obj) {
    if (!obj) {
        return false;
    }
    for (const PathPoint* p = obj->FirstPoint; p; p = p->Next) {
        for (int i = 0; i < 3; ++i) {
            if (p->ControlA[i] != 0.0f || p->ControlB[i] != 0.0f) {
                return false;
            }
        }
    }
    return true;
}
