// The snap buttons: Tab's stepping round the first seven modes, the segment-offset and on-segment
// dialogs that open only when their mode is newly chosen, and a press without a design.
#include <windows.h>

#include <gtest/gtest.h>

#include "support/dialog_script.h"
#include "support/message_box_script.h"
#include "workshop/app/workshop_ids.h"
#include "workshop/app/workshop_state.h"
#include "workshop/commands/dispatcher.h"
#include "workshop/frame/snap_buttons.h"
#include "workshop/model/document.h"
#include "workshop/settings/settings_record.h"
#include "workshop_run_fixture.h"

using namespace workshop;

namespace workshop_test {

namespace {

// The record a snap button keeps in its window long 0: its id first, then its picture.
struct ButtonRecord {
    int16_t id;
    HBITMAP picture;
};

// The nine snap buttons in a strip of the frame, as the tool-pane code makes them.
class SnapStrip {
public:
    explicit SnapStrip(HWND frame) {
        strip_ = CreateWindowExA(0, "STATIC", "", WS_CHILD | WS_VISIBLE, 0, 0, 9 * 20, 20, frame, nullptr,
                                 GetModuleHandleA(nullptr), nullptr);
        for (int i = 0; i < 9; i++) {
            records_[i] = {static_cast<int16_t>(kSnapNone + i), nullptr};
            buttons_[i] = CreateWindowExA(0, "SnapPaneClass", "", WS_CHILD | WS_VISIBLE, i * 20, 0, 20, 20, strip_,
                                          nullptr, GetModuleHandleA(nullptr), nullptr);
            SetWindowLongPtrA(buttons_[i], 0, reinterpret_cast<LONG_PTR>(&records_[i]));
        }
    }
    ~SnapStrip() { DestroyWindow(strip_); }
    HWND Button(int16_t id) const { return buttons_[id - kSnapNone]; }

private:
    HWND strip_;
    HWND buttons_[9];
    ButtonRecord records_[9];
};

} // namespace

TEST_F(WorkshopRunTest, TabStepsRoundTheFirstSevenSnapModes) {
    ResetSnapButtons();
    SnapStrip strip(frame_);
    HandleDesignKeyWithShift(VK_TAB, false);
    EXPECT_EQ(g_SnapButtons.currentSnapId, kSnapNone) << "no current button yet: Tab does nothing";

    SendMessageA(strip.Button(kLastCycledSnap), WM_LBUTTONDOWN, MK_LBUTTON, 0);
    ASSERT_EQ(g_SnapButtons.currentSnapId, kLastCycledSnap);
    struct Step {
        bool shift;
        int16_t id;
    } const steps[] = {{false, kSnapNone}, {false, 501}, {true, kSnapNone}, {true, kLastCycledSnap}};
    for (const Step& step : steps) {
        HandleDesignKeyWithShift(VK_TAB, step.shift);
        EXPECT_EQ(g_SnapButtons.currentSnapId, step.id);
        EXPECT_EQ(g_SnapButtons.current, strip.Button(step.id)) << "the button of the mode is the current one";
    }
    g_SnapButtons.cyclingAllowed = false; // a tool is dragging
    HandleDesignKeyWithShift(VK_TAB, false);
    EXPECT_EQ(g_SnapButtons.currentSnapId, kLastCycledSnap);
}

TEST_F(WorkshopRunTest, SegmentOffsetAndOnSegmentAskForTheirValueOnlyWhenNewlyChosen) {
    ResetSnapButtons();
    SnapStrip strip(frame_);
    CurrentSettings()->displayPrecision = kPrecisionTwoDecimals;
    {
        DialogScript dialogs;
        dialogs.Fill({{IDC_WS_SNAP_VALUE, "2"}});
        SendMessageA(strip.Button(kSnapSegmentOffset), WM_LBUTTONDOWN, MK_LBUTTON, 0);
        SendMessageA(strip.Button(kSnapSegmentOffset), WM_LBUTTONDOWN, MK_LBUTTON, 0);
        ASSERT_EQ(dialogs.Opened().size(), 1u) << "the second press on the current mode opens nothing";
        EXPECT_EQ(dialogs.Opened()[0], "Segment Offset");
    }
    EXPECT_FLOAT_EQ(g_SnapButtons.segmentOffset, 2.0f);
    EXPECT_EQ(g_SnapButtons.currentSnapId, kSnapSegmentOffset);

    MessageBoxScript boxes;
    boxes.AnswerAllWith(IDOK);
    {
        DialogScript dialogs;
        dialogs.Fill({{IDC_WS_SNAP_VALUE, "101"}});
        SendMessageA(strip.Button(kSnapSegmentPercentage), WM_LBUTTONDOWN, MK_LBUTTON, 0);
        EXPECT_EQ(dialogs.StayedOpen(), 1);
    }
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].text, "Snap Percentage must be between 1% and 100%.");
    EXPECT_EQ(boxes.Shown()[0].caption, "Invalid Entry");
    {
        DialogScript dialogs;
        dialogs.Fill({{IDC_WS_SNAP_VALUE, "25"}});
        SendMessageA(strip.Button(kSnapNone), WM_LBUTTONDOWN, MK_LBUTTON, 0);
        SendMessageA(strip.Button(kSnapSegmentPercentage), WM_LBUTTONDOWN, MK_LBUTTON, 0);
    }
    EXPECT_EQ(CurrentSettings()->snapPercentage, 25);
}

TEST_F(WorkshopRunTest, ASnapPressWithoutADesignOffersOneAndChangesNothing) {
    ResetSnapButtons();
    SnapStrip strip(frame_);
    MessageBoxScript boxes;
    boxes.AnswerAllWith(IDNO);
    Post({IDM_WS_CLOSE});
    ASSERT_EQ(CurrentDocument, nullptr);
    const size_t before = boxes.Shown().size();
    SendMessageA(strip.Button(503), WM_LBUTTONDOWN, MK_LBUTTON, 0);
    ASSERT_EQ(boxes.Shown().size(), before + 1);
    EXPECT_EQ(boxes.Shown().back().text,
              "No design windows are open.  To use these tools, you must either open an existing design, or create "
              "a new design window.  Would you like to create a new design window?");
    EXPECT_EQ(g_SnapButtons.currentSnapId, kSnapNone);
}

} // namespace workshop_test
