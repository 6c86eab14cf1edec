// The drag of a door or window along its wall section.
#include "plan/tools/building/opening_drag.h"

#include <cmath>

#include "building/walls/wall_spans.h"
#include "core/app/app_state.h"
#include "core/geometry/angles.h"
#include "core/geometry/plane_geometry.h"
#include "core/ids/command_ids.h"
#include "core/ids/object_kinds.h"
#include "core/ids/tool_ids.h"
#include "core/needs/needs_selection.h"
#include "core/needs/needs_shell.h"
#include "core/records/cabinet_record.h"
#include "core/records/document.h"
#include "core/records/opening_record.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/units/plan_units.h"
#include "core/view/view_projection.h"
#include "io/symbol_codes.h"
#include "plan/dimensions/dimension_lines.h"
#include "plan/dimensions/segment_labels.h"
#include "plan/drawing/object_drawers.h"
#include "plan/drawing/plan_primitives.h"
#include "plan/drawing/wall_symbols_plan.h"
#include "plan/selection/hit_testing.h"
#include "plan/snapping/auto_snap.h"
#include "plan/tools/building/wall_tool_feedback.h"
#include "plan/tools/tool_drag.h"
#include "plan/tools/tool_track.h"
#include "plan/view/plan_drawing_context.h"

namespace {

constexpr int kLeftView = IDM_3D_LEFT_VIEW;
constexpr int kRightView = IDM_3D_RIGHT_VIEW;
constexpr int kFrontView = IDM_3D_FRONT_VIEW;
constexpr int kBackView = IDM_3D_BACK_VIEW;
constexpr float kSideViewReach = 100.0f;

// What stays fixed during one drag along the section from s to e. The pointers are borrowed;
// `size` is the caller's own array of width and depth, handed on to the span functions. keepFirst
// or keepSecond names the end that stays put while the other follows the cursor; with neither, the
// whole span moves.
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
    // Whole units also steady the drag loops, which compare this point with the last one: 12.2 and
    // 12.9 both become 12, so such a small move draws no new frame.
    p[0] = std::trunc(p[0]);
    p[1] = std::trunc(p[1]);
    p[2] = std::trunc(p[2]);
}

// One frame of a drag along a wall section, over the clean plan and shown in one copy: what `draw`
// puts on the plan's DC, the snap indicator, and the guide lines through the span's middle (x, z).
template <typename Draw>
void PresentSpanFrame(float middleX, float middleZ, bool snapIndicator, Draw draw) {
    HWND view = PlanViewWindow();
    const DesignSettings* settings = CurrentDesignSettings();
    // Each frame starts by putting back the clean plan, which removes the previous frame's
    // feedback; without this the spans would pile up along the wall.
    RestoreFeedbackBuffer();
    if (HDC dc = GetPlanDC(view)) {
        draw(dc);
        ReleasePlanDC(view, dc);
    }
    if (snapIndicator && g_SnapHit.hit) {
        DrawSnapIndicator(&g_SnapHit);
    }
    FlushPlanBackBuffer();
    // The guide lines come after the flush, so they are not part of the copy it shows.
    if (settings && settings->CrossHairsVisible) {
        DrawWindowGuideLines(middleX, 0.0f, middleZ);
    }
}

// The span's feedback, the distances to its neighbours on the section and the guide lines at its
// middle.
void DrawFrame(const DragFrame& f, const float* firstEnd, const float* secondEnd, bool snapIndicator) {
    // The ends are (x, z) pairs. Their middle places both the distance labels and the guide lines.
    const float middle[2] = {(firstEnd[0] + secondEnd[0]) / 2, (firstEnd[1] + secondEnd[1]) / 2};
    PresentSpanFrame(middle[0], middle[1], snapIndicator, [&](HDC dc) {
        DrawOpeningFeedback(dc, f.wall, firstEnd[0], firstEnd[1], secondEnd[0], secondEnd[1], f.ownerKind);
        HPEN pen = CreatePen(PS_SOLID, 3, RGB(0, 0, 0));
        HGDIOBJ previous = SelectObject(dc, pen);
        DrawObjectLabel(dc, f.wall, const_cast<PathPoint*>(f.s), const_cast<PathPoint*>(f.e), middle[0], middle[1],
                        f.object);
        // GDI cannot delete a pen that is still selected, so the old one goes back first.
        SelectObject(dc, previous);
        DeleteObject(pen);
    });
}

