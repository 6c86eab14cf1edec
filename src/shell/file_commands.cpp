// The file commands: New, Open (from the dialog, a path, a second instance, the recent list or an
// exchange file), Save, Save As, Close, closing every design and Exit. Every load ends in the same
// after-load sequence, so an opened design always starts with a clean undo ring, the user's screen
// colours and the plan view layout.
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "building/site/topography_check.h"
#include "content/library_panes.h"
#include "content/palette_bar.h"
#include "content/plant_bar.h"
#include "core/app/app_state.h"
#include "core/base/language.h"
#include "core/base/memory.h"
#include "core/edits/selection.h"
#include "core/geometry/plane_geometry.h"
#include "core/ids/command_ids.h"
#include "core/needs/needs_plan_view.h"
#include "core/needs/needs_shell.h"
#include "core/records/document.h"
#include "core/records/layers.h"
#include "core/settings/design_settings.h"
#include "core/win32/message_box.h"
#include "exchange/addon_return.h"
#include "io/design_files.h"
#include "io/file_dialogs.h"
#include "io/recovery_files.h"
#include "io/sun_position.h"
#include "io/undo_ring.h"
#include "plan/view/plan_window.h"
#include "shell/command_families.h"
#include "shell/command_router.h"
#include "shell/design_window.h"
#include "shell/help_centres.h"
#include "shell/pane_layout.h"
#include "shell/plan_tabs.h"
#include "shell/preferences.h"
#include "shell/shell_windows.h"
#include "view3d/window/elevation_windows.h"
#include "view3d/window/scene_views.h"

