// The Select tool's slides of doors, windows, wall items and wall cabinets along their wall.
#include "plan/tools/building/wall_item_slides.h"

#include <windows.h>

#include <initializer_list>

#include <algorithm>

#include "building/walls/wall_attachment_parts.h"
#include "building/walls/wall_dimensions.h"
#include "building/walls/wall_spans.h"
#include "core/app/app_state.h"
#include "core/geometry/angles.h"
#include "core/geometry/object_bounds.h"
#include "core/geometry/plane_geometry.h"
#include "core/ids/object_kinds.h"
#include "core/needs/needs_generation.h"
#include "core/needs/needs_plan_view.h"
#include "core/needs/needs_scene.h"
#include "core/needs/needs_shell.h"
#include "core/records/cabinet_record.h"
#include "core/records/document.h"
#include "core/records/opening_record.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/units/plan_units.h"
#include "io/symbol_codes.h"
#include "plan/selection/hit_testing.h"
#include "plan/tools/building/opening_drag.h"
#include "plan/tools/building/wall_symbol_tools.h"
#include "plan/tools/tool_track.h"

namespace {

// Slides or resizes an item that already hangs on a wall, or a step along its deck side.
// BeginSlide checks the press record and gathers the object, its record, its section and the end
// to keep; a drag routine then fills two span ends, and each handler writes these back to the
// record and the object's points. Nothing is written unless the drag reports a move. Record
// offsets are measured along the section line, so PlaceRecord has to run before MoveEndsToFace
// shifts the ends to the wall's face.
constexpr float kLeastStandOff = 6.0f;
// The snap kind switched off while an opening slides, so that it does not catch on itself.
constexpr uint32_t kSlideSnapKindOff = 4;

// What a slide works on: the pressed object, its record and section, and the ends it keeps.
struct Slide {
    PlanObject* object;
    OpeningRecord* record;
    PlanObject* wall;
    // The record's own section points; the record's offset is measured from s and its offsetEnd
    // from e.
    PathPoint* s;
    PathPoint* e;
    float room, rangeStart, rangeEnd;
    // Both clear means that the whole span moves. BeginSlide sets at most one, and that end stays
    // put while the other is dragged.
    uint8_t keepFirst, keepSecond;
};

// The pressed object when it is of one of the kinds and has a record naming both section points
// on a wall; the press must have hit its segment with both points, or one of its points.
bool BeginSlide(Slide* slide, std::initializer_list<int16_t> kinds) {
    PlanObject* obj = g_PressHit.object;
    if (!g_App.currentDocument || !CurrentDesignSettings() || !PlanViewWindow() || !obj ||
        std::find(kinds.begin(), kinds.end(), obj->Kind) == kinds.end()) {
        return false;
    }
    // The section comes from the record and not from the press, so a record lacking either section
    // point cannot be slid.
    OpeningRecord* record = OpeningRecordOf(obj);
    if (!record || !record->segmentStart || !record->segmentEnd || !obj->Parent) {
        return false;
    }
    const bool onSegment = g_PressHit.onSegment && g_PressHit.point && g_PressHit.nextPoint;
    const bool onPoint = g_PressHit.onPoint && g_PressHit.point;
    if (!onSegment && !onPoint) {
        return false;
    }
    *slide = Slide{obj, record, obj->Parent, record->segmentStart, record->segmentEnd, 0, 0, 0, 0, 0};
    slide->room = AttachmentClearance(0, 0, slide->s, slide->e, &slide->rangeStart, &slide->rangeEnd);
    // A hit on the segment wins over a hit on a point, so a press that counts as both moves the
    // item instead of resizing it.
    if (onPoint && !onSegment) {
        // The end pressed follows the cursor; the other stays.
        if (g_PressHit.point == obj->FirstPoint) {
            slide->keepSecond = 1;
        } else {
            slide->keepFirst = 1;
        }
    }
    return true;
}

void SectionFrame(const Slide& slide, float* angle, float* length) {
    *angle = VectorAngleAndLength(slide.s->X, slide.s->Y, slide.e->X, slide.e->Y, length);
}

// The new offsets of the record from the first end of its span on the section line.
void PlaceRecord(const Slide& slide, const float* firstEnd) {
    // The offset runs to the middle of the span. With a section 200 long, a first end 50 from s
    // and a width of 30, offset is 50 + 15 = 65 and offsetEnd is 135. The width must therefore be
    // up to date, and firstEnd must lie on the section line, before this is called.
    float angle, length;
    SectionFrame(slide, &angle, &length);
    OpeningRecord* r = slide.record;
    r->offset = Distance2D(slide.s->X, slide.s->Y, firstEnd[0], firstEnd[1]) + r->width / 2;
    r->offsetEnd = length - r->offset;
}

void SetPoint(PathPoint* p, const float* at) {
    // Accepts a null point, so callers can pass a missing next point. The point's height is left
    // as it was.
    if (p) {
        p->X = at[0];
        p->Y = at[1];
    }
}

// The object's first two points as span ends; on the wall face they are first taken back by half
// the wall's thickness onto the section line.
void CurrentEnds(const Slide& slide, bool onFace, float* firstEnd, float* secondEnd) {
    const PathPoint* a = slide.object->FirstPoint;
    const PathPoint* b = a ? a->Next : nullptr;
    // With fewer than two points the outputs keep the zeros that the callers put in them.
    if (!a || !b) {
        return;
    }
    firstEnd[0] = a->X;
    firstEnd[1] = a->Y;
    secondEnd[0] = b->X;
    secondEnd[1] = b->Y;
    if (onFace) {
        float angle, length;
        SectionFrame(slide, &angle, &length);
        // The half turn added to the angle reverses the direction MoveEndsToFace takes for this
        // side. For a section at 0 degrees with flip set, it shifts the ends toward 270 instead of
        // 90, which cancels the half thickness that was added when the item was put on its face.
        MoveEndsToFace(slide.wall, angle + 2 * kQuarterTurnF, slide.record->flip, firstEnd, secondEnd);
    }
}

// The span a slide ended on: a resize's new width, the record's offsets and the two points.
void TakeSlideEnds(const Slide& slide, const float* firstEnd, const float* secondEnd) {
    // A plain move leaves the width alone. A resize must store it first, because PlaceRecord adds
    // half of it to find the middle.
    if (slide.keepFirst || slide.keepSecond) {
        slide.record->width = Distance2D(firstEnd[0], firstEnd[1], secondEnd[0], secondEnd[1]);
    }
    PlaceRecord(slide, firstEnd);
    SetPoint(slide.object->FirstPoint, firstEnd);
    SetPoint(slide.object->FirstPoint ? slide.object->FirstPoint->Next : nullptr, secondEnd);
}

void Refit(PlanObject* obj) {
    UpdateObjectBoundsAll(obj);
    RegenerateWallAttachment(obj);
    RefreshObject3D(obj);
}

} // namespace

