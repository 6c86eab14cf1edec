// Registration of the inter-program messages. The reactions to the companions' notices come with
// the inter-program work; until then only "CLOSING SPREADSHEET" is swallowed.
#include "shell/inter_program_messages.h"

#include <cstdio>

#include "core/app_state.h"

namespace {

UINT RegisterWithSuffix(const char* text, const char* suffix) {
    char name[128];
    snprintf(name, sizeof name, "%s%s", text, suffix);
    return RegisterWindowMessageA(name);
}

UINT RegisterFormatted(const char* format, const char* suffix) {
    char name[128];
    snprintf(name, sizeof name, format, suffix);
    return RegisterWindowMessageA(name);
}

} // namespace

void RegisterStartupMessages() {
    g_App.spreadsheetClosingMessage = RegisterWindowMessageA("CLOSING SPREADSHEET");
    g_App.spreadsheetUpdateMessage = RegisterWindowMessageA("UPDATE SPREADSHEET");
    g_App.scalerDoneMessage = RegisterWindowMessageA("SCALER DONE");
}

void RegisterInterProgramMessages() {
    if (g_App.messagesRegistered) {
        return;
    }
    g_App.workbenchClosingMessage = RegisterWindowMessageA("WORKBENCH CLOSING");
    g_App.workbenchClosingNoUpdateMessage = RegisterWindowMessageA("WORKBENCH CLOSING WITH NO UPDATE");
    g_App.updateCustomTextureMessage = RegisterWindowMessageA("UPDATE CUSTOM TEXTURE");
    g_App.cabinetClosingMessage = RegisterWindowMessageA("CABINET CLOSING");
    g_App.cabinetClosingNoUpdateMessage = RegisterWindowMessageA("CABINET CLOSING WITH NO UPDATE");
    g_App.SessionId = static_cast<int32_t>(GetTickCount());
    char suffix[16];
    snprintf(suffix, sizeof suffix, "%ld", static_cast<long>(g_App.SessionId));
    g_App.hubRequestCloseMessage = RegisterWithSuffix("HUB REQUEST CLOSE #", suffix);
    g_App.addonClosingUpdateMessage = RegisterWithSuffix("PLUGIN NOTIFY CLOSING UPDATE #", suffix);
    g_App.addonClosingNoUpdateMessage = RegisterWithSuffix("PLUGIN NOTIFY CLOSING NO UPDATE #", suffix);
    g_App.addonOpenMessage = RegisterWithSuffix("PLUGIN NOTIFY OPEN #", suffix);
    g_App.addonNotifyMessage = RegisterWithSuffix("PLUGIN QUARN NOTIFY #", suffix);
    g_App.updaterOpenMessage = RegisterFormatted("QUARN CONTENT UPDATER NOTIFY OPEN #%s", suffix);
    g_App.updaterClosingMessage = RegisterFormatted("QUARN CONTENT UPDATER NOTIFY CLOSING #%s", suffix);
    g_App.updaterForceCloseMessage = RegisterFormatted("QUARN CONTENT UPDATER NOTIFY FORCE CLOSE #%s", suffix);
    g_App.workbenchCloseNowMessage = RegisterWindowMessageA("WORKBENCH CLOSE NOW WITH NO UPDATE");
    g_App.messagesRegistered = 1;
}

bool HandleInterProgramMessage(HWND, UINT message, WPARAM, LPARAM, LRESULT* result) {
    if (message != 0 && message == g_App.spreadsheetClosingMessage) {
        *result = 0;
        return true;
    }
    return false;
}
