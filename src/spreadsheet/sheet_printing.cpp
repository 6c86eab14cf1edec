// Pages of a sheet on paper and in the preview.
#include "spreadsheet/sheet_printing.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

// The sheet's own layout is in screen pixels at 96 dots per inch; half an inch of margin.
constexpr int kScreenDpi = 96;
constexpr int kMarginPixels = 48;

// Lengths are in screen pixels; only scale leads to device pixels. The rows vector holds sheet row
// numbers from 1, while pages are cut by position in that vector, so skipped rows leave no gaps.
struct PageLayout {
    std::vector<int> columns;   // shown columns in order
    std::vector<int> rows;      // printed rows in order
    int headerHeight;
    int rowHeaderWidth;
    int rowHeight;
    int tableWidth;             // screen pixels
    int rowsPerPage;
    double scale;               // device pixels per screen pixel
};

// Hidden columns count as well: a row whose only value is in a hidden column is still a row with
// data.
bool RowHasValue(const Sheet* sheet, int row) {
    for (int column = 1; column <= sheet->columnCount; ++column) {
        if (GetCellValueKind(sheet, column, row) != SheetValue::Empty) {
            return true;
        }
    }
    return false;
}

// Both CountSheetPages and DrawSheetPage cut pages through this one calculation, so equal
// arguments give the same pages in each.
PageLayout Layout(Sheet* sheet, const SheetPrintOptions& options, int pageWidth, int pageHeight, int dpi) {
    PageLayout layout = {};
    // Never 0, because the rows per page are found by dividing by it.
    layout.rowHeight = std::max(1, SheetRowHeight(sheet));
    layout.headerHeight = options.columnHeaders ? layout.rowHeight : 0;
    layout.rowHeaderWidth = options.rowHeaders ? 40 : 0;
    layout.tableWidth = layout.rowHeaderWidth;
    for (int column = 1; column <= sheet->columnCount; ++column) {
        if (!IsColumnHidden(sheet, column)) {
            layout.columns.push_back(column);
            layout.tableWidth += GetColumnPixelWidth(sheet, column);
        }
    }
    // The sheet's last row is included only when it holds a value, even when empty rows are
    // printed: with 10 rows and the tenth empty, rows 1 to 9 remain.
    for (int row = 1; row < sheet->rowCount || (row == sheet->rowCount && RowHasValue(sheet, row)); ++row) {
        if (!options.dataOnly || RowHasValue(sheet, row)) {
            layout.rows.push_back(row);
        }
    }
    // In device pixels: 48 * 600 / 96 = 300 at 600 dpi.
    const double margin = (double)kMarginPixels * dpi / kScreenDpi;
    const double printable = std::max(1.0, pageWidth - 2 * margin);
    const double natural = (double)dpi / kScreenDpi;
    // The whole width goes on the page: wide sheets are made smaller, never larger than life.
    layout.scale = std::min(natural, printable / std::max(1, layout.tableWidth));
    // The page height is brought back to screen pixels before the header is taken off. With a
    // scale of 4.2, a page 6300 high and rows and header of 20, 5700 / 4.2 - 20 leaves about 1337,
    // or 66 rows.
    const double height = (pageHeight - 2 * margin) / layout.scale - layout.headerHeight;
    // At least one row, so that the page count never divides by 0 and each page moves forward.
    layout.rowsPerPage = std::max(1, (int)(height / layout.rowHeight));
    return layout;
}

void Fill(HDC dc, const RECT& rect, COLORREF colour) {
    SetBkColor(dc, colour);
    // With no text and ETO_OPAQUE this only fills the rectangle with the background colour, and no
    // brush has to be created.
    ExtTextOutA(dc, 0, 0, ETO_OPAQUE, &rect, nullptr, 0, nullptr);
}

void Frame(HDC dc, const RECT& rect, COLORREF colour) {
    HBRUSH brush = CreateSolidBrush(colour);
    FrameRect(dc, &rect, brush);
    DeleteObject(brush);
}

void DrawText(Sheet* sheet, HDC dc, const std::string& text, RECT rect, UINT format, int font, COLORREF colour) {
    SetTextColor(dc, colour);
    SetBkMode(dc, TRANSPARENT);
    HGDIOBJ kept = SelectObject(dc, SheetFontHandle(sheet, font));
    // The rectangle is the function's own copy, so the padding does not reach the caller's cell
    // rectangle.
    rect.left += 3;
    rect.right -= 3;
    DrawTextA(dc, text.c_str(), (int)text.size(), &rect, format | DT_SINGLELINE | DT_NOPREFIX | DT_VCENTER);
    SelectObject(dc, kept);
}

void DrawHeader(Sheet* sheet, HDC dc, const RECT& rect, const std::string& text, const SheetPrintOptions& options) {
    Fill(dc, rect, options.shadows ? RGB(222, 222, 222) : RGB(255, 255, 255));
    Frame(dc, rect, RGB(128, 128, 128));
    DrawText(sheet, dc, text, rect, DT_CENTER, sheet->defaults.font, RGB(0, 0, 0));
}

UINT AlignmentOf(Sheet* sheet, int column, int row) {
    const SheetCellType& type = GetCellType(sheet, column, row);
    SheetAlign align = type.align;
    // A cell of the default kind has no alignment chosen for numbers: anything but text goes
    // right, and text keeps the type's alignment.
    if (type.kind == SheetCellKind::Default && GetCellValueKind(sheet, column, row) != SheetValue::Text) {
        align = SheetAlign::Right;
    }
    return align == SheetAlign::Centre ? DT_CENTER : (align == SheetAlign::Right ? DT_RIGHT : DT_LEFT);
}

} // namespace

SheetPrintOptions DefaultSheetPrintOptions() {
    // The values are matched by position to the seven switches and the orientation, so the order
    // of the struct's fields matters here.
    return {true, true, true, true, true, true, true, 1};
}

