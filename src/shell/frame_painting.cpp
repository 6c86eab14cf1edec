// The frame's background and its two hot spots. The frame's client area shows through around the
// tab row, the tool row, the left column and the task bar; it is painted in gradients of the two
// theme colours, or, while no design is open or the design shows its quick-start screen, as the
// quick-start screen with its start button.
#include "shell/frame_painting.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "content/library_panes.h"
#include "content/toolbar_window.h"
#include "core/app/app_state.h"
#include "core/base/language.h"
#include "core/ids/command_ids.h"
#include "core/records/document.h"
#include "core/records/layers.h"
#include "core/settings/design_settings.h"
#include "core/win32/draw_utils.h"
#include "content/images/gdiplus_images.h"
#include "shell/help_centres.h"
#include "shell/input_polling.h"
#include "shell/pane_layout.h"
#include "shell/plan_tabs.h"
#include "shell/shell_windows.h"
#include "shell/tool_button_painting.h"
#include "shell/tool_buttons.h"
#include "shell/tool_panes.h"
#include "view3d/window/plant_growth_steps.h"

namespace {

constexpr int kLandscapePlan = 7;
// With the elevation view shown, the band beside the tabs starts after five tab widths instead of
// after kPlanCount of them.
constexpr int kElevationTabCountForBands = 5;
constexpr int kTaskBarEndWidth = 18;
constexpr int kQuickStartBandsHeight = kQuickStartTopBandHeight + kQuickStartRoomBandHeight;
// The title buffer holds MAX_PATH + 64 = 324 bytes, so a name of 244 leaves 80 for the plane
// suffix and the closing null.
constexpr size_t kLongestTitledName = 244;
// The size counts the closing null, so at most 255 characters of a hover text are copied.
constexpr int kHoverTextCapacity = 256;

// Asks for the settings as well as the document, because the plant-growth code reads PlantAge
// through both pointers without a further test.
bool DesignOpen() {
    return g_App.currentDocument && g_App.currentDocument->settings;
}

// The quick-start screen shows while no design is open and while the design shows it.
bool ShowsQuickStartScreen() {
    return !g_App.currentDocument || IsQuickStartMode();
}

void DrawPicture(HDC dc, int x, int y, long number) {
    char path[MAX_PATH];
    if (ToolPicturePath(path, sizeof path, number)) {
        DrawImageFile(dc, x, y, path, 0, 1);
    }
}

void DrawNamedPicture(HDC dc, int x, int y, const char* name) {
    char path[MAX_PATH];
    if (!g_App.programFolder) {
        return;
    }
    // snprintf returns the length the whole path needs, so a result of sizeof path or more means
    // it was cut short; a cut path is not drawn.
    const int n = snprintf(path, sizeof path, "%s\\QuarnSys\\%s", g_App.programFolder, name);
    if (n > 0 && static_cast<size_t>(n) < sizeof path) {
        DrawImageFile(dc, x, y, path, 0, 1);
    }
}

// The colours run from y1 to y2, which may differ from the filled rectangle: the tool row's
// gradient starts one pixel above its band. An empty or negative size draws nothing, as happens in
// a very small frame.
void VerticalGradient(HDC dc, int x, int y, int width, int height, int y1, int y2, COLORREF top, COLORREF bottom) {
    if (width > 0 && height > 0) {
        FillGradientRect(dc, x, y, width, height, 0, y1, 0, y2, top, bottom, 255, 255);
    }
}

// The two bands mirror each other: the upper runs from themeColor2 to themeColor1 and the lower
// back again, so they meet in the same colour at y 81 without a visible seam. The button and the
// picture come afterwards because they lie on the bands.
void PaintQuickStartScreen(HDC dc, const RECT& client) {
    const int width = client.right - client.left;
    VerticalGradient(dc, 0, kQuickStartTopBandHeight, client.right, kQuickStartRoomBandHeight, kQuickStartTopBandHeight,
                     kQuickStartBandsHeight, g_App.themeColor1, g_App.themeColor2);
    VerticalGradient(dc, 0, 0, client.right, kQuickStartTopBandHeight, 0, kQuickStartTopBandHeight, g_App.themeColor2,
                     g_App.themeColor1);
    DrawQuickStartButton(dc, false);
    // Centres the picture: a client 1000 wide gives x = (1000 - 738) / 2 = 131. A client narrower
    // than 738 gives a negative x, which cuts both sides of the picture alike.
    DrawNamedPicture(dc, (width - kQuickStartPictureWidth) / 2, 0, "QUICKSTART.PNG");
}

// Fills the strips the child windows leave open, working from the client rectangle and the current
// task bar height on each paint, so a resize needs no stored geometry. Without settings it counts
// the plan tabs.
void PaintThemeBands(HDC dc, const RECT& client) {
    const int width = client.right - client.left;
    const int height = client.bottom - client.top;
    const int taskBar = g_App.taskBarHeight;
    const DesignSettings* s = g_App.currentDocument ? g_App.currentDocument->settings : nullptr;
    const int tabs = s && s->ElevationViewShown ? kElevationTabCountForBands : kPlanCount;
    const COLORREF light1 = LightThemeVariant(g_App.themeColor1);
    const COLORREF light2 = LightThemeVariant(g_App.themeColor2);

    // Beside the tabs, behind the tool row, and at the two ends of the task bar.
    const int tabsRight = tabs * kPlanTabWidth + 1;
    VerticalGradient(dc, tabsRight, 0, client.right - tabs * kPlanTabWidth, kTabRowHeight, 0, kTabRowHeight, light1,
                     light2);
    VerticalGradient(dc, 0, kTabRowHeight, width, kWorkAreaTop - kTabRowHeight, kTabRowHeight - 1, kWorkAreaTop,
                     g_App.themeColor1, g_App.themeColor2);
    const int taskTop = client.bottom - taskBar;
    // The mini task bar leaves its ends unpainted, but the black line along its top is still
    // drawn.
    if (!g_App.miniTaskBar) {
        for (int x : {0, static_cast<int>(client.right) - kTaskBarEndWidth}) {
            VerticalGradient(dc, x, taskTop, kTaskBarEndWidth, taskBar, taskTop, client.bottom, g_App.themeColor1,
                             g_App.themeColor2);
        }
    }
    HPEN line = CreatePen(PS_SOLID, 3, RGB(0, 0, 0));
    HGDIOBJ previous = SelectObject(dc, line);
    MoveToEx(dc, 0, taskTop, nullptr);
    LineTo(dc, client.right, taskTop);
    // The old pen goes back first, because a pen must not be deleted while it is selected into a
    // device context.
    SelectObject(dc, previous);
    DeleteObject(line);

    // The left column beside the plan, lightest at the frame's edge.
    const int columnHeight = height - taskBar - kWorkAreaTop;
    if (columnHeight > 0) {
        // Both gradient points have y 0 and differ in x, so here the colour changes from left to
        // right instead of downwards.
        FillGradientRect(dc, 0, kWorkAreaTop, kLeftColumnWidth, columnHeight, 0, 0, kLeftColumnWidth, 0, light1, light2,
                         255, 255);
    }
}

// The control shows in the Landscape plan while its tool row does: not on the quick-start screen,
// nor while the elevation view or the paper model holds the tool area.
bool PlantGrowthControlShown() {
    if (g_App.currentPlan != kLandscapePlan) {
        return false;
    }
    const Document* doc = g_App.currentDocument;
    if (!doc) {
        // Without a document the answer is still true, so the callers pair this test with
        // DesignOpen before they touch the settings.
        return true;
    }
    const DesignSettings* s = doc->settings;
    return !doc->viewModeFlag && !(s && (s->ElevationViewShown || s->FoldariMode));
}

void PaintPlantGrowthControl(HDC dc, HWND frame) {
    if (!PlantGrowthControlShown() || !DesignOpen()) {
        return;
    }
    const PlantGrowthControl control = PlantGrowthControlGeometry();
    // g_App.plantGrowthHover is raised while the control is repainted as the hovered one.
    const bool hovered = SavedHoverWindow() == frame && g_App.plantGrowthHover;
    DrawPicture(dc, control.picture.x, control.picture.y, hovered ? kPlantGrowthHoverPicture : kPlantGrowthPicture);
    // The age is rounded to the nearest whole stage, halves away from zero: 2.4 gives 2 and 2.5
    // gives 3. StepPlantGrowthFromControl rounds the same way, so a step starts from the stage the
    // bar shows.
    DrawPlantGrowthBar(dc, static_cast<int16_t>(std::lround(g_App.currentDocument->settings->PlantAge)));
}

// The coordinates are read as signed shorts, so 0xFFFF is -1 and not 65535. They are then mapped
// to the logical units of the frame's context; if no context can be had, the client coordinates
// are returned as they are.
POINT LogicalPoint(HWND frame, LPARAM lParam) {
    POINT point = {static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
    if (HDC dc = GetDC(frame)) {
        DPtoLP(dc, &point, 1);
        ReleaseDC(frame, dc);
    }
    return point;
}

// RDW_UPDATENOW runs WM_PAINT before the call returns. The hover flag depends on this, since the
// caller lowers it directly afterwards. The rectangle grows by a pixel on each side in a copy,
// leaving the caller's unchanged.
void RepaintNow(HWND frame, const RECT& rect) {
    RECT grown = rect;
    InflateRect(&grown, 1, 1);
    RedrawWindow(frame, &grown, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
}

// Draws straight to the window instead of invalidating it, because the tracking loop handles no
// messages and a WM_PAINT would wait until the button is released.
void DrawStartButton(HWND frame, bool pressed) {
    if (HDC dc = GetDC(frame)) {
        DrawQuickStartButton(dc, pressed);
        ReleaseDC(frame, dc);
    }
}

bool InsideStartButton(HWND frame, POINT screen) {
    RECT client;
    GetClientRect(frame, &client);
    RECT button = kStartButtonRect;
    OffsetRect(&button, client.left, client.top);
    ScreenToClient(frame, &screen);
    return PtInRect(&button, screen) != 0;
}

// The start button behaves like a push button: pressed while the pointer is on it, and it acts
// only when released there, or when the press is handled after its release.
void TrackStartButton(HWND frame) {
    // Starts as true because HandleFrameButtonDown has already found the press inside the button.
    // The loop redraws only when the pointer crosses the edge, not on each poll.
    bool inside = true;
    DrawStartButton(frame, true);
    POINT cursor;
    bool held = false;
    while (GetMouseButtonState()) {
        held = true;
        GetPolledCursorPos(&cursor);
        const bool now = InsideStartButton(frame, cursor);
        if (now != inside) {
            inside = now;
            DrawStartButton(frame, inside);
        }
    }
    GetPolledCursorPos(&cursor);
    // On a busy machine the press can be handled after its release, when the pointer has moved
    // on: the button was pressed where the press was, so that is a click on it.
    inside = held ? InsideStartButton(frame, cursor) : true;
    // The button is drawn released before the mode changes, whether or not the click counts.
    // Leaving the mode comes last, as it ends the screen this button belongs to.
    DrawStartButton(frame, false);
    if (inside) {
        LeaveQuickStartMode(1);
    }
}

// Inverts the whole rectangle and then its inside a second time, which restores the inside and
// leaves a frame 2 pixels wide: of a 20 by 20 part the inner 16 by 16 is unchanged. A second call
// with the same rectangle takes the frame away again.
void InvertFrameOf(HWND frame, const RECT& rect) {
    if (HDC dc = GetDC(frame)) {
        RECT inner = rect;
        InvertRect(dc, &rect);
        InflateRect(&inner, -2, -2);
        InvertRect(dc, &inner);
        ReleaseDC(frame, dc);
    }
}

// Shows the part as pressed while the step runs, then repaints the frame with the control hovered,
// since the pointer is still on it. The caller must have checked that a design with settings is
// open.
void StepPlantGrowthFromControl(HWND frame, const RECT& part, int16_t delta) {
    InvertFrameOf(frame, part);
    // The step starts from the rounded stage: an age of 4.6 counts as 5, so minus passes stage 5
    // with delta -1.
    const int16_t stage = static_cast<int16_t>(std::lround(g_App.currentDocument->settings->PlantAge));
    StepPlantGrowth(stage, delta);
    InvertFrameOf(frame, part);
    // The flag and the saved highlight must both be set before the repaint, because
    // PaintPlantGrowthControl tests both. The flag is lowered once the synchronous repaint is
    // done.
    g_App.plantGrowthHover = 1;
    SaveHoverHighlight(frame, PlantGrowthControlGeometry().whole);
    RedrawWindow(frame, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    g_App.plantGrowthHover = 0;
}

int CopyHoverText(const char* stored, char* buffer) {
    lstrcpynA(buffer, stored, kHoverTextCapacity);
    return static_cast<int>(strlen(buffer));
}

} // namespace

// The picture starts at (907, 81) while the part that takes clicks starts at (927, 121), so the
// button lies 20 pixels in and 40 down within its picture.
void DrawQuickStartButton(HDC dc, bool pressed) {
    DrawPicture(dc, kStartButtonPictureOrigin.x, kStartButtonPictureOrigin.y,
                pressed ? kStartButtonPressedPicture : kStartButtonPicture);
}

PlantGrowthControl PlantGrowthControlGeometry() {
    int buttons = 0;
    if (HWND pane = g_Windows.toolWindows[PlanToolPaneKind(kLandscapePlan)]) {
        // The pane keeps a pointer to its descriptor in its window data at offset 0. Without a
        // pane or a descriptor the button count stays 0 and the control starts at x 212.
        if (const auto* descriptor = reinterpret_cast<const ToolPaneDescriptor*>(GetWindowLongPtrA(pane, 0))) {
            buttons = descriptor->buttonCount;
        }
    }
    // With 11 buttons f is 44 * 11 + 212 = 696: minus covers x 696 to 716, middle to 765 and plus
    // to 785. The result is worked out anew on each call, so painting and hit tests agree when the
    // button count changes.
    const int f = 44 * buttons + 212;
    PlantGrowthControl control;
    control.picture = {f, kTabRowHeight};
    control.minus = {f, 35, f + 20, 55};
    control.middle = {f + 20, 35, f + 69, 55};
    control.plus = {f + 69, 35, f + 89, 55};
    control.whole = {f, 35, f + 89, 55};
    return control;
}

void PaintFrameBackground(HWND frame, HDC dc, const RECT& client) {
    if (ShowsQuickStartScreen()) {
        PaintQuickStartScreen(dc, client);
    } else {
        PaintThemeBands(dc, client);
    }
    // Comes after the background, which would otherwise cover it. The control decides by its own
    // tests whether it draws.
    PaintPlantGrowthControl(dc, frame);
}

void PaintFrame(HWND frame) {
    RECT update;
    if (!GetUpdateRect(frame, &update, FALSE)) {
        return;
    }
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(frame, &paint);
    RECT client;
    GetClientRect(frame, &client);
    PaintFrameBackground(frame, dc, client);
    EndPaint(frame, &paint);
}

// Keeps the highlight in step with the pointer. It returns false on every path, so the move also
// gets its default processing.
bool HandleFrameMouseMove(HWND frame, LPARAM lParam) {
    if (!PlantGrowthControlShown() || !DesignOpen()) {
        // Only a highlight the frame itself owns is cleared here; one that belongs to another
        // window stays.
        if (SavedHoverWindow() == frame) {
            ClearToolHover();
        }
        return false;
    }
    const PlantGrowthControl control = PlantGrowthControlGeometry();
    const POINT point = LogicalPoint(frame, lParam);
    if (!PtInRect(&control.whole, point)) {
        if (SavedHoverWindow() == frame) {
            ClearToolHover();
        }
        return false;
    }
    // The control is already highlighted, so further moves within it cause no repaint.
    if (SavedHoverWindow() == frame && EqualRect(&g_App.hoverRect, &control.whole)) {
        return false;
    }
    ClearToolHover();
    SaveHoverHighlight(frame, control.whole);
    g_App.plantGrowthHover = 1;
    RepaintNow(frame, control.whole);
    g_App.plantGrowthHover = 0;
    return false;
}

bool HandleFrameButtonDown(HWND frame, LPARAM lParam) {
    const POINT point = LogicalPoint(frame, lParam);
    if (g_App.currentDocument && IsQuickStartMode()) {
        RECT client;
        GetClientRect(frame, &client);
        RECT button = kStartButtonRect;
        OffsetRect(&button, client.left, client.top);
        if (PtInRect(&button, point)) {
            TrackStartButton(frame);
        }
        // While a design shows the quick-start screen, a click beside the button is taken too and
        // goes no further.
        return true;
    }
    if (!PlantGrowthControlShown() || !DesignOpen()) {
        return false;
    }
    PlantGrowthControl control = PlantGrowthControlGeometry();
    // The parts are pressed one pixel short of their hover height.
    control.minus.bottom = control.middle.bottom = control.plus.bottom = 54;
    // PtInRect leaves out the right and bottom edges, so a click at x = f + 20 belongs to middle
    // and not to minus, and y 53 is the last row that counts.
    if (PtInRect(&control.minus, point)) {
        StepPlantGrowthFromControl(frame, control.minus, -1);
        return true;
    }
    if (PtInRect(&control.plus, point)) {
        StepPlantGrowthFromControl(frame, control.plus, 1);
        return true;
    }
    if (PtInRect(&control.middle, point)) {
        SendMessageA(frame, WM_COMMAND, IDM_DESIGN_PLANT_GROWTH_PROJECTION, 0);
        return true;
    }
    return false;
}

int SetDesignWindowTitle(const DesignSettings* settings) {
    const Document* doc = g_App.currentDocument;
    HWND plan = g_Windows.planViewWindow;
    if (!settings || !plan || !doc) {
        return 0;
    }
    const char* name = nullptr;
    if (doc->path) {
        const char* slash = strrchr(doc->path, '\\');
        name = slash ? slash + 1 : doc->path;
    }
    // A path that ends in a backslash leaves an empty name, which is titled like a missing one.
    if (!name || !name[0] || strlen(name) > kLongestTitledName) {
        name = GetLocalizedString("Untitled");
    }
    char title[MAX_PATH + 64];
    switch (settings->CommandCode) {
    case IDM_TITLE_FILE_NAME:
        lstrcpynA(title, name, sizeof title);
        break;
    case IDM_TITLE_FILE_NAME_AND_PLANE:
        snprintf(title, sizeof title, "%s%s", name, GetLocalizedString(" (X-Y)"));
        break;
    case IDM_TITLE_PLANE:
        lstrcpynA(title, GetLocalizedString("X-Y"), sizeof title);
        break;
    case IDM_TITLE_WORKING_FLOOR:
        if (!doc->activeLayer) {
            // Without an active layer the window keeps the title it has.
            return 0;
        }
        lstrcpynA(title, doc->activeLayer->Name, sizeof title);
        break;
    default:
        return 0;
    }
    // The plan view lies inside the design window, so the title goes to its parent.
    return SetWindowTextA(GetParent(plan), title) ? 1 : 0;
}

int GetPaneStatusText(int32_t, int id, char* buffer) {
    if (id != kPaneHoverTextId || !buffer) {
        return 0;
    }
    return CopyHoverText(g_App.paneHoverText, buffer);
}

int GetEntryStatusText(int32_t, int id, char* buffer) {
    if (id != kEntryHoverTextId || !buffer) {
        return 0;
    }
    return CopyHoverText(g_App.entryHoverText, buffer);
}

void NoOpHook(int32_t) {}
