// The Training Center window: its entries, tree, pages, painted banner and tabs, and the actions
// under the tree. Pages are installed files shown in a web pane; "Do It" pages open in the user's
// browser only on a click.
#include "shell/training_center.h"

#include <commctrl.h>

#include <cstdio>
#include <cstring>
#include <new>

#include "core/app/app_state.h"
#include "core/base/language.h"
#include "core/ids/command_ids.h"
#include "core/win32/message_box.h"
#include "shell/help_centres.h"
#include "shell/help_commands.h"
#include "shell/info_center_painting.h"
#include "shell/pane_layout.h"
#include "shell/shell_windows.h"
#include "shell/web_browser_host.h"
#include "shell/web_panes.h"

namespace {

// Runs the Training Center dialog: entries read from an ini file become a linked list, the list
// becomes a tree of categories, and the selected entry decides the page and the links shown.
// InfoCenterDlgProc receives the InfoCenterState with WM_INITDIALOG and keeps it in the dialog's
// user data. Two choices in it are independent: `tab` filters the tree, `page` picks "Design It"
// or "Do It". Tree items point straight at the entries, so the list must outlive their use.
// Headings, tabs and browser buttons are painted, not controls, so painting, clicks and the hand
// cursor must agree on the same rectangles.
constexpr char kSection[] = "INFOCENTER";
// kBuildPane has to arrive before a page can show: ShowPage returns at once while there is no web
// pane.
constexpr WORD kBuildPane = IDM_INFO_CENTER_BUILD_PANE, kRefresh = IDM_INFO_CENTER_REFRESH,
               kShowToolEntry = IDM_INFO_CENTER_SHOW_TOOL_ENTRY;
// The tab menu's items; the menu returns them to the window and they never reach the frame.
constexpr UINT kToolsTabChoice = 10000, kTutorialsTabChoice = 10001;
// The tool id the Center looks for while the open design is on the quick-start screen.
constexpr LPARAM kQuickStartToolEntry = 1;

// The painted parts, in client pixels.
constexpr int kHeadingTop = 35, kHeadingHeight = 17;
// Both tab shapes meet the page at 55: the inactive one starts 2 pixels lower, and 37 + 18 = 55.
constexpr int kPageTop = 55, kTabTop = 35, kInactiveTabTop = 37, kTabEndWidth = 6, kTabHeight = 18;
constexpr int kButtonSize = 26;
// The pictures are 26 wide, but clicks and tips take 30 pixels. The first ends at 280, short of
// the second at 295.
const int kButtonX[3] = {250, 295, 340};
constexpr COLORREF kBackground = RGB(192, 192, 192), kPageFill = RGB(240, 240, 240),
                   kPageFrame = RGB(137, 140, 149),
                   kGreyTabText = RGB(180, 180, 180), kLinkText = RGB(0, 0, 255);

// This brush and the link font are made by the first dialog and reused by later ones.
HBRUSH g_backgroundBrush = nullptr;
HFONT g_linkFont = nullptr;

// Null before WM_INITDIALOG has stored the state and after DestroyInfoCenter has detached it, so
// the message handlers test it.
InfoCenterState* StateOf(HWND dialog) {
    return reinterpret_cast<InfoCenterState*>(GetWindowLongPtrA(dialog, DWLP_USER));
}

HMODULE Resources() {
    return g_App.resourceModule ? g_App.resourceModule : g_App.programInstance;
}

// The entry's number comes first in the key: n = 3 with "InfoCenterString" reads
// "3InfoCenterString". A missing key gives an empty text, and a value too long for `size` is cut.
void ReadText(const char* ini, long n, const char* key, char* text, DWORD size) {
    char name[64];
    snprintf(name, sizeof name, "%ld%s", n, key);
    GetPrivateProfileStringA(kSection, name, "", text, size, ini);
}

int ReadNumber(const char* ini, long n, const char* key) {
    char name[64];
    snprintf(name, sizeof name, "%ld%s", n, key);
    return (int)GetPrivateProfileIntA(kSection, name, 0, ini);
}

HWND Tree(HWND dialog) {
    return GetDlgItem(dialog, kInfoCenterTree);
}

// The null source window means screen coordinates; the count of 2 maps the rectangle as its two
// corner points.
RECT TreeRect(HWND dialog) {
    RECT r = {};
    GetWindowRect(Tree(dialog), &r);
    MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&r), 2);
    return r;
}

// LayoutInfoCenter keeps this width and changes just the height, so the horizontal places of the
// whole window derive from it.
int TreeWidth(HWND dialog) {
    RECT r = TreeRect(dialog);
    return r.right - r.left;
}

// --- Pages ------------------------------------------------------------------------------------

// Pages are shown in a browser made new for each: the old one is released first, so no page's
// history or script outlives it.
void ShowPage(InfoCenterState* state, const char* address) {
    if (!state || !state->webPane || !address || !address[0]) {
        return;
    }
    ReleaseBrowser(state->webPane);
    EmbedBrowser(state->webPane);
    RECT client;
    GetClientRect(state->webPane, &client);
    ResizeBrowser(state->webPane, 0, 0, client.right, client.bottom);
    NavigateBrowser(state->webPane, address, 1);
}

