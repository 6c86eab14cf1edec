// Palette entries re-applied to the surfaces that refer to them. Colours need no pass of their
// own: the drawing resolves them; textures and scales are taken into the generated parts and 3D
// records, which must be made again.
#include "view3d/drops/palette_reapplication.h"

#include "building/rooms/room_sets.h"
#include "building/rooms/room_surfaces.h"
#include "core/app/app_state.h"
#include "core/base/language.h"
#include "core/geometry/point_rows.h"
#include "core/ids/object_kinds.h"
#include "core/needs/needs_generation.h"
#include "core/needs/needs_scene.h"
#include "core/needs/needs_shell.h"
#include "core/records/document.h"
#include "core/records/layers.h"
#include "core/records/opening_record.h"
#include "core/records/palettes.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/records/roof_opening_record.h"
#include "view3d/scene/scene_state.h"
#include "view3d/window/render_pane.h"

namespace {

// Turns an entry id into the value surfaces store in their material fields: id 0 gives -1000, id 7
// gives -1007. It must match the value ApplyAtCursor passes on in palette_entry_drags.cpp, or no
// surface would be found.
int32_t ReferenceOf(int32_t id) {
    return -1000 - id;
}

bool FacesUse(const FaceFinishes& faces, int32_t r) {
    return faces.face1Finish.material == r || faces.face2Finish.material == r;
}

// A wall's finishes are kept in the room set of its layer, not in the wall. Sides are matched by
// serial number, and the search goes on after a match because several sides can belong to one
// wall. A wall without a layer or rooms uses nothing.
bool WallSidesUse(const PlanObject* wall, int32_t r) {
    const RoomSet* set = wall->Layer ? wall->Layer->Rooms : nullptr;
    for (int32_t i = 0; set && set->wallSides && i < set->wallSideCount; i++) {
        const WallSide& side = set->wallSides[i];
        if (side.wallSerial != wall->Serial) {
            continue;
        }
        if (side.topFinish.material == r || side.startFinish.material == r || side.endFinish.material == r ||
            FacesUse(side.finishes, r)) {
            return true;
        }
        // Sections of a side have finishes of their own, so the entry may appear in one of them
        // while the side's own faces use something else.
        for (int32_t s = 0; side.sections && s < side.sectionCount; s++) {
            if (FacesUse(side.sections[s].finishes, r)) {
                return true;
            }
        }
    }
    return false;
}

// A member that carries the reference in its placement record: a door or window of a wall, a
// skylight or dormer cut-out of a roof.
bool MemberRecordUses(const PlanObject* owner, const PlanObject* member, int32_t r) {
    if (owner->Kind == ObjectKind::Wall) {
        const OpeningRecord* opening = OpeningRecordOf(member);
        return opening && (opening->sideATexture == r || opening->sideBTexture == r);
    }
    if (owner->Kind == ObjectKind::Roof || owner->Kind == ObjectKind::FreehandRoof) {
        const RoofOpeningRecord* record = RoofOpeningRecordOf(member);
        return record && (record->Materials[0].Texture == r || record->Materials[1].Texture == r);
    }
    return false;
}

// Works in a fixed order: texture projection, then generated parts, then 3D records, so that each
// step finds the earlier ones up to date. Kinds not listed in the switch skip the middle step.
void RegenerateForPalette(PlanObject* obj) {
    UpdateTextureProjection(obj);
    switch (obj->Kind) {
    case ObjectKind::Floor:
    case ObjectKind::Cutout:
    case ObjectKind::Cabinet:
    case ObjectKind::Roof:
    case ObjectKind::Pathway:
    case ObjectKind::Edging:
    case ObjectKind::Fence:
    case ObjectKind::Stairway:
    case ObjectKind::Railing:
    case ObjectKind::Deck:
    case ObjectKind::FreehandRoof:
    case ObjectKind::VistaluxImage:
    case ObjectKind::GeneratedMesh:
    case ObjectKind::CustomCeiling:
        // The object itself did not move: its attached items keep their places.
        RegenerateObject(obj, RegenerateReason::Nudged);
        break;
    default:
        break;
    }
    if (obj->Kind == ObjectKind::Wall) {
        RebuildWall3D(obj);
    } else {
        RefreshObject3D(obj);
    }
}

// Needs a current document, which both callers check. The next pointer is read after each object
// is processed, so regeneration must leave the object linked in its list.
void ApplyToLayers(int32_t id) {
    for (Layer* layer = g_App.currentDocument->firstLayer; layer; layer = layer->Next) {
        for (PlanObject* obj = layer->FirstObject; obj; obj = obj->Next) {
            ApplyPaletteEntryToObject(obj, id);
        }
        if (layer->Rooms) {
            RefreshRoomSurfacesOfPaletteEntry(layer->Rooms, id);
        }
    }
}

// The frame of a long pass: the 3D pane's indicator and busy flag, the status progress ended.
struct PalettePassScope {
    // Tying the busy flag to a scope clears it on every way out of the pass.
    PalettePassScope() {
        StartRenderTimer();
        g_Scene.renderPaneBusy = 1;
        ClearRenderPane();
    }
    ~PalettePassScope() {
        EndStatusProgress();
        ClearRenderPane();
        g_Scene.renderPaneBusy = 0;
    }
    // A copy would run the destructor twice and drop the busy flag while the pass is still going.
    PalettePassScope(const PalettePassScope&) = delete;
    PalettePassScope& operator=(const PalettePassScope&) = delete;
};

} // namespace

