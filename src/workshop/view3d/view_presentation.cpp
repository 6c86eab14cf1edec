// The view bitmap of the design pane.
#include "workshop/view3d/view_presentation.h"

#include <GL/gl.h>

#include <cstdint>
#include <vector>

#include "workshop/app/workshop_state.h"
#include "workshop/model/document.h"

#ifndef GL_BGRA_EXT
#define GL_BGRA_EXT 0x80E1
#endif

namespace workshop {

namespace {

// Keeps the latest 3D frame in a memory DC with its bitmap, held in one static record, so that
// painting the pane is a plain blit. Capturing has to come after drawing and before a buffer swap,
// with the render window's OpenGL context current. It drops the old frame, reads the pixels and
// stores them in a new bitmap of the pane's client size. Presenting and the stored-frame accessor
// then read that same record until it is released.
struct ViewBitmap {
    HDC dc;
    HBITMAP bitmap;
    HBITMAP previous;
};
ViewBitmap g_ViewBitmap = {};

} // namespace

HDC CreateViewBitmap(HWND window, HBITMAP* oldBitmapOut, bool compatibleWithWindow) {
    if (!window || !CurrentDocument) {
        return nullptr;
    }
    HDC windowDC = GetDC(window);
    HDC memory = windowDC ? CreateCompatibleDC(windowDC) : nullptr;
    if (!memory) {
        if (windowDC) {
            ReleaseDC(window, windowDC);
        }
        return nullptr;
    }
    RECT client;
    GetClientRect(window, &client);
    // An empty client area still gets a bitmap of one pixel a side. Compatibility with the fresh
    // memory DC would give a monochrome bitmap, because such a DC starts with a monochrome one
    // selected.
    HBITMAP bitmap = CreateCompatibleBitmap(compatibleWithWindow ? windowDC : memory, client.right > 0 ? client.right : 1,
                                            client.bottom > 0 ? client.bottom : 1);
    HBITMAP old = bitmap ? static_cast<HBITMAP>(SelectObject(memory, bitmap)) : nullptr;
    if (oldBitmapOut) {
        *oldBitmapOut = old;
    }
    ReleaseDC(window, windowDC);
    return memory;
}

bool HasViewBitmap() {
    return g_ViewBitmap.dc != nullptr;
}

HDC StoredFrameDC(SIZE* size) {
    BITMAP info = {};
    if (!g_ViewBitmap.dc || !g_ViewBitmap.bitmap || !GetObject(g_ViewBitmap.bitmap, sizeof info, &info)) {
        return nullptr;
    }
    if (size) {
        size->cx = info.bmWidth;
        size->cy = info.bmHeight;
    }
    return g_ViewBitmap.dc;
}

void ReleaseViewBitmap() {
    if (g_ViewBitmap.dc) {
        // GDI does not delete a bitmap that is still selected into a DC, so the previous one goes
        // back in first.
        SelectObject(g_ViewBitmap.dc, g_ViewBitmap.previous);
        DeleteObject(g_ViewBitmap.bitmap);
        DeleteDC(g_ViewBitmap.dc);
    }
    // Clearing the record makes a second release harmless and lets HasViewBitmap report false.
    g_ViewBitmap = {};
}

void CaptureRenderFrame(int width, int height) {
    HWND pane = CurrentSurface;
    if (!CurrentDocument || !g_Workshop.renderWindow || !pane || width <= 0 || height <= 0) {
        return;
    }
    ReleaseViewBitmap();
    // The cast widens the product before it is multiplied. At 4 bytes a pixel a row is already a
    // multiple of 4 (101 pixels take 404 bytes), so the pack alignment adds no padding.
    std::vector<uint8_t> pixels((size_t)width * height * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    // The back buffer still holds the frame (no swap); the front buffer of a hidden window reads
    // black on some drivers.
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, width, height, GL_BGRA_EXT, GL_UNSIGNED_BYTE, pixels.data());
    HBITMAP previous = nullptr;
    HDC dc = CreateViewBitmap(pane, &previous, true);
    if (!dc) {
        return;
    }
    g_ViewBitmap.dc = dc;
    g_ViewBitmap.previous = previous;
    // CreateViewBitmap hands back the DC and the old bitmap, so the new one is fetched from the DC
    // for later deletion.
    g_ViewBitmap.bitmap = static_cast<HBITMAP>(GetCurrentObject(dc, OBJ_BITMAP));
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = height;  // OpenGL's rows run bottom-up, as a bottom-up DIB's do
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    SetDIBitsToDevice(dc, 0, 0, width, height, 0, 0, 0, height, pixels.data(), &info, DIB_RGB_COLORS);
}

void PresentViewBitmap() {
    HWND pane = CurrentSurface;
    if (!CurrentDocument || !CurrentDocument->Settings || !g_Workshop.renderWindow || !pane || !g_ViewBitmap.dc) {
        return;
    }
    HDC dc = GetDC(pane);
    RECT client;
    GetClientRect(pane, &client);
    POINT corner = {client.left, client.top};
    // BitBlt takes its target corner in logical units, while the client rectangle is in device
    // units.
    DPtoLP(dc, &corner, 1);
    BitBlt(dc, corner.x, corner.y, client.right - client.left, client.bottom - client.top, g_ViewBitmap.dc, 0, 0,
           SRCCOPY);
    ReleaseDC(pane, dc);
}

} // namespace workshop
