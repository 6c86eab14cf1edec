// What a plan tool's handler that is not in yet notes of its call (core/needs/stand_in_calls.h, the
// subject a ToolHandlerCall); at the release such a stand-in gives up the mouse capture as every
// handler that ends a press does.
#pragma once
#include <cstdint>

// What a stand-in handler notes: the arguments it received (unused ones 0).
struct ToolHandlerCall {
    int32_t windowX, windowY;
    float x, height, y;
    int16_t phase;
    int16_t toolId;
};
