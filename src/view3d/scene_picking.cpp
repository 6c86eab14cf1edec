// Click selection in 3D in its least form.
#include "view3d/scene_picking.h"

uint8_t PickObjectAt3D(int, int) {
    return 0;
}
