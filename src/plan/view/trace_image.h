// The trace image: a picture of a plan laid under the design to draw over. The design names any
// image file; the plan turns it into a BMP working file once per name and draws that, centred on
// the plan's origin at the design's trace-image scale. When the working file will not load, the
// design forgets its trace image and the user is asked for a new one, after the paint.
#pragma once
#include <windows.h>

// Posted to the plan view when a trace image could not be drawn; the view asks the question.
constexpr UINT kTraceImageQuestionMessage = WM_APP + 1;

// Paints the current design's trace image into `dc` when it has one to show. When the image's
// name changed since the last conversion, the file (found in the content folder when it has moved
// there) is converted to the working BMP first; a conversion that fails deletes the working file
// left from before, so no other design's picture can show in its place.
void PaintTraceImage(HDC dc);

// Draws the BMP at `path` as the current design's trace image: centred on the plan's origin,
// its size in pixels times the design's trace-image scale and the zoom. When it does not load the
// design's trace image is cleared (no name, not shown, scale 1 by 1) and the question is posted to
// the plan view. Nothing without a design with settings. The window is not used.
void DrawTraceImage(HWND window, HDC dc, const char* path);

// Asks whether to load a new trace image, when a failed one is waiting for the question (once per
// failure); Yes sends the frame the command that loads one. Called by the plan view on
// kTraceImageQuestionMessage, never inside a paint.
void AskMissingTraceImage();
