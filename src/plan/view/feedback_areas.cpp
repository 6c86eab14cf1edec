// The 32-bit pictures of the plan view's feedback buffers and the areas where two of them differ.
#include "plan/view/feedback_areas.h"

#include <algorithm>
#include <cstring>

namespace {

// Tiles are laid from the pictures' first pixel, so that a tile is the same from frame to frame.
// A tile row is as wide as a few words of pixels, so that comparing costs little per tile, and a
// thin line's tiles add up to a small part of what its frame would otherwise copy.
constexpr int32_t kTileWidth = 32;
constexpr int32_t kTileHeight = 16;

bool SameLayout(const ViewPixels& a, const ViewPixels& b) {
    return a.bits && b.bits && a.width == b.width && a.height == b.height && a.origin.x == b.origin.x &&
           a.origin.y == b.origin.y;
}

// The run of pixel columns [left, right) of the tile row from `top` to `bottom` (pixels), added
// to the rectangle it continues from the row above, or as a new one.
void AddRun(int32_t left, int32_t right, int32_t top, int32_t bottom, std::vector<RECT>* open,
            std::vector<RECT>* continued) {
    for (auto it = open->begin(); it != open->end(); ++it) {
        if (it->left == left && it->right == right && it->bottom == top) {
            RECT grown = *it;
            grown.bottom = bottom;
            open->erase(it);
            continued->push_back(grown);
            return;
        }
    }
    continued->push_back(RECT{left, top, right, bottom});
}

} // namespace

HDC CreateViewPixelDC(HWND view, HBITMAP* oldBitmap, ViewPixels* pixels) {
    if (!pixels) {
        return nullptr;
    }
    *pixels = ViewPixels{};
    HDC windowDC = view && oldBitmap ? GetDC(view) : nullptr;
    if (!windowDC) {
        return nullptr;
    }
    const bool deep = GetDeviceCaps(windowDC, BITSPIXEL) == 32 && GetDeviceCaps(windowDC, PLANES) == 1;
    HDC dc = deep ? CreateCompatibleDC(windowDC) : nullptr;
    RECT client = {};
    GetClientRect(view, &client);
    DPtoLP(windowDC, reinterpret_cast<POINT*>(&client), 2);
    ReleaseDC(view, windowDC);
    if (!dc) {
        return nullptr;
    }
    // The buffer takes the view's scroll as it is, as every buffer of the view does.
    SetWindowOrgEx(dc, client.left, client.top, nullptr);
    const int32_t width = client.right - client.left;
    const int32_t height = client.bottom - client.top;
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HBITMAP bitmap = width > 0 && height > 0 ? CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0) : nullptr;
    HBITMAP previous = bitmap && bits ? static_cast<HBITMAP>(SelectObject(dc, bitmap)) : nullptr;
    if (!previous) {
        if (bitmap) {
            DeleteObject(bitmap);
        }
        DeleteDC(dc);
        return nullptr;
    }
    *oldBitmap = previous;
    *pixels = ViewPixels{static_cast<uint32_t*>(bits), width, height, {client.left, client.top}};
    return dc;
}

void FindDifferingAreas(const ViewPixels& a, const ViewPixels& b, const RECT& area, std::vector<RECT>* out) {
    out->clear();
    // The area in pixels, within the pictures.
    const int32_t left = std::max<int32_t>(area.left - a.origin.x, 0);
    const int32_t top = std::max<int32_t>(area.top - a.origin.y, 0);
    const int32_t right = std::min<int32_t>(area.right - a.origin.x, a.width);
    const int32_t bottom = std::min<int32_t>(area.bottom - a.origin.y, a.height);
    if (left >= right || top >= bottom) {
        return;
    }
    if (!SameLayout(a, b)) {
        // Pictures that cannot be compared differ everywhere in the area.
        out->push_back(RECT{left + a.origin.x, top + a.origin.y, right + a.origin.x, bottom + a.origin.y});
        return;
    }
    const int32_t firstColumn = left / kTileWidth;
    const int32_t columns = (right - 1) / kTileWidth - firstColumn + 1;
    std::vector<char> differs((size_t)columns);
    std::vector<RECT> open, continued;
    for (int32_t tileTop = top / kTileHeight * kTileHeight; tileTop < bottom; tileTop += kTileHeight) {
        const int32_t rowTop = std::max(tileTop, top);
        const int32_t rowBottom = std::min(tileTop + kTileHeight, bottom);
        std::fill(differs.begin(), differs.end(), 0);
        for (int32_t y = rowTop; y < rowBottom; ++y) {
            const uint32_t* rowA = a.bits + (size_t)y * a.width;
            const uint32_t* rowB = b.bits + (size_t)y * b.width;
            // Most rows of thin feedback are the same all along: one comparison tells.
            if (memcmp(rowA + left, rowB + left, (size_t)(right - left) * sizeof(uint32_t)) == 0) {
                continue;
            }
            for (int32_t c = 0; c < columns; ++c) {
                if (differs[c]) {
                    continue;
                }
                const int32_t x0 = std::max((firstColumn + c) * kTileWidth, left);
                const int32_t x1 = std::min((firstColumn + c + 1) * kTileWidth, right);
                differs[c] = memcmp(rowA + x0, rowB + x0, (size_t)(x1 - x0) * sizeof(uint32_t)) != 0;
            }
        }
        continued.clear();
        for (int32_t c = 0; c < columns;) {
            if (!differs[c]) {
                ++c;
                continue;
            }
            const int32_t first = c;
            while (c < columns && differs[c]) {
                ++c;
            }
            const int32_t runLeft = std::max((firstColumn + first) * kTileWidth, left);
            const int32_t runRight = std::min((firstColumn + c) * kTileWidth, right);
            AddRun(runLeft, runRight, rowTop, rowBottom, &open, &continued);
        }
        // What the row did not continue is finished.
        out->insert(out->end(), open.begin(), open.end());
        open.swap(continued);
    }
    out->insert(out->end(), open.begin(), open.end());
    for (RECT& r : *out) {
        OffsetRect(&r, a.origin.x, a.origin.y);
    }
}
