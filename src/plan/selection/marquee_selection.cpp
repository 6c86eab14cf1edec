// Rectangle selection on the floors of the design.
#include "plan/selection/marquee_selection.h"

#include "core/app/app_state.h"
#include "core/edits/selection.h"
#include "core/edits/selection_filter.h"
#include "core/geometry/extents.h"
#include "core/ids/object_kinds.h"
#include "core/needs/needs_elevation_view.h"
#include "core/records/document.h"
#include "core/records/layers.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/view/object_display.h"
#include "core/view/view_projection.h"

namespace {

// Turns a marquee rectangle into selection changes, floor by floor and object by object. Plan
// positions are projected into the view first, so each comparison with the rectangle is made in
// whole view pixels. Walls are judged by their single points, other objects by their screen
// extent, and roofs fall back to their openings. Each path that selects something also writes
// lastSelectedSerial, so the last one in chain order remains.
int32_t Whole(float value) {
    return (int32_t)(value + 0.5f);
}

// The window rule: left and top edges inside, right and bottom edges outside.
bool Holds(const RECT* rect, int32_t x, int32_t y) {
    return x >= rect->left && x < rect->right && y >= rect->top && y < rect->bottom;
}

// The object's screen extent, grown by 2 pixels on every side, lies wholly in the rectangle.
bool ExtentInside(const PlanObject* obj, const RECT* rect) {
    // The box runs top, left, bottom, right. A bottom of 20.6 becomes 21 + 2 = 23, so the
    // rectangle's bottom must be at least 24.
    float box[4];
    SetEmptyScreenBox(box);
    AddObjectExtent(obj, 0, box, 0, 0);
    // An object that adds nothing to the box counts as outside.
    if (IsEmptyScreenBox(box)) {
        return false;
    }
    const int32_t top = Whole(box[0]) - 2, left = Whole(box[1]) - 2;
    const int32_t bottom = Whole(box[2]) + 2, right = Whole(box[3]) + 2;
    return Holds(rect, left, top) && Holds(rect, right, top) && Holds(rect, right, bottom) && Holds(rect, left, bottom);
}

void SelectWallPointsInRect(PlanObject* wall, const RECT* rect) {
    for (PathPoint* p = wall->FirstPoint; p; p = p->Next) {
        float at[3] = {p->X, p->Height, p->Y};
        // Projects in place: at[0] and at[1] become the view x and y.
        ProjectSegment(at, nullptr, g_ViewProjection.Perspective != 0);
        if (Holds(rect, Whole(at[0]), Whole(at[1]))) {
            SetPointSelected(p, kSelectObjects, 1);
            lastSelectedSerial = wall->Serial;
        }
    }
}

void TakeWhole(PlanObject* obj, int8_t mode, uint8_t redraw, uint32_t plans) {
    SetObjectSelectedFiltered(obj, mode, redraw, plans);
    lastSelectedSerial = obj->Serial;
}

} // namespace

void SelectInRectOnFloors(Layer* firstLayer, const RECT* rect, int8_t mode, uint8_t redraw) {
    // Lives until the function returns, so it spans all the floors; a direct call of
    // SelectInRectOnFloor creates none.
    const SelectionFilterPass pass;
    for (Layer* layer = firstLayer; layer; layer = layer->Next) {
        SelectInRectOnFloor(layer, rect, mode, redraw);
    }
    if (redraw) {
        RedrawElevationIfActive();
    }
}

void SelectInRectOnFloor(Layer* layer, const RECT* rect, int8_t mode, uint8_t redraw) {
    const DesignSettings* settings = CurrentDesignSettings();
    if (!layer || !rect || !settings || !layer->Visible || !layer->Active) {
        return;
    }
    const uint32_t plans = settings->VisiblePlans;
    for (PlanObject* obj = layer->FirstObject; obj; obj = obj->Next) {
        if (!IsObjectInPlanMask(obj, plans) || !IsAllowedBySelectionFilter(obj)) {
            continue;
        }
        if (obj->Kind == ObjectKind::Wall) {
            SelectWallPointsInRect(obj, rect);
        } else if (IsRoofKind(obj->Kind)) {
            if (ExtentInside(obj, rect)) {
                TakeWhole(obj, mode, redraw, plans);
                // Without this, the openings of a roof taken whole would be taken again one by
                // one.
                continue;
            }
            // A roof larger than the marquee leaves it its openings.
            for (PlanObject* member = obj->FirstChild; member; member = member->Next) {
                if (IsRoofOpeningKind(member->Kind) && ExtentInside(member, rect)) {
                    TakeWhole(member, mode, redraw, plans);
                }
            }
        } else if (ExtentInside(obj, rect)) {
            TakeWhole(obj, mode, redraw, plans);
        }
    }
}
