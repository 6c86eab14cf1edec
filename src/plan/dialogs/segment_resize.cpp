// Change Segment Length: a typed length for one segment of an outline.
#include "plan/dialogs/segment_resize.h"

#include <cmath>

#include "core/app/app_state.h"
#include "core/edits/object_commands.h"
#include "core/edits/selection.h"
#include "core/geometry/label_placement.h"
#include "core/geometry/object_bounds.h"
#include "core/geometry/plane_geometry.h"
#include "core/ids/object_kinds.h"
#include "core/needs/needs_generation.h"
#include "core/needs/needs_plan_view.h"
#include "core/needs/needs_rooms.h"
#include "core/needs/needs_scene.h"
#include "core/needs/needs_selection.h"
#include "core/needs/needs_shell.h"
#include "core/records/document.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/units/plan_units.h"
#include "core/win32/dialog_fields.h"
#include "io/undo_ring.h"
#include "plan/dialogs/segment_resize_ids.h"
#include "plan/tools/tool_track.h"
#include "plan/view/plan_view_state.h"

// Changes the length of one outline segment and rebuilds the object around it.
// FinishSegmentResizeDrag finds the segment under the mouse and calls ResizeSegmentCommand, which
// measures it, runs the dialog, lets ResizeSegmentPoints move the points, then updates bounds,
// generated parts and the undo history. The length travels to and from the dialog in
// g_EditedSegmentLength, in display units. The mode and the linked flag are globals, so the next
// dialog opens with the last choices.
int16_t g_SegmentResizeMode = kResizeCenter;
uint8_t g_SegmentResizeLinked = 1;

namespace {

// A typed length this close to the shown one is the same length.
constexpr float kSameLength = 0.005f;
// The dialog opens this far below the mouse.
constexpr int kBelowCursor = 10;

void MoveBy(PathPoint* point, float dx, float dy) {
    point->X += dx;
    point->Y += dy;
}

// The point before `point` along the outline, wrapping to the last of a closed one.
PathPoint* PointBefore(const PlanObject* obj, PathPoint* point) {
    // The first point of an open outline has nothing before it and gives null, which callers must
    // expect.
    if (point->Prev) {
        return point->Prev;
    }
    return obj->Closed ? LastPathPoint(obj) : nullptr;
}

// The counterpart of PointBefore: the last point of a closed outline leads back to the first, that
// of an open one gives null.
PathPoint* PointAfter(const PlanObject* obj, PathPoint* point) {
    if (point->Next) {
        return point->Next;
    }
    return obj->Closed ? obj->FirstPoint : nullptr;
}

void ShowDirectionPicture(HWND dialog, int item, int icon) {
    HINSTANCE module = g_App.resourceModule ? g_App.resourceModule : GetModuleHandleA(nullptr);
    // If the icon cannot be loaded, the control is left as the template made it.
    if (HICON picture = LoadIconA(module, MAKEINTRESOURCEA(icon))) {
        SendDlgItemMessageA(dialog, item, STM_SETICON, (WPARAM)picture, 0);
    }
}

// The object rebuilt after one of its segments changed length, by its kind, with its 3D records
// (a wall's come with its rooms).
void RegenerateResized(PlanObject* obj) {
    if (obj->Kind == ObjectKind::Wall) {
        // The wall comes first, then the rooms of its layer, then the roofs over the rooms, each
        // step building on the one before. A wall without a layer has no rooms to rebuild.
        RegenerateWall(obj);
        if (obj->Layer) {
            RebuildRooms(obj->Layer);
            BuildRoomRoofsAllFloors();
        }
        return;
    }
    if (IsSymbolMemberKind(obj->Kind)) {
        // Parts are regenerated only where the object already has some; the 3D records are
        // refreshed in either case.
        if (obj->GeneratedParts) {
            RegenerateByKind(obj);
        }
        RefreshObject3D(obj);
        return;
    }
    RegenerateAfterEdit(obj, 0);
}

} // namespace

