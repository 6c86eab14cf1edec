// Forcing an add-on, the workshop or the content updater to let go of the design.
#include "exchange/addon_guards.h"

#include <windows.h>

#include <cstdio>

#include "content/library_panes.h"
#include "core/app/app_state.h"
#include "core/base/language.h"
#include "core/needs/needs_shell.h"
#include "core/records/groups.h"
#include "core/records/plan_object.h"
#include "core/win32/message_box.h"
#include "exchange/addon_descriptors.h"

namespace {

constexpr int kObjectListState = 3;

void AskToCloseAddon() {
    char text[1024];
    AddonDescriptor* descriptor = GetAddonDescriptor(AddonHoldingDesign());
    if (descriptor) {
        char name[126] = "";
        lstrcpynA(name, descriptor->displayName, sizeof name);
        FreeAddonEntry(descriptor);
        snprintf(text, sizeof text,
                 GetLocalizedString("The Zapkit \"%s\" is currently open using this design.  Changes cannot be made "
                                    "to the design while a Zapkit is open.\n\nYou may force the Zapkit to close at "
                                    "this time without saving the Zapkit's changes.  Would you like to force the "
                                    "Zapkit to close without saving its changes?"),
                 name);
    } else {
        lstrcpynA(text,
                  GetLocalizedString("A Zapkit is currently open using this design.  Changes cannot be made to the "
                                     "design while a Zapkit is open.\n\nYou may force the Zapkit to close at this "
                                     "time without saving the Zapkit's changes.  Would you like to force the Zapkit "
                                     "to close without saving its changes?"),
                  sizeof text);
    }
    if (ShowMessageBox(FrameWindow(), text, g_App.messageCaption, MB_YESNO | MB_ICONQUESTION) == IDYES) {
        PostMessageA(HWND_BROADCAST, g_App.hubRequestCloseMessage, 0, 0);
        g_App.openAddonId = 0;
        g_App.launchedAddonId = 0;
    }
}

void AskToCloseWorkshop() {
    const char* text =
        "3D Vextor is currently open using this design.  Changes cannot be made to the design while 3D Vextor "
        "is open.\n\nYou may force 3D Vextor to close at this time without saving 3D Vextor's changes.  Would "
        "you like to force the 3D Vextor to close without saving its changes?";
    if (ShowMessageBox(FrameWindow(), text, g_App.messageCaption, MB_YESNO | MB_ICONQUESTION) != IDYES) {
        return;
    }
    g_App.workshopSourceObject = nullptr;
    g_App.workshopOpen = 0;
    g_App.workshopDocument = nullptr;
    PostMessageA(HWND_BROADCAST, g_App.workbenchCloseNowMessage, 0, 0);
    if (LibraryListState() == kObjectListState && LibraryBarWindow()) {
        PopulateObjectEntries();
        RedrawWindow(LibraryBarWindow(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    }
}

} // namespace

bool AddonHoldsDesign() {
    return AddonHoldingDesign() != 0;
}

int32_t AddonHoldingDesign() {
    return g_App.openAddonId != 0 ? g_App.openAddonId : g_App.launchedAddonId;
}

void ConfirmCloseOpenAddon() {
    if (!g_App.currentDocument) {
        return;
    }
    if (AddonHoldsDesign()) {
        AskToCloseAddon();
    } else if (g_App.workshopOpen) {
        AskToCloseWorkshop();
    }
}

void ConfirmCloseUpdater() {
    if (!g_App.updaterRunning || !PlanViewWindow()) {
        return;
    }
    const char* text = "Quarn Updater is currently running.  Forcing Quarn Updater to close may cause library "
                       "corruption.\n\nAre you sure you want to close Quarn Updater?";
    if (ShowMessageBox(nullptr, text, g_App.messageCaption, MB_YESNO | MB_ICONERROR | MB_TASKMODAL) == IDYES) {
        PostMessageA(HWND_BROADCAST, g_App.updaterForceCloseMessage, 0, 0);
        g_App.updaterRunning = 0;
    }
}
