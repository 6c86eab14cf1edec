// Room sets in the design stream and in exchange files: the tag-700 record that carries a floor's
// rooms, wall perimeters and wall-side finishes through design, undo, recovery and template files,
// the private clipboard, and the exchange file add-ons read. One walk over the fields serves
// reading and writing in both formats; the formats differ in byte order, in the versions that
// added the framing blocks and the mapping pairs, and in the records of custom trim profiles.
#include "building/rooms/room_set_files.h"

#include <windows.h>

#include <cstdint>

#include "building/rooms/room_detection.h"
#include "building/rooms/room_geometry.h"
#include "building/rooms/room_labels.h"
#include "building/rooms/room_sets.h"
#include "building/rooms/room_surfaces.h"
#include "core/base/memory.h"
#include "core/ids/object_kinds.h"
#include "core/needs/needs_generation.h"
#include "core/needs/needs_rooms.h"
#include "core/needs/needs_scene.h"
#include "core/records/layers.h"
#include "core/records/palettes.h"
#include "core/records/plan_object.h"
#include "io/byte_stream.h"
#include "io/exchange_objects.h"
#include "io/exchange_values.h"
#include "io/object_records.h"
#include "io/object_tree.h"
#include "io/record_transfer.h"
#include "io/stream_modes.h"

