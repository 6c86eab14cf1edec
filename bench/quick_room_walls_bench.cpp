// The row of the quick-start conversion: 40 quick room blocks of 10 by 10 feet laid edge to edge
// in a grid of 8 by 5 on one floor, turned into walls and named rooms.
#include <cstdio>

#include "bench_harness.h"
#include "building/rooms/quick_room_blocks.h"
#include "building/rooms/room_sets.h"
#include "building/walls/quick_room_walls.h"
#include "core/app/app_state.h"
#include "core/base/memory.h"
#include "core/ids/object_kinds.h"
#include "core/records/document.h"
#include "core/records/layers.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"

namespace {

constexpr int kColumns = 8;
constexpr int kRows = 5;
constexpr float kCell = 240.0f; // 10 feet at the default scale

// A current design of one floor that the blocks are laid on anew before each run.
class BlockGridDesign {
public:
    BlockGridDesign() {
        g_App.currentDocument = &doc_;
        doc_.settings = CreateDesignSettings();
        floor_ = CreateLayer(kFirstFloorName, 1, 1, nullptr);
        AppendFloor(floor_);
        doc_.activeLayer = floor_;
    }
    ~BlockGridDesign() {
        FreeLayer(floor_);
        FreeRecord(doc_.settings);
        g_App = saved_;
    }
    BlockGridDesign(const BlockGridDesign&) = delete;
    BlockGridDesign& operator=(const BlockGridDesign&) = delete;

    Layer* Floor() const { return floor_; }

    void LayBlocks() {
        FreeLayerObjects(floor_);
        for (int r = 0; r < kRows; r++) {
            for (int c = 0; c < kColumns; c++) {
                const int16_t tool = (int16_t)(kFirstQuickStartTool + (r * kColumns + c) % 11);
                BuildRoomBlock(tool, (c + 0.5f) * kCell, (r + 0.5f) * kCell, kCell, kCell, floor_, true);
            }
        }
    }

private:
    AppState saved_ = g_App;
    Document doc_ = {};
    Layer* floor_ = nullptr;
};

void QuickRoomWallsRow(BenchRun& run) {
    BlockGridDesign design;
    run.Time([&] {
        design.LayBlocks();
        DetectRooms();
    });
    const RoomSet* set = design.Floor()->Rooms;
    if (!set || set->roomCount != kColumns * kRows) {
        run.Fail("the blocks did not give their rooms");
        return;
    }
    int walls = 0;
    for (const PlanObject* obj = design.Floor()->FirstObject; obj; obj = obj->Next) {
        walls += obj->Kind == ObjectKind::Wall;
    }
    char note[64];
    snprintf(note, sizeof note, "40 blocks, %d walls, %d rooms", walls, (int)set->roomCount);
    run.Note(note);
}
BENCH_ROW("quick start: walls and rooms from 40 room blocks", QuickRoomWallsRow);

} // namespace
