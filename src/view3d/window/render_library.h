// The rendering engine's entry points as the photo-render bridge calls them: one table, filled
// with the engine's own functions, that a test can replace with a recorder to see exactly what
// the bridge sends.
#pragma once

#include <cstdint>

#include "photorender/render_settings.h"

struct RenderLibraryCalls {
    int16_t (*initialize)(const RenderSettings* settings);
    void (*drawScene)();
    void (*terminate)();
    void (*abortRender)();
    int16_t (*currentStatus)();
    void (*beginPlaneObject)(int16_t kind, int32_t flags, int32_t serial, uint8_t flag);
    void (*endPlaneObject)();
    void (*beginPlane)(int16_t type);
    void (*endPlane)();
    void (*addPointToPlane)(const LumoraPoint* point);
    void (*setColor)(const LumoraColor* color);
    void (*setTextureInfo)(const char* relativePath, LumoraTextureSize size, float uScale, float vScale,
                           uint8_t mapping, uint8_t alpha);
    void (*setBlendTextureInfo)(const char* relativePath);
    void (*setReflectanceId)(int32_t id);
    void (*setDisplacementId)(int32_t id);
    void (*setTranslucency)(int16_t alpha);
    void (*setRoofAngles)(float direction, float pitch);
    void (*setGridMetrics)(int32_t columns, int32_t rows, int32_t cellX, int32_t cellZ, const LumoraRect* extent);
    void (*storeGridPoint)(float height);
    void (*addLotTrimmingCurve)(const LumoraPoint* points, int32_t count);
    void (*beginLight)(int kind);
    void (*endLight)();
    void (*setLightIntensity)(float intensity);
    void (*setLightConeAngle)(float degrees);
    void (*setLightConeDeltaAngle)(float degrees);
    void (*setLightXZAngle)(float degrees);
    void (*setLightTiltAngle)(float degrees);
    void (*setLightSunAngles)(float direction, float angle);
    void (*setLightPosition)(const LumoraPoint* point);
};

// The table in use: the engine's unless a test installed its own.
const RenderLibraryCalls& RenderLibrary();
// Installs a table; null puts the engine's back.
void SetRenderLibrary(const RenderLibraryCalls* calls);
