// Input to a sheet window: moving the active cell with the keys and the mouse, typing a number
// into an unlocked cell through an in-place editor, the parent's notifications and text tips.
#include <cstring>

#include "spreadsheet/sheet_private.h"
#include "spreadsheet/sheet_window.h"

namespace {

WNDPROC g_editProc = nullptr; // the procedure of the system's edit class, shared by every editor
constexpr int kMaxTypedLength = 40;

// SendMessageA returns only after the parent has handled the notice, so callers can keep it on
// their stack and then read what the parent wrote into it, as RequestSheetTip does.
void Notify(Sheet* sheet, NMHDR* header, UINT code) {
    HWND parent = GetParent(sheet->window);
    header->hwndFrom = sheet->window;
    header->idFrom = static_cast<UINT_PTR>(GetDlgCtrlID(sheet->window));
    header->code = code;
    if (parent) {
        SendMessageA(parent, WM_NOTIFY, header->idFrom, reinterpret_cast<LPARAM>(header));
    }
}

// The number as it is typed: the type's decimal sign, no currency sign, no grouping.
std::string EditingText(const Sheet* sheet, int column, int row) {
    double number;
    if (!GetCellNumber(sheet, column, row, &number)) {
        return std::string();
    }
    // A copy is altered, so the cell's stored type keeps its signs. A number cell shown as
    // $1,234.50 starts its editor with 1234.50.
    SheetCellType plain = GetCellType(sheet, column, row);
    plain.currencySign = 0;
    plain.separators = false;
    return FormatSheetNumber(plain, number);
}

// Characters an editor of this type takes; control characters (editing keys) always pass.
bool TakesCharacter(const SheetCellType& type, char typed) {
    // Plain char may be signed; without the cast a character above 127 would be negative and pass
    // as a control character.
    unsigned char c = static_cast<unsigned char>(typed);
    if (c < 32) {
        return true;
    }
    char decimal = type.decimalSign ? type.decimalSign : '.';
    // Only the character is judged, not its place: 1-2 can be typed here, and ParseSheetNumber
    // refuses it when the edit ends.
    return (typed >= '0' && typed <= '9') || typed == '-' || typed == decimal ||
           (type.thousandsSign && typed == type.thousandsSign) || (type.currencySign && typed == type.currencySign);
}

// Moves the active cell by whole columns and rows, stepping over hidden columns.
void MoveActive(Sheet* sheet, int columns, int rows) {
    // Counts shown columns only: from column 2, with 3 hidden, one step right lands on 4. At the
    // edge of the sheet the loop stops at the last shown column it reached. With columns at 0 the
    // loop never runs, so the value of step does not matter then.
    int column = sheet->activeColumn;
    int step = columns > 0 ? 1 : -1;
    for (int moved = 0; moved != columns;) {
        int next = column + step;
        while (next >= 1 && next <= sheet->columnCount && IsColumnHidden(sheet, next)) {
            next += step;
        }
        if (next < 1 || next > sheet->columnCount) {
            break;
        }
        column = next;
        moved += step;
    }
    SetActiveCell(sheet, column, sheet->activeRow + rows);
}

// Falls back to 1 when every column is hidden or there are none, so the caller still gets a column
// number.
int FirstShownColumn(const Sheet* sheet) {
    for (int c = 1; c <= sheet->columnCount; ++c) {
        if (!IsColumnHidden(sheet, c)) {
            return c;
        }
    }
    return 1;
}

int LastShownColumn(const Sheet* sheet) {
    for (int c = sheet->columnCount; c >= 1; --c) {
        if (!IsColumnHidden(sheet, c)) {
            return c;
        }
    }
    return 1;
}

int PageRows(Sheet* sheet) {
    RECT client;
    GetClientRect(sheet->window, &client);
    int rows = (client.bottom - SheetHeaderHeight(sheet)) / SheetRowHeight(sheet);
    // At least one row, so that Page Up and Page Down still move in a window too low for a full
    // row. A client 300 high with a header of 20 and rows of 18 gives 280 / 18 = 15.
    return rows > 1 ? rows : 1;
}

LRESULT CALLBACK EditorProc(HWND editor, UINT message, WPARAM wParam, LPARAM lParam) {
    Sheet* sheet = reinterpret_cast<Sheet*>(GetWindowLongPtrA(editor, GWLP_USERDATA));
    // Until BeginSheetEdit records the editor in the view, and again once EndSheetEdit has cleared
    // it, messages take this path to the system's procedure. This is what keeps the loss of focus
    // during closing from ending the edit again.
    if (!sheet || sheet->view.editor != editor) {
        return CallWindowProcA(g_editProc, editor, message, wParam, lParam);
    }
    switch (message) {
    case WM_GETDLGCODE:
        // In a dialog, Tab, Enter, Escape and the arrows would otherwise be taken by the dialog's
        // own keyboard handling.
        return DLGC_WANTALLKEYS;
    case WM_KEYDOWN:
        switch (wParam) {
        case VK_RETURN:
            // A refused number leaves the editor open and the active cell where it is. After a
            // successful end the editor window no longer exists, so the key must not be passed on
            // to the edit procedure.
            if (EndSheetEdit(sheet, true) && HasSheetOption(sheet, kSheetEnterMovesDown)) {
                MoveActive(sheet, 0, 1);
            }
            return 0;
        case VK_ESCAPE:
            EndSheetEdit(sheet, false);
            return 0;
        case VK_TAB:
            if (EndSheetEdit(sheet, true)) {
                MoveActive(sheet, GetKeyState(VK_SHIFT) < 0 ? -1 : 1, 0);
            }
            return 0;
        case VK_UP:
        case VK_DOWN:
            // Up and Down leave the cell as Enter does, whatever the option says; Left and Right
            // are not handled here and move the caret within the text.
            if (EndSheetEdit(sheet, true)) {
                MoveActive(sheet, 0, wParam == VK_UP ? -1 : 1);
            }
            return 0;
        default:
            break;
        }
        break;
    case WM_CHAR: {
        char typed = static_cast<char>(wParam);
        // These keys were already dealt with as WM_KEYDOWN; their characters are swallowed so that
        // an editor still open after a refusal does not react to them.
        if (typed == '\r' || typed == '\t' || typed == 27) {
            return 0;
        }
        if (!TakesCharacter(GetCellType(sheet, sheet->view.editColumn, sheet->view.editRow), typed)) {
            MessageBeep(MB_OK);
            return 0;
        }
        break;
    }
    case WM_KILLFOCUS: {
        // The edit class must finish with the message first, because FinishSheetEdit destroys this
        // window.
        LRESULT result = CallWindowProcA(g_editProc, editor, message, wParam, lParam);
        // Clicking elsewhere keeps what was typed, unless it is no number.
        FinishSheetEdit(sheet);
        return result;
    }
    default:
        break;
    }
    return CallWindowProcA(g_editProc, editor, message, wParam, lParam);
}

} // namespace

