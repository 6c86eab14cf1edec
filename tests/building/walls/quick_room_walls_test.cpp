// Walls from quick room blocks: the exterior and interior walls the blocks of a floor become, the
// rooms named after them, and the tests the conversion is made of.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <string>
#include <vector>

#include "../../plan/room_plan_fixture.h"
#include "building/rooms/quick_room_blocks.h"
#include "building/rooms/room_geometry.h"
#include "building/rooms/room_sets.h"
#include "building/walls/quick_room_walls.h"
#include "core/app/app_state.h"
#include "core/geometry/object_bounds.h"
#include "core/ids/object_kinds.h"
#include "core/ids/snap_modes.h"
#include "core/records/document.h"
#include "core/records/layers.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "plan/view/plan_painting.h"

namespace {

using Corner = std::array<float, 2>;

// These tests lay room blocks on a floor, run DetectRooms, and read back the walls, leftover
// blocks and named rooms. The helpers turn walls into sets of corners, so a comparison depends
// neither on the point a wall starts at nor on the direction it runs. Blocks have to be laid
// before DetectRooms, and WallsOf has to be called after it, because it returns pointers into the
// floor's live object list. The last test leaves the conversion out and calls the geometry and
// serial lookups directly.
class QuickRoomWallsTest : public RoomPlanTest {
  protected:
    // A block of the tool from (left, top) to (right, bottom) on the floor.
    PlanObject* Block(int16_t tool, float left, float top, float right, float bottom, int floor = 0) {
        // The builder takes a centre and a size, so corners (40, 40) and (240, 200) become centre
        // (140, 120), 200 wide and 160 high.
        PlanObject* block = BuildRoomBlock(tool, (left + right) / 2, (top + bottom) / 2, right - left,
                                           bottom - top, Floor(floor), true);
        // A gtest ASSERT cannot be used in a function that returns a value, so a failed build is
        // recorded here and the null pointer still goes back to the caller.
        EXPECT_NE(nullptr, block);
        return block;
    }

    // The pointers are borrowed from the floor and must not be used after its objects are freed.
    struct Walls {
        std::vector<PlanObject*> exterior, interior;
        int blocks = 0;
    };
    Walls WallsOf(int floor = 0) {
        Walls w;
        for (PlanObject* obj = Floor(floor)->FirstObject; obj; obj = obj->Next) {
            // The accent's red value alone decides the list, and Subkind is not looked at. Tests
            // that draw a wall by hand therefore set the red value themselves.
            if (obj->Kind == ObjectKind::Wall) {
                (obj->AccentColour.Red ? w.interior : w.exterior).push_back(obj);
            }
            w.blocks += IsQuickRoomBlock(obj);
        }
        return w;
    }

    // Corners are compared as exact floats, and a repeated point disappears in the set.
    static std::set<Corner> CornersOf(const PlanObject* obj) {
        std::set<Corner> corners;
        for (const PathPoint* p = obj->FirstPoint; p; p = p->Next) {
            corners.insert({p->X, p->Y});
        }
        return corners;
    }

    // The interior walls as unordered end pairs.
    static std::set<std::set<Corner>> Segments(const std::vector<PlanObject*>& walls) {
        // Two walls over the same stretch collapse into one entry, so this set shows where
        // interior walls run, not how many there are.
        std::set<std::set<Corner>> segments;
        for (const PlanObject* wall : walls) {
            // Only an open wall of two points can be read as an end pair.
            EXPECT_EQ(2, wall->PointCount);
            EXPECT_FALSE(wall->Closed);
            segments.insert(CornersOf(wall));
        }
        return segments;
    }

