// The interactive frame shown while the user drags in the 3D view: set up from replayed display
// lists, drawn with the passes of the render style, then read back and shown like a full frame.
#include "view3d/frame/interactive_frame.h"

#include <windows.h>

#include <GL/gl.h>
#include <GL/glu.h>

#include "core/app/app_state.h"
#include "core/needs/needs_shell.h"
#include "core/records/document.h"
#include "core/settings/design_settings.h"
#include "view3d/drawing/ground_fast.h"
#include "view3d/drawing/record_drawing.h"
#include "view3d/drawing/scene_draw_passes.h"
#include "view3d/drawing/terrain_drawing.h"
#include "view3d/frame/camera.h"
#include "view3d/frame/frame_capture.h"
#include "view3d/frame/frame_state.h"
#include "view3d/scene/scene_state.h"
#include "view3d/window/cutaway.h"
#include "view3d/window/final_render.h"
#include "view3d/window/render_pane.h"
#include "view3d/window/scene_views.h"
#include "view3d/window/view_window.h"

namespace {

// Sets up and draws the frames of an interaction. Reset3DView drops the display lists of the
// previous interaction and stores the field of view and aspect that later frames rely on, so it
// runs before DrawScene3DFast. That method clears, then draws the backdrop, loads projection and
// camera, places the cut-away plane and draws the ground; DrawSceneStyled adds the records under
// the same camera, and SwapBuffers3D shows the result. What they share lives in g_Frame,
// g_FastLists and the design settings.
constexpr int32_t kCustomBackdrop = 20000;
constexpr float kTrensaFillMix = 0.87f;

bool IsLineStyle(int16_t style) {
    return style == kStyleTrensa || style == kStyleElevationFill || style == kStyleWireframe;
}

bool MaterialsHidden(const DesignSettings* s) {
    return (s->ViewFlags & kTexturesOff) != 0;
}

// The height is at least 1, since Reset3DView divides by it for the aspect: a client area of 300
// by 0 is reported as 300 by 1.
void ClientSize(int* width, int* height) {
    RECT client = {};
    GetClientRect(View3DWindow(), &client);
    *width = client.right - client.left;
    *height = client.bottom - client.top > 0 ? client.bottom - client.top : 1;
}

// Dividing by 257 maps the 16-bit range exactly onto 8 bits: 65535 becomes 255 and 32896 becomes
// 128.
void Colour16(const RGB16& c, uint8_t alpha) {
    glColor4ub((GLubyte)(c.Red / 257), (GLubyte)(c.Green / 257), (GLubyte)(c.Blue / 257), alpha);
}

void LoadPerspective() {
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    if (g_Frame.picking) {
        GLint viewport[4] = {};
        glGetIntegerv(GL_VIEWPORT, viewport);
        // The pick matrix has to be multiplied before gluPerspective so that it narrows the
        // finished projection to 2 by 2 pixels. Window y counts down from the top and OpenGL
        // counts up from the bottom: in a viewport 600 high, a press at y 100 is looked up at 500.
        gluPickMatrix(g_Frame.pickPoint[0], viewport[3] - g_Frame.pickPoint[1], 2.0, 2.0, viewport);
    }
    gluPerspective(g_Frame.fieldOfView, g_FastLists.aspect, kNearPlane, kFarPlane);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
}

// The projection (and for the side views the fixed model-view) of the interaction.
void RecordProjection(DesignSettings* s, int width, int height) {
    // The first frame after the lists are deleted runs the code below and records it; later frames
    // replay it and leave at once. Only what stays fixed during the interaction may be set here,
    // so the moving perspective camera is multiplied on by DrawScene3DFast instead.
    ListRecording list(&g_FastLists.projection);
    if (list.Replayed()) {
        return;
    }
    if (s->ViewStateB >= 1 && s->ViewStateB <= 4) {
        LoadSideView(s, width, height, 0.0, 0.0);
        DepthTestForStyle(s->RenderStyle);
    } else if (s->ElevationViewShown) {
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        // A pick in the elevation view draws only the few pixels around the press.
        if (g_Frame.picking) {
            GLint viewport[4] = {0, 0, width, height};
            gluPickMatrix(g_Frame.pickPoint[0], height - g_Frame.pickPoint[1], 2.0, 2.0, viewport);
        }
        // One unit is about one pixel, with the origin in the middle. The halves are integer
        // divisions, so a width of 801 gives -400 to 400.
        glOrtho(-(width / 2), width / 2, -(height / 2), height / 2, -kOrthoDepth, kOrthoDepth);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
    } else {
        LoadPerspective();
        DepthTestForStyle(s->RenderStyle);
    }
}

// The ground of the interactive frame in the render style's passes.
void DrawFastGround(DesignSettings* s) {
    const int16_t style = s->RenderStyle;
    const bool fullTerrain = s->MovementSpeed == 6 && !g_Frame.picking && !(s->ViewFlags & kFlatGround);
    // The side views get a ground only when the full terrain is drawn; the fast ground belongs to
    // the perspective view alone.
    if (!fullTerrain && s->ViewStateB != 0) {
        return;
    }
    void (*terrain)() = fullTerrain ? DrawTerrain : DrawTerrainFast;
    if (fullTerrain) {
        DepthTestForStyle(style);
    }
    if (style == kStyleWireframe) {
        glPolygonMode(GL_FRONT_AND_BACK, GL_LINE);
        if (!fullTerrain) {
            Colour16(s->TopographyLineColor, (uint8_t)s->TextureValue);
        }
        terrain();
    } else if (style == kStyleTrensa || style == kStyleElevationFill) {
        // terrain() takes no argument that could tell it the pass, so the style in the settings is
        // swapped for each pass and put back after the fill.
        s->RenderStyle = kStyleLinePass;
        glPolygonMode(GL_FRONT_AND_BACK, GL_LINE);
        if (!fullTerrain) {
            Colour16(s->ForegroundColor, (uint8_t)s->TextureValue);
        }
        terrain();
        s->RenderStyle = kStyleFillPass;
        glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
        glEnable(GL_POLYGON_OFFSET_FILL);
        // The offset pushes the filled faces slightly back in depth. They still cover lines that
        // lie behind them, but not their own edges, which were drawn just before at the unshifted
        // depth.
        glPolygonOffset(1.0f, 1.0f);
        if (!fullTerrain) {
            Colour16(s->BackgroundColor, (uint8_t)s->TextureValue);
        }
        terrain();
        glDisable(GL_POLYGON_OFFSET_FILL);
        s->RenderStyle = style;
    } else {
        if (fullTerrain) {
            DrawTerrainSkirt();
        } else {
            DrawTerrainSkirtFast();
        }
        terrain();
    }
}

} // namespace

