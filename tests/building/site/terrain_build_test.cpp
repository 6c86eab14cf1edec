// The terrain grid built from contours: heights along lines between contours, the angle step of
// the quality setting, the flat shortcut, building pads, ESC, and the lot clips of slope lines.
#include <gtest/gtest.h>

#include <windows.h>

#include <initializer_list>

#include "building/site/lot_line_clipping.h"
#include "building/site/slope_contours.h"
#include "building/site/terrain_build.h"
#include "core/base/memory.h"
#include "core/ids/object_kinds.h"
#include "core/ids/object_subkinds.h"
#include "core/needs/needs_site.h"
#include "core/records/layers.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "io/terrain_grid.h"
#include "support/test_design.h"

namespace {

using XZ = std::pair<float, float>;

class TerrainBuildTest : public DesignTest {
  protected:
    void SetUp() override {
        DesignTest::SetUp();
        AddDefaultFloors();
        doc_.activeLayer = doc_.firstLayer;
    }
    void TearDown() override {
        FreeRecord(doc_.terrainGrid);
        doc_.terrainGrid = nullptr;
        g_TerrainBuild = {};
        DesignTest::TearDown();
    }

    // A contour of `elevation` (the design's unit) through the points on the first floor.
    PlanObject* Contour(std::initializer_list<XZ> points, float elevation, bool closed = false) {
        PlanObject* obj = AddObject(doc_.firstLayer, ObjectKind::Topography, (int)points.size());
        PathPoint* p = obj->FirstPoint;
        for (const XZ& xz : points) {
            p->X = xz.first, p->Y = xz.second;
            p = p->Next;
        }
        obj->Elevation = elevation;
        obj->Closed = closed;
        return obj;
    }
    PlanObject* Pad(float x0, float z0, float x1, float z1, float elevation) {
        PlanObject* pad = Contour({{x0, z0}, {x1, z0}, {x1, z1}, {x0, z1}}, elevation, true);
        pad->Subkind = kSubkindBuildingPad;
        return pad;
    }
    // A straight contour across the whole lot and so far beyond it that all but the steepest lines
    // from the lot meet it.
    PlanObject* LongContour(float x, float elevation) { return Contour({{x, -30000}, {x, 30000}}, elevation); }

