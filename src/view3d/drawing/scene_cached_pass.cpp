// The interactive twin of the full-quality pass: the scene drawn once with the display-list
// drawers into a display list, which later frames replay; plants and picture planes stay outside
// the list because they turn to face the camera.
#include <windows.h>

#include <GL/gl.h>

#include <cmath>
#include <vector>

#include "core/app/app_state.h"
#include "core/ids/object_kinds.h"
#include "core/records/layers.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "view3d/drawing/draw_pass_steps.h"
#include "view3d/drawing/fast_drawers.h"
#include "view3d/drawing/mesh_drawers.h"
#include "view3d/drawing/plant_billboards.h"
#include "view3d/drawing/record_drawing.h"
#include "view3d/drawing/record_gathering.h"
#include "view3d/drawing/scene_batches.h"
#include "view3d/drawing/scene_draw_passes.h"
#include "view3d/drawing/scene_playback.h"
#include "view3d/frame/frame_state.h"
#include "view3d/scene/picture_panels.h"
#include "view3d/scene/scene_records.h"
#include "view3d/scene/scene_state.h"

namespace {

// The recorded scene of the interaction, and whether the scene is drawn in batches at all.
ScenePlayback g_playback;
bool g_sceneBatching = true;

// The records that face the camera (plants and picture planes), drawn after the recorded scene at
// every frame: found when the scene is recorded, so that replays need not walk every record.
struct FacingRecords {
    const SceneRecord* list = nullptr;   // the scene they were found in; null: not known
    std::vector<SceneRecord*> records;
};
FacingRecords g_facing;

bool FacesTheCamera(const SceneRecord* record) {
    const int16_t k = record->recordClass;
    return k == kSceneClassPlant || k == kSceneClassCustomPlant || k == kSceneClassPicturePlane;
}

void FindFacingRecords(SceneRecord* list) {
    g_facing.records.clear();
    for (SceneRecord* record = list; record; record = record->next) {
        if (FacesTheCamera(record)) {
            g_facing.records.push_back(record);
        }
    }
    g_facing.list = list;
}

void DrawFacingRecord(SceneRecord* record, uint32_t options) {
    const int16_t k = record->recordClass;
    if (k == kSceneClassPlant || k == kSceneClassCustomPlant) {
        if ((g_Frame.picking && !g_Frame.plantPick) || (options & kHidePlants)) {
            return;
        }
        if (g_Frame.namePlants || g_Frame.plantPick) {
            glLoadName(NameOfRecord(record));
        }
        DrawPlantBillboardFast(record);
    } else if (k == kSceneClassPicturePlane) {
        if (g_Frame.namePlants || g_Frame.picking) {
            glLoadName(NameOfRecord(record));
        }
        DrawPictureRecordFast(record);
    }
}

void DrawFastByKind(SceneRecord* record) {
    const int16_t kind = record->objectKind;
    if (kind >= 1 && kind <= 5) {
        DrawSceneRecordOpeningFast(record, 0);
    } else if (kind == ObjectKind::LibraryObject) {
        if (AsksForProjection(record->sourceObject)) {
            DrawSceneRecordProjectedFast(record, 0);
        } else {
            DrawSceneRecordFast(record, 0);
        }
    } else if (kind == ObjectKind::Edging || kind == kSceneKindRoofSoffit) {
        DrawSceneRecordProjectedFast(record, 0);
    } else if (kind == kSceneKindImportedMesh) {
        if (record->ownerObject && MeshMappingValue(record->ownerObject) == 1) {
            DrawMeshRecordUVFast(record);
        } else {
            DrawMeshRecordFast(record);
        }
    } else {
        DrawSceneRecordFast(record, 0);
    }
}

// `gathered`: the general drawer gathers its faces into batches (GatherFastRecords); a decal then
// needs no stencil of its own, as its batch is drawn at equal depth after every surface.
void DrawCachedRecord(SceneRecord* record, const DesignSettings* s, bool gathered) {
    if (record->cutters) {
        BeginStencilCut(false, g_Frame.stencilRef);
        for (SceneRecord* cutter = record->cutters; cutter; cutter = cutter->next) {
            DrawSceneRecordFast(cutter, 0);
        }
        glShadeModel(GL_SMOOTH);
        glEnable(GL_DEPTH_TEST);
        WritesOnAfterStencil(s);
        glStencilFunc(GL_NOTEQUAL, (GLint)g_Frame.stencilRef, 0xFF);
        glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
        DrawSceneRecordFast(record, 0);
        for (SceneRecord* child = record->children; child; child = child->next) {
            NameIfPicking(child);
            DrawSceneRecordFast(child, 0);
        }
        glDisable(GL_STENCIL_TEST);
        AdvanceStencilReference();
        return;
    }
    const int16_t kind = record->objectKind;
    const bool plainKind = !(kind >= 1 && kind <= 5) && kind != ObjectKind::LibraryObject &&
                           kind != ObjectKind::Edging && kind != kSceneKindRoofSoffit &&
                           kind != kSceneKindImportedMesh;
    if (plainKind && record->overlayTexture && !s->TrensaMode && s->RenderStyle != kStyleWireframe && gathered) {
        GatherRecordWithDecal(record, DrawSceneRecordFast);
    } else if (plainKind && record->overlayTexture && !s->TrensaMode && s->RenderStyle != kStyleWireframe) {
        glEnable(GL_STENCIL_TEST);
        glStencilFunc(GL_ALWAYS, (GLint)g_Frame.stencilRef, 0xFF);
        glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
        DrawSceneRecordFast(record, 0);
        glStencilFunc(GL_EQUAL, (GLint)g_Frame.stencilRef, 0xFF);
        glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
        DrawSceneRecordFast(record, 2);
        glDisable(GL_STENCIL_TEST);
        AdvanceStencilReference();
    } else {
        DrawFastByKind(record);
    }
    for (SceneRecord* child = record->children; child; child = child->next) {
        NameIfPicking(child);
        const int16_t childKind = child->objectKind;
        if ((childKind >= 1 && childKind <= 5) || childKind == ObjectKind::LibraryObject ||
            childKind == ObjectKind::Edging || childKind == 100) {
            DrawFastByKind(child);
        } else {
            DrawSceneRecordFast(child, 0);
        }
    }
}

bool IsPlainKind(const SceneRecord* record) {
    const int16_t kind = record->objectKind;
    if (kind == ObjectKind::LibraryObject) {
        return !AsksForProjection(record->sourceObject);
    }
    return !(kind >= 1 && kind <= 5) && kind != ObjectKind::Edging && kind != kSceneKindRoofSoffit &&
           kind != kSceneKindImportedMesh;
}

// Whether the record and its children are drawn by the general drawer alone, with nothing but
// texture state between them: no stencil cut, no decal, no region draped over the terrain.
bool DrawsInMergedRow(const SceneRecord* record, const DesignSettings* s) {
    if (record->cutters || !IsPlainKind(record) ||
        (record->overlayTexture && !s->TrensaMode && s->RenderStyle != kStyleWireframe)) {
        return false;
    }
    if (record->ownerObject && record->ownerObject->FloatAboveTerrain) {
        return false;
    }
    for (const SceneRecord* child = record->children; child; child = child->next) {
        if (!IsPlainKind(child) || (child->ownerObject && child->ownerObject->FloatAboveTerrain)) {
            return false;
        }
    }
    return true;
}

// The pick region as clip space: a record whose box lies wholly beyond one side of it cannot be
// hit, and a pick need not draw it. Selection mode sends every vertex of what is drawn through the
// renderer's slow path, so this leaves a pick the few records near the click.
class PickRegion {
public:
    // The region of the matrices in force; `load` false makes none (no pick).
    explicit PickRegion(bool load) {
        if (!load) {
            return;
        }
        GLfloat projection[16], modelview[16];
        glGetFloatv(GL_PROJECTION_MATRIX, projection);
        glGetFloatv(GL_MODELVIEW_MATRIX, modelview);
        for (int column = 0; column < 4; column++) {
            for (int row = 0; row < 4; row++) {
                double sum = 0.0;
                for (int k = 0; k < 4; k++) {
                    sum += (double)projection[k * 4 + row] * modelview[column * 4 + k];
                }
                clip_[column * 4 + row] = sum;
            }
        }
    }

