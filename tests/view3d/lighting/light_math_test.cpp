// The lighting arithmetic of final-quality frames: composition, falloff, the light views a fixture
// costs, the soft samples, the sun map's size and tiles, and the time text.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "io/symbol_codes.h"
#include "view3d/lighting/light_math.h"

namespace {

TEST(ComposeLitPixelsTest, MovesEachChannelTowardsTheBrightPictureByTheLight) {
    const struct {
        uint8_t base[3], bright[3];
        float light;
        uint8_t expected[3];
    } cases[] = {
        {{10, 100, 200}, {30, 200, 250}, 0.0f, {10, 100, 200}},   // unlit: the base picture
        {{10, 100, 200}, {30, 200, 250}, 1.0f, {30, 200, 250}},   // fully lit: the bright one
        {{10, 100, 200}, {31, 201, 251}, 0.5f, {20, 150, 225}},   // truncated half steps
        {{120, 80, 40}, {100, 180, 40}, 1.0f, {120, 180, 40}},    // darker when bright: unchanged
        {{0, 255, 254}, {255, 0, 255}, 0.75f, {191, 255, 254}},
    };
    for (const auto& c : cases) {
        uint8_t base[3] = {c.base[0], c.base[1], c.base[2]};
        ComposeLitPixels(base, c.bright, &c.light, 1);
        for (int ch = 0; ch < 3; ch++) {
            EXPECT_EQ(c.expected[ch], base[ch]) << "light " << c.light << " channel " << ch;
        }
    }
}

TEST(LightFalloffTest, RoundBeamAndRingModes) {
    const RECT rect = {0, 0, 200, 100};
    // Mode 1: the centre is full light, the edge of the inscribed circle (radius 50) none.
    EXPECT_FLOAT_EQ(0.0f, LightFalloff(100, 50, rect, 0, 1));
    EXPECT_FLOAT_EQ(0.5f, LightFalloff(125, 50, rect, 0, 1));
    EXPECT_FLOAT_EQ(0.25f, LightFalloff(125, 50, rect, 1, 1));   // squared once
    EXPECT_FLOAT_EQ(0.0625f, LightFalloff(125, 50, rect, 2, 1)); // twice
    EXPECT_FLOAT_EQ(-1.0f, LightFalloff(150, 50, rect, 0, 1));
    EXPECT_FLOAT_EQ(-1.0f, LightFalloff(100, 0, rect, 0, 1));
    // Modes 2 to 5 along the height (y from the top), nothing at or below the bottom.
    const struct {
        int16_t mode;
        int32_t exponent;
        float y, expected;
    } cases[] = {
        {2, 0, 25, 0.75f},  {2, 1, 25, 0.5625f},  {3, 0, 25, 0.25f},   {3, 1, 50, 0.25f},
        {4, 0, 50, 0.5f},   {4, 1, 50, 0.125f},   {4, 2, 50, 0.0078125f}, {5, 1, 80, 0.32f},
        {2, 0, 100, -1.0f}, {3, 2, 120, -1.0f},   {5, 0, 100, -1.0f},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(c.expected, LightFalloff(40, c.y, rect, c.exponent, c.mode), 1e-6)
            << "mode " << c.mode << " exponent " << c.exponent << " y " << c.y;
    }
}

TEST(LitByViewTest, StrictlyInFrontOrAPlainColourUnderTheMaskRule) {
    const uint8_t white[3] = {255, 255, 255}, red[3] = {255, 0, 0}, plain[3] = {200, 180, 150};
    EXPECT_TRUE(LitByView(0.4, 0.5f, white, true));
    EXPECT_FALSE(LitByView(0.5, 0.5f, white, true));    // as deep as the map: not lit
    EXPECT_FALSE(LitByView(0.6, 0.5f, red, true));      // a full channel takes the shadow
    EXPECT_TRUE(LitByView(0.6, 0.5f, plain, true));     // a plain colour does not
    EXPECT_FALSE(LitByView(0.6, 0.5f, plain, false));   // soft samples shadow every surface
}

TEST(LightViewsTest, ViewsByCodeAmbientFlagAndShadowQuality) {
    // Low shadow quality: 8 passes give 4 soft samples, 15 and 24 give 8, 4 none (single views).
    EXPECT_EQ(4, SoftShadowSamples(8, true, false));
    EXPECT_EQ(8, SoftShadowSamples(15, true, false));
    EXPECT_EQ(8, SoftShadowSamples(24, true, false));
    EXPECT_EQ(0, SoftShadowSamples(4, true, false));
    EXPECT_EQ(15, SoftShadowSamples(15, false, false));
    EXPECT_EQ(0, SoftShadowSamples(4, false, true));
    EXPECT_EQ(4, SoftShadowSamples(24, false, true));

    const struct {
        int16_t code;
        bool on, ambient, antialias;
        int32_t expected;
    } cases[] = {
        {SymbolCode::FixtureLight, true, false, true, 16},   // a ring of 4 views, 4 samples each
        {SymbolCode::FixtureLight, true, false, false, 4},
        {SymbolCode::FixtureLight, false, true, true, 0},    // off: no light at all
        {SymbolCode::RecessedLight, true, false, true, 1},
        {SymbolCode::RecessedLight, true, true, true, 17},
        {SymbolCode::RecessedLight, false, true, false, 4},  // off, ambient: its ring only
        {SymbolCode::RecessedUpLight, true, true, false, 5},
        {SymbolCode::LandscapeLightUp, true, true, true, 1}, // no ring for landscape and path lights
        {SymbolCode::PathLight, false, true, true, 0},
        {SymbolCode::PointLight, true, false, true, 2},
        {SymbolCode::PointLight, true, true, true, 34},      // both ways: twice the ring
        {SymbolCode::PointLight, false, true, false, 8},
        {SymbolCode::FloodLight, true, true, true, 0},       // counted with its wall
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.expected, FixtureLightViews(c.code, c.on, c.ambient, c.antialias, 4))
            << "code " << c.code << " on " << c.on << " ambient " << c.ambient << " antialias " << c.antialias;
    }
}

