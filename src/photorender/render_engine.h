// The photo-realistic rendering engine as the program calls it. The engine is started once before
// the frame exists and terminated once after the message loop. Each render is one set of
// settings (LumoraInitialize), a scene and its lights sent on the user-interface thread, then
// LumoraDrawScene and LumoraTerminate on the render worker. The engine calls nothing of the
// program: it reads its own texture files and writes its own pictures.
//
// Space: x and z are the plan, y is the negated height (a point 96 inches up has y = -96), the
// convention of the program's scene records. Angles are degrees.
#pragma once

#include <windows.h>

#include <cstdint>

#include "photorender/render_settings.h"

// Starts the engine. A second start while running does nothing. Returns true when the engine runs.
bool LumoraStartRenderingEngine();

// Terminates the engine; nothing when it is not running.
void LumoraTerminateRenderingEngine();

// True between a start and its termination.
bool IsRenderingEngineRunning();

// Takes the settings of one render; 1 when it is ready for the scene, 0 otherwise. The settings
// are copied, and the terrain grid they point to becomes the engine's (freed by the engine, also
// when 0 is returned).
int16_t LumoraInitialize(const RenderSettings* settings);

// Draws the scene sent since LumoraInitialize into the picture; runs on the render worker and
// reports stages 0 to 5 through the settings' progress callback from that thread.
void LumoraDrawScene();

// Ends one render: writes the requested file, keeps the picture for LumoraCopyPicture when no file
// was asked for, and frees the scene.
void LumoraTerminate();

// Asks the running render to stop as soon as it can (checked per tile); the drawing then ends with
// status 2. Safe from any thread; nothing when none runs.
void LumoraAbortRender();

// 0 idle, 1 ready or drawing, 2 cancelled, 3 finished, 4 failed.
enum LumoraStatus : int16_t {
    kLumoraIdle = 0,
    kLumoraReady = 1,
    kLumoraCancelled = 2,
    kLumoraFinished = 3,
    kLumoraFailed = 4,
};
int16_t LumoraCurrentStatus();

// Copies the last picture kept for the program into a device context at (x, y); false when none.
bool LumoraCopyPicture(HDC dc, int x, int y);

// Builders that fill the caller's buffer and return it.
LumoraPoint* LumoraMake3DPoint(LumoraPoint* out, float x, float y, float z, float u, float v);
LumoraColor* LumoraMakeRGBColor(LumoraColor* out, uint16_t red, uint16_t green, uint16_t blue);
LumoraRect* LumoraMakeRect(LumoraRect* out, float a, float b, float c, float d);
LumoraTextureSize LumoraMakeTextureSize(int32_t width, int32_t height);

// One object of the scene: its polygons (type 0 a surface, type 1 a polygon cut out of the
// object's surfaces) and its material.
void LumoraBeginPlaneObject(int16_t kind, int32_t flags, int32_t serial, uint8_t flag);
void LumoraEndPlaneObject();
void LumoraBeginPlane(int16_t type);
void LumoraEndPlane();
void LumoraAddPointToPlane(const LumoraPoint* point);
void LumoraSetPlaneObjectColor(const LumoraColor* color);
// A texture relative to the texture folder (then the content folder); size in inches, scales
// multiply the size. mapping 1: the points' u and v (inches) place the texture; 0: it is laid
// flat on the surface from the world position. alpha 1: black texels are transparent.
void LumoraSetPlaneObjectTextureInfo(const char* relativePath, LumoraTextureSize size, float uScale, float vScale,
                                     uint8_t mapping, uint8_t alpha);
void LumoraSetPlaneObjectBlendTextureInfo(const char* relativePath);
// Reflectance ids: 1..17 reflect (id x 5 percent), 18 a lit lens that glows.
void LumoraSetPlaneObjectReflectanceID(int32_t id);
void LumoraSetPlaneObjectDisplacementID(int32_t id);
// 255 opaque, 0 invisible.
void LumoraSetPlaneObjectTranslucency(int16_t alpha);
void LumoraSetPlaneObjectRoofAngles(float direction, float pitch);
// A height field over the rectangle (z minimum, z maximum, x minimum, x maximum): columns x rows
// points follow, x running fastest, each a height above the base.
void LumoraSetPlaneObjectGridMetrics(int32_t columns, int32_t rows, int32_t cellX, int32_t cellZ,
                                     const LumoraRect* extent);
void LumoraStorePlaneObjectGridPoint(float height);
// An outline in the plan (x and z) inside which the terrain is cut away.
void LumoraAddLotTrimmingCurve(const LumoraPoint* points, int32_t count);

// Lights: 1 sun, 2 ambient, 3 eye light, 4 glow, others fixtures (a cone when given one).
void LumoraBeginLight(int kind);
void LumoraEndLight();
void LumoraSetLightIntensity(float intensity);
void LumoraSetLightConeAngle(float degrees);
void LumoraSetLightConeDeltaAngle(float degrees);
void LumoraSetLightXZAngle(float degrees);
void LumoraSetLightTiltAngle(float degrees);
// Direction in the plan (from +x towards +z) and height above the horizon of the sun.
void LumoraSetLightSunAngles(float direction, float angle);
void LumoraSetLightPosition(const LumoraPoint* point);
