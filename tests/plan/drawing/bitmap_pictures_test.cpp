// BMP pictures: files of every depth and header the reader takes drawn upright in their colours,
// damaged and hostile files refused, the painters' placing, stretching, flipping and greying, and
// 24-bit renders.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "plan/drawing/bitmap_pictures.h"
#include "support/test_bytes.h"
#include "support/test_canvas.h"
#include "support/test_files.h"

namespace {

constexpr int kWidth = 5;   // an odd width, so that every depth pads its rows
constexpr int kHeight = 3;

// A BMP file made field by field, so that each field can be made wrong on purpose.
struct Bmp {
    int32_t width = kWidth;
    int32_t height = kHeight;   // negative: rows stored top row first
    uint16_t bits = 24;
    uint16_t planes = 1;
    uint32_t headerSize = 40;
    uint32_t compression = 0;
    uint32_t coloursUsed = 0;
    uint32_t tableEntries = 0;  // entries actually written
    std::vector<uint32_t> masks;  // bit-field masks written after a 40-byte header
    int32_t bitsOffset = -1;    // -1: where the bits are; else this value
    std::string signature = "BM";
    std::string stored;         // the pixel bytes as stored, when not the plain rows (run-length)
};

// The colour of entry i of a picture's table, and the colour the 24- and 32-bit pictures give
// pixel (x, y) directly: every pixel its own.
uint32_t TableColour(int i) {
    return (uint32_t)((20 * i % 256) << 16 | (255 - 13 * i % 256) << 8 | (97 * i % 256));
}
uint32_t DirectColour(int x, int y) {
    return (uint32_t)((40 * x + 1) << 16 | (60 * y + 2) << 8 | (17 * (x + y) + 3));
}
int IndexAt(int x, int y, int colours) {
    return (x + kWidth * y) % colours;
}

COLORREF AsColorRef(uint32_t rgb) {
    return RGB((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

// What pixel (x, y), counted from the top, shows.
COLORREF Expected(const Bmp& b, int x, int y) {
    if (b.bits <= 8) {
        return AsColorRef(TableColour(IndexAt(x, y, 1 << b.bits)));
    }
    if (b.bits == 16) {
        const uint32_t c = DirectColour(x, y);
        auto five = [](uint32_t v) { return (v >> 3) << 3 | (v >> 3) >> 2; };
        return RGB(five((c >> 16) & 0xFF), five((c >> 8) & 0xFF), five(c & 0xFF));
    }
    return AsColorRef(DirectColour(x, y));
}

std::string Row(const Bmp& b, int y) {
    std::string row;
    if (b.bits <= 8) {
        uint32_t acc = 0;
        int filled = 0;
        for (int x = 0; x < b.width; ++x) {
            acc = acc << b.bits | (uint32_t)IndexAt(x, y, 1 << b.bits);
            filled += b.bits;
            if (filled == 8) {
                row += (char)acc;
                acc = 0, filled = 0;
            }
        }
        if (filled) {
            row += (char)(acc << (8 - filled));
        }
    } else {
        for (int x = 0; x < b.width; ++x) {
            const uint32_t c = DirectColour(x, y);
            const uint8_t red = (c >> 16) & 0xFF, green = (c >> 8) & 0xFF, blue = c & 0xFF;
            if (b.bits == 16) {
                const uint16_t v = (uint16_t)((red >> 3) << 10 | (green >> 3) << 5 | (blue >> 3));
                row += Little16(v).substr(0, 2);
            } else {
                row += (char)blue, row += (char)green, row += (char)red;
                if (b.bits == 32) {
                    row += '\0';
                }
            }
        }
    }
    while (row.size() % 4) {
        row += '\0';
    }
    return row;
}

std::string Encode(const Bmp& b) {
    std::string bits = b.stored;
    const int rows = b.height < 0 ? -b.height : b.height;
    for (int i = 0; i < rows && b.stored.empty(); ++i) {
        // Bottom-up files store the bottom row first.
        bits += Row(b, b.height < 0 ? i : rows - 1 - i);
    }
    std::string info = Little32((int32_t)b.headerSize) + Little32(b.width) + Little32(b.height) +
                       Little16(b.planes).substr(0, 2) + Little16(b.bits).substr(0, 2) +
                       Little32((int32_t)b.compression) + Little32((int32_t)bits.size()) + Little32(2835) +
                       Little32(2835) + Little32((int32_t)b.coloursUsed) + Little32(0);
    if (b.headerSize > 40) {
        for (uint32_t m : b.masks) {
            info += Little32((int32_t)m);
        }
        info.resize(b.headerSize, '\0');
    }
    std::string extra;
    if (b.headerSize == 40) {
        for (uint32_t m : b.masks) {
            extra += Little32((int32_t)m);
        }
    }
    for (uint32_t i = 0; i < b.tableEntries; ++i) {
        extra += Little32((int32_t)TableColour((int)i));
    }
    const int32_t offset = b.bitsOffset >= 0 ? b.bitsOffset : (int32_t)(14 + info.size() + extra.size());
    const std::string head = b.signature.substr(0, 2) + Little32((int32_t)(14 + info.size() + extra.size() + bits.size())) +
                             Little32(0) + Little32(offset);
    return head + info + extra + bits;
}

class BitmapPictureTest : public testing::Test {
protected:
    void SetUp() override { folder_ = MakeTempFolder("bmp"); }
    void TearDown() override {
        FreePictureBlock();
        RemoveFolderTree(folder_);
    }

    std::string Write(const std::string& name, const std::string& bytes) {
        const std::string path = folder_ + "\\" + name;
        EXPECT_TRUE(WriteFileBytes(path, bytes));
        return path;
    }

    // Every pixel of the picture drawn at its natural size at (10, 10), against what it shows.
    int Mismatches(const Bmp& b, const TestCanvas& canvas) const {
        int wrong = 0;
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                wrong += canvas.At(10 + x, 10 + y) == Expected(b, x, y) ? 0 : 1;
            }
        }
        return wrong;
    }

    std::string folder_;
};

Bmp Indexed(uint16_t bits) {
    Bmp b;
    b.bits = bits;
    b.tableEntries = 1u << bits;
    return b;
}

std::string Bytes(std::initializer_list<int> values) {
    std::string out;
    for (int v : values) {
        out += (char)v;
    }
    return out;
}

// The picture of Indexed(bits) stored run-length: literal pixels of odd and even counts with
// their padding, runs, ends of line and the end mark, bottom row first.
Bmp RunLength(uint16_t bits) {
    Bmp b = Indexed(bits);
    if (bits == 8) {
        b.compression = BI_RLE8;
        b.stored = Bytes({0, 5, 10, 11, 12, 13, 14, 0, 0, 0,         // bottom row: five literal pixels
                          0, 3, 5, 6, 7, 0, 1, 8, 1, 9, 0, 0,         // three literal, two runs of one
                          1, 0, 0, 3, 1, 2, 3, 0, 1, 4, 0, 1});       // run, three literal, run, end
    } else {
        b.compression = BI_RLE4;
        b.stored = Bytes({0, 5, 0xAB, 0xCD, 0xE0, 0, 0, 0,            // five literal nibbles
                          0, 5, 0x56, 0x78, 0x90, 0, 0, 0,
                          2, 0x01, 2, 0x23, 1, 0x40, 0, 1});          // runs of alternating halves
    }
    return b;
}

TEST_F(BitmapPictureTest, EveryDepthAndHeaderDrawsUprightInItsColours) {
    struct Case {
        const char* name;
        Bmp bmp;
    };
    std::vector<Case> cases = {{"1-bit", Indexed(1)}, {"4-bit", Indexed(4)}, {"8-bit, colours used 0", Indexed(8)}};
    cases.push_back({"24-bit", Bmp()});
    Bmp b = Indexed(8);
    b.coloursUsed = 256;
    b.bitsOffset = 0;  // the bits straight after the colour table
    cases.push_back({"8-bit, bits offset 0", b});
    b = Bmp();
    b.height = -kHeight;
    cases.push_back({"24-bit top-down", b});
    b = Bmp();
    b.headerSize = 108;
    cases.push_back({"24-bit, 108-byte header", b});
    b = Indexed(8);
    b.headerSize = 124;  // its table follows the whole header
    cases.push_back({"8-bit, 124-byte header", b});
    b = Bmp();
    b.bits = 32;
    cases.push_back({"32-bit", b});
    b.compression = BI_BITFIELDS;
    b.masks = {0x00FF0000, 0x0000FF00, 0x000000FF};
    cases.push_back({"32-bit plain bit fields", b});
    b = Bmp();
    b.bits = 16;
    cases.push_back({"16-bit", b});
    b = Bmp();
    b.bits = 24;
    b.height = -kHeight;
    b.headerSize = 124;
    cases.push_back({"24-bit top-down, 124-byte header", b});
    cases.push_back({"8-bit run-length", RunLength(8)});
    cases.push_back({"4-bit run-length", RunLength(4)});
    for (const Case& c : cases) {
        TestCanvas canvas(64, 64);
        DrawBitmapFileAt(nullptr, canvas.dc(), Write("picture.bmp", Encode(c.bmp)).c_str(), 10, 10);
        EXPECT_EQ(0, Mismatches(c.bmp, canvas)) << c.name;
        EXPECT_EQ(RGB(255, 255, 255), canvas.At(10 + kWidth, 10)) << c.name;
        ASSERT_TRUE(AllocatePictureBlock());
        ASSERT_EQ(1, LoadBitmapFile(nullptr, (folder_ + "\\picture.bmp").c_str())) << c.name;
        int width = 0, height = 0, bits = 0;
        EXPECT_TRUE(LoadedPictureSize(&width, &height, &bits));
        EXPECT_EQ(kWidth, width) << c.name;
        EXPECT_EQ(kHeight, height) << c.name;
        EXPECT_EQ(c.bmp.bits, bits) << c.name;
        FreePictureBlock();
        // The size read from the file alone is the loaded picture's, top-down pictures too.
        width = height = 0;
        EXPECT_TRUE(ReadBitmapFileSize((folder_ + "\\picture.bmp").c_str(), &width, &height)) << c.name;
        EXPECT_EQ(kWidth, width) << c.name;
        EXPECT_EQ(kHeight, height) << c.name;
    }
}

TEST_F(BitmapPictureTest, DamagedAndHostileFilesAreRefusedAndDrawNothing) {
    std::vector<std::pair<const char*, std::string>> files;
    auto add = [&](const char* name, const std::function<void(Bmp&)>& change) {
        Bmp b = Indexed(8);
        change(b);
        files.push_back({name, Encode(b)});
    };
    add("not BM", [](Bmp& b) { b.signature = "MB"; });
    add("12-byte header", [](Bmp& b) { b.headerSize = 12; });
    add("64-byte header", [](Bmp& b) { b.headerSize = 64; });
    add("run-length pixels of 4 bits at 8", [](Bmp& b) { b = RunLength(4), b.bits = 8, b.tableEntries = 256; });
    add("run-length pixels top-down", [](Bmp& b) { b = RunLength(8), b.height = -kHeight; });
    add("run-length pixels without an end mark", [](Bmp& b) { b = RunLength(8), b.stored.resize(b.stored.size() - 2); });
    add("run-length literal beyond the data", [](Bmp& b) { b.compression = BI_RLE8, b.stored = Bytes({0, 200, 1, 2}); });
    add("run-length move beyond the data", [](Bmp& b) { b.compression = BI_RLE8, b.stored = Bytes({0, 2, 1}); });
    add("other compression", [](Bmp& b) { b.compression = BI_JPEG; });
    add("two planes", [](Bmp& b) { b.planes = 2; });
    add("7 bits a pixel", [](Bmp& b) { b.bits = 7; });
    add("no width", [](Bmp& b) { b.width = 0; });
    add("negative width", [](Bmp& b) { b.width = -5; });
    add("no height", [](Bmp& b) { b.height = 0; });
    add("40000 wide", [](Bmp& b) { b.width = 40000; });
    add("40000 tall, top-down", [](Bmp& b) { b.height = -40000; });
    add("more colours than indexes", [](Bmp& b) { b.coloursUsed = 300; });
    add("bits inside the table", [](Bmp& b) { b.bitsOffset = 60; });
    add("bits beyond the file", [](Bmp& b) { b.bitsOffset = 0x7FFFFFF0; });
    add("bits offset at the file's end", [](Bmp& b) { b.bitsOffset = (int32_t)Encode(b).size(); });
    add("odd bit fields", [](Bmp& b) {
        b.bits = 32, b.compression = BI_BITFIELDS, b.tableEntries = 0, b.masks = {0xFF, 0xFF00, 0xFF0000};
    });
    add("one bit, 5 colours", [](Bmp& b) { b.bits = 1, b.coloursUsed = 5, b.tableEntries = 2; });
    // A picture of 20000 by 20000 at 24 bits claims 1.2 GB: refused before anything is allocated.
    add("huge", [](Bmp& b) { b.bits = 24, b.tableEntries = 0, b.width = 20000, b.height = 20000; });
    for (const auto& f : files) {
        const std::string path = Write("bad.bmp", f.second);
        ASSERT_TRUE(AllocatePictureBlock());
        EXPECT_EQ(0, LoadBitmapFile(nullptr, path.c_str())) << f.first;
        EXPECT_FALSE(LoadedPictureSize(nullptr, nullptr, nullptr)) << f.first;
        FreePictureBlock();
        // Faults inside run-length pixels show only when they are decoded: the header is sound.
        const bool soundHeader = std::string(f.first).find("beyond the data") != std::string::npos ||
                                 std::string(f.first).find("without an end mark") != std::string::npos;
        int width = -1, height = -1;
        EXPECT_EQ(soundHeader, ReadBitmapFileSize(path.c_str(), &width, &height)) << f.first;
        EXPECT_EQ(soundHeader ? kWidth + kHeight : 0, width + height) << f.first;
        TestCanvas canvas(32, 32);
        DrawBitmapFileScaled(nullptr, canvas.dc(), path.c_str(), 20, 20, 0, 0);
        EXPECT_EQ(RGB(255, 255, 255), canvas.At(5, 5)) << f.first;
    }
    EXPECT_EQ(0, LoadBitmapFile(nullptr, (folder_ + "\\none.bmp").c_str()));
    EXPECT_EQ(0, LoadBitmapFile(nullptr, nullptr));
    int width, height;
    EXPECT_FALSE(ReadBitmapFileSize((folder_ + "\\none.bmp").c_str(), &width, &height));
    EXPECT_FALSE(ReadBitmapFileSize(nullptr, &width, &height));
}

TEST_F(BitmapPictureTest, AFileCutShortAtAnyByteIsRefused) {
    for (const Bmp& b : {Indexed(8), Bmp(), RunLength(8)}) {
        const std::string whole = Encode(b);
        for (size_t size = 0; size < whole.size(); ++size) {
            const std::string path = Write("cut.bmp", whole.substr(0, size));
            EXPECT_EQ(0, LoadBitmapFile(nullptr, path.c_str())) << b.bits << " bits, " << size << " bytes";
        }
        EXPECT_EQ(1, LoadBitmapFile(nullptr, Write("cut.bmp", whole).c_str()));
        FreePictureBlock();
    }
}

TEST_F(BitmapPictureTest, RunLengthMovesAndRunsPastTheRowStayInsideThePicture) {
    Bmp b = Indexed(8);
    b.compression = BI_RLE8;
    // Two of colour 7, a move two right and one up, three of colour 9 from the last column (two
    // fall outside), a move far beyond the top, and more pixels that have nowhere to go.
    b.stored = Bytes({2, 7, 0, 2, 2, 1, 3, 9, 0, 2, 0, 200, 5, 3});
    TestCanvas canvas(64, 64);
    DrawBitmapFileAt(nullptr, canvas.dc(), Write("moves.bmp", Encode(b)).c_str(), 10, 10);
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            // Rows counted from the top: the bottom row is 2.
            int index = 0;
            if (y == 2 && x < 2) {
                index = 7;
            } else if (y == 1 && x == 4) {
                index = 9;
            }
            EXPECT_EQ(AsColorRef(TableColour(index)), canvas.At(10 + x, 10 + y)) << x << ", " << y;
        }
    }
    EXPECT_EQ(RGB(255, 255, 255), canvas.At(10 + kWidth, 10 + 1));
}

