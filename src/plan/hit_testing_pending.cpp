// Hit testing in its least form until the selection work brings it (PENDING.md): nothing is ever
// hit, and a record is cleared as the real tests clear it.
#include "core/app_state.h"
#include "core/design_settings.h"
#include "core/document.h"
#include "plan/hit_testing.h"

int16_t hitCycleIndex = 1;

// Accepts null, so callers can pass an optional record. It empties the fields in place and frees
// nothing: the points and the object are pointers into the design, and dropping them here leaves
// the design unchanged.
void ClearHitRecord(HitRecord* record) {
    if (!record) {
        return;
    }
    record->hit = 0;
    record->onPoint = record->onSegment = record->bodyHit = record->onHandle = 0;
    record->handleIndex = 0;
    record->point = record->nextPoint = nullptr;
    record->object = nullptr;
    record->hitPosition[0] = record->hitPosition[1] = record->hitPosition[2] = 0.0f;
}

// Reads the current settings on each call rather than keeping a value, so the answer follows the
// settings: 12 while there are current design settings, 5 while there are none.
int HitTolerance() {
    return CurrentDesignSettings() ? 12 : 5;
}

// Like the tests below, this answers false without touching the record. Whatever an earlier use
// left in it stays, so a caller that wants it empty runs ClearHitRecord first.
bool HitTestFloors(Layer*, HitRecord*, uint8_t, const int16_t*, int16_t) {
    return false;
}

bool HitTestFloor(Layer*, HitRecord*, uint8_t, const int16_t*, int16_t) {
    return false;
}

bool HitTestObject(PlanObject*, HitRecord*, uint8_t, const int16_t*, int16_t) {
    return false;
}

bool HitTestPointHandle(const PathPoint*, HitRecord*, int16_t, int16_t) {
    return false;
}

bool HitTestCornerHandle(float, float, float, HitRecord*) {
    return false;
}

bool HitTestSegment(const PathPoint*, const PathPoint*, HitRecord*, int16_t, int16_t) {
    return false;
}

bool HitTestSegmentEnds(PlanObject*, PathPoint*, PathPoint*, HitRecord*, int16_t, int16_t) {
    return false;
}

bool HitTestOutline(PlanObject*, HitRecord*) {
    return false;
}

bool HitTestPlanSegment(float, float, float, float, HitRecord*, int16_t, int16_t) {
    return false;
}

bool HitTestPlacedSegment(const PathPoint*, const PathPoint*, float, float, float, float, float, HitRecord*, int16_t,
                          int16_t) {
    return false;
}

bool HitTestAccessoryOutline(const PlanObject*, HitRecord*, int16_t, int16_t) {
    return false;
}

bool HitTestPlant(const PlanObject*, HitRecord*, int16_t, int16_t) {
    return false;
}

bool IsBoxHitKind(const PlanObject*) {
    return false;
}
