// The tool panes the frame makes: where their buttons go and what they change.
#include <gtest/gtest.h>

#include <vector>

#include "core/base/memory.h"
#include "scaler/frame_window.h"
#include "scaler/scaler_state.h"
#include "scaler/selection.h"
#include "scaler/tool_panes.h"

using namespace scaler;

namespace {

// Creates tool panes under a hidden parent window and checks the buttons they get and what mouse
// messages to those buttons change. CreateToolWindow turns a pane record, made of kind, first id
// and count, into a host window whose child buttons carry consecutive ids. The window classes have
// to be registered before a pane is made, and the shared state in g_Run and g_Frame is reset
// before and after each test.
class ToolPaneTest : public testing::Test {
protected:
    void SetUp() override {
        ResetScalerState();
        g_Run.instance = GetModuleHandleA(nullptr);
        ASSERT_EQ(1, RegisterPhotrelClasses(g_Run.instance));
        parent_ = CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 600, 200, nullptr, nullptr, nullptr, nullptr);
    }
    void TearDown() override {
        // Destroying the parent takes along the panes still under it. This has to come first,
        // because Windows refuses to unregister a class that still has windows.
        DestroyWindow(parent_);
        UnregisterPhotrelClasses(g_Run.instance);
        // The buttons post the quit message when they go; it is not this test's to keep.
        MSG message;
        while (PeekMessageA(&message, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) {
        }
        ResetScalerState();
    }

    struct Button {
        int id;
        RECT place;
        std::string className;
    };

    std::vector<Button> ButtonsOf(HWND host) {
        std::vector<Button> buttons;
        // Siblings come in z-order, which need not be the order of their ids.
        for (HWND child = GetWindow(host, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
            Button b;
            b.id = GetDlgCtrlID(child);
            GetWindowRect(child, &b.place);
            // GetWindowRect gives screen coordinates. The RECT is passed as two points, so both
            // corners become relative to the host's client area.
            MapWindowPoints(nullptr, host, (POINT*)&b.place, 2);
            char name[64] = "";
            GetClassNameA(child, name, sizeof name);
            b.className = name;
            buttons.push_back(b);
        }
        return buttons;
    }

    HWND parent_ = nullptr;
};

// Kind 1 stacks its buttons in a column 22 apart, each 23 high, so neighbours share a pixel row.
// Kinds 18 and 19 form a row of 34 wide buttons 33 apart, starting at 1 and 7: the fifth of kind
// 18 stands at 1 + 4 * 33 = 133. Kind 5 makes one button wider than its host, and kind 2 makes
// none.
TEST_F(ToolPaneTest, ButtonsArePlacedByTheirPaneKind) {
    struct Case {
        PaneRecord record;
        int hostWidth;
        std::vector<POINT> places;
        SIZE size;
        const char* className;
    } cases[] = {
        {{1, 200, 3}, 21, {{0, 0}, {0, 22}, {0, 44}}, {21, 23}, "ToolPaneClass"},
        {{18, 7700, 5}, 176, {{1, 0}, {34, 0}, {67, 0}, {100, 0}, {133, 0}}, {34, 27}, "ToolPaneClass"},
        {{19, 7800, 6}, 209, {{7, 0}, {40, 0}, {73, 0}, {106, 0}, {139, 0}, {172, 0}}, {34, 27}, "ToolPaneClass"},
        {{5, 600, 1}, 100, {{1, 0}}, {483, 23}, "ReadoutPaneClass"},
        {{2, 900, 4}, 100, {}, {0, 0}, ""},
    };
    for (const Case& c : cases) {
        HWND host = CreateToolWindow(&c.record, 0, 0, c.hostWidth, 80, 77, parent_);
        ASSERT_NE(nullptr, host);
        std::vector<Button> buttons = ButtonsOf(host);
        ASSERT_EQ(c.places.size(), buttons.size()) << "kind " << c.record.kind;
        for (size_t i = 0; i < buttons.size(); i++) {
            const Button* found = nullptr;
            for (const Button& b : buttons) {
                // Looks the button up by id, firstId + i, since its place in the vector says
                // nothing about its number.
                found = b.id == c.record.firstId + (int)i ? &b : found;
            }
            ASSERT_NE(nullptr, found) << "kind " << c.record.kind << " button " << i;
            const Button& b = *found;
            EXPECT_EQ(c.places[i].x, b.place.left) << "kind " << c.record.kind << " button " << i;
            EXPECT_EQ(c.places[i].y, b.place.top) << "kind " << c.record.kind << " button " << i;
            EXPECT_EQ(c.size.cx, b.place.right - b.place.left);
            EXPECT_EQ(c.size.cy, b.place.bottom - b.place.top);
            EXPECT_EQ(c.className, b.className);
        }
        DestroyWindow(host);
    }
}

TEST_F(ToolPaneTest, TheFirstToolPaneMakesTheSelectionToolCurrentWithoutPictures) {
    // The value after a reset, before any pane exists; making the kind-1 pane is what replaces it.
    EXPECT_EQ(3402, g_Frame.currentTool);
    const PaneRecord tools = {1, 200, 3};
    HWND host = CreateToolWindow(&tools, 0, 27, 21, 76, 2, parent_);
    EXPECT_EQ(kSelectionTool, g_Frame.currentTool);
    ASSERT_NE(nullptr, g_Frame.currentToolButton);
    EXPECT_EQ(200, GetDlgCtrlID(g_Frame.currentToolButton));
    EXPECT_EQ(0, GetWindowLongPtrA(g_Frame.currentToolButton, 0)) << "no bitmap 200, no button record";
    EXPECT_FALSE(IsWindowVisible(host)) << "a pane host is made hidden";
    DestroyWindow(host);
}

TEST_F(ToolPaneTest, PressesOnlyRaiseTheirPane) {
    const PaneRecord row = {15, 7400, 2};
    const PaneRecord column = {30, 3300, 1};
    HWND rowHost = CreateToolWindow(&row, 0, 0, 100, 30, 104, parent_);
    HWND columnHost = CreateToolWindow(&column, 0, 0, 21, 32, 5, parent_);
    // GW_CHILD gives the topmost child, so the pane made last starts on top, and the later checks
    // read the raising of a pane from the same call.
    EXPECT_EQ(columnHost, GetWindow(parent_, GW_CHILD));
    SendMessageA(GetDlgItem(rowHost, 7401), WM_LBUTTONDBLCLK, 0, 0);
    EXPECT_EQ(rowHost, GetWindow(parent_, GW_CHILD)) << "a double click on a kind-15 button raises its pane";
    SendMessageA(GetDlgItem(columnHost, 3300), WM_LBUTTONDBLCLK, 0, 0);
    EXPECT_EQ(rowHost, GetWindow(parent_, GW_CHILD)) << "on any other kind it changes nothing";
    // A single press raises the kind-30 pane, where the double click before it did not.
    SendMessageA(GetDlgItem(columnHost, 3300), WM_LBUTTONDOWN, 0, 0);
    EXPECT_EQ(columnHost, GetWindow(parent_, GW_CHILD));
    const int16_t tool = g_Frame.currentTool;
    // No kind-1 pane is made in this test, so the tool still has its reset value after all the
    // presses.
    EXPECT_EQ(3402, tool) << "no button changes the tool";
    DestroyWindow(rowHost);
    DestroyWindow(columnHost);
}

} // namespace
