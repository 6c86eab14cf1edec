// Click selection in the 3D view: slabs picked by a click, Shift adding to the selection, the sky
// deselecting, and the nearest of two overlapping slabs winning.
#include <gtest/gtest.h>

#include "../frame_fixture.h"
#include "core/app/app_state.h"
#include "core/edits/selection.h"
#include "core/records/document.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "plan/tools/tool_modifiers.h"
#include "support/ctrl_key_script.h"
#include "view3d/window/scene_picking.h"
#include "view3d/window/scene_views.h"
#include "view3d/window/view_window.h"

namespace {

bool g_shiftHeld = false;

SHORT WINAPI ScriptedModifier(int key) {
    return key == VK_SHIFT && g_shiftHeld ? (SHORT)0x8000 : 0;
}

class ScenePickingTest : public FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        savedReader_ = SetAsyncKeyReader(ScriptedModifier);
        g_shiftHeld = false;
        doc_.activeLayer = First();
    }
    void TearDown() override {
        SetAsyncKeyReader(savedReader_);
        FrameTest::TearDown();
    }

    AsyncKeyReader savedReader_ = nullptr;
    CtrlKeyScript ctrl_;
};

// Two slabs side by side before the camera: the left one under x = 40, the right one under 120.
TEST_F(ScenePickingTest, ClickSelectsTheSlabHitShiftAddsAndTheSkyDeselects) {
    PlanObject* left = TexturedSlab(-160, -60, 120, 1700);
    PlanObject* right = TexturedSlab(40, -60, 120, 1700);
    LookAtOrigin(500, 30);
    Rebuild3DScene();
    RenderNow();
    SaveShown("pick_two_slabs.bmp");

    EXPECT_EQ(1, PickObjectAt3D(40, 70));
    EXPECT_TRUE(IsObjectSelected(left));
    EXPECT_FALSE(IsObjectSelected(right));

    // Without Shift the new pick replaces the selection; with Shift it adds.
    EXPECT_EQ(1, PickObjectAt3D(120, 70));
    EXPECT_FALSE(IsObjectSelected(left));
    EXPECT_TRUE(IsObjectSelected(right));
    g_shiftHeld = true;
    EXPECT_EQ(1, PickObjectAt3D(40, 70));
    EXPECT_TRUE(IsObjectSelected(left));
    EXPECT_TRUE(IsObjectSelected(right));

    // The sky: no hit, everything deselected, also with Shift.
    EXPECT_EQ(0, PickObjectAt3D(80, 3));
    EXPECT_FALSE(IsObjectSelected(left));
    EXPECT_FALSE(IsObjectSelected(right));
}

TEST_F(ScenePickingTest, TheNearerOfTwoSlabsAtOnePointIsPicked) {
    // A raised slab over a larger one at the ground: from above the raised one is nearer.
    PlanObject* low = TexturedSlab(-150, -150, 300, 1700);
    PlanObject* high = TexturedSlab(-50, -50, 100, 1700);
    for (PathPoint* p = high->FirstPoint; p; p = p->Next) {
        p->Height = -60.0f;
    }
    LookAtOrigin(500, 60);
    Rebuild3DScene();
    RenderNow();
    SaveShown("pick_raised_slab.bmp");
    EXPECT_EQ(1, PickObjectAt3D(kWidth / 2, kHeight / 2));
    EXPECT_TRUE(IsObjectSelected(high));
    EXPECT_FALSE(IsObjectSelected(low));
    // A pick leaves no display list behind that carries its pick region.
    EXPECT_EQ(0u, g_Scene.displayList);
}

TEST_F(ScenePickingTest, AnObjectOffTheWorkingFloorIsNotPicked) {
    PlanObject* slab = TexturedSlab(-100, -100, 200, 1700);
    LookAtOrigin(400, 30);
    Rebuild3DScene();
    RenderNow();
    doc_.activeLayer = Second();
    EXPECT_EQ(0, PickObjectAt3D(kWidth / 2, 60));
    EXPECT_FALSE(IsObjectSelected(slab));
}

// A pick that selects turns the side pane to the property panel, unless manual update keeps the
// user's page there; a pick of the sky selects nothing and turns no page.
TEST_F(ScenePickingTest, APickTurnsTheSidePaneToThePropertiesUnlessManualUpdateKeepsThePage) {
    TexturedSlab(-100, -100, 200, 1700);
    LookAtOrigin(400, 30);
    Rebuild3DScene();
    RenderNow();
    struct Case {
        int16_t manualUpdate;
        uint16_t pageBefore;
        bool onSlab;
        uint16_t pageAfter;
    };
    const Case cases[] = {{0, 3, true, 0}, {1, 3, true, 3}, {1, 1, true, 0}, {0, 3, false, 3}};
    const int16_t savedManual = g_App.manualUpdate;
    const uint16_t savedPage = g_App.toolCategory;
    for (const Case& c : cases) {
        g_App.manualUpdate = c.manualUpdate;
        g_App.toolCategory = c.pageBefore;
        EXPECT_EQ(c.onSlab ? 1 : 0, PickObjectAt3D(kWidth / 2, c.onSlab ? 60 : 3));
        EXPECT_EQ(c.pageAfter, g_App.toolCategory) << "manual " << c.manualUpdate << " page " << c.pageBefore;
    }
    g_App.manualUpdate = savedManual;
    g_App.toolCategory = savedPage;
}

} // namespace
