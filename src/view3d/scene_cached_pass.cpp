// The interactive twin of the full-quality pass: the scene drawn once with the display-list
// drawers into a display list, which later frames replay; plants and picture planes stay outside
// the list because they turn to face the camera.
#include <windows.h>

#include <GL/gl.h>

#include "core/app_state.h"
#include "core/design_settings.h"
#include "core/layers.h"
#include "core/plan_object.h"
#include "view3d/draw_pass_steps.h"
#include "view3d/fast_drawers.h"
#include "view3d/frame_state.h"
#include "view3d/mesh_drawers.h"
#include "view3d/picture_panels.h"
#include "view3d/plant_billboards.h"
#include "view3d/record_drawing.h"
#include "view3d/scene_draw_passes.h"
#include "view3d/scene_records.h"
#include "view3d/scene_state.h"

namespace {

// Picks the drawer from the object kind alone, for top-level records and for those children that
// need a special drawer. Kinds 1 to 5 share the opening drawer, and a kind not listed falls
// through to the plain one. For kind 194 the owner is tested before its mapping value is read, so
// a mesh without an owner takes the drawer without UVs.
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
    } else if (kind == ObjectKind::Edging || kind == 100) {
        DrawSceneRecordProjectedFast(record, 0);
    } else if (kind == 194) {
        if (record->ownerObject && MeshMappingValue(record->ownerObject) == 1) {
            DrawMeshRecordUVFast(record);
        } else {
            DrawMeshRecordFast(record);
        }
    } else {
        DrawSceneRecordFast(record, 0);
    }
}

