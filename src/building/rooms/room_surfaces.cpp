// Room floor and ceiling surfaces: generated objects owned by their room, in no floor's object
// list, whose kind data points back at the room so the 3D builders find its finishes.
#include "building/rooms/room_surfaces.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <vector>

#include "building/rooms/room_lookups.h"
#include "building/rooms/room_scan_mode.h"
#include "building/rooms/room_sets.h"
#include "building/walls/wall_point_fields.h"
#include "core/app/app_state.h"
#include "core/geometry/extents.h"
#include "core/geometry/point_rows.h"
#include "core/ids/object_kinds.h"
#include "core/needs/needs_navigation.h"
#include "core/needs/needs_scene.h"
#include "core/records/derived_serials.h"
#include "core/records/document.h"
#include "core/records/layers.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"

// The wall sides by the points they hold and the floor's objects by serial, giving the answers of
// FindWallSideOfSpan and FindWallBySerial without their scans.
class RoomSurfaceBuilder::WallIndex {
  public:
    explicit WallIndex(RoomSet* set)
        : set_(set), sidesAt_((size_t)(set->pointCount > 0 ? set->pointCount : 0)) {
        for (int32_t i = 0; i < set->wallSideCount; i++) {
            const WallSide& side = set->wallSides[i];
            Note(side.startPoint, i);
            Note(side.endPoint, i);
            for (int32_t j = 0; side.sections && j < side.sectionCount; j++) {
                Note(side.sections[j].point, i);
            }
        }
        for (PlanObject* obj = set->layer->FirstObject; obj; obj = obj->Next) {
            walls_.emplace(obj->Serial, obj);
        }
    }

    // Every side that holds both points holds one of them, so the sides listed at the two points
    // are all the candidates; taken in table order, the longest and first of equal lengths wins.
    WallSide* SideOfSpan(int32_t a, int32_t b) const {
        candidates_.clear();
        for (int32_t point : {a, b}) {
            if (point >= 0 && (size_t)point < sidesAt_.size()) {
                candidates_.insert(candidates_.end(), sidesAt_[(size_t)point].begin(),
                                   sidesAt_[(size_t)point].end());
            }
        }
        std::sort(candidates_.begin(), candidates_.end());
        LongestSideOfSpan choice(a, b);
        for (size_t k = 0; k < candidates_.size(); k++) {
            if (k == 0 || candidates_[k] != candidates_[k - 1]) {
                choice.Offer(&set_->wallSides[candidates_[k]]);
            }
        }
        return choice.Best();
    }

    PlanObject* WallBySerial(uint32_t serial) const {
        auto found = walls_.find(serial);
        return found == walls_.end() || serial == 0xFFFFFFFFu ? nullptr : found->second;
    }

  private:
    void Note(int32_t point, int32_t side) {
        if (point >= 0 && (size_t)point < sidesAt_.size()) {
            std::vector<int32_t>& list = sidesAt_[(size_t)point];
            if (list.empty() || list.back() != side) {
                list.push_back(side);
            }
        }
    }

    RoomSet* set_;
    std::vector<std::vector<int32_t>> sidesAt_;
    std::unordered_map<uint32_t, PlanObject*> walls_;
    mutable std::vector<int32_t> candidates_;
};

