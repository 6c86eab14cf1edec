// Selection state: an object counts as selected through the Selected flags of its points and of
// its members' points. What counts as selected, the setters every tool and command uses, and the
// queries of the selection.
#pragma once
#include <cstdint>

#include "core/ids/selection_modes.h"

struct Layer;
struct PathPoint;
struct PlanObject;

// The object the last click or marquee selected (its Serial); activating a design window resets
// it to 0.
extern uint32_t lastSelectedSerial;

// Grows whenever the setters here (or a tool that sets a point's Selected flag itself) change the
// selection flags of points: a picture of the selection kept between frames (the plan view's
// feedback buffer) is drawn again once it moved.
extern uint32_t g_SelectionChanges;

// Applies a selection mode to every top-level object of a layer that is visible and active;
// other layers are left as they are. `redraw` asks for on-screen feedback.
void SetSelectionOnFloor(Layer* layer, int8_t mode, uint8_t redraw);

// SetSelectionOnFloor on every layer of the chain (without feedback); then with `redraw` the
// property panel is refreshed (not while the Skylight tool is current) and, after a deselect, the
// room selection is cleared and the views are redrawn.
void SetSelectionOnFloors(Layer* firstLayer, int8_t mode, uint8_t redraw);

// True when every point of the object's own outline is selected (also for an object without
// points); HasSelectedPoint (and its twin HasOwnSelectedPoint) when any is. False for null.
bool AllPointsSelected(const PlanObject* obj);
bool HasSelectedPoint(const PlanObject* obj);
bool HasOwnSelectedPoint(const PlanObject* obj);
// True when a member other than a pitch arrow (kind 58) has a selected point of its own.
bool HasChildWithSelectedPoint(const PlanObject* obj);

// True when a point of the object or of any member, at any depth, may not be selected (its
// Selectable flag is 0). False for null.
bool HasUndetectablePoint(const PlanObject* obj);

// True when the object counts as selected: one of its own points is selected; or, while a plan
// press drags, a roof or freehand roof one of whose members counts as selected; or, for anything
// but a wall, deck, roof, freehand roof or wall cabinet, one of its members counts as selected.
// False for null.
bool IsObjectSelected(const PlanObject* obj);

// The entry every tool and command uses to select or deselect an object: objects whose points the
// current tool edits one by one (IsPointEditMode), and lines, change point by point (a roof or
// wall cabinet passes only a deselect on to its members; a wall cabinet of another subkind than
// 136 is only deselected or, with redraw, selected); every other object changes as a whole, with
// its members, and a tree holding a point that may not be selected is not selected. With `redraw`
// a change shows at once: the handles and boxes of what became selected are drawn, those of what
// was deselected are taken away. The selection filter is not asked. Nothing for null.
void SetObjectSelected(PlanObject* obj, int8_t mode, uint8_t redraw);

// One point: erases the clearance dimensions shown, then selects, deselects or toggles it (a
// point that may not be selected is never selected) or applies a flag mode. With `redraw` its
// handle appears or goes. Nothing for null.
void SetPointSelected(PathPoint* point, int8_t mode, uint8_t redraw);

// True when the current tool `toolId` selects single points of the object rather than the whole
// object: always without an object or a tool (id below 1); otherwise by the object's kind.
bool IsPointEditMode(int16_t toolId, const PlanObject* obj);

// True when every own point is selected and, unless the object is a wall, deck or wall cabinet,
// every member is so too, at every depth. False for null.
bool AllPointsSelectedDeep(const PlanObject* obj);

// The object itself when one of its own points is selected, else its first member that counts as
// selected; null when neither (and for null). Lent.
PlanObject* FindSelectedDescendant(PlanObject* obj);

// The selection of a hit point: nothing without a current tool, the point or the object. A point
// the current tool edits by itself (objects not grouped, not texts, dimensions or pictures) is
// selected alone, a roof whole; a dormer cut-out at the point; anything else whole through its
// outermost group.
void SelectAtHit(PathPoint* point, PlanObject* obj, int8_t mode, uint8_t redraw);

// The selection of a hit segment from `first` to `second`: as SelectAtHit with both points (doors,
// windows, pitch arrows, deck steps and stairways redraw their overlay when that changed what
// counts as selected); the Resize Segment tool takes no whole objects; a skylight or dormer
// cut-out is taken by itself rather than with its roof.
void SelectObjectOrGroup(PathPoint* first, PathPoint* second, PlanObject* obj, int8_t mode, uint8_t redraw);

// Selects every own point with its handle, and every pitch arrow member (the 3D pick's choice).
void SelectObjectWithSteps(PlanObject* obj);

// Every member but a pitch arrow that counts as selected is selected again whole, so a member of
// which only some points were selected becomes wholly selected.
void CompleteChildSelection(PlanObject* obj);

// The objects of the active floor that count as selected, in object order. FindOtherSelectedObject
// also skips `excluded` and matches the kind, subkind and style (-1: any); it answers null when
// no object to exclude is given. FindSelectedOnActiveFloor with `meshOnly` wants an imported-mesh
// group, without it a library object or a group whose first member is one. All lend; null when
// none, or without a design, settings or active floor.
PlanObject* FindOtherSelectedObject(int16_t kind, int32_t subkind, int32_t style, const PlanObject* excluded);
PlanObject* FindFirstSelectedObject();
PlanObject* FindSelectedOnActiveFloor(bool meshOnly);

// Select All on one floor: when the floor is visible and active and a design is open, every object
// that shows in the design's visible plans is selected as SetObjectSelected would, except that the
// selection filter is asked first, only members in those plans are visited and a roof's openings
// go with it. SelectAllOnFloors does it on every floor of the chain.
void SelectAllOnFloor(Layer* layer, int8_t mode, uint8_t redraw);
void SelectAllOnFloors(Layer* firstLayer, int8_t mode, uint8_t redraw);
// The marquee's and Select All's form of SetObjectSelected: skipped when the selection filter
// refuses the object (and for a skylight while the Remove Point tool is current); no elevation
// feedback; members visited only when they show in `planMask`.
void SetObjectSelectedFiltered(PlanObject* obj, int8_t mode, uint8_t redraw, uint32_t planMask);

// Deselects the doors, windows, deck steps, wall symbols, accessories, skylights, dormer cut-outs
// and wall cabinets of every wall, roof, deck and freehand roof of the current floor: Cut takes
// them with their host only.
void DeselectAttachments();

// Called at each plan press with the current tool; does nothing.
void NoOpToolPressHook(int16_t toolId);

// After a click or a marquee selected something (in the plan or in the 3D view): the side pane
// turns to the property panel, unless the user keeps it on another page with manual update, where
// the panel is only refreshed. SelectionTurnsSidePane tells which of the two will happen.
bool SelectionTurnsSidePane();
void ShowNewSelectionInSidePane();