void MoveOpeningOnWall() {
    Slide slide;
    if (!BeginSlide(&slide, {ObjectKind::Door, ObjectKind::Window, ObjectKind::WallCabinet})) {
        return;
    }
    DesignSettings* settings = CurrentDesignSettings();
    OpeningRecord* r = slide.record;
    float size[2] = {r->width, r->height};
    if (slide.keepFirst || slide.keepSecond) {
        // A resize works with a range wider by half the width at each side: 40 to 100 becomes 25
        // to 115 for an opening 30 wide.
        slide.rangeStart -= r->width / 2;
        slide.rangeEnd += r->width / 2;
    }
    float firstEnd[2] = {}, secondEnd[2] = {};
    CurrentEnds(slide, false, firstEnd, secondEnd);
    const uint32_t snapKinds = settings->SnapKinds;
    // The settings are shared with the rest of the design, so the saved kinds go back as soon as
    // the drag returns, moved or not.
    settings->SnapKinds &= ~kSlideSnapKindOff;
    const int16_t moved = DragOpeningOnWall(
        slide.wall, slide.s, slide.e, size, slide.room, slide.rangeStart, slide.rangeEnd, 0, 0, firstEnd,
        secondEnd, slide.keepFirst, slide.keepSecond, slide.object->Kind, &g_PressHit, r, slide.object);
    settings->SnapKinds = snapKinds;
    if (moved) {
        TakeSlideEnds(slide, firstEnd, secondEnd);
        Refit(slide.object);
    }
    RedrawDesignViews();
}

