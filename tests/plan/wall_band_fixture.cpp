// The plan tests' wall bands.
#include "wall_band_fixture.h"

#include "core/layers.h"
#include "core/object_duplication.h"
#include "core/object_kinds.h"
#include "core/outline_offsets.h"
#include "core/path_points.h"
#include "core/plan_object.h"

namespace {

constexpr int16_t kClosedWallBand = 10;
constexpr int16_t kOpenWallBand = 11;
constexpr int32_t kSubkindWallBand = 140;

} // namespace

PlanObject* GiveWallBand(PlanObject* wall) {
    if (!wall || wall->Kind != ObjectKind::Wall) {
        return nullptr;
    }
    if (wall->KindData) {
        return static_cast<PlanObject*>(wall->KindData);
    }
    // The band follows the centre line alone: the wall's doors and windows stay out of the copy.
    PlanObject* members = wall->FirstChild;
    wall->FirstChild = nullptr;
    PlanObject* copy = DuplicatePlanObject(wall, nullptr, nullptr, nullptr, 0, kDuplicateCommand);
    wall->FirstChild = members;
    PlanObject* band = copy ? BuildBandOutline(copy, wall->LineWidth, 0) : nullptr;
    if (!band) {
        return nullptr;
    }
    const int32_t row = band->PointCount;
    PathPoint* p = band->FirstPoint;
    for (int32_t i = 0; i < row && p; ++i, p = p->Next) {
        AppendPathPoint(CreatePathPoint(1, 0, 0, nullptr, p->X, 0.0f, p->Y, nullptr, nullptr, band), band);
    }
    band->Kind = wall->Closed ? kClosedWallBand : kOpenWallBand;
    band->Subkind = kSubkindWallBand;
    band->PointRows = 2;
    band->PointCount = 2 * row;
    band->Selectable = 1;
    band->OwnedRecord = wall;
    band->Layer = nullptr;
    wall->KindData = band;
    return band;
}

void GiveWallBands(Layer* first) {
    for (Layer* floor = first; floor; floor = floor->Next) {
        for (PlanObject* obj = floor->FirstObject; obj; obj = obj->Next) {
            GiveWallBand(obj);
        }
    }
}

void TakeWallBands(Layer* first) {
    for (Layer* floor = first; floor; floor = floor->Next) {
        for (PlanObject* obj = floor->FirstObject; obj; obj = obj->Next) {
            if (obj->Kind == ObjectKind::Wall && obj->KindData) {
                PlanObject* band = static_cast<PlanObject*>(obj->KindData);
                obj->KindData = nullptr;
                band->OwnedRecord = nullptr;
                FreePlanObject(band);
            }
        }
    }
}
