// The document's view window: its origin centred on the plan extents, its scroll bars kept in
// step with the extents and the origin, scrolling, and repaint requests.
#pragma once
#include <windows.h>

#include <cstdint>

namespace scaler {

// Recomputes the ranges and positions of the two scroll bars from the plan extents at the zoom
// and the view's window origin; a plan narrower (lower) than the window is centred on logical 0.
// Nothing when a bar, the design, its settings or the view is missing.
void UpdateViewScrollBars(HWND horizontalBar, HWND verticalBar);

// Invalidates the whole view without erasing and notes that it needs redrawing. The
// invalidation's result, or 0 without a view.
BOOL InvalidateDocumentView();

// Stands where other panes would be refreshed after a change; there are none here.
void NoOpRefreshHook();

// Sets the view's window origin so that the middle of the plan extents is in the middle of the
// view, truncated to whole pixels. Nothing without a view or settings.
void CenterViewOrigin();

// Centres the view on the plan extents, takes the new origin as the pan, updates the scroll bars
// and repaints the view. Nothing without a document, a view or settings.
void ResetDocumentView();

// Depth pan and eye height to 0, the camera's base elevation to that of the current floor.
void ResetCameraHeight();

// Moves the scroll bar by `delta` within its range, scrolls the view's contents by the distance
// actually moved and adds it to the pan of that axis; redraws at once with `update`.
void ScrollViewBy(HWND bar, HWND view, uint8_t vertical, int16_t delta, uint8_t update);

} // namespace scaler
