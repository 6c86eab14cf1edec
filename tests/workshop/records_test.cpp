// The workshop's records: list links, counts, freeing, the flat-row test, copies of points, boxes
// around shapes and the planar texture mapping.
#include <gtest/gtest.h>

#include "workshop/model/bounds.h"
#include "workshop/model/records.h"
#include "workshop/model/texture_mapping.h"
#include "workshop/settings/settings_record.h"
#include "workshop_fixture.h"

using namespace workshop;

namespace workshop_test {

// Freeing a layer takes its shapes along, and the count must cope with a document that has no
// layer at all.
TEST_F(WorkshopTest, FreeingTheOnlyLayerLeavesNoFirstOrCurrentLayer) {
    AddSquare(0, 0, 5);
    FreeLayer(doc()->FirstLayer);
    EXPECT_EQ(doc()->FirstLayer, nullptr);
    EXPECT_EQ(doc()->CurrentLayer, nullptr);
    EXPECT_EQ(CountDocumentShapes(), 0);
}

// The freed layer is the last in the list, so the neighbour that takes over is the one before it,
// whose next link must also be cleared.
TEST_F(WorkshopTest, FreeingTheCurrentLayerMakesItsNeighbourCurrent) {
    Layer* second = CreateLayer("Second", 1, 1, nullptr);
    AppendFloor(second);
    doc()->CurrentLayer = second;
    AddSquare(0, 0, 5, second);
    FreeLayer(second);
    EXPECT_EQ(doc()->CurrentLayer, doc()->FirstLayer);
    EXPECT_EQ(doc()->FirstLayer->next, nullptr);
}

TEST_F(WorkshopTest, CountsWalkLayersGroupsAndPoints) {
    Layer* second = CreateLayer("Second", 1, 1, nullptr);
    AppendFloor(second);
    PlanObject* a = AddSquare(0, 0, 5);
    PlanObject* b = AddSquare(10, 0, 5);
    Group({a, b});
    AddShape({0, 0, 0, 1, 0, 0}, false, 1, second);
    // The group counts as one shape whatever it holds, so with the line on the second layer there
    // are 2. Points are counted inside groups too: 4 + 4 for the squares and 2 for the line make
    // 10.
    EXPECT_EQ(CountDocumentShapes(), 2);
    EXPECT_EQ(CountDesignPoints(), 10);
    EXPECT_TRUE(DesignHasShapes());
    EXPECT_EQ(GetRootObject(b), a->parent);
    UngroupObject(a->parent);
    // Both squares now stand on the layer themselves, which with the line makes 3. Each freed
    // member needs its parent link cleared and its layer set, as the next checks show for one of
    // them.
    EXPECT_EQ(CountDocumentShapes(), 3);
    EXPECT_EQ(a->parent, nullptr);
    EXPECT_EQ(a->layer, doc()->FirstLayer);
}

TEST_F(WorkshopTest, EmptyGroupsOnTopAreDeleted) {
    PlanObject* kept = Group({AddSquare(0, 0, 5)});
    PlanObject* empty = Group({AddSquare(9, 0, 5)});
    // Freeing the only child must also unlink it from the group; otherwise the group would still
    // look filled to DeleteEmptyGroups.
    FreeShape(empty->firstChild);
    DeleteEmptyGroups();
    const std::vector<PlanObject*> shapes = Shapes(layer());
    // An ASSERT, because the next line indexes the vector and must not run on an empty one.
    ASSERT_EQ(shapes.size(), 1u);
    EXPECT_EQ(shapes[0], kept);
}

TEST_F(WorkshopTest, FlatRowsAreComparedAtWholeUnits) {
    struct FlatCase {
        std::vector<float> ys;   // heights of a one-row shape
        bool flat;
    };
    const FlatCase kCases[] = {
        {{2.4f, 2.6f}, false},   // 2 and 3
        {{2.4f, 1.6f}, true},    // both round to 2, the lowest
        {{-3.0f, -3.0f, -3.2f}, true},
        {{0.0f, -10.0f}, false},
    };
    for (const FlatCase& c : kCases) {
        std::vector<float> xyz;
        for (size_t i = 0; i < c.ys.size(); i++) {
            // The index serves as x, so the points stay apart while only their heights decide the
            // result.
            xyz.insert(xyz.end(), {static_cast<float>(i), c.ys[i], 0.0f});
        }
        PlanObject* shape = AddShape(xyz, true);
        EXPECT_EQ(CheckShapePoints(shape), c.flat);
        EXPECT_EQ(IsShapeUsable(shape), c.flat);
        FreeShape(shape);
    }
    PlanObject* group = Group({AddSquare(0, 0, 1)});
    EXPECT_FALSE(CheckShapePoints(group)) << "a group has no points of its own";
}

TEST_F(WorkshopTest, ShiftedCopiesMoveInTheDrawingPlane) {
    PlanObject* source = AddShape({1, 2, 3}, false);
    // A value unlike the default shows that the copy carries over the other fields of a point, not
    // just its position.
    source->firstPoint->materialA = 7;
    struct PlaneCase {
        int16_t plane;
        float x, y, z;
    };
    // The plane decides which axes the two offsets go to. From (1, 2, 3), the front plane adds 10
    // to x and 20 to y, the floor 10 to x and 20 to z, and the side 10 to z and 20 to y.
    const float offset[2] = {10.0f, 20.0f};
    for (const PlaneCase c : {PlaneCase{kFrontPlane, 11, 22, 3}, PlaneCase{kFloorPlane, 11, 2, 23},
                              PlaneCase{kSidePlane, 1, 22, 13}}) {
        PlanObject* copy = AddShape({}, false);
        CopyShapePointsShifted(source, copy, offset, 1, c.plane);
        ASSERT_EQ(copy->pointCount, 1);
        const PathPoint* p = copy->firstPoint;
        EXPECT_FLOAT_EQ(p->x, c.x);
        EXPECT_FLOAT_EQ(p->y, c.y);
        EXPECT_FLOAT_EQ(p->z, c.z);
        EXPECT_EQ(p->selected, 1);
        EXPECT_EQ(p->materialA, 7);
        // The owner link must name the new shape; one copied along with the point would still lead
        // to the source.
        EXPECT_EQ(p->owner, copy);
    }
}

TEST_F(WorkshopTest, RoundToPrecisionCutsToThreeDecimals) {
    const struct {
        float value;
        float rounded;
    } kCases[] = {{2.99951f, 3.0f}, {2.9994f, 2.999f}, {-1.23456f, -1.234f}, {32000.0f, 32000.0f}, {0.0f, 0.0f}};
    for (const auto& c : kCases) {
        EXPECT_FLOAT_EQ(RoundToPrecision(c.value), c.rounded) << c.value;
    }
}

TEST_F(WorkshopTest, HiddenLayersLeaveTheBoxEmpty) {
    AddSquare(0, 0, 5);
    layer()->visible = 0;
    float box[6];
    // The box holds the lowest x, y, z and then the highest. It starts inside out, at 32000 and
    // -32000, so the first point added sets both ends, and untouched values mean that nothing was
    // added.
    ResetExtentBox(box);
    GetLayersBounds(layer(), false, box, false);
    EXPECT_FLOAT_EQ(box[0], 32000.0f);
    EXPECT_FLOAT_EQ(box[4], -32000.0f);
}

TEST_F(WorkshopTest, CurvedClosingSegmentsWidenTheBoxOfPathsOnly) {
    // A closed outline whose closing segment bulges toward -z.
    for (int16_t kind : {kShapeClosedPath, kShapeClosedCurve}) {
        PlanObject* shape = AddShape({0, 0, 0, 10, 0, 0, 10, 0, 10}, true, 1, nullptr, kind);
        // The closing segment leaves the last point by its curveB and reaches the first by its
        // curveA, so both are set to bend it.
        PathPoint* last = shape->firstPoint->next->next;
        last->curveB[2] = -40.0f;
        shape->firstPoint->curveA[2] = 40.0f;
        float box[6];
        ResetExtentBox(box);
        ExtendBoundsByShape(shape, false, box, false);
        if (kind == kShapeClosedPath) {
            // No point lies below z 0, so only samples along the curve can take the box there. The
            // loose limit of -1 keeps the check independent of how finely it is sampled.
            EXPECT_LT(box[2], -1.0f) << "the sampled closing curve reaches below z 0";
        } else {
            EXPECT_FLOAT_EQ(box[2], 0.0f) << "kind 10 adds its points only";
        }
        FreeShape(shape);
    }
}

// A segment belongs to the point it ends at: the bend is set on the first point, yet it widens the
// box only when the second is selected.
TEST_F(WorkshopTest, SelectedOnlyCountsACurveByItsEndPoint) {
    PlanObject* shape = AddShape({0, 0, 0, 10, 0, 0}, false);
    shape->firstPoint->curveB[2] = 30.0f;
    float box[6];
    ResetExtentBox(box);
    shape->firstPoint->selected = 1;
    ExtendBoundsByShape(shape, true, box, false);
    EXPECT_FLOAT_EQ(box[5], 0.0f) << "the start point alone adds itself, not the curve";
    shape->firstPoint->selected = 0;
    shape->firstPoint->next->selected = 1;
    // The box only ever grows, so it is reset to keep the first measurement out of the second.
    ResetExtentBox(box);
    ExtendBoundsByShape(shape, true, box, false);
    EXPECT_GT(box[5], 1.0f);
}

TEST_F(WorkshopTest, MappingPlaneFollowsTheFlattestAxisOfTheFirstRow) {
    // The plane is the one across the axis with the least extent. In the last case all three
    // extents are 5, and the floor wins the tie.
    struct PlaneCase {
        std::vector<float> xyz;
        int16_t plane;
    };
    const PlaneCase kCases[] = {
        {{0, 0, 0, 10, 0, 0, 10, 0, 10}, kFloorPlane},    // drawn on the floor
        {{0, 0, 0, 10, 0, 0, 10, -10, 0}, kFrontPlane},   // all z equal
        {{0, 0, 0, 0, 0, 10, 0, -10, 10}, kSidePlane},    // all x equal
        {{0, 0, 0, 5, -5, 5}, kFloorPlane},               // an exact tie
    };
    for (const PlaneCase& c : kCases) {
        PlanObject* shape = AddShape(c.xyz, true);
        // Nothing here asks for the mapping, so AddShape must already have set the projection.
        EXPECT_EQ(shape->projection, c.plane);
        FreeShape(shape);
    }
    // A single point spans a rectangle of no size, and its coordinates must come out as 0 instead
    // of the result of a division by zero.
    PlanObject* single = AddShape({4, 4, 4}, false);
    EXPECT_FLOAT_EQ(single->firstPoint->u, 0.0f);
    EXPECT_FLOAT_EQ(single->firstPoint->v, 0.0f);
}

TEST_F(WorkshopTest, SecondRowTakesTheFirstRowsRectangle) {
    // A revolved-like shape of two rows; the second lies beyond the first in x.
    PlanObject* shape = AddShape({0, 0, 0, 10, 0, 0, 10, 0, 10, 20, 0, 0, 30, 0, 0, 30, 0, 10}, false, 2);
    // With three points to a row, the fourth point starts the second row. Its x of 20 over the
    // first row's width of 10 would give u = 2, which is held at 1.
    const PathPoint* secondRow = shape->firstPoint->next->next->next;
    EXPECT_FLOAT_EQ(secondRow->u, 1.0f) << "clamped to the first row's rectangle";
    EXPECT_FLOAT_EQ(shape->textureBounds[3], 10.0f);
    // The rows' lengths are those of the first row.
    EXPECT_FLOAT_EQ(secondRow->pathLength, 20.0f);
    // The first row runs 10 along x and then 10 along z, 20 in all with no closing segment, so its
    // middle point lies at distance 10.
    EXPECT_FLOAT_EQ(secondRow->next->pathDistance, 10.0f);
}

} // namespace workshop_test
