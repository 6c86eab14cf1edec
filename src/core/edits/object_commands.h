// The per-object edit commands: one command id applied to one object and, recursively, to its
// members, with the regeneration of the generated geometry the change calls for and the refresh
// of the object's extents. The walkers (core/edits/command_walkers.h) call it for the objects of every
// floor; a few callers call it for one object.
#pragma once
#include <cstdint>

#include "core/ids/command_ids.h"

struct PlanObject;

// Command ids the edit commands react to (menu ids and internal ids).
constexpr int32_t kCutCommand = IDM_CONTEXT_DELETE;
constexpr int32_t kTextFontCommand = IDM_DESIGN_TEXT_FONT;
constexpr int32_t kCountSelectionUpdate = 2000;
constexpr int32_t kCountGroupsCommand = 2001;
constexpr int32_t kRoundToGridCommand = IDM_ROUND_TO_GRID;
constexpr int32_t kScreenColourCommand = IDM_SCREEN_COLOUR;
constexpr int32_t kFlipHorizontalCommand = IDM_EDIT_FLIP_HORIZONTAL;
constexpr int32_t kFlipVerticalCommand = IDM_EDIT_FLIP_VERTICAL;
constexpr int32_t kSmoothCommand = IDM_SMOOTH;
constexpr int32_t kUnsmoothCommand = IDM_UNSMOOTH;
constexpr int32_t kLineStyleCommand = IDM_LINE_STYLE;
constexpr int32_t kLineThicknessCommand = IDM_LINE_THICKNESS;
constexpr int32_t kClearCommand = IDM_EDIT_DELETE;
constexpr int32_t kSegmentMaterialCommand = IDM_SEGMENT_MATERIAL;
constexpr int32_t kSegmentMaterial2Command = IDM_SEGMENT_MATERIAL2;
constexpr int32_t kTextureProjectionCommand = IDM_TEXTURE_PROJECTION;
constexpr int32_t kRowLengthsCommand = IDM_ROW_LENGTHS;
constexpr int32_t kCurveOutlineCommand = IDM_CURVE_OUTLINE;
constexpr int32_t kStraightenOutlineCommand = IDM_STRAIGHTEN_OUTLINE;
constexpr int32_t kPlantSizeCommand = IDM_PLANT_SIZE;
constexpr int32_t kGrowthProjectionCommand = IDM_GROWTH_PROJECTION;
constexpr int32_t kPlantingAgeCommand = IDM_PLANTING_AGE;
constexpr int32_t kMoveEntirePlanCommand = IDM_EDIT_MOVE_ENTIRE_PLAN;
constexpr int32_t kRotateEntirePlanCommand = IDM_EDIT_ROTATE_ENTIRE_PLAN;
constexpr int32_t kFlipEntirePlanHorizontalCommand = IDM_EDIT_FLIP_ENTIRE_PLAN_HORIZONTAL;
constexpr int32_t kFlipEntirePlanVerticalCommand = IDM_EDIT_FLIP_ENTIRE_PLAN_VERTICAL;
constexpr int32_t kSmoothSelectedPointsCommand = IDM_SMOOTH_SELECTED_POINTS;
constexpr int32_t kUnsmoothSelectedPointsCommand = IDM_UNSMOOTH_SELECTED_POINTS;
constexpr int32_t kAlignTopCommand = IDM_EDIT_ALIGN_OBJECTS_TOP;
constexpr int32_t kAlignRightCommand = IDM_EDIT_ALIGN_OBJECTS_RIGHT;
constexpr int32_t kMoveCommand = 6000;
constexpr int32_t kScaleCommand = 6001;
constexpr int32_t kSkewCommand = 6002;
constexpr int32_t kRotateCommand = 6003;
constexpr int32_t kExtrudeCommand = 6004;
constexpr int32_t kRevolveCommand = 6005;
constexpr int32_t kFillPatternCommand = 8000;
constexpr int32_t kSelectCommand = 8001;
constexpr int32_t kDimensionOption1Command = 8003;
constexpr int32_t kDimensionOption2Command = 8004;
constexpr int32_t kDimensionOption3Command = 8005;
constexpr int32_t kSharedAttributesCommand = 8006;

// More groups than this in one selected object tree refuse the Group command.
constexpr int32_t kMaxGroupsInTree = 25;

// Applies one edit command to the object, then to each of its members (a member may remove
// itself: the next one is taken first), and refreshes the object's Bounds2D and Extent3D. `data`
// is the command's record: a TransformRecord for moves, scales, skews, rotations and the align
// target, the design's DesignSettings for nudges, colours, line styles and the gathering
// commands, a LOGFONTA for the text font, an integer in the pointer's place for materials, plant
// values, fill patterns and dimension options. A command that needs a record and gets none, or
// does not fit the object's kind, leaves the object as it was but still visits its members.
// Cut (21) and Clear (5199) release selected doors, windows and other attached items (never one
// with a locked point); the object is then gone and its members are not visited. `selectedOnly`
// is only passed on to the members. Null is ignored.
void ApplyObjectCommand(PlanObject* obj, uint8_t selectedOnly, int32_t command, void* data);

// The regeneration of an object's generated geometry after its outline changed under `command`
// (RegenerateObject, a nudge and a scale or grid rounding telling their own reasons), then the
// refresh of its 3D records (not for walls, nor for moves and scales of library-object groups).
// Nothing for null.
void RegenerateAfterEdit(PlanObject* obj, int32_t command);
