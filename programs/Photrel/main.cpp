// Photrel, the image scaler: renders a picture into a square bitmap and announces the end of its
// run. Everything it does happens in the scaler module.
#include <windows.h>

#include "scaler/scaling_run.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR arguments, int) {
    return scaler::PhotrelMain(instance, arguments);
}
