// The side bar's headers and body.
#include "workshop/panes/side_bar.h"

#include <algorithm>
#include <initializer_list>

#include "workshop/app/workshop_state.h"
#include "workshop/frame/frame_window.h"
#include "workshop/library/library_panel.h"
#include "workshop/panes/object_pane.h"

namespace workshop {

namespace {

// Positions are worked out afresh at every call from the frame's client area and the selected
// page, so nothing here has to be kept in step when the frame is resized. HeadersAbove splits the
// header stack in two, and the gap between the halves is the body that PaneBodyRect returns.
// LayoutPropertyPanes moves the headers, while LayoutWorkshopLibraryPanel and PlacePaneBody fit
// windows into the gap; both sides rely on the same constants to meet without overlap.
constexpr int kHeaderHeight = 17;
constexpr int kHeaderWidth = 114;
constexpr int kBodyWidth = 113;
constexpr int kBarTop = 43;
constexpr int kPageCount = 7;
// The headers from the top: the textures page (4) stands above the materials page (3).
constexpr int kHeaderOrder[kPageCount] = {0, 1, 2, 4, 3, 5, 6};
// Indexed by page, not by slot: the value is the page's place in kHeaderOrder plus one. Page 4
// sits in slot 3 and so has 4 headers down to its own, page 3 has 5. Change both tables together.
constexpr int kHeadersAbove[kPageCount] = {1, 2, 3, 5, 4, 6, 7};
// The library categories and the extra offsets their lists start at.
constexpr int kObjectsCategory = 3003;
constexpr int kColoursCategory = 3006;

// A page number outside the table counts as page 0, so the result can be used as an index.
int SelectedPage() {
    const int page = g_Workshop.sidePanePage;
    return page >= 0 && page < kPageCount ? page : 0;
}

RECT FrameClient() {
    RECT c = {};
    if (g_Workshop.frameWindow) {
        GetClientRect(g_Workshop.frameWindow, &c);
    }
    return c;
}

// HWND_TOP raises the window, so among overlapping siblings the one placed last ends on top.
void Place(HWND window, int x, int y, int width, int height, bool activate) {
    if (window) {
        SetWindowPos(window, HWND_TOP, x, y, width, height, activate ? 0 : SWP_NOACTIVATE);
    }
}

} // namespace

int HeadersAbove(int page) {
    return page >= 0 && page < kPageCount ? kHeadersAbove[page] : 1;
}

int BodyBottomMargin(int page) {
    return (kPageCount - HeadersAbove(page)) * kHeaderHeight;
}

// With page 2 selected and a client height of 600, the top is 17 * 3 + 43 = 94 and the bottom 600
// - 4 * 17 = 532.
RECT PaneBodyRect() {
    const RECT c = FrameClient();
    const int page = SelectedPage();
    const int top = kHeaderHeight * HeadersAbove(page) + kBarTop;
    RECT body = {c.right - kBodyWidth, top, c.right, c.bottom - BodyBottomMargin(page)};
    // A frame too short for the headers gives an empty body instead of a negative height.
    if (body.bottom < body.top) {
        body.bottom = body.top;
    }
    return body;
}

void LayoutPropertyPanes() {
    // Checked for the whole set before anything moves, so a missing header cannot leave the stack
    // half arranged.
    for (HWND header : g_Frame.libraryTabs) {
        if (!header) {
            return;
        }
    }
    const RECT c = FrameClient();
    const int page = SelectedPage();
    const int above = HeadersAbove(page);
    for (int slot = 0; slot < kPageCount; slot++) {
        // Upper slots count down from the bar's top, lower ones up from the frame's bottom. For
        // page 2 and height 600, slot 2 lands at 77 and slot 3 at 532, exactly where the body
        // ends.
        const int y = slot < above ? kBarTop + kHeaderHeight * slot
                                   : c.bottom - kHeaderHeight * (kPageCount - slot);
        Place(g_Frame.libraryTabs[kHeaderOrder[slot]], c.right - kHeaderWidth, y, kHeaderWidth, kHeaderHeight,
              false);
    }
    for (HWND header : g_Frame.libraryTabs) {
        RedrawWindow(header, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    }
}

void LayoutWorkshopLibraryPanel() {
    const RECT body = PaneBodyRect();
    const RECT c = FrameClient();
    const int scroll = GetSystemMetrics(SM_CXVSCROLL);
    const int s = (scroll <= 0 ? 15 : scroll) + 1;
    const int category = g_Workshop.libraryCategory;
    // The two special categories lie inside 3000..3007, so they must be tested before the range.
    const int offset = category == kObjectsCategory   ? -14
                       : category == kColoursCategory ? 33
                       : category >= 3000 && category <= 3007 ? 3
                                                             : 4;
    const int t = body.top - kBarTop;
    const int bottom = c.bottom - BodyBottomMargin(SelectedPage());
    Place(g_Frame.children[kApplyModeWindowId], body.left, body.top, kBodyWidth, 34, false);
    if (HWND pane = PropertyPaneWindow()) {
        Place(pane, body.left, body.top, kBodyWidth, bottom - body.top, false);
        // The headers moved across the pane's area: what they left there is painted over.
        RedrawWindow(pane, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
    }
    const int listX = c.right - kHeaderWidth + (20 - s) / 2;
    int listTop = t + kBarTop + 16 + offset;
    int paletteTop = t + 57 + offset;
    // Under the navigation bar (and the colour ramp under it) while they show; the palette bar's
    // first divider too.
    for (HWND above : {LibraryNavWindow(), ColourRampWindow()}) {
        RECT r;
        if (above && IsWindowVisible(above) && GetWindowRect(above, &r)) {
            // GetWindowRect answers in screen coordinates, but child windows are placed in the
            // frame's client coordinates.
            MapWindowPoints(nullptr, g_Workshop.frameWindow, reinterpret_cast<POINT*>(&r), 2);
            // The list follows the last visible window of the two, whereas the palette top can
            // only move down from its default.
            listTop = r.bottom;
            paletteTop = std::max(paletteTop, static_cast<int>(r.bottom));
        }
    }
    Place(g_Frame.children[kLibraryEntriesId], listX, listTop, s + 94, bottom - listTop, false);
    Place(g_Frame.children[kPaletteBarId], listX, paletteTop, s + 94, bottom - paletteTop, false);
}

void PlacePaneBody(HWND pane) {
    const RECT body = PaneBodyRect();
    Place(pane, body.left, body.top, body.right - body.left, body.bottom - body.top, false);
}

} // namespace workshop
