// "Global Sun Positioning" and the two city dialogs it opens. The sun dialog shows the sun over
// the chosen city at the chosen local time and, on OK, sets the design's sun from it; the city
// dialog places a city by clicking or typing on the world map; the delete dialog removes cities
// but never a country's last one.
#include "plan/dialogs/sun_position_dialogs.h"

#include <commctrl.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

#include "core/app/app_state.h"
#include "core/base/language.h"
#include "core/records/document.h"
#include "core/records/sun_settings.h"
#include "core/settings/design_settings.h"
#include "core/win32/message_box.h"
#include "io/sun_position.h"
#include "plan/dialogs/lighting_graphs.h"
#include "plan/dialogs/sun_map.h"
#include "plan/dialogs/sun_position_dialog_ids.h"

namespace {

// Runs three modal dialogs around one city database. The sun dialog recomputes its readouts after
// each choice with RefreshSunReadouts and leaves the design's sun alone until SetDesignSun runs on
// OK. The city and delete dialogs change the database at once, so cancelling the sun dialog later
// does not undo their work. List entries carry the city's position within its country as item
// data, because an entry's index need not equal that position. Each dialog keeps its state in a
// global (g_Sun, g_City, g_DeleteCountry), so one of each kind can be open at a time.
constexpr char kSunCaption[] = "Global Sun Positioning";
// Applied to the altitude stored in the design; the dialog's readout shows the computed value,
// which can be lower or negative.
constexpr float kLowestSunAltitude = 5.0f;
constexpr int kMarkerHalf = 2;       // the marker spans x - 2 .. x + 2
constexpr int kTipMargin = 3;        // the marker's tooltip box grows by this much

HINSTANCE ResourceModule() {
    return g_App.resourceModule ? g_App.resourceModule : GetModuleHandleA(nullptr);
}

// Null without a document or its settings. RunSunPositionDialog and SunPositionDlgProc test this
// first, which is why OpenSunDialog and SetDesignSun use the result unchecked.
SunSettings* CurrentSun() {
    Document* doc = g_App.currentDocument;
    return doc && doc->settings ? &doc->sun : nullptr;
}

// `icon` may carry button flags too, as ConfirmDelete does with MB_YESNOCANCEL. The return value
// is the button pressed.
int Message(HWND owner, const char* text, UINT icon) {
    return ShowMessageBox(owner, text, kSunCaption, icon | MB_TASKMODAL);
}

// --- The map, shared by the sun and city dialogs ------------------------------------------------

HBITMAP LoadMap() {
    // The caller owns the bitmap: CloseSunDialog and EndCityDialog delete it. A null result is
    // allowed, since DrawMap then draws just the frame.
    return (HBITMAP)LoadImageA(ResourceModule(), "GSP_MAP", IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION);
}

void DrawMap(HDC dc, HBITMAP bitmap, const RECT& map) {
    if (bitmap) {
        HDC source = CreateCompatibleDC(dc);
        HGDIOBJ old = SelectObject(source, bitmap);
        BitBlt(dc, map.left, map.top, kSunMapWidth, kSunMapHeight, source, 0, 0, SRCCOPY);
        // The bitmap has to leave this DC before the DC goes, as a bitmap can be selected into one
        // DC at a time and the next paint selects it again.
        SelectObject(source, old);
        DeleteDC(source);
    }
    // A one-pixel sunken frame just outside the map.
    HPEN shadow = CreatePen(PS_SOLID, 1, GetSysColor(COLOR_BTNSHADOW));
    HPEN highlight = CreatePen(PS_SOLID, 1, GetSysColor(COLOR_BTNHIGHLIGHT));
    HGDIOBJ old = SelectObject(dc, shadow);
    // LineTo leaves out its end point, so the lines run one pixel past the corner they are meant
    // to cover.
    MoveToEx(dc, map.left - 1, map.bottom, nullptr);
    LineTo(dc, map.left - 1, map.top - 1);
    LineTo(dc, map.right + 1, map.top - 1);
    SelectObject(dc, highlight);
    MoveToEx(dc, map.right, map.top, nullptr);
    LineTo(dc, map.right, map.bottom);
    LineTo(dc, map.left - 1, map.bottom);
    // A pen must not be deleted while it is selected, so the old one goes back first.
    SelectObject(dc, old);
    DeleteObject(shadow);
    DeleteObject(highlight);
}

// The design's marker (ring, cross or filled dot) at a map point.
void DrawMarker(HDC dc, POINT at, const SunSettings& sun) {
    // Dividing by 257 brings a 16-bit channel down to 8 bits: 65535 becomes 255.
    const COLORREF colour =
        RGB(sun.markerColour.Red / 257, sun.markerColour.Green / 257, sun.markerColour.Blue / 257);
    HPEN pen = CreatePen(PS_SOLID, 1, colour);
    HGDIOBJ oldPen = SelectObject(dc, pen);
    // Style 1 is the cross, style 2 the filled dot, and any other value gives the ring.
    if (sun.markerStyle == 1) {
        MoveToEx(dc, at.x - kMarkerHalf, at.y, nullptr);
        // The added 1 makes up for the end point that LineTo leaves out: at x = 100 the line
        // covers 98 to 102.
        LineTo(dc, at.x + kMarkerHalf + 1, at.y);
        MoveToEx(dc, at.x, at.y - kMarkerHalf, nullptr);
        LineTo(dc, at.x, at.y + kMarkerHalf + 1);
    } else {
        HBRUSH fill = sun.markerStyle == 2 ? CreateSolidBrush(colour) : nullptr;
        HGDIOBJ oldBrush = SelectObject(dc, fill ? (HGDIOBJ)fill : GetStockObject(NULL_BRUSH));
        // The right and bottom edges of the box are exclusive, hence the added 1 here too.
        Ellipse(dc, at.x - kMarkerHalf, at.y - kMarkerHalf, at.x + kMarkerHalf + 1, at.y + kMarkerHalf + 1);
        SelectObject(dc, oldBrush);
        // The stock NULL_BRUSH of the ring is not ours to delete.
        if (fill) {
            DeleteObject(fill);
        }
    }
    SelectObject(dc, oldPen);
    DeleteObject(pen);
}

// --- The sun dialog ------------------------------------------------------------------------------

struct SunDialogState {
    // In the dialog's client coordinates, set by OpenSunDialog from the position of the location
    // group.
    RECT map;
    HBITMAP bitmap;
    HWND tooltip;
    // These are combo entry indexes, not positions in the database, and they go stale when cities
    // are removed.
    int remembered[kCountryCount];   // the city entry last chosen in each country
    char tipTitle[kCityNameLength];
    char tipText[256];
};
SunDialogState g_Sun;

// The combo index is taken as the country number, so the combo must keep the order in which
// FillCountryCombo adds the countries. Without a selection the result is -1.
int16_t SelectedCountry(HWND dialog) {
    LRESULT index = SendDlgItemMessageA(dialog, IDC_GSP_COUNTRY, CB_GETCURSEL, 0, 0);
    return index == CB_ERR ? (int16_t)-1 : (int16_t)index;
}

CityRecord* SelectedCity(HWND dialog) {
    LRESULT index = SendDlgItemMessageA(dialog, IDC_GSP_CITY, CB_GETCURSEL, 0, 0);
    if (index == CB_ERR) {
        return nullptr;
    }
    // The entry's item data, not its index, is the city's position in the country.
    LRESULT position = SendDlgItemMessageA(dialog, IDC_GSP_CITY, CB_GETITEMDATA, (WPARAM)index, 0);
    return GetCityAt(SelectedCountry(dialog), (int)position);
}

// The date of the calendar with the time of the picker.
SYSTEMTIME ChosenLocalTime(HWND dialog) {
    // Each control returns a full date and time, but the calendar counts for the date alone and
    // the picker for the time alone.
    SYSTEMTIME date = {}, time = {};
    SendDlgItemMessageA(dialog, IDC_GSP_CALENDAR, MCM_GETCURSEL, 0, (LPARAM)&date);
    SendDlgItemMessageA(dialog, IDC_GSP_TIME, DTM_GETSYSTEMTIME, 0, (LPARAM)&time);
    date.wHour = time.wHour;
    date.wMinute = time.wMinute;
    date.wSecond = time.wSecond;
    date.wMilliseconds = 0;
    return date;
}

uint8_t ChosenDaylightSaving(HWND dialog) {
    return IsDlgButtonChecked(dialog, IDC_GSP_DAYLIGHT_SAVING) == BST_CHECKED ? 1 : 0;
}

void EnableCityButtons(HWND dialog, int16_t country) {
    const int cities = CountCities(country);
    EnableWindow(GetDlgItem(dialog, IDC_GSP_EDIT_CITY), cities > 0);
    // A country must keep a city, so deleting needs at least two. ConfirmDelete enforces the same
    // rule on the selection itself.
    EnableWindow(GetDlgItem(dialog, IDC_GSP_DELETE_CITY), cities > 1);
}

void InvalidateMap(HWND dialog) {
    const SunSettings* sun = CurrentSun();
    // Without the marker the map looks the same for any city, so there is nothing to repaint.
    if (sun && sun->showCityMarker) {
        // Includes the frame that DrawMap draws one pixel outside the map. The background is not
        // erased, because the map covers it again, which avoids flicker.
        RECT framed = {g_Sun.map.left - 1, g_Sun.map.top - 1, g_Sun.map.right + 1, g_Sun.map.bottom + 1};
        InvalidateRect(dialog, &framed, FALSE);
    }
}

void ShowDegrees(HWND dialog, int control, float value) {
    char text[32];
    snprintf(text, sizeof text, "%0.2f\xB0", value);
    SetDlgItemTextA(dialog, control, text);
}

// The marker's tooltip: the city's name over its country and coordinates.
void SetMarkerTip(HWND dialog, const CityRecord* city, POINT at) {
    if (!g_Sun.tooltip) {
        return;
    }
    TOOLINFOA tool = {};
    tool.cbSize = sizeof tool;
    tool.hwnd = dialog;
    // The dialog handle and this id name the marker's single tool. The old one is removed first in
    // every case, so a moved or hidden marker leaves no tip behind at its former place.
    tool.uId = 1;
    SendMessageA(g_Sun.tooltip, TTM_DELTOOLA, 0, (LPARAM)&tool);
    if (!city) {
        return;
    }
    char longitude[32], latitude[32];
    FormatCoordinateTexts(city->longitude, city->latitude, longitude, sizeof longitude, latitude, sizeof latitude);
    // The translated text serves as the format, so it must keep three %s in this order: country,
    // latitude, longitude.
    snprintf(g_Sun.tipText, sizeof g_Sun.tipText, GetLocalizedString("%s\r\nLatitude: %s\r\nLongitude: %s"),
             GetCountryName(city->country), latitude, longitude);
    lstrcpynA(g_Sun.tipTitle, city->name, sizeof g_Sun.tipTitle);
    // Half the marker plus the margin is 5 pixels, which with the exclusive right and bottom edges
    // makes a hot area of 11 by 11 pixels.
    const int grow = kMarkerHalf + kTipMargin;
    // Has the tooltip watch the dialog's mouse messages itself, so the dialog procedure need not
    // relay them.
    tool.uFlags = TTF_SUBCLASS;
    tool.rect = {at.x - grow, at.y - grow, at.x + grow + 1, at.y + grow + 1};
    tool.hinst = nullptr;
    tool.lpszText = g_Sun.tipText;
    SendMessageA(g_Sun.tooltip, TTM_ADDTOOLA, 0, (LPARAM)&tool);
    SendMessageA(g_Sun.tooltip, TTM_SETTITLEA, TTI_NONE, (LPARAM)g_Sun.tipTitle);
}

void PaintSunDialog(HWND dialog) {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(dialog, &paint);
    DrawMap(dc, g_Sun.bitmap, g_Sun.map);
    const SunSettings* sun = CurrentSun();
    const CityRecord* city = SelectedCity(dialog);
    POINT at = {};
    // The conversion also fails for a latitude outside the map's -59 to 85 degrees; neither marker
    // nor tip is then shown.
    if (sun && sun->showCityMarker && city && CoordinatesToMapPoint(g_Sun.map, &at, city->longitude, city->latitude)) {
        DrawMarker(dc, at, *sun);
        // The tip is placed while painting, so that it follows the marker. A change of city
        // therefore has to go through InvalidateMap to move both.
        SetMarkerTip(dialog, city, at);
    } else {
        SetMarkerTip(dialog, nullptr, at);
    }
    EndPaint(dialog, &paint);
}

// A null `name`, or one that is not found, selects the city remembered for the country. The
// buttons depend on the number of cities, so they are updated along with the list.
void RefillCities(HWND dialog, int16_t country, const char* name) {
    FillCityCombo(dialog, IDC_GSP_CITY, country, name, g_Sun.remembered);
    EnableCityButtons(dialog, country);
}

void OpenSunDialog(HWND dialog) {
    SunSettings* sun = CurrentSun();
    // The remembered cities last for one run of the dialog; entry 0 is the default for each
    // country.
    memset(g_Sun.remembered, 0, sizeof g_Sun.remembered);
    // The map sits inside the "Location" group, 6 pixels right of and 16 below its corner.
    RECT group;
    GetWindowRect(GetDlgItem(dialog, IDC_GSP_LOCATION_GROUP), &group);
    // Converts both corners of the rectangle, taken as two points, from screen to client
    // coordinates.
    MapWindowPoints(nullptr, dialog, (POINT*)&group, 2);
    g_Sun.map = {group.left + 6, group.top + 16, group.left + 6 + kSunMapWidth, group.top + 16 + kSunMapHeight};

    HWND calendar = GetDlgItem(dialog, IDC_GSP_CALENDAR);
    SendMessageA(calendar, MCM_SETCOLOR, MCSC_BACKGROUND, (LPARAM)GetSysColor(COLOR_BTNFACE));
    SendMessageA(calendar, MCM_SETCURSEL, 0, (LPARAM)&sun->sunTime);
    SendDlgItemMessageA(dialog, IDC_GSP_TIME, DTM_SETSYSTEMTIME, GDT_VALID, (LPARAM)&sun->sunTime);
    CheckDlgButton(dialog, IDC_GSP_DAYLIGHT_SAVING, sun->daylightSaving ? BST_CHECKED : BST_UNCHECKED);

    // The order matters: RefreshSunReadouts finds the city through the country combo and reads the
    // calendar and time picker, so these must be filled before it runs.
    FillCountryCombo(dialog, IDC_GSP_COUNTRY, sun->country);
    RefillCities(dialog, sun->country, sun->cityName);
    RefreshSunReadouts(dialog);

    g_Sun.bitmap = LoadMap();
    g_Sun.tooltip = CreateWindowExA(WS_EX_TOPMOST, TOOLTIPS_CLASSA, nullptr,
                                    WS_POPUP | TTS_BALLOON | TTS_ALWAYSTIP | TTS_NOPREFIX, CW_USEDEFAULT,
                                    CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, dialog, nullptr, nullptr, nullptr);
    if (g_Sun.tooltip) {
        // A tooltip needs a maximum width to break its text at the line ends in the marker's tip.
        SendMessageA(g_Sun.tooltip, TTM_SETMAXTIPWIDTH, 0, 300);
    }
}

void CloseSunDialog(HWND dialog, INT_PTR result) {
    if (g_Sun.tooltip) {
        DestroyWindow(g_Sun.tooltip);
    }
    if (g_Sun.bitmap) {
        DeleteObject(g_Sun.bitmap);
    }
    // Cleared so that a paint arriving while the dialog closes finds no deleted bitmap or
    // destroyed tooltip.
    g_Sun.tooltip = nullptr;
    g_Sun.bitmap = nullptr;
    EndDialog(dialog, result);
}

// OK: the chosen time, daylight saving and country; the sun over the chosen city (never lower
// than 5 degrees) and, when asked, the lighting of the graphs at that time.
void SetDesignSun(HWND dialog) {
    SunSettings* sun = CurrentSun();
    DesignSettings* settings = g_App.currentDocument->settings;
    sun->sunTime = ChosenLocalTime(dialog);
    sun->daylightSaving = ChosenDaylightSaving(dialog);
    const int16_t country = SelectedCountry(dialog);
    // Without a selected country the design keeps its former one.
    if (country >= 0) {
        sun->country = country;
    }
    const CityRecord* city = SelectedCity(dialog);
    // With no city there is no sun to compute: the place is cleared and the design's sun angles
    // and lighting stay as they were.
    if (!city) {
        sun->longitude = 0;
        sun->latitude = 0;
        sun->cityName[0] = '\0';
        return;
    }
    float azimuth = settings->SunAzimuth, altitude = settings->SunAltitude;
    ComputeSunPosition(city, sun->sunTime, sun->daylightSaving, &azimuth, &altitude);
    settings->SunAzimuth = azimuth;
    // A computed altitude of 2 or -10 degrees is stored as 5.
    settings->SunAltitude = altitude < kLowestSunAltitude ? kLowestSunAltitude : altitude;
    // The graphs are read at the chosen local hour and minute, the same time that was used for the
    // sun's position.
    if (sun->lightingFollowsGraphs) {
        const int hour = sun->sunTime.wHour, minute = sun->sunTime.wMinute;
        settings->AmbientLight = HourlySceneBrightness(hour, minute);
        settings->LightIntensity = HourlyShadowContrast(hour, minute);
    }
    lstrcpynA(sun->cityName, city->name, kCityNameSize);
    sun->longitude = city->longitude;
    sun->latitude = city->latitude;
    sun->timeZone = city->timeZone;
}

void AddCityFromSunDialog(HWND dialog) {
    const int16_t country = SelectedCountry(dialog);
    CityDialogRequest request = {nullptr, country, dialog};
    // The result is the new city's entry index in this dialog's combo, where ConfirmCity has
    // already added it. Cancel and a dialog that fails to open both give -1.
    INT_PTR entry = DialogBoxParamA(ResourceModule(), "GSP_ADD_EDIT_LOC", dialog, SunLocationDlgProc,
                                    (LPARAM)&request);
    if (entry == -1) {
        return;
    }
    SendDlgItemMessageA(dialog, IDC_GSP_CITY, CB_SETCURSEL, (WPARAM)entry, 0);
    if (country >= 0 && country < kCountryCount) {
        // Remembered so that returning to this country later selects the new city again.
        g_Sun.remembered[country] = (int)entry;
    }
    EnableCityButtons(dialog, country);
    InvalidateMap(dialog);
    RefreshSunReadouts(dialog);
}

void EditCityFromSunDialog(HWND dialog) {
    CityRecord* city = SelectedCity(dialog);
    if (!city) {
        return;
    }
    CityDialogRequest request = {city, SelectedCountry(dialog), dialog};
    if (DialogBoxParamA(ResourceModule(), "GSP_ADD_EDIT_LOC", dialog, SunLocationDlgProc, (LPARAM)&request) != 0) {
        char name[kCityNameLength];
        // ConfirmCity edits the record in place, so this is already the new name, and the refilled
        // list can select the city by it.
        lstrcpynA(name, city->name, sizeof name);
        RefillCities(dialog, SelectedCountry(dialog), name);
    }
    InvalidateMap(dialog);
    RefreshSunReadouts(dialog);
}

void DeleteCitiesFromSunDialog(HWND dialog) {
    const int16_t country = SelectedCountry(dialog);
    if (country < 0 || country >= kCountryCount) {
        return;
    }
    DeleteCitiesRequest request = {country, "", GetCountryName(country)};
    char previous[kCityNameLength] = "";
    // The current city's name is taken before the deletion, because neither its record nor its
    // entry index can be relied on afterwards.
    if (const CityRecord* current = SelectedCity(dialog)) {
        lstrcpynA(previous, current->name, sizeof previous);
    }
    char remembered[kCityNameLength] = "";
    // The city remembered for the country is the one the delete dialog selects to begin with.
    SendDlgItemMessageA(dialog, IDC_GSP_CITY, CB_GETLBTEXT, (WPARAM)g_Sun.remembered[country], (LPARAM)remembered);
    lstrcpynA(request.cityName, remembered, sizeof request.cityName);
    if (DialogBoxParamA(ResourceModule(), "GSP_DELETE_LOC", dialog, SunDeleteLocationDlgProc, (LPARAM)&request)) {
        // Entry indexes shift when cities go, so the memory falls back to the first entry.
        // RefillCities sets it again if the previous city still exists.
        g_Sun.remembered[country] = 0;
        RefillCities(dialog, country, previous);
    }
    InvalidateMap(dialog);
    RefreshSunReadouts(dialog);
}

bool SunDialogCommand(HWND dialog, WORD id, WORD code) {
    switch (id) {
    case IDC_GSP_DAYLIGHT_SAVING:
        // The design takes the box's state on OK only.
        RefreshSunReadouts(dialog);
        return true;
    case IDC_GSP_CURRENT_DATE: {
        SYSTEMTIME today;
        GetLocalTime(&today);
        // Changes the date alone: ChosenLocalTime ignores the calendar's time of day, just as it
        // ignores the date given to the time picker below.
        SendDlgItemMessageA(dialog, IDC_GSP_CALENDAR, MCM_SETCURSEL, 0, (LPARAM)&today);
        RefreshSunReadouts(dialog);
        return true;
    }
    case IDC_GSP_CURRENT_TIME: {
        SYSTEMTIME now;
        GetLocalTime(&now);
        SendDlgItemMessageA(dialog, IDC_GSP_TIME, DTM_SETSYSTEMTIME, GDT_VALID, (LPARAM)&now);
        RefreshSunReadouts(dialog);
        return true;
    }
    case IDC_GSP_COUNTRY:
        if (code == CBN_SELCHANGE) {
            // No name is given, so the city last chosen in this country during this run is
            // selected, or the first one.
            RefillCities(dialog, SelectedCountry(dialog), nullptr);
            InvalidateMap(dialog);
            RefreshSunReadouts(dialog);
        }
        return true;
    case IDC_GSP_CITY:
        if (code == CBN_SELCHANGE) {
            const int16_t country = SelectedCountry(dialog);
            if (country >= 0 && country < kCountryCount) {
                g_Sun.remembered[country] = (int)SendDlgItemMessageA(dialog, IDC_GSP_CITY, CB_GETCURSEL, 0, 0);
            }
            InvalidateMap(dialog);
            RefreshSunReadouts(dialog);
        }
        return true;
    case IDC_GSP_ADD_CITY:
        AddCityFromSunDialog(dialog);
        return true;
    case IDC_GSP_EDIT_CITY:
        EditCityFromSunDialog(dialog);
        return true;
    case IDC_GSP_DELETE_CITY:
        DeleteCitiesFromSunDialog(dialog);
        return true;
    case IDC_GSP_LIGHTING:
        DialogBoxParamA(ResourceModule(), "GSP_LIGHTING", dialog, SunLightingDlgProc, 0);
        return true;
    case IDOK:
        // Must come before closing, since it reads the choices from the dialog's controls.
        SetDesignSun(dialog);
        CloseSunDialog(dialog, IDOK);
        return true;
    case IDCANCEL:
        CloseSunDialog(dialog, IDCANCEL);
        return true;
    }
    return false;
}

// --- The city dialog -----------------------------------------------------------------------------

struct CityDialogState {
    // A copy of the caller's request. A null city in it means that a new city is being added.
    CityDialogRequest request;
    RECT map;
    HBITMAP bitmap;
    float longitude, latitude;     // the city's place as the fields give it
    POINT cursor;                  // last cursor position on the map
    bool tracking;                 // the mouse is captured over the map
    // Whether this dialog has hidden the cursor. ShowCursor counts its calls, so each hide must be
    // matched by exactly one show.
    bool cursorHidden;
};
CityDialogState g_City;

// An empty field or text that is not a number gives 0. Range checks are left to the clamping in
// ReadCoordinate.
int FieldNumber(HWND dialog, int control) {
    char text[16] = "";
    GetDlgItemTextA(dialog, control, text, sizeof text);
    return atoi(text);
}

void SetFieldNumber(HWND dialog, int control, int value) {
    char text[16];
    snprintf(text, sizeof text, "%d", value);
    SetDlgItemTextA(dialog, control, text);
}

// Index 1 is South because OpenCityDialog adds North first; WestChosen relies on East being added
// first in the same way.
bool SouthChosen(HWND dialog) {
    return SendDlgItemMessageA(dialog, IDC_GSP_NORTH_SOUTH, CB_GETCURSEL, 0, 0) == 1;
}

bool WestChosen(HWND dialog) {
    return SendDlgItemMessageA(dialog, IDC_GSP_EAST_WEST, CB_GETCURSEL, 0, 0) == 1;
}

void InvalidateCityMap(HWND dialog) {
    RECT framed = {g_City.map.left - 1, g_City.map.top - 1, g_City.map.right + 1, g_City.map.bottom + 1};
    InvalidateRect(dialog, &framed, FALSE);
}

// The hemisphere combos and six fields of a place.
void ShowPlace(HWND dialog, float longitude, float latitude) {
    // The exact angles are kept although the fields show whole, truncated seconds. They hold until
    // ReadCoordinate takes the place from the fields again.
    g_City.longitude = longitude;
    g_City.latitude = latitude;
    CoordinateFields fields;
    SplitCoordinatesDMS(longitude, latitude, &fields);
    // The same order as the texts in CoordinateFields: longitude first, then latitude.
    const int controls[6] = {IDC_GSP_LONGITUDE_DEGREES, IDC_GSP_LONGITUDE_MINUTES, IDC_GSP_LONGITUDE_SECONDS,
                             IDC_GSP_LATITUDE_DEGREES,  IDC_GSP_LATITUDE_MINUTES,  IDC_GSP_LATITUDE_SECONDS};
    for (int i = 0; i < 6; i++) {
        SetDlgItemTextA(dialog, controls[i], fields.texts[i]);
    }
    // Latitude 0 counts as South and longitude 0 as East, as in FormatCoordinateTexts. Setting a
    // selection from code sends no CBN_SELCHANGE, so this does not set off ReadCoordinate.
    SendDlgItemMessageA(dialog, IDC_GSP_NORTH_SOUTH, CB_SETCURSEL, latitude > 0 ? 0 : 1, 0);
    SendDlgItemMessageA(dialog, IDC_GSP_EAST_WEST, CB_SETCURSEL, longitude >= 0 ? 0 : 1, 0);
}

// Re-reads, clamps and writes back one coordinate's three fields (the focused field's text
// selected), then takes the coordinate from them.
void ReadCoordinate(HWND dialog, bool latitude) {
    // The ids of a coordinate's degrees, minutes and seconds must be consecutive, as the other two
    // are reached by adding 1 and 2.
    const int first = latitude ? IDC_GSP_LATITUDE_DEGREES : IDC_GSP_LONGITUDE_DEGREES;
    int d = FieldNumber(dialog, first), m = FieldNumber(dialog, first + 1), s = FieldNumber(dialog, first + 2);
    if (latitude) {
        // The limit depends on the hemisphere, so 70 degrees 30 minutes stays as it is in the
        // north but becomes 59 degrees 0 minutes when South is chosen.
        ClampLatitudeDMS(&d, &m, &s, SouthChosen(dialog));
        g_City.latitude = LatitudeFromDMS(d, m, s, SouthChosen(dialog));
    } else {
        ClampLongitudeDMS(&d, &m, &s);
        g_City.longitude = LongitudeFromDMS(d, m, s, WestChosen(dialog));
    }
    const int values[3] = {d, m, s};
    HWND focus = GetFocus();
    for (int i = 0; i < 3; i++) {
        SetFieldNumber(dialog, first + i, values[i]);
        // Writing the text drops the field's selection, so it is selected again for the user who
        // has just moved there and is about to type.
        if (focus == GetDlgItem(dialog, first + i)) {
            SendMessageA(focus, EM_SETSEL, 0, -1);
        }
    }
    InvalidateCityMap(dialog);
}

void OpenCityDialog(HWND dialog, const CityDialogRequest* request) {
    // Clears the tracking and cursor flags, so the dialog starts with nothing captured or hidden.
    g_City = {};
    g_City.request = *request;
    g_City.map = {5, 5, 5 + kSunMapWidth, 5 + kSunMapHeight};
    g_City.bitmap = LoadMap();
    // Added in number order, because the combo index is used directly as the city's time zone.
    for (int16_t zone = 0; zone < kTimeZoneCount; zone++) {
        SendDlgItemMessageA(dialog, IDC_GSP_UTC_OFFSET, CB_ADDSTRING, 0, (LPARAM)GetTimeZoneName(zone));
    }
    // Leaves room for the terminating zero in a name buffer of kCityNameLength.
    SendDlgItemMessageA(dialog, IDC_GSP_CITY_NAME, EM_LIMITTEXT, kCityNameLength - 1, 0);
    // Longitude runs to 180 and needs three digits; the other fields need two.
    const struct {
        int control;
        int digits;
    } limits[] = {{IDC_GSP_LATITUDE_DEGREES, 2},  {IDC_GSP_LATITUDE_MINUTES, 2},  {IDC_GSP_LATITUDE_SECONDS, 2},
                  {IDC_GSP_LONGITUDE_DEGREES, 3}, {IDC_GSP_LONGITUDE_MINUTES, 2}, {IDC_GSP_LONGITUDE_SECONDS, 2}};
    for (const auto& limit : limits) {
        SendDlgItemMessageA(dialog, limit.control, EM_LIMITTEXT, limit.digits, 0);
    }
    for (const char* hemisphere : {"North", "South"}) {
        SendDlgItemMessageA(dialog, IDC_GSP_NORTH_SOUTH, CB_ADDSTRING, 0, (LPARAM)GetLocalizedString(hemisphere));
    }
    for (const char* hemisphere : {"East", "West"}) {
        SendDlgItemMessageA(dialog, IDC_GSP_EAST_WEST, CB_ADDSTRING, 0, (LPARAM)GetLocalizedString(hemisphere));
    }
    if (const CityRecord* city = request->city) {
        SetWindowTextA(dialog, GetLocalizedString("Edit City"));
        SetDlgItemTextA(dialog, IDC_GSP_CITY_NAME, city->name);
        SendDlgItemMessageA(dialog, IDC_GSP_UTC_OFFSET, CB_SETCURSEL, (WPARAM)city->timeZone, 0);
        ShowPlace(dialog, city->longitude, city->latitude);
        return;
    }
    SetWindowTextA(dialog, GetLocalizedString("New City"));
    SetDlgItemTextA(dialog, IDC_GSP_CITY_NAME, GetLocalizedString("New City"));
    SendDlgItemMessageA(dialog, IDC_GSP_UTC_OFFSET, CB_SETCURSEL, 0, 0);
    // The place of the pixel of longitude 0, latitude 0, so the fields show what the map shows.
    POINT origin = {};
    float longitude = 0, latitude = 0;
    // Longitude 0 lies 227 pixels from the map's left edge and latitude 0 lies 151 from its top,
    // so with the map at (5, 5) the origin is (232, 156).
    CoordinatesToMapPoint(g_City.map, &origin, 0, 0);
    MapPointToCoordinates(g_City.map, origin, &longitude, &latitude);
    ShowPlace(dialog, longitude, latitude);
}

void PaintCityDialog(HWND dialog) {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(dialog, &paint);
    DrawMap(dc, g_City.bitmap, g_City.map);
    // The cross hairs stand in for the mouse cursor, which is hidden over the map.
    if (g_City.tracking) {
        HPEN pen = CreatePen(PS_SOLID, 1, RGB(255, 255, 255));
        HGDIOBJ old = SelectObject(dc, pen);
        MoveToEx(dc, g_City.map.left, g_City.cursor.y, nullptr);
        LineTo(dc, g_City.map.right, g_City.cursor.y);
        MoveToEx(dc, g_City.cursor.x, g_City.map.top, nullptr);
        LineTo(dc, g_City.cursor.x, g_City.map.bottom);
        SelectObject(dc, old);
        DeleteObject(pen);
    }
    POINT at;
    const SunSettings* sun = CurrentSun();
    // The marker is drawn here whatever showCityMarker says; it shows the place being edited.
    if (sun && CoordinatesToMapPoint(g_City.map, &at, g_City.longitude, g_City.latitude)) {
        DrawMarker(dc, at, *sun);
    }
    EndPaint(dialog, &paint);
}

void TrackCityMouse(HWND dialog, POINT point) {
    if (PtInRect(&g_City.map, point)) {
        if (!g_City.tracking) {
            // With the mouse captured, the first move outside the map still arrives here, even
            // over a control or another window, and the branch below can end the tracking and
            // bring the cursor back.
            SetCapture(dialog);
            g_City.tracking = true;
        }
        if (!g_City.cursorHidden) {
            ShowCursor(FALSE);
            g_City.cursorHidden = true;
        }
        g_City.cursor = point;
        float longitude = 0, latitude = 0;
        // Just the cursor readouts change while the mouse moves; the city's place changes on a
        // click.
        if (MapPointToCoordinates(g_City.map, point, &longitude, &latitude)) {
            char longitudeText[32], latitudeText[32];
            FormatCoordinateTexts(longitude, latitude, longitudeText, sizeof longitudeText, latitudeText,
                                  sizeof latitudeText);
            SetDlgItemTextA(dialog, IDC_GSP_CURSOR_LATITUDE, latitudeText);
            SetDlgItemTextA(dialog, IDC_GSP_CURSOR_LONGITUDE, longitudeText);
        }
        InvalidateCityMap(dialog);
    } else if (g_City.tracking) {
        g_City.tracking = false;
        ReleaseCapture();
        if (g_City.cursorHidden) {
            ShowCursor(TRUE);
            g_City.cursorHidden = false;
        }
        InvalidateCityMap(dialog);
    }
}

void EndCityDialog(HWND dialog, INT_PTR result) {
    // The dialog can end from the keyboard while the mouse is over the map, so the capture and the
    // hidden cursor have to be undone here too.
    if (g_City.tracking) {
        ReleaseCapture();
    }
    if (g_City.cursorHidden) {
        ShowCursor(TRUE);
    }
    if (g_City.bitmap) {
        DeleteObject(g_City.bitmap);
    }
    // Wipes the request as well, so callers must take what they need from g_City before calling
    // this.
    g_City = {};
    EndDialog(dialog, result);
}

void ConfirmCity(HWND dialog) {
    char name[kCityNameLength] = "";
    GetDlgItemTextA(dialog, IDC_GSP_CITY_NAME, name, sizeof name);
    CityRecord* edited = g_City.request.city;
    // An edited city stays in its own country; a new one goes to the country chosen in the sun
    // dialog.
    const int16_t country = edited ? edited->country : g_City.request.country;
    if (!name[0]) {
        SetFocus(GetDlgItem(dialog, IDC_GSP_CITY_NAME));
        Message(dialog, "The city name must contain at least one character.", MB_ICONWARNING);
        return;
    }
    // Checked for new cities alone, since an edited city with an unchanged name would find itself.
    if (!edited && FindCity(name, country)) {
        SendDlgItemMessageA(dialog, IDC_GSP_CITY_NAME, EM_SETSEL, 0, -1);
        Message(dialog, "This city already exists in the database.", MB_ICONINFORMATION);
        return;
    }
    // Pressing Enter confirms without taking the focus from the field being typed in, so both
    // coordinates are read and clamped again. The saved place is thus the one in the fields, in
    // whole seconds.
    ReadCoordinate(dialog, true);
    ReadCoordinate(dialog, false);
    LRESULT zone = SendDlgItemMessageA(dialog, IDC_GSP_UTC_OFFSET, CB_GETCURSEL, 0, 0);
    CityRecord city = {};
    city.country = country;
    lstrcpynA(city.name, name, sizeof city.name);
    city.longitude = g_City.longitude;
    city.latitude = g_City.latitude;
    city.timeZone = (int16_t)(zone == CB_ERR ? 0 : zone);
    city.reserved = 0;
    // The record is changed in place, so pointers to it stay good; EditCityFromSunDialog reads the
    // new name from it afterwards.
    if (edited) {
        lstrcpynA(edited->name, city.name, sizeof edited->name);
        edited->longitude = city.longitude;
        edited->latitude = city.latitude;
        edited->timeZone = city.timeZone;
        edited->reserved = 0;
        SaveCityDatabase();
        EndCityDialog(dialog, 1);
        return;
    }
    if (!AddCity(city)) {
        Message(dialog, "An error was encountered while saving the location database.", MB_ICONWARNING);
        // The dialog stays open with the entries intact, so the user can try again or cancel.
        return;
    }
    HWND cities = GetDlgItem(g_City.request.sunDialog, IDC_GSP_CITY);
    LRESULT entry = SendMessageA(cities, CB_ADDSTRING, 0, (LPARAM)city.name);
    // The new city is taken to be the last of its country, so its position is the count less 1:
    // with 5 cities after adding, position 4. The combo index in `entry` may differ from it.
    SendMessageA(cities, CB_SETITEMDATA, (WPARAM)entry, (LPARAM)(CountCities(country) - 1));
    EndCityDialog(dialog, entry);
}

// --- The delete dialog ---------------------------------------------------------------------------

int16_t g_DeleteCountry;

void ShowSelectionCount(HWND dialog) {
    const int count = (int)SendDlgItemMessageA(dialog, IDC_GSP_DELETE_LIST, LB_GETSELCOUNT, 0, 0);
    char text[64];
    snprintf(text, sizeof text, GetLocalizedString(count == 1 ? "%d item selected" : "%d items selected"), count);
    SetDlgItemTextA(dialog, IDC_GSP_DELETE_COUNT, text);
}

void OpenDeleteDialog(HWND dialog, const DeleteCitiesRequest* request) {
    // Kept for ConfirmDelete, because the request is passed along with WM_INITDIALOG alone.
    g_DeleteCountry = request->country;
    if (request->country < 0 || request->country >= kCountryCount) {
        return;
    }
    SetDlgItemTextA(dialog, IDC_GSP_DELETE_COUNTRY, request->countryName ? request->countryName : "");
    HWND list = GetDlgItem(dialog, IDC_GSP_DELETE_LIST);
    const int count = CountCities(request->country);
    for (int i = 0; i < count; i++) {
        LRESULT entry = SendMessageA(list, LB_ADDSTRING, 0, (LPARAM)GetCityAt(request->country, i)->name);
        // The city's position goes with the entry, so that ConfirmDelete finds the right record
        // whatever the order of the list.
        SendMessageA(list, LB_SETITEMDATA, (WPARAM)entry, i);
    }
    LRESULT current = SendMessageA(list, LB_FINDSTRINGEXACT, (WPARAM)-1, (LPARAM)request->cityName);
    if (current != LB_ERR) {
        // In a multiple-selection list LB_SETSEL takes the state first and the index second.
        // Setting the caret as well scrolls the entry into view.
        SendMessageA(list, LB_SETSEL, TRUE, current);
        SendMessageA(list, LB_SETCARETINDEX, (WPARAM)current, FALSE);
    }
    ShowSelectionCount(dialog);
}

void ConfirmDelete(HWND dialog) {
    HWND list = GetDlgItem(dialog, IDC_GSP_DELETE_LIST);
    const int selected = (int)SendMessageA(list, LB_GETSELCOUNT, 0, 0);
    if (selected <= 0) {
        // With nothing selected OK just closes. The result is still TRUE, so the sun dialog
        // refills its list.
        EndDialog(dialog, TRUE);
        return;
    }
    // Selecting every entry would leave the country empty: with 3 cities at most 2 can be deleted
    // at once.
    if (selected >= (int)SendMessageA(list, LB_GETCOUNT, 0, 0)) {
        Message(dialog, "Each country must contain at least one location after deletion.", MB_ICONINFORMATION);
        return;
    }
    const char* question = selected == 1
                               ? "Are you sure you want to delete this location?\nThis action cannot be undone."
                               : "Are you sure you want to delete these locations?\nThis action cannot be undone.";
    const int answer = Message(dialog, question, MB_YESNOCANCEL | MB_ICONQUESTION);
    // Cancel goes back to the list with its selection kept, while No closes the dialog without
    // deleting.
    if (answer == IDCANCEL) {
        return;
    }
    if (answer == IDNO) {
        EndDialog(dialog, FALSE);
        return;
    }
    int* entries = static_cast<int*>(calloc((size_t)selected, sizeof(int)));
    CityRecord** cities = static_cast<CityRecord**>(calloc((size_t)selected, sizeof(CityRecord*)));
    if (entries && cities) {
        const int got = (int)SendMessageA(list, LB_GETSELITEMS, (WPARAM)selected, (LPARAM)entries);
        for (int i = 0; i < got; i++) {
            // The records are all looked up before the single DeleteCity call, since the positions
            // in the item data stop matching once cities are removed.
            cities[i] = GetCityAt(g_DeleteCountry, (int)SendMessageA(list, LB_GETITEMDATA, (WPARAM)entries[i], 0));
        }
        DeleteCity(cities, got, g_DeleteCountry);
    }
    // Either pointer may be null after a failed allocation. Nothing is deleted in that case, and
    // free accepts null.
    free(entries);
    free(cities);
    EndDialog(dialog, TRUE);
}

} // namespace

