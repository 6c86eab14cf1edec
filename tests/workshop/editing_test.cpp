// The editing operations on the selected shapes: transforms and grid rounding, flips and mirrors,
// duplicates, groups, layer moves, smoothing, revolving and extruding, alignment, and the
// dispatchers that visit the shapes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "workshop/edit/alignment.h"
#include "workshop/edit/curve_smoothing.h"
#include "workshop/edit/list_operations.h"
#include "workshop/edit/placement.h"
#include "workshop/edit/point_transforms.h"
#include "workshop/edit/shape_facing.h"
#include "workshop/commands/view_state.h"
#include "workshop/draw2d/wire_frame.h"
#include "workshop/edit/revolve_extrude.h"
#include "workshop/files/object_files.h"
#include "workshop/model/input_checks.h"
#include "workshop/model/layer_operations.h"
#include "workshop/model/operations.h"
#include "workshop/model/region_selection.h"
#include "workshop/model/bounds.h"
#include "core/view/view_projection.h"
#include "workshop/view/camera.h"
#include "workshop/model/selection.h"
#include "workshop/settings/settings_record.h"
#include "workshop_fixture.h"

using namespace workshop;

namespace workshop_test {

namespace {

// Writes the flags straight into the points, members of nested groups included. It asks nothing
// about detectable or locked points and leaves g_AnchorShape alone, so a test that needs an anchor
// sets it itself or goes through the selection functions.
void SelectAll(PlanObject* shape) {
    for (PathPoint* p = shape->firstPoint; p; p = p->next) {
        p->selected = 1;
    }
    for (PlanObject* member = shape->firstChild; member; member = member->next) {
        SelectAll(member);
    }
}

// Returns null when the chain is shorter than the index; the tests dereference the result at once,
// so they ask only for points that must exist. The rows of a solid follow each other in the one
// chain, so in a profile of three points index 3 * row is the first point of that row.
PathPoint* PointAt(const PlanObject* shape, int index) {
    PathPoint* p = shape->firstPoint;
    for (int i = 0; p && i < index; i++) {
        p = p->next;
    }
    return p;
}

// A length in the design's display unit that converts to `points` drawing units.
float DisplayLength(float points) {
    return DisplayUnitsToPlan(points, CurrentSettings(), false);
}

// The new layer goes behind those already present. Tests rely on this order, both for what counts
// as front and back and for addressing a layer by its position.
Layer* AddLayer(const char* name) {
    Layer* layer = CreateLayer(name, 1, 1, nullptr);
    AppendFloor(layer);
    return layer;
}

} // namespace

class EditingTest : public WorkshopTest {
  protected:
    DesignSettings* settings() const { return doc()->Settings; }
};

// The steps build on each other: the flags one code leaves on the square are the starting state of
// the next, so their order matters.
TEST_F(EditingTest, SelectionCodesWorkOnWholeShapesOrOnPointsByModeAndKind) {
    PlanObject* square = AddSquare(0, 0, 4);
    PlanObject* line = AddShape({0, 0, 0, 5, 0, 0}, false, 1, nullptr, kShapeLine);
    // Both shapes get the same undetectable point 1, so the different answers below come from
    // their kinds alone.
    PointAt(square, 1)->detectable = 0;
    PointAt(line, 1)->detectable = 0;
    EXPECT_FALSE(SelectShape(square, kSelect, false)) << "an undetectable point refuses the whole shape";
    EXPECT_FALSE(HasSelectedPointDeep(square));
    EXPECT_TRUE(SelectShape(line, kSelect, false)) << "a line is selected point by point";
    EXPECT_EQ(PointAt(line, 0)->selected, 1);
    EXPECT_EQ(PointAt(line, 1)->selected, 0);

    // In point selection the square behaves as the line did above: its undetectable point is
    // passed over and the others are taken.
    settings()->pointSelection = 1;
    SelectShape(square, kSelect, false);
    EXPECT_EQ(PointAt(square, 0)->selected, 1);
    EXPECT_EQ(PointAt(square, 1)->selected, 0);
    SelectShape(square, kLock, false);
    EXPECT_EQ(PointAt(square, 0)->locked, 1);
    EXPECT_EQ(PointAt(square, 1)->locked, 0) << "only selected points lock";
    // Hiding works on the selected points and drops their selection too, since a point that cannot
    // be detected must not stay selected.
    SelectShape(square, kHideDetection, false);
    EXPECT_EQ(PointAt(square, 0)->detectable, 0);
    EXPECT_FALSE(HasSelectedPointDeep(square));
    // Point 1 was not selected, yet it becomes detectable again, so this code does not ask for a
    // selection.
    SelectShape(square, kDetectAll, false);
    EXPECT_EQ(PointAt(square, 1)->detectable, 1);
    EXPECT_FALSE(HasSelectedPointDeep(square)) << "detecting selects nothing";

    settings()->pointSelection = 0;
    PlanObject* group = Group({AddSquare(9, 0, 2), AddSquare(20, 0, 2)});
    // One selected point in one member is enough for the whole group to count as selected. The
    // first toggle therefore clears the group and the second selects it all, down to the last
    // point of the second member.
    group->firstChild->firstPoint->selected = 1;
    SelectShape(group, kToggleSelection, false);
    EXPECT_FALSE(HasSelectedPointDeep(group));
    SelectShape(group, kToggleSelection, false);
    EXPECT_EQ(PointAt(group->firstChild->next, 3)->selected, 1);

    // The surface is taken away only for one call and put back before the next check, as the
    // global is shared with everything that runs afterwards.
    HWND surface = CurrentSurface;
    CurrentSurface = nullptr;
    EXPECT_FALSE(SelectShape(square, kSelect, false)) << "no drawing surface, no selection";
    CurrentSurface = surface;
    EXPECT_FALSE(HasSelectedPointDeep(square));
}

TEST_F(EditingTest, ARectangleSelectsAShapeOnlyWithItsWholeWidenedBounds) {
    PlanObject* shape = AddSquare(0, 0, 40);
    float box[4];
    ResetViewBox(box);
    ExtendViewBoundsByShape(shape, false, box, false);
    // The view box holds top, left, bottom, right, while RECT wants left, top, right, bottom,
    // hence the crossed indices. Each side is widened by 2, the margin that the selection
    // rectangle has to cover as well.
    const RECT b = {NearestInteger(box[1]) - 2, NearestInteger(box[0]) - 2, NearestInteger(box[3]) + 2,
                    NearestInteger(box[2]) + 2};
    // Half open: the right and bottom edges lie outside the rectangle.
    SelectShapesInRect(layer(), RECT{b.left, b.top, b.right, b.bottom + 1}, kSelect, false);
    EXPECT_FALSE(HasSelectedPointDeep(shape)) << "a corner on the right edge is outside";
    // One more unit on the right is the only change from the call before, so it alone turns the
    // refusal into a selection.
    SelectShapesInRect(layer(), RECT{b.left, b.top, b.right + 1, b.bottom + 1}, kSelect, false);
    EXPECT_TRUE(HasSelectedPointDeep(shape));
    EXPECT_EQ(g_AnchorShape, shape);

    // The shape is deselected while object selection is still on, so that the point test below
    // starts with no selected points.
    SelectShape(shape, kDeselect, false);
    settings()->pointSelection = 1;
    float x = shape->firstPoint->x, y = shape->firstPoint->y, z = shape->firstPoint->z;
    // The projection rewrites the three coordinates in place, which is why copies are passed and
    // not the fields of the point.
    ProjectPoint(&x, &y, &z, true);
    if (g_Camera.PerspectiveView) {
        PerspectiveDivide(&x, &y, &z, g_Camera.EyeDistance, 0, 0, 0);
    }
    // The cast cuts off the fraction, and the far edges are exclusive, so the rectangle covers
    // three pixels each way. An x of 37.8 gives 36 to 39, which takes in 36, 37 and 38.
    const RECT around = {static_cast<LONG>(x) - 1, static_cast<LONG>(y) - 1, static_cast<LONG>(x) + 2,
                         static_cast<LONG>(y) + 2};
    SelectShapesInRect(layer(), around, kSelect, false);
    EXPECT_EQ(PointAt(shape, 0)->selected, 1);
    EXPECT_EQ(PointAt(shape, 2)->selected, 0) << "in point selection only the points inside";
    // The anchor is a global pointer to a shape of this test and would outlast it.
    g_AnchorShape = nullptr;
}

// Where a point shows on the surface, zoom and perspective applied.
POINT SurfacePoint(const PathPoint* p) {
    float x = p->x, y = p->y, z = p->z;
    ProjectPoint(&x, &y, &z, true);
    if (g_Camera.PerspectiveView) {
        PerspectiveDivide(&x, &y, &z, g_Camera.EyeDistance, 0, 0, 0);
    }
    return POINT{static_cast<LONG>(x), static_cast<LONG>(y)};
}

// The pixels of the 320 x 240 surface (origin at its centre) that are not white.
int CountMarked(HDC dc) {
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = 320;
    // A negative height stores the rows from the top down. The count does not depend on it, but
    // the copy then has the layout of the surface.
    info.bmiHeader.biHeight = -240;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HDC copy = CreateCompatibleDC(dc);
    HGDIOBJ old = SelectObject(copy, bitmap);
    // The source corner is given in logical coordinates. It is the upper left pixel only if the
    // caller has set the window origin of the device context to (-160, -120).
    BitBlt(copy, 0, 0, 320, 240, dc, -160, -120, SRCCOPY);
    // GDI may batch its calls, so the copy has to be flushed before the bits are read through the
    // pointer.
    GdiFlush();
    int marked = 0;
    const auto* pixel = static_cast<const uint32_t*>(bits);
    for (int i = 0; i < 320 * 240; i++) {
        // The top byte of a 32-bit pixel carries no colour here and can hold anything, so it is
        // masked off before the comparison with white.
        marked += (pixel[i] & 0xFFFFFF) != 0xFFFFFF;
    }
    // A bitmap cannot be deleted while it is selected into a device context, so the old one goes
    // back first.
    SelectObject(copy, old);
    DeleteDC(copy);
    DeleteObject(bitmap);
    return marked;
}

MeshVertex Vertex(float x, float y) {
    return MeshVertex{x, y, 0, 0, 0, 0};
}

// Runs the same two squares of one group through hits on a point, hits on a segment and polygons.
// Everything is deselected between the steps, as a leftover selection would satisfy the next
// check.
TEST_F(EditingTest, HitsAndPolygonsSelectByModeAndOnlyWithATool) {
    PlanObject* inner = AddSquare(0, 0, 4);
    PlanObject* group = Group({inner, AddSquare(30, 0, 4)});
    PathPoint* hit = PointAt(inner, 2);
    CurrentToolId = kNoTool;
    SelectHitPoint(hit, inner, kSelect, false);
    EXPECT_FALSE(AnyShapeSelected()) << "no tool, no hit selection";
    CurrentToolId = kPointerTool;
    // The hit names a point of the inner square, but in object selection it climbs to the
    // outermost group. That is why the sibling, which was not hit, is checked.
    SelectHitPoint(hit, inner, kSelect, false);
    EXPECT_TRUE(HasSelectedPointDeep(group->firstChild->next)) << "the outermost group is selected";
    EXPECT_FALSE(HasSelectedPoint(group)) << "the group has no points of its own";
    EXPECT_TRUE(HasSelectedShapeDeep(group));
    SelectAllShapes(layer(), kDeselect, false);
    EXPECT_FALSE(AnyShapeSelected());

    settings()->pointSelection = 1;
    // In point selection a segment stands for its two end points, so the third point adds nothing
    // to the sum of 2.
    SelectHitSegment(PointAt(inner, 0), PointAt(inner, 1), inner, kSelect, false);
    EXPECT_EQ(PointAt(inner, 0)->selected + PointAt(inner, 1)->selected + PointAt(inner, 2)->selected, 2);
    SelectAllShapes(layer(), kDeselect, false);

    // A polygon around the first square only: point selection takes its points, object selection
    // needs every point of the group.
    POINT corner[4];
    for (int i = 0; i < 4; i++) {
        corner[i] = SurfacePoint(PointAt(inner, i));
    }
    // The corners were cut to whole pixels, so the box is taken 3 pixels wider on each side to
    // keep the projected points off its edge.
    const LONG left = std::min({corner[0].x, corner[1].x, corner[2].x, corner[3].x}) - 3;
    const LONG right = std::max({corner[0].x, corner[1].x, corner[2].x, corner[3].x}) + 3;
    const LONG top = std::min({corner[0].y, corner[1].y, corner[2].y, corner[3].y}) - 3;
    const LONG bottom = std::max({corner[0].y, corner[1].y, corner[2].y, corner[3].y}) + 3;
    const MeshVertex around[] = {Vertex(left, top), Vertex(right, top), Vertex(right, bottom), Vertex(left, bottom)};
    SelectShapesInPolygon(layer(), around, 4, kSelect, false);
    EXPECT_TRUE(HasSelectedPoint(inner));
    EXPECT_FALSE(HasSelectedPointDeep(group->firstChild->next));
    SelectAllShapes(layer(), kDeselect, false);
    // Same polygon, other mode: the second square of the group lies outside, and that keeps the
    // first one from being selected as well.
    settings()->pointSelection = 0;
    SelectShapesInPolygon(layer(), around, 4, kSelect, false);
    EXPECT_FALSE(AnyShapeSelected()) << "a group needs all its members inside";
    // Large enough to hold both squares wherever the view puts them. The group as a whole becomes
    // the anchor, not one of its members.
    const MeshVertex everything[] = {Vertex(-5000, -5000), Vertex(5000, -5000), Vertex(5000, 5000), Vertex(-5000, 5000)};
    SelectShapesInPolygon(layer(), everything, 4, kSelect, false);
    EXPECT_TRUE(HasSelectedPointDeep(group->firstChild->next));
    EXPECT_EQ(g_AnchorShape, group);

    layer()->visible = 0;
    EXPECT_TRUE(AnyShapeSelected()) << "a hidden layer's selection still counts";
    layer()->visible = 1;
    g_AnchorShape = nullptr;
}

// The markers are checked through the pixels they leave, so the surface has to be really shown,
// and white before the first marker is drawn.
TEST_F(EditingTest, SelectingWithTheDrawFlagTogglesTheMarkersOnTheSurface) {
    // A shown surface with its own device context, the design's origin at its centre.
    WNDCLASSA kind = {};
    // With CS_OWNDC the window keeps one device context with its settings. The origin set below
    // therefore also holds for drawing code that fetches the context itself.
    kind.style = CS_OWNDC;
    kind.lpfnWndProc = DefWindowProcA;
    kind.hInstance = GetModuleHandleA(nullptr);
    kind.lpszClassName = "EditingTestSurface";
    RegisterClassA(&kind);
    // Topmost, so that other windows do not cover the pixels that are read back.
    HWND surface = CreateWindowExA(WS_EX_TOPMOST, kind.lpszClassName, "", WS_POPUP | WS_VISIBLE, 0, 0, 320, 240,
                                   nullptr, nullptr, kind.hInstance, nullptr);
    ASSERT_NE(surface, nullptr);
    HWND previous = CurrentSurface;
    CurrentSurface = surface;
    HDC dc = GetDC(surface);
    // Logical (0, 0) now lies at client pixel (160, 120), the centre of the 320 x 240 area.
    SetWindowOrgEx(dc, -160, -120, nullptr);
    const RECT all = {-160, -120, 160, 120};
    FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    GdiFlush();

    settings()->pointSelection = 1;
    // From -10 to 10 in both directions, so the square lies around the origin and its markers fall
    // near the middle of the surface.
    PlanObject* shape = AddSquare(-10, -10, 20);
    PathPoint* point = PointAt(shape, 0);
    const POINT at = SurfacePoint(point);
    // GetPixel gives no white for a place outside the surface, so this also stops the test if the
    // point is not on it.
    ASSERT_EQ(GetPixel(dc, at.x, at.y), RGB(255, 255, 255));
    // The last argument asks for drawing. Inverting turns the white pixel black, and inverting it
    // again brings the white back, so each marker has to be drawn and erased in pairs.
    SelectShape(shape, kSelect, true);
    GdiFlush();
    EXPECT_EQ(GetPixel(dc, at.x, at.y), RGB(0, 0, 0)) << "the marker is inverted over the point";
    SelectShape(shape, kLock, true);
    GdiFlush();
    EXPECT_NE(GetPixel(dc, at.x, at.y), RGB(255, 255, 255)) << "a locked marker is drawn in its own look";
    EXPECT_EQ(point->locked, 1);
    SelectShape(shape, kDeselect, true);
    GdiFlush();
    EXPECT_EQ(GetPixel(dc, at.x, at.y), RGB(255, 255, 255)) << "deselecting erases it";

    // Object selection: the box and its handles come and go with the shape's selection.
    settings()->pointSelection = 0;
    SelectShape(shape, kSelect, true);
    GdiFlush();
    // 4 * 49 is 196, so at least 197 pixels must have changed. The lines of the box come on top of
    // the handles.
    EXPECT_GT(CountMarked(dc), 4 * 49) << "four handles at least";
    SelectShape(shape, kLock, true);
    // Erasing must match the locked look that is on the surface at this moment. If locking had
    // left the earlier marks behind, some pixels would still differ from white.
    SelectShape(shape, kDeselect, true);
    GdiFlush();
    EXPECT_EQ(CountMarked(dc), 0) << "locking redraws in place; deselecting erases all";
    // The global goes back to the earlier surface before the window is destroyed, so it does not
    // name a dead window.
    ReleaseDC(surface, dc);
    CurrentSurface = previous;
    DestroyWindow(surface);
}

TEST_F(EditingTest, TheSummaryKeepsWhatEverySelectedShapeShares) {
    PlanObject* a = AddSquare(0, 0, 4);
    PlanObject* b = AddSquare(9, 0, 4);
    // This line style differs from that of the other two. If unselected shapes were merged as
    // well, lineStyleApplies would come out as 0.
    AddSquare(20, 0, 4)->lineStyle = 2; // not selected
    a->lineWidth = -1.0f;
    b->lineWidth = -1.4f;               // both round to -1
    // The other channels stay equal. A single different channel is enough to make the fill colour
    // one that the selection does not share.
    b->fillColour.Red = 1;
    SelectAll(a);
    SelectAll(b);
    // A reference into the settings record, so the checks below see what the refresh writes there.
    AttributeSet& summary = settings()->attributeSet;
    // Says that nothing has been merged yet; the first selected shape clears it.
    summary.first = 1;
    RefreshAfterSelectionChange();
    EXPECT_EQ(summary.first, 0);
    EXPECT_EQ(summary.lineWidthApplies, 1);
    EXPECT_EQ(summary.lineWidth, -1);
    EXPECT_EQ(summary.lineColourApplies, 1);
    EXPECT_EQ(summary.lineStyleApplies, 1);
    EXPECT_EQ(summary.fillColourApplies, 0) << "one channel differs";
}

TEST_F(EditingTest, TheElevationSummaryMergesOutermostGroupsWhileItsPaneShows) {
    // A frame with a shown elevation pane (child 84).
    HWND frame = CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 100, 100, nullptr, nullptr, nullptr, nullptr);
    // For a child window the menu argument carries its identifier, here 84.
    HWND pane = CreateWindowExA(0, "STATIC", "", WS_CHILD | WS_VISIBLE, 0, 0, 5, 5, frame,
                                reinterpret_cast<HMENU>(static_cast<INT_PTR>(84)), nullptr, nullptr);
    // Windows counts a child as visible only while its parent is shown too. The frame was made
    // without WS_VISIBLE, so it is shown here, without taking the activation.
    ShowWindow(frame, SW_SHOWNA);
    g_Workshop.frameWindow = frame;
    PlanObject* low = AddSquare(0, 0, 4);
    // Heights are negative because y grows downwards: this shape lies 12 above the floor.
    PlanObject* raised = AddShape({20, -12, 0, 24, -12, 0, 24, -12, 4}, true);
    PlanObject* member = AddShape({40, -12, 0, 44, -12, 0, 44, -12, 4}, true);
    Group({member, AddSquare(50, 0, 4)});
    struct Case {
        std::vector<const PlanObject*> shapes;
        uint8_t same;
    };
    // The first pair shares its height. The second pairs a shape at 12 with one on the floor. In
    // the third the member lies at 12 by itself, but its group also holds a square on the floor,
    // so both entries count as 0.
    const Case cases[] = {
        {{raised, raised}, 1},
        {{raised, low}, 0},
        {{low, member}, 1}, // the member counts with its group, which reaches the floor
    };
    for (const Case& c : cases) {
        // Each case starts with a fresh record in the state before the first merge: first and same
        // both 1.
        PropertyMask summary = {1, 1, 0.0f};
        for (const PlanObject* shape : c.shapes) {
            MergeShapeElevation(&summary, shape);
        }
        EXPECT_EQ(summary.first, 0);
        EXPECT_EQ(summary.same, c.same);
    }
    PropertyMask first = {1, 1, 0.0f};
    MergeShapeElevation(&first, raised);
    EXPECT_GT(first.elevation, 0.0f) << "a shape above the floor";
    ShowWindow(pane, SW_HIDE);
    // The 7 is a value no shape here has, so it shows that the record was not written at all.
    PropertyMask hidden = {1, 1, 7.0f};
    MergeShapeElevation(&hidden, raised);
    EXPECT_EQ(hidden.first, 1) << "nothing merges while the pane is hidden";
    EXPECT_FLOAT_EQ(hidden.elevation, 7.0f);
    // Cleared before the frame goes, as other code looks for the panes through this handle.
    // Destroying the frame also destroys its child.
    g_Workshop.frameWindow = nullptr;
    DestroyWindow(frame);
}

