// The preference file: its byte layout, older versions, the metric corrections, texts longer than
// their fields, and a file that cannot be written.
#include <gtest/gtest.h>

#include <string>

#include "core/app/app_state.h"
#include "support/message_box_script.h"
#include "support/test_files.h"
#include "workshop/app/workshop_state.h"
#include "workshop/files/preferences.h"
#include "workshop/settings/settings_record.h"
#include "workshop/view/camera.h"
#include "object_file_builder.h"
#include "workshop_fixture.h"

using namespace workshop;

namespace workshop_test {
namespace {

// The preference tests save the current settings to a file in a data folder, compare its bytes
// with fixed offsets, and load edited copies of it back. Most start from a full save and cut or
// splice it, so a change to the file layout moves the offsets in several tests at once. Values
// live in the document's settings and in g_Workshop, and a test changes them between save and load
// to see which ones the file brings back.
class PreferencesTest : public WorkshopTest {
  protected:
    void SetUp() override {
        WorkshopTest::SetUp();
        folder_ = UseDataFolder();
        // The flag is global and outlasts the test, so its value is kept here and put back in
        // TearDown.
        keptUndoDisabled_ = g_App.undoDisabled;
        // Files below are laid out with empty trace paths unless a test gives one.
        s()->traceImagePathFloor[0] = s()->traceImagePathFront[0] = s()->traceImagePathSide[0] = '\0';
    }
    void TearDown() override {
        g_App.undoDisabled = keptUndoDisabled_;
        WorkshopTest::TearDown();
    }

    std::string PrefsPath() const { return folder_ + "\\VextorPREFS.INI"; }
    // Writes the file anew and returns all its bytes, so the result reflects the settings at the
    // time of the call.
    std::string Saved() {
        SavePreferences();
        return ReadFileBytes(PrefsPath());
    }
    DesignSettings* s() const { return doc()->Settings; }

