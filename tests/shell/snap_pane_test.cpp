// The snap pane's buttons (choosing, locking, the offset question, no design) and the snap
// options dialog (the slider's 17 - radius, the boxes, OK and Cancel, its undo step).
#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include <string>
#include <vector>

#include "core/app/app_state.h"
#include "core/records/document.h"
#include "core/settings/design_settings.h"
#include "design_run_test.h"
#include "dialog_driver.h"
#include "shell/shell_windows.h"
#include "shell/snap_options_ids.h"
#include "shell/snap_pane.h"
#include "shell/settings_dialog_ids.h"
#include "shell/tool_catalogue.h"
#include "shell/tool_panes.h"
#include "support/message_box_script.h"
#include "support/test_canvas.h"
#include "support/test_windows.h"
#include "tool_test_support.h"

namespace {

// Drives the snap pane and its options dialog through window messages and checks what they leave
// in the shared g_App, g_Windows and design settings. Buttons are found by tool id and clicked
// with sent messages, so a modal question runs inside the click and is over when the click
// returns. Its answer must therefore be set up first, with a DialogDriver for dialogs or a
// MessageBoxScript for message boxes. Tests may change the snap mode and lock freely, since the
// fixture resets both afterwards.
class SnapPaneTest : public DesignRunTest {
protected:
    void SetUp() override {
        DesignRunTest::SetUp();
        LeaveQuickStart();
        g_App.appActive = 1;
        PumpMessagesUntilIdle();
    }
    void TearDown() override {
        // g_App outlives the test, so a mode or lock left here would reach the next one; the
        // no-design test counts on starting from the first mode.
        g_App.snapMode = kFirstSnapToolId;
        g_App.snapLocked = 0;
        DesignRunTest::TearDown();
    }
    // Walks the pane's child windows and compares their records' tool ids; gives null when no
    // button carries the mode.
    static HWND SnapButton(int16_t mode) {
        for (HWND b = GetWindow(g_Windows.toolWindows[kSnapPaneKind], GW_CHILD); b; b = GetWindow(b, GW_HWNDNEXT)) {
            const ToolButton* record = ToolButtonOf(b);
            if (record && record->toolId == mode) {
                return b;
            }
        }
        return nullptr;
    }
    static void Click(int16_t mode) { SendMessageA(SnapButton(mode), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5)); }
    // Sends the double-click message alone, without the ordinary press a real mouse delivers
    // before it, so a step shows what the double click does by itself.
    static void DoubleClick(int16_t mode) {
        SendMessageA(SnapButton(mode), WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(5, 5));
    }
};

TEST_F(SnapPaneTest, TheButtonsCarryTheNineModesInOrder) {
    HWND b = GetWindow(g_Windows.toolWindows[kSnapPaneKind], GW_CHILD);
    // Mode and sibling window advance together, so a button out of place fails even if all nine
    // exist.
    for (int16_t mode = 500; mode <= 508; ++mode, b = GetWindow(b, GW_HWNDNEXT)) {
        ASSERT_NE(nullptr, b) << mode;
        const ToolButton* record = ToolButtonOf(b);
        ASSERT_NE(nullptr, record) << mode;
        EXPECT_EQ(mode, record->toolId);
        EXPECT_NE(nullptr, record->bitmap) << mode;
    }
}