TEST_F(EditingTest, ShapeTransformsChangeSelectedUnlockedPointsInTheDrawingPlane) {
    settings()->drawingPlane = kFrontPlane;
    PlanObject* shape = AddShape({15, 0, 3, 0, 20, 3, 0, 0, 3}, false);
    PointAt(shape, 0)->selected = 1;
    PointAt(shape, 0)->curveB[0] = 2.0f;

    ShapeCommandParams scale = {};
    // Scaling works on the distance from the origin: 10 + (15 - 10) * 2 = 20. The tangent is an
    // offset from its point, so it is only multiplied, 2 * 2 = 4, without the origin.
    scale.scaleX = 2.0f;
    scale.scaleY = 1.0f;
    scale.originX = 10.0f;
    ApplyOperationToSelection(layer(), true, kOpScale, &scale);
    EXPECT_FLOAT_EQ(PointAt(shape, 0)->x, 20.0f);
    EXPECT_FLOAT_EQ(PointAt(shape, 0)->curveB[0], 4.0f);
    EXPECT_FLOAT_EQ(PointAt(shape, 0)->z, 3.0f) << "the third coordinate stays";
    EXPECT_FLOAT_EQ(PointAt(shape, 2)->x, 0.0f) << "an unselected point stays";

    PointAt(shape, 0)->selected = 0;
    PointAt(shape, 1)->selected = 1;
    PointAt(shape, 1)->locked = 1;
    // The handle goes from (0, 10) to (5, 10), so x shifts by half of y. At y 20 that makes 10,
    // and y itself stays.
    ShapeCommandParams skew = {};
    skew.skewFromY = 10.0f;
    skew.skewToX = 5.0f;
    skew.skewToY = 10.0f;
    ApplyOperationToSelection(layer(), true, kOpSkew, &skew);
    EXPECT_FLOAT_EQ(PointAt(shape, 1)->x, 0.0f) << "a locked point stays";
    // With this flag the same call also changes the locked point. It is a global, so it is reset
    // at once to keep later operations from touching locked points.
    g_IgnoreDetection = true;
    ApplyOperationToSelection(layer(), true, kOpSkew, &skew);
    g_IgnoreDetection = false;
    EXPECT_FLOAT_EQ(PointAt(shape, 1)->x, 10.0f) << "(0, 20) sheared by (5, 0) at v 10";
    EXPECT_FLOAT_EQ(PointAt(shape, 1)->y, 20.0f);
    EXPECT_TRUE(DesignChangedFlag);
}

