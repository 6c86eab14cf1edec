// Areas of outlines, the way they run, and the vertex rings the area is taken from.
#include <gtest/gtest.h>

#include "../outline_fixture.h"
#include "core/base/memory.h"
#include "core/geometry/outline_area.h"
#include "core/geometry/scene_vertices.h"
#include "core/ids/object_kinds.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"

namespace {

class OutlineAreaTest : public OutlineTest {};

TEST_F(OutlineAreaTest, AreaIsInSquareFeetOrSquareMetres) {
    // 240 display units are 120 inches, 10 feet, at the default drawing scale.
    PlanObject* room = Outline(ObjectKind::Floor, true, {{0, 0, 0}, {240, 0, 0}, {240, 0, 240}, {0, 0, 240}});
    EXPECT_FLOAT_EQ(100.0f, ComputeObjectArea(room));
    doc_.settings->UnitSystem = kUnitSystemMetric;
    EXPECT_NEAR(120 * 120 / (39.37f * 39.37f), ComputeObjectArea(room), 1e-4f);
    // The way the outline runs does not matter.
    PlanObject* reversed = Outline(ObjectKind::Floor, true, {{0, 0, 0}, {0, 0, 240}, {240, 0, 240}, {240, 0, 0}});
    EXPECT_NEAR(120 * 120 / (39.37f * 39.37f), ComputeObjectArea(reversed), 1e-4f);
}

TEST_F(OutlineAreaTest, CurvedSpansAddTheirBulge) {
    PlanObject* shape = Outline(ObjectKind::Floor, true, {{0, 0, 0}, {240, 0, 0}, {240, 0, 240}, {0, 0, 240}});
    const float square = ComputeObjectArea(shape);
    // The span from the last corner back to the first bows out to the left.
    PathPoint* last = shape->FirstPoint->Next->Next->Next;
    last->ControlB[kAxisX] = -200;
    shape->FirstPoint->ControlA[kAxisX] = 200;
    EXPECT_GT(ComputeObjectArea(shape), square + 5);
}

TEST_F(OutlineAreaTest, DegenerateOutlinesHaveNoArea) {
    PlanObject* pair = Outline(ObjectKind::Floor, true, {{0, 0, 0}, {240, 0, 0}});
    PlanObject* line = Outline(ObjectKind::Floor, true, {{0, 0, 0}, {120, 0, 120}, {240, 0, 240}});
    PlanObject* point = Outline(ObjectKind::Floor, true, {{5, 0, 5}});
    PlanObject* room = Outline(ObjectKind::Floor, true, {{0, 0, 0}, {240, 0, 0}, {240, 0, 240}});
    EXPECT_EQ(0.0f, ComputeObjectArea(pair));
    EXPECT_EQ(0.0f, ComputeObjectArea(line));
    EXPECT_EQ(0.0f, ComputeObjectArea(point));
    EXPECT_EQ(0.0f, ComputeObjectArea(nullptr));
    FailAllocationAfter(1);
    EXPECT_EQ(0.0f, ComputeObjectArea(room));
    FailAllocationAfter(0);
    DesignSettings* settings = doc_.settings;
    doc_.settings = nullptr;
    EXPECT_EQ(0.0f, ComputeObjectArea(room));
    doc_.settings = settings;
}

TEST_F(OutlineAreaTest, ClockwiseAsDrawnWithYDown) {
    PlanObject* rightThenDown = Outline(ObjectKind::Polygon, true, {{0, 0, 0}, {10, 0, 0}, {10, 0, 10}});
    PlanObject* downThenRight = Outline(ObjectKind::Polygon, true, {{10, 0, 10}, {10, 0, 0}, {0, 0, 0}});
    PlanObject* none = Outline(ObjectKind::Polygon, true, {});
    EXPECT_TRUE(IsOutlineClockwise(rightThenDown));
    EXPECT_FALSE(IsOutlineClockwise(downThenRight));
    EXPECT_TRUE(IsOutlineClockwise(none));
    EXPECT_FALSE(IsOutlineClockwise(nullptr));
    // Only PointCount points count, whatever the list holds.
    rightThenDown->PointCount = 2;
    EXPECT_TRUE(IsOutlineClockwise(rightThenDown));
    rightThenDown->PointCount = 3;
}

TEST_F(OutlineAreaTest, VertexRingHasOneVertexPerStraightSpanAndCurveSegmentsPerCurve) {
    PlanObject* triangle = Outline(ObjectKind::Polygon, true, {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}});
    triangle->FirstPoint->TextureCoords[0] = 0.25f;
    int32_t count = 2;
    EXPECT_EQ(nullptr, PointListToVertices(triangle->FirstPoint, &count));
    count = 3;
    SceneVertex* ring = PointListToVertices(triangle->FirstPoint, &count);
    ASSERT_NE(nullptr, ring);
    ASSERT_EQ(3, count);
    EXPECT_EQ(1.0f, ring[0].x);
    EXPECT_EQ(3.0f, ring[0].z);
    EXPECT_EQ(0.25f, ring[0].u);
    EXPECT_EQ(8.0f, ring[2].height);
    FreeRecord(ring);
    // A curved first span gives CurveSegments vertices, the first at its start, none at its end.
    triangle->FirstPoint->ControlB[kAxisY] = 10;
    for (int16_t segments : {10, 4}) {
        doc_.settings->CurveSegments = segments;
        count = 3;
        ring = PointListToVertices(triangle->FirstPoint, &count);
        ASSERT_NE(nullptr, ring);
        EXPECT_EQ(segments + 2, count);
        EXPECT_EQ(1.0f, ring[0].x);
        EXPECT_EQ(4.0f, ring[segments].x);
        FreeRecord(ring);
    }
    // A count beyond the list stops at its end and closes the ring.
    count = 50;
    triangle->FirstPoint->ControlB[kAxisY] = 0;
    ring = PointListToVertices(triangle->FirstPoint, &count);
    EXPECT_EQ(3, count);
    FreeRecord(ring);
}

} // namespace
