// Cells of a sheet: their values, their formatting one by one or by ranges, clearing and row
// insertion, the counts, the active cell and the sheet-wide switches.
#include <cmath>
#include <cstring>

#include "spreadsheet/sheet_private.h"
#include "spreadsheet/sheet_window.h"

namespace {

// Width given to each column record created after the first one, and the width reported for a
// column that has no record yet.
constexpr int kDefaultColumnPixels = 64;
// Width of the first record, index 0, which is the row header; sheet columns start at index 1.
constexpr int kDefaultRowHeaderPixels = 40;

// Grows the column records until the given index is valid, and never shrinks them. With only
// record 0 present, asking for column 3 appends three records of 64 pixels. Callers that index
// columns directly call this first.
void EnsureColumns(Sheet* sheet, int column) {
    while (static_cast<int>(sheet->columns.size()) <= column) {
        SheetColumn added = {};
        added.width = sheet->columns.empty() ? kDefaultRowHeaderPixels : kDefaultColumnPixels;
        sheet->columns.push_back(added);
    }
}

// Drops what a cell held as its value, unlinking a formula from the rows it read.
void DropCellValue(Sheet* sheet, SheetCell* cell, int column, int row) {
    // The unlink needs the old formula, so it must run before the value kind changes and before a
    // caller overwrites cell->formula. Type, font, colours and lock are untouched, so a cell keeps
    // its formatting when its value goes.
    if (cell->value == SheetValue::Formula) {
        UnlinkFormulaReader(sheet, column, row, cell->formula);
    }
    cell->value = SheetValue::Empty;
    cell->text.clear();
    cell->number = 0;
}

// The columns and rows a range covers; false for a range outside the limits or reversed.
struct CellSpan {
    // One-based and inclusive at both ends. A last below its first means an empty span, which
    // happens when the whole axis is asked for and its count is 0.
    int firstColumn, lastColumn, firstRow, lastRow;
};

// Each axis is resolved by itself: kSheetAll as the first index selects the whole axis and the
// matching last index is then ignored. Explicit ranges are checked against the fixed limits, not
// the current counts, so cells beyond the visible sheet can be formatted.
bool ResolveSpan(const Sheet* sheet, int firstColumn, int firstRow, int lastColumn, int lastRow, CellSpan* span) {
    if (firstColumn == kSheetAll) {
        span->firstColumn = 1;
        span->lastColumn = sheet->columnCount;
    } else {
        if (firstColumn < 1 || lastColumn < firstColumn || lastColumn > kMaxSheetColumns) {
            return false;
        }
        span->firstColumn = firstColumn;
        span->lastColumn = lastColumn;
    }
    if (firstRow == kSheetAll) {
        span->firstRow = 1;
        // All rows means the rows that exist now, by count or by storage. Rows added later do not
        // pick up formatting applied this way; only the whole-sheet default reaches them.
        span->lastRow = SheetRowExtent(sheet);
    } else {
        if (firstRow < 1 || lastRow < firstRow || lastRow > kMaxSheetRows) {
            return false;
        }
        span->firstRow = firstRow;
        span->lastRow = lastRow;
    }
    return true;
}

// Applies `set` to every cell of a range. For the whole sheet `setDefault` changes the default and
// `drop` takes the attribute off every stored cell, so that nothing overrides the new default.
template <typename Set, typename SetDefault, typename Drop>
bool ApplyToRange(Sheet* sheet, int firstColumn, int firstRow, int lastColumn, int lastRow, Set set,
                  SetDefault setDefault, Drop drop) {
    // Only when both axes are kSheetAll does the default change. A whole column or a whole row
    // goes through the loop below and stores the attribute in each of its cells.
    if (firstColumn == kSheetAll && firstRow == kSheetAll) {
        setDefault();
        for (auto& cells : sheet->rows) {
            for (SheetCell& cell : cells) {
                drop(cell);
            }
        }
        RequestSheetRepaint(sheet);
        return true;
    }
    // The span is resolved before any cell is touched, so a refused range changes nothing.
    CellSpan span;
    if (!ResolveSpan(sheet, firstColumn, firstRow, lastColumn, lastRow, &span)) {
        return false;
    }
    // Each cell in the span is created if it was not stored, so formatting one whole column with a
    // row count of 500 leaves at least 500 stored rows, even if none has a value. The span lies
    // within the limits, so the pointer from TouchSheetCell is not null.
    for (int row = span.firstRow; row <= span.lastRow; ++row) {
        for (int column = span.firstColumn; column <= span.lastColumn; ++column) {
            set(*TouchSheetCell(sheet, column, row));
        }
    }
    RequestSheetRepaint(sheet);
    return true;
}

// Changes one column, or with kSheetAll every column from 1 to the count.
template <typename Change> bool ApplyToColumns(Sheet* sheet, int column, Change change) {
    // A single column is checked against the fixed limit, not the column count, so a column can be
    // set up before the count reaches it.
    if (column < kSheetAll || column > kMaxSheetColumns) {
        return false;
    }
    int first = column == kSheetAll ? 1 : column;
    int last = column == kSheetAll ? sheet->columnCount : column;
    // The records must exist before the loop indexes them; growing inside the loop could also move
    // the record being changed.
    EnsureColumns(sheet, last);
    for (int c = first; c <= last; ++c) {
        change(sheet->columns[c]);
    }
    SheetLayoutChanged(sheet);
    return true;
}

// The stored cell's value changed: formulas reading it follow, and the window repaints.
void CellValueChanged(Sheet* sheet, int column, int row) {
    // Without any reader links no formula can depend on this cell, so the recompute is skipped.
    // Callers store the new value first, because the readers are computed from what the cell holds
    // now.
    if (!sheet->formulaReaders.empty()) {
        RecomputeFormulaReaders(sheet, column, row);
    }
    RequestSheetRepaint(sheet);
}

} // namespace