bool IsSheetEditing(const Sheet* sheet) {
    return sheet->view.editor != nullptr;
}

HWND SheetEditorWindow(const Sheet* sheet) {
    return sheet->view.editor;
}

// Opens the editor over the active cell. A null initialText means the cell's present number; any
// other text replaces it. Returns false, with no new editor, when there is no window, an edit is
// already open, the cell is not editable or has no rectangle, or the window cannot be created.
bool BeginSheetEdit(Sheet* sheet, const char* initialText) {
    if (!sheet->window || sheet->view.editor) {
        return false;
    }
    int column = sheet->activeColumn;
    int row = sheet->activeRow;
    if (!IsCellEditable(sheet, column, row)) {
        MessageBeep(MB_OK);
        return false;
    }
    HideSheetTip(sheet);
    // Must come before the rectangle is asked for, since the editor is placed by that rectangle.
    ShowSheetCell(sheet, column, row);
    RECT cell;
    if (!GetSheetCellRect(sheet, column, row, &cell)) {
        return false;
    }
    std::string text = initialText ? std::string(initialText) : EditingText(sheet, column, row);
    const SheetCellType& type = GetCellType(sheet, column, row);
    DWORD align = type.align == SheetAlign::Left ? ES_LEFT : (type.align == SheetAlign::Centre ? ES_CENTER : ES_RIGHT);
    // Created hidden and shown once it is set up. The editor lies inside the cell's edges: a cell
    // from 100 to 180 gets an editor from 101 to 178.
    HWND editor = CreateWindowExA(0, "EDIT", text.c_str(), WS_CHILD | ES_AUTOHSCROLL | align, cell.left + 1, cell.top + 1,
                                  cell.right - cell.left - 3, cell.bottom - cell.top - 3, sheet->window, nullptr,
                                  reinterpret_cast<HINSTANCE>(GetWindowLongPtrA(sheet->window, GWLP_HINSTANCE)),
                                  nullptr);
    if (!editor) {
        return false;
    }
    // Limits what the user enters, not the text given at creation. Forty characters fit easily in
    // the buffer EndSheetEdit reads into.
    SendMessageA(editor, EM_LIMITTEXT, kMaxTypedLength, 0);
    SendMessageA(editor, WM_SETFONT, reinterpret_cast<WPARAM>(SheetFontHandle(sheet, CellFontIndex(sheet, column, row))),
                 FALSE);
    // Stored before the procedure is replaced, because EditorProc finds its sheet through it.
    SetWindowLongPtrA(editor, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(sheet));
    WNDPROC original =
        reinterpret_cast<WNDPROC>(SetWindowLongPtrA(editor, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(EditorProc)));
    if (!g_editProc) {
        g_editProc = original;
    }
    // Must be set before SetFocus below, as EditorProc handles keys only for the editor recorded
    // here. The cell is recorded too, so the edit stays tied to it rather than to the active cell.
    sheet->view.editor = editor;
    sheet->view.editColumn = column;
    sheet->view.editRow = row;
    // A value that was typed over starts as typed; F2 or Enter starts from the cell's own text.
    sheet->view.editOriginal = EditingText(sheet, column, row);
    int end = static_cast<int>(text.size());
    // The caret goes to the end with nothing selected, so the next character follows the one that
    // opened the editor instead of replacing it.
    SendMessageA(editor, EM_SETSEL, end, end);
    ShowWindow(editor, SW_SHOW);
    SetFocus(editor);
    return true;
}

