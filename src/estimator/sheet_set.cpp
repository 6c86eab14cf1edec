// The estimator's sheet windows, their colours and the set-up of the estimate sheets.
#include "estimator/sheet_set.h"

#include <algorithm>

#include "core/base/language.h"
#include "estimator/cost_list_block.h"
#include "estimator/cost_list_sheets.h"
#include "estimator/estimate_records.h"
#include "estimator/estimator_state.h"
#include "estimator/totals_sheet.h"
#include "spreadsheet/sheet_window.h"

namespace {

// Lets the global colour set start with its defaults, before any window or cost list exists.
SheetColors DefaultColors() {
    SheetColors colors;
    SetDefaultSheetColors(&colors);
    return colors;
}

constexpr int kIconColumnPixels = 35;
constexpr int kMinRowHeaderPixels = 30;
constexpr int kFallbackRowHeaderPixels = 40;
// Twelve digits before the point and two after it, matching the 12 and 2 given to the money cell
// type.
constexpr double kMoneyLimit = 999999999999.99;
constexpr UINT kProgressStep = 0x0405; // PBM_STEPIT

// The nine estimate sheets in the order of the View menu: the overview, then categories 101..108.
HWND SheetSet::*const kEstimateSheets[] = {&SheetSet::Overview,   &SheetSet::Foundation, &SheetSet::Floor,
                                           &SheetSet::Electrical, &SheetSet::Plumbing,   &SheetSet::Roofing,
                                           &SheetSet::Hvac,       &SheetSet::Deck,       &SheetSet::Landscaping};

// A sign of several characters is cut to its first: "kr" gives "k". The buffer starts empty, so a
// call that writes nothing gives the zero character.
char FirstLocaleCharacter(LCTYPE type) {
    char value[16] = "";
    GetLocaleInfoA(LOCALE_USER_DEFAULT, type, value, sizeof value);
    return value[0];
}

// The three-dimensional header look of the estimate sheets.
const SheetHeaderShading kHeaderShading = {RGB(180, 180, 180), RGB(0, 0, 0), RGB(100, 100, 100), RGB(200, 200, 200)};

} // namespace

SheetSet g_Sheets = {};
SheetColors g_SheetColors = DefaultColors();
SheetFillState g_SheetFill = {};

// Each channel is narrowed to a byte, so values must stay within 0 to 255; 256 would wrap to 0.
COLORREF SheetColourRef(const SheetColour& colour) {
    return RGB(static_cast<BYTE>(colour.red), static_cast<BYTE>(colour.green), static_cast<BYTE>(colour.blue));
}

void SetDefaultSheetColors(SheetColors* colors) {
    colors->CellsBackground = {255, 255, 255};
    colors->Text = {0, 0, 0};
    colors->ScheduleHeader = {255, 204, 197};
    colors->CategoryHeader = {166, 202, 240};
    colors->TotalRow = {210, 210, 210};
    colors->UnitCostCell = {224, 255, 224};
}

SheetCellType MoneyCellType() {
    return MakeNumberType(12, 2, -kMoneyLimit, kMoneyLimit, FirstLocaleCharacter(LOCALE_SCURRENCY),
                          FirstLocaleCharacter(LOCALE_SMONDECIMALSEP), FirstLocaleCharacter(LOCALE_SMONTHOUSANDSEP),
                          true);
}

SheetCellType WholeNumberCellType() {
    // Passes 0 where the money type has its currency character, and asks for no decimals.
    return MakeNumberType(12, 0, -kMoneyLimit, kMoneyLimit, 0, FirstLocaleCharacter(LOCALE_SMONDECIMALSEP),
                          FirstLocaleCharacter(LOCALE_SMONTHOUSANDSEP), true);
}

int FrameClientWidth() {
    // The rectangle starts zeroed, so a missing frame gives 0. A client rectangle begins at 0,
    // which makes its right edge the width.
    RECT client = {};
    if (g_EstimatorState.frameWindow) {
        GetClientRect(g_EstimatorState.frameWindow, &client);
    }
    return client.right;
}

HWND EstimateSheetAt(int index) {
    return index >= 0 && index < kEstimateSheetCount ? g_Sheets.*kEstimateSheets[index] : nullptr;
}

HWND CategorySheet(int16_t category) {
    if (category < kEstimateCategoryFoundation || category > kEstimateCategoryLandscaping) {
        return g_Sheets.Overview;
    }
    // The category less 100 is the index in the table: 105 gives 5, the roofing sheet. The order
    // of the table and the category numbers must therefore stay in step.
    return g_Sheets.*kEstimateSheets[category - kEstimateCategoryOverview];
}

int16_t SheetCategory(HWND sheet) {
    // Sheets that could not be made are null in the set, so without this test a null handle would
    // match the first of them and get its category.
    if (!sheet) {
        return 0;
    }
    for (int i = 0; i < kEstimateSheetCount; ++i) {
        if (g_Sheets.*kEstimateSheets[i] == sheet) {
            return static_cast<int16_t>(kEstimateCategoryOverview + i);
        }
    }
    return 0;
}

