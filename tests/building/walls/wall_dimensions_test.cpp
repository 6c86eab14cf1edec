// Wall dimensions measured across the room to the wall they face.
#include <gtest/gtest.h>

#include "../../plan/wall_fixture.h"
#include "building/walls/wall_dimensions.h"
#include "core/ids/object_kinds.h"
#include "core/records/layers.h"
#include "core/records/opening_record.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"

namespace {

class WallDimensionsTest : public WallTest {
protected:
    // A dimension on the wall's first section, 30 wide at `offset`, facing -y (flip set) or +y.
    PlanObject* Dimension(PlanObject* wall, float offset, bool flip, bool toSurfaces) {
        PlanObject* dimension = Hang(wall, ObjectKind::WallSymbol, kSubkindWallDimension, 0, offset, 30, 3);
        RecordOf(dimension)->flip = flip ? 1 : 0;
        RecordOf(dimension)->height = 50;
        dimension->FirstPoint->SegmentOption = toSurfaces ? 1 : 0;
        return dimension;
    }
};

TEST_F(WallDimensionsTest, DimensionsMeasureToTheCentreLineOrTheSurfaceOfTheWallTheyFace) {
    PlanObject* wall = Wall(false, {{0, 0}, {300, 0}});
    PlanObject* across = Wall(false, {{0, -200}, {300, -200}});
    across->LineWidth = 6;  // half of it is 6 display units
    PlanObject* centres = Dimension(wall, 100, true, false);
    PlanObject* surfaces = Dimension(wall, 200, true, true);
    PlanObject* open = Dimension(wall, 150, false, false);
    FitWallDimensionsOnLayer(Floor(0));
    EXPECT_EQ(200.0f, RecordOf(centres)->height);
    EXPECT_EQ(194.0f, RecordOf(surfaces)->height) << "less half the far wall's thickness";
    EXPECT_EQ(50.0f, RecordOf(open)->height) << "facing open space it keeps its length";

    EXPECT_EQ("", DifferenceXY({{85, 0}, {115, 0}, {100, -200}}, RowXY(centres, -1)))
        << "on the wall line, the third point the measured length across";
    EXPECT_EQ(200.0f, RecordOf(centres)->offsetEnd);

    // A hidden floor is not measured.
    RecordOf(centres)->height = 1;
    Floor(0)->Visible = 0;
    FitWallDimensionsOnLayer(Floor(0));
    EXPECT_EQ(1.0f, RecordOf(centres)->height);
}

TEST_F(WallDimensionsTest, TheRayMissesSegmentEndsAndNeverMeasuresUnderTen) {
    // The ray from (100, 0) goes to -y. A wall ending just short of it is not met, nor one whose
    // end lies within 1 of it; one 5 away gives the least length, 10.
    PlanObject* wall = Wall(false, {{0, 0}, {300, 0}});
    Wall(false, {{100.5f, -50}, {300, -50}});
    PlanObject* dimension = Dimension(wall, 100, true, false);
    FitWallSideObject(dimension, wall);
    EXPECT_EQ(50.0f, RecordOf(dimension)->height) << "the segment's end is no hit";

    Wall(false, {{99.5f, -20}, {200, -20}});
    FitWallSideObject(dimension, wall);
    EXPECT_EQ(50.0f, RecordOf(dimension)->height) << "within 1 of the segment's end is no hit";

    Wall(false, {{0, -5}, {200, -5}});
    FitWallSideObject(dimension, wall);
    EXPECT_EQ(10.0f, RecordOf(dimension)->height);
}

TEST_F(WallDimensionsTest, ARayCrossingNoWallLeavesItsEndAndReportsNoThickness) {
    Wall(false, {{50, -100}, {50, 100}});
    float end[2] = {20, 0};
    const float start[2] = {0, 0};
    EXPECT_EQ(0.0f, FindWallAcrossRay(start, end, Floor(0), nullptr, nullptr)) << "more than 20 beyond its end";
    EXPECT_EQ(20.0f, end[0]);
    end[0] = 45;
    EXPECT_EQ(4.0f, FindWallAcrossRay(start, end, Floor(0), nullptr, nullptr)) << "within 20 beyond its end";
    EXPECT_EQ(50.0f, end[0]);
    EXPECT_EQ(0.0f, end[1]);
}

TEST_F(WallDimensionsTest, ADimensionWiderThanItsSectionKeepsItsPoints) {
    PlanObject* wall = Wall(false, {{0, 0}, {100, 0}});
    PlanObject* dimension = Dimension(wall, 50, true, false);
    RecordOf(dimension)->width = 110;
    const std::vector<PlanXY> before = RowXY(dimension, -1);
    PlaceWallDimension(dimension);
    EXPECT_EQ("", DifferenceXY(before, RowXY(dimension, -1)));
}

} // namespace
