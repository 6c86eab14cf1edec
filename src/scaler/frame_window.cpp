// The scaler's frame window: class registration, creation of its children, and the commands of
// the run, which the program sends itself one inside the other.
#include "scaler/frame_window.h"

#include <commctrl.h>

#include <cstdio>
#include <cstring>

#include "core/base/memory.h"
#include "core/settings/design_settings.h"
#include "core/win32/message_box.h"
#include "scaler/design_settings.h"
#include "scaler/document.h"
#include "scaler/document_view.h"
#include "scaler/document_window.h"
#include "scaler/floors.h"
#include "scaler/image_object.h"
#include "scaler/object_walks.h"
#include "scaler/offscreen_view.h"
#include "scaler/scaler_command_ids.h"
#include "scaler/scaler_state.h"
#include "scaler/scaling_run.h"
#include "scaler/scene_lists.h"
#include "scaler/selection.h"
#include "scaler/status_bar.h"
#include "scaler/tool_panes.h"
#include "scaler/window_services.h"

namespace scaler {

namespace {

constexpr char kFrameTitle[] = "Quarn BMP Scaler";
constexpr char kNoDesignQuestion[] =
    "No design windows are open.  To use this option, you must either open an existing design, or create a new "
    "design.  Would you like to create a new design?";
constexpr int kMdiClientId = 1;
// Document windows are numbered from here by the MDI client. The range must stay clear of the
// frame's other child and command ids.
constexpr UINT kFirstDocumentChildId = 25000;
constexpr int kToolBarId = 9;
constexpr int kPane3DId = 11;
constexpr int kStatusBarId = 12;
constexpr int kStatusBarHeight = 17;
constexpr int kOffScreen = 10000;          // a coordinate that puts a window out of sight
constexpr int16_t kStartLibraryCategory = 5246;

// Class style letters of the class table.
constexpr UINT H = CS_HREDRAW, V = CS_VREDRAW, D = CS_DBLCLKS, O = CS_OWNDC, S = CS_SAVEBITS, B = CS_BYTEALIGNWINDOW;

// One row of the class table that RegisterPhotrelClasses walks. A row without a procedure is still
// registered, with DefWindowProcA.
struct ClassEntry {
    const char* name;
    UINT style;
    int extraBytes;
    int background;           // system colour index, or -1 for the render window's own colour
    LPCSTR cursor;
    WNDPROC procedure;        // null: the program never makes a window of the class
};

// Room for one pointer or handle at index 0 of a window's extra bytes. The document window and the
// view keep their links there, so their classes can't do without it.
constexpr int kPointerBytes = (int)sizeof(LONG_PTR);

// Row i shares its index with g_ClassBrushes. The O in MainClass matters beyond drawing speed: the
// view's origin, brush and text mode are set once and persist only in a device context of its own.
const ClassEntry kClasses[] = {
    {"FrameClass", H | V, 0, COLOR_BTNFACE, IDC_ARROW, PhotrelFrameWndProc},
    {"DocumentClass", H | V, kPointerBytes, COLOR_BTNFACE, IDC_ARROW, DocumentWndProc},
    {"MainClass", H | V | D | O | B, kPointerBytes, COLOR_BTNSHADOW, IDC_ARROW, MainWndProc},
    {"ToolbarClass", H | V | O, kPointerBytes, COLOR_BTNFACE, IDC_ARROW, ToolbarWndProc},
    {"SymbarClass", H | V | O, kPointerBytes, COLOR_BTNFACE, IDC_ARROW, nullptr},
    {"SymEntryClass", D, kPointerBytes, COLOR_BTNFACE, IDC_ARROW, nullptr},
    {"MiscClass", H | V | O, kPointerBytes, COLOR_BTNFACE, IDC_ARROW, StatusStripWindowProc},
    {"ToolClass", D, kPointerBytes, COLOR_BTNFACE, IDC_ARROW, ToolWndProc},
    {"ToolPaneClass", D, kPointerBytes, COLOR_BTNFACE, IDC_ARROW, ToolPaneWndProc},
    {"SnapPaneClass", D, kPointerBytes, COLOR_BTNFACE, IDC_ARROW, nullptr},
    {"ReadoutPaneClass", O, kPointerBytes, COLOR_BTNFACE, IDC_ARROW, ReadoutPaneWndProc},
    {"PatternPaneClass", 0, kPointerBytes, COLOR_BTNFACE, IDC_ARROW, nullptr},
    {"ToolTabClass", D, kPointerBytes, COLOR_BTNFACE, IDC_ARROW, nullptr},
    {"RenderClass", H | V | D | O | S | B, kPointerBytes, -1, IDC_ARROW, RenderWndProc},
    {"OmbrelClass", H | V | O | S | B, kPointerBytes, COLOR_BTNFACE, IDC_ARROW, OmbrelWndProc},
    {"StatusBarClass", H | V | O, kPointerBytes, COLOR_BTNFACE, IDC_ARROW, StatusBarWndProc},
    {"PopListClass", H | V | O, kPointerBytes, COLOR_BTNFACE, IDC_ARROW, nullptr},
    {"PopEntryClass", D, kPointerBytes, COLOR_BTNFACE, IDC_ARROW, nullptr},
    {"ElevationPaneClass", H | V | O | S, kPointerBytes, COLOR_BTNFACE, IDC_SIZENS, nullptr},
    {"ElevationArrowClass", H | V | O, kPointerBytes, COLOR_BTNFACE, IDC_ARROW, nullptr},
    {"SlicePaneClass", H | V | O | S, kPointerBytes, COLOR_BTNFACE, IDC_SIZENS, nullptr},
    {"SliceTrackClass", H | V | O, kPointerBytes, COLOR_BTNFACE, IDC_ARROW, nullptr},
};

// The panes the frame makes, in order: kind, first id, count, place, size, child id, and how it
// is shown (1 without activation, 0 left hidden, -1 hidden explicitly).
struct PaneEntry {
    PaneRecord record;
    int x;
    int y;                    // kBelowBottom: 22 above the client's bottom
    int width;
    int height;
    int childId;
    int show;
};

// A marker compared for equality, not a coordinate used as it stands. A pane can't therefore be
// placed at a literal y of -22.
constexpr int kBelowBottom = -22;

// The kind in each record is also the index under which the host is stored. The first row, kind 1
// with ids from 200, is the pane in which ReturnToSelectionTool looks for its button.
const PaneEntry kPanes[] = {
    {{1, 200, 3}, 0, 27, 21, 76, 2, 1},
    {{15, 7400, 8}, 21, 0, 275, 28, 104, 0},
    {{18, 7700, 5}, 21, 0, 176, 28, 107, 1},
    {{5, 600, 1}, kOffScreen, kBelowBottom, 100, 23, 110, 0},
    {{19, 7800, 6}, kOffScreen, 0, 209, 31, 111, 0},
    {{33, 3500, 4}, 21, kOffScreen, 143, 28, 108, 0},
    {{30, 3300, 1}, 0, 109, 21, 32, 5, -1},
};

// The commands that work without a document or a view window.
bool WorksWithoutDocument(uint16_t command) {
    // The new-document command has to be listed, or the first design could never be made. The two
    // closing commands are listed so that the frame can close with no design open instead of
    // asking for one.
    switch (command) {
    case IDM_SCALER_CLOSE_FRAME:
    case IDM_SCALER_NEW_DOCUMENT:
    case IDM_SCALER_OPEN_DESIGN:
    case IDM_SCALER_LIBRARY_CLOSE:
    case IDM_SCALER_LIBRARY_OPEN:
    case IDM_SCALER_LIBRARY_NEW:
    case IDM_SCALER_OPEN_TEMPLATE:
    case IDM_SCALER_NEW_VIEW:
    case IDM_SCALER_CLOSE_ALL:
        return true;
    default:
        return false;
    }
}

// One brush for each row of kClasses, kept so that UnregisterPhotrelClasses can release it. Null
// marks a row that wasn't reached or was already released.
HBRUSH g_ClassBrushes[sizeof kClasses / sizeof kClasses[0]];

void PutOnTop(HWND window) {
    if (window) {
        // Changes only the stacking order: place, size and activation stay as they are.
        SetWindowPos(window, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    }
}

void FillTextFont(LOGFONTA* font, int height) {
    *font = {};
    // A positive height is matched by GDI against the character cell, a negative one would be
    // matched against the letters alone.
    font->lfHeight = height;
    font->lfItalic = TRUE;
    font->lfCharSet = ANSI_CHARSET;
    font->lfPitchAndFamily = 52;
    strcpy(font->lfFaceName, "Arial");
}

// Runs inside the frame's WM_CREATE, when g_Frame.frame is already set. Each handle is stored as
// it is made, and a window that can't be made leaves null in its place.
void CreateFrameChildren(HWND frame) {
    // Windows gives the same number to every program that registers the same text, which is what
    // lets another process understand these two messages when they are broadcast.
    g_Run.doneMessage = RegisterWindowMessageA("SCALER DONE");
    g_Run.errorMessage = RegisterWindowMessageA("SCALER ERROR");

    // There is no window menu to list the documents in. The client is made with size 0 and gets
    // its real size from DefFrameProcA when the frame handles WM_SIZE.
    CLIENTCREATESTRUCT client = {nullptr, kFirstDocumentChildId};
    g_Frame.mdiClient = CreateWindowExA(0, "MDICLIENT", nullptr,
                                        WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | WS_BORDER, 0, 0, 0,
                                        0, frame, (HMENU)(INT_PTR)kMdiClientId, g_Run.instance, &client);
    if (g_Frame.mdiClient) {
        // This replaces the background for the whole MDICLIENT class in this process. The brush
        // belongs to the system and must not be deleted.
        SetClassLongPtrA(g_Frame.mdiClient, GCLP_HBRBACKGROUND, (LONG_PTR)GetSysColorBrush(COLOR_BTNSHADOW));
    }
    g_Frame.toolTip = CreateWindowExA(0, TOOLTIPS_CLASSA, nullptr, WS_POPUP | TTS_ALWAYSTIP, CW_USEDEFAULT,
                                      CW_USEDEFAULT, 10, 10, frame, nullptr, g_Run.instance, nullptr);
    // Created tiny and without WS_VISIBLE, so the tool bar isn't seen until something sizes and
    // shows it.
    g_Frame.toolBar = CreateWindowExA(0, "ToolbarClass", "", WS_CHILD | WS_CLIPCHILDREN | WS_CLIPSIBLINGS, -1, -1, 1,
                                      1, frame, (HMENU)(INT_PTR)kToolBarId, g_Run.instance, nullptr);
    PutOnTop(g_Frame.toolBar);

    RECT area = {};
    GetClientRect(frame, &area);
    for (const PaneEntry& pane : kPanes) {
        // In a client area 700 high, a pane marked kBelowBottom is placed at y 678.
        const int y = pane.y == kBelowBottom ? area.bottom - 22 : pane.y;
        HWND host = CreateToolWindow(&pane.record, pane.x, y, pane.width, pane.height, pane.childId, frame);
        // Stored by kind, so paneHosts has to reach index 33, the highest kind in the table.
        g_Frame.paneHosts[pane.record.kind] = host;
        if (host && pane.show > 0) {
            ShowWindow(host, SW_SHOWNA);
        } else if (host && pane.show < 0) {
            ShowWindow(host, SW_HIDE);
        }
    }

    // Visible as far as Windows is concerned, but placed out of sight at 10000.
    g_Frame.pane3D = CreateWindowExA(WS_EX_TOOLWINDOW | WS_EX_WINDOWEDGE, "OmbrelClass", "Quarn Ombrel",
                                     WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | WS_CAPTION |
                                         WS_SYSMENU | WS_THICKFRAME,
                                     kOffScreen, kOffScreen, 100, 100, frame, (HMENU)(INT_PTR)kPane3DId,
                                     g_Run.instance, nullptr);
    PutOnTop(g_Frame.pane3D);
    // Starting at -1 with a width of the client plus 2 pushes the left and right edges one pixel
    // out of the client area.
    g_Frame.statusBar = CreateWindowExA(WS_EX_CLIENTEDGE, "StatusBarClass", "",
                                        WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN, -1,
                                        area.bottom - kStatusBarHeight, area.right + 2, kStatusBarHeight, frame,
                                        (HMENU)(INT_PTR)kStatusBarId, g_Run.instance, nullptr);
    PutOnTop(g_Frame.statusBar);
    g_Frame.libraryCategory = kStartLibraryCategory;
    g_Frame.libraryViewMode = 1;
}

// Command 2: a new document window in the MDI client, cascaded, titled "Untitled" and its number.
void OpenNewDocument(HWND frame) {
    // Lists of the design shown so far are released before a new document becomes current.
    FreeAllDisplayLists();
    RECT area = {};
    GetClientRect(g_Frame.mdiClient, &area);
    const int k = g_Frame.cascade;
    MDICREATESTRUCTA create = {};
    create.szClass = "DocumentClass";
    create.szTitle = "Untitled";
    create.hOwner = g_Run.instance;
    // Each step moves the window by 4 and shrinks it to match. For k = 2 it starts at 9 and its
    // width is the client's less 10.
    create.x = 4 * k + 1;
    create.y = 4 * k + 1;
    create.cx = area.right - 4 * k - 2;
    create.cy = area.bottom - 4 * k - 2;
    create.style = WS_VISIBLE | WS_MAXIMIZE | WS_OVERLAPPEDWINDOW;
    // Sent, so DocumentWndProc has already built the view, the floors and the settings when the
    // handle comes back, and g_View.document can be used below.
    HWND window = (HWND)SendMessageA(g_Frame.mdiClient, WM_MDICREATE, 0, (LPARAM)&create);
    // Runs through 0 to 4 and then starts over.
    g_Frame.cascade = (int16_t)(k >= 4 ? 0 : k + 1);
    if (g_View.document) {
        FreeRecord(g_View.document->fileName);
        g_View.document->fileName = nullptr;
    }
    if (window) {
        char title[64];
        snprintf(title, sizeof title, "Untitled%ld", (long)g_Frame.documentCounter);
        SetWindowTextA(window, title);
    }
    g_Frame.documentCounter++;
    // Both commands are handled before this function returns. The second sets up the view and in
    // turn sends the command that places the source, so that work runs nested inside this call.
    SendMessageA(frame, WM_COMMAND, IDM_SCALER_AFTER_NEW_DOCUMENT, 0);
    SendMessageA(frame, WM_COMMAND, IDM_SCALER_NEW_VIEW, 0);
}

// Command 5149: the plan seen from above, at the saved zoom, on the current floor's top view.
void ShowPlanView() {
    Document* document = g_View.document;
    DesignSettings* settings = CurrentSettings();
    // Any other tool is dropped first, so the plan view starts with the selection tool.
    ReturnToSelectionTool(1);
    if (settings) {
        settings->ViewPlane = 2;
    }
    SetTopViewProjection();
    // Recentres the origin, pan and scroll bars even when the same floor stays on view.
    ResetDocumentView();
    if (settings) {
        settings->PlanZoom = settings->PrintZoom;
    }
    // Creates the top view the first time it is needed. The result is null without a document or
    // when memory is short.
    Layer* viewFloor = GetViewLayer(IDM_SCALER_PLAN_VIEW);
    // Activation, deactivation and minimizing all send this command, so the visibility flags are
    // touched and a repaint requested only when another floor comes into view.
    if (document && viewFloor && viewFloor != document->viewFloor) {
        document->viewFloor = viewFloor;
        ResetViewFloors(viewFloor);
        InvalidateDocumentView();
    }
}

// Command 5387: the new view's settings, nothing selected, then the source is placed.
void SetUpNewView(HWND frame) {
    Document* document = g_View.document;
    DesignSettings* settings = CurrentSettings();
    // The new-view command is let through without a document, so the check has to be made here.
    if (!g_View.view || !document || !settings) {
        return;
    }
    // Comes first because the code below, and the placing of the source at the end, work with
    // these settings.
    ApplyNewViewSettings(settings);
    // The three paths go back to their default names, so none from an earlier view is left when
    // the source is placed.
    strcpy(g_Run.imagePath, "Untitled.bmp");
    strcpy(g_Run.colourListPath, "Untitled.qcc");
    strcpy(g_Run.overlayMaskPath, "Untitled.qom");
    if (settings->DocumentOptionB && document->toolBar) {
        InvalidateRect(document->toolBar, nullptr, TRUE);
    }
    InvalidateRect(frame, nullptr, TRUE);
    SetSelectionOnFloors(document->firstFloor, kDeselect, 0);
    // The extent of the scene, which the camera hooks would frame.
    float box[6] = {32000.0f, 32000.0f, 32000.0f, -32000.0f, -32000.0f, -32000.0f};
    // The box starts inside out, with its low ends at 32000 and its high ends at -32000, so the
    // first coordinates met can replace both. A design with no objects leaves it that way.
    for (Layer* floor = document->firstFloor; floor; floor = floor->next) {
        ExtendFloorExtent3D(floor, 1, box, 0);
    }
    NoOp3DHook(settings->EyePosition[0], settings->EyePosition[1], settings->EyePosition[2]);
    UpdateBackdropIfShown();
    if (g_Render.renderWindow) {
        InvalidateRect(g_Render.renderWindow, nullptr, TRUE);
    }
    // Sent last, when the settings are fresh and nothing is selected. It returns after
    // PlaceSourcePicture has run.
    SendMessageA(frame, WM_COMMAND, IDM_SCALER_PLACE_SOURCE, 0);
}

// Command 9000: every document window is asked to close (owned windows are left alone).
void CloseAllDocuments() {
    HWND children[64];
    int count = 0;
    // The handles are collected before any window is closed, because closing destroys windows and
    // would break a walk from sibling to sibling. One call takes at most 64 children.
    for (HWND child = GetWindow(g_Frame.mdiClient, GW_CHILD); child && count < 64;
         child = GetWindow(child, GW_HWNDNEXT)) {
        children[count++] = child;
    }
    for (int i = 0; i < count; i++) {
        // Closing one window may already have destroyed another in the list, so each handle is
        // checked again.
        if (IsWindow(children[i])) {
            AskChildWindowToClose(children[i], 0);
        }
    }
}

} // namespace

void BuildHelpFilePath(char* buffer, size_t size) {
    // The working folder is expected without a closing backslash, since one is added here. A
    // result too long for the buffer is cut and still ends in a zero.
    snprintf(buffer, size, "%s\\PlugIns\\Photrel\\Photrel.chm", g_Run.workingFolder);
}

// Call before any window is made. It returns 0 at the first class that can't be registered and
// leaves the earlier ones registered, and UnregisterPhotrelClasses copes with such a partly filled
// table.
int RegisterPhotrelClasses(HINSTANCE instance) {
    BuildHelpFilePath(g_Run.helpPath, sizeof g_Run.helpPath);
    FillTextFont(&g_Run.smallTextFont, 16);
    FillTextFont(&g_Run.largeTextFont, 28);
    HICON icon = LoadIconA(instance, MAKEINTRESOURCEA(1));
    for (size_t i = 0; i < sizeof kClasses / sizeof kClasses[0]; i++) {
        const ClassEntry& entry = kClasses[i];
        // A negative index selects the fixed pale colour. Other rows take the system colour as it
        // is at this moment, so a later change of theme doesn't reach these brushes.
        g_ClassBrushes[i] = CreateSolidBrush(entry.background < 0 ? RGB(248, 248, 255) : GetSysColor(entry.background));
        WNDCLASSA wc = {};
        wc.style = entry.style;
        wc.lpfnWndProc = entry.procedure ? entry.procedure : DefWindowProcA;
        wc.cbWndExtra = entry.extraBytes;
        wc.hInstance = instance;
        wc.hIcon = icon;
        // The null instance asks for one of the system's own cursors, which needn't be freed.
        wc.hCursor = LoadCursorA(nullptr, entry.cursor);
        wc.hbrBackground = g_ClassBrushes[i];
        wc.lpszClassName = entry.name;
        if (!RegisterClassA(&wc)) {
            return 0;
        }
    }
    return 1;
}

void UnregisterPhotrelClasses(HINSTANCE instance) {
    // Windows refuses to unregister a class while a window of it exists, so the frame and its
    // children must be gone by now.
    for (size_t i = 0; i < sizeof kClasses / sizeof kClasses[0]; i++) {
        UnregisterClassA(kClasses[i].name, instance);
        if (g_ClassBrushes[i]) {
            DeleteObject(g_ClassBrushes[i]);
            g_ClassBrushes[i] = nullptr;
        }
    }
}

HWND CreatePhotrelFrame() {
    // The margins match the position, which centres the restored window: a screen of 1920 by 1080
    // gives 1710 by 930 at (105, 75). Without WS_VISIBLE the frame stays hidden until it is shown
    // elsewhere.
    const int width = g_Run.screenWidth - 210;
    const int height = g_Run.screenHeight - 150;
    g_Frame.frame = CreateWindowExA(0, "FrameClass", kFrameTitle,
                                    WS_OVERLAPPEDWINDOW | WS_MAXIMIZE | WS_CLIPCHILDREN | WS_CLIPSIBLINGS, 105, 75,
                                    width, height, nullptr, nullptr, g_Run.instance, nullptr);
    return g_Frame.frame;
}

LRESULT CALLBACK PhotrelFrameWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CREATE:
        // CreateWindowExA hasn't returned yet, so the handle is stored here for code that needs
        // the frame while its children are being made.
        g_Frame.frame = window;
        CreateFrameChildren(window);
        return 0;
    case WM_COMMAND:
        // A command reported as not handled goes on to DefFrameProcA, which also serves the MDI
        // child window commands.
        if (HandlePhotrelCommand(window, LOWORD(wParam), lParam)) {
            return 0;
        }
        break;
    case WM_CLOSE:
    case WM_QUERYENDSESSION:
        FlushPendingRedraws();
        SendMessageA(window, WM_COMMAND, IDM_SCALER_CLOSE_ALL, 0);
        // The documents were asked to close just before. If one is still there, the answer 0 keeps
        // the frame open, and for WM_QUERYENDSESSION it refuses the end of the session.
        if (g_Frame.mdiClient && GetWindow(g_Frame.mdiClient, GW_CHILD)) {
            return 0;
        }
        break;
    case WM_DESTROY:
        // Reached when the frame is really destroyed and also when CloseDocumentWindow sends the
        // message by hand. Either way the message loop ends.
        PostQuitMessage(0);
        return 0;
    case WM_NCDESTROY:
        // By now the child windows are gone. Clearing the handles makes later checks, such as the
        // one in SendFrameCommand, skip the frame.
        if (g_Frame.frame == window) {
            g_Frame.frame = nullptr;
            g_Frame.mdiClient = nullptr;
        }
        break;
    case WM_ACTIVATEAPP:
        g_Frame.appActive = wParam ? 1 : 0;
        // Waiting redraws are carried out when the user switches to another program.
        if (!wParam) {
            FlushPendingRedraws();
        }
        break;
    default:
        break;
    }
    return DefFrameProcA(window, g_Frame.mdiClient, message, wParam, lParam);
}

