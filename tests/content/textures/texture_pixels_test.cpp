// Pixel operations on texture pictures: widening to RGBA, keying black, clearing the border.
#include <gtest/gtest.h>

#include <vector>

#include "content/textures/texture_pixels.h"
#include "core/base/memory.h"

namespace {

TEST(TexturePixels, WidenKeepsColoursAndTruncatesTheAlpha) {
    const uint8_t rgb[] = {1, 2, 3, 250, 251, 252};
    struct {
        float opacity;
        uint8_t alpha;
    } cases[] = {{1.0f, 255}, {0.5f, 127}, {0.0f, 0}, {1.5f, 255}, {-1.0f, 0}};
    // The alpha is opacity times 255 with the fraction cut off, so 0.5 gives 127.5 and then 127.
    // Opacities outside 0 to 1 are clamped to 0 or 255.
    for (const auto& c : cases) {
        uint8_t* rgba = RgbToRgba(rgb, c.opacity, 2, 1);
        ASSERT_NE(nullptr, rgba);
        const uint8_t expected[] = {1, 2, 3, c.alpha, 250, 251, 252, c.alpha};
        EXPECT_EQ(std::vector<uint8_t>(expected, expected + 8), std::vector<uint8_t>(rgba, rgba + 8))
            << "opacity " << c.opacity;
        // The widened copy belongs to the caller.
        FreeRecord(rgba);
    }
    EXPECT_EQ(nullptr, RgbToRgba(nullptr, 1.0f, 2, 1));
    EXPECT_EQ(nullptr, RgbToRgba(rgb, 1.0f, 0, 1));
    EXPECT_EQ(nullptr, RgbToRgba(rgb, 1.0f, 2, -1));
    // A failed allocation gives null, as bad sizes do, so callers must check the result.
    FailAllocationAfter(1);
    EXPECT_EQ(nullptr, RgbToRgba(rgb, 1.0f, 2, 1));
}

TEST(TexturePixels, OnlyPureBlackTakesTheKeyAlpha) {
    // The second pixel is one step of a single channel away from black and must keep its alpha.
    uint8_t rgba[] = {0, 0, 0, 255, 0, 0, 1, 255, 255, 255, 255, 255};
    SetAlphaForBlack(rgba, 0.0f, 3, 1);
    EXPECT_EQ(0, rgba[3]);
    EXPECT_EQ(255, rgba[7]);
    EXPECT_EQ(255, rgba[11]);
    // The key looks at the colour only, so the pixel already cleared is set again: 0.4 x 255 =
    // 102.
    SetAlphaForBlack(rgba, 0.4f, 3, 1);
    EXPECT_EQ(102, rgba[3]);
}

TEST(TexturePixels, BorderClearingLeavesOnlyTheInside) {
    uint8_t one[] = {9, 9, 9, 9};
    // A single pixel is all border.
    ClearImageBorder(one, 1, 1);
    EXPECT_EQ(std::vector<uint8_t>(4, 0), std::vector<uint8_t>(one, one + 4));

    std::vector<uint8_t> nine(3 * 3 * 4, 7);
    ClearImageBorder(nine.data(), 3, 3);
    for (int pixel = 0; pixel < 9; pixel++) {
        // In a 3 x 3 picture only pixel 4, the centre, is not on the border; the others lose all
        // four channels.
        const uint8_t expected = pixel == 4 ? 7 : 0;
        for (int channel = 0; channel < 4; channel++) {
            EXPECT_EQ(expected, nine[pixel * 4 + channel]) << "pixel " << pixel;
        }
    }
}

} // namespace
