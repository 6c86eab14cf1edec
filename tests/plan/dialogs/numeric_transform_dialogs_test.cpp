// The Move and Rotate dialogs and their Entire Plan forms, run modally with a hook that clicks and
// types as the user would.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "../press_fixture.h"
#include "core/edits/selection.h"
#include "core/records/document.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/units/plan_units.h"
#include "plan/dialogs/numeric_transform_dialog_ids.h"
#include "plan/dialogs/numeric_transform_dialogs.h"

namespace {

struct DialogScript {
    int click;            // a radio button to click first, 0 none
    const char* first;    // typed into the first field (null: left as shown)
    const char* second;
    int button;
    int firstField, secondField;
    std::string shownFirst, shownSecond, firstLabel;
};
DialogScript g_script;

LRESULT CALLBACK AnswerDialogHook(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HCBT_ACTIVATE) {
        HWND dialog = (HWND)wParam;
        if (GetDlgItem(dialog, IDOK) && GetDlgItem(dialog, g_script.firstField)) {
            if (g_script.click) {
                SendMessageA(GetDlgItem(dialog, g_script.click), BM_CLICK, 0, 0);
            }
            char text[64] = "";
            GetDlgItemTextA(dialog, g_script.firstField, text, sizeof text);
            g_script.shownFirst = text;
            if (g_script.secondField) {
                GetDlgItemTextA(dialog, g_script.secondField, text, sizeof text);
                g_script.shownSecond = text;
            }
            GetDlgItemTextA(dialog, IDC_MOVE_FIRST_LABEL, text, sizeof text);
            g_script.firstLabel = text;
            if (g_script.first) {
                SetDlgItemTextA(dialog, g_script.firstField, g_script.first);
            }
            if (g_script.second) {
                SetDlgItemTextA(dialog, g_script.secondField, g_script.second);
            }
            PostMessageA(dialog, WM_COMMAND, g_script.button, (LPARAM)GetDlgItem(dialog, g_script.button));
        }
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

class NumericTransformDialogTest : public PressTest {
protected:
    template <typename Show>
    int Run(Show show, DialogScript script) {
        g_script = script;
        HHOOK hook = SetWindowsHookExA(WH_CBT, AnswerDialogHook, nullptr, GetCurrentThreadId());
        const int result = show();
        UnhookWindowsHookEx(hook);
        return result;
    }
    int Move(int click, const char* x, const char* y, int button = IDOK) {
        return Run([] { return ShowNumericMoveDialog(); },
                   {click, x, y, button, IDC_MOVE_FIRST, IDC_MOVE_SECOND, "", "", ""});
    }
    float Inches(float inches) const { return PlanUnitsToDisplay(inches, doc_.settings, false); }
};

TEST_F(NumericTransformDialogTest, MoveTakesCartesianAndPolarValues) {
    PlanObject* a = DetailRectangle(0, 0, 100, 50);
    PlanObject* b = DetailRectangle(200, 0, 300, 50);
    SetObjectSelected(a, kSelectObjects, 0);
    const float step = Inches(12);
    const float ax = a->FirstPoint->X, ay = a->FirstPoint->Y, bx = b->FirstPoint->X;

    // X 12" and Y 12": right and up the screen (plan y falls); the other rectangle stays.
    EXPECT_EQ(1, Move(0, "12\"", "12\""));
    EXPECT_EQ("X Axis", g_script.firstLabel);
    EXPECT_NEAR(ax + step, a->FirstPoint->X, 1e-3);
    EXPECT_NEAR(ay - step, a->FirstPoint->Y, 1e-3);
    EXPECT_FLOAT_EQ(bx, b->FirstPoint->X);

    // Polar 90 degrees, 12": straight up; 0 degrees: right. The switch shows zeros again.
    EXPECT_EQ(1, Move(IDC_MOVE_POLAR, "90", "12\""));
    EXPECT_EQ("Angle", g_script.firstLabel);
    EXPECT_NE(std::string::npos, g_script.shownFirst.find('\xB0')) << g_script.shownFirst;
    EXPECT_NEAR(ax + step, a->FirstPoint->X, 1e-3);
    EXPECT_NEAR(ay - 2 * step, a->FirstPoint->Y, 1e-3);
    EXPECT_EQ(1, Move(IDC_MOVE_POLAR, "0", "12\""));
    EXPECT_NEAR(ax + 2 * step, a->FirstPoint->X, 1e-3);
    EXPECT_NEAR(ay - 2 * step, a->FirstPoint->Y, 1e-3);

    // Cancel moves nothing.
    EXPECT_EQ(0, Move(0, "12\"", "12\"", IDCANCEL));
    EXPECT_NEAR(ax + 2 * step, a->FirstPoint->X, 1e-3);

    // Move Entire Plan moves the unselected rectangle too, and keeps its own labels until a click.
    EXPECT_EQ(1, Run([] { return ShowMoveEntirePlanDialog(); },
                     {0, "12\"", "0", IDOK, IDC_MOVE_FIRST, IDC_MOVE_SECOND, "", "", ""}));
    EXPECT_EQ("Horizontal:", g_script.firstLabel);
    EXPECT_NEAR(bx + step, b->FirstPoint->X, 1e-3);
}

TEST_F(NumericTransformDialogTest, RotateTurnsAboutTheSelectionOrTheOrigin) {
    PlanObject* a = DetailRectangle(0, 0, 100, 50);
    PlanObject* b = DetailRectangle(200, 0, 300, 50);
    SetObjectSelected(a, kSelectObjects, 0);
    ASSERT_FLOAT_EQ(100.0f, a->FirstPoint->X);
    ASSERT_FLOAT_EQ(50.0f, a->FirstPoint->Y);
    // Half a turn in radians about the middle of the selection (50, 25): the corner (100, 50) goes
    // to (0, 0).
    EXPECT_EQ(1, Run([] { return ShowNumericRotateDialog(202); },
                     {IDC_ROTATE_RADIANS, "3.14159", nullptr, IDOK, IDC_ROTATE_ANGLE, 0, "", "", ""}));
    EXPECT_EQ(std::string::npos, g_script.shownFirst.find('\xB0')) << "radians show no degree sign";
    EXPECT_NEAR(0.0f, a->FirstPoint->X, 1e-2);
    EXPECT_NEAR(0.0f, a->FirstPoint->Y, 1e-2);
    EXPECT_FLOAT_EQ(300.0f, b->FirstPoint->X);

    // Rotate Entire Plan, 90 degrees, nothing selected: every object a quarter about the origin.
    SetObjectSelected(a, kDeselectObjects, 0);
    const float bx = b->FirstPoint->X, by = b->FirstPoint->Y;
    EXPECT_EQ(1, Run([] { return ShowRotateEntirePlanDialog(); },
                     {0, "90", nullptr, IDOK, IDC_ROTATE_ANGLE, 0, "", "", ""}));
    EXPECT_NE(std::string::npos, g_script.shownFirst.find('\xB0')) << "each opening is in degrees";
    // A positive angle turns counter-clockwise on the screen, where y grows downward.
    EXPECT_NEAR(by, b->FirstPoint->X, 1e-2);
    EXPECT_NEAR(-bx, b->FirstPoint->Y, 1e-2);
}

} // namespace
