// The search progress window (SEARCH_PROGRESS): a status text, ESC's note and a progress bar. A
// scan shows it, reports every item to it and reads ESC through it.
#include "content/search_progress.h"

#include <windows.h>
#include <commctrl.h>

#include <cstdio>

#include "core/base/language.h"
#include "core/needs/needs_library_shell.h"
#include "core/needs/needs_shell.h"
#include "core/win32/dialog_placement.h"

namespace {

constexpr int kStatusText = 101;
constexpr int kProgressBar = 200;
constexpr int kStartRange = 1000;

HWND g_window = nullptr;  // the frame makes it once; null before and after
int32_t g_step = 0;
bool g_cancelled = false;

// Starts the counter again at 0 of `total`, or advances it by `steps`; true when ESC was pressed.
bool MoveSearchProgress(bool step, int32_t steps, int32_t total) {
    HWND bar = g_window ? GetDlgItem(g_window, kProgressBar) : nullptr;
    if (!step) {
        g_step = 0;
        g_cancelled = false;
        if (bar) {
            SendMessageA(bar, PBM_SETRANGE32, 0, total);
            SendMessageA(bar, PBM_SETPOS, 0, 0);
        }
    } else {
        g_step += steps;
        const int32_t upper = bar ? (int32_t)SendMessageA(bar, PBM_GETRANGE, FALSE, 0) : 0;
        if (g_step > upper) {
            g_step = 0;
        }
        if (bar) {
            SendMessageA(bar, PBM_SETPOS, (WPARAM)g_step, 0);
        }
    }
    // While the disabled frame keeps the activation without a focus, ESC arrives as a system key.
    MSG key;
    bool escape = PeekMessageA(&key, nullptr, WM_SYSKEYDOWN, WM_SYSKEYDOWN, PM_NOREMOVE) && key.wParam == VK_ESCAPE &&
                  PeekMessageA(&key, nullptr, WM_SYSKEYDOWN, WM_SYSKEYDOWN, PM_REMOVE);
    escape = CheckEscapePressed() || escape;
    if (escape) {
        g_cancelled = true;
    }
    return escape;
}

} // namespace

void ShowSearchProgress(bool show) {
    g_cancelled = false;
    HWND window = g_window;
    if (!show) {
        if (window) {
            ShowWindow(window, SW_HIDE);
        }
        return;
    }
    g_step = 0;
    if (!window) {
        return;
    }
    CentreOnScreen(window);
    // Shown without taking the activation from the frame.
    ShowWindow(window, SW_SHOWNA);
    RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
}

void SetSearchProgressText(const char* text, bool raw) {
    HWND window = g_window;
    if (!window || !text) {
        return;
    }
    char line[512];
    if (raw) {
        snprintf(line, sizeof line, "%s", text);
    } else {
        snprintf(line, sizeof line, "%s%s", GetLocalizedString("Searching for: "), text);
    }
    SetDlgItemTextA(window, kStatusText, line);
}

bool StepSearchProgress(bool step, int32_t total) {
    return step ? StepSearchProgressBy(1) : StartSearchProgress(total);
}

bool StartSearchProgress(int32_t total) {
    return MoveSearchProgress(false, 0, total);
}

bool StepSearchProgressBy(int32_t steps) {
    return MoveSearchProgress(true, steps, 0);
}

bool SearchProgressCancelled() {
    return g_cancelled;
}

INT_PTR CALLBACK SearchProgressDlgProc(HWND dialog, UINT message, WPARAM, LPARAM) {
    if (message == WM_DESTROY && dialog == g_window) {
        g_window = nullptr;
    }
    if (message == WM_INITDIALOG) {
        g_window = dialog;
        CentreOnScreen(dialog);
        SendDlgItemMessageA(dialog, kProgressBar, PBM_SETRANGE32, 0, kStartRange);
        return TRUE;
    }
    return FALSE;
}
