// The drag loop of a plan tool: the press phase, a drag sample for every reading of the mouse
// while a button is held, the release phase, then the redraw and one undo step captioned with the
// tool's name. The loop polls the mouse without dispatching messages.
#pragma once
#include <windows.h>

#include <cstdint>

// Runs the current tool's press, drag and release from the press point (x, y, the view's logical
// units); `dc` is the view's own context. Nothing without both, or without an open design with
// settings. The Resize Segment tool finishes its resize at the press point without a loop.
void RunToolDrag(HDC dc, HWND window, int32_t x, int32_t y);

// One reading of the mouse: whether a button is held and the cursor in the view's logical units.
struct DragReading {
    bool held;
    int32_t x, y;
};
// Tests give the loop their own readings: the reader is called for each reading and returns it.
// Null puts the system's mouse back. Returns the reader it replaces.
using DragReader = DragReading (*)(HWND window);
DragReader SetDragReader(DragReader reader);
// One reading through the installed reader.
DragReading ReadDrag(HWND window);
// The next reading of a drag that runs its own loop, into `*reading`: false once the button is up
// or the plan's drag time limit (PlanDragTimeLimit) has passed since `started` (GetTickCount).
bool ReadHeldDrag(HWND window, DWORD started, DragReading* reading);

// Stores the undo step of a tool's use: the caption by the tool id (translated), the select
// family's only when the press hit something, the corner tools' only when a corner was made; none
// for tools that store their own or change nothing, and one blank for a tool without a caption.
void StoreToolUndoStep(int16_t toolId);
