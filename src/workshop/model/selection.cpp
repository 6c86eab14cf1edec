// Selecting shapes and marking their points.
#include "workshop/model/selection.h"

#include "workshop/model/records.h"

namespace workshop {

bool g_IgnoreDetection = false;
PropertyMask g_PropertyMask = {};
float g_CurrentElevation = 0.0f;

namespace {

bool HasUndetectablePoint(const PlanObject* shape) {
    if (g_IgnoreDetection) {
        return false;
    }
    for (const PathPoint* p = shape->firstPoint; p; p = p->next) {
        if (!p->detectable) {
            return true;
        }
    }
    for (const PlanObject* member = shape->firstChild; member; member = member->next) {
        if (HasUndetectablePoint(member)) {
            return true;
        }
    }
    return false;
}

template <typename Change>
void ForEveryPoint(PlanObject* shape, Change change) {
    for (PathPoint* p = shape->firstPoint; p; p = p->next) {
        change(p);
    }
    for (PlanObject* member = shape->firstChild; member; member = member->next) {
        ForEveryPoint(member, change);
    }
}

bool SetShapeMarkState(PlanObject* shape, int8_t mode) {
    const bool selected = HasSelectedPointDeep(shape);
    switch (mode) {
    case kDetectAll:
        ForEveryPoint(shape, [](PathPoint* p) { p->detectable = 1; });
        return false;
    case kHideDetection:
        if (!selected) {
            return false;
        }
        ForEveryPoint(shape, [](PathPoint* p) {
            p->selected = 0;
            p->detectable = 0;
        });
        return true;
    case kLock:
    case kUnlock:
        if (!selected) {
            return false;
        }
        ForEveryPoint(shape, [mode](PathPoint* p) { p->locked = mode == kLock ? 1 : 0; });
        return true;
    default:
        return false;
    }
}

} // namespace

void InitPropertyMask(const DesignSettings* settings) {
    if (!settings) {
        return;
    }
    g_PropertyMask.first = 1;
    g_PropertyMask.same = 1;
    g_PropertyMask.elevation = g_CurrentElevation;
}

bool SetShapeSelectionState(PlanObject* shape, int8_t mode) {
    if (!shape) {
        return false;
    }
    if (mode > kToggleSelection) {
        return SetShapeMarkState(shape, mode);
    }
    const bool current = HasSelectedPointDeep(shape);
    const bool wanted = mode == kDeselect ? false : (mode == kToggleSelection ? !current : true);
    if (wanted && HasUndetectablePoint(shape)) {
        return false;
    }
    if (wanted == current) {
        return false;
    }
    ForEveryPoint(shape, [wanted](PathPoint* p) { p->selected = wanted ? 1 : 0; });
    return true;
}

bool SelectShape(PlanObject* shape, int8_t mode, bool) {
    return SetShapeSelectionState(shape, mode);
}

void SelectShapesInLayer(Layer* layer, int8_t mode, bool draw) {
    if (!layer || !layer->visible || !layer->selectable) {
        return;
    }
    for (PlanObject* shape = layer->firstShape; shape; shape = shape->next) {
        SelectShape(shape, mode, draw);
    }
}

void SelectAllShapes(Layer* first, int8_t mode, bool draw) {
    for (Layer* layer = first; layer; layer = layer->next) {
        SelectShapesInLayer(layer, mode, draw);
    }
}

} // namespace workshop
