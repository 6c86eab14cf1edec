// Records nested in exchange object records: the exchange format of the record walks shared with
// the design stream (io/opening_records.cpp, io/kind_extras.cpp, io/cabinet_records.cpp), the
// palette refresh before an opening or roof-opening record is written, the exchange layout of
// cabinet records, and the part lists between begin and end tags.
#include "io/exchange_records.h"

#include <cstddef>

#include "core/app_state.h"
#include "core/cabinet_record.h"
#include "core/memory.h"
#include "core/object_kinds.h"
#include "core/opening_record.h"
#include "core/plan_object.h"
#include "core/roof_opening_record.h"
#include "io/byte_stream.h"
#include "io/cabinet_records.h"
#include "io/exchange_objects.h"
#include "io/exchange_values.h"
#include "io/kind_extras.h"
#include "io/object_records.h"

namespace {

// Before a side is written, its palette reference refreshes the colour and scales beside it.
void RefreshSide(int32_t texture, RGB16* colour, uint16_t* width, uint16_t* height) {
    int16_t scales[2] = {(int16_t)*width, (int16_t)*height};
    RefreshPaletteValues(texture, colour, nullptr, scales);
    *width = (uint16_t)scales[0];
    *height = (uint16_t)scales[1];
}

// Only a flag of 1 announces an object on an opening side, between tags 210 and 211.
void WriteExchangeSideObject(uint8_t flag, PlanObject* obj) {
    if (flag == 1) {
        WriteInt16(kExchangeSideObjectBeginTag);
        WriteExchangeObjectTree(obj);
        WriteInt16(kExchangeSideObjectEndTag);
    }
}

// A side keeps the object it had when none comes back.
bool ReadExchangeSideObjectInto(uint8_t flag, PlanObject** slot, Layer* layer) {
    if (flag != 1) {
        return true;
    }
    PlanObject* obj = ReadExchangeSideObject(layer);
    if (obj) {
        FreePlanObject(*slot);
        *slot = obj;
    }
    return !StreamDamaged();
}

// The cabinet record's fields before its materials, in stored order (the layout of exchange files
// differs from that of design files).
#define CABINET_FIELD(type, field) {FieldType::type, offsetof(CabinetRecord, field), 0}

const RecordField kCabinetFields[] = {
    CABINET_FIELD(Int32, reserved),          CABINET_FIELD(Int16, baseStyle),
    CABINET_FIELD(Float, cabLength),         CABINET_FIELD(Float, cabHeight),
    CABINET_FIELD(Float, boxHeight),         CABINET_FIELD(Float, cabDepth),
    CABINET_FIELD(Float, boxElev),           CABINET_FIELD(Float, openingWidth),
    CABINET_FIELD(Float, topCabElev),        CABINET_FIELD(Float, topCabHeight),
    CABINET_FIELD(Float, topCabDepth),       CABINET_FIELD(Float, toeKickDepth),
    CABINET_FIELD(Float, toeKickHeight),     CABINET_FIELD(Float, styleHeight),
    CABINET_FIELD(Float, styleWidth),        CABINET_FIELD(Float, ctHeight),
    CABINET_FIELD(Float, ctLift),            CABINET_FIELD(Float, ctOver),
    CABINET_FIELD(Float, ctOverLeft),        CABINET_FIELD(Float, ctOverRight),
    CABINET_FIELD(Int16, backSplashSides),   CABINET_FIELD(Float, backSplashHeight),
    CABINET_FIELD(Float, backSplashThick),   CABINET_FIELD(Float, pieceHeight),
    CABINET_FIELD(Int16, numOfDoors),        CABINET_FIELD(Int16, numOfDrawers),
    CABINET_FIELD(Int16, numOfTopDoors),     CABINET_FIELD(Int16, numOfShelves),
    CABINET_FIELD(Float, baseDoorHeight),    CABINET_FIELD(Float, baseDoorElev),
    CABINET_FIELD(Float, baseDoorOffset),    CABINET_FIELD(Float, baseDoorWidth),
    CABINET_FIELD(Int32, doorHardwarePos),   CABINET_FIELD(Float, topDoorHeight),
    CABINET_FIELD(Float, topDoorElev),       CABINET_FIELD(Float, topDoorOffset),
    CABINET_FIELD(Float, topDoorWidth),      CABINET_FIELD(Int32, topDoorHardwarePos),
    CABINET_FIELD(Float, shelfWidth),        CABINET_FIELD(Float, drawerHeight),
    CABINET_FIELD(Float, drawerElev),        CABINET_FIELD(Float, drawerOffset),
    CABINET_FIELD(Float, drawerWidth),       CABINET_FIELD(Int32, drawerHardwarePos),
    CABINET_FIELD(Int32, layoutFlags),       CABINET_FIELD(Int32, reservedStyle),
    CABINET_FIELD(Int32, doorStyle),         CABINET_FIELD(Int32, topDoorStyle),
    CABINET_FIELD(Int32, drawerStyle),       CABINET_FIELD(Float, topCabElevFromFloor),
    CABINET_FIELD(Int16, subStyle),          CABINET_FIELD(Float, applianceElev),
    CABINET_FIELD(Float, wallOpeningHeight), CABINET_FIELD(Float, planAngle),
};

#undef CABINET_FIELD

void XferCabinetFields(const Transfer& t, CabinetRecord* record) {
    XferRecordFields(t, record, kCabinetFields, sizeof kCabinetFields / sizeof kCabinetFields[0]);
    XferCabinetMaterials(t, record);
    if (t.version >= t.format->surfacesVersion) {
        XferInt32s(t, &record->partSurfaces[0].primary, 2 * kCabinetSurfacePairs);
    }
}

} // namespace