// False means only that the kept text was refused; the editor then stays open with the text in it.
// With no editor open there is nothing to refuse and the answer is true.
bool EndSheetEdit(Sheet* sheet, bool keep) {
    HWND editor = sheet->view.editor;
    if (!editor) {
        return true;
    }
    int column = sheet->view.editColumn;
    int row = sheet->view.editRow;
    char typed[256] = "";
    GetWindowTextA(editor, typed, sizeof typed);
    // Texts are compared, not numbers: 7 typed over 7.00 is a change, and is stored and reported.
    bool changed = keep && sheet->view.editOriginal != typed;
    double value = 0;
    bool empty = typed[0] == 0;
    if (changed && !empty) {
        const SheetCellType& type = GetCellType(sheet, column, row);
        // Both limits are allowed values: with a maximum of 100, 100 is kept and 100.01 refused.
        // Emptied text skips this check and clears the cell further down.
        if (!ParseSheetNumber(type, typed, &value) || value < type.minimum || value > type.maximum) {
            MessageBeep(MB_OK);
            return false;
        }
    }
    // The editor is forgotten before it goes, so that the focus change its destruction causes
    // does not end the edit a second time.
    sheet->view.editor = nullptr;
    // If another window already has the focus, as after a click elsewhere, it is left there.
    if (GetFocus() == editor) {
        SetFocus(sheet->window);
    }
    DestroyWindow(editor);
    RequestSheetRepaint(sheet);
    if (!changed) {
        return true;
    }
    if (empty) {
        ClearCellValue(sheet, column, row);
    } else {
        SetCellNumber(sheet, column, row, value);
    }
    // Sent last, when the editor is closed and the cell has been written, so the parent can look
    // at the cell or begin another edit while handling it.
    SheetEditNotice notice = {};
    notice.column = column;
    notice.row = row;
    Notify(sheet, &notice.header, kSheetCellEdited);
    return true;
}

