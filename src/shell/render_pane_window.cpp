// The 3D pane: its children, its layout for each view state, its painting (tool-bar band, cut-away
// tab, palette button) and its clicks.
#include "shell/render_pane_window.h"

#include <initializer_list>

#include "content/palette_bar.h"
#include "core/app/app_state.h"
#include "core/needs/needs_navigation.h"
#include "core/needs/needs_shell.h"
#include "core/records/document.h"
#include "core/settings/design_settings.h"
#include "core/win32/draw_utils.h"
#include "exchange/animation_paths.h"
#include "content/images/gdiplus_images.h"
#include "shell/frame_keys.h"
#include "shell/frame_painting.h"
#include "shell/pane_layout.h"
#include "shell/palette_menu.h"
#include "shell/shell_windows.h"
#include "shell/tool_button_painting.h"
#include "shell/tool_catalogue.h"
#include "shell/tool_panes.h"
#include "view3d/frame/frame_state.h"
#include "view3d/window/render_pane.h"
#include "view3d/window/view_window.h"

// The lambda gives a zeroed state with one exception: the split view's tool band starts switched
// on. The window handles stay null until WM_CREATE runs CreatePaneChildren, and WM_DESTROY clears
// them again through ForgetPaneChildren.
RenderPaneState g_RenderPane = [] {
    RenderPaneState state = {};
    state.splitViewToolBand = 1;
    return state;
}();

