// Starting an add-on: the design handed over in its exchange file and its program started on it.
#include "exchange/addon_launch.h"

#include <windows.h>

#include <cstdio>
#include <cstring>

#include "core/app/app_state.h"
#include "core/base/language.h"
#include "core/ids/command_ids.h"
#include "core/needs/needs_shell.h"
#include "core/needs/needs_site.h"
#include "core/records/addon_blocks.h"
#include "core/records/addon_lists.h"
#include "core/edits/command_walkers.h"
#include "core/edits/object_commands.h"
#include "core/edits/object_transforms.h"
#include "core/edits/selection.h"
#include "core/geometry/extents.h"
#include "core/geometry/object_bounds.h"
#include "core/needs/needs_plan_view.h"
#include "core/records/document.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/win32/message_box.h"
#include "exchange/addon_descriptors.h"
#include "exchange/addon_guards.h"
#include "exchange/exchange_file.h"

namespace {

constexpr WORD kPlanLayoutCommand = IDM_PLAN_VIEW_LAYOUT;
constexpr int32_t kWorkshopAddonId = 107;
constexpr int32_t kPictureImportAddonId = 109;
constexpr int32_t kCabinetDesignerAddonId = 110;
constexpr int32_t kSingleObjectAddonId = 133;

// The program's own companions are started by frame commands of their own.
struct CompanionCommand {
    int32_t addonId;
    WORD command;
};
constexpr CompanionCommand kCompanionCommands[] = {{107, IDM_START_WORKSHOP}, {108, IDM_3D_FOLDARI_PAPER_MODEL_SHOW_FOLDARI}, {109, IDM_INSERT_VISTALUX_IMAGE}, {110, IDM_START_CABINET_DESIGNER}};

void SendFrameCommand(WORD command) {
    if (HWND frame = FrameWindow()) {
        SendMessageA(frame, WM_COMMAND, command, 0);
    }
}

// The last component of the add-on's folder names its per-user folder.
const char* AddonFolderName(const AddonDescriptor* descriptor) {
    const char* slash = strrchr(descriptor->folderPath, '\\');
    return slash ? slash + 1 : descriptor->folderPath;
}

void MoveSelection(Layer* firstLayer, float x, float z) {
    TransformRecord move = {};
    move.delta[0] = x;
    move.delta[2] = z;
    ApplyObjectCommandToAllFloors(firstLayer, 1, kMoveCommand, &move);
}

// The single-object add-on is handed the outermost group of the working floor's first selected
// object (an imported mesh first, else a library object), alone in the selection and moved so
// that its centre lies on the plan's origin; false when nothing of the kind is selected (then
// nothing is). The centre it came from is remembered, to move it back after the file is written
// and to move what the add-on returns to the same place.
bool CentreSingleObject(Document* doc) {
    PlanObject* obj = FindSelectedOnActiveFloor(true);
    if (!obj) {
        obj = FindSelectedOnActiveFloor(false);
    }
    SetSelectionOnFloors(doc->firstLayer, kDeselectObjects, 0);
    g_App.addonRecentred = 0;
    g_App.addonCentreOffset[0] = g_App.addonCentreOffset[1] = 0.0f;
    if (!obj) {
        return false;
    }
    while (obj->Parent) {
        obj = obj->Parent;
    }
    SetObjectSelected(obj, kSelectObjects, 0);
    UpdateObjectBounds(obj, 0, 1);
    float extent[6];
    SetEmptyExtentBox(extent);
    ExtendExtentsByObject(obj, 0, extent, 0);
    const float x = (extent[1] + extent[4]) / 2.0f;
    const float z = (extent[2] + extent[5]) / 2.0f;
    MoveSelection(doc->firstLayer, -x, -z);
    UpdateObjectBounds(obj, 0, 1);
    g_App.addonRecentred = 1;
    g_App.addonCentreOffset[0] = x;
    g_App.addonCentreOffset[1] = z;
    RedrawDesignViews();
    return true;
}

void ShowCannotOpen(const AddonDescriptor* descriptor) {
    char name[126] = "";
    lstrcpynA(name, descriptor->displayName ? descriptor->displayName : "", sizeof name);
    char text[1024];
    snprintf(text, sizeof text, "%s%s\n\n%s", GetLocalizedString("An error was detected while opening the Zapkit:  "),
             name,
             GetLocalizedString("Please make sure this Zapkit was properly installed and enough memory is available."));
    char caption[256];
    snprintf(caption, sizeof caption, "%s%s", name, GetLocalizedString(" Cannot Open"));
    ShowMessageBox(nullptr, text, caption, MB_OK);
}

} // namespace

