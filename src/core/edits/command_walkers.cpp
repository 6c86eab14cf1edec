// The command walkers over the floors of a design and the structural commands they carry out on
// each selected object: removal, copies, groups, drawing order, floors, plans and elevation.
#include "core/edits/command_walkers.h"

#include <cstring>

#include "core/app/app_state.h"
#include "core/edits/object_commands.h"
#include "core/edits/object_mirroring.h"
#include "core/edits/object_transforms.h"
#include "core/edits/selection.h"
#include "core/edits/shared_attributes.h"
#include "core/geometry/extents.h"
#include "core/geometry/object_bounds.h"
#include "core/geometry/point_rows.h"
#include "core/ids/command_ids.h"
#include "core/ids/object_kinds.h"
#include "core/needs/needs_cabinets.h"
#include "core/needs/needs_generation.h"
#include "core/needs/needs_panels.h"
#include "core/needs/needs_plan_view.h"
#include "core/needs/needs_rooms.h"
#include "core/needs/needs_scene.h"
#include "core/needs/needs_shell.h"
#include "core/needs/needs_site.h"
#include "core/records/cabinet_record.h"
#include "core/records/document.h"
#include "core/records/groups.h"
#include "core/records/layers.h"
#include "core/records/object_deletion.h"
#include "core/records/object_duplication.h"
#include "core/records/object_lookups.h"
#include "core/records/object_parts.h"
#include "core/records/opening_record.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/units/plan_units.h"

