// The guards in front of what acts on the open design.
#include "shell/design_guards.h"

#include <windows.h>

#include "core/app/app_state.h"
#include "core/base/language.h"
#include "core/ids/command_ids.h"
#include "core/win32/message_box.h"
#include "exchange/addon_guards.h"
#include "shell/shell_windows.h"

// Decides whether the open design may be acted on, and talks to the user itself when it may not,
// so a caller just stops on false. The tab guard looks for a design before it asks about holders.
// Agreeing to a new design still returns false, so that press goes no further.
bool DesignFreeForTabPress() {
    if (!g_App.currentDocument || !g_Windows.planViewWindow) {
        if (ShowMessageBox(g_Windows.frameWindow,
                           GetLocalizedString("No design windows are open.  To use this option, you must either open "
                                              "an existing design, or create a new design.  Would you like to create "
                                              "a new design?"),
                           g_App.programCaption, MB_YESNO | MB_ICONQUESTION | MB_TASKMODAL) == IDYES &&
            g_Windows.frameWindow) {
            SendMessageA(g_Windows.frameWindow, WM_COMMAND, IDM_FILE_NEW, 0);
        }
        return false;
    }
    return !DesignHeldByAnotherProgram();
}

// The first holder found ends the check. The result is true whatever the user answered, so the
// action has to be started again.
bool DesignHeldByAnotherProgram() {
    if (AddonHoldsDesign() || g_App.workshopOpen) {
        ConfirmCloseOpenAddon();
        return true;
    }
    if (g_App.updaterRunning) {
        ConfirmCloseUpdater();
        return true;
    }
    return false;
}
