// Estimation files: the design stream of version 10450 with the estimator's settings block, read
// in the versions 10000 to 10450 with the repairs each older version needs.
#include "estimator/estimation_file.h"

#include <windows.h>

#include <cstring>
#include <initializer_list>

#include "core/app/app_state.h"
#include "core/base/memory.h"
#include "core/ids/object_kinds.h"
#include "core/needs/needs_materials.h"
#include "core/records/document.h"
#include "core/records/layers.h"
#include "core/records/opening_record.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/records/plant_info.h"
#include "core/settings/design_settings.h"
#include "estimator/design_store.h"
#include "io/byte_stream.h"
#include "io/design_files.h"
#include "io/design_sections.h"
#include "io/object_records.h"
#include "io/opening_records.h"
#include "io/record_transfer.h"

namespace {

// Record tags of the file.
constexpr int16_t kLayerTag = 100;
// Each record in the body starts with one of these int16 tags. ReadBody acts on 100, 200, 202, 203
// and 400; the child and symbol tags are read inside the block of the object they belong to.
constexpr int16_t kObjectRecordTag = 200;
constexpr int16_t kWallChildTag = 201;
constexpr int16_t kGroupBeginTag = 202;
constexpr int16_t kGroupEndTag = 203;
constexpr int16_t kDeckChildTag = 204;
// The marker opening a symbol's block: 300 is followed by a label object, its label record and the
// symbol record, 301 by the symbol record alone.
constexpr int16_t kSymbolLabelTag = 300;
constexpr int16_t kSymbolNoLabelTag = 301;
constexpr int16_t kEndTag = 400;
constexpr int16_t kFileSubVersion = 2;

// The opening record of a wall's or deck's child, kept as the 32-bit image it had in memory:
// little-endian, naturally aligned, 144 bytes. Its links are never read back as pointers: the
// segment references are point positions along the host, the other links are stored as 0.
constexpr int32_t kOpeningImageSize = 144;
// The label record of a symbol: two int16, a byte and a 60-byte font.
constexpr int32_t kSymbolLabelRecordSize = 2 + 2 + 1 + 60;
// The symbol record after it: int32, float, float.
constexpr int32_t kSymbolRecordSize = 4 + 4 + 4;
// The smallest point of any version, and the smallest child of a wall or deck.
constexpr int32_t kMinPointBytes = 2 + 3 + 48 + 8 + 16 + 12;
// With the 144-byte image this makes 211 bytes for a child without points. ReadChildList uses it
// to refuse a count the data left cannot hold: 10 children need at least 2110 bytes.
constexpr int32_t kMinChildBytes = 2 + 61 + 4 + kOpeningImageSize;
// Longest picture path accepted.
constexpr int32_t kMaxPathLength = 32767;

// The length of the settings block in each file version that can be read.
struct SettingsSize {
    int32_t version;
    int32_t bytes;
};

const SettingsSize kSettingsSizes[] = {
    {10000, 794}, {10300, 1418}, {10350, 1444}, {10351, 1444}, {10400, 1592}, {10410, 1614}, {10450, 4046},
};

// Only an exact match counts: 10350 gives 1444, while 10360 gives 0. Callers take 0 as a version
// that cannot be read, so a new file version needs its row in the table.
int32_t SettingsBytes(int32_t version) {
    for (const SettingsSize& s : kSettingsSizes) {
        if (s.version == version) {
            return s.bytes;
        }
    }
    return 0;
}

bool IsOlderThanThreeFloors(int32_t version) {
    return version <= 10351;
}

// Writing and reading go through the same field transfers, and the first member sets the
// direction. Writing uses the newest version, while reading uses the version of the open stream.
Transfer EstimationWriteTransfer() {
    return Transfer{false, kEstimationFileVersion, &kDesignRecords};
}

Transfer EstimationReadTransfer() {
    return Transfer{true, g_Stream.ReadVersion, &kDesignRecords};
}


// Writing.

void WriteObjectFields(PlanObject* obj) {
    // The transfer wants a place for a serial; here it is a local starting at 0 and dropped
    // afterwards, as links in this file rest on record order and point positions.
    uint32_t serial = 0;
    XferObjectHeaderFields(EstimationWriteTransfer(), obj, &serial);
}

// The points are counted from the list, not taken from PointCount, so that the count written
// matches the records that follow it.
void WritePoints(PlanObject* obj) {
    int32_t count = 0;
    for (const PathPoint* p = obj->FirstPoint; p; p = p->Next) {
        count++;
    }
    StreamWriteInt32(count);
    const Transfer t = EstimationWriteTransfer();
    for (PathPoint* p = obj->FirstPoint; p; p = p->Next) {
        uint32_t serial = 0;
        XferPointFields(t, p, &serial);
    }
}

// While a host's children are written their segment references hold point positions.
int32_t PositionOf(const PathPoint* reference) {
    // Valid only between IndexAttachmentPoints and RelinkChildPointRefs, while the pointer holds a
    // small number. Such a reference must not be followed.
    return (int32_t)(intptr_t)reference;
}

PathPoint* PositionAsReference(int32_t position) {
    return reinterpret_cast<PathPoint*>((intptr_t)position);
}

void WriteOpeningImage(const OpeningRecord* record) {
    // Zeroed first, so that padding and the links not stored go out as 0. A child without a record
    // still writes all 144 bytes, which the reader expects for each child.
    uint8_t image[kOpeningImageSize] = {};
    if (record) {
        PutLittle16(image + 0, record->ownerKind);
        PutLittle16(image + 2, record->style);
        PutLittle32(image + 4, PositionOf(record->segmentStart));
        PutLittle32(image + 8, PositionOf(record->segmentEnd));
        const float placement[5] = {record->offset, record->offsetEnd, record->width, record->height,
                                    record->elevation};
        // The five floats land at offsets 12, 16, 20, 24 and 28.
        for (int i = 0; i < 5; i++) {
            PutLittleFloat(image + 12 + 4 * i, placement[i]);
        }
        image[44] = record->flip;
        PutLittleFloat(image + 48, record->swingOrOffset);
        PutLittle16(image + 52, record->optionA);
        PutLittle16(image + 54, record->optionB);
        PutLittle16(image + 56, record->optionC);
        PutLittleFloat(image + 60, record->trimWidth);
        image[96] = record->sideAOwnMoulding;
        PutLittle32(image + 100, record->sideATexture);
        // The 16 bits survive the signed cast: 40000 is stored as -25536, and the reader's cast to
        // uint16_t gives 40000 again.
        PutLittle16(image + 104, (int16_t)record->sideATextureWidth);
        PutLittle16(image + 106, (int16_t)record->sideATextureHeight);
        // The colour is copied as it lies in memory and has to fit the 12 bytes before offset 120;
        // side B's has the same room up to the end of the image.
        memcpy(image + 108, &record->sideAColour, sizeof record->sideAColour);
        image[120] = record->sideBOwnMoulding;
        PutLittle32(image + 124, record->sideBTexture);
        PutLittle16(image + 128, (int16_t)record->sideBTextureWidth);
        PutLittle16(image + 130, (int16_t)record->sideBTextureHeight);
        memcpy(image + 132, &record->sideBColour, sizeof record->sideBColour);
    }
    StreamWrite(image, kOpeningImageSize);
}

// A wall's or deck's children: their count, then each with its tag, record, points and opening
// image. A host without children still writes its count, so that every wall and deck has the
// block its reader expects.
void WriteChildren(PlanObject* host, int16_t tag) {
    // Turns the children's segment pointers into positions along the host's points, which is what
    // the images store. It has to come before the first image is written.
    IndexAttachmentPoints(host);
    int32_t count = 0;
    for (PlanObject* child = host->FirstChild; child; child = child->Next) {
        count++;
    }
    StreamWriteInt32(count);
    for (PlanObject* child = host->FirstChild; child; child = child->Next) {
        StreamWriteInt16(tag);
        WriteObjectFields(child);
        WritePoints(child);
        WriteOpeningImage(OpeningRecordOf(child));
    }
    // Turns the positions back into pointers. Without it the design still in use would keep small
    // numbers as pointers after a save, so no return may be put between the two calls.
    RelinkChildPointRefs(host);
}

// What follows an object's points depends on its kind alone, without a length or a tag to skip it
// by. ReadKindBlock must therefore branch on the same kinds and read the same bytes.
void WriteKindBlock(PlanObject* obj) {
    const int16_t kind = obj->Kind;
    if (kind == ObjectKind::Wall) {
        WriteChildren(obj, kWallChildTag);
    } else if (kind == ObjectKind::Deck) {
        WriteChildren(obj, kDeckChildTag);
    } else if (IsDimensionPartKind(kind)) {
        // The estimator keeps no label object of its own with a symbol.
        StreamWriteInt16(kSymbolNoLabelTag);
        // These three values are the 12 bytes of kSymbolRecordSize, which ReadSymbolBlock skips.
        StreamWriteInt32(0);
        StreamWriteFloat(0.0f);
        StreamWriteFloat(0.0f);
    } else if (kind == ObjectKind::VistaluxImage) {
        const char* path = static_cast<const char*>(obj->OwnedRecord);
        // Cut at the longest path ReadPicturePath accepts, since a longer one would make it reject
        // the file. The length excludes the terminator, which is not written; a missing path is
        // stored as length 0.
        const int32_t length = path ? (int32_t)strnlen(path, kMaxPathLength) : 0;
        StreamWriteInt32(length);
        if (length > 0) {
            StreamWrite(path, length);
        }
    }
}

// Walls and decks are left out because WriteKindBlock has already written their children; they
// would be stored twice otherwise.
bool HasMembersOfItsOwn(const PlanObject* obj) {
    return obj->FirstChild && obj->Kind != ObjectKind::Wall && obj->Kind != ObjectKind::Deck;
}

// An object with what follows it: an outermost group's members in brackets; the members of other
// objects (but walls and decks) after it without. A dimension is not written, its parts are.
void WriteObject(PlanObject* obj) {
    if (obj->Kind != ObjectKind::Dimension) {
        StreamWriteInt16(kObjectRecordTag);
        WriteObjectFields(obj);
        WritePoints(obj);
        WriteKindBlock(obj);
    }
    if (!HasMembersOfItsOwn(obj)) {
        return;
    }
    // ReadBody remembers a single open group, so an inner group gets no brackets: its end tag
    // would close the outer one. For group G holding group H with member a, the records are G,
    // begin, H, a, end, and a is read back as a member of G.
    const bool bracketed = obj->Kind == ObjectKind::Group && !obj->Parent &&
                           obj->FirstChild->Kind != ObjectKind::DimensionLabel;
    if (bracketed) {
        // Has to follow the group's own record directly, because ReadBody opens the object it read
        // last.
        StreamWriteInt16(kGroupBeginTag);
    }
    for (PlanObject* member = obj->FirstChild; member; member = member->Next) {
        WriteObject(member);
    }
    if (bracketed) {
        StreamWriteInt16(kGroupEndTag);
    }
}

// Handed to the stream writer as a callback, hence without arguments: it works on the current
// document. The settings come before the layers because reading a layer sets a field in them.
void WriteEstimationBody() {
    StreamWriteInt32(kEstimationFileVersion);
    StreamWriteInt16(kFileSubVersion);
    WriteEstimationSettings();
    WriteEstimationLayers();
}

// Reading.

void SetColourNone(RGB16* colour) {
    *colour = RGB16{0xFFFF, 0xFFFF, 0xFFFF};
}

// The transfer's outcome is taken from the stream's damage mark, so a record cut short is noticed
// here and not by its values.
bool ReadObjectFields(PlanObject* obj) {
    uint32_t serial = 0;
    XferObjectHeaderFields(EstimationReadTransfer(), obj, &serial);
    return !StreamDamaged();
}

// The points of the record, appended in order. The stored point count only sizes the read: the
// object counts the points it holds.
bool ReadPoints(PlanObject* obj) {
    const int32_t v = g_Stream.ReadVersion;
    const int32_t count = ReadInt32Value();
    // The product is taken in 64 bits: a count of 100000000 at 89 bytes would overflow 32 bits and
    // could pass the test. Refusing it here comes before any point is allocated.
    if (StreamDamaged() || count < 0 || (int64_t)count * kMinPointBytes > StreamBytesLeft()) {
        MarkStreamDamaged();
        return false;
    }
    obj->PointCount = 0;
    const Transfer t = EstimationReadTransfer();
    // Keeping the last point lets each new one be appended without walking the list again.
    PathPoint* last = LastPathPoint(obj);
    for (int32_t i = 0; i < count; i++) {
        PathPoint* point = estimator_design::CreatePathPoint(1, 0, 0, nullptr, 0, 0, 0, nullptr, nullptr, obj);
        if (!point) {
            MarkStreamDamaged();
            return false;
        }
        uint32_t serial = 0;
        XferPointFields(t, point, &serial);
        // Inserted before the damage test, so that a point cut short already belongs to the object
        // and is freed with it.
        InsertPathPointAfter(point, obj, last);
        last = point;
        if (StreamDamaged()) {
            return false;
        }
        // In older files a point can carry both a material and a colour; the material wins and the
        // colour is set to none.
        if (v < kEstimationFileVersion) {
            if (point->Material != 0) {
                SetColourNone(&point->Colour);
            }
            if (point->Material2 != 0) {
                SetColourNone(&point->Colour2);
            }
            // On a roof the second colour follows the first: with Material 0 the stored colour
            // goes into both, with another material both end up as none.
            if (obj->Kind == ObjectKind::Roof) {
                point->Colour2 = point->Colour;
                if (point->Material != 0) {
                    SetColourNone(&point->Colour);
                }
            }
        }
    }
    return true;
}

// The counterpart of WriteOpeningImage; the offsets in both must change together. The caller owns
// the record returned.
OpeningRecord* ReadOpeningImage() {
    uint8_t image[kOpeningImageSize];
    if (!StreamRead(image, kOpeningImageSize)) {
        return nullptr;
    }
    OpeningRecord* record = AllocRecordOf<OpeningRecord>("OpeningRecord");
    if (!record) {
        MarkStreamDamaged();
        return nullptr;
    }
    record->ownerKind = Little16At(image + 0);
    record->style = Little16At(image + 2);
    // Still a position, not a pointer, until ReadChildren relinks the host's children.
    record->segmentStart = PositionAsReference(Little32At(image + 4));
    record->segmentEnd = PositionAsReference(Little32At(image + 8));
    record->offset = LittleFloatAt(image + 12);
    record->offsetEnd = LittleFloatAt(image + 16);
    record->width = LittleFloatAt(image + 20);
    record->height = LittleFloatAt(image + 24);
    record->elevation = LittleFloatAt(image + 28);
    record->flip = image[44];
    record->swingOrOffset = LittleFloatAt(image + 48);
    record->optionA = Little16At(image + 52);
    record->optionB = Little16At(image + 54);
    record->optionC = Little16At(image + 56);
    record->trimWidth = LittleFloatAt(image + 60);
    record->sideAOwnMoulding = image[96];
    record->sideATexture = Little32At(image + 100);
    record->sideATextureWidth = (uint16_t)Little16At(image + 104);
    record->sideATextureHeight = (uint16_t)Little16At(image + 106);
    memcpy(&record->sideAColour, image + 108, sizeof record->sideAColour);
    record->sideBOwnMoulding = image[120];
    record->sideBTexture = Little32At(image + 124);
    record->sideBTextureWidth = (uint16_t)Little16At(image + 128);
    record->sideBTextureHeight = (uint16_t)Little16At(image + 130);
    memcpy(&record->sideBColour, image + 132, sizeof record->sideBColour);
    return record;
}

// The repairs older versions need, for every object read (children too).
void RepairObject(PlanObject* obj, const Layer* layer) {
    const int32_t v = g_Stream.ReadVersion;
    if (v < kEstimationFileVersion) {
        if (obj->Material2 != 0) {
            SetColourNone(&obj->Colour2);
        }
        if (obj->Material3 != 0) {
            SetColourNone(&obj->Colour3);
        }
        if (obj->Material4 != 0) {
            SetColourNone(&obj->Colour4);
        }
    }
    // These versions get fixed values for the elevation fields, and PlanBits is worked out from
    // the kind alone: kind 33 gives 16, kind 30 gives 128, and a kind in none of the lists gives
    // 2.
    if (IsOlderThanThreeFloors(v)) {
        obj->Elevation = 0.0f;
        obj->FloatAboveTerrain = 0;
        const int16_t k = obj->Kind;
        if (k == ObjectKind::Roof || (k >= 32 && k <= 35) || k == 41) {
            obj->PlanBits = 16;
        } else if ((k >= 21 && k <= 28) || k == 30) {
            obj->PlanBits = 128;
        } else if (k == ObjectKind::Deck || k == ObjectKind::DeckStep) {
            obj->PlanBits = 64;
        } else {
            obj->PlanBits = 2;
        }
    }
    // An object without a layer takes the default floor height, so the height used below is always
    // set.
    const float height = layer ? layer->Height : kDefaultFloorHeight;
    // Before 10400 the stored value is replaced by the layer's height, whatever it was.
    if (obj->Kind == ObjectKind::Stairway && v < 10400) {
        obj->Params[4] = height;
    }
    if (obj->Kind != ObjectKind::Wall) {
        return;
    }
    // Rounds to the nearest whole number, so anything below 0.5 counts as no height: 0.4 is
    // replaced by the layer's height, 0.5 is kept. This holds for walls of every version.
    if ((int32_t)(obj->Params[0] + 0.5f) < 1) {
        obj->Params[0] = height;
    }
    if (obj->Params[1] < 6.0f) {
        obj->Params[1] = 16.0f;
    }
    // Walls of these two versions keep what they stored but for the fifth material with its colour
    // and the texture scales, which are set to 100 on the wall and on each point.
    if (v == 10400 || v == 10410) {
        obj->Material5 = 850;
        SetColourNone(&obj->Colour5);
        for (auto& pair : obj->TextureScales) {
            pair[0] = pair[1] = 100;
        }
        for (PathPoint* p = obj->FirstPoint; p; p = p->Next) {
            p->TextureScales[0][0] = p->TextureScales[0][1] = p->TextureScales[1][0] = p->TextureScales[1][1] = 100;
        }
    } else if (IsOlderThanThreeFloors(v)) {
        // For 10351 and older, the wall's materials and most of its parameters are overwritten
        // with fixed values, and its points are reset below. The points must therefore have been
        // read before the repair.
        obj->IntParams[0] = 0;
        obj->Params[1] = 16.0f;
        obj->Material = 1700;
        obj->AccentColour.Red = 1;
        obj->Material2 = 2213;
        obj->Material3 = 2212;
        obj->Material4 = 2219;
        obj->Material5 = 850;
        SetColourNone(&obj->Colour2);
        SetColourNone(&obj->Colour3);
        SetColourNone(&obj->Colour4);
        SetColourNone(&obj->Colour5);
        for (auto& pair : obj->TextureScales) {
            pair[0] = pair[1] = 100;
        }
        obj->Params[2] = 0.5f;
        obj->Params[3] = 12.0f;
        const float base = GetLayerBaseElevation(layer);
        int16_t alternate = 0;
        for (PathPoint* p = obj->FirstPoint; p; p = p->Next) {
            p->Height = 0.0f;
            p->Material = p->Material2 = 0;
            p->SegmentInt = 0;
            p->SegmentFlags = 0;
            p->Link1 = 0;
            p->Link2 = 0;
            p->SegmentOption = 0;
            // Runs 0, 1, 0, 1 along the outline, starting with 0 at the first point.
            p->SegmentOption2 = alternate;
            alternate = (int16_t)(1 - alternate);
            p->Elevation = base;
            if ((int32_t)(p->SegmentParams[0] + 0.5f) < 1) {
                p->SegmentParams[0] = height;
            }
            p->SegmentParams[1] = 10.0f;
            p->SegmentParams[2] = 10.0f;
            // Taken from the layer's height, not the segment's own: a layer of height 96 gives 120
            // here and 168 in the next line.
            p->SegmentParams[3] = 1.25f * height;
            p->SegmentParams[4] = 1.75f * height;
            p->TextureScales[0][0] = p->TextureScales[0][1] = p->TextureScales[1][0] = p->TextureScales[1][1] = 100;
        }
    }
}

// The new object is in no list yet. Callers hook it to a layer, group or host before reading into
// it, so that a failed read leaves nothing without an owner.
PlanObject* NewObjectToRead(Layer* layer) {
    PlanObject* obj = estimator_design::CreatePlanObject(0, 1, 1, nullptr, nullptr, 1.0f, kInsideFrameLineStyle, 0,
                                                         nullptr, nullptr, nullptr, nullptr, layer, nullptr);
    if (!obj) {
        MarkStreamDamaged();
    }
    return obj;
}

// The record and points of one object into `obj`, with the repairs of points and plants.
bool ReadRecordAndPoints(PlanObject* obj) {
    // The fields come first because ReadPoints looks at the object's kind for the roof colours.
    if (!ReadObjectFields(obj) || !ReadPoints(obj)) {
        return false;
    }
    if (obj->PointRows < 1) {
        obj->PointRows = 1;
    }
    // The plant is identified by the material of its first point, so this has to wait until the
    // points are read.
    if (obj->Kind == ObjectKind::Plant && obj->FirstPoint) {
        obj->PlantInfo = CreatePlantInfoById(obj->FirstPoint->Material);
    }
    return true;
}

bool ReadChildList(PlanObject* host, int16_t tag, Layer* layer) {
    const int32_t count = ReadInt32Value();
    if (StreamDamaged() || count < 0 || (int64_t)count * kMinChildBytes > StreamBytesLeft()) {
        MarkStreamDamaged();
        return false;
    }
    for (int32_t i = 0; i < count; i++) {
        // A wrong tag here means the reading is out of step, so it counts as damage, whereas
        // ReadBody passes over tags it does not know.
        if (ReadInt16Value() != tag || StreamDamaged()) {
            MarkStreamDamaged();
            return false;
        }
        PlanObject* child = NewObjectToRead(layer);
        if (!child) {
            return false;
        }
        // The child joins its host first, so that a child cut short is freed with it.
        child->Parent = host;
        AppendObjectToList(&host->FirstChild, child);
        if (!ReadRecordAndPoints(child)) {
            return false;
        }
        // Every child has an image in the file, so one saved without an opening record comes back
        // with a record filled from zeros.
        child->KindData = ReadOpeningImage();
        if (StreamDamaged()) {
            return false;
        }
        RepairObject(child, layer);
    }
    return true;
}

// A wall's or deck's children. Their segment references, read as positions, point back into the
// host's outline however the reading ended.
bool ReadChildren(PlanObject* host, int16_t tag, Layer* layer) {
    const bool read = ReadChildList(host, tag, layer);
    RelinkChildPointRefs(host);
    return read;
}

// The label becomes an object of the layer in its own right. Its 65-byte label record and the
// 12-byte symbol record are only skipped, which keeps the stream in step for the next tag.
bool ReadSymbolBlock(Layer* layer) {
    const int16_t marker = ReadInt16Value();
    if (StreamDamaged()) {
        return false;
    }
    if (marker == kSymbolLabelTag) {
        PlanObject* label = NewObjectToRead(layer);
        if (!label) {
            return false;
        }
        // Added before it is read, so that a label cut short is freed with the layer.
        AddObjectToLayer(label, layer);
        if (!ReadRecordAndPoints(label) || !StreamSkip(kSymbolLabelRecordSize)) {
            return false;
        }
        RepairObject(label, layer);
    } else if (marker != kSymbolNoLabelTag) {
        MarkStreamDamaged();
        return false;
    }
    return StreamSkip(kSymbolRecordSize);
}

bool ReadPicturePath(PlanObject* obj) {
    // The length is checked against the limit and the data left before it sizes an allocation; the
    // extra byte asked for below is room for the terminator.
    const int32_t length = ReadInt32Value();
    if (StreamDamaged() || length < 0 || length > kMaxPathLength || length > StreamBytesLeft()) {
        MarkStreamDamaged();
        return false;
    }
    if (length > 0) {
        char* path = static_cast<char*>(AllocRecord((size_t)length + 1, "PictureRecord.Path"));
        if (!path || !StreamRead(path, length)) {
            FreeRecord(path);
            MarkStreamDamaged();
            return false;
        }
        obj->OwnedRecord = path;
    }
    // The picture shows its own file through a material number of its own.
    const int32_t material = TakeImageMaterialNumber();
    // Set on the object and on each of its points, which therefore have to be read already. A
    // picture without a path gets a number too.
    obj->Material2 = obj->Material3 = obj->Material4 = material;
    for (PathPoint* p = obj->FirstPoint; p; p = p->Next) {
        p->Material = p->Material2 = material;
    }
    return true;
}

bool ReadKindBlock(PlanObject* obj, Layer* layer) {
    const int16_t kind = obj->Kind;
    if (kind == ObjectKind::Wall) {
        return ReadChildren(obj, kWallChildTag, layer);
    }
    // Decks older than 10351 have no child block; reading a count there would swallow the next
    // record's tag.
    if (kind == ObjectKind::Deck && g_Stream.ReadVersion >= 10351) {
        return ReadChildren(obj, kDeckChildTag, layer);
    }
    if (IsDimensionPartKind(kind)) {
        return ReadSymbolBlock(layer);
    }
    if (kind == ObjectKind::VistaluxImage) {
        return ReadPicturePath(obj);
    }
    // A text object's window is not kept: it has no kind record.
    return true;
}

// One object (its tag read) into the layer, or as the last member of the open group.
PlanObject* ReadObject(Layer* layer, PlanObject* group) {
    PlanObject* obj = NewObjectToRead(layer);
    if (!obj) {
        return nullptr;
    }
    // Joining the group or layer comes before the reading, so on failure the half-read object is
    // released with the layer. A group member takes the group's layer.
    if (group) {
        obj->Parent = group;
        obj->Layer = group->Layer;
        AppendObjectToList(&group->FirstChild, obj);
    } else {
        AddObjectToLayer(obj, layer);
    }
    if (!ReadRecordAndPoints(obj) || !ReadKindBlock(obj, obj->Layer)) {
        return nullptr;
    }
    // Runs after the kind block, so a wall's children have been read and repaired before the wall
    // itself.
    RepairObject(obj, obj->Layer);
    return obj;
}

// Only exact names count: front and back give 1, left and right give 3, and any other layer, the
// floors included, gives 2.
int16_t ViewPlaneOfLayer(const char* name) {
    if (strcmp(name, kFrontViewName) == 0 || strcmp(name, kBackViewName) == 0) {
        return 1;
    }
    if (strcmp(name, kLeftViewName) == 0 || strcmp(name, kRightViewName) == 0) {
        return 3;
    }
    return 2;
}

// The records up to the end tag or the end of the data. False on damage.
bool ReadBody() {
    // The state carried between records: the layer that takes new objects, the object read last,
    // which a begin tag opens, and the open group, if there is one.
    Layer* layer = nullptr;
    PlanObject* lastRead = nullptr;
    PlanObject* group = nullptr;
    for (;;) {
        if (StreamBytesLeft() < 2) {
            // The end of the file before the end tag ends the reading; a stray byte is damage.
            return StreamBytesLeft() == 0;
        }
        const int16_t tag = ReadInt16Value();
        if (tag == kEndTag) {
            return true;
        }
        switch (tag) {
        case kLayerTag:
            layer = ReadFloorRecord();
            if (!layer) {
                return false;
            }
            // The stored visibility is replaced, so after a load FirstActiveFloor is decided by
            // the Active flag.
            layer->Visible = 1;
            // Needs the settings to be in place already. Each layer overwrites the value, so the
            // last one in the file decides.
            g_App.currentDocument->settings->ViewPlane = ViewPlaneOfLayer(layer->Name);
            // A group does not reach into the next layer, even if its end tag is absent.
            group = nullptr;
            break;
        case kObjectRecordTag:
            // An object ahead of the first layer has nowhere to go, so the file is refused.
            if (!layer) {
                return false;
            }
            lastRead = ReadObject(layer, group);
            if (!lastRead) {
                return false;
            }
            break;
        case kGroupBeginTag:
            group = lastRead;
            break;
        case kGroupEndTag:
            group = nullptr;
            break;
        default:
            break;
        }
    }
}

// The scope makes `doc` the current document while its layers are freed. The loop relies on
// FreeLayer taking the layer off the list. Palettes and texture names are left alone, since a load
// shares them between two documents.
void FreeContent(Document* doc) {
    DocumentScope scope(doc);
    while (doc->firstLayer) {
        FreeLayer(doc->firstLayer);
    }
    FreeRecord(doc->settings);
    doc->settings = nullptr;
}

// A design without all three floors is not accepted as an estimation file, even if every record
// was read.
bool HasThreeFloors() {
    return FindLayerByName(kFirstFloorName) && FindLayerByName(kSecondFloorName) && FindLayerByName(kThirdFloorName);
}

// The first of the three floors that is visible and active; none when no floor is.
Layer* FirstActiveFloor() {
    for (const char* name : {kFirstFloorName, kSecondFloorName, kThirdFloorName}) {
        Layer* floor = FindLayerByName(name);
        if (floor && floor->Visible && floor->Active) {
            return floor;
        }
    }
    return nullptr;
}

} // namespace

