// The wall test design.
#include "wall_fixture.h"

#include <cmath>
#include <sstream>

#include "building/walls/wall_points.h"
#include "core/ids/object_kinds.h"
#include "core/ids/tool_phases.h"
#include "core/needs/needs_generation.h"
#include "core/records/layers.h"
#include "core/records/opening_record.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "plan/tools/building/wall_tool.h"
#include "plan/tools/tool_track.h"

void WallTest::SetUp() {
    MemberTest::SetUp();
    doc_.activeLayer = Floor(0);
}

PlanObject* AddTestWall(Layer* layer, bool closed, std::initializer_list<PlanXY> points) {
    PlanObject* wall = CreatePlanObject(ObjectKind::Wall, closed ? 1 : 0, 1, nullptr, nullptr, 4.0f,
                                        kInsideFrameLineStyle, 0, nullptr, nullptr, nullptr, nullptr, layer, nullptr);
    if (!wall) {
        return nullptr;
    }
    for (const PlanXY& p : points) {
        AppendPathPoint(CreatePathPoint(1, 0, 0, nullptr, p.first, 0.0f, p.second, nullptr, nullptr, wall), wall);
    }
    const DesignSettings* settings = CurrentDesignSettings();
    ApplyNewWallFields(wall, kInteriorWallTool, settings);
    wall->Params[3] = 12.0f;
    int16_t flipped = 0;
    for (PathPoint* p = wall->FirstPoint; p; p = p->Next, flipped ^= 1) {
        ApplyNewWallPointDefaults(p, flipped, settings);
    }
    AddObjectToLayer(wall, layer);
    RegenerateWall(wall);
    return wall;
}

PlanObject* WallTest::Wall(bool closed, std::initializer_list<PlanXY> points) {
    return AddTestWall(Floor(0), closed, points);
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

HitRecord WallTest::OnPoint(PlanObject* wall, PathPoint* point) {
    HitRecord hit = {};
    hit.hit = hit.onPoint = 1;
    hit.object = wall;
    hit.point = point;
    return hit;
}

void WallTest::Drag(PlanXY from, const HitRecord& pressed, PlanXY to, const HitRecord& released) {
    g_PressHit = pressed;
    WallTool((int32_t)from.first, (int32_t)from.second, from.first, 0, from.second, kToolPress);
    WallTool((int32_t)to.first, (int32_t)to.second, to.first, 0, to.second, kToolDrag);
    g_PressHit = released;
    WallTool((int32_t)to.first, (int32_t)to.second, to.first, 0, to.second, kToolRelease);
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
