// The sun-position settings of a design: defaults of a new design, the time-zone table, the
// hourly lighting values, the stored sun blocks of design and exchange files, and the conversion
// of the add-on block in which older designs kept these settings.
#include "io/sun_position.h"

#include <windows.h>

#include <cmath>
#include <cstring>

#include "core/app/app_state.h"
#include "core/base/language.h"
#include "core/base/memory.h"
#include "core/geometry/angles.h"
#include "core/records/addon_blocks.h"
#include "core/records/addon_lists.h"
#include "core/records/document.h"
#include "core/records/sun_settings.h"
#include "core/settings/design_settings.h"
#include "io/byte_stream.h"
#include "io/city_database.h"
#include "io/exchange_values.h"
#include "io/object_records.h"

namespace {

// Brightness and shadow contrast of hours 0 to 23.
const int16_t kDaylightCurve[kSunHours] = {0,  0,  0,   0,   0,  20, 40, 55, 70, 80, 90, 97,
                                           100, 100, 97, 90, 80, 70, 55, 40, 20, 0,  0,  0};
// The shading table's value for each hour. HourlyShadingIntensity turns 50 into 32767.5, half of
// the full 65535.
constexpr int16_t kDefaultShading = 50;

// The row's index is the time zone number that the settings, the city records and the stored
// blocks carry. Inserting or reordering rows would therefore change the zone of designs already
// saved.
struct TimeZoneRow {
    const char* text;
    // Hours to add to local time to reach universal time, so the sign is the opposite of the one
    // in the text: "(UTC-05:00)" has 5.
    float hoursToUniversal;
};

const TimeZoneRow kTimeZones[kTimeZoneCount] = {
    {"(UTC-12:00) International Date Line West", 12},
    {"(UTC-11:00) Midway Island, Samoa", 11},
    {"(UTC-10:00) Hawaii", 10},
    {"(UTC-09:00) Alaska", 9},
    {"(UTC-08:00) Pacific Time (US & Canada), Tijuana", 8},
    {"(UTC-07:00) Mountain Time (US & Canada), Chihuahua, La Paz", 7},
    {"(UTC-06:00) Central Time (US & Canada), Mexico City, Saskatchewan", 6},
    {"(UTC-05:00) Eastern Time (US & Canada), Bogota, Lima, Quito", 5},
    {"(UTC-04:00) Atlantic Time (Canada), Caracas, La Paz, Santiago", 4},
    {"(UTC-03:30) Gander, St. John's", 3.5f},
    {"(UTC-03:00) Newfoundland, Greenland, Buenos Aires, Georgetown", 3},
    {"(UTC-02:00) Mid-Atlantic", 2},
    {"(UTC-01:00) Azores, Cape Verde Island", 1},
    {"(UTC) Casablanca, Dublin, Lisbon, London", 0},
    {"(UTC+01:00) Amsterdam, Berlin, Brussels, Paris, Warsaw", -1},
    {"(UTC+02:00) Athens, Beirut, Cario, Helsinki, Jerusalem", -2},
    {"(UTC+03:00) Baghdad, Kuwait, Moscow, St. Petersburg", -3},
    {"(UTC+03:30) Tehan", -3.5f},
    {"(UTC+04:00) Abu Dhabi, Baku, Tbilisi, Yerevan", -4},
    {"(UTC+04:30) Kabul", -4.5f},
    {"(UTC+05:00) Ekaterinburg, Islamabad, Karachi, Tashkent", -5},
    {"(UTC+05:30) Chennai, Kolkata, New Delhi", -5.5f},
    {"(UTC+05:45) Kathmandu", -5.75f},
    {"(UTC+06:00) Almaty, Astana, Dhaka, Novosibirsk", -6},
    {"(UTC+06:30) Cocos Island, Mandalay", -6.5f},
    {"(UTC+07:00) Bangkok, Hanoi, Jakarta", -7},
    {"(UTC+08:00) Beijing, Hong Kong, Perth, Singapore, Taipei", -8},
    {"(UTC+09:00) Osaka, Sapporo, Seoul, Tokyo", -9},
    {"(UTC+09:30) Adelaide, Darwin", -9.5f},
    {"(UTC+10:00) Brisbane, Guam, Hobart, Sydney, Vladivostok", -10},
    {"(UTC+11:00) Magadan, Solomon Islands, New Caledonia", -11},
    {"(UTC+12:00) Auckland, Wellington, Fiji, Marshall Islands", -12},
    {"(UTC+13:00) Nuku'alofa", -13},
};

// Points into the open document, so writes through it change the design at once. Null without a
// document, which callers check first.
SunSettings* CurrentSun() {
    return g_App.currentDocument ? &g_App.currentDocument->sun : nullptr;
}

// The stored block in either byte order: the same fields at the same offsets.
class BlockCursor {
public:
    // Borrows the bytes and checks no bounds: the block must be large enough for all the fields
    // passed through it.
    BlockCursor(uint8_t* bytes, bool bigEndian) : bytes_(bytes), bigEndian_(bigEndian) {}

