// Lengths as the dialogs show and read them, in feet and inches, decimals and metric units.
#include <gtest/gtest.h>

#include <string>

#include "workshop/app/workshop_state.h"
#include "workshop/settings/lengths.h"
#include "workshop/settings/settings_record.h"
#include "workshop_fixture.h"

using namespace workshop;

namespace workshop_test {

namespace {

// Returns the text as a std::string, so that EXPECT_EQ compares characters with the expected
// literal and not two pointers.
std::string Format(float value, const DesignSettings* s, bool allowInchForms = true) {
    char text[280];
    FormatLength(value, text, sizeof text, s, allowInchForms);
    return text;
}

// One length in feet and the exact text it must print as once `precision` is the settings' display
// precision.
struct FormatCase {
    float feet;
    int16_t precision;
    const char* text;
};

// One typed text and the length in feet it must read as; the precision decides how a bare number
// is taken.
struct ParseCase {
    const char* text;
    int16_t precision;
    float feet;
};

} // namespace

TEST_F(WorkshopTest, ImperialLengthsPrintByPrecision) {
    DesignSettings* s = doc()->Settings;
    // At 5064 the fraction of a foot becomes inches: 5.52 ft is 5 ft and 0.52 * 12 = 6.24 in. At
    // 5063 the whole length is inches, 5.5 * 12 = 66.00, and at 5058 it rounds to a whole number
    // of feet.
    static const FormatCase kCases[] = {
        {5.5f, 5064, "5'-6\""},      {0.5f, 5064, "6\""},        {5.52f, 5064, "5'-6.24\""},
        {-5.5f, 5064, "-5'-6\""},    {-0.5f, 5064, "-6\""},      {10.0f, 5064, "10'-0\""},
        {5.5f, 5063, "66.00\""},     {5.5f, 5058, "6"},          {5.25f, 5060, "5.25"},
        {1.0f / 3.0f, 5062, "0.3333"},
    };
    for (const FormatCase& c : kCases) {
        s->displayPrecision = c.precision;
        EXPECT_EQ(Format(c.feet, s), c.text) << c.feet << " ft at " << c.precision;
    }
    s->displayPrecision = 5064;
    EXPECT_EQ(Format(5.5f, s, false), "5.50") << "without the inch forms feet and inches print as decimals";
}

TEST_F(WorkshopTest, TypedLengthsReadInTheDisplayUnit) {
    DesignSettings* s = doc()->Settings;
    // The odd case "5-6-7" reads as 5 feet and 67 inches, 60 + 67 = 127 inches, hence 127 / 12
    // feet.
    static const ParseCase kCases[] = {
        {"5-6", 5064, 5.5f},          // feet, hyphen, inches
        {"5' - 6\"", 5064, 5.5f},     // the marks are dropped
        {"-5-6", 5064, -5.5f},        // a leading minus makes the whole value negative
        {"5", 5064, 5.0f / 12.0f},    // a bare number is inches
        {"5-", 5064, 5.0f},           // a number and a hyphen is feet
        {"5-6-7", 5064, 127.0f / 12.0f},  // later hyphens are dropped, their digits join the inches
        {"abc", 5064, 0.0f},
        {"66", 5063, 5.5f},           // decimal inches
        {"2.5", 5060, 2.5f},          // decimals are taken as typed
    };
    for (const ParseCase& c : kCases) {
        s->displayPrecision = c.precision;
        EXPECT_NEAR(ParseLengthText(c.text, s), c.feet, 1e-5f) << c.text << " at " << c.precision;
    }
    // The plain number reader knows no feet and inches: it stops at the second hyphen and keeps
    // -12.
    EXPECT_FLOAT_EQ(ParseNumberText("-12-5"), -12.0f);
}

TEST_F(WorkshopTest, MetricLengthsUseTheMetricDisplayUnit) {
    // Set before InitViewSettings, whose metric defaults the two asserts below check.
    g_Workshop.UseMetricUnits = true;
    DesignSettings* s = doc()->Settings;
    InitViewSettings(s);
    ASSERT_EQ(s->displayUnit, 7);
    ASSERT_EQ(s->displayPrecision, 5060);
    struct MetricCase {
        int16_t displayUnit;
        const char* typed;
        float decimetres;
        const char* shown;
    };
    // Metric lengths are held in decimetres: 2 m is 20, 35 cm is 3.5, and 4.25 dm stays as typed.
    static const MetricCase kCases[] = {
        {5270, "2", 20.0f, "2.00m"},
        {5268, "35", 3.5f, "35.00cm"},
        {5269, "4.25", 4.25f, "4.25dm"},
    };
    for (const MetricCase& c : kCases) {
        g_Workshop.metricDisplayUnit = c.displayUnit;
        EXPECT_FLOAT_EQ(ParseLengthText(c.typed, s), c.decimetres) << c.typed;
        // The suffix is switched on for this one call and off again, so the check after the loop
        // starts without it.
        g_Workshop.showUnitSuffix = 1;
        EXPECT_EQ(Format(c.decimetres, s), c.shown);
        g_Workshop.showUnitSuffix = 0;
    }
    g_Workshop.metricDisplayUnit = 5270;
    EXPECT_EQ(Format(20.0f, s), "2.00") << "no suffix unless the dialog asks for one";
}

TEST_F(WorkshopTest, UnitSuffixNamesTheDisplayUnit) {
    DesignSettings* s = doc()->Settings;
    char text[8];
    const struct {
        int16_t unit;
        const char* suffix;
    } kCases[] = {{1, "\""}, {2, "'"}, {3, "yd"}, {4, "mi"}, {5, "mm"}, {6, "cm"}, {8, "m"}};
    for (const auto& c : kCases) {
        s->displayUnit = c.unit;
        // No settings are passed in: the unit is reached through CurrentDocument, which is why
        // clearing that pointer below empties the text.
        GetUnitSuffix(text, sizeof text);
        EXPECT_STREQ(text, c.suffix);
    }
    CurrentDocument = nullptr;
    // The buffer still holds "m" from the last case, so an empty result shows that the call wrote
    // to it.
    GetUnitSuffix(text, sizeof text);
    EXPECT_STREQ(text, "");
    CurrentDocument = doc();
}

} // namespace workshop_test
