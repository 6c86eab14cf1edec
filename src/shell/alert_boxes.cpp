// The alert boxes that the user may ask not to see again: an information and a question.
#include <windows.h>

#include <cstdint>
#include <cstring>

#include "core/app/app_state.h"
#include "core/base/language.h"
#include "core/needs/needs_shell.h"
#include "shell/alert_box_ids.h"
#include "shell/settings_dialogs.h"
#include "shell/shell_windows.h"

namespace {

// What the open box shows and what the user chose: 1 keeps the alert on, 0 asks not to see it again.
struct AlertState {
    char caption[256];
    char text[1024];
    uint8_t showAgain;
    bool question;   // the box asks: Cancel answers 0
};
AlertState g_alert = {};

void CopyText(char* to, size_t size, const char* from) {
    strncpy(to, from ? from : "", size - 1);
    to[size - 1] = '\0';
}

INT_PTR CALLBACK AlertDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    switch (message) {
    case WM_INITDIALOG:
        SetWindowTextA(dialog, g_alert.caption);
        SetDlgItemTextA(dialog, IDC_ALERT_TEXT, g_alert.text);
        SetDlgItemTextA(dialog, IDC_ALERT_DONT_SHOW, GetLocalizedString("Don't show this again"));
        SetDlgItemTextA(dialog, IDOK, GetLocalizedString("OK"));
        SetDlgItemTextA(dialog, IDCANCEL, GetLocalizedString("Cancel"));
        g_alert.showAgain = 1;
        CheckDlgButton(dialog, IDC_ALERT_DONT_SHOW, BST_UNCHECKED);
        // OK takes the focus, so a key pressed in passing cannot tick the box.
        SetFocus(GetDlgItem(dialog, IDOK));
        return FALSE;
    case WM_COMMAND:
        switch (LOWORD(wParam)) {
        case IDC_ALERT_DONT_SHOW:
            if (HIWORD(wParam) == BN_CLICKED) {
                g_alert.showAgain = g_alert.showAgain ? 0 : 1;
                CheckDlgButton(dialog, IDC_ALERT_DONT_SHOW, g_alert.showAgain ? BST_UNCHECKED : BST_CHECKED);
            }
            return TRUE;
        case IDOK:
            EndDialog(dialog, 1);
            return TRUE;
        case IDCANCEL:
            // Escape closes an information box as OK does: it has no other answer. A question
            // cancelled keeps the alert on, whatever the box shows.
            if (g_alert.question) {
                g_alert.showAgain = 1;
            }
            EndDialog(dialog, g_alert.question ? 0 : 1);
            return TRUE;
        default:
            break;
        }
        break;
    default:
        break;
    }
    return FALSE;
}

// Opens the alert template on the caption and text; the result is 1 after OK.
int RunAlert(const char* templateName, bool question, const char* caption, const char* text, uint8_t* showAgain) {
    CopyText(g_alert.caption, sizeof g_alert.caption, caption);
    CopyText(g_alert.text, sizeof g_alert.text, text);
    g_alert.showAgain = 1;
    g_alert.question = question;
    HMODULE resources = g_App.resourceModule ? g_App.resourceModule : g_App.programInstance;
    const INT_PTR result = DialogBoxParamA(resources, templateName, g_Windows.frameWindow, AlertDialogProc, 0);
    if (showAgain) {
        *showAgain = g_alert.showAgain;
    }
    return result == 1 ? 1 : 0;
}

} // namespace

int ShowAlertInform(const char* caption, const char* text, uint8_t* showAgain) {
    return RunAlert("ALERT_INFORM", false, caption, text, showAgain);
}

int ShowAlertQuestion(const char* caption, const char* text, uint8_t* showAgain) {
    return RunAlert("ALERT_QUESTION", true, caption, text, showAgain);
}
