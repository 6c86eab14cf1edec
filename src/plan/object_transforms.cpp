// Object transforms in the design's view plane.
#include <initializer_list>

#include "core/app_state.h"
#include "core/design_settings.h"
#include "core/document.h"
#include "core/needs_selection.h"
#include "core/path_points.h"
#include "core/plan_object.h"

void ScaleObjectTree(PlanObject* obj, const TransformRecord* record) {
    const Document* document = g_App.currentDocument;
    if (!obj || !record || !document || !document->settings) {
        return;
    }
    // The two axes (0 x, 1 height, 2 y) of each view plane.
    int first, second;
    switch (document->settings->ViewPlane) {
    case 1:
        first = 0, second = 1;
        break;
    case 2:
        first = 0, second = 2;
        break;
    case 3:
        first = 2, second = 1;
        break;
    default:
        return;
    }
    for (PathPoint* p = obj->FirstPoint; p; p = p->Next) {
        if (!p->Selected) {
            continue;
        }
        float* position[3] = {&p->X, &p->Height, &p->Y};
        for (int axis : {first, second}) {
            *position[axis] = record->centre[axis] + (*position[axis] - record->centre[axis]) * record->factors[axis];
            p->ControlA[axis] *= record->factors[axis];
            p->ControlB[axis] *= record->factors[axis];
        }
    }
}
