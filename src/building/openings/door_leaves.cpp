// Door leaves of the Hinged, Pocket, Bi-Fold and Style doors.
#include "building/openings/door_leaves.h"

#include <initializer_list>

#include "building/openings/leaf_frame.h"
#include "core/geometry/angles.h"
#include "core/geometry/plane_geometry.h"
#include "core/ids/object_kinds.h"
#include "core/records/opening_record.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"

namespace {

constexpr float kQuarterTurn = 0.7853982f;
// Half thicknesses of the leaves: every leaf but the pocket door's, and the pocket door's.
constexpr float kLeafHalfThickness = 2.0f;
constexpr float kPocketHalfThickness = 1.0f;
// The Style Door's free-end edge takes its texture whole.
constexpr float kUnrepeatedRun = 100000.0f;

// A member box between two levels (fractions of the opening's height).
LeafMemberResult MakeMember(const LeafFrame& f, XY s, XY t, float theta, float c, float lower, float upper,
                            PlanObject** made) {
    return MakeMemberAt(f, s, t, theta, c, f.Level(lower), f.Level(upper), made);
}

LeafMemberResult AddMember(const LeafFrame& f, XY s, XY t, float theta, float c, float lower, float upper) {
    return AddMemberAt(f, s, t, theta, c, f.Level(lower), f.Level(upper));
}

// The panel surface of a leaf in its centre plane, from the hinge to the free end, sill to head.
LeafMemberResult AddPanel(const LeafFrame& f, XY hinge, XY free) {
    const LeafPoint points[4] = {{hinge.x, f.Level(1), hinge.y},
                                 {free.x, f.Level(1), free.y},
                                 {hinge.x, f.Level(0), hinge.y},
                                 {free.x, f.Level(0), free.y}};
    return AddLeafPart(f, ObjectKind::PanelPart, 2, points, 4);
}

// One member of a leaf's frame: between two fractions of the leaf's length and two levels.
struct Member {
    float from, to;
    float lower, upper;
};

// A leaf from `hinge` in direction `theta`, `width` long: its frame members in order, then its
// panel. False when a point could not be made.
bool BuildLeaf(const LeafFrame& f, XY hinge, float theta, float width, float c, const Member* members,
               int count) {
    const LeafLine leaf = MakeLeafLine(hinge, Along(hinge, theta, width), theta, width);
    for (int i = 0; i < count; i++) {
        const Member& m = members[i];
        if (AddMember(f, leaf.At(m.from), leaf.At(m.to), theta, c, m.lower, m.upper) ==
            LeafMemberResult::PointFailed) {
            return false;
        }
    }
    return AddPanel(f, hinge, leaf.free) != LeafMemberResult::PointFailed;
}

// Stiles, rails and muntins of the six-panel leaf: two columns of three panels.
const Member kSixPanelFrame[] = {
    {0.0f, 0.14f, 0.0f, 1.0f},    {1.0f, 0.86f, 0.0f, 1.0f},    {0.86f, 0.14f, 0.0f, 0.11f},
    {0.86f, 0.14f, 0.40f, 0.49f}, {0.86f, 0.14f, 0.78f, 0.84f}, {0.86f, 0.14f, 0.94f, 1.0f},
    {0.43f, 0.57f, 0.11f, 0.40f}, {0.43f, 0.57f, 0.49f, 0.78f}, {0.43f, 0.57f, 0.84f, 0.94f},
};

// Stiles and rails of a bi-fold leaf: three panels one above the other.
const Member kBiFoldFrame[] = {
    {0.0f, 0.2f, 0.0f, 1.0f},   {1.0f, 0.8f, 0.0f, 1.0f},   {0.8f, 0.2f, 0.0f, 0.11f},
    {0.8f, 0.2f, 0.40f, 0.49f}, {0.8f, 0.2f, 0.78f, 0.84f}, {0.8f, 0.2f, 0.94f, 1.0f},
};

} // namespace

