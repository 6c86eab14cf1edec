// Printing, colours and the cost list.
#include "estimator/estimator_dialogs.h"

#include <commdlg.h>

#include <cstdio>
#include <cstring>

#include "core/base/language.h"
#include "core/win32/message_box.h"
#include "estimator/cost_list_sheets.h"
#include "estimator/estimate_sheets.h"
#include "estimator/estimator_commands.h"
#include "estimator/estimator_file_dialogs.h"
#include "estimator/estimator_frame.h"
#include "estimator/estimator_ids.h"
#include "estimator/hand_over.h"
#include "estimator/sheet_set.h"
#include "spreadsheet/sheet_files.h"
#include "spreadsheet/sheet_preview.h"
#include "spreadsheet/sheet_window.h"

SheetPrintOptions g_EstimatePrintOptions = DefaultSheetPrintOptions();

namespace {

// The printer Printer Setup chose; both null until it ran.
HGLOBAL g_PrinterMode = nullptr;
HGLOBAL g_PrinterNames = nullptr;

struct PrintSwitch {
    int item;
    bool SheetPrintOptions::*option;
};

const PrintSwitch kPrintSwitches[] = {
    {IDC_PRINT_ROW_HEADERS, &SheetPrintOptions::rowHeaders},  {IDC_PRINT_COLUMN_HEADERS, &SheetPrintOptions::columnHeaders},
    {IDC_PRINT_SHADOWS, &SheetPrintOptions::shadows},         {IDC_PRINT_DATA_ONLY, &SheetPrintOptions::dataOnly},
    {IDC_PRINT_COLOR, &SheetPrintOptions::colour},            {IDC_PRINT_BORDER, &SheetPrintOptions::border},
    {IDC_PRINT_GRID, &SheetPrintOptions::grid},
};

// A device context of the chosen printer, else of the default one; null when there is none.
HDC PrinterDC(HWND owner) {
    PRINTDLGA choice = {};
    choice.lStructSize = sizeof choice;
    choice.hwndOwner = owner;
    choice.hDevMode = g_PrinterMode;
    choice.hDevNames = g_PrinterNames;
    if (g_PrinterNames) {
        DEVNAMES* names = static_cast<DEVNAMES*>(GlobalLock(g_PrinterNames));
        DEVMODEA* mode = g_PrinterMode ? static_cast<DEVMODEA*>(GlobalLock(g_PrinterMode)) : nullptr;
        HDC dc = nullptr;
        if (names) {
            const char* base = reinterpret_cast<const char*>(names);
            if (mode) {
                mode->dmFields |= DM_ORIENTATION;
                mode->dmOrientation = g_EstimatePrintOptions.orientation == 2 ? DMORIENT_LANDSCAPE : DMORIENT_PORTRAIT;
            }
            dc = CreateDCA(base + names->wDriverOffset, base + names->wDeviceOffset, nullptr, mode);
            GlobalUnlock(g_PrinterNames);
        }
        if (mode) {
            GlobalUnlock(g_PrinterMode);
        }
        if (dc) {
            return dc;
        }
    }
    choice.hDevMode = nullptr;
    choice.hDevNames = nullptr;
    choice.Flags = PD_RETURNDEFAULT | PD_RETURNDC;
    if (!PrintDlgA(&choice)) {
        return nullptr;
    }
    if (choice.hDevMode) {
        GlobalFree(choice.hDevMode);
    }
    if (choice.hDevNames) {
        GlobalFree(choice.hDevNames);
    }
    return choice.hDC;
}

void ChoosePrinter(HWND owner) {
    PRINTDLGA choice = {};
    choice.lStructSize = sizeof choice;
    choice.hwndOwner = owner;
    choice.hDevMode = g_PrinterMode;
    choice.hDevNames = g_PrinterNames;
    choice.Flags = PD_PRINTSETUP;
    if (PrintDlgA(&choice)) {
        // The choice stays for every later print of this run.
        g_PrinterMode = choice.hDevMode;
        g_PrinterNames = choice.hDevNames;
    } else if (CommDlgExtendedError() == PDERR_NODEFAULTPRN) {
        ShowMessageBox(owner, "No printer is installed.", "Quarn Estimator", MB_OK | MB_ICONINFORMATION);
    }
}

// Preview control of the preview dialog.
constexpr int kPreviewControlId = 110;

enum SwatchIndex { CellsBackground, Text, ScheduleHeader, CategoryHeader, UnitCostCell, TotalRow, SwatchCount };

SheetColour SheetColors::*const kSwatchFields[SwatchCount] = {
    &SheetColors::CellsBackground, &SheetColors::Text,         &SheetColors::ScheduleHeader,
    &SheetColors::CategoryHeader,  &SheetColors::UnitCostCell, &SheetColors::TotalRow};

SheetColors g_WorkingColors;
HBRUSH g_SwatchBrushes[SwatchCount];

void RefreshSwatch(HWND dialog, int index) {
    if (g_SwatchBrushes[index]) {
        DeleteObject(g_SwatchBrushes[index]);
    }
    g_SwatchBrushes[index] = CreateSolidBrush(SheetColourRef(g_WorkingColors.*kSwatchFields[index]));
    InvalidateRect(GetDlgItem(dialog, IDC_COLOR_SWATCH_FIRST + index), nullptr, TRUE);
}

void FreeSwatchBrushes() {
    for (HBRUSH& brush : g_SwatchBrushes) {
        if (brush) {
            DeleteObject(brush);
            brush = nullptr;
        }
    }
}

void ApplyColours() {
    g_SheetColors = g_WorkingColors;
    const COLORREF background = SheetColourRef(g_SheetColors.CellsBackground);
    const COLORREF text = SheetColourRef(g_SheetColors.Text);
    for (int i = 0; i < kEstimateSheetCount; ++i) {
        if (Sheet* sheet = SheetOf(EstimateSheetAt(i))) {
            SetCellColours(sheet, kSheetAll, kSheetAll, kSheetAll, kSheetAll, background, text);
        }
    }
    if (Sheet* totals = SheetOf(g_Sheets.Totals)) {
        SetCellColours(totals, kSheetAll, kSheetAll, kSheetAll, kSheetAll, background, text);
    }
    FillEstimateSheets();
}

// The Cost List dialog's sheet and the working file it is loaded from.
HWND g_DialogSheet = nullptr;
bool g_CostListFiltered = true;
bool g_UpdatedFromMaster = false;

std::string WorkingFile() {
    return std::string(g_HandOver.addonFolder) + "\\Tlist.temp";
}

bool SaveSheetTo(HWND window, const std::string& path) {
    Sheet* sheet = SheetOf(window);
    return sheet && SaveSheetFile(sheet, path.c_str());
}

bool LoadSheetFrom(HWND window, const std::string& path) {
    Sheet* sheet = SheetOf(window);
    return sheet && LoadSheetFile(sheet, path.c_str());
}

void SetCostListTitle(HWND dialog) {
    const char* title = g_CostListFiltered
                            ? (g_UpdatedFromMaster ? "Filtered Cost List Updated From Master List" : "Filtered Cost List")
                            : (g_UpdatedFromMaster ? "Accumulated Cost List Updated From Master List"
                                                   : "Accumulated Cost List");
    SetWindowTextA(dialog, GetLocalizedString(title));
}

void LayOutDialogSheet(HWND dialog) {
    LOGFONTA font;
    Sheet* overview = SheetOf(g_Sheets.Overview);
    Sheet* sheet = SheetOf(g_DialogSheet);
    if (overview && sheet && GetCellFont(overview, 1, 1, &font)) {
        HFONT handle = CreateFontIndirectA(&font);
        SetCellFont(sheet, kSheetAll, kSheetAll, kSheetAll, kSheetAll, handle, true);
        DeleteObject(handle);
    }
    RECT client;
    GetClientRect(dialog, &client);
    MoveWindow(g_DialogSheet, client.left + 10, client.top + 30, client.right - 20, client.bottom - 64, TRUE);
    ShowWindow(g_DialogSheet, SW_SHOW);
}

// Shows the filtered list or the master list in the dialog's sheet through the working file.
void ShowCostListSource(HWND dialog) {
    HWND source = g_CostListFiltered ? g_Sheets.FilteredCostList : g_Sheets.MasterCostList;
    SaveSheetTo(source, WorkingFile());
    LoadSheetFrom(g_DialogSheet, WorkingFile());
    SetCostListTitle(dialog);
    LayOutDialogSheet(dialog);
}

void InitCostList(HWND dialog) {
    CentreDialogOnScreen(dialog);
    g_DialogSheet = CreateWindowExA(0, kSheetWindowClass, "", WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP, 0, 0, 0,
                                    0, dialog, reinterpret_cast<HMENU>(IDC_EST_DIALOG_SHEET), nullptr, nullptr);
    // The list comes right after the filter box above it in the tab order, before the buttons.
    SetWindowPos(g_DialogSheet, GetDlgItem(dialog, IDC_COST_FILTER), 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    CheckDlgButton(dialog, IDC_COST_FILTER, g_CostListFiltered ? BST_CHECKED : BST_UNCHECKED);
    if (g_CostListFiltered) {
        BuildFilteredCostList();
    }
    WriteCostListFromItems();
    SaveSheetTo(g_Sheets.MasterCostList, g_HandOver.masterListPath);
    ShowCostListSource(dialog);
}

void OpenMasterList(HWND dialog) {
    char path[512] = "*.QCL";
    if (!AskEstimatorFile(dialog, EstimatorFileKind::CostList, false, path)) {
        return;
    }
    SetCursor(LoadCursorA(nullptr, IDC_WAIT));
    if (!LoadSheetFrom(g_DialogSheet, path)) {
        SetCursor(LoadCursorA(nullptr, IDC_ARROW));
        ShowMessageBox(nullptr, "An error occurred while opening the cost list.", "Error", MB_OK | MB_ICONERROR);
        ClearEstimatorFileBuffers();
        MessageBeep(MB_OK);
        return;
    }
    g_UpdatedFromMaster = true;
    MergeDialogCostList(g_DialogSheet);
    if (g_CostListFiltered) {
        BuildFilteredCostList();
        CopyCostsToFilteredList();
    }
    ShowCostListSource(dialog);
    SetCursor(LoadCursorA(nullptr, IDC_ARROW));
}

void SaveMasterAs(HWND dialog) {
    char path[512] = "*.QCL";
    if (!AskEstimatorFile(dialog, EstimatorFileKind::CostList, true, path)) {
        return;
    }
    SetCursor(LoadCursorA(nullptr, IDC_WAIT));
    MergeDialogCostList(g_DialogSheet);
    if (!SaveSheetTo(g_Sheets.MasterCostList, path)) {
        MessageBeep(MB_OK);
    }
    SetCursor(LoadCursorA(nullptr, IDC_ARROW));
}

void ToggleFilter(HWND dialog) {
    g_CostListFiltered = IsDlgButtonChecked(dialog, IDC_COST_FILTER) == BST_CHECKED;
    MergeDialogCostList(g_DialogSheet);
    if (g_CostListFiltered) {
        BuildFilteredCostList();
        CopyCostsToFilteredList();
    } else {
        MergeDialogCostList(g_DialogSheet);
    }
    ShowCostListSource(dialog);
}

} // namespace

bool PrintVisibleSheet(HWND owner) {
    Sheet* sheet = SheetOf(g_Sheets.Visible);
    if (!sheet) {
        return false;
    }
    HDC printer = PrinterDC(owner);
    if (!printer) {
        ShowMessageBox(owner, "No printer is installed.", "Quarn Estimator", MB_OK | MB_ICONINFORMATION);
        return false;
    }
    const bool printed = PrintSheet(sheet, printer, g_EstimatePrintOptions, GetLocalizedString("Quarn Estimation"));
    DeleteDC(printer);
    if (!printed) {
        MessageBeep(MB_OK);
    }
    return printed;
}

INT_PTR CALLBACK PrintPreviewSetupDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    switch (message) {
    case WM_INITDIALOG:
        CentreDialogOnScreen(dialog);
        if (g_EstimatePrintOptions.orientation == 0) {
            g_EstimatePrintOptions.orientation = 1;
        }
        for (const PrintSwitch& s : kPrintSwitches) {
            CheckDlgButton(dialog, s.item, g_EstimatePrintOptions.*s.option ? BST_CHECKED : BST_UNCHECKED);
        }
        CheckRadioButton(dialog, IDC_PRINT_PORTRAIT, IDC_PRINT_LANDSCAPE,
                         g_EstimatePrintOptions.orientation == 2 ? IDC_PRINT_LANDSCAPE : IDC_PRINT_PORTRAIT);
        return TRUE;
    case WM_COMMAND: {
        const int item = LOWORD(wParam);
        for (const PrintSwitch& s : kPrintSwitches) {
            if (item == s.item) {
                g_EstimatePrintOptions.*s.option = IsDlgButtonChecked(dialog, item) == BST_CHECKED;
                return TRUE;
            }
        }
        switch (item) {
        case IDC_PRINT_PORTRAIT:
        case IDC_PRINT_LANDSCAPE:
            if (IsDlgButtonChecked(dialog, item) == BST_CHECKED) {
                g_EstimatePrintOptions.orientation = item == IDC_PRINT_LANDSCAPE ? 2 : 1;
            }
            return TRUE;
        case IDC_PRINT_PREVIEW_BUTTON:
            EndDialog(dialog, IDOK);
            return TRUE;
        case IDC_PRINT_PRINT:
            PrintVisibleSheet(dialog);
            EndDialog(dialog, IDC_PRINT_PRINT);
            return TRUE;
        case IDC_PRINT_PRINTER_SETUP:
            ChoosePrinter(g_Sheets.Visible ? g_Sheets.Visible : dialog);
            return TRUE;
        case IDCANCEL:
            EndDialog(dialog, 0);
            return TRUE;
        default:
            return FALSE;
        }
    }
    default:
        return FALSE;
    }
}

