// The scaler's settings record: where its defaults differ from the main program's, and the values
// a new view gives it.
#include <gtest/gtest.h>

#include <cstring>
#include <set>

#include "core/base/memory.h"
#include "core/settings/design_settings.h"
#include "scaler/design_settings.h"
#include "scaler/plan_objects.h"

namespace {

struct Difference {
    size_t offset;
    size_t size;
};

// The fields whose scaler defaults differ from those of a design the main program opens, by
// offset: grid snap, foreground colour, pick radius, zoom, dimension colour, unit system, saved
// zoom, print scale, terrain texture, view distance, the ten plan masks, the plan bits of new
// objects, texture value, view state, shadow quality, tub sizes, topography elevation, the 3D
// options word and the curved wall segment length; and the line colour of the attribute
// template, which follows the foreground colour.
const Difference kDifferences[] = {
    {30, 1},   {126, 6},  {192, 6},  {168, 2},  {172, 4},  {336, 6},  {342, 2},  {344, 4},  {352, 2},   {786, 2},
    {1382, 4}, {1444, 40}, {1484, 4}, {1488, 2}, {1492, 2}, {1506, 2}, {1556, 8}, {1584, 4},
    {1614, 4}, {1638, 4},
};

TEST(ScalerSettingsTest, DefaultsAreTheMainProgramsButWhereTheScalerDiffers) {
    DesignSettings* mine = scaler::CreateDesignSettings();
    DesignSettings* main = AllocRecordOf<DesignSettings>("DesignSettings");
    InitDesignSettings(main);  // a design the main program opens from a file
    ASSERT_NE(nullptr, mine);
    std::set<size_t> differing;
    for (const Difference& d : kDifferences) {
        for (size_t i = 0; i < d.size; i++) {
            differing.insert(d.offset + i);
        }
    }
    const auto* a = reinterpret_cast<const uint8_t*>(mine);
    const auto* b = reinterpret_cast<const uint8_t*>(main);
    for (size_t i = 0; i < scaler::kScalerSettingsSize; i++) {
        if (differing.count(i) == 0) {
            EXPECT_EQ(b[i], a[i]) << "byte " << i;
        }
    }
    for (size_t i = scaler::kScalerSettingsSize; i < sizeof(DesignSettings); i++) {
        ASSERT_EQ(0, a[i]) << "the scaler carries nothing after byte 1650, byte " << i;
    }
    FreeRecord(main);
    FreeRecord(mine);
}

TEST(ScalerSettingsTest, TheDifferingFieldsHoldTheScalersValues) {
    DesignSettings* s = scaler::CreateDesignSettings();
    EXPECT_EQ(0, s->GridVisible);
    EXPECT_EQ(0, s->SnapToGrid);
    EXPECT_FLOAT_EQ(1.0f, s->SnapGridX);
    EXPECT_EQ(16448, s->ForegroundColor.Green);
    EXPECT_EQ(34952, s->ForegroundColor.Blue);
    EXPECT_EQ(5, s->PickRadius);
    EXPECT_FLOAT_EQ(0.6f, s->PlanZoom);
    EXPECT_FLOAT_EQ(0.6f, s->PrintZoom);
    EXPECT_EQ(0xFFFF, s->DimensionColor.Red);
    EXPECT_EQ(3, s->UnitSystem);
    EXPECT_EQ(10, s->PrintScale);
    EXPECT_EQ(1150, s->TerrainTextureId);
    EXPECT_FLOAT_EQ(0.0f, s->ViewDistance);
    const uint32_t masks[10] = {1, 1, 14, 6, 10, 18, 34, 66, 130, 0};
    EXPECT_EQ(masks[0], s->VisiblePlans);
    EXPECT_EQ(0, memcmp(masks + 1, s->PlanVisibility, sizeof s->PlanVisibility));
    EXPECT_EQ(1u, s->CurrentPlanBits);
    EXPECT_EQ(255, s->TextureValue);
    EXPECT_EQ(1, s->ViewStateB);
    EXPECT_EQ(0, s->ShadowQuality);
    const float fixtures[10] = {60, 30, 72, 72, 48, 36, 12, 20, 5, 24};
    EXPECT_EQ(0, memcmp(fixtures, s->Reserved1548, sizeof fixtures));
    EXPECT_EQ(934u, s->ViewFlags);
    EXPECT_FLOAT_EQ(15.0f, s->CurvedWallSegmentLength);
    // The fields the scaler's own code reads.
    EXPECT_FLOAT_EQ(2400.0f, s->PlanOriginX);
    EXPECT_FLOAT_EQ(-2400.0f, s->PlanOriginZ);
    EXPECT_EQ(50, s->DocumentOptionA);
    EXPECT_FLOAT_EQ(36.0f, s->ScaleRatio);
    EXPECT_EQ(1, s->DisplayUnit);
    EXPECT_FLOAT_EQ(2275.0f, s->EyePosition[2]);
    EXPECT_FLOAT_EQ(330.0f, s->CameraHeading);
    EXPECT_EQ(1, s->WorkingElevationShown.first);
    EXPECT_EQ(1, s->WorkingElevationShown.same);
    EXPECT_EQ(100, s->MaterialScales[3]);
    FreeRecord(s);
}

TEST(ScalerSettingsTest, FreshDefaultsNumberObjectsAndPointsFromOneAgain) {
    scaler::g_NextObjectSerial = 40;
    scaler::g_NextPointId = 77;
    scaler::g_NextPictureTextureId = 5;
    DesignSettings* s = scaler::CreateDesignSettings();
    EXPECT_EQ(1, scaler::g_NextObjectSerial);
    EXPECT_EQ(1, scaler::g_NextPointId);
    EXPECT_EQ(5, scaler::g_NextPictureTextureId) << "picture texture ids run for the whole process";
    FreeRecord(s);
    scaler::g_NextPictureTextureId = 1;
}

TEST(ScalerSettingsTest, ANewViewSetsTheRenderZoomAndReplacesTheOldGroundGreen) {
    DesignSettings* s = scaler::CreateDesignSettings();
    s->PlanZoom = 1.7f;
    s->CameraHeading = 45.0f;
    s->ElevationZoom = -1.0f;
    s->ViewFlags = 8;
    s->RenderColor = {0, 192, 0};
    scaler::ApplyNewViewSettings(s);
    EXPECT_FLOAT_EQ(0.5f, s->PlanZoom);
    EXPECT_FLOAT_EQ(0.0f, s->CameraHeading);
    EXPECT_FLOAT_EQ(1.0f, s->ElevationZoom);
    EXPECT_EQ(934u, s->ViewFlags);
    EXPECT_EQ(24415, s->RenderColor.Red);
    EXPECT_EQ(36751, s->RenderColor.Green);
    EXPECT_EQ(12079, s->RenderColor.Blue);
    s->RenderColor = {0, 192, 1};
    s->ElevationZoom = 2.5f;
    scaler::ApplyNewViewSettings(s);
    EXPECT_EQ(1, s->RenderColor.Blue) << "any other ground colour stays";
    EXPECT_FLOAT_EQ(2.5f, s->ElevationZoom);
    FreeRecord(s);
}

} // namespace
