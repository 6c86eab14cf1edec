// The elevation view's direction and the state the rest of the program reads of it.
#pragma once
#include <windows.h>

#include <cstdint>

#include "building/geometry/surface_elevations.h"
#include "core/needs/needs_elevation_view.h"

struct DesignSettings;

// The direction command of the Custom tab (the other tabs use the four side-view commands).
constexpr int16_t kCustomElevationDirection = 5455;
// The zoom every new direction starts with.
constexpr float kElevationStartZoom = 0.5f;

// The last custom direction in degrees, kept while another tab is shown.
float CustomElevationAngle();
void SetCustomElevationAngle(float degrees);

// The angle a direction command turns the view to: 5151 Left 270, 5152 Right 90, 5153 Front 0,
// 5154 Back 180, 5455 the custom angle; any other command keeps `current`.
float ElevationAngleForCommand(int16_t command, float current);

// Turns the view by the command (see ElevationAngleForCommand) and starts it afresh: nothing of
// the annotations selected, no horizontal pan, the model's height centred, zoom 0.5.
void SetElevationDirection(int16_t command);

// The vertical pan that puts the middle of the scene's height at the middle of the window at
// zoom 0.5: a quarter of the sum of its lowest and highest vertex heights (scene heights grow
// downward). 0 with an empty scene or no design.
float GetElevationVerticalCentre();

// RedrawElevationIfActive and PositionElevationArrow: core/needs/needs_elevation_view.h.
// Rebuilds the design's working-elevation record from the working elevation and the selection
// and shows it on the slider.
void ApplyWorkingElevation();

// The surfaces under and over the selected objects of the active floor, with their names and
// elevations, highest first (CollectDetectedElevations). `*list` is allocated with malloc and the
// caller frees it; 0 and null when nothing is found. Nothing written without a design.
void ListDetectedElevations(int32_t* count, DetectedElevation** list);
