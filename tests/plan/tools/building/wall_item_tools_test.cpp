// The wall-section tools and the Accessory tool: which symbol each tool places, at what size and
// height, in imperial and metric designs; and, in a plan view on the display with scripted mouse
// readings, what a press, drag and release on a wall drawn there leaves on the wall: symbols on
// the face nearer the cursor, a wall dimension on the wall line, a wall break's one new point,
// an accessory standing off the face, and the refusals and alerts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../alert_answers.h"
#include "../../press_fixture.h"
#include "../../wall_fixture.h"
#include "building/openings/accessory_settings.h"
#include "content/library_entries.h"
#include "core/app/app_state.h"
#include "core/app/library_bar_state.h"
#include "core/base/memory.h"
#include "core/edits/selection.h"
#include "core/geometry/object_bounds.h"
#include "core/ids/object_kinds.h"
#include "core/ids/snap_modes.h"
#include "core/ids/tool_ids.h"
#include "core/records/cabinet_record.h"
#include "core/records/opening_record.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/records/texture_names.h"
#include "core/settings/design_settings.h"
#include "core/units/plan_units.h"
#include "io/symbol_codes.h"
#include "plan/tools/building/accessory_tool.h"
#include "plan/tools/building/opening_drag.h"
#include "building/panels/symbol_style_panels.h"
#include "plan/tools/building/wall_symbol_tools.h"
#include "plan/tools/building/wall_tool_feedback.h"
#include "plan/view/plan_drawing_context.h"
#include "plan/view/plan_view_state.h"
#include "shell/alert_box_ids.h"
#include "shell/shell_windows.h"
#include "support/message_box_script.h"
#include "support/test_files.h"
#include "support/test_windows.h"

namespace {

// Walks the linked list from FirstPoint in path order, so index 0 and 1 are a wall item's ends and
// index 2, where there is one, its point away from the wall. An object without points gives an
// empty vector, which is why tests that index the result check the size or know that the item has
// three points.
std::vector<PlanXY> PointsOf(const PlanObject* obj) {
    std::vector<PlanXY> xy;
    for (const PathPoint* p = obj->FirstPoint; p; p = p->Next) {
        xy.push_back({p->X, p->Y});
    }
    return xy;
}

// Reads the unit system of the current design at the moment of the call, so an expected value has
// to be computed after UnitSystem is set. In the imperial designs used here the conversion
// doubles: 3 becomes 6, 46 becomes 92.
float Converted(float value) {
    return PlanUnitsToDisplay(value, CurrentDesignSettings(), false);
}

// Adds to the press fixture what the wall tools share: alerts that are answered without a user,
// alerts switched on again for every test, and saved or reset globals, so that one test's tool,
// snap mode or accessory offset does not leak into the next. The tests press with Place on a wall
// from WallAlong and then read the wall's children.
class WallItemToolsTest : public PressTest {
protected:
    void SetUp() override {
        PressTest::SetUp();
        g_alerts.clear();
        // The answer given to an alert also asks not to see it again, which is what clears its
        // entry in alertFlags.
        g_dontShowAgain = true;
        // The hook is limited to this thread and has to be in place before the first press,
        // because an alert is modal and would otherwise hold the test until somebody closed it.
        hook_ = SetWindowsHookExA(WH_CBT, AnswerAlert, nullptr, GetCurrentThreadId());
        // A flag of 1 lets its alert appear and 0 keeps it silent. Setting them all here makes the
        // first miss of a test show its alert even if an earlier test silenced it.
        for (uint8_t& flag : g_App.alertFlags) {
            flag = 1;
        }
        savedOffset_ = AccessoryDefaultSize;
    }
    // Undoes SetUp and the globals that single tests change, with the base class torn down last
    // since it was set up first. A test may therefore change the snap mode, the gang picture or
    // the accessory offset without restoring it.
    void TearDown() override {
        UnhookWindowsHookEx(hook_);
        AccessoryDefaultSize = savedOffset_;
        g_AccessorySettings = AccessorySettings{};
        g_GangSwitchPicture = 662;
        g_App.snapMode = kNoSnap;
        g_App.currentToolId = kSelectObjectsTool;
        PressTest::TearDown();
    }

    // A press of the tool at the first held point, the drag through the others, the release at
    // `release`.
    void Place(int16_t tool, std::vector<POINT> held, POINT release) {
        g_App.currentToolId = tool;
        // The readings are queued before the press, since the drag consumes them while Press is
        // still running.
        ScriptReadings(held, release);
        Press(held.front().x, held.front().y);
    }

    // Makes an open, horizontal wall of one section on the first floor and points the scripted hit
    // test at that section. The hit no longer depends on the coordinates pressed: they supply the
    // cursor's position, while the wall found is the one made last, until a test aims the hit
    // elsewhere.
    PlanObject* WallAlong(float y, float from, float to) {
        PlanObject* wall = AddTestWall(Floor(0), false, {{from, y}, {to, y}});
        HitSegment(wall, wall->FirstPoint, wall->FirstPoint->Next);
        return wall;
    }

