// The paint library of the library pane and the Paint Chooser dialog.
#include "content/paint_chooser.h"

#include <cstdio>
#include <cstring>

#include "content/library_bar.h"
#include "content/library_catalogs.h"
#include "content/library_entries.h"
#include "content/library_panes.h"
#include "content/library_placement.h"
#include "core/app/app_state.h"
#include "core/app/library_bar_state.h"
#include "core/ids/command_ids.h"
#include "core/needs/needs_shell.h"
#include "core/records/document.h"
#include "core/win32/dialog_placement.h"
#include "core/win32/popup_menus.h"
#include "core/win32/wait_cursor.h"

namespace {

// The dialog template and its control ids must agree with the dialog resource. The grid and the
// large swatch are owner-drawn: WM_DRAWITEM tells them apart by these ids.
constexpr int kPaintChooserTemplate = 9009;
constexpr int kGridControl = 500;
constexpr int kLargeSwatchControl = 501;
constexpr int kSelectedNameControl = 502;
constexpr int kHoverNameControl = 503;
constexpr int kCategoryControl = 30;
constexpr int kCategoryButton = 40;
constexpr int kNameLength = 249;

// ListPaintCategory lists nothing unless this holds. The dialog procedure asks for less, a
// document with settings, which DesignWithSettings tests.
bool DesignWithPlanView() {
    const Document* doc = g_App.currentDocument;
    return doc && doc->settings && PlanViewWindow();
}

bool DesignWithSettings() {
    const Document* doc = g_App.currentDocument;
    return doc && doc->settings;
}

// The chooser's own category, selection and table while it runs, and the program it runs for.
struct ChooserState {
    // Borrowed, not owned. It is null after RunPaintChooser returns, and TakeCategory, the
    // category menu and OK use it without a test, so it must be set before they run.
    const PaintChooserHost* host = nullptr;
    char folder[kCatalogFolderSize] = "";
    char text[kCatalogValueSize] = "";
    int selected = 1;                    // 1-based
    int hovered = -1;                    // 0-based cell whose name 503 shows
    std::vector<PaintChooserRow> table;
};
// One state serves the dialog procedure and the drawing helpers, so a single chooser can run at a
// time. RunPaintChooser refuses a second.
ChooserState g_chooser;
bool g_chooserRuns = false;     // RunPaintChooser's host is in place

// What the chooser shows for a category: the sub-category's name, else the category's, else the
// folder itself.
void TakeCategory(const char* folder) {
    snprintf(g_chooser.folder, sizeof g_chooser.folder, "%s", folder ? folder : "");
    char group[kCatalogValueSize] = "", sub[kCatalogValueSize] = "";
    // The host gets the chooser's own copy of the folder and fills the two name buffers, which
    // start empty so that an unset sub-category falls back to the group.
    if (g_chooser.host->categoryNames(g_chooser.folder, group, sub)) {
        snprintf(g_chooser.text, sizeof g_chooser.text, "%s", sub[0] ? sub : group);
    } else {
        snprintf(g_chooser.text, sizeof g_chooser.text, "%s", g_chooser.folder);
    }
    // The table is replaced but `selected` is not: both callers set it afterwards, before they
    // show the selected name.
    g_chooser.table = LoadPaintTable(g_chooser.folder);
    // Forgetting the hovered cell makes the next move over a cell count as a change, so its name
    // is taken from the new table.
    g_chooser.hovered = -1;
}

// Null when the selection lies outside the table, for example entry 5 of a category with 3 paints.
// The name is then shown empty and the large swatch blank.
const PaintChooserRow* SelectedRow() {
    const int i = g_chooser.selected - 1;
    return i >= 0 && i < (int)g_chooser.table.size() ? &g_chooser.table[i] : nullptr;
}

void ShowSelectedName(HWND dialog) {
    const PaintChooserRow* row = SelectedRow();
    SetDlgItemTextA(dialog, kSelectedNameControl, row ? row->name.c_str() : "");
}

// A client rectangle starts at 0, so its right edge is the width. CellUnder needs the width
// DrawGrid lays the cells out with, or clicks would hit other cells than those drawn.
int GridWidth(HWND dialog) {
    RECT r = {};
    GetClientRect(GetDlgItem(dialog, kGridControl), &r);
    return r.right;
}

// The mask keeps the low byte of each channel, so a value of 256 would draw as 0.
COLORREF RowColour(const PaintChooserRow& row) {
    return RGB(row.red & 0xFF, row.green & 0xFF, row.blue & 0xFF);
}

void Fill(HDC dc, const RECT& r, COLORREF colour) {
    HBRUSH brush = CreateSolidBrush(colour);
    FillRect(dc, &r, brush);
    DeleteObject(brush);
}

void Frame(HDC dc, const RECT& r, COLORREF colour) {
    HBRUSH brush = CreateSolidBrush(colour);
    FrameRect(dc, &r, brush);
    DeleteObject(brush);
}

void DrawGrid(const DRAWITEMSTRUCT& item) {
    HDC dc = item.hDC;
    // The whole item is painted white first, since Redraw invalidates without erasing. With an
    // empty table this is all that is drawn.
    Fill(dc, item.rcItem, RGB(255, 255, 255));
    const int count = (int)g_chooser.table.size();
    if (count == 0) {
        return;
    }
    const int cell = PaintCellSize(count);
    const int width = item.rcItem.right - item.rcItem.left;
    for (int i = 0; i < count; i++) {
        const RECT r = PaintCellRect(i, cell, width);
        Fill(dc, r, RowColour(g_chooser.table[i]));
        if (i + 1 != g_chooser.selected) {
            Frame(dc, r, RGB(0, 0, 0));
        }
    }
    // The selected cell last, so that its frame lies over its neighbours'.
    if (g_chooser.selected >= 1 && g_chooser.selected <= count) {
        RECT r = PaintCellRect(g_chooser.selected - 1, cell, width);
        // Three one-pixel frames, each a pixel further out. For the first cell of size 30 they
        // start at 2, 1 and 0, so the margin of 2 in PaintCellRect is just enough to hold them.
        for (int grow = 0; grow < 3; grow++) {
            Frame(dc, r, GetSysColor(COLOR_HIGHLIGHT));
            InflateRect(&r, 1, 1);
        }
    }
}

void DrawLargeSwatch(const DRAWITEMSTRUCT& item) {
    HDC dc = item.hDC;
    Fill(dc, item.rcItem, RGB(255, 255, 255));
    const PaintChooserRow* row = SelectedRow();
    if (!row) {
        return;
    }
    RECT inner = item.rcItem;
    InflateRect(&inner, -5, -5);
    Fill(dc, inner, RowColour(*row));
    Frame(dc, inner, RGB(0, 0, 0));
}

// The cell under a point of the dialog's client area; -1 outside the grid's cells.
int CellUnder(HWND dialog, LPARAM lParam) {
    // The casts to short keep the sign: with the mouse captured or on another monitor, coordinates
    // can be negative and would otherwise become large positive ones.
    POINT p = {(short)LOWORD(lParam), (short)HIWORD(lParam)};
    MapWindowPoints(dialog, GetDlgItem(dialog, kGridControl), &p, 1);
    const int count = (int)g_chooser.table.size();
    return PaintCellAt(p, count, PaintCellSize(count), GridWidth(dialog));
}

// Both controls depend on the selection and the table, so they are invalidated together. No erase
// is asked for, because the draw functions fill the background themselves and erasing would
// flicker.
void Redraw(HWND dialog) {
    InvalidateRect(GetDlgItem(dialog, kGridControl), nullptr, FALSE);
    InvalidateRect(GetDlgItem(dialog, kLargeSwatchControl), nullptr, FALSE);
}

void ShowPaintCategoryMenu(HWND dialog, int buttonId) {
    HWND button = GetDlgItem(dialog, buttonId);
    char** table = nullptr;
    // The host builds the menu and hands back the folder table its ids index. The menu belongs to
    // this function, which destroys it on both ways out. The table stays the host's.
    HMENU menu = g_chooser.host->catalogMenu(g_chooser.folder, &table);
    if (!menu || !button) {
        if (menu) {
            DestroyMenu(menu);
        }
        return;
    }
    RECT r;
    GetWindowRect(button, &r);
    const int chosen = TrackButtonPopupMenu(menu, TPM_RIGHTALIGN | TPM_TOPALIGN | TPM_RETURNCMD,
                                            (r.left + r.right) / 2, r.bottom, dialog, nullptr);
    DestroyMenu(menu);
    // Id n stands for table[n - 1], so id 1 is the first folder. A dismissed menu gives 0, and
    // entries without a folder are ignored.
    if (chosen >= 1 && chosen <= 499 && table && table[chosen - 1] && table[chosen - 1][0]) {
        WaitCursor wait;
        TakeCategory(table[chosen - 1]);
        // The old selection means nothing in the new table, so it goes back to the first paint
        // before the name and the swatches are refreshed.
        g_chooser.selected = 1;
        ShowSelectedName(dialog);
        Redraw(dialog);
    }
    SetDlgItemTextA(dialog, kCategoryControl, g_chooser.text);
}

void InitChooser(HWND dialog) {
    CentreOnScreen(dialog);
    // Comes first, because ShowSelectedName needs the table and the category control needs the
    // text that this loads.
    TakeCategory(g_chooser.host->folder);
    const int32_t selected = g_chooser.host->selected;
    // Just the lower bound is corrected here. A selection beyond the table stays as it is and
    // SelectedRow answers null for it.
    g_chooser.selected = selected < 1 ? 1 : selected;
    ShowSelectedName(dialog);
    SetDlgItemTextA(dialog, kHoverNameControl, "");
    SetDlgItemTextA(dialog, kCategoryControl, g_chooser.text);
    HMODULE resources = g_App.resourceModule ? g_App.resourceModule : GetModuleHandleA(nullptr);
    if (HANDLE arrow = LoadImageA(resources, "MENUARROW", IMAGE_BITMAP, 0, 0, LR_DEFAULTCOLOR)) {
        HWND button = GetDlgItem(dialog, kCategoryButton);
        // The button shows an image set with BM_SETIMAGE in place of its text once it has the
        // BS_BITMAP style. Without the arrow resource it keeps its normal look.
        SetWindowLongPtrA(button, GWL_STYLE, GetWindowLongPtrA(button, GWL_STYLE) | BS_BITMAP);
        SendMessageA(button, BM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(arrow));
    }
}

bool MainCategoryNames(const char* folder, char* group, char* sub) {
    return FindCatalogNames(IDM_LIBRARY_PAINTS, folder, group, sub);
}

HMENU MainCatalogMenu(char* folder, char*** table) {
    // Building the menu for the chooser also makes paints the library's current category, and that
    // stays so if the dialog is cancelled.
    g_App.libraryCategory = IDM_LIBRARY_PAINTS;
    *table = CatalogFolderTable(IDM_LIBRARY_PAINTS);
    return BuildCatalogMenu(folder, *table);
}

// OK: the library pane lists the chosen category from its top, then scrolled to the chosen paint.
void AcceptChooser(const char*, int) {
    snprintf(CurrentPaintCategory(), kCatalogFolderSize, "%s", g_chooser.folder);
    LibraryBarState& bar = g_App.libraryBar;
    bar.savedScroll[kBarModePaints] = 0;
    bar.selectedEntry = bar.rememberedEntry[kBarModePaints] = 1;
    // The first listing shows the new category with entry 1 selected and scroll 0. The chosen
    // paint and its scroll position are set after it, and the second listing applies them.
    ListPaintCategory();
    bar.selectedEntry = bar.rememberedEntry[kBarModePaints] = g_chooser.selected;
    // The chosen paint's slot is put at the top, one unit early. Paint 1 gives -1, which is raised
    // to the bar's minimum if that is higher.
    const int32_t position = (g_chooser.selected - 1) * kSmallEntrySlot - 1;
    bar.savedScroll[kBarModePaints] = position < bar.scrollMinimum ? bar.scrollMinimum : position;
    ListPaintCategory();
}

// The design program's library as the chooser's host, as it stands now.
const PaintChooserHost& MainHost() {
    // One static object, refilled at each call, so the reference stays valid after the return.
    // `folder` points at the library's own buffer, not at a copy.
    static PaintChooserHost host = {};
    host.folder = CurrentPaintCategory();
    host.selected = g_App.libraryBar.selectedEntry;
    host.owner = FrameWindow();
    host.catalogMenu = MainCatalogMenu;
    host.categoryNames = MainCategoryNames;
    host.accept = AcceptChooser;
    return host;
}

}  // namespace

