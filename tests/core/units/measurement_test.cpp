// Lengths, angles and pitches as text in both unit systems, under a decimal-point and a
// decimal-comma locale.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "../current_design.h"
#include "core/base/number_text.h"
#include "core/units/measurement.h"
#include "support/test_locale.h"

namespace {

// The texts below are written with a point; under a decimal-comma locale each point is a comma.
std::string InLocale(std::string text, char separator) {
    // Only points are swapped, so the expected text must not contain a point with any other
    // meaning.
    if (separator != '.') {
        for (char& c : text) {
            if (c == '.') {
                c = ',';
            }
        }
    }
    return text;
}

// Runs each TEST_P once per decimal separator. Members are built in the order they are declared,
// so the locale is in force before the design exists and lasts until the design is gone.
class MeasurementTest : public testing::TestWithParam<const char*> {
protected:
    MeasurementTest() : locale_(GetParam()) {}

    char Separator() const { return GetParam()[0]; }

    ScopedDecimalSeparator locale_;
    CurrentDesign design_;
};

INSTANTIATE_TEST_SUITE_P(Locales, MeasurementTest, testing::Values(".", ","),
                         [](const testing::TestParamInfo<const char*>& info) {
                             // Test names may hold only letters, digits and underscores, so the
                             // separators "." and "," need a spelled-out name.
                             return DecimalSeparatorName(info.param);
                         });

// Lengths are in inches. The format is read as imperial bits or as a metric code, depending on
// whether the test calls UseImperial or UseMetric.
struct LengthCase {
    float length;
    int16_t format;
    const char* text;
};

TEST_P(MeasurementTest, ImperialLengthsFollowTheFormatBits) {
    // Bit 0x20 splits off feet and 0x40 writes fractions instead of decimals. Bits 0x01, 0x02,
    // 0x04 and 0x08 round to whole, half, quarter and eighth inches, and with none of them
    // sixteenths apply. So 100.3 with 0x70 has 0.3 x 16 = 4.8, rounded to 5/16, and 100 inches is
    // 8 feet 4. With 0x42 it has 0.3 x 2 = 0.6, rounded to one half, and no feet.
    static const LengthCase kCases[] = {
        {0.0f, 0x70, "0\""},
        {0.5f, 0x70, "1/2\""},
        {6.25f, 0x70, "6 1/4\""},
        {24.0625f, 0x70, "2'-0 1/16\""},
        {143.75f, 0x70, "11'-11 3/4\""},
        {23.99f, 0x70, "2'-0\""},  // the fraction carries into the inches, the inches into the feet
        {100.3f, 0x70, "8'-4 5/16\""},
        {-18.25f, 0x70, "-1'-6 1/4\""},
        {-0.2f, 0x70, "-3/16\""},
        {0.03f, 0x70, "0\""},
        {-0.03f, 0x70, "0\""},
        {0.5f, 0x21, "1\""},
        {11.97f, 0x21, "1'-0\""},
        {-6.5f, 0x21, "-7\""},
        {1234.56f, 0x21, "102'-11\""},
        {100.3f, 0x42, "100 1/2\""},
        {143.75f, 0x42, "144\""},
        {100.3f, 0x20, "8'-4.3125\""},
        {24.0625f, 0x08, "24.125\""},  // 0.0625 x 8 = 0.5 rounds up
        {-24.0625f, 0x08, "-24.125\""},
        {1234.56f, 0x01, "1235\""},
        {-0.2f, 0x40, "-3/16\""},      // inches with sixteenths: no bit of a coarser precision
        {12.0f, 0x60, "1'-0\""},
    };
    for (const LengthCase& c : kCases) {
        // FormatLength takes no format of its own but reads it from the current design, so this
        // has to come first.
        design_.UseImperial(c.format);
        char text[kMeasureTextSize];
        FormatLength(c.length, text);
        EXPECT_EQ(InLocale(c.text, Separator()), text) << c.length << " with format 0x" << std::hex << c.format;
    }
}

TEST_P(MeasurementTest, MetricLengthsTrimZerosAndTakeTheLocaleSeparator) {
    // Zeros are trimmed after rounding: 11.97 inches is 304.04 mm, which becomes 304.0 and then
    // "304". The last row shows that format 0 is written in millimetres as well.
    static const LengthCase kCases[] = {
        {0.5f, kMetricMetres, "0.0127 m"},        {12.0f, kMetricMetres, "0.3048 m"},
        {0.0f, kMetricMetres, "0 m"},             {-12.0f, kMetricMetres, "-0.3048 m"},
        {0.5f, kMetricCentimetres, "1.27 cm"},    {39.37f, kMetricCentimetres, "100 cm"},
        {11.97f, kMetricMillimetres, "304 mm"},   {0.5f, 0, "12.7 mm"},
    };
    for (const LengthCase& c : kCases) {
        design_.UseMetric(c.format);
        char text[kMeasureTextSize];
        FormatLength(c.length, text);
        EXPECT_EQ(InLocale(c.text, Separator()), text) << c.length << " with format " << c.format;
    }
}

TEST_P(MeasurementTest, AnglesRoundHalvesAwayFromZero) {
    static const struct {
        float angle;
        int16_t format;
        const char* text;
    } kCases[] = {
        {30.1234f, 2, "30.12\xBA"}, {45.00005f, 2, "45\xBA"},   {-12.5f, 0, "-13\xBA"}, {12.5f, 0, "13\xBA"},
        {0.25f, 1, "0.3\xBA"},      {-0.04f, 1, "0\xBA"},       {1.23456f, 3, "1.235\xBA"},
        {1.23456f, 9, "1.2346\xBA"}, {90.0f, 4, "90\xBA"},
    };
    for (const auto& c : kCases) {
        design_.settings().AngleFormat = c.format;
        char text[kMeasureTextSize];
        FormatAngle(c.angle, text);
        EXPECT_EQ(InLocale(c.text, Separator()), text) << c.angle << " with " << c.format << " decimals";
    }
}

TEST_P(MeasurementTest, PitchesUseThePrecisionOrTheRisePerTen) {
    // A pitch is a rise in inches per 12 and is not split into feet, although 0x70 and 0x21
    // contain the feet bit: 15.99 x 16 = 255.84 rounds to 256 sixteenths and reads "16", not
    // "1'-4".
    static const LengthCase kImperial[] = {
        {7.333f, 0x70, "7 5/16"}, {15.9f, 0x70, "15 7/8"}, {15.99f, 0x70, "16"}, {0.2f, 0x70, "3/16"},
        {6.5f, 0x21, "7"},        {7.333f, 0x30, "7.3125"}, {-0.2f, 0x70, "-3/16"},
    };
    for (const LengthCase& c : kImperial) {
        design_.UseImperial(c.format);
        char text[kMeasureTextSize];
        FormatPitch(c.length, text);
        EXPECT_EQ(InLocale(c.text, Separator()), text) << c.length << " with format 0x" << std::hex << c.format;
    }
    design_.UseMetric(kMetricMetres);
    char text[kMeasureTextSize];
    // In metric the rise per 12 is restated per 10: 12 becomes 10, and 4 x 10 / 12 becomes 3.33.
    FormatPitch(12.0f, text);
    EXPECT_STREQ("10", text);
    FormatPitch(4.0f, text);
    EXPECT_EQ(InLocale("3.33", Separator()), text);
}

TEST(MeasurementEngineTest, PitchAndAngleConvertWithinTheirRanges) {
    CurrentDesign design;
    design.UseImperial(0x70);
    // 12 x tan 30 is 6.9282. In sixteenths that is 110.85, rounded to 111, or 6.9375; in the
    // halves of 0x62 it is 7.
    EXPECT_FLOAT_EQ(6.9375f, PitchFromAngle(30.0f));
    design.UseImperial(0x62);
    EXPECT_FLOAT_EQ(7.0f, PitchFromAngle(30.0f));
    // Out-of-range input gives 0 in both directions. At 89.32 degrees the rise would be about 1011
    // in 12, and AngleFromPitch likewise refuses 1001.
    EXPECT_EQ(0.0f, PitchFromAngle(89.32f));
    EXPECT_EQ(0.0f, PitchFromAngle(-1.0f));
    design.UseMetric(kMetricMetres);
    EXPECT_NEAR(6.9282f, PitchFromAngle(30.0f), 1e-4f);  // metric keeps the unrounded rise
    EXPECT_NEAR(45.0f, AngleFromPitch(12.0f), 1e-5f);
    EXPECT_EQ(0.0f, AngleFromPitch(1001.0f));
    EXPECT_EQ(0.0f, AngleFromPitch(-0.5f));
}

TEST(MeasurementEngineTest, ClampKeepsOutsideValuesOnThePrecisionGrid) {
    CurrentDesign design;
    design.UseImperial(0x70);
    float value = 0.01f;
    ClampToImperialStep(&value, 0.1f, 600.3f);
    // Both replaced values lie on a sixteenth inside the range: 0.125 is just above 0.1, and
    // 600.25 just below 600.3. The sixteenth nearest to 600.3 is 600.3125, which would already
    // exceed the limit.
    EXPECT_FLOAT_EQ(0.125f, value);
    value = 700.0f;
    ClampToImperialStep(&value, 0.1f, 600.3f);
    EXPECT_FLOAT_EQ(600.25f, value);
    value = 33.3f;  // inside the range: left alone, not snapped
    ClampToImperialStep(&value, 0.1f, 600.3f);
    EXPECT_FLOAT_EQ(33.3f, value);
    value = 0.0f;  // an empty range or one below 1 changes nothing
    ClampToImperialStep(&value, 5.0f, 5.0f);
    ClampToImperialStep(&value, 0.5f, 0.9f);
    EXPECT_EQ(0.0f, value);
    design.UseMetric(kMetricMetres);
    value = 0.01f;
    ClampToImperialStep(&value, 0.1f, 600.3f);
    // In metric the limit itself is used, without moving it to an imperial step.
    EXPECT_FLOAT_EQ(0.1f, value);
}

TEST(MeasurementEngineTest, ImperialRoundingCarriesAndKeepsTheSign) {
    CurrentDesign design;
    static const struct {
        int16_t format;
        float in;
        float out;
    } kCases[] = {
        {0x70, 23.99f, 24.0f}, {0x70, -0.2f, -0.1875f}, {0x01, 2.5f, 3.0f},    {0x01, -2.5f, -3.0f},
        {0x02, 0.375f, 0.5f},  {0x08, 0.0625f, 0.125f}, {0x04, 7.1f, 7.0f},    {0x00, 0.03f, 0.0f},
    };
    for (const auto& c : kCases) {
        design.UseMetric(kMetricMetres);  // the unit system is not consulted
        design.settings().ImperialFormat = c.format;
        float value = c.in;
        RoundToImperialPrecision(&value);
        EXPECT_FLOAT_EQ(c.out, value) << c.in << " with 0x" << std::hex << c.format;
    }
}

TEST(MeasurementEngineTest, FormatCodesFollowTheBits) {
    static const struct {
        int16_t bits;
        // When several precision bits are set the lowest decides: 0x0C gives 15, not the 16 that
        // 0x08 gives alone. With whole inches the fraction bit makes no difference, so 0x21 and
        // 0x61 share code 0.
        int16_t code;
    } kCases[] = {{0x70, 4}, {0x21, 0}, {0x61, 0}, {0x01, 5}, {0x42, 6}, {0x22, 10}, {0x20, 13},
                  {0x08, 16}, {0x00, 17}, {0x66, 1}, {0x0C, 15}};
    CurrentDesign design;
    for (const auto& c : kCases) {
        design.settings().ImperialFormat = c.bits;
        EXPECT_EQ(c.code, GetImperialFormatCode()) << "bits 0x" << std::hex << c.bits;
    }
    design.settings().MetricFormat = 3;
    EXPECT_EQ(0, GetMetricFormatCode());
    design.settings().MetricFormat = 2;
    EXPECT_EQ(1, GetMetricFormatCode());
    design.settings().MetricFormat = 4;
    EXPECT_EQ(2, GetMetricFormatCode());
}

TEST(MeasurementEngineTest, NothingIsWrittenWithoutADesign) {
    Document* saved = g_App.currentDocument;
    g_App.currentDocument = nullptr;
    // Filled in beforehand so that any write, even of an empty string, shows up.
    char text[kMeasureTextSize] = "untouched";
    FormatLength(12.0f, text);
    FormatAngle(12.0f, text);
    FormatPitch(12.0f, text);
    EXPECT_STREQ("untouched", text);
    float value = 0.3f;
    RoundToImperialPrecision(&value);
    ClampToImperialStep(&value, 1.0f, 2.0f);
    EXPECT_EQ(0.3f, value);
    // The fallback codes match those of imperial bits 0x00 and metric format 4 in the test above.
    EXPECT_EQ(17, GetImperialFormatCode());
    EXPECT_EQ(2, GetMetricFormatCode());
    g_App.currentDocument = saved;
}

TEST(MeasurementEngineTest, TrimTrailingZerosStopsAtThePointOrADigit) {
    static const struct {
        const char* in;
        const char* out;
    } kCases[] = {{"12.50", "12.5"}, {"3.000", "3"}, {"0.0000", "0"}, {"100", "100"},
                  {"0", "0"},        {"-0.10", "-0.1"}, {"2.55 m", "2.55 m"}};
    for (const auto& c : kCases) {
        char text[32];
        strcpy(text, c.in);
        TrimTrailingZeros(text);
        EXPECT_STREQ(c.out, text) << c.in;
    }
}

TEST(NumberTextTest, FixedTextsRoundHalvesAwayFromZeroExplicitly) {
    static const struct {
        double value;
        int decimals;
        const char* text;
    } kCases[] = {
        {0.5, 0, "1"},         {2.5, 0, "3"},       {-2.5, 0, "-3"},     {-0.4, 0, "0"},
        {0.125, 2, "0.13"},    {1.005f, 2, "1.00"},  // the float 1.005 lies below the half
        {0.05, 1, "0.1"},      {123.456, 4, "123.4560"}, {-0.0001, 2, "0.00"}, {1e17, 1, "100000000000000000.0"},
        {0.49999999999999994, 0, "0"},
    };
    for (const auto& c : kCases) {
        char text[64];
        FormatFixed(text, sizeof text, c.value, c.decimals);
        EXPECT_STREQ(c.text, text) << c.value << " with " << c.decimals << " decimals";
    }
    EXPECT_EQ(1.0, RoundHalfAwayFromZero(0.5));
    EXPECT_EQ(-1.0, RoundHalfAwayFromZero(-0.5));
    // The function is checked directly as well, since FormatFixed shows its result only as text.
    EXPECT_EQ(0.0, RoundHalfAwayFromZero(0.49999999999999994));
}

} // namespace
