// The plan zoom: scaling lengths and rectangles by the current design's PlanZoom, the zoom
// limits that keep the design's bounds inside 16-bit screen coordinates, the plan view's origin
// after a zoom change, and zoom-to-fit.
#pragma once
#include <windows.h>

#include <cstdint>


struct DesignSettings;

// Multiplies (Scale) or divides (Unscale) by the current design's PlanZoom; the input unchanged
// without a current design with settings or when the zoom is exactly 1.
float ScaleFloatByPrintScale(float value);
float UnscaleFloatByPrintScale(float value);
// The same for integers: value x zoom + 0.5 truncated toward zero (-3 at zoom 0.5 gives -1).
long ScaleIntByPrintScale(long value);
long UnscaleIntByPrintScale(long value);
// The four floats of a bounds box (top, left, bottom, right), each scaled.
void ScaleRectByPrintScale(float* box);
// The four values of a window rectangle, each scaled and cut to a signed 16-bit value.
void ScaleIntRectByPrintScale(RECT* rect);

// Lowers PlanZoom so that the larger span of the design bounds fits 32000 screen units
// (floor(32000 / span)); true when it lowered it. Nothing for null settings or empty bounds.
bool ClampZoomToExtent(DesignSettings* settings);
// The largest zoom of the current design (3 without one or with empty bounds).
float GetMaximumZoom();
// The smallest zoom of the current design by its lot size (0.01 without settings).
float GetMinimumZoom();

// Scrolls the plan window so that the display point (x, y) is at its top-left corner, or at its
// centre with `centre` (the point (0, 0) always goes to the corner), kept inside the design
// bounds; invalidates the window and updates the scroll ranges. Nothing without a window or
// settings.
void SetPlanViewOrigin(HWND window, const DesignSettings* settings, float x, float y, bool centre);

// After a change of PlanZoom: sets the plan view's origin, recomputes the extents of every object
// at the new zoom (unless the zoom is within 5% of 1) and repaints the status strip.
void ApplyViewScale(const DesignSettings* settings, float x, float y, bool centre);

// Zooms the plan window to the objects of the current floor shown in the visible plans (or to
// the design bounds when there are none) and scrolls them to its centre.
void ZoomPlanToFit(HWND window);
