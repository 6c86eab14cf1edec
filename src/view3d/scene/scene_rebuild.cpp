// The whole-scene rebuild and the per-kind dispatch of one object's 3D build.
#include "view3d/scene/scene_rebuild.h"

#include <windows.h>

#include <initializer_list>

#include <vector>

#include "building/framing/framing_builders.h"
#include "building/framing/foundation_framing.h"
#include "building/framing/framing_scene.h"
#include "building/roofs/room_roof_hooks.h"
#include "building/rooms/room_set_index.h"
#include "building/rooms/room_sets.h"
#include "building/site/terrain_build.h"
#include "core/app/app_state.h"
#include "core/base/language.h"
#include "core/geometry/point_rows.h"
#include "core/ids/command_ids.h"
#include "core/ids/object_kinds.h"
#include "core/needs/needs_scene.h"
#include "core/needs/needs_shell.h"
#include "core/needs/needs_site.h"
#include "core/records/document.h"
#include "core/records/layers.h"
#include "core/records/opening_record.h"
#include "core/records/plan_object.h"
#include "core/records/roof_opening_record.h"
#include "core/settings/design_settings.h"
#include "core/units/plan_units.h"
#include "core/win32/message_box.h"
#include "io/terrain_grid.h"
#include "view3d/frame/frame_state.h"
#include "view3d/scene/object_surfaces.h"
#include "view3d/scene/room_roof_soffit.h"
#include "view3d/scene/row_patches.h"
#include "view3d/scene/scene_records.h"
#include "view3d/scene/scene_state.h"
#include "view3d/scene/wall_geometry.h"
#include "view3d/window/render_pane.h"
#include "view3d/window/scene_views.h"