  private:
    std::string folder_;
    uint8_t keptUndoDisabled_ = 0;
};

TEST_F(PreferencesTest, FieldsLieAtTheirPositionsBigEndianAndReadBack) {
    s()->gridVisible = 0;
    s()->snapToGrid = 1;
    s()->gridlineSpacingH = 12.5f;
    s()->scrollStep = 33;
    s()->displayPrecision = kPrecisionFeetInches;
    s()->optionFlags = 0x01020304;
    g_Workshop.elevationIncrement = 1101;
    g_Workshop.metricDisplayUnit = kMetricMetres;
    s()->legacyGridWidth = 300.0f;
    s()->selectionSensitivity = 7;
    s()->gridDepth = 640.0f;
    // Makes the third nudge the active one, so that loading should take its 9.0 as the current
    // nudge distance.
    s()->activeNudge = 3;
    s()->nudgeDistance3 = 9.0f;
    strcpy(s()->traceImagePathFront, "C:\\front.bmp");
    s()->colourPalette[5] = RGB(1, 2, 3);
    strcpy(g_Workshop.recentTexts[2][15], "chair");
    g_Workshop.recentTextNext[1] = 4;
    g_Workshop.rotationOriginVisible = true;
    g_Workshop.texturesSubPage = 0;

    const std::string bytes = Saved();
    // 893 bytes is the size with every text empty. A text is a 4-byte count and its characters
    // without a terminator, so the path adds 12 and the name 5, for 910.
    ASSERT_EQ(bytes.size(), 893u + strlen("C:\\front.bmp") + strlen("chair"));
    EXPECT_EQ(bytes[2], '\0');
    EXPECT_EQ(bytes[3], '\1');
    // Numbers are stored high byte first. From here on each check names the offset and width of
    // one field.
    EXPECT_EQ(bytes.substr(4, 4), BigFloat(12.5f));
    EXPECT_EQ(bytes.substr(20, 2), Big16(33));
    EXPECT_EQ(bytes.substr(74, 2), Big16(kPrecisionFeetInches));
    EXPECT_EQ(bytes.substr(88, 4), Big32(0x01020304));
    EXPECT_EQ(bytes.substr(93, 2), Big16(1101));
    EXPECT_EQ(bytes.substr(96, 2), Big16(kMetricMetres));
    // The version number sits at 98 to 101; the other tests overwrite these four bytes to imitate
    // older files.
    EXPECT_EQ(bytes.substr(98, 4), Big32(10004));
    EXPECT_EQ(bytes.substr(102, 4), BigFloat(300.0f));
    EXPECT_EQ(bytes.substr(110, 2), Big16(7));
    EXPECT_EQ(bytes.substr(161, 4), BigFloat(640.0f));
    EXPECT_EQ(bytes.substr(177, 2), Big16(3));
    // The empty floor path is just its count of 0 at 182, so the front path's count follows at 186
    // and its text at 190.
    EXPECT_EQ(bytes.substr(182, 4), Big32(0));
    EXPECT_EQ(bytes.substr(186, 4), Big32(12));
    EXPECT_EQ(bytes.substr(190, 12), "C:\\front.bmp");
    // The closing seven 16-bit numbers are found from the end, because the texts before them shift
    // their offsets.
    EXPECT_EQ(bytes.substr(bytes.size() - 14, 14),
              Big16(1) + Big16(2) + Big16(1) + Big16(5465) + Big16(4) + Big16(2) + Big16(0));

    // Into a fresh design window's settings.
    const DesignSettings written = *s();
    s()->snapToGrid = 0;
    s()->gridlineSpacingH = 1.0f;
    s()->optionFlags = 0;
    // Zero here means the 9.0 expected later must come from the load. In the file this distance
    // takes bytes 22 to 25, right after the 2-byte scroll step at 20.
    s()->nudgeDistance = 0.0f;
    s()->traceImagePathFront[0] = '\0';
    s()->colourPalette[5] = 0;
    g_Workshop.elevationIncrement = 1100;
    memset(g_Workshop.recentTexts, 0, sizeof g_Workshop.recentTexts);
    g_Workshop.recentTextNext[1] = 0;
    g_Workshop.rotationOriginVisible = false;
    g_Workshop.texturesSubPage = 1;
    ASSERT_TRUE(LoadPreferences());
    EXPECT_EQ(s()->snapToGrid, 1);
    EXPECT_EQ(s()->gridlineSpacingH, 12.5f);
    EXPECT_EQ(s()->optionFlags, 0x01020304u);
    EXPECT_EQ(g_Workshop.elevationIncrement, 1101);
    EXPECT_EQ(s()->nudgeDistance, 9.0f);  // the active nudge's distance
    EXPECT_STREQ(s()->traceImagePathFront, "C:\\front.bmp");
    EXPECT_EQ(s()->colourPalette[5], written.colourPalette[5]);
    EXPECT_STREQ(g_Workshop.recentTexts[2][15], "chair");
    EXPECT_EQ(g_Workshop.recentTextNext[1], 4);
    EXPECT_TRUE(g_Workshop.rotationOriginVisible);
    EXPECT_EQ(g_Workshop.texturesSubPage, 0);
    // Written again, the file is the same but for the nudge distance that followed the active nudge.
    EXPECT_EQ(Saved(), bytes.substr(0, 22) + BigFloat(9.0f) + bytes.substr(26));
}

TEST_F(PreferencesTest, OlderVersionsStopAtTheirLastBlock) {
    s()->gridVisible = 0;
    s()->legacyGridWidth = 400.0f;
    s()->legacyGridDepth = 200.0f;
    s()->selectionSensitivity = 9;
    const std::string full = Saved();
    // The memory now differs from the saved file, so each check tells a value that was read from
    // one that was left alone.
    s()->gridVisible = 1;
    s()->selectionSensitivity = 3;
    s()->gridPlanePosition[0] = s()->gridPlanePosition[2] = 0.0f;

    // 10001: nothing after the version.
    std::string older = full.substr(0, 98) + Big32(10001) + full.substr(102);
    ASSERT_TRUE(WriteFileBytes(PrefsPath(), older));
    ASSERT_TRUE(LoadPreferences());
    EXPECT_EQ(s()->gridVisible, 0);
    // The file still holds 9 at offset 110, but version 10001 tells the loader to stop before it,
    // so the 3 in memory stays. The grid flag lies ahead of the version and is read.
    EXPECT_EQ(s()->selectionSensitivity, 3);
    EXPECT_EQ(s()->gridPlanePosition[0], 0.0f);

    // 1000: the legacy grid sizes place the side and front grids, nothing more.
    older = full.substr(0, 98) + Big32(1000) + full.substr(102, 8);
    ASSERT_TRUE(WriteFileBytes(PrefsPath(), older));
    ASSERT_TRUE(LoadPreferences());
    EXPECT_EQ(s()->selectionSensitivity, 3);
    // Half of the legacy width, 400 / 2 = 200, places one grid and minus half of the depth, -200 /
    // 2 = -100, the other. The two sizes are the 8 bytes after the version, where this file ends.
    EXPECT_EQ(s()->gridPlanePosition[0], PlanUnitsToDisplay(200.0f, s(), false));
    EXPECT_EQ(s()->gridPlanePosition[2], PlanUnitsToDisplay(-100.0f, s(), false));

    // A file cut anywhere reads what it holds and leaves the rest.
    for (size_t size : {size_t(0), size_t(3), size_t(100), size_t(185), size_t(500), full.size() - 1}) {
        // The sizes cut inside fields on purpose: 100 halves the version at 98, 185 leaves three
        // bytes of the count at 182, and the last drops one byte of the final number. Even the
        // empty file loads as true.
        ASSERT_TRUE(WriteFileBytes(PrefsPath(), full.substr(0, size)));
        EXPECT_TRUE(LoadPreferences()) << size;
    }
}

TEST_F(PreferencesTest, MetricRunsNeverKeepInchPrecisionOrInchSteps) {
    struct Case {
        bool metric;
        bool fileExists;
        // The pair put in memory, and in the file when there is one; the next two are what the
        // load must leave. For example, feet and inches with 1101 becomes two decimals with 1102
        // in a metric run.
        int16_t precision, increment;         // as stored
        int16_t wantPrecision, wantIncrement;
    };
    for (const Case c : {Case{true, false, kPrecisionFeetInches, 1101, kPrecisionTwoDecimals, 1102},
                         Case{true, true, kPrecisionDecimalInches, 1100, kPrecisionTwoDecimals, 1102},
                         Case{true, true, kPrecisionOneDecimal, 1104, kPrecisionOneDecimal, 1104},
                         Case{false, true, kPrecisionDecimalInches, 1103, kPrecisionDecimalInches, 1100},
                         Case{false, true, kPrecisionFeetInches, 1102, kPrecisionFeetInches, 1101},
                         Case{false, true, kPrecisionFeetInches, 1100, kPrecisionFeetInches, 1100}}) {
        // Removes the previous case's file, so that a case without one really finds none.
        DeleteFileA(PrefsPath().c_str());
        s()->displayPrecision = c.precision;
        g_Workshop.elevationIncrement = c.increment;
        if (c.fileExists) {
            SavePreferences();
        }
        // Set only after the save, so the stored values are uncorrected and the load has to fix
        // them. It must do so even when there is no file and it returns false.
        g_Workshop.UseMetricUnits = c.metric;
        EXPECT_EQ(LoadPreferences(), c.fileExists);
        EXPECT_EQ(s()->displayPrecision, c.wantPrecision) << c.metric << " " << c.precision;
        EXPECT_EQ(g_Workshop.elevationIncrement, c.wantIncrement) << c.metric << " " << c.increment;
        g_Workshop.UseMetricUnits = false;
    }
}

TEST_F(PreferencesTest, TextsLongerThanTheirFieldsAreCutAndTheRestSkipped) {
    const std::string full = Saved();
    // The floor trace path (an empty string at 182) becomes 600 bytes, the first recent name 300.
    std::string bytes = full.substr(0, 182) + Big32(600) + std::string(600, 'p') + full.substr(186);
    // Counts back from the end over 14 closing bytes, 3 and 6 bytes of fields and 48 empty texts
    // of 4 bytes each. With 893 + 600 = 1493 bytes this gives 1278. It holds only while all 48
    // texts are empty.
    const size_t recent = bytes.size() - 14 - 3 - 6 - 48 * 4;
    bytes = bytes.substr(0, recent) + Big32(300) + std::string(300, 'r') + bytes.substr(recent + 4);
    ASSERT_TRUE(WriteFileBytes(PrefsPath(), bytes));
    // A marker that shows whether an empty path in the file overwrites the one in memory.
    s()->traceImagePathFront[0] = 'x';
    ASSERT_TRUE(LoadPreferences());
    // Of the 600 characters 511 are kept and 89 skipped; of the 300 in the recent name 255 are
    // kept and 45 skipped. The skipping is what keeps later fields aligned.
    EXPECT_EQ(std::string(s()->traceImagePathFloor), std::string(511, 'p'));
    EXPECT_EQ(s()->traceImagePathFront[0], 'x');  // its count of 0 leaves it
    EXPECT_EQ(std::string(g_Workshop.recentTexts[0][0]), std::string(255, 'r'));
    EXPECT_EQ(g_Workshop.sidePanePage, 4);        // the fields after them still line up
    EXPECT_EQ(g_Workshop.sizeFrom[1], 2);
    // Written back, each text is its field's length at most.
    const std::string again = Saved();
    EXPECT_EQ(again.substr(182, 4), Big32(511));
}

TEST_F(PreferencesTest, AnUnwritableFileIsReportedAndUndoStaysOn) {
    g_App.undoDisabled = 0;
    std::string missing = TempPath("no such folder");
    // The global takes a plain pointer into the string, so the string must stay alive and
    // unchanged while the save uses it.
    g_Workshop.WorkshopDataFolder = &missing[0];
    MessageBoxScript script;
    // The answer has to be ready before the save, since the error box appears inside that call.
    script.AnswerAllWith(IDOK);
    SavePreferences();
    // Exactly one box may appear, and the fatal check also keeps the next line from indexing an
    // empty list.
    ASSERT_EQ(script.Shown().size(), 1u);
    EXPECT_EQ(script.Shown()[0].text,
              "An error was encountered while attempting to store the Vextor settings file.  Your hard disk may be full.");
    EXPECT_EQ(g_App.undoDisabled, 0);
}

} // namespace
} // namespace workshop_test
