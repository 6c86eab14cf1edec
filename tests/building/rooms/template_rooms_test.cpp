// Templates dropped onto a floor bring their rooms without taking the floor's: a template's room
// set joins the floor's (never replaces it), an older template's rooms are built as an older
// design's before they join, and a 2D symbol keeps its protected group with its parts marked.
#include <gtest/gtest.h>

#include <windows.h>

#include <map>
#include <string>

#include "../room_fixture.h"
#include "building/rooms/room_sets.h"
#include "core/base/memory.h"
#include "core/edits/selection.h"
#include "core/ids/object_kinds.h"
#include "core/needs/needs_rooms.h"
#include "core/needs/needs_shell.h"
#include "core/records/layers.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/units/plan_units.h"
#include "io/byte_stream.h"
#include "io/design_body.h"
#include "io/design_files.h"
#include "io/object_records.h"
#include "io/stream_modes.h"
#include "io/template_files.h"
#include "support/message_box_script.h"
#include "support/older_design_files.h"
#include "support/test_files.h"

namespace {

constexpr int32_t kKitchenFinish = 3001;
constexpr int32_t kBathFinish = 3002;

class TemplateRoomsTest : public RoomTest {
  protected:
    void SetUp() override {
        RoomTest::SetUp();
        folder_ = MakeTempFolder("TemplateRooms");
        plan_ = CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
        SetPlanViewWindow(plan_);
        doc_.activeLayer = Floor(0);
    }
    void TearDown() override {
        SetPlanViewWindow(nullptr);
        DestroyWindow(plan_);
        RemoveFolderTree(folder_);
        RoomTest::TearDown();
    }

    static void Name(RoomSet* set, const char* name, int32_t finish) {
        ASSERT_TRUE(set && set->roomCount == 1);
        set->rooms[0].name = CopyText(name, "RoomName");
        set->rooms[0].floorFinish.material = finish;
    }

    // A walled room "Bath" with a door on the second floor, written as a template of the current
    // version by the template writer and as a design file of 11200, which kept no rooms; the floor
    // is emptied again.
    void WriteBathTemplates() {
        Layer* second = Floor(1);
        doc_.activeLayer = second;
        PlanObject* wall = RectangleWall(0, 0, 240, 240, second);
        AddDoor(wall, 120.0f, 0.0f);
        Name(Detect(second), "Bath", kBathFinish);
        SetObjectSelected(wall, kSelectObjects, 0);
        {
            ModeScope templateMode(&g_Modes.TemplateMode);
            ModeScope selectionOnly(&g_Modes.SelectionOnly);
            g_Stream.WriteVersion = kCurrentStreamVersion;
            newer_ = folder_ + "\\Bath.QTF";
            ASSERT_TRUE(WriteStreamToFileSafely(newer_.c_str(), WriteDesignBody));
        }
        older_ = folder_ + "\\Bath11200.QTF";
        ASSERT_TRUE(WriteFileBytes(older_, OlderDesignFileBytes(11200)));
        FreeLayerObjects(second);
        FreeRoomSet(second->Rooms);
        second->Rooms = nullptr;
        doc_.activeLayer = Floor(0);
    }

    // The first floor with its own walled room "Kitchen" beside where the template lands, with or
    // without the floor's room set.
    PlanObject* Kitchen(bool withSet) {
        Layer* floor = Floor(0);
        FreeLayerObjects(floor);
        FreeRoomSet(floor->Rooms);
        floor->Rooms = nullptr;
        PlanObject* wall = RectangleWall(-400, 0, -160, 240, floor);
        Name(Detect(floor), "Kitchen", kKitchenFinish);
        if (!withSet) {
            FreeRoomSet(floor->Rooms);
            floor->Rooms = nullptr;
        }
        return wall;
    }

    // The rooms of the floor's set by name, with their floor finish.
    static std::map<std::string, int32_t> Rooms(const Layer* floor) {
        std::map<std::string, int32_t> rooms;
        for (int32_t i = 0; floor->Rooms && i < floor->Rooms->roomCount; i++) {
            const Room& room = floor->Rooms->rooms[i];
            rooms[room.name ? room.name : ""] = room.floorFinish.material;
        }
        return rooms;
    }

