// Cabinet records with their hardware parts (the parts block shared with exchange files).
#include "io/cabinet_records.h"

#include <cstddef>
#include <initializer_list>

#include "core/app/app_state.h"
#include "core/base/memory.h"
#include "core/ids/object_kinds.h"
#include "core/records/cabinet_record.h"
#include "core/records/document.h"
#include "core/records/library_attach.h"
#include "core/records/plan_object.h"
#include "io/byte_stream.h"
#include "io/object_records.h"
#include "io/object_tree.h"
#include "io/record_transfer.h"

namespace {

// Moves a cabinet record and its hardware parts between memory and the stream. One field walk
// serves both directions: the tables fix the order, and the Transfer says whether values are read
// or written. Part objects follow the fields between two tags, without the containers that hold
// them in memory; the reader builds those again from each part's Subkind. The fields must go first
// and must match the stream exactly, because the block stores no length by which a reader could
// find its place again. Values outside their defined sets mark the stream as damaged, and the
// parts are then not read.
#define CABINET_FIELD(type, field, since) {FieldType::type, offsetof(CabinetRecord, field), since}

// The stored order. The five bar-top values came last to the record but first to the file.
const RecordField kFieldsBeforeMaterials[] = {
    CABINET_FIELD(Float, barOver, 11420),
    CABINET_FIELD(Float, barOverLeft, 11420),
    CABINET_FIELD(Float, barOverRight, 11420),
    CABINET_FIELD(Float, barHeight, 11420),
    CABINET_FIELD(Float, ctOverBack, 11420),
    CABINET_FIELD(Int32, reserved, 11400),
    CABINET_FIELD(Int16, baseStyle, 11400),
    CABINET_FIELD(Float, cabLength, 11400),
    CABINET_FIELD(Float, cabHeight, 11400),
    CABINET_FIELD(Float, boxHeight, 11400),
    CABINET_FIELD(Float, cabDepth, 11400),
    CABINET_FIELD(Float, boxElev, 11400),
    CABINET_FIELD(Float, openingWidth, 11400),
    CABINET_FIELD(Float, topCabElev, 11400),
    CABINET_FIELD(Float, topCabHeight, 11400),
    CABINET_FIELD(Float, topCabDepth, 11400),
    CABINET_FIELD(Float, toeKickDepth, 11400),
    CABINET_FIELD(Float, toeKickHeight, 11400),
    CABINET_FIELD(Float, styleHeight, 11400),
    CABINET_FIELD(Float, styleWidth, 11400),
    CABINET_FIELD(Float, ctHeight, 11400),
    CABINET_FIELD(Float, ctLift, 11400),
    CABINET_FIELD(Float, ctOver, 11400),
    CABINET_FIELD(Float, ctOverLeft, 11400),
    CABINET_FIELD(Float, ctOverRight, 11400),
    CABINET_FIELD(Int16, backSplashSides, 11400),
    CABINET_FIELD(Float, backSplashHeight, 11400),
    CABINET_FIELD(Float, backSplashThick, 11400),
    CABINET_FIELD(Float, pieceHeight, 11400),
    CABINET_FIELD(Int16, numOfDoors, 11400),
    CABINET_FIELD(Int16, numOfDrawers, 11400),
    CABINET_FIELD(Int16, numOfTopDoors, 11400),
    CABINET_FIELD(Int16, doorKind, 11400),
    CABINET_FIELD(Float, baseDoorHeight, 11400),
    CABINET_FIELD(Float, baseDoorElev, 11400),
    CABINET_FIELD(Float, baseDoorOffset, 11400),
    CABINET_FIELD(Float, baseDoorWidth, 11400),
    CABINET_FIELD(Int32, doorHardwarePos, 11400),
    CABINET_FIELD(Float, topDoorHeight, 11400),
    CABINET_FIELD(Float, topDoorElev, 11400),
    CABINET_FIELD(Float, topDoorOffset, 11400),
    CABINET_FIELD(Float, topDoorWidth, 11400),
    CABINET_FIELD(Int32, topDoorHardwarePos, 11400),
    CABINET_FIELD(Float, drawerHeight, 11400),
    CABINET_FIELD(Float, drawerElev, 11400),
    CABINET_FIELD(Float, drawerOffset, 11400),
    CABINET_FIELD(Float, drawerWidth, 11400),
    CABINET_FIELD(Float, shelfWidth, 11400),
    CABINET_FIELD(Int32, drawerHardwarePos, 11400),
    CABINET_FIELD(Int32, layoutFlags, 11400),
    CABINET_FIELD(Int32, reservedStyle, 11400),
    CABINET_FIELD(Int32, doorStyle, 11400),
    CABINET_FIELD(Int32, topDoorStyle, 11400),
    CABINET_FIELD(Int32, drawerStyle, 11400),
    CABINET_FIELD(Float, topCabElevFromFloor, 11400),
    CABINET_FIELD(Int16, subStyle, 11400),
    CABINET_FIELD(Float, applianceElev, 11400),
    CABINET_FIELD(Float, wallOpeningHeight, 11400),
    CABINET_FIELD(Float, planAngle, 11400),
};

// These two fields are stored behind the materials, so they cannot join the first table without
// shifting every later byte of existing streams.
const RecordField kFieldsAfterMaterials[] = {
    CABINET_FIELD(Int16, numOfShelves, 11400),
    CABINET_FIELD(Int16, outdoor, 11400),
};

#undef CABINET_FIELD


// The record's fields in stored order; nothing before 11400.
void XferCabinetFields(const Transfer& t, CabinetRecord* record) {
    XferRecordFields(t, record, kFieldsBeforeMaterials,
                     sizeof kFieldsBeforeMaterials / sizeof kFieldsBeforeMaterials[0]);
    // An older stream holds no materials or shelf fields. Leaving here also skips the check below,
    // and a new record keeps its zeros.
    if (t.version < 11400) {
        return;
    }
    XferCabinetMaterials(t, record);
    XferRecordFields(t, record, kFieldsAfterMaterials, sizeof kFieldsAfterMaterials / sizeof kFieldsAfterMaterials[0]);
    // Treats the surface pairs as one flat run of 32-bit values starting at the first primary.
    // This holds only while a pair is exactly two such values with no padding; another member
    // would shift the run.
    if (t.version >= 11500) {
        XferInt32s(t, &record->partSurfaces[0].primary, 2 * kCabinetSurfacePairs);
    }
    // Checked only when reading, and only once all fields are in, since numOfShelves and outdoor
    // come last. A stream already marked needs no second verdict.
    if (t.reading && !StreamDamaged() && !HasDefinedCabinetFields(record)) {
        MarkStreamDamaged();
    }
}

// Makes an empty library object that serves only as the parent of parts; its Subkind tells which
// group of parts it holds. Returns null when the object cannot be created.
PlanObject* CreatePartContainer(int32_t code, Layer* floor) {
    PlanObject* container = CreatePlanObject(ObjectKind::LibraryObject, 0, 0, nullptr, nullptr, 1.0f,
                                             kInsideFrameLineStyle, 0, nullptr, nullptr, nullptr, nullptr, floor,
                                             nullptr);
    if (container) {
        container->Params[0] = 0;
        container->Subkind = code;
    }
    return container;
}

// The result indexes kCodes and containers in ReadCabinetParts, so the three places must keep one
// order: doors 0, drawers 1, top doors 2. Any other Subkind falls to 3, the container that becomes
// the owner's LinkedObject.
int ContainerIndexOf(int32_t subkind) {
    switch (subkind) {
    case kDoorHardwareCode:
        return 0;
    case kDrawerHardwareCode:
        return 1;
    case kTopDoorHardwareCode:
        return 2;
    default:
        return 3;
    }
}

} // namespace

