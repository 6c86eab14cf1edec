// Exchange object records: the header and point layouts of every exchange version, the wall-side
// records of older wall points, the object trees, and the reading of one record back into a live,
// regenerated object.
#include "io/exchange_objects.h"

#include <cstring>

#include "core/app/app_state.h"
#include "core/base/memory.h"
#include "core/edits/selection.h"
#include "core/geometry/object_bounds.h"
#include "core/ids/object_kinds.h"
#include "core/needs/needs_cabinets.h"
#include "core/needs/needs_generation.h"
#include "core/records/document.h"
#include "core/records/layers.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/records/plant_info.h"
#include "core/settings/design_settings.h"
#include "io/byte_stream.h"
#include "io/exchange_records.h"
#include "io/exchange_values.h"
#include "io/material_refs.h"
#include "io/object_fixups.h"
#include "io/object_records.h"
#include "io/object_tree.h"

namespace {

// The smallest point record of any version: the rows of version 5000 with plain material ids.
constexpr int32_t kMinPointBytes = 4 + 2 + 4 + 1 + 48 + 2 * (4 + 4 + 6) + 20 + 4 + 20 + 4 + 8;

// Wall-side records of wall points at versions 8000 to 12000.
constexpr int32_t kSideObjectMarker = 65536;
constexpr int kSideMaterialGroups = 5;

// The cabinet header a cabinet group keeps in KindData: its little-endian image, with the
// group's elevation in the last four bytes.
constexpr int32_t kCabinetHeaderSize = 158;
constexpr int32_t kCabinetHeaderElevation = 154;

bool SingleObject(const Transfer& t) {
    return t.reading ? g_App.singleObjectRead != 0 : g_App.singleObjectExchange != 0;
}

void XferText(const Transfer& t, char** text) {
    if (t.reading) {
        char* read = ReadExchangeText(kMaxExchangeText, "PlanObject.Text");
        if (!StreamDamaged()) {
            FreeRecord(*text);
            *text = read;
        }
    } else {
        WriteExchangeText(*text);
    }
}

void XferMaterialGroup(const Transfer& t, int32_t* material, int16_t* scales, RGB16* colour) {
    XferExchangeMaterial(t, material, MaterialRule::A);
    XferInt16s(t, scales, 2);
    XferColour(t, colour);
}

// The header fields after the object id, in the layout of the transfer's version.
void XferHeader(const Transfer& t, PlanObject* obj) {
    const int32_t v = t.version;
    XferInt16(t, &obj->Kind);
    XferInt32(t, &obj->Subkind);
    XferUInt8(t, &obj->Closed);
    if (v >= 9000) {
        XferUInt8(t, &obj->Selectable);
    }
    XferObjectDrawing(t, obj);
    XferExchangeMaterial(t, &obj->Material, MaterialRule::A);
    XferInt16s(t, obj->TextureScales[4], 2);
    XferFloats(t, obj->TextureFrame, 8);
    XferInt16(t, &obj->TextureProjection);
    XferFloat(t, &obj->Age);
    XferMaterialGroup(t, &obj->Material2, obj->TextureScales[0], &obj->Colour2);
    XferMaterialGroup(t, &obj->Material3, obj->TextureScales[1], &obj->Colour3);
    XferMaterialGroup(t, &obj->Material4, obj->TextureScales[2], &obj->Colour4);
    XferMaterialGroup(t, &obj->Material5, obj->TextureScales[3], &obj->Colour5);
    XferFloat(t, &obj->Elevation);
    XferUInt8(t, &obj->FloatAboveTerrain);
    XferInt32(t, &obj->PlanBits);
    XferFloats(t, obj->Params, 5);
    XferInt32s(t, obj->IntParams, 2);
    if (v >= 8000) {
        XferText(t, &obj->Text1);
    }
    if (v > 12000) {
        XferText(t, &obj->Text2);
    }
    if (v == 8000 && SingleObject(t)) {
        XferInt32(t, &obj->ReflectionRef);
    }
    if (v >= 9000) {
        // Only a group has a group id; any other object writes 0 and ignores what it reads.
        int32_t groupId = obj->Kind == ObjectKind::Group ? obj->GroupCode : 0;
        XferInt32(t, &groupId);
        if (t.reading && obj->Kind == ObjectKind::Group) {
            obj->GroupCode = groupId;
        }
    }
    XferObjectHeaderTail(t, obj);
}

// Point rows before the wall-side values.
void XferPointHead(const Transfer& t, PathPoint* p) {
    XferInt16(t, &p->SegmentKind);
    XferInt32(t, &p->SegmentInt);
    XferPointPlace(t, p);
    XferMaterialGroup(t, &p->Material, p->TextureScales[0], &p->Colour);
    XferMaterialGroup(t, &p->Material2, p->TextureScales[1], &p->Colour2);
    XferFloats(t, p->TextureCoords, 2);
    XferFloat(t, &p->DistanceAlongRow);
    XferFloat(t, &p->RowLength);
    XferFloat(t, &p->Elevation);
    XferInt16(t, &p->SegmentOption);
    XferInt16(t, &p->SegmentOption2);
    XferFloats(t, p->SegmentParams, 5);
    XferInt32(t, &p->SegmentFlags);
}

// Walls of versions 8000 to 12000 carry two wall-side records per point instead of two integers.
bool HasWallSideRecords(const PlanObject* obj, int32_t version) {
    return obj->Kind == ObjectKind::Wall && version >= 8000 && version <= 12000;
}

void WriteEmptyWallSides(int32_t version) {
    WriteInt16(kExchangeWallSidesBeginTag);
    for (int side = 0; side < 2; side++) {
        WriteInt32(0);
        WriteInt32(0);
        if (version >= 9000) {
            for (int group = 0; group < kSideMaterialGroups; group++) {
                WriteMaterialRefQxf(0);
                for (int i = 0; i < 5; i++) {
                    WriteInt16(0);
                }
            }
        }
    }
    WriteInt16(kExchangeWallSidesEndTag);
}

// One marker of a returned wall-side record, with the object it may announce. The program keeps
// no objects on wall sides: such an object is read and let go.
bool ReadSideMarker(Layer* layer) {
    int32_t marker = ReadInt32();
    if (!StreamDamaged() && marker == kSideObjectMarker) {
        FreePlanObject(ReadExchangeSideObject(layer));
    }
    return !StreamDamaged();
}

// Reads the two wall-side records of a point; the point keeps wall-side values of 0.
bool ReadWallSides(Layer* layer, int32_t version) {
    if (!ExpectExchangeTag(kExchangeWallSidesBeginTag)) {
        return false;
    }
    for (int side = 0; side < 2; side++) {
        if (!ReadSideMarker(layer) || !ReadSideMarker(layer)) {
            return false;
        }
        if (version >= 9000) {
            for (int group = 0; group < kSideMaterialGroups; group++) {
                ReadMaterialRefQxf();
                for (int i = 0; i < 5; i++) {
                    ReadInt16();
                }
            }
        }
    }
    return ExpectExchangeTag(kExchangeWallSidesEndTag);
}

// The lowest version that carries the object.
int32_t MinimumVersion(const PlanObject* obj) {
    const int16_t kind = obj->Kind;
    if (kind == ObjectKind::Plant && obj->Subkind == kSubkindCustomPlant) {
        return 7500;
    }
    if ((kind == ObjectKind::Cutout && obj->Subkind == kSubkindDeckCutout) ||
        (kind == ObjectKind::Group && obj->Subkind == kSubkindPoolGroup)) {
        return 10000;
    }
    if (kind == ObjectKind::Group &&
        (obj->Material == ObjectKind::CustomCeiling || obj->Subkind == kSubkindTurnedCeiling ||
         obj->Subkind == kSubkindImportedMesh)) {
        return 12000;
    }
    if (kind == ObjectKind::IslandCabinet) {
        return obj->IntParams[0] == 227 ? 14200 : 14000;
    }
    if (kind == ObjectKind::FloorJoist || kind == ObjectKind::FramingBeam || kind == ObjectKind::FramingColumn ||
        kind == 226) {
        return 14100;
    }
    if (kind == ObjectKind::AnimationPath) {
        return 14200;
    }
    return 5000;
}

// The group's cabinet header after tag 306, with the group's elevation written into it first.
void WriteCabinetGroupHeader(PlanObject* group) {
    uint8_t header[kCabinetHeaderSize] = {};
    uint8_t* kept = static_cast<uint8_t*>(group->KindData);
    if (kept) {
        PutLittleFloat(kept + kCabinetHeaderElevation, group->Elevation);
        memcpy(header, kept, sizeof header);
    } else {
        PutLittleFloat(header + kCabinetHeaderElevation, group->Elevation);
    }
    WriteInt32(kCabinetHeaderSize);
    StreamWrite(header, kCabinetHeaderSize);
}

float LayerHeight(const Layer* layer) {
    return layer ? layer->Height : kDefaultFloorHeight;
}

// A fence of a file before 8000 has none of its own values: it takes the design's defaults.
void ApplyOldFenceDefaults(PlanObject* fence) {
    if (const DesignSettings* s = CurrentDesignSettings()) {
        const float defaults[5] = {s->FenceSpanLength, s->FenceSpanHeight, s->FencePostHeight, s->FencePostWidth,
                                   s->FenceGateHeight};
        memcpy(fence->Params, defaults, sizeof defaults);
    }
    const RGB16 unset = {0xFFFF, 0xFFFF, 0xFFFF};
    fence->Material2 = 850;
    fence->Material3 = 850;
    fence->Material4 = 2200;
    for (int slot = 0; slot < 3; slot++) {
        fence->TextureScales[slot][0] = 100;
        fence->TextureScales[slot][1] = 100;
    }
    fence->Colour2 = unset;
    fence->Colour3 = unset;
    fence->Colour4 = unset;
}

void RegenerateByReadKind(PlanObject* obj, Layer* layer, int32_t version) {
    if (obj->Kind == ObjectKind::Wall) {
        if ((int)(obj->Params[0] + 0.5f) <= 0) {
            obj->Params[0] = LayerHeight(layer);
        }
        if (!(obj->Params[1] >= 6.0f)) {
            obj->Params[1] = 16.0f;  // also for a thickness that is not a number
        }
    } else if (obj->Kind == ObjectKind::Fence && version < 8000) {
        ApplyOldFenceDefaults(obj);
    }
    RegenerateExchangeObject(obj);
}

} // namespace

