// The line primitives of the 2D plan. Every outline stroke of the plan drawers passes through
// them, and the application's drawing state decides where it goes: the plan window or its
// buffers, the printer (printMode, printDC and the print scales) or the DXF exchange export
// (dxfExportActive). Plan points are (x, height, y); they reach a device through the view's
// projection and are made whole by adding 0.5 and truncating toward zero. Device coordinates are
// 32-bit; a stroke is cut where it leaves the box of 30000 units around its target's window origin,
// which holds every view, so a far object never wraps into sight and a long one still crosses it.
#pragma once
#include <windows.h>

#include <cstdint>

#include "core/base/rgb16.h"
#include "core/geometry/curves.h"
#include "core/records/path_points.h"

struct DragRecord;
struct PlanObject;

// Bits of the drawing flags that every plan drawer receives and passes on. The drag bits of a
// selection being dragged (core/edits/point_drag_transforms.h) travel in the same word.
constexpr int32_t kDrawEveryObject = 1;     // draw every object
constexpr int32_t kDrawSelectedOnly = 2;    // draw only the selected objects
constexpr int32_t kDrawHighlightPass = 4;   // the highlight pass: gates are drawn black
constexpr int32_t kDrawShapesDotted = 8;    // filled detail shapes as dotted black outlines

// A design colour on a device: each 16-bit channel divided by 257.
inline COLORREF PlanDeviceColour(const RGB16& c) {
    return RGB(c.Red / 257, c.Green / 257, c.Blue / 257);
}

// Whether the green tips are on and the object the layer drawing is drawing has one: its figures
// are then haloed in green on screen.
bool ObjectBeingDrawnHasGreenTip();

// The pieces a curved span is drawn in: the design's curve steps (halved, at least one, in the
// outline-only pass when `halveForOutlinePass`), times the plan zoom, held between 8 and 20, so a
// curve never costs more than 20 strokes nor looks faceted at any zoom.
int OutlineCurveSteps(bool halveForOutlinePass);

// Calls piece(from, to, last) for each piece of the span from `a` to `b` (a cubic Hermite curve
// through the points with a's outgoing and b's incoming tangent) cut into `steps`: the parameter
// runs from 0 in steps of 1/steps while it is at most 1.01, so float rounding never loses the end.
template <typename Piece> void ForEachCurvePiece(const PathPoint& a, const PathPoint& b, int steps, Piece piece) {
    float c[3][4];
    for (int axis = 0; axis < 3; ++axis) {
        HermiteCoefficients(PointCoordinate(&a, axis), a.ControlB[axis], PointCoordinate(&b, axis), b.ControlA[axis],
                            &c[axis][0], &c[axis][1], &c[axis][2], &c[axis][3]);
    }
    const float step = 1.0f / (float)(steps < 1 ? 1 : steps);
    float previous[3] = {a.X, a.Height, a.Y};
    for (float t = step; t <= 1.01f; t += step) {
        float sample[3];
        for (int axis = 0; axis < 3; ++axis) {
            sample[axis] = EvalCubic(c[axis][0], c[axis][1], c[axis][2], c[axis][3], t, t * t, t * t * t);
        }
        piece(previous, sample, t + step > 1.01f);
        previous[0] = sample[0], previous[1] = sample[1], previous[2] = sample[2];
    }
}

// A logical coordinate made whole: trunc(value + 0.5), held within +-16777216 (far beyond any
// view) so that no absurd value reaches the system's arithmetic; not-a-number gives 0.
int32_t RoundToDevice(float value);

// Cuts the segment a-b (logical x, y pairs, changed in place) to the box reaching `reach` from
// (cx, cy) on each axis; false when no part of it lies inside.
bool ClipSegmentToBox(float* a, float* b, float cx, float cy, float reach);

// The context a plan figure goes to: the printer's while printing (printMode with a printDC), else
// `dc`.
HDC PlanOutputDC(HDC dc);

// A segment between two logical points (projected, times the print scales where printing) cut to
// the box reaching 30000 units from the window origin of `target` (from 0, 0 without one) and made
// whole. False, with nothing written, when no part of it lies in that box.
bool WholeLogicalSegment(const float* first, const float* second, POINT* a, POINT* b, HDC target);
// Whether a logical point lies within that box of `target`, so that a figure placed at it may be
// drawn.
bool WithinDrawingReach(HDC target, float x, float y);

// A line between two projected points in the pen of the context: on paper through PrintLine (the
// print scales applied), on screen cut to the drawing reach of `dc` and drawn there.
void StrokeLogicalLine(HDC dc, float x1, float y1, float x2, float y2);

