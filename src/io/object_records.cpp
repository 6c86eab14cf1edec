// Plan object records: the header and point layouts of every stored version, and the reading of
// a record back into a live object.
#include "io/object_records.h"

#include <windows.h>

#include <cstring>

#include "core/app/app_state.h"
#include "core/base/memory.h"
#include "core/edits/selection.h"
#include "core/geometry/object_bounds.h"
#include "core/ids/object_kinds.h"
#include "core/records/document.h"
#include "core/records/layers.h"
#include "core/records/palettes.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/records/plant_info.h"
#include "core/settings/design_settings.h"
#include "core/settings/framing_defaults.h"
#include "core/win32/message_box.h"
#include "io/byte_stream.h"
#include "io/exchange_values.h"
#include "io/kind_extras.h"
#include "io/object_fixups.h"
#include "io/object_ids.h"
#include "io/old_side_records.h"
#include "io/record_transfer.h"
#include "io/stream_modes.h"

namespace {

// The smallest point record of any version: everything up to Colour2 of version 10000 with two
// plain material ids.
constexpr int32_t kMinPointBytes = 2 + 3 + 12 + 12 + 24 + 8 + 16 + 12;

// Most points one object may hold; more is damage, not a design.
constexpr int32_t kMaxPointCount = 4000000;

// Points beyond a million units either way (or not numbers) are damage, not design.
constexpr float kPointLimit = 1000000.0f;

bool SerialsAreFresh() {
    return g_Stream.ClipboardMode || g_Modes.SymbolLoadingMode || g_Modes.KeepFreshSerials;
}

bool ResolvingPalettes() {
    return g_Modes.ResolvePalettes || g_Stream.WriteVersion < 11000;
}

void ResolveObjectPalettes(PlanObject* obj) {
    ObjectMaterialSlot slots[kObjectMaterialSlots];
    GetObjectMaterialSlots(obj, slots);
    // A stored object keeps its fill colour: only the other slots take their entry's colour.
    slots[0].colour = nullptr;
    for (const ObjectMaterialSlot& slot : slots) {
        ResolvePaletteSlot(slot.material, slot.colour, slot.scales);
    }
}

void XferText(const Transfer& t, char** text) {
    if (t.reading) {
        FreeRecord(*text);
        *text = ReadTextField(kMaxTextFieldLength, "PlanObject.Text");
    } else {
        WriteTextField(*text);
    }
}

// Files of 10500 to 10750 carry no side records; their wall points get empty ones.
bool VersionHasEmptySides(int32_t v) {
    return v >= 10500 && v <= 10750;
}

// Reads the side records that follow a wall point in files before 11400.
void ReadSideRecordsOfPoint(PlanObject* wall, PathPoint* point) {
    const int32_t v = g_Stream.ReadVersion;
    if (v >= 11400) {
        return;
    }
    if (VersionHasEmptySides(v)) {
        AddEmptyOldSideRecord(wall, point, 1);
        AddEmptyOldSideRecord(wall, point, 2);
        return;
    }
    if (point->Link1 == kOldSideMarker) {
        ReadOldSideRecord(wall, point, 1, wall->Layer);
    }
    if (point->Link2 == kOldSideMarker && !StreamDamaged()) {
        ReadOldSideRecord(wall, point, 2, wall->Layer);
    }
}

// A stored link that still stands for an old side record is not a number of the current layout.
int32_t StoredLink(const PathPoint* point, int32_t link, int32_t value) {
    if (value == kOldSideMarker && g_Stream.WriteVersion >= 11400 && FindOldSideRecord(point, link)) {
        return 0;
    }
    return value;
}

bool PointOutOfRange(const PathPoint* point) {
    const float values[3] = {point->X, point->Height, point->Y};
    for (float value : values) {
        if (!(value <= kPointLimit && value >= -kPointLimit)) {
            return true;  // also for a value that is not a number
        }
    }
    return false;
}

// Drops an object that could not be read whole, with everything it holds. Released, never
// deleted: deleting a wall with two selected points would cut a segment and keep the wall.
void DropObject(PlanObject* obj) {
    FreeOldSideRecords(obj);
    FreePlanObject(obj);
}

} // namespace

