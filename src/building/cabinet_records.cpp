// Cabinet records: the copy a duplicated cabinet gets.
#include "core/cabinet_record.h"
#include "core/memory.h"
#include "core/needs_cabinets.h"
#include "core/object_duplication.h"
#include "core/object_kinds.h"
#include "core/plan_object.h"

namespace {

// A copy of a hardware container with its parts, on no list: it belongs to the record alone.
PlanObject* CopyHardware(PlanObject* container) {
    return container ? DuplicatePlanObject(container, nullptr, nullptr, nullptr, 0, kDuplicateCommand) : nullptr;
}

} // namespace

CabinetRecord* CopyCabinetRecord(PlanObject* source, PlanObject* copy) {
    if (!source || !copy || !source->OwnedRecord) {
        return nullptr;
    }
    if (source->Kind == ObjectKind::WallCabinet && source->Subkind != kSubkindCabinetGroup) {
        return nullptr;
    }
    const CabinetRecord* from = static_cast<const CabinetRecord*>(source->OwnedRecord);
    CabinetRecord* to = AllocRecordOf<CabinetRecord>("CabinetRecord");
    if (!to) {
        return nullptr;
    }
    *to = *from;
    // The outdoor mark and the bar top belong to the cabinet they were set on.
    to->outdoor = 0;
    to->barOver = 0.0f;
    to->barOverLeft = 0.0f;
    to->barOverRight = 0.0f;
    to->barHeight = 0.0f;
    to->ctOverBack = 0.0f;
    to->doorHardware = CopyHardware(from->doorHardware);
    to->drawerHardware = CopyHardware(from->drawerHardware);
    to->topDoorHardware = CopyHardware(from->topDoorHardware);
    FreeCabinetRecord(static_cast<CabinetRecord*>(copy->OwnedRecord));
    copy->OwnedRecord = to;
    return to;
}
