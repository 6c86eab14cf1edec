// Library items taken into the running program's plan with real mouse input (xdotool): the first
// object of the objects library dragged into the plan and saved, then undone; a template of a
// walled room dragged beside the floor's own room, both rooms kept; the first plant of Trees A
// placed three times by Tappel placement and ended by a right click, and a placement ended by ESC
// before any click.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <string>

#include "building/rooms/room_sets.h"
#include "content/content_list.h"
#include "content/content_list_layout.h"
#include "content/library_catalogs.h"
#include "content/library_entries.h"
#include "core/base/memory.h"
#include "core/edits/selection.h"
#include "core/needs/needs_rooms.h"
#include "core/records/object_deletion.h"
#include "io/byte_stream.h"
#include "io/design_body.h"
#include "io/design_files.h"
#include "io/object_records.h"
#include "io/stream_modes.h"
#include "io/undo_ring.h"
#include "core/geometry/extents.h"
#include "core/units/plan_units.h"
#include "plan_run_test.h"
#include "support/test_files.h"
#include "design_edits.h"
#include "room_walls.h"

namespace {

std::string FileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class LibraryPlacementRunTest : public PlanRunTest {
  protected:
    void SetUp() override {
        PlanRunTest::SetUp();
        list_ = g_Windows.contentPaneWindow;
        ASSERT_TRUE(list_ && g_Windows.libraryBarWindow);
        ShowContentList(list_, true);
        savedBar_ = g_App.libraryBar;
        PumpMessagesUntilIdle();
    }
    void TearDown() override {
        g_App.repeatPlacement = 0;
        CollapseContentList();
        g_App.libraryBar = savedBar_;
        PlanRunTest::TearDown();
    }

    void OpenRow(int row) {
        if (OpenContentRow() != row) {
            SelectContentRow(list_, row);
            PumpMessagesUntilIdle();
        }
        ASSERT_EQ(row, OpenContentRow());
    }
    // The screen point at the middle of the bar's first entry.
    static POINT FirstEntry(LibraryEntry** record) {
        HWND entry = GetDlgItem(g_Windows.libraryBarWindow, 1);
        *record = GetLibraryEntry(entry);
        RECT r = {};
        GetWindowRect(entry, &r);
        const POINT middle = {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
        // The side panel lies over the design area: a press there must reach the entry.
        EXPECT_EQ(entry, WindowFromPoint(middle));
        return middle;
    }
    static int CountOfKind(int16_t kind, int32_t material) {
        int count = 0;
        for (const PlanObject* obj = Floor()->FirstObject; obj; obj = obj->Next) {
            count += obj->Kind == kind && obj->FirstPoint && obj->FirstPoint->Material == material;
        }
        return count;
    }

    HWND list_ = nullptr;
    LibraryBarState savedBar_ = {};
    // A right click that reached the plan view instead of ending a placement opens the view's
    // menu; scripted, it closes at once instead of waiting for a choice no one makes.
    PopupMenuScript menus_;
};

TEST_F(LibraryPlacementRunTest, TheFirstObjectDraggedIntoThePlanIsNamedAlignedAndUndone) {
    OpenRow(2);
    ASSERT_EQ(kBarModeObjects, g_App.libraryBar.mode);
    LibraryEntry* record = nullptr;
    const POINT from = FirstEntry(&record);
    ASSERT_TRUE(record && record->infoPath && record->itemPath);
    char name[256] = "";
    GetPrivateProfileStringA("Description", "ObjectName", "", name, sizeof name, record->infoPath);
    ASSERT_NE('\0', name[0]);
    SaveScreenshot(frame_, "library_object_before_drop");
    ASSERT_TRUE(Drag(from, Screen(150.0f, 150.0f)));
    PumpMessagesUntilIdle();
    SaveScreenshot(frame_, "library_object_dropped");
    EXPECT_EQ("Insert Object", LastStepCaption());
    // The objects are selected, named from the information file, and the top-left corner of
    // their bounds sits on a grid point.
    float box[6];
    SetEmptyExtentBox(box);
    ExtendExtentsByFloor(Floor(), 1, box, 0);
    ASSERT_FALSE(IsEmptyExtentBox(box));
    float x = box[1], height = 0.0f, y = box[2];
    RoundToGridSpacing(g_App.currentDocument->settings, &x, &height, &y);
    EXPECT_NEAR(box[1], x, 0.01f);
    EXPECT_NEAR(box[2], y, 0.01f);
    bool named = false;
    for (const PlanObject* obj = Floor()->FirstObject; obj; obj = obj->Next) {
        named = named || (obj->Text1 && strcmp(obj->Text1, name) == 0);
    }
    EXPECT_TRUE(named) << name;

    // Saved, the design holds the named objects; after Undo and a save again it holds none.
    FileDialogScript dialogs;
    const std::string path = folder_ + "\\Dropped.QRO";
    dialogs.Choose(path);
    Command(IDM_FILE_SAVE_AS);
    EXPECT_NE(std::string::npos, FileText(path).find(name));
    Command(IDM_EDIT_UNDO);
    PumpMessagesUntilIdle();
    EXPECT_EQ(nullptr, Floor()->FirstObject);
    Command(IDM_FILE_SAVE);
    EXPECT_EQ(std::string::npos, FileText(path).find(name));
}

TEST_F(LibraryPlacementRunTest, ATemplateRoomDraggedBesideTheFloorsRoomKeepsBothAndUndoGivesTheFileBack) {
    Layer* floor = Floor();
    ASSERT_NE(nullptr, floor);
    // A wall as the wall tool leaves it, its room detected and named.
    auto name = [floor](const char* text, int32_t finish) {
        for (PlanObject* obj = floor->FirstObject; obj; obj = obj->Next) {
            // The height and stud spacing a new wall takes from the design.
            obj->Params[0] = g_App.currentDocument->settings->WallHeight;
            obj->Params[1] = g_App.currentDocument->settings->StudSpacing;
            RefreshShape(obj);
        }
        RebuildRooms(floor);
        ASSERT_TRUE(floor->Rooms && floor->Rooms->roomCount >= 1);
        Room& room = floor->Rooms->rooms[floor->Rooms->roomCount - 1];
        FreeRecord(room.name);
        room.name = CopyText(text, "RoomName");
        room.floorFinish.material = finish;
    };
    auto rooms = [floor] {
        std::string names;
        for (int32_t i = 0; floor->Rooms && i < floor->Rooms->roomCount; i++) {
            const Room& room = floor->Rooms->rooms[i];
            names += std::string(room.name ? room.name : "") + ":" + std::to_string(room.floorFinish.material) + " ";
        }
        return names;
    };
    // The template: a walled room "Bath" written by the template writer into a folder of the
    // templates library, which the bar then lists; the floor keeps only its "Kitchen".
    AddKeyedWall(floor, {{0, 0}, {240, 0}, {240, 240}, {0, 240}}, true);
    name("Bath", 0);
    PlanObject* bath = floor->FirstObject;
    SetObjectSelected(bath, kSelectObjects, 0);
    const std::string library = std::string(g_App.sharedDataFolder) + "\\Templates\\RoomDropRun";
    CreateDirectoryA(library.c_str(), nullptr);
    const std::string item = library + "\\Bath.QTF";
    {
        ModeScope templateMode(&g_Modes.TemplateMode);
        ModeScope selectionOnly(&g_Modes.SelectionOnly);
        g_Stream.WriteVersion = kCurrentStreamVersion;
        ASSERT_TRUE(WriteStreamToFileSafely(item.c_str(), WriteDesignBody));
    }
    DeletePlanObject(bath);
    AddKeyedWall(floor, {{-480, 0}, {-240, 0}, {-240, 240}, {-480, 240}}, true);
    name("Kitchen", 3001);
    ASSERT_EQ("Kitchen:3001 ", rooms());
    // The step the wall tool would have stored, which the drop's Undo returns to.
    StoreUndoState("Wall Tool");
    RedrawDesignViews();

    FileDialogScript dialogs;
    const std::string path = folder_ + "\\Rooms.QRO";
    dialogs.Choose(path);
    Command(IDM_FILE_SAVE_AS);
    const std::string before = FileText(path);
    ASSERT_FALSE(before.empty());

    char* catalogFolder = CurrentCatalogFolder(IDM_LIBRARY_TEMPLATES);
    ASSERT_NE(nullptr, catalogFolder);
    const std::string keptFolder = catalogFolder;
    strcpy(catalogFolder, "RoomDropRun");
    OpenRow(3);
    ASSERT_EQ(kBarModeTemplates, g_App.libraryBar.mode);
    LibraryEntry* record = nullptr;
    const POINT from = FirstEntry(&record);
    ASSERT_TRUE(record && record->itemPath);
    EXPECT_NE(std::string::npos, std::string(record->itemPath).find("Bath.QTF"));
    const bool dragged = Drag(from, Screen(240.0f, 120.0f));
    PumpMessagesUntilIdle();
    strcpy(catalogFolder, keptFolder.c_str());
    DeleteFileA(item.c_str());
    RemoveDirectoryA(library.c_str());
    ASSERT_TRUE(dragged);
    SaveScreenshot(frame_, "library_template_rooms_dropped");
    EXPECT_EQ("Insert Template", LastStepCaption());
    EXPECT_EQ(2, (int)Walls().size());

    Command(IDM_FILE_SAVE);
    const std::string dropped = FileText(path);
    EXPECT_NE(std::string::npos, dropped.find("Kitchen"));
    EXPECT_NE(std::string::npos, dropped.find("Bath"));
    const std::string named = rooms();
    EXPECT_NE(std::string::npos, named.find("Kitchen:3001 ")) << named;
    EXPECT_NE(std::string::npos, named.find("Bath:")) << named;
    // The design file checker run after the tests walks the design with both rooms.
    const std::string checked = CheckedDesignsFolder();
    if (!checked.empty()) {
        EXPECT_TRUE(CopyFileA(path.c_str(), (checked + "\\library_template_rooms.QRO").c_str(), FALSE));
    }

    Command(IDM_EDIT_UNDO);
    PumpMessagesUntilIdle();
    Command(IDM_FILE_SAVE);
    EXPECT_TRUE(FileText(path) == before) << "Undo gives back the design as it was saved before the drop";
}

TEST_F(LibraryPlacementRunTest, TappelPlacesAPlantAtEveryClickAsOneStep) {
    OpenRow(7);
    ASSERT_EQ(kBarModePlants, g_App.libraryBar.mode);
    ASSERT_EQ(7000, g_App.libraryBar.plantGroupFirst);  // Trees A
    LibraryEntry* record = nullptr;
    const POINT entry = FirstEntry(&record);
    ASSERT_NE(nullptr, record);
    const int32_t plant = record->libraryId;
    Command(IDM_TOGGLE_REPEAT_PLACEMENT);
    ASSERT_EQ(1, g_App.repeatPlacement);

    // ESC before any click: nothing is placed and no step stored.
    const std::string before = LastStepCaption();
    ASSERT_TRUE(RunXdotoolToTheEnd("sleep 0.6 mousemove " + At(entry) + " sleep 0.3 click 1 sleep 0.5 mousemove " +
                                   At(Screen(150.0f, 150.0f)) + " sleep 0.3 key Escape"));
    EXPECT_EQ(0, CountOfKind(ObjectKind::Plant, plant));
    EXPECT_EQ(before, LastStepCaption());

    // Three clicks in the plan and a right click: three plants, one step.
    std::string clicks;
    for (float x : {120.0f, 240.0f, 360.0f}) {
        clicks += " mousemove " + At(Screen(x, 200.0f)) + " sleep 0.4 click 1 sleep 0.6";
    }
    ASSERT_TRUE(RunXdotoolToTheEnd("sleep 0.6 mousemove " + At(entry) + " sleep 0.3 click 1 sleep 0.5" + clicks +
                                   " click 3"));
    PumpMessagesUntilIdle();
    SaveScreenshot(frame_, "library_tappel_plants");
    EXPECT_EQ(3, CountOfKind(ObjectKind::Plant, plant));
    EXPECT_EQ("Insert Plants", LastStepCaption());
    // The right click ended the placement and went no further.
    EXPECT_TRUE(menus_.Shown().empty());
    Command(IDM_EDIT_UNDO);
    PumpMessagesUntilIdle();
    EXPECT_EQ(0, CountOfKind(ObjectKind::Plant, plant));
}

}  // namespace
