// Printouts of generated parts.
#include "generated_parts_fixture.h"

#include <cstdio>

#include "building/generation/generated_parts.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/units/plan_units.h"

std::string GeneratedPartsTest::DumpList(const PlanObject* first) {
    std::string out;
    char line[256];
    for (const PlanObject* part = first; part; part = part->Next) {
        snprintf(line, sizeof line, "kind %d sub %d rows %d closed %d count %d\n", part->Kind, (int)part->Subkind,
                 part->PointRows, part->Closed, (int)part->PointCount);
        out += line;
        for (const PathPoint* p = part->FirstPoint; p; p = p->Next) {
            snprintf(line, sizeof line, "  %.3f %.3f %.3f | %.3f %.3f %.3f | %.3f %.3f %.3f | %d %d %d %d\n", p->X,
                     p->Height, p->Y, p->ControlA[0], p->ControlA[1], p->ControlA[2], p->ControlB[0], p->ControlB[1],
                     p->ControlB[2], (int)p->Material, (int)p->Material2, p->Colour.Red, p->Colour2.Red);
            out += line;
        }
    }
    return out;
}

std::string GeneratedPartsTest::DumpParts(const PlanObject* obj) {
    return DumpList(GeneratedPartsOf(obj));
}

std::pair<int32_t, int32_t> GeneratedPartsTest::Counters() const {
    return {doc_.settings->NextObjectId, doc_.settings->NextPointId};
}

float GeneratedPartsTest::Display(float inches) const {
    return PlanUnitsToDisplay(inches, doc_.settings, false);
}