// The page for no selection, for a category, for an entry without a page file and for a closed
// window.
void ShowDefaultPage(InfoCenterState* state) {
    if (!g_App.programFolder) {
        return;
    }
    char path[MAX_PATH];
    snprintf(path, sizeof path, "%s\\Tutorials\\Default\\index.html", g_App.programFolder);
    ShowPage(state, path);
}

// Folder "Roofs" with page file "start.html" gives "<program folder>\Tutorials\Roofs\start.html".
// If either is empty, the default page shows instead.
void ShowDesignItPage(InfoCenterState* state, const InfoCenterEntry* entry) {
    if (!entry || !entry->folder[0] || !entry->pageFile[0] || !g_App.programFolder) {
        ShowDefaultPage(state);
        return;
    }
    char path[MAX_PATH];
    snprintf(path, sizeof path, "%s\\Tutorials\\%s\\%s", g_App.programFolder, entry->folder, entry->pageFile);
    ShowPage(state, path);
}

// Without an address the current page stays; there is no fall back to the default page here.
void ShowDoItPage(InfoCenterState* state, const InfoCenterEntry* entry) {
    if (!entry || !entry->howToUrl[0]) {
        return;
    }
    char address[MAX_PATH + 512];
    InfoCenterAddress(entry->howToUrl, address, sizeof address);
    ShowPage(state, address);
}

void ShowEntryPage(InfoCenterState* state, const InfoCenterEntry* entry) {
    if (state->page == kDoItPage) {
        ShowDoItPage(state, entry);
    } else {
        ShowDesignItPage(state, entry);
    }
}

// --- The tree ---------------------------------------------------------------------------------

HTREEITEM InsertItem(HWND tree, HTREEITEM parent, const char* text, LPARAM data) {
    TVINSERTSTRUCTA insert = {};
    insert.hParent = parent;
    insert.hInsertAfter = TVI_SORT;
    insert.item.mask = TVIF_TEXT | TVIF_PARAM;
    insert.item.pszText = const_cast<char*>(text);
    insert.item.lParam = data;
    return reinterpret_cast<HTREEITEM>(SendMessageA(tree, TVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&insert)));
}

// The comparison is exact, including case: "Roofs" and "roofs" become two categories.
HTREEITEM FindRoot(HWND tree, const char* text) {
    char buffer[256];
    for (HTREEITEM item = TreeView_GetRoot(tree); item; item = TreeView_GetNextSibling(tree, item)) {
        TVITEMA it = {};
        it.mask = TVIF_TEXT;
        it.hItem = item;
        it.pszText = buffer;
        it.cchTextMax = sizeof buffer;
        if (SendMessageA(tree, TVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&it)) && strcmp(buffer, text) == 0) {
            return item;
        }
    }
    return nullptr;
}

// Category items carry 0 as their data, so they give null just as no item does. Callers rely on
// this to treat a selected category as "no entry".
InfoCenterEntry* EntryOfItem(HWND tree, HTREEITEM item) {
    if (!item) {
        return nullptr;
    }
    TVITEMA it = {};
    it.mask = TVIF_PARAM;
    it.hItem = item;
    if (!SendMessageA(tree, TVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&it))) {
        return nullptr;
    }
    return reinterpret_cast<InfoCenterEntry*>(it.lParam);
}

// Rebuilds the tree for the current tab. The selection changes made here come back through
// WM_NOTIFY to SelectionChanged, so the links and the page follow without further calls.
void FillInfoCenterTree(HWND dialog, InfoCenterState* state) {
    HWND tree = Tree(dialog);
    // The selection is dropped before the items are deleted, so no selected item is among those
    // removed.
    TreeView_SelectItem(tree, nullptr);
    TreeView_DeleteAllItems(tree);
    for (InfoCenterEntry* entry = state->entries; entry; entry = entry->next) {
        if (entry->type != state->tab) {
            continue;
        }
        HTREEITEM root = FindRoot(tree, entry->category);
        // Categories are made when their first entry turns up, so one with no entries in this tab
        // does not appear.
        if (!root) {
            root = InsertItem(tree, TVI_ROOT, entry->category, 0);
        }
        InsertItem(tree, root, entry->label, reinterpret_cast<LPARAM>(entry));
    }
    // The first root is a category, not an entry, so a fresh tree shows the default page and no
    // links. In an empty tree this selects nothing.
    TreeView_SelectItem(tree, TreeView_GetRoot(tree));
}

// --- Actions under the tree -------------------------------------------------------------------

void SetIcon(HWND dialog, int control, const char* name) {
    HICON icon = LoadIconA(Resources(), name);
    SendDlgItemMessageA(dialog, control, STM_SETICON, reinterpret_cast<WPARAM>(icon), 0);
}