void WriteExchangeObjectHeader(PlanObject* obj) {
    if (!obj) {
        return;
    }
    RefreshPaletteValues(obj->Material, &obj->FillColour, &obj->LineColour, obj->TextureScales[4]);
    RefreshPaletteValues(obj->Material2, &obj->Colour2, nullptr, obj->TextureScales[0]);
    RefreshPaletteValues(obj->Material3, &obj->Colour3, nullptr, obj->TextureScales[1]);
    RefreshPaletteValues(obj->Material4, &obj->Colour4, nullptr, obj->TextureScales[2]);
    RefreshPaletteValues(obj->Material5, &obj->Colour5, nullptr, obj->TextureScales[3]);
    WriteInt32((int32_t)obj->Serial);
    XferHeader(ExchangeWriteTransfer(), obj);
}

void ReadExchangeObjectHeader(PlanObject* obj) {
    if (!obj) {
        return;
    }
    const Transfer t = ExchangeReadTransfer();
    uint32_t serial = obj->Serial;
    XferUInt32(t, &serial);
    XferHeader(t, obj);
    if (StreamDamaged()) {
        return;
    }
    // The stored id replaces the one the object was created with, which goes back to the design.
    obj->Serial = serial;
    if (DesignSettings* settings = CurrentDesignSettings()) {
        settings->NextObjectId--;
    }
}

