// Writing and reading lengths, angles, pitches and plain numbers in dialog edit fields.
#include "core/win32/dialog_fields.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/app/app_state.h"
#include "core/base/number_text.h"
#include "core/records/document.h"
#include "core/settings/design_settings.h"
#include "core/units/measurement.h"

namespace {

constexpr int kFieldTextSize = 256;
// A prepared length may gain a blank after each foot mark.
constexpr int kPreparedTextSize = 2 * kFieldTextSize;

const DesignSettings* CurrentSettings() {
    const Document* document = g_App.currentDocument;
    return document ? document->settings : nullptr;
}

void SetItemText(HWND dialog, int item, const char* text, bool select) {
    SetDlgItemTextA(dialog, item, text);
    if (select) {
        HWND control = GetDlgItem(dialog, item);
        SetFocus(control);
        SendMessageA(control, EM_SETSEL, 0, -1);
    }
}

// The item's text made by one of the measurement engine's formatters.
void SetItemMeasure(HWND dialog, int item, float value, void (*format)(float, char*), bool select) {
    if (!dialog) {
        return;
    }
    char text[kMeasureTextSize] = "";
    format(value, text);
    SetItemText(dialog, item, text, select);
}

// The item's text (at most 255 characters); false when it is empty or cannot be read.
bool ReadItemText(HWND dialog, int item, char* text) {
    text[0] = 0;
    return GetDlgItemTextA(dialog, item, text, kFieldTextSize) > 0;
}

// A typed number with the locale's decimal comma reads as one with a point.
void AcceptDecimalComma(char* text) {
    if (LocaleDecimalSeparator() == '.') {
        return;
    }
    for (char* at = text; *at; at++) {
        if (*at == ',') {
            *at = '.';
        }
    }
}

// A typed imperial length made ready for splitting into feet and inches: a dash after the first
// digit separates feet from inches (5'-6 is 5' 6), and so does a foot mark (5'6" is 5' 6"), so
// that the feet and the inches always stand in tokens of their own. `out` holds
// kPreparedTextSize bytes.
void PrepareImperialLength(const char* text, char* out) {
    bool digitSeen = false;
    size_t at = 0;
    for (const char* in = text; *in && at + 2 < kPreparedTextSize; in++) {
        char c = *in;
        if (c == '-' && digitSeen) {
            c = ' ';
        }
        digitSeen = digitSeen || isdigit((unsigned char)c);
        out[at++] = c;
        if (c == '\'' && in[1] && in[1] != ' ') {
            out[at++] = ' ';
        }
    }
    out[at] = 0;
}

bool Contains(const char* text, char c) {
    return text && strchr(text, c) != nullptr;
}

// Splits `text` in place at any of `delimiters` (empty pieces skipped, as strtok does) into at
// most `maxTokens` tokens; returns how many were found.
int SplitTokens(char* text, const char* delimiters, char** tokens, int maxTokens) {
    int count = 0;
    char* at = text;
    while (count < maxTokens) {
        at += strspn(at, delimiters);
        if (!*at) {
            break;
        }
        tokens[count++] = at;
        at += strcspn(at, delimiters);
        if (*at) {
            *at++ = 0;
        }
    }
    return count;
}

float ParseImperialLength(char* text) {
    char prepared[kPreparedTextSize];
    PrepareImperialLength(text, prepared);
    char* t[3] = {};
    int count = SplitTokens(prepared, " ", t, 3);
    float feet = 0.0f, inches = 0.0f;
    if (count == 1) {
        if (Contains(t[0], '\'')) {
            feet = (float)atof(t[0]);
        } else if (Contains(t[0], '/')) {
            inches = ParseFraction(t[0], nullptr);
        } else {
            inches = (float)atof(t[0]);
        }
    } else if (count == 2) {
        if (Contains(t[0], '/')) {
            // A fraction followed by anything is outside the grammar.
        } else if (!Contains(t[1], '/') || Contains(t[0], '\'')) {
            feet = (float)atof(t[0]);
            inches = ParseFraction(t[1], nullptr);
        } else {
            inches = ParseFraction(t[0], t[1]);
        }
    } else if (count == 3) {
        if (!Contains(t[0], '/') && !Contains(t[1], '/') && !Contains(t[0], '"')) {
            feet = (float)atof(t[0]);
            inches = ParseFraction(t[1], t[2]);
        }
    }
    // "-0' 6" is minus six inches: the sign of the feet counts even when they are zero.
    bool negative = std::signbit(feet) || inches < 0;
    float length = std::fabs(feet) * 12.0f + std::fabs(inches);
    if (negative) {
        length = -length;
    }
    RoundToImperialPrecision(&length);
    return length;
}

// Inches per unit of a unit word typed after a metric number; 0 when the word names no unit.
double MetricUnitFactor(const char* word) {
    char unit[8] = "";
    size_t length = 0;
    while (length + 1 < sizeof unit && isalpha((unsigned char)word[length])) {
        unit[length] = (char)tolower((unsigned char)word[length]);
        length++;
    }
    unit[length] = 0;
    if (strncmp(unit, "mm", 2) == 0 || strncmp(unit, "millim", 6) == 0) {
        return 0.03937;
    }
    if (strncmp(unit, "cm", 2) == 0 || strncmp(unit, "centim", 6) == 0) {
        return 0.3937;
    }
    if (strncmp(unit, "dm", 2) == 0 || strncmp(unit, "decim", 5) == 0) {
        return 3.937;
    }
    if (unit[0] == 'm') {
        return 39.37;
    }
    return 0.0;
}

// A metric length: the first number, in the unit written after it or else in the design's metric
// format unit, plus every further number that carries a unit of its own ("1m 20cm" is 1.2 m,
// "25 dm" 2.5 m). Anything else after a number is ignored ("12'" is 12 of the format unit).
float ParseMetricLength(const char* text) {
    static const double kFormatFactor[3] = {39.37, 0.3937, 0.03937};
    double total = 0.0;
    bool negative = false;
    bool first = true;
    const char* at = text;
    while (*at) {
        at += strspn(at, " ");
        char* end = nullptr;
        double value = strtod(at, &end);
        if (end == at) {
            at += strcspn(at, " ");  // a word that is not a number
            continue;
        }
        at = end;
        const char* unitWord = at;
        if (*unitWord == ' ') {
            unitWord += strspn(unitWord, " ");
        }
        double factor = MetricUnitFactor(unitWord);
        if (factor > 0.0) {
            at = unitWord;
        }
        at += strcspn(at, " ");
        if (first) {
            negative = std::signbit(value);
            if (factor == 0.0) {
                factor = kFormatFactor[GetMetricFormatCode()];
            }
            first = false;
        }
        total += std::fabs(value) * factor;
    }
    return (float)(negative ? -total : total);
}

} // namespace