char* CurrentPaintCategory() {
    return CurrentCatalogFolder(IDM_LIBRARY_PAINTS);
}

bool FindPaintName(int red, int green, int blue, int marker, int categoryId, bool makeCurrent, PaintMatch* match) {
    PaintMatch found;
    const bool hit = FindCatalogPaint(red, green, blue, marker, categoryId, &found);
    // Tested on the category and not on `hit`: a catalog file with the right id but no such named
    // colour still becomes the current category.
    if (makeCurrent && !found.category.empty()) {
        snprintf(CurrentPaintCategory(), kCatalogFolderSize, "%s", found.category.c_str());
    }
    if (match) {
        *match = found;
    }
    return hit;
}

// Rows keep the order of the file's paints but not their numbers. Row n is therefore entry n of
// the listing ListPaintCategory makes, which lets the chooser and the library pane exchange
// selections as plain positions.
std::vector<PaintChooserRow> LoadPaintTable(const char* folder) {
    std::vector<PaintChooserRow> rows;
    std::string path;
    if (!FirstPaintFile(folder, &path, nullptr)) {
        return rows;
    }
    const PaintFileContents contents = ReadPaintFile(path.c_str(), kMostPaintNumber);
    if (contents.categoryId <= 0) {
        return rows;
    }
    for (const CatalogPaint& paint : contents.paints) {
        if ((int)rows.size() >= kPaintChooserRows) {
            break;
        }
        // A paint without a Name key shows as "Paint". One with an empty name shows nothing.
        rows.push_back({paint.red, paint.green, paint.blue, paint.named ? paint.name.substr(0, kNameLength) : "Paint"});
    }
    return rows;
}