// Calls the record transforms directly on a point that belongs to no shape. Without
// kTransformEligibleOnly they do not ask whether it is selected.
TEST_F(EditingTest, PointRecordTransformsChangeAScratchPointInTheDrawingPlane) {
    struct Case {
        const char* what;
        int16_t plane;
        void (*transform)(PathPoint*, uint32_t, const PointTransformParams*);
        uint32_t flags;
        PointTransformParams params;
        float expected[3];       // x, y, z of the point (2, 4, 6)
        float tangentB[3];       // its curveB, (1, 1, 1) before
    };
    // Tie: both amounts are 4, so only z moves, 6 + 4 = 10. Proportional scale: the horizontal
    // factor 3 / 1 also replaces the vertical 7, giving x 6 and z 18. Skew: 5 at height 2 is 2.5
    // per unit, so x is 2 + 4 * 2.5 = 12 and the tangent 1 + 2.5 = 3.5. Whole turn: 3.28318531 -
    // (-3.0) is two pi, which must leave the point where it was.
    const Case cases[] = {
        {"move", kFrontPlane, MovePointRecord, 0, {0, 0, 0, 3, 5, 9}, {5, 9, 6}, {1, 1, 1}},
        {"move along the larger amount", kFrontPlane, MovePointRecord, kTransformConstrained, {0, 0, 0, 3, 5, 9},
         {2, 9, 6}, {1, 1, 1}},
        {"move on a tie: vertical", kFloorPlane, MovePointRecord, kTransformConstrained, {0, 0, 0, 4, 0, 4},
         {2, 4, 10}, {1, 1, 1}},
        {"proportional scale takes the horizontal factor", kFloorPlane, ScaleShapePoint, kTransformConstrained,
         {1, 0, 1, 3, 0, 7}, {6, 4, 18}, {3, 1, 3}},
        {"scale by 1 and 1 draws the point as it is", kFloorPlane, ScaleShapePoint, 0, {1, 0, 1, 1, 0, 1}, {2, 4, 6},
         {1, 1, 1}},
        {"skew", kFrontPlane, SkewPointRecord, 0, {0, 2, 0, 5, 2, 0}, {12, 4, 6}, {3.5f, 1, 1}},
        {"rotate by 0", kFrontPlane, RotateShapePoint, 0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0.5f, 0.5f}, {2, 4, 6},
         {1, 1, 1}},
        {"rotate by a whole turn's difference", kFrontPlane, RotateShapePoint, 0,
         {0, 0, 0, 0, 0, 0, 0, 0, 0, -3.0f, 3.28318531f}, {2, 4, 6}, {1, 1, 1}},
        {"an unselected point with the eligible-only flag", kFrontPlane, MovePointRecord, kTransformEligibleOnly,
         {0, 0, 0, 3, 5, 9}, {2, 4, 6}, {1, 1, 1}},
    };
    for (const Case& c : cases) {
        settings()->drawingPlane = c.plane;
        // Zeroed, so the point is neither selected nor locked; the last case needs exactly that.
        PathPoint point = {};
        point.x = 2;
        point.y = 4;
        point.z = 6;
        for (int i = 0; i < 3; i++) {
            point.curveB[i] = 1.0f;
        }
        c.transform(&point, c.flags, &c.params);
        // Compared with a tolerance, because the whole turn goes through sines and cosines in
        // float.
        EXPECT_NEAR(point.x, c.expected[0], 1e-4) << c.what;
        EXPECT_NEAR(point.y, c.expected[1], 1e-4) << c.what;
        EXPECT_NEAR(point.z, c.expected[2], 1e-4) << c.what;
        for (int i = 0; i < 3; i++) {
            EXPECT_NEAR(point.curveB[i], c.tangentB[i], 1e-4) << c.what << " tangent " << i;
        }
    }
}

