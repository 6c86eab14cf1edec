// Release of the records that members and cabinets own: opening records of wall and deck
// members, roof opening records of skylights and dormer cut-outs, and cabinet records.
#include "core/cabinet_record.h"
#include "core/memory.h"
#include "core/object_kinds.h"
#include "core/opening_record.h"
#include "core/plan_object.h"
#include "core/roof_opening_record.h"

namespace {

// Frees a list of part objects linked through Next. The parts point at their owner through Parent
// but are on none of its lists, so each is detached before it is freed: its own unlinking must
// not touch the owner's member lists.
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
    FreeObjectList(record->generatedParts);
    for (PlanObject*& list : record->customParts) {
        FreeObjectList(list);
        list = nullptr;
    }
    FreeObjectList(record->sideAMoulding);
    FreeObjectList(record->sideBMoulding);
    record->sideAOwnMoulding = 0;
    record->sideBOwnMoulding = 0;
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
    FreeObjectList(record->doorHardware);
    FreeObjectList(record->drawerHardware);
    FreeObjectList(record->topDoorHardware);
    FreeRecord(record);
}