    HHOOK hook_ = nullptr;
    float savedOffset_ = 0.0f;
};

TEST_F(WallItemToolsTest, EachToolPlacesItsSymbolOnItsPlans) {
    DesignSettings* s = CurrentDesignSettings();
    // A value unlike the fixed plan bits in the table, so a row expecting 0x202 shows a tool that
    // puts its symbol on the current plans, while 4, 8 and 32 show tools with plans of their own.
    s->CurrentPlanBits = 0x202;
    const struct {
        int16_t tool;
        int32_t choice;      // the panel's choice: a settings option or the gang picture
        int16_t code;
        int32_t plans;
    } cases[] = {
        {kReceptacle110Tool, 0, SymbolCode::Receptacle110v, 4},
        {kSpecialReceptacle110Tool, 8, SymbolCode::ReceptacleGfi, 4},
        {kSpecialReceptacle110Tool, 9, SymbolCode::ReceptacleSwitched, 4},
        {kSpecialReceptacle110Tool, 10, SymbolCode::ReceptacleWeatherproof, 4},
        {kSpecialReceptacle110Tool, 3, SymbolCode::ReceptacleGfi, 4},
        {kMultiWaySwitchTool, 9, SymbolCode::Switch4Way, 4},
        {kMultiWaySwitchTool, 10, SymbolCode::Switch5Way, 4},
        {kMultiWaySwitchTool, 7, SymbolCode::Switch3Way, 4},
        {kDimmerSwitchTool, 9, SymbolCode::SwitchWeatherproof, 4},
        {kDimmerSwitchTool, 10, SymbolCode::SwitchDimmer, 4},
        {kGangSwitchTool, 664, SymbolCode::GangSwitch4, 0x202},
        {kGangSwitchTool, 661, SymbolCode::GangSwitch2, 0x202},
        {kFloodLightTool, 0, SymbolCode::FloodLight, 4},
        {kTouchPanelTool, 0, SymbolCode::TouchPanel, 0x202},
        {kBathTubTool, 0, SymbolCode::BathTub, 8},
        {kBaseboardHeaterTool, 0, SymbolCode::BaseboardHeater, 32},
        {kDimensionWallTool, 0, SymbolCode::WallDimension, 0x202},
        {kWallBreakTool, 0, SymbolCode::WallBreak, 0},
        {kFloorReceptacle110Tool, 0, 0, 0}, // a free-standing symbol
    };
    // A row does not say which setting its tool reads, so the choice goes into three option slots
    // and the gang picture together. Choices a tool does not know still give a symbol: 3 for the
    // special receptacle ends as the GFI one, and 7 for the multi-way switch as the 3-way one.
    for (const auto& c : cases) {
        s->SectionSymbolValues[0] = s->SectionSymbolValues[2] = s->SectionSymbolValues[3] = c.choice;
        g_GangSwitchPicture = (int16_t)c.choice;
        EXPECT_EQ(c.code, WallSymbolCodeForTool(c.tool, s)) << c.tool << " choice " << c.choice;
        EXPECT_EQ(c.plans, WallSymbolPlanBits(c.tool, s)) << c.tool;
    }
}

// Checks the unconverted sizes behind each symbol by putting them through the same conversion as
// the code under test. It therefore pins the table values and which elevations are converted, not
// the conversion factor.
TEST_F(WallItemToolsTest, SymbolSizesAndHeightsFollowTheUnitSystem) {
    DesignSettings* s = CurrentDesignSettings();
    // The last row has no height of its own and falls back to this value, which is then converted
    // like the others.
    s->WorkingElevation = 10.0f;
    const struct {
        int16_t code;
        float width, depth;             // before conversion
        // The metric heights are round centimetres written in inches: 11.811 is 30 cm, 43.3071 is
        // 110 cm and 84.252 is 214 cm. That is why they differ slightly from the imperial column
        // instead of being its exact equivalents.
        float imperial, metric;         // elevation before conversion
        // Set for the plumbing that stands on or just above the floor, where 0 or 0.1 is expected
        // unchanged in both unit systems.
        bool raw;                       // the elevation is not converted
    } cases[] = {
        {SymbolCode::Receptacle110v, 3, 12, 12, 11.811f, false},
        {SymbolCode::Cat6Outlet, 3, 15, 12, 11.811f, false},
        {SymbolCode::Switch, 3, 16, 42, 43.3071f, false},
        {SymbolCode::GangSwitch5, 3, 16, 42, 43.3071f, false},
        {SymbolCode::SmokeDetector, 6, 14, 84, 84.252f, false},
        {SymbolCode::SecurityCamera, 3, 12.5f, 84, 84.252f, false},
        {SymbolCode::AccessKeypadWall, 3, 6, 54, 55.1181f, false},
        {SymbolCode::WallSpeaker, 3, 15, 36, 35.4331f, false},
        {SymbolCode::DoubleSink, 20, 17, 36, 35.4331f, false},
        {SymbolCode::Toilet, 24, 30, 0, 0, true},
        {SymbolCode::SpaTub, 60, 30, 0.1f, 0.1f, true},
        {SymbolCode::Shower, 48, 36, 0.1f, 0.1f, true},
        {SymbolCode::GasBib, 3, 12, 18, 19.685f, false},
        {SymbolCode::BaseboardHeater, 48, 6, 1, 1, false},
        {SymbolCode::FixtureLight, 6, 12, 10, 10, false},   // any other: the working elevation
    };
    for (int16_t units : {kUnitSystemImperial, kUnitSystemMetric}) {
        // Has to come before the expectations, because Converted and WallSymbolDefaults both
        // depend on the unit system in force.
        s->UnitSystem = units;
        for (const auto& c : cases) {
            const WallItemSize d = WallSymbolDefaults(c.code, s);
            const float elevation = units == kUnitSystemImperial ? c.imperial : c.metric;
            EXPECT_FLOAT_EQ(Converted(c.width), d.width) << c.code;
            EXPECT_FLOAT_EQ(Converted(c.depth), d.depth) << c.code;
            EXPECT_FLOAT_EQ(c.raw ? elevation : Converted(elevation), d.elevation) << c.code << " units " << units;
        }
    }
    // Wall dimensions and breaks take no width and reach 200 units, unconverted.
    const WallItemSize dimension = WallSymbolDefaults(SymbolCode::WallDimension, s);
    EXPECT_EQ(0.0f, dimension.width);
    EXPECT_EQ(200.0f, dimension.depth);
}

// The accessory's default size is derived from the window settings, so changing the window
// defaults changes these numbers too. A nonzero value in the tool's own settings replaces just its
// own dimension.
TEST_F(WallItemToolsTest, AccessoryDefaultsFrameTheDefaultWindow) {
    DesignSettings* s = CurrentDesignSettings();
    AccessorySize a = AccessoryDefaults(s);
    EXPECT_FLOAT_EQ(46.0f, a.width);
    EXPECT_FLOAT_EQ(65.0f, a.height);
    EXPECT_FLOAT_EQ(84.0f, a.elevation);

    // The tool's own values win where they are set.
    g_AccessorySettings.height = 20.0f;
    a = AccessoryDefaults(s);
    EXPECT_FLOAT_EQ(46.0f, a.width);
    EXPECT_FLOAT_EQ(20.0f, a.height);
    // Zero means not set, so this brings back the size derived from the window. Left at 20, it
    // would override the metric height checked below.
    g_AccessorySettings.height = 0.0f;

    // A metric design's window frame grows by 10 cm across and 3 cm up.
    ApplyMetricDefaults(s);
    s->UnitSystem = kUnitSystemMetric;
    a = AccessoryDefaults(s);
    // Across, the frame takes a trim on both sides plus 3.937 inches, which is 10 cm.
    EXPECT_NEAR(s->WindowWidth + 2 * s->WindowTrimWidth + 3.937007874f, a.width, 1e-4f);
    // The height takes three trim widths and no centimetres. The 3 cm appear in the elevation
    // checked next, which is reckoned to the top of the frame: the window's elevation, its height,
    // one trim and 1.181 inches.
    EXPECT_NEAR(s->WindowHeight + 3 * s->WindowTrimWidth, a.height, 1e-4f);
    EXPECT_NEAR(s->WindowElevation + s->WindowHeight + s->WindowTrimWidth + 1.1811023622f, a.elevation, 1e-4f);
}

// Follows one placement from the cursor to the record and the points. The record measures along
// the section from its start, while the points are in plan coordinates with y growing downwards,
// so a cursor below the wall has the larger y.
TEST_F(WallItemToolsTest, AReceptacleLandsOnTheFaceNearerTheCursor) {
    PlanObject* wall = WallAlong(100, 50, 400);
    // Set before the press because the symbol's points take the method over when they are made.
    CurrentDesignSettings()->WallDimensionMethod = 1;
    // Dragged below the wall (the face at the section's angle - 90 degrees), released at x 210.
    Place(7100, {{150, 100}, {200, 104}, {210, 106}}, {210, 106});
    PlanObject* symbol = wall->FirstChild;
    ASSERT_NE(nullptr, symbol);
    EXPECT_EQ(ObjectKind::WallSymbol, symbol->Kind);
    EXPECT_EQ(SymbolCode::Receptacle110v, symbol->Subkind);
    EXPECT_EQ(4, symbol->PlanBits);
    const OpeningRecord* r = OpeningRecordOf(symbol);
    ASSERT_NE(nullptr, r);
    EXPECT_EQ(SymbolCode::Receptacle110v, r->ownerKind);
    EXPECT_FLOAT_EQ(6.0f, r->width);
    EXPECT_FLOAT_EQ(24.0f, r->height);
    EXPECT_FLOAT_EQ(24.0f, r->elevation);
    // The offset runs from the section's start at 50 to the symbol's centre: 210 - 50 = 160.
    EXPECT_FLOAT_EQ(160.0f, r->offset);
    // The two offsets together span the section from 50 to 400, so offsetEnd is 190 here. A slide
    // has to change both and keep this sum.
    EXPECT_FLOAT_EQ(350.0f, r->offset + r->offsetEnd);
    // Flip 0 is the face with the larger y on this wall, and 1 the opposite face, as the second
    // placement shows.
    EXPECT_EQ(0, r->flip);
    // The ends on the face, 4 (half the wall) below the centre line; the third point 24 out from
    // the centre line.
    EXPECT_EQ("", DifferenceXY({{207, 104}, {213, 104}, {210, 124}}, PointsOf(symbol)));
    EXPECT_EQ(1, symbol->FirstPoint->SegmentOption) << "the points carry the dimension method";
    // A plain symbol is left unselected after it is placed, unlike an accessory or a bath tub.
    EXPECT_FALSE(IsObjectSelected(symbol));
    EXPECT_EQ("110v Receptacle Tool", LastUndoCaption());

    // Above the wall: the other face.
    Place(7105, {{300, 100}, {300, 95}}, {300, 95});
    // A new item goes behind those already on the wall, so the second one is reached through the
    // first one's Next.
    PlanObject* light = symbol->Next;
    ASSERT_NE(nullptr, light);
    EXPECT_EQ(1, OpeningRecordOf(light)->flip);
    // The width of 3 becomes 6 around x 300, and the depth of 16 becomes 32, measured from the
    // centre line at 100 up to 68. The ends lie on the upper face at 96, half the wall's thickness
    // of 8 above that line.
    EXPECT_EQ("", DifferenceXY({{297, 96}, {303, 96}, {300, 68}}, PointsOf(light)));
}

TEST_F(WallItemToolsTest, ATubStaysSelectedAndAToiletDoesNot) {
    const struct {
        int16_t tool;
        bool selected;
    } cases[] = {{kBathTubTool, true}, {kShowerTool, true}, {kToiletTool, false}, {kSingleSinkTool, false}};
    float y = 100;
    for (const auto& c : cases) {
        // A new wall for every tool keeps FirstChild the item just placed, and making it also
        // moves the scripted hit to that wall.
        PlanObject* wall = WallAlong(y, 0, 400);
        Place(c.tool, {{200, (int)y}, {200, (int)y + 10}}, {200, (int)y + 10});
        ASSERT_NE(nullptr, wall->FirstChild) << c.tool;
        EXPECT_EQ(c.selected, IsObjectSelected(wall->FirstChild)) << c.tool;
        // Clears what the tub or shower left selected, so the next tool starts with nothing
        // selected. The 60 added to y then keeps the walls apart.
        SetSelectionOnFloors(doc_.firstLayer, kDeselectObjects, 0);
        y += 60;
    }
}

// A wall dimension has no width and belongs to the section itself, so its first two points keep
// the wall's own y of 100 where a symbol's would move to a face at 96 or 104.
TEST_F(WallItemToolsTest, AWallDimensionStaysOnTheWallLineAndReachesTheCursor) {
    PlanObject* wall = WallAlong(100, 50, 400);
    Place(kDimensionWallTool, {{150, 100}, {200, 160}}, {200, 160});
    PlanObject* dimension = wall->FirstChild;
    ASSERT_NE(nullptr, dimension);
    EXPECT_EQ(SymbolCode::WallDimension, dimension->Subkind);
    const OpeningRecord* r = OpeningRecordOf(dimension);
    ASSERT_NE(nullptr, r);
    EXPECT_EQ(0.0f, r->width);
    // Measured from the section's start like any wall item: the release at 200 less the start at
    // 50.
    EXPECT_FLOAT_EQ(150.0f, r->offset);
    const std::vector<PlanXY> points = PointsOf(dimension);
    ASSERT_EQ(3u, points.size());
    EXPECT_FLOAT_EQ(100.0f, points[0].second) << "no move to the face";
    EXPECT_FLOAT_EQ(100.0f, points[1].second);
}

// A break is a new point in the wall's path and not a child object, so the wall keeps no children
// and its point count goes from 2 to 3. The point lies where the button was released, 180, and not
// where it was pressed.
TEST_F(WallItemToolsTest, AWallBreakAddsOnePointInEverySnapMode) {
    for (int16_t snap : {500, 501, 503, 504}) {
        g_App.snapMode = snap;
        // Spaces the walls 40 apart by snap mode, at y 100, 140, 220 and 260, which leaves 300
        // free for the wall made after the loop.
        PlanObject* wall = WallAlong(100 + (snap - 500) * 40.0f, 50, 400);
        const float y = wall->FirstPoint->Y;
        Place(kWallBreakTool, {{120, (int)y}, {180, (int)y}}, {180, (int)y});
        EXPECT_EQ(nullptr, wall->FirstChild) << "no object is made";
        ASSERT_EQ(3, wall->PointCount) << "snap mode " << snap;
        // The break falls between the two original ends, so it has to be the second point in path
        // order.
        const PathPoint* inserted = wall->FirstPoint->Next;
        EXPECT_FLOAT_EQ(180.0f, inserted->X) << snap;
        EXPECT_FLOAT_EQ(y, inserted->Y);
        EXPECT_EQ("Wall Break Tool", LastUndoCaption());
    }
    // Near the section's start the break stays 2 inside it.
    g_App.snapMode = kNoSnap;
    PlanObject* wall = WallAlong(300, 50, 400);
    // The cursor ends 1 unit past the start at 50. The break is held 2 units in, at 52, so that it
    // does not make a section of almost no length.
    Place(kWallBreakTool, {{60, 300}, {51, 300}}, {51, 300});
    ASSERT_EQ(3, wall->PointCount);
    EXPECT_FLOAT_EQ(52.0f, wall->FirstPoint->Next->X);
}

// The width is checked against the section before anything is added, so a refusal leaves the wall
// without a child and shows one message. A break takes up no width and goes through on the same
// section.
TEST_F(WallItemToolsTest, AShortSectionRefusesWideItemsButNotBreaks) {
    MessageBoxScript boxes;
    boxes.AnswerAllWith(IDOK);
    PlanObject* wall = WallAlong(100, 100, 130);   // room 35
    Place(7208, {{110, 100}, {110, 110}}, {110, 110});
    EXPECT_EQ(nullptr, wall->FirstChild);
    ASSERT_EQ(1u, boxes.Shown().size());
    EXPECT_EQ(kComponentTooWideText, boxes.Shown().back().text);

    g_App.currentToolId = kAccessoryTool;
    // The default width of 46 becomes 92, far more than the 30 units between the wall's ends. The
    // message differs from the one for symbols.
    Place(kAccessoryTool, {{110, 100}, {110, 110}}, {110, 110});
    EXPECT_EQ(nullptr, wall->FirstChild);
    ASSERT_EQ(2u, boxes.Shown().size());
    EXPECT_EQ(kAccessoryTooWideText, boxes.Shown().back().text);

    Place(kWallBreakTool, {{110, 100}, {115, 100}}, {115, 100});
    EXPECT_EQ(3, wall->PointCount);
    // The count is still 2, so the break was made without a message of its own.
    EXPECT_EQ(2u, boxes.Shown().size());
}

// What counts is the object the hit test reports, not whether the plan has walls: there is one
// here, but the press is told to hit a rectangle. Each tool has its own text and its own flag, so
// silencing one alert leaves the others to appear.
TEST_F(WallItemToolsTest, APressOffTheWallsShowsEachToolsAlertOnce) {
    AddTestWall(Floor(0), false, {{0, 100}, {300, 100}});
    PlanObject* other = DetailRectangle(10, 10, 40, 40);
    HitSegment(other, other->FirstPoint, other->FirstPoint->Next);
    const struct {
        int16_t tool;
        int flag;
        const char* text;
    } cases[] = {
        {kWallBreakTool, 4, "Please click-and-drag on a wall section to break the wall."},
        {kDimensionWallTool, 5, "Please click-and-drag on a wall section to place a dimension."},
        {kSmokeDetectorTool, 6, "Please click-and-drag on a wall section to place this component."},
        {kAccessoryTool, 3, "Please click-and-drag on a wall section to place this accessory."},
    };
    for (const auto& c : cases) {
        // The list of alerts grows through the whole loop, so every case compares with the count
        // it started from. The first miss adds one and the second, with the flag now 0, adds none.
        const size_t before = g_alerts.size();
        Place(c.tool, {{20, 10}}, {20, 10});
        ASSERT_EQ(before + 1, g_alerts.size()) << c.tool;
        EXPECT_EQ(c.text, g_alerts.back());
        EXPECT_EQ(0, g_App.alertFlags[c.flag]) << "switched off by the answer";
        Place(c.tool, {{20, 10}}, {20, 10});
        EXPECT_EQ(before + 1, g_alerts.size()) << "the next miss is silent";
        EXPECT_EQ(nullptr, other->FirstChild);
    }
}

// Covers both ways the stand-off is decided: the converted wall offset when it is large enough,
// and 6 units when the converted offset is smaller. The accessory's ends stay on the face either
// way, and its third point carries the distance.
TEST_F(WallItemToolsTest, AnAccessoryStandsItsWallOffsetOffTheFace) {
    PlanObject* wall = WallAlong(100, 0, 400);
    CurrentDesignSettings()->CurrentPlanBits = 0x40;
    // 2 converted is 4, less than 6: it stands 6 off the face.
    Place(kAccessoryTool, {{150, 100}, {200, 110}}, {200, 110});
    PlanObject* accessory = wall->FirstChild;
    ASSERT_NE(nullptr, accessory);
    EXPECT_EQ(ObjectKind::Accessory, accessory->Kind);
    EXPECT_EQ(ObjectKind::Accessory, accessory->Subkind);
    EXPECT_EQ(0x40, accessory->PlanBits);
    const OpeningRecord* r = OpeningRecordOf(accessory);
    ASSERT_NE(nullptr, r);
    EXPECT_EQ(ObjectKind::Accessory, r->ownerKind);
    EXPECT_FLOAT_EQ(Converted(46), r->width);
    EXPECT_FLOAT_EQ(Converted(65), r->height);
    EXPECT_FLOAT_EQ(Converted(84), r->elevation);
    // The record holds the setting as entered, neither converted to 4 nor raised to 6. The
    // distance used shows in the third point alone.
    EXPECT_FLOAT_EQ(2.0f, r->swingOrOffset) << "kept unconverted";
    EXPECT_EQ(0, r->flip);
    EXPECT_FLOAT_EQ(200.0f, r->offset);
    const float half = Converted(46) / 2;
    // Half of 92 is 46, so the ends are at 154 and 246 on the lower face. The third point is at
    // 104 + 6 = 110.
    EXPECT_EQ("", DifferenceXY({{200 - half, 104}, {200 + half, 104}, {200, 110}}, PointsOf(accessory)));
    EXPECT_TRUE(IsObjectSelected(accessory));
    EXPECT_EQ("Accessory Tool", LastUndoCaption());

    // A larger wall offset: 5 converted is 10 off the face, on the other side.
    AccessoryDefaultSize = 5.0f;
    Place(kAccessoryTool, {{150, 100}, {150, 90}}, {150, 90});
    PlanObject* second = accessory->Next;
    ASSERT_NE(nullptr, second);
    EXPECT_EQ(1, OpeningRecordOf(second)->flip);
    // From the centre line at 100 up 4 to the face and another 10 for the offset gives 86.
    EXPECT_FLOAT_EQ(100.0f - 4 - 10, PointsOf(second)[2].second);
}

// Builds a library bar by hand with one entry, so that the tool has a selection to read. The
// picture comes from the entry's file name and the accessory's name from the information file
// beside it.
TEST_F(WallItemToolsTest, AnAccessoryWearsThePictureAndNameOfTheSelectedAccessory) {
    // The accessories library in the bar, its only item selected.
    WNDCLASSA info;
    // A window class can be registered just once in a process, so it is registered here only if
    // nothing has done so already. The extra bytes give each entry window room for one pointer.
    if (!GetClassInfoA(GetModuleHandleA(nullptr), "SymEntryClass", &info)) {
        WNDCLASSA entries = {};
        entries.lpfnWndProc = SymEntryWndProc;
        entries.cbWndExtra = sizeof(LONG_PTR);
        entries.hInstance = GetModuleHandleA(nullptr);
        entries.lpszClassName = "SymEntryClass";
        RegisterClassA(&entries);
    }
    const std::string folder = MakeTempFolder("accessory");
    const std::string information = folder + "\\Black.QTI";
    // The entry's information is an INI-style text, and the value of Name under Description is
    // what has to arrive in Text1.
    ASSERT_TRUE(WriteFileBytes(information, "[Description]\nName=Black Louvered Shutters\n"));
    HWND bar = CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 100, 100, nullptr, nullptr, nullptr, nullptr);
    // The bar's window and state are globals shared with other tests. They are copied before the
    // test changes them and put back at its end, once the substitute window is destroyed.
    const HWND savedBar = g_Windows.libraryBarWindow;
    const LibraryBarState savedState = g_App.libraryBar;
    g_Windows.libraryBarWindow = bar;
    ASSERT_NE(nullptr, CreateLibraryEntry(bar, nullptr, "Accessories\\Shutters\\Black.QTX", information.c_str(), -1, 1,
                                          kEntryMaterialFile));
    g_App.libraryBar.mode = kBarModeAccessories;
    g_App.libraryBar.selectedEntry = 1;

