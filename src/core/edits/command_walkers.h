// The walkers that carry an edit command or a structural update to the objects of every floor, the
// structural commands themselves (remove, copy, group, order, move between floors and plans,
// elevation), and the two operations they lean on: aligning the selection to a reference object
// and moving an object to the floor above or below.
#pragma once
#include <cstdint>

#include "core/ids/command_ids.h"

struct Layer;
struct PlanObject;

// Object command that only visits every object and recomputes its extents at the current zoom.
constexpr int32_t kCommandRecomputeExtents = 7001;
// Kind update that widens the settings' elevation record by every selected object's elevation.
constexpr int32_t kUpdateElevationRange = 8007;

// Structural command ids.
constexpr int32_t kDuplicateUpdate = IDM_DUPLICATE;
constexpr int32_t kGroupUpdate = IDM_GROUP_SELECTION;
constexpr int32_t kUngroupUpdate = IDM_UNGROUP_SELECTION;
constexpr int32_t kBringToFrontUpdate = IDM_BRING_TO_FRONT;
constexpr int32_t kSendToBackUpdate = IDM_SEND_TO_BACK;
constexpr int32_t kMoveToFloorAboveUpdate = IDM_EDIT_MOVE_TO_FLOOR_UPPER_FLOOR;
constexpr int32_t kMoveToFloorBelowUpdate = IDM_EDIT_MOVE_TO_FLOOR_LOWER_FLOOR;
constexpr int32_t kCopyToFloorAboveUpdate = IDM_EDIT_COPY_TO_FLOOR_UPPER_FLOOR;
constexpr int32_t kCopyToFloorBelowUpdate = IDM_EDIT_COPY_TO_FLOOR_LOWER_FLOOR;
constexpr int32_t kSetElevationUpdate = IDM_SET_ELEVATION;
constexpr int32_t kFloatAboveTopographyUpdate = IDM_EDIT_FLOAT_OBJECT_ABOVE_TOPOGRAPHY;
// The Move To Plan commands run from Foundation to Landscape, then Detail and Framing.
constexpr int32_t kMoveToFoundationPlanUpdate = IDM_EDIT_MOVE_TO_PLAN_FOUNDATION;
constexpr int32_t kMoveToLandscapePlanUpdate = IDM_EDIT_MOVE_TO_PLAN_LANDSCAPE;
constexpr int32_t kMoveToDetailPlanUpdate = IDM_EDIT_MOVE_TO_PLAN_DETAIL;
constexpr int32_t kRaiseElevationUpdate = IDM_RAISE_ELEVATION;
constexpr int32_t kMoveToFramingPlanUpdate = IDM_EDIT_MOVE_TO_PLAN_FRAMING;

// The record of Duplicate (5006): the offset of each copy from the one before (horizontal and
// vertical, in the design's length unit) and the number of copies.
struct DuplicateCommandRecord {
    float offset[2];
    int16_t count;
};

// Applies an edit command (core/edits/object_commands.h) to every object, or with `selectedOnly` every
// selected object, of each visible layer of the chain from `firstLayer`, then rebuilds the rooms
// of each layer the command may have changed; afterwards the terrain is regenerated when the
// command marked it. `data` is the command's record.
void ApplyObjectCommandToAllFloors(Layer* firstLayer, uint8_t selectedOnly, int32_t command, void* data);
// The same for one layer (no terrain regeneration). Nothing for a null or hidden layer.
void ApplyObjectCommandToFloor(Layer* layer, uint8_t selectedOnly, int32_t command, void* data);

// Applies a structural command (ApplyObjectCommandPost) to the selected objects of each visible
// layer of the chain, then regenerates the terrain when the command marked it.
void ApplyKindUpdateToAllFloors(Layer* firstLayer, int32_t command, void* data);
// The same for one layer, with the room set merges before and the room rebuilds after the walk
// that the floor commands and removals need. Nothing for a null or hidden layer.
void ApplyKindUpdateToFloor(Layer* layer, int32_t command, void* data);

// The structural command on one selected top-level object: Cut (21) and Clear (5199) remove it
// (never one with a locked point), 2000 counts it in g_App.groupCount, Duplicate (5006, with a
// DuplicateCommandRecord) and the mirror copies (5008, 5138, with any non-null data) copy it onto its
// floor, Group (5025) adds it to the group being built, Ungroup (5026) dissolves it, 5105 and
// 5106 put it last or first on its floor, 5168 to 5171 move or copy it to the floor above or
// below, 5324 and 5431 set or raise its elevation by 12 times g_App.elevationAmount inches, 5326
// floats it above the topography (or sets g_App.floatRefused), 5335 to 5342, 5389 and 5523 give
// it the plan bit of one plan, 8007 folds its elevation into the settings (data). Nothing without
// an open design or for null.
void ApplyObjectCommandPost(PlanObject* obj, int32_t command, void* data);

// Align Objects (5534 Top to 5539 Right): every selected object of every floor is moved so that
// its extent meets the side (or centre line) of the reference object's extent: the object whose
// Serial is g_App.alignAnchorSerial, or its outermost group unless that is a wall. False, with
// nothing moved, without a design with settings or when the reference is missing or not selected.
bool AlignSelectedObjects(int32_t command);

// The floor above (up) or below a floor: the neighbouring layer of the chain when it is one of the
// design's floors, else null (view layers follow the floors in the chain).
Layer* AdjacentFloor(Layer* floor, bool up);

// Moves an object to the floor above (5168, 5170) or below (5169, 5171) its own: its elevation is
// changed by the floor height (AdjustElevationForFloorMove), the target floor's room set learns its
// wall keys, it is appended to that floor and deselected; a wall arriving on the second floor
// going up becomes a Floor-plan wall, one arriving on the first floor going down a Foundation-plan
// wall, and every moved wall is regenerated. Nothing without a design with settings or a floor in
// that direction.
void MoveObjectToAdjacentFloor(PlanObject* obj, int32_t command);

// The elevation change that goes with such a move: up, the height of the object's floor; down,
// minus the height of the floor below. The object's outermost group is raised by it (a wall with
// each of its points; terrain objects keep theirs), stops floating above the terrain and is
// refreshed. Nothing when there is no floor in that direction.
void AdjustElevationForFloorMove(PlanObject* obj, int32_t command);

// Moves the selection so that a corner or the centre of its extent (5140 top left, 5141 top
// right, 5142 bottom right, 5143 bottom left, 5447 centre; any other: top left) lands on the
// nearest grid point, also while grid snapping is off. Nothing without a design with settings.
void AlignSelection(int command);

// The command that puts the selection's top-left corner on the grid.
constexpr int kAlignTopLeftCommand = IDM_EDIT_ALIGN_TO_GRID_TOP_LEFT;
