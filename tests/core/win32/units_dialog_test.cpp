// The Measurement Units dialog on the virtual display, and the measurement defaults in the
// preferences file.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "../current_design.h"
#include "core/units/measurement.h"
#include "core/units/measurement_defaults.h"
#include "core/win32/units_dialog.h"
#include "core/win32/units_dialog_ids.h"
#include "support/test_files.h"
#include "support/test_locale.h"
#include "support/test_windows.h"

namespace {

// A documents folder of its own and the program-wide values the tests change.
class MeasurementDefaultsTest : public testing::Test {
protected:
    // The globals are saved before anything changes them. documentsFolder then points into the
    // buffer of folder_, so that string must stay unchanged until TearDown has put the old pointer
    // back.
    void SetUp() override {
        savedDefaults_ = g_MeasurementDefaults;
        savedFolder_ = g_App.documentsFolder;
        folder_ = MakeTempFolder("units");
        g_App.documentsFolder = &folder_[0];
    }

    // The saved pointer is restored before the folder goes, so the program-wide value no longer
    // refers to the fixture's string when the fixture is destroyed.
    void TearDown() override {
        g_MeasurementDefaults = savedDefaults_;
        g_App.documentsFolder = savedFolder_;
        RemoveFolderTree(folder_);
    }

    // The path is built from folder_ and not from g_App.documentsFolder, so a test can set the
    // global to null and still look for the file.
    std::string PreferencesFile() const { return folder_ + "\\QNPREFS.INI"; }

    // An absent key reads as "<missing>", which keeps it apart from a key stored with an empty
    // value. Values come back as text, so numbers are compared in their decimal form.
    std::string Key(const char* key) const {
        char value[64] = "";
        GetPrivateProfileStringA("MeasurementEngine", key, "<missing>", value, sizeof value, PreferencesFile().c_str());
        return value;
    }

    void WriteKey(const char* key, const char* value) {
        WritePrivateProfileStringA("MeasurementEngine", key, value, PreferencesFile().c_str());
    }

    MeasurementDefaults savedDefaults_;
    char* savedFolder_;
    std::string folder_;
};

TEST_F(MeasurementDefaultsTest, MetricLocaleWithoutPreferencesGivesMetricDesigns) {
    ScopedLocaleValue metric(LOCALE_IMEASURE, "0");
    // Zeroing the record first means that the nonzero formats checked below must come from the
    // load itself, as this folder holds no preferences file yet.
    g_MeasurementDefaults = {};
    LoadMeasurementSettings();
    EXPECT_EQ(0, g_MeasurementDefaults.DefaultToImperial);
    EXPECT_EQ(0, g_MeasurementDefaults.ForceNewPlanDefaults);
    EXPECT_EQ(2, g_MeasurementDefaults.AngleFormat);
    EXPECT_EQ(0x70, g_MeasurementDefaults.ImperialFormat);
    EXPECT_EQ(1, g_MeasurementDefaults.MetricFormat);
    // A new design takes its unit system and formats from the defaults just loaded. The test owns
    // the returned record and releases it with FreeRecord.
    DesignSettings* settings = CreateDesignSettings();
    ASSERT_NE(nullptr, settings);
    EXPECT_EQ(kUnitSystemMetric, settings->UnitSystem);
    EXPECT_EQ(1, settings->MetricFormat);
    EXPECT_EQ(2, settings->AngleFormat);
    FreeRecord(settings);

    ScopedLocaleValue us(LOCALE_IMEASURE, "1");
    // DefaultToImperial is still 0 from the first load. The 1 that follows shows that loading
    // starts from the locale and not from the value already in the record.
    LoadMeasurementSettings();
    EXPECT_EQ(1, g_MeasurementDefaults.DefaultToImperial);
}

TEST_F(MeasurementDefaultsTest, StoredKeysReplaceTheStartValuesAndSaveWritesAllFive) {
    // The locale asks for imperial while the file says 0, so the check on DefaultToImperial shows
    // that a stored key wins over the locale.
    ScopedLocaleValue us(LOCALE_IMEASURE, "1");
    WriteKey("DefaultToImperial", "0");
    WriteKey("AngleFormat", "3");
    WriteKey("MetricFormat", "2");
    LoadMeasurementSettings();
    EXPECT_EQ(0, g_MeasurementDefaults.DefaultToImperial);
    EXPECT_EQ(3, g_MeasurementDefaults.AngleFormat);
    EXPECT_EQ(2, g_MeasurementDefaults.MetricFormat);
    EXPECT_EQ(0x70, g_MeasurementDefaults.ImperialFormat);  // missing key: the start value

    // Each field differs from the start value or from what the file held before, except
    // DefaultToImperial, which again differs from the stored 0. The file holds decimal numbers, so
    // 0x42 must appear as 66.
    g_MeasurementDefaults = {1, 1, 0, 0x42, 4};
    SaveMeasurementSettings();
    EXPECT_EQ("1", Key("DefaultToImperial"));
    EXPECT_EQ("1", Key("ForceNewPlanDefaults"));
    EXPECT_EQ("0", Key("AngleFormat"));
    EXPECT_EQ("66", Key("ImperialFormat"));
    EXPECT_EQ("4", Key("MetricFormat"));
    // Clearing the record makes the round trip real: values left over from before the save can't
    // satisfy the comparison of all five fields.
    g_MeasurementDefaults = {};
    LoadMeasurementSettings();
    MeasurementDefaults expected = {1, 1, 0, 0x42, 4};
    EXPECT_EQ(0, memcmp(&expected, &g_MeasurementDefaults, sizeof expected));
}

TEST_F(MeasurementDefaultsTest, NothingHappensWhileTheDocumentsFolderIsUnknown) {
    g_App.documentsFolder = nullptr;
    // These values differ from the start values seen in the tests above, such as 0x70 for
    // ImperialFormat, so a load that reset the record without finding a folder would be noticed.
    g_MeasurementDefaults = {0, 1, 3, 0x21, 2};
    SaveMeasurementSettings();
    LoadMeasurementSettings();
    MeasurementDefaults expected = {0, 1, 3, 0x21, 2};
    EXPECT_EQ(0, memcmp(&expected, &g_MeasurementDefaults, sizeof expected));
    EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesA(PreferencesFile().c_str()));
}

