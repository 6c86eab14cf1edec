// Excavations of the terrain.
#include "plan/tools/building/excavation_tool.h"

#include "building/generation/child_regeneration.h"
#include "core/app/app_state.h"
#include "core/geometry/point_rows.h"
#include "core/ids/object_kinds.h"
#include "core/ids/tool_phases.h"
#include "core/needs/needs_scene.h"
#include "core/records/document.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "plan/tools/point_entry.h"

namespace {

constexpr int32_t kLandscapePlanBits = 128;
constexpr RGB16 kNoColour = {0xFFFF, 0xFFFF, 0xFFFF};
// The outline lies this far above the ground it cuts.
constexpr float kOutlineLift = 1.0f;

} // namespace

// Works on the outline in place: attributes first, then each point, and the two builds last. On
// success the pointer returned is the one passed in.
PlanObject* FinishExcavation(PlanObject* outline, const DesignSettings* settings) {
    if (!outline || !settings) {
        return nullptr;
    }
    if (outline->PointCount < 3) {
        // Two points cut nothing: the outline goes.
        FreePlanObject(outline);
        // The outline has just been freed here, so the caller's own pointer is dead as well and
        // must not be used after a null result.
        return nullptr;
    }
    outline->Kind = ObjectKind::GeneratedMesh;
    outline->Subkind = ObjectKind::GeneratedMesh;
    outline->PlanBits = kLandscapePlanBits;
    outline->LineColour = outline->FillColour = kNoColour;
    outline->Material = 0;
    outline->Material2 = outline->Material3 = 0;
    outline->Colour2 = outline->Colour3 = kNoColour;
    // One depth is stored twice, with opposite signs: a depth of 48 gives a Params[2] of 48 and an
    // Elevation of -48. Change the two together.
    outline->Params[2] = settings->ExcavationDepth;
    outline->Elevation = -settings->ExcavationDepth;
    outline->FloatAboveTerrain = 0;
    UpdateTextureProjection(outline);
    AssignRowLengths(outline);
    for (PathPoint* p = outline->FirstPoint; p; p = p->Next) {
        p->Material = p->Material2 = kExcavationTexture;
        p->Colour = p->Colour2 = kNoColour;
        for (auto& pair : p->TextureScales) {
            pair[0] = 100;
            pair[1] = 100;
        }
        // The shift is relative to the height the point already has, so finishing the same outline
        // twice would move it by 2.
        p->Height -= kOutlineLift;
    }
    // Both builds follow the last change to the object and its points, so they work from final
    // values.
    RegenerateChildMesh(outline);
    RebuildObject3D(outline);
    return outline;
}

void ExcavateTopographyTool(int32_t windowX, int32_t windowY, float x, float height, float y, int16_t phase) {
    const Document* doc = g_App.currentDocument;
    if (!doc || !doc->settings) {
        return;
    }
    // The point entry runs in every phase, since it draws the outline as it grows; its result is
    // used only at the release.
    PlanObject* outline = RunPointEntryTool(windowX, windowY, x, height, y, phase, 0, 1, ObjectKind::GeneratedMesh);
    if (phase == kToolRelease && outline) {
        FinishExcavation(outline, doc->settings);
    }
}