INT_PTR CALLBACK PrintPreviewDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    switch (message) {
    case WM_INITDIALOG: {
        CentreDialogOnScreen(dialog);
        RegisterSheetPreviewClass(GetModuleHandleA(nullptr));
        HWND preview = CreateWindowExA(WS_EX_CLIENTEDGE, kSheetPreviewClass, "", WS_CHILD | WS_VISIBLE | WS_TABSTOP,
                                       0, 0, 0, 0, dialog, reinterpret_cast<HMENU>(kPreviewControlId), nullptr,
                                       nullptr);
        SetPreviewSheet(preview, g_Sheets.Visible, g_EstimatePrintOptions);
        // Inside the group box, clear of the buttons below it.
        RECT frame;
        GetWindowRect(GetDlgItem(dialog, IDC_PREVIEW_FRAME), &frame);
        MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&frame), 2);
        MoveWindow(preview, frame.left + 8, frame.top + 16, frame.right - frame.left - 16,
                   frame.bottom - frame.top - 24, TRUE);
        // Tab order as the dialog reads: the page, then the buttons left to right; Enter prints.
        SetWindowPos(preview, GetDlgItem(dialog, IDC_PREVIEW_FRAME), 0, 0, 0, 0,
                     SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        SetFocus(GetDlgItem(dialog, IDOK));
        return FALSE;
    }
    case WM_COMMAND:
        switch (LOWORD(wParam)) {
        case IDOK:
            PrintVisibleSheet(dialog);
            EndDialog(dialog, IDOK);
            return TRUE;
        case IDC_PREVIEW_BACK:
            EndDialog(dialog, IDC_PREVIEW_BACK);
            return TRUE;
        case IDCANCEL:
            EndDialog(dialog, 0);
            return TRUE;
        default:
            return FALSE;
        }
    default:
        return FALSE;
    }
}

