// The road a new user takes through the running program, with real mouse input (xdotool) and
// pictures checked rather than records alone: the program started without a file, two rooms laid
// out on the quick-start screen and Start pressed, a rectangle drawn with the Wall tool's button
// and four drags, a door put on it from the Door button, the design saved, opened again and shown
// in the 3D view walking, from above and flying around. Each 3D picture must show the house where
// its walls are, and the walking picture its walls standing on the ground (their foot below the
// horizon). And the sample house as the build writes it (in the folder DOMIVO_SAMPLE_PLANS names)
// opened with its room labels and shown in 3D from every camera. Screenshots go to the folder
// DOMIVO_SCREENSHOT_DIR names (the build tree under CTest).
#include <gtest/gtest.h>

#include <windows.h>

#include <GL/gl.h>
#include <GL/glu.h>

#include <string>
#include <vector>

#include "building/rooms/quick_room_blocks.h"
#include "building/rooms/room_sets.h"
#include "core/app/app_state.h"
#include "core/ids/command_ids.h"
#include "core/ids/object_kinds.h"
#include "core/ids/tool_ids.h"
#include "core/records/document.h"
#include "core/records/layers.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/units/plan_units.h"
#include "design_run_test.h"
#include "plan_run_test.h"
#include "plan_screen_points.h"
#include "plan_view_pixels.h"
#include "shell/frame_painting.h"
#include "shell/shell_windows.h"
#include "shell/tool_buttons.h"
#include "shell/tool_panes.h"
#include "support/message_box_script.h"
#include "support/test_windows.h"
#include "tool_test_support.h"
#include "view3d/frame/camera.h"
#include "view3d/window/view_window.h"

namespace {

constexpr int16_t kLivingBlockTool = kFirstQuickStartTool;
constexpr int16_t kKitchenBlockTool = kFirstQuickStartTool + 1;

struct Colour {
    int r, g, b;
};

bool Sky(const Colour& c) {
    return c.b > c.r + 40 && c.b > 150;
}

bool Grass(const Colour& c) {
    return c.g > c.r + 10 && c.g > c.b + 10;
}

// What the house shows in 3D: its walls, their tops and the roof, all in colours that are neither
// the sky's blue nor the grass's green.
bool House(const Colour& c) {
    return !Sky(c) && !Grass(c);
}

// The 3D view's picture as the user sees it.
struct ViewPicture {
    int width = 0, height = 0;
    std::vector<Colour> pixels;

    bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
    const Colour& At(int x, int y) const { return pixels[(size_t)y * width + x]; }
};

ViewPicture Picture3D() {
    ViewPicture picture;
    HWND view = g_Windows.view3DWindow;
    RECT client;
    GetClientRect(view, &client);
    picture.width = client.right;
    picture.height = client.bottom;
    HDC dc = GetDC(view);
    for (int y = 0; y < picture.height; y++) {
        for (int x = 0; x < picture.width; x++) {
            const COLORREF c = GetPixel(dc, x, y);
            picture.pixels.push_back({GetRValue(c), GetGValue(c), GetBValue(c)});
        }
    }
    ReleaseDC(view, dc);
    return picture;
}

// Where the 3D view shows a design point (display units, height growing downward), through the
// view's own camera; false when it lies behind the camera.
bool Project3D(float x, float height, float y, POINT* at) {
    const DesignSettings* s = g_App.currentDocument->settings;
    RECT client;
    GetClientRect(g_Windows.view3DWindow, &client);
    if (!MakeViewContextCurrent() || client.bottom <= 0) {
        return false;
    }
    GLdouble model[16], projection[16];
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    gluPerspective(ViewFieldOfView(s), (double)client.right / client.bottom, 1.0, 100000.0);
    glGetDoublev(GL_PROJECTION_MATRIX, projection);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    MultiplyPerspectiveCamera(s);
    glGetDoublev(GL_MODELVIEW_MATRIX, model);
    glPopMatrix();
    const GLint viewport[4] = {0, 0, client.right, client.bottom};
    GLdouble wx, wy, wz;
    if (gluProject(x, -height, y, model, projection, viewport, &wx, &wy, &wz) != GL_TRUE || wz < 0.0 || wz > 1.0) {
        return false;
    }
    at->x = (LONG)wx;
    at->y = (LONG)(client.bottom - wy);
    return true;
}

class NewUserRoadRunTest : public DesignRunTest {
protected:
    // The centre of a tool's button on the screen; the button must be shown.
    static POINT ButtonOnScreen(int16_t toolId) {
        for (HWND pane : g_Windows.toolWindows) {
            for (HWND b = pane ? GetWindow(pane, GW_CHILD) : nullptr; b; b = GetWindow(b, GW_HWNDNEXT)) {
                const ToolButton* record = ToolButtonOf(b);
                if (record && record->toolId == toolId && IsWindowVisible(b)) {
                    return ScreenCentre(b);
                }
            }
        }
        ADD_FAILURE() << "no button of tool " << toolId << " is shown";
        return {0, 0};
    }

