// The workshop's OpenGL view: its rendering context, the frame in normal and final quality, the
// see-through style, the backdrop, the grid and the scene passes.
#include "workshop/view3d/gl_view.h"

#include <GL/gl.h>

#include <cmath>
#include <cstring>

#include "content/rendering/gl_pixel_format.h"
#include "content/rendering/jitter_tables.h"
#include "core/base/language.h"
#include "core/needs/needs_shell.h"
#include "core/win32/message_box.h"
#include "workshop/app/workshop_state.h"
#include "workshop/commands/dispatcher.h"
#include "workshop/document/drawing_surface.h"
#include "workshop/materials/texture_files.h"
#include "workshop/materials/texture_names.h"
#include "workshop/model/document.h"
#include "workshop/model/operations.h"
#include "workshop/model/records.h"
#include "workshop/model/selection.h"
#include "workshop/view/camera.h"
#include "workshop/view3d/grid_thinning.h"
#include "workshop/view3d/mesh_drawing.h"
#include "workshop/view3d/mesh_records.h"
#include "workshop/view3d/render_meshes.h"
#include "workshop/view3d/render_settings.h"
#include "workshop/view3d/texture_coordinates.h"
#include "workshop/view3d/view_presentation.h"

namespace workshop {

namespace {

// Draws the current design with OpenGL into a hidden window and captures each frame as a bitmap,
// which WM_PAINT then presents. Window messages create and destroy the context; RenderScene runs a
// frame by sizing the context, checking the meshes, returning early if nothing changed, and
// otherwise drawing and capturing. A normal frame takes one round of drawing, while final quality
// averages several jittered ones in the accumulation buffer. g_Render carries the context, its
// size and the final-quality request between these steps, and the GL calls need that context to be
// current.
constexpr char kContextWindowClass[] = "WorkshopRenderContext";

// The rendering context and the hidden top-level window it draws into, of the pane's size.
struct RenderContext {
    HWND window;
    HDC dc;
    HGLRC context;
    // The size of the drawing window, not of the visible pane; the two agree once SizeContextTo
    // has succeeded.
    int width, height;
    bool rendering;
    // Holds for one frame: RequestFinalQuality sets it and RenderScene clears it, even when it
    // can't draw.
    bool finalQuality;
};
RenderContext g_Render = {};

// What a normal frame shows besides the shapes: a repaint of an unchanged view presents the frame
// captured last instead of drawing it again.
struct FrameSignature {
    const Document* document;
    // The mesh cache's generation stands in for the shapes, which are not compared themselves.
    uint32_t meshes;
    int width, height;
    POINT origin;
    DesignSettings settings;

