// The selection's layer and moves between layers.
#include "workshop/model/layer_operations.h"

#include "workshop/app/workshop_ids.h"
#include "workshop/model/document.h"
#include "workshop/model/editing_pending.h"
#include "workshop/model/operations.h"
#include "workshop/model/records.h"
#include "workshop/model/selection.h"
#include "workshop/draw2d/wire_frame.h"
#include "workshop/view3d/render_meshes.h"

namespace workshop {

namespace {

// The layer holding a selected top-level shape other than `layer`, or null.
const Layer* OtherSelectedLayer(const Layer* layer) {
    for (const Layer* l = CurrentDocument->FirstLayer; l; l = l->next) {
        if (l == layer) {
            continue;
        }
        for (const PlanObject* shape = l->firstShape; shape; shape = shape->next) {
            if (HasSelectedPointDeep(shape)) {
                return l;
            }
        }
    }
    return nullptr;
}

// Reaches members at every depth but leaves the shape itself alone, since AddObjectToLayer has
// already given that one its new layer.
void SetTreeLayer(PlanObject* shape, Layer* layer) {
    for (PlanObject* member = shape->firstChild; member; member = member->next) {
        member->layer = layer;
        SetTreeLayer(member, layer);
    }
}

} // namespace

Layer* FindShapeLayer(PlanObject* shape) {
    if (!CurrentDocument || !shape) {
        return nullptr;
    }
    // A member is judged by its outermost group, because the layer lists hold top-level shapes.
    // The shape itself need not be selected: with nothing selected, its layer is returned.
    Layer* layer = GetRootObject(shape)->layer;
    return OtherSelectedLayer(layer) ? nullptr : layer;
}

bool IsSelectionOnOneLayer() {
    if (!CurrentDocument) {
        return true;
    }
    for (const Layer* l = CurrentDocument->FirstLayer; l; l = l->next) {
        for (const PlanObject* shape = l->firstShape; shape; shape = shape->next) {
            if (HasSelectedPointDeep(shape)) {
                return OtherSelectedLayer(l) == nullptr;
            }
        }
    }
    return true;
}

void MoveShapeToLayer(PlanObject* shape, Layer* target, Layer* source) {
    if (!shape || !target || !source) {
        return;
    }
    MeshesStale = true;
    // The shape leaves its old list before AddObjectToLayer looks for the end of the target's.
    // With source and target the same layer, that search could otherwise end on the shape and link
    // it to itself.
    if (shape->prev) {
        shape->prev->next = shape->next;
    } else if (source->firstShape == shape) {
        source->firstShape = shape->next;
    }
    if (shape->next) {
        shape->next->prev = shape->prev;
    }
    shape->prev = nullptr;
    shape->next = nullptr;
    AddObjectToLayer(shape, target);
    SetTreeLayer(shape, target);
}

void MoveSelectionToLayer(int commandId) {
    Document* doc = CurrentDocument;
    if (!doc) {
        return;
    }
    Layer* target = doc->FirstLayer;
    // Menu ids count along the layer list: with a first id of 10001, id 10003 follows two links to
    // the third layer. An id past the list runs into null, while one below the first never enters
    // the loop and has to be turned away by the test after it.
    for (int i = IDM_WS_ACTIVE_LAYER_FIRST; target && i < commandId; i++) {
        target = target->next;
    }
    if (!target || commandId < IDM_WS_ACTIVE_LAYER_FIRST) {
        return;
    }
    for (Layer* layer = doc->FirstLayer; layer; layer = layer->next) {
        for (PlanObject* shape = layer->firstShape; shape;) {
            PlanObject* next = shape->next;
            if (HasSelectedPointDeep(shape)) {
                MoveShapeToLayer(shape, target, layer);
                // Deselecting keeps a moved shape from being taken again when the walk reaches the
                // target layer, or when the target is the layer being walked and the shape has
                // gone to its end.
                SelectShape(shape, kDeselect, true);
            }
            shape = next;
        }
    }
    UpdateObjectPanes(1);
    FreeRenderMeshes();
    InvalidateDesignView();
}

} // namespace workshop
