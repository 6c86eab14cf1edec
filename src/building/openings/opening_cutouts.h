// The cut-out of a door or window: the prism through the wall that the 3D view masks out of the
// wall's faces, always the first of the opening's parts. Rectangular openings get a box of two
// rows of four points reaching 2.1 beyond each face; arched doors and shaped windows an outline
// drawn beyond one face and swept through the wall. Each builder frees the old parts once the
// new cut-out exists; leaf and bar builders append behind it.
#pragma once
#include <cstdint>

struct PlanObject;

// The rectangular cut-out of doors 500-503, 508-511, 513 and window 600, then the leaf or grill
// bars of the style. Nothing without the item's wall, record, span ends or an open design.
void BuildStandardOpening(PlanObject* item);

// The arched cut-out of doors 504 (Arched Opening), 505 (Elliptical Opening), 506 (Arch Door) and
// 507 (Elliptical Arch Door), then the arch door leaf of 506 and 507.
void BuildSpecialDoor(PlanObject* door, int16_t style);

// The shaped cut-out of windows 601-625: arches, quarter arches, clipped corners, trapezoids,
// triangles, pentagons, parallelograms, octagons and circles. Nothing for other styles.
void BuildShapedWindowOpening(PlanObject* window, int16_t style);

// Whether the window style's cut-out is turned over by "Flip Window Vertically": every shaped
// style but the octagon and the circle.
bool FlipsVertically(int16_t windowStyle);

// Sweeps a one-row outline through the wall by (dx, dy): a new object of two rows, the outline
// and its copy moved by (-dx, -dy), of the outline's kind and parent, closed rows when the outline
// is closed; the outline is freed. Null, with the outline kept, when no design is open or the
// object cannot be made.
PlanObject* OffsetOutlineToPolygons(PlanObject* outline, float dx, float dy);

// Turns every part of the opening over: mode 0 mirrors the heights, mode 1 the x coordinates,
// about the middle of the cut-out's whole extent on that axis, so the shape stays in its opening.
void FinishOpeningBuild(PlanObject* item, int mode);
