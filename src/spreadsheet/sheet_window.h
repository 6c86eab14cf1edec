// The window of a sheet: column and row headers, the grid, scrolling, the keys and the mouse,
// typing into unlocked number cells in place, and the two notifications its parent receives.
// The window creates its sheet record when it is created and frees it when it is destroyed.
#pragma once
#include <windows.h>

#include "spreadsheet/sheet.h"

extern const char kSheetWindowClass[];

// Registers the sheet window class and the class of its text tips; true when they are (or were
// already) registered.
bool RegisterSheetWindowClass(HINSTANCE instance);

// The sheet of a sheet window (owned by the window); null for any other window.
Sheet* SheetOf(HWND window);

// Notifications, sent to the parent as WM_NOTIFY with these records. The edit notice comes after
// a typed value has been stored and the editor is gone, so the parent may rewrite the sheet
// while it handles it.
constexpr UINT kSheetCellEdited = 0x2C01;
constexpr UINT kSheetTextTipWanted = 0x2C02;

struct SheetEditNotice {
    NMHDR header;
    int column, row;
};

// The parent sets showTip and writes the text to show a tip for the cell.
struct SheetTipNotice {
    NMHDR header;
    int column, row;
    BOOL showTip;
    char text[512];
};

// In-place editing of the active cell. BeginSheetEdit starts with `initialText`, or with the
// cell's number when null; it beeps and returns false for a cell that takes no typing.
bool BeginSheetEdit(Sheet* sheet, const char* initialText);
// Ends an edit: `keep` stores the typed value and notifies the parent when it changed; false
// (still editing) when the text is no number or lies outside the type's range. Without `keep`,
// or without an edit, nothing is stored.
bool EndSheetEdit(Sheet* sheet, bool keep);
bool IsSheetEditing(const Sheet* sheet);
// The editor window while editing (tests type into it), else null.
HWND SheetEditorWindow(const Sheet* sheet);

// Geometry of the window: the cell under a client point (column or row 0 for a header), and a
// shown cell's rectangle (false when it is scrolled out or hidden).
bool SheetCellAtPoint(Sheet* sheet, POINT point, int* column, int* row);
bool GetSheetCellRect(Sheet* sheet, int column, int row, RECT* rect);
int SheetHeaderHeight(Sheet* sheet);
// Draws the sheet into `dc` over the client rectangle.
void PaintSheet(Sheet* sheet, HDC dc, const RECT& client);
// Scrolls so that `topRow` and `leftColumn` come first (clamped).
void ScrollSheetTo(Sheet* sheet, int topRow, int leftColumn);

// Input as the window procedure decodes it.
void SheetKeyDown(Sheet* sheet, UINT key);
void SheetCharTyped(Sheet* sheet, char typed);
void SheetMouseDown(Sheet* sheet, POINT point, bool doubleClick);
void SheetMouseMove(Sheet* sheet, POINT point);
// Asks the parent for the tip of a cell and shows it near `screenPoint`; true when one shows.
bool RequestSheetTip(Sheet* sheet, int column, int row, POINT screenPoint);
void HideSheetTip(Sheet* sheet);
