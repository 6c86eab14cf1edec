// The edit fields, the commit protocol, the placement and the window conventions of the panels.
#include "building/panels/panel_fields.h"

#include <cmath>
#include <cstring>

#include "core/app/app_state.h"
#include "core/base/language.h"
#include "core/needs/needs_plan_view.h"
#include "core/needs/needs_shell.h"
#include "core/records/document.h"
#include "core/win32/dialog_fields.h"
#include "io/undo_ring.h"

namespace {

// The name under which each panel keeps its own brush as a window property: set at WM_INITDIALOG,
// read at every colour message and removed at WM_DESTROY. All three must use the same string.
const char kBrushProperty[] = "PanelBackgroundBrush";

// One pair of texts serves every panel, so it describes only the field that last took the focus;
// EN_SETFOCUS refills both.
PanelEditTexts g_texts = {};

HWND Field(HWND panel, int16_t id) {
    return GetDlgItem(panel, id);
}

// The field's text, at most kPanelFieldTextLimit characters with the terminator.
void ReadField(HWND panel, int16_t id, char* text) {
    // Terminated first, so the caller gets an empty string even when the control does not exist
    // and nothing is written.
    text[0] = '\0';
    GetDlgItemTextA(panel, id, text, kPanelFieldTextLimit);
}

// A control that does not exist counts as empty too, since the length of a null window is 0.
bool FieldEmpty(HWND panel, int16_t id) {
    return GetWindowTextLengthA(Field(panel, id)) == 0;
}

// The system warning beep, switched for this session only (never written to the user's profile),
// and only when it was on when the program started.
void SwitchBeep(bool on) {
    // With the beep off at program start neither direction does anything, so the user's silent
    // setting is not overridden.
    if (g_App.systemBeepEnabled) {
        SystemParametersInfoA(SPI_SETBEEP, on ? TRUE : FALSE, nullptr, 0);
    }
}

// The field's text parsed and written back in the format of its type, focused and selected. An
// empty field stays empty (it shows that the selected objects differ).
void Reformat(HWND panel, int16_t id, int16_t type) {
    if (FieldEmpty(panel, id)) {
        return;
    }
    switch (type) {
    case kPanelLengthField:
        SetDialogItemLength(panel, id, ParseLengthFromDialogItem(panel, id), true);
        break;
    case kPanelSmallLengthField:
        SetDialogItemSmallLength(panel, id, ParseSmallLengthFromDialogItem(panel, id), true);
        break;
    case kPanelAngleField:
        SetDialogItemAngle(panel, id, ParseAngleFromDialogItem(panel, id, false), true, false);
        break;
    case kPanelIntegerField:
        SetDialogItemLong(panel, id, GetDialogItemLong(panel, id), true);
        break;
    default:
        break;
    }
}

// The reformatting comes before the read, so `committed` holds the text in its final format rather
// than as typed. `atFocus` is left alone for a later refusal. The constant true lets the
// notification handler return this call directly.
bool Commit(HWND panel, int16_t id, int16_t type) {
    SwitchBeep(true);
    Reformat(panel, id, type);
    ReadField(panel, id, g_texts.committed);
    return true;
}

} // namespace

PanelEditTexts& PanelTexts() {
    return g_texts;
}

void SetDialogItemSmallLength(HWND panel, int16_t id, float value, bool select) {
    SetDialogItemPitch(panel, id, value, select);
}

// The sign is dropped on reading: a typed -4 gives 4. The setter above writes the value as it is
// passed.
float ParseSmallLengthFromDialogItem(HWND panel, int16_t id) {
    return std::fabs(ParsePitchFromDialogItem(panel, id));
}

// The object with `first` set must come before the others, which are compared with the text it
// left in the field. The settings are only tested for null here.
void SetLengthFieldIfChanged(int16_t id, float inches, const DesignSettings* settings, HWND panel, bool first) {
    if (!settings || !panel) {
        return;
    }
    if (first) {
        SetDialogItemLength(panel, id, inches, false);
    } else if (!FieldEmpty(panel, id) && std::fabs(ParseLengthFromDialogItem(panel, id) - inches) > 0.005f) {
        // The tolerance absorbs the rounding of the displayed text: with 36 inches shown, an
        // object of 36.004 keeps the field and one of 36.01 empties it.
        SetDlgItemTextA(panel, id, "");
    }
}

void SetSmallLengthFieldIfChanged(int16_t id, float value, HWND panel, bool first) {
    if (!panel) {
        return;
    }
    if (first) {
        SetDialogItemSmallLength(panel, id, value, false);
    } else if (!FieldEmpty(panel, id) && ParseSmallLengthFromDialogItem(panel, id) != std::fabs(value)) {
        // The field is read back without its sign, so the object's value is compared without it as
        // well: 4 and -4 count as equal.
        SetDlgItemTextA(panel, id, "");
    }
}

