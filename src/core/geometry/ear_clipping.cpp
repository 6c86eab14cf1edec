/*
 * Cuts a polygon into triangles by sliding a window of three uncut corners around it and asking
 * the caller whether the middle one may go. The walk handles vertex indices only; coordinates
 * matter to the caller's callbacks and to the separate crossing test, which compares the boxes of
 * two segments before it intersects their lines. The marks for cut corners live within one call,
 * so nothing carries over to the next.
 */
#include "core/geometry/ear_clipping.h"

#include <vector>

#include "core/geometry/plane_geometry.h"

namespace {

bool AreOutlineNeighbours(int32_t a, int32_t b, int32_t count) {
    // This has to come first: the marker -1 differs from vertex number 0 by one and would pass as
    // its neighbour.
    if (a == kNoOutlineNumber || b == kNoOutlineNumber) {
        return false;
    }
    const int32_t d = a > b ? a - b : b - a;
    return d == 1 || (d == count - 1 && (a == 0 || b == 0));
}

// The box of a segment as (left, top, right, bottom); a flat side is widened by 0.5 each way so
// that the crossing point of an upright or level segment can lie strictly inside it.
void SegmentBox(const float* a, const float* b, float* box) {
    box[0] = a[0] < b[0] ? a[0] : b[0];
    box[1] = a[1] < b[1] ? a[1] : b[1];
    box[2] = a[0] < b[0] ? b[0] : a[0];
    box[3] = a[1] < b[1] ? b[1] : a[1];
    if (box[0] == box[2]) {
        box[0] -= 0.5f, box[2] += 0.5f;
    }
    if (box[1] == box[3]) {
        box[1] -= 0.5f, box[3] += 0.5f;
    }
}

bool StrictlyInside(const float* box, float x, float y) {
    return x > box[0] && x < box[2] && y > box[1] && y < box[3];
}

bool SamePoint(const float* a, const float* b) {
    return a[0] == b[0] && a[1] == b[1];
}

} // namespace

void ClipOutlineEars(int32_t count, const int32_t* outlineNumbers, const std::function<bool(int32_t, int32_t, int32_t)>& isEar,
                     const std::function<void(const int32_t corners[3], const bool onOutline[3])>& emit) {
    if (count < 3) {
        return;
    }
    auto number = [&](int32_t i) { return outlineNumbers ? outlineNumbers[i] : i; };
    std::vector<bool> cut(count, false);
    auto nextUncut = [&](int32_t from) {
        int32_t k = from;
        for (int32_t step = 0; step < count; step++) {
            k = (k + 1) % count;
            if (!cut[k]) {
                break;
            }
        }
        return k;
    };
    int32_t a = 0, b = 1, c = 2, turns = 0;
    while (c != a) {
        if (isEar(a, b, c)) {
            const int32_t corners[3] = {a, b, c};
            const bool onOutline[3] = {AreOutlineNeighbours(number(a), number(b), count),
                                       AreOutlineNeighbours(number(b), number(c), count),
                                       AreOutlineNeighbours(number(c), number(a), count)};
            emit(corners, onOutline);
            // Corner a stays, so the next test uses the same a with the shortened outline. A
            // square whose tests all pass yields (0, 1, 2) and (0, 2, 3); then c returns to 0 and
            // the walk ends.
            cut[b] = true;
            b = c;
            c = nextUncut(c);
        } else {
            const int32_t previous = a;
            a = b;
            // An index lower than the previous one means that a has wrapped past the end. Cutting
            // an ear does not reset turns, so the limit covers the whole walk.
            if (a < previous && ++turns >= kEarClipTurns) {
                break;
            }
            b = c;
            c = nextUncut(c);
        }
    }
}

bool SegmentsCross(const float* p1, const float* p2, const float* p3, const float* p4) {
    if (SamePoint(p1, p2) || SamePoint(p1, p3) || SamePoint(p1, p4) || SamePoint(p2, p3) || SamePoint(p2, p4)) {
        return false;
    }
    float boxA[4], boxB[4];
    SegmentBox(p1, p2, boxA);
    SegmentBox(p3, p4, boxB);
    if (boxA[2] < boxB[0] || boxB[2] < boxA[0] || boxA[3] < boxB[1] || boxB[3] < boxA[1]) {
        return false;
    }
    float x = 0, y = 0;
    IntersectLines(p1[0], p1[1], p2[0], p2[1], p3[0], p3[1], p4[0], p4[1], &x, &y);
    return StrictlyInside(boxA, x, y) && StrictlyInside(boxB, x, y);
}
