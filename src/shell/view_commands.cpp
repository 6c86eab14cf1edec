// The commands that change how the current design is shown rather than what it holds: the plan
// view's zoom and position, the grid, units and display options, the design-level dialogs, and the
// hand-off to the floor, colour and layout commands. The display options belong to the design and
// are saved with it, so most of them store an undo step.
#include "shell/command_families.h"

#include <initializer_list>

#include "content/library_panes.h"
#include "core/app/app_state.h"
#include "core/base/language.h"
#include "core/edits/command_walkers.h"
#include "core/edits/shared_attributes.h"
#include "core/ids/command_ids.h"
#include "core/needs/needs_plan_view.h"
#include "core/needs/needs_scene.h"
#include "core/needs/needs_shell.h"
#include "core/needs/needs_site.h"
#include "core/records/document.h"
#include "core/settings/design_settings.h"
#include "core/view/plan_zoom.h"
#include "core/view/view_projection.h"
#include "core/win32/draw_utils.h"
#include "core/win32/units_dialog.h"
#include "io/undo_ring.h"
#include "plan/dialogs/site_dialogs.h"
#include "plan/view/mezura.h"
#include "shell/frame_painting.h"
#include "shell/help_centres.h"
#include "shell/pane_layout.h"
#include "shell/plan_tabs.h"
#include "shell/preferences.h"
#include "shell/screen_colours.h"
#include "shell/settings_dialogs.h"
#include "shell/shell_windows.h"
#include "shell/tool_catalogue.h"
#include "shell/view_layout_commands.h"
#include "shell/view_operations.h"
#include "shell/working_floors.h"
#include "view3d/frame/frame_state.h"
#include "view3d/scene/scene_state.h"
#include "view3d/window/scene_views.h"

