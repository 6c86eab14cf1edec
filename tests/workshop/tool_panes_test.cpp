// The frame's strips of picture buttons in the running frame: a click on a button makes its tool
// current with the tool's cursor or sends its command; double clicks open the transform and zoom
// dialogs; every look a button may show is a picture of the button's size; the side pane's tabs
// choose its page.
#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/app/app_state.h"
#include "core/win32/html_help.h"
#include "core/win32/popup_menus.h"
#include "support/dialog_script.h"
#include "support/message_box_script.h"
#include "support/test_windows.h"
#include "workshop/app/startup.h"
#include "workshop/app/workshop_ids.h"
#include "workshop/app/workshop_state.h"
#include "workshop/commands/dispatcher.h"
#include "workshop/frame/frame_window.h"
#include "workshop/frame/side_tabs.h"
#include "workshop/frame/strip_pictures.h"
#include "workshop/frame/tool_panes.h"
#include "workshop/model/document.h"
#include "workshop/model/records.h"
#include "workshop/settings/settings_record.h"
#include "workshop/tools/tool_buttons.h"
#include "workshop/tools/tool_framework.h"
#include "workshop/view/camera.h"
#include "workshop_run_fixture.h"

using namespace workshop;

namespace workshop_test {
namespace {

// Sends mouse messages straight to the buttons of the frame's strips, lets the queue run dry, then
// reads the result from shared state: CurrentToolId, the current DesignSettings, g_Workshop,
// g_ToolPanes and g_Frame. Buttons are reached through two ids, the strip's index in
// g_Frame.children and the button's control id inside it. Because that state is global, a test
// first sets the values its expectations depend on, and puts back the hooks it installs. The
// painting test works on pixels instead: it copies what a button shows and compares it with the
// picture resource it should be showing.
class ToolPanesTest : public WorkshopRunTest {
  protected:
    void SetUp() override {
        WorkshopRunTest::SetUp();
        LoadWorkshopCursors();
    }
    // The button of id `id` in the frame's strip of control id `strip`.
    static HWND ButtonIn(int strip, int id) {
        // A strip that does not exist and a button missing from its strip both come back as null,
        // so callers need just one check.
        HWND window = g_Frame.children[strip];
        return window ? GetDlgItem(window, id) : nullptr;
    }
    void Click(HWND button) {
        // A fatal assertion leaves this helper only; the calling test records the failure and
        // carries on with its next line.
        ASSERT_NE(button, nullptr);
        // SendMessageA returns after the button's window procedure has handled the press. Anything
        // that procedure posted is still queued, which is why the pump follows before a caller
        // looks at the outcome.
        SendMessageA(button, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
        PumpMessagesUntilIdle(10, 1000);
    }
    // Reads the cursor stored in the surface's window class, not the one on screen, so the result
    // does not depend on where the mouse happens to be.
    HCURSOR SurfaceCursor() const {
        return reinterpret_cast<HCURSOR>(GetClassLongPtrA(Surface(), GCLP_HCURSOR));
    }
};

TEST_F(ToolPanesTest, ToolButtonsMakeTheirToolCurrentWithItsOwnCursor) {
    // Positions in the cursor list the workshop loads.
    struct Case {
        // Index into g_Frame.children, as ButtonIn takes it.
        int strip;
        int16_t id;
        bool threeD;
        int cursor;  // -1 the arrow
    };
    // Button 300 and button 309 appear twice because their cursor depends on use3DTools as well as
    // on the id: 300 expects entry 22 with the 3D tools and entry 34 without them.
    const Case cases[] = {
        {61, 201, false, 50 /* POLYSELECT */}, {61, 202, false, 15 /* Rotate */}, {61, 203, false, 47 /* SKEW */},
        {61, 204, false, 46 /* EXTRUDE */},    {70, 550, false, 5 /* HandCursor */},
        {70, 551, false, 0 /* ZoomCursor */},  {70, 552, false, 9 /* Chopper1 */},
        {67, 11085, false, 51 /* EYEDROPPER */}, {60, 300, true, 22 /* CADRECT */},
        {60, 300, false, 34 /* CADRECT2d */},  {60, 309, true, 31 /* CADOPENCIRCARC */},
        {60, 309, false, 43 /* CADOPENCIRCARC2D */}, {60, 311, false, 45 /* CADSPLINE2d */},
        {61, 200, false, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "button " << c.id << (c.threeD ? " (3D tools)" : ""));
        g_Workshop.use3DTools = c.threeD;
        // Starts from a different tool, since a click on the tool already in use changes nothing.
        // The pointer's own row therefore starts from the rectangle tool and the others from the
        // pointer.
        CurrentToolId = c.id == kPointerTool ? kRectangleTool : kPointerTool;
        Click(ButtonIn(c.strip, c.id));
        EXPECT_EQ(CurrentToolId, c.id);
        EXPECT_EQ(g_ToolPanes.currentToolWindow, ButtonIn(c.strip, c.id));
        if (c.cursor >= 0) {
            // Without this check a cursor that failed to load would compare equal to a surface
            // that has no class cursor.
            ASSERT_NE(g_Workshop.cursors[c.cursor], nullptr);
            EXPECT_EQ(SurfaceCursor(), g_Workshop.cursors[c.cursor]);
        } else {
            // System cursors are shared, so loading the arrow again yields the same handle and
            // comparing handles is enough.
            EXPECT_EQ(SurfaceCursor(), LoadCursorA(nullptr, IDC_ARROW));
        }
    }
}

TEST_F(ToolPanesTest, TheToolAlreadyInUseNeitherFlashesNorChangesTheCursor) {
    Click(ButtonIn(60, 301));
    ASSERT_EQ(CurrentToolId, 301);
    // The wait cursor is planted as a marker: if the second click set the tool's cursor again, the
    // marker would be gone.
    HCURSOR marker = LoadCursorA(nullptr, IDC_WAIT);
    SetClassLongPtrA(Surface(), GCLP_HCURSOR, reinterpret_cast<LONG_PTR>(marker));
    const DWORD start = GetTickCount();
    Click(ButtonIn(60, 301));
    // The time covers the click and the pumping after it, and a 100 ms flash could not fit under
    // the limit of 90. The unsigned subtraction stays right even if the tick counter wraps in
    // between.
    EXPECT_LT(GetTickCount() - start, 90u) << "no 100 ms flash";
    EXPECT_EQ(SurfaceCursor(), marker);
    // Another tool flashes its button as current for a moment, then takes over.
    const DWORD other = GetTickCount();
    Click(ButtonIn(60, 302));
    EXPECT_GE(GetTickCount() - other, 100u);
    EXPECT_EQ(CurrentToolId, 302);
}

TEST_F(ToolPanesTest, CommandButtonsSendTheirCommandsToTheFrame) {
    DesignSettings* s = CurrentSettings();
    ASSERT_NE(s, nullptr);
    struct Case {
        int strip;
        int16_t id;
        // The lambdas capture nothing, so they convert to plain function pointers; what they need
        // comes from the argument or from globals.
        bool (*holds)(const DesignSettings* s);
    };
    // The rows run in order and build on each other. The plane goes front, side, floor, so the
    // second and third clicks must move it away from what the row before left. The two 7200 rows
    // are one toggle pressed twice, first on and then off.
    const Case cases[] = {
        {64, 700, [](const DesignSettings* s) { return s->drawingPlane == kFrontPlane; }},
        {64, 702, [](const DesignSettings* s) { return s->drawingPlane == kSidePlane; }},
        {64, 701, [](const DesignSettings* s) { return s->drawingPlane == kFloorPlane; }},
        {68, 11061, [](const DesignSettings*) { return g_Workshop.materialApplyMode == IDM_WS_APPLY_GROUPED; }},
        {68, 11062, [](const DesignSettings*) { return g_Workshop.materialApplyMode == IDM_WS_APPLY_MATCHING; }},
        {69, 7000, [](const DesignSettings*) { return !g_Frame.elevationPaneShown; }},
        {59, 7200, [](const DesignSettings*) { return g_Workshop.use3DTools; }},
        {59, 7200, [](const DesignSettings*) { return !g_Workshop.use3DTools; }},
    };
    // Gives the 7200 toggle a known start; from true, its first row would find the 3D tools
    // switched off.
    g_Workshop.use3DTools = false;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "button " << c.id);
        Click(ButtonIn(c.strip, c.id));
        EXPECT_TRUE(c.holds(s));
    }
    // The grid snap toggles, and its button shows the snap off.
    const uint8_t snapping = s->snapToGrid;
    Click(ButtonIn(71, 1800));
    EXPECT_NE(s->snapToGrid, snapping);
    EXPECT_EQ(ButtonPictureId(1800, 12), s->snapToGrid ? 1800 : 1810);
    // The 2D view buttons turn the view; Extrude chosen in one resets the view first.
    Click(ButtonIn(73, 7101));
    EXPECT_TRUE(IsTwoDView());
    Click(ButtonIn(61, 204));
    EXPECT_FALSE(IsTwoDView());
    EXPECT_EQ(CurrentToolId, kExtrudeTool);
}

TEST_F(ToolPanesTest, TheGroupButtonAsksBeforeGatheringShapesOfTwoLayers) {
    AddSquare(0, 0, 12, true);
    workshop::Layer* second = CreateLayer("Second", 1, 1, nullptr);
    AppendFloor(second);
    // The second layer becomes the active one, so the next square goes there and it is also where
    // the group has to end up.
    CurrentDocument->CurrentLayer = second;
    AddSquare(30, 0, 12, true);
    MessageBoxScript boxes;
    // The answer is queued before the click because the question comes up while the click is still
    // being handled.
    boxes.Answer(IDYES);
    Click(ButtonIn(76, 1000));
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].text,
              "Objects in this selection are on different layers, they will be moved to the active layer, continue?");
    EXPECT_TRUE(g_Dispatcher.layerQuestion) << "the menu's Group goes on without the question";
    // The first layer being empty, together with a group that has no next shape on the second,
    // shows that both squares were gathered and none was left loose.
    EXPECT_EQ(CurrentDocument->FirstLayer->firstShape, nullptr);
    ASSERT_NE(second->firstShape, nullptr);
    EXPECT_EQ(second->firstShape->kind, kShapeGroup);
    EXPECT_EQ(second->firstShape->next, nullptr);
}