    // Whether anything of the record, its children or its cutters can reach the region. Records
    // not drawn from their faces (meshes, regions draped over the terrain) always can.
    bool MayHit(const SceneRecord* record) const {
        Box box;
        return !AddRecord(record, &box) || box.empty || !Outside(box);
    }

private:
    struct Box {
        bool empty = true;
        double low[3] = {0, 0, 0}, high[3] = {0, 0, 0};
    };

    // False when the record's drawing does not follow its faces.
    static bool AddFaces(const SceneRecord* r, Box* box) {
        if (r->objectKind == kSceneKindImportedMesh ||
            (r->ownerObject && r->ownerObject->FloatAboveTerrain)) {
            return false;
        }
        for (const SceneFace* face = r->firstFace; face; face = face->next) {
            for (int32_t i = 0; i < face->vertexCount; i++) {
                const SceneVertex& v = face->vertices[i];
                const double p[3] = {v.x, -v.height, v.z};
                for (int a = 0; a < 3; a++) {
                    if (box->empty || p[a] < box->low[a]) {
                        box->low[a] = p[a];
                    }
                    if (box->empty || p[a] > box->high[a]) {
                        box->high[a] = p[a];
                    }
                }
                box->empty = false;
            }
        }
        return true;
    }

    static bool AddRecord(const SceneRecord* record, Box* box) {
        if (!AddFaces(record, box)) {
            return false;
        }
        for (const SceneRecord* chain : {record->children, record->cutters}) {
            for (const SceneRecord* r = chain; r; r = r->next) {
                if (!AddFaces(r, box)) {
                    return false;
                }
            }
        }
        return true;
    }

