/*
 * Spots an alert box by its two control ids as it is activated, then records its text and queues
 * its answers.
 */
#include "alert_answers.h"

#include "shell/alert_box_ids.h"

std::vector<std::string> g_alerts;
bool g_dontShowAgain = false;

LRESULT CALLBACK AnswerAlert(int code, WPARAM wParam, LPARAM lParam) {
    HWND window = (HWND)wParam;
    if (code == HCBT_ACTIVATE && GetDlgItem(window, IDC_ALERT_TEXT) && GetDlgItem(window, IDC_ALERT_DONT_SHOW)) {
        char text[512] = "";
        // Text beyond 511 characters is cut off.
        GetDlgItemTextA(window, IDC_ALERT_TEXT, text, sizeof text);
        g_alerts.push_back(text);
        if (g_dontShowAgain) {
            PostMessageA(window, WM_COMMAND, MAKEWPARAM(IDC_ALERT_DONT_SHOW, BN_CLICKED),
                         (LPARAM)GetDlgItem(window, IDC_ALERT_DONT_SHOW));
        }
        // Posted, so the activation finishes first; the queue keeps order, so the checkbox click
        // is handled before OK.
        PostMessageA(window, WM_COMMAND, IDOK, (LPARAM)GetDlgItem(window, IDOK));
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}