TEST(SoftShadowJitterTest, SmallTablesAndTheFourSampleTableForOtherCounts) {
    double x, y;
    SoftShadowJitter(2, 1, &x, &y);
    EXPECT_DOUBLE_EQ(-0.246490, x);
    EXPECT_DOUBLE_EQ(-0.249999, y);
    SoftShadowJitter(3, 2, &x, &y);
    EXPECT_DOUBLE_EQ(0.117148, x);
    EXPECT_DOUBLE_EQ(-0.117570, y);
    SoftShadowJitter(3, 3, &x, &y);
    EXPECT_DOUBLE_EQ(0.0, x);
    // 6 samples take the 4-sample table; 8 its own.
    SoftShadowJitter(6, 0, &x, &y);
    EXPECT_DOUBLE_EQ(-0.208147, x);
    SoftShadowJitter(8, 0, &x, &y);
    EXPECT_DOUBLE_EQ(-0.334818, x);
}

TEST(LightViewShiftTest, TowardsTheViewerAndUpWithDistance) {
    float o[3];
    // A recessed light seen from 300 away along +x (angle 0): 1.5 back towards the eye, 2.5 up.
    LightViewShift(SymbolCode::RecessedLight, 300.0f, 0.0f, 0.0f, 90.0f, 0.0, true, o);
    EXPECT_NEAR(-1.5f, o[0], 1e-5);
    EXPECT_NEAR(2.5f, o[1], 1e-5);
    EXPECT_NEAR(0.0f, o[2], 1e-5);
    // Farther than 600 the lift grows with the distance.
    LightViewShift(SymbolCode::RecessedLight, 1200.0f, 0.0f, 0.0f, 90.0f, 0.0, true, o);
    EXPECT_NEAR(1200.0f * 0.00167f * 2.5f, o[1], 1e-4);
    // The second pass of a light shining both ways stays level and moves 1.
    LightViewShift(SymbolCode::PointLight, 300.0f, 0.0f, 0.0f, -90.0f, 0.0, false, o);
    EXPECT_NEAR(-1.0f, o[0], 1e-5);
    EXPECT_NEAR(0.0f, o[1], 1e-5);
    // The sun rises by the distance over the map's width, plus 1.
    LightViewShift(1, 500.0f, 0.0f, 0.0f, 45.0f, 1000.0, false, o);
    EXPECT_NEAR(1.5f, o[1], 1e-5);
    EXPECT_NEAR(0.0f, o[0], 1e-5);
    // Along the aim: a sphere point of the asked length.
    float v[3];
    DirectionOnSphere(2.0f, 30.0f, 40.0f, v);
    EXPECT_NEAR(2.0f, std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]), 1e-4);
}

TEST(RenderTimeTextTest, SecondsUpToAMinuteThenMinutes) {
    EXPECT_EQ("60.00 Seconds To Render", RenderTimeText(60.0f));
    EXPECT_EQ("1.02 Minutes To Render", RenderTimeText(61.0f));
    EXPECT_EQ("0.25 Seconds To Render", RenderTimeText(0.25f));
}

TEST(SunMapTest, AngleHalfSizeAndTileFactor) {
    EXPECT_FLOAT_EQ(90.0f, SunMapAngle(120.0f));
    EXPECT_FLOAT_EQ(45.0f, SunMapAngle(45.0f));
    EXPECT_FLOAT_EQ(500.0f, SunMapHalfSize(100.0f));
    EXPECT_FLOAT_EQ(1400.0f, SunMapHalfSize(2400.0f));
    const struct {
        int16_t quality;
        float t;
        int32_t tiles;
    } cases[] = {
        {0, 5000, 1}, {1, 500, 1},  {2, 500, 2},    {3, 500, 4},     {6, 500, 10},   {7, 500, 2},
        {-1, 500, 4}, {-1, 1000, 4}, {-1, 1001, 6}, {-1, 2500, 8},   {-1, 3500, 10},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.tiles, SunMapTileFactor(c.quality, c.t)) << "quality " << c.quality << " t " << c.t;
    }
}

TEST(SunMapTest, ALargeWindowGetsTheLargestTileFactorThatFits) {
    EXPECT_EQ(10, FittingSunTileFactor(10, 800, 600));   // 193 MB
    EXPECT_EQ(8, FittingSunTileFactor(10, 1024, 768));   // 316 MB would not fit, 202 MB does
    EXPECT_EQ(1, FittingSunTileFactor(4, 9000, 9000));
    EXPECT_EQ(1, FittingSunTileFactor(1, 9000, 9000));
}

TEST(SunMapTest, TilesWithoutGeometryAreFound) {
    // A 4 x 2 depth map, empty (1.0) but for one point at column 3, row 1.
    std::vector<float> depth(8, 1.0f);
    depth[1 * 4 + 3] = 0.4f;
    EXPECT_FALSE(TileHasGeometry(4, 0, 2, 0, 2, depth.data()));
    EXPECT_TRUE(TileHasGeometry(4, 2, 4, 0, 2, depth.data()));
    EXPECT_FALSE(TileHasGeometry(4, 2, 4, 0, 1, depth.data()));   // its row lies outside
}

} // namespace
