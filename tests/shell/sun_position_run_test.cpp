// "Global Sun Positioning" in the running program: the installed city database gives new designs
// their place, the dialog shows the sun over it, and OK sets the design's sun, which a save keeps.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "core/app/app_state.h"
#include "core/ids/command_ids.h"
#include "core/records/document.h"
#include "core/settings/design_settings.h"
#include "design_run_test.h"
#include "dialog_driver.h"
#include "io/city_database.h"
#include "plan/dialogs/sun_position_dialog_ids.h"
#include "tool_test_support.h"

namespace {

float Readout(HWND dialog, int control) {
    char text[32] = "";
    GetDlgItemTextA(dialog, control, text, sizeof text);
    return (float)atof(text);
}

// The dialog on screen, painted, before its picture is taken.
void ShowAndSave(HWND dialog, const char* name) {
    ShowWindow(dialog, SW_SHOW);
    UpdateWindow(dialog);
    PumpUntil([] { return false; }, 800);
    SaveScreenshot(dialog, name);
}

class SunPositionRunTest : public DesignRunTest {};

TEST_F(SunPositionRunTest, TheDialogSetsTheSunOfTheFirstUnitedStatesCity) {
    // The installed database has a city in every country; new designs take the first of country 141.
    ASSERT_EQ(kCitiesComplete, GetCityDatabaseStatus());
    const CityRecord* first = GetCityAt(141, 0);
    ASSERT_NE(nullptr, first);
    ASSERT_STREQ("Washington, D.C.", first->name);
    Document* doc = g_App.currentDocument;
    EXPECT_STREQ(first->name, doc->sun.cityName);
    LeaveQuickStart();
    EXPECT_EQ(7, doc->sun.timeZone);

    doc->sun.sunTime = {2024, 6, 5, 21, 12, 0, 0, 0};
    doc->sun.daylightSaving = 0;
    doc->settings->NorthAngle = 0;
    float altitude = 0, azimuth = 0;
    bool lightingShown = false;
    DialogDriver driver;
    driver.Expect("Global Sun Positioning", [&](HWND dialog) {
        altitude = Readout(dialog, IDC_GSP_ALTITUDE);
        azimuth = Readout(dialog, IDC_GSP_AZIMUTH);
        ShowAndSave(dialog, "sun_position_dialog");
        PostMessageA(dialog, WM_COMMAND, IDC_GSP_EDIT_CITY, (LPARAM)GetDlgItem(dialog, IDC_GSP_EDIT_CITY));
    });
    // The city and delete dialogs open on the current city and are cancelled.
    std::string editedName;
    int deleteSelection = 0;
    driver.Expect("Edit City", [&](HWND dialog) {
        char name[64] = "";
        GetDlgItemTextA(dialog, IDC_GSP_CITY_NAME, name, sizeof name);
        editedName = name;
        ShowAndSave(dialog, "sun_city_dialog");
        HWND sun = GetWindow(dialog, GW_OWNER);
        PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
        PostMessageA(sun, WM_COMMAND, IDC_GSP_DELETE_CITY, (LPARAM)GetDlgItem(sun, IDC_GSP_DELETE_CITY));
    });
    driver.Expect("Delete Locations", [&](HWND dialog) {
        deleteSelection = (int)SendDlgItemMessageA(dialog, IDC_GSP_DELETE_LIST, LB_GETSELCOUNT, 0, 0);
        ShowAndSave(dialog, "sun_delete_dialog");
        HWND sun = GetWindow(dialog, GW_OWNER);
        PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
        PostMessageA(sun, WM_COMMAND, IDC_GSP_LIGHTING, (LPARAM)GetDlgItem(sun, IDC_GSP_LIGHTING));
    });
    driver.Expect("Lighting Settings", [&](HWND dialog) {
        lightingShown = true;
        ShowAndSave(dialog, "sun_lighting_graphs");
        HWND sun = GetWindow(dialog, GW_OWNER);
        PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
        PostMessageA(sun, WM_COMMAND, IDOK, (LPARAM)GetDlgItem(sun, IDOK));
    });
    Command(IDM_3D_SET_GLOBAL_SUN_POSITION);
    EXPECT_TRUE(lightingShown);
    EXPECT_EQ("Washington, D.C.", editedName);
    EXPECT_EQ(1, deleteSelection);
    // Local noon at UTC-05:00 is 17:00 universal; the sun's steps worked outside the program for
    // the city's place give 74.3745 and 171.3392 degrees.
    EXPECT_NEAR(74.3745, altitude, 0.05);
    EXPECT_NEAR(171.3392, azimuth, 0.05);
    EXPECT_NEAR(altitude, doc->settings->SunAltitude, 0.006);
    EXPECT_NEAR(azimuth, doc->settings->SunAzimuth, 0.006);
    EXPECT_EQ("Global Sun Positioning", LastStepCaption());

    // A save keeps the sun and its place.
    SaveAndStartOn(folder_ + "\\sun.QRO");
    doc = g_App.currentDocument;
    ASSERT_NE(nullptr, doc);
    EXPECT_NEAR(altitude, doc->settings->SunAltitude, 0.006);
    EXPECT_NEAR(azimuth, doc->settings->SunAzimuth, 0.006);
    EXPECT_STREQ("Washington, D.C.", doc->sun.cityName);
    EXPECT_EQ(2024, doc->sun.sunTime.wYear);
    EXPECT_EQ(12, doc->sun.sunTime.wHour);
}

} // namespace
