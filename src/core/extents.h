// How far objects reach: screen boxes (top, left, bottom, right in screen units, each point
// projected through the plan view's projection at the current zoom). An empty box holds +32000 in
// its minima and -32000 in its maxima; the walks only grow it.
#pragma once
#include <cstdint>

struct PlanObject;

constexpr float kEmptyBoxMin = 32000.0f;
constexpr float kEmptyBoxMax = -32000.0f;

// Adds one design point (x, height, y), projected with the plan view's projection at the zoom (and
// divided in perspective), to the screen box. Nothing without a box.
void AddProjectedPointToExtent(float x, float height, float y, float* box);

// Adds the outline of the object to the screen box: only selected points with `selectedOnly`,
// curved spans not sampled with `straightOnly`, half the pen width around each point with
// `widthMargin`. Nothing without an object or a box.
void AddObjectExtent(const PlanObject* obj, uint8_t selectedOnly, float* box, uint8_t straightOnly,
                     uint8_t widthMargin);
