// Memory contexts, the design background, the raster canvas and the 16-bit GDI wrappers.
#include <gtest/gtest.h>

#include <windows.h>

#include "../current_design.h"
#include "core/win32/draw_utils.h"

namespace {

// The wrappers keep the low 16 bits of a coordinate and read them as signed. 70000 - 65536 gives
// 4464, -70000 + 65536 gives -4464, and 32768, one past the largest signed 16-bit value, becomes
// -32768. The results are read back through the plain GDI calls, so the cut must have happened on
// the way in.
TEST(DrawUtilsTest, CoordinatesAreCutTo16Bits) {
    HDC dc = CreateCompatibleDC(nullptr);
    GdiMoveTo(dc, 70000, -70000);
    POINT at = {};
    GetCurrentPositionEx(dc, &at);
    EXPECT_EQ(4464, at.x);
    EXPECT_EQ(-4464, at.y);
    GdiSetWindowOrg(dc, 32768, 5);
    GetWindowOrgEx(dc, &at);
    EXPECT_EQ(-32768, at.x);
    EXPECT_EQ(5, at.y);
    DeleteDC(dc);
}

TEST(DrawUtilsTest, MemoryContextsFollowTheWindowAndPaintTheDesignBackground) {
    HWND window = CreateWindowExA(0, "STATIC", "view", WS_POPUP, 0, 0, 120, 80, nullptr, nullptr,
                                  GetModuleHandleA(nullptr), nullptr);
    HBITMAP old = nullptr;
    EXPECT_EQ(nullptr, CreateViewMemoryDC(window, &old, true));  // no design: nothing made
    {
        CurrentDesign design;
        // Each channel has 16 bits, and its high byte reaches the screen colour: 0x8080 becomes
        // 0x80.
        design.settings().BackgroundColor = {0x1010, 0x8080, 0xF0F0};
        HDC memory = CreateViewMemoryDC(window, &old, true);
        ASSERT_NE(nullptr, memory);
        RECT area = {0, 0, 120, 80};
        FillDesignBackground(window, memory, &area);
        EXPECT_EQ(RGB(0x10, 0x80, 0xF0), GetPixel(memory, 60, 40));
        g_App.whiteBackground = 1;
        FillDesignBackground(window, memory, &area);
        // The flag is program-wide, so it goes back to 0 before the check and later fills see the
        // design's colour again.
        g_App.whiteBackground = 0;
        EXPECT_EQ(RGB(255, 255, 255), GetPixel(memory, 60, 40));
        DeleteMemoryDC(memory, old);

        HDC sized = CreateViewMemoryDCSized(window, &old, false, 10, 10);
        ASSERT_NE(nullptr, sized);
        BITMAP bitmap = {};
        GetObjectA(GetCurrentObject(sized, OBJ_BITMAP), sizeof bitmap, &bitmap);
        EXPECT_EQ(10, bitmap.bmWidth);
        EXPECT_EQ(1, bitmap.bmBitsPixel);  // monochrome without the colour flag
        DeleteMemoryDC(sized, old);
    }
    DestroyWindow(window);
}

TEST(DrawUtilsTest, RasterCanvasIsCentredOnTheOrigin) {
    EXPECT_EQ(nullptr, RasterCanvasDC());
    CreateRasterCanvas();
    HDC canvas = RasterCanvasDC();
    ASSERT_NE(nullptr, canvas);
    ClearRasterCanvas();
    // GetPixel gives CLR_INVALID outside the surface, so white at (-499, -499) shows both that the
    // canvas was cleared and that it reaches that far to the negative side of the origin.
    EXPECT_EQ(RGB(255, 255, 255), GetPixel(canvas, -499, -499));
    POINT square[4] = {{-10, -10}, {10, -10}, {10, 10}, {-10, 10}};
    Polygon(canvas, square, 4);
    EXPECT_EQ(RGB(0, 0, 0), GetPixel(canvas, 0, 0));
    EXPECT_EQ(RGB(255, 255, 255), GetPixel(canvas, 400, 400));
    DeleteRasterCanvas();
    EXPECT_EQ(nullptr, RasterCanvasDC());
}

TEST(DrawUtilsTest, MathsWrappersReturnFloats) {
    float whole = 0;
    // Both parts keep the sign of the input: -3.75 splits into -3 and -0.75, and adding 1 to the
    // fraction gives 0.25.
    EXPECT_FLOAT_EQ(0.25f, ModfF(-3.75f, &whole) + 1.0f);
    EXPECT_FLOAT_EQ(-3.0f, whole);
    EXPECT_FLOAT_EQ(8.0f, PowF(2, 3));
    EXPECT_FLOAT_EQ(3.0f, SqrtF(9));
    EXPECT_FLOAT_EQ(-4.0f, FloorF(-3.5f));
    EXPECT_FLOAT_EQ(2.5f, AbsF(-2.5f));
}

} // namespace
