// The three phases in which a plan tool's handler is called: the press, each drag sample whose
// point changed, and the release. The handlers take the phase as a 16-bit value.
#pragma once
#include <cstdint>

enum ToolPhase : int16_t {
    kToolPress = 1,
    kToolDrag = 2,
    kToolRelease = 3,
};