// The fields of the header in the layout of the transfer's version. The serial is left to the
// caller, which treats a stored serial by read mode.
void XferObjectHeaderFields(const Transfer& t, PlanObject* obj, uint32_t* serial) {
    const int32_t v = t.version;
    XferInt16(t, &obj->Kind);
    if (obj->Kind == ObjectKind::Group && v >= 10700) {
        XferInt32(t, &obj->GroupCode);
    }
    XferUInt8(t, &obj->Closed);
    XferUInt8(t, &obj->Selectable);
    XferObjectDrawing(t, obj);
    XferMaterial(t, &obj->Material, v >= 10800);
    XferRaw(t, obj->TextureFrame, sizeof obj->TextureFrame);
    XferInt16(t, &obj->TextureProjection);
    XferFloat(t, &obj->Age);
    if (v >= 10300) {
        const bool references = v >= 10500;
        XferInt32(t, &obj->Subkind);
        XferMaterial(t, &obj->Material2, references);
        XferMaterial(t, &obj->Material3, references);
        XferColour(t, &obj->Colour2);
        XferColour(t, &obj->Colour3);
        if (v < 10400) {
            XferFloats(t, obj->Params, 4);
        } else {
            XferFloat(t, &obj->Elevation);
            XferUInt8(t, &obj->FloatAboveTerrain);
            XferMaterial(t, &obj->Material4, references);
            XferColour(t, &obj->Colour4);
            if (v >= 10450) {
                XferMaterial(t, &obj->Material5, references);
                XferColour(t, &obj->Colour5);
                XferInt16s(t, &obj->TextureScales[0][0], 10);
            }
            XferInt32(t, &obj->PlanBits);
            XferFloats(t, obj->Params, 5);
        }
        XferInt32s(t, obj->IntParams, 2);
    }
    if (v >= 10800) {
        XferText(t, &obj->Text1);
    }
    if (v > 11200) {
        XferText(t, &obj->Text2);
    }
    if (v >= 10500) {
        XferUInt32(t, serial);
    }
    XferObjectHeaderTail(t, obj);
}

void XferPointFields(const Transfer& t, PathPoint* point, uint32_t* serial) {
    const int32_t v = t.version;
    XferInt16(t, &point->SegmentKind);
    XferUInt8(t, &point->Selected);
    XferUInt8(t, &point->Selectable);
    XferPointPlace(t, point);
    XferMaterialRef(t, &point->Material);
    XferMaterialRef(t, &point->Material2);
    XferFloats(t, point->TextureCoords, 2);
    XferFloat(t, &point->DistanceAlongRow);
    XferFloat(t, &point->RowLength);
    XferRawColour(t, &point->Colour);
    XferRawColour(t, &point->Colour2);
    if (v >= 10400) {
        XferFloat(t, &point->Elevation);
        XferInt32(t, &point->SegmentInt);
        XferInt16(t, &point->SegmentOption);
        XferInt16(t, &point->SegmentOption2);
    }
    if (v >= 10300) {
        XferInt32(t, &point->SegmentFlags);
        XferInt32(t, &point->Link1);
        XferFloats(t, point->SegmentParams, 2);
    }
    if (v >= 10350) {
        XferInt32(t, &point->Link2);
        XferFloat(t, &point->SegmentParams[2]);
    }
    if (v >= 10400) {
        XferFloats(t, &point->SegmentParams[3], 2);
    }
    if (v >= 10450) {
        XferInt16s(t, &point->TextureScales[0][0], 4);
    }
    if (v >= 10500) {
        XferUInt32(t, serial);
    }
    XferPointTail(t, point);
}

void XferObjectDrawing(const Transfer& t, PlanObject* obj) {
    XferColour(t, &obj->FillColour);
    XferColour(t, &obj->AccentColour);
    XferColour(t, &obj->LineColour);
    XferFloat(t, &obj->LineWidth);
    XferInt16(t, &obj->LineStyle);
    XferInt16(t, &obj->Option);
    XferInt16(t, &obj->PointRows);
    XferInt32(t, &obj->PointCount);
    XferUInt8(t, &obj->RowsClosed);
    XferInt16(t, &obj->SubOption);
}

void XferPointPlace(const Transfer& t, PathPoint* point) {
    XferUInt8(t, &point->Locked);
    XferFloats(t, point->ControlA, 3);
    XferFloat(t, &point->X);
    XferFloat(t, &point->Height);
    XferFloat(t, &point->Y);
    XferFloats(t, point->ControlB, 3);
    XferFloats(t, point->ControlC, 3);
}

void XferPointTail(const Transfer& t, PathPoint* point) {
    if (t.version >= t.format->framingVersion) {
        XferInt32(t, &point->FramingFlags);
    }
    if (t.version >= t.format->surfacesVersion) {
        XferLittleFloats(t, point->TextureBounds, 4);
        XferInt16(t, &point->ProjectionCode);
        XferInt32s(t, point->PartMaterials, 4);
    }
}

