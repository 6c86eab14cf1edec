// The library navigation pane: its rows for each library category, their shortening, painting and
// clicks, and the Tappel toggle.
#include "content/library_navigation.h"

#include <windowsx.h>

#include <commctrl.h>

#include <cstdio>
#include <cstring>

#include "content/colour_ramp_window.h"
#include "content/content_list.h"
#include "content/library_catalogs.h"
#include "content/library_search.h"
#include "core/app/app_state.h"
#include "core/app/library_bar_state.h"
#include "core/base/language.h"
#include "core/ids/command_ids.h"
#include "core/needs/needs_addons.h"
#include "core/needs/needs_images.h"
#include "core/needs/needs_plan_view.h"
#include "core/needs/needs_shell.h"
#include "core/records/document.h"
#include "core/settings/design_settings.h"
#include "core/win32/draw_utils.h"

namespace {

constexpr COLORREF kTextColour = RGB(20, 20, 20);
constexpr int kTextRight = 14;        // the texts end this far left of the right edge
constexpr int kLinkArrowRight = 10;   // the link arrow starts this far left of the right edge
constexpr int kShortenedAtLeast = 6;  // shorter texts are never shortened
// Also bounds the growth of the text: the first cut makes it two characters longer, so 499
// characters become 501 at most.
constexpr int kShortenedBelow = 500;
constexpr int kFirstTool = 101;       // tool tips 101 to 103 for the rows, 104 for the Tappel icon
constexpr int kTappelTool = 104;
constexpr int kLibraryPanelModeStart = 1;

// The state shared by the whole pane. BuildRows fills `full` and `link`, ShortenRows derives
// `shown` from `full`, PaintPane draws `shown`, and the tool tips give the unshortened text. After
// a change to `full`, ShortenRows has to run before the next paint.
NavigationRow g_rows[kNavigationRowCount];
HFONT g_font = nullptr;
// The font that was in the device context before g_font; it is put back when the window is
// destroyed.
HGDIOBJ g_previousFont = nullptr;

// Null counts as an empty text, and a text too long for the row is cut. `shown` and `pressed` are
// left alone.
void SetRow(int row, const char* text, bool link) {
    snprintf(g_rows[row].full, sizeof g_rows[row].full, "%s", text ? text : "");
    g_rows[row].link = link;
}

void SetLocalizedRow(int row, const char* text, bool link) {
    SetRow(row, GetLocalizedString(text), link);
}

struct GroupName {
    int32_t first;
    const char* name;
};

// Matches only the exact first id of a group, so 805 finds nothing although it lies among the
// blocks that start at 800. Returns null when there is no match.
const char* GroupNameOf(const GroupName* groups, size_t count, int32_t first) {
    for (size_t i = 0; i < count; i++) {
        if (groups[i].first == first) {
            return groups[i].name;
        }
    }
    return nullptr;
}

// The keys are the group starts that ShowColorInLibrary stores: swatch 29 gives 24, which reads
// "Summer Colors".
const GroupName kColourGroups[] = {{0, "Winter Colors"}, {12, "Spring Colors"}, {24, "Summer Colors"},
                                   {36, "Fall Colors"},  {48, "Contemporary"},  {60, "Gray Tones"}};
// The keys are first ids of texture pages, as TexturePageOfId gives them. Material 1475 opens page
// 2050 and is therefore listed under "Tile".
const GroupName kTextureGroups[] = {
    {800, "Block"},    {850, "Brick"},      {950, "Concrete"},      {1100, "Mulch"},   {1150, "Grass"},
    {1200, "Paver Brick"}, {1250, "Roofing"}, {1300, "Siding"},     {1350, "Stone"},   {1400, "Stucco"},
    {1550, "Sky"},     {1600, "Wall Covering"}, {1700, "Fabric"},   {1900, "Carpet"},  {2000, "Gravel"},
    {2050, "Tile"},    {2200, "Wood"},      {2300, "Wood Deck"}};
const GroupName kPlantGroups[] = {
    {3700, "Ground Cover"}, {4000, "Tropicals"},    {4050, "Wild Flowers"}, {5000, "Shrubs A"},
    {5342, "Shrubs B"},     {6000, "Annuals"},      {7000, "Trees A"},      {7231, "Trees B"},
    {8000, "Bulbs"},        {9000, "Cacti"},        {10000, "Hedges"},      {11000, "Ornamental Grass"},
    {12000, "Perennials A"}, {12255, "Perennials B"}, {13000, "Edibles"}};

// The array's size is deduced from the argument, so a group added to a table needs no count
// elsewhere. A first id without a name leaves the row as it was, which is empty after the reset in
// BuildRows.
template <size_t N>
void SetGroupRow(int row, const GroupName (&groups)[N], int32_t first) {
    if (const char* name = GroupNameOf(groups, N, first)) {
        SetLocalizedRow(row, name, true);
    }
}

// The catalog names replace the folder names only while the bar lists a folder, not search hits.
bool CatalogNamesApply() {
    // This goes by the mode of the bar, not by the library category, so the mode has to be up to
    // date before the rows are built.
    const LibraryBarState& bar = g_App.libraryBar;
    const int16_t mode = bar.mode;
    if (!(mode == kBarModeObjects || mode == kBarModeTemplates || (mode >= kBarModeCustomPlants && mode <= kBarModeCount))) {
        return false;
    }
    // A search blocks the names only in its own mode: an object search left active does not affect
    // the custom plants.
    return !(bar.customPlantSearchActive && mode == kBarModeCustomPlants) &&
           !(bar.objectSearchActive && mode == kBarModeObjects);
}

void SetFolderRowsOf(int16_t category) {
    if (const char* folder = CurrentCatalogFolder(category)) {
        SetNavFolderRows(folder);
    }
}

// Row 1 names the search whose hits the bar lists, in place of the folder: Search: "text".
void SetSearchRow(const char* text) {
    // The localized part already ends with the opening quote and the format adds the closing one,
    // so oak gives Search: "oak".
    char label[kNavigationTextSize];
    snprintf(label, sizeof label, "%s%s\"", GetLocalizedString("Search: \""), text);
    SetRow(1, label, true);
    // The folder rows may have been filled just before, and a sub-folder left here would show
    // under the search.
    SetRow(2, "", false);
}

// Step 1 of ShowLibraryBrowser: the rows for the current library category.
void BuildRows() {
    // The cases below write only the rows they use, so rows of the previous category would
    // otherwise stay. `pressed` is kept, since a menu may be open on a row while the rows are
    // rebuilt.
    for (NavigationRow& row : g_rows) {
        row.full[0] = '\0';
        row.link = false;
    }
    const LibraryBarState& bar = g_App.libraryBar;
    const int16_t category = g_App.libraryCategory;
    const int32_t trimKind = bar.trimKindFirst;
    switch (category) {
    case IDM_LIBRARY_CUSTOM_COLOURS:
        SetLocalizedRow(0, "Custom Colors", true);
        SetGroupRow(1, kColourGroups, bar.colourGroupFirst);
        break;
    case IDM_LIBRARY_MATERIALS:
        SetLocalizedRow(0, "Quarn Library", true);
        SetGroupRow(1, kTextureGroups, bar.textureGroupFirst);
        break;
    case IDM_LIBRARY_PLANTS:
        SetLocalizedRow(0, "Quarn Library", true);
        SetGroupRow(1, kPlantGroups, bar.plantGroupFirst);
        if (bar.plantGroupFirst == kPlantSearchGroup) {
            SetSearchRow(g_App.librarySearchTexts[kPlantNameSearch]);
        }
        break;
    case IDM_LIBRARY_OBJECTS:
        SetLocalizedRow(0, "3D Object Library", true);
        SetFolderRowsOf(category);
        // The search replaces the folder rows set just above. With an empty search text the folder
        // rows stay.
        if (bar.objectSearchActive && g_App.librarySearchTexts[kObjectSearch][0]) {
            SetSearchRow(g_App.librarySearchTexts[kObjectSearch]);
        }
        break;
    case IDM_LIBRARY_TEMPLATES:
        SetLocalizedRow(0, "Template Library", true);
        SetFolderRowsOf(category);
        break;
    case IDM_LIBRARY_TRIM_TEXTURES:
        // Any other kind leaves all rows empty, and ShowLibraryBrowser then does not bring the
        // pane to the front.
        if (trimKind == 200 || trimKind == 300) {
            SetLocalizedRow(0, trimKind == 200 ? "Library Paneling" : "Wainscot", true);
        }
        break;
    case IDM_LIBRARY_COLOUR_RAMP: {
        char text[kNavigationTextSize];
        snprintf(text, sizeof text, "%s", GetLocalizedString("Color Ramp"));
        // The letter follows the hue in the design's settings, so a hue of 30 adds " - D"; without
        // a design the plain name stays.
        AppendColorRampLetter(text, sizeof text);
        SetRow(0, text, true);
        break;
    }
    case IDM_LIBRARY_CUSTOM_PLANTS:
    case IDM_LIBRARY_CUSTOM_MATERIALS:
        SetLocalizedRow(0, "Custom Library", true);
        SetFolderRowsOf(category);
        if (category == IDM_LIBRARY_CUSTOM_PLANTS && bar.customPlantSearchActive &&
            g_App.librarySearchTexts[kCustomPlantSearch][0]) {
            SetSearchRow(g_App.librarySearchTexts[kCustomPlantSearch]);
        }
        break;
    case IDM_LIBRARY_SYMBOLS:
        SetLocalizedRow(0, "2D Symbol Library", true);
        SetFolderRowsOf(category);
        break;
    case IDM_LIBRARY_TRIMS:
        if (trimKind == 100 || trimKind == 400) {
            SetLocalizedRow(0, trimKind == 100 ? "Base Trim Library" : "Crown Trim Library", true);
            // The built-in trims have no folder, so a fixed name takes the place of the folder
            // rows.
            if (bar.mode == kBarModeTrimTextures) {
                SetLocalizedRow(1, trimKind == 100 ? "Standard Base Trim" : "Standard Crown Trim", true);
            } else {
                SetFolderRowsOf(category);
            }
        }
        break;
    case IDM_LIBRARY_ACCESSORIES:
        SetLocalizedRow(0, "Accessories Library", true);
        SetFolderRowsOf(category);
        break;
    case IDM_LIBRARY_PAINTS:
        SetLocalizedRow(0, "Paint Library", true);
        SetFolderRowsOf(category);
        break;
    case IDM_LIBRARY_LIGHTING_EFFECTS:
        // The effects have no library name: their category and sub-category move up one row.
        SetFolderRowsOf(category);
        // The order matters: each row is copied up before it is overwritten. "Indoor\Lamps" first
        // fills rows 1 and 2, then ends up in rows 0 and 1.
        SetRow(0, g_rows[1].full, true);
        SetRow(1, g_rows[2].full, g_rows[2].full[0] != '\0');
        SetRow(2, "", false);
        break;
    default:
        // No library category applies here, so while the add-on page is open row 0 names the
        // add-on category, and OpenRowMenu opens the menu that belongs to it.
        if (g_App.toolCategory == kLibraryPanelModeStart) {
            SetRow(0, g_App.currentAddonCategory, true);
        }
        break;
    }
}

// The rows that show: row 0 when it has a text, row 1 under it, row 2 under both.
int PresentRows() {
    // Counting stops at the first empty row, so a text in row 2 does not show while row 1 is
    // empty.
    if (!g_rows[0].full[0]) {
        return 0;
    }
    if (!g_rows[1].full[0]) {
        return 1;
    }
    return g_rows[2].full[0] ? 3 : 2;
}

// Step 2: each row's shown text, shortened to the pane's width with the pane's font.
void ShortenRows(HWND pane) {
    RECT client = {};
    HDC dc = pane ? GetDC(pane) : nullptr;
    if (pane) {
        GetClientRect(pane, &client);
    }
    for (NavigationRow& row : g_rows) {
        // Starts again from the full text each time, so a pane that has become wider gets back
        // what an earlier pass cut off. Without a device context the full text is what is shown.
        snprintf(row.shown, sizeof row.shown, "%s", row.full);
        if (!dc) {
            continue;
        }
        // With a client width of 120 the limit is 104. ShortenNavigationText adds 2 to the
        // measured width and wants the sum below the limit, so a text of up to 101 pixels stays
        // whole.
        ShortenNavigationText(row.shown, client.right - 16, [dc](const char* text, int length) {
            SIZE size = {};
            GetTextExtentPoint32A(dc, text, length, &size);
            return static_cast<int>(size.cx);
        });
    }
    if (dc) {
        ReleaseDC(pane, dc);
    }
}

// Step 4: the tool tips of the rows and the Tappel icon.
void UpdateToolTips(HWND pane) {
    HWND tips = ToolTipWindow();
    if (!tips || !pane) {
        return;
    }
    RECT client = {};
    GetClientRect(pane, &client);
    const int present = PresentRows();
    // The tool tip control finds a tool by its window and id together, so both must match what
    // AddToolTips registered.
    auto update = [&](int id, int top, const char* text) {
        TOOLINFOA info = {};
        info.cbSize = sizeof info;
        info.hwnd = pane;
        info.uId = static_cast<UINT_PTR>(id);
        info.rect = {0, top, client.right, top + kNavigationRowHeight};
        info.lpszText = const_cast<char*>(text);
        SendMessageA(tips, TTM_NEWTOOLRECTA, 0, reinterpret_cast<LPARAM>(&info));
        SendMessageA(tips, TTM_UPDATETIPTEXTA, 0, reinterpret_cast<LPARAM>(&info));
    };
    int bottom = 0;
    for (int r = 0; r < kNavigationRowCount; r++) {
        // Row 0 is updated even when it is empty, so `bottom` is at least one row high and the
        // Tappel tip never lands on top of row 0's place.
        if (r == 0 || r < present) {
            update(kFirstTool + r, r * kNavigationRowHeight, g_rows[r].full);
            bottom = (r + 1) * kNavigationRowHeight;
        }
    }
    update(kTappelTool, bottom + 2, GetLocalizedString("Tappel Toggle (Ctrl+D)"));
}

// Registers the four tools once, with dummy texts and empty rectangles; UpdateToolTips gives them
// their real ones. TTF_SUBCLASS lets the control watch the pane's mouse messages itself, so the
// window procedure does not have to relay them.
void AddToolTips(HWND pane) {
    HWND tips = ToolTipWindow();
    if (!tips) {
        return;
    }
    static const char* const kTexts[] = {"1", "2", "3", "4"};
    for (int i = 0; i < 4; i++) {
        TOOLINFOA info = {};
        info.cbSize = sizeof info;
        info.uFlags = TTF_SUBCLASS;
        info.hwnd = pane;
        info.uId = static_cast<UINT_PTR>(kFirstTool + i);
        info.lpszText = const_cast<char*>(kTexts[i]);
        SendMessageA(tips, TTM_ADDTOOLA, 0, reinterpret_cast<LPARAM>(&info));
    }
}

// The top of the Tappel icon and of its click rectangle, by the rows that show.
int TappelIconTop(int present) {
    // With no rows the icon keeps the place it has under one row.
    return 4 + kNavigationRowHeight * (present < 1 ? 1 : present);
}
int TappelClickTop(int present) {
    // Indexed by the number of rows that show, from 0 to 3. With two rows the click area starts at
    // 33 and, being 13 high, ends at 45.
    static const int kTops[] = {17, 17, 33, 48};
    return kTops[present < 0 ? 0 : (present > 3 ? 3 : present)];
}

void DrawPicture(HDC dc, int x, int y, const char* name) {
    if (!g_App.programFolder) {
        return;
    }
    char path[MAX_PATH];
    // snprintf returns the length the whole path needs, so a path that would have been cut is not
    // drawn at all.
    if (snprintf(path, sizeof path, "%s\\QuarnSys\\%s", g_App.programFolder, name) < (int)sizeof path) {
        DrawImageFile(dc, x, y, path, 0, 1);
    }
}

void PaintPane(HWND window) {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(window, &paint);
    if (!dc) {
        return;
    }
    RECT client;
    GetClientRect(window, &client);
    HBRUSH background = CreateSolidBrush(g_App.paneBackgroundColour);
    FillRect(dc, &client, background);
    DeleteObject(background);
    HPEN black = static_cast<HPEN>(GetStockObject(BLACK_PEN));
    HGDIOBJ oldPen = SelectObject(dc, black);
    MoveToEx(dc, 0, 0, nullptr);
    LineTo(dc, 0, client.bottom);
    SelectObject(dc, oldPen);
    const int present = PresentRows();
    if (present > 0) {
        SetBkMode(dc, TRANSPARENT);
        SetTextColor(dc, kTextColour);
        // With this alignment the x passed to TextOutA is the right end of the text and y its
        // baseline, so the texts line up at the right however long they are.
        const UINT oldAlign = SetTextAlign(dc, TA_RIGHT | TA_BASELINE);
        for (int r = 0; r < present; r++) {
            const NavigationRow& row = g_rows[r];
            // A pressed row moves its text and arrow one pixel right and down, while its edge
            // stays in place.
            const int shift = row.pressed ? 1 : 0;
            const int top = kNavigationRowHeight * r;
            TextOutA(dc, client.right - kTextRight + shift, 11 + top + shift, row.shown,
                     static_cast<int>(strlen(row.shown)));
            if (row.link) {
                DrawPicture(dc, client.right - kLinkArrowRight, 6 + top + shift, "1001.PNG");
            }
            RECT edge = {1, top, client.right - 1, top + 14};
            // Row 2 can show a text without being a link, because ResolveNavCatalogNames replaces
            // texts but leaves the link flags alone; it is then drawn sunken.
            if (row.pressed || (r == 2 && !row.link)) {
                DrawSunkenEdge(window, dc, &edge);
            } else {
                DrawRaisedEdge(window, dc, &edge);
            }
        }
        SetTextAlign(dc, oldAlign);
    }
    DrawPicture(dc, client.left + 8, TappelIconTop(present), g_App.repeatPlacement ? "12000.PNG" : "12001.PNG");
    EndPaint(window, &paint);
}

// A row's menu, with the row drawn pressed while it is open.
void OpenRowMenu(HWND window, int r, int right) {
    NavigationRow& row = g_rows[r];
    row.pressed = true;
    // RDW_UPDATENOW paints before the menu opens; the pressed look would otherwise wait for the
    // next paint message.
    RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    RECT rect = {0, kNavigationRowHeight * r, right - 1, kNavigationRowHeight * r + 14};
    // While the frame shows its add-on page, row 0 names the add-on category, whose menu is the
    // add-on pane's.
    if (r == 0 && g_App.toolCategory == kLibraryPanelModeStart) {
        ShowAddonCategoryMenu(&rect, window);
    } else {
        // The menu counts the rows from 1, while g_rows counts from 0.
        ShowLibraryNavMenu(&rect, window, static_cast<int16_t>(r + 1));
    }
    row.pressed = false;
    RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
}

} // namespace

