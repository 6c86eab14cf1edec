// The sun-position settings of a design: their defaults, the time-zone table, the hourly lighting
// values and the sun blocks of design and exchange files; and the topography check after a design
// is opened.
#pragma once
#include <windows.h>

#include <cstdint>

struct CityRecord;

constexpr int16_t kDefaultSunCountry = 141;      // "United States of America"
constexpr int kTimeZoneCount = 33;
constexpr int32_t kSunBlockSize = 234;           // bytes of the stored settings, in either byte order
constexpr int32_t kOldSunAddonId = 128;          // add-on data blocks of older designs
constexpr int32_t kOldSunBlockVersion = 9000;

// Fill a 24-entry table in place: brightness and contrast rise from hour 5 to 100 at hours 12
// and 13 and fall to 0 after hour 20; shading is 50 at every hour.
void SetDefaultDaylightCurve(int16_t* table);
void SetDefaultShadingCurve(int16_t* table);

// Hours to add to local time of the time zone to get universal time, one hour less while daylight
// saving is in effect; 0 for an index outside 0..32.
float TimeZoneHoursToUniversal(int16_t timeZone, uint8_t daylightSaving);

// The universal date and time of a local date and time in a time zone (daylight saving one hour
// less), carried across midnight, month and year ends. False for a local time that is no valid
// date and time.
bool SunUniversalTime(int16_t timeZone, uint8_t daylightSaving, const SYSTEMTIME& local, SYSTEMTIME* universal);

// The sun seen from a place at a universal time: azimuth (degrees clockwise from north, 0..360)
// and altitude (degrees above the horizon), from the sun's orbital elements on that day.
void SunPositionAtUniversal(double longitude, double latitude, const SYSTEMTIME& universal, double* azimuth,
                            double* altitude);

// The sun over `city` (its longitude, latitude and time zone) at the local date and time: the
// azimuth turned by the current design's north angle (the remainder keeps the sum's sign) and the
// altitude, in degrees. Nothing without a current design, a city, an output or a valid time.
void ComputeSunPosition(const CityRecord* city, const SYSTEMTIME& local, uint8_t daylightSaving, float* azimuth,
                        float* altitude);

// The time zone's text through GetLocalizedString; empty for an index outside 0..32.
const char* GetTimeZoneName(int16_t timeZone);

// The current design's hourly tables at hour:minute, each value moved from the hour's entry
// towards the next hour's (23:xx towards hour 0) by the minutes, truncated: the scene brightness
// factor 0.5..2.5, the shadow contrast 0..100 and the shading intensity 65535..0. 0.5, 0 and
// 65535 as for a zero entry without a current design.
float HourlySceneBrightness(int hour, int minute);
int16_t HourlyShadowContrast(int hour, int minute);
float HourlyShadingIntensity(int hour, int minute);

// The sun block of exchange files: the design block's fields, little-endian. The reader behaves
// as ReadSunSettings.
void WriteExchangeSunSettings();
bool ReadExchangeSunSettings();

// Fills the sun settings of the current design with the defaults of a new design: the local
// time now, country 141 with its first city when the city database loaded complete, and the
// default marker and hourly tables. Nothing without a current design.
void InitSunSettings();

// The sun block of the design stream (234 bytes, big-endian): written at the end of every design
// file; read for files of version 11420 and later. The reader changes nothing unless the whole
// block is there, and returns false when it is cut short (the stream's EndOfData is then set) or
// no design is current. A block of the current `version` whose time is no valid date and time is
// refused too (the stream then marked damaged); older versions keep their time as stored until
// ConvertOldSunBlock.
void WriteSunSettings();
bool ReadSunSettings(int32_t version);

// After a design is loaded: the first add-on data block of id 128 (how older designs kept their
// sun settings) is read into the sun settings when it holds a version-9000 record, then removed
// from the design's blocks and freed whatever it held. Then a sun time that is no valid date and
// time (kept from an older file) becomes the default, so that the design saves and snapshots in
// the current version readably. Nothing without a current design.
void ConvertOldSunBlock();
