// A test design for the wall code: walls with the wall tool's defaults made from plan points
// (x, y at height 0) on the first floor, regenerated, with doors, windows and wall symbols hung on
// their sections through opening records.
#pragma once
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "member_fixture.h"

struct HitRecord;
struct Layer;
struct OpeningRecord;
struct PathPoint;
struct PlanObject;

using PlanXY = std::pair<float, float>;

// A regenerated interior wall with the wall tool's values (4 inches thick, 8 display units at the
// default scale) through the points (x, y at height 0), linked to the layer.
PlanObject* AddTestWall(Layer* layer, bool closed, std::initializer_list<PlanXY> points);

class WallTest : public MemberTest {
protected:
    void SetUp() override;

    // A regenerated interior wall 4 inches thick (8 display units at the default scale) through
    // the points, linked to the first floor.
    PlanObject* Wall(bool closed, std::initializer_list<PlanXY> points);
    // The same as a perimeter wall (subkind 54, slab 0.5 inches, foundation 12 inches).
    PlanObject* PerimeterWall(bool closed, std::initializer_list<PlanXY> points);

    // An item of `kind` (subkind for wall symbols) with `points` outline points hung on the wall's
    // section from point `segment`, centred `offset` along it, `width` wide.
    PlanObject* Hang(PlanObject* wall, int16_t kind, int32_t subkind, int segment, float offset, float width,
                     int points = 2);

    // What the wall tools' snapping leaves in the press's hit record on a wall's point.
    static HitRecord OnPoint(PlanObject* wall, PathPoint* point);

    // A drag of the current wall tool: press at `from` on what `pressed` hit, one drag step, release
    // at `to` on what `released` hit. The view shows a plan unit a pixel, so the window points are
    // the plan points.
    static void Drag(PlanXY from, const HitRecord& pressed, PlanXY to, const HitRecord& released);

    // The (x, y) of every point of a row of an object of two rows (row 0 or 1), or of the whole
    // outline with row -1.
    static std::vector<PlanXY> RowXY(const PlanObject* obj, int row);
};

// Empty when the two lists of points agree within 0.001 each, else a description of the first
// difference.
std::string DifferenceXY(const std::vector<PlanXY>& expected, const std::vector<PlanXY>& actual);
