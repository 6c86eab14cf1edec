// The content list window: its headers, the slide that opens and closes its rows, its place in the
// frame and the layout of each row's windows.
#include "content/content_list.h"

#include <windowsx.h>

#include <algorithm>
#include <cstdio>

#include "content/colour_ramp_window.h"
#include "content/content_list_layout.h"
#include "content/library_panes.h"
#include "content/palette_bar.h"
#include "core/app/app_state.h"
#include "core/needs/needs_exchange.h"
#include "core/needs/needs_images.h"
#include "core/needs/needs_panels.h"
#include "core/needs/needs_scene.h"
#include "core/needs/needs_shell.h"
#include "core/records/document.h"
#include "core/settings/design_settings.h"
#include "core/win32/draw_utils.h"

namespace {

constexpr COLORREF kBlack = RGB(0, 0, 0);
// Picture numbers of the headers: closed rows 8000 to 8007, the open row 8100 to 8107.
constexpr int kClosedHeaderPicture = 8000;
constexpr int kOpenHeaderPicture = 8100;
// While the headers slide upward the row images are redrawn every so many steps.
constexpr int kSlideRedrawSteps = 25;

// A memory context 114 pixels wide with its own bitmap.
struct MemorySurface {
    HDC dc;
    HBITMAP bitmap;
    HGDIOBJ previous;
    int height;
};

int g_openRow = 0;
// The row backgrounds: made at the first opening, each made again when its row closes.
MemorySurface g_rowBackgrounds[kContentRowCount];
bool g_rowBackgroundsMade = false;

int RowCount() {
    const int rows = g_App.contentPaneRows;
    return rows >= 1 && rows <= kContentRowCount ? rows : kContentRowCount;
}

bool MakeSurface(HDC reference, int height, MemorySurface* surface) {
    *surface = MemorySurface{};
    surface->height = std::max(height, 1);
    surface->dc = CreateCompatibleDC(reference);
    surface->bitmap = surface->dc ? CreateCompatibleBitmap(reference, kContentListWidth, surface->height) : nullptr;
    if (!surface->bitmap) {
        if (surface->dc) {
            DeleteDC(surface->dc);
        }
        *surface = MemorySurface{};
        return false;
    }
    surface->previous = SelectObject(surface->dc, surface->bitmap);
    return true;
}

void ReleaseSurface(MemorySurface* surface) {
    if (surface->dc) {
        SelectObject(surface->dc, surface->previous);
        DeleteObject(surface->bitmap);
        DeleteDC(surface->dc);
    }
    *surface = MemorySurface{};
}

COLORREF LightTheme1() {
    return LightThemeVariant(g_App.themeColor1);
}

COLORREF LightTheme2() {
    return LightThemeVariant(g_App.themeColor2);
}

// One header at y: the theme gradient from top to bottom, the black left edge and the row's
// picture (open or closed) at its own size.
void DrawHeaderAt(HDC dc, int y, int row, bool open) {
    FillGradientRect(dc, 0, y, kContentListWidth, kContentRowHeight, 0, y, 0, y + kContentRowHeight, LightTheme1(),
                     LightTheme2(), 255, 255);
    DrawSolidLine(dc, 0, y, 0, y + kContentRowHeight, kBlack);
    if (g_App.programFolder) {
        char path[MAX_PATH];
        snprintf(path, sizeof path, "%s\\QuarnSys\\%d.PNG", g_App.programFolder,
                 (open ? kOpenHeaderPicture : kClosedHeaderPicture) + row - 1);
        DrawImageFile(dc, 0, y, path, 0, 1);
    }
}

// The header of `row` where it stands with `openRow` open, marked open when it is `markedRow`;
// after the last row the list's bottom line.
void DrawContentRowHeader(HDC dc, int clientBottom, int row, int openRow, int markedRow) {
    const int count = RowCount();
    DrawHeaderAt(dc, ContentHeaderTop(row, openRow, count, clientBottom), row, row == markedRow);
    if (row == count) {
        DrawSolidLine(dc, 0, clientBottom - 1, kContentListWidth, clientBottom - 1, kBlack);
    }
}

// A row background: the panel colour under a horizontal gradient from the light theme colour 2 at
// the left to the light theme colour 1 at the right.
void CreateRowBackground(HDC reference, int row, int height) {
    MemorySurface& background = g_rowBackgrounds[row - 1];
    ReleaseSurface(&background);
    if (!MakeSurface(reference, height, &background)) {
        return;
    }
    const RECT all = {0, 0, kContentListWidth, background.height};
    HBRUSH panel = CreateSolidBrush(g_App.paneBackgroundColour);
    if (panel) {
        FillRect(background.dc, &all, panel);
        DeleteObject(panel);
    }
    FillGradientRect(background.dc, 0, 0, kContentListWidth, background.height, 0, 0, kContentListWidth, 0,
                     LightTheme2(), LightTheme1(), 255, 255);
}

// What the row shows now, copied from the screen into its background.
void CaptureRowBackground(HDC listDC, int row, int height) {
    const MemorySurface& background = g_rowBackgrounds[row - 1];
    if (background.dc) {
        BitBlt(background.dc, 0, 0, kContentListWidth, std::min(height, background.height), listDC, 0,
               row * kContentRowHeight, SRCCOPY);
    }
}

// A row's background squeezed or stretched into `height` pixels at y, with the black left edge.
void StretchRowBackground(HDC dc, int row, int y, int height) {
    if (row < 1 || row > kContentRowCount || height <= 0 || !g_rowBackgrounds[row - 1].dc) {
        return;
    }
    const MemorySurface& background = g_rowBackgrounds[row - 1];
    SetStretchBltMode(dc, HALFTONE);
    SetBrushOrgEx(dc, 0, 0, nullptr);
    StretchBlt(dc, 0, y, kContentListWidth, height, background.dc, 0, 0, kContentListWidth, background.height,
               SRCCOPY);
    DrawSolidLine(dc, 0, y, 0, y + height, kBlack);
}

void ReleaseRowBackgrounds() {
    for (MemorySurface& background : g_rowBackgrounds) {
        ReleaseSurface(&background);
    }
    g_rowBackgroundsMade = false;
}

// The frame's state the placement tables read.
ContentListFrame ReadContentListFrame() {
    ContentListFrame frame = {};
    if (HWND window = FrameWindow()) {
        GetClientRect(window, &frame.client);
    }
    const Document* doc = g_App.currentDocument;
    const bool elevation = doc && doc->settings && doc->settings->ElevationViewShown;
    frame.scrollBarWidth = GetSystemMetrics(SM_CXVSCROLL);
    frame.paletteBarShown = g_App.paletteBarShown != 0;
    frame.view3DShown = Pane3DShown();
    frame.sideBySide = g_App.splitLayout != 0 && !elevation;
    frame.view3DFillsDesign = frame.view3DShown && !g_App.splitLayout && !elevation;
    frame.lowerBarShown = SplitViewLowerBarShown();
    frame.designOpen = doc != nullptr;
    frame.plantBarShown = g_App.plantBarShown != 0;
    frame.taskBarHeight = g_App.taskBarHeight;
    return frame;
}

void PlaceList(HWND list, const RECT& place) {
    SetWindowPos(list, nullptr, place.left, place.top, place.right - place.left, place.bottom - place.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

void HideWindow(HWND window) {
    if (window) {
        ShowWindow(window, SW_HIDE);
    }
}

// One slide: the block of headers from `firstRow` to `lastRow` (drawn into the strip with the
// black line under them) moves `distance` pixels from `startY`, down or up; the new open row's
// background fills the opening gap and the old open row's image the closing one.
struct Slide {
    int firstRow, lastRow;
    int startY;
    int distance;
    bool down;
    int newRow, oldRow;
    bool shortenList;   // no row stays open: the list shortens as the headers rise
};

int BlockHeight(const Slide& slide) {
    return (slide.lastRow - slide.firstRow + 1) * kContentRowHeight;
}

void DrawContentStripRows(const MemorySurface& strip, const Slide& slide) {
    const RECT all = {0, 0, kContentListWidth, strip.height};
    FillRect(strip.dc, &all, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    for (int row = slide.firstRow; row <= slide.lastRow; row++) {
        DrawHeaderAt(strip.dc, (row - slide.firstRow) * kContentRowHeight, row, row == slide.newRow);
    }
}

// The row images around the block after `step` pixels.
void DrawSlideImages(HWND list, HDC dc, const Slide& slide, int step) {
    const int blockTop = slide.down ? slide.startY + step : slide.startY - step;
    const int blockBottom = blockTop + BlockHeight(slide);
    const int rest = slide.distance - step;
    if (slide.down) {
        StretchRowBackground(dc, slide.newRow, slide.startY, step);
        StretchRowBackground(dc, slide.oldRow, blockBottom, rest);
        return;
    }
    const int closingTop = slide.oldRow * kContentRowHeight;
    StretchRowBackground(dc, slide.oldRow, closingTop, rest);
    StretchRowBackground(dc, slide.newRow, blockBottom, step);
    if (slide.shortenList) {
        SetWindowPos(list, nullptr, 0, 0, kContentListWidth, blockBottom + 1,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        HWND under = Pane3DShown() ? View3DWindow() : PlanViewWindow();
        if (under) {
            RedrawWindow(under, nullptr, nullptr, RDW_UPDATENOW);
        }
    }
}

// The pixel line the strip has just left: a line of the new row's background, or the panel
// colour where the list closes; the images drawn every few steps then replace it.
void FillLeftLine(HDC dc, const Slide& slide, const MemorySurface& strip, int step, int stripTop) {
    const int y = slide.down ? stripTop - 1 : stripTop + strip.height;
    const MemorySurface* background = slide.newRow ? &g_rowBackgrounds[slide.newRow - 1] : nullptr;
    if (background && background->dc) {
        BitBlt(dc, 0, y, kContentListWidth, 1, background->dc, 0, std::min(step, background->height - 1), SRCCOPY);
    } else if (HBRUSH panel = CreateSolidBrush(g_App.paneBackgroundColour)) {
        const RECT line = {0, y, kContentListWidth, y + 1};
        FillRect(dc, &line, panel);
        DeleteObject(panel);
    }
}

// The headers slide one pixel a step, each step one copy of the strip; nothing is dispatched.
void AnimateContentRows(HWND list, HDC dc, const MemorySurface& strip, const Slide& slide) {
    for (int step = 0; step <= slide.distance; step++) {
        const int y = slide.down ? slide.startY + step : slide.startY - step;
        BitBlt(dc, 0, y, kContentListWidth, strip.height, strip.dc, 0, 0, SRCCOPY);
        if (step > 0) {
            FillLeftLine(dc, slide, strip, step, y);
        }
        if (step % kSlideRedrawSteps == 0 && step < slide.distance) {
            DrawSlideImages(list, dc, slide, step);
            BitBlt(dc, 0, y, kContentListWidth, strip.height, strip.dc, 0, 0, SRCCOPY);
        }
    }
    DrawSlideImages(list, dc, slide, slide.distance);
    const int y = slide.down ? slide.startY + slide.distance : slide.startY - slide.distance;
    BitBlt(dc, 0, y, kContentListWidth, strip.height, strip.dc, 0, 0, SRCCOPY);
}

void RunLister(ContentRowLister lister) {
    switch (lister) {
    case ContentRowLister::Symbols: PopulateSymbolEntries(); break;
    case ContentRowLister::Objects: PopulateObjectEntries(); break;
    case ContentRowLister::Accessories: PopulateAccessoryEntries(); break;
    case ContentRowLister::Templates: PopulateTemplateEntries(); break;
    case ContentRowLister::IdRange: PopulateIdRangeEntries(); break;
    case ContentRowLister::Trims: PopulateTrimEntries(); break;
    case ContentRowLister::CustomMaterials: PopulateCustomMaterialEntries(); break;
    case ContentRowLister::Paints: ListPaintCategory(); break;
    case ContentRowLister::CustomPlants: PopulatePlantTextureEntries(); break;
    case ContentRowLister::MaterialLibrary: FillMaterialLibraryPane(); break;
    }
}

// Library textures list from the top first, then again at their remembered entry and place, so
// the bar is built from its top before it scrolls there.
void ListContentRow(const ContentRowContent& content) {
    LibraryBarState& bar = g_App.libraryBar;
    if (!content.listTwice) {
        RunLister(content.lister);
        return;
    }
    const int32_t remembered = bar.rememberedEntry[content.barMode];
    const int32_t scroll = bar.savedScroll[content.barMode];
    bar.rememberedEntry[content.barMode] = -1;
    bar.savedScroll[content.barMode] = 0;
    RunLister(content.lister);
    bar.rememberedEntry[content.barMode] = remembered;
    bar.savedScroll[content.barMode] = scroll;
    RunLister(content.lister);
}

void LayoutPropertyRow(int right, int contentHeight) {
    HWND panel = PropertyPanelWindow();
    HWND bar = LibraryBarWindow();
    if (!panel || g_App.libraryCategory == -1) {
        return;
    }
    g_App.toolCategory = 0;
    ClearToolHover();
    HideWindow(LibraryNavWindow());
    const int16_t mode = g_App.libraryBar.mode;
    const int panelHeight = PropertyPanelHeight(mode, contentHeight);
    SetWindowPos(panel, nullptr, 1, kContentRowHeight, right - 2, panelHeight, SWP_NOZORDER | SWP_NOACTIVATE);
    ShowWindow(panel, SW_SHOWNA);
    RedrawWindow(panel, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    const bool components = mode == kBarModeWindows || mode == kBarModeDoors ||
                            (mode >= kBarModeFirstComponents && mode <= kBarModeLastComponents);
    if (!components) {
        HideWindow(bar);
        return;
    }
    SetWindowPos(bar, nullptr, 0, kContentRowHeight + panelHeight, right, contentHeight - panelHeight,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    ShowWindow(bar, SW_SHOWNA);
    RedrawWindow(bar, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
}

void LayoutLibraryRow(int row, int right, int contentHeight) {
    const ContentRowChoices choices = {g_App.objectRowChoice, g_App.textureRowChoice, g_App.colorRampMode,
                                       g_App.plantRowChoice,  g_App.panelingRowChoice, g_App.standardTrimFlag};
    ContentRowContent content;
    if (!ChooseContentRow(row, choices, &content)) {
        return;
    }
    HWND bar = LibraryBarWindow();
    HWND navigation = LibraryNavWindow();
    ClearToolHover();
    HideWindow(PropertyPanelWindow());
    LibraryBarState& state = g_App.libraryBar;
    g_App.toolCategory = static_cast<uint16_t>(content.panelMode);
    state.mode = content.barMode;
    g_App.libraryCategory = content.category;
    state.selectedEntry = state.rememberedEntry[content.rememberedMode];
    ShowLibraryBrowser();

    bool texts[3];
    LibraryNavigationTextRows(texts);
    const int navigationHeight = NavigationPaneHeight(texts[0], texts[1], texts[2], row);
    const int top = kContentRowHeight * row;
    SetWindowPos(navigation, nullptr, 0, top, kContentListWidth, navigationHeight, SWP_NOZORDER | SWP_NOACTIVATE);
    const int rampOffset = content.colourRamp ? kColourRampBarOffset : 0;
    SetWindowPos(bar, nullptr, 0, top + navigationHeight + rampOffset, right,
                 std::max(contentHeight - navigationHeight - rampOffset, 0), SWP_NOZORDER | SWP_NOACTIVATE);
    ListContentRow(content);
    if (content.colourRamp) {
        PlaceColourRampWindow();
    }
    for (HWND window : {navigation, bar}) {
        ShowWindow(window, SW_SHOWNA);
        RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    }
}

void PaintContentList(HWND list) {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(list, &paint);
    if (dc && g_App.currentDocument) {
        RECT client;
        GetClientRect(list, &client);
        const int count = RowCount();
        DrawSolidLine(dc, 0, 0, 0, client.bottom, kBlack);
        if (g_openRow) {
            // The open row's background shows where its windows leave room (all of it without
            // any); the list does not clip its children by itself.
            for (HWND child = GetWindow(list, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
                if (IsWindowVisible(child)) {
                    RECT place;
                    GetWindowRect(child, &place);
                    MapWindowPoints(nullptr, list, reinterpret_cast<POINT*>(&place), 2);
                    ExcludeClipRect(dc, place.left, place.top, place.right, place.bottom);
                }
            }
            StretchRowBackground(dc, g_openRow, g_openRow * kContentRowHeight,
                                 client.bottom - count * kContentRowHeight);
            SelectClipRgn(dc, nullptr);
            for (int row = 1; row <= count; row++) {
                DrawContentRowHeader(dc, client.bottom, row, g_openRow, g_openRow);
            }
        } else {
            for (int row = 1; row <= count; row++) {
                DrawHeaderAt(dc, (row - 1) * kContentRowHeight, row, false);
            }
            DrawSolidLine(dc, 0, count * kContentRowHeight, kContentListWidth, count * kContentRowHeight, kBlack);
        }
    }
    EndPaint(list, &paint);
}

// The slide of a click on `row` with `oldRow` open (0 none), the content area `contentHeight` high.
Slide SlideOf(int row, int oldRow, int contentHeight) {
    const int count = RowCount();
    Slide slide = {};
    slide.oldRow = oldRow;
    slide.newRow = row == oldRow ? 0 : row;
    slide.distance = contentHeight;
    if (oldRow == 0 || row < oldRow) {
        // The headers after the clicked row move down over the old row's content.
        slide.down = true;
        slide.firstRow = row + 1;
        slide.lastRow = oldRow == 0 ? count : oldRow;
        slide.startY = row * kContentRowHeight;
    } else {
        // The headers after the open row, up to the clicked one (all of them when it closes), rise.
        slide.down = false;
        slide.firstRow = oldRow + 1;
        slide.lastRow = row == oldRow ? count : row;
        slide.startY = oldRow * kContentRowHeight + contentHeight;
        slide.shortenList = row == oldRow;
    }
    return slide;
}

} // namespace

int OpenContentRow() {
    return g_openRow;
}

void ClickContentList(HWND list, int, int y) {
    if (!list) {
        return;
    }
    if (g_App.currentDocument && (AddonHoldsDesign() || g_App.workshopOpen)) {
        ConfirmCloseOpenAddon();
        return;
    }
    const int count = RowCount();
    RECT client;
    GetClientRect(list, &client);
    const int oldRow = g_openRow;
    const int row = HitContentHeader(y, oldRow, count, client.bottom);
    if (row == 0) {
        return;
    }
    const int newRow = row == oldRow ? 0 : row;
    HDC dc = GetDC(list);
    if (!dc) {
        return;
    }
    for (int r = 1; r <= count; r++) {
        DrawContentRowHeader(dc, client.bottom, r, oldRow, newRow);
    }

    if (oldRow == 0) {
        RECT place = OpenContentListRect(ReadContentListFrame());
        place.bottom = std::max<LONG>(place.bottom, place.top + count * kContentRowHeight);
        PlaceList(list, place);
        GetClientRect(list, &client);
    }
    const int contentHeight = std::max<int>(client.bottom - count * kContentRowHeight, 0);
    const Slide slide = SlideOf(row, oldRow, contentHeight);
    MemorySurface strip;
    const bool haveStrip = MakeSurface(dc, BlockHeight(slide) + 1, &strip);
    if (haveStrip) {
        DrawContentStripRows(strip, slide);
    }

    if (newRow && !g_rowBackgroundsMade) {
        for (int r = 1; r <= count; r++) {
            CreateRowBackground(dc, r, contentHeight);
        }
        g_rowBackgroundsMade = true;
    }
    if (oldRow) {
        CreateRowBackground(dc, oldRow, contentHeight);
        const bool gradientOnly = (oldRow == 1 && !PropertyPanelWindow()) || g_App.libraryCategory == -1;
        if (!gradientOnly) {
            CaptureRowBackground(dc, oldRow, contentHeight);
        }
    }
    HideWindow(ColourRampWindow());
    HideLibraryPanelChildren(list, oldRow);

    if (haveStrip) {
        AnimateContentRows(list, dc, strip, slide);
        ReleaseSurface(&strip);
    }

    if (newRow) {
        DrawSolidLine(dc, 0, client.bottom - 1, kContentListWidth, client.bottom - 1, kBlack);
        g_openRow = newRow;
        if (newRow == 1) {
            g_App.toolCategory = 0;
        }
        LayoutLibraryPanel(list, newRow);
        if (newRow == 1) {
            UpdatePropertyPanel(1);
        }
    } else {
        PlaceList(list, ClosedContentListRect(ReadContentListFrame(), count));
        g_openRow = 0;
        DrawHeaderAt(dc, (oldRow - 1) * kContentRowHeight, oldRow, false);
        DrawSolidLine(dc, 0, count * kContentRowHeight, kContentListWidth, count * kContentRowHeight, kBlack);
    }
    ReleaseDC(list, dc);
    if (g_openRow == 0 && Pane3DShown()) {
        Invalidate3DView();
    }
}

void SelectContentRow(HWND list, int row) {
    const int count = RowCount();
    if (!list || row < 1 || row > count) {
        return;
    }
    RECT client;
    GetClientRect(list, &client);
    ClickContentList(list, 10, ContentHeaderClickY(row, g_openRow, count, client.bottom));
    RedrawWindow(list, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
}

void LayoutLibraryPanel(HWND list, int row) {
    if (!list || row < 1 || row > RowCount() || !LibraryBarWindow() || !LibraryNavWindow()) {
        return;
    }
    RECT client;
    GetClientRect(list, &client);
    const int contentHeight = client.bottom - RowCount() * kContentRowHeight;
    if (row == 1) {
        LayoutPropertyRow(client.right, contentHeight);
    } else {
        LayoutLibraryRow(row, client.right, contentHeight);
    }
}

void HideLibraryPanelChildren(HWND, int row) {
    if (row == 1) {
        ClearToolHover();
        HideWindow(PropertyPanelWindow());
    } else if (row >= 2 && row <= RowCount()) {
        ClearToolHover();
        HideWindow(LibraryBarWindow());
        HideWindow(LibraryNavWindow());
    }
}

void PositionFloatingPanel(int layout) {
    HWND list = ContentListWindow();
    if (!list) {
        return;
    }
    if (layout == 4) {
        SetWindowPos(list, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        return;
    }
    POINT origin;
    if (FloatingPanelOrigin(layout, ReadContentListFrame(), &origin)) {
        SetWindowPos(list, nullptr, origin.x, origin.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

void CollapseContentList() {
    g_openRow = 0;
    HWND list = ContentListWindow();
    if (list) {
        SetWindowPos(list, nullptr, 0, 0, kContentListWidth, RowCount() * kContentRowHeight + 1,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    for (HWND window : {ColourRampWindow(), LibraryBarWindow(), LibraryNavWindow(), PropertyPanelWindow()}) {
        HideWindow(window);
    }
    if (list) {
        RedrawWindow(list, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    }
}

void ShowContentList(HWND list, bool show) {
    if (!list) {
        return;
    }
    if (show) {
        // The list lies over the right edge of the design area, and the frame made the design
        // windows' client before it: on top of the z-order, a press on the list or its entries
        // reaches them rather than the design window under them.
        SetWindowPos(list, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    }
    ShowWindow(list, show ? SW_SHOWNA : SW_HIDE);
}

void SetObjectRowChoice(int16_t choice) {
    g_App.objectRowChoice = choice;
}

LRESULT CALLBACK ContentListWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_PAINT:
        PaintContentList(window);
        return 0;
    case WM_LBUTTONDOWN:
        ClickContentList(window, GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
        RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
        return 0;
    case WM_MOUSEMOVE:
        return 0;
    case WM_NCDESTROY:
        ReleaseRowBackgrounds();
        break;
    default:
        break;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}