TEST_F(BitmapPictureTest, PaintersPlaceStretchAndFlip) {
    const Bmp b;
    const std::string path = Write("picture.bmp", Encode(b));
    TestCanvas canvas(64, 64);
    DrawBitmapFileAtOrigin(nullptr, canvas.dc(), path.c_str());
    EXPECT_EQ(Expected(b, 0, 0), canvas.At(0, 0));
    EXPECT_EQ(Expected(b, 4, 2), canvas.At(4, 2));

    // Width and height 0: natural size, not turned even by the flipping painter.
    for (auto painter : {DrawBitmapFileScaled, DrawBitmapFileFlipped}) {
        canvas.Fill(RGB(255, 255, 255));
        painter(nullptr, canvas.dc(), path.c_str(), 0, 0, 10, 10);
        EXPECT_EQ(0, Mismatches(b, canvas));
    }

    // Stretched three times; turned upside down by the flipping painter.
    canvas.Fill(RGB(255, 255, 255));
    SetStretchBltMode(canvas.dc(), COLORONCOLOR);
    DrawBitmapFileScaled(nullptr, canvas.dc(), path.c_str(), 15, 9, 20, 20);
    DrawBitmapFileFlipped(nullptr, canvas.dc(), path.c_str(), 15, 9, 40, 40);
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            EXPECT_EQ(Expected(b, x, y), canvas.At(21 + 3 * x, 21 + 3 * y)) << x << ", " << y;
            EXPECT_EQ(Expected(b, x, kHeight - 1 - y), canvas.At(41 + 3 * x, 41 + 3 * y)) << x << ", " << y;
        }
    }
    EXPECT_EQ(RGB(255, 255, 255), canvas.At(40, 39));
    EXPECT_EQ(RGB(255, 255, 255), canvas.At(40, 49));
    FreeCachedBitmapObject();
}

