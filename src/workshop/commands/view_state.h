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

// Fits the view to the shapes of the visible layers that have no undetectable point (the selected
// ones when any is selected): in one of the six 2D views with `zoomToo`, the zoom that shows them
// with a quarter to spare (0.01..10); then the view centre (and the rotation elevation) at their
// box's centre, or without shapes at a fixed height over the floor. Redraws the design view.
void FitViewToShapes(bool zoomToo);

} // namespace workshop
