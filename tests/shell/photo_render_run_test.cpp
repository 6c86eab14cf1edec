// Photo-realistic renders in the running program on a saved house of walls, a floor slab and a
// roof: Render Preview from the menu ends with the picture in the 3D view while clicks into the
// plan change nothing; ESC during Render Final cancels it. Every wait is bounded.
#include <gtest/gtest.h>

#include <windows.h>

#include <set>
#include <string>
#include <vector>

#include "core/app/app_state.h"
#include "core/needs/needs_rooms.h"
#include "core/ids/command_ids.h"
#include "core/records/document.h"
#include "core/records/layers.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "design_run_test.h"
#include "room_walls.h"
#include "shell/shell_windows.h"
#include "shell/startup.h"
#include "support/message_box_script.h"
#include "tool_test_support.h"
#include "view_capture.h"

namespace {

constexpr float kWidth = 720, kDepth = 480;

class PhotoRenderRunTest : public DesignRunTest {
protected:
    // A house of four walls, its room's slab and an automatic roof, saved and opened again, shown
    // in the 3D view from the south-east.
    void OpenHouse() {
        Layer* floor = FindLayerByName(kFirstFloorName);
        ASSERT_NE(nullptr, floor);
        const std::vector<int32_t> keys =
            AddKeyedWall(floor, {{0, 0}, {kWidth, 0}, {kWidth, kDepth}, {0, kDepth}}, true);
        ASSERT_TRUE(StoreRoofedRoom(floor, keys, kWidth, kDepth));
        // The walls' sides and the room's roof, as the wall tool's last click gives them.
        RebuildRooms(floor);
        BuildRoomRoofsAllFloors();
        SaveAndStartOn(folder_ + "\\house.QRO");
        ShowFrom(kWidth / 2, kDepth / 2, 1900, 300, 20);
        view_ = g_Windows.view3DWindow;
        ASSERT_NE(nullptr, view_);
        ASSERT_TRUE(IsWindowVisible(view_));
    }

    // Runs the program's own loop (its input filter included) until `done` or the time-out.
    static bool LoopUntil(const std::function<bool()>& done, DWORD timeoutMs) {
        const DWORD start = GetTickCount();
        while (!done()) {
            if (GetTickCount() - start > timeoutMs) {
                return false;
            }
            MSG msg;
            if (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
                ProcessLoopMessage(&msg);
            } else {
                MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
            }
        }
        return true;
    }

    // The 3D view's pixels as 0x00RRGGBB.
    static std::vector<uint32_t> ViewPixels() {
        std::vector<uint32_t> pixels = CaptureView().pixels;
        for (uint32_t& p : pixels) {
            p &= 0xFFFFFF;
        }
        return pixels;
    }

    static size_t ColourCount(const std::vector<uint32_t>& pixels) {
        std::set<uint32_t> colours;
        for (uint32_t p : pixels) {
            colours.insert(p & 0xFFFFFF);
        }
        return colours.size();
    }

    static int ObjectCount() {
        int n = 0;
        for (PlanObject* obj = FindLayerByName(kFirstFloorName)->FirstObject; obj; obj = obj->Next) {
            ++n;
        }
        return n;
    }

    HWND view_ = nullptr;
};

TEST_F(PhotoRenderRunTest, APreviewFromTheMenuEndsWithItsPictureInThe3DViewAndClicksMeanwhileChangeNothing) {
    OpenHouse();
    Command(IDM_WINDOW_SPLIT_2D_3D_VIEW);
    Command(IDM_3D_RENDERING_MODE_PHOTO_REALISTIC_RENDERING);
    LoopUntil([] { return false; }, 300);
    const std::vector<uint32_t> frame = ViewPixels();
    const int objects = ObjectCount();
    const std::string step = LastStepCaption();

    Command(IDM_3D_PHOTO_REALISTIC_RENDERING_RENDER_PREVIEW);
    ASSERT_TRUE(g_App.renderRunning) << "the worker draws";
    // Clicks and typing into the plan while it draws: the loop drops them.
    HWND plan = g_Windows.planViewWindow;
    for (int i = 0; i < 3; ++i) {
        PostMessageA(plan, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(200 + 40 * i, 150));
        PostMessageA(plan, WM_LBUTTONUP, 0, MAKELPARAM(260 + 40 * i, 190));
        PostMessageA(plan, WM_KEYDOWN, VK_DELETE, 0);
    }
    ASSERT_TRUE(LoopUntil([] { return !g_App.renderRunning; }, 120000)) << "the preview ends";
    LoopUntil([] { return false; }, 300);
    EXPECT_EQ(nullptr, g_Windows.renderThread);
    EXPECT_EQ(objects, ObjectCount());
    EXPECT_EQ(step, LastStepCaption());

    const std::vector<uint32_t> picture = ViewPixels();
    ASSERT_EQ(frame.size(), picture.size());
    size_t differing = 0;
    for (size_t i = 0; i < frame.size(); ++i) {
        differing += (frame[i] & 0xFFFFFF) != (picture[i] & 0xFFFFFF);
    }
    EXPECT_GT(differing, picture.size() / 4) << "the picture is not the 3D frame";
    EXPECT_GT(ColourCount(picture), 200u) << "a shaded picture has many colours";
    SaveScreenshot(frame_, "photo_render_preview");

    // A repaint keeps the picture until the view changes.
    RedrawWindow(view_, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    LoopUntil([] { return false; }, 200);
    EXPECT_EQ(picture, ViewPixels());
}

TEST_F(PhotoRenderRunTest, EscDuringAFinalRenderCancelsIt) {
    OpenHouse();
    Command(IDM_3D_RENDERING_MODE_PHOTO_REALISTIC_RENDERING);
    MessageBoxScript boxes;
    boxes.AnswerAllWith(IDOK);
    Command(IDM_3D_PHOTO_REALISTIC_RENDERING_RENDER_FINAL);
    ASSERT_TRUE(g_App.renderRunning);
    // A second start while it draws (the menu stays reachable) is refused.
    const HANDLE worker = g_Windows.renderThread;
    SendMessageA(frame_, WM_COMMAND, IDM_3D_PHOTO_REALISTIC_RENDERING_RENDER_PREVIEW, 0);
    EXPECT_EQ(worker, g_Windows.renderThread);
    // Esc at once: a small picture may be drawn whole before any later moment comes.
    PostMessageA(frame_, WM_KEYDOWN, VK_ESCAPE, 0);
    ASSERT_TRUE(LoopUntil([] { return !g_App.renderRunning; }, 60000));
    ASSERT_EQ(1u, boxes.Shown().size());
    EXPECT_EQ("Photo rendering was canceled.", boxes.Shown()[0].text);
    EXPECT_EQ(0, g_App.renderProgressShown);
}

} // namespace
