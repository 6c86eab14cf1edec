// Stepping the plants' growth from the frame's growth buttons. The stepping works on the plan
// objects (also while the 3D view shows), so the plan shows each stage; the plants' sizes are
// recomputed once more at the end, when the 3D view is redrawn.
#include "view3d/window/plant_growth_steps.h"

#include <windows.h>

#include <cstdint>

#include "content/toolbar_window.h"
#include "core/app/app_state.h"
#include "core/edits/command_walkers.h"
#include "core/edits/object_commands.h"
#include "core/edits/selection.h"
#include "core/ids/selection_modes.h"
#include "core/needs/needs_plan_view.h"
#include "core/needs/needs_shell.h"
#include "core/records/document.h"
#include "core/settings/design_settings.h"

namespace {

uint32_t g_firstWait = 150;
uint32_t g_stepWait = 250;

void ShowStage(Document* doc, int16_t stage) {
    doc->settings->PlantAge = stage;
    if (HWND frame = FrameWindow()) {
        if (HDC dc = GetDC(frame)) {
            DrawPlantGrowthBar(dc, stage);
            ReleaseDC(frame, dc);
        }
    }
}

void AgePlants(Document* doc, int16_t delta) {
    ApplyObjectCommandToAllFloors(doc->firstLayer, 0, kPlantingAgeCommand,
                                  reinterpret_cast<void*>(static_cast<intptr_t>(delta)));
    if (HWND plan = PlanViewWindow()) {
        RedrawWindow(plan, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    }
}

} // namespace

void SetPlantGrowthPacing(uint32_t firstWait, uint32_t stepWait) {
    g_firstWait = firstWait;
    g_stepWait = stepWait;
}

void StepPlantGrowth(int16_t stage, int16_t delta) {
    Document* doc = g_App.currentDocument;
    if (!PlanViewWindow() || !FrameWindow() || !doc || !View3DWindow() || !Pane3DWindow() || !doc->settings) {
        return;
    }
    const int16_t largest = g_App.plantGrowthMaxStage >= 1 ? g_App.plantGrowthMaxStage : 1;
    g_App.plantGrowthHover = 1;
    Sleep(g_firstWait);
    int16_t shown = stage;
    stage = static_cast<int16_t>(stage + delta);
    if (stage < 1) {
        stage = 1, delta = 0;
    } else if (stage > largest) {
        stage = largest, delta = 0;
    }
    if (stage != shown) {
        ShowStage(doc, stage);
        if (delta != 0) {
            AgePlants(doc, delta);
        }
        shown = stage;
    }
    // Held on: one stage per pace. Past either end the step stops moving (0 or largest + 1 is never
    // shown).
    while (GetMouseButtonState()) {
        const DWORD began = GetTickCount();
        stage = static_cast<int16_t>(stage + delta);
        if (stage < 1) {
            stage = 0, delta = 0;
        } else if (stage > largest) {
            stage = static_cast<int16_t>(largest + 1), delta = 0;
        }
        if (stage >= 1 && stage <= largest && stage != shown) {
            ShowStage(doc, stage);
            if (delta != 0) {
                AgePlants(doc, delta);
            }
            shown = stage;
        }
        const DWORD spent = GetTickCount() - began;
        if (spent < g_stepWait) {
            Sleep(g_stepWait - spent);
        }
    }
    g_App.outlineOnlyPass = 0;
    ApplyObjectCommandToAllFloors(doc->firstLayer, 0, kPlantSizeCommand, nullptr);
    SetSelectionOnFloors(doc->firstLayer, kDeselectObjects, 0);
    RedrawDesignViews();
    g_App.plantGrowthHover = 0;
}
