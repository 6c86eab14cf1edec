// Selection state: an object counts as selected through the Selected flags of its points and of
// its members' points. What counts as selected, and the setters every tool and command uses.
#pragma once
#include <cstdint>

struct Layer;
struct PathPoint;
struct PlanObject;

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

// True when every point of the object's own outline is selected (also for an object without
// points); HasSelectedPoint when any is. False for null.
bool AllPointsSelected(const PlanObject* obj);
bool HasSelectedPoint(const PlanObject* obj);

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

// Selects what a hit on an outline point selects: the point alone for an object whose points the
// current tool edits, else the object whole through its outermost group. Nothing without a tool,
// the point or the object.
void SelectAtHit(PathPoint* point, PlanObject* obj, int8_t mode, uint8_t redraw);
// Selects the object (or its group) and the two given points.
void SelectObjectOrGroup(PathPoint* first, PathPoint* second, PlanObject* obj, int8_t mode, uint8_t redraw);

// Select All on one floor: when the floor is visible and active and a design is open, every object
// that shows in the design's visible plans is selected as SetObjectSelected would, except that the
// selection filter is asked first, only members in those plans are visited and a roof's openings
// go with it. SelectAllOnFloors does it on every floor of the chain.
void SelectAllOnFloor(Layer* layer, int8_t mode, uint8_t redraw);
void SelectAllOnFloors(Layer* firstLayer, int8_t mode, uint8_t redraw);
void SetObjectSelectedFiltered(PlanObject* obj, int8_t mode, uint8_t redraw, uint32_t planMask);
// True when the selection filter lets the object be selected by Select All or a marquee.
bool IsAllowedBySelectionFilter(const PlanObject* obj);

// Deselects the doors, windows, deck steps, wall symbols, accessories, skylights, dormer cut-outs
// and wall cabinets of every wall, roof, deck and freehand roof of the current floor: Cut takes
// them with their host only.
void DeselectAttachments();
