// The Green Information Center: its tip entries, the choice of an object's tip, the page it shows
// and its window. A workshop object's description comes from the design, so it is escaped before it
// goes into a page, and that page is always a new file of its own.
#include "shell/green_info_center.h"

#include <cstdio>
#include <cstring>
#include <new>
#include <string>

#include "core/app/app_state.h"
#include "core/base/language.h"
#include "core/ids/object_kinds.h"
#include "core/needs/needs_plan_view.h"
#include "core/needs/needs_shell.h"
#include "core/records/plan_object.h"
#include "core/win32/message_box.h"
#include "building/walls/wall_regeneration.h"
#include "shell/pane_layout.h"
#include "shell/shell_windows.h"
#include "shell/web_browser_host.h"
#include "shell/web_panes.h"

namespace {

constexpr char kSection[] = "GreenTools";
// Child-window ids given to the web pane and the link when WM_CREATE makes them.
constexpr int kWebPaneId = 10, kLinkId = 20;
constexpr int kWindowWidth = 342;
// The one tip whose page is built from an object's own description; the other tips name a page
// file in the ini.
constexpr int kWorkshopObjectTip = 7066;
// The other object kind the skylight's tip is for.
constexpr int16_t kSkylightTipKind = 61;
// Where a window wholly outside the frame's client area comes back to: its bottom right corner.
constexpr int kCornerMarginX = 3, kCornerMarginY = 18;
constexpr char kTipsAddress[] = "https://www.quarnsoftware.com/green/D15";

// Loaded entries, owned here and released by FreeGreenTools. g_count is set after the array is
// filled and zeroed when it is freed, so a nonzero count also means "loaded", which is how
// UpdateGreenTips decides whether the window still has to be created. Pointers from GreenToolAt
// die with the array.
GreenToolEntry* g_entries = nullptr;
int g_count = 0;
HWND g_webPane = nullptr;
HWND g_link = nullptr;
HFONT g_linkFont = nullptr;
// Full path of the description page last written, empty when there is none. It is kept so that the
// next page or DestroyGreenInfoCenter can delete that file.
char g_descriptionPage[MAX_PATH] = "";

// A row maps the codes first to last, both ends included, to one tool id.
struct SymbolTip {
    int16_t first, last;
    int32_t toolId;
};

// Wall symbols by their symbol code (their Subkind).
const SymbolTip kWallSymbolTips[] = {{73, 73, 7105}, {74, 76, 7106}, {77, 78, 7107}, {83, 83, 7110},
                                     {90, 90, 7203}, {97, 97, 7210}, {124, 124, 7407}};
// Free-standing symbols by the kind of their group's first member; the rows a group may use.
const SymbolTip kMemberTips[] = {{79, 82, 7109},   {146, 152, 7109}, {98, 98, 7211},  {121, 121, 7404},
                                 {122, 122, 7405}, {123, 123, 7406}, {125, 125, 7508}};

// Takes the first row whose range holds the code, so overlapping rows would be decided by table
// order. In kWallSymbolTips code 75 falls in 74 to 76 and gives 7106, while 80 falls between rows
// and gives 0, which callers read as "no tip".
int32_t FindTip(const SymbolTip* table, size_t count, int32_t code) {
    for (size_t i = 0; i < count; ++i) {
        if (code >= table[i].first && code <= table[i].last) {
            return table[i].toolId;
        }
    }
    return 0;
}

// The object the tip is chosen for: a library or detail object of a group stands for its group,
// and a wall's band outline for its wall.
const PlanObject* TipSubject(const PlanObject* obj) {
    // The climb is a single step: a group that itself lies in a group is returned as it is.
    // GreenToolIdForObject and GreenTipDescription both come through here, so the tip and its text
    // are chosen from the same object. obj must not be null; both check that first.
    if ((obj->Kind == ObjectKind::LibraryObject || obj->Kind == ObjectKind::DetailObject) && obj->Parent &&
        obj->Parent->Kind == ObjectKind::Group) {
        return obj->Parent;
    }
    if (obj->Kind == ObjectKind::SolidPart && obj->Subkind == kSubkindWallBand && obj->Parent) {
        return obj->Parent;
    }
    return obj;
}

bool HasText(const char* text) {
    return text && text[0];
}

// Works in one pass over the source, so the ampersands it produces are not escaped again: a<b & c
// becomes a&lt;b &amp; c. The text must not be null.
std::string EscapedHtml(const char* text) {
    std::string out;
    for (const char* c = text; *c; ++c) {
        switch (*c) {
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '&': out += "&amp;"; break;
        case '"': out += "&quot;"; break;
        case '\'': out += "&#39;"; break;
        default: out += *c; break;
        }
    }
    return out;
}

// Writes the page under a new name (see WriteDescriptionPage) and remembers it.
bool WriteNewDescriptionPage(const char* description) {
    char folder[MAX_PATH];
    if (!GetTempPathA(sizeof folder, folder)) {
        return false;
    }
    const std::string page = "<HTML><BODY><p>" + EscapedHtml(description) + "</p></BODY></HTML>";
    // Clock and process id spread the starting names between runs and between running copies. The
    // name keeps 16 bits, and the odd step 7919 makes all 64 attempts differ: from 1000 hex the
    // next ones are 2EEF and 4DDE.
    const DWORD seed = GetTickCount() ^ GetCurrentProcessId();
    for (DWORD attempt = 0; attempt < 64; ++attempt) {
        char path[MAX_PATH];
        // GetTempPathA ends the folder with a backslash, so the format adds none.
        snprintf(path, sizeof path, "%sQGI%04lX.htm", folder, (unsigned long)((seed + attempt * 7919u) & 0xFFFF));
        // CREATE_NEW makes the existence test and the creation one step. A taken name leads to the
        // next attempt; a different error, such as a folder that can't be written, would likely
        // repeat, so it ends the search.
        HANDLE file = CreateFileA(path, GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_TEMPORARY, nullptr);
        if (file == INVALID_HANDLE_VALUE) {
            if (GetLastError() == ERROR_FILE_EXISTS) {
                continue;
            }
            return false;
        }
        DWORD written = 0;
        // A short write counts as a failure, so a truncated page is never shown. The handle is
        // closed before the delete because the file was opened without sharing, and deleting it
        // while open would fail.
        const bool ok = WriteFile(file, page.data(), (DWORD)page.size(), &written, nullptr) && written == page.size();
        CloseHandle(file);
        if (!ok) {
            DeleteFileA(path);
            return false;
        }
        lstrcpynA(g_descriptionPage, path, sizeof g_descriptionPage);
        return true;
    }
    return false;
}

// Writes the description into a page created new under a name no other file has, so nothing
// placed there beforehand is followed or overwritten. The previous page is deleted once the new
// one exists: while it is still there the new page cannot take its name, so each showing gets a
// page of its own even within one tick of the clock.
bool WriteDescriptionPage(const char* description) {
    // The old path is copied first, since the global is cleared here and refilled on success. If
    // writing fails, the old page is still deleted and the global stays empty, so no path to a
    // deleted file remains.
    const std::string previous = g_descriptionPage;
    g_descriptionPage[0] = '\0';
    const bool written = WriteNewDescriptionPage(description);
    if (!previous.empty()) {
        DeleteFileA(previous.c_str());
    }
    return written;
}

bool CreateGreenInfoCenter() {
    if (!LoadGreenTools()) {
        ShowMessageBox(nullptr,
                       GetLocalizedString("An error was encountered while trying to initialize the Green Information "
                                          "Center.  Please make sure your software was properly installed."),
                       g_App.messageCaption, MB_OK | MB_TASKMODAL | MB_ICONWARNING);
        RevertToSelectTool(1);
        return false;
    }
    RECT client = {};
    if (g_Windows.mdiClientWindow) {
        GetClientRect(g_Windows.mdiClientWindow, &client);
    }
    // Created without WS_VISIBLE and far outside the frame. The first KeepInsideFrame therefore
    // finds no overlap and puts it in the bottom right corner; later calls leave it where the user
    // moved it. WM_CREATE runs inside this call, so the web pane already exists when it returns.
    g_Windows.tipsWindow = CreateWindowExA(
        WS_EX_WINDOWEDGE | WS_EX_TOOLWINDOW, "GreenInfoCenterClass", GetLocalizedString("Green Information Center"),
        WS_CHILD | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME, 32000, 32000,
        kWindowWidth, client.bottom - 6, g_Windows.frameWindow, nullptr, g_App.programInstance, nullptr);
    return g_Windows.tipsWindow != nullptr;
}

// The pane is tested first because CurrentGreenTipPage may write a file, which would be pointless
// with nothing to show it in.
void ShowGreenTip() {
    char page[MAX_PATH];
    if (g_webPane && CurrentGreenTipPage(page, sizeof page)) {
        NavigateBrowser(g_webPane, page, 0);
    }
}

// A window that no longer overlaps the frame's client area comes back to its bottom right corner.
void KeepInsideFrame(HWND window) {
    HWND frame = g_Windows.frameWindow;
    RECT client, placed, overlap;
    GetClientRect(frame, &client);
    GetWindowRect(window, &placed);
    // The window is a child of the frame, so SetWindowPos expects frame client coordinates.
    // Passing the rectangle as two points converts both corners.
    MapWindowPoints(nullptr, frame, reinterpret_cast<POINT*>(&placed), 2);
    if (IntersectRect(&overlap, &client, &placed)) {
        return;
    }
    const int width = placed.right - placed.left, height = placed.bottom - placed.top;
    // With a client area 1000 wide and a window 342 wide, the left edge becomes 1000 - 342 - 3 =
    // 655. The vertical position also leaves room for the status bar. The zero sizes are ignored
    // under SWP_NOSIZE.
    SetWindowPos(window, nullptr, client.right - width - kCornerMarginX,
                 client.bottom - height - kStatusBarHeight - kCornerMarginY, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// Uses the same rectangles as WM_CREATE, so the two must change together. In a client area of 342
// by 600 the pane gets 332 by 570 and ends at 575, and the link starts at 580, leaving a gap of 5.
void LayOut(HWND window) {
    RECT client;
    GetClientRect(window, &client);
    if (g_webPane) {
        MoveWindow(g_webPane, 5, 5, client.right - 10, client.bottom - 30, TRUE);
    }
    if (g_link) {
        MoveWindow(g_link, 5, client.bottom - 20, client.right - 10, 20, TRUE);
    }
}

// lParam holds client coordinates of the link's parent. A static control without SS_NOTIFY lets
// mouse messages through to its parent, so the link is hit-tested here. The casts to short keep
// negative coordinates negative.
bool OverLink(LPARAM lParam) {
    if (!g_link || !IsWindowVisible(g_link)) {
        return false;
    }
    RECT r;
    GetWindowRect(g_link, &r);
    MapWindowPoints(nullptr, GetParent(g_link), reinterpret_cast<POINT*>(&r), 2);
    const POINT p = {(short)LOWORD(lParam), (short)HIWORD(lParam)};
    return PtInRect(&r, p) != FALSE;
}

// Grows a rectangle being dragged below the smallest size on the side being dragged.
void KeepMinimumSize(WPARAM edge, RECT* r) {
    // Only the dragged side moves, so the opposite one stays put. If the width is 30 too small
    // while the left edge is dragged, left moves out by 30 and right is unchanged. A drag of just
    // the top or bottom corrects width on the right.
    const int missingWidth = kGreenCenterMinimumSize - (r->right - r->left);
    if (missingWidth > 0) {
        if (edge == WMSZ_LEFT || edge == WMSZ_TOPLEFT || edge == WMSZ_BOTTOMLEFT) {
            r->left -= missingWidth;
        } else {
            r->right += missingWidth;
        }
    }
    const int missingHeight = kGreenCenterMinimumSize - (r->bottom - r->top);
    if (missingHeight > 0) {
        if (edge == WMSZ_TOP || edge == WMSZ_TOPLEFT || edge == WMSZ_TOPRIGHT) {
            r->top -= missingHeight;
        } else {
            r->bottom += missingHeight;
        }
    }
}

} // namespace

// Returns 0 when the object has no tip. The choice uses the group or wall that TipSubject puts in
// the object's place.
int32_t GreenToolIdForObject(const PlanObject* obj) {
    if (!obj) {
        return 0;
    }
    obj = TipSubject(obj);
    if (obj->Kind == ObjectKind::Group) {
        const PlanObject* first = obj->FirstChild;
        // Imported meshes, empty groups and groups that begin with a library object count as
        // workshop objects. The remaining groups are judged by their first member alone: one that
        // starts with kind 147 gives 7109.
        if (obj->Subkind == kSubkindImportedMesh || !first || first->Kind == ObjectKind::LibraryObject) {
            return kWorkshopObjectTip;
        }
        return FindTip(kMemberTips, sizeof kMemberTips / sizeof kMemberTips[0], first->Kind);
    }
    switch (obj->Kind) {
    case ObjectKind::Wall: return 7050;
    case ObjectKind::Roof:
    case ObjectKind::FreehandRoof: return 7306;
    case ObjectKind::Door: return 7057;
    case ObjectKind::Window: return 7058;
    case ObjectKind::Accessory: return 7065;
    case kSkylightTipKind:
    case ObjectKind::Skylight: return 7310;
    case ObjectKind::WallSymbol:
        return FindTip(kWallSymbolTips, sizeof kWallSymbolTips / sizeof kWallSymbolTips[0], obj->Subkind);
    default:
        // A symbol outside a group is looked up by its own kind in the same table, so kind 98
        // gives 7211 either way.
        return FindTip(kMemberTips, sizeof kMemberTips / sizeof kMemberTips[0], obj->Kind);
    }
}

const char* GreenTipDescription(const PlanObject* obj) {
    if (!obj) {
        return nullptr;
    }
    obj = TipSubject(obj);
    // A parent group's text takes precedence over the object's own. The result points into the
    // design object and is not a copy, so it must not outlive that object; null means neither has
    // text.
    if (obj->Parent && obj->Parent->Kind == ObjectKind::Group && HasText(obj->Parent->Text2)) {
        return obj->Parent->Text2;
    }
    return HasText(obj->Text2) ? obj->Text2 : nullptr;
}

// Returns the number of entries, or 0 with nothing loaded. Earlier entries are freed first, so a
// failed reload leaves the list empty instead of stale.
int LoadGreenTools(const char* iniPath) {
    FreeGreenTools();
    // Declared outside the block because iniPath may point into it until the last read below.
    char path[MAX_PATH];
    if (!iniPath) {
        if (!g_App.programFolder) {
            return 0;
        }
        snprintf(path, sizeof path, "%s\\GreenTools.ini", g_App.programFolder);
        iniPath = path;
    }
    const int count = (int)GetPrivateProfileIntA(kSection, "Count", 0, iniPath);
    if (count <= 0) {
        return 0;
    }
    // The parentheses zero the entries, so they start unmarked and with empty texts.
    g_entries = new (std::nothrow) GreenToolEntry[count]();
    if (!g_entries) {
        return 0;
    }
    for (int i = 0; i < count; ++i) {
        char key[32];
        // Keys are numbered from 0: 0ToolID and 0ToolFile, then 1ToolID. A missing id becomes -1,
        // which matches no object's tool id, and a missing file leaves the name empty.
        snprintf(key, sizeof key, "%ldToolID", (long)i);
        g_entries[i].toolId = (int32_t)GetPrivateProfileIntA(kSection, key, -1, iniPath);
        snprintf(key, sizeof key, "%ldToolFile", (long)i);
        GetPrivateProfileStringA(kSection, key, "", g_entries[i].tipFile, sizeof g_entries[i].tipFile, iniPath);
    }
    g_count = count;
    return count;
}

void FreeGreenTools() {
    delete[] g_entries;
    g_entries = nullptr;
    g_count = 0;
}

int GreenToolCount() {
    return g_count;
}

GreenToolEntry* GreenToolAt(int index) {
    return index >= 0 && index < g_count ? &g_entries[index] : nullptr;
}

// Returns the index of the first entry with the object's tool id, or -1. A workshop object without
// a description also gets -1, so the general page is shown instead of an empty one.
int FindGreenTipForObject(const PlanObject* obj) {
    const int32_t toolId = GreenToolIdForObject(obj);
    if (!toolId || (toolId == kWorkshopObjectTip && !GreenTipDescription(obj))) {
        return -1;
    }
    for (int i = 0; i < g_count; ++i) {
        if (g_entries[i].toolId == toolId) {
            return i;
        }
    }
    return -1;
}

void MarkGreenTipForObject(const PlanObject* obj) {
    // An index of -1 becomes a null entry here, so an object without a tip marks nothing.
    GreenToolEntry* entry = GreenToolAt(FindGreenTipForObject(obj));
    if (!entry) {
        return;
    }
    entry->marked = 1;
    if (entry->toolId == kWorkshopObjectTip) {
        // The text is copied, cut to the buffer and terminated, so the page can be written later
        // without the object. It can't be null: FindGreenTipForObject rejects a workshop object
        // that has no description.
        lstrcpynA(entry->description, GreenTipDescription(obj), sizeof entry->description);
    }
}

// Takes the first marked entry, in ini order, that yields a page. If none does, because nothing is
// marked, the file name is empty or the description page can't be written, it falls back to
// GeneralTips.htm. For a workshop tip each call writes a new file and deletes the previous one, so
// call it once per showing.
bool CurrentGreenTipPage(char* path, size_t size) {
    if (!g_count || !g_App.programFolder) {
        return false;
    }
    for (int i = 0; i < g_count; ++i) {
        const GreenToolEntry& entry = g_entries[i];
        if (!entry.marked) {
            continue;
        }
        if (entry.toolId == kWorkshopObjectTip) {
            if (WriteDescriptionPage(entry.description)) {
                snprintf(path, size, "%s", g_descriptionPage);
                return true;
            }
            continue;
        }
        if (entry.tipFile[0]) {
            snprintf(path, size, "%s\\GreenToolTips\\%s", g_App.programFolder, entry.tipFile);
            return true;
        }
    }
    snprintf(path, size, "%s\\GreenToolTips\\GeneralTips.htm", g_App.programFolder);
    return true;
}

void UpdateGreenTips(const PlanObject* obj) {
    // Loading and window creation wait until the mode is first switched on. With the mode off and
    // nothing loaded there is nothing to hide, and the function ends below.
    if (!g_count && g_App.greenTipMode && !CreateGreenInfoCenter()) {
        return;
    }
    if (!g_count) {
        return;
    }
    // Old marks go first; otherwise an earlier object's entry could come before the new one in
    // CurrentGreenTipPage. With a null obj nothing is marked again and the general page appears.
    for (int i = 0; i < g_count; ++i) {
        g_entries[i].marked = 0;
    }
    HWND window = g_Windows.tipsWindow;
    if (!g_App.greenTipMode) {
        if (window) {
            ShowWindow(window, SW_HIDE);
        }
        RedrawDesignViews();
        return;
    }
    if (obj) {
        MarkGreenTipForObject(obj);
    }
    ShowGreenTip();
    if (window) {
        // Placed before it is shown, so it doesn't appear at its old position first. It is shown
        // without activation, and the focus then goes to the plan view so that keys keep reaching
        // the drawing.
        KeepInsideFrame(window);
        ShowWindow(window, SW_SHOWNOACTIVATE);
    }
    if (g_Windows.planViewWindow) {
        SetFocus(g_Windows.planViewWindow);
    }
}

// Zeroing the count lets a later UpdateGreenTips load and create everything again. DestroyWindow
// runs WM_DESTROY before it returns, so the pane showing the description page is gone by the time
// that file is deleted.
void DestroyGreenInfoCenter() {
    FreeGreenTools();
    if (g_Windows.tipsWindow) {
        DestroyWindow(g_Windows.tipsWindow);
        g_Windows.tipsWindow = nullptr;
    }
    if (g_descriptionPage[0]) {
        DeleteFileA(g_descriptionPage);
        g_descriptionPage[0] = '\0';
    }
}

LRESULT CALLBACK GreenInfoCenterWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CREATE: {
        if (!g_linkFont) {
            g_linkFont = CreateFontA(-11, 0, 0, 0, FW_NORMAL, FALSE, TRUE, FALSE, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                                     CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_SWISS, "MS Sans Serif");
        }
        RECT client;
        GetClientRect(window, &client);
        g_webPane = CreateWindowExA(WS_EX_STATICEDGE, "WebStdClass", "", WS_CHILD | WS_VISIBLE, 5, 5, client.right - 10,
                                    client.bottom - 30, window, reinterpret_cast<HMENU>((INT_PTR)kWebPaneId),
                                    g_App.programInstance, nullptr);
        g_link = CreateWindowExA(0, "STATIC", GetLocalizedString("Click here for more energy-saving tips and techniques"),
                                 WS_CHILD | WS_VISIBLE, 5, client.bottom - 20, client.right - 10, 20, window,
                                 reinterpret_cast<HMENU>((INT_PTR)kLinkId), g_App.programInstance, nullptr);
        SendMessageA(g_link, WM_SETFONT, reinterpret_cast<WPARAM>(g_linkFont), FALSE);
        // Asks for the caption to be drawn as active, which a child window does not get by itself.
        SendMessageA(window, WM_NCACTIVATE, 1, 0);
        return 0;
    }
    case WM_CTLCOLORSTATIC:
        if (reinterpret_cast<HWND>(lParam) == g_link) {
            HDC dc = reinterpret_cast<HDC>(wParam);
            SetBkMode(dc, TRANSPARENT);
            SetTextColor(dc, RGB(0, 0, 255));
            // The text is drawn transparently over this brush, so the link blends with the window
            // face. System color brushes belong to the system and must not be deleted.
            return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
        }
        break;
    case WM_MOUSEMOVE:
        if (OverLink(lParam) && g_Windows.cursors[kCursorHandCursor]) {
            // Windows sets the class cursor before each mouse move is delivered, so the hand has
            // to be set again on every move over the link.
            SetCursor(g_Windows.cursors[kCursorHandCursor]);
        }
        return 0;
    case WM_LBUTTONDOWN:
        if (OverLink(lParam)) {
            OpenInUserBrowser(GetLocalizedString(kTipsAddress));
        }
        return 0;
    case WM_SIZING:
        KeepMinimumSize(wParam, reinterpret_cast<RECT*>(lParam));
        // TRUE tells Windows that the drag rectangle was handled, so the corrected size is used.
        return TRUE;
    case WM_SIZE:
        LayOut(window);
        return 0;
    case WM_CLOSE:
        // The mode must be cleared before UpdateGreenTips, which then hides the window and redraws
        // the design views. Returning without DefWindowProcA keeps the window from being
        // destroyed, so the next showing reuses it with its position and entries.
        g_App.greenTipMode = 0;
        UpdateGreenTips(nullptr);
        RevertToSelectTool(1);
        return 0;
    case WM_DESTROY:
        // The children still exist when the parent receives WM_DESTROY. Destroying them here
        // clears the handles that ShowGreenTip, LayOut and OverLink test. The font goes last
        // because the link uses it and a static control does not own its font.
        if (g_webPane) {
            DestroyWindow(g_webPane);
            g_webPane = nullptr;
        }
        if (g_link) {
            DestroyWindow(g_link);
            g_link = nullptr;
        }
        if (g_linkFont) {
            DeleteObject(g_linkFont);
            g_linkFont = nullptr;
        }
        return 0;
    default:
        break;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}
