// The window panel: the size, elevation, trim, mirroring and style of windows, the grill bars of
// the rectangular window with their preview, and the custom windows of the library.
#include "building/panels/window_panel.h"

#include <initializer_list>

#include "building/openings/custom_opening_files.h"
#include "building/panels/opening_library_lists.h"
#include "building/panels/opening_size_fields.h"
#include "building/panels/panel_entries.h"
#include "building/panels/panel_fields.h"
#include "building/panels/panel_ids.h"
#include "building/panels/wall_item_edits.h"
#include "content/content_list.h"
#include "content/library_panes.h"
#include "core/app/app_state.h"
#include "core/app/library_bar_state.h"
#include "core/edits/shared_attributes.h"
#include "core/needs/needs_panels.h"
#include "core/needs/needs_plan_view.h"
#include "core/needs/needs_shell.h"
#include "core/settings/design_settings.h"
#include "core/units/plan_units.h"
#include "core/win32/dialog_fields.h"
#include "core/win32/popup_menus.h"
#include "io/undo_ring.h"

// Runs the window property panel: a dialog procedure turns button clicks, scroll steps and size
// entries into edits of the selected windows and into defaults for the next one. Filling goes the
// other way: FillWindowPanel takes one window per call, or none for the tool's defaults, and folds
// the grill counts and style picture into g_shownBars and g_shownPicture. The scroll bars, the
// preview, the style button and the check mark of the style menu read those two, so they must be
// set before anything is redrawn. One style table ties style numbers to pictures and to the shapes
// whose height follows their width.
uint8_t g_WindowToolFlips[2] = {0, 0};

