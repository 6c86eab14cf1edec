// Typing a unit cost into a sheet and asking for a row's tip: the item behind the row changes, the
// sheets follow. Ends with the whole road through X input and a picture of the filled sheet.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <vector>

#include "estimator/estimate_records.h"
#include "estimator/estimate_sheets.h"
#include "estimator/sheet_notices.h"
#include "estimator/sheet_set.h"
#include "sheet_fixture.h"
#include "spreadsheet/sheet_window.h"
#include "support/test_files.h"
#include "support/test_locale.h"
#include "support/test_windows.h"

namespace {

class SheetNotices : public EstimateSheetsTest {
protected:
    void SetUp() override {
        EstimateSheetsTest::SetUp();
        slab_ = AddLine(ScheduleCode::ConcreteSlabs, "4\" Slab", 12, 110);
        piers_ = AddLine(ScheduleCode::FoundationPiers, "Pier 12\"", 8, 45);
        door_ = AddLine(ScheduleCode::Doors, "Entry Door", 2, 900);
        closet_ = AddLine(ScheduleCode::Doors, "Closet Door", 3, 120);
        SetUpSheets();
    }

    // The group total below the item rows of a group.
    double GroupTotal(HWND sheet, int16_t code) {
        EstimateGroup* group = FindEstimateGroup(code);
        return Number(sheet, 5, group->headerRow + group->itemCount + 1);
    }

    EstimateItem* slab_ = nullptr;
    EstimateItem* piers_ = nullptr;
    EstimateItem* door_ = nullptr;
    EstimateItem* closet_ = nullptr;
};

TEST_F(SheetNotices, ATypedUnitCostGoesIntoItsItemAndTheTotalsFollow) {
    HWND floor = g_Sheets.Floor;
    Show(floor);
    int row = closet_->categoryRow;
    SetCellNumber(SheetAt(floor), 3, row, 150);
    HandleSheetCellEdited(floor, 3, row);
    EXPECT_EQ(150, closet_->unitCost);
    EXPECT_EQ(900, door_->unitCost);
    EXPECT_DOUBLE_EQ(450, Number(floor, 5, row));
    EXPECT_DOUBLE_EQ(2 * 900 + 450, GroupTotal(floor, ScheduleCode::Doors));

    // On the overview the overview row finds the item.
    HWND overview = g_Sheets.Overview;
    Show(overview);
    SetCellNumber(SheetAt(overview), 3, piers_->estimateRow, 50);
    HandleSheetCellEdited(overview, 3, piers_->estimateRow);
    EXPECT_EQ(50, piers_->unitCost);
    EXPECT_EQ(110, slab_->unitCost);
    EXPECT_DOUBLE_EQ(400, GroupTotal(overview, ScheduleCode::FoundationPiers));
}

TEST_F(SheetNotices, OnlyUnitCostsChangeItemsAndOnlyEstimateSheetsRefill) {
    HWND floor = g_Sheets.Floor;
    Show(floor);
    int row = door_->categoryRow;
    // A description edited in place: the sheet is filled again and shows the item as it is.
    SetCellText(SheetAt(floor), 2, row, "Edited");
    SetCellNumber(SheetAt(floor), 4, row, 99);
    HandleSheetCellEdited(floor, 2, row);
    EXPECT_EQ("Entry Door", Text(floor, 2, row));
    EXPECT_DOUBLE_EQ(2, Number(floor, 4, row));
    EXPECT_EQ(900, door_->unitCost);

    // Nothing while a fill runs.
    SetCellNumber(SheetAt(floor), 3, row, 1);
    g_SheetFill.fillActive = 1;
    HandleSheetCellEdited(floor, 3, row);
    g_SheetFill.fillActive = 0;
    EXPECT_EQ(900, door_->unitCost);

    // An emptied cost cell makes the item's cost 0.
    ClearCellValue(SheetAt(floor), 3, row);
    HandleSheetCellEdited(floor, 3, row);
    EXPECT_EQ(0, door_->unitCost);

    // The totals sheet is not refilled by its own edits.
    Show(g_Sheets.Totals);
    SetCellText(SheetAt(g_Sheets.Totals), 2, 2, "Scribbled");
    HandleSheetCellEdited(g_Sheets.Totals, 5, 2);
    EXPECT_EQ("Scribbled", Text(g_Sheets.Totals, 2, 2));
}

TEST_F(SheetNotices, TipsShowTheItemsDescriptionForTheFirstTwoColumns) {
    HWND foundation = g_Sheets.Foundation;
    Show(foundation);
    SheetTipNotice notice = {};
    notice.column = 2;
    notice.row = slab_->categoryRow;
    HandleSheetTextTip(foundation, &notice);
    EXPECT_TRUE(notice.showTip);
    EXPECT_STREQ("About 4\" Slab", notice.text);

    SheetTipNotice costColumn = {};
    costColumn.column = 3;
    costColumn.row = slab_->categoryRow;
    HandleSheetTextTip(foundation, &costColumn);
    EXPECT_STREQ("", costColumn.text);

    // A row of the foundation sheet never finds a floor item with the same row number.
    SheetTipNotice header = {};
    header.column = 1;
    header.row = FindEstimateGroup(ScheduleCode::ConcreteSlabs)->headerRow;
    HandleSheetTextTip(foundation, &header);
    EXPECT_STREQ("", header.text);

    // Asked by the sheet itself, the tip shows.
    POINT screen = {200, 200};
    ASSERT_TRUE(RequestSheetTip(SheetAt(foundation), 2, piers_->categoryRow, screen));
    char text[128];
    GetWindowTextA(SheetAt(foundation)->view.tip, text, sizeof text);
    EXPECT_STREQ("About Pier 12\"", text);
}

TEST_F(SheetNotices, KeysTypedIntoTheSheetWindowReachTheItem) {
    HWND floor = g_Sheets.Floor;
    Show(floor);
    Sheet* sheet = SheetAt(floor);
    int row = door_->categoryRow;
    SetActiveCell(sheet, 3, row);
    SendMessageA(floor, WM_CHAR, '7', 1);
    HWND editor = SheetEditorWindow(sheet);
    ASSERT_NE(nullptr, editor);
    SendMessageA(editor, WM_CHAR, '5', 1);
    SendMessageA(editor, WM_KEYDOWN, VK_RETURN, 1);
    EXPECT_EQ(75, door_->unitCost);
    EXPECT_DOUBLE_EQ(150, Number(floor, 5, row));
    EXPECT_DOUBLE_EQ(150 + 360, GroupTotal(floor, ScheduleCode::Doors));
    int column, active;
    GetActiveCell(sheet, &column, &active);
    EXPECT_EQ(row + 1, active) << "Enter goes on to the next row";
}

// Writes what the screen shows of a window to a 24-bit bitmap file.
bool SaveWindowPicture(HWND window, const std::string& path) {
    RECT rect;
    GetWindowRect(window, &rect);
    int width = rect.right - rect.left;
    int height = rect.bottom - rect.top;
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    BITMAPINFO info = {};
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), width, height, 1, 24, BI_RGB};
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ previous = SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, width, height, screen, rect.left, rect.top, SRCCOPY);
    GdiFlush();
    int stride = (width * 3 + 3) & ~3;
    BITMAPFILEHEADER file = {0x4D42, static_cast<DWORD>(sizeof file + sizeof info.bmiHeader + stride * height), 0, 0,
                             sizeof file + sizeof info.bmiHeader};
    std::string bytes(reinterpret_cast<const char*>(&file), sizeof file);
    bytes.append(reinterpret_cast<const char*>(&info.bmiHeader), sizeof info.bmiHeader);
    bytes.append(static_cast<const char*>(bits), stride * height);
    SelectObject(memory, previous);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    return WriteFileBytes(path, bytes);
}