    static POINT Plan(float x, float y) {
        HWND view = g_Windows.planViewWindow;
        const POINT p = PlanPointOnScreen(view, x, y);
        RECT shown;
        GetWindowRect(view, &shown);
        EXPECT_TRUE(PtInRect(&shown, p)) << "plan point " << x << ", " << y << " is off the plan view";
        return p;
    }

    static bool Click(POINT p) {
        // The pause keeps two clicks in a row from making a double click.
        return RunXdotoolToTheEnd("sleep 0.6 mousemove " + At(p) + " sleep 0.3 click 1");
    }

    static bool Drag(POINT from, POINT to, const std::string& then = "") {
        return DragOncePressIsTaken(from, to, then);
    }

    static int SnapMarkerPixels() {
        int count = 0;
        for (COLORREF c : ReadPlanViewPixels(g_Windows.planViewWindow).pixels) {
            count += IsSnapMarkerOrange(c) ? 1 : 0;
        }
        return count;
    }

    static Layer* Floor() { return g_App.currentDocument->activeLayer; }

    static std::vector<PlanObject*> Walls() { return WallsOf(Floor()); }

    // Points along every segment of every wall of the floor, `inchesUp` above the floor.
    static std::vector<std::vector<float>> WallSamples(float inchesUp) {
        const float up = PlanUnitsToDisplay(inchesUp, g_App.currentDocument->settings, false);
        std::vector<std::vector<float>> samples;
        for (const PlanObject* wall : Walls()) {
            for (const PathPoint* p = wall->FirstPoint; p; p = p->Next) {
                const PathPoint* q = p->Next ? p->Next : (wall->Closed ? wall->FirstPoint : nullptr);
                if (!q) {
                    continue;
                }
                for (float t : {0.2f, 0.4f, 0.6f, 0.8f}) {
                    samples.push_back({p->X + (q->X - p->X) * t, p->Height - up, p->Y + (q->Y - p->Y) * t});
                }
            }
        }
        return samples;
    }

    // Shows the 3D view's picture and checks that the house covers the places where its walls
    // stand, at half their height. Returns the picture.
    ViewPicture ExpectHouseShown(const char* name) {
        PumpMessagesUntilIdle();
        const ViewPicture picture = Picture3D();
        SaveScreenshot(g_Windows.view3DWindow, name);
        int seen = 0, shown = 0;
        for (const auto& s : WallSamples(48.0f)) {
            POINT p;
            if (!Project3D(s[0], s[1], s[2], &p) || !picture.Inside(p.x, p.y)) {
                continue;
            }
            ++seen;
            shown += House(picture.At(p.x, p.y)) ? 1 : 0;
        }
        EXPECT_GT(seen, 16) << name << ": the walls lie in the picture";
        // A door or the odd roof overhang may take a sample; the rest show the house.
        EXPECT_GE(shown * 10, seen * 9) << name << ": " << shown << " of " << seen << " wall places show the house";
        return picture;
    }