    PlanObject* wall = WallAlong(100, 0, 400);
    Place(kAccessoryTool, {{150, 100}, {200, 110}}, {200, 110});
    PlanObject* dressed = wall->FirstChild;
    ASSERT_NE(nullptr, dressed);
    // Looked up after the placement, because placing the accessory is what has to put the picture
    // into the texture names. An id from kFirstCustomTextureId up marks a picture from a file, and
    // both materials must carry it.
    const int32_t picture = FindTextureIdByName("Accessories\\Shutters\\Black.QTX");
    EXPECT_GE(picture, kFirstCustomTextureId);
    EXPECT_EQ(picture, dressed->Material2);
    EXPECT_EQ(picture, dressed->Material3);
    ASSERT_NE(nullptr, dressed->Text1);
    EXPECT_STREQ("Black Louvered Shutters", dressed->Text1);

    // Without a selected item the accessory has no picture and no name.
    g_App.libraryBar.selectedEntry = -1;
    Place(kAccessoryTool, {{300, 100}, {320, 110}}, {320, 110});
    PlanObject* plain = dressed->Next;
    ASSERT_NE(nullptr, plain);
    EXPECT_EQ(0, plain->Material2);
    EXPECT_EQ(nullptr, plain->Text1);

    DestroyWindow(bar);
    g_Windows.libraryBarWindow = savedBar;
    g_App.libraryBar = savedState;
    FreeTextureNames();
    RemoveFolderTree(folder);
}