// The window offset from the press to the point of an existing opening that the span follows,
// so that the opening does not jump to the cursor when it is grabbed off its centre.
POINT GrabOffset(const DragFrame& f, const OpeningRecord* record, int32_t pressX, int32_t pressY) {
    float length;
    const float angle = VectorAngleAndLength(f.s->X, f.s->Y, f.e->X, f.e->Y, &length);
    // record->offset is the distance from the section's start to the opening's centre. With an
    // offset of 100 and a width of 36, a move follows the centre at 100, a resize that keeps the
    // first end follows the second at 118, and one that keeps the second end follows the first at
    // 82.
    float along = record->offset;
    if (f.keepFirst) {
        along += record->width / 2;
    } else if (f.keepSecond) {
        along -= record->width / 2;
    }
    float dx, dy;
    PolarOffset(angle, along, &dx, &dy);
    float projected[2];
    ProjectPlanPoint(f.s->X + dx, 0.0f, f.s->Y + dy, false, projected);
    // The caller adds this to cursor readings. For a press at (300, 200) on an opening whose
    // followed point projects to (310, 204), the offset is (10, 4).
    return POINT{(LONG)projected[0] - pressX, (LONG)projected[1] - pressY};
}

// In a side view an opening being moved follows the cursor across the view only: the point is
// taken onto the section's line along the view's depth.
void OntoSectionInSideView(const DragFrame& f, int direction, float* p) {
    float x, y;
    if (direction == kFrontView || direction == kBackView) {
        // A line through the point along the view's depth is crossed with the section. On a
        // section from (0, 0) to (100, 50), a point at (40, 10) goes to (40, 20). The side views
        // below do the same along x.
        IntersectLines(f.s->X, f.s->Y, f.e->X, f.e->Y, p[0], p[2] - kSideViewReach, p[0], p[2] + kSideViewReach, &x,
                       &y);
    } else if (direction == kLeftView || direction == kRightView) {
        IntersectLines(f.s->X, f.s->Y, f.e->X, f.e->Y, p[0] - kSideViewReach, p[2], p[0] + kSideViewReach, p[2], &x,
                       &y);
    } else {
        return;
    }
    // For positive coordinates the added half rounds to the nearest unit, 12.6 to 13, where
    // SnapWhole would cut to 12.
    p[0] = std::trunc(x + 0.5f);
    p[2] = std::trunc(y + 0.5f);
}

bool IsSideView(int direction) {
    // The range test holds only while the four command ids are consecutive, with the left view
    // lowest and the back view highest.
    return direction >= kLeftView && direction <= kBackView;
}

// Codes of the wall items whose drag, span or feedback differs from a wall symbol's.
constexpr int16_t kCabinetItem = ObjectKind::Cabinet;
constexpr int16_t kAccessoryItem = ObjectKind::Accessory;
// The thin green pen of a wall item's feedback.
constexpr COLORREF kItemFeedbackColour = RGB(0, 192, 128);

bool IsPlumbingFixture(int16_t code) {
    // Every code between the two counts as a fixture; FixtureBaseSize treats those it does not
    // name as sinks.
    return code >= SymbolCode::Toilet && code <= SymbolCode::Shower;
}

