// The 3D view's pixels read back through GDI.
#include "view_capture.h"

#include <windows.h>

#include "shell/shell_windows.h"

Picture CaptureView() {
    Picture picture;
    HWND view = g_Windows.view3DWindow;
    RECT client;
    GetClientRect(view, &client);
    picture.width = client.right;
    picture.height = client.bottom;
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = picture.width;
    info.bmiHeader.biHeight = -picture.height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    void* bits = nullptr;
    HDC viewDC = GetDC(view);
    HDC memoryDC = CreateCompatibleDC(viewDC);
    HBITMAP bitmap = CreateDIBSection(viewDC, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (bitmap && bits) {
        HGDIOBJ old = SelectObject(memoryDC, bitmap);
        BitBlt(memoryDC, 0, 0, picture.width, picture.height, viewDC, 0, 0, SRCCOPY);
        GdiFlush();
        const uint32_t* p = static_cast<const uint32_t*>(bits);
        picture.pixels.assign(p, p + (size_t)picture.width * (size_t)picture.height);
        SelectObject(memoryDC, old);
    }
    if (bitmap) {
        DeleteObject(bitmap);
    }
    DeleteDC(memoryDC);
    ReleaseDC(view, viewDC);
    return picture;
}
