// Records of the city database file, built by hand for the tests of the city database and of the
// sun-position settings and dialogs.
#pragma once
#include <cstdint>
#include <string>

// One 64-byte record: the country, the name cut or padded with NULs to its field, longitude and
// latitude as little-endian floats, the time zone and the reserved word.
std::string CityBytes(int16_t country, const std::string& name, float longitude, float latitude, int16_t zone,
                      int16_t reserved = 0);
