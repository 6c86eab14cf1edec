// What the library's entries say and show: captions of every kind from item information files in
// both unit systems, captions cut to their buffer, the Florisk masks and the colour ramp.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "content/library_bar.h"
#include "content/library_entries.h"
#include "core/app/app_state.h"
#include "core/records/plant_info.h"
#include "core/settings/design_settings.h"
#include "core/units/measurement.h"
#include "support/test_design.h"
#include "support/test_files.h"
#include "support/test_locale.h"

namespace {

// Checks entry captions, the plant masks and the colour ramp by calling their functions directly,
// without creating a library bar. The caption tests write a small information file to a temporary
// folder, set the design's units and compare the text LibraryEntryCaption leaves in a caller's
// buffer. The mask test hands PassesFloriskFilter a plant record and five masks, with no design
// behind them. The ramp test sets a position in the design settings and reads swatches by number.
// Captions and swatches depend on state reached through doc_ and g_App, so the tests set units and
// ramp position before they ask.
constexpr int16_t kEdgingCategory = 5543;

class EntryCaptionTest : public DesignTest {
  protected:
    void SetUp() override {
        DesignTest::SetUp();
        folder_ = MakeTempFolder("captions");
    }
    void TearDown() override {
        RemoveFolderTree(folder_);
        DesignTest::TearDown();
    }
    // An information file of its own for each text, so no cached older file answers.
    std::string Info(const std::string& text) {
        const std::string path = folder_ + "\\item" + std::to_string(++files_) + ".QTI";
        EXPECT_TRUE(WriteFileBytes(path, text));
        return path;
    }
    // Empty text stands for an entry without an information file and is passed as a null path. The
    // temporary string from Info lives until the call's full expression ends, so its c_str() stays
    // valid while the caption is composed.
    std::string Caption(int16_t kind, const std::string& text) {
        char caption[kEntryCaptionSize];
        LibraryEntryCaption(kind, text.empty() ? nullptr : Info(text).c_str(), caption, sizeof caption);
        return caption;
    }
    std::string folder_;
    int files_ = 0;
    // Pins the decimal separator, so that expected texts such as "8.26 cm" match on a machine
    // whose locale writes a comma.
    ScopedDecimalSeparator point_{"."};
};

TEST_F(EntryCaptionTest, EveryKindComposesItsCaptionFromItsKeysInTheDesignsUnits) {
    struct Case {
        const char* what;
        int16_t kind;
        const char* info;
        const char* imperial;
        const char* metric;
    };
    // Sizes in the files are inches in both unit systems: a width of 72 reads 6'-0" or 72 x 2.54 =
    // 182.88 cm, and 3.25 gives 8.255, shown as 8.26 cm. A picture size of -1 is shown as
    // "Stretch". An empty height is dropped for an opening but shown as 0 for trim, so the two
    // kinds cannot share one rule.
    const Case cases[] = {
        {"object with a description", kEntryFileItem,
         "[Description]\nObjectName=Rocking Chair\nObjectDescription=Oak\n", "Rocking Chair (Oak)",
         "Rocking Chair (Oak)"},
        {"the stand-in description counts as none", kEntryFileItem,
         "[Description]\nObjectName=Stool\nObjectDescription=no description\n", "Stool", "Stool"},
        {"no information file", kEntryFileItem, "", "", ""},
        {"plant", kEntryPlant, "[Description]\nCommonName=Red Maple\nBotanicalName=Acer rubrum\n", "Red Maple",
         "Red Maple"},
        {"door or window with its size", kEntryOpeningTemplate,
         "[Description]\nAttachmentName=French Door\nAttachmentDescription=Glazed\nAttachmentWidth=72\n"
         "AttachmentHeight=80\n",
         "French Door   -   Glazed   -   6'-0\" x 6'-8\"", "French Door   -   Glazed   -   182.88 cm x 203.2 cm"},
        {"an opening's empty height leaves the height out", kEntryOpeningTemplate,
         "[Description]\nAttachmentName=Arch\nAttachmentWidth=36\nAttachmentHeight=\n", "Arch   -   3'-0\"",
         "Arch   -   91.44 cm"},
        {"trim: an empty height still counts", kEntryTrim,
         "[Description]\nTrimName=Colonial Base\nTrimWidth=3.25\nTrimHeight=\n",
         "Colonial Base   -   3 1/4\" x 0\"", "Colonial Base   -   8.26 cm x 0 cm"},
        {"component with width and depth", kEntryComponent,
         "[Description]\nObjectName=Tank Heater\nObjectDescription=50 gallons\nWidth=22\nDepth=22.5\n",
         "Tank Heater   -   50 gallons   -   1'-10\" x 1'-10 1/2\"", "Tank Heater   -   50 gallons   -   55.88 cm x 57.15 cm"},
        {"lighting effect", kEntryLightingEffect, "[Description]\nName=Frosted Glass\nID=12\n", "Frosted Glass",
         "Frosted Glass"},
        {"picture with its repeat", kEntryMaterialFile, "[Description]\nName=Granite\n[Size]\nWidth=48\nHeight=24\n",
         "Granite ------ (Width:4'-0\", Height:2'-0\")", "Granite ------ (Width:121.92 cm, Height:60.96 cm)"},
        {"stretched accessory on transparent black", kEntryMaterialFile,
         "[Description]\nName=Shutters\n[Size]\nWidth=-1\nHeight=-1\n[Opacity]\nAlpha=1\n",
         "Shutters ------  (Width:Stretch, Height:Stretch) ----- Transparent Black",
         "Shutters ------  (Width:Stretch, Height:Stretch) ----- Transparent Black"},
        {"a picture without information still has its separator", kEntryMaterialFile, "",
         " ------ (Width:0\", Height:0\")", " ------ (Width:0 cm, Height:0 cm)"},
    };
    for (const Case& c : cases) {
        // The previous case leaves the design metric, so both the system and its format are set
        // again before each imperial caption.
        doc_.settings->UnitSystem = kUnitSystemImperial;
        doc_.settings->ImperialFormat = kImperialFeetInches | kImperialFractions | kImperialSixteenths;
        EXPECT_EQ(c.imperial, Caption(c.kind, c.info)) << c.what;
        doc_.settings->UnitSystem = kUnitSystemMetric;
        doc_.settings->MetricFormat = kMetricCentimetres;
        EXPECT_EQ(c.metric, Caption(c.kind, c.info)) << c.what << " (metric)";
    }
    // The edging library shows its components without their sizes.
    g_App.libraryCategory = kEdgingCategory;
    EXPECT_EQ("Granite Block   -   Split face",
              Caption(kEntryComponent, "[Description]\nObjectName=Granite Block\nObjectDescription=Split face\nWidth=8\n"
                                       "Depth=4\n"));
}

TEST_F(EntryCaptionTest, ALongCaptionIsCutToItsBuffer) {
    const std::string name(500, 'N'), description(240, 'd');
    // The name and " (" take 502 characters. The description gets only what is left before the
    // terminating null, and the closing parenthesis is lost.
    const std::string caption =
        Caption(kEntryFileItem, "[Description]\nObjectName=" + name + "\nObjectDescription=" + description + "\n");
    EXPECT_EQ((size_t)kEntryCaptionSize - 1, caption.size());
    EXPECT_EQ(name + " (" + description.substr(0, kEntryCaptionSize - 1 - name.size() - 2), caption);
    // Eight bytes hold seven characters and the null, so "Sugar Maple" ends after "Sugar M".
    char small[8];
    LibraryEntryCaption(kEntryPlant, Info("[Description]\nCommonName=Sugar Maple\n").c_str(), small, sizeof small);
    EXPECT_STREQ("Sugar M", small);
}

TEST(FloriskFilter, APlantPassesAMaskWithoutBitsOrWithABitOfItsOwnValue) {
    PlantInfo plant = {};
    // Zones are flags indexed from 0, while the other four fields hold a single code counted from
    // 1.
    plant.zones[1] = 1;     // zone 2 only
    plant.sunLight = 3;
    plant.soilType = 8;
    plant.water = 2;
    plant.propagation = 4;
    struct Case {
        const char* what;
        int32_t masks[5];   // zones, sunlight, soil, water, propagation
        bool passes;
    };
    // Code n is matched by bit n - 1: sunlight 3 needs 0x4 and soil 8 needs 0x80, while zones[1]
    // answers to 0x2. A plant must pass all five masks. In the last case only bits above the
    // highest code are set, for example 0xF0 where there are four codes, and such a mask counts as
    // empty instead of excluding the plant.
    const Case cases[] = {
        {"no bits anywhere", {0, 0, 0, 0, 0}, true},
        {"all bits", {0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF}, true},
        {"zones 1 and 3", {0x5, 0, 0, 0, 0}, false},
        {"zones 2 and 3", {0x6, 0, 0, 0, 0}, true},
        {"sun 3", {0, 0x4, 0, 0, 0}, true},
        {"sun 1 or 2", {0, 0x3, 0, 0, 0}, false},
        {"soil 8 (acidic)", {0, 0, 0x80, 0, 0}, true},
        {"soil 1 to 7", {0, 0, 0x7F, 0, 0}, false},
        {"water 2", {0, 0, 0, 0x2, 0}, true},
        {"water 4", {0, 0, 0, 0x8, 0}, false},
        {"propagation 4", {0, 0, 0, 0, 0x8}, true},
        {"propagation 1", {0, 0, 0, 0, 0x1}, false},
        {"bits beyond the codes do not count", {0xFC00, 0xF0, 0xFF00, 0xF0, 0xF0}, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.passes, PassesFloriskFilter(&plant, c.masks)) << c.what;
    }
    PlantInfo unsuited = {};
    unsuited.zones[1] = 2;   // only 1 marks a suited zone
    // Bit 1 asks for zones[1], which holds 2 here: a test for merely nonzero would wrongly let
    // this plant pass.
    const int32_t zone2[5] = {0x2, 0, 0, 0, 0};
    EXPECT_FALSE(PassesFloriskFilter(&unsuited, zone2));
    EXPECT_TRUE(PassesFloriskFilter(nullptr, zone2)) << "a plant that cannot be read is not filtered";

    DesignSettings settings = {};
    for (int32_t& mask : settings.FloriskFilters) {
        mask = 0xFFFF;
    }
    settings.FloriskActive = 1;
    EXPECT_FALSE(FloriskFilterApplies(&settings)) << "every mask full: the filter is off";
    // One mask that is no longer full is enough to bring the filter into force, as long as
    // FloriskActive is set.
    settings.FloriskFilters[4] = 0x3;
    EXPECT_TRUE(FloriskFilterApplies(&settings));
    settings.FloriskActive = 0;
    EXPECT_FALSE(FloriskFilterApplies(&settings));
    EXPECT_FALSE(FloriskFilterApplies(nullptr));
}

class ColourRampTest : public DesignTest {};

// Swatch n up to 25 keeps red at 255 and lowers the other channels to 255 - 10n, so swatch 10
// gives 155. From 26 on those channels are 0 and red falls to 255 - 10(n - 25), so swatch 35 gives
// 155 as well. The cases at 25 and 26 hold the two sides of that turn.
TEST_F(ColourRampTest, SwatchesRunFromAPaleTintToTheFullHueAndThenDarken) {
    // At ramp position 0 (red) the channels follow saturation and value exactly.
    const struct {
        int32_t n;
        COLORREF colour;
    } red[] = {{1, RGB(255, 245, 245)}, {10, RGB(255, 155, 155)}, {25, RGB(255, 5, 5)},
               {26, RGB(245, 0, 0)},    {35, RGB(155, 0, 0)},     {45, RGB(55, 0, 0)}};
    doc_.settings->EyeDropperState = 0;
    for (const auto& c : red) {
        EXPECT_EQ(c.colour, GetColorRampColor(c.n)) << "swatch " << c.n;
    }
    // Another position turns the hue: at 120 (about 169 degrees) green leads and red is least.
    doc_.settings->EyeDropperState = 120;
    // Only the order of the channels is checked, on both sides of the turn at 25, so rounding in
    // the hue conversion does not matter.
    for (int32_t n : {10, 25, 30}) {
        const COLORREF colour = GetColorRampColor(n);
        EXPECT_GT(GetGValue(colour), GetBValue(colour)) << n;
        EXPECT_GT(GetBValue(colour), GetRValue(colour)) << n;
    }
    // Without a current document there are no settings to take a ramp position from, and the
    // answer is black instead of swatch 1's pale tint.
    g_App.currentDocument = nullptr;
    EXPECT_EQ(RGB(0, 0, 0), GetColorRampColor(1));
}

} // namespace
