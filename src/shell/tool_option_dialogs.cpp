// Small dialogs that set what a tool or a command uses next: the roof tools' soffits, the line
// weight, the smoothing tension and the Segment-Offset snap's distance.
#include <windows.h>

#include "core/app/app_state.h"
#include "core/ids/command_ids.h"
#include "core/settings/design_settings.h"
#include "core/win32/dialog_fields.h"
#include "shell/dialog_pattern.h"
#include "shell/settings_dialog_ids.h"
#include "shell/settings_dialogs.h"
#include "shell/shell_windows.h"

// Sets a few drawing options through small dialogs that work on the current design's settings. The
// Show functions start a dialog when settings exist, and its procedure passes the messages it does
// not handle itself to FieldDialogProc with two callbacks: one fills the controls from
// DesignSettings, the other stores what was entered. The roof dialogs hold their check boxes in
// working arrays between those two steps. Smooth differs: the typed tension is lent to the design
// just while the command runs, and is remembered here for the next opening, which first shows 8.
int16_t g_SmoothTensionShown = 8;

namespace {

// RoofToolSoffits holds, in order: along the base, left side, right side, and soffits at all.
enum SoffitFlag { kBase, kLeft, kRight, kOn, kSoffitFlags };

// The arrows and the OK check share these ends, so a stepped weight passes the check.
constexpr long kLightestWeight = 1, kHeaviestWeight = 20;
constexpr long kLowestTension = 0, kHighestTension = 10;

// The working soffit flags of each roof tool's dialog.
uint8_t g_fourPointFlags[kSoffitFlags] = {};
// Its kLeft and kRight entries stay 0, because this dialog runs with `sides` false.
uint8_t g_threePointFlags[kSoffitFlags] = {};

// RoofToolDialog also uses this mapping in reverse: it compares a clicked control's id with the
// box of each flag in turn.
int BoxOfFlag(int flag) {
    switch (flag) {
    case kBase: return IDC_BASE_SOFFIT;
    case kLeft: return IDC_LEFT_SOFFIT;
    case kRight: return IDC_RIGHT_SOFFIT;
    default: return IDC_NO_SOFFIT;
    }
}

// "No Soffit" shows the inverse of its flag.
void ShowSoffitFlag(HWND dialog, const uint8_t* flags, int flag) {
    // With kOn at 1 the box is clear; at 0 it is checked.
    const bool checked = flag == kOn ? !flags[kOn] : flags[flag] != 0;
    CheckDlgButton(dialog, BoxOfFlag(flag), checked ? BST_CHECKED : BST_UNCHECKED);
}

// Serves both roof dialogs. `flags` must outlive the call, since each message arrives in a new
// call and the clicks add up in that array until the store callback copies them to the settings.
// With `sides` false the left and right entries of RoofToolSoffits are neither read nor written.
INT_PTR RoofToolDialog(HWND dialog, UINT message, WPARAM wParam, uint8_t* flags, bool sides) {
    if (!CurrentDesignSettings()) {
        return FALSE;
    }
    const int used[] = {kBase, kLeft, kRight, kOn};
    auto isUsed = [sides](int flag) { return sides || (flag != kLeft && flag != kRight); };
    if (message == WM_COMMAND && HIWORD(wParam) == BN_CLICKED) {
        for (int flag : used) {
            if (isUsed(flag) && LOWORD(wParam) == BoxOfFlag(flag)) {
                // The array holds the state, not the check box: the flag flips first and the box
                // is then set from it. Turning kOn from 1 to 0 therefore checks "No Soffit".
                flags[flag] = flags[flag] ? 0 : 1;
                ShowSoffitFlag(dialog, flags, flag);
                return TRUE;
            }
        }
    }
    return FieldDialogProc(
        dialog, message, wParam, IDC_LENGTH_FIELD,
        [&](DesignSettings* s) {
            // Reloading from the settings overwrites clicks left in the array by a dialog that was
            // not stored.
            for (int flag : used) {
                if (isUsed(flag)) {
                    flags[flag] = s->RoofToolSoffits[flag];
                    ShowSoffitFlag(dialog, flags, flag);
                }
            }
            SetDialogItemLength(dialog, IDC_LENGTH_FIELD, s->SoffitDepth, false);
        },
        [&](DesignSettings* s) {
            // Both roof dialogs write the same depth and the same kBase and kOn entries, so a
            // change made in one shows in the other.
            s->SoffitDepth = ParseLengthFromDialogItem(dialog, IDC_LENGTH_FIELD);
            for (int flag : used) {
                if (isUsed(flag)) {
                    s->RoofToolSoffits[flag] = flags[flag];
                }
            }
        });
}

// Line Weight's arrows: up from 20 or more (or from nothing) wraps to 1, down from 1 to 20.
long SteppedWeight(long value, int code) {
    if (code == SB_LINEUP) {
        return value >= kHeaviestWeight || value <= 0 ? kLightestWeight : value + 1;
    }
    // Values outside the range also land on 20: 0 gives 20 and 35 gives 20, while 2 gives 1.
    return value >= 2 && value <= kHeaviestWeight ? value - 1 : kHeaviestWeight;
}

// Smooth's arrows: up from 10 wraps to 0, down from 0 to 10.
long SteppedTension(long value, int code) {
    if (code == SB_LINEUP) {
        // 9 gives 10; anything outside 0 to 9, such as 10, 15 or -3, gives 0.
        return value >= kLowestTension && value <= kHighestTension - 1 ? value + 1 : kLowestTension;
    }
    return value >= 1 && value <= kHighestTension ? value - 1 : kHighestTension;
}

} // namespace

