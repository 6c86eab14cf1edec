// Lengths, angles and pitches as text in the current design's units, and imperial rounding.
#include "core/units/measurement.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "core/app/app_state.h"
#include "core/base/language.h"
#include "core/base/number_text.h"
#include "core/records/document.h"
#include "core/settings/design_settings.h"

namespace {

// Turns lengths, angles and pitches into text, and rounds or clamps values to the design's
// imperial precision. For imperial text, the design's format bits become a code, the code becomes
// a layout with a denominator, and the magnitude is split into whole parts and a reduced fraction
// before printing. Metric text is a scaled decimal with its trailing zeros trimmed. The sign is
// set aside first and put back on the leading number, so negative values round like positive ones.
// The decimal separator is replaced last, because trimming looks for a point.
const DesignSettings* CurrentSettings() {
    const Document* document = g_App.currentDocument;
    return document ? document->settings : nullptr;
}

bool IsImperialDesign(const DesignSettings* settings) {
    return settings && settings->UnitSystem == kUnitSystemImperial;
}

// Denominator of the precision bits: the first of whole, halves, quarters, eighths wins; none of
// them means sixteenths. Whole inches give 1.
long PrecisionDenominator(int16_t bits) {
    if (bits & kImperialWholeInches) {
        return 1;
    }
    if (bits & kImperialHalves) {
        return 2;
    }
    if (bits & kImperialQuarters) {
        return 4;
    }
    if (bits & kImperialEighths) {
        return 8;
    }
    return 16;
}

// The layout of an imperial format code and its fraction denominator.
enum ImperialLayout { kFeetInchesWhole, kFeetInchesFraction, kInchesWhole, kInchesFraction, kFeetInchesDecimal,
                      kInchesDecimal };

// Undoes the numbering of GetImperialFormatCode: within each group of four, the position is the
// power of two of the denominator, so code 8 gives 1 << 3, eighths. The whole layouts leave the
// denominator at 16 and their callers don't use it. Codes outside 0..17 end up as decimal inches
// in sixteenths.
ImperialLayout LayoutOfCode(int16_t code, long* denominator) {
    *denominator = 16;
    if (code == 0) {
        return kFeetInchesWhole;
    }
    if (code >= 1 && code <= 4) {
        *denominator = 1L << code;
        return kFeetInchesFraction;
    }
    if (code == 5) {
        return kInchesWhole;
    }
    if (code >= 6 && code <= 9) {
        *denominator = 1L << (code - 5);
        return kInchesFraction;
    }
    if (code >= 10 && code <= 13) {
        *denominator = 1L << (code - 9);
        return kFeetInchesDecimal;
    }
    if (code >= 14 && code <= 17) {
        *denominator = 1L << (code - 13);
    }
    return kInchesDecimal;
}

// A fraction of the whole part `*whole`: the fractional part rounded to `denominator`ths, halves
// away from zero, then reduced. A fraction that rounds up to one carries into the whole part
// (*numerator 0 then means no fraction).
void RoundFraction(float fraction, long denominator, long* whole, long* numerator, long* reducedDenominator) {
    // With sixteenths, 0.74 gives 11.84, rounds to 12 and reduces to 3/4, while 0.98 gives 15.68,
    // rounds to 16 and adds one to the whole part instead.
    long n = (long)RoundHalfAwayFromZero(fraction * (float)denominator);
    long d = denominator;
    if (n >= d) {
        n = 0;
        *whole += 1;
    }
    // Halving is enough to reduce fully because the denominators passed in are powers of two.
    while (n > 0 && n % 2 == 0 && d % 2 == 0) {
        n /= 2;
        d /= 2;
    }
    *numerator = n > 0 ? n : 0;
    *reducedDenominator = d;
}

// Feet, inches and a fraction of a non-negative length; inches that reach 12 carry into feet.
void SplitFeetInches(float magnitude, long denominator, long* feet, long* inches, long* numerator, long* reduced) {
    *feet = (long)(magnitude / 12.0f);
    float rest = magnitude - (float)*feet * 12.0f;
    *inches = (long)rest;
    // The carry out of the fraction can bring the inches to 12, which is why feet are corrected
    // only afterwards. In sixteenths, 23.99 splits into 1 foot, 11 inches and 0.99; the fraction
    // rounds up to a full inch, and the result is 2 feet 0 inches.
    RoundFraction(rest - (float)*inches, denominator, inches, numerator, reduced);
    if (*inches >= 12) {
        *inches -= 12;
        *feet += 1;
    }
}

long Signed(bool negative, long value) {
    return negative ? -value : value;
}

const char* const kMetricUnits[3] = {" m", " cm", " mm"};

} // namespace

