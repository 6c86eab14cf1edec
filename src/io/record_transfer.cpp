// Field transfers shared by the record readers and writers of both stream formats.
#include "io/record_transfer.h"

#include <cstring>

#include "core/records/opening_record.h"
#include "core/records/plan_object.h"
#include "io/byte_stream.h"
#include "io/cabinet_records.h"
#include "io/exchange_values.h"
#include "io/material_refs.h"
#include "io/member_records.h"
#include "io/object_fixups.h"
#include "io/object_records.h"
#include "io/object_tree.h"
#include "io/part_blocks.h"
#include "io/text_records.h"

static_assert(sizeof(float) == 4 && sizeof(RGB16) == 6, "raw fields keep their stored sizes");

namespace {

// The design stream stores every material field as a reference.
void XferDesignMaterial(const Transfer& t, int32_t* id, MaterialRule) {
    if (t.reading) {
        *id = ReadMaterialRef();
    } else {
        WriteMaterialRef(*id);
    }
}

// An opening side with a flag other than 0 is followed by its object between tags 210 and 211.
void WriteDesignSideObject(uint8_t flag, PlanObject* obj) {
    if (flag != 0) {
        StreamWriteInt16(kAttachedObjectBeginTag);
        WritePartObject(obj);
        StreamWriteInt16(kAttachedObjectEndTag);
    }
}

bool ReadDesignSideObject(uint8_t flag, PlanObject** slot, Layer* layer) {
    if (flag == 0) {
        return true;
    }
    if (!ReadExpectedTag(kAttachedObjectBeginTag)) {
        return false;
    }
    int16_t tag = ReadInt16Value();
    if (tag == kObjectTag) {
        FreePlanObject(*slot);
        *slot = ReadPlanObject(layer, false);
        tag = ReadInt16Value();
    }
    if (tag != kAttachedObjectEndTag) {
        MarkStreamDamaged();
        return false;
    }
    return true;
}

} // namespace

const RecordFormat kDesignRecords = {
    false,           // big-endian
    kObjectTag,
    11200,           // reflections
    11400,           // part lists
    11410,           // framing
    11500,           // surfaces
    kOpeningPartLists,
    kOpeningPartLists,
    kWallMemberTag,
    kDeckMemberTag,
    kRoofMemberTag,
    kMinMemberBytes,
    false,           // an entry of another tag is damage
    10800,           // full opening records
    true,            // the opening image keeps optionC
    true,            // deck members drop their record parts
    false,           // palette values are written as they are
    {{kPartBlockBeginTag, kPartBlockEndTag}, {kPartBlockBeginTag, kPartBlockEndTag}},
    true,            // own textures on the object's materials too
    true,            // custom plants in the library's folder
    1024,            // longest picture path
    true,            // a longer path is passed over
    XferDesignMaterial,
    WriteTextField,
    ReadTextField,
    ReadFontRecord,
    WritePartObject,
    ReadPlanObject,
    WriteHeaderAndPoints,
    ReadHeaderAndPoints,
    WriteDesignSideObject,
    ReadDesignSideObject,
    WriteCabinetRecord,
    ReadCabinetRecord,
    nullptr,         // every wall member travels
    ApplyMemberFixups,
};

namespace {

// Little-endian reads take their value only while the stream is undamaged.
bool ReadLittle(uint8_t* bytes, int32_t count) {
    return StreamRead(bytes, count) && !StreamDamaged();
}

template <typename T> void XferLittle16(const Transfer& t, T* value) {
    uint8_t bytes[2];
    if (!t.reading) {
        PutLittle16(bytes, (int16_t)*value);
        StreamWrite(bytes, 2);
    } else if (ReadLittle(bytes, 2)) {
        *value = (T)Little16At(bytes);
    }
}

template <typename T> void XferLittle32(const Transfer& t, T* value) {
    uint8_t bytes[4];
    if (!t.reading) {
        PutLittle32(bytes, (int32_t)*value);
        StreamWrite(bytes, 4);
    } else if (ReadLittle(bytes, 4)) {
        *value = (T)Little32At(bytes);
    }
}

} // namespace

Transfer ReadTransfer() {
    return Transfer{true, g_Stream.ReadVersion, &kDesignRecords};
}

Transfer WriteTransfer() {
    return Transfer{false, g_Stream.WriteVersion, &kDesignRecords};
}

void XferInt16(const Transfer& t, int16_t* value) {
    if (t.format->littleEndian) {
        XferLittle16(t, value);
    } else if (t.reading) {
        StreamReadInt16(value);
    } else {
        StreamWriteInt16(*value);
    }
}

void XferUInt16(const Transfer& t, uint16_t* value) {
    if (t.format->littleEndian) {
        XferLittle16(t, value);
    } else if (t.reading) {
        StreamReadUInt16(value);
    } else {
        StreamWriteUInt16(*value);
    }
}

void XferInt32(const Transfer& t, int32_t* value) {
    if (t.format->littleEndian) {
        XferLittle32(t, value);
    } else if (t.reading) {
        StreamReadInt32(value);
    } else {
        StreamWriteInt32(*value);
    }
}

