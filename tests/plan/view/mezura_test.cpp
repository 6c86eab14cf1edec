// The Mezura in a real plan view: what a press hits, its drag through the press routing with the
// mouse scripted, its shortest length, its right-press menu, centring, and how it is drawn.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "../press_fixture.h"
#include "core/app/app_state.h"
#include "core/needs/needs_plan_view.h"
#include "core/records/document.h"
#include "core/settings/design_settings.h"
#include "core/units/plan_units.h"
#include "core/win32/popup_menus.h"
#include "plan/drawing/plan_primitives.h"
#include "plan/view/mezura.h"
#include "support/test_canvas.h"
#include "support/test_windows.h"

namespace {

// Labels of the last popup menu asked for, each followed by a bar. ScriptedMenu is a free function
// with no fixture to write into, so its record and its answer are file globals.
std::string g_menuTexts;
// The command the scripted menu answers with. SetUp puts it back to 0, which stands for a menu
// closed without a choice, so a test that wants a command carried out sets it before the press.
int g_menuChoice = 0;

// Takes the place of the real popup, which would wait for somebody to pick an item. It reads the
// labels out of the menu it is handed and returns the prepared choice at once.
int ScriptedMenu(HMENU menu, UINT, int, int, HWND) {
    g_menuTexts.clear();
    for (int i = 0; i < GetMenuItemCount(menu); ++i) {
        // Zeroed for each item, so an item without text adds only its bar and not the label before
        // it.
        char text[128] = {};
        GetMenuStringA(menu, i, text, sizeof text, MF_BYPOSITION);
        g_menuTexts += text;
        g_menuTexts += "|";
    }
    return g_menuChoice;
}

class MezuraTest : public PressTest {
protected:
    void SetUp() override {
        PressTest::SetUp();
        previousMenu_ = SetPopupMenuHook(ScriptedMenu);
        g_menuTexts.clear();
        g_menuChoice = 0;
        Place(100, 100, 300, 100);
    }
    void TearDown() override {
        // The hook outlives the fixture, so the previous one goes back in before the next test
        // runs.
        SetPopupMenuHook(previousMenu_);
        PressTest::TearDown();
    }

    // Writes the record directly: nothing is snapped, held to a least length or repainted. It also
    // shows the Mezura, but leaves mezuraDrawn alone, so a test that depends on the size of the
    // end squares sets that flag itself.
    void Place(float x1, float y1, float x2, float y2) {
        doc_.rulerShown = 1;
        doc_.rulerX = x1, doc_.rulerY = y1;
        doc_.rulerEndX = x2, doc_.rulerEndY = y2;
    }

    // The view's pixels as it shows them now.
    COLORREF ViewPixel(int x, int y) {
        // GetPixel answers CLR_INVALID outside the clip region, and that differs from black too,
        // so a point checked for not being black has to lie inside the view.
        HDC dc = GetDC(view_);
        const COLORREF colour = GetPixel(dc, x, y);
        ReleaseDC(view_, dc);
        return colour;
    }
    // Right and bottom are excluded: 389, 97, 392, 100 looks at 3 by 3 pixels.
    int BlackIn(int left, int top, int right, int bottom) {
        int count = 0;
        for (int y = top; y < bottom; ++y) {
            for (int x = left; x < right; ++x) {
                count += ViewPixel(x, y) == RGB(0, 0, 0) ? 1 : 0;
            }
        }
        return count;
    }

