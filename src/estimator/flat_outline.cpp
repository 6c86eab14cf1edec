// Outlines made plain for the estimate's point tests.
#include "estimator/flat_outline.h"

#include "building/stairs_decks/deck_outline.h"
#include "core/geometry/object_bounds.h"
#include "core/geometry/point_in_polygon.h"
#include "core/ids/command_ids.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "estimator/design_store.h"

namespace {

// The command under which the estimate copies an object for its own use.
constexpr int16_t kCopyCommand = IDM_DUPLICATE;

} // namespace

// Works on a copy because the curved sides are replaced in place, which would otherwise change the
// design's own object. A null object or a failed copy leaves the outline without points.
FlatOutline::FlatOutline(const PlanObject* obj) : copy_(nullptr) {
    if (!obj) {
        return;
    }
    copy_ = estimator_design::DuplicatePlanObject(const_cast<PlanObject*>(obj), nullptr, nullptr, 0.0f, 0.0f, 0,
                                                  kCopyCommand);
    if (!copy_) {
        return;
    }
    // The sides must be split first: the box and the point list are both taken from the
    // straightened path.
    SubdivideCurvedEdges(copy_);
    UpdateObjectBoundsAll(copy_);
    for (const PathPoint* p = copy_->FirstPoint; p; p = p->Next) {
        points_.push_back(p->X);
        points_.push_back(p->Y);
    }
}

FlatOutline::~FlatOutline() {
    FreePlanObject(copy_);
}

const float* FlatOutline::Extent() const {
    return copy_ ? copy_->Extent3D : nullptr;
}

bool FlatOutline::BoxContains(float x, float y) const {
    if (!copy_) {
        return false;
    }
    const float* e = copy_->Extent3D;
    // Entries 1 and 2 are the least x and y, 4 and 5 the greatest; the heights in 0 and 3 play no
    // part.
    return !(x < e[1] || x > e[4] || y < e[2] || y > e[5]);
}

bool FlatOutline::Contains(float x, float y) const {
    if (points_.empty()) {
        return false;
    }
    // Same x, y pair layout as points_, which holds two floats for each point.
    const float point[2] = {x, y};
    return PointInPolygon(point, points_.data(), PointCount()) != 0;
}
