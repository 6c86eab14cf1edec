// Bitmap files of every bit depth and header kind loaded as texture images, and damaged files
// refused with a message instead of a crash. The files are written by the tests.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/win32/bitmap_files.h"
#include "support/message_box_script.h"
#include "support/test_files.h"

namespace {

using Bytes = std::string;

// Bitmap files are little-endian: 0x07E0 is written as E0 07, whatever the byte order of the
// machine.
void Put16(Bytes& b, uint16_t v) {
    b += char(v & 0xFF);
    b += char(v >> 8);
}

void Put32(Bytes& b, uint32_t v) {
    Put16(b, uint16_t(v & 0xFFFF));
    Put16(b, uint16_t(v >> 16));
}

// The defaults describe a 1 by 1 bitmap of 24 bits with both headers. Nothing checks that the
// fields agree with each other, which lets the tests build damaged files by changing one of them.
// A negative height means that the rows are stored top first.
struct Dib {
    int32_t width = 1;
    int32_t height = 1;
    uint16_t bitCount = 24;
    uint32_t compression = BI_RGB;
    uint32_t coloursUsed = 0;
    bool fileHeader = true;
    bool coreHeader = false;
    Bytes table;   // masks and colour entries as stored
    Bytes pixels;  // rows as stored, with their padding
};

Bytes InfoHeader(const Dib& d) {
    Bytes h;
    // The old core header has 12 bytes, with 16-bit sizes and no fields for compression or colour
    // count, so those members of Dib are ignored here.
    if (d.coreHeader) {
        Put32(h, 12);
        Put16(h, uint16_t(d.width));
        Put16(h, uint16_t(d.height));
        Put16(h, 1);
        Put16(h, d.bitCount);
        return h;
    }
    Put32(h, 40);
    Put32(h, uint32_t(d.width));
    Put32(h, uint32_t(d.height));
    Put16(h, 1);
    Put16(h, d.bitCount);
    Put32(h, d.compression);
    // The size field follows the pixels actually given, so a test that shortens them also changes
    // this field.
    Put32(h, uint32_t(d.pixels.size()));
    Put32(h, 2835);
    Put32(h, 2835);
    Put32(h, d.coloursUsed);
    Put32(h, 0);
    return h;
}

// Without a file header the result is the info header, table and pixels in one run, with no stored
// pixel offset. With one, 14 bytes come first: for a 40-byte header, no table and 4 bytes of
// pixels, the file is 58 bytes long and its pixels start at 54.
Bytes FileOf(const Dib& d) {
    Bytes body = InfoHeader(d) + d.table;
    if (!d.fileHeader) {
        return body + d.pixels;
    }
    Bytes file = "BM";
    Put32(file, uint32_t(14 + body.size() + d.pixels.size()));
    Put32(file, 0);
    Put32(file, uint32_t(14 + body.size()));
    return file + body + d.pixels;
}

// Blue, green, red, reserved: the stored order of a colour entry.
Bytes Quad(uint8_t r, uint8_t g, uint8_t b) {
    // The brace list keeps the final zero as a fourth byte, which a string literal without a
    // length would lose.
    return Bytes{char(b), char(g), char(r), 0};
}

// The image's pixels as "r,g,b r,g,b ..." row after row, bottom row first.
std::string PixelText(const TextureImage* image) {
    // Steps through Width * Height pixels of three bytes without skipping anything, so it also
    // checks that the loader has removed the row padding.
    std::string text;
    for (int i = 0; i < image->Width * image->Height; i++) {
        const uint8_t* p = image->Pixels + i * 3;
        text += (i ? " " : "") + std::to_string(p[0]) + "," + std::to_string(p[1]) + "," + std::to_string(p[2]);
    }
    return text;
}

class BitmapFilesTest : public testing::Test {
protected:
    void SetUp() override { folder_ = MakeTempFolder("bitmaps"); }
    void TearDown() override { RemoveFolderTree(folder_); }

