// The frame state of the 3D view.
#include "view3d/frame/frame_state.h"

// Defines the drawing state shared across the 3D view, zeroed except for four starting values, and
// clears the seam memory on request.
FrameState g_Frame = [] {
    FrameState state = {};
    state.fieldOfView = 60.0f;
    state.stencilRef = 2;
    state.sideViewScale = 1.0f;
    state.qualityPreferences = 0x4;
    return state;
}();

SeamColourMemory g_Seam = {nullptr, kSeamColourUnset};

void ResetSeamColourMemory() {
    g_Seam.seamObject = nullptr;
    g_Seam.seamColour = kSeamColourUnset;
}
