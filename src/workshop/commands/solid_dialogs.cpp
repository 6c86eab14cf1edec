// The Revolve, Extrude and Grid Patch dialogs.
#include "workshop/commands/solid_dialogs.h"

#include <cmath>

#include "core/base/language.h"
#include "core/geometry/angles.h"
#include "core/win32/message_box.h"
#include "workshop/app/workshop_ids.h"
#include "workshop/app/workshop_state.h"
#include "workshop/edit/revolve_extrude.h"
#include "workshop/model/bounds.h"
#include "workshop/model/document.h"
#include "workshop/model/operations.h"
#include "workshop/model/records.h"
#include "workshop/model/shape_builders.h"
#include "workshop/settings/lengths.h"
#include "workshop/settings/settings_record.h"

namespace workshop {

namespace {

// Runs three modal dialogs whose OK handlers read the fields, check them and call the matching
// shape operation. The window procedures fill their controls from the g_ variables at
// WM_INITDIALOG and pass WM_COMMAND to AnswerOkOrCancel, which calls the dialog's own accept
// function. That function writes the g_ variables back once the values have passed their checks,
// so a refused or cancelled entry does not come up at the next opening. RevolveSelection and
// ExtrudeSelection act on the current document and can run without a dialog.
constexpr float kFullTurnRadians = 6.283185307179586f;
constexpr float kLargestRevolveRadius = 1000.0f;
constexpr float kSmallestRevolveRadius = 0.001f;

// What the dialogs show at their next use.
float g_RevolveAngle = 360.0f;
// The unit of g_RevolveAngle, which is kept as typed and not converted. The two must change
// together: 3.14 kept with this false would come back as 3.14 degrees.
bool g_RevolveInRadians = false;
float g_RevolveRadius = 0.0f;
int32_t g_ExtrudeSegments = 1;
float g_ExtrudeSpacing = 1.0f;
int32_t g_PatchColumns = 5;
int32_t g_PatchRows = 5;
float g_PatchCellWidth = 1.0f;
float g_PatchCellHeight = 1.0f;

void Complain(HWND owner, const char* text) {
    ShowMessageBox(owner, GetLocalizedString(text), g_Workshop.AppCaption, MB_OK | MB_ICONEXCLAMATION);
}

// The range check and its message sit in ExtrudeSelection, so the g_ values are written after it
// returns true. Text that is not a number reads as a count of 0 and is refused there.
bool ExtrudeOk(HWND dialog) {
    const int32_t count = static_cast<int32_t>(GetDlgItemInt(dialog, IDC_WS_EXTRUDE_SEGMENTS, nullptr, TRUE));
    const float spacing = ReadDialogLength(dialog, IDC_WS_EXTRUDE_SPACING);
    if (!ExtrudeSelection(count, spacing)) {
        return false;
    }
    g_ExtrudeSegments = count;
    g_ExtrudeSpacing = spacing;
    return true;
}

bool GridPatchOk(HWND dialog) {
    const int32_t columns = static_cast<int32_t>(GetDlgItemInt(dialog, IDC_WS_PATCH_COLUMNS, nullptr, TRUE));
    const int32_t rows = static_cast<int32_t>(GetDlgItemInt(dialog, IDC_WS_PATCH_ROWS, nullptr, TRUE));
    const float width = ReadDialogLength(dialog, IDC_WS_PATCH_CELL_WIDTH);
    const float height = ReadDialogLength(dialog, IDC_WS_PATCH_CELL_HEIGHT);
    // The negated test also refuses a NaN, for which every comparison is false. A count that
    // cannot be read arrives here as 0 and fails as well.
    if (!(width > 0.0f && height > 0.0f && columns > 0 && rows > 0)) {
        ShowMessageBox(nullptr, GetLocalizedString("Please re-enter the values for Size (value must be be greate "
                                                   "than 0)."),
                       g_Workshop.AppCaption, MB_TASKMODAL | MB_ICONINFORMATION);
        return false;
    }
    g_PatchColumns = columns;
    g_PatchRows = rows;
    g_PatchCellWidth = width;
    g_PatchCellHeight = height;
    // The values are already remembered at this point; a null shape still answers false, which
    // keeps the dialog open.
    return MakeGridPatchShape(columns, rows, width, height) != nullptr;
}

bool RevolveOk(HWND dialog) {
    const bool radians = IsDlgButtonChecked(dialog, IDC_WS_REVOLVE_RADIANS) == BST_CHECKED;
    const float angle = ReadDialogNumber(dialog, IDC_WS_REVOLVE_ANGLE);
    const float radius = ReadDialogLength(dialog, IDC_WS_REVOLVE_RADIUS);
    const float limit = radians ? kFullTurnRadians : 360.0f;
    // The limit follows the chosen unit: 6.29 is refused in radians, where the limit is about
    // 6.2832, but passes in degrees. The negated comparison refuses a NaN too.
    if (!(std::fabs(angle) <= limit)) {
        Complain(dialog, "Please re-enter the Revolve Angle (value must be between -360 and +360 degrees, -6.28 and "
                         "+6.28 radians).");
        return false;
    }
    if (!(std::fabs(radius) <= kLargestRevolveRadius)) {
        Complain(dialog, "Please re-enter the Revolve Radius (value must be between -1000 and +1000 units).");
        return false;
    }
    g_RevolveAngle = angle;
    g_RevolveInRadians = radians;
    g_RevolveRadius = radius;
    // RevolveSelection takes radians, so 180 degrees goes in as about 3.1416 while a radian entry
    // passes unchanged.
    RevolveSelection(radians ? angle : static_cast<float>(angle * kRadiansPerDegree), radius);
    return true;
}

} // namespace

void CentreOnScreen(HWND dialog) {
    RECT r;
    GetWindowRect(dialog, &r);
    const int w = r.right - r.left;
    const int h = r.bottom - r.top;
    // SWP_NOSIZE makes the two zero sizes ignored. A dialog 400 pixels wide on a 1920-pixel screen
    // gets x = (1920 - 400) / 2 = 760.
    SetWindowPos(dialog, nullptr, (GetSystemMetrics(SM_CXSCREEN) - w) / 2, (GetSystemMetrics(SM_CYSCREEN) - h) / 2, 0,
                 0, SWP_NOSIZE | SWP_NOZORDER);
}

// EndDialog is called here, so an accept function reports through its result and does not close
// the dialog itself. Other command ids, such as notifications from edit fields, answer FALSE as
// not handled.
INT_PTR AnswerOkOrCancel(HWND dialog, WPARAM wParam, bool (*accept)(HWND)) {
    if (LOWORD(wParam) == IDOK) {
        if (accept(dialog)) {
            EndDialog(dialog, 1);
        }
        return TRUE;
    }
    if (LOWORD(wParam) == IDCANCEL) {
        EndDialog(dialog, 0);
        return TRUE;
    }
    return FALSE;
}

void StepWrappingField(HWND dialog, int controlId, WPARAM scrollCode, int least, int most) {
    const int step = LOWORD(scrollCode) == SB_LINEUP ? 1 : (LOWORD(scrollCode) == SB_LINEDOWN ? -1 : 0);
    if (step == 0) {
        return;
    }
    BOOL read = FALSE;
    // Between 1 and 500, stepping up from 500 gives 501 and wraps to 1, and stepping down from 1
    // gives 0 and wraps to 500. Unreadable text counts as 0 before the step.
    int value = static_cast<int>(GetDlgItemInt(dialog, controlId, &read, TRUE)) + step;
    if (value > most) {
        value = least;
    } else if (value < least) {
        value = most;
    }
    SetDlgItemInt(dialog, controlId, static_cast<UINT>(value), TRUE);
}

// Places the axis from the selection's box and the grid plane positions, then hands centre, radius
// and sweep to kOpRevolve. The box runs min y, min x, min z, max y, max x, max z, which is why the
// left edge is index 1 and the bottom, the largest y, is index 3.
bool RevolveSelection(float angle, float radius) {
    Document* doc = CurrentDocument;
    DesignSettings* s = CurrentSettings();
    if (!doc || !s || !DesignHasShapes()) {
        return false;
    }
    float box[6];
    ResetExtentBox(box);
    GetLayersBounds(doc->FirstLayer, true, box, s->pointSelection != 0);
    const float left = box[1], back = box[2], bottom = box[3], front = box[5];
    float r = PlanUnitsToDisplay(radius, s, false);
    // A radius of 0 would put the axis exactly on the edge of the selection's box; the tiny
    // substitute keeps it just clear.
    if (r == 0.0f) {
        r = kSmallestRevolveRadius;
    }
    PointTransformParams turn = {};
    turn.sweep = angle;
    turn.radius = r;
    const int16_t plane = s->drawingPlane;
    int16_t turningPlane = kFloorPlane;
    switch (plane) {
    case kFrontPlane:
        // With the left edge at 10 and r = 2 the axis stands at x = 8. A negative radius moves it
        // the other way: r = -2 gives 12.
        turn.centreX = left - r;
        turn.centreY = s->gridPlanePosition[1];
        turn.centreZ = front;
        break;
    case kSidePlane:
        turn.centreX = s->gridPlanePosition[0];
        turn.centreY = s->gridPlanePosition[1];
        turn.centreZ = back - r;
        break;
    default:
        turn.centreX = left - r;
        turn.centreY = bottom;
        turn.centreZ = s->gridPlanePosition[2];
        turningPlane = kFrontPlane;
        break;
    }
    // The drawing plane is swapped for the length of the operation and put back straight after. A
    // return added between the two assignments would leave the design on the wrong plane.
    s->drawingPlane = turningPlane;
    ApplyOperationToSelection(doc->FirstLayer, true, kOpRevolve, &turn);
    s->drawingPlane = plane;
    return true;
}

bool ExtrudeSelection(int32_t count, float spacing) {
    Document* doc = CurrentDocument;
    DesignSettings* s = CurrentSettings();
    if (!doc || !s) {
        return false;
    }
    if (spacing == 0.0f || count < kFewestExtrudeSegments || count > kMostExtrudeSegments) {
        Complain(g_Workshop.frameWindow, "Please re-enter the values (values must not be 0).");
        return false;
    }
    ShapeCommandParams extrude = {};
    // The count travels in scaleX as a float, which holds whole numbers up to 1000 exactly.
    extrude.scaleX = static_cast<float>(count);
    extrude.depth = PlanUnitsToDisplay(spacing, s, false);
    ApplyOperationToSelection(doc->FirstLayer, true, kOpExtrude, &extrude);
    return true;
}

INT_PTR CALLBACK RevolveDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    switch (message) {
    case WM_INITDIALOG: {
        const DesignSettings* s = CurrentSettings();
        CentreOnScreen(dialog);
        SetDialogNumber(dialog, IDC_WS_REVOLVE_ANGLE, g_RevolveAngle, s, false);
        CheckRadioButton(dialog, IDC_WS_REVOLVE_DEGREES, IDC_WS_REVOLVE_RADIANS,
                         g_RevolveInRadians ? IDC_WS_REVOLVE_RADIANS : IDC_WS_REVOLVE_DEGREES);
        SetDialogLength(dialog, IDC_WS_REVOLVE_RADIUS, g_RevolveRadius, s, false, false);
        return TRUE;
    }
    case WM_COMMAND:
        return AnswerOkOrCancel(dialog, wParam, RevolveOk);
    default:
        break;
    }
    return FALSE;
}

