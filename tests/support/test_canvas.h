// A 32-bit top-down DIB in a memory context, for tests that draw and read pixels back.
#pragma once
#include <windows.h>

#include <cstdint>
#include <vector>

class TestCanvas {
public:
    // A canvas of the size, filled with `colour`.
    TestCanvas(int width, int height, COLORREF colour = RGB(255, 255, 255));
    ~TestCanvas();
    TestCanvas(const TestCanvas&) = delete;
    TestCanvas& operator=(const TestCanvas&) = delete;

    HDC dc() const { return dc_; }
    void Fill(COLORREF colour);
    // The pixel as a colour value, after what was drawn has reached the bitmap.
    COLORREF At(int x, int y) const;
    // Every pixel, row by row, for comparing two canvases.
    std::vector<uint32_t> All() const;

private:
    int width_, height_;
    HDC dc_ = nullptr;
    HBITMAP bitmap_ = nullptr;
    HGDIOBJ old_ = nullptr;
    uint32_t* bits_ = nullptr;
};