float GetDialogItemFloat(HWND dialog, int item) {
    char text[kFieldTextSize];
    if (!dialog || !ReadItemText(dialog, item, text)) {
        return 0.0f;
    }
    return (float)atof(text);
}

long GetDialogItemLong(HWND dialog, int item) {
    char text[kFieldTextSize];
    if (!dialog || !ReadItemText(dialog, item, text)) {
        return 0;
    }
    return atol(text);
}

void SetDialogItemLong(HWND dialog, int item, long value, bool select) {
    if (!dialog) {
        return;
    }
    char text[32];
    snprintf(text, sizeof text, "%ld", value);
    SetItemText(dialog, item, text, select);
}

void SetDialogItemFloat(HWND dialog, int item, float value, bool select) {
    if (!dialog) {
        return;
    }
    char text[64];
    FormatFixed(text, sizeof text, value, 2);
    SetItemText(dialog, item, text, select);
}

void SetDialogItemLength(HWND dialog, int item, float length, bool select) {
    SetItemMeasure(dialog, item, length, FormatLength, select);
}

void SetDialogItemLengthInt(HWND dialog, int item, long length, bool select) {
    SetDialogItemLength(dialog, item, (float)length, select);
}

void SetDialogItemAngle(HWND dialog, int item, float angle, bool select, bool noSign) {
    if (!dialog) {
        return;
    }
    char text[kMeasureTextSize] = "";
    FormatAngle(angle, text);
    size_t length = strlen(text);
    if (length > 0) {
        if (noSign) {
            text[length - 1] = 0;
        } else {
            text[length - 1] = '\xB0';
        }
    }
    SetItemText(dialog, item, text, select);
}

void SetDialogItemPitch(HWND dialog, int item, float risePer12, bool select) {
    SetItemMeasure(dialog, item, risePer12, FormatPitch, select);
}

void SetDialogItemSlope(HWND dialog, int item, float risePer12, bool select) {
    SetDialogItemAngle(dialog, item, AngleFromPitch(risePer12), select, false);
}

