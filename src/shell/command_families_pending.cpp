// The command families whose own work is not in yet (see PENDING.md). Each case exists and is
// consumed; the results the router must give stay as they will be: window arrangement, and work on
// the floor that already is the working floor, are not handled.
#include "shell/command_families.h"

#include "core/app_state.h"
#include "core/command_ids.h"
#include "core/document.h"
#include "core/layers.h"
#include "shell/view3d_navigation_commands.h"
#include "shell/view3d_window_commands.h"

bool HandleImportExportCommand(HWND, WORD, LPARAM, const CommandSnapshot&) {
    return true;
}

bool HandleViewCommand(HWND frame, WORD id, LPARAM, const CommandSnapshot&) {
    if (HandleView3DWindowCommand(frame, id)) {
        return true;
    }
    if (id >= 5193 && id <= 5196) {
        return false;
    }
    if (id >= IDM_DESIGN_WORK_ON_FLOOR_FIRST_FLOOR && id <= IDM_DESIGN_WORK_ON_FLOOR_THIRD_FLOOR &&
        g_App.currentDocument) {
        static const char* const kFloors[3] = {kFirstFloorName, kSecondFloorName, kThirdFloorName};
        Layer* floor = FindLayerByName(kFloors[id - IDM_DESIGN_WORK_ON_FLOOR_FIRST_FLOOR]);
        if (floor && floor == g_App.currentDocument->activeLayer) {
            return false;
        }
    }
    return true;
}

bool HandleView3DCommand(HWND frame, WORD id, LPARAM, const CommandSnapshot&) {
    if (!HandleView3DNavigationCommand(frame, id)) {
        HandleView3DWindowCommand(frame, id);
    }
    return true;
}

bool HandlePhotoRenderCommand(HWND, WORD, LPARAM, const CommandSnapshot&) {
    return true;
}

bool HandleCompanionCommand(HWND, WORD, LPARAM, const CommandSnapshot&) {
    return true;
}

bool IsStandInFamily(CommandFamily family) {
    switch (family) {
    case kImportExportFamily:
    case kViewFamily:
    case kView3DFamily:
    case kPhotoRenderFamily:
    case kCompanionFamily:
        return true;
    default:
        return false;
    }
}