TEST_F(BitmapPictureTest, ModeGreysOnlyPureBlack) {
    // A 2 by 1 picture: pure black, and a blue of 1.
    std::string bits = std::string("\0\0\0\1\0\0", 6) + std::string(2, '\0');
    std::string info = Little32(40) + Little32(2) + Little32(1) + Little16(1).substr(0, 2) + Little16(24).substr(0, 2) +
                       Little32(0) + Little32(8) + Little32(0) + Little32(0) + Little32(0) + Little32(0);
    const std::string path = Write("black.bmp", "BM" + Little32(62) + Little32(0) + Little32(54) + info + bits);
    TestCanvas canvas(16, 16);
    DrawBitmapFileMode(nullptr, canvas.dc(), path.c_str(), 2, 1, 0, 0);
    EXPECT_EQ(RGB(210, 210, 210), canvas.At(0, 0));
    EXPECT_EQ(RGB(0, 0, 1), canvas.At(1, 0));

    // Pictures with a colour table (as the library's plants, stored run-length) grey the pixels of
    // their black colours, whichever index holds them; a byte of 0 is an index, not black.
    const std::string table = Little32(0x010203) + Little32(0) + Little32(1) + Little32(0);
    const struct {
        const char* name;
        uint32_t compression;
        std::string bits;
    } kCases[] = {
        {"plain", BI_RGB, Bytes({0, 1, 2, 3})},
        {"run-length", BI_RLE8, Bytes({1, 0, 1, 1, 1, 2, 1, 3, 0, 1})},
    };
    for (const auto& c : kCases) {
        std::string eight = Little32(40) + Little32(4) + Little32(1) + Little16(1).substr(0, 2) +
                            Little16(8).substr(0, 2) + Little32((int32_t)c.compression) +
                            Little32((int32_t)c.bits.size()) + Little32(0) + Little32(0) + Little32(4) + Little32(0);
        const int32_t offset = 14 + 40 + 16;
        const std::string file = "BM" + Little32(offset + (int32_t)c.bits.size()) + Little32(0) + Little32(offset) +
                                 eight + table + c.bits;
        canvas.Fill(RGB(255, 255, 255));
        DrawBitmapFileMode(nullptr, canvas.dc(), Write("eight.bmp", file).c_str(), 4, 1, 0, 0);
        EXPECT_EQ(RGB(1, 2, 3), canvas.At(0, 0)) << c.name;
        EXPECT_EQ(RGB(210, 210, 210), canvas.At(1, 0)) << c.name;
        EXPECT_EQ(RGB(0, 0, 1), canvas.At(2, 0)) << c.name;
        EXPECT_EQ(RGB(210, 210, 210), canvas.At(3, 0)) << c.name;
        // The other painters show black as it is.
        DrawBitmapFileScaled(nullptr, canvas.dc(), (folder_ + "\\eight.bmp").c_str(), 4, 1, 0, 2);
        EXPECT_EQ(RGB(0, 0, 0), canvas.At(1, 2)) << c.name;
    }
}