// Projects two plan points into the view, times the print scales while printing, cuts the
// segment to the 30000 units around the window origin of `target` (around 0, 0 without one) and
// makes the ends whole. False, with nothing written, when no part of it lies in that box.
bool ProjectPlanSegment(const float* first, const float* second, POINT* a, POINT* b, HDC target = nullptr);
// One plan point into the view in logical units (x, y), times the print scales while printing
// when `printScale` is set; not made whole.
void ProjectPlanPoint(float x, float height, float y, bool printScale, float* out);

// Strokes the segment between two plan points in the current pen: on printDC while printing,
// else on `dc` with the green halo of an object that has a green tip. Cut as ProjectPlanSegment
// cuts it. This is the plan segment step of the figures that write their own export polylines.
void StrokePlanSegment(HDC dc, const float* first, const float* second);

// During a DXF export: a plan segment (x, y) into the polyline being gathered, or straight into
// the exchange file for an object that writes its own. Nothing outside an export's object.
void ExportSegment(float x1, float y1, float x2, float y2);
// One segment between two plan points in the pen selected into `dc`. While printing it goes to
// the printer alone; during a DXF export the plan segment is written first (before clipping);
// objects that have a green tip are haloed while the green tips are on. With `scaleFirst` all six
// values are multiplied by the plan zoom first.
void DrawPlanLineSegment(HDC dc, float x1, float height1, float y1, float x2, float height2, float y2,
                         uint8_t scaleFirst);
// The printer form of a segment: on printDC, only while printing, cut to the page's reach.
void DrawProjectedLine(float x1, float height1, float y1, float x2, float height2, float y2);
// Move-to, line-to and both on printDC for projected coordinates, times the print scales. Nothing
// unless printing with a printer context. They return 0.
int PrintMoveTo(float x, float y);
int PrintLineTo(float x, float y);
int PrintLine(float x1, float y1, float x2, float y2);
// A line between two logical points on the feedback context, in whatever pen and raster mode it
// carries; with `scaleFirst` each coordinate is multiplied by the plan zoom first.
void DrawRubberLine(int16_t x1, int16_t y1, int16_t x2, int16_t y2, uint8_t scaleFirst);
// Move-to and line-to on a fresh context of the plan window (16-bit logical values).
void PlanWindowMoveTo(int16_t x, int16_t y, uint8_t scaleFirst);
void PlanWindowLineTo(int16_t x, int16_t y, uint8_t scaleFirst);

// -(width / 2) into both outputs for a pen of 2 or more pixels (5 gives -2); thinner pens leave
// them as they are. Extents and hit tests grow rectangles by half a pen with it.
void HalfWidthOffsets(int16_t width, int16_t* outA, int16_t* outB);

// The cursor guide lines through a plan point across the whole plan window: a light cross with a
// gap around the point and a small black sight at it. Drawn on the window's own context in the
// raster mode it carries, so under NOT-XOR a second call at the same point removes them.
void DrawWindowGuideLines(float x, float height, float y);
// The same guide lines on another context laid out as the plan window (its feedback buffer), so
// that they travel with the rest of a tool's feedback frame.
void DrawGuideLinesOn(HDC dc, float x, float height, float y);

// Whether the drawing flags let the object be drawn: every object with kDrawEveryObject, selected
// ones with kDrawSelectedOnly, otherwise only on the quick-start screen. False for null.
bool ShouldDrawObject(const PlanObject* obj, int32_t flags);

// One outline segment of the object from `from` to the next point `to`, straight or curved, on
// copies of the points moved by the drag (the object is never changed). Curves take the design's
// curve steps, halved in the outline-only pass, times the plan zoom, held between 8 and 20. A
// fence's gate segment gets a 3-pixel pen; straight and curved stairways an arrowhead at the end.
// During a DXF export the object becomes the one exported.
void DrawOutlineSegment(HDC dc, PlanObject* obj, const PathPoint* from, const PathPoint* to, int32_t flags,
                        const DragRecord* drag);
// The rung joining corresponding points of two rows of a many-row outline: a segment without the
// gate pen and arrowheads whose curves take the design's curve steps as they are.
void DrawObjectRung(HDC dc, PlanObject* obj, const PathPoint* from, const PathPoint* to, int32_t flags,
                    const DragRecord* drag);

// Whether the object may show in the rectangle: always for dimension parts and while printing,
// otherwise when its zoomed bounds, grown by a pixel, meet the rectangle. False for nulls.
bool IsObjectInClipRect(const PlanObject* obj, const RECT* rect);

// Moves the left pair of a four-corner box (corners in drawing order) one unit right and its top
// pair one unit down, found by the corners that share an x or a y.
void NudgeRectangleCorners(POINT* corners);
