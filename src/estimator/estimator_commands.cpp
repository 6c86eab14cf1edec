// The commands of the estimator's frame and the ways the program ends.
#include "estimator/estimator_commands.h"

#include <commctrl.h>
#include <commdlg.h>

#include <cstdio>
#include <cstring>

#include "core/base/language.h"
#include "core/records/document.h"
#include "core/win32/draw_utils.h"
#include "core/win32/html_help.h"
#include "core/win32/message_box.h"
#include "estimator/cost_list_block.h"
#include "estimator/cost_list_sheets.h"
#include "estimator/design_store.h"
#include "estimator/estimate_records.h"
#include "estimator/estimate_run.h"
#include "estimator/estimate_sheets.h"
#include "estimator/estimation_file.h"
#include "estimator/estimator_dialogs.h"
#include "estimator/estimator_exports.h"
#include "estimator/estimator_file_dialogs.h"
#include "estimator/estimator_frame.h"
#include "estimator/estimator_ids.h"
#include "estimator/estimator_state.h"
#include "estimator/exchange_reading.h"
#include "estimator/hand_over.h"
#include "estimator/options_dialog.h"
#include "estimator/sheet_set.h"
#include "spreadsheet/sheet_files.h"
#include "spreadsheet/sheet_window.h"

namespace {

// Number of BusyScope objects alive. Scopes nest: the start-up run holds one and a message box
// opened inside it makes it 2, so ending the box leaves 1 and the frame still counts as busy.
int g_BusyDepth = 0;
// Set when a close is put off because a scope is alive. It is a flag and not a count, so several
// requests made meanwhile lead to one close.
bool g_CloseWaiting = false;

// The scratch drawing surface of the containment tests while an estimate runs.
struct ScratchSurface {
    // Null means that no surface exists. Creating tests it, so a second call keeps the first
    // surface, and deleting tests it, so it may be called at any time.
    HDC dc = nullptr;
    // Filled in by CreateViewMemoryDCSized and handed back to DeleteMemoryDC with the dc; the two
    // belong together and are replaced together.
    HBITMAP kept = nullptr;
};
ScratchSurface g_Scratch;

void CreateScratchSurface() {
    if (!g_Scratch.dc) {
        g_Scratch.dc = CreateViewMemoryDCSized(g_EstimatorState.documentWindow, &g_Scratch.kept, true, 64, 64);
    }
}

void DeleteScratchSurface() {
    if (g_Scratch.dc) {
        DeleteMemoryDC(g_Scratch.dc, g_Scratch.kept);
        // Clearing both handles makes a repeated call do nothing, which matters because the
        // frame's destruction calls this as well, whether or not a run was under way.
        g_Scratch = {};
    }
}

// Hides the window but leaves g_Sheets.Visible set, so the same sheet is still the current one
// when the work that follows is done.
void HideVisibleSheet() {
    if (g_Sheets.Visible) {
        ShowWindow(g_Sheets.Visible, SW_HIDE);
    }
    if (g_EstimatorState.documentWindow) {
        InvalidateRect(g_EstimatorState.documentWindow, nullptr, TRUE);
        // Paints the uncovered area at once instead of when the message loop next gets to it.
        UpdateWindow(g_EstimatorState.documentWindow);
    }
}

// Makes no ShowWindow call: it sends the document window a WM_SIZE and leaves the placing to that
// window's handler. The message carries 0 for width and height, not the real client size.
void ShowVisibleSheet() {
    if (g_EstimatorState.documentWindow) {
        SendMessageA(g_EstimatorState.documentWindow, WM_SIZE, SIZE_RESTORED, 0);
    }
}

void FocusFirstCell() {
    if (Sheet* sheet = SheetOf(g_Sheets.Visible)) {
        SetActiveCell(sheet, 1, 1);
        SetFocus(g_Sheets.Visible);
    }
}

void ShowProgress(bool shown) {
    HWND popup = EstimatorProgressPopup();
    if (!popup) {
        return;
    }
    if (shown) {
        if (g_EstimatorState.progressBar) {
            // Set back before the popup appears, so that the end position of the previous run is
            // not seen.
            SendMessageA(g_EstimatorState.progressBar, PBM_SETPOS, 0, 0);
        }
        // Shown without activation, so the window the user was working in stays active.
        ShowWindow(popup, SW_SHOWNOACTIVATE);
        UpdateWindow(popup);
    } else {
        ShowWindow(popup, SW_HIDE);
    }
}

// Leaves the progress popup on screen: the callers go on to fill the sheets and hide it themselves
// with ShowProgress(false). They also call ResetSheetColoursAndOptions afterwards, because the row
// counts come from the last step here.
void RunEstimate() {
    ShowProgress(true);
    DocumentScope scope(g_EstimatorDocument);
    BuildEstimateSchedules();
    ComputeAllEstimates();
    CountEstimateRows();
}

// A window without a sheet and a null or empty path give false here, as in LoadSheet, so the
// callers need no tests of their own and can treat a path that was not set like a file that
// failed.
bool SaveSheet(HWND sheet, const char* path) {
    Sheet* s = SheetOf(sheet);
    return s && path && path[0] && SaveSheetFile(s, path);
}

bool LoadSheet(HWND sheet, const char* path) {
    Sheet* s = SheetOf(sheet);
    return s && path && path[0] && LoadSheetFile(s, path);
}

void ApplySheetFontEverywhere() {
    HFONT font = CreateFontIndirectA(&g_EstimatorState.sheetFont);
    if (!font) {
        return;
    }
    HWND sheets[] = {g_Sheets.Visible,        g_Sheets.Overview,   g_Sheets.Foundation, g_Sheets.Floor,
                     g_Sheets.Electrical,     g_Sheets.Plumbing,   g_Sheets.Roofing,    g_Sheets.Hvac,
                     g_Sheets.Deck,           g_Sheets.Landscaping, g_Sheets.MasterCostList,
                     g_Sheets.PrivateCostList, g_Sheets.Totals,     g_Sheets.FilteredCostList};
    for (HWND window : sheets) {
        // Entries that have no sheet are skipped, so the list may name windows that do not exist
        // yet.
        if (Sheet* sheet = SheetOf(window)) {
            SetCellFont(sheet, -1, -1, -1, -1, font, window == g_Sheets.FilteredCostList);
        }
    }
    DeleteObject(font);
    FitRowHeaderWidths();
}

// The cost lists at the end of an estimate: the master list gives its costs, the costs stored
// with the design win over it, and a first run makes the master list from the items.
void MergeCostLists() {
    const HandOverState& h = g_HandOver;
    if (g_CostListBlock.wholeList) {
        // The old master file is copied to the backup through the master sheet before the next
        // step overwrites that file. The backup is what answering No on closing brings back.
        if (LoadSheet(g_Sheets.MasterCostList, h.masterListPath)) {
            SaveSheet(g_Sheets.MasterCostList, h.backupListPath);
        }
        if (SaveSheet(g_Sheets.PrivateCostList, h.masterListPath)) {
            // Reads back the file just written from the private list, so that the master sheet now
            // holds the private list's contents.
            LoadSheet(g_Sheets.MasterCostList, h.masterListPath);
        }
        ApplyCostListToItems();
        WriteCostListFromItems();
        ApplySheetFontEverywhere();
    } else if (LoadSheet(g_Sheets.MasterCostList, h.masterListPath)) {
        SaveSheet(g_Sheets.MasterCostList, h.backupListPath);
        ApplyCostListToItems();
        // Applied after the master list so that the design's own costs win: an item at 12.00 in
        // the master list and 15.00 in the design ends at 15.00, and the write that follows puts
        // 15.00 into the list.
        if (g_CostListBlock.rowsRead) {
            ApplyPrivateCostListToItems();
        }
        WriteCostListFromItems();
    } else {
        BuildCostListFromItems();
        // There was no master file to copy, so the list just built becomes the backup, and a later
        // No on closing has something to load.
        SaveSheet(g_Sheets.MasterCostList, h.backupListPath);
        WriteCostListFromItems();
    }
}

void CloseNow(HWND frame, bool updated) {
    // Posted before the frame is destroyed, because OnEstimatorFrameDestroyed posts a notice with
    // false, meant for runs where none has gone out yet.
    PostClosingNotice(updated);
    // Set before DestroyWindow, so that a close request arriving during or after the destruction
    // is turned away at the top of EndEstimator.
    g_HandOver.ending = true;
    DestroyWindow(frame);
}

void RecalculateAfterOptions(HWND frame) {
    g_EstimatorState.recalculating = true;
    // Puts the items' costs into the cost list before the design is loaded anew and estimated;
    // ApplyCostListToItems takes them back from there once the new estimate stands.
    WriteCostListFromItems();
    CreateScratchSurface();
    HideVisibleSheet();
    // The design comes again from the exchange file the design program wrote for us.
    if (LoadPluginExchangeFile(g_EstimatorDocument, g_HandOver.exchangePath)) {
        RunEstimate();
        // A larger estimate needs more rows than the sheets were set up with.
        ResetSheetColoursAndOptions();
        FillEstimateSheets();
        ApplyCostListToItems();
        ShowProgress(false);
        ShowVisibleSheet();
        DeleteScratchSurface();
        SetCursor(LoadCursorA(nullptr, IDC_ARROW));
        g_EstimatorState.recalculating = false;
        return;
    }
    DeleteScratchSurface();
    // Cleared before the box opens, since its message loop goes on dispatching messages and they
    // should not find a recalculation in progress.
    g_EstimatorState.recalculating = false;
    {
        BusyScope busy(frame);
        ShowMessageBox(nullptr, "Unable to recalculate the current file. Data file from HUB not present or changed.",
                       "Quarn Estimator", MB_OK);
    }
    ClearEstimatorFileBuffers();
    MessageBeep(MB_OK);
}

void ToggleIconColumn() {
    g_EstimatorState.iconColumn = !g_EstimatorState.iconColumn;
    ApplyItemColumnVisibility();
    CheckSheetMenuItems();
}

void ChooseSheetFont(HWND frame) {
    LOGFONTA font = {};
    Sheet* overview = SheetOf(g_Sheets.Overview);
    // One cell of the overview stands for all sheets as the dialog's starting font, because a
    // chosen font is given to every sheet alike.
    if (!overview || !GetCellFont(overview, 1, 1, &font)) {
        return;
    }
    CHOOSEFONTA choice = {};
    choice.lStructSize = sizeof choice;
    choice.hwndOwner = frame;
    choice.lpLogFont = &font;
    choice.Flags = CF_SCREENFONTS | CF_INITTOLOGFONTSTRUCT;
    BusyScope busy(frame);
    // The dialog works on the local copy, so Cancel leaves the stored font and the sheets as they
    // are.
    if (ChooseFontA(&choice)) {
        g_EstimatorState.sheetFont = font;
        ApplySheetFontEverywhere();
    }
}

void ShowAbout() {
    char text[256];
    snprintf(text, sizeof text, "%s\n\n%s", GetLocalizedString("Quarn Estimator - Version 15.0.2"),
             GetLocalizedString("Cost estimates of the designs you draw, sheet by sheet."));
    BusyScope busy(g_EstimatorState.frameWindow);
    ShowMessageBox(nullptr, text, g_EstimatorState.frameWindow ? "Quarn Estimator" : "Quarn Estimator",
                   MB_OK | MB_ICONINFORMATION | MB_TASKMODAL);
}

void ShowHelp(UINT command) {
    // The text appended to the folder is 32 characters, 33 with the terminator, so the 64 extra
    // bytes hold it even after a folder of MAX_PATH characters.
    char path[MAX_PATH + 64];
    snprintf(path, sizeof path, "%s\\PlugIns\\Estimator\\Estimator.chm", g_HandOver.programFolder);
    // 1 shows the table of contents, 2 the index.
    if (!CallHtmlHelp(g_EstimatorState.frameWindow, path, command == IDM_EST_HELP_INDEX ? 2 : 1, 0)) {
        MessageBeep(MB_OK);
    }
}

void OpenEstimate(HWND frame) {
    int answer;
    {
        BusyScope busy(frame);
        answer = ShowMessageBox(frame, "Save Changes?", "Quarn Estimator", MB_YESNOCANCEL | MB_ICONQUESTION);
    }
    if (answer == IDCANCEL) {
        return;
    }
    if (answer == IDYES) {
        WriteCostListFromItems();
    } else {
        // No drops the cost changes by loading the backup into the master sheet. Either way the
        // sheet then holds the wanted costs, and the save below writes them to the master file.
        LoadSheet(g_Sheets.MasterCostList, g_HandOver.backupListPath);
    }
    SaveSheet(g_Sheets.MasterCostList, g_HandOver.masterListPath);
    char path[512] = "";
    {
        BusyScope busy(frame);
        if (!AskEstimatorFile(frame, EstimatorFileKind::Exchange, false, path)) {
            return;
        }
    }
    CreateScratchSurface();
    HideVisibleSheet();
    bool loaded;
    {
        DocumentScope scope(g_EstimatorDocument);
        loaded = LoadEstimationFile(path);
    }
    // A failed load leaves the current design as it was, so the sheet hidden above is simply shown
    // again.
    if (!loaded) {
        DeleteScratchSurface();
        ClearEstimatorFileBuffers();
        MessageBeep(MB_OK);
        ShowVisibleSheet();
        return;
    }
    // Remembered only after a successful load; from here on Save writes to this file without
    // asking.
    snprintf(g_HandOver.estimationFile, sizeof g_HandOver.estimationFile, "%s", path);
    g_HandOver.optionsAtStartup = true;
    // The answer is not used here, unlike at start-up: the new design has already replaced the old
    // one, so the estimate has to run in any case.
    RunSetupOptionsDialog(frame);
    g_HandOver.optionsAtStartup = false;
    RunEstimate();
    ResetSheetColoursAndOptions();
    FillEstimateSheets();
    CheckSheetMenuItems();
    ShowProgress(false);
    MergeCostLists();
    ShowVisibleSheet();
    DeleteScratchSurface();
    SetCursor(LoadCursorA(nullptr, IDC_ARROW));
}

} // namespace

