// The side pane's tab strip, its page header and the choice of the page.
#include "workshop/frame/side_tabs.h"

#include <windowsx.h>

#include "core/app/app_state.h"
#include "core/base/language.h"
#include "core/win32/draw_utils.h"
#include "core/win32/message_box.h"
#include "core/win32/popup_menus.h"
#include "workshop/app/workshop_state.h"
#include "workshop/frame/frame_window.h"
#include "workshop/frame/pane_pictures.h"
#include "workshop/frame/tool_panes.h"
#include "workshop/library/library_navigation.h"
#include "workshop/model/document.h"
#include "workshop/model/editing_pending.h"
#include "workshop/paint/palette_bar.h"
#include "workshop/panes/object_pane.h"
#include "workshop/panes/side_bar.h"

namespace workshop {

// Switches the side pane between its pages. One window procedure serves two kinds of window, told
// apart by window long 0: the tab strip, where the height of a click picks the page, and the page
// header, where a click opens the activation menu while page 0 is up. Tabs and side-pane buttons
// both lead to LayoutSidePanes, which records the page in g_Workshop.sidePanePage, shows or hides
// panes to match and repaints the header. PaintTabs reads that page and the flags in g_SideTabs,
// so they must be set before a repaint is forced.
SideTabState g_SideTabs = {};

namespace {

constexpr int kTabStrip = 1;
constexpr int kPageHeader = 2;
// VTabClick divides by this to find the page and LayoutSidePanes multiplies by it to place the
// header, so it has to match the tabs in the strip's picture.
constexpr int kTabPitch = 61;
constexpr int kTabStripPicture = 11100;
// The header of page n is picture 11101 + n, so page 6 uses 11107.
constexpr int kFirstHeaderPicture = 11101;
constexpr int kHoveredHeaderPicture = 11201;

// Library categories of the pages.
constexpr int16_t kCustomTextures = 3000;
constexpr int16_t kTextures = 3001;
constexpr int16_t kMaterials = 3002;
constexpr int16_t kObjects = 3003;
constexpr int16_t kBackdrops = 3004;
constexpr int16_t kPaint = 3005;
constexpr int16_t kColours = 3006;
constexpr int16_t kLightWeight = 3007;

void DrawPicture(HDC dc, int pictureId) {
    DrawPanePicture(dc, pictureId, 0, 0);
}

// A null window is skipped, so callers need not test for a pane that does not exist. SW_SHOWNA
// shows the window without activating it.
void Show(HWND window, bool shown) {
    if (window) {
        ShowWindow(window, shown ? SW_SHOWNA : SW_HIDE);
    }
}

void PaintTabs(HWND window) {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(window, &paint);
    if (GetWindowLongPtrA(window, 0) == kTabStrip) {
        DrawPicture(dc, kTabStripPicture);
    } else {
        const int page = g_Workshop.sidePanePage;
        RECT r;
        GetClientRect(window, &r);
        // The header acts as a button only on page 0, so only there does it have pressed and
        // hovered looks. The open menu is tested first because the header can be hovered at the
        // same time.
        if (page == 0 && g_SideTabs.headerMenuOpen) {
            DrawPicture(dc, kFirstHeaderPicture);
            DrawEdge(dc, &r, EDGE_SUNKEN, BF_RECT);
        } else if (page == 0 && g_SideTabs.headerHovered) {
            DrawPicture(dc, kHoveredHeaderPicture);
            DrawEdge(dc, &r, EDGE_RAISED, BF_RECT);
        } else {
            DrawPicture(dc, kFirstHeaderPicture + page);
        }
    }
    EndPaint(window, &paint);
}

} // namespace

void ResetSideTabs() {
    g_SideTabs = SideTabState{};
}

int16_t SidePageCategory(int page) {
    // Materials sub-page 0 gives 3002, 1 gives 3006 and any other 3005; textures sub-page 1 gives
    // 3001 and any other 3000.
    switch (page) {
    case 2:
        return kObjects;
    case 3:
        return g_Workshop.materialsSubPage == 0 ? kMaterials
                                                : (g_Workshop.materialsSubPage == 1 ? kColours : kPaint);
    case 4:
        return g_Workshop.texturesSubPage == 1 ? kTextures : kCustomTextures;
    case 5:
        return kBackdrops;
    case 6:
        return kLightWeight;
    default:
        return 0;
    }
}

void LayoutSidePanes(int page) {
    HWND frame = g_Workshop.frameWindow;
    HWND strip = g_Frame.sideTabs[0];
    if (page < 0 || page >= kSidePageCount || !frame || !strip || !CurrentSettings()) {
        return;
    }
    // A refused page is replaced by 0 and the layout still runs, so the panes and the header agree
    // afterwards.
    if (page != 0 && ProfileEditing()) {
        ShowMessageBox(frame,
                       GetLocalizedString("This option is not available while editing 2D Profile.  Please exit Edit "
                                          "2D Profile mode before choosing this option."),
                       g_Workshop.AppCaption, MB_OK | MB_ICONINFORMATION);
        page = 0;
    }
    const int16_t category = SidePageCategory(page);
    HWND library = g_Frame.children[kLibraryEntriesId];
    HWND palette = g_Frame.children[kPaletteBarId];
    // The property pane reads the page it serves.
    g_Workshop.sidePanePage = static_cast<int16_t>(page);
    // Pages 0 and 1 share the object panes and have neither library list nor palette. The argument
    // runs opposite to the page: 1 for page 0, 0 for page 1.
    if (page <= 1) {
        UpdateObjectPanes(page == 0 ? 1 : 0);
        Show(library, false);
        Show(palette, false);
    } else {
        if (HWND pane = PropertyPaneWindow()) {
            ShowWindow(pane, SW_HIDE);
        }
        // The backdrops page has a window of its own in place of the library list, and the palette
        // page shows the palette bar in its place.
        Show(library, category != kBackdrops && category != kPaint);
        Show(palette, category == kPaint);
        if (category == kPaint) {
            RebuildPaletteBar();
        }
    }
    g_SideTabs.shownCategory = category;
    // Set again after the pane updates, so that the header repainted below is drawn for this page.
    g_Workshop.sidePanePage = static_cast<int16_t>(page);
    RECT c;
    GetClientRect(frame, &c);
    if (HWND header = g_Frame.sideTabs[1]) {
        // The header moves down one tab pitch per page: page 3 puts it at 3 * 61 + 44 = 227 below
        // the top.
        MoveWindow(header, c.right - 133, c.top + page * kTabPitch + 44, 19, 66, TRUE);
        RedrawWindow(header, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    }
    // The side-pane buttons show which page is up.
    LayoutPropertyPanes();
    LayoutWorkshopLibraryPanel();
    ShowLibraryOfPage(page);
}

void ShowActivationMenu(HWND anchor) {
    HMENU menu = CreatePopupMenu();
    if (!menu) {
        return;
    }
    const uint8_t manual = g_ToolPanes.propertiesManualActivate;
    AppendMenuA(menu, MF_STRING | (manual ? 0 : MF_CHECKED), kAutoActivate, GetLocalizedString("Auto Activate"));
    AppendMenuA(menu, MF_STRING | (manual ? MF_CHECKED : 0), kManualActivate, GetLocalizedString("Manual Activate"));
    RECT r = {};
    if (anchor) {
        GetWindowRect(anchor, &r);
    }
    // The flag is set and the anchor repainted before the menu opens, so the header looks pressed
    // for as long as the menu is up.
    g_SideTabs.headerMenuOpen = true;
    RedrawWindow(anchor, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    // TPM_RETURNCMD asks for the chosen id as the result instead of a command message.
    // TPM_RIGHTALIGN sets the menu's right edge at the anchor's left edge, so it opens to the
    // left.
    const int choice = TrackButtonPopupMenu(menu, TPM_RIGHTALIGN | TPM_TOPALIGN | TPM_RETURNCMD | TPM_NONOTIFY,
                                            r.left, r.bottom, g_Workshop.frameWindow, nullptr);
    g_SideTabs.headerMenuOpen = false;
    // A dismissed menu yields neither id, and the setting keeps its value.
    if (choice == kAutoActivate || choice == kManualActivate) {
        g_ToolPanes.propertiesManualActivate = choice == kManualActivate ? 1 : 0;
    }
    DestroyMenu(menu);
    if (anchor) {
        RedrawWindow(anchor, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    }
}

// Unlike a click on the tab strip, choosing a page other than 0 that is already up lays it out
// again.
void ChooseSidePage(int page, HWND button) {
    if (page == 0 && g_Workshop.sidePanePage == 0) {
        ShowActivationMenu(button);
        return;
    }
    LayoutSidePanes(page);
}

void VTabClick(HWND window, int y) {
    if (GetWindowLongPtrA(window, 0) == kTabStrip) {
        const int page = y / kTabPitch;
        // A y of 130 gives page 2 and a y of 427 gives 7, which is refused. The sign of y is
        // tested because division rounds towards zero: -30 would otherwise count as page 0.
        if (y >= 0 && page < kSidePageCount && page != g_Workshop.sidePanePage) {
            LayoutSidePanes(page);
        }
    } else if (g_Workshop.sidePanePage == 0) {
        ShowActivationMenu(window);
    }
}

LRESULT CALLBACK ToolVTabClassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_PAINT:
        PaintTabs(window);
        return 0;
    case WM_ERASEBKGND:
        return 1;
    case WM_LBUTTONDOWN:
        VTabClick(window, GET_Y_LPARAM(lParam));
        return 0;
    case WM_MOUSEMOVE:
        // This runs once per entry of the mouse. TME_LEAVE has to be asked for each time, because
        // Windows drops the request once WM_MOUSELEAVE has been sent.
        if (GetWindowLongPtrA(window, 0) == kPageHeader && !g_SideTabs.headerHovered) {
            g_SideTabs.headerHovered = true;
            TRACKMOUSEEVENT track = {sizeof track, TME_LEAVE, window, 0};
            TrackMouseEvent(&track);
            // The hover is recorded on every page but changes the picture only on page 0, so the
            // others need no repaint.
            if (g_Workshop.sidePanePage == 0) {
                InvalidateRect(window, nullptr, FALSE);
            }
        }
        return 0;
    case WM_MOUSELEAVE:
        g_SideTabs.headerHovered = false;
        InvalidateRect(window, nullptr, FALSE);
        return 0;
    default:
        return DefWindowProcA(window, message, wParam, lParam);
    }
}

} // namespace workshop
