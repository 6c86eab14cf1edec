// Where a tool frame's feedback lies: the presentation buffer and the kept picture of the plan are
// 32-bit pictures whose pixels the plan view reads, so that a frame restores and shows only the
// small areas its feedback covers (the four sides of a rubber band, not the rectangle they enclose).
#pragma once
#include <windows.h>

#include <cstdint>
#include <vector>

// The pixels of a memory context made by CreateViewPixelDC: top-down rows of `width` 32-bit
// pixels; the pixel at row 0, column 0 shows the logical point `origin`.
struct ViewPixels {
    uint32_t* bits;
    int32_t width;
    int32_t height;
    POINT origin;
};

// A memory context as CreateViewMemoryDC makes it (the view's client area, in the view's logical
// units as they stand), on a 32-bit picture whose pixels `pixels` gives. Null, with `pixels`
// cleared, when the view's screen does not have 32-bit pixels (a picture of another depth would
// come out otherwise) or the picture cannot be made.
HDC CreateViewPixelDC(HWND view, HBITMAP* oldBitmap, ViewPixels* pixels);

// The areas inside `area` (logical units of both pictures, which must cover the same points) in
// which the two pictures differ, as rectangles of whole tiles in those units, put in `out`; tiles
// next to each other in a row, and the same runs in rows below each other, come as one rectangle.
void FindDifferingAreas(const ViewPixels& a, const ViewPixels& b, const RECT& area, std::vector<RECT>* out);