// Gives the live table, not a copy, so what it shows changes with the next ShowLibraryBrowser.
const NavigationRow* NavigationRows() {
    return g_rows;
}

void ShowLibraryBrowser() {
    HWND pane = LibraryNavWindow();
    if (!pane) {
        return;
    }
    // The rows must be built before they are shortened, and both must be done before the pane is
    // redrawn, because painting uses the shortened texts.
    BuildRows();
    ShortenRows(pane);
    HWND ramp = ColourRampWindow();
    if (PresentRows() == 0) {
        if (ramp) {
            ShowWindow(ramp, SW_HIDE);
        }
    } else {
        // With these flags only the stacking order changes: the pane comes to the front without
        // moving, resizing or taking the focus.
        SetWindowPos(pane, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        RedrawWindow(pane, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
        // The ramp window shows only while its category is current and content row 6 is open; in
        // every other case it is hidden.
        const bool rampListed = g_App.libraryCategory == IDM_LIBRARY_COLOUR_RAMP && OpenContentRow() == 6;
        if (ramp && !rampListed) {
            ShowWindow(ramp, SW_HIDE);
        } else if (ramp) {
            PlaceColourRampWindow();
        }
    }
    UpdateToolTips(pane);
}

void LibraryNavigationTextRows(bool shown[3]) {
    for (int r = 0; r < kNavigationRowCount; r++) {
        // Looks at each row by itself, unlike PresentRows, which stops at the first empty one.
        shown[r] = g_rows[r].full[0] != '\0';
    }
}

void SetNavFolderRows(const char* folder) {
    if (!folder) {
        return;
    }
    // Only the first backslash splits the path: "Trees\Oak\Tall" gives "Trees" in row 1 and
    // "Oak\Tall" in row 2. An empty folder empties both rows, and row 0 is not touched.
    const char* slash = strchr(folder, '\\');
    char first[kNavigationTextSize];
    snprintf(first, sizeof first, "%.*s", slash ? static_cast<int>(slash - folder) : static_cast<int>(strlen(folder)),
             folder);
    SetRow(1, first, first[0] != '\0');
    SetRow(2, slash ? slash + 1 : "", slash && slash[1]);
    // Comes last, because it replaces the folder names just set and reads row 2 as its starting
    // value.
    ResolveNavCatalogNames(folder);
}

void ResolveNavCatalogNames(const char* folder) {
    if (!folder || !CatalogNamesApply()) {
        return;
    }
    char group[kCatalogValueSize], sub[kCatalogValueSize];
    // `sub` starts with the folder name in row 2, so that text remains if the lookup finds names
    // but writes no sub-folder name.
    snprintf(sub, sizeof sub, "%s", g_rows[2].full);
    if (FindCatalogNames(g_App.libraryCategory, folder, group, sub)) {
        snprintf(g_rows[1].full, sizeof g_rows[1].full, "%s", group);
        snprintf(g_rows[2].full, sizeof g_rows[2].full, "%s", sub);
    }
}

void AppendColorRampLetter(char* text, size_t size) {
    const Document* doc = g_App.currentDocument;
    if (doc && doc->settings) {
        AppendColorRampLetterOf(doc->settings->EyeDropperState, text, size);
    }
}

void AppendColorRampLetterOf(int32_t value, char* text, size_t size) {
    // The range 0 to 249 gives 25 letters, ten values each: 37 / 10 = 3 is D, and 240 is Y.
    // Outside it the text stays as it is.
    if (!text || value < 0 || value > 249) {
        return;
    }
    const int32_t position = value / 10;
    if (position < 0 || position > 24) {
        return;
    }
    const size_t length = strlen(text);
    // Keeps `size - length` from wrapping around when the text already fills its buffer.
    if (length < size) {
        snprintf(text + length, size - length, " - %c", 'A' + position);
    }
}

// Works in place, and the first cut makes the text two characters longer, so the buffer needs room
// for that. `width` measures the given number of characters and is called again after each cut.
void ShortenNavigationText(char* text, int available, const std::function<int(const char*, int)>& width) {
    int length = static_cast<int>(strlen(text));
    int measured = width(text, length) + 2;
    bool first = true;
    while (measured >= available && length >= kShortenedAtLeast && length < kShortenedBelow) {
        if (first) {
            // The first cut trades the last character for three dots: "Landscape" with 9
            // characters becomes "Landscap..." with 11, hence the 2 added to the length.
            text[length - 1] = '\0';
            strcat(text, "...");
            length += 2;
            first = false;
        } else {
            // Later cuts move the dots and the terminator, 4 bytes, one place left over the
            // character before them: "Landscap..." becomes "Landsca...". The loop ends at 5
            // characters at the latest, so two letters always remain.
            memmove(text + length - 4, text + length - 3, 4);
            length -= 1;
        }
        measured = width(text, length - 2) + 2;
    }
}

void HandleLibraryNavClick(HWND window, int x, int y) {
    if (!g_App.currentDocument) {
        return;
    }
    RECT client = {};
    GetClientRect(window, &client);
    const POINT at = {x, y};
    const int present = PresentRows();
    if (present > 0) {
        // Each row takes clicks over 14 pixels with one pixel between rows; PtInRect leaves out
        // the bottom edge, so a click at y = 14 hits no row.
        const RECT row0 = {0, 0, client.right - 1, 14};
        const RECT row1 = {0, 15, client.right - 1, 29};
        const RECT row2 = {0, 30, client.right - 1, 44};
        // Row 0 opens a menu only when it is a link, while rows 1 and 2 need only be showing.
        if (PtInRect(&row0, at) && g_rows[0].link) {
            OpenRowMenu(window, 0, client.right);
        } else if (present >= 2 && PtInRect(&row1, at)) {
            OpenRowMenu(window, 1, client.right);
        } else if (present >= 3 && PtInRect(&row2, at)) {
            OpenRowMenu(window, 2, client.right);
        } else if (g_App.toolCategory != kLibraryPanelModeStart) {
            const int top = TappelClickTop(present);
            const RECT icon = {2, top, client.right - 2, top + 13};
            if (PtInRect(&icon, at)) {
                // PaintPane picks the icon's picture by this flag, so the pane is redrawn at once.
                g_App.repeatPlacement = !g_App.repeatPlacement;
                RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
            }
        }
    }
    RedrawDesignViews();
    // The design views paint over the list's place: the list and what it holds show again.
    if (HWND list = ContentListWindow()) {
        RedrawWindow(list, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    }
}

LRESULT CALLBACK LibraryNavWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CREATE: {
        g_font = CreateFontA(-9, 0, 0, 0, 100, 0, 0, 0, 0, 0, 0, 0, 52, "Small Fonts");
        // The font is selected once here rather than at each paint; the previous one is remembered
        // for WM_DESTROY.
        if (HDC dc = GetDC(window)) {
            if (g_font) {
                g_previousFont = SelectObject(dc, g_font);
            }
            ReleaseDC(window, dc);
        }
        AddToolTips(window);
        return 0;
    }
    case WM_PAINT:
        if (GetUpdateRect(window, nullptr, FALSE)) {
            PaintPane(window);
        } else {
            ValidateRect(window, nullptr);
        }
        return 0;
    case WM_LBUTTONDOWN:
        HandleLibraryNavClick(window, GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
        return 0;
    case WM_CLOSE:
        // The pane is only hidden. Returning 0 keeps DefWindowProcA from destroying it, so its
        // rows, font and tool tips are still there when it is shown again.
        ShowWindow(window, SW_HIDE);
        RevertToSelectTool(1);
        return 0;
    case WM_NCMOUSEMOVE:
        ClearToolHover();
        break;
    case WM_DESTROY:
        if (HDC dc = GetDC(window)) {
            if (g_previousFont) {
                // A font must not be deleted while it is selected into a device context, so the
                // previous one goes back first.
                SelectObject(dc, g_previousFont);
            }
            ReleaseDC(window, dc);
        }
        if (g_font) {
            DeleteObject(g_font);
        }
        // Cleared so that a pane created later does not pick up handles of the destroyed one.
        g_font = nullptr;
        g_previousFont = nullptr;
        break;
    default:
        break;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}
