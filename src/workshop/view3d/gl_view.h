// The workshop's OpenGL 3D view. The picture is drawn into a hidden top-level window (OpenGL in a
// child window is not shown everywhere), read back from its back buffer into the design pane's
// view bitmap and copied onto the pane. The camera is no OpenGL matrix: the render meshes hold
// view-space vertices in the pane's logical units, and OpenGL adds an orthographic projection of
// one unit per pixel, the pane's scroll offset, the perspective division through each vertex's w,
// colours, textures and blending.
#pragma once
#include <windows.h>

#include "core/base/rgb16.h"

namespace workshop {

struct Layer;

// Window procedure of class "RenderClass", the (hidden) window that owns the rendering context.
LRESULT CALLBACK RenderClassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Draws one frame of the current design pane into its view bitmap: a normal frame, or in final
// quality (RequestFinalQuality) the accumulated jittered passes. With parkAfterwards the render
// window moves out of sight and the pane is validated.
void RenderScene(HWND view, const RECT* updateRect, bool parkAfterwards);

// The next RenderScene draws in final quality (one frame).
void RequestFinalQuality();

// Moves the render window to (0, 0) with the current design pane's client size.
void ResizeRenderView(HWND renderWindow);

// The steps of a frame.
void BeginRenderFrame();
void SetJitteredProjection(double jitterX, double jitterY);
void FinishRenderFrame();
void DrawViewBackdrop(bool jittered, int pass);
void DrawSceneGeometry(HWND view, Layer* firstLayer, bool setOrigin);
void SetSceneOrigin();

// One line of two view-space points in the colour given (the 3D view's grid lines).
void DrawGLLine(HWND view, const float* from, const float* to, RGB16 colour);

// Fills a rectangle of a pane with the design's background colour.
void FillViewBackground(HWND view, HDC dc, const RECT* rect);

// True while a rendering context exists (false where OpenGL could not start).
bool HasRenderContext();

} // namespace workshop
