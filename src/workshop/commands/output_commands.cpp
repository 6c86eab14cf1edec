// The commands of the workshop's outputs: printer setup and the prints, the picture and DXF
// exports, and the 2D profile's editing and generation.
#include "workshop/commands/dispatcher.h"

#include "workshop/app/workshop_ids.h"
#include "workshop/output/image_export.h"
#include "workshop/output/line_export.h"
#include "workshop/output/profile_mode.h"
#include "workshop/output/wire_frame_printing.h"

namespace workshop {

// Without a design every id is answered NotMine, printer setup included, so the commands below can
// count on an open one. Handled means only that the id belongs here: the called commands report
// nothing back, so a failed or cancelled export looks the same to the caller.
CommandResult HandleOutputCommand(const CommandContext& c) {
    if (!c.doc) {
        return CommandResult::NotMine;
    }
    switch (c.id) {
    case IDM_WS_PRINTER_SETUP:
        PrinterSetupCommand();
        return CommandResult::Handled;
    case IDM_WS_PRINT_WIREFRAME:
        PrintWireFrameCommand();
        return CommandResult::Handled;
    // The print qualities share one command, which gets the id to tell them apart; the picture
    // formats below work the same way. A new quality or format needs its own case here, or it
    // falls to NotMine.
    case IDM_WS_PRINT_LOW:
    case IDM_WS_PRINT_HIGH:
    case IDM_WS_PRINT_ULTRA:
    case IDM_WS_PRINT_EXCELLENT:
        PrintViewImageCommand(c.id);
        return CommandResult::Handled;
    case IDM_WS_EXPORT_BMP:
    case IDM_WS_EXPORT_JPEG:
    case IDM_WS_EXPORT_PNG:
    case IDM_WS_EXPORT_TIFF:
        ExportViewImageCommand(c.id);
        return CommandResult::Handled;
    case IDM_WS_EXPORT_DXF_2D:
        ExportDxfCommand(false);
        return CommandResult::Handled;
    case IDM_WS_EXPORT_DXF_3D:
        ExportDxfCommand(true);
        return CommandResult::Handled;
    case IDM_WS_EDIT_PROFILE:
        ToggleProfileEditCommand();
        return CommandResult::Handled;
    case IDM_WS_AUTO_PROFILE:
        GenerateProfileCommand();
        return CommandResult::Handled;
    default:
        return CommandResult::NotMine;
    }
}

} // namespace workshop
