// The glazed leaves of the French Door (fifteen lights) and the 9-Light Door (nine lights over
// two panels): framed like the hinged leaf, the lights divided by flat bars 2 wide.
#include "building/openings/door_leaves.h"

#include "building/openings/leaf_frame.h"
#include "core/ids/object_kinds.h"
#include "core/records/opening_record.h"

namespace {

constexpr float kHalfThickness = 2.0f;
constexpr float kBarHalfWidth = 1.0f;

// A member of the frame between two fractions of the leaf and two levels.
struct Member {
    float from, to, lower, upper;
};

bool AddMembers(const LeafFrame& f, const LeafLine& leaf, const Member* members, int count) {
    for (int i = 0; i < count; i++) {
        const Member& m = members[i];
        if (AddMemberAt(f, leaf.At(m.from), leaf.At(m.to), leaf.theta, kHalfThickness, f.Level(m.lower),
                        f.Level(m.upper)) == LeafMemberResult::PointFailed) {
            return false;
        }
    }
    return true;
}

// An upright bar centred `distance` along the leaf from `start`, between two levels.
bool AddUprightBar(const LeafFrame& f, const LeafLine& leaf, XY start, float distance, float lower, float upper) {
    return AddFlatBar(f, Step(start, leaf.ahead, distance - kBarHalfWidth),
                      Step(start, leaf.ahead, distance + kBarHalfWidth), f.Level(lower),
                      f.Level(upper)) != LeafMemberResult::PointFailed;
}

// A cross bar between the stiles centred on the height value `centre`.
bool AddCrossBar(const LeafFrame& f, const LeafLine& leaf, float centre) {
    return AddFlatBar(f, leaf.At(0.14f), leaf.At(0.86f), centre + kBarHalfWidth, centre - kBarHalfWidth) !=
           LeafMemberResult::PointFailed;
}

// Where the upright bars stand: 0.33 and 0.66 of the inner width beyond the hinge stile (not
// thirds: the column at the free end is a little wider).
const float kBarShares[2] = {0.33f, 0.66f};

} // namespace

void BuildFrenchDoorLeaf(PlanObject* door, OpeningRecord* record) {
    LeafFrame f;
    if (!record || record->style != 508 || !BeginLeaf(door, record, &f)) {
        return;
    }
    const LeafLine leaf = SwungLeaf(f);
    const Member frame[] = {{0.0f, 0.14f, 0.0f, 1.0f},
                            {1.0f, 0.86f, 0.0f, 1.0f},
                            {0.86f, 0.14f, 0.0f, 0.11f},
                            {0.86f, 0.14f, 0.94f, 1.0f}};
    if (!AddMembers(f, leaf, frame, 4)) {
        return;
    }
    const float inner = 0.86f * leaf.width - 0.14f * leaf.width;
    for (float share : kBarShares) {
        if (!AddUprightBar(f, leaf, leaf.At(0.14f), share * inner, 0.11f, 0.94f)) {
            return;
        }
    }
    // Four cross bars at fifths of the field from the bottom rail to the top rail.
    const float low = f.Level(0.11f);
    const float high = f.Level(0.94f);
    for (float share : {0.2f, 0.4f, 0.6f, 0.8f}) {
        if (!AddCrossBar(f, leaf, low + (high - low) * share)) {
            return;
        }
    }
}

void BuildNineLightDoorLeaf(PlanObject* door, OpeningRecord* record) {
    LeafFrame f;
    if (!record || record->style != 509 || !BeginLeaf(door, record, &f)) {
        return;
    }
    const LeafLine leaf = SwungLeaf(f);
    const Member frame[] = {{0.0f, 0.14f, 0.0f, 1.0f},    {1.0f, 0.86f, 0.0f, 1.0f},
                            {0.86f, 0.14f, 0.0f, 0.11f},  {0.86f, 0.14f, 0.40f, 0.49f},
                            {0.86f, 0.14f, 0.94f, 1.0f}};
    if (!AddMembers(f, leaf, frame, 5)) {
        return;
    }
    // The glass from t 0.14 to 0.86 and from level 0.49 to 0.94, in three by three lights.
    const float glassWidth = 0.72f * leaf.width;
    for (float share : kBarShares) {
        if (!AddUprightBar(f, leaf, leaf.hinge, 0.14f * leaf.width + share * glassWidth, 0.49f, 0.94f)) {
            return;
        }
    }
    for (float share : kBarShares) {
        if (!AddCrossBar(f, leaf, f.bottom - (0.49f * f.height + share * 0.45f * f.height))) {
            return;
        }
    }
    const Member muntin[] = {{0.43f, 0.57f, 0.11f, 0.40f}};
    if (!AddMembers(f, leaf, muntin, 1)) {
        return;
    }
    // The panel surface fills the lower, panelled half.
    const LeafPoint panel[4] = {{leaf.hinge.x, f.Level(0.49f), leaf.hinge.y},
                                {leaf.free.x, f.Level(0.49f), leaf.free.y},
                                {leaf.hinge.x, f.Level(0.0f), leaf.hinge.y},
                                {leaf.free.x, f.Level(0.0f), leaf.free.y}};
    AddLeafPart(f, ObjectKind::PanelPart, 2, panel, 4);
}
