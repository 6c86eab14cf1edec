// The fixed image sizes of the older settings blocks and the corrections applied after reading one.
#include "io/settings_images.h"

#include "core/app/app_state.h"
#include "core/base/memory.h"
#include "core/records/document.h"
#include "core/records/texture_names.h"
#include "core/settings/design_settings.h"
#include "io/byte_stream.h"
#include "io/object_records.h"

namespace {

struct ImageSize {
    int32_t version;
    int32_t size;
};

// The block only ever grew at its end, so each image is a prefix of today's layout.
constexpr ImageSize kImageSizes[] = {
    {10000, 794},   {10300, 1418},  {10350, 1444},  {10351, 1444},  {10400, 1592},
    {10410, 1614},  {10450, 1650},  {10500, 1798},  {10700, 1904},  {10701, 1904},
    {10750, 1904},  {10800, 3478},  {10900, 3650},  {11000, 3650},  {11100, 3662},
    {11200, 3698},  {11400, 3782},  {11410, 3920},  {11420, 3952},
};

constexpr int16_t kDefaultPickRadius = 12;
constexpr int16_t kOldShadowQuality = 5;
constexpr float kCurvedWallSegmentLength = 42.0f;
constexpr uint32_t kDetailPlanBit = 0x100;
constexpr int kDetailPlan = 8;

// Reads the length, which older files do not keep reliably, and the image.
void ReadImage(DesignSettings* settings, int32_t size) {
    ReadInt32Value();
    StreamRead(settings, size);
}

void CorrectImage(DesignSettings* s, int32_t version) {
    // The pick radius follows the program's snap sensitivity, not the file.
    const int16_t radius = (int16_t)g_App.selectRadius;
    s->PickRadius = radius > 0 ? radius : kDefaultPickRadius;
    s->CutawayState = 0;
    s->CrossHairsVisible = 0;
    s->RunStateC = 0;
    s->HideDoorsIn3D = 0;
    s->ShowFraming = 0;
    s->CurvedWallSegmentLength = kCurvedWallSegmentLength;
    s->ImageExportFlag = 0;
    s->ShadowQuality = kOldShadowQuality;
    if (version >= 10350) {
        s->PlanVisibility[kDetailPlan] |= kDetailPlanBit;
    }
    if (version <= 10351) {
        if (!(s->StudSpacing >= 6.0f)) {
            s->StudSpacing = 16.0f;
        }
        s->ElevationZoom = 1.0f;
        s->Modified = 0;
    }
    TerminateSettingsTexts(s);
    if (version >= 10800) {
        if (s->DefaultTextureId == -1 && s->DefaultTextureName[0] != '\0') {
            s->DefaultTextureId = RegisterTextureName(s->DefaultTextureName);
        }
        if (s->TerrainTextureId == -1 && s->TerrainTextureName[0] != '\0') {
            s->TerrainTextureId = (int16_t)RegisterTextureName(s->TerrainTextureName);
        }
    }
    // A textured sky or ground shows no colour of its own.
    if (s->DefaultTextureId != 0) {
        s->SkyColor = {0xFFFF, 0xFFFF, 0xFFFF};
    }
    if (s->TerrainTextureId != 0) {
        s->RenderColor = {0xFFFF, 0xFFFF, 0xFFFF};
    }
}

} // namespace

int32_t SettingsImageSize(int32_t version) {
    for (const ImageSize& entry : kImageSizes) {
        if (entry.version == version) {
            return entry.size;
        }
    }
    return 0;
}

bool IsAcceptedDesignVersion(int32_t version) {
    return version == kCurrentStreamVersion || SettingsImageSize(version) > 0;
}

DesignSettings* LoadSettingsImage(int32_t version) {
    Document* doc = g_App.currentDocument;
    const int32_t size = SettingsImageSize(version);
    if (!doc || size == 0) {
        return nullptr;
    }
    DesignSettings* settings = CreateDesignSettings();
    if (!settings) {
        return nullptr;
    }
    ReadImage(settings, size);
    FreeRecord(doc->settings);
    doc->settings = settings;
    CorrectImage(settings, version);
    return settings;
}

void SkipSettingsImage(int32_t version) {
    const int32_t size = SettingsImageSize(version);
    if (size == 0) {
        return;
    }
    ReadInt32Value();
    StreamSkip(size);
}
