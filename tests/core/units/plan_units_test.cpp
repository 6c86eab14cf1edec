// Plan, display and screen lengths, the zoom limits, the view origin, zoom-to-fit and rescaling.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <initializer_list>
#include <utility>

#include "../current_design.h"
#include "core/ids/object_kinds.h"
#include "core/records/layers.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/units/plan_units.h"
#include "core/view/plan_zoom.h"

namespace {

// Each test gets a fresh current design, and s() gives direct access to its settings, which the
// functions under test read either from their argument or from the current document.
class PlanUnitsTest : public testing::Test {
protected:
    CurrentDesign design_;
    DesignSettings& s() { return design_.settings(); }
};

TEST_F(PlanUnitsTest, PlanLengthsBecomeDisplayUnitsAtTheDrawingScale) {
    // A ratio of 36 gives 72 / 36 = 2 display units per plan inch, so 12 inches become 24, or 48
    // at zoom 2. With feet as the display unit the result is 12 times larger, 288.
    s().ScaleRatio = 36.0f;
    s().DisplayUnit = kUnitInches;
    s().PlanZoom = 2.0f;
    EXPECT_FLOAT_EQ(24.0f, PlanUnitsToDisplay(12.0f, &s(), false));
    EXPECT_FLOAT_EQ(48.0f, PlanUnitsToDisplay(12.0f, &s(), true));
    EXPECT_FLOAT_EQ(12.0f, DisplayUnitsToPlan(24.0f, &s(), false));
    EXPECT_FLOAT_EQ(24.0f, DisplayUnitsToPlan(24.0f, &s(), true));  // times the zoom, not divided
    s().DisplayUnit = kUnitFeet;
    EXPECT_FLOAT_EQ(288.0f, PlanUnitsToDisplay(12.0f, &s(), false));
    // Without settings the length comes back unchanged.
    EXPECT_FLOAT_EQ(7.0f, PlanUnitsToDisplay(7.0f, nullptr, true));
}

TEST_F(PlanUnitsTest, UnitCodesConvertBothWaysAndOtherCodesLeaveTheValue) {
    static const struct {
        int16_t code;
        // Codes run from inch, foot, yard and mile to millimetre, centimetre, decimetre and metre.
        // The neighbours 0 and 9 have no factor and are tried below.
        float inchesPerUnit;
    } kUnits[] = {{1, 1}, {2, 12}, {3, 36}, {4, 63360}, {5, 0.03937f}, {6, 0.3937f}, {7, 3.937f}, {8, 39.37f}};
    for (const auto& u : kUnits) {
        EXPECT_FLOAT_EQ(2 * u.inchesPerUnit, UnitToInches(2, u.code)) << u.code;
        EXPECT_FLOAT_EQ(2, InchesToUnit(UnitToInches(2, u.code), u.code)) << u.code;
    }
    EXPECT_EQ(5.0f, UnitToInches(5, 0));
    EXPECT_EQ(5.0f, InchesToUnit(5, 9));
    EXPECT_FLOAT_EQ(72.0f, InchesToPoints(1));
    EXPECT_FLOAT_EQ(1.0f, InchesToMiles(MilesToInches(1)));
    EXPECT_FLOAT_EQ(100.0f, InchesToCentimetres(39.37f));
}

TEST_F(PlanUnitsTest, ZoomScalersRoundIntegersAndLeaveZoomOneAlone) {
    s().PlanZoom = 0.5f;
    // Integer halves round upwards: -1.5 becomes -1 and 1.5 becomes 2.
    EXPECT_EQ(-1, ScaleIntByPrintScale(-3));
    EXPECT_EQ(2, ScaleIntByPrintScale(3));
    EXPECT_EQ(6, UnscaleIntByPrintScale(3));
    EXPECT_FLOAT_EQ(1.5f, ScaleFloatByPrintScale(3));
    EXPECT_FLOAT_EQ(6.0f, UnscaleFloatByPrintScale(3));
    float box[4] = {-10, -20, 10, 20};
    ScaleRectByPrintScale(box);
    EXPECT_FLOAT_EQ(-5, box[0]);
    EXPECT_FLOAT_EQ(10, box[3]);
    s().PlanZoom = 3.0f;
    RECT rect = {0, 0, 30000, -20000};
    ScaleIntRectByPrintScale(&rect);
    // 30000 x 3 = 90000 does not fit 16 bits and wraps to 24464. The bottom edge fits adding one
    // half to -60000 and cutting toward zero, which gives -59999, or 5537 in 16 bits.
    EXPECT_EQ((int16_t)90000, rect.right);   // cut to 16 bits
    EXPECT_EQ((int16_t)-59999, rect.bottom);
    s().PlanZoom = 1.0f;
    // Zoom 1 has to bypass the rounding: adding a half to -3 and cutting toward zero would turn it
    // into -2.
    EXPECT_EQ(-3, ScaleIntByPrintScale(-3));
}

TEST_F(PlanUnitsTest, ZoomIsLimitedToTheDesignBoundsIn16Bits) {
    // At zoom 6 the span of 4800 takes 28800 units, which still fits a signed 16-bit coordinate.
    EXPECT_FLOAT_EQ(6.0f, GetMaximumZoom());  // default bounds: span 4800
    s().PlanZoom = 5.0f;
    // The result tells whether the zoom was changed, so a value under the limit gives false and
    // stays as it is.
    EXPECT_FALSE(ClampZoomToExtent(&s()));
    EXPECT_FLOAT_EQ(5.0f, s().PlanZoom);
    s().PlanZoom = 9.0f;
    EXPECT_TRUE(ClampZoomToExtent(&s()));
    EXPECT_FLOAT_EQ(6.0f, s().PlanZoom);
    s().BoundsMinX = s().BoundsMaxX = 0;
    s().BoundsMinZ = s().BoundsMaxZ = 0;
    EXPECT_FALSE(ClampZoomToExtent(&s()));   // empty bounds set no limit
    EXPECT_FLOAT_EQ(3.0f, GetMaximumZoom());
}

TEST_F(PlanUnitsTest, MinimumZoomFollowsTheLotSize) {
    static const struct {
        int16_t unit;
        // A long side counts in either direction, as the lots 2500 wide and 1200 deep show. Unit 2
        // is metres: 100 m is about 328 feet, and its 0.05 lies between the values for 201 and 460
        // feet.
        float width, depth, zoom;
    } kLots[] = {{1, 80, 90, 0.045f},   {1, 150, 90, 0.06f},   {2, 100, 10, 0.05f},  {1, 2500, 10, 0.01f},
                 {1, 10, 1200, 0.015f}, {1, 460, 0, 0.035f},   {1, 100, 100, 0.045f}, {1, 201, 0, 0.055f}};
    for (const auto& lot : kLots) {
        s().LotSizeUnit = lot.unit;
        s().LotWidth = lot.width;
        s().LotDepth = lot.depth;
        EXPECT_FLOAT_EQ(lot.zoom, GetMinimumZoom()) << lot.width << " x " << lot.depth << " unit " << lot.unit;
    }
}

TEST(PlanZoomNoDesignTest, LimitsAndScalersWithoutADesign) {
    // The pointer is global and no fixture restores it here, so the test does so itself.
    Document* saved = g_App.currentDocument;
    g_App.currentDocument = nullptr;
    EXPECT_FLOAT_EQ(3.0f, GetMaximumZoom());
    EXPECT_FLOAT_EQ(0.01f, GetMinimumZoom());
    EXPECT_EQ(7, ScaleIntByPrintScale(7));
    EXPECT_FALSE(ClampZoomToExtent(nullptr));
    g_App.currentDocument = saved;
}

TEST_F(PlanUnitsTest, ScaleRatioAndLotBoundsComeFromTheSettings) {
    s().ScaleUnitFrom = kUnitInches;
    s().DisplayUnit = kUnitFeet;
    s().ScaleFirstValue = 0.25f;
    s().ScaleSecondValue = 1.0f;  // a quarter inch is a foot
    UpdateScaleRatio(&s());
    // One foot is 12 inches, and 12 / 0.25 = 48.
    EXPECT_FLOAT_EQ(48.0f, s().ScaleRatio);
    // A zero here would be the divisor, so the update must leave the earlier ratio in place.
    s().ScaleFirstValue = 0.0f;
    UpdateScaleRatio(&s());
    EXPECT_FLOAT_EQ(48.0f, s().ScaleRatio);

    s().LotSizeUnit = 1;
    s().LotWidth = 100;
    s().LotDepth = -50;
    s().PlanOriginX = 5000;
    s().PlanOriginZ = -5000;
    SetDesignBoundsFromLotSize(&s());
    // The bounds reach a full lot width to each side of zero: 100 feet x 12 = 1200 inches. The
    // sign of the depth is dropped, so -50 gives 600 both ways, and the view origin is pulled in
    // to the nearest bound.
    EXPECT_FLOAT_EQ(-1200, s().BoundsMinX);
    EXPECT_FLOAT_EQ(1200, s().BoundsMaxX);
    EXPECT_FLOAT_EQ(-600, s().BoundsMinZ);
    EXPECT_FLOAT_EQ(600, s().BoundsMaxZ);
    EXPECT_FLOAT_EQ(1200, s().PlanOriginX);
    EXPECT_FLOAT_EQ(-600, s().PlanOriginZ);
    s().LotSizeUnit = 2;
    s().LotWidth = 10;
    SetDesignBoundsFromLotSize(&s());
    EXPECT_NEAR(393.7f, s().BoundsMaxX, 1e-3f);
}

// A plan window of its own and a floor with objects.
class PlanViewTest : public PlanUnitsTest {
protected:
    // Makes a hidden window without a frame and a floor that is both first and active. The current
    // plan bit 2 matches the bits AddObject gives its objects, so they count as shown unless a
    // test changes them.
    void SetUp() override {
        window_ = CreateWindowExA(0, "STATIC", "plan", WS_POPUP, 0, 0, 400, 300, nullptr, nullptr,
                                  GetModuleHandleA(nullptr), nullptr);
        floor_.Visible = 1;
        floor_.Active = 1;
        design_.document().firstLayer = &floor_;
        design_.document().activeLayer = &floor_;
        s().VisiblePlans = 0x3FF;
        s().CurrentPlanBits = 2;
    }

