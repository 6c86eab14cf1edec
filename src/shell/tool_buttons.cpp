// Tool selection and the tool-button window procedure: presses, holds, momentary buttons, the
// popup buttons, double-click options, the hover mark and the plan cursor of each tool.
#include "shell/tool_buttons.h"

#include "content/library_panes.h"
#include "content/plant_bar.h"
#include "core/app/app_state.h"
#include "core/base/memory.h"
#include "core/edits/command_walkers.h"
#include "core/edits/object_commands.h"
#include "core/edits/selection.h"
#include "core/edits/shared_attributes.h"
#include "core/ids/command_ids.h"
#include "core/needs/needs_panels.h"
#include "core/needs/needs_plan_view.h"
#include "core/needs/needs_selection.h"
#include "core/records/document.h"
#include "core/settings/design_settings.h"
#include "core/win32/message_box.h"
#include "core/win32/popup_menus.h"
#include "exchange/addon_guards.h"
#include "io/undo_ring.h"
#include "plan/dialogs/numeric_transform_dialogs.h"
#include "plan/dialogs/survey_coordinates.h"
#include "plan/selection/shared_property_panes.h"
#include "shell/elevation_mode.h"
#include "shell/frame_keys.h"
#include "shell/help_centres.h"
#include "shell/input_polling.h"
#include "shell/settings_dialogs.h"
#include "shell/shell_windows.h"
#include "shell/side_panes.h"
#include "shell/status_bar.h"
#include "shell/tool_button_painting.h"
#include "shell/tool_catalogue.h"
#include "shell/tool_panes.h"
#include "view3d/window/elevation_windows.h"
#include "view3d/window/scene_views.h"