TEST_F(EditingTest, PlacementsCentreInTheGridBoxAndRestOnTheFloor) {
    settings()->drawingPlane = kFloorPlane;
    PlanObject* shape = AddShape({100, -30, 50, 140, -30, 50, 140, -30, 90}, true);
    SelectAll(shape);
    float box[4];
    CenterShapesInGridBounds(true, box);
    const float* g = settings()->workspaceBounds;
    float b[6];
    ResetExtentBox(b);
    GetLayersBounds(layer(), true, b, false);
    // Bounds are stored as y, x, z, minima first, so 1 and 4 are the two x edges. The expected
    // centre uses whole numbers: each edge is rounded, then the width is halved without its
    // fraction. Edges 0 and 101 would give 50, not 50.5.
    EXPECT_NEAR((b[1] + b[4]) / 2, static_cast<int>(g[1] + 0.5f) + (static_cast<int>(g[4] + 0.5f) - static_cast<int>(g[1] + 0.5f)) / 2, 0.01);
    EXPECT_FLOAT_EQ(shape->firstPoint->y, -30.0f) << "the floor plane keeps heights";
    EXPECT_LT(box[0], box[2]) << "the new view bounds come back";

    // Lowest point at y = 12 (y grows downwards): up by 12.
    for (PathPoint* p = shape->firstPoint; p; p = p->next) {
        p->y = p == shape->firstPoint ? 12.0f : 2.0f;
    }
    // The heights were written straight into the points, so the stored bounds are brought up to
    // date before the shapes are placed by them.
    UpdateObjectBounds(shape, false, false);
    RestShapesOnFloor(true, box);
    // The lowest point decides the shift for the whole shape: 12 becomes 0, and 2 becomes -10.
    EXPECT_FLOAT_EQ(shape->firstPoint->y, 0.0f);
    EXPECT_FLOAT_EQ(PointAt(shape, 1)->y, -10.0f);
    EXPECT_EQ(settings()->drawingPlane, kFloorPlane) << "the plane is put back";
}

