// The 3D menu's commands: the rendering mode and styles (with the 3D window's own commands), the
// display styles, shadows and reflections, the navigation modes and the standard camera places,
// the 2D view directions of the plan, lighting and the sun, saved views and animation.
#include "shell/command_families.h"

#include "building/roofs/roof_attachment_fits.h"
#include "building/roofs/skylight_refits.h"
#include "content/library_panes.h"
#include "core/app/app_state.h"
#include "core/base/language.h"
#include "core/edits/selection.h"
#include "core/geometry/angles.h"
#include "core/geometry/plane_geometry.h"
#include "core/ids/command_ids.h"
#include "core/ids/tool_ids.h"
#include "core/needs/needs_panels.h"
#include "core/needs/needs_plan_view.h"
#include "core/needs/needs_shell.h"
#include "core/records/document.h"
#include "core/records/layers.h"
#include "core/records/saved_view.h"
#include "core/settings/design_settings.h"
#include "core/units/plan_units.h"
#include "core/view/view_projection.h"
#include "core/win32/message_box.h"
#include "exchange/animation_paths.h"
#include "io/undo_ring.h"
#include "plan/dialogs/sun_position_dialogs.h"
#include "shell/elevation_mode.h"
#include "shell/preferences.h"
#include "shell/render_pane_window.h"
#include "shell/settings_dialogs.h"
#include "shell/shell_windows.h"
#include "shell/true_north.h"
#include "shell/view3d_window_commands.h"
#include "shell/view_operations.h"
#include "view3d/drawing/colour_shading.h"
#include "view3d/frame/frame_state.h"
#include "view3d/scene/scene_state.h"
#include "view3d/window/elevation_windows.h"
#include "view3d/window/render_bridge.h"
#include "view3d/lighting/light_switches.h"
#include "view3d/window/saved_views.h"
#include "view3d/window/scene_views.h"