void WriteExchangePoints(PlanObject* obj) {
    if (!obj) {
        return;
    }
    int32_t count = 0;
    for (const PathPoint* p = obj->FirstPoint; p; p = p->Next) {
        count++;
    }
    WriteInt32(count);
    const Transfer t = ExchangeWriteTransfer();
    const bool sideRecords = HasWallSideRecords(obj, t.version);
    for (PathPoint* p = obj->FirstPoint; p; p = p->Next) {
        RefreshPaletteValues(p->Material, &p->Colour, nullptr, p->TextureScales[0]);
        RefreshPaletteValues(p->Material2, &p->Colour2, nullptr, p->TextureScales[1]);
        WriteInt32((int32_t)p->Serial);
        XferPointHead(t, p);
        if (sideRecords) {
            WriteEmptyWallSides(t.version);
        } else {
            XferInt32(t, &p->Link1);
            XferInt32(t, &p->Link2);
        }
        XferPointTail(t, p);
    }
}

void ReadExchangePoints(PlanObject* obj, Layer* layer) {
    if (!obj || StreamDamaged()) {
        return;
    }
    int32_t count = ReadInt32();
    if (StreamDamaged()) {
        return;
    }
    if (count < 0 || (int64_t)count * kMinPointBytes > StreamBytesLeft()) {
        MarkStreamDamaged();
        return;
    }
    const Transfer t = ExchangeReadTransfer();
    const bool sideRecords = HasWallSideRecords(obj, t.version);
    DesignSettings* settings = CurrentDesignSettings();
    // Points join after the last one read, not by a walk of the list for each.
    PathPoint* last = LastPathPoint(obj);
    for (int32_t i = 0; i < count && !StreamDamaged(); i++) {
        PathPoint* point = CreatePathPoint(1, 0, 0, nullptr, 0, 0, 0, nullptr, nullptr, obj);
        PathPoint scratch = {};
        // A point that cannot be made is still read, so that the stream stays in step.
        PathPoint* target = point ? point : &scratch;
        uint32_t serial = target->Serial;
        XferUInt32(t, &serial);
        XferPointHead(t, target);
        if (sideRecords) {
            ReadWallSides(layer, t.version);
        } else {
            XferInt32(t, &target->Link1);
            XferInt32(t, &target->Link2);
        }
        XferPointTail(t, target);
        if (!point) {
            continue;
        }
        point->Serial = serial;
        if (settings) {
            settings->NextPointId--;
        }
        // Appended also when cut short, so that it is released with the object.
        InsertPathPointAfter(point, obj, last);
        last = point;
    }
}

