// The drag of a door or window along its wall section.
#include "plan/opening_drag.h"

#include <cmath>

#include "core/app_state.h"
#include "core/command_ids.h"
#include "core/design_settings.h"
#include "core/document.h"
#include "core/needs_selection.h"
#include "core/needs_shell.h"
#include "core/opening_record.h"
#include "core/path_points.h"
#include "core/plan_object.h"
#include "core/plane_geometry.h"
#include "core/view_projection.h"
#include "plan/auto_snap.h"
#include "plan/hit_testing.h"
#include "plan/plan_drawing_context.h"
#include "plan/plan_primitives.h"
#include "plan/plan_scrolling.h"
#include "plan/segment_labels.h"
#include "plan/tool_drag.h"
#include "plan/tool_track.h"
#include "plan/wall_spans.h"
#include "plan/wall_tool_feedback.h"

namespace {

constexpr int kLeftView = IDM_3D_LEFT_VIEW;
constexpr int kRightView = IDM_3D_RIGHT_VIEW;
constexpr int kFrontView = IDM_3D_FRONT_VIEW;
constexpr int kBackView = IDM_3D_BACK_VIEW;
constexpr float kSideViewReach = 100.0f;

// What stays fixed for the length of one drag, gathered so that the helpers take a single
// argument. The pointers are borrowed from the caller and the frame does not outlive the call.
struct DragFrame {
    PlanObject* wall;
    const PathPoint* s;
    const PathPoint* e;
    float* size;
    float room, rangeStart, rangeEnd;
    uint8_t keepFirst, keepSecond;
    int16_t ownerKind;
    PlanObject* object;
};

// A snapped cursor point of the drag, its coordinates cut to whole units toward zero.
void SnapWhole(int32_t windowX, int32_t windowY, float* p) {
    SnapCursorToPlan(windowX, windowY, &p[0], &p[1], &p[2], 1, nullptr, 1);
    // Whole units also let the drag loop compare points exactly: readings of 120.2 and 120.9 both
    // become 120, and the second causes no redraw.
    p[0] = std::trunc(p[0]);
    p[1] = std::trunc(p[1]);
    p[2] = std::trunc(p[2]);
}

// The span's feedback, the distances to its neighbours on the section and the guide lines at its
// middle, over the clean plan, shown in one copy.
void DrawFrame(const DragFrame& f, const float* firstEnd, const float* secondEnd, bool snapIndicator) {
    HWND view = PlanViewWindow();
    const DesignSettings* settings = CurrentDesignSettings();
    // The clean plan has to come back first, or the feedback of the previous frame would stay
    // under the new one.
    RestoreFeedbackBuffer();
    const float middle[2] = {(firstEnd[0] + secondEnd[0]) / 2, (firstEnd[1] + secondEnd[1]) / 2};
    if (HDC dc = GetPlanDC(view)) {
        DrawOpeningFeedback(dc, f.wall, firstEnd[0], firstEnd[1], secondEnd[0], secondEnd[1], f.ownerKind);
        HPEN pen = CreatePen(PS_SOLID, 3, RGB(0, 0, 0));
        HGDIOBJ previous = SelectObject(dc, pen);
        DrawObjectLabel(dc, f.wall, const_cast<PathPoint*>(f.s), const_cast<PathPoint*>(f.e), middle[0], middle[1],
                        f.object);
        // The old pen is selected back before the deletion, since a GDI pen must not be deleted
        // while a context still holds it.
        SelectObject(dc, previous);
        DeleteObject(pen);
        ReleasePlanDC(view, dc);
    }
    if (snapIndicator && snapHit.hit) {
        DrawSnapIndicator(&snapHit);
    }
    FlushPlanBackBuffer();
    // The guide lines are drawn after the copy to the screen, and only when the design shows its
    // cross hairs.
    if (settings && settings->CrossHairsVisible) {
        DrawWindowGuideLines(middle[0], 0.0f, middle[1]);
    }
}

// The window offset from the press to the point of an existing opening that the span follows,
// so that the opening does not jump to the cursor when it is grabbed off its centre.
POINT GrabOffset(const DragFrame& f, const OpeningRecord* record, int32_t pressX, int32_t pressY) {
    float length;
    const float angle = VectorAngleAndLength(f.s->X, f.s->Y, f.e->X, f.e->Y, &length);
    float along = record->offset;
    // The point followed is the end that moves: the far end when the first is kept, the near end
    // when the second is, otherwise the middle. An opening at offset 100 with width 36 gives 118,
    // 82 or 100. If both flags are set, the first one decides.
    if (f.keepFirst) {
        along += record->width / 2;
    } else if (f.keepSecond) {
        along -= record->width / 2;
    }
    float dx, dy;
    PolarOffset(angle, along, &dx, &dy);
    float projected[2];
    ProjectPlanPoint(f.s->X + dx, 0.0f, f.s->Y + dy, false, projected);
    // The result is added to later mouse readings. If the followed point projects to 290 and the
    // press was at 300, the offset is -10, and a cursor at 320 is read as 310.
    return POINT{(LONG)projected[0] - pressX, (LONG)projected[1] - pressY};
}

// In a side view an opening being moved follows the cursor across the view only: the point is
// taken onto the section's line along the view's depth.
void OntoSectionInSideView(const DragFrame& f, int direction, float* p) {
    float x, y;
    // In the front and back views the cursor fixes x, and the crossing with the section line
    // supplies the depth. The left and right views do the reverse: depth is fixed and x is found.
    if (direction == kFrontView || direction == kBackView) {
        IntersectLines(f.s->X, f.s->Y, f.e->X, f.e->Y, p[0], p[2] - kSideViewReach, p[0], p[2] + kSideViewReach, &x,
                       &y);
    } else if (direction == kLeftView || direction == kRightView) {
        IntersectLines(f.s->X, f.s->Y, f.e->X, f.e->Y, p[0] - kSideViewReach, p[2], p[0] + kSideViewReach, p[2], &x,
                       &y);
    } else {
        // In other view directions the snapped point is used as it is.
        return;
    }
    p[0] = std::trunc(x + 0.5f);
    p[2] = std::trunc(y + 0.5f);
}

bool IsSideView(int direction) {
    // This range test relies on the four command ids being consecutive, with the left view lowest
    // and the back view highest.
    return direction >= kLeftView && direction <= kBackView;
}

} // namespace

