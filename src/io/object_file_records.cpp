// Object records of the workshop's object files: one walk of the header and of the points serves
// the writer and the reader, version by version.
#include "io/object_file_records.h"

#include <windows.h>

#include <cstring>

#include "core/base/memory.h"
#include "core/ids/object_kinds.h"
#include "core/records/kind_records.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "io/byte_stream.h"
#include "io/object_records.h"
#include "io/record_transfer.h"
#include "io/text_records.h"

namespace {

// The workshop keeps its coordinates at three times the design's size.
constexpr float kCoordinateScale = 3.0f;

// Versions that added fields: materials and texture values, reflections, part groups, and
// parameters, texts, colours and part materials.
constexpr int32_t kMaterialsVersion = 10001;
constexpr int32_t kReflectionsVersion = 10002;
constexpr int32_t kPartGroupsVersion = 10003;
constexpr int32_t kParametersVersion = 10004;

// Kinds stored for the kinds the workshop draws in its own terms.
constexpr int16_t kStoredClosedShape = ObjectKind::Polygon;
constexpr int16_t kStoredOpenShape = ObjectKind::Polyline;

// Tags in front of a dimension label's owner.
constexpr int16_t kLabelOwnerTag = 300;
constexpr int16_t kNoLabelOwnerTag = 301;

constexpr int32_t kLayerNameSize = 256;

// The smallest point of each layout: kind, three flags and twelve floats; then two material
// references (four bytes at least each) and four floats; then ten int16, the segment flags, a
// float and four int32.
constexpr int64_t kShortPointBytes = 2 + 3 + 12 * 4;
constexpr int64_t kMaterialPointBytes = kShortPointBytes + 2 * 4 + 4 * 4;
constexpr int64_t kFullPointBytes = kMaterialPointBytes + 10 * 2 + 4 + 4 + 4 * 4;

int64_t SmallestPointBytes(int32_t version) {
    return version >= kParametersVersion  ? kFullPointBytes
           : version >= kMaterialsVersion ? kMaterialPointBytes
                                          : kShortPointBytes;
}

void XferText(const Transfer& t, char** text) {
    if (!t.reading) {
        t.format->writeText(*text);
        return;
    }
    char* read = t.format->readText(kMaxTextFieldLength, "PlanObject.Text", false);
    FreeRecord(*text);
    *text = read;
}

// The header after its stored kind.
void XferHeader(const Transfer& t, PlanObject* obj) {
    const int32_t v = t.version;
    XferUInt8(t, &obj->Closed);
    XferUInt8(t, &obj->Selectable);
    XferColour(t, &obj->FillColour);
    XferColour(t, &obj->AccentColour);
    XferColour(t, &obj->LineColour);
    XferFloat(t, &obj->LineWidth);
    XferInt16(t, &obj->LineStyle);
    XferInt16(t, &obj->Option);
    XferInt16(t, &obj->PointRows);
    XferInt32(t, &obj->PointCount);
    if (v < kMaterialsVersion) {
        return;
    }
    XferUInt8(t, &obj->RowsClosed);
    XferInt16(t, &obj->SubOption);
    XferMaterialRef(t, &obj->Material);
    XferLittleFloats(t, obj->TextureFrame, 8);
    XferInt16(t, &obj->TextureProjection);
    if (v >= kReflectionsVersion) {
        XferUInt8(t, &obj->Reflective);
        XferFloat(t, &obj->Reflectivity);
    }
    if (v >= kPartGroupsVersion) {
        XferInt32(t, &obj->PartGroup);
        XferInt32(t, &obj->SpareValue);
    }
    if (v >= kParametersVersion) {
        XferFloats(t, obj->Params, 2);
        XferInt32s(t, obj->IntParams, 2);
        XferText(t, &obj->Text1);
        XferText(t, &obj->Text2);
        XferInt32s(t, obj->SurfaceMaterials, 10);
    }
}

// One point; `owner` gives a point read its colours before the file's own (10004) replace them.
void XferPoint(const Transfer& t, PathPoint* p, const PlanObject* owner) {
    const int32_t v = t.version;
    XferInt16(t, &p->SegmentKind);
    XferUInt8(t, &p->Selected);
    XferUInt8(t, &p->Selectable);
    XferUInt8(t, &p->Locked);
    float* const places[12] = {&p->ControlA[0], &p->ControlA[1], &p->ControlA[2], &p->X,
                               &p->Height,      &p->Y,           &p->ControlB[0], &p->ControlB[1],
                               &p->ControlB[2], &p->ControlC[0], &p->ControlC[1], &p->ControlC[2]};
    float stored[12];
    for (int i = 0; i < 12; i++) {
        stored[i] = *places[i] * kCoordinateScale;
    }
    XferFloats(t, stored, 12);
    if (t.reading) {
        for (int i = 0; i < 12; i++) {
            *places[i] = stored[i] / kCoordinateScale;
        }
    }
    if (v >= kMaterialsVersion) {
        XferMaterialRef(t, &p->Material);
        XferMaterialRef(t, &p->Material2);
        XferFloats(t, p->TextureCoords, 2);
        XferFloat(t, &p->DistanceAlongRow);
        XferFloat(t, &p->RowLength);
    }
    if (t.reading) {
        // A side with a material shows the material, not a colour.
        const RGB16 unset = {0xFFFF, 0xFFFF, 0xFFFF};
        p->Colour = p->Material != 0 ? unset : owner->LineColour;
        p->Colour2 = p->Material2 != 0 ? unset : owner->FillColour;
    }
    if (v >= kParametersVersion) {
        XferInt16s(t, p->TextureScales[0], 2);
        XferColour(t, &p->Colour);
        XferInt16s(t, p->TextureScales[1], 2);
        XferColour(t, &p->Colour2);
        XferInt32(t, &p->SegmentFlags);
        XferFloat(t, &p->SegmentParams[0]);
        XferInt32s(t, p->PartMaterials, 4);
    }
}

// The dimension a label object shows, with its record; null when the label names none.
PlanObject* LabelOwner(const PlanObject* label) {
    const auto* link = static_cast<const DimensionLabelRecord*>(label->KindData);
    PlanObject* owner = link ? link->DimensionLink : nullptr;
    return owner && owner->KindData ? owner : nullptr;
}

void SkipLabelOwner(Layer* layer) {
    PlanObject* owner = CreateObjectToRead(nullptr, layer);
    if (!owner) {
        return;
    }
    ReadObject2DHeader(owner);
    ReadObject2DPoints(owner);
    ReadInt16Value();
    ReadInt16Value();
    ReadUInt8Value();
    FreeRecord(ReadFontRecord());
    FreePlanObject(owner);
}

} // namespace

