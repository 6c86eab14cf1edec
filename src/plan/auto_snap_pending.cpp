// The auto-snap engine in its least form until the selection work brings it (PENDING.md): no
// candidate ever snaps, the mode never cycles and nothing is drawn.
#include "plan/auto_snap.h"

// Holds the global snap state and answers the queries so that callers carry on with the unsnapped
// position. The bool functions return false and leave the coordinates as they were; where a caller
// passes a wall result or alignment flags, these are cleared so that nothing from an earlier query
// is taken for a hit.
SnapHit snapHit;
HitRecord secondHit;
uint8_t xAlignActive, yAlignActive;
float xAlignPoint[3], yAlignPoint[3];
PerpendicularBase perpendicularBase;

bool SnapAtHit(HitRecord*, int32_t, int32_t, int16_t, Layer*, float*, float*) {
    return false;
}

bool SnapToNearbyObjectCentre(int32_t, int32_t, float*, float*) {
    return false;
}

void SnapToWalls(float*, float*, float*, SnapHit* result) {
    if (result) {
        // The kind outlives the reset: a result of kind 3 comes back with kind 3 and its other
        // fields at their defaults.
        const int16_t kind = result->kind;
        *result = SnapHit{};
        result->kind = kind;
    }
}

bool AlignToPoints(HitRecord*, float*, float*, float*, uint8_t* xFlag, uint8_t* yFlag) {
    if (xFlag) {
        *xFlag = 0;
    }
    if (yFlag) {
        *yFlag = 0;
    }
    return false;
}

bool AlignToPointsWhileDragging(HitRecord* hit, float* x, float* height, float* y, uint8_t* xFlag, uint8_t* yFlag) {
    return AlignToPoints(hit, x, height, y, xFlag, yFlag);
}

// The four outputs stay unwritten, so a caller must give them values first.
void GetVisiblePlanRect(float*, float*, float*, float*) {}

bool CycleSnapMode() {
    return false;
}

bool HandleSnapTabKey() {
    return false;
}

void ResetSnapMode() {}

void DrawSnapIndicator(const SnapHit*) {}

void DrawSnapLabel(HDC, int16_t, int32_t, int32_t) {}

void DrawSnapGuides(float, float, float) {}

bool PointSnapRect(const PathPoint*, int32_t*) {
    return false;
}

bool PointMidSnapRect(const PathPoint*, int32_t*) {
    return false;
}