namespace {

constexpr float kDeckSecondSurfaceDrop = 6.0f; // inches: a deck's second surface lies at most this low

// Set and cleared by the FloorScope in RebuildFloor3D. It points at a layer of the document and
// owns nothing.
Layer* g_floorBeingBuilt = nullptr;

constexpr DWORD kEscapePollMs = 20;

// Takes the keyboard messages out of this thread's queue, swallows the first ESC key-down and
// posts the others again. With A down, ESC down, ESC up and B down waiting, it returns true and
// leaves A down, ESC up and B down. Mouse, paint and command messages lie outside the filter and
// stay queued.
bool EscapeKeyWaiting() {
    std::vector<MSG> others;
    bool escape = false;
    MSG msg;
    while (PeekMessageA(&msg, nullptr, WM_KEYFIRST, WM_KEYLAST, PM_REMOVE)) {
        // Just the first ESC key-down is swallowed; its key-up and a repeated ESC are kept like
        // other keys.
        if (!escape && msg.message == WM_KEYDOWN && msg.wParam == VK_ESCAPE) {
            escape = true;
        } else {
            others.push_back(msg);
        }
    }
    // The other keys go back in their order; they run when the rebuild is over.
    for (const MSG& kept : others) {
        // Posting waits until the loop above has emptied the queue of keys. Posted inside that
        // loop, a key would be fetched again at once and the loop would not end.
        PostMessageA(kept.hwnd, kept.message, kept.wParam, kept.lParam);
    }
    return escape;
}

// Null when there is no current document or the document has no settings, so callers must test the
// result before they read from it.
const DesignSettings* CurrentSettings() {
    const Document* doc = g_App.currentDocument;
    return doc ? doc->settings : nullptr;
}

// An object built once under a temporary kind, which is put back however the build ends.
class TemporaryKind {
public:
    // The initializer list saves the old kind before the body overwrites it. The object must not
    // be null and must outlive this guard.
    TemporaryKind(PlanObject* obj, int16_t kind) : obj_(obj), kind_(obj->Kind) { obj->Kind = kind; }
    ~TemporaryKind() { obj_->Kind = kind_; }
    // A copy would put the kind back a second time, perhaps after other code had changed it, so
    // copying is ruled out.
    TemporaryKind(const TemporaryKind&) = delete;
    TemporaryKind& operator=(const TemporaryKind&) = delete;

private:
    PlanObject* obj_;
    int16_t kind_;
};

// An elevation changed for one build and put back exactly as it was stored.
class TemporaryElevation {
public:
    TemporaryElevation(PlanObject* obj, float elevation) : obj_(obj), elevation_(obj->Elevation) {
        obj->Elevation = elevation;
    }
    // The saved value is written back instead of adding the difference again, because float
    // rounding could leave a slightly different elevation after each build.
    ~TemporaryElevation() { obj_->Elevation = elevation_; }
    TemporaryElevation(const TemporaryElevation&) = delete;
    TemporaryElevation& operator=(const TemporaryElevation&) = delete;

private:
    PlanObject* obj_;
    float elevation_;
};

// The old kind is back when this returns. Callers rely on that when they call BuildObjectSurfaces
// on the same object straight afterwards to get the surfaces of its own kind.
void BuildUnder(PlanObject* obj, int16_t kind) {
    TemporaryKind temporary(obj, kind);
    BuildObjectSurfaces(obj);
}

// The list of parts an object generates for itself and keeps a reference to (a wall's outline, a
// roof's planes, a deck's steps and strips, a cabinet's parts); null for kinds that keep other
// records there.
PlanObject* GeneratedPartList(PlanObject* obj) {
    // This test must come before the switch: the KindData of such an object is not a list of plan
    // objects, and the cast below would read it as one.
    if (HoldsOpeningRecord(obj)) {
        return nullptr;
    }
    switch (obj->Kind) {
    case ObjectKind::Wall: case ObjectKind::Floor: case ObjectKind::Roof: case ObjectKind::FreehandRoof:
    case ObjectKind::Pathway: case ObjectKind::Edging: case ObjectKind::Fence: case ObjectKind::Stairway:
    case ObjectKind::Railing: case ObjectKind::Cutout: case ObjectKind::Deck: case ObjectKind::VistaluxImage:
    case ObjectKind::GeneratedMesh: case ObjectKind::Cabinet: case ObjectKind::CustomCeiling:
    case ObjectKind::IslandCabinet: case ObjectKind::WallCabinet: case ObjectKind::FoundationPier:
    case ObjectKind::FramingColumn:
        // The cast is justified by the kind alone. A kind may join this list only if its KindData
        // is null or points to the first PlanObject of a list.
        return static_cast<PlanObject*>(obj->KindData);
    default:
        return nullptr;
    }
}

// The parts of a symbol built from its 3D prototype, and of a wall symbol or cabinet part.
PlanObject* SecondPartList(PlanObject* obj) {
    return obj->GeneratedParts;
}

PlanObject* ApplianceOf(PlanObject* cabinet) {
    return cabinet->LinkedObject;
}

// Makes each part the build part while it is built, so records attached by AttachFaceToObject name
// the part as their subject. Afterwards buildPart still points to the last part; a caller that
// goes on with the object itself must set it back, as the deck case does.
void BuildEachGeneratedPart(PlanObject* obj) {
    for (PlanObject* part = GeneratedPartList(obj); part; part = part->Next) {
        g_Scene.buildPart = part;
        BuildObjectSurfaces(part);
    }
}

// Unlike BuildEachGeneratedPart, this leaves buildPart alone, so the records of the parts carry
// the subject the caller chose, such as the wall symbol they belong to.
void BuildEachSecondPart(PlanObject* obj) {
    for (PlanObject* part = SecondPartList(obj); part; part = part->Next) {
        part->Needs3DRebuild = 1;
        BuildObjectSurfaces(part);
    }
}

// An item without an opening record builds nothing. As with the second parts, the item stays the
// build part while its parts are built.
void BuildOpeningParts(PlanObject* item) {
    if (const OpeningRecord* opening = OpeningRecordOf(item)) {
        for (PlanObject* part = opening->generatedParts; part; part = part->Next) {
            part->Needs3DRebuild = 1;
            BuildObjectSurfaces(part);
        }
    }
}

// Pass dropFirst as true when only the wall's own surfaces are renewed and the records of the
// segments are still in the scene. It is false where the caller has already dropped the wall's
// records.
void BuildWallSegments(PlanObject* wall, bool dropFirst) {
    for (PlanObject* segment = GeneratedPartList(wall); segment; segment = segment->Next) {
        if (dropFirst) {
            DropObjectSceneRecords(segment);
        }
        // The flag goes on the wall, not on the segment, and is set again on each pass, so each
        // segment's build starts with it set whatever the build before did to it.
        wall->Needs3DRebuild = 1;
        BuildWallGroupGeometry(segment);
    }
}

// An object with zero thickness has no generated parts built by the callers that ask this; its own
// surfaces are built all the same.
bool IsThick(const PlanObject* obj) {
    return SlabThickness(obj) > 0.0f;
}

// A box of a wall cabinet: its body under the box kind and its own, its generated parts when it is
// thick (the blank parts of some box types excepted), then its second parts.
void BuildCabinetBox(PlanObject* box, bool dropFirst) {
    if (dropFirst) {
        DropObjectSceneRecords(box);
    }
    g_Scene.buildPart = box;
    // The box goes through the surface builder twice, first as a CabinetBox and then under its own
    // kind. Leaving out either call loses the surfaces which that kind gives.
    BuildUnder(box, ObjectKind::CabinetBox);
    BuildObjectSurfaces(box);
    if (IsThick(box)) {
        // For these three subkinds, a part with Subkind 0 is passed over. In a box of Subkind
        // 4021, a part with Subkind 0 is skipped and one with any other Subkind is built.
        const bool skipBlank = box->Subkind == 4021 || box->Subkind == 4022 || box->Subkind == 4028;
        for (PlanObject* part = GeneratedPartList(box); part; part = part->Next) {
            if (!(skipBlank && part->Subkind == 0)) {
                BuildObjectSurfaces(part);
            }
        }
    }
    for (PlanObject* part = SecondPartList(box); part; part = part->Next) {
        // Here the part becomes the subject of its records, whereas the generated parts above are
        // built with the box as subject.
        g_Scene.buildPart = part;
        BuildObjectSurfaces(part);
    }
}

// Builds the linked appliance first, while buildPart still names the cabinet, then the boxes,
// which are the cabinet's children. dropBoxes is true when the cabinet is dispatched on its own
// and false from BuildWall, whose callers drop the wall's records beforehand.
void BuildWallCabinet(PlanObject* cabinet, bool dropBoxes) {
    if (PlanObject* appliance = ApplianceOf(cabinet)) {
        BuildObjectSurfaces(appliance);
    }
    for (PlanObject* box = cabinet->FirstChild; box; box = box->Next) {
        BuildCabinetBox(box, dropBoxes);
    }
}

// Expects buildRoot and buildPart to name the wall and its old records to be gone. The segments
// are built first with the wall as subject; then each child becomes the build part in turn while
// buildRoot stays on the wall.
void BuildWall(PlanObject* wall) {
    BuildWallSegments(wall, false);
    for (PlanObject* child = wall->FirstChild; child; child = child->Next) {
        g_Scene.buildPart = child;
        if (child->Kind == ObjectKind::WallSymbol) {
            BuildEachSecondPart(child);
        } else if (child->Kind == ObjectKind::WallCabinet) {
            BuildWallCabinet(child, false);
        } else {
            // Doors, windows and accessories get here, along with other children. What is built
            // depends on their opening record, and a child without one adds nothing.
            BuildOpeningParts(child);
        }
    }
}

// The terrain under the plan centre of an object's 3D extent, as a height in the design's units.
float TerrainUnderCentre(const PlanObject* obj, const DesignSettings* settings) {
    // Elements 1 and 4 bound the extent in x, and 2 and 5 bound it in z. An extent from x 100 to
    // 300 and z 40 to 60 is looked up at (200, 50).
    const float* e = obj->Extent3D;
    // AdjustFaceForTerrain returns the ground height with its sign turned, so ground 24 up gives
    // -24. That is why callers negate the result of this function before storing it as an
    // elevation.
    const float depth = AdjustFaceForTerrain((e[1] + e[4]) / 2.0f, (e[2] + e[5]) / 2.0f);
    return DisplayUnitsToPlan(depth, settings, false);
}

// Handles two sorts of group. An imported mesh is built here. A floating group that starts with a
// library object or cabinet just gets its elevation worked out; its members are built afterwards
// by the child walk of RebuildObjectTree3D. Other groups pass through unchanged.
void BuildGroup(PlanObject* group, const DesignSettings* settings) {
    if (group->Subkind == kSubkindImportedMesh) {
        // RebuildObject3D calls this function before it sets the build root and part, so the mesh
        // branch has to set and clear them itself.
        g_Scene.buildRoot = g_Scene.buildPart = group;
        if (group->FloatAboveTerrain) {
            // The elevation must be stored before the mesh is built, because heights on the
            // terrain may be taken from the root's Elevation. This change is lasting, not undone
            // after the build.
            group->Elevation = -TerrainUnderCentre(group, settings);
        }
        BuildImportedMesh3D(group);
        DeleteSceneDisplayList();
        g_Scene.buildRoot = g_Scene.buildPart = nullptr;
        return;
    }
    const PlanObject* first = group->FirstChild;
    // The first child alone decides. A group that holds a library object further down its list,
    // behind another kind, keeps its stored elevation.
    if (first && (first->Kind == ObjectKind::LibraryObject || first->Kind == ObjectKind::Cabinet) &&
        group->FloatAboveTerrain) {
        const float* e = group->Extent3D;
        const float centreDepth = AdjustFaceForTerrain((e[1] + e[4]) / 2.0f, (e[2] + e[5]) / 2.0f);
        // The ground depth is subtracted from e[3]. With ground 24 up, centreDepth is -24, so an
        // e[3] of -24 gives elevation 0, and an e[3] of -20 gives 4 before the unit conversion.
        group->Elevation = DisplayUnitsToPlan(e[3] - centreDepth, settings, false);
    }
}

// Chooses the builders for one object. The caller must have set buildRoot and buildPart to the
// object and must clear them afterwards, since several cases move them and return without putting
// them back. Old records are normally dropped by the callers too; the door, window and wall
// cabinet cases drop what they build again beyond the object itself.
void DispatchByKind(PlanObject* obj) {
    const int16_t kind = obj->Kind;
    switch (kind) {
    case ObjectKind::Wall:
        BuildWall(obj);
        return;
    case ObjectKind::Floor:
        // A floor is built under two kinds, first as its underside and then as itself. The
        // generated parts follow if the slab has a thickness.
        BuildUnder(obj, ObjectKind::FloorUnderside);
        BuildObjectSurfaces(obj);
        if (IsThick(obj)) {
            const bool ownElevation = obj->Subkind == kSubkindPoolCoping || obj->Subkind == 177;
            for (PlanObject* part = GeneratedPartList(obj); part; part = part->Next) {
                g_Scene.buildPart = part;
                if (ownElevation) {
                    // The part borrows the floor's elevation for this one build. The guard ends
                    // with the block, so the part's stored elevation is back before the next part
                    // is handled.
                    TemporaryElevation lifted(part, obj->Elevation);
                    BuildObjectSurfaces(part);
                } else {
                    BuildObjectSurfaces(part);
                }
            }
        }
        return;
    case ObjectKind::Roof:
    case ObjectKind::FreehandRoof:
        // A roof gets its surfaces from its generated planes; the roof object itself is not passed
        // to BuildObjectSurfaces.
        BuildEachGeneratedPart(obj);
        if (IsRoomRoofOn(obj)) {
            BuildRoomRoofSoffit(obj);
        }
        for (PlanObject* child = obj->FirstChild; child; child = child->Next) {
            // A skylight without its record is skipped because the part lists are read through
            // that pointer just below.
            if (child->Kind != ObjectKind::Skylight || !child->KindData) {
                continue;
            }
            // A skylight's placed parts: its frame, glass and the cut-out it makes in the roof.
            const RoofOpeningRecord* record = static_cast<const RoofOpeningRecord*>(child->KindData);
            // The skylight becomes the subject of the records while the roof stays the build root,
            // so heights are still measured from the roof's root object.
            g_Scene.buildPart = child;
            for (PlanObject* part = record->PartLists[0]; part; part = part->Next) {
                if (part->Kind == ObjectKind::BarPart || part->Kind == ObjectKind::PanelPart ||
                    part->Kind == ObjectKind::OpeningCutout) {
                    BuildObjectSurfaces(part);
                }
            }
        }
        return;
    case ObjectKind::Door:
    case ObjectKind::Window: {
        // The item's wall is built again whole, as the scene's build makes it: its pieces, then
        // the parts of each of its items in their order. Faces that meet along a line (a leaf
        // swung into its reveal) are drawn in the order they were made, so the same records in
        // another order would show other pixels on that line.
        PlanObject* wall = obj->Parent;
        g_Scene.buildRoot = g_Scene.buildPart = wall;
        // A door or window that has no wall as parent builds nothing. The caller clears the build
        // root and part set above, so this early return leaves no stale pointer behind.
        if (!wall || wall->Kind != ObjectKind::Wall) {
            return;
        }
        // BuildWall does not drop old segment records when called like this. Without the drop
        // here, the wall would stand in the scene twice.
        DropObjectSceneRecords(wall);
        BuildWall(wall);
        return;
    }
    case ObjectKind::Pathway: case ObjectKind::Fence: case ObjectKind::Stairway: case ObjectKind::Railing:
    case ObjectKind::VistaluxImage: case ObjectKind::CustomCeiling:
        BuildEachGeneratedPart(obj);
        return;
    case ObjectKind::Edging: {
        const DesignSettings* settings = CurrentSettings();
        for (PlanObject* part = GeneratedPartList(obj); part; part = part->Next) {
            if (part->Kind != ObjectKind::Edging) {
                continue;
            }
            g_Scene.buildPart = part;
            if (obj->FloatAboveTerrain) {
                // Each edging part follows the ground under its own centre. ComputeFaceElevation
                // later reads this value from the subject, which is why the part was made
                // buildPart above: with ground 24 up, the part gets elevation 24 and its vertices
                // are raised by that amount.
                part->Elevation = -TerrainUnderCentre(part, settings);
            }
            BuildObjectSurfaces(part);
        }
        return;
    }
    case ObjectKind::Cutout:
        // Works like the floor case: one pass under the underside kind, one under the object's own
        // kind, then the parts of a thick cut-out.
        BuildUnder(obj, ObjectKind::CutoutUnderside);
        BuildObjectSurfaces(obj);
        if (IsThick(obj)) {
            BuildEachGeneratedPart(obj);
        }
        return;
    case ObjectKind::Deck: {
        BuildEachGeneratedPart(obj);
        // BuildEachGeneratedPart has left buildPart on the last step or strip. It must name the
        // deck again before the deck's own two surfaces are built.
        g_Scene.buildPart = obj;
        BuildObjectSurfaces(obj);
        // The second surface lies by the deck's height, but never more than 6 inches, below.
        const float height = DeckStepDown(obj);
        // A step down of 4 gives a drop of 4, while a step down of 10 is cut to 6. A deck at
        // elevation 30 then has its second surface at 26 or 24.
        const float drop = height <= kDeckSecondSurfaceDrop ? height : kDeckSecondSurfaceDrop;
        TemporaryElevation lowered(obj, obj->Elevation - drop);
        BuildObjectSurfaces(obj);
        return;
    }
    case ObjectKind::WallSymbol:
        // When a wall symbol is built alone, its records still need the wall as owner, just as
        // when BuildWall reaches it as a child.
        g_Scene.buildRoot = obj->Parent;
        g_Scene.buildPart = obj;
        BuildEachSecondPart(obj);
        return;
    case ObjectKind::GeneratedMesh:
        // Fewer than three points enclose no area, so the outline is not built; an existing
        // generated part is still built further down.
        if (obj->PointCount > 2) {
            obj->RowsClosed = 1;
            obj->Closed = 1;
            {
                // The inner block limits the temporary kind. The texture projection and row
                // lengths are worked out under it as well, and the object's own kind is back
                // before the generated part below is built.
                TemporaryKind slab(obj, ObjectKind::ExcavatedTerrain);
                UpdateTextureProjection(obj);
                AssignRowLengths(obj);
                BuildObjectSurfaces(obj);
            }
            // RowsClosed was set for the surface build and is taken back here; Closed stays set.
            obj->RowsClosed = 0;
        }
        // Just the first part of the list is built, and buildPart still names the mesh object.
        if (PlanObject* slab = GeneratedPartList(obj)) {
            obj->Needs3DRebuild = 1;
            BuildObjectSurfaces(slab);
        }
        return;
    case ObjectKind::Cabinet:
        BuildUnder(obj, ObjectKind::CabinetBody);
        BuildObjectSurfaces(obj);
        if (IsThick(obj)) {
            BuildEachGeneratedPart(obj);
        }
        return;
    case ObjectKind::Accessory:
        g_Scene.buildRoot = obj->Parent;
        g_Scene.buildPart = obj;
        BuildOpeningParts(obj);
        return;
    case ObjectKind::PoolPart:
        // Pool parts other than the water get no records from this dispatch.
        if (obj->Subkind == kSubkindPoolWater) {
            BuildObjectSurfaces(obj);
        }
        return;
    case ObjectKind::IslandCabinet:
        // A cabinet group has no body of its own here. It contributes its linked appliance, if
        // there is one.
        if (obj->Subkind == kSubkindCabinetGroup) {
            if (PlanObject* appliance = ApplianceOf(obj)) {
                BuildObjectSurfaces(appliance);
            }
            return;
        }
        BuildUnder(obj, ObjectKind::CabinetBox);
        BuildObjectSurfaces(obj);
        if (IsThick(obj)) {
            // This list is shorter than the one in BuildCabinetBox: for an island cabinet of
            // Subkind 4028, parts with Subkind 0 are built.
            const bool skipBlank = obj->Subkind == 4021 || obj->Subkind == 4022;
            for (PlanObject* part = GeneratedPartList(obj); part; part = part->Next) {
                if (!(skipBlank && part->Subkind == 0)) {
                    BuildObjectSurfaces(part);
                }
            }
        }
        for (PlanObject* part = SecondPartList(obj); part; part = part->Next) {
            g_Scene.buildPart = part;
            BuildObjectSurfaces(part);
        }
        return;
    case ObjectKind::WallCabinet:
        g_Scene.buildRoot = obj->Parent;
        g_Scene.buildPart = obj;
        // The boxes are dropped one by one here, because a cabinet dispatched alone has not had
        // its whole wall cleared first.
        BuildWallCabinet(obj, true);
        return;
    default:
        if (IsSymbolMemberKind(kind)) {
            // The parent is marked too, since a member of a symbol is built apart from it. For
            // these kinds the second parts are built, not the member's own surfaces.
            if (obj->Parent) {
                obj->Parent->Needs3DRebuild = 1;
            }
            BuildEachSecondPart(obj);
            return;
        }
        BuildObjectSurfaces(obj);
        return;
    }
}

// Decides which kinds go on to the framing dispatch. Any other object is left out of the scene
// while framing is shown.
bool IsFramingKind(int16_t kind) {
    switch (kind) {
    case ObjectKind::Wall: case ObjectKind::Floor: case ObjectKind::Roof: case ObjectKind::Door:
    case ObjectKind::Window: case ObjectKind::RoomFloorSurface: case ObjectKind::Stairway:
    case ObjectKind::Cutout: case ObjectKind::Deck: case ObjectKind::FreehandRoof:
    case ObjectKind::FoundationPier: case ObjectKind::CutoutUnderside: case ObjectKind::FloorJoist:
    case ObjectKind::FramingBeam: case ObjectKind::FramingColumn:
        return true;
    default:
        return false;
    }
}

// The foundation framing of the perimeters a wall hosts is part of the wall's records, so it is
// built again whenever the wall is.
void BuildWallFramingRow(PlanObject* wall) {
    BuildWallFraming(wall);
    BuildWallSegments(wall, false);
    BuildHostedFoundationFraming(wall);
}

// Framing flag bits the framing dispatch reads.
constexpr int32_t kFloorAsSurface = 1 << 4;
constexpr int32_t kFramingOptionA = 1 << 11;
constexpr int32_t kFramingOptionB = 1 << 21;
// This bit is tested in the settings' HideDoorsIn3D, not in an object's FramingFlags like the bits
// above.
constexpr uint32_t kHideRoofsAndSkylights = 8;

} // namespace

