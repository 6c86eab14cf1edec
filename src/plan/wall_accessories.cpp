// Wall accessories: the default size new accessories take.
#include "core/needs_walls.h"

float AccessoryDefaultSize = 2.0f;
