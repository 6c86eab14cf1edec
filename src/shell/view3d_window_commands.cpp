// The frame commands that show the 3D view or put the plan back, switch the 3D rendering style,
// render a final-quality frame and print the 3D view.
#include "shell/view3d_window_commands.h"

#include "building/generation/floor_regeneration_walks.h"
#include "content/library_panes.h"
#include "content/palette_bar.h"
#include "content/plant_bar.h"
#include "core/app/app_state.h"
#include "core/ids/command_ids.h"
#include "core/needs/needs_plan_view.h"
#include "core/needs/needs_site.h"
#include "core/records/document.h"
#include "core/records/palettes.h"
#include "core/settings/design_settings.h"
#include "exchange/animation_paths.h"
#include "exchange/paper_models.h"
#include "shell/elevation_mode.h"
#include "shell/pane_layout.h"
#include "shell/render_pane_window.h"
#include "shell/shell_windows.h"
#include "view3d/frame/frame_state.h"
#include "view3d/frame/view_images.h"
#include "view3d/scene/scene_state.h"
#include "view3d/window/elevation_windows.h"
#include "view3d/window/render_bridge.h"
#include "view3d/window/scene_views.h"

namespace {

// Turns the window, style, render and print commands of the 3D view into changes of shared state
// followed by a layout or a repaint. HandleView3DWindowCommand picks a helper by id, and the
// helpers write the mode into the design's settings, g_App or g_Frame before they call the layout
// or drawing code that follows. Some commands build on others by sending WM_COMMAND back to the
// frame; SendMessageA returns when that command is done, so the next step can count on its
// outcome. A forced frame drops the display list and marks the frame stale before the window is
// painted.
constexpr WORD kPlanView2D = IDM_WINDOW_2D_PLAN_VIEW;
constexpr WORD kPlanViewLayout = IDM_PLAN_VIEW_LAYOUT;
constexpr WORD kSplitView = IDM_WINDOW_SPLIT_2D_3D_VIEW;
constexpr WORD kView3D = IDM_WINDOW_3D_VIEW;
constexpr WORD kView3DFromSavedView = IDM_SHOW3D_WINDOW;
constexpr WORD kColourWireframe = IDM_3D_3D_RENDERING_COLOR_WIREFRAME;
constexpr WORD kTexturedWireframe = IDM_3D_3D_RENDERING_TEXTURED_WIREFRAME;
constexpr WORD kTrensa = IDM_3D_3D_RENDERING_TRENSA;
constexpr WORD kTextured = IDM_3D_3D_RENDERING_TEXTURED;
constexpr WORD kFraming = IDM_3D_3D_RENDERING_FRAMING;
constexpr WORD kRenderFinalQuality = IDM_3D_3D_RENDERING_RENDER_FINAL_QUALITY;
constexpr WORD kQualityLow = IDM_3D_3D_RENDERING_FINAL_QUALITY_LOW;
constexpr WORD kQualityExcellent = IDM_3D_3D_RENDERING_FINAL_QUALITY_EXCELLENT;
constexpr WORD kPrintLow = IDM_PRINT_3D_VIEW_LOW;
constexpr WORD kPrintExcellent = IDM_PRINT_3D_VIEW_EXCELLENT;

constexpr int16_t kStyleWireframe = 1;
constexpr int16_t kStyleTextured = 5;
constexpr int16_t kStyleTrensa = 6;
// Indexed by the command id minus kQualityLow, so the quality ids must be consecutive, lowest
// first, and span no more than these four entries. The third id, for instance, gives index 2 and
// so 15.
constexpr int32_t kQualityPasses[4] = {4, 8, 15, 24};

DesignSettings* CurrentSettings() {
    Document* doc = g_App.currentDocument;
    return doc ? doc->settings : nullptr;
}

// IsWindowVisible is also false while a parent is hidden, so a view inside a hidden pane counts as
// hidden although its own style says visible.
bool View3DVisible() {
    return g_Windows.view3DWindow && IsWindowVisible(g_Windows.view3DWindow);
}

// RDW_UPDATENOW paints before the call returns, so flags set just before it apply to this very
// frame.
void RedrawView3DNow() {
    if (g_Windows.view3DWindow) {
        RedrawWindow(g_Windows.view3DWindow, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    }
}

// The elevation and paper-model views give way to the plan or the 3D view.
void LeaveOtherViews(DesignSettings* s, bool both) {
    // With `both` false, leaving the elevation view ends the work and the FoldariMode test is not
    // reached. ShowPlanView asks for that, while ShowView3D passes true and has both views
    // dismissed in one call.
    if (s->ElevationViewShown) {
        LeaveElevationMode();
        if (!both) {
            return;
        }
    }
    if (s->FoldariMode) {
        HideFoldariModel();
    }
}

// Works without an open design too: the settings and the document are tested for null where they
// are used, and only the windows are required.
void ShowPlanView(HWND frame) {
    DesignSettings* s = CurrentSettings();
    if (!g_Windows.pane3DWindow || !g_Windows.view3DWindow || !frame) {
        return;
    }
    if (s) {
        LeaveOtherViews(s, false);
    }
    RedrawWindow(frame, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    // The split flag and the pane's visibility are settled before LayoutFramePanes, so the layout
    // runs with the plan alone on screen.
    g_App.splitLayout = 0;
    ShowWindow(g_Windows.pane3DWindow, SW_HIDE);
    LayoutFramePanes(frame);
    if (g_App.plantBarShown) {
        LayoutPlantBar(1);
    }
    CollapseContentList();
    PositionFloatingPanel(1);
    const Document* doc = g_App.currentDocument;
    // The task bar is shown when there is no document, and kept as it is when the document has its
    // viewModeFlag set. SW_SHOWNA shows it without taking the focus from the active window.
    if (g_Windows.taskBarWindow && !(doc && doc->viewModeFlag)) {
        ShowWindow(g_Windows.taskBarWindow, SW_SHOWNA);
    }
}

void ShowView3D(HWND frame, WORD id) {
    DesignSettings* s = CurrentSettings();
    HWND pane = g_Windows.pane3DWindow;
    if (!pane || !g_Windows.view3DWindow || !frame || !g_Windows.taskBarWindow) {
        return;
    }
    // The split command sets the flag and the 3D view command clears it. kView3DFromSavedView does
    // neither, so the view comes back in whichever arrangement was last chosen.
    if (id == kSplitView) {
        g_App.splitLayout = 1;
    } else if (id == kView3D) {
        g_App.splitLayout = 0;
    }
    // Both bars are hidden while the panes move. The palette bar is handled again by
    // LayoutPaletteBar once the pane has its place, and the task bar reappears near the end.
    ShowWindow(g_Windows.taskBarWindow, SW_HIDE);
    if (g_Windows.paletteBarWindow) {
        ShowWindow(g_Windows.paletteBarWindow, SW_HIDE);
    }
    if (s) {
        LeaveOtherViews(s, true);
    }
    NoOpPaletteHook(0);
    ShowWindow(pane, SW_SHOWNA);
    // The scene is rebuilt once per call, but at different moments: before the layout for the
    // split view, after it for the other two ids.
    if (id == kSplitView) {
        Rebuild3DScene();
        RegenerateTopography(1, 0);
    }
    LayoutFramePanes(frame);
    LayoutPlantBar(1);
    LayoutRenderPane(pane, 1);
    SetWindowPos(pane, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    // The bar comes back when the user last left it shown.
    LayoutPaletteBar(g_App.paletteBarShown);
    CollapseContentList();
    PositionFloatingPanel(2);
    if (id != kSplitView) {
        Rebuild3DScene();
        RegenerateTopography(1, 0);
    }
    UpdateWindow(pane);
    ShowWindow(g_Windows.taskBarWindow, SW_SHOWNA);
    // UpdateWindow paints just what is already marked as needing paint. The split and saved-view
    // commands go further and invalidate the whole view, so it gets a new frame in any case.
    if (id != kView3D) {
        RedrawView3DNow();
    }
    SetViewCursorForTool();
}

// Stairways and decks are built differently in the framing view, so they are regenerated and the
// whole scene rebuilt whenever the view turns framing on or off.
void RebuildForFraming(const Document* doc) {
    // The stairways and decks must be regenerated before the rebuild, or the scene would take in
    // their previous shapes. `doc` must not be null; SetRenderStyle has made sure of that by
    // finding the settings, which hang off the document.
    RegenerateStairwaysOnFloors(doc->firstLayer);
    RegenerateAllDecks(doc->firstLayer);
    g_App.sceneStale = 1;
    Rebuild3DScene();
}

// The rendering styles and the two wireframes; the other styles leave the framing view, which
// Framing turns on and off.
void SetRenderStyle(HWND frame, WORD id) {
    DesignSettings* s = CurrentSettings();
    if (!s) {
        return;
    }
    // The default case serves both kTextured and kFraming, so framing is drawn in the textured
    // style. TrensaMode and texturedWire are written in each case, which keeps a flag of the
    // previous style from lingering.
    switch (id) {
    case kColourWireframe: s->RenderStyle = kStyleWireframe, g_App.texturedWire = 0, s->TrensaMode = 0; break;
    case kTexturedWireframe: s->RenderStyle = kStyleWireframe, g_App.texturedWire = 1, s->TrensaMode = 0; break;
    case kTrensa: s->RenderStyle = kStyleTrensa, g_App.texturedWire = 0, s->TrensaMode = 1; break;
    default: s->RenderStyle = kStyleTextured, g_App.texturedWire = 0, s->TrensaMode = 0; break;
    }
    const Document* doc = g_App.currentDocument;
    // The costly rebuild runs only when ShowFraming really changes. Choosing Trensa with framing
    // on takes it from 1 to 0 and rebuilds; choosing it with framing off goes straight on.
    if (id == kFraming) {
        s->ShowFraming = s->ShowFraming ? 0 : 1;
        RebuildForFraming(doc);
    } else if (s->ShowFraming) {
        s->ShowFraming = 0;
        RebuildForFraming(doc);
    }
    PositionRenderPaneButton();
    // A hidden view is opened through ShowView3D, which rebuilds the scene and draws a frame
    // itself. A visible one needs the display list dropped and the frame marked stale, or it could
    // be drawn from lists made for the old style.
    if (!View3DVisible()) {
        SendMessageA(frame, WM_COMMAND, kView3DFromSavedView, 0);
    } else {
        if (g_Windows.renderStatusBarWindow) {
            RedrawWindow(g_Windows.renderStatusBarWindow, nullptr, nullptr,
                         RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_ERASE);
        }
        DeleteSceneDisplayList();
        g_App.view3DFrameStale = 1;
        RedrawView3DNow();
    }
    if (g_Windows.pane3DWindow) {
        SetWindowPos(g_Windows.pane3DWindow, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        if (id == kTextured) {
            RedrawWindow(g_Windows.pane3DWindow, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN);
        }
        UpdateWindow(g_Windows.pane3DWindow);
    }
    // Raised after the 3D pane, because the last window put at HWND_TOP lies above its siblings.
    if (g_Windows.taskBarWindow) {
        SetWindowPos(g_Windows.taskBarWindow, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    }
    SetViewCursorForTool();
    ApplyCameraToPathPoints(kCameraRenderStyle);
    if (id == kFraming) {
        RedrawDesignViews();
    }
}

// The interactive frames may use the final renderer or not; the switch takes effect at once.
void SetInteractiveRenderSwitch(WORD id) {
    DesignSettings* s = CurrentSettings();
    if (!s) {
        return;
    }
    // The switch lives in g_Frame and not in the design, so it carries over when another design
    // becomes current.
    g_Frame.finalRenderSwitch = id == IDM_INTERACTIVE_RENDER_ON ? 1 : 0;
    DeleteSceneDisplayList();
    g_App.view3DFrameStale = 1;
    RedrawView3DNow();
    s->ViewStateA = 1;
}

void RenderFinalQuality() {
    DesignSettings* s = CurrentSettings();
    if (!s || !g_Windows.view3DWindow) {
        return;
    }
    // These two values are borrowed for one frame and put back below. The repaint has to be
    // synchronous: a frame painted later would already see the restored values and come out as an
    // ordinary one.
    const int32_t finalSwitch = g_Frame.finalRenderSwitch;
    const uint8_t finalQuality = s->ImageExportFlag;
    g_Frame.finalRenderSwitch = 0;
    s->ImageExportFlag = 1;
    g_Frame.antialias = 1;
    DeleteSceneDisplayList();
    g_App.view3DFrameStale = 1;
    RedrawWindow(g_Windows.view3DWindow, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    g_Frame.antialias = 0;
    s->ImageExportFlag = finalQuality;
    g_Frame.finalRenderSwitch = finalSwitch;
    s->ViewStateA = 1;
    SetViewCursorForTool();
}

} // namespace

bool HandleView3DWindowCommand(HWND frame, WORD id) {
    switch (id) {
    case kPlanView2D:
    case kPlanViewLayout:
        ShowPlanView(frame);
        return true;
    case kSplitView:
    case kView3D:
    case kView3DFromSavedView:
        ShowView3D(frame, id);
        return true;
    case kColourWireframe:
    case kTexturedWireframe:
    case kTrensa:
    case kTextured:
    case kFraming:
        SetRenderStyle(frame, id);
        return true;
    case IDM_INTERACTIVE_RENDER_ON:
    case IDM_INTERACTIVE_RENDER_OFF:
        SetInteractiveRenderSwitch(id);
        return true;
    case kRenderFinalQuality:
        RenderFinalQuality();
        return true;
    default:
        break;
    }
    if (id >= kQualityLow && id <= kQualityExcellent) {
        // Without a design nothing is rendered, yet the id still counts as handled. The quality is
        // stored before the render command is sent, since the frame is drawn inside that call.
        if (DesignSettings* s = CurrentSettings()) {
            s->ImageQuality = kQualityPasses[id - kQualityLow];
            SendMessageA(frame, WM_COMMAND, kRenderFinalQuality, 0);
            s->ViewStateA = 1;
        }
        return true;
    }
    if (id >= kPrintLow && id <= kPrintExcellent) {
        // The 3D view is brought up alone first, so that it is laid out and its scene rebuilt
        // before printing starts. ImageExportFlag is then raised for the print and given back its
        // earlier value.
        SendMessageA(frame, WM_COMMAND, kView3D, 0);
        if (DesignSettings* s = CurrentSettings()) {
            const uint8_t shadows = s->ImageExportFlag;
            s->ImageExportFlag = 1;
            Print3DViewAtQuality(id);
            s->ImageExportFlag = shadows;
        }
        return true;
    }
    return false;
}
