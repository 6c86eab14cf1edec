// Thinning of the 3D view's drawing grids where their lines crowd on screen.
#include "workshop/view3d/grid_thinning.h"

#include <algorithm>
#include <cmath>

#include "workshop/view/camera.h"

namespace workshop {

namespace {

// Places along a line where its gap is measured; between two that disagree the edge of the drawn
// part is found by halving.
constexpr int kSamples = 8;
constexpr int kHalvings = 6;

// How many times 2 divides a non-zero count of steps.
int Rank(int32_t steps) {
    int rank = 0;
    for (uint32_t n = (uint32_t)(steps < 0 ? -steps : steps); n && !(n & 1u) && rank < 30; n >>= 1) {
        rank++;
    }
    return rank;
}

// A design point on screen as ProjectSegment draws it; false at or behind the eye.
bool ScreenOf(const CameraMap& c, const float* p, bool perspective, float* sx, float* sy) {
    float v[3];
    for (int r = 0; r < 3; r++) {
        v[r] = c.linear[r][0] * p[0] + c.linear[r][1] * p[1] + c.linear[r][2] * p[2] + c.offset[r];
    }
    const float x = std::clamp(v[0], -kTurnedLimit, kTurnedLimit), y = std::clamp(v[1], -kTurnedLimit, kTurnedLimit);
    if (!perspective) {
        *sx = x, *sy = y;
        return true;
    }
    const float w = 1.0f - v[2] / g_Camera.EyeDistance;
    if (!(w > 1e-4f)) {
        return false;
    }
    *sx = x / w, *sy = y / w;
    return true;
}

// The on-screen move of a small step from `p`, to first order (the camera's linear map and the
// derivative of the division by depth); a coordinate held at the limit does not move.
void ScreenStepOf(const CameraMap& c, const float* p, const float* step, bool perspective, float* sx, float* sy) {
    float v[3], d[3];
    for (int r = 0; r < 3; r++) {
        v[r] = c.linear[r][0] * p[0] + c.linear[r][1] * p[1] + c.linear[r][2] * p[2] + c.offset[r];
        d[r] = c.linear[r][0] * step[0] + c.linear[r][1] * step[1] + c.linear[r][2] * step[2];
    }
    for (int r = 0; r < 2; r++) {
        if (std::fabs(v[r]) > kTurnedLimit) {
            v[r] = std::clamp(v[r], -kTurnedLimit, kTurnedLimit), d[r] = 0.0f;
        }
    }
    if (!perspective) {
        *sx = d[0], *sy = d[1];
        return;
    }
    const float eye = g_Camera.EyeDistance;
    const float w = 1.0f - v[2] / eye;
    *sx = d[0] / w + v[0] * d[2] / (eye * w * w);
    *sy = d[1] / w + v[1] * d[2] / (eye * w * w);
}

void PointAt(const DrawingGridLine& line, float t, float* out) {
    for (int i = 0; i < 3; i++) {
        out[i] = line.from[i] + t * (line.to[i] - line.from[i]);
    }
}

} // namespace

float ScreenGridGap(const CameraMap& camera, const float* at, const float* along, const float* across, int32_t steps,
                    bool perspective) {
    constexpr float kWide = 1e9f;
    float px, py;
    if (!ScreenOf(camera, at, perspective, &px, &py)) {
        return kWide;
    }
    const float length = std::sqrt(along[0] * along[0] + along[1] * along[1] + along[2] * along[2]);
    if (!(length > 0.0f)) {
        return kWide;
    }
    // A unit step along the line: a whole line's length would leave the linear map's reach.
    const float unit[3] = {along[0] / length, along[1] / length, along[2] / length};
    // How far the screen point (x, y) lies from the line through the design point `on`; a line
    // seen end on is a point there.
    auto distance = [&](const float* on, float ox, float oy, float x, float y) {
        float tx = 0.0f, ty = 0.0f;
        ScreenStepOf(camera, on, unit, perspective, &tx, &ty);
        const float t = std::sqrt(tx * tx + ty * ty);
        const float dx = x - ox, dy = y - oy;
        return t < 1e-6f ? std::sqrt(dx * dx + dy * dy) : std::fabs(dx * ty - dy * tx) / t;
    };
    float gap = kWide;
    for (float side : {-1.0f, 1.0f}) {
        const float k = side * (float)steps;
        const float neighbour[3] = {at[0] + k * across[0], at[1] + k * across[1], at[2] + k * across[2]};
        float nx, ny;
        if (!ScreenOf(camera, neighbour, perspective, &nx, &ny)) {
            continue;
        }
        // Lines that meet towards a vanishing point are not parallel on screen: the gap is the
        // smaller of the neighbour's distance from this line and this line's from the neighbour.
        const float d = std::min(distance(at, px, py, nx, ny), distance(neighbour, nx, ny, px, py));
        gap = std::min(gap, d);
    }
    return gap;
}

int UncrowdedGridPieces(const CameraMap& camera, const DrawingGridLine& line, bool perspective, GridPiece* pieces) {
    const float along[3] = {line.to[0] - line.from[0], line.to[1] - line.from[1], line.to[2] - line.from[2]};
    if (line.steps == 0 || line.steps == kGridBoxEdge) {
        PointAt(line, 0.0f, pieces[0].from);
        PointAt(line, 1.0f, pieces[0].to);
        return 1;
    }
    // Its neighbours of the same rank or above lie 2^r steps away.
    const int32_t neighbours = (int32_t)(1u << Rank(line.steps));
    auto drawn = [&](float t) {
        float at[3];
        PointAt(line, t, at);
        return ScreenGridGap(camera, at, along, line.across, neighbours, perspective) >= kLeastGridGap;
    };
    int count = 0;
    float start = 0.0f;
    bool inside = drawn(0.0f);
    for (int k = 1; k <= kSamples; k++) {
        const float t = (float)k / kSamples;
        const bool here = drawn(t);
        if (here != inside) {
            float lo = (float)(k - 1) / kSamples, hi = t;
            for (int i = 0; i < kHalvings; i++) {
                const float mid = 0.5f * (lo + hi);
                (drawn(mid) == inside ? lo : hi) = mid;
            }
            const float edge = 0.5f * (lo + hi);
            if (inside) {
                PointAt(line, start, pieces[count].from);
                PointAt(line, edge, pieces[count].to);
                count++;
            }
            start = edge;
            inside = here;
        }
    }
    if (inside) {
        PointAt(line, start, pieces[count].from);
        PointAt(line, 1.0f, pieces[count].to);
        count++;
    }
    return count;
}

} // namespace workshop
