// A spreadsheet sheet as a record: cells holding texts, numbers or a row-product formula, the
// cell types that show numbers as money or counts, colours, fonts and locks of cells, and the
// column layout its window draws. Everything here works without a window; a sheet that belongs
// to a window (sheet_window.h) repaints itself after each change.
#pragma once
#include <windows.h>

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

// A column or row argument that stands for every column or every row.
constexpr int kSheetAll = -1;
constexpr int kMaxSheetColumns = 512;
constexpr int kMaxSheetRows = 1000000;

// What a cell type shows: the control's default (texts as they are, numbers plainly), a static
// text, or a formatted number that can be typed into.
enum class SheetCellKind : uint8_t { Default, StaticText, Number };
enum class SheetAlign : uint8_t { Left, Centre, Right };
enum class SheetVerticalAlign : uint8_t { Top, Centre, Bottom };

struct SheetCellType {
    SheetCellKind kind;
    SheetAlign align;
    SheetVerticalAlign verticalAlign;
    uint8_t integerDigits;    // numbers: digits allowed before the decimal sign
    uint8_t decimals;         // numbers: digits shown after it
    bool separators;          // numbers: thousands grouped with thousandsSign
    char currencySign;        // numbers: shown before the digits; 0 for none
    char decimalSign;         // numbers: 0 stands for '.'
    char thousandsSign;
    double minimum;           // numbers: typed values outside [minimum, maximum] are refused
    double maximum;
};

// The cell types callers build most.
SheetCellType MakeStaticTextType(SheetAlign align, SheetVerticalAlign vertical = SheetVerticalAlign::Centre);
SheetCellType MakeNumberType(int integerDigits, int decimals, double minimum, double maximum, char currencySign,
                             char decimalSign, char thousandsSign, bool separators);
bool SameCellType(const SheetCellType& a, const SheetCellType& b);

// The text a number shows in a cell of this type ("-$1,234.50").
std::string FormatSheetNumber(const SheetCellType& type, double value);

// Reads a typed number: blanks, the currency sign and the thousands sign are skipped, the decimal
// sign (or '.') separates the decimals, a leading '-' makes it negative. False for anything else,
// an empty text included.
bool ParseSheetNumber(const SheetCellType& type, const char* text, double* value);

enum class SheetValue : uint8_t { Empty, Text, Number, Formula };
enum class SheetLock : uint8_t { Inherit, Locked, Unlocked };

// "PRODUCT(C#:D#)": the product of the cells of a range, each end a column letter and a row
// number or '#', the formula's own row.
struct SheetFormula {
    int16_t firstColumn, lastColumn;
    int32_t firstRow, lastRow;      // absolute rows; ignored where the matching flag is set
    bool firstRowOwn, lastRowOwn;   // '#'
};

// Attributes left at Inherit / -1 / CLR_INVALID take the sheet's default for every cell.
struct SheetCell {
    std::string text;                           // the text, or the formula as it was given
    double number = 0;                          // the number, or the formula's last result
    SheetValue value = SheetValue::Empty;
    SheetLock lock = SheetLock::Inherit;
    int16_t type = -1;                          // index in Sheet::types; -1 inherits
    int16_t font = -1;                          // index in Sheet::fonts; -1 inherits
    COLORREF background = CLR_INVALID;
    COLORREF foreground = CLR_INVALID;
    SheetFormula formula = {};                  // while value is Formula
};

// The sheet-wide defaults that "every cell" operations set.
struct SheetDefaults {
    int16_t type;
    int16_t font;
    COLORREF background;
    COLORREF foreground;
    bool locked;
};

struct SheetColumn {
    int width;                      // pixels
    bool hidden;
    std::string header;             // text of the column-header cell; empty shows the letter
};

// Colours of the column and row headers: the face, its text, and the two bevel edges.
struct SheetHeaderShading {
    COLORREF face, text, darkEdge, lightEdge;
};

