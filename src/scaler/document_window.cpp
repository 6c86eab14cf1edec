// The document window and its view window: creation of the design, activation (which rebuilds the
// scene and the view), scrolling, sizing and closing.
#include "scaler/document_window.h"

#include "core/base/memory.h"
#include "core/settings/design_settings.h"
#include "scaler/design_settings.h"
#include "scaler/document.h"
#include "scaler/document_view.h"
#include "scaler/floors.h"
#include "scaler/list_links.h"
#include "scaler/object_walks.h"
#include "scaler/offscreen_view.h"
#include "scaler/scaler_command_ids.h"
#include "scaler/scaler_state.h"
#include "scaler/scene_lists.h"
#include "scaler/scene_rebuild.h"
#include "scaler/selection.h"
#include "scaler/tool_panes.h"
#include "scaler/window_services.h"

namespace scaler {

namespace {

constexpr int kViewId = 1;
constexpr int kHorizontalBarId = 3;
constexpr int kVerticalBarId = 4;
constexpr int kSizeBoxId = 5;
constexpr int kMiscWindowId = 6;
constexpr int kMiscWindowWidth = 310;
// The line step when no settings record is there to give one.
constexpr int16_t kDefaultScrollStep = 50;
// The control notification whose two hooks do nothing in this program.
constexpr WORD kControlHookNotification = 1024;

// Where the document window's children go: the scroll bars' widths and the client area.
struct ChildLayout {
    int barWidth;    // of the vertical scroll bar
    int barHeight;   // of the horizontal one
    RECT client;
    int width;
    int height;
};

ChildLayout LayoutOf(HWND window) {
    ChildLayout layout = {GetSystemMetrics(SM_CXVSCROLL), GetSystemMetrics(SM_CYHSCROLL), {}, 0, 0};
    GetClientRect(window, &layout.client);
    layout.width = layout.client.right - layout.client.left;
    layout.height = layout.client.bottom - layout.client.top;
    return layout;
}

// The windows are chained through the extra bytes at index 0: the document window holds its view's
// handle, and the view holds the Document pointer. Both are 0 until CreateDocumentChildren ends,
// so messages that arrive earlier find null here.
HWND ViewOfDocumentWindow(HWND window) {
    return reinterpret_cast<HWND>(GetWindowLongPtrA(window, 0));
}

Document* DocumentOfView(HWND view) {
    return view ? reinterpret_cast<Document*>(GetWindowLongPtrA(view, 0)) : nullptr;
}

// Sent, not posted: the frame has carried out the command, with any commands nested in it, before
// this returns. Callers rely on that order.
void SendFrameCommand(uint16_t command) {
    if (g_Frame.frame) {
        SendMessageA(g_Frame.frame, WM_COMMAND, command, 0);
    }
}

void InvalidateToolBarWhenShown(const DesignSettings* settings) {
    if (settings && settings->DocumentOptionB && g_Frame.toolBar) {
        InvalidateRect(g_Frame.toolBar, nullptr, TRUE);
    }
}

// The three floors of a new design, linked in order; a beep when the first cannot be made.
void CreateFloors(Document* document) {
    // The order of the chain matters, because GetLayerBaseElevation adds the heights of the floors
    // before a given one. At 96 each, the three bases are 0, 96 and 192.
    const char* const names[3] = {kFirstFloorName, kSecondFloorName, kThirdFloorName};
    for (int i = 0; i < 3; i++) {
        Layer* floor = CreateFloor(names[i], 1, 1, nullptr);
        if (!floor && i == 0) {
            MessageBeep(0);
        }
        AppendToList(&document->firstFloor, floor);
    }
}

// Runs inside WM_CREATE. The children start one pixel outside the client area so that their
// borders fall on its edge. With bars 17 wide and a client of 800 by 600, the view becomes 785 by
// 584 at (-1, -1), and the vertical bar starts at x 783.
void CreateDocumentChildren(HWND window) {
    const ChildLayout layout = LayoutOf(window);
    const int w = layout.barWidth, h = layout.barHeight, width = layout.width, height = layout.height;
    const RECT& client = layout.client;
    HWND view = CreateWindowExA(WS_EX_CLIENTEDGE, "MainClass", "", WS_CHILD | WS_VISIBLE | WS_BORDER, -1, -1,
                                width - w + 2, height - h + 1, window, (HMENU)(INT_PTR)kViewId, g_Run.instance,
                                nullptr);
    if (!view) {
        return;
    }
    // Set before the document is built, because CenterViewOrigin and UpdateViewScrollBars take the
    // view from g_View and do nothing without it.
    g_View.view = view;
    HWND horizontal = CreateWindowExA(0, "SCROLLBAR", "", WS_CHILD | WS_VISIBLE | SBS_HORZ, client.left - 1,
                                      client.bottom - h, width - w + 2, h, window,
                                      (HMENU)(INT_PTR)kHorizontalBarId, g_Run.instance, nullptr);
    HWND vertical = CreateWindowExA(0, "SCROLLBAR", "", WS_CHILD | WS_VISIBLE | SBS_VERT, client.right - w, -1, w,
                                    height - h + 1, window, (HMENU)(INT_PTR)kVerticalBarId, g_Run.instance, nullptr);
    HWND sizeBox = CreateWindowExA(0, "SCROLLBAR", "", WS_CHILD | SBS_SIZEBOX | SBS_SIZEGRIP, client.right - w + 1,
                                   client.bottom - h + 1, w, h, window, (HMENU)(INT_PTR)kSizeBoxId, g_Run.instance,
                                   nullptr);
    HWND misc = CreateWindowExA(0, "MiscClass", "", WS_CHILD, -1, client.bottom - h + 1, 0, h, window,
                                (HMENU)(INT_PTR)kMiscWindowId, g_Run.instance, nullptr);
    if (misc) {
        SetWindowLongPtrA(misc, 0, 1);
    }

    // When memory is short the windows remain, but the view's slot receives null and
    // DocumentOfView then reports no document.
    auto* document = AllocRecordOf<Document>("Document");
    if (document) {
        SetCurrentDocument(document);
        CreateFloors(document);
        document->currentFloor = document->firstFloor;
        document->toolBar = g_Frame.toolBar;
        document->settings = CreateDesignSettings();
        document->miscWindow = misc;
        document->horizontalScrollBar = horizontal;
        document->verticalScrollBar = vertical;
        document->sizeBox = sizeBox;
        document->highlightedItem = -1;
        // A ruler 288 long, centred on x 0.
        document->rulerStart[0] = -144.0f;
        document->rulerEnd[0] = 144.0f;
        // The document is made current again now that its settings and bars are in place, since
        // the view helpers that follow work from the current document and its settings.
        SetCurrentDocument(document);
        CenterViewOrigin();
        GatherSelectionElevation(document);
        UpdateViewScrollBars(horizontal, vertical);
    }
    // These two links are written last. From here on the size, scroll and activation handlers can
    // reach the view and the document.
    SetWindowLongPtrA(view, 0, (LONG_PTR)document);
    SetWindowLongPtrA(window, 0, (LONG_PTR)view);
}

// The view and its document become current before any command is sent. The frame answers a plan
// command without a document or view with its question about making a new design, so the order
// must stay.
void ActivateDocumentWindow(HWND window) {
    HWND view = ViewOfDocumentWindow(window);
    g_View.view = view;
    if (view) {
        SetFocus(view);
    }
    Document* document = DocumentOfView(view);
    SetCurrentDocument(document);
    ReissuePlanCommand();
    const DesignSettings* settings = CurrentSettings();
    if (settings) {
        InvalidateToolBarWhenShown(settings);
        GatherSelectionElevation(document);
    }
    InvalidateRect(g_Frame.frame, nullptr, TRUE);
    if (view) {
        InvalidateRect(view, nullptr, TRUE);
    }
    // The plan view is fully set up when this returns, so the scene below is rebuilt from the new
    // state.
    SendFrameCommand(IDM_SCALER_PLAN_VIEW);
    // The display lists are released before the scene is built again, so lists of the previously
    // active design don't stay behind.
    FreeAllDisplayLists();
    Rebuild3DScene();
    // Fetched again because the nested plan command and the rebuild have run since the first
    // lookup.
    settings = CurrentSettings();
    if (settings && g_Render.renderWindow) {
        NoOp3DHook(settings->EyePosition[0], settings->EyePosition[1], settings->EyePosition[2]);
        UpdateBackdropIfShown();
        RedrawRenderWindow();
    }
}

// MDI tells the window that loses activation before the one that gains it, so g_View.document is
// still the design being left when another document window takes over.
void DeactivateDocumentWindow(HWND window) {
    HWND view = ViewOfDocumentWindow(window);
    if (view) {
        InvalidateRect(view, nullptr, TRUE);
    }
    SendFrameCommand(IDM_SCALER_PLAN_VIEW);
    Document* document = g_View.document;
    Layer* floor = document ? document->currentFloor : nullptr;
    // Objects on a hidden or inactive current floor keep their selection.
    if (floor && floor->visible && floor->active) {
        for (PlanObject* obj = floor->firstObject; obj; obj = obj->next) {
            SetObjectSelected(obj, kDeselect, 1);
        }
    }
    InvalidateRect(g_Frame.frame, nullptr, TRUE);
}

// Turns one scroll notification into a signed distance for ScrollViewBy, which limits it to the
// bar's range. Pending redraws are flushed first, so the pixels about to be shifted are up to
// date.
void ScrollDocumentView(HWND window, HWND bar, bool vertical, WPARAM wParam) {
    FlushPendingRedraws();
    HWND view = ViewOfDocumentWindow(window);
    const DesignSettings* settings = CurrentSettings();
    const int16_t step = settings ? settings->DocumentOptionA : kDefaultScrollStep;
    RECT client = {};
    if (view) {
        GetClientRect(view, &client);
    }
    // A page is the visible height or width of the view. Without a view it is 0, so a page command
    // moves nothing.
    const int16_t page = (int16_t)(vertical ? client.bottom : client.right);
    int16_t delta = 0;
    switch (LOWORD(wParam)) {
    case SB_LINEUP:
        delta = (int16_t)-step;
        break;
    case SB_LINEDOWN:
        delta = step;
        break;
    case SB_PAGEUP:
        delta = (int16_t)-page;
        break;
    case SB_PAGEDOWN:
        delta = page;
        break;
    // The new thumb position arrives in the high word, and the distance is taken from the bar's
    // present position: a thumb dropped at 120 on a bar at 80 gives 40.
    case SB_THUMBPOSITION:
        delta = (int16_t)((int16_t)HIWORD(wParam) - GetScrollPos(bar, SB_CTL));
        break;
    // Other codes, such as SB_THUMBTRACK while the thumb is being dragged, leave delta at 0, so
    // the view moves only when the thumb is released.
    default:
        break;
    }
    if (delta != 0) {
        ScrollViewBy(bar, view, vertical ? 1 : 0, delta, 1);
    }
}

// Lays out the children again from the new client area, then recentres the view. Sizes that arrive
// before the creation code has linked the view and the document are ignored.
void SizeDocumentWindow(HWND window, WPARAM kind) {
    HWND view = ViewOfDocumentWindow(window);
    Document* document = DocumentOfView(view);
    if (!document || !view) {
        return;
    }
    if (kind == SIZE_MINIMIZED) {
        SendFrameCommand(IDM_SCALER_PLAN_VIEW);
    }
    const ChildLayout layout = LayoutOf(window);
    const int w = layout.barWidth, h = layout.barHeight, width = layout.width, height = layout.height;
    const RECT& client = layout.client;
    MoveWindow(view, -1, -1, width - w + 2, height - h + 2, TRUE);
    MoveWindow(document->horizontalScrollBar, client.left - 1, client.bottom - h, width - w + 2, h, TRUE);
    MoveWindow(document->verticalScrollBar, client.right - w, -1, w, height - h + 2, TRUE);
    // The size box is created without WS_VISIBLE, so this call is what first shows it. A maximized
    // document window can't be resized by its corner, so the grip is hidden then.
    ShowWindow(document->sizeBox, kind == SIZE_MAXIMIZED ? SW_HIDE : SW_SHOW);
    MoveWindow(document->sizeBox, client.right - w + 1, client.bottom - h + 1, w, h, TRUE);
    MoveWindow(document->miscWindow, -1, client.bottom - h, kMiscWindowWidth, h, TRUE);
    if (kind != SIZE_MINIMIZED) {
        UpdateViewScrollBars(document->horizontalScrollBar, document->verticalScrollBar);
    }
    // Must come after the view has its new size, because the centring reads the view's client
    // rectangle.
    ResetDocumentView();
}

} // namespace

// The document must not be null. The windows it names aren't destroyed here, and g_View isn't
// touched: the caller has to clear the current document first, as the view's WM_DESTROY does.
void FreeDocument(Document* document) {
    FreeAllDisplayLists();
    Layer* floor = document->firstFloor;
    while (floor) {
        // The link is read before FreeFloor releases the record that holds it.
        Layer* next = floor->next;
        FreeFloor(floor);
        floor = next;
    }
    FreeRecord(document->settings);
    FreeRecord(document->fileName);
    FreeRecord(document);
}

void GatherSelectionElevation(Document* document) {
    DesignSettings* settings = document ? document->settings : nullptr;
    if (!settings) {
        return;
    }
    // Each gathering starts afresh from WorkingElevation, so nothing of an earlier selection
    // carries over into the record.
    settings->WorkingElevationShown = {1, 1, settings->WorkingElevation};
    ApplyDuplicateOperation(document->firstFloor, IDM_SCALER_GATHER_ELEVATION, settings);
    ShowElevationMarker(&settings->WorkingElevationShown);
}

void CloseDocumentWindow() {
    // Posting to HWND_BROADCAST reaches the top-level windows of other programs without waiting
    // for them. A program that registered the same message text can recognise the failure.
    if (g_Run.runFailed) {
        PostMessageA(HWND_BROADCAST, g_Run.errorMessage, 0, 0);
    } else {
        MessageBeep(MB_ICONQUESTION);
    }
    FinishPendingPlacement();
    if (g_Frame.toolBar) {
        InvalidateRect(g_Frame.toolBar, nullptr, TRUE);
    }
    FlushPendingRedraws();
    if (g_Frame.frame) {
        // WM_DESTROY is only sent as a message here. The frame's handler answers with
        // PostQuitMessage, which ends the message loop, while the frame window itself still exists
        // when this returns.
        SendMessageA(g_Frame.frame, WM_DESTROY, 0, 0);
    }
}

void ReturnToSelectionTool(uint8_t force) {
    if (!g_Frame.currentToolButton || !force) {
        return;
    }
    // Hosts are indexed by pane kind, not by creation order. Kind 1 is the pane whose tool ids
    // start at 200.
    HWND pane = g_Frame.paneHosts[1];
    if (!pane) {
        return;
    }
    // The view and the 3D window keep the arrow of their classes: no tool of this program sets
    // another cursor.
    HWND previous = g_Frame.currentToolButton;
    HWND button = GetDlgItem(pane, kSelectionTool);
    if (button) {
        g_Frame.currentToolButton = button;
    }
    g_Frame.currentTool = kSelectionTool;
    // Both buttons are repainted at once, the one that loses the pressed look and the one that
    // gains it, so currentTool and currentToolButton must already hold their new values.
    RedrawWindow(previous, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    RedrawWindow(g_Frame.currentToolButton, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
}

// Messages left with `break` go on to DefMDIChildProcA, which MDI needs for sizing, activation and
// closing. Those answered with 0 end here.
LRESULT CALLBACK DocumentWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CREATE:
        CreateDocumentChildren(window);
        return 0;
    case WM_MDIACTIVATE:
        // lParam names the window being activated and wParam the one being deactivated. Both
        // windows receive the message, so each compares itself with the two.
        if ((HWND)lParam == window) {
            ActivateDocumentWindow(window);
        } else if ((HWND)wParam == window) {
            DeactivateDocumentWindow(window);
        }
        break;
    case WM_HSCROLL:
    case WM_VSCROLL:
        ScrollDocumentView(window, (HWND)lParam, message == WM_VSCROLL, wParam);
        return 0;
    case WM_SIZE:
        SizeDocumentWindow(window, wParam);
        break;
    case WM_CLOSE:
    case WM_QUERYENDSESSION:
        // The default handling that follows WM_CLOSE destroys this window, so anything that needs
        // the design has to happen in this call.
        CloseDocumentWindow();
        break;
    case WM_KEYDOWN:
        NoOpWindowHook(wParam, lParam);
        return 0;
    case WM_MOUSEMOVE:
    case WM_NCMOUSEMOVE:
        FlushPendingRedraws();
        break;
    // The design isn't freed here. The view is a child and gets its own WM_DESTROY after this one,
    // and MainWndProc releases the document there.
    case WM_DESTROY:
        return 0;
    default:
        break;
    }
    return DefMDIChildProcA(window, message, wParam, lParam);
}

LRESULT CALLBACK MainWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CREATE:
        // Done once, because the class has its own device context: the empty brush and transparent
        // text background stay selected for later painting.
        if (HDC dc = GetDC(window)) {
            SelectObject(dc, GetStockObject(NULL_BRUSH));
            SetBkMode(dc, TRANSPARENT);
            ReleaseDC(window, dc);
        }
        return 0;
    case WM_SIZE:
        if (g_Render.renderWindow) {
            RECT client = {};
            GetClientRect(window, &client);
            // The render window follows the view's size, 4 pixels larger each way, but is kept far
            // off to the side.
            MoveWindow(g_Render.renderWindow, 10000, 10000, client.right + 4, client.bottom + 4, TRUE);
        }
        ReleaseOffscreenRender();
        return 0;
    case WM_COMMAND:
        if (HIWORD(wParam) == kControlHookNotification && lParam) {
            return 0;
        }
        break;
    case WM_DESTROY: {
        Document* document = DocumentOfView(window);
        if (document) {
            // The current document is cleared before the record is freed, so helpers that look it
            // up find null rather than released memory. Another document that is current stays so.
            if (g_View.document == document) {
                SetCurrentDocument(nullptr);
            }
            FreeDocument(document);
        }
        if (g_View.view == window) {
            g_View.view = nullptr;
        }
        // With the slot emptied, later messages to this window get null from DocumentOfView.
        SetWindowLongPtrA(window, 0, 0);
        return 0;
    }
    default:
        break;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

} // namespace scaler