namespace {

// Carries one command id through a chain of floors to the objects it concerns, then repairs what
// depends on them. The two all-floors walkers loop over the layers, and each per-floor walker
// skips a hidden layer, tests the selection and hands the object on: one to ApplyObjectCommand,
// the other to ApplyObjectCommandPost, whose switch does the structural work. Rooms and roofs are
// rebuilt after a floor's objects are done, and marked terrain after the last floor. g_App carries
// state between calls, such as the group being built and the counts. The two align functions turn
// a reference box into one record and send it through the first walker.
constexpr float kNoElevationYet = 10000.0f;
// Each of these PlanBits values is a single bit, so storing one puts the object on that plan
// alone.
constexpr int32_t kFloorPlanBits = 2;
constexpr int32_t kFoundationPlanBits = 1;
constexpr int32_t kDetailPlanBits = 256;
constexpr int32_t kFramingPlanBits = 512;

// Decides which neighbouring layers AdjacentFloor accepts: a layer with another name is no target
// for a move or copy between floors.
bool IsFloorName(const char* name) {
    return strcmp(name, kFirstFloorName) == 0 || strcmp(name, kSecondFloorName) == 0 ||
           strcmp(name, kThirdFloorName) == 0;
}

// The rooms come first, as the room roofs are built from them; the roofs are built for all floors
// even though only one layer's rooms changed.
void RebuildRoomsAndRoofs(Layer* layer) {
    RebuildRooms(layer);
    BuildRoomRoofsAllFloors();
}

// TopographyChanged is set while single objects are handled, and the walkers call this once after
// their last floor, so several terrain edits in one command cost one regeneration.
void RegenerateTerrainWhenMarked() {
    const DesignSettings* settings = CurrentDesignSettings();
    if (settings && settings->TopographyChanged) {
        RegenerateTopography(0, 1);
    }
}

// A roof that is not selected itself still moves with a skylight or chimney of it that is.
bool HasSelectedOpening(const PlanObject* roof) {
    // Dormers are passed over, so a selected point on a dormer alone does not make the roof count
    // as selected.
    for (const PlanObject* member = roof->FirstChild; member; member = member->Next) {
        if (member->Kind != ObjectKind::Dormer && HasSelectedPoint(member)) {
            return true;
        }
    }
    return false;
}

// Chooses what counts as selected for a command. Moves, rotations and the flip to nudge id range
// also accept a roof through its openings, elevation commands accept an object with a selected
// descendant, and the rest need the object itself to be selected. The range test relies on those
// menu ids staying consecutive.
bool PassesSelectionTest(PlanObject* obj, int32_t command) {
    if (command == kMoveCommand || command == kRotateCommand ||
        (command >= IDM_EDIT_FLIP_HORIZONTAL && command <= IDM_EDIT_NUDGE_RIGHT)) {
        return IsObjectSelected(obj) || (IsRoofKind(obj->Kind) && HasSelectedOpening(obj));
    }
    if (command == kSetElevationUpdate || command == kRaiseElevationUpdate || command == kUpdateElevationRange) {
        // A selected door in an unselected wall lets the wall through here; ChangeElevation then
        // sorts out which parts really change.
        return FindSelectedDescendant(obj) != nullptr;
    }
    if (command == kSelectCommand && !IsObjectSelected(obj)) {
        // Selecting the selection of a roof selects the openings picked on it, not the roof.
        if (IsRoofKind(obj->Kind)) {
            for (PlanObject* member = obj->FirstChild; member; member = member->Next) {
                if (member->Kind != ObjectKind::Dormer && HasSelectedPoint(member)) {
                    SetObjectSelected(member, kSelectObjects, 1);
                }
            }
        }
        // The picked openings have been selected directly above, so the walker must not run the
        // command on the unselected object as well.
        return false;
    }
    return IsObjectSelected(obj);
}

// After a copy or a group step: a group's bounds, and the parts of a symbol it holds.
void RefreshResultGroup(PlanObject* obj) {
    // Null has to be accepted: CopyObject passes its last copy, which is null when duplication
    // failed. Only the group's first member is examined to tell whether it holds a symbol.
    if (!obj || obj->Kind != ObjectKind::Group) {
        return;
    }
    UpdateObjectBounds(obj, 0, 0);
    PlanObject* first = obj->FirstChild;
    if (first && IsSymbolMemberKind(first->Kind) && first->GeneratedParts) {
        RegenerateByKind(first);
    }
}

// What a copy to another floor rebuilds of itself.
void RegenerateFloorCopy(PlanObject* copy, PlanObject* source) {
    // A cabinet group has just its cabinets regenerated, other groups nothing, and a generated
    // mesh keeps the geometry it was copied with. Kinds without a case of their own go through the
    // same regeneration as an ordinary duplicate.
    switch (copy->Kind) {
    case ObjectKind::GeneratedMesh:
        break;
    case ObjectKind::Group:
        if (copy->Subkind == kSubkindCabinetGroup) {
            for (PlanObject* member = copy->FirstChild; member; member = member->Next) {
                if (member->Kind == ObjectKind::Cabinet) {
                    RegenerateObject(member, RegenerateReason::Edited);
                }
            }
        }
        break;
    case ObjectKind::IslandCabinet:
        if (copy->Subkind == kSubkindCabinetGroup) {
            // The cabinet record must be in the copy before RegenerateCabinet runs, since the
            // regeneration works on the copy alone.
            CopyCabinetRecord(source, copy);
            RegenerateCabinet(copy);
        } else {
            RegenerateObject(copy, RegenerateReason::Edited);
        }
        break;
    default:
        RegenerateAfterEdit(copy, kDuplicateUpdate);
        break;
    }
}

// Duplicate, the mirror copies and the copies to another floor.
void CopyObject(PlanObject* obj, int32_t command, void* data) {
    const DesignSettings* settings = CurrentDesignSettings();
    // The range test relies on the two copy ids having no other command between them.
    const bool toFloor = command >= kCopyToFloorAboveUpdate && command <= kCopyToFloorBelowUpdate;
    // Floor copies need no record, so null data is accepted for them only. Dimensions and their
    // parts are not copied.
    if ((!data && !toFloor) || !settings || IsDimensionPartKind(obj->Kind) || obj->Kind == ObjectKind::Dimension) {
        return;
    }
    const bool mirror = command == kMirrorHorizontalCommand || command == kMirrorVerticalCommand;
    float offset[2] = {0.0f, 0.0f};
    int32_t count = 1;
    // Mirror and floor copies keep the zero offset and the count of one; only a duplicate reads
    // the record. A count of zero or less makes no copy, and the function ends with a null copy.
    if (command == kDuplicateUpdate) {
        const DuplicateCommandRecord* record = static_cast<const DuplicateCommandRecord*>(data);
        offset[0] = PlanUnitsToDisplay(record->offset[0], settings, false);
        offset[1] = PlanUnitsToDisplay(record->offset[1], settings, false);
        count = record->count;
    }
    // Each copy is made from the one before, so the copies stand in a row at equal steps.
    PlanObject* source = obj;
    PlanObject* copy = nullptr;
    for (int32_t i = 0; i < count; i++) {
        // A floor copy is first made in place as a plain duplicate; its change of floor follows
        // after the loop.
        copy = DuplicatePlanObject(source, nullptr, nullptr, offset, 1, toFloor ? kDuplicateUpdate : command);
        if (!copy) {
            break;
        }
        if (toFloor) {
            RegenerateFloorCopy(copy, source);
        } else {
            RegenerateAfterEdit(copy, command);
        }
        RefreshObject3D(copy);
        if (mirror) {
            // The mirrored copy is deselected, which leaves the original as the selection and
            // keeps a walk that meets the copy later from mirroring it again.
            SetObjectSelected(copy, kDeselectObjects, 0);
            g_App.flipDone = 1;
        }
        // With a converted offset of 10 and a count of 3, the copies stand 10, 20 and 30 from the
        // original, because each offset is applied to the previous copy.
        source = copy;
    }
    if (toFloor && copy) {
        // The original is deselected so that an all-floors walk does not copy it twice. The copy
        // is selected, and the move below deselects it again once it has reached its new floor;
        // without an adjacent floor it stays where it is, selected.
        SetObjectSelected(obj, kDeselectObjects, 0);
        SetObjectSelected(copy, kSelectObjects, 0);
        MoveObjectToAdjacentFloor(copy, command);
        RefreshObject3D(copy);
        RevertToSelectTool(1);
        UpdatePropertyPanel(1);
    }
    RefreshResultGroup(copy);
}

// Called once for each selected object. The first call creates the group and stores it in
// g_App.groupBeingBuilt, and later calls add to that same group until the field is cleared, so it
// has to be null before a new grouping starts.
void AddToGroup(PlanObject* obj) {
    const DesignSettings* settings = CurrentDesignSettings();
    if (!g_App.groupBeingBuilt) {
        const RGB16 white = {65535, 65535, 65535};
        const RGB16 black = {0, 0, 0};
        const float bounds[4] = {0, 0, 0, 0};
        PlanObject* group = CreatePlanObject(ObjectKind::Group, 0, 0, &white, &black, 0.0f, kInsideFrameLineStyle, 0,
                                             bounds, nullptr, nullptr, nullptr, obj->Layer, nullptr);
        if (!group) {
            return;
        }
        // The group takes the plan being worked on; without settings it keeps the bits it was
        // created with.
        group->PlanBits = settings ? (int32_t)settings->CurrentPlanBits : group->PlanBits;
        AddObjectToLayer(group, obj->Layer);
        g_App.groupBeingBuilt = group;
    }
    AddObjectToNewGroup(obj);
    // The group was created with an empty box at the origin, so its bounds are worked out again
    // after each added member.
    RefreshResultGroup(g_App.groupBeingBuilt);
}

// One formula serves both elevation commands: a value of 24 with an amount of 12 becomes 36 when
// raised and 12 when set.
void SetOrRaise(float* value, float amount, bool raise) {
    *value = raise ? *value + amount : amount;
}

// A wall raises its selected segments, and the items standing wholly selected on segments that are
// not; true when anything changed.
bool ChangeWallElevation(PlanObject* wall, float amount, bool raise, const DesignSettings* settings) {
    bool changed = false;
    if (AllPointsSelectedDeep(wall)) {
        SetOrRaise(&wall->Elevation, amount, raise);
    }
    float lowest = kNoElevationYet;
    for (PathPoint* p = wall->FirstPoint; p; p = p->Next) {
        // A point stands for the segment from it to the next one. In a closed wall the last
        // point's segment runs back to the first; in an open wall the last point starts none. The
        // test next != p keeps a closed wall of one point from counting as a segment.
        PathPoint* next = p->Next ? p->Next : (wall->Closed ? wall->FirstPoint : nullptr);
        // Both ends must be selected, so a single picked corner changes neither of the segments
        // that meet there.
        if (next && next != p && p->Selected && next->Selected) {
            SetOrRaise(&p->Elevation, amount, raise);
            changed = true;
        }
        if ((p->Next || wall->Closed) && p->Elevation < lowest) {
            lowest = p->Elevation;
        }
    }
    // The wall's own elevation is the lowest of its segments. With segments at 0 and 24, raising
    // the first by 12 gives 12 and 24, and the wall gets 12. The end point of an open wall is left
    // out, as it starts no segment.
    wall->Elevation = lowest;
    for (PlanObject* member = wall->FirstChild; member; member = member->Next) {
        OpeningRecord* record = OpeningRecordOf(member);
        // Members that are not wall items or have no opening record are skipped, and so are items
        // with only some of their points selected.
        if (!IsWallItemKind(member->Kind) || !record || !AllPointsSelected(member)) {
            continue;
        }
        const bool segmentSelected =
            record->segmentStart && record->segmentEnd && record->segmentStart->Selected && record->segmentEnd->Selected;
        // The item already follows its segment, which the loop above has changed; changing the
        // item too would apply the amount twice.
        if (segmentSelected) {
            continue;
        }
        // The opening record holds its elevation in display units, so the amount is converted
        // here, while the wall's points take it as it is.
        SetOrRaise(&record->elevation, PlanUnitsToDisplay(amount, settings, false), raise);
        LayoutWallAttachments(member);
        RefreshObject3D(member);
        if (!raise && member->Kind == ObjectKind::Door) {
            RebuildWall3D(wall);
        }
        changed = true;
    }
    // The wall is regenerated once, after segments and items all have their new values.
    if (changed) {
        RegenerateObject(wall, RegenerateReason::Edited);
    }
    return changed;
}

// Works on the root of the object's tree, so a selected member changes the tree it belongs to. The
// root's kind picks the branch that sets the values, and a second choice by kind then decides
// which 3D parts are refreshed.
void ChangeElevation(PlanObject* obj, int32_t command) {
    const DesignSettings* settings = CurrentDesignSettings();
    PlanObject* root = GetRootObject(obj);
    const bool raise = command == kRaiseElevationUpdate;
    // The entered amount is multiplied by 12: an elevationAmount of 2.5 becomes 30. The same
    // factor applies to setting and raising.
    const float amount = 12.0f * g_App.elevationAmount;
    bool wallChanged = false;
    if (root->Kind == ObjectKind::Wall) {
        if (settings) {
            wallChanged = ChangeWallElevation(root, amount, raise, settings);
        }
    } else if (!raise && (root->Kind == ObjectKind::Railing || root->Kind == ObjectKind::AnimationPath)) {
        // When set, these kinds keep their height in the points, so the root goes to zero and is
        // not added on top. When raised, they take the general branch below, which changes the
        // root and leaves the points alone.
        root->Elevation = 0.0f;
        for (PathPoint* p = root->FirstPoint; p; p = p->Next) {
            if (p->Selected) {
                p->Elevation = amount;
            }
        }
        if (root->Kind == ObjectKind::Railing) {
            RegenerateObject(root, RegenerateReason::Edited);
        }
    } else if (IsRoofKind(root->Kind)) {
        // The selection test also admits a roof for a selected descendant; the roof's own height
        // changes only when one of its own points is selected.
        if (HasSelectedPoint(root)) {
            SetOrRaise(&root->Elevation, amount, raise);
        }
    } else if (raise) {
        // An object on the terrain takes its height from the terrain.
        if (!root->FloatAboveTerrain) {
            root->Elevation += amount;
        }
    } else {
        root->Elevation = amount;
    }
    // A set elevation is absolute, so the object stops following the terrain. Raising leaves the
    // flag as it was, which is why a floating object is not raised above.
    if (!raise) {
        root->FloatAboveTerrain = 0;
    }
    if (root->Kind == ObjectKind::Wall) {
        // Setting a wall that had no selected segment or item changes nothing in 3D, so the
        // refresh is skipped.
        if (raise || wallChanged) {
            RefreshObject3D(root);
        }
    } else if (root->Kind == ObjectKind::IslandCabinet || root->Kind == ObjectKind::Group) {
        if (root->Kind == ObjectKind::Group) {
            // A group is only marked for rebuilding, whereas its members are refreshed one by one,
            // as are those of an island cabinet.
            root->Needs3DRebuild = 1;
        } else {
            RefreshObject3D(root);
        }
        for (PlanObject* member = root->FirstChild; member; member = member->Next) {
            RefreshObject3D(member);
        }
    } else {
        RefreshObject3D(root);
    }
}

// Lists the kinds that may not follow the terrain. A group is judged by its subkind or by its
// Material field, which is read here as an object kind.
bool CannotFloat(const PlanObject* obj) {
    switch (obj->Kind) {
    case ObjectKind::Wall:
    case ObjectKind::Floor:
    case ObjectKind::Roof:
    case ObjectKind::Topography:
    case ObjectKind::Stairway:
    case ObjectKind::Railing:
    case ObjectKind::Cutout:
    case ObjectKind::Deck:
    case ObjectKind::FreehandRoof:
    case ObjectKind::GeneratedMesh:
    case ObjectKind::FloorJoist:
    case ObjectKind::FramingBeam:
    case ObjectKind::FramingColumn:
    case ObjectKind::AnimationPath:
        return true;
    case ObjectKind::Group:
        return obj->Subkind == kSubkindCabinetGroup || IsSymbolMemberKind((int16_t)obj->Material);
    default:
        return false;
    }
}

void FloatAboveTopography(PlanObject* obj) {
    if (CannotFloat(obj)) {
        // The flag tells the caller that at least one object was refused. It is only ever raised
        // here, so it must be cleared before the command starts.
        g_App.floatRefused = 1;
        obj->FloatAboveTerrain = 0;
        return;
    }
    obj->FloatAboveTerrain = 1;
    RebuildObjectTree3D(obj);
}

// Drawing order is list order, with the layer's first object at the back. The layer pointer is
// read before unlinking because the object has to be added to the same layer again.
void BringToFront(PlanObject* obj) {
    Layer* layer = obj->Layer;
    if (!g_App.currentDocument->activeLayer || !layer) {
        return;
    }
    UnlinkPlanObject(obj);
    AddObjectToLayer(obj, layer);
    // Deselecting also keeps the walk that is under way from treating the object a second time
    // when it meets it at its new place.
    SetObjectSelected(obj, kDeselectObjects, 0);
    RedrawDesignViews();
}

void SendToBack(PlanObject* obj) {
    Layer* layer = obj->Layer;
    if (!g_App.currentDocument->activeLayer || !layer) {
        return;
    }
    UnlinkPlanObject(obj);
    // The object is linked in by hand as the new head. Its Next must take the old head before
    // FirstObject is overwritten, or the rest of the list would be lost; an empty layer has no old
    // head to link back.
    obj->Prev = nullptr;
    obj->Next = layer->FirstObject;
    if (layer->FirstObject) {
        layer->FirstObject->Prev = obj;
    }
    layer->FirstObject = obj;
    obj->Parent = nullptr;
    obj->Layer = layer;
    SetObjectSelected(obj, kDeselectObjects, 0);
    RedrawDesignViews();
}

} // namespace