// Text tips: with AskParent the sheet asks its parent for the tip of a cell the mouse rests on.
enum class SheetTipMode : uint8_t { Off, AskParent };
struct SheetTextTips {
    SheetTipMode mode;
    uint32_t delay;                 // milliseconds the mouse rests before the parent is asked
    COLORREF background, foreground;
};

// Boolean options. ProtectLocked makes locks refuse typing (without it every number cell takes
// typed values); EnterMovesDown makes Enter, which ends an edit, go on to the next row.
enum SheetOption : uint32_t {
    kSheetProtectLocked = 1u << 0,
    kSheetEnterMovesDown = 1u << 1,
};

// State of the sheet's window: the in-place editor and the text tip.
struct SheetView {
    HWND editor;
    WNDPROC editorProc;
    int editColumn, editRow;
    std::string editOriginal;       // the text the editor started with
    HWND tip;
    int hoverColumn, hoverRow;
    bool tipPending;
    int wheelRemainder;
    bool repaintPending;
};

struct Sheet {
    int columnCount = 0;
    int rowCount = 0;
    std::vector<SheetColumn> columns;                // [0] is the row-header column
    std::vector<std::vector<SheetCell>> rows;        // rows[row - 1][column - 1], grown on demand
    SheetDefaults defaults = {};
    std::vector<SheetCellType> types;                // [0] is the control's default type
    std::vector<LOGFONTA> fonts;                     // [0] is the control's default font
    std::vector<HFONT> fontHandles;                  // created on first use, parallel to fonts
    int activeColumn = 1;
    int activeRow = 1;
    int topRow = 1;                                  // first scrolled row and column shown
    int leftColumn = 1;
    uint32_t options = 0;
    bool flat = false;
    SheetHeaderShading shading = {};
    SheetTextTips tips = {};
    // Rows a formula reads, each with the formula cells (column, row) that read it.
    std::unordered_map<int32_t, std::vector<std::pair<int16_t, int32_t>>> formulaReaders;
    double characterWidth = 0;                       // measured on first use, 0 while unknown
    int rowHeight = 0;
    HWND window = nullptr;                           // null for a sheet without a window
    SheetView view = {};
};

// A new empty sheet with the control's defaults (no columns, no rows); FreeSheet releases it.
Sheet* CreateSheet();
void FreeSheet(Sheet* sheet);

// Counts. Cells may be written beyond them (a list grows first and is counted after); the counts
// bound what the window shows and what "all rows" and "all columns" mean.
void SetSheetColumnCount(Sheet* sheet, int count);
void SetSheetRowCount(Sheet* sheet, int count);
// Rows that "every row" covers: the row count, or the last row holding a cell when further.
int SheetRowExtent(const Sheet* sheet);

// Values. Columns and rows count from 1; out-of-range cells are refused (false). Writing a cell
// recomputes the formulas that read it.
bool SetCellText(Sheet* sheet, int column, int row, const char* text);
bool SetCellNumber(Sheet* sheet, int column, int row, double value);
bool SetCellInteger(Sheet* sheet, int column, int row, long value);
// Sets the formula and computes it; false (cell unchanged) for a formula the sheet cannot read.
bool SetCellFormula(Sheet* sheet, int column, int row, const char* formula);
// Empties the value of one cell, keeping its formatting.
bool ClearCellValue(Sheet* sheet, int column, int row);
// The text the cell shows: its text, or its number (or formula result) in its cell type.
std::string GetCellText(const Sheet* sheet, int column, int row);
// The number of a number or formula cell; false (value untouched) for empty and text cells.
bool GetCellNumber(const Sheet* sheet, int column, int row, double* value);
bool GetCellInteger(const Sheet* sheet, int column, int row, long* value);
SheetValue GetCellValueKind(const Sheet* sheet, int column, int row);

