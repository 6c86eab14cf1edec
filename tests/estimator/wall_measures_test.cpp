// Wall segment measures: face areas by top shape and the stretches of a side's two faces.
#include <gtest/gtest.h>

#include <cmath>

#include "building/rooms/room_sets.h"
#include "core/records/layers.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "estimator/wall_measures.h"
#include "estimator_fixture.h"
#include "example_designs/design_builder.h"

namespace {

// Checks the measures beneath the wall estimates: the area of a face under a shaped top, the share
// of a face that each stretch between breaks takes, where segments end and which openings belong
// to them. Area adds a straight wall to floor 1 and measures its first segment, taking the length
// in feet and heights in inches. It uses the unit system and scale found in doc_.settings at that
// moment, so a test sets them before the call.
class WallMeasuresTest : public CalculatorTest {
protected:
    float Area(const WallSpec& spec, float lengthFeet) {
        PlanObject* wall = AddWall(StandardFloor(1), {{0, 0}, {lengthFeet * 12.0f, 0}}, spec);
        return SegmentFaceArea(wall, lengthFeet, spec.topShape, wall->FirstPoint, doc_.settings);
    }
};

TEST_F(WallMeasuresTest, FaceAreaByTopShape) {
    struct Case {
        const char* what;
        int32_t topShape;
        float height, pitchA, pitchB, heightC, heightD, allowance;
        float scale;             // real inches per drawing inch
        float squareFeet;
    };
    // A pitch is the rise per 12 inches of run. The gable at pitch 12 climbs 60 inches over half
    // of the 120, adding 120 x 60 / 2 = 3600 square inches to 11520, which is 105 sq ft. The shed
    // at pitch 6 climbs the same 60 over the full length and gives the same area.
    const Case cases[] = {
        {"flat", 0, 96, 0, 0, 0, 0, 0, 36, 80},
        {"flat with allowance", 0, 96, 0, 0, 0, 0, 0.5f, 36, 96.5f * 120 / 144},
        {"gable at two units an inch", 1, 96, 12, 12, 96, 0, 0, 36, 105},
        {"gable at another scale", 1, 96, 12, 12, 96, 0, 0, 48, 105},
        {"shed rising", 2, 96, 6, 0, 0, 0, 0, 36, 105},
        {"shed falling", 3, 96, 6, 0, 0, 0, 0, 36, 105},
        {"code outside the table", 12, 96, 6, 6, 120, 130, 0, 36, 80},
        {"negative code", -1, 96, 6, 6, 120, 130, 0, 36, 80},
        // Slopes stopped by a flat top at D: 96 to 120 over 4 ft each side, 2 ft flat.
        {"slope, flat, slope", 4, 96, 6, 6, 96, 120, 0, 36, (120 * 120 - 2 * 24 * 48 / 2) / 144.0f},
        // Flat at C with one corner cut down to h over 4 ft.
        {"flat then slope", 8, 96, 6, 0, 120, 0, 0, 36, (120 * 120 - 24 * 48 / 2) / 144.0f},
        // Pitches of 0 and parallel gable lines have no cut point: the top measures flat.
        {"pitch 0 on a stopped top", 4, 96, 0, 6, 96, 120, 0, 36, 80},
        {"pitch 0 on a flat top", 9, 96, 0, 0, 120, 0, 0, 36, 80},
        {"parallel gable lines", 1, 96, 6, -6, 96, 0, 0, 36, 80},
    };
    for (const Case& c : cases) {
        // The scale must not alter a real area: the same gable is expected at 105 sq ft with 36
        // and with 48.
        doc_.settings->ScaleRatio = c.scale;
        WallSpec spec;
        spec.topShape = c.topShape;
        spec.height = c.height;
        spec.pitchA = c.pitchA;
        spec.pitchB = c.pitchB;
        spec.heightC = c.heightC;
        spec.heightD = c.heightD;
        spec.allowance = c.allowance;
        const float area = Area(spec, 10.0f);
        // Tops without a cut point invite a division by zero; this check reports such a result as
        // not finite, apart from a plain wrong area.
        EXPECT_TRUE(std::isfinite(area)) << c.what;
        EXPECT_NEAR(c.squareFeet, area, 0.01f) << c.what;
    }
}

TEST_F(WallMeasuresTest, MetricAreasAreSquareMetresAndNeverNegative) {
    doc_.settings->UnitSystem = kUnitSystemMetric;
    WallSpec spec;
    EXPECT_NEAR(11520.0f / 39.37f / 39.37f, Area(spec, 10.0f), 0.001f);
    // The product would be 120 x -20 square inches; the area stops at 0 instead.
    spec.height = -20.0f;
    EXPECT_FLOAT_EQ(0.0f, Area(spec, 10.0f));
}

TEST_F(WallMeasuresTest, TopsBeyondSixteenBitsStayFinite) {
    WallSpec spec;
    spec.topShape = 5;
    spec.height = 96;
    spec.pitchA = 0.001f;
    spec.pitchB = 0.001f;
    spec.heightC = 96;
    // At a pitch of 0.001 a climb from 96 to 1e6 needs about 1.2e10 inches of run, far beyond what
    // 16 bits hold.
    spec.heightD = 1e6f;
    EXPECT_TRUE(std::isfinite(Area(spec, 10.0f)));
    // Truncate16 holds values within -32768 to 32767, cuts fractions toward zero, so -2.7 gives -2
    // and not -3, and turns NaN into 0.
    EXPECT_FLOAT_EQ(32767.0f, Truncate16(1e9f));
    EXPECT_FLOAT_EQ(-32768.0f, Truncate16(-1e9f));
    EXPECT_FLOAT_EQ(-2.0f, Truncate16(-2.7f));
    EXPECT_FLOAT_EQ(0.0f, Truncate16(NAN));
}

TEST_F(WallMeasuresTest, StretchesOfTheTwoFaces) {
    WallSpec spec;
    PlanObject* wall = AddWall(StandardFloor(1), {{0, 0}, {100, 0}}, spec);
    WallSide* side = AddWallSide(wall, 0, 1410, RGB16{65535, 65535, 65535});
    // A side without breaks: one stretch per face.
    EXPECT_FLOAT_EQ(1.0f, StartFaceStretchFraction(side, -1));
    EXPECT_FLOAT_EQ(1.0f, EndFaceStretchFraction(side, -1));
    EXPECT_FLOAT_EQ(1.0f, StartFaceStretchFraction(nullptr, -1));

    AddSideBreak(side, 25, 1);
    AddSideBreak(side, 40, 2);
    AddSideBreak(side, 75, 1);
    // Index -1 is the stretch before a face's first break; other indices count the breaks of both
    // faces together. From break 0 at 25 the start face runs past break 1, which is on the other
    // face, to break 2 at 75: 50 of 100.
    EXPECT_FLOAT_EQ(0.25f, StartFaceStretchFraction(side, -1));
    EXPECT_FLOAT_EQ(0.5f, StartFaceStretchFraction(side, 0));
    EXPECT_FLOAT_EQ(0.25f, StartFaceStretchFraction(side, 2));
    // The end face is measured from the far end. Its first stretch goes from 100 back to the break
    // at 40, which is 0.6, and the stretch after break 1 from 40 back to 0.
    EXPECT_FLOAT_EQ(0.6f, EndFaceStretchFraction(side, -1));
    EXPECT_FLOAT_EQ(0.4f, EndFaceStretchFraction(side, 1));
    EXPECT_FLOAT_EQ(1.0f, StartFaceStretchFraction(side, 3));  // past the breaks

    // A side whose ends coincide.
    side->endX = side->startX;
    side->endZ = side->startZ;
    EXPECT_FLOAT_EQ(1.0f, StartFaceStretchFraction(side, -1));
    EXPECT_FLOAT_EQ(1.0f, EndFaceStretchFraction(side, 0));
}

TEST_F(WallMeasuresTest, SegmentsOfOpenAndClosedWalls) {
    WallSpec spec;
    PlanObject* open = AddWall(StandardFloor(1), {{0, 0}, {100, 0}, {100, 100}}, spec);
    spec.closed = true;
    PlanObject* closed = AddWall(StandardFloor(1), {{0, 0}, {100, 0}, {100, 100}}, spec);
    // The last point of an open wall starts no segment, so the result is null and has to be
    // checked before use; a closed wall leads back to its first point.
    EXPECT_EQ(nullptr, SegmentEnd(open, WallPointAt(open, 2)));
    EXPECT_EQ(closed->FirstPoint, SegmentEnd(closed, WallPointAt(closed, 2)));
    EXPECT_FLOAT_EQ(100.0f, SegmentLengthInches(WallPointAt(open, 0), WallPointAt(open, 1), doc_.settings));
}

TEST_F(WallMeasuresTest, OnlyTheWallsOwnOpeningsAtTheSegmentsStartCount) {
    WallSpec spec;
    PlanObject* wall = AddWall(StandardFloor(1), {{0, 0}, {120, 0}, {120, 120}}, spec);
    PlanObject* other = AddWall(StandardFloor(1), {{0, 0}, {120, 0}}, spec);
    OpeningSpec door;
    door.style = 501;
    door.width = 36;
    door.height = 80;
    AddOpening(wall, 16, 0, door);
    AddOpening(wall, 17, 1, OpeningSpec{});
    // This wall starts at the same spot with an equal door, so matching openings by position alone
    // would count two.
    AddOpening(other, 16, 0, door);
    int doors = 0;
    int openings = 0;
    // The sizes are checked inside the callback, which proves nothing if it never runs; the counts
    // afterwards cover that.
    ForEachSegmentOpening(wall, WallPointAt(wall, 0), false, doc_.settings, [&](float w, float h) {
        EXPECT_FLOAT_EQ(36.0f, w);
        EXPECT_FLOAT_EQ(80.0f, h);
        doors++;
    });
    ForEachSegmentOpening(wall, WallPointAt(wall, 1), true, doc_.settings, [&](float, float) { openings++; });
    EXPECT_EQ(1, doors);
    EXPECT_EQ(1, openings);
    EXPECT_EQ(nullptr, SegmentWallSide(wall, wall->FirstPoint));
}

} // namespace