// The dialog, opened modeless on the test thread so that the test can work its controls.
class UnitsDialogTest : public MeasurementDefaultsTest {
protected:
    // The base must run first: it saves the real defaults before they are overwritten here, and it
    // points the program at the temporary folder before a click on OK can save anything.
    void SetUp() override {
        MeasurementDefaultsTest::SetUp();
        design_.UseImperial(0x70);
        design_.settings().AngleFormat = 2;
        design_.settings().MetricFormat = kMetricMetres;
        g_MeasurementDefaults = {1, 0, 2, 0x70, 1};
    }

    void TearDown() override {
        // The dialog goes while the design and the temporary folder still exist. A test that
        // destroys the dialog itself must set dialog_ to null, or the old handle would be used
        // again here.
        if (dialog_) {
            DestroyWindow(dialog_);
        }
        MeasurementDefaultsTest::TearDown();
    }

    // The design and the defaults must be set up before this call, since the dialog fills its
    // controls from them as it opens.
    void Open() {
        dialog_ = CreateDialogParamA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDD_MEASUREMENT_UNITS), nullptr,
                                     UnitsDlgProc, 0);
        ASSERT_NE(nullptr, dialog_) << "template " << IDD_MEASUREMENT_UNITS << " not found";
        // IsWindowVisible is true only if the parents of a control are visible too, so without
        // this call Shown would be false for every control.
        ShowWindow(dialog_, SW_SHOW);
        PumpMessagesUntilIdle(20, 1000);
    }

    int Selected(int item) { return (int)SendDlgItemMessageA(dialog_, item, CB_GETCURSEL, 0, 0); }

    // Chooses an entry of a list as the user would: the list tells its dialog of the change.
    void Choose(int item, int index) {
        // CB_SETCURSEL does not send CBN_SELCHANGE by itself, so the notification follows by hand;
        // without it the dialog would not react. SendMessageA returns after the dialog has handled
        // it, so a test can check the result at once.
        SendDlgItemMessageA(dialog_, item, CB_SETCURSEL, index, 0);
        SendMessageA(dialog_, WM_COMMAND, MAKEWPARAM(item, CBN_SELCHANGE), (LPARAM)GetDlgItem(dialog_, item));
    }

    // BM_CLICK acts like a press and release of the mouse button, so the parent is notified before
    // the call returns.
    void Click(int item) { SendDlgItemMessageA(dialog_, item, BM_CLICK, 0, 0); }

    std::string Text(int item) {
        char text[128] = "";
        GetDlgItemTextA(dialog_, item, text, sizeof text);
        return text;
    }

    std::string Entry(int item, int index) {
        char text[128] = "";
        SendDlgItemMessageA(dialog_, item, CB_GETLBTEXT, index, (LPARAM)text);
        return text;
    }

    bool Shown(int item) { return IsWindowVisible(GetDlgItem(dialog_, item)) != 0; }
    bool Enabled(int item) { return IsWindowEnabled(GetDlgItem(dialog_, item)) != 0; }
    bool Checked(int item) { return IsDlgButtonChecked(dialog_, item) == BST_CHECKED; }

    CurrentDesign design_;
    HWND dialog_ = nullptr;
};

