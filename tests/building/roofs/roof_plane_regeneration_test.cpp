// The sloped plane and the slope arrow of freehand roofs, and "Set Slope To Edge".
#include <gtest/gtest.h>

#include <vector>

#include "building/roofs/roof_plane_regeneration.h"
#include "core/geometry/object_bounds.h"
#include "core/ids/object_kinds.h"
#include "core/records/object_lookups.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/units/plan_units.h"
#include "outline_fixture.h"

namespace {

class RoofPlaneTest : public OutlineTest {
protected:
    PlanObject* Roof(std::initializer_list<Point3> points, float pitch, float direction) {
        PlanObject* roof = Outline(ObjectKind::FreehandRoof, true, points);
        roof->LineWidth = pitch;
        roof->Params[0] = direction;
        roof->Material2 = 1286;
        roof->Material3 = 1300;
        roof->Material4 = 1400;
        UpdateObjectBoundsAll(roof);
        return roof;
    }
    static PlanObject* Plane(const PlanObject* roof) { return static_cast<PlanObject*>(roof->KindData); }
    static std::vector<float> Heights(const PlanObject* face) {
        std::vector<float> heights;
        for (const PathPoint* p = face->FirstPoint; p; p = p->Next) {
            heights.push_back(p->Height);
        }
        return heights;
    }
    static int Count(const PlanObject* first, int16_t kind) {
        int n = 0;
        for (const PlanObject* o = first; o; o = o->Next) {
            n += o->Kind == kind;
        }
        return n;
    }
    float Display(float inches) { return PlanUnitsToDisplay(inches, doc_.settings, false); }
};

TEST_F(RoofPlaneTest, ThePlaneRisesByThePitchAlongTheSlopeDirection) {
    struct Case {
        float direction;
        int16_t lowestAtZero;
        std::vector<float> rowOne;
    } const cases[] = {
        // Pitch 12 along x: the heights differ by the run between the points; the highest sits at 0.
        {0, 0, {-120, 0, -120}},
        {0, 1, {0, 120, 0}},
        {90, 0, {0, 0, -60}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "direction " << c.direction << " flag " << c.lowestAtZero);
        PlanObject* roof = Roof({{0, 0, 0}, {120, 0, 0}, {0, 0, 60}}, 12, c.direction);
        roof->SubOption = c.lowestAtZero;
        RegenerateRoofAttachments(roof);
        const PlanObject* face = Plane(roof);
        ASSERT_NE(nullptr, face);
        EXPECT_EQ(59, face->Kind);
        EXPECT_EQ(2, face->PointRows);
        EXPECT_EQ(c.direction, face->Params[0]);
        const std::vector<float> h = Heights(face);
        ASSERT_EQ(6u, h.size());
        for (int i = 0; i < 3; i++) {
            EXPECT_NEAR(c.rowOne[i], h[i], 1e-3);
            // A slab 6 inches thick above the plane.
            EXPECT_NEAR(c.rowOne[i] - Display(6), h[3 + i], 1e-3);
        }
        // The face keeps the roof's materials (roofing, edges, underside); its points, which the
        // slab's upper side and edges are drawn with, carry the roofing and the edges.
        EXPECT_EQ(1286, face->Material2);
        EXPECT_EQ(1300, face->Material3);
        EXPECT_EQ(1400, face->Material4);
        for (const PathPoint* p = face->FirstPoint; p; p = p->Next) {
            EXPECT_EQ(1286, p->Material);
            EXPECT_EQ(1300, p->Material2);
        }
        FreePlanObject(roof);
    }
}

TEST_F(RoofPlaneTest, TheArrowIsMadeOnceAndFollowsTheSlopeDirection) {
    PlanObject* roof = Roof({{0, 0, 0}, {200, 0, 0}, {200, 0, 100}, {0, 0, 100}}, 8, 0);
    PlanObject* skylight = Member(roof, ObjectKind::Skylight, true, {{10, 0, 10}, {20, 0, 10}, {20, 0, 20}});
    RegenerateRoofAttachments(roof);
    PlanObject* arrow = FindSlopeArrowChild(roof);
    ASSERT_NE(nullptr, arrow);
    roof->Params[0] = 90;
    RegenerateRoofAttachments(roof);
    EXPECT_EQ(arrow, FindSlopeArrowChild(roof));
    EXPECT_EQ(1, Count(roof->FirstChild, ObjectKind::Dormer));
    EXPECT_EQ(1, Count(roof->GeneratedParts, 59));
    EXPECT_EQ(skylight, roof->FirstChild);
    EXPECT_EQ(roof, arrow->Parent);
    EXPECT_EQ(8.0f, arrow->LineWidth);
    EXPECT_EQ(0xFFFF, arrow->LineColour.Red);
    EXPECT_EQ(0, arrow->FillColour.Red);
    // 40 either side of the centre of the roof's extent, along the direction (up the screen).
    ASSERT_EQ(2, arrow->PointCount);
    EXPECT_NEAR(100.0f, arrow->FirstPoint->X, 1e-3);
    EXPECT_NEAR(90.0f, arrow->FirstPoint->Y, 1e-3);
    EXPECT_NEAR(100.0f, arrow->FirstPoint->Next->X, 1e-3);
    EXPECT_NEAR(10.0f, arrow->FirstPoint->Next->Y, 1e-3);
    EXPECT_TRUE(HasSlopeArrow(roof));
    FreePlanObject(roof);
}

TEST_F(RoofPlaneTest, ARoofOfTwoPointsHasAnArrowButNoSlope) {
    PlanObject* roof = Roof({{0, 0, 0}, {120, 0, 0}}, 12, 0);
    RegenerateRoofAttachments(roof);
    ASSERT_NE(nullptr, Plane(roof));
    for (float h : Heights(Plane(roof))) {
        EXPECT_EQ(0.0f, h);
    }
    EXPECT_TRUE(HasSlopeArrow(roof));
    // Other kinds are left alone.
    PlanObject* polygon = Outline(ObjectKind::Polygon, true, {{0, 0, 0}, {10, 0, 0}, {10, 0, 10}});
    RegenerateRoofAttachments(polygon);
    EXPECT_EQ(nullptr, polygon->KindData);
    EXPECT_FALSE(HasSlopeArrow(polygon));
    FreePlanObject(roof);
}

TEST_F(RoofPlaneTest, SetSlopeToEdgeTurnsTheSlopeSquareToTheEdgeByTheWayTheOutlineRuns) {
    PlanObject* clockwise = Roof({{0, 0, 0}, {100, 0, 0}, {100, 0, 100}, {0, 0, 100}}, 12, 45);
    PlanObject* counter = Roof({{0, 0, 0}, {0, 0, 100}, {100, 0, 100}, {100, 0, 0}}, 12, 45);
    const PathPoint* a = clockwise->FirstPoint;
    const PathPoint* b = a->Next;
    SetSlopeToEdge(clockwise, a, b);
    SetSlopeToEdge(counter, a, b);
    // The clockwise roof falls towards its top edge, off the screen's top.
    EXPECT_NEAR(90.0f, clockwise->Params[0], 1e-3);
    EXPECT_NEAR(-90.0f, counter->Params[0], 1e-3);
    // Regenerated: the top edge is the plane's lowest (highest value) edge.
    const std::vector<float> h = Heights(Plane(clockwise));
    EXPECT_NEAR(0.0f, h[0], 1e-3);
    EXPECT_NEAR(0.0f, h[1], 1e-3);
    EXPECT_NEAR(-100.0f, h[2], 1e-2);
    FreePlanObject(clockwise);
    FreePlanObject(counter);
}

} // namespace
