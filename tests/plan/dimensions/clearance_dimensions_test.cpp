// The clearances of a dragged wall segment, the band of a wall segment and the wire box of an
// extent.
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "../plan_canvas.h"
#include "core/edits/selection.h"
#include "core/ids/object_kinds.h"
#include "core/needs/needs_selection.h"
#include "core/needs/needs_shell.h"
#include "core/records/layers.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/units/plan_units.h"
#include "plan/dimensions/clearance_dimensions.h"
#include "support/test_windows.h"

namespace {

class ClearanceDimensionsTest : public PlanCanvasTest {
protected:
    void SetUp() override {
        PlanCanvasTest::SetUp();
        doc_.activeLayer = Floor(0);
        // ViewPixels reads back from this window's DC, so the window must be visible and not
        // covered by others.
        view_ = CreateWindowExA(WS_EX_TOPMOST, "STATIC", "", WS_POPUP | WS_VISIBLE, 0, 0, kWidth, kHeight, nullptr,
                                nullptr, nullptr, nullptr);
        ASSERT_NE(nullptr, view_);
        SetPlanViewWindow(view_);
        // Pending paint messages are dealt with first; a later WM_PAINT could wipe what the
        // dimensions draw straight into the window.
        PumpMessagesUntilIdle(20, 1000);
    }
    void TearDown() override {
        // Erasing draws into the view, so it must come before the view is unset and destroyed.
        EraseWallTemporaryDimensions();
        SetPlanViewWindow(nullptr);
        DestroyWindow(view_);
        PlanCanvasTest::TearDown();
    }

    // The segment from (100, 200) to (400, 200), both ends selected, and a wall `distance` above it.
    PathPoint* Segment(float distance) {
        // Points are written x, height, y, and y grows downward, so the second wall at 200 -
        // distance lies above. Both ends must be selected for the dimensions to show.
        PlanObject* wall = Outline(ObjectKind::Wall, false, {{100, 0, 200}, {400, 0, 200}});
        wall->FirstPoint->Selected = wall->FirstPoint->Next->Selected = 1;
        Outline(ObjectKind::Wall, false, {{50, 0, 200 - distance}, {450, 0, 200 - distance}});
        wall_ = wall;
        return wall->FirstPoint;
    }

    // What the view shows, pixel by pixel.
    std::vector<uint32_t> ViewPixels() {
        // GDI batches drawing calls, and without the flush the copy might miss the last ones. The
        // copy goes over the test canvas dc_, so whatever was drawn there is lost.
        GdiFlush();
        HDC windowDC = GetDC(view_);
        BitBlt(dc_, 0, 0, kWidth, kHeight, windowDC, 0, 0, SRCCOPY);
        ReleaseDC(view_, windowDC);
        std::vector<uint32_t> pixels;
        for (int y = 150; y < 260; ++y) {
            for (int x = 80; x < 420; ++x) {
                pixels.push_back(Pixel(x, y));
            }
        }
        return pixels;
    }