// The light's settings are copied into general-purpose fields of the symbol, and the distinct
// numbers would reveal two of them being swapped.
TEST_F(WallItemToolsTest, AFloodLightTakesTheLightToolsSettings) {
    DesignSettings* s = CurrentDesignSettings();
    s->LightSwitchOn = 0;
    s->LightSwitchGlow = 1;
    s->SymbolValues[1] = 40;   // dimmer
    s->SymbolValues[2] = 90;   // radius
    s->SymbolValues[3] = 3;    // falloff
    s->LightValues[0] = 70.0f;
    s->LightValues[1] = 20.0f;
    PlanObject* wall = WallAlong(100, 0, 400);
    Place(7110, {{150, 100}, {150, 110}}, {150, 110});
    PlanObject* light = wall->FirstChild;
    ASSERT_NE(nullptr, light);
    EXPECT_EQ(SymbolCode::FloodLight, light->Subkind);
    // The sense is reversed between the two: LightSwitchOn is 0 for off, while IntParams[0] is 1
    // for off.
    EXPECT_EQ(1, light->IntParams[0]) << "switched off";
    // Age serves as the glow flag of a light here, and 0 means that it glows.
    EXPECT_EQ(0.0f, light->Age) << "glowing";
    EXPECT_EQ(40, light->IntParams[1]);
    EXPECT_EQ(90.0f, light->Params[1]);
    EXPECT_EQ(3.0f, light->Params[2]);
    EXPECT_EQ(70.0f, light->Params[3]);
    EXPECT_EQ(20.0f, light->Params[4]);
}

