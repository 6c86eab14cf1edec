// Survey legs: the conversions between azimuths, bearings and relative lengths, and the property
// lines made from legs.
#include "building/site/survey_legs.h"

#include <cmath>
#include <cstdio>

#include "core/base/memory.h"
#include "core/edits/object_transforms.h"
#include "core/edits/selection.h"
#include "core/geometry/object_bounds.h"
#include "core/geometry/plane_geometry.h"
#include "core/geometry/shape_constructors.h"
#include "core/ids/object_kinds.h"
#include "core/ids/selection_modes.h"
#include "core/records/layers.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/units/measurement.h"

namespace {

// Angles are worked out in whole arc seconds, a quarter turn being 324000, so the quadrant sums
// and differences below are exact integers.
constexpr int32_t kRightAngle = 90 * 3600;
constexpr double kPi = 3.14159265358979323846;
constexpr float kDegreesToRadians = 0.017453292f;
// Plan distances closer than this are one coordinate.
constexpr float kSameCoordinate = 0.05f;

int32_t ToSeconds(int degrees, int minutes, int seconds) {
    return degrees * 3600 + minutes * 60 + seconds;
}

void SplitSeconds(int32_t s, int* degrees, int* minutes, int* seconds) {
    *degrees = s / 3600;
    *minutes = (s % 3600) / 60;
    *seconds = s % 60;
}

// The casts to int16_t hold because AzimuthToBearing folds azimuths up to 360 into one quadrant
// first, which leaves at most 90 degrees.
void SetLegAngle(SurveyLeg* leg, int32_t s) {
    int d, m, sec;
    SplitSeconds(s, &d, &m, &sec);
    leg->degrees = (int16_t)d, leg->minutes = (int16_t)m, leg->seconds = (int16_t)sec;
}

// Degrees split into whole degrees, minutes and seconds, each truncated.
void SplitDegrees(double angle, int16_t* degrees, int16_t* minutes, int16_t* seconds) {
    // 22.5625 gives 22, then m = 33.75 and so 33 minutes, and the remaining 0.75 gives 45 seconds.
    // Nothing is rounded up, so a value a hair under a whole degree comes out ending in 59 minutes
    // 59 seconds.
    const double whole = std::trunc(angle);
    const double m = (angle - whole) * 60.0;
    *degrees = (int16_t)whole;
    *minutes = (int16_t)std::trunc(m);
    *seconds = (int16_t)std::trunc((m - std::trunc(m)) * 60.0);
}

bool IsExactly(const SurveyLeg* leg, int degrees) {
    return leg->degrees == degrees && leg->minutes == 0 && leg->seconds == 0;
}

} // namespace

double DMSToDegrees(int degrees, int minutes, int seconds) {
    return degrees + minutes / 60.0 + seconds / 3600.0;
}

void AzimuthToBearing(int degrees, int minutes, int seconds, SurveyLeg* leg) {
    // Each upper limit belongs to the quadrant it closes: 90 becomes N 90 E, 180 becomes S 0 E and
    // 270 becomes S 90 W. Within a quadrant the angle is measured from the nearer end of the
    // meridian, so 210 gives 210 - 180, or S 30 W. The leg's length is left alone.
    const int32_t a = ToSeconds(degrees, minutes, seconds);
    if (a <= kRightAngle) {
        leg->meridian = kNorth, leg->direction = kEast;
        SetLegAngle(leg, a);
    } else if (a <= 2 * kRightAngle) {
        leg->meridian = kSouth, leg->direction = kEast;
        SetLegAngle(leg, 2 * kRightAngle - a);
    } else if (a <= 3 * kRightAngle) {
        leg->meridian = kSouth, leg->direction = kWest;
        SetLegAngle(leg, a - 2 * kRightAngle);
    } else {
        leg->meridian = kNorth, leg->direction = kWest;
        SetLegAngle(leg, 4 * kRightAngle - a);
    }
}

