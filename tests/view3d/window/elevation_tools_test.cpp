// The elevation tools in a real 3D view: what a press picks and selects, the limits and the Shift
// rule of the drag, grid snapping, the moves a drag ends with, the sizes a placement takes and
// the objects' menus.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "../frame_fixture.h"
#include "../wall_scene_fixture.h"
#include "building/openings/accessory_settings.h"
#include "building/panels/window_panel.h"
#include "building/walls/wall_attachment_parts.h"
#include "core/app/app_state.h"
#include "core/edits/selection.h"
#include "core/ids/object_kinds.h"
#include "core/ids/selection_modes.h"
#include "core/ids/tool_ids.h"
#include "core/needs/needs_generation.h"
#include "core/needs/needs_shell.h"
#include "core/records/document.h"
#include "core/records/layers.h"
#include "core/records/opening_record.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/units/plan_units.h"
#include "core/win32/popup_menus.h"
#include "building/panels/symbol_style_panels.h"
#include "plan/tools/building/wall_symbol_tools.h"
#include "view3d/drawing/scene_draw_passes.h"
#include "view3d/window/elevation_dimensions.h"
#include "view3d/window/elevation_drag.h"
#include "view3d/window/elevation_menus.h"
#include "view3d/window/elevation_placement.h"
#include "view3d/window/elevation_rects.h"
#include "view3d/window/elevation_tools.h"
#include "view3d/window/elevation_view.h"
#include "view3d/window/elevation_windows.h"
#include "view3d/window/scene_views.h"

namespace {

constexpr float kHalf = 120.0f;  // the room's half width

// Names reported by the elevation code's call listener, in order. Tests compare the whole list, so
// an extra call, a missing one or a changed order fails them.
std::vector<std::string> g_calls;
// A plain function, because it is handed over as a function pointer. That is why the list it fills
// is a global and not a member of the fixture.
void RecordCall(const char* service, const PlanObject*) {
    g_calls.push_back(service);
}

// Gives each test a closed square room on the first layer with the elevation view switched on. A
// test usually adds objects, calls Show() to paint the front view, and turns plan positions into
// overlay pixels with ProjectToOverlay, so that its presses land on known spots. The tool id and
// the accessory settings are globals that tests overwrite, so they are saved here and put back in
// TearDown.
class ElevationToolsTest : public FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        doc_.settings->ElevationViewShown = 1;
        // The side at plan y = +120 (segment 2, from x = 120 to -120) faces the Front elevation.
        room_ = AddTestWall(First(), true, {{-kHalf, -kHalf}, {kHalf, -kHalf}, {kHalf, kHalf}, {-kHalf, kHalf}});
        DetectTestRooms(First());
        // Emptied before the listener is installed, so that names left by an earlier test do not
        // count in this one.
        g_calls.clear();
        SetElevationCallListener(RecordCall);
        savedTool_ = g_App.currentToolId;
        savedAccessory_ = g_AccessorySettings;
    }
    void TearDown() override {
        // Detached before the base class tears the document down, so nothing that happens there is
        // recorded.
        SetElevationCallListener(nullptr);
        g_App.currentToolId = savedTool_;
        g_AccessorySettings = savedAccessory_;
        FrameTest::TearDown();
    }

    // The third corner, (120, 120), where segment 2 begins. It is the same stretch of wall that
    // Opening() names by the index 2, so placements and test openings share one section.
    PathPoint* FrontStart() const { return room_->FirstPoint->Next->Next; }

    // An opening in the wall facing the front, `offset` along it, with its two outline points.
    PlanObject* Opening(int16_t kind, float offset, float width, float height, float elevation) {
        // Segment 2 is the wall facing the front. With an offset of kHalf the item's middle sits
        // at x = 0, since the segment is 240 long.
        PlanObject* item = AddTestOpening(room_, kind, kind == ObjectKind::Door ? 501 : 600, 2, offset, width,
                                          height, elevation);
        // The points start as zeros. They have to be in the item's list before the wall is fitted
        // and the item regenerated below.
        for (int i = 0; i < 2; i++) {
            AppendPathPoint(CreatePathPoint(1, 0, 0, nullptr, 0, 0, 0, nullptr, nullptr, item), item);
        }
        OpeningRecordOf(item)->optionB = kind == ObjectKind::Door ? 1 : 0;
        FitWallAttachments(room_);
        RegenerateWallAttachment(item);
        return item;
    }

    // The front view painted and its projection.
    ElevationMatrices Show() {
        Rebuild3DScene();
        SetElevationDirection(5153);
        RenderNow();
        ElevationMatrices m;
        EXPECT_TRUE(SetupElevationProjection(&m));
        return m;
    }

    // An object of `kind` in front of the room with three points `height` above the floor.
    PlanObject* SiteObject(int16_t kind, float height) {
        PlanObject* obj = CreatePlanObject(kind, 0, 1, nullptr, nullptr, 1.0f, kInsideFrameLineStyle, 0, nullptr,
                                           nullptr, nullptr, nullptr, First(), nullptr);
        // Plan y from 160 to 190 lies beyond the wall at 120, on the viewer's side, so the room
        // does not cover the object. CreatePathPoint takes the plan x, then the height, then the
        // plan y.
        for (const PlanXY& xy : {PlanXY{-30.0f, 160.0f}, PlanXY{30.0f, 160.0f}, PlanXY{30.0f, 190.0f}}) {
            AppendPathPoint(CreatePathPoint(1, 0, 0, nullptr, xy.first, height, xy.second, nullptr, nullptr, obj),
                            obj);
        }
        AddObjectToLayer(obj, First());
        return obj;
    }

    // Counts the wall's child list, where its openings and wall symbols hang, so a test can tell
    // whether a press has added one.
    int Members() const {
        int n = 0;
        for (const PlanObject* c = room_->FirstChild; c; c = c->Next) {
            ++n;
        }
        return n;
    }

    PlanObject* room_ = nullptr;
    int16_t savedTool_ = 0;
    AccessorySettings savedAccessory_ = {};
};