// Called without a null test, so it must point to a function at all times. A result of true
// cancels the rebuild.
bool (*SceneRebuildEscapePoll)() = EscapeKeyWaiting;

Layer* SceneFloorBeingBuilt() {
    return g_floorBeingBuilt;
}

void Rebuild3DScene() {
    // Set before the gate is tested, so the frame counts as stale even when nothing can be built
    // now.
    g_App.view3DFrameStale = 1;
    g_Scene.forceSceneBuild = 0;
    Document* doc = g_App.currentDocument;
    if (!SceneGateAllows(false)) {
        return;
    }
    BusyCursor busy;
    ResetSeamColourMemory();
    // The scene is emptied before the floors are walked. They add their records to what is there
    // and would not remove those of objects that have since been deleted.
    FreeScene3D();
    DesignSettings* settings = doc ? doc->settings : nullptr;
    // The terrain has to be settled before the floors are built, because records and elevations on
    // the terrain read their heights from the grid.
    if (settings && settings->TopographyChanged) {
        // The terrain built for the view does not poll ESC: its poll would paint the view half
        // built and take the ESC that cancels the whole preparation below.
        EscapeSuspendedTerrainBuild quiet;
        if (settings->AutoGenerateTerrain) {
            RegenerateTopography(1, 0);
        } else {
            const int answer = ShowMessageBox(
                FrameWindow(),
                GetLocalizedString("The Topography Grid is not up to date, update before showing Ombrel?"),
                GetLocalizedString("Update Topography?"), MB_YESNOCANCEL | MB_ICONQUESTION | MB_TASKMODAL);
            // Yes generates the terrain and No calls AllocTerrainGrid. Cancel does neither: it
            // cancels the update and not the scene, which is still built with the grid as it
            // stands.
            if (answer == IDYES) {
                RegenerateTopography(1, 0);
            } else if (answer == IDNO) {
                AllocTerrainGrid();
            }
        }
    }
    EndStatusProgress();
    StartRenderTimer();
    g_Scene.renderPaneBusy = 1;
    // Must be cleared before the loop, whose condition reads it. A flag left over from an earlier
    // ESC would end the loop before its first floor.
    g_Scene.rebuildCancelled = 0;
    ClearRenderPane();
    // The walk starts at the first floor and follows the list from there, so layers before it are
    // not built. Without a document or a layer of that name the loop does nothing.
    for (Layer* layer = doc ? FindLayerByName(kFirstFloorName) : nullptr; layer && !g_Scene.rebuildCancelled;
         layer = layer->Next) {
        RebuildFloor3D(layer);
    }
    EndStatusProgress();
    ClearRenderPane();
    g_Scene.renderPaneBusy = 0;
}

