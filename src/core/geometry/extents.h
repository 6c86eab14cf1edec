// How far objects reach, in two kinds of box that the walks below only ever grow:
// - a screen box: top, left, bottom, right in screen units, every point projected through the plan
//   view's projection at the current zoom (invalidation, hit tests, zoom to fit);
// - a 3D extent box: lowest height, smallest x, smallest y, highest height, largest x, largest y
//   in display units, not projected (stored Extent3D, centring, the 3D scene bounds).
// An empty box holds +32000 in its minima and -32000 in its maxima; the caller prepares it.
#pragma once
#include <cstdint>

struct Layer;
struct PathPoint;
struct PlanObject;

constexpr float kEmptyBoxMin = 32000.0f;
constexpr float kEmptyBoxMax = -32000.0f;

// Empty boxes, and the test for one (exactly the empty markers). Nothing / false for null.
void SetEmptyScreenBox(float* box);
void SetEmptyExtentBox(float* box);
bool IsEmptyScreenBox(const float* box);
bool IsEmptyExtentBox(const float* box);

// True when two 3D extent boxes overlap in x and in y (the plan's depth), borders included; their
// heights are not compared. False for nulls.
bool RangesOverlap2D(const float* a, const float* b);

// One design point (x, height, y) into a 3D extent box: an empty box becomes that point; otherwise
// each axis widens its minimum or else its maximum. Nothing without a box.
void ExtendExtentsByPoint(float x, float height, float y, float* box);

// One design point, projected with the plan view's projection at the zoom (and divided in
// perspective), into a screen box by the same rule. Nothing without a box.
void AddProjectedPointToExtent(float x, float height, float y, float* box);

// The outline walks into a screen box. selectedOnly: only selected points count (and only selected
// walls); straightOnly: curved spans add their ends only; widthMargin: each point widens by half
// the object's pen width. Every layer of the chain from `first`; one layer (a visible one, with a
// current design; while printing only the objects of the visible plans); one object (a wall
// through its generated outline object). Nothing without a box or an object.
void AddAllFloorsExtent(const Layer* first, uint8_t selectedOnly, float* box, uint8_t straightOnly,
                        uint8_t widthMargin);
void AddFloorExtent(const Layer* layer, uint8_t selectedOnly, float* box, uint8_t straightOnly, uint8_t widthMargin);
void AddObjectExtent(const PlanObject* obj, uint8_t selectedOnly, float* box, uint8_t straightOnly,
                     uint8_t widthMargin);
// The object's own points and those of its members (a roof's members are left out).
void AddObjectOutlineExtent(const PlanObject* obj, uint8_t selectedOnly, float* box, uint8_t straightOnly,
                            uint8_t widthMargin);
// The span from a to its successor b, sampled at the design's CurveSegments steps (t = 0 to 1),
// each sample widened by `margin` when widthMargin is set and margin > 0. Nothing for nulls.
void AddCurveSegmentExtent(const PathPoint* a, const PathPoint* b, float* box, uint8_t widthMargin, int32_t margin);

// The stored-extent walks into a screen box: the eight corners of each object's Extent3D (a wall's
// outline object's), widened in height and x by half the zoomed pen width with widthMargin, for
// every object and member but groups and a roof's members. Visible layers only.
void ExtendExtentsByFloorsOffset(const Layer* first, uint8_t selectedOnly, float* box, uint8_t straightOnly,
                                 uint8_t widthMargin);
void ExtendExtentsByFloorOffset(const Layer* layer, uint8_t selectedOnly, float* box, uint8_t straightOnly,
                                uint8_t widthMargin);
void ExtendExtentsByObjectOffset(const PlanObject* obj, uint8_t selectedOnly, float* box, uint8_t straightOnly,
                                 uint8_t widthMargin);

// The outline walks into a 3D extent box. ExtendExtentsByObject is the one most callers want: a
// wall by its outline object (then the snap engine's guide boxes are refreshed from the box), an
// imported-mesh group by its mesh and its library-object members, anything else by its outline
// and members. Visible layers only.
void ExtendExtentsByFloors(const Layer* first, uint8_t selectedOnly, float* box, uint8_t straightOnly);
void ExtendExtentsByFloorOutlines(const Layer* layer, uint8_t selectedOnly, float* box, uint8_t straightOnly);
void ExtendExtentsByObject(const PlanObject* obj, uint8_t selectedOnly, float* box, uint8_t straightOnly);
// The object's points (curved spans sampled unless straightOnly), the reach of wall items, and its
// members but dormers, recursively.
void ExtendExtentsByOutline(const PlanObject* obj, uint8_t selectedOnly, float* box, uint8_t straightOnly);

// The same with a roof's planes (its KindData list) in place of its outline.
void ExtendExtentsByFloors3D(const Layer* first, uint8_t selectedOnly, float* box, uint8_t straightOnly);
void ExtendExtentsByFloor3D(const Layer* layer, uint8_t selectedOnly, float* box, uint8_t straightOnly);
void ExtendExtentsByObject3D(const PlanObject* obj, uint8_t selectedOnly, float* box, uint8_t straightOnly);

// The stored-extent walks into a 3D extent box: the eight corners of each object's Extent3D (a
// wall's outline object's; an imported mesh's vertices), members included. straightOnly is passed
// on and has no effect. Visible layers only.
void ExtendExtentsByFloorsAll(const Layer* first, uint8_t selectedOnly, float* box, uint8_t straightOnly);
void ExtendExtentsByFloor(const Layer* layer, uint8_t selectedOnly, float* box, uint8_t straightOnly);
void ExtendExtentsByStoredExtent(const PlanObject* obj, uint8_t selectedOnly, float* box);
