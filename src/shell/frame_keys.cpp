// Frame keyboard handling: the keys the accelerators leave alone edit the selection here, whichever
// window had the focus: Delete and Backspace delete it, the arrows nudge it, Shift with Left or
// Right turns it by one degree, and ESC stops a photo-realistic render. Each edit ends with one
// undo step; a nudge or turn that moved nothing stores none.
#include "shell/frame_keys.h"

#include "content/plant_bar.h"
#include "core/app/app_state.h"
#include "core/base/language.h"
#include "core/edits/command_walkers.h"
#include "core/edits/object_commands.h"
#include "core/edits/object_mirroring.h"
#include "core/edits/object_transforms.h"
#include "core/geometry/angles.h"
#include "core/geometry/extents.h"
#include "core/needs/needs_panels.h"
#include "core/needs/needs_plan_view.h"
#include "core/needs/needs_selection.h"
#include "core/needs/needs_shell.h"
#include "core/records/document.h"
#include "core/settings/design_settings.h"
#include "exchange/addon_guards.h"
#include "io/undo_ring.h"
#include "photorender/render_engine.h"
#include "plan/snapping/auto_snap.h"
#include "plan/tools/tool_track.h"
#include "shell/shell_windows.h"
#include "shell/tool_buttons.h"
#include "view3d/window/render_pane.h"

namespace {


DesignSettings* OpenDesignSettings() {
    Document* doc = g_App.currentDocument;
    return doc ? doc->settings : nullptr;
}

// Delete, Nudge and the turns repeat their work on the elevation view's own layer while it shows.
bool ElevationLayerShown(const DesignSettings* settings) {
    const Document* doc = g_App.currentDocument;
    return settings->ElevationViewShown && doc->elevEditLayer && g_Windows.pane3DWindow &&
           IsWindowVisible(g_Windows.pane3DWindow);
}

void StoreStep(const char* caption) {
    StoreUndoState(GetLocalizedString(caption));
}

void DeleteSelection(DesignSettings* settings) {
    Document* doc = g_App.currentDocument;
    ApplyKindUpdateToAllFloors(doc->firstLayer, kClearCommand, nullptr);
    ApplyObjectCommandToAllFloors(doc->firstLayer, 0, kClearCommand, settings);
    if (ElevationLayerShown(settings)) {
        ApplyKindUpdateToFloor(doc->elevEditLayer, kClearCommand, nullptr);
        ApplyObjectCommandToFloor(doc->elevEditLayer, 0, kClearCommand, settings);
    }
    RedrawDesignViews();
    // Delete always counts as an edit, even with nothing selected.
    StoreStep("Delete");
    UpdatePropertyPanel(1);
    RebuildPlantBar();
}

void Nudge(int16_t command, DesignSettings* settings) {
    Document* doc = g_App.currentDocument;
    g_App.designModified = 0;
    ApplyObjectCommandToAllFloors(doc->firstLayer, 1, command, settings);
    // Doors and windows selected on a wall that is not selected slide along their wall.
    NudgeWallOpenings(command);
    if (settings->ElevationViewShown && doc->elevEditLayer) {
        ApplyObjectCommandToFloor(doc->elevEditLayer, 1, command, settings);
    }
    RedrawDesignViews();
    if (g_App.designModified) {
        static const char* const kCaptions[4] = {"Nudge Up", "Nudge Down", "Nudge Left", "Nudge Right"};
        StoreStep(kCaptions[command - kNudgeUpCommand]);
    }
    UpdatePropertyPanel(1);
}

// Turns the selection of every visible floor about the centre of its extent.
void Turn(bool left) {
    Document* doc = g_App.currentDocument;
    g_App.designModified = 0;
    float box[6];
    SetEmptyExtentBox(box);
    ExtendExtentsByFloors(doc->firstLayer, 1, box, 0);
    TransformRecord record = {};
    record.centre[0] = box[1] + (box[4] - box[1]) / 2.0f;
    record.centre[2] = box[2] + (box[5] - box[2]) / 2.0f;
    record.angle = left ? kRadiansPerDegreeF : -kRadiansPerDegreeF;
    ApplyObjectCommandToAllFloors(doc->firstLayer, 1, kRotateCommand, &record);
    RedrawDesignViews();
    if (g_App.designModified) {
        StoreStep(left ? "Rotate Left" : "Rotate Right");
    }
    UpdatePropertyPanel(1);
}

bool ShiftHeld() {
    return (GetAsyncKeyState(VK_SHIFT) & 0x8000) != 0;
}

} // namespace

void HandleKeyDown(WPARAM key, LPARAM) {
    ClearToolHover();
    // While an add-on or the workshop holds the design, any key offers to close it and edits nothing.
    if (AddonHoldsDesign() || g_App.workshopOpen) {
        ConfirmCloseOpenAddon();
        return;
    }
    if (key == VK_ESCAPE) {
        if (g_App.renderRunning) {
            LumoraAbortRender();
        }
        return;
    }
    DesignSettings* settings = OpenDesignSettings();
    if (!settings || !g_App.currentDocument->firstLayer) {
        return;
    }
    switch (key) {
    case VK_BACK:
    case VK_DELETE:
        DeleteSelection(settings);
        break;
    case VK_LEFT:
    case VK_RIGHT: {
        // The turns need the plan itself: the quick-start screen and the paper model nudge instead.
        const bool canTurn = !g_App.currentDocument->viewModeFlag && !settings->FoldariMode;
        if (canTurn && ShiftHeld()) {
            Turn(key == VK_LEFT);
        } else {
            Nudge(key == VK_LEFT ? kNudgeLeftCommand : kNudgeRightCommand, settings);
        }
        break;
    }
    case VK_UP:
        Nudge(kNudgeUpCommand, settings);
        break;
    case VK_DOWN:
        Nudge(kNudgeDownCommand, settings);
        break;
    case VK_TAB:
        // TAB steps through the snap modes while the snap pane shows.
        if (HWND button = CurrentSnapButton(); button && IsWindowVisible(button)) {
            g_TabCyclingEnabled = 1;
            CycleSnapMode();
            g_TabCyclingEnabled = 0;
        }
        break;
    default:
        break;
    }
}

void HandleKeyUp(WPARAM key, LPARAM) {
    if (key == VK_SHIFT) {
        ClearRenderPane();
    }
}
