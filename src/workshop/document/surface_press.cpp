// The drawing surface's presses and the view tools' drags.
#include "workshop/document/surface_press.h"

#include "workshop/app/workshop_state.h"
#include "workshop/document/drawing_surface.h"
#include "workshop/draw2d/wire_frame.h"
#include "workshop/frame/tool_panes.h"
#include "workshop/model/document.h"
#include "workshop/model/editing_pending.h"
#include "workshop/paint/material_lookup.h"
#include "workshop/settings/settings_record.h"
#include "workshop/tools/surface_clicks.h"
#include "workshop/view/camera.h"
#include "workshop/view/navigation.h"
#include "workshop/view3d/render_meshes.h"

namespace workshop {

namespace {

// True while the left, right or middle button is held, so a drag goes on until none of the three
// is down.
bool RealButtonDown() {
    // GetAsyncKeyState sets the sign bit of its short result while a key is down. The OR keeps
    // that bit from any of the three: -32768 | 0 | 1 is -32767, below zero.
    return (GetAsyncKeyState(VK_LBUTTON) | GetAsyncKeyState(VK_RBUTTON) | GetAsyncKeyState(VK_MBUTTON)) < 0;
}

void RealCursor(POINT* screen) {
    GetCursorPos(screen);
}

// The drag loops read the mouse only through this pair and call both members unchecked, so neither
// may be null; SetDragInput keeps it so.
DragInput g_input = {RealButtonDown, RealCursor};

// The result is in client pixels, not logical units, so moving the window origin during a pan does
// not disturb the next reading.
POINT CursorIn(HWND surface) {
    POINT p = {};
    g_input.cursor(&p);
    ScreenToClient(surface, &p);
    return p;
}

// The moving view drawn off screen and copied at once: black grids and the wire frame, without
// flicker. False when the bitmap cannot be made.
class MovingView {
  public:
    explicit MovingView(HWND surface) : surface_(surface) {
        GetClientRect(surface, &client_);
        dc_ = GetDC(surface);
        memory_ = CreateCompatibleDC(dc_);
        // Made from the surface's context, because a new memory context holds a monochrome bitmap
        // and one compatible with it would have no colours.
        bitmap_ = CreateCompatibleBitmap(dc_, client_.right, client_.bottom);
        if (memory_ && bitmap_) {
            kept_ = SelectObject(memory_, bitmap_);
        }
    }
    ~MovingView() {
        if (kept_) {
            // GDI does not delete a bitmap that is still selected into a context, so the old one
            // goes back first.
            SelectObject(memory_, kept_);
        }
        if (bitmap_) {
            DeleteObject(bitmap_);
        }
        if (memory_) {
            DeleteDC(memory_);
        }
        ReleaseDC(surface_, dc_);
    }
    bool Ready() const { return kept_ != nullptr; }

    void Draw() {
        const DesignSettings* s = CurrentSettings();
        if (!Ready() || !s || !CurrentDocument) {
            return;
        }
        // The surface's context carries the scroll position as its window origin. The memory
        // context takes the same origin for drawing, so the moving picture lies where the painted
        // one does.
        POINT origin = {};
        GetWindowOrgEx(dc_, &origin);
        SetWindowOrgEx(memory_, 0, 0, nullptr);
        // Dividing by 257 brings a 16-bit channel down to 8 bits: 65535 gives 255 and 32896 gives
        // 128.
        const COLORREF back =
            RGB(s->backgroundColour.Red / 257, s->backgroundColour.Green / 257, s->backgroundColour.Blue / 257);
        HBRUSH brush = CreateSolidBrush(back);
        FillRect(memory_, &client_, brush);
        DeleteObject(brush);
        SetWindowOrgEx(memory_, origin.x, origin.y, nullptr);
        SetupViewRotation();
        if (s->gridVisible) {
            DrawGrids(memory_, s, false);
        }
        // Drawn whatever the view mode and render style, unlike in DrawViewContents: a rendered
        // view turns as a wire frame until the drag loop's last RedrawWindow paints it in full.
        DrawLayers(memory_, CurrentDocument->FirstLayer, nullptr, kDrawAllShapes, nullptr);
        // BitBlt takes logical coordinates, so both origins must be zero for pixel to land on
        // pixel. The surface's origin is put back afterwards, or the view would lose its scroll
        // position.
        SetWindowOrgEx(memory_, 0, 0, nullptr);
        SetWindowOrgEx(dc_, 0, 0, nullptr);
        BitBlt(dc_, 0, 0, client_.right, client_.bottom, memory_, 0, 0, SRCCOPY);
        SetWindowOrgEx(dc_, origin.x, origin.y, nullptr);
    }

