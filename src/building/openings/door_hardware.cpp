// Door hardware on both faces of the leaf.
#include "building/openings/door_hardware.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "building/openings/leaf_frame.h"
#include "building/openings/opening_parts.h"
#include "core/edits/object_transforms.h"
#include "core/geometry/angles.h"
#include "core/geometry/object_bounds.h"
#include "core/geometry/plane_geometry.h"
#include "core/records/object_duplication.h"
#include "core/records/opening_part_lists.h"
#include "core/records/opening_record.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"

namespace {

constexpr float kQuarterTurn = 0.7853982f;
// How far the hardware's back stands off the leaf line: every leaf but the pocket door's.
constexpr float kFaceSetOff = 2.0f;
constexpr float kPocketFaceSetOff = 1.0f;
// Arched doors keep their hardware off the arched frame, the French and 9-Light doors off their
// stiles' edges.
constexpr float kArchedInset = 3.0f;
constexpr float kGlazedInset = 1.0f;

// The leaf the hardware stands on: its pivot end, its direction toward the free end, how far the
// copies' backs stand off it and how much their heights change.
struct HardwareLeaf {
    XY pivot;
    float direction;
    float setOff;
    float heightShift;
};

template <typename Visit> void EachPoint(PlanObject* obj, Visit visit) {
    for (PathPoint* p = obj->FirstPoint; p; p = p->Next) {
        visit(p);
    }
    for (PlanObject* member = obj->FirstChild; member; member = member->Next) {
        EachPoint(member, visit);
    }
}

// Turns points about the origin as TurnPathPoint does, working each plan position out once: the
// boxes of a group stand in rows over the same positions, and a turn costs an arc cosine, a sine
// and a cosine. The positions are compared bit for bit, so every point gets the very values its
// own turn would give.
class PointTurner {
  public:
    explicit PointTurner(float turn) : turn_(turn) {}

    void Turn(PathPoint* p) {
        TurnVector(p->ControlA);
        uint32_t key[2];
        memcpy(&key[0], &p->X, sizeof key[0]);
        memcpy(&key[1], &p->Y, sizeof key[1]);
        for (const Position& known : known_) {
            if (known.used && known.key[0] == key[0] && known.key[1] == key[1]) {
                p->X = known.x;
                p->Y = known.y;
                TurnVector(p->ControlB);
                return;
            }
        }
        RotatePointAbout(&p->X, &p->Y, 0.0f, 0.0f, turn_);
        known_[next_] = {true, {key[0], key[1]}, p->X, p->Y};
        next_ = (next_ + 1) % kKnown;
        TurnVector(p->ControlB);
    }

  private:
    static constexpr int kKnown = 8;
    struct Position {
        bool used;
        uint32_t key[2];
        float x, y;
    };

    // A tangent turns as the point does; a zero one stays a straight span.
    void TurnVector(float* vector) const {
        if (vector[kAxisX] != 0.0f || vector[kAxisY] != 0.0f) {
            RotatePointAbout(&vector[kAxisX], &vector[kAxisY], 0.0f, 0.0f, turn_);
        }
    }