TEST_F(ElevationToolsTest, APressWithTheDoorToolOnAWindowSelectsTheWindowAndPlacesNoDoor) {
    PlanObject* window = Opening(ObjectKind::Window, kHalf, 36, 48, 30);
    const ElevationMatrices m = Show();
    // Heights are negative upwards in scene coordinates. The window reaches from 30 to 78, so -54
    // is its middle.
    const OverlayPoint middle = ProjectToOverlay(m, 0.0f, -54.0f, kHalf);
    g_App.currentToolId = kDoorTool;
    // The tool hands back the object it hit. With a placement tool that has to be the window
    // already there, not a new door.
    PlanObject* target = RunElevationTool(static_cast<int32_t>(middle.x), static_cast<int32_t>(middle.y),
                                          WM_LBUTTONDOWN);
    EXPECT_EQ(window, target);
    EXPECT_TRUE(HasSelectedPoint(window));
    EXPECT_EQ(1, Members()) << "no door joined the wall";

    // Above the walls nothing is hit: the selection goes, and a placement tool places nothing.
    g_App.currentToolId = kSelectObjectsTool;
    // Row 2 is almost at the top of the view, far over the wall's head, while the column is still
    // the window's.
    EXPECT_EQ(nullptr, RunElevationTool(static_cast<int32_t>(middle.x), 2, WM_LBUTTONDOWN));
    EXPECT_FALSE(HasSelectedPoint(window));
}

