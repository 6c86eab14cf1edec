// The estimator's own answers to what the design model asks of the design program's windows: the
// plan view, its tools and snapping, the 3D and elevation views and the frame. The estimator reads
// a design to price it. It shows no plan, no 3D view and no elevation, keeps no scene records and
// has a frame of its own, so redraws, selection feedback and scene upkeep are nothing to it, the
// frame the model's messages belong to is the estimator's, the plan view and the panes it asks for
// do not exist, and a cursor point is the plan's origin.
#include <windows.h>

#include "core/app/app_state.h"
#include "core/needs/needs_elevation_view.h"
#include "core/needs/needs_navigation.h"
#include "core/needs/needs_plan_view.h"
#include "core/needs/needs_scene.h"
#include "core/needs/needs_selection.h"
#include "core/needs/needs_shell.h"
#include "estimator/estimator_state.h"

// The plan view and its tools.

void RedrawDesignViews() {}

void ShowElevationMarker(const SharedElevation*) {}

void SnapCursorToPlan(int32_t, int32_t, float* x, float* height, float* y, uint8_t, HitRecord*, uint8_t) {
    if (x && height && y) {
        *x = 0.0f;
        *height = 0.0f;
        *y = 0.0f;
    }
}

void CacheWallSnapRects(const PlanObject*, const float*) {}
void HoldWallSnapRects() {}
void ReleaseWallSnapRects() {}

void DrawEditFeedback(PlanObject*) {}
void DrawSelectionFeedback(PathPoint*, int16_t) {}
void DrawObjectFeedback(PlanObject*) {}
void EraseSelectionFeedback() {}
void EraseWallTemporaryDimensions() {}

// The 3D scene and the views that show it.

int DropObjectSceneRecords(PlanObject*) {
    return 0;
}

void RefreshObject3D(PlanObject*) {}
void RebuildObject3D(PlanObject*) {}
void RebuildWall3D(PlanObject*) {}
void RebuildObjectTree3D(PlanObject*) {}
void Rebuild3DScene() {}
void ReleaseTextures() {}

void DrawElevationSelectionFeedback(PlanObject*) {}

// Reflections belong to the rendered frame, which the estimator never draws.
void ApplyDefaultReflectionMaterials() {}

bool ReflectObject(PlanObject*) {
    return false;
}

// The frame.

HWND FrameWindow() {
    return g_EstimatorState.frameWindow;
}

HWND PlanViewWindow() {
    return nullptr;
}

void SetPlanViewWindow(HWND) {}

HWND PaletteBarWindow() {
    return nullptr;
}

// Nor a library bar, its entries' tool tips and cursor, a tool area or menu help: the estimator
// lists no library.
HWND LibraryBarWindow() {
    return nullptr;
}

HWND ToolTipWindow() {
    return nullptr;
}

HCURSOR ProgramCursor(int) {
    return nullptr;
}

void ClearToolHover() {}
void ShowMenuHelp(int) {}
void HandleKeyDown(WPARAM, LPARAM) {}

void GetCursorPlanPointMain(POINT* point) {
    if (point) {
        *point = {0, 0};
    }
}

// The current plan is the model's; the estimator has no panes to lay out for it.
void SetCurrentPlan(int16_t plan) {
    g_App.currentPlan = plan;
}

void ReactivatePlanView() {}
void RevertToSelectTool(int) {}
void RunFrameCommand(int) {}
void ReadScreenColorSettings() {}
void EndStatusProgress() {}
void ResizeRectObject(PlanObject*) {}
