// The drawing surface of a design window ("MainClass"): it owns its design's Document, paints the
// design's picture (the three drawing grids on the walls of the workspace box, the shapes as wire
// frames, the rotation-origin cross and the selection markers), and receives the presses that
// drive the tools.
#pragma once
#include <windows.h>

#include <cstdint>

namespace workshop {

struct DesignSettings;

LRESULT CALLBACK MainClassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Paints the current surface: the picture, the origin cross and the selection markers. Flag 1024
// leaves the background alone.
void RedrawDesignWindow(const RECT* rect, uint32_t flags);

// The picture into a device context: background, grids and layers by the view mode and style.
void DrawViewContents(HDC dc, const RECT* rect, uint32_t flags);

// One drawing grid on its wall of the workspace box: plane 1 the front grid on the back wall,
// 2 the floor grid, 3 the side grid on the right wall; steps in points. Grid colour or black.
// Nothing when GridStepsDrawable refuses the steps.
void DrawGridPlane(HDC dc, float horizontalStep, float verticalStep, const float* bounds, bool gridColour,
                   int plane);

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
