// Designs saved by older versions opened from the File menu: the deck steps that version 10350
// kept as edge flags, a topography file that is read-only, and the wall finishes, trims and floor
// walls of a design from before room sets come into the design and are saved with it.
#include <gtest/gtest.h>

#include <windows.h>

#include <array>
#include <string>
#include <vector>

#include "building/rooms/room_queries.h"
#include "building/rooms/room_sets.h"
#include "core/app/app_state.h"
#include "core/ids/command_ids.h"
#include "core/records/document.h"
#include "core/records/layers.h"
#include "core/records/opening_record.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/units/plan_units.h"
#include "design_run_test.h"
#include "io/old_side_records.h"
#include "support/message_box_script.h"
#include "support/older_design_files.h"
#include "support/test_files.h"

namespace {

constexpr WORD kOpen = IDM_FILE_OPEN, kClose = IDM_FILE_CLOSE, kSaveAs = IDM_FILE_SAVE_AS;

class OldDesignFilesTest : public DesignRunTest {
protected:
    // An object of `kind` through the given points (x, y), appended to `layer`.
    static PlanObject* AddOutline(Layer* layer, int16_t kind, uint8_t closed,
                                  const std::vector<std::array<float, 2>>& at) {
        PlanObject* obj = CreatePlanObject(kind, closed, 1, nullptr, nullptr, 1.0f, kInsideFrameLineStyle, 0, nullptr,
                                           nullptr, nullptr, nullptr, layer, nullptr);
        for (const auto& p : at) {
            AppendPathPoint(CreatePathPoint(1, 0, 0, nullptr, p[0], 0.0f, p[1], nullptr, nullptr, obj), obj);
        }
        AddObjectToLayer(obj, layer);
        return obj;
    }

    std::string Write(const char* name, const std::string& bytes) {
        std::string path = folder_ + "\\" + name;
        EXPECT_TRUE(WriteFileBytes(path, bytes));
        return path;
    }

    // Opens `path` from the File menu, saves it as `savedName` and closes it, then opens what was
    // saved: the design as the program now keeps it.
    void OpenSaveAndReopen(FileDialogScript& dialogs, const std::string& path, const char* savedName) {
        dialogs.Choose(path);
        Command(kOpen);
        const std::string saved = folder_ + "\\" + savedName;
        dialogs.Choose(saved);
        Command(kSaveAs);
        Command(kClose);
        dialogs.Choose(saved);
        Command(kOpen);
        ASSERT_NE(nullptr, g_App.currentDocument->path);
        ASSERT_EQ(saved, g_App.currentDocument->path);
    }

    // A wall through the points, `marker` in the word older designs kept after its line colour
    // (0 for a wall that stood for a floor), each segment 96 high and keyed by its start point.
    static PlanObject* AddWall(Layer* layer, uint8_t closed, uint16_t marker,
                               const std::vector<std::array<float, 2>>& at) {
        PlanObject* wall = AddOutline(layer, ObjectKind::Wall, closed, at);
        wall->LineWidth = 4.0f;
        wall->AccentColour.Red = marker;
        for (PathPoint* p = wall->FirstPoint; p; p = p->Next) {
            p->Link1 = (int32_t)p->Serial;
            p->SegmentParams[0] = 96.0f;
        }
        return wall;
    }