// Runs in two stages: the command on each object that passes, then one rebuild of the rooms and
// roofs chosen by the command. A null or hidden layer is left untouched, rooms included.
void ApplyObjectCommandToFloor(Layer* layer, uint8_t selectedOnly, int32_t command, void* data) {
    if (!layer || !layer->Visible) {
        return;
    }
    bool wallCleared = false;
    PlanObject* next = nullptr;
    for (PlanObject* obj = layer->FirstObject; obj; obj = next) {
        // The next object is read first, because the command may free this one or move it
        // elsewhere in the list.
        next = obj->Next;
        if (selectedOnly && !PassesSelectionTest(obj, command)) {
            continue;
        }
        // The count restarts for each tree, so after the walk groupCount holds the result of the
        // last tree visited. The group refresh further down is skipped because counting changes
        // nothing.
        if (command == kCountGroupsCommand) {
            // The count covers one object tree at a time.
            g_App.groupCount = 0;
            ApplyObjectCommand(obj, selectedOnly, command, data);
            continue;
        }
        if (obj->Kind == ObjectKind::Wall && command == kClearCommand && IsObjectSelected(obj)) {
            // Noted before the command runs: afterwards the wall may be gone and could no longer
            // be found as selected.
            wallCleared = true;
        }
        const bool isGroup = obj->Kind == ObjectKind::Group;
        PlanObject* first = isGroup ? obj->FirstChild : nullptr;
        const bool libraryGroup = first && first->Kind == ObjectKind::LibraryObject;
        const bool moveOrScale = command == kMoveCommand || command == kScaleCommand;
        if (libraryGroup && moveOrScale) {
            // The flag is up only while a library group is being moved or scaled and is lowered
            // straight after the command, so the next object does not see it.
            g_App.libraryGroupMove = 1;
        }
        ApplyObjectCommand(obj, selectedOnly, command, data);
        if (!isGroup) {
            continue;
        }
        UpdateObjectBounds(obj, 0, 0);
        // The first member is read again because the command may have changed the group's
        // contents.
        first = obj->FirstChild;
        if (first && first->Kind == ObjectKind::LibraryObject) {
            g_App.libraryGroupMove = 0;
            if (moveOrScale) {
                UpdateObjectBoundsAll(obj);
                UpdateTextureProjection(obj);
                AssignRowLengths(obj);
                RebuildObjectTree3D(obj);
            }
        } else if (first && IsSymbolMemberKind(first->Kind) && first->GeneratedParts &&
                   command != kCommandRecomputeExtents && command != kSharedAttributesCommand &&
                   command != kUpdateElevationRange) {
            RegenerateByKind(first);
        }
    }

    switch (command) {
    case kMoveEntirePlanCommand:
    case kRotateEntirePlanCommand:
        RebuildRoomsAndRoofs(layer);
        break;
    case kFlipHorizontalCommand:
    case kFlipVerticalCommand:
        if (LayerHasSelectedWall(layer)) {
            // The wall sides are flipped before the rooms are rebuilt, so that the rooms are found
            // with the new sides.
            FlipSelectedWallSides(layer);
            RebuildRoomsAndRoofs(layer);
        }
        break;
    case kFlipEntirePlanHorizontalCommand:
    case kFlipEntirePlanVerticalCommand:
        FlipLayerWallSides(layer);
        RebuildRoomsAndRoofs(layer);
        break;
    case kClearCommand:
        // Cleared walls are no longer in the list to be found, so the note taken during the walk
        // decides.
        if (wallCleared) {
            RebuildRoomsAndRoofs(layer);
        }
        break;
    case kCountGroupsCommand:
    case kSelectCommand:
    case kSharedAttributesCommand:
    case kUpdateElevationRange:
        break;
    // Other commands rebuild the rooms whenever a selected wall is on the layer, whether or not
    // they changed it.
    default:
        if (LayerHasSelectedWall(layer)) {
            RebuildRoomsAndRoofs(layer);
        }
        break;
    }
}