// The least width a wall cabinet keeps when it is resized by one end: wide appliances and corner
// units cannot shrink as far as a plain box.
float CabinetLeastWidth(const PlanObject* cabinet) {
    // The cast is valid only for an object whose owned record is a cabinet's; ItemSpan calls this
    // for the cabinet code alone. Without an object or record the general least width applies.
    const CabinetRecord* d = cabinet ? static_cast<const CabinetRecord*>(cabinet->OwnedRecord) : nullptr;
    if (!d) {
        return kLeastSpanWidth;
    }
    const int16_t type = d->baseStyle;
    // The styles listed here keep 60 and the two below keep 70; a style in a gap between the
    // ranges, such as 4012, gets kLeastSpanWidth.
    if ((type >= 4006 && type <= 4011) || type == 4017 || (type >= 4031 && type <= 4034) || type == 4036 ||
        type == 4038 || type == 4039) {
        return 60.0f;
    }
    if (type == 4015 || type == 4016) {
        return 70.0f;
    }
    return kLeastSpanWidth;
}

// A DragFrame with what an item needs beyond an opening. `code` picks both the span rule in
// ItemSpan and the figure in DrawWallItemFeedback. fromWallLine tells whether a wall dimension
// starts at the wall's line or at its face.
struct ItemDrag {
    DragFrame frame;
    int16_t code;
    const OpeningRecord* record;
    bool dimensionFromCursor; // the depth of a wall dimension follows the cursor
    uint8_t fromWallLine;
};

// The item's span where the cursor (x, z) points, by the item's code.
void ItemSpan(const ItemDrag& d, float x, float z, float* firstEnd, float* secondEnd, SpanSide* side) {
    const DragFrame& f = d.frame;
    // Only a cabinet has a least width of its own. A wall dimension whose depth is not to follow
    // the cursor drops through to the plain span, like any other item.
    if (d.code == kCabinetItem) {
        SpanAtFootMinWidth(f.s, f.e, f.size, f.room, f.rangeStart, f.rangeEnd, x, z, firstEnd, secondEnd,
                           f.keepFirst, f.keepSecond, CabinetLeastWidth(f.object), side);
    } else if (d.code == SymbolCode::WallDimension && d.dimensionFromCursor) {
        SpanForWallDimension(f.s, f.e, f.size, f.room, f.rangeStart, f.rangeEnd, x, z, firstEnd, secondEnd,
                             f.keepFirst, f.keepSecond, side);
    } else {
        SpanAtFoot(f.s, f.e, f.size, f.room, f.rangeStart, f.rangeEnd, x, z, firstEnd, secondEnd, f.keepFirst,
                   f.keepSecond, side);
    }
}

// The item's feedback, the distances to its neighbours and the guide lines, over the clean plan.
void DrawItemFrame(const ItemDrag& d, const float* firstEnd, const float* secondEnd, const SpanSide& side,
                   bool snapIndicator) {
    const DragFrame& f = d.frame;
    const float middle[3] = {(firstEnd[0] + secondEnd[0]) / 2, 0.0f, (firstEnd[1] + secondEnd[1]) / 2};
    PresentSpanFrame(middle[0], middle[2], snapIndicator, [&](HDC dc) {
        // The span functions work with (x, z) pairs and the drawing with x, height, z triples, so
        // the ends are widened here at height 0.
        const float a[3] = {firstEnd[0], 0.0f, firstEnd[1]};
        const float b[3] = {secondEnd[0], 0.0f, secondEnd[1]};
        HPEN pen = CreatePen(PS_SOLID, 1, kItemFeedbackColour);
        HGDIOBJ previous = SelectObject(dc, pen);
        DrawWallItemFeedback(dc, a, middle, b, side.angle, side.side, d.code, f.wall, f.size[0], f.size[1],
                             d.fromWallLine, f.object);
        DrawObjectLabel(dc, f.wall, const_cast<PathPoint*>(f.s), const_cast<PathPoint*>(f.e), middle[0], middle[2],
                        f.object);
        SelectObject(dc, previous);
        DeleteObject(pen);
    });
}

// A plan point moved `distance` along the direction `angle`.
void Moved(const float* from, float angle, float distance, float* to) {
    // `from` and `to` may be the same array, since each coordinate is written from its own old
    // value; the fixture offset in DrawWallItemFeedback relies on this.
    float dx, dy;
    PolarOffset(angle, distance, &dx, &dy);
    to[0] = from[0] + dx;
    to[1] = from[1];
    to[2] = from[2] + dy;
}