void WriteUnitFormatsIni() {
    const DesignSettings* settings = CurrentDesignSettings();
    if (!g_App.userDataFolder || !settings) {
        return;
    }
    char path[MAX_PATH];
    const int n = snprintf(path, sizeof path, "%s\\lzksupp.ini", g_App.userDataFolder);
    if (n < 0 || n >= (int)sizeof path) {
        return;
    }
    const struct {
        const char* key;
        int value;
    } formats[] = {{"AngleFormat", settings->AngleFormat},
                   {"ImperialFormat", settings->ImperialFormat},
                   {"MetricFormat", settings->MetricFormat}};
    for (const auto& format : formats) {
        char value[16];
        snprintf(value, sizeof value, "%d", format.value);
        WritePrivateProfileStringA("LZKSupport", format.key, value, path);
    }
}

int32_t LaunchAddon(const AddonDescriptor* descriptor) {
    if (!g_App.userDataFolder) {
        return 0;
    }
    if (AddonHoldsDesign()) {
        ConfirmCloseOpenAddon();
        return 0;
    }
    if (g_App.updaterRunning) {
        ConfirmCloseUpdater();
        return 0;
    }
    Document* doc = g_App.currentDocument;
    if (!descriptor || !doc || !doc->settings) {
        return 0;
    }
    // An add-on installed after the design window was made has no block in the design yet: it gets
    // its empty one, as the add-ons installed before did when the window was made.
    const int32_t id = descriptor->ID;
    if (!FindAddonDataBlock(doc->addOnBlocks, id)) {
        SetAddonDataBlock(nullptr, 0, id);
        if (!FindAddonDataBlock(doc->addOnBlocks, id)) {
            return 0;
        }
    }
    if (id != kWorkshopAddonId && id != kPictureImportAddonId && id != kCabinetDesignerAddonId &&
        id != kSingleObjectAddonId) {
        SendFrameCommand(kPlanLayoutCommand);
    }
    if (doc->settings->TopographyChanged) {
        RegenerateTopography(1, 0);
    }
    for (const CompanionCommand& companion : kCompanionCommands) {
        if (companion.addonId == id) {
            SendFrameCommand(companion.command);
            return 0;
        }
    }
    if (!descriptor->folderPath || !descriptor->programPath || !g_App.programFolder) {
        return 0;
    }
    SetCurrentDirectoryA(g_App.programFolder);
    char folder[MAX_PATH];
    snprintf(folder, sizeof folder, "%s\\PlugIns", g_App.userDataFolder);
    CreateDirectoryA(folder, nullptr);
    const int n = snprintf(folder, sizeof folder, "%s\\PlugIns\\%s", g_App.userDataFolder, AddonFolderName(descriptor));
    if (n < 0 || n >= (int)sizeof folder - 10) {
        return 0;
    }
    CreateDirectoryA(folder, nullptr);
    char exchangePath[MAX_PATH];
    snprintf(exchangePath, sizeof exchangePath, "%s\\Data.QXF", folder);

    SetCursor(LoadCursorA(nullptr, IDC_WAIT));
    // Only the single-object add-on's return is moved back: a move left from an earlier start
    // (refused, or forced closed) must not carry over to this add-on's return.
    g_App.addonRecentred = 0;
    const bool centred = id == kSingleObjectAddonId && CentreSingleObject(doc);
    g_App.singleObjectExchange = id == kSingleObjectAddonId ? 1 : 0;
    SaveExchangeFile(exchangePath, id, descriptor->MinFileVersion, descriptor->FileVersion);
    if (centred) {
        MoveSelection(doc->firstLayer, g_App.addonCentreOffset[0], g_App.addonCentreOffset[1]);
        RedrawDesignViews();
    }
    g_App.singleObjectExchange = 0;
    SetCursor(LoadCursorA(nullptr, IDC_ARROW));

    // The add-on splits its argument at "*" (the single-object add-on takes two quoted
    // arguments). The program path is quoted, so that a program folder with a blank in its name
    // cannot start another program.
    char command[3 * MAX_PATH + 64];
    if (id == kSingleObjectAddonId) {
        snprintf(command, sizeof command, "\"%s\" \"%s\" \"%s\"", descriptor->programPath, exchangePath,
                 g_App.productFolderName);
    } else {
        snprintf(command, sizeof command, "\"%s\" %s*%s", descriptor->programPath, exchangePath,
                 g_App.productFolderName);
    }
    g_App.launchedAddonId = id;
    if (WinExec(command, SW_SHOWNORMAL) > 31) {
        return id;
    }
    ShowCannotOpen(descriptor);
    g_App.launchedAddonId = 0;
    g_App.addonRecentred = 0;
    return 0;
}
