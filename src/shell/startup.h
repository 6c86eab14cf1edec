// Start-up of Domivo, its message loop and its shutdown. DomivoMain is the whole program; its
// parts are separate so that tests can start the program up to its loop and inspect it.
#pragma once
#include <windows.h>

// The caption and identity of the product.
constexpr const char kProductFolderName[] = "Domivo 15.0";
constexpr const char kProgramCaption[] = "Quarn Domivo";
constexpr int kMainMenuId = 128;

// The whole program: start-up, the message loop, shutdown. Returns the quit message's wParam, or
// 0 when start-up stops early (second instance, failed class registration).
int DomivoMain(HINSTANCE instance, HINSTANCE previous, const char* arguments, int show);

// Runs every start-up step up to the message loop. False when the program must end at once (a
// second instance handed its file on, or the window classes could not be registered).
bool StartDomivo(HINSTANCE instance, HINSTANCE previous, const char* arguments);

// One pass of the message loop's filters and dispatch for one message.
void ProcessLoopMessage(MSG* msg);

// Runs the message loop until the quit message; returns its wParam.
int RunMessageLoop();

// After the loop: frees the city database, stops GDI+ and the photo-rendering engine.
void FinishDomivo();

// The start-up steps in the order they ran (names fixed by the code), for tests.
int StartupStepCount();
const char* StartupStepName(int index);
void ClearStartupSteps();
