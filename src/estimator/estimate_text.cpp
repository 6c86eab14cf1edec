// Bounded building of estimate line texts.
#include "estimator/estimate_text.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <vector>

#include "core/base/language.h"
#include "core/records/opening_record.h"
#include "core/records/plan_object.h"
#include "core/units/measurement.h"
#include "core/units/plan_units.h"

// The text is emptied before the append, so a null source leaves an empty text, not the old one.
// The source must not lie in the target, as its first character may be gone before it is read.
void CopyBounded(char* target, size_t size, const char* source) {
    if (!target || size == 0) {
        return;
    }
    target[0] = '\0';
    AppendBounded(target, size, source);
}

// At most size - 1 characters are kept and the NUL is always written: with size 5, "abc" and "xy",
// used is 3, room is 1 and the result is "abcx". A target without a NUL in its first size - 1
// bytes counts as full and is only terminated.
void AppendBounded(char* target, size_t size, const char* source) {
    if (!target || size == 0 || !source) {
        return;
    }
    size_t used = strnlen(target, size - 1);
    size_t room = size - 1 - used;
    size_t length = strnlen(source, room);
    memcpy(target + used, source, length);
    target[used + length] = '\0';
}

EstimateText& EstimateText::Add(const char* text) {
    AppendBounded(text_, kSize, text);
    return *this;
}

EstimateText& EstimateText::AddLocalized(const char* english) {
    return Add(GetLocalizedString(english));
}

// The piece is printed into its own buffer, so an argument may point into this text. It is cut to
// 255 characters there and once more by Add to the room left.
EstimateText& EstimateText::AddFormat(const char* format, ...) {
    char piece[kSize];
    va_list args;
    va_start(args, format);
    vsnprintf(piece, sizeof piece, format, args);
    va_end(args);
    return Add(piece);
}

namespace {

enum class ArgumentClass { Double, Long, Invalid };

// The argument classes of a format's conversions, in order: "%0.2f" takes a double, "%ld" a long;
// any other conversion makes the format unusable. "%%" takes none.
std::vector<ArgumentClass> ConversionsOf(const char* format) {
    std::vector<ArgumentClass> classes;
    for (const char* c = format; *c; c++) {
        if (*c != '%') {
            continue;
        }
        c++;
        if (*c == '%') {
            continue;
        }
        // strchr also finds the terminating NUL of its set, so *c is tested first; otherwise the
        // scan would run past the end of the format.
        while (*c && strchr("-+ #0123456789.", *c)) {
            c++;
        }
        if (*c == 'f' || *c == 'e' || *c == 'g') {
            classes.push_back(ArgumentClass::Double);
        } else if (c[0] == 'l' && (c[1] == 'd' || c[1] == 'i')) {
            classes.push_back(ArgumentClass::Long);
            // Steps onto the 'd' or 'i'; the loop's own increment then leaves the conversion.
            c++;
        } else {
            classes.push_back(ArgumentClass::Invalid);
        }
        // A format ending inside a conversion, such as "50 %", has c on its NUL here, and the
        // loop's increment would step beyond it.
        if (!*c) {
            break;
        }
    }
    return classes;
}

// A translated format is data: one whose conversions differ from the English one's is not handed
// to printf; the English format is used instead.
const char* UsableFormat(const char* englishFormat) {
    const char* format = GetLocalizedString(englishFormat);
    return ConversionsOf(format) == ConversionsOf(englishFormat) ? format : englishFormat;
}

} // namespace

// Both values are passed even when the format prints one, since printf ignores surplus arguments.
// A plain int argument fits this overload and the long one equally well and does not compile, so
// callers pass a double or a long.
EstimateText& EstimateText::AddLocalizedFormat(const char* englishFormat, double first, double second) {
    char piece[kSize];
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
    snprintf(piece, sizeof piece, UsableFormat(englishFormat), first, second);
#pragma GCC diagnostic pop
    return Add(piece);
}

EstimateText& EstimateText::AddLocalizedFormat(const char* englishFormat, long value) {
    char piece[kSize];
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
    snprintf(piece, sizeof piece, UsableFormat(englishFormat), value);
#pragma GCC diagnostic pop
    return Add(piece);
}

void FormatLengthIfValid(float value, char* text, const DesignSettings* settings) {
    if (text && settings) {
        FormatLength(value, text);
    }
}

// Both lengths are formatted into local buffers first; the joined text is then cut to
// kMeasureTextSize, which the caller's buffer must hold.
void FormatTwoLengthsText(float a, float b, char* text, const DesignSettings* settings) {
    if (!text || !settings) {
        return;
    }
    char first[kMeasureTextSize] = "";
    char second[kMeasureTextSize] = "";
    FormatLength(a, first);
    FormatLength(b, second);
    CopyBounded(text, kMeasureTextSize, first);
    AppendBounded(text, kMeasureTextSize, " x ");
    AppendBounded(text, kMeasureTextSize, second);
}

void FormatSizeText(const OpeningRecord* opening, float* width, float* height, char* text,
                    const DesignSettings* settings) {
    if (!opening || !width || !height || !text || !settings) {
        return;
    }
    *width = opening->width;
    *height = opening->height;
    FormatTwoLengthsText(DisplayUnitsToPlan(opening->width, settings, false),
                         DisplayUnitsToPlan(opening->height, settings, false), text, settings);
}

std::string LengthText(float inches) {
    char text[kMeasureTextSize] = "";
    FormatLength(inches, text);
    return text;
}

// The size is cleared before anything is tested, so the caller can read it after a null return
// too; `size` itself must not be null.
const OpeningRecord* MeasureOpening(const PlanObject* obj, const DesignSettings* settings, OpeningSize* size) {
    *size = OpeningSize{};
    const OpeningRecord* opening = obj && settings ? OpeningRecordOf(obj) : nullptr;
    if (opening) {
        FormatSizeText(opening, &size->width, &size->height, size->text, settings);
    }
    return opening;
}

