// Memory contexts, the design background, the raster canvas and small GDI and maths wrappers.
#include "core/win32/draw_utils.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "core/app/app_state.h"
#include "core/base/colour_conversions.h"
#include "core/records/document.h"
#include "core/settings/design_settings.h"

namespace {

struct RasterCanvas {
    HDC dc;
    HBITMAP bitmap;
    HBITMAP oldBitmap;
};

RasterCanvas g_canvas;

int Cut16(int value) {
    return (int16_t)value;
}

HDC CreateMemoryDCFor(HWND window, HBITMAP* oldBitmap, bool colour, const SIZE* size) {
    if (!window || !oldBitmap || !g_App.currentDocument) {
        return nullptr;
    }
    HDC windowDC = GetDC(window);
    if (!windowDC) {
        return nullptr;
    }
    HDC memoryDC = CreateCompatibleDC(windowDC);
    if (!memoryDC) {
        ReleaseDC(window, windowDC);
        return nullptr;
    }
    RECT client = {};
    GetClientRect(window, &client);
    DPtoLP(windowDC, (POINT*)&client, 2);
    // The buffer takes the view's scroll as it is: at the largest zooms it reaches past 16 bits.
    SetWindowOrgEx(memoryDC, client.left, client.top, nullptr);
    int width = size ? size->cx : client.right - client.left;
    int height = size ? size->cy : client.bottom - client.top;
    HBITMAP bitmap = CreateCompatibleBitmap(colour ? windowDC : memoryDC, width, height);
    ReleaseDC(window, windowDC);
    HBITMAP previous = bitmap ? (HBITMAP)SelectObject(memoryDC, bitmap) : nullptr;
    if (!previous) {
        if (bitmap) {
            DeleteObject(bitmap);
        }
        DeleteDC(memoryDC);
        return nullptr;
    }
    *oldBitmap = previous;
    return memoryDC;
}

} // namespace

HDC CreateViewMemoryDC(HWND window, HBITMAP* oldBitmap, bool colour) {
    return CreateMemoryDCFor(window, oldBitmap, colour, nullptr);
}

HDC CreateViewMemoryDCSized(HWND window, HBITMAP* oldBitmap, bool colour, int width, int height) {
    SIZE size = {width, height};
    return CreateMemoryDCFor(window, oldBitmap, colour, &size);
}

void DeleteMemoryDC(HDC memoryDC, HBITMAP oldBitmap) {
    if (!memoryDC) {
        return;
    }
    HBITMAP bitmap = oldBitmap ? (HBITMAP)SelectObject(memoryDC, oldBitmap) : nullptr;
    if (bitmap) {
        DeleteObject(bitmap);
    }
    DeleteDC(memoryDC);
}

void FillDesignBackground(HWND, HDC dc, const RECT* rect) {
    if (!dc || !rect) {
        return;
    }
    const Document* document = g_App.currentDocument;
    const DesignSettings* settings = document ? document->settings : nullptr;
    HBRUSH brush = nullptr;
    if (settings && !g_App.whiteBackground) {
        const RGB16& c = settings->BackgroundColor;
        brush = CreateSolidBrush(RGB(c.Red / 257, c.Green / 257, c.Blue / 257));
    }
    if (brush) {
        FillRect(dc, rect, brush);
        DeleteObject(brush);
    } else {
        FillRect(dc, rect, (HBRUSH)GetStockObject(WHITE_BRUSH));
    }
}

void BlitClientArea(HWND window, HDC target, HDC source) {
    if (!window || !target || !source) {
        return;
    }
    RECT client = {};
    GetClientRect(window, &client);
    DPtoLP(target, (POINT*)&client, 2);
    BitBlt(target, client.left, client.top, client.right - client.left, client.bottom - client.top, source,
           client.left, client.top, SRCCOPY);
}

void CreateRasterCanvas() {
    DeleteRasterCanvas();
    HDC screen = GetDC(nullptr);
    if (!screen) {
        return;
    }
    HDC canvas = CreateCompatibleDC(screen);
    if (canvas) {
        SetMapMode(canvas, GetMapMode(screen));
        RECT area = {0, 0, 1000, 1000};
        DPtoLP(screen, (POINT*)&area, 2);
        GdiSetWindowOrg(canvas, -500, -500);
        HBITMAP bitmap = CreateCompatibleBitmap(canvas, area.right - area.left, area.bottom - area.top);
        HBITMAP old = bitmap ? (HBITMAP)SelectObject(canvas, bitmap) : nullptr;
        if (old) {
            SetPolyFillMode(canvas, WINDING);
            SelectObject(canvas, GetStockObject(BLACK_BRUSH));
            SelectObject(canvas, GetStockObject(NULL_PEN));
            g_canvas = {canvas, bitmap, old};
        } else {
            if (bitmap) {
                DeleteObject(bitmap);
            }
            DeleteDC(canvas);
        }
    }
    ReleaseDC(nullptr, screen);
}