namespace {

constexpr WORD kExit = IDM_FILE_EXIT, kNew = IDM_FILE_NEW, kOpen = IDM_FILE_OPEN, kClose = IDM_FILE_CLOSE;
constexpr WORD kSave = IDM_FILE_SAVE, kSaveAs = IDM_FILE_SAVE_AS, kOpenNamed = IDM_OPEN_NAMED_DESIGN;
constexpr WORD kSecondInstanceOpen = IDM_OPEN_FORWARDED_DESIGN, kOpenExchange = IDM_OPEN_EXCHANGE_AS_DESIGN;
constexpr WORD kCloseAll = IDM_CLOSE_ALL_DESIGNS;
// The recent designs take the ten ids from the menu's first recent item on.
constexpr WORD kFirstRecent = IDM_FILE_OPEN_RECENT_BROWSE, kLastRecent = IDM_FILE_OPEN_RECENT_BROWSE + 9;
constexpr WORD kClearRecent = IDM_FILE_OPEN_RECENT_CLEAR_RECENT_LIST;
constexpr WORD kPlanLayout2D = IDM_WINDOW_2D_PLAN_VIEW, kPlanViewLayout = IDM_PLAN_VIEW_LAYOUT;
constexpr int kCascadeSteps = 5;
constexpr int kPathSpare = 10;
constexpr uint32_t kNewDesignClearedViewFlags = (1u << 7) | (1u << 8) | (1u << 9);

char g_requestedPath[kFileDialogBufferSize];

// How a design came to be loaded: the after-load sequence differs a little for each.
enum LoadKind { kLoadOpen, kLoadNamed, kLoadSecondInstance, kLoadRecent, kLoadExchange, kLoadCopy };

void SetWaitCursor() {
    SetCursor(LoadCursorA(nullptr, IDC_WAIT));
}

void SetArrowCursor() {
    SetCursor(LoadCursorA(nullptr, IDC_ARROW));
}

void SendToFrame(HWND frame, WORD id) {
    SendMessageA(frame, WM_COMMAND, id, 0);
}

HWND ActiveDesignWindow() {
    if (!g_Windows.mdiClientWindow) {
        return nullptr;
    }
    return reinterpret_cast<HWND>(SendMessageA(g_Windows.mdiClientWindow, WM_MDIGETACTIVE, 0, 0));
}

void Hide3DPaneForFile() {
    if (g_Windows.pane3DWindow) {
        ShowWindow(g_Windows.pane3DWindow, SW_HIDE);
    }
    PositionFloatingPanel(1);
}

// Replaces the design's path by a copy of `path` (with a few bytes to spare); beeps and leaves the
// path null when out of memory.
void SetDesignPath(Document* doc, const char* path) {
    FreeRecord(doc->path);
    doc->path = nullptr;
    size_t length = strlen(path);
    auto* copy = static_cast<char*>(AllocRecord(length + kPathSpare, "Document.path"));
    if (!copy) {
        MessageBeep(MB_OK);
        return;
    }
    memcpy(copy, path, length + 1);
    doc->path = copy;
}

bool CreateNewDesign(HWND frame) {
    DesignSettings* previousSettings = g_App.currentDocument ? g_App.currentDocument->settings : nullptr;
    if (g_Windows.pane3DWindow) {
        LayoutPaletteBar(0);
        ShowWindow(g_Windows.pane3DWindow, SW_HIDE);
        RedrawWindow(frame, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
        PositionFloatingPanel(1);
    }
    g_App.planScrollX = g_App.planScrollY = 0;
    g_App.sceneStale = 1;
    FreeScene3D();
    if (!g_Windows.mdiClientWindow) {
        return false;
    }

    RECT client;
    GetClientRect(g_Windows.mdiClientWindow, &client);
    const int cascade = 4 * g_App.newWindowCascade;
    MDICREATESTRUCTA create = {};
    create.szClass = "DocumentClass";
    create.szTitle = GetLocalizedString("Untitled");
    create.hOwner = g_App.programInstance;
    create.x = create.y = cascade + 1;
    create.cx = client.right - 2 - cascade;
    create.cy = client.bottom - 2 - cascade;
    create.style = WS_VISIBLE | WS_MAXIMIZE | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME;
    HWND window = reinterpret_cast<HWND>(
        SendMessageA(g_Windows.mdiClientWindow, WM_MDICREATE, 0, reinterpret_cast<LPARAM>(&create)));
    g_App.newWindowCascade = static_cast<int16_t>((g_App.newWindowCascade + 1) % kCascadeSteps);
    Document* doc = DocumentOfDesignWindow(window);
    if (!window || !doc) {
        return false;
    }
    if (previousSettings) {
        previousSettings->ViewFlags &= ~kNewDesignClearedViewFlags;
    }
    FreeRecord(doc->path);
    doc->path = nullptr;
    char title[64];
    snprintf(title, sizeof title, "%s%ld", GetLocalizedString("Untitled"), static_cast<long>(g_App.untitledCounter));
    SetWindowTextA(window, title);
    ++g_App.untitledCounter;

    ResetUndoRing();
    if (DesignSettings* s = doc->settings) {
        s->ViewStateA = 0;
        if (s->UnitSystem == kUnitSystemMetric) {
            ApplyMetricDefaults(s);
        }
    }
    ReadScreenColorSettings();
    SetActivePlanLayerMask();
    ReadCrossHairSetting();
    ReadPlantBarSettings();
    if (g_App.plantBarShown) {
        LayoutPlantBar(1);
    }
    ReadAutoSnapSettings();
    ReadLaserAlignSetting();
    ReadSnapSensitivitySetting();
    RedrawWindow(frame, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    return true;
}

// The pristine first window takes the file: the only window ever made, with its three floors
// empty.
bool CurrentWindowIsPristine() {
    if (!g_App.currentDocument || g_App.untitledCounter != 2) {
        return false;
    }
    for (const char* name : {kFirstFloorName, kSecondFloorName, kThirdFloorName}) {
        Layer* floor = FindLayerByName(name);
        if (!floor || floor->FirstObject) {
            return false;
        }
    }
    return true;
}

// Makes the window that receives a file current: the pristine first window, else a new one (always
// a new one when `forceNew`). `*madeNew` tells which. False when no window could be had, so that a
// file never lands in a design that is not meant to receive it.
bool ChooseWindowForFile(HWND frame, bool forceNew, bool* madeNew) {
    *madeNew = false;
    if (!forceNew && CurrentWindowIsPristine()) {
        return true;
    }
    HWND before = ActiveDesignWindow();
    SendToFrame(frame, kNew);
    HWND after = ActiveDesignWindow();
    if (!after || after == before || !g_App.currentDocument) {
        return false;
    }
    *madeNew = true;
    return true;
}

void AfterLoad(HWND frame, LoadKind kind, const char* path) {
    SetArrowCursor();
    Document* doc = g_App.currentDocument;
    const bool openedByUser = kind == kLoadOpen || kind == kLoadNamed || kind == kLoadSecondInstance;
    if (doc && doc->settings) {
        if (openedByUser) {
            if (doc->settings->DocumentOptionB && doc->toolBarWindow && IsWindow(doc->toolBarWindow)) {
                RedrawWindow(doc->toolBarWindow, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
            }
            RedrawWindow(frame, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
        }
        SetSelectionOnFloors(doc->firstLayer, kDeselectObjects, 0);
    }
    float dx = 0.0f, dy = 0.0f;
    if (doc && doc->settings) {
        PolarOffset((doc->settings->CameraHeading + 90.0f) * 0.017453292f, 1000.0f, &dx, &dy);
    }
    UpdateBackdropIfShown(dx, 0.0f, -dy);
    g_App.sceneStale = 1;
    g_App.view3DFrameStale = 1;
    if (g_Windows.view3DWindow) {
        RedrawWindow(g_Windows.view3DWindow, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    }
    ReadScreenColorSettings();
    SetActivePlanLayerMask();
    ResetUndoRing();
    if (openedByUser) {
        AddRecentDesign(path);
    }
    g_App.segmentSelected = 0;
    RebuildPlantBar();
    UpdateSelectedSegmentInfo();
    if (kind != kLoadNamed && doc && doc->statusWindow) {
        RedrawWindow(doc->statusWindow, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    }
    SendToFrame(frame, kPlanViewLayout);
    if (kind == kLoadSecondInstance) {
        WINDOWPLACEMENT placement = {};
        placement.length = sizeof placement;
        if (GetWindowPlacement(frame, &placement) && placement.showCmd != SW_SHOWMAXIMIZED) {
            ShowWindow(frame, SW_RESTORE);
        }
    }
    CheckTopographyFile();
    ApplyWorkingElevation();
    if (g_Windows.statusBarWindow) {
        RedrawWindow(g_Windows.statusBarWindow, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    }
    RedrawDesignViews();
}

// The file did not load, and the reader left the design as it was. Nothing may point at the
// file, or the next Save would overwrite the file the user tried to open: a window made for the
// file is closed, and a reused window gets its own title back (its path was never changed).
void ForgetFailedLoad(HWND window, bool madeNew, const char* previousTitle) {
    Document* doc = DocumentOfDesignWindow(window);
    if (madeNew && g_Windows.mdiClientWindow) {
        if (doc) {
            doc->redoCount = 0;
        }
        if (SendMessageA(window, WM_QUERYENDSESSION, 0, 0)) {
            SendMessageA(g_Windows.mdiClientWindow, WM_MDIDESTROY, reinterpret_cast<WPARAM>(window), 0);
        }
        return;
    }
    SetWindowTextA(window, previousTitle);
}

// Loads `path` into the current design window, which takes `title` as its title and, once the
// file has loaded, `path` as its path. False when the load failed (the reader has shown its
// message); `path` and `title` are then emptied.
bool LoadIntoCurrentWindow(HWND frame, LoadKind kind, char* path, char* title, bool madeNew) {
    Document* doc = g_App.currentDocument;
    if (!g_Windows.planViewWindow || !doc) {
        return false;
    }
    HWND window = GetParent(g_Windows.planViewWindow);
    char previousTitle[256] = "";
    GetWindowTextA(window, previousTitle, sizeof previousTitle);
    SetWindowTextA(window, title);
    SetWaitCursor();
    bool loaded = kind == kLoadExchange ? LoadAddonReturnFile(path) : LoadDesignFile(path);
    if (loaded) {
        SetDesignPath(doc, path);
    } else {
        path[0] = '\0';
        title[0] = '\0';
        MessageBeep(MB_OK);
        SetArrowCursor();
        ForgetFailedLoad(window, madeNew, previousTitle);
        return false;
    }
    AfterLoad(frame, kind, path);
    return true;
}

void OpenFromDialog(HWND frame) {
    if (g_App.currentDocument && g_Windows.planViewWindow) {
        SendToFrame(frame, kPlanLayout2D);
    }
    g_App.openingFileIntoNewWindow = 1;
    g_App.suppressQuickStart = 1;
    Hide3DPaneForFile();
    char path[kFileDialogBufferSize] = "*.QRO;*.QDV;*.QSH";
    char title[kFileDialogBufferSize] = "";
    PrepareDesignOpenDialog(frame);
    bool madeNew = false;
    if (ChooseOpenFile(frame, path, title) && ChooseWindowForFile(frame, false, &madeNew)) {
        if (IsQuickStartMode()) {
            LeaveQuickStartMode(0);
        }
        SendToFrame(frame, kPlanViewLayout);
        LoadIntoCurrentWindow(frame, kLoadOpen, path, title, madeNew);
    }
    RestoreProgramDirectory();
    g_App.openingFileIntoNewWindow = 0;
}

void OpenNamedFile(HWND frame, LPARAM lParam) {
    const char* named = reinterpret_cast<const char*>(lParam);
    if (!named || !named[0]) {
        return;
    }
    lstrcpynA(g_requestedPath, named, sizeof g_requestedPath);
    g_App.openingFileIntoNewWindow = 1;
    g_App.suppressQuickStart = 1;
    char path[kFileDialogBufferSize];
    char title[kFileDialogBufferSize];
    lstrcpynA(path, named, sizeof path);
    lstrcpynA(title, named, sizeof title);
    bool madeNew = false;
    if (ChooseWindowForFile(frame, false, &madeNew)) {
        if (IsQuickStartMode()) {
            LeaveQuickStartMode(0);
        }
        LoadIntoCurrentWindow(frame, kLoadNamed, path, title, madeNew);
    }
    g_App.openingFileIntoNewWindow = 0;
}

void OpenFromSecondInstance(HWND frame, LPARAM lParam) {
    g_App.openingFileIntoNewWindow = 1;
    g_App.suppressQuickStart = 1;
    Hide3DPaneForFile();
    char prefs[MAX_PATH];
    bool ours = static_cast<uint32_t>(lParam) == g_App.installationNumber && g_App.sharedDataFolder &&
                snprintf(prefs, sizeof prefs, "%s%s", g_App.sharedDataFolder, g_App.prefsFileName) < MAX_PATH;
    if (ours) {
        char path[kFileDialogBufferSize];
        char title[kFileDialogBufferSize];
        GetPrivateProfileStringA("CmdLine", "Open", "empty", path, 511, prefs);
        if (lstrcmpA(path, "empty") != 0) {
            lstrcpynA(title, path, sizeof title);
            bool madeNew = false;
            if (ChooseWindowForFile(frame, false, &madeNew)) {
                if (IsQuickStartMode()) {
                    LeaveQuickStartMode(0);
                }
                LoadIntoCurrentWindow(frame, kLoadSecondInstance, path, title, madeNew);
            }
            WritePrivateProfileStringA("CmdLine", "Open", "empty", prefs);
        }
    }
    g_App.openingFileIntoNewWindow = 0;
}

// Tells that a design file cannot be read, naming it as `shownName`.
void ShowCannotOpenFile(const char* shownName) {
    char text[kFileDialogBufferSize + 128];
    snprintf(text, sizeof text,
             GetLocalizedString("Unable to open file: %s.\r\n\r\nPlease check that the file exists and try again."),
             shownName);
    ShowMessageBox(nullptr, text, g_App.messageCaption, MB_OK | MB_ICONWARNING | MB_TASKMODAL);
}

bool FileCanBeRead(const char* path) {
    HANDLE file = CreateFileA(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        return false;
    }
    CloseHandle(file);
    return true;
}

void OpenRecentDesign(HWND frame, int n) {
    g_App.openingFileIntoNewWindow = 1;
    g_App.suppressQuickStart = 1;
    char path[kFileDialogBufferSize];
    GetRecentDesignPath(path, sizeof path, n);
    if (lstrcmpiA(path, kBrowseEntry) == 0) {
        SendToFrame(frame, kOpen);
    } else if (path[0]) {
        if (!FileCanBeRead(path)) {
            ShowCannotOpenFile(path);
        } else {
            bool madeNew = false;
            if (ChooseWindowForFile(frame, true, &madeNew)) {
                char title[kFileDialogBufferSize];
                lstrcpynA(title, path, sizeof title);
                LoadIntoCurrentWindow(frame, kLoadRecent, path, title, madeNew);
            }
        }
    }
    g_App.openingFileIntoNewWindow = 0;
}

void AskToClearRecentDesigns() {
    if (!g_App.userDataFolder) {
        return;
    }
    int answer = ShowMessageBox(nullptr, "Are you sure you want to remove all entries from the Recent Designs list?",
                                g_App.messageCaption, MB_YESNOCANCEL | MB_ICONQUESTION | MB_TASKMODAL);
    if (answer == IDYES) {
        ClearRecentDesigns();
    }
}

void OpenExchangeFile(HWND frame) {
    char path[kFileDialogBufferSize] = "*.QXF";
    char title[kFileDialogBufferSize] = "";
    PrepareExchangeOpenDialog(frame);
    bool madeNew = false;
    if (ChooseOpenFile(frame, path, title) && ChooseWindowForFile(frame, false, &madeNew)) {
        LoadIntoCurrentWindow(frame, kLoadExchange, path, title, madeNew);
    }
}

// Writes the design to `path`; the outcome is what saveFailed says afterwards, whatever the
// writer did with the flag.
bool WriteDesign(Document* doc, const char* path) {
    SetWaitCursor();
    bool saved = SaveDesignFile(path);
    g_App.saveFailed = saved ? 0 : 1;
    if (saved) {
        doc->redoCount = 0;
        DeleteRecoveryCopy(doc);
        doc->storedName[0] = '\0';
    } else {
        MessageBeep(MB_OK);
    }
    SetArrowCursor();
    return saved;
}

void SaveDesignAs(HWND frame) {
    Document* doc = g_App.currentDocument;
    if (!doc || !g_Windows.planViewWindow) {
        return;
    }
    PrepareDesignSaveDialog(frame);
    char path[kFileDialogBufferSize];
    char title[kFileDialogBufferSize] = "";
    if (doc->path) {
        lstrcpynA(path, doc->path, sizeof path);
    } else if (doc->storedName[0]) {
        lstrcpynA(path, doc->storedName, sizeof path);
    } else {
        snprintf(path, sizeof path, GetLocalizedString("Design%d.QRO"), g_App.designNameCounter);
    }
    if (!ChooseSaveFile(frame, path, title)) {
        g_App.saveFailed = 1;
        return;
    }
    if (!doc->path) {
        g_App.designNameCounter = static_cast<int16_t>(g_App.designNameCounter >= 99 ? 1 : g_App.designNameCounter + 1);
    }
    SetWindowTextA(GetParent(g_Windows.planViewWindow), title);
    SetDesignPath(doc, path);
    bool saved = WriteDesign(doc, path);
    if (saved) {
        AddRecentDesign(path);
    }
    RestoreProgramDirectory();
}

void SaveDesign(HWND frame) {
    Document* doc = g_App.currentDocument;
    if (!doc || !g_Windows.planViewWindow) {
        return;
    }
    if (!doc->path) {
        SaveDesignAs(frame);
        return;
    }
    char path[kFileDialogBufferSize];
    lstrcpynA(path, doc->path, sizeof path);
    WriteDesign(doc, path);
    // A failed save also forgets the name the design carried from a recovery or undo file.
    doc->storedName[0] = '\0';
}

void CloseActiveDesign() {
    HWND active = ActiveDesignWindow();
    if (active && SendMessageA(active, WM_QUERYENDSESSION, 0, 0)) {
        SendMessageA(g_Windows.mdiClientWindow, WM_MDIDESTROY, reinterpret_cast<WPARAM>(active), 0);
    }
}

} // namespace

// Opens a design that comes with the program (a tutorial design, a sample plan) in a new window of
// its own, untitled: the window is captioned with the file's name and the design has no path, so
// Save asks for a name instead of overwriting the installed file. A design opened so joins no
// recent list. Failures name the file as `shownName`; a file that does not load leaves the new
// empty design open.
void OpenDesignCopy(const char* path, const char* shownName) {
    HWND frame = g_Windows.frameWindow;
    if (!path || !path[0] || !g_App.programFolder || !frame) {
        return;
    }
    if (!FileCanBeRead(path)) {
        ShowCannotOpenFile(shownName);
        return;
    }
    g_App.openingFileIntoNewWindow = 1;
    PositionFloatingPanel(1);
    SendToFrame(frame, kNew);
    SendToFrame(frame, kPlanViewLayout);
    if (IsQuickStartMode()) {
        LeaveQuickStartMode(0);
    }
    Document* doc = g_App.currentDocument;
    if (g_Windows.planViewWindow && doc) {
        const char* name = strrchr(path, '\\');
        name = name ? name + 1 : path;
        SetWindowTextA(GetParent(g_Windows.planViewWindow), name);
        FreeRecord(doc->path);
        doc->path = nullptr;
        SetWaitCursor();
        char loaded[kFileDialogBufferSize];
        lstrcpynA(loaded, path, sizeof loaded);
        if (LoadDesignFile(loaded)) {
            lstrcpynA(doc->storedName, name, sizeof doc->storedName);
            AfterLoad(frame, kLoadCopy, loaded);
        } else {
            MessageBeep(MB_OK);
            SetArrowCursor();
        }
    }
    RestoreProgramDirectory();
    g_App.openingFileIntoNewWindow = 0;
}

void OpenDesignInNewWindow(const char* path) {
    OpenDesignCopy(path, path);
}

const char* LastRequestedDesignPath() {
    return g_requestedPath;
}

BOOL CALLBACK CloseDesignWindowEnumProc(HWND window, LPARAM) {
    // Only the MDI client's direct children are design windows; their own children are skipped.
    if (GetParent(window) != g_Windows.mdiClientWindow || GetWindow(window, GW_OWNER)) {
        return TRUE;
    }
    if (!SendMessageA(window, WM_QUERYENDSESSION, 0, 0)) {
        return FALSE;
    }
    SendMessageA(g_Windows.mdiClientWindow, WM_MDIDESTROY, reinterpret_cast<WPARAM>(window), 0);
    return TRUE;
}

bool HandleFileCommand(HWND frame, WORD id, LPARAM lParam) {
    switch (id) {
    case kExit:
        SendMessageA(frame, WM_CLOSE, 0, 0);
        break;
    case kNew:
        CreateNewDesign(frame);
        break;
    case kOpen:
        OpenFromDialog(frame);
        break;
    case kClose:
        CloseActiveDesign();
        break;
    case kSave:
        g_App.saveFailed = 0;
        SaveDesign(frame);
        break;
    case kSaveAs:
        g_App.saveFailed = 0;
        SaveDesignAs(frame);
        break;
    case kOpenNamed:
        OpenNamedFile(frame, lParam);
        break;
    case kSecondInstanceOpen:
        OpenFromSecondInstance(frame, lParam);
        break;
    case kOpenExchange:
        OpenExchangeFile(frame);
        break;
    case kCloseAll:
        if (g_Windows.mdiClientWindow) {
            EnumChildWindows(g_Windows.mdiClientWindow, CloseDesignWindowEnumProc, 0);
        }
        break;
    case kClearRecent:
        AskToClearRecentDesigns();
        break;
    default:
        if (id >= kFirstRecent && id <= kLastRecent) {
            OpenRecentDesign(frame, id - kFirstRecent);
        }
        break;
    }
    return true;
}
