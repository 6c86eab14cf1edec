#include "support/test_bytes.h"

#include <cstring>

std::string Little16(int32_t value) {
    return std::string{(char)value, (char)(value >> 8)};
}

std::string Little32(int32_t value) {
    std::string bytes(4, '\0');
    for (int i = 0; i < 4; i++) {
        bytes[i] = (char)((uint32_t)value >> (8 * i));
    }
    return bytes;
}

std::string LittleFloat(float value) {
    int32_t bits;
    memcpy(&bits, &value, sizeof bits);
    return Little32(bits);
}
