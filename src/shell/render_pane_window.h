// The 3D pane (class OmbrelClass): the one window of the frame that holds the interactive 3D view.
// From top to bottom it carries a row of tool bars 43 pixels high, the cut-away tab and slider at
// the left, the 3D view in the middle, the palette bar at the right and a 4-pixel status bar with
// the activity indicator along the bottom. The same pane shows the elevation view and the paper
// model; LayoutRenderPane arranges the children for each of these states.
#pragma once
#include <windows.h>

#include <cstdint>

// The pane's own windows and flags; none of it is saved with the design.
struct RenderPaneState {
    HFONT font;                  // Arial, 11 pixels, selected while the pane lives
    HWND navigationBar;          // tools 400, 405, 401, 402, 406
    HWND paperModelBar;          // the paper model's three navigation tools (hidden outside it)
    HWND styleBar;               // 3D rendering style, lighting and options
    HWND photoStyleBar;          // the photo-realistic counterparts
    HWND finalButton;            // render final quality
    HWND photoFinalButton;       // render photo-realistic final
    HWND rightBar;               // the four buttons at the right end
    HWND slicePane;              // the cut-away slider (SlicePaneClass)
    HWND elevationAngleWindow;   // ElevViewAngleClass, shown in elevation mode only
    uint8_t paletteButtonPressed;
    uint8_t splitViewToolBand;   // in split view, the navigation and style bars run along the bottom
    uint8_t layingOut;
};

extern RenderPaneState g_RenderPane;

// Width of the cut-away tab and slider at the pane's left edge, and the tool-bar row's height.
constexpr int kCutawayTabWidth = 30;
constexpr int kCutawayTabHeight = 31;
constexpr int kPaneToolBarHeight = 43;

LRESULT CALLBACK RenderPaneWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Arranges the pane and its children for the design's state (normal in either rendering mode,
// split view, elevation view, paper model); with `resize` set it first moves the pane itself
// inside the frame's client area. Nothing without an active design and its settings, or while a
// layout is already under way (moving the pane sends the WM_SIZE that would start another).
void LayoutRenderPane(HWND pane, int resize);

// The tab's top edge: right under the tool bars, or at the top in split view and elevation view,
// which have no tool-bar row there.
int CutawayTabTop();

// Steps the design's cut-away mode forward (after 4 comes 0) or back (before 0 comes 4) and
// removes the current cut, then brings the slider, the tab's picture and the 3D view up to date.
// Nothing without a current design and settings.
void StepCutawayMode(bool forward);

// Shows the final-render button of the rendering mode at its place in the pane's normal layout and
// hides the other; in split view, the elevation view and the paper model both are hidden. The pane
// itself and its other bars stay where they are.
void PositionRenderPaneButton();
