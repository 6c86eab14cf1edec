// Colours taken from the library bar onto the real 3D view by Tappel placement: every click on a
// surface applies the colour, and the placement stores one step for all of them; in the wireframe
// style the press is refused and nothing changes.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "../frame_fixture.h"
#include "content/library_drag_state.h"
#include "core/app/app_state.h"
#include "core/needs/needs_library_drops.h"
#include "core/records/document.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "io/undo_ring.h"
#include "support/message_box_script.h"
#include "support/test_files.h"
#include "view3d/drawing/record_drawing.h"

namespace {

class SurfaceDragTest : public FrameTest {
  protected:
    void SetUp() override {
        FrameTest::SetUp();
        dataFolder_ = MakeTempFolder("surface_user");
        CreateDirectoryA((dataFolder_ + "\\Undo").c_str(), nullptr);
        CreateDirectoryA((dataFolder_ + "\\Recovery").c_str(), nullptr);
        g_App.userDataFolder = &dataFolder_[0];
        g_App.undoDisabled = 0;
        g_App.undoLevels = 25;
        doc_.undoOldest = doc_.undoNewest = doc_.undoCurrent = -1;
        ResetUndoRing();
        g_App.libraryBar.mode = kBarModeColours;
        entry_ = CreateWindowExA(0, "STATIC", "entry", WS_POPUP | WS_VISIBLE, 300, 0, 40, 40, nullptr, nullptr,
                                 nullptr, nullptr);
    }
    void TearDown() override {
        DestroyWindow(entry_);
        g_App.libraryBar.mode = 0;
        FrameTest::TearDown();
        RemoveFolderTree(dataFolder_);
    }
    // Queued clicks the placement takes in turn, the cursor resting over the view's middle.
    void QueueClicks(int left) {
        POINT middle = {kWidth / 2, kHeight / 2};
        ClientToScreen(render_, &middle);
        SetCursorPos(middle.x, middle.y);
        for (int i = 0; i < left; i++) {
            PostMessageA(render_, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(kWidth / 2, kHeight / 2));
        }
        PostMessageA(render_, WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(kWidth / 2, kHeight / 2));
    }
    std::string UndoText() {
        char text[128] = "";
        GetUndoMenuItem(text, sizeof text);
        return text;
    }

    std::string dataFolder_;
    HWND entry_ = nullptr;
};

TEST_F(SurfaceDragTest, ThreeTappelColourClicksStoreOneColorsStep) {
    PlanObject* slab = TexturedSlab(-150, -150, 300, 1700);
    LookAtOrigin(500, 45);
    Rebuild3DScene();
    RenderNow();
    QueueClicks(3);
    TappelApplySurfaceEntry(RGB(255, 0, 0), entry_, WM_LBUTTONDOWN, 0);
    EXPECT_EQ(0, slab->Material2);
    EXPECT_EQ(0xFFFF, slab->Colour2.Red);
    EXPECT_EQ(0, slab->Colour2.Blue);
    EXPECT_EQ("&Undo Colors\tCtrl+Z", UndoText());
    // One step for the three: undoing it leaves only the ring's base.
    UndoLastStep();
    EXPECT_EQ("&Undo\tCtrl+Z", UndoText());
    EXPECT_EQ(0, g_LibraryDrag.markerShown);
}

TEST_F(SurfaceDragTest, TheWireframeStyleRefusesColoursAndChangesNothing) {
    PlanObject* slab = TexturedSlab(-150, -150, 300, 1700);
    LookAtOrigin(500, 45);
    Rebuild3DScene();
    doc_.settings->RenderStyle = kStyleWireframe;
    MessageBoxScript boxes;
    boxes.AnswerAllWith(IDOK);
    DragSurfaceEntry(RGB(255, 0, 0), entry_, WM_LBUTTONDOWN, 0);
    ASSERT_EQ(1u, boxes.Shown().size());
    EXPECT_EQ(0u, boxes.Shown()[0].text.find("Colors and materials cannot be applied when viewing in the 3D "
                                              "Wireframe rendering style."));
    EXPECT_EQ(0, g_LibraryDrag.surfaceDragging);
    DragSurfaceEntry(RGB(255, 0, 0), entry_, WM_LBUTTONUP, 0);
    EXPECT_EQ(1700, slab->Material2);
    EXPECT_EQ("&Undo\tCtrl+Z", UndoText());
}

}  // namespace
