// The design window: creation of a design with its Document and child windows, activation that
// makes it the current design, its hidden scroll bars, and closing with the save question.
#include "shell/design_window.h"

#include <cstring>
#include <initializer_list>

#include "building/rooms/room_detection.h"
#include "content/library_panes.h"
#include "content/palette_bar.h"
#include "content/plant_bar.h"
#include "core/app/app_state.h"
#include "core/base/language.h"
#include "core/base/memory.h"
#include "core/edits/command_walkers.h"
#include "core/edits/selection.h"
#include "core/edits/shared_attributes.h"
#include "core/ids/command_ids.h"
#include "core/needs/needs_plan_view.h"
#include "core/needs/needs_scene.h"
#include "core/needs/needs_shell.h"
#include "core/records/addon_lists.h"
#include "core/records/document.h"
#include "core/records/layers.h"
#include "core/records/palettes.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/records/texture_names.h"
#include "core/settings/design_settings.h"
#include "core/win32/draw_utils.h"
#include "core/win32/message_box.h"
#include "exchange/addon_descriptors.h"
#include "exchange/addon_guards.h"
#include "io/design_body.h"
#include "io/recovery_files.h"
#include "io/sun_position.h"
#include "io/undo_ring.h"
#include "plan/menus/context_menus.h"
#include "plan/selection/hit_testing.h"
#include "plan/view/plan_window.h"
#include "shell/design_guards.h"
#include "shell/frame_keys.h"
#include "shell/help_centres.h"
#include "shell/pane_layout.h"
#include "shell/plan_tabs.h"
#include "shell/render_worker.h"
#include "shell/shell_windows.h"
#include "shell/tool_button_painting.h"
#include "shell/tool_buttons.h"
#include "shell/tool_panes.h"
#include "shell/true_north.h"
#include "shell/view_operations.h"
#include "view3d/window/elevation_windows.h"
#include "view3d/window/saved_views.h"
#include "view3d/window/scene_views.h"

// Runs a design's MDI child window from creation to close. The window's extra bytes hold the plan
// view's handle and the plan view's hold the Document pointer, so lookups go from window to plan
// to document. Activation points g_App.currentDocument and g_Windows.planViewWindow at the design,
// and most of the code here works on those globals and not on the window it was called for.
// Closing therefore activates the window first, then asks to save and frees the content, before
// the default procedure destroys the window. This record keeps the result of the latest segment
// search.
SelectedSegmentRecord SelectedSegment;

