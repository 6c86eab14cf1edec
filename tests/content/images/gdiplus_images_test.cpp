// Drawing through GDI+: placed and stretched image files, the cache of decoded pictures, fills,
// gradients and saving in another format.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "content/images/gdiplus_images.h"
#include "content/images/gdiplus_session.h"
#include "support/test_bytes.h"
#include "support/test_canvas.h"
#include "support/test_files.h"

namespace {

// Each test draws onto a small in-memory canvas and reads single pixels back, choosing points just
// inside and just outside the expected edge. The fixture keeps GDI+ running for the length of one
// test and supplies a red 32 by 32 bitmap in a temporary folder. The last argument of
// DrawImageFile decides whether the decoded picture stays in the cache, which ImageCacheCount
// makes visible. The saving test leaves the canvas aside and judges the written files by their
// first bytes.
const COLORREF kWhite = RGB(255, 255, 255);
const COLORREF kRed = RGB(255, 0, 0);

class GdiplusImagesTest : public testing::Test {
protected:
    void SetUp() override {
        // GDI+ has to be running before a test draws or asks for an encoder, so it starts first
        // and stops in TearDown.
        StartGdiplus();
        folder_ = MakeTempFolder("images");
        square_ = folder_ + "\\square.bmp";
        WriteSolidBitmap(square_, 32, 32, kRed);
    }
    void TearDown() override {
        StopGdiplus();
        RemoveFolderTree(folder_);
    }

    static void WriteSolidBitmap(const std::string& path, int width, int height, COLORREF colour) {
        // A failed ASSERT returns from this helper only; SetUp and the test body would still run,
        // without the bitmap.
        ASSERT_TRUE(WriteFileBytes(path, SolidBitmapFileBytes(width, height, colour)));
    }

