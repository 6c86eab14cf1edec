// The design window, its children, scroll bars, activation and closing.
#include "workshop/document/document_window.h"

#include "core/app/app_state.h"
#include "core/base/language.h"
#include "core/win32/message_box.h"
#include "workshop/app/workshop_ids.h"
#include "workshop/app/workshop_state.h"
#include "workshop/commands/dispatcher.h"
#include "workshop/document/drawing_surface.h"
#include "workshop/files/preferences.h"
#include "workshop/frame/frame_window.h"
#include "workshop/frame/tool_panes.h"
#include "workshop/model/document.h"
#include "workshop/model/editing_pending.h"
#include "workshop/model/material_store.h"
#include "workshop/model/operations.h"
#include "workshop/model/records.h"
#include "workshop/model/selection.h"
#include "workshop/settings/settings_record.h"
#include "workshop/view/camera.h"
#include "workshop/view/render_view.h"

namespace workshop {

namespace {

// Creates a design window with its drawing surface, scroll bars and strip, and keeps them in step
// with size, scrolling, activation and closing. Word 0 of the design window holds the surface, and
// word 0 of the surface holds the Document, so either can be reached from the window handle. The
// scroll state is the window origin of the surface's device context; UpdateScrollBars derives the
// bars from it, and ScrollSurface moves both together. CurrentSurface and CurrentDocument follow
// the active window, and the commands sent to the frame rely on them being switched first.
constexpr int kDefaultScrollStep = 50;
constexpr int kRangeWhenFitting = 20;

// The right and bottom members hold a width and a height, not edges, as CreateWindowExA and
// MoveWindow take them.
struct ChildPlaces {
    RECT surface, horizontal, vertical, sizeBox, strip;
};

// Where the children go in a client area of w by h (at creation the surface and the vertical bar
// are one pixel shorter and the strip one pixel lower).
ChildPlaces PlaceChildren(int w, int h, bool creating) {
    const int v = GetSystemMetrics(SM_CXVSCROLL);
    const int hs = GetSystemMetrics(SM_CYHSCROLL);
    const int shorter = creating ? 1 : 0;
    // The children overlap the client edge by a pixel to hide their borders' outer lines. With w
    // 800, h 600 and bars 17 thick, the surface is 786 by 586 at (-1, -1), the vertical bar starts
    // at x 784, and the strip spans -1 to 101, where the horizontal bar begins.
    ChildPlaces p;
    p.surface = RECT{-1, -1, w + 3 - v, h + 3 - hs - shorter};
    p.horizontal = RECT{101, h + 1 - hs, w + 3 - v - 100, hs};
    p.vertical = RECT{w + 1 - v, -1, v, h + 3 - hs - shorter};
    p.sizeBox = RECT{w + 1 - v, h + 1 - hs, v, hs};
    p.strip = RECT{-1, h - hs + shorter, 102, hs};
    return p;
}

// The window classes are the program's own: a window is found by the module that registered its
// class, never by the language's resource library, which holds only pictures, menus and texts.
HWND MakeChild(HWND parent, DWORD exStyle, const char* className, DWORD style, const RECT& r, int id) {
    return CreateWindowExA(exStyle, className, "", style, r.left, r.top, r.right, r.bottom, parent,
                           reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), g_App.programInstance, nullptr);
}

// Null until CreateDesignWindow has stored the pointer as its last but one step.
Document* DocumentOfSurface(HWND surface) {
    return surface ? reinterpret_cast<Document*>(GetWindowLongPtrA(surface, 0)) : nullptr;
}

// Word 0 stays zero until all is built, so DesignSurface returns null for a window still being
// made or one whose surface or document could not be created. CurrentSurface and CurrentDocument
// are set early because the calls in between, UpdateScrollBars among them, work on the current
// design.
void CreateDesignWindow(HWND window) {
    RECT client;
    GetClientRect(window, &client);
    const ChildPlaces p = PlaceChildren(client.right, client.bottom, true);
    HWND surface = MakeChild(window, WS_EX_CLIENTEDGE, "MainClass", WS_CHILD | WS_VISIBLE | WS_BORDER, p.surface,
                             IDC_WS_SURFACE);
    SetWindowLongPtrA(window, 0, 0);
    if (!surface) {
        return;
    }
    CurrentSurface = surface;
    HWND horizontal = MakeChild(window, 0, "scrollbar", WS_CHILD | WS_VISIBLE, p.horizontal, IDC_WS_HSCROLL);
    HWND vertical = MakeChild(window, 0, "scrollbar", WS_CHILD | WS_VISIBLE | SBS_VERT, p.vertical, IDC_WS_VSCROLL);
    HWND sizeBox = MakeChild(window, 0, "scrollbar", WS_CHILD | WS_VISIBLE | SBS_SIZEBOX, p.sizeBox, IDC_WS_SIZEBOX);
    HWND strip = MakeChild(window, 0, "MiscClass", WS_CHILD | WS_VISIBLE, p.strip, IDC_WS_MISC_STRIP);
    // PaintStrip draws nothing until it finds this 1.
    if (strip) {
        SetWindowLongPtrA(strip, 0, 1);
    }
    Document* doc = CreateDocument();
    if (!doc) {
        return;
    }
    CurrentDocument = doc;
    if (!doc->FirstLayer) {
        MessageBeep(0);
    }
    doc->ToolbarWindow = g_Workshop.toolbarWindow;
    doc->MiscWindow = strip;
    doc->HorzScrollBar = horizontal;
    doc->VertScrollBar = vertical;
    doc->SizeBox = sizeBox;
    if (DesignSettings* s = doc->Settings) {
        LoadPreferences();
        LayoutPanes();
        RECT surfaceClient;
        GetClientRect(surface, &surfaceClient);
        const float* b = s->workspaceBounds;
        HDC dc = GetDC(surface);
        // Centres the view on the workspace: bounds of 0 to 1000 and a client width of 600 give an
        // origin of 200, which shows 200 to 800. UpdateScrollBars reads this origin back, so it
        // has to run afterwards.
        SetWindowOrgEx(dc, static_cast<int>(b[1] + (b[4] - b[1] - surfaceClient.right) / 2.0f),
                       static_cast<int>(b[2] + (b[5] - b[2] - surfaceClient.bottom) / 2.0f), nullptr);
        ReleaseDC(surface, dc);
        RefreshAfterSelectionChange();
    }
    UpdateScrollBars(horizontal, vertical);
    SetWindowLongPtrA(surface, 0, reinterpret_cast<LONG_PTR>(doc));
    SetWindowLongPtrA(window, 0, reinterpret_cast<LONG_PTR>(surface));
}

void SizeDesignWindow(HWND window, int w, int h) {
    const ChildPlaces p = PlaceChildren(w, h, false);
    const struct {
        int id;
        RECT r;
    } places[] = {{IDC_WS_SURFACE, p.surface},
                  {IDC_WS_HSCROLL, p.horizontal},
                  {IDC_WS_VSCROLL, p.vertical},
                  {IDC_WS_SIZEBOX, p.sizeBox},
                  {IDC_WS_MISC_STRIP, p.strip}};
    for (const auto& place : places) {
        if (HWND child = GetDlgItem(window, place.id)) {
            MoveWindow(child, place.r.left, place.r.top, place.r.right, place.r.bottom, TRUE);
        }
    }
    UpdateDesignScrollBars();
    // The frame centres the view of the active design; a window still being made is not active yet.
    if (g_Workshop.frameWindow && ActiveDesignWindow() == window) {
        SendMessageA(g_Workshop.frameWindow, WM_COMMAND, IDM_WS_RESET_SCROLL, 0);
    }
}

int ScrollDelta(HWND surface, bool vertical, int code, HWND bar) {
    const DesignSettings* s = CurrentSettings();
    const int step = s ? s->scrollStep : kDefaultScrollStep;
    RECT client = {};
    GetClientRect(surface, &client);
    const int page = vertical ? client.bottom : client.right;
    switch (code) {
    case SB_LINEUP:
        return -step;
    case SB_LINEDOWN:
        return step;
    case SB_PAGEUP:
        return -page;
    case SB_PAGEDOWN:
        return page;
    case SB_THUMBPOSITION: {
        // The track position is read from the bar because the message itself carries just 16 bits.
        // From position 300 with the thumb dropped at 420 the result is 120.
        SCROLLINFO info = {sizeof info, SIF_POS | SIF_TRACKPOS};
        GetScrollInfo(bar, SB_CTL, &info);
        return info.nTrackPos - info.nPos;
    }
    default:
        // Other codes, such as thumb tracking, give 0, which ScrollSurface ignores.
        return 0;
    }
}

void Activate(HWND window) {
    SetActiveWindow(window);
    HWND surface = DesignSurface(window);
    // The current surface and document are switched before the reset command is sent, as its
    // handler would otherwise work on the design that was left. The render view is moved last,
    // onto the new surface.
    CurrentSurface = surface;
    if (surface) {
        SetFocus(surface);
        CurrentDocument = DocumentOfSurface(surface);
    }
    if (Document* doc = CurrentDocument) {
        if (doc->Settings && doc->Settings->repaintOnColourChange && doc->ToolbarWindow) {
            InvalidateRect(doc->ToolbarWindow, nullptr, TRUE);
        }
        if (g_Workshop.frameWindow) {
            SendMessageA(g_Workshop.frameWindow, WM_COMMAND, IDM_WS_RESET_VIEW, 0);
        }
        if (surface) {
            InvalidateRect(surface, nullptr, TRUE);
        }
    }
    MoveRenderViewTo(surface);
}

void Deactivate(HWND window) {
    HWND surface = DesignSurface(window);
    // CurrentSurface points at the window being left just while its view is flattened and its
    // shapes are deselected. The old value must be put back at the end, so an early return in
    // between would leave the wrong surface current.
    const HWND kept = CurrentSurface;
    CurrentSurface = surface;
    if (surface) {
        InvalidateRect(surface, nullptr, TRUE);
    }
    if (g_Workshop.frameWindow) {
        SendMessageA(g_Workshop.frameWindow, WM_COMMAND, IDM_WS_PERSPECTIVE_FLAT, 0);
    }
    if (CurrentDocument) {
        SelectShapesInLayer(CurrentDocument->CurrentLayer, kDeselect, true);
    }
    CurrentSurface = kept;
}

// The close question and the emptying of the design; false when the close is refused.
bool CloseDesign(HWND window) {
    // With ClosingInProgress set no question is asked, and the SaveCancelled flag already standing
    // decides below. Otherwise the flag is cleared first, so that an earlier cancel cannot block
    // this close.
    if (!g_Frame.ClosingInProgress) {
        char title[256] = "";
        GetWindowTextA(window, title, sizeof title);
        const int answer = ShowMessageBox(g_Workshop.frameWindow, "Save changes to existing design?", title,
                                          MB_YESNOCANCEL | MB_ICONQUESTION);
        g_Frame.SaveCancelled = false;
        if (answer == IDCANCEL) {
            return false;
        }
        if (answer == IDYES) {
            // SendMessageA returns after the save has been handled, so the flag cleared here tells
            // the outcome of this very save.
            g_Frame.lastSaveFailed = false;
            if (g_Workshop.frameWindow) {
                SendMessageA(g_Workshop.frameWindow, WM_COMMAND, IDM_WS_SAVE, 0);
            }
            // A save that failed keeps the design as open as a cancelled one.
            if (g_Frame.lastSaveFailed) {
                return false;
            }
        }
    }
    if (g_Frame.SaveCancelled) {
        return false;
    }
    SavePreferences();
    Document* doc = DocumentOfSurface(DesignSurface(window));
    if (doc) {
        // The delete operation follows a selection of all shapes, so the two calls belong in this
        // order. The profile layer is emptied by a call of its own, and it may be null.
        CurrentDocumentScope scope(doc, DesignSurface(window));
        SelectAllShapes(doc->FirstLayer, kSelect, false);
        ApplyDuplicateOperation(doc->FirstLayer, kOpDelete, doc->Settings);
        if (doc->ProfileLayer) {
            FreeLayerShapes(doc->ProfileLayer);
        }
        FreeDesignPalettes();
    }
    if (g_Workshop.toolbarWindow) {
        InvalidateRect(g_Workshop.toolbarWindow, nullptr, TRUE);
    }
    // Windows destroys children together with their parent, so a render view still inside this
    // surface would be lost with it.
    ReturnRenderViewToFrame();
    return true;
}

} // namespace