// Calls the offset rule directly with made-up rectangles, so no scene is painted. The rectangle
// spans 40 to 60 both ways and the limits 0 to 100, which leaves 40 pixels of travel on each side.
// In the last case the limits alone would leave 40 by 40, a tie, and the sideways move is the one
// expected to remain.
TEST_F(ElevationToolsTest, ShiftKeepsTheLargerMoveAndTheLimitsHoldTheRectangle) {
    ElevationDragState drag = {};
    drag.objectRect = {40, 40, 60, 60};
    struct Case {
        const char* what;
        float x, y;
        bool shift;
        bool limited;
        float dx, dy;
    };
    const Case cases[] = {
        {"Shift keeps the sideways move", 30, 10, true, false, 30, 0},
        {"Shift keeps the upward move", 10, -30, true, false, 0, -30},
        {"without Shift both stay", 30, 10, false, false, 30, 10},
        {"past the right edge", 70, 0, false, true, 40, 0},
        {"past the left edge", -50, 0, false, true, -40, 0},
        {"past the top and the right", 70, -50, false, true, 40, -40},
        {"Shift again after the limits", 70, 50, true, true, 40, 0},
    };
    for (const Case& c : cases) {
        // A default rectangle after Settle() stands for no limits: the cases that are not limited
        // expect their move back unshortened. It is set again for every case because the drag
        // state is shared by the loop.
        drag.limits = ElevationRect{};
        drag.limits.Settle();
        if (c.limited) {
            drag.limits = {0, 0, 100, 100};
        }
        const ElevationDragOffset o = KeepElevationDragOffset(drag, 0, 0, c.x, c.y, c.shift);
        EXPECT_FLOAT_EQ(c.dx, o.dx) << c.what;
        EXPECT_FLOAT_EQ(c.dy, o.dy) << c.what;
    }
}

TEST_F(ElevationToolsTest, GridSnapTakesTheNearerStepAndHalfWayGoesDown) {
    DesignSettings* s = doc_.settings;
    // The zoom is written by hand, since this test paints nothing and so no direction command has
    // set it.
    s->ElevationView[3] = 0.5f;
    // Dividing by the size of one plan unit makes the spacing 24 display units whatever the unit
    // system. At zoom 0.5 that is a grid step of 12 pixels, so 18 lies exactly between 12 and 24,
    // and 19 is nearer to 24.
    s->GridSpacingX = s->GridSpacingZ = 2.0f * 12.0f / PlanUnitsToDisplay(1.0f, s, false);
    s->SnapToGrid = 1;
    float x = 18.0f, y = 19.0f;
    ASSERT_TRUE(SnapElevationPointToGrid(s, &x, &y));
    EXPECT_FLOAT_EQ(12.0f, x) << "18 lies half-way: down";
    EXPECT_FLOAT_EQ(24.0f, y);
    // With snapping off the function reports false and must leave the coordinates as they were.
    s->SnapToGrid = 0;
    x = 18.0f;
    EXPECT_FALSE(SnapElevationPointToGrid(s, &x, &y));
    EXPECT_FLOAT_EQ(18.0f, x);
}

// Checks the two places where a door is held on its wall: the drag offset is cut to the limit
// rectangle in pixels, and MoveObjectInElevation holds the offset along the wall by itself, even
// when it is given a move far beyond the section.
TEST_F(ElevationToolsTest, ADoorSlidesWithinItsSectionAndRisesByTheDrag) {
    PlanObject* door = Opening(ObjectKind::Door, kHalf, 36, 80, 0);
    const ElevationMatrices m = Show();
    const float zoom = doc_.settings->ElevationView[3];
    OpeningRecord* record = OpeningRecordOf(door);
    // The distances from the door's middle to the two ends of its section. Their sum must survive
    // a move, or the record would no longer describe the same wall.
    const float length = record->offset + record->offsetEnd;

    // Dragged far to the side, its rectangle stops at the section's edge.
    ElevationDragState drag = {door, GetObjectScreenRect(door, m), GetElevationDragLimits(door, m), {}};
    // Both rectangles must hold something, because an empty limit rectangle would let the whole
    // move through and the next check would mean nothing.
    ASSERT_FALSE(drag.objectRect.Empty());
    ASSERT_FALSE(drag.limits.Empty());
    // The wall is 240 long, 120 pixels at zoom 0.5, so 500 pixels is well past its end.
    const ElevationDragOffset o = KeepElevationDragOffset(drag, 0, 0, 500, 0, false);
    EXPECT_NEAR(drag.limits.right, drag.objectRect.right + o.dx, 0.01f);

    // 20 pixels up: the same place along the wall, 40 higher at zoom 0.5.
    EXPECT_FLOAT_EQ(0.0f, MoveObjectInElevation(door, 0.0f, -20.0f, m));
    EXPECT_NEAR(kHalf, record->offset, 0.01f);
    EXPECT_FLOAT_EQ(20.0f / zoom, record->elevation);
    // A move past the section's start (to the right: the section runs from x = 120 to -120) keeps
    // its whole width on the section.
    MoveObjectInElevation(door, 1000.0f, 0.0f, m);
    // The offset is measured to the door's middle, so the nearest it can come to the section's
    // start is half its width: 36 / 2 = 18.
    EXPECT_NEAR(18.0f, record->offset, 0.01f);
    EXPECT_NEAR(length, record->offset + record->offsetEnd, 0.01f);
    // One quiet fit for each of the two moves, although the second goes past the section's start.
    // Building the door, painting and working out the limits add no entry.
    EXPECT_EQ(std::vector<std::string>({"FitWallAttachmentsQuiet", "FitWallAttachmentsQuiet"}), g_calls);
}

