// The description of one photo-realistic render as the program hands it to the engine, and the
// small value records the engine's calls take.
#pragma once

#include <windows.h>

#include <cstdint>

struct LumoraPoint {
    float x, y, z, u, v;
    uint8_t unused[12];
};

struct LumoraColor {
    uint16_t red, green, blue; // 0 to 65535
};

struct LumoraRect {
    float a, b, c, d;
};

struct LumoraTextureSize {
    int32_t width, height;
};

// Called on the render worker with the stage reached: 0 started, 1 scene prepared, 2 drawing,
// 3 shadows and effects, 4 style and output, 5 done.
typedef void (*RenderProgressFn)(int16_t stage);

// Output kinds: 0 the picture is kept for the program; 100 a BMP to outputPath, or to PRINT3D.BMP
// in the per-user data folder when no path is given; 101 JPEG, 102 PNG, 103 TIFF to outputPath;
// any other kind a BMP there.
constexpr int16_t kRenderOutputNone = 0;
constexpr int16_t kRenderOutputPrint = 100;
constexpr int16_t kRenderOutputJpeg = 101;
constexpr int16_t kRenderOutputPng = 102;
constexpr int16_t kRenderOutputTiff = 103;

// Styles: filters over the shaded picture.
constexpr int16_t kRenderStyleContour = 5550;
constexpr int16_t kRenderStyleHatch = 5551;
constexpr int16_t kRenderStyleMosaic = 5552;
constexpr int16_t kRenderStyleOilPainting = 5553;
constexpr int16_t kRenderStyleShaded = 5554;
constexpr int16_t kRenderStyleStipple = 5555;

// Effects.
constexpr int16_t kRenderEffectNone = 0;
constexpr int16_t kRenderEffectFog = 1;
constexpr int16_t kRenderEffectGroundFog = 2;
constexpr int16_t kRenderEffectSnow = 3;

// Field order is the interface; strings are zero-terminated in their fixed fields. Cameras:
// walk-through stands at (walkEyeX, walkEyeHeight, walkEyeZ) looking along walkHeading (plan
// degrees from +x towards +z) tilted down by walkPitch; fly-around looks at the orbit target from
// flyDistance at flyAzimuth, flyPitch above the ground; aerial looks straight down from
// aerialAltitude over the orbit target, turned by aerialAzimuth. Fields of view are vertical.
struct RenderSettings {
    char dataFolderName[260];
    char textureFolder[260];
    char iniPath[260];
    char outputPath[260];
    char contentFolder[260];
    int16_t outputKind;
    int16_t unused0;
    HWND view;
    HWND frame;
    RECT viewRect;
    int16_t finalRender;
    int16_t style;
    int32_t outputWidth;
    int32_t outputHeight;
    float quality;
    uint8_t optionByte;
    uint8_t transparentShadows;
    uint8_t enhancedAntialiasing;
    uint8_t unused1;
    RenderProgressFn progress;
    int16_t navigationMode; // 1 walk-through, 2 fly-around, 3 aerial
    int16_t unused2;
    float walkEyeX, walkEyeZ, walkHeading, walkPitch, walkEyeHeight, walkFieldOfView;
    float orbitTargetX, orbitTargetZ, flyAzimuth, flyPitch, aerialAzimuth, aerialAltitude, flyDistance;
    float orbitFieldOfView;
    char backdropTexture[260];
    LumoraColor backdropColor;
    int16_t effectKind;
    LumoraColor effectColor;
    int16_t unused3;
    float effectDensity; // 0 to 1
    float fogDistance, fogHeight, flakeNearScale, flakeFarScale;
    LumoraRect planExtents; // z minimum, z maximum, x minimum, x maximum
    uint8_t terrainFlat;
    uint8_t renderLotBase;
    uint8_t showTopography;
    uint8_t lotExtensions;
    LumoraColor fixedColor;
    int16_t unused4;
    float* terrainGrid; // (gridColumns + 1) x (gridRows + 1) heights, x fastest; owned by the engine once given
    int32_t gridColumns;
    int32_t gridRows;
    float gridCellSize;
    char terrainTexture[260];
    LumoraTextureSize terrainTextureSize;
    LumoraColor terrainColor;
    uint8_t adjustBackgroundBrightness;
    uint8_t sunlightOn;
    uint8_t sceneLightOn;
    uint8_t unused5[3];
    float sunLightLevel;   // 0 to 1
    float sceneLightLevel; // 0 to 1
};

// Copies text into a fixed field, cut to fit and always terminated.
void CopyRenderText(char* field, size_t size, const char* text);