void CreateEstimateSheets(HWND parent) {
    if (!parent) {
        return;
    }
    // The window class is registered and the sheets are created under the parent's own module
    // instance. Registration has to come first, since creation looks the class up by name.
    HINSTANCE instance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrA(parent, GWLP_HINSTANCE));
    RegisterSheetWindowClass(instance);
    auto create = [&](int id) {
        // For a child window the menu argument carries the control id, hence the cast.
        return CreateWindowExA(0, kSheetWindowClass, "", WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP, 0, 0, 0, 0,
                               parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), instance, nullptr);
    };
    for (int i = 0; i < kEstimateSheetCount; ++i) {
        // Ids run from 100 to 108 in table order, so a sheet's id equals its category.
        g_Sheets.*kEstimateSheets[i] = create(kOverviewSheetId + i);
    }
    // These four share one id, so a message from them can be told apart only by its window handle.
    g_Sheets.MasterCostList = create(kOtherSheetId);
    g_Sheets.FilteredCostList = create(kOtherSheetId);
    g_Sheets.PrivateCostList = create(kOtherSheetId);
    g_Sheets.Totals = create(kOtherSheetId);
    // Visible is a second handle to one of the sheets, not a window of its own.
    g_Sheets.Visible = g_Sheets.Overview;
}

void ForgetEstimateSheets() {
    // Drops the handles without destroying anything: child windows go with their parent.
    // Afterwards SheetCategory finds no sheet.
    g_Sheets = {};
}

int MeasureRowHeaderWidth(HWND sheetWindow) {
    Sheet* sheet = SheetOf(sheetWindow);
    LOGFONTA description;
    if (!sheet || !GetCellFont(sheet, 1, 1, &description)) {
        return -1;
    }
    // The font made here belongs to this function and is deleted at its end. It must be selected
    // out of the device context first, because a font still selected must not be deleted; the
    // context is then released to its window.
    HFONT font = CreateFontIndirectA(&description);
    HDC dc = GetDC(sheetWindow);
    int width = -1;
    if (font && dc) {
        HGDIOBJ previous = SelectObject(dc, font);
        SIZE size;
        // The widest row number the sheets show; measured, since average character widths differ
        // between fonts that stand in for one another.
        if (GetTextExtentPoint32A(dc, "8888", 4, &size)) {
            width = std::max<int>(size.cx, kMinRowHeaderPixels);
        }
        SelectObject(dc, previous);
    }
    if (dc) {
        ReleaseDC(sheetWindow, dc);
    }
    if (font) {
        DeleteObject(font);
    }
    return width;
}

void ApplyEstimateColumnTypes(HWND sheetWindow, int rows) {
    Sheet* sheet = SheetOf(sheetWindow);
    if (!sheet || rows < 1) {
        return;
    }
    // The types cover only rows 1 to the given count, so rows added later need another call.
    // Column 1 keeps the type it has.
    SetCellType(sheet, 2, 1, 2, rows, MakeStaticTextType(SheetAlign::Left));
    SetCellType(sheet, 3, 1, 3, rows, MoneyCellType());
    SetCellType(sheet, 4, 1, 4, rows, WholeNumberCellType());
    SetCellType(sheet, 5, 1, 5, rows, MoneyCellType());
}

void SetupSheet(HWND sheetWindow) {
    // The steps build on each other: the font must be set before the row header is measured with
    // it, the rows and columns shaped before they get widths and types, and the locks come last.
    Sheet* sheet = SheetOf(sheetWindow);
    if (!sheet) {
        return;
    }
    if (HFONT font = CreateFontIndirectA(&g_EstimatorState.sheetFont)) {
        SetCellFont(sheet, kSheetAll, kSheetAll, 0, 0, font, true);
    }
    int rowHeaderWidth = MeasureRowHeaderWidth(sheetWindow);
    if (rowHeaderWidth > 0) {
        SetColumnPixelWidth(sheet, 0, rowHeaderWidth);
    } else {
        // The fallback only enters the width sum below; column 0 itself keeps the width it had.
        rowHeaderWidth = kFallbackRowHeaderPixels;
    }
    int rows = ShapeEstimateSheet(sheet, " ");
    SetHeaderShading(sheet, kHeaderShading);

    SetColumnPixelWidth(sheet, 1, kIconColumnPixels);
    SetColumnHidden(sheet, 1, false);
    SetColumnWidth(sheet, 3, 10);
    SetColumnWidth(sheet, 4, 10);
    SetColumnWidth(sheet, 5, 12);
    // Columns 3 to 5 were not set in pixels, so their widths are read back in pixels for the sum.
    int others = GetColumnPixelWidth(sheet, 1) + GetColumnPixelWidth(sheet, 3) + GetColumnPixelWidth(sheet, 4) +
                 GetColumnPixelWidth(sheet, 5);
    ApplyEstimateColumnTypes(sheetWindow, rows);
    // The description column takes what is left of the frame. With a client width of 1000, a row
    // header of 40 and 291 for the other columns it gets 1000 - 56 - 291 - 16 = 637.
    int description = FrameClientWidth() - (rowHeaderWidth + 16) - others - 16;
    // A narrow or missing frame makes the rest negative, which becomes a width of 0.
    SetColumnPixelWidth(sheet, 2, std::max(0, description));
    LockEstimateSheet(sheet);
}

