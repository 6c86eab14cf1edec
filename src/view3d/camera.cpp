// The camera of the 3D view for each frame and accumulation pass.
#include "core/needs_scene.h"

void SetCameraForPass(double, double, double, double, double) {
}
