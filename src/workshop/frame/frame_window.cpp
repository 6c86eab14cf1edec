// The workshop's frame window: its children, layout, painting, wheel zoom and message routing.
#include "workshop/frame/frame_window.h"

#include <windowsx.h>
#include <initializer_list>
#include <commctrl.h>

#include <cstring>

#include "content/search_progress.h"
#include "core/app/app_state.h"
#include "core/base/language.h"
#include "core/base/memory.h"
#include "core/needs/needs_shell.h"
#include "core/win32/draw_utils.h"
#include "core/win32/message_box.h"
#include "workshop/app/pane_stand_ins.h"
#include "workshop/app/startup.h"
#include "workshop/app/workshop_ids.h"
#include "workshop/app/workshop_state.h"
#include "workshop/commands/dispatcher.h"
#include "workshop/document/document_window.h"
#include "workshop/draw2d/wire_frame.h"
#include "workshop/frame/host_exchange.h"
#include "workshop/frame/pane_pictures.h"
#include "workshop/frame/side_tabs.h"
#include "workshop/library/library_navigation.h"
#include "workshop/frame/tool_panes.h"
#include "workshop/model/document.h"
#include "workshop/settings/settings_record.h"
#include "workshop/panes/side_bar.h"
#include "workshop/tools/tool_buttons.h"
#include "workshop/view/camera.h"
#include "workshop/view3d/render_meshes.h"

