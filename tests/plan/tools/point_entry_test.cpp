// Entering the points of a multi-point object: the decisions of each click, and whole entries
// driven by clicks and keys posted to a real window while the entry polls the cursor.
#include <gtest/gtest.h>

#include <vector>

#include "../plan_canvas.h"
#include "building/generation/generated_parts.h"
#include "core/app/app_state.h"
#include "core/ids/object_kinds.h"
#include "core/ids/tool_ids.h"
#include "core/ids/tool_phases.h"
#include "core/needs/needs_selection.h"
#include "core/needs/needs_shell.h"
#include "core/records/document.h"
#include "core/records/layers.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "plan/tools/building/excavation_tool.h"
#include "plan/tools/point_entry.h"
#include "plan/tools/tool_track.h"
#include "plan/view/plan_view_state.h"

namespace {

// Tests point entry at two levels: the decision for a single input, taken from tables, and whole
// entries from press to finished object. A whole entry needs no user, because the fixture replaces
// the cursor reader. Each read hands out the next scripted place and posts that step's message to
// the test window, where the polling entry finds it. The script, its position and the read count
// are static, so they must be set afresh before an entry starts. The drawing tests also send the
// entry's frames to the test canvas and count pixels there.
TEST(PointEntryStepTest, EachInputAddsIgnoresOrEnds) {
    const float last[3] = {100, 0, 100};
    const float away[3] = {200, 0, 100};
    // Half a unit off on each axis is about 0.87 away in a straight line, while justOff is exactly
    // 1.0 away. The two stand on either side of the limit below which a click counts as on the
    // last point.
    const float onLast[3] = {100.5f, 0.5f, 99.5f};
    const float justOff[3] = {101, 0, 100};
    using In = PointEntryInput;
    using Step = PointEntryStep;
    struct Case {
        In input;
        int32_t count;
        const float* cursor;
        float startDistance;
        bool closed;
        Step expected;
        const char* why;
    };
    // The distance to the start is an argument of its own, so a row can pair the cursor at away
    // with 4.9 or 5.0 and test that limit alone. Rows that differ in one value, such as closed at
    // 4.9, show which value turns the decision.
    const Case cases[] = {
        {In::LeftPress, 1, away, 100, false, Step::Add, "a click adds"},
        {In::RightPress, 1, away, 100, false, Step::Add, "one point cannot end: the right-click adds"},
        {In::RightPress, 1, onLast, 100, false, Step::Ignore, "nor on the point itself"},
        {In::RightPress, 2, away, 100, false, Step::Finish, "with two points a right-click ends"},
        {In::DoubleClick, 2, onLast, 100, false, Step::Finish, "the double-click's second click ends"},
        {In::Key, 3, away, 100, true, Step::Finish, "a key (ESC too) ends, keeping the object"},
        {In::LeftPress, 3, onLast, 100, false, Step::Ignore, "no zero-length segment"},
        {In::LeftPress, 3, justOff, 100, false, Step::Add, "1.0 away is a point"},
        {In::LeftPress, 3, away, 4.9f, true, Step::Finish, "closed: back at the start ends without a point"},
        {In::LeftPress, 3, away, 4.9f, false, Step::AddAndFinish, "open: the point, then the end"},
        {In::LeftPress, 1, away, 4.9f, true, Step::Add, "the start's own neighbourhood needs two points"},
        {In::LeftPress, 3, away, 5.0f, true, Step::Add, "5 away is no longer the start"},
        {In::Ignored, 3, away, 100, false, Step::Ignore, "Shift, Ctrl and the rest"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.expected,
                  DecidePointEntryStep(c.input, c.count, last, c.cursor, c.startDistance, c.closed))
            << c.why;
    }

    // Shift and ESC arrive as the same message and differ only in wParam, so the classifier has to
    // look at the key and not just at the message number.
    MSG shift = {nullptr, WM_KEYDOWN, VK_SHIFT, 0, 0, {0, 0}};
    MSG escape = {nullptr, WM_KEYDOWN, VK_ESCAPE, 0, 0, {0, 0}};
    MSG move = {nullptr, WM_MOUSEMOVE, 0, 0, 0, {0, 0}};
    EXPECT_EQ(In::Ignored, ClassifyPointEntryMessage(shift));
    EXPECT_EQ(In::Key, ClassifyPointEntryMessage(escape));
    EXPECT_EQ(In::Ignored, ClassifyPointEntryMessage(move));
}

// One step of a script: the cursor goes to (x, y) and, once the entry has read it there, the
// message arrives.
struct ScriptStep {
    // Handed to the entry as the cursor position, and packed into lParam for mouse messages.
    int x, y;
    UINT message;
    // The message's wParam: a virtual key for WM_KEYDOWN, a character for WM_CHAR, a plain payload
    // for WM_APP, and 0 for the mouse steps.
    WPARAM key;
};

class PointEntryTest : public PlanCanvasTest {
  protected:
    using PlanXY3 = std::pair<float, float>;