    static PlanObject* DoorOf(const Layer* floor, PlanObject* besides) {
        for (PlanObject* obj = floor->FirstObject; obj; obj = obj->Next) {
            if (obj != besides && obj->Kind == ObjectKind::Wall && obj->FirstChild) {
                return obj->FirstChild;
            }
        }
        return nullptr;
    }

    std::string folder_, newer_, older_;
    HWND plan_ = nullptr;
};

TEST_F(TemplateRoomsTest, ATemplatesRoomsJoinTheFloorsAndAnOlderOneIsBuiltFirst) {
    WriteBathTemplates();
    Layer* floor = Floor(0);
    const DesignSettings* s = doc_.settings;
    const float doorHeight = PlanUnitsToDisplay(s->DoorHeight * 0.5f, s, false);
    const float doorWidth = PlanUnitsToDisplay(s->DoorWidth * 0.9f, s, false);
    const std::map<std::string, int32_t> both = {{"Bath", kBathFinish}, {"Kitchen", kKitchenFinish}};
    const std::map<std::string, int32_t> kitchen = {{"Kitchen", kKitchenFinish}};
    const std::map<std::string, int32_t> none;
    const struct {
        bool roomsMode;
        bool older;
        bool withSet;
        int walls;                               // on the floor after the drop
        std::map<std::string, int32_t> rooms;    // named rooms after the floor's rooms are rebuilt
        bool doorSized;                          // from the design's door defaults
    } cases[] = {
        // A current template joins its rooms to the floor's in the library's rooms mode and outside it.
        {true, false, true, 2, both, false},
        {false, false, true, 2, both, false},
        // Without a set of its own the floor takes none from the template.
        {true, false, false, 2, none, false},
        {false, false, false, 2, none, false},
        // An older template's rooms are detected (no names: that version kept none) and merged; its
        // doors take the design's sizes. Onto a floor without rooms it places nothing.
        {true, true, true, 2, kitchen, true},
        {true, true, false, 1, none, false},
        // Outside rooms mode an older template is read as it stands.
        {false, true, true, 2, kitchen, false},
        {false, true, false, 2, none, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "rooms mode " << c.roomsMode << ", older " << c.older << ", floor set "
                                        << c.withSet);
        PlanObject* own = Kitchen(c.withSet);
        RoomSet* set = floor->Rooms;
        {
            ModeScope roomsMode(&g_Modes.LibraryRoomsMode, c.roomsMode);
            ModeScope freshSerials(&g_Modes.KeepFreshSerials);
            ASSERT_TRUE(LoadTemplateFile((c.older ? older_ : newer_).c_str()));
        }
        EXPECT_EQ(set, floor->Rooms) << "the floor's set is kept, never replaced";
        EXPECT_EQ("", CheckLayerLinks(floor));
        ASSERT_EQ(c.walls, CountList(floor->FirstObject));
        EXPECT_EQ(own, floor->FirstObject) << "the floor's own objects stay in front";
        if (PlanObject* door = DoorOf(floor, own)) {
            EXPECT_EQ(c.doorSized, door->Params[0] == doorHeight && door->Params[1] == doorWidth);
        }
        // The floor's own wall sides keep their keys: none was taken by a template wall.
        const int32_t ownKey = KeyOf(own, 0);
        for (PlanObject* obj = floor->FirstObject; obj; obj = obj->Next) {
            for (int i = 0; obj != own && i < 4; i++) {
                EXPECT_NE(ownKey, KeyOf(obj, i));
            }
        }
        if (floor->Rooms) {
            RebuildRooms(floor);
            ASSERT_NE(nullptr, floor->Rooms);
            EXPECT_EQ(2, floor->Rooms->roomCount);
            std::map<std::string, int32_t> named = Rooms(floor);
            named.erase("");
            EXPECT_EQ(c.rooms, named);
        } else {
            EXPECT_EQ(c.rooms, none);
        }
    }
}

TEST_F(TemplateRoomsTest, AFailureWhileAnOlderTemplatesRoomsAreBuiltGivesTheFloorBack) {
    WriteBathTemplates();
    Layer* floor = Floor(0);
    MessageBoxScript script;
    script.AnswerAllWith(IDOK);
    int placed = 0, givenBack = 0;
    for (long failAt = 1; failAt <= 400; failAt++) {
        PlanObject* own = Kitchen(true);
        RoomSet* set = floor->Rooms;
        const long live = LiveRecordCount();
        {
            ModeScope roomsMode(&g_Modes.LibraryRoomsMode);
            FailAllocationAfter(failAt);
            LoadTemplateFile(older_.c_str());
            FailAllocationAfter(0);
        }
        ASSERT_EQ(set, floor->Rooms) << "allocation " << failAt;
        ASSERT_EQ("", CheckLayerLinks(floor)) << "allocation " << failAt;
        ASSERT_EQ(own, floor->FirstObject) << "allocation " << failAt;
        ASSERT_EQ("Kitchen", std::string(floor->Rooms->rooms[0].name)) << "allocation " << failAt;
        const int walls = CountList(floor->FirstObject);
        ASSERT_TRUE(walls == 1 || walls == 2) << "allocation " << failAt;
        if (walls == 1) {
            givenBack++;
            EXPECT_EQ(live, LiveRecordCount()) << "allocation " << failAt << ": nothing read is left behind";
        } else {
            placed++;
        }
    }
    EXPECT_GT(givenBack, 0);
    EXPECT_GT(placed, 0) << "with memory enough the template is placed";
}

TEST_F(TemplateRoomsTest, ASymbolKeepsItsProtectedGroupAndMarksItsDetailObjects) {
    Layer* floor = Floor(0);
    PlanObject* group = AddObject(floor, ObjectKind::Group, 0);
    group->GroupCode = 7;
    AddMember(group, ObjectKind::DetailObject, 4);
    AddMember(group, ObjectKind::Line, 2);
    AddObject(floor, ObjectKind::DetailObject, 4);
    // The symbol library's files hold the whole drawing, its protected group too (a template of a
    // selection leaves such groups out).
    const std::string path = folder_ + "\\Symbol.QTF";
    {
        ModeScope templateMode(&g_Modes.TemplateMode);
        g_Stream.WriteVersion = kCurrentStreamVersion;
        ASSERT_TRUE(WriteStreamToFileSafely(path.c_str(), WriteDesignBody));
    }
    for (bool detailMode : {true, false}) {
        SCOPED_TRACE(detailMode ? "detail mode" : "no mode");
        FreeLayerObjects(floor);
        {
            ModeScope mode(&g_Modes.LibraryDetailMode, detailMode);
            ASSERT_TRUE(LoadTemplateFile(path.c_str()));
        }
        EXPECT_EQ("", CheckLayerLinks(floor));
        PlanObject* kept = nullptr;
        PlanObject* detail = nullptr;
        for (PlanObject* obj = floor->FirstObject; obj; obj = obj->Next) {
            (obj->Kind == ObjectKind::Group ? kept : detail) = obj;
        }
        ASSERT_NE(nullptr, detail);
        EXPECT_EQ(detailMode ? 1 : 0, detail->IntParams[0] & 1);
        if (!detailMode) {
            EXPECT_EQ(nullptr, kept) << "outside the symbol library a protected group stays with its library";
            continue;
        }
        ASSERT_NE(nullptr, kept);
        EXPECT_EQ(7, kept->GroupCode);
        ASSERT_NE(nullptr, kept->FirstChild);
        EXPECT_EQ(ObjectKind::DetailObject, kept->FirstChild->Kind);
        EXPECT_EQ(1, kept->FirstChild->IntParams[0] & 1);
        EXPECT_EQ(0, kept->FirstChild->Next->IntParams[0] & 1) << "only detail objects are marked";
    }
}

} // namespace