// Moves the ends so that the displayed length becomes newLength. The points may lie on another
// line than the one displayed, and allowance is the difference: with 124 shown, 120 between the
// points and an allowance of 4, typing 104 gives a target of 100 and a change of 20. The angle
// must run from start to end, since offsets are laid along it. Returns false when nothing was
// moved.
bool ResizeSegmentPoints(PlanObject* obj, PathPoint* start, PathPoint* end, float angle, float shown,
                         float allowance, float newLength, int16_t mode, bool linked) {
    if (!obj || !start || !end || std::fabs(shown - newLength) < kSameLength) {
        return false;
    }
    const float own = Distance2D(start->X, start->Y, end->X, end->Y);
    const float target = newLength - allowance;
    // A length that leaves the segment nothing (an empty or mistyped field reads as 0) would fold
    // its ends onto each other or past each other: nothing moves.
    if (!(newLength > 0.0f) || !(target > 0.0f)) {
        return false;
    }
    // Positive when the segment gets shorter, negative when it grows.
    const float change = own - target;
    // The old positions are kept for the centre mode, which still needs the old start after moving
    // it, and for the linked points, which repeat the moves.
    const float startX = start->X, startY = start->Y, endX = end->X, endY = end->Y;
    float dx = 0.0f, dy = 0.0f;
    if (mode == kResizeCenter) {
        // Each end takes half the change. For a segment of 120 with a change of 20, the start goes
        // to 10 and the end to 110, leaving 100; with a change of -20 they go to -10 and 130,
        // giving 140.
        PolarOffset(angle, change / 2.0f, &dx, &dy);
        MoveBy(start, dx, dy);
        // Measured from the old start, not from the one just moved.
        PolarOffset(angle, own - change / 2.0f, &dx, &dy);
        end->X = startX + dx;
        end->Y = startY + dy;
    } else if ((start->SegmentOption2 > 0 && mode == kResizeFirstDirection) ||
               (start->SegmentOption2 < 0 && mode == kResizeSecondDirection)) {
        // Here the end stays and the start moves: forward along the segment to shorten it,
        // backward to lengthen it. The sign of SegmentOption2 decides which of the two directions
        // means this end.
        PolarOffset(angle, change, &dx, &dy);
        MoveBy(start, dx, dy);
    } else {
        // The start stays and the end is set at the target distance. This also takes both
        // directions when SegmentOption2 is 0.
        PolarOffset(angle, target, &dx, &dy);
        end->X = start->X + dx;
        end->Y = start->Y + dy;
    }
    // The neighbouring points repeat the move of the end they adjoin, so the segments next to the
    // resized one keep their length and direction, and the difference is taken up one segment
    // further on.
    if (linked) {
        const float startMove[2] = {start->X - startX, start->Y - startY};
        const float endMove[2] = {end->X - endX, end->Y - endY};
        PathPoint* before = PointBefore(obj, start);
        PathPoint* after = PointAfter(obj, end);
        // In a closed outline of two points the point before the start is the end itself, which
        // has its place already.
        if (before && before != end && (startMove[0] != 0.0f || startMove[1] != 0.0f)) {
            MoveBy(before, startMove[0], startMove[1]);
        }
        // In a closed triangle the points before and after are the same one; it may follow the
        // start's move but is not moved again for the end's.
        if (after && after != start && after != before && (endMove[0] != 0.0f || endMove[1] != 0.0f)) {
            MoveBy(after, endMove[0], endMove[1]);
        }
    }
    return true;
}

