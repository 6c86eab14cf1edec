// The paper model in the running program on a house drawn with the wall tool and roofed with the
// gable roof tool (xdotool drags): Show Foldari shows the walls and the roof numbered in the 3D
// pane, Model Scale changes the scale and the zooms, and the plan view leaves the model with the
// plan's scale back; each state is saved and read back from the file, and a design saved in the
// model opens again on the plan. Every action is bounded by a time-out.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string>

#include "core/ids/command_ids.h"
#include "core/ids/tool_ids.h"
#include "building/walls/wall_regeneration.h"
#include "core/records/paper_model_values.h"
#include "plan_run_test.h"
#include "shell/command_families.h"
#include "support/dialog_script.h"
#include "support/test_files.h"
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

    // A settings value as the saved file holds it: the block follows the version (int32), the
    // header word (int16) and its length (int32), as it lies in memory.
    template <typename Value> Value Saved(const char* name, size_t offset) {
        const std::string bytes = ReadFileBytes(folder_ + "\\" + name);
        Value value = {};
        if (bytes.size() >= 10 + offset + sizeof value) {
            memcpy(&value, bytes.data() + 10 + offset, sizeof value);
        }
        return value;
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

    // The scene records that show the label of template `number`.
    static int RecordsShowing(int32_t number) {
        int n = 0;
        for (const SceneRecord* r = g_Scene.firstRecord; r; r = r->next) {
            n += r->textureA == number ? 1 : 0;
        }
        return n;
    }

    // How much wider the wall's band (what the plan draws) is than its centre line: it grows with
    // the thickness the plan shows the wall at.
    static float BandThickness(const PlanObject* wall) {
        auto width = [](const PathPoint* p) {
            float low = p ? p->X : 0.0f, high = low;
            for (; p; p = p->Next) {
                low = std::min(low, p->X);
                high = std::max(high, p->X);
            }
            return high - low;
        };
        const PlanObject* band = WallBandOutline(wall);
        return band ? width(band->FirstPoint) - width(wall->FirstPoint) : 0.0f;
    }

    // Opens the design file `name` of the test's folder as the Open dialog would.
    void Open(const char* name) {
        FileDialogScript dialogs;
        dialogs.Choose(folder_ + "\\" + name);
        Command(IDM_FILE_OPEN);
        PumpMessagesUntilIdle();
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
    const float ownThickness = Walls()[0]->LineWidth, ownBand = BandThickness(Walls()[0]);
    ASSERT_GT(ownBand, 0.0f);
    // A gable roof dragged over the walls on the roofing plan, standing on their tops.
    Floor()->Height = 96.0f;
    Command(IDM_DESIGN_WORK_ON_PLAN_ROOFING);
    PumpMessagesUntilIdle();
    ClickToolButton(kGableRoofTool);
    ASSERT_TRUE(Drag(Screen(96.0f, 96.0f), Screen(384.0f, 336.0f)));
    const PlanObject* roof = FirstOfKind(Floor(), ObjectKind::Roof);
    ASSERT_NE(nullptr, roof);

    DesignSettings* s = g_App.currentDocument->settings;
    s->PrintScale = 9;
    EXPECT_FALSE(IsStandInCommand(IDM_3D_FOLDARI_PAPER_MODEL_SHOW_FOLDARI));
    EXPECT_FALSE(IsStandInCommand(IDM_3D_FOLDARI_PAPER_MODEL_MODEL_SCALE));
    EXPECT_FALSE(IsStandInCommand(IDM_3D_FOLDARI_PAPER_MODEL_PRINT_MATERIALS_AND_COLORS));
    // The model is seen from where the camera stands: circling the house, south-west of it and a
    // little above, near enough for the labels of two sides to read.
    s->NavigationMode = 2;
    s->CameraTilt = 30.0f;
    s->CameraHeading = 235.0f;
    s->FlyAroundDistance = 1000.0f;
    s->CameraOffset[0] = 240.0f;
    s->CameraOffset[1] = 216.0f;

    Command(IDM_3D_FOLDARI_PAPER_MODEL_SHOW_FOLDARI);
    PumpMessagesUntilIdle();
    EXPECT_EQ(1, s->FoldariMode);
    ASSERT_TRUE(IsWindowVisible(g_Windows.pane3DWindow));
    EXPECT_GE(NumberedWallRecords(), 4) << "every side of the closed wall shows its label";
    EXPECT_EQ(15, RoofTemplateNumber(roof)) << "after the four wall sides and the wall";
    EXPECT_EQ(2, RecordsShowing(RoofTemplateNumber(roof))) << "the upper side of both planes";
    RedrawWindow(g_Windows.view3DWindow, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    SaveScreenshot(g_Windows.pane3DWindow, "paper_model_numbered_walls");
    ASSERT_TRUE(SaveAs("model.QRO"));
    EXPECT_EQ(1, Saved<uint8_t>("model.QRO", offsetof(DesignSettings, FoldariMode)));
    EXPECT_EQ(0, Saved<uint8_t>("model.QRO", offsetof(DesignSettings, ImageExportFlag))) << "no shadows";
    EXPECT_EQ(0, Saved<uint8_t>("model.QRO", offsetof(DesignSettings, TrensaMode)));

    const float zoom = s->PlanZoom;
    {
        DialogScript script;
        script.Fill({}, {8});
        Command(IDM_3D_FOLDARI_PAPER_MODEL_MODEL_SCALE);
        PumpMessagesUntilIdle();
        ASSERT_EQ(1u, script.Opened().size());
    }
    ASSERT_TRUE(SaveAs("scaled.QRO"));
    EXPECT_EQ(8, Saved<int16_t>("scaled.QRO", offsetof(DesignSettings, PrintScale)));
    EXPECT_FLOAT_EQ(zoom / 2.0f, Saved<float>("scaled.QRO", offsetof(DesignSettings, PlanZoom)));
    const float modelThickness = 18.0f / 72.0f * 96.0f;  // the quarter-inch board at 1/8 inch
    EXPECT_FLOAT_EQ(modelThickness, ModelThicknessOf(Walls()[0]));
    EXPECT_NEAR(ownBand * modelThickness / ownThickness, BandThickness(Walls()[0]), 0.01f);

    Command(IDM_WINDOW_2D_PLAN_VIEW);
    PumpMessagesUntilIdle();
    ASSERT_TRUE(SaveAs("plan.QRO"));
    EXPECT_EQ(0, Saved<uint8_t>("plan.QRO", offsetof(DesignSettings, FoldariMode)));
    EXPECT_EQ(9, Saved<int16_t>("plan.QRO", offsetof(DesignSettings, PrintScale)));
    EXPECT_NEAR(ownBand, BandThickness(Walls()[0]), 0.01f) << "the plan shows the wall's own thickness";

    // A design saved while its model showed opens, as every design does, on the plan: out of the
    // model, with the plan's scale code back and its walls as thick as they are, keeping the
    // model's wall thickness for its walls.
    Open("scaled.QRO");
    const Document* reopened = g_App.currentDocument;
    ASSERT_EQ(1u, Walls().size());
    EXPECT_EQ(0, reopened->settings->FoldariMode);
    EXPECT_EQ(9, reopened->settings->PrintScale);
    EXPECT_EQ(0, SavedScaleCode(reopened));
    EXPECT_FLOAT_EQ(modelThickness, ModelThicknessOf(Walls()[0]));
    EXPECT_NEAR(ownBand, BandThickness(Walls()[0]), 0.01f);
}

} // namespace
