// A design file carries the rooms of its floors and its palettes: both come back when it is opened.
#include <gtest/gtest.h>

#include <windows.h>

#include "building/rooms/room_sets.h"
#include "core/base/memory.h"
#include "core/records/layers.h"
#include "core/records/palettes.h"
#include "design_fixture.h"
#include "io/design_files.h"

namespace {

class DesignRoomsTest : public DesignFileTest {};

TEST_F(DesignRoomsTest, PalettesAndRoomSetsReopenWithTheDesign) {
    BuildSmallDesign();
    Palette* other = CreateDefaultPalette();
    Palette* kitchen = CreateDefaultPalette();
    ASSERT_TRUE(other && kitchen);
    lstrcpynA(kitchen->name, "Kitchen", kPaletteNameSize);
    kitchen->active = 1;
    kitchen->entries->next->kind = kPaletteEntryTexture;
    kitchen->entries->next->textureId = 77;
    RoomSet* set = CreateRoomSet(first_);
    ASSERT_NE(nullptr, set);
    first_->Rooms = set;
    set->rooms = AllocRecordOf<Room>("Rooms");
    ASSERT_NE(nullptr, set->rooms);
    set->roomCount = 1;
    InitRoom(set->rooms);
    set->rooms->name = CopyText("Den", "RoomName");
    set->rooms->floorFinish.material = -1002;

    const std::string path = PathOf("Rooms.QRO");
    ASSERT_TRUE(SaveDesignFile(path.c_str()));
    ASSERT_TRUE(LoadDesignFile(path.c_str()));
    Layer* first = FindLayerByName(kFirstFloorName);
    ASSERT_NE(nullptr, first);
    ASSERT_NE(nullptr, first->Rooms);
    EXPECT_EQ(first, first->Rooms->layer);
    ASSERT_EQ(1, first->Rooms->roomCount);
    EXPECT_STREQ("Den", first->Rooms->rooms[0].name);
    EXPECT_EQ(-1002, first->Rooms->rooms[0].floorFinish.material);
    EXPECT_EQ(nullptr, FindLayerByName(kSecondFloorName)->Rooms);
    ASSERT_NE(nullptr, GetCurrentPalette());
    EXPECT_STREQ("Kitchen", GetCurrentPalette()->name);
    EXPECT_STREQ("Default Palette", doc_.palettes->name);
    EXPECT_EQ(77, ResolvePaletteTexture(-1002));
    FreeAllPalettes();
}

} // namespace