// Draws straight into the feedback buffer, without a tool or a press, and then probes single
// pixels. All the shapes use the one wall at y 100 with faces at 96 and 104, spaced along x so
// that they do not overlap.
TEST_F(WallItemToolsTest, TheDragFeedbackShowsEachItemAgainstItsFace) {
    PlanObject* wall = WallAlong(100, 0, 460);
    // Pending paint messages are handled first, so that a late repaint cannot cover the lines, and
    // the buffer is then brought back to the plain picture.
    PumpMessagesUntilIdle();
    RestoreFeedbackBuffer();
    HDC dc = GetPlanDC(view_);
    // A solid pen one pixel wide in a colour of its own lets the probes compare exact colours and
    // positions.
    HPEN pen = CreatePen(PS_SOLID, 1, RGB(0, 192, 128));
    HGDIOBJ old = SelectObject(dc, pen);
    const float angle = 0.0f;
    // A cabinet 60 wide and 48 deep below the wall (side 0): its box from the face at y 104.
    const float a[3] = {40, 0, 100}, am[3] = {70, 0, 100}, b[3] = {100, 0, 100};
    DrawWallItemFeedback(dc, a, am, b, angle, 0, ObjectKind::Cabinet, wall, 60, 48, 1, nullptr);
    // An accessory above the wall: one line across it, ten half-thicknesses each way.
    const float c[3] = {180, 0, 100}, cm[3] = {200, 0, 100}, d[3] = {220, 0, 100};
    DrawWallItemFeedback(dc, c, cm, d, angle, 1, ObjectKind::Accessory, wall, 40, 20, 1, nullptr);
    // A bay's two legs and their joining line, 30 out above the wall.
    const float e[3] = {280, 0, 100}, em[3] = {300, 0, 100}, f[3] = {320, 0, 100};
    DrawWallItemFeedback(dc, e, em, f, angle, 1, 7055, wall, 40, 30, 1, nullptr);
    // Nothing for a host that is not a wall.
    PlanObject* other = DetailRectangle(380, 150, 420, 200);
    DrawWallItemFeedback(dc, e, em, f, angle, 1, ObjectKind::Cabinet, other, 40, 30, 1, nullptr);
    // The old pen goes back before the new one is deleted, since GDI objects must not be deleted
    // while they are selected into a device context.
    SelectObject(dc, old);
    DeleteObject(pen);
    ReleasePlanDC(view_, dc);
    SaveFeedbackPicture("wall_item_feedback");

    const HDC shown = g_PlanView.presentationDC;
    const COLORREF green = RGB(0, 192, 128);
    const struct {
        int x, y;
        bool drawn;
    } probes[] = {
        {70, 104, true},    // the cabinet's back on the face
        {40, 130, true},    // its first side
        {100, 130, true},   // its second side
        {70, 152, true},    // its front, 48 beyond the face
        {70, 96, false},    // nothing on the other face
        {200, 62, true},    // the accessory's line, 40 above the centre line
        {200, 138, true},   // and 40 below
        {210, 60, false},
        {280, 85, true},    // the bay's first leg
        {300, 70, true},    // its front
        {320, 85, true},    // its second leg
    };
    for (const auto& p : probes) {
        EXPECT_EQ(p.drawn, GetPixel(shown, p.x, p.y) == green) << p.x << ", " << p.y;
    }
}

