// The frame's own background: its theme bands, the quick-start screen with its start button, the
// Landscape plan's plant-growth control, and the hover texts of the status bar.
#include <gtest/gtest.h>

#include <windows.h>

#include <commctrl.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "building/rooms/quick_room_blocks.h"
#include "building/rooms/room_sets.h"
#include "core/app/app_state.h"
#include "core/ids/command_ids.h"
#include "core/ids/object_kinds.h"
#include "core/records/document.h"
#include "core/records/layers.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/win32/draw_utils.h"
#include "design_run_test.h"
#include "dialog_driver.h"
#include "shell/frame_painting.h"
#include "shell/help_centres.h"
#include "shell/input_polling.h"
#include "shell/pane_layout.h"
#include "shell/plan_tabs.h"
#include "shell/shell_windows.h"
#include "shell/tool_buttons.h"
#include "shell/tool_catalogue.h"
#include "support/test_canvas.h"
#include "support/test_windows.h"
#include "tool_test_support.h"

namespace {

// Checks the frame by painting its background into an off-screen canvas and probing single pixels,
// and by sending mouse messages to the live window and reading what changed in the document. The
// program starts on the quick-start screen, marked by a nonzero viewModeFlag in the document, so
// tests of the ordinary frame leave it first. Tests of the start button feed a scripted mouse to
// the handler, which polls the button and pointer after the press message. The later tests follow
// what leaving that screen does to panes, settings and room blocks.
int Channel(COLORREF c, int i) {
    return i == 0 ? GetRValue(c) : (i == 1 ? GetGValue(c) : GetBValue(c));
}

// Each channel within `tolerance` of the expected colour's.
::testing::AssertionResult Near(COLORREF actual, COLORREF expected, int tolerance = 4) {
    for (int i = 0; i < 3; i++) {
        // The limit is inclusive: with a tolerance of 4, a channel expected at 230 passes at 226
        // and fails at 225. The first channel outside it ends the comparison, and the message
        // gives both colours in full.
        if (std::abs(Channel(actual, i) - Channel(expected, i)) > tolerance) {
            return ::testing::AssertionFailure() << "(" << Channel(actual, 0) << ", " << Channel(actual, 1) << ", "
                                                 << Channel(actual, 2) << ") is not near (" << Channel(expected, 0)
                                                 << ", " << Channel(expected, 1) << ", " << Channel(expected, 2) << ")";
        }
    }
    return ::testing::AssertionSuccess();
}

TEST(FramePainting, TheLightVariantRaisesTheValueHalfwayAndHalvesTheSaturation) {
    // Worked in hue, saturation and value. For (0, 0, 128) the value rises to (128 + 255) / 2,
    // about 191; the saturation falls from 1 to a half, so the other channels come to half of
    // that, 95. Greys have no saturation and only get lighter: 150 becomes 202.
    const struct {
        COLORREF colour, light;
    } kCases[] = {
        {RGB(0, 0, 0), RGB(127, 127, 127)},         // black becomes a middle grey
        {RGB(255, 255, 255), RGB(255, 255, 255)},
        {RGB(150, 150, 150), RGB(202, 202, 202)},
        {RGB(255, 0, 0), RGB(255, 127, 127)},       // a pure red becomes a pale red
        {RGB(0, 0, 128), RGB(95, 95, 191)},
    };
    for (const auto& c : kCases) {
        // A tolerance of 1 allows for rounding. The hex number in the message has blue first, as a
        // COLORREF stores it: RGB(0, 0, 128) prints as 800000.
        EXPECT_TRUE(Near(LightThemeVariant(c.colour), c.light, 1)) << std::hex << c.colour;
    }
}

class FramePaintingTest : public DesignRunTest {
protected:
    // A client rectangle starts at 0, 0, so right and bottom serve as the width and height of the
    // canvas.
    RECT Client() {
        RECT client;
        GetClientRect(frame_, &client);
        return client;
    }
    // The scripted mouse reports screen positions, as polling the pointer does, while the mouse
    // messages carry client coordinates. Points for the script go through here; those for a
    // message do not.
    static POINT OnScreen(HWND window, int x, int y) {
        POINT p = {x, y};
        ClientToScreen(window, &p);
        return p;
    }
};

TEST_F(FramePaintingTest, ThemeBandsRunBetweenTheTwoThemeColours) {
    LeaveQuickStart();
    g_App.themeColor1 = RGB(230, 180, 120);
    g_App.themeColor2 = RGB(60, 90, 160);
    const RECT client = Client();
    // The canvas starts magenta, far from both theme colours, so a spot the painting missed fails
    // its check.
    TestCanvas canvas(client.right, client.bottom, RGB(255, 0, 255));
    PaintFrameBackground(frame_, canvas.dc(), client);

    const COLORREF light1 = LightThemeVariant(g_App.themeColor1), light2 = LightThemeVariant(g_App.themeColor2);
    // This comes to 971, so the probes at 20 pixels further lie at x 991 and the frame must be
    // wider than that.
    const int tabsRight = 10 * 97 + 1;
    // Beside the plan tabs: the light variants, from the top to the tool row.
    EXPECT_TRUE(Near(canvas.At(tabsRight + 20, 0), light1, 8));
    // Row 22 ends the upper band in the second light colour, and row 23 starts the tool row in the
    // first theme colour: the gradient begins anew there and does not run on.
    EXPECT_TRUE(Near(canvas.At(tabsRight + 20, 22), light2, 8));
    // The tool row: the theme colours themselves.
    EXPECT_TRUE(Near(canvas.At(client.right - 5, 23), g_App.themeColor1, 8));
    EXPECT_TRUE(Near(canvas.At(client.right - 5, 65), g_App.themeColor2, 8));
    // The left column runs across, from the frame's edge.
    EXPECT_TRUE(Near(canvas.At(0, 300), light1, 12));
    // The column is a narrow gradient: red drops by about 100 between the light colours in some 30
    // pixels, over 3 a pixel. A tolerance of 12 therefore still covers a shift of a few pixels.
    EXPECT_TRUE(Near(canvas.At(29, 300), light2, 12));
    // The ends of the task bar under a black line.
    const int taskTop = client.bottom - g_App.taskBarHeight;
    // The black line is the top row of the task bar, so the colour at its upper end is probed
    // three rows lower.
    EXPECT_EQ(RGB(0, 0, 0), canvas.At(client.right / 2, taskTop));
    EXPECT_TRUE(Near(canvas.At(5, client.bottom - 1), g_App.themeColor2, 8));
    EXPECT_TRUE(Near(canvas.At(client.right - 5, taskTop + 3), g_App.themeColor1, 12));

    // Equal theme colours give flat bands.
    g_App.themeColor2 = g_App.themeColor1;
    // Painting again over the same canvas must replace every probed pixel. With no gradient left
    // the two ends are equal exactly, so no tolerance is used.
    PaintFrameBackground(frame_, canvas.dc(), client);
    EXPECT_EQ(canvas.At(tabsRight + 20, 0), canvas.At(tabsRight + 20, 22));
    EXPECT_EQ(canvas.At(client.right - 5, 23), canvas.At(client.right - 5, 65));

    g_App.themeColor1 = RGB(242, 242, 242);
    g_App.themeColor2 = RGB(150, 150, 150);
    // So far only the canvas was painted. The window itself has to be redrawn in the new colours
    // before its screenshot.
    RedrawWindow(frame_, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    PumpMessagesUntilIdle();
    SaveScreenshot(frame_, "frame_theme_bands");
}

TEST_F(FramePaintingTest, WithoutADesignTheQuickStartScreenShowsItsBannerAndStartButton) {
    // Closing every design leaves no current document, and the background must be painted without
    // one.
    Command(IDM_CLOSE_ALL_DESIGNS);
    PumpMessagesUntilIdle();
    ASSERT_EQ(nullptr, g_App.currentDocument);
    const RECT client = Client();
    TestCanvas canvas(client.right, client.bottom, RGB(255, 0, 255));
    PaintFrameBackground(frame_, canvas.dc(), client);
    // The bands meet in the first theme colour at the row of rooms.
    EXPECT_TRUE(Near(canvas.At(3, 2), g_App.themeColor2, 8));
    EXPECT_TRUE(Near(canvas.At(3, 82), g_App.themeColor1, 8));
    EXPECT_TRUE(Near(canvas.At(3, 146), g_App.themeColor2, 8));
    // The start button is green, the banner's house roof red.
    const COLORREF button = canvas.At(kStartButtonRect.left + 8, kStartButtonRect.top + 4);
    // Comparing channels with each other, instead of with one exact colour, lets the check hold
    // across the button's shading.
    EXPECT_GT(GetGValue(button), GetRValue(button) + 40);
    // The banner is centred: if the client were 1200 wide and the picture 800, it would start at
    // 200. The roof is probed relative to that edge, so the check does not depend on the frame's
    // width.
    const int bannerLeft = (client.right - kQuickStartPictureWidth) / 2;
    const COLORREF roof = canvas.At(bannerLeft + 50, 30);
    EXPECT_GT(GetRValue(roof), GetGValue(roof) + 60);

    RedrawWindow(frame_, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    PumpMessagesUntilIdle();
    SaveScreenshot(frame_, "frame_quick_start");
}

// Where the pointer is at the release decides, not where it wandered in between. A button already
// up at the first poll is the exception: the press message then counts as a click by itself.
TEST_F(FramePaintingTest, TheStartButtonLeavesTheQuickStartScreenOnlyWhenReleasedOnIt) {
    Document* doc = g_App.currentDocument;
    ASSERT_TRUE(doc && doc->viewModeFlag);
    RedrawWindow(frame_, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    PumpMessagesUntilIdle();
    SaveScreenshot(frame_, "frame_quick_start_new_design");
    const POINT inside = OnScreen(frame_, kStartButtonRect.left + 10, kStartButtonRect.top + 5);
    const POINT outside = OnScreen(frame_, kStartButtonRect.left + 10, kStartButtonRect.bottom + 30);
    PolledMouseScript mouse;
    // The press is always on the button and the same for all three cases; only the scripted
    // movement after it differs.
    const LPARAM press = MAKELPARAM(kStartButtonRect.left + 10, kStartButtonRect.top + 5);

    // Pressed, dragged off and released there: nothing happens.
    mouse.Play({{true, inside}, {true, outside}, {false, outside}});
    SendMessageA(frame_, WM_LBUTTONDOWN, MK_LBUTTON, press);
    EXPECT_EQ(1, doc->viewModeFlag);
    // One poll for each scripted step: tracking ends with the first poll that finds the button up.
    EXPECT_EQ(3u, mouse.Polls());
    // Dragged off and back on, released on it: the quick-start screen is left.
    mouse.Play({{true, outside}, {true, inside}, {false, inside}});
    SendMessageA(frame_, WM_LBUTTONDOWN, MK_LBUTTON, press);
    EXPECT_EQ(0, doc->viewModeFlag);
    // A press handled only after its release, the pointer gone elsewhere by then, is a click.
    EnterQuickStartMode();
    mouse.Play({{false, outside}, {false, outside}});
    SendMessageA(frame_, WM_LBUTTONDOWN, MK_LBUTTON, press);
    EXPECT_EQ(0, doc->viewModeFlag);
}

TEST_F(FramePaintingTest, TheQuickStartScreenShowsOnlyItsStripUntilTheDesignStarts) {
    Document* doc = g_App.currentDocument;
    ASSERT_TRUE(doc && doc->viewModeFlag);
    // The screen is already up at this point; entering it again must leave it showing the same
    // panes.
    EnterQuickStartMode();
    PumpMessagesUntilIdle();
    HWND strip = g_Windows.toolWindows[kQuickStartPaneKind];
    HWND floorTools = g_Windows.toolWindows[PlanToolPaneKind(g_App.currentPlan)];
    HWND selectTools = g_Windows.toolWindows[kSelectPaneKind];
    ASSERT_TRUE(strip && floorTools && selectTools);
    EXPECT_TRUE(IsWindowVisible(strip));
    EXPECT_EQ(250, SendMessageA(g_Windows.toolTipWindow, TTM_GETMAXTIPWIDTH, 0, 0)) << "the rooms' long tip";
    for (HWND hidden : {floorTools, selectTools, g_Windows.planTabWindow, g_Windows.taskBarWindow,
                        g_Windows.contentPaneWindow, g_Windows.elevationPaneWindow}) {
        // A pane that was never created counts as hidden, so a null handle passes. In the later
        // list of shown panes a null handle fails.
        EXPECT_FALSE(hidden && IsWindowVisible(hidden)) << hidden;
    }
    // The design window takes the room under the banner.
    RECT client = Client(), mdi;
    GetWindowRect(g_Windows.mdiClientWindow, &mdi);
    // The two corners of the rectangle are converted as two points, from the screen to the frame's
    // client area, where the height of the bands can be compared directly.
    MapWindowPoints(nullptr, frame_, reinterpret_cast<POINT*>(&mdi), 2);
    EXPECT_EQ(client.top + kQuickStartTopBandHeight + kQuickStartRoomBandHeight, mdi.top);
    SaveScreenshot(frame_, "frame_quick_start_panes");

    // Leaving without starting (another design became current) converts nothing.
    DesignSettings* s = doc->settings;
    // Values that starting a design would overwrite, so that the checks can tell leaving with 0,
    // which keeps them, from leaving with 1.
    s->SnapGridX = s->SnapGridZ = 12.0f;
    s->AutoDimensions = 0;
    s->UnitSystem = kUnitSystemImperial;
    LeaveQuickStartMode(0);
    EXPECT_FLOAT_EQ(12.0f, s->SnapGridX);
    EXPECT_EQ(0, s->AutoDimensions);
    EnterQuickStartMode();
    EXPECT_EQ(1, doc->viewModeFlag);

    // The start button starts the design: design snap steps, dimensions shown, every pane back.
    LeaveQuickStartMode(1);
    PumpMessagesUntilIdle();
    EXPECT_EQ(0, doc->viewModeFlag);
    // The 12 set above has become 1, and the dimensions turned off above are on again.
    EXPECT_FLOAT_EQ(1.0f, s->SnapGridX);
    EXPECT_FLOAT_EQ(1.0f, s->SnapGridZ);
    EXPECT_EQ(1, s->AutoDimensions);
    EXPECT_FALSE(IsWindowVisible(strip));
    for (HWND shown : {floorTools, selectTools, g_Windows.planTabWindow, g_Windows.taskBarWindow}) {
        EXPECT_TRUE(IsWindowVisible(shown)) << shown;
    }
    // A metric design snaps to 5 cm once started.
    EnterQuickStartMode();
    // Any earlier start left the step at 1, so the metric value below can only come from this one.
    s->UnitSystem = 0;
    LeaveQuickStartMode(1);
    // The step is held in inches: 5 / 2.54 is 1.9685039.
    EXPECT_FLOAT_EQ(1.9685039f, s->SnapGridX);
}

// The second block starts at 360, which is 120 plus the first one's width of 240, so they stand
// edge to edge. The conversion must draw the shared edge as one interior wall and a single closed
// exterior wall round both.
TEST_F(FramePaintingTest, LeavingWithANewPlanBuildsWallsNamedRoomsAndRoofsFromTheRoomBlocks) {
    Document* doc = g_App.currentDocument;
    ASSERT_TRUE(doc && doc->viewModeFlag);
    Layer* floor = doc->activeLayer;
    ASSERT_NE(nullptr, floor);
    ASSERT_NE(nullptr, BuildRoomBlock(7800, 120, 100, 240, 200, floor, true));
    ASSERT_NE(nullptr, BuildRoomBlock(7801, 360, 100, 240, 200, floor, true));
    const POINT inside = OnScreen(frame_, kStartButtonRect.left + 10, kStartButtonRect.top + 5);
    {
        // The block ends the scripted mouse as soon as the button has been handled, before
        // messages are pumped again.
        PolledMouseScript mouse;
        mouse.Play({{true, inside}, {false, inside}});
        SendMessageA(frame_, WM_LBUTTONDOWN, MK_LBUTTON,
                     MAKELPARAM(kStartButtonRect.left + 10, kStartButtonRect.top + 5));
    }
    EXPECT_EQ(0, doc->viewModeFlag);
    int exterior = 0, interior = 0, blocks = 0;
    for (const PlanObject* obj = floor->FirstObject; obj; obj = obj->Next) {
        if (obj->Kind == ObjectKind::Wall) {
            // The whole condition is worked out before the addition, so each wall adds 0 or 1. An
            // exterior wall that does not close is not counted.
            exterior += obj->Subkind == kSubkindExteriorWall && obj->Closed;
            // Interior walls are recognised here by a red accent value of 1, not by their subkind.
            interior += obj->AccentColour.Red == 1;
        }
        blocks += IsQuickRoomBlock(obj);
    }
    EXPECT_EQ(1, exterior);
    EXPECT_EQ(1, interior);
    // The blocks are used up: none may remain on the floor beside the walls built from them.
    EXPECT_EQ(0, blocks);
    ASSERT_NE(nullptr, floor->Rooms);
    ASSERT_EQ(2, floor->Rooms->roomCount);
    std::vector<std::string> names;
    for (int32_t i = 0; i < floor->Rooms->roomCount; i++) {
        // A room without a name holds a null pointer, which must not be given to a std::string; it
        // is listed as an empty name instead.
        names.push_back(floor->Rooms->rooms[i].name ? floor->Rooms->rooms[i].name : "");
    }
    // Sorted because the order in which the rooms were found is not part of what is checked.
    std::sort(names.begin(), names.end());
    EXPECT_EQ((std::vector<std::string>{"Kitchen", "Living"}), names);
    int roofs = 0;
    // Roofs are counted on every layer of the document, as they need not lie on the floor's own
    // layer.
    for (const Layer* layer = doc->firstLayer; layer; layer = layer->Next) {
        for (const PlanObject* obj = layer->FirstObject; obj; obj = obj->Next) {
            roofs += obj->Kind == ObjectKind::FreehandRoof;
        }
    }
    EXPECT_GT(roofs, 0) << "the house is roofed";
    // The built plan is where the undo steps begin: the conversion stored none of its own.
    EXPECT_EQ("", LastStepCaption());
    RedrawWindow(frame_, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    PumpMessagesUntilIdle();
    SaveScreenshot(frame_, "frame_plan_from_room_blocks");
}

TEST_F(FramePaintingTest, ThePlantGrowthControlStepsTheAgeAndHovers) {
    LeaveQuickStart();
    Command(IDM_DESIGN_WORK_ON_PLAN_LANDSCAPE);
    DesignSettings* s = g_App.currentDocument->settings;
    s->PlantAge = 3.0f;
    const PlantGrowthControl control = PlantGrowthControlGeometry();
    // The Landscape tool window has 11 buttons of 44 pixels.
    EXPECT_EQ(44 * 11 + 212, control.picture.x);
    // Gives the middle of a rectangle as a message position, with x in the low word and y in the
    // high word.
    auto at = [](const RECT& r) { return MAKELPARAM((r.left + r.right) / 2, (r.top + r.bottom) / 2); };

    SendMessageA(frame_, WM_MOUSEMOVE, 0, at(control.middle));
    EXPECT_EQ(frame_, SavedHoverWindow());
    // The pointer is on the middle part only, yet the hover rectangle takes in the whole control.
    EXPECT_TRUE(EqualRect(&control.whole, &g_App.hoverRect));
    SendMessageA(frame_, WM_MOUSEMOVE, 0, MAKELPARAM(control.whole.right + 40, 45));
    EXPECT_EQ(nullptr, SavedHoverWindow());

    // Each press is one year step handled at once: 3 goes to 4, then 5, and minus brings it back
    // to 4.
    SendMessageA(frame_, WM_LBUTTONDOWN, MK_LBUTTON, at(control.plus));
    EXPECT_FLOAT_EQ(4.0f, s->PlantAge);
    SendMessageA(frame_, WM_LBUTTONDOWN, MK_LBUTTON, at(control.plus));
    EXPECT_FLOAT_EQ(5.0f, s->PlantAge);
    SendMessageA(frame_, WM_LBUTTONDOWN, MK_LBUTTON, at(control.minus));
    EXPECT_FLOAT_EQ(4.0f, s->PlantAge);
    FrameCommandRecorder commands(frame_);
    // The middle opens "Plant Growth Projection"; cancelled, it changes nothing.
    DialogDriver driver;
    // Queued before the press, because the dialog opens while the message is being handled and
    // must be cancelled from inside it.
    driver.Expect("Plant Growth Projection", [](HWND dialog) { PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0); });
    SendMessageA(frame_, WM_LBUTTONDOWN, MK_LBUTTON, at(control.middle));
    EXPECT_TRUE(commands.Saw(IDM_DESIGN_PLANT_GROWTH_PROJECTION));
    EXPECT_FLOAT_EQ(4.0f, s->PlantAge);
    ClearToolHover();

    // Outside the Landscape plan the control is not there.
    Command(IDM_DESIGN_WORK_ON_PLAN_FLOOR);
    // The same spot that raised the age before. It must now leave the 4 alone, so the handler has
    // to look at the current plan as well as the position.
    SendMessageA(frame_, WM_LBUTTONDOWN, MK_LBUTTON, at(control.plus));
    EXPECT_FLOAT_EQ(4.0f, s->PlantAge);
}

// The result is the length of the text, 7 for "Palette" and 9 for "Red Brick", and 0 means the id
// belongs to someone else. The first argument does not matter: 99 is answered as well.
TEST(FramePainting, HoverTextsAnswerOnlyTheirOwnIds) {
    lstrcpynA(g_App.paneHoverText, "Palette", kHoverTextSize);
    lstrcpynA(g_App.entryHoverText, "Red Brick", kHoverTextSize);
    char text[256] = "unchanged";
    EXPECT_EQ(7, GetPaneStatusText(99, kPaneHoverTextId, text));
    EXPECT_STREQ("Palette", text);
    EXPECT_EQ(9, GetEntryStatusText(0, kEntryHoverTextId, text));
    EXPECT_STREQ("Red Brick", text);
    EXPECT_EQ(0, GetPaneStatusText(0, kEntryHoverTextId, text));
    EXPECT_EQ(0, GetEntryStatusText(0, 5044, text));
    // Even the right id gives 0 when there is no buffer to fill.
    EXPECT_EQ(0, GetPaneStatusText(0, kPaneHoverTextId, nullptr));
    // Both texts are in g_App, which outlives the test, so they are emptied again.
    g_App.paneHoverText[0] = g_App.entryHoverText[0] = '\0';
}

} // namespace
