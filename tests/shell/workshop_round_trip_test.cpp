// The real workshop started from the running program: it shows the object it is handed, closes with
// Yes to its update question, writes the exchange file in the newest layout, says so once, and the
// object comes back into the design (and into its saved file) as it went.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "core/app/app_state.h"
#include "core/edits/selection.h"
#include "core/geometry/object_bounds.h"
#include "core/ids/command_ids.h"
#include "core/ids/object_kinds.h"
#include "core/records/document.h"
#include "core/records/layers.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "design_run_test.h"
#include "io/design_files.h"
#include "plan/menus/workshop_launch.h"
#include "room_walls.h"
#include "support/message_box_script.h"
#include "support/test_canvas.h"
#include "support/test_files.h"
#include "support/test_stream.h"
#include "support/test_windows.h"
#include "tool_test_support.h"

namespace {

constexpr DWORD kStepTimeoutMs = 60000;
constexpr char kWorkshopCaption[] = "Quarn 3D Vextor";

class WorkshopRoundTripTest : public DesignRunTest {
  protected:
    void SetUp() override {
        DesignRunTest::SetUp();
        keptProgramFolder_ = g_App.programFolder;
        program_ = MakeTempFolder("workshopprogram");
        snprintf(programFolder_, sizeof programFolder_, "%s", program_.c_str());
        // The workshop installed where the design program starts it.
        ASSERT_TRUE(CopyFileA((TestProgramFolder() + "\\workshop\\Vextor.exe").c_str(),
                              (program_ + "\\Vextor.EXE").c_str(), FALSE));
        g_App.programFolder = programFolder_;
        LeaveQuickStart();
        floor_ = g_App.currentDocument->activeLayer;
        ASSERT_NE(nullptr, floor_);
        DeleteFileA(UserDataPath("Vextor.TMP").c_str());
    }

    void TearDown() override {
        EndChildProcess(process_);
        g_App.workshopOpen = 0;
        g_App.programFolder = keptProgramFolder_;
        SetCurrentDirectoryA(TestProgramFolder().c_str());
        DeleteFileA(UserDataPath("Vextor.TMP").c_str());
        DesignRunTest::TearDown();
        RemoveFolderTree(program_);
    }

    // Waits for the workshop's frame with its design window; false when it did not show.
    bool WaitForWorkshopFrame() {
        DWORD process = 0;
        const bool shown = PumpUntil(
            [&] {
                workshop_ = FindProcessWindow(&process, "FrameClass", kWorkshopCaption);
                return workshop_ && FindWindowExA(FindWindowExA(workshop_, nullptr, "MDIClient", nullptr),
                                                  nullptr, "DocumentClass", nullptr);
            },
            kStepTimeoutMs);
        if (shown) {
            process_ =
                OpenProcess(SYNCHRONIZE | PROCESS_TERMINATE | PROCESS_QUERY_INFORMATION, FALSE, process);
        }
        return shown && process_;
    }

    // Pixels of the design window's surface in none of the given colours.
    int SurfacePixelsBesides(std::initializer_list<COLORREF> colours) {
        HWND client = FindWindowExA(workshop_, nullptr, "MDIClient", nullptr);
        HWND design = FindWindowExA(client, nullptr, "DocumentClass", nullptr);
        HWND surface = FindWindowExA(design, nullptr, "MainClass", nullptr);
        // The client area only: the surface's sunken edge is grey.
        RECT r;
        if (!surface || !GetClientRect(surface, &r)) {
            return 0;
        }
        MapWindowPoints(surface, nullptr, reinterpret_cast<POINT*>(&r), 2);
        TestCanvas canvas(r.right - r.left, r.bottom - r.top);
        HDC screen = GetDC(nullptr);
        BitBlt(canvas.dc(), 0, 0, r.right - r.left, r.bottom - r.top, screen, r.left, r.top, SRCCOPY);
        ReleaseDC(nullptr, screen);
        std::vector<uint32_t> known;
        for (COLORREF c : colours) {
            known.push_back((GetRValue(c) << 16) | (GetGValue(c) << 8) | GetBValue(c));
        }
        const std::vector<uint32_t> pixels = canvas.All();
        return static_cast<int>(std::count_if(pixels.begin(), pixels.end(), [&](uint32_t p) {
            return std::find(known.begin(), known.end(), p & 0xFFFFFF) == known.end();
        }));
    }

