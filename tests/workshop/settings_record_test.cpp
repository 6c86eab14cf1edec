// The settings record of a new design, byte for byte as object files hold it, and the values the
// record derives: flag bits, workspace box, scale ratio.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "support/test_files.h"
#include "workshop/app/workshop_state.h"
#include "workshop/settings/settings_record.h"
#include "workshop_fixture.h"

using namespace workshop;

namespace workshop_test {

namespace {

// The first differing offset, or -1.
int FirstDifference(const std::string& expected, const DesignSettings* settings) {
    // The caller must make sure the record holds at least expected.size() bytes, since the loop is
    // bounded by the image alone.
    const auto* bytes = reinterpret_cast<const unsigned char*>(settings);
    for (size_t i = 0; i < expected.size(); i++) {
        // Both sides compare as unsigned: where plain char is signed, a byte such as 0xFF would
        // read as -1 and never equal 255.
        if (static_cast<unsigned char>(expected[i]) != bytes[i]) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

} // namespace

struct GoldenCase {
    bool metric;
    const char* file;
};

class SettingsImageTest : public WorkshopTest, public testing::WithParamInterface<GoldenCase> {};

INSTANTIATE_TEST_SUITE_P(Units, SettingsImageTest,
                         testing::Values(GoldenCase{false, "settings_imperial.bin"},
                                         GoldenCase{true, "settings_metric.bin"}),
                         [](const testing::TestParamInfo<GoldenCase>& info) {
                             // The suffix names the unit system in the test's name, so a failure
                             // tells which image differed.
                             return std::string(info.param.metric ? "Metric" : "Imperial");
                         });

TEST_P(SettingsImageTest, NewRecordIsTheGoldenImage) {
    // Set before the record is created, because the expected image depends on the unit system.
    g_Workshop.UseMetricUnits = GetParam().metric;
    const std::string expected = GoldenImage(GetParam().file);
    // Stops here on a wrong-sized file, before the comparison could read past the record.
    ASSERT_EQ(expected.size(), static_cast<size_t>(kSettingsSize));
    DesignSettings* settings = CreateViewSettings();
    ASSERT_NE(settings, nullptr);
    // EXPECT, not ASSERT, so that a mismatch still reaches the release below; the failure prints
    // the differing offset.
    EXPECT_EQ(FirstDifference(expected, settings), -1);
    FreeViewSettings(settings);
}

TEST_F(WorkshopTest, WorkspaceBoxFollowsTheGridSizesAndKeepsTheGridsInside) {
    DesignSettings* s = doc()->Settings;
    s->gridWidth = 10.0f;   // feet: 10 ft = 720 points at scale 12, so +-360
    s->gridHeight = -5.0f;  // a negative size counts by its magnitude
    s->gridDepth = 20.0f;
    s->gridPlanePosition[0] = 5000.0f;
    s->gridPlanePosition[1] = -9000.0f;
    s->gridPlanePosition[2] = -200.0f;
    ComputeWorkspaceBounds(s);
    // Minima first, then maxima, each in the order height, width, depth, while gridPlanePosition
    // runs width, height, depth. Height goes one way from the floor: 5 ft = 360 points gives -360
    // to 0. Depth is centred: 20 ft = 1440 points gives +-720.
    const float expected[6] = {-360.0f, -360.0f, -720.0f, 0.0f, 360.0f, 720.0f};
    for (int i = 0; i < 6; i++) {
        EXPECT_FLOAT_EQ(s->workspaceBounds[i], expected[i]) << "bound " << i;
    }
    // 5000 and -9000 lie outside the box and are pulled to its nearest edge; -200 is within -720
    // to 720 and stays.
    EXPECT_FLOAT_EQ(s->gridPlanePosition[0], 360.0f);
    EXPECT_FLOAT_EQ(s->gridPlanePosition[1], -360.0f);
    EXPECT_FLOAT_EQ(s->gridPlanePosition[2], -200.0f);
    PlaceGridsAtEdges(s);
    EXPECT_FLOAT_EQ(s->gridPlanePosition[0], 360.0f);
    EXPECT_FLOAT_EQ(s->gridPlanePosition[2], -720.0f);
}

TEST_F(WorkshopTest, FlagBitsFollowPrecisionAndChoices) {
    DesignSettings* s = doc()->Settings;
    s->displayPrecision = 5061;
    SyncPrecisionFlags(s);
    // The mask spans bits 12 to 18, so equality also proves that no other bit of the group is set.
    EXPECT_EQ(s->optionFlags & 0x7F000u, 1u << 15);
    s->choiceB = 5055;
    SyncSettingsChoiceFlags(s);
    EXPECT_EQ(s->optionFlags & 0xE00u, 1u << 10);
    s->choiceB = 5053;
    SyncSettingsChoiceFlags(s);
    EXPECT_EQ(s->optionFlags & 0xE00u, 0u);
    s->choiceA = 5092;
    ResetDesignFlagBits(s);
    EXPECT_EQ(s->optionFlags & 0x7Fu, 1u << 6);
    EXPECT_NE(s->optionFlags & (1u << 19), 0u);
}

TEST_F(WorkshopTest, ScaleRatioIsRealInchesPerDrawingInch) {
    DesignSettings* s = doc()->Settings;
    s->scaleUnitA = 1;  // inches
    s->scaleValueA = 0.25f;
    s->displayUnit = 2;  // feet
    s->scaleValueB = 1.0f;
    UpdateScaleRatio(s);
    // 0.25 inch stands for 1 foot: 12 / 0.25 = 48.
    EXPECT_FLOAT_EQ(s->scaleRatio, 48.0f);
    s->scaleValueA = 0.0f;  // a zero drawing side leaves the ratio alone
    UpdateScaleRatio(s);
    EXPECT_FLOAT_EQ(s->scaleRatio, 48.0f);
}

TEST_F(WorkshopTest, ResettingOnePaletteColourLeavesTheOthers) {
    DesignSettings* s = doc()->Settings;
    // A marker colour in every entry makes any write to a neighbour visible.
    for (uint32_t& colour : s->colourPalette) {
        colour = 0x123456;
    }
    SetDefaultColorScheme(s, 2, false);
    EXPECT_EQ(s->colourPalette[2], 0x696CDFu);
    EXPECT_EQ(s->colourPalette[1], 0x123456u);
    EXPECT_EQ(s->colourPalette[3], 0x123456u);
    SetDefaultColorScheme(s, 72, false);  // out of range: nothing
    // With true, entries other than the given index are reset too: 71 changes although 0 is
    // passed.
    SetDefaultColorScheme(s, 0, true);
    EXPECT_EQ(s->colourPalette[71], 0x000000u);
    EXPECT_EQ(s->colourPalette[0], 0x4C9B59u);
}

} // namespace workshop_test
