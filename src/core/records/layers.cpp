// The layer chain of a design: floors, view layers, and moving objects between them.
#include "core/records/layers.h"

#include <cstring>

#include "core/app/app_state.h"
#include "core/base/check.h"
#include "core/base/memory.h"
#include "core/edits/selection.h"
#include "core/needs/needs_rooms.h"
#include "core/records/document.h"
#include "core/records/plan_object.h"

// Keeps floors and views in one doubly linked chain hanging off the current design's firstLayer,
// and finds them by comparing names. Chain position matters: a floor's base elevation is the sum
// of the heights before it, so view layers have to come after the floors. Showing a view takes two
// steps: GetViewLayer finds or appends its layer, then ResetViewFloors adjusts the other views and
// turns that one on. Each layer owns its objects and room set, which are released with it.
const char kFirstFloorName[] = "First Floor";
const char kSecondFloorName[] = "Second Floor";
const char kThirdFloorName[] = "Third Floor";
const char kTopFirstFloorViewName[] = "X_TOP_FIRST_FLOOR";
const char kTopSecondFloorViewName[] = "X_TOP_SECOND_FLOOR";
const char kTopThirdFloorViewName[] = "X_TOP_THIRD_FLOOR";
const char kFrontViewName[] = "X_FRONT";
const char kBackViewName[] = "X_BACK";
const char kLeftViewName[] = "X_LEFT";
const char kRightViewName[] = "X_RIGHT";

namespace {

// The floor whose objects a top view shows.
struct TopView {
    const char* viewName;
    const char* floorName;
};
// Rows run first, second, third floor; GetViewLayer indexes them with the same number as its own
// floors array, so the two orders must agree.
const TopView kTopViews[] = {
    {kTopFirstFloorViewName, kFirstFloorName},
    {kTopSecondFloorViewName, kSecondFloorName},
    {kTopThirdFloorViewName, kThirdFloorName},
};

const char* const kSideViewNames[] = {kFrontViewName, kBackViewName, kLeftViewName, kRightViewName};

// Pops the head until the list is empty, moving FirstObject on before the object is freed because
// its Next cannot be read afterwards. The stale flag is set per freed object, so an empty layer
// leaves it alone.
void FreeObjects(Layer* layer, bool markSceneStale) {
    while (PlanObject* obj = layer->FirstObject) {
        layer->FirstObject = obj->Next;
        if (obj->Next) {
            obj->Next->Prev = nullptr;
        }
        obj->Next = nullptr;
        FreePlanObject(obj);
        if (markSceneStale) {
            g_App.sceneStale = 1;
        }
    }
}

// Walks the siblings while SetLayerOfTree goes down into each one; the two call each other until
// the whole tree is covered.
void SetLayerOfList(PlanObject* first, Layer* layer) {
    for (PlanObject* obj = first; obj; obj = obj->Next) {
        SetLayerOfTree(obj, layer);
    }
}

} // namespace

// The name's terminator and the unset links and Rooms rely on the record arriving zeroed. Objects
// passed in firstObject keep their own Layer value; it is not updated here.
Layer* CreateLayer(const char* name, uint8_t visible, uint8_t active, PlanObject* firstObject) {
    Layer* layer = AllocRecordOf<Layer>("Layer");
    if (!layer) {
        return nullptr;
    }
    if (name) {
        strncpy(layer->Name, name, sizeof layer->Name - 1);
    }
    layer->Visible = visible;
    layer->Active = active;
    layer->FirstObject = firstObject;
    layer->Height = kDefaultFloorHeight;
    return layer;
}

void AppendFloor(Layer* layer) {
    Document* doc = g_App.currentDocument;
    if (!doc || !layer) {
        return;
    }
    // Appending a layer that is already in a chain would tie the chain into a loop.
    CHECK(!layer->Prev && !layer->Next && layer != doc->firstLayer);
    // With an empty chain the new layer becomes active whatever it is, even a view layer made by
    // GetViewLayer.
    if (!doc->firstLayer) {
        doc->firstLayer = layer;
        doc->activeLayer = layer;
        return;
    }
    Layer* last = doc->firstLayer;
    while (last->Next) {
        last = last->Next;
    }
    last->Next = layer;
    layer->Prev = last;
}

void FreeLayer(Layer* layer) {
    if (!layer) {
        return;
    }
    if (Document* doc = g_App.currentDocument) {
        // Chosen before UnlinkLayer clears both links. In a chain A, B, C, freeing B gives A and
        // freeing A gives B; a sole layer gives null, leaving the design without a first or active
        // layer.
        Layer* replacement = layer->Prev ? layer->Prev : layer->Next;
        if (doc->firstLayer == layer) {
            doc->firstLayer = replacement;
        }
        if (doc->activeLayer == layer) {
            doc->activeLayer = replacement;
        }
        // The view and working layers have no successor to fall back on; a view shows its own
        // layer again through GetViewLayer.
        if (doc->viewLayer == layer) {
            doc->viewLayer = nullptr;
        }
        if (doc->topoLayer == layer) {
            doc->topoLayer = nullptr;
        }
        if (doc->elevEditLayer == layer) {
            doc->elevEditLayer = nullptr;
        }
    }
    UnlinkLayer(layer);
    FreeObjects(layer, true);
    FreeRoomSet(layer->Rooms);
    layer->Rooms = nullptr;
    FreeRecord(layer);
}