bool RunSunPositionDialog(HWND owner) {
    if (!CurrentSun()) {
        return false;
    }
    // Registers the calendar and time picker classes as well as the tooltip class; without them
    // the dialog could not create its controls.
    INITCOMMONCONTROLSEX controls = {sizeof controls, ICC_DATE_CLASSES | ICC_WIN95_CLASSES};
    InitCommonControlsEx(&controls);
    // The low byte is the major version of Windows, and 6 is Vista. Both templates run on the same
    // procedure, so they must use the same control ids.
    const DWORD major = LOBYTE(LOWORD(GetVersion()));
    return DialogBoxParamA(ResourceModule(), major >= 6 ? "GSP_MAIN_VISTA" : "GSP_MAIN", owner, SunPositionDlgProc,
                           0) == IDOK;
}

void FillCountryCombo(HWND dialog, int control, int16_t country) {
    HWND combo = GetDlgItem(dialog, control);
    SendMessageA(combo, CB_RESETCONTENT, 0, 0);
    // The loop adds the countries in number order, which SelectedCountry relies on when it reads
    // the index as the country number.
    for (int16_t i = 0; i < kCountryCount; i++) {
        SendMessageA(combo, CB_ADDSTRING, 0, (LPARAM)GetCountryName(i));
    }
    SendMessageA(combo, CB_SETCURSEL, (WPARAM)country, 0);
}

