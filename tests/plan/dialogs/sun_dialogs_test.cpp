// The sun-position dialogs run modally, with a hook that acts as the user would once a dialog has
// set itself up: the sun dialog's readouts and OK, and the city and delete dialogs' refusals.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "core/records/document.h"
#include "core/settings/design_settings.h"
#include "io/city_database.h"
#include "io/sun_position.h"
#include "plan/dialogs/sun_position_dialog_ids.h"
#include "plan/dialogs/sun_position_dialogs.h"
#include "support/message_box_script.h"
#include "support/city_file_bytes.h"
#include "support/test_bytes.h"
#include "support/test_design.h"
#include "support/test_files.h"

namespace {

// What the hook does in the dialog that opens: `act` runs on WM_INITDIALOG of the dialog that
// has the control `marker`.
struct DialogScript {
    int marker;
    void (*act)(HWND dialog);
};
DialogScript g_script;

// A WH_CALLWNDPROCRET hook is called after the window procedure has handled the message, so `act`
// finds the controls as the dialog's own WM_INITDIALOG left them.
LRESULT CALLBACK ActInDialog(int code, WPARAM wParam, LPARAM lParam) {
    const auto* call = reinterpret_cast<const CWPRETSTRUCT*>(lParam);
    if (code == HC_ACTION && call->message == WM_INITDIALOG && g_script.act && GetDlgItem(call->hwnd, g_script.marker)) {
        g_script.act(call->hwnd);
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

// The command is posted, not sent, because the hook runs while the dialog is still being created.
// It waits in the queue until the dialog is set up, and several commands arrive in the order they
// were posted.
void Post(HWND dialog, int id) {
    PostMessageA(dialog, WM_COMMAND, id, (LPARAM)GetDlgItem(dialog, id));
}

// Results go through globals because a lambda stored in DialogScript must convert to a plain
// function pointer and so can't capture.
float g_altitudeShown, g_azimuthShown;

// atof takes the leading number and ignores what follows it; a text that doesn't begin with a
// number reads as 0.
void ReadReadouts(HWND dialog) {
    char text[32];
    GetDlgItemTextA(dialog, IDC_GSP_ALTITUDE, text, sizeof text);
    g_altitudeShown = (float)atof(text);
    GetDlgItemTextA(dialog, IDC_GSP_AZIMUTH, text, sizeof text);
    g_azimuthShown = (float)atof(text);
}

class SunDialogsTest : public DesignTest {
protected:
    void SetUp() override {
        DesignTest::SetUp();
        folder_ = MakeTempFolder("sundlg");
        // Two countries with two cities each, so one deletion can succeed and still leave a city.
        // The last number of a record comes back as its timeZone, 14 for Paris and 7 for
        // Washington.
        const std::string records = CityBytes(44, "Paris", 2.35f, 48.86f, 14) + CityBytes(44, "Lyon", 4.84f, 45.76f, 14) +
                                    CityBytes(141, "Washington, D.C.", -77.04f, 38.91f, 7) +
                                    CityBytes(141, "Denver", -104.99f, 39.74f, 5);
        // The 4 must match the number of records that follow, and the file must exist before
        // LoadCityDatabase reads the folder.
        ASSERT_TRUE(WriteFileBytes(folder_ + "\\GSPLocationDB.dat",
                                   Little32(kCityDatabaseFormat) + Little32(4) + records));
        LoadCityDatabase(folder_.c_str());
        InitSunSettings();
        hook_ = SetWindowsHookExA(WH_CALLWNDPROCRET, ActInDialog, nullptr, GetCurrentThreadId());
    }
    void TearDown() override {
        UnhookWindowsHookEx(hook_);
        g_script = {};
        FreeCityDatabase();
        RemoveFolderTree(folder_);
        DesignTest::TearDown();
    }

    // The sun dialog's place and time: Washington on the June solstice at local noon.
    void SetSun(WORD hour) {
        // The third value is the day of the week, 5 for Friday, and the fourth the day of the
        // month.
        doc_.sun.sunTime = {2024, 6, 5, 21, hour, 0, 0, 0};
        doc_.sun.daylightSaving = 0;
        doc_.sun.country = 141;
        strcpy(doc_.sun.cityName, "Washington, D.C.");
    }

    // The dialog gets the address of the by-value parameter, which stays valid because
    // DialogBoxParamA returns after the dialog has closed.
    int RunCityDialog(CityDialogRequest request) {
        return (int)DialogBoxParamA(GetModuleHandleA(nullptr), "GSP_ADD_EDIT_LOC", nullptr, SunLocationDlgProc,
                                    (LPARAM)&request);
    }

    std::string folder_;
    HHOOK hook_ = nullptr;
};

TEST_F(SunDialogsTest, OkSetsTheSunTheReadoutsShowAndNeverBelowFiveDegrees) {
    struct Case {
        WORD hour;
        double altitude, azimuth;   // the readouts, worked outside the program
        float stored;               // the altitude the design keeps
    } cases[] = {
        {12, 74.3745, 171.3392, 74.3745f},
        {23, -23.0, 0, 5.0f},       // night: the readout is negative, the design keeps 5
    };
    for (const Case& c : cases) {
        SetSun(c.hour);
        g_script = {IDC_GSP_CALENDAR, [](HWND dialog) {
                        ReadReadouts(dialog);
                        Post(dialog, IDOK);
                    }};
        ASSERT_TRUE(RunSunPositionDialog(nullptr)) << c.hour;
        // The night row's -23 and 0 are not compared: at hour 23 just the sign of the shown
        // altitude counts, while the stored altitude is compared in both rows.
        if (c.hour == 12) {
            EXPECT_NEAR(c.altitude, g_altitudeShown, 0.006);
            EXPECT_NEAR(c.azimuth, g_azimuthShown, 0.006);
            EXPECT_NEAR(g_azimuthShown, doc_.settings->SunAzimuth, 0.006);
        } else {
            EXPECT_LT(g_altitudeShown, 0) << "the readout shows the computed night sun";
        }
        EXPECT_NEAR(c.stored, doc_.settings->SunAltitude, 0.006) << c.hour;
        EXPECT_STREQ("Washington, D.C.", doc_.sun.cityName);
        // SetSun doesn't set the time zone; 7 is the value in Washington's database record.
        EXPECT_EQ(7, doc_.sun.timeZone);
        EXPECT_EQ(c.hour, doc_.sun.sunTime.wHour);
        EXPECT_EQ(21, doc_.sun.sunTime.wDay);
    }
}

TEST_F(SunDialogsTest, DaylightSavingChangesTheDesignOnlyOnOk) {
    for (int button : {IDCANCEL, IDOK}) {
        SetSun(12);
        // Cancel must leave this 123 in the settings, while OK must replace it with the azimuth
        // shown.
        doc_.settings->SunAzimuth = 123;
        static int s_button;
        // Assigned apart from the declaration, because a static's initializer would run on the
        // first pass alone.
        s_button = button;
        g_script = {IDC_GSP_CALENDAR, [](HWND dialog) {
                        // BM_CLICK is sent, so the box has toggled and the dialog has handled the
                        // click before the readouts are read.
                        SendDlgItemMessageA(dialog, IDC_GSP_DAYLIGHT_SAVING, BM_CLICK, 0, 0);
                        ReadReadouts(dialog);
                        Post(dialog, s_button);
                    }};
        EXPECT_EQ(button == IDOK, RunSunPositionDialog(nullptr));
        // With daylight saving, local noon is an hour earlier in universal time.
        EXPECT_NEAR(button == IDOK ? g_azimuthShown : 123.0f, doc_.settings->SunAzimuth, 0.006) << button;
        EXPECT_EQ(button == IDOK ? 1 : 0, doc_.sun.daylightSaving) << button;
    }
    // g_azimuthShown still holds the OK pass. Noon without daylight saving gives 171.34; an hour
    // earlier the sun stands farther east, below 160.
    EXPECT_LT(g_azimuthShown, 160) << "the readouts follow the box";
}

TEST_F(SunDialogsTest, TheCityDialogRefusesAnEmptyNameAndOneTheCountryHas) {
    struct Case {
        const char* name;
        const char* message;
    } cases[] = {
        {"", "The city name must contain at least one character."},
        {"PARIS", "This city already exists in the database."},
    };
    for (const Case& c : cases) {
        static const char* s_name;
        s_name = c.name;
        g_script = {IDC_GSP_UTC_OFFSET, [](HWND dialog) {
                        // "PARIS" differs from the stored "Paris" in case alone, so the duplicate
                        // check must ignore case.
                        SetDlgItemTextA(dialog, IDC_GSP_CITY_NAME, s_name);
                        Post(dialog, IDOK);
                        Post(dialog, IDCANCEL);   // the dialog stays open after the message
                    }};
        MessageBoxScript boxes;
        boxes.Answer(IDOK);
        // A null record asks for a new city, and -1 is the result after Cancel.
        EXPECT_EQ(-1, RunCityDialog({nullptr, 44, nullptr})) << c.name;
        ASSERT_EQ(1u, boxes.Shown().size()) << c.name;
        EXPECT_EQ(c.message, boxes.Shown()[0].text);
        EXPECT_EQ("Global Sun Positioning", boxes.Shown()[0].caption);
        EXPECT_EQ(2, CountCities(44)) << c.name;
    }
}

TEST_F(SunDialogsTest, TheCityDialogEditsAPlaceFromTypedFields) {
    g_script = {IDC_GSP_UTC_OFFSET, [](HWND dialog) {
                    // 91 degrees north is held to 85; the name may be one the country has.
                    SetDlgItemTextA(dialog, IDC_GSP_CITY_NAME, "Lyon");
                    // The latitude's minutes and seconds aren't typed, so what the dialog filled
                    // in from 48.86 must not push the result past 85.
                    SetDlgItemTextA(dialog, IDC_GSP_LATITUDE_DEGREES, "91");
                    SetDlgItemTextA(dialog, IDC_GSP_LONGITUDE_DEGREES, "3");
                    SetDlgItemTextA(dialog, IDC_GSP_LONGITUDE_MINUTES, "30");
                    SetDlgItemTextA(dialog, IDC_GSP_LONGITUDE_SECONDS, "0");
                    Post(dialog, IDOK);
                }};
    CityRecord* paris = FindCity("Paris", 44);
    ASSERT_NE(nullptr, paris);
    // The record is edited in place, so the pointer from FindCity sees the new values: the
    // longitude becomes 3 + 30 / 60 = 3.5, and the untouched time zone stays 14.
    EXPECT_EQ(1, RunCityDialog({paris, 44, nullptr}));
    EXPECT_STREQ("Lyon", paris->name);
    EXPECT_FLOAT_EQ(85.0f, paris->latitude);
    EXPECT_FLOAT_EQ(3.5f, paris->longitude);
    EXPECT_EQ(14, paris->timeZone);
}

TEST_F(SunDialogsTest, TheDeleteDialogKeepsACountrysLastCity) {
    struct Case {
        bool selectAll;
        int answer;            // to the question, 0 when none is asked
        int result;
        int citiesLeft;
    } cases[] = {
        {true, 0, FALSE, 2},        // refused; then Cancel
        {false, IDNO, FALSE, 2},
        {false, IDYES, TRUE, 1},
    };
    // The cases share one database, so their order matters: the deletion comes last, and the first
    // two find both cities still there.
    for (const Case& c : cases) {
        static bool s_all;
        s_all = c.selectAll;
        g_script = {IDC_GSP_DELETE_LIST, [](HWND dialog) {
                        if (s_all) {
                            // Index -1 makes LB_SETSEL select every item. Without it the selection
                            // is the one the dialog made from the request, which names Paris.
                            SendDlgItemMessageA(dialog, IDC_GSP_DELETE_LIST, LB_SETSEL, TRUE, -1);
                        }
                        Post(dialog, IDOK);
                        Post(dialog, IDCANCEL);
                    }};
        MessageBoxScript boxes;
        boxes.Answer(c.answer ? c.answer : IDOK);
        DeleteCitiesRequest request = {44, "Paris", "France"};
        EXPECT_EQ(c.result, (int)DialogBoxParamA(GetModuleHandleA(nullptr), "GSP_DELETE_LOC", nullptr,
                                                 SunDeleteLocationDlgProc, (LPARAM)&request));
        ASSERT_EQ(1u, boxes.Shown().size());
        EXPECT_EQ(c.selectAll ? "Each country must contain at least one location after deletion."
                              : "Are you sure you want to delete this location?\nThis action cannot be undone.",
                  boxes.Shown()[0].text);
        // ASSERT ends the test on a wrong count, so GetCityAt below isn't asked for a city that
        // isn't there.
        ASSERT_EQ(c.citiesLeft, CountCities(44));
    }
    EXPECT_STREQ("Lyon", GetCityAt(44, 0)->name);
}

} // namespace
