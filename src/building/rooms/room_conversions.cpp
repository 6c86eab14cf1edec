// The room passes that take a design older than 11400 over to room sets. Such designs kept the
// face finishes of a wall segment in its start point and its trims in side records after the
// point; these passes move them into the wall sides of the detected sets and key the wall points
// as the wall tools do. The last pass settles what those designs measured differently: their
// wall tops and openings stood on a base offset of the wall, and their floors were drawn as walls.
//
// What an older design's wall keeps for that pass, in the fields the reader fills:
// - the floor-wall marker is the word right after the line colour, AccentColour's first channel:
//   0 on the walls that stood for floors;
// - the base offset (inches) is the wall's Elevation;
// - a floor wall's top finish is its line colour with its first material set (Material2 and its
//   scales), its underside finish its second set (Colour3, Material3 and their scales), its
//   reflection Reflective and Reflectivity. The model keeps no mapping values on objects, so the
//   floors and rooms made from floor walls get mappings 0.
#include <vector>

#include "building/generation/child_regeneration.h"
#include "building/rooms/room_detection.h"
#include "building/rooms/room_labels.h"
#include "building/rooms/room_queries.h"
#include "building/rooms/room_sets.h"
#include "building/rooms/room_surfaces.h"
#include "building/walls/wall_point_fields.h"
#include "core/app/app_state.h"
#include "core/geometry/object_bounds.h"
#include "core/geometry/point_rows.h"
#include "core/ids/object_kinds.h"
#include "core/needs/needs_generation.h"
#include "core/needs/needs_rooms.h"
#include "core/records/document.h"
#include "core/records/layers.h"
#include "core/records/object_duplication.h"
#include "core/records/opening_record.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/units/plan_units.h"
#include "io/old_side_records.h"

