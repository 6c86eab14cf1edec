// The 3D window's procedure, its rendering context on a hidden drawing window, and the read-back of
// presented frames.
#include "view3d/window/view_window.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include "view3d/drops/eye_dropper_3d.h"
#include "content/rendering/gl_pixel_format.h"
#include "core/app/app_state.h"
#include "core/base/language.h"
#include "core/base/memory.h"
#include "core/ids/command_ids.h"
#include "core/ids/tool_ids.h"
#include "core/needs/needs_plan_view.h"
#include "core/needs/needs_shell.h"
#include "core/records/document.h"
#include "core/records/texture_names.h"
#include "core/settings/design_settings.h"
#include "core/win32/message_box.h"
#include "plan/tools/tool_modifiers.h"
#include "view3d/drawing/colour_shading.h"
#include "view3d/frame/frame_capture.h"
#include "view3d/frame/frame_render.h"
#include "view3d/frame/frame_state.h"
#include "view3d/textures/scene_textures.h"
#include "view3d/textures/texture_loading.h"
#include "view3d/window/elevation_mouse.h"
#include "view3d/window/elevation_view.h"
#include "view3d/window/elevation_windows.h"
#include "view3d/window/navigation_3d.h"
#include "view3d/window/render_pane.h"
#include "view3d/window/scene_picking.h"
#include "view3d/window/scene_views.h"

// Runs the 3D view's window: it owns the OpenGL context, paints frames and routes mouse and keys.
// The context does not belong to the visible window but to a hidden popup, created on WM_CREATE,
// replaced on WM_SIZE and destroyed on WM_DESTROY. A frame is drawn in the hidden window's back
// buffer, and ReadBackPresentedFrame copies it into memory before the swap, so that a later paint
// can show it again without rendering. This record holds the window, its DC, the context, the
// sizes and the stored frame, and the functions here test its handles because creation may have
// failed part way.
View3DWindowState g_View3D = {};

