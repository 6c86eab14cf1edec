// The world map of the sun-position dialogs and the texts of a place on it: the map's piecewise
// linear projection (24 columns of 15 degrees of longitude, 10 bands of latitude of their own
// heights), and degrees, minutes and seconds as the dialogs show and read them.
#pragma once
#include <windows.h>

#include <cstddef>

constexpr int kSunMapWidth = 456;
constexpr int kSunMapHeight = 232;
constexpr float kNorthmostLatitude = 85.0f;
constexpr float kSouthmostLatitude = -59.0f;

// The place of a map pixel (`map` is the map's rectangle, `pixel` in the same coordinates).
// False, the outputs unchanged, for a pixel off the map.
bool MapPointToCoordinates(const RECT& map, POINT pixel, float* longitude, float* latitude);

// The map pixel of a place (longitude -180..180, latitude -59..85). False, the pixel unchanged,
// for a place off the map.
bool CoordinatesToMapPoint(const RECT& map, POINT* pixel, float longitude, float latitude);

// "48°30'0\" N": the whole degrees, minutes and seconds of the absolute value, each truncated,
// and E (longitude 0 or more) or W, N (latitude above 0) or S.
void FormatCoordinateTexts(float longitude, float latitude, char* longitudeText, size_t longitudeSize,
                           char* latitudeText, size_t latitudeSize);

// The same truncated degrees, minutes and seconds as whole numbers, for the six typed fields:
// longitude degrees, minutes, seconds, then latitude degrees, minutes, seconds.
struct CoordinateFields {
    char texts[6][8];
};
void SplitCoordinatesDMS(float longitude, float latitude, CoordinateFields* fields);

// The angle of typed fields: minutes and seconds held to 0..59, degrees at the limit (180
// longitude; 85 north, 59 south) or above giving exactly the limit; negative when west or south.
float LongitudeFromDMS(int degrees, int minutes, int seconds, bool west);
float LatitudeFromDMS(int degrees, int minutes, int seconds, bool south);

// Clamp typed fields in place: degrees at or above the limit become the limit with 0 minutes and
// 0 seconds; else negative degrees become 0 and minutes and seconds are held to 0..59.
void ClampLatitudeDMS(int* degrees, int* minutes, int* seconds, bool south);
void ClampLongitudeDMS(int* degrees, int* minutes, int* seconds);