    PopupMenuHook previousMenu_ = nullptr;
};

// A square 14 wide reaches 7 either side of its end, one 6 wide only 3. So x 105, 5 along from the
// start at 100, is the start handle before the first drawing and plain bar after it. A square
// counts only where the bar lies under it: x 96 is within 7 of the start but beyond the bar, and
// misses.
TEST_F(MezuraTest, PressesHitTheBarAndOnlyTheHalfOfEachEndSquareOnIt) {
    const struct {
        const char* what;
        float x1, y1, x2, y2;   // the Mezura
        uint8_t drawn;          // drawn once: the end squares are 6 wide, else 14
        int x, y;
        bool hit;
        int16_t part;
    } kCases[] = {
        {"middle of the bar", 100, 100, 300, 100, 0, 200, 100, true, kMezuraBar},
        {"near its long edge", 100, 100, 300, 100, 0, 200, 103, true, kMezuraBar},
        {"beside the bar", 100, 100, 300, 100, 0, 200, 107, false, kMezuraMissed},
        {"start square on the bar", 100, 100, 300, 100, 0, 105, 100, true, kMezuraStartHandle},
        {"start square beyond the bar's end", 100, 100, 300, 100, 0, 96, 100, false, kMezuraMissed},
        {"start square off the bar's side", 100, 100, 300, 100, 0, 102, 106, false, kMezuraMissed},
        {"end square on the bar", 100, 100, 300, 100, 0, 295, 99, true, kMezuraEndHandle},
        {"the drawn start square is smaller", 100, 100, 300, 100, 1, 105, 100, true, kMezuraBar},
        {"inside the drawn start square", 100, 100, 300, 100, 1, 101, 100, true, kMezuraStartHandle},
        {"a vertical Mezura's end", 100, 300, 100, 100, 0, 101, 104, true, kMezuraEndHandle},
        {"beside a vertical Mezura", 100, 300, 100, 100, 0, 108, 200, false, kMezuraMissed},
        {"along a slanted Mezura", 100, 100, 300, 300, 0, 200, 200, true, kMezuraBar},
        {"off a slanted Mezura", 100, 100, 300, 300, 0, 200, 180, false, kMezuraMissed},
    };
    for (const auto& c : kCases) {
        Place(c.x1, c.y1, c.x2, c.y2);
        g_App.mezuraDrawn = c.drawn;
        // 99 shows whether the part was written: a miss on a shown Mezura has to replace it with
        // kMezuraMissed, while a hidden one leaves it.
        int16_t part = 99;
        EXPECT_EQ(c.hit, HitTestMezura(POINT{c.x, c.y}, &part)) << c.what;
        EXPECT_EQ(c.part, part) << c.what;
    }
    // Hidden, or without somewhere to answer: no hit and the part untouched.
    int16_t part = 99;
    doc_.rulerShown = 0;
    EXPECT_FALSE(HitTestMezura(POINT{200, 100}, &part));
    EXPECT_EQ(99, part);
    // Shown again, so the null pointer is the only reason left for no hit.
    doc_.rulerShown = 1;
    EXPECT_FALSE(HitTestMezura(POINT{200, 100}, nullptr));
    // The quick-start screen does not paint it, but a press on its place still hits it.
    doc_.viewModeFlag = 1;
    // The last case left a slanted Mezura behind.
    Place(100, 100, 300, 100);
    EXPECT_TRUE(HitTestMezura(POINT{200, 100}, &part));
    doc_.viewModeFlag = 0;
}

TEST_F(MezuraTest, DragsMoveTheBarOrOneEndByTheCursorsMoveAndKeepItAtLeast24Long) {
    const struct {
        const char* what;
        // The presses on an end are 2 units inside it, and the end moves by the cursor's travel
        // instead of jumping to the cursor: from 298, 100 to 298, 298 takes the end from 300, 100
        // to 300, 298.
        POINT press, to;
        // Where the ends come to rest. Too short a result is stretched along its own direction:
        // travel of -194, 8 puts the end at 106, 108, which is 6, 8 from the start and 10 long; at
        // 24 long that is 14.4, 19.2, so 114.4, 119.2. With both ends on one point there is no
        // direction to keep, and +x is taken.
        float start[2], end[2];
    } kCases[] = {
        {"the bar keeps length and angle", {200, 100}, {230, 140}, {130, 140}, {330, 140}},
        {"an end turns and stretches it", {298, 100}, {298, 298}, {100, 100}, {300, 298}},
        {"the start too", {102, 100}, {52, 50}, {50, 50}, {300, 100}},
        {"a start dropped near the end stays 24 away", {102, 100}, {290, 100}, {276, 100}, {300, 100}},
        {"an end dropped near the start, off its line", {298, 100}, {104, 108}, {100, 100}, {114.4f, 119.2f}},
        {"an end dropped on the start points along +x", {298, 100}, {98, 100}, {100, 100}, {124, 100}},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.what);
        Place(100, 100, 300, 100);
        // Back to the wide squares, whatever a repaint during the previous case left in the flag.
        g_App.mezuraDrawn = 0;
        hitTestCalls = 0;
        // The drag starts from the cursor where the press left it, then follows every move.
        ScriptReadings({c.press, c.press, {(c.press.x + c.to.x) / 2, c.press.y}, c.to}, c.to);
        Press(c.press.x, c.press.y);
        EXPECT_NEAR(c.start[0], doc_.rulerX, 1e-3f);
        EXPECT_NEAR(c.start[1], doc_.rulerY, 1e-3f);
        EXPECT_NEAR(c.end[0], doc_.rulerEndX, 1e-3f);
        EXPECT_NEAR(c.end[1], doc_.rulerEndY, 1e-3f);
        EXPECT_EQ(0, hitTestCalls) << "a press on the Mezura never reaches the tool";
        EXPECT_EQ(0, UndoSteps()) << "the Mezura is no part of the design";
    }
    // A press beside it goes to the tool as before.
    Place(100, 100, 300, 100);
    ScriptReadings({}, {200, 200});
    Press(200, 200);
    EXPECT_GT(hitTestCalls, 0);
    EXPECT_EQ(100, doc_.rulerX);
}