void ShowControl(HWND dialog, int control, bool shown) {
    ShowWindow(GetDlgItem(dialog, control), shown ? SW_SHOW : SW_HIDE);
}

// The help icon and link serve both pages: on "Design It" they open the help topic, on "Do It" the
// user's browser. HandleClick reads `page` in the same way, so captions and actions must change
// together. Call this again after changing `page`.
void UpdateInfoCenterActions(HWND dialog, InfoCenterState* state) {
    const InfoCenterEntry* entry = SelectedInfoCenterEntry(dialog);
    if (!entry) {
        // Relies on the ids of the two icons and two links being consecutive, with the help icon
        // first and the design link last.
        for (int control = kInfoCenterHelpIcon; control <= kInfoCenterDesignLink; ++control) {
            ShowControl(dialog, control, false);
        }
        return;
    }
    if (state->page == kDesignItPage) {
        SetDlgItemTextA(dialog, kInfoCenterHelpLink, GetLocalizedString("Open Help Topic"));
        SetIcon(dialog, kInfoCenterHelpIcon, "INFO_CENTER_HELP");
        SetDlgItemTextA(dialog, kInfoCenterDesignLink, GetLocalizedString("Open Design File"));
        SetIcon(dialog, kInfoCenterDesignIcon, "INFO_CENTER_DOCUMENT");
        ShowControl(dialog, kInfoCenterHelpIcon, true);
        ShowControl(dialog, kInfoCenterHelpLink, true);
        // The design file is offered for tutorials, not for tools. HandleClick relies on this
        // hiding instead of checking the type.
        ShowControl(dialog, kInfoCenterDesignIcon, entry->type == kTutorialsTab);
        ShowControl(dialog, kInfoCenterDesignLink, entry->type == kTutorialsTab);
    } else {
        SetDlgItemTextA(dialog, kInfoCenterHelpLink, GetLocalizedString("Open in a Browser"));
        SetIcon(dialog, kInfoCenterHelpIcon, "INFO_CENTER_WORLD");
        ShowControl(dialog, kInfoCenterHelpIcon, true);
        ShowControl(dialog, kInfoCenterHelpLink, true);
        ShowControl(dialog, kInfoCenterDesignIcon, false);
        ShowControl(dialog, kInfoCenterDesignLink, false);
    }
}

// Tutorials have a help file of their own and open it with whatever id the entry has. Tools use
// the program's help, where id 0 means there is no topic and brings up the message.
void OpenHelpTopic(const InfoCenterEntry* entry) {
    if (entry->type == kTutorialsTab) {
        char topics[MAX_PATH];
        snprintf(topics, sizeof topics, "%s\\Tutorials\\Tutorials.chm", g_App.programFolder ? g_App.programFolder : "");
        OpenHelpFile(topics, kHelpContext, (DWORD_PTR)entry->helpId);
    } else if (entry->helpId != 0) {
        OpenHelp(kHelpContext, (DWORD_PTR)entry->helpId);
    } else {
        ShowMessageBox(nullptr, GetLocalizedString("No help topic is available."), g_App.messageCaption,
                       MB_OK | MB_TASKMODAL | MB_ICONWARNING);
    }
}

// --- Painting ---------------------------------------------------------------------------------

void PaintBrowserButtons(HDC dc) {
    const char* const names[3] = {"INFO_CENTER_BACK_BUTTON", "INFO_CENTER_FORWARD_BUTTON", "INFO_CENTER_HOME_BUTTON"};
    for (int i = 0; i < 3; ++i) {
        DrawNamedBitmap(dc, names[i], kButtonX[i], 0, kButtonSize, kButtonSize);
    }
}

void PaintHeading(HDC dc, int top, int width, const char* text, bool arrow) {
    DrawNamedBitmap(dc, "INFO_CENTER_HEADING", 5, top, width, kHeadingHeight);
    HFONT font = MakeInfoCenterFont("Arial", -12, FW_BOLD, false, false);
    ShadowedText(dc, text, 9, top + 1, font);
    if (arrow) {
        // The text is measured in the font it was drawn with, to set the arrow 4 pixels behind it:
        // a text 40 wide puts the arrow at 9 + 40 + 4 = 53. The old font goes back before this one
        // is deleted, as a selected font must not be.
        HGDIOBJ old = SelectObject(dc, font);
        SIZE size = {};
        GetTextExtentPoint32A(dc, text, (int)strlen(text), &size);
        SelectObject(dc, old);
        DrawNamedBitmap(dc, "INFO_CENTER_DOWN_ARROW", 9 + size.cx + 4, top, 9, kHeadingHeight);
    }
    DeleteObject(font);
}