    // Tests that give no name share picture.bmp, and a later call in the same test replaces the
    // earlier file. MissingAndEmptyFilesCannotBeOpened expects this default name in its message.
    std::string Write(const Bytes& bytes, const char* name = "picture.bmp") {
        std::string path = folder_ + "\\" + name;
        EXPECT_TRUE(WriteFileBytes(path, bytes));
        return path;
    }

    // Loads a file that must load: no message, an image of the given size.
    std::string Load(const Dib& d, int width, int height) {
        TextureImage* image = LoadDibSectionAnsi(Write(FileOf(d)).c_str());
        if (!image) {
            // A function that returns a value cannot use ASSERT_NE, so the failure is recorded by
            // hand and an empty text returned before the null image is used.
            ADD_FAILURE() << "not loaded";
            return "";
        }
        EXPECT_EQ(width, image->Width);
        EXPECT_EQ(height, image->Height);
        std::string text = PixelText(image);
        FreeTextureImage(image);
        return text;
    }

    // Loads a file that must be refused with `message`.
    void Refuse(const Bytes& bytes, const char* message) {
        // The script has to exist before the load, because the loader reports its error in a
        // message box that would otherwise wait for a user.
        MessageBoxScript script;
        script.AnswerAllWith(IDOK);
        TextureImage* image = LoadDibSectionAnsi(Write(bytes).c_str());
        EXPECT_EQ(nullptr, image);
        // Does its work only when the check above has failed and the loader did return an image;
        // after a proper refusal the pointer is null.
        FreeTextureImage(image);
        // Exactly one message is allowed. This must be an ASSERT, as the lines below index the
        // first entry.
        ASSERT_EQ(1u, script.Shown().size());
        EXPECT_EQ(message, script.Shown()[0].text);
        EXPECT_EQ("Error", script.Shown()[0].caption);
    }