namespace {

constexpr int kButtonWidth = 44;
constexpr int kPaneStatusBarHeight = 4;
constexpr int kStatusBarId = 12;
constexpr int kElevationAngleId = 12;
constexpr int kSlicePaneId = 6;
constexpr int kPaletteBarId = 134;
// The view-angle label in elevation mode: its place and size (room for a 359.9 degree angle at 16 pixels).
constexpr int kAngleLabelMargin = 4;
constexpr int kAngleLabelWidth = 72;
constexpr int kAngleLabelHeight = 24;
constexpr int kPaletteExtra = 106;       // the palette bar's width beyond a scroll bar's
// The five navigation buttons end at 220, so the style bar begins 50 pixels further on, at 270.
constexpr int kStyleBarX = 5 * kButtonWidth + 50;
// The style bar's three buttons end at 270 + 132 = 402; the final-render button begins 50 pixels
// after that, at 452.
constexpr int kFinalButtonX = 5 * kButtonWidth + 3 * kButtonWidth + 100;
constexpr int kRightBarButtons = 4;
constexpr int kStripWidth = 29;          // the two click strips of the cut-away tab
constexpr int kStripHeight = 7;
constexpr int kLowerStripOffset = 23;
constexpr int kPaletteButtonHeight = 16;
constexpr int kCutawayModes = 5;
constexpr int16_t kPhotoRenderingMode = 5559;

// One tool bar of the pane: the tool-bar builder's descriptor, its place and its window id.
struct PaneBar {
    // A pointer to member lets one table drive both the creation of the bars and the clearing of
    // their handles.
    HWND RenderPaneState::*slot;
    // It also indexes g_Windows.toolWindows, so two rows must not share a value.
    int16_t paneKind;            // also the first picture index of the builder
    int16_t firstId;
    int16_t buttons;
    int x;                       // < 0: measured from the client's right edge
    // Bars that replace one another share an id, such as 1 for both style bars, so the code tells
    // them apart by handle.
    int childId;
    // Applies to creation; afterwards PlaceBarsAndView decides what is visible.
    bool shown;
};

const PaneBar kPaneBars[] = {
    {&RenderPaneState::navigationBar, 3, 400, 5, 0, 2, true},
    {&RenderPaneState::paperModelBar, 6, 400, 3, 0, 2, false},
    {&RenderPaneState::styleBar, 31, 3400, 3, kStyleBarX, 1, true},
    {&RenderPaneState::photoStyleBar, 92, 5547, 3, kStyleBarX, 1, true},
    {&RenderPaneState::finalButton, 32, 3401, 1, kFinalButtonX, 4, true},
    {&RenderPaneState::photoFinalButton, 93, 5546, 1, kFinalButtonX, 4, true},
    {&RenderPaneState::rightBar, 54, 8220, kRightBarButtons, -193, 135, true},
};

const DesignSettings* PaneSettings() {
    const Document* doc = g_App.currentDocument;
    return doc ? doc->settings : nullptr;
}

// Falls back to 15 when the system reports no width, so the palette layout has a usable size.
int ScrollBarWidth() {
    const int width = GetSystemMetrics(SM_CXVSCROLL);
    return width > 0 ? width : 15;
}

// Null settings count as "not shown", so callers need no check of their own.
bool ElevationShown(const DesignSettings* s) {
    return s && s->ElevationViewShown;
}

bool PaperModelShown(const DesignSettings* s) {
    return s && s->FoldariMode;
}

// Moves a bar without changing its size, stacking order or the active window. A bar that was not
// created is skipped.
void Place(HWND window, int x, int y, bool shown) {
    if (!window) {
        return;
    }
    SetWindowPos(window, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    ShowWindow(window, shown ? SW_SHOWNA : SW_HIDE);
}

void Hide(HWND window) {
    if (window) {
        ShowWindow(window, SW_HIDE);
    }
}

// Places the pane for the view state, with the elevation view taking precedence over split view.
// In a frame of 1200 by 800 with a task bar of 30, elevation gets 1200 by 689 at y 66, split view
// the right half, 600 by 704 at y 66, and the normal layout 1200 by 755 from the top.
void MovePaneInFrame(HWND pane, const DesignSettings* s) {
    RECT frame;
    if (!g_Windows.frameWindow || !GetClientRect(g_Windows.frameWindow, &frame)) {
        return;
    }
    const int width = frame.right - frame.left, height = frame.bottom - frame.top;
    const int taskBar = g_App.taskBarHeight;
    if (ElevationShown(s)) {
        MoveWindow(pane, frame.left, frame.top + 66, width, height - taskBar - 81, TRUE);
    } else if (g_App.splitLayout) {
        MoveWindow(pane, frame.left + width / 2, frame.top + 66, width / 2, height - taskBar - 66, TRUE);
    } else {
        MoveWindow(pane, frame.left, frame.top, width, height - taskBar - 15, TRUE);
    }
}

// The final-render button of the rendering mode stands beside the style bar in the normal layout;
// split view, the elevation view and the paper model have none.
void PlaceFinalRenderButton(const DesignSettings* s) {
    // Both buttons are hidden first, so after a change of rendering mode the button of the former
    // mode does not stay behind.
    RenderPaneState& p = g_RenderPane;
    Hide(p.finalButton);
    Hide(p.photoFinalButton);
    if (!s || ElevationShown(s) || PaperModelShown(s) || g_App.splitLayout) {
        return;
    }
    Place(g_App.renderMode == kPhotoRenderingMode ? p.photoFinalButton : p.finalButton, kFinalButtonX, 0, true);
}

// The tool bars and the 3D view's rectangle for the state; the view's rectangle is returned.
RECT PlaceBarsAndView(const DesignSettings* s, int width, int height) {
    RenderPaneState& p = g_RenderPane;
    // Width kept free on the right for the palette bar; with a scroll bar of 17 pixels it is 123.
    const int palette = g_App.paletteBarShown ? ScrollBarWidth() + kPaletteExtra : 0;
    const int rightBarX = width - kRightBarButtons * kButtonWidth - 10;
    const bool photo = g_App.renderMode == kPhotoRenderingMode;
    // Starting with these six bars hidden, each branch below shows just the ones it needs. The
    // right bar and the angle label are not in the list, so the branches deal with them
    // themselves.
    for (HWND bar : {p.navigationBar, p.paperModelBar, p.styleBar, p.photoStyleBar, p.finalButton,
                     p.photoFinalButton}) {
        Hide(bar);
    }
    if (ElevationShown(s)) {
        Place(p.styleBar, 5 * kButtonWidth + 10, 0, true);
        Place(p.rightBar, 10000, 10000, false);
        if (p.elevationAngleWindow) {
            // Over the view's top left corner, right of the frame's elevation slider that stands
            // over the pane's left edge, where the angle is read before the picture.
            SetWindowPos(p.elevationAngleWindow, HWND_TOP, kCutawayTabWidth + kAngleLabelMargin, kAngleLabelMargin,
                         kAngleLabelWidth,
                         kAngleLabelHeight, SWP_NOACTIVATE | SWP_SHOWWINDOW);
        }
        // Rounds the view down to an even height: both 600 and 601 give 598.
        return {0, 0, width, ((height - 2) / 2) * 2};
    }
    Hide(p.elevationAngleWindow);
    if (PaperModelShown(s)) {
        Place(p.paperModelBar, 0, 0, true);
        Place(p.rightBar, rightBarX, 0, true);
        // The four numbers are edges, not sizes. The bottom edge is the tool-bar height plus
        // height - 45, so the view is height - 45 tall.
        return {0, kPaneToolBarHeight, width - palette, kPaneToolBarHeight + height - 45};
    }
    if (g_App.splitLayout) {
        Hide(p.rightBar);
        // Without the tool band the view reaches down to the status bar, and the bars remain
        // hidden.
        if (!p.splitViewToolBand) {
            return {kCutawayTabWidth, 0, width - palette, height - kPaneStatusBarHeight};
        }
        // In split view the bars stand at the bottom. For a height of 600 the view ends at 552,
        // DrawToolBand paints its black line on row 552, and the bars start at 553. These numbers
        // have to change together.
        const int y = height - 47;
        Place(p.navigationBar, kCutawayTabWidth, y, true);
        Place(photo ? p.photoStyleBar : p.styleBar, kCutawayTabWidth + kStyleBarX, y, true);
        return {kCutawayTabWidth, 0, width - palette, height - 48};
    }
    Place(p.navigationBar, 0, 0, true);
    Place(photo ? p.photoStyleBar : p.styleBar, kStyleBarX, 0, true);
    PlaceFinalRenderButton(s);
    Place(p.rightBar, rightBarX, 0, true);
    return {kCutawayTabWidth, kPaneToolBarHeight, width - palette, kPaneToolBarHeight + height - 47};
}

// Raises sizes below 1 to 1, since the callers subtract fixed amounts from a pane that may still
// be tiny. For a child window the menu argument carries the control id.
HWND CreatePaneChild(const char* className, const char* caption, DWORD style, DWORD exStyle, int x, int y, int width,
                     int height, HWND pane, int childId) {
    return CreateWindowExA(exStyle, className, caption, WS_CHILD | style, x, y, width > 0 ? width : 1,
                           height > 0 ? height : 1, pane, reinterpret_cast<HMENU>(static_cast<INT_PTR>(childId)),
                           g_App.programInstance, nullptr);
}

// Creates the children at provisional places; LayoutRenderPane gives them their real ones. A
// failed creation leaves a null handle, which the layout code checks for.
void CreatePaneChildren(HWND pane) {
    RenderPaneState& p = g_RenderPane;
    RECT client;
    GetClientRect(pane, &client);
    const int width = client.right, height = client.bottom;
    for (const PaneBar& bar : kPaneBars) {
        const ToolPaneDescriptor descriptor = {bar.paneKind, bar.firstId, bar.buttons, nullptr};
        // A negative x counts from the right edge: -193 in a pane 1000 wide gives 807.
        const int x = bar.x < 0 ? width + bar.x : bar.x;
        HWND window = CreateToolWindow(&descriptor, x, 0, bar.buttons * kButtonWidth, kPaneToolBarHeight, bar.childId,
                                       pane);
        // The handle is kept both in the pane's state and in the shared tool window table, and
        // ForgetPaneChildren has to clear both.
        p.*bar.slot = window;
        g_Windows.toolWindows[bar.paneKind] = window;
        if (window && bar.shown) {
            ShowWindow(window, SW_SHOWNA);
        }
    }
    // Starts outside the visible area until the layout moves it beside the view.
    p.slicePane = CreatePaneChild("SlicePaneClass", "", WS_VISIBLE, 0, 10000, 10000, kCutawayTabWidth, height - 76,
                                  pane, kSlicePaneId);
    g_Windows.paletteBarWindow =
        CreatePaneChild("PaletteBarClass", "Dizodoraviro", 0, WS_EX_TOOLWINDOW, 0, 0, 1, 1, pane, kPaletteBarId);
    // WS_CLIPSIBLINGS keeps the view from painting over siblings stacked above it, such as the
    // angle label.
    SetView3DWindow(CreatePaneChild("RenderClass", "", WS_VISIBLE | WS_CLIPSIBLINGS, 0, kCutawayTabWidth,
                                    kPaneToolBarHeight, width - kCutawayTabWidth, height - 47, pane,
                                    kView3DControlId));
    ShowWindow(pane, SW_SHOWNA);
    g_Windows.renderStatusBarWindow = CreatePaneChild("OmbrelStatusBarClass", "", WS_VISIBLE, 0, -1,
                                                      height - kPaneStatusBarHeight, width - 15, kPaneStatusBarHeight, pane,
                                                      kStatusBarId);
    // Created without WS_VISIBLE; PlaceBarsAndView sizes and shows it in the elevation view.
    p.elevationAngleWindow = CreatePaneChild("ElevViewAngleClass", "", 0, WS_EX_CLIENTEDGE, -1,
                                             height - kPaneStatusBarHeight, width - 15, kPaneStatusBarHeight, pane,
                                             kElevationAngleId);
}

// Drops the handles without destroying windows, as Windows destroys children together with their
// parent.
void ForgetPaneChildren() {
    RenderPaneState& p = g_RenderPane;
    for (const PaneBar& bar : kPaneBars) {
        // Clears the shared entry just when it still holds this pane's bar, so a window registered
        // there since is kept.
        if (g_Windows.toolWindows[bar.paneKind] == p.*bar.slot) {
            g_Windows.toolWindows[bar.paneKind] = nullptr;
        }
        p.*bar.slot = nullptr;
    }
    p.slicePane = p.elevationAngleWindow = nullptr;
    g_Windows.paletteBarWindow = nullptr;
    g_Windows.renderStatusBarWindow = nullptr;
    SetView3DWindow(nullptr);
}

// ---- Painting --------------------------------------------------------------------------------

void FillBlack(HDC dc, const RECT& rect) {
    FillRect(dc, &rect, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
}

// Paints the background behind the bars: along the top in the normal layout, at the bottom in
// split view. There it fills the 44 rows between height - 48 and the status bar and draws the
// dividing line on the first of them.
void DrawToolBand(HDC dc, int width, int height) {
    if (!g_App.splitLayout) {
        FillGradientRect(dc, 0, 0, width, kPaneToolBarHeight, 0, 0, 0, kPaneToolBarHeight, g_App.themeColor1,
                         g_App.themeColor2, 255, 255);
        return;
    }
    if (!g_RenderPane.splitViewToolBand) {
        return;
    }
    const int top = height - 48, bottom = height - kPaneStatusBarHeight;
    FillGradientRect(dc, 0, top, width, bottom - top, 0, top, 0, bottom, g_App.themeColor1, g_App.themeColor2, 255,
                     255);
    FillBlack(dc, {0, top, width, top + 1});
}

// Needs settings that are not null. Modes 0 to 4 use pictures 15100 to 15104, and a stored mode
// outside that range is drawn as mode 0.
void DrawCutawayTab(HDC dc, const DesignSettings* s) {
    const int top = CutawayTabTop();
    FillGradientRect(dc, 0, top, kCutawayTabWidth, kCutawayTabHeight, 0, top, 0, top + kCutawayTabHeight,
                     LightThemeVariant(g_App.themeColor1), LightThemeVariant(g_App.themeColor2), 255, 255);
    const int mode = s->CutawayMode >= 0 && s->CutawayMode < kCutawayModes ? s->CutawayMode : 0;
    char path[MAX_PATH];
    if (ToolPicturePath(path, sizeof path, 15100 + mode)) {
        DrawImageFile(dc, 0, top, path, 0, 1);
    }
}

// Paints in layers from back to front: black, the tool band, black again in the elevation view to
// cover the band, then the palette button and the cut-away tab. Moving either fill later would
// wipe out what was drawn before it.
void PaintPane(HWND pane) {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(pane, &paint);
    if (!dc) {
        return;
    }
    RECT client;
    GetClientRect(pane, &client);
    const DesignSettings* s = PaneSettings();
    // The frame being captured for an animation, a print or a picture must not show the pane's
    // own dressing over it.
    if (g_App.animationExportRunning || g_Frame.printCapture) {
        FillBlack(dc, client);
        // Each way out after BeginPaint needs its EndPaint, including this early one.
        EndPaint(pane, &paint);
        return;
    }
    if (g_App.paletteBarShown) {
        FillBlack(dc, client);
    }
    DrawToolBand(dc, client.right, client.bottom);
    if (ElevationShown(s)) {
        FillBlack(dc, client);
    }
    // Picture 2 is the pressed look; ClickPaletteButton sets the flag and forces a repaint to show
    // it.
    DrawPaletteMenuButton(dc, pane, g_RenderPane.paletteButtonPressed ? 2 : 1);
    if (s && !PaperModelShown(s)) {
        DrawCutawayTab(dc, s);
    }
    EndPaint(pane, &paint);
    if (g_Windows.colorRampDialog && IsWindowVisible(g_Windows.colorRampDialog)) {
        RedrawWindow(g_Windows.colorRampDialog, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    }
}

void BringToTop(HWND window) {
    if (window) {
        SetWindowPos(window, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    }
}

// ---- Clicks ----------------------------------------------------------------------------------

void WaitForButtonsUp() {
    while (GetMouseButtonState()) {
        Sleep(10);
    }
}

// The upper strip steps the mode forward, the lower one back; the strip shows pressed until the
// buttons are up.
bool ClickCutawayTab(HWND pane, POINT point) {
    const int top = CutawayTabTop();
    if (point.x < 0 || point.x >= kStripWidth) {
        return false;
    }
    bool forward;
    RECT strip;
    // Both ends count as hits. With the tab at 0, rows 0 to 7 step forward and 23 to 30 step back;
    // a click on rows 8 to 22 is not taken.
    if (point.y >= top && point.y <= top + kStripHeight) {
        forward = true;
        strip = {0, top, kStripWidth, top + kStripHeight};
    } else if (point.y >= top + kLowerStripOffset && point.y <= top + kLowerStripOffset + kStripHeight) {
        forward = false;
        strip = {0, top + kLowerStripOffset, kStripWidth, top + kLowerStripOffset + kStripHeight};
    } else {
        return false;
    }
    // The context is held over the wait so that the edge can be drawn raised again afterwards.
    // Without a context the step still happens and just the edge effect is missing.
    HDC dc = GetDC(pane);
    if (dc) {
        DrawSunkenEdge(pane, dc, &strip);
    }
    WaitForButtonsUp();
    StepCutawayMode(forward);
    // Paints the tab with the new mode's picture before the raised edge goes on top; the other
    // order would paint over the edge.
    RedrawWindow(pane, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    if (dc) {
        DrawRaisedEdge(pane, dc, &strip);
        ReleaseDC(pane, dc);
    }
    return true;
}

bool ClickPaletteButton(HWND pane, POINT point) {
    RECT client;
    GetClientRect(pane, &client);
    const int top = CutawayTabTop();
    // The same left edge as the palette bar in LayoutRenderPane. With a client width of 800 and a
    // scroll bar of 17, the button takes x 680 to 798.
    const int left = client.right - ScrollBarWidth() - 103;
    if (point.x < left || point.x > client.right - 2 || point.y < top || point.y > top + kPaletteButtonHeight) {
        return false;
    }
    // The flag is set around the menu call, and RDW_UPDATENOW paints each state at once instead of
    // waiting for the message loop.
    g_RenderPane.paletteButtonPressed = 1;
    RedrawWindow(pane, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    ShowPaletteMenu();
    g_RenderPane.paletteButtonPressed = 0;
    RedrawWindow(pane, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    return true;
}

} // namespace

// In split and elevation view there is no tool band at the top of the pane, so the tab moves up to
// 0. Painting and hit testing both use this function and so stay in step.
int CutawayTabTop() {
    return g_App.splitLayout || ElevationShown(PaneSettings()) ? 0 : kPaneToolBarHeight;
}

void StepCutawayMode(bool forward) {
    Document* doc = g_App.currentDocument;
    DesignSettings* s = doc ? doc->settings : nullptr;
    if (!s) {
        return;
    }
    int mode = s->CutawayMode;
    if (forward) {
        // The five modes form a ring: forward from 4 leads to 0, and back from 0 leads to 4.
        mode = mode >= kCutawayModes - 1 ? 0 : mode + 1;
    } else {
        mode = mode <= 0 ? kCutawayModes - 1 : mode - 1;
    }
    s->CutawayMode = static_cast<int16_t>(mode);
    // The state within a mode starts over at each step, before the extents and the thumb are
    // updated.
    s->CutawayState = 0;
    ComputeSceneExtents();
    PositionCutawayThumb();
    if (g_RenderPane.slicePane) {
        RedrawWindow(g_RenderPane.slicePane, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN);
    }
    // Must be set before the redraw below, which paints the view before it returns.
    g_App.view3DFrameStale = 1;
    if (g_Windows.view3DWindow) {
        RedrawWindow(g_Windows.view3DWindow, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    }
    ApplyCameraToPathPoints(kCameraCutawayDirection | kCameraCutawayDepth);
}

// Lays out the children from the current settings; a nonzero resize first fits the pane itself
// into the frame. That move sends WM_SIZE, which calls this function again, and layingOut turns
// the nested call away.
void LayoutRenderPane(HWND pane, int resize) {
    const DesignSettings* s = PaneSettings();
    RenderPaneState& p = g_RenderPane;
    if (!pane || !s || p.layingOut) {
        return;
    }
    p.layingOut = 1;
    if (resize) {
        MovePaneInFrame(pane, s);
    }
    // Read after the possible move, so the children are laid out for the new size.
    RECT client;
    GetClientRect(pane, &client);
    const int width = client.right, height = client.bottom;
    const bool split = g_App.splitLayout != 0;

    if (p.slicePane) {
        if (PaperModelShown(s)) {
            // The paper model has no slice pane, so it is moved out of sight instead of being
            // hidden.
            SetWindowPos(p.slicePane, nullptr, 10000, 10000, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        } else {
            // The pane starts lower in the normal layout because of the tool bar: in a client 600
            // high it gets 526 rows there and 569 in split or elevation view.
            const int top = split || ElevationShown(s) ? 31 : 74;
            MoveWindow(p.slicePane, 0, top, kCutawayTabWidth, height - top, TRUE);
        }
        PositionCutawayThumb();
    }
    if (g_Windows.renderStatusBarWindow) {
        const bool fullWidth = PaperModelShown(s) && !split;
        const int x = fullWidth ? 0 : kCutawayTabWidth;
        MoveWindow(g_Windows.renderStatusBarWindow, x, height - kPaneStatusBarHeight, width - x, kPaneStatusBarHeight, TRUE);
    }

    const RECT view = PlaceBarsAndView(s, width, height);
    const int viewWidth = view.right - view.left, viewHeight = view.bottom - view.top;
    // The stacking order matters: the pane first, then the 3D view above the pane's other
    // children, and last the angle label.
    BringToTop(pane);
    if (HWND view3D = g_Windows.view3DWindow) {
        // A very small pane can make the computed size zero or negative, so the view gets at least
        // one pixel each way.
        MoveWindow(view3D, view.left, view.top, viewWidth > 0 ? viewWidth : 1, viewHeight > 0 ? viewHeight : 1, TRUE);
        BringToTop(view3D);
    }
    if (ElevationShown(s)) {
        // The label reads over the view's corner, so it stays above the view.
        BringToTop(g_RenderPane.elevationAngleWindow);
    }
    g_App.view3DFrameStale = 1;
    if (g_Windows.frameWindow) {
        RedrawWindow(g_Windows.frameWindow, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN);
    }
    if (g_Windows.paletteBarWindow) {
        const bool top = split || ElevationShown(s);
        const int sb = ScrollBarWidth();
        // The view leaves a scroll bar plus 106 pixels free and the bar is a scroll bar plus 100
        // wide, which gives 3 pixels on each side. At the top it starts at 19, below the palette
        // button's 16 rows.
        MoveWindow(g_Windows.paletteBarWindow, width - sb - 103, top ? 19 : 61, sb + 100,
                   top ? viewHeight - 22 : viewHeight - 21, TRUE);
    }
    // The early returns come before the flag is set, so this single reset is enough. A return
    // added in between would have to clear it too, or later layouts would be refused.
    p.layingOut = 0;
}

LRESULT CALLBACK RenderPaneWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CREATE: {
        g_RenderPane.font = CreateFontA(-11, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                                        CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_SWISS, "Arial");
        // The class keeps one context for the pane, so the font stays selected in it.
        if (HDC dc = GetDC(window)) {
            if (g_RenderPane.font) {
                SelectObject(dc, g_RenderPane.font);
            }
            ReleaseDC(window, dc);
        }
        CreatePaneChildren(window);
        SendMessageA(window, WM_NCACTIVATE, 1, 0);
        return 0;
    }
    case WM_SIZE:
        // The pane already has its new size here, so resize is 0 and it is not moved again.
        LayoutRenderPane(window, 0);
        return 0;
    case WM_ERASEBKGND:
        // Reports the background as erased, which avoids flicker; PaintPane draws the pane's own
        // areas.
        return 1;
    case WM_SIZING:
        return 0;
    case WM_PAINT:
        // Restacks the windows at each paint. The last call ends up on top, so the order is
        // training center, content pane, then this pane.
        BringToTop(window);
        BringToTop(g_Windows.contentPaneWindow);
        BringToTop(g_Windows.trainingCenterWindow);
        if (GetUpdateRect(window, nullptr, FALSE)) {
            SendMessageA(window, WM_NCACTIVATE, 1, 0);
            PaintPane(window);
            return 0;
        }
        break;
    case WM_LBUTTONDOWN: {
        if (!PaneSettings()) {
            break;
        }
        // Mouse coordinates are signed 16-bit values, and the cast keeps negative ones negative.
        POINT point = {static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
        if (HDC dc = GetDC(window)) {
            DPtoLP(dc, &point, 1);
            ReleaseDC(window, dc);
        }
        // The palette button is tested when the tab did not take the click. A click that neither
        // takes goes on to the default handling.
        if (ClickCutawayTab(window, point) || ClickPaletteButton(window, point)) {
            return 0;
        }
        break;
    }
    case WM_MOUSEMOVE:
    case WM_NCMOUSEMOVE:
        // A mouse move that reaches the pane itself is no longer over a tool button.
        LeaveToolButtons();
        return 0;
    case WM_KEYDOWN:
        HandleKeyDown(wParam, lParam);
        return 0;
    case WM_CLOSE:
        // Closing hides the pane without destroying it, so its children and their state are still
        // there when it is shown again.
        ShowWindow(window, SW_HIDE);
        RevertToSelectTool(1);
        return 0;
    case WM_DESTROY:
        ForgetPaneChildren();
        if (g_RenderPane.font) {
            if (HDC dc = GetDC(window)) {
                // The font is still selected in the pane's own context and cannot be deleted while
                // it is, so a stock font takes its place first.
                SelectObject(dc, GetStockObject(SYSTEM_FONT));
                ReleaseDC(window, dc);
            }
            DeleteObject(g_RenderPane.font);
            g_RenderPane.font = nullptr;
        }
        return 0;
    default:
        break;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

void PositionRenderPaneButton() {
    // Places just this button, without a full layout, according to the current rendering mode and
    // view state.
    PlaceFinalRenderButton(PaneSettings());
}
