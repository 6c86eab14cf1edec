// The workshop's frame with a design window: its size, the wheel zoom, the scroll bars, the layer
// menus, the turning keys and the names of new designs.
#include <windows.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/win32/html_help.h"
#include "core/geometry/angles.h"
#include "io/file_dialogs.h"
#include "support/message_box_script.h"
#include "support/test_windows.h"
#include "workshop/app/workshop_ids.h"
#include "workshop/app/workshop_state.h"
#include "workshop/commands/dispatcher.h"
#include "workshop/document/document_window.h"
#include "workshop/files/undo_ring.h"
#include "workshop/frame/frame_window.h"
#include "workshop/model/document.h"
#include "workshop/model/records.h"
#include "workshop/settings/settings_record.h"
#include "workshop/view/camera.h"
#include "workshop_run_fixture.h"

using namespace workshop;

namespace workshop_test {

namespace {

// The submenu of the bar (at any depth) that holds the command `id`, or null.
HMENU SubmenuWithItem(HMENU menu, int id) {
    for (int i = 0; i < GetMenuItemCount(menu); i++) {
        // An item that opens a popup reports the id -1, so it matches no command and the search
        // goes on into its submenu. A null menu has an item count of -1, which skips the loop and
        // gives null.
        if (static_cast<int>(GetMenuItemID(menu, i)) == id) {
            return menu;
        }
        if (HMENU sub = GetSubMenu(menu, i)) {
            if (HMENU found = SubmenuWithItem(sub, id)) {
                return found;
            }
        }
    }
    return nullptr;
}

// A menu's items as text: each id, "*" after a checked one, "|" for a separator.
std::string MenuText(HMENU menu) {
    std::string text;
    for (int i = 0; i < GetMenuItemCount(menu); i++) {
        const UINT id = GetMenuItemID(menu, i);
        text += text.empty() ? "" : " ";
        // A separator has the id 0. Items are read by position throughout because separators share
        // that id and could not be told apart by command. Three layers with the first active read
        // "10001* 10002 10003".
        text += id == 0 ? "|" : std::to_string(id);
        text += (GetMenuState(menu, i, MF_BYPOSITION) & MF_CHECKED) ? "*" : "";
    }
    return text;
}

// The scroll bars of a design window, the horizontal one first.
void DesignScrollBars(HWND design, HWND bars[2]) {
    // Both entries start as null, so a bar that the window lacks can be noticed by the caller.
    bars[0] = bars[1] = nullptr;
    for (HWND child = GetWindow(design, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        char name[32] = "";
        GetClassNameA(child, name, sizeof name);
        // A size box has the same window class and no SBS_VERT, so without this test it would be
        // taken for the horizontal bar.
        if (lstrcmpiA(name, "ScrollBar") == 0 && !(GetWindowLongA(child, GWL_STYLE) & SBS_SIZEBOX)) {
            bars[(GetWindowLongA(child, GWL_STYLE) & SBS_VERT) ? 1 : 0] = child;
        }
    }
}

std::string UndoText() {
    char text[256] = "";
    UndoMenuText(text, sizeof text);
    return text;
}


// The angle of a point about (cx, cz) in the floor plane.
double FloorAngle(const PathPoint* p, double cx, double cz) {
    // The result lies within -pi..pi and jumps at the seam, so two of these angles must not be
    // compared by plain subtraction.
    return std::atan2(p->z - cz, p->x - cx);
}

} // namespace

TEST_F(WorkshopRunTest, FrameOnA1024By768ScreenIs864By618) {
    RECT r;
    GetWindowRect(frame_, &r);
    // The frame is centred: 80 + 864 + 80 = 1024 across and 75 + 618 + 75 = 768 down. On a screen
    // of another size these figures would not hold.
    EXPECT_EQ(r.left, 80);
    EXPECT_EQ(r.top, 75);
    EXPECT_EQ(r.right - r.left, 864);
    EXPECT_EQ(r.bottom - r.top, 618);
    char caption[64] = "";
    GetWindowTextA(frame_, caption, sizeof caption);
    EXPECT_STREQ(caption, "Quarn 3D Vextor");
    EXPECT_NE(ActiveDesignWindow(), nullptr);
    EXPECT_TRUE(IsWindowVisible(Surface()));
}

TEST(WorkshopWheel, EachNotchStepsTheZoomByItsBand) {
    struct WheelCase {
        float zoom;
        int delta;
        float expected;
    };
    // A step is delta / 12 in whole numbers, over a divisor that depends on the zoom before the
    // step. At 1.0 one notch adds 10 / 300, at 5.0 it adds 10 / 50, and a delta of 240 counts as
    // 20. A step that would pass a limit is dropped whole; the zoom is not moved up to the limit.
    static const WheelCase kCases[] = {
        {1.0f, 120, 1.0f + 10.0f / 300.0f},
        {1.0f, -120, 1.0f - 10.0f / 300.0f},
        {0.5f, 120, 0.5f + 10.0f / 400.0f},
        {0.02f, 120, 0.02f + 10.0f / 2000.0f},
        {0.04f, 120, 0.04f + 10.0f / 500.0f},
        {2.5f, 240, 2.5f + 20.0f / 200.0f},
        {3.5f, 120, 3.5f + 10.0f / 100.0f},
        {5.0f, 120, 5.0f + 10.0f / 50.0f},
        {1.0f, 11, 1.0f},       // less than a twelfth of a notch does nothing
        {9.9f, 120, 9.9f},      // 10.1 would pass 10.01: refused
        {0.015f, -120, 0.015f}, // 0.01 would be reached: refused
    };
    for (const WheelCase& c : kCases) {
        EXPECT_FLOAT_EQ(WheelZoom(c.zoom, c.delta), c.expected) << c.zoom << " by " << c.delta;
    }
}

TEST_F(WorkshopRunTest, WheelOverTheDesignZoomsInWireFrameUntilItRests) {
    DesignSettings* s = CurrentSettings();
    ASSERT_NE(s, nullptr);
    // The three style fields start at values that differ from those of the wire frame, so each one
    // has to change when the wheel turns.
    s->zoom = 1.0f;
    s->viewMode = 2;
    s->renderStyle = 7;
    s->trensaStyle = 1;
    RECT surface;
    // WM_MOUSEWHEEL carries screen coordinates, so the centre is taken from the window rectangle
    // and not from the client area. The message goes to the frame, which must find out by this
    // point whether the pointer is over the design.
    GetWindowRect(Surface(), &surface);
    const POINT centre = {(surface.left + surface.right) / 2, (surface.top + surface.bottom) / 2};
    SendMessageA(frame_, WM_MOUSEWHEEL, MAKEWPARAM(0, 120), MAKELPARAM(centre.x, centre.y));
    EXPECT_FLOAT_EQ(s->zoom, 1.0f + 10.0f / 300.0f);
    EXPECT_EQ(s->renderStyle, 1);
    EXPECT_EQ(s->viewMode, 1);
    EXPECT_EQ(s->trensaStyle, 0);
    EXPECT_TRUE(g_Frame.WheelWireframeActive);

    // Within half a second of the last step the wire frame stays.
    HandleWheelTimer(frame_, g_Frame.lastWheelTime + 400);
    EXPECT_EQ(s->renderStyle, 1);
    // The handler is given the time as an argument, so the test can place it 501 ms after the last
    // step without waiting. At 400 ms the rest period had not passed yet.
    HandleWheelTimer(frame_, g_Frame.lastWheelTime + 501);
    EXPECT_FALSE(g_Frame.WheelWireframeActive);
    EXPECT_EQ(s->renderStyle, 7) << "the rendered style comes back";
    EXPECT_EQ(s->trensaStyle, 1);

    // A shaded view comes back shaded.
    s->renderStyle = 5;
    s->trensaStyle = 0;
    // The wheel delta is the signed high word of wParam; the cast keeps the bits of -120 for it.
    // Both zooms lie in the 300 band, so this step takes back exactly what the first one added.
    SendMessageA(frame_, WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(-120)),
                 MAKELPARAM(centre.x, centre.y));
    EXPECT_FLOAT_EQ(s->zoom, 1.0f);
    HandleWheelTimer(frame_, g_Frame.lastWheelTime + 501);
    // The style is not simply put back: it was 5 before the wheel turned and is 6 afterwards, with
    // the view mode at 2.
    EXPECT_EQ(s->renderStyle, 6) << "the Shaded command's style";
    EXPECT_EQ(s->viewMode, 2);
    EXPECT_EQ(s->trensaStyle, 0);