// Columns and rows are one-based here. These are the fixed limits of storage; the current column
// and row counts play no part.
bool IsSheetCellInLimits(int column, int row) {
    return column >= 1 && column <= kMaxSheetColumns && row >= 1 && row <= kMaxSheetRows;
}

// Lookup that never creates anything. Null means the cell is not stored, and the getters then
// answer with an empty value or the sheet's defaults. Rows differ in length, so the column is
// checked against its own row.
const SheetCell* FindSheetCell(const Sheet* sheet, int column, int row) {
    if (row < 1 || column < 1 || row > static_cast<int>(sheet->rows.size())) {
        return nullptr;
    }
    const auto& cells = sheet->rows[row - 1];
    if (column > static_cast<int>(cells.size())) {
        return nullptr;
    }
    return &cells[column - 1];
}

// Finds a cell or makes room for it; null only outside the limits. In an empty sheet, touching
// column 5 of row 3 makes three rows, of which only the third has cells, five of them. Growth can
// move stored cells, so a pointer from an earlier call must not be kept across this one.
SheetCell* TouchSheetCell(Sheet* sheet, int column, int row) {
    if (!IsSheetCellInLimits(column, row)) {
        return nullptr;
    }
    if (row > static_cast<int>(sheet->rows.size())) {
        sheet->rows.resize(row);
    }
    auto& cells = sheet->rows[row - 1];
    if (column > static_cast<int>(cells.size())) {
        cells.resize(column);
    }
    return &cells[column - 1];
}

Sheet* CreateSheet() {
    Sheet* sheet = new Sheet();
    // Types and fonts are referred to by index, and index 0 of each is the built-in default that
    // the two defaults below select. The font handle list gets a matching empty slot.
    sheet->types.push_back(DefaultCellType());
    sheet->fonts.push_back(DefaultSheetFont());
    sheet->fontHandles.push_back(nullptr);
    sheet->defaults.type = 0;
    sheet->defaults.font = 0;
    sheet->defaults.background = RGB(255, 255, 255);
    sheet->defaults.foreground = RGB(0, 0, 0);
    sheet->shading = {GetSysColor(COLOR_BTNFACE), GetSysColor(COLOR_BTNTEXT), GetSysColor(COLOR_BTNSHADOW),
                      GetSysColor(COLOR_BTNHIGHLIGHT)};
    sheet->tips = {SheetTipMode::Off, 500, RGB(255, 255, 225), RGB(0, 0, 0)};
    // Creates record 0, so the row header has its own width from the start.
    EnsureColumns(sheet, 0);
    return sheet;
}

// Accepts null. The font handles are released first, while the sheet that lists them still exists.
void FreeSheet(Sheet* sheet) {
    if (!sheet) {
        return;
    }
    ReleaseSheetFontHandles(sheet);
    delete sheet;
}