    bool operator==(const FrameSignature& o) const {
        // The settings are compared byte by byte. A difference that shows nothing, such as 0.0
        // against -0.0, merely costs a redraw.
        return document == o.document && meshes == o.meshes && width == o.width && height == o.height &&
               origin.x == o.origin.x && origin.y == o.origin.y &&
               std::memcmp(&settings, &o.settings, sizeof settings) == 0;
    }
};
FrameSignature g_LastFrame = {};
// False after a final-quality frame, so the next normal repaint draws again rather than presenting
// that picture as its own.
bool g_LastFrameKept = false;

FrameSignature CurrentFrame(int width, int height) {
    FrameSignature f = {};
    f.document = CurrentDocument;
    f.meshes = MeshCacheGeneration();
    f.width = width, f.height = height;
    if (CurrentSurface) {
        HDC dc = GetDC(CurrentSurface);
        // SetSceneOrigin shifts the scene by this origin, so a change of it has to count as a new
        // frame.
        GetWindowOrgEx(dc, &f.origin);
        ReleaseDC(CurrentSurface, dc);
    }
    if (const DesignSettings* s = CurrentSettings()) {
        // Copied as raw bytes so that padding comes along, since operator== compares the bytes.
        std::memcpy(&f.settings, s, sizeof f.settings);
    }
    return f;
}

void ShowOpenGLError(const char* text) {
    ShowMessageBox(g_Workshop.frameWindow, GetLocalizedString(text), GetLocalizedString("OpenGL Error"),
                   MB_OK | MB_ICONEXCLAMATION);
}

bool RegisterContextClass() {
    WNDCLASSA existing;
    // The class outlives its windows, and registering the same name twice would fail, so a later
    // context finds it here.
    if (GetClassInfoA(GetModuleHandleA(nullptr), kContextWindowClass, &existing)) {
        return true;
    }
    WNDCLASSA wc = {};
    // Gives each drawing window a private DC, which g_Render.dc can hold for as long as the window
    // lives.
    wc.style = CS_OWNDC;
    wc.lpfnWndProc = DefWindowProcA;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = kContextWindowClass;
    return RegisterClassA(&wc) != 0;
}

// A hidden top-level window of the size given with the context's pixel format set on its DC.
bool MakeDrawingWindow(int width, int height, int format, HWND* window, HDC* dc) {
    *window = CreateWindowExA(WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE, kContextWindowClass, "", WS_POPUP, 0, 0, width,
                              height, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
    *dc = *window ? GetDC(*window) : nullptr;
    if (!*dc) {
        if (*window) {
            DestroyWindow(*window);
        }
        return false;
    }
    // Format 0 leaves the choice to the caller. A window's pixel format can be set only once, so
    // it must not be touched here in that case.
    if (format > 0) {
        PIXELFORMATDESCRIPTOR pfd = {};
        DescribePixelFormat(*dc, format, sizeof pfd, &pfd);
        SetPixelFormat(*dc, format, &pfd);
    }
    return true;
}

void CreateRenderContext() {
    // A new context holds no textures yet, whatever an earlier one failed to load.
    ForgetTextureFiles();
    SyncLightDirection();
    if (!RegisterContextClass()) {
        return;
    }
    HWND window;
    HDC dc;
    // A starting size; SizeContextTo swaps the window for one of the pane's size when a frame is
    // drawn.
    if (!MakeDrawingWindow(100, 100, 0, &window, &dc)) {
        return;
    }
    // Stored before the context exists, so DestroyRenderContext releases the window even if
    // creating the context fails.
    g_Render.window = window;
    g_Render.dc = dc;
    g_Render.width = g_Render.height = 100;
    // The DC needs its pixel format before wglCreateContext. A failure is reported, and the call
    // below then decides whether there is a context.
    if (SetViewPixelFormat(dc) == 0) {
        ShowOpenGLError("ChoosePixelFormat failed");
    }
    g_Render.context = wglCreateContext(dc);
    if (!g_Render.context) {
        ShowOpenGLError("OpenGL failed to create the rendering context");
        return;
    }
    wglMakeCurrent(dc, g_Render.context);
}

void DestroyRenderContext() {
    ForgetTextureFiles();
    ReleaseViewBitmap();
    FreeRenderMeshes();
    if (g_Render.context) {
        // The context is released from the thread before it is deleted, and the window whose DC it
        // used goes last.
        wglMakeCurrent(nullptr, nullptr);
        wglDeleteContext(g_Render.context);
    }
    if (g_Render.window) {
        ReleaseDC(g_Render.window, g_Render.dc);
        DestroyWindow(g_Render.window);
    }
    // With the handles zeroed, HasRenderContext reports false and RenderScene returns early.
    g_Render = {};
}

// A window that is never shown keeps the buffers it had when its pixel format was set: the
// context moves to a new drawing window when the pane's size changes.
void SizeContextTo(int width, int height) {
    // A collapsed pane measures 0; at least one pixel keeps the window usable and the later
    // divisions by the width defined.
    width = width > 0 ? width : 1;
    height = height > 0 ? height : 1;
    if (!g_Render.context || (width == g_Render.width && height == g_Render.height)) {
        return;
    }
    HWND window;
    HDC dc;
    // The new window takes the old one's pixel format, because a context can only be made current
    // on a DC of the same format.
    if (!MakeDrawingWindow(width, height, GetPixelFormat(g_Render.dc), &window, &dc)) {
        return;
    }
    // The old window stays until the context has moved, so a failure can return to it and keep the
    // former size.
    if (!wglMakeCurrent(dc, g_Render.context)) {
        ReleaseDC(window, dc);
        DestroyWindow(window);
        wglMakeCurrent(g_Render.dc, g_Render.context);
        return;
    }
    ReleaseDC(g_Render.window, g_Render.dc);
    DestroyWindow(g_Render.window);
    g_Render.window = window;
    g_Render.dc = dc;
    g_Render.width = width;
    g_Render.height = height;
}

// Gives 0 by 0 when there is no current surface.
void PaneSize(int* width, int* height) {
    RECT client = {};
    if (CurrentSurface) {
        GetClientRect(CurrentSurface, &client);
    }
    *width = client.right;
    *height = client.bottom;
}

// Writes the default of 8 into the design's settings. Call it before the first jittered backdrop,
// because DrawViewBackdrop derives its own pass count from the same field.
int32_t FinalQualityPasses(DesignSettings* s) {
    if (s->finalQuality == 0) {
        s->finalQuality = 8;
    }
    return AntialiasPassCount(s->finalQuality);
}

// The 3D grids: floor, front and side, the current drawing plane's with the snap spacings, as the
// wire-frame picture shows them, each line left out where it would crowd its neighbours.
void DrawGrid3D(HWND view, const DesignSettings* s) {
    const bool perspective = g_Camera.PerspectiveView;
    // Taken once for the whole grid, as the camera doesn't change while the lines are drawn.
    const CameraMap camera = CurrentCameraMap();
    ForEachDrawingGrid(s, [&](int plane, float h, float v) {
        if (!GridStepsDrawable(h, v, s->workspaceBounds, plane)) {
            return;
        }
        ForEachGridLine(h, v, s->workspaceBounds, plane, [&](const DrawingGridLine& line) {
            GridPiece pieces[kMostGridPieces];
            const int count = UncrowdedGridPieces(camera, line, perspective, pieces);
            for (int i = 0; i < count; i++) {
                float* from = pieces[i].from;
                float* to = pieces[i].to;
                // The clip sets these flags without clearing them, so each piece starts afresh.
                g_Camera.firstEndClipped = g_Camera.secondEndClipped = false;
                // Projects in place: from and to hold view coordinates afterwards.
                ProjectSegment(from, to, perspective);
                // A vanished piece has both ends at 0 and would otherwise leave a stray mark
                // there.
                if (!(g_Camera.firstEndClipped && g_Camera.secondEndClipped)) {
                    DrawGLLine(view, from, to, s->gridColour);
                }
            }
        });
    });
}

// Draws the scene twice, first as lines and then as fills. The style in the design's settings is
// switched for each round and put back at the end, so an early exit added here must restore it
// too.
void DrawTrensaPasses(HWND view, DesignSettings* s) {
    Layer* first = CurrentDocument->FirstLayer;
    s->renderStyle = kStyleTrensaLines;
    glPolygonMode(GL_FRONT_AND_BACK, GL_LINE);
    // The first round alone sets the origin. SetSceneOrigin adds a translation to the current
    // matrix, so a second call would shift the fills away from their lines.
    DrawSceneGeometry(view, first, true);
    s->renderStyle = kStyleTrensaFill;
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pushes the fills slightly back in depth, so they don't cover the lines drawn along their own
    // edges.
    glPolygonOffset(1.0f, 1.0f);
    DrawSceneGeometry(view, first, false);
    glDisable(GL_POLYGON_OFFSET_FILL);
    s->renderStyle = kStyleTrensa;
}

void DrawGeometryOfStyle(HWND view, DesignSettings* s) {
    if (s->renderStyle == kStyleTrensa) {
        DrawTrensaPasses(view, s);
        return;
    }
    DrawSceneGeometry(view, CurrentDocument->FirstLayer, true);
}

// One unit a pixel over the render window, the depth range `reach` to each side; the model-view
// matrix reset and the depth test on.
void LoadPixelProjection(double reach) {
    // Whole-number halves, the same as SetSceneOrigin uses: a width of 801 gives 400 in both,
    // which keeps the picture aligned with the left edge.
    const int hw = g_Render.width / 2, hh = (g_Render.height > 0 ? g_Render.height : 1) / 2;
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(-hw, hw, -hh, hh, -reach, reach);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glEnable(GL_DEPTH_TEST);
}

} // namespace

bool HasRenderContext() {
    return g_Render.context != nullptr;
}

void RequestFinalQuality() {
    g_Render.finalQuality = true;
}

LRESULT CALLBACK RenderClassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CREATE:
        CreateRenderContext();
        return 0;
    case WM_DESTROY:
        DestroyRenderContext();
        return 0;
    case WM_PAINT: {
        // Without a pending update region there is nothing to draw or present.
        if (!GetUpdateRect(window, nullptr, FALSE)) {
            return 0;
        }
        PAINTSTRUCT paint;
        BeginPaint(window, &paint);
        // Stale meshes are dropped first, so that RenderScene builds new ones before it compares
        // frames.
        if (MeshesStale) {
            FreeRenderMeshes();
        }
        RenderScene(window, &paint.rcPaint, true);
        // Also needed when RenderScene returned early for an unchanged view, since the bitmap
        // still holds the last frame.
        PresentViewBitmap();
        EndPaint(window, &paint);
        return 0;
    }
    case WM_KEYDOWN:
        HandleDesignKey(static_cast<int>(wParam));
        return 0;
    case WM_MOUSEMOVE:
        ShowMenuHelp(-1);
        return 0;
    case WM_LBUTTONDOWN:
        return 0;
    case WM_RBUTTONDOWN:
        if (g_Camera.PerspectiveFactor == 1.0f) {
            RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
        }
        return 0;
    default:
        return DefWindowProcA(window, message, wParam, lParam);
    }
}

