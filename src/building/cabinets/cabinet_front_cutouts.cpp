// Cut-outs of inset cabinet fronts.
#include "building/cabinets/cabinet_front_cutouts.h"

#include <cstdint>

#include "building/generation/generated_parts.h"
#include "core/ids/cabinet_codes.h"
#include "core/ids/object_kinds.h"
#include "core/records/cabinet_record.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"

namespace {

constexpr uint32_t kInsetFrontBits = 0x2000 | 0x200 | 0x20 | 0x40;

// The quad through the front's first point A, the point after it, the point M reached by stepping
// half the point count from A, and the point after M, in the order A, A+1, M+1, M.
bool FrontQuad(const PlanObject* front, SceneQuad* quad) {
    const int32_t count = front->PointCount;
    const PathPoint* a = front->FirstPoint;
    if (count < 4 || !a || !a->Next) {
        return false;
    }
    const PathPoint* m = a;
    for (int32_t i = 0; i < count / 2 && m; i++) {
        m = m->Next;
    }
    if (!m || !m->Next) {
        return false;
    }
    const PathPoint* corners[4] = {a, a->Next, m->Next, m};
    for (int i = 0; i < 4; i++) {
        (*quad)[i] = SceneVertex{corners[i]->X, corners[i]->Height, corners[i]->Y, 0, 0.0f, 0.0f};
    }
    return true;
}

} // namespace

std::vector<SceneQuad> CabinetFrontCutouts(const PlanObject* part, const PlanObject* source) {
    std::vector<SceneQuad> quads;
    const PlanObject* cabinet = part ? part->Parent : nullptr;
    const CabinetRecord* record = cabinet ? static_cast<const CabinetRecord*>(cabinet->OwnedRecord) : nullptr;
    if (!record || !source ||
        (part->Subkind != CabinetPartCode::Carcass && part->Subkind != CabinetPartCode::WallCabinetBox) ||
        !(record->layoutFlags & kInsetFrontBits)) {
        return quads;
    }
    const bool island = cabinet->Kind == ObjectKind::IslandCabinet;
    if (source->Subkind != 2 && !(island && source->Subkind == 0)) {
        return quads;
    }
    const int32_t first =
        part->Subkind == CabinetPartCode::Carcass ? CabinetPartCode::Door : CabinetPartCode::TopDoor;
    const int32_t second =
        part->Subkind == CabinetPartCode::Carcass ? CabinetPartCode::Drawer : CabinetPartCode::ShelfCell;
    int32_t firsts = 0, seconds = 0;
    for (const PlanObject* child = cabinet->FirstChild; child; child = child->Next) {
        if (child->Subkind != first && child->Subkind != second) {
            continue;
        }
        const bool isFirst = child->Subkind == first;
        const int32_t index = isFirst ? firsts++ : seconds++;
        if (island &&
            (child->Subkind == CabinetPartCode::Door || child->Subkind == CabinetPartCode::Drawer)) {
            // An island's fronts: the first ones face the side built from subkind 0.
            const int32_t onFirstFace =
                child->Subkind == CabinetPartCode::Door ? record->numOfDoors : record->numOfDrawers;
            if ((index < onFirstFace) != (source->Subkind == 0)) {
                continue;
            }
        }
        // A front's strips are its parts (a cabinet part keeps them in its kind data); its second
        // list holds its pulls.
        for (const PlanObject* front = GeneratedPartsOf(child); front; front = front->Next) {
            SceneQuad quad;
            if (front->Subkind == 0 && FrontQuad(front, &quad)) {
                quads.push_back(quad);
            }
        }
    }
    return quads;
}
