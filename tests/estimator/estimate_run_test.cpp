// The estimate run: square footage of the floors, the dispatch by kind, ducts, strands and the
// progress bar.
#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include "building/framing/framing_reports.h"
#include "core/ids/object_kinds.h"
#include "core/needs/needs_rooms.h"
#include "core/records/layers.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/settings/framing_defaults.h"
#include "estimator/estimate_records.h"
#include "estimator/estimate_run.h"
#include "estimator/estimator_state.h"
#include "estimator/framing_estimates.h"
#include "estimator_fixture.h"
#include "example_designs/design_builder.h"

namespace {

using EstimateRunTest = CalculatorTest;

// A floor gets a line when it has a counted perimeter, even if its area rounds to 0 as 0.4 does.
// An uncounted perimeter neither adds to a line nor makes one. In metric 1076.391 square feet
// become 100 square metres, and 12 become 1.11, shown as 1.
TEST_F(EstimateRunTest, SquareFootageOfTheFloorsCountedPerimeters) {
    struct Case {
        float areas[3];          // counted perimeters of the three floors, 0: none
        float uncounted;         // on the first floor
        int16_t unitSystem;
        std::vector<EstimateLine> lines;
    };
    const Case cases[] = {
        {{0, 700, 0}, 0, kUnitSystemImperial, {{"Second Floor Square Footage (\xB1)", 700}}},
        {{0.4f, 0, 0}, 500, kUnitSystemImperial, {{"First Floor Square Footage (\xB1)", 0}}},
        {{0.5f, 0, 0}, 0, kUnitSystemImperial, {{"First Floor Square Footage (\xB1)", 1}}},
        {{0, 0, 0}, 300, kUnitSystemImperial, {}},
        {{1076.391f, 0, 12}, 0, kUnitSystemMetric,
         {{"First Floor Square Meters (\xB1)", 100}, {"Third Floor Square Meters (\xB1)", 1}}},
    };
    for (const Case& c : cases) {
        for (int floor = 1; floor <= 3; floor++) {
            // The rooms of the previous case would add to this one. The pointer is cleared after
            // the free so that the floor does not keep pointing at released rooms.
            FreeRoomSet(StandardFloor(floor)->Rooms);
            StandardFloor(floor)->Rooms = nullptr;
            if (c.areas[floor - 1] > 0) {
                // Each area is split over two perimeters to show that the sum is rounded and not
                // the parts. Two perimeters of 0.25 give 0.5 and so 1, whereas rounding each of
                // them first would give 0.
                AddPerimeter(StandardFloor(floor), c.areas[floor - 1] / 2, true, 0, 0);
                AddPerimeter(StandardFloor(floor), c.areas[floor - 1] / 2, true, 0, 0);
            }
        }
        if (c.uncounted > 0) {
            AddPerimeter(StandardFloor(1), c.uncounted, false, 0, 0);
        }
        doc_.settings->UnitSystem = c.unitSystem;
        // Building after the unit system is set empties the lines of the previous case as well; a
        // run on the old schedules would start with those still in place.
        BuildEstimateSchedules();
        ComputeAllEstimates();
        const std::vector<EstimateLine> lines = Lines(20000);
        ASSERT_EQ(c.lines.size(), lines.size()) << DescribeLines();
        for (size_t i = 0; i < lines.size(); i++) {
            EXPECT_EQ(c.lines[i].text, lines[i].text);
            EXPECT_FLOAT_EQ(c.lines[i].quantity, lines[i].quantity);
        }
    }
    // These are the lines of the last case, the metric one, whose first line belongs to the first
    // floor.
    const EstimateItem* first = FindEstimateGroup(20000)->firstItem;
    EXPECT_EQ(7050, first->toolCode);
    EXPECT_STREQ("This is a estimation of the area enclosed by the first floor perimeter walls.", first->description);
}

// The plan bits decide: 128 makes the wall a retaining wall and 2 an ordinary wall of the floor
// plan. Everything else about the wall stays the same between the two runs.
TEST_F(EstimateRunTest, ARetainingWallGetsItsLineAndItsOpeningsOnly) {
    WallSpec spec;
    spec.planBits = 128;
    // The wall is insulated and has a covered side on purpose. The lines missing from the first
    // run are then missing because of the kind of wall, not because it had nothing to list.
    spec.framing = FramingFlag::Wood | FramingFlag::Insulated;
    PlanObject* wall = AddWall(StandardFloor(1), {{0, 0}, {120, 0}}, spec);
    AddWallSide(wall, 0, 0, RGB16{65535, 65535, 65535});
    AddOpening(wall, 17, 0, OpeningSpec{});
    ComputeAllEstimates();
    EXPECT_EQ(1u, Lines(20807).size());
    EXPECT_EQ(1u, Lines(20200).size());
    EXPECT_EQ(1u, Lines(20204).size());
    for (int16_t code : {20213, 20212, 20209, 20203, 20206}) {
        EXPECT_TRUE(Lines(code).empty()) << code;
    }
    // The same wall on the floor plan gets its insulation, drywall and covering.
    wall->PlanBits = 2;
    // The rebuild clears the first run's lines. Without it the retaining wall line would still be
    // there and the check for its absence would fail.
    BuildEstimateSchedules();
    ComputeAllEstimates();
    EXPECT_TRUE(Lines(20807).empty());
    for (int16_t code : {20213, 20212, 20209}) {
        EXPECT_EQ(1u, Lines(code).size()) << code;
    }
}

TEST_F(EstimateRunTest, DuctsAddTheirRoundedUpLengthsBySize) {
    for (float feet : {10.2f, 4.5f}) {
        // Plan coordinates are in inches, hence the factor of 12.
        PlanObject* duct = AddPlainObject(StandardFloor(1), ObjectKind::AirDuct, {{0, 0}, {feet * 12, 0}}, false);
        duct->Params[0] = 12;
        duct->Params[1] = 6;
    }
    PlanObject* other = AddPlainObject(StandardFloor(1), ObjectKind::AirDuct, {{0, 0}, {48, 0}}, false);
    other->Params[0] = 10;
    other->Params[1] = 6;
    // A duct with a single point has no run to measure and must not make a third line.
    AddPlainObject(StandardFloor(1), ObjectKind::AirDuct, {{0, 0}}, false);
    ComputeAllEstimates();
    const std::vector<EstimateLine> lines = Lines(20600);
    ASSERT_EQ(2u, lines.size());
    EXPECT_EQ(Length(12) + " x " + Length(6) + " Duct", lines[0].text);
    EXPECT_FLOAT_EQ(16.0f, lines[0].quantity);
    // The duct of 48 inches is exactly 4 feet and is not rounded up any further.
    EXPECT_FLOAT_EQ(4.0f, lines[1].quantity);
    const EstimateItem* item = FindEstimateGroup(20600)->firstItem;
    EXPECT_EQ(117, item->sortKey);
    EXPECT_EQ(7400, item->toolCode);
    // The item keeps the length of the duct that created it, 11 feet. The second duct of that size
    // raised the quantity to 16 but left the length alone.
    EXPECT_FLOAT_EQ(11.0f, item->length);
    EXPECT_FLOAT_EQ(12.0f, item->width);
}

// Strands are counted, not measured: equal lengths share a line, and the quantity is the number of
// strands. The length is worked out from the points, so the strand along the other axis gets its
// own line for 300.
TEST_F(EstimateRunTest, StrandsCountByTheirLength) {
    for (int i = 0; i < 3; i++) {
        AddPlainObject(StandardFloor(2), 116, {{0, 0}, {240, 0}}, false);
    }
    AddPlainObject(StandardFloor(2), 116, {{0, 0}, {0, 300}}, false);
    // Unlike a duct, a strand with a single point is still listed, with nothing between the
    // brackets.
    AddPlainObject(StandardFloor(2), 116, {{0, 0}}, false);
    ComputeAllEstimates();
    const std::vector<EstimateLine> lines = Lines(20100);
    ASSERT_EQ(3u, lines.size());
    EXPECT_EQ("Post-Tension Strand (" + Length(240) + ")", lines[0].text);
    EXPECT_FLOAT_EQ(3.0f, lines[0].quantity);
    EXPECT_EQ("Post-Tension Strand (" + Length(300) + ")", lines[1].text);
    EXPECT_EQ("Post-Tension Strand ()", lines[2].text);
    EXPECT_EQ(7003, FindEstimateGroup(20100)->firstItem->toolCode);
}

TEST_F(EstimateRunTest, NothingWithoutSchedulesOrSettings) {
    AddPlainObject(StandardFloor(1), 116, {{0, 0}, {240, 0}}, false);
    FreeEstimateGroups();
    // A run does not build the schedules itself. With no groups it ends without making any,
    // although a strand is there to be counted.
    ComputeAllEstimates();
    EXPECT_EQ(nullptr, EstimateGroupList);
    BuildEstimateSchedules();
    DesignSettings* settings = doc_.settings;
    doc_.settings = nullptr;
    ComputeAllEstimates();
    doc_.settings = settings;
    // An empty description means no line in any schedule, so the run without settings added
    // nothing for the strand.
    EXPECT_EQ("", DescribeLines());
    // The report sink is the estimate's only while a run lasts.
    EXPECT_EQ(nullptr, CurrentFramingReportSink());
}

class ProgressTest : public EstimateRunTest {
protected:
    void SetUp() override {
        EstimateRunTest::SetUp();
        // The progress bar class has to be registered before a window of that class can be
        // created.
        INITCOMMONCONTROLSEX controls = {sizeof controls, ICC_PROGRESS_CLASS};
        InitCommonControlsEx(&controls);
        // The window is a popup without a parent and is not made visible. It needs no more than
        // that to take range and step messages and to answer queries.
        bar_ = CreateWindowExA(0, PROGRESS_CLASSA, "", WS_POPUP, 0, 0, 200, 20, nullptr, nullptr,
                               GetModuleHandleA(nullptr), nullptr);
        ASSERT_NE(nullptr, bar_);
        g_EstimatorState.progressBar = bar_;
    }
    void TearDown() override {
        // The estimator lets go of the handle before the window is destroyed, so no later run can
        // send steps to a dead window.
        g_EstimatorState.progressBar = nullptr;
        DestroyWindow(bar_);
        EstimateRunTest::TearDown();
    }
    HWND bar_ = nullptr;
};

// The range counts the piers but the steps leave them out. Eight lines and two piers give 10 + 7 =
// 17, and the run stops at 14, three short of the end.
TEST_F(ProgressTest, OneStepPerObjectButPiersPlusSeven) {
    for (int i = 0; i < 8; i++) {
        AddPlainObject(StandardFloor(1 + i % 3), ObjectKind::Line, {{0, 0}, {10, 0}}, false);
    }
    for (int i = 0; i < 2; i++) {
        AddPlainObject(StandardFloor(1), ObjectKind::FoundationPier, {{0, 0}}, false);
    }
    ComputeAllEstimates();
    PBRANGE range = {};
    // The message fills the structure whichever limit it is asked to return, so the return value
    // is not needed.
    SendMessageA(bar_, PBM_GETRANGE, FALSE, (LPARAM)&range);
    EXPECT_EQ(0, range.iLow);
    EXPECT_EQ(17, range.iHigh);
    EXPECT_EQ(14, (int)SendMessageA(bar_, PBM_GETPOS, 0, 0));  // 1 + 3 floors + 1 + 8 + 1
}

// A window that takes the progress messages as a progress bar does, without painting: a run over
// tens of thousands of objects steps it as often.
struct RecordedProgress {
    int low = 0;
    int high = 0;
    int position = 0;
};
// The window procedure gets no pointer to the test, so the record is global. It holds the messages
// of one window at a time and must be reset before each use.
RecordedProgress g_Recorded;

LRESULT CALLBACK RecordProgress(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    // This message carries each limit in a full parameter. The older range message packs both into
    // 16 bits each and is not recorded, so a run using it would leave high at 0 and fail the test.
    case PBM_SETRANGE32:
        g_Recorded.low = (int)wParam;
        g_Recorded.high = (int)lParam;
        return 0;
    case PBM_STEPIT:
        // One step counts as one, whatever step size was set, because the message that sets the
        // size goes to the default handler.
        g_Recorded.position++;
        return 0;
    default:
        // Creation messages must get here too: the default handler accepts them, and without that
        // the window could not be created.
        return DefWindowProcA(window, message, wParam, lParam);
    }
}

