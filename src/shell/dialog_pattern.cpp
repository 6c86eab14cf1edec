// The settings dialogs' common steps.
#include "shell/dialog_pattern.h"

#include "core/app/app_state.h"
#include "core/base/language.h"
#include "core/win32/dialog_fields.h"
#include "core/win32/message_box.h"
#include "shell/settings_dialog_ids.h"
#include "shell/shell_windows.h"

namespace {

// Callback for EnumChildWindows. The control's own text is the lookup key, so it must still hold
// the template's wording when this runs.
BOOL CALLBACK LocaliseChild(HWND child, LPARAM) {
    char text[512];
    if (GetWindowTextA(child, text, sizeof text) > 0) {
        SetWindowTextA(child, GetLocalizedString(text));
    }
    // FALSE would stop the enumeration and leave the remaining controls untranslated.
    return TRUE;
}

} // namespace

bool RunFrameDialog(LPCSTR templateName, DLGPROC proc, LPARAM param) {
    // Without a separate resource module the templates come from the program itself.
    HMODULE resources = g_App.resourceModule ? g_App.resourceModule : g_App.programInstance;
    // A dialog that could not be created returns 0 or -1, so it reads as not confirmed.
    return DialogBoxParamA(resources, templateName, g_Windows.frameWindow, proc, param) == 1;
}

void OpenSettingsDialog(HWND dialog) {
    CentreOnScreen(dialog);
    LocaliseDialogTexts(dialog);
}

void LocaliseDialogTexts(HWND dialog) {
    char caption[256];
    if (GetWindowTextA(dialog, caption, sizeof caption) > 0) {
        SetWindowTextA(dialog, GetLocalizedString(caption));
    }
    EnumChildWindows(dialog, LocaliseChild, 0);
}

void ShowDialogMessage(const char* text) {
    ShowMessageBox(nullptr, text, g_App.messageCaption, MB_OK | MB_ICONINFORMATION | MB_TASKMODAL);
}

long ZoomPercent(float zoom) {
    // Adding a half before the cut rounds to the nearest percent: 1.256 gives 126.1 and so 126.
    return static_cast<long>(zoom * 100.0f + 0.5f);
}

void SetNumber(HWND dialog, long value) {
    SetDialogItemLong(dialog, IDC_NUMBER_FIELD, value, true);
}

void PrepareSpin(HWND dialog) {
    HWND spin = GetDlgItem(dialog, IDC_NUMBER_SPIN);
    // OnSpin never moves the thumb, so it stays at 1, clear of both ends.
    SetScrollRange(spin, SB_CTL, 0, 2, FALSE);
    SetScrollPos(spin, SB_CTL, 1, TRUE);
}

bool OnSpin(HWND dialog, WPARAM wParam, LPARAM lParam, long (*step)(long, int)) {
    const int code = LOWORD(wParam);
    if (GetDlgCtrlID(reinterpret_cast<HWND>(lParam)) != IDC_NUMBER_SPIN) {
        return false;
    }
    // Other codes, such as SB_ENDSCROLL when the arrow is released, count as handled but leave the
    // number alone.
    if (code == SB_LINEUP || code == SB_LINEDOWN) {
        SetNumber(dialog, step(GetDialogItemLong(dialog, IDC_NUMBER_FIELD), code));
    }
    return true;
}
