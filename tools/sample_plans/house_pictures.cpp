// Plan pictures of the sample houses through the plan view's own painting of the floors.
#include "sample_plans/house_pictures.h"

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "core/app/app_state.h"
#include "core/base/memory.h"
#include "core/needs/needs_images.h"
#include "core/records/document.h"
#include "core/settings/design_settings.h"
#include "core/view/view_projection.h"
#include "example_designs/design_builder.h"
#include "plan/drawing/plan_primitives.h"
#include "plan/view/plan_painting.h"
#include "sample_plans/sample_houses.h"
#include "shell/shell_windows.h"
#include "view3d/frame/frame_capture.h"
#include "view3d/window/scene_views.h"
#include "view3d/window/view_window.h"

namespace {

// Draws a sample house twice from the design that is current in the program's globals: the plan
// through GDI into an in-memory bitmap, the house through the 3D renderer in temporary windows.
// Both paths end as a BMP that is converted to a PNG beside it, and both make their small copy
// with the same scaling helper. The two entry points share the preview's file name, so the one
// that runs later decides which preview stays. Each needs the design already built, and each
// switches global state over to its picture while it works.
constexpr int kPlanWidth = 900, kPlanHeight = 640;
constexpr int kPreviewWidth = 144, kPreviewHeight = 100;
constexpr int kMargin = 10;                 // pixels round the drawing
constexpr float kDimensionRoom = 10 * 12.0f;  // inches outside the walls the dimension rows take
constexpr int k3DWidth = 900, k3DHeight = 640;

// A 24-bit picture of the DIB's pixels (32-bit, top-down) written as a BMP file.
bool WriteBmp(const std::string& path, const uint32_t* pixels, int width, int height) {
    // BMP rows are padded to a multiple of four bytes: 5 pixels take 15 bytes and a row of 16. The
    // padding stays zero because the line buffer starts zeroed and the loop writes only the pixel
    // bytes.
    const int row = (width * 3 + 3) & ~3;
    BITMAPFILEHEADER file = {};
    BITMAPINFOHEADER info = {};
    info.biSize = sizeof info;
    info.biWidth = width;
    info.biHeight = height;
    info.biPlanes = 1;
    info.biBitCount = 24;
    info.biSizeImage = row * height;
    file.bfType = 0x4D42;
    file.bfOffBits = sizeof file + sizeof info;
    file.bfSize = file.bfOffBits + info.biSizeImage;
    FILE* out = fopen(path.c_str(), "wb");
    if (!out) {
        return false;
    }
    fwrite(&file, sizeof file, 1, out);
    fwrite(&info, sizeof info, 1, out);
    std::vector<uint8_t> line(row, 0);
    // A positive biHeight means the file holds its bottom row first, while the source is top-down,
    // so the rows are written from the last to the first.
    for (int y = height - 1; y >= 0; --y) {
        for (int x = 0; x < width; ++x) {
            const uint32_t p = pixels[(size_t)y * width + x];
            line[x * 3] = p & 0xFF, line[x * 3 + 1] = (p >> 8) & 0xFF, line[x * 3 + 2] = (p >> 16) & 0xFF;
        }
        fwrite(line.data(), 1, row, out);
    }
    // Closing flushes what is still buffered, so a write that fails only at this point also gives
    // false.
    return fclose(out) == 0;
}

// A DIB section and its memory context.
struct Canvas {
    HDC dc = nullptr;
    HBITMAP bitmap = nullptr;
    HGDIOBJ previous = nullptr;
    // Memory of the bitmap itself, valid until the bitmap is deleted; it is not freed separately.
    uint32_t* pixels = nullptr;
    int width, height;