void BearingToAzimuth(const SurveyLeg* leg, int* degrees, int* minutes, int* seconds) {
    const int32_t angle = ToSeconds(leg->degrees, leg->minutes, leg->seconds);
    // A north-east bearing already is its azimuth, so it is the starting value. For 30 degrees the
    // other quadrants give 330 (N W), 150 (S E) and 210 (S W).
    int32_t a = angle;
    if (leg->meridian == kNorth && leg->direction == kWest) {
        a = 4 * kRightAngle - angle;
    } else if (leg->meridian == kSouth && leg->direction == kEast) {
        a = 2 * kRightAngle - angle;
    } else if (leg->meridian == kSouth) {
        a = 2 * kRightAngle + angle;
    }
    SplitSeconds(a, degrees, minutes, seconds);
}

// The arctangent is the angle from the east-west axis, so 90 minus it is the angle from the
// meridian: horizontal 3 and vertical 4 give 36 degrees 52 minutes 11 seconds and length 5. The
// quadrant comes from the arguments alone, so both lengths are expected as magnitudes.
void RelativeToBearing(int16_t meridian, float horizontal, float vertical, int16_t direction, SurveyLeg* leg) {
    // A horizontal 0 makes the ratio infinite: a leg due north or south.
    const double angle = 90.0 - std::atan((double)vertical / horizontal) * 180.0 / kPi;
    SplitDegrees(angle, &leg->degrees, &leg->minutes, &leg->seconds);
    leg->meridian = meridian, leg->direction = direction;
    leg->length = (float)std::sqrt((double)horizontal * horizontal + (double)vertical * vertical);
}

void BearingToRelative(const SurveyLeg* leg, float* horizontal, float* vertical) {
    const float theta = (float)DMSToDegrees(leg->degrees, leg->minutes, leg->seconds) * kDegreesToRadians;
    // The angle is taken from the meridian: the offset's second axis runs across it.
    float dx, dy;
    // The offset is computed in plan units, two to the inch, and halved again below. The absolute
    // values drop its signs; the quadrant stays in the leg's meridian and direction.
    PolarOffset(theta, 2.0f * leg->length, &dx, &dy);
    *horizontal = std::fabs(dy) / 2.0f;
    *vertical = std::fabs(dx) / 2.0f;
}

// A difference below the tolerance counts as none and falls to North or East: from (0, 0) to (10,
// 0.04) the leg is North and East although z grows slightly.
void LegQuadrantFromPoints(float x1, float z1, float x2, float z2, int16_t* meridian, int16_t* direction) {
    *meridian = z2 > z1 && std::fabs(z2 - z1) >= kSameCoordinate ? kSouth : kNorth;
    *direction = x2 < x1 && std::fabs(x2 - x1) >= kSameCoordinate ? kWest : kEast;
}

float LegLengthFromPoints(float x1, float z1, float x2, float z2) {
    // Halving turns plan units into inches: (0, 0) to (6, 8) is 10 in the plan and a leg of 5.
    return std::sqrt((x2 - x1) * (x2 - x1) + (z2 - z1) * (z2 - z1)) / 2.0f;
}

void LegAngleFromPoints(float x1, float z1, float x2, float z2, int16_t* degrees, int16_t* minutes,
                        int16_t* seconds) {
    const float dx = std::fabs(x2 - x1), dz = std::fabs(z2 - z1);
    *minutes = *seconds = 0;
    // Tested before the division by dx further down. Two coinciding points also end here, with 0
    // degrees.
    if (dx < kSameCoordinate) {
        *degrees = 0;
        return;
    }
    if (dz < kSameCoordinate) {
        *degrees = 90;
        return;
    }
    SplitDegrees(90.0 - std::atan((double)dz / dx) * 180.0 / kPi, degrees, minutes, seconds);
    // Both offsets reach the tolerance here, so the angle lies between 0 and 90 and the carry
    // cannot take it past 90.
    if (*minutes == 59 && *seconds == 59) {
        // A whole degree that float arithmetic left a second short of.
        *degrees += 1, *minutes = 0, *seconds = 0;
    }
}