// Empties every cell and drops every cell's own formatting; the sheet-wide defaults, the counts
// and the column layout stay.
void ClearSheetCells(Sheet* sheet);

// Inserts `count` empty rows before `row`: the cells from there on move down with their values,
// types, colours, fonts and locks. The row count is not changed.
bool InsertSheetRows(Sheet* sheet, int row, int count);

// Formatting of a range: columns first..last and rows first..last (inclusive). A first column of
// kSheetAll covers every column, a first row of kSheetAll every row; both kSheetAll set the
// sheet-wide default and drop that attribute from every cell.
bool SetCellType(Sheet* sheet, int firstColumn, int firstRow, int lastColumn, int lastRow,
                 const SheetCellType& type);
bool SetCellColours(Sheet* sheet, int firstColumn, int firstRow, int lastColumn, int lastRow,
                    COLORREF background, COLORREF foreground);
bool SetCellLock(Sheet* sheet, int firstColumn, int firstRow, int lastColumn, int lastRow, bool locked);
// Sets a font; with `takeFont` the sheet deletes `font` (it keeps a description, not the handle).
bool SetCellFont(Sheet* sheet, int firstColumn, int firstRow, int lastColumn, int lastRow, HFONT font,
                 bool takeFont);

const SheetCellType& GetCellType(const Sheet* sheet, int column, int row);
void GetCellColours(const Sheet* sheet, int column, int row, COLORREF* background, COLORREF* foreground);
bool IsCellLocked(const Sheet* sheet, int column, int row);
// The description of the cell's font; false only for a cell outside the sheet's limits.
bool GetCellFont(const Sheet* sheet, int column, int row, LOGFONTA* font);
// The handle of a font of the table (owned by the sheet).
HFONT SheetFontHandle(Sheet* sheet, int fontIndex);
int CellFontIndex(const Sheet* sheet, int column, int row);

// True when typing into the cell is allowed: a number cell, unlocked unless locks are off.
bool IsCellEditable(const Sheet* sheet, int column, int row);

// Columns. Column 0 is the row-header column; kSheetAll sets every column from 1 to the count.
// Widths in characters use the width of a digit of the sheet's default font.
bool SetColumnPixelWidth(Sheet* sheet, int column, int pixels);
int GetColumnPixelWidth(const Sheet* sheet, int column);
bool SetColumnWidth(Sheet* sheet, int column, double characters);
double GetColumnWidth(Sheet* sheet, int column);
bool SetColumnHidden(Sheet* sheet, int column, bool hidden);
bool IsColumnHidden(const Sheet* sheet, int column);
bool SetColumnHeaderText(Sheet* sheet, int column, const char* text);
std::string GetColumnHeaderText(const Sheet* sheet, int column);
// Pixels of one width character, and the height of every row, in the sheet's default font.
double SheetCharacterWidth(Sheet* sheet);
int SheetRowHeight(Sheet* sheet);

// The active cell; setting it ends an edit in progress (the typed value is kept, or dropped when
// it is no number) and clamps it to the counts.
void SetActiveCell(Sheet* sheet, int column, int row);
void GetActiveCell(const Sheet* sheet, int* column, int* row);

void SetSheetOption(Sheet* sheet, SheetOption option, bool on);
bool HasSheetOption(const Sheet* sheet, SheetOption option);
void SetHeaderShading(Sheet* sheet, const SheetHeaderShading& shading);
// Flat: no sunken border around the grid.
void SetSheetFlat(Sheet* sheet, bool flat);
SheetTextTips GetTextTips(const Sheet* sheet);
void SetTextTips(Sheet* sheet, const SheetTextTips& tips);

// The column letters of a formula reference: 1 "A", 26 "Z", 27 "AA"; 0 for a text that is none.
int ColumnFromLetters(const char* letters, int length);

// Asks the sheet's window, if any, to repaint (once, however many changes come before it paints).
void RequestSheetRepaint(Sheet* sheet);