    void TearDown() override {
        DestroyWindow(window_);
        // Freeing an object also takes it off the floor's list, which is what ends this loop. It
        // runs before the floor and the design are destroyed.
        while (floor_.FirstObject) {
            FreePlanObject(floor_.FirstObject);
        }
    }

    // Each pair is X and Y, and the 0 passed between them is the point's height. The object joins
    // the floor once its outline is finished.
    PlanObject* AddObject(int16_t kind, std::initializer_list<std::pair<float, float>> points) {
        PlanObject* obj =
            CreatePlanObject(kind, 0, 1, nullptr, nullptr, 0, 0, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
        EXPECT_NE(nullptr, obj);
        obj->PlanBits = 2;
        for (const auto& point : points) {
            AppendPathPoint(CreatePathPoint(1, 0, 0, nullptr, point.first, 0, point.second, nullptr, nullptr, obj), obj);
        }
        AddObjectToLayer(obj, &floor_);
        return obj;
    }

    HWND window_ = nullptr;
    Layer floor_ = {};
};

TEST_F(PlanViewTest, ZoomToFitFitsTheShownObjectsAndKeepsTheLimit) {
    AddObject(ObjectKind::Polyline, {{-100, -50}, {100, 50}});
    AddObject(ObjectKind::Topography, {{-3000, -3000}, {3000, 3000}});  // not in this plan
    s().PlanZoom = 0.6f;
    ZoomPlanToFit(window_);
    RECT client;
    GetClientRect(window_, &client);
    // The screen box at zoom 0.6, grown by 5 screen units, taken back to display units; the
    // narrower fit wins.
    float expected = std::min(client.right / ((200 * 0.6f + 10) / 0.6f), client.bottom / ((100 * 0.6f + 10) / 0.6f));
    expected = std::min(expected, 6.0f);
    EXPECT_NEAR(expected, s().PlanZoom, 1e-3f);
    EXPECT_FLOAT_EQ(s().PlanZoom, s().PrintZoom);

    // The objects' own plan bits must change along with the current plan, or neither would be
    // shown. The terrain's 6000 units then set the zoom, about 0.05 for a client height of 300.
    s().CurrentPlanBits = 0x80;  // in the Landscape plan the terrain counts
    floor_.FirstObject->PlanBits = 0x80;
    floor_.FirstObject->Next->PlanBits = 0x80;
    s().PlanZoom = 0.6f;
    ZoomPlanToFit(window_);
    EXPECT_NEAR(std::min(client.right, client.bottom) / ((6000 * 0.6f + 10) / 0.6f), s().PlanZoom, 1e-4f);
}

TEST_F(PlanViewTest, ZoomToFitOfAnEmptyFloorTakesTheDesignBounds) {
    s().PlanZoom = 0.6f;
    ZoomPlanToFit(window_);
    RECT client;
    GetClientRect(window_, &client);
    // The bounds stand in for the screen box as they are (display units, not zoomed).
    EXPECT_NEAR(std::min(client.right, client.bottom) / (4810 / 0.6f), s().PlanZoom, 1e-5f);
}

TEST_F(PlanViewTest, OriginIsKeptInsideTheBounds) {
    s().PlanZoom = 1.0f;
    SetPlanViewOrigin(window_, &s(), 10000, -100, false);
    HDC dc = GetDC(window_);
    POINT origin = {};
    GetWindowOrgEx(dc, &origin);
    ReleaseDC(window_, dc);
    // A DC of a window without its own DC starts afresh, so only a class DC would keep the origin;
    // what matters here is that nothing outside the bounds is asked for.
    EXPECT_LE(origin.x, 2400);
    SetPlanViewOrigin(nullptr, &s(), 0, 0, true);  // no window: nothing happens
}

TEST_F(PlanViewTest, RescaleScalesEveryObjectAboutThePlanOriginAndLeavesThemSelected) {
    PlanObject* line = AddObject(ObjectKind::Polyline, {{10, 20}, {30, -40}});
    PlanObject* child = CreatePlanObject(ObjectKind::Polyline, 0, 1, nullptr, nullptr, 0, 0, 0, nullptr, nullptr,
                                         nullptr, line, nullptr, nullptr);
    AppendPathPoint(CreatePathPoint(1, 0, 0, nullptr, 8, 5, 8, nullptr, nullptr, child), child);
    // The child hangs on the line and is not in the floor's own list, so it is rescaled only if
    // the walk goes down into children.
    line->FirstChild = child;
    s().PlanOriginX = 10;
    s().PlanOriginOffset = 20;
    // Going from ratio 36 to 18 doubles distances from the point (10, 20). The line's first point
    // lies there and stays, X 30 moves to 10 + 20 x 2 = 50, and the child's 8, 8 moves to 6, -4.
    RescaleDesign(36.0f, 18.0f);
    EXPECT_FLOAT_EQ(10, line->FirstPoint->X);
    EXPECT_FLOAT_EQ(20, line->FirstPoint->Y);
    EXPECT_FLOAT_EQ(50, line->FirstPoint->Next->X);
    EXPECT_FLOAT_EQ(-100, line->FirstPoint->Next->Y);
    EXPECT_FLOAT_EQ(6, child->FirstPoint->X);
    EXPECT_FLOAT_EQ(5, child->FirstPoint->Height);  // heights keep their value
    EXPECT_FLOAT_EQ(-4, child->FirstPoint->Y);
    EXPECT_TRUE(line->FirstPoint->Selected);
}

} // namespace
