// What the plan view shows, pixel by pixel, read from the view's own context (the screen itself
// reads back black under Wine).
#pragma once
#include <windows.h>

#include <cstdint>
#include <vector>

struct PlanViewPixels {
    RECT area = {};                // the client area in the view's logical units
    std::vector<COLORREF> pixels;  // row by row from the area's top left corner

    int Width() const { return area.right - area.left; }
    int Height() const { return area.bottom - area.top; }
};

inline PlanViewPixels ReadPlanViewPixels(HWND view) {
    PlanViewPixels shot;
    HDC dc = GetDC(view);
    GetClientRect(view, &shot.area);
    DPtoLP(dc, reinterpret_cast<POINT*>(&shot.area), 2);
    const int w = shot.Width(), h = shot.Height();
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = w;
    info.bmiHeader.biHeight = -h;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HDC memory = CreateCompatibleDC(dc);
    HGDIOBJ previous = SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, w, h, dc, shot.area.left, shot.area.top, SRCCOPY);
    GdiFlush();
    const uint32_t* p = static_cast<const uint32_t*>(bits);
    shot.pixels.reserve((size_t)w * h);
    for (int i = 0; i < w * h; ++i) {
        shot.pixels.push_back(RGB((p[i] >> 16) & 0xFF, (p[i] >> 8) & 0xFF, p[i] & 0xFF));
    }
    SelectObject(memory, previous);
    DeleteDC(memory);
    DeleteObject(bitmap);
    ReleaseDC(view, dc);
    return shot;
}