int CountSheetPages(Sheet* sheet, const SheetPrintOptions& options, int pageWidth, int pageHeight, int dpi) {
    if (!sheet) {
        return 0;
    }
    PageLayout layout = Layout(sheet, options, pageWidth, pageHeight, dpi);
    // Rounds up: 67 rows at 66 a page give 132 / 66 = 2. A sheet with no rows to print still has
    // one page, which can carry the column headers.
    return std::max(1, ((int)layout.rows.size() + layout.rowsPerPage - 1) / layout.rowsPerPage);
}

bool DrawSheetPage(Sheet* sheet, HDC dc, const SheetPrintOptions& options, int page, const RECT& area, int dpi) {
    if (!sheet || page < 0) {
        return false;
    }
    const int width = area.right - area.left;
    const int height = area.bottom - area.top;
    PageLayout layout = Layout(sheet, options, width, height, dpi);
    const int pages = std::max(1, ((int)layout.rows.size() + layout.rowsPerPage - 1) / layout.rowsPerPage);
    if (page >= pages) {
        return false;
    }
    // Mapping, colours and text mode are all changed below; RestoreDC gives the caller its context
    // back as it was.
    const int saved = SaveDC(dc);
    // Screen pixels of the sheet map onto the page at the layout's scale, after the margin.
    const int margin = kMarginPixels * dpi / kScreenDpi;
    // Free extents for window and viewport are honoured only in the isotropic and anisotropic
    // modes. Extents are whole numbers, so the scale is expressed against 10000: 4.2 becomes
    // 42000.
    SetMapMode(dc, MM_ANISOTROPIC);
    SetWindowExtEx(dc, 10000, 10000, nullptr);
    const int extent = std::max(1, (int)(10000 * layout.scale + 0.5));
    SetViewportExtEx(dc, extent, extent, nullptr);
    // The viewport origin is in device pixels, which is why the margin is computed at the device's
    // resolution and not scaled.
    SetViewportOrgEx(dc, area.left + margin, area.top + margin, nullptr);

    // With 66 rows a page, page 1 covers positions 66 to 131 of the row list; the last page stops
    // where the list ends.
    const int first = page * layout.rowsPerPage;
    const int last = std::min((int)layout.rows.size(), first + layout.rowsPerPage);
    int x = layout.rowHeaderWidth;
    std::vector<int> lefts;
    for (int column : layout.columns) {
        lefts.push_back(x);
        x += GetColumnPixelWidth(sheet, column);
    }
    if (options.columnHeaders) {
        for (size_t i = 0; i < layout.columns.size(); ++i) {
            RECT rect = {lefts[i], 0, lefts[i] + GetColumnPixelWidth(sheet, layout.columns[i]), layout.headerHeight};
            DrawHeader(sheet, dc, rect, GetColumnHeaderText(sheet, layout.columns[i]), options);
        }
    }
    for (int index = first; index < last; ++index) {
        const int row = layout.rows[index];
        // Counted from the page's first row, so each page starts again just below the header.
        const int top = layout.headerHeight + (index - first) * layout.rowHeight;
        if (options.rowHeaders) {
            RECT rect = {0, top, layout.rowHeaderWidth, top + layout.rowHeight};
            DrawHeader(sheet, dc, rect, std::to_string(row), options);
        }
        for (size_t i = 0; i < layout.columns.size(); ++i) {
            const int column = layout.columns[i];
            RECT rect = {lefts[i], top, lefts[i] + GetColumnPixelWidth(sheet, column), top + layout.rowHeight};
            COLORREF background = RGB(255, 255, 255), foreground = RGB(0, 0, 0);
            if (options.colour) {
                GetCellColours(sheet, column, row, &background, &foreground);
            }
            // The background goes first, then the text, then the grid, because the fill would
            // cover anything drawn before it in the cell.
            Fill(dc, rect, background);
            DrawText(sheet, dc, GetCellText(sheet, column, row), rect, AlignmentOf(sheet, column, row),
                     CellFontIndex(sheet, column, row), foreground);
            if (options.grid) {
                Frame(dc, rect, RGB(192, 192, 192));
            }
        }
    }
    if (options.border) {
        // Ends at the last row drawn, so a short last page has a shorter frame. It is drawn after
        // the grid to lie over its outer lines.
        RECT table = {0, 0, layout.tableWidth, layout.headerHeight + (last - first) * layout.rowHeight};
        Frame(dc, table, RGB(0, 0, 0));
    }
    RestoreDC(dc, saved);
    return true;
}

bool PrintSheet(Sheet* sheet, HDC printer, const SheetPrintOptions& options, const char* jobName) {
    if (!sheet || !printer) {
        return false;
    }
    DOCINFOA document = {};
    document.cbSize = sizeof document;
    document.lpszDocName = jobName;
    if (StartDocA(printer, &document) <= 0) {
        return false;
    }
    const RECT area = {0, 0, GetDeviceCaps(printer, HORZRES), GetDeviceCaps(printer, VERTRES)};
    const int dpi = GetDeviceCaps(printer, LOGPIXELSY);
    const int pages = CountSheetPages(sheet, options, area.right, area.bottom, dpi);
    bool printed = true;
    for (int page = 0; page < pages && printed; ++page) {
        // The conditions run in order and stop at the first failure, so a page that did not start
        // is neither drawn nor ended.
        printed = StartPage(printer) > 0 && DrawSheetPage(sheet, printer, options, page, area, dpi) &&
                  EndPage(printer) > 0;
    }
    if (printed) {
        EndDoc(printer);
    } else {
        // After a failure the job is abandoned instead of being closed as a finished document.
        AbortDoc(printer);
    }
    return printed;
}
