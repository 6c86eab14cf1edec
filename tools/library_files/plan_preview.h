// The preview of a 2D symbol: its paths drawn from above on white, as large as they fit, filled
// paths in their colour and every path's line thin and dark.
#pragma once
#include <vector>

#include "plan_layouts.h"
#include "texture_canvas.h"

// The picture's pixels, rows from the top (`side` x `side`).
std::vector<Rgb> RenderSymbolPreview(const std::vector<SymbolPath>& paths, int side);