void ReadExchangeHeaderAndPoints(PlanObject* obj, Layer* layer) {
    if (!obj) {
        return;
    }
    ReadExchangeObjectHeader(obj);
    const int16_t storedRows = obj->PointRows;
    obj->PointRows = 0;
    obj->PointCount = 0;
    ReadExchangePoints(obj, layer);
    obj->PointRows = storedRows > 0 ? storedRows : 1;
}

bool IsExchangeWritable(const PlanObject* obj) {
    if (!obj) {
        return false;
    }
    if (g_App.singleObjectExchange) {
        return IsObjectSelected(obj);
    }
    return g_Stream.WriteVersion >= MinimumVersion(obj);
}

void WriteExchangeObjectTree(PlanObject* obj) {
    if (!IsExchangeWritable(obj)) {
        return;
    }
    if (obj->Kind != ObjectKind::Dimension) {
        WriteInt16(kExchangeObjectTag);
        WriteExchangeObjectHeader(obj);
        WriteExchangePoints(obj);
        WriteExchangeKindData(obj);
    }
    if (MembersInRecord(obj->Kind) || !obj->FirstChild) {
        return;
    }
    const bool bracketed =
        obj->Kind == ObjectKind::Group && !obj->Parent && obj->FirstChild->Kind != ObjectKind::DimensionLabel;
    const bool cabinetGroup = bracketed && obj->Subkind == kSubkindCabinetGroup;
    if (cabinetGroup) {
        WriteInt16(kExchangeCabinetGroupBeginTag);
        WriteCabinetGroupHeader(obj);
    } else if (bracketed) {
        WriteInt16(kExchangeGroupBeginTag);
    }
    for (PlanObject* child = obj->FirstChild; child; child = child->Next) {
        WriteExchangeObjectTree(child);
    }
    if (bracketed) {
        WriteInt16(cabinetGroup ? kExchangeCabinetGroupEndTag : kExchangeGroupEndTag);
    }
}

namespace {

// An object that could not be read whole is released with everything it holds, never deleted:
// deleting a wall with two selected points would cut a segment and keep the wall.
void DropUnreadObject(PlanObject* obj) {
    FreePlanObject(obj);
}

} // namespace

void RegenerateExchangeObject(PlanObject* obj) {
    RegenerateObject(obj, RegenerateReason::Read);
    if (obj->Kind == ObjectKind::Wall) {
        // The items an exchange file gives a wall are fitted to the wall as read.
        FitWallAttachments(obj);
    }
}

PlanObject* ReadExchangeObject(Layer* layer, bool link) {
    if (!layer || StreamDamaged()) {
        return nullptr;
    }
    PlanObject* obj = CreateObjectToRead(nullptr, layer);
    if (!obj) {
        return nullptr;
    }
    const int32_t v = g_Stream.ReadVersion;
    ReadExchangeHeaderAndPoints(obj, layer);
    if (StreamDamaged()) {
        DropUnreadObject(obj);
        return nullptr;
    }
    const bool plant = obj->Kind == ObjectKind::Plant;
    const bool customPlant = plant && obj->Subkind == kSubkindCustomPlant && v != 5000;
    if (plant && !customPlant && obj->FirstPoint) {
        obj->PlantInfo = CreatePlantInfoById(obj->FirstPoint->Material);
    }
    if (link) {
        AddObjectToLayer(obj, layer);
    }
    UpdateObjectBoundsAll(obj);
    ReadExchangeKindData(obj, layer);
    if (StreamDamaged()) {
        DropUnreadObject(obj);
        return nullptr;
    }
    if (obj->Kind == ObjectKind::IslandCabinet && obj->OwnedRecord) {
        CreateCabinet(obj, 0, 0, 0, 0, 0, 0);
        RegenerateCabinet(obj);
    }
    SetObjectSelected(obj, kSelectObjects, 0);
    if (customPlant && obj->KindData) {
        obj->PlantInfo = CreatePlantInfoFromFile(static_cast<const char*>(obj->KindData));
    }
    // An object whose outline is out of bounds is refused before its shape is made: laying parts
    // along an outline that reaches past the bounds could take without end.
    if (!IsObjectInRange(obj)) {
        DropUnreadObject(obj);
        return nullptr;
    }
    if (obj->Kind != ObjectKind::Group) {
        RegenerateByReadKind(obj, layer, v);
    }
    if (!IsObjectInRange(obj)) {
        DropUnreadObject(obj);
        return nullptr;
    }
    return obj;
}