namespace {

// Values of DesignSettings::NavigationMode; the camera fields that count depend on it.
constexpr int16_t kWalkThrough = 1, kFlyAround = 2, kAerial = 3;
constexpr float kBackdropDistance = 1000.0f;
constexpr float kEyeInset = 125.0f;
constexpr int16_t kWireframeStyle = 1, kSeeThroughStyle = 6;
constexpr uint8_t kDayNightAlert = 0;   // the AutoNightDay alert of the preferences

// Which side the elevation view's zoom applies to (1 front, 2 left, 3 back, 4 right; 0 none).
int16_t g_elevationZoomSide = 0;

// Both ends belong to the range. The command families tested with it rely on consecutive ids,
// since their handlers use the distance from the first id as an index or offset.
bool InRange(WORD id, WORD first, WORD last) {
    return id >= first && id <= last;
}

// Callers change the design first and store afterwards, so the step holds the result of the
// command.
void StoreStep(const char* caption) {
    StoreUndoState(GetLocalizedString(caption));
}

// IsWindowVisible also looks at the parents, so a 3D view inside a hidden pane counts as not
// visible.
bool View3DVisible() {
    return g_Windows.view3DWindow && IsWindowVisible(g_Windows.view3DWindow);
}

// RDW_UPDATENOW paints before the call returns. Code that sets a flag for a single frame depends
// on that.
void RedrawView3DNow() {
    if (g_Windows.view3DWindow) {
        RedrawWindow(g_Windows.view3DWindow, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    }
}

// The next frame of the 3D view is drawn anew, with a new display list when `list` is set.
void MarkStale(bool list) {
    g_App.view3DFrameStale = 1;
    if (list) {
        DeleteSceneDisplayList();
    }
}

// Changes only the stacking order; the active window and the keyboard focus stay where they are.
void MoveToTop(HWND window) {
    if (window) {
        SetWindowPos(window, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    }
}

void SetArrowCursorOf(HWND window) {
    if (window) {
        // The cursor belongs to the window class, so every window of that class gets the arrow.
        SetClassLongPtrA(window, GCLP_HCURSOR, reinterpret_cast<LONG_PTR>(LoadCursorA(nullptr, IDC_ARROW)));
    }
}

// Commands that act on the 3D view show it first instead of failing.
void EnsureView3D(HWND frame, const DesignSettings* s) {
    // SendMessageA returns only after the command has run, so the steps below come after the
    // attempt to show the window.
    if (g_Windows.pane3DWindow && g_Windows.view3DWindow && !IsWindowVisible(g_Windows.view3DWindow)) {
        SendMessageA(frame, WM_COMMAND, IDM_SHOW3D_WINDOW, 0);
    }
    MoveToTop(g_Windows.pane3DWindow);
    PositionFloatingPanel(s && s->ElevationViewShown ? 3 : 2);
}

// The sky backdrop turns with the camera: with the walk-through heading, or the orbit's angles.
void PlaceBackdrop(const DesignSettings* s) {
    float dx = 0.0f, dz = 0.0f;
    if (s->NavigationMode == kWalkThrough) {
        // In walk-through mode EyePosition[0] is the heading in degrees, not a coordinate. The
        // quarter turn is added before the conversion to radians: a heading of 180 becomes 270
        // degrees.
        PolarOffset(static_cast<float>((s->EyePosition[0] + 90.0) * kRadiansPerDegree), kBackdropDistance, &dx, &dz);
    } else {
        // The aerial view has no tilt of its own and counts as 90 degrees, straight down; its turn
        // is in ViewHeading instead of CameraHeading.
        const double first = s->NavigationMode == kAerial ? 90.0 : s->CameraTilt;
        const double second = s->NavigationMode == kAerial ? s->ViewHeading : s->CameraHeading;
        float ex = 0.0f, ez = 0.0f;
        // The tilt is applied first, and only its first component, ex, goes on as the distance for
        // the heading. The second is dropped, because the backdrop is placed at height 0.
        PolarOffset(static_cast<float>(first * kRadiansPerDegree), kBackdropDistance, &ex, &ez);
        PolarOffset(static_cast<float>(second * kRadiansPerDegree), ex, &dx, &dz);
    }
    UpdateBackdropIfShown(dx, 0.0f, dz);
}

// Half way up the working floor, in the display units of the camera.
float WalkEyeHeight(const DesignSettings* s) {
    // Without a design or a working floor the default floor height is used. A floor at 100 with a
    // height of 96 gives 148 plan units before the conversion.
    const Layer* floor = g_App.currentDocument ? g_App.currentDocument->activeLayer : nullptr;
    const float height = floor ? floor->Height : kDefaultFloorHeight;
    return PlanUnitsToDisplay(GetLayerBaseElevation(floor) + height / 2.0f, s, false);
}

// Switches between the three camera modes. The new mode has to be stored before the cursor and the
// backdrop are set, since PlaceBackdrop reads it.
void Navigate(HWND frame, DesignSettings* s, WORD id) {
    const int16_t mode = id == IDM_3D_WALK_THROUGH ? kWalkThrough : (id == IDM_3D_FLY_AROUND ? kFlyAround : kAerial);
    if (id == IDM_3D_WALK_THROUGH) {
        // Only walk-through leaves the elevation mode here.
        LeaveElevationMode();
    }
    if (mode != kAerial) {
        g_elevationZoomSide = 0;
    }
    EnsureView3D(frame, s);
    if (mode == kAerial) {
        g_elevationZoomSide = 0;
    }
    // While the viewpoint tool is in use the plan view keeps that tool's cursor.
    if (id == IDM_3D_WALK_THROUGH && g_App.currentToolId != kViewpointTool) {
        SetArrowCursorOf(g_Windows.planViewWindow);
    }
    s->NavigationMode = mode;
    // The view takes the new mode's cursor; the select and eye-dropper tools keep theirs.
    SetViewCursorForTool();
    PlaceBackdrop(s);
    // The first frame is drawn at once from the display list that exists. Only then is the list
    // deleted, so the frame after it builds a new one.
    MarkStale(false);
    RedrawView3DNow();
    MarkStale(true);
    RedrawDesignViews();
}

// Left, Right, Front and Back View: the walk-through eye stands at the middle of that edge of the
// design area, 125 inside it, half way up the working floor, and looks across the design.
void LookFromSide(HWND frame, DesignSettings* s, WORD id) {
    // The elevation view turns to that side instead; the camera stays where it is.
    if (s->ElevationViewShown) {
        // The command id itself names the side.
        SetElevationDirection(static_cast<int16_t>(id));
        return;
    }
    // Shown by the menu's own command, as though the user had chosen it.
    if (!View3DVisible()) {
        SendMessageA(frame, WM_COMMAND, IDM_WINDOW_3D_VIEW, 0);
    }
    // The Z bounds serve as the second plan axis. Bounds of 0 and 2400 put the middle at 1200.
    const float midX = (s->BoundsMinX + s->BoundsMaxX) / 2.0f;
    const float midY = (s->BoundsMinZ + s->BoundsMaxZ) / 2.0f;
    struct Side {
        WORD id;
        float heading, aerialHeading;
    };
    static const Side kSides[] = {{IDM_3D_LEFT_VIEW, 270.0f, 0.0f}, {IDM_3D_RIGHT_VIEW, 90.0f, 180.0f},
                                  {IDM_3D_FRONT_VIEW, 0.0f, 270.0f}, {IDM_3D_BACK_VIEW, 180.0f, 90.0f}};
    // The row is the id's distance from Left View, so the rows must stay in the order of the
    // command ids.
    const Side& side = kSides[id - IDM_3D_LEFT_VIEW];
    // Must be tested before the mode is overwritten below; only a view that was aerial gets its
    // heading turned to match.
    if (s->NavigationMode == kAerial) {
        s->ViewHeading = side.aerialHeading;
    }
    // Element 0 is the heading; elements 1 and 2 are the position in the plan.
    s->EyePosition[0] = side.heading;
    switch (id) {
    // The inset is added at a minimum edge and subtracted at a maximum edge, so the eye lands
    // inside the bounds. With X from 0 to 2400 the left eye stands at 125 and the right one at
    // 2275.
    case IDM_3D_LEFT_VIEW: s->EyePosition[1] = s->BoundsMinX + kEyeInset, s->EyePosition[2] = midY; break;
    case IDM_3D_RIGHT_VIEW: s->EyePosition[1] = s->BoundsMaxX - kEyeInset, s->EyePosition[2] = midY; break;
    case IDM_3D_FRONT_VIEW: s->EyePosition[1] = midX, s->EyePosition[2] = s->BoundsMaxZ - kEyeInset; break;
    default: s->EyePosition[1] = midX, s->EyePosition[2] = s->BoundsMinZ + kEyeInset; break;
    }
    // A tilt left from earlier walking would spoil the level look across the design.
    s->EyeTilt = 0.0f;
    s->NavigationMode = kWalkThrough;
    SetViewCursorForTool();
    // The eye is placed half way up the floor being worked on, so the same command stands higher
    // when an upper floor is active.
    s->WalkthroughElevation = WalkEyeHeight(s);
    PlaceBackdrop(s);
    SetArrowCursorOf(g_Windows.planViewWindow);
    SetViewCursorForTool();
    g_elevationZoomSide = 0;
    PlaceBackdrop(s);
    MarkStale(true);
    RedrawDesignViews();
}

// Puts the walk-through, aerial, fly-around and elevation cameras back to their starting values
// but leaves NavigationMode alone, so the current mode continues from its default place.
void Reset3DView(HWND frame, DesignSettings* s) {
    Document* doc = g_App.currentDocument;
    EnsureView3D(frame, s);
    CollapseContentList();
    PositionFloatingPanel(s->ElevationViewShown ? 3 : 2);
    s->WalkthroughElevation = WalkEyeHeight(s);
    // Has to come before the value is zeroed below: the selection on the elevation's edit layer is
    // dropped only if the view had been moved from 0.
    if (s->ElevationView[1] != 0.0f && doc->elevEditLayer) {
        SetSelectionOnFloor(doc->elevEditLayer, kDeselectObjects, 0);
    }
    s->ElevationView[1] = 0.0f;
    s->ElevationView[2] = GetElevationVerticalCentre();
    s->ElevationView[3] = 1.0f;
    s->EyePosition[0] = 0.0f;
    s->ViewHeading = 270.0f;
    s->FlyAroundRadius = 2400.0f;
    s->CameraTilt = 20.0f;
    s->CameraHeading = 330.0f;
    s->FlyAroundDistance = 1500.0f;
    // The eye stands inside the maximum Z edge with heading 0, as in Front View.
    s->EyePosition[2] = s->BoundsMaxZ - kEyeInset;
    s->EyePosition[1] = 0.0f;
    s->EyeTilt = 0.0f;
    // Reads the angles set above, so it cannot be moved up.
    PlaceBackdrop(s);
    MarkStale(true);
    RedrawDesignViews();
    StoreStep("Reset 3D View");
}

// The plan view's own view directions: the plan from above or below, and the two turned views.
void SetPlanViewAngles(float pitch, float yaw, float factor, bool perspective) {
    g_ViewProjection.Pitch = pitch;
    g_ViewProjection.Yaw = yaw;
    g_ViewProjection.PerspectiveScale = factor;
    g_ViewProjection.Perspective = perspective ? 1 : 0;
}

void ShowPlanFromAboveOrBelow(Document* doc, DesignSettings* s, WORD id) {
    RevertToSelectTool(1);
    s->ViewPlane = 2;
    const bool top = id == IDM_TOP_VIEW;
    // A pitch of 90 looks down on the plan and 270 looks up at it from below; neither uses
    // perspective.
    SetPlanViewAngles(top ? 90.0f : 270.0f, 0.0f, top ? 1.0f : 6.0f, false);
    ResetViewToDesign();
    // Top View alone takes its zoom from PrintZoom, after the view has been reset.
    if (top) {
        s->PlanZoom = s->PrintZoom;
    }
    Layer* viewLayer = GetViewLayer(static_cast<int16_t>(id));
    // The floors are reset and the views redrawn here only if the direction leads to another view
    // layer.
    if (viewLayer != doc->viewLayer) {
        doc->viewLayer = viewLayer;
        ResetViewFloors(viewLayer);
        RedrawDesignViews();
    }
}

void ShowTurnedPlan(Document* doc, DesignSettings* s, WORD id) {
    RevertToSelectTool(1);
    // The close perspective changes only the angles and the factor: view plane, floors and
    // position stay as they are.
    if (id == IDM_CLOSE_PERSPECTIVE_VIEW) {
        SetPlanViewAngles(20.0f, 330.0f, 1.0f, true);
    } else {
        s->ViewPlane = 2;
        const bool perspective = id == IDM_PERSPECTIVE_VIEW;
        // Perspective View gives pitch 0 and yaw 315 with perspective on; Orthographic View gives
        // 20 and 330 with it off.
        SetPlanViewAngles(perspective ? 0.0f : 20.0f, perspective ? 315.0f : 330.0f, 6.0f, perspective);
        ResetViewFloors(doc->viewLayer);
        ResetViewToDesign();
    }
    RedrawDesignViews();
}

// Works on whichever flag the member pointer names. The flag is up only while the frame is
// painted, so the redraw has to be synchronous; a queued paint would find it already cleared.
void RenderOneFrameWith(uint8_t DesignSettings::*flag, DesignSettings* s) {
    s->*flag = 1;
    if (g_Windows.view3DWindow) {
        MarkStale(true);
        RedrawView3DNow();
    }
    s->*flag = 0;
}

// The shadow and the reflection commands both ask this, and both do nothing when it says no.
bool ShadowsAllowed(const DesignSettings* s) {
    return !s->TrensaMode && s->RenderStyle != kSeeThroughStyle && s->RenderStyle != kWireframeStyle;
}

void RedrawRenderStatusBar() {
    if (g_Windows.renderStatusBarWindow) {
        RedrawWindow(g_Windows.renderStatusBarWindow, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_ERASE);
    }
}

// Lights change how the scene is lit and not its shapes, so the display list is kept and only the
// frame is drawn anew.
void AfterLightingChange() {
    RedrawDesignViews();
    MarkStale(false);
    RedrawView3DNow();
}

// Adjust Lighting To DayTime or NightTime: the lights and every fixture's switch, after a question
// while its alert is on.
void AdjustLighting(DesignSettings* s, bool day) {
    // With the alert switched off there is no question and the change goes ahead.
    bool goOn = true;
    if (g_App.alertFlags[kDayNightAlert]) {
        const char* text = day ? "Performing this action will affect the 3D Lighting settings and turn all of the "
                                 "light fixture switches to the OFF position. Continue?"
                               : "Performing this action will affect the 3D Lighting settings and turn all of the "
                                 "light fixture switches to the ON position. Continue?";
        uint8_t showAgain = 1;
        goOn = ShowAlertQuestion(g_App.messageCaption, GetLocalizedString(text), &showAgain) == 1;
        // The "show again" choice is kept whichever way the question was answered, and it is
        // written out below before a refusal returns.
        g_App.alertFlags[kDayNightAlert] = showAgain;
    }
    WriteAlertMessageSettings();
    if (!goOn) {
        return;
    }
    // Day sets ambient light 1.12 and intensity 85, night 0.62 and 10. The sunlight switch is
    // turned on in both cases.
    s->AmbientLight = day ? 1.12f : 0.62f;
    s->AutoAdjustLight = 1;
    s->LightIntensity = static_cast<int16_t>(day ? 85 : 10);
    s->SunlightOn = 1;
    // The argument means "off": true for day turns the fixtures off, false for night turns them
    // on.
    SwitchAllLights(day);
    AfterLightingChange();
    UpdatePropertyPanel(1);
    // Only the night setting is passed on to the camera points of the animation paths.
    if (!day) {
        ApplyCameraToPathPoints(kCameraSunlight);
    }
    StoreStep(day ? "Daytime Auto Adjust" : "NightTime Auto Adjust");
}

// Like the lighting adjustment but without its question, and the light values stay as they are.
void SwitchFixtures(bool off) {
    SwitchAllLights(off);
    AfterLightingChange();
    UpdatePropertyPanel(1);
    StoreStep(off ? "Switch Light Fixtures Off" : "Switch Light Fixtures On");
}

// The render options sheet: the four quality values it may change decide what must be rebuilt.
void ShowRenderOptions(DesignSettings* s) {
    // Copied before the sheet opens, because the sheet writes into the same settings.
    const int32_t before[4] = {s->OpeningDetail[0], s->OpeningDetail[1], s->OpeningDetail[2], s->OpeningDetailB};
    if (ShowRenderOptionsSheet() <= 0) {
        return;
    }
    const int32_t after[4] = {s->OpeningDetail[0], s->OpeningDetail[1], s->OpeningDetail[2], s->OpeningDetailB};
    // Only the first value bears on custom skylights. A result above 0 from refitting them brings
    // up the message about removed roof attachments.
    if (before[0] != after[0] && RefitCustomSkylightsInDesign() > 0) {
        ShowRoofAttachmentsRemovedMessage();
    }
    bool changed = false;
    for (int i = 0; i < 4; i++) {
        changed = changed || before[i] != after[i];
    }
    // One differing value of the four is enough for a rebuild; other options need only the new
    // frame below.
    if (changed) {
        Rebuild3DScene();
    }
    // Reached after every accepted sheet, even if the four values are unchanged, since the sheet
    // can change other options.
    MarkStale(false);
    if (g_Windows.pane3DWindow) {
        RedrawWindow(g_Windows.pane3DWindow, nullptr, nullptr,
                     RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_ERASE | RDW_UPDATENOW);
    }
    RedrawDesignViews();
    StoreStep(g_App.renderMode == IDM_3D_RENDERING_MODE_PHOTO_REALISTIC_RENDERING ? "Photo Rendering Options"
                                                                                   : "Rendering Options");
}

void InformNoView(const char* text) {
    ShowMessageBox(nullptr, GetLocalizedString(text), g_App.messageCaption,
                   MB_OK | MB_ICONINFORMATION | MB_TASKMODAL);
}

// The view is created before its name is asked for, as the name dialog edits the view itself.
// Cancelling must therefore delete it again, or an unwanted view would stay in the design.
void SaveCurrentView(HWND frame, DesignSettings* s) {
    if (!View3DVisible()) {
        InformNoView("To save a view, open Ombrel and navigate to where you would like to save a view and then "
                     "select this option.");
        return;
    }
    SavedView3D* view = CreateSavedView();
    if (!view) {
        return;
    }
    if (!ShowViewNameDialog(frame, s, view)) {
        DeleteSavedView(view);
        return;
    }
    // Copies at most the size of the field and always ends the text, so a longer name is cut.
    lstrcpynA(s->LastViewName, view->Name, sizeof s->LastViewName);
}

// The command id decides whether the selected paths or all of them are played. Afterwards the view
// is drawn again, and the extents are computed before the cutaway thumb is placed.
void PreviewAnimation(WORD id) {
    RenderAnimationFrames(false, id == IDM_3D_ANIMATION_PREVIEW_SELECTED);
    MarkStale(false);
    RedrawView3DNow();
    ComputeSceneExtents();
    PositionCutawayThumb();
    if (g_Windows.pane3DWindow) {
        RedrawWindow(g_Windows.pane3DWindow, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    }
    RedrawDesignViews();
}

void ChangePathOrder() {
    if (CountAnimationPaths(0, 0, 0, nullptr) == 0) {
        ShowMessageBox(nullptr, GetLocalizedString("There are no animation paths in this design."),
                       g_App.messageCaption, MB_OK | MB_ICONWARNING | MB_TASKMODAL);
        return;
    }
    // An undo step is stored only if the organizer reports a change.
    if (ShowAnimationOrganizer()) {
        StoreStep("Organize Paths");
    }
}

// Gives the dialog's own result, or 0 or less when it cannot be run, which is why the caller tests
// for more than 0.
INT_PTR RunResourceDialog(const char* name, HWND owner, DLGPROC procedure) {
    HMODULE resources = g_App.resourceModule ? g_App.resourceModule : g_App.programInstance;
    return DialogBoxParamA(resources, name, owner, procedure, 0);
}

// Last stop of the dispatch: false means that neither this switch nor RunViewCommand's knows the
// id.
bool RunLightingCommand(HWND frame, DesignSettings* s, WORD id) {
    switch (id) {
    case IDM_3D_LIGHTING:
        // A cancelled dialog causes no redraw and no undo step. The light direction is worked out
        // before the views are redrawn with it.
        if (ShowLightingDialog(s)) {
            UpdateLightDirection();
            AfterLightingChange();
            StoreStep("3D Lighting");
            SetViewCursorForTool();
        }
        return true;
    case IDM_3D_PHOTO_REALISTIC_RENDERING_LIGHTING:
        if (RunResourceDialog("PHOTO_RENDER_LIGHTING", frame, PhotoLightingDlgProc) > 0) {
            AfterLightingChange();
            StoreStep("3D Lighting");
        }
        return true;
    case IDM_3D_SET_TRUE_NORTH_ANGLE:
        RunTrueNorthDialog(frame);
        return true;
    case IDM_3D_SET_GLOBAL_SUN_POSITION:
        if (RunSunPositionDialog(frame)) {
            UpdateLightDirection();
            AfterLightingChange();
            StoreStep("Global Sun Positioning");
        }
        return true;
    case IDM_3D_ADJUST_LIGHTING_TO_DAYTIME:
    case IDM_3D_ADJUST_LIGHTING_TO_NIGHTTIME:
        AdjustLighting(s, id == IDM_3D_ADJUST_LIGHTING_TO_DAYTIME);
        return true;
    case IDM_3D_ALL_LIGHT_FIXTURES_ON:
    case IDM_3D_ALL_LIGHT_FIXTURES_OFF:
        SwitchFixtures(id == IDM_3D_ALL_LIGHT_FIXTURES_OFF);
        return true;
    case IDM_3D_RENDERING_OPTIONS:
        ShowRenderOptions(s);
        return true;
    default:
        return false;
    }
}

bool RunViewCommand(HWND frame, Document* doc, DesignSettings* s, WORD id) {
    switch (id) {
    case IDM_3D_RENDERING_MODE_3D_RENDERING:
    case IDM_3D_RENDERING_MODE_PHOTO_REALISTIC_RENDERING:
        // The command id itself is kept as the mode; ShowRenderOptions compares against the same
        // id. It must be set before the pane is laid out and the setting written.
        g_App.renderMode = static_cast<int16_t>(id);
        LayoutRenderPane(g_Windows.pane3DWindow, 0);
        WriteRenderModeSetting();
        return true;
    case IDM_3D_3D_RENDERING_3D_SHADOWS:
        if (ShadowsAllowed(s)) {
            // Shadows are drawn for one frame on request; the next frame is without this flag
            // again.
            RenderOneFrameWith(&DesignSettings::ImageExportFlag, s);
            SetViewCursorForTool();
        }
        return true;
    case IDM_3D_3D_RENDERING_RENDER_REFLECTIONS:
        if (ShadowsAllowed(s) && g_Windows.view3DWindow) {
            MarkStale(true);
            // The same one-frame scheme as RenderOneFrameWith, with the request kept in the frame
            // state instead of the settings.
            g_Frame.reflectionsRequested = 1;
            RedrawView3DNow();
            g_Frame.reflectionsRequested = 0;
        }
        return true;
    case IDM_3D_3D_RENDERING_SHADOW_QUALITY_LOW:
    case IDM_3D_3D_RENDERING_SHADOW_QUALITY_HIGH:
        s->ShadowQuality = static_cast<int16_t>(id == IDM_3D_3D_RENDERING_SHADOW_QUALITY_LOW ? 0 : 5);
        RedrawRenderStatusBar();
        RedrawDesignViews();
        return true;
    case IDM_TOGGLE_HIDE_DOORS:
        s->HideDoorsIn3D = s->HideDoorsIn3D ? 0 : 1;
        // The doors are part of the built scene, so a redraw alone would not show the change.
        Rebuild3DScene();
        RedrawDesignViews();
        s->ViewStateA = 1;
        return true;
    case IDM_3D_WALK_THROUGH:
    case IDM_3D_FLY_AROUND:
    case IDM_3D_AERIAL_TOP_DOWN:
        Navigate(frame, s, id);
        return true;
    case IDM_3D_RESET_3D_VIEW:
        Reset3DView(frame, s);
        return true;
    case IDM_3D_WALK_THROUGH_ELEVATION:
        if (ShowWalkthroughElevationDialog(s)) {
            MarkStale(false);
            RedrawView3DNow();
            // The walk-through height is also given to the camera points of the animation paths;
            // the fly-around altitude below is not.
            ApplyCameraToPathPoints(kCameraEyeHeight);
        }
        return true;
    case IDM_3D_FLY_AROUND_ALTITUDE:
        if (ShowFlyAroundAltitudeDialog(s)) {
            MarkStale(false);
            RedrawView3DNow();
        }
        return true;
    case IDM_TOP_VIEW:
    case IDM_BOTTOM_VIEW:
        ShowPlanFromAboveOrBelow(doc, s, id);
        return true;
    case IDM_PERSPECTIVE_VIEW:
    case IDM_ORTHOGRAPHIC_VIEW:
    case IDM_CLOSE_PERSPECTIVE_VIEW:
        ShowTurnedPlan(doc, s, id);
        return true;
    case IDM_3D_SAVED_3D_VIEWS_SAVE_CURRENT_VIEW:
        SaveCurrentView(frame, s);
        return true;
    case IDM_UPDATE_VIEW:
        if (!View3DVisible()) {
            InformNoView("To update a saved view, open Ombrel and navigate to where you would like to save a view "
                         "and then select this option.");
        } else {
            UpdateSavedView();
            StoreStep("Update 3D View");
        }
        return true;
    case IDM_ORGANIZE_VIEWS:
        ShowSavedViewsDialog(s);
        // Stored whenever the dialog closes, whatever was done in it.
        StoreStep("Organize 3D Views");
        return true;
    case IDM_3D_ANIMATION_PREVIEW_SELECTED:
    case IDM_3D_ANIMATION_PREVIEW_ALL:
        PreviewAnimation(id);
        return true;
    case IDM_FILE_EXPORT_ANIMATION:
        ExportAnimationVideo();
        return true;
    case IDM_3D_ANIMATION_CHANGE_PATH_ORDER:
        ChangePathOrder();
        return true;
    default:
        return RunLightingCommand(frame, s, id);
    }
}

void SetDisplayStyle(DesignSettings* s, WORD id) {
    // Styles are numbered from 2 in the order of the commands; an id 4 past the first gives 6, the
    // value of kSeeThroughStyle.
    const int16_t style = static_cast<int16_t>(2 + (id - IDM_DISPLAY_STYLE_FIRST));
    // Done before the comparison, so choosing the current style again still drops the display
    // list.
    DeleteSceneDisplayList();
    if (s->RenderStyle == style) {
        return;
    }
    s->RenderStyle = style;
    // The last style needs the scene built anew and invalidates the 3D view itself, so it returns
    // before the lighter redraw below.
    if (id == IDM_DISPLAY_STYLE_LAST) {
        Rebuild3DScene();
        Invalidate3DView();
        return;
    }
    if (g_Windows.catalogToolbarWindow) {
        InvalidateRect(g_Windows.catalogToolbarWindow, nullptr, TRUE);
    }
    RedrawDesignViews();
}

void SetLens(DesignSettings* s, WORD id) {
    // One row for each lens command. The third command gives 38 and 45; the id is kept as well, to
    // tell which lens is set.
    static const float kLenses[5][2] = {{28, 35}, {33, 40}, {38, 45}, {43, 50}, {48, 55}};
    const int i = id - IDM_LENS_FIRST;
    s->ViewAngle = kLenses[i][0];
    s->FieldOfView = kLenses[i][1];
    s->ViewAngleCode = id;
}

void ZoomElevationSide(HWND frame, DesignSettings* s, WORD id) {
    // Translates the command order into side numbers: the second command is side 3, the back, and
    // the third is side 2, the left.
    static const int16_t kSides[4] = {1, 3, 2, 4};
    // Set before the dialog opens, so that the side is known while the zoom is being chosen.
    g_elevationZoomSide = kSides[id - IDM_ELEVATION_ZOOM_FRONT];
    EnsureView3D(frame, s);
    ShowElevationZoomDialog(s);
    RedrawDesignViews();
}

} // namespace

// The 3D window's own commands come first, as they do not need a design. The rest is sorted by id
// range, and single ids go on to RunViewCommand.
bool HandleView3DCommand(HWND frame, WORD id, LPARAM, const CommandSnapshot& snapshot) {
    if (HandleView3DWindowCommand(frame, id)) {
        return true;
    }
    Document* doc = g_App.currentDocument;
    DesignSettings* s = snapshot.settings;
    // Without a design the command counts as handled and does nothing.
    if (!doc || !s) {
        return true;
    }
    if (InRange(id, IDM_3D_LEFT_VIEW, IDM_3D_BACK_VIEW)) {
        LookFromSide(frame, s, id);
    } else if (InRange(id, IDM_DISPLAY_STYLE_FIRST, IDM_DISPLAY_STYLE_LAST)) {
        SetDisplayStyle(s, id);
    } else if (InRange(id, IDM_MOVEMENT_SPEED_SLOW, IDM_MOVEMENT_SPEED_ULTRA_FAST)) {
        // The speeds run upward from 6 in command order, so the slowest is 6 and the next is 7.
        s->MovementSpeed = static_cast<int16_t>(6 + (id - IDM_MOVEMENT_SPEED_SLOW));
    } else if (InRange(id, IDM_LENS_FIRST, IDM_LENS_LAST)) {
        SetLens(s, id);
    } else if (InRange(id, IDM_ELEVATION_ZOOM_FRONT, IDM_ELEVATION_ZOOM_RIGHT)) {
        ZoomElevationSide(frame, s, id);
    } else {
        // The result is not passed on: an id that nobody knows is also reported as handled.
        RunViewCommand(frame, doc, s, id);
    }
    return true;
}