void RunPrintSetupDialog(HWND frame) {
    for (;;) {
        if (g_RunEstimatorDialog(frame, MAKEINTRESOURCEA(IDD_EST_PRINT_SETUP), PrintPreviewSetupDlgProc, 0) != IDOK) {
            return;
        }
        // "<- Back" returns to the setup.
        if (g_RunEstimatorDialog(frame, MAKEINTRESOURCEA(IDD_EST_PREVIEW), PrintPreviewDlgProc, 0) !=
            IDC_PREVIEW_BACK) {
            return;
        }
    }
}

INT_PTR CALLBACK ColorsDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_INITDIALOG:
        CentreDialogOnScreen(dialog);
        g_WorkingColors = g_SheetColors;
        for (int i = 0; i < SwatchCount; ++i) {
            RefreshSwatch(dialog, i);
        }
        return TRUE;
    case WM_CTLCOLORSTATIC: {
        const int item = GetDlgCtrlID(reinterpret_cast<HWND>(lParam));
        if (item >= IDC_COLOR_SWATCH_FIRST && item < IDC_COLOR_SWATCH_FIRST + SwatchCount) {
            return reinterpret_cast<INT_PTR>(g_SwatchBrushes[item - IDC_COLOR_SWATCH_FIRST]);
        }
        return FALSE;
    }
    case WM_COMMAND: {
        const int item = LOWORD(wParam);
        if (item >= IDC_COLOR_SWATCH_FIRST && item < IDC_COLOR_SWATCH_FIRST + SwatchCount) {
            const int index = item - IDC_COLOR_SWATCH_FIRST;
            static COLORREF custom[16];
            CHOOSECOLORA choice = {};
            choice.lStructSize = sizeof choice;
            choice.hwndOwner = dialog;
            choice.rgbResult = SheetColourRef(g_WorkingColors.*kSwatchFields[index]);
            choice.lpCustColors = custom;
            choice.Flags = CC_FULLOPEN | CC_RGBINIT;
            if (ChooseColorA(&choice)) {
                g_WorkingColors.*kSwatchFields[index] = {GetRValue(choice.rgbResult), GetGValue(choice.rgbResult),
                                                         GetBValue(choice.rgbResult)};
                RefreshSwatch(dialog, index);
                UpdateWindow(dialog);
            }
            return TRUE;
        }
        SheetColors defaults;
        SetDefaultSheetColors(&defaults);
        if (item >= IDC_COLOR_RESET_FIRST && item < IDC_COLOR_RESET_FIRST + SwatchCount) {
            const int index = item - IDC_COLOR_RESET_FIRST;
            g_WorkingColors.*kSwatchFields[index] = defaults.*kSwatchFields[index];
            RefreshSwatch(dialog, index);
            return TRUE;
        }
        switch (item) {
        case IDC_COLOR_RESET_ALL:
            g_WorkingColors = defaults;
            for (int i = 0; i < SwatchCount; ++i) {
                RefreshSwatch(dialog, i);
            }
            return TRUE;
        case IDOK:
            ApplyColours();
            FreeSwatchBrushes();
            EndDialog(dialog, IDOK);
            return TRUE;
        case IDCANCEL:
            FreeSwatchBrushes();
            EndDialog(dialog, 0);
            return TRUE;
        default:
            return FALSE;
        }
    }
    default:
        return FALSE;
    }
}

