// Cabinet records: the copy a duplicated cabinet gets, and the axes its points give it.
#include "core/base/memory.h"
#include "core/geometry/plane_geometry.h"
#include "core/ids/object_kinds.h"
#include "core/records/cabinet_record.h"
#include "core/records/object_duplication.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/units/plan_units.h"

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

void UpdateCabinetAxes(PlanObject* cabinet) {
    if (!cabinet || (cabinet->Kind != ObjectKind::IslandCabinet && cabinet->Kind != ObjectKind::WallCabinet)) {
        return;
    }
    CabinetRecord* record = static_cast<CabinetRecord*>(cabinet->OwnedRecord);
    const PathPoint* p1 = cabinet->FirstPoint;
    const PathPoint* p2 = p1 ? p1->Next : nullptr;
    const PathPoint* p3 = p2 ? p2->Next : nullptr;
    const DesignSettings* settings = CurrentDesignSettings();
    if (!record || !p3 || !settings) {
        return;
    }
    float length;
    const float angle = VectorAngleAndLength(p1->X, p1->Y, p2->X, p2->Y, &length);
    record->cabLength = DisplayUnitsToPlan(length, settings, false);
    record->cabDepth = DisplayUnitsToPlan(Distance2D(p2->X, p2->Y, p3->X, p3->Y), settings, false);
    record->planAngle = (float)(angle - 3.141592653589793);
}