// 70000 objects go past 65535, the largest limit that fits in 16 bits; 70007 would wrap to 4471.
TEST_F(EstimateRunTest, ProgressRangesBeyondSixteenBitsDoNotWrap) {
    WNDCLASSA recorder = {};
    recorder.lpfnWndProc = RecordProgress;
    recorder.hInstance = GetModuleHandleA(nullptr);
    recorder.lpszClassName = "EstimateProgressRecorder";
    RegisterClassA(&recorder);
    HWND bar = CreateWindowExA(0, recorder.lpszClassName, "", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr,
                               recorder.hInstance, nullptr);
    ASSERT_NE(nullptr, bar);
    // Cleared after the window exists and before the run, so the record holds this run alone.
    g_Recorded = RecordedProgress{};
    // Linked at the tail as they are made: appending to the floor one by one walks its list.
    Layer* floor = StandardFloor(1);
    PlanObject* last = nullptr;
    for (int i = 0; i < 70000; i++) {
        PlanObject* obj = CreatePlanObject(ObjectKind::Line, 0, 1, nullptr, nullptr, 1.0f, kInsideFrameLineStyle, 0,
                                           nullptr, nullptr, nullptr, nullptr, floor, nullptr);
        ASSERT_NE(nullptr, obj);
        // The test sets both links itself. The first object becomes the head of the floor's list,
        // which must therefore be empty beforehand.
        obj->Prev = last;
        if (last) {
            last->Next = obj;
        } else {
            floor->FirstObject = obj;
        }
        last = obj;
    }
    g_EstimatorState.progressBar = bar;
    ComputeAllEstimates();
    g_EstimatorState.progressBar = nullptr;
    DestroyWindow(bar);
    EXPECT_EQ(0, g_Recorded.low);
    EXPECT_EQ(70007, g_Recorded.high);
    // The fixed steps are the same as with a real bar: 1 + 3 floors + 1 + 70000 + 1.
    EXPECT_EQ(70006, g_Recorded.position);
}

} // namespace
