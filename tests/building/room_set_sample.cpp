#include "room_set_sample.h"

#include <gtest/gtest.h>

#include "building/rooms/room_sets.h"
#include "core/base/memory.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"

namespace {

// Every field gets the next value, so that a field stored in another's place shows.
struct Counter {
    int32_t next = 1;
    int32_t Take() { return next++; }
    uint16_t Channel() { return (uint16_t)(1000 + Take()); }
    RGB16 Colour() { return RGB16{Channel(), Channel(), Channel()}; }
    MappingPair Mapping() { return MappingPair{Take(), Take()}; }
    MaterialSlot Slot() {
        MaterialSlot slot;
        slot.colour = Colour();
        slot.material = 100 + Take();
        slot.scaleU = (int16_t)(50 + Take());
        slot.scaleV = (int16_t)(50 + Take());
        return slot;
    }
    float Value() { return 0.5f * (float)Take(); }
};

template <typename T> T* Table(int32_t count, const char* tag) {
    return static_cast<T*>(AllocRecord(sizeof(T) * (size_t)count, tag));
}

void FillTrim(WallTrim* trim, Counter* n) {
    for (int i = 0; i < kTrimSlots; i++) {
        trim->trimMaterials[i] = 2000 + n->Take();
        trim->trimColours[i] = n->Colour();
        trim->trimScales[i][0] = (int16_t)n->Take();
        trim->trimScales[i][1] = (int16_t)n->Take();
        trim->trimMappings[i] = n->Mapping();
    }
}

bool FillFaces(FaceFinishes* faces, Counter* n) {
    faces->face1Finish = n->Slot();
    faces->face2Finish = n->Slot();
    faces->face1Mapping = n->Mapping();
    faces->face2Mapping = n->Mapping();
    faces->face1Trim = CreateWallTrim();
    faces->face2Trim = CreateWallTrim();
    if (!faces->face1Trim || !faces->face2Trim) {
        return false;
    }
    FillTrim(faces->face1Trim, n);
    FillTrim(faces->face2Trim, n);
    return true;
}

void FillRoom(Room* room, Counter* n, bool region) {
    room->outermost = region ? 1 : 0;
    room->showName = 1;
    room->showDimensions = 0;
    room->showArea = 1;
    room->autoRoof = region ? 1 : 0;
    room->clipLowerRoofs = 1;
    room->eaves = 0;
    room->roofPitch = n->Value();
    room->soffitDepth = n->Value();
    room->roofFinish = n->Slot();
    room->roofFinish2 = n->Slot();
    room->roofFinish3 = n->Slot();
    room->roofFinish4 = n->Slot();
    room->slabHeight = n->Value();
    room->foundationWidth = n->Value();
    room->showFloor = region ? 0 : 1;
    room->floorDepth = n->Value();
    room->reflectivity = n->Value();
    room->floorFinish = n->Slot();
    room->floorUndersideFinish = n->Slot();
    room->showCeiling = 1;
    room->ceilingFinish = n->Slot();
    for (FramingOptions* framing : {&room->roofFraming, &room->floorFraming}) {
        framing->flags = n->Take();
        for (float& value : framing->values) {
            value = n->Value();
        }
    }
    for (MappingPair& pair : room->roofMappings) {
        pair = n->Mapping();
    }
    for (MappingPair& pair : room->floorMappings) {
        pair = n->Mapping();
    }
    room->pointIndexCount = 4;
    room->pointIndices = Table<int32_t>(4, "RoomPointIndices");
    room->edgeKeyCount = 4;
    room->edgeKeys = Table<int32_t>(4, "RoomEdgeKeys");
    for (int32_t i = 0; i < 4 && room->pointIndices && room->edgeKeys; i++) {
        room->pointIndices[i] = i;
        room->edgeKeys[i] = 70 + i;
    }
}

} // namespace