void FinishSheetEdit(Sheet* sheet) {
    // The second call cannot be refused, because without keep the text is never parsed; no editor
    // is open afterwards.
    if (sheet->view.editor && !EndSheetEdit(sheet, true)) {
        EndSheetEdit(sheet, false);
    }
}

void SheetKeyDown(Sheet* sheet, UINT key) {
    bool control = GetKeyState(VK_CONTROL) < 0;
    switch (key) {
    case VK_LEFT: MoveActive(sheet, -1, 0); break;
    case VK_RIGHT: MoveActive(sheet, 1, 0); break;
    case VK_UP: MoveActive(sheet, 0, -1); break;
    case VK_DOWN: MoveActive(sheet, 0, 1); break;
    case VK_PRIOR: MoveActive(sheet, 0, -PageRows(sheet)); break;
    case VK_NEXT: MoveActive(sheet, 0, PageRows(sheet)); break;
    case VK_TAB: MoveActive(sheet, GetKeyState(VK_SHIFT) < 0 ? -1 : 1, 0); break;
    case VK_HOME:
        // Home and End skip hidden columns at the edges; with Ctrl they also go to the first or
        // last row.
        SetActiveCell(sheet, FirstShownColumn(sheet), control ? 1 : sheet->activeRow);
        break;
    case VK_END:
        SetActiveCell(sheet, LastShownColumn(sheet), control ? sheet->rowCount : sheet->activeRow);
        break;
    case VK_RETURN:
    case VK_F2:
        BeginSheetEdit(sheet, nullptr);
        break;
    default:
        break;
    }
}

void SheetCharTyped(Sheet* sheet, char typed) {
    unsigned char c = static_cast<unsigned char>(typed);
    if (c < 32 || c == 127) {
        return; // Enter, Tab and Escape arrive as keys
    }
    int column = sheet->activeColumn;
    int row = sheet->activeRow;
    // The character becomes the editor's text at creation and so never passes through the WM_CHAR
    // check in EditorProc; it has to be tested here.
    if (!IsCellEditable(sheet, column, row) || !TakesCharacter(GetCellType(sheet, column, row), typed)) {
        MessageBeep(MB_OK);
        return;
    }
    char text[2] = {typed, 0};
    BeginSheetEdit(sheet, text);
}

void SheetMouseDown(Sheet* sheet, POINT point, bool doubleClick) {
    HideSheetTip(sheet);
    int column, row;
    // A click on a header or outside the cells ends an edit but leaves the active cell alone.
    if (!SheetCellAtPoint(sheet, point, &column, &row) || column < 1 || row < 1) {
        FinishSheetEdit(sheet);
        SetFocus(sheet->window);
        return;
    }
    // A click in the cell being edited leaves its editor open. For another cell, the old edit is
    // finished before the active cell moves.
    if (!sheet->view.editor || column != sheet->view.editColumn || row != sheet->view.editRow) {
        FinishSheetEdit(sheet);
        SetFocus(sheet->window);
        SetActiveCell(sheet, column, row);
    }
    if (doubleClick && !sheet->view.editor) {
        BeginSheetEdit(sheet, nullptr);
    }
}

