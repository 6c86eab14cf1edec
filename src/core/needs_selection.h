// What the design model asks of the selection code (plan module).
#pragma once
#include <cstdint>

struct DesignSettings;
struct PlanObject;
struct Layer;
struct SharedAttributes;
struct SharedElevation;

// Resets the record from the design: `first` and every same-flag 1, the values from the settings
// and the pattern pane. Nothing when either pointer is null.
void ResetSharedAttributes(const DesignSettings* settings, SharedAttributes* record);

// Resets the record to the design's working elevation (`first` 1, `same` 1). Nothing for nulls.
void GetWorkingElevation(const DesignSettings* settings, SharedElevation* record);

// The working elevation shown from the selection's common elevation on every floor from `first`,
// and its marker placed. Nothing without settings.
void RefreshWorkingElevation(DesignSettings* settings, Layer* first);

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

// The object transforms. Each works in the two axes of the current design's view plane (1 front:
// x and height, 2 plan: x and y, 3 side: y and height; any other plane moves no point), carries the
// object's dependent parts along (a roof's skylights and dormer cut-outs, the parts of a library-
// object instance, an imported mesh), and leaves the object's Bounds2D, Extent3D and texture
// projection current and Needs3DRebuild set. Tangents take only the linear part of a transform.
// The selection-based ones take the points that are selected and not marked with Flag8. Parts a
// transform selects for its own work are deselected again. They never follow the member list
// (FirstChild) apart from a roof's openings. Nothing for a null object or record or without a
// current design.
// Moves the selected points by `delta`, with the roof openings that follow (all of them when the
// whole roof is selected, else the selected ones), the instance parts when the object is
// selected, and the mesh.
void TranslateObjectTree(PlanObject* obj, const TransformRecord* record);

// The one-object transform on the object, then on each object of its member list in order, at
// every depth, so that a group moves with all its members. Nothing for nulls.
void TranslateObjectWithChildren(PlanObject* obj, const TransformRecord* record);
void ScaleObjectWithChildren(PlanObject* obj, const TransformRecord* record);
void RotateObjectWithChildren(PlanObject* obj, const TransformRecord* record);
// Moves every point, every roof opening and every instance part, whatever is selected.
void TranslateWholeObject(PlanObject* obj, const TransformRecord* record);
// Mirrors every point across the plane's axes through zero: horizontally for command 5363, else
// vertically; a wall's points swap their two sides first; the roof openings (their flipped flags
// toggled), instance parts and mesh follow, and the stored angles of instances, freehand roofs and
// cabinet groups are mirrored.
void FlipObjectInPlan(PlanObject* obj, int32_t command);
// Scales the selected points about `centre` by `factors`, with the instance parts when the object
// is selected.
void ScaleObjectTree(PlanObject* obj, const TransformRecord* record);
// Shears the selected points by the move of a handle from `handleFrom` to `handleTo`, fixed at
// `centre` (ShearPoint).
void ShearObject(PlanObject* obj, const TransformRecord* record);
// Turns the selected points about `centre` by `angle` (radians), with the roof openings that
// follow, the instance parts when the object is selected, the mesh and the stored angles.
void RotateObjectTree(PlanObject* obj, const TransformRecord* record);
// Turns every point and every roof opening, with the instance parts when the object is selected,
// the mesh and the stored angles.
void RotateObjectPoints(PlanObject* obj, const TransformRecord* record);

// (new - centre) / (old - centre): the factor that takes `old` to `new` about `centre`; 1 when
// old equals centre.
float ScaleFactorAbout(float oldValue, float newValue, float centre);

// Shears the point (a, b) by the move of a handle from (fromA, fromB) to (toA, toB) with the
// reference point (refA, refB) fixed: a moves by (b - refB) / (fromB - refB) of the handle's move
// along a, b by (a - refA) / (fromA - refA) of its move along b; a zero span moves nothing along
// that axis. Nothing for null pointers.
void ShearPoint(float fromA, float fromB, float toA, float toB, float* a, float* b, float refA, float refB);