void FillCityCombo(HWND dialog, int control, int16_t country, const char* name, int* remembered) {
    // A country out of range leaves the combo as it was, old entries included.
    if (country < 0 || country >= kCountryCount) {
        return;
    }
    HWND combo = GetDlgItem(dialog, control);
    SendMessageA(combo, CB_RESETCONTENT, 0, 0);
    const int count = CountCities(country);
    for (int i = 0; i < count; i++) {
        LRESULT entry = SendMessageA(combo, CB_ADDSTRING, 0, (LPARAM)GetCityAt(country, i)->name);
        // CB_ADDSTRING returns where the entry landed, which differs from i if the combo sorts.
        // The position is stored so that SelectedCity can find the record.
        SendMessageA(combo, CB_SETITEMDATA, (WPARAM)entry, i);
    }
    LRESULT chosen = CB_ERR;
    if (name && name[0]) {
        for (int entry = 0; entry < count && chosen == CB_ERR; entry++) {
            char text[kCityNameLength] = "";
            SendMessageA(combo, CB_GETLBTEXT, (WPARAM)entry, (LPARAM)text);
            // The comparison ignores case. The entries' own texts are searched, because an entry
            // index is wanted here and not a position in the country.
            if (lstrcmpiA(text, name) == 0) {
                chosen = entry;
            }
        }
    }
    if (chosen != CB_ERR) {
        // A city found by name becomes the remembered one. Otherwise the remembered entry is used,
        // or the first when the caller passes no memory.
        if (remembered) {
            remembered[country] = (int)chosen;
        }
    } else {
        chosen = remembered ? remembered[country] : 0;
    }
    SendMessageA(combo, CB_SETCURSEL, (WPARAM)chosen, 0);
}

