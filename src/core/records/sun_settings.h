// SunSettings: the sun-position settings every design carries (date and time, place on earth,
// hourly lighting tables, the look of the city marker). The Document holds one; the sun-position
// code fills, stores and reads it.
#pragma once
#include <windows.h>

#include <cstdint>

#include "core/base/rgb16.h"

constexpr int kSunHours = 24;
constexpr int kCityNameSize = 50;

struct SunSettings {
    uint8_t daylightSaving;        // 1 while daylight-saving time is in effect
    uint8_t reserved;              // stored 0, ignored when read
    uint8_t showCityMarker;        // draw the city on the sun dialog's world map
    uint8_t lightingFollowsGraphs; // setting the sun also sets brightness, contrast and shading
    SYSTEMTIME sunTime;            // local date and time of the sun
    int16_t country;               // country index 0..151 of the city database
    int16_t timeZone;              // time-zone index 0..32
    float longitude;               // degrees, east positive
    float latitude;                // degrees, north positive
    char cityName[kCityNameSize];  // NUL-terminated
    int16_t hourlyBrightness[kSunHours];  // percent 0..100 for hours 0..23
    int16_t hourlyContrast[kSunHours];
    int16_t hourlyShading[kSunHours];
    int16_t markerStyle;           // 0 ring, 1 cross, 2 filled dot
    RGB16 markerColour;
};

// The sun time of a new design, and the one a design read from an older file gets in place of a
// stored time that is no valid date and time: the local time now. Every design writer starts
// its design's sun from it, so that no written design carries a zero date.
inline void SetDefaultSunTime(SYSTEMTIME* time) {
    GetLocalTime(time);
}

// True when `time` is a valid date and time (the day of the week is not looked at).
inline bool IsValidSunTime(const SYSTEMTIME& time) {
    FILETIME counted;
    return SystemTimeToFileTime(&time, &counted) != FALSE;
}
