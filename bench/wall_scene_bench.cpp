// Rows of the walls' 3D records on a floor of 500 closed rooms (2,000 wall segments) with a door
// and an arched window in each room, each opening lined and cased, and base and top trims on every
// face: every wall rebuilt, and one wall rebuilt after an edit.
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

#include "bench_design.h"
#include "bench_harness.h"
#include "building/rooms/room_detection.h"
#include "building/rooms/room_set_index.h"
#include "building/rooms/room_sets.h"
#include "content/textures/texture_paths.h"
#include "core/app/app_state.h"
#include "core/base/memory.h"
#include "core/ids/object_kinds.h"
#include "core/needs/needs_generation.h"
#include "core/needs/needs_rooms.h"
#include "core/needs/needs_scene.h"
#include "core/needs/needs_shell.h"
#include "core/records/document.h"
#include "core/records/layers.h"
#include "core/records/opening_record.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "view3d/scene/scene_records.h"
#include "view3d/scene/scene_state.h"
#include "view3d/window/render_pane.h"
#include "view3d/window/scene_views.h"

namespace {

constexpr int kColumns = 25;
constexpr int kRows = 20;
constexpr float kRoom = 240.0f;   // 10 feet at the default scale
constexpr float kSpacing = 300.0f;

// A door on the first segment and a window on the third of a four-point room, cased 3.5 wide.
void HangOpening(PlanObject* wall, PathPoint* start, int16_t kind, int16_t style, float offset, float height,
                 float sill) {
    if (PlanObject* item = HangBenchOpening(wall, start, kind, style, offset, kRoom, height, sill)) {
        OpeningRecordOf(item)->trimWidth = 3.5f;
    }
}

PlanObject* RoomWall(Layer* floor, float x, float y) {
    PlanObject* wall = CreatePlanObject(ObjectKind::Wall, 1, 1, nullptr, nullptr, 4.0f, kInsideFrameLineStyle, 0,
                                        nullptr, nullptr, nullptr, nullptr, floor, nullptr);
    if (!wall) {
        return nullptr;
    }
    const float xs[4] = {x, x + kRoom, x + kRoom, x}, ys[4] = {y, y, y + kRoom, y + kRoom};
    for (int i = 0; i < 4; i++) {
        PathPoint* p = CreatePathPoint(1, 0, 0, nullptr, xs[i], 0.0f, ys[i], nullptr, nullptr, wall);
        if (!p) {
            continue;
        }
        p->Link1 = (int32_t)p->Serial;
        p->SegmentParams[0] = p->SegmentParams[3] = p->SegmentParams[4] = 96.0f;
        p->SegmentParams[1] = p->SegmentParams[2] = 12.0f;
        // One gable in every room, so that pieces are shaped as well as flat.
        p->SegmentInt = i == 1 ? 1 : 0;
        AppendPathPoint(p, wall);
    }
    AddObjectToLayer(wall, floor);
    HangOpening(wall, wall->FirstPoint, 16, 501, 120.0f, 160.0f, 0.0f);
    // An arch window: half the openings are cut in a shaped outline.
    HangOpening(wall, wall->FirstPoint->Next->Next, 17, 604, 100.0f, 80.0f, 60.0f);
    RegenerateWall(wall);
    return wall;
}

void GiveTrims(RoomSet* set) {
    for (int32_t i = 0; set && i < set->wallSideCount; i++) {
        FaceFinishes& f = set->wallSides[i].finishes;
        for (WallTrim* trim : {f.face1Trim, f.face2Trim}) {
            if (trim) {
                trim->profileFlag1 = 0x2 | 0x20;
                trim->profileFlag2 = 0x1;
            }
        }
    }
}

// The information files of the textures the walls show, in a library folder of their own, so that
// the sizes are read from files as in an installed program.
class TextureInformationFiles {
public:
    TextureInformationFiles() {
        char temp[MAX_PATH];
        GetTempPathA(sizeof temp, temp);
        root_ = std::string(temp) + "domivo_wall_bench_" + std::to_string(GetCurrentProcessId());
        CreateDirectoryA(root_.c_str(), nullptr);
        folders_.push_back(root_);
        path_.assign(root_.begin(), root_.end());
        path_.push_back('\0');
        g_App.sharedDataFolder = path_.data();
        for (int32_t id : {1410, 2206, 2207, 850}) {
            char file[MAX_PATH] = "";
            GetTextureQtiPath(id, file, sizeof file);
            MakeFoldersOf(file);
            if (FILE* out = fopen(file, "wb")) {
                fputs("[Size]\r\nWidth=48\r\nHeight=48\r\n", out);
                fclose(out);
                files_.push_back(file);
            }
        }
    }
    ~TextureInformationFiles() {
        for (const std::string& file : files_) {
            DeleteFileA(file.c_str());
        }
        for (auto folder = folders_.rbegin(); folder != folders_.rend(); ++folder) {
            RemoveDirectoryA(folder->c_str());
        }
    }
    TextureInformationFiles(const TextureInformationFiles&) = delete;
    TextureInformationFiles& operator=(const TextureInformationFiles&) = delete;

private:
    void MakeFoldersOf(const std::string& file) {
        for (size_t at = root_.size() + 1; (at = file.find('\\', at)) != std::string::npos; at++) {
            const std::string folder = file.substr(0, at);
            if (CreateDirectoryA(folder.c_str(), nullptr)) {
                folders_.push_back(folder);
            }
        }
    }
    std::string root_;
    std::vector<char> path_;
    std::vector<std::string> folders_;
    std::vector<std::string> files_;
};

int SceneRecordCount() {
    int records = 0;
    for (const SceneRecord* r = g_Scene.firstRecord; r; r = r->next) {
        records++;
    }
    return records;
}

// A current design of one floor holding the rooms, with a plain window standing in as the shown
// 3D view.
class WallSceneDesign {
public:
    WallSceneDesign() {
        g_App.currentDocument = &doc_;
        doc_.settings = CreateDesignSettings();
        textures_ = new TextureInformationFiles;
        floor_ = CreateLayer(kFirstFloorName, 1, 1, nullptr);
        AppendFloor(floor_);
        doc_.activeLayer = floor_;
        for (int r = 0; r < kRows; r++) {
            for (int c = 0; c < kColumns; c++) {
                PlanObject* wall = RoomWall(floor_, c * kSpacing, r * kSpacing);
                if (r == kRows / 2 && c == kColumns / 2) {
                    edited_ = wall;
                }
            }
        }
        floor_->Rooms = BuildRoomSet(floor_);
        GiveTrims(floor_->Rooms);
        view_ = CreateWindowExA(0, "STATIC", "3D", WS_POPUP | WS_VISIBLE, 0, 0, 64, 64, nullptr, nullptr, nullptr,
                                nullptr);
        SetView3DWindow(view_);
    }
    ~WallSceneDesign() {
        FreeScene3D();
        DestroyWindow(view_);
        SetView3DWindow(nullptr);
        FreeLayer(floor_);
        FreeRecord(doc_.settings);
        delete textures_;
        g_App = saved_;
    }
    WallSceneDesign(const WallSceneDesign&) = delete;
    WallSceneDesign& operator=(const WallSceneDesign&) = delete;