void RunColorsDialog(HWND frame) {
    g_RunEstimatorDialog(frame, MAKEINTRESOURCEA(IDD_EST_COLORS), ColorsDlgProc, 0);
}

INT_PTR CALLBACK CostListDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    switch (message) {
    case WM_INITDIALOG:
        InitCostList(dialog);
        return TRUE;
    case WM_COMMAND:
        switch (LOWORD(wParam)) {
        case IDOK:
            if (!g_CostListFiltered) {
                SaveSheetTo(g_Sheets.MasterCostList, g_HandOver.masterListPath);
            }
            MergeDialogCostList(g_DialogSheet);
            ApplyCostListToItems();
            EndDialog(dialog, IDOK);
            return TRUE;
        case IDCANCEL:
            LoadSheetFrom(g_Sheets.MasterCostList, g_HandOver.masterListPath);
            EndDialog(dialog, 0);
            return TRUE;
        case IDC_COST_SAVE_MASTER:
            SaveMasterAs(dialog);
            return TRUE;
        case IDC_COST_OPEN_MASTER:
            OpenMasterList(dialog);
            return TRUE;
        case IDC_COST_FILTER:
            ToggleFilter(dialog);
            return TRUE;
        default:
            return FALSE;
        }
    case WM_DESTROY:
        g_DialogSheet = nullptr;
        return FALSE;
    default:
        return FALSE;
    }
}

void RunCostListDialog(HWND frame) {
    if (!g_HandOver.addonFolder[0]) {
        return;
    }
    g_RunEstimatorDialog(frame, MAKEINTRESOURCEA(IDD_EST_COST_LIST), CostListDlgProc, 0);
}
