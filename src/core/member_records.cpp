// Release of the records that members and cabinets own: opening records, roof opening records
// and cabinet records.
#include "core/cabinet_record.h"
#include "core/memory.h"
#include "core/object_kinds.h"
#include "core/opening_record.h"
#include "core/plan_object.h"
#include "core/roof_opening_record.h"

namespace {

// Frees a list of objects linked through Next.
void FreeObjectList(PlanObject* first) {
    while (first) {
        PlanObject* next = first->Next;
        first->Prev = nullptr;
        first->Next = nullptr;
        first->Parent = nullptr;
        first->Layer = nullptr;
        FreePlanObject(first);
        first = next;
    }
}

} // namespace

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
        return obj->Subkind == kSubkindCabinetGroup;
    default:
        return false;
    }
}

OpeningRecord* OpeningRecordOf(PlanObject* obj) {
    return HoldsOpeningRecord(obj) ? static_cast<OpeningRecord*>(obj->KindData) : nullptr;
}

void FreeOpeningRecord(OpeningRecord* record) {
    if (!record) {
        return;
    }
    for (PlanObject* list : record->customParts) {
        FreeObjectList(list);
    }
    FreePlanObject(record->sideAMoulding);
    FreePlanObject(record->sideBMoulding);
    FreeRecord(record);
}

void FreeRoofOpeningRecord(RoofOpeningRecord* record) {
    if (!record) {
        return;
    }
    for (PlanObject* list : record->PartLists) {
        FreeObjectList(list);
    }
    FreeRecord(record);
}

void FreeCabinetRecord(CabinetRecord* record) {
    if (!record) {
        return;
    }
    FreePlanObject(record->doorHardware);
    FreePlanObject(record->drawerHardware);
    FreePlanObject(record->topDoorHardware);
    FreeRecord(record);
}
