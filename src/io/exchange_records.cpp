// Records nested in exchange object records: the exchange format of the record walks shared with
// the design stream (kExchangeRecords), the exchange layout of cabinet records and the objects
// attached to opening sides.
#include "io/exchange_records.h"

#include <cstddef>

#include "core/app/app_state.h"
#include "core/base/memory.h"
#include "core/ids/object_kinds.h"
#include "core/records/cabinet_record.h"
#include "core/records/opening_record.h"
#include "core/records/plan_object.h"
#include "core/records/roof_opening_record.h"
#include "io/byte_stream.h"
#include "io/cabinet_records.h"
#include "io/exchange_objects.h"
#include "io/exchange_values.h"
#include "io/object_records.h"

namespace {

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
    if (t.reading && !StreamDamaged() && !HasDefinedCabinetFields(record)) {
        MarkStreamDamaged();
    }
}

// Which children of a wall a version carries: before 8000 only doors and windows of the standard
// styles (the short image has no room for a custom one's parts); wall cabinets from 14000.
bool IsWallChildWritten(const PlanObject* child, int32_t version) {
    if (version < 8000) {
        const OpeningRecord* record = OpeningRecordOf(child);
        const int16_t style = record ? record->style : 0;
        return (child->Kind == ObjectKind::Door && style != kCustomDoorStyle) ||
               (child->Kind == ObjectKind::Window && style != kCustomWindowStyle);
    }
    return child->Kind != ObjectKind::WallCabinet || version >= 14000;
}

void WriteExchangeHeaderAndPoints(PlanObject* obj) {
    WriteExchangeObjectHeader(obj);
    WriteExchangePoints(obj);
}

} // namespace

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
    kExchangeWallChildTag,
    kExchangeDeckChildTag,
    kExchangeRoofOpeningTag,
    2,      // the shortest member entry is a tag the reader passes over
    true,   // an entry of another tag holds no member; it still counts
    8000,   // full opening records
    false,  // the opening image leaves optionC out
    false,  // deck members keep their record parts
    true,   // palette values are refreshed before they are written
    {{kExchangeSymbolPartsBeginTag, kExchangeSymbolPartsEndTag},
     {kExchangeThirdChildrenBeginTag, kExchangeThirdChildrenEndTag}},
    false,  // own textures on the points only
    false,  // custom plants wherever they lie
    2048,   // longest picture path
    false,  // a longer path is damage
    XferExchangeMaterial,
    WriteExchangeText,
    ReadExchangeText,
    ReadExchangeFont,
    WriteExchangeObjectTree,
    ReadExchangeObject,
    WriteExchangeHeaderAndPoints,
    ReadExchangeHeaderAndPoints,
    WriteExchangeSideObject,
    ReadExchangeSideObjectInto,
    WriteExchangeCabinetRecord,
    ReadExchangeCabinetRecord,
    IsWallChildWritten,
    nullptr,  // members need no conversion
};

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