void XferUInt32(const Transfer& t, uint32_t* value) {
    if (t.format->littleEndian) {
        XferLittle32(t, value);
    } else if (t.reading) {
        StreamReadUInt32(value);
    } else {
        StreamWriteUInt32(*value);
    }
}

void XferFloat(const Transfer& t, float* value) {
    if (t.format->littleEndian) {
        // The float's bits as a little-endian int32.
        uint8_t bytes[4];
        if (!t.reading) {
            PutLittleFloat(bytes, *value);
            StreamWrite(bytes, 4);
        } else if (ReadLittle(bytes, 4)) {
            *value = LittleFloatAt(bytes);
        }
    } else if (t.reading) {
        StreamReadFloat(value);
    } else {
        StreamWriteFloat(*value);
    }
}

void XferFloats(const Transfer& t, float* values, int count) {
    for (int i = 0; i < count; i++) {
        XferFloat(t, &values[i]);
    }
}

void XferLittleFloats(const Transfer& t, float* values, int count) {
    if (t.format->littleEndian) {
        XferFloats(t, values, count);
    } else {
        XferRaw(t, values, count * (int32_t)sizeof(float));
    }
}

void XferInt16s(const Transfer& t, int16_t* values, int count) {
    for (int i = 0; i < count; i++) {
        XferInt16(t, &values[i]);
    }
}

void XferInt32s(const Transfer& t, int32_t* values, int count) {
    for (int i = 0; i < count; i++) {
        XferInt32(t, &values[i]);
    }
}

void XferUInt8(const Transfer& t, uint8_t* value) {
    if (!t.reading) {
        StreamWriteUInt8(*value);
    } else if (!t.format->littleEndian) {
        StreamReadUInt8(value);
    } else {
        uint8_t byte;
        if (ReadLittle(&byte, 1)) {
            *value = byte;
        }
    }
}

void XferColour(const Transfer& t, RGB16* colour) {
    XferUInt16(t, &colour->Red);
    XferUInt16(t, &colour->Green);
    XferUInt16(t, &colour->Blue);
}

void XferRawColour(const Transfer& t, RGB16* colour) {
    uint8_t bytes[6];
    if (t.reading) {
        if (StreamRead(bytes, 6)) {
            colour->Red = (uint16_t)(bytes[0] | bytes[1] << 8);
            colour->Green = (uint16_t)(bytes[2] | bytes[3] << 8);
            colour->Blue = (uint16_t)(bytes[4] | bytes[5] << 8);
        }
        return;
    }
    const uint16_t channels[3] = {colour->Red, colour->Green, colour->Blue};
    for (int i = 0; i < 3; i++) {
        bytes[2 * i] = (uint8_t)channels[i];
        bytes[2 * i + 1] = (uint8_t)(channels[i] >> 8);
    }
    StreamWrite(bytes, 6);
}

void XferRaw(const Transfer& t, void* bytes, int32_t count) {
    if (t.reading) {
        StreamRead(bytes, count);
    } else {
        StreamWrite(bytes, count);
    }
}

void XferMaterialRef(const Transfer& t, int32_t* id, MaterialRule rule) {
    t.format->xferMaterial(t, id, rule);
}

void XferMaterial(const Transfer& t, int32_t* id, bool asReference) {
    if (asReference) {
        XferMaterialRef(t, id);
    } else {
        XferInt32(t, id);
    }
}

void XferRecordFields(const Transfer& t, void* record, const RecordField* fields, size_t count) {
    char* base = static_cast<char*>(record);
    for (size_t i = 0; i < count; i++) {
        if (t.version < fields[i].since) {
            continue;
        }
        void* field = base + fields[i].offset;
        switch (fields[i].type) {
        case FieldType::Int16:
            XferInt16(t, static_cast<int16_t*>(field));
            break;
        case FieldType::Int32:
            XferInt32(t, static_cast<int32_t*>(field));
            break;
        case FieldType::Float:
            XferFloat(t, static_cast<float*>(field));
            break;
        }
    }
}

void WriteTag(const Transfer& t, int16_t tag) {
    XferInt16(t, &tag);
}

bool ExpectTag(const Transfer& t, int16_t tag) {
    int16_t read = 0;
    XferInt16(t, &read);
    if (read != tag || StreamDamaged()) {
        MarkStreamDamaged();
        return false;
    }
    return true;
}

void WritePartList(const Transfer& t, PlanObject* first) {
    for (PlanObject* obj = first; obj; obj = obj->Next) {
        t.format->writeObject(obj);
    }
}

bool NextPartObject(const Transfer& t, int16_t endTag, bool bigEndianEnd) {
    uint8_t bytes[2];
    if (StreamDamaged() || !StreamRead(bytes, 2) || StreamDamaged()) {
        return false;
    }
    const int16_t big = (int16_t)(bytes[0] << 8 | bytes[1]);
    const int16_t inFormat = t.format->littleEndian ? Little16At(bytes) : big;
    if ((bigEndianEnd ? big : inFormat) == endTag) {
        return false;
    }
    if (inFormat == t.format->objectTag) {
        return true;
    }
    MarkStreamDamaged();
    return false;
}
