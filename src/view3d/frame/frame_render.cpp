// Drawing, antialiasing and presenting a frame of the 3D view.
#include "view3d/frame/frame_render.h"

#include <windows.h>

#include <GL/gl.h>
#include <GL/glu.h>

#include "content/rendering/jitter_tables.h"
#include "core/app/app_state.h"
#include "core/base/language.h"
#include "core/needs/needs_scene.h"
#include "core/needs/needs_shell.h"
#include "core/records/document.h"
#include "core/settings/design_settings.h"
#include "core/view/view_projection.h"
#include "view3d/drawing/light_glows.h"
#include "view3d/drawing/record_drawing.h"
#include "view3d/drawing/scene_backdrop.h"
#include "view3d/drawing/scene_draw_passes.h"
#include "view3d/frame/camera.h"
#include "view3d/frame/frame_capture.h"
#include "view3d/frame/reflections.h"
#include "view3d/frame/frame_state.h"
#include "view3d/lighting/final_frame.h"
#include "view3d/scene/scene_state.h"
#include "view3d/window/cutaway.h"
#include "view3d/window/render_pane.h"
#include "view3d/window/scene_views.h"
#include "view3d/window/view_window.h"

namespace {

// Renders a complete frame and brings it to the window. Redraw3DView chooses by style and export
// flag between RenderFrame3D and FinalRender, adds glows and reflections, presents the result and
// takes the snapshot. RenderFrame3D lets Begin3DFrame set up camera, backdrop, cut-away plane and
// ground, then draws the scene once or in antialiasing passes. The steps talk through g_Frame,
// where the aborted flag keeps an unfinished frame from being shown, and through RenderStyle in
// the settings, which is changed for single passes and put back.
constexpr int32_t kDefaultPasses = 8;
constexpr uint8_t kFinalQualityAllowed = 0x4;

DesignSettings* FrameSettings() {
    Document* doc = g_App.currentDocument;
    return doc ? doc->settings : nullptr;
}

bool IsHiddenLineStyle(int16_t style) {
    return style == kStyleTrensa || style == kStyleElevationFill;
}

// The wait cursor of a frame; no cursor change while reflections are applied or a batch capture
// runs (their callers keep their own).
class FrameCursor {
public:
    explicit FrameCursor(bool show) : previous_(nullptr), shown_(show) {
        if (shown_) {
            previous_ = SetCursor(LoadCursor(nullptr, IDC_APPSTARTING));
        }
    }
    // The destructor restores the cursor on every way out of the frame, early returns included.
    ~FrameCursor() {
        if (shown_) {
            SetCursor(previous_);
        }
    }
    // A copy would restore the cursor a second time, so copying is ruled out.
    FrameCursor(const FrameCursor&) = delete;
    FrameCursor& operator=(const FrameCursor&) = delete;

private:
    HCURSOR previous_;
    bool shown_;
};

// The backdrop of the frame or pass; the hidden-line styles and the side views show it plain.
void DrawBackdropInStyle(DesignSettings* s, bool jittered, int32_t pass) {
    const int16_t style = s->RenderStyle;
    if (IsHiddenLineStyle(style) || s->ViewStateB != 0) {
        // The style is changed in the settings only for this one call; the scene passes that
        // follow need the real one, so it is put back right after.
        s->RenderStyle = kStyleFillPass;
    }
    DrawSceneBackdrop(jittered, pass);
    s->RenderStyle = style;
}

// The scene by the passes of the render style. `touchDepth`: the wireframe style draws without
// the depth test (not in the antialiasing passes).
void DrawSceneInStyle(DesignSettings* s, bool touchDepth) {
    const int16_t style = s->RenderStyle;
    SceneRecord* list = g_Scene.firstRecord;
    if (style == kStyleWireframe) {
        if (touchDepth) {
            // With the test off, edges are drawn over whatever is already there and no depth is
            // written. It is switched on again below for the drawing that follows.
            glDisable(GL_DEPTH_TEST);
        }
        glPolygonMode(GL_FRONT_AND_BACK, GL_LINE);
        DrawSceneFaces(list);
        glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
        if (touchDepth) {
            glEnable(GL_DEPTH_TEST);
        }
    } else if (IsHiddenLineStyle(style)) {
        // Only the complete frame counts as drawing the changed scene.
        const uint8_t changed = g_Scene.sceneChanged;
        s->RenderStyle = kStyleLinePass;
        glPolygonMode(GL_FRONT_AND_BACK, GL_LINE);
        DrawSceneFaces(list);
        // Restores the value from before the line pass, so the fill pass also finds the scene
        // marked as changed if it was.
        g_Scene.sceneChanged = changed;
        s->RenderStyle = s->ElevationViewShown ? kStyleElevationFill : kStyleFillPass;
        glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
        glEnable(GL_POLYGON_OFFSET_FILL);
        // Sets the fill slightly back in depth, so that faces hide the lines behind them but leave
        // their own edges, drawn in the pass before, visible.
        glPolygonOffset(1.0f, 1.0f);
        DrawSceneFaces(list);
        glDisable(GL_POLYGON_OFFSET_FILL);
        s->RenderStyle = style;
    } else {
        DrawSceneFaces(list);
    }
}

void BeginBlending(const DesignSettings* s) {
    if (s->TrensaMode) {
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    }
}

void EndBlending(const DesignSettings* s) {
    if (s->TrensaMode) {
        glDisable(GL_BLEND);
    }
}

void RenderAntialiasedPasses(DesignSettings* s) {
    // RenderFrame3D may have enabled the plane already. It is off while a pass draws its backdrop
    // and comes on only for the scene.
    glDisable(GL_CLIP_PLANE0);
    GLint viewport[4] = {};
    glGetIntegerv(GL_VIEWPORT, viewport);
    const double aspect = viewport[3] > 0 ? (double)viewport[2] / viewport[3] : 1.0;
    const int32_t passes = AntialiasPassCount(s->ImageQuality);
    // A picture rendered on the screen over many passes can be given up with ESC between passes;
    // a print or batch capture cannot.
    const bool pollEscape = !g_Frame.printCapture && !g_Frame.batchCapture;
    // The passes are added up in this buffer, so it must start empty.
    glClear(GL_ACCUM_BUFFER_BIT);
    for (int32_t pass = 0; pass < passes; pass++) {
        if (pollEscape && TakeEscapeKeyPress()) {
            g_App.escapeAbort = 1;
            g_Frame.captureCancelled = 1;
        }
        // Also catches an abort raised elsewhere, including during print and batch captures, which
        // do not poll the key. The check stands at the start of a pass, where blending and the
        // clip plane are off, and the return skips GL_RETURN, so a partial sum never reaches the
        // colour buffer.
        if (g_App.escapeAbort) {
            g_Frame.aborted = 1;
            return;
        }
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glClear(GL_STENCIL_BUFFER_BIT);
        g_Frame.stencilRef = 2;
        if (s->RenderStyle != kStyleWireframe && !s->ElevationViewShown) {
            DrawBackdropInStyle(s, true, pass);
        }
        double jx, jy;
        JitterOffset(passes, pass, &jx, &jy);
        // Only the perspective view can shift its frustum by the jitter; the side and elevation
        // views go through SetCameraForPass instead.
        if (s->ViewStateB == 0 && !s->ElevationViewShown) {
            JitteredPerspective(g_Frame.fieldOfView, aspect, kNearPlane, kFarPlane, jx, jy, 0.0, 0.0, 1.0);
        } else {
            SetCameraForPass(g_Frame.fieldOfView, aspect, jx, jy, 1.0);
        }
        if (s->CutawayState != 0) {
            glEnable(GL_CLIP_PLANE0);
        }
        if (pass == 0) {
            // Set only while the scene of pass 0 is drawn, and cleared right after it.
            g_Frame.firstPass = 1;
        }
        BeginBlending(s);
        DrawSceneInStyle(s, false);
        glDisable(GL_CLIP_PLANE0);
        EndBlending(s);
        g_Frame.firstPass = 0;
        // Each pass adds an equal share: with 8 passes the weight is 0.125 and the weights sum to
        // 1, so GL_RETURN at 1.0 yields the average without further scaling.
        glAccum(GL_ACCUM, 1.0f / (float)passes);
    }
    glAccum(GL_RETURN, 1.0f);
}

} // namespace

