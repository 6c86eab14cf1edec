/*
 * Checks a design's settings block from creation, through the metric defaults and the option flag
 * syncs, to the clean-up after a block is read. New blocks are compared byte by byte with
 * kSettingsFieldBytes, so both the values and the offsets of the fields are pinned down. The code
 * under test reads and writes program-wide state such as g_MeasurementDefaults, g_App and
 * AccessoryDefaultSize, which the fixture saves and restores around each test. The current
 * document has to be set before the calls that depend on it, because it decides which defaults a
 * new block gets and whether metric defaults apply.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "core/app/app_state.h"
#include "core/base/memory.h"
#include "core/edits/shared_attributes.h"
#include "core/records/document.h"
#include "core/records/layers.h"
#include "core/records/texture_names.h"
#include "core/settings/design_settings.h"
#include "core/units/measurement_defaults.h"
#include "design_settings_table.h"

namespace {

// Keeps the program-wide state these tests change and puts it back afterwards.
class DesignSettingsTest : public testing::Test {
protected:
    void SetUp() override {
        savedDefaults_ = g_MeasurementDefaults;
        savedApp_ = g_App;
        savedAccessory_ = AccessoryDefaultSize;
        memcpy(savedCeiling_, CeilingBuilderDefaults, sizeof savedCeiling_);
        // Fixed values keep the expected bytes independent of the machine and of earlier tests.
        // The last three are the angle, imperial and metric formats that a new block copies.
        g_MeasurementDefaults = {1, 0, 2, 0x70, 1};
        // Without a current document a new block gets the plain defaults; tests that need a design
        // set their own, usually a local one, so the pointer must not outlive the test.
        g_App.currentDocument = nullptr;
    }

    // Later tests rely on this: MetricDefaultsNeedADesignAndABlock expects AccessoryDefaultSize to
    // be 2 without setting it, while the metric defaults change it to 1.9685.
    void TearDown() override {
        g_MeasurementDefaults = savedDefaults_;
        g_App = savedApp_;
        AccessoryDefaultSize = savedAccessory_;
        memcpy(CeilingBuilderDefaults, savedCeiling_, sizeof savedCeiling_);
    }

    const uint8_t* Bytes(const DesignSettings* s) { return reinterpret_cast<const uint8_t*>(s); }

    MeasurementDefaults savedDefaults_;
    AppState savedApp_;
    float savedAccessory_;
    // Must hold as many floats as CeilingBuilderDefaults, because both copies take their size from
    // this array.
    float savedCeiling_[5];
};

TEST_F(DesignSettingsTest, NewBlockHoldsTheStoredDefaultsAndZeroElsewhere) {
    DesignSettings* s = CreateDesignSettings();
    ASSERT_NE(s, nullptr);
    // One flag for each byte of the block, set for the bytes that the table describes. What stays
    // unset is reserved space, which must be zero.
    std::vector<bool> covered(kDesignSettingsSize, false);
    for (int i = 0; i < kSettingsFieldCount; i++) {
        const SettingsFieldBytes& field = kSettingsFieldBytes[i];
        EXPECT_EQ(0, memcmp(Bytes(s) + field.offset, field.bytes, field.width))
            << field.name << " at offset " << field.offset;
        for (int b = 0; b < field.width; b++) {
            covered[field.offset + b] = true;
        }
    }
    int uncovered = 0;
    for (size_t at = 0; at < kDesignSettingsSize; at++) {
        if (!covered[at]) {
            uncovered++;
            EXPECT_EQ(0, Bytes(s)[at]) << "reserved byte " << at;
        }
    }
    EXPECT_EQ(23, uncovered);  // reserved bytes between fields (two more sit inside the photo block)
    // 0xC0008 is bits 3, 18 and 19. Bit 18 is the one SyncPrecisionFlags sets for code 5064, and
    // bit 3 lies among the seven that SyncDimensionStyleFlags owns.
    EXPECT_EQ(0xC0008u, s->OptionFlags);
    FreeRecord(s);
}

TEST_F(DesignSettingsTest, MetricDefaultsReplaceExactlyTheirFields) {
    // Three linked floors show that the new height reaches the whole list and not just the first
    // floor. The expected 94.48819 inches is 240 cm.
    Layer floors[3] = {};
    floors[0].Next = &floors[1];
    floors[1].Next = &floors[2];
    for (Layer& floor : floors) {
        floor.Height = 96.0f;
    }
    Document doc = {};
    doc.firstLayer = &floors[0];

    // Serves as the reference for the unit system, which the metric defaults must leave alone.
    DesignSettings* imperial = CreateDesignSettings();
    // Has to be set before ApplyMetricDefaults, which reaches the floors through the current
    // document and does nothing without one.
    g_App.currentDocument = &doc;
    DesignSettings* s = CreateDesignSettings();
    ApplyMetricDefaults(s);

    for (int i = 0; i < kSettingsFieldCount; i++) {
        const SettingsFieldBytes& field = kSettingsFieldBytes[i];
        // A null entry means the field must still hold its first default, so the loop finds a
        // field changed by mistake as well as one that was missed.
        const char* expected = field.metricBytes ? field.metricBytes : field.bytes;
        EXPECT_EQ(0, memcmp(Bytes(s) + field.offset, expected, field.width))
            << field.name << " at offset " << field.offset;
    }
    EXPECT_EQ(imperial->UnitSystem, s->UnitSystem) << "the unit system is not a metric default";
    for (const Layer& floor : floors) {
        EXPECT_FLOAT_EQ(94.48819f, floor.Height);
    }
    EXPECT_FLOAT_EQ(1.9685f, AccessoryDefaultSize);
    // In metric terms 11.811 inches is 30 cm, 3.1496 is 8 cm and 17.7165 is 45 cm; the second
    // value is expected to be 96 inches.
    const float ceiling[5] = {11.811f, 96.0f, 11.811f, 3.1496f, 17.7165f};
    for (int i = 0; i < 5; i++) {
        EXPECT_FLOAT_EQ(ceiling[i], CeilingBuilderDefaults[i]) << "ceiling builder default " << i;
    }
    FreeRecord(s);
    FreeRecord(imperial);
}

TEST_F(DesignSettingsTest, MetricDefaultsNeedADesignAndABlock) {
    DesignSettings* s = CreateDesignSettings();
    // First call: there is a block but no current document, so neither the block nor the
    // program-wide sizes may change. The second call below has a document but no block.
    ApplyMetricDefaults(s);
    EXPECT_FLOAT_EQ(4.0f, s->WallThickness);
    EXPECT_FLOAT_EQ(2.0f, AccessoryDefaultSize);
    Document doc = {};
    g_App.currentDocument = &doc;
    ApplyMetricDefaults(nullptr);
    EXPECT_FLOAT_EQ(2.0f, AccessoryDefaultSize);
    FreeRecord(s);
}

TEST_F(DesignSettingsTest, NewDesignWindowGetsTheNewPlanValues) {
    // The snap grid follows the unit system: 12 inches for system 3, and 9.84251 inches, which is
    // 25 cm, for system 4.
    struct Case {
        uint8_t defaultToImperial;
        int16_t unitSystem;
        float snapGrid;
    } cases[] = {{1, 3, 12.0f}, {0, 4, 9.84251f}};
    for (const Case& c : cases) {
        g_MeasurementDefaults.DefaultToImperial = c.defaultToImperial;
        Document doc = {};
        // This flag on the current document selects the new plan values, so it must be set before
        // the block is created.
        doc.viewModeFlag = 1;
        g_App.currentDocument = &doc;
        DesignSettings* s = CreateDesignSettings();
        EXPECT_EQ(c.unitSystem, s->UnitSystem);
        EXPECT_EQ(1, s->GridVisible);
        EXPECT_FLOAT_EQ(0.5625f, s->PlanZoom);
        EXPECT_FLOAT_EQ(0.5625f, s->PrintZoom);
        EXPECT_EQ(0, s->AutoDimensions);
        EXPECT_FLOAT_EQ(c.snapGrid, s->SnapGridX);
        EXPECT_FLOAT_EQ(c.snapGrid, s->SnapGridZ);
        FreeRecord(s);
    }
}

TEST_F(DesignSettingsTest, NewBlockTakesTheMeasurementDefaultsAndTheCurrentPaneState) {
    g_MeasurementDefaults = {0, 0, 3, 0x31, 4};
    // The fixture does not save the pattern index, so it is put back by hand as soon as the block
    // has taken its copy.
    int16_t savedPattern = CurrentPatternIndex;
    CurrentPatternIndex = 5;
    DesignSettings* s = CreateDesignSettings();
    CurrentPatternIndex = savedPattern;
    EXPECT_EQ(kUnitSystemMetric, s->UnitSystem);
    EXPECT_EQ(0x31, s->ImperialFormat);
    EXPECT_EQ(4, s->MetricFormat);
    EXPECT_EQ(3, s->AngleFormat);
    EXPECT_EQ(5, s->PropertyTemplate.pattern);
    EXPECT_EQ(41, s->PropertyTemplate.textAlignment);
    EXPECT_EQ(s->LineWeight, s->PropertyTemplate.lineWidth);
    FreeRecord(s);
}

TEST_F(DesignSettingsTest, OptionFlagsMirrorTheirCodes) {
    // Each row names a sync function, the field it reads through a member pointer, and the bits it
    // owns. Codes 5058 to 5064 select bits 12 to 18, so the bit is the code less 5046. The codes
    // just outside, 5057 and 5065, select none.
    struct Case {
        void (*sync)(DesignSettings*);
        int16_t DesignSettings::*field;
        int16_t code;
        uint32_t mask;      // bits the code owns
        uint32_t expected;  // those bits after the sync
    } cases[] = {
        {SyncPrecisionFlags, &DesignSettings::DisplayPrecision, 5057, 0x7Fu << 12, 0},
        {SyncPrecisionFlags, &DesignSettings::DisplayPrecision, 5058, 0x7Fu << 12, 1u << 12},
        {SyncPrecisionFlags, &DesignSettings::DisplayPrecision, 5064, 0x7Fu << 12, 1u << 18},
        {SyncPrecisionFlags, &DesignSettings::DisplayPrecision, 5065, 0x7Fu << 12, 0},
        {SyncDimensionStyleFlags, &DesignSettings::DimensionStyle, 5085, 0x7Fu, 0},
        {SyncDimensionStyleFlags, &DesignSettings::DimensionStyle, 5086, 0x7Fu, 1u},
        {SyncDimensionStyleFlags, &DesignSettings::DimensionStyle, 5092, 0x7Fu, 1u << 6},
        {SyncDimensionStyleFlags, &DesignSettings::DimensionStyle, 5093, 0x7Fu, 0},
        {SyncSettingsChoiceFlags, &DesignSettings::ChoiceCode, 5053, 0x7u << 9, 0},
        {SyncSettingsChoiceFlags, &DesignSettings::ChoiceCode, 5054, 0x7u << 9, 1u << 9},
        {SyncSettingsChoiceFlags, &DesignSettings::ChoiceCode, 5056, 0x7u << 9, 1u << 11},
    };
    DesignSettings* s = CreateDesignSettings();
    for (const Case& c : cases) {
        // Starting with all bits set shows both halves of the rule. For code 5058 only 0x1000 may
        // remain of the owned 0x7F000, while the other bits, 0xFFF80FFF, must all survive.
        s->OptionFlags = 0xFFFFFFFFu;
        s->*c.field = c.code;
        c.sync(s);
        EXPECT_EQ(c.expected, s->OptionFlags & c.mask) << "code " << c.code;
        EXPECT_EQ(~c.mask, s->OptionFlags & ~c.mask) << "other bits stay, code " << c.code;
    }
    FreeRecord(s);
}

TEST_F(DesignSettingsTest, ReadBlockLosesItsRunTimeStateAndKeepsValuesInRange) {
    // Stud spacing below 6 becomes 16, with 6 itself still allowed, and an elevation zoom of zero
    // or less becomes 1. NaN compares false with every number, so a plain "less than" test would
    // let it through; the last row requires it to be replaced too.
    struct Case {
        float studSpacing, expectedStud;
        float elevationZoom, expectedZoom;
    } cases[] = {
        {4.0f, 16.0f, 0.0f, 1.0f},
        {6.0f, 6.0f, -2.0f, 1.0f},
        {5.99f, 16.0f, 0.5f, 0.5f},
        {NAN, 16.0f, NAN, 1.0f},
    };
    for (const Case& c : cases) {
        DesignSettings* s = CreateDesignSettings();
        s->StudSpacing = c.studSpacing;
        s->ElevationZoom = c.elevationZoom;
        s->CurvedWallSegmentLength = 10.0f;
        s->CutawayState = 3;
        s->CrossHairsVisible = 1;
        s->RunStateC = 1;
        s->HideDoorsIn3D = 1;
        s->ShowFraming = 1;
        s->Modified = 1;
        s->PlanVisibility[8] = 0x82;
        ResetSettingsAfterRead(s);
        EXPECT_FLOAT_EQ(c.expectedStud, s->StudSpacing);
        EXPECT_FLOAT_EQ(c.expectedZoom, s->ElevationZoom);
        EXPECT_FLOAT_EQ(42.0f, s->CurvedWallSegmentLength);
        // The fields were set to positive values above, so one that kept its value makes the sum
        // nonzero.
        EXPECT_EQ(0, s->CutawayState + s->CrossHairsVisible + s->RunStateC + s->HideDoorsIn3D + s->ShowFraming +
                         s->Modified);
        // The reset adds bit 8 and keeps the bits that were there: 0x82 becomes 0x182.
        EXPECT_EQ(0x182u, s->PlanVisibility[8]);
        FreeRecord(s);
    }
}

TEST_F(DesignSettingsTest, ReadBlockRegistersItsCustomTexturesByName) {
    Document doc = {};
    g_App.currentDocument = &doc;
    DesignSettings* s = CreateDesignSettings();
    // An id of -1 together with a name asks for the texture to be looked up or registered by that
    // name; with an empty name the id stays -1.
    s->DefaultTextureId = -1;
    strcpy(s->DefaultTextureName, "Oak Planks.bmp");
    s->TerrainTextureId = -1;
    s->TerrainTextureName[0] = '\0';
    ResetSettingsAfterRead(s);
    EXPECT_GE(s->DefaultTextureId, kFirstCustomTextureId);
    EXPECT_STREQ("Oak Planks.bmp", GetTextureNameById(s->DefaultTextureId));
    EXPECT_EQ(-1, s->TerrainTextureId) << "no name, nothing to register";

    // The same name, in another case, finds the same entry.
    DesignSettings* again = CreateDesignSettings();
    again->DefaultTextureId = -1;
    strcpy(again->DefaultTextureName, "OAK PLANKS.BMP");
    ResetSettingsAfterRead(again);
    EXPECT_EQ(s->DefaultTextureId, again->DefaultTextureId);

    // Comes after the last lookup, as it drops the entries this test registered, which would
    // otherwise remain for the tests that follow.
    FreeTextureNames();
    FreeRecord(again);
    FreeRecord(s);
}

TEST_F(DesignSettingsTest, CreationFailsCleanlyWithoutMemory) {
    // The first allocation fails, and creation must answer null instead of filling a block it did
    // not get. The zero afterwards ends the forced failure.
    FailAllocationAfter(1);
    EXPECT_EQ(nullptr, CreateDesignSettings());
    FailAllocationAfter(0);
    // Passes if it returns: a null block must not be written to.
    InitDesignSettings(nullptr);
}

} // namespace
