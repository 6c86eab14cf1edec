// The paint catalogs a new installation holds: invented paint collections, each one paint file of
// named colours numbered from 1 (with gaps where a maker retired a colour).
#pragma once
#include <string>

// The text of one paint file: its [CategoryInfo] id and [PaintInfo] paints numbered 1 to
// `lastNumber`, leaving out every number divisible by `gapEvery` (0: no gaps). The colours sweep
// the hues in the collection's `style`.
enum class PaintStyle { Exterior, Coastal, Heritage, Accent };
std::string PaintFileText(int categoryId, PaintStyle style, int lastNumber, int gapEvery);
