// The outlines of skylights and dormer cut-outs on their roof planes: the standard skylight
// shapes, the plane a roof opening lies on, and the heights of outline points and of a custom
// skylight's placed parts on that plane.
// All values are outline coordinates (x, height, y of PathPoint, display units); heights grow
// downward, so a point above another has the smaller height.
#pragma once
#include <cstdint>

struct PathPoint;
struct PlanObject;
struct RoofOpeningRecord;

// A roof plane: its height at plan point (x, y) is (D - (A x + B y)) / C (undivided when C is 0)
// less the offset E.
struct RoofPlaneValues {
    float a, b, c, d, e;
};

// The plane part an opening lies on. Given a roof plane part (kind 32) or a freehand roof's face
// (kind 59), that part; given a roof of kind 14, its plane part whose number is the opening's;
// given a freehand roof, its face (the first part of kind 59). Given null, the opening's parent
// roof is asked. A roof whose parts hold no such plane gives its first generated part, the plane
// its openings were placed on before the roof numbered its planes. Null for anything else.
const PlanObject* PlaneOfOpening(const PlanObject* opening, const PlanObject* roofOrPart);

// The plane values a plane part keeps: A to D in Params[1..4], E bit for bit in IntParams[0].
// False, leaving `plane` alone, for a null part.
bool GetRoofPlaneValues(const PlanObject* planePart, RoofPlaneValues* plane);

// The height of an outline point at (x, y) on the plane (the plane's height less E).
float RoofPlaneHeight(const RoofPlaneValues& plane, float x, float y);

// Outline points of the standard skylight shapes about the centre (cx, cy), written as (x, height,
// y) triples with the heights left alone. The size is the record's width and length when
// `useRecord` is set and a record is given, else the design's skylight width and length. Nothing
// for a null array or without a current design with settings.
constexpr int32_t kRectangleOutlinePoints = 4;
constexpr int32_t kOctagonOutlinePoints = 8;
constexpr int32_t kRoundOutlinePoints = 36;
// (cx - w/2, cy - l/2), (cx + w/2, cy - l/2), (cx + w/2, cy + l/2), (cx - w/2, cy + l/2).
void MakeRectangleOutline(float cx, float cy, float* points, bool useRecord, const RoofOpeningRecord* record);
// Eight points on the circle of radius w/2 at 45, 90, ... 360 degrees (y downward on screen).
void MakeOctagonOutline(float cx, float cy, float* points, bool useRecord, const RoofOpeningRecord* record);
// 36 points on the circle of radius w/2, at 180 down to 100, 90 down to 10, 360 down to 280 and
// 270 down to 190 degrees: the elliptical shape is this circle, its length unused.
void MakeRoundOutline(float cx, float cy, float* points, bool useRecord, const RoofOpeningRecord* record);

// Appends one outline point to the attachment for each array point, turned about (cx, cy) by
// (angle - 90) degrees (the array points themselves are turned) and put on the attachment's plane
// (PlaneOfOpening). Returns the last point added; null when nothing was added.
PathPoint* AddOutlinePointsOnPlane(PlanObject* attachment, const PlanObject* roofOrPlane, float* points, int32_t n,
                                   float cx, float cy, float angle);

// Puts every outline point of the object on its plane (PlaneOfOpening, of its parent roof when
// `roofOrPlane` is null); nothing without one.
void SetOutlineHeightsOnPlane(PlanObject* obj, const PlanObject* roofOrPlane);

// Puts a custom skylight's placed parts on its plane (PlaneOfOpening, of its parent roof when
// `roofOrPlane` is null): outlines on it, bars and panels 6 above it (panels spread by half their
// thickness each way between their two rows), upper cut-outs 16 above and lower ones 2 below.
void SetCustomSkylightHeights(PlanObject* skylight, const PlanObject* roofOrPlane);
