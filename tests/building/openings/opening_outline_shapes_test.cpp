// The outlines of door and window openings as the wall's 3D model cuts them: the point count of
// every style, the arcs' radii and rises, the hand on both faces and the vertical flip.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "building/openings/opening_outline_shapes.h"

namespace {

using Shape = std::vector<OpeningShapePoint>;

Shape Outline(int16_t style, float w, float h, int faceSide = 0, bool hand = false, bool flip = false) {
    return OpeningOutlineShape(style, w, h, faceSide, hand, flip);
}

float LowestUp(const Shape& s) {
    return std::min_element(s.begin(), s.end(), [](auto& a, auto& b) { return a.up < b.up; })->up;
}

float HighestUp(const Shape& s) {
    return std::max_element(s.begin(), s.end(), [](auto& a, auto& b) { return a.up < b.up; })->up;
}

TEST(OpeningOutlineShapesTest, EveryStyleHasItsFamilysPointCountAndTheOthersNone) {
    struct Range {
        int16_t first, last;
        size_t points;
    };
    const Range ranges[] = {
        {500, 503, 4},   {504, 507, 21}, {508, 511, 4},  {512, 512, 0},  {513, 513, 4},  {514, 599, 0},
        {600, 600, 4},   {601, 602, 19}, {603, 604, 21}, {605, 608, 12}, {609, 610, 11}, {611, 612, 5},
        {613, 613, 6},   {614, 615, 4},  {616, 617, 3},  {618, 618, 3},  {619, 619, 5},  {620, 621, 4},
        {622, 622, 8},   {623, 623, 36}, {624, 625, 11}, {626, 626, 0},  {499, 499, 0},  {627, 627, 0},
    };
    for (const Range& r : ranges) {
        for (int16_t style = r.first; style <= r.last; style++) {
            EXPECT_EQ(r.points, Outline(style, 36.0f, 48.0f).size()) << "style " << style;
        }
    }
}

TEST(OpeningOutlineShapesTest, ArcsKeepTheirRadiusAndSpringAtTheirRise) {
    // Quarter Round 40 x 10: a quarter circle of the full width about the right jamb's foot, the
    // height playing no part.
    const Shape quarter = Outline(609, 40.0f, 10.0f);
    for (size_t i = 0; i + 1 < quarter.size(); i++) {
        EXPECT_NEAR(40.0f, std::hypot(quarter[i].along - 20.0f, quarter[i].up), 1e-3f) << i;
    }
    EXPECT_FLOAT_EQ(40.0f, HighestUp(quarter));

    // 36 wide and 10 high, so half the width stands above the height: the Arch Window takes a
    // rise of 1 (crown 19 above the sill), the Arched Opening door springs 8 below the sill.
    const Shape arch = Outline(604, 36.0f, 10.0f);
    EXPECT_FLOAT_EQ(19.0f, arch[10].up);
    EXPECT_FLOAT_EQ(0.0f, arch[10].along);
    EXPECT_NEAR(1.0f, arch[1].up, 1e-4f);
    const Shape door = Outline(504, 36.0f, 10.0f);
    EXPECT_NEAR(-8.0f, door[1].up, 1e-4f);
    EXPECT_FLOAT_EQ(10.0f, door[10].up);

    // The elliptical window's arc is half as high as wide, its crown at the window's height.
    const Shape ellipse = Outline(603, 36.0f, 48.0f);
    EXPECT_FLOAT_EQ(39.0f, ellipse[1].up);
    EXPECT_FLOAT_EQ(48.0f, ellipse[10].up);

    // The Quarter Arch Window's leg starts one below the sill, and its last point is on it.
    const Shape quarterArch = Outline(605, 30.0f, 50.0f);
    EXPECT_FLOAT_EQ(-15.0f, quarterArch.front().along);
    EXPECT_FLOAT_EQ(-1.0f, quarterArch.front().up);
    EXPECT_FLOAT_EQ(15.0f, quarterArch.back().along);
    EXPECT_FLOAT_EQ(0.0f, quarterArch.back().up);
    EXPECT_FLOAT_EQ(50.0f, quarterArch[quarterArch.size() - 2].up);
}

TEST(OpeningOutlineShapesTest, TheWidthAloneSizesTheCircleOctagonAndParallelogram) {
    for (float height : {5.0f, 24.0f, 80.0f}) {
        const Shape circle = Outline(623, 24.0f, height);
        EXPECT_NEAR(0.0f, LowestUp(circle), 1e-4f);
        EXPECT_NEAR(24.0f, HighestUp(circle), 1e-4f);
        for (const OpeningShapePoint& p : circle) {
            EXPECT_NEAR(12.0f, std::hypot(p.along, p.up - 12.0f), 1e-4f);
        }
        const Shape octagon = Outline(622, 24.0f, height);
        EXPECT_FLOAT_EQ(24.0f, HighestUp(octagon));
        EXPECT_NEAR(-4.8f, octagon.front().along, 1e-4f);
        const Shape parallelogram = Outline(620, 24.0f, height);
        EXPECT_FLOAT_EQ(24.0f, HighestUp(parallelogram));
        EXPECT_FLOAT_EQ(-6.0f, parallelogram[1].along);
    }
}

TEST(OpeningOutlineShapesTest, LowShapesAreRaisedOverTheirSlopes) {
    // A chip, a trapezoid's slope or a pentagon's roof taller than the window lifts its top one
    // unit above the slope.
    EXPECT_FLOAT_EQ(21.0f, HighestUp(Outline(611, 40.0f, 10.0f)));
    EXPECT_FLOAT_EQ(41.0f, HighestUp(Outline(614, 40.0f, 10.0f)));
    EXPECT_FLOAT_EQ(21.0f, HighestUp(Outline(619, 40.0f, 10.0f)));
    EXPECT_FLOAT_EQ(40.0f, HighestUp(Outline(616, 40.0f, 10.0f)));
}

TEST(OpeningOutlineShapesTest, AHandedShapeKeepsItsCornerOnBothFaces) {
    // The second face runs the other way, so its outline is mirrored along it: the same corner of
    // the wall. The chip corner window's chip (from its point 1) is on the wall's left unhanded
    // and on its right handed, on either face; a pentagon has no hand.
    struct Case {
        int faceSide;
        bool hand;
        float chipAlong;  // along the face
    };
    const Case cases[] = {{0, false, -20.0f}, {0, true, 20.0f}, {1, false, 20.0f}, {1, true, -20.0f}};
    for (const Case& c : cases) {
        const Shape chip = Outline(611, 40.0f, 50.0f, c.faceSide, c.hand);
        EXPECT_FLOAT_EQ(c.chipAlong, chip[1].along) << c.faceSide << c.hand;
        const Shape pentagon = Outline(619, 40.0f, 50.0f, c.faceSide, c.hand);
        EXPECT_FLOAT_EQ(c.faceSide == 1 ? 20.0f : -20.0f, pentagon.front().along);
    }
}

TEST(OpeningOutlineShapesTest, AFlippedShapeTurnsOverWithinItsHeightsUnlessItIsSymmetric) {
    // A flipped Half Round Window has its straight edge on top.
    const Shape half = Outline(601, 36.0f, 40.0f, 0, false, true);
    EXPECT_FLOAT_EQ(18.0f, HighestUp(half));
    EXPECT_FLOAT_EQ(18.0f, half.front().up);
    EXPECT_FLOAT_EQ(18.0f, half.back().up);
    EXPECT_FLOAT_EQ(0.0f, half[9].up);
    // The triangle turns over too, the rectangle, octagon and circle do not.
    EXPECT_FLOAT_EQ(20.0f, Outline(618, 40.0f, 50.0f, 0, false, true).front().up);
    for (int16_t style : {500, 600, 622, 623}) {
        const Shape plain = Outline(style, 40.0f, 50.0f);
        const Shape flipped = Outline(style, 40.0f, 50.0f, 0, false, true);
        for (size_t i = 0; i < plain.size(); i++) {
            EXPECT_FLOAT_EQ(plain[i].up, flipped[i].up) << style << " point " << i;
        }
    }
}

} // namespace