    // The walls' feet show on the ground of a walking picture: below the horizon, which a column
    // at the view's edge shows where the sky meets the ground. A wall floating above its floor
    // shows grass where its foot should be.
    void ExpectStandingOnTheGround(const ViewPicture& walk) {
        int horizon = 0;
        while (horizon < walk.height && Sky(walk.At(2, horizon))) {
            ++horizon;
        }
        ASSERT_LT(horizon, walk.height * 3 / 4) << "the ground shows";
        int seen = 0, onGround = 0;
        for (const auto& s : WallSamples(2.0f)) {
            POINT p;
            if (Project3D(s[0], s[1], s[2], &p) && walk.Inside(p.x, p.y)) {
                ++seen;
                onGround += House(walk.At(p.x, p.y)) && p.y > horizon ? 1 : 0;
            }
        }
        EXPECT_GT(seen, 16);
        EXPECT_GE(onGround * 10, seen * 9) << onGround << " of " << seen << " wall feet on the ground";
    }
};

TEST_F(NewUserRoadRunTest, RoomsAndAWallToolRectangleWithADoorSaveReopenAndStandOnTheGroundInEvery3DView) {
    Document* doc = g_App.currentDocument;
    ASSERT_TRUE(doc && doc->viewModeFlag) << "a new design starts on the quick-start screen";
    g_App.appActive = 1;
    SaveScreenshot(frame_, "road_1_quick_start");

    // Two rooms side by side: each button, then a click on the plan where the room goes.
    float livingWidth = 0, livingDepth = 0, kitchenWidth = 0, kitchenDepth = 0;
    GetRoomBlockSize(kLivingBlockTool, &livingWidth, &livingDepth);
    GetRoomBlockSize(kKitchenBlockTool, &kitchenWidth, &kitchenDepth);
    const float livingX = -livingWidth / 2.0f - 240.0f, kitchenX = livingX + (livingWidth + kitchenWidth) / 2.0f;
    ASSERT_TRUE(Click(ButtonOnScreen(kLivingBlockTool)));
    ASSERT_TRUE(Click(Plan(livingX, 0.0f)));
    ASSERT_TRUE(Click(ButtonOnScreen(kKitchenBlockTool)));
    ASSERT_TRUE(Click(Plan(kitchenX, 0.0f)));
    int blocks = 0;
    for (const PlanObject* obj = Floor()->FirstObject; obj; obj = obj->Next) {
        blocks += IsQuickRoomBlock(obj) ? 1 : 0;
    }
    ASSERT_EQ(2, blocks);
    SaveScreenshot(frame_, "road_2_two_rooms");

    // Start: the rooms become walls with a roof, and the screen the plan's.
    POINT start = {(kStartButtonRect.left + kStartButtonRect.right) / 2, (kStartButtonRect.top + kStartButtonRect.bottom) / 2};
    ClientToScreen(frame_, &start);
    ASSERT_TRUE(Click(start));
    ASSERT_EQ(0, doc->viewModeFlag);
    ASSERT_FALSE(Walls().empty());
    PumpMessagesUntilIdle();
    SaveScreenshot(frame_, "road_3_started");

    // A rectangle of four Wall-tool drags to the right of the rooms, each from the last point.
    const size_t roomWalls = Walls().size();
    const float left = kitchenX + kitchenWidth / 2.0f + 120.0f, right = left + 360.0f;
    ASSERT_TRUE(Click(ButtonOnScreen(kWallTool)));
    ASSERT_EQ(kWallTool, g_App.currentToolId);
    ASSERT_TRUE(Drag(Plan(left, -120.0f), Plan(right, -120.0f)));
    ASSERT_EQ(roomWalls + 1, Walls().size());
    PlanObject* drawn = Walls().back();
    ASSERT_TRUE(Drag(Plan(LastPathPoint(drawn)->X, LastPathPoint(drawn)->Y), Plan(right, 120.0f)));
    ASSERT_TRUE(Drag(Plan(LastPathPoint(drawn)->X, LastPathPoint(drawn)->Y), Plan(left, 120.0f)));
    ASSERT_TRUE(Drag(Plan(LastPathPoint(drawn)->X, LastPathPoint(drawn)->Y), Plan(drawn->FirstPoint->X, drawn->FirstPoint->Y)));
    ASSERT_EQ(roomWalls + 1, Walls().size());
    drawn = Walls().back();
    ASSERT_TRUE(drawn->Closed);
    // The pointer rested on the wall's end when the button came up, where the Wall tool shows that
    // end's snap marker; it has gone on to the screen's corner since, and the marker goes with it.
    EXPECT_TRUE(PumpUntil([] { return SnapMarkerPixels() == 0; }, 3000));
    SaveScreenshot(frame_, "road_4_wall_rectangle");
    EXPECT_EQ(0, StrayPlanPixels(g_Windows.planViewWindow)) << "the pointer has left: no snap marker stays";

    // A door from the Door button, dragged a little along the rectangle's near side and its swing
    // clicked inside.
    ASSERT_TRUE(Click(ButtonOnScreen(kDoorTool)));
    ASSERT_EQ(kDoorTool, g_App.currentToolId);
    const float doorX = (left + right) / 2.0f, sideY = drawn->FirstPoint->Next->Next->Y;
    const POINT doorFrom = Plan(doorX - 20.0f, sideY);
    ASSERT_TRUE(Drag(doorFrom, {doorFrom.x + 20, doorFrom.y},
                     " sleep 0.4 mousemove " + At(Plan(doorX + 40.0f, sideY - 60.0f)) + " sleep 0.3 click 1"));
    int doors = 0;
    for (const PlanObject* child = drawn->FirstChild; child; child = child->Next) {
        doors += child->Kind == ObjectKind::Door ? 1 : 0;
    }
    ASSERT_EQ(1, doors) << "the door hangs on the drawn wall";
    SaveScreenshot(frame_, "road_5_door");
    EXPECT_EQ(0, StrayPlanPixels(g_Windows.planViewWindow)) << "the pointer has left: no mark of the tools stays";

    // The 3D view walks up to the house: its walls stand on the grass. Then back to the plan.
    Command(IDM_WINDOW_3D_VIEW);
    ASSERT_TRUE(IsWindowVisible(g_Windows.view3DWindow));
    ExpectStandingOnTheGround(ExpectHouseShown("road_6_walk_through"));
    Command(IDM_WINDOW_2D_PLAN_VIEW);
    PumpMessagesUntilIdle();

    // Saved, then opened again in a window of its own.
    FileDialogScript dialogs;
    MessageBoxScript boxes;
    const std::string path = folder_ + "\\Road.QRO";
    dialogs.Choose(path);
    Command(IDM_FILE_SAVE_AS);
    dialogs.Choose(path);
    Command(IDM_FILE_OPEN);
    PumpMessagesUntilIdle();
    ASSERT_NE(doc, g_App.currentDocument) << "the file opens in a window of its own";
    ASSERT_EQ(roomWalls + 1, Walls().size());
    for (const PlanObject* wall : Walls()) {
        for (const PathPoint* p = wall->FirstPoint; p; p = p->Next) {
            EXPECT_EQ(0.0f, p->Height) << "every wall stands on its floor";
        }
    }

    // The 3D view walks up to the house again.
    Command(IDM_WINDOW_3D_VIEW);
    ASSERT_TRUE(IsWindowVisible(g_Windows.view3DWindow));
    ExpectStandingOnTheGround(ExpectHouseShown("road_7_walk_through_reopened"));

    Command(IDM_3D_AERIAL_TOP_DOWN);
    ExpectHouseShown("road_8_aerial");
    Command(IDM_3D_FLY_AROUND);
    ExpectHouseShown("road_9_fly_around");
    SaveScreenshot(frame_, "road_10_frame");
    boxes.AnswerAllWith(IDNO);
}

TEST_F(NewUserRoadRunTest, TheSampleHouseShowsItsRoomLabelsAndStandsInTheViewOfEveryCamera) {
    const char* samples = getenv("DOMIVO_SAMPLE_PLANS");
    if (!samples) {
        GTEST_SKIP() << "no folder of sample plans (DOMIVO_SAMPLE_PLANS unset)";
    }
    FileDialogScript dialogs;
    MessageBoxScript boxes;
    dialogs.Choose(std::string(samples) + "\\house.QRO");
    Command(IDM_FILE_OPEN);
    PumpMessagesUntilIdle();
    ASSERT_EQ(0, g_App.currentDocument->viewModeFlag);
    ASSERT_EQ(2u, Walls().size());

    // Each of the two rooms shows its label, dark text on its light fill at its middle.
    const RoomSet* rooms = Floor()->Rooms;
    ASSERT_NE(nullptr, rooms);
    ASSERT_EQ(2, rooms->roomCount);
    HWND view = g_Windows.planViewWindow;
    const PlanViewPixels plan = ReadPlanViewPixels(view);
    for (int32_t i = 0; i < rooms->roomCount; i++) {
        const float* b = rooms->rooms[i].bounds;
        POINT middle = PlanPointOnScreen(view, (b[1] + b[3]) / 2.0f, (b[0] + b[2]) / 2.0f);
        ScreenToClient(view, &middle);
        int dark = 0;
        for (int y = middle.y - 14; y <= middle.y + 14; y++) {
            for (int x = middle.x - 40; x <= middle.x + 40; x++) {
                if (x >= 0 && y >= 0 && x < plan.Width() && y < plan.Height()) {
                    const COLORREF c = plan.pixels[(size_t)y * plan.Width() + x];
                    dark += GetRValue(c) < 90 && GetGValue(c) < 90 && GetBValue(c) < 90 ? 1 : 0;
                }
            }
        }
        EXPECT_GT(dark, 15) << "room " << i << " shows its label";
    }
    SaveScreenshot(frame_, "house_plan");

    // The 3D view, then every camera the 3D menu offers.
    Command(IDM_WINDOW_3D_VIEW);
    ExpectHouseShown("house_3d_view");
    const struct {
        WORD command;
        const char* name;
    } cameras[] = {{IDM_3D_AERIAL_TOP_DOWN, "house_aerial"}, {IDM_3D_FLY_AROUND, "house_fly_around"},
                   {IDM_3D_WALK_THROUGH, "house_walk_through"}, {IDM_3D_FRONT_VIEW, "house_front"},
                   {IDM_3D_BACK_VIEW, "house_back"},      {IDM_3D_LEFT_VIEW, "house_left"},
                   {IDM_3D_RIGHT_VIEW, "house_right"},    {IDM_3D_RESET_3D_VIEW, "house_reset"}};
    for (const auto& camera : cameras) {
        SCOPED_TRACE(camera.name);
        Command(camera.command);
        ExpectHouseShown(camera.name);
    }
}

} // namespace