// Leaves everything as it was when there is no window, settings or rendering context; the
// deletions and state calls below need that context.
void Reset3DView() {
    DesignSettings* s = CurrentDesignSettings();
    if (!View3DWindow() || !s || !MakeViewContextCurrent()) {
        return;
    }
    const int16_t style = s->RenderStyle;
    g_Frame.fieldOfView = ViewFieldOfView(s);
    // A new interaction records the scene again; the scene itself is as it was.
    const uint8_t boxMeasured = g_Frame.sceneBoxMeasured;
    DeleteSceneDisplayList();
    // Put back after the deletion, so that dropping the list alone does not make the next frame
    // measure the whole design again.
    g_Frame.sceneBoxMeasured = boxMeasured;
    DeleteProjectionList();
    DeleteBackdropList();
    DeleteTerrainList();
    DeleteFlatGroundList();
    DeleteSkirtList();
    int width, height;
    ClientSize(&width, &height);
    glViewport(0, 0, width, height);
    g_FastLists.aspect = (float)width / (float)height;

    // Later cases override earlier ones. Wireframe counts as a line style and first takes
    // BackgroundColor, then WireBackgroundColor; the elevation view is white unless the style is
    // wireframe. A perspective view that matches no case stays black, as does FoldariMode.
    RGB16 clear = {0, 0, 0};
    if (!s->FoldariMode) {
        if (IsLineStyle(style) || s->ViewStateB != 0) {
            clear = s->BackgroundColor;
        } else if (s->MovementSpeed > 9 || MaterialsHidden(s)) {
            clear = s->SkyColor;
        }
        if (style == kStyleWireframe) {
            clear = s->WireBackgroundColor;
        } else if (s->ElevationViewShown) {
            clear = {0xFFFF, 0xFFFF, 0xFFFF};
        }
    }
    glClearColor(clear.Red / 65535.0f, clear.Green / 65535.0f, clear.Blue / 65535.0f, 1.0f);
    glShadeModel(GL_SMOOTH);
    glDisable(GL_CULL_FACE);
    glDisable(GL_DITHER);
    // Uses the field of view and aspect stored above, so it must come after both.
    LoadPerspective();
    DepthTestForStyle(style);
}