HWND ActiveDesignWindow() {
    HWND client = FrameMdiClient();
    return client ? reinterpret_cast<HWND>(SendMessageA(client, WM_MDIGETACTIVE, 0, 0)) : nullptr;
}

HWND DesignSurface(HWND designWindow) {
    return designWindow ? reinterpret_cast<HWND>(GetWindowLongPtrA(designWindow, 0)) : nullptr;
}

// Works out one bar. Bounds 0 to 2000, a view of 600 and an origin of 300 give range 1400 and
// position 300. Bounds 0 to 400 fit in that view: the range becomes 20, the position 10, and the
// origin -301, which puts logical 0 in the middle whatever the origin was before.
ScrollAxis ComputeScrollAxis(float low, float high, int viewSize, int origin) {
    const int l = NearestInteger(low);
    const int h = NearestInteger(high);
    ScrollAxis axis = {h - l - viewSize, 0, origin};
    if (axis.range < 0) {
        axis.range = kRangeWhenFitting;
    }
    // The window in logical units: its origin and its width with the two border pixels.
    const int rectLow = origin;
    const int rectHigh = origin + viewSize + 2;
    const int16_t span = static_cast<int16_t>(h - l);
    // The second test equals h - l - viewSize < 0. It also covers spans over 32767, which turn
    // negative in the 16-bit value and pass the first test: 40000 becomes -25536, yet the origin
    // stays.
    if (span < rectHigh && h + rectLow - l - rectHigh + 2 < 0) {
        axis.origin = (rectLow - rectHigh) / 2;
    }
    axis.position = axis.range == kRangeWhenFitting ? kRangeWhenFitting / 2 : NearestInteger(axis.origin - low);
    return axis;
}