int16_t GetImperialFormatCode() {
    const DesignSettings* settings = CurrentSettings();
    if (!settings) {
        return 17;
    }
    int16_t bits = settings->ImperialFormat;
    bool feetInches = (bits & kImperialFeetInches) != 0;
    // Whole inches are settled first, so the fractions bit has no effect on them and the
    // denominator below is at least 2.
    if (bits & kImperialWholeInches) {
        return feetInches ? 0 : 5;
    }
    long denominator = PrecisionDenominator(bits);
    // k is the power of two of the denominator, 1 for halves up to 4 for sixteenths. Feet-inches
    // in eighths gives code 3 with the fractions bit and 12 without it.
    int16_t k = denominator == 2 ? 1 : denominator == 4 ? 2 : denominator == 8 ? 3 : 4;
    bool fractions = (bits & kImperialFractions) != 0;
    if (fractions) {
        return feetInches ? k : int16_t(5 + k);
    }
    return feetInches ? int16_t(9 + k) : int16_t(13 + k);
}

int16_t GetMetricFormatCode() {
    const DesignSettings* settings = CurrentSettings();
    if (!settings) {
        return 2;
    }
    // Metres win when both the metre and centimetre bits are set.
    if (settings->MetricFormat & kMetricMetres) {
        return 0;
    }
    if (settings->MetricFormat & kMetricCentimetres) {
        return 1;
    }
    return 2;
}

// Depends only on its arguments, not on the current design, so a caller can ask for any code. The
// split works on the magnitude, and the minus sign goes on the first number printed.
void FormatImperialLength(float length, int16_t code, char* buffer) {
    if (!buffer) {
        return;
    }
    buffer[0] = 0;
    bool negative = length < 0;
    float magnitude = std::fabs(length);
    long denominator = 16;
    ImperialLayout layout = LayoutOfCode(code, &denominator);
    long feet = 0, inches = 0, n = 0, d = 1;
    switch (layout) {
    case kFeetInchesWhole: {
        // The half inch is added before the feet are taken out, so that rounding can carry into
        // them: 11.6 becomes 12.1 and prints as 1'-0" rather than 12".
        float half = magnitude + 0.5f;
        feet = (long)(half / 12.0f);
        inches = (long)(half - (float)feet * 12.0f);
        if (feet) {
            snprintf(buffer, kMeasureTextSize, "%ld'-%ld\"", Signed(negative, feet), inches);
        } else {
            snprintf(buffer, kMeasureTextSize, "%ld\"", Signed(negative, inches));
        }
        break;
    }
    case kFeetInchesFraction:
        SplitFeetInches(magnitude, denominator, &feet, &inches, &n, &d);
        // Leading parts that are zero are dropped, but zero inches stay once there are feet: in
        // halves, 12.5 prints as 1'-0 1/2" and 0.5 as 1/2". With no feet or inches, the fraction
        // itself carries the minus sign.
        if (n && feet) {
            snprintf(buffer, kMeasureTextSize, "%ld'-%ld %ld/%ld\"", Signed(negative, feet), inches, n, d);
        } else if (n && inches) {
            snprintf(buffer, kMeasureTextSize, "%ld %ld/%ld\"", Signed(negative, inches), n, d);
        } else if (n) {
            snprintf(buffer, kMeasureTextSize, "%ld/%ld\"", Signed(negative, n), d);
        } else if (feet) {
            snprintf(buffer, kMeasureTextSize, "%ld'-%ld\"", Signed(negative, feet), inches);
        } else {
            snprintf(buffer, kMeasureTextSize, "%ld\"", Signed(negative, inches));
        }
        break;
    case kInchesWhole:
        snprintf(buffer, kMeasureTextSize, "%ld\"", Signed(negative, (long)(magnitude + 0.5f)));
        break;
    case kInchesFraction:
        // Feet are never split off in this layout, so 30.25 in quarters prints as 30 1/4".
        inches = (long)magnitude;
        RoundFraction(magnitude - (float)inches, denominator, &inches, &n, &d);
        if (!n) {
            snprintf(buffer, kMeasureTextSize, "%ld\"", Signed(negative, inches));
        } else if (inches) {
            snprintf(buffer, kMeasureTextSize, "%ld %ld/%ld\"", Signed(negative, inches), n, d);
        } else {
            snprintf(buffer, kMeasureTextSize, "%ld/%ld\"", Signed(negative, n), d);
        }
        break;
    case kFeetInchesDecimal: {
        SplitFeetInches(magnitude, denominator, &feet, &inches, &n, &d);
        char decimal[64];
        if (feet) {
            // The minus sign already stands before the feet, so the inches are formatted as
            // non-negative; without feet they have to carry it themselves.
            FormatInchFraction(decimal, sizeof decimal, false, inches, n, d);
            snprintf(buffer, kMeasureTextSize, "%ld'-%s\"", Signed(negative, feet), decimal);
        } else {
            FormatInchFraction(decimal, sizeof decimal, negative, inches, n, d);
            snprintf(buffer, kMeasureTextSize, "%s\"", decimal);
        }
        break;
    }
    case kInchesDecimal: {
        inches = (long)magnitude;
        RoundFraction(magnitude - (float)inches, denominator, &inches, &n, &d);
        char decimal[64];
        FormatInchFraction(decimal, sizeof decimal, negative, inches, n, d);
        snprintf(buffer, kMeasureTextSize, "%s\"", decimal);
        break;
    }
    }
}