void DrawScene3DFast(DesignSettings* s) {
    if (!s || !MakeViewContextCurrent()) {
        return;
    }
    g_Frame.antialias = 0;
    const int16_t style = s->RenderStyle;
    const bool lineStyle = IsLineStyle(style);
    // The backdrop covers the whole window, unless one of these holds. The stencil is cleared in
    // the same call: depth and stencil share one buffer, which the renderer then goes over once.
    const bool colour = s->FoldariMode || s->MovementSpeed > 9 || lineStyle || s->ViewStateB != 0 ||
                        MaterialsHidden(s) || s->DefaultTextureId >= kCustomBackdrop || s->ElevationViewShown;
    // Without the colour bit the pixels of the last frame stay until the backdrop paints over
    // them. A texture id of 20000 or more clears the colour and still lets the backdrop be drawn.
    glClear((colour ? GL_COLOR_BUFFER_BIT : 0) | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    // Goes back to its start value together with the stencil clear; the full frame pairs the two
    // in the same way.
    g_Frame.stencilRef = 2;

    if (s->MovementSpeed < 10 && !lineStyle && !g_Frame.picking && !s->ElevationViewShown && s->ViewStateB == 0 &&
        !MaterialsHidden(s)) {
        DrawSceneBackdropFast();
    }
    int width, height;
    ClientSize(&width, &height);
    if (s->ViewStateB != 0 || s->ElevationViewShown) {
        glViewport(0, 0, width, height);
    }
    // For the perspective and elevation views the list leaves an identity model-view, onto which
    // the camera is put afresh in each frame. A side view is complete once the list has run.
    RecordProjection(s, width, height);
    if (s->ElevationViewShown) {
        LoadElevationView(s, width, height, 0.0, 0.0, true);
    } else if (s->ViewStateB == 0) {
        MultiplyPerspectiveCamera(s);
    }
    if (g_Frame.picking) {
        // Replaces the top name of the selection stack, so the caller must already have pushed
        // one; on an empty stack OpenGL reports an error instead.
        glLoadName(1);
    }
    // The scene's box moves with the scene, not with the camera: measuring it walks every object
    // of the design, so it is measured again only when the scene or the cut-away mode changed.
    if (!g_Frame.sceneBoxMeasured || g_Frame.sceneBoxMode != s->CutawayMode) {
        ComputeSceneExtents();
        g_Frame.sceneBoxMeasured = 1;
        g_Frame.sceneBoxMode = s->CutawayMode;
    }
    ApplyCutawayPlane();
    // OpenGL transforms the plane by the model-view matrix current at this call, so it has to
    // follow the camera set-up.
    glClipPlane(GL_CLIP_PLANE0, g_Frame.cutawayPlane);
    if (s->TrensaMode) {
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    }
    if (!s->ElevationViewShown && !s->FoldariMode) {
        DrawFastGround(s);
    }
    if (s->TrensaMode) {
        glDisable(GL_BLEND);
    }
    // Sent on now, the backdrop and the ground are filled while the scene is sent (the renderer
    // fills only what was flushed).
    glFlush();
}

// Draws under the camera and clip plane that DrawScene3DFast left behind. An empty scene changes
// no state.
void DrawSceneStyled(SceneRecord* first) {
    DesignSettings* s = CurrentDesignSettings();
    if (!first || !s) {
        return;
    }
    if (s->CutawayState != 0) {
        glEnable(GL_CLIP_PLANE0);
    }
    const int16_t style = s->RenderStyle;
    DepthTestForStyle(style);
    if (s->TrensaMode) {
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    }
    const uint8_t alpha = (uint8_t)s->TextureValue;
    if (style == kStyleWireframe) {
        glPolygonMode(GL_FRONT_AND_BACK, GL_LINE);
        DrawSceneFacesCached(first);
    } else if (style == kStyleTrensa || style == kStyleElevationFill) {
        glPolygonMode(GL_FRONT_AND_BACK, GL_LINE);
        if (s->ElevationViewShown) {
            glColor4ub(0, 0, 0, alpha);
        } else {
            Colour16(s->ForegroundColor, alpha);
        }
        DrawSceneFacesCached(first);
        glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
        glEnable(GL_POLYGON_OFFSET_FILL);
        glPolygonOffset(1.0f, 1.0f);
        const RGB16& f = s->ForegroundColor;
        const RGB16& b = s->BackgroundColor;
        // Moves each channel 87 percent of the way from foreground to background. With foreground
        // 0 and background 65535 the result is 57015, which Colour16 turns into 221; with the two
        // swapped it is 8519, or 33. The float difference may be negative, so either colour can be
        // the brighter one.
        const RGB16 fill = {(uint16_t)(f.Red + ((float)b.Red - f.Red) * kTrensaFillMix),
                            (uint16_t)(f.Green + ((float)b.Green - f.Green) * kTrensaFillMix),
                            (uint16_t)(f.Blue + ((float)b.Blue - f.Blue) * kTrensaFillMix)};
        Colour16(fill, alpha);
        DrawSceneFacesCached(first);
        glDisable(GL_POLYGON_OFFSET_FILL);
    } else {
        DrawSceneFacesCached(first);
    }
    if (s->TrensaMode) {
        glDisable(GL_BLEND);
    }
    glDisable(GL_CLIP_PLANE0);
}

// The order matters: the back buffer is undefined after a swap, so it is read back first; the
// snapshot is made from the pixels read back, and the pane is copied from the snapshot. Returns 0
// only when there is no view window.
int SwapBuffers3D() {
    if (!View3DWindow()) {
        return 0;
    }
    glFlush();
    ReadBackPresentedFrame();
    SwapViewBuffers();
    SnapshotFrame3D();
    BlitRenderPane();
    g_View3D.interactiveFrames++;
    return 1;
}