    // The name of the room of the floor that holds the point; "" for none or no name.
    std::string RoomNameAt(float x, float z, int floor = 0) {
        const RoomSet* set = Floor(floor)->Rooms;
        // A floor may have no room set, so the pointer is tested before the count is read. The
        // first room holding the point wins.
        for (int32_t i = 0; set && i < set->roomCount; i++) {
            if (PointInRoom(x, z, set, &set->rooms[i])) {
                // An unnamed room has a null name, from which a std::string must not be built.
                return set->rooms[i].name ? set->rooms[i].name : "";
            }
        }
        return "";
    }
};

TEST_F(QuickRoomWallsTest, TwoBlocksSideBySideGiveOneExteriorWallRoundBothAndOneInteriorWall) {
    Block(7800, 40, 40, 240, 200);
    Block(7801, 240, 40, 400, 200);
    DetectRooms();
    const Walls w = WallsOf();
    EXPECT_EQ(0, w.blocks);
    ASSERT_EQ(1u, w.exterior.size());
    const PlanObject* outer = w.exterior[0];
    EXPECT_EQ(kSubkindExteriorWall, outer->Subkind);
    EXPECT_TRUE(outer->Closed);
    // (240, 40) and (240, 200) lie on straight sides, yet they stay as points because the interior
    // wall meets the outline there. That makes six corners instead of four.
    const std::set<Corner> round = {{40, 40}, {240, 40}, {400, 40}, {400, 200}, {240, 200}, {40, 200}};
    EXPECT_EQ(round, CornersOf(outer));
    EXPECT_NE(nullptr, outer->KindData) << "the wall's band outline is built";
    const std::set<std::set<Corner>> shared = {{{240, 40}, {240, 200}}};
    EXPECT_EQ(shared, Segments(w.interior));
    EXPECT_EQ(6, w.interior[0]->Subkind);
    for (const PathPoint* p = outer->FirstPoint; p; p = p->Next) {
        EXPECT_FLOAT_EQ(GetLayerBaseElevation(Floor(0)), p->Elevation);
    }
    ASSERT_NE(nullptr, Floor(0)->Rooms);
    EXPECT_EQ(2, Floor(0)->Rooms->roomCount);
    EXPECT_EQ("Living", RoomNameAt(140, 120));
    EXPECT_EQ("Kitchen", RoomNameAt(320, 120));
    // Undo must not be left suspended once the rooms are detected.
    EXPECT_EQ(0, g_App.undoSuspended);
    // The plan shows both walls as bands with the two named rooms between them.
    Clear();
    const RECT all = {0, 0, kWidth, kHeight};
    PaintPlanContents(dc_, &all, 1);
    SavePicture("quick_room_walls");
    // The strips bracket x = 240 and x = 40. Keeping to y 100 to 140 leaves out the top and bottom
    // walls at y 40 and 200, so their ink cannot satisfy the check.
    EXPECT_GT(InkIn(238, 100, 243, 140), 0) << "the interior wall";
    EXPECT_GT(InkIn(38, 100, 43, 140), 0) << "the exterior wall";
}

// The later block keeps its whole rectangle. In the first case the shared area, x 150 to 200 and y
// 40 to 120, goes to it: its left side and the inner parts of its top and bottom become interior
// walls, and the earlier block's right side between y 40 and 120 disappears.
TEST_F(QuickRoomWallsTest, OverlapsAndNestingAreResolvedForTheLaterBlock) {
    const struct {
        const char* what;
        std::array<float, 4> first, later;
        std::set<Corner> outline;
        std::set<std::set<Corner>> interior;
    } cases[] = {
        {"the later block overlaps the earlier one's side",
         {0, 0, 200, 160},
         {150, 40, 300, 120},
         {{0, 0}, {200, 0}, {200, 40}, {300, 40}, {300, 120}, {200, 120}, {200, 160}, {0, 160}},
         {{{150, 40}, {150, 120}}, {{150, 40}, {200, 40}}, {{150, 120}, {200, 120}}}},
        {"a later block inside an earlier one",
         {0, 0, 300, 200},
         {100, 50, 200, 150},
         {{0, 0}, {300, 0}, {300, 200}, {0, 200}},
         {{{100, 50}, {200, 50}}, {{200, 50}, {200, 150}}, {{200, 150}, {100, 150}}, {{100, 150}, {100, 50}}}},
        {"an earlier block inside a later one is covered",
         {100, 50, 200, 150},
         {0, 0, 300, 200},
         {{0, 0}, {300, 0}, {300, 200}, {0, 200}},
         {}},
    };
    for (const auto& c : cases) {
        // Clearing at the start rather than the end keeps each case apart and leaves the last
        // case's rooms standing for the name check after the loop.
        FreeLayerObjects(Floor(0));
        // The order of these two calls is what makes a block the earlier or the later one.
        Block(7800, c.first[0], c.first[1], c.first[2], c.first[3]);
        Block(7801, c.later[0], c.later[1], c.later[2], c.later[3]);
        DetectRooms();
        const Walls w = WallsOf();
        EXPECT_EQ(0, w.blocks) << c.what;
        ASSERT_EQ(1u, w.exterior.size()) << c.what;
        EXPECT_EQ(c.outline, CornersOf(w.exterior[0])) << c.what;
        EXPECT_EQ(c.interior, Segments(w.interior)) << c.what;
    }
    // The last case: the later block names the one room.
    EXPECT_EQ("Kitchen", RoomNameAt(150, 100));
}

TEST_F(QuickRoomWallsTest, ABlockAlongAnExistingExteriorWallTurnsThatWallEdgeInterior) {
    PlanObject* house = Wall(true, {{0, 0}, {200, 0}, {200, 160}, {0, 160}});
    house->Subkind = kSubkindExteriorWall;
    // With red at 0, WallsOf lists the house as exterior.
    house->AccentColour.Red = 0;
    // The block's left side coincides with the house's right side at x = 200.
    Block(7801, 200, 0, 360, 160);
    DetectRooms();
    const Walls w = WallsOf();
    EXPECT_EQ(0, w.blocks);
    const std::set<std::set<Corner>> shared = {{{200, 0}, {200, 160}}};
    EXPECT_EQ(shared, Segments(w.interior));
    // The old wall and the new one each lose the shared edge and stay open round their rooms.
    ASSERT_EQ(2u, w.exterior.size());
    std::set<std::set<Corner>> outlines;
    for (const PlanObject* wall : w.exterior) {
        EXPECT_FALSE(wall->Closed);
        outlines.insert(CornersOf(wall));
    }
    // Each outline keeps four corners but only three sides, since the side between (200, 0) and
    // (200, 160) is now the interior wall.
    const std::set<std::set<Corner>> expected = {{{200, 0}, {0, 0}, {0, 160}, {200, 160}},
                                                  {{200, 0}, {360, 0}, {360, 160}, {200, 160}}};
    EXPECT_EQ(expected, outlines);
    EXPECT_EQ("Kitchen", RoomNameAt(280, 80));
    // No block covered the house, so nothing gives its room a name.
    EXPECT_EQ("", RoomNameAt(100, 80));
}

TEST_F(QuickRoomWallsTest, AWallThroughABlockIsCutAtItsOutlineWhateverTheSnapMode) {
    g_App.snapMode = kEndpointSnap;   // Endpoint: the point tools insert nothing in it
    PlanObject* crossing = Wall(false, {{100, -60}, {100, 220}});
    // A non-zero red lists the crossing wall and whatever is left of it as interior.
    crossing->AccentColour.Red = 1;
    Block(7800, 0, 0, 200, 160);
    DetectRooms();
    // Detection must hand the user's snap mode back unchanged.
    EXPECT_EQ(kEndpointSnap, g_App.snapMode);
    const Walls w = WallsOf();
    ASSERT_EQ(1u, w.exterior.size());
    // The crossing wall meets the block at (100, 0) and (100, 160), and both points are added to
    // the outline.
    const std::set<Corner> outline = {{0, 0}, {100, 0}, {200, 0}, {200, 160}, {100, 160}, {0, 160}};
    EXPECT_EQ(outline, CornersOf(w.exterior[0]));
    // The part inside the block is gone; the two ends outside stay.
    const std::set<std::set<Corner>> stubs = {{{100, -60}, {100, 0}}, {{100, 160}, {100, 220}}};
    EXPECT_EQ(stubs, Segments(w.interior));
}

TEST_F(QuickRoomWallsTest, EachFloorIsConvertedAndNamedFromItsOwnBlocks) {
    Block(7805, 0, 0, 200, 200, 1);
    Block(7809, 300, 0, 500, 200, 2);
    DetectRooms();
    EXPECT_TRUE(WallsOf(0).exterior.empty()) << "a floor without objects is left alone";
    ASSERT_EQ(1u, WallsOf(1).exterior.size());
    ASSERT_EQ(1u, WallsOf(2).exterior.size());
    EXPECT_EQ("Bedroom", RoomNameAt(100, 100, 1));
    EXPECT_EQ("Garage", RoomNameAt(400, 100, 2));
    // Floor 2 has its garage at this point, but floor 1 has no room there, so names do not carry
    // over between floors.
    EXPECT_EQ("", RoomNameAt(400, 100, 1));
}

TEST_F(QuickRoomWallsTest, NearnessCrossingsAndOutlineTests) {
    // Points within 3 units on each axis are one point.
    EXPECT_TRUE(PointsNear(10, 10, 13, 7));
    EXPECT_FALSE(PointsNear(10, 10, 13.5f, 10));
    // Crossings count at the very ends once the segments are lengthened by a unit.
    const struct {
        Corner a, b, c, d;
        bool crosses;
    } crossings[] = {
        {{0, 0}, {100, 0}, {50, -50}, {50, 50}, true},    // through
        {{0, 0}, {100, 0}, {50, 0.5f}, {50, 50}, true},   // a T whose stem stops short of the bar
        {{0, 0}, {100, 0}, {100, 0}, {100, 80}, true},    // corner to corner
        {{0, 0}, {100, 0}, {0, 10}, {100, 10}, false},    // parallel
        {{0, 0}, {100, 0}, {50, 5}, {50, 50}, false},     // stops 5 short
    };
    // Lengthened by 1, the stem starting at y = 0.5 reaches y = -0.5 and crosses the bar, while
    // the one starting at y = 5 gets only to y = 4.
    for (const auto& c : crossings) {
        EXPECT_EQ(c.crosses, SegmentsCrossExtended(c.a.data(), c.b.data(), c.c.data(), c.d.data()))
            << c.c[0] << "," << c.c[1];
    }
    PlanObject* block = Block(7800, 0, 0, 100, 60);
    EXPECT_TRUE(PointInObjectOutline(50, 30, block));
    EXPECT_FALSE(PointInObjectOutline(150, 30, block));
    EXPECT_TRUE(PointOnOutlineEdge(50, 0, block));
    EXPECT_TRUE(PointOnOutlineEdge(0, 30, block)) << "the closing edge";
    EXPECT_FALSE(PointOnOutlineEdge(50, 30, block));
    PlanObject* other = Block(7801, 200, 0, 300, 60);
    // The order counts from 1, which leaves 0 free to mean that no block has the serial.
    EXPECT_EQ(2, BlockOrderBySerial((int32_t)other->Serial, Floor(0)));
    EXPECT_EQ(other, FindObjectBySerial((int32_t)other->Serial, Floor(0)));
    // The object stays in the floor's list with its serial, but as a wall it no longer counts as a
    // block.
    other->Kind = ObjectKind::Wall;
    EXPECT_EQ(0, BlockOrderBySerial((int32_t)other->Serial, Floor(0)));
    EXPECT_EQ(0, BlockOrderBySerial(-5, Floor(0)));
}

} // namespace