    // The `writing` flag lets one sequence of calls describe the layout for both directions, so
    // reader and writer cannot drift apart.
    void Byte(uint8_t* value, bool writing) { Field(value, 1, writing); }
    // Takes any pointer, so signed fields, WORDs and plain byte pairs all fit, but the target must
    // really be two bytes wide.
    void Int16(void* value, bool writing) { Field(value, 2, writing); }
    void Int32(void* value, bool writing) { Field(value, 4, writing); }

    // Bytes kept as they lie in memory, in both byte orders.
    void Raw(void* value, int count, bool writing) {
        if (writing) {
            memcpy(bytes_ + at_, value, (size_t)count);
        } else {
            memcpy(value, bytes_ + at_, (size_t)count);
        }
        at_ += count;
    }

    int Offset() const { return at_; }

private:
    // Copies a value of `width` bytes between memory (machine order, little-endian) and the block.
    void Field(void* value, int width, bool writing) {
        uint8_t* memory = static_cast<uint8_t*>(value);
        for (int i = 0; i < width; i++) {
            // Memory holds the lowest byte first. For a big-endian block of width 4, byte 0 goes
            // to offset 3, so the value 1 is stored as 00 00 00 01.
            int stored = bigEndian_ ? width - 1 - i : i;
            if (writing) {
                bytes_[at_ + stored] = memory[i];
            } else {
                memory[i] = bytes_[at_ + stored];
            }
        }
        at_ += width;
    }