void RebuildFloor3D(Layer* layer) {
    if (!SceneGateAllows(false)) {
        return;
    }
    BusyCursor busy;
    if (!layer || !layer->Visible) {
        return;
    }
    struct FloorScope {
        // The destructor clears the pointer on each way out of the function, the cancelled one
        // included, so SceneFloorBeingBuilt cannot return a floor after its build.
        explicit FloorScope(Layer* floor) { g_floorBeingBuilt = floor; }
        ~FloorScope() { g_floorBeingBuilt = nullptr; }
    } floorScope(layer);
    // Every wall asks the floor's rooms for its sides and their rooms: one index answers them all.
    RoomSetIndexScope roomIndex(layer->Rooms);
    if (RoomSet* rooms = layer->Rooms) {
        for (int32_t i = 0; i < rooms->roomCount; i++) {
            const Room& room = rooms->rooms[i];
            // Any of the three may be null and is then skipped. Room surfaces come before the
            // floor's objects, so their records are made first.
            for (PlanObject* surface : {room.floorUnderside, room.floorSurface, room.ceiling}) {
                if (surface) {
                    RebuildObjectTree3D(surface);
                }
            }
        }
    }
    // ESC is looked for at the floor's first object and then at most every kEscapePollMs: each
    // look is a round trip to the window system, which on a design of thousands of small objects
    // (and on a busy machine) cost many times what building them did.
    DWORD lastPoll = 0;
    // A separate flag marks the first pass, because lastPoll starts at 0 and the tick count itself
    // may be below 20 just after it wraps.
    bool polled = false;
    for (PlanObject* obj = layer->FirstObject; obj; obj = obj->Next) {
        const DWORD now = GetTickCount();
        // The unsigned subtraction also holds when the tick count wraps: from 0xFFFFFFF0 to
        // 0x00000004 the difference is 20, and a poll is due.
        const bool due = !polled || now - lastPoll >= kEscapePollMs;
        if (due) {
            polled = true;
            lastPoll = now;
        }
        if (due && SceneRebuildEscapePoll()) {
            // The rebuild is cancelled whole: an empty scene, shown again only after a rebuild.
            g_App.sceneStale = 1;
            g_App.pane3DFlag = 0;
            // Stops the layer loop in Rebuild3DScene, so no further floor adds records to the
            // scene freed below.
            g_Scene.rebuildCancelled = 1;
            // The plan layout hides the 3D pane.
            RunFrameCommand(IDM_PLAN_VIEW_LAYOUT);
            FreeScene3D();
            // Leaving here also skips the wall framing, which would otherwise add to the freed
            // scene.
            return;
        }
        RebuildObjectTree3D(obj);
        ShowStatusProgress(GetLocalizedString("Preparing Ombrel (Press ESC Key To Cancel)"));
    }
    RegenerateWallFraming(layer);
}

