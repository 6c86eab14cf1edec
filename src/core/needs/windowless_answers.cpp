// What a program without the design program's windows answers to the design model: the companion
// programs (the estimator, the object workshop) read and write designs with the model but show no
// plan view, no model 3D scene and no elevation, keep no scene records and have no plan tools, so
// redraws, selection feedback, snapping and scene upkeep are nothing to them, the plan view they
// ask for does not exist, and a cursor point is the plan's origin. Linked by those programs only
// (among their ANSWERS); each adds the answers about its own frame.
#include <windows.h>

#include "core/app/app_state.h"
#include "core/ids/tool_ids.h"
#include "core/needs/needs_addons.h"
#include "core/needs/needs_elevation_view.h"
#include "core/needs/needs_exchange.h"
#include "core/needs/needs_image_dialogs.h"
#include "core/needs/needs_library_drops.h"
#include "core/needs/needs_library_shell.h"
#include "core/needs/needs_navigation.h"
#include "core/needs/needs_object_dialogs.h"
#include "core/needs/needs_plan_tools.h"
#include "core/needs/needs_plan_view.h"
#include "core/needs/needs_scene.h"
#include "core/needs/needs_scene_framing.h"
#include "core/needs/needs_selection.h"
#include "core/needs/needs_shell.h"

// The plan view and its tools.

void RedrawDesignViews() {}
void ResetViewToDesign() {}

// No terrain build of theirs shows progress in a design status bar or leaves keys to drop: they
// rebuild no terrain while a user types.
void ClearStatusBar() {}
void FlushKeyMessages() {}

void ShowElevationMarker(const SharedElevation*) {}

// They draw no topography: the method a new line would take is the tools' first one, polygons,
// closed, and a choice changes nothing.
int16_t TopographyDrawMethod() {
    return 7703;
}
void SetTopographyDrawMethod(int16_t) {}
int16_t TopographyDrawVariant() {
    return 11330;
}
void SetTopographyDrawVariant(int16_t) {}

// Nor shapes: a shape tool's method is its first one, and a choice changes nothing.
int16_t ShapeDrawMethod(int16_t tool) {
    switch (tool) {
    case kRectangleTool: return 11300;
    case kCircleTool: return 11310;
    case kLineTool: return 11320;
    case kPolygonTool: return 11330;
    case kArcTool: return 11340;
    case kCurveTool: return 11350;
    default: return 0;
    }
}
void SetShapeDrawMethod(int16_t, int16_t) {}

// They edit no plan texts: the text stays as it is.
PlanObject* EditTextObject(PlanObject* obj) {
    return obj;
}
PlanObject* EditRotatedTextObject(PlanObject* obj) {
    return obj;
}

// Nor do they choose pictures for picture boards or show a board's picture information (the plant
// details the library menus reach).
void PrepareImageOpenDialog(HWND) {}
bool ChooseImageFileSimple(HWND, char*, char*) {
    return false;
}
int ShowVistaluxInfo() {
    return 0;
}

// Nor walls drawn on a plan: a shape turned into a wall joins no other wall.
PlanObject* JoinCurvedWallEnd(PlanObject* wall, PathPoint*) {
    return wall;
}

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

HWND PlanViewWindow() {
    return nullptr;
}

void SetPlanViewWindow(HWND) {}

void GetCursorPlanPointMain(POINT* point) {
    if (point) {
        *point = {0, 0};
    }
}

// The current plan is the model's; there are no panes to lay out for it.
void SetCurrentPlan(int16_t plan) {
    g_App.currentPlan = plan;
}

void SetActivePlanLayerMask() {}
void ReactivatePlanView() {}
void RevertToSelectTool(int) {}
void RunFrameCommand(int) {}
void ReadScreenColorSettings() {}
void ResizeRectObject(PlanObject*) {}

// Nor the design program's library bar, its entries' tool tips and cursor, tool hovering or keys.
HWND LibraryBarWindow() {
    return nullptr;
}

HWND ToolTipWindow() {
    return nullptr;
}

