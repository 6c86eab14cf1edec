// Cell types: static texts and formatted numbers, the text a number shows in a cell, and the
// reading of a typed number.
#include <cmath>
#include <cstdio>

#include "spreadsheet/sheet_private.h"

namespace {

// Indices are handed out as int16_t, whose largest value is 32767, and -1 is kept for a full
// table.
constexpr int kMaxCellTypes = 32000;

} // namespace

// The other makers start from this type and change only what they need. Signs left at 0 mean none.
SheetCellType DefaultCellType() {
    SheetCellType type = {};
    type.kind = SheetCellKind::Default;
    type.align = SheetAlign::Left;
    type.verticalAlign = SheetVerticalAlign::Centre;
    type.integerDigits = 15;
    type.decimals = 2;
    type.decimalSign = '.';
    type.minimum = -1e15;
    type.maximum = 1e15;
    return type;
}

SheetCellType MakeStaticTextType(SheetAlign align, SheetVerticalAlign vertical) {
    SheetCellType type = DefaultCellType();
    type.kind = SheetCellKind::StaticText;
    type.align = align;
    type.verticalAlign = vertical;
    return type;
}

SheetCellType MakeNumberType(int integerDigits, int decimals, double minimum, double maximum, char currencySign,
                             char decimalSign, char thousandsSign, bool separators) {
    SheetCellType type = DefaultCellType();
    type.kind = SheetCellKind::Number;
    type.align = SheetAlign::Right;
    // Clamped before the cast, since a uint8_t would turn -1 into 255. A request for 20 digits
    // becomes 15, and 0 becomes 1.
    type.integerDigits = static_cast<uint8_t>(integerDigits < 1 ? 1 : (integerDigits > 15 ? 15 : integerDigits));
    type.decimals = static_cast<uint8_t>(decimals < 0 ? 0 : (decimals > 9 ? 9 : decimals));
    type.minimum = minimum;
    type.maximum = maximum;
    type.currencySign = currencySign;
    type.decimalSign = decimalSign ? decimalSign : '.';
    type.thousandsSign = thousandsSign;
    // Grouping without a sign to group with is switched off here, so FormatSheetNumber never
    // inserts a zero character for a type made by this function.
    type.separators = separators && thousandsSign != 0;
    return type;
}

// Every field that tells types apart must be compared here; InternCellType would otherwise merge
// two different types into the first one stored.
bool SameCellType(const SheetCellType& a, const SheetCellType& b) {
    return a.kind == b.kind && a.align == b.align && a.verticalAlign == b.verticalAlign &&
           a.integerDigits == b.integerDigits && a.decimals == b.decimals && a.separators == b.separators &&
           a.currencySign == b.currencySign && a.decimalSign == b.decimalSign &&
           a.thousandsSign == b.thousandsSign && a.minimum == b.minimum && a.maximum == b.maximum;
}

int16_t InternCellType(Sheet* sheet, const SheetCellType& type) {
    for (size_t i = 0; i < sheet->types.size(); ++i) {
        if (SameCellType(sheet->types[i], type)) {
            return static_cast<int16_t>(i);
        }
    }
    // Checked only after the search, so a full table still returns the index of a type it already
    // holds.
    if (sheet->types.size() >= kMaxCellTypes) {
        return -1;
    }
    sheet->types.push_back(type);
    return static_cast<int16_t>(sheet->types.size() - 1);
}

std::string FormatSheetNumber(const SheetCellType& type, double value) {
    char digits[400];
    if (type.kind != SheetCellKind::Number) {
        // Plain numbers: whole ones without decimals, others with what they need.
        if (value == 0) {
            value = 0; // no "-0"
        }
        // Whole numbers from 1e15 up take the other form: 2e15 shows as 2e+15. Ten significant
        // digits also hide binary remainders, so 0.1 + 0.2 shows as 0.3.
        if (value == std::trunc(value) && std::fabs(value) < 1e15) {
            snprintf(digits, sizeof digits, "%.0f", value);
        } else {
            snprintf(digits, sizeof digits, "%.10g", value);
        }
        return digits;
    }
    // The digits are rounded to the type's decimals by the conversion itself (to nearest, on the
    // binary value), then grouped and given the type's signs.
    snprintf(digits, sizeof digits, "%.*f", static_cast<int>(type.decimals), std::fabs(value));
    std::string whole;
    const char* fraction = nullptr;
    bool nonZero = false;
    for (const char* p = digits; *p; ++p) {
        if (*p == '.') {
            fraction = p + 1;
            break;
        }
        whole += *p;
    }
    for (const char* p = digits; *p; ++p) {
        // Looks at the rounded digits, so that -0.004 with two decimals shows as 0.00 and not as
        // -0.00.
        nonZero = nonZero || (*p >= '1' && *p <= '9');
    }
    std::string text;
    if (value < 0 && nonZero) {
        text += '-';
    }
    if (type.currencySign) {
        text += type.currencySign;
    }
    for (size_t i = 0; i < whole.size(); ++i) {
        // A sign goes wherever a multiple of three digits is left: in 1234567 before the second
        // and fifth digits, giving 1,234,567. The minus stands before the currency sign, as in
        // -$1,234,567.89.
        if (type.separators && i > 0 && (whole.size() - i) % 3 == 0) {
            text += type.thousandsSign;
        }
        text += whole[i];
    }
    if (fraction) {
        text += type.decimalSign ? type.decimalSign : '.';
        text += fraction;
    }
    return text;
}

// Gathers all digits as one whole number and counts the decimal places in scale: -1,234.5 gives
// 12345 and 10, hence -1234.5. Currency signs and spaces are skipped anywhere, and thousands signs
// anywhere before the decimal sign, without checking the grouping.
bool ParseSheetNumber(const SheetCellType& type, const char* text, double* value) {
    if (!text) {
        return false;
    }
    char decimal = type.decimalSign ? type.decimalSign : '.';
    bool negative = false;
    bool anyDigit = false;
    bool inFraction = false;
    long double whole = 0;
    long double scale = 1;
    for (const char* p = text; *p; ++p) {
        char c = *p;
        if (c >= '0' && c <= '9') {
            whole = whole * 10 + (c - '0');
            if (inFraction) {
                scale *= 10;
            }
            anyDigit = true;
        } else if (c == decimal && !inFraction) {
            inFraction = true;
        } else if (c == '-' && !negative && !anyDigit && !inFraction) {
            negative = true;
        } else if (c == ' ' || (type.currencySign && c == type.currencySign) ||
                   (type.thousandsSign && c == type.thousandsSign && !inFraction)) {
            continue;
        } else {
            return false;
        }
    }
    // Refuses text such as a lone minus or decimal sign, and empty text, which EndSheetEdit
    // handles before calling this.
    if (!anyDigit) {
        return false;
    }
    long double result = whole / scale;
    *value = static_cast<double>(negative ? -result : result);
    // A number too large for a double is refused, but the output has been written by then, so
    // callers must go by the result.
    return std::isfinite(*value);
}