// The page tabs' places: "Design It" from the page area's left, "Do It" right after it.
void TabRects(HDC dc, int treeWidth, RECT* designIt, RECT* doIt) {
    HFONT font = MakeInfoCenterFont("MS Sans Serif", 8, FW_NORMAL, false, false);
    HGDIOBJ old = SelectObject(dc, font);
    SIZE a = {}, b = {};
    const char* first = GetLocalizedString("Design It");
    GetTextExtentPoint32A(dc, first, (int)strlen(first), &a);
    const char* second = GetLocalizedString("Do It");
    GetTextExtentPoint32A(dc, second, (int)strlen(second), &b);
    SelectObject(dc, old);
    DeleteObject(font);
    const int left = treeWidth + 10;
    *designIt = {left, kTabTop, left + a.cx + 12, kPageTop};
    *doIt = {designIt->right - 1, kTabTop, designIt->right - 1 + b.cx + 12, kPageTop};
}

// Decides both the grey caption and the hand cursor of the "Do It" tab; HandleClick applies the
// same condition.
bool CanShowDoIt(HWND dialog) {
    const InfoCenterEntry* entry = SelectedInfoCenterEntry(dialog);
    return entry && entry->howToUrl[0];
}

void PaintTab(HDC dc, const RECT& r, const char* text, bool open, bool grey) {
    if (open) {
        HBRUSH fill = CreateSolidBrush(kPageFill);
        HPEN pen = CreatePen(PS_SOLID, 1, kPageFrame);
        HGDIOBJ oldBrush = SelectObject(dc, fill);
        HGDIOBJ oldPen = SelectObject(dc, pen);
        // One pixel taller than the tab, so the outline reaches row 55, where the page's frame
        // runs. The fill below then clears rows 54 and 55 between the side lines.
        Rectangle(dc, r.left, r.top, r.right, r.bottom + 1);
        // The open tab runs into the page: no line under it.
        RECT join = {r.left + 1, r.bottom - 1, r.right - 1, r.bottom + 1};
        FillRect(dc, &join, fill);
        SelectObject(dc, oldBrush);
        SelectObject(dc, oldPen);
        DeleteObject(fill);
        DeleteObject(pen);
    } else {
        DrawNamedBitmap(dc, "INFO_CENTER_INACTIVE_TAB_LEFT", r.left, kInactiveTabTop, kTabEndWidth, kTabHeight);
        // The middle picture is stretched between the two ends: a tab 60 wide leaves 60 - 2 * 6 =
        // 48 for it.
        DrawNamedBitmap(dc, "INFO_CENTER_INACTIVE_TAB_MIDDLE", r.left + kTabEndWidth, kInactiveTabTop,
                   r.right - r.left - 2 * kTabEndWidth, kTabHeight);
        DrawNamedBitmap(dc, "INFO_CENTER_INACTIVE_TAB_RIGHT", r.right - kTabEndWidth, kInactiveTabTop, kTabEndWidth,
                   kTabHeight);
    }
    HFONT font = MakeInfoCenterFont("MS Sans Serif", 8, FW_NORMAL, false, false);
    HGDIOBJ old = SelectObject(dc, font);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, grey ? kGreyTabText : RGB(0, 0, 0));
    RECT textRect = {r.left, open ? r.top : kInactiveTabTop, r.right, r.bottom};
    DrawTextA(dc, text, -1, &textRect, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    SelectObject(dc, old);
    DeleteObject(font);
}

