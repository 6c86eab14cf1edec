// The pixel canvas of the drawing tests.
#include "support/test_canvas.h"

TestCanvas::TestCanvas(int width, int height, COLORREF colour) : width_(width), height_(height) {
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    // A negative height makes the rows run top down, which the index y * width_ + x in At relies
    // on.
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    dc_ = CreateCompatibleDC(nullptr);
    bitmap_ = CreateDIBSection(dc_, &info, DIB_RGB_COLORS, reinterpret_cast<void**>(&bits_), nullptr, 0);
    // The context's first bitmap is kept for the destructor, which must select it back before it
    // can delete ours.
    old_ = SelectObject(dc_, bitmap_);
    Fill(colour);
}

TestCanvas::~TestCanvas() {
    SelectObject(dc_, old_);
    DeleteObject(bitmap_);
    DeleteDC(dc_);
}

void TestCanvas::Fill(COLORREF colour) {
    GdiFlush();
    for (int i = 0; i < width_ * height_; ++i) {
        // Red is the low byte of a COLORREF but the third byte of the pixel: RGB(255, 0, 0) is
        // 0x000000FF and is stored as 0x00FF0000.
        bits_[i] = (GetRValue(colour) << 16) | (GetGValue(colour) << 8) | GetBValue(colour);
    }
}

COLORREF TestCanvas::At(int x, int y) const {
    GdiFlush();
    uint32_t p = bits_[y * width_ + x];
    return RGB((p >> 16) & 255, (p >> 8) & 255, p & 255);
}

std::vector<uint32_t> TestCanvas::All() const {
    GdiFlush();
    return std::vector<uint32_t>(bits_, bits_ + width_ * height_);
}