BusyScope::BusyScope(HWND frame) : frame_(frame) {
    ++g_BusyDepth;
}

BusyScope::~BusyScope() {
    // Only the outermost scope gets here with a count of 0; an inner one leaves the waiting close
    // to it.
    if (--g_BusyDepth == 0 && g_CloseWaiting) {
        g_CloseWaiting = false;
        // The nested loop has ended: the close asked for meanwhile may now destroy the frame.
        if (frame_ && IsWindow(frame_)) {
            // Posted, not sent: the code that owned the scope returns to the message loop before
            // the frame can be destroyed.
            PostMessageA(frame_, WM_CLOSE, 0, 0);
        }
    }
}

bool EstimatorBusy() {
    return g_BusyDepth > 0;
}

void CheckSheetMenuItems() {
    HMENU menu = g_EstimatorState.frameWindow ? GetMenu(g_EstimatorState.frameWindow) : nullptr;
    if (!menu) {
        return;
    }
    for (int tab = 0; tab < 10; ++tab) {
        // The first test keeps a tab without a sheet from matching when no sheet is visible and
        // both handles are null.
        const bool shown = SheetOfTab(tab) && SheetOfTab(tab) == g_Sheets.Visible;
        // Needs the ten show commands to be consecutive and in tab order: tab 3 is
        // IDM_EST_SHOW_OVERVIEW + 3. HandleEstimatorCommand does the reverse subtraction.
        CheckMenuItem(menu, IDM_EST_SHOW_OVERVIEW + tab, MF_BYCOMMAND | (shown ? MF_CHECKED : MF_UNCHECKED));
    }
    CheckMenuItem(menu, IDM_EST_ICON_COLUMN,
                  MF_BYCOMMAND | (g_EstimatorState.iconColumn ? MF_CHECKED : MF_UNCHECKED));
}

