// The wall test design.
#include "wall_fixture.h"

#include <cmath>
#include <sstream>

#include "core/design_settings.h"
#include "core/needs_walls.h"
#include "core/object_kinds.h"
#include "core/opening_record.h"
#include "core/path_points.h"
#include "core/plan_object.h"

void WallTest::SetUp() {
    MemberTest::SetUp();
    doc_.activeLayer = Floor(0);
}

PlanObject* WallTest::Wall(bool closed, std::initializer_list<PlanXY> points) {
    PlanObject* wall = Outline(ObjectKind::Wall, closed, {});
    for (const PlanXY& p : points) {
        AppendPathPoint(CreatePathPoint(1, 0, 0, nullptr, p.first, 0.0f, p.second, nullptr, nullptr, wall), wall);
    }
    wall->LineWidth = 4.0f;
    wall->FillColour = {45232, 31868, 7710};
    wall->LineColour = {65535, 65535, 65535};
    wall->Params[3] = 12.0f;
    for (PathPoint* p = wall->FirstPoint; p; p = p->Next) {
        p->Link1 = (int32_t)p->Serial;
    }
    RegenerateWall(wall);
    return wall;
}

PlanObject* WallTest::PerimeterWall(bool closed, std::initializer_list<PlanXY> points) {
    PlanObject* wall = Wall(closed, points);
    wall->Subkind = kSubkindExteriorWall;
    wall->Params[2] = 0.5f;
    RegenerateWall(wall);
    return wall;
}

PlanObject* WallTest::Hang(PlanObject* wall, int16_t kind, int32_t subkind, int segment, float offset, float width,
                           int points) {
    PlanObject* item = Attach(wall, kind, segment, offset, width);
    item->Subkind = subkind;
    for (int i = 2; i < points; i++) {
        AppendPathPoint(CreatePathPoint(1, 0, 0, nullptr, 0, 0, 0, nullptr, nullptr, item), item);
    }
    return item;
}

std::vector<PlanXY> WallTest::RowXY(const PlanObject* obj, int row) {
    std::vector<PlanXY> xy;
    const int perRow = row < 0 ? obj->PointCount : obj->PointCount / obj->PointRows;
    int i = 0;
    for (const PathPoint* p = obj->FirstPoint; p; p = p->Next, i++) {
        if (row < 0 || i / perRow == row) {
            xy.push_back({p->X, p->Y});
        }
    }
    return xy;
}

std::string DifferenceXY(const std::vector<PlanXY>& expected, const std::vector<PlanXY>& actual) {
    std::ostringstream out;
    if (expected.size() != actual.size()) {
        out << expected.size() << " points expected, " << actual.size() << " found";
        return out.str();
    }
    for (size_t i = 0; i < expected.size(); i++) {
        if (std::fabs(expected[i].first - actual[i].first) > 0.001f ||
            std::fabs(expected[i].second - actual[i].second) > 0.001f) {
            out << "point " << i << ": (" << expected[i].first << ", " << expected[i].second << ") expected, ("
                << actual[i].first << ", " << actual[i].second << ") found";
            return out.str();
        }
    }
    return "";
}
