// The presses on a design window's drawing surface: which tool gets them, the return to the
// Pointer tool, and the view tools' drag loops (pan, zoom, fly-around), which poll the mouse
// without dispatching messages and draw the moving view off screen.
#pragma once
#include <windows.h>

#include <cstdint>

#include "workshop/model/document.h"

namespace workshop {

// Tools of the tool panes that the press dispatch knows by number (the Pointer is the model's).
constexpr int16_t kRotateTool = 202;
constexpr int16_t kPanTool = 550;
constexpr int16_t kZoomTool = 551;
constexpr int16_t kFlyAroundTool = 552;
constexpr int16_t kRotationOriginTool = 553;

// A button press on `surface` (WM_LBUTTONDOWN ... WM_MBUTTONDOWN, the client point packed as the
// message carries it). The surface and its design become current and stay so.
void HandleSurfacePress(HWND surface, UINT message, LPARAM point);

// Back to the Pointer tool: with `allTools` whatever the tool, otherwise not from the Pointer,
// Rotate, Zoom and Fly-Around tools; without `forced` only while tools reset themselves
// (`autoResetTools`). The surface's cursor becomes the arrow.
void ReturnToPointerTool(bool allTools, bool forced);

// How the drag loops read the mouse: whether a button is down, and the cursor in screen
// coordinates. Tests may replace them with a scripted drag.
struct DragInput {
    bool (*buttonDown)();
    void (*cursor)(POINT* screen);
};
DragInput SetDragInput(DragInput input);
// The mouse readers in use, for the tools' own drag and point loops.
DragInput CurrentDragInput();

} // namespace workshop
