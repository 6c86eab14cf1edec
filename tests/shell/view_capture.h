// What the running program's 3D view shows, read back as pixels for the tests to compare.
#pragma once
#include <cstdint>
#include <vector>

// A picture of the 3D view's client area, 32-bit pixels row by row.
struct Picture {
    int width = 0, height = 0;
    std::vector<uint32_t> pixels;

    // The colour at (x, y) without the unused top byte.
    uint32_t At(int x, int y) const { return pixels[(size_t)y * (size_t)width + (size_t)x] & 0xFFFFFF; }
};

// How many pixels two pictures of one size do not share; -1 when the sizes differ.
int DifferingPixels(const Picture& a, const Picture& b);

// The 3D view window's client area as it is on the screen now.
Picture CaptureView();

// The 3D view as "Print 3D View" (low quality) draws it with no printer installed: the picture it
// writes to PRINT3D.BMP, read back; empty when none was written.
Picture PrintView3D();
