// The sheets' test fixture.
#include "sheet_fixture.h"

#include <cmath>

#include "estimator/cost_list_block.h"
#include "estimator/estimate_records.h"
#include "estimator/estimate_sheets.h"
#include "estimator/estimator_state.h"
#include "estimator/sheet_notices.h"
#include "estimator/sheet_set.h"
#include "spreadsheet/sheet_window.h"
#include "support/test_windows.h"

namespace {

// Builds the windows and global state that the sheet tests run in, and takes them down again.
// SetUp clears the estimator's globals, creates a frame with a document window inside it, puts the
// sheets into that window and builds empty schedules. A test then adds its lines, calls
// SetUpSheets to count their rows, and calls Show to lay out and fill one sheet. Edits and tip
// requests raised by a sheet come back through DocumentProc, which hands them to the estimator's
// own handlers.
const char kFrameClass[] = "EstimatorTestFrameClass";
const char kDocumentClass[] = "EstimatorTestDocumentClass";

// The document window's share of the notifications, as the estimator's own passes them on.
LRESULT CALLBACK DocumentProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NOTIFY) {
        // The same pointer is read first as a plain header and then as the full notice, so both
        // notice types have to begin with an NMHDR.
        NMHDR* header = reinterpret_cast<NMHDR*>(lParam);
        if (header->code == kSheetCellEdited) {
            auto* notice = reinterpret_cast<SheetEditNotice*>(lParam);
            HandleSheetCellEdited(header->hwndFrom, notice->column, notice->row);
        } else if (header->code == kSheetTextTipWanted) {
            HandleSheetTextTip(header->hwndFrom, reinterpret_cast<SheetTipNotice*>(lParam));
        }
        return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

void RegisterTestClasses(HINSTANCE instance) {
    WNDCLASSA frameClass = {};
    frameClass.lpfnWndProc = DefWindowProcA;
    frameClass.hInstance = instance;
    frameClass.hbrBackground = CreateSolidBrush(RGB(76, 100, 123));
    frameClass.lpszClassName = kFrameClass;
    // Runs in the SetUp of each test; once the name is registered in the process, a repeated call
    // fails, its result is ignored and the first registration stays in use.
    RegisterClassA(&frameClass);
    WNDCLASSA documentClass = {};
    documentClass.lpfnWndProc = DocumentProc;
    documentClass.hInstance = instance;
    documentClass.lpszClassName = kDocumentClass;
    RegisterClassA(&documentClass);
}

} // namespace

void EstimateSheetsTest::SetUp() {
    EstimateTest::SetUp();
    // These globals outlive a single test, so they are reset here and again in TearDown.
    ResetEstimatorState();
    SetDefaultSheetColors(&g_SheetColors);
    g_CostListBlock = {};
    g_SheetFill = {};
    HINSTANCE instance = GetModuleHandleA(nullptr);
    RegisterTestClasses(instance);
    frame_ = CreateWindowExA(0, kFrameClass, "Estimator sheets", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, 0, 0, 1000,
                             700, nullptr, nullptr, instance, nullptr);
    // A failed ASSERT leaves SetUp at once; googletest then skips the test body but still runs
    // TearDown.
    ASSERT_NE(nullptr, frame_);
    RECT client;
    GetClientRect(frame_, &client);
    // Leaves 8 pixels at either side, 23 above and 17 below (23 + height - 40). For a child window
    // the menu argument is its identifier, here 1. The frame is created hidden, so nothing appears
    // until a test shows it.
    document_ = CreateWindowExA(0, kDocumentClass, "", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN, 8,
                                23, client.right - 16, client.bottom - 40, frame_, reinterpret_cast<HMENU>(1),
                                instance, nullptr);
    ASSERT_NE(nullptr, document_);
    g_EstimatorState.frameWindow = frame_;
    g_EstimatorState.documentWindow = document_;
    CreateEstimateSheets(document_);
    ASSERT_NE(nullptr, g_Sheets.Overview);
    BuildEstimateSchedules();
    ASSERT_NE(nullptr, EstimateGroupList);
}

void EstimateSheetsTest::TearDown() {
    // Destroying the frame also destroys its child windows. The message queue is drained before
    // the sheet handles are forgotten.
    DestroyWindow(frame_);
    PumpMessagesUntilIdle(10);
    ForgetEstimateSheets();
    ResetEstimatorState();
    SetDefaultSheetColors(&g_SheetColors);
    g_CostListBlock = {};
    g_SheetFill = {};
    EstimateTest::TearDown();
}

EstimateItem* EstimateSheetsTest::AddLine(int16_t code, const char* text, float quantity, double unitCost,
                                          int32_t sortKey) {
    EstimateItem* item = AddEstimateItem(code, text, quantity);
    // EXPECT rather than ASSERT, because ASSERT can't be used in a function that returns a value;
    // on failure the caller gets null.
    EXPECT_NE(nullptr, item) << code;
    if (item) {
        item->unitCost = unitCost;
        item->sortKey = sortKey;
        SetEstimateDescription(item, (std::string("About ") + text).c_str());
    }
    return item;
}

void EstimateSheetsTest::SetUpSheets() {
    // Counts the lines present at this moment, so a test adds its lines first.
    CountEstimateRows();
    ResetSheetColoursAndOptions();
}

void EstimateSheetsTest::Show(HWND sheet) {
    if (g_Sheets.Visible && g_Sheets.Visible != sheet) {
        ShowWindow(g_Sheets.Visible, SW_HIDE);
    }
    // Set before the fill, which is given no sheet as an argument.
    g_Sheets.Visible = sheet;
    RECT client;
    GetClientRect(document_, &client);
    MoveWindow(sheet, 0, 1, client.right, client.bottom - 1, TRUE);
    ShowWindow(sheet, SW_SHOW);
    FillEstimateSheets();
}

Sheet* EstimateSheetsTest::SheetAt(HWND window) {
    Sheet* sheet = SheetOf(window);
    EXPECT_NE(nullptr, sheet);
    return sheet;
}

std::string EstimateSheetsTest::Text(HWND sheet, int column, int row) {
    return GetCellText(SheetAt(sheet), column, row);
}

double EstimateSheetsTest::Number(HWND sheet, int column, int row) {
    double value;
    // NaN equals nothing, itself included, so comparing a cell without a number with an expected
    // value fails instead of passing by chance.
    return GetCellNumber(SheetAt(sheet), column, row, &value) ? value : std::nan("");
}

COLORREF EstimateSheetsTest::Background(HWND sheet, int column, int row) {
    COLORREF background;
    GetCellColours(SheetAt(sheet), column, row, &background, nullptr);
    return background;
}
