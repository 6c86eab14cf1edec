// The nearest crossing of a line with the walls of a floor.
#include "building/walls/wall_crossings.h"

#include <algorithm>
#include <cmath>

#include "core/app/app_state.h"
#include "core/base/memory.h"
#include "core/geometry/plane_geometry.h"
#include "core/ids/object_kinds.h"
#include "core/records/document.h"
#include "core/records/layers.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"

namespace {

constexpr float kReachBeyondEnd = 20.0f;
// Marks an empty result in NearestCrossings. As the first best distance in FindNearestWallCrossing
// it also shuts out crossings 32000 or more away.
constexpr float kNoneYet = 32000.0f;
constexpr float kInsideSegment = 1.0f;
constexpr float kParallelMarker = 30000.0f;
constexpr float kBoxMargin = 1.0f;
constexpr float kSideOffset = 5.0f;

// Points are compared by address, not by position, so another wall's segment lying in the same
// place is still searched. One null skip point turns the skipping off.
bool IsSkipped(const PathPoint* a, const PathPoint* b, const PathPoint* skipA, const PathPoint* skipB) {
    if (!skipA || !skipB) {
        return false;
    }
    return (a == skipA && b == skipB) || (a == skipB && b == skipA);
}

} // namespace

float FindNearestWallCrossing(const float* from, const float* to, const Layer* layer, const PathPoint* skipA,
                              const PathPoint* skipB, float* x, float* y, const PlanObject** wall) {
    if (!from || !to || !layer) {
        return -1.0f;
    }
    const float length = Distance2D(from[0], from[1], to[0], to[1]);
    const float reach = length + kReachBeyondEnd;
    float best = kNoneYet;
    bool found = false;
    for (const PlanObject* obj = layer->FirstObject; obj; obj = obj->Next) {
        if (obj->Kind != ObjectKind::Wall) {
            continue;
        }
        for (const PathPoint* a = obj->FirstPoint; a; a = a->Next) {
            // The closing pair runs from the last point back to the first. A closed wall with a
            // single point gets none, as the point would be paired with itself.
            const PathPoint* b = a->Next ? a->Next : (obj->Closed && a != obj->FirstPoint ? obj->FirstPoint : nullptr);
            if (!b) {
                break;
            }
            if (IsSkipped(a, b, skipA, skipB)) {
                continue;
            }
            float cx, cy;
            IntersectLines(from[0], from[1], to[0], to[1], a->X, a->Y, b->X, b->Y, &cx, &cy);
            const float fromStart = Distance2D(from[0], from[1], cx, cy);
            // The second test also drops what lies behind the start. With `from` at 0 and `to` at
            // 100, crossings from 0 to 120 pass; with `to` at 10, those from 0 to 20. Of two
            // equally near crossings the first found stays.
            if (fromStart > reach || Distance2D(to[0], to[1], cx, cy) > length || fromStart >= best) {
                continue;
            }
            // Being nearer than the length less 1 to both ends puts the point inside. On a segment
            // 50 long, a crossing 0.5 from one end is 49.5 from the other and fails; a segment of
            // length 2 or less cannot be met at all.
            const float span = Distance2D(a->X, a->Y, b->X, b->Y) - kInsideSegment;
            if (Distance2D(a->X, a->Y, cx, cy) >= span || Distance2D(b->X, b->Y, cx, cy) >= span) {
                continue;
            }
            best = fromStart;
            found = true;
            if (x) {
                *x = cx;
            }
            if (y) {
                *y = cy;
            }
            if (wall) {
                *wall = obj;
            }
        }
    }
    return found ? best : -1.0f;
}

float* CollectWallCrossings(const float* p, const float* q, const PathPoint* skipA, const PathPoint* skipB,
                            int32_t* count) {
    // Zeroed before the checks, so that each failing return leaves a count of 0.
    if (count) {
        *count = 0;
    }
    const Layer* layer = g_App.currentDocument ? g_App.currentDocument->activeLayer : nullptr;
    if (!p || !q || !count || !layer) {
        return nullptr;
    }
    float* crossings = static_cast<float*>(AllocRecord(sizeof(float) * 2 * kWallCrossingCapacity, "WallCrossings"));
    if (!crossings) {
        return nullptr;
    }
    int32_t found = 0;
    for (const PlanObject* obj = layer->FirstObject; obj && found < kMostWallCrossings; obj = obj->Next) {
        if (obj->Kind != ObjectKind::Wall) {
            continue;
        }
        for (const PathPoint* a = obj->FirstPoint; a && found < kMostWallCrossings; a = a->Next) {
            const PathPoint* b = a->Next ? a->Next : (obj->Closed && a != obj->FirstPoint ? obj->FirstPoint : nullptr);
            if (!b) {
                break;
            }
            if (IsSkipped(a, b, skipA, skipB)) {
                continue;
            }
            float x, y;
            IntersectLines(p[0], p[1], q[0], q[1], a->X, a->Y, b->X, b->Y, &x, &y);
            if (std::fabs(x) >= kParallelMarker || std::fabs(y) >= kParallelMarker) {
                continue;
            }
            // The margin keeps a crossing on an axis-parallel segment, whose box has no width,
            // from being lost to rounding. It takes in the ends too, so a line through a corner
            // can give the same point twice, once for each segment.
            const bool inside = x >= std::min(a->X, b->X) - kBoxMargin && x <= std::max(a->X, b->X) + kBoxMargin &&
                                y >= std::min(a->Y, b->Y) - kBoxMargin && y <= std::max(a->Y, b->Y) + kBoxMargin;
            if (!inside) {
                continue;
            }
            crossings[2 * found] = x;
            crossings[2 * found + 1] = y;
            found++;
        }
    }
    *count = found;
    // Not null even when nothing was found, so the caller has an array to free at count 0 as well.
    return crossings;
}

void NearestCrossings(const float* crossings, int32_t count, const float* p, const float* q, float* ahead,
                      float* behind) {
    if (!ahead || !behind) {
        return;
    }
    ahead[0] = ahead[1] = behind[0] = behind[1] = kNoneYet;
    if (!crossings || !p || !q) {
        return;
    }
    float length;
    const float angle = VectorAngleAndLength(p[0], p[1], q[0], q[1], &length);
    float dx, dy;
    PolarOffset(angle, kSideOffset, &dx, &dy);
    // With p at 0 and q on the plus side, a crossing at 3 is 2 from the front point and 8 from the
    // back one, so it is ahead; one at p itself is 5 from both and goes behind.
    const float front[2] = {p[0] + dx, p[1] + dy};
    const float back[2] = {p[0] - dx, p[1] - dy};
    float bestAhead = -1.0f, bestBehind = -1.0f;
    for (int32_t i = 0; i < count; i++) {
        const float x = crossings[2 * i], y = crossings[2 * i + 1];
        const float toFront = Distance2D(front[0], front[1], x, y);
        const float toBack = Distance2D(back[0], back[1], x, y);
        if (toBack <= toFront) {
            if (bestBehind < 0.0f || toBack < bestBehind) {
                bestBehind = toBack;
                behind[0] = x;
                behind[1] = y;
            }
        } else if (bestAhead < 0.0f || toFront < bestAhead) {
            // Nearness counts from the front point, not from p: of crossings 2 and 7 ahead of p
            // the second wins, being 2 away against 3.
            bestAhead = toFront;
            ahead[0] = x;
            ahead[1] = y;
        }
    }
}

void FreeWallCrossings(float* crossings) {
    FreeRecord(crossings);
}
