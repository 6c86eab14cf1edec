// Estimator, the cost estimator the design program starts on its exchange file.
#include <windows.h>

#include "estimator/estimator_main.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR arguments, int) {
    return EstimatorMain(instance, arguments);
}
