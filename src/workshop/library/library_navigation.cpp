// The library navigation bar, its menus and the colour ramp window.
#include "workshop/library/library_navigation.h"

#include <commctrl.h>
#include <windowsx.h>

#include <cstdio>
#include <initializer_list>
#include <cstring>

#include "content/library_catalogs.h"
#include "content/library_navigation.h"
#include "content/paint_chooser.h"
#include "core/app/app_state.h"
#include "core/base/language.h"
#include "core/win32/popup_menus.h"
#include "workshop/app/workshop_state.h"
#include "workshop/frame/frame_window.h"
#include "workshop/frame/side_tabs.h"
#include "workshop/library/library_bar.h"
#include "workshop/library/library_panel.h"
#include "workshop/library/object_organizer.h"
#include "workshop/library/object_search.h"
#include "workshop/model/document.h"
#include "workshop/panes/side_bar.h"
#include "workshop/settings/settings_record.h"

namespace workshop {

namespace {

// Turns the current library, its folder and any search into up to three button-like text lines,
// and opens a popup menu from each. The state lives in g_Library and g_Workshop, which the
// painting, click and menu code share. A click goes through HandleLibraryNavClick, ShowLibraryMenu
// and BuildLibraryMenu to CarryOutLibraryMenuCommand, which changes that state and ends in
// FillLibraryTree. FillLibraryTree computes the lines first, since the bar's height, its shortened
// texts, the ramp window's place and the tooltips follow from them. Building a catalog menu also
// fills the folder table that its commands index, so the menu must come before the command.
constexpr int kLineHeight = 17;
constexpr int kNavWidth = 112;
constexpr int kRampHeight = 31;
constexpr COLORREF kNavGround = RGB(200, 200, 200);
constexpr COLORREF kNavInk = RGB(20, 20, 20);
constexpr COLORREF kEdgeLight = RGB(230, 230, 230);
constexpr COLORREF kEdgeDark = RGB(160, 160, 160);
// Tooltip ids 101 to 103 belong to the three lines and 104 to the toggle tip. RegisterTips and
// UpdateTips must count from the same base, because the tooltip control finds a tool by its window
// and id.
constexpr int kFirstTool = 101;
constexpr int kRampSlider = 100;
constexpr int kRampPicture = 101;
// Slider positions run from 0 to 24 and the ramp value is ten times the position, so the last one
// gives 240, the upper limit applied in ColorRampDlgProc.
constexpr int kLastRampPosition = 24;

HFONT g_navFont = nullptr;
HGDIOBJ g_previousFont = nullptr;
HBRUSH g_rampBrush = nullptr;

bool DesignOpen() {
    return CurrentDocument && CurrentSettings();
}

int LinesShown() {
    int lines = 0;
    while (lines < 3 && g_Library.lines[lines][0]) {
        lines++;
    }
    return lines;
}

// A null text becomes an empty line, and a text longer than kLineTextSize is cut rather than
// overrunning the buffer.
void SetLine(int line, const char* text, bool arrow) {
    snprintf(g_Library.lines[line], kLineTextSize, "%s", text ? text : "");
    g_Library.dropArrow[line] = arrow;
}

void ComputeLines() {
    for (int i = 0; i < 3; i++) {
        g_Library.lines[i][0] = '\0';
        g_Library.dropArrow[i] = false;
    }
    switch (g_Library.category) {
    case kObjectLibrary:
        SetLine(0, GetLocalizedString("3D Object Library"), true);
        SplitLibraryFolder(Folders(Catalog::Objects).current);
        if (g_Library.searchWord[0] && g_Library.showingSearchResults) {
            char text[kLineTextSize];
            snprintf(text, sizeof text, "%s\"%s\"", GetLocalizedString("Search: "), g_Library.searchWord);
            SetLine(1, text, true);
            SetLine(2, "", false);
        }
        break;
    case kPaintLibrary:
        SetLine(0, GetLocalizedString("Paint Library"), true);
        SplitLibraryFolder(Folders(Catalog::Paints).current);
        break;
    case kCustomMaterialLibrary:
        SetLine(0, GetLocalizedString("Custom Library"), true);
        SplitLibraryFolder(Folders(Catalog::CustomMaterials).current);
        break;
    case kEffectLibrary:
        SplitLibraryFolder(Folders(Catalog::Effects).current);
        // The effects have no library line: every line moves up one place.
        memcpy(g_Library.lines[0], g_Library.lines[1], kLineTextSize);
        memcpy(g_Library.lines[1], g_Library.lines[2], kLineTextSize);
        g_Library.lines[2][0] = '\0';
        g_Library.dropArrow[0] = true;
        g_Library.dropArrow[1] = g_Library.lines[1][0] != '\0';
        g_Library.dropArrow[2] = false;
        break;
    case kCustomColourLibrary: {
        SetLine(0, GetLocalizedString("Custom Colors"), true);
        const char* group = ColourGroupName(g_Library.colorGroup);
        // An unknown colour group yields a null name, which is turned into an empty line here so
        // that GetLocalizedString is not given a null.
        SetLine(1, group ? GetLocalizedString(group) : "", true);
        break;
    }
    case kColourRampLibrary: {
        char text[kLineTextSize];
        snprintf(text, sizeof text, "%s", GetLocalizedString("Color Ramp"));
        AppendColorRampLetter(text, sizeof text);
        SetLine(0, text, true);
        break;
    }
    case kMaterialLibrary: {
        SetLine(0, GetLocalizedString("Quarn Library"), true);
        const MaterialKind* kind = FindMaterialKind(g_Library.materialCategory);
        SetLine(1, kind ? GetLocalizedString(kind->name) : "", true);
        break;
    }
    default:
        break;
    }
}

// Writes the fitted texts to shownLines and leaves lines untouched, since the tooltips show the
// full text and the click and menu code tests the full lines. The callback measures with the bar's
// own device context, so the widths match what PaintNav draws.
void ShortenLines(HWND bar) {
    RECT client;
    GetClientRect(bar, &client);
    HDC dc = GetDC(bar);
    for (int i = 0; i < 3; i++) {
        snprintf(g_Library.shownLines[i], kLineTextSize, "%s", g_Library.lines[i]);
        // PaintNav aligns the right end of the text at client.right - 14, so a limit one pixel
        // smaller keeps a fitted text inside the left edge. A client width of 112 leaves 97 pixels
        // for it.
        ShortenNavigationText(g_Library.shownLines[i], client.right - 15, [dc](const char* text, int length) {
            SIZE size = {};
            GetTextExtentPoint32A(dc, text, length, &size);
            return static_cast<int>(size.cx);
        });
    }
    ReleaseDC(bar, dc);
}

void UpdateTip(HWND bar, int tool, const RECT& band, const char* text) {
    HWND tips = g_Frame.tooltips;
    if (!tips) {
        return;
    }
    TOOLINFOA info = {};
    info.cbSize = sizeof info;
    info.hwnd = bar;
    info.uId = static_cast<UINT_PTR>(tool);
    info.rect = band;
    // The rectangle and the text are separate messages. Both find the tool by the hwnd and uId set
    // above, so the tool must already have been added by RegisterTips.
    SendMessageA(tips, TTM_NEWTOOLRECTA, 0, reinterpret_cast<LPARAM>(&info));
    info.lpszText = const_cast<char*>(text);
    SendMessageA(tips, TTM_UPDATETIPTEXTA, 0, reinterpret_cast<LPARAM>(&info));
}

void RegisterTips(HWND bar) {
    HWND tips = g_Frame.tooltips;
    if (!tips) {
        return;
    }
    static char kPlaceholders[4][2] = {"1", "2", "3", "4"};
    for (int i = 0; i < 4; i++) {
        TOOLINFOA info = {};
        info.cbSize = sizeof info;
        // TTF_SUBCLASS lets the tooltip control watch the bar's mouse messages itself, so the
        // bar's window procedure has no relaying to do. The rectangle stays empty here, and the
        // tool covers no area until UpdateTips gives it one.
        info.uFlags = TTF_SUBCLASS;
        info.hwnd = bar;
        info.uId = static_cast<UINT_PTR>(kFirstTool + i);
        info.lpszText = kPlaceholders[i];
        SendMessageA(tips, TTM_ADDTOOLA, 0, reinterpret_cast<LPARAM>(&info));
    }
}

void UpdateTips(HWND bar) {
    RECT client;
    GetClientRect(bar, &client);
    int bottom = 0;
    for (int i = 0; i < 3; i++) {
        if (i > 0 && !g_Library.lines[i][0]) {
            continue;
        }
        const RECT band = {0, kLineHeight * i, client.right, kLineHeight * (i + 1)};
        UpdateTip(bar, kFirstTool + i, band, g_Library.lines[i]);
        bottom = band.bottom;
    }
    const RECT toggle = {0, bottom + 2, client.right, bottom + 2 + kLineHeight};
    UpdateTip(bar, kFirstTool + 3, toggle, const_cast<char*>(GetLocalizedString("Tappel Toggle (Ctrl+D)")));
}

// Hides the ramp window before anything else, so leaving the ramp library or page 3 needs no
// separate step. It is moved unpainted while hidden and shown again after its children are in
// place.
void PlaceRampWindow(int x, int y) {
    HWND ramp = ColourRampWindow();
    if (!ramp) {
        return;
    }
    ShowWindow(ramp, SW_HIDE);
    MoveWindow(ramp, x, y, kNavWidth, kRampHeight, FALSE);
    if (g_Library.category != kColourRampLibrary || g_Workshop.sidePanePage != 3) {
        return;
    }
    RECT c;
    GetClientRect(ramp, &c);
    if (HWND slider = GetDlgItem(ramp, kRampSlider)) {
        // The slider is 3 pixels wider than the client area on both sides, and the parent clips
        // what sticks out. In a client area 31 pixels high it starts at row 15, just under the
        // picture, which takes rows 3 to 14.
        MoveWindow(slider, c.left - 3, c.bottom - 16, c.right - c.left + 6, 20, TRUE);
        // Converts the stored value back to a position, so 120 puts the thumb at 12. The division
        // drops any remainder: 125 would also show as 12.
        SendMessageA(slider, TBM_SETPOS, TRUE, ColourRampValue() / 10);
    }
    if (HWND picture = GetDlgItem(ramp, kRampPicture)) {
        MoveWindow(picture, c.left + 4, c.bottom - 28, c.right - c.left - 8, 12, TRUE);
    }
    SetWindowPos(ramp, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    UpdateWindow(ramp);
}

// Draws the light pen up the left side and along the top, then the dark pen down the right side
// and back along the bottom. The second half starts where the first left the pen position, so the
// order of the LineTo calls matters. A sunken frame swaps the two colours.
void DrawEdges(HDC dc, const RECT& r, bool sunken) {
    const COLORREF light = sunken ? kEdgeDark : kEdgeLight;
    const COLORREF dark = sunken ? kEdgeLight : kEdgeDark;
    HPEN lightPen = CreatePen(PS_SOLID, 1, light);
    HPEN darkPen = CreatePen(PS_SOLID, 1, dark);
    HGDIOBJ old = SelectObject(dc, lightPen);
    MoveToEx(dc, r.left, r.bottom, nullptr);
    LineTo(dc, r.left, r.top);
    LineTo(dc, r.right, r.top);
    SelectObject(dc, darkPen);
    LineTo(dc, r.right, r.bottom);
    LineTo(dc, r.left, r.bottom);
    // The old pen goes back into the context before the new ones are deleted, because a GDI pen
    // must not be deleted while it is selected.
    SelectObject(dc, old);
    DeleteObject(lightPen);
    DeleteObject(darkPen);
}

// Fills the whole client area itself, which is why the window procedure can answer WM_ERASEBKGND
// without erasing. Lines are drawn until the first empty one, from the shortened texts that
// ShortenLines must have prepared.
void PaintNav(HWND bar) {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(bar, &paint);
    RECT client;
    GetClientRect(bar, &client);
    HBRUSH ground = CreateSolidBrush(kNavGround);
    FillRect(dc, &client, ground);
    DeleteObject(ground);
    SetTextColor(dc, kNavInk);
    SetBkMode(dc, TRANSPARENT);
    HBITMAP arrow = static_cast<HBITMAP>(
        LoadImageA(g_App.resourceModule, "DROP_ARROW", IMAGE_BITMAP, 0, 0, LR_LOADMAP3DCOLORS));
    for (int i = 0; i < 3 && g_Library.lines[i][0]; i++) {
        const int top = kLineHeight * i;
        // A pressed line moves its text and arrow down one pixel and gets a sunken frame, which
        // gives the look of a held button while its menu is open.
        const int press = g_Library.pressed[i] ? 1 : 0;
        // With right and baseline alignment, the point given to TextOutA is the right end of the
        // text on its baseline, so no width has to be measured here. The former alignment is put
        // back after the text.
        const UINT align = SetTextAlign(dc, TA_RIGHT | TA_BASELINE);
        TextOutA(dc, client.right - 14, top + 13 + press, g_Library.shownLines[i],
                 static_cast<int>(strlen(g_Library.shownLines[i])));
        SetTextAlign(dc, align);
        if (g_Library.dropArrow[i] && arrow) {
            HDC memory = CreateCompatibleDC(dc);
            HGDIOBJ old = SelectObject(memory, arrow);
            BITMAP info = {};
            GetObject(arrow, sizeof info, &info);
            BitBlt(dc, client.right - 10, top + 7 + press, info.bmWidth, info.bmHeight, memory, 0, 0, SRCCOPY);
            SelectObject(memory, old);
            DeleteDC(memory);
        }
        DrawEdges(dc, {0, top, client.right - 1, top + 16}, g_Library.pressed[i]);
    }
    if (arrow) {
        DeleteObject(arrow);
    }
    EndPaint(bar, &paint);
}

UINT Checked(bool on) {
    return on ? MF_CHECKED : MF_UNCHECKED;
}

// The check marks follow materialsSubPage, where 0, 1 and 2 stand for custom colours, ramp and
// paint. The three menu commands are consecutive in the same order, and CarryOutLibraryMenuCommand
// relies on that to turn a command back into a sub-page.
void AppendColourSources(HMENU menu) {
    const int source = g_Workshop.materialsSubPage;
    AppendMenuA(menu, MF_STRING | Checked(source == 0), kMenuCustomColours, GetLocalizedString("Custom Colors"));
    AppendMenuA(menu, MF_STRING | Checked(source == 1), kMenuColourRamp, GetLocalizedString("Color Ramp"));
    AppendMenuA(menu, MF_STRING | Checked(source == 2), kMenuPaintLibrary, GetLocalizedString("Paint Library"));
}

void AppendMaterialSources(HMENU menu, bool greyCustom) {
    const bool custom = g_Library.mode == kCustomMaterialMode;
    AppendMenuA(menu, MF_STRING | Checked(!custom), kMenuMaterialLibrary,
                GetLocalizedString("Quarn Material Library"));
    AppendMenuA(menu, MF_STRING | Checked(custom) | (greyCustom ? MF_GRAYED : 0), kMenuCustomMaterialLibrary,
                GetLocalizedString("Custom Material Library"));
}

// The level here counts within the catalog, so libraries with a line of their own pass the bar's
// level less one. A category without a catalog gives an empty menu, not null, and the caller owns
// the menu either way.
HMENU CatalogLevel(int level, HBITMAP arrow) {
    Catalog catalog;
    if (!CatalogOfCategory(g_Library.category, &catalog)) {
        return CreatePopupMenu();
    }
    CatalogFolders& folders = Folders(catalog);
    return BuildLibraryLevelMenu(folders.current, folders.table, level, arrow);
}

// Carries out a catalog command n: the folder of slot n - 1 becomes current.
bool TakeCatalogFolder(int command) {
    Catalog catalog;
    // The range is tested before the table is indexed, so commands of other menus, which start at
    // 550, never reach it. An empty slot also ends the call with nothing changed.
    if (command < 1 || command > 499 || !CatalogOfCategory(g_Library.category, &catalog)) {
        return false;
    }
    CatalogFolders& folders = Folders(catalog);
    const char* folder = folders.table[command - 1];
    if (!folder || !folder[0]) {
        return false;
    }
    snprintf(folders.current, sizeof folders.current, "%s", folder);
    const int16_t mode = ModeOfCategory(g_Library.category);
    SavedScroll(mode) = 0;
    // The new folder starts unscrolled. Paints start with entry 1 selected and the other catalogs
    // with nothing selected, the same rule as in SelectLibraryCategory.
    SavedSelection(mode) = g_Library.category == kPaintLibrary ? 1 : -1;
    if (g_Library.category == kObjectLibrary) {
        // Without this the search line would keep covering the names of the folder just chosen,
        // since ComputeLines lets search results replace them.
        g_Library.showingSearchResults = false;
    }
    return true;
}

// The Paint Chooser calls this with the chosen folder and entry. It lists the folder once from its
// top, then again with the real selection and scroll position, so the folder has to be stored
// before the first listing.
void AcceptPaint(const char* folder, int selected) {
    snprintf(Folders(Catalog::Paints).current, kFolderSize, "%s", folder);
    g_Library.mode = kPaintMode;
    SavedScroll(kPaintMode) = 0;
    g_Library.selectedEntryId = SavedSelection(kPaintMode) = 1;
    ListPaintCategory();
    g_Library.selectedEntryId = SavedSelection(kPaintMode) = selected;
    // The scroll position grows by 46 for each entry and stops one short of the entry's start.
    // Entry 3 gives 2 * 46 - 1 = 91, while entry 1 gives -1, which is raised to 0.
    const int32_t position = (selected - 1) * 46 - 1;
    SavedScroll(kPaintMode) = position < 0 ? 0 : position;
    ListPaintCategory();
    // Must be set before the panes are laid out: ShowLibraryOfPage reads it for page 3, where 2
    // means the paint library.
    g_Workshop.materialsSubPage = 2;
    LayoutSidePanes(3);
}

// BuildCatalogMenu picks its catalog from g_Library.category, so the category is switched to
// paints for that one call and put back before returning. The table handed out is the panel's own,
// so the caller must not free it.
HMENU PaintCatalogMenu(char* folder, char*** table) {
    const int16_t saved = g_Library.category;
    g_Library.category = kPaintLibrary;
    *table = Folders(Catalog::Paints).table;
    HMENU menu = BuildCatalogMenu(folder, *table);
    g_Library.category = saved;
    return menu;
}

bool PaintCategoryNames(const char* folder, char* group, char* sub) {
    char file[MAX_PATH];
    const char* section = nullptr;
    return CatalogFile(Catalog::Paints, file, sizeof file, &section) &&
           FindCatalogNamesInFile(file, section, folder, group, sub);
}

} // namespace

void ShowLibraryOfPage(int page) {
    static const int16_t kColourCategories[] = {kCustomColourLibrary, kColourRampLibrary, kPaintLibrary};
    int16_t category = 0, mode = 0;
    switch (page) {
    case 0:
        mode = kPropertiesPaneMode;
        break;
    case 1:
        mode = kLayersPaneMode;
        break;
    case 2:
        category = kObjectLibrary;
        break;
    case 3: {
        const int source = g_Workshop.materialsSubPage;
        // A sub-page outside 0 to 2 falls back to the paint library instead of indexing past the
        // array.
        category = kColourCategories[source >= 0 && source <= 2 ? source : 2];
        break;
    }
    case 4:
        category = g_Workshop.texturesSubPage == 0 ? kCustomMaterialLibrary : kMaterialLibrary;
        break;
    case 5:
        category = kNoLibrary;
        mode = kBackdropPaneMode;
        break;
    case 6:
        category = kEffectLibrary;
        break;
    default:
        return;
    }
    Catalog catalog;
    // A catalog whose current folder is still empty gets its first folder here.
    // SelectLibraryCategory also resets that library's scroll and selection, so this has to run
    // before the saved selection is read below.
    if (category && CatalogOfCategory(category, &catalog) && !Folders(catalog).current[0]) {
        char folder[kFolderSize];
        SelectLibraryCategory(category, folder);
    }
    // Pages 0 and 1 leave category at 0, so the last library stays in g_Library.category and just
    // the mode changes. For page 5 ModeOfCategory gives 0, and the backdrop mode set above stands.
    if (category) {
        g_Library.category = category;
        g_Workshop.libraryCategory = category;
        if (ModeOfCategory(category)) {
            mode = ModeOfCategory(category);
        }
    }
    g_Library.mode = mode;
    g_Library.selectedEntryId = SavedSelection(mode);
    // The navigation lines first: the bar takes its final size under them before it is listed,
    // so that the saved scroll position is kept within the final range only.
    FillLibraryTree();
    if (category && category != kNoLibrary) {
        RebuildLibraryList();
    }
}

// Gives 0, 17, 34 or 51. FillLibraryTree takes 0 as the sign to hide the bar.
int LibraryNavHeight() {
    return kLineHeight * LinesShown();
}

void FillLibraryTree() {
    HWND bar = LibraryNavWindow();
    if (!bar) {
        LayoutWorkshopLibraryPanel();
        return;
    }
    // Pages 0 and 1 keep the category of an earlier page, so the page has to be tested as well, or
    // the lines of that library would appear over them.
    if (g_Workshop.sidePanePage <= 1 || g_Library.category == kNoLibrary) {
        for (int i = 0; i < 3; i++) {
            g_Library.lines[i][0] = '\0';
        }
    } else {
        ComputeLines();
    }
    const int height = LibraryNavHeight();
    RECT c = {};
    if (g_Workshop.frameWindow) {
        GetClientRect(g_Workshop.frameWindow, &c);
    }
    if (height == 0) {
        ShowWindow(bar, SW_HIDE);
        // The ramp window stands directly under the bar, so it must go whenever the bar goes.
        // PlaceRampWindow is not reached on this path.
        if (ColourRampWindow()) {
            ShowWindow(ColourRampWindow(), SW_HIDE);
        }
        LayoutWorkshopLibraryPanel();
        return;
    }
    const int a = g_Library.category == kObjectLibrary ? -1 : 16;
    const int b = kLineHeight * HeadersAbove(g_Workshop.sidePanePage);
    const int x = c.right - 113;
    // The bar starts below the frame's top by 44 pixels, a library offset and 17 pixels per header
    // above. For the object library with two headers that is 44 - 1 + 34 = 77, and for another
    // library 94.
    const int y = c.top + 44 + a + b;
    SetWindowPos(bar, HWND_TOP, x, y, kNavWidth, height, SWP_NOACTIVATE | SWP_SHOWWINDOW);
    ShortenLines(bar);
    RedrawWindow(bar, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    PlaceRampWindow(x, y + height);
    LayoutWorkshopLibraryPanel();
    LayoutPropertyPanes();
    // The panes laid out above (the palette bar of the colour page among them) stand under the
    // library column.
    for (HWND above : {LibraryBarWindow(), bar, ColourRampWindow()}) {
        // Visible windows are raised in list order, so the ramp window ends above the bar and the
        // bar above the library bar. Hidden ones are left where they are in the stacking order.
        if (above && IsWindowVisible(above)) {
            SetWindowPos(above, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        }
    }
    UpdateTips(bar);
}

LRESULT CALLBACK LibraryNavClassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CREATE: {
        LibraryNavWindow() = window;
        g_navFont = CreateFontA(-9, 0, 0, 0, 100, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 52, "Small Fonts");
        HDC dc = GetDC(window);
        // The font is selected once here, and neither PaintNav nor ShortenLines selects it again.
        // Both therefore depend on the window class giving the bar a device context that keeps its
        // settings between uses.
        g_previousFont = SelectObject(dc, g_navFont);
        SetBkMode(dc, TRANSPARENT);
        SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
        ReleaseDC(window, dc);
        RegisterTips(window);
        return 0;
    }
    case WM_DESTROY: {
        HDC dc = GetDC(window);
        // The font is taken out of the device context before it is deleted, for the same reason as
        // the pens in DrawEdges.
        SelectObject(dc, g_previousFont);
        ReleaseDC(window, dc);
        DeleteObject(g_navFont);
        g_navFont = nullptr;
        if (LibraryNavWindow() == window) {
            LibraryNavWindow() = nullptr;
        }
        return 0;
    }
    case WM_ERASEBKGND:
        return 1;
    case WM_PAINT:
        PaintNav(window);
        return 0;
    case WM_LBUTTONDOWN:
        workshop::HandleLibraryNavClick(window, GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
        return 0;
    case WM_CLOSE:
        // Closing just hides the bar, so the window and the handle in LibraryNavWindow stay valid
        // for the next FillLibraryTree.
        ShowWindow(window, SW_HIDE);
        return 0;
    default:
        return DefWindowProcA(window, message, wParam, lParam);
    }
}

void HandleLibraryNavClick(HWND window, int x, int y) {
    if (!DesignOpen() || !g_Library.lines[0][0]) {
        return;
    }
    RECT client;
    GetClientRect(window, &client);
    const POINT at = {x, y};
    for (int i = 0; i < 3; i++) {
        const RECT line = {0, kLineHeight * i, client.right - 1, kLineHeight * i + 16};
        if (!PtInRect(&line, at)) {
            continue;
        }
        const bool opens = i == 0 ? g_Library.dropArrow[0]
                                  : (i == 1 ? g_Library.lines[1][0] != '\0'
                                            : g_Library.lines[1][0] && g_Library.lines[2][0]);
        if (!opens) {
            return;
        }
        g_Library.pressed[i] = true;
        // Paints at once instead of waiting for WM_PAINT, so the line already looks pressed when
        // the menu opens. ShowLibraryMenu returns after the choice has been carried out.
        RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
        ShowLibraryMenu(&line, window, i + 1);
        g_Library.pressed[i] = false;
        // The chosen command runs inside ShowLibraryMenu and could end with the bar destroyed, so
        // the handle is tested before it is used again.
        if (IsWindow(window)) {
            RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
        }
        return;
    }
}

// Picks the entries by the current category and by the line clicked. Command numbers must stay
// apart between kinds of entry: folders use 1 to 499, library commands 550 to 601 and material
// kinds 800 and up, because CarryOutLibraryMenuCommand tells them apart by number.
HMENU BuildLibraryMenu(int level, HBITMAP arrow) {
    HMENU menu = nullptr;
    const int16_t category = g_Library.category;
    switch (category) {
    case kObjectLibrary:
        if (level == 1) {
            menu = CreatePopupMenu();
            AppendMenuA(menu, MF_STRING | MF_CHECKED, kMenuObjectLibrary, GetLocalizedString("3D Object Library"));
            AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
            AppendMenuA(menu, MF_STRING, kMenuSortavo, GetLocalizedString("3D Sortavo..."));
        } else {
            menu = CatalogLevel(level - 1, arrow);
            if (level == 2) {
                if (g_Library.searchWord[0]) {
                    char text[kLineTextSize];
                    snprintf(text, sizeof text, "%s\"%s\"", GetLocalizedString("Search Word: "),
                             g_Library.searchWord);
                    AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
                    AppendMenuA(menu, MF_STRING | Checked(g_Library.showingSearchResults), kMenuSearchWord, text);
                }
                AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
                AppendMenuA(menu, MF_STRING, kMenuSearchObjects, GetLocalizedString("Search 3D Objects..."));
            }
        }
        break;
    case kCustomColourLibrary:
        menu = CreatePopupMenu();
        if (level == 1) {
            AppendColourSources(menu);
        } else if (level == 2) {
            static const int kGroups[] = {0, 12, 24, 36, -1, 48, 60};
            for (int group : kGroups) {
                if (group < 0) {
                    AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
                    continue;
                }
                // Group 0 is sent as command 1, because a result of 0 from the tracked menu means
                // that nothing was chosen. CarryOutLibraryMenuCommand turns 1 back into 0.
                AppendMenuA(menu, MF_STRING | Checked(group == g_Library.colorGroup), group == 0 ? 1 : group,
                            GetLocalizedString(ColourGroupName(group)));
            }
        }
        break;
    case kColourRampLibrary:
        menu = CreatePopupMenu();
        if (level == 1) {
            AppendColourSources(menu);
        }
        break;
    case kPaintLibrary:
        if (level == 1) {
            menu = CreatePopupMenu();
            AppendColourSources(menu);
            if (g_Workshop.materialsSubPage == 2) {
                AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
                AppendMenuA(menu, MF_STRING, kMenuPaintChooser, GetLocalizedString("Paint Chooser..."));
            }
        } else {
            menu = CatalogLevel(level - 1, arrow);
        }
        break;
    case kEffectLibrary:
        menu = level <= 2 ? CatalogLevel(level, arrow) : CreatePopupMenu();
        break;
    case kMaterialLibrary:
        menu = CreatePopupMenu();
        if (level == 1) {
            AppendMaterialSources(menu, g_Workshop.HostVersion < 8000);
        } else if (level == 2) {
            int count = 0;
            const MaterialKind* kinds = MaterialKinds(&count);
            for (int i = 0; i < count; i++) {
                // A separator goes in wherever the group number changes between neighbours, so the
                // kinds of one group must stand together in the table.
                if (i > 0 && kinds[i].group != kinds[i - 1].group) {
                    AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
                }
                AppendMenuA(menu, MF_STRING | Checked(kinds[i].first == g_Library.materialCategory),
                            static_cast<UINT_PTR>(kinds[i].first), GetLocalizedString(kinds[i].name));
            }
        }
        break;
    case kCustomMaterialLibrary:
        if (level == 1) {
            menu = CreatePopupMenu();
            AppendMaterialSources(menu, false);
        } else {
            menu = CatalogLevel(level - 1, arrow);
        }
        break;
    default:
        menu = CreatePopupMenu();
        break;
    }
    return menu;
}

void CarryOutLibraryMenuCommand(int command) {
    if (command <= 0) {
        return;
    }
    // Remembered before the switch, since the dialogs and pane layouts it calls may change the
    // current category.
    const int16_t category = g_Library.category;
    bool sidePane = true;
    switch (command) {
    case kMenuObjectLibrary:
        LayoutSidePanes(2);
        break;
    case kMenuSearchObjects:
        OpenObjectSearch();
        break;
    case kMenuSortavo:
        ShowSortavoDialog();
        g_Library.searchWord[0] = '\0';
        // Cleared together with the word, so ComputeLines goes back to the folder names and the
        // menu drops its search entry.
        g_Library.showingSearchResults = false;
        ListLibraryObjects();
        break;
    case kMenuCustomColours:
    case kMenuColourRamp:
    case kMenuPaintLibrary:
        // The three commands run from 590 to 592, so the difference is the sub-page itself: 591
        // gives 1, the colour ramp.
        g_Workshop.materialsSubPage = static_cast<int16_t>(command - kMenuCustomColours);
        LayoutSidePanes(3);
        break;
    case kMenuPaintChooser:
        ShowPaintChooser(CurrentSettings());
        break;
    case kMenuMaterialLibrary:
    case kMenuCustomMaterialLibrary:
        g_Workshop.texturesSubPage = command == kMenuMaterialLibrary ? 1 : 0;
        LayoutSidePanes(4);
        break;
    default:
        sidePane = false;
        break;
    }
    if (!sidePane) {
        if (category == kObjectLibrary && command == kMenuSearchWord) {
            g_Library.showingSearchResults = true;
            SavedScroll(kObjectMode) = 0;
            SavedSelection(kObjectMode) = -1;
        } else if (category == kMaterialLibrary) {
            const MaterialKind* kind = FindMaterialKind(command);
            // Choosing the kind that is already current skips the reset, so its scroll position
            // and selection survive. The colour groups below follow the same rule.
            if (kind && kind->first != g_Library.materialCategory) {
                g_Library.materialCategory = kind->first;
                g_Library.materialTextureCount = kind->count;
                SavedScroll(kMaterialMode) = 0;
                SavedSelection(kMaterialMode) = -1;
            }
        } else if (category == kCustomColourLibrary) {
            const int group = command == 1 ? 0 : command;
            if (ColourGroupName(group) && group != g_Library.colorGroup) {
                g_Library.colorGroup = group;
                SavedScroll(kCustomColourMode) = 0;
                SavedSelection(kCustomColourMode) = -1;
            }
        } else {
            TakeCatalogFolder(command);
        }
        const int16_t mode = ModeOfCategory(category);
        // The colour ramp is left out, so its list is not rebuilt here. The other libraries are
        // rebuilt even when the command changed nothing.
        if (mode && category != kColourRampLibrary) {
            g_Library.mode = mode;
            g_Library.selectedEntryId = SavedSelection(mode);
            RebuildLibraryList();
        }
    }
    FillLibraryTree();
}

void ShowLibraryMenu(const RECT* line, HWND bar, int level) {
    if (!line || !bar || !DesignOpen()) {
        return;
    }
    HBITMAP arrow = static_cast<HBITMAP>(
        LoadImageA(g_App.resourceModule, MAKEINTRESOURCEA(2000), IMAGE_BITMAP, 0, 0, LR_LOADMAP3DCOLORS));
    // Stays set through the command as well as the menu, so other code sees the bar as busy until
    // the new library state is in place.
    g_Library.menuTracking = true;
    HMENU menu = BuildLibraryMenu(level, arrow);
    int chosen = 0;
    if (menu) {
        POINT corner = {line->left, line->top};
        ClientToScreen(bar, &corner);
        // The menu's right edge is set on the line's left edge, so it opens to the left of the
        // bar. TPM_RETURNCMD gives the choice back as a number instead of posting WM_COMMAND, and
        // 0 means that the menu was dismissed.
        chosen = TrackButtonPopupMenu(menu, TPM_RIGHTALIGN | TPM_TOPALIGN | TPM_RETURNCMD, corner.x, corner.y,
                                      g_Workshop.frameWindow, nullptr);
        // The menu can go before the command runs, because a folder choice is looked up in the
        // folder table and not in the menu. The arrow bitmap is deleted after the menu, whose
        // items may still refer to it.
        DestroyMenu(menu);
    }
    if (arrow) {
        DeleteObject(arrow);
    }
    CarryOutLibraryMenuCommand(chosen);
    g_Library.menuTracking = false;
}

INT_PTR CALLBACK ColorRampDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_INITDIALOG: {
        ColourRampWindow() = dialog;
        HWND slider = GetDlgItem(dialog, kRampSlider);
        SendMessageA(slider, TBM_SETRANGE, TRUE, MAKELPARAM(0, kLastRampPosition));
        SendMessageA(slider, TBM_SETTICFREQ, 1, 0);
        g_rampBrush = CreateSolidBrush(kNavGround);
        // FALSE tells the dialog manager not to give the keyboard focus to a control of its
        // choosing.
        return FALSE;
    }
    case WM_DESTROY:
        if (g_rampBrush) {
            DeleteObject(g_rampBrush);
            g_rampBrush = nullptr;
        }
        if (ColourRampWindow() == dialog) {
            ColourRampWindow() = nullptr;
        }
        return FALSE;
    case WM_CTLCOLORDLG:
        // The colour messages are among the few whose result a dialog procedure returns directly.
        // The brush stays owned by this file and must live as long as the dialog, so it is deleted
        // in WM_DESTROY.
        return reinterpret_cast<INT_PTR>(g_rampBrush);
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORSTATIC:
        SetBkMode(reinterpret_cast<HDC>(wParam), TRANSPARENT);
        return reinterpret_cast<INT_PTR>(g_rampBrush);
    case WM_PAINT: {
        PAINTSTRUCT paint;
        // The empty pair validates the dialog's update region. Without it Windows would keep
        // sending WM_PAINT.
        BeginPaint(dialog, &paint);
        EndPaint(dialog, &paint);
        HWND picture = GetDlgItem(dialog, kRampPicture);
        HBITMAP strip = LoadBitmapA(g_App.resourceModule, "COLORRAMP");
        if (picture && strip) {
            RECT r;
            GetClientRect(picture, &r);
            HDC dc = GetDC(picture);
            HDC memory = CreateCompatibleDC(dc);
            HGDIOBJ old = SelectObject(memory, strip);
            BITMAP info = {};
            GetObject(strip, sizeof info, &info);
            StretchBlt(dc, 0, 0, r.right, r.bottom, memory, 0, 0, info.bmWidth, info.bmHeight, SRCCOPY);
            SelectObject(memory, old);
            DeleteDC(memory);
            ReleaseDC(picture, dc);
            // The strip is drawn straight onto the picture control. Validating the control
            // afterwards keeps its own pending paint from covering the strip.
            ValidateRect(picture, nullptr);
        }
        if (strip) {
            DeleteObject(strip);
        }
        return TRUE;
    }
    case WM_HSCROLL:
    case WM_NOTIFY: {
        // Both the trackbar's scroll messages and its release of the mouse count as a move. The
        // scroll code is in the low word of wParam, while a notification carries its code in the
        // NMHDR that lParam points to.
        const bool moved = message == WM_HSCROLL
                               ? LOWORD(wParam) == TB_THUMBTRACK || LOWORD(wParam) == TB_ENDTRACK ||
                                     LOWORD(wParam) == TB_THUMBPOSITION
                               : reinterpret_cast<const NMHDR*>(lParam)->code == static_cast<UINT>(NM_RELEASEDCAPTURE);
        DesignSettings* settings = CurrentSettings();
        if (moved && settings) {
            const int position = static_cast<int>(SendMessageA(GetDlgItem(dialog, kRampSlider), TBM_GETPOS, 0, 0));
            int value = position * 10;
            value = value < 0 ? 0 : (value > 240 ? 240 : value);
            // Dragging sends many messages for one position, so the redraw below runs just when
            // the value changes. Moving from position 7 to 8 changes it from 70 to 80.
            if (value != settings->colourRampShift) {
                settings->colourRampShift = value;
                g_Library.mode = kColourRampMode;
                g_Library.selectedEntryId = SavedSelection(kColourRampMode);
                if (HWND bar = LibraryBarWindow()) {
                    RedrawWindow(bar, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
                }
                FillLibraryTree();
            }
        }
        if (CurrentSurface) {
            // Hands the keyboard back to the drawing surface, even when the value did not change,
            // so the slider does not keep it.
            SetFocus(CurrentSurface);
        }
        return FALSE;
    }
    default:
        return FALSE;
    }
}

// The settings are tested for null and not otherwise used. The host passes the paint state and
// three callbacks to the chooser, and the choice comes back through AcceptPaint rather than
// through the return value.
int ShowPaintChooser(DesignSettings* settings) {
    if (!settings) {
        return 0;
    }
    PaintChooserHost host = {};
    host.folder = Folders(Catalog::Paints).current;
    // While paints are listed the live selection is the current one. In another mode
    // selectedEntryId belongs to another library, so the selection saved for paints is used.
    host.selected = g_Library.mode == kPaintMode ? g_Library.selectedEntryId : SavedSelection(kPaintMode);
    host.owner = g_Workshop.frameWindow;
    host.catalogMenu = PaintCatalogMenu;
    host.categoryNames = PaintCategoryNames;
    host.accept = AcceptPaint;
    return RunPaintChooser(host);
}

} // namespace workshop