namespace {

constexpr int16_t kRectangleStyle = 600;
constexpr int16_t kCustomCategory = 5414;
constexpr int kWindowsWordPicture = 6002;
constexpr int kFlipAcrossPicture = 17004;
constexpr int kFlipUprightPicture = 17005;
constexpr int kMixedPicture = 299;
// The upper end of both scroll bars, and so also the largest count ScrollGrill can store.
constexpr int kMostBars = 4;

// One row per picture, searched both ways: RowOf goes from a style number to its row,
// WindowStyleOfPicture from a picture to the row's first style.
struct StyleRow {
    int16_t first, last;  // a mirror-image pair shares its picture
    int picture;
    // For these shapes ChooseStyle copies the width into the height, FillWindowPanel leaves the
    // height field unfilled, and ShowStyleControls disables it.
    bool fixedHeight;
};
// Picture 351 has no row, because it shares style 600 with picture 350 and the two differ only in
// their grill counts. The style ranges must not overlap, since RowOf returns the first row that
// fits.
const StyleRow kStyles[] = {
    {600, 600, 350, false}, {601, 601, 352, true},  {602, 602, 356, true},  {603, 603, 358, false},
    {604, 604, 354, false}, {605, 606, 355, false}, {607, 608, 359, false}, {609, 610, 353, true},
    {611, 612, 361, false}, {613, 613, 360, false}, {614, 615, 362, false}, {616, 617, 364, true},
    {618, 618, 363, true},  {619, 619, 365, false}, {620, 621, 366, true},  {622, 622, 367, true},
    {623, 623, 368, true},  {624, 625, 357, true},  {626, 626, 369, false},
};

// Null for a style outside the table, so callers must test the result. Both ends of a pair find
// the same row: 605 and 606 each lead to picture 355.
const StyleRow* RowOf(int16_t style) {
    for (const StyleRow& row : kStyles) {
        if (style >= row.first && style <= row.last) {
            return &row;
        }
    }
    return nullptr;
}

// What the panel shows: the style picture (-1 for windows that differ) and the grill counts (-1
// each for windows that differ).
int g_shownPicture = -1;
// Differing windows set both entries to -1 together, even if just one count differs. Code that
// does arithmetic on a count or stores it in a record must replace -1 first.
int16_t g_shownBars[2] = {-1, -1};  // vertical, horizontal

// The -1 of a mixed selection falls outside 350-369 and so comes out as the neutral picture 299.
void ShowStylePicture(HWND panel, int picture) {
    const bool known = picture >= kFirstWindowPicture && picture <= kLastWindowPicture;
    SetPanelButtonPicture(panel, IDC_WINDOW_STYLE, known ? picture : kMixedPicture, false);
}

void ShowGrills(HWND panel) {
    for (int i = 0; i < 2; i++) {
        HWND bar = GetDlgItem(panel, i == 0 ? IDC_WINDOW_GRILL_VERTICAL : IDC_WINDOW_GRILL_HORIZONTAL);
        // The range has to be set before the position, which Windows limits to the current range.
        // An unknown count puts the thumb at 0, while the preview tells it apart from a real 0 by
        // staying unfilled.
        SetScrollRange(bar, SB_CTL, 0, kMostBars, FALSE);
        SetScrollPos(bar, SB_CTL, g_shownBars[i] < 0 ? 0 : g_shownBars[i], TRUE);
    }
    // The repaint comes back as WM_DRAWITEM, which draws from g_shownBars, so callers store the
    // new counts before calling this.
    InvalidateRect(GetDlgItem(panel, IDC_WINDOW_GRILL_PREVIEW), nullptr, TRUE);
}

// The controls of a style: the grills for the rectangle, the catalog and the library bar for the
// custom window, the flip buttons for the others.
void ShowStyleControls(HWND panel, int16_t style) {
    const bool rectangle = style == kRectangleStyle;
    const bool custom = style == kCustomWindowStyle;
    for (int16_t id : {IDC_WINDOW_GRILL_LABEL, IDC_WINDOW_GRILL_PREVIEW, IDC_WINDOW_GRILL_HORIZONTAL,
                       IDC_WINDOW_GRILL_VERTICAL}) {
        ShowPanelItem(panel, id, rectangle);
    }
    ShowPanelItem(panel, IDC_WINDOW_FLIP_ACROSS, !rectangle && !custom);
    ShowPanelItem(panel, IDC_WINDOW_FLIP_UPRIGHT, !rectangle && !custom);
    ShowPanelItem(panel, IDC_WINDOW_CATALOG, custom);
    if (custom) {
        ShowOpeningLibraryList(kBarModeWindows, kCustomCategory);
    } else {
        HideOpeningLibraryList();
    }
    // A height that follows the width is not open to typing.
    EnablePanelItem(panel, IDC_WINDOW_HEIGHT, !WindowHeightIsFixed(style));
}

// The edit function gets the object and its opening record and returns whether it took the edit.
// Flip relies on a result of 0 to mean that no window was selected.
template <typename Edit>
int EditSelectedWindows(Edit edit) {
    return EditSelectedWallItems(ObjectKind::Window, edit);
}

// Each selected window is toggled by its own state, so a mixed selection swaps its flips and does
// not become uniform. Any `optionA` other than 1 counts as not flipped and becomes 1.
void Flip(bool upright) {
    const int edited = EditSelectedWindows([upright](PlanObject*, OpeningRecord* r) {
        if (upright) {
            r->optionA = r->optionA == 1 ? 0 : 1;
        } else {
            r->flip = r->flip ? 0 : 1;
        }
        return true;
    });
    if (edited == 0) {
        // With no window selected the panel speaks for the tool: the next window comes flipped.
        uint8_t& flag = g_WindowToolFlips[upright ? 1 : 0];
        flag = flag ? 0 : 1;
        return;
    }
    FinishPanelEdit(upright ? "Flip Window Vertically" : "Flip Window Horizontally");
}

// A scroll step on one of the grill bars: the count moves, becomes the default, and goes to every
// selected rectangular window. The bars are a look of the window: no undo step.
void ScrollGrill(HWND panel, HWND bar, int request, int thumb, DesignSettings* s) {
    // The index follows g_shownBars: 0 vertical bars, 1 horizontal bars. The control's identifier
    // decides it, not the scroll message that arrived.
    const int index = GetDlgCtrlID(bar) == IDC_WINDOW_GRILL_VERTICAL ? 0 : 1;
    int count = g_shownBars[index] < 0 ? 0 : g_shownBars[index];
    switch (request) {
    // The left and right codes have the same values as the up and down codes, so this switch
    // serves WM_HSCROLL and WM_VSCROLL alike. Other requests, such as the end of a scroll, leave
    // without an edit.
    case SB_LINELEFT:
    case SB_PAGELEFT:
        count--;
        break;
    case SB_LINERIGHT:
    case SB_PAGERIGHT:
        count++;
        break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION:
        count = thumb;
        break;
    default:
        return;
    }
    // The count may be one step out of range here, and the scroll bar does the limiting: a step up
    // from 4 asks for 5, and reading the position back gives 4. A step down from 0 gives 0 the
    // same way.
    SetScrollPos(bar, SB_CTL, count, TRUE);
    g_shownBars[index] = (int16_t)GetScrollPos(bar, SB_CTL);
    // Both counts are written to the windows below, so the other one may not stay -1. With windows
    // of 2 by 1 and 3 by 3 bars selected, one step up on the vertical bar gives 1 vertical and 0
    // horizontal to both.
    if (g_shownBars[1 - index] < 0) {
        g_shownBars[1 - index] = 0;
    }
    // The letters are shifted between the two stores: the settings keep vertical and horizontal in
    // WindowOptionA and WindowOptionB, a record keeps them in `optionB` and `optionC`, because its
    // `optionA` holds the upright flip.
    s->WindowOptionA = g_shownBars[0];
    s->WindowOptionB = g_shownBars[1];
    ShowGrills(panel);
    const int16_t vertical = g_shownBars[0], horizontal = g_shownBars[1];
    EditSelectedWindows([vertical, horizontal](PlanObject*, OpeningRecord* r) {
        // Only the rectangle has grill bars, so windows of other styles in the selection are left
        // as they are.
        if (r->style != kRectangleStyle) {
            return false;
        }
        r->optionB = vertical;
        r->optionC = horizontal;
        return true;
    });
    // No undo step, but closing the design asks to save the bars.
    s->Modified = 1;
    CountDesignChange();
    RedrawDesignViews();
}

void ChooseStyle(HWND panel, DesignSettings* s) {
    HMENU menu = CreatePopupMenu();
    HANDLE pictures[kLastWindowPicture - kFirstWindowPicture + 1] = {};
    bool loaded = true;
    for (int i = 0; i <= kLastWindowPicture - kFirstWindowPicture; i++) {
        pictures[i] = LoadPanelPicture(kFirstWindowPicture + i, false);
        loaded = loaded && pictures[i];
    }
    // The menu is filled completely or not at all: one picture that fails to load leaves it
    // without entries.
    if (loaded) {
        for (int i = 0; i <= kLastWindowPicture - kFirstWindowPicture; i++) {
            const int picture = kFirstWindowPicture + i;
            if (picture == kLastWindowPicture) {
                AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
            }
            // The entry's identifier is the picture number itself, so the returned choice needs no
            // lookup. No entry is checked while g_shownPicture is -1.
            AppendMenuA(menu, MF_BITMAP | (picture == g_shownPicture ? MF_CHECKED : 0), (UINT_PTR)picture,
                        (const char*)pictures[i]);
        }
    }
    RECT button = {};
    GetWindowRect(GetDlgItem(panel, IDC_WINDOW_STYLE), &button);
    int choice = TrackButtonPopupMenu(menu, TPM_RIGHTALIGN | TPM_VCENTERALIGN | TPM_RETURNCMD | TPM_NONOTIFY,
                                      button.left, (button.top + button.bottom) / 2, FrameWindow(), nullptr);
    // A menu does not own the bitmaps of its entries. They have to outlive the menu and are
    // deleted one by one afterwards, including those loaded when another one failed.
    DestroyMenu(menu);
    for (HANDLE picture : pictures) {
        if (picture) {
            DeleteObject(picture);
        }
    }
    // Zero is the answer when nothing was chosen, and then neither the defaults nor the windows
    // change.
    if (choice == 0) {
        FocusPlanView();
        return;
    }
    if (choice < kFirstWindowPicture || choice > kLastWindowPicture) {
        choice = kOneBarPicture;
    }
    const int16_t style = WindowStyleOfPicture(choice);
    g_shownPicture = choice;
    ShowStylePicture(panel, choice);
    s->WindowStyle = style;
    // The counts are read as well as written, so the defaults must hold their old values here:
    // choosing 351 turns 0 and 1 into 2 and 2, but leaves 3 and 1 alone.
    GrillCountsForPicture(choice, &s->WindowOptionA, &s->WindowOptionB);
    g_shownBars[0] = s->WindowOptionA;
    g_shownBars[1] = s->WindowOptionB;
    ShowGrills(panel);
    ShowStyleControls(panel, style);
    LayoutLibraryPanel(ContentListWindow(), 1);
    EditSelectedWindows([style, choice](PlanObject* window, OpeningRecord* r) {
        r->style = style;
        // The height is made equal at once, since the disabled height field gives the user no way
        // to do it later.
        if (WindowHeightIsFixed(style)) {
            r->height = r->width;
        }
        // Works on the window's own counts, not on the new defaults. Choosing 351 for a window
        // with 3 by 1 bars and another with 0 by 1 leaves the first alone and gives the second 2
        // by 2.
        GrillCountsForPicture(choice, &r->optionB, &r->optionC);
        if (style == kCustomWindowStyle) {
            LoadCustomOpeningFile(window);
        }
        return true;
    });
    FinishPanelEdit("Window Style");
    UpdatePropertyPanel(1);
    FocusPlanView();
}

INT_PTR CALLBACK WindowPanelProc(HWND panel, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_INITDIALOG: {
        INT_PTR result = 0;
        HandlePanelWindowMessage(panel, message, wParam, lParam, &result);
        SetPanelButtonPicture(panel, IDC_WINDOW_FLIP_ACROSS, kFlipAcrossPicture, false);
        SetPanelButtonPicture(panel, IDC_WINDOW_FLIP_UPRIGHT, kFlipUprightPicture, false);
        SetPanelButtonPicture(panel, IDC_WINDOW_CATALOG, kWindowsWordPicture, false);
        const DesignSettings* settings = CurrentDesignSettings();
        if (settings && settings->WindowStyle == kCustomWindowStyle) {
            ShowOpeningLibraryList(kBarModeWindows, kCustomCategory);
        } else {
            HideOpeningLibraryList();
        }
        return result;
    }
    case WM_DRAWITEM: {
        const DRAWITEMSTRUCT* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
        if (item && item->CtlID == IDC_WINDOW_GRILL_PREVIEW) {
            DrawGrillPreview(item->hDC, item->rcItem, g_shownBars[0], g_shownBars[1]);
            return TRUE;
        }
        return FALSE;
    }
    case WM_HSCROLL:
    case WM_VSCROLL: {
        DesignSettings* s = CurrentDesignSettings();
        // lParam is the scroll bar's handle, and is null when the message comes from a window's
        // own built-in scroll bar. The thumb position is meaningful only for the two thumb
        // requests.
        if (s && g_App.currentDocument && g_App.currentDocument->activeLayer && lParam) {
            ScrollGrill(panel, (HWND)lParam, LOWORD(wParam), (short)HIWORD(wParam), s);
        }
        return TRUE;
    }
    default:
        break;
    }
    INT_PTR result = 0;
    // A null result means there is no command to carry out here, and `result` is then the answer
    // to the message.
    DesignSettings* s = PanelCommandSettings(panel, message, wParam, lParam, &result);
    if (!s) {
        return result;
    }
    const int16_t id = (int16_t)LOWORD(wParam);
    const int16_t code = (int16_t)HIWORD(wParam);
    // The size fields get the first look at a notification; what they do not take goes on to the
    // buttons.
    if (HandleOpeningSizeNotify(panel, id, code, ObjectKind::Window, s)) {
        return TRUE;
    }
    switch (id) {
    case IDC_WINDOW_CATALOG:
        ChooseOpeningCatalogFolder(panel, IDC_WINDOW_CATALOG, kCustomCategory, kBarModeWindows);
        break;
    default:
        if (code != BN_CLICKED) {
            break;
        }
        if (id == IDC_WINDOW_FLIP_ACROSS || id == IDC_WINDOW_FLIP_UPRIGHT) {
            Flip(id == IDC_WINDOW_FLIP_UPRIGHT);
        } else if (id == IDC_WINDOW_STYLE) {
            ChooseStyle(panel, s);
        }
        break;
    }
    return TRUE;
}

} // namespace