void ResizeRenderView(HWND renderWindow) {
    if (!CurrentDocument || !CurrentSettings() || !renderWindow) {
        return;
    }
    int width, height;
    PaneSize(&width, &height);
    // Also brings the window back from the far corner where RenderScene parks it after a frame.
    MoveWindow(renderWindow, 0, 0, width, height, TRUE);
    SizeContextTo(width, height);
}

void BeginRenderFrame() {
    const int width = g_Render.width, height = g_Render.height > 0 ? g_Render.height : 1;
    glViewport(0, 0, width, height);
    glClearColor(1.0f, 1.0f, 1.0f, 1.0f);
    // Sets the clear value alone; RenderScene clears the accumulation buffer itself before the
    // first pass.
    if (g_Render.finalQuality) {
        glClearAccum(0.0f, 0.0f, 0.0f, 0.0f);
    }
    glShadeModel(GL_SMOOTH);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glDisable(GL_CULL_FACE);
    glEnable(GL_DITHER);
    // A final-quality frame draws its backdrop in each pass instead, moved by that pass's jitter.
    if (!g_Render.finalQuality) {
        DrawViewBackdrop(false, 0);
    }
    // Comes after the backdrop, which loads a projection of its own.
    LoadPixelProjection(g_Camera.EyeDistance + 10000.0);
    glClear(GL_STENCIL_BUFFER_BIT);
}