    uint8_t* bytes_;
    bool bigEndian_;
    int at_ = 0;
};

// The order of the calls is the stored format: the four single bytes fill offsets 0 to 3, the time
// 4 to 19, country 20, time zone 22, longitude 24, latitude 28, and the city name starts at 32.
// Moving, adding or resizing a field makes existing blocks unreadable. With `writing` set the
// settings are only read.
void TransferSunBlock(SunSettings* sun, uint8_t* block, bool bigEndian, bool writing) {
    BlockCursor c(block, bigEndian);
    uint8_t reserved = 0;
    c.Byte(&sun->daylightSaving, writing);
    c.Byte(&reserved, writing);  // always stored 0; the settings keep their own
    c.Byte(&sun->showCityMarker, writing);
    c.Byte(&sun->lightingFollowsGraphs, writing);
    WORD* time[8] = {&sun->sunTime.wYear,   &sun->sunTime.wMonth,  &sun->sunTime.wDayOfWeek,
                     &sun->sunTime.wDay,    &sun->sunTime.wHour,   &sun->sunTime.wMinute,
                     &sun->sunTime.wSecond, &sun->sunTime.wMilliseconds};
    for (WORD* field : time) {
        c.Int16(field, writing);
    }
    c.Int16(&sun->country, writing);
    c.Int16(&sun->timeZone, writing);
    c.Int32(&sun->longitude, writing);
    c.Int32(&sun->latitude, writing);
    // Text has no byte order. A name read here may lack its terminator, which ReadSunBlock adds.
    c.Raw(sun->cityName, kCityNameSize, writing);
    // Each table is stored whole, 24 values, before the next one begins; the old add-on record
    // mixes the three hour by hour instead.
    int16_t* tables[3] = {sun->hourlyBrightness, sun->hourlyContrast, sun->hourlyShading};
    for (int16_t* table : tables) {
        for (int hour = 0; hour < kSunHours; hour++) {
            c.Int16(&table[hour], writing);
        }
    }
    c.Int16(&sun->markerStyle, writing);
    c.Int16(&sun->markerColour.Red, writing);
    c.Int16(&sun->markerColour.Green, writing);
    c.Int16(&sun->markerColour.Blue, writing);
}

// Without a document no byte reaches the stream, not even an empty block.
void WriteSunBlock(bool bigEndian) {
    SunSettings* sun = CurrentSun();
    if (!sun) {
        return;
    }
    // Zeroed first, so that a byte no field covers would go out as 0 and not as leftover stack
    // content.
    uint8_t block[kSunBlockSize] = {};
    TransferSunBlock(sun, block, bigEndian, true);
    StreamWrite(block, kSunBlockSize);
}

// The whole block is read before anything changes, so that a block cut short, or one refused for
// its time, leaves the settings of the new design as they were.
bool ReadSunBlock(bool bigEndian, bool refuseInvalidTime) {
    SunSettings* sun = CurrentSun();
    if (!sun) {
        return false;
    }
    uint8_t block[kSunBlockSize];
    if (!StreamRead(block, kSunBlockSize)) {
        return false;
    }
    // Starts from the present settings, so what the block does not carry keeps its value; the
    // design changes only by the one assignment at the end.
    SunSettings read = *sun;
    TransferSunBlock(&read, block, bigEndian, false);
    read.cityName[kCityNameSize - 1] = '\0';
    // The stream has already moved past the block here. Marking it damaged makes the refusal
    // visible to later checks of the stream as well as in the result.
    if (refuseInvalidTime && !IsValidSunTime(read.sunTime)) {
        MarkStreamDamaged();
        return false;
    }
    *sun = read;
    return true;
}

// The hourly table at hour:minute: the hour's entry moved towards the next hour's by the minutes,
// truncated towards zero.
int16_t HourlyValue(const int16_t* table, int hour, int minute) {
    // The remainder keeps the sign of a negative hour, hence the second step: -1 becomes 23, and
    // 24 becomes 0.
    int h = ((hour % kSunHours) + kSunHours) % kSunHours;
    // Hour 23 moves towards hour 0, so the table runs on over midnight.
    int next = (h + 1) % kSunHours;
    // Multiplied before it is divided, since minute / 60 alone would be 0 in integers. With 97 at
    // hour 14 and 90 at hour 15, 14:30 gives -7 * 30 / 60 = -3, hence 94.
    int step = (table[next] - table[h]) * minute / 60;
    return (int16_t)(table[h] + step);
}

// `which` is 0 for brightness, 1 for contrast and 2 for shading, and is not range-checked. Without
// a document the value is 0, which the callers then scale like any other.
int16_t CurrentHourlyValue(int which, int hour, int minute) {
    const SunSettings* sun = CurrentSun();
    if (!sun) {
        return 0;
    }
    const int16_t* tables[3] = {sun->hourlyBrightness, sun->hourlyContrast, sun->hourlyShading};
    return HourlyValue(tables[which], hour, minute);
}

// Takes over the place only; daylight saving and the date stay as they are. The whole name field
// is copied, whatever follows its terminator.
void CopyCityPlace(SunSettings* sun, const CityRecord* city) {
    sun->country = city->country;
    memcpy(sun->cityName, city->name, kCityNameSize);
    sun->cityName[kCityNameSize - 1] = '\0';
    sun->longitude = city->longitude;
    sun->latitude = city->latitude;
    sun->timeZone = city->timeZone;
}

// Reads the version-9000 record of an old block; false (nothing changed) for another version or
// a block too short for the whole record.
bool ReadOldSunRecord(SunSettings* sun, const uint8_t* bytes, int32_t size) {
    // Version 4, two single bytes 2, time 16, two skipped bytes, the city, two more single bytes,
    // and three tables of 24 two-byte values (144): 170 bytes besides the city record. It must
    // match the reads below.
    constexpr int32_t kRecordSize = 4 + 2 + 16 + 2 + kCityRecordSize + 2 + 3 * 2 * kSunHours;
    // Four bytes must be there before the version can be looked at.
    if (size < 4) {
        return false;
    }
    if (Little32At(bytes) != kOldSunBlockVersion || size < kRecordSize) {
        return false;
    }
    // The cursor needs writable bytes, while the add-on block is handed in as const.
    uint8_t copy[kRecordSize];
    memcpy(copy, bytes, sizeof copy);
    BlockCursor c(copy + 4, false);
    SunSettings read = *sun;
    // Takes the bytes that are passed over, one or two at a time, so that the cursor still
    // advances by the right amount.
    uint8_t skipped[2];
    c.Byte(&read.daylightSaving, false);
    c.Byte(&skipped[0], false);
    WORD* time[8] = {&read.sunTime.wYear,   &read.sunTime.wMonth,  &read.sunTime.wDayOfWeek,
                     &read.sunTime.wDay,    &read.sunTime.wHour,   &read.sunTime.wMinute,
                     &read.sunTime.wSecond, &read.sunTime.wMilliseconds};
    for (WORD* field : time) {
        c.Int16(field, false);
    }
    c.Int16(skipped, false);
    // Zeroed, so that whatever the record does not fill is 0 when CopyCityPlace copies the full
    // name field.
    CityRecord city = {};
    c.Int16(&city.country, false);
    c.Raw(city.name, kCityNameLength, false);
    city.name[kCityNameLength - 1] = '\0';
    c.Int32(&city.longitude, false);
    c.Int32(&city.latitude, false);
    c.Int16(&city.timeZone, false);
    c.Int16(&city.reserved, false);
    c.Byte(&read.lightingFollowsGraphs, false);
    c.Byte(&skipped[0], false);
    // Here the three values of one hour lie together, followed by those of the next hour.
    for (int hour = 0; hour < kSunHours; hour++) {
        c.Int16(&read.hourlyBrightness[hour], false);
        c.Int16(&read.hourlyContrast[hour], false);
        c.Int16(&read.hourlyShading[hour], false);
    }
    // A city the database knows takes the database's values. An unknown one stays the design's
    // own: opening a design never writes the shared city database.
    if (const CityRecord* known = FindCity(city.name, city.country)) {
        CopyCityPlace(&read, known);
    } else if (city.name[0] && city.country >= 0 && city.country < kCountryCount) {
        // With an empty name or a country out of range the design keeps the place it had, yet
        // still takes the record's time, flag settings and hourly tables.
        CopyCityPlace(&read, &city);
    }
    *sun = read;
    return true;
}

} // namespace

