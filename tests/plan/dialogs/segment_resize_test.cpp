// Change Segment Length: the ends a new length moves in each mode, the neighbours that follow,
// the face a wall's length is measured on, and the dialog answered as a user would.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../generated_parts_fixture.h"
#include "core/app/app_state.h"
#include "core/geometry/label_placement.h"
#include "core/geometry/plane_geometry.h"
#include "core/ids/object_kinds.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "plan/dialogs/segment_resize.h"
#include "plan/dialogs/segment_resize_ids.h"

namespace {

// Resizes the middle segment of a four-point line, first by calling the point-moving function
// directly and then through the dialog. A hook answers the dialog: it records what is shown, types
// a length and queues the mode and button that g_Script names. The expected results are lists of x
// positions, because the resized segments lie along x. The mode and the linked flag are globals
// that outlive a dialog, so the fixture saves them before each test and puts them back afterwards.
struct DialogScript {
    const char* typed;
    int mode;        // radio to click first, 0 for none
    int button;
    std::string shown;
    bool linkedShown;
};
DialogScript g_Script;

LRESULT CALLBACK AnswerDialogHook(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HCBT_ACTIVATE) {
        HWND window = (HWND)wParam;
        if (GetDlgItem(window, IDC_RESIZE_LENGTH)) {
            char text[64] = "";
            GetDlgItemTextA(window, IDC_RESIZE_LENGTH, text, sizeof text);
            g_Script.shown = text;
            // Read before any click is queued, so it shows the state in which the dialog opened.
            g_Script.linkedShown = IsDlgButtonChecked(window, IDC_RESIZE_LINKED) == BST_CHECKED;
            if (g_Script.typed) {
                SetDlgItemTextA(window, IDC_RESIZE_LENGTH, g_Script.typed);
            }
            if (g_Script.mode) {
                // A zero high word in wParam is BN_CLICKED, so the dialog takes this as a click on
                // the radio button. It has to be queued ahead of the closing button or the choice
                // would come too late.
                PostMessageA(window, WM_COMMAND, g_Script.mode, (LPARAM)GetDlgItem(window, g_Script.mode));
            }
            PostMessageA(window, WM_COMMAND, g_Script.button, (LPARAM)GetDlgItem(window, g_Script.button));
        }
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

class SegmentResizeTest : public GeneratedPartsTest {
protected:
    void SetUp() override {
        GeneratedPartsTest::SetUp();
        // The command writes the chosen mode back to its global, so without saving and restoring
        // it one test would set the starting mode of the next.
        savedMode_ = g_SegmentResizeMode;
        savedLinked_ = g_SegmentResizeLinked;
        g_App.undoDisabled = 1;
    }
    void TearDown() override {
        g_SegmentResizeMode = savedMode_;
        g_SegmentResizeLinked = savedLinked_;
        GeneratedPartsTest::TearDown();
    }
    // An open line -50, 0, 100, 150 along x; its second segment is resized.
    PlanObject* Line() { return Outline(ObjectKind::Polyline, false, {{-50, 0, 0}, {0, 0, 0}, {100, 0, 0}, {150, 0, 0}}); }
    INT_PTR Run(PlanObject* obj, PathPoint* start, const char* typed, int mode, int button) {
        // Set before the hook is installed, since the hook reads the script as soon as the dialog
        // is activated.
        g_Script = {typed, mode, button, "", false};
        HHOOK hook = SetWindowsHookExA(WH_CBT, AnswerDialogHook, nullptr, GetCurrentThreadId());
        const INT_PTR result = ResizeSegmentCommand(obj, start, start->Next, doc_.settings);
        UnhookWindowsHookEx(hook);
        return result;
    }

    int16_t savedMode_ = 1;
    uint8_t savedLinked_ = 1;
};

TEST_F(SegmentResizeTest, EachModeMovesItsEndAndTheLinkedNeighboursFollow) {
    struct Case {
        int16_t mode;
        // Stored in the start point, it decides which end a direction means. In these cases the
        // first direction moves the start with 1 and the end with 0, while the second moves the
        // end with 1 and the start with -1.
        int16_t orientation;
        // When linked, the neighbour beyond a moved end shifts by the same amount, so its segment
        // keeps its length: -50 goes to -60 and 150 to 160. When not linked the neighbours stay
        // and their segments shrink.
        bool linked;
        // How much longer the measured length is than the segment itself. With 4, a typed 120
        // means a segment of 116; the growth of 16 is split in centre mode into 8 at each end,
        // giving -8 and 108.
        float allowance;
        std::vector<float> xs;
    } const cases[] = {
        {kResizeCenter, 0, false, 0, {-50, -10, 110, 150}},
        {kResizeCenter, 0, true, 0, {-60, -10, 110, 160}},
        {kResizeFirstDirection, 1, false, 0, {-50, -20, 100, 150}},
        {kResizeFirstDirection, 0, false, 0, {-50, 0, 120, 150}},
        {kResizeSecondDirection, 1, true, 0, {-50, 0, 120, 170}},
        {kResizeSecondDirection, -1, true, 0, {-70, -20, 100, 150}},
        // A length measured 4 longer than the segment gives a segment of 116 in every mode.
        {kResizeCenter, 0, false, 4, {-50, -8, 108, 150}},
        {kResizeFirstDirection, 1, false, 4, {-50, -16, 100, 150}},
        {kResizeSecondDirection, 1, false, 4, {-50, 0, 116, 150}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " orientation " << c.orientation << " linked "
                                        << c.linked << " allowance " << c.allowance);
        PlanObject* line = Line();
        PathPoint* start = PointAt(line, 1);
        start->SegmentOption2 = c.orientation;
        EXPECT_TRUE(ResizeSegmentPoints(line, start, start->Next, 0.0f, 100.0f + c.allowance, c.allowance, 120.0f,
                                        c.mode, c.linked));
        EXPECT_EQ(c.xs, Xs(line));
        // Each case builds a new line, because the resize has moved the points of this one.
        FreePlanObject(line);
    }
}

TEST_F(SegmentResizeTest, TheSameLengthOrNoLengthMovesNothing) {
    PlanObject* line = Line();
    PathPoint* start = PointAt(line, 1);
    const std::vector<float> before = Xs(line);
    // 100.004 is close enough to the present 100 to count as unchanged; zero and negative lengths
    // are refused.
    for (float length : {100.004f, 0.0f, -30.0f, 3.0f}) {
        SCOPED_TRACE(testing::Message() << "length " << length);
        // 3 is shorter than the 4 the measured length adds: no segment would be left.
        const float allowance = length == 3.0f ? 4.0f : 0.0f;
        EXPECT_FALSE(ResizeSegmentPoints(line, start, start->Next, 0.0f, 100.0f + allowance, allowance, length,
                                         kResizeCenter, true));
        EXPECT_EQ(before, Xs(line));
    }
}

TEST_F(SegmentResizeTest, TheFirstSegmentOfAClosedOutlineTakesTheLastPointAlong) {
    PlanObject* square = Outline(ObjectKind::Polygon, true, {{0, 0, 0}, {100, 0, 0}, {100, 0, 100}, {0, 0, 100}});
    ResizeSegmentPoints(square, square->FirstPoint, square->FirstPoint->Next, 0.0f, 100.0f, 0.0f, 120.0f,
                        kResizeCenter, true);
    // The growth of 20 puts 10 on each end. The point before the first one is the last one here,
    // so it follows to -10, just as the third follows to 110.
    EXPECT_EQ((std::vector<float>{-10, 110, 110, -10}), Xs(square));
}

TEST_F(SegmentResizeTest, AWallIsMeasuredOnTheFaceItsLabelStandsOn) {
    PlanObject* wall = Outline(ObjectKind::Wall, true, {{0, 0, 0}, {100, 0, 0}, {100, 0, 100}, {0, 0, 100}});
    wall->LineWidth = 4.0f;  // 8 display units
    PathPoint* start = wall->FirstPoint;
    struct Case {
        // Copied to SegmentOption and SegmentOption2: the first asks for a face instead of the
        // centre points, the second picks the opposite face.
        int16_t faces, flipped;
        // Half the thickness of 8 is 4, so the outer face runs from -4 to 104 and the inner one
        // from 4 to 96.
        float ax, bx;
    } const cases[] = {
        {0, 0, 0, 100},   // between the centre points
        {1, 0, -4, 104},  // the outer face, away from the other walls
        {1, 1, 4, 96},    // the inner face
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "faces " << c.faces << " flipped " << c.flipped);
        start->SegmentOption = c.faces;
        start->SegmentOption2 = c.flipped;
        // Starting at 1 shows that the function writes every output, including those expected to
        // be 0.
        float ax = 1, ay = 1, bx = 1, by = 1;
        ComputeLabelPlacement(wall, start, start->Next, &ax, &ay, &bx, &by);
        EXPECT_NEAR(c.ax, ax, 1e-3);
        EXPECT_NEAR(c.bx, bx, 1e-3);
        EXPECT_NEAR(0.0f, ay, 1e-3);
        EXPECT_NEAR(0.0f, by, 1e-3);
    }
    PlanObject* line = Line();
    float ax = 1, ay = 1, bx = 1, by = 1;
    // The same option that selects a face on a wall is set here, so an unchanged result comes from
    // the object's kind.
    line->FirstPoint->SegmentOption = 1;
    ComputeLabelPlacement(line, line->FirstPoint, line->FirstPoint->Next, &ax, &ay, &bx, &by);
    EXPECT_EQ(-50.0f, ax) << "only walls are measured on their faces";
    EXPECT_EQ(0.0f, bx);
}

TEST_F(SegmentResizeTest, TheDialogShowsTheLengthAndAppliesTheTypedOne) {
    g_SegmentResizeMode = 7; // out of range: the centre is used
    g_SegmentResizeLinked = 0;
    PlanObject* line = Line();
    PathPoint* start = PointAt(line, 1);
    EXPECT_EQ(1, Run(line, start, "5'", 0, IDOK));
    EXPECT_EQ("4'-2\"", g_Script.shown) << "100 display units are 50 inches at the default scale";
    // The box follows the global flag, which was cleared above.
    EXPECT_FALSE(g_Script.linkedShown);
    EXPECT_EQ(kResizeCenter, g_SegmentResizeMode);
    EXPECT_EQ((std::vector<float>{-50, -10, 110, 150}), Xs(line)) << "five feet are 120 display units";

    // The second direction chosen in the dialog stays chosen for the next resize.
    EXPECT_EQ(1, Run(line, start, "5'-5\"", IDC_RESIZE_SECOND_DIRECTION, IDOK));
    EXPECT_EQ(kResizeSecondDirection, g_SegmentResizeMode);
    // 5'-5" is 65 inches or 130 units: -10 stays and the far end goes from 110 to 120.
    EXPECT_EQ((std::vector<float>{-50, -10, 120, 150}), Xs(line));

    // Cancel leaves the points alone even though a valid length was typed.
    EXPECT_EQ(0, Run(line, start, "9'", 0, IDCANCEL));
    EXPECT_EQ((std::vector<float>{-50, -10, 120, 150}), Xs(line));
    // Without an end point the command returns 0 and opens no dialog, which matters here because
    // no hook is waiting to answer one.
    EXPECT_EQ(0, ResizeSegmentCommand(line, start, nullptr, doc_.settings));
}

} // namespace
