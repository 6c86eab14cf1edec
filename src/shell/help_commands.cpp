// The help and options commands. Help topics open in the HTML Help viewer, whose entry point is
// looked up in hhctrl.ocx the first time; the viewer runs beside the program and nothing waits on
// it, so a viewer that shows nothing (or no viewer at all) leaves the program as it was.
#include "shell/help_commands.h"

#include <cstdio>
#include <new>

#include "core/app/app_state.h"
#include "core/base/language.h"
#include "core/edits/selection.h"
#include "core/edits/selection_filter.h"
#include "core/ids/command_ids.h"
#include "core/ids/tool_ids.h"
#include "core/needs/needs_plan_view.h"
#include "core/needs/needs_selection.h"
#include "core/records/document.h"
#include "core/settings/design_settings.h"
#include "core/win32/message_box.h"
#include "io/undo_ring.h"
#include "shell/command_families.h"
#include "shell/help_centres.h"
#include "shell/preferences.h"
#include "shell/shell_windows.h"
#include "shell/snap_pane.h"
#include "shell/splash.h"
#include "shell/training_center.h"

namespace {

// Short names for the command ids, used as case labels in HandleHelpCommand; WORD matches the type
// in which the id arrives.
constexpr WORD kHelpContents = IDM_HELP_CONTENTS;
constexpr WORD kHelpIndex = IDM_HELP_INDEX;
constexpr WORD kContextHelp = IDM_CONTEXT_HELP;
constexpr WORD kAbout = IDM_HELP_ABOUT;
constexpr WORD kTips = IDM_HELP_TIPS_TRICKS;
constexpr WORD kToolGuides = IDM_HELP_TOOL_GUIDES;
constexpr WORD kQuickStartOnStartup = IDM_HELP_SHOW_QUICKSTART_HELP_WINDOW_ON_STARTUP;
constexpr WORD kEnterQuickStart = IDM_DESIGN_QUICKSTART_SCREEN;
constexpr WORD kSamplePlans = IDM_FILE_OPEN_SAMPLE_PLAN;
constexpr WORD kTrainingCenter = IDM_WINDOW_TASK_BAR_TRAINING_CENTER;
constexpr WORD kSnapOptions = IDM_2D_AUTOSNAP_OPTIONS;
constexpr WORD kSelectionFilter = IDM_2D_SELECTION_FILTER_OPTIONS;
constexpr WORD kAutoSnap = IDM_TOGGLE_AUTO_SNAP, kLaserAlign = IDM_TOGGLE_LASER_ALIGN;
// The ids from first to last must be consecutive and in the order of kFiles in ShowZoneMap: the
// range test and the file index both depend on it.
constexpr WORD kFirstZoneMap = IDM_ZONE_MAP_USA, kLastZoneMap = IDM_ZONE_MAP_AUSTRALIA;
constexpr float kQuickStartZoom = 0.5625f;
constexpr int kZoneMapDialog = 2002;

// The module the dialog templates are loaded from: the separate resource module when there is one,
// else the program itself.
HMODULE Resources() {
    return g_App.resourceModule ? g_App.resourceModule : g_App.programInstance;
}

// `text` is the English wording, which is also the key for its translation. The box has no owner
// window, so MB_TASKMODAL is what disables the program's other top-level windows while it is open.
void ShowInformation(const char* text) {
    ShowMessageBox(nullptr, GetLocalizedString(text), g_App.messageCaption, MB_OK | MB_ICONINFORMATION | MB_TASKMODAL);
}

// Only switching off shows a message, since the user then needs to know the way back. The flag
// changes after the box is closed, and the setting is written in both directions.
void ToggleToolGuides() {
    if (g_App.toolGuides) {
        ShowInformation("To reactivate ToolGuides, choose \"Show ToolGuides\" from the \"Help\" menu.\n\nRight-click "
                        "the mouse button on any object to instantly access ToolGuides.");
        g_App.toolGuides = 0;
    } else {
        g_App.toolGuides = 1;
    }
    WriteToolGuidesSetting();
}

// Prepares the current design first (nothing selected, both zooms at 0.5625, automatic dimensions
// off), then switches the screen. Without a document the screen is still entered.
void EnterQuickStart() {
    if (Document* doc = g_App.currentDocument) {
        SetSelectionOnFloors(doc->activeLayer, kDeselectObjects, 0);
        if (DesignSettings* settings = doc->settings) {
            settings->PlanZoom = settings->PrintZoom = kQuickStartZoom;
            settings->AutoDimensions = 0;
        }
    }
    EnterQuickStartMode();
    for (HWND window : {g_Windows.frameWindow, g_Windows.statusBarWindow}) {
        // RedrawWindow takes a null handle to mean the desktop, so a window that does not exist
        // has to be skipped.
        if (window) {
            RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
        }
    }
    g_App.currentToolId = kSelectObjectsTool;
}

// The window is created and placed once and then reused. Refreshing it, selecting the current
// tool's entry and showing it happen on each call, so a reopened window follows the tool now in
// use.
void ShowTrainingCenter() {
    if (!g_App.programFolder) {
        return;
    }
    if (!g_Windows.trainingCenterWindow) {
        // The state is handed to the dialog through its creation parameter. This function frees it
        // only when no window came into being; after that it keeps no pointer to it.
        auto* state = new (std::nothrow) InfoCenterState();
        if (!state) {
            return;
        }
        char ini[MAX_PATH];
        snprintf(ini, sizeof ini, "%s\\Tutorials\\Tutorials.ini", g_App.programFolder);
        state->entries = ReadInfoCenterEntries(ini);
        HWND center = CreateDialogParamA(Resources(), "INFO_CENTER", g_Windows.frameWindow, InfoCenterDlgProc,
                                         reinterpret_cast<LPARAM>(state));
        if (!center) {
            FreeInfoCenterState(state);
            return;
        }
        g_Windows.trainingCenterWindow = center;
        SetWindowTextA(center, GetLocalizedString("Training Center"));
        SendMessageA(center, WM_COMMAND, IDM_INFO_CENTER_BUILD_PANE, 0);
        RECT client;
        GetClientRect(g_Windows.frameWindow, &client);
        POINT corner = {client.left, client.top};
        ClientToScreen(g_Windows.frameWindow, &corner);
        // Centres a window of 1000 by 700 on the frame's client area, 500 and 350 being its
        // halves. With a client area of 1600 by 900 at screen position (0, 0) the corner lands at
        // (300, 100). This runs at creation only, so a later call does not move a window the user
        // has dragged elsewhere.
        MoveWindow(center, corner.x + (client.right - client.left) / 2 - 500,
                   corner.y + (client.bottom - client.top) / 2 - 350, 1000, 700, FALSE);
    }
    SendMessageA(g_Windows.trainingCenterWindow, WM_COMMAND, IDM_INFO_CENTER_REFRESH, 0);
    SendMessageA(g_Windows.trainingCenterWindow, WM_COMMAND, IDM_INFO_CENTER_SHOW_TOOL_ENTRY,
                 (LPARAM)g_App.currentToolId);
    ShowWindow(g_Windows.trainingCenterWindow, SW_SHOW);
}

// An undo step is added only when the dialog ends with a result other than 0 and -1; the result is
// tested in its low 16 bits.
void ShowSnapOptions() {
    const INT_PTR result = DialogBoxParamA(Resources(), "SNAP_OPTIONS", g_Windows.frameWindow, SnapOptionsDlgProc, 0);
    // -1 is a dialog that could not be opened, not a confirmed one.
    if (result != -1 && (int16_t)result != 0) {
        StoreUndoState(GetLocalizedString("Snap Options"));
    }
}

// `id` must lie between kFirstZoneMap and kLastZoneMap, which the caller checks, because it
// indexes kFiles unchecked: kFirstZoneMap + 2 gives index 2, EUROPE.HZN.
void ShowZoneMap(WORD id) {
    static const char* const kFiles[] = {"\\ZONES\\USA.HZN", "\\ZONES\\AKHI.HZN", "\\ZONES\\EUROPE.HZN",
                                         "\\ZONES\\CANADA.HZN", "\\ZONES\\AUSTRALIA.HZN"};
    // The path goes into g_App because PictureDialogProc reads it from there at each paint, so it
    // must be set before the dialog opens. Without a program folder it starts at "\ZONES".
    snprintf(g_App.zoneMapPath, sizeof g_App.zoneMapPath, "%s%s", g_App.programFolder ? g_App.programFolder : "",
             kFiles[id - kFirstZoneMap]);
    DialogBoxParamA(Resources(), MAKEINTRESOURCEA(kZoneMapDialog), g_Windows.frameWindow, PictureDialogProc, 0);
}

// Any id other than kAutoSnap toggles laser alignment, so only those two ids may be passed. The
// new value is written to the stored settings at once, then the views are redrawn.
void ToggleSnapSetting(WORD id) {
    DesignSettings* settings = CurrentDesignSettings();
    if (!settings) {
        return;
    }
    if (id == kAutoSnap) {
        settings->AutoSnap = settings->AutoSnap ? 0 : 1;
        WriteAutoSnapSettings();
    } else {
        settings->LaserAlignment = settings->LaserAlignment ? 0 : 1;
        WriteLaserAlignSetting();
    }
    RedrawDesignViews();
}

} // namespace

