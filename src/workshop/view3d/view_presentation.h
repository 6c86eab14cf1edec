// The design pane's view bitmap: the last frame of the 3D view, read back from the hidden render
// window's back buffer, and its copy onto the pane.
#pragma once
#include <windows.h>

namespace workshop {

// An off-screen device context for a pane: a memory DC with a bitmap of the pane's client size
// (compatible with the window's DC or the memory DC), the previous bitmap in `oldBitmapOut`. Null
// without a window, a current design or when the DC cannot be made.
HDC CreateViewBitmap(HWND window, HBITMAP* oldBitmapOut, bool compatibleWithWindow);

// Reads the frame just drawn (`width` x `height` pixels of the back buffer) into the design pane's
// view bitmap, releasing the previous one first.
void CaptureRenderFrame(int width, int height);

// Copies the view bitmap onto the design pane at its client area's top-left corner; nothing without
// a design, the render window, the pane or a captured frame.
void PresentViewBitmap();

// True while a captured frame is kept.
bool HasViewBitmap();

// The memory context holding the last frame and the frame's size; null without one. The pictures
// of the 3D view are taken from here, never from the rendering window.
HDC StoredFrameDC(SIZE* size);

// Releases the view bitmap (the pane changes or the program ends).
void ReleaseViewBitmap();

} // namespace workshop
