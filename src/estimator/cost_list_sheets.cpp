// The cost-list sheets: the master list, the filtered list of the current design and the list of
// the stored cost block; building them from the estimate, merging into the master list, and
// pricing the items from a list.
#include "estimator/cost_list_sheets.h"

#include <string>
#include <unordered_map>

#include "core/base/language.h"
#include "estimator/estimate_records.h"
#include "estimator/estimate_sheets.h"
#include "estimator/sheet_set.h"
#include "spreadsheet/sheet_window.h"

namespace {

// Rows of a cost list that the set-up locks; rows written later are unlocked where they hold a
// cost.
constexpr int kLockedListRows = 1000;
constexpr COLORREF kListText = RGB(0, 0, 0);

// Texts match without regard to case over their whole length; an empty text matches nothing.
bool TextsMatch(const std::string& a, const char* b) {
    return !a.empty() && b && b[0] && _stricmp(a.c_str(), b) == 0;
}

// The key under which TextsMatch finds a text: its ASCII letters in lower case.
std::string MatchKey(const char* text) {
    std::string key(text);
    for (char& c : key) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return key;
}

std::string FirstColumnText(const Sheet* sheet, int row) {
    return GetCellText(sheet, 1, row);
}

bool IsGroupRow(const Sheet* sheet, int row) {
    COLORREF background;
    GetCellColours(sheet, 1, row, &background, nullptr);
    return background == SheetColourRef(g_SheetColors.CategoryHeader);
}

// Columns, headers, widths, locks and options of a cost list.
void ConfigureCostList(Sheet* sheet) {
    SetSheetColumnCount(sheet, 2);
    SetColumnHeaderText(sheet, 1, GetLocalizedString("Description"));
    SetColumnHeaderText(sheet, 2, GetLocalizedString("Unit Cost"));
    SetColumnWidth(sheet, 1, 67);
    SetColumnWidth(sheet, 2, 18);
    SetCellLock(sheet, 1, 1, 2, kLockedListRows, true);
    SetSheetOption(sheet, kSheetProtectLocked, true);
    SetSheetOption(sheet, kSheetEnterMovesDown, true);
}

// A cost cell the user may type into.
void WriteCostCell(Sheet* sheet, int row, double cost, bool coloured) {
    SetCellType(sheet, 2, row, 2, row, MoneyCellType());
    SetCellNumber(sheet, 2, row, cost);
    SetCellLock(sheet, 2, row, 2, row, false);
    if (coloured) {
        SetCellColours(sheet, 2, row, 2, row, SheetColourRef(g_SheetColors.UnitCostCell), kListText);
    }
}

void RebuildCostList(HWND window) {
    Sheet* sheet = SheetOf(window);
    if (!sheet) {
        return;
    }
    ClearSheetCells(sheet);
    ConfigureCostList(sheet);
    int row = 1;
    for (const EstimateGroup* group = EstimateGroupList; group; group = group->next) {
        SetCellColours(sheet, 1, row, 2, row, SheetColourRef(g_SheetColors.CategoryHeader), kListText);
        SetCellType(sheet, 1, row, 1, row, MakeStaticTextType(SheetAlign::Left));
        SetCellText(sheet, 1, row, group->name);
        SetCellType(sheet, 2, row, 2, row, MakeStaticTextType(SheetAlign::Right));
        SetCellText(sheet, 2, row, group->priceUnit);
        row++;
        for (const EstimateItem* item = group->firstItem; item; item = item->next) {
            SetCellType(sheet, 1, row, 1, row, MakeStaticTextType(SheetAlign::Left));
            SetCellText(sheet, 1, row, item->text);
            WriteCostCell(sheet, row, item->unitCost, true);
            row++;
        }
        row++; // the empty row that ends the group
    }
    SetSheetRowCount(sheet, row);
}

// The first row after `row` whose first column is empty: where a group's rows end.
int EndOfGroupRows(const Sheet* sheet, int row) {
    int r = row + 1;
    while (r < kMaxSheetRows && !FirstColumnText(sheet, r).empty()) {
        r++;
    }
    return r;
}

// The cost of a list row; false when it holds none or it is "not set" (negative).
bool SetCost(const Sheet* sheet, int row, double* cost) {
    return GetCellNumber(sheet, 2, row, cost) && *cost >= 0;
}

void ApplyList(HWND window, int firstRow) {
    Sheet* sheet = SheetOf(window);
    int rows = sheet ? sheet->rowCount : 0;
    if (rows < 1) {
        return;
    }
    // The first item of the whole estimate with each text; the later ones get no cost.
    std::unordered_map<std::string, EstimateItem*> items;
    for (EstimateGroup* group = EstimateGroupList; group; group = group->next) {
        if (group->itemCount < 1) {
            continue;
        }
        for (EstimateItem* item = group->firstItem; item; item = item->next) {
            if (item->text[0]) {
                items.emplace(MatchKey(item->text), item);
            }
        }
    }
    for (int row = firstRow; row < rows; ++row) {
        std::string text = FirstColumnText(sheet, row);
        if (text.empty()) {
            continue;
        }
        auto found = items.find(MatchKey(text.c_str()));
        double cost;
        if (found != items.end() && SetCost(sheet, row, &cost)) {
            found->second->unitCost = cost;
        }
    }
    FillEstimateSheets();
}

} // namespace