void SetJitteredProjection(double jitterX, double jitterY) {
    // Reloads both matrices, so the jitter of one pass doesn't add to that of the next. One unit
    // is one pixel, so the jitter needs no conversion.
    LoadPixelProjection(g_Camera.EyeDistance + 3000.0);
    glTranslatef((float)-jitterX, (float)-jitterY, 0.0f);
}

void FinishRenderFrame() {
    glFlush();
}

void DrawViewBackdrop(bool jittered, int pass) {
    const DesignSettings* s = CurrentSettings();
    if (!s) {
        return;
    }
    const int w = g_Render.width, h = g_Render.height > 0 ? g_Render.height : 1;
    float hw = 100.0f, hh = 100.0f;
    // Makes the quad square in pixels so that a texture isn't stretched. At 800 by 400, hh is 200
    // while the projection shows 100 to each side, so the upper and lower quarters are cut off.
    if (w > h) {
        hh = 100.0f * (float)w / (float)h;
    } else {
        hw = 100.0f * (float)h / (float)(w > 0 ? w : 1);
    }
    // The combined style counts as its fill half, so the test below gives it a plain colour too.
    int16_t style = s->renderStyle == kStyleTrensa ? kStyleTrensaFill : s->renderStyle;
    int32_t texture = s->backgroundTexture;
    if (style == kStyleWireFrame || style == kStyleTrensaLines || style == kStyleTrensaFill ||
        texture < kFirstLibraryTexture || texture > kLastLibraryTexture) {
        texture = 0;
    }
    float repeatU = 1.0f, repeatV = 1.0f;
    // A texture that can't be loaded falls back to the plain background colour.
    if (texture && !MakeTextureResident(texture)) {
        texture = 0;
    }
    if (texture) {
        int paneW, paneH;
        PaneSize(&paneW, &paneH);
        TextureRepeats(texture, paneW * 18.0f, paneH * 18.0f, &repeatU, &repeatV);
        glEnable(GL_TEXTURE_2D);
        glBindTexture(GL_TEXTURE_2D, (GLuint)texture);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
        glColor3ub(255, 255, 255);
    } else {
        glDisable(GL_TEXTURE_2D);
        const RGB16 c = TrensaOn(s) ? s->trensaBackground : s->backgroundColour;
        // Dividing by 257 maps 16 bits onto 8 exactly: 65535 becomes 255.
        glColor3ub((GLubyte)(c.Red / 257), (GLubyte)(c.Green / 257), (GLubyte)(c.Blue / 257));
    }
    // With the depth test off nothing is written to the depth buffer either, so the backdrop can't
    // hide any shape.
    glDisable(GL_DEPTH_TEST);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(-100, 100, -100, 100, -100, 100);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    if (jittered) {
        double jx = 0, jy = 0;
        JitterOffset(AntialiasPassCount(s->finalQuality), pass, &jx, &jy);
        // Turns pixels into units of the 200-wide projection: at a width of 800, half a pixel
        // becomes 0.125.
        glTranslatef((float)(jx * 200.0 / w), (float)(jy * 200.0 / h), 0.0f);
    }
    glBegin(GL_POLYGON);
    glTexCoord2f(0.0f, 0.0f);
    glVertex3f(-hw, hh, 0.0f);
    glTexCoord2f(repeatU, 0.0f);
    glVertex3f(hw, hh, 0.0f);
    glTexCoord2f(repeatU, repeatV);
    glVertex3f(hw, -hh, 0.0f);
    glTexCoord2f(0.0f, repeatV);
    glVertex3f(-hw, -hh, 0.0f);
    glEnd();
    glEnable(GL_DEPTH_TEST);
    if (texture) {
        glDisable(GL_TEXTURE_2D);
    }
}

