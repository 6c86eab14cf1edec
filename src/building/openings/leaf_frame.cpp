// The frame, points and parts shared by the door leaf builders.
#include "building/openings/leaf_frame.h"

#include "core/geometry/angles.h"
#include "core/geometry/plane_geometry.h"
#include "core/ids/object_kinds.h"
#include "core/records/opening_record.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"

// On false the frame may be only partly filled, so callers return at once. The order of the tests
// matters: the build's record is compared only after BeginOpeningBuild has succeeded.
bool BeginLeaf(PlanObject* door, OpeningRecord* record, LeafFrame* frame) {
    if (!door || !record || !BeginOpeningBuild(door, &frame->build) || frame->build.record != record) {
        return false;
    }
    // Height values shrink going up: the leaf builders subtract a rise from `bottom`, so a point
    // 40 above it lies at bottom - 40.
    frame->bottom = frame->build.p->Height - frame->build.base;
    frame->height = record->height;
    frame->surface = ItemSurface(door);
    return true;
}

XY Along(XY from, float angle, float length) {
    const PlanXYPoint to = Toward(from.x, from.y, angle, length);
    return {to.x, to.y};
}

// Holds the direction as an offset of length one, which Step can scale for many points without
// working from the angle again.
Heading HeadingOf(float angle) {
    Heading heading;
    PolarOffset(angle, 1.0f, &heading.dx, &heading.dy);
    return heading;
}

XY Step(XY from, Heading heading, float length) {
    return {from.x + heading.dx * length, from.y + heading.dy * length};
}

float Direction(XY from, XY to) {
    float length = 0.0f;
    return VectorAngleAndLength(from.x, from.y, to.x, to.y, &length);
}

// `alpha` runs from the hinge to the other span end, so a flip reverses it as well as moving the
// hinge. A swing added to it is therefore measured from the closed leaf.
void HingeOf(const LeafFrame& f, XY* hinge, float* alpha, XY* other) {
    const PathPoint* a = f.build.record->flip ? f.build.p : f.build.q;
    const PathPoint* b = f.build.record->flip ? f.build.q : f.build.p;
    *hinge = {a->X, a->Y};
    *other = {b->X, b->Y};
    *alpha = Direction(*hinge, *other);
}

float SpanWidth(const LeafFrame& f) {
    return Distance2D(f.build.p->X, f.build.p->Y, f.build.q->X, f.build.q->Y);
}

XY LeafLine::At(float t) const {
    // Measures from the nearer end, so 0 gives exactly the hinge and 1 exactly the free end. With
    // width 100, 0.14 is 14 ahead of the hinge and 0.86 is 14 back from the free end.
    return t <= 0.5f ? Step(hinge, ahead, t * width) : Step(free, back, (1.0f - t) * width);
}

LeafLine MakeLeafLine(XY hinge, XY free, float theta, float width) {
    return {hinge, free, theta, width, HeadingOf(theta), HeadingOf(Direction(free, hinge))};
}

LeafLine SwungLeaf(const LeafFrame& f) {
    XY hinge, other;
    float alpha = 0.0f;
    HingeOf(f, &hinge, &alpha, &other);
    const float width = SpanWidth(f);
    const XY free = Along(hinge, alpha + f.build.record->swingOrOffset, width);
    return MakeLeafLine(hinge, free, Direction(hinge, free), width);
}

// On success the part is not yet in the record's list and the caller must append it;
// BuildStyleDoorLeaf sets run lengths in between. On failure `made` stays null.
LeafMemberResult MakeMemberAt(const LeafFrame& f, XY s, XY t, float theta, float c, float lowerHeight,
                              float upperHeight, PlanObject** made) {
    *made = nullptr;
    PlanObject* part = NewOpeningPart(f.build, ObjectKind::OpeningPart, true, 2);
    if (!part) {
        return LeafMemberResult::PartFailed;
    }
    const Heading right = HeadingOf(theta - kQuarterTurnF);
    const Heading left = HeadingOf(theta + kQuarterTurnF);
    // The order goes round the box: face, edge at `t`, other face. BuildStyleDoorLeaf relies on
    // it, and on the lower row coming first, when it sets run lengths.
    const XY corners[4] = {Step(s, right, c), Step(t, right, c), Step(t, left, c), Step(s, left, c)};
    PathPoint* last = nullptr;
    for (float height : {lowerHeight, upperHeight}) {
        for (const XY& corner : corners) {
            last = AppendPartPoint(part, last, corner.x, height, corner.y, f.surface);
            if (!last) {
                // The unfinished part is in no list yet, so it is freed here; parts appended
                // earlier stay.
                FreePlanObject(part);
                return LeafMemberResult::PointFailed;
            }
        }
    }
    FinishOpeningPart(part);
    *made = part;
    return LeafMemberResult::Made;
}

LeafMemberResult AddMemberAt(const LeafFrame& f, XY s, XY t, float theta, float c, float lowerHeight,
                             float upperHeight) {
    PlanObject* part = nullptr;
    const LeafMemberResult result = MakeMemberAt(f, s, t, theta, c, lowerHeight, upperHeight, &part);
    if (part) {
        AppendOpeningPart(f.build.record, part);
    }
    return result;
}

// Points come row after row, `count` / `rows` to each: a box passes 8 in 2 rows, a panel 4.
LeafMemberResult AddLeafPart(const LeafFrame& f, int16_t kind, int16_t rows, const LeafPoint* points, int count) {
    PlanObject* part = NewOpeningPart(f.build, kind, true, rows);
    if (!part) {
        return LeafMemberResult::PartFailed;
    }
    PathPoint* last = nullptr;
    for (int i = 0; i < count; i++) {
        last = AppendPartPoint(part, last, points[i].x, points[i].height, points[i].y, f.surface);
        if (!last) {
            FreePlanObject(part);
            return LeafMemberResult::PointFailed;
        }
    }
    FinishOpeningPart(part);
    AppendOpeningPart(f.build.record, part);
    return LeafMemberResult::Made;
}

LeafMemberResult AddFlatBar(const LeafFrame& f, XY a, XY b, float lowerHeight, float upperHeight) {
    // Both rows run from `a` to `b`, not round the outline.
    const LeafPoint points[4] = {{a.x, lowerHeight, a.y}, {b.x, lowerHeight, b.y}, {a.x, upperHeight, a.y},
                                 {b.x, upperHeight, b.y}};
    return AddLeafPart(f, ObjectKind::OpeningPart, 2, points, 4);
}
