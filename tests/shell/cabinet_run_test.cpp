// A cabinet set down in the running program under real mouse input (xdotool): the Cabinet tool
// clicked on an empty floor makes an island sized by its definition, built of its parts; the
// printed 3D view shows it, Undo takes it away, and its file opens and saves again unchanged. An
// island whose file holds pulls shows them in 3D on its doors and drawers.
#include <gtest/gtest.h>

#include <windows.h>

#include <cmath>
#include <string>

#include "building/cabinets/cabinet_hardware.h"
#include "core/ids/cabinet_codes.h"
#include "core/ids/tool_ids.h"
#include "core/records/cabinet_record.h"
#include "content/printing/print_dialog.h"
#include "plan_run_test.h"
#include "support/test_files.h"
#include "view3d/frame/view_images.h"
#include "view3d/scene/scene_records.h"
#include "view3d/scene/scene_state.h"

namespace {

BOOL NoPrinterInstalled(PRINTDLGA*) {
    return FALSE;
}

// What a saved cabinet keeps: its record's length, height and depth and its outline's corners.
struct SavedCabinet {
    float length = 0, height = 0, depth = 0;
    std::string outline;
    int parts = 0;
};

SavedCabinet Describe(const PlanObject* cabinet) {
    SavedCabinet saved;
    const auto* r = static_cast<const CabinetRecord*>(cabinet->OwnedRecord);
    if (r) {
        saved.length = r->cabLength, saved.height = r->cabHeight, saved.depth = r->cabDepth;
    }
    char corner[64];
    for (const PathPoint* p = cabinet->FirstPoint; p; p = p->Next) {
        snprintf(corner, sizeof corner, "(%.2f, %.2f) ", p->X, p->Y);
        saved.outline += corner;
    }
    for (const PlanObject* part = cabinet->FirstChild; part; part = part->Next) {
        saved.parts++;
    }
    return saved;
}

class CabinetRunTest : public PlanRunTest {
protected:
    void SetUp() override {
        PlanRunTest::SetUp();
        previousDialog_ = SetPrintDialogHook(NoPrinterInstalled);
    }
    void TearDown() override {
        SetPrintDialogHook(previousDialog_);
        PlanRunTest::TearDown();
    }

    // The 3D view printed at low quality: the bytes of PRINT3D.BMP (no printer: the picture is
    // written all the same).
    std::string Print3D(const char* screenshot) {
        const std::string path = std::string(g_App.userDataFolder) + kPrint3DFileName;
        DeleteFileA(path.c_str());
        Command(IDM_PRINT_3D_VIEW_LOW);
        PumpMessagesUntilIdle();
        SaveScreenshot(g_Windows.view3DWindow, screenshot);
        const std::string bytes = ReadFileBytes(path);
        EXPECT_GT(bytes.size(), 54u) << "no PRINT3D.BMP";
        return bytes;
    }

    static int DifferingBytes(const std::string& a, const std::string& b) {
        if (a.size() != b.size()) {
            return -1;
        }
        int n = 0;
        for (size_t i = 54; i < a.size(); i++) {
            n += std::abs((int)(uint8_t)a[i] - (int)(uint8_t)b[i]) > 24;
        }
        return n;
    }

    const PlanObject* Island() const { return FirstOfKind(Floor(), ObjectKind::IslandCabinet); }

    // The scene faces made for the pulls on the island's fronts (their second parts), and how many
    // pulls there are.
    static int PullFaces(const PlanObject* island, int* pulls) {
        int faces = 0;
        *pulls = 0;
        for (const PlanObject* part = island->FirstChild; part; part = part->Next) {
            for (const PlanObject* pull = part->GeneratedParts; pull; pull = pull->Next, ++*pulls) {
                for (const SceneRecord* r = g_Scene.firstRecord; r; r = r->next) {
                    const SceneFace* f = r->subjectObject == pull ? r->firstFace : nullptr;
                    for (; f; f = f->next) {
                        faces++;
                    }
                }
            }
        }
        return faces;
    }