// Moves the surface's logical coordinates, whose y grows downward, into GL's centred ones. In a
// window of 800 by 600 with origin 0, the point (0, 0) lands at (-400, 300), the top left corner.
// It relies on vertices having their y negated, as DrawGLLine does, and on a freshly loaded
// model-view matrix.
void SetSceneOrigin() {
    POINT origin = {};
    if (CurrentSurface) {
        HDC dc = GetDC(CurrentSurface);
        GetWindowOrgEx(dc, &origin);
        ReleaseDC(CurrentSurface, dc);
    }
    const float hw = (float)(g_Render.width / 2), hh = (float)(g_Render.height / 2);
    const float tx = -(float)origin.x - hw, ty = -(float)origin.y - hh;
    glTranslatef(tx, -ty, 0.0f);
    g_FaceClipWindow = {-10000.0f, -10000.0f, 20000.0f, 20000.0f};
    g_SceneScale = 1.0f;
}

void DrawSceneGeometry(HWND view, Layer* firstLayer, bool setOrigin) {
    DesignSettings* s = CurrentSettings();
    if (!s) {
        return;
    }
    (void)firstLayer;  // the cache is built from the current design's layers
    // No wait cursor during a drag, where it would flicker with each frame; the null then also
    // skips the restore at the end.
    HCURSOR previous = g_Camera.ViewMoving ? nullptr : SetCursor(LoadCursorA(nullptr, IDC_WAIT));
    ResetDrawContinuity();
    if (setOrigin) {
        SetSceneOrigin();
    }
    BuildMeshCache();
    g_TranslucentPass = false;
    // The opaque round and the grid come first, so that the translucent round has colours to blend
    // with and depths to test against.
    DrawMeshList(DrawingMeshList());
    if (!g_PrintingWholeScene) {
        if (s->gridVisible) {
            DrawGrid3D(view, s);
        } else {
            const float origin[3] = {0.0f, 0.0f, 0.0f};
            DrawGLLine(view, origin, origin, s->gridColour);
        }
    }
    // The Trensa styles skip this round. RenderScene already has blending on for them, and the
    // glDisable below would end it too early.
    if (!TrensaOn(s)) {
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        g_TranslucentPass = true;
        DrawMeshList(DrawingMeshList());
        g_TranslucentPass = false;
        glDisable(GL_BLEND);
    }
    if (previous) {
        SetCursor(previous);
    }
}

void DrawGLLine(HWND, const float* from, const float* to, RGB16 colour) {
    if (!from || !to) {
        return;
    }
    const float sc = g_SceneScale;
    glColor3f(colour.Red / 65535.0f, colour.Green / 65535.0f, colour.Blue / 65535.0f);
    glBegin(GL_LINES);
    // y is negated because GL's axis points up; z stays unscaled.
    glVertex3f(from[0] * sc, -(from[1] * sc), from[2]);
    glVertex3f(to[0] * sc, -(to[1] * sc), to[2]);
    glEnd();
}