void FormatAzimuthText(const SurveyLeg* leg, char* buffer) {
    int d, m, s;
    BearingToAzimuth(leg, &d, &m, &s);
    // The percent sign ends the hex escape; a hex digit placed directly after \xB0 would be read
    // as part of it.
    snprintf(buffer, 128, "N%d\xB0%d'%d\"", d, m, s);
}

void FormatBearingText(const SurveyLeg* leg, char* buffer) {
    snprintf(buffer, 128, "%c%d\xB0%d'%d\"%c", leg->meridian == kSouth ? 'S' : 'N', leg->degrees, leg->minutes,
             leg->seconds, leg->direction == kWest ? 'W' : 'E');
}

void FormatRelativeText(const SurveyLeg* leg, char* buffer) {
    float h, v;
    BearingToRelative(leg, &h, &v);
    char across[64], along[64], letters[3] = {0, 0, 0};
    FormatLength(h, across);
    FormatLength(v, along);
    int n = 0;
    // At exactly 90 degrees the leg has no north-south part and at exactly 0 no east-west part,
    // and that letter is dropped: a leg due south shows just S. The third array element stays 0 as
    // the terminator.
    if (!IsExactly(leg, 90)) {
        letters[n++] = leg->meridian == kSouth ? 'S' : 'N';
    }
    if (!IsExactly(leg, 0)) {
        letters[n++] = leg->direction == kWest ? 'W' : 'E';
    }
    snprintf(buffer, 128, "%s x %s %s", across, along, letters);
}

SurveyLeg* CreateSurveyLeg() {
    return static_cast<SurveyLeg*>(AllocRecord(sizeof(SurveyLeg), "SurveyLeg"));
}

void FreeSurveyLegs(SurveyLeg* first) {
    while (first) {
        // The link must be read before the record holding it is freed.
        SurveyLeg* next = first->next;
        FreeRecord(first);
        first = next;
    }
}

// The caller must keep the returned head, which changes when the leg goes before the first one or
// into an empty list. Indexes are not updated here; RenumberSurveyLegs does that afterwards.
SurveyLeg* InsertSurveyLeg(SurveyLeg* head, SurveyLeg* leg, SurveyLeg* before) {
    if (!leg) {
        return head;
    }
    if (before) {
        // The old neighbour is taken from before->prev first, since that link is overwritten at
        // the end of this branch.
        leg->prev = before->prev;
        leg->next = before;
        if (before->prev) {
            before->prev->next = leg;
        } else {
            head = leg;
        }
        before->prev = leg;
        return head;
    }
    SurveyLeg* last = head;
    while (last && last->next) {
        last = last->next;
    }
    leg->prev = last;
    leg->next = nullptr;
    if (last) {
        last->next = leg;
        return head;
    }
    return leg;
}

void RenumberSurveyLegs(SurveyLeg* head) {
    int32_t i = 0;
    for (SurveyLeg* leg = head; leg; leg = leg->next) {
        leg->index = i++;
    }
}

SurveyLeg* LoadSurveyLegs(const PlanObject* line) {
    SurveyLeg* head = nullptr;
    if (!line || !line->FirstPoint) {
        return nullptr;
    }
    for (const PathPoint* p = line->FirstPoint; p; p = p->Next) {
        // On a closed line the last point leads back to the first, so four points give four legs
        // instead of three. The test against FirstPoint keeps a closed line of a single point from
        // making a leg onto itself.
        const PathPoint* q = p->Next ? p->Next : (line->Closed && p != line->FirstPoint ? line->FirstPoint : nullptr);
        if (!q) {
            break;
        }
        SurveyLeg* leg = CreateSurveyLeg();
        // When memory runs out the legs made so far are still numbered and returned.
        if (!leg) {
            break;
        }
        LegQuadrantFromPoints(p->X, p->Y, q->X, q->Y, &leg->meridian, &leg->direction);
        leg->length = LegLengthFromPoints(p->X, p->Y, q->X, q->Y);
        LegAngleFromPoints(p->X, p->Y, q->X, q->Y, &leg->degrees, &leg->minutes, &leg->seconds);
        head = InsertSurveyLeg(head, leg, nullptr);
    }
    RenumberSurveyLegs(head);
    return head;
}