namespace {

// The start of the search for the lowest wall; it stays when no edge of the outline leads to a
// wall point.
constexpr float kNoWallYet = 4294967296.0f;
constexpr float kNestedFloorStep = 0.2f;
constexpr float kCeilingDrop = 0.1f;
constexpr float kSlabMargin = 1.0f;
constexpr RGB16 kWhite = {0xFFFF, 0xFFFF, 0xFFFF};

bool CanBuild(const RoomSet* set, const Room* room) {
    const Document* doc = g_App.currentDocument;
    return set && room && set->layer && set->wallSides && set->regions && room->pointIndices &&
           room->pointIndexCount > 0 && doc && doc->settings;
}

// A surface belongs to its room: its floor is cleared before it goes, so the release never reaches
// into the floor's object list.
void FreeSurface(PlanObject** surface) {
    if (*surface) {
        (*surface)->Layer = nullptr;
        FreePlanObject(*surface);
        *surface = nullptr;
    }
}

// The region levels above the room's own region and the slab height of the outermost one.
void RegionNesting(const RoomSet* set, const Room* room, int32_t* nesting, float* rootSlab) {
    *nesting = 0;
    *rootSlab = 0.0f;
    int32_t r = room->parent;
    if (r < 0 || r >= set->regionCount) {
        return;
    }
    // A parent chain that loops (only a damaged set has one) ends after as many steps as regions.
    for (int32_t steps = 0; steps < set->regionCount; steps++) {
        const int32_t up = set->regions[r].parent;
        if (up < 0 || up >= set->regionCount) {
            break;
        }
        r = up;
        (*nesting)++;
    }
    *rootSlab = set->regions[r].slabHeight;
}

// The lowest wall base and the lowest wall top over the wall points along the outline: for each
// edge, the wall side that holds it, its wall and the wall point that starts the side.
void LowestWalls(RoomSet* set, const RoomSurfaceBuilder::WallIndex* index, const Room* room,
                 float* lowestBase, float* lowestTop) {
    *lowestBase = kNoWallYet;
    *lowestTop = kNoWallYet;
    const int32_t n = room->pointIndexCount;
    for (int32_t i = 0; i < n; i++) {
        const int32_t a = room->pointIndices[i], b = room->pointIndices[(i + 1) % n];
        WallSide* side = index ? index->SideOfSpan(a, b) : FindWallSideOfSpan(set, a, b);
        PlanObject* wall = !side   ? nullptr
                           : index ? index->WallBySerial(side->wallSerial)
                                   : FindWallBySerial(set, side->wallSerial);
        const PathPoint* point = wall ? FindWallPointById(wall, side->startPointId) : nullptr;
        if (!point) {
            continue;
        }
        *lowestBase = std::fmin(*lowestBase, WallBaseElevation(point));
        *lowestTop = std::fmin(*lowestTop, WallBaseElevation(point) + WallHeightAt(point));
    }
    // A room that meets no wall point sits on its floor, and its ceiling a floor's height higher.
    if (*lowestBase == kNoWallYet) {
        *lowestBase = GetLayerBaseElevation(set->layer);
    }
    if (*lowestTop == kNoWallYet) {
        *lowestTop = GetLayerBaseElevation(set->layer) + set->layer->Height;
    }
}

// A surface object over the room's outline, owned by the room (its kind data) and not linked.
PlanObject* CreateSurface(const RoomSet* set, Room* room, int16_t kind, int32_t subkind, float elevation) {
    DesignSettings* settings = g_App.currentDocument->settings;
    DerivedSerialsScope serials(settings);
    PlanObject* surface =
        CreatePlanObject(kind, 1, 1, &kWhite, &kWhite, (float)settings->LineWeight, settings->LineStyle, 0,
                         nullptr, nullptr, nullptr, nullptr, set->layer, room);
    if (!surface) {
        return nullptr;
    }
    surface->Subkind = subkind;
    surface->Elevation = elevation;
    for (int32_t i = 0; i < room->pointIndexCount; i++) {
        float x = 0.0f, z = 0.0f;
        GetRoomPoint(set, room->pointIndices[i], &x, &z);
        PathPoint* point = CreatePathPoint(1, 0, 0, nullptr, x, 0.0f, z, nullptr, nullptr, surface);
        if (point) {
            AppendPathPoint(point, surface);
        }
    }
    SetEmptyScreenBox(surface->Bounds2D);
    AddObjectExtent(surface, 0, surface->Bounds2D, 0, 0);
    SetEmptyExtentBox(surface->Extent3D);
    ExtendExtentsByObject(surface, 0, surface->Extent3D, 0);
    UpdateTextureProjection(surface);
    AssignRowLengths(surface);
    ClearDerivedSerials(surface);
    return surface;
}

void RefreshSurfaceIfUses(PlanObject* surface, const MaterialSlot& finish, int32_t id) {
    if (surface && finish.material == id) {
        DropObjectSceneRecords(surface);
        UpdateTextureProjection(surface);
        RefreshObject3D(surface);
    }
}

// What a room's surfaces stand on: the walls around it and the perimeters above it.
struct RoomLevels {
    int32_t nesting;
    float rootSlab;
    float lowestBase;
    float lowestTop;
};

RoomLevels LevelsOf(RoomSet* set, const RoomSurfaceBuilder::WallIndex* index, const Room* room) {
    RoomLevels levels;
    RegionNesting(set, room, &levels.nesting, &levels.rootSlab);
    LowestWalls(set, index, room, &levels.lowestBase, &levels.lowestTop);
    return levels;
}

void BuildFloorSurfaces(RoomSet* set, const RoomSurfaceBuilder::WallIndex* index, Room* room) {
    if (!CanBuild(set, room)) {
        return;
    }
    FreeSurface(&room->floorSurface);
    FreeSurface(&room->floorUnderside);
    if (!room->showFloor) {
        return;
    }
    const RoomLevels levels = LevelsOf(set, index, room);
    const float elevation =
        levels.lowestBase + (float)levels.nesting * kNestedFloorStep + levels.rootSlab + room->floorDepth;
    room->floorSurface = CreateSurface(set, room, ObjectKind::RoomFloorSurface, 0, elevation);
    if (room->floorSurface) {
        room->floorSurface->Reflectivity = room->reflectivity;
    }
    room->floorUnderside =
        CreateSurface(set, room, ObjectKind::RoomBaseSurface, kSubkindFloorUnderside, levels.lowestBase);
}

void BuildCeilingSurface(RoomSet* set, const RoomSurfaceBuilder::WallIndex* index, Room* room) {
    if (!CanBuild(set, room)) {
        return;
    }
    FreeSurface(&room->ceiling);
    if (!room->showCeiling) {
        return;
    }
    const RoomLevels levels = LevelsOf(set, index, room);
    room->ceiling = CreateSurface(set, room, ObjectKind::RoomBaseSurface, kSubkindCeiling,
                                  levels.lowestTop + levels.rootSlab - kCeilingDrop);
}

} // namespace

