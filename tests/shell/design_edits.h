// Edits the recovery tests make to a running design, in the test program and in the program the
// crash test starts: shapes drawn on the current floor, each ending with its undo step.
#pragma once
#include "core/app/app_state.h"
#include "core/geometry/object_bounds.h"
#include "core/geometry/point_rows.h"
#include "core/records/document.h"
#include "core/records/layers.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "io/undo_ring.h"

// What a tool refreshes after it changed an object's points.
inline void RefreshShape(PlanObject* shape) {
    UpdateObjectBoundsAll(shape);
    UpdateTextureProjection(shape);
    AssignRowLengths(shape);
}

// A closed shape of `corners` points around (x, y) on the current floor, and its undo step.
inline PlanObject* DrawShape(float x, float y, int corners) {
    Document* doc = g_App.currentDocument;
    PlanObject* shape =
        CreatePlanObject(ObjectKind::Polygon, 1, 1, nullptr, nullptr, 1.0f, kInsideFrameLineStyle, 0, nullptr,
                         nullptr, nullptr, nullptr, doc->activeLayer, nullptr);
    if (!shape) {
        return nullptr;
    }
    for (int i = 0; i < corners; ++i) {
        const float dx = (i == 1 || i == 2) ? 24.0f : 0.0f;
        const float dy = i >= 2 ? 18.0f + i : 0.0f;
        AppendPathPoint(CreatePathPoint(1, 0, 0, nullptr, x + dx, 0.0f, y + dy, nullptr, nullptr, shape),
                        shape);
    }
    AddObjectToLayer(shape, doc->activeLayer);
    RefreshShape(shape);
    StoreUndoState("Polygon Tool");
    return shape;
}

// A detail rectangle on the floor worked on, in the current plan, without an undo step.
inline PlanObject* AddDetailRectangle(float left, float top, float right, float bottom) {
    Document* doc = g_App.currentDocument;
    PlanObject* shape = CreatePlanObject(ObjectKind::DetailObject, 1, 1, nullptr, nullptr, 1.0f,
                                         kInsideFrameLineStyle, 0, nullptr, nullptr, nullptr, nullptr,
                                         doc->activeLayer, nullptr);
    if (!shape) {
        return nullptr;
    }
    shape->Subkind = 1;
    shape->PlanBits = (int32_t)doc->settings->CurrentPlanBits;
    const float corners[4][2] = {{left, top}, {right, top}, {right, bottom}, {left, bottom}};
    for (const auto& c : corners) {
        AppendPathPoint(CreatePathPoint(1, 0, 0, nullptr, c[0], 0, c[1], nullptr, nullptr, shape), shape);
    }
    AddObjectToLayer(shape, doc->activeLayer);
    UpdateObjectBoundsAll(shape);
    return shape;
}
