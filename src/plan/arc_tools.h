// The arc tools: a centre pressed, a radius dragged out, then the sweep chosen with the mouse and
// fixed by a click. The arc becomes an open detail arc (Circular Arc), a sprinkler head's watered
// sector, a curved contour of the terrain, or a deck shaped as a sector, by the tool. The object
// is made by plain functions here; the tool handler (CircularArcTool) runs the two steps.
#pragma once
#include <cstdint>
#include <vector>

struct DesignSettings;
struct Layer;
struct PlanObject;

constexpr int16_t kCircularArcTool = 7705;
constexpr int16_t kSprinklerHeadTool = 7508;
constexpr int16_t kCurvedTopographyTool = 7511;
constexpr int16_t kDeckTool = 7600;
constexpr int16_t kDeckWithoutRailingTool = 7601;

// The points of an arc around `centre` (x, height, y) of `radius`, from `startDegrees` through
// `sweepDegrees` (counter-clockwise on screen; negative turns the other way) in spans of at most
// 90 degrees, at the centre's height, as records of (x, height, y) with their two curve controls;
// the first point's incoming and the last point's outgoing control are zero. Empty without a
// design with settings.
struct ArcPoints {
    std::vector<float> positions, curveA, curveB;
    int32_t Count() const { return (int32_t)positions.size() / 3; }
};
ArcPoints BuildToolArcPoints(const float* centre, float startDegrees, float radius, float sweepDegrees);

// The object the tool makes of the arc on `layer`: an open detail arc in the current plans
// (7705), a closed sprinkler sector ending at the centre in the landscape plan with the absolute
// sweep as its spray angle (7508), a contour at the design's contour elevation (7511, deselected,
// the terrain regenerated), or a sector to be made a deck (7600, 7601: closed at the centre, the
// kind and values left to the deck tools). Bounds and extent follow the outline. Null for another
// tool, without a layer, settings or arc points, or when it cannot be made.
PlanObject* CreateArcToolObject(int16_t tool, const ArcPoints& arc, const float* centre, float sweepDegrees,
                                Layer* layer, DesignSettings* settings);
