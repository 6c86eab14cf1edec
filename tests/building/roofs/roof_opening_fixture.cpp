// Roofs and roof openings for the roof opening tests.
#include "roof_opening_fixture.h"

#include <cstring>

#include "core/base/memory.h"
#include "core/geometry/object_bounds.h"
#include "core/ids/object_kinds.h"
#include "core/ids/part_kinds.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/records/roof_opening_record.h"

namespace {

void SetPlane(PlanObject* part, float slope, float offset) {
    part->Params[1] = slope;
    part->Params[2] = 0.0f;
    part->Params[3] = 1.0f;
    part->Params[4] = 0.0f;
    memcpy(&part->IntParams[0], &offset, sizeof offset);
}

} // namespace

PlanObject* RoofOpeningTest::FreehandRoof(std::initializer_list<Point3> points, float slope, float offset) {
    PlanObject* roof = Outline(ObjectKind::FreehandRoof, true, points);
    PlanObject* face = PlanePart(roof, ObjectKind::FreehandRoofPlane, 0, points);
    SetPlane(face, slope, offset);
    UpdateObjectBoundsAll(roof);
    return roof;
}

PlanObject* RoofOpeningTest::PlanePart(PlanObject* roof, int16_t kind, int32_t subkind,
                                       std::initializer_list<Point3> points) {
    PlanObject* part = Outline(nullptr, kind, true, points);
    part->Subkind = subkind;
    SetPlane(part, 0.0f, 0.0f);
    part->Parent = roof;
    part->Layer = roof->Layer;
    AppendObjectToList(&roof->GeneratedParts, part);
    UpdateObjectBoundsAll(part);
    return part;
}

PlanObject* RoofOpeningTest::Opening(PlanObject* roof, int16_t kind, const std::vector<float>& points) {
    PlanObject* opening = Member(roof, kind, true, {});
    auto* record = AllocRecordOf<RoofOpeningRecord>("RoofOpeningRecord");
    record->OpeningKind = kind;
    record->Style = kFirstSkylightStyle;
    record->Frame[3] = 90.0f;
    record->RecordOwner = opening;
    opening->KindData = record;
    for (size_t i = 0; i + 2 < points.size(); i += 3) {
        AppendPathPoint(CreatePathPoint(1, 0, 0, nullptr, points[i], points[i + 1], points[i + 2], nullptr, nullptr,
                                        opening),
                        opening);
    }
    UpdateObjectBoundsAll(opening);
    return opening;
}

std::vector<float> RoofOpeningTest::Box(float x0, float y0, float x1, float y1) {
    return {x0, 0, y0, x1, 0, y0, x1, 0, y1, x0, 0, y1};
}
