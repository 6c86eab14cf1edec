// Pins the user locale's values that texts depend on for the life of a scope, and puts the
// previous values back afterwards.
#pragma once
#include <windows.h>

#include <string>

class ScopedLocaleValue {
public:
    // `type` is a LOCALE_S... or LOCALE_I... value of the user default locale.
    ScopedLocaleValue(LCTYPE type, const char* value);
    ~ScopedLocaleValue();
    ScopedLocaleValue(const ScopedLocaleValue&) = delete;
    ScopedLocaleValue& operator=(const ScopedLocaleValue&) = delete;

private:
    LCTYPE type_;
    std::string previous_;
};

// The two decimal separators the tests run under: a decimal-point and a decimal-comma locale.
class ScopedDecimalSeparator {
public:
    explicit ScopedDecimalSeparator(const char* separator)
        : decimal_(LOCALE_SDECIMAL, separator), thousands_(LOCALE_STHOUSAND, separator[0] == ',' ? "." : ",") {}

private:
    ScopedLocaleValue decimal_;
    ScopedLocaleValue thousands_;
};

// Names the instances of a test run under the separators "." and ",".
inline std::string DecimalSeparatorName(const char* separator) {
    return separator[0] == '.' ? "DecimalPoint" : "DecimalComma";
}
