// The tool panes' buttons: their layout by pane kind, the current tool and snap mode the first
// buttons set, and the tooltips they register.
#include <windows.h>

#include <commctrl.h>

#include <gtest/gtest.h>

#include "workshop/app/workshop_state.h"
#include "workshop/frame/frame_window.h"
#include "workshop/frame/snap_buttons.h"
#include "workshop/model/document.h"
#include "workshop/tools/tool_buttons.h"
#include "workshop/tools/tool_framework.h"
#include "workshop_run_fixture.h"

using namespace workshop;

namespace workshop_test {
namespace {

// Builds tool panes from descriptors (kind, first command id, button count) and inspects the child
// windows that come of them: extent, ids, window class, pictures and tooltips. MakePane replaces
// the pane before it, so pane_ and buttons_ describe the latest one. Making a pane also changes
// state outside it, namely the current tool, the snap mode and the tooltip control's list, and the
// later tests watch that state across several panes. The pane is a child of frame_ and is
// destroyed before the base fixture's teardown.
class ToolButtonsTest : public WorkshopRunTest {
  protected:
    void TearDown() override {
        if (pane_) {
            DestroyWindow(pane_);
        }
        WorkshopRunTest::TearDown();
    }
    // A fresh pane holding the buttons of the descriptor; the frame's children of its extent.
    RECT MakePane(ToolWindowDescriptor spec) {
        // Destroying the pane takes its buttons with it, so a lookup by id cannot find a button of
        // an earlier case.
        if (pane_) {
            DestroyWindow(pane_);
        }
        // The pane's 10 by 10 size does not matter: GetWindowRect reports a child's full
        // rectangle, even where it lies outside its parent.
        pane_ = CreateWindowExA(0, "STATIC", "", WS_CHILD, 0, 0, 10, 10, frame_, nullptr, GetModuleHandleA(nullptr),
                                nullptr);
        CreateToolButtons(pane_, GetModuleHandleA(nullptr), &spec);
        RECT extent = {0, 0, 0, 0};
        buttons_ = 0;
        for (HWND b = GetWindow(pane_, GW_CHILD); b; b = GetWindow(b, GW_HWNDNEXT)) {
            RECT r;
            GetWindowRect(b, &r);
            MapWindowPoints(nullptr, pane_, reinterpret_cast<POINT*>(&r), 2);
            // The first button is united with itself, so the extent starts as that button's
            // rectangle.
            UnionRect(&extent, buttons_ ? &extent : &r, &r);
            buttons_++;
        }
        return extent;
    }
    static LRESULT Tips() { return SendMessageA(g_Workshop.tooltipWindow, TTM_GETTOOLCOUNT, 0, 0); }