HWND ContentListWindow() {
    return nullptr;
}

HWND LibraryNavWindow() {
    return nullptr;
}

HWND ColourRampWindow() {
    return nullptr;
}

bool SplitViewLowerBarShown() {
    return false;
}

HCURSOR ProgramCursor(int) {
    return nullptr;
}

HCURSOR BusyCursorFrame(int) {
    return nullptr;
}

void ClearToolHover() {}
void DrawElevViewAngleLabel() {}
void HandleKeyDown(WPARAM, LPARAM) {}

// Nor a 3D pane beside the plan, or an add-on holding the design (the property panel reaches the
// content list's layout, which asks for them).
// Nor the library organizer's preview, which the navigation menus reach.
void DrawBitmapFileScaled(HWND, HDC, const char*, int, int, int, int) {}
bool RenderBitmapFileToMemory(const char*, const char*, int, int) {
    return false;
}
void DrawBitmapFileMode(HWND, HDC, const char*, int, int, int, int) {}
void ConfirmCloseOpenAddon() {}
bool AddonHoldsDesign() {
    return false;
}
int32_t AddonHoldingDesign() {
    return 0;
}

bool Pane3DShown() {
    return false;
}

HWND View3DWindow() {
    return nullptr;
}

// Nor the 3D pane the palette bar is laid out in.
HWND Pane3DWindow() {
    return nullptr;
}

// No library scan of theirs is interrupted: they show no progress window to press ESC over.
bool CheckEscapePressed() {
    return false;
}

// The library navigation menus reach these through the content list's layout; these programs have
// no tool categories, no colour row preference, no Florisk dialog and no add-on menu to show.
void SwitchToolCategory(uint16_t, uint16_t) {}
void WriteColorRampSetting() {}
int ShowFloriskDialog(DesignSettings*) {
    return 0;
}
void ShowAddonCategoryMenu(const RECT*, HWND) {}
// Nor do they ask for a planting age: their plants are placed as seedlings.
int16_t g_DefaultPlantingAge = 0;

// The library bar's entries reach these through their presses; with no plan view and no 3D view
// nothing is placed, applied, stood on another object or outlined.
void DragSurfaceEntry(intptr_t, HWND, UINT, LPARAM) {}
void TappelApplySurfaceEntry(intptr_t, HWND, UINT, LPARAM) {}
// Nor are palette entries taken onto a 3D view, or their sections renamed in a dialog.
void DragPaletteEntry(HWND, UINT) {}
void RepeatApplyPaletteEntry(HWND) {}
bool PaletteEntryDragRunning() {
    return false;
}
int ShowPaletteSectionNameDialog(HWND, bool, int) {
    return 0;
}
void RefreshFlaggedGroupMembers3D() {}
void DetectElevationUnderObject(PlanObject*) {}
void GenerateObjectProfile2D(PlanObject*, int) {}

// The model's 3D scene and the views that show it.

int DropObjectSceneRecords(PlanObject*) {
    return 0;
}

void RefreshObject3D(PlanObject*) {}

int Invalidate3DView() {
    return 0;
}
void RebuildObject3D(PlanObject*) {}
void RebuildWall3D(PlanObject*) {}
void RebuildObjectTree3D(PlanObject*) {}
void Rebuild3DScene() {}
void ReleaseTextures() {}
void ComputeSceneExtents() {}
void AddFramingQuad(const float*, const float*, const float*, const float*, PlanObject*, PathPoint*, bool) {}
void AddFramingSideQuad(const float*, const float*, const float*, const float*, PlanObject*, PathPoint*) {}
void AddSlabSideFace(const float*, PlanObject*) {}
void AddSlabCap(const float*, int32_t, PlanObject*) {}
void PositionCutawayThumb() {}

void DrawElevationSelectionBox(PlanObject*) {}

// Reflections belong to the model's rendered frame, which these programs never draw.
void AssignReflectionMaterials() {}

bool ReflectObject(PlanObject*) {
    return false;
}
