// Casing records of openings.
#include "view3d/scene/opening_casings.h"

#include <vector>

#include "building/openings/opening_linings.h"
#include "core/records/opening_record.h"
#include "view3d/scene/scene_records.h"
#include "view3d/scene/scene_state.h"
#include "view3d/scene/wall_geometry.h"
#include "view3d/scene/wall_opening_builders.h"

namespace {

// Scene kinds that tell which side of the wall a casing record belongs to.
constexpr int16_t kSideACasingKind = 1;
constexpr int16_t kSideBCasingKind = 2;

} // namespace

PlanObject* OpeningFaceHost() {
    // The part under construction is preferred; the root takes the records when no part is being
    // built.
    return g_Scene.buildPart ? g_Scene.buildPart : g_Scene.buildRoot;
}

void SetCasingMaterial(SceneRecord* record, OpeningRecord* opening, bool sideB) {
    int32_t* texture = sideB ? &opening->sideBTexture : &opening->sideATexture;
    RGB16* colour = sideB ? &opening->sideBColour : &opening->sideAColour;
    // Stored as two separate fields for each side, so they are gathered here and written to the
    // scales below; SetRecordMaterial gets null for them.
    const uint16_t size[2] = {sideB ? opening->sideBTextureWidth : opening->sideATextureWidth,
                              sideB ? opening->sideBTextureHeight : opening->sideATextureHeight};
    int32_t* effects[2] = {sideB ? &opening->sideBEffectA : &opening->sideAEffectA,
                           sideB ? &opening->sideBEffectB : &opening->sideAEffectB};
    // Both slots get the same side's material, so the casing looks alike whichever slot is drawn.
    for (bool slotA : {true, false}) {
        SetRecordMaterial(record, slotA, texture, colour, nullptr);
        (slotA ? record->colourA : record->colourB) = *colour;
        int16_t* scale = slotA ? record->scaleA : record->scaleB;
        scale[0] = static_cast<int16_t>(size[0]);
        scale[1] = static_cast<int16_t>(size[1]);
        int32_t* values = slotA ? record->effectsA : record->effectsB;
        int32_t** refs = slotA ? record->effectRefsA : record->effectRefsB;
        for (int i = 0; i < 2; i++) {
            // Keeps the current value and also the address of the opening's field, so the record
            // refers into the opening record.
            values[i] = *effects[i];
            refs[i] = effects[i];
        }
    }
}

void BuildOpeningCasing(OpeningRecord* opening, PlanObject* outlines, int sideFlag, float floorDepth) {
    const std::vector<SceneQuad> quads = OpeningCasingQuads(opening, outlines, sideFlag, floorDepth);
    if (quads.empty()) {
        return;
    }
    // One record per face of the wall, a face per quad: the casing is one material and one pick
    // target, and a record of its own per quad made most of the cost of building a wall.
    SceneRecord* record = CreateSceneRecord();
    // Not attached yet, so a failed copy has to free the record here.
    if (!AppendQuadCopies(record, quads.data(), quads.size())) {
        FreeSceneRecord(record);
        return;
    }
    // A side flag of 1 means side B and other values side A, for the material and the kind alike.
    SetCasingMaterial(record, opening, sideFlag == 1);
    record->objectKind = sideFlag == 1 ? kSideBCasingKind : kSideACasingKind;
    AttachFaceToObject(record, OpeningFaceHost());
    SetLinkedRecordSubject(record, GetOpeningPickTarget(opening));
}
