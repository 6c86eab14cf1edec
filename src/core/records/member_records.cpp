// Release of the records that members and cabinets own: opening records of wall and deck
// members, roof opening records of skylights and dormer cut-outs, and cabinet records.
#include "core/base/memory.h"
#include "core/ids/object_kinds.h"
#include "core/records/cabinet_record.h"
#include "core/records/opening_record.h"
#include "core/records/plan_object.h"
#include "core/records/roof_opening_record.h"

bool HoldsOpeningRecord(const PlanObject* obj) {
    if (!obj) {
        return false;
    }
    switch (obj->Kind) {
    case ObjectKind::Door:
    case ObjectKind::Window:
    case ObjectKind::DeckStep:
    case ObjectKind::WallSymbol:
    case ObjectKind::Accessory:
        return true;
    case ObjectKind::WallCabinet:
        // Other wall cabinets keep a chain of part objects in KindData.
        return obj->Subkind == kSubkindCabinetGroup;
    default:
        return false;
    }
}

OpeningRecord* OpeningRecordOf(PlanObject* obj) {
    return HoldsOpeningRecord(obj) ? static_cast<OpeningRecord*>(obj->KindData) : nullptr;
}

const OpeningRecord* OpeningRecordOf(const PlanObject* obj) {
    return HoldsOpeningRecord(obj) ? static_cast<const OpeningRecord*>(obj->KindData) : nullptr;
}

void FreeOpeningRecord(OpeningRecord* record) {
    if (!record) {
        return;
    }
    // The wall code chains the records of one section through the two run-time links; a freed
    // record must not stay reachable from its neighbours.
    OpeningRecord* before = record->scratchLinkA;
    OpeningRecord* after = record->scratchLinkB;
    if (before && before->scratchLinkB == record) {
        before->scratchLinkB = after;
    }
    if (after && after->scratchLinkA == record) {
        after->scratchLinkA = before;
    }
    // The parts point at their owner through Parent but are on none of its lists.
    FreePlanObjectList(&record->generatedParts);
    for (PlanObject*& list : record->customParts) {
        FreePlanObjectList(&list);
    }
    FreePlanObjectList(&record->sideAMoulding);
    FreePlanObjectList(&record->sideBMoulding);
    record->sideAOwnMoulding = 0;
    record->sideBOwnMoulding = 0;
    FreeRecord(record);
}

void FreeRoofOpeningRecord(RoofOpeningRecord* record) {
    if (!record) {
        return;
    }
    for (PlanObject*& list : record->PartLists) {
        FreePlanObjectList(&list);
    }
    FreeRecord(record);
}

RoofOpeningRecord* RoofOpeningRecordOf(const PlanObject* opening) {
    return opening && IsRoofOpeningKind(opening->Kind) ? static_cast<RoofOpeningRecord*>(opening->KindData) : nullptr;
}

void FreeCabinetRecord(CabinetRecord* record) {
    if (!record) {
        return;
    }
    FreePlanObjectList(&record->doorHardware);
    FreePlanObjectList(&record->drawerHardware);
    FreePlanObjectList(&record->topDoorHardware);
    FreeRecord(record);
}
