// The marquee of the selecting tools: a press that lands on nothing with the Select, Rotate, Resize
// or corner tools draws a translucent rectangle from the press to the cursor, and the release
// selects what it encloses on every floor (with Shift the enclosed objects change their state
// instead). It stores no undo step. On the quick-start screen the same drag pans the plan instead.
#pragma once
#include <windows.h>

#include <cstdint>

// The rectangle a marquee selects with, in the view's logical units: the press and the far corner
// made whole, the far corner one unit further on both axes, then normalised (left <= right, top <=
// bottom).
RECT MarqueeSelectionRect(float pressX, float pressY, float farX, float farY);

// The selection mode of a marquee for the modifier word recorded at the press: toggle with Shift,
// else select.
int8_t MarqueeSelectionMode(uint16_t modifiers);

// Whether a marquee between the two window points may be drawn: both lie within 30000 units of the
// origin on both axes (a point projected further would wrap in the system's 16-bit drawing).
bool MarqueeDrawable(const float* press, const float* current);

// The handler: plan point (x, height, y), window point, phase 1 press, 2 drag, 3 release.
void MarqueeSelectTool(float x, float height, float y, int32_t windowX, int32_t windowY, int16_t phase);