// The rectangle is settled before the table, because its picture depends on the counts: 0 and 1
// give 350, any other pair gives 351, even 0 and 0.
int WindowStylePicture(int16_t style, int16_t verticalBars, int16_t horizontalBars) {
    if (style == kRectangleStyle) {
        return verticalBars == 0 && horizontalBars == 1 ? kOneBarPicture : kGridPicture;
    }
    const StyleRow* row = RowOf(style);
    return row ? row->picture : kMixedPicture;
}

// Not an exact inverse of WindowStylePicture: a pair comes back as its first style, so 606 gives
// picture 355, and 355 gives 605.
int16_t WindowStyleOfPicture(int picture) {
    if (picture == kGridPicture) {
        return kRectangleStyle;
    }
    for (const StyleRow& row : kStyles) {
        if (row.picture == picture) {
            return row.first;
        }
    }
    return kRectangleStyle;
}

// A style without a row counts as having a free height.
bool WindowHeightIsFixed(int16_t style) {
    const StyleRow* row = RowOf(style);
    return row && row->fixedHeight;
}

// Both pointers must be valid and hold the current counts. A grid choice has to replace 0 and 1,
// since WindowStylePicture would otherwise show that pair as picture 350 again.
void GrillCountsForPicture(int picture, int16_t* verticalBars, int16_t* horizontalBars) {
    if (picture == kOneBarPicture) {
        *verticalBars = 0;
        *horizontalBars = 1;
    } else if (picture == kGridPicture && *verticalBars == 0 && *horizontalBars == 1) {
        *verticalBars = 2;
        *horizontalBars = 2;
    }
}

