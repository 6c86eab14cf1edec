// Sampling an arc into points, drawing it on the way.
#include "plan/drawing/arc_sampling.h"

#include "core/app/app_state.h"
#include "core/geometry/shape_constructors.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "plan/drawing/plan_primitives.h"

namespace {

constexpr float kLeastSweep = 0.00001f;

void StoreTriple(float* array, int32_t index, float a, float b, float c) {
    if (array) {
        array[3 * index] = a;
        array[3 * index + 1] = b;
        array[3 * index + 2] = c;
    }
}

void StorePoint(const PathPoint* p, int32_t index, float* positions, float* curveA, float* curveB) {
    StoreTriple(positions, index, p->X, p->Height, p->Y);
    StoreTriple(curveA, index, p->ControlA[0], p->ControlA[1], p->ControlA[2]);
    StoreTriple(curveB, index, p->ControlB[0], p->ControlB[1], p->ControlB[2]);
}

} // namespace

void SampleArcPoints(HDC dc, const float* rect, float startAngle, float sweep, int16_t plane, float fixed,
                     float* positions, float* curveA, float* curveB, uint8_t draw, int32_t* count,
                     uint8_t dropLast, float maxStep) {
    if (!dc || !rect || !count) {
        return;
    }
    *count = 0;
    if (sweep > -kLeastSweep && sweep < kLeastSweep) {
        sweep = 1.0f;
    }
    // The arc is a passing object: the serials it takes are given back once it is freed, so that
    // drawing a design never changes it.
    DesignSettings* settings = CurrentDesignSettings();
    const int32_t nextObject = settings ? settings->NextObjectId : 0;
    const int32_t nextPoint = settings ? settings->NextPointId : 0;
    PlanObject* arc = CreateArcObject(rect[1], rect[0], rect[3], rect[2], startAngle, sweep, fixed, plane, maxStep);
    if (!arc) {
        return;
    }
    *count = dropLast && arc->PointCount > 0 ? arc->PointCount - 1 : arc->PointCount;
    // An outline segment makes its object the one exported; the export goes on with the caller's.
    PlanObject* exported = g_App.exportCurrentObject;
    int32_t index = 0;
    for (const PathPoint* p = arc->FirstPoint; p; p = p->Next, ++index) {
        if (!p->Next && dropLast) {
            break;
        }
        StorePoint(p, index, positions, curveA, curveB);
        if (draw && p->Next) {
            DrawOutlineSegment(dc, arc, p, p->Next, 0, nullptr);
        }
    }
    g_App.exportCurrentObject = exported;
    FreePlanObject(arc);
    if (settings) {
        settings->NextObjectId = nextObject;
        settings->NextPointId = nextPoint;
    }
}
