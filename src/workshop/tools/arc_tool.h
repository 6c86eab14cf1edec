// The arc tools: an elliptical quarter arc dragged from one end to the other (304 closed by its
// chord, 308 open), and a circular arc whose drag sets the centre and radius and whose following
// mouse move sets the sweep until a click (305 a closed pie slice, 309 open). One "Arc" step.
#pragma once
#include <windows.h>

namespace workshop {

int ArcTool(int screenX, int screenY, float x, float y, float z, int phase);

// Draws, inverted, the circular arc about the centre from `startAngle` (radians) to the cursor's
// direction with its two radius lines, all on the drawing plane (u, v); returns the sweep in
// degrees: in [-360, 0), or with Shift (the tools' modifier word) in [0, 360).
float DrawCircularArcPreview(HDC dc, float centreU, float centreV, float endU, float endV, float cursorU,
                             float cursorV, float startAngle, float radius);

// The box (top v, left u, bottom v, right u) and start angle (degrees) of the quarter ellipse from
// the start (su, sv) to the given point (pu, pv), whose centre is (pu, sv); its sweep is -90.
// With `square` the box's height takes its width.
void QuarterArcBox(float su, float sv, float pu, float pv, bool square, float box[4], float* startAngle);

} // namespace workshop
