// The workshop's own answers to what the design model asks of the design program's windows, beside
// those of every program without them (core/needs/windowless_answers.cpp): the frame, its MDI
// client and palette bar the model's messages belong to are the workshop's, and so are the status
// bar and its readouts.
#include <windows.h>

#include "core/app/app_state.h"
#include "core/base/language.h"
#include "core/needs/needs_shell.h"
#include "workshop/app/pane_stand_ins.h"
#include "workshop/app/workshop_state.h"
#include "workshop/frame/frame_window.h"
#include "workshop/frame/readouts.h"

// The frame.

HWND FrameWindow() {
    return workshop::g_Workshop.frameWindow;
}

HWND MdiClientWindow() {
    return workshop::FrameMdiClient();
}

HWND PaletteBarWindow() {
    return workshop::g_Frame.children[workshop::kPaletteBarId];
}

// The status bar.

void EndStatusProgress() {
    workshop::SetStatusBarText("");
}

void SetStatusText(const char* text) {
    workshop::SetStatusBarText(text);
}

void ShowMenuHelp(int itemId) {
    char text[256] = "";
    if (itemId == -1) {
        lstrcpynA(text, GetLocalizedString("Press F1 for Help"), sizeof text);
    } else if (!LoadStringA(g_App.resourceModule, static_cast<UINT>(itemId), text, sizeof text)) {
        return;
    }
    if (lstrcmpA(text, workshop::StatusBarText()) != 0) {
        workshop::SetStatusBarText(text);
    }
}

// The readouts of the bottom strip: the model's width, depth and height are the pane's width,
// depth and height fields.
void ShowSizeReadout(float width, float depth, float height) {
    workshop::UpdateSizeReadouts(width, height, depth);
}

void ShowAngleReadout(float angle) {
    workshop::UpdateAngleReadout(angle);
}