void AppendSurveyLegPoint(const SurveyLeg* leg, PlanObject* line) {
    if (!leg || !line) {
        return;
    }
    if (!line->FirstPoint) {
        AppendPathPoint(CreatePathPoint(1, 0, 0, nullptr, 0.0f, 0.0f, 0.0f, nullptr, nullptr, line), line);
    }
    const PathPoint* last = LastPathPoint(line);
    // The line can still be empty when its starting point could not be made.
    if (!last) {
        return;
    }
    const float theta = (float)DMSToDegrees(leg->degrees, leg->minutes, leg->seconds);
    float angle;
    if (leg->meridian == kNorth) {
        // Turns the bearing into an angle counterclockwise from east: for 30 degrees, N E gives
        // 60, N W 120, S W 240 and S E 300.
        angle = leg->direction == kEast ? 90.0f - theta : 90.0f + theta;
    } else {
        angle = leg->direction == kEast ? 270.0f + theta : 270.0f - theta;
    }
    float dx, dz;
    PolarOffset(angle * kDegreesToRadians, 2.0f * leg->length, &dx, &dz);
    AppendPathPoint(
        CreatePathPoint(1, 0, 0, nullptr, last->X + dx, last->Height, last->Y + dz, nullptr, nullptr, line), line);
}

PlanObject* CreatePropertyLineFromSurvey(const SurveyLeg* legs, Layer* layer) {
    const DesignSettings* s = CurrentDesignSettings();
    if (!legs || !layer || !s) {
        return nullptr;
    }
    const RGB16 white = {0xFFFF, 0xFFFF, 0xFFFF};
    PlanObject* line = CreatePlanObject(ObjectKind::PropertyLine, 0, 1, &white, &white, 1.0f, kInsideFrameLineStyle, 2,
                                        nullptr, nullptr, nullptr, nullptr, layer, nullptr);
    if (!line) {
        return nullptr;
    }
    line->PlanBits = (int32_t)s->CurrentPlanBits;
    AddObjectToLayer(line, layer);
    for (const SurveyLeg* leg = legs; leg; leg = leg->next) {
        AppendSurveyLegPoint(leg, line);
    }
    // The bounds are computed once all points are in place; N legs give N + 1 points.
    UpdateObjectBoundsAll(line);
    SetObjectSelected(line, kSelectObjects, 0);
    return line;
}

void RebuildPropertyLineFromSurvey(PlanObject* line, const SurveyLeg* legs) {
    if (!line || !legs) {
        return;
    }
    // The old centre has to be read before the points are freed and the bounds recomputed.
    const float oldX = (line->Extent3D[1] + line->Extent3D[4]) / 2.0f;
    const float oldZ = (line->Extent3D[2] + line->Extent3D[5]) / 2.0f;
    FreePathPoints(line);
    // The legs of a closed line include the one back to its start, so they already draw the last
    // side: four legs give five points.
    line->Closed = 0;
    for (const SurveyLeg* leg = legs; leg; leg = leg->next) {
        AppendSurveyLegPoint(leg, line);
    }
    UpdateObjectBoundsAll(line);
    SetObjectSelected(line, kSelectObjects, 0);
    const float newX = (line->Extent3D[1] + line->Extent3D[4]) / 2.0f;
    const float newZ = (line->Extent3D[2] + line->Extent3D[5]) / 2.0f;
    TransformRecord move = {};
    // With the old centre at x = 500 and the rebuilt line spanning 0 to 200, the move is 500 - 100
    // = 400. The height component stays 0.
    move.delta[0] = oldX - newX;
    move.delta[2] = oldZ - newZ;
    TranslateWholeObject(line, &move);
}
