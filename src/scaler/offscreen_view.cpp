// The off-screen OpenGL view of the scaler and the Ombrel window that hosts its render window.
#include "scaler/offscreen_view.h"

#include <GL/gl.h>

#include "content/rendering/gl_pixel_format.h"
#include "core/settings/design_settings.h"
#include "core/win32/draw_utils.h"
#include "core/win32/message_box.h"
#include "scaler/cursor_scope.h"
#include "scaler/document_view.h"
#include "scaler/document_window.h"
#include "scaler/scaler_state.h"
#include "scaler/scene_nodes.h"
#include "scaler/selection.h"
#include "scaler/window_services.h"

namespace scaler {

// Renders the plan with OpenGL into an off-screen bitmap and copies the finished frame into the
// plan view. Everything here shares g_Render: creating the render window gives it a first context,
// and the first PrepareOpenGLRender replaces that with one bound to a memory DC. A frame then runs
// projection, scene nodes, glFinish and a block transfer in that order, drawing into whichever
// context is current. ReleaseOffscreenRender takes the target down and nulls offscreenDC, which
// makes the next frame build a new one.
RenderState g_Render;

namespace {

constexpr int kRenderWindowId = 3;
constexpr char kOpenGLErrorCaption[] = "OpenGL Error";
constexpr char kNoPixelFormat[] = "ChoosePixelFormat failed";
constexpr char kNoContext[] = "OpenGL failed to create the rendering context";

void ReportOpenGLError(const char* text) {
    ShowMessageBox(nullptr, text, kOpenGLErrorCaption, MB_OK);
}

// The render window's own context: made once at its creation, never drawn with.
void CreateWindowContext(HWND window) {
    HDC dc = GetDC(window);
    if (!dc) {
        return;
    }
    const PIXELFORMATDESCRIPTOR pfd = ViewPixelFormatRequest();
    const int format = ChoosePixelFormat(dc, &pfd);
    if (!format) {
        ReportOpenGLError(kNoPixelFormat);
    }
    // The format has to be on the DC before wglCreateContext, which makes a context for the format
    // it finds there.
    SetPixelFormat(dc, format, &pfd);
    HGLRC context = wglCreateContext(dc);
    if (!context) {
        ReportOpenGLError(kNoContext);
    }
    g_Render.context = context;
    wglMakeCurrent(dc, context);
    ReleaseDC(window, dc);
}

// A 32-bit bottom-up DIB section of the bitmap's size; null when it cannot be made.
HBITMAP CreateRenderableBitmap(HDC dc, HBITMAP like) {
    BITMAP size = {};
    if (!like || !GetObjectA(like, sizeof size, &size)) {
        return nullptr;
    }
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = size.bmWidth;
    // A positive height gives bottom-up rows, the order in which OpenGL stores an image; a
    // negative one would make the section top-down.
    info.bmiHeader.biHeight = size.bmHeight;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    // The pixel address is not kept, since drawing and copying both go through the DC; deleting
    // the bitmap frees the memory with it.
    void* bits = nullptr;
    return CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
}

// Asks the bitmap itself for its depth: 32 once the DIB section is in place, otherwise the depth
// of the compatible bitmap. A null handle or a failed query gives 0.
int BitmapBitsPerPixel(HBITMAP bitmap) {
    BITMAP info = {};
    return bitmap && GetObjectA(bitmap, sizeof info, &info) ? info.bmBitsPixel : 0;
}

// The off-screen target of the render window's client size and its context, made current for
// good. The render window's own context is no longer needed once this one exists.
void CreateOffscreenTarget() {
    g_Render.targetBitmap = nullptr;
    g_Render.offscreenReady = 0;
    HBITMAP previous = nullptr;
    HDC dc = CreateViewMemoryDC(g_Render.renderWindow, &previous, true);
    if (!dc) {
        return;
    }
    g_Render.offscreenDC = dc;
    g_Render.previousBitmap = previous;
    g_Render.targetBitmap = (HBITMAP)GetCurrentObject(dc, OBJ_BITMAP);
    // OpenGL draws into the memory of a device-independent bitmap; a bitmap merely compatible
    // with the window keeps whatever GDI last put there. So a 32-bit DIB section of the same size
    // takes the compatible bitmap's place.
    HBITMAP section = CreateRenderableBitmap(dc, g_Render.targetBitmap);
    if (section) {
        // SelectObject returns the bitmap it displaces, which can be deleted only now that no DC
        // holds it. `previous` is still the bitmap the DC had at first, and ReleaseOffscreenRender
        // needs that one.
        DeleteObject(SelectObject(dc, section));
        g_Render.targetBitmap = section;
    }
    if (!g_Render.targetBitmap) {
        return;
    }
    // Chosen after the exchange of bitmaps, because the format must match the depth of the bitmap
    // that is drawn into.
    const int format = ChooseBitmapPixelFormat(dc, BitmapBitsPerPixel(g_Render.targetBitmap));
    if (!format) {
        ReportOpenGLError(kNoPixelFormat);
    }
    PIXELFORMATDESCRIPTOR pfd = {};
    DescribePixelFormat(dc, format, sizeof pfd, &pfd);
    const bool formatSet = format && SetPixelFormat(dc, format, &pfd);
    HGLRC context = wglCreateContext(dc);
    if (!context) {
        ReportOpenGLError(kNoContext);
    }
    // The context made with the render window goes here. It is taken off the thread first, then
    // deleted, and only then does the field receive the new one, so a single handle is owned at a
    // time.
    if (g_Render.context) {
        wglMakeCurrent(nullptr, nullptr);
        wglDeleteContext(g_Render.context);
    }
    g_Render.context = context;
    // The chain stops at the first failure, so wglMakeCurrent runs only with a format set and a
    // context made; a failure at any link leaves offscreenReady at 0.
    g_Render.offscreenReady = formatSet && context && wglMakeCurrent(dc, context);
}

void HandleRenderWindowPress() {
    HWND render = g_Render.renderWindow;
    if (!render || !g_View.view) {
        return;
    }
    // The plan tools' hit test with the render window standing in for the plan view finds
    // nothing in this program, and the press hook after it does nothing.
    SetCapture(render);
    ReleaseCapture();
    if (g_Frame.currentTool != kSelectionTool) {
        InvalidateDocumentView();
    }
}

} // namespace

// Scores each usable format and keeps the best: depth counts 4, a stencil of at least 8 bits 2,
// accumulation 1. Depth with stencil (6) thus beats depth with accumulation (5), and depth alone
// (4) beats the other two together (3).
int ChooseBitmapPixelFormat(HDC dc, int bitsPerPixel) {
    PIXELFORMATDESCRIPTOR pfd = {};
    // The return value is the highest format index, and indexes start at 1. A failed call returns
    // 0, the loop does not run and the result is 0.
    const int count = DescribePixelFormat(dc, 1, sizeof pfd, &pfd);
    int best = 0;
    int bestScore = -1;
    for (int format = 1; format <= count; format++) {
        if (!DescribePixelFormat(dc, format, sizeof pfd, &pfd)) {
            continue;
        }
        const DWORD needed = PFD_DRAW_TO_BITMAP | PFD_SUPPORT_OPENGL;
        if ((pfd.dwFlags & needed) != needed || pfd.iPixelType != PFD_TYPE_RGBA || pfd.cColorBits != bitsPerPixel) {
            continue;
        }
        const int score = (pfd.cDepthBits > 0 ? 4 : 0) + (pfd.cStencilBits >= 8 ? 2 : 0) + (pfd.cAccumBits > 0 ? 1 : 0);
        // Strictly greater keeps the earliest of equal formats. Starting from -1 lets a format
        // with none of the three buffers (score 0) still be chosen.
        if (score > bestScore) {
            best = format;
            bestScore = score;
        }
    }
    return best;
}

LRESULT CALLBACK RenderWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CREATE:
        CreateWindowContext(window);
        return 0;
    case WM_DESTROY:
        // This deletes the context along with an existing off-screen target and nulls the field,
        // so the test below catches only a context that is still left, such as the window's own
        // when no frame was rendered.
        ReleaseOffscreenRender();
        if (g_Render.context) {
            wglMakeCurrent(nullptr, nullptr);
            wglDeleteContext(g_Render.context);
            g_Render.context = nullptr;
        }
        if (g_Render.renderWindow == window) {
            g_Render.renderWindow = nullptr;
        }
        return 0;
    case WM_MOUSEMOVE:
    case WM_NCMOUSEMOVE:
        FlushPendingRedraws();
        break;
    case WM_KEYDOWN:
        NoOpWindowHook(wParam, lParam);
        return 0;
    case WM_RBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_LBUTTONDOWN:
        // A right press or a double click goes back to the selection tool even when the press
        // itself is swallowed below.
        if (message != WM_LBUTTONDOWN) {
            ReturnToSelectionTool(1);
        }
        // A one-shot flag: it is cleared by the press it suppresses, and the next press goes
        // through.
        if (g_Frame.swallowNextClick) {
            g_Frame.swallowNextClick = 0;
            return 0;
        }
        HandleRenderWindowPress();
        return 0;
    default:
        break;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

LRESULT CALLBACK OmbrelWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CREATE: {
        RECT client = {};
        GetClientRect(window, &client);
        // The child starts at (15, 28) and reaches the right and bottom client edges: a client
        // area of 400 x 300 gives it 385 x 272. It has handled its own WM_CREATE before this
        // assignment takes place, so code running there must use its window argument, not
        // g_Render.renderWindow.
        g_Render.renderWindow = CreateWindowExA(
            WS_EX_OVERLAPPEDWINDOW, "RenderClass", "", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN, 15,
            28, client.right - 15, client.bottom - 28, window, (HMENU)(INT_PTR)kRenderWindowId, g_Run.instance,
            nullptr);
        ShowWindow(window, SW_SHOW);
        UpdateWindow(window);
        SendMessageA(window, WM_NCACTIVATE, TRUE, 0);
        return 0;
    }
    case WM_SIZE: {
        RECT client = {};
        GetClientRect(window, &client);
        return 0;
    }
    case WM_PAINT:
        PaintNothing(window);
        return 0;
    case WM_CLOSE:
        // Returning without DefWindowProcA keeps the window from being destroyed, so the render
        // window and its context outlive a close.
        ShowWindow(window, SW_HIDE);
        ReturnToSelectionTool(1);
        return 0;
    case WM_NCMOUSEMOVE:
        FlushPendingRedraws();
        return 0;
    case WM_KEYDOWN:
        NoOpWindowHook(wParam, lParam);
        return 0;
    default:
        break;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

void PrepareOpenGLRender(int) {
    if (!g_Render.renderWindow) {
        return;
    }
    // A null offscreenDC is the sign that no target exists. The target must come first, because
    // creating it also makes its context current for the drawing below.
    if (!g_Render.offscreenDC) {
        CreateOffscreenTarget();
    }
    RenderSceneFrame();
    PresentOffscreenFrame();
}

void RenderSceneFrame() {
    if (!g_View.document) {
        return;
    }
    CursorScope starting(IDC_APPSTARTING);
    SetupPlanProjection();
    DrawSpecialSceneNodes(g_Scene.mainList);
    // The target is single-buffered; the run reads the bitmap right after the frame, so the
    // frame must be complete, not only submitted.
    glFinish();
}

void SetupPlanProjection() {
    const DesignSettings* settings = CurrentSettings();
    HWND view = g_View.view;
    if (!g_Render.renderWindow || !g_View.document || !settings || !view) {
        return;
    }
    // Without a depth test, later polygons cover earlier ones, so the order of the scene list
    // decides what is on top. It also explains why only the colour buffer is cleared.
    glDisable(GL_DEPTH_TEST);
    RECT client = {};
    GetClientRect(view, &client);
    const int width = client.right - client.left;
    const int height = client.bottom - client.top > 0 ? client.bottom - client.top : 1;
    glViewport(0, 0, width, height);
    const COLORREF shadow = GetSysColor(COLOR_BTNSHADOW);
    glClearColor(GetRValue(shadow) / 255.0f, GetGValue(shadow) / 255.0f, GetBValue(shadow) / 255.0f, 1.0f);
    glShadeModel(GL_SMOOTH);
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_CULL_FACE);
    glEnable(GL_DITHER);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    const int halfWidth = width / 2;
    const int halfHeight = height / 2;
    // One unit is one pixel with the origin in the middle: a view of 800 x 600 spans -400 to 400
    // and -300 to 300.
    glOrtho(-halfWidth, halfWidth, -halfHeight, halfHeight, -30000.0, 30000.0);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    // OpenGL applies the last call first: a vertex is scaled by the zoom, then shifted by the pan,
    // so the pan is in pixels at any zoom. With zoom 2 and panX 100, x = 80 lands at 160 - 100 =
    // 60 right of the centre. panY has the opposite sign because y points up here.
    glTranslatef(-g_View.panX, g_View.panY, 0.0f);
    const float zoom = settings->PlanZoom;
    glScalef(zoom, zoom, zoom);
}