// The frame gives the keyboard to the sheet shown, as the estimator's frame does.
LRESULT CALLBACK FocusingFrameProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_SETFOCUS && g_Sheets.Visible) {
        SetFocus(g_Sheets.Visible);
        return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

TEST_F(SheetNotices, ACostTypedThroughTheKeyboardUpdatesTheRowAndGroupAndALockedCellRefusesKeys) {
    if (GetFileAttributesA("Z:\\usr\\bin\\xdotool") == INVALID_FILE_ATTRIBUTES) {
        GTEST_SKIP() << "xdotool is not installed";
    }
    ScopedLocaleValue currency(LOCALE_SCURRENCY, "$");
    ScopedLocaleValue decimal(LOCALE_SMONDECIMALSEP, ".");
    ScopedLocaleValue thousands(LOCALE_SMONTHOUSANDSEP, ",");
    SetWindowLongPtrA(frame_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(FocusingFrameProc));
    const char* title = "Estimator sheets under keys";
    SetWindowTextA(frame_, title);
    ResetSheetColoursAndOptions();
    HWND overview = g_Sheets.Overview;
    Show(overview);
    ShowWindow(frame_, SW_SHOW);
    SetForegroundWindow(frame_);
    SetFocus(overview);
    Sheet* sheet = SheetAt(overview);
    int row = closet_->estimateRow;
    double lockedTotal = Number(overview, 5, row);
    SetActiveCell(sheet, 5, row); // the row total: locked
    PumpMessagesUntilIdle();

    // "7" on the locked total, two steps left to the unit cost, then a new cost and Enter.
    ASSERT_TRUE(StartXdotool(std::string("search --sync --onlyvisible --name \"") + title +
                           "\" windowfocus --sync key --delay 40 7 Left Left 1 2 period 5 Return"));
    DWORD start = GetTickCount();
    while (closet_->unitCost == 120 && GetTickCount() - start < 15000) {
        PumpMessagesUntilIdle(20, 200);
    }
    PumpMessagesUntilIdle();
    EXPECT_EQ(12.5, closet_->unitCost);
    EXPECT_DOUBLE_EQ(37.5, Number(overview, 5, row)) << "the row total follows the typed cost";
    EXPECT_DOUBLE_EQ(1800 + 37.5, GroupTotal(overview, ScheduleCode::Doors));
    EXPECT_NE(lockedTotal, Number(overview, 5, row));
    EXPECT_EQ("$12.50", Text(overview, 3, row));
    EXPECT_EQ(110, slab_->unitCost) << "the refused key changed nothing else";
    EXPECT_FALSE(IsSheetEditing(sheet));

    SaveWindowPicture(frame_, TestProgramFolder() + "\\estimator_overview.bmp");
    // What the screen shows: the header shading, the heading and group colours, a cost cell.
    HDC screen = GetDC(nullptr);
    RECT frameRect;
    GetWindowRect(overview, &frameRect);
    int found = 0;
    for (COLORREF wanted : {RGB(180, 180, 180), RGB(255, 204, 197), RGB(166, 202, 240), RGB(224, 255, 224),
                            RGB(210, 210, 210)}) {
        bool seen = false;
        for (int y = frameRect.top + 2; y < frameRect.bottom && !seen; y += 3) {
            for (int x = frameRect.left + 2; x < frameRect.right && !seen; x += 7) {
                seen = GetPixel(screen, x, y) == wanted;
            }
        }
        EXPECT_TRUE(seen) << std::hex << wanted;
        found += seen;
    }
    ReleaseDC(nullptr, screen);
    EXPECT_EQ(5, found);
}

} // namespace
