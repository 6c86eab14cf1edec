// View operations: the wheel zooms the plan view within the design's limits, a text box grows to
// its text, and the substring test the library organizer uses.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "core/app/app_state.h"
#include "core/ids/object_kinds.h"
#include "core/needs/needs_shell.h"
#include "core/records/document.h"
#include "core/records/layers.h"
#include "core/records/object_deletion.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/view/plan_zoom.h"
#include "design_run_test.h"
#include "shell/shell_windows.h"
#include "shell/view_operations.h"

namespace {

using ViewOperationsTest = DesignRunTest;

// The messages go to the frame window, and the screen point they carry decides whether the plan
// zooms. The design's own zoom is kept first and put back at the end.
TEST_F(ViewOperationsTest, AWheelNotchOverThePlanChangesTheZoomByATenthWithinItsLimits) {
    LeaveQuickStart();
    DesignSettings* settings = g_App.currentDocument->settings;
    HWND plan = g_Windows.planViewWindow;
    ASSERT_NE(nullptr, plan);
    ASSERT_TRUE(IsWindowVisible(plan));
    RECT r;
    GetWindowRect(plan, &r);
    // WM_MOUSEWHEEL carries screen coordinates, so the point is taken from the window rectangle
    // without conversion to client pixels.
    const LPARAM inside = MAKELPARAM((r.left + r.right) / 2 + 20, (r.top + r.bottom) / 2 + 10);
    auto wheel = [this, inside](int notches) {
        // The distance is a signed value in the high word: one notch back is -120, and the casts
        // through short and WORD keep its sign bits for the receiver.
        SendMessageA(frame_, WM_MOUSEWHEEL, MAKEWPARAM(0, (WORD)(short)(notches * WHEEL_DELTA)), inside);
    };
    const float kept = settings->PlanZoom;

    settings->PlanZoom = settings->PrintZoom = 1.0f;
    wheel(1);
    EXPECT_NEAR(1.10f, settings->PlanZoom, 1e-5f);
    EXPECT_EQ(settings->PlanZoom, settings->PrintZoom) << "the saved zoom follows";
    EXPECT_EQ(0, g_App.wheelZooming);
    // From 1.10 the notch back must land on 1.0; taking off a tenth of the current value would
    // give 0.99 and fail.
    wheel(-1);
    EXPECT_NEAR(1.0f, settings->PlanZoom, 1e-5f);

    // The cursor goes to the view's centre.
    POINT cursor;
    GetCursorPos(&cursor);
    EXPECT_NEAR((r.left + r.right) / 2, cursor.x, 2);

    const float largest = GetMaximumZoom(), smallest = GetMinimumZoom();
    // Starting exactly on a limit, a notch outward must leave the zoom there. Both limits are
    // asked for at run time, so the test holds for whatever range the design allows.
    settings->PlanZoom = settings->PrintZoom = largest;
    wheel(1);
    EXPECT_FLOAT_EQ(largest, settings->PlanZoom);
    settings->PlanZoom = settings->PrintZoom = smallest;
    wheel(-1);
    EXPECT_FLOAT_EQ(smallest, settings->PlanZoom);

    // Outside the plan view the wheel does not zoom.
    settings->PlanZoom = settings->PrintZoom = 1.0f;
    // The message still goes to the frame, with a full notch; just the point differs, 200 pixels
    // left of and above the plan's corner.
    SendMessageA(frame_, WM_MOUSEWHEEL, MAKEWPARAM(0, WHEEL_DELTA), MAKELPARAM(r.left - 200, r.top - 200));
    EXPECT_FLOAT_EQ(1.0f, settings->PlanZoom);
    settings->PlanZoom = settings->PrintZoom = kept;
}

TEST_F(ViewOperationsTest, ATextBoxGrowsToItsTextFromItsLeftAndTopEdges) {
    Layer* floor = g_App.currentDocument->activeLayer;
    PlanObject* text = CreatePlanObject(ObjectKind::MultiLineText, 0, 1, nullptr, nullptr, 1.0f, kInsideFrameLineStyle, 0,
                                        nullptr, nullptr, nullptr, nullptr, floor, nullptr);
    ASSERT_NE(nullptr, text);
    // The corners run from the top left through the top right, with y growing downward: a box 20
    // wide and 5 high.
    const float corners[4][2] = {{10, 20}, {30, 20}, {30, 25}, {10, 25}};
    for (const auto& c : corners) {
        AppendPathPoint(CreatePathPoint(1, 0, 0, nullptr, c[0], 0, c[1], nullptr, nullptr, text), text);
    }
    AddObjectToLayer(text, floor);
    // Returns the x and y of the points in list order, so a comparison also catches a point added,
    // lost or reordered.
    auto xs = [text] {
        std::vector<float> v;
        for (PathPoint* p = text->FirstPoint; p; p = p->Next) {
            v.push_back(p->X);
            v.push_back(p->Y);
        }
        return v;
    };

    // Already larger than the text: the points stay.
    text->RunTimeValues[kTextWidthSlot] = 12.0f;
    // A text of 12 by 4 fits in the box of 20 by 5.
    text->RunTimeValues[kTextHeightSlot] = 4.0f;
    const std::vector<float> before = xs();
    ResizeRectObject(text);
    EXPECT_EQ(before, xs());

    // Narrower and shallower than its text: it widens to the right and deepens downward.
    text->RunTimeValues[kTextWidthSlot] = 50.0f;
    text->RunTimeValues[kTextHeightSlot] = 8.0f;
    ResizeRectObject(text);
    // The left edge 10 plus the width 50 gives 60, and the top edge 20 plus the height 8 gives 28.
    // The first point stays as the anchor.
    const std::vector<float> expected = {10, 20, 60, 20, 60, 28, 10, 28};
    EXPECT_EQ(expected, xs());

    // A text not measured yet leaves the box alone.
    text->RunTimeValues[kTextWidthSlot] = 0.5f;
    ResizeRectObject(text);
    EXPECT_EQ(expected, xs());
}

// Follows one change notice from the edit control through the plan view to two results: the
// control's height in pixels, and the object's bounds in display units, which depend on the zoom.
TEST_F(ViewOperationsTest, AnInPlaceTextGrowsItsControlAndItsBoxToItsLines) {
    Layer* floor = g_App.currentDocument->activeLayer;
    DesignSettings* settings = g_App.currentDocument->settings;
    const float keptZoom = settings->PlanZoom;
    // At zoom 1 pixels and display units would be equal, and a missing conversion would go
    // unnoticed.
    settings->PlanZoom = 2.0f;
    PlanObject* text = CreatePlanObject(ObjectKind::EmbeddedWindow, 0, 1, nullptr, nullptr, 1.0f, kInsideFrameLineStyle,
                                        0, nullptr, nullptr, nullptr, nullptr, floor, nullptr);
    ASSERT_NE(nullptr, text);
    HWND control = CreateWindowExA(0, "EDIT", "", WS_CHILD | WS_VISIBLE | ES_MULTILINE, 10, 10, 120, 18,
                                   g_Windows.planViewWindow, nullptr, GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(nullptr, control);
    // This link must stand before the notice is sent, since it ties the control's handle to the
    // object.
    text->KindData = control;
    AddObjectToLayer(text, floor);
    // The order is top, left, bottom, right. The box is 9 units high and 60 wide, which at zoom 2
    // matches the control's 18 by 120 pixels.
    text->Bounds2D[0] = 40.0f;
    text->Bounds2D[1] = 5.0f;
    text->Bounds2D[2] = 49.0f;
    text->Bounds2D[3] = 65.0f;

    // The edit control's change notice reaches the plan view, which finds the text by its control.
    SetWindowTextA(control, "one\r\ntwo\r\nthree");
    SendMessageA(g_Windows.planViewWindow, WM_COMMAND, MAKEWPARAM(0, EN_UPDATE), reinterpret_cast<LPARAM>(control));

    HDC dc = GetDC(control);
    // A fresh device context holds the system font, so the control's own font is selected before
    // measuring. If the control reports none, it draws with the system font and the context's
    // default is already right.
    HGDIOBJ kept = SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageA(control, WM_GETFONT, 0, 0)));
    TEXTMETRICA metrics = {};
    GetTextMetricsA(dc, &metrics);
    SelectObject(dc, kept);
    ReleaseDC(control, dc);
    RECT box;
    GetWindowRect(control, &box);
    // Three lines of text and 5 pixels more: with a line height of 16 that is 53 pixels, and the
    // bottom bound becomes 40 + 26.5 = 66.5.
    const int expected = 3 * metrics.tmHeight + 5;
    EXPECT_EQ(expected, box.bottom - box.top);
    EXPECT_EQ(120, box.right - box.left) << "only the height follows the text";
    // At zoom 2 a screen pixel is half a display unit; top, left and right stay.
    EXPECT_FLOAT_EQ(40.0f, text->Bounds2D[0]);
    EXPECT_FLOAT_EQ(40.0f + expected / 2.0f, text->Bounds2D[2]);
    EXPECT_FLOAT_EQ(5.0f, text->Bounds2D[1]);
    EXPECT_FLOAT_EQ(65.0f, text->Bounds2D[3]);

    DeletePlanObject(text);
    settings->PlanZoom = keptZoom;
}

// Needs no design or window, as the function is called on plain strings. An empty part is found,
// case matters, and a null on either side gives false. The long pair has 2000 and 2002 characters,
// with the match starting at the second one.
TEST(ContainsTextTest, FindsAPartOfAnyLength) {
    const std::string longPart(2000, 'a');
    const std::string longText = "x" + longPart + "y";
    const struct {
        const char* text;
        const char* part;
        bool found;
    } cases[] = {
        {"C:\\Library\\Accessories", "\\Accessories", true},
        {"abc", "", true},
        {"abc", "abc", true},
        {"abc", "abcd", false},
        {"abc", "ABC", false},
        {nullptr, "a", false},
        {"a", nullptr, false},
        {longText.c_str(), longPart.c_str(), true},   // longer than any fixed copy
        {longPart.c_str(), longText.c_str(), false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.found, ContainsText(c.text, c.part)) << (c.text ? c.text : "null") << " / "
                                                         << (c.part ? c.part : "null");
    }
}

} // namespace
