// The unset value: a float field that has no value yet holds the bit pattern FFF0BDC0 (a quiet
// NaN). It is always tested as a bit pattern: as a number it would compare unequal to everything,
// itself included.
#pragma once
#include <cstdint>
#include <cstring>

constexpr uint32_t kUnsetBits = 0xFFF0BDC0u;

// The unset value as a float.
inline float UnsetFloat() {
    float value;
    memcpy(&value, &kUnsetBits, sizeof value);
    return value;
}

// True when the float holds exactly the unset pattern (any other NaN is not "unset").
inline bool IsUnset(float value) {
    uint32_t bits;
    memcpy(&bits, &value, sizeof bits);
    return bits == kUnsetBits;
}

// Fills `count` floats with the unset value.
inline void SetUnset(float* values, int count) {
    for (int i = 0; i < count; i++) {
        memcpy(&values[i], &kUnsetBits, sizeof kUnsetBits);
    }
}
