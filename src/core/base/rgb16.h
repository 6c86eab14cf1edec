// RGB16: a colour of three 16-bit channels, as stored in designs (an 8-bit channel c is c * 257).
#pragma once
#include <cstdint>


#pragma pack(push, 1)
struct RGB16 {
    uint16_t Red;
    uint16_t Green;
    uint16_t Blue;
};
#pragma pack(pop)
static_assert(sizeof(RGB16) == 6, "RGB16 is stored as three 16-bit channels");

// All three channels 65535 mean "no colour" on points and surfaces.
inline bool IsNoColor(const RGB16& c) {
    return c.Red == 0xFFFF && c.Green == 0xFFFF && c.Blue == 0xFFFF;
}

inline RGB16 Rgb16FromBytes(uint8_t red, uint8_t green, uint8_t blue) {
    return RGB16{uint16_t(red * 257), uint16_t(green * 257), uint16_t(blue * 257)};
}
