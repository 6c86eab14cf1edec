// Framing in the running program: the Framing plan's column, beam and joist tools under real mouse
// input (xdotool), each result saved and read back; and the 3D view turned to framing and back with
// its menu command on a design with a deck on posts, a floor with a cut-out and a walled room whose
// foundation is framed. Each action is bounded by a time-out.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "building/panels/auto_foundation_dialog.h"
#include "building/panels/panel_ids.h"
#include "building/rooms/room_sets.h"
#include "building/stairs_decks/deck_regeneration.h"
#include "core/app/app_state.h"
#include "core/ids/command_ids.h"
#include "core/ids/object_kinds.h"
#include "core/ids/tool_ids.h"
#include "core/records/document.h"
#include "core/records/layers.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/settings/framing_defaults.h"
#include "core/units/plan_units.h"
#include "dialog_driver.h"
#include "plan_run_test.h"
#include "shell/shell_windows.h"
#include "support/test_windows.h"
#include "tool_test_support.h"
#include "view3d/scene/scene_records.h"
#include "view3d/scene/scene_state.h"

namespace {

// The joist tool is expected to leave this material on the outline and on each of its points.
constexpr int32_t kWoodGrain = 2202;
constexpr int32_t kFramingPlanBits = 512;

// The first test works the tools with the mouse, the second builds its design directly and counts
// what the 3D scene holds. The Expect functions below stand outside the fixture and take plain
// objects, so the same checks run on the live floor and on the one read back from the file.
class FramingRunTest : public PlanRunTest {
protected:
    void SetUp() override {
        PlanRunTest::SetUp();
        g_App.currentDocument->settings->PlanZoom = 1.0f;
    }
    // Each comparison adds 0 or 1, and a null floor counts as empty.
    static int Count(const Layer* floor, int16_t kind) {
        int n = 0;
        for (const PlanObject* obj = floor ? floor->FirstObject : nullptr; obj; obj = obj->Next) {
            n += obj->Kind == kind;
        }
        return n;
    }
    static int Parts(const PlanObject* obj, int16_t kind) {
        int n = 0;
        for (const PlanObject* part = obj ? obj->GeneratedParts : nullptr; part; part = part->Next) {
            n += part->Kind == kind;
        }
        return n;
    }
    // A beam drag of `pixels` at `degrees` on the screen from a plan point.
    bool DragAt(float x, float y, int pixels, double degrees) {
        const double r = degrees * 3.14159265358979 / 180.0;
        // Screen Y grows downwards, so the vertical part is negated to make positive angles go up.
        // For 200 pixels at 50 degrees the drag is 129 to the right and 153 up.
        return Drag(Screen(x, y), (int)std::lround(pixels * std::cos(r)), -(int)std::lround(pixels * std::sin(r)));
    }
};

void ExpectColumn(const PlanObject* column) {
    ASSERT_NE(nullptr, column);
    EXPECT_EQ(kFramingPlanBits, column->PlanBits);
    ASSERT_EQ(4, column->PointCount);
    const PathPoint* a = column->FirstPoint;
    // Two steps on from the first corner is the opposite one; the check for four points above
    // keeps both steps within the list.
    const PathPoint* c = a->Next->Next;
    // Twelve plan units for 6 inches means two units to the inch.
    EXPECT_NEAR(12.0f, c->X - a->X, 1e-3f) << "a 6-inch column";
    EXPECT_NEAR(12.0f, c->Y - a->Y, 1e-3f);
    int parts = 0;
    // Only solids are counted, so generated parts of other kinds do not affect the result.
    for (const PlanObject* part = column->GeneratedParts; part; part = part->Next) {
        parts += part->Kind == ObjectKind::FramingSolid;
    }
    EXPECT_EQ(3, parts);
}

void ExpectBeam(const PlanObject* beam, float elevation) {
    ASSERT_NE(nullptr, beam);
    ASSERT_EQ(2, beam->PointCount);
    const PathPoint* p = beam->FirstPoint;
    // Y is negated here for the same reason as in the drag. The rounded drag of 129 by 153 is
    // about 49.9 degrees, so 45 shows that the tool turned the beam and did not just store the
    // mouse position.
    const float degrees = std::atan2(-(p->Next->Y - p->Y), p->Next->X - p->X) * 180.0f / 3.14159265f;
    EXPECT_NEAR(45.0f, degrees, 0.01f) << "a 50-degree drag turns to 45";
    EXPECT_FLOAT_EQ(elevation, beam->Elevation);
    EXPECT_EQ(kFramingPlanBits, beam->PlanBits);
}

void ExpectJoists(const PlanObject* joists) {
    ASSERT_NE(nullptr, joists);
    EXPECT_EQ(4, joists->PointCount);
    EXPECT_EQ(kWoodGrain, joists->Material);
    EXPECT_EQ(kFramingPlanBits, joists->PlanBits);
    for (const PathPoint* p = joists->FirstPoint; p; p = p->Next) {
        EXPECT_EQ(kWoodGrain, p->Material);
    }
}

TEST_F(FramingRunTest, TheFramingToolsPlaceAColumnABeamAndJoistsThatTheFileKeeps) {
    Command(IDM_DESIGN_WORK_ON_PLAN_FRAMING);
    PumpMessagesUntilIdle();
    // The objects checked below must carry these bits, so the test stops here if the plan did not
    // change.
    ASSERT_EQ(kFramingPlanBits, (int)g_App.currentDocument->settings->CurrentPlanBits);

    ClickToolButton(kFramingColumnTool);
    ASSERT_TRUE(Click(Screen(120, 120)));
    ExpectColumn(FirstOfKind(Floor(), ObjectKind::FramingColumn));
    EXPECT_EQ("Framing Column Tool", LastStepCaption());

    ClickToolButton(kFramingBeamTool);
    ASSERT_TRUE(DragAt(240, 360, 200, 50.0));
    // The expected height comes from the floor's own values: a base of 0 and a height of 192 would
    // give 180. It is kept in a variable because the saved beam is compared with it too.
    const float elevation = GetLayerBaseElevation(Floor()) + Floor()->Height - 12.0f;
    ExpectBeam(FirstOfKind(Floor(), ObjectKind::FramingBeam), elevation);
    EXPECT_EQ("Framing Beam Tool", LastStepCaption());
    // A drag of 19 pixels makes no beam and hands the mouse back to the Select tool.
    ASSERT_TRUE(DragAt(480, 120, 19, 0.0));
    // The one beam counted is the one from the first drag.
    EXPECT_EQ(1, Count(Floor(), ObjectKind::FramingBeam));
    EXPECT_EQ(kSelectObjectsTool, g_App.currentToolId);

    // The short drag left the Select tool active, so the next tool is picked from its button
    // again.
    ClickToolButton(kFramingJoistTool);
    std::string steps;
    for (const auto& c : {std::make_pair(480.0f, 240.0f), std::make_pair(720.0f, 240.0f),
                          std::make_pair(720.0f, 432.0f), std::make_pair(480.0f, 432.0f)}) {
        // All the clicks go into one xdotool run. Each corner takes 0.9 seconds of pauses, and the
        // right click after the fourth ends the outline.
        steps += "sleep 0.6 mousemove " + At(Screen(c.first, c.second)) + " sleep 0.3 click 1 ";
    }
    ASSERT_TRUE(RunXdotoolToTheEnd(steps + "sleep 0.6 click 3"));
    ExpectJoists(FirstOfKind(Floor(), ObjectKind::FloorJoist));
    SaveScreenshot(view_, "framing_plan_tools");

    CheckSavedFloor("Framing.QRO", [&](const Layer* floor) {
        ExpectColumn(FirstOfKind(floor, ObjectKind::FramingColumn));
        ExpectBeam(FirstOfKind(floor, ObjectKind::FramingBeam), elevation);
        ExpectJoists(FirstOfKind(floor, ObjectKind::FloorJoist));
        // The short drag must leave no beam in the file either.
        EXPECT_EQ(1, Count(floor, ObjectKind::FramingBeam));
    });
}

// The framing records of the scene owned by objects of a kind.
int FramingRecordsOf(int16_t kind) {
    int n = 0;
    for (const SceneRecord* r = g_Scene.firstRecord; r; r = r->next) {
        // The owner is tested before its kind is read, since a record may have none.
        n += r->recordClass == kSceneClassFraming && r->ownerObject && r->ownerObject->Kind == kind;
    }
    return n;
}

PlanObject* Rectangle(Layer* floor, int16_t kind, float left, float top, float right, float bottom, float height) {
    PlanObject* obj = CreatePlanObject(kind, 1, 1, nullptr, nullptr, 1.0f, kInsideFrameLineStyle, 0, nullptr, nullptr,
                                       nullptr, nullptr, floor, nullptr);
    // The corners go round the rectangle, so neighbours in the list share a side.
    const float corners[4][2] = {{left, top}, {right, top}, {right, bottom}, {left, bottom}};
    for (const auto& c : corners) {
        AppendPathPoint(CreatePathPoint(1, 0, 0, nullptr, c[0], height, c[1], nullptr, nullptr, obj), obj);
    }
    obj->PlanBits = 2;
    // The defaults are applied before the object is returned, so a caller can replace them
    // afterwards, as the test does for the cut-out. Drawing is left to the caller as well.
    ApplyFramingDefaults(obj, nullptr);
    AddObjectToLayer(obj, floor);
    return obj;
}

TEST_F(FramingRunTest, TheFramingViewShowsTheMembersOfDecksFloorsCutOutsAndRoomsAndTurnsBackToMaterials) {
    DesignSettings* s = g_App.currentDocument->settings;
    // The closed wall encloses the room whose region is used below.
    AddWall(true, {{0, 0}, {480, 0}, {480, 360}, {0, 360}});
    RoomSet* rooms = Floor()->Rooms;
    ASSERT_NE(nullptr, rooms);
    ASSERT_GE(rooms->regionCount, 1);
    Room& perimeter = rooms->regions[0];
    perimeter.slabHeight = 10.0f;
    // The perimeter's foundation turned from the concrete it starts with to wood joists in the
    // dialog its panel opens.
    perimeter.selected = 1;
    {
        // The block ends the driver's life as soon as the foundation dialog has been dealt with.
        DialogDriver dialogs;
        // The handler is registered before the dialog is run, because that call does not return
        // until the dialog is closed.
        dialogs.Expect("Auto-Foundation Framing", [](HWND dialog) {
            SendDlgItemMessageA(dialog, IDC_FOUNDATION_WOOD, BM_CLICK, 0, 0);
            SetDlgItemTextA(dialog, IDC_FOUNDATION_SPACING, "16");
            SetDlgItemTextA(dialog, IDC_FOUNDATION_ANGLE, "0");
            // OK is posted, not sent, so the dialog handles it after this handler has returned.
            PostMessageA(dialog, WM_COMMAND, IDOK, (LPARAM)GetDlgItem(dialog, IDOK));
        });
        RunAutoFoundationDialog(frame_);
        PumpMessagesUntilIdle();
        // Without this count, a dialog that never opened would show up only as wrong framing
        // values further down.
        ASSERT_EQ(1u, dialogs.Seen().size());
    }
    perimeter.selected = 0;
    // The whole value is compared, so any flag beyond these four fails the test.
    EXPECT_EQ(FramingFlag::AutoUpdate | FramingFlag::Joists | FramingFlag::RimJoist | FramingFlag::Wood,
              (uint32_t)perimeter.floorFraming.flags);
    EXPECT_EQ(16.0f, perimeter.floorFraming.values[0]);

    // The points carry the negated, converted form of the same 30 that goes into Params[0], so the
    // two have to be changed together.
    const float deckHeight = -PlanUnitsToDisplay(30.0f, s, false);
    PlanObject* deck = Rectangle(Floor(), ObjectKind::Deck, 560, 0, 800, 240, deckHeight);
    deck->Params[0] = 30.0f;
    for (PathPoint* p = deck->FirstPoint; p; p = p->Next) {
        // The post bit is added to whatever flags the point has, and before RegenerateDeck so that
        // the rebuilt deck takes it into account.
        p->SegmentFlags |= kDeckPointPost;
    }
    RegenerateDeck(deck);
    PlanObject* floor = Rectangle(Floor(), ObjectKind::Floor, 0, 440, 360, 680, 0.0f);
    floor->Params[2] = 10.0f;
    floor->Material = floor->Material2 = 1700;   // the default floor finish
    PlanObject* cutout = Rectangle(Floor(), ObjectKind::Cutout, 120, 520, 240, 600, 0.0f);
    cutout->Params[2] = 10.0f;
    // Plain assignment drops the default flags, joists included, and leaves only rims. The exact
    // count for the cut-out further down depends on this.
    cutout->FramingFlags = (int32_t)(FramingFlag::RimJoist | FramingFlag::Wood);
    RedrawDesignViews();
    PumpMessagesUntilIdle();

    ShowFrom(400, 340, 1500.0f, 235.0f, 30.0f);
    ASSERT_NE(nullptr, g_Windows.view3DWindow);
    SaveScreenshot(g_Windows.view3DWindow, "framing_view_materials_before");
    // The same command turns framing on here and off again later, so the test relies on the view
    // starting with materials.
    Command(IDM_3D_3D_RENDERING_FRAMING);
    PumpMessagesUntilIdle();
    ASSERT_EQ(1, s->ShowFraming);
    SaveScreenshot(g_Windows.view3DWindow, "framing_view_members");
    // Joists, rims, decking and posts of the deck; joists and rims of the floor; the cut-out's rims;
    // the room's joists and rims on its wall.
    EXPECT_GT(FramingRecordsOf(ObjectKind::Deck), 6 * 8);
    EXPECT_GT(FramingRecordsOf(ObjectKind::Floor), 6 * 8);
    EXPECT_EQ(6 * 4, FramingRecordsOf(ObjectKind::Cutout));
    EXPECT_GT(FramingRecordsOf(ObjectKind::Wall), 6 * 8);

    Command(IDM_3D_3D_RENDERING_FRAMING);
    PumpMessagesUntilIdle();
    EXPECT_EQ(0, s->ShowFraming);
    SaveScreenshot(g_Windows.view3DWindow, "framing_view_materials_after");
    // Every kind that had framing records must have lost all of them, so the scene cannot keep
    // members from the earlier view.
    for (int16_t kind : {ObjectKind::Deck, ObjectKind::Floor, ObjectKind::Cutout, ObjectKind::Wall}) {
        EXPECT_EQ(0, FramingRecordsOf(kind)) << kind;
    }
}

} // namespace
