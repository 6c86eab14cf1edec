// The marks of what is selected, drawn over the painted plan: handle pictures at selected points
// with their elevation or descent labels, the Resize Segment tool's end markers, the dotted box and
// corner handles of a selected object, and the dotted overlay of doors, windows, stairs and pitch
// arrows. They are drawn, never inverted: they go when the plan is next painted or the feedback
// image is restored. DrawEditFeedback, DrawSelectionFeedback, DrawObjectFeedback and
// EraseSelectionFeedback are in core/needs/needs_selection.h.
#pragma once
#include <windows.h>

#include <cstddef>
#include <cstdint>

struct PathPoint;
struct PlanObject;

// The sign the next end marker of the Resize Segment tool is drawn with: 1 at start, negated
// after every marker, so the two ends of one segment get opposite signs.
extern int16_t g_SegmentEndSign;

// "<installation folder>\QuarnSys\<name>" into `path`. False, with an empty path, without an
// installation folder or when the path does not fit in `size`.
bool InstalledPicturePath(const char* name, char* path, size_t size);

// The picture "SP.dat" centred on the projected plan point, when a 20-pixel square around it meets
// the context's visible area. `style` does not change the look.
void DrawPointHandleImage(HDC dc, float x, float height, float y, int16_t style);

// The Resize Segment tool's marker of a segment end: a small circle, red for a sign above 0, else
// green, outlined in black; the point keeps the sign (ResizeEndSign).
void DrawSegmentEndMarker(PathPoint* point, int16_t sign);

// Box edges in the context's current pen, each projected with the view's perspective and made
// whole: the closed loop through four plan points (x, height, y each), and all twelve edges of an
// extent box (lowest height, least x, least y, highest height, greatest x, greatest y).
void DrawPlanLoop(HDC dc, const float (*corners)[3]);
void DrawExtentEdges(HDC dc, const float* box);

// The dotted edges of an extent box (lowest height, least x, least y, highest height, greatest x,
// greatest y): one rectangle in the top view or when the box is flat in height, one face when it
// is flat in x or y, else all twelve edges.
void DrawDottedExtentBox(HDC dc, const float* box);

// The labels of a selected point: "Elev: " and the height of a freehand roof's surface at the
// point, "Elev: " and the elevation of a roof, "Descent: " and the whole degrees of a slope lot.
void DrawFreehandRoofPointElevation(HDC dc, PlanObject* roof, PathPoint* point);
void DrawRoofPointElevation(HDC dc, PlanObject* roof, PathPoint* point);
void DrawSlopePointDescent(HDC dc, PlanObject* slopeLot, PathPoint* point);
