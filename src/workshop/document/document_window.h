// The design window: an MDI child that holds the drawing surface, two scroll bars, a size box and
// the button strip, and that owns (through its surface) the design's Document. Activating it makes
// its design current; closing it asks whether to save and empties the design.
#pragma once
#include <windows.h>

#include <cstdint>

namespace workshop {

struct DesignSettings;

LRESULT CALLBACK DocumentClassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// The frame's active design window, or null.
HWND ActiveDesignWindow();

// The drawing surface of a design window, or null.
HWND DesignSurface(HWND designWindow);

// The scroll model of the current design window: the ranges and positions of its two bars from the
// workspace box (times the zoom) and the surface's window origin; a workspace narrower than the
// surface is centred, its bar ranging 0..20 with the thumb at 10.
void UpdateScrollBars(HWND horizontal, HWND vertical);
// The same for the current document's own bars.
void UpdateDesignScrollBars();

// What UpdateScrollBars computes for one axis: the bar's range and position and the window origin
// along it, from the workspace's two ends (already zoomed), the view size, and the window origin.
struct ScrollAxis {
    int range;
    int position;
    int origin;
};
ScrollAxis ComputeScrollAxis(float low, float high, int viewSize, int origin);

// Sets a window's class background to a solid brush of an RGB16 colour given as (red | green << 16,
// blue). Nothing for a null window.
void SetWindowBackgroundColor(HWND window, uint32_t redGreen, uint32_t blue);

// Moves the current surface's window origin to (x, y) points and repaints the button strip.
void ScrollDesignViewTo(const DesignSettings* settings, float x, float y, bool centre);

// Scrolls a surface and its bar by `delta` pixels, kept within the bar's range.
void ScrollSurface(HWND scrollBar, HWND surface, bool vertical, int delta, bool update);

// A tool's point outside the surface's client area (logical units) scrolls the view one step
// towards it, along either axis or both: 1 unit with a design's settings, else 5. True when the
// point lay outside.
bool AutoScrollToPoint(HWND surface, POINT logical);

} // namespace workshop