    static PlanObject* LastObjectOf(const Layer* layer) {
        PlanObject* last = layer->FirstObject;
        while (last && last->Next) {
            last = last->Next;
        }
        return last;
    }
};

TEST_F(OldDesignFilesTest, DeckStepsAndAReadOnlyTopographyFileAreSavedWithTheDesign) {
    FileDialogScript dialogs;
    MessageBoxScript script;
    script.AnswerAllWith(IDNO);
    LeaveQuickStart();
    Layer* first = FindLayerByName(kFirstFloorName);
    ASSERT_NE(nullptr, first);

    // A deck whose first and third edges have steps of their own widths; the second edge only
    // carries step options.
    PlanObject* deck = AddOutline(first, ObjectKind::Deck, 1, {{0, 0}, {400, 0}, {400, 300}, {0, 300}});
    const float widths[4] = {48.0f, 99.0f, 30.0f, 0.0f};
    const int32_t flags[4] = {2 | 8, 8 | 16, 2 | 16, 0};
    int i = 0;
    for (PathPoint* p = deck->FirstPoint; p; p = p->Next, i++) {
        p->SegmentFlags = flags[i];
        p->SegmentParams[1] = widths[i];
        p->SegmentParams[2] = 20.0f;
    }
    const std::string deck10350 = Write("Deck10350.QRO", OlderDesignFileBytes(10350));
    const std::string deck10351 = Write("Deck10351.QRO", OlderDesignFileBytes(10351));
    FreePlanObject(deck);

    // A design of 11200 naming a topography file of 9000 with one contour line.
    Layer* contours = CreateLayer("Topo", 1, 1, nullptr);
    AddOutline(contours, ObjectKind::Topography, 0, {{0, 0}, {200, 100}});
    const std::string lot = Write("Lot.QTO", TopographyFileBytes(9000, contours));
    FreeLayer(contours);
    DesignSettings* s = g_App.currentDocument->settings;
    lstrcpynA(s->TopographyPath, lot.c_str(), sizeof s->TopographyPath);
    const std::string terrain = Write("Terrain11200.QRO", OlderDesignFileBytes(11200));
    s->TopographyPath[0] = '\0';

    OpenSaveAndReopen(dialogs, deck10350, "Deck.QRO");
    PlanObject* read = LastObjectOf(FindLayerByName(kFirstFloorName));
    ASSERT_NE(nullptr, read);
    ASSERT_EQ(ObjectKind::Deck, read->Kind);
    std::vector<const OpeningRecord*> steps;
    for (PlanObject* step = read->FirstChild; step; step = step->Next) {
        EXPECT_EQ(ObjectKind::DeckStep, step->Kind);
        steps.push_back(OpeningRecordOf(step));
    }
    ASSERT_EQ(2u, steps.size());
    const DesignSettings* settings = g_App.currentDocument->settings;
    ASSERT_TRUE(steps[0] && steps[1]);
    EXPECT_EQ(PlanUnitsToDisplay(48.0f, settings, false), steps[0]->width);
    EXPECT_EQ(PlanUnitsToDisplay(30.0f, settings, false), steps[1]->width);
    EXPECT_EQ(1, steps[0]->optionB);
    EXPECT_EQ(1, steps[1]->optionC);
    Command(kClose);

    OpenSaveAndReopen(dialogs, deck10351, "Deck2.QRO");
    read = LastObjectOf(FindLayerByName(kFirstFloorName));
    ASSERT_NE(nullptr, read);
    ASSERT_EQ(ObjectKind::Deck, read->Kind);
    EXPECT_EQ(nullptr, read->FirstChild) << "10351 keeps its steps as members of their own";
    Command(kClose);

    // The topography program left its file read-only and still holds it open for reading.
    SetFileAttributesA(lot.c_str(), FILE_ATTRIBUTE_READONLY);
    HANDLE reader = CreateFileA(lot.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    OpenSaveAndReopen(dialogs, terrain, "Terrain.QRO");
    CloseHandle(reader);
    SetFileAttributesA(lot.c_str(), FILE_ATTRIBUTE_NORMAL);
    EXPECT_STREQ("", g_App.currentDocument->settings->TopographyPath);
    EXPECT_NE(nullptr, g_App.currentDocument->terrainGrid);
    PlanObject* line = LastObjectOf(FindLayerByName(kFirstFloorName));
    ASSERT_NE(nullptr, line);
    EXPECT_EQ(ObjectKind::Topography, line->Kind);
    EXPECT_EQ(128, line->PlanBits);
    EXPECT_EQ(0, g_App.topographyFileMissing);
}

TEST_F(OldDesignFilesTest, WallFinishesTrimsAndFloorWallsOfADesignBeforeRoomSetsAreSavedInItsRooms) {
    FileDialogScript dialogs;
    MessageBoxScript script;
    script.AnswerAllWith(IDNO);
    LeaveQuickStart();
    Layer* first = FindLayerByName(kFirstFloorName);
    ASSERT_NE(nullptr, first);

    // A closed floor wall round two rooms, whose points hold their segments' face finishes; the
    // wall between the rooms, on a base offset of 6; an open floor wall of four points beside.
    PlanObject* around = AddWall(first, 1, 0, {{0, 0}, {480, 0}, {480, 240}, {0, 240}});
    around->LineColour = {100, 200, 300};
    around->Material2 = 3100;
    around->Colour3 = {400, 500, 600};
    around->Material3 = 3200;
    around->Reflectivity = 20.0f;
    int i = 0;
    for (PathPoint* p = around->FirstPoint; p; p = p->Next, i++) {
        p->Material = 3000 + i;
        p->Colour = {(uint16_t)(1000 + i), 0, 0};
        p->Material2 = 4000 + i;
    }
    PlanObject* between = AddWall(first, 0, 1, {{240, 0}, {240, 240}});
    between->Elevation = 6.0f;
    PlanObject* open = AddWall(first, 0, 0, {{700, 0}, {900, 0}, {900, 200}, {700, 200}});
    open->Material2 = 3300;
    open->Elevation = 8.0f;
    // The second point's first face has an old trim with a profile of its own.
    PathPoint* trimmed = around->FirstPoint->Next;
    trimmed->Link1 = kOldSideMarker;
    OldSideRecord* trim = AddEmptyOldSideRecord(around, trimmed, 1);
    ASSERT_NE(nullptr, trim);
    trim->SideObjects[0] = CreatePlanObject(ObjectKind::Line, 0, 1, nullptr, nullptr, 1.0f, kInsideFrameLineStyle, 0,
                                            nullptr, nullptr, nullptr, nullptr, first, nullptr);
    ASSERT_NE(nullptr, trim->SideObjects[0]);
    for (float x : {0.0f, 2.0f}) {
        AppendPathPoint(CreatePathPoint(1, 0, 0, nullptr, x, 0.0f, x, nullptr, nullptr, trim->SideObjects[0]),
                        trim->SideObjects[0]);
    }
    for (int k = 0; k < kOldSideSlots; k++) {
        trim->Slots[k] = {600 + k, {7, 7, 7}, {100, 100}};
    }
    // The newest version before room sets that the reader accepts.
    const std::string older = Write("Floors11200.QRO", OlderDesignFileBytes(11200));
    FreeOldSideRecords(around);
    trimmed->Link1 = (int32_t)trimmed->Serial;

    OpenSaveAndReopen(dialogs, older, "Floors.QRO");
    first = FindLayerByName(kFirstFloorName);
    ASSERT_NE(nullptr, first);
    RoomSet* set = first->Rooms;
    ASSERT_NE(nullptr, set);
    std::vector<PlanObject*> walls, floors;
    for (PlanObject* obj = first->FirstObject; obj; obj = obj->Next) {
        (obj->Kind == ObjectKind::Wall ? walls : floors).push_back(obj);
    }
    ASSERT_EQ(3u, walls.size());
    around = walls[0];
    ASSERT_EQ(4, around->PointCount);

    // Each side of the floor wall: its point's face finishes, tops and ends light grey.
    i = 0;
    for (PathPoint* p = around->FirstPoint; p; p = p->Next, i++) {
        EXPECT_EQ((int32_t)p->Serial, p->Link1) << i;
        const WallSide* side = FindWallSide(set, p->Link1);
        ASSERT_NE(nullptr, side) << i;
        EXPECT_EQ(3000 + i, side->finishes.face1Finish.material) << i;
        EXPECT_EQ(1000 + i, side->finishes.face1Finish.colour.Red) << i;
        EXPECT_EQ(4000 + i, side->finishes.face2Finish.material) << i;
        for (const MaterialSlot* slot : {&side->topFinish, &side->startFinish, &side->endFinish}) {
            EXPECT_EQ(57568, slot->colour.Red) << i;
            EXPECT_EQ(57568, slot->colour.Green) << i;
            EXPECT_EQ(0, slot->material) << i;
        }
    }
    const WallSide* withTrim = FindWallSide(set, around->FirstPoint->Next->Link1);
    ASSERT_NE(nullptr, withTrim);
    ASSERT_NE(nullptr, withTrim->finishes.face1Trim);
    EXPECT_EQ(kCustomTrimProfile, withTrim->finishes.face1Trim->profileFlag1);
    ASSERT_NE(nullptr, withTrim->finishes.face1Trim->profile1);
    EXPECT_EQ(ObjectKind::Line, withTrim->finishes.face1Trim->profile1->Kind);
    EXPECT_EQ(604, withTrim->finishes.face1Trim->trimMaterials[4]);

    // The wall between the rooms stands 6 higher; the open floor wall became a floor of its own.
    EXPECT_EQ(102.0f, walls[1]->FirstPoint->SegmentParams[0]);
    ASSERT_EQ(1u, floors.size());
    EXPECT_EQ(ObjectKind::Floor, floors[0]->Kind);
    EXPECT_EQ(4, floors[0]->PointCount);
    EXPECT_EQ(3300, floors[0]->Material2);
    EXPECT_EQ(8.0f, floors[0]->Elevation);

    // The two rooms inside the closed floor wall have its floor finishes.
    ASSERT_EQ(2, set->roomCount);
    for (int32_t r = 0; r < set->roomCount; r++) {
        const Room& room = set->rooms[r];
        EXPECT_EQ(1, room.showFloor) << r;
        EXPECT_EQ(3100, room.floorFinish.material) << r;
        EXPECT_EQ(300, room.floorFinish.colour.Blue) << r;
        EXPECT_EQ(3200, room.floorUndersideFinish.material) << r;
        EXPECT_EQ(20.0f, room.reflectivity) << r;
        EXPECT_NE(nullptr, room.floorSurface) << r;
    }
}

} // namespace
