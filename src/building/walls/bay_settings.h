// The bay the Bay Wall tool pushes out of a wall next, kept for the program's life and not saved
// with the design: the tool reads it, the tool's property panel sets it.
#pragma once
#include <cstdint>

// Width and depth in inches: 90 wide and 36 deep, angled, at every start.
enum class BayStyle : int16_t { kAngled = 0, kBox = 1 };
struct BayWallSettings {
    float width;
    float depth;
    BayStyle style;
};
extern BayWallSettings g_BayWall;