    Canvas(int w, int h) : width(w), height(h) {
        BITMAPINFO info = {};
        info.bmiHeader.biSize = sizeof info.bmiHeader;
        info.bmiHeader.biWidth = w;
        // The negative height makes the DIB top-down, so the pixel at (x, y) is pixels[y * width +
        // x], as WriteBmp reads it. Rows of 32-bit pixels need no padding.
        info.bmiHeader.biHeight = -h;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        info.bmiHeader.biCompression = BI_RGB;
        void* bits = nullptr;
        bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
        pixels = static_cast<uint32_t*>(bits);
        dc = CreateCompatibleDC(nullptr);
        previous = SelectObject(dc, bitmap);
        RECT all = {0, 0, w, h};
        FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    }
    ~Canvas() {
        // GDI does not delete a bitmap that is still selected into a context, so the earlier one
        // goes back first.
        SelectObject(dc, previous);
        DeleteDC(dc);
        DeleteObject(bitmap);
    }
    // Writes the canvas as a PNG through a BMP beside it.
    bool Save(const std::string& png) const {
        const std::string bmp = png + ".bmp";
        // The conversion runs only after a complete BMP; the temporary file is removed whichever
        // step failed.
        const bool saved = WriteBmp(bmp, pixels, width, height) && SaveImageAs(bmp.c_str(), png.c_str(), 2);
        DeleteFileA(bmp.c_str());
        return saved;
    }
};

// The list's preview: the picture scaled down to the preview's height, centred.
bool SavePreview(HDC source, int width, int height, const std::string& png) {
    Canvas preview(kPreviewWidth, kPreviewHeight);
    SetStretchBltMode(preview.dc, HALFTONE);
    // GDI requires the brush origin to be set again after a change to HALFTONE mode.
    SetBrushOrgEx(preview.dc, 0, 0, nullptr);
    // A 900 x 640 picture gives 100 * 900 / 640 = 140 pixels, leaving 2 white columns on each
    // side. Multiplying first matters: 100 / 640 in integers would be zero.
    const int w = kPreviewHeight * width / height;
    StretchBlt(preview.dc, (kPreviewWidth - w) / 2, 0, w, kPreviewHeight, source, 0, 0, width, height, SRCCOPY);
    return preview.Save(png);
}

} // namespace

bool DrawHousePlanPictures(const SampleHouse& house, const char* stem) {
    DesignSettings* s = CurrentDesignSettings();
    Document* doc = g_App.currentDocument;
    if (!s || !doc || house.floors.empty()) {
        return false;
    }
    // The footprint of the first floor, in plan units.
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (const SampleRoom& r : house.floors[0].rooms) {
        x0 = std::min(x0, r.x0), y0 = std::min(y0, r.y0), x1 = std::max(x1, r.x1), y1 = std::max(y1, r.y1);
    }
    // The house stands centred on the plan's origin.
    const float right = Du((x1 - x0) * 6.0f), bottom = Du((y1 - y0) * 6.0f), left = -right, top = -bottom;
    // The rows of dimensions stand a fixed distance outside the walls, whatever the zoom.
    const float room = 2 * Du(kDimensionRoom);
    // The tighter direction sets the zoom. A footprint of 56 x 32 feet measures 672 x 384 inches,
    // or 912 x 624 with the dimension room on both sides; it has 880 x 620 pixels to fill, so the
    // width decides.
    const float zoom = std::min((kPlanWidth - 2 * kMargin) / (right - left + room),
                                (kPlanHeight - 2 * kMargin) / (bottom - top + room));
    // The caller sets the design's view before the pictures and saves the design after them, so
    // the picture's zoom and hidden grid must not outlast this function.
    const float keptZoom = s->PlanZoom;
    const uint8_t keptGrid = s->GridVisible;
    s->PlanZoom = zoom;
    s->GridVisible = 0;
    ViewProjection& v = g_ViewProjection;
    v.EyeX = 0, v.EyeY = 0;
    SetupViewRotation(v.Pitch, v.Yaw, &v.CosPitch, &v.SinPitch, &v.CosYaw, &v.SinYaw, false);

    Canvas plan(kPlanWidth, kPlanHeight);
    // Left and top mirror right and bottom, so both sums are zero and the origin goes to the
    // canvas centre, (450, 320).
    SetViewportOrgEx(plan.dc, (int)(kPlanWidth / 2 - (left + right) / 2 * zoom),
                     (int)(kPlanHeight / 2 - (top + bottom) / 2 * zoom), nullptr);
    // Reaches far to both sides of zero, because the moved origin puts half of the canvas at
    // negative coordinates.
    RECT all = {-100000, -100000, 100000, 100000};
    doc->activeLayer = StandardFloor(1);
    DrawAllLayers(plan.dc, doc->firstLayer, &all, kDrawEveryObject, nullptr);
    // SavePreview copies from (0, 0) in logical coordinates; with the origin still at the centre
    // it would start there instead of at the top left corner.
    SetViewportOrgEx(plan.dc, 0, 0, nullptr);
    bool saved = plan.Save(std::string(stem) + "_2D.png");

    // The call stands before "&& saved" so that the preview is attempted even when the large
    // picture failed.
    saved = SavePreview(plan.dc, kPlanWidth, kPlanHeight, std::string(stem) + "_Preview.png") && saved;
    s->PlanZoom = keptZoom;
    s->GridVisible = keptGrid;
    return saved;
}

