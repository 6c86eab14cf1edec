// The sectional body of the Garage Door: a flat grid of stiles and rails in the opening line with
// one panel surface behind it. It neither swings nor follows the hinge side.
#include "building/openings/door_leaves.h"

#include "building/openings/leaf_frame.h"
#include "core/geometry/angles.h"
#include "core/ids/object_kinds.h"
#include "core/records/opening_record.h"
#include "core/records/path_points.h"
#include "core/units/plan_units.h"

namespace {

// Plan lengths: the inner stile's width, the inner rail's height and the pitches the grid aims at.
constexpr float kStileWidth = 4.0f;
constexpr float kRailHeight = 8.0f;
constexpr float kColumnPitch = 24.0f;
constexpr float kRowPitch = 21.0f;
// Display units as it stands: the door is 4 thick whatever the units.
constexpr float kHalfThickness = 2.0f;

// How many sections of about `pitch` fit `length`, at least one.
int Sections(float length, float pitch) {
    const int n = (int)(length / pitch + 0.5f);
    return n < 1 ? 1 : n;
}

// The door's direction alpha from P to Q and its two sides, alpha + pi/2 and alpha - pi/2.
struct DoorHeadings {
    Heading along, left, right;
};

// A box from `from` to `to` along the door (distances from P) between two rises above the bottom;
// its outline starts on the alpha + pi/2 side.
bool AddBox(const LeafFrame& f, XY p, const DoorHeadings& door, float from, float to, float lower, float upper) {
    const XY s = Step(p, door.along, from);
    const XY t = Step(p, door.along, to);
    const XY corners[4] = {Step(s, door.left, kHalfThickness), Step(s, door.right, kHalfThickness),
                           Step(t, door.right, kHalfThickness), Step(t, door.left, kHalfThickness)};
    LeafPoint points[8];
    for (int i = 0; i < 8; i++) {
        const XY& c = corners[i % 4];
        points[i] = {c.x, f.Above(i < 4 ? lower : upper), c.y};
    }
    return AddLeafPart(f, ObjectKind::OpeningPart, 2, points, 8) != LeafMemberResult::PointFailed;
}

} // namespace

void BuildGarageDoorLeaf(PlanObject* door, OpeningRecord* record) {
    LeafFrame f;
    if (!record || record->style != 503 || !BeginLeaf(door, record, &f)) {
        return;
    }
    const XY p = {f.build.p->X, f.build.p->Y};
    const XY q = {f.build.q->X, f.build.q->Y};
    const float alpha = Direction(p, q);
    const DoorHeadings headings = {HeadingOf(alpha), HeadingOf(alpha + kQuarterTurnF),
                                   HeadingOf(alpha - kQuarterTurnF)};
    const float W = SpanWidth(f);
    const float H = record->height;
    const float stile = PlanUnitsToDisplay(kStileWidth, f.build.settings, false);
    const float rail = PlanUnitsToDisplay(kRailHeight, f.build.settings, false);
    const int columns = Sections(W, PlanUnitsToDisplay(kColumnPitch, f.build.settings, false));
    const int rows = Sections(H, PlanUnitsToDisplay(kRowPitch, f.build.settings, false));
    const float columnSpacing = W / columns;
    const float rowSpacing = H / rows;

    for (int k = 1; k < columns; k++) {
        if (!AddBox(f, p, headings, k * columnSpacing - stile / 2.0f, k * columnSpacing + stile / 2.0f, 0.0f, H)) {
            return;
        }
    }
    for (int k = 1; k < rows; k++) {
        if (!AddBox(f, p, headings, 0.0f, W, k * rowSpacing - rail / 2.0f, k * rowSpacing + rail / 2.0f)) {
            return;
        }
    }
    // The edge stiles and the bottom and top rails are half as wide as the inner ones.
    if (!AddBox(f, p, headings, 0.0f, stile / 2.0f, 0.0f, H) || !AddBox(f, p, headings, W - stile / 2.0f, W, 0.0f, H) ||
        !AddBox(f, p, headings, 0.0f, W, 0.0f, rail / 2.0f) || !AddBox(f, p, headings, 0.0f, W, H - rail / 2.0f, H)) {
        return;
    }
    const LeafPoint panel[4] = {
        {p.x, f.Above(H), p.y}, {q.x, f.Above(H), q.y}, {p.x, f.Above(0.0f), p.y}, {q.x, f.Above(0.0f), q.y}};
    AddLeafPart(f, ObjectKind::PanelPart, 2, panel, 4);
}