void ApplyObjectCommandToAllFloors(Layer* firstLayer, uint8_t selectedOnly, int32_t command, void* data) {
    for (Layer* layer = firstLayer; layer; layer = layer->Next) {
        ApplyObjectCommandToFloor(layer, selectedOnly, command, data);
    }
    RegenerateTerrainWhenMarked();
}

void ApplyKindUpdateToFloor(Layer* layer, int32_t command, void* data) {
    if (!layer || !layer->Visible) {
        return;
    }
    if (command == kMoveToFloorBelowUpdate || command == kCopyToFloorBelowUpdate) {
        if (layer->Prev && layer->Rooms && layer->Prev->Rooms) {
            // The room sets are merged before any object changes floor, while both floors still
            // hold their own walls.
            MergeRoomSet(layer->Prev->Rooms, layer->Rooms);
        }
    } else if (command == kMoveToFloorAboveUpdate || command == kCopyToFloorAboveUpdate) {
        if (layer->Next && layer->Rooms && layer->Next->Rooms) {
            MergeRoomSet(layer->Next->Rooms, layer->Rooms);
        }
    }
    bool wallCleared = false;
    PlanObject* next = nullptr;
    for (PlanObject* obj = layer->FirstObject; obj; obj = next) {
        next = obj->Next;
        // Follows the same rule for elevation commands as PassesSelectionTest; other commands need
        // the object itself to be selected.
        const bool selected = command == kSetElevationUpdate || command == kRaiseElevationUpdate ||
                                      command == kUpdateElevationRange
                                  ? FindSelectedDescendant(obj) != nullptr
                                  : IsObjectSelected(obj);
        if (!selected) {
            continue;
        }
        if (obj->Kind == ObjectKind::Wall && command == kClearCommand) {
            wallCleared = true;
        }
        ApplyObjectCommandPost(obj, command, data);
    }
    // A change of floor affects two layers, so the rooms of the whole document are rebuilt, not
    // just this layer's. The four move and copy ids must stay consecutive for this test.
    if (command >= kMoveToFloorAboveUpdate && command <= kCopyToFloorBelowUpdate) {
        Document* doc = g_App.currentDocument;
        RebuildRoomsAllFloors(doc ? doc->firstLayer : nullptr);
        BuildRoomRoofsAllFloors();
    } else if (command == kClearCommand) {
        if (wallCleared) {
            RebuildRoomsAndRoofs(layer);
        }
    } else if (command == kSetElevationUpdate) {
        if (LayerHasSelectedWall(layer)) {
            RebuildRoomsAndRoofs(layer);
        }
    }
}