bool DrawHouse3DPicture(const SampleHouse& house, const char* stem) {
    DesignSettings* s = CurrentDesignSettings();
    if (!s || house.floors.empty()) {
        return false;
    }
    // A window class name can be registered only once in a process, and this runs for each house.
    // After a failure the flag stays false and the next call tries again.
    static bool registered = false;
    if (!registered) {
        WNDCLASSA wc = {};
        wc.style = CS_HREDRAW | CS_VREDRAW | CS_DBLCLKS | CS_OWNDC;
        wc.lpfnWndProc = RenderClassWndProc;
        wc.hInstance = GetModuleHandleA(nullptr);
        wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
        wc.lpszClassName = "RenderClass";
        registered = RegisterClassA(&wc) != 0;
    }
    // The view renders in a top-level window of its own, as the 3D pane does.
    HWND parent = CreateWindowExA(WS_EX_TOOLWINDOW, "STATIC", "", WS_POPUP | WS_VISIBLE, 0, 0, k3DWidth, k3DHeight,
                                  nullptr, nullptr, nullptr, nullptr);
    // For a child window the menu argument carries its control identifier.
    HWND render = parent ? CreateWindowExA(0, "RenderClass", "", WS_CHILD | WS_VISIBLE, 0, 0, k3DWidth, k3DHeight,
                                           parent, reinterpret_cast<HMENU>((INT_PTR)kView3DControlId),
                                           GetModuleHandleA(nullptr), nullptr)
                         : nullptr;
    bool saved = false;
    if (render && g_View3D.context) {
        // The caller's plan window is kept here and put back below; the other window globals end
        // as null.
        HWND planView = g_Windows.planViewWindow;
        g_Windows.view3DWindow = render;
        g_Windows.planViewWindow = parent;
        g_Windows.pane3DWindow = parent;
        g_Windows.frameWindow = parent;
        float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
        for (const SampleRoom& r : house.floors[0].rooms) {
            x0 = std::min(x0, r.x0), y0 = std::min(y0, r.y0), x1 = std::max(x1, r.x1), y1 = std::max(y1, r.y1);
        }
        // From the front and a little to the left, above the eaves.
        s->NavigationMode = 2;
        s->CameraTilt = 24.0f;
        s->CameraHeading = 300.0f;
        // The distance grows with the longer side of the first floor: 56 feet give 672 inches,
        // times 1.7, before conversion to plan units. These camera settings stay in force after
        // the function returns.
        s->FlyAroundDistance = Du(std::max(x1 - x0, y1 - y0) * 12.0f) * 1.7f;
        s->CameraOffset[0] = 0.0f;
        s->CameraOffset[1] = 0.0f;
        Rebuild3DScene();
        g_App.view3DFrameStale = 1;
        // RDW_UPDATENOW has the window painted before the call returns, so the capture that
        // follows comes after the repaint.
        RedrawWindow(render, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
        BITMAPINFOHEADER* header = nullptr;
        uint8_t* pixels = Capture3DFrame(&header);
        const std::string bmp = std::string(stem) + "_3D.bmp", png = std::string(stem) + "_3D.png";
        saved = pixels && WritePictureFile(bmp.c_str(), header, pixels) && SaveImageAs(bmp.c_str(), png.c_str(), 2);
        DeleteFileA(bmp.c_str());
        if (saved) {
            // The house in 3D makes the better preview.
            Canvas frame(k3DWidth, k3DHeight);
            // Copies the captured frame at its own size into a canvas, since SavePreview reads
            // from a device context.
            StretchDIBits(frame.dc, 0, 0, header->biWidth, header->biHeight, 0, 0, header->biWidth, header->biHeight,
                          pixels, reinterpret_cast<BITMAPINFO*>(header), DIB_RGB_COLORS, SRCCOPY);
            // Replaces the plan's preview when the plan was drawn first, as WriteHouse does. If
            // the 3D picture fails before this, the plan's preview stays.
            saved = SavePreview(frame.dc, k3DWidth, k3DHeight, std::string(stem) + "_Preview.png");
        }
        FreeRecord(pixels);
        FreeRecord(header);
        FreeScene3D();
        g_Windows.view3DWindow = g_Windows.pane3DWindow = g_Windows.frameWindow = nullptr;
        g_Windows.planViewWindow = planView;
    }
    // The child goes before its parent: destroying the parent would destroy it too and leave this
    // handle stale.
    if (render) {
        DestroyWindow(render);
    }
    if (parent) {
        DestroyWindow(parent);
    }
    return saved;
}