    float Height(int row, int column) const {
        return doc_.terrainGrid[row * (g_App.terrainGridSize[1] + 1) + column];
    }
    float X(int column) const { return doc_.settings->BoundsMinX + column * doc_.settings->TerrainPatchSize; }
    float Z(int row) const { return doc_.settings->BoundsMinZ + row * doc_.settings->TerrainPatchSize; }
    int TemporaryContours() const {
        int n = 0;
        for (Layer* layer = doc_.firstLayer; layer; layer = layer->Next) {
            for (PlanObject* obj = layer->FirstObject; obj; obj = obj->Next) {
                n += obj->Kind == ObjectKind::Topography && obj->Subkind == kSubkindTemporaryContour;
            }
        }
        return n;
    }
};

// The default lot (200 by 200 feet) at 72 units a patch is 67 by 67 cells; between contours at
// elevations 0 and 120 every height follows the straight line between them, in display units.
TEST_F(TerrainBuildTest, HeightsBetweenTwoContoursFollowTheLineBetweenThem) {
    LongContour(-312, 0);
    LongContour(264, 120);
    RegenerateTopography(1, 0);
    ASSERT_NE(nullptr, doc_.terrainGrid);
    ASSERT_EQ(67, g_App.terrainGridSize[0]);
    ASSERT_EQ(67, g_App.terrainGridSize[1]);
    EXPECT_EQ(0, doc_.settings->TopographyChanged);
    const int middle = 33;
    ASSERT_FLOAT_EQ(-312, X(29));
    EXPECT_NEAR(0, Height(middle, 29), 1e-3);
    EXPECT_NEAR(240, Height(middle, 37), 1e-3);
    EXPECT_NEAR(60, Height(middle, 31), 1e-2); // a quarter of the way
    EXPECT_NEAR(60, Height(0, 31), 1e-2);      // the contours run across every row
    // Outside the pair each line meets one contour only, whose height it takes.
    EXPECT_NEAR(0, Height(middle, 0), 1e-3);
    EXPECT_NEAR(240, Height(middle, 67), 1e-3);
}

TEST_F(TerrainBuildTest, APointAQuarterOfTheWayBetweenContoursZeroAndTenGetsTwoAndAHalf) {
    LongContour(0, 0);
    LongContour(400, 10);
    EXPECT_NEAR(2.5f, InterpolateTerrainHeight(100, 0, 40000, 0.25f), 1e-4);
    EXPECT_NEAR(2.5f, InterpolateTerrainHeight(100, 3000, 40000, 0.25f), 1e-4);
}

// The quality sets the angle between lines: a short contour at 10 is seen only by the lines
// within 1.2 degrees of the x axis (crossings count 2 units past a contour's end), the long one
// at 0 by every line but those within a degree of parallel to it.
TEST_F(TerrainBuildTest, TheQualityStepsTheLinesAngle) {
    LongContour(0, 0);
    Contour({{1000, -8.47f}, {1000, 8.47f}}, 10); // seen from (500, 0) within 1.2 degrees
    struct Case {
        float quality;
        float expected;
    } const cases[] = {
        {10.0f, 5.0f * 5 / 357}, // 0.5 degrees: 0, 0.5, 1, 179, 179.5 of 360 lines see both
        {0.5f, 5.0f * 1 / 17},   // 10 degrees: 0 of 18 lines sees both, 90 sees neither
        {9.5f, 5.0f * 3 / 179},  // 1 degree: 0, 1, 179 of 180
    };
    for (const Case& c : cases) {
        doc_.settings->ContourScale = c.quality;
        EXPECT_NEAR(c.expected, InterpolateTerrainHeight(500, 0, 80000, 0.25f), 1e-4) << c.quality;
    }
}

// With one elevation no line is cast: a contour that is a lone point, which no line could meet,
// still sets every height.
TEST_F(TerrainBuildTest, ContoursOfOneElevationSetEveryHeightWithoutLines) {
    Contour({{0, 0}}, 10);
    Contour({{500, 500}, {600, 500}}, 10);
    RegenerateTopography(1, 0);
    ASSERT_NE(nullptr, doc_.terrainGrid);
    for (int row = 0; row <= 67; row += 11) {
        for (int column = 0; column <= 67; column += 7) {
            EXPECT_FLOAT_EQ(20, Height(row, column));
        }
    }
}

// Pads flatten the ground inside them after the lines, the later pad where two overlap; a pad
// with sharp slopes is no contour for the lines, one without is.
TEST_F(TerrainBuildTest, PadsFlattenTheGroundAndTheLaterPadWins) {
    LongContour(-1000, 0);
    LongContour(1000, 0);
    Pad(-300, -300, 100, 100, 10);
    PlanObject* sharp = Pad(0, 0, 300, 300, 20);
    sharp->Params[kPadSlopeParam] = 22.2f;
    RegenerateTopography(1, 0);
    auto at = [&](float x, float z) {
        const int column = (int)((x - doc_.settings->BoundsMinX) / 72);
        const int row = (int)((z - doc_.settings->BoundsMinZ) / 72);
        EXPECT_FLOAT_EQ(x, X(column));
        EXPECT_FLOAT_EQ(z, Z(row));
        return Height(row, column);
    };
    EXPECT_FLOAT_EQ(20, at(-240, -240)); // the first pad only
    EXPECT_FLOAT_EQ(40, at(48, 48));     // both: the later one
    EXPECT_FLOAT_EQ(40, at(264, 264));   // the second only
    const float beside = at(-456, -240); // the first pad's outline is a contour at 10
    EXPECT_GT(beside, 0.0f);
    EXPECT_LT(beside, 20.0f);

    // A line at z = 150 passes the sharp pad only, then meets the contour at -1000.
    const float start[2] = {500, 150}, end[2] = {-1500, 150};
    const float box[6] = {0, -1500, 150, 0, 500, 150};
    float distance = 0, elevation = -1;
    ASSERT_TRUE(FindNearestContourCrossing(start, end, box, &distance, &elevation, 0.25f));
    EXPECT_FLOAT_EQ(1500, distance);
    EXPECT_FLOAT_EQ(0, elevation);
    sharp->Params[kPadSlopeParam] = 0.0f;
    ASSERT_TRUE(FindNearestContourCrossing(start, end, box, &distance, &elevation, 0.25f));
    EXPECT_FLOAT_EQ(200, distance);
    EXPECT_FLOAT_EQ(20, elevation);
}

// ESC at the first grid point: every height is dropped, the pads stand on the empty grid, the
// terrain stays out of date and the slope lot's temporary contours are gone.
TEST_F(TerrainBuildTest, EscapeDropsTheHeightsButStampsThePads) {
    LongContour(-1000, 0);
    LongContour(1000, 50);
    Pad(-300, -300, 100, 100, 10);
    PlanObject* slope = AddObject(doc_.firstLayer, ObjectKind::SlopeLot, 2);
    slope->FirstPoint->SegmentParams[0] = 10;
    const int before = CountList(doc_.firstLayer->FirstObject);
    PostThreadMessageA(GetCurrentThreadId(), WM_KEYDOWN, VK_ESCAPE, 0);
    RegenerateTopography(1, 0);
    EXPECT_EQ(1, g_App.escapeAbort);
    EXPECT_EQ(1, doc_.settings->TopographyChanged);
    EXPECT_EQ(0, TemporaryContours());
    EXPECT_EQ(before, CountList(doc_.firstLayer->FirstObject));
    ASSERT_NE(nullptr, doc_.terrainGrid);
    EXPECT_EQ(0, Height(0, 0));
    EXPECT_EQ(0, Height(33, 60));
    EXPECT_EQ(20, Height(30, 30)); // (-240, -240) in the pad
}

TEST_F(TerrainBuildTest, ASlopeLotMakesContoursOnlyForTheBuild) {
    PlanObject* slope = AddObject(doc_.firstLayer, ObjectKind::SlopeLot, 2);
    slope->FirstPoint->X = 0, slope->FirstPoint->Y = 0;
    slope->FirstPoint->Next->X = 100, slope->FirstPoint->Next->Y = 0; // falls towards +x
    slope->FirstPoint->SegmentParams[0] = 0.0f;
    RegenerateTopography(1, 0);
    EXPECT_EQ(0, TemporaryContours());
    EXPECT_EQ(0, Height(33, 10)); // angle 0: contours all at 0, and the lines were cast
    slope->FirstPoint->SegmentParams[0] = 45.0f;
    RegenerateTopography(1, 0);
    EXPECT_GT(Height(33, 10), Height(33, 33));
    EXPECT_GT(Height(33, 33), Height(33, 60));
}

TEST_F(TerrainBuildTest, WithoutForceOrAShownTerrainTheBuildOnlyMarksIt) {
    LongContour(0, 0);
    LongContour(400, 10);
    RegenerateTopography(0, 1);
    EXPECT_EQ(1, doc_.settings->TopographyChanged);
    EXPECT_EQ(nullptr, doc_.terrainGrid);
}

// The lot is -2400..2400 both ways.
TEST_F(TerrainBuildTest, LinesAreCarriedToTheGrownLot) {
    struct Case {
        const char* what;
        bool margin, wide;
        float in[4];
        bool result;
        float out[4];
    } const cases[] = {
        {"drawing: a line through the lot", false, false, {-100, 0, 100, 0}, true, {-2550, 0, 2550, 0}},
        {"drawing, wide", false, true, {-100, 0, 100, 0}, true, {-4800, 0, 4800, 0}},
        {"drawing: a line from the right", false, false, {100, 10, 0, 10}, true, {2550, 10, -2550, 10}},
        {"drawing: a line that misses", false, false, {0, 3000, 100, 3000}, false, {0, 3000, 100, 3000}},
        {"margin: a long segment", true, false, {-9000, 0, 9000, 0}, true, {-4800, 0, 4800, 0}},
        {"margin: a segment inside", true, false, {0, 0, 100, 0}, false, {0, 0, 100, 0}},
        {"margin: a diagonal", true, false, {-9000, -9000, 9000, 9000}, true, {-4800, -4800, 4800, 4800}},
    };
    for (const Case& c : cases) {
        float a[2] = {c.in[0], c.in[1]}, b[2] = {c.in[2], c.in[3]};
        const bool result = c.margin ? ClipLineToLotMargin(a, b) : ClipLineToLotForDrawing(a, b, c.wide);
        EXPECT_EQ(c.result, result) << c.what;
        EXPECT_NEAR(c.out[0], a[0], 0.01f) << c.what;
        EXPECT_NEAR(c.out[1], a[1], 0.01f) << c.what;
        EXPECT_NEAR(c.out[2], b[0], 0.01f) << c.what;
        EXPECT_NEAR(c.out[3], b[1], 0.01f) << c.what;
    }
}

} // namespace
