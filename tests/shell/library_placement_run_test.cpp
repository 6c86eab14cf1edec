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
#include "support/older_design_files.h"
#include "content/library_placement.h"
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

// The rooms of the floor's set with their floor finish, "name:finish " each, in set order.
std::string RoomNames(const Layer* floor) {
    std::string names;
    for (int32_t i = 0; floor->Rooms && i < floor->Rooms->roomCount; i++) {
        const Room& room = floor->Rooms->rooms[i];
        names += std::string(room.name ? room.name : "") + ":" + std::to_string(room.floorFinish.material) + " ";
    }
    return names;
}

// Templates dragged from the Templates row with rooms on the floor, and a 2D symbol dropped.
class TemplateRoomsRunTest : public LibraryPlacementRunTest {
  protected:
    // A closed 240-unit square wall at (x, 0) as the wall tool leaves it; the floor's rooms are
    // detected again and the newest one named with the floor finish.
    static PlanObject* RoomWall(float x, const char* name, int32_t finish) {
        Layer* floor = Floor();
        AddKeyedWall(floor, {{x, 0}, {x + 240, 0}, {x + 240, 240}, {x, 240}}, true);
        PlanObject* wall = floor->FirstObject;
        while (wall->Next) {
            wall = wall->Next;
        }
        // The height and stud spacing a new wall takes from the design.
        wall->Params[0] = g_App.currentDocument->settings->WallHeight;
        wall->Params[1] = g_App.currentDocument->settings->StudSpacing;
        RefreshShape(wall);
        RebuildRooms(floor);
        EXPECT_TRUE(floor->Rooms && floor->Rooms->roomCount >= 1);
        if (floor->Rooms && floor->Rooms->roomCount >= 1) {
            Room& room = floor->Rooms->rooms[floor->Rooms->roomCount - 1];
            FreeRecord(room.name);
            room.name = CopyText(name, "RoomName");
            room.floorFinish.material = finish;
        }
        return wall;
    }

    // The selected objects written by the template writer.
    static void WriteTemplate(const std::string& path) {
        ModeScope templateMode(&g_Modes.TemplateMode);
        ModeScope selectionOnly(&g_Modes.SelectionOnly);
        g_Stream.WriteVersion = kCurrentStreamVersion;
        ASSERT_TRUE(WriteStreamToFileSafely(path.c_str(), WriteDesignBody));
    }

    // Drags the template `bytes` from a folder of its own in the templates library to the plan
    // point (x, y) with the real mouse; the folder goes again afterwards.
    bool DragTemplate(const std::string& bytes, float x, float y) {
        const std::string library = std::string(g_App.sharedDataFolder) + "\\Templates\\RoomDropRun";
        CreateDirectoryA(library.c_str(), nullptr);
        const std::string item = library + "\\Bath.QTF";
        if (!WriteFileBytes(item, bytes)) {
            return false;
        }
        char* catalogFolder = CurrentCatalogFolder(IDM_LIBRARY_TEMPLATES);
        const std::string keptFolder = catalogFolder ? catalogFolder : "";
        if (catalogFolder) {
            strcpy(catalogFolder, "RoomDropRun");
        }
        OpenRow(3);
        LibraryEntry* record = nullptr;
        const POINT from = FirstEntry(&record);
        const bool listed = record && record->itemPath && std::string(record->itemPath).find("Bath.QTF") != std::string::npos;
        const bool dragged = listed && Drag(from, Screen(x, y));
        PumpMessagesUntilIdle();
        if (catalogFolder) {
            strcpy(catalogFolder, keptFolder.c_str());
        }
        DeleteFileA(item.c_str());
        RemoveDirectoryA(library.c_str());
        EXPECT_TRUE(listed) << "the bar lists the template";
        return dragged;
    }

    // Leaves the saved design for the design file checker run after the tests.
    static void LeaveForChecker(const std::string& path, const char* name) {
        const std::string checked = CheckedDesignsFolder();
        if (!checked.empty()) {
            EXPECT_TRUE(CopyFileA(path.c_str(), (checked + "\\" + name).c_str(), FALSE));
        }
    }
};

