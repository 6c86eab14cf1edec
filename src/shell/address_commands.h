// Frame commands whose lParam carries an address (command 10 with a path buffer, 5557 with the
// render progress record). The frame accepts them only while this program itself is sending
// them through SendFrameCommandWithAddress, so no other process can make it read its memory.
#pragma once
#include <windows.h>

// True for the command ids whose lParam is an address.
bool CommandCarriesAddress(WORD id);

// Sends WM_COMMAND `id` with `address` as lParam to `frame` and returns its result. Callable from
// any thread of the program.
LRESULT SendFrameCommandWithAddress(HWND frame, WORD id, const void* address);

// True when `lParam` is an address that a SendFrameCommandWithAddress of this program is sending
// now with the same id.
bool IsAddressCommandFromProgram(WORD id, LPARAM lParam);
