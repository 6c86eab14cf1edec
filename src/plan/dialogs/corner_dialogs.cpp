// The typed fillet and chamfer. The corner is the first selected point (not a fillet's helper
// point) of the first selected object, in selection order, that is not a line.
#include "plan/dialogs/corner_dialogs.h"

#include <windows.h>

#include <cmath>

#include "core/app/app_state.h"
#include "core/ids/object_kinds.h"
#include "core/needs/needs_plan_view.h"
#include "core/needs/needs_shell.h"
#include "core/records/document.h"
#include "core/records/object_lookups.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/units/plan_units.h"
#include "core/win32/dialog_fields.h"
#include "plan/dialogs/corner_size_dialog_ids.h"
#include "plan/tools/drafting/fillet_chamfer.h"
#include "plan/tools/point_set_drags.h"

namespace {

// Applies a typed length to one corner of the selection. RunCornerDialog opens either template
// with CornerDlgProc; OK there finds the corner and hands it to FilletPointByRadius or CutChamfer,
// then the views are redrawn. Points of segment kind 2 and 4 are a fillet's helpers: they are
// neither picked as the corner nor taken as the end of its next side.
bool IsHelperPoint(const PathPoint* p) {
    return p->SegmentKind == 2 || p->SegmentKind == 4;
}

// The corner the dialogs work on; false when no selected object has one.
bool FindSelectedCorner(PlanObject** object, PathPoint** corner) {
    // Selection numbers start at 1, and the first null ends the search.
    for (int32_t n = 1;; ++n) {
        PlanObject* obj = GetNthSelectedObject(n);
        if (!obj) {
            return false;
        }
        if (obj->Kind == ObjectKind::Line) {
            continue;
        }
        for (PathPoint* p = obj->FirstPoint; p; p = p->Next) {
            if (p->Selected && !IsHelperPoint(p)) {
                *object = obj;
                *corner = p;
                return true;
            }
        }
    }
}

bool HasFloor() {
    return g_App.currentDocument && g_App.currentDocument->settings && g_App.currentDocument->firstLayer;
}

void FilletTypedCorner(HWND dialog) {
    const float length = ParseLengthFromDialogItem(dialog, IDC_CORNER_LENGTH);
    PlanObject* obj = nullptr;
    PathPoint* corner = nullptr;
    // A length of 0, which the field starts with, leaves the object as it is; the dialog closes
    // all the same.
    if (length != 0.0f && HasFloor() && FindSelectedCorner(&obj, &corner)) {
        const bool inverted = IsDlgButtonChecked(dialog, IDC_FILLET_ROUNDED) != BST_CHECKED;
        FilletPointByRadius(obj, corner, length, inverted ? 1 : 0);
        RedrawDesignViews();
    }
}

void ChamferTypedCorner(HWND dialog) {
    const DesignSettings* s = CurrentDesignSettings();
    PlanObject* obj = nullptr;
    PathPoint* corner = nullptr;
    if (!s || !HasFloor() || !FindSelectedCorner(&obj, &corner)) {
        return;
    }
    // Neighbours wrap round the point list: the first point's previous is the last one, and the
    // last point's next is the first.
    PathPoint* previous = corner->Prev ? corner->Prev : LastPathPoint(obj);
    PathPoint* next = corner->Next ? corner->Next : obj->FirstPoint;
    // Steps over helper points to a real one. The guard ends the walk after PointCount + 1 steps
    // should the row hold nothing but helpers.
    for (int32_t guard = 0; next && IsHelperPoint(next) && guard <= obj->PointCount; ++guard) {
        next = next->Next ? next->Next : obj->FirstPoint;
    }
    // A one-point object wraps to the corner itself and is left alone.
    if (previous && next && previous != corner && next != corner && !IsHelperPoint(next)) {
        const float cut = PlanUnitsToDisplay(ParseLengthFromDialogItem(dialog, IDC_CORNER_LENGTH), s, false);
        // The setback of a right-angled cut: a cut of 10 gives sqrt(100 / 2), about 7.07 along
        // each side.
        CutChamfer(obj, corner, previous, next, std::sqrt(cut * cut / 2.0f));
    }
    RedrawDesignViews();
}

INT_PTR CALLBACK CornerDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    const bool fillet = lParam == IDD_NUMERIC_FILLET;
    switch (message) {
    case WM_INITDIALOG:
        // lParam is the template id only in WM_INITDIALOG. It is stored here because the
        // WM_COMMAND for OK must still know which form is open.
        SetWindowLongPtrA(dialog, DWLP_USER, lParam);
        SetDialogItemLength(dialog, IDC_CORNER_LENGTH, 0.0f, true);
        if (fillet) {
            CheckDialogRadio(dialog, IDC_FILLET_ROUNDED, IDC_FILLET_INVERTED, IDC_FILLET_ROUNDED);
        }
        SetFocus(GetDlgItem(dialog, IDC_CORNER_LENGTH));
        // FALSE keeps the focus just set; TRUE would let Windows move it to the default control.
        return FALSE;
    case WM_COMMAND:
        if (LOWORD(wParam) == IDOK) {
            if (GetWindowLongPtrA(dialog, DWLP_USER) == IDD_NUMERIC_FILLET) {
                FilletTypedCorner(dialog);
            } else {
                ChamferTypedCorner(dialog);
            }
            EndDialog(dialog, 1);
            return TRUE;
        }
        if (LOWORD(wParam) == IDCANCEL) {
            EndDialog(dialog, 0);
            return TRUE;
        }
        break;
    default:
        break;
    }
    return FALSE;
}

int16_t RunCornerDialog(int templateId) {
    if (!g_App.currentDocument || !CurrentDesignSettings()) {
        return 0;
    }
    HINSTANCE module = g_App.resourceModule ? g_App.resourceModule : GetModuleHandleA(nullptr);
    const INT_PTR result =
        DialogBoxParamA(module, MAKEINTRESOURCEA(templateId), FrameWindow(), CornerDlgProc, templateId);
    return result == 1 ? 1 : 0;
}

} // namespace

int16_t ShowNumericFilletDialog() {
    return RunCornerDialog(IDD_NUMERIC_FILLET);
}

int16_t ShowNumericChamferDialog() {
    return RunCornerDialog(IDD_NUMERIC_CHAMFER);
}