// The Select tool's slides: a press on a wall item, a drag, a release.
class WallItemSlidesTest : public WallItemToolsTest {
protected:
    // The Select tool pressed at (x, y) on what the hit test is told to find, the object selected
    // first as the user would have it.
    void Slide(PlanObject* obj, int x, int y, std::vector<POINT> held, POINT release) {
        SetObjectSelected(obj, kSelectObjects, 1);
        g_App.currentToolId = kSelectObjectsTool;
        ScriptReadings(held, release);
        Press(x, y);
    }

    // A wall cabinet 60 wide and 48 deep by hand on the wall's first section, on the face at -90
    // degrees (below it), its first end 50 along: its definition a plain 30 by 24 base cabinet.
    PlanObject* WallCabinet(PlanObject* wall, float along) {
        const PathPoint* s = wall->FirstPoint;
        PlanObject* cabinet = CreatePlanObject(ObjectKind::WallCabinet, 1, 1, nullptr, nullptr, 1.0f,
                                               kInsideFrameLineStyle, 0, nullptr, nullptr, nullptr, wall,
                                               doc_.activeLayer, nullptr);
        cabinet->Subkind = kSubkindCabinetGroup;
        // The first end is appended first, so that path order runs along the section. The y is 4,
        // half the wall's thickness, off the centre line, which is the face that flip 0 stands
        // for.
        for (float x : {s->X + along, s->X + along + 60}) {
            AppendPathPoint(CreatePathPoint(1, 0, 0, nullptr, x, 0.0f, s->Y + 4, nullptr, nullptr, cabinet), cabinet);
        }
        AppendObjectToList(&wall->FirstChild, cabinet);
        cabinet->Layer = wall->Layer;
        OpeningRecord* r = AllocRecordOf<OpeningRecord>("OpeningRecord");
        // The record names the plain cabinet kind although the object itself is a WallCabinet.
        r->ownerKind = ObjectKind::Cabinet;
        r->segmentStart = wall->FirstPoint;
        r->segmentEnd = wall->FirstPoint->Next;
        r->width = 60;
        r->height = 48;
        // The offset goes to the middle of the cabinet, half of its width of 60 past the first
        // end.
        r->offset = along + 30;
        r->flip = 0;
        cabinet->KindData = r;
        CabinetRecord* d = AllocRecordOf<CabinetRecord>("CabinetRecord");
        d->baseStyle = 4000;
        // The definition is unconverted: 30 by 24 here matches the 60 by 48 in the opening record.
        d->cabLength = 30;
        d->cabDepth = 24;
        d->topCabDepth = 12;
        cabinet->OwnedRecord = d;
        // Comes last because the bounds are computed from the points and records filled in above.
        UpdateObjectBoundsAll(cabinet);
        return cabinet;
    }
};

