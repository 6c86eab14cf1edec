// Lengths and numbers as the workshop's dialogs show and read them.
#include "workshop/settings/lengths.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/units/plan_units.h"
#include "workshop/app/workshop_state.h"
#include "workshop/model/bounds.h"
#include "workshop/model/document.h"
#include "workshop/settings/settings_record.h"

namespace workshop {

namespace {

// Lengths become text and text becomes lengths according to the design's displayPrecision, which
// selects plain decimals, decimal inches or feet and inches. FormatLength and ParseLengthText are
// the two directions, and the dialog functions wrap them around an edit control. Typed text first
// goes through SplitNumbers, which strips unit marks, so a suffix written into a field does not
// disturb reading it back. Results also depend on the globals for metric use, metric display unit
// and suffix display; UnitSuffixScope switches the last one on for a while.
constexpr size_t kTextField = 255;

// Both directions ask this before converting between decimetres and the metric display unit.
bool IsMetricDisplayPrecision(int16_t precision) {
    return precision >= kPrecisionOneDecimal && precision <= kPrecisionFourDecimals;
}

// Decimetres in the metric display unit and back.
float DecimetresToMetricUnit(float value) {
    // 2.5 dm becomes 25 in centimetres or 0.25 in metres; for other choices the value stays in
    // decimetres. MetricUnitToDecimetres must undo each case.
    switch (g_Workshop.metricDisplayUnit) {
    case kMetricCentimetres:
        return value * 10.0f;
    case kMetricMetres:
        return value / 10.0f;
    default:
        return value;
    }
}

float MetricUnitToDecimetres(float value) {
    switch (g_Workshop.metricDisplayUnit) {
    case kMetricCentimetres:
        return value * 0.1f;
    case kMetricMetres:
        return value * 10.0f;
    default:
        return value;
    }
}

// The text must already be terminated. What does not fit in `size` is cut off, and the result
// stays terminated.
void Append(char* text, size_t size, const char* more) {
    const size_t used = strlen(text);
    if (used < size) {
        snprintf(text + used, size - used, "%s", more);
    }
}

// Keeps digits, points and minus signs, splits at the first inner minus sign: the first number,
// whether a second one started, and the second.
void SplitNumbers(const char* text, std::string* first, bool* hasSecond, std::string* second) {
    *hasSecond = false;
    // Filtering comes before splitting so that a sign counts as leading even after spaces or other
    // dropped characters, and 5'-6" is reduced to 5-6.
    std::string kept;
    for (size_t i = 0; text[i] && i < kTextField - 1; i++) {
        const char c = text[i];
        if ((c >= '0' && c <= '9') || c == '.' || c == '-') {
            kept.push_back(c);
        }
    }
    // 5-6 gives "5" and "6", -5-6 gives "-5" and "6", and 5-6-7 gives "5" and "67".
    for (size_t i = 0; i < kept.size(); i++) {
        const char c = kept[i];
        if (c != '-') {
            (*hasSecond ? second : first)->push_back(c);
        } else if (i == 0) {
            first->push_back('-');
        } else {
            // The first later hyphen starts the second number; further ones are dropped.
            *hasSecond = true;
        }
    }
}

} // namespace

void FormatLength(float value, char* text, size_t size, const DesignSettings* s, bool allowInchForms) {
    if (!text || size == 0) {
        return;
    }
    text[0] = '\0';
    if (!s) {
        snprintf(text, size, "%0.2f", value);
        return;
    }
    int16_t precision = s->displayPrecision;
    // Replaced before the metric test below, so that a metric length falling back to two decimals
    // is still converted to the display unit.
    if (!allowInchForms && (precision == kPrecisionDecimalInches || precision == kPrecisionFeetInches)) {
        precision = kPrecisionTwoDecimals;
    }
    if (g_Workshop.UseMetricUnits && IsMetricDisplayPrecision(precision)) {
        value = DecimetresToMetricUnit(value);
    }
    if (precision >= kPrecisionWhole && precision <= kPrecisionFourDecimals) {
        // The precision codes are consecutive, so the distance from kPrecisionWhole is the number
        // of decimals: 5060 - 5058 = 2.
        snprintf(text, size, "%0.*f", precision - kPrecisionWhole, value);
        if (g_Workshop.showUnitSuffix) {
            char suffix[8];
            GetUnitSuffix(suffix, sizeof suffix);
            Append(text, size, suffix);
        }
        return;
    }
    if (precision == kPrecisionDecimalInches) {
        snprintf(text, size, "%0.2f%s", UnitToInches(value, s->displayUnit), g_Workshop.UseMetricUnits ? "dm" : "\"");
        return;
    }
    // This form writes its foot and inch marks whether or not showUnitSuffix is set.
    if (precision == kPrecisionFeetInches) {
        const float inches = UnitToInches(value, s->displayUnit);
        // The cast truncates towards zero: 66 inches are 5.5 feet, giving 5 feet and a remainder
        // of 0.5 * 12 = 6. For -66 both parts come out negative, -5 and -6.
        const long feet = static_cast<long>(inches / 12.0f);
        const float remainder = RoundToPrecision((inches / 12.0f - static_cast<float>(feet)) * 12.0f);
        long whole = static_cast<long>(remainder);
        // The feet already carry the sign, so the inches lose theirs and -66 reads -5'-6". With no
        // feet to carry it the inches keep it, and -6 reads -6".
        if (feet != 0) {
            whole = std::labs(whole);
        }
        char inchText[64];
        // Inches with a fraction show two decimals, as in 5'-6.25"; whole inches show none.
        if (remainder != std::trunc(remainder)) {
            snprintf(inchText, sizeof inchText, "%0.2f\"", feet != 0 ? std::fabs(remainder) : remainder);
        } else {
            snprintf(inchText, sizeof inchText, "%ld\"", whole);
        }
        if (feet != 0) {
            snprintf(text, size, "%ld'-%s", feet, inchText);
        } else {
            snprintf(text, size, "%s", inchText);
        }
        return;
    }
    // Reached by a precision code outside the known ones.
    snprintf(text, size, "%0.2f", value);
}

float ParseLengthText(const char* text, const DesignSettings* s) {
    if (!text) {
        return 0.0f;
    }
    std::string first;
    std::string second;
    bool hasSecond = false;
    SplitNumbers(text, &first, &hasSecond, &second);
    const float a = static_cast<float>(atof(first.c_str()));
    float value = a;
    if (hasSecond) {
        const float b = static_cast<float>(atof(second.c_str()));
        // The inches must extend the feet in the direction of their sign: 5-6 is 60 + 6 = 66, and
        // -5-6 is -60 - 6 = -66. Looking at the first character covers -0-6, where the parsed zero
        // is not below 0 but the result has to be -6.
        value = a < 0.0f || (first.size() && first[0] == '-') ? a * 12.0f - b : a * 12.0f + b;
    }
    if (!s) {
        return value;
    }
    // A number without a hyphen is taken as inches here too, so 66 and 5-6 give the same length.
    if (s->displayPrecision == kPrecisionDecimalInches || s->displayPrecision == kPrecisionFeetInches) {
        return InchesToUnit(value, s->displayUnit);
    }
    if (g_Workshop.UseMetricUnits && IsMetricDisplayPrecision(s->displayPrecision)) {
        return MetricUnitToDecimetres(value);
    }
    return value;
}

// No unit or precision is applied. Text without digits gives 0.
float ParseNumberText(const char* text) {
    if (!text) {
        return 0.0f;
    }
    std::string first;
    std::string second;
    bool hasSecond = false;
    SplitNumbers(text, &first, &hasSecond, &second);
    return static_cast<float>(atof(first.c_str()));
}

float ReadDialogLength(HWND dialog, int controlId) {
    if (!dialog || !CurrentSettings()) {
        return 0.0f;
    }
    // Starting empty makes a control that cannot be read count as 0.
    char text[kTextField] = "";
    GetDlgItemTextA(dialog, controlId, text, sizeof text);
    return ParseLengthText(text, CurrentSettings());
}

// Unlike ReadDialogLength, this works without a current design, because a plain number needs no
// settings.
float ReadDialogNumber(HWND dialog, int controlId) {
    if (!dialog) {
        return 0.0f;
    }
    char text[kTextField] = "";
    GetDlgItemTextA(dialog, controlId, text, sizeof text);
    return ParseNumberText(text);
}

void SetDialogNumber(HWND dialog, int controlId, float value, const DesignSettings* s, bool selectAll) {
    if (!dialog || !s) {
        return;
    }
    int16_t precision = s->displayPrecision;
    // Feet and inches make no sense for a plain number, so those precisions show two decimals.
    if (precision == kPrecisionDecimalInches || precision == kPrecisionFeetInches) {
        precision = kPrecisionTwoDecimals;
    }
    // Large enough for the biggest float: 39 digits, a sign, the point and four decimals.
    char text[64];
    snprintf(text, sizeof text, "%0.*f",
             precision >= kPrecisionWhole && precision <= kPrecisionFourDecimals ? precision - kPrecisionWhole : 2,
             value);
    SetDlgItemTextA(dialog, controlId, text);
    if (selectAll) {
        SetFocus(GetDlgItem(dialog, controlId));
        // The range 0 to -1 selects the whole text, so typing replaces it.
        SendDlgItemMessageA(dialog, controlId, EM_SETSEL, 0, -1);
    }
}

void SetDialogLength(HWND dialog, int controlId, float value, const DesignSettings* s, bool selectAll,
                     bool allowInchForms) {
    if (!dialog || !s) {
        return;
    }
    char text[280];
    FormatLength(value, text, sizeof text, s, allowInchForms);
    SetDlgItemTextA(dialog, controlId, text);
    if (selectAll) {
        SetFocus(GetDlgItem(dialog, controlId));
        SendDlgItemMessageA(dialog, controlId, EM_SETSEL, 0, -1);
    }
}

// The unit comes from the current design, not from the settings handed to FormatLength.
void GetUnitSuffix(char* text, size_t size) {
    if (!text || size == 0) {
        return;
    }
    text[0] = '\0';
    const DesignSettings* s = CurrentSettings();
    if (!s) {
        return;
    }
    const char* suffix = "";
    switch (s->displayUnit) {
    case kUnitInches:
        suffix = "\"";
        break;
    case kUnitFeet:
        suffix = "'";
        break;
    case kUnitYards:
        suffix = "yd";
        break;
    case kUnitMiles:
        suffix = "mi";
        break;
    case kUnitMillimetres:
        suffix = "mm";
        break;
    case kUnitCentimetres:
        suffix = "cm";
        break;
    case kUnitDecimetres:
        // Has to name the same unit that DecimetresToMetricUnit converts to.
        suffix = g_Workshop.metricDisplayUnit == kMetricCentimetres ? "cm"
                 : g_Workshop.metricDisplayUnit == kMetricDecimetres ? "dm"
                 : g_Workshop.metricDisplayUnit == kMetricMetres     ? "m"
                                                                     : "";
        break;
    case kUnitMetres:
        suffix = "m";
        break;
    default:
        break;
    }
    snprintf(text, size, "%s", suffix);
}

int LengthPrefixedToCString(unsigned char* buffer) {
    if (!buffer) {
        return 0;
    }
    const int length = buffer[0];
    // Source and target overlap, hence memmove. The count byte is read beforehand because the move
    // overwrites it, and the freed byte makes room for the terminator: {3, a, b, c} becomes "abc"
    // within the same four bytes.
    memmove(buffer, buffer + 1, static_cast<size_t>(length));
    buffer[length] = '\0';
    return length;
}

// The previous value is kept rather than assumed to be off, so nested scopes restore correctly.
UnitSuffixScope::UnitSuffixScope() : kept_(g_Workshop.showUnitSuffix) {
    g_Workshop.showUnitSuffix = 1;
}

UnitSuffixScope::~UnitSuffixScope() {
    g_Workshop.showUnitSuffix = kept_;
}

} // namespace workshop
