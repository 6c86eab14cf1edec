/*
 * Joins fixed-width pieces into one record string; the name is first forced to its exact field
 * length, so the fields after it keep their offsets.
 */
#include "support/city_file_bytes.h"

#include "io/city_database.h"
#include "support/test_bytes.h"

std::string CityBytes(int16_t country, const std::string& name, float longitude, float latitude, int16_t zone,
                      int16_t reserved) {
    std::string field = name.substr(0, kCityNameLength);
    field.resize(kCityNameLength, '\0');
    return Little16(country) + field + LittleFloat(longitude) + LittleFloat(latitude) + Little16(zone) +
           Little16(reserved);
}
