// Checks for input that interrupts a long operation, the mouse buttons' state, and the cursor in
// a view's logical units.
#pragma once
#include <windows.h>

namespace workshop {

// Takes the next message of the thread's queue and answers whether it is a left or right press,
// a left double click (not for PeekClickOrKey) or a key press; other input taken is dropped.
// What must not be lost stays: a quit message is posted again, paints and timers are dispatched,
// and registered messages (another program's requests) are left in the queue.
bool PeekInterruptInput(MSG* message);
bool PeekClickOrKey(MSG* message);

// Takes the first keyboard message waiting; true when it is a press of Escape.
bool IsEscapePressed();

// True while the left, right or middle button is held down.
bool IsMouseButtonDown();

// The cursor in the client area of the active drawing surface / of `window`, in the logical units
// of its device context (device units when none can be had).
void GetSurfaceCursorPos(POINT* point);
void GetWindowCursorPos(HWND window, POINT* point);

} // namespace workshop
