// Start-up in its fixed order, the one message loop with its filters, and what runs after it.
#include "shell/startup.h"

#include <commctrl.h>
#include <direct.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "building/panels/panel_fields.h"
#include "content/palette_bar.h"
#include "content/plant_bar.h"
#include "core/app/app_state.h"
#include "core/base/language.h"
#include "core/ids/command_ids.h"
#include "core/needs/needs_materials.h"
#include "core/records/document.h"
#include "core/units/measurement_defaults.h"
#include "core/win32/message_box.h"
#include "content/images/gdiplus_session.h"
#include "content/printing/print_dialog.h"
#include "io/byte_stream.h"
#include "io/city_database.h"
#include "io/recovery_files.h"
#include "io/symbol_files.h"
#include "mouse3d/mouse3d_driver.h"
#include "photorender/render_engine.h"
#include "plan/view/plan_window.h"
#include "shell/address_commands.h"
#include "shell/cursor_set.h"
#include "core/app/data_folders.h"
#include "shell/elevation_mode.h"
#include "shell/frame_window.h"
#include "shell/help_centres.h"
#include "shell/inter_program_messages.h"
#include "shell/plan_tabs.h"
#include "shell/preferences.h"
#include "shell/shell_windows.h"
#include "shell/side_panes.h"
#include "shell/single_instance.h"
#include "shell/splash.h"
#include "shell/window_classes.h"
#include "view3d/window/elevation_windows.h"
#include "view3d/window/render_bridge.h"

