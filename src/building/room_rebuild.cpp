// Keeping the floors' room sets in step with wall edits, in its least form until room detection,
// the automatic roofs and the wall-side bookkeeping are built.
#include "core/needs_rooms.h"

#include "core/layers.h"
#include "core/object_kinds.h"
#include "core/plan_object.h"
#include "core/selection.h"

// Room detection is not built yet: floors keep the room sets they have.
void RebuildRooms(Layer* layer) {
    (void)layer;
}

void BuildRoomRoofsAllFloors() {}

void SplitWallSide(PlanObject* wall, PathPoint* point, PathPoint* newPoint) {
    (void)wall;
    (void)point;
    (void)newPoint;
}

void FlipSelectedWallSides(Layer* layer) {
    (void)layer;
}

void FlipLayerWallSides(Layer* layer) {
    (void)layer;
}

bool LayerHasSelectedWall(Layer* layer) {
    if (!layer) {
        return false;
    }
    for (const PlanObject* obj = layer->FirstObject; obj; obj = obj->Next) {
        if (obj->Kind == ObjectKind::Wall && IsObjectSelected(obj)) {
            return true;
        }
    }
    return false;
}