// Does nothing without the 3D view, the plan view window or settings. The caller sets the
// antialias and picking flags beforehand, as they decide what is cleared and drawn here.
void Begin3DFrame() {
    DesignSettings* s = FrameSettings();
    HWND view = View3DWindow();
    if (!view || !s || !PlanViewWindow()) {
        return;
    }
    g_Frame.fieldOfView = ViewFieldOfView(s);
    RECT client;
    GetClientRect(view, &client);
    const int width = client.right - client.left;
    const int height = client.bottom - client.top > 0 ? client.bottom - client.top : 1;
    glViewport(0, 0, width, height);
    const double aspect = (double)width / height;

    // The order decides: FoldariMode is black even in the elevation view, and the elevation view
    // is white even in the wireframe style.
    if (s->FoldariMode) {
        glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    } else if (g_Frame.silhouettePass || s->ElevationViewShown) {
        glClearColor(1.0f, 1.0f, 1.0f, 1.0f);
    } else if (s->RenderStyle == kStyleWireframe) {
        const RGB16& c = s->WireBackgroundColor;
        glClearColor(c.Red / 65535.0f, c.Green / 65535.0f, c.Blue / 65535.0f, 1.0f);
    } else {
        glClearColor(132.0f / 255.0f, 140.0f / 255.0f, 147.0f / 255.0f, 1.0f);
    }
    if (g_Frame.antialias) {
        glClearAccum(0.0f, 0.0f, 0.0f, 0.0f);
    }
    glShadeModel(GL_SMOOTH);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glDisable(GL_CULL_FACE);
    glEnable(GL_DITHER);
    if (s->ElevationViewShown) {
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        if (g_Frame.picking) {
            GLint viewport[4] = {0, 0, width, height};
            gluPickMatrix(g_Frame.pickPoint[0], height - g_Frame.pickPoint[1], 2.0, 2.0, viewport);
        }
    }
    // A pick leaves the backdrop out: drawn flat before the camera, it would cover every record.
    if (!g_Frame.antialias && !g_Frame.picking && s->RenderStyle != kStyleFlat && s->RenderStyle != kStyleWireframe &&
        !s->ElevationViewShown) {
        DrawBackdropInStyle(s, false, 0);
    }
    if (s->ElevationViewShown) {
        glMatrixMode(GL_PROJECTION);
        // Multiplies onto the identity or pick matrix loaded further up. Loading an identity here
        // would lose the pick region; for the same reason LoadElevationView is told to keep the
        // projection.
        glOrtho(-(width / 2), width / 2, -(height / 2), height / 2, -kOrthoDepth, kOrthoDepth);
        LoadElevationView(s, width, height, 0.0, 0.0, true);
        if (g_Frame.picking) {
            glLoadName(1);
        }
    } else if (s->ViewStateB != 0) {
        LoadSideView(s, width, height, 0.0, 0.0);
    } else {
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        if (g_Frame.picking) {
            GLint viewport[4] = {0, 0, width, height};
            // Must come before gluPerspective to act on the finished projection. The y coordinate
            // is flipped because OpenGL counts from the bottom: in a view 600 high, 100 becomes
            // 500.
            gluPickMatrix(g_Frame.pickPoint[0], height - g_Frame.pickPoint[1], 2.0, 2.0, viewport);
        }
        gluPerspective(g_Frame.fieldOfView, aspect, kNearPlane, kFarPlane);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        glEnable(GL_DEPTH_TEST);
        MultiplyPerspectiveCamera(s);
    }
    // A full frame measures the scene box without asking whether it is still valid. Recording that
    // and the cut-away mode lets the interactive frames that follow skip the measurement.
    ComputeSceneExtents();
    g_Frame.sceneBoxMeasured = 1;
    g_Frame.sceneBoxMode = s->CutawayMode;
    ApplyCutawayPlane();
    // The plane is transformed by the current model-view matrix, so the camera has to be loaded by
    // now.
    glClipPlane(GL_CLIP_PLANE0, g_Frame.cutawayPlane);
    // The first clear left the stencil out. Clearing it after the backdrop gives the ground and
    // the scene a fresh stencil.
    glClear(GL_STENCIL_BUFFER_BIT);
    g_Frame.stencilRef = 2;
    DrawGroundForFrame(s, g_Frame.antialias != 0);
}

