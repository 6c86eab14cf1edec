// Room floor and ceiling surfaces: their elevations, their ownership, the slab range they belong
// to and objects lifted onto them.
#include <gtest/gtest.h>

#include <windows.h>

#include "../room_fixture.h"
#include "building/rooms/room_sets.h"
#include "building/rooms/room_surfaces.h"
#include "core/ids/object_kinds.h"
#include "core/needs/needs_shell.h"
#include "core/records/layers.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"

namespace {

// Checks the floor surface, floor underside and ceiling that detected rooms carry. Each test draws
// walls with the fixture, calls Detect for a room set, then changes the set, a room or a surface
// and reads the outcome. Detect already builds the surfaces, so a change to slab heights, wall
// serials or show flags reaches them only through Rebuild or another rebuild call. The slab range
// test instead overwrites elevations on the finished surfaces, and the palette test watches the
// shared g_App.sceneStale flag.
class RoomSurfacesTest : public RoomTest {
  protected:
    // Works on the set in place without detecting again, so what a test wrote into its regions,
    // wall sides or rooms survives into the build.
    void Rebuild(RoomSet* set) {
        for (int32_t i = 0; i < set->roomCount; i++) {
            BuildRoomFloorSurfaces(set, &set->rooms[i]);
            BuildRoomCeiling(set, &set->rooms[i]);
        }
    }
};

TEST_F(RoomSurfacesTest, FloorUndersideAndCeilingSitAtTheWallsAndTheSlab) {
    RectangleWall(0, 0, 240, 240);
    RoomSet* set = Detect();
    ASSERT_EQ(1, set->roomCount);
    set->regions[0].slabHeight = 4.0f;
    Rebuild(set);
    const Room& room = set->rooms[0];
    ASSERT_NE(nullptr, room.floorSurface);
    ASSERT_NE(nullptr, room.floorUnderside);
    ASSERT_NE(nullptr, room.ceiling);
    // The walls stand at 0 and are 96 high. The floor is 0 + 4 slab + 0.25, the underside stays at
    // the wall base without the slab, and the ceiling is 96 + 4 - 0.1 = 99.9.
    EXPECT_FLOAT_EQ(4.25f, room.floorSurface->Elevation);
    EXPECT_FLOAT_EQ(0.0f, room.floorUnderside->Elevation);
    EXPECT_FLOAT_EQ(99.9f, room.ceiling->Elevation);
    EXPECT_EQ(ObjectKind::RoomFloorSurface, room.floorSurface->Kind);
    EXPECT_EQ(ObjectKind::RoomBaseSurface, room.floorUnderside->Kind);
    EXPECT_EQ(0, room.floorUnderside->Subkind);
    EXPECT_EQ(1, room.ceiling->Subkind);
    // Owned by the room, which they point back at, and in no object list.
    for (const PlanObject* surface : {room.floorSurface, room.floorUnderside, room.ceiling}) {
        EXPECT_EQ(&room, surface->KindData);
        EXPECT_EQ(Floor(0), surface->Layer);
        EXPECT_EQ(4, surface->PointCount);
        EXPECT_EQ(1, surface->Closed);
        EXPECT_EQ(240.0f, surface->Extent3D[4]);
    }
    // The one object counted is the wall; a surface linked into the list would raise the count.
    EXPECT_EQ(1, CountList(Floor(0)->FirstObject));
}

TEST_F(RoomSurfacesTest, FloorsOfNestedPerimetersStepUpAndWallsSetTheirBase) {
    RectangleWall(0, 0, 480, 480);
    PlanObject* island = RectangleWall(120, 120, 240, 240);
    // The island's walls stand 10 inches higher and are 80 inches tall.
    for (PathPoint* p = island->FirstPoint; p; p = p->Next) {
        p->Elevation = 10.0f;
        p->SegmentParams[0] = 80.0f;
    }
    RoomSet* set = Detect();
    ASSERT_EQ(2, set->roomCount);
    set->regions[1].slabHeight = 2.0f; // the building's perimeter
    Rebuild(set);
    const Room& inner = set->rooms[0];
    const Room& outer = set->rooms[1];
    EXPECT_FLOAT_EQ(0.0f + 2.0f + 0.25f, outer.floorSurface->Elevation);
    // The 0.2 is the step for lying inside another perimeter. The slab height set on the outer
    // region counts here too, giving 12.45, while the underside below takes neither and stays at
    // the island's wall base.
    EXPECT_FLOAT_EQ(10.0f + 0.2f + 2.0f + 0.25f, inner.floorSurface->Elevation);
    EXPECT_FLOAT_EQ(10.0f, inner.floorUnderside->Elevation);
    // The island's wall top is 10 + 80 = 90, so its ceiling lies at 91.9, below the outer room's
    // 97.9.
    EXPECT_FLOAT_EQ(90.0f + 2.0f - 0.1f, inner.ceiling->Elevation);
    EXPECT_FLOAT_EQ(96.0f + 2.0f - 0.1f, outer.ceiling->Elevation);
}

TEST_F(RoomSurfacesTest, RoomsWithoutFloorOrCeilingHaveNoSurfaces) {
    RectangleWall(0, 0, 240, 240);
    RoomSet* set = Detect();
    Room* room = &set->rooms[0];
    ASSERT_NE(nullptr, room->floorSurface);
    room->showFloor = 0;
    room->showCeiling = 0;
    // Surfaces left from Detect must go, not merely stay unbuilt, when the flags are off.
    Rebuild(set);
    EXPECT_EQ(nullptr, room->floorSurface);
    EXPECT_EQ(nullptr, room->floorUnderside);
    EXPECT_EQ(nullptr, room->ceiling);
    room->showCeiling = 1;
    RebuildRoomCeilings(Floor(0));
    EXPECT_NE(nullptr, room->ceiling);
}

TEST_F(RoomSurfacesTest, ARoomThatMeetsNoWallPointSitsOnItsFloor) {
    // On the second floor, above a first floor 96 inches high. The walls no longer answer to the
    // set's serials, as after an edit the set has not caught up with.
    RectangleWall(0, 0, 240, 240, Floor(1));
    RoomSet* set = Detect(Floor(1));
    for (int32_t i = 0; i < set->wallSideCount; i++) {
        set->wallSides[i].wallSerial = 0xFFFFFFF0u;
    }
    Rebuild(set);
    const Room& room = set->rooms[0];
    // With no wall point to read, the base is the floor's own 96 and the ceiling is reckoned from
    // another 96 above it. No slab height was set, so only the 0.25 is added.
    EXPECT_FLOAT_EQ(96.25f, room.floorSurface->Elevation);
    EXPECT_FLOAT_EQ(96.0f, room.floorUnderside->Elevation);
    EXPECT_FLOAT_EQ(96.0f + 96.0f - 0.1f, room.ceiling->Elevation);
}

TEST_F(RoomSurfacesTest, SlabRangesAndObjectsRaisedOntoFloors) {
    RectangleWall(0, 0, 240, 240);
    RoomSet* set = Detect();
    Room* room = &set->rooms[0];
    // Elevations are written directly so that the ranges below can be worked out from round
    // numbers, without a rebuild.
    room->floorSurface->Elevation = 10.0f;
    room->ceiling->Elevation = 99.9f;
    float low = -1, high = -1;
    GetRoomSlabRange(Floor(0), room->floorSurface, &low, &high);
    // A floor surface reaches 1.25 down and 1 up: 10 - 1.25 and 10 + 1. The ceiling reaches 1 each
    // way, and the underside, at 0, reaches 1 down and 1.25 up.
    EXPECT_FLOAT_EQ(8.75f, low);
    EXPECT_FLOAT_EQ(11.0f, high);
    GetRoomSlabRange(Floor(0), room->ceiling, &low, &high);
    EXPECT_FLOAT_EQ(98.9f, low);
    EXPECT_FLOAT_EQ(100.9f, high);
    GetRoomSlabRange(Floor(0), room->floorUnderside, &low, &high);
    EXPECT_FLOAT_EQ(-1.0f, low);
    EXPECT_FLOAT_EQ(1.25f, high);
    // The wall is no room surface, so both outputs are set to zero; they held -1 and 1.25 before,
    // so leaving them untouched would fail.
    GetRoomSlabRange(Floor(0), Floor(0)->FirstObject, &low, &high);
    EXPECT_EQ(0.0f, low);
    EXPECT_EQ(0.0f, high);

    PlanObject* table = Wall({{100, 100}, {120, 100}});
    // Indices 1 and 4 bound the object in x, 2 and 5 in y. This footprint lies inside the room,
    // which spans 0 to 240.
    table->Extent3D[1] = 100;
    table->Extent3D[4] = 120;
    table->Extent3D[2] = 90;
    table->Extent3D[5] = 110;
    table->Elevation = 2.0f;
    EXPECT_TRUE(RaiseObjectToRoomFloor(Floor(0), table));
    EXPECT_EQ(10.0f, table->Elevation);
    // An object already above the floor surface is left where it is, never lowered to 10.
    table->Elevation = 30.0f;
    EXPECT_FALSE(RaiseObjectToRoomFloor(Floor(0), table));
    EXPECT_EQ(30.0f, table->Elevation);
    // Now low enough to be raised, but beyond the room's edge at 240, so no floor lies under it.
    table->Extent3D[1] = 300;
    table->Extent3D[4] = 320;
    table->Elevation = 2.0f;
    EXPECT_FALSE(RaiseObjectToRoomFloor(Floor(0), table));
}

TEST_F(RoomSurfacesTest, APaletteEntryRefreshesOnlyTheSurfacesThatUseIt) {
    RectangleWall(0, 0, 240, 240);
    RoomSet* set = Detect();
    // With the 3D view hidden a refresh only marks the scene stale, which shows it was asked for.
    HWND view3D = CreateWindowA("STATIC", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(nullptr, view3D);
    SetView3DWindow(view3D);
    // Cleared only after the window is set, so that a mark seen later comes from the refresh
    // calls.
    g_App.sceneStale = 0;
    RefreshRoomSurfacesOfPaletteEntry(set, 3);
    EXPECT_EQ(0, g_App.sceneStale);
    // This finish ties the ceiling to palette entry 3, so the same call that did nothing before
    // now asks for a refresh.
    set->rooms[0].ceilingFinish.material = -1003;
    RefreshRoomSurfacesOfPaletteEntry(set, 3);
    EXPECT_EQ(1, g_App.sceneStale);
    // Detached before it is destroyed, so the view setting does not keep a dead window handle.
    SetView3DWindow(nullptr);
    DestroyWindow(view3D);
}

} // namespace
