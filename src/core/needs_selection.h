// What the design model asks of the selection code (plan module).
#pragma once
#include <cstdint>

struct DesignSettings;
struct Layer;
struct SharedAttributes;
struct SharedElevation;

// Resets the record from the design: `first` and every same-flag 1, the values from the settings
// and the pattern pane. Nothing when either pointer is null.
void ResetSharedAttributes(const DesignSettings* settings, SharedAttributes* record);

// Resets the record to the design's working elevation (`first` 1, `same` 1). Nothing for nulls.
void GetWorkingElevation(const DesignSettings* settings, SharedElevation* record);

// Selection modes of SetSelectionOnFloor and SetSelectionOnFloors.
constexpr int8_t kSelectObjects = 1;
constexpr int8_t kDeselectObjects = 2;

// Applies a selection mode to every top-level object of a layer that is visible and active (mode 0
// or 1 selects, 2 deselects, 3 toggles); other layers are left as they are. `redraw` asks for the
// handles to be drawn.
void SetSelectionOnFloor(Layer* layer, int8_t mode, uint8_t redraw);

// Applies the selection mode to every object of every visible and active layer of the chain;
// with `refresh` it rebuilds the property panel and, after a deselect, redraws the views.
void SetSelectionOnFloors(Layer* firstLayer, int8_t mode, uint8_t refresh);

// Positions and shows the elevation pane's working-elevation marker for the record.
void ShowElevationMarker(const SharedElevation* record);

struct PlanObject;

// The values of one object transform; each transform reads only its own members.
struct TransformRecord {
    float delta[3];       // translation (x, height, y)
    float factors[3];     // scale factors (x, height, y)
    float angle;          // turn in radians
    float centre[3];      // fixed point of a scale and a turn
    float handleFrom[3];  // a shear handle before its move
    float handleTo[3];    // and after it
};

// Scales the object's selected points (positions about `centre`, tangents about zero) by `factors`
// in the two axes of the design's view plane. Nothing for a null object or record or without a
// current design.
void ScaleObjectTree(PlanObject* obj, const TransformRecord* record);

struct PathPoint;

// True when every point of the object's own outline is selected (also for an object without
// points); HasSelectedPoint when any is. False for null.
bool AllPointsSelected(const PlanObject* obj);
bool HasSelectedPoint(const PlanObject* obj);

// True for a group whose first member is a library object, and for a library object whose
// outermost group is not a cabinet group (or that has no group): such an object takes the parts
// of its ComponentParts list along in its edits. False for null.
bool IsLibraryObjectInstance(const PlanObject* obj);

// For each object of a chain linked through Next: selects it, mirrors it (MirrorObjectPoints,
// `horizontal` as there) or nudges it (NudgeObjectPoints) and deselects it.
void ApplyCommandToMemberChain(PlanObject* first, uint8_t horizontal);
void NudgeMemberChain(PlanObject* first, float distance, int16_t direction);

struct HitRecord;

// Turns a window point of the plan view into a plan point (display units) with the grid, angle
// and object snapping of the current tool: `interactive` allows grid rounding, alignment and
// object snaps; `pick` is the press's hit record or null; with `unscale` the point is divided by
// the print scale. Nothing is written without an open design with settings.
void SnapCursorToPlan(int32_t windowX, int32_t windowY, float* x, float* height, float* y, uint8_t interactive,
                      HitRecord* pick, uint8_t unscale);

// True when the object counts as selected: one of its own points is selected, or, for anything
// but a wall, deck, roof, freehand roof or wall cabinet, one of its members counts as selected.
// False for null.
bool IsObjectSelected(const PlanObject* obj);

// Selects (mode 0 or 1), deselects (2) or toggles (3) the whole object with its members; `redraw`
// asks for its handles to be drawn. Nothing for null.
void SetObjectSelected(PlanObject* obj, int8_t mode, uint8_t redraw);

// Refreshes the snap engine's guide rectangles of the active layer's walls (and, in quick-start
// mode, detail objects) after an extent walk; `extent` is read, never changed.
void CacheWallSnapRects(const PlanObject* obj, const float* extent);

// Turns the point (a, b) about (ca, cb) by `turn` radians, counter-clockwise on a screen whose
// second coordinate grows downward; its distance to the centre stays. Nothing for null pointers.
void RotatePointAbout(float* a, float* b, float ca, float cb, float turn);

// to - from for two angles in radians, each above pi first taken as the angle minus 2 pi: the
// short way from 350 to 10 degrees is +20 degrees.
float AngleDifference(float from, float to);

// Where a drag began and is now, its fixed point, and the angles of both ends as seen from it.
struct DragRecord {
    float dragStart[3];     // x, height, y
    float dragCurrent[3];
    float dragCentre[3];
    float startAngle;       // radians
    float currentAngle;
};

// Drag mode bit of the point drag transforms: only selected points take part.
constexpr int16_t kDragSelectedPointsOnly = 0x100;

// Turns one point about the record's centre, and its ControlA and ControlB about zero, by the
// angle from the record's start angle to its current angle, in the design's view plane. With
// kDragSelectedPointsOnly in `mode` an unselected point stays. Nothing for nulls or without a
// current design with settings.
void RotatePointByDrag(PathPoint* point, int16_t mode, const DragRecord* record);

// Turns every point of the object (and its tangents about zero) in the plan's x and y, whatever
// the view plane, by the record's angle about its centre, then refreshes the object's Bounds2D and
// Extent3D. Nothing for nulls or without a current design.
void RotateObjectOutlineInPlan(PlanObject* obj, const TransformRecord* record);
