// The lot's terrain in the running program: the grid rebuilt from two contours by the frame's
// command and read back from the saved design, Lot Properties opened from its menu command, and an
// older design naming a topography file that is gone.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "core/app/app_state.h"
#include "core/ids/command_ids.h"
#include "core/ids/object_kinds.h"
#include "core/records/document.h"
#include "core/records/layers.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "design_run_test.h"
#include "dialog_driver.h"
#include "support/dialog_script.h"
#include "support/message_box_script.h"
#include "support/older_design_files.h"
#include "support/test_files.h"
#include "tool_test_support.h"

namespace {

constexpr WORD kOpen = IDM_FILE_OPEN, kClose = IDM_FILE_CLOSE, kSaveAs = IDM_FILE_SAVE_AS;

class TerrainRunTest : public DesignRunTest {
  protected:
    // A straight contour of `elevation` along x = `x`, far beyond the lot both ways.
    static void Contour(Layer* layer, float x, float elevation) {
        PlanObject* obj = CreatePlanObject(ObjectKind::Topography, 0, 1, nullptr, nullptr, 1.0f, kInsideFrameLineStyle,
                                           0, nullptr, nullptr, nullptr, nullptr, layer, nullptr);
        ASSERT_NE(nullptr, obj);
        for (float y : {-30000.0f, 30000.0f}) {
            AppendPathPoint(CreatePathPoint(1, 0, 0, nullptr, x, 0.0f, y, nullptr, nullptr, obj), obj);
        }
        obj->Elevation = elevation;
        obj->PlanBits = 128;
        AddObjectToLayer(obj, layer);
    }
};

// The default lot at 72 units a patch: 67 by 67 cells; the middle row reads 0 on the contour at
// -312, 240 (120 inches) on the one at 264, and 60 a quarter of the way.
TEST_F(TerrainRunTest, TheGridBuiltFromTwoContoursIsSavedWithTheDesign) {
    FileDialogScript dialogs;
    MessageBoxScript boxes;
    boxes.AnswerAllWith(IDNO);
    LeaveQuickStart();
    Layer* first = FindLayerByName(kFirstFloorName);
    ASSERT_NE(nullptr, first);
    Contour(first, -312, 0);
    Contour(first, 264, 120);
    Command(IDM_DESIGN_UPDATE_TOPOGRAPHY_GRID);
    const std::string saved = folder_ + "\\Contours.QRO";
    dialogs.Choose(saved);
    Command(kSaveAs);
    Command(kClose);
    dialogs.Choose(saved);
    Command(kOpen);
    const Document* doc = g_App.currentDocument;
    ASSERT_NE(nullptr, doc->path);
    ASSERT_EQ(saved, doc->path);
    ASSERT_NE(nullptr, doc->terrainGrid);
    ASSERT_EQ(67, doc->settings->TerrainGridSize[0]);
    ASSERT_EQ(67, doc->settings->TerrainGridSize[1]);
    const float* middleRow = doc->terrainGrid + 33 * 68;
    EXPECT_NEAR(0, middleRow[29], 1e-3);  // x = -312
    EXPECT_NEAR(240, middleRow[37], 1e-3); // x = 264
    EXPECT_NEAR(60, middleRow[31], 1e-2);  // x = -168
}

TEST_F(TerrainRunTest, LotPropertiesOpensOnTheLotSize) {
    {
        DialogScript script;
        script.Fill({{8, "200"}, {9, "200"}}, {}, IDCANCEL);
        Command(IDM_DESIGN_LOT_PROPERTIES);
        ASSERT_EQ(1u, script.Opened().size());
        EXPECT_EQ("Lot Properties", script.Opened()[0]);
        ASSERT_EQ(1u, script.Shown().size());
        for (const auto& field : script.Shown()[0]) {
            EXPECT_EQ("200", field.second) << field.first;
        }
    }
    // As a user sees it, for a person to look at.
    DialogDriver dialogs;
    dialogs.Expect("Lot Properties", [](HWND shown) {
        ActWhenShown(shown, [](HWND dialog) {
            SaveScreenshot(dialog, "lot_properties");
            PostMessageA(dialog, WM_COMMAND, IDCANCEL, (LPARAM)GetDlgItem(dialog, IDCANCEL));
        });
    });
    Command(IDM_DESIGN_LOT_PROPERTIES);
    EXPECT_EQ(1u, dialogs.Seen().size());
}

TEST_F(TerrainRunTest, AnOlderDesignNamingAMissingTopographyFileAsksForIt) {
    FileDialogScript dialogs;
    MessageBoxScript boxes;
    boxes.AnswerAllWith(IDNO);
    const std::string gone = folder_ + "\\Gone.QTO";
    DesignSettings* s = g_App.currentDocument->settings;
    lstrcpynA(s->TopographyPath, gone.c_str(), sizeof s->TopographyPath);
    const std::string design = folder_ + "\\Missing11200.QRO";
    ASSERT_TRUE(WriteFileBytes(design, OlderDesignFileBytes(11200)));
    s->TopographyPath[0] = '\0';
    dialogs.Choose(design);
    Command(kOpen);
    bool asked = false;
    for (const ShownMessageBox& box : boxes.Shown()) {
        if (box.text.find("The Topography file associated with this design was not found. ") == 0) {
            asked = true;
            EXPECT_NE(std::string::npos, box.text.find("\n\nMissing Topography File: " + gone)) << box.text;
        }
    }
    EXPECT_TRUE(asked);
    EXPECT_EQ(0, g_App.topographyFileMissing);
}

} // namespace