// Zero passes for every field tested here, so a zero-filled record counts as defined. Reading
// relies on the result to stop before the parts when the fields have slipped out of step.
bool HasDefinedCabinetFields(const CabinetRecord* r) {
    const bool doorKind = r->doorKind == 0 || (r->doorKind >= kFrameDoorKind && r->doorKind <= kSlabDoorKind);
    const bool subStyle =
        r->subStyle == 0 || (r->subStyle >= kFirstChosenCabinetStyle && r->subStyle <= kLastCabinetStyle);
    // Clears the known side bits; whatever remains is a bit with no meaning here, and one such bit
    // is enough to fail.
    const bool backsplashes = (r->backSplashSides & ~kAllBacksplashSides) == 0;
    bool counts = true;
    // The counts are signed, so both ends are tested: -1 fails, while 0 and kMostCabinetFronts
    // itself pass. Shelves share the limit of the fronts.
    for (int16_t count : {r->numOfDoors, r->numOfDrawers, r->numOfTopDoors, r->numOfShelves}) {
        counts = counts && count >= 0 && count <= kMostCabinetFronts;
    }
    return doorKind && subStyle && backsplashes && counts && r->outdoor <= 1;
}

// Stores each material whole before the next: texture, two scales, then three colour values. It
// tests no version itself; XferCabinetFields does that before calling.
void XferCabinetMaterials(const Transfer& t, CabinetRecord* record) {
    CabinetMaterial* materials = CabinetMaterials(record);
    for (int i = 0; i < kCabinetMaterials; i++) {
        XferMaterialRef(t, &materials[i].textureId, MaterialRule::A);
        XferInt16(t, &materials[i].scaleX);
        XferInt16(t, &materials[i].scaleY);
        XferUInt16(t, &materials[i].red);
        XferUInt16(t, &materials[i].green);
        XferUInt16(t, &materials[i].blue);
    }
}