TEST_F(BitmapPictureTest, RendersAreTwentyFourBitFilesWithRowsPaddedToFourBytes) {
    const std::string source = Write("picture.bmp", Encode(Bmp()));
    const struct {
        int width, height;
        int rowBytes;
    } kCases[] = {{5, 3, 16}, {4, 2, 12}, {1, 1, 4}};
    for (const auto& c : kCases) {
        const std::string target = folder_ + "\\render.bmp";
        ASSERT_TRUE(RenderBitmapFileToMemory(source.c_str(), target.c_str(), c.width, c.height)) << c.width;
        const std::string file = ReadFileBytes(target);
        ASSERT_EQ((size_t)(54 + c.rowBytes * c.height), file.size()) << c.width;
        EXPECT_EQ(Little32((int32_t)file.size()), file.substr(2, 4));
        EXPECT_EQ(Little32(54), file.substr(10, 4));
        EXPECT_EQ(Little16(24).substr(0, 2), file.substr(28, 2));
        EXPECT_EQ(Little32(c.rowBytes * c.height), file.substr(34, 4));
    }
    // At its own size the render is the picture, read back by the reader.
    const std::string target = folder_ + "\\same.bmp";
    ASSERT_TRUE(RenderBitmapFileToMemory(source.c_str(), target.c_str(), kWidth, kHeight));
    TestCanvas canvas(32, 32);
    DrawBitmapFileAt(nullptr, canvas.dc(), target.c_str(), 10, 10);
    EXPECT_EQ(0, Mismatches(Bmp(), canvas));
}

TEST_F(BitmapPictureTest, ARenderThatCannotBeWrittenLeavesNoFile) {
    const std::string source = Write("picture.bmp", Encode(Bmp()));
    const std::string target = folder_ + "\\render.bmp";
    const std::string missing = folder_ + "\\none.bmp";
    const std::string nowhere = folder_ + "\\none\\render.bmp";
    const struct {
        const char* name;
        const char* source;
        const char* target;
        int width, height;
    } kCases[] = {
        {"no source", missing.c_str(), target.c_str(), 5, 5},
        {"no target path", source.c_str(), nullptr, 5, 5},
        {"no width", source.c_str(), target.c_str(), 0, 5},
        {"too tall", source.c_str(), target.c_str(), 5, 40000},
        {"over 256 MB", source.c_str(), target.c_str(), 30000, 30000},
        {"a folder that is not there", source.c_str(), nowhere.c_str(), 5, 5},
    };
    for (const auto& c : kCases) {
        EXPECT_FALSE(RenderBitmapFileToMemory(c.source, c.target, c.width, c.height)) << c.name;
        EXPECT_EQ("", ReadFileBytes(target)) << c.name;
    }
}

} // namespace
