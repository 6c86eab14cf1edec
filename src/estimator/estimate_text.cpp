// Bounded building of estimate line texts.
#include "estimator/estimate_text.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "core/language.h"

void CopyBounded(char* target, size_t size, const char* source) {
    if (!target || size == 0) {
        return;
    }
    target[0] = '\0';
    AppendBounded(target, size, source);
}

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

EstimateText& EstimateText::AddFormat(const char* format, ...) {
    char piece[kSize];
    va_list args;
    va_start(args, format);
    vsnprintf(piece, sizeof piece, format, args);
    va_end(args);
    return Add(piece);
}

namespace {

// Conversions of a format: every '%' that is not part of "%%".
int CountConversions(const char* format) {
    int count = 0;
    for (const char* c = format; *c; c++) {
        if (*c == '%') {
            if (c[1] == '%') {
                c++;
            } else {
                count++;
            }
        }
    }
    return count;
}

} // namespace

EstimateText& EstimateText::AddLocalizedFormat(const char* englishFormat, double first, double second) {
    // A translated format is data: one whose conversions do not match the English one is not
    // handed to printf; the English format is used instead.
    const char* format = GetLocalizedString(englishFormat);
    if (CountConversions(format) != CountConversions(englishFormat)) {
        format = englishFormat;
    }
    char piece[kSize];
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
    snprintf(piece, sizeof piece, format, first, second);
#pragma GCC diagnostic pop
    return Add(piece);
}
