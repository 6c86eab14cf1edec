// The 3D view's drawing grids left out where they crowd: measured on screen through the camera's
// own projection, the lines drawn stay at least the least gap apart, and no more lines are left
// out than that needs.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "workshop/document/drawing_surface.h"
#include "workshop/settings/settings_record.h"
#include "workshop/view/camera.h"
#include "workshop/view3d/grid_thinning.h"
#include "workshop_fixture.h"

using namespace workshop;

namespace workshop_test {
namespace {

using GridThinningTest = WorkshopTest;

struct DrawnLine {
    DrawingGridLine line;
    std::vector<std::pair<float, float>> drawn;  // parts of the line drawn, as fractions of it

    bool DrawnAt(float t) const {
        for (const auto& part : drawn) {
            if (t >= part.first && t <= part.second) {
                return true;
            }
        }
        return false;
    }
};

// The point a fraction `t` along a line, on screen, as the view projects it; false when it lies
// close to the eye's plane (there the projection stretches without bound and clamps) or far off
// any pane.
bool ScreenPoint(const DrawingGridLine& line, float t, bool perspective, float* x, float* y) {
    float p[3], q[3];
    for (int i = 0; i < 3; i++) {
        p[i] = q[i] = line.from[i] + t * (line.to[i] - line.from[i]);
    }
    float depth[3] = {p[0], p[1], p[2]};
    ProjectPoint(&depth[0], &depth[1], &depth[2], true);
    if (perspective && depth[2] > 0.8f * g_Camera.EyeDistance) {
        return false;
    }
    g_Camera.firstEndClipped = g_Camera.secondEndClipped = false;
    ProjectSegment(p, q, perspective);
    *x = p[0], *y = p[1];
    return !g_Camera.firstEndClipped && std::fabs(p[0]) < 2000.0f && std::fabs(p[1]) < 2000.0f;
}

// The gap on screen between two grid lines at a fraction `t` along them: the smaller of each
// one's point's distance from the other line (lines that meet towards a vanishing point are not
// parallel on screen). Negative when a point is clipped.
float ScreenGap(const DrawingGridLine& a, const DrawingGridLine& b, float t, bool perspective) {
    float ax, ay, ax2, ay2, bx, by, bx2, by2;
    if (!ScreenPoint(a, t, perspective, &ax, &ay) || !ScreenPoint(a, t + 0.01f, perspective, &ax2, &ay2) ||
        !ScreenPoint(b, t, perspective, &bx, &by) || !ScreenPoint(b, t + 0.01f, perspective, &bx2, &by2)) {
        return -1.0f;
    }
    auto distance = [](float x, float y, float x1, float y1, float x2, float y2) {
        const float dx = x2 - x1, dy = y2 - y1, length = std::hypot(dx, dy);
        return length < 1e-4f ? std::hypot(x - x1, y - y1) : std::fabs((x - x1) * dy - (y - y1) * dx) / length;
    };
    return std::min(distance(bx, by, ax, ay, ax2, ay2), distance(ax, ay, bx, by, bx2, by2));
}

// Where along the line a piece's end lies, as a fraction of the line.
float FractionOf(const DrawingGridLine& line, const float* at) {
    float dot = 0.0f, length2 = 0.0f;
    for (int i = 0; i < 3; i++) {
        const float d = line.to[i] - line.from[i];
        dot += (at[i] - line.from[i]) * d;
        length2 += d * d;
    }
    return dot / length2;
}

TEST_F(GridThinningTest, DrawnGridLinesKeepTheLeastGapOnScreenAndNoMoreAreLeftOut) {
    struct Case {
        float tilt, turn;
        bool perspective;
        float zoom;
    };
    // The start view, a low look along the floor, an orthographic corner view, and the start view
    // zoomed in until the snap grid no longer crowds near the eye.
    const Case cases[] = {{20, 330, true, 1.0f}, {6, 0, true, 1.0f}, {30, 45, false, 0.5f}, {20, 330, true, 8.0f}};
    DesignSettings* s = doc()->Settings;
    s->drawingPlane = kFloorPlane;
    int thinnedLines = 0;
    for (const Case& c : cases) {
        g_Camera.ViewTilt = c.tilt, g_Camera.ViewTurn = c.turn;
        g_Camera.PerspectiveView = c.perspective;
        s->zoom = c.zoom;
        SetupViewRotation();
        const CameraMap camera = CurrentCameraMap();
        // The floor's lines by their run (the step across them), each with the parts drawn.
        std::map<std::vector<float>, std::map<float, DrawnLine>> runs;
        ForEachDrawingGrid(s, [&](int plane, float h, float v) {
            if (plane != kFloorPlane || !GridStepsDrawable(h, v, s->workspaceBounds, plane)) {
                return;
            }
            ForEachGridLine(h, v, s->workspaceBounds, plane, [&](const DrawingGridLine& line) {
                GridPiece pieces[kMostGridPieces];
                const int count = UncrowdedGridPieces(camera, line, c.perspective, pieces);
                if (line.steps == kGridBoxEdge) {
                    ASSERT_EQ(count, 1);
                    return;
                }
                DrawnLine drawn = {line, {}};
                for (int i = 0; i < count; i++) {
                    drawn.drawn.emplace_back(FractionOf(line, pieces[i].from), FractionOf(line, pieces[i].to));
                }
                thinnedLines += count != 1 || drawn.drawn[0].first > 0.001f || drawn.drawn[0].second < 0.999f;
                const float* a = line.across;
                const float across = (line.from[0] * a[0] + line.from[1] * a[1] + line.from[2] * a[2]) /
                                     std::sqrt(a[0] * a[0] + a[1] * a[1] + a[2] * a[2]);
                runs[{a[0], a[1], a[2]}][across] = drawn;
            });
        });
        ASSERT_EQ(runs.size(), 2u);
        // Across every run at several places along its lines: the gap on screen from each drawn
        // line to the next drawn one.
        int gaps = 0;
        for (const auto& run : runs) {
            for (float t = 0.025f; t < 1.0f; t += 0.05f) {
                const DrawnLine* previous = nullptr;
                float previousAcross = 0.0f;
                const float* a = run.first.data();
                const float stepLength = std::sqrt(a[0] * a[0] + a[1] * a[1] + a[2] * a[2]);
                for (const auto& entry : run.second) {
                    const DrawnLine& here = entry.second;
                    // Near a drawn part's end the halving stops a little short of the exact edge:
                    // no gap is measured over such a line.
                    if (here.DrawnAt(t - 0.01f) != here.DrawnAt(t + 0.01f)) {
                        previous = nullptr;
                        continue;
                    }
                    if (!here.DrawnAt(t)) {
                        continue;
                    }
                    const float gap = previous ? ScreenGap(previous->line, here.line, t, c.perspective) : -1.0f;
                    const int apart = previous ? (int)std::lround((entry.first - previousAcross) / stepLength) : 0;
                    if (gap >= 0.0f && apart > 0) {
                        gaps++;
                        EXPECT_GE(gap, kLeastGridGap * 0.9f) << "view " << c.tilt << "/" << c.turn << " zoom " << c.zoom
                                                             << " at " << t << " lines at " << previousAcross
                                                             << " and " << entry.first;
                        // The line halfway between two drawn ones was left out only because, drawn,
                        // it would have crowded one of them.
                        const float halfway = 0.5f * (previousAcross + entry.first);
                        const auto middle = run.second.lower_bound(halfway - 0.25f * stepLength);
                        if (apart > 1 && middle != run.second.end() &&
                            std::fabs(middle->first - halfway) < 0.25f * stepLength) {
                            const float before = ScreenGap(previous->line, middle->second.line, t, c.perspective);
                            const float after = ScreenGap(middle->second.line, here.line, t, c.perspective);
                            EXPECT_LT(std::min(before, after), kLeastGridGap * 1.1f)
                                << "view " << c.tilt << "/" << c.turn << " zoom " << c.zoom << " at " << t
                                << " lines at " << previousAcross << " and " << entry.first;
                        }
                    }
                    previous = &here;
                    previousAcross = entry.first;
                }
            }
        }
        EXPECT_GT(gaps, 100) << c.tilt << "/" << c.turn;
    }
    EXPECT_GT(thinnedLines, 100) << "the snap grid crowds somewhere";
}

} // namespace
} // namespace workshop_test