TEST_F(UnitsDialogTest, OpensWithTheDesignsFormatsAndTheDefaults) {
    ScopedDecimalSeparator point(".");
    design_.settings().ImperialFormat = 0x24;  // quarters, feet and inches, decimals
    // The plan side is imperial and the defaults side metric, with different angle formats, so
    // controls filled from the wrong record would show up.
    g_MeasurementDefaults = {0, 1, 0, 0x70, 2};
    Open();
    char caption[64] = "";
    GetWindowTextA(dialog_, caption, sizeof caption);
    EXPECT_STREQ("Measurement Units", caption);
    EXPECT_EQ(0, Selected(IDC_PLAN_UNITS));
    EXPECT_EQ(2, Selected(IDC_PLAN_ANGLE_FORMAT));
    EXPECT_EQ("#.##\xB0", Entry(IDC_PLAN_ANGLE_FORMAT, 2));
    EXPECT_EQ("Precision:", Text(IDC_PLAN_PRECISION_LABEL));
    EXPECT_EQ(2, Selected(IDC_PLAN_PRECISION));
    EXPECT_EQ("Quarter Inches (1/4\")", Entry(IDC_PLAN_PRECISION, 2));
    EXPECT_EQ(0, Selected(IDC_PLAN_FEET_INCHES));
    EXPECT_TRUE(Checked(IDC_PLAN_DECIMALS));
    EXPECT_FALSE(Checked(IDC_PLAN_FRACTIONS));

    EXPECT_EQ(1, Selected(IDC_DEFAULT_UNITS));
    EXPECT_EQ(0, Selected(IDC_DEFAULT_ANGLE_FORMAT));
    EXPECT_EQ("Readout Format:", Text(IDC_DEFAULT_PRECISION_LABEL));
    EXPECT_EQ(1, Selected(IDC_DEFAULT_PRECISION));
    EXPECT_EQ("#.## cm", Entry(IDC_DEFAULT_PRECISION, 1));
    EXPECT_FALSE(Shown(IDC_DEFAULT_FEET_INCHES));
    EXPECT_FALSE(Shown(IDC_DEFAULT_FRACTIONS));
    EXPECT_TRUE(Checked(IDC_FORCE_NEW_PLAN_DEFAULTS));
}

TEST_F(UnitsDialogTest, SwitchingSystemsKeepsEachSystemsChoices) {
    Open();
    Choose(IDC_PLAN_PRECISION, 1);       // halves
    Choose(IDC_PLAN_FEET_INCHES, 1);     // inches
    Click(IDC_PLAN_DECIMALS);
    // One list serves both systems, and an index means something else in each: entry 1 is halves
    // in imperial and centimetres in metric. The dialog must therefore remember a choice for each
    // system and refill the list at every switch.
    Choose(IDC_PLAN_UNITS, 1);           // to metric
    EXPECT_EQ("Readout Format:", Text(IDC_PLAN_PRECISION_LABEL));
    // Metres, the design's metric format from SetUp, is entry 0. The imperial index 1 must not
    // carry over.
    EXPECT_EQ(0, Selected(IDC_PLAN_PRECISION));
    EXPECT_FALSE(Shown(IDC_PLAN_FEET_INCHES_LABEL));
    EXPECT_FALSE(Shown(IDC_PLAN_DECIMALS));
    Choose(IDC_PLAN_PRECISION, 2);       // millimetres
    Choose(IDC_PLAN_UNITS, 0);           // back to English: the imperial choices as they were
    EXPECT_EQ("Precision:", Text(IDC_PLAN_PRECISION_LABEL));
    EXPECT_EQ(1, Selected(IDC_PLAN_PRECISION));
    EXPECT_EQ(1, Selected(IDC_PLAN_FEET_INCHES));
    EXPECT_TRUE(Checked(IDC_PLAN_DECIMALS));
    EXPECT_TRUE(Shown(IDC_PLAN_FRACTIONS));
    Choose(IDC_PLAN_UNITS, 1);           // and metric again: millimetres kept
    EXPECT_EQ(2, Selected(IDC_PLAN_PRECISION));
}