TEST_F(EditingTest, FittingTheViewCentresOnTheDetectableShapes) {
    g_Camera.PerspectiveView = false;
    const float zoom = settings()->zoom;
    PlanObject* hidden = AddSquare(0, 0, 40);
    // A single undetectable point takes the whole square out of the fit, which leaves no shape to
    // fit to.
    hidden->firstPoint->detectable = 0;
    FitViewToShapes(true);
    EXPECT_FLOAT_EQ(g_Camera.RotationOrigin[0], 0.0f);
    EXPECT_FLOAT_EQ(g_Camera.RotationOrigin[1], settings()->workspaceBounds[0] / 6.0f) << "no detectable shape";
    EXPECT_FLOAT_EQ(settings()->zoom, zoom);

    // Spans 100 to 140 and 20 to 60, so its centre is (120, 40). If the hidden square at 0 to 40
    // counted too, the x centre would be 70. The rotation origin is kept in zoomed units, hence
    // the factor.
    AddSquare(100, 20, 40);
    FitViewToShapes(false);
    EXPECT_FLOAT_EQ(g_Camera.RotationOrigin[0], 120.0f * zoom);
    EXPECT_FLOAT_EQ(g_Camera.RotationOrigin[2], 40.0f * zoom);
}

TEST_F(EditingTest, FacingsAreThoseOfTheStartOrientationWhateverTheView) {
    g_Camera.ViewTilt = 90.0f;
    g_Camera.ViewTurn = 0.0f;
    g_Camera.PerspectiveView = true;
    // Two rows of three points: a triangle on the floor and its copy 10 higher.
    PlanObject* solid = AddShape({0, 0, 0, 10, 0, 0, 10, 0, 10, 0, -10, 0, 10, -10, 0, 10, -10, 10}, true, 2);
    solid->capped = 1;
    // Starts from 0 so that a value left by the creation of the shape cannot pass for a computed
    // one.
    solid->facing = 0;
    RecomputeFacings(layer());
    EXPECT_NE(solid->facing, 0);
    const int16_t reference = solid->facing;
    EXPECT_FLOAT_EQ(g_Camera.ViewTilt, 90.0f) << "the view is put back";
    EXPECT_TRUE(g_Camera.PerspectiveView);
    // Reset again. Otherwise the old result would satisfy the last check even if nothing were
    // computed.
    solid->facing = 0;
    g_Camera.ViewTilt = 20.0f;
    g_Camera.ViewTurn = 330.0f;
    g_Camera.PerspectiveView = false;
    // The angles were written straight into the camera, so the rotation is set up again to make
    // this view the current one.
    SetupViewRotation();
    UpdateShapeFacing(solid);
    EXPECT_EQ(solid->facing, reference);
}

TEST_F(EditingTest, GridRoundingTakesHalfwayPointsDown) {
    settings()->drawingPlane = kFloorPlane;
    settings()->snapSpacingH = DisplayLength(12.0f);
    settings()->snapSpacingV = DisplayLength(12.0f);
    const struct {
        float in;
        float out;
    } kCases[] = {{17.9f, 12.0f}, {18.0f, 12.0f}, {18.1f, 24.0f}, {-5.0f, 0.0f}, {-7.0f, -12.0f}};
    for (const auto& c : kCases) {
        float x = c.in, y = 5.0f, z = c.in;
        ASSERT_TRUE(SnapPointToGrid(settings(), &x, &y, &z));
        EXPECT_NEAR(x, c.out, 1e-3) << c.in;
        EXPECT_NEAR(z, c.out, 1e-3) << c.in;
        EXPECT_FLOAT_EQ(y, 5.0f) << "the floor plane keeps the height";
    }
    // One axis without a spacing switches rounding off for both, so x keeps 17.9 although its own
    // spacing is still 12.
    settings()->snapSpacingV = 0.0f;
    float x = 17.9f, y = 0.0f, z = 0.0f;
    EXPECT_FALSE(SnapPointToGrid(settings(), &x, &y, &z));
    EXPECT_FLOAT_EQ(x, 17.9f);
}

TEST_F(EditingTest, FlipReflectsSelectedPointsAndTheirTangentsAboutTheCentre) {
    settings()->drawingPlane = kFrontPlane;
    PlanObject* shape = AddShape({0, 0, 0, 10, -4, 0, 4, -8, 0}, true);
    SelectAll(shape);
    PointAt(shape, 1)->curveA[0] = 3.0f;
    // The flip reads its centre from this global, horizontal first, so it has to be set before the
    // operation. About 7 the x values 0 and 10 become 14 and 4; a tangent is an offset, so it only
    // changes its sign.
    g_FlipCentre[0] = 7.0f;
    g_FlipCentre[1] = -2.0f;
    ApplyOperationToSelection(layer(), true, kOpFlipHorizontal, settings());
    EXPECT_FLOAT_EQ(PointAt(shape, 0)->x, 14.0f);
    EXPECT_FLOAT_EQ(PointAt(shape, 1)->x, 4.0f);
    EXPECT_FLOAT_EQ(PointAt(shape, 1)->curveA[0], -3.0f);
    EXPECT_FLOAT_EQ(PointAt(shape, 1)->y, -4.0f);
    ApplyOperationToSelection(layer(), true, kOpFlipVertical, settings());
    // About -2 the height -8 becomes 2 * -2 + 8 = 4.
    EXPECT_FLOAT_EQ(PointAt(shape, 2)->y, 4.0f) << "y' = 2c - y";
}

TEST_F(EditingTest, DuplicatesChainCopiesWithTheirMembersAndSelectOnlyTheNewShapes) {
    settings()->drawingPlane = kFloorPlane;
    settings()->duplicateOffsetX = DisplayLength(1.0f);
    settings()->duplicateOffsetY = DisplayLength(2.0f);
    settings()->duplicateCount = 3;
    PlanObject* a = AddSquare(0, 0, 4);
    PlanObject* b = AddSquare(10, 0, 4);
    PlanObject* group = Group({a, b});
    AddSquare(50, 50, 4);
    SelectAll(group);

    // Taken before the copies exist: SelectShapesAfter uses this count as the line between the old
    // shapes and the new ones.
    const int32_t before = CountDocumentShapes();
    ApplyDuplicateOperation(layer(), kOpDuplicate, settings());
    SelectShapesAfter(before);

    const std::vector<PlanObject*> shapes = Shapes(layer());
    // The group and the single square were there before, and the three copies of the group follow
    // them at the end of the layer.
    ASSERT_EQ(shapes.size(), 5u);
    EXPECT_FALSE(HasSelectedPointDeep(shapes[0]));
    EXPECT_FALSE(HasSelectedPointDeep(shapes[1]));
    for (int k = 1; k <= 3; k++) {
        // Copy k is moved by k times the offset (1, 2), each one a step on from the copy before.
        // Copy 3 starts at (3, 6), and its second member at x 13.
        PlanObject* copy = shapes[1 + k];
        ASSERT_EQ(copy->kind, kShapeGroup);
        EXPECT_TRUE(HasSelectedPointDeep(copy));
        ASSERT_NE(copy->firstChild, nullptr);
        ASSERT_NE(copy->firstChild->next, nullptr);
        EXPECT_EQ(copy->firstChild->parent, copy);
        EXPECT_NEAR(copy->firstChild->firstPoint->x, 1.0f * k, 1e-4);
        EXPECT_NEAR(copy->firstChild->firstPoint->z, 2.0f * k, 1e-4);
        EXPECT_NEAR(copy->firstChild->next->firstPoint->x, 10.0f + k, 1e-4);
    }
    // The source group counts 3 with its two members, the single square 1, and each of the three
    // copies 3 again, 13 in all.
    EXPECT_EQ(CountDesignShapes(), 3 + 1 + 3 * 3);
    EXPECT_TRUE(DesignChangedFlag);
}

