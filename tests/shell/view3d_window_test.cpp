// The 3D view in the running program: a design shown in 3D, its rendering styles and the way back
// to the plan.
#include <gtest/gtest.h>

#include <cstdlib>

#include "core/app/app_state.h"
#include "core/geometry/point_rows.h"
#include "core/ids/command_ids.h"
#include "core/records/document.h"
#include "core/records/layers.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/ids/tool_ids.h"
#include "design_run_test.h"
#include "dialog_driver.h"
#include "tool_test_support.h"
#include "shell/shell_windows.h"
#include "support/test_windows.h"

namespace {

struct Colour {
    int r, g, b;
};

Colour ViewPixel(int x, int y) {
    HWND view = g_Windows.view3DWindow;
    HDC dc = GetDC(view);
    const COLORREF c = GetPixel(dc, x, y);
    ReleaseDC(view, dc);
    return {GetRValue(c), GetGValue(c), GetBValue(c)};
}

bool SkyBlue(const Colour& c) {
    return c.b > c.r + 40 && c.b > 150;
}

bool Grass(const Colour& c) {
    return c.g > c.r && c.g > c.b;
}

// A slab of grass 400 inches square on the first floor, centred on the origin.
void AddGrassSlab(Document* doc) {
    Layer* floor = doc->firstLayer;
    PlanObject* slab = CreatePlanObject(ObjectKind::Floor, 1, 1, nullptr, nullptr, 1.0f, kInsideFrameLineStyle, 0,
                                        nullptr, nullptr, nullptr, nullptr, floor, nullptr);
    ASSERT_NE(nullptr, slab);
    const float corners[4][2] = {{-200, -200}, {200, -200}, {200, 200}, {-200, 200}};
    for (const auto& c : corners) {
        AppendPathPoint(CreatePathPoint(1, 0, 0, nullptr, c[0], 0, c[1], nullptr, nullptr, slab), slab);
    }
    slab->Material2 = 1700;
    slab->Colour2 = {0xFFFF, 0xFFFF, 0xFFFF};
    slab->Material3 = 2213;
    slab->Colour3 = {0xFFFF, 0xFFFF, 0xFFFF};
    slab->Params[2] = 6.0f;
    UpdateTextureProjection(slab);
    AddObjectToLayer(slab, floor);
}

// The fly-around camera 900 inches from the origin, 30 degrees above the ground: the slab's top
// fills the middle of the view.
void FlyAroundTheSlab(DesignSettings* s) {
    s->NavigationMode = 2;
    s->CameraTilt = 30.0f;
    s->CameraHeading = 270.0f;
    s->FlyAroundDistance = 900.0f;
    s->CameraOffset[0] = s->CameraOffset[1] = 0.0f;
}

class View3DWindowTest : public DesignRunTest {};

TEST_F(View3DWindowTest, ShowsTheDesignTexturedBeforeTheSkyAndSwitchesStyles) {
    LeaveQuickStart();
    Document* doc = g_App.currentDocument;
    ASSERT_NE(nullptr, doc);
    AddGrassSlab(doc);
    DesignSettings* s = doc->settings;
    FlyAroundTheSlab(s);
    // A small site whose ground ends at its edge, well below the top of the view, where the sky
    // shows.
    s->BoundsMinX = s->BoundsMinZ = -600.0f;
    s->BoundsMaxX = s->BoundsMaxZ = 600.0f;
    const uint8_t lotExtend = g_App.lotExtend;
    g_App.lotExtend = 0;

    Command(IDM_WINDOW_3D_VIEW);
    PumpMessagesUntilIdle();
    HWND view = g_Windows.view3DWindow;
    ASSERT_NE(nullptr, view);
    ASSERT_TRUE(IsWindowVisible(g_Windows.pane3DWindow));
    RECT client;
    GetClientRect(view, &client);
    const int cx = client.right / 2, cy = client.bottom / 2;
    ASSERT_GT(cx, 100);
    EXPECT_TRUE(SkyBlue(ViewPixel(cx, 4)));
    EXPECT_TRUE(Grass(ViewPixel(cx, cy + 10)));

    // The colour wireframe shows the sky through the slab's top; the textured style brings it back.
    Command(IDM_3D_3D_RENDERING_COLOR_WIREFRAME);
    PumpMessagesUntilIdle();
    EXPECT_FALSE(Grass(ViewPixel(cx, cy + 10)));
    Command(IDM_3D_3D_RENDERING_TEXTURED);
    PumpMessagesUntilIdle();
    EXPECT_TRUE(Grass(ViewPixel(cx, cy + 10)));

    Command(IDM_WINDOW_2D_PLAN_VIEW);
    PumpMessagesUntilIdle();
    EXPECT_FALSE(IsWindowVisible(g_Windows.pane3DWindow));
    g_App.lotExtend = lotExtend;
}

// The eye dropper clicked on a slab of a colour that no swatch, ramp or paint holds: the offer to
// keep it, with its two texts; Yes makes it the first gray tone, and the design keeps it.
TEST_F(View3DWindowTest, TheEyeDropperOffersAColourFoundNowhereAndTheDesignKeepsIt) {
    LeaveQuickStart();
    Document* doc = g_App.currentDocument;
    ASSERT_NE(nullptr, doc);
    AddGrassSlab(doc);
    PlanObject* slab = doc->firstLayer->FirstObject;
    while (slab && slab->Kind != ObjectKind::Floor) {
        slab = slab->Next;
    }
    ASSERT_NE(nullptr, slab);
    // The top of the slab in a plain colour of odd channels.
    const COLORREF odd = RGB(13, 117, 201);
    slab->Material2 = 0;
    slab->Colour2 = {(uint16_t)(13 * 257), (uint16_t)(117 * 257), (uint16_t)(201 * 257)};
    DesignSettings* s = doc->settings;
    FlyAroundTheSlab(s);

    Command(IDM_WINDOW_3D_VIEW);
    PumpMessagesUntilIdle();
    HWND view = g_Windows.view3DWindow;
    ASSERT_NE(nullptr, view);
    RECT client;
    GetClientRect(view, &client);
    const Colour shown = ViewPixel(client.right / 2, client.bottom / 2);

    std::vector<std::string> texts;
    DialogDriver dialogs;
    dialogs.Expect("Color not found!", [&](HWND shown) { ActWhenShown(shown, [&](HWND dialog) {
        for (HWND c = GetWindow(dialog, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) {
            char text[256] = "";
            GetWindowTextA(c, text, sizeof text);
            if (GetDlgCtrlID(c) == -1 || GetDlgCtrlID(c) == 0xFFFF) {
                texts.push_back(text);
            }
        }
        SaveScreenshot(dialog, "color_not_found");
        PostMessageA(dialog, WM_COMMAND, IDYES, 0);
    }); });
    g_App.currentToolId = kFindAppliedTool;
    SendMessageA(view, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(client.right / 2, client.bottom / 2));
    SendMessageA(view, WM_LBUTTONUP, 0, MAKELPARAM(client.right / 2, client.bottom / 2));
    PumpMessagesUntilIdle();
    ASSERT_EQ(std::vector<std::string>{"Color not found!"}, dialogs.Seen())
        << "the view showed " << shown.r << ", " << shown.g << ", " << shown.b;
    ASSERT_EQ(2u, texts.size());
    EXPECT_EQ("The color was not found in the color library. Would you like to add it to your custom colors?",
              texts[0]);
    EXPECT_EQ("Note: This new color will replace the first color in the Gray Tones category.", texts[1]);
    EXPECT_EQ((uint32_t)odd, s->CustomColors[60] & 0x00FFFFFF);

    g_App.currentToolId = kSelectObjectsTool;
    SaveAndStartOn(folder_ + "\\Dropper.QRO");
    EXPECT_EQ((uint32_t)odd, g_App.currentDocument->settings->CustomColors[60] & 0x00FFFFFF);
}

} // namespace
