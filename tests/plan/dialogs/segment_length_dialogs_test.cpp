// The Custom Wall Length dialog, run modally with its answers typed by a hook as the user would.
#include <gtest/gtest.h>

#include <string>

#include "../wall_fixture.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "plan/dialogs/segment_length_dialog_ids.h"
#include "plan/dialogs/segment_length_dialogs.h"

namespace {

// What the hook types and which button it presses; what it saw.
struct DialogScript {
    const char* typed;   // null: leave the field as it is
    int button;
    std::string shown;
    // The dialog's screen rectangle, taken on activation.
    RECT box;
};
DialogScript g_Script;

// Acts when a window is about to become active, by which time the dialog has put the current
// length in its field. Windows without that field are passed over.
LRESULT CALLBACK AnswerDialogHook(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HCBT_ACTIVATE) {
        HWND window = (HWND)wParam;
        if (GetDlgItem(window, IDC_SEGMENT_LENGTH)) {
            char text[64] = "";
            GetDlgItemTextA(window, IDC_SEGMENT_LENGTH, text, sizeof text);
            g_Script.shown = text;
            GetWindowRect(window, &g_Script.box);
            if (g_Script.typed) {
                SetDlgItemTextA(window, IDC_SEGMENT_LENGTH, g_Script.typed);
            }
            // Posted, so that activation can finish before the dialog handles its closing button.
            PostMessageA(window, WM_COMMAND, g_Script.button, (LPARAM)GetDlgItem(window, g_Script.button));
        }
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

class SegmentLengthDialogTest : public WallTest {
protected:
    INT_PTR Run(const char* typed, int button) {
        // Replacing the whole script also clears the text and box seen in the previous run.
        g_Script = {typed, button, "", {}};
        HHOOK hook = SetWindowsHookExA(WH_CBT, AnswerDialogHook, nullptr, GetCurrentThreadId());
        const INT_PTR result = ShowCustomWallLengthDialog(first_, second_, doc_.settings);
        UnhookWindowsHookEx(hook);
        return result;
    }
    void SetUp() override {
        WallTest::SetUp();
        // An open wall of one segment along x, so a new length shows up in the second point's X
        // alone.
        wall_ = Wall(false, {{0, 0}, {100, 0}});
        first_ = wall_->FirstPoint;
        second_ = first_->Next;
    }
    PlanObject* wall_ = nullptr;
    PathPoint* first_ = nullptr;
    PathPoint* second_ = nullptr;
};

TEST_F(SegmentLengthDialogTest, ATypedLengthMovesTheSegmentsNewEnd) {
    // The second point is the one that moves: 10 feet are 120 inches, at two units an inch 240.
    EXPECT_EQ(1, Run("10'", IDOK));
    EXPECT_EQ("4'-2\"", g_Script.shown) << "100 display units are 50 inches at the default scale";
    EXPECT_FLOAT_EQ(240.0f, second_->X) << "ten feet are 240 display units at the default scale";
    EXPECT_EQ(0.0f, second_->Y);
    EXPECT_EQ(0.0f, first_->X) << "the fixed point stays";
    const int right = GetSystemMetrics(SM_CXSCREEN) - 2 * GetSystemMetrics(SM_CXVSCROLL) - 60;
    EXPECT_EQ(right, g_Script.box.right) << "it opens at the top right";
    EXPECT_EQ(GetSystemMetrics(SM_CYMENU) + GetSystemMetrics(SM_CYCAPTION) + 49, g_Script.box.top);
}

TEST_F(SegmentLengthDialogTest, CancelAndUnreadableLengthsLeaveTheSegmentAsDrawn) {
    EXPECT_EQ(0, Run("10'", IDCANCEL));
    EXPECT_EQ(100.0f, second_->X);
    // The result reports the button and not a change, so a caller cannot take 1 to mean that the
    // segment moved.
    EXPECT_EQ(1, Run("", IDOK)) << "confirmed, but an empty field is no length";
    EXPECT_EQ(100.0f, second_->X);
    EXPECT_EQ(1, Run("abc", IDOK));
    EXPECT_EQ(100.0f, second_->X);
    // No hook is installed for this call, so it must return before opening a dialog; an open one
    // would wait for a user.
    EXPECT_EQ(0, ShowCustomWallLengthDialog(first_, nullptr, doc_.settings));
}

} // namespace