// The table must have room for all 24 hours; null is ignored.
void SetDefaultDaylightCurve(int16_t* table) {
    if (table) {
        memcpy(table, kDaylightCurve, sizeof kDaylightCurve);
    }
}

void SetDefaultShadingCurve(int16_t* table) {
    for (int hour = 0; table && hour < kSunHours; hour++) {
        table[hour] = kDefaultShading;
    }
}

// Fills the sun settings of the current document. The city comes from the database only when that
// is complete; otherwise just the country is set, and name, coordinates, time zone and daylight
// saving keep what the record held.
void InitSunSettings() {
    SunSettings* sun = CurrentSun();
    if (!sun) {
        return;
    }
    SetDefaultSunTime(&sun->sunTime);
    sun->country = kDefaultSunCountry;
    if (GetCityDatabaseStatus() == kCitiesComplete) {
        if (const CityRecord* city = GetCityAt(kDefaultSunCountry, 0)) {
            CopyCityPlace(sun, city);
            sun->daylightSaving = 0;
        }
    }
    sun->showCityMarker = 1;
    sun->markerStyle = 1;
    sun->markerColour = {0xFFFF, 0, 0};
    sun->lightingFollowsGraphs = 0;
    SetDefaultDaylightCurve(sun->hourlyBrightness);
    SetDefaultDaylightCurve(sun->hourlyContrast);
    SetDefaultShadingCurve(sun->hourlyShading);
}

// An unknown zone counts as universal time, and daylight saving is then ignored too.
float TimeZoneHoursToUniversal(int16_t timeZone, uint8_t daylightSaving) {
    if (timeZone < 0 || timeZone >= kTimeZoneCount) {
        return 0;
    }
    float hours = kTimeZones[timeZone].hoursToUniversal;
    // A clock put forward is one hour nearer to universal time west of it: row 7 gives 5, or 4
    // with daylight saving. East of it -1 becomes -2.
    return daylightSaving ? hours - 1 : hours;
}

const char* GetTimeZoneName(int16_t timeZone) {
    if (timeZone < 0 || timeZone >= kTimeZoneCount) {
        return "";
    }
    // The table's English text is what the lookup is given, so rewording a row also changes what
    // is looked up.
    return GetLocalizedString(kTimeZones[timeZone].text);
}

// Maps 0 to 100 onto 0.5 to 2.5; the default curve gives 2.5 at noon and 0.5 at night.
float HourlySceneBrightness(int hour, int minute) {
    return CurrentHourlyValue(0, hour, minute) / 100.0f * 2.0f + 0.5f;
}

