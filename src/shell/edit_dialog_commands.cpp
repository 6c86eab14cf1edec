// Select All, the repeat-placement switch, and the edit commands that run a dialog first: the
// numeric move and turn of the selection and of the whole plan, the object and working elevations,
// the line weight, the curve tension and the ceiling and floor builder. A cancelled dialog changes
// nothing and stores no undo step.
#include "core/ids/tool_ids.h"
#include "core/view/view_projection.h"
#include "shell/edit_dialog_commands.h"

#include "building/rooms/ceiling_builder.h"
#include "content/library_panes.h"
#include "core/app/app_state.h"
#include "core/base/language.h"
#include "core/edits/command_walkers.h"
#include "core/edits/object_commands.h"
#include "core/edits/selection.h"
#include "core/edits/shared_attributes.h"
#include "core/geometry/extents.h"
#include "core/ids/command_ids.h"
#include "core/needs/needs_panels.h"
#include "core/needs/needs_plan_view.h"
#include "core/needs/needs_selection.h"
#include "core/needs/needs_shell.h"
#include "core/records/document.h"
#include "core/settings/design_settings.h"
#include "core/units/plan_units.h"
#include "core/win32/message_box.h"
#include "io/undo_ring.h"
#include "plan/dialogs/numeric_transform_dialogs.h"
#include "plan/view/plan_drawing_context.h"
#include "shell/design_window.h"
#include "shell/settings_dialogs.h"
#include "shell/shell_windows.h"
#include "shell/side_panes.h"
#include "shell/status_readouts.h"
#include "view3d/window/elevation_windows.h"

namespace {

constexpr WORD kSelectAll = IDM_EDIT_SELECT_ALL;
constexpr WORD kSmoothDialogCommand = IDM_SMOOTHING_DIALOG;
constexpr WORD kLineWeightDialogCommand = IDM_LINE_THICKNESS;
constexpr WORD kNumericMove = IDM_EDIT_MOVE, kNumericRotate = IDM_EDIT_ROTATE;
constexpr WORD kSetObjectElevation = IDM_EDIT_SET_OBJECT_ELEVATION;
constexpr WORD kSetWorkingElevation = IDM_DESIGN_SET_WORKING_ELEVATION;
constexpr WORD kMoveEntirePlan = IDM_EDIT_MOVE_ENTIRE_PLAN, kRotateEntirePlan = IDM_EDIT_ROTATE_ENTIRE_PLAN;
constexpr WORD kCeilingBuilder = IDM_CEILING_FLOOR_BUILDER;
constexpr WORD kRepeatPlacement = IDM_TOGGLE_REPEAT_PLACEMENT;
// Extents beyond these never met a selected object.
constexpr float kExtentMinimumLimit = 30000.0f, kExtentMaximumLimit = -30000.0f;

void StoreStep(const char* caption) {
    StoreUndoState(GetLocalizedString(caption));
}

// The sizes of the selection's extent in the status bar; zeros when nothing is selected.
void ShowSelectionSize(const CommandSnapshot& snapshot) {
    float box[6] = {32000.0f, 32000.0f, 32000.0f, -32000.0f, -32000.0f, -32000.0f};
    ExtendExtentsByFloorsAll(snapshot.firstLayer, 1, box, 0);
    float sizes[3] = {0.0f, 0.0f, 0.0f};   // height, x, y
    if (box[0] < kExtentMinimumLimit && box[1] < kExtentMinimumLimit && box[2] < kExtentMinimumLimit &&
        box[3] > kExtentMaximumLimit && box[4] > kExtentMaximumLimit && box[5] > kExtentMaximumLimit) {
        for (int axis = 0; axis < 3; ++axis) {
            sizes[axis] = DisplayUnitsToPlan(box[axis + 3] - box[axis], snapshot.settings, true);
        }
    }
    ShowSizeReadout(sizes[1], sizes[2], sizes[0]);
}

void SelectAll(const CommandSnapshot& snapshot) {
    Document* doc = g_App.currentDocument;
    if (doc->viewModeFlag) {
        return;
    }
    if (g_App.currentToolId == kResizeSegmentTool) {
        RevertToSelectTool(1);
    }
    g_App.selectingAll = 1;
    // In the top view every floor is selected; looking from a side, only the floor worked on.
    if (snapshot.settings->ViewPlane == kPlanViewPlane) {
        SelectAllOnFloors(snapshot.firstLayer, kSelectObjects, 0);
    } else {
        SelectAllOnFloor(doc->activeLayer, kSelectObjects, 0);
    }
    g_App.selectingAll = 0;
    RedrawElevationIfActive();
    FlushPlanBackBuffer();
    ShowSelectionSize(snapshot);
    RefreshWorkingElevation(snapshot.settings, snapshot.firstLayer);
    if (g_App.manualUpdate == 0 || LibraryListState() == 1) {
        SwitchToolCategory(g_App.toolCategory, 0);
    } else {
        UpdatePropertyPanel(1);
    }
    UpdateSelectedSegmentInfo();
}

void SetObjectElevation(const CommandSnapshot& snapshot) {
    DesignSettings* settings = snapshot.settings;
    // The dialog starts from the selection's common elevation when the marker shows one.
    g_PendingElevation = settings->WorkingElevationShown.same ? settings->WorkingElevationShown.value : 0.0f;
    g_FloatAboveTopographyState = 0;
    if (!ShowSetElevationDialog()) {
        return;
    }
    if (g_FloatAboveTopographyState != 1) {
        g_App.elevationAmount = g_PendingElevation / 12.0f;
        ApplyKindUpdateToAllFloors(snapshot.firstLayer, kSetElevationUpdate, settings);
    } else {
        g_App.floatRefused = 0;
        ApplyKindUpdateToAllFloors(snapshot.firstLayer, kFloatAboveTopographyUpdate, settings);
        if (g_App.floatRefused) {
            ShowMessageBox(nullptr,
                           "One or more of these objects cannot float above the topography.  The elevation of "
                           "these objects will not be changed.",
                           g_App.messageCaption, MB_OK | MB_ICONINFORMATION | MB_TASKMODAL);
        }
    }
    RefreshWorkingElevation(settings, snapshot.firstLayer);
    UpdatePropertyPanel(1);
    RedrawDesignViews();
    StoreStep("Object Elevation");
}

int32_t CountSelection(Layer* first) {
    g_App.groupCount = 0;
    ApplyKindUpdateToAllFloors(first, kCountSelectionUpdate, nullptr);
    return g_App.groupCount;
}

void ChooseLineWeight(const CommandSnapshot& snapshot) {
    DesignSettings* settings = snapshot.settings;
    if (!ShowLineWeightDialog(settings)) {
        return;
    }
    ApplyObjectCommandToAllFloors(snapshot.firstLayer, 1, kLineThicknessCommand, settings);
    RedrawDesignViews();
    // The width chosen here is offered again as the custom entry of the thickness menu.
    settings->CustomLineWeight = settings->LineWeight;
    if (CountSelection(snapshot.firstLayer) > 0) {
        StoreStep("Line Style");
    }
}

// Runs a dialog that changes the design; when confirmed, the views are redrawn and the step stored.
template <typename Dialog> void RunEditDialog(Dialog dialog, const char* caption) {
    if (dialog()) {
        RedrawDesignViews();
        StoreStep(caption);
    }
}

} // namespace