void CheckDialogRadio(HWND dialog, int checkedItem, int firstItem, int lastItem) {
    if (dialog) {
        CheckRadioButton(dialog, firstItem, lastItem, checkedItem);
    }
}

void SetDialogCheck(HWND dialog, int item, int flag) {
    if (dialog) {
        SendDlgItemMessageA(dialog, item, BM_SETCHECK, flag ? 1 : 0, 0);
    }
}

float ParseFraction(const char* whole, const char* fraction) {
    if (!whole) {
        return 0.0f;
    }
    char buffer[kPreparedTextSize];
    float wholeValue = 0.0f;
    if (Contains(whole, '/')) {
        lstrcpynA(buffer, whole, sizeof buffer);
    } else {
        wholeValue = (float)atof(whole);
        lstrcpynA(buffer, fraction ? fraction : "", sizeof buffer);
    }
    char* parts[2] = {};
    float fractionValue = 0.0f;
    if (SplitTokens(buffer, "/", parts, 2) == 2) {
        fractionValue = FractionValue(atol(parts[0]), atol(parts[1]));
    }
    float result = std::fabs(wholeValue) + std::fabs(fractionValue);
    return wholeValue < 0 || fractionValue < 0 ? -result : result;
}

float ParseLengthFromDialogItem(HWND dialog, int item) {
    char text[kFieldTextSize];
    const DesignSettings* settings = CurrentSettings();
    if (!dialog || !settings || !ReadItemText(dialog, item, text)) {
        return 0.0f;
    }
    AcceptDecimalComma(text);
    if (settings->UnitSystem == kUnitSystemImperial) {
        return ParseImperialLength(text);
    }
    return ParseMetricLength(text);
}

float ParseAngleFromDialogItem(HWND dialog, int item, bool degreesOnly) {
    char text[kFieldTextSize];
    if (!dialog || !CurrentSettings() || !ReadItemText(dialog, item, text)) {
        return 0.0f;
    }
    AcceptDecimalComma(text);
    char* t[3] = {};
    int count = SplitTokens(text, " \xB0'\"", t, 3);
    if (count == 0) {
        return 0.0f;
    }
    float degrees = (float)atof(t[0]);
    if (degreesOnly) {
        return degrees;
    }
    // Minutes and seconds lengthen the angle away from zero: -12 30 is -12.5 degrees.
    float sign = std::signbit(degrees) ? -1.0f : 1.0f;
    long minutes = count > 1 ? atol(t[1]) : 0;
    if (minutes < 0 || minutes > 59) {
        minutes = 0;
    }
    degrees += sign * (float)minutes / 60.0f;
    long seconds = count > 2 ? atol(t[2]) : 0;
    if (seconds < 0 || seconds > 59) {
        seconds = 0;
    }
    degrees += sign * (float)seconds / 3600.0f;
    return degrees;
}

float ParsePitchFromDialogItem(HWND dialog, int item) {
    char text[kFieldTextSize];
    const DesignSettings* settings = CurrentSettings();
    if (!dialog || !settings || !ReadItemText(dialog, item, text)) {
        return 0.0f;
    }
    AcceptDecimalComma(text);
    if (settings->UnitSystem != kUnitSystemImperial) {
        return (float)(atof(text) * 0.3937 * (12.0 / 3.937));
    }
    char* t[2] = {};
    if (SplitTokens(text, " ", t, 2) == 0) {
        return 0.0f;
    }
    float rise = ParseFraction(t[0], t[1]);
    RoundToImperialPrecision(&rise);
    return rise;
}

float ParseSlopeFromDialogItem(HWND dialog, int item) {
    const DesignSettings* settings = CurrentSettings();
    if (!dialog || !settings) {
        return 0.0f;
    }
    float rise = PitchFromAngle(ParseAngleFromDialogItem(dialog, item, false));
    if (settings->UnitSystem == kUnitSystemImperial) {
        RoundToImperialPrecision(&rise);
    }
    return rise;
}

int32_t ParseWholeInchesFromDialogItem(HWND dialog, int item) {
    return (int32_t)RoundHalfAwayFromZero(ParseLengthFromDialogItem(dialog, item));
}

void CStringToPascal(char* text) {
    if (!text) {
        return;
    }
    size_t length = strnlen(text, 255);
    memmove(text + 1, text, length);
    text[0] = (char)(uint8_t)length;
}