void UpdateScrollBars(HWND horizontal, HWND vertical) {
    const DesignSettings* s = CurrentSettings();
    HWND surface = CurrentSurface;
    if (!horizontal || !vertical || !s || !surface) {
        return;
    }
    HDC dc = GetDC(surface);
    POINT origin;
    GetWindowOrgEx(dc, &origin);
    RECT window;
    GetWindowRect(surface, &window);
    const int vw = window.right - window.left - 2;
    const int vh = window.bottom - window.top - 2;
    const float* b = s->workspaceBounds;
    const ScrollAxis across =
        ComputeScrollAxis(ScaleFloatByPrintScale(b[1]), ScaleFloatByPrintScale(b[4]), vw, origin.x);
    const ScrollAxis down = ComputeScrollAxis(ScaleFloatByPrintScale(b[2]), ScaleFloatByPrintScale(b[5]), vh, origin.y);
    // The range goes first because SetScrollPos clips to it; the bar is redrawn once, by the
    // second call.
    SetScrollRange(horizontal, SB_CTL, 0, across.range, FALSE);
    SetScrollPos(horizontal, SB_CTL, across.position, TRUE);
    SetScrollRange(vertical, SB_CTL, 0, down.range, FALSE);
    SetScrollPos(vertical, SB_CTL, down.position, TRUE);
    SetWindowOrgEx(dc, across.origin, down.origin, nullptr);
    ReleaseDC(surface, dc);
    FitRenderViewToSurface(surface);
}

