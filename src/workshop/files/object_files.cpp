// The object file reader and writer: header, settings block, layer, shape and group records, the
// trailer with the design's palettes, and the texture references inside the records.
#include "core/ids/object_kinds.h"
#include "workshop/files/object_files.h"

#include <windows.h>

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <vector>

#include "core/app/app_state.h"
#include "core/base/language.h"
#include "core/base/memory.h"
#include "core/records/palettes.h"
#include "core/records/texture_names.h"
#include "core/win32/message_box.h"
#include "io/byte_stream.h"
#include "io/design_files.h"
#include "io/object_records.h"
#include "io/palette_files.h"
#include "io/record_transfer.h"
#include "io/write_room.h"
#include "workshop/app/workshop_ids.h"
#include "workshop/app/workshop_state.h"
#include "workshop/edit/list_operations.h"
#include "workshop/model/bounds.h"
#include "workshop/model/document.h"
#include "workshop/model/material_store.h"
#include "workshop/model/operations.h"
#include "workshop/model/records.h"
#include "workshop/model/selection.h"
#include "workshop/model/texture_mapping.h"
#include "workshop/settings/settings_record.h"

namespace workshop {

ObjectFileState g_ObjectFiles = {kNewestObjectVersion, 0, false, false, false, false};

namespace {

constexpr int32_t kTextureVersion = 10001;      // texture references by name, kind 158
constexpr int32_t kReflectionVersion = 10002;   // smooth and reflectivity
constexpr int32_t kGroupNumberVersion = 10003;  // group numbers, the 2D profile layer
constexpr int32_t kFullVersion = 10004;         // texts, spare values, point colours, trailer
constexpr int16_t kSubVersion = 2;
constexpr int32_t kLastUnknownNewerVersion = 30999;

// The design model's palettes section: written by the design program from this version on.
constexpr int32_t kPalettesSectionVersion = 12000;

// Metric designs keep their points at 3.048 times the size the files hold.
constexpr float kMetricToFile = 0.32808333333333334f;
constexpr float kFileToMetric = 3.048006096012192f;

constexpr uint16_t kWhiteChannel = 0xFFFF;

// A stored texture name longer than this is read over and gives no texture.
constexpr int32_t kLongestTextureName = 1024;

// The smallest point record of each layout, against which a stored point count is checked.
constexpr int64_t kShortPoint = 2 + 3 + 12 * 4 + 2 * 4 + 4 * 4;
constexpr int64_t kFullPoint = kShortPoint + 2 * 2 + 6 + 2 * 2 + 6 + 4 + 4 + 4 * 4;

// What a file holds besides its points and settings block, at most for most designs: the shape
// and layer records, texture names and the trailer.
constexpr int64_t kRoomBesidePoints = 256 * 1024;

int64_t SmallestPoint(int32_t version) {
    return version >= kFullVersion ? kFullPoint : kShortPoint;
}

bool Damaged() {
    return StreamDamaged();
}

// --- Texture references ------------------------------------------------------------------------

// A texture reference at the transfer's version: a plain int32 in 10000 (custom textures as 0),
// else the reference encoding.
void XferTexture(const Transfer& t, int32_t* id) {
    if (!t.reading) {
        if (t.version < kTextureVersion) {
            StreamWriteInt32(*id >= kFirstCustomTexture ? 0 : *id);
        } else {
            WriteMaterialRef(*id);
        }
        return;
    }
    *id = t.version < kTextureVersion ? ReadInt32Value() : ReadTextureReference();
}

// --- Palette resolution on writing -------------------------------------------------------------

RGB16 ResolvedColour(int32_t reference) {
    const COLORREF colour = ResolvePaletteColor(reference);
    return Rgb16FromBytes(GetRValue(colour), GetGValue(colour), GetBValue(colour));
}

bool ResolvesColours(int32_t version) {
    return g_ObjectFiles.resolvePalettes || version < kFullVersion;
}

// --- Shape records -------------------------------------------------------------------------------

// The header fields after the kind, in file order.
void XferShapeFields(const Transfer& t, PlanObject* s) {
    XferUInt8(t, &s->closed);
    XferUInt8(t, &s->selectable);
    XferColour(t, &s->lineColour);
    XferInt16(t, &s->mappingMode);
    XferInt16(t, &s->spareWord);
    XferUInt16(t, &s->cutout);
    XferColour(t, &s->fillColour);
    XferFloat(t, &s->lineWidth);
    XferInt16(t, &s->lineStyle);
    XferInt16(t, &s->translucency);
    XferInt16(t, &s->pointRows);
    XferInt32(t, &s->pointCount);
    XferUInt8(t, &s->capped);
    XferInt16(t, &s->facing);
    XferTexture(t, &s->materialId);
    // The mapping rectangles are kept as their memory image.
    XferRaw(t, s->textureBounds, sizeof s->textureBounds);
    XferRaw(t, s->savedTextureBounds, sizeof s->savedTextureBounds);
    XferInt16(t, &s->projection);
    if (t.version >= kReflectionVersion) {
        XferUInt8(t, &s->smooth);
        XferFloat(t, &s->reflectivity);
    }
    if (t.version >= kGroupNumberVersion) {
        XferInt32(t, &s->groupNumber);
        XferInt32(t, &s->spareInt);
    }
    if (t.version >= kFullVersion) {
        XferFloat(t, &s->spareFloatA);
        XferFloat(t, &s->spareFloatB);
        XferInt32(t, &s->spareIntA);
        XferInt32(t, &s->spareIntB);
        if (t.reading) {
            s->nameText = ReadTextField(static_cast<int32_t>(StreamBytesLeft()), "workshop shape text");
            s->noteText = ReadTextField(static_cast<int32_t>(StreamBytesLeft()), "workshop shape text");
        } else {
            for (const char* text : {s->nameText, s->noteText}) {
                const int32_t length = text ? static_cast<int32_t>(strlen(text)) : 0;
                StreamWriteInt32(length);
                StreamWrite(text, length);
            }
        }
        XferInt32s(t, s->reserved, 10);
    }
}

// The shape as it is stored: kind 158 for a translucent shape, the colours and material of its
// first point, resolved through the palette where the write asks for it.
PlanObject StoredShape(const PlanObject* shape, int32_t version) {
    PlanObject stored = *shape;
    if (shape->translucency != kOpaqueTranslucency && version >= kTextureVersion) {
        stored.kind = ObjectKind::PlainPanelPart;
    }
    const PathPoint* first = shape->firstPoint;
    stored.materialId = 0;
    if (first) {
        stored.lineColour = first->colourB;
        stored.fillColour = first->colourA;
        stored.materialId = first->materialA;
        const bool resolve = ResolvesColours(version);
        if (resolve && IsPaletteRef(first->materialB)) {
            stored.lineColour = ResolvedColour(first->materialB);
        }
        if (resolve && IsPaletteRef(first->materialA)) {
            stored.fillColour = ResolvedColour(first->materialA);
            stored.materialId = ResolvePaletteTexture(first->materialA);
        }
    }
    // A cutout is uncapped inside the workshop and capped in files.
    if (shape->cutout == 1) {
        stored.capped = 1;
    }
    return stored;
}

void XferPoint(const Transfer& t, PathPoint* p) {
    XferInt16(t, &p->segmentKind);
    XferUInt8(t, &p->selected);
    XferUInt8(t, &p->detectable);
    XferUInt8(t, &p->locked);
    float* const places[12] = {&p->curveA[0], &p->curveA[1], &p->curveA[2], &p->x,         &p->y,
                               &p->z,         &p->curveB[0], &p->curveB[1], &p->curveB[2], &p->curveC[0],
                               &p->curveC[1], &p->curveC[2]};
    float values[12];
    const bool metric = g_Workshop.UseMetricUnits;
    for (int i = 0; i < 12; i++) {
        values[i] = metric && !t.reading ? *places[i] * kMetricToFile : *places[i];
    }
    XferFloats(t, values, 12);
    if (t.reading) {
        for (int i = 0; i < 12; i++) {
            *places[i] = metric ? values[i] * kFileToMetric : values[i];
        }
    }
    XferTexture(t, &p->materialA);
    XferTexture(t, &p->materialB);
    XferFloat(t, &p->u);
    XferFloat(t, &p->v);
    XferFloat(t, &p->pathDistance);
    XferFloat(t, &p->pathLength);
    if (t.version >= kFullVersion) {
        XferInt16s(t, p->percentA, 2);
        XferColour(t, &p->colourA);
        XferInt16s(t, p->percentB, 2);
        XferColour(t, &p->colourB);
        XferInt32(t, &p->spareInt);
        XferFloat(t, &p->spareFloat);
        XferInt32(t, &p->effectA1);
        XferInt32(t, &p->effectA2);
        XferInt32(t, &p->effectB1);
        XferInt32(t, &p->effectB2);
    }
}

// One side of a point as stored: its material resolved (from 10001, when resolving) and at 10004
// the palette entry's scales and colour for a palette reference.
void ResolveStoredSide(int32_t* material, int16_t percent[2], RGB16* colour, int32_t version) {
    if (!g_ObjectFiles.resolvePalettes || version < kTextureVersion || !IsPaletteRef(*material)) {
        return;
    }
    const int32_t reference = *material;
    *material = ResolvePaletteTexture(reference);
    if (version >= kFullVersion) {
        ResolvePaletteTextureScale(reference, percent);
        *colour = ResolvedColour(reference);
    }
}

// A point whose materials are plain texture ids (no name follows them) goes into the write buffer
// in one piece, with the bytes XferPoint writes: a large object stores tens of thousands of points,
// forty values each. False when the stream has no room for it at hand or a material is a named
// custom texture; the point is then written value by value.
bool PackPoint(const PathPoint& p, int32_t version) {
    if (p.materialA >= kFirstCustomTexture || p.materialB >= kFirstCustomTexture) {
        return false;
    }
    const bool full = version >= kFullVersion;
    uint8_t* room = TakeWriteRoom(static_cast<int32_t>(full ? kFullPoint : kShortPoint));
    if (!room) {
        return false;
    }
    BigEndianCursor out(room);
    out.Int16((uint16_t)p.segmentKind);
    out.Byte(p.selected);
    out.Byte(p.detectable);
    out.Byte(p.locked);
    const float places[12] = {p.curveA[0], p.curveA[1], p.curveA[2], p.x,         p.y,         p.z,
                              p.curveB[0], p.curveB[1], p.curveB[2], p.curveC[0], p.curveC[1], p.curveC[2]};
    const bool metric = g_Workshop.UseMetricUnits;
    for (float value : places) {
        out.Float(metric ? value * kMetricToFile : value);
    }
    out.Int32((uint32_t)p.materialA);
    out.Int32((uint32_t)p.materialB);
    for (float value : {p.u, p.v, p.pathDistance, p.pathLength}) {
        out.Float(value);
    }
    if (!full) {
        return true;
    }
    const int16_t* percents[2] = {p.percentA, p.percentB};
    const RGB16* colours[2] = {&p.colourA, &p.colourB};
    for (int side = 0; side < 2; side++) {
        out.Int16((uint16_t)percents[side][0]);
        out.Int16((uint16_t)percents[side][1]);
        out.Int16(colours[side]->Red);
        out.Int16(colours[side]->Green);
        out.Int16(colours[side]->Blue);
    }
    out.Int32((uint32_t)p.spareInt);
    out.Float(p.spareFloat);
    for (int32_t effect : {p.effectA1, p.effectA2, p.effectB1, p.effectB2}) {
        out.Int32((uint32_t)effect);
    }
    return true;
}

void WriteShapePoints(const PlanObject* shape) {
    const Transfer t = WriteTransfer();
    int32_t count = 0;
    for (const PathPoint* p = shape->firstPoint; p; p = p->next) {
        count++;
    }
    StreamWriteInt32(count);
    for (const PathPoint* p = shape->firstPoint; p; p = p->next) {
        PathPoint stored = *p;
        if (g_ObjectFiles.saving) {
            stored.detectable = 1;
            stored.locked = 0;
        }
        ResolveStoredSide(&stored.materialA, stored.percentA, &stored.colourA, t.version);
        ResolveStoredSide(&stored.materialB, stored.percentB, &stored.colourB, t.version);
        if (!PackPoint(stored, t.version)) {
            XferPoint(t, &stored);
        }
    }
}

void WriteShapeHeader(PlanObject* shape) {
    const Transfer t = WriteTransfer();
    PlanObject stored = StoredShape(shape, t.version);
    StreamWriteInt16(stored.kind);
    XferShapeFields(t, &stored);
    if (shape->cutout == 1) {
        shape->capped = 0;
    }
}

bool InCopyMode() {
    return g_Stream.ClipboardMode;
}

void WriteShapeRecord(PlanObject* shape) {
    if (InCopyMode() && !HasSelectedPointDeep(shape)) {
        return;
    }
    if (shape->kind == kShapeGroup && !shape->firstChild) {
        return;
    }
    StreamWriteInt16(kShapeTag);
    WriteShapeHeader(shape);
    WriteShapePoints(shape);
    if (!shape->firstChild) {
        return;
    }
    // Files rebuild one level of grouping; undo slots and the copy buffer keep every level.
    const bool bracketed = shape->kind == kShapeGroup && (!shape->parent || g_ObjectFiles.snapshotMode);
    if (bracketed) {
        StreamWriteInt16(kGroupBeginTag);
    }
    for (PlanObject* member = shape->firstChild; member; member = member->next) {
        WriteShapeRecord(member);
    }
    if (bracketed) {
        StreamWriteInt16(kGroupEndTag);
    }
}

void WriteLayerRecord(const Layer* layer) {
    StreamWriteInt16(strcmp(layer->name, kProfileLayerName) == 0 ? kProfileLayerTag : kLayerTag);
    char name[kLayerNameSize];
    memcpy(name, layer->name, sizeof name);
    StreamWrite(name, sizeof name);
    StreamWriteUInt8(layer->visible);
    StreamWriteUInt8(layer->selectable);
    StreamWriteFloat(layer->height);
}

void SetGroupNumber(PlanObject* shape, int32_t number) {
    shape->groupNumber = number;
    for (PlanObject* member = shape->firstChild; member; member = member->next) {
        SetGroupNumber(member, number);
    }
}

// --- Reading ---------------------------------------------------------------------------------------

// Copies a shape's name into the design's object name, cut to the field.
void TakeObjectName(const char* name) {
    DesignSettings* settings = CurrentSettings();
    if (settings && name) {
        lstrcpynA(settings->objectName, name, sizeof settings->objectName);
    }
}

void ReadShapeHeader(PlanObject* shape) {
    const Transfer t = ReadTransfer();
    StreamReadInt16(&shape->kind);
    XferShapeFields(t, shape);
    if (shape->kind == ObjectKind::PlainPanelPart) {
        shape->kind = shape->closed == 1 ? kShapeClosedPath : kShapeOpenPath;
    } else {
        shape->translucency = kOpaqueTranslucency;
    }
    if (shape->nameText) {
        TakeObjectName(shape->nameText);
    }
    if (shape->cutout == 1) {
        shape->capped = 0;
    }
}

// Reads the point block; the shape counts the points it was given. A count the data cannot hold
// ends the read there.
void ReadShapePoints(PlanObject* shape) {
    const Transfer t = ReadTransfer();
    const int32_t count = ReadInt32Value();
    if (Damaged()) {
        return;
    }
    if (count < 0 || count * SmallestPoint(t.version) > StreamBytesLeft()) {
        MarkStreamDamaged();
        return;
    }
    PathPoint* last = LastShapePoint(shape);
    for (int32_t i = 0; i < count && !Damaged(); i++) {
        PathPoint* point = CreateShapePoint(kOrdinaryPoint, 1, 0, nullptr, 0, 0, 0, nullptr, nullptr, shape);
        if (!point) {
            MarkStreamDamaged();
            return;
        }
        // Appended before it is read, so that a point cut short is freed with its shape; after the
        // previous one, without walking the list again.
        InsertShapePointAfter(point, shape, last);
        last = point;
        XferPoint(t, point);
        if (t.version < kFullVersion) {
            // Older files keep no point colours: the shape's colours, white on a textured side.
            const RGB16 white = {kWhiteChannel, kWhiteChannel, kWhiteChannel};
            point->colourA = point->materialA != 0 ? white : shape->fillColour;
            point->colourB = point->materialB != 0 ? white : shape->lineColour;
            point->percentA[0] = point->percentA[1] = 100;
            point->percentB[0] = point->percentB[1] = 100;
        }
    }
}

// Reads one shape record (its tag read) into `layer`: linked there when topLevel. Null when the
// record was damaged or cut short, when there is no layer, for a shape beyond +-32000 in a file
// and for a shape that is no group and holds no point.
PlanObject* ReadShapeRecord(Layer* layer, bool topLevel) {
    const RGB16 white = {kWhiteChannel, kWhiteChannel, kWhiteChannel};
    const RGB16 black = {0, 0, 0};
    PlanObject* shape = CreateShape(0, 1, 1, &white, &black, 1.0f, 6, nullptr, nullptr, nullptr, nullptr, layer,
                                    nullptr);
    if (!shape) {
        MarkStreamDamaged();
        return nullptr;
    }
    ReadShapeHeader(shape);
    const int16_t storedRows = shape->pointRows;
    shape->pointRows = 0;
    shape->pointCount = 0;
    ReadShapePoints(shape);
    // The rows must divide the points read; walkers of rows rely on it.
    shape->pointRows = storedRows >= 1 && shape->pointCount % storedRows == 0 ? storedRows : 1;
    if (Damaged() || !layer) {
        FreeShape(shape);
        return nullptr;
    }
    if (topLevel) {
        AddObjectToLayer(shape, layer);
    }
    UpdateObjectBoundsAll(shape);
    if (g_ObjectFiles.mergeMode) {
        SelectShape(shape, kSelect, false);
    }
    if (shape->kind != kShapeGroup) {
        RebuildShapeMapping(shape, true);
        MeasureRowPaths(shape);
    }
    const bool outOfRange = !g_ObjectFiles.snapshotMode && IsShapeOutOfRange(shape);
    if (outOfRange || (shape->kind != kShapeGroup && shape->pointCount == 0)) {
        FreeShape(shape);
        return nullptr;
    }
    return shape;
}

// Reads one layer record (its tag read) and returns the layer its shapes go into.
Layer* ReadLayerRecord() {
    Document* doc = CurrentDocument;
    Layer* layer = CreateLayer(kUntitledLayerName, 1, 1, nullptr);
    if (!layer) {
        MarkStreamDamaged();
        return nullptr;
    }
    StreamRead(layer->name, kLayerNameSize);
    layer->name[kLayerNameSize - 1] = '\0';
    StreamReadUInt8(&layer->visible);
    StreamReadUInt8(&layer->selectable);
    StreamReadFloat(&layer->height);
    const bool profile = strcmp(layer->name, kProfileLayerName) == 0;
    if (Damaged() || g_ObjectFiles.mergeMode || profile) {
        FreeRecord(layer);
        if (Damaged()) {
            return nullptr;
        }
        return profile ? doc->ProfileLayer : doc->CurrentLayer;
    }
    AppendFloor(layer);
    return layer;
}

int32_t ReadFileVersion() {
    // A file too short for its header reads as version 0, not as the last file's.
    g_Stream.ReadVersion = 0;
    ReadStreamHeader();
    return g_Stream.ReadVersion;
}

void ShowVersionMessage(int32_t version) {
    const bool newer = version > kNewestObjectVersion && version <= kLastUnknownNewerVersion;
    ShowMessageBox(nullptr,
                   newer ? "This file was created by a newer version of Quarn 3D Vextor."
                         : "This file has been damaged or was not created by Quarn 3D Vextor.",
                   newer ? "File Error - Unrecognized Version" : "File Error - Unrecognized Format",
                   MB_OK | MB_TASKMODAL | MB_ICONWARNING);
}

// The trailer of 10004: the design's palettes and colour table when its byte says so.
void ReadTrailer() {
    if (StreamBytesLeft() < 1) {
        return;
    }
    if (ReadUInt8Value() == 0 || Damaged() || !InitMaterialStore()) {
        return;
    }
    FreeDesignPalettes();
    if (ReadDesignPalettes(kPalettesSectionVersion) && !Damaged()) {
        ReadColourTable(CurrentSettings());
    }
}

// The whole file for SaveObjectFile, written into the stream's buffer.
void WriteObjectFileContent() {
    WriteObjectHeader();
    WriteObjectSettings();
    g_ObjectFiles.saving = true;
    WriteObjectRecords();
    g_ObjectFiles.saving = false;
    if (g_ObjectFiles.writeVersion >= kFullVersion) {
        StreamWriteUInt8(0);
    }
}

} // namespace

bool& ObjectReadMergeMode() {
    return g_ObjectFiles.mergeMode;
}

int32_t SettingsSizeOfVersion(int32_t version) {
    if (version <= kTextureVersion) {
        return kSettingsSize10000;
    }
    if (version == kReflectionVersion) {
        return kSettingsSize10002;
    }
    if (version == kGroupNumberVersion) {
        return kSettingsSize10003;
    }
    return kSettingsSize;
}

void WriteMaterialRef(int32_t id) {
    if (id < kFirstCustomTexture) {
        StreamWriteInt32(id);
        return;
    }
    const char* name = FindTextureRecord(id);
    const int32_t length = name ? static_cast<int32_t>(strlen(name)) : 0;
    StreamWriteInt32(-1);
    StreamWriteInt32(length);
    StreamWrite(name, length);
}

int32_t ReadTextureReference() {
    const int32_t id = ReadInt32Value();
    if (id != -1 || Damaged()) {
        return id;
    }
    g_CustomTextureRead = true;
    const int32_t length = ReadInt32Value();
    if (Damaged() || length <= 0) {
        return 0;
    }
    if (length > StreamBytesLeft()) {
        MarkStreamDamaged();
        return 0;
    }
    if (length > kLongestTextureName) {
        StreamSkip(length);
        return 0;
    }
    char name[kLongestTextureName + 1];
    if (!StreamRead(name, length)) {
        return 0;
    }
    name[length] = '\0';
    return RegisterTextureName(name);
}

void WriteObjectHeader() {
    StreamWriteInt32(g_ObjectFiles.writeVersion);
    StreamWriteInt16(kSubVersion);
}

void WriteObjectSettings() {
    const DesignSettings* settings = CurrentSettings();
    if (!settings) {
        return;
    }
    const int32_t size = SettingsSizeOfVersion(g_ObjectFiles.writeVersion);
    StreamWriteInt32(size);
    StreamWrite(settings, size);
}

void AssignGroupNumbers() {
    const Document* doc = CurrentDocument;
    int32_t number = 0;
    for (Layer* layer = doc ? doc->FirstLayer : nullptr; layer; layer = layer->next) {
        for (PlanObject* shape = layer->firstShape; shape; shape = shape->next) {
            SetGroupNumber(shape, ++number);
        }
    }
}

void WriteObjectRecords() {
    Document* doc = CurrentDocument;
    const int32_t keptVersion = g_Stream.WriteVersion;
    g_Stream.WriteVersion = g_ObjectFiles.writeVersion;
    AssignGroupNumbers();
    for (Layer* layer = doc ? doc->FirstLayer : nullptr; layer; layer = layer->next) {
        if (!InCopyMode()) {
            WriteLayerRecord(layer);
        }
        for (PlanObject* shape = layer->firstShape; shape;) {
            PlanObject* next = shape->next;
            WriteShapeRecord(shape);
            shape = next;
        }
    }
    if (!InCopyMode() && doc && doc->ProfileLayer && g_ObjectFiles.writeVersion >= kGroupNumberVersion) {
        WriteLayerRecord(doc->ProfileLayer);
        for (PlanObject* shape = doc->ProfileLayer->firstShape; shape; shape = shape->next) {
            WriteShapeRecord(shape);
        }
    }
    StreamWriteInt16(kEndTag);
    g_Stream.WriteVersion = keptVersion;
}

namespace {

// The points of the shapes by their counts: a size hint that leaves the points themselves alone
// (walking tens of thousands of them costs more than the estimate saves).
int64_t CountedPoints(const PlanObject* shape) {
    int64_t count = 0;
    for (; shape; shape = shape->next) {
        count += std::max<int32_t>(shape->pointCount, 0) + CountedPoints(shape->firstChild);
    }
    return count;
}

} // namespace

int32_t ExpectedObjectFileBytes() {
    // Room for the file at once: a large object is not copied over and over as its file grows.
    int64_t points = 0;
    for (const Layer* layer = CurrentDocument ? CurrentDocument->FirstLayer : nullptr; layer; layer = layer->next) {
        points += CountedPoints(layer->firstShape);
    }
    const int64_t expected = points * kFullPoint + kSettingsSize + kRoomBesidePoints;
    return static_cast<int32_t>(std::min<int64_t>(expected, INT32_MAX));
}

bool SaveObjectFile(const char* path, bool keepPalette) {
    if (!CurrentDocument || !path || !path[0]) {
        return false;
    }
    const float zoom = CurrentSettings() ? CurrentSettings()->zoom : 1.0f;
    g_ObjectFiles.resolvePalettes = !keepPalette;
    g_ObjectFiles.snapshotMode = false;
    const bool written = WriteStreamToFileSafely(path, WriteObjectFileContent, ExpectedObjectFileBytes());
    g_ObjectFiles.resolvePalettes = false;
    g_ObjectFiles.saving = false;
    if (DesignSettings* settings = CurrentSettings()) {
        settings->zoom = zoom;
    }
    return written;
}

bool ReadSettingsBlock() {
    DesignSettings* read = CreateViewSettings();
    if (!read) {
        MarkStreamDamaged();
        return false;
    }
    const int32_t stored = ReadInt32Value();
    if (stored > 0 && !Damaged()) {
        const int32_t size = SettingsSizeOfVersion(g_Stream.ReadVersion);
        if (size > StreamBytesLeft()) {
            MarkStreamDamaged();
        } else {
            StreamRead(read, size);
        }
    }
    Document* doc = CurrentDocument;
    if (Damaged() || g_ObjectFiles.mergeMode || !doc) {
        FreeViewSettings(read);
        return !Damaged();
    }
    // The block is an image of the record; its texts are terminated within their fields.
    read->objectName[kObjectTextSize - 1] = '\0';
    read->objectDescription[kObjectTextSize - 1] = '\0';
    read->traceImagePathFloor[kTraceImagePathSize - 1] = '\0';
    read->traceImagePathFront[kTraceImagePathSize - 1] = '\0';
    read->traceImagePathSide[kTraceImagePathSize - 1] = '\0';
    FreeViewSettings(doc->Settings);
    doc->Settings = read;
    UpdateScaleRatio(read);
    return true;
}

void ReadObjectRecords() {
    Document* doc = CurrentDocument;
    if (!doc) {
        return;
    }
    const bool copying = InCopyMode();
    Layer* layer = copying ? doc->CurrentLayer : nullptr;
    // Open groups, innermost last; a null entry stands for a group record that was dropped, whose
    // members then stay on the layer.
    std::vector<PlanObject*> groups;
    PlanObject* lastRead = nullptr;
    while (!Damaged() && StreamBytesLeft() > 0) {
        const int16_t tag = ReadInt16Value();
        if (Damaged() || tag == kEndTag) {
            break;
        }
        switch (tag) {
        case kLayerTag:
        case kProfileLayerTag:
            if (!copying) {
                layer = ReadLayerRecord();
            }
            break;
        case kShapeTag: {
            if (!layer) {
                layer = doc->CurrentLayer;
            }
            PlanObject* group = groups.empty() ? nullptr : groups.back();
            lastRead = ReadShapeRecord(layer, group == nullptr);
            if (lastRead && group) {
                AppendMember(group, lastRead);
            }
            break;
        }
        case kGroupBeginTag:
            groups.push_back(lastRead && lastRead->kind == kShapeGroup ? lastRead : nullptr);
            break;
        case kGroupEndTag:
            if (!groups.empty()) {
                if (PlanObject* group = groups.back()) {
                    UpdateObjectBounds(group, false, true);
                }
                groups.pop_back();
            }
            break;
        default:
            // Tags of later workshops carry no data of their own.
            break;
        }
    }
}

bool IsShapeOutOfRange(const PlanObject* shape) {
    for (const PathPoint* p = shape ? shape->firstPoint : nullptr; p; p = p->next) {
        for (float value : {p->x, p->y, p->z}) {
            if (value > kFarthestCoordinate || value < -kFarthestCoordinate || value != value) {
                return true;
            }
        }
    }
    return false;
}

bool LoadObjectFile(const char* path) {
    Document* doc = CurrentDocument;
    if (!doc || !CurrentSurface) {
        return false;
    }
    FileReadScope file(path);
    if (!file.Opened()) {
        return false;
    }
    const int32_t version = ReadFileVersion();
    g_ObjectFiles.lastLoadedVersion = version;
    if (Damaged() || version < kFirstObjectVersion || version > kNewestObjectVersion) {
        file.Close();
        ShowVersionMessage(version);
        return false;
    }
    g_ObjectFiles.snapshotMode = false;
    ReadSettingsBlock();
    if (!g_ObjectFiles.mergeMode && !Damaged()) {
        FreeDocumentLayers(doc);
    }
    ReadObjectRecords();
    DeleteEmptyGroups();
    if (version >= kFullVersion && !Damaged()) {
        ReadTrailer();
    }
    RefreshShapesAfterLoad();
    file.Close();
    if (!doc->CurrentLayer) {
        return false;
    }
    if (!g_ObjectFiles.mergeMode && g_Workshop.frameWindow) {
        SendMessageA(g_Workshop.frameWindow, WM_COMMAND, IDM_WS_PERSPECTIVE_FLAT, 0);
    }
    return true;
}

namespace {

void DeselectLayerShapes(Layer* layer) {
    for (PlanObject* shape = layer->firstShape; shape; shape = shape->next) {
        SetShapeSelectionState(shape, kDeselect);
    }
}

PlanObject* FirstTopLevelGroup(Layer* layer) {
    for (PlanObject* shape = layer->firstShape; shape; shape = shape->next) {
        if (shape->kind == kShapeGroup) {
            return shape;
        }
    }
    return nullptr;
}

} // namespace

void RegroupByGroupNumber() {
    Document* doc = CurrentDocument;
    if (!doc) {
        return;
    }
    const auto undoWas = g_App.undoDisabled;
    g_App.undoDisabled = 1;
    for (Layer* layer = doc->FirstLayer; layer; layer = layer->next) {
        DeselectLayerShapes(layer);
    }
    for (Layer* layer = doc->FirstLayer; layer; layer = layer->next) {
        const uint8_t visible = layer->visible;
        layer->visible = 1;
        while (PlanObject* group = FirstTopLevelGroup(layer)) {
            DeselectLayerShapes(layer);
            ApplyShapeListOperation(group, kOpUngroup, nullptr);
        }
        int32_t highest = 0;
        for (const PlanObject* shape = layer->firstShape; shape; shape = shape->next) {
            highest = std::max(highest, shape->groupNumber);
        }
        // Each number gets a group of its own, on the layer its shapes lie on.
        for (int32_t number = highest; number >= 1; number--) {
            DeselectLayerShapes(layer);
            int selected = 0;
            for (PlanObject* shape = layer->firstShape; shape; shape = shape->next) {
                if (shape->groupNumber == number && SetShapeSelectionState(shape, kSelect)) {
                    selected++;
                }
            }
            if (selected > 1) {
                g_PendingGroup = nullptr;
                g_GroupOnOwnLayer = true;
                for (PlanObject* shape = layer->firstShape; shape;) {
                    PlanObject* next = shape->next;
                    if (HasSelectedPointDeep(shape)) {
                        ApplyShapeListOperation(shape, kOpGroup, nullptr);
                    }
                    shape = next;
                }
                g_PendingGroup = nullptr;
            }
            DeselectLayerShapes(layer);
        }
        layer->visible = visible;
    }
    g_GroupOnOwnLayer = false;
    g_App.undoDisabled = undoWas;
}

} // namespace workshop