INT_PTR CALLBACK ChangeSegmentLengthDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    (void)lParam;
    DesignSettings* settings = CurrentDesignSettings();
    if (!settings) {
        return FALSE;
    }
    switch (message) {
    case WM_INITDIALOG: {
        // Centred above the mouse, just below it, so the segment clicked stays in view.
        RECT box;
        GetWindowRect(dialog, &box);
        POINT cursor = {};
        GetCursorPos(&cursor);
        SetWindowPos(dialog, nullptr, cursor.x - (box.right - box.left) / 2, cursor.y + kBelowCursor, 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        ShowDirectionPicture(dialog, IDC_RESIZE_FIRST_PICTURE, IDI_RESIZE_FIRST_DIRECTION);
        ShowDirectionPicture(dialog, IDC_RESIZE_SECOND_PICTURE, IDI_RESIZE_SECOND_DIRECTION);
        // The radio buttons must have consecutive numbers in the order of the modes, because the
        // mode is added to the first button's number here and recovered by the reverse sum when a
        // button is clicked.
        CheckRadioButton(dialog, IDC_RESIZE_CENTER, IDC_RESIZE_SECOND_DIRECTION,
                         IDC_RESIZE_CENTER + g_SegmentResizeMode - kResizeCenter);
        CheckDlgButton(dialog, IDC_RESIZE_LINKED, g_SegmentResizeLinked ? BST_CHECKED : BST_UNCHECKED);
        SetDialogItemLength(dialog, IDC_RESIZE_LENGTH,
                            DisplayUnitsToPlan(g_EditedSegmentLength, settings, false), true);
        // The focus was given to the length field.
        return FALSE;
    }
    case WM_COMMAND:
        switch (LOWORD(wParam)) {
        case IDC_RESIZE_CENTER:
        case IDC_RESIZE_FIRST_DIRECTION:
        case IDC_RESIZE_SECOND_DIRECTION:
            // Stored at the click and not on OK, so the choice is remembered even after Cancel.
            g_SegmentResizeMode = (int16_t)(kResizeCenter + LOWORD(wParam) - IDC_RESIZE_CENTER);
            return TRUE;
        case IDC_RESIZE_LINKED:
            // Flips the flag instead of reading the box. The two agree because WM_INITDIALOG sets
            // the box from the flag and each click changes both.
            g_SegmentResizeLinked = g_SegmentResizeLinked ? 0 : 1;
            return TRUE;
        case IDOK:
            // The length, unlike the options, is taken over only on OK.
            g_EditedSegmentLength =
                PlanUnitsToDisplay(ParseLengthFromDialogItem(dialog, IDC_RESIZE_LENGTH), settings, false);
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

INT_PTR ResizeSegmentCommand(PlanObject* obj, PathPoint* start, PathPoint* end, DesignSettings* settings) {
    if (!obj || !start || !end || !settings) {
        return 0;
    }
    // A wall shows its length on the face its label stands on; the typed length is that one.
    float ax = 0.0f, ay = 0.0f, bx = 0.0f, by = 0.0f;
    // The shown length is measured between the label's two points, and the allowance is what it
    // has more, or less, than the distance between the segment's own points.
    ComputeLabelPlacement(obj, start, end, &ax, &ay, &bx, &by);
    float shown = 0.0f;
    const float angle = VectorAngleAndLength(ax, ay, bx, by, &shown);
    const float allowance = shown - Distance2D(start->X, start->Y, end->X, end->Y);
    // A mode out of range would make the dialog check a button outside the group, so it falls back
    // to the centre.
    if (g_SegmentResizeMode < kResizeCenter || g_SegmentResizeMode > kResizeSecondDirection) {
        g_SegmentResizeMode = kResizeCenter;
    }
    g_EditedSegmentLength = shown;
    HINSTANCE module = g_App.resourceModule ? g_App.resourceModule : GetModuleHandleA(nullptr);
    const INT_PTR result = DialogBoxParamA(module, MAKEINTRESOURCEA(IDD_CHANGE_SEGMENT_LENGTH), FrameWindow(),
                                           ChangeSegmentLengthDlgProc, 0);
    if (result != 1) {
        return 0;
    }
    ResizeSegmentPoints(obj, start, end, angle, shown, allowance, g_EditedSegmentLength, g_SegmentResizeMode,
                        g_SegmentResizeLinked != 0);
    // The points are final by now: bounds and generated parts are derived from them, and the undo
    // state is stored last so that it holds the rebuilt object.
    UpdateObjectBoundsAll(obj);
    RegenerateResized(obj);
    StoreUndoState("Resize Segment");
    return 1;
}

// Ends the tool's mouse action at the given cursor position. The segment is looked up again here,
// and without one no dialog opens.
void FinishSegmentResizeDrag(int32_t x, int32_t y) {
    Document* doc = g_App.currentDocument;
    if (doc && doc->settings) {
        float p[3] = {};
        // Fills g_PressHit, which the test below reads for the object and both ends of the
        // segment.
        SnapCursorToPlan(x, y, &p[0], &p[1], &p[2], 1, &g_PressHit, 1);
        if (g_PressHit.onSegment && g_PressHit.object && g_PressHit.point && g_PressHit.nextPoint) {
            ResizeSegmentCommand(g_PressHit.object, g_PressHit.point, g_PressHit.nextPoint, doc->settings);
            // Runs whether the dialog was confirmed or cancelled, so nothing stays selected and
            // the views are redrawn.
            SetSelectionOnFloors(doc->firstLayer, kDeselectObjects, 0);
            RedrawDesignViews();
        }
    }
    // Reached on each path, also without a document or a segment, so that the drag does not stay
    // active.
    g_App.toolDragging = 0;
    if (g_PlanView.mouseCaptured) {
        // Cleared before the release because ReleaseCapture sends WM_CAPTURECHANGED before it
        // returns, and a handler should already find the flag off.
        g_PlanView.mouseCaptured = 0;
        ReleaseCapture();
    }
}
