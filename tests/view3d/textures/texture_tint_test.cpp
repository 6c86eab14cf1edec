// The two-colour tint of texture pictures: where each pixel's luminance lands between the design's
// two ramp colours, lifted by its ambient light, and which pixels keep their black.
#include <gtest/gtest.h>

#include <vector>

#include "core/settings/design_settings.h"
#include "support/test_design.h"
#include "view3d/textures/texture_tint.h"

namespace {

class TextureTintTest : public DesignTest {
protected:
    void SetUp() override {
        DesignTest::SetUp();
        doc_.settings->ForegroundColor = {20 * 257, 40 * 257, 200 * 257};
        doc_.settings->BackgroundColor = {220 * 257, 200 * 257, 0};
    }
};

using Tint = void (*)(uint8_t*);

// The first three pixels of a picture of `side` x `side` pixels of `bytes` each: black, white and
// the grey of luminance 100, tinted; the fourth byte of each (alpha) comes back as it was.
std::vector<int> TintedSamples(Tint tint, int side, int bytes) {
    std::vector<uint8_t> picture((size_t)side * side * bytes, 0);
    const uint8_t samples[3] = {0, 255, 100};
    for (int i = 0; i < 3; i++) {
        for (int c = 0; c < 3; c++) {
            picture[(size_t)i * bytes + c] = samples[i];
        }
        if (bytes == 4) {
            picture[(size_t)i * bytes + 3] = (uint8_t)(70 + i);
        }
    }
    tint(picture.data());
    std::vector<int> tinted;
    for (int i = 0; i < 3 * bytes; i++) {
        tinted.push_back(picture[i]);
    }
    return tinted;
}

TEST_F(TextureTintTest, LuminancePicksAPointBetweenTheTwoColoursLiftedByTheLight) {
    doc_.settings->AmbientLight = 1.25f;   // lifts half-way to the light end; the keep-black tints a quarter
    EXPECT_EQ((std::vector<int>{120, 120, 100, 220, 200, 0, 159, 151, 60}),
              TintedSamples(TintRgbForStyle, kTintedLibrarySide, 3));
    EXPECT_EQ((std::vector<int>{0, 0, 0, 220, 200, 0, 128, 127, 91}),
              TintedSamples(TintRgbForStyleKeepBlack, kTintedLibrarySide, 3));
    EXPECT_EQ((std::vector<int>{0, 0, 0, 70, 220, 200, 0, 71, 128, 127, 91, 72}),
              TintedSamples(TintRgbaForStyle, kTintedCustomSide, 4));
}

TEST_F(TextureTintTest, TheBrightestLightTurnsALibraryPictureIntoTheLightColour) {
    doc_.settings->AmbientLight = 2.5f;
    EXPECT_EQ((std::vector<int>{220, 200, 0, 220, 200, 0, 220, 200, 0}),
              TintedSamples(TintRgbForStyle, kTintedLibrarySide, 3));
    // The keep-black tints go only half-way from the pixel's luminance to the light end.
    EXPECT_EQ((std::vector<int>{0, 0, 0, 220, 200, 0, 159, 151, 60}),
              TintedSamples(TintRgbForStyleKeepBlack, kTintedLibrarySide, 3));
}

TEST_F(TextureTintTest, NothingIsTintedWithoutADesign) {
    g_App.currentDocument = nullptr;
    EXPECT_EQ((std::vector<int>{0, 0, 0, 255, 255, 255, 100, 100, 100}),
              TintedSamples(TintRgbForStyle, kTintedLibrarySide, 3));
    TintRgbForStyle(nullptr);
    TintRgbaForStyle(nullptr);
}

} // namespace