PlanObject* MakeTrimProfile(float offset) {
    PlanObject* profile = CreatePlanObject(ObjectKind::Polyline, 0, 1, nullptr, nullptr, 1.0f, kInsideFrameLineStyle,
                                           0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    if (!profile) {
        return nullptr;
    }
    const float xs[3] = {0.0f, 1.5f, 2.0f};
    const float ys[3] = {0.0f, 0.5f, 3.0f};
    for (int i = 0; i < 3; i++) {
        AppendPathPoint(CreatePathPoint(1, 0, 0, nullptr, xs[i] + offset, 0.0f, ys[i], nullptr, nullptr, profile),
                        profile);
    }
    return profile;
}

RoomSet* MakeSampleRoomSet(Layer* layer, bool roomObjects) {
    RoomSet* set = CreateRoomSet(layer);
    if (!set) {
        return nullptr;
    }
    Counter n;
    const RoomPoint corners[5] = {{0, 0}, {120, 0}, {120, 96}, {0, 96}, {60, 0}};
    set->pointCount = 5;
    set->points = Table<RoomPoint>(5, "RoomPoints");
    set->wallSideCount = 2;
    set->wallSides = Table<WallSide>(2, "WallSides");
    set->segmentCount = 3;
    set->segments = Table<RoomSegment>(3, "RoomSegments");
    set->roomCount = 1;
    set->rooms = Table<Room>(1, "Rooms");
    set->regionCount = 1;
    set->regions = Table<Room>(1, "RoomRegions");
    if (!set->points || !set->wallSides || !set->segments || !set->rooms || !set->regions) {
        FreeRoomSet(set);
        return nullptr;
    }
    for (int i = 0; i < 5; i++) {
        set->points[i] = corners[i];
    }
    for (int32_t i = 0; i < 2; i++) {
        WallSide& side = set->wallSides[i];
        side.templateNumber = n.Take();
        side.topFinish = n.Slot();
        side.startFinish = n.Slot();
        side.endFinish = n.Slot();
        side.topMapping = n.Mapping();
        side.startMapping = n.Mapping();
        side.endMapping = n.Mapping();
        if (!FillFaces(&side.finishes, &n)) {
            FreeRoomSet(set);
            return nullptr;
        }
        side.segmentKey = 70 + i;
        side.thickness = 6.0f;
        side.startX = corners[i].x;
        side.startZ = corners[i].z;
        side.endX = corners[i + 1].x;
        side.endZ = corners[i + 1].z;
        side.startPoint = i;
        side.endPoint = i + 1;
        side.wallSerial = (uint32_t)(500 + i);
        side.startPointId = (uint32_t)(600 + 2 * i);
        side.endPointId = (uint32_t)(601 + 2 * i);
    }
    // The first side holds the junction at (60, 0), reached on face 2 by another wall.
    WallSide& first = set->wallSides[0];
    first.sectionCount = 1;
    first.sections = Table<WallSideSection>(1, "WallSideSections");
    if (!first.sections || !FillFaces(&first.sections[0].finishes, &n)) {
        FreeRoomSet(set);
        return nullptr;
    }
    WallSideSection& section = first.sections[0];
    section.point = 4;
    section.distance = 60.0f;
    section.faces = 2;
    section.face1Key = -1;
    section.face2Key = 73;
    section.face2X = 60.0f;
    section.face2Z = 3.0f;
    // Custom profiles on a side trim and a section trim; a plain marker without a profile beside.
    first.finishes.face1Trim->profileFlag1 = kCustomTrimProfile;
    first.finishes.face1Trim->profile1 = MakeTrimProfile(0.0f);
    first.finishes.face1Trim->profileFlag2 = 7;
    section.finishes.face2Trim->profileFlag2 = kCustomTrimProfile;
    section.finishes.face2Trim->profile2 = MakeTrimProfile(10.0f);

    const RoomSegment segments[3] = {{1, 0, 4, 70}, {1, 4, 1, 70}, {1, 1, 2, 71}};
    for (int i = 0; i < 3; i++) {
        set->segments[i] = segments[i];
    }

    Room& room = set->rooms[0];
    FillRoom(&room, &n, false);
    room.name = CopyText("Kitchen", "RoomName");
    Room& region = set->regions[0];
    FillRoom(&region, &n, true);
    region.roofSerialCount = 2;
    region.roofSerials = Table<uint32_t>(2, "RoomRoofSerials");
    region.offsetOutlineCount = 4;
    region.offsetOutline = Table<RoomPoint>(4, "RoomOffsetOutline");
    if (region.roofSerials && region.offsetOutline) {
        region.roofSerials[0] = 9001;
        region.roofSerials[1] = 9002;
        for (int i = 0; i < 4; i++) {
            region.offsetOutline[i] = RoomPoint{corners[i].x * 1.1f - 5.0f, corners[i].z * 1.1f - 5.0f};
        }
    }
    if (roomObjects) {
        room.labelObject = MakeTrimProfile(1.0f);
        room.floorSurface = MakeTrimProfile(2.0f);
        room.floorUnderside = MakeTrimProfile(3.0f);
        room.ceiling = MakeTrimProfile(4.0f);
    }
    return set;
}
