// What every property panel shares: the setters that show the value a selection has in common,
// the commit protocol of the panels' edit fields, the refusal of an entry out of range, where a
// new panel is parked, and the window conventions (background brush, colours, focus).
//
// A panel's edit fields are multi-line edits one line high (ES_MULTILINE | ES_AUTOHSCROLL, no
// vertical scroll) and the main message loop does no dialog navigation, so a typed Tab arrives in
// the text and Enter, which cannot add a line, makes the field send EN_MAXTEXT.
#pragma once
#include <windows.h>

#include <cstdint>

struct DesignSettings;

// How a field's text is read and written back.
constexpr int16_t kPanelLengthField = 1;       // inches in the design's length units
constexpr int16_t kPanelSmallLengthField = 2;  // pitches: rise per 12 (per 10 in metric designs)
constexpr int16_t kPanelAngleField = 3;        // degrees
constexpr int16_t kPanelIntegerField = 4;

// Every read of a panel field takes at most this many characters, the terminator included.
constexpr int kPanelFieldTextLimit = 60;

// The texts of the focused field, shared by all panels (only one field has the focus at a time):
// `committed` is the text the field had when it took the focus, replaced by the reformatted text
// of each commit and put back when a commit finds the field empty or holding only a Tab;
// `atFocus` is the copy taken at the focus, which a refused entry puts back.
struct PanelEditTexts {
    char committed[64];
    char atFocus[64];
};
PanelEditTexts& PanelTexts();

// Shows `value` in field `id` when `first` is set; for a further object of a selection the field
// keeps the value only while the object agrees with what it shows (lengths within 0.005 inch,
// small lengths, angles and integers exactly) and is emptied otherwise; a field that keeps its
// value is not written again. A field already emptied by an earlier object stays empty. Nothing
// for a null panel (or null settings where taken).
void SetLengthFieldIfChanged(int16_t id, float inches, const DesignSettings* settings, HWND panel, bool first);
void SetSmallLengthFieldIfChanged(int16_t id, float value, HWND panel, bool first);
void SetIntegerFieldIfChanged(int16_t id, int32_t value, HWND panel, bool first);
void SetAngleFieldIfChanged(int16_t id, float degrees, const DesignSettings* settings, HWND panel, bool first);

// The multi-selection rule of a check box: the first object sets it, a further object without the
// option clears it, so it stays checked only while every object has the option.
void SetCheckIfShared(HWND panel, int16_t id, bool on, bool first);

// The small-length format of the panels (a pitch) and its parser, by absolute value.
void SetDialogItemSmallLength(HWND panel, int16_t id, float value, bool select);
float ParseSmallLengthFromDialogItem(HWND panel, int16_t id);

// The commit protocol, called by a panel for every WM_COMMAND notification from one of its edit
// fields (`code` the high word of wParam). True when the field's value is committed and the panel
// is to parse, check and apply it:
// - EN_SETFOCUS takes the field's text as the committed text and selects it all;
// - EN_UPDATE with a Tab at the end of other text commits that text; a Tab alone puts the
//   committed text back and commits nothing; anything else (typing, a Tab inside) commits nothing;
// - EN_MAXTEXT (Enter) commits the text, an empty field first getting the committed text back;
//   a field empty since it took the focus commits nothing;
// - a committed field is reformatted in its type and its new text becomes the committed text.
// While typing the system warning beep is off (so rejected keys stay quiet); it is switched on
// again at a commit and when the field loses the focus, only when it was on at program start, and
// never written to the user's profile. False for a null panel or settings.
bool HandlePanelEditNotify(HWND panel, int16_t id, int16_t code, const DesignSettings* settings, int16_t type);

// The refusal of an entry out of range: a warning beep, the text the field had when it took the
// focus back in it, the focus in the field with all of its text selected.
void RejectPanelEntry(HWND panel, int16_t id);

// Switches the system beep back on if it was on at program start (the fields switch it off while
// the user types); the program calls it at exit too.
void RestorePanelBeep();

// Where a new panel is parked, outside the visible area of its parent, until the content list lays
// it out: from the frame's client rectangle and the system's vertical scroll-bar and border
// widths (a scroll-bar width below 1 counts as 15).
RECT PanelParkingRect(const RECT& frameClient, int scrollBarWidth, int borderWidth);
// Moves the panel to its parking place and to the top of its siblings. Nothing for null.
void PlacePropertyPanel(HWND panel);

// The conventions of every panel's dialog procedure: at WM_INITDIALOG the panel takes its brush of
// the panel background colour and is parked; WM_CTLCOLORDLG, WM_CTLCOLORSTATIC and WM_CTLCOLORBTN
// answer with the brush (transparent text); WM_DESTROY frees it. True, with the procedure's
// answer in `*result`, when the message was one of these.
bool HandlePanelWindowMessage(HWND panel, UINT message, WPARAM wParam, LPARAM lParam, INT_PTR* result);

// The start of a panel procedure that acts on commands only: the window conventions above, then
// the current design's settings for a WM_COMMAND while a floor is current. Null otherwise, with
// the procedure's answer in `*result`.
DesignSettings* PanelCommandSettings(HWND panel, UINT message, WPARAM wParam, LPARAM lParam, INT_PTR* result);

// A picture of the program's resources, with the 3D colours of the system mapped in when asked;
// null when it does not load. A picture on a button of the panel, the old one deleted; a picture
// that does not load leaves the old one.
HANDLE LoadPanelPicture(int picture, bool mapColours);
void SetPanelButtonPicture(HWND panel, int id, int picture, bool mapColours);

// Shows or hides, enables or disables one control of a panel; nothing when it has no such control.
void ShowPanelItem(HWND panel, int16_t id, bool show);
void EnablePanelItem(HWND panel, int16_t id, bool enable);

// Puts the bitmap resource `picture` on a picture button and frees the one it showed; a picture
// of 0, or one that does not load, leaves the button without a picture.
void SetPanelButtonPicture(HWND panel, int id, int picture);

// Gives the keyboard focus back to the plan view, so typing and arrow keys reach the plan.
void FocusPlanView();

// After an edit: redraw the design's views, the arrow cursor, the focus on the plan view and, for
// a caption, one undo step named with the caption's translation.
void FinishPanelEdit(const char* undoCaption);

// Creates a panel from its dialog template (a name or MAKEINTRESOURCEA of an id) as a child of the
// content list, where every property panel lives; null when the template is missing.
HWND CreatePanelDialog(LPCSTR panelTemplate, DLGPROC procedure);