// Returns true when the command was dealt with here. False lets the frame procedure pass it on to
// the default handling.
bool HandlePhotrelCommand(HWND frame, uint16_t command, LPARAM) {
    if ((!g_View.document || !g_View.view) && !WorksWithoutDocument(command)) {
        if (ShowMessageBox(frame, kNoDesignQuestion, g_Run.caption, MB_TASKMODAL | MB_ICONQUESTION | MB_YESNO) ==
            IDYES) {
            // Posted rather than sent, so the new design is made after the present command has
            // unwound. The command that raised the question is not repeated.
            PostMessageA(frame, WM_COMMAND, IDM_SCALER_NEW_DOCUMENT, 0);
        }
        return false;
    }
    switch (command) {
    case IDM_SCALER_CLOSE_FRAME:
        SendMessageA(frame, WM_CLOSE, 0, 0);
        return true;
    case IDM_SCALER_NEW_DOCUMENT:
        OpenNewDocument(frame);
        return true;
    case IDM_SCALER_PLAN_VIEW:
        ShowPlanView();
        return true;
    case IDM_SCALER_PLACE_SOURCE:
        PlaceSourcePicture(frame);
        return true;
    case IDM_SCALER_NEW_VIEW:
        SetUpNewView(frame);
        return true;
    case IDM_SCALER_PLAN_STATE_FIRST:
        // The library pane of the first plan state: no library or plant pane exists here.
        return true;
    case IDM_SCALER_RENDER_AND_SAVE:
        RenderAndSaveCommand(frame);
        return true;
    case IDM_SCALER_CLOSE_ALL:
        CloseAllDocuments();
        return true;
    default:
        break;
    }
    // A command without a case is offered to the active document window, and the result is still
    // false, so the default frame handling sees it as well.
    if (command != 0 && g_Frame.mdiClient) {
        HWND active = (HWND)SendMessageA(g_Frame.mdiClient, WM_MDIGETACTIVE, 0, 0);
        if (active) {
            SendMessageA(active, WM_COMMAND, command, 0);
        }
    }
    return false;
}

void SetPhotrelWindowTitle(const char* path) {
    if (!g_Frame.frame || !path) {
        return;
    }
    // Only the part after the last backslash is shown: C:\Pics\Cat.bmp puts [Cat.bmp] in the
    // title. A path without a backslash is shown whole.
    const char* slash = strrchr(path, '\\');
    char title[kScalerPathSize + 32];
    snprintf(title, sizeof title, "Quarn Verdalin - [%s]", slash ? slash + 1 : path);
    SetWindowTextA(g_Frame.frame, title);
}

} // namespace scaler