    void SetUp() override {
        PlanCanvasTest::SetUp();
        // Never shown. It exists so that messages can be posted to this thread's queue, which the
        // entry polls; a window of another thread would put them in another queue.
        window_ =
            CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 100, 100, nullptr, nullptr, nullptr, nullptr);
        ASSERT_NE(nullptr, window_);
        doc_.activeLayer = Floor(0);
        previousReader_ = SetPointEntryCursorReader(ScriptedCursor);
        MSG msg;
        // Empties the queue first. A mouse or key message left from before could be taken as input
        // ahead of the script's first step.
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        }
    }
    void TearDown() override {
        // The reader goes back and the script pointer is cleared before the window is destroyed,
        // so no later read posts to a dead window or follows a vector that has gone.
        SetPointEntryCursorReader(previousReader_);
        g_script = nullptr;
        DestroyWindow(window_);
        PlanCanvasTest::TearDown();
    }

    // Runs an entry from the press at (x, y): the script's messages are posted one by one as the
    // entry reads the cursor at each step's place. Should the entry outlive the script, ESC ends
    // it after a while, and the test fails.
    PlanObject* Enter(int x, int y, const std::vector<ScriptStep>& script, bool closed,
                      int16_t kind = ObjectKind::Floor) {
        Start(x, y, script);
        // Phase 1 is the press and returns no object. The whole entry, polling included, runs
        // inside the phase 3 call, so the script must be in place before it.
        RunPointEntryTool(x, y, (float)x, 0, (float)y, 1, 0, closed, kind);
        PlanObject* obj = RunPointEntryTool(x, y, (float)x, 0, (float)y, 3, 0, closed, kind);
        // ScriptedCursor posts its ESC at read number kReadLimit, so a count that got that far
        // means the script's own messages did not end the entry.
        EXPECT_LT(g_reads, kReadLimit) << "the entry did not end with its script";
        return obj;
    }
    // Readies the script and the press point at (x, y), as the dispatcher snaps it.
    void Start(int x, int y, const std::vector<ScriptStep>& script) {
        // Keeps a pointer, not a copy, so the vector must outlive the entry. A braced list passed
        // to Enter lives until that call returns, but a direct call of Start needs a named vector.
        g_script = &script;
        g_step = 0;
        g_reads = 0;
        g_window = window_;
        float* start = g_ToolTrack.startPoint;
        SnapCursorToPlan(x, y, &start[0], &start[1], &start[2], 1, nullptr, 1);
    }

    // Path points hold plan coordinates: their Y is the third value of the 3D points, the one
    // Enter fills from the screen's y. A null object gives an empty list, which then fails the
    // comparison instead of crashing.
    static std::vector<PlanXY3> Points(const PlanObject* obj) {
        std::vector<PlanXY3> points;
        for (const PathPoint* p = obj ? obj->FirstPoint : nullptr; p; p = p->Next) {
            points.push_back({p->X, p->Y});
        }
        return points;
    }

    // One read consumes one step. The place is returned by the same call that posts the message,
    // so when the entry next looks at the queue it already knows where the cursor was. Being
    // static, it can reach the window and script only through the static members.
    static void ScriptedCursor(POINT* point) {
        ++g_reads;
        // Equality, not "at least", so the ESC is posted once and does not pile up in the queue
        // for the next test.
        if (g_reads == kReadLimit) {
            PostMessageA(g_window, WM_KEYDOWN, VK_ESCAPE, 0);
        }
        // After the last step the cursor rests where it was and no message follows; the entry must
        // end by what it has already been sent.
        if (!g_script || g_step >= g_script->size()) {
            *point = g_last;
            return;
        }
        const ScriptStep& s = (*g_script)[g_step++];
        g_last = {s.x, s.y};
        *point = g_last;
        LPARAM at = MAKELPARAM(s.x, s.y);
        // Key-down and character messages carry 0 in lParam, since there it holds repeat and
        // scan-code bits and not a position.
        PostMessageA(g_window, s.message, s.key, s.message == WM_KEYDOWN || s.message == WM_CHAR ? 0 : at);
    }

    // While it lives the entry's frames go to a view of the canvas's size through the canvas
    // itself, each one starting from a blank plan.
    class FramesOnCanvas {
      public:
        explicit FramesOnCanvas(PointEntryTest& test) {
            // The window is created 100 by 100. It takes the canvas's size here so that the view
            // and the canvas cover the same pixels.
            SetWindowPos(test.window_, nullptr, 0, 0, kWidth, kHeight,
                         SWP_NOZORDER | SWP_NOMOVE | SWP_NOACTIVATE);
            SetPlanViewWindow(test.window_);
            // Frames are presented straight into the canvas's DC, which is where the pixel counts
            // and saved pictures read from.
            g_PlanView.presentationDC = test.dc_;
            blank_ = CreateCompatibleDC(test.dc_);
            // Made compatible with the canvas DC and not with blank_: a new memory DC holds a 1 by
            // 1 monochrome bitmap, and a bitmap made from it would be monochrome too.
            bitmap_ = CreateCompatibleBitmap(test.dc_, kWidth, kHeight);
            previous_ = SelectObject(blank_, bitmap_);
            PatBlt(blank_, 0, 0, kWidth, kHeight, WHITENESS);
            g_App.planBackBufferDC = blank_;
        }
        ~FramesOnCanvas() {
            // The globals let go of the DCs before these are freed. The bitmap is then deselected
            // before it is deleted, because GDI does not delete a bitmap that is still selected
            // into a DC.
            g_PlanView.presentationDC = nullptr;
            g_App.planBackBufferDC = nullptr;
            SelectObject(blank_, previous_);
            DeleteObject(bitmap_);
            DeleteDC(blank_);
            SetPlanViewWindow(nullptr);
        }
        // A copy would free the same DC and bitmap a second time.
        FramesOnCanvas(const FramesOnCanvas&) = delete;
        FramesOnCanvas& operator=(const FramesOnCanvas&) = delete;

      private:
        HDC blank_ = nullptr;
        HBITMAP bitmap_ = nullptr;
        HGDIOBJ previous_ = nullptr;
    };

    // Far above the handful of reads that a script needs, so reaching it means a stuck entry and
    // not a slow one.
    static constexpr int kReadLimit = 5000;
    static inline const std::vector<ScriptStep>* g_script = nullptr;
    static inline size_t g_step = 0;
    static inline int g_reads = 0;
    static inline HWND g_window = nullptr;
    static inline POINT g_last = {0, 0};
    HWND window_ = nullptr;
    PointEntryCursorReader previousReader_ = nullptr;
};