void ClearRasterCanvas() {
    if (g_canvas.dc) {
        RECT area = {-500, -500, 500, 500};
        FillRect(g_canvas.dc, &area, (HBRUSH)GetStockObject(WHITE_BRUSH));
    }
}

void DeleteRasterCanvas() {
    if (!g_canvas.dc) {
        return;
    }
    SelectObject(g_canvas.dc, g_canvas.oldBitmap);
    DeleteObject(g_canvas.bitmap);
    DeleteDC(g_canvas.dc);
    g_canvas = {};
}

HDC RasterCanvasDC() {
    return g_canvas.dc;
}

void GdiMoveTo(HDC dc, int x, int y) {
    MoveToEx(dc, Cut16(x), Cut16(y), nullptr);
}

void GdiMoveToInWindow(HWND window, int16_t x, int16_t y) {
    if (!window) {
        return;
    }
    HDC dc = GetDC(window);
    if (!dc) {
        return;
    }
    MoveToEx(dc, x, y, nullptr);
    ReleaseDC(window, dc);
}

void GdiSetWindowOrg(HDC dc, int x, int y) {
    SetWindowOrgEx(dc, Cut16(x), Cut16(y), nullptr);
}

void GdiSetWindowExt(HDC dc, int x, int y) {
    SetWindowExtEx(dc, Cut16(x), Cut16(y), nullptr);
}

float AbsF(float value) { return (float)std::fabs((double)value); }
float SqrtF(float value) { return (float)std::sqrt((double)value); }
float AcosF(float value) { return (float)std::acos((double)value); }
float SinF(float value) { return (float)std::sin((double)value); }
float CosF(float value) { return (float)std::cos((double)value); }
float FloorF(float value) { return (float)std::floor((double)value); }
float PowF(float base, float exponent) { return (float)std::pow((double)base, (double)exponent); }

float ModfF(float value, float* integral) {
    double whole = 0.0;
    double fraction = std::modf((double)value, &whole);
    if (integral) {
        *integral = (float)whole;
    }
    return (float)fraction;
}

int MeasureTextWidth(HDC dc, const char* text, const LOGFONTA* font, int* height) {
    if (!dc || !text || !font || !height) {
        return 0;
    }
    HFONT made = CreateFontIndirectA(font);
    if (!made) {
        return 0;
    }
    HGDIOBJ previous = SelectObject(dc, made);
    SIZE size = {};
    GetTextExtentPoint32A(dc, text, static_cast<int>(strlen(text)), &size);
    SelectObject(dc, previous);
    DeleteObject(made);
    *height = size.cy;
    return size.cx;
}

void DrawTextAtCurrentPositionOn(HDC dc, const char* text, bool rightAligned) {
    if (!text) {
        return;
    }
    UINT alignment = TA_BASELINE | TA_UPDATECP | (rightAligned ? TA_RIGHT : 0);
    // The print pass draws on its own context.
    HDC print = (g_App.printMode && g_App.printDC) ? g_App.printDC : nullptr;
    int length = static_cast<int>(strlen(text));
    if (print) {
        UINT saved = GetTextAlign(print);
        SetTextAlign(print, alignment);
        TextOutA(print, 0, 0, text, length);
        SetTextAlign(print, saved);
        return;
    }
    int savedMode = GetBkMode(dc);
    UINT savedAlign = GetTextAlign(dc);
    SetTextAlign(dc, alignment);
    SetBkMode(dc, TRANSPARENT);
    TextOutA(dc, 0, 0, text, length);
    SetTextAlign(dc, savedAlign);
    SetBkMode(dc, savedMode);
}

void DrawTextAtCurrentPositionDC(HDC dc, const char* text) {
    if (!dc || !text) {
        return;
    }
    DrawTextAtCurrentPositionOn(dc, text, false);
}

int16_t MeasureTextWidthPlus2(HDC dc, const char* text) {
    if (!dc || !text) {
        return 2;
    }
    SIZE size = {};
    GetTextExtentPoint32A(dc, text, static_cast<int>(strlen(text)), &size);
    return static_cast<int16_t>(static_cast<int16_t>(size.cx) + 2);
}

