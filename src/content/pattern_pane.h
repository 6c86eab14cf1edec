// State of the line-weight and pattern pane that new shapes and the selection summary read.
#pragma once
#include <cstdint>

// The fill pattern (0 to 8) last chosen in the pane; 0 until one is chosen.
extern int16_t CurrentPatternIndex;

// The current text alignment code (40 to 42); 41 at start.
extern int16_t CurrentTextAlignment;
