// The typing protocol of the panes' and dialogs' number fields: a field remembers its text when it
// gets the focus, a Tab typed after a value commits it (a lone Tab brings the last committed text
// back), Enter in the one-line multi-line fields commits through the full-field notification, and
// the committed text is rewritten in the field's format. While the user types, the system's warning
// beep is off (the edit would beep at every refused key); it comes back with the commit, when the
// field loses the focus and when its pane or dialog closes.
#pragma once
#include <windows.h>

namespace workshop {

struct DesignSettings;

// What a field holds: its format when it is rewritten after a commit.
enum class NumericKind { Length = 1, Plain2 = 2, Plain3 = 3, WholeNumber = 4, Number = 5 };

// The notification a one-line multi-line edit sends when Enter has no room for a second line.
constexpr WORD kFieldFullNotification = EN_MAXTEXT;

// Handles one edit notification of control `id`; true when the field's value was committed.
bool HandleNumericField(HWND dialog, int id, WORD code, const DesignSettings* settings, NumericKind kind);

// The text the field that last got the focus held then (what a refused value is replaced by).
const char* TextAtFocus();

// Switches the warning beep back on when a field switched it off (the user's own setting, read at
// start-up, is what comes back). The panes and dialogs call it when they close.
void RestoreWarningBeep();

// Whether a field has the beep switched off now.
bool WarningBeepSuppressed();

} // namespace workshop