bool HandleEditDialogCommand(WORD id, const CommandSnapshot& snapshot) {
    switch (id) {
    case kSelectAll:
        SelectAll(snapshot);
        return true;
    case kNumericMove:
        RunEditDialog([] { return ShowNumericMoveDialog() != 0; }, "Move");
        return true;
    case kNumericRotate:
        RunEditDialog([] { return ShowNumericRotateDialog(kRotateTool) != 0; }, "Rotate");
        return true;
    case kMoveEntirePlan:
        RunEditDialog([] { return ShowMoveEntirePlanDialog() != 0; }, "Move Entire Plan");
        return true;
    case kRotateEntirePlan:
        RunEditDialog([] { return ShowRotateEntirePlanDialog() != 0; }, "Rotate Entire Plan");
        return true;
    case kSetObjectElevation:
        SetObjectElevation(snapshot);
        return true;
    case kSetWorkingElevation:
        if (ShowWorkingElevationDialog()) {
            RefreshWorkingElevation(snapshot.settings, snapshot.firstLayer);
            RedrawDesignViews();
            StoreStep("Working Elevation");
        }
        return true;
    case kLineWeightDialogCommand:
        ChooseLineWeight(snapshot);
        return true;
    case kSmoothDialogCommand:
        ShowSmoothDialog(snapshot.settings);
        return true;
    case kCeilingBuilder:
        ShowCeilingFloorBuilder(snapshot.settings);
        RedrawDesignViews();
        return true;
    case kRepeatPlacement:
        g_App.repeatPlacement = g_App.repeatPlacement ? 0 : 1;
        // The library navigation bar shows the switch.
        if (g_Windows.libraryNavWindow) {
            RedrawWindow(g_Windows.libraryNavWindow, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
        }
        return true;
    default:
        return false;
    }
}