// An out-of-range count is ignored without notice. Lowering the count keeps the column records and
// stored cells beyond it, so raising it again brings them back.
void SetSheetColumnCount(Sheet* sheet, int count) {
    if (count < 0 || count > kMaxSheetColumns) {
        return;
    }
    sheet->columnCount = count;
    // Makes records 0 to count, so loops over the counted columns can index them.
    EnsureColumns(sheet, count);
    SheetLayoutChanged(sheet);
}

void SetSheetRowCount(Sheet* sheet, int count) {
    if (count < 0 || count > kMaxSheetRows) {
        return;
    }
    sheet->rowCount = count;
    SheetLayoutChanged(sheet);
}

// Storage and row count grow independently, so the larger one is the extent: 20 stored rows with a
// row count of 10 give 20.
int SheetRowExtent(const Sheet* sheet) {
    int stored = static_cast<int>(sheet->rows.size());
    return stored > sheet->rowCount ? stored : sheet->rowCount;
}

bool SetCellText(Sheet* sheet, int column, int row, const char* text) {
    SheetCell* cell = TouchSheetCell(sheet, column, row);
    if (!cell) {
        return false;
    }
    // The old value is dropped first, which also unlinks an old formula. Null or empty text stops
    // there and leaves the cell empty, yet its readers are still told.
    DropCellValue(sheet, cell, column, row);
    if (text && text[0]) {
        cell->value = SheetValue::Text;
        cell->text = text;
    }
    CellValueChanged(sheet, column, row);
    return true;
}

bool SetCellNumber(Sheet* sheet, int column, int row, double value) {
    SheetCell* cell = TouchSheetCell(sheet, column, row);
    // Infinities and NaN are refused before the old value is dropped, so a failed call leaves the
    // cell's value as it was.
    if (!cell || !std::isfinite(value)) {
        return false;
    }
    DropCellValue(sheet, cell, column, row);
    cell->value = SheetValue::Number;
    cell->number = value;
    CellValueChanged(sheet, column, row);
    return true;
}

bool SetCellInteger(Sheet* sheet, int column, int row, long value) {
    // A long has 32 bits on Windows, so the conversion to double is exact.
    return SetCellNumber(sheet, column, row, static_cast<double>(value));
}

bool SetCellFormula(Sheet* sheet, int column, int row, const char* formula) {
    SheetFormula parsed;
    // Parsing comes before the cell is touched, so a formula that does not parse neither creates a
    // cell nor loses the old value.
    if (!formula || !ParseSheetFormula(formula, &parsed)) {
        return false;
    }
    SheetCell* cell = TouchSheetCell(sheet, column, row);
    if (!cell) {
        return false;
    }
    // Must come before cell->formula is replaced, because the unlink uses the old formula to find
    // the links to remove.
    DropCellValue(sheet, cell, column, row);
    cell->value = SheetValue::Formula;
    // The source text is kept next to the parsed form; GetCellText does not return it but formats
    // the computed number.
    cell->text = formula;
    cell->formula = parsed;
    // Linked before it computes, so the formula cell's own readers see the first result.
    LinkFormulaReader(sheet, column, row, parsed);
    cell->number = EvaluateSheetFormula(sheet, parsed, column, row);
    CellValueChanged(sheet, column, row);
    return true;
}

bool ClearCellValue(Sheet* sheet, int column, int row) {
    if (!IsSheetCellInLimits(column, row)) {
        return false;
    }
    // A cell that is not stored is already empty, so success is reported without creating it.
    if (!FindSheetCell(sheet, column, row)) {
        return true;
    }
    DropCellValue(sheet, TouchSheetCell(sheet, column, row), column, row);
    CellValueChanged(sheet, column, row);
    return true;
}

std::string GetCellText(const Sheet* sheet, int column, int row) {
    const SheetCell* cell = FindSheetCell(sheet, column, row);
    if (!cell) {
        return std::string();
    }
    switch (cell->value) {
    case SheetValue::Text:
        return cell->text;
    case SheetValue::Number:
    case SheetValue::Formula:
        // Numbers and formula results are formatted by the cell's type, own or default, so
        // changing the type changes this text while the number stays the same.
        return FormatSheetNumber(GetCellType(sheet, column, row), cell->number);
    default:
        return std::string();
    }
}

// Succeeds for numbers and formula results only. On false the output is not written; text that
// looks like a number also gives false.
bool GetCellNumber(const Sheet* sheet, int column, int row, double* value) {
    const SheetCell* cell = FindSheetCell(sheet, column, row);
    if (!cell || (cell->value != SheetValue::Number && cell->value != SheetValue::Formula)) {
        return false;
    }
    *value = cell->number;
    return true;
}

