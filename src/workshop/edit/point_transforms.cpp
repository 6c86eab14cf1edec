// The point-record transforms of the previews and of revolving.
#include "workshop/edit/point_transforms.h"

#include <cmath>

#include "core/geometry/angles.h"
#include "core/geometry/plane_geometry.h"
#include "workshop/draw2d/wire_frame.h"
#include "workshop/model/document.h"
#include "workshop/model/operations.h"
#include "workshop/model/records.h"
#include "workshop/model/selection.h"
#include "workshop/settings/settings_record.h"

namespace workshop {

namespace {


// A point record's position and tangents split into the drawing plane's (h, v) pairs.
class PlaneView {
  public:
    // The position lies in three separate fields, so it is copied into an array from which the
    // plane's axes can be picked by index. The tangents are arrays already and are changed in
    // place. The point must outlive the view.
    PlaneView(PathPoint* point, int16_t plane) : point_(point) {
        PlaneAxisIndices(plane, &h_, &v_);
        position_[0] = point->x;
        position_[1] = point->y;
        position_[2] = point->z;
    }
    // Changes made through h() and v() reach the point only here, when the view goes out of scope;
    // until then the point still shows its old position.
    ~PlaneView() {
        point_->x = position_[0];
        point_->y = position_[1];
        point_->z = position_[2];
    }
    // Two views of one point would each write back a position, the later overwriting the earlier,
    // so copying is ruled out.
    PlaneView(const PlaneView&) = delete;
    PlaneView& operator=(const PlaneView&) = delete;

    float* h() { return &position_[h_]; }
    float* v() { return &position_[v_]; }
    float* ah() { return &point_->curveA[h_]; }
    float* av() { return &point_->curveA[v_]; }
    float* bh() { return &point_->curveB[h_]; }
    float* bv() { return &point_->curveB[v_]; }
    // A record's three values in (h, v).
    void Pair(float x, float y, float z, float out[2]) const {
        const float xyz[3] = {x, y, z};
        out[0] = xyz[h_];
        out[1] = xyz[v_];
    }

  private:
    PathPoint* point_;
    float position_[3];
    int h_ = 0;
    int v_ = 2;
};

bool Refused(const PathPoint* point, uint32_t flags) {
    // Without kTransformEligibleOnly no point is refused. Revolving relies on this: it passes 0
    // and turns unselected and locked points too.
    return (flags & kTransformEligibleOnly) && !(point->selected && (!point->locked || g_IgnoreDetection));
}

float ScaleFactorAbout(float from, float to, float centre) {
    // With centre 10, a drag from 20 to 30 gives (30 - 10) / (20 - 10) = 2. A start on the centre
    // would divide by zero and leaves that axis unscaled.
    return from == centre ? 1.0f : (to - centre) / (from - centre);
}

float ReducedAngle(float a) {
    // One full turn is taken off a value above pi, so 3/2 pi becomes -1/2 pi; other values pass
    // unchanged.
    return a > kPiF ? a - 2.0f * kPiF : a;
}

} // namespace

void MovePointRecord(PathPoint* point, uint32_t flags, const PointTransformParams* params) {
    const DesignSettings* s = CurrentSettings();
    if (!point || !params || !s || Refused(point, flags)) {
        return;
    }
    PlaneView plane(point, s->drawingPlane);
    float from[2], to[2];
    plane.Pair(params->fromX, params->fromY, params->fromZ, from);
    plane.Pair(params->toX, params->toY, params->toZ, to);
    float dh = to[0] - from[0];
    float dv = to[1] - from[1];
    if (flags & kTransformConstrained) {
        // A move of (8, -3) becomes (8, 0), and (5, 5) becomes (0, 5). The tangents need no
        // change, being relative to the point.
        if (std::fabs(dh) > std::fabs(dv)) {
            dv = 0.0f;
        } else {
            dh = 0.0f;
        }
    }
    *plane.h() += dh;
    *plane.v() += dv;
}

void ScaleShapePoint(PathPoint* point, uint32_t flags, const PointTransformParams* params) {
    const DesignSettings* s = CurrentSettings();
    if (!point || !params || !s || Refused(point, flags)) {
        return;
    }
    PlaneView plane(point, s->drawingPlane);
    float from[2], to[2], centre[2];
    plane.Pair(params->fromX, params->fromY, params->fromZ, from);
    plane.Pair(params->toX, params->toY, params->toZ, to);
    plane.Pair(params->centreX, params->centreY, params->centreZ, centre);
    float scale[2] = {ScaleFactorAbout(from[0], to[0], centre[0]), ScaleFactorAbout(from[1], to[1], centre[1])};
    if (flags & kTransformConstrained) {
        scale[1] = scale[0];
    }
    // This follows the constraint on purpose of order: a constrained drag that leaves the
    // horizontal factor at 1 has set both to 1 and ends here, with the point untouched.
    if (scale[0] == 1.0f && scale[1] == 1.0f) {
        return;
    }
    ScalePlanePoint(plane.h(), plane.v(), plane.ah(), plane.av(), plane.bh(), plane.bv(), centre, scale);
}

void SkewPointRecord(PathPoint* point, uint32_t flags, const PointTransformParams* params) {
    const DesignSettings* s = CurrentSettings();
    if (!point || !params || !s || Refused(point, flags)) {
        return;
    }
    PlaneView plane(point, s->drawingPlane);
    float from[2], to[2], anchor[2];
    plane.Pair(params->fromX, params->fromY, params->fromZ, from);
    plane.Pair(params->toX, params->toY, params->toZ, to);
    // The centre fields serve as the shear's fixed point here.
    plane.Pair(params->centreX, params->centreY, params->centreZ, anchor);
    ShearPlanePoint(plane.h(), plane.v(), plane.ah(), plane.av(), plane.bh(), plane.bv(), anchor, from, to);
}

void RotateShapePoint(PathPoint* point, uint32_t flags, const PointTransformParams* params) {
    const DesignSettings* s = CurrentSettings();
    if (!point || !params || !s) {
        return;
    }
    // Both angles are reduced before subtracting: from 0 to 3/2 pi gives -1/2 pi, a quarter turn
    // the other way that ends in the same place.
    const float angle = ReducedAngle(params->angle) - ReducedAngle(params->startAngle);
    if (angle == 0.0f || Refused(point, flags)) {
        return;
    }
    PlaneView plane(point, s->drawingPlane);
    float centre[2];
    plane.Pair(params->centreX, params->centreY, params->centreZ, centre);
    RotatePlanePoint(plane.h(), plane.v(), plane.ah(), plane.av(), plane.bh(), plane.bv(), centre, angle);
}

// The first preview bit found decides, so a point undergoes at most one transform per call. The
// whole mode is handed on as flags, which works because the transforms test only the eligible and
// constrained bits.
void ApplyPreviewTransform(PathPoint* point, uint32_t mode, const PointTransformParams* params) {
    if (!params) {
        return;
    }
    if (mode & kPreviewMove) {
        MovePointRecord(point, mode, params);
    } else if (mode & kPreviewScale) {
        ScaleShapePoint(point, mode, params);
    } else if (mode & kPreviewSkew) {
        SkewPointRecord(point, mode, params);
    } else if (mode & kPreviewRotate) {
        RotateShapePoint(point, mode, params);
    }
}

} // namespace workshop