void PresentOffscreenFrame() {
    HWND view = g_View.view;
    if (!g_Render.offscreenDC || !view || g_Render.renderingToFile) {
        return;
    }
    HDC dc = GetDC(view);
    if (!dc) {
        return;
    }
    POINT origin = {};
    GetWindowOrgEx(dc, &origin);
    RECT client = {};
    GetClientRect(view, &client);
    // BitBlt takes logical coordinates, so starting at the window origin puts the frame at the
    // client area's top left corner even when the view's DC has a shifted origin.
    BitBlt(dc, origin.x, origin.y, client.right, client.bottom, g_Render.offscreenDC, 0, 0, SRCCOPY);
    ReleaseDC(view, dc);
}

void ReleaseOffscreenRender() {
    // Without an off-screen DC the context still belongs to the render window and is left for
    // WM_DESTROY. The context is deleted before the DC it draws to.
    if (g_Render.context && g_Render.offscreenDC) {
        wglMakeCurrent(nullptr, nullptr);
        wglDeleteContext(g_Render.context);
        g_Render.context = nullptr;
    }
    if (g_Render.offscreenDC && g_Render.previousBitmap) {
        DeleteMemoryDC(g_Render.offscreenDC, g_Render.previousBitmap);
        g_Render.offscreenDC = nullptr;
        g_Render.previousBitmap = nullptr;
        g_Render.targetBitmap = nullptr;
    }
    g_Render.offscreenReady = 0;
}

int RedrawRenderWindow() {
    RedrawWindow(g_Render.renderWindow, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    return 1;
}

void NoOp3DHook(float, float, float) {
}

void UpdateBackdropIfShown() {
}

} // namespace scaler