TEST_F(PointEntryTest, ClicksSetPointsAndTheEndingInputDecidesTheShape) {
    struct Case {
        std::vector<ScriptStep> script;
        bool closed;
        std::vector<std::pair<float, float>> points;
        const char* why;
    };
    // The press at (100, 100) is the first point of each row. A click at (102, 101) is about 2.2
    // from it, inside the limit of 5: closed, it ends with three points; open, it becomes the
    // fourth. In the right-click row the first is ignored, the second makes point two, and the
    // third finds two points and ends.
    const Case cases[] = {
        {{{200, 100, WM_LBUTTONDOWN, 0}, {200, 200, WM_LBUTTONDOWN, 0}, {150, 250, WM_RBUTTONDOWN, 0}},
         false,
         {{100, 100}, {200, 100}, {200, 200}},
         "two clicks, then a right-click ends without a point"},
        {{{200, 100, WM_LBUTTONDOWN, 0}, {200, 200, WM_LBUTTONDOWN, 0}, {102, 101, WM_LBUTTONDOWN, 0}},
         true,
         {{100, 100}, {200, 100}, {200, 200}},
         "a click back on the start closes, with no point on top of the first"},
        {{{200, 100, WM_LBUTTONDOWN, 0}, {200, 200, WM_LBUTTONDOWN, 0}, {102, 101, WM_LBUTTONDOWN, 0}},
         false,
         {{100, 100}, {200, 100}, {200, 200}, {102, 101}},
         "an open outline takes the point, then ends"},
        {{{100, 100, WM_RBUTTONDOWN, 0}, {160, 100, WM_RBUTTONDOWN, 0}, {160, 100, WM_RBUTTONDOWN, 0}},
         false,
         {{100, 100}, {160, 100}},
         "a right-click on the start is ignored; with one point a right-click adds"},
        {{{200, 100, WM_LBUTTONDOWN, 0}, {200, 100, WM_LBUTTONDBLCLK, 0}},
         false,
         {{100, 100}, {200, 100}},
         "a double-click adds with its first click and ends with its second"},
        {{{200, 100, WM_LBUTTONDOWN, 0}, {300, 300, WM_KEYDOWN, VK_SHIFT}, {250, 150, WM_KEYDOWN, VK_ESCAPE}},
         false,
         {{100, 100}, {200, 100}},
         "Shift goes by; ESC ends and keeps the object"},
    };
    for (const Case& c : cases) {
        PlanObject* obj = Enter(100, 100, c.script, c.closed);
        ASSERT_NE(nullptr, obj) << c.why;
        EXPECT_EQ(c.points, Points(obj)) << c.why;
        EXPECT_EQ((int32_t)c.points.size(), obj->PointCount) << c.why;
        EXPECT_EQ(c.closed ? 1 : 0, obj->Closed) << c.why;
        EXPECT_EQ(13, obj->Kind) << c.why;
        EXPECT_EQ(Floor(0), obj->Layer) << c.why;
        EXPECT_EQ(CurrentDesignSettings()->WallColor.Red, obj->LineColour.Red) << c.why;
        EXPECT_LE(obj->Bounds2D[1], 100.0f) << c.why;
        // The entry's shared state is at rest again however it ended, which the next row relies on
        // as it runs in the same process.
        EXPECT_EQ(0, g_PointEntryActive);
        EXPECT_EQ(0, g_PointEntryRunning);
        EXPECT_EQ(32000.0f, g_PointEntryLastPoint[0]);
    }
}

