// Sun-position defaults of a new design: the local time, city 141 and the hourly lighting tables.
// The city's name and place come from the city database once it is read.
#include "plan/sun_position.h"

#include <windows.h>

#include "core/app_state.h"
#include "core/document.h"

namespace {

constexpr int16_t kDefaultCity = 141;

// Brightness and shadow contrast from hour 5 to hour 20; 0 at the other hours.
const int16_t kDaylight[16] = {20, 40, 55, 70, 80, 90, 97, 100, 100, 97, 90, 80, 70, 55, 40, 20};

} // namespace

void InitSunSettings() {
    Document* doc = g_App.currentDocument;
    if (!doc) {
        return;
    }
    GetLocalTime(&doc->sunTime);
    doc->cityIndex = kDefaultCity;
    doc->sunOptions[1] = 0;
    doc->sunOptions[2] = 1;
    doc->sunOptions[3] = 0;
    const int16_t sunValues[4] = {1, -1, 0, 0};
    for (int i = 0; i < 4; ++i) {
        doc->sunValues[i] = sunValues[i];
    }
    for (int hour = 0; hour < 24; ++hour) {
        int16_t daylight = hour >= 5 && hour <= 20 ? kDaylight[hour - 5] : 0;
        doc->lights[0][hour] = daylight;
        doc->lights[1][hour] = daylight;
        doc->lights[2][hour] = 50;
    }
}

void CheckTopographyFile() {}