// Paints from back to front. The page's fill and frame must come before the tabs, because the open
// tab paints over part of the frame's top line.
void PaintInfoCenter(HWND dialog, HDC dc, InfoCenterState* state) {
    RECT client;
    GetClientRect(dialog, &client);
    const RECT tree = TreeRect(dialog);
    const int treeWidth = tree.right - tree.left, treeHeight = tree.bottom - tree.top;
    PaintInfoCenterBanner(dc, client, GetLocalizedString("Training Center"));
    if (state->page == kDoItPage) {
        PaintBrowserButtons(dc);
    }
    PaintHeading(dc, kHeadingTop, treeWidth, GetLocalizedString(state->tab == kToolsTab ? "Tools" : "Tutorials"), true);
    // The tree starts at 52, so this heading stands 5 pixels below its end, and the box follows
    // directly: 57 + 17 = 74. For a client height of 600 the tree is 430 high, the heading is at
    // 487 and the box runs from 504 to 595, level with the page's lower edge.
    PaintHeading(dc, treeHeight + 57, treeWidth, GetLocalizedString("Other Tasks"), false);

    RECT box = {5, treeHeight + 74, treeWidth + 5, treeHeight + 165};
    FillRect(dc, &box, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    FrameRect(dc, &box, GetSysColorBrush(COLOR_3DDKSHADOW));

    RECT page = {treeWidth + 10, kPageTop, client.right - 5, client.bottom - 5};
    HBRUSH pageFill = CreateSolidBrush(kPageFill);
    FillRect(dc, &page, pageFill);
    DeleteObject(pageFill);
    HBRUSH frame = CreateSolidBrush(kPageFrame);
    FrameRect(dc, &page, frame);
    DeleteObject(frame);

    RECT designIt, doIt;
    TabRects(dc, treeWidth, &designIt, &doIt);
    const bool grey = !CanShowDoIt(dialog);
    // "Design It" is grey without an entry, yet it can still be clicked from the "Do It" page and
    // then shows the default page.
    const bool noEntry = !SelectedInfoCenterEntry(dialog);
    PaintTab(dc, designIt, GetLocalizedString("Design It"), state->page == kDesignItPage, noEntry);
    PaintTab(dc, doIt, GetLocalizedString("Do It"), state->page == kDoItPage, grey);
}

// --- Layout and input -------------------------------------------------------------------------

void LayoutInfoCenter(HWND dialog, InfoCenterState* state, int width, int height) {
    const int treeWidth = TreeWidth(dialog);
    MoveWindow(Tree(dialog), 5, 52, treeWidth, height - 170, TRUE);
    if (state && state->webPane) {
        MoveWindow(state->webPane, treeWidth + 15, 60, width - treeWidth - 25, height - 70, TRUE);
    }
    MoveWindow(GetDlgItem(dialog, kInfoCenterHelpIcon), 10, height - 86, 32, 32, TRUE);
    MoveWindow(GetDlgItem(dialog, kInfoCenterHelpLink), 47, height - 76, treeWidth - 50, 16, TRUE);
    MoveWindow(GetDlgItem(dialog, kInfoCenterDesignIcon), 10, height - 44, 32, 32, TRUE);
    MoveWindow(GetDlgItem(dialog, kInfoCenterDesignLink), 47, height - 36, treeWidth - 50, 16, TRUE);
    // The painted parts move with the size, so the whole window is redrawn.
    InvalidateRect(dialog, nullptr, TRUE);
}

// The right and bottom edges lie outside, as usual for a RECT, so rectangles that merely touch
// never both match.
bool InRect(const RECT& r, POINT p) {
    return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom;
}

// The place PaintHeading fills for the upper heading.
RECT HeadingRect(HWND dialog) {
    return {5, kHeadingTop, TreeWidth(dialog) + 5, kHeadingTop + kHeadingHeight};
}

// A hidden link does not count, so callers need not repeat the conditions under which
// UpdateInfoCenterActions shows it.
bool OverShownControl(HWND dialog, int control, POINT p) {
    HWND window = GetDlgItem(dialog, control);
    if (!window || !IsWindowVisible(window)) {
        return false;
    }
    RECT r;
    GetWindowRect(window, &r);
    MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&r), 2);
    return InRect(r, p);
}

int BrowserButtonAt(POINT p) {
    for (int i = 0; i < 3; ++i) {
        if (p.x >= kButtonX[i] && p.x <= kButtonX[i] + 30 && p.y >= 0 && p.y <= kButtonSize) {
            return i;
        }
    }
    return -1;
}

// Tools are known by the dialog and the index 0 to 2, with a rectangle instead of a window, as the
// buttons are painted. They are added on entering the "Do It" page and removed on leaving it; a
// change of `page` must keep that pairing, or tips show over an empty banner.
void AddButtonTips(HWND dialog, bool add) {
    if (!g_Windows.toolTipWindow) {
        return;
    }
    const char* const tips[3] = {"Back", "Forward", "Home"};
    for (int i = 0; i < 3; ++i) {
        TOOLINFOA tool = {};
        tool.cbSize = sizeof tool;
        tool.hwnd = dialog;
        tool.uId = (UINT_PTR)i;
        if (!add) {
            SendMessageA(g_Windows.toolTipWindow, TTM_DELTOOLA, 0, reinterpret_cast<LPARAM>(&tool));
            continue;
        }
        tool.uFlags = TTF_SUBCLASS;
        tool.rect = {kButtonX[i], 0, kButtonX[i] + 30, kButtonSize};
        tool.lpszText = const_cast<char*>(GetLocalizedString(tips[i]));
        SendMessageA(g_Windows.toolTipWindow, TTM_ADDTOOLA, 0, reinterpret_cast<LPARAM>(&tool));
    }
}

void SwitchTab(HWND dialog, InfoCenterState* state, int16_t tab) {
    // Set before the refill, which filters by it.
    state->tab = tab;
    FillInfoCenterTree(dialog, state);
    InvalidateRect(dialog, nullptr, TRUE);
}

void ChooseTabFromMenu(HWND dialog, InfoCenterState* state) {
    HMENU menu = CreatePopupMenu();
    if (!menu) {
        return;
    }
    AppendMenuA(menu, MF_STRING | (state->tab == kToolsTab ? MF_CHECKED : 0), kToolsTabChoice,
                GetLocalizedString("&Tools"));
    AppendMenuA(menu, MF_STRING | (state->tab == kTutorialsTab ? MF_CHECKED : 0), kTutorialsTabChoice,
                GetLocalizedString("T&utorials"));
    // The menu opens at the heading's lower left corner; TrackPopupMenu wants screen coordinates.
    POINT at = {5, kHeadingTop + kHeadingHeight};
    ClientToScreen(dialog, &at);
    // TPM_RETURNCMD makes the call return the chosen id, or 0 when the menu is dismissed, which
    // becomes -1 below.
    const UINT chosen = TrackPopupMenu(menu, TPM_RETURNCMD | TPM_NONOTIFY, at.x, at.y, 0, dialog, nullptr);
    DestroyMenu(menu);
    const int16_t tab = chosen == kToolsTabChoice ? kToolsTab : chosen == kTutorialsTabChoice ? kTutorialsTab : -1;
    // Choosing the tab already shown changes nothing, so the tree keeps its selection.
    if (tab >= 0 && tab != state->tab) {
        SwitchTab(dialog, state, tab);
    }
}

