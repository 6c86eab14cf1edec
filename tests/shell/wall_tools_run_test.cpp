// The wall tools in the running program under real mouse input (xdotool): four drags that close a
// perimeter wall, an extension in line with the last segment, a drag that joins two walls into
// one, and a segment given its length in "Custom Wall Length"; the closed wall saved, opened and
// saved again. Each action is bounded by a time-out.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "core/app/app_state.h"
#include "core/ids/command_ids.h"
#include "core/ids/object_kinds.h"
#include "core/ids/tool_ids.h"
#include "core/records/document.h"
#include "core/records/layers.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "plan/dialogs/segment_length_dialog_ids.h"
#include "plan_run_test.h"
#include "shell/shell_windows.h"
#include "shell/tool_buttons.h"
#include "shell/tool_catalogue.h"
#include "shell/tool_panes.h"
#include "support/message_box_script.h"
#include "support/test_files.h"
#include "support/test_windows.h"
#include "tool_test_support.h"

namespace {

constexpr WORD kSaveAs = IDM_FILE_SAVE_AS, kOpen = IDM_FILE_OPEN, kClose = IDM_FILE_CLOSE;

class WallToolsRunTest : public PlanRunTest {
protected:
    // The screen point of a plan point.
    using PlanRunTest::Screen;
    POINT Screen(const PathPoint* p) const { return Screen(p->X, p->Y); }

    static PathPoint* Last(const PlanObject* wall) {
        PathPoint* p = wall->FirstPoint;
        while (p && p->Next) {
            p = p->Next;
        }
        return p;
    }