void DrawGrillPreview(HDC dc, const RECT& area, int16_t verticalBars, int16_t horizontalBars) {
    const bool known = verticalBars >= 0 && horizontalBars >= 0;
    if (known) {
        HBRUSH cyan = CreateSolidBrush(RGB(0, 255, 255));
        FillRect(dc, &area, cyan);
        DeleteObject(cyan);
    }
    FrameRect(dc, &area, (HBRUSH)GetStockObject(BLACK_BRUSH));
    // With unknown counts the black frame is the whole preview; the background stays as it was.
    if (!known) {
        return;
    }
    HPEN pen = CreatePen(PS_SOLID, 2, RGB(0, 0, 0));
    HGDIOBJ old = SelectObject(dc, pen);
    const int width = area.right - area.left, height = area.bottom - area.top;
    for (int i = 1; i <= verticalBars; i++) {
        // The bars split the width into one more part than there are bars, rounded to the nearest
        // pixel. With left 0, width 100 and 2 bars, x is 33 and then 67. Multiplying as a double
        // keeps the fraction until the rounding.
        const int x = (int)(area.left + (double)i * width / (verticalBars + 1) + 0.5);
        MoveToEx(dc, x, area.top, nullptr);
        LineTo(dc, x, area.bottom - 1);
    }
    for (int j = 1; j <= horizontalBars; j++) {
        const int y = (int)(area.top + (double)j * height / (horizontalBars + 1) + 0.5);
        MoveToEx(dc, area.left, y, nullptr);
        LineTo(dc, area.right - 1, y);
    }
    // The old pen goes back first, because a pen must not be deleted while it is selected into a
    // device context.
    SelectObject(dc, old);
    DeleteObject(pen);
}

