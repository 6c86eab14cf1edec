// The side pane beside the design windows: its vertical tab strip, the header of the page shown,
// and the choice of the page (object properties, libraries, materials).
#pragma once
#include <windows.h>

#include <cstdint>

namespace workshop {

constexpr int kSidePageCount = 7;
constexpr int kAutoActivate = 10000;
constexpr int kManualActivate = 10001;

struct SideTabState {
    int16_t shownCategory;       // the library category the page shows (3000..3007), 0 for none
    bool headerHovered;          // the page header is under the mouse
    bool headerMenuOpen;         // the header's activation menu is open
};
extern SideTabState g_SideTabs;
void ResetSideTabs();

// The library category a page shows (by the materials and textures sub-pages), 0 for the
// object-property pages.
int16_t SidePageCategory(int page);

// Shows page 0..6 of the side pane; nothing without the frame, its tab strip or a design. While the
// 2D profile is edited, pages 1..6 say so and page 0 is shown.
void LayoutSidePanes(int page);

// A click on the side-pane button of `page`: that page, or on page 0 again the activation menu.
void ChooseSidePage(int page, HWND button);

// The activation menu (Auto/Manual Activate) under `anchor`'s lower left corner; the choice sets
// how the object panes follow the selection.
void ShowActivationMenu(HWND anchor);

// A click at y on the tab strip (window long 1) or on the page header (window long 2).
void VTabClick(HWND window, int y);

LRESULT CALLBACK ToolVTabClassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

} // namespace workshop