void SetIntegerFieldIfChanged(int16_t id, int32_t value, HWND panel, bool first) {
    if (!panel) {
        return;
    }
    if (first) {
        SetDialogItemLong(panel, id, value, false);
    } else if (!FieldEmpty(panel, id) && GetDialogItemLong(panel, id) != value) {
        SetDlgItemTextA(panel, id, "");
    }
}

void SetAngleFieldIfChanged(int16_t id, float degrees, const DesignSettings* settings, HWND panel, bool first) {
    if (!settings || !panel) {
        return;
    }
    if (first) {
        SetDialogItemAngle(panel, id, degrees, false, false);
    } else if (!FieldEmpty(panel, id) && ParseAngleFromDialogItem(panel, id, false) != degrees) {
        SetDlgItemTextA(panel, id, "");
    }
}

// Objects with on, off, on leave the box unchecked: the second clears it, and a further object
// with the option never checks it again.
void SetCheckIfShared(HWND panel, int16_t id, bool on, bool first) {
    if (first) {
        CheckDlgButton(panel, id, on ? BST_CHECKED : BST_UNCHECKED);
    } else if (!on && IsDlgButtonChecked(panel, id) != BST_UNCHECKED) {
        CheckDlgButton(panel, id, BST_UNCHECKED);
    }
}

bool HandlePanelEditNotify(HWND panel, int16_t id, int16_t code, const DesignSettings* settings, int16_t type) {
    if (!panel || !settings) {
        return false;
    }
    char text[64];
    switch ((uint16_t)code) {
    case EN_SETFOCUS:
        ReadField(panel, id, g_texts.committed);
        // A separate copy is needed because a commit overwrites `committed` before the panel has
        // checked the value.
        lstrcpynA(g_texts.atFocus, g_texts.committed, sizeof g_texts.atFocus);
        SendMessageA(Field(panel, id), EM_SETSEL, 0, -1);
        return false;
    case EN_KILLFOCUS:
        // A field left in the middle of an edit must not leave the system silent.
        SwitchBeep(true);
        return false;
    case EN_UPDATE: {
        ReadField(panel, id, text);
        const size_t length = strlen(text);
        // The test for length 0 must come first, as it keeps the index below from running before
        // the buffer.
        if (length == 0 || text[length - 1] != '\t') {
            SwitchBeep(false);
            return false;
        }
        // The Tab is cut off before the text goes back: "36" and a Tab becomes "36", which is then
        // reformatted and committed. A Tab alone leaves an empty string and takes the branch
        // below.
        text[length - 1] = '\0';
        if (text[0] != '\0') {
            SetDlgItemTextA(panel, id, text);
            return Commit(panel, id, type);
        }
        SetDlgItemTextA(panel, id, g_texts.committed);
        SwitchBeep(false);
        Reformat(panel, id, type);
        // False although the field was rewritten: the value did not change, so the panel has
        // nothing to apply.
        return false;
    }
    case EN_MAXTEXT:
        ReadField(panel, id, text);
        if (text[0] == '\0') {
            // Enter in a field that was empty when it took the focus (the selection differs there)
            // has no value to apply.
            if (g_texts.committed[0] == '\0') {
                return false;
            }
            // The old text is committed again, so the panel gets true and applies the earlier
            // value.
            SetDlgItemTextA(panel, id, g_texts.committed);
        }
        return Commit(panel, id, type);
    default:
        return false;
    }
}

// Meant for use after a commit, when `committed` already holds the refused text; hence the text
// comes from `atFocus`.
void RejectPanelEntry(HWND panel, int16_t id) {
    MessageBeep(MB_OK);
    SetDlgItemTextA(panel, id, g_texts.atFocus);
    SetFocus(Field(panel, id));
    SendMessageA(Field(panel, id), EM_SETSEL, 0, -1);
}

void RestorePanelBeep() {
    SwitchBeep(true);
}

// For a client area of 1000 by 700 at the origin, a scroll bar of 17 and a border of 1, w becomes
// 18 and then 21. The panel gets left 10888, top 10041, width 109 (w + 88) and height 639 (700 -
// 61).
RECT PanelParkingRect(const RECT& frameClient, int scrollBarWidth, int borderWidth) {
    int w = scrollBarWidth < 1 ? 15 : scrollBarWidth;
    w = w + 1;
    w = w + 2 * borderWidth + 1;
    RECT place;
    place.left = frameClient.right - (w + 94) + 10003;
    place.top = frameClient.top + 10041;
    place.right = place.left + w + 88;
    place.bottom = place.top + (frameClient.bottom - frameClient.top - 61);
    return place;
}