void XferObjectHeaderTail(const Transfer& t, PlanObject* obj) {
    const RecordFormat* f = t.format;
    if (t.version >= f->reflectionVersion) {
        XferUInt8(t, &obj->Reflective);
        XferFloat(t, &obj->Reflectivity);
        XferInt32(t, &obj->ReflectionRef);
    }
    if (t.version >= f->partListsVersion) {
        XferInt32(t, &obj->ViewLink);
        XferInt32(t, &obj->PartGroup);
        XferInt32(t, &obj->SpareValue);
    }
    if (t.version >= f->framingVersion) {
        XferFloats(t, obj->FramingSizes, 2);
        XferInt32(t, &obj->FramingFlags);
        XferFloats(t, obj->Framing, 6);
    }
    if (t.version >= f->surfacesVersion) {
        XferInt32s(t, obj->SurfaceMaterials, 10);
    }
}

PlanObject* CreateObjectToRead(PlanObject* parent, Layer* layer) {
    PlanObject* obj = CreatePlanObject(0, 0, 1, nullptr, nullptr, 1.0f, kInsideFrameLineStyle, 0, nullptr, nullptr,
                                       nullptr, parent, layer, nullptr);
    if (!obj) {
        // Without an object the record cannot be skipped: its length is not stored.
        MarkStreamDamaged();
    }
    return obj;
}

PlanObject* CreateMemberToRead(PlanObject* host) {
    PlanObject* member = CreateObjectToRead(host, host->Layer);
    if (member) {
        member->Parent = host;
        member->Layer = host->Layer;
        AppendObjectToList(&host->FirstChild, member);
    }
    return member;
}

void WriteTextField(const char* text) {
    size_t length = text ? strlen(text) : 0;
    if (length > (size_t)kMaxTextFieldLength) {
        length = kMaxTextFieldLength;
    }
    StreamWriteInt32((int32_t)length);
    if (length > 0) {
        StreamWrite(text, (int32_t)length);
    }
}

char* ReadTextField(int32_t maxLength, const char* tag, bool skipTooLong) {
    int32_t length = ReadInt32Value();
    if (length <= 0 || StreamDamaged()) {
        return nullptr;
    }
    if (length > StreamBytesLeft()) {
        MarkStreamDamaged();
        return nullptr;
    }
    if (length > maxLength) {
        if (!skipTooLong) {
            MarkStreamDamaged();
            return nullptr;
        }
        StreamSkip(length);
        return nullptr;
    }
    // The text ends at its first NUL whatever the stored length says.
    char* text = static_cast<char*>(AllocRecord((size_t)length + 1, tag));
    if (!text) {
        StreamSkip(length);
        return nullptr;
    }
    if (!StreamRead(text, length)) {
        FreeRecord(text);
        return nullptr;
    }
    return text;
}

bool ReadExpectedTag(int16_t tag) {
    if (ReadInt16Value() != tag) {
        MarkStreamDamaged();
        return false;
    }
    return true;
}

void MarkStreamDamaged() {
    ByteStream& s = g_Stream;
    s.EndOfData = true;
    if (s.Buffered) {
        if (!s.BufferLent) {
            FreeRecord(s.Buffer);
        }
        s.Buffer = nullptr;
        s.BufferLent = false;
    } else if (s.ClipboardMode) {
        s.ClipboardPosition = s.ClipboardSize;
    }
}

bool StreamDamaged() {
    return g_Stream.EndOfData;
}

void ShowUnrecognizedFileMessage(const char* text) {
    ShowMessageBox(nullptr, text, "File Error - Unrecognized Format", MB_OK | MB_ICONWARNING | MB_TASKMODAL);
}

void ShowDamagedFileMessage() {
    ShowUnrecognizedFileMessage("This file has been damaged, or was created by a more recent version of Quarn Domivo.");
}

void WriteObjectHeader(PlanObject* obj) {
    if (!obj) {
        return;
    }
    if (ResolvingPalettes()) {
        ResolveObjectPalettes(obj);
    }
    uint32_t serial = obj->Serial;
    XferObjectHeaderFields(WriteTransfer(), obj, &serial);
}