int16_t HourlyShadowContrast(int hour, int minute) {
    return CurrentHourlyValue(1, hour, minute);
}

// Runs the other way: table value 0 gives 65535 and 100 gives 0.
float HourlyShadingIntensity(int hour, int minute) {
    return 65535.0f - CurrentHourlyValue(2, hour, minute) / 100.0f * 65535.0f;
}

void WriteSunSettings() {
    WriteSunBlock(true);
}

// The block is big-endian in design files of every version. Only the current version refuses an
// invalid time; in older files it is let through and replaced by ConvertOldSunBlock.
bool ReadSunSettings(int32_t version) {
    return ReadSunBlock(true, version == kCurrentStreamVersion);
}

void WriteExchangeSunSettings() {
    WriteSunBlock(false);
}

// Little-endian, and the time is taken without a check.
bool ReadExchangeSunSettings() {
    return ReadSunBlock(false, false);
}

void ConvertOldSunBlock() {
    Document* doc = g_App.currentDocument;
    if (!doc) {
        return;
    }
    AddonDataBlock* block = FindAddonDataBlock(doc->addOnBlocks, kOldSunAddonId);
    if (block) {
        if (block->size > 0 && block->bytes) {
            ReadOldSunRecord(&doc->sun, static_cast<const uint8_t*>(block->bytes), block->size);
        }
        // The block goes whatever it held: from now on the settings travel in the sun block.
        RemoveAddonDataBlock(&doc->addOnBlocks, block);
    }
    // Older files were read with their time as stored; the design is saved and snapshotted in the
    // current version, whose reader refuses a time that is no date, so such a time gives way here.
    if (!IsValidSunTime(doc->sun.sunTime)) {
        // Only the time is replaced; place, marker and hourly tables stay.
        SetDefaultSunTime(&doc->sun.sunTime);
    }
}

// Goes through a linear time count so that day, month and year carry over by themselves: 22:30 on
// 30 June in row 7 with daylight saving moves by 240 minutes to 02:30 on 1 July. False when the
// local time is no valid date or the result cannot be expressed.
bool SunUniversalTime(int16_t timeZone, uint8_t daylightSaving, const SYSTEMTIME& local, SYSTEMTIME* universal) {
    FILETIME counted;
    if (!universal || !SystemTimeToFileTime(&local, &counted)) {
        return false;
    }
    // A 100-nanosecond count; the zone's hours are moved as whole minutes (5.75 h is 345).
    constexpr int64_t kUnitsPerMinute = 600000000;
    int64_t minutes = (int64_t)std::lround(TimeZoneHoursToUniversal(timeZone, daylightSaving) * 60.0f);
    // FILETIME is two 32-bit halves, joined here for the arithmetic. The sum is signed because
    // zones east of universal time subtract.
    ULARGE_INTEGER units;
    units.LowPart = counted.dwLowDateTime;
    units.HighPart = counted.dwHighDateTime;
    units.QuadPart = (ULONGLONG)((int64_t)units.QuadPart + minutes * kUnitsPerMinute);
    counted.dwLowDateTime = units.LowPart;
    counted.dwHighDateTime = units.HighPart;
    return FileTimeToSystemTime(&counted, universal) != FALSE;
}

