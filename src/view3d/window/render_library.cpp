// The engine's entry points in one replaceable table.
#include "view3d/window/render_library.h"

#include "photorender/render_engine.h"

namespace {

// Routes calls to the rendering engine through one pointer, which starts at this constant table
// and can be swapped while the program runs. The entries are matched to the members of
// RenderLibraryCalls by position alone, so both lists must keep the same order; two swapped
// entries of equal signature, such as beginPlane's and endPlane's neighbours without parameters,
// would still compile.
const RenderLibraryCalls kEngine = {
    LumoraInitialize,
    LumoraDrawScene,
    LumoraTerminate,
    LumoraAbortRender,
    LumoraCurrentStatus,
    LumoraBeginPlaneObject,
    LumoraEndPlaneObject,
    LumoraBeginPlane,
    LumoraEndPlane,
    LumoraAddPointToPlane,
    LumoraSetPlaneObjectColor,
    LumoraSetPlaneObjectTextureInfo,
    LumoraSetPlaneObjectBlendTextureInfo,
    LumoraSetPlaneObjectReflectanceID,
    LumoraSetPlaneObjectDisplacementID,
    LumoraSetPlaneObjectTranslucency,
    LumoraSetPlaneObjectRoofAngles,
    LumoraSetPlaneObjectGridMetrics,
    LumoraStorePlaneObjectGridPoint,
    LumoraAddLotTrimmingCurve,
    LumoraBeginLight,
    LumoraEndLight,
    LumoraSetLightIntensity,
    LumoraSetLightConeAngle,
    LumoraSetLightConeDeltaAngle,
    LumoraSetLightXZAngle,
    LumoraSetLightTiltAngle,
    LumoraSetLightSunAngles,
    LumoraSetLightPosition,
};

const RenderLibraryCalls* g_calls = &kEngine;

} // namespace

const RenderLibraryCalls& RenderLibrary() {
    return *g_calls;
}

void SetRenderLibrary(const RenderLibraryCalls* calls) {
    // Only the pointer is stored, so an installed table must stay alive until another call
    // replaces it.
    g_calls = calls ? calls : &kEngine;
}
