// The arched leaf of the Arch and Elliptical Arch doors.
#include "building/openings/door_leaves.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "building/openings/leaf_frame.h"
#include "core/geometry/angles.h"
#include "core/ids/object_kinds.h"
#include "core/records/opening_record.h"

namespace {

constexpr float kHalfThickness = 2.0f;
// The rails and muntins are laid out below this level at the least, so that a door lower than its
// arch keeps its frame above the sill.
constexpr float kLeastSpring = 1.0f;

// The leaf's arched head: the arch of radius q (its rise q * k) standing on the spring level, on
// the leaf's centre line.
struct ArchHead {
    LeafLine leaf;
    float spring;
    float k;
    Heading towardA;  // theta + pi: back along the centre line, as the arch is measured from E
    Heading aside;    // theta - pi/2: the side a set-off is measured toward

    // The arch point at `degrees`: from 180 (short of the middle toward E) through the crown at 90
    // to 0 (beyond the middle toward A); as a distance from E toward A and a rise above the bottom.
    void Point(int degrees, float q, XY* at, float* rise) const {
        float distance = leaf.width / 2.0f;
        float up = q;
        if (degrees != 90) {
            const double a = degrees * kRadiansPerDegree;
            const float across = (float)std::fabs(std::cos(a)) * q;
            distance += degrees > 90 ? -across : across;
            up = (float)std::fabs(std::sin(a)) * q;
        }
        *at = Step(leaf.free, towardA, distance);
        *rise = spring + up * k;
    }
};

// Adds the arch of radius q to `out` as leaf points set off `side` from the centre line, from the
// E side to the A side (or back).
void AddArchPoints(const LeafFrame& f, const ArchHead& head, float q, bool fromE, float side,
                   std::vector<LeafPoint>& out) {
    for (int i = 0; i <= 18; i++) {
        const int degrees = fromE ? 180 - 10 * i : 10 * i;
        XY at;
        float rise = 0.0f;
        head.Point(degrees, q, &at, &rise);
        const XY set = Step(at, head.aside, side);
        out.push_back({set.x, f.Above(rise), set.y});
    }
}

// The point `side` off the centre line at `at`, toward `aside`, on the sill.
LeafPoint OnSill(const LeafFrame& f, XY at, Heading aside, float side) {
    const XY set = Step(at, aside, side);
    return {set.x, f.Above(0.0f), set.y};
}

} // namespace

void BuildArchDoorLeaf(PlanObject* door, OpeningRecord* record) {
    LeafFrame f;
    if (!record || (record->style != 506 && record->style != 507) || !BeginLeaf(door, record, &f)) {
        return;
    }
    const LeafLine leaf = SwungLeaf(f);
    const float W = leaf.width;
    // The outer arch follows the record's width, the stiles and the inner arch the span's.
    const float R = record->width / 2.0f == 0.0f ? 1.0f : record->width / 2.0f;
    const float k = record->style == 506 ? 1.0f : 0.5f;
    const float spring = std::max(kLeastSpring, record->height - R * k);
    const float r = 0.36f * W == 0.0f ? 1.0f : 0.36f * W;
    const ArchHead head = {leaf, spring, k, HeadingOf(leaf.theta + 2.0f * kQuarterTurnF),
                           HeadingOf(leaf.theta - kQuarterTurnF)};

    struct Piece {
        float from, to, lower, upper;
    };
    const Piece pieces[] = {
        {0.86f, 0.14f, 0.0f, 0.11f * spring},          {0.86f, 0.14f, 0.40f * spring, 0.49f * spring},
        {0.86f, 0.14f, 0.78f * spring, 0.84f * spring}, {0.86f, 0.14f, 0.94f * spring, spring},
        {0.43f, 0.57f, 0.11f * spring, 0.40f * spring}, {0.43f, 0.57f, 0.49f * spring, 0.78f * spring},
        {0.43f, 0.57f, 0.84f * spring, 0.94f * spring}, {0.43f, 0.57f, spring, spring + r * k},
    };
    for (const Piece& p : pieces) {
        if (AddMemberAt(f, leaf.At(p.from), leaf.At(p.to), leaf.theta, kHalfThickness, f.Above(p.lower),
                        f.Above(p.upper)) == LeafMemberResult::PointFailed) {
            return;
        }
    }

    // The panel surface fills the whole arched outline in the leaf's centre plane.
    std::vector<LeafPoint> panel;
    panel.push_back(OnSill(f, leaf.free, head.aside, 0.0f));
    AddArchPoints(f, head, R, true, 0.0f, panel);
    panel.push_back(OnSill(f, leaf.hinge, head.aside, 0.0f));
    const int panelPoints = (int)panel.size();
    if (AddLeafPart(f, ObjectKind::PanelPart, 1, panel.data(), panelPoints) == LeafMemberResult::PointFailed) {
        return;
    }

    // The frame: both stiles and the ring between the arches, one band 4 thick.
    std::vector<LeafPoint> frame;
    for (float side : {kHalfThickness, -kHalfThickness}) {
        frame.push_back(OnSill(f, leaf.At(0.86f), head.aside, side));
        AddArchPoints(f, head, r, true, side, frame);
        frame.push_back(OnSill(f, leaf.At(0.14f), head.aside, side));
        frame.push_back(OnSill(f, leaf.hinge, head.aside, side));
        AddArchPoints(f, head, R, false, side, frame);
        frame.push_back(OnSill(f, leaf.free, head.aside, side));
    }
    AddLeafPart(f, ObjectKind::OpeningPart, 2, frame.data(), (int)frame.size());
}