bool ReadEstimationSettings(int32_t version) {
    Document* doc = g_App.currentDocument;
    const int32_t bytes = SettingsBytes(version);
    if (!doc || bytes == 0) {
        return false;
    }
    // Created with the estimator's values first, because an older block covers only the front
    // part: for version 10000, 794 bytes are read and the rest keeps what was created.
    DesignSettings* settings = CreateEstimatorSettings();
    if (!settings) {
        MarkStreamDamaged();
        return false;
    }
    // The size stored ahead of the block is passed over; the version's row in the table sets how
    // much is read.
    ReadInt32Value();
    if (!StreamRead(settings, bytes)) {
        FreeRecord(settings);
        return false;
    }
    // The texts come straight from the file and may lack a terminator, so this precedes any use of
    // them.
    TerminateSettingsTexts(settings);
    if (version == kEstimationFileVersion) {
        if (settings->StudSpacing < 6.0f) {
            settings->StudSpacing = 16.0f;
        }
        settings->Modified = 0;
        // Written as a negated comparison so that NaN is caught along with zero and negative
        // values.
        if (!(settings->ElevationZoom > 0.0f)) {
            settings->ElevationZoom = 1.0f;
        }
    } else {
        // Versions 10400 and 10410 skip this block and keep their stored stud spacing, zoom and
        // Modified flag.
        if (version <= 10351) {
            if (settings->StudSpacing < 6.0f) {
                settings->StudSpacing = 16.0f;
            }
            settings->ElevationZoom = 1.0f;
            settings->Modified = 0;
        }
        if (settings->DefaultTextureId != 0) {
            SetColourNone(&settings->SkyColor);
        }
        if (settings->TerrainTextureId != 0) {
            SetColourNone(&settings->RenderColor);
        }
    }
    // The old settings are released only now, so a failure above leaves the document with the ones
    // it had.
    FreeRecord(doc->settings);
    doc->settings = settings;
    return true;
}

