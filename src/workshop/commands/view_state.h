// The view state the view commands keep beside the camera, and the services of the camera that the
// commands and the design windows share: the scroll positions, the rotation elevation and fitting
// the zoom to the design.
#pragma once

#include "core/base/rgb16.h"

namespace workshop {

struct ViewState {
    bool TwoDViewActive;         // a 2D View command chose a fixed view
    bool showObjectsInProfile;   // the 3D shapes are drawn behind the 2D profile being edited
    RGB16 currentObjectColour;   // the last Object Color choice
    bool keepRotationOrigin;     // set while command 5400 resets the scroll positions
};
extern ViewState g_View;

// Centres the current surface's window origin on the workspace and updates the scroll bars; the
// rotation origin's x and z go back to 0 unless command 5400 keeps them.
void ResetScrollPositions();

// The rotation origin's height from the design's rotation elevation.
void ApplyRotationElevation();

// Recomputes the extents of the visible shapes; in one of the six 2D views with `fit`, the zoom
// that fits them with a quarter to spare (0.01..10).
void ZoomToFitDesign(bool fit);

} // namespace workshop
