// Frame commands and immediate redraws for the outputs.
#include "workshop/output/frame_requests.h"

#include <windows.h>

#include "workshop/app/workshop_state.h"
#include "workshop/document/document_window.h"

namespace workshop {

// Sends menu commands to the frame with SendMessage, so a command has been handled when the call
// returns, and repaints the design window at once; without its window each call does nothing.
void SendOutputFrameCommand(int command) {
    if (g_Workshop.frameWindow) {
        SendMessageA(g_Workshop.frameWindow, WM_COMMAND, static_cast<WPARAM>(command), 0);
    }
}

void RedrawDesignWindowNow() {
    HWND window = ActiveDesignWindow();
    if (window) {
        RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    }
}

} // namespace workshop
