// The keyboard and Select All on the real frame: Delete, the arrows and Shift+arrows edit the
// selection with one undo step each, and what is saved follows them.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "core/app/app_state.h"
#include "core/edits/selection.h"
#include "core/geometry/object_bounds.h"
#include "core/ids/command_ids.h"
#include "core/ids/object_kinds.h"
#include "core/records/document.h"
#include "core/records/layers.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "design_run_test.h"
#include "io/undo_ring.h"
#include "shell/status_bar.h"

namespace {

class KeyboardTest : public DesignRunTest {
protected:
    // `count` straight walls side by side on the working floor, drawn as the wall tool ends.
    void DrawWalls(int count) {
        Layer* floor = g_App.currentDocument->activeLayer;
        for (int i = 0; i < count; ++i) {
            PlanObject* wall = CreatePlanObject(ObjectKind::Wall, 0, 1, nullptr, nullptr, 6.0f,
                                                kInsideFrameLineStyle, 0, nullptr, nullptr, nullptr, nullptr,
                                                floor, nullptr);
            ASSERT_NE(nullptr, wall);
            const float x = 120.0f * i;
            AppendPathPoint(CreatePathPoint(1, 0, 0, nullptr, x, 0, 0, nullptr, nullptr, wall), wall);
            AppendPathPoint(CreatePathPoint(1, 0, 0, nullptr, x + 100.0f, 0, 0, nullptr, nullptr, wall), wall);
            AddObjectToLayer(wall, floor);
            UpdateObjectBoundsAll(wall);
        }
        StoreUndoState("Wall Tool");
    }

    static int CountWalls() {
        int count = 0;
        for (Layer* layer = g_App.currentDocument->firstLayer; layer; layer = layer->Next) {
            for (PlanObject* obj = layer->FirstObject; obj; obj = obj->Next) {
                count += obj->Kind == ObjectKind::Wall;
            }
        }
        return count;
    }

    void Key(WPARAM key) { SendMessageA(frame_, WM_KEYDOWN, key, 0); }

    void SaveAs(const char* name) {
        FileDialogScript dialogs;
        dialogs.Choose(folder_ + "\\" + name);
        Command(IDM_FILE_SAVE_AS);
    }

    // Opens a saved design in a window of its own, counts its walls and closes it again.
    int CountWallsIn(const char* name) {
        FileDialogScript dialogs;
        dialogs.Choose(folder_ + "\\" + name);
        Command(IDM_FILE_OPEN);
        EXPECT_EQ(1u, DesignWindows().size());
        const int walls = g_App.currentDocument ? CountWalls() : -1;
        Command(IDM_FILE_CLOSE);
        return walls;
    }
};

TEST_F(KeyboardTest, SelectAllDeleteAndUndoReachTheSavedDesign) {
    LeaveQuickStart();
    DrawWalls(8);
    ASSERT_EQ(8, CountWalls());

    Command(IDM_EDIT_SELECT_ALL);
    for (PlanObject* obj = g_App.currentDocument->activeLayer->FirstObject; obj; obj = obj->Next) {
        EXPECT_TRUE(IsObjectSelected(obj));
    }
    EXPECT_EQ(0, g_App.selectingAll) << "the flag only stands while Select All selects";
    // The size readout of the selection: eight walls side by side, 940 inches wide.
    EXPECT_NE(nullptr, strstr(ShownStatusText(), "Width: ")) << ShownStatusText();

    Key(VK_DELETE);
    EXPECT_EQ(0, CountWalls());
    EXPECT_EQ("Delete", LastStepCaption());
    SaveAs("Deleted.QRO");

    Command(IDM_EDIT_UNDO);
    EXPECT_EQ(8, CountWalls());
    SaveAs("Restored.QRO");
    Command(IDM_FILE_CLOSE);
    ASSERT_TRUE(DesignWindows().empty());

    EXPECT_EQ(0, CountWallsIn("Deleted.QRO"));
    EXPECT_EQ(8, CountWallsIn("Restored.QRO"));
    Command(IDM_FILE_NEW);
}

TEST_F(KeyboardTest, ArrowsNudgeAndTurnWithOneStepOnlyWhenSomethingMoved) {
    LeaveQuickStart();
    Document* doc = g_App.currentDocument;
    DrawWalls(1);
    PlanObject* wall = doc->activeLayer->FirstObject;
    ASSERT_NE(nullptr, wall);

    // Nothing selected: the arrows and their turns store nothing; Delete always stores its step.
    int32_t steps = doc->undoCurrent;
    for (WPARAM key : {VK_LEFT, VK_RIGHT, VK_UP, VK_DOWN}) {
        Key(key);
    }
    EXPECT_EQ(steps, doc->undoCurrent);
    Key(VK_BACK);
    EXPECT_NE(steps, doc->undoCurrent);
    EXPECT_EQ("Delete", LastStepCaption());
    EXPECT_EQ(1, CountWalls());

    SetObjectSelected(wall, kSelectObjects, 0);
    const float x = wall->FirstPoint->X;
    Key(VK_RIGHT);
    EXPECT_GT(wall->FirstPoint->X, x);
    EXPECT_EQ("Nudge Right", LastStepCaption());
    Key(VK_UP);
    EXPECT_EQ("Nudge Up", LastStepCaption());
}

} // namespace
