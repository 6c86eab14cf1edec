// Filling the renderer's settings from the design: folders, windows, the request, the camera of
// every navigation mode, the backdrop and terrain materials, the outdoor effect and the lights.
#include "view3d/window/render_settings_fill.h"

#include <windows.h>

#include <cstdio>
#include <cstring>
#include <new>

#include "content/textures/texture_paths.h"
#include "core/app/app_state.h"
#include "core/geometry/extents.h"
#include "core/needs/needs_materials.h"
#include "core/needs/needs_shell.h"
#include "core/records/document.h"
#include "core/records/palettes.h"
#include "core/records/texture_names.h"
#include "core/settings/design_settings.h"
#include "photorender/render_engine.h"
#include "view3d/scene/scene_records.h"
#include "view3d/window/final_render.h"

namespace {

// Library textures end below 15000; ids up to 19999 name no texture, custom textures start at
// kFirstCustomTextureId.
constexpr int32_t kFirstNoTextureId = 15000;
constexpr uint32_t kTopographyHidden = 32;
// Channels are 16 bits wide: 0x4848 is the 8-bit value 0x48 times 257, and 0x3838 is 0x38 times
// 257.
const LumoraColor kFixedColour = {0x4848, 0x3838, 0};

// The last part of a folder path ("...\Application Data\Domivo 15.0" gives "Domivo 15.0").
const char* LastFolderPart(const char* folder) {
    const char* last = folder;
    for (const char* p = folder; *p; ++p) {
        // A separator counts only when something follows it, so a path that ends in one does not
        // give an empty name. The result points into `folder` and lives no longer than it.
        if ((*p == '\\' || *p == '/') && p[1]) {
            last = p + 1;
        }
    }
    return last;
}

// `format` must hold exactly one %s, and `field` must have room for 260 characters, since that
// size is passed on whatever the real array is.
void FolderText(char* field, const char* format, const char* folder) {
    char text[1024];
    snprintf(text, sizeof text, format, folder);
    CopyRenderText(field, 260, text);
}

LumoraColor FromRgb16(const RGB16& c) {
    return {c.Red, c.Green, c.Blue};
}

// A material id as a texture path or a colour: library textures by their path, custom textures
// under "CustomTextures", otherwise the given colour or the palette entry's colour.
void ResolveMaterial(int32_t id, const RGB16& colour, char* path, LumoraColor* out, LumoraTextureSize* size) {
    // A palette reference is first turned into the texture its entry names; any other id is used
    // as it is. Exactly one branch below applies, and each leaves the outputs of the others
    // untouched, so the caller must have zeroed them: an empty path then means that the colour
    // counts.
    const bool paletteRef = IsPaletteRef(id);
    const int32_t texture = paletteRef ? ResolvePaletteTexture(id) : id;
    if (texture > 0 && texture < kFirstNoTextureId) {
        char relative[MAX_PATH] = "";
        GetTextureQtxPath(texture, relative, sizeof relative);
        CopyRenderText(path, 260, relative);
        if (size) {
            // Preset in case the lookup leaves them unwritten.
            int32_t w = 100, h = 100;
            GetTextureSize(texture, &w, &h);
            *size = LumoraMakeTextureSize(w, h);
        }
        return;
    }
    if (texture >= kFirstCustomTextureId) {
        const char* name = GetTextureNameById(texture);
        if (name && name[0]) {
            char relative[MAX_PATH];
            snprintf(relative, sizeof relative, "CustomTextures\\%s", name);
            CopyRenderText(path, 260, relative);
        }
        if (size) {
            int32_t w = 12, h = 12;
            GetCustomTextureSize(texture, &w, &h);
            *size = LumoraMakeTextureSize(w, h);
        }
        return;
    }
    *out = FromRgb16(colour);
    // The palette entry's colour replaces the one passed in. Multiplying by 257 spreads 8 bits
    // over the full 16: 255 becomes 65535 and 128 becomes 32896.
    if (paletteRef) {
        const COLORREF c = ResolvePaletteColor(id);
        *out = {(uint16_t)(GetRValue(c) * 257), (uint16_t)(GetGValue(c) * 257), (uint16_t)(GetBValue(c) * 257)};
    }
}

} // namespace