INT_PTR CALLBACK FourPointRoofToolDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    return RoofToolDialog(dialog, message, wParam, g_fourPointFlags, true);
}

INT_PTR CALLBACK ThreePointRoofToolDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    return RoofToolDialog(dialog, message, wParam, g_threePointFlags, false);
}

int ShowFourPointRoofToolDialog() {
    return CurrentDesignSettings() && RunFrameDialog(MAKEINTRESOURCEA(IDD_FOUR_POINT_ROOF_TOOL), FourPointRoofToolDlgProc)
               ? 1
               : 0;
}

int ShowThreePointRoofToolDialog() {
    return CurrentDesignSettings() &&
                   RunFrameDialog(MAKEINTRESOURCEA(IDD_THREE_POINT_ROOF_TOOL), ThreePointRoofToolDlgProc)
               ? 1
               : 0;
}

// Handles OK itself, before FieldDialogProc sees it, because a weight out of range must keep the
// dialog open. The store callback passed below is empty for that reason.
INT_PTR CALLBACK LineWeightDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    DesignSettings* s = CurrentDesignSettings();
    if (!s) {
        return FALSE;
    }
    if (message == WM_VSCROLL) {
        return OnSpin(dialog, wParam, lParam, SteppedWeight) ? TRUE : FALSE;
    }
    if (message == WM_COMMAND && LOWORD(wParam) == IDOK) {
        // A weight outside 1 to 20 is brought to the nearer end and shown again.
        const long weight = GetDialogItemLong(dialog, IDC_NUMBER_FIELD);
        // 25 becomes 20 and 0 becomes 1 in the field; the settings stay unchanged until OK is
        // pressed again.
        if (weight > kHeaviestWeight || weight < kLightestWeight) {
            SetNumber(dialog, weight > kHeaviestWeight ? kHeaviestWeight : kLightestWeight);
            return TRUE;
        }
        // The check above guarantees that the value fits 16 bits. CustomLineWeight is written too,
        // as it is what the dialog shows when it opens.
        s->LineWeight = static_cast<int16_t>(weight);
        s->CustomLineWeight = static_cast<int16_t>(weight);
        EndDialog(dialog, 1);
        return TRUE;
    }
    return FieldDialogProc(
        dialog, message, wParam, IDC_NUMBER_FIELD,
        [&](DesignSettings*) {
            PrepareSpin(dialog);
            SetNumber(dialog, s->CustomLineWeight);
        },
        [](DesignSettings*) {});
}

// The argument just decides whether the dialog opens; the procedure works on
// CurrentDesignSettings().
int ShowLineWeightDialog(DesignSettings* settings) {
    return settings && RunFrameDialog(MAKEINTRESOURCEA(IDD_LINE_WEIGHT), LineWeightDlgProc) ? 1 : 0;
}

INT_PTR CALLBACK SmoothDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_VSCROLL) {
        return CurrentDesignSettings() && OnSpin(dialog, wParam, lParam, SteppedTension) ? TRUE : FALSE;
    }
    return FieldDialogProc(
        dialog, message, wParam, IDC_NUMBER_FIELD,
        [&](DesignSettings*) {
            PrepareSpin(dialog);
            // Shows the tension last used here, not the design's own.
            SetNumber(dialog, g_SmoothTensionShown);
        },
        [&](DesignSettings* s) {
            // The smooth command works with the design's tension: it is lent the typed one. The
            // dialog ends before the command runs.
            const int16_t designTension = s->SmoothTension;
            long tension = GetDialogItemLong(dialog, IDC_NUMBER_FIELD);
            // Unlike Line Weight, a number out of range is brought in silently: 14 runs as 10, -2
            // as 0.
            tension = tension < kLowestTension ? kLowestTension : tension > kHighestTension ? kHighestTension : tension;
            s->SmoothTension = static_cast<int16_t>(tension);
            EndDialog(dialog, 1);
            if (g_Windows.frameWindow) {
                // SendMessage returns after the frame has handled the command, so the lent tension
                // is in place throughout. A posted message would arrive after the design's value
                // is back.
                SendMessageA(g_Windows.frameWindow, WM_COMMAND, IDM_SMOOTH_SELECTED_POINTS, 0);
            }
            // Must come before the restore below, or the design's tension would be remembered
            // instead of the typed one.
            g_SmoothTensionShown = s->SmoothTension;
            s->SmoothTension = designTension;
        });
}

int ShowSmoothDialog(DesignSettings* settings) {
    return settings && RunFrameDialog(MAKEINTRESOURCEA(IDD_SMOOTH), SmoothDlgProc) ? 1 : 0;
}

INT_PTR CALLBACK SnapOffsetDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    return FieldDialogProc(
        dialog, message, wParam, IDC_SNAP_OFFSET_FIELD,
        [&](DesignSettings* s) { SetDialogItemLength(dialog, IDC_SNAP_OFFSET_FIELD, s->SnapOffset, false); },
        [&](DesignSettings* s) { s->SnapOffset = ParseLengthFromDialogItem(dialog, IDC_SNAP_OFFSET_FIELD); });
}

bool ShowSnapOffsetDialog() {
    return CurrentDesignSettings() && RunFrameDialog(MAKEINTRESOURCEA(IDD_SNAP_OFFSET), SnapOffsetDlgProc);
}
