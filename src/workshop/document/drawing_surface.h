// The drawing surface of a design window ("MainClass"): it owns its design's Document, paints the
// design's picture (the three drawing grids on the walls of the workspace box, the shapes as wire
// frames, the rotation-origin cross and the selection markers), and receives the presses that
// drive the tools.
#pragma once
#include <windows.h>

#include <cstdint>
#include <initializer_list>

#include "workshop/settings/settings_record.h"  // the plane codes the grid walker switches on

namespace workshop {

struct DesignSettings;

LRESULT CALLBACK MainClassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Paints the current surface: the picture, the origin cross and the selection markers. Flag 1024
// leaves the background alone.
void RedrawDesignWindow(const RECT* rect, uint32_t flags);

// The picture into a device context: background, grids and layers by the view mode and style.
void DrawViewContents(HDC dc, const RECT* rect, uint32_t flags);

// Steps from 0 toward `limit` (negative steps for a negative limit), the last one included; `line`
// gets the position and how many steps it is from 0.
template <typename Line>
void StepLines(float step, float limit, Line line) {
    if (step <= 0.0f) {
        return;
    }
    int32_t count = 0;
    if (limit < 0.0f) {
        for (float at = 0.0f; at >= limit; at -= step) {
            line(at, count++);
        }
    } else {
        for (float at = 0.0f; at <= limit; at += step) {
            line(at, count++);
        }
    }
}

// One line of a drawing grid, in points: its ends, the step to its neighbour of the same run and
// how many steps it lies from the origin (kGridBoxEdge for the workspace box's edges).
struct DrawingGridLine {
    float from[3];
    float to[3];
    float across[3];
    int32_t steps;
};
constexpr int32_t kGridBoxEdge = -1;

// Hands `line` every line of one drawing grid on its wall of the workspace box, as DrawGridPlane
// draws them; the 3D view draws the same lines itself.
template <typename Line>
void ForEachGridLine(float h, float v, const float* b, int plane, Line line) {
    const float top = b[0], left = b[1], back = b[2], bottom = b[3], right = b[4], front = b[5];
    auto emit = [&](float x1, float y1, float z1, float x2, float y2, float z2, float ax, float ay, float az,
                    int32_t steps) {
        const DrawingGridLine l = {{x1, y1, z1}, {x2, y2, z2}, {ax, ay, az}, steps};
        line(l);
    };
    switch (plane) {
    case kFrontPlane:
        StepLines(v, top, [&](float y, int32_t n) { emit(left, y, back, right, y, back, 0, v, 0, n); });
        emit(left, top, back, right, top, back, 0, v, 0, kGridBoxEdge);
        StepLines(h, left, [&](float x, int32_t n) {
            emit(x, top, back, x, bottom, back, h, 0, 0, n);
            emit(-x, top, back, -x, bottom, back, h, 0, 0, n);
        });
        emit(left, top, back, left, bottom, back, h, 0, 0, kGridBoxEdge);
        emit(right, top, back, right, bottom, back, h, 0, 0, kGridBoxEdge);
        break;
    case kFloorPlane:
        StepLines(v, front, [&](float z, int32_t n) {
            emit(left, bottom, z, right, bottom, z, 0, 0, v, n);
            emit(left, bottom, -z, right, bottom, -z, 0, 0, v, n);
        });
        emit(left, bottom, front, right, bottom, front, 0, 0, v, kGridBoxEdge);
        emit(left, bottom, back, right, bottom, back, 0, 0, v, kGridBoxEdge);
        StepLines(h, left, [&](float x, int32_t n) {
            emit(x, bottom, front, x, bottom, back, h, 0, 0, n);
            emit(-x, bottom, front, -x, bottom, back, h, 0, 0, n);
        });
        emit(left, bottom, front, left, bottom, back, h, 0, 0, kGridBoxEdge);
        emit(right, bottom, front, right, bottom, back, h, 0, 0, kGridBoxEdge);
        break;
    case kSidePlane:
        StepLines(v, top, [&](float y, int32_t n) { emit(right, y, front, right, y, back, 0, v, 0, n); });
        emit(right, top, front, right, top, back, 0, v, 0, kGridBoxEdge);
        StepLines(h, front, [&](float z, int32_t n) {
            emit(right, top, z, right, bottom, z, 0, 0, h, n);
            emit(right, top, -z, right, bottom, -z, 0, 0, h, n);
        });
        emit(right, top, front, right, bottom, front, 0, 0, h, kGridBoxEdge);
        emit(right, top, back, right, bottom, back, 0, 0, h, kGridBoxEdge);
        break;
    default:
        break;
    }
}

// One drawing grid on its wall of the workspace box: plane 1 the front grid on the back wall,
// 2 the floor grid, 3 the side grid on the right wall; steps in points. Grid colour or black.
// Nothing when GridStepsDrawable refuses the steps.
void DrawGridPlane(HDC dc, float horizontalStep, float verticalStep, const float* bounds, bool gridColour,
                   int plane);

// Hands `grid` (plane, horizontal step, vertical step in points) each grid of the picture in the
// order it is drawn: floor, front, side; the current drawing plane's with the snap spacings.
template <typename Grid>
void ForEachDrawingGrid(const DesignSettings* s, Grid grid) {
    const float gridH = PlanUnitsToDisplay(s->gridlineSpacingH, s, false);
    const float gridV = PlanUnitsToDisplay(s->gridlineSpacingV, s, false);
    const float snapH = PlanUnitsToDisplay(s->snapSpacingH, s, false);
    const float snapV = PlanUnitsToDisplay(s->snapSpacingV, s, false);
    for (int plane : {kFloorPlane, kFrontPlane, kSidePlane}) {
        const bool fine = plane == s->drawingPlane;
        grid(plane, fine ? snapH : gridH, fine ? snapV : gridV);
    }
}

// The three grids of the picture (floor, front, side), the current drawing plane's with the snap
// spacings, in the grid colour or black.
void DrawGrids(HDC dc, const DesignSettings* settings, bool gridColour);

// Whether a plane's grid can be drawn with these steps: each a positive finite number giving at
// most a few thousand lines on each side of the origin.
bool GridStepsDrawable(float horizontalStep, float verticalStep, const float* bounds, int plane);

// The red cross of the rotation origin, while it is made visible.
void DrawOriginMarker(HDC dc);

constexpr uint32_t kKeepBackground = 1024;

} // namespace workshop
