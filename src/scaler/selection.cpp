// Selection of the scaler's objects and points, and the shared elevation of the selection.
#include "scaler/selection.h"

#include "scaler/plan_objects.h"
#include "scaler/scaler_command_ids.h"
#include "scaler/scaler_state.h"

namespace scaler {

namespace {

// Kinds selected as a whole rather than point by point: circles, arcs, polygons, polylines, roofs,
// library objects, plants, cabinets, multi-line texts, dimensions, groups and a few more.
bool IsWholeObjectKind(int16_t kind) {
    switch (kind) {
    case 2: case 5: case 8: case 9: case 14: case 15: case 28: case 31: case 102: case 115: case 125:
    case 136: case 145: case 200: case 201: case 1000:
        return true;
    default:
        return false;
    }
}

bool AnyPointSelected(const PlanObject* obj) {
    for (const PathPoint* point = obj->firstPoint; point; point = point->next) {
        if (point->selected) {
            return true;
        }
    }
    return false;
}

} // namespace

void SetSelectionOnFloors(Layer* first, int8_t mode, uint8_t redraw) {
    for (Layer* floor = first; floor; floor = floor->next) {
        SetSelectionOnFloor(floor, mode, redraw);
    }
}

void SetSelectionOnFloor(Layer* floor, int8_t mode, uint8_t redraw) {
    if (!floor || !floor->visible || !floor->active) {
        return;
    }
    for (PlanObject* obj = floor->firstObject; obj; obj = obj->next) {
        SetObjectSelected(obj, mode, redraw);
    }
}

void SetObjectSelected(PlanObject* obj, int8_t mode, uint8_t redraw) {
    if (!obj || !g_View.view) {
        return;
    }
    if (IsKindSelectable(g_Frame.currentTool, obj)) {
        SetObjectPointsSelected(obj, mode, redraw);
    }
}

void SetObjectPointsSelected(PlanObject* obj, int8_t mode, uint8_t redraw) {
    if (!obj) {
        return;
    }
    for (PathPoint* point = obj->firstPoint; point; point = point->next) {
        SetPointSelected(point, mode, redraw);
    }
    for (PlanObject* member = obj->firstChild; member; member = member->next) {
        SetObjectPointsSelected(member, mode, redraw);
    }
}

void SetPointSelected(PathPoint* point, int8_t mode, uint8_t) {
    if (!point) {
        return;
    }
    const uint8_t target = mode == kDeselect ? 0 : 1;
    if (target && !point->flag7) {
        return;
    }
    // No mark is drawn for any point in this program: the picture's points never show one, and
    // the picture is the only object the scaler holds.
    point->selected = target;
}

bool IsObjectSelected(const PlanObject* obj) {
    if (!obj) {
        return false;
    }
    if (AnyPointSelected(obj)) {
        return true;
    }
    for (const PlanObject* member = obj->firstChild; member; member = member->next) {
        if (IsObjectSelected(member)) {
            return true;
        }
    }
    return false;
}

bool FindSelectedDescendant(const PlanObject* obj) {
    // A selected point of the object, or a direct member that counts as selected at any depth:
    // the same answer as IsObjectSelected.
    return IsObjectSelected(obj);
}

bool IsKindSelectable(int16_t tool, const PlanObject* obj) {
    if (!obj || tool < 1) {
        return true;
    }
    if (IsWholeObjectKind(obj->kind)) {
        return false;
    }
    if (obj->kind == Kind::DetailObject) {
        const int32_t subkind = obj->subkind;
        if ((subkind >= 1 && subkind <= 5) || (subkind >= 7 && subkind <= 9)) {
            return obj->paramRecord != nullptr;
        }
    }
    return true;
}

void FoldSelectionElevation(SharedElevation* record, PlanObject* obj) {
    if (!record || !obj || !g_View.document) {
        return;
    }
    const PlanObject* root = GetRootObject(obj);
    const float value = root->elevation;
    if (record->first) {
        record->same = 1;
        record->value = value;
    } else if (record->same && record->value != value) {
        record->same = 0;
    }
    record->first = 0;
}

void ShowElevationMarker(const SharedElevation*) {
}

int ApplyObjectCommandPost(PlanObject* obj, uint16_t command, DesignSettings* settings) {
    if (!obj || !g_View.document) {
        return 0;
    }
    if (command == IDM_SCALER_GATHER_ELEVATION && settings) {
        SharedElevation record = settings->WorkingElevationShown;
        FoldSelectionElevation(&record, obj);
        settings->WorkingElevationShown = record;
    }
    return 0;
}

} // namespace scaler