void ShowEstimateSheet(HWND frame, HWND sheet, bool fromTab) {
    if (!sheet || sheet == g_Sheets.Visible) {
        return;
    }
    if (g_Sheets.Visible) {
        ShowWindow(g_Sheets.Visible, SW_HIDE);
    }
    // Changed before the calls below, since the menu check and the focus step read it to find the
    // current sheet.
    g_Sheets.Visible = sheet;
    ShowWindow(sheet, SW_SHOW);
    CheckSheetMenuItems();
    InvalidateRect(frame, nullptr, FALSE);
    ShowVisibleSheet();
    FillEstimateSheets();
    if (fromTab) {
        FocusFirstCell();
        UpdateWindow(frame);
    }
}

void RunEstimatorStartup(HWND frame) {
    BusyScope busy(frame);
    CreateScratchSurface();
    HideVisibleSheet();
    SetCursor(LoadCursorA(nullptr, IDC_WAIT));
    if (!LoadPluginExchangeFile(g_EstimatorDocument, g_HandOver.exchangePath)) {
        DeleteScratchSurface();
        ClearEstimatorFileBuffers();
        MessageBeep(0);
        return;
    }
    // The design came from the exchange file, so there is no estimation file yet and the first
    // Save asks for a name.
    g_HandOver.estimationFile[0] = '\0';
    PostOpenNotice();
    SetCursor(LoadCursorA(nullptr, IDC_ARROW));
    g_HandOver.optionsAtStartup = true;
    const bool taken = RunSetupOptionsDialog(frame);
    g_HandOver.optionsAtStartup = false;
    if (!taken) {
        DeleteScratchSurface();
        // Declining the options ends the program without a question. The busy scope is still
        // alive, so the exit command only marks the close as waiting; when the scope ends it posts
        // WM_CLOSE, and EndEstimator then sees hubClose and closes at once.
        g_HandOver.hubClose = true;
        SendMessageA(frame, WM_COMMAND, IDM_EST_EXIT, 0);
        return;
    }
    SetCursor(LoadCursorA(nullptr, IDC_WAIT));
    RunEstimate();
    ResetSheetColoursAndOptions();
    FillEstimateSheets();
    CheckSheetMenuItems();
    ShowProgress(false);
    ShowVisibleSheet();
    DeleteScratchSurface();
    MergeCostLists();
    SetCursor(LoadCursorA(nullptr, IDC_ARROW));
    FocusFirstCell();
}

