// The estimator's start: folders and paths from the command line, the language's resources, the
// frame, the start-up run and the message loop.
#pragma once
#include <windows.h>

// Runs the program on the text after its name ("<exchange path>*<product folder>"); returns the
// message loop's exit code, 0 when the window classes cannot be registered.
int EstimatorMain(HINSTANCE instance, const char* arguments);

// Everything before the frame: the command line split, the folders found and made, the
// resources and the first-start state. Tests start the estimator with it in their own process.
void PrepareEstimator(HINSTANCE instance, const char* arguments);
