// Keeping the 3D scene in step with the design, one object at a time.
#include "view3d/scene/scene_upkeep.h"

#include <windows.h>

#include <cmath>

#include "core/app/app_state.h"
#include "core/geometry/point_in_polygon.h"
#include "core/geometry/scene_vertices.h"
#include "core/needs/needs_library_drops.h"
#include "core/needs/needs_materials.h"
#include "core/needs/needs_scene.h"
#include "core/needs/needs_shell.h"
#include "core/records/document.h"
#include "core/records/layers.h"
#include "core/records/plan_object.h"
#include "core/records/plant_info.h"
#include "core/settings/design_settings.h"
#include "view3d/scene/scene_rebuild.h"
#include "view3d/scene/scene_records.h"
#include "view3d/scene/scene_state.h"
#include "view3d/window/render_pane.h"
#include "view3d/window/scene_views.h"

namespace {

// The view flag that keeps the backdrop still.
constexpr uint32_t kFixedBackdropFlag = 0x40;
constexpr int16_t kWalkThroughMode = 1;

} // namespace

// Replaces the scene records of one object after an edit. The work is done only while the 3D
// window can be seen or the caller has set one of the two flags that skip the visibility test;
// otherwise the scene is just marked stale.
void RefreshObject3D(PlanObject* obj) {
    if (!View3DWindow()) {
        return;
    }
    // An empty or stale scene cancels both flags, so the test below must run again and a hidden
    // window cannot be given a single object's records in an otherwise outdated scene.
    if (!g_Scene.firstRecord || g_App.sceneStale) {
        g_Scene.visibilityKnown = 0;
        g_Scene.forceSceneBuild = 0;
    }
    if (!g_Scene.visibilityKnown && !g_Scene.forceSceneBuild) {
        if (!IsWindowVisible(View3DWindow())) {
            g_App.sceneStale = 1;
            return;
        }
        g_App.sceneStale = 0;
    }
    // Tested after the visibility check, so a call with a null object still brings the stale mark
    // up to date.
    if (!obj) {
        return;
    }
    BusyCursor busy;
    DropObjectSceneRecords(obj);
    RebuildObject3D(obj);
}

void RefreshFlaggedGroupMembers3D() {
    const Document* doc = g_App.currentDocument;
    if (!doc || !doc->activeLayer || !View3DWindow()) {
        return;
    }
    if (!IsWindowVisible(View3DWindow())) {
        g_App.sceneStale = 1;
        return;
    }
    g_App.sceneStale = 0;
    BusyCursor busy;
    StartRenderTimer();
    // Set before the first clear and reset after the last one, so the pane counts as busy for the
    // whole loop. An early return added in between would leave it busy.
    g_Scene.renderPaneBusy = 1;
    ClearRenderPane();
    for (PlanObject* obj = doc->activeLayer->FirstObject; obj; obj = obj->Next) {
        if (obj->Kind != ObjectKind::Group) {
            continue;
        }
        for (PlanObject* member = obj->FirstChild; member && member->Needs3DRebuild; member = member->Next) {
            DropObjectSceneRecords(member);
            RebuildObject3D(member);
        }
    }
    EndStatusProgress();
    ClearRenderPane();
    g_Scene.renderPaneBusy = 0;
}

// The stale mark is set first because RDW_UPDATENOW repaints the window before the call returns.
// Without a window only the mark is set; the result is 1 either way.
int Invalidate3DView() {
    g_App.view3DFrameStale = 1;
    if (View3DWindow()) {
        RedrawWindow(View3DWindow(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    }
    return 1;
}

void AdjustPlantAges3D(float delta) {
    for (SceneRecord* record = g_Scene.firstRecord; record; record = record->next) {
        PlanObject* plant = record->ownerObject;
        if ((record->recordClass != kSceneClassPlant && record->recordClass != kSceneClassCustomPlant) || !plant) {
            continue;
        }
        plant->Age += delta;
        // The limit is applied before the size is asked for: age 3 with a delta of -5 becomes -2,
        // then 1, and the billboard gets the size for age 1.
        if (plant->Age < 1.0f) {
            plant->Age = 1.0f;
        }
        float width = 0.0f, height = 0.0f;
        GetPlantSizeAtAge(plant, &width, &height, 0);
        // The record stores half the width but the full height, so a plant 6 wide and 10 high
        // gives 3 and 10.
        record->billboardHalfWidth = width / 2.0f;
        record->billboardHeight = height;
    }
}

int16_t PointInPolygonF(const float* point, const SceneVertex* vertices, int32_t count) {
    if (!point || !vertices) {
        return 0;
    }
    int crossings = 0;
    for (int32_t i = 0; i < count; i++) {
        // Edge i runs from the vertex before it, and for i = 0 that is the last vertex, so the
        // closing edge is tested without repeating a point.
        const SceneVertex& a = vertices[i == 0 ? count - 1 : i - 1];
        const SceneVertex& b = vertices[i];
        // The callable gives the edge's x at the point's z: from (0, 0) to (4, 8) at z 2 it is 0 +
        // 4 * 2 / 8 = 1.
        if (EdgeCrosses(point[0], point[1], a.x, a.z, b.x, b.z,
                        [&] { return (double)(a.x + (b.x - a.x) * (point[1] - a.z) / (b.z - a.z)); })) {
            crossings++;
        }
    }
    return (int16_t)(crossings & 1);
}

void NoOp3DHook(float, float, float) {}

void UpdateBackdropScroll(const DesignSettings* settings) {
    if (!settings || (settings->ViewFlags & kFixedBackdropFlag)) {
        return;
    }
    // The two u values always lie one picture width apart, and the mode decides on which side.
    // Heading 45 gives a = -0.5, with b = 0.5 in walk-through mode and -1.5 otherwise, so the
    // picture runs the opposite way.
    const float a = settings->CameraHeading / -90.0f;
    const float b = settings->NavigationMode == kWalkThroughMode ? a + 1.0f : a - 1.0f;
    g_Scene.backdropU[0] = a;
    g_Scene.backdropU[1] = b;
    g_Scene.backdropU[2] = b;
    g_Scene.backdropU[3] = a;
}

// The three arguments are ignored; the heading comes from the active design's settings.
void UpdateBackdropIfShown(float, float, float) {
    const Document* doc = g_App.currentDocument;
    if (doc && doc->settings && g_Scene.backdropShown) {
        UpdateBackdropScroll(doc->settings);
    }
}