HWND CreateWindowPanel() {
    return CreatePanelDialog(MAKEINTRESOURCEA(IDD_WINDOW_PANEL), WindowPanelProc);
}

// For a selection, the first call must pass `first` as true: it overwrites what the previous
// selection left in g_shownBars and g_shownPicture, and the later calls compare against it. A null
// window fills the panel from the settings.
void FillWindowPanel(HWND panel, PlanObject* window, bool first) {
    const DesignSettings* s = g_App.currentDocument ? g_App.currentDocument->settings : nullptr;
    if (!panel || !s) {
        return;
    }
    const OpeningRecord* record = window && window->Kind == ObjectKind::Window ? OpeningRecordOf(window) : nullptr;
    // An object that is not a window leaves the panel untouched, and does not fall through to the
    // tool's defaults.
    if (window && !record) {
        return;
    }
    SetWindowPos(panel, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    int16_t style = s->WindowStyle;
    int16_t vertical = s->WindowOptionA, horizontal = s->WindowOptionB;
    if (record) {
        style = record->style;
        vertical = record->optionB;
        horizontal = record->optionC;
        SetLengthFieldIfChanged(IDC_WINDOW_WIDTH, DisplayUnitsToPlan(record->width, s, false), s, panel, first);
        // The test uses the record's style, already copied above, not the default style of the
        // settings.
        if (!WindowHeightIsFixed(style)) {
            SetLengthFieldIfChanged(IDC_WINDOW_HEIGHT, DisplayUnitsToPlan(record->height, s, false), s, panel, first);
        }
        SetLengthFieldIfChanged(IDC_WINDOW_ELEVATION, DisplayUnitsToPlan(record->elevation, s, false), s, panel,
                                first);
        SetLengthFieldIfChanged(IDC_WINDOW_TRIM, record->trimWidth, s, panel, first);
    } else {
        LibraryBarState& bar = g_App.libraryBar;
        if (bar.rememberedEntry[kBarModeWindows] < 1) {
            bar.rememberedEntry[kBarModeWindows] = 1;
        }
        SetDialogItemLength(panel, IDC_WINDOW_WIDTH, s->WindowWidth, false);
        if (!WindowHeightIsFixed(style)) {
            SetDialogItemLength(panel, IDC_WINDOW_HEIGHT, s->WindowHeight, false);
        }
        SetDialogItemLength(panel, IDC_WINDOW_ELEVATION, s->WindowElevation, false);
        SetDialogItemLength(panel, IDC_WINDOW_TRIM, s->WindowTrimWidth, false);
    }
    const int picture = WindowStylePicture(style, vertical, horizontal);
    // The tool's defaults have nothing to be compared with, so they replace the shown state
    // whatever `first` says.
    if (first || !record) {
        g_shownBars[0] = vertical;
        g_shownBars[1] = horizontal;
        g_shownPicture = picture;
    } else {
        // Once set, -1 lasts for the rest of the selection, because real counts differ from it.
        // Windows with 2 by 2, 3 by 2 and again 2 by 2 bars end at -1, although the first and last
        // agree.
        if (g_shownBars[0] != vertical || g_shownBars[1] != horizontal) {
            g_shownBars[0] = g_shownBars[1] = -1;
        }
        if (g_shownPicture != picture) {
            g_shownPicture = -1;
        }
    }
    ShowGrills(panel);
    ShowStylePicture(panel, g_shownPicture);
    // The style is that of this call's window or of the tool, so among differing windows the last
    // one filled decides which controls are visible.
    ShowStyleControls(panel, style);
    FocusPlanView();
}
