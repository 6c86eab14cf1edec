// The commands of the Options, View and Help menus and the internal commands of the panes: the
// camera, the rendering styles, selection modes, units and colours.
#include <windows.h>
#include <commdlg.h>

#include <cstdio>

#include "core/app/app_state.h"
#include "core/base/language.h"
#include "core/win32/html_help.h"
#include "core/win32/message_box.h"
#include "workshop/app/workshop_ids.h"
#include "workshop/app/workshop_state.h"
#include "workshop/commands/dispatcher.h"
#include "workshop/commands/view_state.h"
#include "workshop/document/document_window.h"
#include "workshop/draw2d/wire_frame.h"
#include "workshop/frame/frame_window.h"
#include "workshop/library/library_panel.h"
#include "workshop/model/bounds.h"
#include "workshop/model/document.h"
#include "workshop/model/editing_pending.h"
#include "workshop/model/operations.h"
#include "workshop/model/records.h"
#include "workshop/model/selection.h"
#include "workshop/model/texture_mapping.h"
#include "workshop/paint/apply_mode_menu.h"
#include "workshop/settings/settings_record.h"
#include "workshop/view/camera.h"
#include "workshop/view3d/gl_view.h"
#include "workshop/view3d/render_meshes.h"
#include "workshop/view3d/view_presentation.h"