// Tests the painted parts first, then the links; the first hit ends the search. The browser
// buttons count on the "Do It" page, the one on which they are painted. `entry` is null while a
// category is selected, and the branches allow for that.
void HandleClick(HWND dialog, InfoCenterState* state, POINT p) {
    InfoCenterEntry* entry = SelectedInfoCenterEntry(dialog);
    if (InRect(HeadingRect(dialog), p)) {
        ChooseTabFromMenu(dialog, state);
        return;
    }
    if (state->page == kDoItPage) {
        const int button = BrowserButtonAt(p);
        if (button == 0) {
            BrowserGoBack(state->webPane);
            return;
        }
        if (button == 1) {
            BrowserGoForward(state->webPane);
            return;
        }
        if (button == 2) {
            // Home means the entry's own page, not the browser's start page.
            ShowDoItPage(state, entry);
            return;
        }
    }
    // The device context is needed just to measure the captions.
    HDC dc = GetDC(dialog);
    RECT designIt, doIt;
    TabRects(dc, TreeWidth(dialog), &designIt, &doIt);
    ReleaseDC(dialog, dc);
    if (state->page == kDoItPage && InRect(designIt, p)) {
        AddButtonTips(dialog, false);
        ShowDesignItPage(state, entry);
        // `page` must be set before the update below, which picks the links by it.
        state->page = kDesignItPage;
        UpdateInfoCenterActions(dialog, state);
        InvalidateRect(dialog, nullptr, TRUE);
        return;
    }
    // Without an address the click falls through, and the tab stays closed.
    if (state->page == kDesignItPage && InRect(doIt, p) && entry && entry->howToUrl[0]) {
        AddButtonTips(dialog, true);
        state->page = kDoItPage;
        ShowDoItPage(state, entry);
        UpdateInfoCenterActions(dialog, state);
        InvalidateRect(dialog, nullptr, TRUE);
        return;
    }
    // The same link has two meanings, chosen by the page as in UpdateInfoCenterActions.
    if (entry && OverShownControl(dialog, kInfoCenterHelpLink, p)) {
        if (state->page == kDesignItPage) {
            OpenHelpTopic(entry);
        } else {
            char address[MAX_PATH + 512];
            InfoCenterAddress(entry->howToUrl, address, sizeof address);
            OpenInUserBrowser(address);
        }
        return;
    }
    if (entry && OverShownControl(dialog, kInfoCenterDesignLink, p)) {
        OpenTutorialDesign(entry->folder, entry->designFile);
    }
}

// Mirrors HandleClick: a part made clickable there needs its test here as well, or the arrow stays
// over it.
bool HandOver(HWND dialog, InfoCenterState* state, POINT p) {
    if (InRect(HeadingRect(dialog), p) || OverShownControl(dialog, kInfoCenterHelpLink, p) ||
        OverShownControl(dialog, kInfoCenterDesignLink, p)) {
        return true;
    }
    if (state->page == kDoItPage && BrowserButtonAt(p) >= 0) {
        return true;
    }
    HDC dc = GetDC(dialog);
    RECT designIt, doIt;
    TabRects(dc, TreeWidth(dialog), &designIt, &doIt);
    ReleaseDC(dialog, dc);
    // The tab that is already open gets no hand, as clicking it does nothing.
    if (state->page == kDoItPage) {
        return InRect(designIt, p);
    }
    return InRect(doIt, p) && CanShowDoIt(dialog);
}

// Finds the first entry in the Tools tab whose help id is the tool's and shows its page. An entry
// without a page gives the default page and leaves the selection alone; with no match at all,
// selection and page stay as they are.
void ShowToolEntry(HWND dialog, InfoCenterState* state, LPARAM toolId) {
    if (IsQuickStartMode()) {
        toolId = kQuickStartToolEntry;
    }
    // The tree holds the current tab's entries alone, so the search needs the Tools tab filled
    // first.
    if (state->tab != kToolsTab) {
        SwitchTab(dialog, state, kToolsTab);
    }
    HWND tree = Tree(dialog);
    for (HTREEITEM root = TreeView_GetRoot(tree); root; root = TreeView_GetNextSibling(tree, root)) {
        for (HTREEITEM item = TreeView_GetChild(tree, root); item; item = TreeView_GetNextSibling(tree, item)) {
            const InfoCenterEntry* entry = EntryOfItem(tree, item);
            if (!entry || entry->helpId != (int32_t)toolId) {
                continue;
            }
            if (entry->folder[0] && entry->pageFile[0]) {
                TreeView_SelectItem(tree, item);
                // Called as well as the selection, because selecting an item that is already
                // selected sends no change.
                ShowDesignItPage(state, entry);
            } else {
                ShowDefaultPage(state);
            }
            return;
        }
    }
}