TEST_F(ElevationToolsTest, ARailingRaisedKeepsElevationZeroItsPointsRiseAndASelectedWallStays) {
    PlanObject* railing = SiteObject(ObjectKind::Railing, 10.0f);
    RegenerateObject(railing, RegenerateReason::Edited);
    Show();
    // Six plan units up, in pixels.
    const float rise = PlanUnitsToDisplay(6.0f, doc_.settings, false) * doc_.settings->ElevationView[3];
    // Holds x and y of each corner in turn, not x alone, so a shift in either direction would
    // show.
    std::vector<float> wallXs;
    for (const PathPoint* p = room_->FirstPoint; p; p = p->Next) {
        wallXs.push_back(p->X);
        wallXs.push_back(p->Y);
    }
    // Both objects are selected, and the drag goes over the layer's selection. The wall has to be
    // passed over while the railing moves.
    SetObjectSelected(room_, kSelectObjects, 0);
    SetObjectSelected(railing, kSelectObjects, 0);
    ApplyElevationDrag(doc_.firstLayer, 0.0f, -rise);
    EXPECT_FLOAT_EQ(0.0f, railing->Elevation);
    for (const PathPoint* p = railing->FirstPoint; p; p = p->Next) {
        // The railing's height is kept in its points: 10 plus the 6 of the drag gives 16 at each
        // one, while its own Elevation stays 0.
        EXPECT_FLOAT_EQ(16.0f, p->Height);
    }
    std::vector<float> after;
    for (const PathPoint* p = room_->FirstPoint; p; p = p->Next) {
        after.push_back(p->X);
        after.push_back(p->Y);
    }
    EXPECT_EQ(wallXs, after) << "the wall stays where it was";
    // A single entry: the wall was neither moved nor regenerated, and the RegenerateObject call
    // before the drag is not reported.
    EXPECT_EQ(std::vector<std::string>({"RegenerateRailing"}), g_calls);

    // A deck moves up by its elevation; a wall break (code 303) stays where it is.
    PlanObject* deck = SiteObject(ObjectKind::Deck, 0.0f);
    // The deck carries its height in Elevation instead of in its points, so the same rise takes it
    // from 24 to 30.
    deck->Elevation = 24.0f;
    ElevationMatrices m;
    ASSERT_TRUE(SetupElevationProjection(&m));
    g_calls.clear();
    MoveObjectInElevation(deck, 0.0f, -rise, m);
    EXPECT_FLOAT_EQ(30.0f, deck->Elevation);
    EXPECT_EQ(std::vector<std::string>({"RegenerateDeck"}), g_calls);
    // Zeroed apart from kind and code, so it stands on no wall. The move has to turn it away by
    // its code before it needs anything of a wall.
    PlanObject breakSymbol = {};
    breakSymbol.Kind = ObjectKind::WallSymbol;
    breakSymbol.Subkind = 303;
    EXPECT_FALSE(IsSlidingWallItem(&breakSymbol));
    EXPECT_FLOAT_EQ(0.0f, MoveObjectInElevation(&breakSymbol, 10.0f, 10.0f, m));
}