void UpdateDesignScrollBars() {
    if (const Document* doc = CurrentDocument) {
        UpdateScrollBars(doc->HorzScrollBar, doc->VertScrollBar);
    }
}

// The brush belongs to the window class, so all windows of that class share the colour, and it
// shows when they are next erased. Dividing by 257 maps 16 bits to 8 exactly at both ends: 65535
// gives 255, 32896 gives 128.
void SetWindowBackgroundColor(HWND window, uint32_t redGreen, uint32_t blue) {
    if (!window) {
        return;
    }
    const int red = static_cast<int>(redGreen & 0xFFFF) / 257;
    const int green = static_cast<int>(redGreen >> 16) / 257;
    const int b = static_cast<int>(blue & 0xFFFF) / 257;
    HBRUSH previous = reinterpret_cast<HBRUSH>(
        SetClassLongPtrA(window, GCLP_HBRBACKGROUND, reinterpret_cast<LONG_PTR>(CreateSolidBrush(RGB(red, green, b)))));
    // The stock white brush of the class is not ours to delete; brushes made here are.
    if (previous && previous != static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH))) {
        DeleteObject(previous);
    }
}

// Moves the origin alone, with fractions cut towards zero. The bars keep their positions until
// UpdateScrollBars derives them from the new origin.
void ScrollDesignViewTo(const DesignSettings* settings, float x, float y, bool) {
    if (!CurrentDocument || !settings || !CurrentSurface) {
        return;
    }
    HDC dc = GetDC(CurrentSurface);
    SetWindowOrgEx(dc, static_cast<int>(x), static_cast<int>(y), nullptr);
    ReleaseDC(CurrentSurface, dc);
    if (CurrentDocument->MiscWindow) {
        InvalidateRect(CurrentDocument->MiscWindow, nullptr, TRUE);
    }
}

