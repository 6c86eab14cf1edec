// The pictures traced over in the 2D views: each drawing grid (floor, front, side) may carry one,
// drawn behind the wire frame of its own 2D view only (floor in the top view, front in the front
// view, side in the left view), stretched to the width and height the settings give it. The floor
// picture is centred on the design origin; the front and side pictures stand on the floor, centred
// on the origin across.
//
// One picture is kept read at a time, with the path it came from: repainting the same view reads
// nothing again, switching between views with different pictures reads each anew. Pictures are
// bitmap files (the texture files among them); a picture that cannot be read switches its grid's
// picture off and offers the dialog to choose another.
#pragma once
#include <windows.h>

#include <cstdint>

namespace workshop {

struct DesignSettings;

// The grids' draw types, as the settings' per-grid arrays are ordered by them less one for the
// sizes: front 1, floor 2, side 3; 0 for a view that shows no picture.
constexpr int kTraceFront = 1;
constexpr int kTraceFloor = 2;
constexpr int kTraceSide = 3;

// The draw type whose picture a view shows: 5149 (top) floor, 5153 (front) front, 5151 (left)
// side, else 0.
int TraceDrawTypeOfView(int16_t viewId);

// The grid's picture path, visible flag (index into traceImageVisible: floor 0, front 1, side 2)
// and width and height (display units) of a draw type; null path for 0.
const char* TracePicturePath(const DesignSettings* s, int drawType);
int TraceVisibleIndex(int drawType);
void TracePictureSize(const DesignSettings* s, int drawType, float* width, float* height);

// Where the picture of the draw type lands in the surface's logical coordinates with the current
// camera: its corners projected as the grid lines are. False for draw type 0 or a size that is
// not above 0.
bool TracePictureRect(const DesignSettings* s, int drawType, RECT* rect);

// Draws the picture of the current 2D view behind the wire frame; nothing in the 3D views, while
// the wheel's or the pan's quick wire frame shows, without a design or with the grid's picture
// off or unnamed. Called by the surface's paint.
void DrawTraceImages(HWND window, HDC dc);

// Reads the picture at `path` (when it is not the one kept) and draws it for the draw type. A
// picture that cannot be read clears the grid's visible flag and asks whether to choose a new one;
// Yes posts the Image Trace Properties command to the frame. False when nothing was drawn.
bool LoadTraceImage(HWND window, HDC dc, const char* path, int drawType);

// Reads the picture at `path` unless it is the one kept (a path that did not read is not tried
// again until another picture was read) and gives its size in pixels; false when it cannot be read.
bool KeepTracePicture(const char* path, int* width, int* height);
// Stretches the kept picture into the rectangle, smoothed; false when none is kept.
bool StretchKeptTracePicture(HDC dc, const RECT& r);

// How many times a picture was read from its file since the start (tests).
int TracePictureReads();
// Forgets the kept picture, so the next paint reads its file again.
void ForgetTracePicture();

} // namespace workshop