void RenderFrame3D() {
    DesignSettings* s = FrameSettings();
    if (!s) {
        return;
    }
    // A quality of 0 is replaced by 8 in the settings themselves, so the value stays after this
    // frame.
    if (s->ImageQuality == 0) {
        s->ImageQuality = kDefaultPasses;
    }
    FrameCursor cursor(!g_Frame.reflectionsApplying && !g_Frame.batchCapture);
    // A frame drawn as part of a final frame or of the reflections leaves the status bar and the
    // pane to the outer one.
    if (!g_Frame.finalFrameRunning && !g_Frame.reflectionsApplying) {
        ClearStatusBar();
        ClearRenderPane();
        if (!g_Frame.antialias) {
            EndStatusProgress();
        }
    }
    g_Frame.rendering = 1;
    g_Frame.aborted = 0;
    Begin3DFrame();
    if (s->CutawayState != 0) {
        // Enabled only after Begin3DFrame has placed the plane for this camera and drawn the
        // ground.
        glEnable(GL_CLIP_PLANE0);
    }
    // The passes of an antialiased frame draw the same scene: the first records it in batches,
    // the others replay them.
    BeginBatchedFullPasses();
    if (!g_Frame.antialias) {
        BeginBlending(s);
        DrawSceneInStyle(s, true);
        EndBlending(s);
    } else {
        RenderAntialiasedPasses(s);
    }
    // Reached after an abort too, because the antialiasing passes return to this method, so the
    // batches begun above are always ended.
    EndBatchedFullPasses();
    glDisable(GL_CLIP_PLANE0);
    g_Frame.rendering = 0;
    if (g_Frame.aborted) {
        glFlush();
        EndStatusProgress();
        SetStatusText(GetLocalizedString("Rendering Interrupted"));
    } else if (!g_Frame.finalFrameRunning && !g_Frame.reflectionsApplying) {
        EndStatusProgress();
        ShowMenuHelp(-1);
    }
}

