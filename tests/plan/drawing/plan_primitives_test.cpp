// The plan's line primitives: clipping, export routing, curve pieces, half pens, guide lines and
// the drawing flags.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "../plan_canvas.h"
#include "core/app/app_state.h"
#include "core/edits/point_drag_transforms.h"
#include "core/ids/object_kinds.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "exchange/dxf_export_sink.h"
#include "plan/drawing/plan_primitives.h"

namespace {

class PlanPrimitivesTest : public PlanCanvasTest {
protected:
    // Draws the span P to Q of a polyline through the export sink and returns its pieces.
    int PiecesOf(PlanObject* obj, bool rung) {
        g_App.dxfExportActive = 1;
        g_App.exportCollecting = 1;
        if (rung) {
            DrawObjectRung(dc_, obj, obj->FirstPoint, obj->FirstPoint->Next, kDrawEveryObject, nullptr);
        } else {
            DrawOutlineSegment(dc_, obj, obj->FirstPoint, obj->FirstPoint->Next, kDrawEveryObject, nullptr);
        }
        const int pieces = PendingExportPointCount() - 1;
        const ExportPolylineRecord record = {};
        WriteExportPolyline(&record);
        g_App.dxfExportActive = 0;
        g_App.exportCollecting = 0;
        return pieces;
    }
};

TEST_F(PlanPrimitivesTest, FarSegmentsAreCutAtTheReachOfTheViewNotDroppedNorWrapped) {
    // Beyond 16 bits, across the whole view and back: drawn where they cross the canvas.
    DrawPlanLineSegment(dc_, 10, 0, 10, 29999.9f, 0, 10, 0);
    DrawPlanLineSegment(dc_, 10, 0, 20, 70000.0f, 0, 20, 0);
    DrawPlanLineSegment(dc_, -90000.0f, 0, 30, 90000.0f, 0, 30, 0);
    EXPECT_EQ(kWidth - 10, InkIn(0, 10, kWidth, 11));
    EXPECT_EQ(kWidth - 10, InkIn(0, 20, kWidth, 21));
    EXPECT_EQ(kWidth, InkIn(0, 30, kWidth, 31));
    // Wholly beyond the reach: nothing, where cutting to 16 bits would have wrapped 65536 + 100 to
    // 100 and drawn it across the view.
    DrawPlanLineSegment(dc_, 65636.0f, 0, 40, 65736.0f, 0, 40, 0);
    DrawPlanLineSegment(dc_, 100, 0, 65586.0f, 200, 0, 65586.0f, 0);
    EXPECT_EQ(0, InkIn(0, 40, kWidth, 41));
    EXPECT_EQ(0, InkIn(0, 50, kWidth, 51));

    // A target scrolled far away keeps what lies in its view: the reach follows its origin.
    SetWindowOrgEx(dc_, 60000, 0, nullptr);
    DrawPlanLineSegment(dc_, 60010, 0, 60, 200000.0f, 0, 60, 0);
    SetWindowOrgEx(dc_, 0, 0, nullptr);
    EXPECT_EQ(kWidth - 10, InkIn(0, 60, kWidth, 61));

    // On paper too: at a print scale of 10 a point 4,000 units out lies at 40,000 on the page.
    HDC page = CreateCompatibleDC(dc_);
    HBITMAP sheet = CreateCompatibleBitmap(dc_, 100, 20);
    HGDIOBJ previousSheet = SelectObject(page, sheet);
    PatBlt(page, 0, 0, 100, 20, WHITENESS);
    SetWindowOrgEx(page, 39950, 0, nullptr);
    SelectObject(page, GetStockObject(BLACK_PEN));
    g_App.printMode = 1;
    g_App.printDC = page;
    g_App.printScaleX = g_App.printScaleY = 10.0f;
    DrawPlanLineSegment(dc_, 3990, 0, 1, 4010, 0, 1, 0);
    g_App.printMode = 0;
    g_App.printDC = nullptr;
    SetWindowOrgEx(page, 0, 0, nullptr);
    EXPECT_EQ(RGB(0, 0, 0), GetPixel(page, 50, 10));
    EXPECT_EQ(RGB(255, 255, 255), GetPixel(page, 50, 5));
    SelectObject(page, previousSheet);
    DeleteObject(sheet);
    DeleteDC(page);

    // The export is in plan units and comes before the cut.
    PlanObject* line = Outline(ObjectKind::Polyline, false, {{0, 0, 0}, {1, 0, 0}});
    g_App.dxfExportActive = 1;
    g_App.exportCurrentObject = line;
    DrawPlanLineSegment(dc_, 10, 0, 70, 70000.0f, 0, 70, 0);
    ASSERT_EQ(1u, CallsOf("WriteExportStyledSegment").size());
    EXPECT_EQ(70000.0f, CallsOf("WriteExportStyledSegment")[0].values[2]);
}

TEST_F(PlanPrimitivesTest, ExportRoutingFollowsTheDrawingState) {
    PlanObject* dimension = Outline(ObjectKind::LengthDimension, false, {{0, 0, 0}, {1, 0, 0}});
    PlanObject* floor = Outline(ObjectKind::Floor, true, {{0, 0, 0}, {1, 0, 0}});
    const struct {
        uint8_t exporting, collecting, printing;
        PlanObject* current;
        const char* expected;   // the sink that receives the segment; null for none
        bool drawn;             // the segment shows on the canvas
    } kCases[] = {
        {1, 1, 0, floor, "pending", true},
        {1, 0, 0, dimension, "WriteExportLineRecord", true},
        {1, 0, 0, floor, "WriteExportStyledSegment", true},
        {1, 0, 0, nullptr, nullptr, true},
        {0, 0, 0, floor, nullptr, true},
        {1, 1, 1, floor, nullptr, false},   // while printing, nothing goes to the export or the canvas
    };
    for (const auto& c : kCases) {
        Clear();
        calls_.clear();
        g_App.dxfExportActive = c.exporting;
        g_App.exportCollecting = c.collecting;
        g_App.printMode = c.printing;
        g_App.exportCurrentObject = c.current;
        DrawPlanLineSegment(dc_, 10, 0, 10, 100, 0, 10, 0);
        const bool pending = PendingExportPointCount() == 2;
        const ExportPolylineRecord record = {};
        WriteExportPolyline(&record);
        calls_.pop_back();
        std::string reached = pending ? "pending" : calls_.empty() ? "" : calls_[0].service;
        EXPECT_EQ(c.expected ? c.expected : "", reached) << int(c.exporting) << int(c.collecting) << int(c.printing);
        EXPECT_EQ(c.drawn, InkIn(0, 10, kWidth, 11) > 0);
    }
}

TEST_F(PlanPrimitivesTest, CurvedSpansAreDrawnInEightToTwentyPieces) {
    PlanObject* curve = Outline(ObjectKind::Polyline, false, {{0, 0, 0}, {200, 0, 0}});
    curve->FirstPoint->ControlB[kAxisY] = 100;
    const struct {
        int16_t curveSteps;
        float zoom;
        uint8_t outlineOnly;
        bool rung;
        int pieces;
    } kCases[] = {
        {10, 1, 0, false, 10}, {50, 1, 0, false, 20}, {4, 1, 0, false, 8},
        {16, 0.5f, 0, false, 8},    // the zoom takes them down to 8
        {30, 1, 1, false, 15},      // halved for bare outlines
        {4, 1, 0, true, 4},         // a rung takes the steps as they are
        {7, 1, 1, true, 3},
    };
    for (const auto& c : kCases) {
        doc_.settings->CurveSegments = c.curveSteps;
        doc_.settings->PlanZoom = c.zoom;
        g_App.outlineOnlyPass = c.outlineOnly;
        EXPECT_EQ(c.pieces, PiecesOf(curve, c.rung)) << c.curveSteps << (c.rung ? " rung" : "");
    }
    // A straight span is one piece whatever the steps.
    curve->FirstPoint->ControlB[kAxisY] = 0;
    EXPECT_EQ(1, PiecesOf(curve, false));
}

TEST_F(PlanPrimitivesTest, OutlineSegmentsDrawDraggedCopiesAndLeaveThePointsAlone) {
    PlanObject* line = Outline(ObjectKind::Polyline, false, {{20, 0, 20}, {120, 0, 20}});
    DragRecord drag = {};
    drag.dragCurrent[kAxisY] = 100;
    DrawOutlineSegment(dc_, line, line->FirstPoint, line->FirstPoint->Next, kDrawEveryObject | kDragMove, &drag);
    EXPECT_EQ(0, InkIn(0, 20, kWidth, 21));
    EXPECT_EQ(100, InkIn(0, 120, kWidth, 121));
    EXPECT_EQ(20.0f, line->FirstPoint->Y);
}

TEST_F(PlanPrimitivesTest, FenceGatesTakeAThreePixelPenAndStairsAnArrowhead) {
    PlanObject* fence = Outline(ObjectKind::Fence, false, {{20, 0, 50}, {120, 0, 50}, {220, 0, 50}});
    fence->FirstPoint->SegmentKind = 6;
    DrawOutlineSegment(dc_, fence, fence->FirstPoint, fence->FirstPoint->Next, kDrawEveryObject, nullptr);
    DrawOutlineSegment(dc_, fence, fence->FirstPoint->Next, fence->FirstPoint->Next->Next, kDrawEveryObject, nullptr);
    EXPECT_EQ(3, InkIn(70, 40, 71, 60));   // the gate
    EXPECT_EQ(1, InkIn(170, 40, 171, 60)); // the fence beyond it, in the canvas' own pen

    PlanObject* stair = Outline(ObjectKind::Stairway, false, {{0, 0, 0}, {50, 0, 0}});
    stair->Subkind = kSubkindStraightStair;
    DrawOutlineSegment(dc_, stair, stair->FirstPoint, stair->FirstPoint->Next, kDrawEveryObject, nullptr);
    EXPECT_GT(InkIn(5, 0, 50, 22), 0);  // the direction arrowhead at its end, pointing back
}

TEST_F(PlanPrimitivesTest, HalfPenOffsetsAndTheDrawingFlags) {
    const struct {
        int16_t width, expected;
    } kWidths[] = {{1, 7}, {2, -1}, {3, -1}, {5, -2}, {0, 7}};
    for (const auto& c : kWidths) {
        int16_t a = 7, b = 7;
        HalfWidthOffsets(c.width, &a, &b);
        EXPECT_EQ(c.expected, a) << c.width;
        EXPECT_EQ(c.expected, b) << c.width;
    }
    PlanObject* obj = Outline(ObjectKind::Polyline, false, {{0, 0, 0}, {1, 0, 0}});
    EXPECT_TRUE(ShouldDrawObject(obj, kDrawEveryObject));
    EXPECT_FALSE(ShouldDrawObject(obj, kDrawSelectedOnly));
    obj->FirstPoint->Selected = 1;
    EXPECT_TRUE(ShouldDrawObject(obj, kDrawSelectedOnly));
    EXPECT_FALSE(ShouldDrawObject(obj, 0));
    doc_.viewModeFlag = 1;   // the quick-start screen shows every object
    EXPECT_TRUE(ShouldDrawObject(obj, 0));
    EXPECT_FALSE(ShouldDrawObject(nullptr, kDrawEveryObject));
}

TEST_F(PlanPrimitivesTest, ObjectsMeetAClipRectangleByTheirZoomedBoundsGrownByAPixel) {
    PlanObject* obj = Outline(ObjectKind::Polyline, false, {{0, 0, 0}, {1, 0, 0}});
    const float bounds[4] = {100, 100, 200, 200};  // top, left, bottom, right
    memcpy(obj->Bounds2D, bounds, sizeof bounds);
    const RECT beside = {200, 150, 300, 160};
    const RECT farther = {201, 150, 300, 160};
    EXPECT_TRUE(IsObjectInClipRect(obj, &beside));
    EXPECT_FALSE(IsObjectInClipRect(obj, &farther));
    doc_.settings->PlanZoom = 0.5f;
    const RECT zoomed = {50, 50, 60, 60};
    EXPECT_TRUE(IsObjectInClipRect(obj, &zoomed));
    obj->Kind = ObjectKind::DimensionSegment;  // dimension parts always show
    EXPECT_TRUE(IsObjectInClipRect(obj, &farther));
}

} // namespace
