// Release of the records that members and cabinets own: opening records, roof opening records,
// cabinet records and imported meshes.
#include "core/cabinet_record.h"
#include "core/memory.h"
#include "core/meshes.h"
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

void FreeMeshPart(MeshPart* part) {
    if (!part) {
        return;
    }
    FreeRecord(part->Vertices);
    FreeRecord(part->TexCoords);
    FreeRecord(part->Normals);
    FreeRecord(part);
}

void FreeMeshData(PlanObject* obj) {
    if (!obj || obj->Kind != ObjectKind::Group || obj->Subkind != kSubkindImportedMesh || !obj->KindData) {
        return;
    }
    MeshHead* head = static_cast<MeshHead*>(obj->KindData);
    MeshPart* part = head->FirstPart;
    while (part) {
        MeshPart* next = part->Next;
        FreeMeshPart(part);
        part = next;
    }
    FreeRecord(head->Name);
    FreeRecord(head);
    obj->KindData = nullptr;
}
