// The 3D eye dropper in its least form.
#include "content/eye_dropper_3d.h"

void RunEyeDropper3D(int, int) {}
