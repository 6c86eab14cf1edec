// Terrain cut-away outlines: which outlines the house and the excavations give, how a terrain
// cell is classified against them, and the point test's edge rules.
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>

#include "../room_fixture.h"
#include "building/site/terrain_outlines.h"
#include "core/geometry/object_bounds.h"
#include "core/ids/object_kinds.h"
#include "core/records/layers.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"

namespace {

class TerrainOutlinesTest : public RoomTest {
protected:
    // An excavation on the floor through the (x, z) points.
    PlanObject* Excavation(std::initializer_list<PlanXY> points, Layer* floor = nullptr) {
        PlanObject* object = AddObject(floor ? floor : Floor(0), ObjectKind::GeneratedMesh, (int)points.size());
        PathPoint* p = object->FirstPoint;
        for (const PlanXY& xy : points) {
            p->X = xy.first, p->Y = xy.second;
            p = p->Next;
        }
        return object;
    }
    static int Count(const OutlinePolygon* list) {
        int n = 0;
        for (; list; list = list->next) {
            n++;
        }
        return n;
    }
};

OutlinePolygon Square(float* storage, float x0, float z0, float x1, float z1) {
    const float points[8] = {x0, z0, x1, z0, x1, z1, x0, z1};
    std::copy(points, points + 8, storage);
    return {nullptr, 4, storage, nullptr};
}

TEST_F(TerrainOutlinesTest, HouseAndExcavationsGiveNegativeOutlinesAndBadOnesAreLeftOut) {
    RectangleWall(0, 0, 240, 240);
    Detect();
    Excavation({{400, 0}, {600, 0}, {600, 200}, {400, 200}}, Floor(1)); // a later floor counts too
    Excavation({{800, 0}, {900, 100}, {900, 0}, {800, 100}});            // crosses itself
    Excavation({{1000, 0}, {1100, 0}});                                  // two points
    OutlinePolygon* list = BuildFloorOutlines();
    ASSERT_EQ(2, Count(list));
    for (OutlinePolygon* o = list; o; o = o->next) {
        // Already negative: orienting negative again keeps the order, orienting positive reverses.
        const float second[2] = {o->points[2], o->points[3]};
        OrientOutlineNegative(o);
        EXPECT_EQ(second[0], o->points[2]);
        EXPECT_EQ(second[1], o->points[3]);
        OrientOutlinePositive(o);
        EXPECT_EQ(second[0], o->points[2 * (o->count - 2)]);
        OrientOutlineNegative(o);
    }
    float bounds[4];
    OutlineBounds(list->next, bounds);
    EXPECT_FLOAT_EQ(400, bounds[0]);
    EXPECT_FLOAT_EQ(40000, OutlineArea(list->next));
    FreeOutlineList(list);
}

TEST_F(TerrainOutlinesTest, SmallerOverlappedExcavationsAreDroppedEqualOnesStay) {
    Excavation({{0, 0}, {400, 0}, {400, 400}, {0, 400}});
    Excavation({{100, 100}, {200, 100}, {200, 200}, {100, 200}}); // inside the first
    Excavation({{350, 350}, {500, 350}, {500, 500}, {350, 500}}); // partly over it
    Excavation({{1000, 0}, {1100, 0}, {1100, 100}, {1000, 100}});
    Excavation({{1050, 50}, {1150, 50}, {1150, 150}, {1050, 150}}); // equal area, overlapping
    OutlinePolygon* list = BuildFloorOutlines();
    EXPECT_EQ(3, Count(list));
    FreeOutlineList(list);
}

// Two objects overlap in the plan by their outlines, not by their boxes: two triangles sharing one
// box on opposite sides of its diagonal do not, one inside another or crossing edges do.
TEST_F(TerrainOutlinesTest, ObjectsOverlapByTheirOutlinesNotTheirBoxes) {
    const struct {
        std::initializer_list<PlanXY> a, b;
        bool overlap;
        const char* what;
    } cases[] = {
        {{{0, 0}, {100, 0}, {0, 100}}, {{100, 10}, {100, 100}, {10, 100}}, false, "triangles across one box"},
        {{{0, 0}, {100, 0}, {100, 100}, {0, 100}}, {{40, 40}, {60, 40}, {60, 60}}, true, "one inside the other"},
        {{{0, 0}, {100, 0}, {100, 100}, {0, 100}}, {{50, -20}, {70, -20}, {70, 150}, {50, 150}}, true, "edges cross"},
        {{{0, 0}, {100, 0}, {100, 100}, {0, 100}}, {{300, 0}, {400, 0}, {400, 100}}, false, "boxes apart"},
    };
    for (const auto& c : cases) {
        PlanObject* a = Excavation(c.a);
        PlanObject* b = Excavation(c.b);
        UpdateObjectBoundsAll(a);
        UpdateObjectBoundsAll(b);
        EXPECT_EQ(c.overlap, ObjectOutlinesOverlap(a, b)) << c.what;
        EXPECT_EQ(c.overlap, ObjectOutlinesOverlap(b, a)) << c.what;
    }
    EXPECT_FALSE(ObjectOutlinesOverlap(Floor(0)->FirstObject, nullptr));
}

// A segment crosses an outline when it passes through one of its edges; meeting the outline only
// at the segment's own ends or at a corner it starts from does not count.
TEST_F(TerrainOutlinesTest, ASegmentCrossesAnOutlineOnlyThroughAnEdge) {
    const PlanObject* square = Excavation({{0, 0}, {100, 0}, {100, 100}, {0, 100}});
    const struct {
        float p[2], n[2];
        bool crosses;
    } cases[] = {
        {{0, 0}, {100, 0}, false},     // its own first edge
        {{0, 0}, {100, 100}, false},   // corner to corner
        {{20, 20}, {80, 80}, false},   // inside
        {{50, -50}, {50, 50}, true},   // through the bottom edge
        {{-10, 50}, {110, 50}, true},  // through both sides
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.crosses, SegmentCrossesOutline(c.p, c.n, square)) << c.p[0] << "," << c.p[1] << " to " << c.n[0]
                                                                       << "," << c.n[1];
    }
    EXPECT_FALSE(SegmentCrossesOutline(cases[3].p, cases[3].n, nullptr));
}