TEST_F(PointEntryTest, TabTakesOnlyItsOwnKeyMessagesAndOtherMessagesStayQueued) {
    // The three TAB messages are posted one by one, as a real key press would produce them. The
    // closing right-click finds two points, the press and (200, 100), and so ends without adding.
    const std::vector<ScriptStep> script = {
        {200, 100, WM_LBUTTONDOWN, 0}, {210, 100, WM_KEYDOWN, VK_TAB}, {220, 100, WM_CHAR, '\t'},
        {230, 100, WM_KEYUP, VK_TAB},  {240, 100, WM_APP, 7},          {200, 200, WM_RBUTTONDOWN, 0},
    };
    PlanObject* obj = Enter(100, 100, script, false);
    ASSERT_NE(nullptr, obj);
    EXPECT_EQ(2, obj->PointCount) << "TAB sets no point";
    MSG msg;
    // The TAB messages were posted before WM_APP, and posted messages come out in order, so one
    // left behind would appear here first.
    ASSERT_TRUE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ((UINT)WM_APP, msg.message) << "another program's message waits for the main loop";
    EXPECT_EQ((WPARAM)7, msg.wParam);
    EXPECT_FALSE(PeekMessageA(&msg, nullptr, WM_KEYFIRST, WM_KEYLAST, PM_REMOVE)) << "TAB's keys are gone";
}