TEST_F(ElevationToolsTest, AnObjectOffTheWallsIsHeldOverThePlansExtents) {
    DesignSettings* s = doc_.settings;
    // Set before the view is painted and the limits are asked for. Seen from the front only the x
    // extents show up as left and right, while the vertical limits are fixed distances that do not
    // come from these settings.
    s->BoundsMinZ = -600.0f;
    s->BoundsMinX = -500.0f;
    s->BoundsMaxZ = 600.0f;
    s->BoundsMaxX = 500.0f;
    PlanObject* deck = SiteObject(ObjectKind::Deck, 0.0f);
    RegenerateObject(deck, RegenerateReason::Edited);
    const ElevationMatrices m = Show();
    ElevationDragState drag = {deck, GetObjectScreenRect(deck, m), GetElevationDragLimits(deck, m), {}};
    ASSERT_FALSE(drag.objectRect.Empty());
    // Seen from the front: from x -500 to 500, from 600 below the ground to 1200 above it.
    const OverlayPoint lowLeft = ProjectToOverlay(m, -500.0f, 600.0f, 600.0f);
    const OverlayPoint highRight = ProjectToOverlay(m, 500.0f, -1200.0f, -600.0f);
    EXPECT_NEAR(lowLeft.x, drag.limits.left, 0.5f);
    EXPECT_NEAR(highRight.x, drag.limits.right, 0.5f);
    EXPECT_NEAR(highRight.y, drag.limits.top, 0.5f);
    EXPECT_NEAR(lowLeft.y, drag.limits.bottom, 0.5f);
    // Dragged far up and to the left, the deck stops at the box's edges.
    const ElevationDragOffset o = KeepElevationDragOffset(drag, 0, 0, -100000, -100000, false);
    EXPECT_NEAR(drag.limits.left, drag.objectRect.left + o.dx, 0.01f);
    EXPECT_NEAR(drag.limits.top, drag.objectRect.top + o.dy, 0.01f);
}

// With FloatAboveTerrain at 1, edging and fences refuse the vertical move and keep the flag. With
// 0 they rise by 6. The property line shows the other rule: it takes the move and loses the flag,
// because it now has a height of its own.
TEST_F(ElevationToolsTest, AVerticalMoveLeavesTheTerrainExceptEdgingAndFencesThatFollowIt) {
    const ElevationMatrices m = Show();
    const float rise = PlanUnitsToDisplay(6.0f, doc_.settings, false) * doc_.settings->ElevationView[3];
    struct Case {
        const char* what;
        int16_t kind;
        uint8_t followsTerrain;
        float elevation;       // after the move
        uint8_t stillFollows;
    };
    const Case cases[] = {
        {"edging on the terrain stays on it", ObjectKind::Edging, 1, 0.0f, 1},
        {"free edging rises", ObjectKind::Edging, 0, 6.0f, 0},
        {"a fence on the terrain stays on it", ObjectKind::Fence, 1, 0.0f, 1},
        {"a free fence rises", ObjectKind::Fence, 0, 6.0f, 0},
        {"a property line rises and leaves the terrain", ObjectKind::PropertyLine, 1, 6.0f, 0},
    };
    for (const Case& c : cases) {
        PlanObject* obj = SiteObject(c.kind, 0.0f);
        obj->FloatAboveTerrain = c.followsTerrain;
        // The object is moved directly and not through the selection, so objects left from earlier
        // cases play no part.
        MoveObjectInElevation(obj, 0.0f, -rise, m);
        EXPECT_FLOAT_EQ(c.elevation, obj->Elevation) << c.what;
        EXPECT_EQ(c.stillFollows, obj->FloatAboveTerrain) << c.what;
    }
}