    // All eight corners beyond one of the six sides of the clip volume (with a margin for
    // rounding, so that a box touching a side is kept).
    bool Outside(const Box& box) const {
        double corners[8][4];
        for (int c = 0; c < 8; c++) {
            const double p[3] = {(c & 1) ? box.high[0] : box.low[0], (c & 2) ? box.high[1] : box.low[1],
                                 (c & 4) ? box.high[2] : box.low[2]};
            for (int row = 0; row < 4; row++) {
                corners[c][row] = clip_[row] * p[0] + clip_[4 + row] * p[1] + clip_[8 + row] * p[2] + clip_[12 + row];
            }
        }
        for (int axis = 0; axis < 3; axis++) {
            for (double sign : {1.0, -1.0}) {
                bool allBeyond = true;
                for (int c = 0; c < 8 && allBeyond; c++) {
                    const double along = sign * corners[c][axis], w = corners[c][3];
                    allBeyond = along - w > 1e-4 * (std::fabs(along) + std::fabs(w) + 1.0);
                }
                if (allBeyond) {
                    return true;
                }
            }
        }
        return false;
    }

    double clip_[16] = {};
};

bool SkippedByCachedPass(const SceneRecord* r, uint32_t options, bool* cutterSeen) {
    if (r->sourceObject && r->sourceObject->Kind == ObjectKind::OpeningCutout && !g_Frame.picking) {
        return true;
    }
    const int16_t k = r->recordClass;
    if (k == kSceneClassPlant || k == kSceneClassCustomPlant || k == kSceneClassPicturePlane) {
        return true;
    }
    switch (r->objectKind) {
    case 48: case 127: case 171:
        *cutterSeen = true;
        return true;
    case 36: case 46: case 47: case 51: case 173:
        return true;
    case 212:
        return false;
    default:
        return !PassesVisibilityFilter(r, options);
    }
}

// The records the passes after the record pass draw, found while the record pass walks the list
// (in list order), so that the scene's twenty thousand records are walked once.
struct PassRecords {
    std::vector<SceneRecord*> slabs;          // floors, room floor and base surfaces, undersides, decks
    std::vector<SceneRecord*> cutouts;        // cut-outs, their undersides and pool water
    std::vector<SceneRecord*> gridSurfaces;
    FloorPassRecords floorPass;

