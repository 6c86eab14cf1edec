// "Global Sun Positioning": the date, time and place of the design's sun, with the cities of the
// city database on a world map; and the city and delete dialogs it opens.
#pragma once
#include <windows.h>

#include <cstdint>

#include "io/city_database.h"

// Runs GSP_MAIN (GSP_MAIN_VISTA from Windows 6 on) owned by `owner`; true when OK set the
// design's sun. The caller relights the 3D view and stores the undo step.
bool RunSunPositionDialog(HWND owner);

// What the delete dialog is opened with: the country, the name of the sun dialog's current city
// and the country's name.
struct DeleteCitiesRequest {
    int16_t country;
    char cityName[kCityNameLength];
    const char* countryName;
};

// What the city dialog is opened with: the city to edit (null for a new one), the sun dialog's
// country and the sun dialog, whose city list takes a new city.
struct CityDialogRequest {
    CityRecord* city;
    int16_t country;
    HWND sunDialog;
};

// The dialog procedures. The city dialog returns 1 after an edit, the city list entry of a new
// city, or -1 when cancelled; the delete dialog TRUE when cities were deleted (or none chosen).
INT_PTR CALLBACK SunPositionDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK SunLocationDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK SunDeleteLocationDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// Fill the country list (152 names in index order, `country` selected) and the city list of a
// country (sorted by the list; each entry's data its place in the country's list), selecting the
// first city named `name` ignoring case and remembering it, else the remembered entry.
void FillCountryCombo(HWND dialog, int control, int16_t country);
void FillCityCombo(HWND dialog, int control, int16_t country, const char* name, int* remembered);

// The readouts of the sun dialog for its date, time, daylight saving and city: altitude,
// azimuth and true north, each "%0.2f°". Nothing without a selected city.
void RefreshSunReadouts(HWND dialog);