// Replaces the records of an object and then those of its children, to any depth. Each call tests
// the gate again.
void RebuildObjectTree3D(PlanObject* obj) {
    if (!SceneGateAllows(true)) {
        return;
    }
    BusyCursor busy;
    if (!obj) {
        return;
    }
    DropObjectSceneRecords(obj);
    RebuildObject3D(obj);
    for (PlanObject* child = obj->FirstChild; child; child = child->Next) {
        // The dispatch of their wall builds doors, windows and the other wall items.
        const int16_t kind = child->Kind;
        // Their wall has just built these children through RebuildObject3D above. Visiting them
        // here would rebuild the wall again for each door or window.
        if (kind == ObjectKind::Door || kind == ObjectKind::Window || kind == ObjectKind::WallSymbol ||
            kind == ObjectKind::Accessory || kind == ObjectKind::WallCabinet) {
            continue;
        }
        DropObjectSceneRecords(child);
        RebuildObjectTree3D(child);
    }
}

// Renews the wall's segments alone. Doors, windows and other wall items keep the records they
// have, unless framing is shown.
void RebuildWall3D(PlanObject* wall) {
    const DesignSettings* settings = CurrentSettings();
    if (!View3DWindow() || !wall || !settings || !SceneGateAllows(true) || wall->Kind != ObjectKind::Wall) {
        return;
    }
    BusyCursor busy;
    // Framing is built for the wall as a whole, so here its records are all dropped and the
    // ordinary dispatch takes over.
    if (settings->ShowFraming) {
        DropObjectSceneRecords(wall);
        RebuildObject3D(wall);
        return;
    }
    g_App.view3DFrameStale = 1;
    g_Scene.buildRoot = g_Scene.buildPart = wall;
    BuildWallSegments(wall, true);
    DeleteSceneDisplayList();
    g_Scene.buildRoot = g_Scene.buildPart = nullptr;
}

