// Regeneration of roofs and the cut-outs of roof openings.
#include "building/roofs/roof_regeneration.h"

#include "core/needs/needs_roofs.h"

#include "core/records/path_points.h"
#include "core/records/plan_object.h"

// The roof builder is not built yet: each roof keeps the parts it has.
void RegenerateRoof(PlanObject* roof) {
    (void)roof;
}

void RefitRoofOpening(PlanObject* opening, float x, float y, float value) {
    (void)opening;
    (void)x;
    (void)y;
    (void)value;
}

void CreateRoofOpening(PlanObject* opening, int which) {
    (void)opening;
    (void)which;
}

void FitRoofAttachments(PlanObject* roof) {
    (void)roof;
}

namespace {

bool PointInObjectOutline(float x, float y, const PlanObject* obj) {
    bool inside = false;
    for (const PathPoint* a = obj->FirstPoint; a; a = a->Next) {
        const PathPoint* b = a->Next ? a->Next : obj->FirstPoint;
        if ((a->Y > y) != (b->Y > y) && x < a->X + (y - a->Y) * (b->X - a->X) / (b->Y - a->Y)) {
            inside = !inside;
        }
    }
    return inside;
}

} // namespace

// Containment by the attachment's outline points alone: the region tests and the overlap with the
// roof's other skylights come with the roof tools.
bool FreehandRoofHoldsOpening(const PlanObject* roof, const PlanObject* attachment) {
    if (!roof || !attachment || roof->Kind != ObjectKind::FreehandRoof || !roof->FirstPoint ||
        !attachment->FirstPoint) {
        return false;
    }
    for (const PathPoint* p = attachment->FirstPoint; p; p = p->Next) {
        if (!PointInObjectOutline(p->X, p->Y, roof)) {
            return false;
        }
    }
    return true;
}

int TestRoofAttachmentRegions(PlanObject* attachment, PlanObject* roof) {
    (void)attachment;
    (void)roof;
    return 0;
}
