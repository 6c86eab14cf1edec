// Defaults of the scaler's settings record and the values a new view gives it.
#include "scaler/design_settings.h"

#include <cstring>

#include "core/base/memory.h"
#include "scaler/plan_objects.h"

namespace scaler {

namespace {

constexpr RGB16 kWhite = {0xFFFF, 0xFFFF, 0xFFFF};

// The ground green of older designs, and the lawn green a new view puts in its place.
constexpr RGB16 kOldGroundGreen = {0, 192, 0};
constexpr RGB16 kLawnGreen = {24415, 36751, 12079};

// The options word of the 3D view: the masks 2, 4, 32, 128, 256 and 512.
constexpr uint32_t kViewOptions = 934;

// The text alignment code new texts take.
constexpr int16_t kTextAlignment = 41;

// Where the scaler's own defaults differ from those of a design opened in the main program.
void SetScalerDefaults(DesignSettings* s) {
    s->SnapToGrid = 0;
    s->ForegroundColor = {0, 16448, 34952};
    s->PickRadius = 5;
    s->PlanZoom = 0.6f;
    s->DimensionColor = kWhite;
    s->UnitSystem = kUnitSystemImperial;
    s->PrintZoom = 0.6f;
    s->PrintScale = 10;
    s->TerrainTextureId = 1150;
    s->ViewDistance = 0.0f;
    const uint32_t plans[10] = {1, 1, 14, 6, 10, 18, 34, 66, 130, 0};
    s->VisiblePlans = plans[0];
    memcpy(s->PlanVisibility, plans + 1, sizeof s->PlanVisibility);
    s->CurrentPlanBits = 1;
    s->TextureValue = 255;
    s->ViewStateB = 1;
    s->ShadowQuality = 0;
    s->TubLength = 72.0f;
    s->TubWidth = 72.0f;
    s->TopoElevation = 24.0f;
    s->ViewFlags = kViewOptions;
    s->CurvedWallSegmentLength = 15.0f;
}

} // namespace

DesignSettings* CreateDesignSettings() {
    DesignSettings* settings = AllocRecordOf<DesignSettings>("DesignSettings");
    scaler::InitDesignSettings(settings);
    return settings;
}

void InitDesignSettings(DesignSettings* s) {
    if (!s) {
        return;
    }
    memset(s, 0, sizeof *s);
    FillSettingsDefaults(s, false);
    SetScalerDefaults(s);
    s->OptionFlags = 0x80000;
    SyncDimensionStyleFlags(s);
    SyncPrecisionFlags(s);
    SyncSettingsChoiceFlags(s);
    s->PropertyTemplate = SharedAttributesOfSettings(s, 0, kTextAlignment);
    s->WorkingElevationShown = {1, 1, s->WorkingElevation};
    // The scaler's record ends with the four material scales: nothing after them is carried.
    memset(reinterpret_cast<char*>(s) + kScalerSettingsSize, 0, sizeof *s - kScalerSettingsSize);
    g_NextObjectSerial = 1;
    g_NextPointId = 1;
}

void ApplyNewViewSettings(DesignSettings* s) {
    if (!s) {
        return;
    }
    s->SnapToGrid = 0;
    s->PlanZoom = 0.5f;
    s->ToolValue = 100;
    s->RenderStyle = 5;
    s->CameraHeading = 0.0f;
    s->ImageExportFlag = 0;
    if (!(s->ElevationZoom > 0.0f)) {
        s->ElevationZoom = 1.0f;
    }
    s->TextureValue = 255;
    s->TrensaMode = 0;
    s->ViewStateB = 1;
    s->WorkingElevation = 0.0f;
    s->ViewFlags = kViewOptions;
    const RGB16 ground = s->RenderColor;
    if (ground.Red == kOldGroundGreen.Red && ground.Green == kOldGroundGreen.Green &&
        ground.Blue == kOldGroundGreen.Blue) {
        s->RenderColor = kLawnGreen;
    }
}

} // namespace scaler
