// Polling input from loops that run instead of the main message loop (tool drags, point entry,
// renders, printing): take one pending click or key, flush input, read the mouse buttons now,
// turn the cursor into plan coordinates, wait for a 3D-mouse event, and test for ESC while the
// windows keep painting. User-interface thread only.
#pragma once
#include <windows.h>

#include "core/needs/needs_library_shell.h"
#include "core/needs/needs_shell.h"

struct SiSpwEvent;

// Each removes the first pending message of the listed kinds, in order, into `msg`; true when
// one was removed. Other messages stay queued.
// PeekMouseClick (left down, right down, left double-click, key down): core/needs/needs_shell.h.
// PeekMouseClickExceptTab (the same, but a TAB key down gives false): core/needs/needs_shell.h.
bool PeekMouseClickNoYield(MSG* msg);      // left down, right down, key down
bool PeekAnyButtonDown(MSG* msg);          // left and right down, client and non-client
// Removes one key message; true when it was ESC going down (any other key message is dropped).
bool PeekEscapeKey(MSG* msg);

// Remove every pending key message, or every pending client mouse message.
void FlushKeyMessages();
// FlushMouseMessages: core/needs/needs_shell.h.

// CheckEscapePressed: core/needs/needs_library_shell.h.

// Drains the queue up to the first paint message and dispatches that one. Input is dropped, but
// commands, copy-data and registered messages (the companions' notices) and the quit message are
// posted again once the drain ends, so a long operation loses none of them.
void PumpMessages();

// Removes one pending right-button press and release of the 3D view, then tells whether the
// right button is down now.
bool IsRightButtonHeld();
// GetDoubleClickSpeed: core/win32/double_click.h.

// The same for the current plan view (the 3D view window in elevation view).
void GetCursorPlanPointMain(POINT* point);

// The cursor's screen position as a polling loop reads it (GetMouseButtonState, core/needs/needs_shell.h,
// tells whether a button is held).
void GetPolledCursorPos(POINT* point);
// Tests play the mouse of a polling loop: each GetMouseButtonState call asks the hook, which
// answers whether a button is held and where the cursor is now (screen coordinates), the point
// GetPolledCursorPos then gives. Null restores the real mouse; returns the previous hook.
using MousePollHook = bool (*)(POINT* screenCursor);
MousePollHook SetMousePollHook(MousePollHook hook);

// Waits for a 3D-mouse event: true with `event` filled; false when a key went down first, or at
// once without a record or an open device. Other messages are kept as PumpMessages keeps them.
bool Poll3DMouseEvent(SiSpwEvent* event);
// Poll3DMouseEvent, true only for a motion event.
bool Is3DMouseMotionEvent(SiSpwEvent* event);