// Draws one record with its children in one of three ways: cut by its own cutters, plain with an
// overlay texture, or by kind. The first two use the current stencil reference and then advance
// it, so marks left by this record are not taken for those of the next.
void DrawCachedRecord(SceneRecord* record, const DesignSettings* s) {
    if (record->cutters) {
        BeginStencilCut(false, g_Frame.stencilRef);
        // The cutters go first because the record is afterwards tested against the marks they
        // leave in the stencil buffer.
        for (SceneRecord* cutter = record->cutters; cutter; cutter = cutter->next) {
            DrawSceneRecordFast(cutter, 0);
        }
        glShadeModel(GL_SMOOTH);
        glEnable(GL_DEPTH_TEST);
        WritesOnAfterStencil(s);
        // Passes only pixels whose stencil value differs from the reference, which leaves the cut
        // areas open. The children are drawn before the test is switched off, so the same holes go
        // through them too.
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
    // Kinds with a drawer of their own are kept out of the overlay path, since that path calls the
    // plain drawer directly.
    const bool plainKind = !(kind >= 1 && kind <= 5) && kind != ObjectKind::LibraryObject &&
                           kind != ObjectKind::Edging && kind != 100 && kind != 194;
    if (plainKind && record->overlayTexture && !s->TrensaMode && s->RenderStyle != kStyleWireframe) {
        glEnable(GL_STENCIL_TEST);
        glStencilFunc(GL_ALWAYS, (GLint)g_Frame.stencilRef, 0xFF);
        // The reference is written only where the depth test passes, so the first draw marks the
        // visible pixels of this record. The second draw, with mode 2, is then confined to them by
        // GL_EQUAL.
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
        // Only these kinds go through the dispatcher. A child of kind 194 gets the plain drawer
        // here, unlike a top-level record of that kind.
        const int16_t childKind = child->objectKind;
        if ((childKind >= 1 && childKind <= 5) || childKind == ObjectKind::LibraryObject ||
            childKind == ObjectKind::Edging || childKind == 100) {
            DrawFastByKind(child);
        } else {
            DrawSceneRecordFast(child, 0);
        }
    }
}

// Tells the main loop which records to leave out, and as a side effect reports cutters. The flag
// is only ever set, so the caller must start it at false and finish the whole loop before relying
// on it.
bool SkippedByCachedPass(const SceneRecord* r, uint32_t options, bool* cutterSeen) {
    if (r->sourceObject && r->sourceObject->Kind == ObjectKind::OpeningCutout && !g_Frame.picking) {
        return true;
    }
    const int16_t k = r->recordClass;
    if (k == kSceneClassPlant || k == kSceneClassCustomPlant || k == kSceneClassPicturePlane) {
        return true;
    }
    switch (r->objectKind) {
    // These kinds are not drawn as surfaces: DrawFloorSlabs uses them as stencil masks, and kind
    // 171 masks the fills in DrawMaskedFills as well.
    case 48: case 127: case 171:
        *cutterSeen = true;
        return true;
    case 36: case 46: case 47: case 51: case 173:
        return true;
    // Kind 212 is kept without asking the visibility filter.
    case 212:
        return false;
    default:
        return !PassesVisibilityFilter(r, options);
    }
}

// Draws the slabs floor by floor, so that a cutter opens only the slabs handled in the same round.
// The reference advances after each floor, which keeps one floor's marks from cutting the next.
void DrawFloorSlabs(SceneRecord* list, const DesignSettings* s, bool cutters) {
    Layer* floors[3];
    FloorsInOrder(floors);
    const bool walkThrough = s->NavigationMode == 1;
    for (Layer* floor : floors) {
        if (!floor) {
            continue;
        }
        if (cutters) {
            BeginStencilCut(false, g_Frame.stencilRef);
            for (SceneRecord* c = list; c; c = c->next) {
                const int16_t kind = c->objectKind;
                if ((kind != 48 && kind != 127 && kind != 171) || !OnFloorOrMissing(c->ownerObject, floor)) {
                    continue;
                }
                // Heights are negated for the comparison: a vertex height of -250 means level 250,
                // so a walk-through elevation of 300 is above it and 250 is not. Above selects
                // kind 48, otherwise kind 127 cuts; kind 171 cuts in both cases. Outside
                // walk-through, or without a usable first vertex, the answer is above.
                const bool above = !walkThrough || !c->firstFace || c->firstFace->vertexCount == 0 ||
                                   s->WalkthroughElevation > -c->firstFace->vertices[0].height;
                if ((kind == 48 && above) || (kind == 127 && !above) || kind == 171) {
                    DrawSceneRecordFast(c, 0);
                }
            }
            WritesOnAfterStencil(s);
            glStencilFunc(GL_NOTEQUAL, (GLint)g_Frame.stencilRef, 0xFF);
            glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
        }
        for (SceneRecord* r = list; r; r = r->next) {
            const int16_t kind = r->objectKind;
            if (kind != ObjectKind::Floor && kind != 36 && kind != 46 && kind != 47 && kind != ObjectKind::Deck) {
                continue;
            }
            const PlanObject* owner = r->ownerObject;
            // A record without an owner passes this test for each floor present.
            if (owner && (owner->Layer != floor || owner->Subkind == 170 || owner->Subkind == 177)) {
                continue;
            }
            NameIfPicking(r);
            DrawSceneRecordFast(r, 0);
        }
        if (cutters) {
            glDisable(GL_STENCIL_TEST);
            AdvanceStencilReference();
        }
    }
}

// Marks the areas of kind 171, then draws kind 173 only inside them: GL_EQUAL here is the reverse
// of the slab pass, where the same areas are left out.
void DrawMaskedFills(SceneRecord* list, const DesignSettings* s) {
    BeginStencilCut(false, g_Frame.stencilRef);
    for (SceneRecord* r = list; r; r = r->next) {
        if (r->objectKind == 171) {
            DrawSceneRecordFast(r, 0);
        }
    }
    WritesOnAfterStencil(s);
    glStencilFunc(GL_EQUAL, (GLint)g_Frame.stencilRef, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    for (SceneRecord* r = list; r; r = r->next) {
        if (r->objectKind == 173) {
            DrawSceneRecordFast(r, 0);
        }
    }
    glStencilFunc(GL_NOTEQUAL, (GLint)g_Frame.stencilRef, 0xFF);
    glDisable(GL_STENCIL_TEST);
    AdvanceStencilReference();
}

} // namespace

// Replays the display list if there is one, otherwise draws the scene and records it where
// possible. The view flags and the record list are consulted only while recording, so a change to
// either shows in the replayed part only once g_Scene.displayList is 0 again.
void DrawSceneFacesCached(SceneRecord* list) {
    const DesignSettings* s = PassSettings();
    if (!s) {
        return;
    }
    const uint32_t options = s->ViewFlags;
    if (g_Scene.displayList != 0) {
        glCallList(g_Scene.displayList);
    } else {
        bool compiling = false;
        if (s->RenderStyle != kStyleWireframe) {
            const GLuint id = glGenLists(1);
            // glGenLists returns 0 on failure. The scene is then drawn directly and the next call
            // tries again, as compiling stays false and no list is stored.
            if (id != 0) {
                g_Scene.displayList = id;
                // Compile and execute makes the recording frame visible too, without a separate
                // replay.
                glNewList(id, GL_COMPILE_AND_EXECUTE);
                compiling = true;
            }
        }
        bool cutters = false;
        for (SceneRecord* record = list; record; record = record->next) {
            if (SkippedByCachedPass(record, options, &cutters)) {
                continue;
            }
            NameIfPicking(record);
            DrawCachedRecord(record, s);
        }
        // Must follow the loop above, which has by now seen every record and settled whether there
        // are cutters.
        DrawFloorSlabs(list, s, cutters);
        FloorPassRecords floorRecords;
        GatherFloorPassRecords(list, &floorRecords);
        DrawCabinetCutPass(floorRecords, true);
        DrawLevelCutPass(floorRecords, true);
        if (!g_Frame.picking && cutters) {
            DrawMaskedFills(list, s);
        }
        if (compiling) {
            glEndList();
        }
    }
    // Runs on every call, after a replay as well as after a fresh draw, so hiding plants takes
    // effect without rebuilding the list.
    for (SceneRecord* record = list; record; record = record->next) {
        const int16_t k = record->recordClass;
        if (k == kSceneClassPlant || k == kSceneClassCustomPlant) {
            // During picking, plants are drawn only if plantPick is set, while picture planes
            // below are drawn in either case.
            if ((g_Frame.picking && !g_Frame.plantPick) || (options & kHidePlants)) {
                continue;
            }
            if (g_Frame.namePlants || g_Frame.plantPick) {
                // The name has to be loaded before the draw, because selection hits are reported
                // under the name current at that time.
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
}