void WritePointList(PlanObject* obj) {
    if (!obj) {
        return;
    }
    int32_t count = 0;
    for (PathPoint* point = obj->FirstPoint; point; point = point->Next) {
        count++;
    }
    StreamWriteInt32(count);
    const Transfer t = WriteTransfer();
    const bool resolve = ResolvingPalettes();
    const bool wall = obj->Kind == ObjectKind::Wall;
    for (PathPoint* point = obj->FirstPoint; point; point = point->Next) {
        if (resolve) {
            ResolvePaletteSlot(&point->Material, &point->Colour, point->TextureScales[0]);
            ResolvePaletteSlot(&point->Material2, &point->Colour2, point->TextureScales[1]);
        }
        uint32_t serial = point->Serial;
        if (!wall) {
            XferPointFields(t, point, &serial);
            continue;
        }
        // The fields are written from a copy so that a side-record marker can be left out.
        PathPoint stored = *point;
        stored.Link1 = StoredLink(point, 1, point->Link1);
        stored.Link2 = StoredLink(point, 2, point->Link2);
        XferPointFields(t, &stored, &serial);
        // A side record follows a link that the layout stores and that holds the marker.
        if (t.version < 11400 && !VersionHasEmptySides(t.version)) {
            if (t.version >= 10300 && stored.Link1 == kOldSideMarker) {
                WriteOldSideRecord(FindOldSideRecord(point, 1));
            }
            if (t.version >= 10350 && stored.Link2 == kOldSideMarker) {
                WriteOldSideRecord(FindOldSideRecord(point, 2));
            }
        }
    }
}

void ReadObjectHeader(PlanObject* obj) {
    if (!obj) {
        return;
    }
    const int32_t v = g_Stream.ReadVersion;
    uint32_t serial = obj->Serial;
    XferObjectHeaderFields(ReadTransfer(), obj, &serial);
    if (StreamDamaged()) {
        return;
    }
    if (obj->Kind == ObjectKind::Group && obj->GroupCode == 103) {
        obj->GroupCode = 0;
    }
    DesignSettings* settings = CurrentDesignSettings();
    if (v >= 10500) {
        if (SerialsAreFresh()) {
            if (g_Modes.SymbolLoadingMode) {
                obj->Serial = 0;
            }
        } else {
            // The stored serial replaces the one the object was created with.
            obj->Serial = serial;
            if (settings) {
                settings->NextObjectId--;
            }
            if (v == 10700) {
                obj->Serial = AllocObjectId(serial);
            }
        }
    }
    ApplyHeaderFixups(obj, v);
}

void ReadPointList(PlanObject* obj) {
    if (!obj) {
        return;
    }
    const int32_t v = g_Stream.ReadVersion;
    int32_t count = ReadInt32Value();
    if (StreamDamaged()) {
        return;
    }
    if (count < 0 || count > kMaxPointCount || (int64_t)count * kMinPointBytes > StreamBytesLeft()) {
        MarkStreamDamaged();
        return;
    }
    DesignSettings* settings = CurrentDesignSettings();
    const Transfer t = ReadTransfer();
    // Points join after the last one read: walking the list for each would make a long path
    // quadratic to read.
    PathPoint* last = LastPathPoint(obj);
    for (int32_t i = 0; i < count && !StreamDamaged(); i++) {
        PathPoint* point = CreatePathPoint(1, 0, 0, nullptr, 0, 0, 0, nullptr, nullptr, obj);
        PathPoint scratch = {};
        // A point that cannot be made is still read, so that the stream stays in step.
        PathPoint* target = point ? point : &scratch;
        uint32_t serial = target->Serial;
        XferPointFields(t, target, &serial);
        if (!point) {
            continue;
        }
        if (v >= 10500) {
            if (SerialsAreFresh()) {
                if (g_Modes.SymbolLoadingMode) {
                    point->Serial = 0;
                }
            } else {
                point->Serial = serial;
                if (settings) {
                    settings->NextPointId--;
                }
                if (v == 10700) {
                    point->Serial = AllocPointId(serial);
                }
            }
        }
        ApplyPointFixups(obj, point, v);
        // The point joins the object before its side records are read, so that a record that
        // is cut short is released with the object.
        InsertPathPointAfter(point, obj, last);
        last = point;
        if (obj->Kind == ObjectKind::Wall) {
            ReadSideRecordsOfPoint(obj, point);
        }
    }
    if (!StreamDamaged()) {
        ApplyPointListFixups(obj, v);
    }
}

