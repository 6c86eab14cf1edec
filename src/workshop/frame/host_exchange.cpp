// The workshop's side of the exchange with the design program: the three registered messages and
// the closing dialogue that writes the object back and answers the host.
#include "workshop/frame/host_exchange.h"

#include <cstdio>

#include "core/app/app_state.h"
#include "core/base/language.h"
#include "core/win32/message_box.h"
#include "workshop/app/workshop_ids.h"
#include "workshop/app/workshop_state.h"
#include "workshop/commands/dispatcher.h"
#include "workshop/document/document_window.h"
#include "workshop/frame/frame_window.h"
#include "workshop/model/document.h"
#include "workshop/model/editing_pending.h"
#include "workshop/model/records.h"

namespace workshop {

namespace {

constexpr char kExchangeFileName[] = "\\Vextor.TMP";

// The question the mode of the run calls for.
const char* ClosingQuestion() {
    if (g_Workshop.StandaloneMode) {
        return "Save changes before closing?";
    }
    if (g_Workshop.ExchangeFilePath[0]) {
        return "Update changes to Object in Current Design?";
    }
    return "Add Object to Current Design?";
}

// The close did not happen: the frame shows again and the closing flags are cleared.
bool KeepOpen(HWND frame) {
    g_Frame.ClosingInProgress = false;
    g_Frame.CloseNowPending = false;
    ShowWindow(frame, SW_SHOW);
    return false;
}

// Writes the design to the exchange file in the per-user data folder; false when it could not be
// written whole (the user has been told).
bool WriteObjectBackToHost(HWND frame) {
    g_Frame.hostSaveFailed = true;
    if (g_App.userDataFolder && CurrentDocument) {
        char path[kExchangePathSize];
        const int n = snprintf(path, sizeof path, "%s%s", g_App.userDataFolder, kExchangeFileName);
        if (n > 0 && n < static_cast<int>(sizeof path)) {
            SetDocumentPath(CurrentDocument, path);
            SendMessageA(frame, WM_COMMAND, IDM_WS_SAVE_FOR_HOST, 0);
        }
    }
    if (g_Frame.hostSaveFailed) {
        ShowMessageBox(frame,
                       "The object could not be written back to the design.  Your hard disk may be full.  The "
                       "workshop stays open so that nothing is lost.",
                       g_Workshop.AppCaption, MB_OK | MB_TASKMODAL | MB_ICONWARNING);
        return false;
    }
    return true;
}

} // namespace

void RegisterWorkbenchMessages() {
    if (g_Frame.messagesRegistered) {
        return;
    }
    g_Frame.closingMessage = RegisterWindowMessageA("WORKBENCH CLOSING");
    g_Frame.closingNoUpdateMessage = RegisterWindowMessageA("WORKBENCH CLOSING WITH NO UPDATE");
    g_Frame.closeNowMessage = RegisterWindowMessageA("WORKBENCH CLOSE NOW WITH NO UPDATE");
    g_Frame.messagesRegistered = true;
}

void AnswerHost(bool updated) {
    // A workshop without a host has no one to answer; the names carry no host's id.
    if (!g_Frame.messagesRegistered || g_Workshop.StandaloneMode) {
        return;
    }
    PostMessageA(HWND_BROADCAST, updated ? g_Frame.closingMessage : g_Frame.closingNoUpdateMessage, 0, 0);
}

bool RunClosingDialogue(HWND frame) {
    ExitProfileMode(true);
    g_Frame.ClosingInProgress = true;
    g_Frame.SaveCancelled = false;
    if (CountDocumentShapes() == 0) {
        g_Frame.CloseNowPending = true;
    }
    if (CurrentDocument && ActiveDesignWindow() && !g_Frame.CloseNowPending) {
        const int answer = ShowMessageBox(frame, ClosingQuestion(), g_Workshop.AppCaption,
                                          MB_TASKMODAL | MB_ICONQUESTION | MB_YESNOCANCEL);
        if (answer == IDCANCEL) {
            return KeepOpen(frame);
        }
        if (answer == IDYES && g_Workshop.StandaloneMode) {
            g_Frame.lastSaveFailed = false;
            SendMessageA(frame, WM_COMMAND, IDM_WS_SAVE, 0);
            if (g_Frame.SaveCancelled || g_Frame.lastSaveFailed) {
                return KeepOpen(frame);
            }
        } else if (answer == IDYES) {
            if (!WriteObjectBackToHost(frame)) {
                return KeepOpen(frame);
            }
            ShowWindow(frame, SW_HIDE);
            AnswerHost(true);
        } else {
            ShowWindow(frame, SW_HIDE);
            AnswerHost(false);
        }
    } else if (g_Frame.messagesRegistered) {
        ShowWindow(frame, SW_HIDE);
        AnswerHost(false);
    }
    SendMessageA(frame, WM_COMMAND, IDM_WS_CLOSE_ALL, 0);
    HWND client = FrameMdiClient();
    if (client && GetWindow(client, GW_CHILD)) {
        return KeepOpen(frame);
    }
    return true;
}

} // namespace workshop