TEST_F(SnapPaneTest, APressChoosesTheModeADoubleClickLocksItAndOffsetAsksOnce) {
    // Each step: what is clicked, then the mode, lock and offset questions so far.
    const struct {
        // The rows share one running state and depend on their order: the third press shows that
        // the lock set by the second survives.
        const char* step;
        int16_t mode;
        bool doubleClick;
        int16_t expectedMode;
        uint8_t locked;
        // A running total, not a count per step: it stays at 1 after the first press on 507.
        int questions;
    } steps[] = {
        {"choose Endpoint", 501, false, 501, 0, 0},
        {"lock it", 501, true, 501, 1, 0},
        {"press it again: still locked", 501, false, 501, 1, 0},
        {"another mode unlocks", 502, false, 502, 0, 0},
        {"Segment-Offset asks for the distance", 507, false, 507, 0, 1},
        {"again: not asked again", 507, false, 507, 0, 1},
        {"locking it does not ask", 507, true, 507, 1, 1},
        {"back to No Snap", 500, false, 500, 0, 1},
    };
    // The question is the Segment-Offset distance, answered once with 30 inches.
    DialogDriver driver;
    driver.Expect("Snap to Segment-Offset", [](HWND dialog) {
        SetDlgItemTextA(dialog, IDC_SNAP_OFFSET_FIELD, "30");
        // Posted, not sent, so this callback returns before the dialog handles OK and closes.
        PostMessageA(dialog, WM_COMMAND, IDOK, 0);
    });
    // Starts away from the answer, so the 30 checked at the end can only come from the dialog.
    g_App.currentDocument->settings->SnapOffset = 6.0f;
    for (const auto& s : steps) {
        if (s.doubleClick) {
            DoubleClick(s.mode);
        } else {
            Click(s.mode);
        }
        EXPECT_EQ(s.expectedMode, g_App.snapMode) << s.step;
        EXPECT_EQ(SnapButton(s.expectedMode), g_Windows.currentSnapButton) << s.step;
        EXPECT_EQ(s.locked, g_App.snapLocked) << s.step;
        EXPECT_EQ(size_t(s.questions), driver.Seen().size()) << s.step;
    }
    EXPECT_FLOAT_EQ(30.0f, g_App.currentDocument->settings->SnapOffset);
}

TEST_F(SnapPaneTest, WithoutADesignAPressOffersANewOneAndKeepsTheMode) {
    Document* doc = g_App.currentDocument;
    g_App.currentDocument = nullptr;
    MessageBoxScript boxes;
    // With No, no design is created, and the one set aside can simply be put back.
    boxes.Answer(IDNO);
    Click(503);
    // Restored before the first ASSERT, which would leave the test at once with no current design
    // for the teardown.
    g_App.currentDocument = doc;
    ASSERT_EQ(1u, boxes.Shown().size());
    EXPECT_EQ("No design windows are open.  To use these tools, you must either open an existing design, or create "
              "a new design window.  Would you like to create a new design window?",
              boxes.Shown()[0].text);
    EXPECT_EQ(UINT(MB_YESNO | MB_ICONQUESTION | MB_TASKMODAL), boxes.Shown()[0].type);
    EXPECT_EQ(kFirstSnapToolId, g_App.snapMode);
}

TEST_F(SnapPaneTest, TheCurrentButtonShowsItsPressedOrLockedPicture) {
    const ToolButton* record = ToolButtonOf(SnapButton(502));
    ASSERT_NE(nullptr, record);
    // DrawSnapButton receives only the canvas and the record, so the current mode and lock are
    // passed through g_App.
    auto drawn = [&](int16_t current, uint8_t locked) {
        g_App.snapMode = current;
        g_App.snapLocked = locked;
        TestCanvas canvas(22, 24, RGB(255, 0, 255));
        DrawSnapButton(canvas.dc(), record);
        return canvas.All();
    };
    // The record is that of 502, so with 500 current it is drawn as an ordinary button.
    const auto normal = drawn(500, 0), pressed = drawn(502, 0), locked = drawn(502, 1);
    const auto blank = TestCanvas(22, 24, RGB(255, 0, 255)).All();
    EXPECT_NE(blank, normal);
    EXPECT_NE(blank, pressed);
    EXPECT_NE(blank, locked);
    EXPECT_NE(normal, pressed);
    EXPECT_NE(pressed, locked);
    // Drawn at (1, 1): the first row and column stay as they were.
    EXPECT_EQ(blank[0], pressed[0]);
    // The canvas is 22 pixels wide, so index 22 is the first pixel of the second row and index 0
    // the corner.
    EXPECT_EQ(blank[22], locked[22]);
}