bool EndEstimator(HWND frame, const char* question) {
    if (g_HandOver.ending) {
        return false;
    }
    if (EstimatorBusy()) {
        // Never destroy the frame under a dialog, a box or the start-up run: close at their end.
        g_CloseWaiting = true;
        return false;
    }
    if (g_HandOver.hubClose) {
        CloseNow(frame, false);
        return true;
    }
    int answer;
    {
        // Makes the frame busy while the question is open, so a second close request arriving then
        // waits instead of opening another box or destroying the frame under this one.
        BusyScope busy(frame);
        answer = ShowMessageBox(frame, question, "Quarn Estimator", MB_YESNOCANCEL | MB_ICONQUESTION);
    }
    if (g_HandOver.hubClose) {
        // The design program asked us to close while the question was open.
        CloseNow(frame, false);
        return true;
    }
    if (answer == IDYES) {
        WriteCostListFromItems();
        SaveSheet(g_Sheets.MasterCostList, g_HandOver.masterListPath);
        // The master list and the exchange file are written before CloseNow posts its notice, so
        // the design program hears of the update only after the files have been dealt with.
        SavePluginExchangeFile(g_HandOver.exchangePath);
        // Reports an update only if writeBackPending is not set once the exchange file has been
        // saved.
        CloseNow(frame, !g_HandOver.writeBackPending);
        return true;
    }
    if (answer == IDNO) {
        // The master list returns to what it was when the estimator started.
        if (LoadSheet(g_Sheets.MasterCostList, g_HandOver.backupListPath)) {
            SaveSheet(g_Sheets.MasterCostList, g_HandOver.masterListPath);
        }
        CloseNow(frame, false);
        return true;
    }
    // Cancel: nothing has been written or loaded, and the program goes on.
    return false;
}

