// The Door and Window tools in a plan view on the display: a press on a wall drawn there, a drag
// along it read from scripted mouse readings, the swing click posted as the button comes up, and
// what lands on the wall; the refusal of a section too short, and the placement alert that the
// user may switch off.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "../../alert_answers.h"
#include "../../press_fixture.h"
#include "../../wall_fixture.h"
#include "building/walls/wall_attachments.h"
#include "core/app/app_state.h"
#include "core/edits/selection.h"
#include "core/geometry/angles.h"
#include "core/ids/object_kinds.h"
#include "core/ids/tool_ids.h"
#include "core/records/layers.h"
#include "core/records/opening_record.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "io/undo_ring.h"
#include "plan/tools/building/door_swing.h"
#include "plan/tools/building/opening_tools.h"
#include "plan/tools/building/wall_tool_feedback.h"
#include "plan/tools/tool_drag.h"
#include "plan/view/plan_drawing_context.h"
#include "plan/view/plan_view_state.h"
#include "shell/alert_box_ids.h"
#include "support/message_box_script.h"
#include "support/test_files.h"
#include "support/test_windows.h"

namespace {


// The readings of the drag: held at each point in turn, then up at the release point, where the
// user clicks once more (the door's swing).
std::vector<POINT> g_held;
POINT g_release = {0, 0};
size_t g_next = 0;
bool g_clickPosted = false;

DragReading ReadingThenClick(HWND window) {
    if (g_next < g_held.size()) {
        const POINT p = g_held[g_next++];
        return DragReading{true, p.x, p.y};
    }
    if (!g_clickPosted) {
        g_clickPosted = true;
        PostMessageA(window, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(g_release.x, g_release.y));
    }
    return DragReading{false, g_release.x, g_release.y};
}

std::vector<PlanXY> PointsOf(const PlanObject* obj) {
    std::vector<PlanXY> xy;
    for (const PathPoint* p = obj->FirstPoint; p; p = p->Next) {
        xy.push_back({p->X, p->Y});
    }
    return xy;
}

class OpeningToolsTest : public PressTest {
protected:
    void SetUp() override {
        PressTest::SetUp();
        doc_.settings->ViewPlane = 2;
        g_held.clear();
        g_next = 0;
        g_clickPosted = false;
        g_alerts.clear();
        g_dontShowAgain = false;
        SetDragReader(ReadingThenClick);
        hook_ = SetWindowsHookExA(WH_CBT, AnswerAlert, nullptr, GetCurrentThreadId());
        for (uint8_t& flag : g_App.alertFlags) {
            flag = 1;
        }
    }
    void TearDown() override {
        UnhookWindowsHookEx(hook_);
        g_App.userDataFolder = nullptr;
        g_App.currentToolId = kSelectObjectsTool;
        PressTest::TearDown();
    }

    // A press of the tool at the first held point on what the hit test is told to find, the drag
    // through the held points, the release (and the swing click) at `release`.
    void Place(int16_t tool, std::vector<POINT> held, POINT release) {
        g_App.currentToolId = tool;
        g_held = held;
        g_release = release;
        g_next = 0;
        g_clickPosted = false;
        Press(held.front().x, held.front().y);
        MSG msg;
        while (PeekMessageA(&msg, nullptr, WM_LBUTTONDOWN, WM_LBUTTONDOWN, PM_REMOVE)) {
        }
    }

    PlanObject* WallAlongTop(float from, float to) {
        PlanObject* wall = AddTestWall(Floor(0), false, {{from, 100}, {to, 100}});
        HitSegment(wall, wall->FirstPoint, wall->FirstPoint->Next);
        return wall;
    }