bool IsCostListGroupRow(HWND window, int row) {
    Sheet* sheet = SheetOf(window);
    return sheet && IsGroupRow(sheet, row);
}

void SetupMasterCostListSheet() {
    Sheet* sheet = SheetOf(g_Sheets.MasterCostList);
    if (!sheet) {
        return;
    }
    ConfigureCostList(sheet);
    SetCellType(sheet, kSheetAll, kSheetAll, 0, 0, MoneyCellType());
}

void BuildCostListFromItems() {
    RebuildCostList(g_Sheets.MasterCostList);
}

void BuildFilteredCostList() {
    RebuildCostList(g_Sheets.FilteredCostList);
}

void WriteCostListFromItems() {
    Sheet* master = SheetOf(g_Sheets.MasterCostList);
    if (!master) {
        return;
    }
    int rows = master->rowCount;
    for (EstimateGroup* group = EstimateGroupList; group; group = group->next) {
        if (group->itemCount < 1) {
            continue;
        }
        int groupRow = 0;
        for (int r = 1; r < rows && !groupRow; ++r) {
            if (TextsMatch(FirstColumnText(master, r), group->name)) {
                groupRow = r;
            }
        }
        if (!groupRow) {
            continue;
        }
        for (EstimateItem* item = group->firstItem; item; item = item->next) {
            for (int r = groupRow + 1; r < kMaxSheetRows; ++r) {
                std::string text = FirstColumnText(master, r);
                if (text.empty()) {
                    InsertSheetRows(master, r, 1);
                    SetCellType(master, 1, r, 1, r, MakeStaticTextType(SheetAlign::Left, SheetVerticalAlign::Centre));
                    SetCellText(master, 1, r, item->text);
                    WriteCostCell(master, r, item->unitCost, true);
                    SetSheetRowCount(master, ++rows);
                    break;
                }
                if (TextsMatch(text, item->text)) {
                    if (item->unitCost >= 0) {
                        SetCellType(master, 2, r, 2, r, MoneyCellType());
                        SetCellNumber(master, 2, r, item->unitCost);
                    }
                    break;
                }
            }
        }
    }
}

void MergeDialogCostList(HWND dialogSheet) {
    Sheet* dialog = SheetOf(dialogSheet);
    Sheet* master = SheetOf(g_Sheets.MasterCostList);
    if (!dialog || !master) {
        return;
    }
    std::string groupName;
    for (int i = 1; i < dialog->rowCount; ++i) {
        std::string text = FirstColumnText(dialog, i);
        if (IsGroupRow(dialog, i)) {
            groupName = text;
            continue;
        }
        if (text.empty()) {
            continue;
        }
        double cost = -1;
        bool hasCost = GetCellNumber(dialog, 2, i, &cost);
        // Group rows of the master list never take an item's cost, even with the same text.
        int found = 0;
        for (int j = 1; j < master->rowCount && !found; ++j) {
            if (!IsGroupRow(master, j) && TextsMatch(FirstColumnText(master, j), text.c_str())) {
                found = j;
            }
        }
        if (found) {
            if (hasCost && cost >= 0) {
                SetCellType(master, 2, found, 2, found, MoneyCellType());
                SetCellNumber(master, 2, found, cost);
            }
            continue;
        }
        for (int j = 1; j < master->rowCount; ++j) {
            if (!TextsMatch(FirstColumnText(master, j), groupName.c_str())) {
                continue;
            }
            int end = EndOfGroupRows(master, j);
            InsertSheetRows(master, end, 1);
            SetCellType(master, 1, end, 1, end, MakeStaticTextType(SheetAlign::Left));
            SetCellText(master, 1, end, text.c_str());
            SetCellType(master, 2, end, 2, end, MoneyCellType());
            if (hasCost) {
                SetCellNumber(master, 2, end, cost);
            }
            SetCellLock(master, 2, end, 2, end, false);
            SetSheetRowCount(master, master->rowCount + 1);
            break;
        }
    }
}

void CopyCostsToFilteredList() {
    Sheet* master = SheetOf(g_Sheets.MasterCostList);
    Sheet* filtered = SheetOf(g_Sheets.FilteredCostList);
    if (!master || !filtered) {
        return;
    }
    for (int i = 1; i < master->rowCount; ++i) {
        std::string text = FirstColumnText(master, i);
        if (text.empty() || IsGroupRow(master, i)) {
            continue;
        }
        for (int j = 1; j < filtered->rowCount; ++j) {
            if (!IsGroupRow(filtered, j) && TextsMatch(FirstColumnText(filtered, j), text.c_str())) {
                double cost;
                if (SetCost(master, i, &cost)) {
                    SetCellNumber(filtered, 2, j, cost);
                }
                break;
            }
        }
    }
}

void ApplyCostListToItems() {
    // Row 1 of the master list is never read: it is the first group's name.
    ApplyList(g_Sheets.MasterCostList, 2);
}

void ApplyPrivateCostListToItems() {
    ApplyList(g_Sheets.PrivateCostList, 1);
}