namespace {

// Carries out the commands that alter how the design is displayed, by changing its settings and
// then redrawing the windows that show them. HandleViewCommand offers an id first to the layout
// commands, which can run without a design, then to the floor, area, plan and colour commands, and
// last to RunDisplayCommand. The usual sequence there is to change the setting, redraw, and store
// an undo step, so that the step records the new state. Options kept for the whole program are
// written through the preference writers and store no step. Several tests rely on blocks of
// consecutive command ids.
constexpr float kResetZoom = 0.9f;
constexpr float kFitZoom = 0.6f;
// The choice ids map to neighbouring bits from bit 9 upwards: the first gives 512, the second 1024
// and the third 2048. Their order must therefore match the order of the flags in OptionFlags.
constexpr uint32_t kFirstChoiceBit = 1u << 9;

// Both ends are included, so a block of ids is described by its first and last member. An
// unrelated id numbered in between would be caught as well.
bool InRange(WORD id, WORD first, WORD last) {
    return id >= first && id <= last;
}

// The English caption is the key for the translated text. Callers change the settings before
// calling this, since the step is taken from the state at that moment.
void StoreStep(const char* caption) {
    StoreUndoState(GetLocalizedString(caption));
}

void RedrawNow(HWND window) {
    if (window) {
        RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    }
}

// The zoom commands keep the top view's copy of the zoom in step, which the plan view takes back
// whenever it returns to the top view.
void ResetPlanZoom(DesignSettings* s, float zoom) {
    // PlanZoom is in place before ResetViewToDesign runs, and PrintZoom is written after it, so
    // the copy ends up at `zoom` whatever the reset does with it.
    g_App.planScrollX = g_App.planScrollY = 0;
    s->PlanZoom = zoom;
    ResetViewToDesign();
    s->PrintZoom = zoom;
}

void ResetZoomToOne(DesignSettings* s) {
    s->PlanZoom = 1.0f;
    ResetViewToDesign();
    // In a side view the top view's copy is left alone and sideViewScale is reset instead. With
    // PrintZoom at 0.9, a reset made in a side view leaves 0.9 for the return to the top view.
    if (GetViewDirectionCommand() == IDM_TOP_VIEW) {
        s->PrintZoom = 1.0f;
    } else {
        g_Frame.sideViewScale = 1.0f;
    }
}

// Lot Properties may change the design area: the view scale is applied again and the plan view
// centred on the new area before it is fitted to the window.
void RunLotProperties(HWND frame, DesignSettings* s) {
    if (!ShowLotPropertiesDialog(s)) {
        return;
    }
    Document* doc = g_App.currentDocument;
    HWND plan = g_Windows.planViewWindow;
    ApplyViewScale(s, 0.0f, 0.0f, false);
    SetPlanViewOrigin(plan, s, 0.0f, 0.0f, false);
    if (plan) {
        RECT client;
        GetClientRect(plan, &client);
        // The plan's vertical axis is the design's Z axis, hence minY and maxY come from the Z
        // bounds.
        const float minX = s->BoundsMinX, minY = s->BoundsMinZ, maxX = s->BoundsMaxX, maxY = s->BoundsMaxZ;
        if (HDC dc = GetDC(plan)) {
            // Half the difference between the area and the window is added to the area's near
            // edge. With bounds from -1200 to 1200 and a client width of 800, that is (2400 - 800)
            // / 2 - 1200 = -400, so the window spans -400 to 400 around the centre 0. An area
            // smaller than the window gives a negative half, which centres it too.
            GdiSetWindowOrg(dc, static_cast<int>(((maxX - minX) - client.right) / 2 + minX),
                            static_cast<int>(((maxY - minY) - client.bottom) / 2 + minY));
            ReleaseDC(plan, dc);
        }
    }
    if (doc->scrollBars[0] && doc->scrollBars[1]) {
        UpdatePlanScrollRanges(doc->scrollBars[0], doc->scrollBars[1]);
    }
    // Sent and not posted, so the plan is already fitted, with its new zoom in the settings, when
    // the undo step is stored.
    SendMessageA(frame, WM_COMMAND, IDM_2D_FIT_TO_WINDOW, 0);
    StoreStep("Lot Properties");
}

// The design's own tool bar follows the grid and snap switches when it is shown.
void RedrawDesignToolBar(const Document* doc, const DesignSettings* s) {
    if (s->DocumentOptionB && doc->toolBarWindow) {
        RedrawWindow(doc->toolBarWindow, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN);
    }
}

void ToggleDesignToolBar(Document* doc, DesignSettings* s) {
    s->DocumentOptionB = s->DocumentOptionB ? 0 : 1;
    if (doc->toolBarWindow) {
        ShowWindow(doc->toolBarWindow, s->DocumentOptionB ? SW_SHOWNA : SW_HIDE);
    }
    // The design window is sent its own unchanged size, which makes it arrange its children again
    // now that the tool bar has appeared or gone. The width goes in the low word and the height in
    // the high word, as WM_SIZE expects.
    if (HWND designWindow = g_Windows.planViewWindow ? GetParent(g_Windows.planViewWindow) : nullptr) {
        RECT client;
        GetClientRect(designWindow, &client);
        SendMessageA(designWindow, WM_SIZE, SIZE_RESTORED, MAKELPARAM(client.right, client.bottom));
    }
}

// The three-way choice of the property panels: choosing the chosen one again chooses none.
void ToggleChoice(Layer* first, DesignSettings* s, WORD id) {
    const uint32_t bit = kFirstChoiceBit << (id - IDM_UNIT_CHOICE_FIRST);
    if (s->OptionFlags & bit) {
        s->OptionFlags &= ~bit;
        s->ChoiceCode = kChoiceCodeNone;
    } else {
        // The bits of the other choices are not touched here. ChoiceCode names the choice in
        // force, and it is set before SyncSettingsChoiceFlags is called and before the code is
        // passed on.
        s->OptionFlags |= bit;
        s->ChoiceCode = static_cast<int16_t>(id);
    }
    SyncSettingsChoiceFlags(s);
    // When the choice has been undone this passes kChoiceCodeNone, so the floors' objects and the
    // property template are given "none" along with the settings.
    ApplyObjectCommandToAllFloors(first, 1, s->ChoiceCode, s);
    s->PropertyTemplate.dimensionPlacement = s->ChoiceCode;
    s->PropertyTemplate.dimensionPlacementSame = 1;
    RedrawDesignViews();
}

// The command id itself serves as the style code. It goes to the settings, the template and the
// objects on the floors alike, so renumbering these ids would change the meaning of stored styles.
void SetDimensionEndStyle(Layer* first, DesignSettings* s, WORD id) {
    s->DimensionStyle = static_cast<int16_t>(id);
    s->PropertyTemplate.dimensionStyle = static_cast<int16_t>(id);
    s->PropertyTemplate.dimensionStyleSame = 1;
    SyncDimensionStyleFlags(s);
    ApplyObjectCommandToAllFloors(first, 1, id, s);
    RedrawDesignViews();
}

void ToggleCrossHairs(DesignSettings* s) {
    s->CrossHairsVisible = s->CrossHairsVisible ? 0 : 1;
    WriteCrossHairSetting();
    if (HWND plan = g_Windows.planViewWindow) {
        // This sets the cursor of the window class, so it applies to all windows of the plan
        // view's class and not just to this one.
        SetClassLongPtrA(plan, GCLP_HCURSOR, reinterpret_cast<LONG_PTR>(LoadCursorA(nullptr, IDC_ARROW)));
    }
}

void ShowScreenColors(DesignSettings* s) {
    if (!ShowScreenColorsDialog(s)) {
        return;
    }
    StoreStep("Screen Colors");
    RedrawDesignViews();
    WriteScreenColorSettings();
    if (HWND pane = g_Windows.toolWindows[kPatternPaneKind]) {
        RedrawWindow(pane, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN);
    }
    // The textures are let go before the frame is marked stale and painted, so the new frame
    // cannot draw with those made for the old colours.
    ReleaseTextures();
    g_App.view3DFrameStale = 1;
    RedrawNow(g_Windows.view3DWindow);
}

void ShowThemeColors(HWND frame, DesignSettings* s) {
    // The tool is dropped and the panes are put away before the dialog opens, and this stays so
    // when the user cancels it.
    RevertToSelectTool(1);
    CollapseContentList();
    HideFloatingPanes();
    if (!ShowThemeColorDialog(s)) {
        return;
    }
    StoreStep("Theme Color");
    WriteScreenColorSettings();
    RedrawDesignViews();
    const UINT everything = RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_FRAME | RDW_UPDATENOW;
    for (HWND window : {g_Windows.toolWindows[kPatternPaneKind], g_Windows.view3DWindow, frame,
                        g_Windows.pane3DWindow, g_Windows.planViewWindow, g_Windows.mdiClientWindow}) {
        // Windows that do not exist are skipped. RDW_UPDATENOW makes the others repaint one after
        // another in list order, with RDW_FRAME including their borders and captions.
        if (window) {
            RedrawWindow(window, nullptr, nullptr, everything);
        }
    }
}

void ToggleTraceImage(HWND frame, DesignSettings* s) {
    // There are three outcomes: a shown image is hidden, a hidden one with a path is shown, and
    // without a path the properties dialog is opened instead. The last returns early, so no
    // visibility step is stored for it.
    if (s->ShowDrevelImage) {
        s->ShowDrevelImage = 0;
    } else if (s->DrevelImagePath[0]) {
        s->ShowDrevelImage = 1;
    } else {
        SendMessageA(frame, WM_COMMAND, IDM_DESIGN_DREVEL_PROPERTIES, 0);
        return;
    }
    RedrawDesignViews();
    StoreStep("Drevel Image Visibility");
}

// The block from Foundation to Landscape counts up from 0, while Detail and Framing have the fixed
// numbers 8 and 9. The block must stay below 8 to keep the numbers distinct. Since 0 is a valid
// plan, -1 stands for any other id.
int PlanOfCommand(WORD id) {
    if (InRange(id, IDM_DESIGN_WORK_ON_PLAN_FOUNDATION, IDM_DESIGN_WORK_ON_PLAN_LANDSCAPE)) {
        return id - IDM_DESIGN_WORK_ON_PLAN_FOUNDATION;
    }
    if (id == IDM_DESIGN_WORK_ON_PLAN_DETAIL) {
        return 8;
    }
    return id == IDM_DESIGN_WORK_ON_PLAN_FRAMING ? 9 : -1;
}

// The commands of the plan view and of the design's display: true when the id was one of them.
bool RunDisplayCommand(HWND frame, WORD id, Document* doc, DesignSettings* s, Layer* first) {
    HWND plan = g_Windows.planViewWindow;
    switch (id) {
    case IDM_2D_RESET_2D_VIEW:
        ResetPlanZoom(s, kResetZoom);
        RedrawDesignViews();
        return true;
    case IDM_2D_FIT_TO_WINDOW:
        // The zoom is first put at 0.6 with the scroll position at zero, so the fitting starts
        // from the same state however the plan was zoomed before.
        ResetPlanZoom(s, kFitZoom);
        ZoomPlanToFit(plan);
        return true;
    case IDM_RESET_PLAN_ZOOM:
        ResetZoomToOne(s);
        return true;
    case IDM_2D_REFRESH:
        if (plan) {
            DeleteSceneDisplayList();
            RedrawDesignViews();
        }
        return true;
    case IDM_2D_SET_ZOOM:
        if (ShowPlanZoomDialog(s)) {
            RedrawDesignViews();
            StoreStep("Plan View Zoom");
        }
        return true;
    case IDM_DESIGN_PLAN_SCALE:
        if (ShowPlanScaleDialog(s)) {
            RedrawDesignViews();
            StoreStep("Plan Scale");
        }
        return true;
    case IDM_DESIGN_LOT_PROPERTIES:
        RunLotProperties(frame, s);
        return true;
    case IDM_2D_GRID_PROPERTIES:
        if (ShowGridPropertiesSheet()) {
            RedrawDesignViews();
            StoreStep("Grid Properties");
        }
        return true;
    case IDM_2D_GRID_VISIBLE:
        s->GridVisible = s->GridVisible ? 0 : 1;
        RedrawDesignToolBar(doc, s);
        RedrawDesignViews();
        StoreStep("Grid Visible");
        return true;
    case IDM_2D_SNAP_TO_GRID:
        // Snapping leaves the drawing as it is, so the design views are not redrawn as they are
        // for the grid's visibility.
        s->SnapToGrid = s->SnapToGrid ? 0 : 1;
        RedrawDesignToolBar(doc, s);
        StoreStep("Snap to Grid");
        return true;
    case IDM_GRID_DOT_STYLE:
    case IDM_GRID_LINE_STYLE:
        s->GridStyle = id == IDM_GRID_DOT_STYLE ? 2 : 1;
        RedrawDesignViews();
        StoreStep(id == IDM_GRID_DOT_STYLE ? "Grid Dot Style" : "Grid Line Style");
        return true;
    case IDM_TOGGLE_DRAW_FROM_CENTER:
        s->DrawFromCenter = s->DrawFromCenter ? 0 : 1;
        return true;
    case IDM_TOGGLE_TOOL_BAR:
        ToggleDesignToolBar(doc, s);
        return true;
    case IDM_DESIGN_UNIT_OF_MEASURE:
        if (RunMeasurementUnitsDialog(frame)) {
            StoreStep("Measurement Options");
        }
        return true;
    case IDM_READOUT_FORMAT:
        // The same dialog as for the unit of measure, but this command stores no undo step
        // whatever the dialog returns.
        RunMeasurementUnitsDialog(frame);
        return true;
    case IDM_2D_DIMENSION_PROPERTIES:
        ShowDimensionPropertiesDialog(s);
        return true;
    case IDM_2D_AUTOMATIC_DIMENSIONING:
    case IDM_2D_WINDOW_DOOR_CALLOUTS:
        if (plan) {
            // The reference picks the one flag to flip, so both commands share the code. Without a
            // plan window neither flag changes, though the command is still reported as handled.
            uint8_t& flag = id == IDM_2D_AUTOMATIC_DIMENSIONING ? s->AutoDimensions : s->OpeningCallouts;
            flag = flag ? 0 : 1;
            RedrawNow(plan);
            StoreStep(id == IDM_2D_AUTOMATIC_DIMENSIONING ? "Automatic Dimensioning" : "Window/Door Callouts");
        }
        return true;
    case IDM_2D_SHOW_TOPOGRAPHY_LINES:
        s->ShowTopographyLines = s->ShowTopographyLines ? 0 : 1;
        RedrawDesignViews();
        StoreStep("Show Topography Lines");
        return true;
    case IDM_2D_SHOW_MEZURA:
        ToggleMezura();
        return true;
    case IDM_CENTER_MEZURA:
        CenterMezura();
        return true;
    case IDM_2D_USE_ENHANCED_OBJECT_HIGHLIGHTING:
        // This option is held in g_App and written as a preference, so undo does not bring it back
        // and it applies to all designs.
        g_App.enhancedHighlighting = g_App.enhancedHighlighting ? 0 : 1;
        WriteEnhancedHighlightSetting();
        RedrawDesignViews();
        return true;
    case IDM_TOGGLE_CROSS_HAIRS:
        ToggleCrossHairs(s);
        return true;
    case IDM_2D_SCREEN_COLORS:
        ShowScreenColors(s);
        return true;
    case IDM_WINDOW_THEME_COLOR:
        ShowThemeColors(frame, s);
        return true;
    case IDM_DESIGN_DEFAULT_CEILING_HEIGHTS:
        if (ShowCeilingHeightsDialog(s, 1)) {
            // The scene is rebuilt before the views are redrawn, so that they show walls at the
            // new heights. The working elevation is refreshed last, from the first layer on.
            Rebuild3DScene();
            RedrawDesignViews();
            StoreStep("Default Ceiling Heights");
            RefreshWorkingElevation(s, first);
        }
        return true;
    case IDM_DESIGN_UPDATE_TOPOGRAPHY_GRID:
        RevertToSelectTool(1);
        RegenerateTopography(1, 1);
        RedrawDesignViews();
        return true;
    case IDM_DESIGN_SHOW_DREVEL_IMAGE:
        ToggleTraceImage(frame, s);
        return true;
    case IDM_DESIGN_DREVEL_PROPERTIES:
        ShowImageTraceDialog();
        RedrawDesignViews();
        return true;
    case IDM_DESIGN_PLANT_GROWTH_PROJECTION:
        if (ShowPlantGrowthDialog(s)) {
            StoreStep("Plant Growth Projection");
        }
        return true;
    case IDM_DESIGN_PLANTING_AGE:
        if (ShowPlantingAgeDialog(s)) {
            StoreStep("Planting Age");
        }
        return true;
    default:
        break;
    }
    // The remaining commands come in blocks whose position carries the choice, so they are matched
    // by range after the single ids.
    if (InRange(id, IDM_UNIT_CHOICE_FIRST, IDM_UNIT_CHOICE_LAST)) {
        ToggleChoice(first, s, id);
        return true;
    }
    if (InRange(id, IDM_PRECISION_FIRST, IDM_PRECISION_LAST)) {
        s->DisplayPrecision = static_cast<int16_t>(id);
        SyncPrecisionFlags(s);
        ApplyObjectCommandToAllFloors(first, 1, id, s);
        RedrawDesignViews();
        return true;
    }
    if (InRange(id, IDM_DIMENSION_END_STYLE_FIRST, IDM_DIMENSION_END_STYLE_LAST)) {
        SetDimensionEndStyle(first, s, id);
        return true;
    }
    if (InRange(id, IDM_TITLE_FILE_NAME, IDM_TITLE_WORKING_FLOOR)) {
        s->CommandCode = static_cast<int16_t>(id);
        SetDesignWindowTitle(s);
        return true;
    }
    return false;
}

} // namespace

