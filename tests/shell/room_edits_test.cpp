// Rooms on the real frame: a design opened from the command line keeps its room names and wall
// finishes through a flip of the whole plan, and saves the rooms found from its walls.
#include <gtest/gtest.h>

#include <windows.h>

#include <cmath>
#include <string>
#include <vector>

#include "building/rooms/room_sets.h"
#include "core/app/app_state.h"
#include "core/base/memory.h"
#include "core/edits/object_commands.h"
#include "core/ids/command_ids.h"
#include "core/records/document.h"
#include "core/records/layers.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "design_run_test.h"
#include "io/design_files.h"
#include "room_walls.h"
#include "shell/address_commands.h"
#include "support/message_box_script.h"

namespace {

constexpr WORD kNew = IDM_FILE_NEW, kSave = IDM_FILE_SAVE, kOpenNamed = IDM_OPEN_NAMED_DESIGN;

class RoomEditsTest : public DesignRunTest {
  protected:
    static Room* AppendRoom(RoomSet* set, const char* name, std::vector<int32_t> keys) {
        Room* room = GrowRoomTable(&set->rooms, &set->roomCount, "Rooms");
        InitRoom(room);
        room->name = CopyText(name, "RoomName");
        room->edgeKeys = static_cast<int32_t*>(AllocRecord(sizeof(int32_t) * keys.size(), "RoomEdgeKeys"));
        for (size_t i = 0; i < keys.size(); i++) {
            room->edgeKeys[i] = keys[i];
        }
        room->edgeKeyCount = (int32_t)keys.size();
        return room;
    }
};

TEST_F(RoomEditsTest, FlippingTheWholePlanKeepsRoomNamesAndWallFinishes) {
    MessageBoxScript script;
    const std::string path = folder_ + "\\Two Rooms.QRO";

    // A 24 by 10 foot house with a wall across its middle, and a room set as an earlier session
    // left it: two rooms known only by their wall keys, and the finishes of the wall across.
    Layer* floor = FindLayerByName(kFirstFloorName);
    ASSERT_NE(nullptr, floor);
    const std::vector<int32_t> house = AddKeyedWall(floor, {{0, 0}, {576, 0}, {576, 240}, {0, 240}}, true);
    const std::vector<int32_t> across = AddKeyedWall(floor, {{288, 0}, {288, 240}}, false);
    RoomSet* stored = CreateRoomSet(floor);
    ASSERT_NE(nullptr, stored);
    *GrowRoomTable(&stored->points, &stored->pointCount, "RoomPoints") = RoomPoint{288, 0};
    *GrowRoomTable(&stored->points, &stored->pointCount, "RoomPoints") = RoomPoint{288, 240};
    WallSide* side = GrowRoomTable(&stored->wallSides, &stored->wallSideCount, "WallSides");
    ASSERT_TRUE(InitWallSide(side));
    side->segmentKey = across[0];
    side->endPoint = 1;
    side->finishes.face1Finish.material = 3001;
    side->finishes.face2Finish.material = 3002;
    AppendRoom(stored, "Kitchen", {house[0], across[0], house[2], house[3]});
    AppendRoom(stored, "Dining", {house[0], house[1], house[2], across[0]});
    FreeRoomSet(floor->Rooms);
    floor->Rooms = stored;
    ASSERT_TRUE(SaveDesignFile(path.c_str()));
    Stop();

    ASSERT_TRUE(Start(("\"" + path + "\"").c_str()));
    ASSERT_EQ(TitleOf(DesignWindows()[0]), path);
    floor = FindLayerByName(kFirstFloorName);
    ASSERT_NE(nullptr, floor->Rooms);
    EXPECT_EQ(2, floor->Rooms->roomCount);
    EXPECT_EQ(0, floor->Rooms->regionCount);

    Command(kFlipEntirePlanHorizontalCommand);
    Command(kSave);
    EXPECT_TRUE(script.Shown().empty());

    // What the file now holds, read back in a window of its own.
    Command(kNew);
    char named[MAX_PATH];
    lstrcpynA(named, path.c_str(), sizeof named);
    SendFrameCommandWithAddress(frame_, kOpenNamed, named);
    ASSERT_EQ(TitleOf(DesignWindows()[0]), path);
    const RoomSet* saved = FindLayerByName(kFirstFloorName)->Rooms;
    ASSERT_NE(nullptr, saved);
    ASSERT_EQ(2, saved->roomCount);
    for (int32_t i = 0; i < 2; i++) {
        const Room& room = saved->rooms[i];
        EXPECT_FLOAT_EQ(120.0f, room.area);
        // Each room takes the name of the old room it shares most wall keys with.
        EXPECT_STREQ(RoomHasEdgeKey(&room, house[3]) ? "Kitchen" : "Dining", room.name);
        EXPECT_EQ(RoomHasEdgeKey(&room, house[3]), !RoomHasEdgeKey(&room, house[1]));
    }
    ASSERT_EQ(1, saved->regionCount);
    const Room& perimeter = saved->regions[0];
    EXPECT_EQ(1, perimeter.outermost);
    EXPECT_FLOAT_EQ(-576.0f, perimeter.bounds[1]);
    // The loop passes the two junctions too: six points, each on the rectangle 40 outside.
    ASSERT_EQ(6, perimeter.offsetOutlineCount);
    for (int32_t k = 0; k < perimeter.offsetOutlineCount; k++) {
        const RoomPoint& p = perimeter.offsetOutline[k];
        const bool onSide = std::fabs(p.x + 616) < 0.01f || std::fabs(p.x - 40) < 0.01f;
        const bool onEnd = std::fabs(p.z + 40) < 0.01f || std::fabs(p.z - 280) < 0.01f;
        EXPECT_TRUE(onSide || onEnd) << p.x << ", " << p.z;
        EXPECT_TRUE(p.x > -616.01f && p.x < 40.01f && p.z > -40.01f && p.z < 280.01f) << p.x << ", " << p.z;
    }
    EXPECT_EQ(7, saved->segmentCount);
    for (int32_t key : {house[0], house[2]}) {
        const WallSide* long_ = FindWallSide(const_cast<RoomSet*>(saved), key);
        ASSERT_NE(nullptr, long_);
        ASSERT_EQ(1, long_->sectionCount);
        // Mirrored, the walls run the other way: the wall across now meets their face 2.
        EXPECT_EQ(2, long_->sections[0].faces);
        EXPECT_EQ(across[0], long_->sections[0].face2Key);
    }
    const WallSide* middle = FindWallSide(const_cast<RoomSet*>(saved), across[0]);
    ASSERT_NE(nullptr, middle);
    EXPECT_EQ(3002, middle->finishes.face1Finish.material);
    EXPECT_EQ(3001, middle->finishes.face2Finish.material);
}

} // namespace
