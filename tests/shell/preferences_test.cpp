// QNPREFS.INI: defaults of a missing file, the reading rules of each key, the written formats and
// the recent-designs ring. Each test works in a folder of its own as the per-user data folder.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "core/app/app_state.h"
#include "core/base/memory.h"
#include "core/needs/needs_shell.h"
#include "core/records/document.h"
#include "core/settings/design_settings.h"
#include "shell/preferences.h"
#include "shell/shell_windows.h"
#include "support/test_files.h"

namespace {

// Runs the settings readers and writers against a real INI file and checks both sides of each
// exchange. The functions under test take no file or design argument: they reach the folder, the
// current design and its settings through g_App. SetUp therefore points g_App at a temporary
// folder and at doc_, and TearDown puts the old state back. Write and Read go to the same file
// through the Windows profile calls, so a test can plant a value or see the exact text a writer
// left.
class PreferencesTest : public testing::Test {
protected:
    void SetUp() override {
        saved_ = g_App;
        folder_ = MakeTempFolder("prefs");
        // userDataFolder takes a pointer to writable characters, so it gets a string of its own.
        // folderText_ must not be changed while g_App points into its buffer.
        folderText_ = folder_;
        g_App.userDataFolder = &folderText_[0];
        // saved_ covers g_App alone, so the menu handle is reset here; the menu test puts its own
        // bar in its place.
        g_Windows.mainMenu = nullptr;
        doc_.settings = CreateDesignSettings();
        ASSERT_NE(doc_.settings, nullptr);
        g_App.currentDocument = &doc_;
        path_ = folder_ + "\\QNPREFS.INI";
    }
    void TearDown() override {
        FreeRecord(doc_.settings);
        // This drops the pointers into doc_ and folderText_, which end with the fixture.
        g_App = saved_;
        RemoveFolderTree(folder_);
    }
    void Write(const char* section, const char* key, const char* value) {
        WritePrivateProfileStringA(section, key, value, path_.c_str());
    }
    // The "<missing>" default tells a key that is not in the file from one that holds an empty
    // value.
    std::string Read(const char* section, const char* key) {
        char text[600] = "";
        GetPrivateProfileStringA(section, key, "<missing>", text, sizeof text, path_.c_str());
        return text;
    }
    // n counts back from the newest path, which is 0.
    std::string Recent(int n) {
        char text[kRecentPathSize];
        GetRecentDesignPath(text, sizeof text, n);
        return text;
    }