void RefreshSunReadouts(HWND dialog) {
    const CityRecord* city = SelectedCity(dialog);
    Document* doc = g_App.currentDocument;
    // Without a city the readouts keep their last values.
    if (!city || !doc || !doc->settings) {
        return;
    }
    float azimuth = 0, altitude = 0;
    // Works on local variables, so trying out times and cities does not touch the design. The
    // altitude is shown without the 5 degree floor.
    ComputeSunPosition(city, ChosenLocalTime(dialog), ChosenDaylightSaving(dialog), &azimuth, &altitude);
    ShowDegrees(dialog, IDC_GSP_ALTITUDE, altitude);
    ShowDegrees(dialog, IDC_GSP_AZIMUTH, azimuth);
    ShowDegrees(dialog, IDC_GSP_NORTH_ANGLE, doc->settings->NorthAngle);
}

INT_PTR CALLBACK SunPositionDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    // Closes the dialog at once if there is no sun to edit, and shields the handlers below, which
    // expect one.
    if (!CurrentSun()) {
        if (message == WM_INITDIALOG) {
            EndDialog(dialog, IDCANCEL);
            return TRUE;
        }
        return FALSE;
    }
    switch (message) {
    case WM_INITDIALOG:
        OpenSunDialog(dialog);
        return TRUE;
    case WM_PAINT:
        PaintSunDialog(dialog);
        return TRUE;
    case WM_NOTIFY: {
        const NMHDR* header = reinterpret_cast<const NMHDR*>(lParam);
        // Both controls report changes as notifications, not as WM_COMMAND. The chosen values are
        // read again from the controls when the readouts are computed.
        if ((header->idFrom == IDC_GSP_CALENDAR && header->code == MCN_SELCHANGE) ||
            (header->idFrom == IDC_GSP_TIME && header->code == DTN_DATETIMECHANGE)) {
            RefreshSunReadouts(dialog);
        }
        return FALSE;
    }
    case WM_COMMAND:
        return SunDialogCommand(dialog, LOWORD(wParam), HIWORD(wParam)) ? TRUE : FALSE;
    }
    return FALSE;
}