// When the design's snap to grid is on, rounds x and y (never height) to the nearest multiple of
// the snap grid spacing (half-way goes down); true when it rounded. False, changing nothing,
// without settings, with snapping off or when a spacing converts to 0.
bool RoundToGrid(const DesignSettings* settings, float* x, float* height, float* y);

// The same rounding whatever the snap switch says (the alignment commands use it).
bool RoundToGridSpacing(const DesignSettings* settings, float* x, float* height, float* y);

// Folds one object's pattern, colours, line width and line style into the record of what the
// selection has in common (first object: the values; later ones clear the same-flag of each
// value that differs). Nothing unless all three are given.
void AccumulateSharedAttributes(const DesignSettings* settings, SharedAttributes* record, const PlanObject* obj);
// Folds the elevation of the object's outermost group into the record: a wall its selected
// segments and wholly selected attachments on unselected segments, railings and animation paths
// their selected points, other objects their Elevation; an object that floats above the terrain
// has no common elevation. Nothing for nulls or without a current design.
void AccumulateSharedElevation(SharedElevation* record, const PlanObject* obj);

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

// True when the object counts as selected: one of its own points is selected; or, while a plan
// press drags, a roof or freehand roof one of whose members counts as selected; or, for anything
// but a wall, deck, roof, freehand roof or wall cabinet, one of its members counts as selected.
// False for null.
bool IsObjectSelected(const PlanObject* obj);

// Selection modes of the setters (the mode is a signed byte): 0, 1 and every value below 2
// select; 2 deselects; 3 toggles; 4 makes every point selectable again; 5 deselects a selected
// object and makes its points unselectable; 7 and 8 set and clear Flag8 on a selected object's
// points; 6 and higher values do nothing.
// The entry every tool and command uses to select or deselect an object: objects whose points the
// current tool edits one by one (IsPointEditMode), and lines, change point by point (a roof or
// wall cabinet passes only a deselect on to its members; a wall cabinet of another subkind than
// 136 is only deselected or, with redraw, selected); every other object changes as a whole, with
// its members, and a tree holding a point that may not be selected is not selected. `redraw` asks
// for on-screen feedback. Nothing for null.
void SetObjectSelected(PlanObject* obj, int8_t mode, uint8_t redraw);

// True when the current tool `toolId` selects single points of the object rather than the whole
// object: always without an object or a tool (id below 1); otherwise by the object's kind.
bool IsPointEditMode(int16_t toolId, const PlanObject* obj);

// True when every own point is selected and, unless the object is a wall, deck or wall cabinet,
// every member is so too, at every depth. False for null.
bool AllPointsSelectedDeep(const PlanObject* obj);

// The object itself when one of its own points is selected, else its first member that counts as
// selected; null when neither (and for null). Lent.
PlanObject* FindSelectedDescendant(PlanObject* obj);

// Refreshes the snap engine's guide rectangles of the active layer's walls (and, in quick-start
// mode, detail objects) after an extent walk; `extent` is read, never changed.
void CacheWallSnapRects(const PlanObject* obj, const float* extent);

// Turns the point (a, b) about (ca, cb) by `turn` radians, counter-clockwise on a screen whose
// second coordinate grows downward; its distance to the centre stays. Nothing for null pointers.
void RotatePointAbout(float* a, float* b, float ca, float cb, float turn);

// to - from for two angles in radians, each above pi first taken as the angle minus 2 pi: the
// short way from 350 to 10 degrees is +20 degrees.
float AngleDifference(float from, float to);

// Turns every point of the object (and its tangents about zero) in the plan's x and y, whatever
// the view plane, by the record's angle about its centre, then refreshes the object's Bounds2D and
// Extent3D. Nothing for nulls or without a current design.
void RotateObjectOutlineInPlan(PlanObject* obj, const TransformRecord* record);

// Moves the selection so that a corner or the centre of its extent (5140 top left, 5141 top
// right, 5142 bottom right, 5143 bottom left, 5447 centre; any other: top left) lands on the
// nearest grid point, also while grid snapping is off. Nothing without a design with settings.
void AlignSelection(int command);

// The command that puts the selection's top-left corner on the grid.
constexpr int kAlignTopLeftCommand = 5140;