bool FillRenderSettings(RenderSettings* settings, const PhotoRenderRequest* request, bool final) {
    if (!settings) {
        return false;
    }
    // Everything not set below stays zero, which ResolveMaterial and the optional parts (request,
    // terrain grid) count on. A terrainGrid pointer already in the structure is overwritten
    // without being freed.
    memset(settings, 0, sizeof *settings);
    const Document* doc = g_App.currentDocument;
    const DesignSettings* s = doc ? doc->settings : nullptr;
    const char* library = LibraryRootFolder();
    HWND view = View3DWindow(), frame = FrameWindow();
    // A missing document makes `s` null as well, so `doc` can be used without a check after this
    // point. On this return the settings are zeroed, not left as they were.
    if (!g_App.programFolder || !library || !g_App.documentsFolder || !view || !frame || !s) {
        return false;
    }
    CopyRenderText(settings->dataFolderName, sizeof settings->dataFolderName,
                   g_App.userDataFolder ? LastFolderPart(g_App.userDataFolder) : g_App.productFolderName);
    FolderText(settings->textureFolder, "%s\\TEXTURES", library);
    FolderText(settings->iniPath, "%s\\PhotoRender.ini", g_App.programFolder);
    FolderText(settings->contentFolder, "%s\\Content", g_App.documentsFolder);
    // Without a request the output path, kind and size stay zero.
    if (request) {
        CopyRenderText(settings->outputPath, sizeof settings->outputPath, request->path);
        settings->outputKind = request->format;
        settings->outputWidth = request->width;
        settings->outputHeight = request->height;
    }
    settings->view = view;
    settings->frame = frame;
    GetClientRect(view, &settings->viewRect);
    settings->finalRender = final ? 1 : 0;
    settings->style = s->PhotoRenderStyle;
    settings->quality = 1.1f;
    const PhotoRenderBlock& photo = s->PhotoRenderSettings;
    settings->optionByte = photo.FlagB;
    settings->transparentShadows = photo.FlagC;
    settings->enhancedAntialiasing = photo.FlagsD[0];
    settings->navigationMode = s->NavigationMode;
    // Element 0 of EyePosition is the heading; the position is in elements 1 and 2.
    settings->walkEyeX = s->EyePosition[1];
    settings->walkEyeZ = s->EyePosition[2];
    settings->walkHeading = s->EyePosition[0];
    settings->walkPitch = s->EyeTilt;
    settings->walkEyeHeight = s->WalkthroughElevation;
    settings->walkFieldOfView = s->FieldOfView;
    settings->orbitTargetX = s->CameraOffset[0];
    settings->orbitTargetZ = s->CameraOffset[1];
    settings->flyAzimuth = s->CameraHeading;
    settings->flyPitch = s->CameraTilt;
    settings->aerialAzimuth = s->ViewHeading;
    settings->aerialAltitude = s->FlyAroundRadius;
    settings->flyDistance = s->FlyAroundDistance;
    settings->orbitFieldOfView = s->ViewAngle;
    ResolveMaterial(s->DefaultTextureId, s->SkyColor, settings->backdropTexture, &settings->backdropColor, nullptr);
    settings->effectKind = photo.ValueG;
    settings->effectColor = FromRgb16(photo.Color);
    // A percentage becomes a fraction, 50 giving 0.5; the float divisor keeps the division from
    // truncating.
    settings->effectDensity = photo.ValueH / 100.0f;
    settings->fogDistance = photo.ValueI;
    settings->fogHeight = photo.ValueJ;
    settings->flakeNearScale = photo.ValueK;
    settings->flakeFarScale = photo.ValueL;
    float box[6];
    SetEmptyExtentBox(box);
    ExtendExtentsByFloors(doc->firstLayer, 0, box, 0);
    // With nothing on the floors the box still holds its empty marker values, so it is zeroed to
    // give a rectangle built from zeros.
    if (IsEmptyExtentBox(box)) {
        memset(box, 0, sizeof box);
    }
    LumoraMakeRect(&settings->planExtents, box[2], box[5], box[1], box[4]);
    settings->terrainFlat = IsTerrainFlat() ? 1 : 0;
    settings->renderLotBase = s->RenderLotBase;
    // The flag bit means hidden while the setting means shown, hence the inversion.
    settings->showTopography = (s->ViewFlags & kTopographyHidden) ? 0 : 1;
    settings->lotExtensions = g_App.lotExtend ? 1 : 0;
    settings->fixedColor = kFixedColour;
    const int32_t rows = s->TerrainGridSize[0], columns = s->TerrainGridSize[1];
    // The sizes count cells, and heights sit at the corners, so each direction has one more node:
    // 10 rows by 20 columns need 11 * 21 = 231 floats. With no grid, a size out of range or a
    // failed allocation, the pointer and both counts stay zero and the fill still succeeds.
    if (doc->terrainGrid && rows >= 0 && columns >= 0 && rows < 100000 && columns < 100000) {
        const size_t nodes = ((size_t)rows + 1) * ((size_t)columns + 1);
        float* copy = new (std::nothrow) float[nodes]();
        if (copy) {
            memcpy(copy, doc->terrainGrid, nodes * sizeof(float));
            // The settings now hold their own copy, independent of the document's grid. It comes
            // from new[], so releasing it takes delete[].
            settings->terrainGrid = copy;
            settings->gridColumns = columns;
            settings->gridRows = rows;
        }
    }
    settings->gridCellSize = s->TerrainPatchSize;
    ResolveMaterial(s->TerrainTextureId, s->RenderColor, settings->terrainTexture, &settings->terrainColor,
                    &settings->terrainTextureSize);
    settings->adjustBackgroundBrightness = s->AutoAdjustLight;
    settings->sunlightOn = s->SunlightOn;
    settings->sceneLightOn = photo.FlagA;
    // Levels from 0 to 255 map to 0 to 1, so 51 gives 0.2.
    settings->sunLightLevel = photo.ValueA / 255.0f;
    settings->sceneLightLevel = photo.ValueC / 255.0f;
    return true;
}