TEST_F(UnitsDialogTest, WholeInchesDisableFractionsAndDecimals) {
    Open();
    EXPECT_TRUE(Enabled(IDC_PLAN_FRACTIONS));
    // Entry 0 is whole inches, which leaves no part of an inch to show as a fraction or a decimal.
    // Any finer entry, such as 3 for eighths, enables the two buttons again.
    Choose(IDC_PLAN_PRECISION, 0);
    EXPECT_FALSE(Enabled(IDC_PLAN_FRACTIONS));
    EXPECT_FALSE(Enabled(IDC_PLAN_DECIMALS));
    // The defaults side follows the same rule through its own list and buttons.
    Choose(IDC_DEFAULT_PRECISION, 0);
    EXPECT_FALSE(Enabled(IDC_DEFAULT_FRACTIONS));
    Choose(IDC_PLAN_PRECISION, 3);
    EXPECT_TRUE(Enabled(IDC_PLAN_FRACTIONS));
    EXPECT_TRUE(Enabled(IDC_PLAN_DECIMALS));
}

TEST_F(UnitsDialogTest, OkWritesTheDesignAndSavesTheDefaults) {
    Open();
    Choose(IDC_PLAN_UNITS, 1);
    Choose(IDC_PLAN_PRECISION, 1);       // centimetres
    Choose(IDC_PLAN_ANGLE_FORMAT, 4);
    Choose(IDC_DEFAULT_UNITS, 1);
    Choose(IDC_DEFAULT_PRECISION, 2);    // millimetres
    Choose(IDC_DEFAULT_ANGLE_FORMAT, 1);
    Click(IDC_FORCE_NEW_PLAN_DEFAULTS);
    // Plan and defaults were given different metric formats and angle formats, so the checks below
    // tell the two targets apart: the design gets centimetres and 4, the defaults millimetres and
    // 1.
    Click(IDOK);
    EXPECT_FALSE(IsWindowVisible(dialog_));
    const DesignSettings& s = design_.settings();
    EXPECT_EQ(kUnitSystemMetric, s.UnitSystem);
    EXPECT_EQ(kMetricCentimetres, s.MetricFormat);
    EXPECT_EQ(0x70, s.ImperialFormat);   // the other system's field keeps its value
    EXPECT_EQ(4, s.AngleFormat);
    EXPECT_EQ(0, g_MeasurementDefaults.DefaultToImperial);
    EXPECT_EQ(1, g_MeasurementDefaults.ForceNewPlanDefaults);
    EXPECT_EQ(kMetricMillimetres, g_MeasurementDefaults.MetricFormat);
    EXPECT_EQ(0x70, g_MeasurementDefaults.ImperialFormat);
    EXPECT_EQ(1, g_MeasurementDefaults.AngleFormat);
    EXPECT_EQ("0", Key("DefaultToImperial"));
    EXPECT_EQ("1", Key("ForceNewPlanDefaults"));
    EXPECT_EQ("1", Key("AngleFormat"));
    // The file stores 0x70 in decimal, 112. It is written although the defaults are now metric.
    EXPECT_EQ("112", Key("ImperialFormat"));
    EXPECT_EQ("4", Key("MetricFormat"));
    char text[kMeasureTextSize];
    // 100.3 * 2.54 is 254.762, shown with two decimals. The formatter picks up the design's new
    // format without any further call.
    FormatLength(100.3f, text);          // the design now shows centimetres
    EXPECT_STREQ("254.76 cm", text);
}