void FormatMetricLength(float length, int16_t code, char* buffer) {
    if (!buffer) {
        return;
    }
    if (code < 0 || code > 2) {
        code = 2;
    }
    // The length is divided by the inches in one unit, and larger units get more decimals. In
    // centimetres, 10 inches gives 25.40, trimmed to 25.4.
    static const float kInchesPerUnit[3] = {39.37f, 0.3937f, 0.03937f};
    static const int kDecimals[3] = {4, 2, 1};
    FormatFixed(buffer, kMeasureTextSize, length / kInchesPerUnit[code], kDecimals[code]);
    TrimTrailingZeros(buffer);
    // The unit goes on after trimming, since trimming works back from the end and would stop at
    // the unit's last letter.
    size_t used = strlen(buffer);
    snprintf(buffer + used, kMeasureTextSize - used, "%s", GetLocalizedString(kMetricUnits[code]));
}

void FormatLength(float length, char* buffer) {
    const DesignSettings* settings = CurrentSettings();
    if (!buffer || !settings) {
        return;
    }
    if (IsImperialDesign(settings)) {
        FormatImperialLength(length, GetImperialFormatCode(), buffer);
    } else {
        FormatMetricLength(length, GetMetricFormatCode(), buffer);
    }
    ApplyDecimalSeparator(buffer);
}

void FormatAngle(float angle, char* buffer) {
    const DesignSettings* settings = CurrentSettings();
    if (!buffer || !settings) {
        return;
    }
    // An AngleFormat outside 0..3 means four decimals.
    int decimals = settings->AngleFormat >= 0 && settings->AngleFormat <= 3 ? settings->AngleFormat : 4;
    // One byte is held back for the sign that strcat adds below.
    FormatFixed(buffer, kMeasureTextSize - 1, angle, decimals);
    TrimTrailingZeros(buffer);
    strcat(buffer, "\xBA");
    ApplyDecimalSeparator(buffer);
}

void FormatPitch(float risePer12, char* buffer) {
    const DesignSettings* settings = CurrentSettings();
    if (!buffer || !settings) {
        return;
    }
    if (!IsImperialDesign(settings)) {
        // The two factors together amount to 10/12, turning a rise per 12 into a rise per 10: a
        // rise of 4 gives 3.33.
        FormatFixed(buffer, kMeasureTextSize, (risePer12 / 0.3937f) * 0.32808334f, 2);
        TrimTrailingZeros(buffer);
        ApplyDecimalSeparator(buffer);
        return;
    }
    // A negative rise (a roof that falls) shows as the same text with a minus sign first.
    bool negative = risePer12 < 0;
    float magnitude = std::fabs(risePer12);
    long denominator = 16;
    ImperialLayout layout = LayoutOfCode(GetImperialFormatCode(), &denominator);
    long whole = (long)magnitude, n = 0, d = 1;
    // A pitch is never split into feet, so the feet-inches layouts print like their inches
    // counterparts: 14.5 in halves is 14 1/2.
    if (layout == kFeetInchesWhole || layout == kInchesWhole) {
        snprintf(buffer, kMeasureTextSize, "%ld", Signed(negative, (long)(magnitude + 0.5f)));
    } else {
        RoundFraction(magnitude - (float)whole, denominator, &whole, &n, &d);
        if (layout == kFeetInchesDecimal || layout == kInchesDecimal) {
            FormatInchFraction(buffer, kMeasureTextSize, negative, whole, n, d);
        } else if (!n) {
            snprintf(buffer, kMeasureTextSize, "%ld", Signed(negative, whole));
        } else if (whole) {
            snprintf(buffer, kMeasureTextSize, "%ld %ld/%ld", Signed(negative, whole), n, d);
        } else {
            snprintf(buffer, kMeasureTextSize, "%ld/%ld", Signed(negative, n), d);
        }
    }
    ApplyDecimalSeparator(buffer);
}

