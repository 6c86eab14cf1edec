// What lies under a window point of the plan view: the object, its outline point or segment, a
// resize handle of the selection, and the exact spot. Every test works in view pixels: plan
// positions are projected into the view, so the elevation view uses the same tests.
#pragma once
#include <cstdint>

struct Layer;
struct PathPoint;
struct PlanObject;

// The answer of a hit test at one window point. Callers keep one per press and fill cursorX,
// cursorY (window logical units) before testing; the tests fill the rest.
struct HitRecord {
    uint8_t hit;                 // set by the caller to the result of the test
    int32_t cursorX, cursorY;    // the press point; input
    int16_t shiftState;          // Shift state of the press, kept for the caller; not read here
    uint8_t onPoint;             // an outline point's handle, or a box-hit object, was hit
    uint8_t onSegment;           // an outline segment was hit
    uint8_t bodyHit;             // the inside of a filled detail shape was hit
    uint8_t onHandle;            // a corner handle of a selected object's extent was hit
    int16_t handleIndex;         // that corner, 1 to 8
    PathPoint* point;            // the point hit, or the first point of the segment hit (lent)
    PathPoint* nextPoint;        // the other point of the segment hit (lent)
    float chordStart[3];         // straight segment: the foot (x, 0, y) in plan units; curve: the
    float chordEnd[3];           // projected ends of the chord hit; plan segment: its projected ends
    float chordStartT, chordEndT;// curve parameters of the chord's ends (curves only)
    PlanObject* object;          // the object hit (lent)
    float hitPosition[3];        // plan position (x, height, y) of the foot, sample, corner or point
};

// Which hit of a floor HitTestFloor returns, counted from the top (1, the object drawn last).
// Cursor snapping sets it to 2 for one call to find the object under the first one.
extern int16_t g_HitCycleIndex;

// Forgets a hit: clears hit, the four flags, handleIndex, point, nextPoint, object and
// hitPosition; the press point and the chord fields stay. Nothing for null.
void ClearHitRecord(HitRecord* record);

// The tolerance in view pixels: the design's SnapSens (12 when it is 0 or below), 5 without a
// design.
int HitTolerance();

// The floors from the topmost (the last layer of the chain) back to the first, HitTestFloor on
// each until one hits. `kinds` (with kindCount above 0) limits the kinds tested; with
// selectedOnly only objects that count as selected are tested. True on a hit.
bool HitTestFloors(Layer* firstLayer, HitRecord* record, uint8_t selectedOnly, const int16_t* kinds,
                   int16_t kindCount);
// One visible, active floor: its objects from the last drawn to the first, the selection's
// corner handles before outlines, topography and pathways as if drawn 1.0 wide; the
// g_HitCycleIndex-th hit that the selection filter allows is accepted.
bool HitTestFloor(Layer* layer, HitRecord* record, uint8_t selectedOnly, const int16_t* kinds, int16_t kindCount);
// One object and its members: rejected by its screen box first, then box-hit kinds anywhere in
// the box, the outline, a filled detail shape's inside, and the members in order.
bool HitTestObject(PlanObject* obj, HitRecord* record, uint8_t selectedOnly, const int16_t* kinds,
                   int16_t kindCount);

// True when the press point lies in the point's handle square (S pixels on each side, right and
// bottom edges excluded) shrunk by the two amounts; the amounts of a thick pen are minus half its
// width (HalfWidthOffsets), so its handles grow. `detectable` is the callers' to check.
bool HitTestPointHandle(const PathPoint* point, HitRecord* record, int16_t xShrink, int16_t yShrink);
// True when the press point lies within 5 pixels of the projected plan position (20 scaled by
// the zoom in quick-start mode), right and bottom edges excluded.
bool HitTestCornerHandle(float x, float height, float y, HitRecord* record);

// The segment from p1 to p2 (a cubic when their controls are set): straight segments by the foot
// of the perpendicular, curves by sampled chords. Fills the chord fields and hitPosition.
bool HitTestSegment(const PathPoint* p1, const PathPoint* p2, HitRecord* record, int16_t xShrink, int16_t yShrink);
// The segment with its two end handles: a point hit on a detectable end, else a segment hit when
// either end is detectable. The Resize Segment tool takes handles as segment hits.
bool HitTestSegmentEnds(PlanObject* obj, PathPoint* p1, PathPoint* p2, HitRecord* record, int16_t xShrink,
                        int16_t yShrink);
// Every segment of the object's outline (rows and the lines between rows for grid objects), a
// wall symbol's placed parts, a plant's figure, an accessory's sides.
bool HitTestOutline(PlanObject* obj, HitRecord* record);
// A straight segment given in plan units; chordStart and chordEnd are its projected ends.
bool HitTestPlanSegment(float x1, float y1, float x2, float y2, HitRecord* record, int16_t xShrink,
                        int16_t yShrink);
// The segment after moving it by the centre, scaling it about the centre and turning it by
// `angle` (radians) about the centre, as a placed symbol part is drawn.
bool HitTestPlacedSegment(const PathPoint* p1, const PathPoint* p2, float angle, float xScale, float yScale,
                          float centreX, float centreY, HitRecord* record, int16_t xShrink, int16_t yShrink);
// An accessory's three sides standing off its wall by the opening record's depth.
bool HitTestAccessoryOutline(const PlanObject* accessory, HitRecord* record, int16_t xShrink, int16_t yShrink);
// A plant's six diameters and its inner circle.
bool HitTestPlant(const PlanObject* plant, HitRecord* record, int16_t xShrink, int16_t yShrink);

// Kinds hit anywhere inside their screen box: labels, piers, texts, skylights, dimensions,
// framing columns, and wall symbols without parts.
bool IsBoxHitKind(const PlanObject* obj);
