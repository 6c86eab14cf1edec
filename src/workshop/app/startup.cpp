// The workshop's start-up and message loop.
#include "workshop/app/startup.h"

#include <windows.h>
#include <commctrl.h>
#include <direct.h>
#include <ole2.h>
#include <shlwapi.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/app/app_state.h"
#include "core/app/data_folders.h"
#include "core/base/language.h"
#include "content/images/gdiplus_session.h"
#include "core/win32/message_box.h"
#include "workshop/app/window_classes.h"
#include "workshop/app/workshop_ids.h"
#include "workshop/app/workshop_state.h"
#include "workshop/frame/frame_window.h"
#include "workshop/frame/side_tabs.h"
#include "workshop/model/material_store.h"
#include "workshop/output/wire_frame_printing.h"

namespace workshop {

namespace {

// Takes the program from its command line to a running message loop and winds it down afterwards.
// VextorMain fixes the order, and the parts pass their results on through g_App and g_Workshop, so
// a part run too early finds empty fields. The program folder leads to the language module, which
// supplies the cursors, the menu and the accelerators; the cursors must be loaded before the
// window classes that use them, and the classes registered before the frame is created. The first
// command goes out once the frame is on the screen.
constexpr char kProductFolderName[] = "Domivo 15.0";
constexpr int kPaletteEntries = 256;
constexpr int kRampLength = 8;

// The position of a name is its slot in g_Workshop.cursors, and other code picks cursors by that
// number: WorkshopCursor expects Finger at 20 and FingerDrag at 21. A new name put in the middle
// would shift the ones behind it.
constexpr const char* kCursorNames[kWorkshopCursorCount] = {
    "ZoomCursor",        "ZoomCursorIn",     "ZoomCursorOut",    "DropperCursor",    "DropperCursor2",
    "HandCursor",        "FootCursor",       "FootCursorLeft",   "FootCursorRight",  "Chopper1",
    "Chopper2",          "EyeCenterCursor",  "EyeLeftCursor",    "EyeRightCursor",   "EyeBlinkCursor",
    "Rotate",            "RotateX",          "RotateY",          "NoDrag",           "Camera",
    "Finger",            "FingerDrag",       "CADRECT",          "CADOVAL",          "CADMULTI",
    "CADPOLY",           "CADCLOSEDARC",     "CADCIRCARC",       "CADSPLINECLOSED",  "CADPOLYOPEN",
    "CADOPENARC",        "CADOPENCIRCARC",   "CADLINE",          "CADSPLINE",        "CADRECT2d",
    "CADOVAL2d",         "CADMULTI2d",       "CADPOLY2d",        "CADCLOSEDARC2d",   "CADCIRCARC2d",
    "CADSPLINECLOSED2d", "CADPOLYOPEN2d",    "CADOPENARC2d",     "CADOPENCIRCARC2D", "CADLINE2d",
    "CADSPLINE2d",       "EXTRUDE",          "SKEW",             "SETORIGIN",        "SETOBJORIGIN",
    "POLYSELECT",        "EYEDROPPER",
};

struct Ramp {
    int first;
    COLORREF start;
    COLORREF end;
};

// The first indices run from 10 to 130 in steps of kRampLength, so the ramps fill entries 10 to
// 137 without gap or overlap. The order also fixes which slot of customColours a start colour
// gets.
constexpr Ramp kRamps[16] = {
    {10, RGB(249, 242, 211), RGB(166, 159, 128)}, {18, RGB(224, 174, 100), RGB(125, 96, 55)},
    {26, RGB(176, 124, 30), RGB(119, 83, 20)},    {34, RGB(244, 188, 151), RGB(147, 113, 90)},
    {42, RGB(255, 255, 162), RGB(140, 140, 85)},  {50, RGB(137, 193, 68), RGB(74, 110, 36)},
    {58, RGB(238, 214, 168), RGB(125, 112, 88)},  {66, RGB(193, 255, 224), RGB(98, 130, 114)},
    {74, RGB(0, 193, 224), RGB(0, 112, 130)},     {82, RGB(255, 255, 255), RGB(128, 128, 128)},
    {90, RGB(199, 155, 112), RGB(119, 92, 66)},   {98, RGB(170, 90, 0), RGB(125, 66, 0)},
    {106, RGB(87, 174, 162), RGB(48, 96, 89)},    {114, RGB(117, 137, 174), RGB(64, 75, 96)},
    {122, RGB(199, 139, 79), RGB(96, 67, 38)},    {130, RGB(255, 211, 192), RGB(136, 112, 102)},
};

// A 260-byte folder on the C heap that lives as long as the process; null when the system names
// no such folder.
char* NewFolder(const char* path) {
    if (!path || !path[0]) {
        return nullptr;
    }
    char* folder = static_cast<char*>(calloc(1, MAX_PATH));
    if (folder) {
        lstrcpynA(folder, path, MAX_PATH);
    }
    return folder;
}

// Appends one level to `path` and creates it when it is missing; false when it does not fit.
bool AppendFolder(char* path, const char* name) {
    // PathAppendA adds the backslash where it is needed and refuses a result longer than MAX_PATH.
    if (!PathAppendA(path, name)) {
        return false;
    }
    if (!PathIsDirectoryA(path)) {
        CreateDirectoryA(path, nullptr);
    }
    return true;
}

// Reads the working directory as it is at the moment of the call, so a change of directory has to
// come first. The old string is freed before the new one is stored, which lets the function run
// more than once.
void TakeProgramFolder() {
    char folder[MAX_PATH] = "";
    if (!_getcwd(folder, sizeof folder)) {
        folder[0] = '\0';
    }
    const size_t length = strlen(folder);
    // A drive root comes back as "C:\"; without its backslash, "%s\\PlugIns" gives "C:\PlugIns"
    // and not a doubled separator.
    if (length > 0 && folder[length - 1] == '\\') {
        folder[length - 1] = '\0';
    }
    free(g_App.programFolder);
    g_App.programFolder = NewFolder(folder[0] ? folder : ".");
}

bool KeyHeld(int key) {
    // The high bit says that the key is down now; the low bit, which can report an earlier press,
    // is masked out.
    return (GetAsyncKeyState(key) & 0x8000) != 0;
}

void RunMessageLoop(HWND frame, MSG* message) {
    // GetMessageA returns 0 for WM_QUIT and -1 on an error, and the test for more than 0 ends the
    // loop on both.
    while (GetMessageA(message, nullptr, 0, 0) > 0) {
        HWND client = FrameMdiClient();
        // The MDI client gets the first look at its system keys, such as Ctrl+F4, then the
        // accelerator table; a message that either one takes must not be dispatched again.
        if (client && TranslateMDISysAccel(client, message)) {
            continue;
        }
        if (g_Workshop.accelerators && IsWindow(frame) && TranslateAcceleratorA(frame, g_Workshop.accelerators, message)) {
            continue;
        }
        TranslateMessage(message);
        DispatchMessageA(message);
    }
}

} // namespace

void ApplyStartRequest(const StartRequest& request, bool ctrlShiftMetric) {
    g_Workshop.UseMetricUnits = ctrlShiftMetric;
    // A unit given on the command line wins over the keys; -1 leaves the Ctrl+Shift choice in
    // force.
    if (request.metric >= 0) {
        g_Workshop.UseMetricUnits = request.metric == 1;
    }
    lstrcpynA(g_Workshop.ExchangeFilePath, request.exchangePath, sizeof g_Workshop.ExchangeFilePath);
    g_Workshop.HostVersion = request.hostVersion;
    g_Workshop.ObjectFileVersion = request.objectFileVersion;
    g_Workshop.StandaloneMode = request.standalone;
}

// One path buffer grows level by level and is copied whenever it names a folder to keep, so the
// order of the appends is the folder tree itself. g_App.productFolderName must be filled before
// the call. When a level does not fit, the function stops and the folders below it stay null.
void CreateUserDataFolders() {
    char path[MAX_PATH];
    AskShellFolder(kUserDataFolderCode, path);
    g_App.userDataFolder = nullptr;
    g_Workshop.WorkshopDataFolder = nullptr;
    if (!path[0] || !AppendFolder(path, "Quarn Software") || !AppendFolder(path, g_App.productFolderName)) {
        return;
    }
    g_App.userDataFolder = NewFolder(path);
    if (!AppendFolder(path, "PlugIns") || !AppendFolder(path, "Vextor")) {
        return;
    }
    g_Workshop.WorkshopDataFolder = NewFolder(path);
    // No field records this folder, and the path is not used again, so the result is not looked
    // at.
    AppendFolder(path, "Undo");
}

void CreateDocumentsFolder() {
    char path[MAX_PATH];
    AskShellFolder(kDocumentsFolderCode, path);
    g_App.documentsFolder = nullptr;
    if (path[0] && AppendFolder(path, "Quarn Software") && AppendFolder(path, g_App.productFolderName)) {
        g_App.documentsFolder = NewFolder(path);
    }
}

void LoadWorkshopCursors() {
    for (int i = 0; i < kWorkshopCursorCount; i++) {
        // Loaded without LR_SHARED, so the handles belong to the program and
        // DestroyWorkshopCursors has to free them. A cursor that cannot be loaded leaves null in
        // its slot.
        g_Workshop.cursors[i] = static_cast<HCURSOR>(
            LoadImageA(g_App.resourceModule, kCursorNames[i], IMAGE_CURSOR, 0, 0, LR_DEFAULTSIZE | LR_LOADMAP3DCOLORS));
    }
}

void DestroyWorkshopCursors() {
    for (HCURSOR& cursor : g_Workshop.cursors) {
        if (cursor) {
            DestroyCursor(cursor);
            // Cleared so that a second call does not destroy the same handle again.
            cursor = nullptr;
        }
    }
}

void FillPaletteRamp(LOGPALETTE* palette, COLORREF start, COLORREF end, int first) {
    const int startChannels[3] = {GetRValue(start), GetGValue(start), GetBValue(start)};
    const int endChannels[3] = {GetRValue(end), GetGValue(end), GetBValue(end)};
    for (int i = 0; i < kRampLength; i++) {
        int values[3];
        for (int c = 0; c < 3; c++) {
            // The division drops the remainder, so a ramp can stop short of its end colour: red
            // from 249 to 166 gives -83 / 7 = -11, and the eighth entry is 249 - 77 = 172.
            const int step = (endChannels[c] - startChannels[c]) / (kRampLength - 1);
            int value = static_cast<int>(startChannels[c] + i * step + 0.5);
            values[c] = value < 0 ? 0 : (value > 255 ? 255 : value);
        }
        PALETTEENTRY& entry = palette->palPalEntry[first + i];
        entry.peRed = static_cast<BYTE>(values[0]);
        entry.peGreen = static_cast<BYTE>(values[1]);
        entry.peBlue = static_cast<BYTE>(values[2]);
        entry.peFlags = 0;
    }
}

HPALETTE CreateAppPalette() {
    // LOGPALETTE already contains one entry, hence the count less one.
    const size_t size = sizeof(LOGPALETTE) + (kPaletteEntries - 1) * sizeof(PALETTEENTRY);
    auto* palette = static_cast<LOGPALETTE*>(calloc(1, size));
    if (!palette) {
        return nullptr;
    }
    palette->palVersion = 0x300;
    palette->palNumEntries = kPaletteEntries;
    // The display's reserved colours keep their places at both ends of a palette device's table.
    // The screen's context is asked, not a new display context: making one costs a start-up
    // tens of milliseconds.
    if (HDC display = GetDC(nullptr)) {
        // Only a device with a 256-entry palette has system entries to keep. With 20 reserved
        // colours, half is 10 and entries 0 to 9 and 246 to 255 are copied, clear of the ramps at
        // 10 to 137.
        if (GetDeviceCaps(display, SIZEPALETTE) == kPaletteEntries) {
            const int half = GetDeviceCaps(display, NUMRESERVED) / 2;
            GetSystemPaletteEntries(display, 0, half, palette->palPalEntry);
            GetSystemPaletteEntries(display, kPaletteEntries - half, half,
                                    palette->palPalEntry + kPaletteEntries - half);
        }
        ReleaseDC(nullptr, display);
    }
    for (int r = 0; r < 16; r++) {
        FillPaletteRamp(palette, kRamps[r].start, kRamps[r].end, kRamps[r].first);
        g_Workshop.customColours[r] = kRamps[r].start;
    }
    HPALETTE handle = CreatePalette(palette);
    // CreatePalette copies the table into the new palette object, so the buffer can go at once.
    free(palette);
    return handle;
}

RECT FrameRectangle(int screenWidth, int screenHeight) {
    // Leaves 80 pixels free at the left and right and 75 above and below: a 1024 by 768 screen
    // gives (80, 75) to (944, 693).
    return RECT{80, 75, 80 + screenWidth - 160, 75 + screenHeight - 150};
}

bool ShowsFrameMaximised(int screenWidth, int screenHeight) {
    // One short side is enough, and the limits themselves are not small: 1024 by 768 is shown
    // normally, 1280 by 720 maximised.
    return screenWidth < 1024 || screenHeight < 768;
}

// Looks for the exchange file in g_Workshop, not in the request, so ApplyStartRequest must have
// run. An exchange file takes precedence over a file to open.
void SendFirstCommand(HWND frame, const StartRequest& request) {
    if (g_Workshop.ExchangeFilePath[0]) {
        SendMessageA(frame, WM_COMMAND, IDM_WS_LOAD_EXCHANGE, 0);
    } else if (request.standalone && request.openPath[0]) {
        char path[260];
        lstrcpynA(path, request.openPath, sizeof path);
        // The message carries a pointer to the local copy; that holds because SendMessageA returns
        // only after the frame has handled the command. A posted message would arrive with the
        // buffer gone.
        SendMessageA(frame, WM_COMMAND, IDM_WS_OPEN_PATH, reinterpret_cast<LPARAM>(path));
    } else {
        SendMessageA(frame, WM_COMMAND, IDM_WS_NEW, 0);
    }
}

int VextorMain(HINSTANCE instance, HINSTANCE previous, const char* commandLine, int) {
    OleInitialize(nullptr);
    InitCommonControls();
    // Sampled before the slower start-up work, while the user may still hold the keys from
    // starting the program.
    const bool ctrlShift = KeyHeld(VK_CONTROL) && KeyHeld(VK_SHIFT);
    const StartRequest request = ParseCommandLine(commandLine);
    ApplyStartRequest(request, ctrlShift);
    if (request.standalone) {
        SetProgramDirectoryFromCommandLine();
    }
    TakeProgramFolder();
    g_App.programInstance = instance;
    lstrcpynA(g_App.productFolderName, kProductFolderName, sizeof g_App.productFolderName);
    // The program folder has at most 259 characters and the suffix adds 15, so the extra 32 bytes
    // keep the path from being cut.
    char languageFolder[MAX_PATH + 32];
    snprintf(languageFolder, sizeof languageFolder, "%s\\PlugIns\\Vextor", g_App.programFolder);
    g_App.resourceModule = LoadLanguage(instance, languageFolder, "vextorres", "vextorstr");
    if (!g_App.resourceModule) {
        // Without a language library the resources are looked up in the program itself, so the
        // later loads still have a module to ask.
        g_App.resourceModule = instance;
    }
    CreateUserDataFolders();
    GetCommonDataFolder();
    CreateDocumentsFolder();
    InitMaterialStore();
    InitPrintDialogRecord();
    StartGdiplus();
    g_App.undoLevels = 50;
    // The trace image lies in the workshop's own data folder; without that folder its path is left
    // as it was.
    if (g_Workshop.WorkshopDataFolder) {
        snprintf(g_Workshop.traceImagePath, sizeof g_Workshop.traceImagePath, "%s\\imageTrace.bmp",
                 g_Workshop.WorkshopDataFolder);
    }
    // Must come before RegisterWindowClasses, which copies the cursor handles into the classes: a
    // slot still empty there would give its class the arrow.
    LoadWorkshopCursors();
    // Win32 passes null for `previous`, so the classes are registered in each process.
    if (!previous && !RegisterWindowClasses(instance)) {
        return 0;
    }
    g_Workshop.appPalette = CreateAppPalette();
    BOOL beep = FALSE;
    SystemParametersInfoA(SPI_GETBEEP, 0, &beep, 0);
    g_Workshop.beepEnabled = beep;
    g_Workshop.screenWidth = static_cast<int16_t>(GetSystemMetrics(SM_CXSCREEN));
    g_Workshop.screenHeight = static_cast<int16_t>(GetSystemMetrics(SM_CYSCREEN));
    g_Workshop.mainMenu = LoadMenuA(g_App.resourceModule, MAKEINTRESOURCEA(IDR_WS_MAIN_MENU));
    g_Workshop.accelerators = LoadAcceleratorsA(g_App.resourceModule, "MdiAccel");
    lstrcpynA(g_Workshop.AppCaption, GetLocalizedString("Quarn 3D Vextor"), sizeof g_Workshop.AppCaption);
    // Copies the caption set just above, so message boxes carry the same localized title as the
    // program.
    lstrcpynA(g_App.messageCaption, g_Workshop.AppCaption, sizeof g_App.messageCaption);
    HWND frame = CreateFrameWindow(instance, g_Workshop.screenWidth, g_Workshop.screenHeight);
    if (!frame) {
        return 0;
    }
    ShowWindow(frame, ShowsFrameMaximised(g_Workshop.screenWidth, g_Workshop.screenHeight) ? SW_SHOWMAXIMIZED : SW_SHOW);
    // Paints the frame at once, before the first command starts its possibly long work.
    UpdateWindow(frame);
    SendFirstCommand(frame, request);
    // Page 4 stands in when no page is recorded. The message posted below carries the page chosen
    // here in wParam and the recorded field in lParam.
    const int page = g_Workshop.sidePanePage ? g_Workshop.sidePanePage : 4;
    LayoutSidePanes(page);
    // Once the design window is current, the page lists its library.
    PostMessageA(frame, kShowSidePageMessage, static_cast<WPARAM>(page), g_Workshop.sidePanePage);
    WarnOfFewColours();
    SetFocus(frame);
    MSG message = {};
    RunMessageLoop(frame, &message);
    StopGdiplus();
    OleUninitialize();
    UnloadLanguage();
    FreeMaterialStore();
    // For WM_QUIT, wParam is the exit code given to PostQuitMessage.
    return static_cast<int>(message.wParam);
}

} // namespace workshop
