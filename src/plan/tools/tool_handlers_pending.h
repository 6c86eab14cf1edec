// The handlers of the plan tools whose own work is not in yet. Each stands in with the least
// behaviour (PENDING.md): it notes its call (core/needs/stand_in_calls.h, the subject a ToolHandlerCall)
// and, at the release, gives up the mouse capture as every handler that ends a press does. The
// work that builds a handler deletes its stand-in here under the same name and signature.
#pragma once
#include <cstdint>

struct HitRecord;

// What a stand-in handler notes: the arguments it received (unused ones 0).
struct ToolHandlerCall {
    int32_t windowX, windowY;
    float x, height, y;
    int16_t phase;
    int16_t toolId;
};

// Handlers given (window x, window y, x, height, y, phase).
void FramingBeamTool(int32_t windowX, int32_t windowY, float x, float height, float y, int16_t phase);
void FramingJoistTool(int32_t windowX, int32_t windowY, float x, float height, float y, int16_t phase);
void FramingColumnTool(int32_t windowX, int32_t windowY, float x, float height, float y, int16_t phase);