bool GetCellInteger(const Sheet* sheet, int column, int row, long* value) {
    double number;
    if (!GetCellNumber(sheet, column, row, &number)) {
        return false;
    }
    *value = static_cast<long>(std::trunc(number));
    return true;
}

SheetValue GetCellValueKind(const Sheet* sheet, int column, int row) {
    const SheetCell* cell = FindSheetCell(sheet, column, row);
    return cell ? cell->value : SheetValue::Empty;
}

void ClearSheetCells(Sheet* sheet) {
    // Formatting stored in the cells goes along with their values. The sheet's defaults, columns
    // and counts stay. Reader links are emptied too, since no formula cell remains.
    sheet->rows.clear();
    sheet->formulaReaders.clear();
    RequestSheetRepaint(sheet);
}

// Moves stored rows down to make room: inserting 2 rows at row 5 turns the old row 5 into row 7
// and leaves 5 and 6 empty. The row count and the active cell are not changed here.
bool InsertSheetRows(Sheet* sheet, int row, int count) {
    if (row < 1 || count < 1 || row > kMaxSheetRows || count > kMaxSheetRows) {
        return false;
    }
    // At a position past the last stored row there is nothing to move, and the call still
    // succeeds.
    if (row <= static_cast<int>(sheet->rows.size())) {
        // Checked before the insertion, so a refusal leaves the rows as they were.
        if (sheet->rows.size() + count > static_cast<size_t>(kMaxSheetRows)) {
            return false;
        }
        sheet->rows.insert(sheet->rows.begin() + (row - 1), count, std::vector<SheetCell>());
        bool formulas = false;
        for (auto& cells : sheet->rows) {
            for (SheetCell& cell : cells) {
                if (cell.value == SheetValue::Formula) {
                    // Every stored formula is visited, including those above the insertion,
                    // because a formula in row 1 may read rows that have just moved.
                    ShiftFormulaRows(&cell.formula, row, count);
                    formulas = true;
                }
            }
        }
        // Reader links are made from cell positions and formula ranges, and both may have shifted,
        // so they are rebuilt once after all formulas are adjusted.
        if (formulas || !sheet->formulaReaders.empty()) {
            RebuildFormulaReaders(sheet);
        }
    }
    RequestSheetRepaint(sheet);
    return true;
}

bool SetCellType(Sheet* sheet, int firstColumn, int firstRow, int lastColumn, int lastRow,
                 const SheetCellType& type) {
    // The type is stored once in the sheet and cells keep its index. A negative index means it
    // could not be added, and no cell is changed.
    int16_t index = InternCellType(sheet, type);
    if (index < 0) {
        return false;
    }
    return ApplyToRange(
        sheet, firstColumn, firstRow, lastColumn, lastRow, [&](SheetCell& cell) { cell.type = index; },
        [&] { sheet->defaults.type = index; }, [](SheetCell& cell) { cell.type = -1; });
}

// CLR_INVALID in a cell means it takes the default colour, for background and foreground
// separately. Setting the whole sheet puts that marker back into each stored cell.
bool SetCellColours(Sheet* sheet, int firstColumn, int firstRow, int lastColumn, int lastRow,
                    COLORREF background, COLORREF foreground) {
    return ApplyToRange(
        sheet, firstColumn, firstRow, lastColumn, lastRow,
        [&](SheetCell& cell) {
            cell.background = background;
            cell.foreground = foreground;
        },
        [&] {
            sheet->defaults.background = background;
            sheet->defaults.foreground = foreground;
        },
        [](SheetCell& cell) {
            cell.background = CLR_INVALID;
            cell.foreground = CLR_INVALID;
        });
}

bool SetCellLock(Sheet* sheet, int firstColumn, int firstRow, int lastColumn, int lastRow, bool locked) {
    // A cell's lock has three states, so an explicit Unlocked can override a locked default;
    // Inherit defers to the default.
    SheetLock lock = locked ? SheetLock::Locked : SheetLock::Unlocked;
    return ApplyToRange(
        sheet, firstColumn, firstRow, lastColumn, lastRow, [&](SheetCell& cell) { cell.lock = lock; },
        [&] { sheet->defaults.locked = locked; }, [](SheetCell& cell) { cell.lock = SheetLock::Inherit; });
}

