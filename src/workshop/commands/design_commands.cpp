// The Design and Options menus' commands on the drawing grids and the settings: the grid planes,
// the grid switches, the settings dialogs, the trace pictures and the custom options.
#include <windows.h>

#include "core/app/app_state.h"
#include "workshop/app/workshop_ids.h"
#include "workshop/app/workshop_state.h"
#include "workshop/commands/custom_options_dialog.h"
#include "workshop/commands/dispatcher.h"
#include "workshop/commands/settings_dialogs.h"
#include "workshop/commands/trace_image_dialog.h"
#include "workshop/commands/view_state.h"
#include "workshop/edit/elevation_moves.h"
#include "workshop/frame/frame_window.h"
#include "workshop/model/document.h"
#include "workshop/model/editing_pending.h"
#include "workshop/model/selection.h"
#include "workshop/panes/layer_dialogs.h"
#include "workshop/panes/object_size.h"
#include "workshop/settings/settings_record.h"
#include "workshop/view3d/render_meshes.h"

namespace workshop {

namespace {

// Nothing is repainted when the setting is off or no toolbar window exists, so callers need not
// check either first.
void RepaintToolbarIfShown(const DesignSettings* s) {
    if (s->repaintOnColourChange && g_Workshop.toolbarWindow) {
        InvalidateRect(g_Workshop.toolbarWindow, nullptr, TRUE);
    }
}

// The plane number less one indexes the array, so plane must be 1 to 3 and the array's order must
// match the plane constants: 2, for example, gives index 1 and marks floorGridUsed. The mark is
// only set here, so a plane once chosen stays marked after another is picked.
void ChoosePlane(DesignSettings* s, int16_t plane) {
    s->drawingPlane = plane;
    uint8_t* used[3] = {&s->frontGridUsed, &s->floorGridUsed, &s->sideGridUsed};
    *used[plane - 1] = 1;
    RepaintFrameChild(kGridPlanesStripId);
    RedrawDesign();
}

// Runs the dialog modally over the frame. Only a result of 1 counts as accepted: a cancel that
// ends with 0 and the -1 of a dialog that could not be created both come back as false, so callers
// skip their redraw and undo step.
bool RunDialog(const CommandContext& c, LPCSTR name, DLGPROC procedure) {
    return DialogBoxParamA(g_App.resourceModule, name, c.frame, procedure, 0) == 1;
}

} // namespace

CommandResult HandleDesignCommand(const CommandContext& c) {
    DesignSettings* s = c.settings;
    if (!c.doc || !s) {
        return CommandResult::NotMine;
    }
    switch (c.id) {
    case IDM_WS_FLOOR_GRID:
        ChoosePlane(s, kFloorPlane);
        return CommandResult::Handled;
    case IDM_WS_FRONT_GRID:
    case IDM_WS_SIDE_GRID:
        // While the 2D profile is edited the plane must not leave the floor grid's choice to these
        // two commands: they do nothing, yet still answer Handled, so the command is not passed on
        // to the design window.
        if (!ProfileEditing()) {
            ChoosePlane(s, c.id == IDM_WS_FRONT_GRID ? kFrontPlane : kSidePlane);
        }
        return CommandResult::Handled;
    case IDM_WS_GRID_VISIBLE:
        s->gridVisible = s->gridVisible ? 0 : 1;
        RedrawDesign();
        RepaintToolbarIfShown(s);
        RepaintFrameChild(kGridStripId);
        return CommandResult::Handled;
    case IDM_WS_SNAP_TO_GRID:
        s->snapToGrid = s->snapToGrid ? 0 : 1;
        RepaintToolbarIfShown(s);
        RepaintFrameChild(kGridStripId);
        return CommandResult::Handled;
    case IDM_WS_GRID_PROPERTIES:
        if (RunDialog(c, IDD_WS_GRID_SPACING, GridSpacingDialogProc)) {
            // The undo step follows the accepted change and is forced with true, because it must
            // be stored even when DesignChangedFlag is not set.
            PushCommandUndo("Grid Properties", true);
            RedrawDesign();
        }
        return CommandResult::Handled;
    case IDM_WS_SET_ZOOM:
        if (RunDialog(c, MAKEINTRESOURCEA(IDD_WS_SET_ZOOM), SetZoomDialogProc)) {
            // The meshes are dropped before the scroll is reset. SendMessageA returns only once
            // the frame has processed the reset, so the redraw below already sees the new scroll
            // position.
            FreeRenderMeshes();
            SendMessageA(c.frame, WM_COMMAND, IDM_WS_RESET_SCROLL, 0);
            RedrawDesign();
        }
        return CommandResult::Handled;
    case IDM_WS_SCROLL_STEP:
        // The result is ignored: whichever way the dialog closes, no redraw and no undo step
        // follow from here.
        RunDialog(c, MAKEINTRESOURCEA(IDD_WS_SCROLL_STEP), ScrollStepDialogProc);
        return CommandResult::Handled;
    case IDM_WS_WORKING_ELEVATION:
        if (RunDialog(c, MAKEINTRESOURCEA(IDD_WS_WORKING_ELEVATION), WorkingElevationDialogProc)) {
            RefreshAfterSelectionChange();
            PushCommandUndo("Working Elevation", true);
        }
        return CommandResult::Handled;
    case IDM_WS_SET_ELEVATION:
        if (RunDialog(c, MAKEINTRESOURCEA(IDD_WS_SET_ELEVATION), SetElevationDialogProc)) {
            // TypedElevation is read after the dialog has closed, so the value has to outlive its
            // window. Applying it comes before the undo step.
            ApplyObjectElevation(TypedElevation());
            PushCommandUndo("Object Elevation", true);
        }
        return CommandResult::Handled;
    case IDM_WS_ROTATION_ELEVATION:
        if (RunDialog(c, MAKEINTRESOURCEA(IDD_WS_ROTATION_ELEVATION), RotationElevationDialogProc)) {
            // The order matters: the elevation is applied first, then the meshes are freed so that
            // none built before the change is drawn again, and the undo step comes last.
            ApplyRotationElevation();
            FreeRenderMeshes();
            RedrawDesign();
            PushCommandUndo("Set Origin Elevation", true);
        }
        return CommandResult::Handled;
    case IDM_WS_LIGHTING:
        if (RunDialog(c, MAKEINTRESOURCEA(IDD_WS_LIGHTING), LightingDialogProc)) {
            FreeRenderMeshes();
            RedrawDesign();
            PushCommandUndo("Light Properties", true);
        }
        return CommandResult::Handled;
    case IDM_WS_IMAGE_TRACE_PROPERTIES:
        if (ShowImageTraceDialog(c.frame)) {
            RedrawDesign();
        }
        return CommandResult::Handled;
    case IDM_WS_CUSTOM_OPTIONS:
        if (RunDialog(c, IDD_WS_CUSTOM_OPTIONS, CustomOptionsDialogProc)) {
            PushCommandUndo("Custom Options", true);
            RedrawDesign();
        }
        return CommandResult::Handled;
    case IDM_WS_UNDO_PREFERENCES:
        RunDialog(c, MAKEINTRESOURCEA(IDD_WS_UNDO_PREFERENCES), UndoPreferencesDialogProc);
        return CommandResult::Handled;
    case IDM_WS_LAYER_PROPERTIES:
        if (ShowLayerPropertiesDialog(c.settings)) {
            RedrawDesign();
        }
        return CommandResult::Handled;
    case IDM_WS_OBJECT_SIZE:
        ShowObjectSizeDialog(false);
        return CommandResult::Handled;
    default:
        return CommandResult::NotMine;
    }
}

} // namespace workshop