namespace {

constexpr int kMaxSteps = 64;
const char* g_steps[kMaxSteps];
int g_stepCount = 0;

HACCEL g_accelerators = nullptr;

void Note(const char* step) {
    if (g_stepCount < kMaxSteps) {
        g_steps[g_stepCount++] = step;
    }
}

void SetProgramFolder(const char* arguments) {
    if (arguments && arguments[0]) {
        SetProgramDirectoryFromCommandLine();
    }
    char* folder = _getcwd(nullptr, 0);
    if (folder) {
        size_t length = strlen(folder);
        if (length > 0 && folder[length - 1] == '\\') {
            folder[length - 1] = '\0';
        }
    }
    free(g_App.programFolder);
    g_App.programFolder = folder;
}

void SetProductIdentity() {
    lstrcpynA(g_App.programCaption, kProgramCaption, sizeof g_App.programCaption);
    // Menu texts show "&" only when it is doubled.
    char* out = g_App.menuCaption;
    char* end = g_App.menuCaption + sizeof g_App.menuCaption - 1;
    for (const char* c = g_App.programCaption; *c && out < end; ++c) {
        if (*c == '&' && out + 1 < end) {
            *out++ = '&';
        }
        *out++ = *c;
    }
    *out = '\0';
    lstrcpynA(g_App.productFolderName, kProductFolderName, sizeof g_App.productFolderName);
    lstrcpynA(g_App.helpFileName, "\\Domivo.chm", sizeof g_App.helpFileName);
}

void InitCommonControlsForProgram() {
    INITCOMMONCONTROLSEX controls = {};
    controls.dwSize = sizeof controls;
    controls.dwICC = ICC_WIN95_CLASSES | ICC_DATE_CLASSES;
    InitCommonControlsEx(&controls);
}

void FindDataFolders() {
    CreateUserDataFolders();
    GetCommonDataFolder();
    CreateDocumentsContentFolder();
    if (g_App.userDataFolder) {
        snprintf(g_App.traceImagePath, sizeof g_App.traceImagePath, "%s\\imageTrace.bmp", g_App.userDataFolder);
        snprintf(g_App.vistaluxImagePath, sizeof g_App.vistaluxImagePath, "%s\\vistalux.bmp", g_App.userDataFolder);
    }
}

void ReadStartupPreferences() {
    ReadThemeColorSettings();
    ClearSnapToolsFlag();
    ReadColorRampSetting();
    ReadManualUpdateSetting();
    ReadPropertiesNoteSetting();
    LoadMeasurementSettings();
    ReadRightClickHelpSetting();
    ReadAlertMessageSettings();
    ReadMiniTaskBarSetting();
    ReadLotExtendSetting();
    ReadWelcomeSettings();
    ReadEnhancedHighlightSetting();
    ReadRenderModeSetting();
}

HMODULE Resources() {
    return g_App.resourceModule ? g_App.resourceModule : g_App.programInstance;
}

// The Edit menu is the second item of the bar, the third when a maximised design window has put
// its system menu in front.
void SetNudgePictures(HMENU menu) {
    int position = GetMenuItemCount(menu) <= 7 ? 1 : 2;
    HMENU edit = GetSubMenu(menu, position);
    if (!edit) {
        return;
    }
    static const UINT kNudges[4] = {IDM_EDIT_NUDGE_UP, IDM_EDIT_NUDGE_DOWN, IDM_EDIT_NUDGE_LEFT, IDM_EDIT_NUDGE_RIGHT};
    for (int i = 0; i < 4; ++i) {
        auto picture = static_cast<HBITMAP>(
            LoadImageA(Resources(), MAKEINTRESOURCEA(107 + i), IMAGE_BITMAP, 0, 0, LR_LOADMAP3DCOLORS));
        if (picture) {
            SetMenuItemBitmaps(edit, kNudges[i], MF_BYCOMMAND, picture, nullptr);
        }
    }
}

void LoadMenuAndAccelerators() {
    g_Windows.mainMenu = LoadMenuA(Resources(), MAKEINTRESOURCEA(kMainMenuId));
    g_accelerators = LoadAcceleratorsA(Resources(), "MdiAccel");
    if (!g_Windows.mainMenu) {
        return;
    }
    char about[160];
    wsprintfA(about, "%s%s...", GetLocalizedString("&About "), g_App.menuCaption);
    ModifyMenuA(g_Windows.mainMenu, IDM_HELP_ABOUT, MF_BYCOMMAND | MF_STRING, IDM_HELP_ABOUT, about);
    BuildRecentDesignsMenu();
    SetNudgePictures(g_Windows.mainMenu);
    AddTutorialsMenu(g_Windows.mainMenu);
}

void Open3DMouse() {
    SiInitialize();
    SiOpenData data;
    SiOpenWinInit(&data, g_Windows.frameWindow);
    g_App.mouse3DDevice = SiOpen(GetLocalizedString("Quarn"), kSiAnyDevice, nullptr, kSiEventMode, &data);
    if (!g_App.mouse3DDevice) {
        SiTerminate();
    } else {
        SiSetUiMode(g_App.mouse3DDevice, 0);
    }
}

// Offers recovery, or opens the first (empty) design window.
void OpenFirstDesign(const char* arguments) {
    INT_PTR reopened = 0;
    if (HasRecoveryFiles()) {
        reopened = DialogBoxParamA(Resources(), "AUTO_RECOVERY_DLG", g_Windows.frameWindow, AutoRecoveryDlgProc, 0);
        // A dialog that could not be shown (-1) reopened nothing.
        if (reopened < 0) {
            reopened = 0;
        }
    }
    if (reopened) {
        return;
    }
    if (arguments && arguments[0]) {
        g_App.openingFileIntoNewWindow = 1;
        g_App.suppressQuickStart = 1;
    }
    SendMessageA(g_Windows.frameWindow, WM_COMMAND, IDM_FILE_NEW, 0);
    LoadSymbolPrototypes();
}

void MatchPanesToState() {
    uint16_t previous = g_App.toolCategory;
    g_App.toolCategory = 1;
    SwitchToolCategory(previous, 1);
    SwitchPlanPanes(g_App.currentPlan, g_App.currentPlan);
    // Only before any design is open: a design opened from the command line keeps the elevation
    // view it was saved with (turning it here would change the design as it opens).
    if (!g_App.currentDocument) {
        SelectElevationTab(g_App.elevationDirection, g_App.elevationDirection);
    }
}

void WarnAboutColourDepth() {
    if (!g_Windows.planViewWindow) {
        return;
    }
    HDC dc = GetDC(g_Windows.planViewWindow);
    if (!dc) {
        return;
    }
    int bits = GetDeviceCaps(dc, BITSPIXEL);
    ReleaseDC(g_Windows.planViewWindow, dc);
    if (bits <= 8) {
        ShowMessageBox(nullptr,
                       "This software appears best when using the True Color 24 or 32-bit Display color setting.  "
                       "For best performance, change your Display Settings to use True Color 24 or 32-bit color mode.",
                       g_App.messageCaption, MB_OK | MB_ICONINFORMATION | MB_TASKMODAL);
    }
}

void OpenCommandLineFile(const char* arguments) {
    if (!arguments || !arguments[0]) {
        return;
    }
    static char path[MAX_PATH];
    // A path that does not fit is refused rather than opened cut short.
    if (!StripQuotes(arguments, path, sizeof path)) {
        ShowMessageBox(g_Windows.frameWindow, "The design file name is too long to be opened.", g_App.messageCaption,
                       MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    SendFrameCommandWithAddress(g_Windows.frameWindow, 10, path);
}

void OfferQuickStart() {
    Document* doc = g_App.currentDocument;
    if (g_App.showQuickStartOnStartup && doc && doc->viewModeFlag) {
        DialogBoxParamA(Resources(), "QUICKSTART_WELCOME_DLG", g_Windows.frameWindow, QuickStartWelcomeDlgProc, 0);
    }
}

// Erases the plan view's crosshair guide lines when the mouse moves over any other window; they
// know whether they are drawn.
void EraseMarkerOutsidePlanView(const MSG& msg) {
    if ((msg.message == WM_MOUSEMOVE || msg.message == WM_NCMOUSEMOVE) && msg.hwnd != g_Windows.planViewWindow &&
        g_App.currentDocument) {
        EraseCrosshairGuides();
    }
}

} // namespace

int StartupStepCount() {
    return g_stepCount;
}

const char* StartupStepName(int index) {
    return index >= 0 && index < g_stepCount ? g_steps[index] : nullptr;
}

void ClearStartupSteps() {
    g_stepCount = 0;
}

bool StartDomivo(HINSTANCE instance, HINSTANCE previous, const char* arguments) {
    g_App.programInstance = instance;
    g_App.paneBackgroundColour = RGB(245, 245, 245);
    // Undo is on for every run; its levels are not a preference.
    g_App.undoDisabled = 0;
    g_App.undoLevels = 25;
    g_App.undoSuspended = 0;

    SetProgramFolder(arguments);
    Note("program folder");
    g_App.resourceModule = LoadLanguage(instance, g_App.programFolder, "DomivoRes", "DomivoStr");
    if (!g_App.resourceModule) {
        g_App.resourceModule = instance;
    }
    Note("language");
    SetProductIdentity();
    g_App.installationNumber = ComputeInstallationNumber(g_App.programFolder);
    InitCommonControlsForProgram();
    Note("common controls");
    FindDataFolders();
    Note("data folders");
    BOOL beep = FALSE;
    SystemParametersInfoA(SPI_GETBEEP, 0, &beep, 0);
    g_App.systemBeepEnabled = beep ? 1 : 0;
    for (char* text : g_App.librarySearchTexts) {
        text[0] = '\0';
    }
    lstrcpynA(g_App.messageCaption, g_App.programCaption, sizeof g_App.messageCaption);
    lstrcpynA(g_App.prefsFileName, "\\QNPREFS.INI", sizeof g_App.prefsFileName);

    if (ForwardToRunningInstance(arguments)) {
        Note("forwarded to running instance");
        return false;
    }
    Note("single instance");
    ReadStartupPreferences();
    Note("preferences");
    LoadCityDatabase(g_App.sharedDataFolder);
    Note("city database");
    StartGdiplus();
    LumoraStartRenderingEngine();
    Note("graphics engines");
    g_App.screenWidth = static_cast<int16_t>(GetSystemMetrics(SM_CXSCREEN));
    g_App.screenHeight = static_cast<int16_t>(GetSystemMetrics(SM_CYSCREEN));
    LoadCursorSet(Resources());
    Note("cursors");
    if (!previous && !RegisterWindowClasses(instance)) {
        return false;
    }
    Note("window classes");
    InitPrintDialog();
    InitCustomColors();
    LoadMenuAndAccelerators();
    Note("menu and accelerators");
    RegisterStartupMessages();

    g_Windows.frameWindow = CreateFrameWindow(g_Windows.mainMenu);
    Note("frame");
    Open3DMouse();
    Note("3D mouse");
    ReadToolGuidesSetting();
    OpenFirstDesign(arguments);
    Note("first design window");
    Note("symbol prototypes");
    DialogBoxParamA(Resources(), MAKEINTRESOURCEA(kSplashDialogId), g_Windows.frameWindow, SplashDlgProc, 0);
    Note("splash");
    MatchPanesToState();
    ShowWindow(g_Windows.frameWindow, SW_SHOWMAXIMIZED);
    UpdateWindow(g_Windows.frameWindow);
    g_App.startupComplete = 1;
    Note("shown");
    WarnAboutColourDepth();
    if (g_Windows.pane3DWindow) {
        LayoutPaletteBar(0);
        ShowWindow(g_Windows.pane3DWindow, SW_HIDE);
        RebuildPlantBar();
    }
    OpenCommandLineFile(arguments);
    Note("command-line file");
    OfferQuickStart();
    Note("quick start");
    return true;
}

void ProcessLoopMessage(MSG* msg) {
    if (g_App.mouse3DDevice) {
        SiGetEventData data;
        SiSpwEvent event = {};
        SiGetEventWinInit(&data, msg->message, msg->wParam, msg->lParam);
        int32_t result = SiGetEvent(g_App.mouse3DDevice, 0, &data, &event);
        if (result == kSiIsEvent) {
            Handle3DMouseEvent(&event);
            return;
        }
        if (result != kSiNotEvent) {
            return;
        }
    }
    EraseMarkerOutsidePlanView(*msg);
    if (FilterInputWhileRendering(msg->message, msg->wParam, msg->lParam)) {
        return;
    }
    if (g_Windows.mdiClientWindow && TranslateMDISysAccel(g_Windows.mdiClientWindow, msg)) {
        return;
    }
    if (g_accelerators && g_Windows.frameWindow && TranslateAcceleratorA(g_Windows.frameWindow, g_accelerators, msg)) {
        return;
    }
    TranslateMessage(msg);
    DispatchMessageA(msg);
}

int RunMessageLoop() {
    MSG msg = {};
    while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
        ProcessLoopMessage(&msg);
    }
    return static_cast<int>(msg.wParam);
}

void FinishDomivo() {
    RestorePanelBeep();
    FreeSymbolPrototypes();
    FreeClipboardContent();
    FreeClipboardPalette();
    FreeCityDatabase();
    StopGdiplus();
    LumoraTerminateRenderingEngine();
}

int DomivoMain(HINSTANCE instance, HINSTANCE previous, const char* arguments, int) {
    if (!StartDomivo(instance, previous, arguments)) {
        return 0;
    }
    int result = RunMessageLoop();
    FinishDomivo();
    return result;
}