TEST_F(SnapPaneTest, TheOptionsDialogShowsAndStoresTheRadiusAndTheAutoSnapKinds) {
    DesignSettings* s = g_App.currentDocument->settings;
    const struct {
        int16_t radius;      // in the design before
        // 17 - radius, held to 1..10: radius 12 gives 5, radius 20 gives -3 and shows 1, radius 3
        // gives 14 and shows 10.
        int slider;          // shown
        int moveTo;          // the slider after the user (0: left alone)
        bool autoOff;        // the user unchecks auto snap
        bool ok;
        // 17 - slider after OK: position 1 stores 16, 10 stores 7 and 3 stores 14.
        int16_t stored;      // radius after
    } cases[] = {
        {12, 5, 0, false, true, 12},
        {20, 1, 0, false, true, 16},   // beyond the ends: shown at the end, stored as the end
        {3, 10, 0, false, true, 7},
        {12, 5, 3, true, true, 14},
        {12, 5, 9, true, false, 12},   // Cancel keeps everything
    };
    for (const auto& c : cases) {
        s->PickRadius = c.radius;
        s->AutoSnap = 1;
        s->LaserAlignment = 0;
        s->SnapKinds = 0x20 | 4;
        int shown = -1;
        bool kindsEnabledAfter = true;
        // Both start opposite to what is expected, so the checks fail if the dialog never opens.
        bool segmentCentreChecked = true, intersectionsChecked = false;
        DialogDriver driver;
        driver.Expect("Snap Options", [&](HWND dialog) {
            shown = (int)SendDlgItemMessageA(dialog, IDC_SNAP_RADIUS, TBM_GETPOS, 0, 0);
            intersectionsChecked = IsDlgButtonChecked(dialog, IDC_SNAP_INTERSECTIONS) == BST_CHECKED;
            segmentCentreChecked = IsDlgButtonChecked(dialog, IDC_SNAP_SEGMENT_CENTER) == BST_CHECKED;
            if (c.moveTo) {
                SendDlgItemMessageA(dialog, IDC_SNAP_RADIUS, TBM_SETPOS, TRUE, c.moveTo);
            }
            if (c.autoOff) {
                CheckDlgButton(dialog, IDC_SNAP_AUTO_ON, BST_UNCHECKED);
                // CheckDlgButton changes the box without notifying the dialog, so the click is
                // reported by hand; the dialog needs it to disable the kinds.
                SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDC_SNAP_AUTO_ON, BN_CLICKED),
                             (LPARAM)GetDlgItem(dialog, IDC_SNAP_AUTO_ON));
            }
            if (c.moveTo == 3) {
                ShowWindow(dialog, SW_SHOW);
                RedrawWindow(dialog, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
                SaveScreenshot(dialog, "snap_options");
            }
            kindsEnabledAfter = IsWindowEnabled(GetDlgItem(dialog, IDC_SNAP_ON_SEGMENT)) != 0;
            // Checked in every case, so the Cancel case also proves that this box is discarded.
            CheckDlgButton(dialog, IDC_SNAP_LASER_ON, BST_CHECKED);
            PostMessageA(dialog, WM_COMMAND, c.ok ? IDOK : IDCANCEL, 0);
        });
        const std::string before = LastStepCaption();
        // Returns only once the dialog has closed, so the locals captured by reference are still
        // alive in the callback and filled in for the checks below.
        SendMessageA(frame_, WM_COMMAND, 5702, 0);
        SCOPED_TRACE(c.radius);
        EXPECT_EQ(c.slider, shown);
        EXPECT_TRUE(intersectionsChecked);
        EXPECT_FALSE(segmentCentreChecked);
        EXPECT_EQ(!c.autoOff, kindsEnabledAfter);
        EXPECT_EQ(c.stored, s->PickRadius);
        // Auto snap ends at 0 only when it was unchecked and OK was pressed; unchecking and then
        // cancelling leaves 1.
        EXPECT_EQ(c.ok && c.autoOff ? 0 : 1, s->AutoSnap);
        EXPECT_EQ(c.ok ? 1 : 0, s->LaserAlignment);
        // The kinds keep their boxes whether auto snap is on or not; a point is always found.
        EXPECT_EQ(c.ok ? (0x20 | 4 | 1) : (0x20 | 4), s->SnapKinds);
        EXPECT_EQ(c.ok ? std::string("Snap Options") : before, LastStepCaption());
    }
}

} // namespace