// Brings the links, the page and the painted tabs in line with the new selection. It also runs
// while the tree is being filled.
void SelectionChanged(HWND dialog, InfoCenterState* state) {
    UpdateInfoCenterActions(dialog, state);
    InfoCenterEntry* entry = SelectedInfoCenterEntry(dialog);
    if (!entry) {
        ShowDefaultPage(state);
    } else {
        // The new entry has nothing to show on "Do It", so the window goes back to "Design It".
        // The tips leave with the browser buttons, and the links are set a second time because
        // they depend on `page`.
        if (!entry->howToUrl[0] && state->page == kDoItPage) {
            AddButtonTips(dialog, false);
            state->page = kDesignItPage;
            UpdateInfoCenterActions(dialog, state);
        }
        ShowEntryPage(state, entry);
    }
    InvalidateRect(dialog, nullptr, TRUE);
}

bool HandleCommand(HWND dialog, InfoCenterState* state, WORD id, LPARAM lParam) {
    switch (id) {
    case kBuildPane:
        // Created at 10 by 10 pixels; LayoutInfoCenter gives it its real place at the next
        // WM_SIZE.
        state->webPane = CreateWindowExA(0, "WebStdClass", "", WS_CHILD | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | WS_BORDER,
                                         0, 0, 10, 10, dialog, reinterpret_cast<HMENU>((INT_PTR)kInfoCenterWebPane),
                                         g_App.programInstance, nullptr);
        ShowWindow(state->webPane, SW_SHOW);
        return true;
    case kRefresh:
        FillInfoCenterTree(dialog, state);
        return true;
    case kShowToolEntry:
        ShowToolEntry(dialog, state, lParam);
        return true;
    case IDCANCEL:
        // Loading the default page releases the last page's browser, so that page does not go on
        // running behind the hidden window. Window, state and entries are kept for the next
        // showing.
        ShowDefaultPage(state);
        ShowWindow(dialog, SW_HIDE);
        return true;
    default:
        return false;
    }
}

} // namespace

// Entries are numbered from 1 to EntryCount. A missing file or count reads as 0 and gives null, an
// empty list. The caller owns the list and frees it with FreeInfoCenterEntries.
InfoCenterEntry* ReadInfoCenterEntries(const char* iniPath) {
    if (!iniPath) {
        return nullptr;
    }
    const long count = (long)GetPrivateProfileIntA(kSection, "EntryCount", 0, iniPath);
    InfoCenterEntry* first = nullptr;
    InfoCenterEntry* last = nullptr;
    for (long n = 1; n <= count; ++n) {
        auto* entry = new (std::nothrow) InfoCenterEntry();
        // A failed allocation drops this entry alone; the next one links to the last that
        // succeeded.
        if (!entry) {
            continue;
        }
        entry->type = (int16_t)ReadNumber(iniPath, n, "InfoCenterType");
        entry->helpId = ReadNumber(iniPath, n, "InfoCenterHelpID");
        ReadText(iniPath, n, "InfoCenterCategory", entry->category, sizeof entry->category);
        ReadText(iniPath, n, "InfoCenterString", entry->label, sizeof entry->label);
        ReadText(iniPath, n, "InfoCenterHowToURL", entry->howToUrl, sizeof entry->howToUrl);
        ReadText(iniPath, n, "InfoCenterDirectory", entry->folder, sizeof entry->folder);
        ReadText(iniPath, n, "InfoCenterVideoFileName", entry->pageFile, sizeof entry->pageFile);
        ReadText(iniPath, n, "InfoCenterPROFileName", entry->designFile, sizeof entry->designFile);
        entry->previous = last;
        if (last) {
            last->next = entry;
        } else {
            first = entry;
        }
        last = entry;
    }
    return first;
}

void FreeInfoCenterEntries(InfoCenterEntry* first) {
    while (first) {
        // Read before the delete, as the entry is gone afterwards.
        InfoCenterEntry* next = first->next;
        delete first;
        first = next;
    }
}

// Frees the entries along with the state, so no tree item may be followed after this.
void FreeInfoCenterState(InfoCenterState* state) {
    if (state) {
        FreeInfoCenterEntries(state->entries);
        delete state;
    }
}

// Null when nothing or a category is selected.
InfoCenterEntry* SelectedInfoCenterEntry(HWND dialog) {
    HWND tree = Tree(dialog);
    return EntryOfItem(tree, TreeView_GetSelection(tree));
}

// Leaves a complete address as it is and puts the program folder before a relative one:
// "D:\Videos\a.html" stays, "Videos\a.html" becomes "<program folder>\Videos\a.html". Complete
// means containing "://", having a colon as second character, or starting with a backslash, which
// covers network paths. Without a program folder the text is used unchanged.
void InfoCenterAddress(const char* howToUrl, char* address, size_t size) {
    const bool whole = strstr(howToUrl, "://") || (howToUrl[0] && howToUrl[1] == ':') || howToUrl[0] == '\\';
    if (whole || !g_App.programFolder) {
        snprintf(address, size, "%s", howToUrl);
    } else {
        snprintf(address, size, "%s\\%s", g_App.programFolder, howToUrl);
    }
}

