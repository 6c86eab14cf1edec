// The 256 indexed colours of drawing files, as 0x00BBGGRR values.
#pragma once
#include <cstdint>

namespace dxf_converter {

// Index 7 draws in the foreground colour; on the plan's white paper that is black, and black
// lines of the plan are written with it.
constexpr int kForegroundIndex = 7;

// The colour of an index from 1 to 255; 0 (black) for any other.
uint32_t IndexedColour(int index);

// The index closest to the colour: black gives 7, any other colour the nearest of 1 to 255
// without 7.
int NearestColourIndex(uint32_t colour);

} // namespace dxf_converter
