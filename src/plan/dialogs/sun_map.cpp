// The sun dialogs' world map projection and the texts of places in degrees, minutes and seconds.
#include "plan/dialogs/sun_map.h"

#include <cmath>
#include <cstdio>

namespace {

// A boundary of the projection: the pixel offset from the map's corner and the angle there.
struct Boundary {
    int pixel;
    float angle;
};

constexpr int kColumnCount = 24;
constexpr int kRowCount = 10;

// Column k lies at 56 + 19 (k - 3) but for the first three (19 pixels each, from 0) and the
// last, which ends on the map's last pixel.
Boundary ColumnBoundary(int k) {
    static const int kFirst[4] = {0, 19, 38, 56};
    int pixel = k < 4 ? kFirst[k] : k == kColumnCount ? kSunMapWidth - 1 : 56 + 19 * (k - 3);
    return {pixel, -180.0f + 15.0f * k};
}

const Boundary kRows[kRowCount + 1] = {{0, 85},     {32, 75},   {64, 60},   {90, 45},   {112, 30},  {132, 15},
                                       {151, 0},    {170, -15}, {190, -30}, {212, -45}, {231, -59}};

Boundary RowBoundary(int k) {
    return kRows[k];
}

// The angle at a pixel offset between boundaries (pixels rising with k).
bool AngleAt(Boundary (*boundary)(int), int count, int pixel, float* angle) {
    for (int k = 0; k < count; k++) {
        Boundary a = boundary(k), b = boundary(k + 1);
        if (pixel == a.pixel) {
            *angle = a.angle;
            return true;
        }
        if (pixel > a.pixel && pixel <= b.pixel) {
            *angle = a.angle + (float)(pixel - a.pixel) / (float)(b.pixel - a.pixel) * (b.angle - a.angle);
            return true;
        }
    }
    return false;
}

// The pixel offset of an angle: a boundary's own pixel, else the share of the interval rounded
// to the nearest pixel. Angles may rise (longitude) or fall (latitude) with k.
bool PixelAt(Boundary (*boundary)(int), int count, float angle, int* pixel) {
    for (int k = 0; k < count; k++) {
        Boundary a = boundary(k), b = boundary(k + 1);
        if (angle == a.angle) {
            *pixel = a.pixel;
            return true;
        }
        bool inside = a.angle < b.angle ? angle > a.angle && angle <= b.angle : angle < a.angle && angle >= b.angle;
        if (inside) {
            *pixel = a.pixel + (int)((angle - a.angle) / (b.angle - a.angle) * (float)(b.pixel - a.pixel) + 0.5f);
            return true;
        }
    }
    return false;
}

// Whole degrees, minutes and seconds of an absolute angle, each truncated.
void WholeDMS(float angle, int* degrees, int* minutes, int* seconds) {
    double value = std::fabs((double)angle);
    *degrees = (int)value;
    double rest = (value - *degrees) * 60.0;
    *minutes = (int)rest;
    *seconds = (int)((rest - *minutes) * 60.0);
}

int Clamp59(int value) {
    return value < 0 ? 0 : value > 59 ? 59 : value;
}

float AngleFromDMS(int degrees, int minutes, int seconds, float limit, bool negative) {
    float angle = degrees >= (int)limit ? limit : degrees + Clamp59(minutes) / 60.0f + Clamp59(seconds) / 3600.0f;
    return negative ? -angle : angle;
}

void ClampDMS(int* degrees, int* minutes, int* seconds, int limit) {
    if (*degrees >= limit) {
        *degrees = limit;
        *minutes = 0;
        *seconds = 0;
        return;
    }
    if (*degrees < 0) {
        *degrees = 0;
    }
    *minutes = Clamp59(*minutes);
    *seconds = Clamp59(*seconds);
}

} // namespace

bool MapPointToCoordinates(const RECT& map, POINT pixel, float* longitude, float* latitude) {
    float lon = 0, lat = 0;
    if (!longitude || !latitude || !AngleAt(ColumnBoundary, kColumnCount, pixel.x - map.left, &lon) ||
        !AngleAt(RowBoundary, kRowCount, pixel.y - map.top, &lat)) {
        return false;
    }
    *longitude = lon;
    *latitude = lat;
    return true;
}

bool CoordinatesToMapPoint(const RECT& map, POINT* pixel, float longitude, float latitude) {
    int x = 0, y = 0;
    if (!pixel || !PixelAt(ColumnBoundary, kColumnCount, longitude, &x) ||
        !PixelAt(RowBoundary, kRowCount, latitude, &y)) {
        return false;
    }
    pixel->x = map.left + x;
    pixel->y = map.top + y;
    return true;
}

void FormatCoordinateTexts(float longitude, float latitude, char* longitudeText, size_t longitudeSize,
                           char* latitudeText, size_t latitudeSize) {
    int d = 0, m = 0, s = 0;
    if (longitudeText && longitudeSize) {
        WholeDMS(longitude, &d, &m, &s);
        snprintf(longitudeText, longitudeSize, "%d\xB0%d'%d\" %c", d, m, s, longitude >= 0 ? 'E' : 'W');
    }
    if (latitudeText && latitudeSize) {
        WholeDMS(latitude, &d, &m, &s);
        snprintf(latitudeText, latitudeSize, "%d\xB0%d'%d\" %c", d, m, s, latitude > 0 ? 'N' : 'S');
    }
}

void SplitCoordinatesDMS(float longitude, float latitude, CoordinateFields* fields) {
    if (!fields) {
        return;
    }
    int values[6];
    WholeDMS(longitude, &values[0], &values[1], &values[2]);
    WholeDMS(latitude, &values[3], &values[4], &values[5]);
    for (int i = 0; i < 6; i++) {
        snprintf(fields->texts[i], sizeof fields->texts[i], "%d", values[i]);
    }
}

float LongitudeFromDMS(int degrees, int minutes, int seconds, bool west) {
    return AngleFromDMS(degrees, minutes, seconds, 180.0f, west);
}

float LatitudeFromDMS(int degrees, int minutes, int seconds, bool south) {
    return AngleFromDMS(degrees, minutes, seconds, south ? -kSouthmostLatitude : kNorthmostLatitude, south);
}

void ClampLatitudeDMS(int* degrees, int* minutes, int* seconds, bool south) {
    if (degrees && minutes && seconds) {
        ClampDMS(degrees, minutes, seconds, south ? 59 : 85);
    }
}

void ClampLongitudeDMS(int* degrees, int* minutes, int* seconds) {
    if (degrees && minutes && seconds) {
        ClampDMS(degrees, minutes, seconds, 180);
    }
}