    static int Count(const PlanObject* wall) {
        int n = 0;
        for (const PathPoint* p = wall->FirstPoint; p; p = p->Next) {
            ++n;
        }
        return n;
    }
};

// Press and release snap to the grid: lengths hold to within a grid step.
constexpr float kGridStep = 2.0f * 12.0f;

TEST_F(WallToolsRunTest, FourDragsCloseOnePerimeterWallThatSavesAndOpensToTheSameBytes) {
    Use(kWallTool);
    ASSERT_EQ(kWallTool, g_App.currentToolId);
    ASSERT_TRUE(Walls().empty());

    // The first drag makes a wall of two points; the next two extend it from its last point.
    ASSERT_TRUE(Drag(Screen(120.0f, 120.0f), Screen(360.0f, 120.0f)));
    ASSERT_EQ(1u, Walls().size());
    PlanObject* wall = Walls()[0];
    ASSERT_EQ(2, Count(wall));
    EXPECT_EQ("Wall Tool", LastStepCaption());
    const float right = Last(wall)->X;
    ASSERT_TRUE(Drag(Screen(Last(wall)), Screen(right, 312.0f)));
    ASSERT_TRUE(Drag(Screen(Last(Walls()[0])), Screen(120.0f, 312.0f)));
    ASSERT_EQ(1u, Walls().size()) << "extensions add to the wall, they make no other";
    wall = Walls()[0];
    ASSERT_EQ(4, Count(wall));
    EXPECT_FALSE(wall->Closed);

    // The fourth from its last point back to its first closes it.
    ASSERT_TRUE(Drag(Screen(Last(wall)), Screen(wall->FirstPoint)));
    ASSERT_EQ(1u, Walls().size());
    wall = Walls()[0];
    EXPECT_TRUE(wall->Closed);
    ASSERT_EQ(4, Count(wall)) << "the closing segment adds no point";
    EXPECT_EQ(4, wall->PointCount);
    EXPECT_EQ("Wall Tool", LastStepCaption());

    // A perimeter wall with the design's defaults on the wall and on every segment.
    EXPECT_EQ(54, wall->Subkind);
    EXPECT_FLOAT_EQ(4.0f, wall->LineWidth);
    const float corners[4][2] = {{120, 120}, {360, 120}, {360, 312}, {120, 312}};
    int corner = 0;
    for (const PathPoint* p = wall->FirstPoint; p; p = p->Next, ++corner) {
        SCOPED_TRACE(corner);
        EXPECT_NEAR(corners[corner][0], p->X, kGridStep);
        EXPECT_NEAR(corners[corner][1], p->Y, kGridStep);
        EXPECT_EQ(1, p->SegmentKind);
        EXPECT_FLOAT_EQ(96.0f, p->SegmentParams[0]);
        EXPECT_FLOAT_EQ(10.0f, p->SegmentParams[1]);
        EXPECT_FLOAT_EQ(10.0f, p->SegmentParams[2]);
        EXPECT_FLOAT_EQ(120.0f, p->SegmentParams[3]);
        EXPECT_FLOAT_EQ(168.0f, p->SegmentParams[4]);
        EXPECT_EQ(1410, p->Material);
        EXPECT_EQ(1410, p->Material2);
    }
    // The corners are square: each segment runs along one axis.
    for (const PathPoint* p = wall->FirstPoint; p; p = p->Next) {
        const PathPoint* q = p->Next ? p->Next : wall->FirstPoint;
        EXPECT_TRUE(p->X == q->X || p->Y == q->Y) << p->X << "," << p->Y << " to " << q->X << "," << q->Y;
    }
    // Its band: a closed outline of two rings.
    ASSERT_NE(nullptr, wall->KindData);
    SaveScreenshot(view_, "wall_tool_closed_perimeter");

    // Saved, opened and saved again: the same bytes.
    FileDialogScript dialogs;
    MessageBoxScript boxes;
    const std::string first = folder_ + "\\Perimeter.QRO", second = folder_ + "\\Perimeter again.QRO";
    dialogs.Choose(first);
    Command(kSaveAs);
    dialogs.Choose(first);
    Command(kOpen);
    ASSERT_EQ(1u, Walls().size());
    EXPECT_TRUE(Walls()[0]->Closed);
    EXPECT_EQ(4, Walls()[0]->PointCount);
    dialogs.Choose(second);
    Command(kSaveAs);
    const std::string saved = ReadFileBytes(first), again = ReadFileBytes(second);
    ASSERT_FALSE(saved.empty());
    ASSERT_EQ(saved.size(), again.size());
    size_t differs = 0;
    while (differs < saved.size() && saved[differs] == again[differs]) {
        ++differs;
    }
    EXPECT_EQ(saved.size(), differs) << "a wall opened and saved again changes nothing; the first change "
                                        "is at "
                                     << differs;
    // The design file checker run after the tests walks this file too.
    const std::string checked = CheckedDesignsFolder();
    if (!checked.empty()) {
        EXPECT_TRUE(CopyFileA(first.c_str(), (checked + "\\wall_tools_run_perimeter.QRO").c_str(), FALSE));
    }
    boxes.Answer(IDNO);
    Command(kClose);
    PumpMessagesUntilIdle();
}

TEST_F(WallToolsRunTest, AnExtensionInLineAddsNoPointAndADragFromEndToEndJoinsTwoWalls) {
    Use(kWallTool);
    ASSERT_TRUE(Drag(Screen(120.0f, 144.0f), Screen(312.0f, 144.0f)));
    ASSERT_EQ(1u, Walls().size());
    PlanObject* wall = Walls()[0];
    const float y = wall->FirstPoint->Y;

    // On along the same line from the last point: the segment grows, the old end goes.
    ASSERT_TRUE(Drag(Screen(Last(wall)), Screen(480.0f, y)));
    ASSERT_EQ(1u, Walls().size());
    wall = Walls()[0];
    ASSERT_EQ(2, Count(wall)) << "the point the extension went through is merged away";
    EXPECT_EQ(2, wall->PointCount);
    EXPECT_NEAR(120.0f, wall->FirstPoint->X, kGridStep);
    EXPECT_NEAR(480.0f, Last(wall)->X, kGridStep);
    EXPECT_FLOAT_EQ(y, Last(wall)->Y);

    // A second wall below; a drag from the first's last point to the second's first point makes
    // them one wall of four points, the second's points after the first's.
    ASSERT_TRUE(Drag(Screen(480.0f, 336.0f), Screen(120.0f, 336.0f)));
    ASSERT_EQ(2u, Walls().size());
    PlanObject* other = Walls()[1];
    const float otherFirstY = other->FirstPoint->Y, otherLastX = Last(other)->X;
    ASSERT_TRUE(Drag(Screen(Last(Walls()[0])), Screen(Walls()[1]->FirstPoint)));
    ASSERT_EQ(1u, Walls().size()) << "the two walls became one";
    wall = Walls()[0];
    ASSERT_EQ(4, Count(wall));
    EXPECT_EQ(4, wall->PointCount);
    EXPECT_FALSE(wall->Closed);
    EXPECT_FLOAT_EQ(y, wall->FirstPoint->Y);
    EXPECT_FLOAT_EQ(otherFirstY, wall->FirstPoint->Next->Next->Y);
    EXPECT_FLOAT_EQ(otherLastX, Last(wall)->X);
    // The joining segment runs straight down from the first wall's end.
    EXPECT_FLOAT_EQ(wall->FirstPoint->Next->X, wall->FirstPoint->Next->Next->X);
    EXPECT_EQ("Wall Tool", LastStepCaption());
    SaveScreenshot(view_, "wall_tool_joined");
}

// Answers "Custom Wall Length" with a typed length and OK, and keeps what it showed.
struct LengthAnswer {
    const char* typed;
    std::string caption;
    std::string shown;
};
LengthAnswer g_LengthAnswer;

LRESULT CALLBACK TypeWallLength(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HCBT_ACTIVATE) {
        HWND dialog = (HWND)wParam;
        char windowClass[16] = "";
        GetClassNameA(dialog, windowClass, sizeof windowClass);
        if (strcmp(windowClass, "#32770") == 0 && GetDlgItem(dialog, IDC_SEGMENT_LENGTH)) {
            char text[128] = "";
            GetWindowTextA(dialog, text, sizeof text);
            g_LengthAnswer.caption = text;
            GetDlgItemTextA(dialog, IDC_SEGMENT_LENGTH, text, sizeof text);
            g_LengthAnswer.shown = text;
            SetDlgItemTextA(dialog, IDC_SEGMENT_LENGTH, g_LengthAnswer.typed);
            PostMessageA(dialog, WM_COMMAND, IDOK, (LPARAM)GetDlgItem(dialog, IDOK));
        }
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

TEST_F(WallToolsRunTest, TheCustomLengthWallToolGivesTheNewSegmentTheTypedLength) {
    Use(kWallToolNoSnap);
    ASSERT_EQ(kWallToolNoSnap, g_App.currentToolId);
    g_LengthAnswer = {"10'", "", ""};
    HHOOK hook = SetWindowsHookExA(WH_CBT, TypeWallLength, nullptr, GetCurrentThreadId());
    const bool dragged = Drag(Screen(120.0f, 120.0f), Screen(312.0f, 120.0f));
    UnhookWindowsHookEx(hook);
    ASSERT_TRUE(dragged);
    EXPECT_EQ("Custom Wall Length", g_LengthAnswer.caption);
    EXPECT_FALSE(g_LengthAnswer.shown.empty()) << "the dialog shows the length as drawn";

    ASSERT_EQ(1u, Walls().size());
    const PlanObject* wall = Walls()[0];
    ASSERT_EQ(2, Count(wall));
    const PathPoint* a = wall->FirstPoint;
    const PathPoint* b = a->Next;
    // Ten feet are 240 display units at the default scale, along the drag's direction.
    EXPECT_NEAR(240.0f, std::hypot(b->X - a->X, b->Y - a->Y), 1e-3f);
    EXPECT_FLOAT_EQ(a->Y, b->Y);
    EXPECT_GT(b->X, a->X);
    EXPECT_EQ(54, wall->Subkind);
    EXPECT_EQ("Wall Tool", LastStepCaption());
}

} // namespace
