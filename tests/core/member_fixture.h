// The outline test design with helpers for hosts and their attached members: doors and windows
// placed on wall and deck segments through their opening records, and skylights on roofs.
#pragma once
#include <cstdint>
#include <vector>

#include "outline_fixture.h"

struct OpeningRecord;
struct PathPoint;
struct RoofOpeningRecord;

class MemberTest : public OutlineTest {
public:
    // The point at `index` of the object's outline (null beyond its end).
    static PathPoint* PointAt(const PlanObject* obj, int index);
    // Index of the point in the object's outline; -1 when it is not there.
    static int IndexOf(const PlanObject* obj, const PathPoint* point);
    // The X values of the outline in order.
    static std::vector<float> Xs(const PlanObject* obj);

protected:

    // A member of `kind` (two points) attached to the segment of `host` that starts at point
    // `segment`, its centre `offset` from that point, `width` wide.
    PlanObject* Attach(PlanObject* host, int16_t kind, int segment, float offset, float width);
    static OpeningRecord* RecordOf(PlanObject* member);

    // A skylight (kind 160) of four points around (x, y) on the roof, with its record.
    PlanObject* AddSkylight(PlanObject* roof, float x, float y);
    static RoofOpeningRecord* SkylightRecordOf(PlanObject* skylight);
};