void MoveWallItemOnWall() {
    Slide slide;
    // Wall dimensions arrive here too, as wall symbols told apart by their Subkind. The drag gets
    // both keep flags as 0, so a press on an end moves the item and does not resize it.
    if (!BeginSlide(&slide, {ObjectKind::WallSymbol, ObjectKind::Accessory})) {
        RedrawDesignViews();
        return;
    }
    PlanObject* item = slide.object;
    OpeningRecord* r = slide.record;
    const DesignSettings* settings = CurrentDesignSettings();
    float size[2] = {r->width, r->height};
    float firstEnd[2] = {}, secondEnd[2] = {}, third[2] = {};
    // Starts as the face the item is on; the drag may change it, and it is stored in flip only
    // after a move.
    uint8_t side = r->flip;
    const int16_t code = (int16_t)item->Subkind;
    const int16_t moved =
        DragItemOnWall(slide.wall, slide.s, slide.e, size, slide.room, slide.rangeStart, slide.rangeEnd, 0, 0,
                       firstEnd, secondEnd, 0, 0, code, &g_PressHit, r, item, &side, third);
    if (moved) {
        // Done while firstEnd is still on the section line; after the shift to the face the
        // distance from s would come out too long.
        PlaceRecord(slide, firstEnd);
        float angle, length;
        SectionFrame(slide, &angle, &length);
        if (item->Kind == ObjectKind::Accessory) {
            const float d = side ? angle + kQuarterTurnF : angle - kQuarterTurnF;
            const float halfWall = PlanUnitsToDisplay(slide.wall->LineWidth, settings, false) / 2;
            const float standOff = std::max(kLeastStandOff, PlanUnitsToDisplay(r->swingOrOffset, settings, false));
            float dx, dy;
            // Shifts an accessory's third point square to the wall, toward its side. With a
            // stand-off of 4 raised to the least 6, half the wall 2 and a depth of 12, the
            // distance is 6 + 2 - 12 = -4, so the point moves 4 the opposite way.
            PolarOffset(d, standOff + halfWall - r->height, &dx, &dy);
            third[0] += dx;
            third[1] += dy;
        }
        if (code != SymbolCode::WallDimension) {
            MoveEndsToFace(slide.wall, angle, side, firstEnd, secondEnd);
        } else {
            // The drag works on size in place, so the dimension's depth is read back from it here.
            r->height = size[1];
        }
        PathPoint* p = item->FirstPoint;
        SetPoint(p, firstEnd);
        p = p ? p->Next : nullptr;
        SetPoint(p, secondEnd);
        SetPoint(p ? p->Next : nullptr, third);
        r->flip = side;
        if (code == SymbolCode::WallDimension) {
            UpdateObjectBoundsAll(item);
            FitWallSideObject(item, slide.wall);
            FitWallAttachment(item, 0);
        } else {
            Refit(item);
        }
    }
    RedrawDesignViews();
}

void MoveWallCabinet() {
    Slide slide;
    if (!BeginSlide(&slide, {ObjectKind::WallCabinet})) {
        RedrawDesignViews();
        return;
    }
    PlanObject* cabinet = slide.object;
    OpeningRecord* r = slide.record;
    const DesignSettings* settings = CurrentDesignSettings();
    const CabinetRecord* d = static_cast<const CabinetRecord*>(cabinet->OwnedRecord);
    float size[2] = {r->width, r->height};
    if (d) {
        size[0] = PlanUnitsToDisplay(d->cabLength, settings, false);
        // The deeper of the two parts counts: depths of 24 and 12 give 24.
        size[1] = PlanUnitsToDisplay(std::max(d->cabDepth, d->topCabDepth), settings, false);
    }
    float firstEnd[2] = {}, secondEnd[2] = {}, third[2] = {};
    const bool resizing = slide.keepFirst || slide.keepSecond;
    if (resizing) {
        // The cabinet's points lie on the wall face while the drag works on the section line,
        // hence the step back by half the wall's thickness.
        CurrentEnds(slide, true, firstEnd, secondEnd);
        slide.rangeStart -= size[0] / 2;
        slide.rangeEnd += size[0] / 2;
    }
    uint8_t side = r->flip;
    const int16_t moved =
        DragItemOnWall(slide.wall, slide.s, slide.e, size, slide.room, slide.rangeStart, slide.rangeEnd, 0, 0,
                       firstEnd, secondEnd, slide.keepFirst, slide.keepSecond, ObjectKind::Cabinet,
                       &g_PressHit, r, cabinet, &side, third);
    if (moved) {
        if (resizing) {
            // Stored before PlaceRecord, which needs the new width to find the middle.
            r->width = Distance2D(firstEnd[0], firstEnd[1], secondEnd[0], secondEnd[1]);
        }
        PlaceRecord(slide, firstEnd);
        float angle, length;
        SectionFrame(slide, &angle, &length);
        MoveEndsToFace(slide.wall, angle, side, firstEnd, secondEnd);
        SetPoint(cabinet->FirstPoint, firstEnd);
        SetPoint(cabinet->FirstPoint ? cabinet->FirstPoint->Next : nullptr, secondEnd);
        r->flip = side;
        Refit(cabinet);
    }
    RedrawDesignViews();
}

void DragDeckStep(float, float, int16_t) {
    Slide slide;
    if (!BeginSlide(&slide, {ObjectKind::DeckStep})) {
        return;
    }
    OpeningRecord* r = slide.record;
    float size[2] = {r->width, r->height};
    if (slide.keepFirst || slide.keepSecond) {
        slide.rangeStart -= r->width / 2;
        slide.rangeEnd += r->width / 2;
    }
    float firstEnd[2] = {}, secondEnd[2] = {};
    CurrentEnds(slide, false, firstEnd, secondEnd);
    const float* press = g_ToolTrack.pressPoint;
    // The press point holds x, height, y, so indices 0 and 2 are its place in the plan.
    if (DragOpeningOnWall(slide.wall, slide.s, slide.e, size, slide.room, slide.rangeStart, slide.rangeEnd, press[0],
                          press[2], firstEnd, secondEnd, slide.keepFirst, slide.keepSecond, ObjectKind::DeckStep,
                          &g_PressHit, r, slide.object)) {
        TakeSlideEnds(slide, firstEnd, secondEnd);
        UpdateObjectBoundsAll(slide.object);
    }
    RedrawDesignViews();
}
