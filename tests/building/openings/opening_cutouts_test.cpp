// The cut-outs of doors and windows: the rectangle through the wall, the shaped outlines swept
// through it, the vertical flip, and what a failed allocation leaves behind.
#include <gtest/gtest.h>

#include <cmath>

#include "building/walls/wall_attachment_parts.h"
#include "core/base/memory.h"
#include "core/ids/object_kinds.h"
#include "core/records/opening_record.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "opening_fixture.h"

namespace {

class OpeningCutoutsTest : public OpeningTest {};

TEST_F(OpeningCutoutsTest, ARectangularOpeningIsOneBoxReaching2Point1BeyondEachFaceFromItsSill) {
    // A 3-inch wall is 6 display units thick: each face lies 3 off the centre line, the cut-out
    // 5.1. Floor depth and elevation lower the sill below P's height; the trim plays no part.
    struct Case {
        float depthInches, elevation, trimWidth;
        float sill;
    };
    const Case cases[] = {
        {0.0f, 0.0f, 3.0f, 0.0f},
        {0.75f, 0.0f, 3.0f, -1.5f},
        {0.75f, 10.0f, 0.0f, -11.5f},
    };
    for (const Case& c : cases) {
        PlanObject* wall = StraightWall(3.0f);
        SetFloorDepth(wall, c.depthInches);
        PlanObject* door = Place(wall, ObjectKind::Door, 500, 100.0f, 36.0f, 80.0f, c.elevation);
        Record(door)->trimWidth = c.trimWidth;
        RegenerateWallAttachment(door);
        const std::vector<PartDump> parts = DumpItemParts(door);
        ASSERT_EQ(1u, parts.size()) << Describe(parts);
        const float s = c.sill, h = c.sill - 80.0f;
        const std::vector<PartPoint> face1 = {
            {118, s, -5.1f}, {118, h, -5.1f}, {82, h, -5.1f}, {82, s, -5.1f}};
        const std::vector<PartPoint> face2 = {{118, s, 5.1f}, {118, h, 5.1f}, {82, h, 5.1f}, {82, s, 5.1f}};
        EXPECT_EQ(ObjectKind::OpeningCutout, parts[0].kind);
        EXPECT_EQ(2, parts[0].rows);
        EXPECT_EQ(face1, parts[0].Row(0)) << Describe(parts);
        EXPECT_EQ(face2, parts[0].Row(1)) << Describe(parts);
    }
}

TEST_F(OpeningCutoutsTest, ShapedOutlinesFollowTheirStyleAndStayOnTheSill) {
    // P and Q lie 36 apart at x 82 and 118 unless the width says otherwise; heights grow downward,
    // so the top of a shape is its least height.
    struct Case {
        int16_t kind, style;
        float width, height;
        size_t pointsPerRow;
        float top;    // least height
        float firstX; // the first outline point's x
        const char* why;
    };
    const Case cases[] = {
        {ObjectKind::Window, 601, 36, 30, 19, -18, 82, "half round: the arch alone, its crown 18 up"},
        {ObjectKind::Window, 604, 36, 10, 21, -19, 82,
         "arch window too low for its arch stands it on a rise of 1"},
        {ObjectKind::Door, 504, 36, 10, 21, -19, 82, "an arched opening too low likewise keeps a rise of 1"},
        {ObjectKind::Door, 506, 36, 60, 21, -60, 82, "arch door: the crown at the record's height"},
        {ObjectKind::Window, 611, 40, 15, 5, -21, 80, "chip corner with the height below the chip: 21"},
        {ObjectKind::Window, 613, 40, 50, 6, -50, 80, "double chip corner"},
        {ObjectKind::Window, 618, 36, 50, 3, -18, 82, "triangle: the apex W/2 up"},
        {ObjectKind::Window, 622, 30, 50, 10, -30, 100, "octagon: W tall whatever the height, from mid-sill"},
        {ObjectKind::Window, 623, 36, 5, 37, -36, 100,
         "circle: W tall whatever the height, from its lowest point"},
    };
    for (const Case& c : cases) {
        PlanObject* wall = StraightWall();
        PlanObject* item = Place(wall, c.kind, c.style, 100.0f, c.width, c.height);
        RegenerateWallAttachment(item);
        const std::vector<PartDump> parts = DumpItemParts(item);
        ASSERT_FALSE(parts.empty()) << c.why;
        const PartDump& cutout = parts[0];
        EXPECT_EQ(ObjectKind::OpeningCutout, cutout.kind) << c.why;
        EXPECT_EQ(2, cutout.rows) << c.why;
        EXPECT_EQ(c.pointsPerRow * 2, cutout.points.size()) << c.why << "\n" << Describe(parts);
        float least = 0.0f, greatest = 0.0f;
        HeightRange(cutout, &least, &greatest);
        EXPECT_FLOAT_EQ(c.top, least) << c.why;
        EXPECT_GE(greatest, -0.01f) << c.why;
        EXPECT_LE(greatest, 0.01f) << c.why << ": nothing below the sill";
        EXPECT_NEAR(c.firstX, cutout.points[0].x, 0.01f) << c.why;
        // Windows reach 2.0 beyond a face of the 8-unit wall, arched doors 2.1; the copy lies as
        // far beyond the other face.
        const float reach = c.kind == ObjectKind::Door ? 6.1f : 6.0f;
        EXPECT_NEAR(-reach, cutout.points[0].y, 0.01f) << c.why;
        EXPECT_NEAR(reach, cutout.points[c.pointsPerRow].y, 0.01f) << c.why;
    }
}

TEST_F(OpeningCutoutsTest, AFlippedHalfRoundIsLaidOutFromQWithTheSameCrown) {
    PlanObject* wall = StraightWall();
    PlanObject* window = Place(wall, ObjectKind::Window, 601, 100.0f, 36.0f, 30.0f);
    RegenerateWallAttachment(window);
    const std::vector<PartPoint> plain = DumpItemParts(window)[0].Row(0);
    Record(window)->flip = 1;
    RegenerateWallAttachment(window);
    const std::vector<PartPoint> flipped = DumpItemParts(window)[0].Row(0);
    ASSERT_EQ(19u, plain.size());
    ASSERT_EQ(19u, flipped.size());
    EXPECT_EQ((PartPoint{100, -18, -6}), plain[9]);
    EXPECT_EQ(82.0f, plain[0].x);
    // Laid out from Q, the outline stands beyond the other face and starts at Q's end.
    EXPECT_EQ((PartPoint{100, -18, 6}), flipped[9]);
    EXPECT_EQ(118.0f, flipped[0].x);
}

TEST_F(OpeningCutoutsTest, FlippingVerticallyTurnsTheShapeOverWithinItsOpening) {
    // The mirror line is the middle of the cut-out's whole height, so a turned shape fills the
    // same span of heights: a triangle's apex comes down to the sill, a half round's crown too.
    struct Case {
        int16_t style;
        float width;
        float apexBefore, apexAfter;
    };
    const Case cases[] = {{618, 36, -18, 0}, {601, 36, -18, 0}};
    for (const Case& c : cases) {
        PlanObject* wall = StraightWall();
        PlanObject* window = Place(wall, ObjectKind::Window, c.style, 100.0f, c.width, 40.0f);
        RegenerateWallAttachment(window);
        float least = 0.0f, greatest = 0.0f;
        HeightRange(DumpItemParts(window)[0], &least, &greatest);
        Record(window)->optionA = 1;
        RegenerateWallAttachment(window);
        const std::vector<PartDump> parts = DumpItemParts(window);
        float leastAfter = 0.0f, greatestAfter = 0.0f;
        HeightRange(parts[0], &leastAfter, &greatestAfter);
        EXPECT_FLOAT_EQ(least, leastAfter) << c.style;
        EXPECT_FLOAT_EQ(greatest, greatestAfter) << c.style;
        bool apexFound = false;
        for (const PartPoint& p : parts[0].Row(0)) {
            if (p.x == 100.0f) {
                EXPECT_FLOAT_EQ(c.apexAfter, p.height) << c.style;
                apexFound = true;
            }
        }
        EXPECT_TRUE(apexFound) << Describe(parts);
    }
}

TEST_F(OpeningCutoutsTest, OctagonsAndCirclesIgnoreTheVerticalFlip) {
    for (int16_t style : {622, 623}) {
        PlanObject* wall = StraightWall();
        PlanObject* window = Place(wall, ObjectKind::Window, style, 100.0f, 30.0f, 40.0f);
        RegenerateWallAttachment(window);
        const std::vector<PartDump> plain = DumpItemParts(window);
        Record(window)->optionA = 1;
        RegenerateWallAttachment(window);
        EXPECT_EQ(Describe(plain), Describe(DumpItemParts(window))) << style;
    }
}

TEST_F(OpeningCutoutsTest, AFailedAllocationLeavesTheOldCutoutOrAWholeNewOne) {
    // Whichever allocation fails, the window never ends without a cut-out or with half of one.
    for (int16_t style : {600, 601, 611}) {
        PlanObject* wall = StraightWall();
        PlanObject* window = Place(wall, ObjectKind::Window, style, 100.0f, 36.0f, 40.0f);
        Record(window)->optionC = 0;
        RegenerateWallAttachment(window);
        const std::string old = Describe(DumpItemParts(window));
        Record(window)->width = 30.0f;
        window->FirstPoint->X = 85.0f;
        window->FirstPoint->Next->X = 115.0f;
        RegenerateWallAttachment(window);
        const std::string renewed = Describe(DumpItemParts(window));
        ASSERT_NE(old, renewed);
        bool failedOnce = false;
        for (long n = 1; n < 80; n++) {
            Record(window)->width = 36.0f;
            window->FirstPoint->X = 82.0f;
            window->FirstPoint->Next->X = 118.0f;
            RegenerateWallAttachment(window);
            Record(window)->width = 30.0f;
            window->FirstPoint->X = 85.0f;
            window->FirstPoint->Next->X = 115.0f;
            FailAllocationAfter(n);
            RegenerateWallAttachment(window);
            FailAllocationAfter(0);
            const std::string now = Describe(DumpItemParts(window));
            EXPECT_TRUE(now == old || now == renewed) << style << " failing allocation " << n << ":\n" << now;
            failedOnce = failedOnce || now == old;
        }
        EXPECT_TRUE(failedOnce) << style;
    }
}

} // namespace
