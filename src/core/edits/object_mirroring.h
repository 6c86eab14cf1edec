// Mirroring and nudging the selected points of an object in the current view plane, moving doors
// and windows along their walls with the arrow keys, and the point-flag tests and detail-shape
// setters of the edit commands.
#pragma once
#include <cstdint>

#include "core/ids/command_ids.h"

struct PathPoint;
struct PlanObject;

// Nudge directions of NudgeObjectPoints.
constexpr int16_t kNudgeUp = 0;
constexpr int16_t kNudgeLeft = 1;
constexpr int16_t kNudgeDown = 2;
constexpr int16_t kNudgeRight = 3;

// Nudge commands of the arrow keys.
constexpr int16_t kNudgeUpCommand = IDM_EDIT_NUDGE_UP;
constexpr int16_t kNudgeDownCommand = IDM_EDIT_NUDGE_DOWN;
constexpr int16_t kNudgeLeftCommand = IDM_EDIT_NUDGE_LEFT;
constexpr int16_t kNudgeRightCommand = IDM_EDIT_NUDGE_RIGHT;

// An angle in degrees (y downward) as it reads after a horizontal (1) or vertical (0) mirror, in
// [0, 360).
float MirrorAngleDegrees(float degrees, uint8_t horizontal);
// Mirrors the facing angle (degrees) of a cabinet group the same way; the front stays a quarter
// turn from the outline's direction, and the result is kept within 0 to 360. Nothing for null.
void MirrorCabinetFacing(float* facing, uint8_t horizontal);

// The two faces of the wall segment that starts at the point change sides: its two materials,
// colours, texture scales and part materials are exchanged. Nothing for null.
void SwapWallPointSides(PathPoint* point);

// Mirrors the object's selected points (and their tangents) about the application's mirror
// centre in the design's view plane: `horizontal` 1 across the horizontal axis's centre value, 0
// across the vertical one's. A wall's selected segments swap their two sides. A roof's skylights
// and dormer cut-outs follow (all of them when the whole roof is selected, else the selected
// ones), toggling their flipped flag; library-object parts and an imported mesh follow too.
// Bounds, texture projection and row lengths are refreshed, the object is marked for a 3D
// rebuild, and angles kept on freehand roofs and groups are mirrored. Nothing without an object
// or a design with settings.
void MirrorObjectPoints(PlanObject* obj, uint8_t horizontal);

// Moves the object's selected points by `distance` display units in a direction (kNudgeUp ...)
// of the view plane, with a roof's openings, library-object parts and an imported mesh. Tangents
// stay; bounds are left to the caller. Nothing without an object or a design with settings.
void NudgeObjectPoints(PlanObject* obj, float distance, int16_t direction);

// Moves every selected door, window, wall symbol, accessory, wall cabinet and deck step of the
// current floor one step along its section for an arrow-key command (kNudgeUpCommand ...): one
// snap-grid step with snapping on, else one screen pixel. An opening never comes within 2
// display units of either end of its section; hosts that are themselves selected are left alone.
void NudgeWallOpenings(int16_t command);

// 1 when a point of the object or, recursively, of a member is locked (respectively cannot be
// selected); 0 otherwise and for null.
uint8_t HasLockedPoint(const PlanObject* obj);
uint8_t HasUnselectablePoint(const PlanObject* obj);

// A detail shape (subkind 1 to 9 or 195) takes the design's line weight as its LineWidth; a
// closed detail shape of subkind 1 to 4, 7 to 9 or 195 takes `value` as its Option. Objects
// inside the groups of the heat-pump and duct add-ons are left alone, as is everything without a
// design.
void ApplyDefaultDetailLineWidth(PlanObject* obj);
void SetDetailShapeOption(PlanObject* obj, int16_t value);