TEST_F(PointEntryTest, NothingIsEnteredBeforeTheReleaseOrWithoutAFloor) {
    // No script is readied here, so these calls have to return by themselves without waiting for
    // input.
    EXPECT_EQ(nullptr, RunPointEntryTool(0, 0, 0, 0, 0, 1, 0, 1, 13));
    EXPECT_EQ(1, g_App.snapLocked) << "the press holds the snap mode";
    EXPECT_EQ(nullptr, RunPointEntryTool(0, 0, 0, 0, 0, 2, 0, 1, 13));
    // The floor disappears between press and release. The release must still undo the lock the
    // press took, although it enters nothing.
    doc_.activeLayer = nullptr;
    EXPECT_EQ(nullptr, RunPointEntryTool(0, 0, 0, 0, 0, 3, 0, 1, 13));
    EXPECT_EQ(0, g_App.snapLocked) << "the release gives the snap lock back";
    EXPECT_EQ(0, g_PointEntryActive);
}

TEST_F(PointEntryTest, TheExcavateToolCutsTheClosedOutlineAndDropsOneOfTwoPoints) {
    doc_.settings->ExcavationDepth = 24.0f;
    // The last click is about 1.4 from the start, so it closes the outline and adds no point:
    // press, (200, 100) and (200, 200) make the three counted below.
    const std::vector<ScriptStep> triangle = {
        {200, 100, WM_LBUTTONDOWN, 0}, {200, 200, WM_LBUTTONDOWN, 0}, {101, 101, WM_LBUTTONDOWN, 0}};
    // The tool runs the entry itself, so the script and the snapped start point are set here
    // directly instead of through Enter.
    Start(100, 100, triangle);
    ExcavateTopographyTool(100, 100, 100, 0, 100, kToolPress);
    ExcavateTopographyTool(100, 100, 100, 0, 100, kToolRelease);
    PlanObject* cut = Floor(0)->FirstObject;
    ASSERT_NE(nullptr, cut);
    EXPECT_EQ(nullptr, cut->Next);
    EXPECT_EQ(134, cut->Kind);
    EXPECT_EQ(1, cut->Closed);
    EXPECT_EQ(3, cut->PointCount);
    EXPECT_FLOAT_EQ(-24.0f, cut->Elevation);
    EXPECT_EQ(kExcavationTexture, cut->FirstPoint->Material);

    // Two points, ended by a right-click: the outline goes at the release.
    const std::vector<ScriptStep> two = {{300, 100, WM_LBUTTONDOWN, 0}, {300, 300, WM_RBUTTONDOWN, 0}};
    Start(250, 100, two);
    ExcavateTopographyTool(250, 100, 250, 0, 100, kToolPress);
    ExcavateTopographyTool(250, 100, 250, 0, 100, kToolRelease);
    // The first cut is still the floor's only object, so the two-point outline was taken out of
    // the list again.
    EXPECT_EQ(cut, Floor(0)->FirstObject);
    EXPECT_EQ(nullptr, cut->Next);
}