// The common entry for one object. Framing branches off before the gate because that path tests
// the gate itself, and groups branch off before the build root is set because BuildGroup manages
// it.
void RebuildObject3D(PlanObject* obj) {
    const DesignSettings* settings = CurrentSettings();
    if (!View3DWindow() || !obj || !settings) {
        return;
    }
    if (settings->ShowFraming) {
        RebuildObjectFraming3D(obj);
        return;
    }
    g_App.view3DFrameStale = 1;
    if (!SceneGateAllows(true)) {
        return;
    }
    CheckRenderTimer();
    if (obj->Kind == ObjectKind::Group) {
        BuildGroup(obj, settings);
        return;
    }
    BusyCursor busy;
    g_Scene.buildRoot = g_Scene.buildPart = obj;
    DispatchByKind(obj);
    DeleteSceneDisplayList();
    // Cleared so that a record attached later cannot take this object as its owner or subject.
    g_Scene.buildRoot = g_Scene.buildPart = nullptr;
}

void RebuildObjectFraming3D(PlanObject* obj) {
    const DesignSettings* settings = CurrentSettings();
    if (!g_App.currentDocument || !View3DWindow()) {
        return;
    }
    if (settings) {
        g_App.view3DFrameStale = 1;
        if (!SceneGateAllows(true)) {
            return;
        }
        CheckRenderTimer();
    }
    if (!obj || !settings) {
        return;
    }
    BusyCursor busy;
    g_Scene.buildRoot = g_Scene.buildPart = obj;
    const int16_t kind = obj->Kind;
    if (!IsFramingKind(kind)) {
        g_Scene.buildRoot = g_Scene.buildPart = nullptr;
        return;
    }
    // The slab thickness in display units, as the floor and cut-out framing builders take it;
    // SlabThickness itself works in plan units.
    const float thickness = PlanUnitsToDisplay(SlabThickness(obj), settings, false);
    switch (kind) {
    case ObjectKind::Wall:
        BuildWallFramingRow(obj);
        break;
    case ObjectKind::Door:
    case ObjectKind::Window: {
        PlanObject* wall = obj->Parent;
        g_Scene.buildRoot = g_Scene.buildPart = wall;
        if (wall && wall->Kind == ObjectKind::Wall) {
            // An opening is framed as part of its wall, so changing one means framing the wall
            // anew. The wall's records and those of its segments are dropped first, or the old
            // framing would remain beside the new.
            DropObjectSceneRecords(wall);
            for (PlanObject* segment = GeneratedPartList(wall); segment; segment = segment->Next) {
                segment->Needs3DRebuild = 1;
                DropObjectSceneRecords(segment);
            }
            BuildWallFramingRow(wall);
        } else {
            // Without a wall the pointers set above may be null or name an object of another kind,
            // so they are put back on the item before it is framed by itself.
            g_Scene.buildRoot = g_Scene.buildPart = obj;
            BuildWallFramingRow(obj);
        }
        break;
    }
    case ObjectKind::Floor:
        // A floor with this flag is shown with its ordinary surfaces even while the rest of the
        // design is shown as framing.
        if (obj->FramingFlags & kFloorAsSurface) {
            DispatchByKind(obj);
        } else {
            BuildFloorFraming(obj, (obj->FramingFlags & kFramingOptionA) != 0,
                              (obj->FramingFlags & kFramingOptionB) != 0, thickness, 0);
        }
        break;
    case ObjectKind::FloorJoist:
        BuildFloorFraming(obj, (obj->FramingFlags & kFramingOptionA) != 0, (obj->FramingFlags & kFramingOptionB) != 0,
                          PlanUnitsToDisplay(obj->Framing[1], settings, false), 0);
        break;
    case ObjectKind::Roof:
    case ObjectKind::FreehandRoof:
        // The design can hide its roofs; then no roof framing is built either.
        if (!(settings->HideDoorsIn3D & kHideRoofsAndSkylights)) {
            BuildRoofFraming(obj);
        }
        break;
    case ObjectKind::Stairway:
        BuildEachGeneratedPart(obj);
        break;
    case ObjectKind::Cutout:
        // Both conditions must hold: the option is set and the cut-out has a thickness. Otherwise
        // it adds no framing.
        if ((obj->FramingFlags & kFramingOptionA) && SlabThickness(obj) > 0.0f) {
            BuildCutoutFraming(obj, thickness, 0.0f);
        }
        break;
    case ObjectKind::Deck:
        BuildDeckFraming(obj);
        BuildEachGeneratedPart(obj);
        g_Scene.buildPart = obj;
        break;
    case ObjectKind::FoundationPier:
        // The part list is read after this call, so that the regenerated part is the one built.
        // Only the first part of a pier is used.
        RegenerateFoundationPier(obj);
        if (PlanObject* first = GeneratedPartList(obj)) {
            g_Scene.buildPart = first;
            BuildObjectSurfaces(first);
        }
        break;
    case ObjectKind::FramingBeam:
        BuildBeamFraming(obj);
        break;
    case ObjectKind::FramingColumn:
        // The column's parts are regenerated first and then all built, where a pier builds just
        // its first.
        RegenerateFramingColumn(obj);
        BuildEachGeneratedPart(obj);
        break;
    default:
        break;
    }
    DeleteSceneDisplayList();
    g_Scene.buildRoot = g_Scene.buildPart = nullptr;
}