void RequestHubClose(HWND frame) {
    // Set before the busy test, so that a close put off here, or a question already open, ends
    // without asking the user.
    g_HandOver.hubClose = true;
    if (EstimatorBusy()) {
        g_CloseWaiting = true;
        return;
    }
    SendMessageA(frame, WM_CLOSE, 0, 0);
}

BOOL QueryEndSession(HWND frame, LPARAM lParam) {
    if (lParam == 1) {
        return TRUE;
    }
    // While a dialog or a run is open EndEstimator returns false, so the session's end is refused
    // then too, and the close follows when the scope ends.
    return EndEstimator(frame, "Update Current Design?") ? TRUE : FALSE;
}

void OnEstimatorFrameDestroyed() {
    // A run that ends without a question (the session ended) still tells the design program.
    PostClosingNotice(false);
    FreeEstimateGroups();
    DeleteScratchSurface();
    PostQuitMessage(0);
}

bool SaveEstimate(HWND frame, bool askPath) {
    char path[512];
    // Save with no file remembered behaves like Save As.
    if (askPath || !g_HandOver.estimationFile[0]) {
        strcpy(path, GetLocalizedString("Untitled.QEF"));
        BusyScope busy(frame);
        if (!AskEstimatorFile(frame, EstimatorFileKind::Estimation, true, path)) {
            return false;
        }
    } else {
        strcpy(path, g_HandOver.estimationFile);
    }
    bool saved;
    {
        DocumentScope scope(g_EstimatorDocument);
        saved = SaveEstimationFile(path);
    }
    // On failure the remembered file name stays as it was, so a failed Save As does not redirect
    // later saves.
    if (!saved) {
        MessageBeep(MB_OK);
        return false;
    }
    snprintf(g_HandOver.estimationFile, sizeof g_HandOver.estimationFile, "%s", path);
    return true;
}

