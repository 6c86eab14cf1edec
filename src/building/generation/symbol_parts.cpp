// Copying a symbol's 3D prototype onto a placed symbol.
#include "building/generation/symbol_parts.h"

#include "core/app/app_state.h"
#include "core/edits/selection.h"
#include "core/records/object_duplication.h"
#include "core/records/plan_object.h"
#include "io/symbol_files.h"
#include "io/symbol_links.h"

namespace {

// The copy mode whose copies come out with their points selected.
constexpr int16_t kCopyWithSelectedPoints = kFenceEdgingCopyCommand;

// A copy of `part` without its members, placed at the offset, deselected, linked as a symbol part
// of `member`.
void AddPartCopy(PlanObject* member, PlanObject* part, const float* offset) {
    PlanObject* copy = CopySymbolPrototypePart(part, offset);
    if (!copy) {
        return;
    }
    LinkSymbolPart(copy, member);
    copy->Parent = member;
    copy->Layer = member->Layer;
    SetObjectSelected(copy, kDeselectObjects, 0);
}

} // namespace

PlanObject* CopySymbolPrototypePart(PlanObject* part, const float* offset) {
    if (!part) {
        return nullptr;
    }
    // The members are set aside while the copy is made: the caller copies them one by one.
    PlanObject* members = part->FirstChild;
    part->FirstChild = nullptr;
    PlanObject* copy = DuplicatePlanObject(part, nullptr, nullptr, offset, 0, kCopyWithSelectedPoints);
    part->FirstChild = members;
    return copy;
}

void AddSymbol3DPrototype(PlanObject* member, int16_t code, const float* offset) {
    if (!g_App.currentDocument || !member || !offset) {
        return;
    }
    PlanObject* prototype = FindSymbolPrototype(g_App.symbolPrototypes3D, code);
    if (!prototype) {
        return;
    }
    for (PlanObject* part = prototype->FirstChild; part; part = part->Next) {
        AddPartCopy(member, part, offset);
        for (PlanObject* inner = part->FirstChild; inner; inner = inner->Next) {
            AddPartCopy(member, inner, offset);
        }
    }
}