TEST_F(UnitsDialogTest, MetricDefaultsAreStoredAsOneTwoOrFour) {
    for (int index = 0; index < 3; index++) {
        Open();
        Choose(IDC_DEFAULT_UNITS, 1);
        Choose(IDC_DEFAULT_PRECISION, index);
        Click(IDOK);
        // The list index becomes a single bit: 0, 1 and 2 are stored as 1, 2 and 4, in memory and
        // in the file alike.
        EXPECT_EQ(1 << index, g_MeasurementDefaults.MetricFormat);
        EXPECT_EQ(std::to_string(1 << index), Key("MetricFormat"));
        DestroyWindow(dialog_);
        // The next pass opens a new dialog, and TearDown must not see the handle of the one just
        // destroyed.
        dialog_ = nullptr;
    }
}

TEST_F(UnitsDialogTest, ImperialBitsAreReadBackFromTheGroup) {
    Open();
    Choose(IDC_PLAN_PRECISION, 3);       // eighths
    Choose(IDC_PLAN_FEET_INCHES, 1);     // inches
    Click(IDC_PLAN_DECIMALS);
    Click(IDOK);
    EXPECT_EQ(kUnitSystemImperial, design_.settings().UnitSystem);
    // Inches alone and decimals add no bits of their own, so the format read back is exactly the
    // one for eighths.
    EXPECT_EQ(kImperialEighths, design_.settings().ImperialFormat);
}

TEST_F(UnitsDialogTest, CancelChangesNothing) {
    Open();
    Choose(IDC_PLAN_UNITS, 1);
    Choose(IDC_DEFAULT_UNITS, 1);
    Click(IDC_FORCE_NEW_PLAN_DEFAULTS);
    Click(IDCANCEL);
    EXPECT_FALSE(IsWindowVisible(dialog_));
    EXPECT_EQ(kUnitSystemImperial, design_.settings().UnitSystem);
    EXPECT_EQ(1, g_MeasurementDefaults.DefaultToImperial);
    EXPECT_EQ(0, g_MeasurementDefaults.ForceNewPlanDefaults);
    // The temporary folder had no preferences file to begin with, so its absence shows that Cancel
    // saved nothing.
    EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesA(PreferencesFile().c_str()));
}

TEST_F(UnitsDialogTest, FormatListsTakeTheLocalesDecimalComma) {
    ScopedDecimalSeparator comma(",");
    // The defaults list must be in metric form when it is filled, because only then is its entry 0
    // the format for metres.
    g_MeasurementDefaults.DefaultToImperial = 0;
    Open();
    EXPECT_EQ("#,##\xB0", Entry(IDC_PLAN_ANGLE_FORMAT, 2));
    EXPECT_EQ("#,#### m", Entry(IDC_DEFAULT_PRECISION, 0));
}

// Closes the modal dialog with OK once it is active.
LRESULT CALLBACK ConfirmDialogHook(int code, WPARAM wParam, LPARAM lParam) {
    // Windows calls the hook with HCBT_ACTIVATE just before a window becomes active, with its
    // handle in wParam. The units list identifies the right dialog among other windows. The
    // command is posted, not sent, so that it is handled later by the dialog's message loop and
    // not in the middle of activation.
    if (code == HCBT_ACTIVATE) {
        HWND window = (HWND)wParam;
        if (GetDlgItem(window, IDC_PLAN_UNITS)) {
            PostMessageA(window, WM_COMMAND, IDOK, (LPARAM)GetDlgItem(window, IDOK));
        }
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

TEST_F(UnitsDialogTest, ModalRunReturnsOkAndNothingWithoutADesign) {
    // The hook must be in place before the modal call, which returns only once the dialog is
    // closed. It covers this thread alone.
    HHOOK hook = SetWindowsHookExA(WH_CBT, ConfirmDialogHook, nullptr, GetCurrentThreadId());
    EXPECT_EQ(IDOK, RunMeasurementUnitsDialog(nullptr));
    EXPECT_EQ("1", Key("DefaultToImperial"));
    Document* saved = g_App.currentDocument;
    g_App.currentDocument = nullptr;
    // Without a current document the result is 0. The hook is still set, so a dialog that did open
    // would be confirmed and give IDOK, failing the check instead of waiting for a user.
    EXPECT_EQ(0, RunMeasurementUnitsDialog(nullptr));
    g_App.currentDocument = saved;
    UnhookWindowsHookEx(hook);
}

} // namespace
