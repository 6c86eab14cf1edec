// The scaler's OpenGL view. Nothing is drawn into a visible OpenGL window: each frame is rendered
// into an off-screen bitmap the size of the plan view and copied into the plan view with a plain
// block transfer; the scaling run copies its tiles from the same bitmap.
#pragma once
#include <windows.h>

#include <cstdint>

namespace scaler {

struct RenderState {
    HWND renderWindow;         // the RenderClass window inside the Ombrel window
    HGLRC context;             // the render window's context, then the off-screen one
    HDC offscreenDC;           // the off-screen target; null until the first frame and after release
    HBITMAP previousBitmap;    // what the off-screen DC held before the target bitmap
    HBITMAP targetBitmap;      // the off-screen DC's bitmap, the plan view's client size
    uint8_t offscreenReady;    // the off-screen DC has its pixel format and a current context
    uint8_t renderingToFile;   // the scaling run is rendering: frames stay out of the plan view
};

extern RenderState g_Render;

LRESULT CALLBACK RenderWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
// The Ombrel window that holds the render window; closing it only hides it.
LRESULT CALLBACK OmbrelWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Renders one frame of the current design into the off-screen target (made on first use) and
// copies it into the plan view. `mode` does not change what is done.
void PrepareOpenGLRender(int mode);
// One frame into the current context: projection, picture panels, flush.
void RenderSceneFrame();
// Viewport of the plan view's client size, the background cleared, an orthographic projection
// centred on the view, then the pan and the zoom.
void SetupPlanProjection();
// Copies the off-screen target into the plan view at its window origin, unless the scaling run
// is rendering.
void PresentOffscreenFrame();
// Deletes the off-screen context, DC and bitmap; the next frame makes them again.
void ReleaseOffscreenRender();
// Repaints the render window at once. Returns 1.
int RedrawRenderWindow();

// The view hooks called after a change of view; neither changes what this program draws.
void NoOp3DHook(float direction, float x, float z);
void UpdateBackdropIfShown();

// The pixel format of a draw-to-bitmap surface whose bitmap has `bitsPerPixel` bits: the first
// RGBA OpenGL format of exactly that colour depth, with depth, stencil and accumulation buffers
// preferred. 0 when there is none. (OpenGL into a 24-bit bitmap comes out garbled on some
// drivers, so the colour depth must match the bitmap's own.)
int ChooseBitmapPixelFormat(HDC dc, int bitsPerPixel);

} // namespace scaler
