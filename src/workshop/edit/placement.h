// Placing the whole selection: centred in the grid box after a paste, resting on the floor after
// an import.
#pragma once

namespace workshop {

// Moves the (selected) shapes so that their box's centre lies at the grid box's centre, in the
// drawing plane's two coordinates (the floor plane keeps heights; the front and side planes bring
// the centre to height 0), offset by the view centre. `box` receives the shapes' new view bounds
// (top, left, bottom, right); it is cleared and nothing moves without a design or drawing surface.
void CenterShapesInGridBounds(bool selectedOnly, float box[4]);

// Moves the (selected) shapes up or down so that their lowest point lies at height 0; `box` as
// above.
void RestShapesOnFloor(bool selectedOnly, float box[4]);

} // namespace workshop
