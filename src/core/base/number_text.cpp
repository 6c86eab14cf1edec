// Numbers as text with explicit rounding, and the locale's decimal separator.
#include "core/base/number_text.h"

#include <windows.h>

#include <cmath>
#include <cstdint>
#include <cstdio>

namespace {

// Writes an unsigned integer's digits backwards into `digits`; returns how many.
int UnsignedDigits(uint64_t value, char* digits) {
    int count = 0;
    do {
        digits[count++] = char('0' + value % 10);
        value /= 10;
    } while (value);
    return count;
}

} // namespace

double RoundHalfAwayFromZero(double value) {
    if (!std::isfinite(value)) {
        return value;
    }
    double magnitude = std::fabs(value);
    // floor(x + 0.5) would round 0.49999999999999994 up; the remainder test is exact.
    double whole = std::floor(magnitude);
    if (magnitude - whole >= 0.5) {
        whole += 1.0;
    }
    return value < 0 ? -whole : whole;
}

void FormatFixed(char* buffer, size_t size, double value, int decimals) {
    if (!buffer || size == 0) {
        return;
    }
    if (decimals < 0) {
        decimals = 0;
    }
    if (decimals > 9) {
        decimals = 9;
    }
    if (!std::isfinite(value)) {
        snprintf(buffer, size, "%f", value);
        return;
    }
    double scale = 1.0;
    for (int i = 0; i < decimals; i++) {
        scale *= 10.0;
    }
    // A float times a power of ten up to 10^9 is exact in double, so the rounding below sees the
    // value as stored, as an exact decimal printer would.
    double scaled = RoundHalfAwayFromZero(std::fabs(value) * scale);
    bool negative = value < 0 && scaled != 0.0;
    if (scaled >= 9.0e15) {
        // Beyond 2^53 every double is whole: the runtime prints it without rounding anything.
        snprintf(buffer, size, "%.*f", decimals, value);
        return;
    }
    char digits[32];
    int count = UnsignedDigits((uint64_t)scaled, digits);
    while (count <= decimals) {
        digits[count++] = '0';  // leading zeros: 0.05 is "005" before the point goes in
    }
    char text[48];
    int at = 0;
    if (negative) {
        text[at++] = '-';
    }
    for (int i = count - 1; i >= 0; i--) {
        text[at++] = digits[i];
        if (i == decimals && decimals > 0) {
            text[at++] = '.';
        }
    }
    text[at] = 0;
    snprintf(buffer, size, "%s", text);
}

void FormatInchFraction(char* buffer, size_t size, bool negative, long whole, long numerator, long denominator) {
    if (!buffer || size == 0) {
        return;
    }
    // Sixteenths have at most four decimals: n/16 = n * 625 / 10000.
    long tenThousandths = 0;
    if (denominator > 0 && denominator <= 16 && 16 % denominator == 0) {
        tenThousandths = numerator * (10000 / denominator);
    }
    whole += tenThousandths / 10000;
    tenThousandths %= 10000;
    char fraction[8] = "";
    if (tenThousandths > 0) {
        snprintf(fraction, sizeof fraction, ".%04ld", tenThousandths);
        size_t last = 4;
        while (fraction[last] == '0') {
            fraction[last--] = 0;
        }
    }
    bool signShown = negative && (whole != 0 || tenThousandths != 0);
    snprintf(buffer, size, "%s%ld%s", signShown ? "-" : "", whole, fraction);
}

char LocaleDecimalSeparator() {
    char separator[8] = "";
    if (GetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, separator, sizeof separator) <= 0 || !separator[0]) {
        return '.';
    }
    return separator[0];
}
