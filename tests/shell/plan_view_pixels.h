// What the plan view shows, pixel by pixel, read from the view's own context (the screen itself
// reads back black under Wine).
#pragma once
#include <windows.h>

#include <cstdint>
#include <vector>

#include "core/needs/needs_plan_view.h"
#include "support/test_windows.h"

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

// The orange of the snap marker's ring.
inline bool IsSnapMarkerOrange(COLORREF c) {
    return GetRValue(c) >= 230 && GetGValue(c) >= 100 && GetGValue(c) <= 170 && GetBValue(c) <= 40;
}

// Pixels the plan view shows that a fresh paint of the plan does not: marks left behind by the
// tools or the hover. The plan is drawn afresh from the design on the way (not copied again from
// the picture the view keeps, which a mark drawn into it would survive); -1 when the view's size
// changed meanwhile.
inline int StrayPlanPixels(HWND view) {
    PumpMessagesUntilIdle(50, 3000);
    const PlanViewPixels shown = ReadPlanViewPixels(view);
    RedrawDesignViews();
    PumpMessagesUntilIdle(50, 3000);
    const PlanViewPixels painted = ReadPlanViewPixels(view);
    if (shown.pixels.size() != painted.pixels.size()) {
        return -1;
    }
    int stray = 0;
    for (size_t i = 0; i < shown.pixels.size(); ++i) {
        stray += shown.pixels[i] != painted.pixels[i];
    }
    return stray;
}