    PrintDialogHook previousDialog_ = nullptr;
};

TEST_F(CabinetRunTest, TheCabinetToolSetsDownAnIslandOfItsPartsThatPrintsUndoesAndSavesAgainUnchanged) {
    MessageBoxScript boxes;
    boxes.AnswerAllWith(IDOK);
    // The click comes before any 3D view: a fly-around camera looking at the spot puts its
    // marker there, and a press on the marker moves the camera instead of using the tool.
    Use(kCabinetTool);
    ASSERT_TRUE(Click(Screen(200, 150)));
    const PlanObject* island = Island();
    ASSERT_NE(nullptr, island) << "no cabinet was set down";
    EXPECT_EQ("Cabinet Tool", LastStepCaption());
    const SavedCabinet placed = Describe(island);
    EXPECT_FLOAT_EQ(48.0f, placed.length);
    EXPECT_FLOAT_EQ(35.0f, placed.height);
    EXPECT_FLOAT_EQ(24.0f, placed.depth);
    const PathPoint* p = island->FirstPoint;
    ASSERT_NE(nullptr, p);
    EXPECT_NEAR(96.0f, std::hypot(p->Next->X - p->X, p->Next->Y - p->Y), 0.01f);
    EXPECT_NEAR(48.0f, std::hypot(p->Next->Next->X - p->Next->X, p->Next->Next->Y - p->Next->Y), 0.01f);
    int carcasses = 0, doors = 0, tops = 0;
    for (const PlanObject* part = island->FirstChild; part; part = part->Next) {
        carcasses += part->Subkind == CabinetPartCode::Carcass;
        doors += part->Subkind == CabinetPartCode::Door;
        tops += part->Subkind == CabinetPartCode::CounterTop;
    }
    EXPECT_EQ(1, carcasses);
    EXPECT_EQ(1, tops);
    EXPECT_GT(doors, 0);

    const std::string path = folder_ + "\\Island.QRO";
    {
        FileDialogScript dialogs;
        dialogs.Choose(path);
        Command(IDM_FILE_SAVE);
        ASSERT_EQ(1u, dialogs.Dialogs().size());
    }

    // The printed 3D view shows the island; after Undo it shows the empty floor again.
    ShowFromTheSouth(200, 150, 500);
    const std::string shown = Print3D("cabinet_run_island");

    Command(IDM_WINDOW_2D_PLAN_VIEW);
    Command(IDM_EDIT_UNDO);
    PumpMessagesUntilIdle();
    EXPECT_EQ(nullptr, Island()) << "Undo leaves the cabinet";
    ShowFromTheSouth(200, 150, 500);
    const std::string empty = Print3D("cabinet_run_undone");
    EXPECT_GT(DifferingBytes(empty, shown), 2000) << "the island does not show, or Undo leaves it in 3D";

    // Opened again, it comes back as it was saved, and a second save and open changes nothing.
    Command(IDM_WINDOW_2D_PLAN_VIEW);
    OpenNamed(path);
    for (int round = 0; round < 2; round++) {
        const PlanObject* read = Island();
        ASSERT_NE(nullptr, read) << round;
        const SavedCabinet again = Describe(read);
        EXPECT_FLOAT_EQ(placed.length, again.length);
        EXPECT_FLOAT_EQ(placed.height, again.height);
        EXPECT_FLOAT_EQ(placed.depth, again.depth);
        EXPECT_EQ(placed.outline, again.outline) << round;
        EXPECT_EQ(placed.parts, again.parts) << round;
        const std::string copy = folder_ + "\\Island " + std::to_string(round) + ".QRO";
        FileDialogScript dialogs;
        dialogs.Choose(copy);
        Command(IDM_FILE_SAVE_AS);
        OpenNamed(copy);
    }
}

TEST_F(CabinetRunTest, AnIslandWhoseFileHoldsPullsShowsThemOnItsFrontsIn3D) {
    MessageBoxScript boxes;
    boxes.AnswerAllWith(IDOK);
    Use(kCabinetTool);
    ASSERT_TRUE(Click(Screen(200, 150)));
    ASSERT_NE(nullptr, Island()) << "no cabinet was set down";
    ShowFromTheSouth(200, 150, 220);
    const std::string bare = Print3D("cabinet_run_without_pulls");

    // Pulls as the hardware menus choose them, kept in the island's record and so in its file.
    Command(IDM_WINDOW_2D_PLAN_VIEW);
    auto* record = static_cast<CabinetRecord*>(Island()->OwnedRecord);
    ASSERT_NE(nullptr, record);
    const std::string pull =
        std::string(g_App.sharedDataFolder) + "\\Objects\\Hardware\\Cabinet\\Pulls\\Bar_Pull.QOB";
    for (int32_t code : {kDoorHardwareCode, kDrawerHardwareCode}) {
        ASSERT_EQ(1, LoadCabinetHardware(record, code, pull.c_str(), Island()->PlanBits));
    }
    const std::string path = folder_ + "\\Pulled.QRO";
    {
        FileDialogScript dialogs;
        dialogs.Choose(path);
        Command(IDM_FILE_SAVE);
        ASSERT_EQ(1u, dialogs.Dialogs().size());
    }
    OpenNamed(path);
    const PlanObject* island = Island();
    ASSERT_NE(nullptr, island);
    ShowFromTheSouth(200, 150, 220);
    const std::string pulled = Print3D("cabinet_run_with_pulls");
    int pulls = 0;
    const int faces = PullFaces(island, &pulls);
    EXPECT_GT(pulls, 0) << "the opened island has no pulls on its fronts";
    EXPECT_GE(faces, pulls) << "the pulls give no faces in the scene";
    EXPECT_GT(DifferingBytes(bare, pulled), 30) << "the pulls do not show in the printed view";
}

} // namespace
