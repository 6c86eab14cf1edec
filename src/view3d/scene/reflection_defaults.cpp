// Default reflection materials of designs whose reflective surfaces have none yet, and the
// reflection pass of one object.
#include "view3d/scene/reflection_defaults.h"

#include <cmath>

#include "core/app/app_state.h"
#include "core/needs/needs_navigation.h"
#include "core/records/document.h"
#include "core/records/layers.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"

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

// Reflection percentages of the mirror and polished materials.
struct MaterialReflection {
    int32_t id;
    float percent;
};
constexpr MaterialReflection kReflections[] = {
    {2, 10}, {14, 10}, {35, 10}, {3, 20}, {15, 20}, {36, 20}, {4, 40}, {16, 40}, {11, 80}, {32, 80},
    {12, 90}, {33, 90}, {13, 100}, {34, 100}, {37, 100}, {41, 3}, {42, 5}, {43, 7},
};

} // namespace

void SetReflectivityFromMaterial(int32_t materialId, PlanObject* obj) {
    if (!obj || !CurrentDesignSettings()) {
        return;
    }
    float percent = 0.0f;
    for (const MaterialReflection& r : kReflections) {
        if (r.id == materialId) {
            percent = r.percent;
        }
    }
    obj->Reflectivity = percent;
    obj->ReflectionRef = materialId;
}

bool IsFlatTopLibraryObject(const PlanObject* obj) {
    if (!obj || obj->PointCount < 1 || obj->PointRows < 1 || !obj->RowsClosed || !obj->Closed) {
        return false;
    }
    float lowest = 32000.0f;
    for (const PathPoint* p = obj->FirstPoint; p; p = p->Next) {
        lowest = std::fmin(lowest, p->Height);
    }
    const float top = std::floor(lowest + 0.5f);
    const int32_t perRow = obj->PointCount / obj->PointRows;
    const PathPoint* p = obj->FirstPoint;
    for (int16_t row = 0; row < obj->PointRows && p; row++) {
        bool level = perRow > 0;
        for (int32_t i = 0; i < perRow && p; i++, p = p->Next) {
            level = level && std::floor(p->Height + 0.5f) == top;
        }
        if (level) {
            return true;
        }
    }
    return false;
}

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