int16_t StoredObjectFileKind(const PlanObject* obj) {
    const int16_t kind = obj->Kind;
    if (kind != ObjectKind::LibraryObject && kind != ObjectKind::DetailObject &&
        kind != ObjectKind::Object2D) {
        return kind;
    }
    if (obj->Subkind == kSubkindTranslucentShape) {
        return ObjectKind::PlainPanelPart;
    }
    return obj->Closed ? kStoredClosedShape : kStoredOpenShape;
}

void WriteObject2DHeader(PlanObject* obj) {
    StreamWriteInt16(StoredObjectFileKind(obj));
    XferHeader(WriteTransfer(), obj);
}

void WriteObject2DPoints(PlanObject* obj) {
    int32_t count = 0;
    for (const PathPoint* p = obj->FirstPoint; p; p = p->Next) {
        count++;
    }
    StreamWriteInt32(count);
    const Transfer t = WriteTransfer();
    for (PathPoint* p = obj->FirstPoint; p; p = p->Next) {
        XferPoint(t, p, obj);
    }
}

void WriteObject2DKindData(PlanObject* obj) {
    const int16_t kind = obj->Kind;
    const Transfer t = WriteTransfer();
    if (IsDimensionPartKind(kind)) {
        // Every label carries the entry, so that a reader can tell where the next record starts.
        if (PlanObject* owner = LabelOwner(obj)) {
            const auto* record = static_cast<const DimensionRecord*>(owner->KindData);
            StreamWriteInt16(kLabelOwnerTag);
            WriteObject2DHeader(owner);
            WriteObject2DPoints(owner);
            StreamWriteInt16(record->Options[0]);
            StreamWriteInt16(record->Options[1]);
            StreamWriteUInt8(record->Option);
            WriteFontRecord(&record->Font);
        } else {
            StreamWriteInt16(kNoLabelOwnerTag);
        }
        // The link's flags and offsets: a label of this program keeps none.
        StreamWriteInt32(0);
        StreamWriteFloat(0.0f);
        StreamWriteFloat(0.0f);
    } else if (kind == ObjectKind::RotatedText || kind == ObjectKind::MultiLineText) {
        WriteTextRecord(t, obj);
    } else if (kind == ObjectKind::EmbeddedWindow) {
        WriteTextWindowRecord(t, obj);
    }
}