bool NextExchangePart(int16_t endTag, bool bigEndianEnd) {
    uint8_t bytes[2];
    if (StreamDamaged() || !StreamRead(bytes, 2)) {
        return false;
    }
    const int16_t little = Little16At(bytes);
    const int16_t big = (int16_t)(bytes[0] << 8 | bytes[1]);
    if ((bigEndianEnd ? big : little) == endTag) {
        return false;
    }
    if (little == kExchangeObjectTag) {
        return true;
    }
    MarkStreamDamaged();
    return false;
}

PlanObject* ReadExchangeSideObject(Layer* layer) {
    if (!ExpectExchangeTag(kExchangeSideObjectBeginTag)) {
        return nullptr;
    }
    PlanObject* obj = nullptr;
    int16_t tag = ReadInt16();
    if (tag == kExchangeObjectTag && !StreamDamaged()) {
        obj = ReadExchangeObject(layer, false);
        tag = ReadInt16();
    }
    if (tag != kExchangeSideObjectEndTag || StreamDamaged()) {
        FreePlanObject(obj);
        MarkStreamDamaged();
        return nullptr;
    }
    return obj;
}

const RecordFormat kExchangeRecords = {
    true,  // little-endian
    kExchangeObjectTag,
    12000,  // reflections
    14000,  // part lists
    14100,  // framing
    15000,  // surfaces
    5,      // opening part lists: the library list from 14000
    4,
    XferExchangeMaterial,
    WriteExchangeText,
    ReadExchangeText,
    WriteExchangeObjectTree,
    ReadExchangeObject,
    WriteExchangeSideObject,
    ReadExchangeSideObjectInto,
};

void WriteExchangePartList(PlanObject* first) {
    WritePartList(ExchangeWriteTransfer(), first);
}

void WriteExchangeOpeningRecord(OpeningRecord* record) {
    if (record) {
        RefreshSide(record->sideATexture, &record->sideAColour, &record->sideATextureWidth,
                    &record->sideATextureHeight);
        RefreshSide(record->sideBTexture, &record->sideBColour, &record->sideBTextureWidth,
                    &record->sideBTextureHeight);
    }
    WriteOpeningRecord(ExchangeWriteTransfer(), record);
}

void ReadExchangeOpeningRecord(OpeningRecord* record, PlanObject* member, Layer* layer) {
    ReadOpeningRecord(ExchangeReadTransfer(), record, member, layer);
}

void WriteExchangeRoofOpeningRecord(RoofOpeningRecord* record) {
    if (record) {
        for (RoofOpeningMaterial& material : record->Materials) {
            RefreshPaletteValues(material.Texture, &material.Colour, nullptr, material.TextureSize);
        }
    }
    WriteSkylightRecord(ExchangeWriteTransfer(), record);
}

void ReadExchangeRoofOpeningRecord(RoofOpeningRecord* record, PlanObject* member, Layer* layer) {
    ReadSkylightRecord(ExchangeReadTransfer(), record, member, layer);
}

void WriteExchangeCabinetRecord(PlanObject* cabinet, CabinetRecord* record) {
    CabinetRecord empty = {};
    CabinetRecord* r = record ? record : &empty;
    const Transfer t = ExchangeWriteTransfer();
    XferCabinetFields(t, r);
    WriteCabinetParts(t, cabinet, r);
}

CabinetRecord* ReadExchangeCabinetRecord(PlanObject* owner, Layer* layer) {
    CabinetRecord* record = AllocRecordOf<CabinetRecord>("CabinetRecord");
    if (!record) {
        MarkStreamDamaged();  // the record has no stored length to skip it by
        return nullptr;
    }
    const Transfer t = ExchangeReadTransfer();
    XferCabinetFields(t, record);
    if (!StreamDamaged()) {
        ReadCabinetParts(t, record, owner, layer, layer);
    }
    return record;
}