void BuildPanelledDoorLeaf(PlanObject* door, OpeningRecord* record) {
    LeafFrame f;
    if (!record || (record->style != 501 && record->style != 510) || !BeginLeaf(door, record, &f)) {
        return;
    }
    const float width = SpanWidth(f);
    XY hinge, other;
    float alpha = 0.0f;
    HingeOf(f, &hinge, &alpha, &other);
    float c = kLeafHalfThickness;
    if (record->style == 510) {
        // The pocket door stands half in the wall beyond its hinge end, and never swings.
        record->swingOrOffset = 0.0f;
        hinge = Along(hinge, alpha, -width / 2.0f);
        c = kPocketHalfThickness;
    }
    const XY free = Along(hinge, alpha + record->swingOrOffset, width);
    BuildLeaf(f, hinge, Direction(hinge, free), width, c, kSixPanelFrame,
              (int)(sizeof kSixPanelFrame / sizeof kSixPanelFrame[0]));
}

void BuildBiFoldDoorLeaves(PlanObject* door, OpeningRecord* record) {
    LeafFrame f;
    if (!record || record->style != 511 || !BeginLeaf(door, record, &f)) {
        return;
    }
    const XY p = {f.build.p->X, f.build.p->Y};
    const XY q = {f.build.q->X, f.build.q->Y};
    const float alpha = Direction(p, q);
    const float leaf = SpanWidth(f) / 2.0f;
    record->swingOrOffset = kQuarterTurn;
    const bool flipped = record->flip != 0;
    const float first =
        flipped ? alpha + record->swingOrOffset : alpha - kQuarterTurnF + record->swingOrOffset;
    const float second = flipped ? first - kQuarterTurnF : first + kQuarterTurnF;
    const int members = (int)(sizeof kBiFoldFrame / sizeof kBiFoldFrame[0]);
    if (BuildLeaf(f, p, first, leaf, kLeafHalfThickness, kBiFoldFrame, members)) {
        BuildLeaf(f, Along(p, first, leaf), second, leaf, kLeafHalfThickness, kBiFoldFrame, members);
    }
}

void BuildStyleDoorLeaf(PlanObject* door, OpeningRecord* record) {
    LeafFrame f;
    if (!record || record->style != 513 || !BeginLeaf(door, record, &f)) {
        return;
    }
    const float width = SpanWidth(f);
    XY hinge, other;
    float alpha = 0.0f;
    HingeOf(f, &hinge, &alpha, &other);
    const XY free = Along(hinge, alpha + record->swingOrOffset, width);
    PlanObject* slab = nullptr;
    MakeMember(f, hinge, free, Direction(hinge, free), kLeafHalfThickness, 0.0f, 1.0f, &slab);
    if (!slab) {
        return;
    }
    // The slab's texture runs once across each face and whole across the free-end edge.
    PathPoint* p1 = slab->FirstPoint;
    PathPoint* p2 = p1->Next;
    PathPoint* p3 = p2->Next;
    PathPoint* p4 = p3->Next;
    p1->RowLength = Distance2D(p1->X, p1->Y, p2->X, p2->Y);
    p2->RowLength = kUnrepeatedRun;
    p3->RowLength = Distance2D(p2->X, p2->Y, p3->X, p3->Y) / 2.0f + Distance2D(p3->X, p3->Y, p4->X, p4->Y);
    AppendOpeningPart(record, slab);
}

LeafMemberResult AddLeafMember(PlanObject* door, OpeningRecord* record, const float* s, const float* t,
                               float theta, float halfThickness, float lower, float upper) {
    LeafFrame f;
    if (!s || !t || !BeginLeaf(door, record, &f)) {
        return LeafMemberResult::PartFailed;
    }
    return AddMember(f, {s[0], s[1]}, {t[0], t[1]}, theta, halfThickness, lower, upper);
}
