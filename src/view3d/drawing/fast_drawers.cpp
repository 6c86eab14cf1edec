// The general record drawer of the interactive frame: the full-quality drawer's material, face
// shade, gradient and seam rules, without the final renderer's passes, with the navigation speed
// trading texture quality for frame rate.
#include "view3d/drawing/fast_drawers.h"

#include <windows.h>

#include <GL/gl.h>

#include "core/ids/object_kinds.h"
#include "core/records/groups.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "view3d/drawing/record_drawers.h"
#include "view3d/drawing/record_drawing.h"
#include "view3d/drawing/record_gathering.h"
#include "view3d/drawing/scene_draw_passes.h"
#include "view3d/scene/draped_regions.h"
#include "view3d/scene/scene_records.h"
#include "view3d/textures/texture_loading.h"

namespace {

constexpr int16_t kNoTextureSpeed = 9;       // faster than this: no textures at all
constexpr int16_t kNearestDecalSpeed = 7;    // faster than this: decals filtered by nearest texel
constexpr int16_t kReplacingDecalSpeed = 8;  // faster than this: decals laid over, not multiplied

bool IsOpeningFace(int16_t kind) {
    return kind == 1 || kind == 2 || kind == kSceneKindBaseTrim || kind == kSceneKindCrownTrim;
}

bool IsRoofObject(const PlanObject* obj) {
    return obj->Kind == ObjectKind::Roof || obj->Kind == ObjectKind::FreehandRoof;
}

// The records the interactive frame leaves out, before any work is done on them.
bool SkippedByFastDrawer(const SceneRecord* record, const DesignSettings* s, int16_t pass) {
    const int16_t kind = record->objectKind;
    if (pass == kOrdinaryPass && kind == ObjectKind::GeneratedMesh) {
        return true;
    }
    const PlanObject* owner = record->ownerObject;
    if ((s->ViewFlags & kRoofOnlyOpeningFaces) && IsOpeningFace(kind) && owner && !IsRoofObject(owner)) {
        return true;
    }
    if ((s->ViewFlags & kFlatGround) && kind == ObjectKind::ExcavatedTerrain) {
        return true;
    }
    return record->subjectObject == nullptr;
}

} // namespace

void DrawSceneRecordFast(SceneRecord* record, int16_t pass) {
    RecordPaint paint;
    if (!record || !BeginRecordPaint(&paint, record, pass)) {
        return;
    }
    DesignSettings* s = paint.settings;
    if (SkippedByFastDrawer(record, s, pass)) {
        return;
    }
    PlanObject* owner = record->ownerObject;
    // Regions lying on a sloped terrain are draped; a pick meets them through their patches alone.
    if (owner && DrawDrapedObjectForPick(owner, record)) {
        return;
    }
    float f, e;
    RecordRampSpan(record, s, &f, &e);

    FixUnsetPercentages(record);
    int32_t reference;
    float sx, sy;
    RecordSlot(record, pass, &reference, &sx, &sy);
    ResolveRecordTexture(&paint, reference, true);
    if (s->MovementSpeed > kNoTextureSpeed) {
        paint.texture = 0;
    }
    // Without a picture the decal would only whiten the surface under it.
    if (pass == kOverlayPass && !paint.texture) {
        return;
    }
    PlanObject* subject = record->subjectObject;
    const PlanObject* categoryObject = IsOpeningOnWall(subject->Kind) ? subject : GetRootObject(owner);
    ChooseBaseColour(&paint, categoryObject, PaperModelColour::kWhiteOrGrey);
    ShadeRecordColour(&paint);
    const bool replacingDecal = pass == kOverlayPass && s->MovementSpeed > kReplacingDecalSpeed;
    if (BatchArrays* gathered = GatheringArrays(paint, pass, s->MovementSpeed > kNearestDecalSpeed, replacingDecal)) {
        DrawRampedFaces(paint, RecordRampRule(record, s, f, e), sx, sy, false, gathered);
        UpdateSeamMemory(paint);
        return;
    }
    if (pass == kOverlayPass) {
        glDepthFunc(GL_EQUAL);
        glEnable(GL_BLEND);
        glBlendFunc(GL_ZERO, GL_SRC_COLOR);
    }
    BeginTextureState(paint, false, false);
    if (pass == kOverlayPass && s->MovementSpeed > kNearestDecalSpeed) {
        BindTextureFiltered(paint.texture, GL_NEAREST);
    }
    if (replacingDecal) {
        glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
    }
    const RampRule rule = RecordRampRule(record, s, f, e);
    DrawRampedFaces(paint, rule, sx, sy, false);
    UpdateSeamMemory(paint);
    if (replacingDecal) {
        glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    }
    EndTextureState(paint, false);
    if (pass == kOverlayPass) {
        glDisable(GL_BLEND);
        glDepthFunc(GL_LESS);
    }
}

void DrawSceneRecordOpeningFast(SceneRecord* record, int16_t pass) {
    DrawOpeningRecordFor(record, pass, ProjectingFrame::kInteractive);
}

void DrawSceneRecordProjectedFast(SceneRecord* record, int16_t pass) {
    DrawProjectedRecordFor(record, pass, ProjectingFrame::kInteractive);
}
