// The elevation view's screen rectangles (what an object, a wall section and the selection cover
// on the overlay) and the moves an elevation drag ends with: wall items slide along their wall
// section and change their elevation, every other object moves in plan and height.
#pragma once
#include <cstdint>

#include "view3d/window/elevation_view.h"

struct Layer;
struct PathPoint;
struct PlanObject;

// The wall symbols that move in elevation (switches, receptacles, plumbing fixtures, the
// home-system codes ...); any other code (a wall break, a wall dimension) stays where it is.
bool IsMovableWallSymbolCode(int32_t code);

// Doors, windows, accessories, wall cabinets and the movable wall symbols: what slides along its
// wall section.
bool IsSlidingWallItem(const PlanObject* obj);

// The scene point (heights growing downward) under an overlay pixel at window depth `depth`: the
// inverse of ProjectToOverlay.
struct ElevationScenePoint {
    double x, height, z;
};
ElevationScenePoint UnprojectOverlay(const ElevationMatrices& m, double x, double y, double depth);

// A wall section as the view shows it: its ends, direction (radians) and length in plan units.
struct SeenWallSection {
    const PathPoint* start;
    const PathPoint* end;
    float angle, length;
};
// The section from `start` to the next point of the wall's outline (the first one after the last
// for a closed wall); false when it has no end.
bool FindWallSection(const PlanObject* wall, const PathPoint* start, SeenWallSection* section);
// The scene point on the section's upright plane that shows at overlay point (x, y), and its
// distance along the section from the start (negative before it).
ElevationScenePoint PointOnWallSection(const SeenWallSection& section, const ElevationMatrices& m, float x, float y,
                                       float* along);

// The rectangle the object covers on the overlay: doors, windows, wall symbols and accessories by
// their own records, groups and island cabinets by the records of their members, library objects
// and cabinets none (all zeros), every other object by the records it owns.
ElevationRect GetObjectScreenRect(const PlanObject* obj, const ElevationMatrices& m);

// The rectangle of one wall section's faces.
ElevationRect GetWallSectionScreenRect(const PlanObject* wall, const PathPoint* sectionStart,
                                       const ElevationMatrices& m);

// Where a dragged object must stay: a wall item inside its wall section (all zeros without its
// section or wall); any other object over the plan's extents, from as far below ground as the
// extents' smaller z to twice that above.
ElevationRect GetElevationDragLimits(const PlanObject* obj, const ElevationMatrices& m);

// Widens `drag` by the rectangle of every selected object but walls on the visible floors.
void GrowDragRectBySelection(Layer* firstFloor, const ElevationMatrices& m, ElevationRect* drag);

// Moves the selection on the visible floors by the overlay offset (dx, dy) and redraws the views.
void ApplyElevationDrag(Layer* firstFloor, float dx, float dy);

// Moves one object by the overlay offset and makes its shape again by its kind; returns the
// vertical change in plan units (0 for walls and wall items, which change their elevation in
// their record instead).
float MoveObjectInElevation(PlanObject* obj, float dx, float dy, const ElevationMatrices& m);

// Tests see the services a move calls by name (the regenerators, the fit of the wall's items):
// the listener gets each name with its object. Null removes it; returns the one it replaces.
using ElevationCallListener = void (*)(const char* service, const PlanObject* obj);
ElevationCallListener SetElevationCallListener(ElevationCallListener listener);
// Tells the listener, when one is installed.
void NoteElevationCall(const char* service, const PlanObject* obj);