TEST_F(TemplateRoomsRunTest, ATemplateRoomDraggedBesideTheFloorsRoomKeepsBothAndUndoGivesTheFileBack) {
    // The template: a walled room "Bath" written by the template writer; the floor then keeps only
    // its "Kitchen".
    PlanObject* bath = RoomWall(0, "Bath", 0);
    SetObjectSelected(bath, kSelectObjects, 0);
    const std::string item = folder_ + "\\Bath.QTF";
    WriteTemplate(item);
    DeletePlanObject(bath);
    RoomWall(-480, "Kitchen", 3001);
    ASSERT_EQ("Kitchen:3001 ", RoomNames(Floor()));
    // The step the wall tool would have stored, which the drop's Undo returns to.
    StoreUndoState("Wall Tool");
    RedrawDesignViews();

    FileDialogScript dialogs;
    const std::string path = folder_ + "\\Rooms.QRO";
    dialogs.Choose(path);
    Command(IDM_FILE_SAVE_AS);
    const std::string before = FileText(path);
    ASSERT_FALSE(before.empty());

    ASSERT_TRUE(DragTemplate(FileText(item), 240.0f, 120.0f));
    SaveScreenshot(frame_, "library_template_rooms_dropped");
    EXPECT_EQ("Insert Template", LastStepCaption());
    EXPECT_EQ(2, (int)Walls().size());

    Command(IDM_FILE_SAVE);
    const std::string dropped = FileText(path);
    EXPECT_NE(std::string::npos, dropped.find("Kitchen"));
    EXPECT_NE(std::string::npos, dropped.find("Bath"));
    const std::string named = RoomNames(Floor());
    EXPECT_NE(std::string::npos, named.find("Kitchen:3001 ")) << named;
    EXPECT_NE(std::string::npos, named.find("Bath:")) << named;
    LeaveForChecker(path, "library_template_rooms.QRO");

    Command(IDM_EDIT_UNDO);
    PumpMessagesUntilIdle();
    Command(IDM_FILE_SAVE);
    EXPECT_TRUE(FileText(path) == before) << "Undo gives back the design as it was saved before the drop";
}

TEST_F(TemplateRoomsRunTest, AnOlderTemplatesRoomIsBuiltBesideTheFloorsRoom) {
    // A version-11200 template of a walled room: that version kept no rooms, and marked its
    // ordinary walls (not those standing for floors) in the word after the line colour.
    PlanObject* bath = RoomWall(0, "Bath", 0);
    bath->AccentColour.Red = 1;
    const std::string older = OlderDesignFileBytes(11200);
    SetObjectSelected(bath, kSelectObjects, 0);
    DeletePlanObject(bath);
    RoomWall(-480, "Kitchen", 3001);
    StoreUndoState("Wall Tool");

    ASSERT_TRUE(DragTemplate(older, 240.0f, 120.0f));
    SaveScreenshot(frame_, "library_older_template_dropped");
    ASSERT_EQ(2, (int)Walls().size());
    EXPECT_EQ("Insert Template", LastStepCaption());
    EXPECT_EQ(2, Floor()->Rooms ? Floor()->Rooms->roomCount : 0) << "the template's room is detected";
    EXPECT_NE(std::string::npos, RoomNames(Floor()).find("Kitchen:3001 "));
    FileDialogScript dialogs;
    const std::string path = folder_ + "\\Older.QRO";
    dialogs.Choose(path);
    Command(IDM_FILE_SAVE_AS);
    LeaveForChecker(path, "library_template_older_rooms.QRO");
}

TEST_F(TemplateRoomsRunTest, ADroppedSymbolKeepsItsProtectedGroupThroughASave) {
    const std::string item = folder_ + "\\Arrow.QSY";
    PlanObject* group = CreatePlanObject(ObjectKind::Group, 0, 1, nullptr, nullptr, 1.0f, kInsideFrameLineStyle, 0,
                                         nullptr, nullptr, nullptr, nullptr, Floor(), nullptr);
    ASSERT_NE(nullptr, group);
    group->GroupCode = 5;
    AddObjectToLayer(group, Floor());
    PlanObject* arrow = AddDetailRectangle(0, 0, 40, 20);
    ASSERT_NE(nullptr, arrow);
    UnlinkPlanObject(arrow);
    arrow->Parent = group;
    arrow->Layer = Floor();
    AppendObjectToList(&group->FirstChild, arrow);
    {
        // The symbol library's files hold the whole drawing, its protected group too.
        ModeScope templateMode(&g_Modes.TemplateMode);
        g_Stream.WriteVersion = kCurrentStreamVersion;
        ASSERT_TRUE(WriteStreamToFileSafely(item.c_str(), WriteDesignBody));
    }
    DeletePlanObject(group);
    LibraryEntry entry = {};
    std::string itemPath = item;
    entry.itemPath = &itemPath[0];
    PlaceEntryAt(entry, nullptr, kBarModeSymbols, DropMovesFor(2, 120.0f, 0.0f, 120.0f));
    EXPECT_EQ("Insert Symbol", LastStepCaption());
    CheckSavedFloor("Symbol.QRO", [](const Layer* floor) {
        const PlanObject* kept = FirstOfKind(floor, ObjectKind::Group);
        ASSERT_NE(nullptr, kept);
        EXPECT_EQ(5, kept->GroupCode);
        ASSERT_NE(nullptr, kept->FirstChild);
        EXPECT_EQ(1, kept->FirstChild->IntParams[0] & 1) << "the symbol's detail object is marked";
    });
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
