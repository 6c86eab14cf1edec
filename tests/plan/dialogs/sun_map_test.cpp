// The sun dialogs' world map projection and the degree, minute and second texts of places.
#include <gtest/gtest.h>

#include <string>

#include "plan/dialogs/sun_map.h"

namespace {

// A corner away from the origin exposes a projection that ignores the rectangle's offset. Right
// and bottom lie one past the last pixel.
const RECT kMap = {10, 20, 10 + kSunMapWidth, 20 + kSunMapHeight};

TEST(SunMapTest, PixelsOnBoundariesAndBetweenThem) {
    struct Case {
        POINT offset;          // from the map's corner
        float longitude, latitude;
    } cases[] = {
        {{0, 0}, -180, 85},
        {{455, 231}, 180, -59},    // the last column and row end on the map's last pixel
        {{19, 32}, -165, 75},
        {{56, 90}, -135, 45},
        {{227, 151}, 0, 0},        // 56 + 19 * (12 - 3)
        {{436, 212}, 165, -45},
        {{265, 141}, 30, 7.8947f}, // a band of 19 pixels from 151 up to 132: 10 of them
        {{28, 48}, -157.8947f, 67.5f},
    };
    // Coordinates are interpolated within a band. Column 28 lies 9 pixels into the 19-pixel band
    // that starts at column 19: -165 + 15 * 9 / 19 = -157.8947. Row 48 gives 67.5, halfway from 75
    // to 60.
    for (const Case& c : cases) {
        POINT pixel = {kMap.left + c.offset.x, kMap.top + c.offset.y};
        float longitude = 999, latitude = 999;
        ASSERT_TRUE(MapPointToCoordinates(kMap, pixel, &longitude, &latitude)) << c.offset.x;
        EXPECT_NEAR(c.longitude, longitude, 1e-3) << c.offset.x;
        EXPECT_NEAR(c.latitude, latitude, 1e-3) << c.offset.y;
        POINT back = {-1, -1};
        // The way back starts from the floats just computed, so rounding must absorb their error
        // and land on the same pixel.
        ASSERT_TRUE(CoordinatesToMapPoint(kMap, &back, longitude, latitude)) << c.offset.x;
        EXPECT_EQ(pixel.x, back.x) << c.offset.x;
        EXPECT_EQ(pixel.y, back.y) << c.offset.y;
    }
}

TEST(SunMapTest, PlacesTakeTheNearestPixelOfTheirInterval) {
    struct Case {
        float longitude, latitude;
        POINT offset;
    } cases[] = {
        {-77.04f, 38.91f, {129, 99}},   // 113 + 19 * 12.96 / 15 = 129.4; 90 + 22 * 6.09 / 15 = 98.9
        {2.35f, 48.86f, {230, 83}},
        {85.32f, 27.72f, {335, 115}},   // 112 + 20 * 2.28 / 15 = 115.04
        {-10.0f, -52.0f, {214, 222}},   // 212 + 19 * 7 / 14 = 221.5 -> 222
        {179.9f, 84.99f, {455, 0}},
    };
    // Rounding goes to the nearest pixel: longitude 2.35 lies at 227 + 19 * 2.35 / 15 = 229.98 and
    // becomes 230, where truncation would give 229.
    for (const Case& c : cases) {
        POINT pixel = {-1, -1};
        ASSERT_TRUE(CoordinatesToMapPoint(kMap, &pixel, c.longitude, c.latitude)) << c.longitude;
        EXPECT_EQ(kMap.left + c.offset.x, pixel.x) << c.longitude;
        EXPECT_EQ(kMap.top + c.offset.y, pixel.y) << c.latitude;
    }
}

TEST(SunMapTest, PlacesAndPixelsOffTheMapLeaveTheOutputs) {
    // Each place lies at most one degree beyond a limit: 85 north, 59 south, 180 east or 180 west.
    const struct {
        float longitude, latitude;
    } places[] = {{0, 85.5f}, {0, -59.5f}, {180.5f, 0}, {-181, 0}};
    for (const auto& place : places) {
        POINT pixel = {7, 8};
        EXPECT_FALSE(CoordinatesToMapPoint(kMap, &pixel, place.longitude, place.latitude));
        EXPECT_EQ(7, pixel.x);
        EXPECT_EQ(8, pixel.y);
    }
    const POINT pixels[] = {{kMap.left - 1, kMap.top}, {kMap.left, kMap.top + kSunMapHeight},
                            {kMap.left + kSunMapWidth, kMap.top}};
    for (POINT pixel : pixels) {
        // A failed conversion must return false and leave the 7 and 8 put in here.
        float longitude = 7, latitude = 8;
        EXPECT_FALSE(MapPointToCoordinates(kMap, pixel, &longitude, &latitude));
        EXPECT_EQ(7, longitude);
        EXPECT_EQ(8, latitude);
    }
}

TEST(SunMapTest, CoordinateTextsTruncateEveryPart) {
    struct Case {
        float longitude, latitude;
        // The literals are split after \xB0 because a hex escape also takes in the hex digits that
        // follow it, such as the 30 of the minutes.
        const char* longitudeText;
        const char* latitudeText;
    } cases[] = {
        {2.5f, 48.5f, "2\xB0" "30'0\" E", "48\xB0" "30'0\" N"},
        {-77.04f, -33.87f, "77\xB0" "2'24\" W", "33\xB0" "52'11\" S"},
        {0, 0, "0\xB0" "0'0\" E", "0\xB0" "0'0\" S"},             // east at 0, south at 0
        {-0.9999f, 59.99999f, "0\xB0" "59'59\" W", "59\xB0" "59'59\" N"},
    };
    // 33.87 degrees is 33 degrees, 52 minutes and 12 seconds, but the nearest float is slightly
    // smaller, so the seconds come to 11.99 and are cut to 11. Nothing carries upward either:
    // 59.99999 stays at 59 degrees, 59 minutes and 59 seconds.
    for (const Case& c : cases) {
        char longitude[32], latitude[32];
        FormatCoordinateTexts(c.longitude, c.latitude, longitude, sizeof longitude, latitude, sizeof latitude);
        EXPECT_STREQ(c.longitudeText, longitude);
        EXPECT_STREQ(c.latitudeText, latitude);
    }
    CoordinateFields fields;
    // The texts hold magnitudes without a sign, the longitude's three parts first, so -77.04 gives
    // "77".
    SplitCoordinatesDMS(-77.04f, 48.5f, &fields);
    const char* expected[6] = {"77", "2", "24", "48", "30", "0"};
    for (int i = 0; i < 6; i++) {
        EXPECT_STREQ(expected[i], fields.texts[i]) << i;
    }
}

TEST(SunMapTest, TypedFieldsAreHeldToTheMap) {
    struct Case {
        bool latitude, negative;   // negative: south or west
        int typed[3];
        int clamped[3];
        float angle;
    } cases[] = {
        {true, false, {91, 10, 10}, {85, 0, 0}, 85},
        {true, true, {60, 30, 0}, {59, 0, 0}, -59},
        {true, true, {58, 75, -3}, {58, 59, 0}, -58.98333f},
        {true, false, {-4, 30, 0}, {0, 30, 0}, 0.5f},   // no negative degrees in the field
        {false, true, {200, 5, 5}, {180, 0, 0}, -180},
        {false, false, {77, 2, 24}, {77, 2, 24}, 77.04f},
    };
    // Unclamped fields still give an angle on the map.
    EXPECT_FLOAT_EQ(85, LatitudeFromDMS(91, 10, 10, false));
    // The angle functions apply the limits themselves: the second beyond 180 is dropped here, and
    // below 75 minutes and 99 seconds count as 59 each.
    EXPECT_FLOAT_EQ(-180, LongitudeFromDMS(180, 0, 1, true));
    EXPECT_FLOAT_EQ(10 + 59 / 60.0f + 59 / 3600.0f, LongitudeFromDMS(10, 75, 99, false));
    for (const Case& c : cases) {
        // The dialog clamps what was typed, then reads the angle from the clamped fields.
        int d = c.typed[0], m = c.typed[1], s = c.typed[2];
        float angle = 0;
        if (c.latitude) {
            // Latitude needs the direction because its limit is 85 north but 59 south; longitude's
            // is 180 both ways. At the limit minutes and seconds become 0. Below it they are held
            // to 0 through 59: 58, 75, -3 south becomes 58, 59, 0, or -(58 + 59 / 60) = -58.98333.
            ClampLatitudeDMS(&d, &m, &s, c.negative);
            angle = LatitudeFromDMS(d, m, s, c.negative);
        } else {
            ClampLongitudeDMS(&d, &m, &s);
            angle = LongitudeFromDMS(d, m, s, c.negative);
        }
        EXPECT_NEAR(c.angle, angle, 1e-4) << c.typed[0];
        EXPECT_EQ(c.clamped[0], d) << c.typed[0];
        EXPECT_EQ(c.clamped[1], m) << c.typed[0];
        EXPECT_EQ(c.clamped[2], s) << c.typed[0];
    }
}

} // namespace