    HHOOK hook_ = nullptr;
};

TEST_F(OpeningToolsTest, ADoorDraggedAlongAWallLandsOnItFittedWithTheSwingClicked) {
    PlanObject* wall = WallAlongTop(50, 400);
    Place(kDoorTool, {{150, 100}, {200, 104}, {210, 102}}, {236, 130});

    PlanObject* door = wall->FirstChild;
    ASSERT_NE(nullptr, door) << "the door hangs on the wall";
    EXPECT_EQ(nullptr, door->Next);
    EXPECT_EQ(ObjectKind::Door, door->Kind);
    EXPECT_EQ(wall, door->Parent);
    const OpeningRecord* r = OpeningRecordOf(door);
    ASSERT_NE(nullptr, r);
    EXPECT_EQ(501, r->style);
    EXPECT_EQ(ObjectKind::Door, r->ownerKind);
    EXPECT_EQ(wall->FirstPoint, r->segmentStart);
    EXPECT_EQ(wall->FirstPoint->Next, r->segmentEnd);
    // Released at x 210: centred 160 along the section, 60 wide (30 inches), 160 high.
    EXPECT_FLOAT_EQ(160.0f, r->offset);
    EXPECT_FLOAT_EQ(350.0f, r->offset + r->offsetEnd);
    EXPECT_FLOAT_EQ(60.0f, r->width);
    EXPECT_FLOAT_EQ(160.0f, r->height);
    EXPECT_EQ("", DifferenceXY({{180, 100}, {240, 100}}, PointsOf(door)));
    // The swing click was nearer the second end: hinged there, a quarter turn towards the click.
    EXPECT_EQ(0, r->flip);
    EXPECT_NEAR(kQuarterTurnF, std::fabs(r->swingOrOffset), 1e-4f);
    EXPECT_EQ(2206, r->sideATexture);
    EXPECT_EQ(2206, r->sideBTexture);
    EXPECT_EQ(1, door->PlanBits >> 1 & 1);
    EXPECT_TRUE(IsObjectSelected(door));
    EXPECT_EQ("Door Tool", LastUndoCaption());

    // A second door on the other side of the wall near its first end swings the other way round.
    Place(kDoorTool, {{90, 100}, {60, 100}}, {60, 130});
    PlanObject* second = door->Next;
    ASSERT_NE(nullptr, second);
    const OpeningRecord* r2 = OpeningRecordOf(second);
    EXPECT_FLOAT_EQ(32.0f, r2->offset) << "held 2 inside the section's start";
    EXPECT_EQ(1, r2->flip) << "hinged at its first end";
    EXPECT_NEAR(kQuarterTurnF, std::fabs(r2->swingOrOffset), 1e-4f);
    EXPECT_NE(r->optionA == 4, r2->optionA == 4) << "hinged at the other end, swung to the same side";
    EXPECT_TRUE(r2->optionA == 0 || r2->optionA == 4);
}

TEST_F(OpeningToolsTest, TheSwingChoiceShowsAnOpenGapAndAQuarterArcFromTheHinge) {
    PlanObject* wall = WallAlongTop(50, 400);
    Place(kDoorTool, {{150, 100}, {210, 100}}, {236, 130});
    PlanObject* door = wall->FirstChild;
    ASSERT_NE(nullptr, door);
    // The frame the choice draws for a cursor below the door's second end, at (240, 100).
    PumpMessagesUntilIdle();
    RestoreFeedbackBuffer();
    HDC dc = GetPlanDC(view_);
    DrawOpeningFeedback(dc, wall, 180, 100, 240, 100, kOpenGapFeedback);
    ReleasePlanDC(view_, dc);
    const float swing = DrawDoorSwingFeedback(240, 100, 180, 100, 240, 200, 3.14159265f, 60);
    SaveFeedbackPicture("door_swing_choice");
    EXPECT_NEAR(90.0f, std::fabs(swing), 0.01f);
    const HDC shown = g_PlanView.presentationDC;
    const COLORREF arc = kToolFeedbackColour;
    // On the arc: 60 from the hinge, 45 degrees round from the closed leaf, below the wall.
    const int ax = 240 - 42, ay = 100 + 42;
    bool arcFound = false;
    for (int dy = -2; dy <= 2 && !arcFound; ++dy) {
        for (int dx = -2; dx <= 2 && !arcFound; ++dx) {
            arcFound = GetPixel(shown, ax + dx, ay + dy) == arc;
        }
    }
    EXPECT_TRUE(arcFound) << "the swing arc passes 45 degrees round";
    EXPECT_NE(arc, GetPixel(shown, 240 - 42, 100 - 42)) << "and not on the other side of the wall";
    EXPECT_EQ(RGB(0, 0, 0), GetPixel(shown, 240, 150)) << "the open leaf, from the hinge down";
    EXPECT_EQ(RGB(0, 0, 0), GetPixel(shown, 210, 100)) << "the closed leaf, from the hinge along the wall";
    EXPECT_EQ(RGB(255, 255, 255), GetPixel(shown, 210, 97)) << "the gap in the wall is open";
    EXPECT_EQ(RGB(0, 0, 0), GetPixel(shown, 180, 97)) << "and closed across at its ends";
}

TEST_F(OpeningToolsTest, AWindowTakesTheToolsSizeAndElevationWithoutASwing) {
    PlanObject* wall = WallAlongTop(0, 300);
    Place(kWindowTool, {{100, 100}, {120, 100}}, {120, 100});
    PlanObject* window = wall->FirstChild;
    ASSERT_NE(nullptr, window);
    EXPECT_EQ(ObjectKind::Window, window->Kind);
    const OpeningRecord* r = OpeningRecordOf(window);
    ASSERT_NE(nullptr, r);
    EXPECT_EQ(600, r->style);
    EXPECT_FLOAT_EQ(72.0f, r->width);
    EXPECT_FLOAT_EQ(112.0f, r->height);
    EXPECT_FLOAT_EQ(48.0f, r->elevation);
    EXPECT_FLOAT_EQ(120.0f, r->offset);
    EXPECT_FLOAT_EQ(300.0f, r->offset + r->offsetEnd);
    EXPECT_EQ(0.0f, r->swingOrOffset);
    EXPECT_EQ(0, r->optionB);
    EXPECT_EQ(1, r->optionC);
    EXPECT_TRUE(g_alerts.empty());
}

TEST_F(OpeningToolsTest, ASectionShorterThanTheOpeningRefusesItWithTheMessage) {
    MessageBoxScript boxes;
    boxes.AnswerAllWith(IDOK);
    // Pressed 25 along the section, so the span is held 2 after its start and runs to 62.
    struct Case {
        int16_t tool;
        float length;
        const char* text; // the message shown, or null
        bool stays;
    } cases[] = {
        {kDoorTool, 54.0f, kDoorTooWideText, false},
        {kWindowTool, 66.0f, kWindowTooWideText, false},
        // Wide enough to press on (60 <= 55 + 5), but the fit after the swing wants it strictly
        // narrower than the room: placed, then taken off again with the fit's message.
        {kDoorTool, 55.0f, kAttachmentsRemovedText, false},
        {kDoorTool, 57.0f, nullptr, true},
    };
    float top = 100;
    for (const Case& c : cases) {
        PlanObject* wall = AddTestWall(Floor(0), false, {{100, top}, {100 + c.length, top}});
        HitSegment(wall, wall->FirstPoint, wall->FirstPoint->Next);
        const size_t before = boxes.Shown().size();
        Place(c.tool, {{125, (int)top}, {125, (int)top}}, {125, (int)top + 30});
        EXPECT_EQ(c.stays, wall->FirstChild != nullptr) << c.tool << " on " << c.length;
        if (c.text) {
            ASSERT_EQ(before + 1, boxes.Shown().size()) << c.tool << " on " << c.length;
            EXPECT_EQ(c.text, boxes.Shown().back().text);
        } else {
            EXPECT_EQ(before, boxes.Shown().size());
        }
        top += 40;
    }
}

// A press off the walls, or on a section too short, changes nothing: the undo steps stay as they
// were, for the wall items as for the openings. (Their alerts are switched off here.)
TEST_F(OpeningToolsTest, APressThatPlacesNothingLeavesNoUndoStep) {
    MessageBoxScript boxes;
    boxes.AnswerAllWith(IDOK);
    for (uint8_t& flag : g_App.alertFlags) {
        flag = 0;
    }
    PlanObject* shortWall = AddTestWall(Floor(0), false, {{100, 100}, {140, 100}});
    StoreUndoState("Walls");
    const int steps = UndoSteps();
    const struct {
        int16_t tool;
        bool onShortWall;
    } cases[] = {{kDoorTool, false},          {kWindowTool, false}, {kAccessoryTool, false},
                 {kReceptacle110Tool, false}, {kDoorTool, true},    {kWindowTool, true},
                 {kAccessoryTool, true}};
    for (const auto& c : cases) {
        if (c.onShortWall) {
            HitSegment(shortWall, shortWall->FirstPoint, shortWall->FirstPoint->Next);
        } else {
            scriptedHit = HitRecord{};
        }
        Place(c.tool, {{120, 100}, {122, 100}}, {122, 120});
        EXPECT_EQ(nullptr, shortWall->FirstChild) << c.tool;
        EXPECT_EQ(steps, UndoSteps()) << c.tool << (c.onShortWall ? " on the short wall" : " off the walls");
        EXPECT_EQ("Walls", LastUndoCaption()) << c.tool;
    }
    EXPECT_EQ(3u, boxes.Shown().size()) << "the too-short messages";
    EXPECT_TRUE(g_alerts.empty());

    // A door that lands still stores its step.
    PlanObject* wall = WallAlongTop(200, 500);
    Place(kDoorTool, {{300, 100}, {300, 100}}, {330, 130});
    ASSERT_NE(nullptr, wall->FirstChild);
    EXPECT_EQ(steps + 1, UndoSteps());
    EXPECT_EQ("Door Tool", LastUndoCaption());
}

TEST_F(OpeningToolsTest, AMissedPressShowsTheAlertUntilTheUserSwitchesItOff) {
    const std::string path = MakeTempFolder("alerts");
    g_App.userDataFolder = const_cast<char*>(path.c_str());
    g_App.undoDisabled = 1;
    AddTestWall(Floor(0), false, {{0, 100}, {300, 100}});
    scriptedHit = HitRecord{};

    Place(kWindowTool, {{50, 50}}, {50, 50});
    ASSERT_EQ(1u, g_alerts.size());
    EXPECT_EQ("Please click-and-drag on a wall section to place this window.", g_alerts[0]);

    g_dontShowAgain = true;
    Place(kDoorTool, {{50, 50}}, {50, 50});
    ASSERT_EQ(2u, g_alerts.size());
    EXPECT_EQ("Please click-and-drag on a wall section to place this door.", g_alerts[1]);
    EXPECT_EQ(0, g_App.alertFlags[2]);
    EXPECT_EQ(1, g_App.alertFlags[1]);
    const std::string prefs = path + "\\QNPREFS.INI";
    EXPECT_EQ(0u, GetPrivateProfileIntA("AlertMessages", "DoorPlacement", 9, prefs.c_str()));
    EXPECT_EQ(1u, GetPrivateProfileIntA("AlertMessages", "WindowPlacement", 9, prefs.c_str()));

    Place(kDoorTool, {{50, 50}}, {50, 50});
    EXPECT_EQ(2u, g_alerts.size()) << "the next miss is silent";

    // A pick on another kind of object: a window ignores it without a word, a door says so.
    PlanObject* other = DetailRectangle(10, 10, 40, 40);
    HitRecord pick = {};
    pick.hit = pick.onSegment = 1;
    pick.object = other;
    pick.point = other->FirstPoint;
    pick.nextPoint = other->FirstPoint->Next;
    g_App.alertFlags[2] = 1;
    const float size[3] = {72, 112, 48};
    PlaceWindowOnWall(20, 0, 10, 1, &pick, 0, size);
    EXPECT_EQ(2u, g_alerts.size());
    PlaceDoorOnWall(20, 0, 10, 1, &pick, 0, size);
    ASSERT_EQ(3u, g_alerts.size());
    EXPECT_EQ("Please click-and-drag on a wall section to place this door.", g_alerts[2]);
    EXPECT_EQ(nullptr, other->FirstChild);
    RemoveFolderTree(path);
}

} // namespace