    std::string folder_, square_;
};

TEST_F(GdiplusImagesTest, ImagesArePlacedAtTheirCornerOrCentredOrStretched) {
    TestCanvas canvas(200, 200);
    // Placement 1 centres: 32 pixels around 100 cover 84 to 115, so 83 and 116 stay white.
    DrawImageFile(canvas.dc(), 100, 100, square_.c_str(), 1, 0);
    EXPECT_EQ(canvas.At(84, 84), kRed);
    EXPECT_EQ(canvas.At(115, 115), kRed);
    EXPECT_EQ(canvas.At(83, 84), kWhite);
    EXPECT_EQ(canvas.At(116, 116), kWhite);
    DrawImageFile(canvas.dc(), 10, 10, square_.c_str(), 0, 0);
    EXPECT_EQ(canvas.At(10, 10), kRed);
    EXPECT_EQ(canvas.At(9, 10), kWhite);
    // Placement 2 draws neither way here: corner placement would cover 150 to 181 and centring 134
    // to 165, and both would redden (160,20).
    DrawImageFile(canvas.dc(), 150, 10, square_.c_str(), 2, 0);
    EXPECT_EQ(canvas.At(160, 20), kWhite);
    // Stretched to 80 by 10, the square covers x 10 to 89 and y 150 to 159, so (85,161) lies below
    // it.
    DrawImageFileStretched(canvas.dc(), 10, 150, 80, 10, square_.c_str(), 0, 0);
    EXPECT_EQ(canvas.At(85, 155), kRed);
    EXPECT_EQ(canvas.At(85, 161), kWhite);
    EXPECT_EQ(ImageCacheCount(), 0);
}

TEST_F(GdiplusImagesTest, CachedPicturesOutliveTheirFiles) {
    TestCanvas canvas(100, 100);
    DrawImageFile(canvas.dc(), 0, 0, square_.c_str(), 0, 1);
    EXPECT_EQ(ImageCacheCount(), 1);
    ASSERT_TRUE(DeleteFileA(square_.c_str()));
    // The size comes from the cache, and the picture still draws, found whatever the case.
    uint32_t width = 0, height = 0;
    std::string upper = square_;
    for (char& c : upper) {
        c = static_cast<char>(toupper(static_cast<unsigned char>(c)));
    }
    GetImageFileSize(upper.c_str(), &width, &height);
    EXPECT_EQ(width, 32u);
    EXPECT_EQ(height, 32u);
    DrawImageFile(canvas.dc(), 50, 50, upper.c_str(), 0, 1);
    EXPECT_EQ(canvas.At(60, 60), kRed);
    EXPECT_EQ(ImageCacheCount(), 1);

    // A file that does not load is remembered as empty and draws nothing.
    std::string missing = folder_ + "\\missing.png";
    DrawImageFile(canvas.dc(), 0, 60, missing.c_str(), 0, 1);
    EXPECT_EQ(ImageCacheCount(), 2);
    // The sevens prove that a failed lookup writes zeros instead of leaving the caller's values
    // alone.
    width = height = 7;
    GetImageFileSize(missing.c_str(), &width, &height);
    EXPECT_EQ(width, 0u);
    EXPECT_EQ(height, 0u);
    EXPECT_EQ(canvas.At(5, 65), kWhite);
}

TEST_F(GdiplusImagesTest, PolygonsNeedThreePointsAndFillsTakeTheirAlpha) {
    TestCanvas canvas(40, 40);
    const POINT two[2] = {{0, 0}, {39, 39}};
    FillPolygonAlpha(canvas.dc(), two, 2, kRed, 255);
    DrawPolygonOutline(canvas.dc(), two, 2, kRed, 3);
    EXPECT_EQ(canvas.At(20, 20), kWhite);
    // The slanted edge runs along x + y = 39: (5,5) sums to 10 and is filled, (35,35) sums to 70
    // and is not.
    const POINT triangle[3] = {{0, 0}, {39, 0}, {0, 39}};
    FillPolygonAlpha(canvas.dc(), triangle, 3, kRed, 255);
    EXPECT_EQ(canvas.At(5, 5), kRed);
    EXPECT_EQ(canvas.At(35, 35), kWhite);
    // Black at alpha 128 over white leaves 255 - 128 = 127. The rectangle lies beyond the
    // triangle's slanted edge, so white is what it covers.
    FillRectSolid(canvas.dc(), 20, 20, 10, 10, RGB(0, 0, 0), 128);
    COLORREF half = canvas.At(25, 25);
    EXPECT_NEAR(GetRValue(half), 127, 2);
}

TEST_F(GdiplusImagesTest, GradientsRunBetweenTheirColours) {
    TestCanvas canvas(60, 60);
    // The gradient line runs from y 0 to 60, so the grey at y is about 200 * y / 60: 100 at 30 and
    // 197 at 59.
    FillGradientRect(canvas.dc(), 0, 0, 20, 60, 0, 0, 0, 60, RGB(0, 0, 0), RGB(200, 200, 200), 255, 255);
    EXPECT_LT(GetRValue(canvas.At(5, 0)), 5);
    EXPECT_NEAR(GetRValue(canvas.At(5, 30)), 100, 6);
    EXPECT_GT(GetRValue(canvas.At(5, 59)), 190);
    // The path gradient: the centre colour in the middle, the edge colour towards the rim.
    FillGradientEllipse(canvas.dc(), 20, 0, 40, 40, kRed, RGB(0, 0, 255), 255, 255);
    EXPECT_GT(GetRValue(canvas.At(40, 20)), 230);
    EXPECT_GT(GetBValue(canvas.At(21, 20)), GetRValue(canvas.At(21, 20)));
    EXPECT_EQ(canvas.At(21, 1), kWhite);
    // The square covers part of the first gradient, whose red at (10,50) is about 167, so a value
    // above 200 must come from the new centre colour.
    const POINT square[4] = {{0, 40}, {20, 40}, {20, 60}, {0, 60}};
    FillGradientPolygon(canvas.dc(), square, 4, kRed, RGB(0, 0, 255), 255, 255);
    EXPECT_GT(GetRValue(canvas.At(10, 50)), 200);
}

TEST_F(GdiplusImagesTest, ImagesAreSavedInTheAskedFormat) {
    struct Case {
        int format;
        const char* name;
        const char* signature;
    } cases[] = {
        {0, "out.bmp", "BM"}, {1, "out.jpg", "\xFF\xD8"}, {2, "out.png", "\x89PNG"}, {3, "out.tif", "II"},
    };
    for (const Case& c : cases) {
        std::string target = folder_ + "\\" + c.name;
        EXPECT_TRUE(SaveImageAs(square_.c_str(), target.c_str(), c.format)) << c.name;
        // rfind with position 0 matches only at the start, so this asks whether the file begins
        // with the signature.
        EXPECT_EQ(ReadFileBytes(target).rfind(c.signature, 0), 0u) << c.name;
    }
    std::string refused = folder_ + "\\out.gif";
    // Format 4 is past the four known ones: the call fails and leaves no file behind.
    EXPECT_FALSE(SaveImageAs(square_.c_str(), refused.c_str(), 4));
    EXPECT_EQ(GetFileAttributesA(refused.c_str()), INVALID_FILE_ATTRIBUTES);
    EXPECT_FALSE(SaveImageAs((folder_ + "\\none.bmp").c_str(), refused.c_str(), 2));
    CLSID encoder;
    EXPECT_EQ(FindImageEncoder(&encoder, 4), -1);
    EXPECT_EQ(FindImageEncoder(&encoder, -1), -1);
    EXPECT_GE(FindImageEncoder(&encoder, 2), 0);
}

} // namespace
