// Tool buttons on the real frame: the catalogue's ids on the buttons, selecting a tool and its
// refusals, flyouts opened by a hold (with real mouse input too), the flyout choice that stays on
// the button with its tip, momentary and popup buttons, the floor popup, double-click options,
// the hover mark and the four painted looks of a button.
#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include <string>
#include <vector>

#include "content/library_panes.h"
#include "core/app/app_state.h"
#include "core/ids/snap_modes.h"
#include "core/records/document.h"
#include "core/records/layers.h"
#include "core/settings/design_settings.h"
#include "core/win32/draw_utils.h"
#include "design_run_test.h"
#include "shell/frame_window.h"
#include "shell/pane_layout.h"
#include "shell/shell_windows.h"
#include "shell/side_panes.h"
#include "shell/tool_button_painting.h"
#include "shell/tool_buttons.h"
#include "shell/tool_catalogue.h"
#include "shell/tool_panes.h"
#include "support/message_box_script.h"
#include "support/test_canvas.h"
#include "support/test_windows.h"
#include "tool_test_support.h"

namespace {

// The tests drive the real frame through g_App and g_Windows, which outlive a single step, so
// tests that alter a flag, a setting or a pane's position put it back by hand. Buttons are looked
// up by pane kind and tool id instead of by position, and presses go straight to the shell's
// functions except where the timing of real mouse input is what is being tested.
class ToolButtonTest : public DesignRunTest {
protected:
    void SetUp() override {
        DesignRunTest::SetUp();
        LeaveQuickStart();
        // The active flag is set directly, so the tests do not depend on the test window really
        // being activated. The pump that follows lets messages left over from closing the
        // quick-start screen run before a test looks at the buttons.
        g_App.appActive = 1;
        PumpMessagesUntilIdle();
    }

    // Walks the pane's direct children and returns the first whose record holds toolId, skipping
    // children without a record; null means no match. The id compared is the one the button shows
    // now. Once a flyout choice has changed a button, it is no longer found under its old id, so
    // tests that change a button keep its handle from before.
    static HWND Button(int16_t paneKind, int16_t toolId) {
        for (HWND b = GetWindow(g_Windows.toolWindows[paneKind], GW_CHILD); b; b = GetWindow(b, GW_HWNDNEXT)) {
            const ToolButton* record = ToolButtonOf(b);
            if (record && record->toolId == toolId) {
                return b;
            }
        }
        return nullptr;
    }

    static HWND SelectButton() { return Button(kSelectPaneKind, kSelectObjectsTool); }

    // Presses a button as its window procedure would, with the button already released.
    static void Press(HWND button) { PressToolButton(button, {10, 10}); }

    // The tooltip control identifies a tip by the pair of owner window and id, so hwnd must be the
    // pane and uId the button's handle, just as they were registered. When no tip matches, the
    // buffer keeps its initial empty string, and callers read an empty result as "no tip".
    static std::string TipOf(HWND pane, HWND button) {
        char text[256] = "";
        TOOLINFOA info = {};
        info.cbSize = sizeof info;
        info.hwnd = pane;
        info.uId = reinterpret_cast<UINT_PTR>(button);
        info.lpszText = text;
        SendMessageA(g_Windows.toolTipWindow, TTM_GETTEXTA, sizeof text, reinterpret_cast<LPARAM>(&info));
        return text;
    }

    static int TipCount() { return static_cast<int>(SendMessageA(g_Windows.toolTipWindow, TTM_GETTOOLCOUNT, 0, 0)); }

