// Typed lengths, angles and pitches read from a real edit control, and values written to it,
// under a decimal-point and a decimal-comma locale.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstring>
#include <string>

#include "../current_design.h"
#include "core/units/measurement.h"
#include "core/units/plan_units.h"
#include "core/win32/dialog_fields.h"
#include "support/test_locale.h"

namespace {

constexpr int kField = 100;

// A hidden window with one edit control, standing in for a dialog.
class FieldWindow {
public:
    // The dialog item functions work on any parent window whose child has the wanted identifier,
    // so a plain STATIC window is enough and no dialog template is needed.
    FieldWindow() {
        window_ = CreateWindowExA(0, "STATIC", "fields", WS_POPUP, 0, 0, 300, 100, nullptr, nullptr,
                                  GetModuleHandleA(nullptr), nullptr);
        // For a child window the menu argument carries the control identifier, hence the cast of
        // kField.
        CreateWindowExA(0, "EDIT", "", WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL, 10, 10, 200, 20, window_,
                        (HMENU)(INT_PTR)kField, GetModuleHandleA(nullptr), nullptr);
    }
    // Destroying the parent destroys the edit control with it.
    ~FieldWindow() { DestroyWindow(window_); }
    FieldWindow(const FieldWindow&) = delete;
    FieldWindow& operator=(const FieldWindow&) = delete;

    HWND dialog() const { return window_; }
    void Type(const char* text) { SetDlgItemTextA(window_, kField, text); }
    std::string Text() const {
        char text[256] = "";
        GetDlgItemTextA(window_, kField, text, sizeof text);
        return text;
    }

private:
    HWND window_;
};

// Each test runs once per decimal separator, which is the parameter. Members are constructed in
// the order of declaration and destroyed in reverse, so locale_ is in force before the design and
// the field exist and is undone last.
class DialogFieldsTest : public testing::TestWithParam<const char*> {
protected:
    DialogFieldsTest() : locale_(GetParam()) {}
    bool CommaLocale() const { return GetParam()[0] == ','; }

    float Length(const char* typed) {
        field_.Type(typed);
        return ParseLengthFromDialogItem(field_.dialog(), kField);
    }
    float Angle(const char* typed, bool degreesOnly = false) {
        field_.Type(typed);
        return ParseAngleFromDialogItem(field_.dialog(), kField, degreesOnly);
    }

