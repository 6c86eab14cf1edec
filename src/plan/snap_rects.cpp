// The snap engine's guide rectangles of walls and detail objects.
#include "core/needs_selection.h"

void CacheWallSnapRects(const PlanObject*, const float*) {
}
