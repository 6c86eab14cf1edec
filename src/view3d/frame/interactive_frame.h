// The fast frame of the 3D view shown while the user drags the camera: started once per
// interaction, then set up, drawn and shown after every step. A full-quality frame follows when
// the interaction ends (the caller marks the frame stale and repaints).
#pragma once
#include <cstdint>

struct DesignSettings;
struct SceneRecord;

// Starts an interaction: the cached drawing of the last one is dropped and the view's angle taken
// from the navigation mode. Nothing without a 3D window, a design or its settings.
void Reset3DView();

// Sets up one fast frame up to and including the ground: viewport, background, projection,
// camera, cut-away plane. Nothing for null settings or without a rendering context.
void DrawScene3DFast(DesignSettings* settings);

// Draws the scene from `first` with the passes of the render style. Nothing for a null record or
// without a design and its settings.
void DrawSceneStyled(SceneRecord* first);

// Shows the fast frame: read back, swapped and copied into the 3D window as a full frame is.
// 0 without a 3D window, else 1.
int SwapBuffers3D();
