// The curved stair's quarter-turn outline.
#include "building/stairs_decks/curved_stair_outline.h"

#include <cmath>
#include <utility>

#include "core/geometry/plane_geometry.h"

namespace {

constexpr float kDegrees = 0.017453292519943295f;
constexpr float kSweep = -90.0f;
constexpr int kSteps = 3;

} // namespace

CurvedStairOutline CurvedStairOutlineOf(const float* press, const float* point, bool square) {
    CurvedStairOutline out = {};
    const float dx = point[0] - press[0];
    float dy = point[1] - press[1];
    if (square) {
        dy = std::copysign(std::fabs(dx), dy);
    }
    const bool right = dx >= 0.0f, down = dy >= 0.0f;
    // Which end of the quarter the cursor is at decides where the arc starts; the ellipse is
    // centred level with the press, straight across from the cursor.
    out.startAngle = right ? (down ? -90.0f : -180.0f) : (down ? 0.0f : 90.0f);
    const float cx = press[0] + dx, cy = press[1];
    const float a = std::fabs(dx), b = std::fabs(dy);
    for (int i = 0; i <= kSteps; i++) {
        const float t = (out.startAngle + kSweep * i / kSteps) * kDegrees;
        float ux = 0.0f, uy = 0.0f;
        PolarOffset(t, 1.0f, &ux, &uy);
        out.points[i][0] = cx + a * ux;
        out.points[i][1] = cy + b * uy;
    }
    // Two of the quarters are sampled from the press: turned round, every outline starts at the
    // cursor.
    if (right != down) {
        for (int i = 0; i < 2; i++) {
            for (int k = 0; k < 2; k++) {
                std::swap(out.points[i][k], out.points[3 - i][k]);
            }
        }
    }
    return out;
}
