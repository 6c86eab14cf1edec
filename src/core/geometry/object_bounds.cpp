// Stored bounds of objects and groups, and centring the design in its bounds.

#include "core/app/app_state.h"
#include "core/edits/command_walkers.h"
#include "core/edits/object_commands.h"
#include "core/edits/object_transforms.h"
#include "core/edits/selection.h"
#include "core/geometry/extents.h"
#include "core/geometry/object_bounds.h"
#include "core/geometry/plane_geometry.h"
#include "core/ids/object_kinds.h"
#include "core/needs/needs_shell.h"
#include "core/records/document.h"
#include "core/records/layers.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/view/plan_zoom.h"

namespace {


// Empties and refills its boxes around one move: the extent is measured before the command because
// the shift depends on it, and the caller's box after it, so that it describes the moved
// positions.
void CenterDesignBy(uint8_t selectedOnly, float* out, bool withScroll) {
    if (!out) {
        return;
    }
    // Zeroed ahead of the document checks, so an early return leaves four zeros instead of the
    // caller's old values.
    for (int i = 0; i < 4; i++) {
        out[i] = 0.0f;
    }
    Document* document = g_App.currentDocument;
    if (!document || !document->settings || !PlanViewWindow() || !document->firstLayer) {
        return;
    }
    Layer* first = document->firstLayer;
    float rectangle[4], extent[6];
    SetEmptyScreenBox(rectangle);
    AddAllFloorsExtent(first, selectedOnly, rectangle, 1, 0);
    SetEmptyExtentBox(extent);
    // If no point counts, the extent keeps its empty markers and its middle works out as 32000 +
    // (-64000 / 2) = 0, so the shift is then the bounds' centre itself.
    ExtendExtentsByFloors(first, selectedOnly, extent, 1);

    TransformRecord move = {};
    DesignCentringShift(document->settings, extent, &move.delta[0], &move.delta[2]);
    // This has to follow DesignCentringShift, which assigns both deltas and would overwrite the
    // scroll. delta[1], the height, stays 0 from the initialiser.
    if (withScroll) {
        move.delta[0] += UnscaleFloatByPrintScale((float)g_App.planScrollX);
        move.delta[2] += UnscaleFloatByPrintScale((float)g_App.planScrollY);
    }
    ApplyObjectCommandToAllFloors(first, selectedOnly, kMoveCommand, &move);

    SetEmptyScreenBox(out);
    AddAllFloorsExtent(first, selectedOnly, out, 1, 0);
}

} // namespace

void UpdateObjectBounds(PlanObject* obj, uint8_t selectedOnly, uint8_t straightOnly) {
    if (!obj) {
        return;
    }
    // The walks only grow a box, so without emptying it first an object that shrank would keep its
    // old reach.
    SetEmptyScreenBox(obj->Bounds2D);
    AddObjectExtent(obj, selectedOnly, obj->Bounds2D, straightOnly, 0);
    SetEmptyExtentBox(obj->Extent3D);
    // Both flags are passed as 0 whatever the caller asked for, so a partial selection narrows
    // Bounds2D but never the stored Extent3D.
    ExtendExtentsByObject(obj, 0, obj->Extent3D, 0);
}

void UpdateObjectBoundsAll(PlanObject* obj) {
    UpdateObjectBounds(obj, 0, 0);
}

void UpdateObjectExtentOnly(PlanObject* obj) {
    if (!obj) {
        return;
    }
    SetEmptyScreenBox(obj->Bounds2D);
    SetEmptyExtentBox(obj->Extent3D);
    ExtendExtentsByObject(obj, 0, obj->Extent3D, 0);
}

void UpdateGroupBoundsOnFloor(Layer* floor, uint8_t selectedOnly, uint8_t straightOnly, uint8_t onlySelectedGroups) {
    if (!floor || !floor->Visible) {
        return;
    }
    for (PlanObject* obj = floor->FirstObject; obj; obj = obj->Next) {
        // The two selection flags are independent: onlySelectedGroups picks the groups, while
        // selectedOnly limits which points count within them. Only the floor's own list is walked,
        // so a group nested in another gets no call of its own here.
        if (obj->Kind != ObjectKind::Group || (onlySelectedGroups && !IsObjectSelected(obj))) {
            continue;
        }
        UpdateObjectBounds(obj, selectedOnly, straightOnly);
    }
}

void UpdateGroupBoundsOnAllFloors(Layer* first, uint8_t selectedOnly, uint8_t straightOnly,
                                  uint8_t onlySelectedGroups) {
    for (Layer* floor = first; floor; floor = floor->Next) {
        UpdateGroupBoundsOnFloor(floor, selectedOnly, straightOnly, onlySelectedGroups);
    }
}

void DesignCentringShift(const DesignSettings* settings, const float* extent, float* dx, float* dy) {
    if (!settings || !extent || !dx || !dy) {
        return;
    }
    const int32_t minX = RoundToInt16(settings->BoundsMinX);
    const int32_t maxX = RoundToInt16(settings->BoundsMaxX);
    const int32_t minZ = RoundToInt16(settings->BoundsMinZ);
    const int32_t maxZ = RoundToInt16(settings->BoundsMaxZ);
    // With bounds of -3 and 4, rounding gives -2 and 4, and -2 + 6 / 2 = 1. The 32-bit type holds
    // the widest 16-bit difference, 65535.
    const int32_t centreX = minX + (maxX - minX) / 2;
    const int32_t centreY = minZ + (maxZ - minZ) / 2;
    *dx = (float)centreX - (extent[1] + (extent[4] - extent[1]) / 2.0f);
    *dy = (float)centreY - (extent[2] + (extent[5] - extent[2]) / 2.0f);
}

void CenterDesignInBounds(uint8_t selectedOnly, float* out) {
    CenterDesignBy(selectedOnly, out, false);
}

// The target is the bounds' centre plus the scroll offset, not the present position plus the
// offset, because the shift is measured from the current extent.
void CenterDesign(uint8_t selectedOnly, float* out) {
    CenterDesignBy(selectedOnly, out, true);
}
