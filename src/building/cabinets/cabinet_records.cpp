// Cabinet records: mirroring a cabinet's front layout with the cabinet.
#include "building/cabinets/cabinet_records.h"

#include <utility>

#include "building/cabinets/cabinet_front_fitting.h"
#include "core/edits/object_mirroring.h"
#include "core/edits/object_transforms.h"
#include "core/needs/needs_cabinets.h"
#include "core/records/cabinet_record.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"

namespace {

constexpr uint16_t kLeftBacksplash = 0x2;
constexpr uint16_t kRightBacksplash = 0x4;

// The width of a block of fronts: one front and its two stiles when stacked, else every front
// and the stiles beside and between them.
float BlockWidth(float frontWidth, int16_t count, bool stacked, float stile) {
    return stacked ? frontWidth + 2.0f * stile : count * frontWidth + (count + 1) * stile;
}

void SwapPlanPositions(PathPoint* a, PathPoint* b) {
    std::swap(a->X, b->X);
    std::swap(a->Y, b->Y);
}

} // namespace

void SwapCabinetFrontPoints(PlanObject* cabinet, bool both) {
    PathPoint* p1 = cabinet ? cabinet->FirstPoint : nullptr;
    PathPoint* p2 = p1 ? p1->Next : nullptr;
    PathPoint* p3 = p2 ? p2->Next : nullptr;
    PathPoint* p4 = p3 ? p3->Next : nullptr;
    if (!p2 || (both && !p4)) {
        return;
    }
    SwapPlanPositions(p1, p2);
    if (both) {
        SwapPlanPositions(p3, p4);
    }
}

PlanObject* MirrorCabinet(PlanObject* cabinet, int32_t axis, bool flip) {
    auto* r = cabinet ? static_cast<CabinetRecord*>(cabinet->OwnedRecord) : nullptr;
    if (!r) {
        return cabinet;
    }
    // Each block keeps its distance from the other end of the front.
    const float doors = BlockWidth(r->baseDoorWidth, r->numOfDoors, r->layoutFlags & kDoorsStacked, r->styleWidth);
    r->baseDoorOffset = r->cabLength - (doors + r->baseDoorOffset);
    const float drawers =
        BlockWidth(r->drawerWidth, r->numOfDrawers, r->layoutFlags & kDrawersStacked, r->styleWidth);
    r->drawerOffset = r->cabLength - (drawers + r->drawerOffset);
    const uint16_t sides = r->backSplashSides;
    r->backSplashSides = (uint16_t)((sides & ~(kLeftBacksplash | kRightBacksplash)) |
                                    (sides & kLeftBacksplash ? kRightBacksplash : 0) |
                                    (sides & kRightBacksplash ? kLeftBacksplash : 0));
    std::swap(r->ctOverLeft, r->ctOverRight);
    if (flip) {
        FlipObjectInPlan(cabinet, axis);
    } else {
        MirrorObjectPoints(cabinet, axis != 0 ? 1 : 0);
    }
    SwapCabinetFrontPoints(cabinet, false);
    return cabinet;
}