namespace {

// The grey older designs' wall tops and ends take.
constexpr uint16_t kOldTopGrey = 57568;

struct Segment {
    PathPoint* p;
    PathPoint* q;
};

// Every wall segment of the layer in the order the wall sides were made: walls in list order,
// segments in point order, the closing one of a closed wall last.
std::vector<Segment> WallSegments(const Layer* layer) {
    std::vector<Segment> segments;
    for (PlanObject* obj = layer->FirstObject; obj; obj = obj->Next) {
        if (obj->Kind != ObjectKind::Wall) {
            continue;
        }
        for (PathPoint* p = obj->FirstPoint; p; p = p->Next) {
            PathPoint* q = p->Next ? p->Next : (obj->Closed && p != obj->FirstPoint ? obj->FirstPoint : nullptr);
            if (q) {
                segments.push_back({p, q});
            }
        }
    }
    return segments;
}

// The trim of an old side record copied into a side's trim: markers, the five slots, and copies of
// its profiles.
void CopyOldTrim(const OldSideRecord* record, WallTrim* trim) {
    if (!record || !trim) {
        return;
    }
    trim->profileFlag1 = record->SideValues[0];
    trim->profileFlag2 = record->SideValues[1];
    PlanObject** profiles[2] = {&trim->profile1, &trim->profile2};
    for (int i = 0; i < 2; i++) {
        if (record->SideObjects[i] && !*profiles[i]) {
            *profiles[i] = DuplicatePlanObject(record->SideObjects[i], nullptr, nullptr, nullptr, 0, 0);
        }
    }
    for (int i = 0; i < kTrimSlots && i < kOldSideSlots; i++) {
        trim->trimMaterials[i] = record->Slots[i].Material;
        trim->trimColours[i] = record->Slots[i].Colour;
        trim->trimScales[i][0] = record->Slots[i].Scales[0];
        trim->trimScales[i][1] = record->Slots[i].Scales[1];
    }
}

// The two faces of a segment as the point kept them: face 1 its side A, face 2 its side B.
void TakePointFinishes(const PathPoint* p, FaceFinishes* finishes) {
    finishes->face1Finish = {p->Colour, p->Material, p->TextureScales[0][0], p->TextureScales[0][1]};
    finishes->face2Finish = {p->Colour2, p->Material2, p->TextureScales[1][0], p->TextureScales[1][1]};
    CopyOldTrim(FindOldSideRecord(p, 1), finishes->face1Trim);
    CopyOldTrim(FindOldSideRecord(p, 2), finishes->face2Trim);
}

void ClearOldTrimFields(PathPoint* p) {
    if (p->Link1 == kOldSideMarker) {
        p->Link1 = 0;
    }
    if (p->Link2 == kOldSideMarker) {
        p->Link2 = 0;
    }
}

void GreyTopAndEnds(WallSide* side) {
    const MaterialSlot grey = {{kOldTopGrey, kOldTopGrey, kOldTopGrey}, 0, 100, 100};
    side->topFinish = side->startFinish = side->endFinish = grey;
    side->topMapping = side->startMapping = side->endMapping = MappingPair{};
}

void ConvertPointFinishes(Layer* layer) {
    RoomSet* set = layer ? layer->Rooms : nullptr;
    if (!set || !set->wallSides || set->wallSideCount <= 0) {
        return;
    }
    int32_t i = 0;
    for (const Segment& s : WallSegments(layer)) {
        if (i >= set->wallSideCount) {
            break;
        }
        WallSide* side = &set->wallSides[i++];
        TakePointFinishes(s.p, &side->finishes);
        for (int32_t k = 0; side->sections && k < side->sectionCount; k++) {
            TakePointFinishes(s.p, &side->sections[k].finishes);
        }
        GreyTopAndEnds(side);
    }
    // The side records go with their points' fields, the end points of open walls included.
    for (PlanObject* obj = layer->FirstObject; obj; obj = obj->Next) {
        if (obj->Kind == ObjectKind::Wall) {
            for (PathPoint* p = obj->FirstPoint; p; p = p->Next) {
                ClearOldTrimFields(p);
            }
        }
    }
}

void KeyWallPoints(Layer* layer) {
    for (PlanObject* obj = layer->FirstObject; obj; obj = obj->Next) {
        if (obj->Kind == ObjectKind::Wall) {
            for (PathPoint* p = obj->FirstPoint; p; p = p->Next) {
                p->Link1 = (int32_t)p->Serial;
            }
        }
    }
    RoomSet* set = layer->Rooms;
    if (!set || !set->wallSides) {
        return;
    }
    int32_t i = 0;
    for (const Segment& s : WallSegments(layer)) {
        if (i >= set->wallSideCount) {
            break;
        }
        set->wallSides[i++].segmentKey = s.p->Link1;
    }
}

bool IsOldFloorWall(const PlanObject* wall) {
    return wall->AccentColour.Red == 0;
}

float OldWallBaseOffset(const PlanObject* wall) {
    return wall->Elevation;
}

MaterialSlot OldFloorTopFinish(const PlanObject* wall) {
    return {wall->LineColour, wall->Material2, wall->TextureScales[0][0], wall->TextureScales[0][1]};
}

MaterialSlot OldFloorUndersideFinish(const PlanObject* wall) {
    return {wall->Colour3, wall->Material3, wall->TextureScales[1][0], wall->TextureScales[1][1]};
}

// The rooms and regions of older designs carry no slab, labels, floors or ceilings of their own.
void ResetOldRoomFlags(RoomSet* set) {
    RoomSurfaceBuilder surfaces(set);
    RoomLabelBatch labels;
    Room* tables[2] = {set->rooms, set->regions};
    const int32_t counts[2] = {set->roomCount, set->regionCount};
    for (int t = 0; t < 2; t++) {
        for (int32_t i = 0; tables[t] && i < counts[t]; i++) {
            Room* room = &tables[t][i];
            room->slabHeight = 0.0f;
            room->showArea = room->showDimensions = room->showName = 0;
            room->showFloor = room->showCeiling = 0;
            FormatRoomLabel(set, room);
            surfaces.BuildFloor(room);
            surfaces.BuildCeiling(room);
        }
    }
}

// Older walls measured their tops and their openings from the wall's base offset; today both
// stand on the floor, so they rise by it.
void RaiseOldWall(PlanObject* wall, const DesignSettings* settings) {
    const float offset = OldWallBaseOffset(wall);
    for (PathPoint* p = wall->FirstPoint; p; p = p->Next) {
        if (p->Next || wall->Closed) {
            RaiseWallHeights(p, offset);
        }
    }
    const float displayOffset = PlanUnitsToDisplay(offset, settings, false);
    for (PlanObject* child = wall->FirstChild; child; child = child->Next) {
        if (OpeningRecord* record = OpeningRecordOf(child)) {
            record->elevation += displayOffset;
        }
    }
    RegenerateWall(wall);
    FitWallAttachments(wall);
}

// An open floor wall of more than two points becomes a floor object through its points.
void MakeFloorFromOldWall(PlanObject* wall, Layer* layer) {
    if (wall->Closed || wall->PointCount <= 2) {
        return;
    }
    const RGB16 white = {0xFFFF, 0xFFFF, 0xFFFF};
    PlanObject* floor = CreatePlanObject(ObjectKind::Floor, 1, 1, &white, &white, 0.0f, kInsideFrameLineStyle, 0,
                                         nullptr, nullptr, nullptr, nullptr, layer, nullptr);
    if (!floor) {
        return;
    }
    for (const PathPoint* p = wall->FirstPoint; p; p = p->Next) {
        PathPoint* copy = CreatePathPoint(0, 0, 0, nullptr, p->X, p->Height, p->Y, nullptr, nullptr, floor);
        if (!copy) {
            FreePlanObject(floor);
            return;
        }
        AppendPathPoint(copy, floor);
    }
    floor->PlanBits = 2;
    floor->IntParams[0] |= 1;
    floor->Elevation = OldWallBaseOffset(wall);
    floor->Reflective = wall->Reflective;
    floor->Reflectivity = wall->Reflectivity;
    const MaterialSlot top = OldFloorTopFinish(wall);
    floor->Material2 = top.material;
    floor->Colour2 = top.colour;
    floor->TextureScales[0][0] = top.scaleU;
    floor->TextureScales[0][1] = top.scaleV;
    const MaterialSlot under = OldFloorUndersideFinish(wall);
    floor->Material3 = under.material;
    floor->Colour3 = under.colour;
    floor->TextureScales[1][0] = under.scaleU;
    floor->TextureScales[1][1] = under.scaleV;
    UpdateTextureProjection(floor);
    AssignRowLengths(floor);
    AddObjectToLayer(floor, layer);
    UpdateObjectBoundsAll(floor);
    RegenerateSideStrips(floor);
}

// A closed floor wall around rooms becomes the floor finish of every room of the perimeter that
// holds it.
void GiveRoomsOldFloorFinish(RoomSet* set, const PlanObject* wall) {
    int32_t region = -1;
    for (const PathPoint* p = wall->FirstPoint; p && region < 0; p = p->Next) {
        region = FindRoomOfWall(set, WallSegmentKey(p));
    }
    if (region < 0) {
        return;
    }
    for (int32_t i = 0; i < set->roomCount; i++) {
        Room* room = &set->rooms[i];
        if (FindRootRegion(set, room) != region) {
            continue;
        }
        room->showFloor = 1;
        room->reflectivity = wall->Reflectivity;
        room->floorFinish = OldFloorTopFinish(wall);
        room->floorUndersideFinish = OldFloorUndersideFinish(wall);
        room->floorMappings[0] = room->floorMappings[1] = MappingPair{};
        BuildRoomFloorSurfaces(set, room);
    }
}

void ConvertOldRoomData(Layer* layer, const DesignSettings* settings) {
    RoomSet* set = layer->Rooms;
    if (!set) {
        return;
    }
    ResetOldRoomFlags(set);
    std::vector<PlanObject*> walls;
    for (PlanObject* obj = layer->FirstObject; obj; obj = obj->Next) {
        if (obj->Kind == ObjectKind::Wall && obj->FirstPoint) {
            walls.push_back(obj);
        }
    }
    BeginWallFitBatch();
    for (PlanObject* wall : walls) {
        RaiseOldWall(wall, settings);
    }
    EndWallFitBatch();
    const bool roomsAround = set->rooms && set->roomCount > 0 && set->regions && set->regionCount > 0;
    for (PlanObject* wall : walls) {
        if (!IsOldFloorWall(wall)) {
            continue;
        }
        if (wall->Closed && roomsAround) {
            GiveRoomsOldFloorFinish(set, wall);
        } else {
            MakeFloorFromOldWall(wall, layer);
        }
    }
}

} // namespace