// Low-precision solar position from mean orbital elements: ecliptic longitude, then right
// ascension and declination, then the local horizon. Angles are in degrees, longitude positive to
// the east, azimuth clockwise from north, and altitude negative below the horizon. Both result
// pointers must be valid.
void SunPositionAtUniversal(double longitude, double latitude, const SYSTEMTIME& universal, double* azimuth,
                            double* altitude) {
    // Uses floor because fmod would keep a negative sign: -30 becomes 330.
    auto reduce = [](double x) { return x - 360.0 * std::floor(x / 360.0); };
    // Year and month stay integers because the day formula below relies on divisions that drop the
    // remainder. 1 January 2000 gives 734000 - 3500 + 30 + 1 - 730530 = 1.
    int year = universal.wYear;
    int month = universal.wMonth;
    double ut = universal.wHour + universal.wMinute / 60.0 + universal.wSecond / 3600.0;
    // Days since 2000 January 0.0 universal time.
    double d = 367 * year - (7 * (year + (month + 9) / 12)) / 4 + (275 * month) / 9 + universal.wDay - 730530 +
               ut / 24.0;

    double w = 282.9404 + 4.70935e-5 * d;  // longitude of perihelion
    double e = 0.016709 - 1.151e-9 * d;    // eccentricity
    double ecl = 23.4393 - 3.563e-7 * d;   // obliquity of the ecliptic
    double m = reduce(356.0470 + 0.9856002585 * d);
    double meanLongitude = reduce(w + m);
    // One correction step instead of solving Kepler's equation by iteration; the eccentricity of
    // about 0.017 keeps the remaining error small.
    double eccentric = reduce(m + kDegreesPerRadian * e * std::sin(m * kRadiansPerDegree) *
                                      (1.0 + e * std::cos(m * kRadiansPerDegree)));

    // Position in the orbit's plane with the x axis towards perihelion. The angle from there plus
    // `w` is the sun's ecliptic longitude.
    double xv = std::cos(eccentric * kRadiansPerDegree) - e;
    double yv = std::sqrt(1.0 - e * e) * std::sin(eccentric * kRadiansPerDegree);
    double r = std::sqrt(xv * xv + yv * yv);
    double lon = reduce(std::atan2(yv, xv) * kDegreesPerRadian + w);

    double x = r * std::cos(lon * kRadiansPerDegree);
    double y = r * std::sin(lon * kRadiansPerDegree);
    // In hours, 15 degrees each, and possibly negative; the reduction of the hour angle takes care
    // of that.
    double rightAscension = std::atan2(y * std::cos(ecl * kRadiansPerDegree), x) * kDegreesPerRadian / 15.0;
    double declination = std::asin(y * std::sin(ecl * kRadiansPerDegree) / r) * kDegreesPerRadian;

    // Mean longitude in hours plus 12 is Greenwich sidereal time at 0h; the time of day and the
    // longitude make it local. The single correction may leave more than 24 (20 + 12 + 20 + 5 = 57
    // becomes 33), which does not matter, as the hour angle is reduced to one turn.
    double siderealTime = meanLongitude / 15.0 + 12.0 + ut + longitude / 15.0;
    if (siderealTime < 0) {
        siderealTime += 24.0;
    } else if (siderealTime > 24) {
        siderealTime -= 24.0;
    }
    // Zero when the sun crosses the meridian, growing as it moves west.
    double hourAngle = reduce((siderealTime - rightAscension) * 15.0);

    double hx = std::cos(hourAngle * kRadiansPerDegree) * std::cos(declination * kRadiansPerDegree);
    double hy = std::sin(hourAngle * kRadiansPerDegree) * std::cos(declination * kRadiansPerDegree);
    double hz = std::sin(declination * kRadiansPerDegree);
    // Tilts the vector by the latitude about the east-west axis, so that `xhor` points south and
    // `zhor` straight up. Angles from south need the 180 degrees added below to count from north.
    double xhor = hx * std::sin(latitude * kRadiansPerDegree) - hz * std::cos(latitude * kRadiansPerDegree);
    double zhor = hx * std::cos(latitude * kRadiansPerDegree) + hz * std::sin(latitude * kRadiansPerDegree);
    *azimuth = reduce(std::atan2(hy, xhor) * kDegreesPerRadian + 180.0);
    *altitude = std::asin(zhor) * kDegreesPerRadian;
}

// Gives the azimuth relative to the plan by adding the design's north angle: 350 with a north
// angle of 30 becomes 20. When an argument or the document is missing, or the time cannot be
// converted, both results stay untouched and nothing reports it, so callers should set them
// beforehand.
void ComputeSunPosition(const CityRecord* city, const SYSTEMTIME& local, uint8_t daylightSaving, float* azimuth,
                        float* altitude) {
    Document* doc = g_App.currentDocument;
    SYSTEMTIME universal;
    if (!doc || !doc->settings || !city || !azimuth || !altitude ||
        !SunUniversalTime(city->timeZone, daylightSaving, local, &universal)) {
        return;
    }
    double sunAzimuth = 0;
    double sunAltitude = 0;
    SunPositionAtUniversal(city->longitude, city->latitude, universal, &sunAzimuth, &sunAltitude);
    *azimuth = (float)std::fmod(sunAzimuth + doc->settings->NorthAngle, 360.0);
    *altitude = (float)sunAltitude;
}