    ScopedDecimalSeparator locale_;
    CurrentDesign design_;
    FieldWindow field_;
};

INSTANTIATE_TEST_SUITE_P(Locales, DialogFieldsTest, testing::Values(".", ","),
                         [](const testing::TestParamInfo<const char*>& info) {
                             // Names of test instances may hold only letters, digits and
                             // underscores, so the separators themselves cannot serve as names.
                             return DecimalSeparatorName(info.param);
                         });

struct ParseCase {
    const char* typed;
    float inches;
};

TEST_P(DialogFieldsTest, ImperialLengthsReadFeetInchesAndFractions) {
    // A lone number is inches; two are feet and inches, and in "2 3 4" the third is ignored,
    // giving 27. A leading minus covers the whole length, even after a zero: "-0' 6" is -6, while
    // the minus in "5' -6" has no effect. In "1'-11 31/32" the fraction adds nothing: 12 + 11 =
    // 23.
    static const ParseCase kSixteenths[] = {
        {"12", 12},       {"5'", 60},          {"5'-6\"", 66},     {"5' 6\"", 66},    {"5-6", 66},
        {"5 6 1/2", 66.5f}, {"6 1/2", 6.5f},   {"1/2", 0.5f},      {"5'6\"", 66},     {"5'6", 66},
        {"5'6 1/2\"", 66.5f}, {"-5' 6", -66},  {"5' -6", 66},      {"1/2 3", 0},      {"1'-11 31/32\"", 23},
        {"2 3 4", 27},    {"7/0", 0},          {"0.03", 0},        {"12 ft", 144},    {"-0' 6", -6},
        {"-1/2", -0.5f},  {"", 0},             {"abc", 0},
    };
    design_.UseImperial(0x70);
    for (const ParseCase& c : kSixteenths) {
        EXPECT_FLOAT_EQ(c.inches, Length(c.typed)) << '"' << c.typed << '"';
    }
    // The parsed length is rounded as the design's setting asks: the same 3/8 gives 1/2 here and 0
    // under the next setting.
    design_.UseImperial(0x72);
    EXPECT_FLOAT_EQ(0.5f, Length("3/8\""));
    design_.UseImperial(0x71);
    EXPECT_FLOAT_EQ(0.0f, Length("3/8\""));
    // A comma separates decimals only in a decimal-comma locale; a point always does.
    design_.UseImperial(0x70);
    // With a decimal point the number ends at the comma, and the rest is not added.
    EXPECT_FLOAT_EQ(CommaLocale() ? 5.5f : 5.0f, Length("5,5"));
    EXPECT_FLOAT_EQ(5.5f, Length("5.5"));
}

TEST_P(DialogFieldsTest, MetricLengthsReadUnitsAndAddThem) {
    // Results are inches at 39.37 to the metre: "1m 20cm" is 1.2 * 39.37 = 47.244, and a leading
    // minus applies to the sum. The foot mark has no meaning here, so "12'" is read as 12 metres.
    static const ParseCase kMetres[] = {
        {"2.5", 98.425f},  {"250cm", 98.425f}, {"2500 mm", 98.425f}, {"12'", 472.44f},   {"1m 20cm", 47.244f},
        {"1 m 20 cm", 47.244f}, {"25 dm", 98.425f}, {"2 metres", 78.74f}, {"-1m 20cm", -47.244f},
        {"1m 20", 39.37f}, {"", 0},            {"m", 0},
    };
    design_.UseMetric(kMetricMetres);
    for (const ParseCase& c : kMetres) {
        EXPECT_NEAR(c.inches, Length(c.typed), 1e-3f) << '"' << c.typed << '"';
    }
    EXPECT_NEAR(CommaLocale() ? 98.425f : 78.74f, Length("2,5"), 1e-3f);
    design_.UseMetric(kMetricCentimetres);
    // The design's unit applies to a first number without a unit: 250 is now centimetres, where
    // the metre design would read 250 metres.
    EXPECT_NEAR(98.425f, Length("250"), 1e-3f);
    EXPECT_NEAR(39.37f, Length("1m 20"), 1e-3f);  // a number without unit counts only first
    design_.UseMetric(kMetricMillimetres);
    EXPECT_NEAR(98.425f, Length("2500"), 1e-3f);
}

TEST_P(DialogFieldsTest, AnglesReadDegreesMinutesAndSeconds) {
    // The parts add up as 45 + 30/60 + 15/3600 = 45.504167. Minutes or seconds of 75 are dropped,
    // not carried, and "-0 30" keeps its sign. The literal is split after \xB0 because the digits
    // that follow would otherwise join the hexadecimal escape.
    static const struct {
        const char* typed;
        bool degreesOnly;
        float degrees;
    } kCases[] = {
        {"45 30", false, 45.5f},  {"45\xB0" "30'15\"", false, 45.504167f}, {"12 75", false, 12.0f},
        {"-12 30", false, -12.5f}, {"-0 30", false, -0.5f},                {"45 30", true, 45.0f},
        {"12 30 75", false, 12.5f}, {"", false, 0.0f},
    };
    for (const auto& c : kCases) {
        EXPECT_NEAR(c.degrees, Angle(c.typed, c.degreesOnly), 1e-5f) << '"' << c.typed << '"';
    }
    EXPECT_NEAR(CommaLocale() ? 12.5f : 12.0f, Angle("12,5"), 1e-5f);
}

TEST_P(DialogFieldsTest, PitchesAndSlopesReadInTheDesignsUnits) {
    design_.UseImperial(0x70);
    field_.Type("7 5/16");
    EXPECT_FLOAT_EQ(7.3125f, ParsePitchFromDialogItem(field_.dialog(), kField));
    // Rounded to sixteenths: 7.33 * 16 = 117.28, and 117 / 16 = 7.3125.
    field_.Type("7.33");
    EXPECT_FLOAT_EQ(7.3125f, ParsePitchFromDialogItem(field_.dialog(), kField));
    // An angle in degrees becomes a rise per 12: 12 * tan 30 is 6.928, or 6.9375 to the nearest
    // sixteenth.
    field_.Type("30");
    EXPECT_FLOAT_EQ(6.9375f, ParseSlopeFromDialogItem(field_.dialog(), kField));
    design_.UseMetric(kMetricMetres);
    // In a metric design the typed value is scaled by 12 / 10, so 2.5 becomes 3.
    field_.Type(CommaLocale() ? "2,5" : "2.5");
    EXPECT_NEAR(3.0f, ParsePitchFromDialogItem(field_.dialog(), kField), 1e-5f);
}

TEST_P(DialogFieldsTest, WholeInchesRoundHalvesAwayFromZero) {
    design_.UseImperial(0x70);
    field_.Type("1 1/2");
    EXPECT_EQ(2, ParseWholeInchesFromDialogItem(field_.dialog(), kField));
    // Adding a half and truncating would give -1 here, so the negative case needs its own check.
    field_.Type("-1 1/2");
    EXPECT_EQ(-2, ParseWholeInchesFromDialogItem(field_.dialog(), kField));
}

TEST_P(DialogFieldsTest, WrittenValuesUseTheEngineAndTheDegreeSign) {
    design_.UseImperial(0x70);
    // 100.3 inches are 8 feet and 4.3 inches; 4.3 * 16 = 68.8 rounds to 69 sixteenths, which is 4
    // 5/16.
    SetDialogItemLength(field_.dialog(), kField, 100.3f, false);
    EXPECT_EQ("8'-4 5/16\"", field_.Text());
    SetDialogItemLengthInt(field_.dialog(), kField, 18, false);
    EXPECT_EQ("1'-6\"", field_.Text());
    design_.settings().AngleFormat = 2;
    SetDialogItemAngle(field_.dialog(), kField, 30.1234f, false, false);
    EXPECT_EQ(CommaLocale() ? "30,12\xB0" : "30.12\xB0", field_.Text());
    // The last argument leaves out the degree sign; the decimals stay the same.
    SetDialogItemAngle(field_.dialog(), kField, 30.1234f, false, true);
    EXPECT_EQ(CommaLocale() ? "30,12" : "30.12", field_.Text());
    // The reverse of reading a slope: a rise of 12 per 12 is 45 degrees.
    SetDialogItemSlope(field_.dialog(), kField, 12.0f, false);
    EXPECT_EQ("45\xB0", field_.Text());
    SetDialogItemPitch(field_.dialog(), kField, 7.333f, false);
    EXPECT_EQ("7 5/16", field_.Text());
    // Unlike the angles above, this text has a decimal point under both locales.
    SetDialogItemFloat(field_.dialog(), kField, 0.125f, false);
    EXPECT_EQ("0.13", field_.Text());
    SetDialogItemLong(field_.dialog(), kField, -42, false);
    EXPECT_EQ("-42", field_.Text());
    EXPECT_EQ(-42, GetDialogItemLong(field_.dialog(), kField));
    EXPECT_FLOAT_EQ(-42.0f, GetDialogItemFloat(field_.dialog(), kField));
}

TEST(DialogFieldsNoDesignTest, ParsersReturnZeroWithoutADesignOrDialog) {
    FieldWindow field;
    field.Type("12");
    // The field holds 12, so the zeros below come from the missing document and not from empty
    // text. The checks are EXPECTs, which do not leave the test on failure, so the pointer is
    // always put back.
    Document* saved = g_App.currentDocument;
    g_App.currentDocument = nullptr;
    EXPECT_EQ(0.0f, ParseLengthFromDialogItem(field.dialog(), kField));
    EXPECT_EQ(0.0f, ParseAngleFromDialogItem(field.dialog(), kField, false));
    EXPECT_EQ(0.0f, ParsePitchFromDialogItem(field.dialog(), kField));
    g_App.currentDocument = saved;
    CurrentDesign design;
    EXPECT_EQ(0.0f, ParseLengthFromDialogItem(nullptr, kField));
    EXPECT_EQ(0, GetDialogItemLong(nullptr, kField));
}

TEST(DialogFieldsNoDesignTest, FractionsAcceptOnlyBinaryDenominators) {
    static const struct {
        const char* whole;
        const char* fraction;
        float value;
    } kCases[] = {{"6", "1/2", 6.5f}, {"1/2", "9/16", 0.5f}, {"6", "1/3", 6.0f}, {"-6", "1/2", -6.5f},
                  {"6", nullptr, 6.0f}, {"3/0", nullptr, 0.0f}, {"6", "1", 6.0f}, {"0", "-1/4", -0.25f}};
    for (const auto& c : kCases) {
        // Streaming a null char pointer is undefined, and one case has no fraction.
        EXPECT_FLOAT_EQ(c.value, ParseFraction(c.whole, c.fraction)) << c.whole << " " << (c.fraction ? c.fraction : "");
    }
}

TEST(DialogFieldsNoDesignTest, PascalTextsCarryTheirLengthAndStopAt255) {
    // The text is converted in place and moves up by one to make room for the length byte, so the
    // buffer must have space beyond the text.
    char text[256] = "abc";
    CStringToPascal(text);
    EXPECT_EQ(3, text[0]);
    EXPECT_EQ(0, memcmp(text + 1, "abc", 3));
    char longText[300];
    memset(longText, 'x', sizeof longText);
    longText[299] = 0;
    CStringToPascal(longText);
    // The 299 characters are cut to 255, the most one byte can count. The cast is needed because
    // char is signed here and 255 would read as -1.
    EXPECT_EQ(255, (uint8_t)longText[0]);
    EXPECT_EQ('x', longText[255]);
}

TEST(DisplayPrecisionTest, LengthsFollowTheDisplayPrecisionCode) {
    CurrentDesign design;
    DesignSettings& s = design.settings();
    s.DisplayUnit = kUnitInches;
    // Whole inches are rounded before they are split into feet, so 23.99 gives 2'-0" and not
    // 1'-12". In system 4, code 5060 shows metres: 100.3 / 39.37 = 2.55. With fine off, or with
    // the unlisted code 9999, the text falls back to two decimals.
    static const struct {
        float length;
        int16_t code;
        int16_t system;
        bool fine;
        const char* text;
    } kCases[] = {
        {0.7f, 5063, 3, true, "1\""},       {-0.7f, 5063, 3, true, "-1\""},   {-18.25f, 5064, 3, true, "-1'-6\""},
        {23.99f, 5064, 3, true, "2'-0\""},  {100.3f, 5060, 4, true, "2.55 m"}, {100.3f, 5060, 3, true, "100.30\""},
        {0.7f, 5063, 3, false, "0.70\""},   {2.345f, 5058, 3, true, "2"},     {2.345f, 5061, 3, true, "2.345"},
        {2.5f, 5058, 3, true, "3"},         {2.5f, 9999, 3, true, "2.50"},    {1.25f, 5059, 4, true, "1.3"},
    };
    for (const auto& c : kCases) {
        s.DisplayPrecision = c.code;
        s.UnitSystem = c.system;
        char text[256];
        FormatLengthByPrecision(c.length, text, &s, c.fine);
        EXPECT_STREQ(c.text, text) << c.length << " with " << c.code;
    }
}

} // namespace