bool SetCellFont(Sheet* sheet, int firstColumn, int firstRow, int lastColumn, int lastRow, HFONT font,
                 bool takeFont) {
    LOGFONTA description;
    // The description is copied out of the font here, so the handle is not needed afterwards and
    // can be deleted.
    bool described = font && GetObjectA(font, sizeof description, &description) == sizeof description;
    // With takeFont the handle is consumed whatever the result, even if the description could not
    // be read or the range is refused below. The caller must not use it again.
    if (font && takeFont) {
        DeleteObject(font);
    }
    if (!described) {
        return false;
    }
    int16_t index = InternSheetFont(sheet, description);
    if (index < 0) {
        return false;
    }
    return ApplyToRange(
        sheet, firstColumn, firstRow, lastColumn, lastRow, [&](SheetCell& cell) { cell.font = index; },
        [&] {
            sheet->defaults.font = index;
            // Measures kept for the old default font are dropped before the layout is told of the
            // change.
            ForgetSheetMeasures(sheet);
            SheetLayoutChanged(sheet);
        },
        [](SheetCell& cell) { cell.font = -1; });
}

const SheetCellType& GetCellType(const Sheet* sheet, int column, int row) {
    const SheetCell* cell = FindSheetCell(sheet, column, row);
    // A negative index marks a cell without its own type. The result refers to an entry in the
    // sheet's own list, so it must not outlive the sheet.
    int index = cell && cell->type >= 0 ? cell->type : sheet->defaults.type;
    return sheet->types[index];
}

// Either output may be null when the caller wants only one colour.
void GetCellColours(const Sheet* sheet, int column, int row, COLORREF* background, COLORREF* foreground) {
    const SheetCell* cell = FindSheetCell(sheet, column, row);
    if (background) {
        *background = cell && cell->background != CLR_INVALID ? cell->background : sheet->defaults.background;
    }
    if (foreground) {
        *foreground = cell && cell->foreground != CLR_INVALID ? cell->foreground : sheet->defaults.foreground;
    }
}

bool IsCellLocked(const Sheet* sheet, int column, int row) {
    const SheetCell* cell = FindSheetCell(sheet, column, row);
    if (cell && cell->lock != SheetLock::Inherit) {
        return cell->lock == SheetLock::Locked;
    }
    return sheet->defaults.locked;
}

int CellFontIndex(const Sheet* sheet, int column, int row) {
    const SheetCell* cell = FindSheetCell(sheet, column, row);
    return cell && cell->font >= 0 ? cell->font : sheet->defaults.font;
}

bool GetCellFont(const Sheet* sheet, int column, int row, LOGFONTA* font) {
    if (!IsSheetCellInLimits(column, row)) {
        return false;
    }
    *font = sheet->fonts[CellFontIndex(sheet, column, row)];
    return true;
}

bool IsCellEditable(const Sheet* sheet, int column, int row) {
    // Uses the current counts rather than the fixed limits, so a stored cell outside the visible
    // sheet is not editable.
    if (column < 1 || column > sheet->columnCount || row < 1 || row > sheet->rowCount ||
        IsColumnHidden(sheet, column)) {
        return false;
    }
    // Only cells of the number kind accept editing. Their lock matters only while the protect
    // option is on.
    if (GetCellType(sheet, column, row).kind != SheetCellKind::Number) {
        return false;
    }
    return !HasSheetOption(sheet, kSheetProtectLocked) || !IsCellLocked(sheet, column, row);
}

bool SetColumnPixelWidth(Sheet* sheet, int column, int pixels) {
    // The callback sets only the width, so a hidden column stays hidden and shows the new width
    // once it is unhidden.
    return pixels >= 0 && ApplyToColumns(sheet, column, [&](SheetColumn& c) { c.width = pixels; });
}

int GetColumnPixelWidth(const Sheet* sheet, int column) {
    if (column < 0 || column > kMaxSheetColumns) {
        return 0;
    }
    if (column >= static_cast<int>(sheet->columns.size())) {
        return kDefaultColumnPixels;
    }
    // The stored width is returned even for a hidden column; callers that care check
    // IsColumnHidden.
    return sheet->columns[column].width;
}