// The active layer and the design's other references are not adjusted here, so a caller that frees
// the layer has to clear them itself, as FreeLayer does.
void UnlinkLayer(Layer* layer) {
    if (!layer) {
        return;
    }
    Document* doc = g_App.currentDocument;
    if (doc && doc->firstLayer == layer) {
        doc->firstLayer = layer->Next;
    }
    if (layer->Prev) {
        layer->Prev->Next = layer->Next;
    }
    if (layer->Next) {
        layer->Next->Prev = layer->Prev;
    }
    layer->Prev = nullptr;
    layer->Next = nullptr;
}

void FreeLayerObjects(Layer* layer) {
    if (layer) {
        FreeObjects(layer, false);
    }
}

void AddObjectToLayer(PlanObject* obj, Layer* layer) {
    if (!obj || !layer) {
        return;
    }
    // A linked object would be reachable twice and freed twice.
    CHECK(!obj->Prev && !obj->Next && layer->FirstObject != obj);
    // Sets Layer on this object alone; what it holds keeps its old one until SetLayerOfTree runs,
    // as in MoveObjectToFloor.
    obj->Layer = layer;
    obj->Parent = nullptr;
    AppendObjectToList(&layer->FirstObject, obj);
}

void MoveObjectToFloor(PlanObject* obj, Layer* layer) {
    if (!obj || !layer) {
        return;
    }
    // Must come first: AddObjectToLayer checks that the object has no neighbours.
    UnlinkPlanObject(obj);
    AddObjectToLayer(obj, layer);
    SetLayerOfTree(obj, layer);
}

// Covers the object and what is below it, not its siblings.
void SetLayerOfTree(PlanObject* obj, Layer* layer) {
    if (!obj) {
        return;
    }
    obj->Layer = layer;
    // Generated and component parts follow too: left on the old floor they would point at a freed
    // layer once that floor is deleted.
    SetLayerOfList(obj->FirstChild, layer);
    SetLayerOfList(obj->GeneratedParts, layer);
    SetLayerOfList(obj->ComponentParts, layer);
}

Layer* FindLayerByName(const char* name) {
    const Document* doc = g_App.currentDocument;
    if (!doc || !name) {
        return nullptr;
    }
    for (Layer* layer = doc->firstLayer; layer; layer = layer->Next) {
        if (strcmp(layer->Name, name) == 0) {
            return layer;
        }
    }
    return nullptr;
}

// Three floors of height 96 give 0, 96 and 192; the layer's own height is not counted.
float GetLayerBaseElevation(const Layer* layer) {
    float elevation = 0.0f;
    for (const Layer* below = layer ? layer->Prev : nullptr; below; below = below->Prev) {
        elevation += below->Height;
    }
    return elevation;
}

Layer* GetViewLayer(int16_t command) {
    Document* doc = g_App.currentDocument;
    if (!doc) {
        return nullptr;
    }
    // Stays the choice for an unknown command, and for the plan view when a floor is missing or
    // the active layer is none of the three.
    const char* name = kTopFirstFloorViewName;
    switch (command) {
    case kPlanViewCommand: {
        Layer* floors[3] = {FindLayerByName(kFirstFloorName), FindLayerByName(kSecondFloorName),
                            FindLayerByName(kThirdFloorName)};
        if (floors[0] && floors[1] && floors[2]) {
            for (int i = 0; i < 3; i++) {
                // With "Second Floor" active, i is 1 and the name becomes X_TOP_SECOND_FLOOR.
                if (doc->activeLayer == floors[i]) {
                    name = kTopViews[i].viewName;
                }
            }
        }
        break;
    }
    case kLeftViewCommand:
        name = kLeftViewName;
        break;
    case kRightViewCommand:
        name = kRightViewName;
        break;
    case kFrontViewCommand:
        name = kFrontViewName;
        break;
    case kBackViewCommand:
        name = kBackViewName;
        break;
    default:
        break;
    }
    Layer* layer = FindLayerByName(name);
    if (!layer) {
        layer = CreateLayer(name, 1, 1, nullptr);
        // A failed allocation passes through: AppendFloor ignores null and null is returned.
        AppendFloor(layer);
    }
    return layer;
}

void ResetViewFloors(Layer* viewLayer) {
    Document* doc = g_App.currentDocument;
    if (!doc) {
        return;
    }
    for (Layer* layer = doc->firstLayer; layer; layer = layer->Next) {
        for (const TopView& top : kTopViews) {
            if (strcmp(layer->Name, top.viewName) != 0) {
                continue;
            }
            // A top view whose floor does not exist keeps its flags and selection.
            if (Layer* floor = FindLayerByName(top.floorName)) {
                SetSelectionOnFloor(layer, kDeselectObjects, 0);
                layer->Visible = floor->Visible ? 1 : 0;
                layer->Active = 0;
            }
        }
        for (const char* side : kSideViewNames) {
            if (strcmp(layer->Name, side) == 0) {
                SetSelectionOnFloor(layer, kDeselectObjects, 0);
                layer->Visible = 0;
                layer->Active = 0;
            }
        }
    }
    // Has to follow the loop, which may just have hidden or deactivated this same layer.
    if (viewLayer) {
        viewLayer->Visible = 1;
        viewLayer->Active = 1;
    }
}

// Corners (10, 5) and (2, 8) give 2, 5, 10, 8. The coordinates arrive by value, so `out` may be
// the array they were read from.
void NormalizeRect(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t* out) {
    if (!out) {
        return;
    }
    out[0] = x1 < x2 ? x1 : x2;
    out[1] = y1 < y2 ? y1 : y2;
    out[2] = x1 < x2 ? x2 : x1;
    out[3] = y1 < y2 ? y2 : y1;
}