namespace {

constexpr int16_t kRoomSetTag = 700;
constexpr int32_t kFirstRoomSetVersion = 11400;
constexpr int32_t kFirstExchangeRoomSetVersion = 14000;

// The two steps after the first version of the record: the framing blocks of rooms and regions
// came with the framing values of objects, the mapping pairs of every finish and trim with the
// surface materials (11410 and 11500 in design files, 14100 and 15000 in exchange files).
bool HasFramingBlocks(const Transfer& t) {
    return t.version >= t.format->framingVersion;
}

bool HasMappingPairs(const Transfer& t) {
    return t.version >= t.format->surfacesVersion;
}

// The fewest bytes each record can take in the stream, so that a stored count can be checked
// against the bytes left before anything is allocated for it.
constexpr int64_t kMinFinishBytes = 6 + 4 + 2 + 2;
constexpr int64_t kMinTrimBytes = 4 + 4 + kTrimSlots * (4 + 4 + 6);
constexpr int64_t kMinFaceBytes = 2 * (kMinFinishBytes + kMinTrimBytes);
constexpr int64_t kMinSectionBytes = 4 + 4 + 2 + 2 * (4 + 8) + kMinFaceBytes;
constexpr int64_t kMinWallSideBytes = 4 + 3 * kMinFinishBytes + kMinFaceBytes + 4 + 4 + 16 + 8 + 4 + 4 + 8;
constexpr int64_t kMinRoomBytes = 4 + 4 + 3 + 8 + 4 * kMinFinishBytes + 8 + 1 + 8 + 2 * kMinFinishBytes + 1 +
                                  kMinFinishBytes + 4 * 4;

// While a template is written, a finish that refers to a palette entry is stored as what the entry
// holds: its colour and scales replace the finish's own in memory too, and the stored material is
// the entry's texture. The finish itself keeps its reference.
// Exchange files keep every reference as it is: add-ons read the design's palettes with it.
int32_t StoredMaterial(const Transfer& t, int32_t material, RGB16* colour, int16_t* scaleU, int16_t* scaleV) {
    if (t.format->littleEndian || !g_Modes.ResolvePalettes || !IsPaletteRef(material)) {
        return material;
    }
    int16_t scales[2] = {*scaleU, *scaleV};
    ResolvePaletteSlot(&material, colour, scales);
    *scaleU = scales[0];
    *scaleV = scales[1];
    return material;
}

void XferMapping(const Transfer& t, MappingPair* pair) {
    XferInt32(t, &pair->mappingA);
    XferInt32(t, &pair->mappingB);
}

// A finish: colour, material, then (wall sides and sections only, from 11500) its mapping pair,
// then the scales. Rooms keep their mapping pairs at the end of their record instead.
void XferFinish(const Transfer& t, MaterialSlot* slot, MappingPair* mapping) {
    int32_t stored = 0;
    if (!t.reading) {
        stored = StoredMaterial(t, slot->material, &slot->colour, &slot->scaleU, &slot->scaleV);
    }
    XferColour(t, &slot->colour);
    XferMaterialRef(t, t.reading ? &slot->material : &stored);
    if (mapping && HasMappingPairs(t)) {
        XferMapping(t, mapping);
    }
    XferInt16(t, &slot->scaleU);
    XferInt16(t, &slot->scaleV);
}

// Whether a profile object goes out with its trim. An exchange file written for an add-on that
// takes only the selection carries no other object; the marker is then stored as none, since a
// custom marker must be followed by the object.
bool ProfileTravels(const Transfer& t, PlanObject* profile) {
    return profile && (!t.format->littleEndian || IsExchangeWritable(profile));
}

// A custom trim profile: its marker and, for the custom marker, the object record with its tag
// (200 in design files, 300 in exchange files). A custom marker whose object is missing is stored
// as 0, so that no reader waits for an object.
void WriteTrimProfile(const Transfer& t, int32_t flag, PlanObject* profile) {
    int32_t stored = flag;
    if (flag == kCustomTrimProfile && !ProfileTravels(t, profile)) {
        stored = 0;
    }
    XferInt32(t, &stored);
    if (stored == kCustomTrimProfile) {
        // On the clipboard only selected objects are written; the part is selected for its writing.
        t.format->writeObject(profile);
    }
}

// The profile belongs to the trim, so it is kept in no layer. An object the object reader refuses
// (the stream still sound) leaves the trim without that profile.
void ReadTrimProfile(const Transfer& t, int32_t* flag, PlanObject** profile, Layer* layer) {
    XferInt32(t, flag);
    if (*flag != kCustomTrimProfile || StreamDamaged()) {
        return;
    }
    // The writer always follows the custom marker with an object record; anything else means the
    // rest of the record can no longer be found.
    if (!ExpectTag(t, t.format->objectTag)) {
        return;
    }
    PlanObject* obj = t.format->readObject(layer, false);
    if (obj) {
        SetLayerOfTree(obj, nullptr);
        *profile = obj;
    }
}

void XferTrimSlots(const Transfer& t, WallTrim* trim) {
    for (int i = 0; i < kTrimSlots; i++) {
        int32_t stored = 0;
        if (!t.reading) {
            stored = StoredMaterial(t, trim->trimMaterials[i], &trim->trimColours[i], &trim->trimScales[i][0],
                                    &trim->trimScales[i][1]);
        }
        XferMaterialRef(t, t.reading ? &trim->trimMaterials[i] : &stored);
        XferInt16s(t, trim->trimScales[i], 2);
        XferColour(t, &trim->trimColours[i]);
    }
    if (HasMappingPairs(t)) {
        for (int i = 0; i < kTrimSlots; i++) {
            XferMapping(t, &trim->trimMappings[i]);
        }
    }
}

// One trim record. Readers always expect it, so a side that lost its trim is stored with the
// defaults of a new one.
void WriteWallTrim(const Transfer& t, WallTrim* trim) {
    WallTrim defaults = {};
    if (!trim) {
        InitWallTrim(&defaults);
        trim = &defaults;
    }
    WriteTrimProfile(t, trim->profileFlag1, trim->profile1);
    WriteTrimProfile(t, trim->profileFlag2, trim->profile2);
    XferTrimSlots(t, trim);
}

// Allocates a zero-filled trim and reads the record into it; null (stream marked damaged) on
// damaged data or when memory runs out.
WallTrim* ReadWallTrim(const Transfer& t, Layer* layer) {
    WallTrim* trim = AllocRecordOf<WallTrim>("WallTrim");
    if (!trim) {
        MarkStreamDamaged();
        return nullptr;
    }
    ReadTrimProfile(t, &trim->profileFlag1, &trim->profile1, layer);
    if (!StreamDamaged()) {
        ReadTrimProfile(t, &trim->profileFlag2, &trim->profile2, layer);
    }
    if (!StreamDamaged()) {
        XferTrimSlots(t, trim);
    }
    if (StreamDamaged()) {
        FreeWallTrim(trim);
        return nullptr;
    }
    return trim;
}

void XferTrim(const Transfer& t, WallTrim** trim, Layer* layer) {
    if (t.reading) {
        *trim = ReadWallTrim(t, layer);
    } else {
        WriteWallTrim(t, *trim);
    }
}

void XferFaceFinishes(const Transfer& t, FaceFinishes* finishes, Layer* layer) {
    XferFinish(t, &finishes->face1Finish, &finishes->face1Mapping);
    XferTrim(t, &finishes->face1Trim, layer);
    if (t.reading && StreamDamaged()) {
        return;
    }
    XferFinish(t, &finishes->face2Finish, &finishes->face2Mapping);
    XferTrim(t, &finishes->face2Trim, layer);
}

// A counted table: int32 count, then the entries. The writer stores 0 for a missing table. The
// reader leaves a count of 0 or less as no table and otherwise allocates the entries zero-filled,
// after checking that they can fit in what is left of the data; the count is set together with the
// table, so that a table cut short is still freed whole. False (stream marked damaged) on damage or
// when memory runs out.
template <typename T, typename Entry>
bool XferTable(const Transfer& t, int32_t* count, T** table, int64_t minEntryBytes, const char* tag,
               Entry xferEntry) {
    if (!t.reading) {
        int32_t stored = *table && *count > 0 ? *count : 0;
        XferInt32(t, &stored);
        for (int32_t i = 0; i < stored; i++) {
            xferEntry(&(*table)[i]);
        }
        return true;
    }
    int32_t stored = 0;
    XferInt32(t, &stored);
    if (StreamDamaged()) {
        return false;
    }
    if (stored <= 0) {
        return true;
    }
    if ((int64_t)stored * minEntryBytes > StreamBytesLeft()) {
        MarkStreamDamaged();
        return false;
    }
    T* entries = static_cast<T*>(AllocRecord(sizeof(T) * (size_t)stored, tag));
    if (!entries) {
        // The entries cannot be skipped without reading them: the rest of the record is lost.
        MarkStreamDamaged();
        return false;
    }
    *table = entries;
    *count = stored;
    for (int32_t i = 0; i < stored && !StreamDamaged(); i++) {
        xferEntry(&entries[i]);
    }
    return !StreamDamaged();
}

void XferPoint(const Transfer& t, RoomPoint* point) {
    XferFloat(t, &point->x);
    XferFloat(t, &point->z);
}

void XferSection(const Transfer& t, WallSideSection* section, Layer* layer) {
    XferInt32(t, &section->point);
    XferFloat(t, &section->distance);
    XferInt16(t, &section->faces);
    XferInt32(t, &section->face1Key);
    XferFloat(t, &section->face1X);
    XferFloat(t, &section->face1Z);
    XferInt32(t, &section->face2Key);
    XferFloat(t, &section->face2X);
    XferFloat(t, &section->face2Z);
    XferFaceFinishes(t, &section->finishes, layer);
}

void XferWallSide(const Transfer& t, WallSide* side, Layer* layer) {
    XferInt32(t, &side->templateNumber);
    XferFinish(t, &side->topFinish, &side->topMapping);
    XferFinish(t, &side->startFinish, &side->startMapping);
    XferFinish(t, &side->endFinish, &side->endMapping);
    XferFaceFinishes(t, &side->finishes, layer);
    XferInt32(t, &side->segmentKey);
    XferFloat(t, &side->thickness);
    XferFloat(t, &side->startX);
    XferFloat(t, &side->startZ);
    XferFloat(t, &side->endX);
    XferFloat(t, &side->endZ);
    XferInt32(t, &side->startPoint);
    XferInt32(t, &side->endPoint);
    if (!XferTable(t, &side->sectionCount, &side->sections, kMinSectionBytes, "WallSideSections",
                   [&](WallSideSection* section) { XferSection(t, section, layer); })) {
        return;
    }
    XferUInt32(t, &side->wallSerial);
    XferUInt32(t, &side->startPointId);
    XferUInt32(t, &side->endPointId);
}

void XferSegment(const Transfer& t, RoomSegment* segment) {
    XferInt32(t, &segment->faceCount);
    XferInt32(t, &segment->startPoint);
    XferInt32(t, &segment->endPoint);
    XferInt32(t, &segment->segmentKey);
}

// Words 8 and 9, then the flag word, then words 2 to 7: the order of an object's framing block.
void XferFraming(const Transfer& t, FramingOptions* framing) {
    XferFloats(t, &framing->values[6], 2);
    XferInt32(t, &framing->flags);
    XferFloats(t, framing->values, 6);
}

void XferRoom(const Transfer& t, Room* room) {
    XferUInt8(t, &room->outermost);
    XferUInt8(t, &room->showName);
    XferUInt8(t, &room->showDimensions);
    XferUInt8(t, &room->showArea);
    if (t.reading) {
        room->name = t.format->readText(kMaxTextFieldLength, "RoomName", false);
        if (StreamDamaged()) {
            return;
        }
    } else {
        t.format->writeText(room->name);
    }
    XferUInt8(t, &room->autoRoof);
    XferUInt8(t, &room->clipLowerRoofs);
    XferUInt8(t, &room->eaves);
    XferFloat(t, &room->roofPitch);
    XferFloat(t, &room->soffitDepth);
    XferFinish(t, &room->roofFinish, nullptr);
    XferFinish(t, &room->roofFinish2, nullptr);
    XferFinish(t, &room->roofFinish3, nullptr);
    XferFinish(t, &room->roofFinish4, nullptr);
    XferFloat(t, &room->slabHeight);
    XferFloat(t, &room->foundationWidth);
    XferUInt8(t, &room->showFloor);
    XferFloat(t, &room->floorDepth);
    XferFloat(t, &room->reflectivity);
    XferFinish(t, &room->floorFinish, nullptr);
    XferFinish(t, &room->floorUndersideFinish, nullptr);
    XferUInt8(t, &room->showCeiling);
    XferFinish(t, &room->ceilingFinish, nullptr);
    if (!XferTable(t, &room->roofSerialCount, &room->roofSerials, 4, "RoomRoofSerials",
                   [&](uint32_t* serial) { XferUInt32(t, serial); }) ||
        !XferTable(t, &room->edgeKeyCount, &room->edgeKeys, 4, "RoomEdgeKeys",
                   [&](int32_t* key) { XferInt32(t, key); }) ||
        !XferTable(t, &room->offsetOutlineCount, &room->offsetOutline, 8, "RoomOffsetOutline",
                   [&](RoomPoint* point) { XferPoint(t, point); }) ||
        !XferTable(t, &room->pointIndexCount, &room->pointIndices, 4, "RoomPointIndices",
                   [&](int32_t* index) { XferInt32(t, index); })) {
        return;
    }
    if (HasFramingBlocks(t)) {
        XferFraming(t, &room->roofFraming);
        XferFraming(t, &room->floorFraming);
    }
    if (HasMappingPairs(t)) {
        for (MappingPair& pair : room->roofMappings) {
            XferMapping(t, &pair);
        }
        for (MappingPair& pair : room->floorMappings) {
            XferMapping(t, &pair);
        }
    }
}

bool XferRoomSetBody(const Transfer& t, RoomSet* set, Layer* layer) {
    return XferTable(t, &set->pointCount, &set->points, 8, "RoomPoints",
                     [&](RoomPoint* point) { XferPoint(t, point); }) &&
           XferTable(t, &set->wallSideCount, &set->wallSides, kMinWallSideBytes, "WallSides",
                     [&](WallSide* side) { XferWallSide(t, side, layer); }) &&
           XferTable(t, &set->segmentCount, &set->segments, 16, "RoomSegments",
                     [&](RoomSegment* segment) { XferSegment(t, segment); }) &&
           XferTable(t, &set->roomCount, &set->rooms, kMinRoomBytes, "Rooms",
                     [&](Room* room) { XferRoom(t, room); }) &&
           XferTable(t, &set->regionCount, &set->regions, kMinRoomBytes, "RoomRegions",
                     [&](Room* region) { XferRoom(t, region); });
}

bool IsPointIndex(const RoomSet* set, int32_t index) {
    return index >= 0 && index < set->pointCount;
}

bool OutlineIndicesValid(const RoomSet* set, const Room* rooms, int32_t count) {
    for (int32_t i = 0; rooms && i < count; i++) {
        for (int32_t k = 0; rooms[i].pointIndices && k < rooms[i].pointIndexCount; k++) {
            if (!IsPointIndex(set, rooms[i].pointIndices[k])) {
                return false;
            }
        }
    }
    return true;
}

// Everything that follows a point index trusts it to lie in the point table, so a set whose
// indices do not is damaged.
bool PointIndicesValid(const RoomSet* set) {
    for (int32_t i = 0; set->wallSides && i < set->wallSideCount; i++) {
        const WallSide& side = set->wallSides[i];
        if (!IsPointIndex(set, side.startPoint) || !IsPointIndex(set, side.endPoint)) {
            return false;
        }
        for (int32_t j = 0; side.sections && j < side.sectionCount; j++) {
            if (!IsPointIndex(set, side.sections[j].point)) {
                return false;
            }
        }
    }
    for (int32_t i = 0; set->segments && i < set->segmentCount; i++) {
        if (!IsPointIndex(set, set->segments[i].startPoint) || !IsPointIndex(set, set->segments[i].endPoint)) {
            return false;
        }
    }
    return OutlineIndicesValid(set, set->rooms, set->roomCount) &&
           OutlineIndicesValid(set, set->regions, set->regionCount);
}

// What is not stored is derived again once a set is installed: areas, bounds and the order of
// rooms and regions, the parents, the rooms' surfaces and labels and the outer walls' inward faces.
void DeriveRoomSetData(RoomSet* set) {
    for (int32_t i = 0; set->rooms && i < set->roomCount; i++) {
        Room* room = &set->rooms[i];
        room->area = ComputeRoomArea(set, room);
        ComputeRoomBounds(set, room, room->bounds);
    }
    if (set->rooms) {
        SortRoomsByArea(set->rooms, 0, set->roomCount);
        for (int32_t i = 0; i < set->roomCount; i++) {
            set->rooms[i].netArea = ComputeNetRoomArea(set, i);
        }
    }
    for (int32_t i = 0; set->regions && i < set->regionCount; i++) {
        Room* region = &set->regions[i];
        ComputeRoomBounds(set, region, region->bounds);
        region->area = ComputeRoomArea(set, region);
    }
    if (set->regions) {
        SortRoomsByArea(set->regions, 0, set->regionCount);
    }
    LinkRoomParents(set);
    RoomLabelBatch labels;
    for (int32_t i = 0; set->rooms && i < set->roomCount; i++) {
        BuildRoomFloorSurfaces(set, &set->rooms[i]);
        BuildRoomCeiling(set, &set->rooms[i]);
        FormatRoomLabel(set, &set->rooms[i]);
    }
    MarkWallInteriorSides(set);
}

// The 3D records of a floor's walls point into the finishes of the set they were built against;
// whenever that set is replaced they are dropped and the walls, whose faces show the new set's
// finishes and floor depths, are fitted and built again. The drop comes before the fitting, not
// only with the refresh after it: an attachment that no longer fits is removed with a message,
// whose loop can paint the 3D view while the old set is already gone.
void RefreshFloorWalls(Layer* layer) {
    BeginWallFitBatch();
    for (PlanObject* obj = layer->FirstObject; obj; obj = obj->Next) {
        if (obj->Kind == ObjectKind::Wall) {
            DropObjectSceneRecords(obj);
            FitWallAttachments(obj);
            RefreshObject3D(obj);
        }
    }
    EndWallFitBatch();
}

// Reads the body of a record whose tag was read into a new set owned by `owner` (null: detached).
// Null, the stream marked damaged, on damaged or cut-short data or when memory runs out.
RoomSet* ReadRoomSetBody(const Transfer& t, Layer* owner, Layer* layer) {
    if (StreamDamaged()) {
        return nullptr;
    }
    RoomSet* set = CreateRoomSet(owner);
    if (!set) {
        MarkStreamDamaged();
        return nullptr;
    }
    if (!XferRoomSetBody(t, set, layer) || !PointIndicesValid(set)) {
        MarkStreamDamaged();
        FreeRoomSet(set);
        return nullptr;
    }
    return set;
}

} // namespace

