// The final-quality frame's driver, its captures, the composition and the progress.
#include "view3d/lighting/final_frame.h"

#include <windows.h>

#include <GL/gl.h>
#include <GL/glu.h>

#include <cmath>
#include <cstring>
#include <utility>

#include "content/rendering/jitter_tables.h"
#include "core/app/app_state.h"
#include "core/base/language.h"
#include "core/base/memory.h"
#include "core/needs/needs_library_shell.h"
#include "core/needs/needs_plan_view.h"
#include "core/needs/needs_shell.h"
#include "core/records/document.h"
#include "core/records/layers.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/view/view_projection.h"
#include "core/win32/draw_utils.h"
#include "core/win32/message_box.h"
#include "io/symbol_codes.h"
#include "core/ids/object_kinds.h"
#include "view3d/drawing/light_glows.h"
#include "view3d/drawing/record_drawing.h"
#include "view3d/drawing/scene_backdrop.h"
#include "view3d/drawing/scene_draw_passes.h"
#include "view3d/drawing/terrain_drawing.h"
#include "view3d/frame/camera.h"
#include "view3d/frame/frame_capture.h"
#include "view3d/frame/frame_render.h"
#include "view3d/frame/frame_state.h"
#include "view3d/lighting/final_frame_state.h"
#include "view3d/lighting/fixture_lights.h"
#include "view3d/lighting/light_math.h"
#include "view3d/lighting/sun_shadows.h"
#include "view3d/scene/scene_state.h"
#include "view3d/window/cutaway.h"
#include "view3d/window/render_pane.h"
#include "view3d/window/scene_views.h"
#include "view3d/window/view_window.h"

// Renders the final-quality frame: the scene is captured several times under the same camera,
// light is gathered per pixel, and the captures are composed into one lit picture. FinalRender
// drives it, calling LightingPass once, or once per jittered pass with the results averaged in the
// accumulation buffer. The captures, buffers, memory pictures and progress counts all live in
// g_Final, so only one final frame can run at a time. The size must be read from the camera before
// the buffers are allocated, and the buffers are freed when the frame ends. ESC is polled between
// steps and ends the work early.
FinalFrameState g_Final = [] {
    FinalFrameState state = {};
    state.pointFirstPass = true;
    state.drawScene = true;
    return state;
}();