    // What the shaded view shows with nothing in it: the white backdrop and the floor grid.
    int ObjectPixels() { return SurfacePixelsBesides({RGB(255, 255, 255), RGB(0xCF, 0xD3, 0xE0)}); }

    // Closes the workshop with Yes to its update question and No to the 2D profile, and waits
    // for the design to take the object back.
    void CloseWorkshopWithYes() {
        PostMessageA(workshop_, WM_CLOSE, 0, 0);
        const DWORD workshop = GetProcessId(process_);
        EXPECT_EQ("Update changes to Object in Current Design?",
                  AnswerProcessBox(workshop, kWorkshopCaption, IDYES, kStepTimeoutMs));
        EXPECT_EQ("Automatically Generate 2D Profile?",
                  AnswerProcessBox(workshop, kWorkshopCaption, IDNO, kStepTimeoutMs));
        EXPECT_TRUE(PumpUntil([] { return g_App.workshopOpen == 0; }, kStepTimeoutMs)) << "no return";
        EXPECT_EQ(WAIT_OBJECT_0, WaitForSingleObject(process_, kStepTimeoutMs)) << "the workshop did not end";
    }

    // Saves the design and opens it again; the floor's objects then are the file's.
    void SaveAndReopen(const char* name) {
        const std::string path = folder_ + "\\" + name;
        {
            FileDialogScript files;
            files.Choose(path);
            MessageBoxScript boxes;
            boxes.AnswerAllWith(IDOK);
            Command(IDM_FILE_SAVE_AS);
        }
        ASSERT_TRUE(LoadDesignFile(path.c_str()));
        floor_ = g_App.currentDocument->activeLayer;
    }

    // A library object on the floor with its two materials on every point (palette references are
    // negative), not selected.
    PlanObject* AddBox(const std::vector<std::pair<float, float>>& corners, int32_t material,
                       int32_t material2) {
        PlanObject* box =
            CreatePlanObject(ObjectKind::LibraryObject, true, 1, nullptr, nullptr, 1.0f,
                             kInsideFrameLineStyle, 0, nullptr, nullptr, nullptr, nullptr, floor_, nullptr);
        for (const auto& c : corners) {
            PathPoint* p = CreatePathPoint(1, 0, 0, nullptr, c.first, 0.0f, c.second, nullptr, nullptr, box);
            p->Material = material;
            p->Material2 = material2;
            AppendPathPoint(p, box);
        }
        // It shows in the current plans, as an inserted object does.
        box->PlanBits = static_cast<int32_t>(g_App.currentDocument->settings->CurrentPlanBits);
        UpdateObjectBoundsAll(box);
        AddObjectToLayer(box, floor_);
        return box;
    }

    std::vector<PlanObject*> Objects() const {
        std::vector<PlanObject*> objects;
        for (PlanObject* obj = floor_->FirstObject; obj; obj = obj->Next) {
            objects.push_back(obj);
        }
        return objects;
    }

