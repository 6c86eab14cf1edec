// The Object Size dialog, run modally with a hook that clicks, reads and types as the user would.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "../press_fixture.h"
#include "core/edits/selection.h"
#include "core/geometry/extents.h"
#include "core/records/document.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/units/plan_units.h"
#include "plan/dialogs/corner_size_dialog_ids.h"
#include "plan/dialogs/object_size_dialog.h"

namespace {

// What the user does once the dialog has set itself up; it ends with a button press.
std::function<void(HWND)> g_user;

// Runs the test's script once the dialog has handled WM_INITDIALOG, so the fields are already
// filled and can be read. Asking for the centre anchor control keeps the script from running on
// other windows of this thread.
LRESULT CALLBACK AnswerSizeDialog(int code, WPARAM wParam, LPARAM lParam) {
    const auto* call = reinterpret_cast<const CWPRETSTRUCT*>(lParam);
    if (code == HC_ACTION && call->message == WM_INITDIALOG && GetDlgItem(call->hwnd, IDC_SIZE_ANCHOR_CENTRE)) {
        g_user(call->hwnd);
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

std::string Text(HWND dialog, int item) {
    char text[64] = "";
    GetDlgItemTextA(dialog, item, text, sizeof text);
    return text;
}

void Click(HWND dialog, int item) {
    // Sent, so the dialog has dealt with the click on return and the caller can read the changed
    // labels and fields straight away.
    SendMessageA(GetDlgItem(dialog, item), BM_CLICK, 0, 0);
}

void Type(HWND dialog, const char* first, const char* second) {
    SetDlgItemTextA(dialog, IDC_SIZE_FIRST, first);
    SetDlgItemTextA(dialog, IDC_SIZE_SECOND, second);
}

// Posted, because the script still runs inside the dialog's initialisation. The press is handled
// once the modal loop starts, after the rest of the script.
void PressButton(HWND dialog, int button) {
    PostMessageA(dialog, WM_COMMAND, button, (LPARAM)GetDlgItem(dialog, button));
}

class ObjectSizeDialogTest : public PressTest {
protected:
    // g_user has to be set before the dialog opens, since the hook calls it without a check. It is
    // cleared afterwards because the scripts capture the test's local variables by reference.
    int Run(std::function<void(HWND)> user) {
        g_user = std::move(user);
        HHOOK hook = SetWindowsHookExA(WH_CALLWNDPROCRET, AnswerSizeDialog, nullptr, GetCurrentThreadId());
        const int result = ShowObjectSizeDialog();
        UnhookWindowsHookEx(hook);
        g_user = nullptr;
        return result;
    }
    float Inches(float inches) const { return PlanUnitsToDisplay(inches, doc_.settings, false); }
    // The object's plan box: left, top, right, bottom.
    static void Box(const PlanObject* obj, float* b) {
        float e[6];
        // Starting from an empty box makes the result the extents of this one object.
        SetEmptyExtentBox(e);
        ExtendExtentsByObject(obj, 0, e, 0);
        // Items 1 and 2 are the lower x and y, items 4 and 5 the upper ones; items 0 and 3 are not
        // needed for a plan box.
        b[0] = e[1], b[1] = e[2], b[2] = e[4], b[3] = e[5];
    }
    // A 10 by 5 foot rectangle, selected, and a second one left alone.
    PlanObject* SelectedRectangle() {
        PlanObject* a = DetailRectangle(Inches(12), Inches(24), Inches(132), Inches(84));
        other_ = DetailRectangle(Inches(200), 0, Inches(260), Inches(60));
        SetObjectSelected(a, kSelectObjects, 0);
        return a;
    }
    // Points to the rectangle made by the latest SelectedRectangle call, so a test that calls it
    // repeatedly compares the newest one.
    PlanObject* other_ = nullptr;
};

TEST_F(ObjectSizeDialogTest, ModesShowPercentagesOrTheSelectionsSizeAndKeepWhatWasTyped) {
    SelectedRectangle();
    std::string opened[4], sized[4], back[2];
    bool centreChecked = false, percentChecked = false;
    EXPECT_EQ(0, Run([&](HWND d) {
        percentChecked = IsDlgButtonChecked(d, IDC_SIZE_BY_PERCENT) == BST_CHECKED;
        centreChecked = IsDlgButtonChecked(d, IDC_SIZE_ANCHOR_CENTRE) == BST_CHECKED;
        const int items[4] = {IDC_SIZE_FIRST_LABEL, IDC_SIZE_FIRST, IDC_SIZE_SECOND_LABEL, IDC_SIZE_SECOND};
        for (int i = 0; i < 4; i++) opened[i] = Text(d, items[i]);
        // Percentages are typed before the switch to sizes and read again after switching back,
        // which shows that a mode change does not discard them.
        Type(d, "150", "50");
        Click(d, IDC_SIZE_BY_SIZE);
        for (int i = 0; i < 4; i++) sized[i] = Text(d, items[i]);
        Click(d, IDC_SIZE_BY_PERCENT);
        back[0] = Text(d, IDC_SIZE_FIRST);
        back[1] = Text(d, IDC_SIZE_SECOND);
        PressButton(d, IDCANCEL);
    }));
    EXPECT_TRUE(percentChecked);
    EXPECT_TRUE(centreChecked);
    EXPECT_EQ("X - Axis %", opened[0]);
    EXPECT_EQ("Y - Axis %", opened[2]);
    // std::stof reads the leading number and ignores what follows, so the check does not depend on
    // how the percentage is formatted.
    EXPECT_EQ(100.0f, std::stof(opened[1])) << opened[1];
    EXPECT_EQ(100.0f, std::stof(opened[3])) << opened[3];
    // Ten by five feet, in the design's length format.
    EXPECT_EQ("Width", sized[0]);
    EXPECT_EQ("Height", sized[2]);
    EXPECT_NE(std::string::npos, sized[1].find("10'")) << sized[1];
    EXPECT_NE(std::string::npos, sized[3].find("5'")) << sized[3];
    EXPECT_EQ(150.0f, std::stof(back[0])) << back[0];
    EXPECT_EQ(50.0f, std::stof(back[1])) << back[1];
}

TEST_F(ObjectSizeDialogTest, OkScalesTheSelectionAboutTheCheckedAnchor) {
    const struct {
        // True when x and y are lengths, false when they are percentages.
        bool sizes;
        int anchor;            // 0: the centre checked at opening
        const char *x, *y;
        // The rectangle starts at 12, 24, 132, 84. In the first case 150% of 120 is 180 about the
        // centre x of 72, giving -18 to 162, and 50% of 60 is 30 about 54, giving 39 to 69. Plan y
        // grows downward, so a lower anchor holds the bottom value: 200% from the lower right
        // keeps 84 and moves the top to 84 - 120 = -36.
        float left, top, right, bottom;   // inches, the selected rectangle afterwards
    } cases[] = {
        {false, 0, "150", "50", -18, 39, 162, 69},
        {false, IDC_SIZE_ANCHOR_LOWER_RIGHT, "50", "200", 72, -36, 132, 84},
        {true, IDC_SIZE_ANCHOR_UPPER_LEFT, "2'", "12\"", 12, 24, 36, 36},
        {true, IDC_SIZE_ANCHOR_LOWER_LEFT, "5'", "10'", 12, -36, 72, 84},
        {true, IDC_SIZE_ANCHOR_UPPER_RIGHT, "20'", "0", -108, 24, 132, 84},   // 0 keeps the height
        {false, 0, "-50", "", 12, 24, 132, 84},                                 // neither is a size
    };
    for (const auto& c : cases) {
        PlanObject* a = SelectedRectangle();
        float before[4];
        Box(other_, before);
        // The result is 1 whenever OK closes the dialog, even in the last case, where neither
        // entry is usable and the rectangle keeps its size.
        EXPECT_EQ(1, Run([&](HWND d) {
            if (c.sizes) Click(d, IDC_SIZE_BY_SIZE);
            if (c.anchor) Click(d, c.anchor);
            Type(d, c.x, c.y);
            PressButton(d, IDOK);
        })) << c.x;
        float b[4];
        Box(a, b);
        const float expected[4] = {c.left, c.top, c.right, c.bottom};
        for (int i = 0; i < 4; i++) {
            EXPECT_NEAR(Inches(expected[i]), b[i], 0.01f) << c.x << " " << c.y << " side " << i;
        }
        float after[4];
        Box(other_, after);
        for (int i = 0; i < 4; i++) {
            EXPECT_FLOAT_EQ(before[i], after[i]) << "the unselected rectangle, " << c.x;
        }
        // Rectangles from earlier cases stay in the plan. Left selected, they would be scaled with
        // the next one and would widen the selection whose anchor is held.
        SetSelectionOnFloors(doc_.firstLayer, kDeselectObjects, 0);
    }
}

TEST_F(ObjectSizeDialogTest, CancelAndAnEmptySelectionChangeNothing) {
    PlanObject* a = SelectedRectangle();
    float before[4], b[4];
    Box(a, before);
    EXPECT_EQ(0, Run([](HWND d) { Type(d, "200", "200"); PressButton(d, IDCANCEL); }));
    Box(a, b);
    for (int i = 0; i < 4; i++) EXPECT_FLOAT_EQ(before[i], b[i]);

    // Nothing selected: the sizes show the 72-unit stand-in (three feet) and OK scales nothing.
    SetSelectionOnFloors(doc_.firstLayer, kDeselectObjects, 0);
    std::string width;
    // OK still reports 1 with nothing selected, so the result tells which button was pressed and
    // not whether an object changed.
    EXPECT_EQ(1, Run([&](HWND d) {
        Click(d, IDC_SIZE_BY_SIZE);
        width = Text(d, IDC_SIZE_FIRST);
        Type(d, "20'", "20'");
        PressButton(d, IDOK);
    }));
    EXPECT_NE(std::string::npos, width.find("3'-0")) << width;
    // The formerly selected rectangle is measured again, to show that the dialog does not fall
    // back on an earlier selection.
    Box(a, b);
    for (int i = 0; i < 4; i++) EXPECT_FLOAT_EQ(before[i], b[i]);
}

} // namespace