namespace {

// Frame commands the buttons send.
constexpr WORD kNewDesignCommand = IDM_FILE_NEW;
constexpr WORD kWalkThroughCommand = IDM_3D_WALK_THROUGH;
constexpr WORD kFlyAroundCommand = IDM_3D_FLY_AROUND;
constexpr WORD kAerialViewCommand = IDM_3D_AERIAL_TOP_DOWN;
constexpr WORD kRenderFinalQualityCommand = IDM_3D_3D_RENDERING_RENDER_FINAL_QUALITY;
constexpr WORD kRenderOptionsCommand = IDM_3D_RENDERING_OPTIONS;
constexpr WORD kLightingCommand = IDM_3D_LIGHTING;
constexpr WORD kContractorsCommand = IDM_WINDOW_TASK_BAR_TRAINING_CENTER;
constexpr WORD kPlanLayoutCommand = IDM_PLAN_VIEW_LAYOUT;
constexpr WORD kSplitLayoutCommand = IDM_WINDOW_ELEVATION_VIEW;
constexpr WORD kShow3DCommand = IDM_SHOW3D_WINDOW;
constexpr WORD kWireColourCommand = IDM_3D_3D_RENDERING_COLOR_WIREFRAME;
constexpr WORD kWireTextureCommand = IDM_3D_3D_RENDERING_TEXTURED_WIREFRAME;
constexpr WORD kTrensaCommand = IDM_3D_3D_RENDERING_TRENSA;
constexpr WORD kTexturedCommand = IDM_3D_3D_RENDERING_TEXTURED;
constexpr WORD kFramingViewCommand = IDM_3D_3D_RENDERING_FRAMING;

// Items of the render-style popup.
constexpr UINT kWireColourItem = 10001;
constexpr UINT kWireTextureItem = 10002;
constexpr UINT kTrensaItem = 10003;
constexpr UINT kTexturedItem = 10004;
constexpr UINT kFramingItem = 10005;
// The RenderStyle value that both wireframe items share; g_App.texturedWire tells the coloured one
// from the textured one.
constexpr int16_t kWireFrameStyle = 1;

// Items of the photo-render style popup: the item ids are the frame commands they send.
constexpr UINT kFirstPhotoStyleItem = IDM_3D_PHOTO_REALISTIC_RENDERING_CONTOUR;

constexpr int16_t kDetailPlan = 8;
constexpr DWORD kHoldSafetyMilliseconds = 60000;   // a button "held" longer lost its release

// The highlight another window saved for ClearToolHover to remove.
HWND g_highlightWindow = nullptr;

// SendMessage returns only after the frame has handled the command, so globals set just before a
// call are in force while it runs, and the code after the call sees its results.
void SendFrameCommand(WORD id) {
    if (g_Windows.frameWindow) {
        SendMessageA(g_Windows.frameWindow, WM_COMMAND, id, 0);
    }
}

// UpdateWindow has the window paint before the call returns instead of waiting for the message
// loop. The press and hold loops below read no messages, so a button that was merely invalidated
// would keep its old look until they end. A null window is accepted, as there may be no previous
// button.
void RepaintNow(HWND window) {
    if (window) {
        InvalidateRect(window, nullptr, FALSE);
        UpdateWindow(window);
    }
}

// Both ends belong to the range.
bool InRange(int16_t id, int first, int last) {
    return id >= first && id <= last;
}

bool IsPlanPaneKind(int16_t kind) {
    return InRange(kind, kFoundationPaneKind, kDetailPaneKind) || kind == kFramingPaneKind;
}

// The walk starts at the first floor's layer; without an open document there is nothing to do.
void DeselectEverything() {
    if (g_App.currentDocument) {
        SetSelectionOnFloors(g_App.currentDocument->firstLayer, kDeselectObjects, 1);
    }
}

void SwitchCategoryTo(uint16_t category) {
    uint16_t previous = g_App.toolCategory;
    // The new category is stored before the switch runs, so whatever SwitchToolCategory calls
    // already reads it; the old one survives only as the argument.
    g_App.toolCategory = category;
    SwitchToolCategory(previous, category);
}

// Called before the navigation command is sent, so the flag is already 1 when the frame handles
// that command.
void SetNavigationFlag() {
    if (DesignSettings* settings = g_App.currentDocument ? g_App.currentDocument->settings : nullptr) {
        settings->NavigationFlagA = 1;
    }
}

// --- Immediate buttons ---------------------------------------------------------------------------

void RunImmediateTool(int16_t id) {
    switch (id) {
    case kResizeSegmentTool:
        RedrawDesignViews();
        DeselectEverything();
        break;
    case kAccessoryTool:
        // The accessories are the object row's third list (library category 5417).
        SetObjectRowChoice(2);
        SwitchCategoryTo(2);
        break;
    case kGreenTipsTool:
        DeselectEverything();
        g_App.greenTipMode = 1;
        UpdateGreenTips(nullptr);
        RedrawDesignViews();
        break;
    case kElevationDirectionTool: {
        int16_t previous = g_App.elevationDirection;
        // Stored before the tab changes, in the same order as in SwitchCategoryTo; the old
        // direction goes along as an argument.
        g_App.elevationDirection = 4;
        SelectElevationTab(previous, 4);
        break;
    }
    default:
        break;
    }
}

// --- Popup buttons ---------------------------------------------------------------------------------

struct BitmapItem {
    // The resource name of the item's picture in g_App.resourceModule.
    const char* bitmap;
    UINT id;
};

// The rows appear in the menu in this order, which is not the order of the item ids. The array's
// length sets the popup's item count, so a new row needs no other change there, but it does need a
// case in RunPopupTool.
const BitmapItem kRenderStyleItems[] = {
    {"RENDER_FRAMING", kFramingItem},   {"RENDER_WIRE_COLOR", kWireColourItem}, {"RENDER_WIRE_TEXTURE", kWireTextureItem},
    {"RENDER_TRENSA", kTrensaItem},     {"RENDER_TEXTURE", kTexturedItem},
};

const BitmapItem kPhotoStyleItems[] = {
    {"PHOTO_RENDER_CONTOUR", IDM_3D_PHOTO_REALISTIC_RENDERING_CONTOUR},
    {"PHOTO_RENDER_HATCH", IDM_3D_PHOTO_REALISTIC_RENDERING_HATCH},
    {"PHOTO_RENDER_MOSAIC", IDM_3D_PHOTO_REALISTIC_RENDERING_MOSAIC},
    {"PHOTO_RENDER_OILPAINT", IDM_3D_PHOTO_REALISTIC_RENDERING_OIL_PAINTING},
    {"PHOTO_RENDER_SHADED", IDM_3D_PHOTO_REALISTIC_RENDERING_SHADED},
    {"PHOTO_RENDER_STIPPLE", IDM_3D_PHOTO_REALISTIC_RENDERING_STIPPLE},
};

// The order of the tests settles which item wins when several settings are on: framing hides the
// render style, and wireframe hides TrensaMode. For example, with ShowFraming 0, RenderStyle 1 and
// texturedWire set, item 10002 is checked whatever TrensaMode holds.
UINT CheckedRenderStyleItem(const DesignSettings* settings) {
    if (settings->ShowFraming) {
        return kFramingItem;
    }
    if (settings->RenderStyle == kWireFrameStyle) {
        return g_App.texturedWire ? kWireTextureItem : kWireColourItem;
    }
    return settings->TrensaMode ? kTrensaItem : kTexturedItem;
}

// Opens a popup of picture items beside the button and returns the chosen item (0 none); -1 when
// the menu could not be made.
template <size_t N> int RunBitmapPopup(HWND button, const BitmapItem (&items)[N], bool separators, UINT checked) {
    HMENU menu = CreatePopupMenu();
    if (!menu) {
        return -1;
    }
    // Cleared first, so a picture that fails to load stays null and the cleanup below can tell
    // which handles to delete.
    HBITMAP bitmaps[N] = {};
    for (size_t i = 0; i < N; ++i) {
        bitmaps[i] = static_cast<HBITMAP>(LoadImageA(g_App.resourceModule, items[i].bitmap, IMAGE_BITMAP, 0, 0, 0));
        // A bitmap item refers to the handle and does not copy the picture, so the bitmaps have to
        // live until the menu is gone.
        AppendMenuA(menu, MF_BITMAP | (items[i].id == checked ? MF_CHECKED : MF_UNCHECKED), items[i].id,
                    reinterpret_cast<LPCSTR>(bitmaps[i]));
        // Separators go between items only: five items get four, with none after the last.
        if (separators && i + 1 < N) {
            AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
        }
    }
    RECT r;
    GetWindowRect(button, &r);
    // TPM_RETURNCMD hands the chosen id back and TPM_NONOTIFY keeps the menu from sending it to
    // the frame, so a command goes out only when the caller sends it. The menu starts one pixel
    // inside the button's right edge and is centred on its height: a button from y 100 to y 140
    // gives y 120.
    int choice = TrackButtonPopupMenu(menu, TPM_RETURNCMD | TPM_NONOTIFY | TPM_VCENTERALIGN, r.right - 1,
                                      (r.top + r.bottom) / 2, g_Windows.frameWindow, &r);
    DestroyMenu(menu);
    // DestroyMenu does not free the pictures of bitmap items, so they are deleted here, after the
    // menu that used them.
    for (HBITMAP bitmap : bitmaps) {
        if (bitmap) {
            DeleteObject(bitmap);
        }
    }
    return choice;
}

// The document and its settings are used without a test here; SelectTool has checked both before
// it gets this far.
void RunPopupTool(HWND button, int16_t id) {
    DesignSettings* settings = g_App.currentDocument->settings;
    if (id == kRenderStyleTool) {
        int choice = RunBitmapPopup(button, kRenderStyleItems, true, CheckedRenderStyleItem(settings));
        if (choice < 0) {
            return;      // the render style button stays the current tool
        }
        switch (choice) {
        case kWireColourItem: SendFrameCommand(kWireColourCommand); break;
        case kWireTextureItem: SendFrameCommand(kWireTextureCommand); break;
        case kTrensaItem: SendFrameCommand(kTrensaCommand); break;
        case kTexturedItem: SendFrameCommand(kTexturedCommand); break;
        case kFramingItem: SendFrameCommand(kFramingViewCommand); break;
        // A popup closed without a choice returns 0 and lands here: no command is sent, but the
        // Select tool still becomes current below.
        default: break;
        }
    } else {
        // PhotoRenderStyle is compared with the item ids, which are command ids, so an item is
        // checked only when the setting holds that item's command id.
        int choice = RunBitmapPopup(button, kPhotoStyleItems, false, static_cast<UINT>(settings->PhotoRenderStyle));
        // One test covers both the closed menu (0) and the menu that could not be made (-1). It
        // relies on the contour command having the lowest id in kPhotoStyleItems; an item with a
        // lower id would be ignored.
        if (choice >= static_cast<int>(kFirstPhotoStyleItem)) {
            SendFrameCommand(static_cast<WORD>(choice));
        }
    }
    RevertToSelectTool(1);
}

// --- Momentary buttons -----------------------------------------------------------------------------

void RunMomentaryAction(int16_t id, int16_t previousToolId, HWND button) {
    switch (id) {
    case kFloorButtonTool:
        ShowFloorPopup(button);
        return;
    case kWalkThroughTool:
        SetNavigationFlag();
        SendFrameCommand(kWalkThroughCommand);
        return;
    case kFlyAroundTool:
        SetNavigationFlag();
        SendFrameCommand(kFlyAroundCommand);
        return;
    case kAerialViewTool:
        SetNavigationFlag();
        SendFrameCommand(kAerialViewCommand);
        return;
    case kRenderFinalQualityTool:
        SendFrameCommand(kRenderFinalQualityCommand);
        return;
    case kRenderOptionsTool:
        SendFrameCommand(kRenderOptionsCommand);
        return;
    case kLightingTool:
        SendFrameCommand(kLightingCommand);
        return;
    // The photo-render buttons carry the ids of the commands they send.
    case IDM_3D_PHOTO_REALISTIC_RENDERING_RENDER_FINAL:
    case IDM_3D_PHOTO_REALISTIC_RENDERING_LIGHTING:
    case IDM_3D_RENDERING_OPTIONS:
        SendFrameCommand(static_cast<WORD>(id));
        return;
    case kPlantInventoryTool:
        // A toggle: 0 when the plant bar is on view, 1 when it is hidden or has no window yet.
        LayoutPlantBar(g_Windows.plantBarWindow && IsWindowVisible(g_Windows.plantBarWindow) ? 0 : 1);
        return;
    case kContractorsTabTool:
        // SelectTool has already put this button's id into currentToolId, so the tool that was
        // current before the press is restored before the frame handles the command.
        g_App.currentToolId = previousToolId;
        SendFrameCommand(kContractorsCommand);
        return;
    default:
        break;
    }
    // Tabs with a case of their own have returned above, so an id handled there never reaches
    // ShowSidePane, even if it lies within this range.
    if (InRange(id, kLibraryTabTool, kLastWebTabTool)) {
        ShowSidePane(id);
        return;
    }
    // The view-layout buttons of the frame (8201...), the frame's right pane (8210...) and the 3D
    // pane (8220...): plan alone, split, 3D over the plan with or without the 3D-pane flag.
    int layout = InRange(id, kFirstFrameLayoutTool, kLastFrameLayoutTool) ? id - kFirstFrameLayoutTool
                 : InRange(id, kFirstRightPaneLayoutTool, kLastRightPaneLayoutTool)
                     ? id - kFirstRightPaneLayoutTool
                     : id - kFirst3DPaneLayoutTool;
    // The three groups number their layouts alike, so the offset from the group's first id is
    // enough: 8212 is 8210 + 2 and gives layout 2. An id outside the first two groups is measured
    // from the third, and any offset other than 0 to 3 does nothing.
    switch (layout) {
    case 0:
        g_App.pane3DFlag = 0;
        SendFrameCommand(kPlanLayoutCommand);
        break;
    case 1:
        g_App.pane3DFlag = 0;
        SendFrameCommand(kSplitLayoutCommand);
        break;
    case 2:
        // Layouts 2 and 3 send the same command and differ only in this flag, which therefore has
        // to be set before the command goes out.
        g_App.pane3DFlag = 1;
        SendFrameCommand(kShow3DCommand);
        break;
    case 3:
        g_App.pane3DFlag = 0;
        SendFrameCommand(kShow3DCommand);
        break;
    default:
        break;
    }
}

// Follows the pointer until the button is released; true when it was released over the button
// (the client rectangle moved by one pixel, as the pressed look is drawn).
bool TrackMomentaryPress(HWND button, HDC dc) {
    RECT inside;
    GetClientRect(button, &inside);
    // For a button 40 pixels wide the accepted x runs from 1 to 40, so a release at x 0 counts as
    // outside.
    OffsetRect(&inside, 1, 1);
    DWORD start = GetTickCount();
    for (;;) {
        // The button state is read before the pointer's place. When the state shows the release,
        // the place read next is the one that decides whether the press counts.
        bool down = GetMouseButtonState();
        POINT pointer;
        GetCursorPos(&pointer);
        ScreenToClient(button, &pointer);
        DPtoLP(dc, &pointer, 1);
        bool over = PtInRect(&inside, pointer) != 0;
        // The unsigned difference stays right when the tick count wraps round to 0. A press that
        // reaches the time limit ends like a release at the pointer's present place.
        if (!down || GetTickCount() - start > kHoldSafetyMilliseconds) {
            return over;
        }
        // Gives up the processor between polls, which would otherwise keep a core busy for as long
        // as the button is held.
        Sleep(1);
    }
}

// Runs a momentary button; false when its device context could not be taken (the action is
// skipped and the caller goes on as for the other buttons).
bool RunMomentaryTool(HWND button, int16_t id, int16_t previousToolId) {
    HDC dc = GetWindowDC(button);
    if (!dc) {
        return false;
    }
    // The floor button opens its popup on the press itself; the other momentary buttons wait for
    // the release, and one that is dragged off before it cancels the action.
    bool released = id == kFloorButtonTool || TrackMomentaryPress(button, dc);
    if (released) {
        RunMomentaryAction(id, previousToolId, button);
    }
    // SelectTool made this button current before the action, so the Select tool is brought back
    // here, also after a cancelled press. Tools that are meant to stay current are left alone.
    if (!MomentaryToolStaysCurrent(id)) {
        RevertToSelectTool(1);
    }
    ReleaseDC(button, dc);
    return true;
}

// --- Hold to open the flyout -----------------------------------------------------------------------

void WaitForHold(HWND button) {
    // Returns at once if the button is already up, as after a quick click. Once the hold time has
    // passed the flyout opens with the button still down, so the user can slide to a flyout button
    // and let go there; ReleaseToolButton then takes the choice.
    DWORD start = GetTickCount();
    while (GetMouseButtonState()) {
        if (GetTickCount() - start >= kFlyoutHoldMilliseconds) {
            OpenToolFlyoutForButton(button);
            return;
        }
        Sleep(1);
    }
}

// Changes only the stacking order: the pane keeps its place and size, and the active window stays
// active.
void BringPaneToTop(HWND button) {
    SetWindowPos(GetParent(button), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

// The anchor button of the flyout that holds `button` takes the button's tool; returns the anchor
// (null when the flyout has none).
HWND ChooseFlyoutTool(HWND button) {
    // The flyout's button only supplies the tool id. The anchor takes that id over and is the
    // button that callers then select, so the tool stays on view after the flyout is hidden.
    const ToolPaneDescriptor* flyout = ToolPaneOf(GetParent(button));
    const ToolButton* chosen = ToolButtonOf(button);
    HWND anchor = flyout ? flyout->anchorButton : nullptr;
    if (!anchor || !chosen || !ToolButtonOf(anchor)) {
        return nullptr;
    }
    SetButtonTool(anchor, chosen->toolId);
    return anchor;
}

// After a press: the deselection and properties-page rules by the kind of the pane pressed.
void FollowPressInPanels(int16_t paneKind, int16_t toolId) {
    if (!g_App.currentDocument) {
        return;
    }
    // Runs after SelectTool, so toolCategory may already have been changed by the tool's own
    // action. In the select pane only the text-to-leader range and the animation path clear the
    // selection; a press in a plan pane clears it for every tool.
    bool selectPane = paneKind == kSelectPaneKind;
    if ((selectPane && (InRange(toolId, kTextTool, kLeaderDimensionTool) || toolId == kAnimationPathTool)) ||
        IsPlanPaneKind(paneKind)) {
        DeselectEverything();
    }
    // The accessory tool is left out because RunImmediateTool has just switched to category 2, and
    // switching to category 0 below would undo that.
    bool showsProperties = (selectPane && (g_App.toolCategory == 0 || toolId == kAnimationPathTool)) ||
                           ((IsPlanPaneKind(paneKind) || IsFlyoutKind(paneKind)) && toolId != kAccessoryTool);
    if (!showsProperties) {
        return;
    }
    // With manual update on and the content row not at 1, the category is kept and only the
    // property panel is updated.
    if (!g_App.manualUpdate || OpenContentRow() == 1) {
        SwitchCategoryTo(0);
    } else {
        UpdatePropertyPanel(0);
    }
}

} // namespace

void ApplyDetailLineProperties() {
    Document* doc = g_App.currentDocument;
    DesignSettings* settings = doc ? doc->settings : nullptr;
    if (!settings) {
        return;
    }
    // The order matters: the settings are first reset from the property template, and the command
    // then takes those settings to the objects on all floors. The pane is redrawn last.
    ResetSharedAttributes(settings, &settings->PropertyTemplate);
    ApplyObjectCommandToAllFloors(doc->firstLayer, 1, kSharedAttributesCommand, settings);
    RedrawPatternPane(&settings->PropertyTemplate);
}

void SetPlanCursorForTool(int16_t toolId) {
    if (!g_Windows.planViewWindow) {
        return;
    }
    // The slot is read only when PlanCursorSlotOfTool reports true, since it has no value before
    // that.
    CursorSlot slot;
    HCURSOR cursor = nullptr;
    if (PlanCursorSlotOfTool(toolId, &slot)) {
        cursor = g_Windows.cursors[slot];
        // Each step falls back to the next: the loaded cursor, the system cross for the crosshair
        // slot alone, then the arrow. The window class is therefore never given a null cursor.
        if (!cursor && slot == kCursorCrosshair) {
            cursor = LoadCursorA(nullptr, IDC_CROSS);
        }
    }
    if (!cursor) {
        cursor = LoadCursorA(nullptr, IDC_ARROW);
    }
    SetClassLongPtrA(g_Windows.planViewWindow, GCLP_HCURSOR, reinterpret_cast<LONG_PTR>(cursor));
    // The find tool shows the same cursor over the 3D view. SelectTool sets that window back to
    // the arrow at the next change of tool.
    if (toolId == kFindAppliedTool && g_Windows.view3DWindow) {
        SetClassLongPtrA(g_Windows.view3DWindow, GCLP_HCURSOR, reinterpret_cast<LONG_PTR>(cursor));
    }
}

void SelectTool(ToolButton* record, HWND button, UINT message, POINT) {
    if (!record || !g_App.programFolder) {
        return;
    }
    Document* doc = g_App.currentDocument;
    // The tests run in a fixed order, and the first that applies ends the press. An open add-on,
    // the workshop or the updater matters only with a document; without one the user is offered a
    // new design instead.
    if (doc && (AddonHoldsDesign() || g_App.workshopOpen)) {
        ConfirmCloseOpenAddon();
        return;
    }
    if (doc && g_App.updaterRunning) {
        ConfirmCloseUpdater();
        return;
    }
    if (!doc) {
        if (ShowMessageBox(g_Windows.frameWindow,
                           "No design windows are open.  To use these tools, you must either open an existing "
                           "design, or create a new design.  Would you like to create a new design?",
                           g_App.programCaption, MB_YESNO | MB_ICONQUESTION | MB_TASKMODAL) == IDYES) {
            SendFrameCommand(kNewDesignCommand);
        }
        return;
    }
    // A double-click passes through the tests and questions above but stops here, so it neither
    // changes the current tool nor runs an action.
    if (!doc->settings || message != WM_LBUTTONDOWN) {
        return;
    }
    const int16_t id = record->toolId;
    // Taken before currentToolId is overwritten below; RunMomentaryAction needs it to put the
    // former tool back.
    const int16_t previousToolId = g_App.currentToolId;
    // Pressing the current tool again skips the repaints and the cursor, but its action below
    // still runs. The block is also skipped while no button is current.
    if (id != g_App.currentToolId && g_Windows.currentToolButton) {
        if (g_Windows.view3DWindow) {
            SetClassLongPtrA(g_Windows.view3DWindow, GCLP_HCURSOR,
                             reinterpret_cast<LONG_PTR>(LoadCursorA(nullptr, IDC_ARROW)));
        }
        HWND previousButton = g_Windows.currentToolButton;
        // All three globals change before either repaint, because DrawToolButton compares the
        // button with them: the former button then comes out plain and the new one selected.
        g_App.currentToolId = id;
        g_Windows.currentToolButton = button;
        g_Windows.hoveredToolButton = button;
        RepaintNow(previousButton);
        RepaintNow(button);
        if (id == kRemovePointTool) {
            if (g_Windows.planViewWindow && g_Windows.cursors[kCursorRemovepoint]) {
                SetClassLongPtrA(g_Windows.planViewWindow, GCLP_HCURSOR,
                                 reinterpret_cast<LONG_PTR>(g_Windows.cursors[kCursorRemovepoint]));
            }
            RedrawDesignViews();
        } else if (id < kZoomTool || !doc->viewModeFlag) {
            // Tools below kZoomTool get their own cursor in either mode. From kZoomTool on, they
            // do so only while viewModeFlag is 0; otherwise the finger below is used.
            SetPlanCursorForTool(id);
        } else if (g_Windows.planViewWindow) {
            HCURSOR finger = g_Windows.cursors[kCursorFinger] ? g_Windows.cursors[kCursorFinger] : LoadCursorA(nullptr, IDC_HAND);
            SetClassLongPtrA(g_Windows.planViewWindow, GCLP_HCURSOR, reinterpret_cast<LONG_PTR>(finger));
        }
    }
    // Any other tool ends the green tips. The green tips tool itself is excluded because
    // RunImmediateTool is about to turn the mode on.
    if (g_App.greenTipMode && id != kGreenTipsTool) {
        g_App.greenTipMode = 0;
        UpdateGreenTips(nullptr);
    }
    // Without a floor the tool can become current, but none of the actions below run.
    if (!doc->firstLayer) {
        return;
    }
    switch (ToolBehaviourOf(id)) {
    case kImmediateTool:
        RunImmediateTool(id);
        break;
    case kPopupTool:
        RunPopupTool(button, id);
        break;
    case kMomentaryTool:
        // True means the press is finished, possibly with the Select tool current again, so the
        // detail step below is skipped. False goes on as for a drawing tool.
        if (RunMomentaryTool(button, id, previousToolId)) {
            return;
        }
        break;
    case kDrawingTool:
        break;
    }
    if (g_App.currentPlan == kDetailPlan && InRange(id, kFirstDetailTool, kLastDetailTool)) {
        ApplyDetailLineProperties();
    }
}

void OpenToolOptions(ToolButton* record, HWND button, UINT, POINT) {
    Document* doc = g_App.currentDocument;
    if (!record || !doc || !doc->settings) {
        return;
    }
    DesignSettings* settings = doc->settings;
    const int16_t id = record->toolId;
    switch (id) {
    case kSelectObjectsTool:
        // An undo state is stored only when the dialog reports a change, and after the redraw; a
        // cancelled dialog adds no step.
        if (ShowNumericMoveDialog()) {
            RedrawDesignViews();
            StoreUndoState("Move");
        }
        return;
    case kRotateTool:
        if (ShowNumericRotateDialog(kRotateTool)) {
            RedrawDesignViews();
            StoreUndoState("Rotate");
        }
        return;
    case kZoomTool:
        if (ShowPlanZoomDialog(settings)) {
            RedrawDesignViews();
        }
        return;
    case kWalkThroughTool:
        // Set before the dialog opens, so it stays 1 even if the dialog is cancelled.
        settings->NavigationFlagA = 1;
        if (ShowWalkthroughElevationDialog(settings)) {
            Invalidate3DView();
        }
        return;
    case kFlyAroundTool:
    case kAerialViewTool:
        settings->NavigationFlagA = 1;
        if (ShowFlyAroundAltitudeDialog(settings)) {
            Invalidate3DView();
        }
        return;
    case kFourPointRoofTool:
        ShowFourPointRoofToolDialog();
        return;
    case kThreePointRoofTool:
        ShowThreePointRoofToolDialog();
        return;
    case kPropertyLineTool:
        DialogBoxParamA(g_App.resourceModule, "BORNAVA_MAIN", g_Windows.frameWindow, SurveyCoordinatesDlgProc, 0);
        return;
    default:
        break;
    }
    if (InRange(id, kDimensionWallTool, kDiameterDimensionTool) || id == kElevationDimensionTool) {
        ShowDimensionPropertiesDialog(settings);
    } else if (InRange(id, kFirstSnapToolId, kLastSnapToolId) && g_Windows.currentSnapButton) {
        // A double-click on a snap button selects that snap mode and also locks it.
        g_App.snapMode = id;
        g_App.snapLocked = 1;
        SetCurrentSnapButton(button);
    }
}

HWND CurrentSnapButton() {
    return g_Windows.currentSnapButton;
}

void SetCurrentSnapButton(HWND button) {
    HWND previous = g_Windows.currentSnapButton;
    g_Windows.currentSnapButton = button;
    g_Windows.hoveredToolButton = button;
    // Repainted after the hover mark has moved on, so the former button is no longer drawn as
    // hovered.
    RepaintNow(previous);
    RepaintNow(button);
}

void ClearToolHover() {
    HideToolFlyout();
    if (HWND hovered = g_Windows.hoveredToolButton) {
        // Cleared before the repaint, since DrawToolButton would otherwise still find the button
        // hovered and draw its picture raised again.
        g_Windows.hoveredToolButton = nullptr;
        RepaintNow(hovered);
    }
    if (g_highlightWindow && g_App.hoverDrawn) {
        RECT r = g_App.hoverRect;
        // Widened by a pixel on each side so that the edges are redrawn too: 10,10,50,30 becomes
        // 9,9,51,31.
        InflateRect(&r, 1, 1);
        InvalidateRect(g_highlightWindow, &r, TRUE);
        UpdateWindow(g_highlightWindow);
    }
    g_highlightWindow = nullptr;
    g_App.hoverDrawn = 0;
    SetRectEmpty(&g_App.hoverRect);
}

HWND SavedHoverWindow() {
    return g_highlightWindow;
}

// A null window records that no highlight is drawn, and ClearToolHover then has nothing to erase.
void SaveHoverHighlight(HWND window, const RECT& rect) {
    g_highlightWindow = window;
    g_App.hoverRect = rect;
    g_App.hoverDrawn = window ? 1 : 0;
}

void HoverToolButton(HWND button) {
    // While another application is active, or without a plan view, moving over the buttons changes
    // nothing.
    if (!g_App.appActive || !g_Windows.planViewWindow) {
        return;
    }
    if (button != g_Windows.hoveredToolButton) {
        // The previous button keeps its mark until ClearToolHover: the pointer may be on its way
        // from a held button into the flyout below it.
        g_Windows.hoveredToolButton = button;
        // This paints the hop and so holds up the message loop for about kHoverHopMilliseconds in
        // most panes. The test above keeps further moves over the same button from starting it
        // again.
        RepaintNow(button);
    }
    const ToolButton* record = ToolButtonOf(button);
    if (record && ToolShowsStatusHelp(record->toolId)) {
        ShowMenuHelp(record->toolId);
    }
    g_App.justActivated = 0;
}

void PressToolButton(HWND button, POINT press) {
    if (g_App.popupDismissed) {
        // The press that closed the floor popup without a choice does nothing more.
        g_App.popupDismissed = 0;
        return;
    }
    BringPaneToTop(button);
    HideToolFlyout();
    // Read from the button under the pointer, before a flyout press is passed on to its anchor, so
    // FollowPressInPanels still gets the flyout's kind.
    const int16_t paneKind = PaneKindOfButton(button);
    const bool fromFlyout = IsFlyoutKind(paneKind);
    HWND pressed = button;
    if (fromFlyout) {
        pressed = ChooseFlyoutTool(button);
        if (!pressed) {
            return;
        }
    }
    ToolButton* record = ToolButtonOf(pressed);
    // For a flyout press this is the anchor with its newly chosen tool, so the anchor becomes the
    // current button rather than the one inside the flyout.
    SelectTool(record, pressed, WM_LBUTTONDOWN, press);
    if (record) {
        FollowPressInPanels(paneKind, record->toolId);
    }
    // A flyout button opens no further flyout. For a momentary tool the release has normally been
    // awaited already, and the wait ends at once.
    if (!fromFlyout) {
        WaitForHold(pressed);
    }
}

void ReleaseToolButton(HWND button, POINT press) {
    const int16_t paneKind = PaneKindOfButton(button);
    // Only a release over a flyout button chooses a tool here; ordinary buttons have done their
    // work on the press.
    if (!IsFlyoutKind(paneKind)) {
        return;
    }
    BringPaneToTop(button);
    HideToolFlyout();
    // The flyout is hidden by now, so the content pane and its children are painted immediately,
    // before the new tool is selected.
    if (paneKind >= 81 && paneKind <= 84 && g_Windows.contentPaneWindow) {
        RedrawWindow(g_Windows.contentPaneWindow, nullptr, nullptr,
                     RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
    }
    HWND anchor = ChooseFlyoutTool(button);
    if (!anchor) {
        return;
    }
    ToolButton* record = ToolButtonOf(anchor);
    // Passed as a press although the button has just been released, because SelectTool ignores
    // every other message. The record cannot be null: ChooseFlyoutTool returns an anchor only if
    // it has one.
    SelectTool(record, anchor, WM_LBUTTONDOWN, press);
    if (record->toolId != kSkylightTool) {
        UpdatePropertyPanel(1);
    }
}

void DoubleClickToolButton(HWND button, POINT press) {
    ToolButton* record = ToolButtonOf(button);
    switch (PaneKindOfButton(button)) {
    // In these panes a double-click updates the property panel; everywhere else it opens the
    // options of the tool.
    case 10: case 11: case 12: case 13: case 15: case 17: case 18: case kFramingPaneKind:
        if (g_App.popupDismissed) {
            g_App.popupDismissed = 0;
            return;
        }
        BringPaneToTop(button);
        SelectTool(record, button, WM_LBUTTONDBLCLK, press);
        UpdatePropertyPanel(1);
        return;
    default:
        OpenToolOptions(record, button, WM_LBUTTONDBLCLK, press);
        return;
    }
}

LRESULT CALLBACK ToolPaneWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // The casts to short keep the sign, so a point left of or above the button stays negative
    // instead of becoming a large positive number.
    POINT point = {static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
    switch (message) {
    case WM_PAINT: {
        RECT update;
        if (!GetUpdateRect(window, &update, FALSE)) {
            return 0;
        }
        PAINTSTRUCT paint;
        // BeginPaint and EndPaint mark the area as painted, without which WM_PAINT would keep
        // coming. The drawing itself goes through a window context, which is not limited to the
        // update area, so the whole button is painted each time.
        BeginPaint(window, &paint);
        if (const ToolButton* record = ToolButtonOf(window)) {
            HDC dc = GetWindowDC(window);
            DrawToolButton(dc, record, window);
            ReleaseDC(window, dc);
        }
        EndPaint(window, &paint);
        return 0;
    }
    case WM_ERASEBKGND:
        // Reports the background as erased; DrawToolButton covers it, and erasing first would
        // flicker.
        return 1;
    case WM_KEYDOWN:
        HandleKeyDown(wParam, lParam);
        return 0;
    case WM_MOUSEMOVE:
        HoverToolButton(window);
        return 0;
    case WM_LBUTTONDOWN:
        PressToolButton(window, point);
        return 0;
    case WM_LBUTTONUP:
        ReleaseToolButton(window, point);
        return 0;
    case WM_LBUTTONDBLCLK:
        DoubleClickToolButton(window, point);
        return 0;
    case WM_NCDESTROY:
        // The overload with one argument, not the mouse handler above. WM_NCDESTROY is the last
        // message a window gets, and it still goes on to DefWindowProc.
        ReleaseToolButton(window);
        break;
    default:
        break;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}