    Layer* floor_ = nullptr;
    std::string program_;
    char programFolder_[MAX_PATH] = "";
    char* keptProgramFolder_ = nullptr;
    HANDLE process_ = nullptr;
    HWND workshop_ = nullptr;
};

// A one-wall design with a library object: Select All and the workshop command send the library
// object (walls stay in the design); the workshop shows it, and Yes brings it back.
TEST_F(WorkshopRoundTripTest, SelectAllSendsTheLibraryObjectAndYesBringsItBack) {
    AddKeyedWall(floor_, {{0, 0}, {240, 0}}, false);
    AddBox({{100, 100}, {148, 100}, {148, 124}, {100, 124}}, 0, 0);
    Command(IDM_EDIT_SELECT_ALL);
    BroadcastCounter closing("WORKBENCH CLOSING");
    BroadcastCounter notUpdated("WORKBENCH CLOSING WITH NO UPDATE");
    Command(IDM_START_WORKSHOP);
    ASSERT_EQ(1, g_App.workshopOpen);
    ASSERT_TRUE(WaitForWorkshopFrame()) << "no workshop frame with a design window";
    // The object is drawn over the backdrop and the grid.
    EXPECT_TRUE(PumpUntil([&] { return ObjectPixels() > 100; }, kStepTimeoutMs))
        << "the object is not drawn";

    CloseWorkshopWithYes();
    EXPECT_EQ(1, closing.Count());
    EXPECT_EQ(0, notUpdated.Count());
    const std::string exchange = ReadFileBytes(UserDataPath("Vextor.TMP"));
    ASSERT_GE(exchange.size(), 10u);
    EXPECT_EQ(Be32(10004) + Be16(2) + Be32(2880), exchange.substr(0, 10));

    SaveAndReopen("WallAndBox.QRO");
    const std::vector<PlanObject*> objects = Objects();
    ASSERT_EQ(2u, objects.size()) << "the wall and the returned object";
    EXPECT_EQ(ObjectKind::Wall, objects[0]->Kind);
    const PlanObject* group = objects[1];
    ASSERT_EQ(ObjectKind::Group, group->Kind);
    ASSERT_NE(nullptr, group->FirstChild);
    EXPECT_EQ(ObjectKind::LibraryObject, group->FirstChild->Kind);
    EXPECT_EQ(4, group->FirstChild->PointCount);
}

// A wall alone sends no object: the workshop opens empty and closes without a question, telling
// the design that nothing comes back.
TEST_F(WorkshopRoundTripTest, AWallAloneSendsNothingAndTheEmptyWorkshopClosesWithoutAsking) {
    AddKeyedWall(floor_, {{0, 0}, {240, 0}}, false);
    Command(IDM_EDIT_SELECT_ALL);
    BroadcastCounter closing("WORKBENCH CLOSING");
    BroadcastCounter notUpdated("WORKBENCH CLOSING WITH NO UPDATE");
    Command(IDM_START_WORKSHOP);
    ASSERT_TRUE(WaitForWorkshopFrame());
    PumpMessagesUntilIdle(500, 3000);
    EXPECT_EQ(0, ObjectPixels()) << "an empty workshop draws only its backdrop and grid";
    PostMessageA(workshop_, WM_CLOSE, 0, 0);
    // A question would hold the workshop open: it ends at once.
    EXPECT_EQ(WAIT_OBJECT_0, WaitForSingleObject(process_, kStepTimeoutMs));
    EXPECT_TRUE(PumpUntil([] { return g_App.workshopOpen == 0; }, kStepTimeoutMs)) << "no return";
    EXPECT_EQ(0, closing.Count());
    EXPECT_EQ(1, notUpdated.Count());
    const std::vector<PlanObject*> objects = Objects();
    ASSERT_EQ(1u, objects.size());
    EXPECT_EQ(ObjectKind::Wall, objects[0]->Kind);
}

TEST_F(WorkshopRoundTripTest, ALibraryObjectComesBackInPlaceWithItsShapeAndPaletteReferences) {
    const std::vector<std::pair<float, float>> corners = {{100, 100}, {148, 100}, {148, 124}, {100, 124}};
    PlanObject* box = AddBox(corners, -1003, -1005);
    SetObjectSelected(box, kSelectObjects, 0);
    ASSERT_TRUE(LaunchWorkshopOnObject(box));
    ASSERT_TRUE(WaitForWorkshopFrame());
    CloseWorkshopWithYes();

    // Checked in the design and again in its saved file.
    for (int pass = 0; pass < 2; pass++) {
        if (pass == 1) {
            SaveAndReopen("BoxBack.QRO");
        }
        const std::vector<PlanObject*> objects = Objects();
        ASSERT_EQ(1u, objects.size()) << "the object replaced its source, pass " << pass;
        const PlanObject* group = objects[0];
        ASSERT_EQ(ObjectKind::Group, group->Kind);
        const PlanObject* returned = group->FirstChild;
        ASSERT_NE(nullptr, returned);
        EXPECT_EQ(nullptr, returned->Next);
        ASSERT_EQ(4, returned->PointCount);
        const PathPoint* p = returned->FirstPoint;
        for (const auto& c : corners) {
            ASSERT_NE(nullptr, p);
            EXPECT_NEAR(c.first, p->X, 0.01f) << "pass " << pass;
            EXPECT_NEAR(c.second, p->Y, 0.01f) << "pass " << pass;
            EXPECT_EQ(-1003, p->Material) << "pass " << pass;
            EXPECT_EQ(-1005, p->Material2) << "pass " << pass;
            p = p->Next;
        }
    }
}

} // namespace