void ApplyKindUpdateToAllFloors(Layer* firstLayer, int32_t command, void* data) {
    for (Layer* layer = firstLayer; layer; layer = layer->Next) {
        ApplyKindUpdateToFloor(layer, command, data);
    }
    RegenerateTerrainWhenMarked();
}

// Carries out one structural command on one object and tests no selection itself, so callers must
// have done that. The object may be freed by the call and must not be used after a cut or clear.
void ApplyObjectCommandPost(PlanObject* obj, int32_t command, void* data) {
    Document* doc = g_App.currentDocument;
    if (!obj || !doc) {
        return;
    }
    DesignSettings* settings = doc->settings;
    if (settings && IsTerrainKind(obj->Kind) &&
        (command == kCutCommand || command == kDuplicateUpdate || command == kMirrorHorizontalCommand ||
         command == kMirrorVerticalCommand || command == kClearCommand || command == kSetElevationUpdate ||
         command == kRaiseElevationUpdate)) {
        // Terrain is marked before the switch because a cut or clear may free the object there;
        // the walkers regenerate it afterwards.
        settings->TopographyChanged = 1;
    }
    switch (command) {
    case kCutCommand:
    case kClearCommand:
        // One locked point is enough to keep the whole object from being removed.
        if (!HasLockedPoint(obj)) {
            if (command == kCutCommand) {
                FreePlanObject(obj);
            } else {
                DeletePlanObject(obj);
            }
            g_App.sceneStale = 1;
        }
        break;
    case kCountSelectionUpdate:
        g_App.groupCount++;
        break;
    case kDuplicateUpdate:
    case kMirrorHorizontalCommand:
    case kMirrorVerticalCommand:
    case kCopyToFloorAboveUpdate:
    case kCopyToFloorBelowUpdate:
        CopyObject(obj, command, data);
        break;
    case kGroupUpdate:
        AddToGroup(obj);
        break;
    case kUngroupUpdate:
        UngroupObject(obj);
        break;
    case kBringToFrontUpdate:
        BringToFront(obj);
        break;
    case kSendToBackUpdate:
        SendToBack(obj);
        break;
    case kMoveToFloorAboveUpdate:
    case kMoveToFloorBelowUpdate:
        MoveObjectToAdjacentFloor(obj, command);
        RefreshObject3D(obj);
        RevertToSelectTool(1);
        UpdatePropertyPanel(1);
        break;
    case kSetElevationUpdate:
    case kRaiseElevationUpdate:
        ChangeElevation(obj, command);
        break;
    case kFloatAboveTopographyUpdate:
        FloatAboveTopography(obj);
        break;
    case kMoveToDetailPlanUpdate:
    case kMoveToFramingPlanUpdate:
        if (obj->Kind != ObjectKind::Topography) {
            obj->PlanBits = command == kMoveToDetailPlanUpdate ? kDetailPlanBits : kFramingPlanBits;
        }
        break;
    case kUpdateElevationRange:
        if (data) {
            // For this command the data is a DesignSettings record, not a transform; each object
            // widens the elevation shown in it.
            AccumulateSharedElevation(&static_cast<DesignSettings*>(data)->WorkingElevationShown, obj);
        }
        break;
    default:
        if (command >= kMoveToFoundationPlanUpdate && command <= kMoveToLandscapePlanUpdate &&
            obj->Kind != ObjectKind::Topography) {
            // The distance from the first id selects the bit: that id gives 1 and the next gives
            // 2, the same values as the foundation and floor constants. Topography stays on its
            // own plan, and ids outside the range do nothing.
            obj->PlanBits = 1 << (command - kMoveToFoundationPlanUpdate);
        }
        break;
    }
}

