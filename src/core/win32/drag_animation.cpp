#include "core/win32/drag_animation.h"

void AnimateDragRect(POINT, POINT, int, int) {}