    AppState saved_ = {};
    Document doc_ = {};
    std::string folder_, folderText_, path_;
};

TEST_F(PreferencesTest, MissingFileGivesTheDefaults) {
    DesignSettings* s = doc_.settings;
    // These values all differ from the defaults, so the checks below pass only if the readers
    // really store something.
    s->BackgroundColor = {1, 2, 3};
    s->GridColor = {4, 5, 6};
    s->AutoSnap = 0;
    s->SnapKinds = 0;
    s->LaserAlignment = 0;
    s->PickRadius = 3;
    s->CrossHairsVisible = 1;
    g_App.renderMode = 5558;
    ReadScreenColorSettings();
    ReadAutoSnapSettings();
    ReadLaserAlignSetting();
    ReadSnapSensitivitySetting();
    ReadCrossHairSetting();
    ReadRenderModeSetting();
    ReadThemeColorSettings();
    // Design colours have 16 bits a channel, so full white is 65535, not 255.
    EXPECT_EQ(s->BackgroundColor.Red, 65535);
    EXPECT_EQ(s->BackgroundColor.Blue, 65535);
    EXPECT_EQ(s->GridColor.Green, 56540);
    EXPECT_EQ(s->PlanColors[2].Green, 32896);   // Electrical
    EXPECT_EQ(s->PlanColors[8].Blue, 34952);    // Detail
    EXPECT_EQ(s->FramingColor.Red, 49344);
    EXPECT_EQ(g_App.crossHairColour.Blue, 61937);
    EXPECT_EQ(s->AutoSnap, 1);
    // The sum is 47: five kinds are on by default and the bit of value 16 is not among them.
    EXPECT_EQ(s->SnapKinds, 32u | 8u | 4u | 2u | 1u);
    EXPECT_EQ(s->LaserAlignment, 1);
    EXPECT_EQ(s->PickRadius, 12);
    // The radius is kept twice, as a whole number in the design and as a float in g_App; both must
    // follow the key.
    EXPECT_FLOAT_EQ(g_App.selectRadius, 12.0f);
    EXPECT_EQ(s->CrossHairsVisible, 0);
    EXPECT_EQ(g_App.renderMode, 5559);
    EXPECT_EQ(g_App.toolSelectionColor, RGB(255, 192, 0));
    // Reading never creates the file.
    EXPECT_EQ(GetFileAttributesA(path_.c_str()), INVALID_FILE_ATTRIBUTES);
}

TEST_F(PreferencesTest, FlagsReadAsExactlyOneOrAsNonZero) {
    struct Case {
        const char* section;
        const char* key;
        const char* value;
        void (*read)();
        const uint8_t* flag;
        uint8_t expected;
    };
    DesignSettings* s = doc_.settings;
    // The value "2" separates the two rules: a key that must be exactly 1 gives 0, a key that must
    // be non-zero gives 1. RightClickHelp gives 0 even for 256, which is 0x100 and has a low byte
    // of 0.
    const Case cases[] = {
        {"AutoSnapOptions", "AutoSnapToWall", "2", ReadAutoSnapSettings, &s->AutoSnap, 0},
        {"AutoSnapOptions", "AutoSnapToWall", "1", ReadAutoSnapSettings, &s->AutoSnap, 1},
        {"AutoSnapOptions", "LaserAlign", "2", ReadLaserAlignSetting, &s->LaserAlignment, 0},
        {"QuickStartWelcomeOptions", "ShowOnStartup", "2", ReadWelcomeSettings, &g_App.showQuickStartOnStartup, 0},
        {"EnhancedHighlightOptions", "EnabledEnhancedHighlighting", "1", ReadEnhancedHighlightSetting,
         &g_App.enhancedHighlighting, 1},
        {"Help", "ToolGuides", "2", ReadToolGuidesSetting, &g_App.toolGuides, 1},
        {"ToolsVisible", "PlantBar", "2", ReadPlantBarSettings, &g_App.plantBarShown, 1},
        {"ToolsVisible", "MiniTaskBar", "2", ReadMiniTaskBarSetting, &g_App.miniTaskBar, 1},
        {"Help", "RightClickHelp", "256", ReadRightClickHelpSetting, &g_App.rightClickHelp, 0},
        {"Help", "RightClickHelp", "abc", ReadRightClickHelpSetting, &g_App.rightClickHelp, 0},
        {"CrossHairs", "Visible", "7", ReadCrossHairSetting, &s->CrossHairsVisible, 1},
    };
    for (const Case& c : cases) {
        Write(c.section, c.key, c.value);
        c.read();
        EXPECT_EQ(*c.flag, c.expected) << c.section << "." << c.key << " = " << c.value;
        // Each case starts without a file, so no key of an earlier case can affect it.
        DeleteFileA(path_.c_str());
    }
    EXPECT_EQ(g_App.taskBarHeight, 1);

    // A mask key counts only when exactly 1; the bit of value 16 never comes from the file.
    Write("AutoSnapOptions", "Intersections", "2");
    Write("AutoSnapOptions", "ObjCenter", "0");
    // Starting with every bit set shows that the reader replaces the mask and does not merely add
    // to it.
    s->SnapKinds = 0xFFFFFFFF;
    ReadAutoSnapSettings();
    // From the default 47, Intersections takes away 32 and ObjCenter 2, which leaves 13. The kinds
    // whose keys are absent stay on.
    EXPECT_EQ(s->SnapKinds, 8u | 4u | 1u);

    for (const char* value : {"0", "1", "2", "5"}) {
        Write("RenderMode", "ActiveMode", value);
        ReadRenderModeSetting();
        // 0 and 2 give 5559, 1 and 5 give 5558, so the rule is not a plain test for zero.
        bool photo = value[0] == '0' || value[0] == '2';
        EXPECT_EQ(g_App.renderMode, photo ? 5559 : 5558) << value;
    }
    for (const char* value : {"0", "7", "-4"}) {
        Write("AutoSnapOptions", "SnapSens", value);
        ReadSnapSensitivitySetting();
        // Zero and negative values fall back to 12. The first character is enough to tell the
        // three cases apart.
        EXPECT_EQ(s->PickRadius, value[0] == '7' ? 7 : 12) << value;
        EXPECT_EQ(g_App.selectRadius, value[0] == '7' ? 7.0f : 12.0f) << value;
    }
}

TEST_F(PreferencesTest, WritersUseTheirFormatsAndReadBack) {
    DesignSettings* s = doc_.settings;
    s->BackgroundColor = {1000, 2000, 65535};
    s->AutoSnap = 1;
    // Bit 16 is set on purpose: it has no key, so the mask reads back below as 32 + 1 = 33.
    s->SnapKinds = 32 | 16 | 1;
    s->LaserAlignment = 0;
    s->PickRadius = 9;
    g_App.themeColor2 = RGB(1, 2, 3);
    g_App.renderMode = 5558;
    WriteScreenColorSettings();
    WriteAutoSnapSettings();
    WriteLaserAlignSetting();
    WriteSnapSensitivitySetting();
    WriteThemeColorSettings();
    WriteRenderModeSetting();
    EXPECT_EQ(Read("BackgroundColor", "Blue"), "65535");
    EXPECT_EQ(Read("ThemeColor2", "Green"), "2");
    EXPECT_EQ(Read("AutoSnapOptions", "Intersections"), "1");
    // A kind that is off must be written as "0"; if its key were left out, the next read would
    // turn it on by default.
    EXPECT_EQ(Read("AutoSnapOptions", "SegCenter"), "0");
    EXPECT_EQ(Read("AutoSnapOptions", "LaserAlign"), "0");
    EXPECT_EQ(Read("AutoSnapOptions", "SnapSens"), "9");
    // 5558 is stored as "1", which the reader turns back into 5558.
    EXPECT_EQ(Read("RenderMode", "ActiveMode"), "1");

    // Cleared first, so that the values checked next can only come from the file.
    s->BackgroundColor = {};
    s->SnapKinds = 0;
    ReadScreenColorSettings();
    ReadAutoSnapSettings();
    EXPECT_EQ(s->BackgroundColor.Green, 2000);
    EXPECT_EQ(s->SnapKinds, 32u | 1u);

    // Without a design the design's groups write nothing.
    DeleteFileA(path_.c_str());
    // Only the global pointer goes; doc_ still holds the settings that TearDown frees.
    g_App.currentDocument = nullptr;
    WriteScreenColorSettings();
    WriteAutoSnapSettings();
    EXPECT_EQ(Read("BackgroundColor", "Blue"), "<missing>");
    EXPECT_EQ(Read("AutoSnapOptions", "AutoSnapToWall"), "<missing>");
}

TEST_F(PreferencesTest, RecentRingPutsTheNewestFirstAndOverwritesTheOldest) {
    // An empty place in the ring reads as this placeholder, not as an empty string.
    EXPECT_EQ(Recent(0), "(browse...)");
    AddRecentDesign("C:\\a.QRO");
    EXPECT_EQ(Read("Recent", "Begin"), "10");
    EXPECT_EQ(Read("Recent", "RecentPath10"), "C:\\a.QRO");
    // a.QRO sits in slot 10. Ten more paths go once round the ten slots, so d10 lands in slot 10
    // again and replaces it, while d1 becomes the oldest.
    for (int i = 1; i <= 10; ++i) {
        std::string path = "C:\\d" + std::to_string(i) + ".QRO";
        AddRecentDesign(path.c_str());
    }
    EXPECT_EQ(Recent(0), "C:\\d10.QRO");
    EXPECT_EQ(Recent(9), "C:\\d1.QRO");   // a.QRO was the oldest and is gone
    EXPECT_EQ(Read("Recent", "Begin"), "10");

    // A path already in the ring, in other letters' case, changes nothing.
    AddRecentDesign("c:\\D5.qro");
    // The known path is not moved to the front either: d10 stays the newest.
    EXPECT_EQ(Recent(0), "C:\\d10.QRO");

    // A Begin outside the ring is brought back into it.
    Write("Recent", "Begin", "15");
    // 15 is ten too many, so reading starts at slot 5.
    EXPECT_EQ(Recent(0), Read("Recent", "RecentPath5"));

    // Clearing keeps Begin.
    ClearRecentDesigns();
    EXPECT_EQ(Recent(0), "(browse...)");
    // Still 15: the correction is made while reading and is not written back to the file.
    EXPECT_EQ(Read("Recent", "Begin"), "15");
}

TEST_F(PreferencesTest, RecentMenuShowsTenEntriesAndTheClearItem) {
    HMENU bar = CreateMenu();
    HMENU file = CreatePopupMenu();
    // The submenu starts with one placeholder, a separator and the clear item. Entry i has the
    // command 48000 + i, and 48010 follows the last entry.
    HMENU recent = CreatePopupMenu();
    AppendMenuA(recent, MF_STRING, 48000, "(browse...)");
    AppendMenuA(recent, MF_SEPARATOR, 0, nullptr);
    AppendMenuA(recent, MF_STRING, 48010, "&Clear Recent List");
    AppendMenuA(file, MF_STRING, 2, "&New");
    AppendMenuA(file, MF_STRING, 3, "&Open...");
    AppendMenuA(file, MF_POPUP, reinterpret_cast<UINT_PTR>(recent), "Open &Recent");
    AppendMenuA(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(file), "&File");
    g_Windows.mainMenu = bar;

    AddRecentDesign("C:\\House.QRO");
    // Ten entries, the separator and the clear item; unused entries are shown as placeholders.
    ASSERT_EQ(GetMenuItemCount(recent), 12);
    char label[600];
    GetMenuStringA(recent, 0, label, sizeof label, MF_BYPOSITION);
    EXPECT_STREQ(label, "&1   C:\\House.QRO");
    GetMenuStringA(recent, 1, label, sizeof label, MF_BYPOSITION);
    EXPECT_STREQ(label, "&2   (browse...)");
    GetMenuStringA(recent, 9, label, sizeof label, MF_BYPOSITION);
    // The tenth label underlines the 0, so that its access key differs from the 1 of the first
    // entry.
    EXPECT_STREQ(label, "1&0 (browse...)");
    EXPECT_EQ(GetMenuItemID(recent, 9), 48009u);
    EXPECT_EQ(GetMenuState(recent, 10, MF_BYPOSITION) & MF_SEPARATOR, static_cast<UINT>(MF_SEPARATOR));
    // The clear item has moved from position 2 to 11 but keeps its command.
    EXPECT_EQ(GetMenuItemID(recent, 11), 48010u);
    // Destroying the bar also destroys the File and Recent menus attached to it.
    DestroyMenu(bar);
}

} // namespace
