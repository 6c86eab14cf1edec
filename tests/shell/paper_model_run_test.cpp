// The paper model in the running program on a house drawn with the wall tool (xdotool drags): Show
// Foldari shows the walls numbered in the 3D pane, Model Scale changes the scale and the zooms,
// and the plan view leaves the model with the plan's scale back; each state saved. Every action
// is bounded by a time-out.
#include <gtest/gtest.h>

#include <string>

#include "core/ids/command_ids.h"
#include "core/ids/tool_ids.h"
#include "plan_run_test.h"
#include "shell/command_families.h"
#include "support/dialog_script.h"
#include "view3d/scene/scene_records.h"
#include "view3d/scene/scene_state.h"

namespace {

class PaperModelRunTest : public PlanRunTest {
protected:
    // Saves the design as `name` in the test's folder; true when the save went through.
    bool SaveAs(const char* name) {
        FileDialogScript dialogs;
        dialogs.Choose(folder_ + "\\" + name);
        Command(IDM_FILE_SAVE_AS);
        PumpMessagesUntilIdle();
        return GetFileAttributesA((folder_ + "\\" + name).c_str()) != INVALID_FILE_ATTRIBUTES;
    }

    // The template numbers the wall faces of the 3D scene carry.
    static int NumberedWallRecords() {
        int n = 0;
        for (const SceneRecord* r = g_Scene.firstRecord; r; r = r->next) {
            const bool wall = r->ownerObject && r->ownerObject->Kind == ObjectKind::Wall;
            n += wall && r->textureA >= 10 && r->textureA <= 209 ? 1 : 0;
        }
        return n;
    }
};

TEST_F(PaperModelRunTest, ShowScaleAndLeaveTheModelOfADrawnHouse) {
    Use(kWallTool);
    ASSERT_TRUE(Drag(Screen(120.0f, 120.0f), Screen(360.0f, 120.0f)));
    ASSERT_EQ(1u, Walls().size());
    auto last = [] {
        PathPoint* p = Walls()[0]->FirstPoint;
        while (p->Next) {
            p = p->Next;
        }
        return p;
    };
    ASSERT_TRUE(Drag(Screen(last()->X, last()->Y), Screen(last()->X, 312.0f)));
    ASSERT_TRUE(Drag(Screen(last()->X, last()->Y), Screen(120.0f, 312.0f)));
    const PathPoint* first = Walls()[0]->FirstPoint;
    ASSERT_TRUE(Drag(Screen(last()->X, last()->Y), Screen(first->X, first->Y)));
    ASSERT_TRUE(Walls()[0]->Closed);

    DesignSettings* s = g_App.currentDocument->settings;
    s->PrintScale = 9;
    EXPECT_FALSE(IsStandInCommand(IDM_3D_FOLDARI_PAPER_MODEL_SHOW_FOLDARI));
    EXPECT_FALSE(IsStandInCommand(IDM_3D_FOLDARI_PAPER_MODEL_MODEL_SCALE));
    EXPECT_FALSE(IsStandInCommand(IDM_3D_FOLDARI_PAPER_MODEL_PRINT_MATERIALS_AND_COLORS));

    Command(IDM_3D_FOLDARI_PAPER_MODEL_SHOW_FOLDARI);
    PumpMessagesUntilIdle();
    EXPECT_EQ(1, s->FoldariMode);
    ASSERT_TRUE(IsWindowVisible(g_Windows.pane3DWindow));
    EXPECT_GE(NumberedWallRecords(), 4) << "every side of the closed wall shows its label";
    RedrawWindow(g_Windows.view3DWindow, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    SaveScreenshot(g_Windows.pane3DWindow, "paper_model_numbered_walls");
    ASSERT_TRUE(SaveAs("model.QRO"));
    EXPECT_EQ(1, g_App.currentDocument->settings->FoldariMode);

    const float zoom = s->PlanZoom;
    {
        DialogScript script;
        script.Fill({}, {8});
        Command(IDM_3D_FOLDARI_PAPER_MODEL_MODEL_SCALE);
        PumpMessagesUntilIdle();
        ASSERT_EQ(1u, script.Opened().size());
    }
    EXPECT_EQ(8, s->PrintScale);
    EXPECT_FLOAT_EQ(zoom / 2.0f, s->PlanZoom);
    ASSERT_TRUE(SaveAs("scaled.QRO"));

    Command(IDM_WINDOW_2D_PLAN_VIEW);
    PumpMessagesUntilIdle();
    EXPECT_EQ(0, s->FoldariMode);
    EXPECT_EQ(9, s->PrintScale);
    ASSERT_TRUE(SaveAs("plan.QRO"));
}

} // namespace