namespace workshop {

// Carries out view, style, selection-mode, colour and window commands on the current design.
// HandleViewCommand receives them and often finishes by sending a further command to the frame;
// SendMessageA returns after that one is done, so the order of the sends matters. The shared state
// is g_Camera, g_View, g_Workshop and the design's settings, which must be changed before the
// redraw that shows them. FitViewToShapes sets the zoom and rotation origin, and
// ResetScrollPositions centres the workspace and clears part of that origin unless told to keep
// it.
ViewState g_View = {};

namespace {

// HTML Help commands of the help menu.
constexpr UINT kHelpTableOfContents = 1;  // HH_DISPLAY_TOC
constexpr UINT kHelpIndex = 2;            // HH_DISPLAY_INDEX

// Zoom limits of FitViewToShapes. The largest value is also the starting zoom when the shapes have
// no extent to divide by.
constexpr float kLargestFitZoom = 10.0f;
constexpr float kSmallestFitZoom = 0.01f;
constexpr float kLargestPreviewZoom = 50.0f;   // the object previews, which ignore detection

// One viewing direction with two command ids: `view` gives the flat 2D view and `camera` the same
// angles in perspective. Tilt and turn are in degrees, and `grid` is the command that selects the
// grid belonging to that direction.
struct CameraCommand {
    int view;
    int camera;
    float tilt;
    float turn;
    int grid;
};

constexpr CameraCommand kCameraCommands[] = {
    {IDM_WS_VIEW_TOP, IDM_WS_CAMERA_TOP, 90, 0, IDM_WS_FLOOR_GRID},
    {IDM_WS_VIEW_BOTTOM, IDM_WS_CAMERA_BOTTOM, 270, 0, IDM_WS_FLOOR_GRID},
    {IDM_WS_VIEW_LEFT, IDM_WS_CAMERA_LEFT, 0, 270, IDM_WS_SIDE_GRID},
    {IDM_WS_VIEW_RIGHT, IDM_WS_CAMERA_RIGHT, 0, 90, IDM_WS_SIDE_GRID},
    {IDM_WS_VIEW_FRONT, IDM_WS_CAMERA_FRONT, 0, 0, IDM_WS_FRONT_GRID},
    {IDM_WS_VIEW_BACK, IDM_WS_CAMERA_BACK, 0, 180, IDM_WS_FRONT_GRID},
};

void Repaint(HWND window) {
    if (window) {
        InvalidateRect(window, nullptr, TRUE);
    }
}

void RepaintDesignStrip() {
    if (CurrentDocument) {
        Repaint(CurrentDocument->MiscWindow);
    }
}

// Waits until the frame has dealt with the command, so callers can rely on its effects in the next
// line.
void Send(HWND frame, int command) {
    SendMessageA(frame, WM_COMMAND, command, 0);
}

void ShowToggleStrip(bool shown) {
    if (HWND strip = g_Frame.children[kToggleStripId]) {
        ShowWindow(strip, shown ? SW_SHOWNA : SW_HIDE);
    }
}

// Sets the angles and projection first, then rebuilds the rotation and fits the shapes, since the
// fit asks for the current view. The scroll reset comes last and goes through the command, which
// keeps the rotation origin the fit has just set.
void RunCameraCommand(HWND frame, const CameraCommand& command, bool camera) {
    ExitProfileMode(false);
    ShowToggleStrip(false);
    if (CurrentSettings()) {
        Send(frame, command.grid);
        Repaint(g_Workshop.toolbarWindow);
    }
    g_Camera.ViewTilt = command.tilt;
    g_Camera.ViewTurn = command.turn;
    g_Camera.PerspectiveFactor = 1.0f;
    if (camera) {
        g_Camera.PerspectiveView = true;
    } else {
        g_Camera.PerspectiveView = false;
        // A flat view drops the 3D tools; while TwoDViewActive is set, IDM_WS_3D_TOOLS does not
        // bring them back.
        if (g_Workshop.use3DTools) {
            g_Workshop.use3DTools = false;
            RepaintFrameChild(kDrawingToolsStripId);
        }
        g_View.TwoDViewActive = true;
    }
    SetupViewRotation();
    RepaintFrameChild(kToggleStripId);
    FreeRenderMeshes();
    RepaintFrameChild(kGridPlanesStripId);
    FitViewToShapes(true);
    Send(frame, IDM_WS_RESET_SCROLL);
}

// Puts zoom and angles back to fixed starting values, 1.0 with 20 and 330 degrees in perspective
// or 0.6 with 15 and 320 otherwise. A 2D view is left for perspective first, so it gets the
// perspective values.
void ResetView(HWND frame, DesignSettings* s) {
    if (s) {
        if (IsTwoDView()) {
            g_Camera.PerspectiveView = true;
        }
        const bool perspective = g_Camera.PerspectiveView;
        s->zoom = perspective ? 1.0f : 0.6f;
        s->cameraAngleA = perspective ? 20.0f : 15.0f;
        s->cameraAngleB = perspective ? 330.0f : 320.0f;
        g_Camera.ViewTilt = s->cameraAngleA;
        g_Camera.ViewTurn = s->cameraAngleB;
        g_Camera.PerspectiveFactor = 1.0f;
    }
    g_Workshop.use3DTools = true;
    RepaintFrameChild(kDrawingToolsStripId);
    Repaint(g_Workshop.toolbarWindow);
    RepaintFrameChild(kToggleStripId);
    g_Camera.RotationOrigin[0] = 0.0f;
    g_Camera.RotationOrigin[2] = 0.0f;
    // Sets the height from the settings after x and z were cleared; the fit below then replaces
    // all three coordinates.
    ApplyRotationElevation();
    // Either command also clears TwoDViewActive and shows the toggle strip again, which ends the
    // 2D state.
    Send(frame, g_Camera.PerspectiveView || IsTwoDView() ? IDM_WS_PERSPECTIVE : IDM_WS_ORTHOGRAPHIC);
    ResetScrollPositions();
    // Must follow ResetScrollPositions, which zeroes x and z of the rotation origin when
    // keepRotationOrigin is not set.
    FitViewToShapes(true);
    RepaintFrameChild(kBottomStripId);
}

// viewMode 1 is the wireframe picture and 2 the rendering. The command is sent when the mode
// really changes; the style is set here in either case, so coming from another style in the same
// mode works too.
void ShowWireFrame(HWND frame, DesignSettings* s) {
    if (s->viewMode != 1) {
        Send(frame, IDM_WS_SHOW_WIREFRAME_PICTURE);
    }
    s->trensaStyle = 0;
    s->renderStyle = 1;
    Repaint(g_Workshop.toolbarWindow);
    RefreshMenuState();
    RepaintDesignStrip();
    RedrawDesign();
}

void ShowShaded(HWND frame, DesignSettings* s) {
    s->trensaStyle = 0;
    if (s->viewMode != 2) {
        Send(frame, IDM_WS_SHOW_RENDERING);
    }
    // Set after the mode switch, as the final style before the redraw. The IDM_WS_TRENSA case
    // depends on this function having finished before it puts in its own style 7.
    s->renderStyle = 6;
    Repaint(g_Workshop.toolbarWindow);
    RefreshMenuState();
    RepaintDesignStrip();
    RedrawDesign();
}

// The Windows colour chooser started from an RGB16 colour; true with the choice in `colour`.
bool ChooseColour(RGB16* colour) {
    CHOOSECOLORA choose = {};
    choose.lStructSize = sizeof choose;
    choose.hwndOwner = CurrentSurface;
    choose.hInstance = reinterpret_cast<HWND>(g_App.programInstance);
    // 257 maps between 16 and 8 bits exactly at both ends: 65535 / 257 = 255 and 255 * 257 =
    // 65535. Values in between round down to a multiple, so 1000 becomes 3 and comes back as 771.
    choose.rgbResult = PALETTERGB(colour->Red / 257, colour->Green / 257, colour->Blue / 257);
    choose.lpCustColors = g_Workshop.customColours;
    choose.Flags = CC_RGBINIT | CC_FULLOPEN;
    if (!ChooseColorA(&choose)) {
        // Cancel leaves `colour` untouched, so callers may pass a field of the settings directly.
        return false;
    }
    *colour = {uint16_t(GetRValue(choose.rgbResult) * 257), uint16_t(GetGValue(choose.rgbResult) * 257),
               uint16_t(GetBValue(choose.rgbResult) * 257)};
    return true;
}

void ToggleElevationPane(HWND frame, const DesignSettings* s) {
    if (ProfileEditing()) {
        g_Frame.elevationPaneShown = false;
        return;
    }
    // The flag is flipped before the layout is worked out, so LayoutPanes runs with the new state
    // and the window's visibility already set.
    g_Frame.elevationPaneShown = !g_Frame.elevationPaneShown;
    if (HWND pane = g_Frame.children[kElevationPaneId]) {
        ShowWindow(pane, g_Frame.elevationPaneShown ? SW_SHOWNA : SW_HIDE);
    }
    LayoutPanes();
    if (s && s->repaintOnColourChange) {
        Repaint(g_Workshop.toolbarWindow);
    }
    RepaintFrameChild(kElevationToggleId);
    RefreshAfterSelectionChange();
    (void)frame;
}

void About() {
    char text[256];
    snprintf(text, sizeof text, "%s\n%s", g_Workshop.AppCaption,
             GetLocalizedString("The 3D object workshop of Quarn Domivo, version 15.0."));
    ShowMessageBox(nullptr, text, g_Workshop.AppCaption, MB_TASKMODAL | MB_ICONINFORMATION);
}

} // namespace

// Does nothing without a document, a surface and settings. Otherwise it drops the render meshes,
// centres the workspace in the window and updates the scroll bars after the new origin is in
// place.
void ResetScrollPositions() {
    const DesignSettings* s = CurrentSettings();
    HWND surface = CurrentSurface;
    if (!CurrentDocument || !surface || !s) {
        return;
    }
    FreeRenderMeshes();
    // FitViewToShapes may just have put the origin in the middle of the shapes. The
    // IDM_WS_RESET_SCROLL command sets this flag around its call so that the result is not lost.
    if (!g_View.keepRotationOrigin) {
        g_Camera.RotationOrigin[0] = 0.0f;
        g_Camera.RotationOrigin[2] = 0.0f;
    }
    RECT client;
    GetClientRect(surface, &client);
    const float* b = s->workspaceBounds;
    HDC dc = GetDC(surface);
    // Centres the workspace: with x from -500 to 500 and a client 800 wide the origin is -500 +
    // (1000 - 800) / 2 = -400, so the window spans -400 to 400.
    SetWindowOrgEx(dc, static_cast<int>(b[1] + (b[4] - b[1] - client.right) / 2.0f),
                   static_cast<int>(b[2] + (b[5] - b[2] - client.bottom) / 2.0f), nullptr);
    ReleaseDC(surface, dc);
    UpdateDesignScrollBars();
    InvalidateRect(surface, nullptr, TRUE);
}

void ApplyRotationElevation() {
    const Document* doc = CurrentDocument;
    if (doc && doc->CurrentLayer && doc->Settings) {
        // Negated because y grows downwards while an elevation counts upwards. FitViewToShapes
        // does the reverse when it stores the elevation.
        g_Camera.RotationOrigin[1] = -PlanUnitsToDisplay(doc->Settings->rotationElevation, doc->Settings, false);
    }
}

namespace {

// The box of the shapes a fit considers: the top-level shapes of the visible layers that have no
// undetectable point, only the selected ones when any of them is selected. False without one.
bool FitBox(const Document* doc, float box[6]) {
    // Takes two passes because a selected shape can come after unselected ones: the first finds
    // out whether anything is selected, the second measures. When the result is false nothing has
    // been added to the box, so callers must not use its values.
    bool any = false;
    bool selected = false;
    for (const Layer* layer = doc->FirstLayer; layer; layer = layer->next) {
        for (const PlanObject* shape = layer->visible ? layer->firstShape : nullptr; shape; shape = shape->next) {
            if (!HasUndetectablePoint(shape)) {
                any = true;
                selected = selected || HasSelectedPointDeep(shape);
            }
        }
    }
    ResetExtentBox(box);
    for (const Layer* layer = doc->FirstLayer; layer; layer = layer->next) {
        for (const PlanObject* shape = layer->visible ? layer->firstShape : nullptr; shape; shape = shape->next) {
            if (!HasUndetectablePoint(shape) && (!selected || HasSelectedPointDeep(shape))) {
                ExtendBoundsByShape(shape, selected, box, false);
            }
        }
    }
    return any;
}

bool IsFixedTwoDView(int16_t view) {
    // Relies on the ids of the six fixed views being consecutive, with kViewTop first and
    // kViewBack last.
    return view >= kViewTop && view <= kViewBack;
}

} // namespace

// Fits the zoom in a fixed 2D view when `zoomToo` is set, and moves the rotation origin in any
// view. Without a shape to fit, the zoom stays as it is and the origin falls back to a place
// derived from the workspace.
void FitViewToShapes(bool zoomToo) {
    DesignSettings* s = CurrentSettings();
    const Document* doc = CurrentDocument;
    if (!s || !doc) {
        return;
    }
    float box[6];
    const bool found = FitBox(doc, box);
    const int16_t view = GetCurrentViewId();
    if (found && zoomToo && IsFixedTwoDView(view)) {
        // box: min y, min x, min z, max y, max x, max z
        float width = box[4] - box[1];
        float height = box[5] - box[2];
        // The screen axes depend on the view: top and bottom show x by z, left and right show z by
        // y, front and back show x by y.
        if (view == kViewLeft || view == kViewRight) {
            width = box[5] - box[2];
            height = box[3] - box[0];
        } else if (view == kViewFront || view == kViewBack) {
            height = box[3] - box[0];
        }
        const float margin = g_IgnoreDetection ? 1.05f : 1.25f;
        width *= margin;
        height *= margin;
        RECT client = {};
        if (CurrentSurface) {
            GetClientRect(CurrentSurface, &client);
        }
        float clientWidth = static_cast<float>(client.right);
        float clientHeight = static_cast<float>(client.bottom);
        if (g_IgnoreDetection) {
            // With g_IgnoreDetection set the shorter side counts for both directions, so the fit
            // is made into a square.
            clientWidth = clientHeight = clientWidth < clientHeight ? clientWidth : clientHeight;
        }
        const float largest = g_IgnoreDetection ? kLargestPreviewZoom : kLargestFitZoom;
        // Starting at the largest zoom avoids a division by zero: a shape with no width is fitted
        // by its height alone, and a single point gets the limit.
        float zoom = largest;
        if (width > 0.0f) {
            zoom = clientWidth / width;
        }
        // The smaller ratio wins so that both directions fit. Shapes of 100 x 40 grow to 125 x 50
        // with the margin of 1.25; in a 1000 x 600 window the ratios are 8 and 12, and the zoom
        // becomes 8.
        if (height > 0.0f && clientHeight / height < zoom) {
            zoom = clientHeight / height;
        }
        // Without a surface the client size is 0 and so is the ratio, which the lower limit turns
        // into 0.01.
        s->zoom = zoom < kSmallestFitZoom ? kSmallestFitZoom : (zoom > largest ? largest : zoom);
    }
    if (found) {
        FitBox(doc, box);
        // The origin becomes the midpoint of the box: x from indexes 1 and 4, y from 0 and 3, z
        // from 2 and 5.
        g_Camera.RotationOrigin[0] = ScaleFloatByPrintScale(box[1] + (box[4] - box[1]) / 2.0f);
        g_Camera.RotationOrigin[1] = ScaleFloatByPrintScale(box[0] + (box[3] - box[0]) / 2.0f);
        g_Camera.RotationOrigin[2] = ScaleFloatByPrintScale(box[2] + (box[5] - box[2]) / 2.0f);
    } else {
        g_Camera.RotationOrigin[0] = 0.0f;
        // Index 0 is the smallest y, the top of the workspace. With -240 there the origin goes to
        // -60 in perspective and to -40 otherwise.
        g_Camera.RotationOrigin[1] = s->workspaceBounds[0] / (g_Camera.PerspectiveView ? 4.0f : 6.0f);
        g_Camera.RotationOrigin[2] = 0.0f;
    }
    // Keeps the stored elevation in step with the origin, so a later ApplyRotationElevation
    // returns to the same height.
    s->rotationElevation = -DisplayUnitsToPlan(g_Camera.RotationOrigin[1], s, false);
    InvalidateDesignView();
}

// Answers NotMine for any id when there is no document. Settings can be null even with a document,
// so cases that use them test `s` first. Some cases send other commands of this same switch; such
// a chain must not lead back to the case that started it.
CommandResult HandleViewCommand(const CommandContext& c) {
    HWND frame = c.frame;
    DesignSettings* s = c.settings;
    if (!c.doc) {
        return CommandResult::NotMine;
    }
    for (const CameraCommand& command : kCameraCommands) {
        if (c.id == command.view || c.id == command.camera) {
            RunCameraCommand(frame, command, c.id == command.camera);
            return CommandResult::Handled;
        }
    }
    if (c.id >= IDM_WS_PRECISION_FIRST && c.id <= IDM_WS_PRECISION_LAST && s) {
        // The command id itself is the stored value and also serves as the operation code below,
        // so renumbering the precision ids changes what the settings hold.
        s->displayPrecision = static_cast<int16_t>(c.id);
        SyncPrecisionFlags(s);
        ApplyOperationToSelection(c.firstLayer, true, c.id, s);
        RepaintFrameChild(kBottomStripId);
        RedrawDesign();
        return CommandResult::Handled;
    }
    if (c.id >= IDM_WS_TITLE_FIRST && c.id <= IDM_WS_TITLE_LAST && s) {
        s->titleMode = static_cast<int16_t>(c.id);
        SetDesignWindowTitle(s);
        return CommandResult::Handled;
    }
    switch (c.id) {
    case IDM_WS_RESET_VIEW:
        ResetView(frame, s);
        return CommandResult::Handled;
    case IDM_WS_RESET_SCROLL:
        // Set for this one call and cleared at once. Left on, it would stop a later ResetView from
        // clearing the origin in ResetScrollPositions.
        g_View.keepRotationOrigin = true;
        ResetScrollPositions();
        g_View.keepRotationOrigin = false;
        RepaintFrameChild(kBottomStripId);
        return CommandResult::Handled;
    case IDM_WS_2D_TOOLS:
        if (!ProfileEditing()) {
            g_Workshop.use3DTools = false;
            RepaintFrameChild(kDrawingToolsStripId);
            Repaint(g_Workshop.toolbarWindow);
            RepaintFrameChild(kToggleStripId);
        }
        return CommandResult::Handled;
    case IDM_WS_3D_TOOLS:
        ExitProfileMode(true);
        if (!g_View.TwoDViewActive) {
            g_Workshop.use3DTools = true;
            RepaintFrameChild(kDrawingToolsStripId);
            Repaint(g_Workshop.toolbarWindow);
            RepaintFrameChild(kToggleStripId);
        }
        return CommandResult::Handled;
    case IDM_WS_VIEW_TOOLBAR:
        g_Workshop.viewToolbarVisible = !g_Workshop.viewToolbarVisible;
        LayoutPanes();
        return CommandResult::Handled;
    case IDM_WS_RENDER_FINAL:
        if (!ProfileEditing() && s) {
            if (s->viewMode != 2) {
                Send(frame, IDM_WS_SHOW_RENDERING);
            }
            // Asked for before RenderScene so that this picture is drawn with it; presenting the
            // bitmap must wait until the scene has been rendered.
            RequestFinalQuality();
            RenderScene(g_Workshop.renderWindow, nullptr, true);
            PresentViewBitmap();
        }
        return CommandResult::Handled;
    case IDM_WS_QUALITY_LOW:
    case IDM_WS_QUALITY_HIGH:
    case IDM_WS_QUALITY_ULTRA:
    case IDM_WS_QUALITY_EXCELLENT: {
        static const int32_t kQualities[] = {4, 8, 15, 24};
        if (s) {
            // Indexed by the distance from the first id, so the four ids must be consecutive and
            // in the table's order: IDM_WS_QUALITY_ULTRA is at distance 2 and gives 15.
            s->finalQuality = kQualities[c.id - IDM_WS_QUALITY_LOW];
        }
        Send(frame, IDM_WS_RENDER_FINAL);
        return CommandResult::Handled;
    }
    case IDM_WS_TRENSA:
        if (!ProfileEditing() && s) {
            if (s->trensaStyle) {
                s->trensaStyle = 0;
                Send(frame, IDM_WS_SHADED);
            } else {
                // The shaded command comes first because it clears trensaStyle and sets
                // renderStyle to 6; sent later, it would undo the two assignments below. Choosing
                // the command again takes the other branch and ends in style 6.
                Send(frame, IDM_WS_SHADED);
                s->trensaStyle = 1;
                s->renderStyle = 7;
                Send(frame, IDM_WS_SHOW_RENDERING);
            }
            RepaintFrameChild(kFinalRenderStripId);
        }
        return CommandResult::Handled;
    case IDM_WS_WIREFRAME:
        if (s) {
            ShowWireFrame(frame, s);
        }
        return CommandResult::Handled;
    case IDM_WS_SHADED:
        if (!ProfileEditing() && s) {
            ShowShaded(frame, s);
        }
        return CommandResult::Handled;
    case IDM_WS_STYLE_2:
    case IDM_WS_STYLE_3:
    case IDM_WS_STYLE_4:
    case IDM_WS_STYLE_5:
        if (!ProfileEditing() && s) {
            if (s->viewMode != 2) {
                Send(frame, IDM_WS_SHOW_RENDERING);
            }
            if (g_Workshop.libraryCategory == 2) {
                g_Workshop.libraryCategory = 1;
            }
            // The four style ids must be consecutive: IDM_WS_STYLE_4 gives 2 + 2 = 4.
            s->renderStyle = static_cast<int16_t>(2 + c.id - IDM_WS_STYLE_2);
            Repaint(g_Workshop.toolbarWindow);
            if (c.id == IDM_WS_STYLE_2) {
                RefreshMenuState();
                RepaintDesignStrip();
            }
            RedrawDesign();
        }
        return CommandResult::Handled;
    case IDM_WS_SHOW_WIREFRAME_PICTURE:
        if (s) {
            s->viewMode = 1;
            s->renderStyle = 1;
        }
        RedrawDesign();
        return CommandResult::Handled;
    case IDM_WS_SHOW_RENDERING:
        if (s) {
            // Clears the grid state that IDM_WS_GRID_STATE_A and IDM_WS_GRID_STATE_B set, so that
            // state does not outlast a switch to the rendering.
            s->viewState = 0;
            s->viewMode = 2;
            RepaintFrameChild(kLibraryEntriesId);
            // Point selection goes with the wireframe picture, so entering the rendering returns
            // to object selection. IDM_WS_POINT_SELECTION keeps the same rule from its side by
            // switching to wireframe first.
            if (s->pointSelection) {
                Send(frame, IDM_WS_OBJECT_SELECTION);
            }
        }
        RedrawDesign();
        return CommandResult::Handled;
    case IDM_WS_PERSPECTIVE:
    case IDM_WS_PERSPECTIVE_FLAT:
        ExitProfileMode(true);
        FreeRenderMeshes();
        g_Camera.PerspectiveView = true;
        RedrawDesign();
        g_View.TwoDViewActive = false;
        ShowToggleStrip(true);
        RepaintFrameChild(kGridPlanesStripId);
        return CommandResult::Handled;
    case IDM_WS_ORTHOGRAPHIC:
        // Cached meshes are dropped before the projection changes, so the redraw below does not
        // reuse those made for the previous view.
        FreeRenderMeshes();
        g_Camera.PerspectiveView = false;
        ShowViewLayer(nullptr);
        RedrawDesign();
        g_View.TwoDViewActive = false;
        ShowToggleStrip(true);
        RepaintFrameChild(kGridPlanesStripId);
        return CommandResult::Handled;
    case IDM_WS_PLANAR_MAPPING:
    case IDM_WS_SURFACE_MAPPING:
        if (!ProfileEditing()) {
            if (c.id == IDM_WS_SURFACE_MAPPING) {
                // Runs before the two operations so that the mapping box is ready when they start.
                // The undo step is pushed last, once the design holds the new mapping.
                ComputeMappingBox();
            }
            ApplyDuplicateOperation(c.firstLayer, c.id, s);
            ApplyOperationToSelection(c.firstLayer, true, c.id, s);
            RedrawDesign();
            PushCommandUndo(c.id == IDM_WS_PLANAR_MAPPING ? "Planar Mapping" : "Surface Mapping");
        }
        return CommandResult::Handled;
    case IDM_WS_OBJECT_SELECTION:
        if (s && s->pointSelection) {
            ApplyOperationToSelection(c.firstLayer, true, kOpSelectWhole, nullptr);
            // Called once before and once after pointSelection changes, so the first call works
            // under the old mode and the second under the new. Moving the assignment outside the
            // pair would make both work under the same mode.
            InvertSelectionMarkers(c.firstLayer, true);
            s->pointSelection = 0;
            InvertSelectionMarkers(c.firstLayer, true);
            RepaintDesignStrip();
            RedrawDesign();
        }
        return CommandResult::Handled;
    case IDM_WS_POINT_SELECTION:
        if (s && !s->pointSelection) {
            if (s->viewMode != 1) {
                Send(frame, IDM_WS_WIREFRAME);
            }
            InvertSelectionMarkers(c.firstLayer, true);
            s->pointSelection = 1;
            InvertSelectionMarkers(c.firstLayer, true);
            RepaintDesignStrip();
            RedrawDesign();
        }
        return CommandResult::Handled;
    case IDM_WS_DRAW_FROM_CORNER:
    case IDM_WS_DRAW_FROM_CENTER:
        if (s) {
            s->drawFromCenter = c.id == IDM_WS_DRAW_FROM_CENTER ? 1 : 0;
            RepaintDesignStrip();
        }
        return CommandResult::Handled;
    case IDM_WS_DISPLAY_CM:
    case IDM_WS_DISPLAY_DM:
    case IDM_WS_DISPLAY_M:
        // Kept in g_Workshop and not in the design's settings, so the choice holds across designs.
        // The stored value is the command id.
        g_Workshop.metricDisplayUnit = static_cast<int16_t>(c.id);
        RepaintFrameChild(kBottomStripId);
        RedrawDesign();
        return CommandResult::Handled;
    case IDM_WS_ROTATION_ORIGIN_VISIBLE:
        g_Workshop.rotationOriginVisible = !g_Workshop.rotationOriginVisible;
        RedrawDesign();
        return CommandResult::Handled;
    case IDM_WS_FIT_VIEW:
        FreeRenderMeshes();
        FitViewToShapes(true);
        // Safe to send after the fit because this command keeps the rotation origin.
        Send(frame, IDM_WS_RESET_SCROLL);
        return CommandResult::Handled;
    case IDM_WS_ABOUT:
        About();
        return CommandResult::Handled;
    case IDM_WS_HELP_CONTENTS:
        CallHtmlHelp(frame, g_Workshop.helpFilePath, kHelpTableOfContents, 0);
        return CommandResult::Handled;
    case IDM_WS_HELP_INDEX:
        CallHtmlHelp(frame, g_Workshop.helpFilePath, kHelpIndex, 0);
        return CommandResult::Handled;
    case IDM_WS_GRID_DIALOG_DONE:
        if (s && CurrentSurface) {
            // A smaller y is higher, so this catches an origin above the top of the workspace
            // after the box was rebuilt. With a top of -300 an origin at -400 moves to -100.
            if (g_Camera.RotationOrigin[1] < s->workspaceBounds[0]) {
                g_Camera.RotationOrigin[1] = s->workspaceBounds[0] / 3.0f;
            }
            ScrollDesignViewTo(s, 0.0f, 0.0f, false);
            Send(frame, IDM_WS_RESET_SCROLL);
        }
        return CommandResult::Handled;
    case IDM_WS_OBJECT_COLOUR:
        if (s) {
            RGB16 colour = {0, 0, 0};
            if (ChooseColour(&colour)) {
                DesignChangedFlag = false;
                g_View.currentObjectColour = colour;
                // Set before the operation runs, because the colour is not among the arguments
                // passed to it.
                g_CurrentPaintColour = colour;
                ApplyOperationToSelection(c.firstLayer, true, kOpPaintColour, s);
                RedrawDesign();
                PushCommandUndo("Object Color");
            }
        }
        return CommandResult::Handled;
    case IDM_WS_BACKGROUND_COLOUR:
        // The chooser edits the settings field in place; after a cancel it is unchanged and no
        // redraw follows.
        if (s && ChooseColour(&s->backgroundColour)) {
            RedrawDesign();
        }
        return CommandResult::Handled;
    case IDM_WS_FILL_COLOUR:
        if (s && ChooseColour(&s->fillColour)) {
            // The attribute set has its own copy of the fill colour and a flag that it applies, so
            // both are updated along with the settings.
            s->attributeSet.fillColour = s->fillColour;
            s->attributeSet.fillColourApplies = 1;
            RedrawDesign();
        }
        return CommandResult::Handled;
    case IDM_WS_RESET_COLOURS:
        if (s) {
            SetDefaultColorScheme(s, 0, true);
            RedrawDesign();
            PushCommandUndo("Reset Color Entries", true);
        }
        return CommandResult::Handled;
    case IDM_WS_ELEVATION_TOGGLE:
        ToggleElevationPane(frame, s);
        return CommandResult::Handled;
    case IDM_WS_ELEVATION_HIDE:
        // Pretending the pane is shown makes the toggle hide it, whatever its state was before.
        g_Frame.elevationPaneShown = true;
        ToggleElevationPane(frame, s);
        return CommandResult::Handled;
    case IDM_WS_GRID_STATE_A:
    case IDM_WS_GRID_STATE_B:
        if (s && s->viewMode != 1) {
            // Sent before the state is worked out, so the grid is switched while the wireframe
            // picture is current.
            Send(frame, IDM_WS_SHOW_WIREFRAME_PICTURE);
        }
        if (s) {
            const int16_t state = c.id == IDM_WS_GRID_STATE_A ? 2 : 1;
            // Choosing the active state again turns it off: from 1, IDM_WS_GRID_STATE_A gives 2,
            // and a second time gives 0. gridVisible follows, being 1 for either state and 0 for
            // none.
            s->viewState = s->viewState == state ? 0 : state;
            s->gridVisible = s->viewState != 0 ? 1 : 0;
            Repaint(g_Workshop.toolbarWindow);
            if (s->viewMode == 1) {
                RedrawDesign();
            }
        }
        return CommandResult::Handled;
    case IDM_WS_DISPATCHER_OPTION:
        if (s) {
            s->dispatcherOption = s->dispatcherOption ? 0 : 1;
        }
        RedrawDesign();
        return CommandResult::Handled;
    case IDM_WS_REDRAW_A:
    case IDM_WS_REDRAW_B:
        RedrawDesign();
        return CommandResult::Handled;
    case IDM_WS_APPLY_WRAP:
    case IDM_WS_APPLY_GROUPED:
    case IDM_WS_APPLY_MATCHING:
    case IDM_WS_APPLY_SINGLE:
    case IDM_WS_APPLY_SEGMENT:
        // The command id is the stored mode. Both the strip and the mode window are repainted so
        // that they show the same choice.
        g_Workshop.materialApplyMode = static_cast<int16_t>(c.id);
        RepaintFrameChild(kApplyModeStripId);
        RepaintFrameChild(kApplyModeWindowId);
        return CommandResult::Handled;
    case IDM_WS_LIBRARY_DISPLAY:
        ToggleTappelPlacement();
        if (HWND nav = LibraryNavWindow()) {
            InvalidateRect(nav, nullptr, TRUE);
        }
        return CommandResult::HandledUnreported;
    case IDM_WS_CASCADE:
        SendMessageA(FrameMdiClient(), WM_MDICASCADE, 0, 0);
        return CommandResult::HandledUnreported;
    case IDM_WS_TILE_HORIZONTAL:
        SendMessageA(FrameMdiClient(), WM_MDITILE, MDITILE_HORIZONTAL, 0);
        return CommandResult::HandledUnreported;
    case IDM_WS_ARRANGE_ICONS:
        SendMessageA(FrameMdiClient(), WM_MDIICONARRANGE, 0, 0);
        return CommandResult::HandledUnreported;
    case IDM_WS_TILE_VERTICAL:
        // The 0 here is the value of MDITILE_VERTICAL.
        SendMessageA(FrameMdiClient(), WM_MDITILE, 0, 0);
        return CommandResult::HandledUnreported;
    default:
        // Tells the caller that this handler has left the command alone.
        return CommandResult::NotMine;
    }
}

} // namespace workshop