namespace {

constexpr int kSaveCommand = IDM_FILE_SAVE;
constexpr int kPlanViewLayoutCommand = IDM_PLAN_VIEW_LAYOUT;
constexpr int kTopViewCommand = IDM_TOP_VIEW;
constexpr int kLibraryContentPane = 8050;
constexpr int kLibraryBrowserCategory = IDM_LIBRARY_COLOUR_RAMP;

// For a child window the menu argument of CreateWindowExA carries the child's id. Widening through
// INT_PTR makes the integer as large as a handle first.
HMENU ChildId(int id) {
    return reinterpret_cast<HMENU>(static_cast<INT_PTR>(id));
}

// SendMessageA returns after the frame has handled the command, so callers can use its results on
// the next line, as AskToSave does with saveFailed.
void SendFrameCommand(WPARAM id) {
    if (g_Windows.frameWindow) {
        SendMessageA(g_Windows.frameWindow, WM_COMMAND, id, 0);
    }
}

// The web panes float over the design; showing the design again puts the library list back.
void HideFloatingPanesForDesign() {
    HideFloatingPanes();
    g_App.currentSidePane = kLibraryContentPane;
    g_Windows.shownWebPane = nullptr;
    if (g_Windows.taskBarWindow) {
        RedrawWindow(g_Windows.taskBarWindow, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    }
}

void CenterPlanOrigin(HWND plan, const DesignSettings* s) {
    RECT client;
    GetClientRect(plan, &client);
    // The plan's vertical axis is Z, so the top and bottom come from the Z bounds.
    const float top = s->BoundsMinZ, left = s->BoundsMinX, bottom = s->BoundsMaxZ, right = s->BoundsMaxX;
    // Puts the middle of the bounds in the middle of the client area. Bounds from -500 to 500 in a
    // client 800 wide give -500 + (1000 - 800) / 2 = -400, so -400 to 400 is in view.
    int x = static_cast<int>(left + ((right - left) - client.right) / 2.0f);
    int y = static_cast<int>(top + ((bottom - top) - client.bottom) / 2.0f);
    if (HDC dc = GetDC(plan)) {
        SetWindowOrgEx(dc, x, y, nullptr);
        ReleaseDC(plan, dc);
    }
}

// Builds the plan view first, then the bars and the strip, then the Document. The links between
// them are set along the way, and the plan's link to its Document comes last.
LRESULT CreateDesign(HWND window) {
    const int barWidth = GetSystemMetrics(SM_CXVSCROLL);
    const int barHeight = GetSystemMetrics(SM_CYHSCROLL);
    RECT client;
    GetClientRect(window, &client);
    const int width = client.right - client.left, height = client.bottom - client.top;

    HWND plan = CreateWindowExA(WS_EX_CLIENTEDGE, "MainClass", "", WS_CHILD | WS_VISIBLE | WS_BORDER, -1, -1,
                                width + 2 - barWidth, height + 1 - barHeight, window, ChildId(kPlanViewChildId),
                                g_App.programInstance, nullptr);
    // Slot 0 needs a window class registered with room for a pointer in its extra bytes. If the
    // plan was not created the slot holds null, which PlanViewOfDesignWindow passes on as "no
    // plan".
    SetWindowLongPtrA(window, 0, reinterpret_cast<LONG_PTR>(plan));
    if (!plan) {
        return 0;
    }
    g_Windows.planViewWindow = plan;
    // Both scroll bars are created without WS_VISIBLE; the strip, which does have it, covers the
    // 310 pixels to the left of the horizontal bar.
    HWND horizontal = CreateWindowExA(0, "scrollbar", "", WS_CHILD | SBS_HORZ, client.left + 308, client.bottom - barHeight,
                                      width + 2 - barWidth - 309, barHeight, window, ChildId(kHorizontalBarChildId),
                                      g_App.programInstance, nullptr);
    HWND vertical = CreateWindowExA(0, "scrollbar", "", WS_CHILD | SBS_VERT, client.right - barWidth, -1, barWidth,
                                    height + 1 - barHeight, window, ChildId(kVerticalBarChildId),
                                    g_App.programInstance, nullptr);
    HWND strip = CreateWindowExA(0, "MiscClass", "", WS_CHILD | WS_VISIBLE, -1, client.bottom - barHeight + 1, 310,
                                 barHeight, window, ChildId(kStatusStripChildId), g_App.programInstance, nullptr);
    if (strip) {
        SetWindowLongPtrA(strip, 0, 1);
    }

    auto* doc = AllocRecordOf<Document>("Document");
    if (!doc) {
        return 0;
    }
    // Made current before the content is created, so the calls below already run with the new
    // design as the current one.
    g_App.currentDocument = doc;
    // A design that starts on the quick-start screen takes the settings of a new design.
    doc->viewModeFlag = g_App.openingFileIntoNewWindow ? 0 : 1;
    // A failure is signalled with a beep and creation goes on, which is why the settings are
    // tested for null further down.
    if (!CreateDesignContent(doc)) {
        MessageBeep(MB_OK);
    }
    doc->toolBarWindow = g_Windows.catalogToolbarWindow;
    doc->statusWindow = strip;
    doc->scrollBars[0] = horizontal;
    doc->scrollBars[1] = vertical;
    doc->rulerX = -144.0f;
    doc->rulerEndX = 144.0f;
    // The document takes the counter's old value, and the next design gets one more.
    doc->documentNumber = g_App.designCounter++;
    if (g_Windows.pane3DWindow) {
        InvalidateRect(g_Windows.pane3DWindow, nullptr, TRUE);
        UpdateWindow(g_Windows.pane3DWindow);
    }
    InitAddonLists();
    g_App.lastTraceImageName[0] = '\0';
    if (DesignSettings* s = doc->settings) {
        doc->savedLayoutMode = s->ViewStateB;
        CenterPlanOrigin(plan, s);
        RefreshWorkingElevation(doc->settings, doc->firstLayer);
    }
    UpdatePlanScrollRanges(horizontal, vertical);
    // Until this store, DocumentOfDesignWindow returns null for this window, even though the
    // design is already current.
    SetWindowLongPtrA(plan, 0, reinterpret_cast<LONG_PTR>(doc));
    return 0;
}

// Switches the globals to this window's plan and document first, since the refresh calls after
// that depend on them. The mode, the 3D scene and the library panes are then brought in line with
// the new design.
void ActivateDesign(HWND window) {
    if (AnyFloatingPaneVisible()) {
        HideFloatingPanesForDesign();
    }
    SetActiveWindow(window);
    g_Windows.planViewWindow = PlanViewOfDesignWindow(window);
    if (g_Windows.planViewWindow) {
        SetFocus(g_Windows.planViewWindow);
    }
    // Called while the previous document is still the current one; the scene is rebuilt near the
    // end, after the switch.
    ReleaseTextures();
    g_App.currentDocument = DocumentOfDesignWindow(window);
    Document* doc = g_App.currentDocument;
    // A design still on the quick-start screen brings that mode back. For others the mode is left
    // if it was on, and the plan layout is restored.
    if (doc && doc->viewModeFlag == 1) {
        EnterQuickStartMode();
    } else {
        if (IsQuickStartMode()) {
            LeaveQuickStartMode(0);
        }
        SendFrameCommand(kPlanViewLayoutCommand);
    }
    SetActivePlanLayerMask();
    if (doc && doc->settings) {
        DesignSettings* s = doc->settings;
        if (s->DocumentOptionB && doc->toolBarWindow) {
            InvalidateRect(doc->toolBarWindow, nullptr, TRUE);
        }
        RefreshWorkingElevation(doc->settings, doc->firstLayer);
        ComputeSceneExtents();
        PositionCutawayThumb();
        if (g_Windows.elevationSliderWindow) {
            InvalidateRect(g_Windows.elevationSliderWindow, nullptr, TRUE);
        }
        // Copied to the application state before Rebuild3DScene runs, so the rebuild does not meet
        // the previous design's grid size.
        g_App.terrainGridSize[0] = s->TerrainGridSize[0];
        g_App.terrainGridSize[1] = s->TerrainGridSize[1];
    }
    if (g_Windows.frameWindow) {
        InvalidateRect(g_Windows.frameWindow, nullptr, FALSE);
    }
    if (g_Windows.planViewWindow) {
        InvalidateRect(g_Windows.planViewWindow, nullptr, TRUE);
    }
    SendFrameCommand(kTopViewCommand);
    Rebuild3DScene();
    if (doc && doc->settings && g_Windows.view3DWindow) {
        SetViewCursorForTool();
        UpdateBackdropIfShown(0.0f, 0.0f, 0.0f);
        Invalidate3DView();
    }
    // Cleared by hand, because UpdateSelectedSegmentInfo can return without writing the flag and
    // would then leave the previous design's value.
    g_App.segmentSelected = 0;
    UpdateSelectedSegmentInfo();
    RebuildPlantBar();
    if (g_Windows.libraryBarWindow) {
        RedrawWindow(g_Windows.libraryBarWindow, nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME);
    }
    if (g_App.libraryCategory == kLibraryBrowserCategory) {
        ShowLibraryBrowser();
    }
}

// Relies on Windows telling the child losing activation before the one gaining it, so the current
// document is still the design being left and its selection is the one cleared.
void DeactivateDesign() {
    g_App.view3DFrameStale = 1;
    if (g_Windows.planViewWindow) {
        InvalidateRect(g_Windows.planViewWindow, nullptr, TRUE);
    }
    SendFrameCommand(kTopViewCommand);
    if (g_App.currentDocument) {
        SetSelectionOnFloor(g_App.currentDocument->activeLayer, kDeselectObjects, 0);
    }
    if (g_Windows.frameWindow) {
        InvalidateRect(g_Windows.frameWindow, nullptr, FALSE);
    }
}

void LayoutDesignWindow(HWND window, WPARAM sizeKind) {
    Document* doc = g_App.currentDocument;
    if (!doc) {
        return;
    }
    if (sizeKind == SIZE_MINIMIZED) {
        SendFrameCommand(kTopViewCommand);
    }
    // The scroll bars and the strip are laid out with no size at all, so the plan view fills the
    // window and they stay out of sight.
    RECT client;
    GetClientRect(window, &client);
    const int width = client.right - client.left, height = client.bottom - client.top;
    if (HWND plan = PlanViewOfDesignWindow(window)) {
        // One pixel beyond the window on each side pushes the plan's border out of view: a client
        // 800 wide gets a plan at -1 that is 802 wide.
        MoveWindow(plan, -1, -1, width + 2, height + 2, TRUE);
    }
    if (g_App.splitLayout) {
        MoveWindow(doc->scrollBars[0], client.left - 1, client.bottom, (width - 28) / 2, 0, TRUE);
        MoveWindow(doc->scrollBars[1], (client.right - 30) / 2, -1, 0, height + 2, TRUE);
    } else {
        MoveWindow(doc->scrollBars[0], client.left - 1, client.bottom, width + 2, 0, TRUE);
        MoveWindow(doc->scrollBars[1], client.right, -1, 0, height + 2, TRUE);
    }
    // An x of 10000 puts the strip far to the right of the client area.
    MoveWindow(doc->statusWindow, 10000, client.bottom, 310, 0, TRUE);
    // A minimized window has no useful client size to derive scroll ranges from.
    if (sizeKind != SIZE_MINIMIZED) {
        UpdatePlanScrollRanges(doc->scrollBars[0], doc->scrollBars[1]);
    }
    ResetViewToDesign();
}

// Turns a scroll bar message into a signed distance and hands it to ScrollPlanViewBy. Plan and
// bars are those of the window that got the message, while the line step comes from the current
// design's settings, or is 50 without them.
void ScrollDesign(HWND window, UINT message, WPARAM wParam) {
    ClearToolHover();
    HWND plan = PlanViewOfDesignWindow(window);
    Document* doc = DocumentOfDesignWindow(window);
    const bool vertical = message == WM_VSCROLL;
    int step = 50;
    if (g_App.currentDocument && g_App.currentDocument->settings) {
        step = g_App.currentDocument->settings->DocumentOptionA;
    }
    RECT client = {};
    if (plan) {
        GetClientRect(plan, &client);
    }
    // A page is the plan's visible height or width. Without a plan the rectangle stays zero, so
    // paging moves nothing.
    const int page = vertical ? client.bottom - client.top : client.right - client.left;
    HWND bar = doc ? doc->scrollBars[vertical ? 1 : 0] : nullptr;
    int amount = 0;
    switch (LOWORD(wParam)) {
    case SB_LINEUP: amount = -step; break;
    case SB_LINEDOWN: amount = step; break;
    case SB_PAGEUP: amount = -page; break;
    case SB_PAGEDOWN: amount = page; break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK:
        // The message carries an absolute position but a distance is needed: a thumb at 300 with
        // the bar at 250 gives 50. The cast to short keeps negative positions negative.
        amount = static_cast<short>(HIWORD(wParam)) - (bar ? GetScrollPos(bar, SB_CTL) : 0);
        break;
    default: break;
    }
    // Codes without a case, such as SB_ENDSCROLL, leave the amount at zero and scroll nothing.
    if (amount != 0) {
        ScrollPlanViewBy(bar, plan, vertical ? 1 : 0, static_cast<int16_t>(amount), static_cast<int16_t>(page), true);
    }
}

// The two small boxes in the corners of the window's own client area: the segment menu at the top
// right and the true-north dialog at the bottom right.
void PressDesignCorner(HWND window, LPARAM lParam) {
    if (!g_App.currentDocument) {
        return;
    }
    const int barWidth = GetSystemMetrics(SM_CXVSCROLL);
    const int barHeight = GetSystemMetrics(SM_CYHSCROLL);
    RECT client;
    GetClientRect(window, &client);
    // Client coordinates are signed 16-bit values in the message; without the casts a negative one
    // would turn into a large positive one.
    POINT point = {static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
    // Centres the box within a scroll bar's width. With a bar 17 wide, left is client.right - 15
    // and the box ends at client.right - 2.
    const int left = client.right - barWidth + (barWidth - 15) / 2 + 1;
    RECT segmentBox = {left, client.top + 1, left + 13, client.top + 14};
    RECT northBox = {client.right - barWidth, client.bottom - barHeight, client.right, client.bottom};
    if (PtInRect(&segmentBox, point)) {
        if (HDC dc = GetDC(window)) {
            DrawSunkenEdge(window, dc, &segmentBox);
            ReleaseDC(window, dc);
        }
        // Searched again at the press, so the menu acts on the selection as it is now and not on
        // an earlier result.
        FindSelectedSegment();
        POINT screen = point;
        ClientToScreen(window, &screen);
        if (SelectedSegment.hit) {
            // Fills a hit record from the selected segment, so the object menu can be built as if
            // that segment had been hit in the plan.
            HitRecord hit = {};
            hit.hit = 1;
            hit.onSegment = 1;
            hit.point = SelectedSegment.first;
            hit.nextPoint = SelectedSegment.second;
            hit.object = SelectedSegment.object;
            BuildObjectContextMenu(&hit, &screen, kSegmentBoxMenu);
            Document* doc = g_App.currentDocument;
            if (doc) {
                // Clears the selection before the segment is selected again, so nothing else stays
                // selected beside it.
                SetSelectionOnFloors(doc->activeLayer, kDeselectObjects, 0);
            }
            if (SelectedSegment.first && SelectedSegment.second && SelectedSegment.object) {
                SelectObjectOrGroup(SelectedSegment.first, SelectedSegment.second, SelectedSegment.object,
                                    kSelectObjects, 1);
            }
            RedrawElevationIfActive();
        } else {
            HitRecord none = {};
            BuildObjectContextMenu(&none, &screen, kEmptyBoxMenu);
        }
    } else if (PtInRect(&northBox, point)) {
        if (RunTrueNorthDialog(window) == IDOK) {
            RedrawWindow(window, &northBox, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
        }
    }
}

void HandleDesignSysCommand(WPARAM wParam) {
    // Windows uses the low four bits of this parameter itself, so they are masked off before the
    // comparison. SC_CLOSE changes nothing here because CloseDesign hides the panes and resets the
    // layout itself.
    if ((wParam & 0xFFF0) == SC_CLOSE) {
        return;
    }
    if (AnyFloatingPaneVisible()) {
        HideFloatingPanesForDesign();
        SendFrameCommand(kPlanViewLayoutCommand);
    } else if (g_Windows.view3DWindow && IsWindowVisible(g_Windows.view3DWindow) && !g_App.splitLayout) {
        SendFrameCommand(kPlanViewLayoutCommand);
    }
}

// Asks "Save changes before closing?" and saves on Yes. False when the close must be refused.
bool AskToSave(HWND window) {
    Document* doc = g_App.currentDocument;
    // A count of zero or below means there is nothing to save, and the close goes on without a
    // question.
    if (doc && doc->redoCount <= 0) {
        return true;
    }
    char caption[256] = "";
    GetWindowTextA(window, caption, sizeof caption);
    int answer = ShowMessageBox(g_Windows.frameWindow, "Save changes before closing?", caption,
                                MB_YESNOCANCEL | MB_ICONQUESTION);
    // Cancel refuses the close. No falls through both tests and closes without saving.
    if (answer == IDCANCEL) {
        return false;
    }
    if (answer == IDYES) {
        // A Save As cancelled earlier must not refuse this close: only this save's outcome counts.
        g_App.saveFailed = 0;
        SendFrameCommand(kSaveCommand);
        if (g_App.saveFailed) {
            return false;
        }
    }
    return true;
}

// Takes the current design apart. The recovery copy, the undo files and the child windows are
// found through the Document, so these go before its content is freed.
void ReleaseDesignParts() {
    Document* doc = g_App.currentDocument;
    if (g_Windows.pane3DWindow) {
        NoOpPaletteHook(0);
        ShowWindow(g_Windows.pane3DWindow, SW_HIDE);
        PositionFloatingPanel(1);
        LayoutPaletteBar(0);
    }
    if (g_Windows.catalogToolbarWindow) {
        InvalidateRect(g_Windows.catalogToolbarWindow, nullptr, TRUE);
    }
    ClearToolHover();
    DeleteRecoveryCopy(doc);
    PurgeDocumentUndoFiles(doc);
    DestroyPlantEntryWindows(g_Windows.plantBarWindow);
    DestroyDesignChildWindows();
    if (doc) {
        FreeDesignContent(doc);
    }
}

// The close sequence; false refuses the close. It works on the current design, so a window that
// is asked to close while another is active is made the active one first.
bool CloseDesign(HWND window) {
    if (g_Windows.mdiClientWindow &&
        reinterpret_cast<HWND>(SendMessageA(g_Windows.mdiClientWindow, WM_MDIGETACTIVE, 0, 0)) != window) {
        SendMessageA(g_Windows.mdiClientWindow, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(window), 0);
    }
    // Stopped before the questions and before any content is freed. A close refused after this
    // point leaves it stopped.
    StopRenderWorker();
    // Asked before the save question, so the user does not answer that one for a close that is
    // refused anyway.
    if (DesignHeldByAnotherProgram()) {
        return false;
    }
    if (g_App.currentDocument) {
        if (AnyFloatingPaneVisible()) {
            HideFloatingPanesForDesign();
        }
        // Cleared before the layout command is sent, so the frame handles that command with the
        // split already off.
        g_App.splitLayout = 0;
        SendFrameCommand(kPlanViewLayoutCommand);
        g_App.greenTipMode = 0;
        UpdateGreenTips(nullptr);
    }
    if (!AskToSave(window)) {
        return false;
    }
    ReleaseDesignParts();
    return true;
}

} // namespace

// Null for a null window and for one whose plan view was not created.
HWND PlanViewOfDesignWindow(HWND window) {
    return window ? reinterpret_cast<HWND>(GetWindowLongPtrA(window, 0)) : nullptr;
}

// Goes through the plan view because the pointer is stored in the plan's extra bytes and not in
// this window's.
Document* DocumentOfDesignWindow(HWND window) {
    HWND plan = PlanViewOfDesignWindow(window);
    return plan ? reinterpret_cast<Document*>(GetWindowLongPtrA(plan, 0)) : nullptr;
}

// Walks the MDI client's direct children and compares their documents. Null when no window shows
// the document.
HWND FindDesignWindowOf(const Document* doc) {
    if (!doc || !g_Windows.mdiClientWindow) {
        return nullptr;
    }
    for (HWND child = GetWindow(g_Windows.mdiClientWindow, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        if (DocumentOfDesignWindow(child) == doc) {
            return child;
        }
    }
    return nullptr;
}

void FindSelectedSegment() {
    // Cleared first, so each early return and a search without a find leave an empty record and no
    // old pointers.
    SelectedSegment = {};
    Document* doc = g_App.currentDocument;
    if (!doc || !doc->activeLayer) {
        return;
    }
    for (PlanObject* obj = doc->activeLayer->FirstObject; obj && !SelectedSegment.hit; obj = obj->Next) {
        // The object found may be a descendant of obj, and its own points are searched, not those
        // of obj.
        PlanObject* found = FindSelectedDescendant(obj);
        if (!found) {
            continue;
        }
        PathPoint* first = nullptr;
        PathPoint* second = nullptr;
        for (PathPoint* p = found->FirstPoint; p && p->Next; p = p->Next) {
            // Takes the first two neighbouring points that are both selected: with B and C
            // selected in A-B-C-D, the segment is B to C.
            if (p->Selected && p->Next->Selected) {
                first = p;
                second = p->Next;
                break;
            }
        }
        // The closing edge of a closed path is not a neighbouring pair in the list, so it is tried
        // separately, and after the others. It runs from the last point back to the first.
        if (!first && found->Closed && found->FirstPoint) {
            PathPoint* last = found->FirstPoint;
            while (last->Next) {
                last = last->Next;
            }
            // A path of one point would otherwise pair that point with itself.
            if (last != found->FirstPoint && last->Selected && found->FirstPoint->Selected) {
                first = last;
                second = found->FirstPoint;
            }
        }
        if (first) {
            SelectedSegment = {1, 1, first, second, found};
        }
    }
}

// Without a plan view, or while RunStateC is set, both the record and the flag keep their earlier
// values.
void UpdateSelectedSegmentInfo() {
    Document* doc = g_App.currentDocument;
    if (!g_Windows.planViewWindow || (doc && doc->settings && doc->settings->RunStateC)) {
        return;
    }
    FindSelectedSegment();
    g_App.segmentSelected = SelectedSegment.hit;
}

void ActivateDesignWindowHelper() {
    HWND parent = g_Windows.planViewWindow ? GetParent(g_Windows.planViewWindow) : nullptr;
    if (!parent) {
        return;
    }
    if (HDC dc = GetDC(parent)) {
        NoOpDesignFrameHook(parent, dc);
        ReleaseDC(parent, dc);
    }
}

void NoOpDesignFrameHook(HWND, HDC) {}

// Acts on the current document, so the design to be closed must be active. The plan view is not in
// the list; Windows destroys it together with its parent. Clearing each handle lets a second call
// skip it.
void DestroyDesignChildWindows() {
    Document* doc = g_App.currentDocument;
    if (!doc) {
        return;
    }
    for (HWND* child : {&doc->statusWindow, &doc->scrollBars[0], &doc->scrollBars[1]}) {
        if (*child) {
            DestroyWindow(*child);
            *child = nullptr;
        }
    }
}

// Cases that break still reach DefMDIChildProcA, which needs messages such as WM_SIZE and
// WM_SYSCOMMAND for its own MDI work. Cases that return 0 end here.
LRESULT CALLBACK DesignWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CREATE:
        return CreateDesign(window);
    case WM_MDIACTIVATE:
        // Both windows involved in a switch get this message, and lParam names the one being
        // activated.
        if (reinterpret_cast<HWND>(lParam) == window) {
            ActivateDesign(window);
        } else {
            DeactivateDesign();
        }
        return 0;
    case WM_SIZE:
        LayoutDesignWindow(window, wParam);
        break;
    case WM_HSCROLL:
    case WM_VSCROLL:
        ScrollDesign(window, message, wParam);
        return 0;
    case WM_LBUTTONDOWN:
        PressDesignCorner(window, lParam);
        break;
    case WM_PAINT:
        if (GetUpdateRect(window, nullptr, FALSE)) {
            PAINTSTRUCT paint;
            HDC dc = BeginPaint(window, &paint);
            if (dc && g_App.currentDocument) {
                NoOpDesignFrameHook(window, dc);
            }
            EndPaint(window, &paint);
        }
        break;
    case WM_KEYDOWN:
        HandleKeyDown(wParam, lParam);
        break;
    case WM_KEYUP:
        HandleKeyUp(wParam, lParam);
        break;
    case WM_MOUSEMOVE:
    case WM_NCMOUSEMOVE:
        ClearToolHover();
        break;
    case WM_SYSCOMMAND:
        HandleDesignSysCommand(wParam);
        break;
    case WM_DESTROY:
        return 0;
    // A session end asks to save like a close; the caller destroys the window after a yes.
    case WM_QUERYENDSESSION:
    case WM_CLOSE:
        // Returning 0 keeps the window open for WM_CLOSE and refuses the session end for
        // WM_QUERYENDSESSION. After a yes the default procedure destroys the window for WM_CLOSE
        // and answers TRUE to the session query.
        if (!CloseDesign(window)) {
            return 0;
        }
        break;
    default:
        break;
    }
    return DefMDIChildProcA(window, message, wParam, lParam);
}