// Returns the answer for the frame's own message handling. Apart from the layout and floor
// commands, which supply their own answer, the result is true.
bool HandleViewCommand(HWND frame, WORD id, LPARAM, const CommandSnapshot& snapshot) {
    bool result = true;
    if (HandleLayoutCommand(frame, id, &result)) {
        return result;
    }
    Document* doc = g_App.currentDocument;
    DesignSettings* s = snapshot.settings;
    // From here on a design is needed. Without one the command is dropped, but still answered with
    // true.
    if (!doc || !s) {
        return true;
    }
    if (InRange(id, IDM_DESIGN_WORK_ON_FLOOR_FIRST_FLOOR, IDM_2D_VIEW_WORKING_FLOOR_ONLY)) {
        return RunFloorCommand(id);
    }
    if (InRange(id, IDM_DESIGN_CALCULATE_AREA_FIRST_FLOOR, IDM_DESIGN_CALCULATE_AREA_THIRD_FLOOR)) {
        ShowFloorArea(id);
        return true;
    }
    const int plan = PlanOfCommand(id);
    if (plan >= 0) {
        // The old plan is kept because SwitchPlanPanes needs both numbers. Choosing Detail while
        // on plan 0, for example, calls it with 0 and 8.
        const int16_t previous = g_App.currentPlan;
        g_App.currentPlan = static_cast<int16_t>(plan);
        SwitchPlanPanes(previous, g_App.currentPlan);
        return true;
    }
    if (IsScreenColourCommand(id)) {
        RunScreenColourCommand(frame, id);
        return true;
    }
    // The return value is not used: an id that RunDisplayCommand does not know is answered with
    // true as well.
    RunDisplayCommand(frame, id, doc, s, snapshot.firstLayer);
    return true;
}
