// The sheet window: its class and procedure, its geometry (headers, visible rows and columns,
// scroll bars) and its painting.
#include "spreadsheet/sheet_window.h"

#include <windowsx.h>

#include <algorithm>

#include "spreadsheet/sheet_private.h"

const char kSheetWindowClass[] = "SpreadsheetClass";
const char kSheetTipClass[] = "SpreadsheetTipClass";

namespace {

constexpr COLORREF kGridColour = RGB(192, 192, 192);
constexpr int kCellMargin = 3;
constexpr int kWheelRows = 3;

int RowHeaderWidth(const Sheet* sheet) {
    return IsColumnHidden(sheet, 0) ? 0 : GetColumnPixelWidth(sheet, 0);
}

int ClientHeight(const Sheet* sheet) {
    RECT client;
    GetClientRect(sheet->window, &client);
    return client.bottom;
}

int ClientWidth(const Sheet* sheet) {
    RECT client;
    GetClientRect(sheet->window, &client);
    return client.right;
}

// Rows wholly shown below the header (at least 1, so paging always moves).
int VisibleRows(Sheet* sheet) {
    int rows = (ClientHeight(sheet) - SheetHeaderHeight(sheet)) / SheetRowHeight(sheet);
    return rows < 1 ? 1 : rows;
}

// Shown columns that fit wholly from `left` on (at least 1).
int VisibleColumnsFrom(Sheet* sheet, int left) {
    int room = ClientWidth(sheet) - RowHeaderWidth(sheet);
    int count = 0;
    for (int c = left; c <= sheet->columnCount; ++c) {
        if (IsColumnHidden(sheet, c)) {
            continue;
        }
        room -= GetColumnPixelWidth(sheet, c);
        if (room < 0) {
            break;
        }
        ++count;
    }
    return count < 1 ? 1 : count;
}

int LastTopRow(Sheet* sheet) {
    int last = sheet->rowCount - VisibleRows(sheet) + 1;
    return last < 1 ? 1 : last;
}

// The last left column that still fills the width with the columns after it.
int LastLeftColumn(Sheet* sheet) {
    int room = ClientWidth(sheet) - RowHeaderWidth(sheet);
    int left = sheet->columnCount < 1 ? 1 : sheet->columnCount;
    for (int c = sheet->columnCount; c >= 1; --c) {
        if (IsColumnHidden(sheet, c)) {
            continue;
        }
        room -= GetColumnPixelWidth(sheet, c);
        if (room < 0) {
            break;
        }
        left = c;
    }
    return left;
}

void UpdateScrollBars(Sheet* sheet) {
    sheet->topRow = std::max(1, std::min(sheet->topRow, LastTopRow(sheet)));
    sheet->leftColumn = std::max(1, std::min(sheet->leftColumn, LastLeftColumn(sheet)));
    SCROLLINFO info = {sizeof info, SIF_RANGE | SIF_PAGE | SIF_POS};
    info.nMin = 1;
    info.nMax = std::max(1, sheet->rowCount);
    info.nPage = VisibleRows(sheet);
    info.nPos = sheet->topRow;
    SetScrollInfo(sheet->window, SB_VERT, &info, TRUE);
    info.nMax = std::max(1, sheet->columnCount);
    info.nPage = VisibleColumnsFrom(sheet, sheet->leftColumn);
    info.nPos = sheet->leftColumn;
    SetScrollInfo(sheet->window, SB_HORZ, &info, TRUE);
}

void ApplyFrameStyle(Sheet* sheet) {
    LONG_PTR style = GetWindowLongPtrA(sheet->window, GWL_EXSTYLE);
    LONG_PTR wanted = sheet->flat ? (style & ~WS_EX_CLIENTEDGE) : (style | WS_EX_CLIENTEDGE);
    if (wanted != style) {
        SetWindowLongPtrA(sheet->window, GWL_EXSTYLE, wanted);
        SetWindowPos(sheet->window, nullptr, 0, 0, 0, 0,
                     SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    }
}

// Left edge of a shown column, or -1 when it is hidden or scrolled out to the left.
int ColumnLeft(Sheet* sheet, int column) {
    if (column == 0) {
        return 0;
    }
    if (column < sheet->leftColumn || IsColumnHidden(sheet, column)) {
        return -1;
    }
    int x = RowHeaderWidth(sheet);
    for (int c = sheet->leftColumn; c < column; ++c) {
        if (!IsColumnHidden(sheet, c)) {
            x += GetColumnPixelWidth(sheet, c);
        }
    }
    return x;
}

std::string ColumnLetters(int column) {
    std::string letters;
    while (column > 0) {
        int digit = (column - 1) % 26;
        letters.insert(letters.begin(), static_cast<char>('A' + digit));
        column = (column - 1) / 26;
    }
    return letters;
}

void FillSolid(HDC dc, const RECT& rect, COLORREF colour) {
    SetBkColor(dc, colour);
    ExtTextOutA(dc, 0, 0, ETO_OPAQUE, &rect, nullptr, 0, nullptr);
}

void DrawLine(HDC dc, int x1, int y1, int x2, int y2, COLORREF colour) {
    HPEN pen = CreatePen(PS_SOLID, 1, colour);
    HGDIOBJ previous = SelectObject(dc, pen);
    MoveToEx(dc, x1, y1, nullptr);
    LineTo(dc, x2, y2);
    SelectObject(dc, previous);
    DeleteObject(pen);
}

// A header cell: the shading's face with a raised bevel and its text centred.
void DrawHeaderCell(Sheet* sheet, HDC dc, const RECT& rect, const std::string& text) {
    const SheetHeaderShading& shading = sheet->shading;
    FillSolid(dc, rect, shading.face);
    DrawLine(dc, rect.left, rect.bottom - 1, rect.left, rect.top, shading.lightEdge);
    DrawLine(dc, rect.left, rect.top, rect.right - 1, rect.top, shading.lightEdge);
    DrawLine(dc, rect.right - 1, rect.top, rect.right - 1, rect.bottom - 1, shading.darkEdge);
    DrawLine(dc, rect.left, rect.bottom - 1, rect.right, rect.bottom - 1, shading.darkEdge);
    RECT inner = {rect.left + 1, rect.top + 1, rect.right - 2, rect.bottom - 2};
    SetTextColor(dc, shading.text);
    SetBkMode(dc, TRANSPARENT);
    SelectObject(dc, SheetFontHandle(sheet, sheet->defaults.font));
    DrawTextA(dc, text.c_str(), static_cast<int>(text.size()), &inner,
              DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
}

void DrawCell(Sheet* sheet, HDC dc, int column, int row, const RECT& rect) {
    COLORREF background, foreground;
    GetCellColours(sheet, column, row, &background, &foreground);
    FillSolid(dc, rect, background);
    std::string text = GetCellText(sheet, column, row);
    if (!text.empty()) {
        const SheetCellType& type = GetCellType(sheet, column, row);
        UINT format = DT_SINGLELINE | DT_NOPREFIX;
        SheetAlign align = type.align;
        if (type.kind == SheetCellKind::Default && GetCellValueKind(sheet, column, row) != SheetValue::Text) {
            align = SheetAlign::Right;
        }
        format |= align == SheetAlign::Centre ? DT_CENTER : (align == SheetAlign::Right ? DT_RIGHT : DT_LEFT);
        format |= type.verticalAlign == SheetVerticalAlign::Top
                      ? DT_TOP
                      : (type.verticalAlign == SheetVerticalAlign::Bottom ? DT_BOTTOM : DT_VCENTER);
        RECT inner = {rect.left + kCellMargin, rect.top, rect.right - 1 - kCellMargin, rect.bottom - 1};
        SetTextColor(dc, foreground);
        SetBkMode(dc, TRANSPARENT);
        SelectObject(dc, SheetFontHandle(sheet, CellFontIndex(sheet, column, row)));
        DrawTextA(dc, text.c_str(), static_cast<int>(text.size()), &inner, format);
    }
    DrawLine(dc, rect.right - 1, rect.top, rect.right - 1, rect.bottom, kGridColour);
    DrawLine(dc, rect.left, rect.bottom - 1, rect.right, rect.bottom - 1, kGridColour);
}

void ScrollByMessage(Sheet* sheet, int bar, int request) {
    SCROLLINFO info = {sizeof info, SIF_ALL};
    GetScrollInfo(sheet->window, bar, &info);
    int position = bar == SB_VERT ? sheet->topRow : sheet->leftColumn;
    int page = static_cast<int>(info.nPage) > 1 ? static_cast<int>(info.nPage) : 1;
    switch (request) {
    case SB_LINEUP: position -= 1; break;
    case SB_LINEDOWN: position += 1; break;
    case SB_PAGEUP: position -= page; break;
    case SB_PAGEDOWN: position += page; break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: position = info.nTrackPos; break;
    case SB_TOP: position = 1; break;
    case SB_BOTTOM: position = info.nMax; break;
    default: return;
    }
    if (bar == SB_VERT) {
        ScrollSheetTo(sheet, position, sheet->leftColumn);
    } else {
        ScrollSheetTo(sheet, sheet->topRow, position);
    }
}

void PaintWindow(Sheet* sheet) {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(sheet->window, &paint);
    sheet->view.repaintPending = false;
    RECT client;
    GetClientRect(sheet->window, &client);
    // Drawn off screen first, so that a refill never flickers.
    HDC memory = CreateCompatibleDC(dc);
    HBITMAP bitmap = CreateCompatibleBitmap(dc, std::max(1L, client.right), std::max(1L, client.bottom));
    if (memory && bitmap) {
        HGDIOBJ previousBitmap = SelectObject(memory, bitmap);
        HGDIOBJ previousFont = SelectObject(memory, GetStockObject(DEFAULT_GUI_FONT));
        PaintSheet(sheet, memory, client);
        BitBlt(dc, 0, 0, client.right, client.bottom, memory, 0, 0, SRCCOPY);
        SelectObject(memory, previousFont);
        SelectObject(memory, previousBitmap);
    } else {
        PaintSheet(sheet, dc, client);
    }
    if (bitmap) {
        DeleteObject(bitmap);
    }
    if (memory) {
        DeleteDC(memory);
    }
    EndPaint(sheet->window, &paint);
}

LRESULT CALLBACK SheetWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        Sheet* created = CreateSheet();
        created->window = window;
        SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(created));
        // The in-place editor is a child: the grid must not paint over it.
        SetWindowLongPtrA(window, GWL_STYLE, GetWindowLongPtrA(window, GWL_STYLE) | WS_CLIPCHILDREN);
        return DefWindowProcA(window, message, wParam, lParam);
    }
    Sheet* sheet = SheetOf(window);
    if (!sheet) {
        return DefWindowProcA(window, message, wParam, lParam);
    }
    switch (message) {
    case WM_CREATE:
        ApplyFrameStyle(sheet);
        return 0;
    case WM_DESTROY:
        EndSheetEdit(sheet, false);
        KillTimer(window, kSheetTipTimer);
        if (sheet->view.tip) {
            DestroyWindow(sheet->view.tip);
            sheet->view.tip = nullptr;
        }
        return 0;
    case WM_NCDESTROY:
        SetWindowLongPtrA(window, GWLP_USERDATA, 0);
        sheet->window = nullptr;
        FreeSheet(sheet);
        return DefWindowProcA(window, message, wParam, lParam);
    case WM_SIZE:
        SheetLayoutChanged(sheet);
        return 0;
    case WM_ERASEBKGND:
        return 1;
    case WM_PAINT:
        PaintWindow(sheet);
        return 0;
    case WM_VSCROLL:
        ScrollByMessage(sheet, SB_VERT, LOWORD(wParam));
        return 0;
    case WM_HSCROLL:
        ScrollByMessage(sheet, SB_HORZ, LOWORD(wParam));
        return 0;
    case WM_MOUSEWHEEL: {
        sheet->view.wheelRemainder += GET_WHEEL_DELTA_WPARAM(wParam);
        int notches = sheet->view.wheelRemainder / WHEEL_DELTA;
        sheet->view.wheelRemainder -= notches * WHEEL_DELTA;
        if (notches) {
            ScrollSheetTo(sheet, sheet->topRow - notches * kWheelRows, sheet->leftColumn);
        }
        return 0;
    }
    case WM_GETDLGCODE:
        return DLGC_WANTARROWS | DLGC_WANTCHARS | DLGC_WANTTAB;
    case WM_KEYDOWN:
        SheetKeyDown(sheet, static_cast<UINT>(wParam));
        return 0;
    case WM_CHAR:
        SheetCharTyped(sheet, static_cast<char>(wParam));
        return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: {
        POINT point = {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
        SheetMouseDown(sheet, point, message == WM_LBUTTONDBLCLK);
        return 0;
    }
    case WM_MOUSEMOVE: {
        POINT point = {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
        SheetMouseMove(sheet, point);
        return 0;
    }
    case WM_MOUSELEAVE:
        KillTimer(window, kSheetTipTimer);
        sheet->view.tipPending = false;
        sheet->view.hoverColumn = sheet->view.hoverRow = 0;
        HideSheetTip(sheet);
        return 0;
    case WM_TIMER:
        if (wParam == kSheetTipTimer) {
            KillTimer(window, kSheetTipTimer);
            if (sheet->view.tipPending) {
                sheet->view.tipPending = false;
                POINT cursor;
                GetCursorPos(&cursor);
                RequestSheetTip(sheet, sheet->view.hoverColumn, sheet->view.hoverRow, cursor);
            }
        }
        return 0;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        RequestSheetRepaint(sheet);
        return 0;
    default:
        return DefWindowProcA(window, message, wParam, lParam);
    }
}

LRESULT CALLBACK SheetTipWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_PAINT) {
        Sheet* sheet = reinterpret_cast<Sheet*>(GetWindowLongPtrA(window, GWLP_USERDATA));
        PAINTSTRUCT paint;
        HDC dc = BeginPaint(window, &paint);
        RECT client;
        GetClientRect(window, &client);
        char text[512];
        int length = GetWindowTextA(window, text, sizeof text);
        if (sheet) {
            FillSolid(dc, client, sheet->tips.background);
            SetTextColor(dc, sheet->tips.foreground);
            SetBkMode(dc, TRANSPARENT);
            HGDIOBJ previous = SelectObject(dc, SheetFontHandle(sheet, sheet->defaults.font));
            RECT inner = {client.left + 3, client.top + 1, client.right - 3, client.bottom - 1};
            DrawTextA(dc, text, length, &inner, DT_LEFT | DT_NOPREFIX | DT_WORDBREAK);
            SelectObject(dc, previous);
        }
        EndPaint(window, &paint);
        return 0;
    }
    if (message == WM_NCHITTEST) {
        return HTTRANSPARENT;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

} // namespace

bool RegisterSheetWindowClass(HINSTANCE instance) {
    WNDCLASSA existing;
    if (GetClassInfoA(instance, kSheetWindowClass, &existing)) {
        return true;
    }
    WNDCLASSA sheetClass = {};
    sheetClass.style = CS_DBLCLKS;
    sheetClass.lpfnWndProc = SheetWindowProc;
    sheetClass.hInstance = instance;
    sheetClass.hCursor = LoadCursor(nullptr, IDC_ARROW);
    sheetClass.lpszClassName = kSheetWindowClass;
    if (!RegisterClassA(&sheetClass)) {
        return false;
    }
    WNDCLASSA tipClass = {};
    tipClass.style = CS_SAVEBITS;
    tipClass.lpfnWndProc = SheetTipWindowProc;
    tipClass.hInstance = instance;
    tipClass.hCursor = LoadCursor(nullptr, IDC_ARROW);
    tipClass.lpszClassName = kSheetTipClass;
    return RegisterClassA(&tipClass) != 0 || GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
}

Sheet* SheetOf(HWND window) {
    if (!window) {
        return nullptr;
    }
    char className[32] = "";
    GetClassNameA(window, className, sizeof className);
    if (lstrcmpA(className, kSheetWindowClass) != 0) {
        return nullptr;
    }
    return reinterpret_cast<Sheet*>(GetWindowLongPtrA(window, GWLP_USERDATA));
}

void SheetLayoutChanged(Sheet* sheet) {
    if (!sheet->window) {
        return;
    }
    ApplyFrameStyle(sheet);
    UpdateScrollBars(sheet);
    RequestSheetRepaint(sheet);
}

int SheetHeaderHeight(Sheet* sheet) {
    return SheetRowHeight(sheet) + 2;
}

void ScrollSheetTo(Sheet* sheet, int topRow, int leftColumn) {
    if (!sheet->window) {
        return;
    }
    FinishSheetEdit(sheet);
    HideSheetTip(sheet);
    sheet->topRow = std::max(1, std::min(topRow, LastTopRow(sheet)));
    int left = std::max(1, std::min(leftColumn, LastLeftColumn(sheet)));
    // A hidden column never comes first.
    while (left < sheet->columnCount && IsColumnHidden(sheet, left)) {
        ++left;
    }
    sheet->leftColumn = left;
    UpdateScrollBars(sheet);
    RequestSheetRepaint(sheet);
}

void ShowSheetCell(Sheet* sheet, int column, int row) {
    if (!sheet->window) {
        return;
    }
    int oldTop = sheet->topRow;
    int oldLeft = sheet->leftColumn;
    int rows = VisibleRows(sheet);
    if (row < sheet->topRow) {
        sheet->topRow = row;
    } else if (row >= sheet->topRow + rows) {
        sheet->topRow = row - rows + 1;
    }
    if (column < sheet->leftColumn) {
        sheet->leftColumn = column;
    } else {
        // Scroll right one column at a time until the cell's right edge is in the window.
        while (sheet->leftColumn < column && ColumnLeft(sheet, column) >= 0 &&
               ColumnLeft(sheet, column) + GetColumnPixelWidth(sheet, column) > ClientWidth(sheet)) {
            ++sheet->leftColumn;
        }
    }
    if (sheet->topRow != oldTop || sheet->leftColumn != oldLeft) {
        UpdateScrollBars(sheet);
        RequestSheetRepaint(sheet);
    }
}

bool SheetCellAtPoint(Sheet* sheet, POINT point, int* column, int* row) {
    if (!sheet->window || point.x < 0 || point.y < 0) {
        return false;
    }
    int header = SheetHeaderHeight(sheet);
    if (point.y < header) {
        *row = 0;
    } else {
        int r = sheet->topRow + (point.y - header) / SheetRowHeight(sheet);
        if (r > sheet->rowCount) {
            return false;
        }
        *row = r;
    }
    int x = RowHeaderWidth(sheet);
    if (point.x < x) {
        *column = 0;
        return true;
    }
    for (int c = sheet->leftColumn; c <= sheet->columnCount; ++c) {
        if (IsColumnHidden(sheet, c)) {
            continue;
        }
        int width = GetColumnPixelWidth(sheet, c);
        if (point.x < x + width) {
            *column = c;
            return true;
        }
        x += width;
    }
    return false;
}

bool GetSheetCellRect(Sheet* sheet, int column, int row, RECT* rect) {
    if (!sheet->window || row < sheet->topRow || row > sheet->rowCount || column < 1 || column > sheet->columnCount) {
        return false;
    }
    int left = ColumnLeft(sheet, column);
    if (left < 0) {
        return false;
    }
    int top = SheetHeaderHeight(sheet) + (row - sheet->topRow) * SheetRowHeight(sheet);
    if (top >= ClientHeight(sheet)) {
        return false;
    }
    *rect = {left, top, left + GetColumnPixelWidth(sheet, column), top + SheetRowHeight(sheet)};
    return true;
}

void PaintSheet(Sheet* sheet, HDC dc, const RECT& client) {
    FillSolid(dc, client, GetSysColor(COLOR_APPWORKSPACE));
    int header = SheetHeaderHeight(sheet);
    int rowHeight = SheetRowHeight(sheet);
    int rowHeaderWidth = RowHeaderWidth(sheet);
    // Rows and columns within the client area.
    int lastRow = std::min(sheet->rowCount, sheet->topRow + static_cast<int>(client.bottom - header) / rowHeight);
    std::vector<std::pair<int, int>> columns; // column, left edge
    int x = rowHeaderWidth;
    for (int c = sheet->leftColumn; c <= sheet->columnCount && x < client.right; ++c) {
        if (!IsColumnHidden(sheet, c)) {
            columns.emplace_back(c, x);
            x += GetColumnPixelWidth(sheet, c);
        }
    }
    for (int row = sheet->topRow; row <= lastRow; ++row) {
        int top = header + (row - sheet->topRow) * rowHeight;
        for (const auto& column : columns) {
            RECT rect = {column.second, top, column.second + GetColumnPixelWidth(sheet, column.first), top + rowHeight};
            DrawCell(sheet, dc, column.first, row, rect);
        }
        if (rowHeaderWidth > 0) {
            RECT rect = {0, top, rowHeaderWidth, top + rowHeight};
            DrawHeaderCell(sheet, dc, rect, std::to_string(row));
        }
    }
    for (const auto& column : columns) {
        RECT rect = {column.second, 0, column.second + GetColumnPixelWidth(sheet, column.first), header};
        std::string text = GetColumnHeaderText(sheet, column.first);
        DrawHeaderCell(sheet, dc, rect, text.empty() ? ColumnLetters(column.first) : text);
    }
    if (rowHeaderWidth > 0) {
        RECT corner = {0, 0, rowHeaderWidth, header};
        DrawHeaderCell(sheet, dc, corner, std::string());
    }
    RECT active;
    if (GetSheetCellRect(sheet, sheet->activeColumn, sheet->activeRow, &active)) {
        HBRUSH frame = CreateSolidBrush(GetFocus() == sheet->window ? RGB(0, 0, 0) : RGB(96, 96, 96));
        RECT outer = {active.left - 1, active.top - 1, active.right, active.bottom};
        FrameRect(dc, &outer, frame);
        RECT inner = {active.left, active.top, active.right - 1, active.bottom - 1};
        FrameRect(dc, &inner, frame);
        DeleteObject(frame);
    }
}