TEST_F(WallItemSlidesTest, ASymbolSlidesAlongItsWallToTheFaceTheCursorEndsOn) {
    PlanObject* wall = WallAlong(100, 50, 400);
    Place(7100, {{150, 100}, {210, 106}}, {210, 106});
    PlanObject* symbol = wall->FirstChild;
    ASSERT_NE(nullptr, symbol);
    // After the placement the hit test still reports the wall. It has to be aimed at the symbol,
    // or the Select tool would press the wall instead.
    HitSegment(symbol, symbol->FirstPoint, symbol->FirstPoint->Next);
    Slide(symbol, 210, 104, {{210, 104}, {240, 96}, {260, 90}}, {260, 90});
    const OpeningRecord* r = OpeningRecordOf(symbol);
    // 260 less the section's start at 50. offsetEnd drops to 140 so that the sum stays 350.
    EXPECT_FLOAT_EQ(210.0f, r->offset);
    EXPECT_FLOAT_EQ(350.0f, r->offset + r->offsetEnd);
    EXPECT_EQ(1, r->flip) << "now on the face above the wall";
    // Now on the upper face at 96, and the third point is mirrored with it: 24 above the centre
    // line instead of 24 below.
    EXPECT_EQ("", DifferenceXY({{257, 96}, {263, 96}, {260, 76}}, PointsOf(symbol)));

    // Released where it was pressed: nothing changes.
    HitSegment(symbol, symbol->FirstPoint, symbol->FirstPoint->Next);
    Slide(symbol, 260, 96, {{260, 96}}, {260, 96});
    EXPECT_FLOAT_EQ(210.0f, r->offset);
    EXPECT_EQ("", DifferenceXY({{257, 96}, {263, 96}, {260, 76}}, PointsOf(symbol)));
}

