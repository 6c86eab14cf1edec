// The zooming frame that shows where a dropped item goes.
#pragma once
#include <windows.h>

// The frame of a drop, from `from` (screen coordinates) to a rectangle of the given size at `to`.
// The animation itself is left out, so it draws nothing: callers call it where a drop would show
// it, and the drag marker they erased stays erased.
void AnimateDragRect(POINT from, POINT to, int width, int height);
