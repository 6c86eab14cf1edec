// What the message loop and the frame ask of the 3D pane and the photo-render bridge.
#pragma once
#include <windows.h>

struct SiSpwEvent;

// True (drop the message) while a photo-realistic render runs and the message is client mouse
// input or a key going down other than ESC.
bool FilterInputWhileRendering(UINT message, WPARAM wParam, LPARAM lParam);

// Drives the 3D view or the plan from a 3D-mouse event.
void Handle3DMouseEvent(const SiSpwEvent* event);
