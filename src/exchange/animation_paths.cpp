// Animation paths in their least form.
#include "exchange/animation_paths.h"

void ApplyCameraToPathPoints(bool) {}
