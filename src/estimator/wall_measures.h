// Measuring a wall one segment at a time for the wall estimates: the walk over its segments, a
// segment's length, the doors and windows on it, the area of one face from the segment's top
// shape, and the finish stretches of the segment's two faces as the floor's room set records them.
#pragma once
#include <cstdint>

struct DesignSettings;
struct PathPoint;
struct PlanObject;
struct WallSide;

// The point that ends the segment starting at `p`: its successor, or the wall's first point
// after the last point of a closed wall; null when `p` starts no segment.
const PathPoint* SegmentEnd(const PlanObject* wall, const PathPoint* p);

// Plan length of the segment p to q in inches.
float SegmentLengthInches(const PathPoint* p, const PathPoint* q, const DesignSettings* settings);

// The doors (and, with `windows`, the windows) of the wall that sit on the segment starting at `p`:
// those whose opening record's segment start lies exactly at p's plan position. `visit` gets each
// opening's width and height in inches.
template <typename Visit>
void ForEachSegmentOpening(const PlanObject* wall, const PathPoint* p, bool windows, const DesignSettings* settings,
                           Visit visit);

// The wall area of one face of the segment starting at `p` (`lengthFeet` long, top shape
// `topShape`): square feet in imperial designs, square metres in metric ones, never negative.
// Tops whose pitch lines do not meet (a gable with parallel slopes, a slope of 0 where the shape
// needs one) measure as a flat top.
float SegmentFaceArea(const PlanObject* wall, float lengthFeet, int32_t topShape, const PathPoint* p,
                      const DesignSettings* settings);

// The share of the side's length covered by one stretch of its start face or end face: index -1
// for the stretch the side's own finish covers, an index from 0 for the stretch of that break.
// 1 without a side, for a side of no length or without breaks, or for an index past the breaks.
float StartFaceStretchFraction(const WallSide* side, int32_t index);
float EndFaceStretchFraction(const WallSide* side, int32_t index);

// The side of the segment starting at `p` in the room set of the wall's floor; null when the
// floor has no room set or no side has the segment's key.
WallSide* SegmentWallSide(const PlanObject* wall, const PathPoint* p);

// The 16-bit truncation the face areas work with: toward zero, held at the 16-bit limits.
float Truncate16(float value);

// Implementation of the template.
#include "core/ids/object_kinds.h"
#include "core/records/opening_record.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/units/plan_units.h"

template <typename Visit>
void ForEachSegmentOpening(const PlanObject* wall, const PathPoint* p, bool windows, const DesignSettings* settings,
                           Visit visit) {
    for (const PlanObject* child = wall->FirstChild; child; child = child->Next) {
        if (child->Kind != ObjectKind::Door && (!windows || child->Kind != ObjectKind::Window)) {
            continue;
        }
        const OpeningRecord* opening = OpeningRecordOf(child);
        if (!opening || !opening->segmentStart || opening->segmentStart->X != p->X ||
            opening->segmentStart->Y != p->Y) {
            continue;
        }
        visit(DisplayUnitsToPlan(opening->width, settings, false), DisplayUnitsToPlan(opening->height, settings, false));
    }
}