namespace {

constexpr float kBrightBrightness = 2.5f;
constexpr float kBrightShadingLimit = 1.2f;
constexpr int16_t kLowShadowQuality = 0;

DesignSettings* Settings() {
    Document* doc = g_App.currentDocument;
    return doc ? doc->settings : nullptr;
}

// Progress and status texts are left alone while an animation is exported.
bool StatusSuppressed() {
    return g_App.animationExportRunning != 0;
}

// The result can be null; the code that fills or reads a buffer tests it first, so one failed
// allocation costs only the steps that need that buffer.
template <typename T> T* Buffer(size_t elements, const char* tag) {
    return static_cast<T*>(AllocRecord(elements * sizeof(T), tag));
}

// Needs width and height set already. A frame of 800 by 600 gives 804 * 601 = 483204 elements for
// each single-value buffer and three times that for colours and positions. The sun map is not
// allocated here, though it is freed with the others.
void AllocateBuffers() {
    // A little more than the frame, as every buffer of the frame has.
    const size_t n = (size_t)(g_Final.width + 4) * (size_t)(g_Final.height + 1);
    g_Final.mask = Buffer<uint8_t>(3 * n, "FinalMask");
    g_Final.base = Buffer<uint8_t>(3 * n, "FinalBase");
    g_Final.bright = Buffer<uint8_t>(3 * n, "FinalBright");
    g_Final.cameraDepth = Buffer<float>(n, "FinalCameraDepth");
    g_Final.lightDepth = Buffer<float>(n, "FinalLightDepth");
    g_Final.lightIntensity = Buffer<float>(n, "FinalLightIntensity");
    g_Final.sampleSum = Buffer<float>(n, "FinalSampleSum");
    g_Final.ringSum = Buffer<float>(n, "FinalRingSum");
    g_Final.sunFactor = Buffer<float>(n, "FinalSunFactor");
    g_Final.worldPosition = Buffer<float>(3 * n, "FinalWorldPosition");
}

// Run at the start of each antialiased pass, so that light gathered under one jitter offset does
// not add to the next. The sun map is left alone because it serves every pass of the frame.
void ClearBuffers() {
    const size_t n = FramePixels();
    for (float* buffer : {g_Final.lightDepth, g_Final.cameraDepth, g_Final.lightIntensity, g_Final.sampleSum,
                          g_Final.ringSum, g_Final.sunFactor}) {
        if (buffer) {
            memset(buffer, 0, n * sizeof(float));
        }
    }
    if (g_Final.worldPosition) {
        memset(g_Final.worldPosition, 0, 3 * n * sizeof(float));
    }
    for (uint8_t* buffer : {g_Final.mask, g_Final.base, g_Final.bright}) {
        if (buffer) {
            memset(buffer, 0, 3 * n);
        }
    }
}

// Reads the frame just drawn, before it is presented: the front buffer of a double-buffered view
// is not readable everywhere.
void ReadColour(uint8_t* into) {
    if (!into) {
        return;
    }
    glReadBuffer(GL_BACK);
    // Rows must be packed without padding, as the buffers are walked pixel by pixel. At the
    // default alignment of 4, a row 801 pixels wide would take 2404 bytes instead of 2403 and each
    // following row would shift.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, g_Final.width, g_Final.height, GL_RGB, GL_UNSIGNED_BYTE, into);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
}

void ReadDepth(float* into) {
    if (into) {
        // Needs no alignment change, since a row of 4-byte floats is always a multiple of 4. It
        // reads the depth of whatever was drawn last, so it must run before the next capture
        // clears it.
        glReadPixels(0, 0, g_Final.width, g_Final.height, GL_DEPTH_COMPONENT, GL_FLOAT, into);
    }
}

// The memory pictures of the unlit frame, over the 3D window's client area.
void CreateMemoryPictures() {
    HWND view = View3DWindow();
    if (!view) {
        return;
    }
    g_Final.baseDC = CreateViewMemoryDC(view, &g_Final.baseOldBitmap, true);
    g_Final.brightDC = CreateViewMemoryDC(view, &g_Final.brightOldBitmap, true);
}

void DeleteMemoryPictures() {
    if (g_Final.baseDC) {
        DeleteMemoryDC(g_Final.baseDC, g_Final.baseOldBitmap);
    }
    if (g_Final.brightDC) {
        DeleteMemoryDC(g_Final.brightDC, g_Final.brightOldBitmap);
    }
    // The handles are cleared so that a second call does nothing and later copies see that there
    // is no picture.
    g_Final.baseDC = g_Final.brightDC = nullptr;
    g_Final.baseOldBitmap = g_Final.brightOldBitmap = nullptr;
}

// Copies the frame just drawn (the back buffer, before any swap) into a memory picture; false
// without the picture or when the copy's memory cannot be had.
bool CopyFrameInto(HDC picture) {
    if (!picture || g_Final.width <= 0 || g_Final.height <= 0) {
        return false;
    }
    const uint32_t rowSize = CaptureRowSize(g_Final.width);
    uint8_t* pixels = static_cast<uint8_t*>(AllocRecord((size_t)rowSize * g_Final.height, "FinalFrameCopy"));
    if (!pixels) {
        return false;
    }
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    // This layout is the one a 24-bit Windows bitmap uses: blue first and rows padded to 4 bytes.
    // OpenGL returns the bottom row first, which matches the positive biHeight below, so nothing
    // has to be flipped.
    glReadPixels(0, 0, g_Final.width, g_Final.height, GL_BGR_EXT, GL_UNSIGNED_BYTE, pixels);
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = g_Final.width;
    info.bmiHeader.biHeight = g_Final.height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 24;
    info.bmiHeader.biCompression = BI_RGB;
    SetDIBitsToDevice(picture, 0, 0, (DWORD)g_Final.width, (DWORD)g_Final.height, 0, 0, 0, (UINT)g_Final.height,
                      pixels, &info, DIB_RGB_COLORS);
    FreeRecord(pixels);
    return true;
}

// The unlit picture in the 3D window while the lights are computed.
void ShowUnlitPicture() {
    HWND view = View3DWindow();
    if (!view || !g_Final.baseDC) {
        return;
    }
    if (HDC dc = GetDC(view)) {
        // Copies straight to the window without a buffer swap, so showing the picture does not
        // present the capture in the back buffer.
        BitBlt(dc, 0, 0, g_Final.width, g_Final.height, g_Final.baseDC, 0, 0, SRCCOPY);
        ReleaseDC(view, dc);
    }
}

void DeleteLightSceneList() {
    if (g_Final.sceneList) {
        glDeleteLists(g_Final.sceneList, 1);
        // Zero stands for no list; glGenLists never hands it out as a valid name.
        g_Final.sceneList = 0;
    }
}

// The ordinary frame drawn with a different render style, antialiasing off.
void RenderPlainFrame(int16_t style) {
    // The settings are used untested, so callers must have checked them. A style of 0 keeps the
    // design's own. Both changed values are put back after the frame.
    DesignSettings* s = Settings();
    const uint8_t antialias = g_Frame.antialias;
    const int16_t savedStyle = s->RenderStyle;
    g_Frame.antialias = 0;
    if (style) {
        s->RenderStyle = style;
    }
    RenderFrame3D();
    s->RenderStyle = savedStyle;
    g_Frame.antialias = antialias;
}

// The lit picture over the whole viewport, after the camera view's depth is drawn again (the light
// views replaced it) so that what follows on the frame is hidden as it should be.
void ComposeAndDraw() {
    if (!g_Final.base) {
        return;
    }
    // Without its memory pictures (the user was told) or its light the pass shows unlit, never the
    // mask it drew last.
    if (g_Final.baseDC && g_Final.brightDC && g_Final.bright && g_Final.lightIntensity) {
        ComposeLitPixels(g_Final.base, g_Final.bright, g_Final.lightIntensity, FramePixels());
    }
    // With colour writes off, this frame rebuilds only the depth buffer; the colours come from
    // glDrawPixels below.
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    RenderPlainFrame(kStyleFlat);
    ShowRenderProgress();
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    // One unit becomes one pixel, which puts raster position (0, 0) at the lower left corner of
    // the viewport, where the first row of the saved picture belongs.
    gluOrtho2D(0.0, g_Final.width, 0.0, g_Final.height);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    // glDrawPixels makes fragments with a depth of their own. Without these two lines they could
    // be rejected by the depth just rebuilt, or overwrite it. LightingPass turns both states on
    // again afterwards.
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glRasterPos2i(0, 0);
    glDrawPixels(g_Final.width, g_Final.height, GL_RGB, GL_UNSIGNED_BYTE, g_Final.base);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glPopMatrix();
}

// The scene faces and terrain of a capture, with the cut-away plane; the capture's own settings
// are the caller's.
void DrawCaptureScene(const DesignSettings* s) {
    const int32_t passes = s->ImageQuality;
    const uint8_t antialias = g_Frame.antialias;
    const uint8_t printCapture = g_Frame.printCapture;
    // While printCapture is set, PollEscape answers false, so a capture outside antialiasing
    // cannot be cut short halfway. The old value returns at the end.
    if (!antialias) {
        g_Frame.printCapture = 1;
    }
    g_Frame.antialias = 0;
    // Colour is deliberately not cleared here: a backdrop already drawn stays behind the scene. A
    // caller that wants another ground clears the colour first, as CaptureMask does.
    glClear(GL_DEPTH_BUFFER_BIT);
    if (s->CutawayState != 0) {
        glEnable(GL_CLIP_PLANE0);
        ComputeSceneExtents();
        ApplyCutawayPlane();
        // OpenGL transforms the plane by the modelview matrix current at this call, so the
        // camera's matrix must be loaded.
        glClipPlane(GL_CLIP_PLANE0, g_Frame.cutawayPlane);
    }
    glClear(GL_STENCIL_BUFFER_BIT);
    g_Frame.stencilRef = 2;
    DrawSceneFaces(g_Scene.firstRecord);
    // Switched off before the terrain, which is therefore drawn uncut. Disabling it when no
    // cut-away was active has no effect.
    glDisable(GL_CLIP_PLANE0);
    DrawTerrain();
    g_Frame.antialias = antialias;
    g_Frame.printCapture = printCapture;
    Settings()->ImageQuality = passes;
}

// Every surface plain white on white, drawn with the projection of the pass (jittered while the
// frame accumulates), so that each mask pixel tells of the same surface as the pass's other
// captures.
void CaptureMask(const DesignSettings* s) {
    GLfloat clear[4];
    // The clear colour is OpenGL state shared with later frames, so it is saved here and put back
    // after the white capture.
    glGetFloatv(GL_COLOR_CLEAR_VALUE, clear);
    g_Frame.silhouettePass = 1;
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glClearColor(1.0f, 1.0f, 1.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    DrawCaptureScene(s);
    g_Frame.silhouettePass = 0;
    glClearColor(clear[0], clear[1], clear[2], clear[3]);
}

} // namespace

void ViewMatrices::Read() {
    glGetIntegerv(GL_VIEWPORT, viewport);
    glGetDoublev(GL_MODELVIEW_MATRIX, model);
    glGetDoublev(GL_PROJECTION_MATRIX, projection);
    // combined = projection · model (column-major, as OpenGL keeps them).
    for (int c = 0; c < 4; c++) {
        // Element (row, column) is stored at column * 4 + row, so the x translation, row 0 and
        // column 3, is at index 12.
        for (int r = 0; r < 4; r++) {
            double sum = 0.0;
            for (int k = 0; k < 4; k++) {
                sum += projection[k * 4 + r] * model[c * 4 + k];
            }
            combined[c * 4 + r] = sum;
        }
    }
    // Gauss-Jordan with partial pivoting on a row-major copy.
    double a[4][8];
    // The left half holds the matrix and the right half the identity. The row operations that turn
    // the left half into the identity turn the right half into the inverse.
    for (int r = 0; r < 4; r++) {
        for (int c = 0; c < 4; c++) {
            a[r][c] = combined[c * 4 + r];
            a[r][c + 4] = r == c ? 1.0 : 0.0;
        }
    }
    invertible = true;
    for (int col = 0; col < 4 && invertible; col++) {
        int pivot = col;
        // Taking the largest remaining value in the column keeps rounding errors small and avoids
        // dividing by a zero that a row swap can move away.
        for (int r = col + 1; r < 4; r++) {
            if (std::abs(a[r][col]) > std::abs(a[pivot][col])) {
                pivot = r;
            }
        }
        // Only an exact zero counts as singular. The inverse is then filled with zeros and
        // UnProject refuses to work.
        if (a[pivot][col] == 0.0) {
            invertible = false;
            break;
        }
        for (int c = 0; c < 8; c++) {
            std::swap(a[col][c], a[pivot][c]);
        }
        const double scale = 1.0 / a[col][col];
        for (int c = 0; c < 8; c++) {
            a[col][c] *= scale;
        }
        // Clears the column in the rows above the pivot as well as below, so no back substitution
        // is needed.
        for (int r = 0; r < 4; r++) {
            if (r != col && a[r][col] != 0.0) {
                const double f = a[r][col];
                for (int c = 0; c < 8; c++) {
                    a[r][c] -= f * a[col][c];
                }
            }
        }
    }
    for (int r = 0; r < 4; r++) {
        for (int c = 0; c < 4; c++) {
            inverse[c * 4 + r] = invertible ? a[r][c + 4] : 0.0;
        }
    }
}

// Maps a world point to window coordinates, with y counted from the bottom and depth 0 to 1
// between the near and far planes. Only w = 0 is refused; a point behind a perspective eye has a
// negative w and still returns true. On false, out is untouched.
bool ViewMatrices::Project(double x, double y, double z, double out[3]) const {
    const double* m = combined;
    const double w = m[3] * x + m[7] * y + m[11] * z + m[15];
    if (w == 0.0) {
        return false;
    }
    const double nx = (m[0] * x + m[4] * y + m[8] * z + m[12]) / w;
    const double ny = (m[1] * x + m[5] * y + m[9] * z + m[13]) / w;
    const double nz = (m[2] * x + m[6] * y + m[10] * z + m[14]) / w;
    // With a viewport starting at 0 and 800 wide, nx = 0.5 gives 800 * 1.5 / 2 = 600.
    out[0] = viewport[0] + viewport[2] * (nx + 1.0) / 2.0;
    out[1] = viewport[1] + viewport[3] * (ny + 1.0) / 2.0;
    out[2] = (nz + 1.0) / 2.0;
    return true;
}

// The reverse of Project, taking a depth as ReadDepth returns it. In the same 800-wide viewport x
// = 600 goes back to nx = 0.5, and a depth of 0.75 becomes nz = 0.5. An empty viewport is refused
// because it would divide by zero.
bool ViewMatrices::UnProject(double x, double y, double depth, double out[3]) const {
    if (!invertible || viewport[2] == 0 || viewport[3] == 0) {
        return false;
    }
    const double nx = 2.0 * (x - viewport[0]) / viewport[2] - 1.0;
    const double ny = 2.0 * (y - viewport[1]) / viewport[3] - 1.0;
    const double nz = 2.0 * depth - 1.0;
    const double* m = inverse;
    const double w = m[3] * nx + m[7] * ny + m[11] * nz + m[15];
    if (w == 0.0) {
        return false;
    }
    out[0] = (m[0] * nx + m[4] * ny + m[8] * nz + m[12]) / w;
    out[1] = (m[1] * nx + m[5] * ny + m[9] * nz + m[13]) / w;
    out[2] = (m[2] * nx + m[6] * ny + m[10] * nz + m[14]) / w;
    return true;
}

void FinalRender() {
    DesignSettings* s = Settings();
    if (!s) {
        return;
    }
    FlushKeyMessages();
    g_App.escapeAbort = 0;
    const DWORD start = GetTickCount();
    // Counted while antialias still has its real value, because the progress total depends on it.
    // The early return below comes before any allocation, so it has nothing to free.
    const int32_t lights = CountLightPasses(0);
    if (lights == 0 && !s->SunlightOn) {
        // Nothing to light: the final frame is the ordinary one.
        RenderFrame3D();
        return;
    }
    g_Frame.finalFrameRunning = 1;
    DeleteLightSceneList();
    g_Final.sunMapBuilt = false;
    // The first frame is drawn plain even when antialiasing is on; the jittered passes follow
    // further down.
    if (g_Frame.antialias) {
        g_Frame.antialias = 0;
        RenderFrame3D();
        g_Frame.antialias = 1;
    } else {
        g_Final.recomputePositions = true;
        RenderFrame3D();
    }
    // Read after the frame above has been drawn, so that the viewport and matrices are the ones it
    // used. The buffers and memory pictures below take their size from here.
    g_Final.camera.Read();
    g_Final.width = g_Final.camera.viewport[2];
    g_Final.height = g_Final.camera.viewport[3];
    AllocateBuffers();
    CreateMemoryPictures();
    g_Final.memoryErrorShown = false;
    if (g_Frame.antialias) {
        const double aspect = g_Final.height > 0 ? (double)g_Final.width / g_Final.height : 1.0;
        // At least one pass, since the count divides the accumulation weight.
        const int32_t passes = s->ImageQuality > 0 ? s->ImageQuality : 1;
        glClearAccum(0.0f, 0.0f, 0.0f, 0.0f);
        glClear(GL_ACCUM_BUFFER_BIT);
        for (int32_t pass = 0; pass < passes; pass++) {
            // Each jitter offset moves the surfaces slightly under the pixels, so positions found
            // for the previous pass no longer fit.
            g_Final.recomputePositions = true;
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            glClear(GL_STENCIL_BUFFER_BIT);
            g_Frame.stencilRef = 2;
            DrawSceneBackdrop(true, pass);
            double jx, jy;
            JitterOffset(passes, pass, &jx, &jy);
            // The view's own field of view, so that the final frame is framed as the view is.
            JitteredPerspective(ViewFieldOfView(s), aspect, kNearPlane, kFarPlane, jx, jy, 0.0, 0.0, 1.0);
            if (g_Scene.firstRecord) {
                LightingPass(lights);
            }
            ShowRenderProgress();
            if (PollEscape()) {
                break;
            }
            // With 8 passes each adds 0.125 of its colours. Returning the sum after every pass
            // shows the picture growing brighter until the weights add up to 1.
            glAccum(GL_ACCUM, 1.0f / (float)passes);
            glAccum(GL_RETURN, 1.0f);
            Present3DFrame();
        }
        // The contents of the back buffer are undefined after a swap, so the sum is written to it
        // again before the last presentation.
        glAccum(GL_RETURN, 1.0f);
        Present3DFrame();
    } else if (g_Scene.firstRecord) {
        LightingPass(lights);
    }
    g_Frame.finalFrameRunning = 0;
    FreeFinalRenderBuffers();
    DeleteLightSceneList();
    EndStatusProgress();
    ShowMenuHelp(-1);
    // The unsigned subtraction stays right when the tick counter wraps round during the frame;
    // 12500 ms gives 12.5 seconds.
    const float seconds = (float)(GetTickCount() - start) / 1000.0f;
    ClearStatusBar();
    ClearRenderPane();
    SetStatusText(RenderTimeText(seconds).c_str());
    // ESC can end the work with colour writes off or the white capture's flag set, which would
    // spoil the next ordinary frame.
    if (g_App.escapeAbort) {
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        g_Frame.silhouettePass = 0;
        g_Frame.antialias = 0;
    }
}

// Captures the scene four times, gathers sun and fixture light into lightIntensity, then composes.
// Each capture overwrites the back buffer, so its colours or depth must be read before the next
// one starts.
void LightingPass(int32_t lightCount) {
    Document* doc = g_App.currentDocument;
    DesignSettings* s = Settings();
    if (!s || !View3DWindow() || !doc->firstLayer) {
        return;
    }
    if (lightCount <= 0 && !s->SunlightOn) {
        RenderFrame3D();
        DrawLightGlows(g_Scene.firstRecord);
        return;
    }
    // Read again on each call, as an antialiased pass has its own jittered projection.
    g_Final.camera.Read();
    if (g_Frame.antialias) {
        ClearBuffers();
    }
    CaptureBaseFrame();
    ReadColour(g_Final.base);
    // The depth kept for the lighting comes from a second capture without the transparent faces,
    // so that a pixel seen through glass has the depth of the solid surface behind it.
    g_Frame.opaqueOnlyCapture = 1;
    CaptureBaseFrame();
    g_Frame.opaqueOnlyCapture = 0;
    ReadDepth(g_Final.cameraDepth);
    CaptureBrightFrame();
    ReadColour(g_Final.bright);
    CaptureMask(s);
    ReadColour(g_Final.mask);
    const size_t pixels = FramePixels();
    if (s->SunlightOn && g_Final.sunFactor) {
        // The setting is a percentage: 80 starts every pixel at a sun factor of 0.8, before
        // ApplySunShadowMap runs.
        const float share = s->LightIntensity / 100.0f;
        for (size_t p = 0; p < pixels; p++) {
            g_Final.sunFactor[p] = share;
        }
    }
    if (!PollEscape()) {
        bool lit = true;
        if (s->SunlightOn) {
            // Built for the first pass only; FinalRender resets the flag at the start of a frame.
            if (!g_Final.sunMapBuilt) {
                BuildSunShadowMap();
                g_Final.sunMapBuilt = true;
            }
            ApplySunShadowMap();
            if (!g_Final.sunFactor) {
                lit = false;
            } else if (g_Final.lightIntensity) {
                for (size_t p = 0; p < pixels; p++) {
                    const float a = g_Final.sunFactor[p];
                    float& l = g_Final.lightIntensity[p];
                    if (a > 0.0f) {
                        // Adds the sun to the share of light still missing, so the sum cannot pass
                        // 1 while both values lie in 0 to 1. With l = 0.5 and a = 0.4 the result
                        // is 0.5 + 0.4 * 0.5 = 0.7.
                        l = l + a * (1.0f - l);
                    }
                }
            }
        }
        if (lit && !(s->ViewFlags & kHideElectrical)) {
            AccumulateFixtureLights(s);
        }
        // ESC may have come while the fixtures were computed; half-gathered light is not composed.
        if (lit && !g_App.escapeAbort) {
            ComposeAndDraw();
        }
    }
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
}

void CaptureBaseFrame() {
    DesignSettings* s = Settings();
    if (!s || !View3DWindow()) {
        return;
    }
    const float brightness = s->AmbientLight;
    DrawCaptureScene(s);
    s->AmbientLight = brightness;
    // The camera depth capture leaves out the transparent faces: the picture kept is the whole one.
    if (!g_Frame.opaqueOnlyCapture) {
        // The memory picture is skipped for the opaque-only capture, which would otherwise replace
        // the full one.
        CopyFrameInto(g_Final.baseDC);
    }
}

void CaptureBrightFrame() {
    DesignSettings* s = Settings();
    if (!s || !View3DWindow()) {
        return;
    }
    const float brightness = s->AmbientLight;
    if (brightness < kBrightShadingLimit) {
        g_Frame.brightnessOverride = 1;
    }
    // The design's own setting is raised for the length of this capture and must be put back, or
    // the user's brightness would change.
    s->AmbientLight = kBrightBrightness;
    DrawCaptureScene(s);
    s->AmbientLight = brightness;
    g_Frame.brightnessOverride = 0;
    if (!CopyFrameInto(g_Final.brightDC) && !g_Final.memoryErrorShown) {
        // Told once: every pass of the frame would tell it again.
        g_Final.memoryErrorShown = true;
        ShowMessageBox(FrameWindow(),
                       GetLocalizedString("A memory error occurred while attempting to save the 3D Ombrel image.  "
                                          "Please make sure enough memory is available to save the 3D Ombrel image."),
                       GetLocalizedString(g_App.messageCaption), MB_OK | MB_TASKMODAL);
    }
    ShowUnlitPicture();
}

int32_t CountLightPasses(int32_t sunSteps) {
    Document* doc = g_App.currentDocument;
    DesignSettings* s = Settings();
    if (!s || !doc->firstLayer) {
        return 0;
    }
    const bool quiet = StatusSuppressed();
    if (!quiet) {
        g_Final.progressTotal = 0;
    }
    const int32_t passes = s->ImageQuality;
    int32_t samples = passes;
    if (s->ShadowQuality == kLowShadowQuality) {
        // At low shadow quality 8 passes take 4 samples, 15 or 24 take 8, and any other count
        // takes 1. Otherwise there are as many samples as passes.
        samples = passes == 8 ? 4 : (passes == 15 || passes == 24) ? 8 : 1;
    }
    ClearStatusBar();
    ClearRenderPane();
    const bool antialias = g_Frame.antialias != 0;
    const bool scene = g_Scene.firstRecord != nullptr;
    int32_t base = 0;
    if (s->SunlightOn) {
        // With sunSteps = 4 and a scene this is 2 * 4 * 4 = 32, plus one step per antialiasing
        // pass. FinalRender passes 0, leaving only the pass steps.
        base = scene ? 2 * sunSteps * sunSteps : sunSteps;
        base += antialias ? passes : 1;
    }
    int32_t count = 0;
    if (!(s->ViewFlags & kHideElectrical)) {
        for (Layer* layer = doc->firstLayer; layer; layer = layer->Next) {
            if (!layer->Visible) {
                continue;
            }
            for (const PlanObject* obj = layer->FirstObject; obj; obj = obj->Next) {
                if (obj->Kind == ObjectKind::Group && obj->FirstChild) {
                    // Only the first member of a group is examined as a fixture. It counts when it
                    // is switched on, where 0 means on, or when its material is 1.
                    const PlanObject* member = obj->FirstChild;
                    const bool on = member->IntParams[0] == 0;
                    const bool ambient = member->Material == 1;
                    if (on || ambient) {
                        count += FixtureLightViews(member->Kind, on, ambient, antialias, samples);
                    }
                } else if (obj->Kind == ObjectKind::Wall) {
                    for (const PlanObject* m = obj->FirstChild; m; m = m->Next) {
                        if (m->Kind == ObjectKind::WallSymbol && m->Subkind == SymbolCode::FloodLight &&
                            m->IntParams[0] == 0) {
                            count += 2;
                        }
                    }
                }
            }
        }
    }
    if (!quiet) {
        // With 8 antialiased passes, 3 light views, a scene and the sun at sunSteps 0, the total
        // is 8 * 2 * 3 + 8 + 16 = 72. Without antialiasing it is 1 + 6 + 1 = 8.
        g_Final.progressTotal =
            antialias ? passes * 2 * count + base + (scene ? 2 * passes : 0) : base + 2 * count + 1;
        g_Final.progressCurrent = 0;
    }
    return count;
}

void ShowRenderProgress() {
    if (StatusSuppressed() || !Settings() || !RenderStatusBar()) {
        return;
    }
    ShowStatusProgress(GetLocalizedString(g_Frame.antialias ? "Rendering Final (Press ESC Key To Cancel)"
                                                            : "Rendering Shadows (Press ESC Key To Cancel)"));
    // Counts a step only when it is shown, so calls made during an animation export leave the
    // count unchanged.
    g_Final.progressCurrent++;
    DrawRenderProgress(g_Final.progressCurrent, g_Final.progressTotal);
}

void FreeFinalRenderBuffers() {
    for (float** buffer : {&g_Final.sunFactor, &g_Final.lightIntensity, &g_Final.ringSum, &g_Final.sampleSum,
                           &g_Final.lightDepth, &g_Final.cameraDepth, &g_Final.sunMap, &g_Final.worldPosition}) {
        FreeRecord(*buffer);
        *buffer = nullptr;
    }
    for (uint8_t** buffer : {&g_Final.base, &g_Final.bright, &g_Final.mask}) {
        FreeRecord(*buffer);
        *buffer = nullptr;
    }
    DeleteMemoryPictures();
    // The flag must fall together with the map freed above, or the next pass would use a map that
    // is gone.
    g_Final.sunMapBuilt = false;
}

bool PollEscape() {
    // A print or picture capture, and a capture drawn once, run to their end.
    const bool uninterruptible = g_Frame.printCapture || g_Frame.batchCapture;
    if (uninterruptible) {
        return false;
    }
    // Once ESC has been seen, each later call answers true again, so nested loops can all leave
    // one after another.
    if (g_App.escapeAbort) {
        FlushKeyMessages();
        RedrawDesignViews();
        return true;
    }
    if (CheckEscapePressed()) {
        FlushKeyMessages();
        // The picture save and print keep their old image; the frame ends.
        g_Frame.captureCancelled = 1;
        g_Frame.animationAborted = 1;
        // Remembers the key press for the rest of the frame; LightingPass tests it before
        // composing and FinalRender when it tidies up.
        g_App.escapeAbort = 1;
        RedrawDesignViews();
        return true;
    }
    return false;
}
