// The final-quality frame of the 3D view: the scene drawn several times with different settings,
// each result read back, a per-pixel light intensity gathered from the light fixtures' and the
// sun's shadow maps, and the picture composed between the plain and the brightened frame; with
// antialiasing, all of it once per jittered pass into the accumulation buffer.
#pragma once
#include <cstdint>

// Renders one final-quality frame of the current design into the 3D view's back buffer. With
// nothing to light (no fixture switched on, no sun) it is the ordinary frame.
void FinalRender();

// One camera pass of the lighting: the captures, the sun, the fixtures and the composition.
// `lightCount` is CountLightPasses(0).
void LightingPass(int32_t lightCount);

// The scene drawn once as the captures need it (the bright one at brightness 2.5), with the
// current projection.
void CaptureBaseFrame();
void CaptureBrightFrame();

// Counts the light views of the frame and starts the progress count; `sunSteps` is the sun map's
// tile factor (0 before it is known).
int32_t CountLightPasses(int32_t sunSteps);

// Advances the progress bar of the 3D pane's status bar by one step.
void ShowRenderProgress();

// Releases every buffer of the frame and the sun map.
void FreeFinalRenderBuffers();

// True when the work is to stop: ESC was pressed (or had been). Never while a print or picture
// capture or a single-frame capture draws. Dispatches pending paints while it looks.
bool PollEscape();