TEST_F(PointEntryTest, TheGuideLinesFollowTheCursorInTheEntrysFramesWhenTheDesignShowsThem) {
    FramesOnCanvas frames(*this);
    const RGB16 savedColour = g_App.crossHairColour;
    // Channels have 16 bits here, so 0xFFFF is the 255 of the COLORREF being counted. The round
    // without guide lines proves that nothing else in the frame is this green.
    g_App.crossHairColour = {0, 0xFFFF, 0};
    const COLORREF green = RGB(0, 255, 0);
    for (uint8_t shown : {0, 1}) {
        Clear();
        doc_.settings->CrossHairsVisible = shown;
        PlanObject* obj =
            Enter(100, 100, {{200, 100, WM_LBUTTONDOWN, 0}, {300, 260, WM_RBUTTONDOWN, 0}}, false);
        ASSERT_NE(nullptr, obj);
        EXPECT_EQ(2, obj->PointCount) << "the guide lines change nothing in the entry";
        SavePicture(shown ? "point_entry_guide_lines" : "point_entry_without_guide_lines");
        // Across the whole view through where the cursor was last, left of it and above it.
        const int across = CountOf(green, 0, 260, 260, 261);
        // The cursor was last at (300, 260). The strips are one pixel thick, 260 long across and
        // 220 long down; the limits of 240 and 200 leave room for other marks drawn over the
        // lines.
        const int down = CountOf(green, 300, 0, 301, 220);
        if (shown) {
            EXPECT_GT(across, 240);
            EXPECT_GT(down, 200);
            // Below y 260 and left of x 290, where vertical lines through the earlier points at x
            // 100 and 200 would show. The current one at 300 stays outside the area.
            EXPECT_EQ(0, CountOf(green, 0, 261, 290, kHeight)) << "the lines through earlier points are gone";
        } else {
            EXPECT_EQ(0, CountOf(green, 0, 0, kWidth, kHeight)) << "the design does not show them";
        }
    }
    doc_.settings->CrossHairsVisible = 0;
    g_App.crossHairColour = savedColour;
}

TEST_F(PointEntryTest, ThePathwayToolShowsThePathwayBuiltOutToTheCursor) {
    FramesOnCanvas frames(*this);
    const std::vector<ScriptStep> script = {{300, 100, WM_LBUTTONDOWN, 0}, {300, 300, WM_RBUTTONDOWN, 0}};
    // Ink beside the last leg, clear of the rubber band and its dimension: the band of the
    // finished pathway reaches there only in the pathway tool's frames.
    auto besideLastLeg = [&] { return InkIn(330, 160, 300 + 60, 240); };
    // The control run: the same clicks under the line tool must leave the area empty, or ink found
    // there later would prove nothing about the pathway preview.
    g_App.currentToolId = kLineTool;
    Clear();
    ASSERT_NE(nullptr, Enter(100, 100, script, false, ObjectKind::Polyline));
    EXPECT_EQ(0, besideLastLeg());

    g_App.currentToolId = kPathwayTool;
    // Both runs draw on one canvas, so the first picture is wiped before the second is counted.
    Clear();
    PlanObject* pathway = Enter(100, 100, script, false, ObjectKind::Pathway);
    SavePicture("point_entry_pathway_preview");
    EXPECT_GT(besideLastLeg(), 20) << "the preview shows the pathway's second leg";
    ASSERT_NE(nullptr, pathway);
    // Each point set builds the pathway itself out as the design makes pathways.
    EXPECT_EQ(ObjectKind::Pathway, pathway->Kind);
    EXPECT_FLOAT_EQ(doc_.settings->PathwayWidth, pathway->LineWidth);
    EXPECT_NE(nullptr, GeneratedPartsOf(pathway));
    // The tool id is a global that outlives this test and decides what later entries preview.
    g_App.currentToolId = 0;
}

} // namespace
