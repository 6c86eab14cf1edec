// The steps of the view tools' drags: the fly-around turns the shared camera by the mouse's move,
// the zoom drag changes the zoom by it (or, in the deep perspective, moves the view centre). The
// drag loops call one step per mouse move and redraw when it was taken.
#pragma once

namespace workshop {

// One fly-around step for a mouse move of (dx, dy) pixels: the tilt follows half the vertical
// move, the turn half the horizontal one against it; each angle wraps once into -1..359 (a
// negative one gains 360, one above 359 loses 360, so 359.5 becomes -0.5). The view coefficients
// are recomputed.
void OrbitViewBy(float dx, float dy);

// Pixels of mouse move per unit of zoom at `zoom`: finer steps at small zooms.
float ZoomDivisor(float zoom);

// One zoom-drag step for the mouse moving from `oldY` to `newY` (up zooms in). In perspective with
// a factor other than 1 the zoom stays and the view centre moves along the axis the view looked
// down when the drag began (`startTurn`); otherwise the zoom takes its new value when it lies
// strictly between 0.01 and 10.01, and the rotation origin becomes `unzoomedOrigin` times it.
// False when nothing changed (no settings, or a zoom out of range).
bool ZoomViewBy(float oldY, float newY, float startTurn, const float unzoomedOrigin[3]);

} // namespace workshop
