// The gathering of records into batches, shared by the general drawers of both frames.
#include "view3d/drawing/record_gathering.h"

#include <unordered_map>
#include <utility>

#include "content/textures/texture_paths.h"
#include "view3d/drawing/record_drawers.h"
#include "view3d/drawing/record_drawing.h"
#include "view3d/drawing/scene_batches.h"
#include "view3d/scene/scene_records.h"

namespace {

// Where the drawers gather, the steps of the records gathered, the decals each object had, and
// whether the record being gathered lies under a decal.
struct Gathering {
    SceneBatches* bases = nullptr;
    SceneBatches* decals = nullptr;
    OverlapSteps steps;
    std::unordered_map<const PlanObject*, int32_t> decalsOfObject;
    bool decalBase = false;
    uint8_t decalMark = 0;     // of the record under a decal being gathered
    std::pair<SceneBatches*, SceneBatches*> paused = {nullptr, nullptr};
};
Gathering g_gathering;

} // namespace

void GatherRecords(SceneBatches* bases, SceneBatches* decals) {
    g_gathering.steps.Clear();
    g_gathering.decalsOfObject.clear();
    g_gathering.decalBase = false;
    g_gathering.decalMark = 0;
    g_gathering.bases = bases;
    g_gathering.decals = decals;
    g_gathering.paused = {nullptr, nullptr};
}

void PauseGathering(bool paused) {
    if (paused && g_gathering.bases) {
        g_gathering.paused = {g_gathering.bases, g_gathering.decals};
        g_gathering.bases = g_gathering.decals = nullptr;
    } else if (!paused && g_gathering.paused.first) {
        g_gathering.bases = g_gathering.paused.first;
        g_gathering.decals = g_gathering.paused.second;
        g_gathering.paused = {nullptr, nullptr};
    }
}

bool GatheredRecordsReach(const SceneRecord* record) {
    return g_gathering.steps.Reaches(record);
}

BatchArrays* GatheringArrays(const RecordPaint& paint, int16_t pass, bool nearest, bool replacing) {
    SceneBatches* gathering = pass == kOverlayPass ? g_gathering.decals : g_gathering.bases;
    if (!gathering) {
        return nullptr;
    }
    const SceneRecord* record = paint.record;
    BatchState state = {};
    state.texture = paint.texture;
    state.opaqueAlpha = paint.texture >= kFirstCustomTexture && record->alpha == 255;
    if (pass == kOverlayPass) {
        state.decal = true;
        state.nearest = nearest;
        state.replacing = replacing;
        state.decalMark = g_gathering.decalMark;
        return gathering->ArraysFor(state);
    }
    if (g_gathering.decalBase) {
        int32_t& decals = g_gathering.decalsOfObject[record->ownerObject];
        g_gathering.decalMark = (uint8_t)(1 + decals++ % kDecalMarks);
        state.decalMark = g_gathering.decalMark;
    }
    state.step = g_gathering.steps.StepOf(record, state);
    return gathering->ArraysFor(state);
}

void GatherRecordWithDecal(SceneRecord* record, void (*drawer)(SceneRecord*, int16_t)) {
    g_gathering.decalBase = true;
    g_gathering.decalMark = 0;
    drawer(record, kOrdinaryPass);
    g_gathering.decalBase = false;
    // A record not drawn (filtered out) marks nothing, and its decal then draws nothing either.
    if (g_gathering.decalMark != 0) {
        drawer(record, kOverlayPass);
    }
    g_gathering.decalMark = 0;
}
