// The workshop's single 3D view window ("RenderClass", its procedure in view3d/gl_view.h), which
// always belongs to the active design's surface. It stays hidden: its frames are drawn into a
// hidden top-level window and copied onto the surface.
#pragma once
#include <windows.h>

namespace workshop {

// Makes the surface the 3D view's parent (hidden) and fits the view to it; back to the frame.
void MoveRenderViewTo(HWND surface);
void ReturnRenderViewToFrame();
void FitRenderViewToSurface(HWND surface);

} // namespace workshop