    float turn_;
    Position known_[kKnown] = {};
    int next_ = 0;
};

void FinishMembers(PlanObject* obj) {
    for (PlanObject* member = obj->FirstChild; member; member = member->Next) {
        FinishMembers(member);
        FinishOpeningPart(member);
    }
}

void MoveToLayer(PlanObject* obj, Layer* layer) {
    obj->Layer = layer;
    for (PlanObject* member = obj->FirstChild; member; member = member->Next) {
        MoveToLayer(member, layer);
    }
}

// One copy of a group on one face: `face` +1 stands out on the side direction - pi/2 of the leaf,
// -1 on the side direction + pi/2, each the other's mirror image across the leaf.
void PlaceCopy(PlanObject* door, OpeningRecord* record, PlanObject* group, const HardwareLeaf& leaf,
               float distance, int face) {
    PlanObject* copy = DuplicatePlanObject(group, nullptr, nullptr, nullptr, 0, kDuplicateCommand);
    if (!copy) {
        return;  // the next group is tried
    }
    copy->Parent = door;
    MoveToLayer(copy, door->Layer);
    float least = 32000.0f;
    EachPoint(copy, [&](PathPoint* p) { least = std::min(least, p->Y); });
    // The copy on the first face is mirrored along the leaf first, so that turned by the leaf's
    // direction its +y stands out of that face; the other is turned half a turn further.
    const float turn = face > 0 ? leaf.direction : leaf.direction + kPiF;
    const float outward = leaf.direction - (float)face * kQuarterTurnF;
    const XY back = Along(Along(leaf.pivot, leaf.direction, distance), outward, leaf.setOff);
    PointTurner turner(turn);
    EachPoint(copy, [&](PathPoint* p) {
        if (face > 0) {
            p->X = -p->X;
            p->ControlA[0] = -p->ControlA[0];
            p->ControlB[0] = -p->ControlB[0];
            p->ControlC[0] = -p->ControlC[0];
        }
        p->Y -= least;
        turner.Turn(p);
        p->X += back.x;
        p->Y += back.y;
        p->Height += leaf.heightShift;
    });
    FinishMembers(copy);
    FinishOpeningPart(copy);
    copy->Next = nullptr;
    AppendOpeningPart(record, copy);
}

void PlaceOnBothFaces(PlanObject* door, OpeningRecord* record, const HardwareLeaf& leaf) {
    const float distance = door->Params[1];
    for (int face : {1, -1}) {
        for (PlanObject* group = record->customParts[kHardwarePartList]; group; group = group->Next) {
            PlaceCopy(door, record, group, leaf, distance, face);
        }
    }
}

// The hinged leaves: the pivot end and the leaf at its swing as each style's leaf stands.
void PlaceDoorHardware(PlanObject* door, OpeningRecord* record, const OpeningBuild& b) {
    const int16_t style = record->style;
    const bool pivotAtP = record->flip != 0 || style == 511;
    XY a = pivotAtP ? XY{b.p->X, b.p->Y} : XY{b.q->X, b.q->Y};
    XY other = pivotAtP ? XY{b.q->X, b.q->Y} : XY{b.p->X, b.p->Y};
    float length = Distance2D(a.x, a.y, other.x, other.y);
    float toFar = Direction(a, other);
    float setOff = kFaceSetOff;
    if (style == 502) {
        record->swingOrOffset = 0.0f;
    } else if (style == 506 || style == 507 || style == 508 || style == 509) {
        const float inset = style <= 507 ? kArchedInset : kGlazedInset;
        a = Along(a, toFar, inset);
        length -= 2.0f * inset;
    } else if (style == 510) {
        // The pocket door slides half into the wall beyond its pivot end.
        record->swingOrOffset = 0.0f;
        a = Along(a, toFar, -length / 2.0f);
        setOff = kPocketFaceSetOff;
    } else if (style == 511) {
        if (record->flip == 0) {
            toFar -= kQuarterTurnF;
        }
        record->swingOrOffset = kQuarterTurn;
        length /= 2.0f;
    }
    XY pivot = a;
    XY free = Along(a, toFar + record->swingOrOffset, length);
    if (style == 511) {
        // The hardware sits on the second fold, which runs square from the first.
        const float fold = Direction(pivot, free) + (record->flip == 0 ? kQuarterTurnF : -kQuarterTurnF);
        pivot = free;
        free = Along(free, fold, length);
    }
    PlaceOnBothFaces(door, record,
                     {pivot, Direction(pivot, free), setOff, -door->Params[0] - b.floorDepth});
}

} // namespace

void BuildDoorExtras(PlanObject* door, OpeningRecord* record) {
    OpeningBuild b;
    if (!door || !record || !record->customParts[kHardwarePartList] || !BeginOpeningBuild(door, &b) ||
        b.record != record) {
        return;
    }
    const XY p = {b.p->X, b.p->Y};
    const XY q = {b.q->X, b.q->Y};
    switch (record->style) {
    case 501: case 502: case 506: case 507: case 508: case 509: case 510: case 511: case 513:
        PlaceDoorHardware(door, record, b);
        break;
    case 503:
        // The garage door does not swing; its hardware is measured back from Q and ignores the
        // floor depth.
        PlaceOnBothFaces(door, record, {q, Direction(q, p), kFaceSetOff, -door->Params[0]});
        break;
    case kCustomDoorStyle: {
        // The custom leaf turns about its hinge by the swing angle; the floor depth is not used.
        const XY hinge = record->flip ? p : q;
        const XY other = record->flip ? q : p;
        PlaceOnBothFaces(door, record,
                         {hinge, Direction(hinge, other) + record->swingOrOffset, kFaceSetOff, -door->Params[0]});
        break;
    }
    default:
        break;
    }
}