void StrokeBetween(HDC dc, const float* a, const float* b) {
    POINT p, q;
    // A segment that ProjectPlanSegment rejects draws nothing.
    if (ProjectPlanSegment(a, b, &p, &q, dc)) {
        MoveToEx(dc, p.x, p.y, nullptr);
        LineTo(dc, q.x, q.y);
    }
}

// The size a bath fixture's figure is drawn at when it keeps the prototype's own size.
void FixtureBaseSize(int16_t code, float* width, float* depth) {
    switch (code) {
    case SymbolCode::Toilet: *width = 24; *depth = 30; break;
    case SymbolCode::BathTub: *width = 60; *depth = 30; break;
    case SymbolCode::SpaTub: *width = 60; *depth = 42; break;
    case SymbolCode::Shower: *width = 48; *depth = 36; break;
    default: *width = 36; *depth = 24; break; // the sinks
    }
}

bool HasOwnSymbolFigure(int16_t code) {
    // Codes in this list are drawn from their symbol at scale 1, so the item's width and depth do
    // not show in the feedback.
    return code == 55 || (code >= 65 && code <= 67) || code == 70 || (code >= 73 && code <= 78) ||
           (code >= 83 && code <= 87) || code == 99 || code == 109 || code == 124 || (code >= 248 && code <= 266);
}

} // namespace

// Runs the drag in its own loop and returns when it ends. Once the arguments pass the first test,
// firstEnd and secondEnd hold a span even if the result is 0, so the result, not the span, tells a
// drag from a click.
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
    // Both a pick and a record mean that an existing opening is being moved or resized; otherwise
    // a new one follows the cursor directly, with a zero offset.
    const bool moving = pick && record;
    const int direction = GetViewDirectionCommand();
    const DragReading first = ReadDrag(view);
    const POINT offset = moving ? GrabOffset(f, record, pick->cursorX, pick->cursorY) : POINT{0, 0};

    float p[3];
    SnapWhole(first.x + offset.x, first.y + offset.y, p);
    // The first span is worked out and shown before the loop, so there is a result even when the
    // button is already up and the loop never runs.
    SpanAtDistance(s, e, size, room, rangeStart, rangeEnd, p[0], p[2], firstEnd, secondEnd, keepFirst, keepSecond);
    DrawFrame(f, firstEnd, secondEnd, false);

    DragReading last = first;
    float previous[3] = {p[0], p[1], p[2]};
    const DWORD started = GetTickCount();
    for (DragReading reading = first; reading.held && ReadHeldDrag(view, started, &reading);) {
        last = reading;
        int32_t x = reading.x + offset.x;
        int32_t y = reading.y + offset.y;
        if (moving && IsSideView(direction)) {
            // In a side view the window's vertical direction is not a position along the wall, so
            // y stays at its first value and only sideways movement counts.
            y = first.y + offset.y;
        }
        // Tab cycling is switched on just for this call, so that Tab steps through the snaps
        // during the drag and the flag is down again afterwards.
        g_TabCyclingEnabled = 1;
        HandleSnapTabKey();
        g_TabCyclingEnabled = 0;
        SnapWhole(x, y, p);
        if (moving) {
            OntoSectionInSideView(f, direction, p);
        }
        // Only x and z decide whether to redraw. When they are unchanged the loop sleeps briefly
        // instead of spinning at full speed.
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
    // Compares the first and last cursor readings, not the spans: a drag that comes back to its
    // starting pixel counts as no movement.
    return (last.x != first.x || last.y != first.y) ? 1 : 0;
}

