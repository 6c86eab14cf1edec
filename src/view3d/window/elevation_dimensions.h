// The elevation view's automatic dimensions: an object asks, through bits 1 and 2 of its ViewLink,
// for its elevation (floor to base) and its height (base to top), measured upright in the scene,
// projected onto the overlay and drawn only where the measured face can be seen.
#pragma once
#include <windows.h>

#include <cstdint>

#include "view3d/window/elevation_view.h"

struct Layer;
struct PlanObject;

constexpr int32_t kElevationDimensionBit = 1;
constexpr int32_t kHeightDimensionBit = 2;
// Ends this close (display units) draw no dimension.
constexpr float kShortestElevationDimension = 0.5f;

// A scene point, its height growing downward.
struct ScenePoint {
    float x, height, z;
};

// The height an opening's height dimension measures: the record's height for doors, accessories
// and most windows; for some window styles (arches, round tops, round and gable windows) a part of
// the width, which is what those shapes rise by.
float OpeningDimensionHeight(int16_t kind, int16_t style, float height, float width);

// True when two ends lie far enough apart for a dimension.
bool IsDimensionLongEnough(const ScenePoint& lower, const ScenePoint& upper);

// Whether a wall item shows in the views with the design's hidden categories `filterBits` (its 3D
// view flags): doors, windows and accessories always; a wall symbol by its symbol code, the
// electrical, plumbing and heating ones unless their category is hidden, no other (a wall
// dimension among them); no other kind.
bool IsWallItemShownForPlans(const PlanObject* obj, uint32_t filterBits);

// Whether a symbol group of code `code` gets its elevation dimension with those categories hidden:
// never for the floor and ceiling receptacles, the point lights and air ducts; electrical,
// plumbing and heating codes unless their category is hidden; every other code unless 3D objects
// are hidden.
bool GroupDimensionsShown(int32_t code, uint32_t filterBits);

// Every requested dimension of the visible floors from `firstFloor` on, members included. Needs
// the 3D window and the last frame's depth.
void DrawElevationDimensions(Layer* firstFloor);

// One object's dimensions; nothing at any angle but the four sides.
void DrawObjectElevationDimensions(PlanObject* obj, const ElevationMatrices& m);

// The ends and labels of the dimensions drawn since the last call to this (tests and the bench
// read them): a count, and for each its two overlay points.
struct DrawnElevationDimension {
    float x1, y1, x2, y2;
    float measured;
};
int TakeDrawnElevationDimensions(DrawnElevationDimension* out, int capacity);