void WriteEstimationSettings() {
    const Document* doc = g_App.currentDocument;
    if (doc && doc->settings) {
        StreamWriteInt32((int32_t)kDesignSettingsSize);
        // The settings go out as they lie in memory, so a change to the structure's layout changes
        // the file format. The size must agree with the table's row for the version written, or
        // the layers after it are read out of step.
        StreamWrite(doc->settings, (int32_t)kDesignSettingsSize);
    }
}

void WriteEstimationLayers() {
    const Document* doc = g_App.currentDocument;
    // Without a document the loop does not run and only the end tag is written.
    for (const Layer* layer = doc ? doc->firstLayer : nullptr; layer; layer = layer->Next) {
        WriteFloorRecord(layer);
        for (PlanObject* obj = layer->FirstObject; obj; obj = obj->Next) {
            WriteObject(obj);
        }
    }
    StreamWriteInt16(kEndTag);
}

bool SaveEstimationFile(const char* path) {
    Document* doc = g_App.currentDocument;
    if (!doc) {
        return false;
    }
    // The write version is shared by the whole stream, so it is put back whether or not the save
    // succeeded.
    const int32_t previousVersion = g_Stream.WriteVersion;
    g_Stream.WriteVersion = kEstimationFileVersion;
    const bool saved = WriteStreamToFileOrWarn(path, WriteEstimationBody);
    g_Stream.WriteVersion = previousVersion;
    if (!saved) {
        return false;
    }
    // Cleared only after a successful save, so a failed one leaves the design marked as changed.
    // The file itself may hold the old flag; reading this version resets it.
    if (doc->settings) {
        doc->settings->Modified = 0;
    }
    return true;
}