TEST_F(MezuraTest, ARightPressOnItOffersHideMezura) {
    // Set before the press, because the menu is answered while the press is being handled.
    g_menuChoice = 10;
    Press(200, 100, WM_RBUTTONDOWN);
    EXPECT_EQ("Hide Mezura|", g_menuTexts);
    EXPECT_EQ(0, doc_.rulerShown);
    EXPECT_EQ(100, doc_.rulerX) << "hiding leaves it where it was";
}

int g_stripPaints = 0;
WNDPROC g_stripProc = nullptr;
// Counts the paints and hands every message on. The control's own procedure has to see WM_PAINT,
// since it validates the window; otherwise Windows would keep sending the message.
LRESULT CALLBACK CountStripPaints(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_PAINT) {
        ++g_stripPaints;
    }
    return CallWindowProcA(g_stripProc, window, message, wParam, lParam);
}

TEST_F(MezuraTest, TheSwitchShowsItCentredOrHidesItAndRepaintsTheStatusStripAtOnce) {
    HWND strip = CreateWindowA("STATIC", "", WS_CHILD | WS_VISIBLE, 0, 0, 60, 16, host_, nullptr, nullptr, nullptr);
    // The call returns the procedure it replaces, which CountStripPaints needs for every message
    // it passes on.
    g_stripProc = (WNDPROC)SetWindowLongPtrA(strip, GWLP_WNDPROC, (LONG_PTR)CountStripPaints);
    doc_.statusWindow = strip;
    doc_.rulerShown = 0;
    g_stripPaints = 0;
    // No messages are pumped between the switch and the count, so a strip that was merely
    // invalidated would still count 0.
    ToggleMezura();
    EXPECT_EQ(1, doc_.rulerShown);
    EXPECT_NEAR(-100, doc_.rulerX, 1e-3f);
    EXPECT_NEAR(100, doc_.rulerEndX, 1e-3f);
    EXPECT_EQ(1, g_stripPaints) << "painted before the switch returns";

    ToggleMezura();
    EXPECT_EQ(0, doc_.rulerShown);
    EXPECT_NEAR(-100, doc_.rulerX, 1e-3f) << "hiding leaves it where it was";
    EXPECT_EQ(2, g_stripPaints);
    // Cleared before the window goes, so the document never holds a destroyed handle.
    doc_.statusWindow = nullptr;
    DestroyWindow(strip);
}

TEST_F(MezuraTest, CentringShowsItOnTheViewsOriginWithItsLengthAndAngle) {
    const struct {
        const char* what;
        float x1, y1, x2, y2;
        uint8_t snapToGrid;
        // Half the length goes either side of the origin: 10, 10 to 70, 90 spans 60, 80 and
        // becomes -30, -40 to 30, 40. With snapping each end is rounded by itself, so 25 long
        // becomes 24, from -12 to 12.
        float start[2], end[2];
    } kCases[] = {
        {"horizontal", 100, 100, 300, 100, 0, {-100, 0}, {100, 0}},
        {"slanted, its direction kept", 10, 10, 70, 90, 0, {-30, -40}, {30, 40}},
        {"each end on the snap grid", 0, 0, 0, 25, 1, {0, -12}, {0, 12}},
        {"off the grid without snapping", 0, 0, 0, 25, 0, {0, -12.5f}, {0, 12.5f}},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.what);
        Place(c.x1, c.y1, c.x2, c.y2);
        // Hidden first, so the check below proves that centring shows it.
        doc_.rulerShown = 0;
        doc_.settings->SnapToGrid = c.snapToGrid;
        CenterMezura();
        EXPECT_EQ(1, doc_.rulerShown);
        EXPECT_NEAR(c.start[0], doc_.rulerX, 1e-3f);
        EXPECT_NEAR(c.start[1], doc_.rulerY, 1e-3f);
        EXPECT_NEAR(c.end[0], doc_.rulerEndX, 1e-3f);
        EXPECT_NEAR(c.end[1], doc_.rulerEndY, 1e-3f);
    }
}

