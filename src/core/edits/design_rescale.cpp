// Rescaling every object of the open design when its drawing scale changes.
#include "core/units/plan_units.h"

#include "core/app/app_state.h"
#include "core/edits/object_transforms.h"
#include "core/edits/selection.h"
#include "core/records/document.h"
#include "core/records/layers.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"

// Scales each object of the open design by the old ratio over the new one, so going from 48 to 96
// gives a factor of 0.5; a new ratio of zero returns before the division. Plan axes 0 and 2 scale
// about the plan origin, while height, axis 1, keeps its factor of 1. Objects are selected for the
// walk and deselected after it.
void RescaleDesign(float oldRatio, float newRatio) {
    Document* document = g_App.currentDocument;
    if (!document || !document->settings || newRatio == 0.0f) {
        return;
    }
    const DesignSettings* settings = document->settings;
    float factor = oldRatio / newRatio;
    TransformRecord record = {};
    record.factors[0] = factor;
    record.factors[1] = 1.0f;
    record.factors[2] = factor;
    record.centre[0] = settings->PlanOriginX;
    record.centre[2] = settings->PlanOriginOffset;
    SetSelectionOnFloors(document->firstLayer, kSelectObjects, 1);
    for (Layer* layer = document->firstLayer; layer; layer = layer->Next) {
        for (PlanObject* obj = layer->FirstObject; obj; obj = obj->Next) {
            ScaleObjectWithChildren(obj, &record);
        }
    }
    SetSelectionOnFloors(document->firstLayer, kSelectObjects, 0);
}
