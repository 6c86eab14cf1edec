// The workshop's single 3D view ("RenderClass"), which always belongs to the active design's
// surface. Until the OpenGL view is built it stays hidden and the surface draws the wire frame in
// its place; moving it between surfaces and fitting it already follow the design windows.
#pragma once
#include <windows.h>

namespace workshop {

LRESULT CALLBACK RenderViewStandInProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Drops every cached render mesh, so that the next frame rebuilds them.
void FreeRenderMeshes();

// Makes the surface the 3D view's parent (hidden) and fits the view to it; back to the frame.
void MoveRenderViewTo(HWND surface);
void ReturnRenderViewToFrame();
void FitRenderViewToSurface(HWND surface);

} // namespace workshop
