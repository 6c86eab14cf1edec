// What the plan paints around and under the design: the grid (lines or dots), the frame of the
// design area with the grey surround beyond it, the Landscape plan's surround, and the marker of
// the 3D camera. Areas are four floats in the order top, left, bottom, right, in the plan's
// unzoomed units; spacings and offsets likewise. They draw on screen or, while printing, on the
// printer in its scale.
#pragma once
#include <windows.h>

// The fractional part of the count of spacings across half the span from `from` to `to`, as a
// length: the first grid line lies that far in, so that a line runs through the area's centre.
float GridLineOffset(float from, float to, float spacing);

// Grid lines over the area: rows from top + offsetY in steps of spacingY while they are at most
// bottom, columns likewise; with an offset larger than half a unit the area's edges too. The pen
// is the major grid colour (`major`) or the grid colour, black when not `coloured`. Nothing when
// either spacing is below 4 on screen (spacings are zoomed), or without a design with settings.
// The lines lie at the height gridPlane[1].
void DrawGridLines(HDC dc, float spacingX, float spacingY, float offsetX, float offsetY, const float* area,
                   bool coloured, const float* gridPlane, bool major);

// The dot grid: one pixel in the grid colour (black when not `coloured`) at each crossing inside
// the view, on paper two unit strokes. Nothing below a spacing of 6 on screen.
void DrawGridLinesAlt(HDC dc, float spacingX, float spacingY, float offsetX, float offsetY, const float* area,
                      bool coloured);

// The frame of the design area in the secondary drawing colour and, on screen, the grey beyond it
// (150 units off the frame, zoomed; two thirds of the area in the Landscape plan, whose surround
// follows).
void DrawMajorGrid(HDC dc, const float* area);

// The Landscape plan's pale green bands around the area and their dashed outline in the landscape
// frame colour.
void DrawLandscapeSurround(HDC dc, const float* area);

// The 3D camera: a triangle showing its heading over a disc at the walk-through eye, or a disc and
// a cross at the target it flies around. Drawn by inversion, so drawing it twice removes it. Only
// with a 3D pane, outside the elevation view, the paper model and the quick-start screen.
void DrawXorFeedback(HDC dc);