void SheetMouseMove(Sheet* sheet, POINT point) {
    int column = 0, row = 0;
    if (!SheetCellAtPoint(sheet, point, &column, &row) || column < 1 || row < 1) {
        column = row = 0;
    }
    // Movement within one cell changes nothing, so the tip's delay runs from entering the cell.
    // Column and row 0 stand for no cell.
    if (column == sheet->view.hoverColumn && row == sheet->view.hoverRow) {
        return;
    }
    // Windows drops a leave request once it has been met, so it is made again at each change of
    // cell.
    TRACKMOUSEEVENT track = {sizeof track, TME_LEAVE, sheet->window, 0};
    TrackMouseEvent(&track);
    sheet->view.hoverColumn = column;
    sheet->view.hoverRow = row;
    HideSheetTip(sheet);
    KillTimer(sheet->window, kSheetTipTimer);
    sheet->view.tipPending = false;
    if (column > 0 && sheet->tips.mode == SheetTipMode::AskParent && !sheet->view.editor) {
        sheet->view.tipPending = true;
        SetTimer(sheet->window, kSheetTipTimer, sheet->tips.delay, nullptr);
    }
}

bool RequestSheetTip(Sheet* sheet, int column, int row, POINT screenPoint) {
    if (!sheet->window || sheet->tips.mode != SheetTipMode::AskParent || column < 1 || row < 1) {
        return false;
    }
    SheetTipNotice notice = {};
    notice.column = column;
    notice.row = row;
    Notify(sheet, &notice.header, kSheetTextTipWanted);
    // The parent may have filled the whole buffer without a closing zero.
    notice.text[sizeof notice.text - 1] = 0;
    if (!notice.showTip || !notice.text[0]) {
        return false;
    }
    // The popup is made at the first tip and afterwards only hidden and shown again.
    if (!sheet->view.tip) {
        sheet->view.tip = CreateWindowExA(WS_EX_TOOLWINDOW | WS_EX_TOPMOST | WS_EX_NOACTIVATE, kSheetTipClass, "",
                                          WS_POPUP | WS_BORDER, 0, 0, 0, 0, sheet->window, nullptr,
                                          reinterpret_cast<HINSTANCE>(GetWindowLongPtrA(sheet->window, GWLP_HINSTANCE)),
                                          nullptr);
        if (!sheet->view.tip) {
            return false;
        }
        SetWindowLongPtrA(sheet->view.tip, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(sheet));
    }
    SetWindowTextA(sheet->view.tip, notice.text);
    // Sized to the text, wrapped at a third of the screen.
    RECT measure = {0, 0, GetSystemMetrics(SM_CXSCREEN) / 3, 0};
    HDC dc = GetDC(sheet->view.tip);
    // The text is measured in the sheet's default font; the previous font must be back in the
    // context before it is released.
    HGDIOBJ previous = SelectObject(dc, SheetFontHandle(sheet, sheet->defaults.font));
    DrawTextA(dc, notice.text, -1, &measure, DT_LEFT | DT_NOPREFIX | DT_WORDBREAK | DT_CALCRECT);
    SelectObject(dc, previous);
    ReleaseDC(sheet->view.tip, dc);
    // Placed below and to the right of the point, without taking the focus. A text measuring 100
    // by 16 gets a window of 108 by 20, border included.
    SetWindowPos(sheet->view.tip, HWND_TOPMOST, screenPoint.x + 12, screenPoint.y + 18, measure.right + 8,
                 measure.bottom + 4, SWP_NOACTIVATE | SWP_SHOWWINDOW);
    InvalidateRect(sheet->view.tip, nullptr, TRUE);
    return true;
}

void HideSheetTip(Sheet* sheet) {
    if (sheet->view.tip && IsWindowVisible(sheet->view.tip)) {
        ShowWindow(sheet->view.tip, SW_HIDE);
    }
}