int PaintCellSize(int count) {
    struct Step {
        int least;
        int cell;
    };
    // Steps go from the largest count down, so the first that fits wins: 200 paints pass 419 to
    // 241 and stop at 181, giving cells of 21. The order must stay descending.
    static const Step kSteps[] = {{419, 15}, {379, 16}, {341, 17}, {301, 18}, {241, 19}, {181, 21}, {121, 24}, {1, 30}};
    for (const Step& step : kSteps) {
        if (count >= step.least) {
            return step.cell;
        }
    }
    // Reached for a count of 0 or less, where no cells are drawn. It still gives a usable divisor.
    return 15;
}

// Cells fill rows from the left. With width 300 and cell 30 there are 10 in a row, so index 12 is
// column 2 of row 1, at x 62 and y 32. A grid narrower than one cell gets one column, which also
// avoids dividing by zero.
RECT PaintCellRect(int index, int cell, int width) {
    const int perRow = cell > 0 && width / cell > 0 ? width / cell : 1;
    const int x = 2 + (index % perRow) * cell, y = 2 + (index / perRow) * cell;
    return {x, y, x + cell, y + cell};
}

// Asks PaintCellRect for the same rectangles DrawGrid fills, so the hit test follows a change of
// layout. PtInRect leaves out the right and bottom edges, so a point between two neighbours
// belongs to one cell.
int PaintCellAt(POINT point, int count, int cell, int width) {
    for (int i = 0; i < count; i++) {
        const RECT r = PaintCellRect(i, cell, width);
        if (PtInRect(&r, point)) {
            return i;
        }
    }
    return -1;
}