TEST_F(ElevationToolsTest, ASecondPressArmsTheDragWhichDrawsAtTheElevationsZoom) {
    PlanObject* door = Opening(ObjectKind::Door, kHalf, 36, 80, 0);
    const ElevationMatrices m = Show();
    DesignSettings* s = doc_.settings;
    // Deliberately different from the elevation's 0.5, so the zoom seen while drawing tells which
    // of the two was in use.
    s->PlanZoom = 2.0f;
    const OverlayPoint middle = ProjectToOverlay(m, 0.0f, -40.0f, kHalf);
    const int32_t x = static_cast<int32_t>(middle.x), y = static_cast<int32_t>(middle.y);
    g_App.currentToolId = kSelectObjectsTool;
    // Both are globals that outlive a test. They are cleared so that a value found later can only
    // come from the calls below.
    g_ElevationDragArmed = 0;
    g_PlanZoomSeenByDrag = 0.0f;
    // A drag that no press armed draws nothing and moves nothing.
    ElevationDragState idle = {door, GetObjectScreenRect(door, m), GetElevationDragLimits(door, m), {}};
    // Called as if a drag were running, but without a press that armed it. The recorded zoom stays
    // 0, which shows that the drawing step was not reached.
    RunElevationDrag(View3DWindow(), x, y, idle);
    EXPECT_FLOAT_EQ(0.0f, g_PlanZoomSeenByDrag);
    EXPECT_TRUE(g_calls.empty());

    // The first press selects the door, the second drags it (no button is held: it ends at once,
    // released where the cursor rests, on the press).
    POINT cursor = {x, y};
    // SetCursorPos works in screen coordinates, while the tool is given client ones. Without the
    // conversion the cursor would rest elsewhere and the drag could end with a real move.
    ClientToScreen(View3DWindow(), &cursor);
    SetCursorPos(cursor.x, cursor.y);
    ASSERT_EQ(door, RunElevationTool(x, y, WM_LBUTTONDOWN));
    EXPECT_EQ(0, g_ElevationDragArmed) << "a press that only selects arms nothing";
    ASSERT_EQ(door, RunElevationTool(x, y, WM_LBUTTONDOWN));
    EXPECT_EQ(1, g_ElevationDragArmed);
    EXPECT_FLOAT_EQ(s->ElevationView[3], g_PlanZoomSeenByDrag) << "the plan zoom is the elevation's while drawing";
    EXPECT_FLOAT_EQ(2.0f, s->PlanZoom) << "and its own again afterwards";
    EXPECT_NEAR(kHalf, OpeningRecordOf(door)->offset, 0.01f) << "a press without a move leaves the door";
}

TEST_F(ElevationToolsTest, AWindowPlacedInElevationTakesTheWindowToolsFlips) {
    const ElevationMatrices m = Show();
    const OverlayPoint middle = ProjectToOverlay(m, 0.0f, -48.0f, kHalf);
    // These flips are not among the globals the fixture puts back, so the test keeps them itself.
    const uint8_t saved[2] = {g_WindowToolFlips[0], g_WindowToolFlips[1]};
    g_App.currentToolId = kWindowTool;
    struct Case {
        uint8_t across, upright;
    };
    // At zoom 0.5 the wall is 120 pixels wide, 60 to each side of its middle. The two presses
    // therefore fall near its two ends, which keeps the second window clear of the first.
    float x = middle.x - 60.0f;
    // One flip is on and the other off in each case, so exchanging them would be noticed. The
    // first goes to the record's flip, the second to its optionA.
    for (const Case& c : {Case{1, 0}, Case{0, 1}}) {
        g_WindowToolFlips[0] = c.across;
        g_WindowToolFlips[1] = c.upright;
        ElevationRect rect;
        PlanObject* window = PlaceOpeningOnWallSection(room_, FrontStart(), static_cast<int32_t>(x),
                                                       static_cast<int32_t>(middle.y), &rect);
        ASSERT_NE(nullptr, window);
        EXPECT_EQ(c.across, OpeningRecordOf(window)->flip);
        EXPECT_EQ(c.upright, OpeningRecordOf(window)->optionA);
        x += 120.0f;
    }
    g_WindowToolFlips[0] = saved[0];
    g_WindowToolFlips[1] = saved[1];
}

