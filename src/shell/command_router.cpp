// The command router: the guards every command passes, the tutorial and saved-view hooks, the
// dispatch to the command families, and the hand-off of ids without a case to the active design.
#include "shell/command_router.h"

#include "core/app/app_state.h"
#include "core/base/language.h"
#include "core/ids/command_ids.h"
#include "core/records/document.h"
#include "core/win32/message_box.h"
#include "exchange/addon_guards.h"
#include "io/undo_ring.h"
#include "shell/command_families.h"
#include "shell/help_centres.h"
#include "shell/shell_windows.h"
#include "view3d/window/saved_views.h"
#include "view3d/window/scene_views.h"

namespace {

// Takes one WM_COMMAND through guards that can each refuse it, then two id-range hooks, then a
// family handler or the active MDI child. The state comes from g_App and g_Windows and is read
// afresh for each command; the handlers that take a snapshot share one reading of it. The hooks do
// not end the routing: a hooked id still goes through the family lookup.
constexpr WORD kNewCommand = IDM_FILE_NEW;
constexpr WORD kFirstTutorial = 6100, kLastTutorial = 6300;
constexpr WORD kFirstSavedView = IDM_FIRST_SAVED_VIEW, kLastSavedView = IDM_LAST_SAVED_VIEW;

bool DesignIsOpen() {
    return g_App.currentDocument && g_Windows.planViewWindow && g_App.sharedDataFolder;
}

// The commands that make sense without a design: they create or open one, or end the program.
bool AllowedWithoutDesign(WORD id) {
    switch (id) {
    case IDM_FILE_EXIT: case IDM_FILE_NEW: case IDM_FILE_OPEN: case IDM_FILE_NO_ACTION:
    case IDM_OPEN_FORWARDED_DESIGN: case IDM_OPEN_EXCHANGE_AS_DESIGN: case IDM_CLOSE_ALL_DESIGNS:
    // A render's end and progress arrive also after its design window closed during the drawing.
    case IDM_RENDER_FINISHED: case IDM_RENDER_PROGRESS:
        return true;
    default:
        // The recent range is ten ids, the browse id and the nine after it. Passing here only
        // clears the first guard; the later ones still apply.
        return (id >= IDM_FILE_OPEN_RECENT_BROWSE && id <= IDM_FILE_OPEN_RECENT_BROWSE + 9) ||
               (id >= IDM_PASS_ON_WITHOUT_DESIGN_FIRST && id <= IDM_PASS_ON_WITHOUT_DESIGN_LAST);
    }
}

void AskForNewDesign() {
    const char* text = "No design windows are open.  To use this option, you must either open an existing design, "
                       "or create a new design.  Would you like to create a new design?";
    if (ShowMessageBox(nullptr, text, g_App.messageCaption, MB_YESNO | MB_ICONQUESTION | MB_TASKMODAL) == IDYES) {
        // Posted, not sent, so the new design starts from the message loop after the refused
        // command has returned. IDM_FILE_NEW is itself allowed without a design, so it does not
        // bring the question up again.
        PostMessageA(g_Windows.frameWindow, WM_COMMAND, kNewCommand, 0);
    }
}

CommandSnapshot TakeSnapshot() {
    CommandSnapshot snapshot = {};
    if (Document* doc = g_App.currentDocument) {
        snapshot.settings = doc->settings;
        snapshot.firstLayer = doc->firstLayer;
        snapshot.viewLayer = doc->viewLayer;
    }
    if (HWND plan = g_Windows.planViewWindow) {
        GetClientRect(plan, &snapshot.planClient);
        if (HDC dc = GetDC(plan)) {
            // A RECT has the layout of two POINTs, so a count of 2 converts both corners. Without
            // a plan view the rectangle stays zero; without a DC it stays in client pixels.
            DPtoLP(dc, reinterpret_cast<POINT*>(&snapshot.planClient), 2);
            ReleaseDC(plan, dc);
        }
    }
    return snapshot;
}

bool PassOn(WPARAM wParam, LPARAM lParam) {
    if (LOWORD(wParam) == 0 || !g_Windows.mdiClientWindow) {
        return false;
    }
    HWND active = reinterpret_cast<HWND>(SendMessageA(g_Windows.mdiClientWindow, WM_MDIGETACTIVE, 0, 0));
    if (active && IsWindow(active)) {
        // The whole wParam goes on, so the child also gets the notification code in the high word.
        // Its answer is dropped: PassOn returns false either way.
        SendMessageA(active, WM_COMMAND, wParam, lParam);
    }
    return false;
}

} // namespace

bool HandleFrameCommand(HWND frame, WPARAM wParam, LPARAM lParam) {
    if (!frame) {
        return false;
    }
    const WORD id = LOWORD(wParam);
    if (!DesignIsOpen() && !AllowedWithoutDesign(id)) {
        AskForNewDesign();
        return false;
    }
    // No id is exempt from this guard, not even exit. The call's outcome is not read, so the
    // command is refused and must be given again.
    if (g_App.currentDocument && g_Windows.planViewWindow && (AddonHoldsDesign() || g_App.workshopOpen)) {
        ConfirmCloseOpenAddon();
        return false;
    }
    if (g_App.updaterRunning) {
        ConfirmCloseUpdater();
        return false;
    }
    const CommandSnapshot snapshot = TakeSnapshot();

    if (id >= kFirstTutorial && id <= kLastTutorial) {
        // No numeric row of the command table covers 6100 to 6300, so a tutorial id normally
        // continues to PassOn.
        RunTutorialCommand(id);
    }
    if (id >= kFirstSavedView && id <= kLastSavedView) {
        // Views count from 0, so the first id of the range applies view 0. The undo state is
        // stored after the switch, not before it.
        ApplySavedView(id - kFirstSavedView);
        StoreUndoState(GetLocalizedString("Switch 3D View"));
    }

    switch (CommandFamilyOf(id)) {
    case kFileFamily: return HandleFileCommand(frame, id, lParam);
    case kImportExportFamily: return HandleImportExportCommand(frame, id, lParam, snapshot);
    case kEditFamily: return HandleEditCommand(frame, id, lParam, snapshot);
    case kViewFamily: return HandleViewCommand(frame, id, lParam, snapshot);
    case kView3DFamily: return HandleView3DCommand(frame, id, lParam, snapshot);
    case kPhotoRenderFamily: return HandlePhotoRenderCommand(frame, id, lParam, snapshot);
    case kCompanionFamily: return HandleCompanionCommand(frame, id, lParam, snapshot);
    case kHelpFamily: return HandleHelpCommand(frame, id, lParam, snapshot);
    case kConsumedFamily: return true;
    case kNoFamily: break;
    }
    return PassOn(wParam, lParam);
}
