// Stairways for the tests of their generated parts: one with plain settings along a given path,
// and the parts it got, picked by kind.
#pragma once
#include <initializer_list>
#include <vector>

#include "../../plan/generated_parts_fixture.h"
#include "building/generation/generated_parts.h"
#include "core/ids/object_kinds.h"
#include "core/records/plan_object.h"

class StairwayPartsTest : public GeneratedPartsTest {
protected:
    // A stairway of `subkind` along `path` (display units): 36 wide, 10-inch treads, a 34-inch
    // handrail height, closed steps, no skirt walls, level side panels and no handrails.
    PlanObject* Stairway(int32_t subkind, std::initializer_list<Point3> path, float height, float stepHeight) {
        PlanObject* stairs = Outline(ObjectKind::Stairway, false, path);
        stairs->Subkind = subkind;
        stairs->PointRows = 1;
        stairs->Params[0] = 36.0f;
        stairs->Params[1] = stepHeight;
        stairs->Params[2] = 10.0f;
        stairs->Params[3] = 34.0f;
        stairs->Params[4] = height;
        stairs->IntParams[0] = stairs->IntParams[1] = 0;
        stairs->Age = 1.0f;
        stairs->RowsClosed = 0;
        stairs->LineStyle = 0;
        stairs->Option = 0;
        return stairs;
    }
    static std::vector<const PlanObject*> Parts(const PlanObject* obj, int16_t kind, int32_t subkind = -1) {
        std::vector<const PlanObject*> parts;
        for (const PlanObject* part = GeneratedPartsOf(obj); part; part = part->Next) {
            if (part->Kind == kind && (subkind < 0 || part->Subkind == subkind)) {
                parts.push_back(part);
            }
        }
        return parts;
    }
    static int Count(const PlanObject* obj, int16_t kind, int32_t subkind = -1) {
        return (int)Parts(obj, kind, subkind).size();
    }
};
