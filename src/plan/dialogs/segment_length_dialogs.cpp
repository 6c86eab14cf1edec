// The Custom Wall Length dialog.
#include "plan/dialogs/segment_length_dialogs.h"

#include "core/app/app_state.h"
#include "core/geometry/plane_geometry.h"
#include "core/needs/needs_shell.h"
#include "core/records/path_points.h"
#include "core/settings/design_settings.h"
#include "core/units/plan_units.h"
#include "core/win32/dialog_fields.h"
#include "plan/dialogs/segment_length_dialog_ids.h"

// Lets the user type an exact length for a segment and moves its second point to match.
// ShowCustomWallLengthDialog measures the segment, passes the length to the dialog procedure
// through g_EditedSegmentLength and reads the typed one back from there after OK. The global holds
// display units while the field shows inches, so the procedure converts in both directions.
float g_EditedSegmentLength = 0.0f;

namespace {

// The dialog opens beside the plan's top right corner, under the frame's caption and menu.
constexpr int kRightMargin = 60;
constexpr int kTopMargin = 49;

// With a screen 1920 wide, a dialog of 300 and a scroll bar of 17, x is 1920 - (300 + 34 + 60) =
// 1526. SM_CXSCREEN is the width of the primary monitor, so the dialog opens there. The size is
// left alone.
void PlaceAtTopRight(HWND dialog) {
    RECT box;
    GetWindowRect(dialog, &box);
    const int width = box.right - box.left;
    const int x = GetSystemMetrics(SM_CXSCREEN) - (width + 2 * GetSystemMetrics(SM_CXVSCROLL) + kRightMargin);
    const int y = GetSystemMetrics(SM_CYMENU) + GetSystemMetrics(SM_CYCAPTION) + kTopMargin;
    SetWindowPos(dialog, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE | SWP_NOZORDER);
}

} // namespace

INT_PTR CALLBACK CustomWallLengthDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    (void)lParam;
    DesignSettings* settings = CurrentDesignSettings();
    // Both conversions below need the design's settings, so without them no message is handled.
    if (!settings) {
        return 0;
    }
    switch (message) {
    case WM_INITDIALOG:
        PlaceAtTopRight(dialog);
        SetDialogItemLength(dialog, IDC_SEGMENT_LENGTH,
                            DisplayUnitsToPlan(g_EditedSegmentLength, settings, false), true);
        // The focus was given to the length field.
        return FALSE;
    case WM_COMMAND:
        switch (LOWORD(wParam)) {
        case IDOK:
            // Written only on OK; after Cancel the global still holds the measured length.
            g_EditedSegmentLength =
                PlanUnitsToDisplay(ParseLengthFromDialogItem(dialog, IDC_SEGMENT_LENGTH), settings, false);
            EndDialog(dialog, 1);
            return TRUE;
        case IDCANCEL:
            EndDialog(dialog, 0);
            return TRUE;
        default:
            return FALSE;
        }
    default:
        return FALSE;
    }
}

INT_PTR ShowCustomWallLengthDialog(PathPoint* first, PathPoint* second, DesignSettings* settings) {
    if (!first || !second || !settings) {
        return 0;
    }
    float length;
    // The direction is taken from the points as drawn and used again after the dialog, so that
    // only the length changes.
    const float angle = VectorAngleAndLength(first->X, first->Y, second->X, second->Y, &length);
    g_EditedSegmentLength = length;
    HINSTANCE module = g_App.resourceModule ? g_App.resourceModule : GetModuleHandleA(nullptr);
    const INT_PTR result = DialogBoxParamA(module, MAKEINTRESOURCEA(IDD_CUSTOM_WALL_LENGTH), FrameWindow(),
                                           CustomWallLengthDlgProc, 0);
    if (result != 1) {
        return 0;
    }
    // Zero, a negative length or the unchanged length moves nothing, yet the function still
    // returns 1 because the user confirmed.
    if (g_EditedSegmentLength > 0.0f && g_EditedSegmentLength != length) {
        float dx, dy;
        // The offset starts at the first point, which stays put. From (0, 0) to (30, 40) the
        // length is 50; a typed length equal to 100 display units gives the offset (60, 80) and
        // puts the second point there.
        PolarOffset(angle, g_EditedSegmentLength, &dx, &dy);
        second->X = first->X + dx;
        second->Y = first->Y + dy;
    }
    return 1;
}