// The figures are built from two values: d, the direction square to the wall on the item's side,
// and h, the distance from the wall's line to its face. The order of the tests matters, because
// the first one that matches the code decides the figure.
void DrawWallItemFeedback(HDC dc, const float* firstEnd, const float* middle, const float* secondEnd, float angle,
                          uint8_t side, int16_t code, PlanObject* wall, float width, float depth, uint8_t fromWallLine,
                          PlanObject* item) {
    const DesignSettings* settings = CurrentDesignSettings();
    if (!dc || !firstEnd || !middle || !secondEnd || !wall || wall->Kind != ObjectKind::Wall || !settings) {
        return;
    }
    // The wall's line runs through its middle, so half the thickness reaches the face. For a wall
    // 6 thick h is 3; a break or an accessory raises it to 30, which gives a stroke 60 long across
    // the wall.
    float h = PlanUnitsToDisplay(wall->LineWidth, settings, false) / 2;
    if (code == SymbolCode::WallBreak || code == kAccessoryItem) {
        h *= 10;
    }
    const float d = side ? angle + kQuarterTurnF : angle - kQuarterTurnF;
    float face[3];
    Moved(middle, d, h, face);
    const OpeningRecord* record = item ? OpeningRecordOf(item) : nullptr;
    // For a fixture swingOrOffset is a distance out from the wall's face, whereas for a door
    // ChooseDoorSwing stores an angle in the same field.
    if (IsPlumbingFixture(code) && record) {
        Moved(face, d, record->swingOrOffset, face);
    }
    if (code == SymbolCode::WallBreak || code == kAccessoryItem) {
        float back[3];
        Moved(middle, d, -h, back);
        StrokeBetween(dc, back, face);
    } else if (HasOwnSymbolFigure(code)) {
        DrawSymbolPrototype(dc, 0, nullptr, d + kQuarterTurnF, face, code, 1.0f, 1.0f);
    } else if (IsPlumbingFixture(code)) {
        // An existing fixture with parts of its own is drawn from them; a new one falls back on
        // the general prototype.
        if (item && item->ComponentParts) {
            DrawWallSymbolPrototype(item, dc, 0, nullptr, d + kQuarterTurnF, face, code, width, depth);
        } else {
            float w, dd;
            FixtureBaseSize(code, &w, &dd);
            w = PlanUnitsToDisplay(w, settings, false);
            dd = PlanUnitsToDisplay(dd, settings, false);
            // The prototype takes scale factors, not sizes: a bath tub with a base of 60 by 30
            // that is to be 72 by 30 is drawn at 1.2 and 1.0. Both sizes must be in display units,
            // hence the conversion above.
            DrawSymbolPrototype(dc, 0, nullptr, d + kQuarterTurnF, face, code, width / w, depth / dd);
        }
    } else if (code == SymbolCode::WallDimension) {
        // Only the start depends on fromWallLine; the far end is measured from the wall's line
        // either way. With h 3 and a depth of 50, the dimension runs from 0 or from 3 out to 50.
        float from[3] = {middle[0], middle[1], middle[2]};
        if (!fromWallLine) {
            Moved(middle, d, h, from);
        }
        float to[3];
        Moved(middle, d, depth, to);
        const float a[2] = {from[0], from[2]};
        const float b[2] = {to[0], to[2]};
        DrawDimensionLine(dc, a, b, a, b, 1, 0.0f, 1, 0, 0.0f, 0, nullptr, 0, 0);
    } else if (code == kCabinetItem) {
        float a[3], b[3], outerA[3], outerB[3];
        // A cabinet stands against the face, so its front lies at depth plus h: 24 deep on a wall
        // with h 3 puts it 27 from the wall's line.
        Moved(firstEnd, d, h, a);
        Moved(secondEnd, d, h, b);
        Moved(firstEnd, d, depth + h, outerA);
        Moved(secondEnd, d, depth + h, outerB);
        StrokeBetween(dc, a, b);
        StrokeBetween(dc, a, outerA);
        StrokeBetween(dc, b, outerB);
        StrokeBetween(dc, outerA, outerB);
    } else if (code == kBayWallTool) {
        float outerA[3], outerB[3];
        // A bay is measured from the wall's line itself, without h, and its side along the wall is
        // left open.
        Moved(firstEnd, d, depth, outerA);
        Moved(secondEnd, d, depth, outerB);
        StrokeBetween(dc, firstEnd, outerA);
        StrokeBetween(dc, secondEnd, outerB);
        StrokeBetween(dc, outerA, outerB);
    } else {
        // Any other code shows as a short stroke from the wall's line to the face on the chosen
        // side.
        StrokeBetween(dc, middle, face);
    }
}