TEST_F(EditingTest, NoCopyIsMadeBeyondTheCoordinateRange) {
    settings()->drawingPlane = kFloorPlane;
    // The copies would lie at 20000, 40000 and 60000. The second is already out of range, so the
    // source and one copy remain.
    settings()->duplicateOffsetX = DisplayLength(20000.0f);
    settings()->duplicateOffsetY = 0.0f;
    settings()->duplicateCount = 3;
    PlanObject* shape = AddSquare(0, 0, 4);
    SelectAll(shape);
    ApplyDuplicateOperation(layer(), kOpDuplicate, settings());
    EXPECT_EQ(CountDocumentShapes(), 2) << "only the copy at 20000 stays in range";
}

TEST_F(EditingTest, MirrorCopiesReflectAboutTheSelectionCentreAndAreDeselected) {
    settings()->drawingPlane = kFrontPlane;
    PlanObject* shape = AddShape({0, 0, 0, 10, 0, 0, 10, -5, 0}, true);
    SelectAll(shape);
    // The mirror reflects about the centre stored here, 2 * 5 - x, so the two ends of the base
    // change places. A horizontal mirror ignores the second value, and the height -5 is kept.
    g_FlipCentre[0] = 5.0f;
    g_FlipCentre[1] = -2.5f;
    ApplyDuplicateOperation(layer(), kOpMirrorHorizontal, settings());
    const std::vector<PlanObject*> shapes = Shapes(layer());
    ASSERT_EQ(shapes.size(), 2u);
    PlanObject* copy = shapes[1];
    EXPECT_FLOAT_EQ(PointAt(copy, 0)->x, 10.0f);
    EXPECT_FLOAT_EQ(PointAt(copy, 1)->x, 0.0f);
    EXPECT_FLOAT_EQ(PointAt(copy, 2)->y, -5.0f);
    EXPECT_FALSE(HasSelectedPointDeep(copy));
    EXPECT_FLOAT_EQ(PointAt(shape, 0)->x, 0.0f) << "the source stays";
}

TEST_F(EditingTest, GroupingAcrossLayersGathersOnTheActiveLayerAndMovesTheMembersLayer) {
    Layer* second = AddLayer("Second");
    PlanObject* a = AddSquare(0, 0, 4);
    PlanObject* b = AddSquare(10, 0, 4, second);
    PlanObject* inner = AddSquare(20, 0, 4, second);
    PlanObject* nested = Group({inner});
    // The group goes to the current layer, not to the one passed to the operation, which is only
    // where the visit begins.
    doc()->CurrentLayer = second;
    SelectAll(a);
    SelectAll(b);
    SelectAll(nested);
    EXPECT_FALSE(IsSelectionOnOneLayer());

    // These globals carry over from one operation to the next, so both are set to a known state.
    // The pending group is cleared again afterwards because it would point to a shape of this
    // test.
    g_PendingGroup = nullptr;
    g_GroupOnOwnLayer = false;
    ApplyDuplicateOperation(layer(), kOpGroup, settings());
    g_PendingGroup = nullptr;

    EXPECT_EQ(layer()->firstShape, nullptr);
    const std::vector<PlanObject*> shapes = Shapes(second);
    ASSERT_EQ(shapes.size(), 1u);
    PlanObject* group = shapes[0];
    EXPECT_EQ(group->kind, kShapeGroup);
    EXPECT_EQ(group->firstChild, a) << "members keep the order of visiting";
    EXPECT_EQ(a->layer, second);
    EXPECT_EQ(inner->layer, second);
    // The new group, both squares, the nested group and its member. The nested group is kept whole
    // and not taken apart, and its member changes layer too.
    EXPECT_EQ(CountShapeTree(group), 5);
    EXPECT_TRUE(IsSelectionOnOneLayer());
    EXPECT_EQ(FindShapeLayer(inner), second);
}

// The hidden layer is the last one in the design. Bringing to front must stop at the layer before
// it, where the group is put behind the shape already there.
TEST_F(EditingTest, RestackingMovesShapesBetweenTheOuterVisibleLayers) {
    Layer* second = AddLayer("Second");
    AddLayer("Hidden")->visible = 0;
    AddSquare(0, 0, 4, second);
    PlanObject* member = AddSquare(0, 0, 4);
    PlanObject* group = Group({member});
    SelectAll(group);
    ApplyDuplicateOperation(layer(), kOpBringToFront, settings());
    EXPECT_EQ(Shapes(second).back(), group);
    EXPECT_EQ(member->layer, second);
    EXPECT_FALSE(HasSelectedPointDeep(group));
    // Restacking drops the selection, so the group has to be selected again before it can be sent
    // back.
    SelectAll(group);
    ApplyDuplicateOperation(layer(), kOpSendToBack, settings());
    EXPECT_EQ(layer()->firstShape, group);
    EXPECT_EQ(member->layer, layer());
}

TEST_F(EditingTest, MovingTheSelectionToALayerTakesItsMembersAlong) {
    Layer* second = AddLayer("Second");
    PlanObject* member = AddSquare(0, 0, 4);
    PlanObject* group = Group({member});
    PlanObject* kept = AddSquare(9, 0, 4);
    SelectAll(group);
    // 10002 leads to the second layer of the design, and 10009 further down to a layer that does
    // not exist.
    MoveSelectionToLayer(10002);
    EXPECT_EQ(Shapes(layer()), std::vector<PlanObject*>{kept});
    EXPECT_EQ(Shapes(second), std::vector<PlanObject*>{group});
    EXPECT_EQ(member->layer, second);
    EXPECT_FALSE(HasSelectedPointDeep(group));
    SelectAll(kept);
    MoveSelectionToLayer(10009);
    EXPECT_EQ(kept->layer, layer()) << "no such layer: nothing moves";
}

TEST_F(EditingTest, DeletingSparesLockedShapesAndTakesGroupMembers) {
    PlanObject* locked = AddSquare(0, 0, 4);
    PlanObject* group = Group({AddSquare(9, 0, 4), AddSquare(20, 0, 4)});
    SelectAll(locked);
    SelectAll(group);
    // One locked point out of four protects the whole shape, although all its points are selected.
    PointAt(locked, 2)->locked = 1;
    ApplyDuplicateOperation(layer(), kOpClear, settings());
    EXPECT_EQ(Shapes(layer()), std::vector<PlanObject*>{locked});
}

TEST_F(EditingTest, DispatchersSkipInvisibleLayersAndAlwaysVisitMembers) {
    settings()->drawingPlane = kFloorPlane;
    Layer* hidden = AddLayer("Hidden");
    hidden->visible = 0;
    PlanObject* onHidden = AddSquare(0, 0, 4, hidden);
    PlanObject* unselected = AddSquare(0, 0, 4);
    PlanObject* member = AddSquare(0, 0, 4);
    PlanObject* group = Group({member});
    SelectAll(onHidden);
    // The group has no points of its own. The move reaches the square inside it only because the
    // dispatcher goes on to the members.
    SelectAll(group);
    ShapeCommandParams move = {};
    move.moveX = 5.0f;
    ApplyOperationToSelection(layer(), true, kOpMove, &move);
    EXPECT_FLOAT_EQ(onHidden->firstPoint->x, 0.0f);
    EXPECT_FLOAT_EQ(unselected->firstPoint->x, 0.0f);
    EXPECT_FLOAT_EQ(member->firstPoint->x, 5.0f);
    // Index 1 is the left edge. It was 0 before the move, so the bounds were worked out again from
    // the member after it had moved.
    EXPECT_FLOAT_EQ(group->extent3D[1], 5.0f) << "the group's bounds follow its members";
    // The selected shape on the hidden layer outlives the deletion as well: the same rule holds
    // for both dispatchers.
    ApplyDuplicateOperation(layer(), kOpClear, settings());
    EXPECT_EQ(Shapes(hidden).size(), 1u);
}

