// Numbers as text without the C runtime's rounding: every text the program shows rounds halves
// away from zero, whatever C runtime it was built with, and reads the locale's decimal separator
// in one place.
#pragma once
#include <cstddef>

// The nearest integer, halves away from zero (0.5 gives 1, -2.5 gives -3).
double RoundHalfAwayFromZero(double value);

// Writes `value` with exactly `decimals` (0 to 9) digits after a point, rounded half away from
// zero ("%.2f" without the runtime's rounding). A value that rounds to zero has no minus sign.
// The text is cut to fit `size` (which includes the terminating NUL); nothing for a null buffer.
void FormatFixed(char* buffer, size_t size, double value, int decimals);

// Writes whole + numerator / denominator (denominator 1 to 16, a power of two) exactly, without
// trailing zeros: 6 and 1/16 gives "6.0625", 24 and 0/1 gives "24". `negative` puts a minus sign
// before a non-zero value.
void FormatInchFraction(char* buffer, size_t size, bool negative, long whole, long numerator, long denominator);

// The first character of the user locale's decimal separator ('.' when it cannot be read).
char LocaleDecimalSeparator();
