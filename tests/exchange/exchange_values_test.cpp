// The values of exchange files: versions, texts, material references by rule and version, fonts,
// the header of a full file and its layer record.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstring>
#include <string>

#include "../io/io_fixture.h"
#include "core/base/memory.h"
#include "core/records/layers.h"
#include "core/records/texture_names.h"
#include "io/byte_stream.h"
#include "io/exchange_values.h"
#include "support/test_bytes.h"

namespace {

// Pins the small values of the exchange format to exact bytes, then feeds bytes back through the
// matching readers. Writing goes through BeginCapture, the Write functions and TakeWritten.
// Reading goes through BeginRead with a version, the Read functions and EndRead, which answers
// true when the data ended early or a length was refused. The version in use and the folders live
// in the globals g_Stream and g_App, so a test sets them before the call that depends on them.
// SetUp registers texture 20005 as Brick.jpg, and the material test needs that name in both
// directions.
class ExchangeValuesTest : public IoTest {
protected:
    void SetUp() override {
        IoTest::SetUp();
        AddTextureName(20005, "Brick.jpg");
    }

    std::string Written(void (*write)()) {
        BeginCapture();
        write();
        return TakeWritten();
    }
};

TEST_F(ExchangeValuesTest, RequestedVersionsOutsideTheListAreWrittenAsTheLatest) {
    // A request has to match a listed version exactly and is not rounded to a neighbour: 14150
    // becomes 15000 although 14100 is listed. Zero and negative requests take the same way out.
    const struct {
        int32_t requested;
        int32_t written;
    } cases[] = {{5000, 5000}, {7500, 7500}, {9000, 9000}, {14100, 14100}, {14150, 15000}, {11000, 15000},
                 {20000, 15000}, {4999, 15000}, {0, 15000}, {-5000, 15000}, {15000, 15000}};
    for (const auto& c : cases) {
        EXPECT_EQ(c.written, ExchangeWriteVersion(c.requested)) << c.requested;
    }
    EXPECT_TRUE(IsExchangeVersion(12000));
    EXPECT_FALSE(IsExchangeVersion(11000));
}

TEST_F(ExchangeValuesTest, IntegersFloatsAndBytesAreLittleEndian) {
    BeginCapture();
    WriteInt16(0x12345);  // only the low 16 bits
    WriteInt32(-2);
    WriteExchangeFloat(1.5f);
    WriteExchangeByte(7);
    // Unlike the values before it, the tag goes out high byte first: 311 is 0x0137 and is written
    // as 01 37.
    WriteExchangeBigEndianTag(311);
    std::string bytes = TakeWritten();
    // The length 13 (2+4+4+1+2) is given explicitly because the bytes contain NULs, at which a
    // plain literal would be cut.
    EXPECT_EQ(std::string("\x45\x23\xFE\xFF\xFF\xFF\x00\x00\xC0\x3F\x07\x01\x37", 13), bytes);

    BeginRead(bytes, 15000);
    EXPECT_EQ(0x2345, ReadInt16());
    EXPECT_EQ(-2, ReadInt32());
    EXPECT_EQ(1.5f, ReadExchangeFloat());
    EXPECT_EQ(7, ReadExchangeByte());
    // ReadInt16Value takes the high byte first, so it pairs with the big-endian tag; ReadInt16
    // would turn the same two bytes round.
    EXPECT_EQ(311, ReadInt16Value());
    // Reading past the end answers 0 instead of failing at once. The shortage is remembered and
    // reported by EndRead.
    EXPECT_EQ(0, ReadInt32()) << "nothing is left";
    EXPECT_TRUE(EndRead());
}

TEST_F(ExchangeValuesTest, TransfersLeaveAFieldAloneWhenTheDataEnds) {
    // One byte is too short even for the 16-bit field, so none of the three transfers can be
    // completed. Each field must keep its preset value, which lets a caller fill in defaults
    // before reading.
    BeginRead(std::string("\x01", 1), 15000);
    int16_t narrow = 99;
    float real = 2.5f;
    RGB16 colour = {1, 2, 3};
    const Transfer t = ExchangeReadTransfer();
    XferInt16(t, &narrow);
    XferFloat(t, &real);
    XferColour(t, &colour);
    EXPECT_EQ(99, narrow);
    EXPECT_EQ(2.5f, real);
    EXPECT_EQ(3, colour.Blue);
    EXPECT_TRUE(EndRead());
}

TEST_F(ExchangeValuesTest, TextsCarryTheirLengthAndNoTerminator) {
    BeginCapture();
    WriteExchangeText(nullptr);
    WriteExchangeText("");
    WriteExchangeText("Deck");
    std::string bytes = TakeWritten();
    // Null and empty texts both become a bare zero length. "Deck" takes eight bytes, four for the
    // length and four for the letters.
    EXPECT_EQ(Little32(0) + Little32(0) + Little32(4) + "Deck", bytes);

    BeginRead(bytes + Little32(3) + std::string("a\0b", 3) + Little32(-5) + Little32(1), 15000);
    // A zero length reads back as null, not as an empty string, so null and "" cannot be told
    // apart after a round trip.
    EXPECT_EQ(nullptr, ReadExchangeText(100, "Test.Text"));
    EXPECT_EQ(nullptr, ReadExchangeText(100, "Test.Text"));
    char* deck = ReadExchangeText(100, "Test.Text");
    EXPECT_STREQ("Deck", deck);
    // The text read belongs to the caller, who releases it with FreeRecord.
    FreeRecord(deck);
    // All three bytes are consumed although only "a" is returned; otherwise the next length would
    // be taken from the middle of this text.
    char* stopped = ReadExchangeText(100, "Test.Text");
    EXPECT_STREQ("a", stopped) << "a text ends at its first NUL";
    FreeRecord(stopped);
    EXPECT_EQ(nullptr, ReadExchangeText(100, "Test.Text")) << "a negative length reads nothing";
    EXPECT_EQ(1, ReadInt32()) << "and the reader stays in step";
    EXPECT_FALSE(EndRead());

    // Three lengths that must be refused: 10 with five bytes left, a huge one, and 101 against the
    // limit of 100 even though all 101 bytes are there. Each one also marks the stream as damaged,
    // whereas the negative length above does not.
    const std::string damaged[] = {Little32(10) + "short", Little32(0x7FFFFFFF), Little32(101) + std::string(101, 'x')};
    for (const std::string& bad : damaged) {
        BeginRead(bad, 15000);
        EXPECT_EQ(nullptr, ReadExchangeText(100, "Test.Text"));
        EXPECT_TRUE(EndRead()) << HexBytes(bad.substr(0, 4));
    }
}

TEST_F(ExchangeValuesTest, MaterialRulesByVersion) {
    // A custom texture travels as -1, the length of its name and the name. An id with no
    // registered name, such as 29999, keeps the form with length 0.
    const std::string named = Little32(-1) + Little32(9) + "Brick.jpg";
    const std::string unnamed = Little32(-1) + Little32(0);
    const std::string palette = Little32(-1003);
    const std::string resolved = Little32(0);  // the texture of a missing palette entry
    // The rows lie on both sides of the versions where a rule changes its form. For -1003, rule A
    // writes the number at 5000, the resolved texture at 8000 and the number again at 10000. Rule
    // B still resolves at 10000 and writes the number at 12000, while rule C resolves at 9000 and
    // writes the number at 10000.
    struct Case {
        MaterialRule rule;
        int32_t version;
        int32_t id;
        std::string bytes;
    } cases[] = {
        {MaterialRule::A, 5000, -1003, palette},      {MaterialRule::A, 7500, 20005, Little32(20005)},
        {MaterialRule::A, 8000, -1003, resolved},     {MaterialRule::A, 9000, 20005, named},
        {MaterialRule::A, 10000, -1003, palette},     {MaterialRule::A, 15000, 29999, unnamed},
        {MaterialRule::B, 5000, 20005, named},        {MaterialRule::B, 10000, -1003, resolved},
        {MaterialRule::B, 12000, -1003, palette},     {MaterialRule::C, 9000, -1003, resolved},
        {MaterialRule::C, 10000, -1003, palette},     {MaterialRule::C, 14200, 7, Little32(7)},
    };
    for (const Case& c : cases) {
        BeginCapture();
        // WriteExchangeMaterial takes no version argument and goes by the shared stream, so this
        // must be set before the call.
        g_Stream.WriteVersion = c.version;
        WriteExchangeMaterial(c.id, c.rule);
        EXPECT_EQ(HexBytes(c.bytes), HexBytes(TakeWritten())) << "rule " << (int)c.rule << " at " << c.version;
    }

    // Below 8000 a rule-A field is a plain number, even -1; from 8000 -1 introduces a name.
    BeginRead(Little32(-1) + Little32(20005), 7500);
    EXPECT_EQ(-1, ReadExchangeMaterial(MaterialRule::A));
    EXPECT_EQ(20005, ReadExchangeMaterial(MaterialRule::A));
    EXPECT_FALSE(EndRead());
    BeginRead(named + unnamed + palette, 8000);
    EXPECT_EQ(20005, ReadExchangeMaterial(MaterialRule::A));
    EXPECT_EQ(0, ReadExchangeMaterial(MaterialRule::A)) << "an unknown custom texture reads as no material";
    // The palette reference comes back as the number it was, even at 8000, where rule A would
    // resolve it on writing.
    EXPECT_EQ(-1003, ReadExchangeMaterial(MaterialRule::B));
    EXPECT_FALSE(EndRead());
}

TEST_F(ExchangeValuesTest, PaletteValuesAreRefreshedOnlyForPaletteReferences) {
    RGB16 colour = {1, 2, 3};
    RGB16 second = {4, 5, 6};
    int16_t scales[2] = {40, 60};
    // 2206 is not a palette reference, so the colours and scales already stored with the object
    // must survive.
    RefreshPaletteValues(2206, &colour, &second, scales);
    EXPECT_EQ(1, colour.Red);
    EXPECT_EQ(40, scales[0]);
    RefreshPaletteValues(-1003, &colour, &second, scales);
    // A missing entry answers white and 100 %.
    EXPECT_EQ(0xFFFF, colour.Red);
    EXPECT_EQ(0xFFFF, second.Blue);
    EXPECT_EQ(100, scales[0]);
    EXPECT_EQ(100, scales[1]);
}

TEST_F(ExchangeValuesTest, FontsAreSixtyBytesWithTheirNameInside) {
    LOGFONTA font = {};
    font.lfHeight = -16;
    font.lfWeight = 700;
    font.lfItalic = 1;
    font.lfPitchAndFamily = 0x34;
    strcpy(font.lfFaceName, "Arial");
    BeginCapture();
    WriteExchangeFont(&font);
    std::string bytes = TakeWritten();
    // The size is asserted first because the offsets below rely on it: 28 bytes of numbers and
    // flags, then a 32-byte face name, 60 in all.
    ASSERT_EQ((size_t)kExchangeFontSize, bytes.size());
    EXPECT_EQ(Little32(-16), bytes.substr(0, 4));
    EXPECT_EQ(Little32(700), bytes.substr(16, 4));
    EXPECT_EQ('\x01', bytes[20]);
    EXPECT_EQ('\x34', bytes[27]);
    EXPECT_EQ("Arial", bytes.substr(28, 5));

    // The name field is filled to its last byte with no terminator. The reader must keep 31
    // letters and end the name itself, or lfFaceName would run on past the structure.
    bytes.replace(28, 32, std::string(32, 'F'));
    BeginRead(bytes, 15000);
    LOGFONTA* read = ReadExchangeFont();
    ASSERT_NE(nullptr, read);
    EXPECT_EQ(-16, read->lfHeight);
    EXPECT_EQ(1, read->lfItalic);
    EXPECT_EQ(std::string(31, 'F'), read->lfFaceName);
    FreeRecord(read);
    EXPECT_FALSE(EndRead());

    // One byte short of a whole font gives null and a damaged stream, not a partly filled record.
    BeginRead(bytes.substr(0, 59), 15000);
    EXPECT_EQ(nullptr, ReadExchangeFont());
    EXPECT_TRUE(EndRead());
}

TEST_F(ExchangeValuesTest, HeaderNeedsBothFolders) {
    char program[] = "C:\\Program Files\\Domivo";
    char library[] = "C:\\Data";
    g_App.SessionId = 0x01020304;
    BeginCapture();
    g_Stream.WriteVersion = 14200;
    // With either folder missing the header is refused before its first byte, so the capture stays
    // empty after both attempts.
    EXPECT_FALSE(WriteExchangeHeader());
    g_App.programFolder = program;
    EXPECT_FALSE(WriteExchangeHeader());
    EXPECT_EQ("", TakeWritten());

    g_App.sharedDataFolder = library;
    BeginCapture();
    g_Stream.WriteVersion = 14200;
    EXPECT_TRUE(WriteExchangeHeader());
    std::string bytes = TakeWritten();
    // The lengths count the text without a terminator: 23 for the program folder and 16 for the
    // shared folder after \TEXTURES has been added to it.
    EXPECT_EQ(Little32(0x01020304) + Little32(14200) + Little16(2) + Little32(23) + program + Little32(16) +
                  "C:\\Data\\TEXTURES",
              bytes);

    // A return file's header: writer id, version, one value kept.
    BeginRead(Little32(102) + Little32(12000) + Little16(7), 0);
    // The stream was opened with version 0, so the 12000 checked below can only have come from the
    // header. The writer id is the return value; the other two values are left in g_Stream.
    EXPECT_EQ(102, ReadExchangeHeader());
    EXPECT_EQ(12000, g_Stream.ReadVersion);
    EXPECT_EQ(7, g_Stream.ReadSubVersion);
    EXPECT_FALSE(EndRead());
}

TEST_F(ExchangeValuesTest, LayerRecord) {
    Layer* layer = CreateLayer("Second Floor", 1, 0, nullptr);
    layer->Height = 108.0f;
    BeginCapture();
    WriteExchangeLayerRecord(layer);
    // A null layer adds no bytes. Both calls share one capture, so the comparison below would show
    // it if it did.
    WriteExchangeLayerRecord(nullptr);
    EXPECT_EQ(Little16(200) + Little32(12) + "Second Floor" + std::string("\x01\x00", 2) + LittleFloat(108.0f),
              TakeWritten());
    FreeLayer(layer);
}

} // namespace