    HWND view_ = nullptr;
    PlanObject* wall_ = nullptr;
};

TEST_F(ClearanceDimensionsTest, ASideShowsOnlyWhenItsWallLiesMoreThanTenAway) {
    const struct {
        float distance;
        size_t shown;
    } kCases[] = {{10.0f, 0}, {10.5f, 1}, {60.0f, 1}};
    for (const auto& c : kCases) {
        calls_.clear();
        PathPoint* a = Segment(c.distance);
        ShowWallTemporaryDimensions(wall_, a, a->Next, 250, 200);
        EXPECT_EQ(c.shown, CallsOf("DrawDimensionLine").size()) << c.distance;
        if (c.shown) {
            // The entry holds the foot on the segment first and the facing wall's y last: for a
            // distance of 10.5 that is (250, 200) and 189.5.
            EXPECT_FLOAT_EQ(250.0f, g_WallClearanceDimensions[0][0]);
            EXPECT_FLOAT_EQ(200.0f, g_WallClearanceDimensions[0][1]);
            EXPECT_NEAR(200.0f - c.distance, g_WallClearanceDimensions[0][3], 0.01f);
        }
        EraseWallTemporaryDimensions();
        // -32000 marks a clearance that isn't shown.
        EXPECT_FLOAT_EQ(-32000.0f, g_WallClearanceDimensions[0][0]);
        // Segment adds two walls per call; without emptying the floor, the wall at 10.5 would
        // still lie nearer than the one at 60.
        FreePlanObjectList(&Floor(0)->FirstObject);
    }
}

TEST_F(ClearanceDimensionsTest, BothSidesShareTheFootAndErasingLeavesTheViewAsItWas) {
    PathPoint* a = Segment(60.0f);
    Outline(ObjectKind::Wall, false, {{50, 0, 240}, {450, 0, 240}});
    const std::vector<uint32_t> before = ViewPixels();
    // The point given lies 3 below the segment, yet the dimensions start at its foot on the
    // segment, y 200.
    ShowWallTemporaryDimensions(wall_, a, a->Next, 250, 203);
    const std::vector<StandInCall> shown = CallsOf("DrawDimensionLine");
    ASSERT_EQ(2u, shown.size());
    // Near side from the foot to the wall, far side from the wall to the foot.
    EXPECT_FLOAT_EQ(250.0f, shown[0].values[0]);
    EXPECT_FLOAT_EQ(200.0f, shown[0].values[1]);
    EXPECT_FLOAT_EQ(240.0f, shown[1].values[1]);
    EXPECT_FLOAT_EQ(200.0f, shown[1].values[3]);
    EXPECT_NE(before, ViewPixels());
    EraseWallTemporaryDimensions();
    EXPECT_EQ(before, ViewPixels());
    // A second erase draws nothing.
    EraseWallTemporaryDimensions();
    // Showing makes two calls and the first erase two more, since erasing draws the same
    // dimensions again. A total of 4 proves that the second erase added none.
    EXPECT_EQ(2u, CallsOf("DrawDimensionLine").size() - 2);
    EXPECT_EQ(before, ViewPixels());
}

TEST_F(ClearanceDimensionsTest, ASegmentWithOneEndSelectedShowsNothing) {
    PathPoint* a = Segment(60.0f);
    a->Next->Selected = 0;
    ShowWallTemporaryDimensions(wall_, a, a->Next, 250, 200);
    EXPECT_TRUE(CallsOf("DrawDimensionLine").empty());
    // Selecting a point erases what is shown.
    a->Next->Selected = 1;
    ShowWallTemporaryDimensions(wall_, a, a->Next, 250, 200);
    EXPECT_GT(g_WallClearanceDimensions[0][0], -30000.0f);
    a->Selected = 0;
    // Clearing the flag by hand leaves the dimension shown; SetPointSelected then erases it as a
    // side effect.
    SetPointSelected(a, kSelectObjects, 0);
    EXPECT_FLOAT_EQ(-32000.0f, g_WallClearanceDimensions[0][0]);
}

TEST_F(ClearanceDimensionsTest, ASegmentBandFillsTheWallsThicknessWithHandlesAtSelectedEnds) {
    PathPoint* a = Segment(60.0f);
    wall_->LineWidth = 6.0f;
    // Channels of 16 bits come down to 8 bits by 257: 21845 / 257 = 85, 55769 / 257 = 217 and
    // 65535 / 257 = 255, the colour expected inside the band.
    const RGB16 blue = {21845, 55769, 65535};
    DrawWallSegmentBand(dc_, wall_, a, a->Next, &blue);
    // Half the thickness, cut to whole pixels: row 200 - half holds the black edge, the next row
    // inward the fill, and the second row outward the bare canvas.
    const int half = (int)(PlanUnitsToDisplay(6.0f, doc_.settings, false) / 2.0f);
    EXPECT_EQ(RGB(85, 217, 255), Pixel(250, 200 - half + 1));
    EXPECT_EQ(RGB(0, 0, 0), Pixel(250, 200 - half));
    EXPECT_EQ(RGB(255, 255, 255), Pixel(250, 200 - half - 2));
}

TEST_F(ClearanceDimensionsTest, AWireBoxIsOneRectangleUnlessItStandsUp) {
    const struct {
        // Two opposite corners, written as height, x, y and again height, x, y.
        float extent[6];
        bool topView;
        int segments;   // edges drawn
    } kCases[] = {
        {{0, 100, 100, 0, 200, 200}, false, 4},    // flat in height
        {{0, 100, 100, 50, 200, 200}, true, 4},    // seen from the top
        {{0, 100, 100, 50, 100, 200}, false, 4},   // flat in x: upright
        {{0, 100, 100, 50, 200, 200}, false, 12},  // a box
    };
    PlanObject* obj = Outline(ObjectKind::Polygon, true, {{0, 0, 0}});
    for (const auto& c : kCases) {
        ViewProjection& v = g_ViewProjection;
        v.Pitch = c.topView ? 90.0f : 60.0f;
        v.Yaw = c.topView ? 0.0f : 30.0f;
        // The sines and cosines are fields of their own in the projection, so they must be
        // computed again after pitch or yaw changes.
        SetupViewRotation(v.Pitch, v.Yaw, &v.CosPitch, &v.SinPitch, &v.CosYaw, &v.SinYaw, false);
        Clear();
        DrawExtentWireBox(dc_, c.extent, obj);
        EXPECT_GT(InkIn(0, 0, kWidth, kHeight), 0);
        // The distinct corners that an edge meets: four for one rectangle, eight for a box.
        std::vector<std::pair<int, int>> seen;
        int corners = 0;
        for (float h : {c.extent[0], c.extent[3]}) {
            for (float x : {c.extent[1], c.extent[4]}) {
                for (float y : {c.extent[2], c.extent[5]}) {
                    float p[3] = {x, h, y};
                    ProjectSegment(p, nullptr, false);
                    const std::pair<int, int> at = {(int)(p[0] + 0.5f), (int)(p[1] + 0.5f)};
                    // Corners that project onto one pixel count once: from the top, heights 0 and
                    // 50 coincide, so eight corners become four.
                    if (std::find(seen.begin(), seen.end(), at) != seen.end()) {
                        continue;
                    }
                    seen.push_back(at);
                    // A small square is searched instead of one pixel, so an edge that was rounded
                    // one pixel differently still counts.
                    corners += InkIn(at.first - 1, at.second - 1, at.first + 2, at.second + 2) > 0 ? 1 : 0;
                }
            }
        }
        EXPECT_EQ(c.segments == 12 ? 8 : 4, corners) << c.extent[3] << " " << c.extent[4] << " " << c.topView;
    }
}

} // namespace
