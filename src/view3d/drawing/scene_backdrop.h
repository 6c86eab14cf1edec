// The backdrop behind the 3D scene: the sky picture, or a plain colour, filling the view. It is
// drawn first in every frame and every antialiasing pass, in a projection of its own, and turns
// with the camera's heading through the texture coordinates UpdateBackdropScroll keeps.
#pragma once
#include <cstdint>

// Draws the backdrop of the current design; with `jittered` moved by the sub-pixel offset of
// antialiasing pass `pass`. Leaves the projection at its own box (-100..100) and the model-view at
// identity; the caller sets its camera afterwards. Nothing while the paper model or a silhouette
// capture is shown, without the 3D view, or without a design with settings.
void DrawSceneBackdrop(bool jittered, int32_t pass);

// The backdrop's own projection: depth test off, an orthographic box of -100..100 on every axis,
// the model-view at identity.
void LoadBackdropProjection();
// The backdrop quad at z 0 with half sizes hx and hy in that box, in the current colour; with
// `textured` the picture's coordinates turn with the view (UpdateBackdropScroll).
void DrawBackdropQuad(float hx, float hy, bool textured);

// The colour of the backdrop quad in the current style (plain styles: the Trensa background; the
// textured style lit by the design's light when the backdrop follows it).
struct RGB16;
void BackdropColour(RGB16* colour);