bool ConvertOlderFloorRooms(Layer* layer) {
    Document* doc = g_App.currentDocument;
    if (!layer || !doc || !doc->settings) {
        return false;
    }
    FreeRoomSet(layer->Rooms);
    layer->Rooms = BuildRoomSet(layer);
    if (!layer->Rooms) {
        return false;
    }
    ConvertPointFinishes(layer);
    KeyWallPoints(layer);
    RebuildRooms(layer);
    if (!layer->Rooms) {
        return false;
    }
    ConvertOldRoomData(layer, doc->settings);
    return true;
}

void ImportOldWallSidesAllFloors() {
    Document* doc = g_App.currentDocument;
    for (Layer* layer = doc ? doc->firstLayer : nullptr; layer; layer = layer->Next) {
        ConvertPointFinishes(layer);
    }
}

void KeyRoomWallSidesAllFloors() {
    Document* doc = g_App.currentDocument;
    for (Layer* layer = doc ? doc->firstLayer : nullptr; layer; layer = layer->Next) {
        KeyWallPoints(layer);
    }
}

void RefreshRoomDataAllFloors() {
    Document* doc = g_App.currentDocument;
    const DesignSettings* settings = doc ? doc->settings : nullptr;
    if (!settings) {
        return;
    }
    for (Layer* layer = doc->firstLayer; layer; layer = layer->Next) {
        ConvertOldRoomData(layer, settings);
    }
}
