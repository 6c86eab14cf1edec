// RGB and HSV on 16-bit channels: the grey and primary corners, the whole-degree hue, and the
// smallest and largest channel.
#include <gtest/gtest.h>

#include "core/base/colour_conversions.h"

namespace {

TEST(ColourConversions, RgbToHsvGivesTheHueSaturationAndValue) {
    struct Case {
        RGB16 rgb;
        HSV16 hsv;
    } cases[] = {
        {{0, 0, 0}, {kNoHue, 0, 0}},
        {{30000, 30000, 30000}, {kNoHue, 0, 30000}},
        {{65535, 0, 0}, {0, 65535, 65535}},
        {{0, 65535, 0}, {21845, 65535, 65535}},
        {{0, 0, 65535}, {43690, 65535, 65535}},
        // Magenta lies past blue: the negative hue wraps to 300 degrees.
        {{65535, 0, 65535}, {54613, 65535, 65535}},
        {{65535, 32768, 0}, {5461, 65535, 65535}},
        {{40000, 20000, 20000}, {0, 32768, 40000}},
    };
    for (const Case& c : cases) {
        HSV16 hsv = {1, 1, 1};
        RgbToHsv(&c.rgb, &hsv);
        EXPECT_EQ(hsv.hue, c.hsv.hue) << c.rgb.Red << "," << c.rgb.Green << "," << c.rgb.Blue;
        EXPECT_EQ(hsv.saturation, c.hsv.saturation) << c.rgb.Red << "," << c.rgb.Green << "," << c.rgb.Blue;
        EXPECT_EQ(hsv.value, c.hsv.value) << c.rgb.Red << "," << c.rgb.Green << "," << c.rgb.Blue;
    }
}

TEST(ColourConversions, HsvToRgbQuantisesTheHueToWholeDegrees) {
    struct Case {
        HSV16 hsv;
        RGB16 rgb;
    } cases[] = {
        {{kNoHue, 0, 30000}, {30000, 30000, 30000}},
        {{0, 0, 0}, {0, 0, 0}},
        {{0, 65535, 65535}, {65535, 0, 0}},
        {{21845, 65535, 65535}, {0, 65535, 0}},
        {{43690, 65535, 65535}, {0, 0, 65535}},
        // 65535 with a saturation counts as 360 degrees, which is red again.
        {{kNoHue, 65535, 65535}, {65535, 0, 0}},
        // Hues 0 to 91 are all 0 degrees; 92 is the first hue of 1 degree.
        {{91, 65535, 65535}, {65535, 0, 0}},
        {{92, 65535, 65535}, {65535, 1092, 0}},
        // The channel that equals the value is copied, not recomputed.
        {{5461, 32768, 40000}, {40000, 30000, 20000}},
    };
    for (const Case& c : cases) {
        RGB16 rgb = {1, 1, 1};
        HsvToRgb(&c.hsv, &rgb);
        EXPECT_EQ(rgb.Red, c.rgb.Red) << c.hsv.hue << "," << c.hsv.saturation << "," << c.hsv.value;
        EXPECT_EQ(rgb.Green, c.rgb.Green) << c.hsv.hue << "," << c.hsv.saturation << "," << c.hsv.value;
        EXPECT_EQ(rgb.Blue, c.rgb.Blue) << c.hsv.hue << "," << c.hsv.saturation << "," << c.hsv.value;
    }
}

TEST(ColourConversions, PrimariesAndGreysGoThereAndBack) {
    for (RGB16 rgb : {RGB16{0, 0, 0}, RGB16{65535, 65535, 65535}, RGB16{12345, 12345, 12345},
                      RGB16{65535, 0, 0}, RGB16{0, 65535, 0}, RGB16{0, 0, 65535}, RGB16{65535, 65535, 0}}) {
        HSV16 hsv;
        RgbToHsv(&rgb, &hsv);
        RGB16 back;
        HsvToRgb(&hsv, &back);
        EXPECT_EQ(back.Red, rgb.Red);
        EXPECT_EQ(back.Green, rgb.Green);
        EXPECT_EQ(back.Blue, rgb.Blue);
    }
    RgbToHsv(nullptr, nullptr);
    HsvToRgb(nullptr, nullptr);
}

TEST(ColourConversions, SmallestAndLargestChannelCompareUnsigned) {
    RGB16 rgb = {40000, 7, 65535};
    EXPECT_EQ(GetMinChannel(&rgb), 7);
    EXPECT_EQ(GetMaxChannel(&rgb), 65535);
    rgb = {5, 5, 5};
    EXPECT_EQ(GetMinChannel(&rgb), 5);
    EXPECT_EQ(GetMaxChannel(&rgb), 5);
}

} // namespace
