// The drawing surface's window procedure and the picture it paints.
#include "workshop/document/drawing_surface.h"

#include <algorithm>
#include <cmath>

#include "core/needs/needs_shell.h"
#include "workshop/app/workshop_state.h"
#include "workshop/commands/dispatcher.h"
#include "workshop/document/surface_press.h"
#include "workshop/draw2d/trace_images.h"
#include "workshop/draw2d/wire_frame.h"
#include "workshop/frame/tool_panes.h"
#include "workshop/model/document.h"
#include "workshop/model/editing_pending.h"
#include "workshop/model/operations.h"
#include "workshop/model/records.h"
#include "workshop/settings/settings_record.h"
#include "workshop/view/camera.h"
#include "workshop/view3d/gl_view.h"
#include "workshop/view3d/render_meshes.h"
#include "workshop/view3d/view_presentation.h"

namespace workshop {

namespace {

// A grid line in points. Unlike the shapes' lines it is drawn however far its ends project: the
// floor's lines run past the eye's feet.
void GridLine(HDC dc, float x1, float y1, float z1, float x2, float y2, float z2) {
    float first[3] = {x1, y1, z1};
    float second[3] = {x2, y2, z2};
    if (ProjectViewLine(first, second)) {
        MoveToEx(dc, NearestInteger(first[0]), NearestInteger(first[1]), nullptr);
        LineTo(dc, NearestInteger(second[0]), NearestInteger(second[1]));
    }
}

} // namespace

// The grids of the picture: floor, front, side; the current drawing plane with the snap spacing.
void DrawGrids(HDC dc, const DesignSettings* s, bool gridColour) {
    ForEachDrawingGrid(s, [&](int plane, float h, float v) {
        DrawGridPlane(dc, h, v, s->workspaceBounds, gridColour, plane);
    });
}

namespace {

// Paints one surface with its document current; inactive design windows show the front view.
void PaintSurface(HWND window) {
    auto* doc = reinterpret_cast<Document*>(GetWindowLongPtrA(window, 0));
    CurrentDocumentScope scope(doc, window);
    HWND active = nullptr;
    if (HWND design = GetParent(window)) {
        if (HWND client = GetParent(design)) {
            active = reinterpret_cast<HWND>(SendMessageA(client, WM_MDIGETACTIVE, 0, 0));
        }
        active = active == design ? window : nullptr;
    }
    const ViewCamera kept = g_Camera;
    if (!active) {
        g_Camera.ViewTilt = 0.0f;
        g_Camera.ViewTurn = 0.0f;
        g_Camera.PerspectiveView = false;
    }
    PAINTSTRUCT paint;
    BeginPaint(window, &paint);
    // The whole picture is drawn: the paint rectangle's units differ between platforms for a
    // window with its own device context and a moved origin.
    if (doc && doc->Settings) {
        RedrawDesignWindow(nullptr, 1);
    }
    EndPaint(window, &paint);
    g_Camera.ViewTilt = kept.ViewTilt;
    g_Camera.ViewTurn = kept.ViewTurn;
    g_Camera.PerspectiveView = kept.PerspectiveView;
    SetupViewRotation();
}

} // namespace

bool GridStepsDrawable(float h, float v, const float* b, int plane) {
    // Spacings come from files: one that is not a positive number, or so fine against the
    // workspace that the lines would never end, gives no grid rather than a paint without end.
    constexpr float kMostLinesPerSide = 4000.0f;
    const float top = b[0], left = b[1], front = b[5];
    const float extentH = plane == kSidePlane ? front : left;
    const float extentV = plane == kFloorPlane ? front : top;
    auto drawable = [&](float step, float extent) {
        return std::isfinite(step) && step > 0.0f && std::isfinite(extent) &&
               std::fabs(extent) / step <= kMostLinesPerSide;
    };
    return drawable(h, extentH) && drawable(v, extentV);
}

void DrawGridPlane(HDC dc, float h, float v, const float* b, bool gridColour, int plane) {
    const DesignSettings* s = CurrentSettings();
    if (!dc || !s || !b || !GridStepsDrawable(h, v, b, plane)) {
        return;
    }
    const COLORREF colour = gridColour ? ScreenColour(s->gridColour.Red, s->gridColour.Green, s->gridColour.Blue)
                                       : RGB(0, 0, 0);
    HPEN pen = CreatePen(PS_SOLID, 1, colour);
    if (!pen) {
        return;
    }
    HGDIOBJ old = SelectObject(dc, pen);
    ForEachGridLine(h, v, b, plane, [dc](const DrawingGridLine& l) {
        GridLine(dc, l.from[0], l.from[1], l.from[2], l.to[0], l.to[1], l.to[2]);
    });
    SelectObject(dc, old);
    DeleteObject(pen);
    DrawOriginMarker(dc);
}

void DrawOriginMarker(HDC dc) {
    const DesignSettings* s = CurrentSettings();
    if (!dc || !s || !g_Workshop.rotationOriginVisible) {
        return;
    }
    HPEN pen = CreatePen(PS_SOLID, 1, RGB(255, 0, 0));
    HGDIOBJ old = SelectObject(dc, pen);
    const int e = std::max(-2, static_cast<int>(-20.0f * s->zoom));
    const int f = std::min(3, static_cast<int>(21.0f * s->zoom));
    const int cx = static_cast<int>(e + (f - e) / 2.0f);
    MoveToEx(dc, cx, e - 2, nullptr);
    LineTo(dc, cx, f + 2);
    MoveToEx(dc, e - 2, cx, nullptr);
    LineTo(dc, f + 2, cx);
    SelectObject(dc, old);
    DeleteObject(pen);
}

void DrawViewContents(HDC dc, const RECT* rect, uint32_t flags) {
    const DesignSettings* s = CurrentSettings();
    if (!dc || !s || !CurrentDocument) {
        return;
    }
    SetupViewRotation();
    if (s->viewMode != 1 && HasRenderContext()) {
        // The 3D rendering covers the whole surface.
        if (MeshesStale) {
            FreeRenderMeshes();
        }
        RenderScene(g_Workshop.renderWindow, rect, false);
        PresentViewBitmap();
        return;
    }
    if (flags != kKeepBackground && rect) {
        FillViewBackground(CurrentSurface, dc, rect);
    }
    SetBkMode(dc, TRANSPARENT);
    DrawTraceImages(CurrentSurface, dc);
    if (s->viewMode != 1) {
        // Without OpenGL the rendering cannot be drawn: the surface keeps its background.
        return;
    }
    if (s->gridVisible) {
        DrawGrids(dc, s, true);
    }
    if (s->renderStyle == 1) {
        DrawLayers(dc, CurrentDocument->FirstLayer, rect, kDrawAllShapes, nullptr);
    }
}

void RedrawDesignWindow(const RECT* rect, uint32_t flags) {
    HWND surface = CurrentSurface;
    if (!surface || !CurrentDocument || !CurrentSettings()) {
        return;
    }
    RECT area;
    if (rect) {
        area = *rect;
    } else {
        GetClientRect(surface, &area);
    }
    HDC dc = GetDC(surface);
    DPtoLP(dc, reinterpret_cast<POINT*>(&area), 2);
    DrawViewContents(dc, &area, flags);
    DrawOriginMarker(dc);
    InvertSelectionMarkersOn(dc, CurrentDocument->FirstLayer, true);
    ReleaseDC(surface, dc);
}

LRESULT CALLBACK MainClassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CREATE: {
        HDC dc = GetDC(window);
        SelectObject(dc, GetStockObject(NULL_BRUSH));
        SetBkMode(dc, TRANSPARENT);
        ReleaseDC(window, dc);
        RECT client;
        GetClientRect(window, &client);
        g_Camera.RotationOrigin[1] = -static_cast<float>(client.bottom) / 4.0f;
        return 0;
    }
    case WM_PAINT:
        PaintSurface(window);
        return 0;
    case WM_ERASEBKGND:
        // The picture paints its own background.
        return 1;
    case WM_DESTROY: {
        auto* doc = reinterpret_cast<Document*>(GetWindowLongPtrA(window, 0));
        // The meshes point into the design's shapes: a later design made at the same address must
        // not find them.
        FreeRenderMeshes();
        FreeDocument(doc);
        if (CurrentSurface == window) {
            CurrentSurface = nullptr;
        }
        SetWindowLongPtrA(window, 0, 0);
        break;
    }
    case WM_MOUSEMOVE:
        FlushPendingRedraws();
        ShowMenuHelp(-1);
        return 0;
    case WM_KEYDOWN:
        HandleDesignKey(static_cast<int>(wParam));
        break;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONDBLCLK:
    case WM_MBUTTONDOWN:
        SetFocus(window);
        HandleSurfacePress(window, message, lParam);
        return 0;
    default:
        break;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

} // namespace workshop