bool AlignSelectedObjects(int32_t command) {
    Document* doc = g_App.currentDocument;
    if (!doc || !doc->settings) {
        return false;
    }
    // The anchor is kept as a serial number and looked up again each time, so one that has been
    // deleted or deselected simply ends the command with false.
    PlanObject* anchor = FindObjectBySerial(g_App.alignAnchorSerial);
    if (!anchor || !IsObjectSelected(anchor)) {
        return false;
    }
    PlanObject* root = GetRootObject(anchor);
    // An item in a wall is its own reference, so the box is not that of the whole wall; for other
    // trees the root's box is used.
    PlanObject* reference = root->Kind == ObjectKind::Wall ? anchor : root;
    float extent[6];
    SetEmptyExtentBox(extent);
    ExtendExtentsByObject(reference, 0, extent, 0);
    TransformRecord target = {};
    switch (command) {
    case kAlignTopCommand: target.delta[2] = extent[2]; break;
    // The delta holds a coordinate to align to, not a distance. With y running from 2 to 10, the
    // three y commands give 2, 6 and 10; the three x commands work alike on entries 1 and 4.
    case kAlignTopCommand + 1: target.delta[2] = (extent[2] + extent[5]) / 2.0f; break;
    case kAlignTopCommand + 2: target.delta[2] = extent[5]; break;
    case kAlignTopCommand + 3: target.delta[0] = extent[1]; break;
    case kAlignTopCommand + 4: target.delta[0] = (extent[1] + extent[4]) / 2.0f; break;
    case kAlignRightCommand: target.delta[0] = extent[4]; break;
    default: return false;
    }
    ApplyObjectCommandToAllFloors(doc->firstLayer, 1, command, &target);
    return true;
}