bool SetColumnWidth(Sheet* sheet, int column, double characters) {
    // Written as a negated comparison so that NaN is refused too. The upper bound keeps the pixel
    // result small enough for an int.
    if (!(characters >= 0) || characters > 10000) {
        return false;
    }
    // With characters 7 pixels wide, 10.5 characters make 73.5, which rounds to 74 pixels.
    // GetColumnWidth would then give about 10.57, so a width may not read back exactly.
    return SetColumnPixelWidth(sheet, column, static_cast<int>(std::lround(characters * SheetCharacterWidth(sheet))));
}

double GetColumnWidth(Sheet* sheet, int column) {
    return GetColumnPixelWidth(sheet, column) / SheetCharacterWidth(sheet);
}

bool SetColumnHidden(Sheet* sheet, int column, bool hidden) {
    return ApplyToColumns(sheet, column, [&](SheetColumn& c) { c.hidden = hidden; });
}

bool IsColumnHidden(const Sheet* sheet, int column) {
    return column >= 0 && column < static_cast<int>(sheet->columns.size()) && sheet->columns[column].hidden;
}

bool SetColumnHeaderText(Sheet* sheet, int column, const char* text) {
    if (column < 0 || column > kMaxSheetColumns) {
        return false;
    }
    EnsureColumns(sheet, column);
    sheet->columns[column].header = text ? text : "";
    RequestSheetRepaint(sheet);
    return true;
}

std::string GetColumnHeaderText(const Sheet* sheet, int column) {
    if (column < 0 || column >= static_cast<int>(sheet->columns.size())) {
        return std::string();
    }
    return sheet->columns[column].header;
}

// Finishes a running edit while the active cell is still the old one, then clamps the new position
// into the counts. In a sheet of 10 rows, row 15 becomes 10. An empty sheet counts as one cell, so
// the position never falls below 1.
void SetActiveCell(Sheet* sheet, int column, int row) {
    FinishSheetEdit(sheet);
    int lastColumn = sheet->columnCount > 0 ? sheet->columnCount : 1;
    int lastRow = sheet->rowCount > 0 ? sheet->rowCount : 1;
    sheet->activeColumn = column < 1 ? 1 : (column > lastColumn ? lastColumn : column);
    sheet->activeRow = row < 1 ? 1 : (row > lastRow ? lastRow : row);
    ShowSheetCell(sheet, sheet->activeColumn, sheet->activeRow);
    RequestSheetRepaint(sheet);
}

void GetActiveCell(const Sheet* sheet, int* column, int* row) {
    *column = sheet->activeColumn;
    *row = sheet->activeRow;
}

void SetSheetOption(Sheet* sheet, SheetOption option, bool on) {
    if (on) {
        sheet->options |= option;
    } else {
        // Clears this option's bit and leaves the others set. Neither branch asks for a repaint.
        sheet->options &= ~static_cast<uint32_t>(option);
    }
}

bool HasSheetOption(const Sheet* sheet, SheetOption option) {
    return (sheet->options & option) != 0;
}

void SetHeaderShading(Sheet* sheet, const SheetHeaderShading& shading) {
    sheet->shading = shading;
    RequestSheetRepaint(sheet);
}

void SetSheetFlat(Sheet* sheet, bool flat) {
    sheet->flat = flat;
    SheetLayoutChanged(sheet);
}

SheetTextTips GetTextTips(const Sheet* sheet) {
    return sheet->tips;
}

void SetTextTips(Sheet* sheet, const SheetTextTips& tips) {
    sheet->tips = tips;
}

// Reads the letters as a base-26 number whose digits run from 1 to 26: A is 1, Z is 26, AA is 27
// and AB is 1 * 26 + 2 = 28. 0 means not a column, which is unambiguous as columns start at 1.
// Three letters give at most 18278, so the sum cannot overflow.
int ColumnFromLetters(const char* letters, int length) {
    if (length < 1 || length > 3) {
        return 0;
    }
    int column = 0;
    for (int i = 0; i < length; ++i) {
        char c = letters[i];
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
        if (c < 'A' || c > 'Z') {
            return 0;
        }
        column = column * 26 + (c - 'A' + 1);
    }
    return column <= kMaxSheetColumns ? column : 0;
}

void RequestSheetRepaint(Sheet* sheet) {
    // The flag folds many changes into one invalidation: while it is set, further calls do
    // nothing, so a paint has to reset it. A sheet without a window skips this and leaves the flag
    // clear.
    if (sheet->window && !sheet->view.repaintPending) {
        sheet->view.repaintPending = true;
        InvalidateRect(sheet->window, nullptr, FALSE);
    }
}
