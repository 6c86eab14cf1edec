// The sheet in a real window: what it paints, scrolling, keys and the mouse, typing a number in
// place, and the notifications its parent receives.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "spreadsheet/sheet_window.h"
#include "support/test_windows.h"

namespace {

// SetUp registers ParentProc under this name and then creates the parent window from it.
const char kParentClass[] = "SheetTestParentClass";

// The record of what the parent window was told. The optional handlers let a test answer a notice
// while the sheet is still waiting inside the message.
struct Notices {
    std::vector<SheetEditNotice> edits;
    std::vector<std::pair<int, int>> tips;
    std::function<void(const SheetEditNotice&)> onEdit;
    std::function<void(SheetTipNotice*)> onTip;
};
// A window procedure is a plain function that knows no test object, so the running fixture is
// reached through this pointer. It is null outside a test, and notices are then ignored.
Notices* g_notices = nullptr;

LRESULT CALLBACK ParentProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NOTIFY && g_notices) {
        NMHDR* header = reinterpret_cast<NMHDR*>(lParam);
        if (header->code == kSheetCellEdited) {
            auto* notice = reinterpret_cast<SheetEditNotice*>(lParam);
            // The notice is copied before the handler runs, because the sender's record need not
            // outlive the message and the handler may rewrite the sheet.
            g_notices->edits.push_back(*notice);
            if (g_notices->onEdit) {
                g_notices->onEdit(*notice);
            }
        } else if (header->code == kSheetTextTipWanted) {
            auto* notice = reinterpret_cast<SheetTipNotice*>(lParam);
            g_notices->tips.emplace_back(notice->column, notice->row);
            if (g_notices->onTip) {
                // The handler gets the sender's own record and not a copy, since the parent
                // answers by writing into it.
                g_notices->onTip(notice);
            }
        }
        return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

SheetCellType Money() {
    return MakeNumberType(12, 2, -999999999999.99, 999999999999.99, '$', '.', ',', true);
}

// A parent window with one sheet of five columns: a text column, an unlocked money column, a
// quantity and a row total, the way a cost schedule looks.
class SheetWindowTest : public testing::Test {
protected:
    void SetUp() override {
        HINSTANCE instance = GetModuleHandleA(nullptr);
        // This runs before each test, so registering the class must also report success when an
        // earlier test in the same process has done it.
        ASSERT_TRUE(RegisterSheetWindowClass(instance));
        WNDCLASSA parentClass = {};
        parentClass.lpfnWndProc = ParentProc;
        parentClass.hInstance = instance;
        parentClass.lpszClassName = kParentClass;
        // The result is not checked: after the first test the class exists already and a second
        // registration fails, which does no harm.
        RegisterClassA(&parentClass);
        // This is set before a window exists, so that notices sent during creation are recorded
        // too.
        g_notices = &notices_;
        parent_ = CreateWindowExA(0, kParentClass, "Sheet test", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, 20, 20, 640,
                                  420, nullptr, nullptr, instance, nullptr);
        ASSERT_NE(nullptr, parent_);
        RECT client;
        GetClientRect(parent_, &client);
        // For a child window the menu argument carries its number; the 100 comes back as idFrom in
        // the notices.
        window_ = CreateWindowExA(0, kSheetWindowClass, "", WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP, 0, 0,
                                  client.right, client.bottom, parent_, reinterpret_cast<HMENU>(100), instance, nullptr);
        ASSERT_NE(nullptr, window_);
        sheet_ = SheetOf(window_);
        ASSERT_NE(nullptr, sheet_);
        // The sheet is filled before the parent is shown, so the first painting already has its
        // cells.
        Fill(40);
        ShowWindow(parent_, SW_SHOW);
        UpdateWindow(parent_);
        // The sheet needs the focus because some tests take it away and expect the open edit to
        // end.
        SetFocus(window_);
        PumpMessagesUntilIdle();
    }

    // Destroying the parent destroys the sheet's window with it. The pointer is cleared last, so
    // messages handled until then still find the record, and later ones do not reach a fixture
    // that is gone. The sheet came from the window, and the test does not free it.
    void TearDown() override {
        DestroyWindow(parent_);
        PumpMessagesUntilIdle(10);
        g_notices = nullptr;
    }

    // Builds a schedule in which each row costs 10 x 2 = 20. It also serves a second time inside
    // an edit notice, after the cells were cleared, with fewer rows.
    void Fill(int rows) {
        Sheet* s = sheet_;
        SetSheetColumnCount(s, 5);
        SetSheetRowCount(s, rows);
        SetColumnHeaderText(s, 2, "Description");
        SetColumnHeaderText(s, 3, "Unit Cost");
        SetColumnPixelWidth(s, 1, 35);
        SetColumnPixelWidth(s, 2, 200);
        SetColumnPixelWidth(s, 3, 90);
        SetColumnPixelWidth(s, 5, 100);
        SetHeaderShading(s, {RGB(180, 180, 180), RGB(0, 0, 0), RGB(100, 100, 100), RGB(200, 200, 200)});
        SetSheetFlat(s, true);
        SetCellType(s, 3, 1, 3, rows, Money());
        SetCellType(s, 4, 1, 4, rows, MakeNumberType(12, 0, -1e12, 1e12, 0, '.', ',', true));
        SetCellType(s, 5, 1, 5, rows, Money());
        // The sheet-wide lock must come before the loop, because it would drop the unlocking of
        // the cost cells.
        SetCellLock(s, kSheetAll, kSheetAll, 0, 0, true);
        SetSheetOption(s, kSheetProtectLocked, true);
        for (int row = 1; row <= rows; ++row) {
            SetCellText(s, 2, row, ("Item " + std::to_string(row)).c_str());
            SetCellLock(s, 3, row, 3, row, false);
            SetCellColours(s, 3, row, 3, row, RGB(224, 255, 224), RGB(0, 0, 0));
            // The formula is set before its two factors, so the total goes from 2 to 20 as they
            // arrive.
            SetCellFormula(s, 5, row, "product(C#:D#)");
            SetCellInteger(s, 4, row, 2);
            SetCellNumber(s, 3, row, 10);
        }
        // The group colour comes after the loop, which has just coloured the cost cell of row 1
        // green.
        SetCellColours(s, 1, 1, 5, 1, RGB(166, 202, 240), RGB(0, 0, 0));
    }

    // The cell must be in view. EXPECT is used because ASSERT cannot stand in a function that
    // returns a value; for a cell out of view the rectangle may stay empty and the point be 0,0.
    POINT CellCentre(int column, int row) {
        RECT rect = {};
        EXPECT_TRUE(GetSheetCellRect(sheet_, column, row, &rect)) << column << "," << row;
        return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
    }

    void TypeIntoEditor(const char* text) {
        HWND editor = SheetEditorWindow(sheet_);
        ASSERT_NE(nullptr, editor);
        for (const char* p = text; *p; ++p) {
            // The characters go straight to the editor and are handled before the call returns.
            // The cast keeps a character above 0x7F from becoming a negative number.
            SendMessageA(editor, WM_CHAR, static_cast<unsigned char>(*p), 1);
        }
    }

    void PressInEditor(UINT key) {
        HWND editor = SheetEditorWindow(sheet_);
        ASSERT_NE(nullptr, editor);
        // Just the key press is sent. Without a message loop no character message follows from it.
        SendMessageA(editor, WM_KEYDOWN, key, 1);
    }

    double Number(int column, int row) {
        double value = -1;
        EXPECT_TRUE(GetCellNumber(sheet_, column, row, &value));
        return value;
    }

    Notices notices_;
    HWND parent_ = nullptr;
    HWND window_ = nullptr;
    Sheet* sheet_ = nullptr;
};

COLORREF PixelOf(HDC dc, int x, int y) {
    return GetPixel(dc, x, y);
}

// The sheet is painted into a bitmap in memory, so the pixels do not depend on other windows lying
// over it.
TEST_F(SheetWindowTest, PaintsShadedHeadersRowNumbersGridAndCellColours) {
    RECT client;
    GetClientRect(window_, &client);
    HDC screen = GetDC(window_);
    HDC dc = CreateCompatibleDC(screen);
    // The bitmap is made to match the window's context. A new memory context holds a one-colour
    // bitmap, and one made to match that would lose the colours.
    HBITMAP bitmap = CreateCompatibleBitmap(screen, client.right, client.bottom);
    ReleaseDC(window_, screen);
    SelectObject(dc, bitmap);
    PaintSheet(sheet_, dc, client);

    int header = SheetHeaderHeight(sheet_);
    int rowHeader = GetColumnPixelWidth(sheet_, 0);
    RECT groupCell, costCell, textCell;
    ASSERT_TRUE(GetSheetCellRect(sheet_, 2, 1, &groupCell));
    ASSERT_TRUE(GetSheetCellRect(sheet_, 3, 2, &costCell));
    ASSERT_TRUE(GetSheetCellRect(sheet_, 2, 3, &textCell));
    EXPECT_EQ(header, groupCell.top);
    // Column 1, 35 pixels wide, lies between the row header and column 2.
    EXPECT_EQ(rowHeader + 35, groupCell.left);

    // Header faces with their light and dark edges.
    EXPECT_EQ(RGB(180, 180, 180), PixelOf(dc, groupCell.left + 3, 3));
    EXPECT_EQ(RGB(200, 200, 200), PixelOf(dc, groupCell.left + 5, 0));
    EXPECT_EQ(RGB(100, 100, 100), PixelOf(dc, groupCell.left + 5, header - 1));
    EXPECT_EQ(RGB(180, 180, 180), PixelOf(dc, 2, textCell.top + 2));
    // Cell colours, the grid between cells, and the row number text in the row header.
    EXPECT_EQ(RGB(166, 202, 240), PixelOf(dc, groupCell.right - 4, groupCell.top + 2));
    // The cost cell is taken from row 2, because row 1 has the group colour across all five
    // columns.
    EXPECT_EQ(RGB(224, 255, 224), PixelOf(dc, costCell.left + 2, costCell.top + 2));
    EXPECT_EQ(RGB(255, 255, 255), PixelOf(dc, textCell.right - 4, textCell.top + 3));
    // The grid belongs to the cell's rectangle: it is its last column of pixels here and its last
    // row in the next check.
    EXPECT_EQ(RGB(192, 192, 192), PixelOf(dc, textCell.right - 1, textCell.top + 3));
    EXPECT_EQ(RGB(192, 192, 192), PixelOf(dc, textCell.left + 3, textCell.bottom - 1));
    // Black pixels are counted instead of comparing a picture, so the check does not hang on the
    // exact shape of the digits. The outermost pixels are left out because edges are drawn there.
    int dark = 0;
    for (int x = 1; x < rowHeader - 1; ++x) {
        for (int y = textCell.top + 1; y < textCell.bottom - 1; ++y) {
            dark += PixelOf(dc, x, y) == RGB(0, 0, 0);
        }
    }
    EXPECT_GT(dark, 5) << "the row number is drawn";
    // The context goes first, since a bitmap cannot be deleted while it is selected into one.
    DeleteDC(dc);
    DeleteObject(bitmap);
}

TEST_F(SheetWindowTest, KeysMoveTheActiveCellAndScrollItIntoView) {
    SetActiveCell(sheet_, 2, 1);
    // VK_NEXT is Page Down, which must move the active cell by more than a line and scroll along
    // with it.
    SheetKeyDown(sheet_, VK_NEXT);
    int column, row;
    GetActiveCell(sheet_, &column, &row);
    EXPECT_GT(row, 10);
    EXPECT_GE(sheet_->topRow, 1);
    RECT rect;
    EXPECT_TRUE(GetSheetCellRect(sheet_, column, row, &rect)) << "the active cell stays in view";
    SheetKeyDown(sheet_, VK_NEXT);
    SheetKeyDown(sheet_, VK_NEXT);
    SheetKeyDown(sheet_, VK_NEXT);
    GetActiveCell(sheet_, &column, &row);
    // The further presses ask for rows beyond the sheet, and the active cell stops at the last
    // one, row 40.
    EXPECT_EQ(40, row);
    EXPECT_TRUE(GetSheetCellRect(sheet_, column, row, &rect));
    EXPECT_GT(sheet_->topRow, 1);

    // Hidden columns are stepped over.
    SetColumnHidden(sheet_, 3, true);
    SetActiveCell(sheet_, 2, 5);
    SheetKeyDown(sheet_, VK_RIGHT);
    GetActiveCell(sheet_, &column, &row);
    // From column 2 the next shown column is 4, and the way back passes over column 3 as well.
    EXPECT_EQ(4, column);
    SheetKeyDown(sheet_, VK_LEFT);
    GetActiveCell(sheet_, &column, &row);
    EXPECT_EQ(2, column);
    SetColumnHidden(sheet_, 3, false);

    SendMessageA(window_, WM_VSCROLL, SB_TOP, 0);
    EXPECT_EQ(1, sheet_->topRow);
    SendMessageA(window_, WM_VSCROLL, SB_BOTTOM, 0);
    int bottomTop = sheet_->topRow;
    EXPECT_GT(bottomTop, 1);
    EXPECT_TRUE(GetSheetCellRect(sheet_, 2, 40, &rect)) << "the last row shows at the bottom";
    // At the bottom a further line down has nowhere to go, so the first row in view must stay the
    // same.
    SendMessageA(window_, WM_VSCROLL, SB_LINEDOWN, 0);
    EXPECT_EQ(bottomTop, sheet_->topRow);
    // One notch of the wheel forward scrolls three rows up.
    SendMessageA(window_, WM_MOUSEWHEEL, MAKEWPARAM(0, WHEEL_DELTA), 0);
    EXPECT_EQ(bottomTop - 3, sheet_->topRow);
}

TEST_F(SheetWindowTest, AClickMakesTheCellActiveAndHeadersAreNoCells) {
    POINT point = CellCentre(4, 6);
    SendMessageA(window_, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(point.x, point.y));
    int column, row;
    GetActiveCell(sheet_, &column, &row);
    EXPECT_EQ(4, column);
    EXPECT_EQ(6, row);
    // This click falls in the column headers, 2 pixels from the top, and the next one in the row
    // header, 3 pixels from the left. Neither may move the active cell.
    SendMessageA(window_, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(point.x, 2));
    SendMessageA(window_, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(3, point.y));
    GetActiveCell(sheet_, &column, &row);
    EXPECT_EQ(4, column);
    EXPECT_EQ(6, row);
    EXPECT_FALSE(IsSheetEditing(sheet_)) << "locked cell: a double click starts nothing";
    // The cost in column 3 is unlocked, so a double click on it opens the editor.
    point = CellCentre(3, 6);
    SendMessageA(window_, WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(point.x, point.y));
    ASSERT_TRUE(IsSheetEditing(sheet_));
    char text[64];
    GetWindowTextA(SheetEditorWindow(sheet_), text, sizeof text);
    EXPECT_STREQ("10.00", text) << "the number as it is typed, without signs";
    PressInEditor(VK_ESCAPE);
    EXPECT_FALSE(IsSheetEditing(sheet_));
}

TEST_F(SheetWindowTest, ATypedCostIsStoredRecomputedAndNotifiedOnce) {
    SetActiveCell(sheet_, 3, 4);
    // The first digit goes to the sheet's window, opens the editor and replaces the old 10.00;
    // what follows is sent to the editor itself.
    SendMessageA(window_, WM_CHAR, '7', 1);
    ASSERT_TRUE(IsSheetEditing(sheet_));
    TypeIntoEditor("x.5"); // the letter is refused
    char text[64];
    GetWindowTextA(SheetEditorWindow(sheet_), text, sizeof text);
    EXPECT_STREQ("7.5", text);
    EXPECT_TRUE(notices_.edits.empty()) << "nothing is stored before the edit ends";
    EXPECT_DOUBLE_EQ(10, Number(3, 4));
    PressInEditor(VK_RETURN);
    EXPECT_FALSE(IsSheetEditing(sheet_));
    EXPECT_DOUBLE_EQ(7.5, Number(3, 4));
    // Storing the cost also recalculates the row total: 7.5 x 2 = 15.
    EXPECT_DOUBLE_EQ(15, Number(5, 4));
    // Two cells have changed, the cost and its total, but the parent hears once, about the cell
    // that was typed into.
    ASSERT_EQ(1u, notices_.edits.size());
    EXPECT_EQ(3, notices_.edits[0].column);
    EXPECT_EQ(4, notices_.edits[0].row);
    EXPECT_EQ(100u, notices_.edits[0].header.idFrom);
    EXPECT_EQ(window_, notices_.edits[0].header.hwndFrom);

    // Enter, F2, then Enter again without a change: no notice.
    SheetKeyDown(sheet_, VK_F2);
    PressInEditor(VK_RETURN);
    EXPECT_EQ(1u, notices_.edits.size());

    // Moving down after Enter is an option.
    SetSheetOption(sheet_, kSheetEnterMovesDown, true);
    // The first Enter did not move the active cell, so this digit goes into row 4 again. Its total
    // becomes 3 x 2 = 6, and after the second Enter row 5 is active.
    SendMessageA(window_, WM_CHAR, '3', 1);
    PressInEditor(VK_RETURN);
    int column, row;
    GetActiveCell(sheet_, &column, &row);
    EXPECT_EQ(5, row);
    EXPECT_DOUBLE_EQ(6, Number(5, 4));
}

TEST_F(SheetWindowTest, LockedCellsRefuseKeysAndBadNumbersKeepTheEditOpen) {
    SetActiveCell(sheet_, 5, 3);
    SendMessageA(window_, WM_CHAR, '9', 1);
    EXPECT_FALSE(IsSheetEditing(sheet_)) << "the row total is locked";
    SetActiveCell(sheet_, 2, 3);
    SendMessageA(window_, WM_CHAR, '9', 1);
    SheetKeyDown(sheet_, VK_RETURN);
    EXPECT_FALSE(IsSheetEditing(sheet_)) << "a text cell takes no typing";
    EXPECT_EQ("Item 3", GetCellText(sheet_, 2, 3));
    EXPECT_DOUBLE_EQ(20, Number(5, 3));

    SetActiveCell(sheet_, 3, 3);
    // The first text is no number at all; the second, thirteen nines, is above the type's limit of
    // 999,999,999,999.99. Enter must keep the editor open for both.
    for (const char* refused : {"-", "9999999999999"}) {
        SendMessageA(window_, WM_CHAR, refused[0], 1);
        TypeIntoEditor(refused + 1);
        PressInEditor(VK_RETURN);
        EXPECT_TRUE(IsSheetEditing(sheet_)) << refused;
        // Escape gives up the refused text, so the next round starts with a closed editor and the
        // old 10 stays stored.
        PressInEditor(VK_ESCAPE);
        EXPECT_FALSE(IsSheetEditing(sheet_));
    }
    EXPECT_DOUBLE_EQ(10, Number(3, 3));
    EXPECT_TRUE(notices_.edits.empty());

    // Emptying the cell clears it: the total counts nothing.
    SheetKeyDown(sheet_, VK_F2);
    SetWindowTextA(SheetEditorWindow(sheet_), "");
    PressInEditor(VK_RETURN);
    EXPECT_EQ(SheetValue::Empty, GetCellValueKind(sheet_, 3, 3));
    // The empty cost is skipped in the product and not taken as zero, so the quantity 2 is left.
    EXPECT_DOUBLE_EQ(2, Number(5, 3));
    // Clearing a cell counts as an edit, and the parent is told of it.
    EXPECT_EQ(1u, notices_.edits.size());
}

TEST_F(SheetWindowTest, SettingTheActiveCellOrLeavingTheEditorKeepsTheTypedValue) {
    SetActiveCell(sheet_, 3, 2);
    SendMessageA(window_, WM_CHAR, '4', 1);
    SetActiveCell(sheet_, 3, 2); // what the frame does when a menu opens
    // The active cell has not changed at all, yet setting it must end the edit and store the 4.
    EXPECT_FALSE(IsSheetEditing(sheet_));
    EXPECT_DOUBLE_EQ(4, Number(3, 2));
    ASSERT_EQ(1u, notices_.edits.size());

    SetActiveCell(sheet_, 3, 6);
    SendMessageA(window_, WM_CHAR, '5', 1);
    // Moving the focus to another window ends the edit in the same way as Enter does.
    SetFocus(parent_);
    EXPECT_FALSE(IsSheetEditing(sheet_));
    EXPECT_DOUBLE_EQ(5, Number(3, 6));
    EXPECT_EQ(2u, notices_.edits.size());

    SetFocus(window_);
    SetActiveCell(sheet_, 3, 7);
    SendMessageA(window_, WM_CHAR, '6', 1);
    POINT point = CellCentre(2, 9);
    // A click on another cell stores the typed 6 before that cell becomes active.
    SendMessageA(window_, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(point.x, point.y));
    EXPECT_DOUBLE_EQ(6, Number(3, 7));
    EXPECT_EQ(3u, notices_.edits.size());

    // A text that is no number is dropped when the active cell moves on.
    SetActiveCell(sheet_, 3, 8);
    SendMessageA(window_, WM_CHAR, '-', 1);
    // A lone minus cannot be stored. Enter would keep the editor open, but here the active cell
    // moves on, so the text is given up without a notice.
    SetActiveCell(sheet_, 3, 9);
    EXPECT_FALSE(IsSheetEditing(sheet_));
    EXPECT_DOUBLE_EQ(10, Number(3, 8));
    EXPECT_EQ(3u, notices_.edits.size());
}

TEST_F(SheetWindowTest, TheParentMayRewriteTheSheetInsideTheEditNotice) {
    // The estimator refills every row when a cost changes; here the refill is smaller.
    notices_.onEdit = [this](const SheetEditNotice& notice) {
        double typed = 0;
        // The notice comes after the value is stored, so the parent can read it from the sheet. It
        // must do so before clearing the cells.
        GetCellNumber(sheet_, notice.column, notice.row, &typed);
        ClearSheetCells(sheet_);
        // Only five rows are left, so the edited row 30 no longer exists when the handler returns.
        Fill(5);
        SetCellNumber(sheet_, 3, 2, typed);
        // Setting the active cell normally ends an open edit. Here it happens while that edit is
        // being ended, so the sheet must cope with the call from inside its own notice.
        SetActiveCell(sheet_, 1, 1);
    };
    SetActiveCell(sheet_, 3, 30);
    SendMessageA(window_, WM_CHAR, '8', 1);
    PressInEditor(VK_RETURN);
    PumpMessagesUntilIdle();
    EXPECT_FALSE(IsSheetEditing(sheet_));
    EXPECT_EQ(5, sheet_->rowCount);
    EXPECT_DOUBLE_EQ(8, Number(3, 2));
    EXPECT_DOUBLE_EQ(16, Number(5, 2));
    // After the handler returns, nothing of the finished edit may be written back into row 30.
    EXPECT_EQ(SheetValue::Empty, GetCellValueKind(sheet_, 3, 30));
}

TEST_F(SheetWindowTest, TextTipsShowWhatTheParentGives) {
    SheetTextTips tips = GetTextTips(sheet_);
    tips.mode = SheetTipMode::AskParent;
    tips.delay = 10;
    SetTextTips(sheet_, tips);
    notices_.onTip = [](SheetTipNotice* notice) {
        // The parent answers for column 2 alone. For other columns the notice goes back unchanged,
        // and the request for column 3 returns false.
        if (notice->column == 2) {
            notice->showTip = TRUE;
            lstrcpyA(notice->text, "Poured concrete, 4 in. thick");
        }
    };
    POINT screen = {100, 100};
    EXPECT_FALSE(RequestSheetTip(sheet_, 3, 2, screen));
    EXPECT_TRUE(RequestSheetTip(sheet_, 2, 2, screen));
    HWND tip = sheet_->view.tip;
    ASSERT_NE(nullptr, tip);
    EXPECT_TRUE(IsWindowVisible(tip));
    char text[128];
    GetWindowTextA(tip, text, sizeof text);
    EXPECT_STREQ("Poured concrete, 4 in. thick", text);
    // Hiding keeps the tip window, and the same handle must become visible again further down.
    HideSheetTip(sheet_);
    EXPECT_FALSE(IsWindowVisible(tip));

    // Resting the mouse on a cell asks after the delay.
    notices_.tips.clear();
    POINT point = CellCentre(2, 5);
    // The mouse message just starts the wait; the parent is asked while the messages are pumped
    // below.
    SendMessageA(window_, WM_MOUSEMOVE, 0, MAKELPARAM(point.x, point.y));
    PumpMessagesUntilIdle(80);
    // One rest of the mouse asks the parent once, and the tip asked for directly above has been
    // cleared from the record.
    ASSERT_EQ(1u, notices_.tips.size());
    EXPECT_EQ(std::make_pair(2, 5), notices_.tips[0]);
    EXPECT_TRUE(IsWindowVisible(tip));

    tips.mode = SheetTipMode::Off;
    SetTextTips(sheet_, tips);
    // The parent's handler would still give a text for this cell, so the refusal comes from the
    // mode alone.
    EXPECT_FALSE(RequestSheetTip(sheet_, 2, 2, screen));
}

} // namespace