int16_t DragOpeningOnWall(PlanObject* wall, const PathPoint* s, const PathPoint* e, float* size, float room,
                          float rangeStart, float rangeEnd, float pressX, float pressZ, float* firstEnd,
                          float* secondEnd, uint8_t keepFirst, uint8_t keepSecond, int16_t ownerKind,
                          const HitRecord* pick, const OpeningRecord* record, PlanObject* object) {
    (void)pressX;
    (void)pressZ;
    Document* doc = g_App.currentDocument;
    HWND view = PlanViewWindow();
    if (!wall || !s || !e || !size || !firstEnd || !secondEnd || !doc || !doc->settings || !doc->activeLayer ||
        !view) {
        return 0;
    }
    const DragFrame f = {wall, s, e, size, room, rangeStart, rangeEnd, keepFirst, keepSecond, ownerKind, object};
    // Both the pick and the record are needed to move an existing opening; without either, the
    // drag is that of a new one with no grab offset.
    const bool moving = pick && record;
    const int direction = GetViewDirectionCommand();
    const DragReading first = ReadDrag(view);
    const POINT offset = moving ? GrabOffset(f, record, pick->cursorX, pick->cursorY) : POINT{0, 0};

    float p[3];
    SnapWhole(first.x + offset.x, first.y + offset.y, p);
    // The span is written and drawn once before the loop, so the outputs are filled even when the
    // button is already up at the first reading.
    SpanAtDistance(s, e, size, room, rangeStart, rangeEnd, p[0], p[2], firstEnd, secondEnd, keepFirst, keepSecond);
    DrawFrame(f, firstEnd, secondEnd, false);

    DragReading last = first;
    float previous[3] = {p[0], p[1], p[2]};
    const DWORD started = GetTickCount();
    const DWORD limit = PlanDragTimeLimit();
    for (bool held = first.held; held;) {
        const DragReading reading = ReadDrag(view);
        held = reading.held;
        // The reading that finds the button released is dropped, so the result rests on the last
        // reading taken while it was held. A limit of zero means no time limit. The unsigned
        // subtraction stays correct when the tick count wraps round.
        if (!held || (limit && GetTickCount() - started > limit)) {
            break;
        }
        last = reading;
        int32_t x = reading.x + offset.x;
        int32_t y = reading.y + offset.y;
        if (moving && IsSideView(direction)) {
            // In a side view, vertical cursor movement would change height and not the place along
            // the wall, so the window y stays at its starting value.
            y = first.y + offset.y;
        }
        // Tab cycling is switched on only around this call, so the shared flag is off again before
        // the snap and the drawing.
        tabCyclingEnabled = 1;
        HandleSnapTabKey();
        tabCyclingEnabled = 0;
        SnapWhole(x, y, p);
        if (moving) {
            OntoSectionInSideView(f, direction, p);
        }
        // Only the two plan coordinates count, not the height. When they are unchanged the short
        // sleep keeps the loop from taking the whole processor while the mouse rests.
        if (p[0] == previous[0] && p[2] == previous[2]) {
            Sleep(1);
            continue;
        }
        previous[0] = p[0];
        previous[1] = p[1];
        previous[2] = p[2];
        SpanSide side;
        SpanAtFoot(s, e, size, room, rangeStart, rangeEnd, p[0], p[2], firstEnd, secondEnd, keepFirst, keepSecond,
                   &side);
        DrawFrame(f, firstEnd, secondEnd, true);
    }
    // The feedback goes: the clean plan is shown again.
    RestoreFeedbackBuffer();
    FlushPlanBackBuffer();
    // The raw window readings are compared, not the spans: a move of one pixel that snaps to the
    // same span still returns 1, and a drag that comes back to its starting pixel returns 0.
    return (last.x != first.x || last.y != first.y) ? 1 : 0;
}