  private:
    HWND surface_;
    RECT client_ = {};
    HDC dc_ = nullptr;
    HDC memory_ = nullptr;
    HBITMAP bitmap_ = nullptr;
    HGDIOBJ kept_ = nullptr;
};

// Turns the view while a button is down, half a degree a pixel; the design keeps the angles.
void OrbitLoop(HWND surface, DesignSettings* s) {
    FreeRenderMeshes();
    SetCapture(surface);
    MovingView view(surface);
    if (view.Ready()) {
        g_Camera.ViewMoving = true;
        POINT last = CursorIn(surface);
        // The loop polls and dispatches no messages, so nothing repaints the surface meanwhile
        // except the Draw call. A button already released on entry skips it.
        while (g_input.buttonDown()) {
            const POINT now = CursorIn(surface);
            if (now.x != last.x || now.y != last.y) {
                OrbitViewBy(static_cast<float>(now.x - last.x), static_cast<float>(now.y - last.y));
                view.Draw();
                last = now;
            }
            Sleep(1);
        }
        g_Camera.ViewMoving = false;
    }
    s->cameraAngleA = g_Camera.ViewTilt;
    s->cameraAngleB = g_Camera.ViewTurn;
    ReleaseCapture();
    RedrawWindow(surface, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
}

// Zooms while a button is down: up zooms in; the deep perspective walks the eye instead.
void ZoomLoop(HWND surface, DesignSettings* s) {
    FreeRenderMeshes();
    SetCapture(surface);
    MovingView view(surface);
    if (view.Ready()) {
        g_Camera.ViewMoving = true;
        // The rotation origin is taken back to zoom 1 once, before the zoom changes: 100 at zoom 2
        // is kept as 50. A zoom of zero counts as 1 to avoid dividing by zero.
        const float zoom = s->zoom != 0.0f ? s->zoom : 1.0f;
        const float unzoomed[3] = {g_Camera.RotationOrigin[0] / zoom, g_Camera.RotationOrigin[1] / zoom,
                                   g_Camera.RotationOrigin[2] / zoom};
        const float startTurn = g_Camera.ViewTurn;
        POINT last = CursorIn(surface);
        while (g_input.buttonDown()) {
            const POINT now = CursorIn(surface);
            if (now.y != last.y) {
                if (ZoomViewBy(static_cast<float>(last.y), static_cast<float>(now.y), startTurn, unzoomed)) {
                    view.Draw();
                }
                // Advances even when ZoomViewBy returned false, so refused movement does not pile
                // up into a later jump.
                last = now;
            }
            Sleep(1);
        }
        g_Camera.ViewMoving = false;
    }
    ReleaseCapture();
    RedrawWindow(surface, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
}

// Scrolls the picture with the mouse while a button is down: the window origin follows the
// cursor the other way, so the picture moves with it.
void PanLoop(HWND surface) {
    SetCapture(surface);
    POINT last = CursorIn(surface);
    HDC dc = GetDC(surface);
    while (g_input.buttonDown()) {
        const POINT now = CursorIn(surface);
        if (now.x != last.x || now.y != last.y) {
            POINT origin = {};
            GetWindowOrgEx(dc, &origin);
            // Moving the cursor 10 pixels right takes the origin from 0 to -10, and a point drawn
            // at pixel 50 then appears at 60. The paint fetches the surface's context anew, so
            // this relies on the window having its own context that keeps the origin.
            SetWindowOrgEx(dc, origin.x - (now.x - last.x), origin.y - (now.y - last.y), nullptr);
            RedrawWindow(surface, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
            last = now;
        }
        Sleep(1);
    }
    ReleaseDC(surface, dc);
    ReleaseCapture();
    InvalidateDesignView();
}

} // namespace

DragInput SetDragInput(DragInput input) {
    const DragInput previous = g_input;
    // If either function is null, both real ones are installed, never a mixture. The previous pair
    // is returned so that the caller can restore it.
    g_input = input.buttonDown && input.cursor ? input : DragInput{RealButtonDown, RealCursor};
    return previous;
}

DragInput CurrentDragInput() {
    return g_input;
}

// Without `allTools` the pointer, rotate, zoom and fly-around tools stay selected. `forced`
// overrides the design's auto-reset setting, but without current settings nothing happens.
void ReturnToPointerTool(bool allTools, bool forced) {
    const DesignSettings* s = CurrentSettings();
    if (!s || (!s->autoResetTools && !forced)) {
        return;
    }
    const int16_t tool = CurrentToolId;
    if (!allTools && (tool == kPointerTool || tool == kRotateTool || tool == kZoomTool || tool == kFlyAroundTool)) {
        return;
    }
    CurrentToolId = kPointerTool;
    if (CurrentSurface) {
        // The cursor belongs to the window class, so this changes it for every surface of that
        // class.
        SetClassLongPtrA(CurrentSurface, GCLP_HCURSOR, reinterpret_cast<LONG_PTR>(LoadCursorA(nullptr, IDC_ARROW)));
    }
    ShowCurrentToolButton();
}

void HandleSurfacePress(HWND surface, UINT message, LPARAM point) {
    auto* doc = reinterpret_cast<Document*>(GetWindowLongPtrA(surface, 0));
    if (!doc || !doc->Settings) {
        return;
    }
    const HWND previousSurface = CurrentSurface;
    Document* const previousDocument = CurrentDocument;
    CurrentSurface = surface;
    CurrentDocument = doc;
    DesignSettings* s = doc->Settings;
    if (message == WM_RBUTTONDOWN && CurrentToolId != kPointerTool) {
        ReturnToPointerTool(true, true);
        return;
    }
    if (message == WM_MBUTTONDOWN) {
        PanLoop(surface);
        return;
    }
    int16_t tool = CurrentToolId;
    // Holding the space bar borrows the fly-around tool for this press alone; CurrentToolId is
    // left as it was.
    if (GetAsyncKeyState(VK_SPACE) < 0 && !ProfileEditing()) {
        tool = kFlyAroundTool;
    }
    switch (tool) {
    case kPanTool:
        PanLoop(surface);
        return;
    case kZoomTool:
        ZoomLoop(surface, s);
        return;
    case kEyeDropperTool:
        PickMaterialAtPress(surface, point);
        return;
    case kFlyAroundTool:
    case kRotationOriginTool:
        // A press that only activates another design window does not turn the view.
        if (previousSurface != surface) {
            CurrentSurface = previousSurface;
            CurrentDocument = previousDocument;
            return;
        }
        OrbitLoop(surface, s);
        return;
    default:
        break;
    }
    // The casts to short keep the sign of coordinates left of or above the client area: 0xFFFB is
    // -5, not 65531. DPtoLP then adds the scroll origin, so pixel 100 with origin -40 becomes 60.
    POINT logical = {static_cast<short>(LOWORD(point)), static_cast<short>(HIWORD(point))};
    HDC dc = GetDC(surface);
    DPtoLP(dc, &logical, 1);
    ReleaseDC(surface, dc);
    SetCapture(surface);
    HandleSurfaceMouse(surface, message, logical);
    // The tool may have released the capture or passed it to another window, which must not lose
    // it here.
    if (GetCapture() == surface) {
        ReleaseCapture();
    }
}

} // namespace workshop
