// The object snaps of the profile's points.
#include "workshop/model/snapping.h"

#include <cmath>

#include "core/geometry/plane_geometry.h"
#include "workshop/model/bounds.h"
#include "workshop/model/hit_testing.h"
#include "workshop/model/records.h"
#include "workshop/view/camera.h"

namespace workshop {

namespace {

// SnapPoint checks its arguments and hands a hit to the one snap its mode names, which moves the
// cursor's point onto a feature the hit recorded. Choices between features compare surface
// positions, as the cursor is given there; curve samples are surface positions too and return to
// design coordinates through SampleToDesign. A snap writes through the shared Outs pointers only
// once it has found its feature, so after false the caller's point still stands. Only the segment
// and object centres pass on the y pointer; the others leave the caller's level alone.
struct Outs {
    float* x;
    float* y;
    float* z;
};

bool TakePoint(const PathPoint* p, Outs out) {
    if (!p) {
        return false;
    }
    *out.x = p->x;
    *out.z = p->z;
    return true;
}

// A view position of a curve sample back into design x and z, on the level of the hit.
void SampleToDesign(float vx, float vy, float level, float* x, float* z) {
    float p[3] = {vx, level, vy};
    SurfacePointOnPlane(vx, vy, 1, level, p);
    *x = p[0];
    *z = p[2];
}

bool Endpoint(const SnapHit* hit, int x, int y, Outs out) {
    // A point under the cursor wins over its segment, and a segment over a handle of the shape's
    // box.
    if (hit->pointHit) {
        return TakePoint(hit->point, out);
    }
    if (hit->segmentHit && hit->point && hit->point2) {
        // The nearer end as the view shows it on the ground.
        float d[2];
        const PathPoint* ends[2] = {hit->point, hit->point2};
        for (int i = 0; i < 2; i++) {
            // The ends are projected at height 0, so their own heights do not affect which one
            // counts as nearer.
            const float ground[3] = {ends[i]->x, 0.0f, ends[i]->z};
            float v[3];
            ProjectToSurface(ground, v);
            d[i] = Distance2D(static_cast<float>(x), static_cast<float>(y), v[0], v[1]);
        }
        // At equal distances the second end is taken.
        return TakePoint(d[0] < d[1] ? ends[0] : ends[1], out);
    }
    if (hit->handleHit && hit->shape) {
        const float* e = hit->shape->extent3D;  // min y, min x, min z, max y, max x, max z
        // Handles 1 to 4 go round the box: minimum x and z, maximum x with minimum z, both maxima,
        // then minimum x with maximum z. Any other handle is no corner and gives no snap.
        switch (hit->handleIndex) {
        case 1:
            *out.x = e[1], *out.z = e[2];
            return true;
        case 2:
            *out.x = e[4], *out.z = e[2];
            return true;
        case 3:
            *out.x = e[4], *out.z = e[5];
            return true;
        case 4:
            *out.x = e[1], *out.z = e[5];
            return true;
        default:
            return false;
        }
    }
    return false;
}

bool SegmentCentre(const SnapHit* hit, Outs out) {
    // A hit on a point is refused even if a segment was hit as well, so the middle does not pull
    // the cursor away from an end.
    if (!hit->segmentHit || hit->pointHit || !hit->point || !hit->point2) {
        return false;
    }
    float p[3];
    EvaluateSegmentPoint(hit->point, hit->point2, 0.5f, p);
    *out.x = p[0], *out.y = p[1], *out.z = p[2];
    return true;
}

bool ObjectCentre(const SnapHit* hit, Outs out) {
    if (!hit->shape) {
        return false;
    }
    GetShapeCenter(hit->shape, out.x, out.y, out.z);
    return true;
}

bool ObjectCorner(const SnapHit* hit, int x, int y, Outs out) {
    if (!hit->shape) {
        return false;
    }
    // The box is measured afresh here, while the handle case of Endpoint reads the stored
    // extent3D.
    float box[6];
    ResetExtentBox(box);
    ExtendBoundsByShape(hit->shape, false, box, true);
    const float centre[3] = {(box[1] + box[4]) / 2.0f, 0.0f, (box[2] + box[5]) / 2.0f};
    float v[3];
    ProjectToSurface(centre, v);
    // The projected centre splits the surface into quadrants, and the cursor's quadrant picks the
    // corner. With the centre at (100, 80), a cursor at (120, 60) takes maximum x and minimum z; a
    // cursor level with the centre takes the minimum.
    const int cx = NearestInteger(v[0]);
    const int cy = NearestInteger(v[1]);
    *out.x = x > cx ? box[4] : box[1];
    *out.z = y > cy ? box[5] : box[2];
    return true;
}

// The slope of a chord, 1234567 for a nearly vertical one.
float ChordSlope(float x1, float z1, float x2, float z2) {
    const float dx = x2 - x1;
    // A run under half a unit counts as vertical, which also avoids dividing by zero: a run of 2
    // and a rise of 6 give 3, a run of 0.4 gives the marker. Intersection compares with the marker
    // exactly, so it must be returned unchanged.
    return dx > -0.5f && dx < 0.5f ? kVerticalSlope : (z2 - z1) / dx;
}

bool Intersection(const SnapHit* hit, const SnapHit* second, Outs out) {
    if (!second || !second->hit) {
        return false;
    }
    // An existing point under either hit is taken as the crossing, the first hit's before the
    // second's.
    if (hit->pointHit || second->pointHit) {
        return TakePoint(hit->pointHit ? hit->point : second->point, out);
    }
    if (!hit->segmentHit || !second->segmentHit) {
        return false;
    }
    float l1[4], l2[4];  // x1, z1, x2, z2 of each chord
    // All four samples use the first hit's level, so both chords are brought into one plane before
    // they are crossed.
    SampleToDesign(hit->sampleFrom[0], hit->sampleFrom[1], hit->hitY, &l1[0], &l1[1]);
    SampleToDesign(hit->sampleTo[0], hit->sampleTo[1], hit->hitY, &l1[2], &l1[3]);
    SampleToDesign(second->sampleFrom[0], second->sampleFrom[1], hit->hitY, &l2[0], &l2[1]);
    SampleToDesign(second->sampleTo[0], second->sampleTo[1], hit->hitY, &l2[2], &l2[3]);
    const float m1 = ChordSlope(l1[0], l1[1], l1[2], l1[3]);
    const float m2 = ChordSlope(l2[0], l2[1], l2[2], l2[3]);
    const float b1 = l1[1] - l1[0] * m1;
    const float b2 = l2[1] - l2[0] * m2;
    // Nearly parallel chords, two vertical ones included, have no usable crossing and give the end
    // of the first chord. This test must come first, so that below at most one chord is vertical;
    // that one supplies x and the other line z. Otherwise the lines are equated: slopes 1 and -1
    // with intercepts 0 and 10 meet at (5, 5). The lines count as endless, so the crossing may lie
    // beyond the samples.
    if (m1 - m2 > -0.1f && m1 - m2 < 0.1f) {
        *out.x = l1[2], *out.z = l1[3];
    } else if (m1 == kVerticalSlope) {
        *out.x = l1[0], *out.z = m2 * l1[0] + b2;
    } else if (m2 == kVerticalSlope) {
        *out.x = l2[0], *out.z = m1 * l2[0] + b1;
    } else {
        *out.x = (b2 - b1) / (m1 - m2);
        *out.z = m1 * *out.x + b1;
    }
    return true;
}

bool OnSegment(const SnapHit* hit, int x, int y, Outs out) {
    if (hit->pointHit) {
        return TakePoint(hit->point, out);
    }
    if (!hit->segmentHit) {
        return false;
    }
    const float* a = hit->sampleFrom;
    const float* b = hit->sampleTo;
    const float fx = static_cast<float>(x), fy = static_cast<float>(y);
    const float dA = Distance2D(fx, fy, a[0], a[1]);
    const float dB = Distance2D(fx, fy, b[0], b[1]);
    // Measuring starts at the nearer sample, or at the second when both are equally far.
    const float* from = dA < dB ? a : b;
    const float* to = dA < dB ? b : a;
    float length = 0.0f;
    const float angle = VectorAngleAndLength(from[0], from[1], to[0], to[1], &length);
    float dx = 0.0f, dy = 0.0f;
    // The cursor's distance from that sample is laid off along the chord: for samples (0, 0) and
    // (10, 0) and a cursor at (3, 4), the distance 5 gives (5, 0).
    PolarOffset(angle, dA < dB ? dA : dB, &dx, &dy);
    SampleToDesign(from[0] + dx, from[1] + dy, hit->hitY, out.x, out.z);
    return true;
}

} // namespace

bool SnapPoint(const SnapHit* hit, int x, int y, int16_t mode, const Layer* first, float* outX, float* outY,
               float* outZ, const SnapHit* second) {
    if (!hit || !first || !outX || !outY || !outZ || !hit->hit) {
        return false;
    }
    const Outs out = {outX, outY, outZ};
    // Modes without a case, such as kSnapNone and the two that carry a user's value, end in the
    // default and leave the point as it was.
    switch (mode) {
    case kSnapEndpoint:
        return Endpoint(hit, x, y, out);
    case kSnapSegmentCentre:
        return SegmentCentre(hit, out);
    case kSnapObjectCentre:
        return ObjectCentre(hit, out);
    case kSnapObjectCorner:
        return ObjectCorner(hit, x, y, out);
    case kSnapIntersection:
        return Intersection(hit, second, out);
    case kSnapOnSegment:
        return OnSegment(hit, x, y, out);
    default:
        return false;
    }
}

} // namespace workshop