namespace {

constexpr const char* kContextWindowClass = "RenderContextClass";
constexpr WORD kReset3DViewCommand = IDM_3D_RESET_3D_VIEW;

// Navigation state the drag loop reads.
uint8_t g_navigationAlternate = 0;
uint8_t g_navigating = 0;
uint8_t g_navigationDrag = 0;

// CS_OWNDC gives each drawing window a DC of its own, so the pixel format and the DC kept in
// g_View3D stay valid as long as the window does. A class that already exists counts as
// registered. After a real failure the static stays false, and the next call tries again.
bool RegisterContextWindowClass() {
    static bool registered = false;
    if (registered) {
        return true;
    }
    WNDCLASSA wc = {};
    wc.style = CS_OWNDC;
    wc.lpfnWndProc = DefWindowProcA;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = kContextWindowClass;
    registered = RegisterClassA(&wc) != 0 || GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
    return registered;
}

void ShowViewError(const char* text) {
    ShowMessageBox(nullptr, GetLocalizedString(text), GetLocalizedString(text), MB_OK | MB_ICONSTOP);
}

void CreateViewContext(HWND view) {
    // A new context holds no textures yet, whatever an earlier one had loaded.
    loadedTextureIds.clear();
    ForgetFailedTextures();
    UpdateLightDirection();
    if (!RegisterContextWindowClass()) {
        return;
    }
    RECT client;
    GetClientRect(view, &client);
    // An empty client area is raised to one pixel, so a view of 0 by 300 gets a drawing window of
    // 1 by 300. SizeContextToView applies the same rule, which keeps its comparison with the
    // stored size valid.
    const int width = client.right > 0 ? client.right : 1;
    const int height = client.bottom > 0 ? client.bottom : 1;
    HWND drawing = CreateWindowExA(WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE, kContextWindowClass, "", WS_POPUP, 0, 0, width,
                                   height, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
    if (!drawing) {
        return;
    }
    HDC dc = GetDC(drawing);
    if (!dc) {
        DestroyWindow(drawing);
        return;
    }
    // The window and DC are stored before the context is attempted, so that DestroyViewContext can
    // release them even if no context comes about.
    g_View3D.contextWindow = drawing;
    g_View3D.contextDC = dc;
    g_View3D.contextWidth = width;
    g_View3D.contextHeight = height;
    // The pixel format has to be set on the DC before wglCreateContext, which builds the context
    // for that format. A failure here is reported, but the context is still tried, and its own
    // failure is reported separately.
    if (SetViewPixelFormat(dc) == 0) {
        ShowViewError("ChoosePixelFormat failed");
    }
    g_View3D.context = wglCreateContext(dc);
    if (!g_View3D.context) {
        ShowViewError("OpenGL failed to create the rendering context");
        return;
    }
    wglMakeCurrent(dc, g_View3D.context);
    g_View3D.quadric = gluNewQuadric();
}

// Releases in reverse order of creation: the snapshot and the quadric while the context is still
// current, then the context, then the DC, and last the window the DC belongs to.
void DestroyViewContext() {
    ReleaseFrameSnapshot();
    if (g_View3D.context) {
        if (g_View3D.quadric) {
            gluDeleteQuadric(g_View3D.quadric);
        }
        wglMakeCurrent(nullptr, nullptr);
        wglDeleteContext(g_View3D.context);
    }
    if (g_View3D.contextWindow) {
        ReleaseDC(g_View3D.contextWindow, g_View3D.contextDC);
        DestroyWindow(g_View3D.contextWindow);
    }
    FreeRecord(g_View3D.presented);
    FreeRecord(g_View3D.presentedDepth);
    // Clearing the whole record drops the freed pointers and the old sizes, so a window created
    // later starts afresh. The frame count alone is carried over and goes on rising.
    const uint32_t frames = g_View3D.framesRendered;
    g_View3D = {};
    g_View3D.framesRendered = frames;
}

// BeginPaint and EndPaint enclose the work even when nothing is drawn, as without a context or
// during a photo render. They validate the update region, and without them Windows would send
// WM_PAINT again and again.
void PaintView(HWND window) {
    if (!GetUpdateRect(window, nullptr, FALSE)) {
        return;
    }
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(window, &paint);
    const Document* doc = g_App.currentDocument;
    if (g_View3D.context && !g_App.renderRunning) {
        SetWindowOrgEx(dc, 0, 0, nullptr);
        // A stale frame is rendered, which also shows it; otherwise the stored frame is shown
        // again without rendering. A paint that arrives while a final-quality frame looks for ESC
        // shows the stored frame: it must not start a second final frame inside the first.
        const bool rendered = g_App.view3DFrameStale != 0 && !g_Frame.finalFrameRunning;
        if (rendered) {
            Redraw3DView();
            g_App.view3DFrameStale = 0;
        }
        if (doc && doc->settings) {
            // The elevation view is painted after a new frame as well as after an old one. In the
            // other views a completed new frame is already on screen, so the stored one is copied
            // only when nothing was rendered or when the rendering was aborted.
            if (doc->settings->ElevationViewShown) {
                PaintElevationView();
            } else if (!rendered || g_Frame.aborted) {
                BlitRenderPane();
            }
        }
    }
    EndPaint(window, &paint);
}

// The colour sampler follows the cursor while Shift is held; off the client area (or without
// Shift) the status bar is cleared.
void SampleColourUnderCursor(HWND window, LPARAM lParam, bool clientCoordinates) {
    if (g_App.currentToolId != kFindAppliedTool) {
        return;
    }
    if (!(GetKeyState(VK_SHIFT) & 0x8000)) {
        ClearRenderPane();
        return;
    }
    // The casts to short keep the sign. On a monitor left of the primary one, a low word of 0xFFF6
    // means -10 and would otherwise be read as 65526.
    POINT point = {(short)LOWORD(lParam), (short)HIWORD(lParam)};
    // WM_MOUSEMOVE brings client coordinates, WM_NCMOUSEMOVE screen coordinates, and the test
    // below needs the former.
    if (!clientCoordinates) {
        ScreenToClient(window, &point);
    }
    RECT inner;
    GetClientRect(window, &inner);
    // The outermost pixel on each side does not count. A client area 200 wide leaves x from 1 to
    // 198, because PtInRect excludes the right and bottom edges.
    InflateRect(&inner, -1, -1);
    if (!PtInRect(&inner, point)) {
        ClearRenderPane();
        return;
    }
    HDC dc = GetDC(window);
    // GetPixel takes logical coordinates, while the mouse position is in device units.
    DPtoLP(dc, &point, 1);
    const COLORREF colour = GetPixel(dc, point.x, point.y);
    ReleaseDC(window, dc);
    FillRenderStatusBar(colour);
}

bool ElevationShown() {
    const Document* doc = g_App.currentDocument;
    return doc && doc->settings && doc->settings->ElevationViewShown;
}

// Chooses what a press does, in a fixed order: the elevation view takes it first, then the
// selection and eye-dropper tools, and whatever is left starts a navigation drag.
void HandleViewClick(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    ReadModifierKeys();
    const Document* doc = g_App.currentDocument;
    if (!doc || !doc->settings) {
        return;
    }
    if (doc->settings->ElevationViewShown) {
        HandleElevationMouse(window, message, wParam, lParam);
        return;
    }
    const int16_t tool = g_App.currentToolId;
    if (tool == kSelect3DObjectsTool || tool == kFindAppliedTool) {
        // A right press leaves the 3D selection tool. With the eye-dropper it does nothing, and
        // with neither tool does it go on to navigation.
        if (message == WM_RBUTTONDOWN) {
            if (tool == kSelect3DObjectsTool) {
                RevertToSelectTool(1);
            }
            return;
        }
        // The wait cursor and the capture cover the whole pick, which draws the scene once more in
        // selection mode. The previous cursor comes back once the capture is released.
        HCURSOR previous = SetCursor(LoadCursor(nullptr, IDC_WAIT));
        SetCapture(window);
        POINT point = {(short)LOWORD(lParam), (short)HIWORD(lParam)};
        HDC dc = GetDC(window);
        // The pick works in logical units of the view's DC, so the point is converted here with
        // that DC and not with the hidden window's.
        DPtoLP(dc, &point, 1);
        ReleaseDC(window, dc);
        if (tool == kSelect3DObjectsTool) {
            PickObjectAt3D(point.x, point.y);
        } else {
            RunEyeDropper3D(point.x, point.y);
        }
        ReleaseCapture();
        SetCursor(previous);
        return;
    }
    // A button that is already up again by now starts no drag.
    if (!GetMouseButtonState()) {
        return;
    }
    // Navigating switches off the setting that saved views keep as OrthographicView.
    doc->settings->ViewStateB = 0;
    g_navigating = g_navigationDrag = 1;
    SetCapture(window);
    // The drag loop runs inside this call, so the capture and the two flags hold until the drag
    // has ended and are reset right after it.
    Start3DNavigationDrag();
    g_navigating = g_navigationDrag = 0;
    ReleaseCapture();
}

} // namespace

// Both the context and the DC are compared, since SizeContextToView pairs the same context with a
// new DC. An unneeded wglMakeCurrent is avoided because it flushes the current context. Callers
// must not issue OpenGL calls when this returns false.
bool MakeViewContextCurrent() {
    if (!g_View3D.context || !g_View3D.contextDC) {
        return false;
    }
    if (wglGetCurrentContext() != g_View3D.context || wglGetCurrentDC() != g_View3D.contextDC) {
        return wglMakeCurrent(g_View3D.contextDC, g_View3D.context) != FALSE;
    }
    return true;
}

void SizeContextToView(HWND view) {
    if (!g_View3D.contextWindow || !view) {
        return;
    }
    RECT client;
    GetClientRect(view, &client);
    const int width = client.right > 0 ? client.right : 1;
    const int height = client.bottom > 0 ? client.bottom : 1;
    if (width == g_View3D.contextWidth && height == g_View3D.contextHeight) {
        return;
    }
    // A window that is never shown keeps the buffers it was given when its pixel format was set,
    // whatever size it is given later: the frames would end short of the view's edges, in black.
    // The context moves to a new drawing window of the new size instead.
    HWND drawing = CreateWindowExA(WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE, kContextWindowClass, "", WS_POPUP, 0, 0, width,
                                   height, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
    HDC dc = drawing ? GetDC(drawing) : nullptr;
    // A context can be made current only on a DC with the pixel format it was created for, so the
    // new window takes over the format of the old one instead of choosing again.
    const int format = GetPixelFormat(g_View3D.contextDC);
    PIXELFORMATDESCRIPTOR pfd = {};
    DescribePixelFormat(g_View3D.contextDC, format, sizeof pfd, &pfd);
    // The tests run from left to right, and the last one is the switch itself. If any fails, the
    // new window is discarded and the old one stays in use with its recorded size, so the next
    // WM_SIZE with a different size tries again.
    if (!dc || format <= 0 || !SetPixelFormat(dc, format, &pfd) || !g_View3D.context ||
        !wglMakeCurrent(dc, g_View3D.context)) {
        if (dc) {
            ReleaseDC(drawing, dc);
        }
        if (drawing) {
            DestroyWindow(drawing);
        }
        return;
    }
    // The old window may go only now that the context is current on the new DC. The context itself
    // is the same one, so its textures and display lists survive the resize.
    ReleaseDC(g_View3D.contextWindow, g_View3D.contextDC);
    DestroyWindow(g_View3D.contextWindow);
    g_View3D.contextWindow = drawing;
    g_View3D.contextDC = dc;
    g_View3D.contextWidth = width;
    g_View3D.contextHeight = height;
}

namespace {

// The elevation frame's depth, kept with the frame it belongs to; none outside the elevation view.
void ReadBackElevationDepth(int width, int height) {
    const Document* doc = g_App.currentDocument;
    FreeRecord(g_View3D.presentedDepth);
    g_View3D.presentedDepth = nullptr;
    if (!doc || !doc->settings || !doc->settings->ElevationViewShown) {
        return;
    }
    g_View3D.presentedDepth =
        static_cast<float*>(AllocRecord((size_t)width * height * sizeof(float), "PresentedDepth"));
    if (g_View3D.presentedDepth) {
        glReadPixels(0, 0, width, height, GL_DEPTH_COMPONENT, GL_FLOAT, g_View3D.presentedDepth);
    }
}

} // namespace

// Must run with the view's context current and before SwapViewBuffers, after which the back
// buffer's content is undefined. The size comes from the viewport, so it is that of the frame just
// drawn. OpenGL delivers the rows from the bottom up.
void ReadBackPresentedFrame() {
    GLint viewport[4] = {};
    glGetIntegerv(GL_VIEWPORT, viewport);
    const int width = viewport[2], height = viewport[3];
    if (width <= 0 || height <= 0) {
        return;
    }
    // The buffer is reused while the size stays the same. After a failed allocation both sizes are
    // 0, so no reader finds a size without pixels.
    if (width != g_View3D.presentedWidth || height != g_View3D.presentedHeight || !g_View3D.presented) {
        FreeRecord(g_View3D.presented);
        g_View3D.presented = static_cast<uint8_t*>(AllocRecord((size_t)width * height * 4, "PresentedFrame"));
        g_View3D.presentedWidth = g_View3D.presented ? width : 0;
        g_View3D.presentedHeight = g_View3D.presented ? height : 0;
        if (!g_View3D.presented) {
            return;
        }
    }
    // The rows must lie close together, as the buffer has exactly 4 bytes per pixel. A row of 3
    // pixels is 12 bytes, which alignment 4 leaves unpadded, while a row length or skip left over
    // from other code would shift the writes beyond the buffer.
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glPixelStorei(GL_PACK_ROW_LENGTH, 0);
    glPixelStorei(GL_PACK_SKIP_ROWS, 0);
    glPixelStorei(GL_PACK_SKIP_PIXELS, 0);
    GLint readBuffer = GL_BACK;
    glGetIntegerv(GL_READ_BUFFER, &readBuffer);
    // The back buffer still holds the frame before the swap; the front buffer cannot be read back
    // everywhere (it reads black on some drivers).
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, width, height, GL_BGRA_EXT, GL_UNSIGNED_BYTE, g_View3D.presented);
    ReadBackElevationDepth(width, height);
    // The caller's read buffer is put back only after the depth has been read too.
    glReadBuffer((GLenum)readBuffer);
}

void SwapViewBuffers() {
    if (g_View3D.contextDC) {
        SwapBuffers(g_View3D.contextDC);
    }
}

LRESULT CALLBACK RenderClassWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CREATE:
        // The window is kept even if no context could be made. Painting then draws nothing, and
        // MakeViewContextCurrent returns false.
        CreateViewContext(window);
        return 0;
    case WM_DESTROY:
        DestroyViewContext();
        return 0;
    case WM_SIZE:
        SizeContextToView(window);
        return DefWindowProcA(window, message, wParam, lParam);
    case WM_PAINT:
        PaintView(window);
        return 0;
    case WM_MOUSEMOVE:
    case WM_NCMOUSEMOVE:
        SampleColourUnderCursor(window, lParam, message == WM_MOUSEMOVE);
        ClearToolHover();
        return DefWindowProcA(window, message, wParam, lParam);
    case WM_KEYDOWN:
        HandleKeyDown(wParam, lParam);
        return 0;
    case WM_KEYUP:
        HandleKeyUp(wParam, lParam);
        return 0;
    case WM_LBUTTONDOWN:
        HandleViewClick(window, message, wParam, lParam);
        return 0;
    case WM_RBUTTONDOWN:
        // The elevation view takes every right press, a quick click as well as a held one: it
        // opens a menu rather than starting a drag.
        if (ElevationShown()) {
            HandleViewClick(window, message, wParam, lParam);
            return 0;
        }
        // Outside the elevation view a right press counts only while the button is still held.
        if (GetMouseButtonState()) {
            g_navigationAlternate = !g_navigationAlternate;
            HandleViewClick(window, message, wParam, lParam);
        }
        return 0;
    // The second press of a double click arrives as this message instead of WM_LBUTTONDOWN, so
    // outside the elevation view it neither picks nor starts a drag.
    case WM_LBUTTONDBLCLK:
    case WM_MBUTTONDOWN:
        ReadModifierKeys();
        if (ElevationShown()) {
            HandleElevationMouse(window, message, wParam, lParam);
        }
        return 0;
    case WM_MBUTTONDBLCLK:
        if (FrameWindow()) {
            // SendMessageA returns after the frame has handled the command, so the view is already
            // reset when this message ends.
            SendMessageA(FrameWindow(), WM_COMMAND, kReset3DViewCommand, 0);
        }
        return 0;
    default:
        return DefWindowProcA(window, message, wParam, lParam);
    }
}