namespace {

// Links an object that was read to the end of its floor. `floorEnd`, when given, is the object
// the read linked last: while it is still the floor's last object the new one goes after it at
// once, instead of after a walk along the whole floor (which, object after object, made reading
// a design take time in the square of its objects).
void LinkAtFloorEnd(PlanObject* obj, Layer* layer, PlanObject** floorEnd) {
    PlanObject* last = floorEnd && layer->FirstObject ? *floorEnd : nullptr;
    if (last && last != obj && !last->Next && !last->Parent && last->Layer == layer) {
        obj->Layer = layer;
        obj->Parent = nullptr;
        obj->Prev = last;
        obj->Next = nullptr;
        last->Next = obj;
    } else {
        AddObjectToLayer(obj, layer);
    }
    if (floorEnd) {
        *floorEnd = obj;
    }
}

PlanObject* ReadPlanObjectRecord(Layer* layer, bool link, PlanObject** floorEnd) {
    PlanObject* obj = CreateObjectToRead(nullptr, layer);
    if (!obj) {
        return nullptr;
    }
    const int32_t v = g_Stream.ReadVersion;
    ReadObjectHeader(obj);
    int16_t storedRows = obj->PointRows;
    obj->PointRows = 0;
    obj->PointCount = 0;
    if (!StreamDamaged()) {
        ReadPointList(obj);
    }
    // PointCount always counts the points the object holds: other code walks the list by it.
    obj->PointRows = storedRows > 0 ? storedRows : 1;
    if (StreamDamaged()) {
        DropObject(obj);
        return nullptr;
    }

    const bool plant = obj->Kind == ObjectKind::Plant;
    if (plant && obj->FirstPoint && (obj->Subkind != kSubkindCustomPlant || v < 10750)) {
        obj->PlantInfo = CreatePlantInfoById(obj->FirstPoint->Material);
    }
    if (link && obj->Kind != ObjectKind::Dormer) {
        LinkAtFloorEnd(obj, layer, floorEnd);
    }
    // An object dropped after it was linked takes its place at the floor's end with it.
    auto drop = [floorEnd](PlanObject* dropped) {
        if (floorEnd && *floorEnd == dropped) {
            *floorEnd = dropped->Prev;
        }
        DropObject(dropped);
    };
    UpdateObjectBoundsAll(obj);
    ReadKindExtras(obj, layer);
    if (StreamDamaged()) {
        drop(obj);
        return nullptr;
    }
    if (plant && obj->Subkind == kSubkindCustomPlant && v >= 10750 && obj->KindData) {
        obj->PlantInfo = CreatePlantInfoFromFile(static_cast<const char*>(obj->KindData));
    }
    if (v < 11410) {
        for (PathPoint* point = obj->FirstPoint; point; point = point->Next) {
            ApplyFramingDefaults(nullptr, point);
        }
        ApplyFramingDefaults(obj, nullptr);
    }
    if (g_Modes.InsertMode) {
        SetObjectSelected(obj, kSelectObjects, 0);
    }
    if (obj->Kind != ObjectKind::Group) {
        RegenerateReadObject(obj, layer, v);
    }
    if (IsRejectedObject(obj, v)) {
        drop(obj);
        return nullptr;
    }
    if (!IsObjectInRange(obj)) {
        drop(obj);
        return nullptr;
    }
    return obj;
}

} // namespace

bool IsObjectInRange(const PlanObject* obj) {
    if (obj->Kind != ObjectKind::Group && !obj->FirstPoint) {
        return false;
    }
    for (const PathPoint* point = obj->FirstPoint; point; point = point->Next) {
        if (PointOutOfRange(point)) {
            return false;
        }
    }
    return true;
}

PlanObject* ReadPlanObject(Layer* layer, bool link) {
    return ReadPlanObjectToFloorEnd(layer, link, nullptr);
}

PlanObject* ReadPlanObjectToFloorEnd(Layer* layer, bool link, PlanObject** floorEnd) {
    if (StreamDamaged()) {
        return nullptr;
    }
    // The object's own points count as taken serials before it joins a floor.
    BeginObjectSerialRead();
    PlanObject* obj = ReadPlanObjectRecord(layer, link, floorEnd);
    EndObjectSerialRead();
    return obj;
}

void WriteHeaderAndPoints(PlanObject* obj) {
    WriteObjectHeader(obj);
    WritePointList(obj);
}

void ReadHeaderAndPoints(PlanObject* obj, Layer*) {
    if (!obj) {
        return;
    }
    ReadObjectHeader(obj);
    const int16_t rows = obj->PointRows;
    obj->PointRows = 0;
    obj->PointCount = 0;
    ReadPointList(obj);
    obj->PointRows = rows > 0 ? rows : 1;
}