void PlacePropertyPanel(HWND panel) {
    if (!panel) {
        return;
    }
    RECT client = {};
    GetClientRect(FrameWindow(), &client);
    const RECT place = PanelParkingRect(client, GetSystemMetrics(SM_CXVSCROLL), GetSystemMetrics(SM_CXBORDER));
    MoveWindow(panel, place.left, place.top, place.right - place.left, place.bottom - place.top, TRUE);
    // Changes only the stacking order; without SWP_NOACTIVATE the new panel could be activated.
    SetWindowPos(panel, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

bool HandlePanelWindowMessage(HWND panel, UINT message, WPARAM wParam, LPARAM, INT_PTR* result) {
    switch (message) {
    case WM_INITDIALOG:
        // The colour is taken once, when the panel is made; a later change of the setting does not
        // reach a panel that already exists.
        SetPropA(panel, kBrushProperty, CreateSolidBrush(g_App.paneBackgroundColour));
        PlacePropertyPanel(panel);
        LocaliseDialog(panel);
        *result = TRUE;
        return true;
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
        // Without this the text would be drawn on a box of the device context's own background
        // colour instead of the brush.
        SetBkMode((HDC)wParam, TRANSPARENT);
        *result = (INT_PTR)GetPropA(panel, kBrushProperty);
        return true;
    case WM_CTLCOLORDLG:
        *result = (INT_PTR)GetPropA(panel, kBrushProperty);
        return true;
    case WM_DESTROY: {
        // Removing the property returns the handle and also ensures that a later colour message
        // cannot find a deleted brush.
        HBRUSH brush = (HBRUSH)RemovePropA(panel, kBrushProperty);
        if (brush) {
            DeleteObject(brush);
        }
        *result = 0;
        return true;
    }
    default:
        return false;
    }
}

// Loaded without LR_SHARED, so each call makes a bitmap of its own that the caller must delete or
// hand to a button.
HANDLE LoadPanelPicture(int picture, bool mapColours) {
    return LoadImageA(g_App.resourceModule, MAKEINTRESOURCEA(picture), IMAGE_BITMAP, 0, 0,
                      mapColours ? LR_LOADMAP3DCOLORS : 0);
}

void SetPanelButtonPicture(HWND panel, int id, int picture, bool mapColours) {
    HANDLE bitmap = LoadPanelPicture(picture, mapColours);
    if (!bitmap) {
        return;
    }
    // The button does not free its pictures: BM_SETIMAGE returns the previous one, which is
    // deleted here once it is no longer shown.
    HANDLE old = (HANDLE)SendDlgItemMessageA(panel, id, BM_SETIMAGE, IMAGE_BITMAP, (LPARAM)bitmap);
    if (old && old != bitmap) {
        DeleteObject(old);
    }
}

void ShowPanelItem(HWND panel, int16_t id, bool show) {
    if (HWND item = GetDlgItem(panel, id)) {
        ShowWindow(item, show ? SW_SHOWNA : SW_HIDE);
    }
}

void EnablePanelItem(HWND panel, int16_t id, bool enable) {
    if (HWND item = GetDlgItem(panel, id)) {
        EnableWindow(item, enable ? TRUE : FALSE);
    }
}

void FocusPlanView() {
    if (PlanViewWindow()) {
        SetFocus(PlanViewWindow());
    }
}

// Call it after the edit has been applied. Moving the focus to the plan view also takes it from
// the panel's field, which then sends EN_KILLFOCUS.
void FinishPanelEdit(const char* undoCaption) {
    RedrawDesignViews();
    SetCursor(LoadCursorA(nullptr, IDC_ARROW));
    FocusPlanView();
    if (undoCaption) {
        StoreUndoState(GetLocalizedString(undoCaption));
    }
}

// On null the caller returns `*result` at once, whether the message was handled by the window
// conventions or is of no interest (FALSE). With settings returned the answer is already TRUE.
DesignSettings* PanelCommandSettings(HWND panel, UINT message, WPARAM wParam, LPARAM lParam, INT_PTR* result) {
    *result = FALSE;
    if (HandlePanelWindowMessage(panel, message, wParam, lParam, result)) {
        return nullptr;
    }
    Document* doc = g_App.currentDocument;
    if (!doc || !doc->settings || !doc->activeLayer || message != WM_COMMAND) {
        return nullptr;
    }
    *result = TRUE;
    return doc->settings;
}

// Unlike the overload with `mapColours`, this one sends the null bitmap on to the button, which
// clears it, and loads the picture with its colours unchanged.
void SetPanelButtonPicture(HWND panel, int id, int picture) {
    HANDLE bitmap = picture > 0 ? LoadImageA(g_App.resourceModule, MAKEINTRESOURCEA(picture), IMAGE_BITMAP, 0, 0, 0)
                                : nullptr;
    HANDLE old = (HANDLE)SendDlgItemMessageA(panel, id, BM_SETIMAGE, IMAGE_BITMAP, (LPARAM)bitmap);
    if (old && old != bitmap) {
        DeleteObject(old);
    }
}

// WM_INITDIALOG reaches `procedure` before this returns, so the panel's initialisation is already
// done when the caller gets the handle.
HWND CreatePanelDialog(LPCSTR panelTemplate, DLGPROC procedure) {
    return CreateDialogParamA(g_App.resourceModule, panelTemplate, ContentListWindow(), procedure, 0);
}