// Next leads to the floor above and Prev to the one below. Null means that there is no such layer
// or that it is not one of the named floors.
Layer* AdjacentFloor(Layer* floor, bool up) {
    if (!floor) {
        return nullptr;
    }
    Layer* neighbour = up ? floor->Next : floor->Prev;
    return neighbour && IsFloorName(neighbour->Name) ? neighbour : nullptr;
}

// Must run before the object changes layer, since the floor it leaves is read from obj->Layer.
void AdjustElevationForFloorMove(PlanObject* obj, int32_t command) {
    if (!obj) {
        return;
    }
    const bool up = command == kMoveToFloorAboveUpdate || command == kCopyToFloorAboveUpdate;
    Layer* current = obj->Layer;
    Layer* target = AdjacentFloor(current, up);
    if (!target) {
        return;
    }
    // The height of the lower of the two floors is used both ways: with 108, going up adds 108 and
    // coming back down takes 108 off, restoring the old elevation.
    const float change = up ? current->Height : -target->Height;
    PlanObject* root = GetRootObject(obj);
    if (root->Kind == ObjectKind::Wall) {
        root->Elevation += change;
        // Wall segments carry their own elevations in the points, so these shift along with the
        // wall's; the terrain itself keeps its height.
        for (PathPoint* p = root->FirstPoint; p; p = p->Next) {
            p->Elevation += change;
        }
    } else if (!IsTerrainKind(root->Kind)) {
        root->Elevation += change;
    }
    root->FloatAboveTerrain = 0;
    if (root->Kind == ObjectKind::IslandCabinet) {
        RegenerateCabinet(root);
    } else if (root->Kind == ObjectKind::Group) {
        for (PlanObject* member = root->FirstChild; member; member = member->Next) {
            RefreshObject3D(member);
        }
    } else {
        RefreshObject3D(root);
    }
}

