// Rows of the estimator's sheets on a large estimate: filling the overview, and one unit cost
// typed into the overview (stored by the sheet, passed to the estimate, sheets filled again).
#include <windows.h>

#include <cstdio>
#include <vector>

#include "bench_harness.h"
#include "core/app/app_state.h"
#include "core/base/memory.h"
#include "core/records/document.h"
#include "core/settings/design_settings.h"
#include "estimator/estimate_records.h"
#include "estimator/estimate_sheets.h"
#include "estimator/estimator_state.h"
#include "estimator/sheet_notices.h"
#include "estimator/sheet_set.h"
#include "spreadsheet/sheet_window.h"

namespace {

// Stands in for the estimator's document window. A committed cell edit arrives as WM_NOTIFY and is
// handed to HandleSheetCellEdited, which is how the cost typed in TypedCostRow reaches the
// estimate. lParam is read first as NMHDR and, once the code matches, as the larger
// SheetEditNotice, so the header must stay at the start of that record.
LRESULT CALLBACK BenchDocumentProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NOTIFY) {
        NMHDR* header = reinterpret_cast<NMHDR*>(lParam);
        if (header->code == kSheetCellEdited) {
            auto* notice = reinterpret_cast<SheetEditNotice*>(lParam);
            HandleSheetCellEdited(header->hwndFrom, notice->column, notice->row);
        }
        return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

// `items` lines spread over every schedule but the second plant schedule's rules: plants get
// types inside the bands.
void BuildLargeEstimate(int items) {
    // The schedules come first because the lines are dealt out over the group codes they create;
    // with no group the modulo below would divide by zero.
    BuildEstimateSchedules();
    std::vector<int16_t> codes;
    for (const EstimateGroup* group = EstimateGroupList; group; group = group->next) {
        codes.push_back(group->groupCode);
    }
    for (int i = 0; i < items; ++i) {
        char text[64];
        snprintf(text, sizeof text, "Line %d of the large estimate", i);
        if (EstimateItem* item = AddEstimateItem(codes[i % codes.size()], text, 1.5f + i % 7)) {
            item->unitCost = 10 + i % 90;
            item->sortKey = 300 + (i % 40) * 100;
        }
    }
    // Counted once, after the last line is in, so that the rows cover the whole estimate.
    CountEstimateRows();
}

constexpr int kEstimateLines = 3000;

// The sheets of a large estimate in a frame of their own, for as long as a row runs.
class LargeEstimateSheets {
public:
    LargeEstimateSheets() {
        // The document gets its settings and becomes current before any sheet or estimate is made.
        document_.settings = CreateDesignSettings();
        previousDocument_ = g_App.currentDocument;
        g_App.currentDocument = &document_;
        HINSTANCE instance = GetModuleHandleA(nullptr);
        WNDCLASSA documentClass = {};
        documentClass.lpfnWndProc = BenchDocumentProc;
        documentClass.hInstance = instance;
        documentClass.lpszClassName = "EstimatorBenchDocumentClass";
        // The class is never unregistered, so the second row to run finds the name taken. The
        // failed call is ignored, as the class already has this procedure.
        RegisterClassA(&documentClass);
        // The frame is created without WS_VISIBLE, so it and its children stay off the screen.
        frame_ = CreateWindowExA(0, "STATIC", "Estimator bench", WS_OVERLAPPEDWINDOW, 0, 0, 1000, 700, nullptr,
                                 nullptr, instance, nullptr);
        HWND documentWindow = CreateWindowExA(0, "EstimatorBenchDocumentClass", "", WS_CHILD | WS_VISIBLE, 8, 23,
                                              984, 620, frame_, nullptr, instance, nullptr);
        g_EstimatorState.frameWindow = frame_;
        g_EstimatorState.documentWindow = documentWindow;
        CreateEstimateSheets(documentWindow);
        MoveWindow(g_Sheets.Overview, 0, 1, 984, 619, FALSE);
        BuildLargeEstimate(kEstimateLines);
        ResetSheetColoursAndOptions();
    }
    ~LargeEstimateSheets() {
        // Destroying the frame also destroys the document window and the sheets inside it. That
        // happens while the estimate and settings still exist; the global state pointing at them
        // is cleared afterwards.
        DestroyWindow(frame_);
        ForgetEstimateSheets();
        FreeEstimateGroups();
        ResetEstimatorState();
        FreeRecord(document_.settings);
        g_App.currentDocument = previousDocument_;
    }

private:
    // Held by value because g_App.currentDocument points at it until the destructor puts the
    // previous document back.
    Document document_ = {};
    Document* previousDocument_ = nullptr;
    HWND frame_ = nullptr;
};

std::string LinesNote() {
    char note[48];
    snprintf(note, sizeof note, "%d estimate lines", kEstimateLines);
    return note;
}

void FillOverviewRow(BenchRun& run) {
    LargeEstimateSheets sheets;
    run.Note(LinesNote());
    // Windows and estimate are built above, outside the timing, so only the filling is measured.
    run.Time([] { FillEstimateSheets(); });
}

void TypedCostRow(BenchRun& run) {
    LargeEstimateSheets sheets;
    FillEstimateSheets();
    run.Note(LinesNote());
    Sheet* overview = SheetOf(g_Sheets.Overview);
    EstimateItem* item = EstimateGroupList->next->firstItem;
    int typed = 0;
    run.Time([&] {
        // The row is read again in every run, since the edit before it filled the sheets anew.
        SetActiveCell(overview, 3, item->estimateRow);
        // Alternating 12.5 and 13 makes each edit change the value left by the one before.
        BeginSheetEdit(overview, ++typed % 2 ? "12.5" : "13");
        EndSheetEdit(overview, true);
    });
}

} // namespace

BENCH_ROW("estimator: fill the sheets", FillOverviewRow);
BENCH_ROW("estimator: a unit cost typed into the overview", TypedCostRow);
