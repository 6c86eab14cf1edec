// What lies under a point of the drawing surface: the corner handles of selected shapes, the
// points and the segments between them, each within the design's selection sensitivity in pixels.
// The tests fill a hit record and never change the design; selecting what was hit is the caller's.
#pragma once
#include <cstdint>

namespace workshop {

struct Layer;
struct PathPoint;
struct PlanObject;
struct RenderMesh;

// One search. The caller zero-fills it and sets x, y (logical coordinates of the active surface)
// and keyState; the tests fill the rest.
struct SnapHit {
    uint8_t hit;
    int32_t x, y;
    int16_t keyState;
    uint8_t pointHit;       // a point was hit
    uint8_t segmentHit;     // a segment between two points was hit
    uint8_t faceHit;        // a face of the 3D view was hit
    uint8_t handleHit;      // a corner handle of a selected shape's box was hit
    int16_t handleIndex;    // that corner, 1..8
    PathPoint* point;       // the point hit, or the first end of the segment hit
    PathPoint* point2;      // the second end of the segment hit
    float sampleFrom[3];    // view position of the curve sample before the hit one
    float sampleTo[3];      // view position of the hit sample
    float tFrom;
    float t;
    PlanObject* shape;      // the shape hit
    float hitX, hitY, hitZ; // design position of what was hit
};

// Within one layer the n-th shape hit is the one accepted: normally 1; 2 looks for a second shape
// under the point (the intersection snap), and the searcher puts it back to 1.
extern int16_t g_HitOrdinal;

// The layers from the last to the first until one reports a hit; `kinds` (none: every kind)
// limits the shapes tested.
bool HitTestFloors(Layer* first, SnapHit* hit, bool selectedOnly, const int16_t* kinds, int kindCount);
bool HitTestLayer(Layer* layer, SnapHit* hit, bool selectedOnly, const int16_t* kinds, int kindCount);
// One shape, then its members while nothing is hit.
bool HitTestShape(PlanObject* shape, SnapHit* hit, bool selectedOnly, const int16_t* kinds, int kindCount);
// The segments of the shape's own rows, then between neighbouring rows (straight).
bool HitTestShapeSegments(PlanObject* shape, SnapHit* hit);
bool HitTestSegment(PlanObject* shape, PathPoint* first, PathPoint* second, SnapHit* hit, int growX, int growY,
                    bool straight);
bool HitTestCurve(const PathPoint* first, const PathPoint* second, SnapHit* hit, int growX, int growY, bool straight);
bool HitTestVertex(const PathPoint* point, const SnapHit* hit, int growX, int growY);
bool HitTestCorner(float x, float y, float z, const SnapHit* hit);

// The frontmost face of the picking list under the hit point (the greater depth; a tie keeps the
// face met first), skipping shapes with undetectable points: the record takes the face's shape, its
// first point and the design point under the cursor, `faceTag` the face's tag. Returns the face's
// mesh, or null when no face lies under the point.
RenderMesh* HitTestFace(RenderMesh* first, SnapHit* hit, int16_t* faceTag);

// A design point on the active surface in logical coordinates: zoomed, turned and, in
// perspective, divided by depth; the depth stays in z.
void ProjectToSurface(const float design[3], float out[3]);
// The inverse on a plane: the design point under the surface point (x, y) whose coordinate
// `fixedAxis` (0 x, 1 y, 2 z) is `level`. False, leaving `out` alone, when the view sees the plane
// edge on.
bool SurfacePointOnPlane(float x, float y, int fixedAxis, float level, float out[3]);
// A surface point with its view depth back into design coordinates (`out` unchanged when the
// camera cannot be inverted).
void ViewPointToDesign(float x, float y, float depth, float out[3]);

} // namespace workshop
