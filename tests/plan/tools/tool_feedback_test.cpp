// Wall distance dimensions, sizing cursors, drag rectangles and the nearest segment and chord.
#include <gtest/gtest.h>

#include "../plan_canvas.h"
#include "core/app/app_state.h"
#include "core/ids/object_kinds.h"
#include "core/records/layers.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "plan/tools/tool_feedback.h"
#include "shell/shell_windows.h"

namespace {

// Checks what the plan shows during a drag: the sizing cursor, the drag rectangle, the distances
// to nearby walls, and the segment or chord nearest the mouse. Cursor results are read back from
// the class of a temporary window, and dimension lines from the calls the canvas fixture records.
// The rectangle and nearest-segment tests look at the returned values directly. Points are passed
// as x, height, y, so the plan's y is at index 2.
class ToolFeedbackTest : public PlanCanvasTest {};

// Each cursor covers two opposite sectors 45 degrees wide, so 45 and 225 share one. The listed
// limits 22.5, 67.5 and 112.5 belong to the diagonal cursors, and just past 67.5 the vertical one
// takes over.
TEST_F(ToolFeedbackTest, SizingCursorsBySector) {
    const struct {
        float degrees;
        ResizeCursor cursor;
    } kCases[] = {
        {0, ResizeCursor::WestEast},          {22.4f, ResizeCursor::WestEast},
        {22.5f, ResizeCursor::NorthEastSouthWest}, {45, ResizeCursor::NorthEastSouthWest},
        {67.5f, ResizeCursor::NorthEastSouthWest}, {67.6f, ResizeCursor::NorthSouth},
        {90, ResizeCursor::NorthSouth},       {112.5f, ResizeCursor::NorthWestSouthEast},
        {135, ResizeCursor::NorthWestSouthEast}, {157.6f, ResizeCursor::WestEast},
        {180, ResizeCursor::WestEast},        {225, ResizeCursor::NorthEastSouthWest},
        {270, ResizeCursor::NorthSouth},      {315, ResizeCursor::NorthWestSouthEast},
        {337.6f, ResizeCursor::WestEast},     {359.9f, ResizeCursor::WestEast},
    };
    for (const auto& c : kCases) {
        EXPECT_EQ((int)c.cursor, (int)ResizeCursorForDegrees(c.degrees)) << c.degrees;
    }
}

TEST_F(ToolFeedbackTest, ASegmentOfATwoPointObjectAlwaysShowsTheMoveCursor) {
    HWND view = CreateWindowExA(0, "static", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    // The cursor is set on the class of this window, so it has to be registered before the calls
    // below.
    g_Windows.planViewWindow = view;
    const HCURSOR arrow = LoadCursorA(nullptr, IDC_ARROW);
    // Starting from the arrow makes sure that a sizing cursor read back later was put there by the
    // call under test.
    SetClassLongPtrA(view, GCLP_HCURSOR, reinterpret_cast<LONG_PTR>(arrow));
    PlanObject* two = Outline(ObjectKind::Polyline, false, {{0, 0, 0}, {100, 0, 0}});
    // With just two points, the segment is the whole object, so dragging it moves the object and
    // no push direction applies.
    SetSegmentResizeCursor(0.0f, false, two->FirstPoint, two->FirstPoint->Next, two);
    EXPECT_EQ(LoadCursorA(nullptr, IDC_SIZEALL), reinterpret_cast<HCURSOR>(GetClassLongPtrA(view, GCLP_HCURSOR)));
    // A segment along x of a longer outline is pushed up and down.
    PlanObject* three = Outline(ObjectKind::Polyline, false, {{0, 0, 0}, {100, 0, 0}, {100, 0, 100}});
    SetSegmentResizeCursor(0.0f, false, three->FirstPoint, three->FirstPoint->Next, three);
    EXPECT_EQ(LoadCursorA(nullptr, IDC_SIZENS), reinterpret_cast<HCURSOR>(GetClassLongPtrA(view, GCLP_HCURSOR)));
    // With its neighbour selected it moves instead.
    three->FirstPoint->Next->Next->Selected = 1;
    SetSegmentResizeCursor(0.0f, false, three->FirstPoint, three->FirstPoint->Next, three);
    EXPECT_EQ(LoadCursorA(nullptr, IDC_SIZEALL), reinterpret_cast<HCURSOR>(GetClassLongPtrA(view, GCLP_HCURSOR)));
    // The cursor belongs to the window class, not the window, so it would outlast DestroyWindow
    // and reach later tests that use the same class.
    SetClassLongPtrA(view, GCLP_HCURSOR, reinterpret_cast<LONG_PTR>(arrow));
    DestroyWindow(view);
}

TEST_F(ToolFeedbackTest, DragRectanglesFromEitherCornerFromTheCentreAndSquared) {
    float box[4];
    RECT whole;
    float swapped[4];
    RECT swappedWhole;
    // The float box keeps the fractions while the whole rectangle rounds to the nearest unit: 10.4
    // becomes 10 and 20.6 becomes 21.
    DragRectFromCorners(30, 40, 10.4f, 20.6f, box, &whole, false, false);
    DragRectFromCorners(10.4f, 20.6f, 30, 40, swapped, &swappedWhole, false, false);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(swapped[i], box[i]);
    }
    EXPECT_FLOAT_EQ(20.6f, box[0]);   // top, left, bottom, right
    EXPECT_FLOAT_EQ(10.4f, box[1]);
    EXPECT_EQ(10, whole.left);
    EXPECT_EQ(21, whole.top);
    EXPECT_EQ(30, whole.right);
    EXPECT_EQ(40, whole.bottom);

    // The first corner acts as the centre: 30 across and 20 down are applied both ways, giving 70
    // to 130 and 80 to 120.
    DragRectFromCorners(100, 100, 130, 120, box, &whole, false, true);  // twice as wide and high
    EXPECT_FLOAT_EQ(80, box[0]);
    EXPECT_FLOAT_EQ(70, box[1]);
    EXPECT_FLOAT_EQ(120, box[2]);
    EXPECT_FLOAT_EQ(130, box[3]);
    EXPECT_EQ(70, whole.left);
    EXPECT_EQ(80, whole.top);

    // The width of 30 sets the side, so the bottom is 100 + 30 = 130 although the mouse is at 190.
    // In the next call the mouse is above the start, so the square grows upwards to 100 - 30 = 70.
    DragRectFromCornersConstrained(4, 100, 100, 130, 190, box, &whole, false, false);  // Shift: a square
    EXPECT_FLOAT_EQ(130, box[2]);
    DragRectFromCornersConstrained(4, 100, 100, 130, 10, box, &whole, false, false);
    EXPECT_FLOAT_EQ(70, box[0]);
    doc_.settings->PlanZoom = 0.5f;
    // Here the box comes out scaled by the zoom: the right edge is 130 * 0.5 = 65.
    DragRectFromCorners(100, 100, 130, 120, box, &whole, true, false);
    EXPECT_FLOAT_EQ(65, box[3]);
}

TEST_F(ToolFeedbackTest, WallDistancesAreDimensionedToTheNearestWallEachWay) {
    HWND view = CreateWindowExA(0, "static", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    g_Windows.planViewWindow = view;
    doc_.activeLayer = Floor(0);
    Outline(ObjectKind::Wall, false, {{300, 0, 0}, {300, 0, 400}});    // 100 to the right
    Outline(ObjectKind::Wall, false, {{400, 0, 0}, {400, 0, 400}});    // farther right, behind it
    Outline(ObjectKind::Wall, false, {{0, 0, 150}, {400, 0, 150}});    // 50 up
    Outline(ObjectKind::Wall, false, {{0, 0, 205}, {150, 0, 205}});    // 5 down: too near
    // Measures from (200, 200); the middle argument is the height. The wall at x = 300 hides the
    // one at 400, and no wall is met to the left.
    DrawWallDistanceDimensions(200, 0, 200, false, false);
    auto lines = CallsOf("DrawDimensionLine");
    ASSERT_EQ(2u, lines.size());
    // Right runs from the wall back to the point; up from the point to the wall.
    EXPECT_FLOAT_EQ(300, lines[0].values[0]);
    // The recorded values are x and y of the start, then x and y of the end.
    EXPECT_FLOAT_EQ(200, lines[0].values[2]);
    EXPECT_FLOAT_EQ(200, lines[1].values[1]);
    EXPECT_FLOAT_EQ(150, lines[1].values[3]);
    EXPECT_FLOAT_EQ(200, lines[1].values[0]);   // the vertical ray stays exactly vertical

    // Alignment guides push the dimensions along them 35 aside.
    calls_.clear();
    DrawWallDistanceDimensions(200, 0, 200, true, true);
    lines = CallsOf("DrawDimensionLine");
    ASSERT_EQ(2u, lines.size());
    // The line to the right shifts up and the upward line shifts left, each to 200 - 35 = 165.
    EXPECT_FLOAT_EQ(165, lines[0].values[1]);
    EXPECT_FLOAT_EQ(165, lines[1].values[0]);
    DestroyWindow(view);
}

TEST_F(ToolFeedbackTest, TheNearestSegmentAndChordForTheLineTool) {
    PlanObject* square = Outline(ObjectKind::Polygon, true, {{0, 0, 0}, {100, 0, 0}, {100, 0, 100}, {0, 0, 100}});
    const PathPoint* first = nullptr;
    const PathPoint* second = nullptr;
    FindNearestSegment(square, 10, 60, &first, &second);   // nearest point (0, 100), nearer neighbour (0, 0)
    ASSERT_NE(nullptr, first);
    EXPECT_EQ(100.0f, first->Y);
    EXPECT_EQ(0.0f, second->Y);
    EXPECT_EQ(0.0f, second->X);
    // The two points come back in outline order, not by distance: (100, 0) is nearest, yet it is
    // returned second. In the call before, the pair is the closing edge from the last point to the
    // first.
    FindNearestSegment(square, 90, -5, &first, &second);   // nearest (100, 0), then (0, 0) before it
    EXPECT_EQ(0.0f, first->X);
    EXPECT_EQ(100.0f, second->X);

    float a[3], b[3];
    // On a straight segment both ends of the chord fall on the foot of the perpendicular, here
    // (40, 0).
    NearestChord(*square->FirstPoint, *square->FirstPoint->Next, 40, 30, a, b);
    EXPECT_FLOAT_EQ(40, a[0]);
    EXPECT_FLOAT_EQ(0, a[2]);
    EXPECT_FLOAT_EQ(40, b[0]);
    // Copies, so that bending the curve leaves the square's own edge straight.
    PathPoint p = *square->FirstPoint;
    PathPoint q = *square->FirstPoint->Next;
    p.ControlB[kAxisY] = 80;
    doc_.settings->CurveSegments = 2;   // ten samples, a tenth apart
    NearestChord(p, q, 0, 0, a, b);
    EXPECT_FLOAT_EQ(0, a[0]);          // the start and the sample a tenth along, in curve order
    // At t = 0.1 the end point weighs 3t² - 2t³ = 0.028, which gives x = 2.8. The tangent weighs
    // t(1 - t)² = 0.081, which gives y = 0.081 * 80 = 6.48.
    EXPECT_NEAR(2.8f, b[0], 1e-3f);
    EXPECT_NEAR(6.48f, b[2], 1e-3f);
}

} // namespace