bool ObjectUsesPaletteEntry(const PlanObject* obj, int32_t id) {
    if (!obj) {
        return false;
    }
    const int32_t r = ReferenceOf(id);
    // Walls are judged by their room sides alone; the material slots tested below are not looked
    // at for them.
    if (obj->Kind == ObjectKind::Wall) {
        return WallSidesUse(obj, r);
    }
    if (obj->Material == r || obj->Material2 == r || obj->Material3 == r || obj->Material4 == r ||
        obj->Material5 == r) {
        return true;
    }
    for (const PathPoint* p = obj->FirstPoint; p; p = p->Next) {
        if (p->Material == r || p->Material2 == r) {
            return true;
        }
    }
    return false;
}

// Finds out whether the object is affected, then handles its members, then regenerates the object
// itself. It shows status progress but doesn't end it; PalettePassScope does that for the passes
// here.
void ApplyPaletteEntryToObject(PlanObject* obj, int32_t id) {
    if (!g_App.currentDocument || !obj || !g_Scene.firstRecord) {
        return;
    }
    CheckRenderTimer();
    ShowStatusProgress(GetLocalizedString("Applying Palette"));
    bool uses = ObjectUsesPaletteEntry(obj, id);
    // A wall cabinet that doesn't refer to the entry itself ends here, before its members are
    // looked at.
    if (!uses && obj->Kind == ObjectKind::WallCabinet) {
        return;
    }
    // A reference in a member's placement record counts as use by the owner: a door with
    // sideATexture -1007 gets its wall rebuilt for entry 7, even if no side of the wall refers to
    // it.
    for (const PlanObject* member = obj->FirstChild; !uses && member; member = member->Next) {
        uses = MemberRecordUses(obj, member, ReferenceOf(id));
    }
    // Members are visited even when the owner is unaffected, since each may refer to the entry on
    // its own.
    for (PlanObject* member = obj->FirstChild; member; member = member->Next) {
        ApplyPaletteEntryToObject(member, id);
    }
    // A group is never regenerated; its members were handled by the recursion above.
    if (obj->Kind == ObjectKind::Group || !uses) {
        return;
    }
    RegenerateForPalette(obj);
}

void ApplyPaletteToDesign(int32_t id) {
    if (!g_App.currentDocument) {
        return;
    }
    PalettePassScope pass;
    ApplyToLayers(id);
}

// Walks the whole design once for each entry that isn't a colour: three textures and five colours
// make three walks. An object that refers to two of the textures is therefore regenerated twice.
// One scope spans all walks, so the pane stays busy between them.
void ReapplyActivePalette() {
    if (!g_App.currentDocument) {
        return;
    }
    PalettePassScope pass;
    for (const PaletteEntry* entry = GetCurrentPaletteData(); entry; entry = entry->next) {
        ShowStatusProgress(GetLocalizedString("Loading Palette"));
        if (entry->kind != kPaletteEntryColour) {
            ApplyToLayers(entry->id);
        }
    }
}