INT_PTR CALLBACK ExtrudeDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    switch (message) {
    case WM_INITDIALOG:
        CentreOnScreen(dialog);
        SetDlgItemInt(dialog, IDC_WS_EXTRUDE_SEGMENTS, static_cast<UINT>(g_ExtrudeSegments), TRUE);
        SetDialogLength(dialog, IDC_WS_EXTRUDE_SPACING, g_ExtrudeSpacing, CurrentSettings(), false, false);
        return TRUE;
    case WM_COMMAND:
        return AnswerOkOrCancel(dialog, wParam, ExtrudeOk);
    default:
        break;
    }
    return FALSE;
}

INT_PTR CALLBACK GridPatchDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    switch (message) {
    case WM_INITDIALOG:
        CentreOnScreen(dialog);
        SetDlgItemInt(dialog, IDC_WS_PATCH_COLUMNS, static_cast<UINT>(g_PatchColumns), TRUE);
        SetDlgItemInt(dialog, IDC_WS_PATCH_ROWS, static_cast<UINT>(g_PatchRows), TRUE);
        SetDialogLength(dialog, IDC_WS_PATCH_CELL_WIDTH, g_PatchCellWidth, CurrentSettings(), false, false);
        SetDialogLength(dialog, IDC_WS_PATCH_CELL_HEIGHT, g_PatchCellHeight, CurrentSettings(), false, false);
        return TRUE;
    case WM_COMMAND:
        return AnswerOkOrCancel(dialog, wParam, GridPatchOk);
    default:
        break;
    }
    return FALSE;
}

} // namespace workshop