TEST(TerrainCellTest, CellsInsideCrossedOrFarFromAnOutline) {
    float storage[8];
    OutlinePolygon house = Square(storage, 0, 0, 300, 300);
    struct Case {
        float x, z;
        bool touches;
        uint8_t inside;
    } cases[] = {
        {100, 100, true, 1},  // wholly inside
        {-36, 100, true, 0},  // the left edge passes through it
        {280, 280, true, 0},  // holds the corner point
        {900, 900, false, 0}, // far away
    };
    for (const Case& c : cases) {
        const float s = 72;
        const float corners[4][2] = {{c.x, c.z}, {c.x, c.z + s}, {c.x + s, c.z}, {c.x + s, c.z + s}};
        uint8_t inside = 9;
        EXPECT_EQ(c.touches, ClipOutlineAgainstBoxes(corners, &inside, &house)) << c.x << "," << c.z;
        EXPECT_EQ(c.inside, inside) << c.x << "," << c.z;
    }
}

TEST(TerrainCellTest, PointTestEdgeRules) {
    const float square[8] = {0, 0, 10, 0, 10, 10, 0, 10};
    const float in[2] = {5, 5}, out[2] = {15, 5}, onBottom[2] = {5, 0}, onTop[2] = {5, 10};
    EXPECT_TRUE(PointInOutline(in, square, 4));
    EXPECT_FALSE(PointInOutline(out, square, 4));
    // Horizontal edges never count; the half-open rule puts the top edge in and the bottom out.
    EXPECT_FALSE(PointInOutline(onBottom, square, 4));
    EXPECT_TRUE(PointInOutline(onTop, square, 4));
    const float a[2] = {0, 0}, b[2] = {10, 10}, c[2] = {0, 10}, d[2] = {10, 0}, e[2] = {20, 20};
    float at[2];
    ASSERT_TRUE(SegmentsCross(a, b, c, d, at));
    EXPECT_NEAR(5, at[0], 1e-4);
    EXPECT_FALSE(SegmentsCross(a, c, d, b, nullptr)); // parallel
    EXPECT_FALSE(SegmentsCross(a, d, b, e, nullptr)); // boxes apart
}

} // namespace
