// Default reflection materials of designs whose reflective surfaces have none yet, and the
// reflection pass of one object.
#include "core/app_state.h"
#include "core/document.h"
#include "core/layers.h"
#include "core/needs_navigation.h"
#include "core/plan_object.h"

namespace {

constexpr int32_t kFaintReflection = 14;
constexpr int32_t kMediumReflection = 15;
constexpr int32_t kStrongReflection = 16;

void ApplyToList(PlanObject* first) {
    for (PlanObject* obj = first; obj; obj = obj->Next) {
        if (obj->Reflectivity > 0.0f && obj->ReflectionRef == 0) {
            obj->ReflectionRef = obj->Reflectivity <= 33.0f   ? kFaintReflection
                                 : obj->Reflectivity <= 66.0f ? kMediumReflection
                                                              : kStrongReflection;
        }
        ApplyToList(obj->FirstChild);
    }
}

} // namespace

void ApplyDefaultReflectionMaterials() {
    Document* doc = g_App.currentDocument;
    for (Layer* layer = doc ? doc->firstLayer : nullptr; layer; layer = layer->Next) {
        ApplyToList(layer->FirstObject);
    }
}

bool ReflectObject(PlanObject* obj) {
    // The full-quality frame draws no reflections yet.
    (void)obj;
    return false;
}