void ListPaintCategory() {
    HWND bar = LibraryBarWindow();
    if (!LibraryRootFolder() || !bar || !DesignWithPlanView()) {
        return;
    }
    WaitCursor wait;
    const char* category = CurrentPaintCategory();
    std::string path, fileName;
    PaintFileContents contents;
    // Without a paint file `contents` keeps its id of 0, and the list below is handed over empty.
    if (category && FirstPaintFile(category, &path, &fileName)) {
        contents = ReadPaintFile(path.c_str(), kMostPaintNumber);
    }
    std::vector<LibraryListItem> items;
    if (contents.categoryId > 0) {
        // Relative to Paint\, the form that PaintFileOfName turns back into a full path.
        const std::string file = std::string(category) + "\\" + fileName;
        for (const CatalogPaint& paint : contents.paints) {
            LibraryListItem item;
            // The caption is the paint's number in the file, which differs from its place in the
            // list when numbers are missing.
            item.caption = std::to_string(paint.number);
            item.infoPath = file;
            item.red = (uint16_t)paint.red;
            item.green = (uint16_t)paint.green;
            item.blue = (uint16_t)paint.blue;
            item.libraryId = contents.categoryId;
            item.tip = paint.named ? paint.name.substr(0, 510) : "";
            items.push_back(item);
        }
    }
    ListLibraryItems(kBarModePaints, kEntryPaint, items);
}

