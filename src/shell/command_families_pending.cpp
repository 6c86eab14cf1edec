// The command families whose own work is not in yet (see PENDING.md). Each case exists and is
// consumed, and their menu items are greyed; so are the items of built families whose whole action
// is a dialog or pane that still stands in.
#include "shell/command_families.h"

#include "core/command_ids.h"

bool HandleImportExportCommand(HWND, WORD, LPARAM, const CommandSnapshot&) {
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
    case kPhotoRenderFamily:
    case kCompanionFamily:
        return true;
    default:
        return false;
    }
}

namespace {

// Commands that run, but whose dialog, pane or view is not built yet: nothing would happen.
const WORD kStandInCommands[] = {
    IDM_2D_SET_ZOOM, IDM_DESIGN_PLAN_SCALE, IDM_DESIGN_LOT_PROPERTIES, IDM_2D_GRID_PROPERTIES,
    IDM_2D_DIMENSION_PROPERTIES, IDM_DESIGN_DEFAULT_CEILING_HEIGHTS, IDM_DESIGN_DREVEL_PROPERTIES,
    IDM_DESIGN_PLANT_GROWTH_PROJECTION, IDM_DESIGN_PLANTING_AGE, IDM_2D_SCREEN_COLORS, IDM_WINDOW_THEME_COLOR,
    IDM_WINDOW_ELEVATION_VIEW, IDM_DESIGN_SHOW_PLANT_BAR, IDM_3D_PALETTE_VISIBLE, IDM_3D_LIGHTING,
    IDM_3D_PHOTO_REALISTIC_RENDERING_LIGHTING, IDM_3D_SET_GLOBAL_SUN_POSITION, IDM_3D_RENDERING_OPTIONS,
    IDM_3D_ADJUST_LIGHTING_TO_DAYTIME, IDM_3D_ADJUST_LIGHTING_TO_NIGHTTIME, IDM_3D_ALL_LIGHT_FIXTURES_ON,
    IDM_3D_ALL_LIGHT_FIXTURES_OFF, IDM_3D_WALK_THROUGH_ELEVATION, IDM_3D_FLY_AROUND_ALTITUDE,
    IDM_3D_SAVED_3D_VIEWS_SAVE_CURRENT_VIEW, IDM_ORGANIZE_VIEWS, IDM_3D_ANIMATION_PREVIEW_SELECTED,
    IDM_3D_ANIMATION_PREVIEW_ALL, IDM_FILE_EXPORT_ANIMATION,
};

} // namespace

bool IsStandInCommand(WORD id) {
    if (IsStandInFamily(CommandFamilyOf(id))) {
        return true;
    }
    for (WORD standIn : kStandInCommands) {
        if (standIn == id) {
            return true;
        }
    }
    return false;
}