int ShapeEstimateSheet(Sheet* sheet, const char* firstHeader) {
    // Read, changed and written back, so that the other tip settings of the sheet survive.
    SheetTextTips tips = GetTextTips(sheet);
    tips.mode = SheetTipMode::AskParent;
    SetTextTips(sheet, tips);
    int rows = std::max(1, EstimateRowCount);
    SetSheetRowCount(sheet, rows);
    SetSheetColumnCount(sheet, 5);
    SetColumnHeaderText(sheet, 1, GetLocalizedString(firstHeader));
    SetColumnHeaderText(sheet, 2, GetLocalizedString("Description"));
    SetColumnHeaderText(sheet, 3, GetLocalizedString("Unit Cost"));
    // The escaped byte is the plus-minus sign of the Windows Western code page. The whole string
    // is also the key of the localized text, so it must not be changed here alone.
    SetColumnHeaderText(sheet, 4, GetLocalizedString("Quantity(\xB1)"));
    SetColumnHeaderText(sheet, 5, GetLocalizedString("Total Cost"));
    return rows;
}

void LockEstimateSheet(Sheet* sheet) {
    SetCellLock(sheet, kSheetAll, kSheetAll, 0, 0, true);
    SetSheetOption(sheet, kSheetProtectLocked, true);
    SetSheetOption(sheet, kSheetEnterMovesDown, true);
    SetSheetFlat(sheet, true);
}

void ResetSheetColoursAndOptions() {
    // Colours are settled before the sheets are set up. A nonzero rowsRead keeps the set as it
    // stands.
    if (!g_CostListBlock.rowsRead) {
        SetDefaultSheetColors(&g_SheetColors);
    }
    SetupMasterCostListSheet();
    for (int i = 0; i < kEstimateSheetCount; ++i) {
        SetupSheet(g_Sheets.*kEstimateSheets[i]);
    }
    SetupTotalsSheet(g_Sheets.Totals);
    // Has to follow the loop: it measures with the font SetupSheet gave the overview, then
    // replaces the widths that the sheets got one by one.
    FitRowHeaderWidths();
    if (g_EstimatorState.progressBar) {
        SendMessageA(g_EstimatorState.progressBar, kProgressStep, 0, 0);
    }
}

// One width, taken from the overview, goes to all the listed sheets so that their first columns
// line up. The visible sheet may appear twice in the list, which only sets the same width again.
// When nothing can be measured, the widths stay.
void FitRowHeaderWidths() {
    int width = MeasureRowHeaderWidth(g_Sheets.Overview);
    if (width < 0) {
        return;
    }
    // The cost list read from the exchange file keeps its own width.
    HWND sheets[] = {g_Sheets.Visible, g_Sheets.Overview,       g_Sheets.Foundation, g_Sheets.Floor,
                     g_Sheets.Electrical, g_Sheets.Plumbing,     g_Sheets.Roofing,    g_Sheets.Hvac,
                     g_Sheets.Deck,       g_Sheets.Landscaping,  g_Sheets.MasterCostList, g_Sheets.Totals,
                     g_Sheets.FilteredCostList};
    for (HWND window : sheets) {
        if (Sheet* sheet = SheetOf(window)) {
            SetColumnPixelWidth(sheet, 0, width);
        }
    }
}

// SetupSheet always shows the icon column, so this has to run after it for a hidden column to stay
// hidden. The description column keeps its width either way.
void ApplyItemColumnVisibility() {
    for (int i = 0; i < kEstimateSheetCount; ++i) {
        Sheet* sheet = SheetOf(g_Sheets.*kEstimateSheets[i]);
        if (!sheet) {
            continue;
        }
        if (g_EstimatorState.iconColumn) {
            SetColumnPixelWidth(sheet, 1, kIconColumnPixels);
            SetColumnHidden(sheet, 1, false);
        } else {
            SetColumnHidden(sheet, 1, true);
        }
    }
}

void ColourSheetRow(HWND sheetWindow, int row, int lastColumn, const SheetColour& background) {
    if (Sheet* sheet = SheetOf(sheetWindow)) {
        SetCellColours(sheet, 1, row, lastColumn, row, SheetColourRef(background), SheetColourRef(g_SheetColors.Text));
    }
}
