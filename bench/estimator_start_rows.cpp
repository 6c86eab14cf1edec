// The estimator in this process on the large design's exchange file: from OK in Setup Options
// to the overview filled (the design read again, the estimate run, the sheets set up and
// filled, the cost list applied).
#include <windows.h>

#include <cstdio>
#include <string>

#include "bench_harness.h"
#include "core/app/app_state.h"
#include "estimator/design_store.h"
#include "estimator/estimator_frame.h"
#include "estimator/estimator_ids.h"
#include "estimator/estimator_main.h"
#include "estimator/estimator_state.h"
#include "estimator/hand_over.h"
#include "estimator/sheet_set.h"
#include "example_designs/example_designs.h"
#include "exchange/exchange_file.h"
#include "large_design.h"
#include "spreadsheet/sheet_window.h"

namespace {

// Assigned to g_RunEstimatorDialog below, so a dialog run through that pointer returns IDOK at
// once: no window opens, the dialog procedure is not called, and the settings it would edit keep
// their values.
INT_PTR AnswerOk(HWND, const char*, DLGPROC, LPARAM) {
    return IDOK;
}

void OptionsToFilledOverviewRow(BenchRun& run) {
    PrintMessageBoxes();
    AppState saved = g_App;
    char temp[MAX_PATH];
    GetTempPathA(sizeof temp, temp);
    static char folder[MAX_PATH];
    snprintf(folder, sizeof folder, "%sestimator_start_bench", temp);
    CreateDirectoryA(folder, nullptr);
    WriteExampleContent(folder);
    const std::string exchange = std::string(folder) + "\\Data.QXF";
    g_App.programFolder = folder;
    g_App.sharedDataFolder = folder;
    g_App.SessionId = 1;
    Document* doc = CreateEstimatorDocument();
    BuildLargeDesign();
    const bool written = SaveExchangeFile(exchange.c_str(), 102, 15000, 15000);
    FreeEstimatorDocument(doc);
    // Put back before the result is checked, so the failure return and the measured part both run
    // with the process's own g_App. The document is already freed, and the design reaches the
    // estimator only through the exchange file.
    g_App = saved;
    if (!written) {
        run.Fail("the exchange file cannot be written");
        return;
    }
    const std::string arguments = exchange + "*Bench";
    PrepareEstimator(GetModuleHandleA(nullptr), arguments.c_str());
    // Must be in place before the first command is sent, because a real modal dialog would hold
    // SendMessageA until someone answered it.
    g_RunEstimatorDialog = AnswerOk;
    RegisterEstimatorClasses(GetModuleHandleA(nullptr));
    HWND frame = CreateEstimatorFrame(GetModuleHandleA(nullptr), nullptr, 1600, 1200);
    ShowWindow(frame, SW_SHOWNORMAL);
    SendMessageA(frame, WM_COMMAND, IDM_EST_START, 0);
    Sheet* overview = SheetOf(g_Sheets.Overview);
    char note[64];
    snprintf(note, sizeof note, "%d overview rows", overview ? overview->rowCount : 0);
    run.Note(note);
    // SendMessageA returns only when the frame's window procedure has finished, so the time covers
    // the whole command.
    run.Time([&] { SendMessageA(frame, WM_COMMAND, IDM_EST_SETUP_OPTIONS, 0); });
    g_HandOver.hubClose = true;
    DestroyWindow(frame);
    MSG message;
    // Empties the thread's queue without dispatching. A quit message left in it would end the next
    // message loop of this process.
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
    }
    g_RunEstimatorDialog = RunEstimatorDialog;
    DeleteFileA(g_HandOver.masterListPath);
    DeleteFileA(g_HandOver.backupListPath);
}

} // namespace

BENCH_ROW("estimator: OK in Setup Options to the filled overview (large house)", OptionsToFilledOverviewRow);