void WriteCabinetParts(const Transfer& t, PlanObject* cabinet, const CabinetRecord* record) {
    const PlanObject* containers[4] = {record->doorHardware, record->drawerHardware, record->topDoorHardware,
                                       cabinet ? cabinet->LinkedObject : nullptr};
    WriteTag(t, kCabinetPartsBeginTag);
    // Only the children are written, never the container. A part therefore returns to the group
    // its own Subkind names, whichever container it was written from. With no parts at all, the
    // two tags still stand next to each other.
    for (const PlanObject* container : containers) {
        if (container) {
            WritePartList(t, container->FirstChild);
        }
    }
    WriteTag(t, kCabinetPartsEndTag);
}

void ReadCabinetParts(const Transfer& t, CabinetRecord* record, PlanObject* owner, Layer* layer, Layer* floor) {
    static const int32_t kCodes[4] = {kDoorHardwareCode, kDrawerHardwareCode, kTopDoorHardwareCode,
                                      kOtherCabinetPartsCode};
    // A container is made when its first part arrives. A cabinet with door hardware only ends up
    // with containers[0] set and the other three null.
    PlanObject* containers[4] = {};
    if (ExpectTag(t, kCabinetPartsBeginTag)) {
        ReadPartObjects(t, layer, kCabinetPartsEndTag, [&](PlanObject* part) {
            part->Layer = floor;
            int index = ContainerIndexOf(part->Subkind);
            if (!containers[index]) {
                containers[index] = CreatePartContainer(kCodes[index], floor);
            }
            if (!containers[index]) {
                // The part has been handed to this callback, so without a container it must be
                // freed here or it would leak. Reading goes on with the next part.
                FreePlanObject(part);
                return;
            }
            part->Parent = containers[index];
            AppendObjectToList(&containers[index]->FirstChild, part);
        });
    }
    // Whatever was read is handed over, also after damage, so that it is released with its owner.
    record->doorHardware = containers[0];
    record->drawerHardware = containers[1];
    record->topDoorHardware = containers[2];
    if (owner) {
        SetLinkedObject(owner, containers[3]);
    } else {
        FreePlanObject(containers[3]);
    }
}

void WriteCabinetRecord(PlanObject* cabinet, CabinetRecord* record) {
    // Stands in for a missing record. Its hardware pointers are null, so only the parts under the
    // cabinet's LinkedObject can follow the zero fields.
    CabinetRecord empty = {};
    CabinetRecord* r = record ? record : &empty;
    const Transfer t = WriteTransfer();
    XferCabinetFields(t, r);
    // The same limit as in ReadCabinetRecord. If the two differed, one side would expect tags the
    // other had not written.
    if (t.version < 11400) {
        return;
    }
    WriteCabinetParts(t, cabinet, r);
}

CabinetRecord* ReadCabinetRecord(PlanObject* owner, Layer* layer) {
    CabinetRecord* record = AllocRecordOf<CabinetRecord>("CabinetRecord");
    if (!record) {
        MarkStreamDamaged();  // the block has no stored length to skip it by
        return nullptr;
    }
    const Transfer t = ReadTransfer();
    XferCabinetFields(t, record);
    if (t.version >= 11400 && !StreamDamaged()) {
        // The part containers and their parts belong to the active floor.
        Document* document = g_App.currentDocument;
        ReadCabinetParts(t, record, owner, layer, document ? document->activeLayer : nullptr);
    }
    return record;
}