TEST_F(ToolPanesTest, DoubleClicksOpenRotateSkewExtrudeAndSetZoom) {
    AddSquare(0, 0, 120, true);
    struct Case {
        int strip;
        int16_t id;
        const char* caption;
    };
    const Case cases[] = {
        {61, 202, "Rotate"}, {61, 203, "Skew"}, {61, 204, "Extrude"}, {70, 551, "Set Zoom"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        Click(ButtonIn(c.strip, c.id));  // the tool is current already: its double click still opens
        // Made afresh for each row and before the double click, so the script is in place when the
        // dialog opens and its count covers this row alone.
        DialogScript dialogs;
        dialogs.Fill({}, {}, IDCANCEL);
        // The double click message is sent as such, so the result does not depend on the system's
        // double click time.
        SendMessageA(ButtonIn(c.strip, c.id), WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(5, 5));
        PumpMessagesUntilIdle(10, 1000);
        ASSERT_EQ(dialogs.Opened().size(), 1u);
        EXPECT_EQ(dialogs.Opened()[0], c.caption);
    }
}

HWND WINAPI RecordHelp(HWND, const char* file, UINT command, DWORD_PTR data);
std::string g_helpFile;
UINT g_helpCommand = 0;
DWORD_PTR g_helpContext = 0;

HWND WINAPI RecordHelp(HWND, const char* file, UINT command, DWORD_PTR data) {
    // A null file is stored as an empty text, because a std::string must not be assigned from a
    // null pointer.
    g_helpFile = file ? file : "";
    g_helpCommand = command;
    g_helpContext = data;
    // Null tells the caller that no help window was opened.
    return nullptr;
}

TEST_F(ToolPanesTest, AButtonPickedForHelpOpensItsTopicInsteadOfActing) {
    HtmlHelpFunction previous = SetHtmlHelpHook(RecordHelp);
    struct Case {
        int strip;
        int16_t id;
        bool threeD;
        DWORD_PTR context;
    };
    const Case cases[] = {{60, 303, true, 1868}, {60, 307, false, 1879}, {61, 203, false, 1857}, {70, 552, false, 1853},
                          {77, 1003, false, 1889}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        g_Workshop.use3DTools = c.threeD;
        CurrentToolId = kPointerTool;
        // Cleared for each row, so a context left by the row before cannot pass for this one's.
        g_helpContext = 0;
        // Help picking lasts for one click: the click is expected to clear the flag, so it is set
        // again for each row.
        g_ToolPanes.helpPickMode = true;
        Click(ButtonIn(c.strip, c.id));
        EXPECT_EQ(g_helpContext, c.context);
        EXPECT_EQ(g_helpCommand, 0x000Fu);
        EXPECT_EQ(g_helpFile, g_Workshop.helpFilePath);
        EXPECT_FALSE(g_ToolPanes.helpPickMode);
        EXPECT_EQ(CurrentToolId, kPointerTool) << "the click only showed help";
    }
    // The hook is global and would outlive the test, so the previous one goes back.
    SetHtmlHelpHook(previous);
}

TEST_F(ToolPanesTest, EveryLookAButtonShowsIsAPictureOfItsSize) {
    const int strips[] = {59, 60, 61, 64, 65, 66, 67, 68, 69, 70, 71, 72, 73, 76, 77, 78, 79, 80, 81};
    int checked = 0;
    for (int strip : strips) {
        HWND window = g_Frame.children[strip];
        ASSERT_NE(window, nullptr) << strip;
        // A strip keeps a pointer to its descriptor in its window's extra bytes at offset 0; kind,
        // first command and button count are read from there rather than repeated here.
        const auto* descriptor = reinterpret_cast<const ToolWindowDescriptor*>(GetWindowLongPtrA(window, 0));
        ASSERT_NE(descriptor, nullptr);
        for (int k = 0; k < descriptor->buttonCount; k++) {
            // Button ids run on without gaps from the first command: a first command of 200 with 5
            // buttons gives 200 to 204.
            const int id = descriptor->firstCommand + k;
            HWND button = GetDlgItem(window, id);
            ASSERT_NE(button, nullptr) << id;
            RECT r;
            GetClientRect(button, &r);
            // Collects the picture ids the button may need, each an offset from its own id. For
            // button 305 of a kind 2 strip that makes 305, 1205 and 13305, then 1305, 2205 and
            // 15205 from the branch for kinds 2 and 28.
            std::vector<int> looks = {id};
            if (descriptor->kind == 4) {
                looks.insert(looks.end(), {2000 + id, 3000 + id, 13000 + id});
            } else {
                looks.insert(looks.end(), {id + 900, id + 13000});
            }
            if (descriptor->kind == 2 || descriptor->kind == 28) {
                looks.insert(looks.end(), {id + 1000, id + 1900, id + 14900});
            }
            // The plane buttons and the grid snap have one more picture 10 above their id, such as
            // 712 for the side plane and 1810 for the snap switched off.
            if ((id >= 700 && id <= 702) || id == 1800) {
                looks.push_back(id + 10);
            }
            if (id == 7000 || id == 11052) {
                looks.push_back(id + 1);
            }
            for (int look : looks) {
                HBITMAP picture = static_cast<HBITMAP>(
                    LoadImageA(g_App.resourceModule, MAKEINTRESOURCEA(look), IMAGE_BITMAP, 0, 0, LR_DEFAULTCOLOR));
                ASSERT_NE(picture, nullptr) << "look " << look << " of " << id;
                BITMAP b = {};
                GetObjectA(picture, sizeof b, &b);
                // A client rectangle starts at 0, 0, so its right and bottom are the button's
                // width and height.
                EXPECT_EQ(b.bmWidth, r.right) << "look " << look;
                EXPECT_EQ(b.bmHeight, r.bottom) << "look " << look;
                DeleteObject(picture);
                checked++;
            }
        }
    }
    // Guards against passing on nothing: with empty descriptors the loops would check no picture
    // and still report no failure.
    EXPECT_GT(checked, 150);
    // The side pane's pictures, the readout labels and the slider's.
    for (int id : {11100, 11101, 11107, 11201}) {
        EXPECT_NE(LoadImageA(g_App.resourceModule, MAKEINTRESOURCEA(id), IMAGE_BITMAP, 0, 0, 0), nullptr) << id;
    }
    for (const char* name : {"READOUTPANE", "SLIDER", "SLIDER_BACK", "ELEV_UP_RANGE", "ELEV_UP_RANGE_B",
                             "ELEV_DOWN_RANGE"}) {
        EXPECT_NE(LoadImageA(g_App.resourceModule, name, IMAGE_BITMAP, 0, 0, 0), nullptr) << name;
    }
}

TEST_F(ToolPanesTest, TheCurrentToolAndTheStateButtonsShowTheirLooks) {
    DesignSettings* s = CurrentSettings();
    CurrentToolId = 305;
    g_Workshop.use3DTools = false;
    // The current tool's look is its id plus 900 with the 2D tools (305 gives 1205) and plus 1900
    // with the 3D tools (2205). A tool not in use shows its plain id, or its id plus 1000 with the
    // 3D tools (306 gives 1306).
    EXPECT_EQ(ButtonPictureId(305, 2), 1205);
    EXPECT_EQ(ButtonPictureId(306, 2), 306);
    g_Workshop.use3DTools = true;
    EXPECT_EQ(ButtonPictureId(305, 2), 2205);
    EXPECT_EQ(ButtonPictureId(306, 2), 1306);
    // The flash has offsets of its own: 14900 for a kind 2 button with the 3D tools, 13000 for
    // button 202 of kind 1.
    EXPECT_EQ(ButtonFlashPictureId(306, 2), 15206);
    EXPECT_EQ(ButtonFlashPictureId(202, 1), 13202);
    s->drawingPlane = kSidePlane;
    EXPECT_EQ(ButtonPictureId(702, 17), 712);
    EXPECT_EQ(ButtonPictureId(700, 17), 700);
    s->trensaStyle = 0;
    EXPECT_EQ(ButtonPictureId(11052, 18), 11053);
    g_Workshop.materialApplyMode = IDM_WS_APPLY_MATCHING;
    EXPECT_EQ(ButtonPictureId(11062, 19), 11962);
    EXPECT_EQ(ButtonPictureId(11060, 19), 11060);
    g_Workshop.sidePanePage = 3;
    // Page 3 belongs to button 12003, which shows its id plus 900; the button of another page
    // keeps its plain picture.
    EXPECT_EQ(ButtonPictureId(12003, 26), 12903);
    EXPECT_EQ(ButtonPictureId(12002, 25), 12002);
}

// The pixels of a w x h rectangle of `source` at (x, y), as 32-bit colours row by row.
std::vector<uint32_t> PixelsOf(HDC source, int x, int y, int w, int h) {
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = w;
    // A negative height makes the bitmap top-down, so the first value is the top left pixel. At 32
    // bits a row needs no padding, and the w * h values lie together.
    info.bmiHeader.biHeight = -h;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    void* bits = nullptr;
    HDC memory = CreateCompatibleDC(nullptr);
    HBITMAP bitmap = CreateDIBSection(memory, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ kept = SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, w, h, source, x, y, SRCCOPY);
    // GDI may still hold the copy in its batch; the bits must not be read directly before it is
    // flushed.
    GdiFlush();
    // Copies the values out while the bitmap exists, since its memory goes with DeleteObject.
    std::vector<uint32_t> pixels(static_cast<const uint32_t*>(bits), static_cast<const uint32_t*>(bits) + w * h);
    // The bitmap has to be out of the device context before it can be deleted.
    SelectObject(memory, kept);
    DeleteObject(bitmap);
    DeleteDC(memory);
    return pixels;
}

// What the button shows on screen, and the picture of look `look` at the button's size.
std::vector<uint32_t> ShownPixels(HWND button) {
    RECT r;
    GetClientRect(button, &r);
    HDC dc = GetDC(button);
    std::vector<uint32_t> pixels = PixelsOf(dc, 0, 0, r.right, r.bottom);
    ReleaseDC(button, dc);
    return pixels;
}

std::vector<uint32_t> LookPixels(HWND button, int look) {
    RECT r;
    GetClientRect(button, &r);
    HBITMAP picture =
        static_cast<HBITMAP>(LoadImageA(g_App.resourceModule, MAKEINTRESOURCEA(look), IMAGE_BITMAP, 0, 0, 0));
    // A non-fatal check, because the fatal kind returns without a value and cannot be used in a
    // function that returns one.
    EXPECT_NE(picture, nullptr) << look;
    HDC memory = CreateCompatibleDC(nullptr);
    HGDIOBJ kept = SelectObject(memory, picture);
    std::vector<uint32_t> pixels = PixelsOf(memory, 0, 0, r.right, r.bottom);
    SelectObject(memory, kept);
    DeleteDC(memory);
    DeleteObject(picture);
    return pixels;
}

void RepaintStrip(HWND strip) {
    // Paints the strip and its buttons before returning, so pixels can be compared straight away
    // without pumping messages.
    RedrawWindow(strip, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
}

TEST_F(ToolPanesTest, AStripRepaintedShowsItsButtonsNewLooksAndReusesItsPictureOtherwise) {
    DesignSettings* s = CurrentSettings();
    ASSERT_NE(s, nullptr);
    HWND strip = g_Frame.children[64];
    HWND front = ButtonIn(64, 700);
    HWND side = ButtonIn(64, 702);
    ASSERT_NE(front, nullptr);
    ASSERT_NE(side, nullptr);
    ASSERT_NE(LookPixels(front, 700), LookPixels(front, 710)) << "the two looks must differ to tell them apart";

    s->drawingPlane = kFrontPlane;
    RepaintStrip(strip);
    EXPECT_EQ(ShownPixels(front), LookPixels(front, 710));
    EXPECT_EQ(ShownPixels(side), LookPixels(side, 702));
    // The strip drew its buttons: none is left with a paint of its own to do.
    EXPECT_FALSE(GetUpdateRect(front, nullptr, FALSE));
    EXPECT_FALSE(GetUpdateRect(side, nullptr, FALSE));
    // Later steps compare against this count instead of a fixed number, as the strip may have been
    // composed several times by now.
    const int composed = StripPictureCompositions(strip);
    EXPECT_GT(composed, 0);

    // Nothing changed: the kept picture is copied again.
    RepaintStrip(strip);
    EXPECT_EQ(StripPictureCompositions(strip), composed);
    EXPECT_EQ(ShownPixels(front), LookPixels(front, 710));

    // Another plane changes two looks: the picture is composed again and shows them.
    s->drawingPlane = kSidePlane;
    RepaintStrip(strip);
    // Two buttons changed their look, yet the count rises by one: the strip's picture is composed
    // as a whole.
    EXPECT_EQ(StripPictureCompositions(strip), composed + 1);
    EXPECT_EQ(ShownPixels(front), LookPixels(front, 700));
    EXPECT_EQ(ShownPixels(side), LookPixels(side, 712));

    // A button painted on its own (a click's repaint) leaves the strip's picture as it was, and
    // the strip's next repaint still shows the look in force.
    s->drawingPlane = kFrontPlane;
    RedrawWindow(front, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    EXPECT_EQ(ShownPixels(front), LookPixels(front, 710));
    // The kept picture still dates from the side plane, so copying it unchanged would bring back
    // 700 and 712; the pixels below show that the strip noticed the change.
    RepaintStrip(strip);
    EXPECT_EQ(ShownPixels(front), LookPixels(front, 710));
    EXPECT_EQ(ShownPixels(side), LookPixels(side, 702));

    // The hovered button due to flash keeps its own paint, which takes the flash.
    g_ToolPanes.hoverButtonWindow = side;
    g_ToolPanes.hoverFlashPending = true;
    RepaintStrip(strip);
    EXPECT_FALSE(g_ToolPanes.hoverFlashPending);
    // The flash is over by the time the repaint returns, and the button is back to its ordinary
    // look.
    EXPECT_EQ(ShownPixels(side), LookPixels(side, 702));
    // Cleared so that the button does not stay marked as hovered after the test.
    g_ToolPanes.hoverButtonWindow = nullptr;
}

// Takes the place of showing the menu: it checks the two items and the tick on automatic
// activation, then returns the command a user would have picked.
int ChooseManual(HMENU menu, UINT, int, int, HWND) {
    EXPECT_EQ(GetMenuItemCount(menu), 2);
    EXPECT_EQ(GetMenuState(menu, kAutoActivate, MF_BYCOMMAND) & MF_CHECKED, static_cast<UINT>(MF_CHECKED));
    return kManualActivate;
}

TEST_F(ToolPanesTest, TheSideTabsChooseThePageAndPageZerosHeaderItsActivation) {
    HWND tabs = g_Frame.sideTabs[0];
    HWND header = g_Frame.sideTabs[1];
    ASSERT_NE(tabs, nullptr);
    g_Workshop.materialsSubPage = 2;
    // Tabs are 61 pixels high, so y = 3 * 61 + 20 = 203 falls in the tab counted as 3 from zero,
    // which spans 183 to 243.
    SendMessageA(tabs, WM_LBUTTONDOWN, 0, MAKELPARAM(8, 3 * 61 + 20));
    EXPECT_EQ(g_Workshop.sidePanePage, 3);
    EXPECT_EQ(g_SideTabs.shownCategory, 3005) << "the paint category";
    EXPECT_TRUE(IsWindowVisible(g_Frame.children[kPaletteBarId]));
    RECT client, r;
    GetClientRect(frame_, &client);
    GetWindowRect(header, &r);
    // Turns the header's screen rectangle into the frame's client coordinates, corner by corner as
    // two points, to match the client rectangle read above.
    MapWindowPoints(nullptr, frame_, reinterpret_cast<POINT*>(&r), 2);
    EXPECT_EQ(r.left, client.right - 133);
    EXPECT_EQ(r.top, 3 * 61 + 44);
    EXPECT_EQ(r.bottom - r.top, 66);
    // Below the last tab nothing changes.
    SendMessageA(tabs, WM_LBUTTONDOWN, 0, MAKELPARAM(8, 7 * 61 + 2));
    EXPECT_EQ(g_Workshop.sidePanePage, 3);
    // A click on the object page's button shows page 0; the next opens the activation menu.
    Click(GetDlgItem(g_Frame.libraryTabs[0], 12000));
    EXPECT_EQ(g_Workshop.sidePanePage, 0);
    EXPECT_FALSE(IsWindowVisible(g_Frame.children[kLibraryEntriesId]));
    // Installed after the first click on the button, which only changes the page; the second finds
    // page 0 already shown and asks for the menu.
    PopupMenuHook previous = SetPopupMenuHook(ChooseManual);
    Click(GetDlgItem(g_Frame.libraryTabs[0], 12000));
    SetPopupMenuHook(previous);
    EXPECT_EQ(g_ToolPanes.propertiesManualActivate, 1);
    EXPECT_EQ(g_Workshop.sidePanePage, 0);
}

TEST_F(ToolPanesTest, StripsAndButtonsMadeAgainDoNotEndTheRun) {
    const ToolWindowDescriptor descriptor = {1, 200, 5};
    HWND strip = CreateToolWindow(&descriptor, 0, 43, 30, 150, 150, frame_);
    ASSERT_NE(strip, nullptr);
    // The last of the five buttons, 200 + 5 - 1, shows that the whole row was made.
    EXPECT_NE(GetDlgItem(strip, 204), nullptr);
    DestroyWindow(strip);
    MSG m;
    // Looks for a quit message without removing it: had destroying the strip posted one, the
    // frame's message loop would end.
    EXPECT_FALSE(PeekMessageA(&m, nullptr, WM_QUIT, WM_QUIT, PM_NOREMOVE));
    EXPECT_TRUE(IsWindow(frame_));
}

} // namespace
} // namespace workshop_test
