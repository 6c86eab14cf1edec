// The target bitmap: its header and sizes, a target that cannot be written, and the light blue
// that stands in for pure black.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "scaler/bitmap_output.h"
#include "scaler_fixture.h"
#include "support/test_files.h"

using namespace scaler;

namespace {

uint32_t U32At(const std::string& bytes, size_t at) {
    return (uint32_t)(uint8_t)bytes[at] | (uint32_t)(uint8_t)bytes[at + 1] << 8 |
           (uint32_t)(uint8_t)bytes[at + 2] << 16 | (uint32_t)(uint8_t)bytes[at + 3] << 24;
}

uint16_t U16At(const std::string& bytes, size_t at) {
    return (uint16_t)((uint8_t)bytes[at] | (uint8_t)bytes[at + 1] << 8);
}

TEST(BitmapOutputTest, FilesOfEverySizeCarryTheirHeaderAndPaddedRows) {
    const std::string folder = MakeTempFolder("bmp");
    struct Case {
        int32_t n;
        uint32_t rowSize;
        uint32_t fileSize;
    } cases[] = {{50, 152, 7654}, {128, 384, 49206}, {256, 768, 196662}, {512, 1536, 786486}};
    for (const Case& c : cases) {
        EXPECT_EQ(c.rowSize, BmpRowSize(c.n));
        std::string pixels(c.rowSize * c.n, '\x5A');
        const std::string path = folder + "\\t.bmp";
        ASSERT_TRUE(WriteBmpFile(path.c_str(), c.n, (const uint8_t*)pixels.data()));
        const std::string file = ReadFileBytes(path);
        ASSERT_EQ(c.fileSize, file.size()) << "N = " << c.n;
        EXPECT_EQ("BM", file.substr(0, 2));
        EXPECT_EQ(c.fileSize, U32At(file, 2));
        EXPECT_EQ(0u, U32At(file, 6));
        EXPECT_EQ(54u, U32At(file, 10));
        EXPECT_EQ(40u, U32At(file, 14));
        EXPECT_EQ((uint32_t)c.n, U32At(file, 18));
        EXPECT_EQ((uint32_t)c.n, U32At(file, 22)) << "positive: rows run bottom-up";
        EXPECT_EQ(1, U16At(file, 26));
        EXPECT_EQ(24, U16At(file, 28));
        EXPECT_EQ(0u, U32At(file, 30));
        EXPECT_EQ(c.rowSize * c.n, U32At(file, 34));
        for (size_t at = 38; at < 54; at += 4) {
            EXPECT_EQ(0u, U32At(file, at));
        }
        EXPECT_EQ(pixels, file.substr(54));
    }
    RemoveFolderTree(folder);
}

TEST(BitmapOutputTest, ATargetThatCannotBeCreatedLeavesNoFile) {
    const std::string folder = MakeTempFolder("bmp");
    const std::string path = folder + "\\missing\\t.bmp";
    std::string pixels(BmpRowSize(50) * 50, '\0');
    EXPECT_FALSE(WriteBmpFile(path.c_str(), 50, (const uint8_t*)pixels.data()));
    EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesA(path.c_str()));
    RemoveFolderTree(folder);
}

TEST(BitmapOutputTest, OnlyPureBlackTurnsLightBlue) {
    HDC screen = GetDC(nullptr);
    HDC dc = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, 4, 4);
    ReleaseDC(nullptr, screen);
    HGDIOBJ previous = SelectObject(dc, bitmap);
    const COLORREF colours[4] = {RGB(0, 0, 0), RGB(0, 0, 1), RGB(1, 0, 0), RGB(200, 10, 10)};
    for (int y = 0; y < 4; y++) {
        for (int x = 0; x < 4; x++) {
            SetPixel(dc, x, y, colours[(x + y) % 4]);
        }
    }
    ReplacePureBlack(dc, 4);
    for (int y = 0; y < 4; y++) {
        for (int x = 0; x < 4; x++) {
            const COLORREF source = colours[(x + y) % 4];
            const COLORREF expected = source == RGB(0, 0, 0) ? kBlackReplaced : source;
            EXPECT_EQ(expected, GetPixel(dc, x, y)) << x << ", " << y;
        }
    }
    SelectObject(dc, previous);
    DeleteObject(bitmap);
    DeleteDC(dc);
}

} // namespace