TEST_F(WallItemSlidesTest, AnAccessoryKeepsItsStandOffWhenItChangesFace) {
    PlanObject* wall = WallAlong(100, 0, 400);
    Place(kAccessoryTool, {{150, 100}, {200, 110}}, {200, 110});
    PlanObject* accessory = wall->FirstChild;
    ASSERT_NE(nullptr, accessory);
    HitSegment(accessory, accessory->FirstPoint, accessory->FirstPoint->Next);
    Slide(accessory, 200, 104, {{200, 104}, {250, 80}}, {250, 80});
    const OpeningRecord* r = OpeningRecordOf(accessory);
    EXPECT_EQ(1, r->flip);
    EXPECT_FLOAT_EQ(250.0f, r->offset);
    const float half = Converted(46) / 2;
    // The stand-off is measured again from the new face: 96 - 6 = 90. Without that the third point
    // would stay on the old side of the wall.
    EXPECT_EQ("", DifferenceXY({{250 - half, 96}, {250 + half, 96}, {250, 90}}, PointsOf(accessory)));
}

// The part of the door that is hit decides the gesture: its segment moves the whole door at the
// same width, while an end point moves that end and the opposite one stays. In both cases the
// door's points remain on the wall's centre line at y 100.
TEST_F(WallItemSlidesTest, ADoorSlidesOrResizesByTheEndPressed) {
    CurrentDesignSettings()->DoorStyle = 502;   // no swing to choose
    PlanObject* wall = WallAlong(100, 50, 400);
    Place(kDoorTool, {{150, 100}, {210, 100}}, {210, 100});
    PlanObject* door = wall->FirstChild;
    ASSERT_NE(nullptr, door);
    OpeningRecord* r = OpeningRecordOf(door);
    ASSERT_FLOAT_EQ(160.0f, r->offset);

    HitSegment(door, door->FirstPoint, door->FirstPoint->Next);
    Slide(door, 210, 100, {{210, 100}, {300, 102}}, {300, 102});
    // The door's centre is now at 300, so the offset is 250, and its width of 60 puts the ends at
    // 270 and 330.
    EXPECT_FLOAT_EQ(250.0f, r->offset);
    EXPECT_FLOAT_EQ(350.0f, r->offset + r->offsetEnd);
    EXPECT_EQ("", DifferenceXY({{270, 100}, {330, 100}}, PointsOf(door)));

    // The first end dragged past the second stops the least width before it.
    HitPoint(door, door->FirstPoint);
    Slide(door, 270, 100, {{270, 100}, {320, 100}}, {320, 100});
    // The second end stays at 330 and the least width is 18, so the first end stops at 312
    // although the cursor went on to 320. The centre is then 321, which is 271 from the section's
    // start.
    EXPECT_FLOAT_EQ(18.0f, r->width);
    EXPECT_FLOAT_EQ(271.0f, r->offset);
    EXPECT_EQ("", DifferenceXY({{312, 100}, {330, 100}}, PointsOf(door)));

    // The second end dragged far past the section's end stays 2 inside it.
    HitPoint(door, door->FirstPoint->Next);
    Slide(door, 330, 100, {{330, 100}, {500, 100}}, {500, 100});
    // The section ends at 400, so 398 is the furthest the end can go, and the width becomes 398 -
    // 312 = 86.
    EXPECT_EQ("", DifferenceXY({{312, 100}, {398, 100}}, PointsOf(door)));
    EXPECT_FLOAT_EQ(86.0f, r->width);
}

// A cabinet has its points on a face and not on the centre line, so stretching it follows the
// cursor's side as well: an end pulled to a point below the wall brings the whole cabinet back to
// the lower face.
TEST_F(WallItemSlidesTest, AWallCabinetSlidesToTheOtherFaceOrStretchesByAnEnd) {
    PlanObject* wall = WallAlong(100, 50, 400);
    PlanObject* cabinet = WallCabinet(wall, 50);
    OpeningRecord* r = OpeningRecordOf(cabinet);
    ASSERT_NE(nullptr, r);
    HitSegment(cabinet, cabinet->FirstPoint, cabinet->FirstPoint->Next);
    Slide(cabinet, 130, 104, {{130, 104}, {200, 90}}, {200, 90});
    EXPECT_EQ(1, r->flip);
    EXPECT_FLOAT_EQ(150.0f, r->offset);
    EXPECT_EQ("", DifferenceXY({{170, 96}, {230, 96}}, PointsOf(cabinet)));

    // Its second end pulled along: the first stays, the width follows.
    HitPoint(cabinet, cabinet->FirstPoint->Next);
    Slide(cabinet, 230, 96, {{230, 96}, {330, 110}}, {330, 110});
    // From the fixed end at 170 to the cursor at 330 is 160. The centre moves to 250, which makes
    // the offset 200.
    EXPECT_FLOAT_EQ(160.0f, r->width);
    EXPECT_EQ(0, r->flip);
    EXPECT_FLOAT_EQ(200.0f, r->offset);
    EXPECT_EQ("", DifferenceXY({{170, 104}, {330, 104}}, PointsOf(cabinet)));
}

} // namespace