void DestroyInfoCenter() {
    HWND center = g_Windows.trainingCenterWindow;
    if (!center) {
        return;
    }
    InfoCenterState* state = StateOf(center);
    // Detached first: the messages sent while the windows go then find no state and are skipped.
    // The tree still holds pointers to the freed entries until the dialog itself is destroyed, so
    // this must stay ahead of the freeing.
    SetWindowLongPtrA(center, DWLP_USER, 0);
    if (state && state->webPane) {
        DestroyWindow(state->webPane);
    }
    FreeInfoCenterState(state);
    DestroyWindow(center);
    g_Windows.trainingCenterWindow = nullptr;
}

INT_PTR CALLBACK InfoCenterDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    // Still null during WM_INITDIALOG, which stores the state passed as its lParam.
    InfoCenterState* state = StateOf(dialog);
    switch (message) {
    case WM_INITDIALOG:
        SetWindowLongPtrA(dialog, DWLP_USER, lParam);
        if (!g_backgroundBrush) {
            g_backgroundBrush = CreateSolidBrush(kBackground);
        }
        if (!g_linkFont) {
            g_linkFont = MakeInfoCenterFont("MS Sans Serif", -11, FW_NORMAL, false, true);
        }
        // The links stay hidden until an entry is selected.
        for (int control = kInfoCenterHelpIcon; control <= kInfoCenterDesignLink; ++control) {
            ShowControl(dialog, control, false);
        }
        SendDlgItemMessageA(dialog, kInfoCenterHelpLink, WM_SETFONT, reinterpret_cast<WPARAM>(g_linkFont), FALSE);
        SendDlgItemMessageA(dialog, kInfoCenterDesignLink, WM_SETFONT, reinterpret_cast<WPARAM>(g_linkFont), FALSE);
        return TRUE;
    case WM_COMMAND:
        return state && HandleCommand(dialog, state, LOWORD(wParam), lParam);
    case WM_SIZE:
        LayoutInfoCenter(dialog, state, LOWORD(lParam), HIWORD(lParam));
        return TRUE;
    case WM_PAINT: {
        PAINTSTRUCT paint;
        // BeginPaint and EndPaint run even without a state; otherwise the window would stay marked
        // for painting and WM_PAINT would keep coming.
        HDC dc = BeginPaint(dialog, &paint);
        if (state) {
            PaintInfoCenter(dialog, dc, state);
        }
        EndPaint(dialog, &paint);
        return TRUE;
    }
    case WM_NOTIFY: {
        const auto* header = reinterpret_cast<const NMHDR*>(lParam);
        if (state && header->idFrom == kInfoCenterTree && header->code == TVN_SELCHANGEDA) {
            SelectionChanged(dialog, state);
        }
        return FALSE;
    }
    case WM_LBUTTONDOWN:
        if (state) {
            // The casts to short keep the sign: a coordinate of 0xFFFF means -1, not 65535.
            HandleClick(dialog, state, POINT{(short)LOWORD(lParam), (short)HIWORD(lParam)});
        }
        return TRUE;
    case WM_MOUSEMOVE:
        if (state) {
            const bool hand = HandOver(dialog, state, POINT{(short)LOWORD(lParam), (short)HIWORD(lParam)});
            // Falls back to the arrow when the hand cursor is not loaded.
            SetCursor(hand && g_Windows.cursors[kCursorHandCursor] ? g_Windows.cursors[kCursorHandCursor]
                                                                   : LoadCursorA(nullptr, IDC_ARROW));
        }
        return TRUE;
    case WM_CTLCOLORDLG:
        // For the colour messages a dialog procedure returns the brush itself, not TRUE.
        return reinterpret_cast<INT_PTR>(g_backgroundBrush);
    case WM_CTLCOLORSTATIC: {
        const int control = GetDlgCtrlID(reinterpret_cast<HWND>(lParam));
        if (control == kInfoCenterHelpLink || control == kInfoCenterDesignLink) {
            HDC dc = reinterpret_cast<HDC>(wParam);
            SetBkMode(dc, TRANSPARENT);
            SetTextColor(dc, kLinkText);
            // The links stand on the white box under the tree, so their background is white; other
            // static controls take the dialog's grey.
            return reinterpret_cast<INT_PTR>(GetStockObject(WHITE_BRUSH));
        }
        return reinterpret_cast<INT_PTR>(g_backgroundBrush);
    }
    case WM_CLOSE:
        if (state) {
            // The close button acts as Cancel: the window is hidden, and DestroyInfoCenter is what
            // removes it.
            HandleCommand(dialog, state, IDCANCEL, 0);
        }
        return TRUE;
    default:
        return FALSE;
    }
}
