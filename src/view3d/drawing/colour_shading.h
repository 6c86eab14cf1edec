// The colour arithmetic every part of the program shades and recolours with: the fixed light of
// the 3D view and the face-shading rule that lowers a face colour's value by its angle to that
// light (conversions between RGB, HSV and grey are in colour_conversions.h). No OpenGL
// lighting is used anywhere: the 3D view shades on the CPU with these.
#pragma once
#include <cstdint>

#include "core/base/colour_conversions.h"
#include "core/base/rgb16.h"

// Recomputes the cosines of the three light angles (90, 150 and 0 degrees, fixed), which the face
// shading reads. Called before the 3D view draws after the light may have changed.
void UpdateLightDirection();

// The light cosines UpdateLightDirection keeps (about 0, -0.866 and 1; not a unit vector).
const float* LightCosines();

// Lowers *value (0..65535) by the angle between the face normal (nx, ny, nz) and the light, with
// the current design's ambient brightness; never raises it. `direct` leaves out the ambient floor
// and the brightness factor. `scale` is not used; *saturation must be given and is not changed.
// Nothing when either pointer is null or no design with settings is open.
void ComputeFaceShade(float scale, float nx, float ny, float nz, int32_t* saturation, int32_t* value, bool direct);

