// Design files and topography files of older versions, written from what the current design
// holds, for the tests that open what older versions of the program saved.
#pragma once
#include <cstdint>
#include <string>

struct Layer;

// The current design as a design file of `version`: its settings as an image of that version and
// the sections that version has.
std::string OlderDesignFileBytes(int32_t version);

// A topography file of version 8000 or 9000: a grid of one cell (heights 0, 5, 10, 15) over
// 0 to 300 and `body`'s objects as its floor, read as version 10800.
std::string TopographyFileBytes(int32_t version, const Layer* body);