    void RebuildAllWalls() {
        // As in a rebuild of the whole scene, one busy cursor and one index of the floor's rooms
        // stand over all the walls.
        BusyCursor busy;
        RoomSetIndexScope roomIndex(floor_->Rooms);
        for (PlanObject* wall = floor_->FirstObject; wall; wall = wall->Next) {
            RebuildWall3D(wall);
        }
    }
    PlanObject* Edited() const { return edited_; }

private:
    AppState saved_ = g_App;
    Document doc_ = {};
    Layer* floor_ = nullptr;
    PlanObject* edited_ = nullptr;
    HWND view_ = nullptr;
    TextureInformationFiles* textures_ = nullptr;
};

void AllWallsRow(BenchRun& run) {
    WallSceneDesign design;
    run.Time([&] { design.RebuildAllWalls(); });
    char note[96];
    snprintf(note, sizeof note, "500 walls, 2,000 segments, 1,000 openings (half shaped, all cased), trims: %d records", SceneRecordCount());
    run.Note(note);
}
BENCH_ROW("3D walls: every wall of a 500-wall design", AllWallsRow);

void OneWallRow(BenchRun& run) {
    WallSceneDesign design;
    design.RebuildAllWalls();
    PlanObject* wall = design.Edited();
    run.Time([wall] {
        wall->FirstPoint->SegmentParams[0] = wall->FirstPoint->SegmentParams[0] == 96.0f ? 100.0f : 96.0f;
        RebuildWall3D(wall);
    });
    run.Note("a closed room of 4 segments with a cased door, a cased arch window and trims");
}
BENCH_ROW("3D walls: one wall after an edit", OneWallRow);

} // namespace