    HWND pane_ = nullptr;
    int buttons_ = 0;
};

TEST_F(ToolButtonsTest, EachPaneKindLaysItsButtonsOutInARowOrAColumn) {
    struct Case {
        ToolWindowDescriptor spec;
        const char* className;
        RECT extent;
    };
    // The extents give the button size: 12 across 516 is 43 each, 7 across 147 is 21, and the
    // column of kind 1 is 5 down 150, 30 each. The readout starts at x = 2 and is 5000 wide.
    const Case cases[] = {
        {{2, 300, 12}, "ToolPaneClass", {0, 0, 516, 43}},
        {{4, 500, 7}, "SnapPaneClass", {0, 0, 147, 43}},
        {{22, 7100, 8}, "ToolPaneClass", {0, 0, 424, 17}},
        {{1, 200, 5}, "ToolPaneClass", {0, 0, 30, 150}},
        {{19, 11060, 3}, "ToolPaneClass", {0, 0, 114, 34}},
        {{5, 600, 1}, "ReadoutPaneClass", {2, 0, 5002, 22}},
        {{23, 12000, 1}, "ToolPaneClass", {0, 0, 114, 17}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.spec.kind);
        const RECT extent = MakePane(c.spec);
        EXPECT_EQ(buttons_, c.spec.buttonCount);
        EXPECT_EQ(extent.left, c.extent.left);
        EXPECT_EQ(extent.top, c.extent.top);
        EXPECT_EQ(extent.right, c.extent.right);
        EXPECT_EQ(extent.bottom, c.extent.bottom);
        HWND first = GetWindow(pane_, GW_CHILD);
        ASSERT_NE(first, nullptr);
        char name[64] = "";
        GetClassNameA(first, name, sizeof name);
        EXPECT_STREQ(name, c.className);
        EXPECT_NE(GetDlgItem(pane_, c.spec.firstCommand + c.spec.buttonCount - 1), nullptr);  // ids follow on
        // Every button but the readout's carries its picture, at its button's size.
        for (int k = 0; k < c.spec.buttonCount && c.spec.kind != 5; k++) {
            const ToolButtonData* data = GetToolButtonData(GetDlgItem(pane_, c.spec.firstCommand + k));
            ASSERT_NE(data, nullptr) << "button " << c.spec.firstCommand + k;
            EXPECT_EQ(data->id, c.spec.firstCommand + k);
            BITMAP bitmap = {};
            ASSERT_TRUE(GetObjectA(data->bitmap, sizeof bitmap, &bitmap));
            RECT r;
            GetClientRect(GetDlgItem(pane_, c.spec.firstCommand + k), &r);
            EXPECT_EQ(bitmap.bmWidth, r.right);
            EXPECT_EQ(bitmap.bmHeight, r.bottom);
        }
    }
    // Kinds without buttons make none.
    for (int16_t kind : {11, 13, 16, 0, 31}) {
        // A count of 3 is still asked for, so a result of 0 comes from the kind and not from the
        // descriptor's count.
        MakePane({kind, 300, 3});
        EXPECT_EQ(buttons_, 0) << "kind " << kind;
    }
}

TEST_F(ToolButtonsTest, TheFirstTransformAndSnapButtonsResetTheToolAndSnapMode) {
    // Both start away from the values a reset gives, so each pane's effect shows, and so does its
    // leaving the other value alone.
    CurrentToolId = kRectangleTool;
    g_SnapButtons.currentSnapId = 503;
    MakePane({2, 300, 12});
    EXPECT_EQ(CurrentToolId, kRectangleTool);
    MakePane({1, 200, 5});
    EXPECT_EQ(CurrentToolId, kPointerTool);
    EXPECT_EQ(g_SnapButtons.currentSnapId, 503);
    MakePane({4, 500, 7});
    EXPECT_EQ(g_SnapButtons.currentSnapId, kSnapNone);
}

TEST_F(ToolButtonsTest, ButtonsWithATooltipTextRegisterIt) {
    ASSERT_NE(g_Workshop.tooltipWindow, nullptr);
    ASSERT_NE(g_Workshop.toolbarWindow, nullptr);
    struct Case {
        ToolWindowDescriptor spec;
        LRESULT added;
    };
    // MakePane destroys the previous pane between the two counts, so the gains hold only while a
    // destroyed pane's tips stay counted: the snap pane must add 7 after a pane of 12, not 7 - 12
    // = -5.
    const Case cases[] = {{{2, 300, 12}, 12}, {{4, 500, 7}, 7}, {{23, 12000, 1}, 0}, {{17, 700, 3}, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.spec.kind);
        const LRESULT before = Tips();
        MakePane(c.spec);
        EXPECT_EQ(Tips() - before, c.added);
    }
    // The tooltip names the button's tool.
    MakePane({2, 300, 12});
    TOOLINFOA info = {};
    char text[80] = "";
    info.cbSize = sizeof info;
    // The control finds a tool by window and id together: here the toolbar window, with the
    // button's handle as the id.
    info.hwnd = g_Workshop.toolbarWindow;
    info.uId = reinterpret_cast<UINT_PTR>(GetDlgItem(pane_, 302));
    info.lpszText = text;
    SendMessageA(g_Workshop.tooltipWindow, TTM_GETTEXTA, sizeof text, reinterpret_cast<LPARAM>(&info));
    EXPECT_STREQ(text, "2D/3D Multigon");
    // Ids that have a text but no button, and one without a text.
    for (int16_t id : {507, 508, 509, 1010, 1802, 1803, 4000, 553, 554}) {
        EXPECT_NE(ToolTipText(id), nullptr) << id;
    }
    EXPECT_EQ(ToolTipText(12000), nullptr);
    // An id without a text registers nothing and reports false. AddToolTipText takes its text from
    // the caller, so it needs no id, but it refuses a null window.
    EXPECT_FALSE(AddToolTip(pane_, GetDlgItem(pane_, 300), 12000));
    EXPECT_TRUE(AddToolTipText(pane_, GetDlgItem(pane_, 300), "A text of the caller's"));
    EXPECT_FALSE(AddToolTipText(pane_, nullptr, "no window"));
}

} // namespace
} // namespace workshop_test