void OpenHelp(UINT command, DWORD_PTR data) {
    OpenHelpFile(g_App.helpFilePath, command, data);
}

void OpenHelpFile(const char* file, UINT command, DWORD_PTR data) {
    CallHtmlHelp(g_Windows.frameWindow, file, command, data);
}

// Runs one command and answers true for any id, even one that matches no case and no zone map. A
// caller cannot use the result to find out whether something was done.
bool HandleHelpCommand(HWND, WORD id, LPARAM lParam, const CommandSnapshot&) {
    switch (id) {
    case kHelpContents:
        // The topic of the current tool; -1 (no tool) widened with its sign.
        OpenHelp(kHelpContext, (DWORD_PTR)(intptr_t)g_App.currentToolId);
        break;
    case kHelpIndex:
        OpenHelp(kHelpDisplayIndex, 0);
        break;
    case kContextHelp:
        // Here lParam carries the help topic's number, unlike the contents command, which takes
        // the current tool's id.
        OpenHelp(kHelpContext, (DWORD_PTR)lParam);
        break;
    case kAbout:
        DialogBoxParamA(Resources(), MAKEINTRESOURCEA(kAboutDialogId), g_Windows.frameWindow, AboutDlgProc, 0);
        break;
    case kTips:
        ShowTipsDialog();
        break;
    case kToolGuides:
        ToggleToolGuides();
        break;
    case kQuickStartOnStartup:
        // Any nonzero value becomes 0, and 0 becomes 1; the choice is then written out for the
        // next start.
        g_App.showQuickStartOnStartup = g_App.showQuickStartOnStartup ? 0 : 1;
        WriteWelcomeSettings();
        break;
    case kEnterQuickStart:
        EnterQuickStart();
        break;
    case kSamplePlans:
        ShowSamplePlans();
        break;
    case kTrainingCenter:
        ShowTrainingCenter();
        break;
    case kSnapOptions:
        ShowSnapOptions();
        break;
    case kSelectionFilter:
        ShowSelectionFilterDialog(g_App.currentDocument);
        // The views are redrawn whether the dialog was confirmed or not.
        RedrawDesignViews();
        break;
    case kAutoSnap:
    case kLaserAlign:
        ToggleSnapSetting(id);
        break;
    default:
        // The zone maps are tested as a range, so a new map needs its id inside the range and a
        // file at the same place in kFiles.
        if (id >= kFirstZoneMap && id <= kLastZoneMap) {
            ShowZoneMap(id);
        }
        break;
    }
    return true;
}
