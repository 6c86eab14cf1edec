// The top line of a wall segment by its top style.
#include "building/walls/wall_top_profile.h"

#include <cmath>

#include "building/walls/wall_point_fields.h"
#include "core/geometry/plane_geometry.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/units/plan_units.h"

namespace {

// The run a slope of `pitch` (rise per run) needs to climb `rise`; without a pitch the slope never
// climbs, and `level` (the run to the far end of the segment) stands in for it.
float RunFor(float rise, float pitch, float level) {
    return pitch != 0.0f ? rise / pitch : level;
}

void AddBreak(WallTopLine* line, float at, float height) {
    line->breakAt[line->breakCount] = at;
    line->breakHeight[line->breakCount] = height;
    line->breakCount++;
}

// The gable's ridge: where the line rising from the start at q1 meets the line rising back from
// the end at q2.
void AddGableRidge(WallTopLine* line, float length, float h1, float h2, float q1, float q2) {
    float x = 0.0f, y = 0.0f;
    IntersectLines(0.0f, h1, 100.0f, 100.0f * q1 + h1, length, h2, length - 100.0f, 100.0f * q2 + h2, &x, &y);
    if (x == kNoIntersection && y == kNoIntersection) {
        // Lines that never meet (both pitches 0): the first slope runs on to the segment's end.
        AddBreak(line, length, h1 + q1 * length);
        return;
    }
    AddBreak(line, std::fabs(x), std::fabs(y));
}

} // namespace

WallTopLine ComputeWallTopLine(int32_t style, float length, float h1, float h2, float h3, float pitch1,
                               float pitch2) {
    const float q1 = pitch1 / 12.0f;
    const float q2 = pitch2 / 12.0f;
    const float L = length;
    WallTopLine line = {};
    line.startHeight = line.endHeight = line.peak = h1;
    switch (style) {
    case 1:
        line.endHeight = h2;
        AddGableRidge(&line, L, h1, h2, q1, q2);
        line.peak = line.breakHeight[0];
        break;
    case 2:
        line.endHeight = h1 + L * q1;
        line.peak = std::fmax(line.startHeight, line.endHeight);
        break;
    case 3:
        line.startHeight = h1 + L * q1;
        line.peak = std::fmax(line.startHeight, line.endHeight);
        break;
    case 4: case 5: case 6: case 7: {
        line.endHeight = h2;
        // 4 and 5 rise from the start, 6 and 7 from before it; 4 and 6 fall to the end, 5 and 7
        // from past it.
        const float first = RunFor(h3 - h1, q1, L);
        const float second = RunFor(h3 - h2, q2, L);
        const bool fromStart = style == 4 || style == 5;
        const bool toEnd = style == 4 || style == 6;
        AddBreak(&line, fromStart || q1 == 0.0f ? first : -first, h3);
        AddBreak(&line, q2 == 0.0f ? 0.0f : toEnd ? L - second : L + second, h3);
        line.peak = h3;
        break;
    }
    case 8: case 9: {
        line.startHeight = h2;
        const float run = RunFor(h2 - h1, q1, L);
        AddBreak(&line, q1 == 0.0f ? 0.0f : style == 8 ? L - run : L + run, h2);
        line.peak = h2;
        break;
    }
    case 10: case 11: {
        line.endHeight = h2;
        const float run = RunFor(h2 - h1, q1, L);
        AddBreak(&line, style == 10 || q1 == 0.0f ? run : -run, h2);
        line.peak = h2;
        break;
    }
    default:
        break;
    }
    if (line.peak == 0.0f) {
        line.peak = 1.0f;
    }
    return line;
}

PathPoint* NextWallPoint(const PathPoint* point) {
    if (!point) {
        return nullptr;
    }
    if (point->Next) {
        return point->Next;
    }
    const PlanObject* wall = point->Owner;
    return wall && wall->Closed && wall->FirstPoint != point ? wall->FirstPoint : nullptr;
}

float WallSegmentRun(const PathPoint* point) {
    const PathPoint* next = NextWallPoint(point);
    return next ? Distance2D(point->X, point->Y, next->X, next->Y) : 0.0f;
}

float GetWallSegmentEndHeight(const PathPoint* point, int atStart) {
    const DesignSettings* settings = CurrentDesignSettings();
    if (!point || !settings) {
        return 0.0f;
    }
    const float h1 = PlanUnitsToDisplay(WallHeightAt(point), settings, false);
    const float h2 = PlanUnitsToDisplay(WallHeight2(point), settings, false);
    const bool start = atStart == 1;
    switch (WallTopStyle(point)) {
    case 1: case 4: case 5: case 6: case 7: case 10: case 11:
        return start ? h1 : h2;
    case 2:
        return start ? h1 : h1 + WallSegmentRun(point) * WallPitch1(point) / 12.0f;
    case 3:
        return start ? h1 + WallSegmentRun(point) * WallPitch1(point) / 12.0f : h1;
    case 8: case 9:
        return start ? h2 : h1;
    default:
        return h1;
    }
}