float PitchFromAngle(float angle) {
    // The upper limit stays short of 90 degrees, where the tangent has no finite value. At the
    // limit the rise is about 1000, the largest that AngleFromPitch accepts.
    if (angle < 0.0f || angle > 89.3125f) {
        return 0.0f;
    }
    float rise = (float)std::tan(angle * 0.017453292f) * 12.0f;
    // Without a design the settings are null, which counts as not imperial, so the rise is
    // returned unrounded.
    if (IsImperialDesign(CurrentSettings())) {
        RoundToImperialPrecision(&rise);
    }
    return rise;
}

float AngleFromPitch(float risePer12) {
    if (risePer12 < 0.0f || risePer12 > 1000.0f) {
        return 0.0f;
    }
    // The division by 12 turns the rise into a slope, so a rise of 12 gives 45 degrees.
    return (float)(std::atan(risePer12 / 12.0f) * 57.29578f);
}

void RoundToImperialPrecision(float* length) {
    const DesignSettings* settings = CurrentSettings();
    if (!length || !settings) {
        return;
    }
    bool negative = *length < 0;
    float magnitude = std::fabs(*length);
    long denominator = PrecisionDenominator(settings->ImperialFormat);
    if (denominator == 1) {
        float rounded = (float)RoundHalfAwayFromZero(magnitude);
        *length = negative ? -rounded : rounded;
        return;
    }
    long whole = (long)magnitude, n = 0, d = 1;
    RoundFraction(magnitude - (float)whole, denominator, &whole, &n, &d);
    // RoundFraction leaves a denominator that FractionValue knows, so the fraction isn't lost. In
    // quarters, 7.3 becomes 7 and 1/4, hence 7.25.
    float rounded = (float)whole + FractionValue(n, d);
    *length = negative ? -rounded : rounded;
}

void ClampToImperialStep(float* value, float minimum, float maximum) {
    const DesignSettings* settings = CurrentSettings();
    if (!value || !settings || minimum >= maximum || maximum < 1.0f) {
        return;
    }
    if (!IsImperialDesign(settings)) {
        if (*value < minimum) {
            *value = minimum;
        } else if (*value > maximum) {
            *value = maximum;
        }
        return;
    }
    // The minimum is rounded up to the grid and the maximum down, so the result doesn't slip back
    // past the limit it was moved to. In quarters, a minimum of 0.3 gives 0.5 and a maximum of
    // 10.9 gives 10.75.
    float step = 1.0f / (float)PrecisionDenominator(settings->ImperialFormat);
    if (*value < minimum) {
        *value = std::ceil(minimum / step) * step;
    } else if (*value > maximum) {
        *value = std::floor(maximum / step) * step;
    }
}

float FractionValue(long numerator, long denominator) {
    switch (denominator) {
    case 1:
    case 2:
    case 4:
    case 8:
    case 16:
        return (float)numerator / (float)denominator;
    // A zero denominator lands here too, so there is no division by zero.
    default:
        return 0.0f;
    }
}

void TrimTrailingZeros(char* text) {
    if (!text) {
        return;
    }
    size_t length = strlen(text);
    // Without a point the zeros belong to the whole number, and trimming would turn 100 into 1.
    if (length < 2 || !strchr(text, '.')) {
        return;
    }
    for (size_t at = length - 1; at >= 1; at--) {
        if (text[at] == '0') {
            text[at] = 0;
        } else {
            if (text[at] == '.') {
                text[at] = 0;
            }
            // Stopping at the first character that isn't a zero, the point included, protects the
            // whole part: 10.00 becomes 10, not 1.
            break;
        }
    }
}

void ApplyDecimalSeparator(char* text) {
    if (!text || LocaleDecimalSeparator() == '.') {
        return;
    }
    // Always a comma, whatever the locale's own separator: the parsers accept exactly that.
    for (char* at = text; *at; at++) {
        // One character replaces another, so the text keeps its length and no buffer size is
        // needed.
        if (*at == '.') {
            *at = ',';
        }
    }
}