namespace workshop {

// Builds the workshop's main window, lays out its children and routes its messages. WM_CREATE
// makes the children and files most of their handles by control id in g_Frame.children, where
// layout, repainting and wheel handling look them up; a missing child is a null handle that
// placement skips. WM_SIZE recomputes the positions from the client rectangle. A wheel turn over
// the design zooms it in render style 1, and a timer that runs as long as the frame leaves that
// style once the wheel rests. Menu commands go to the dispatcher, and what remains goes to the MDI
// default procedure.
FrameState g_Frame = {};

namespace {

constexpr UINT_PTR kWheelTimer = 9001;
constexpr UINT kWheelTimerPeriod = 500;
// Milliseconds without a wheel turn before the rendering returns. As the timer itself ticks every
// 500, the wait is roughly between half a second and a second.
constexpr DWORD kWheelQuiet = 500;
// MDI child windows are numbered from here upward, so command ids must stay clear of this range.
constexpr int kMdiFirstChild = 25000;
// Both limits are exclusive: WheelZoom refuses a step that reaches or passes them.
constexpr float kSmallestZoom = 0.01f;
constexpr float kLargestZoom = 10.01f;

struct StripEntry {
    int id;
    ToolWindowDescriptor descriptor;
    // A negative y counts from the bottom in the same way: strip 75 with y = -21 starts at 679 in
    // a client area 700 pixels high.
    int x, y, width, height;  // a negative x counts from the client's right edge
    bool shown;
};

// The button strips in their order of creation before the library entries pane.
constexpr StripEntry kLeadingStrips[] = {
    {59, {28, 7200, 1}, 0, 0, 43, 43, true},      {60, {2, 300, 12}, 43, 0, 516, 43, true},
    {61, {1, 200, 5}, 0, 43, 30, 150, true},      {64, {17, 700, 3}, 599, 0, 129, 43, true},
    {65, {18, 11051, 2}, 768, 0, 86, 43, false},  {66, {20, 11080, 1}, 894, 0, 43, 43, true},
    {67, {21, 11085, 1}, 624, 1, 37, 30, true},   {68, {19, 11060, 3}, 1, 1, 1, 1, false},
    {69, {15, 7000, 1}, 1, 363, 30, 31, true},    {70, {3, 550, 3}, 0, 199, 30, 90, true},
    {71, {12, 1800, 2}, 0, 295, 30, 60, true},    {72, {4, 500, 7}, -31, 31, 30, 213, false},
    {73, {22, 7100, 8}, -31, 31, 30, 242, false}, {75, {5, 600, 1}, 0, -21, 660, 22, true},
};

// The strips made after the library entries pane and the 3D view.
constexpr StripEntry kEditStrips[] = {
    {76, {6, 1000, 2}, 1, 307, 30, 68, true}, {77, {7, 1002, 2}, 1, 307, 30, 68, true},
    {78, {8, 1004, 2}, 1, 307, 30, 68, true}, {79, {9, 1006, 2}, 1, 307, 30, 68, true},
    {80, {10, 1008, 2}, 1, 307, 30, 68, true}, {81, {14, 1011, 1}, 1, 307, 30, 39, true},
};

// Without WS_VISIBLE the children start hidden, and each one that should appear needs its own
// ShowWindow.
constexpr DWORD kChildStyle = WS_CHILD | WS_CLIPSIBLINGS | WS_CLIPCHILDREN;

// An id outside the table gives null, the same answer as a child that was not made, so callers
// test for one case.
HWND Child(int id) {
    return id >= 0 && id < kFrameChildSlots ? g_Frame.children[id] : nullptr;
}

void Keep(int id, HWND window) {
    if (id >= 0 && id < kFrameChildSlots) {
        g_Frame.children[id] = window;
    }
}

void ToTop(HWND window) {
    if (window) {
        SetWindowPos(window, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    }
}

// The position given here is a first one. The edit strips, for instance, all start at the same
// spot until LayoutPanes spreads them down the right side.
void MakeStrip(HWND frame, const StripEntry& entry, int clientWidth, int clientHeight) {
    const int x = entry.x < 0 ? clientWidth + entry.x : entry.x;
    const int y = entry.y < 0 ? clientHeight + entry.y : entry.y;
    HWND strip = CreateToolWindow(&entry.descriptor, x, y, entry.width, entry.height, entry.id, frame);
    Keep(entry.id, strip);
    if (strip && entry.shown) {
        ShowWindow(strip, SW_SHOWNA);
    }
}

HWND MakeChild(HWND frame, DWORD exStyle, const char* className, const char* title, DWORD style, int x, int y,
               int width, int height, int id) {
    // For a child window the menu argument carries the control id.
    HWND child = CreateWindowExA(exStyle, className, title, style, x, y, width, height, frame,
                                 reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), g_App.programInstance, nullptr);
    Keep(id, child);
    return child;
}

// Makes the children in a fixed order; later steps use windows and handles stored by earlier ones.
// Several get placeholder sizes or positions far outside the frame and wait there for the layout.
void CreateFrameChildren(HWND frame) {
    RECT client;
    GetClientRect(frame, &client);
    const int w = client.right;
    const int h = client.bottom;
    CLIENTCREATESTRUCT mdi = {nullptr, kMdiFirstChild};
    HWND mdiClient = CreateWindowExA(0, "MDICLIENT", nullptr, WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS |
                                     WS_CLIPCHILDREN | WS_BORDER, 0, 0, 0, 0, frame,
                                     reinterpret_cast<HMENU>(static_cast<INT_PTR>(kMdiClientId)),
                                     g_App.programInstance, &mdi);
    Keep(kMdiClientId, mdiClient);
    g_Workshop.mdiClient = mdiClient;
    if (mdiClient) {
        // This changes the window class, not just this window, and the class goes on using the
        // brush, so it must not be deleted here.
        SetClassLongPtrA(mdiClient, GCLP_HBRBACKGROUND,
                         reinterpret_cast<LONG_PTR>(CreateSolidBrush(GetSysColor(COLOR_BTNSHADOW))));
    }
    HWND toolbar = MakeChild(frame, 0, "ToolbarClass", "", kChildStyle, -1, -1, w + 2, 45, kViewToolbarId);
    g_Workshop.toolbarWindow = toolbar;
    ToTop(toolbar);
    if (toolbar) {
        g_Frame.tooltips = CreateWindowExA(WS_EX_TOPMOST, TOOLTIPS_CLASSA, nullptr, WS_POPUP | TTS_ALWAYSTIP,
                                           CW_USEDEFAULT, CW_USEDEFAULT, 10, 10, frame, nullptr,
                                           g_App.programInstance, nullptr);
        // Has to be set before the elevation pane is made, because that pane registers its arrow
        // with the tooltip window during its own creation; otherwise the arrow would get no tip.
        g_Workshop.tooltipWindow = g_Frame.tooltips;
        AddToolbarTips(g_Frame.tooltips);
    }
    for (const StripEntry& entry : kLeadingStrips) {
        MakeStrip(frame, entry, w, h);
    }
    HWND library = MakeChild(frame, WS_EX_WINDOWEDGE, "SymbarClass", "", kChildStyle | WS_BORDER | WS_VSCROLL, -1, 5,
                             5, 5, kLibraryEntriesId);
    ShowWindow(library, SW_SHOWNA);
    HWND render = MakeChild(frame, 0, "RenderClass", "", WS_CHILD, 100, 100, 100, 100, kRenderViewId);
    g_Workshop.renderWindow = render;
    if (render) {
        // The 3D view goes below its sibling windows so that it does not cover them.
        SetWindowPos(render, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    }
    for (const StripEntry& entry : kEditStrips) {
        MakeStrip(frame, entry, w, h);
    }
    const int scrollWidth = GetSystemMetrics(SM_CXVSCROLL);
    // The library navigation shares the 3D view's control id; the frame finds neither by it.
    CreateWindowExA(WS_EX_TOOLWINDOW, "libraryNavClass", "", kChildStyle, w - scrollWidth - 114, 27, scrollWidth + 111,
                    82, frame, reinterpret_cast<HMENU>(static_cast<INT_PTR>(kRenderViewId)), g_App.programInstance,
                    nullptr);
    // The colour ramp window under the navigation bar, hidden until the colour ramp is listed.
    CreateDialogParamA(g_App.resourceModule ? g_App.resourceModule : g_App.programInstance, "COLORRAMP_DLG", frame,
                       ColorRampDlgProc, 0);
    // The progress window of the object search, hidden until a search runs.
    CreateDialogParamA(g_App.resourceModule ? g_App.resourceModule : g_App.programInstance, "SEARCH_PROGRESS", frame,
                       SearchProgressDlgProc, 0);
    HWND status = MakeChild(frame, 0, "StatusBarClass", "", kChildStyle, -1, h - 17, w + 2, 17, kStatusBarId);
    ShowWindow(status, SW_SHOWNA);
    ToTop(status);
    // Starts far outside the visible area; LayoutPanes brings it to the left edge and gives it its
    // real size.
    HWND elevation = MakeChild(frame, WS_EX_CLIENTEDGE, "ElevationPaneClass", "", kChildStyle, 10000, 10000, 5, 5,
                               kElevationPaneId);
    ShowWindow(elevation, SW_SHOWNA);
    for (int tab = 0; tab < 2; tab++) {
        HWND side = MakeChild(frame, 0, "ToolVTabClass", "", kChildStyle, 10000, 10000, 5, 5, 200 + tab);
        if (side) {
            // The tab's number, counted from 1, is kept in the window's extra bytes before its
            // first painting.
            SetWindowLongPtrA(side, 0, tab + 1);
            ShowWindow(side, SW_SHOWNA);
            UpdateWindow(side);
            ShowWindow(side, SW_HIDE);
        }
        g_Frame.sideTabs[tab] = side;
    }
    HWND palette = MakeChild(frame, WS_EX_WINDOWEDGE, "PaletteBarClass", "Tintaro",
                             kChildStyle | WS_BORDER | WS_VSCROLL, 0, 0, 1, 1, kPaletteBarId);
    ShowWindow(palette, SW_SHOWNA);
    for (int tab = 0; tab < 7; tab++) {
        // The first number runs 23 to 27 and then 29 and 30, leaving out 28, which strip 59
        // already uses. The descriptor may be a local of the loop because CreateToolWindow copies
        // it.
        const ToolWindowDescriptor descriptor = {static_cast<int16_t>(tab < 5 ? 23 + tab : 24 + tab),
                                                 static_cast<int16_t>(12000 + tab), 1};
        HWND strip = CreateToolWindow(&descriptor, w - 115, 43, 114, 17, 210 + tab, frame);
        Keep(210 + tab, strip);
        g_Frame.libraryTabs[tab] = strip;
        if (strip) {
            ShowWindow(strip, SW_SHOWNA);
        }
    }
    // Covers the same rectangle as the library navigation made above; this one is shown, while the
    // navigation starts hidden.
    HWND applyModes = MakeChild(frame, 0, "ApplyModeClass", "", kChildStyle, w - scrollWidth - 114, 27,
                                scrollWidth + 111, 82, 220);
    ShowWindow(applyModes, SW_SHOWNA);
    // Runs until WM_DESTROY; ticks with no wheel zoom in progress return at once from
    // HandleWheelTimer.
    SetTimer(frame, kWheelTimer, kWheelTimerPeriod, nullptr);
}

// Loads and frees the bitmap on each call, so nothing is held between paints. A bitmap that cannot
// be loaded leaves its area as it was.
void DrawResourceBitmap(HDC dc, const char* name, int x, int y, int width, int height) {
    HBITMAP bitmap = LoadBitmapA(g_App.resourceModule, name);
    if (bitmap) {
        StretchDrawBitmap(dc, bitmap, x, y, width, height);
        DeleteObject(bitmap);
    }
}

// Draws the backgrounds behind the tool strips. The order counts: the 17 pixel band under the
// toolbar is drawn last of the bitmaps and covers the tops of the side columns.
void PaintFrame(HWND frame) {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(frame, &paint);
    RECT c;
    GetClientRect(frame, &c);
    const int w = c.right - c.left;
    DrawResourceBitmap(dc, "TOOLBAR_BACK", 0, 0, w, 43);
    DrawResourceBitmap(dc, "LEFT_TOOLBAR_BACK", 0, c.top + 43, 30, c.bottom - c.top);
    DrawResourceBitmap(dc, "LEFT_TOOLBAR_BACK", c.right - 114, c.top + 43, 114, c.bottom - c.top - 43);
    DrawResourceBitmap(dc, "RIGHT_TOOLBAR_BACK", c.right - 145, c.top + 43, 31, c.bottom - c.top);
    DrawResourceBitmap(dc, "SOLID_BACKGROUND", 0, c.top + 43, w, 17);
    const COLORREF edge = RGB(120, 120, 120);
    DrawSolidLine(dc, c.right - 114, c.top + 43, c.right - 114, c.bottom, edge);
    DrawSolidLine(dc, c.right - 1, c.top + 43, c.right - 1, c.bottom, edge);
    // A dark line over a light one looks like a groove. These two lie four pixels above the left
    // strips placed at 199 and 295.
    for (int y : {195, 291}) {
        DrawSolidLine(dc, c.left + 3, y, 27, y, RGB(160, 160, 160));
        DrawSolidLine(dc, c.left + 3, y + 1, 27, y + 1, RGB(210, 210, 210));
    }
    // Spaced 66 pixels like the edit strips in LayoutPanes: the first strip ends at 103 and its
    // groove follows at 105. Changing the spacing in one place means changing it in the other.
    for (int y : {105, 171, 237, 303, 369}) {
        DrawSolidLine(dc, c.right - 141, y, c.right - 117, y, RGB(160, 160, 160));
        DrawSolidLine(dc, c.right - 141, y + 1, c.right - 117, y + 1, RGB(210, 210, 210));
    }
    EndPaint(frame, &paint);
}

void Place(HWND window, int x, int y, int width, int height) {
    if (window) {
        MoveWindow(window, x, y, width, height, TRUE);
    }
}

// The design window's client rectangle in screen coordinates; false without a design window.
bool DesignWindowScreenRect(RECT* rect) {
    HWND design = ActiveDesignWindow();
    if (!design || !GetClientRect(design, rect)) {
        return false;
    }
    // A rectangle is converted as two points. Screen coordinates are needed because wheel messages
    // report the mouse that way.
    MapWindowPoints(design, nullptr, reinterpret_cast<POINT*>(rect), 2);
    return true;
}

// An MDI frame must use DefFrameProcA, which handles the child windows' menu and keyboard
// commands. The client handle is still null for messages that arrive before WM_CREATE has made it.
LRESULT FrameDefault(HWND frame, UINT message, WPARAM wParam, LPARAM lParam) {
    return DefFrameProcA(frame, FrameMdiClient(), message, wParam, lParam);
}

// Fills in the starting values during static initialisation, before a window can read them.
struct StartValues {
    StartValues() { ResetFrameState(); }
} g_StartValues;

} // namespace

// Clears the stored child handles too, so it belongs before the frame is created.
void ResetFrameState() {
    g_Frame = FrameState{};
    g_Frame.elevationPaneShown = true;
    g_Frame.elevationSliderVisible = true;
    // Index 22 is the zero of the elevation scale.
    g_Frame.elevationSliderPosition = 22;
}

void RepaintFrameChild(int id) {
    if (HWND child = Child(id)) {
        InvalidateRect(child, nullptr, TRUE);
    }
}

HWND FrameMdiClient() {
    return g_Frame.children[kMdiClientId];
}

// Creates a strip with its own copy of the descriptor and then its buttons. Returns null without a
// descriptor, without memory or when the window cannot be made.
HWND CreateToolWindow(const ToolWindowDescriptor* descriptor, int x, int y, int width, int height, int id,
                      HWND parent) {
    if (!descriptor) {
        return nullptr;
    }
    // A copy on the heap outlives the caller's descriptor, which for the library tabs is a local
    // variable of a loop.
    auto* record = AllocRecordOf<ToolWindowDescriptor>("workshop tool strip");
    if (!record) {
        return nullptr;
    }
    *record = *descriptor;
    HWND strip = CreateWindowExA(0, "ToolClass", "", kChildStyle, x, y, width, height, parent,
                                 reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), g_App.programInstance, nullptr);
    if (!strip) {
        // No window took the record over, so it is released here.
        FreeRecord(record);
        return nullptr;
    }
    // Stored after creation, so the strip's procedure finds no record during its own WM_CREATE.
    // From here on the window carries the pointer.
    SetWindowLongPtrA(strip, 0, reinterpret_cast<LONG_PTR>(record));
    CreateToolButtons(strip, g_App.programInstance, record);
    ToTop(strip);
    return strip;
}

HWND CreateFrameWindow(HINSTANCE instance, int screenWidth, int screenHeight) {
    const RECT r = FrameRectangle(screenWidth, screenHeight);
    HWND frame = CreateWindowExA(0, "FrameClass", g_Workshop.AppCaption,
                                 WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN | WS_CLIPSIBLINGS, r.left, r.top,
                                 r.right - r.left, r.bottom - r.top, nullptr, g_Workshop.mainMenu, instance, nullptr);
    // WM_CREATE has already set this while the call above was running; here a failed creation
    // resets it to null. The frame is not yet visible.
    g_Workshop.frameWindow = frame;
    return frame;
}

// Places the children from the current client size; it can be called again at will after a
// visibility flag changes. Nothing happens before the frame exists.
void LayoutPanes() {
    HWND frame = g_Workshop.frameWindow;
    if (!frame) {
        return;
    }
    RECT c;
    GetClientRect(frame, &c);
    int scroll = GetSystemMetrics(SM_CXVSCROLL);
    // Falls back to 15 when the system gives no scroll bar width.
    const int s = (scroll <= 0 ? 15 : scroll) + 1;
    const int e = g_Frame.elevationPaneShown ? 30 : 0;
    const int v = g_Workshop.viewToolbarVisible ? 18 : 0;
    // 175 is the left tool column of 30 plus the right columns of 145. In a client area 1200 by
    // 800 with the elevation pane shown, the design area starts at x = 60, is 995 wide and ends at
    // 1055, where the right columns begin.
    const int clientWidth = (c.right - c.left) - e - 175;
    // The two height terms balance: showing the view toolbar moves the top from 42 to 60 and
    // shortens the area by 18, so it still ends 39 pixels above the bottom, where the bottom strip
    // starts.
    Place(FrameMdiClient(), c.left + e + 30, c.top + v + 42, clientWidth, (c.bottom - c.top) - v - 81);
    // The toolbar keeps its position and changes size alone, so its screen rectangle is first
    // converted back to frame coordinates.
    if (HWND toolbar = Child(kViewToolbarId)) {
        RECT t;
        GetWindowRect(toolbar, &t);
        MapWindowPoints(nullptr, frame, reinterpret_cast<POINT*>(&t), 2);
        Place(toolbar, t.left, t.top, 570, c.bottom - c.top);
    }
    Place(Child(kBottomStripId), c.left + 30, c.bottom - 39, c.right - c.left - 175, 22);
    Place(Child(kStatusBarId), c.left + 30, c.bottom - 17, c.right - c.left - 175, 17);
    Place(Child(69), 0, c.bottom - 69, 30, 30);
    // The order here is the order down the screen, not that of the ids: 80 comes third at y = 175
    // and 78 fifth at 307. Strip 81 follows at 373, one spacing further.
    const int editStrips[] = {76, 77, 80, 79, 78};
    for (int i = 0; i < 5; i++) {
        Place(Child(editStrips[i]), c.right - 144, 43 + 66 * i, 30, 60);
    }
    Place(Child(81), c.right - 144, 373, 30, 30);
    Place(Child(67), c.right - 144, c.bottom - 69, 30, 30);
    Place(Child(66), c.right - 48, 0, 43, 43);
    int gridX = ((c.right - c.left - s - 703) / 2) + 559 - 64;
    // The toolbar, 570 wide from x = -1, ends at 569, so in a narrow frame the strip stops there
    // instead of sliding over it.
    if (gridX < 569) {
        gridX = 569;
    }
    Place(Child(64), gridX, 0, 129, 43);
    if (HWND viewButtons = Child(73)) {
        // Centres the 424 pixel strip over the design area, within two pixels, in the 18 pixels
        // that the view toolbar setting frees above it.
        Place(viewButtons, c.left + e + clientWidth / 2 - 180, 43, 424, 17);
        ShowWindow(viewButtons, g_Workshop.viewToolbarVisible ? SW_SHOWNA : SW_HIDE);
    }
    Place(Child(72), c.right - s - 291, 0, 147, 43);
    Place(g_Frame.sideTabs[0], c.right - 131, c.top + 47, 17, 366);
    // This tab moves with the chosen page, 61 pixels per page: page 0 puts it at 44 and page 2 at
    // 166.
    Place(g_Frame.sideTabs[1], c.right - 133, c.top + g_Workshop.sidePanePage * 61 + 44, 19, 66);
    LayoutPropertyPanes();
    LayoutWorkshopLibraryPanel();
    if (HWND elevation = Child(kElevationPaneId)) {
        Place(elevation, 30, c.top + 43, 31, c.bottom - c.top - 82);
        // With the pane switched off its visibility is left alone here.
        if (g_Frame.elevationPaneShown) {
            ShowWindow(elevation, g_Frame.elevationSliderVisible ? SW_SHOWNA : SW_HIDE);
        }
    } else {
        // Too late for this pass, since the pane's width was taken above; the next layout gives
        // its 30 pixels to the design area.
        g_Frame.elevationPaneShown = false;
    }
}

void WarnOfFewColours() {
    HWND design = ActiveDesignWindow();
    if (!design) {
        return;
    }
    HDC dc = GetDC(design);
    const int bits = GetDeviceCaps(dc, BITSPIXEL);
    ReleaseDC(design, dc);
    // Eight bits per pixel or fewer means at most 256 colours.
    if (bits <= 8) {
        ShowMessageBox(nullptr,
                       "This software appears best when using High Color 16-bit (65,000) or more colors.  For best "
                       "performance, change your Display settings to use High Color 16-bit resolution (65,000 "
                       "colors).",
                       g_Workshop.AppCaption, MB_TASKMODAL | MB_ICONINFORMATION);
    }
}

// Larger zooms take larger steps. One notch of 120 gives a step of 10: from 0.02 it adds 0.005,
// from 1.0 about 0.033 and from 5.0 it adds 0.2. A delta under 12 gives step 0 and changes
// nothing.
float WheelZoom(float zoom, int delta) {
    const int step = delta / 12;
    float divisor = 50.0f;
    if (zoom < 0.03f) {
        divisor = 2000.0f;
    } else if (zoom < 0.05f) {
        divisor = 500.0f;
    } else if (zoom < 1.0f) {
        divisor = 400.0f;
    } else if (zoom < 2.0f) {
        divisor = 300.0f;
    } else if (zoom < 3.0f) {
        divisor = 200.0f;
    } else if (zoom < 4.0f) {
        divisor = 100.0f;
    }
    const float zoomed = zoom + static_cast<float>(step) / divisor;
    // A step past a limit is refused, not shortened: from 10.0 one notch would give 10.2, so the
    // zoom stays 10.0. The caller recognises this by the unchanged value.
    return zoomed <= kSmallestZoom || zoomed >= kLargestZoom ? zoom : zoomed;
}

// Zooms the design when the mouse is over it; otherwise scrolls the library entries or the palette
// if the mouse is over one of them.
void HandleMouseWheel(HWND frame, int delta, POINT screenPoint) {
    DesignSettings* s = CurrentSettings();
    RECT design;
    if (s && DesignWindowScreenRect(&design) && PtInRect(&design, screenPoint)) {
        g_Frame.lastWheelTime = GetTickCount();
        // True for the first turn alone. Later turns find style 1 and skip this, so the saved
        // setting is not overwritten by the temporary one. A design already in style 1 leaves the
        // flag down and the timer has nothing to restore.
        if (s->renderStyle != 1) {
            g_Frame.savedTrensaStyle = s->trensaStyle != 0;
            s->viewMode = 1;
            s->renderStyle = 1;
            s->trensaStyle = 0;
            g_Frame.WheelWireframeActive = true;
        }
        FreeRenderMeshes();
        // The rotation origin is held in scaled units, so it is taken out of the old scale before
        // the zoom changes and multiplied by the new zoom afterwards. When the zoom stays, the
        // else branch puts the old scale back; leaving that out would shift the origin with each
        // refused turn.
        for (float& component : g_Camera.RotationOrigin) {
            component = UnscaleFloatByPrintScale(component);
        }
        const float zoom = WheelZoom(s->zoom, delta);
        if (zoom != s->zoom) {
            s->zoom = zoom;
            for (float& component : g_Camera.RotationOrigin) {
                component *= zoom;
            }
            UpdateDesignScrollBars();
        } else {
            for (float& component : g_Camera.RotationOrigin) {
                component = ScaleFloatByPrintScale(component);
            }
        }
        // The high bit tells that Shift is down at this moment.
        if ((GetAsyncKeyState(VK_SHIFT) & 0x8000) || IsTwoDView()) {
            SendMessageA(frame, WM_COMMAND, IDM_WS_RESET_SCROLL, 0);
        }
        InvalidateDesignView();
        return;
    }
    for (HWND pane : {Child(kLibraryEntriesId), Child(kPaletteBarId)}) {
        RECT r;
        if (pane && IsWindowVisible(pane) && GetWindowRect(pane, &r) && PtInRect(&r, screenPoint)) {
            // One line per message, whatever the size of the turn; turning toward the user scrolls
            // down.
            SendMessageA(pane, WM_VSCROLL, delta < 0 ? SB_LINEDOWN : SB_LINEUP, 0);
            return;
        }
    }
}

void HandleWheelTimer(HWND frame, DWORD now) {
    DesignSettings* s = CurrentSettings();
    // The unsigned difference stays right when the tick count wraps past its largest value.
    if (!s || !g_Frame.WheelWireframeActive || now - g_Frame.lastWheelTime <= kWheelQuiet) {
        return;
    }
    FreeRenderMeshes();
    // Lowered before the commands are sent, since they run to their end inside SendMessageA and
    // later ticks must not repeat the change.
    g_Frame.WheelWireframeActive = false;
    if (g_Frame.savedTrensaStyle) {
        SendMessageA(frame, WM_COMMAND, IDM_WS_SHADED, 0);
        // Set after the shaded command has returned, so that these values are in force when the
        // rendering command runs, whatever the first one left.
        s->trensaStyle = 1;
        s->renderStyle = 7;
        SendMessageA(frame, WM_COMMAND, IDM_WS_SHOW_RENDERING, 0);
    } else {
        s->trensaStyle = 0;
        s->renderStyle = 5;
        SendMessageA(frame, WM_COMMAND, IDM_WS_SHADED, 0);
    }
}

LRESULT CALLBACK FrameClassProc(HWND frame, UINT message, WPARAM wParam, LPARAM lParam) {
    // Checked ahead of the switch: wParam names the page to open, and lParam the page that was
    // showing when the message was posted.
    if (message == kShowSidePageMessage) {
        // Only while no one has chosen another page since it was posted (lParam: the page then).
        if (g_Workshop.sidePanePage == static_cast<int>(lParam)) {
            LayoutSidePanes(static_cast<int>(wParam));
        }
        return 0;
    }
    // The number is known only at run time, so it cannot be a case label. Until the messages are
    // registered it may be 0, which is the value of WM_NULL, hence the tests.
    if (g_Frame.messagesRegistered && message == g_Frame.closeNowMessage && message != 0) {
        // The host asks the workshop to quit at once; a workshop without a host has none to obey.
        if (!g_Workshop.StandaloneMode) {
            // Raised before WM_CLOSE is sent, because that message is handled before SendMessageA
            // returns.
            g_Frame.CloseNowPending = true;
            SendMessageA(frame, WM_CLOSE, 0, 0);
        }
        return FrameDefault(frame, message, wParam, lParam);
    }
    switch (message) {
    case WM_CREATE:
        // Set here already because CreateWindowExA has not yet returned, and code run while the
        // children are made may need the frame.
        g_Workshop.frameWindow = frame;
        RegisterWorkbenchMessages();
        CreateFrameChildren(frame);
        return 0;
    case WM_DESTROY:
        KillTimer(frame, kWheelTimer);
        // Only marks the message loop to end, so the cleanup below still runs.
        PostQuitMessage(0);
        DestroyWorkshopCursors();
        FreePaletteSections();
        FreePanePictures();
        if (g_Workshop.mainMenu) {
            DestroyMenu(g_Workshop.mainMenu);
            // Nulled after destruction so that no later code uses the dead menu; the frame handle
            // is dropped last for the same reason.
            g_Workshop.mainMenu = nullptr;
        }
        g_Workshop.frameWindow = nullptr;
        return 0;
    case WM_SIZE:
        LayoutPanes();
        return 0;
    case WM_PAINT:
        // With nothing to repaint the message goes to the default handling instead.
        if (GetUpdateRect(frame, nullptr, FALSE)) {
            PaintFrame(frame);
            return 0;
        }
        break;
    case WM_ERASEBKGND:
        return 1;
    case WM_QUERYENDSESSION:
        // Every end of the session asks the closing question: nothing unsaved goes quietly.
        return RunClosingDialogue(frame) ? TRUE : FALSE;
    case WM_CLOSE:
        // The window is destroyed only when the closing dialogue agrees. Returning 0 in both cases
        // keeps the default handling from closing it anyway.
        if (RunClosingDialogue(frame)) {
            DestroyWindow(frame);
        }
        return 0;
    case WM_ACTIVATEAPP:
        g_Frame.applicationActive = wParam != 0;
        // Coming to the front marks the panes for a refresh; going to the back carries out the
        // redraws still waiting.
        if (wParam) {
            g_Frame.panesNeedRefresh = true;
        } else {
            FlushPendingRedraws();
        }
        break;
    case WM_NCMOUSEMOVE:
        FlushPendingRedraws();
        break;
    case WM_KEYDOWN:
        HandleDesignKey(static_cast<int>(wParam));
        break;
    case WM_COMMAND:
        // Commands the dispatcher does not take go on to the default procedure, which needs them
        // for the MDI child windows.
        if (DispatchMenuCommand(frame, wParam, lParam)) {
            g_Frame.panesNeedRefresh = true;
            return 0;
        }
        break;
    case WM_TIMER:
        if (wParam == kWheelTimer) {
            HandleWheelTimer(frame, GetTickCount());
            return 0;
        }
        break;
    case WM_INITMENU:
        // Redraws are finished before the menu opens, and the items are brought up to date before
        // they are seen.
        FlushPendingRedraws();
        RefreshMenuState();
        break;
    case WM_MENUSELECT:
        // For a submenu the low word is a position, not a command id, so submenus and the system
        // menu pass -1.
        ShowMenuHelp((HIWORD(wParam) & (MF_POPUP | MF_SYSMENU)) ? -1 : LOWORD(wParam));
        break;
    case WM_MOUSEMOVE:
        if (CurrentDocument) {
            FlushPendingRedraws();
        }
        break;
    case WM_MOUSEWHEEL:
        // These macros keep the sign of the screen coordinates, which are negative on a monitor
        // left of or above the main one.
        HandleMouseWheel(frame, GET_WHEEL_DELTA_WPARAM(wParam), POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
        return 0;
    case WM_ENTERSIZEMOVE:
        g_Frame.sizing = true;
        break;
    case WM_EXITSIZEMOVE:
        g_Frame.sizing = false;
        break;
    default:
        break;
    }
    return FrameDefault(frame, message, wParam, lParam);
}

} // namespace workshop