// The counterpart of DragOpeningOnWall for items that stand on one side of the wall. It also
// reports that side and a point at the item's full depth; both come from the last span shown, and
// either pointer may be null.
int16_t DragItemOnWall(PlanObject* wall, const PathPoint* s, const PathPoint* e, float* size, float room,
                       float rangeStart, float rangeEnd, float pressX, float pressZ, float* firstEnd, float* secondEnd,
                       uint8_t keepFirst, uint8_t keepSecond, int16_t code, const HitRecord* pick,
                       const OpeningRecord* record, PlanObject* object, uint8_t* sideOut, float* thirdPoint) {
    (void)pressX;
    (void)pressZ;
    Document* doc = g_App.currentDocument;
    HWND view = PlanViewWindow();
    if (!wall || !s || !e || !size || !firstEnd || !secondEnd || !doc || !doc->settings || !doc->activeLayer ||
        !view) {
        return 0;
    }
    const bool moving = pick && record;
    // The fourth value lets the cursor set a dimension's depth when the dimension is new or was
    // grabbed by a point; grabbed elsewhere, it keeps its depth. The test of `moving` comes first
    // because `pick` may be null otherwise.
    ItemDrag d = {{wall, s, e, size, room, rangeStart, rangeEnd, keepFirst, keepSecond, code, object},
                  code,
                  record,
                  !moving || pick->onPoint,
                  1};
    // An existing item whose first point has segment option 1 has its dimension drawn from the
    // wall's face instead of its line.
    if (moving && object && object->FirstPoint && object->FirstPoint->SegmentOption == 1) {
        d.fromWallLine = 0;
    }
    const DragReading first = ReadDrag(view);
    // This offset serves the first frame only, which shows an existing item where it stands before
    // the cursor moves.
    const POINT offset = moving ? GrabOffset(d.frame, record, pick->cursorX, pick->cursorY) : POINT{0, 0};

    float p[3];
    SnapWhole(first.x + offset.x, first.y + offset.y, p);
    SpanSide side = {};
    ItemSpan(d, p[0], p[2], firstEnd, secondEnd, &side);
    DrawItemFrame(d, firstEnd, secondEnd, side, false);

    DragReading last = first;
    float previous[3] = {p[0], p[1], p[2]};
    const DWORD started = GetTickCount();
    for (DragReading reading = first; reading.held && ReadHeldDrag(view, started, &reading);) {
        last = reading;
        g_TabCyclingEnabled = 1;
        HandleSnapTabKey();
        g_TabCyclingEnabled = 0;
        // From the first movement on the item sits centred on the cursor.
        SnapWhole(reading.x, reading.y, p);
        if (p[0] == previous[0] && p[2] == previous[2]) {
            Sleep(1);
            continue;
        }
        previous[0] = p[0];
        previous[1] = p[1];
        previous[2] = p[2];
        // `side` is declared outside the loop because the results after it are taken from the last
        // span worked out here.
        ItemSpan(d, p[0], p[2], firstEnd, secondEnd, &side);
        DrawItemFrame(d, firstEnd, secondEnd, side, true);
    }
    RestoreFeedbackBuffer();
    FlushPlanBackBuffer();

    const float faceAngle = side.side ? side.angle + kQuarterTurnF : side.angle - kQuarterTurnF;
    // The third point lies this far from the span's midpoint, square to the wall. For a fixture 30
    // deep that stands 4 off the wall, the reach is 34.
    float reach = size[1];
    if (IsPlumbingFixture(code) && record) {
        reach += record->swingOrOffset;
    }
    if (sideOut) {
        *sideOut = side.side;
    }
    if (thirdPoint) {
        float dx, dy;
        PolarOffset(faceAngle, reach, &dx, &dy);
        thirdPoint[0] = side.midpoint[0] + dx;
        thirdPoint[1] = side.midpoint[1] + dy;
    }
    return (last.x != first.x || last.y != first.y) ? 1 : 0;
}