    // A tool window of a kind the frame does not make (the 3D pane's), as the 3D pane will.
    HWND MakePane(int16_t kind, int16_t count) {
        ToolPaneDescriptor descriptor = {kind, 0, count, nullptr};
        // The pane is 44 pixels wide for each button, so three buttons give 132, and its control
        // id is 900 plus the kind, for example 931 for kind 31. The caller destroys the window.
        HWND pane = CreateToolWindow(&descriptor, 300, 400, 44 * count, 43, 900 + kind, frame_);
        ShowWindow(pane, SW_SHOWNA);
        return pane;
    }
};

TEST_F(ToolButtonTest, EveryButtonCarriesTheIdOfItsSlotAndItsTip) {
    int rowCount = 0;
    const ToolWindowRow* rows = FrameToolWindowRows(&rowCount);
    int checked = 0;
    for (int i = 0; i < rowCount; ++i) {
        const ToolWindowRow& row = rows[i];
        HWND pane = g_Windows.toolWindows[row.paneKind];
        ASSERT_NE(pane, nullptr);
        // The slot counts every child, including those without a record, because GetPaneToolId
        // works from the position in the pane. Counting only the buttons with records would shift
        // the expected ids after the first gap.
        int slot = 0;
        for (HWND b = GetWindow(pane, GW_CHILD); b; b = GetWindow(b, GW_HWNDNEXT), ++slot) {
            const ToolButton* record = ToolButtonOf(b);
            const int16_t id = GetPaneToolId(row.paneKind, slot, row.baseId);
            if (record) {
                EXPECT_EQ(record->toolId, id) << "pane " << row.paneKind << " slot " << slot;
                // Id 0 stands for a slot without a tool, so a bitmap is expected exactly when the
                // id is not 0. A tool whose picture failed to load and an empty slot that has one
                // both fail here.
                EXPECT_EQ(record->bitmap != nullptr, id != 0) << "bitmap of tool " << id;
                ++checked;
            }
            // A tip for every id that has one, under the pane as owner.
            EXPECT_EQ(!TipOf(pane, b).empty(), ToolTipText(id) != nullptr) << "tip of tool " << id;
            // GetWindowRect gives screen coordinates. Mapping the rectangle as two points turns it
            // into the pane's own coordinates, which the left edge of 2 for a flyout's first
            // button is measured in.
            RECT r;
            GetWindowRect(b, &r);
            MapWindowPoints(nullptr, pane, reinterpret_cast<POINT*>(&r), 2);
            if (row.paneKind == 18) {
                EXPECT_EQ(r.right - r.left, 36);
            } else if (row.paneKind == kQuickStartPaneKind) {
                EXPECT_EQ(r.right - r.left, 82);
                EXPECT_EQ(r.bottom - r.top, 66);
            } else if (IsFlyoutKind(row.paneKind) && slot == 0) {
                EXPECT_EQ(r.left, 2);
            }
        }
    }
    // Keeps the loop from passing emptily: if the records were not found, the checks inside the
    // branch would be skipped without a failure.
    EXPECT_GT(checked, 200);
    // The three Select-pane buttons. The quick-start buttons' long tip wraps at 250 pixels while
    // the quick-start screen is up; leaving it gives the tips back the width the frame found.
    EXPECT_EQ(ToolButtonOf(GetWindow(g_Windows.toolWindows[1], GW_CHILD))->toolId, 200);
    EXPECT_NE(Button(kSelectPaneKind, 206), nullptr);
    EXPECT_NE(Button(kSelectPaneKind, 220), nullptr);
    EXPECT_EQ(SendMessageA(g_Windows.toolTipWindow, TTM_GETMAXTIPWIDTH, 0, 0), g_App.toolTipMaxWidth);
    EXPECT_EQ(g_Windows.currentToolButton, SelectButton());
    EXPECT_EQ(g_Windows.currentSnapButton, GetWindow(g_Windows.toolWindows[kSnapPaneKind], GW_CHILD));
}

TEST_F(ToolButtonTest, SelectingAToolMakesItCurrentWithItsCursor) {
    HWND wallButton = Button(11, 7050);
    ASSERT_NE(wallButton, nullptr);
    Press(wallButton);
    EXPECT_EQ(g_App.currentToolId, 7050);
    EXPECT_EQ(g_Windows.currentToolButton, wallButton);
    // The cursor is read from the plan view's window class, since selecting a tool changes the
    // class cursor and not just the cursor showing at that moment.
    EXPECT_EQ(reinterpret_cast<HCURSOR>(GetClassLongPtrA(g_Windows.planViewWindow, GCLP_HCURSOR)),
              g_Windows.cursors[kCursorWallExt]);
    // The Floor pane's press deselects and shows the properties page: the category becomes 0.
    EXPECT_EQ(g_App.toolCategory, 0);
    EXPECT_EQ(OpenContentRow(), 1);
}

TEST_F(ToolButtonTest, SelectToolRefusesWithoutADesignOrWhileTheDesignIsHeld) {
    HWND wallButton = Button(11, 7050);
    ToolButton* record = ToolButtonOf(wallButton);
    ASSERT_NE(record, nullptr);
    // Each case puts the program into one refusing state through a plain function pointer, which a
    // lambda without captures converts to. The loop undoes all four kinds of change after every
    // case, so the cases do not build on each other.
    struct Case {
        const char* name;
        void (*arrange)();
        const char* textStart;    // the start of the box's text; null when no box shows
    } cases[] = {
        {"held by an add-on", [] { g_App.openAddonId = 133; }, nullptr},
        {"held by an add-on started and not yet announced", [] { g_App.launchedAddonId = 133; }, nullptr},
        {"held by the updater", [] { g_App.updaterRunning = 1; }, "Quarn Updater is currently running."},
        {"no design", [] { g_App.currentDocument = nullptr; }, "No design windows are open.  To use these tools"},
    };
    for (const Case& c : cases) {
        // The document is kept here because one case clears the current document, and the next
        // case and the teardown need it back.
        Document* doc = g_App.currentDocument;
        MessageBoxScript boxes;
        boxes.AnswerAllWith(IDNO);
        c.arrange();
        // Calls SelectTool directly instead of Press, so that the test picks the mouse message
        // itself; the double-click further down uses the same call to show that a message other
        // than a press changes nothing.
        SelectTool(record, wallButton, WM_LBUTTONDOWN, {0, 0});
        g_App.currentDocument = doc;
        g_App.openAddonId = 0;
        g_App.launchedAddonId = 0;
        g_App.updaterRunning = 0;
        EXPECT_EQ(g_App.currentToolId, kSelectObjectsTool) << c.name;
        if (c.textStart) {
            ASSERT_EQ(boxes.Shown().size(), 1u) << c.name;
            // rfind with position 0 can match only at the very start, so a result of 0 means the
            // box's text begins with the expected words. The rest of the text is left open.
            EXPECT_EQ(boxes.Shown()[0].text.rfind(c.textStart, 0), 0u) << boxes.Shown()[0].text;
        }
    }
    // Only a press selects.
    SelectTool(record, wallButton, WM_LBUTTONDBLCLK, {0, 0});
    EXPECT_EQ(g_App.currentToolId, kSelectObjectsTool);
    // Yes to the question makes a new design.
    {
        // The windows are counted before the press, so the check holds however many designs are
        // already open. If the answer left no current document, the old one is put back so that
        // the code after this still has a design to work on.
        size_t windows = DesignWindows().size();
        Document* doc = g_App.currentDocument;
        MessageBoxScript boxes;
        boxes.Answer(IDYES);
        g_App.currentDocument = nullptr;
        SelectTool(record, wallButton, WM_LBUTTONDOWN, {0, 0});
        if (!g_App.currentDocument) {
            g_App.currentDocument = doc;
        }
        EXPECT_EQ(DesignWindows().size(), windows + 1);
    }
}

// Choosing a sub-tool in the flyout moves it onto the button that opened the flyout: the button's
// record, tip and the current tool change, while the current button stays the Select pane's button
// and not the one pressed in the flyout. The handle is fetched once at the start because
// SelectButton() looks for the Select tool's id, which the button gives up here.
TEST_F(ToolButtonTest, HoldingSelectOpensItsFlyoutAndRotateStaysOnTheButton) {
    HWND select = SelectButton();
    HWND flyout = g_Windows.toolWindows[56];
    OpenToolFlyoutForButton(select);
    ASSERT_EQ(g_Windows.openFlyout, flyout);
    EXPECT_TRUE(IsWindowVisible(flyout));
    EXPECT_EQ(ToolPaneOf(flyout)->anchorButton, select);
    RECT buttonRect, flyoutRect;
    GetWindowRect(select, &buttonRect);
    GetWindowRect(flyout, &flyoutRect);
    EXPECT_EQ(flyoutRect.left, buttonRect.left);
    // A button is 43 pixels high, so the flyout's top meets the button's bottom edge. Both
    // rectangles are in screen coordinates and need no mapping.
    EXPECT_EQ(flyoutRect.top, buttonRect.top + 43);

    // Counted before the choice, so that a second tip registered for the same button, instead of a
    // change to the first one's text, shows up as a higher count.
    const int tips = TipCount();
    HWND rotate = Button(56, kRotateTool);
    ASSERT_NE(rotate, nullptr);
    Press(rotate);
    EXPECT_EQ(ToolButtonOf(select)->toolId, kRotateTool);
    EXPECT_EQ(g_App.currentToolId, kRotateTool);
    EXPECT_EQ(g_Windows.currentToolButton, select);
    EXPECT_EQ(g_Windows.openFlyout, nullptr);
    EXPECT_FALSE(IsWindowVisible(flyout));
    // The button's one tip names the tool it shows now.
    EXPECT_EQ(TipOf(g_Windows.toolWindows[1], select), "Rotate (double click to enter angle)");
    EXPECT_EQ(TipCount(), tips);
    EXPECT_EQ(reinterpret_cast<HCURSOR>(GetClassLongPtrA(g_Windows.planViewWindow, GCLP_HCURSOR)),
              g_Windows.cursors[kCursorRotate]);

    // Opened again from Rotate, the same flyout offers the same sub-tools in the same order.
    OpenToolFlyoutForButton(select);
    EXPECT_EQ(g_Windows.openFlyout, flyout);
    std::vector<int16_t> ids;
    for (HWND b = GetWindow(flyout, GW_CHILD); b; b = GetWindow(b, GW_HWNDNEXT)) {
        ids.push_back(ToolButtonOf(b)->toolId);
    }
    EXPECT_EQ(ids, (std::vector<int16_t>{200, 201, 202, 203, 204, 7900, 7901, 7910, 7912}));
    // Holding a button without a flyout closes the open one.
    OpenToolFlyoutForButton(Button(kSelectPaneKind, kAnimationPathTool));
    EXPECT_EQ(g_Windows.openFlyout, nullptr);
    EXPECT_FALSE(IsWindowVisible(flyout));
}

// No flyout is opened here: a hidden window still has a rectangle, so this checks where the frame
// placed the flyouts when it made them. Each case names the flyout, the pane of its button and the
// button's tool, and the flyout's left edge must equal the button's.
TEST_F(ToolButtonTest, FlyoutsStartUnderTheButtonsTheyBelongTo) {
    struct Case {
        int16_t flyout, pane, tool;
    } cases[] = {{56, 1, 200}, {63, 12, 7100}, {79, 90, 8242}, {84, 16, 7508}};
    for (const Case& c : cases) {
        RECT button, flyout;
        GetWindowRect(Button(c.pane, c.tool), &button);
        GetWindowRect(g_Windows.toolWindows[c.flyout], &flyout);
        EXPECT_EQ(flyout.left, button.left) << "flyout " << c.flyout;
        EXPECT_EQ(flyout.top, button.top + 43) << "flyout " << c.flyout;
    }
}

// The answer depends on where the button stands as well as on its tool id. The Select tool's id
// appears both in the Select pane, where the button has a flyout, and inside flyout 56, where it
// has none.
TEST_F(ToolButtonTest, OnlyTheMainButtonOfAGroupHasAFlyout) {
    EXPECT_TRUE(ButtonHasFlyout(SelectButton()));
    EXPECT_TRUE(ButtonHasFlyout(Button(12, 7100)));
    EXPECT_FALSE(ButtonHasFlyout(Button(kSelectPaneKind, kAnimationPathTool)));
    EXPECT_FALSE(ButtonHasFlyout(Button(11, 7056)));
    // A sub-tool inside its flyout never shows the marker, even one that heads a group.
    EXPECT_FALSE(ButtonHasFlyout(Button(56, kSelectObjectsTool)));
    EXPECT_FALSE(ButtonHasFlyout(GetWindow(g_Windows.toolWindows[kSnapPaneKind], GW_CHILD)));
}

TEST_F(ToolButtonTest, FlyoutNearTheRightEdgeEndsAtTheFrameEdge) {
    RECT client;
    GetClientRect(frame_, &client);
    HWND pane = g_Windows.toolWindows[kSelectPaneKind];
    // With the pane 60 pixels from the right edge, a flyout lined up with the button's left would
    // run out of the frame, so it is expected to be pushed left until its right edge equals the
    // client width. Its top is still the pane's 23 plus the button's 43, which is 66. The pane
    // goes back to 0, 23 at the end.
    SetWindowPos(pane, nullptr, client.right - 60, 23, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    ShowToolFlyout(g_Windows.toolWindows[56], SelectButton());
    RECT flyout;
    GetWindowRect(g_Windows.toolWindows[56], &flyout);
    MapWindowPoints(nullptr, frame_, reinterpret_cast<POINT*>(&flyout), 2);
    EXPECT_EQ(flyout.right, client.right);
    EXPECT_EQ(flyout.top, 23 + 43);
    HideToolFlyout();
    SetWindowPos(pane, nullptr, 0, 23, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

TEST_F(ToolButtonTest, DimensionButtonsOpenTheElevationFlyoutOnlyInElevationView) {
    HWND text = Button(kSelectPaneKind, kTextTool);
    // Puts a dimension tool on the text button first, because the flyout is chosen by the tool the
    // button shows now. With ElevationViewShown at 0 that is flyout 57, and at 1 it is flyout 79.
    // The flyout is hidden after each round so that the second opening starts with none open.
    SetButtonTool(text, 211);
    DesignSettings* settings = g_App.currentDocument->settings;
    for (uint8_t elevation : {0, 1}) {
        settings->ElevationViewShown = elevation;
        OpenToolFlyoutForButton(text);
        EXPECT_EQ(g_Windows.openFlyout, g_Windows.toolWindows[elevation ? 79 : 57]) << int(elevation);
        HideToolFlyout();
    }
    settings->ElevationViewShown = 0;
}

TEST_F(ToolButtonTest, RealHoldOpensTheFlyoutAndAQuickClickDoesNot) {
    HWND select = SelectButton();
    POINT at = ScreenCentre(select);
    const std::string move = "mousemove " + std::to_string(at.x) + " " + std::to_string(at.y);
    HWND opened = nullptr;
    // Remembers the first flyout seen while the click is being played. Looking at openFlyout only
    // afterwards would miss one that opened and closed again in between.
    auto watchFlyout = [&] {
        if (!opened) {
            opened = g_Windows.openFlyout;
        }
    };
    // A quick click selects without opening anything.
    ASSERT_TRUE(RunXdotoolToTheEnd(move + " sleep 0.3 click 1", watchFlyout));
    EXPECT_EQ(opened, nullptr);
    EXPECT_EQ(g_Windows.currentToolButton, select);
    // Held for half a second, the flyout opens under the button.
    ASSERT_TRUE(RunXdotool(move + " sleep 0.3 mousedown 1 sleep 0.5 mouseup 1"));
    ASSERT_TRUE(PumpUntil([] { return g_Windows.openFlyout != nullptr; }, 10000)) << "the hold opened no flyout";
    EXPECT_EQ(g_Windows.openFlyout, g_Windows.toolWindows[56]);
    // The high bit of GetAsyncKeyState is set while the button is down. Waiting for the release
    // keeps the rest of the hold from reaching the steps that follow, and the screenshot is taken
    // once its messages have been handled.
    ASSERT_TRUE(PumpUntil([] { return !(GetAsyncKeyState(VK_LBUTTON) & 0x8000); }, 10000));
    PumpMessagesUntilIdle();
    SaveScreenshot(frame_, "select_flyout");
    ASSERT_TRUE(RunXdotoolToTheEnd(""));
    HideToolFlyout();
}

TEST_F(ToolButtonTest, MomentaryButtonActsOnlyWhenReleasedOverItself) {
    // The frame's "3D view with the plan" layout button sets the 3D-pane flag and shows 3D.
    HWND layout = Button(52, 8203);
    ASSERT_NE(layout, nullptr);
    POINT at = ScreenCentre(layout);
    FrameCommandRecorder commands(frame_);
    // Both scripts share this beginning, which ends with the button held down, so each must add
    // its own release. The first moves 200 pixels down before letting go and the second lets go in
    // place.
    const std::string press = "mousemove " + std::to_string(at.x) + " " + std::to_string(at.y) +
                              " sleep 0.3 mousedown 1 sleep 0.3";
    ASSERT_TRUE(RunXdotoolToTheEnd(press + " mousemove " + std::to_string(at.x) + " " + std::to_string(at.y + 200) +
                                   " sleep 0.3 mouseup 1"));
    // The missed release is tried before the good one because the recorder keeps what it has seen;
    // in the other order the command would already be on its list.
    EXPECT_FALSE(commands.Saw(5270));
    EXPECT_EQ(g_App.pane3DFlag, 0);
    EXPECT_EQ(g_App.currentToolId, 200);    // a momentary button gives way to the Select tool

    ASSERT_TRUE(RunXdotoolToTheEnd(press + " mouseup 1"));
    EXPECT_TRUE(commands.Saw(5270));
    EXPECT_EQ(g_App.pane3DFlag, 1);
    g_App.pane3DFlag = 0;
}

// Closing the popup without a choice sets popupDismissed. The next press only clears that flag and
// selects nothing, and the press after it selects the wall tool. When an item is chosen, the flag
// stays 0 and the item's command goes to the frame, so the following press is not lost.
TEST_F(ToolButtonTest, DismissedFloorPopupSwallowsTheNextPress) {
    FrameCommandRecorder commands(frame_);
    HWND floorButton = GetWindow(g_Windows.toolWindows[kFloorButtonPaneKind], GW_CHILD);
    HWND wallButton = Button(11, 7050);
    {
        PopupMenuScript menus;
        ShowFloorPopup(floorButton);
        ASSERT_EQ(menus.Shown().size(), 1u);
        EXPECT_EQ(g_App.popupDismissed, 1);
        Press(wallButton);
        EXPECT_EQ(g_App.popupDismissed, 0);
        EXPECT_EQ(g_App.currentToolId, kSelectObjectsTool);
        Press(wallButton);
        EXPECT_EQ(g_App.currentToolId, 7050);

        menus.Choose(2);
        ShowFloorPopup(floorButton);
        EXPECT_TRUE(commands.Saw(5276));
        EXPECT_EQ(g_App.popupDismissed, 0);
        // Other flags may be passed as well, so only the alignment bit is compared.
        // TPM_BOTTOMALIGN puts the menu's bottom edge at the given point, which makes it open
        // upwards.
        EXPECT_EQ(menus.Shown().back().flags & TPM_BOTTOMALIGN, static_cast<UINT>(TPM_BOTTOMALIGN));
    }
}

TEST_F(ToolButtonTest, FloorPopupChecksTheWorkingFloorAndWhatShows) {
    Layer* floors[3] = {FindLayerByName(kFirstFloorName), FindLayerByName(kSecondFloorName),
                        FindLayerByName(kThirdFloorName)};
    for (Layer* floor : floors) {
        ASSERT_NE(floor, nullptr);
    }
    struct Case {
        uint8_t visible[3];
        int working;             // 1 to 3
        UINT checkedView;        // 4 all, 5 working only, 0 neither
    } cases[] = {
        {{1, 1, 1}, 1, 4},
        {{0, 1, 0}, 2, 5},
        {{1, 0, 1}, 3, 0},
        {{1, 0, 0}, 1, 5},
    };
    for (const Case& c : cases) {
        for (int i = 0; i < 3; ++i) {
            floors[i]->Visible = c.visible[i];
            // The comparison makes exactly one floor active, counting from 1 in the table and from
            // 0 in the array: a working value of 3 sets floors[2].
            floors[i]->Active = i + 1 == c.working;
        }
        PopupMenuScript menus;
        ShowFloorPopup(GetWindow(g_Windows.toolWindows[kFloorButtonPaneKind], GW_CHILD));
        for (UINT item = 1; item <= 5; ++item) {
            const PopupMenuScript::Item* shown = menus.LastItem(item);
            ASSERT_NE(shown, nullptr);
            // Items 1 to 3 are the floors, 4 shows all and 5 shows the working floor alone. With
            // floors 1 and 3 visible and 3 working, item 3 is checked and neither 4 nor 5 is,
            // since one floor is hidden and another shows besides the working one. With only floor
            // 1 visible and working, items 1 and 5 are checked.
            bool expected = item == static_cast<UINT>(c.working) || item == c.checkedView;
            EXPECT_EQ(shown->checked, expected) << "item " << item << " working " << c.working;
        }
        // The script closes the menu without a choice, which leaves the flag at 1; cleared here,
        // it cannot swallow a later press.
        g_App.popupDismissed = 0;
    }
    for (int i = 0; i < 3; ++i) {
        floors[i]->Visible = 1;
        floors[i]->Active = i == 0;
    }
}

TEST_F(ToolButtonTest, PopupButtonsCheckTheDesignStyleAndSendTheChoice) {
    FrameCommandRecorder commands(frame_);
    // The render style buttons belong to panes the frame does not create, so the test makes both
    // panes and destroys them itself. Each style button is the first child of its pane.
    HWND renderPane = MakePane(31, 3);
    HWND photoPane = MakePane(92, 3);
    HWND renderStyle = GetWindow(renderPane, GW_CHILD);
    HWND photoStyle = GetWindow(photoPane, GW_CHILD);
    ASSERT_EQ(ToolButtonOf(renderStyle)->toolId, kRenderStyleTool);
    ASSERT_EQ(ToolButtonOf(photoStyle)->toolId, kPhotoRenderStyleTool);
    DesignSettings* settings = g_App.currentDocument->settings;

    PopupMenuScript menus;
    menus.Choose(10002);
    Press(renderStyle);
    ASSERT_EQ(menus.Shown().size(), 1u);
    const auto& items = menus.Shown()[0].items;
    ASSERT_EQ(items.size(), 9u);       // five pictures with a separator after each but the last
    EXPECT_TRUE(items[0].bitmap);
    EXPECT_TRUE(items[1].separator);
    // The check mark shows the style in force when the menu was built, 10004 here, and not the
    // item just chosen, 10002.
    EXPECT_TRUE(menus.LastItem(10004)->checked);
    EXPECT_TRUE(commands.Saw(5436));

    // The checked item follows both RenderStyle and g_App.texturedWire, so they are set together
    // and reset together; with both at 1 the mark moves from 10004 to 10002.
    settings->RenderStyle = 1;
    g_App.texturedWire = 1;
    Press(renderStyle);
    EXPECT_TRUE(menus.LastItem(10002)->checked);
    EXPECT_FALSE(menus.LastItem(10004)->checked);
    settings->RenderStyle = 0;
    g_App.texturedWire = 0;

    settings->PhotoRenderStyle = 5553;
    menus.Choose(5551);
    Press(photoStyle);
    EXPECT_EQ(menus.Shown().back().items.size(), 6u);
    EXPECT_TRUE(menus.LastItem(5553)->checked);
    EXPECT_TRUE(commands.Saw(5551));
    DestroyWindow(renderPane);
    DestroyWindow(photoPane);
}

// Answers the Move dialog the double click opens with the button in g_dialogAnswer.
int g_dialogAnswer = IDCANCEL;
// A CBT hook is told of the dialog just before it becomes active, while the double click is still
// waiting inside it. The answer is posted, not sent, so that the dialog's own message loop handles
// it once the dialog is ready. Other windows activate too, so the caption is checked first. The
// return value of CallNextHookEx lets the activation go on.
LRESULT CALLBACK AnswerMoveDialog(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HCBT_ACTIVATE) {
        HWND dialog = (HWND)wParam;
        char caption[32] = "";
        GetWindowTextA(dialog, caption, sizeof caption);
        if (std::string(caption) == "Move") {
            PostMessageA(dialog, WM_COMMAND, g_dialogAnswer, (LPARAM)GetDlgItem(dialog, g_dialogAnswer));
        }
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

TEST_F(ToolButtonTest, DoubleClickLocksASnapModeAndSelectOpensNumericMove) {
    HWND snapPane = g_Windows.toolWindows[kSnapPaneKind];
    // Two steps along the siblings from the first child give the third button. The record passed
    // with it is made by hand, as OpenToolOptions takes the tool id from the record and the button
    // to mark from the handle.
    HWND third = GetWindow(GetWindow(GetWindow(snapPane, GW_CHILD), GW_HWNDNEXT), GW_HWNDNEXT);
    ToolButton record = {503, nullptr};
    OpenToolOptions(&record, third, WM_LBUTTONDBLCLK, {0, 0});
    EXPECT_EQ(g_App.snapMode, kObjectCenterSnap);
    EXPECT_EQ(g_Windows.currentSnapButton, third);
    EXPECT_EQ(g_App.snapLocked, 1);
    g_App.snapLocked = 0;

    // Numeric Move: cancelled, no undo step is stored; confirmed, one "Move" step.
    const std::string before = LastStepCaption();
    g_dialogAnswer = IDCANCEL;
    // The hook covers this thread alone, so no module handle is needed. It must be in place before
    // the double click, which does not return until the dialog is closed; the undo caption can
    // therefore be read on the next line. It stays installed for both answers and is removed
    // before the last check.
    HHOOK hook = SetWindowsHookExA(WH_CBT, AnswerMoveDialog, nullptr, GetCurrentThreadId());
    DoubleClickToolButton(SelectButton(), {5, 5});
    EXPECT_EQ(LastStepCaption(), before);
    g_dialogAnswer = IDOK;
    DoubleClickToolButton(SelectButton(), {5, 5});
    UnhookWindowsHookEx(hook);
    EXPECT_EQ(LastStepCaption(), "Move");
}

TEST_F(ToolButtonTest, HoverKeepsTheFlyoutUntilThePointerLeavesTheButtons) {
    HWND select = SelectButton();
    HoverToolButton(select);
    EXPECT_EQ(g_Windows.hoveredToolButton, select);
    OpenToolFlyoutForButton(select);
    HWND zoom = Button(56, kZoomTool);
    HoverToolButton(zoom);
    EXPECT_EQ(g_Windows.hoveredToolButton, zoom);
    EXPECT_EQ(g_Windows.openFlyout, g_Windows.toolWindows[56]);
    // The pane's own background (or any other window) removes the mark and closes the flyout.
    SendMessageA(g_Windows.toolWindows[56], WM_MOUSEMOVE, 0, MAKELPARAM(1, 44));
    EXPECT_EQ(g_Windows.hoveredToolButton, nullptr);
    EXPECT_EQ(g_Windows.openFlyout, nullptr);
}

TEST_F(ToolButtonTest, SidePaneTabsSwitchBetweenTheContentListAndTheWebPanes) {
    ASSERT_NE(g_Windows.webPanes[1], nullptr);
    ShowSidePane(8052);
    EXPECT_EQ(g_App.currentSidePane, 8052);
    EXPECT_TRUE(IsWindowVisible(g_Windows.webPanes[1]));
    EXPECT_FALSE(IsWindowVisible(g_Windows.contentPaneWindow));
    EXPECT_EQ(g_Windows.shownWebPane, g_Windows.webPanes[1]);
    // Asking again for the pane that is already showing must leave it shown; the tab does not work
    // as a toggle.
    ShowSidePane(8052);
    EXPECT_EQ(g_Windows.shownWebPane, g_Windows.webPanes[1]);
    ShowSidePane(kLibraryTabTool);
    EXPECT_EQ(g_App.currentSidePane, kLibraryTabTool);
    EXPECT_FALSE(IsWindowVisible(g_Windows.webPanes[1]));
    EXPECT_TRUE(IsWindowVisible(g_Windows.contentPaneWindow));
    EXPECT_EQ(g_Windows.shownWebPane, nullptr);
}

TEST_F(ToolButtonTest, ToolCategoriesOpenTheirContentRows) {
    // Indexed by category: category 0 opens row 1 and category 4 opens row 7. The list is
    // collapsed before each switch, so a category that opened nothing could not pass on the row
    // left open by the one before.
    const int rows[9] = {1, 0, 2, 3, 7, 4, 6, 5, 8};
    for (uint16_t category = 0; category < 9; ++category) {
        CollapseContentList();
        SwitchToolCategory(0, category);
        EXPECT_EQ(OpenContentRow(), rows[category]) << "category " << category;
    }
    // Category 9 is one past the table. Row 3 is opened first to show that an unknown category
    // leaves the open row as it was.
    SelectContentRow(g_Windows.contentPaneWindow, 3);
    SwitchToolCategory(0, 9);
    EXPECT_EQ(OpenContentRow(), 3);
}

// --- The painted looks ----------------------------------------------------------------------------

TEST_F(ToolButtonTest, ButtonsPaintTheirFourLooks) {
    // Fixed colours make the pixel values predictable whatever theme the program loaded.
    g_App.themeColor1 = RGB(240, 240, 240);
    g_App.themeColor2 = RGB(120, 120, 120);
    g_App.toolSelectionColor = RGB(255, 0, 0);
    HWND wall = Button(11, 7050);
    const ToolButton* wallRecord = ToolButtonOf(wall);
    TestCanvas plain(44, 43), selected(44, 43), hovered(44, 43);

    DrawToolButton(plain.dc(), wallRecord, wall);
    // The gradient runs from the first theme colour at the top to the second at the bottom.
    EXPECT_NEAR(GetRValue(plain.At(1, 0)), 240, 3);
    // The bottom row is 42 of 43, so the red value has fallen by 120 * 42 / 43, about 117, from
    // 240 to 123.
    EXPECT_NEAR(GetRValue(plain.At(1, 42)), 123, 5);
    // The picture stands over it: the wall's band crosses the left of the button.
    EXPECT_NE(plain.At(11, 20), plain.At(1, 20));

    // Selected: the selection colour glows from the middle (a path gradient, also under Wine).
    HWND previous = g_Windows.currentToolButton;
    g_Windows.currentToolButton = wall;
    DrawToolButton(selected.dc(), wallRecord, wall);
    g_Windows.currentToolButton = previous;
    // Row 21 is halfway down, where the grey gradient has red and green both near 181. A glow of
    // pure red raises the red value and pulls the green one down, and the green must drop by more
    // than 20 so that a rounding difference is not taken for a glow.
    COLORREF before = plain.At(3, 21), after = selected.At(3, 21);
    EXPECT_GT(GetRValue(after), GetRValue(before));
    EXPECT_LT(GetGValue(after) + 20, GetGValue(before));

    // Hovered: the picture hops and settles where it stands in the plain look.
    g_Windows.hoveredToolButton = wall;
    DWORD start = GetTickCount();
    DrawToolButton(hovered.dc(), wallRecord, wall);
    // Drawing a hovered button does not return until the hop is over, so the time of this one call
    // is the length of the animation. The 10 milliseconds allow for the coarse steps of
    // GetTickCount.
    EXPECT_GE(GetTickCount() - start, kHoverHopMilliseconds - 10);
    g_Windows.hoveredToolButton = nullptr;
    EXPECT_EQ(hovered.All(), plain.All());

    // The main-pane button of a group shows the flyout marker; the flyout's own buttons never do.
    TestCanvas main(44, 43), sub(44, 43);
    DrawToolButton(main.dc(), wallRecord, wall);
    HWND zoom = Button(56, kZoomTool);
    DrawToolButton(sub.dc(), ToolButtonOf(zoom), zoom);
    // The marker sits in the lower right corner. The same pixel is compared on both buttons, over
    // the same row of the gradient, and must be more than 40 levels darker where the marker is
    // drawn.
    EXPECT_LT(GetRValue(main.At(41, 40)), GetRValue(sub.At(41, 40)) - 40);

    // A picture that is missing leaves the gradient alone.
    ToolButton missing = {kSingleSinkTool, nullptr};
    TestCanvas blank(44, 43);
    DrawToolButton(blank.dc(), &missing, wall);
    // The gradient changes only from top to bottom, so two pixels of one row are equal unless a
    // picture covers one of them.
    EXPECT_EQ(blank.At(22, 21), blank.At(1, 21));
}

TEST_F(ToolButtonTest, TaskBarTabsShowOnlyTheirTopLineWhileTheTaskBarIsSmall) {
    HWND library = GetWindow(g_Windows.taskBarWindow, GW_CHILD);
    const ToolButton* record = ToolButtonOf(library);
    ASSERT_EQ(record->toolId, kLibraryTabTool);
    const COLORREF magenta = RGB(255, 0, 255);
    TestCanvas small(125, 95), full(125, 95), current(125, 95);
    g_App.miniTaskBar = 1;
    // Magenta is a colour the tab does not use, so a pixel that is still magenta after drawing was
    // not painted. With the small task bar that is the case at row 40, while row 0 carries the
    // black line.
    small.Fill(magenta);
    DrawToolButton(small.dc(), record, library);
    EXPECT_EQ(small.At(20, 0), RGB(0, 0, 0));
    EXPECT_EQ(small.At(20, 40), magenta);
    g_App.miniTaskBar = 0;
    full.Fill(magenta);
    g_App.currentSidePane = 8051;
    DrawToolButton(full.dc(), record, library);
    EXPECT_NE(full.At(20, 40), magenta);
    g_App.currentSidePane = kLibraryTabTool;
    DrawToolButton(current.dc(), record, library);
    EXPECT_NE(current.All(), full.All());
}

TEST_F(ToolButtonTest, FrameShowsTheToolRowWithItsPictures) {
    // GetPixel on a window's own device context reads what is on screen, so the frame is
    // maximised, laid out and left to paint before any pixel is counted.
    ShowWindow(frame_, SW_SHOWMAXIMIZED);
    SendMessageA(frame_, WM_SIZE, SIZE_MAXIMIZED, 0);
    Press(Button(11, 7057));
    PumpMessagesUntilIdle();
    SaveScreenshot(frame_, "frame_tools");
    // Each Select and Floor pane button shows its picture over the gradient: many pixels of each
    // row differ from the gradient's colour at the row's left end.
    for (int16_t kind : {kSelectPaneKind, kFloorPaneKind}) {
        for (HWND b = GetWindow(g_Windows.toolWindows[kind], GW_CHILD); b; b = GetWindow(b, GW_HWNDNEXT)) {
            HDC dc = GetDC(b);
            int picture = 0;
            for (int y = 4; y < 37; ++y) {
                COLORREF gradient = GetPixel(dc, 1, y);
                for (int x = 6; x < 38; ++x) {
                    // Each comparison adds 0 or 1. The area is 33 rows by 32 columns, 1056 pixels
                    // a button, and more than 60 of them must differ from their row's gradient
                    // colour, taken at x = 1.
                    picture += GetPixel(dc, x, y) != gradient;
                }
            }
            ReleaseDC(b, dc);
            EXPECT_GT(picture, 60) << "tool " << ToolButtonOf(b)->toolId;
        }
    }
}

TEST(ToolBevels, RaisedAndSunkenEdgesExchangeTheirColours) {
    const COLORREF light = RGB(220, 220, 220), grey = RGB(100, 100, 100);
    HWND desktop = GetDesktopWindow();
    TestCanvas raised(20, 20), sunken(20, 20);
    // The edge lines fall on the rectangle's right and bottom values themselves, here 17, unlike
    // GDI fills, which stop one pixel short. The pixels read at x = 8 or y = 8 lie in the middle
    // of a side, away from the corners where two colours meet.
    RECT r = {2, 2, 17, 17};
    DrawRaisedEdge(desktop, raised.dc(), &r);
    DrawSunkenEdge(desktop, sunken.dc(), &r);
    EXPECT_EQ(raised.At(8, 2), light);
    EXPECT_EQ(raised.At(2, 8), light);
    EXPECT_EQ(raised.At(17, 8), grey);
    EXPECT_EQ(raised.At(8, 17), grey);
    EXPECT_EQ(sunken.At(8, 2), grey);
    EXPECT_EQ(sunken.At(17, 8), light);
    // Nothing without all three arguments.
    TestCanvas untouched(20, 20);
    DrawRaisedEdge(nullptr, untouched.dc(), &r);
    DrawSunkenEdge(desktop, untouched.dc(), nullptr);
    EXPECT_EQ(untouched.At(8, 2), RGB(255, 255, 255));
}

TEST(ToolBevels, BitmapsAreCopiedAtTheirSizeOrStretched) {
    // A 32-bit bitmap keeps blue in the lowest byte, so 0xFF is pure blue. COLORREF has red there,
    // which is why the canvas is compared with RGB(0, 0, 255) and not with the same number.
    const uint32_t blue[16] = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
                               0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
    HBITMAP bitmap = CreateBitmap(4, 4, 1, 32, blue);
    TestCanvas target(30, 30);
    DrawBitmap(target.dc(), bitmap, 2, 2);
    // Four pixels from 2 end at 5, so 5, 5 is the last one painted and 6, 6 is still the white
    // background.
    EXPECT_EQ(target.At(5, 5), RGB(0, 0, 255));
    EXPECT_EQ(target.At(6, 6), RGB(255, 255, 255));
    StretchDrawBitmap(target.dc(), bitmap, 10, 10, 16, 8);
    // Stretched to 16 by 8 from 10, 10, the picture covers x 10 to 25 and y 10 to 17; the pixel at
    // 25, 17 is its last corner and the one below it is outside.
    EXPECT_EQ(target.At(25, 17), RGB(0, 0, 255));
    EXPECT_EQ(target.At(25, 18), RGB(255, 255, 255));
    DeleteObject(bitmap);
}

} // namespace
