// The picture as the texture takes it, and the panel drawn with it.
#include <gtest/gtest.h>

#include <windows.h>

#include <GL/gl.h>
#include <GL/glu.h>

#include <vector>

#include "core/base/memory.h"
#include "scaler/offscreen_view.h"
#include "scaler/picture_surface.h"
#include "scaler_fixture.h"

using namespace scaler;

namespace {

// An OpenGL context on a 32-bit DIB section, current for the test.
class BitmapContext {
public:
    explicit BitmapContext(int size) {
        dc_ = CreateCompatibleDC(nullptr);
        BITMAPINFO info = {};
        info.bmiHeader.biSize = sizeof info.bmiHeader;
        info.bmiHeader.biWidth = size;
        info.bmiHeader.biHeight = size;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        void* bits = nullptr;
        bitmap_ = CreateDIBSection(dc_, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
        previous_ = SelectObject(dc_, bitmap_);
        const int format = ChooseBitmapPixelFormat(dc_, 32);
        PIXELFORMATDESCRIPTOR pfd = {};
        DescribePixelFormat(dc_, format, sizeof pfd, &pfd);
        SetPixelFormat(dc_, format, &pfd);
        context_ = wglCreateContext(dc_);
        wglMakeCurrent(dc_, context_);
    }
    ~BitmapContext() {
        wglMakeCurrent(nullptr, nullptr);
        wglDeleteContext(context_);
        SelectObject(dc_, previous_);
        DeleteObject(bitmap_);
        DeleteDC(dc_);
    }
    BitmapContext(const BitmapContext&) = delete;
    BitmapContext& operator=(const BitmapContext&) = delete;

    bool Ready() const { return context_ != nullptr && wglGetCurrentContext() == context_; }

private:
    HDC dc_ = nullptr;
    HBITMAP bitmap_ = nullptr;
    HGDIOBJ previous_ = nullptr;
    HGLRC context_ = nullptr;
};

// The quadrant picture as the loader gives it: R, G, B from the bottom row up.
std::vector<uint8_t> QuadrantPixels(int width, int height) {
    const std::string file = QuadrantBitmapBytes(width, height);
    const size_t row = ((size_t)width * 3 + 3) / 4 * 4;
    std::vector<uint8_t> rgb((size_t)width * height * 3);
    for (int y = 0; y < height; y++) {
        for (int x = 0; x < width; x++) {
            const size_t from = 54 + (size_t)y * row + (size_t)x * 3;
            uint8_t* to = &rgb[((size_t)y * width + x) * 3];
            to[0] = (uint8_t)file[from + 2];
            to[1] = (uint8_t)file[from + 1];
            to[2] = (uint8_t)file[from];
        }
    }
    return rgb;
}

COLORREF TexelAt(const uint8_t* rgba, int x, int yFromTop) {
    const uint8_t* p = rgba + ((size_t)(kPictureTextureSize - 1 - yFromTop) * kPictureTextureSize + x) * 4;
    return RGB(p[0], p[1], p[2]);
}

uint8_t AlphaAt(const uint8_t* rgba, int x, int yFromTop) {
    return rgba[((size_t)(kPictureTextureSize - 1 - yFromTop) * kPictureTextureSize + x) * 4 + 3];
}

TEST(PictureSurfaceTest, APictureOfTheTexturesSizeIsTakenAsItIs) {
    BitmapContext gl(8);
    ASSERT_TRUE(gl.Ready());
    const std::vector<uint8_t> rgb = QuadrantPixels(256, 256);
    uint8_t* texture = PreparePictureTexture(rgb.data(), 256, 256);
    ASSERT_NE(nullptr, texture);
    for (int i = 0; i < 256 * 256; i++) {
        const bool black = rgb[i * 3] == 0 && rgb[i * 3 + 1] == 0 && rgb[i * 3 + 2] == 0;
        ASSERT_EQ(rgb[i * 3], texture[i * 4]);
        ASSERT_EQ(rgb[i * 3 + 2], texture[i * 4 + 2]);
        ASSERT_EQ(black ? 0 : 255, texture[i * 4 + 3]) << "pure black alone is transparent, pixel " << i;
    }
    FreeRecord(texture);
}

TEST(PictureSurfaceTest, OtherSizesAreScaledToTheTextureKeepingTheirLayout) {
    BitmapContext gl(8);
    ASSERT_TRUE(gl.Ready());
    // A small picture, a wide one, and one large enough to be averaged down first.
    const int sizes[][2] = {{300, 200}, {512, 300}, {1400, 1100}};
    for (const auto& size : sizes) {
        const std::vector<uint8_t> rgb = QuadrantPixels(size[0], size[1]);
        uint8_t* texture = PreparePictureTexture(rgb.data(), size[0], size[1]);
        ASSERT_NE(nullptr, texture);
        const struct {
            int x, y;
            COLORREF colour;
        } probes[] = {{20, 20, kQuadrantRed},     {235, 20, kQuadrantGreen}, {20, 235, kQuadrantBlue},
                      {235, 235, kQuadrantYellow}, {128, 128, RGB(0, 0, 0)}, {70, 70, RGB(0, 0, 0)}};
        for (const auto& probe : probes) {
            EXPECT_TRUE(NearColour(probe.colour, TexelAt(texture, probe.x, probe.y), 2))
                << size[0] << " x " << size[1] << " at " << probe.x << ", " << probe.y;
        }
        EXPECT_EQ(0, AlphaAt(texture, 128, 128));
        EXPECT_EQ(255, AlphaAt(texture, 20, 20));
        FreeRecord(texture);
    }
}

TEST(PictureSurfaceTest, AveragingDownFirstGivesTheSameTextureWithinAShade) {
    BitmapContext gl(8);
    ASSERT_TRUE(gl.Ready());
    // Soft gradients everywhere, so that the comparison sees every texel.
    const int width = 1300, height = 1100;
    std::vector<uint8_t> rgb((size_t)width * height * 3);
    for (int y = 0; y < height; y++) {
        for (int x = 0; x < width; x++) {
            uint8_t* p = &rgb[((size_t)y * width + x) * 3];
            p[0] = (uint8_t)(x * 255 / width);
            p[1] = (uint8_t)(y * 255 / height);
            p[2] = (uint8_t)((x + y) * 255 / (width + height));
        }
    }
    uint8_t* texture = PreparePictureTexture(rgb.data(), width, height);
    ASSERT_NE(nullptr, texture);
    // The same picture through the image scaling alone.
    std::vector<uint8_t> rgba((size_t)width * height * 4, 255);
    for (size_t i = 0; i < (size_t)width * height; i++) {
        rgba[i * 4] = rgb[i * 3];
        rgba[i * 4 + 1] = rgb[i * 3 + 1];
        rgba[i * 4 + 2] = rgb[i * 3 + 2];
    }
    std::vector<uint8_t> direct(256 * 256 * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    gluScaleImage(GL_RGBA, width, height, GL_UNSIGNED_BYTE, rgba.data(), 256, 256, GL_UNSIGNED_BYTE, direct.data());
    int worst = 0;
    for (size_t i = 0; i < 256 * 256 * 4; i++) {
        if (i % 4 == 3) {
            continue;  // the alpha of pure black differs on purpose
        }
        const int difference = std::abs((int)direct[i] - (int)texture[i]);
        worst = difference > worst ? difference : worst;
    }
    EXPECT_LE(worst, 3) << "the worst channel of any texel";
    FreeRecord(texture);
}

} // namespace
