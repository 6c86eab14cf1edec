// The light fixtures of the final-quality frame: each switched-on fixture is seen from its lamp
// (a shadow map of the scene in the light's beam) and every pixel of the camera picture that the
// lamp reaches gains light by the falloff of the beam. The same light views render the sun's map.
#pragma once
#include <cstdint>

struct DesignSettings;
struct PlanObject;

// Adds every light fixture of the visible floors to the frame's light intensity.
void AccumulateFixtureLights(DesignSettings* s);

// One light: a single light view, or the soft-shadow samples of the light when the frame is
// antialiased. Heights are display heights; x and z plan coordinates; code the fixture's symbol
// code (1 for the sun).
void AccumulateLight(DesignSettings* s, float height, float x, float z, float tilt, float rotation, bool orthographic,
                     float fieldOfView, int32_t falloff, float intensity, int16_t code);

// The ambient ring of a fixture: four views tilted 52 degrees down, up, or both.
void AccumulateRingLight(DesignSettings* s, float height, float x, float z, float intensity, bool up, bool down);

// The two beams of a flood light on a wall.
void AccumulateWallFloodLight(PlanObject* wall, PlanObject* floodLight);

// Sets up a light view (viewport, matrices, clears) and draws the scene from it.
void DrawLightView(bool orthographic, float x, float z, float rotation, float tilt, float height, float fieldOfView);
void SetupLightView(bool orthographic, float x, float z, float rotation, float tilt, float height, float fieldOfView);

// The shift of a light view's camera towards the viewer of the current design: x, height, z.
void ComputeLightOffset(float x, float z, float tilt, float rotation, int16_t code, float out[3]);