TEST_F(ElevationToolsTest, ASectionAsLongAsTheItemTakesItAndAnAccessoryMayOverhangByFive) {
    struct Case {
        float length, width, overhang;
        bool takes;
    };
    // The clearance is the section's length plus 5.
    for (const Case& c : {Case{36, 36, 0, true}, Case{35.99f, 36, 0, false}, Case{36, 40, 5, true},
                          Case{36, 37, 0, false}, Case{36, 41.01f, 5, false}}) {
        // An item fits when its width is at most the section's length plus the overhang. For 36
        // long with an overhang of 5 the most is 41, so 40 is taken and 41.01 is not; without
        // overhang 36 is taken and 37 is not.
        EXPECT_EQ(c.takes, SectionTakesWidth(c.length + 5.0f, c.width, c.overhang))
            << c.length << " long, " << c.width << " wide";
    }
}

TEST_F(ElevationToolsTest, TheToolsPlaceTheSizesOfThePlansTables) {
    DesignSettings* s = doc_.settings;
    s->UnitSystem = kUnitSystemImperial;
    s->WindowWidth = 36.0f;
    s->WindowHeight = 48.0f;
    s->WindowElevation = 24.0f;
    s->WindowTrimWidth = 3.5f;
    // Zeros mean that no size has been chosen yet. The placement then fills the settings in
    // itself, which is why they are read back from the global below.
    g_AccessorySettings.width = g_AccessorySettings.height = g_AccessorySettings.elevation = 0.0f;
    const ElevationMatrices m = Show();
    const OverlayPoint middle = ProjectToOverlay(m, 0.0f, -48.0f, kHalf);
    const int32_t x = static_cast<int32_t>(middle.x), y = static_cast<int32_t>(middle.y);
    ElevationRect rect;
    PlanObject* accessory = PlaceAccessoryOnWallSection(room_, FrontStart(), x, y, &rect);
    ASSERT_NE(nullptr, accessory);
    EXPECT_FLOAT_EQ(47.0f, g_AccessorySettings.width);
    EXPECT_FLOAT_EQ(58.5f, g_AccessorySettings.height);
    EXPECT_FLOAT_EQ(76.5f, g_AccessorySettings.elevation);
    // The settings hold plan units and the placed record holds display units, so the expected
    // width goes through the conversion.
    EXPECT_NEAR(PlanUnitsToDisplay(47.0f, s, false), OpeningRecordOf(accessory)->width, 0.01f);
    EXPECT_FALSE(rect.Empty());

    // The picture picked for the gang switch decides the code its tool places: 663 gives 264.
    g_GangSwitchPicture = 663;
    EXPECT_EQ(264, WallSymbolCodeForTool(kGangSwitchTool, s));
    g_GangSwitchPicture = 662;
    g_App.currentToolId = kReceptacle110Tool;
    // 30 pixels are 60 units along the wall at zoom 0.5, which takes the press away from the
    // accessory's middle.
    PlanObject* symbol = PlaceWallSymbolOnWallSection(room_, FrontStart(), x + 30, y, &rect);
    ASSERT_NE(nullptr, symbol);
    EXPECT_EQ(ObjectKind::WallSymbol, symbol->Kind);
    EXPECT_EQ(55, OpeningRecordOf(symbol)->ownerKind);
    EXPECT_NEAR(PlanUnitsToDisplay(3.5f, s, false), OpeningRecordOf(symbol)->width, 0.01f);
    // The rectangle comes back in overlay pixels, hence the zoom in the expected height.
    EXPECT_NEAR(PlanUnitsToDisplay(5.5f, s, false) * s->ElevationView[3], rect.bottom - rect.top, 0.6f)
        << "the symbol's face is 5.5 high";
}

