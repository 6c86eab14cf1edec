// Floors of the scaler's design and the view floors that each view direction shows.
#include "scaler/floors.h"

#include <cstring>

#include "core/base/memory.h"
#include "scaler/document.h"
#include "scaler/list_links.h"
#include "scaler/object_walks.h"
#include "scaler/plan_objects.h"
#include "scaler/scaler_command_ids.h"
#include "scaler/scaler_state.h"
#include "scaler/selection.h"

namespace scaler {

// These names are also keys: floors are found by exact comparison with them, so renaming a floor
// in a design cuts it off from its top view.
const char kFirstFloorName[] = "First Floor";
const char kSecondFloorName[] = "Second Floor";
const char kThirdFloorName[] = "Third Floor";

namespace {

constexpr float kFloorHeight = 96.0f;

// Entry i here belongs to entry i of kFloorNames. Both tables must keep the same order and length.
const char* const kTopViewNames[3] = {"X_TOP_FIRST_FLOOR", "X_TOP_SECOND_FLOOR", "X_TOP_THIRD_FLOOR"};
const char* const kFloorNames[3] = {kFirstFloorName, kSecondFloorName, kThirdFloorName};
const char* const kSideViewNames[4] = {"X_FRONT", "X_BACK", "X_LEFT", "X_RIGHT"};

// The view floor a view command shows: a side view its own, any other the current floor's top view.
const char* ViewFloorName(uint16_t command, const Layer* currentFloor) {
    switch (command) {
    case IDM_SCALER_LEFT_VIEW:
        return "X_LEFT";
    case IDM_SCALER_RIGHT_VIEW:
        return "X_RIGHT";
    case IDM_SCALER_FRONT_VIEW:
        return "X_FRONT";
    case IDM_SCALER_BACK_VIEW:
        return "X_BACK";
    default:
        break;
    }
    // With "Second Floor" current the answer is "X_TOP_SECOND_FLOOR". A missing current floor, or
    // one with another name, gets the first floor's top view.
    for (int i = 0; i < 3; i++) {
        if (currentFloor && strcmp(currentFloor->name, kFloorNames[i]) == 0) {
            return kTopViewNames[i];
        }
    }
    return kTopViewNames[0];
}

} // namespace

// The caller links the new floor into a chain, as CreateFloors and GetViewLayer do with
// AppendToList.
Layer* CreateFloor(const char* name, uint8_t visible, uint8_t active, PlanObject* firstObject) {
    Layer* floor = AllocRecordOf<Layer>("Layer");
    if (!floor) {
        return nullptr;
    }
    if (name) {
        strncpy(floor->name, name, sizeof floor->name - 1);
    }
    floor->visible = visible;
    floor->active = active;
    floor->firstObject = firstObject;
    floor->height = kFloorHeight;
    return floor;
}

void FreeFloor(Layer* floor) {
    if (!floor) {
        return;
    }
    // The head is read anew each time round, so the loop depends on FreePlanObject taking the
    // object off its floor.
    while (floor->firstObject) {
        FreePlanObject(floor->firstObject);
    }
    FreeRecord(floor);
}

Layer* FindFloorByNameOld(const char* name) {
    Document* document = g_View.document;
    if (!document || !name) {
        return nullptr;
    }
    for (Layer* floor = document->firstFloor; floor; floor = floor->next) {
        if (strcmp(floor->name, name) == 0) {
            return floor;
        }
    }
    return nullptr;
}

Layer* GetViewLayer(uint16_t viewCommand) {
    Document* document = g_View.document;
    if (!document) {
        return nullptr;
    }
    const char* name = ViewFloorName(viewCommand, document->currentFloor);
    Layer* floor = FindFloorByNameOld(name);
    if (!floor) {
        // Made on first use and found by name afterwards. Adding it at the end keeps the view
        // floors behind the real ones, so they don't count in the base elevations of those.
        floor = CreateFloor(name, 1, 1, nullptr);
        AppendToList(&document->firstFloor, floor);
    }
    return floor;
}

void ResetViewFloors(Layer* floor) {
    for (int i = 0; i < 3; i++) {
        Layer* topView = FindFloorByNameOld(kTopViewNames[i]);
        const Layer* source = FindFloorByNameOld(kFloorNames[i]);
        // A top view that hasn't been asked for yet doesn't exist and is skipped.
        if (topView && source) {
            topView->visible = source->visible;
        }
    }
    for (const char* name : kSideViewNames) {
        Layer* sideView = FindFloorByNameOld(name);
        if (sideView) {
            SetSelectionOnFloor(sideView, kDeselect, 0);
            sideView->visible = 0;
        }
    }
    // This comes last on purpose: when the given floor is itself a side view, the loop above has
    // just hidden it, and it must end up shown.
    if (floor) {
        floor->visible = 1;
        floor->active = 1;
    }
    UpdateObjectWindowsRedraw();
}

float GetLayerBaseElevation(const Layer* floor) {
    float base = 0.0f;
    // For the third of the new floors this adds 96 and 96 to give 192. The first floor and null
    // both give 0.
    for (const Layer* below = floor ? floor->prev : nullptr; below; below = below->prev) {
        base += below->height;
    }
    return base;
}

} // namespace scaler