void GetTextMetricsInto(HDC dc, TextMetricsRecord* record) {
    if (!dc || !record) {
        return;
    }
    TEXTMETRICA metrics;
    if (!GetTextMetricsA(dc, &metrics)) {
        *record = {};
        return;
    }
    record->ascent = static_cast<int16_t>(metrics.tmAscent);
    record->descent = static_cast<int16_t>(metrics.tmDescent);
    record->maxCharWidth = static_cast<int16_t>(metrics.tmMaxCharWidth);
    record->externalLeading = static_cast<int16_t>(metrics.tmExternalLeading);
}

namespace {

const COLORREF kBevelLight = RGB(220, 220, 220);
const COLORREF kBevelGrey = RGB(100, 100, 100);

void DrawBevel(HWND window, HDC dc, const RECT* rect, COLORREF topLeft, COLORREF bottomRight) {
    if (!window || !dc || !rect) {
        return;
    }
    const RECT& r = *rect;
    const POINT top[2] = {{r.left, r.top}, {r.right, r.top}};
    const POINT left[2] = {{r.left, r.top}, {r.left, r.bottom}};
    const POINT right[2] = {{r.right, r.top}, {r.right, r.bottom}};
    const POINT bottom[2] = {{r.right, r.bottom}, {r.left - 1, r.bottom}};
    DrawPenPolyline(dc, topLeft, top, 2);
    DrawPenPolyline(dc, topLeft, left, 2);
    DrawPenPolyline(dc, bottomRight, right, 2);
    DrawPenPolyline(dc, bottomRight, bottom, 2);
}

// Copies the bitmap through a memory context in the target's mapping mode.
void CopyBitmap(HDC dc, HBITMAP bitmap, int x, int y, const SIZE* stretch) {
    if (!dc || !bitmap) {
        return;
    }
    HDC memory = CreateCompatibleDC(dc);
    if (!memory) {
        return;
    }
    HGDIOBJ old = SelectObject(memory, bitmap);
    SetMapMode(memory, GetMapMode(dc));
    BITMAP info = {};
    GetObjectA(bitmap, sizeof info, &info);
    POINT size = {info.bmWidth, info.bmHeight};
    DPtoLP(dc, &size, 1);
    POINT origin = {0, 0};
    DPtoLP(memory, &origin, 1);
    if (stretch) {
        StretchBlt(dc, x, y, stretch->cx, stretch->cy, memory, origin.x, origin.y, size.x, size.y, SRCCOPY);
    } else {
        BitBlt(dc, x, y, size.x, size.y, memory, origin.x, origin.y, SRCCOPY);
    }
    SelectObject(memory, old);
    DeleteDC(memory);
}

} // namespace

void DrawPenPolyline(HDC dc, COLORREF colour, const POINT* points, int count) {
    HPEN pen = CreatePen(PS_SOLID, 1, colour);
    if (!pen) {
        return;
    }
    HGDIOBJ old = SelectObject(dc, pen);
    Polyline(dc, points, count);
    SelectObject(dc, old);
    DeleteObject(pen);
}

void DrawRaisedEdge(HWND window, HDC dc, const RECT* rect) {
    DrawBevel(window, dc, rect, kBevelLight, kBevelGrey);
}

void DrawSunkenEdge(HWND window, HDC dc, const RECT* rect) {
    DrawBevel(window, dc, rect, kBevelGrey, kBevelLight);
}

void DrawBitmap(HDC dc, HBITMAP bitmap, int x, int y) {
    CopyBitmap(dc, bitmap, x, y, nullptr);
}

void StretchDrawBitmap(HDC dc, HBITMAP bitmap, int x, int y, int width, int height) {
    SIZE size = {width, height};
    CopyBitmap(dc, bitmap, x, y, &size);
}

void DrawSolidLine(HDC dc, int x1, int y1, int x2, int y2, COLORREF colour) {
    const POINT ends[2] = {{x1, y1}, {x2, y2}};
    DrawPenPolyline(dc, colour, ends, 2);
}

COLORREF LightenedColour(COLORREF colour, double valueShare) {
    RGB16 rgb = Rgb16FromBytes(GetRValue(colour), GetGValue(colour), GetBValue(colour));
    HSV16 hsv;
    RgbToHsv(&rgb, &hsv);
    hsv.value = static_cast<uint16_t>(std::lround(hsv.value + (65535 - hsv.value) * valueShare));
    hsv.saturation = static_cast<uint16_t>(std::lround(hsv.saturation / 2.0));
    HsvToRgb(&hsv, &rgb);
    return RGB(rgb.Red / 257, rgb.Green / 257, rgb.Blue / 257);
}

COLORREF LightThemeVariant(COLORREF colour) {
    return LightenedColour(colour, 0.5);
}