void FillViewBackground(HWND, HDC dc, const RECT* rect) {
    const DesignSettings* s = CurrentSettings();
    if (!dc || !rect || !s) {
        return;
    }
    const RGB16 c = s->backgroundColour;
    HBRUSH brush = CreateSolidBrush(RGB(c.Red / 257, c.Green / 257, c.Blue / 257));
    FillRect(dc, rect, brush);
    DeleteObject(brush);
}

void RenderScene(HWND view, const RECT* updateRect, bool parkAfterwards) {
    (void)updateRect;  // the whole pane is drawn: the frame is read back whole
    DesignSettings* s = CurrentSettings();
    // Whatever is missing, the final-quality request is dropped, so it can't surface in some later
    // frame.
    if (!CurrentDocument || !s || !view || !g_Render.context || !g_Render.dc || !CurrentSurface) {
        g_Render.finalQuality = false;
        return;
    }
    HCURSOR previous = SetCursor(LoadCursorA(nullptr, IDC_APPSTARTING));
    wglMakeCurrent(g_Render.dc, g_Render.context);
    // The context may have been made before any design was open: the light follows the design.
    SyncLightDirection();
    // Must come before the frame is compared or begun: it may swap the drawing window, and with it
    // the buffers and the size.
    ResizeRenderView(g_Workshop.renderWindow ? g_Workshop.renderWindow : view);
    if (!g_Render.finalQuality) {
        // The camera may have moved since the meshes were made: they are checked before the frame is.
        BuildMeshCache();
        const FrameSignature frame = CurrentFrame(g_Render.width, g_Render.height);
        // The frame matches and its bitmap still exists, so the caller can present it as it
        // stands.
        if (g_LastFrameKept && HasViewBitmap() && frame == g_LastFrame) {
            SetCursor(previous);
            return;
        }
        // Recorded before drawing, while the settings still hold the user's style rather than one
        // of the temporary Trensa ones.
        g_LastFrame = frame;
    }
    g_LastFrameKept = !g_Render.finalQuality;
    g_Render.rendering = true;
    BeginRenderFrame();
    if (g_Render.finalQuality) {
        // Clears the selection before the meshes are made. It is not restored afterwards.
        SelectAllShapes(CurrentDocument->FirstLayer, kDeselect, false);
        const int32_t passes = FinalQualityPasses(s);
        // The meshes are made afresh once for the frame: a pass only moves the projection by its
        // jitter, so every pass draws the same view-space vertices.
        FreeRenderMeshes();
        BuildMeshCache();
        glClear(GL_ACCUM_BUFFER_BIT);
        for (int32_t pass = 0; pass < passes; pass++) {
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            glClear(GL_STENCIL_BUFFER_BIT);
            // Comes before the jittered projection, because it replaces both matrices.
            DrawViewBackdrop(true, pass);
            double jx = 0, jy = 0;
            JitterOffset(passes, pass, &jx, &jy);
            SetJitteredProjection(jx, jy);
            const bool blend = TrensaOn(s);
            if (blend) {
                glEnable(GL_BLEND);
                glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
            }
            DrawGeometryOfStyle(view, s);
            glDisable(GL_CLIP_PLANE0);
            if (blend) {
                glDisable(GL_BLEND);
            }
            // Each pass adds an equal share: with 8 passes, an eighth of its colours. The sum is a
            // full-strength average, which GL_RETURN writes back unscaled.
            glAccum(GL_ACCUM, 1.0f / (float)passes);
            if (pass == 0) {
                FinishRenderFrame();
            }
        }
        glAccum(GL_RETURN, 1.0f);
        FinishRenderFrame();
    } else {
        const bool blend = TrensaOn(s);
        if (blend) {
            glEnable(GL_BLEND);
            glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        }
        DrawGeometryOfStyle(view, s);
        if (blend) {
            glDisable(GL_BLEND);
        }
        FinishRenderFrame();
    }
    // Reads the finished frame after the flush and before the final-quality flag is cleared.
    CaptureRenderFrame(g_Render.width, g_Render.height);
    if (parkAfterwards && !g_ExportingImage && g_Workshop.renderWindow) {
        // Parks the view window out of sight. The surface is then validated, so no repaint of it
        // stays pending.
        MoveWindow(g_Workshop.renderWindow, 10000, 10000, 100, 100, FALSE);
        ValidateRect(CurrentSurface, nullptr);
    }
    glDisable(GL_CLIP_PLANE0);
    g_Render.finalQuality = false;
    g_Render.rendering = false;
    ShowMenuHelp(-1);
    SetCursor(previous);
}

} // namespace workshop