bool LoadEstimationFile(const char* path) {
    if (!g_App.currentDocument || !path) {
        return false;
    }
    // The file stays open for the stream until this scope ends, which covers the whole of
    // ReadEstimationStream.
    FileReadScope file(path);
    if (!file.Opened()) {
        return false;
    }
    return ReadEstimationStream();
}

bool ReadEstimationStream() {
    Document* doc = g_App.currentDocument;
    if (!doc) {
        return false;
    }
    ReadStreamHeader();
    const int32_t version = g_Stream.ReadVersion;
    if (StreamDamaged() || SettingsBytes(version) == 0) {
        ShowDamagedFileMessage();
        return false;
    }
    // The file is read into a design of its own: what it replaces stays whole until it was read.
    Document fresh = {};
    // Lent for the reading only; both are taken back below, before the new design can be freed.
    fresh.palettes = doc->palettes;
    fresh.textureNames = doc->textureNames;
    bool read = false;
    Layer* current = nullptr;
    {
        DocumentScope scope(&fresh);
        // The order matters: the body writes into the settings, and the floors can be looked up
        // only after the body. The first failure stops the rest.
        read = ReadEstimationSettings(version) && ReadBody() && !StreamDamaged() && HasThreeFloors();
        // Looked up inside the scope, where the floor names are searched in the new design and not
        // in the old one.
        current = read ? FirstActiveFloor() : nullptr;
    }
    fresh.palettes = nullptr;
    fresh.textureNames = nullptr;
    if (!read) {
        // Frees whatever was read up to the failure; the caller's document has not been touched.
        FreeContent(&fresh);
        return false;
    }
    // From here nothing can fail: the old layers and settings go, and the new ones change owner by
    // pointer. `fresh` must not be freed after this.
    FreeContent(doc);
    doc->firstLayer = fresh.firstLayer;
    // Null when none of the three floors is active.
    doc->activeLayer = current;
    // It could still point to a layer that was just freed.
    doc->viewLayer = nullptr;
    doc->settings = fresh.settings;
    return true;
}
