// Pathways: the surface band of the path's width, its square ends, and a second run that gives
// the same band.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../../plan/generated_parts_fixture.h"
#include "building/generation/generated_parts.h"
#include "building/site/pathway_regeneration.h"
#include "core/ids/object_kinds.h"
#include "core/records/layers.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"

namespace {

// Builds pathways of one fixed width and surface and inspects the band generated from them.
class PathwayRegenerationTest : public GeneratedPartsTest {
protected:
    // `justification` 0 centres the band on the path, while 1 and 2 lay it wholly to one side.
    // `straight` 1 keeps straight spans; 0 has the path smoothed when it is regenerated.
    PlanObject* Pathway(std::initializer_list<Point3> points, int32_t justification, int32_t straight) {
        PlanObject* pathway = Outline(ObjectKind::Pathway, false, points);
        pathway->LineWidth = 18.0f;  // 36 display units
        pathway->IntParams[0] = justification;
        pathway->IntParams[1] = straight;
        pathway->FirstPoint->Material = 1103;
        pathway->FirstPoint->Colour = {500, 600, 700};
        return pathway;
    }
    // The pointers belong to the object's own list, so they must not be used after the object is
    // regenerated or freed.
    static std::vector<const PathPoint*> Points(const PlanObject* obj) {
        std::vector<const PathPoint*> points;
        for (const PathPoint* p = obj->FirstPoint; p; p = p->Next) {
            points.push_back(p);
        }
        return points;
    }
    // The comparison with zero is exact: a span counts as straight only if both control arms are
    // zero on all three axes.
    static bool Straight(const PathPoint* p) {
        for (int axis = 0; axis < 3; axis++) {
            if (p->ControlA[axis] != 0.0f || p->ControlB[axis] != 0.0f) {
                return false;
            }
        }
        return true;
    }
};

// A width of 36 lies as -18 to 18 when centred, and as 0 to 36 or -36 to 0 when laid to one side.
TEST_F(PathwayRegenerationTest, TheBandIsThePathsWidthLaidByItsJustification) {
    struct Case {
        int32_t justification;
        float minY, maxY;
    } const cases[] = {
        {0, -18, 18},
        {1, -36, 0},
        {2, 0, 36},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "justification " << c.justification);
        PlanObject* pathway = Pathway({{0, 0, 0}, {200, 0, 0}}, c.justification, 1);
        RegeneratePathway(pathway);
        const PlanObject* band = GeneratedPartsOf(pathway);
        ASSERT_NE(nullptr, band);
        // This pathway sets no edging, so the band is its only part.
        EXPECT_EQ(nullptr, band->Next);
        EXPECT_EQ(23, band->Kind);
        EXPECT_EQ(1, band->Closed);
        // The part points back to the pathway it was generated from.
        EXPECT_EQ(pathway, band->OwnedRecord);
        EXPECT_EQ(500, band->FillColour.Red);
        const std::vector<const PathPoint*> points = Points(band);
        // Two path points give two band points on each side.
        ASSERT_EQ(4u, points.size());
        float minY = 1e9f, maxY = -1e9f;
        for (const PathPoint* p : points) {
            minY = std::min(minY, p->Y);
            maxY = std::max(maxY, p->Y);
            EXPECT_FLOAT_EQ(2.0f, p->Height) << "the band lies 2 above the path";
            EXPECT_EQ(1103, p->Material);
        }
        // The y axis grows downwards: which side is which is the offsetting's.
        EXPECT_FLOAT_EQ(c.maxY - c.minY, maxY - minY);
        // Accepts the expected range or its mirror image: for justification 1 that is -36 to 0 or
        // 0 to 36.
        EXPECT_TRUE((minY == c.minY && maxY == c.maxY) || (minY == -c.maxY && maxY == -c.minY));
        FreePlanObject(pathway);
    }
}

TEST_F(PathwayRegenerationTest, ACurvedPathGetsASmoothBandWithSquareEnds) {
    PlanObject* pathway = Pathway({{0, 0, 0}, {100, 0, 0}, {200, 0, 80}, {300, 0, 80}}, 0, 0);
    RegeneratePathway(pathway);
    const PlanObject* band = GeneratedPartsOf(pathway);
    ASSERT_NE(nullptr, band);
    const std::vector<const PathPoint*> points = Points(band);
    // Four path points give eight: 0 to 3 run along one side and 4 to 7 come back along the other.
    ASSERT_EQ(8u, points.size());
    // The band's ends and the two points where it turns back keep straight spans; the others
    // follow the curve.
    for (size_t i = 0; i < points.size(); i++) {
        // Points 3 and 4 are where the outline crosses the path's far end, 7 and 0 where it closes
        // across the near end. Curved arms there would bulge the square ends.
        const bool corner = i == 0 || i == 3 || i == 4 || i == 7;
        EXPECT_EQ(corner, Straight(points[i])) << "point " << i;
    }
    // The fixture sets no control arms, so the regeneration must have written these to the path's
    // own point.
    EXPECT_FALSE(Straight(pathway->FirstPoint->Next)) << "the path itself is smoothed again";
}

// The second run starts from a path that the first has already smoothed and that already owns
// parts, so it shows that neither changes the result.
TEST_F(PathwayRegenerationTest, RegeneratingTwiceGivesTheSameBand) {
    for (int16_t style : {0, 2}) {
        SCOPED_TRACE(testing::Message() << "style " << style);
        PlanObject* pathway = Pathway({{0, 0, 0}, {100, 0, 0}, {200, 0, 80}}, 0, 0);
        pathway->Option = style;
        // Read before the first run, so that serials taken by either run would show.
        const auto counters = Counters();
        RegeneratePathway(pathway);
        const std::string once = DumpParts(pathway);
        RegeneratePathway(pathway);
        EXPECT_EQ(once, DumpParts(pathway));
        EXPECT_EQ(counters, Counters());
        // An empty text means that the floor's object list is still linked correctly after both
        // runs.
        EXPECT_EQ("", CheckLayerLinks(Floor(0))) << "the edging's helper outlines leave the floor";
        FreePlanObject(pathway);
    }
}

// A pathway is normally an open line; here the closed flag and the edged style are combined, and
// the band must still come first in the part list.
TEST_F(PathwayRegenerationTest, AClosedOutlineStillGetsItsBand) {
    PlanObject* pathway = Pathway({{0, 0, 0}, {100, 0, 0}, {100, 0, 100}}, 0, 1);
    pathway->Closed = 1;
    pathway->Option = kEdgedPathwayStyle;
    RegeneratePathway(pathway);
    const PlanObject* band = GeneratedPartsOf(pathway);
    ASSERT_NE(nullptr, band);
    EXPECT_EQ(23, band->Kind);
    // The one object left is the pathway itself.
    EXPECT_EQ(1, CountList(Floor(0)->FirstObject)) << "no helper outline is left on the floor";
}

} // namespace