    void Add(SceneRecord* r) {
        const int16_t kind = r->objectKind;
        if (kind == ObjectKind::Floor || kind == ObjectKind::RoomFloorSurface || kind == ObjectKind::RoomBaseSurface ||
            kind == ObjectKind::FloorUnderside || kind == ObjectKind::Deck) {
            slabs.push_back(r);
        } else if (kind == ObjectKind::Cutout || kind == ObjectKind::CutoutUnderside || kind == kSceneKindPoolWater) {
            cutouts.push_back(r);
        } else if (kind == kSceneKindGridSurface) {
            gridSurfaces.push_back(r);
        }
        AddFloorPassRecord(r, &floorPass);
    }
};

void DrawFloorSlabs(const PassRecords& records, const DesignSettings* s, bool cutters, ScenePlayback* playback) {
    Layer* floors[3];
    FloorsInOrder(floors);
    const bool walkThrough = s->NavigationMode == 1;
    for (Layer* floor : floors) {
        if (!floor) {
            continue;
        }
        if (cutters) {
            BeginStencilCut(false, g_Frame.stencilRef);
            for (SceneRecord* c : records.cutouts) {
                const int16_t kind = c->objectKind;
                if ((kind != ObjectKind::Cutout && kind != ObjectKind::CutoutUnderside &&
                     kind != kSceneKindPoolWater) ||
                    !OnFloorOrMissing(c->ownerObject, floor)) {
                    continue;
                }
                const bool above = !walkThrough || !c->firstFace || c->firstFace->vertexCount == 0 ||
                                   s->WalkthroughElevation > -c->firstFace->vertices[0].height;
                if ((kind == ObjectKind::Cutout && above) ||
                    (kind == ObjectKind::CutoutUnderside && !above) || kind == kSceneKindPoolWater) {
                    DrawSceneRecordFast(c, 0);
                }
            }
            WritesOnAfterStencil(s);
            glStencilFunc(GL_NOTEQUAL, (GLint)g_Frame.stencilRef, 0xFF);
            glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
        }
        SceneBatches slabs;
        if (playback) {
            GatherRecords(&slabs, nullptr);
        }
        for (SceneRecord* r : records.slabs) {
            const int16_t kind = r->objectKind;
            if (kind != ObjectKind::Floor && kind != ObjectKind::RoomFloorSurface &&
                kind != ObjectKind::RoomBaseSurface && kind != ObjectKind::FloorUnderside &&
                kind != ObjectKind::Deck) {
                continue;
            }
            const PlanObject* owner = r->ownerObject;
            if (owner &&
                (owner->Layer != floor || owner->Subkind == kSubkindPoolGroup || owner->Subkind == 177)) {
                continue;
            }
            NameIfPicking(r);
            DrawSceneRecordFast(r, 0);
        }
        if (playback) {
            GatherRecords(nullptr, nullptr);
            playback->Place(std::move(slabs));
        }
        if (cutters) {
            glDisable(GL_STENCIL_TEST);
            AdvanceStencilReference();
        }
    }
}

void DrawMaskedFills(const PassRecords& records, const DesignSettings* s) {
    BeginStencilCut(false, g_Frame.stencilRef);
    for (SceneRecord* r : records.cutouts) {
        if (r->objectKind == kSceneKindPoolWater) {
            DrawSceneRecordFast(r, 0);
        }
    }
    WritesOnAfterStencil(s);
    glStencilFunc(GL_EQUAL, (GLint)g_Frame.stencilRef, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    for (SceneRecord* r : records.gridSurfaces) {
        DrawSceneRecordFast(r, 0);
    }
    glStencilFunc(GL_NOTEQUAL, (GLint)g_Frame.stencilRef, 0xFF);
    glDisable(GL_STENCIL_TEST);
    AdvanceStencilReference();
}

// Whether the record and its children are drawn by the general drawer alone (with its decal),
// so that all of it can be gathered into batches: not a region draped over the terrain, which is
// drawn as patches of its own.
bool GathersWhole(const SceneRecord* record) {
    auto draped = [](const SceneRecord* r) { return r->ownerObject && r->ownerObject->FloatAboveTerrain; };
    if (record->cutters || !IsPlainKind(record) || draped(record)) {
        return false;
    }
    for (const SceneRecord* child = record->children; child; child = child->next) {
        if (!IsPlainKind(child) || draped(child)) {
            return false;
        }
    }
    return true;
}

// Records the scene into the playback in batches: the records the general drawer draws alone
// are gathered into batches of one state each, with their decals; the others (stencil cuts, the
// drawers that set state of their own) are drawn into display lists in their place. Where such a
// record lies near a gathered one that came before it, the batches so far go out first, so that
// every pair of records that may meet at equal depth is drawn in its order. The floors' slabs are
// batched floor by floor inside their cuts.
void RecordBatchedScene(SceneRecord* list, const DesignSettings* s) {
    const uint32_t options = s->ViewFlags;
    bool cutters = false;
    // The decals go out right after the surfaces they lie on, in the same batches.
    SceneBatches batches;
    GatherRecords(&batches, &batches);
    PassRecords later;
    g_facing.records.clear();
    for (SceneRecord* record = list; record; record = record->next) {
        later.Add(record);
        if (FacesTheCamera(record)) {
            g_facing.records.push_back(record);
        }
        if (SkippedByCachedPass(record, options, &cutters)) {
            continue;
        }
        if (GathersWhole(record)) {
            DrawCachedRecord(record, s, true);
            continue;
        }
        if (GatheredRecordsReach(record)) {
            GatherRecords(nullptr, nullptr);
            g_playback.Place(std::move(batches));
            batches = SceneBatches();
            GatherRecords(&batches, &batches);
        }
        PauseGathering(true);
        DrawCachedRecord(record, s, false);
        PauseGathering(false);
    }
    g_facing.list = list;
    GatherRecords(nullptr, nullptr);
    g_playback.Place(std::move(batches));
    DrawFloorSlabs(later, s, cutters, &g_playback);
    DrawCabinetCutPass(later.floorPass, true);
    DrawLevelCutPass(later.floorPass, true);
    if (cutters) {
        DrawMaskedFills(later, s);
    }
}

// The record-by-record drawing of the scene, recorded into one display list (not for a pick or in
// the wireframe style).
void DrawRecordByRecord(SceneRecord* list, const DesignSettings* s) {
    const uint32_t options = s->ViewFlags;
    bool compiling = false;
    // A pick's drawing carries its region and names and is dropped with the pick: it is drawn
    // without being recorded.
    if (s->RenderStyle != kStyleWireframe && !g_Frame.picking) {
        const GLuint id = glGenLists(1);
        if (id != 0) {
            g_Scene.displayList = id;
            glNewList(id, GL_COMPILE_AND_EXECUTE);
            compiling = true;
        }
    }
    bool cutters = false;
    const PickRegion pickRegion(g_Frame.picking != 0);
    const PickRegion* region = g_Frame.picking ? &pickRegion : nullptr;
    PassRecords later;
    for (SceneRecord* record = list; record; record = record->next) {
        later.Add(record);
        if (SkippedByCachedPass(record, options, &cutters) || (region && !region->MayHit(record))) {
            continue;
        }
        NameIfPicking(record);
        // A pick names every record by itself: nothing is merged then.
        SetRecordMerging(!g_Frame.picking && DrawsInMergedRow(record, s));
        DrawCachedRecord(record, s, false);
    }
    SetRecordMerging(false);
    DrawFloorSlabs(later, s, cutters, nullptr);
    DrawCabinetCutPass(later.floorPass, true);
    DrawLevelCutPass(later.floorPass, true);
    if (!g_Frame.picking && cutters) {
        DrawMaskedFills(later, s);
    }
    if (compiling) {
        glEndList();
    }
}

// Whether the scene is drawn in batches: in the filled styles without blending, outside picks.
// Elsewhere the order of drawing decides the picture (no depth test in the wireframe style,
// translucent surfaces blended over what lies behind them) or every record needs its name.
bool DrawsInBatches(const DesignSettings* s) {
    const int16_t style = s->RenderStyle;
    return g_sceneBatching && !g_Frame.picking && !s->TrensaMode && style != kStyleWireframe &&
           style != kStyleLinePass && style != kStyleTrensa && style != kStyleElevationFill;
}

} // namespace

void SetSceneBatching(bool on) {
    g_sceneBatching = on;
}

bool SceneBatching() {
    return g_sceneBatching;
}

void FreeScenePlayback() {
    g_playback.Free();
    g_facing = {};
}

void DrawSceneFacesCached(SceneRecord* list) {
    const DesignSettings* s = PassSettings();
    if (!s) {
        return;
    }
    const uint32_t options = s->ViewFlags;
    if (g_Scene.displayList != 0) {
        if (g_playback.Recorded()) {
            g_playback.Replay();
        } else {
            glCallList(g_Scene.displayList);
        }
    } else if (DrawsInBatches(s) && g_playback.Begin()) {
        RecordBatchedScene(list, s);
        g_playback.End();
    } else {
        DrawRecordByRecord(list, s);
    }
    if (g_Scene.displayList != 0 && g_facing.list != list) {
        FindFacingRecords(list);
    }
    if (g_Scene.displayList != 0) {
        // In batches the plants go out in one draw per picture after the loop (never in a pick:
        // the lists of a pick are not kept).
        if (g_sceneBatching) {
            BeginPlantBatch();
        }
        for (SceneRecord* record : g_facing.records) {
            DrawFacingRecord(record, options);
        }
        if (g_sceneBatching) {
            EndPlantBatch();
        }
    } else {
        for (SceneRecord* record = list; record; record = record->next) {
            if (FacesTheCamera(record)) {
                DrawFacingRecord(record, options);
            }
        }
    }
}