void ReadObject2DHeader(PlanObject* obj) {
    StreamReadInt16(&obj->Kind);
    XferHeader(ReadTransfer(), obj);
}

void ReadObject2DPoints(PlanObject* obj) {
    const int32_t count = ReadInt32Value();
    if (StreamDamaged()) {
        return;
    }
    const Transfer t = ReadTransfer();
    if (count < 0 || count * SmallestPointBytes(t.version) > StreamBytesLeft()) {
        MarkStreamDamaged();
        return;
    }
    const int16_t rows = obj->PointRows;
    obj->PointRows = 0;
    obj->PointCount = 0;
    PathPoint* last = LastPathPoint(obj);
    for (int32_t i = 0; i < count && !StreamDamaged(); i++) {
        PathPoint* point = CreatePathPoint(1, 0, 0, nullptr, 0, 0, 0, nullptr, nullptr, obj);
        if (!point) {
            // Without the point the record cannot be read on.
            MarkStreamDamaged();
            break;
        }
        XferPoint(t, point, obj);
        point->Selected = 1;
        // Appended also when cut short, so that it is released with the object.
        InsertPathPointAfter(point, obj, last);
        last = point;
    }
    obj->PointRows = rows > 0 ? rows : 1;
}

void SkipObject2DKindData(int16_t storedKind, Layer* layer) {
    if (StreamDamaged()) {
        return;
    }
    const Transfer t = ReadTransfer();
    if (IsDimensionPartKind(storedKind)) {
        const int16_t tag = ReadInt16Value();
        if (tag == kLabelOwnerTag) {
            SkipLabelOwner(layer);
        } else if (tag != kNoLabelOwnerTag) {
            MarkStreamDamaged();
            return;
        }
        ReadInt32Value();
        ReadFloatValue();
        ReadFloatValue();
    } else if (storedKind == ObjectKind::RotatedText || storedKind == ObjectKind::MultiLineText ||
               storedKind == ObjectKind::EmbeddedWindow) {
        PlanObject scratch = {};
        if (storedKind == ObjectKind::EmbeddedWindow) {
            ReadTextWindowRecord(t, &scratch);
        } else {
            ReadTextRecord(t, &scratch);
        }
        FreeRecord(scratch.KindData);
        FreeRecord(scratch.FontRecord);
    }
}

void WriteObjectFileLayer(const char* name, uint8_t visible, uint8_t active, float height) {
    char stored[kLayerNameSize] = {};
    if (name) {
        lstrcpynA(stored, name, sizeof stored);
    }
    StreamWrite(stored, sizeof stored);
    StreamWriteUInt8(visible);
    StreamWriteUInt8(active);
    if (g_Stream.WriteVersion >= kMaterialsVersion) {
        StreamWriteFloat(height);
    }
}

void SkipObjectFileLayer() {
    StreamSkip(kLayerNameSize + 2 + (g_Stream.ReadVersion >= kMaterialsVersion ? 4 : 0));
}