void BuildRoomFloorSurfaces(RoomSet* set, Room* room) {
    BuildFloorSurfaces(set, nullptr, room);
}

void RebuildRoomFloors(Layer* floor) {
    RoomSet* set = floor ? floor->Rooms : nullptr;
    for (int32_t i = 0; set && set->rooms && i < set->roomCount; i++) {
        Room* room = &set->rooms[i];
        BuildRoomFloorSurfaces(set, room);
        if (room->floorSurface) {
            RefreshObject3D(room->floorSurface);
        }
        if (room->floorUnderside) {
            RefreshObject3D(room->floorUnderside);
        }
    }
}

void BuildRoomCeiling(RoomSet* set, Room* room) {
    BuildCeilingSurface(set, nullptr, room);
}

RoomSurfaceBuilder::RoomSurfaceBuilder(RoomSet* set) : set_(set), index_(nullptr) {
    if (set && set->layer && set->wallSides && RoomScansIndexed()) {
        index_ = new WallIndex(set);
    }
}

RoomSurfaceBuilder::~RoomSurfaceBuilder() {
    delete index_;
}

void RoomSurfaceBuilder::BuildFloor(Room* room) {
    BuildFloorSurfaces(set_, index_, room);
}

void RoomSurfaceBuilder::BuildCeiling(Room* room) {
    BuildCeilingSurface(set_, index_, room);
}

void RebuildRoomCeilings(Layer* floor) {
    RoomSet* set = floor ? floor->Rooms : nullptr;
    for (int32_t i = 0; set && set->rooms && i < set->roomCount; i++) {
        BuildRoomCeiling(set, &set->rooms[i]);
    }
}

void GetRoomSlabRange(const Layer* floor, const PlanObject* obj, float* low, float* high) {
    if (!floor || !obj || !low || !high) {
        return;
    }
    *low = 0.0f;
    *high = 0.0f;
    const RoomSet* set = floor->Rooms;
    for (int32_t i = 0; set && set->rooms && i < set->roomCount; i++) {
        const Room& room = set->rooms[i];
        const float elevation = obj->Elevation;
        if (room.showFloor && room.floorSurface) {
            if (obj == room.floorSurface) {
                *low = elevation - room.floorDepth - kSlabMargin;
                *high = elevation + kSlabMargin;
                return;
            }
            if (obj == room.floorUnderside) {
                *low = elevation - kSlabMargin;
                *high = elevation + room.floorDepth + kSlabMargin;
                return;
            }
        }
        if (room.showCeiling && room.ceiling && obj == room.ceiling) {
            *low = elevation - kSlabMargin;
            *high = elevation + kSlabMargin;
            return;
        }
    }
}

bool RaiseObjectToRoomFloor(const Layer* floor, PlanObject* obj) {
    const RoomSet* set = floor ? floor->Rooms : nullptr;
    if (!set || !set->rooms || !obj) {
        return false;
    }
    bool raised = false;
    for (int32_t i = 0; i < set->roomCount; i++) {
        const Room& room = set->rooms[i];
        if (!room.showFloor || !room.floorSurface ||
            !RangesOverlap2D(room.floorSurface->Extent3D, obj->Extent3D)) {
            continue;
        }
        if (obj->Elevation < room.floorSurface->Elevation) {
            obj->Elevation = room.floorSurface->Elevation;
            raised = true;
        }
    }
    return raised;
}

void RefreshRoomSurfacesOfPaletteEntry(RoomSet* set, int32_t n) {
    const int32_t id = -(1000 + n);
    for (int32_t i = 0; set && set->rooms && i < set->roomCount; i++) {
        Room& room = set->rooms[i];
        RefreshSurfaceIfUses(room.floorSurface, room.floorFinish, id);
        RefreshSurfaceIfUses(room.floorUnderside, room.floorUndersideFinish, id);
        RefreshSurfaceIfUses(room.ceiling, room.ceilingFinish, id);
    }
}

bool ApplyRoomFloorReflections(const Layer* floor) {
    const RoomSet* set = floor ? floor->Rooms : nullptr;
    bool reflected = false;
    for (int32_t i = 0; set && set->rooms && i < set->roomCount; i++) {
        const Room& room = set->rooms[i];
        if (room.showFloor && room.floorSurface && ReflectObject(room.floorSurface)) {
            reflected = true;
        }
    }
    return reflected;
}

Room* RoomOfSurface(const PlanObject* surface) {
    const Layer* floor = surface ? surface->Layer : nullptr;
    RoomSet* set = floor ? floor->Rooms : nullptr;
    if (!set) {
        return nullptr;
    }
    for (int32_t i = 0; i < set->roomCount; i++) {
        Room* room = &set->rooms[i];
        if (room->floorSurface == surface || room->floorUnderside == surface || room->ceiling == surface) {
            return room;
        }
    }
    return nullptr;
}
