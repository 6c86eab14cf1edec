// Groups of objects: roots, the group test, building and dissolving groups.
#include "core/records/groups.h"

#include <windows.h>

#include "core/app/app_state.h"
#include "core/base/check.h"
#include "core/edits/selection.h"
#include "core/geometry/object_bounds.h"
#include "core/ids/object_kinds.h"
#include "core/records/layers.h"
#include "core/records/plan_object.h"

namespace {

// Hosts whose members are attached items, not group members.
bool IsHostKind(int16_t kind) {
    return kind == ObjectKind::Wall || kind == ObjectKind::Deck || kind == ObjectKind::FreehandRoof ||
           kind == ObjectKind::WallCabinet;
}

} // namespace

PlanObject* GetRootObject(PlanObject* obj) {
    // Ends only because Parent links form no loop, which AddObjectToNewGroup checks before it
    // links.
    while (obj && obj->Parent) {
        obj = obj->Parent;
    }
    return obj;
}

const PlanObject* GetRootObject(const PlanObject* obj) {
    return GetRootObject(const_cast<PlanObject*>(obj));
}

uint8_t IsPartOfGroup(const PlanObject* obj) {
    if (!obj) {
        return 0;
    }
    // An attached item with a parent falls through to the member test: a childless door in a wall
    // gives 0, but one with members of its own gives 1.
    if (obj->Parent && !IsAttachedKind(obj->Kind)) {
        return 1;
    }
    return obj->FirstChild && !IsHostKind(obj->Kind) ? 1 : 0;
}

void AddObjectToNewGroup(PlanObject* obj) {
    PlanObject* group = g_App.groupBeingBuilt;
    if (!obj || !group || obj == group) {
        return;
    }
    // The group inside the object's own tree would make the tree a loop.
    for (const PlanObject* up = group; up; up = up->Parent) {
        CHECK(up != obj);
    }
    // Off the old list first, because the same Prev and Next links serve the group's chain.
    UnlinkPlanObject(obj);
    AppendObjectToList(&group->FirstChild, obj);
    obj->Parent = group;
    // A member belongs to the floor of its outermost group, as every walk of the floor expects.
    SetLayerOfTree(obj, group->Layer);
}

void UngroupObject(PlanObject* group) {
    if (!group || group->Kind != ObjectKind::Group || !group->Layer) {
        return;
    }
    // Read now, since the group is gone by the time its members need the floor.
    Layer* floor = group->Layer;
    PlanObject* member = group->FirstChild;
    // Cut the chain before the group is freed, so that freeing it cannot reach the members.
    group->FirstChild = nullptr;
    FreePlanObject(group);
    while (member) {
        // Taken before the links are cleared and the floor's list sets them anew.
        PlanObject* next = member->Next;
        member->Prev = nullptr;
        member->Next = nullptr;
        member->Parent = nullptr;
        AddObjectToLayer(member, floor);
        SetObjectSelected(member, kDeselectObjects, 0);
        UpdateObjectBoundsAll(member);
        member = next;
    }
}

void SyncWindowObjectRedraw(const PlanObject* obj) {
    if (!obj || !obj->Layer) {
        return;
    }
    if (obj->Kind == ObjectKind::EmbeddedWindow && obj->KindData) {
        // For this kind KindData holds the window handle itself, not a record.
        SendMessageA(static_cast<HWND>(obj->KindData), WM_SETREDRAW, obj->Layer->Visible ? 1 : 0, 0);
    }
    // Each member is judged by its own Layer, and one on no floor ends the walk of its branch.
    for (const PlanObject* member = obj->FirstChild; member; member = member->Next) {
        SyncWindowObjectRedraw(member);
    }
}

int32_t AddonGroupId(const PlanObject* obj) {
    const PlanObject* root = GetRootObject(obj);
    // Only the outermost group counts: a group with code 117 nested in a group with code 0 gives
    // 0.
    return root && root->Kind == ObjectKind::Group ? root->GroupCode : 0;
}

bool IsInAddonGroup117(const PlanObject* obj) {
    return AddonGroupId(obj) == 117;
}

bool IsInAddonGroup123(const PlanObject* obj) {
    return AddonGroupId(obj) == 123;
}