    // Outside the design the zoom stays.
    RECT frame;
    GetWindowRect(frame_, &frame);
    // Two pixels in from the frame's corner is still the frame but no longer the drawing surface,
    // so the same message must leave the zoom alone.
    SendMessageA(frame_, WM_MOUSEWHEEL, MAKEWPARAM(0, 120), MAKELPARAM(frame.left + 2, frame.top + 2));
    EXPECT_FLOAT_EQ(s->zoom, 1.0f);
}

TEST(WorkshopScroll, AxesRangeOverTheWorkspaceOrCentreASmallOne) {
    struct AxisCase {
        float low;
        float high;
        int view;
        int origin;
        ScrollAxis expected;
    };
    // In the first row the ends become -499 and 500, a width of 999; less the view of 400 that
    // leaves a range of 599. The origin -200 lies 300 past the low end of -500, which is the
    // position. While the workspace is wider than the view, the origin passed in comes back
    // unchanged.
    static const AxisCase kCases[] = {
        // The ends are rounded as x + 0.5 cut toward zero: -500 counts as -499, -500.4 as -499.
        {-500.0f, 500.0f, 400, -200, {599, 300, -200}},
        {-500.0f, 500.0f, 400, 100, {599, 600, 100}},
        {-500.4f, 500.6f, 400, -500, {600, 0, -500}},
        // Narrower than the view: the bar ranges 0..20 with its thumb at 10 and the origin centres.
        {-100.0f, 100.0f, 400, 0, {20, 10, -201}},
        {-100.0f, 100.0f, 400, 37, {20, 10, -201}},
    };
    // For the narrow workspace the origins 0 and 37 give the same result, as the one passed in is
    // ignored. At -201 a view of 400 reaches to 199, leaving about 100 free on either side of
    // -100..100.
    for (const AxisCase& c : kCases) {
        const ScrollAxis axis = ComputeScrollAxis(c.low, c.high, c.view, c.origin);
        EXPECT_EQ(axis.range, c.expected.range) << c.low << ".." << c.high << " in " << c.view;
        EXPECT_EQ(axis.position, c.expected.position) << c.low << ".." << c.high << " in " << c.view;
        EXPECT_EQ(axis.origin, c.expected.origin) << c.low << ".." << c.high << " in " << c.view;
    }
}

TEST_F(WorkshopRunTest, SmallWorkspaceShowsBarsOfRange20WithTheThumbAt10) {
    HWND bars[2];
    DesignScrollBars(ActiveDesignWindow(), bars);
    ASSERT_NE(bars[0], nullptr);
    ASSERT_NE(bars[1], nullptr);
    CurrentSettings()->zoom = 0.02f;
    // Writing the zoom into the settings does not move the bars by itself; they are computed anew
    // here.
    UpdateDesignScrollBars();
    for (HWND bar : bars) {
        // Starting from -1 keeps a failed GetScrollRange from passing as the expected low end of
        // 0.
        int low = -1;
        int high = -1;
        GetScrollRange(bar, SB_CTL, &low, &high);
        EXPECT_EQ(low, 0);
        EXPECT_EQ(high, 20);
        EXPECT_EQ(GetScrollPos(bar, SB_CTL), 10);
    }
    CurrentSettings()->zoom = 10.0f;
    UpdateDesignScrollBars();
    int low = 0;
    int high = 0;
    GetScrollRange(bars[0], SB_CTL, &low, &high);
    // 20 is the fixed range of a workspace that fits the view, so a greater value shows that the
    // range now comes from the width.
    EXPECT_GT(high, 20) << "a workspace wider than the view scrolls over its width";
}

// The texts of a menu's items, separators as "|".
std::string MenuStrings(HMENU menu) {
    // Used where the captions themselves change with the settings, while MenuText compares ids and
    // check marks. A separator has no text, so its empty caption is shown as "|".
    std::string text;
    for (int i = 0; i < GetMenuItemCount(menu); i++) {
        char item[128] = "";
        GetMenuStringA(menu, i, item, sizeof item, MF_BYPOSITION);
        text += (text.empty() ? "" : " ") + std::string(item[0] ? item : "|");
    }
    return text;
}

bool Greyed(int id) {
    // With MF_BYCOMMAND the search covers the submenus too. For an id that the menu does not hold,
    // GetMenuState returns -1 with every bit set, so such an id also counts as greyed.
    return (GetMenuState(g_Workshop.mainMenu, id, MF_BYCOMMAND) & MF_GRAYED) != 0;
}

std::string MenuLabel(int id) {
    // The buffer starts empty, so an id that is not in the menu gives an empty label.
    char text[128] = "";
    GetMenuStringA(g_Workshop.mainMenu, id, text, sizeof text, MF_BYCOMMAND);
    return text;
}

TEST_F(WorkshopRunTest, MenusShowTheUndoCaptionsPrecisionsCameraChecksAndExportGreys) {
    // Undo captions of the nudge command and of the Up key.
    AddSquare(0.0f, 0.0f, 10.0f, true);
    Command(IDM_WS_NUDGE_UP);
    // The menu is read only after a refresh, because that is when the captions, checks and greys
    // are brought in line with the current state.
    RefreshMenuState();
    EXPECT_EQ(MenuLabel(IDM_WS_UNDO), "&Undo Nudge\tCtrl+Z");
    EXPECT_FALSE(Greyed(IDM_WS_UNDO));
    // The key leaves a caption of its own, "Nudge Up", where the command leaves plain "Nudge".
    HandleDesignKey(VK_UP);
    RefreshMenuState();
    EXPECT_EQ(MenuLabel(IDM_WS_UNDO), "&Undo Nudge Up\tCtrl+Z");
    EXPECT_EQ(MenuLabel(IDM_WS_REDO), "&Redo\tCtrl+Y");
    // Nothing has been undone yet, so Redo names no action and is greyed.
    EXPECT_TRUE(Greyed(IDM_WS_REDO));

    // The precision popup of each unit system, rebuilt at every refresh.
    g_Workshop.UseMetricUnits = false;
    RefreshMenuState();
    // The popup is looked up again after each refresh; a handle kept from before could belong to a
    // menu that the rebuild has replaced.
    EXPECT_EQ(MenuStrings(SubmenuWithItem(g_Workshop.mainMenu, IDM_WS_PRECISION_1)),
              "0.0' 0.00' 0.000' 0.0000' | 0.00\" 0'-0\"");
    g_Workshop.UseMetricUnits = true;
    RefreshMenuState();
    EXPECT_EQ(MenuStrings(SubmenuWithItem(g_Workshop.mainMenu, IDM_WS_PRECISION_1)),
              "0.0 0.00 0.000 0.0000 | Display CM Display DM Display M");
    g_Workshop.UseMetricUnits = false;

    // 3D Camera Angle > Left is checked after the command; a view turned by hand checks none.
    Command(IDM_WS_CAMERA_LEFT);
    RefreshMenuState();
    HMENU cameras = SubmenuWithItem(g_Workshop.mainMenu, IDM_WS_CAMERA_LEFT);
    ASSERT_NE(cameras, nullptr);
    // This popup keeps its handle over the refresh below; only the check marks of its items
    // change.
    EXPECT_EQ(MenuText(cameras), "5225 5226 5227* 5228 5229 5230");
    // A turn of 45 with no tilt fits none of the six fixed angles, so the mark left by the command
    // has to go.
    g_Camera.ViewTilt = 0.0f;
    g_Camera.ViewTurn = 45.0f;
    RefreshMenuState();
    EXPECT_EQ(MenuText(cameras), "5225 5226 5227 5228 5229 5230");

    // Exports of the run's own version and newer are greyed; so are the profile items before 10003.
    struct Case {
        int32_t version;
        bool greyed[4];
        bool profileGreyed;
    };
    // Item i greys as if its version were 10000 + i. A run at 10002 therefore greys items 2 and 3,
    // one at 10003 greys item 3 alone, 10004 greys none and 10000 greys all four.
    for (const Case c : {Case{10002, {false, false, true, true}, true}, Case{10004, {false, false, false, false}, false},
                         Case{10000, {true, true, true, true}, true}, Case{10003, {false, false, false, true}, false}}) {
        g_Workshop.ObjectFileVersion = c.version;
        RefreshMenuState();
        for (int i = 0; i < 4; i++) {
            EXPECT_EQ(Greyed(IDM_WS_EXPORT_FIRST + i), c.greyed[i]) << c.version << " export " << i;
        }
        if (c.profileGreyed) {
            for (int id : {IDM_WS_EDIT_PROFILE, IDM_WS_AUTO_PROFILE, IDM_WS_SHOW_3D_OBJECTS}) {
                EXPECT_TRUE(Greyed(id)) << c.version << " item " << id;
            }
        }
    }
    // g_Workshop is global, so the version from the last row is replaced before the test ends.
    g_Workshop.ObjectFileVersion = kNewestObjectVersion;
}

// The file name is copied into a string, so it can be compared later whatever becomes of the
// caller's buffer.
struct HelpCall {
    HWND caller;
    std::string file;
    UINT command;
};
std::vector<HelpCall> g_helpCalls;

// Takes the place of the HTML Help call: it notes the arguments and returns null, so no help
// window opens. A null file name is stored as an empty string.
HWND WINAPI RecordHelp(HWND caller, const char* file, UINT command, DWORD_PTR) {
    g_helpCalls.push_back({caller, file ? file : "", command});
    return nullptr;
}

TEST_F(WorkshopRunTest, HelpContentsAndIndexOpenTheWorkshopsHelpFile) {
    g_helpCalls.clear();
    HtmlHelpFunction previous = SetHtmlHelpHook(RecordHelp);
    strcpy(g_Workshop.helpFilePath, "C:\\Program\\Vextor.chm");  // as start-up names it
    RefreshMenuState();
    EXPECT_FALSE(Greyed(IDM_WS_HELP_CONTENTS));
    EXPECT_FALSE(Greyed(IDM_WS_HELP_INDEX));
    Command(IDM_WS_HELP_CONTENTS);
    Command(IDM_WS_HELP_INDEX);
    // The hook is put back before the first ASSERT, as a failed ASSERT leaves the test at once and
    // would leave the recorder installed.
    SetHtmlHelpHook(previous);
    ASSERT_EQ(g_helpCalls.size(), 2u);
    for (const HelpCall& call : g_helpCalls) {
        EXPECT_EQ(call.caller, frame_);
        EXPECT_EQ(call.file, "C:\\Program\\Vextor.chm");
    }
    EXPECT_EQ(g_helpCalls[0].command, 1u);  // the table of contents
    EXPECT_EQ(g_helpCalls[1].command, 2u);  // the index
}

TEST_F(WorkshopRunTest, LayerMenusNumberTheLayersAndFollowTheirState) {
    Document* doc = CurrentDocument;
    Layer* first = doc->FirstLayer;
    ASSERT_NE(first, nullptr);
    ASSERT_EQ(first->next, nullptr);
    // The second argument is the visible flag: Legs starts shown and Top hidden, as the check
    // marks below confirm. The new layers are not in the document yet, so the links are set by
    // hand in both directions.
    Layer* second = CreateLayer("Legs", 1, 1, nullptr);
    Layer* third = CreateLayer("Top", 0, 1, nullptr);
    first->next = second;
    second->prev = first;
    second->next = third;
    third->prev = second;
    // The menus do not notice layers linked in by hand; they have to be rebuilt before they are
    // read.
    RebuildLayerMenus();
    HMENU active = SubmenuWithItem(g_Workshop.mainMenu, IDM_WS_ACTIVE_LAYER_FIRST);
    HMENU visible = SubmenuWithItem(g_Workshop.mainMenu, IDM_WS_SHOW_ALL_LAYERS);
    ASSERT_NE(active, nullptr);
    ASSERT_NE(visible, nullptr);
    EXPECT_EQ(MenuText(active), "10001* 10002 10003");
    // The items for single layers start at 20002 behind the separator, so the ids 20002, 20003 and
    // 20004 stand for the first, second and third layer.
    EXPECT_EQ(MenuText(visible), "20000 20001 30000 | 20002* 20003* 20004");

    // The third layer was hidden until now. Making it active must also show it, since the active
    // layer has to stay visible.
    Command(10003);
    EXPECT_EQ(doc->CurrentLayer, third);
    EXPECT_EQ(third->visible, 1) << "the active layer is shown";
    // Both popups are looked up again, as a layer command may have rebuilt them and made the
    // earlier handles stale.
    active = SubmenuWithItem(g_Workshop.mainMenu, IDM_WS_ACTIVE_LAYER_FIRST);
    visible = SubmenuWithItem(g_Workshop.mainMenu, IDM_WS_SHOW_ALL_LAYERS);
    EXPECT_EQ(MenuText(active), "10001 10002 10003*") << "after choosing the third";
    EXPECT_EQ(UndoText().find("Active Layer") != std::string::npos, true) << UndoText();

    Command(IDM_WS_HIDE_ALL_LAYERS);
    EXPECT_EQ(first->visible, 0);
    EXPECT_EQ(second->visible, 0);
    EXPECT_EQ(third->visible, 1);
    // The item works as a switch: the first layer was hidden by the command above and is shown
    // again.
    Command(20002);
    EXPECT_EQ(first->visible, 1);
    Command(20004);
    EXPECT_EQ(third->visible, 1) << "the active layer cannot be hidden";
    visible = SubmenuWithItem(g_Workshop.mainMenu, IDM_WS_SHOW_ALL_LAYERS);
    EXPECT_EQ(MenuText(visible), "20000 20001 30000 | 20002* 20003 20004*") << "after hiding and showing";
    Command(IDM_WS_SHOW_ACTIVE_ONLY);
    EXPECT_EQ(first->visible, 0);
    EXPECT_TRUE(g_Dispatcher.showActiveLayerOnly);
    Command(IDM_WS_SHOW_ALL_LAYERS);
    // Each flag is 0 or 1, so a sum of 3 means that all three layers are shown.
    EXPECT_EQ(first->visible + second->visible + third->visible, 3);
    EXPECT_FALSE(g_Dispatcher.showActiveLayerOnly);
}

TEST_F(WorkshopRunTest, ShiftWithLeftOrRightTurnsTheSelectionATenthOfADegree) {
    PlanObject* square = AddSquare(0.0f, 0.0f, 10.0f, true);
    std::vector<double> before;
    for (const PathPoint* p = square->firstPoint; p; p = p->next) {
        // The square runs from 0 to 10 on both axes, so its centre, about which it turns, is (5,
        // 5).
        before.push_back(FloorAngle(p, 5.0, 5.0));
    }
    // Left turns every point by the same tenth of a degree about the box's centre; Right turns it back.
    struct TurnCase {
        int key;
        double turn; // the magnitude of each point's turn from the start
        const char* caption;
    };
    // 0.0017453292 is a tenth of a degree in radians. The rows depend on each other: Right starts
    // from the points that Left has turned, so its expected turn from the start is 0.
    static const TurnCase kCases[] = {{VK_LEFT, 0.0017453292, "Rotate Left"},
                                      {VK_RIGHT, 0.0, "Rotate Right"}};
    for (const TurnCase& c : kCases) {
        HandleDesignKeyWithShift(c.key, true);
        // Messages still waiting are handled before the points are read.
        PumpMessagesUntilIdle(20, 2000);
        size_t i = 0;
        double firstTurn = 0.0;
        for (const PathPoint* p = square->firstPoint; p; p = p->next, i++) {
            // A pure turn keeps each corner at its distance from the centre, the square root of 50
            // or about 7.07, and leaves y at 0.
            EXPECT_NEAR(std::hypot(p->x - 5.0, p->z - 5.0), std::hypot(5.0, 5.0), 1e-4) << c.caption;
            EXPECT_FLOAT_EQ(p->y, 0.0f) << c.caption;
            // The remainder brings the difference into -pi..pi. Without it a point that crosses
            // the seam of atan2 would seem to have turned by almost a full circle.
            const double turned = std::remainder(FloorAngle(p, 5.0, 5.0) - before[i], 2.0 * kPi);
            EXPECT_NEAR(std::fabs(turned), c.turn, 1e-5) << c.caption << " point " << i;
            if (i == 0) {
                firstTurn = turned;
            }
            // The check above looks only at the size of the turn. Comparing with the first point's
            // signed turn also shows that the points do not turn in opposite directions.
            EXPECT_NEAR(turned, firstTurn, 1e-5) << c.caption << ": every point turns alike, point " << i;
        }
        EXPECT_NE(UndoText().find(c.caption), std::string::npos) << UndoText();
    }
    // Without Shift the arrows nudge instead.
    const float x = square->firstPoint->x;
    HandleDesignKeyWithShift(VK_LEFT, false);
    EXPECT_NE(square->firstPoint->x, x);
    EXPECT_NE(UndoText().find("Nudge Left"), std::string::npos) << UndoText();
}

TEST(WorkshopNames, UntitledDesignsCountFrom1To99AndStartAgain) {
    // The counter is state shared by the whole run, so it is reset to make the first name number
    // 1.
    ResetDispatcherState();
    std::vector<std::string> names;
    for (int i = 0; i < 100; i++) {
        char name[64];
        UntitledDesignName(name, sizeof name);
        // The name is taken before the counter moves on, so names[i] has the number i + 1 up to
        // 99, and the hundredth name starts again at 1.
        names.push_back(name);
        AdvanceUntitledCounter();
    }
    EXPECT_EQ(names[0], "Design1.QOB");
    EXPECT_EQ(names[1], "Design2.QOB");
    EXPECT_EQ(names[98], "Design99.QOB");
    EXPECT_EQ(names[99], "Design1.QOB");
}

namespace {

// The dialog hook is a plain function and cannot carry data of its own, so it shares the folder
// and the list of names with the test through these globals.
std::vector<std::string> g_proposedNames;
std::string g_saveFolder;

bool SaveIntoFolder(bool save, OPENFILENAMEA* record) {
    EXPECT_TRUE(save);
    // On entry lpstrFile holds the proposed name. It must be noted before the full path is written
    // into the same buffer below.
    g_proposedNames.push_back(record->lpstrFile);
    const std::string path = g_saveFolder + "\\" + record->lpstrFile;
    // The copy is limited to nMaxFile characters including the closing zero, so a long folder name
    // cannot run past the caller's buffer.
    lstrcpynA(record->lpstrFile, path.c_str(), record->nMaxFile);
    if (record->lpstrFileTitle) {
        // The title is the bare name without its folder. It comes from the saved copy, because
        // lpstrFile already holds the full path.
        lstrcpynA(record->lpstrFileTitle, g_proposedNames.back().c_str(), record->nMaxFileTitle);
    }
    // True stands for a dialog closed with Save, so the caller goes on to write the file.
    return true;
}

} // namespace

TEST_F(WorkshopRunTest, SavingAnUntitledDesignProposesTheNextNumber) {
    MessageBoxScript boxes;
    // Saving asks about the 2D profile, and a No for every box lets the commands run through
    // without a user.
    boxes.AnswerAllWith(IDNO);
    g_proposedNames.clear();
    g_saveFolder = folder_;
    FileDialogHook previous = SetFileDialogHook(&SaveIntoFolder);
    AddSquare(0.0f, 0.0f, 10.0f, false);
    Command(IDM_WS_SAVE);
    Command(IDM_WS_SAVE); // the design has its path now: no dialog
    Command(IDM_WS_NEW);
    AddSquare(0.0f, 0.0f, 10.0f, false);
    Command(IDM_WS_SAVE);
    // Put back before the ASSERT lines, which would leave the test early on a failure and keep the
    // hook in place.
    SetFileDialogHook(previous);
    ASSERT_FALSE(boxes.Shown().empty());
    EXPECT_EQ(boxes.Shown()[0].text, "Automatically Generate 2D Profile?");
    // Three saves but only two proposals: the second save of the first design went straight to its
    // path.
    ASSERT_EQ(g_proposedNames.size(), 2u);
    EXPECT_EQ(g_proposedNames[0], "Design1.QOB");
    EXPECT_EQ(g_proposedNames[1], "Design2.QOB");
    char title[64] = "";
    GetWindowTextA(ActiveDesignWindow(), title, sizeof title);
    EXPECT_STREQ(title, "Design2.QOB");
    // The file has to exist in the test's folder, which shows that the path written by the hook
    // was the one used for saving.
    EXPECT_EQ(GetFileAttributesA((folder_ + "\\Design1.QOB").c_str()) != INVALID_FILE_ATTRIBUTES, true);
}

} // namespace workshop_test
