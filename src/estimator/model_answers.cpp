// The estimator's own answers to what the design model asks of the design program's windows, beside
// those of every program without them (core/needs/windowless_answers.cpp): the frame the model's
// messages belong to is the estimator's, and it has no palette bar or status progress.
#include <windows.h>

#include "core/needs/needs_shell.h"
#include "estimator/estimator_state.h"

HWND FrameWindow() {
    return g_EstimatorState.frameWindow;
}

// Its design windows are not the children of an MDI client.
HWND MdiClientWindow() {
    return nullptr;
}

HWND PaletteBarWindow() {
    return nullptr;
}

// Its menus carry no help lines.
void ShowMenuHelp(int) {}

void EndStatusProgress() {}

// Nor a status text: its sheets show their own.
void SetStatusText(const char*) {}
