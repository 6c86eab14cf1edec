/*
 * Reads the user's present value, sets the wanted one and reads it back to check that it took; the
 * destructor then writes the first value again.
 */
#include "support/test_locale.h"

#include <gtest/gtest.h>

ScopedLocaleValue::ScopedLocaleValue(LCTYPE type, const char* value) : type_(type) {
    char previous[32] = "";
    GetLocaleInfoA(LOCALE_USER_DEFAULT, type, previous, sizeof previous);
    // Kept before the change, as nothing else remembers it.
    previous_ = previous;
    EXPECT_TRUE(SetLocaleInfoA(LOCALE_USER_DEFAULT, type, value)) << "cannot pin locale value " << type;
    char now[32] = "";
    GetLocaleInfoA(LOCALE_USER_DEFAULT, type, now, sizeof now);
    EXPECT_STREQ(value, now) << "the locale did not take value " << type;
}

ScopedLocaleValue::~ScopedLocaleValue() {
    SetLocaleInfoA(LOCALE_USER_DEFAULT, type_, previous_.c_str());
}
