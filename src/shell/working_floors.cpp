// The floor commands. A design has three floors; one is worked on (its objects are edited, the
// others draw in the inactive colour) and each can be shown or hidden. "View Working Floor Only"
// is a program-wide switch that keeps hiding the other floors as the working floor changes.
#include "shell/working_floors.h"

#include <cstdio>

#include "building/rooms/room_queries.h"
#include "content/plant_bar.h"
#include "core/app/app_state.h"
#include "core/base/language.h"
#include "core/edits/command_walkers.h"
#include "core/edits/selection.h"
#include "core/edits/shared_attributes.h"
#include "core/ids/command_ids.h"
#include "core/needs/needs_panels.h"
#include "core/needs/needs_plan_view.h"
#include "core/needs/needs_shell.h"
#include "core/records/document.h"
#include "core/records/layers.h"
#include "core/settings/design_settings.h"
#include "core/view/view_projection.h"
#include "io/undo_ring.h"
#include "shell/status_readouts.h"
#include "shell/status_strip.h"
#include "shell/view_operations.h"
#include "view3d/window/scene_views.h"

namespace {

constexpr WORD kFirstFloorCommand = IDM_DESIGN_WORK_ON_FLOOR_FIRST_FLOOR;
constexpr WORD kThirdFloorCommand = IDM_DESIGN_WORK_ON_FLOOR_THIRD_FLOOR;
constexpr WORD kAllFloorsCommand = IDM_2D_VIEW_ALL_FLOORS;
constexpr WORD kWorkingFloorOnlyCommand = IDM_2D_VIEW_WORKING_FLOOR_ONLY;
constexpr WORD kFirstAreaCommand = IDM_DESIGN_CALCULATE_AREA_FIRST_FLOOR;

const char* const kFloorNames[3] = {kFirstFloorName, kSecondFloorName, kThirdFloorName};

bool IsWorkOnFloor(WORD command) {
    return command >= kFirstFloorCommand && command <= kThirdFloorCommand;
}

} // namespace

FloorViewChange NextFloorViewState(WORD command, const FloorViewState& before) {
    FloorViewChange change = {before, true, 0};
    FloorViewState& s = change.state;
    if (IsWorkOnFloor(command)) {
        const int chosen = command - kFirstFloorCommand + 1;
        if (s.workingFloorOnly) {
            for (int i = 0; i < 3; i++) {
                s.visible[i] = 0;
            }
        } else {
            // Every floor keeps showing as it did: the 3D scene already holds them all.
            change.rebuild3D = false;
        }
        s.working = chosen;
        s.visible[chosen - 1] = 1;
        change.upperFloorIndicator = chosen == 1 ? 1 : 2;
    } else if (command == kAllFloorsCommand) {
        s.workingFloorOnly = 0;
        for (int i = 0; i < 3; i++) {
            s.visible[i] = 1;
        }
    } else if (command == kWorkingFloorOnlyCommand) {
        s.workingFloorOnly = 1;
        for (int i = 0; i < 3; i++) {
            s.visible[i] = i + 1 == s.working ? 1 : 0;
        }
    } else {
        change.rebuild3D = false;
    }
    return change;
}

bool RunFloorCommand(WORD command) {
    Document* doc = g_App.currentDocument;
    DesignSettings* settings = doc ? doc->settings : nullptr;
    if (!settings) {
        return true;
    }
    Layer* floors[3] = {FindLayerByName(kFloorNames[0]), FindLayerByName(kFloorNames[1]),
                        FindLayerByName(kFloorNames[2])};
    if (IsWorkOnFloor(command)) {
        Layer* chosen = floors[command - kFirstFloorCommand];
        if (chosen && chosen == doc->activeLayer) {
            return false;
        }
        // A design without that floor keeps working where it works.
        if (!chosen) {
            return true;
        }
        SetSelectionOnFloor(doc->activeLayer, kDeselectObjects, 0);
    }

    FloorViewState before = {{0, 0, 0}, 1, g_App.workingFloorOnly};
    for (int i = 0; i < 3; i++) {
        if (floors[i]) {
            before.visible[i] = floors[i]->Visible;
            if (floors[i]->Active) {
                before.working = i + 1;
            }
        }
    }
    const FloorViewChange change = NextFloorViewState(command, before);
    g_App.workingFloorOnly = change.state.workingFloorOnly;
    if (change.upperFloorIndicator) {
        settings->WallOptionB = change.upperFloorIndicator;
    }
    for (int i = 0; i < 3; i++) {
        Layer* floor = floors[i];
        if (!floor) {
            continue;
        }
        floor->Visible = change.state.visible[i];
        if (i + 1 == change.state.working) {
            floor->Active = 1;
            doc->activeLayer = floor;
        } else {
            floor->Active = 0;
            SetSelectionOnFloor(floor, kDeselectObjects, 0);
        }
    }
    if (doc->activeLayer) {
        doc->activeLayer->Visible = 1;
    }

    // The top view shows the working floor through its own view layer.
    if (GetViewDirectionCommand() == kPlanViewCommand) {
        doc->viewLayer = GetViewLayer(kPlanViewCommand);
        ResetViewFloors(doc->viewLayer);
        ApplyObjectCommandToAllFloors(doc->firstLayer, 0, kCommandRecomputeExtents, nullptr);
    }
    ResetViewOffset();
    if (IsWorkOnFloor(command)) {
        settings->SiteValue = GetLayerBaseElevation(doc->activeLayer);
    }

    RefreshWorkingElevation(settings, doc->firstLayer);
    RevertToSelectTool(1);
    UpdatePropertyPanel(1);
    RebuildPlantBar();
    RedrawDesignViews();
    if (change.rebuild3D) {
        Rebuild3DScene();
    }
    StoreUndoState(GetLocalizedString("View Working Floor"));
    if (IsWorkOnFloor(command) && doc->statusWindow) {
        RedrawWindow(doc->statusWindow, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    }
    return true;
}

bool FormatFloorAreaText(int floor, float area, bool metric, char* text, size_t size) {
    static const char* const kFormats[3][2] = {
        {"First Floor: %ld sq.ft. (\xB1)", "First Floor: %ld sq.m. (\xB1)"},
        {"Second Floor: %ld sq.ft. (\xB1)", "Second Floor: %ld sq.m. (\xB1)"},
        {"Third Floor: %ld sq.ft. (\xB1)", "Third Floor: %ld sq.m. (\xB1)"},
    };
    if (area < 0.0f || floor < 0 || floor > 2 || !text || size == 0) {
        return false;
    }
    const long rounded = static_cast<long>(area + 0.5f);
    snprintf(text, size, GetLocalizedString(kFormats[floor][metric ? 1 : 0]), rounded);
    return true;
}

void ShowFloorArea(WORD command) {
    const Document* doc = g_App.currentDocument;
    const int floor = command - kFirstAreaCommand;
    if (!doc || !doc->settings || floor < 0 || floor > 2) {
        return;
    }
    const Layer* layer = FindLayerByName(kFloorNames[floor]);
    if (!layer) {
        return;
    }
    char text[128];
    if (!FormatFloorAreaText(floor, TotalRoomArea(layer), doc->settings->UnitSystem == kUnitSystemMetric, text,
                             sizeof text)) {
        ShowLengthReadout(0.0f);
        return;
    }
    ShowDesignStatusText(text);
}