void MoveObjectToAdjacentFloor(PlanObject* obj, int32_t command) {
    Document* doc = g_App.currentDocument;
    if (!obj || !doc || !doc->settings) {
        return;
    }
    const bool up = command == kMoveToFloorAboveUpdate || command == kCopyToFloorAboveUpdate;
    Layer* target = AdjacentFloor(obj->Layer, up);
    if (!target) {
        return;
    }
    AdjustElevationForFloorMove(obj, command);
    if (target->Rooms) {
        // The room references to the object are remapped while it is still on its old floor.
        RemapRoomWallRefs(target->Rooms, obj);
    }
    MoveObjectToFloor(obj, target);
    // An all-floors walk going up reaches the target floor next; a still selected object would be
    // carried up again from there.
    SetObjectSelected(obj, kDeselectObjects, 0);
    if (obj->Kind == ObjectKind::Wall) {
        if (up && strcmp(target->Name, kSecondFloorName) == 0) {
            obj->PlanBits = kFloorPlanBits;
        } else if (!up && strcmp(target->Name, kFirstFloorName) == 0) {
            obj->PlanBits = kFoundationPlanBits;
        }
        RegenerateObject(obj, RegenerateReason::Edited);
    }
}

// Picks one corner or the centre of the selection's box, rounds it to the grid and moves the whole
// selection by the difference, so the objects keep their places relative to each other. Commands
// without a case use the top left corner.
void AlignSelection(int command) {
    Document* doc = g_App.currentDocument;
    DesignSettings* settings = doc ? doc->settings : nullptr;
    if (!settings) {
        return;
    }
    // Extent order: lowest height, least x, least y, highest height, greatest x, greatest y. Plan y
    // grows downwards, so the top is the least y.
    float extent[6];
    SetEmptyExtentBox(extent);
    ExtendExtentsByFloors(doc->firstLayer, 1, extent, 1);
    const float minX = extent[1], minY = extent[2], maxX = extent[4], maxY = extent[5];
    float x = minX, y = minY;
    switch (command) {
    case IDM_EDIT_ALIGN_TO_GRID_TOP_RIGHT:
        x = maxX;
        break;
    case IDM_EDIT_ALIGN_TO_GRID_BOTTOM_RIGHT:
        x = maxX;
        y = maxY;
        break;
    case IDM_EDIT_ALIGN_TO_GRID_BOTTOM_LEFT:
        y = maxY;
        break;
    case IDM_EDIT_ALIGN_TO_GRID_CENTER:
        x = minX + (maxX - minX) / 2.0f;
        y = minY + (maxY - minY) / 2.0f;
        break;
    default:
        break;
    }
    // The selection goes onto the grid also while grid snapping is off.
    float roundedX = x, height = 0.0f, roundedY = y;
    RoundToGridSpacing(settings, &roundedX, &height, &roundedY);
    TransformRecord move = {};
    // A corner at 13 that rounds to 12 gives a delta of -1. The height entry stays zero, so
    // elevations are untouched.
    move.delta[0] = roundedX - x;
    move.delta[2] = roundedY - y;
    // The record starts zeroed, so the scale factors are set to one to leave sizes unchanged.
    move.factors[0] = move.factors[1] = move.factors[2] = 1.0f;
    ApplyObjectCommandToAllFloors(doc->firstLayer, 1, kMoveCommand, &move);
}