INT_PTR CALLBACK PaintChooserDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    // Made without RunPaintChooser, the chooser serves the design program's library.
    if (!g_chooserRuns) {
        if (!DesignWithSettings()) {
            return FALSE;
        }
        // Done again for each message, since RunPaintChooser has not set a host. The host's folder
        // and selection are thus current when WM_INITDIALOG reads them.
        g_chooser.host = &MainHost();
    }
    switch (message) {
    case WM_INITDIALOG:
        InitChooser(dialog);
        return TRUE;
    case WM_DRAWITEM: {
        const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
        if (item->CtlID == kGridControl) {
            DrawGrid(*item);
            return TRUE;
        }
        if (item->CtlID == kLargeSwatchControl) {
            DrawLargeSwatch(*item);
            return TRUE;
        }
        return FALSE;
    }
    case WM_MOUSEMOVE: {
        const int cell = CellUnder(dialog, lParam);
        // The name control is written just when the cell changes, which spares a redraw at each
        // mouse move. Leaving the cells gives -1 and clears the name.
        if (cell != g_chooser.hovered) {
            g_chooser.hovered = cell;
            SetDlgItemTextA(dialog, kHoverNameControl, cell >= 0 ? g_chooser.table[cell].name.c_str() : "");
        }
        return TRUE;
    }
    case WM_LBUTTONDOWN: {
        const int cell = CellUnder(dialog, lParam);
        if (cell >= 0) {
            // Cells count from 0 and the selection from 1. A click beside the cells keeps the
            // selection.
            g_chooser.selected = cell + 1;
            ShowSelectedName(dialog);
            Redraw(dialog);
        }
        return TRUE;
    }
    case WM_COMMAND:
        switch (LOWORD(wParam)) {
        case kCategoryButton:
            ShowPaintCategoryMenu(dialog, kCategoryButton);
            return TRUE;
        case IDOK:
            // The host takes the choice while the dialog and its state still exist. Cancel skips
            // this call, so the host's category and selection stay as they were.
            g_chooser.host->accept(g_chooser.folder, g_chooser.selected);
            EndDialog(dialog, 1);
            return TRUE;
        case IDCANCEL:
            EndDialog(dialog, 0);
            return TRUE;
        default:
            return FALSE;
        }
    default:
        return FALSE;
    }
}

// The settings serve just as a sign that a design is there: null gives 0 without a dialog, and
// nothing is read from them.
int ShowPaintChooser(DesignSettings* settings) {
    if (!settings) {
        return 0;
    }
    return RunPaintChooser(MainHost());
}

// Returns 1 for OK and 0 for Cancel, for a host lacking one of its three functions, or while
// another chooser runs. The dialog is modal, so `host` has to live until this returns.
int RunPaintChooser(const PaintChooserHost& host) {
    if (g_chooserRuns || !host.catalogMenu || !host.categoryNames || !host.accept) {
        return 0;
    }
    HMODULE resources = g_App.resourceModule ? g_App.resourceModule : GetModuleHandleA(nullptr);
    // Set before the dialog is made, because WM_INITDIALOG arrives inside DialogBoxParamA and
    // already uses the host.
    g_chooser.host = &host;
    g_chooserRuns = true;
    const INT_PTR result = DialogBoxParamA(resources, MAKEINTRESOURCEA(kPaintChooserTemplate), host.owner,
                                           PaintChooserDlgProc, 0);
    g_chooserRuns = false;
    g_chooser.host = nullptr;
    g_chooser.table.clear();
    // DialogBoxParamA gives -1 when the dialog cannot be made. The comparison turns that into 0,
    // the same as Cancel.
    return result == 1 ? 1 : 0;
}
