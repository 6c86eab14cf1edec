// Exports of the estimator.
#include "estimator/estimator_exports.h"

#include <cstdio>
#include <cstring>

#include "core/base/language.h"
#include "estimator/estimate_records.h"
#include "estimator/estimator_file_dialogs.h"
#include "estimator/estimator_ids.h"
#include "estimator/sheet_set.h"
#include "spreadsheet/sheet_exports.h"
#include "spreadsheet/sheet_window.h"

namespace {

const char* const kItemListHeader[] = {"!INVITEM",     "NAME",  "INVITEMTYPE", "DESC", "PURCHASEDESC", "ACCNT",
                                       "ASSETACCNT",   "COGSACCNT", "PRICE",   "COST", "TAXABLE"};

std::string Money(double value) {
    char text[64];
    snprintf(text, sizeof text, "%.2f", value);
    return text;
}

void WaitCursor(bool on) {
    SetCursor(LoadCursorA(nullptr, on ? IDC_WAIT : IDC_ARROW));
}

} // namespace

std::string ItemListField(const char* text) {
    std::string field = text ? text : "";
    for (char& c : field) {
        if (c == '\t' || c == '\r' || c == '\n') {
            c = ' ';
        }
    }
    if (!field.empty() && field[0] == '!') {
        field.erase(0, 1);
    }
    return field;
}

std::string BuildItemList() {
    std::string list;
    bool any = false;
    for (const EstimateGroup* group = EstimateGroupList; group; group = group->next) {
        for (const EstimateItem* item = group->firstItem; item; item = item->next) {
            if (!any) {
                for (size_t i = 0; i < sizeof kItemListHeader / sizeof *kItemListHeader; ++i) {
                    list += (i ? "\t" : "") + std::string(kItemListHeader[i]);
                }
                list += "\r\n";
                any = true;
            }
            const std::string text = ItemListField(item->text);
            // A cost that is not set goes out as nothing spent.
            const std::string cost = Money(item->unitCost < 0 ? 0.0 : item->unitCost);
            list += "INVITEM\t" + text + "\tPART\t" + text + "\t" + text + "\tIncome\t\t\t" + cost + "\t" + cost +
                    "\tN\r\n";
        }
    }
    return list;
}

int ExportEstimate(HWND frame, UINT command) {
    const char* defaultName;
    EstimatorFileKind kind;
    switch (command) {
    case IDM_EST_EXPORT_EXCEL:
        kind = EstimatorFileKind::Excel;
        defaultName = "Untitled.XLS";
        break;
    case IDM_EST_EXPORT_COMMA:
    case IDM_EST_EXPORT_TAB:
        kind = EstimatorFileKind::Text;
        defaultName = "Untitled.TXT";
        break;
    case IDM_EST_EXPORT_HTML:
        kind = EstimatorFileKind::Html;
        defaultName = "Untitled.htm";
        break;
    default:
        return 1;
    }
    char path[512];
    strncpy(path, GetLocalizedString(defaultName), sizeof path - 1);
    path[sizeof path - 1] = '\0';
    if (!AskEstimatorFile(frame, kind, true, path)) {
        return 0;
    }
    WaitCursor(true);
    const Sheet* sheet = SheetOf(g_Sheets.Visible);
    bool written = false;
    switch (command) {
    case IDM_EST_EXPORT_EXCEL:
        written = ExportSheetToWorkbook(sheet, path, GetLocalizedString("Estimate"));
        break;
    case IDM_EST_EXPORT_COMMA:
        written = ExportSheetToText(sheet, path, ",", "\r\n");
        break;
    case IDM_EST_EXPORT_TAB:
        written = ExportSheetToText(sheet, path, "\t", "\r\n");
        break;
    default:
        written = ExportSheetToHtml(sheet, path, false);
        break;
    }
    if (!written) {
        MessageBeep(MB_OK);
    }
    WaitCursor(false);
    return 1;
}

void ExportQuickBooksItemList(HWND frame) {
    char path[512];
    strncpy(path, GetLocalizedString("Untitled.IIF"), sizeof path - 1);
    path[sizeof path - 1] = '\0';
    if (!AskEstimatorFile(frame, EstimatorFileKind::ItemList, true, path)) {
        WaitCursor(false);
        return;
    }
    WaitCursor(true);
    const std::string list = BuildItemList();
    if (!list.empty()) {
        FILE* file = fopen(path, "wb");
        const bool written = file && fwrite(list.data(), 1, list.size(), file) == list.size();
        if (file) {
            fclose(file);
        }
        if (!written) {
            MessageBeep(MB_OK);
        }
    }
    WaitCursor(false);
}