INT_PTR CALLBACK SunLocationDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    // While the mouse is captured, coordinates can be negative, and the cast to short keeps the
    // sign: without it -3 would read as 65533. The point means something for the mouse messages
    // alone.
    POINT point = {(short)LOWORD(lParam), (short)HIWORD(lParam)};
    switch (message) {
    case WM_INITDIALOG:
        OpenCityDialog(dialog, reinterpret_cast<const CityDialogRequest*>(lParam));
        return TRUE;
    case WM_PAINT:
        PaintCityDialog(dialog);
        return TRUE;
    case WM_MOUSEMOVE:
        TrackCityMouse(dialog, point);
        return TRUE;
    case WM_LBUTTONDOWN: {
        float longitude = 0, latitude = 0;
        if (PtInRect(&g_City.map, point) && MapPointToCoordinates(g_City.map, point, &longitude, &latitude)) {
            // Fills the fields from the clicked pixel, so the click replaces whatever was typed
            // for the place.
            ShowPlace(dialog, longitude, latitude);
            InvalidateCityMap(dialog);
        }
        return TRUE;
    }
    case WM_COMMAND: {
        const WORD id = LOWORD(wParam), code = HIWORD(wParam);
        // Leaving a field clamps its whole coordinate. The range test needs the three ids of each
        // coordinate to be consecutive.
        if (code == EN_KILLFOCUS && id >= IDC_GSP_LATITUDE_DEGREES && id <= IDC_GSP_LATITUDE_SECONDS) {
            ReadCoordinate(dialog, true);
        } else if (code == EN_KILLFOCUS && id >= IDC_GSP_LONGITUDE_DEGREES && id <= IDC_GSP_LONGITUDE_SECONDS) {
            ReadCoordinate(dialog, false);
        } else if (code == CBN_SELCHANGE && (id == IDC_GSP_NORTH_SOUTH || id == IDC_GSP_EAST_WEST)) {
            // The sign depends on the hemisphere, and for latitude the limit does too, so the
            // coordinate is read again.
            ReadCoordinate(dialog, id == IDC_GSP_NORTH_SOUTH);
        } else if (id == IDOK) {
            ConfirmCity(dialog);
        } else if (id == IDCANCEL) {
            // No entry index can be -1, so AddCityFromSunDialog recognises the cancel by it.
            EndCityDialog(dialog, -1);
        } else {
            return FALSE;
        }
        return TRUE;
    }
    }
    return FALSE;
}

INT_PTR CALLBACK SunDeleteLocationDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_INITDIALOG:
        OpenDeleteDialog(dialog, reinterpret_cast<const DeleteCitiesRequest*>(lParam));
        return TRUE;
    case WM_COMMAND:
        switch (LOWORD(wParam)) {
        case IDC_GSP_DELETE_LIST:
            if (HIWORD(wParam) == LBN_SELCHANGE) {
                ShowSelectionCount(dialog);
            }
            return TRUE;
        case IDOK:
            ConfirmDelete(dialog);
            return TRUE;
        case IDCANCEL:
            // Zero tells DeleteCitiesFromSunDialog to leave its list and the remembered entry
            // alone.
            EndDialog(dialog, FALSE);
            return TRUE;
        }
        return FALSE;
    }
    return FALSE;
}