void ScrollSurface(HWND scrollBar, HWND surface, bool vertical, int delta, bool update) {
    if (!scrollBar || !surface || delta == 0) {
        return;
    }
    int low = 0;
    int high = 0;
    GetScrollRange(scrollBar, SB_CTL, &low, &high);
    const int old = GetScrollPos(scrollBar, SB_CTL);
    int position = old + delta;
    // After clamping, the real step is position - old, not delta: with a range up to 1400,
    // position 1380 and delta 50 move by 20. The pixels go one way and the origin the other by the
    // same amount, taking one logical unit as one pixel. UpdateWindow comes last so that the
    // uncovered strip is painted with the new origin.
    position = position < low ? low : (position > high ? high : position);
    HDC dc = GetDC(surface);
    POINT origin;
    GetWindowOrgEx(dc, &origin);
    if (vertical) {
        ScrollWindow(surface, 0, old - position, nullptr, nullptr);
        SetWindowOrgEx(dc, origin.x, origin.y + position - old, nullptr);
    } else {
        ScrollWindow(surface, old - position, 0, nullptr, nullptr);
        SetWindowOrgEx(dc, origin.x + position - old, origin.y, nullptr);
    }
    ReleaseDC(surface, dc);
    SetScrollPos(scrollBar, SB_CTL, position, TRUE);
    if (update) {
        UpdateWindow(surface);
    }
}

// True means that the point lay outside the client area, not that anything moved, since
// ScrollSurface stops at the end of the range. With origin 200 and a client width of 600, logical
// x 850 is device x 650, so the view scrolls right.
bool AutoScrollToPoint(HWND surface, POINT logical) {
    if (!surface) {
        return false;
    }
    POINT p = logical;
    HDC dc = GetDC(surface);
    LPtoDP(dc, &p, 1);
    ReleaseDC(surface, dc);
    RECT client = {};
    GetClientRect(surface, &client);
    const int dx = p.x < client.left ? -1 : (p.x >= client.right ? 1 : 0);
    const int dy = p.y < client.top ? -1 : (p.y >= client.bottom ? 1 : 0);
    if (dx == 0 && dy == 0) {
        return false;
    }
    const int step = CurrentSettings() ? 1 : 5;
    HWND window = GetParent(surface);
    if (dx != 0) {
        ScrollSurface(GetDlgItem(window, IDC_WS_HSCROLL), surface, false, dx * step, true);
    }
    if (dy != 0) {
        ScrollSurface(GetDlgItem(window, IDC_WS_VSCROLL), surface, true, dy * step, true);
    }
    return true;
}

LRESULT CALLBACK DocumentClassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CREATE:
        CreateDesignWindow(window);
        return 0;
    case WM_SIZE:
        SizeDesignWindow(window, LOWORD(lParam), HIWORD(lParam));
        // DefMDIChildProcA must see WM_SIZE too, as it handles maximized MDI children.
        break;
    case WM_HSCROLL:
    case WM_VSCROLL: {
        // Pending redraws come first because scrolling shifts the pixels already on the screen.
        FlushPendingRedraws();
        const bool vertical = message == WM_VSCROLL;
        HWND bar = reinterpret_cast<HWND>(lParam);
        HWND surface = DesignSurface(window);
        ScrollSurface(bar, surface, vertical, ScrollDelta(surface, vertical, LOWORD(wParam), bar), true);
        return 0;
    }
    case WM_MDIACTIVATE:
        // Both windows of a switch get this message: lParam names the one gaining activation,
        // wParam the one losing it.
        if (reinterpret_cast<HWND>(lParam) == window) {
            Activate(window);
        } else if (reinterpret_cast<HWND>(wParam) == window) {
            Deactivate(window);
        }
        return 0;
    case WM_KEYDOWN:
        HandleDesignKey(static_cast<int>(wParam));
        break;
    case WM_MOUSEMOVE:
    case WM_NCMOUSEMOVE:
        FlushPendingRedraws();
        break;
    case WM_QUERYENDSESSION:
        // Every end of a session, the system's own included, asks the design's question.
        return CloseDesign(window) ? TRUE : FALSE;
    case WM_CLOSE:
        // Returning 0 keeps the window open; otherwise the default procedure goes on to destroy
        // it.
        if (!CloseDesign(window)) {
            return 0;
        }
        break;
    case WM_DESTROY:
        return 0;
    default:
        break;
    }
    return DefMDIChildProcA(window, message, wParam, lParam);
}

} // namespace workshop
