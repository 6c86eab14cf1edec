// A design with the three floors on which walls are made point by point, as the wall tools leave
// them for room detection: each segment keyed by its start point's serial, 96 inches high from
// the floor, 4 inches thick unless asked otherwise. At the default scale one inch is two plan
// units, so a 240-unit square room measures 10 by 10 feet, 100 square feet.
#pragma once
#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>

#include "support/test_design.h"

struct Layer;
struct PathPoint;
struct PlanObject;
struct Room;
struct RoomSet;

using PlanXY = std::pair<float, float>;

class RoomTest : public DesignTest {
  protected:
    void SetUp() override;
    void TearDown() override;

    Layer* Floor(int index = 0);

    // A wall through the points on the floor, appended to its objects.
    PlanObject* Wall(std::initializer_list<PlanXY> points, bool closed = false, float thickness = 4.0f,
                     Layer* floor = nullptr);
    // A closed rectangular wall from (x1, y1) to (x2, y2), its points running right, down, left.
    PlanObject* RectangleWall(float x1, float y1, float x2, float y2, Layer* floor = nullptr);

    // A door (style 500, 64 by 160 plan units) on the wall's first segment, its centre `offset`
    // along it, at `elevation`.
    static PlanObject* AddDoor(PlanObject* wall, float offset, float elevation);

    // The point of the wall at `index`, and its segment key.
    static PathPoint* PointOf(const PlanObject* wall, int index);
    static int32_t KeyOf(const PlanObject* wall, int index);

    // Detects the floor's rooms and installs the set, freeing the one it had.
    RoomSet* Detect(Layer* floor = nullptr);

    // The room or region whose outline's bounds are (minX, minZ, maxX, maxZ), or null.
    static Room* RoomAt(RoomSet* set, float minX, float minZ, float maxX, float maxZ, bool region = false);
};

// Every field of two sets, records and their finishes, compared one by one; empty when equal,
// else the first difference.
std::string CompareRoomSets(const RoomSet* a, const RoomSet* b);