bool HandleEstimatorCommand(HWND frame, WPARAM wParam, LPARAM lParam) {
    const UINT command = LOWORD(wParam);
    // Start and exit come before the test for an open design: the first is what loads one, and the
    // second must work without one.
    if (command == IDM_EST_START) {
        RunEstimatorStartup(frame);
        return true;
    }
    if (command == IDM_EST_EXIT) {
        EndEstimator(frame, "Save Changes?");
        return true;
    }
    if (!g_EstimatorDocument || !g_EstimatorDocument->settings) {
        return false;
    }
    if (command >= IDM_EST_SHOW_OVERVIEW && command <= IDM_EST_SHOW_TOTALS) {
        ShowEstimateSheet(frame, SheetOfTab(command - IDM_EST_SHOW_OVERVIEW), false);
        return true;
    }
    switch (command) {
    case IDM_EST_EXPORT_EXCEL:
    case IDM_EST_EXPORT_COMMA:
    case IDM_EST_EXPORT_TAB:
    case IDM_EST_EXPORT_HTML:
        ExportEstimate(frame, command);
        return true;
    case IDM_EST_EXPORT_ITEM_LIST:
        ExportQuickBooksItemList(frame);
        return true;
    case IDM_EST_PRINT:
        RunPrintSetupDialog(frame);
        return true;
    case IDM_EST_COST_LIST:
        RunCostListDialog(frame);
        return true;
    case IDM_EST_SETUP_OPTIONS:
        // Recalculates only when the dialog was accepted.
        if (RunSetupOptionsDialog(frame)) {
            SetCursor(LoadCursorA(nullptr, IDC_WAIT));
            RecalculateAfterOptions(frame);
        }
        return true;
    case IDM_EST_COLORS:
        RunColorsDialog(frame);
        return true;
    case IDM_EST_ICON_COLUMN:
        ToggleIconColumn();
        return true;
    case IDM_EST_FONT:
        ChooseSheetFont(frame);
        return true;
    case IDM_EST_RESET_PRICES:
        ResetItemPrices();
        return true;
    case IDM_EST_HELP_CONTENTS:
    case IDM_EST_HELP_INDEX:
        ShowHelp(command);
        return true;
    case IDM_EST_ABOUT:
        ShowAbout();
        return true;
    case IDM_EST_OPEN:
        OpenEstimate(frame);
        return true;
    case IDM_EST_SAVE:
        SaveEstimate(frame, false);
        return true;
    case IDM_EST_SAVE_AS:
        SaveEstimate(frame, true);
        return true;
    default:
        break;
    }
    // Commands not known here go to the active MDI child. They count as handled once sent,
    // whatever the child does with them; without a child the result is false.
    HWND active = g_EstimatorState.documentWindow
                      ? reinterpret_cast<HWND>(SendMessageA(g_EstimatorState.documentWindow, WM_MDIGETACTIVE, 0, 0))
                      : nullptr;
    if (active && IsWindow(active)) {
        SendMessageA(active, WM_COMMAND, wParam, lParam);
        return true;
    }
    return false;
}
