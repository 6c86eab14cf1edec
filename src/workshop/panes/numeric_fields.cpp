// The number fields' typing protocol.
#include "workshop/panes/numeric_fields.h"

#include <cstring>

#include "workshop/app/workshop_state.h"
#include "workshop/settings/lengths.h"

namespace workshop {

namespace {

constexpr int kFieldText = 60;

char g_committed[kFieldText] = "";
char g_atFocus[kFieldText] = "";
bool g_beepOff = false;
// Set while the protocol itself rewrites a field: the edit's own notifications of that are not typing.
bool g_rewriting = false;

struct RewriteScope {
    RewriteScope() { g_rewriting = true; }
    ~RewriteScope() { g_rewriting = false; }
};

void SetBeep(bool on) {
    if (!g_Workshop.beepEnabled) {
        return; // the user has no beep: nothing to switch, nothing to restore
    }
    if (on == !g_beepOff) {
        return;
    }
    SystemParametersInfoA(SPI_SETBEEP, on ? TRUE : FALSE, nullptr, 0);
    g_beepOff = !on;
}

void Reformat(HWND dialog, int id, const DesignSettings* settings, NumericKind kind) {
    switch (kind) {
    case NumericKind::Length: {
        UnitSuffixScope suffix;
        SetDialogLength(dialog, id, ReadDialogLength(dialog, id), settings, true, true);
        break;
    }
    case NumericKind::WholeNumber: {
        BOOL ok = FALSE;
        const int value = static_cast<int>(GetDlgItemInt(dialog, id, &ok, TRUE));
        SetDlgItemInt(dialog, id, value, TRUE);
        SetFocus(GetDlgItem(dialog, id));
        SendDlgItemMessageA(dialog, id, EM_SETSEL, 0, -1);
        break;
    }
    case NumericKind::Number:
        SetDialogNumber(dialog, id, ReadDialogNumber(dialog, id), settings, true);
        break;
    default:
        break;
    }
}

} // namespace

const char* TextAtFocus() {
    return g_atFocus;
}

void RestoreWarningBeep() {
    SetBeep(true);
}

bool WarningBeepSuppressed() {
    return g_beepOff;
}

bool HandleNumericField(HWND dialog, int id, WORD code, const DesignSettings* settings, NumericKind kind) {
    if (g_rewriting) {
        return false;
    }
    RewriteScope rewriting;
    char text[kFieldText] = "";
    bool commit = false;
    switch (code) {
    case EN_SETFOCUS:
        GetDlgItemTextA(dialog, id, text, kFieldText);
        lstrcpynA(g_committed, text, kFieldText);
        lstrcpynA(g_atFocus, text, kFieldText);
        SendDlgItemMessageA(dialog, id, EM_SETSEL, 0, -1);
        return false;
    case EN_KILLFOCUS:
        // The beep is the user's setting, not the field's: a field left without a commit gives it back.
        SetBeep(true);
        return false;
    case EN_UPDATE: {
        GetDlgItemTextA(dialog, id, text, kFieldText);
        const size_t length = strlen(text);
        if (length == 1 && text[0] == '\t') {
            SetDlgItemTextA(dialog, id, g_committed);
            SetBeep(false);
            Reformat(dialog, id, settings, kind);
            return false;
        }
        if (length > 1 && text[length - 1] == '\t') {
            text[length - 1] = '\0';
            SetDlgItemTextA(dialog, id, text);
            SetBeep(true);
            commit = true;
            break;
        }
        SetBeep(false);
        return false;
    }
    case kFieldFullNotification:
        GetDlgItemTextA(dialog, id, text, kFieldText);
        // Enter leaves a line break behind where the edit still had room: it is not part of the value.
        for (char* c = text; *c; c++) {
            if (*c == '\r' || *c == '\n' || *c == '\t') {
                *c = '\0';
                break;
            }
        }
        SetDlgItemTextA(dialog, id, text[0] ? text : g_committed);
        SetBeep(true);
        commit = true;
        break;
    default:
        return false;
    }
    if (commit) {
        Reformat(dialog, id, settings, kind);
        GetDlgItemTextA(dialog, id, g_committed, kFieldText);
    }
    return commit;
}

} // namespace workshop