void Present3DFrame() {
    // An aborted frame is not swapped in, so the window keeps the last complete one.
    if (!View3DWindow() || g_Frame.aborted) {
        return;
    }
    glFlush();
    // Read before the swap, after which the back buffer is undefined.
    ReadBackPresentedFrame();
    SwapViewBuffers();
}

void Redraw3DView() {
    DesignSettings* s = FrameSettings();
    if (!s || !MakeViewContextCurrent()) {
        return;
    }
    // Leftovers of an earlier abort are cleared first; otherwise the first antialiasing pass would
    // give up at once.
    g_App.escapeAbort = 0;
    g_Frame.aborted = 0;
    FlushKeyMessages();
    FrameCursor cursor(!g_Frame.batchCapture);
    // Without this bit the export flag is switched off in the settings, and the frame takes the
    // ordinary branch below.
    if (!(g_Frame.qualityPreferences & kFinalQualityAllowed)) {
        s->ImageExportFlag = 0;
    }
    const int16_t style = s->RenderStyle;
    // The line styles and the elevation view never reach FinalRender or ApplyReflections, even
    // with the export flag set.
    if (style == kStyleTrensa || style == kStyleWireframe || style == kStyleElevationFill || s->ElevationViewShown) {
        RenderFrame3D();
        if (!s->ElevationViewShown) {
            DrawLightGlows(g_Scene.firstRecord);
        }
        Present3DFrame();
    } else if (!s->ImageExportFlag) {
        RenderFrame3D();
        DrawLightGlows(g_Scene.firstRecord);
        if (g_Frame.reflectionsRequested) {
            ApplyReflections();
        }
        Present3DFrame();
    } else {
        FinalRender();
        if (g_App.escapeAbort) {
            // The unfinished final frame gives way to an ordinary one at once.
            g_Frame.antialias = 0;
            s->ImageExportFlag = 0;
            g_Frame.reflectionsRequested = 0;
            g_App.escapeAbort = 0;
            // With the export flag now 0 the nested call takes the ordinary branch, so it cannot
            // come back here a second time. It presents and snapshots its own frame, hence the
            // return.
            Redraw3DView();
            return;
        }
        DrawLightGlows(g_Scene.firstRecord);
        ApplyReflections();
        g_Frame.antialias = 0;
        Present3DFrame();
    }
    g_App.escapeAbort = 0;
    // After an abort the old snapshot is kept, so the pane can still be painted from the last
    // complete frame.
    if (!g_Frame.aborted) {
        SnapshotFrame3D();
        g_View3D.framesRendered++;
        // The view shows the new frame at once, also when it was rendered outside a paint (a
        // print or a picture capture).
        if (!s->ElevationViewShown) {
            BlitRenderPane();
        }
    }
}