    std::string folder_;
};

TEST_F(BitmapFilesTest, TwentyFourBitRowsLoseTheirPaddingAndTurnIntoRedGreenBlue) {
    Dib d;
    d.width = 3;
    d.height = 2;
    // Bottom row: red, green, blue; top row: white, black, grey. Each row 9 bytes + 3 padding.
    d.pixels = Bytes("\x00\x00\xFF" "\x00\xFF\x00" "\xFF\x00\x00" "\0\0\0", 12) +
               Bytes("\xFF\xFF\xFF" "\x00\x00\x00" "\x80\x80\x80" "\0\0\0", 12);
    // The stored bytes 00 00 FF are blue, green, red and come out as 255,0,0. The explicit length
    // of 12 in the literals is needed because they contain zero bytes, at which a plain C string
    // would end.
    EXPECT_EQ("255,0,0 0,255,0 0,0,255 255,255,255 0,0,0 128,128,128", Load(d, 3, 2));
}

TEST_F(BitmapFilesTest, PalettedBitmapsOfOneFourAndEightBits) {
    Dib one;
    one.width = 8;
    one.height = 1;
    one.bitCount = 1;
    one.table = Quad(10, 20, 30) + Quad(200, 100, 50);  // colours-used 0: two entries
    // The highest bit is the leftmost pixel, and a set bit picks the second colour entry. The
    // three zero bytes pad the row to four.
    one.pixels = Bytes("\xA0\0\0\0", 4);               // 1010 0000
    EXPECT_EQ("200,100,50 10,20,30 200,100,50 10,20,30 10,20,30 10,20,30 10,20,30 10,20,30", Load(one, 8, 1));

    Dib four;
    four.width = 3;
    four.height = 1;
    four.bitCount = 4;
    for (int i = 0; i < 16; i++) {
        // Each entry has its own colour, so a wrong index shows up: entry 3 is red 48, green 0,
        // blue 255 - 48 = 207.
        four.table += Quad(uint8_t(i * 16), 0, uint8_t(255 - i * 16));
    }
    // The high half of a byte is the left pixel. The third pixel uses the 3 of 0x30, and the low
    // half of that byte is unused.
    four.pixels = Bytes("\x0F\x30\0\0", 4);            // entries 0, 15, 3
    EXPECT_EQ("0,0,255 240,0,15 48,0,207", Load(four, 3, 1));

    // An 8-bit file with colours-used 16 has a 16-entry table; without a file header its pixels
    // follow that table directly.
    Dib eight;
    eight.width = 2;
    eight.height = 2;
    eight.bitCount = 8;
    eight.coloursUsed = 16;
    // With no stored offset the loader has to work out where the pixels start: 40 + 16 * 4 = 104.
    // Counting 256 entries would put them beyond the end of this file.
    eight.fileHeader = false;
    for (int i = 0; i < 16; i++) {
        eight.table += Quad(uint8_t(i), uint8_t(i * 2), uint8_t(i * 3));
    }
    // Each row has two indexes and two bytes of padding. Entry 14 is 14, 2 * 14 and 3 * 14, hence
    // 14,28,42 at the start of the top row.
    eight.pixels = Bytes("\x01\x02\0\0\x0E\x0F\0\0", 8);
    EXPECT_EQ("1,2,3 2,4,6 14,28,42 15,30,45", Load(eight, 2, 2));
}

TEST_F(BitmapFilesTest, CoreHeadersTakeThreeByteColourEntries) {
    Dib d;
    d.coreHeader = true;
    d.bitCount = 8;
    d.width = 2;
    d.height = 1;
    // A core header has no colour count, so 8 bits always mean 256 entries, here 768 bytes.
    // Reading them as four-byte entries would shift every colour after the first.
    for (int i = 0; i < 256; i++) {
        d.table += Bytes{char(i), char(255 - i), char(7)};  // blue, green, red
    }
    // Index 5 has blue 5, green 250 and red 7; index 0xFA = 250 has blue 250 and green 5.
    d.pixels = Bytes("\x05\xFA\0\0", 4);
    EXPECT_EQ("7,250,5 7,5,250", Load(d, 2, 1));
}

TEST_F(BitmapFilesTest, TopDownFilesGiveTheSameImageAsTheirBottomUpTwin) {
    Dib bottomUp;
    bottomUp.width = 2;
    bottomUp.height = 2;
    bottomUp.pixels = Bytes("\x00\x00\xFF" "\x00\xFF\x00" "\0\0", 8) + Bytes("\xFF\x00\x00" "\x11\x22\x33" "\0\0", 8);
    Dib topDown = bottomUp;
    // The sign only gives the row order, so the loaded image must still report a height of 2. The
    // two 8-byte rows are swapped to match.
    topDown.height = -2;
    topDown.pixels = bottomUp.pixels.substr(8, 8) + bottomUp.pixels.substr(0, 8);
    std::string expected = "255,0,0 0,255,0 0,0,255 51,34,17";
    EXPECT_EQ(expected, Load(bottomUp, 2, 2));
    EXPECT_EQ(expected, Load(topDown, 2, 2));
}

TEST_F(BitmapFilesTest, RunLengthAndBitFieldPixels) {
    Dib rle;
    rle.width = 4;
    rle.height = 1;
    rle.bitCount = 8;
    rle.compression = BI_RLE8;
    rle.table = Quad(0, 0, 0) + Quad(255, 0, 0) + Quad(0, 0, 255);
    rle.coloursUsed = 3;
    // Pairs of a count and an index: 03 01 is three pixels of entry 1 (red) and 01 02 one pixel of
    // entry 2 (blue). The pair 00 01 ends the bitmap.
    rle.pixels = Bytes("\x03\x01\x01\x02\x00\x01", 6);  // three of 1, one of 2, end of bitmap
    EXPECT_EQ("255,0,0 255,0,0 255,0,0 0,0,255", Load(rle, 4, 1));

    Dib sixteen;
    sixteen.width = 2;
    sixteen.height = 1;
    sixteen.bitCount = 16;
    sixteen.compression = BI_BITFIELDS;
    // With BI_BITFIELDS, three 32-bit masks for red, green and blue follow the 40-byte header, in
    // the place where a colour table would be.
    Put32(sixteen.table, 0xF800);
    Put32(sixteen.table, 0x07E0);
    Put32(sixteen.table, 0x001F);
    Put16(sixteen.pixels, 0xF800);  // red in 5-6-5
    Put16(sixteen.pixels, 0x07E0);  // green
    // Loaded here rather than through Load, because the widened colours are compared with lower
    // limits and not with one exact text.
    TextureImage* image = LoadDibSectionAnsi(Write(FileOf(sixteen)).c_str());
    ASSERT_NE(nullptr, image);
    const uint8_t* p = image->Pixels;
    // Five and six bits widen to at least 248 and 252, however GDI fills the low bits.
    EXPECT_TRUE(p[0] >= 248 && p[1] == 0 && p[2] == 0) << PixelText(image);
    EXPECT_TRUE(p[3] == 0 && p[4] >= 252 && p[5] == 0) << PixelText(image);
    FreeTextureImage(image);

    Dib thirtyTwo;
    thirtyTwo.width = 1;
    thirtyTwo.height = 1;
    thirtyTwo.bitCount = 32;
    // The fourth byte of a 32-bit pixel is not part of the result: 10 20 30 00 gives red 48, green
    // 32, blue 16.
    thirtyTwo.pixels = Bytes("\x10\x20\x30\x00", 4);
    EXPECT_EQ("48,32,16", Load(thirtyTwo, 1, 1));
}

TEST_F(BitmapFilesTest, WidePathsLoadToo) {
    Dib d;
    d.pixels = Bytes("\x01\x02\x03\0", 4);
    std::string path = Write(FileOf(d), "wide.bmp");
    // Widening char by char is correct only for ASCII paths.
    std::wstring widePath(path.begin(), path.end());
    TextureImage* image = LoadDibSection(widePath.c_str(), true);
    ASSERT_NE(nullptr, image);
    EXPECT_EQ("3,2,1", PixelText(image));
    FreeTextureImage(image);
}

TEST_F(BitmapFilesTest, DamagedHeadersAreRefusedBeforeAnythingIsRead) {
    // A file that is valid as it stands: rows of 4 * 3 = 12 bytes need no padding, so it has 14 +
    // 40 + 48 = 102 bytes. The damaged ones below are built from it.
    Dib good;
    good.width = 4;
    good.height = 4;
    good.pixels = Bytes(4 * 12, '\x40');
    const Bytes valid = FileOf(good);
    const char* unknown = "Unknown DIB file format.";

    struct Damage {
        const char* what;
        Bytes bytes;
    };
    std::vector<Damage> damages;
    // Changes a fresh copy of good and builds the file again, so sizes and offsets are recomputed
    // for the changed bitmap and do not become a second reason for refusal.
    auto with = [&](const char* what, auto change) {
        Dib d = good;
        change(d);
        damages.push_back({what, FileOf(d)});
    };
    // The change itself does nothing, as coreHeader is already false. The damage is done on the
    // next line, in byte 14, the low byte of the info header's size.
    with("108-byte header", [](Dib& d) { d.coreHeader = false; });
    damages.back().bytes[14] = 108;
    with("no width", [](Dib& d) { d.width = 0; });
    with("negative width", [](Dib& d) { d.width = -4; });
    with("no height", [](Dib& d) { d.height = 0; });
    // 12 bytes times 0x7FFFFFFF rows do not fit in 32 bits; a product that wrapped round could
    // look small enough to pass.
    with("huge height", [](Dib& d) { d.height = 0x7FFFFFFF; });
    // INT32_MIN has no positive counterpart in 32 bits, so it cannot simply be negated like the
    // height of another top-down file.
    with("smallest height", [](Dib& d) { d.height = INT32_MIN; });
    with("huge width", [](Dib& d) { d.width = 1 << 30; });
    with("bit count 7", [](Dib& d) { d.bitCount = 7; });
    with("JPEG pixels", [](Dib& d) { d.compression = BI_JPEG; });
    with("run lengths of 24 bits", [](Dib& d) { d.compression = BI_RLE8; });
    with("top-down run lengths", [](Dib& d) { d.bitCount = 8, d.compression = BI_RLE8, d.height = -4; });
    // A colours-used of 0 at 8 bits stands for 256 entries or 1024 bytes, but the whole file has
    // 14 + 40 + 16 = 70.
    with("colour table past the end", [](Dib& d) { d.bitCount = 8, d.pixels = Bytes(16, 0); });
    // All 1200 bytes of the table are present, so the refusal must come from the count itself: 8
    // bits can index no more than 256 entries.
    with("colours-used 300", [](Dib& d) { d.bitCount = 8, d.coloursUsed = 300, d.table = Bytes(1200, 0); });
    with("bit fields without masks", [](Dib& d) { d.bitCount = 16, d.compression = BI_BITFIELDS, d.pixels.clear(); });
    with("pixels cut short", [](Dib& d) { d.pixels.resize(40); });
    // 30 bytes hold the file header and 16 of the info header's 40 bytes.
    damages.push_back({"header cut short", valid.substr(0, 30)});
    damages.push_back({"header size only", valid.substr(0, 16)});
    damages.push_back({"two bytes", "BM"});
    Bytes offsetPastEnd = valid;
    // Byte 10 is the low byte of the pixel offset. It goes from 54 to 240, past the 102 bytes of
    // the file; the value 20 below falls inside the info header.
    offsetPastEnd[10] = char(0xF0);
    damages.push_back({"pixel offset past the end", offsetPastEnd});
    Bytes offsetInHeader = valid;
    offsetInHeader[10] = 20;
    damages.push_back({"pixel offset inside the header", offsetInHeader});
    for (const Damage& damage : damages) {
        // The checks sit in Refuse and fail at the same lines for every entry, so the trace is
        // what names the damaged file.
        SCOPED_TRACE(damage.what);
        Refuse(damage.bytes, unknown);
    }
}

TEST_F(BitmapFilesTest, MissingAndEmptyFilesCannotBeOpened) {
    std::string missing = folder_ + "\\missing.bmp";
    {
        // The block ends this script's life before Refuse creates its own.
        MessageBoxScript script;
        script.AnswerAllWith(IDOK);
        EXPECT_EQ(nullptr, LoadDibSectionAnsi(missing.c_str()));
        ASSERT_EQ(1u, script.Shown().size());
        EXPECT_EQ("Failed to open DIB file " + missing + ".\n", script.Shown()[0].text);
    }
    // An empty file does exist, yet it is reported as one that cannot be opened and not as one of
    // unknown format.
    Refuse("", ("Failed to open DIB file " + folder_ + "\\picture.bmp.\n").c_str());
}

TEST(DibColourCountTest, CountsFollowColoursUsedOrTheBitCount) {
    BITMAPINFOHEADER h = {};
    h.biSize = 40;
    static const struct {
        uint16_t bits;
        // A stated count wins over the bit count, even at 24 bits, where 5 stays 5. With 0 the
        // count is two to the power of the bits up to 8 bits, and 0 for 24 and 32.
        uint32_t used;
        uint16_t count;
    } kCases[] = {{1, 0, 2}, {4, 0, 16}, {8, 0, 256}, {8, 16, 16}, {24, 0, 0}, {24, 5, 5}, {32, 0, 0}};
    for (const auto& c : kCases) {
        h.biBitCount = c.bits;
        h.biClrUsed = c.used;
        EXPECT_EQ(c.count, DibColourCount(&h)) << c.bits << " bits, " << c.used << " used";
    }
    EXPECT_EQ(0, DibColourCount(nullptr));
}

} // namespace