TEST_F(EditingTest, SmoothingGivesSelectedPointsTheirNeighboursChord) {
    // At this tension a tangent is half of the chord between the two neighbours. In the open path
    // the middle point has neighbours at x 0 and 10, so it gets 5. In the rectangle the first
    // point has the last one (x 0) and the second one (x 8), so it gets 4.
    settings()->curveTension = 5;
    struct SmoothCase {
        bool closed;
        int16_t kind;
        std::vector<float> xyz;
        int16_t kindAfter;
        float firstTangentX;   // curveB.x of the first point after smoothing
        float secondTangentX;
    };
    const SmoothCase kCases[] = {
        // An open polyline: its ends keep their tangents.
        {false, kShapeOpenPath, {0, 0, 0, 4, 0, 2, 10, 0, 0}, kShapeOpenPath, 0.0f, 5.0f},
        // A closed rectangle becomes a closed path and wraps around.
        {true, kShapeRectangle, {0, 0, 0, 8, 0, 0, 8, 0, 8, 0, 0, 8}, kShapeClosedPath, 4.0f, 4.0f},
        // Two points: nothing changes, kind included.
        {false, kShapeLine, {0, 0, 0, 8, 0, 0}, kShapeLine, 0.0f, 0.0f},
    };
    for (const SmoothCase& c : kCases) {
        PlanObject* shape = AddShape(c.xyz, c.closed, 1, nullptr, c.kind);
        SelectAll(shape);
        SmoothShape(shape);
        EXPECT_EQ(shape->kind, c.kindAfter);
        EXPECT_FLOAT_EQ(PointAt(shape, 0)->curveB[0], c.firstTangentX);
        EXPECT_FLOAT_EQ(PointAt(shape, 1)->curveB[0], c.secondTangentX);
        EXPECT_FLOAT_EQ(PointAt(shape, 1)->curveA[0], c.secondTangentX);
        EXPECT_FLOAT_EQ(PointAt(shape, 1)->curveB[1], 0.0f) << "the spread-least plane's third axis stays";
        // Only the first point leaves the selection, so removing the smoothing must clear the
        // second tangent and leave the first.
        PointAt(shape, 0)->selected = 0;
        UnsmoothShape(shape);
        EXPECT_FLOAT_EQ(PointAt(shape, 0)->curveB[0], c.firstTangentX) << "an unselected point keeps its tangent";
        EXPECT_FLOAT_EQ(PointAt(shape, 1)->curveB[0], 0.0f);
        FreeShape(shape);
    }
}

// 360 degrees are four quarters of four rows plus the profile itself, 17 rows. 45 degrees start
// one quarter and give 5, and even a sweep of 0 gives one quarter's rows.
TEST_F(EditingTest, RevolvingAddsFourRowsPerStartedQuarterTurn) {
    settings()->drawingPlane = kFloorPlane;
    const struct {
        float degrees;
        int rows;
        float lastAngle;   // of the last row's first point about the centre, degrees
    } kCases[] = {{360.0f, 17, 0.0f}, {45.0f, 5, 45.0f}, {-90.0f, 5, -90.0f}, {0.0f, 5, 0.0f}};
    for (const auto& c : kCases) {
        PlanObject* shape = AddShape({10, 0, 0, 10, -5, 0, 12, -8, 0}, false);
        PointTransformParams turn = {};
        turn.sweep = c.degrees * 0.017453292519943295f;
        // The second argument is false here, so the operation also takes the shape although
        // nothing has selected it.
        ApplyOperationToSelection(layer(), false, kOpRevolve, &turn);
        EXPECT_EQ(shape->pointRows, c.rows) << c.degrees;
        EXPECT_EQ(shape->pointCount, 3 * c.rows);
        EXPECT_EQ(shape->smooth, 1);
        // The last row begins after all the others, at index 48 when there are 17 rows.
        const PathPoint* last = PointAt(shape, 3 * (c.rows - 1));
        // A positive sweep turns from +x towards -z, so z is negated to get the angle with its
        // sign. After a full turn the last row lies on the first again, and the angle is 0.
        const float angle = std::atan2(-last->z, last->x) * 57.29578f;
        EXPECT_NEAR(angle, c.lastAngle, 0.01) << c.degrees;
        EXPECT_NEAR(std::hypot(last->x, last->z), 10.0f, 1e-3);
        FreeShape(shape);
    }
    PlanObject* solid = AddShape({0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0}, false, 2);
    PointTransformParams turn = {};
    turn.sweep = 3.0f;
    RevolveShape(solid, &turn);
    EXPECT_EQ(solid->pointRows, 2) << "a solid is not revolved again";
    EXPECT_EQ(solid->pointCount, 4);

    // The centre at -2000 makes the radius 33000, so a half turn would reach -35000. The refusal
    // is complete: no rows are added up to the limit, and the shape stays a flat profile.
    PlanObject* distant = AddShape({31000, 0, 0, 31000, -5, 0}, false);
    turn.sweep = 3.14159f;
    turn.centreX = -2000.0f;
    RevolveShape(distant, &turn);
    EXPECT_EQ(distant->pointRows, 1) << "a revolution reaching past 32000 is not made";
    EXPECT_EQ(distant->pointCount, 2);
}

TEST_F(EditingTest, ExtrudingStepsAlongTheProfileNormalOrItsProjection) {
    // Three points on a line span no plane and so have no normal. The projection stored in the
    // shape decides instead, and for the front plane that is a step along z.
    PlanObject* collinear = AddShape({0, 0, 0, 5, 0, 0, 9, 0, 0}, false);
    collinear->projection = kFrontPlane;
    collinear->firstPoint->materialA = 7;
    ExtrudeShape(collinear, 10.0f, 3);
    // Three segments make four rows, as the profile stays the first one. The depth is given per
    // segment, so the rows lie at z 0, 10, 20 and 30.
    EXPECT_EQ(collinear->pointRows, 4);
    EXPECT_EQ(collinear->smooth, 1);
    for (int row = 0; row < 4; row++) {
        EXPECT_FLOAT_EQ(PointAt(collinear, 3 * row)->z, 10.0f * row);
        EXPECT_EQ(PointAt(collinear, 3 * row)->materialA, 7) << "copies keep their source's material";
    }

    // Either turning of a front profile goes towards +z; a floor profile goes up (-y).
    const std::vector<float> kFrontTurns[] = {{0, 0, 0, 4, 0, 0, 4, -4, 0}, {0, 0, 0, 4, -4, 0, 4, 0, 0}};
    for (const auto& xyz : kFrontTurns) {
        PlanObject* front = AddShape(xyz, true);
        ExtrudeShape(front, 6.0f, 1);
        EXPECT_EQ(front->pointRows, 2);
        EXPECT_EQ(front->smooth, 0) << "one segment leaves smooth as it was";
        EXPECT_FLOAT_EQ(PointAt(front, 3)->z, 6.0f);
    }
    PlanObject* floor = AddSquare(0, 0, 4);
    ExtrudeShape(floor, 6.0f, 2);
    EXPECT_FLOAT_EQ(PointAt(floor, 4)->y, -6.0f);
    EXPECT_FLOAT_EQ(PointAt(floor, 8)->y, -12.0f);

    // Counts outside 1..1000 and rows beyond the coordinate range make nothing.
    for (int count : {0, -2, 1001}) {
        PlanObject* shape = AddSquare(0, 0, 4);
        ExtrudeShape(shape, 1.0f, count);
        EXPECT_EQ(shape->pointRows, 1) << count;
        EXPECT_EQ(shape->pointCount, 4) << count;
    }
    PlanObject* tall = AddSquare(0, 0, 4);
    // Each segment is within limits and so is the count, but 100 steps of 400 end at 40000. The
    // check has to cover the last row before the first one is made.
    ExtrudeShape(tall, 400.0f, 100);
    EXPECT_EQ(tall->pointRows, 1);
    EXPECT_EQ(tall->pointCount, 4);

    settings()->drawingPlane = kSidePlane;
    PlanObject* once = AddSquare(0, 0, 4);
    // This function goes by the drawing plane, not by the profile's normal: the square lies on the
    // floor, yet it is extended along x. Point 5 is the copy of point 1, so 4 - 3 = 1.
    ExtrudeShapeOnce(once, -3.0f);
    EXPECT_EQ(once->pointRows, 2);
    EXPECT_FLOAT_EQ(PointAt(once, 5)->x, 1.0f) << "the tool adds the depth along x in the side plane";
}