int g_menuItems = 0;
// What the hook answers in place of a user: the command id picked, or 0 for a menu closed without
// a choice.
int g_menuChoice = 0;
std::vector<std::string> g_menuTexts;
// Takes the place of the popup, which would otherwise wait for a user. It notes the captions as
// the menu stood before the choice took effect, with " *" after a checked one. A separator has no
// text and shows up as an empty string.
int ReadMenu(HMENU menu, UINT, int, int, HWND) {
    g_menuItems = GetMenuItemCount(menu);
    g_menuTexts.clear();
    for (int i = 0; i < g_menuItems; ++i) {
        char text[128] = "";
        GetMenuStringA(menu, i, text, sizeof text, MF_BYPOSITION);
        const UINT state = GetMenuState(menu, i, MF_BYPOSITION);
        g_menuTexts.push_back(std::string(text) + ((state & MF_CHECKED) ? " *" : ""));
    }
    return g_menuChoice;
}

TEST_F(ElevationToolsTest, AnObjectsMenuTogglesOneBitAndOffersOnlyClearAtACustomAngle) {
    PlanObject* door = Opening(ObjectKind::Door, kHalf, 36, 80, 0);
    Show();
    // The 4 belongs to neither dimension. It is there to show that a toggle leaves the other bits
    // alone.
    door->ViewLink = 4 | kElevationDimensionBit;
    const PopupMenuHook old = SetPopupMenuHook(ReadMenu);
    // The command of the height entry. The elevation entry starts checked and the height one does
    // not, so the captions show both states.
    g_menuChoice = 10001;
    ShowElevationObjectMenu(door);
    EXPECT_EQ(std::vector<std::string>({"Clear", "", "Auto-Dimension Door Height",
                                        "Auto-Dimension Door Elevation *"}),
              g_menuTexts);
    EXPECT_EQ(4 | kElevationDimensionBit | kHeightDimensionBit, door->ViewLink) << "only the height bit changed";
    ShowElevationObjectMenu(door);
    EXPECT_EQ(4 | kElevationDimensionBit, door->ViewLink) << "twice gives the bits back";

    // Turned to 45 degrees: "Clear" alone.
    doc_.settings->ElevationView[0] = 45.0f;
    g_menuChoice = 0;
    ShowElevationObjectMenu(door);
    EXPECT_EQ(1, g_menuItems);
    // The directions' menu checks no direction at a custom angle, the front one at 0.
    ShowElevationDirectionMenu();
    EXPECT_EQ(std::vector<std::string>({"Front Elevation", "Back Elevation", "Left Elevation", "Right Elevation"}),
              g_menuTexts);
    doc_.settings->ElevationView[0] = 0.0f;
    g_menuChoice = 5354;
    ShowElevationDirectionMenu();
    // The hook read the menu before the choice was carried out, so the star is still on the front
    // although the view has turned to 90 by then.
    EXPECT_EQ("Front Elevation *", g_menuTexts[0]);
    EXPECT_FLOAT_EQ(90.0f, doc_.settings->ElevationView[0]) << "Right Elevation turned the view";
    // The hook is global; left in place it would answer the menus of later tests.
    SetPopupMenuHook(old);

    ElevationMenuToggle toggles[2];
    PlanObject railing = {};
    railing.Kind = ObjectKind::Railing;
    ASSERT_EQ(2, ElevationMenuToggles(&railing, toggles));
    EXPECT_STREQ("Auto-Dimension Railing Elevation", toggles[1].caption);
    EXPECT_EQ(kElevationDimensionBit, toggles[1].bit);
    PlanObject fence = {};
    fence.Kind = ObjectKind::Fence;
    // A fence gets no toggles, so the array keeps what the railing wrote and the returned count is
    // the only thing to go by.
    EXPECT_EQ(0, ElevationMenuToggles(&fence, toggles));
}

} // namespace
