// Timings of the estimator's sheets on a large estimate: filling the overview, and one unit cost
// typed into the overview (stored by the sheet, passed to the estimate, sheets filled again).
// Each figure is the median of `repeats` runs, in milliseconds.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "core/app_state.h"
#include "core/design_settings.h"
#include "core/document.h"
#include "core/memory.h"
#include "estimator/estimate_records.h"
#include "estimator/estimate_sheets.h"
#include "estimator/estimator_state.h"
#include "estimator/sheet_notices.h"
#include "estimator/sheet_set.h"
#include "spreadsheet/sheet_window.h"

struct EstimatorSheetTimings {
    double fillOverviewMs;   // FillEstimateSheets with the overview visible
    double typedCostMs;      // an edit ended in the overview, its notification and the refill
};

namespace {

double Milliseconds(LARGE_INTEGER from, LARGE_INTEGER to) {
    LARGE_INTEGER frequency;
    QueryPerformanceFrequency(&frequency);
    return 1000.0 * static_cast<double>(to.QuadPart - from.QuadPart) / static_cast<double>(frequency.QuadPart);
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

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
    CountEstimateRows();
}

} // namespace

EstimatorSheetTimings BenchEstimatorSheets(int items, int repeats) {
    EstimatorSheetTimings timings = {};
    Document document = {};
    document.settings = CreateDesignSettings();
    Document* previousDocument = g_App.currentDocument;
    g_App.currentDocument = &document;

    HINSTANCE instance = GetModuleHandleA(nullptr);
    WNDCLASSA documentClass = {};
    documentClass.lpfnWndProc = BenchDocumentProc;
    documentClass.hInstance = instance;
    documentClass.lpszClassName = "EstimatorBenchDocumentClass";
    RegisterClassA(&documentClass);
    HWND frame = CreateWindowExA(0, "STATIC", "Estimator bench", WS_OVERLAPPEDWINDOW, 0, 0, 1000, 700, nullptr, nullptr,
                                 instance, nullptr);
    HWND documentWindow = CreateWindowExA(0, "EstimatorBenchDocumentClass", "", WS_CHILD | WS_VISIBLE, 8, 23, 984, 620,
                                          frame, nullptr, instance, nullptr);
    g_EstimatorState.frameWindow = frame;
    g_EstimatorState.documentWindow = documentWindow;
    CreateEstimateSheets(documentWindow);
    MoveWindow(g_Sheets.Overview, 0, 1, 984, 619, FALSE);
    BuildLargeEstimate(items);
    ResetSheetColoursAndOptions();

    std::vector<double> fills, edits;
    for (int run = 0; run < repeats; ++run) {
        LARGE_INTEGER start, end;
        QueryPerformanceCounter(&start);
        FillEstimateSheets();
        QueryPerformanceCounter(&end);
        fills.push_back(Milliseconds(start, end));
    }
    Sheet* overview = SheetOf(g_Sheets.Overview);
    EstimateItem* item = EstimateGroupList->next->firstItem;
    for (int run = 0; run < repeats; ++run) {
        SetActiveCell(overview, 3, item->estimateRow);
        BeginSheetEdit(overview, run % 2 ? "12.5" : "13");
        LARGE_INTEGER start, end;
        QueryPerformanceCounter(&start);
        EndSheetEdit(overview, true);
        QueryPerformanceCounter(&end);
        edits.push_back(Milliseconds(start, end));
    }
    timings.fillOverviewMs = Median(fills);
    timings.typedCostMs = Median(edits);

    DestroyWindow(frame);
    ForgetEstimateSheets();
    FreeEstimateGroups();
    ResetEstimatorState();
    FreeRecord(document.settings);
    g_App.currentDocument = previousDocument;
    return timings;
}