void WriteRoomSet(Layer* layer) {
    if (!layer || !layer->Rooms || g_Stream.WriteVersion < kFirstRoomSetVersion) {
        return;
    }
    StreamWriteInt16(kRoomSetTag);
    XferRoomSetBody(WriteTransfer(), layer->Rooms, layer);
}

RoomSet* ReadRoomSet(Layer* layer, uint8_t attach) {
    // Without a floor the record is still read, detached: its tag is already taken, and a record
    // left unread would be taken for what follows it.
    if (!layer) {
        attach = 0;
    }
    if (attach) {
        FreeRoomSet(layer->Rooms);
        layer->Rooms = nullptr;
    }
    RoomSet* set = ReadRoomSetBody(ReadTransfer(), attach ? layer : nullptr, layer);
    if (attach) {
        if (set) {
            layer->Rooms = set;
            DeriveRoomSetData(set);
        }
        RefreshFloorWalls(layer);
    }
    return set;
}

void WriteExchangeRoomSet(Layer* layer) {
    if (!layer || !layer->Rooms || g_Stream.WriteVersion < kFirstExchangeRoomSetVersion) {
        return;
    }
    WriteInt16(kExchangeRoomSetTag);
    XferRoomSetBody(ExchangeWriteTransfer(), layer->Rooms, layer);
}

bool ReadExchangeRoomSet(Layer* layer) {
    // Custom profiles are read as objects of the floor (then taken out of it): without a floor
    // there is nothing to read them into.
    if (!layer) {
        return false;
    }
    // The whole record is read before anything changes, so that a damaged one leaves the floor as
    // it was.
    RoomSet* set = ReadRoomSetBody(ExchangeReadTransfer(), layer, layer);
    if (!set) {
        return false;
    }
    FreeRoomSet(layer->Rooms);
    layer->Rooms = set;
    // The walls keep their 3D records: an add-on reading the file builds none.
    DeriveRoomSetData(set);
    return true;
}
