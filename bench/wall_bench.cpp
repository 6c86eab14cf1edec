// Rows of the wall geometry on a floor of 500 walls with 1,000 doors and windows and 100 wall
// dimensions, the 3D view hidden: every wall regenerated and fitted, as opening a design or
// stepping back through undo does.
#include <cstdio>

#include "bench_harness.h"
#include "core/app_state.h"
#include "core/design_settings.h"
#include "core/document.h"
#include "core/layers.h"
#include "core/memory.h"
#include "core/needs_walls.h"
#include "core/object_kinds.h"
#include "core/opening_record.h"
#include "core/path_points.h"
#include "core/plan_object.h"
#include "plan/wall_dimensions.h"

namespace {

constexpr int kColumns = 25;
constexpr int kRows = 20;
constexpr float kCell = 240.0f; // 10 feet at the default scale
constexpr float kWallLength = 200.0f;

PathPoint* AddPoint(PlanObject* obj, float x, float y) {
    PathPoint* p = CreatePathPoint(1, 0, 0, nullptr, x, 0.0f, y, nullptr, nullptr, obj);
    if (p) {
        p->Link1 = (int32_t)p->Serial;
        p->SegmentParams[0] = 96.0f;
        AppendPathPoint(p, obj);
    }
    return p;
}

// An item of the kind hung on the wall's one section at `offset`, `width` wide.
void Hang(PlanObject* wall, int16_t kind, int32_t subkind, float offset, float width) {
    PlanObject* item = CreatePlanObject(kind, 0, 1, nullptr, nullptr, 1.0f, kInsideFrameLineStyle, 0, nullptr, nullptr,
                                        nullptr, wall, wall->Layer, nullptr);
    OpeningRecord* record = AllocRecordOf<OpeningRecord>("OpeningRecord");
    if (!item || !record) {
        FreeRecord(record);
        FreePlanObject(item);
        return;
    }
    item->Subkind = subkind;
    record->ownerKind = kind;
    record->segmentStart = wall->FirstPoint;
    record->segmentEnd = wall->FirstPoint->Next;
    record->offset = offset;
    record->width = width;
    record->height = 48.0f;
    item->KindData = record;
    for (int i = 0; i < 3; i++) {
        AddPoint(item, 0, 0);
    }
    AppendObjectToList(&wall->FirstChild, item);
}

// A current design of one floor: rows of parallel walls 240 apart, each 200 long with a door and
// a window, and every fifth with a wall dimension facing its neighbour.
class WallFloorDesign {
public:
    WallFloorDesign() {
        g_App.currentDocument = &doc_;
        doc_.settings = CreateDesignSettings();
        floor_ = CreateLayer(kFirstFloorName, 1, 1, nullptr);
        AppendFloor(floor_);
        doc_.activeLayer = floor_;
        int n = 0;
        for (int r = 0; r < kRows; r++) {
            for (int c = 0; c < kColumns; c++, n++) {
                PlanObject* wall = CreatePlanObject(ObjectKind::Wall, 0, 1, nullptr, nullptr, 4.0f,
                                                    kInsideFrameLineStyle, 0, nullptr, nullptr, nullptr, nullptr,
                                                    floor_, nullptr);
                if (!wall) {
                    continue;
                }
                wall->Params[3] = 12.0f;
                wall->Subkind = n % 2 ? 0 : kSubkindExteriorWall;
                AddPoint(wall, c * kCell, r * kCell);
                AddPoint(wall, c * kCell + kWallLength, r * kCell);
                AddObjectToLayer(wall, floor_);
                Hang(wall, ObjectKind::Door, 0, 50.0f, 30.0f);
                Hang(wall, ObjectKind::Window, 0, 140.0f, 36.0f);
                if (n % 5 == 0) {
                    Hang(wall, ObjectKind::WallSymbol, kSubkindWallDimension, 100.0f, 20.0f);
                }
            }
        }
    }
    ~WallFloorDesign() {
        FreeLayer(floor_);
        FreeRecord(doc_.settings);
        g_App = saved_;
    }
    WallFloorDesign(const WallFloorDesign&) = delete;
    WallFloorDesign& operator=(const WallFloorDesign&) = delete;

    Layer* Floor() const { return floor_; }

private:
    AppState saved_ = g_App;
    Document doc_ = {};
    Layer* floor_ = nullptr;
};

void RegenerateAndFitRow(BenchRun& run) {
    WallFloorDesign design;
    int walls = 0, items = 0;
    for (PlanObject* wall = design.Floor()->FirstObject; wall; wall = wall->Next) {
        walls++;
        for (PlanObject* item = wall->FirstChild; item; item = item->Next) {
            items++;
        }
    }
    run.Time([&] {
        BeginWallFitBatch();
        for (PlanObject* wall = design.Floor()->FirstObject; wall; wall = wall->Next) {
            RegenerateWall(wall);
            FitWallAttachments(wall);
        }
        EndWallFitBatch();
    });
    char note[96];
    snprintf(note, sizeof note, "%d walls, %d items (100 wall dimensions)", walls, items);
    run.Note(note);
}
BENCH_ROW("walls: regenerate and fit every wall of a floor", RegenerateAndFitRow);

} // namespace
