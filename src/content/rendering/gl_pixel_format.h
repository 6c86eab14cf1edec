// The pixel format of an OpenGL view that draws into a hidden window and reads its back buffer:
// both the design program's 3D view and the workshop's render window need one with an
// accumulation buffer (antialiasing passes) and a stencil buffer. ChoosePixelFormat does not honour
// the accumulation bits on every driver, so the formats are walked one by one.
#pragma once
#include <windows.h>

// The format a 3D view asks for: double-buffered RGBA drawing to a window with OpenGL, 24 colour,
// 32 accumulation, 32 depth and 8 stencil bits, in the main plane.
PIXELFORMATDESCRIPTOR ViewPixelFormatRequest();

// Sets a 3D view's pixel format on a window's device context: the walked format, else what
// ChoosePixelFormat answers to the request. Returns the format, 0 when none was found (nothing is
// set then).
int SetViewPixelFormat(HDC dc);

// The first format the device context offers that is double-buffered RGBA drawing to a window with
// OpenGL, with at least 24 colour bits, 32 accumulation bits, 8 stencil bits and 24 depth bits
// (no format pairs 32 depth bits with a stencil buffer). 0 when none qualifies.
int FindViewPixelFormat(HDC dc);