TEST_F(MezuraTest, DrawnOverThePlanWithTicksLengthAndEndCircles) {
    DetailRectangle(60, 160, 220, 300);
    DetailRectangle(260, 160, 420, 300);
    Place(100, 100, 388, 100);  // 288 long: 144 inches
    doc_.settings->GridSpacingX = doc_.settings->GridSpacingZ = 12.0f;
    doc_.settings->SnapGridX = doc_.settings->SnapGridZ = 6.0f;
    doc_.settings->AutoDimensions = 0;
    // Cleared so that the 1 found further down can only come from this paint.
    g_App.mezuraDrawn = 0;
    RedrawDesignViews();
    PumpMessagesUntilIdle();
    SaveViewPicture("mezura_in_plan");

    const COLORREF black = RGB(0, 0, 0);
    const float major = PlanUnitsToDisplay(12.0f, doc_.settings, false);
    const float minor = PlanUnitsToDisplay(6.0f, doc_.settings, false);
    EXPECT_EQ(black, ViewPixel(200, 100)) << "the centre line";
    EXPECT_EQ(black, ViewPixel(100, 96)) << "the end tick across the start";
    EXPECT_EQ(black, ViewPixel(100, 104));
    // Row 96 is 4 above the bar: a tick 5 long reaches it and one 3 long does not, which tells
    // major from minor.
    EXPECT_EQ(black, ViewPixel(100 + (int)major, 96)) << "a major tick, 5 long, above the bar";
    EXPECT_NE(black, ViewPixel(100 + (int)major, 104)) << "ticks stand on one side";
    EXPECT_EQ(black, ViewPixel(100 + (int)minor, 98)) << "a minor tick, 3 long";
    EXPECT_NE(black, ViewPixel(100 + (int)minor, 96));
    // Any black pixel will do, as the exact pixels of a small circle are left open.
    EXPECT_GT(BlackIn(389, 97, 392, 100), 0) << "the circle around the end";
    EXPECT_EQ(1, g_App.mezuraDrawn) << "its squares shrink once it was drawn";
    EXPECT_EQ(0, doc_.settings->AutoDimensions) << "the length is written whatever dimensions the design shows";
    const auto lengths = CallsOf("DrawDimensionBetweenPoints");
    ASSERT_FALSE(lengths.empty());
    EXPECT_EQ(100, lengths.back().ends[0]);
    EXPECT_EQ(388, lengths.back().ends[2]);

    // Hidden, or on the quick-start screen, it is not painted.
    doc_.rulerShown = 0;
    RedrawDesignViews();
    PumpMessagesUntilIdle();
    EXPECT_NE(black, ViewPixel(200, 100));
}

TEST_F(MezuraTest, ItsLengthDimensionLiesTwentyZoomedUnitsOffTheBarOnTheTicksSide) {
    // The length is a finished dimension handed an offset of 5: its line runs 15 further out, at
    // 20 units times the zoom, with the extension lines from 3 to 27 units off the bar. Between
    // the bar and that line there is nothing but the ticks.
    Place(100, 100, 388, 100);
    doc_.settings->GridSpacingX = doc_.settings->GridSpacingZ = 12.0f;
    doc_.settings->SnapGridX = doc_.settings->SnapGridZ = 6.0f;
    const float minor = PlanUnitsToDisplay(6.0f, doc_.settings, false);
    // Midway between the second and third minor ticks, so no tick crosses the column being
    // examined.
    const float betweenTicks = 100 + 2.5f * minor;
    const COLORREF black = RGB(0, 0, 0);
    for (float zoom : {0.5f, 3.0f}) {
        SCOPED_TRACE(zoom);
        doc_.settings->PlanZoom = zoom;
        // A new canvas for each zoom, so the lines of one cannot be counted in the other.
        TestCanvas canvas(1200, 340);
        DrawMezura(canvas.dc());
        auto at = [](float x, float y) {
            float p[2];
            ProjectPlanPoint(x, 0.0f, y, false, p);
            return POINT{(LONG)std::lround(p[0]), (LONG)std::lround(p[1])};
        };
        // Both end rows are included, so equal bounds examine a single row.
        auto blackInRows = [&](LONG x, LONG top, LONG bottom) {
            int count = 0;
            for (LONG y = top; y <= bottom; ++y) {
                count += canvas.At(x, y) == black ? 1 : 0;
            }
            return count;
        };
        const POINT bar = at(betweenTicks, 100);
        const POINT start = at(100, 100);
        // Rows grow downward, so the line lies above the bar: 10 pixels at zoom 0.5, 60 at zoom 3.
        const LONG line = bar.y - std::lround(20 * zoom);
        EXPECT_EQ(black, canvas.At(bar.x, bar.y)) << "the centre line";
        EXPECT_GT(blackInRows(bar.x, line - 1, line + 1), 0) << "the dimension line";
        EXPECT_EQ(0, blackInRows(bar.x, line + 2, bar.y - 2)) << "nothing nearer the bar";
        EXPECT_GT(blackInRows(start.x, start.y - std::lround(24 * zoom), start.y - std::lround(24 * zoom)), 0)
            << "the extension line past the dimension line";
        // From 40 down to 27 zoomed units off the bar, less 2 rows for rounding: at zoom 3 the
        // rows 120 to 83 above it.
        EXPECT_EQ(0, blackInRows(start.x, start.y - std::lround(40 * zoom), start.y - std::lround(27 * zoom) - 2))
            << "and no further";
    }
    doc_.settings->PlanZoom = 1.0f;
}

} // namespace
