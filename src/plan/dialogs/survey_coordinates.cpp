// "Survey Coordinates": a property line's legs listed as azimuths, bearings or relative lengths,
// added, inserted, edited and removed, then made into a new property line or the edited one.
#include "plan/dialogs/survey_coordinates.h"

#include <commctrl.h>

#include <cmath>
#include <cstdio>
#include <initializer_list>

#include "building/site/survey_legs.h"
#include "core/app/app_state.h"
#include "core/base/language.h"
#include "core/base/memory.h"
#include "core/ids/object_kinds.h"
#include "core/needs/needs_plan_view.h"
#include "core/records/document.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/units/measurement.h"
#include "core/win32/dialog_fields.h"
#include "core/win32/message_box.h"
#include "io/undo_ring.h"

namespace {

// Keeps a property line as a linked list of survey legs while a modal dialog is open, with one
// list view row per leg. OpenList loads the legs, a second modal dialog or RemoveSelected changes
// them, and Refill then renumbers them and rebuilds the rows. Both dialogs share g_survey, and
// g_editor names the leg to change, so it is set before a leg editor opens. Row numbers and leg
// indexes must agree, because LegAt finds a leg by its index. OK builds the plan object first, and
// CloseList frees the legs afterwards.
enum SurveyControl {
    kLegList = 10,
    kModeCombo = 11,
    kAddButton = 12,
    kRemoveButton = 13,
    kEditButton = 14,
    kFillList = 1024,
};

// Fields of the two leg editors.
enum LegControl {
    // The two editor templates reuse numbers: 12 and 13 are angle and minutes in one, horizontal
    // and vertical lengths in the other. An editor must therefore touch only the names of its own
    // template.
    kMeridianCombo = 11,
    kAngleField = 12,
    kMinutesField = 13,
    kSecondsField = 14,
    kHorizontalField = 12,
    kVerticalField = 13,
    kDirectionCombo = 16,
    kLengthField = 17,
};

// A value serves as the index into kModeNames, as the row of the mode combo and as the creation
// parameter of the leg editors, so the numbers and the order of the names must change together.
enum SurveyMode { kAzimuthMode = 0, kBearingMode = 1, kRelativeMode = 2 };

const char* const kModeNames[] = {"Azimuth", "Bearing", "Relative"};
// Offered for a new leg, and also put in place of a length of zero when an editor is read.
constexpr float kDefaultLegLength = 12.0f;

int g_mode = kAzimuthMode; // kept while the program runs

// Owns the legs from OpenList until CloseList. The line is only borrowed; a null line makes OK
// create a new object.
struct SurveyDialogState {
    SurveyLeg* legs;
    PlanObject* line; // the property line being edited, or null
};

SurveyDialogState g_survey = {};

// What a leg editor works on: the leg it edits (null when it adds) and where a new one goes.
struct LegEditorState {
    SurveyLeg* leg;
    SurveyLeg* before;
};

// Filled by OpenLegEditor before the editor opens. At most one of the two pointers is set: leg
// when editing, before when inserting, and neither when the new leg goes to the end.
LegEditorState g_editor = {};

int SelectedCount(HWND list) {
    return (int)SendMessageA(list, LVM_GETSELECTEDCOUNT, 0, 0);
}

// Walks the list comparing stored indexes instead of counting nodes. That lets a row still find
// its leg after earlier legs were unlinked but not yet renumbered. Gives null when no leg has the
// index.
SurveyLeg* LegAt(int row) {
    SurveyLeg* leg = g_survey.legs;
    for (; leg && leg->index != row; leg = leg->next) {
    }
    return leg;
}

// Null when no row or more than one row is selected, so callers treat several selected rows like
// none.
SurveyLeg* SelectedLeg(HWND dialog) {
    HWND list = GetDlgItem(dialog, kLegList);
    if (SelectedCount(list) != 1) {
        return nullptr;
    }
    return LegAt((int)SendMessageA(list, LVM_GETNEXTITEM, (WPARAM)-1, LVNI_SELECTED));
}

// The text depends on g_mode alone; the leg itself is not converted when the mode changes. The
// buffer must be large enough for the formatter, and FillList passes 128 characters.
void LegText(const SurveyLeg* leg, char* text) {
    if (g_mode == kBearingMode) {
        FormatBearingText(leg, text);
    } else if (g_mode == kRelativeMode) {
        FormatRelativeText(leg, text);
    } else {
        FormatAzimuthText(leg, text);
    }
}

void SetCell(HWND list, int row, int column, const char* text) {
    LVITEMA item = {};
    item.iSubItem = column;
    item.pszText = const_cast<char*>(text);
    SendMessageA(list, LVM_SETITEMTEXTA, row, (LPARAM)&item);
}

// Rebuilds the rows from the legs. The current item count is used as the next row number, so the
// first leg gets row 0 and the Point ID "0". Clearing the list also drops the selection, which is
// why Refill updates the buttons afterwards.
void FillList(HWND dialog) {
    HWND list = GetDlgItem(dialog, kLegList);
    SendMessageA(list, LVM_DELETEALLITEMS, 0, 0);
    for (const SurveyLeg* leg = g_survey.legs; leg; leg = leg->next) {
        const int row = (int)SendMessageA(list, LVM_GETITEMCOUNT, 0, 0);
        char id[16], text[128], length[64];
        snprintf(id, sizeof id, "%ld", (long)row);
        LVITEMA item = {};
        item.mask = LVIF_TEXT;
        item.iItem = row;
        item.pszText = id;
        SendMessageA(list, LVM_INSERTITEMA, 0, (LPARAM)&item);
        LegText(leg, text);
        SetCell(list, row, 1, text);
        FormatLength(leg->length, length);
        SetCell(list, row, 2, length);
    }
}

// The caption follows what OpenLegEditor will do: with exactly one row selected a new leg is
// inserted before it, otherwise it is appended. Removing works on several rows, editing on one
// only.
void UpdateButtons(HWND dialog) {
    const int selected = SelectedCount(GetDlgItem(dialog, kLegList));
    EnableWindow(GetDlgItem(dialog, kRemoveButton), selected > 0);
    EnableWindow(GetDlgItem(dialog, kEditButton), selected == 1);
    SetDlgItemTextA(dialog, kAddButton, GetLocalizedString(selected == 1 ? "&Insert..." : "&Add..."));
}

void NameModeColumn(HWND dialog) {
    LVCOLUMNA column = {};
    column.mask = LVCF_TEXT;
    column.pszText = const_cast<char*>(GetLocalizedString(kModeNames[g_mode]));
    SendDlgItemMessageA(dialog, kLegList, LVM_SETCOLUMNA, 1, (LPARAM)&column);
}

// Prepares the empty controls first and loads legs last, since FillList needs the columns to be
// there for its cells.
void OpenList(HWND dialog, PlanObject* line) {
    // Starts with no legs and no line, so a line that fails the test below leaves the dialog in
    // the state for a new property line.
    g_survey = {};
    HWND list = GetDlgItem(dialog, kLegList);
    for (const char* name : kModeNames) {
        SendDlgItemMessageA(dialog, kModeCombo, CB_ADDSTRING, 0, (LPARAM)GetLocalizedString(name));
    }
    SendDlgItemMessageA(dialog, kModeCombo, CB_SETCURSEL, g_mode, 0);
    // The middle title comes from the mode kept from the previous use of the dialog, in step with
    // the combo selection set above.
    const struct {
        const char* title;
        int width;
    } columns[] = {{"Point ID", 50}, {kModeNames[g_mode], 120}, {"Length", 96}};
    for (int i = 0; i < 3; i++) {
        LVCOLUMNA column = {};
        column.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_SUBITEM;
        column.pszText = const_cast<char*>(GetLocalizedString(columns[i].title));
        column.cx = columns[i].width;
        column.iSubItem = i;
        SendMessageA(list, LVM_INSERTCOLUMNA, i, (LPARAM)&column);
    }
    SendMessageA(list, LVM_SETEXTENDEDLISTVIEWSTYLE, 0, LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
    // Curved outlines are turned away here because legs are straight: IsSurveyEditable refuses a
    // point with a curve handle. A null, curved or different object leaves the list empty.
    if (line && line->Kind == ObjectKind::PropertyLine && IsSurveyEditable(line)) {
        g_survey.line = line;
        g_survey.legs = LoadSurveyLegs(line);
        FillList(dialog);
    }
    UpdateButtons(dialog);
}

// To be called after the leg list has changed. Renumbering comes first: with old indexes LegAt
// would return the wrong leg for a row, or none.
void Refill(HWND dialog) {
    RenumberSurveyLegs(g_survey.legs);
    FillList(dialog);
    UpdateButtons(dialog);
}

void RemoveSelected(HWND dialog) {
    HWND list = GetDlgItem(dialog, kLegList);
    if (!g_survey.legs || SelectedCount(list) == 0) {
        return;
    }
    // Only Yes goes on; No, Cancel and closing the box leave the legs untouched.
    if (ShowMessageBox(dialog, "Are you sure you want to delete the selected point(s)?", "Delete Survey Coordinates",
                       MB_YESNOCANCEL | MB_ICONWARNING | MB_TASKMODAL) != IDYES) {
        return;
    }
    // The list view is not changed inside the loop, so its selection stays valid while legs are
    // freed. With rows 1 and 3 of five selected, leg 1 is unlinked first, and row 3 still finds
    // the leg whose index is 3, although it is now third in the list.
    for (int row = (int)SendMessageA(list, LVM_GETNEXTITEM, (WPARAM)-1, LVNI_SELECTED); row >= 0;
         row = (int)SendMessageA(list, LVM_GETNEXTITEM, row, LVNI_SELECTED)) {
        SurveyLeg* leg = LegAt(row);
        if (!leg) {
            continue;
        }
        // Rows keep their numbers until the list is renumbered below.
        if (leg->prev) {
            leg->prev->next = leg->next;
        } else {
            // A leg without a predecessor is the head, so the shared head pointer has to move on
            // before the leg is freed.
            g_survey.legs = leg->next;
        }
        if (leg->next) {
            leg->next->prev = leg->prev;
        }
        FreeRecord(leg);
    }
    Refill(dialog);
}

void OpenLegEditor(HWND dialog, bool edit) {
    // The selection is read before the editor opens, and its meaning depends on the button: the
    // leg to change for Edit, the leg to insert before for Add.
    SurveyLeg* selected = SelectedLeg(dialog);
    if (edit && !selected) {
        return;
    }
    g_editor = {edit ? selected : nullptr, edit ? nullptr : selected};
    const bool relative = g_mode == kRelativeMode;
    // The editor runs modally and writes straight into the shared list, so the rows need refilling
    // only after IDOK. Cancel, or a leg that could not be created, comes back as something else
    // and leaves the rows alone.
    const INT_PTR done =
        DialogBoxParamA(g_App.resourceModule, relative ? "BORNAVA_RELATIVE_ADD_EDIT" : "BORNAVA_ADD_EDIT", dialog,
                        relative ? (edit ? EditRelativeSurveyLegDlgProc : AddRelativeSurveyLegDlgProc)
                                 : (edit ? EditSurveyLegDlgProc : AddSurveyLegDlgProc),
                        g_mode);
    if (done == IDOK) {
        Refill(dialog);
    }
}

void ConfirmList(HWND dialog) {
    // Without legs there is nothing to build: an edited line keeps its points and no step is stored.
    if (g_survey.legs) {
        // An edited line is rebuilt in place, while a new one goes onto the active layer. The undo
        // step is stored after the change, so it follows the finished outline.
        if (g_survey.line) {
            RebuildPropertyLineFromSurvey(g_survey.line, g_survey.legs);
        } else {
            CreatePropertyLineFromSurvey(g_survey.legs, g_App.currentDocument->activeLayer);
        }
        RedrawDesignViews();
        StoreUndoState(GetLocalizedString("Property Line Tool"));
    }
    (void)dialog;
}

// Frees the legs on OK as well as on Cancel, then clears the pointers so nothing refers to them
// once the dialog has gone. ConfirmList has to run earlier.
void CloseList(HWND dialog, INT_PTR result) {
    FreeSurveyLegs(g_survey.legs);
    g_survey = {};
    EndDialog(dialog, result);
}

// The leg editors.

void FillCombo(HWND dialog, int item, std::initializer_list<const char*> texts, int selected) {
    for (const char* text : texts) {
        SendDlgItemMessageA(dialog, item, CB_ADDSTRING, 0, (LPARAM)GetLocalizedString(text));
    }
    SendDlgItemMessageA(dialog, item, CB_SETCURSEL, selected, 0);
}

// CB_ERR, returned when nothing is selected, counts as the first entry, so the result can be used
// as an index or stored in a leg.
int ComboChoice(HWND dialog, int item) {
    const LRESULT choice = SendDlgItemMessageA(dialog, item, CB_GETCURSEL, 0, 0);
    return choice == CB_ERR ? 0 : (int)choice;
}

// Depends on g_editor.before to tell inserting from adding.
void SetCaption(HWND dialog, bool edit) {
    SetWindowTextA(dialog, GetLocalizedString(edit ? "Edit Survey Coordinate"
                                                   : g_editor.before ? "Insert Survey Coordinate"
                                                                     : "Add Survey Coordinate"));
}

// Drops the sign, so -15 is read as 15. The way a leg runs comes from the meridian and direction
// combos or the azimuth, not from a negative length.
float ReadLength(HWND dialog, int item) {
    const float length = std::fabs(ParseLengthFromDialogItem(dialog, item));
    return length;
}

void OpenAngleEditor(HWND dialog, int mode, bool edit) {
    SetCaption(dialog, edit);
    const bool bearing = mode == kBearingMode;
    // Two digits are enough for a bearing, which ends at 90 degrees; an azimuth runs to 359 and
    // needs three.
    SendDlgItemMessageA(dialog, kAngleField, EM_LIMITTEXT, bearing ? 2 : 3, 0);
    SendDlgItemMessageA(dialog, kMinutesField, EM_LIMITTEXT, 2, 0);
    SendDlgItemMessageA(dialog, kSecondsField, EM_LIMITTEXT, 2, 0);
    SendDlgItemMessageA(dialog, kLengthField, EM_LIMITTEXT, 12, 0);
    const SurveyLeg* leg = edit ? g_editor.leg : nullptr;
    int d = 0, m = 0, s = 0;
    if (leg && bearing) {
        d = leg->degrees, m = leg->minutes, s = leg->seconds;
    } else if (leg) {
        // Legs are stored as bearings, so an azimuth is worked out for display and turned back by
        // ReadAngleEditor.
        BearingToAzimuth(leg, &d, &m, &s);
    }
    if (bearing) {
        FillCombo(dialog, kMeridianCombo, {"North", "South"}, leg ? leg->meridian : 0);
    } else {
        FillCombo(dialog, kMeridianCombo, {"North"}, 0);
    }
    FillCombo(dialog, kDirectionCombo, {"East", "West"}, leg && bearing ? leg->direction : 0);
    // An azimuth already covers the full circle, so the direction combo is switched off and its
    // value is not read in that mode.
    EnableWindow(GetDlgItem(dialog, kDirectionCombo), bearing);
    SetDialogItemLong(dialog, kAngleField, d, false);
    SetDialogItemLong(dialog, kMinutesField, m, false);
    SetDialogItemLong(dialog, kSecondsField, s, false);
    SetDialogItemLength(dialog, kLengthField, leg ? leg->length : kDefaultLegLength, false);
}

// Clamps to 0 through limit: with a limit of 59, 75 becomes 59 and -5 becomes 0.
int Held(long value, int limit) {
    return value < 0 ? 0 : value > limit ? limit : (int)value;
}

void ReadAngleEditor(HWND dialog, int mode, SurveyLeg* leg) {
    float length = ReadLength(dialog, kLengthField);
    leg->length = length == 0.0f ? kDefaultLegLength : length;
    const long d = GetDialogItemLong(dialog, kAngleField);
    const int m = Held(GetDialogItemLong(dialog, kMinutesField), 59);
    const int s = Held(GetDialogItemLong(dialog, kSecondsField), 59);
    if (mode == kBearingMode) {
        leg->meridian = (int16_t)ComboChoice(dialog, kMeridianCombo);
        leg->direction = (int16_t)ComboChoice(dialog, kDirectionCombo);
        // A bearing stops at a right angle, so the minutes and seconds are dropped there: 90
        // degrees 30 minutes is stored as 90, 0, 0.
        if (d >= 90) {
            leg->degrees = 90, leg->minutes = 0, leg->seconds = 0;
        } else {
            leg->degrees = (int16_t)Held(d, 89), leg->minutes = (int16_t)m, leg->seconds = (int16_t)s;
        }
        return;
    }
    // Degrees are held at 359 rather than wrapped, so 400 becomes 359. The call fills in the leg's
    // bearing from the azimuth.
    AzimuthToBearing(Held(d, 359), m, s, leg);
}

void OpenRelativeEditor(HWND dialog, bool edit) {
    SetCaption(dialog, edit);
    SendDlgItemMessageA(dialog, kHorizontalField, EM_LIMITTEXT, 12, 0);
    SendDlgItemMessageA(dialog, kVerticalField, EM_LIMITTEXT, 12, 0);
    const SurveyLeg* leg = edit ? g_editor.leg : nullptr;
    float h = kDefaultLegLength, v = kDefaultLegLength;
    if (leg) {
        // Splits the stored bearing and length into the two lengths shown; a new leg keeps the
        // default of 12 for both.
        BearingToRelative(leg, &h, &v);
    }
    FillCombo(dialog, kMeridianCombo, {"North", "South"}, leg ? leg->meridian : 0);
    FillCombo(dialog, kDirectionCombo, {"East", "West"}, leg ? leg->direction : 0);
    SetDialogItemLength(dialog, kHorizontalField, h, false);
    SetDialogItemLength(dialog, kVerticalField, v, false);
}

void ReadRelativeEditor(HWND dialog, SurveyLeg* leg) {
    float h = ReadLength(dialog, kHorizontalField);
    const float v = ReadLength(dialog, kVerticalField);
    // One length may be zero, which gives a leg straight along an axis. Only when both are zero is
    // there no direction at all, and the horizontal length then becomes 12.
    if (h == 0.0f && v == 0.0f) {
        h = kDefaultLegLength;
    }
    RelativeToBearing((int16_t)ComboChoice(dialog, kMeridianCombo), h, v, (int16_t)ComboChoice(dialog, kDirectionCombo),
                      leg);
}

// OK of an editor: the edited leg changes, or a new leg goes before the selected one (or last).
bool ConfirmLeg(HWND dialog, int mode, bool relative) {
    // An edited leg is changed in place and keeps its position. A new one is joined to the list
    // only after its values are read.
    SurveyLeg* leg = g_editor.leg ? g_editor.leg : CreateSurveyLeg();
    if (!leg) {
        return false;
    }
    if (relative) {
        ReadRelativeEditor(dialog, leg);
    } else {
        ReadAngleEditor(dialog, mode, leg);
    }
    if (!g_editor.leg) {
        // The head is taken from the result because inserting before the first leg changes it. The
        // new leg's index is settled later by Refill.
        g_survey.legs = InsertSurveyLeg(g_survey.legs, leg, g_editor.before);
    }
    return true;
}

INT_PTR LegEditor(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam, bool relative, bool edit) {
    // The mode arrives only with WM_INITDIALOG but is needed again at OK. One static is enough
    // because the editor is modal and OpenLegEditor starts one at a time.
    static int mode = kAzimuthMode;
    switch (message) {
    case WM_INITDIALOG:
        mode = (int)lParam;
        if (relative) {
            OpenRelativeEditor(dialog, edit);
        } else {
            OpenAngleEditor(dialog, mode, edit);
        }
        return TRUE;
    case WM_COMMAND:
        if (LOWORD(wParam) == IDOK) {
            // A failed creation ends the dialog as cancelled, so the caller does not refill a list
            // that did not change.
            EndDialog(dialog, ConfirmLeg(dialog, mode, relative) ? IDOK : IDCANCEL);
            return TRUE;
        }
        if (LOWORD(wParam) == IDCANCEL) {
            EndDialog(dialog, IDCANCEL);
            return TRUE;
        }
        break;
    }
    return FALSE;
}

} // namespace

INT_PTR CALLBACK SurveyCoordinatesDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    // Later messages reach code that reads the current document, such as ConfirmList, so they are
    // ignored when there is none. WM_INITDIALOG passes through and makes its own test.
    if (message != WM_INITDIALOG && !g_App.currentDocument) {
        return FALSE;
    }
    switch (message) {
    case WM_INITDIALOG:
        if (!g_App.currentDocument || !g_App.currentDocument->activeLayer) {
            EndDialog(dialog, IDCANCEL);
            return TRUE;
        }
        OpenList(dialog, reinterpret_cast<PlanObject*>(lParam));
        return TRUE;
    case WM_NOTIFY: {
        const NMHDR* note = reinterpret_cast<const NMHDR*>(lParam);
        // Selection changes arrive as item changes, and this keeps the buttons in step with them.
        if (note->idFrom == kLegList && note->code == LVN_ITEMCHANGED) {
            UpdateButtons(dialog);
        }
        return TRUE;
    }
    case WM_COMMAND:
        switch (LOWORD(wParam)) {
        case kModeCombo:
            // Windows sends this notification for the user's choice and not for CB_SETCURSEL, so
            // the selection made in OpenList does not come through here.
            if (HIWORD(wParam) == CBN_SELCHANGE) {
                g_mode = ComboChoice(dialog, kModeCombo);
                NameModeColumn(dialog);
                FillList(dialog);
            }
            return TRUE;
        case kFillList:
            FillList(dialog);
            return TRUE;
        case kAddButton:
            OpenLegEditor(dialog, false);
            return TRUE;
        case kEditButton:
            OpenLegEditor(dialog, true);
            return TRUE;
        case kRemoveButton:
            RemoveSelected(dialog);
            return TRUE;
        case IDOK:
            // Building must precede closing, because CloseList frees the legs that ConfirmList
            // reads.
            ConfirmList(dialog);
            CloseList(dialog, IDOK);
            return TRUE;
        case IDCANCEL:
            CloseList(dialog, IDCANCEL);
            return TRUE;
        }
        break;
    }
    return FALSE;
}

INT_PTR CALLBACK AddSurveyLegDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    return LegEditor(dialog, message, wParam, lParam, false, false);
}

INT_PTR CALLBACK EditSurveyLegDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    return LegEditor(dialog, message, wParam, lParam, false, true);
}

INT_PTR CALLBACK AddRelativeSurveyLegDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    return LegEditor(dialog, message, wParam, lParam, true, false);
}

INT_PTR CALLBACK EditRelativeSurveyLegDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    return LegEditor(dialog, message, wParam, lParam, true, true);
}

// Checks all three components of both handles of each point against exactly zero; one nonzero
// value is enough to refuse. A null object is refused, while an object without points passes.
bool IsSurveyEditable(const PlanObject* obj) {
    if (!obj) {
        return false;
    }
    for (const PathPoint* p = obj->FirstPoint; p; p = p->Next) {
        for (int i = 0; i < 3; ++i) {
            if (p->ControlA[i] != 0.0f || p->ControlB[i] != 0.0f) {
                return false;
            }
        }
    }
    return true;
}