TEST_F(EditingTest, AlignObjectsMovesEachSelectedBodyToTheAnchorsSide) {
    settings()->drawingPlane = kFloorPlane;
    PlanObject* anchor = AddSquare(10, 0, 4);
    PlanObject* member = AddSquare(0, 3, 2);
    PlanObject* other = AddSquare(5, 0, 2);
    PlanObject* group = Group({member, other});
    PlanObject* unselected = AddSquare(40, 40, 2);
    SelectAll(anchor);
    SelectAll(group);
    // Set by hand, as SelectAll does not choose an anchor.
    g_AnchorShape = anchor;

    // The group spans x from 0 to 7 and the anchor starts at 10, so both members move by 10 and
    // keep their distance of 5.
    ASSERT_TRUE(AlignSelectionToAnchor(5488)); // left
    EXPECT_FLOAT_EQ(member->firstPoint->x, 10.0f) << "the group aligns as one body";
    EXPECT_FLOAT_EQ(other->firstPoint->x, 15.0f);
    EXPECT_FLOAT_EQ(anchor->firstPoint->x, 10.0f);
    EXPECT_FLOAT_EQ(unselected->firstPoint->x, 40.0f);

    // The front is the largest z. The group reaches 5 and the anchor 4, so the group moves by -1
    // and the member goes from 3 to 2.
    ASSERT_TRUE(AlignSelectionToAnchor(5493)); // front
    EXPECT_FLOAT_EQ(member->firstPoint->z, 2.0f) << "the group's front (z 5) meets the anchor's (z 4)";

    SelectShape(anchor, kDeselect, false);
    EXPECT_FALSE(AlignSelectionToAnchor(5488)) << "a deselected anchor aligns nothing";
    g_AnchorShape = nullptr;
}

// The square covers x 5 to 9 and z 13 to 17 on a grid of 12. Its near corner goes to (0, 12). On
// the far side 9 goes up to 12 and 17 down to 12, which puts the first corner at 8 in both
// directions. Each command picks one of the four combinations.
TEST_F(EditingTest, AlignToGridPutsTheChosenCornerOnTheSnapGrid) {
    settings()->drawingPlane = kFloorPlane;
    settings()->zoom = 1.0f;
    settings()->snapSpacingH = DisplayLength(12.0f);
    settings()->snapSpacingV = DisplayLength(12.0f);
    const struct {
        int command;
        float x, z;   // the square's corner afterwards
    } kCases[] = {{5140, 0.0f, 12.0f}, {5142, 8.0f, 8.0f}, {5141, 8.0f, 12.0f}, {5143, 0.0f, 8.0f}};
    for (const auto& c : kCases) {
        PlanObject* shape = AddSquare(5.0f, 13.0f, 4.0f);
        SelectAll(shape);
        AlignSelectionToGrid(c.command);
        EXPECT_NEAR(shape->firstPoint->x, c.x, 1e-3) << c.command;
        EXPECT_NEAR(shape->firstPoint->z, c.z, 1e-3) << c.command;
        FreeShape(shape);
    }
}

TEST_F(EditingTest, ExchangeGroupNumbersComeBackAsOneGroupEach) {
    Layer* second = AddLayer("Second");
    const int32_t kNumbers[] = {1, 1, 2, 2, 3};
    for (int32_t n : kNumbers) {
        // The squares are loose shapes on the layer at this stage; only the numbers say which
        // belong together.
        AddSquare(static_cast<float>(n * 10), 0, 4, second)->groupNumber = n;
    }
    // Its member carries the number 0, so the group is taken apart and nothing gathers the square
    // again.
    PlanObject* old = Group({AddSquare(0, 30, 4)});
    old->firstChild->groupNumber = 0;
    RegroupByGroupNumber();

    EXPECT_EQ(Shapes(layer()).size(), 1u) << "the old group is dissolved";
    EXPECT_NE(layer()->firstShape->kind, kShapeGroup);
    int groups = 0;
    int shapes = 0;
    for (PlanObject* shape : Shapes(second)) {
        if (shape->kind == kShapeGroup) {
            groups++;
            // The group and its two members. The number 3 occurs only once, so that square stays
            // on the layer by itself and keeps its number.
            EXPECT_EQ(CountShapeTree(shape), 3);
            EXPECT_EQ(shape->firstChild->groupNumber, shape->firstChild->next->groupNumber);
        } else {
            shapes++;
            EXPECT_EQ(shape->groupNumber, 3);
        }
    }
    EXPECT_EQ(groups, 2) << "each number its own group";
    EXPECT_EQ(shapes, 1);
    EXPECT_FALSE(HasSelectedPointDeep(second->firstShape));
}

TEST_F(EditingTest, InterruptChecksKeepWhatTheProgramStillNeeds) {
    HWND window = CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    MSG m;
    // Empties the queue of this thread first, as a message left by earlier windows would be taken
    // for the input posted below.
    while (PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) {
    }
    PostMessageA(window, WM_MOUSEMOVE, 0, 0);
    EXPECT_FALSE(PeekInterruptInput(&m)) << "a mouse move is dropped";
    PostMessageA(window, WM_LBUTTONDOWN, 0, 0);
    EXPECT_TRUE(PeekInterruptInput(&m));

    // A registered message has a number far above those of mouse and keys. It is not input and
    // must not interrupt, but its receiver still needs it, so it may not be dropped either.
    const UINT close = RegisterWindowMessageA("WORKSHOP TEST REQUEST");
    PostMessageA(window, close, 0, 0);
    EXPECT_FALSE(PeekInterruptInput(&m));
    PostMessageA(window, WM_RBUTTONDOWN, 0, 0);
    EXPECT_TRUE(PeekInterruptInput(&m)) << "a click behind the registered message is still seen";
    EXPECT_EQ(m.message, static_cast<UINT>(WM_RBUTTONDOWN));
    // The filter names this one message, so finding it proves that both checks above left it in
    // the queue. It is removed here to keep it out of the steps below.
    EXPECT_TRUE(PeekMessageA(&m, nullptr, close, close, PM_REMOVE)) << "a registered message stays queued";

    // Looking for input can run into the quit message. Swallowing it would keep the program from
    // ending, so it has to come back with the same exit code, which is in wParam.
    PostQuitMessage(3);
    EXPECT_FALSE(PeekClickOrKey(&m));
    EXPECT_TRUE(PeekMessageA(&m, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) << "the quit is posted again";
    EXPECT_EQ(m.wParam, 3u);

    // Asking for Escape uses up the key it finds, whatever it is: the A is gone although the
    // answer is no.
    PostMessageA(window, WM_KEYDOWN, 'A', 0);
    EXPECT_FALSE(IsEscapePressed());
    EXPECT_FALSE(PeekMessageA(&m, nullptr, WM_KEYDOWN, WM_KEYDOWN, PM_NOREMOVE)) << "another key is taken";
    PostMessageA(window, WM_KEYDOWN, VK_ESCAPE, 0);
    EXPECT_TRUE(IsEscapePressed());
    DestroyWindow(window);
}

} // namespace workshop_test
