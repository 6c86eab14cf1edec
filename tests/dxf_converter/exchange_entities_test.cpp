// The exchange file as bytes: every code written and read back field for field, the header's
// version word, and files cut short or with counts larger than what is left.
#include <gtest/gtest.h>

#include <cstring>

#include "dxf_converter/exchange_entities.h"

namespace dxf_converter {
namespace {

// Fields get distinct values that are not zero where the code allows, so a field skipped or
// swapped by the encoder or decoder shows up in the comparison.
ExchangeEntity Entity(int32_t code, int points) {
    ExchangeEntity e = {};
    e.code = code;
    e.fillColour = 0x00336699;
    e.lineColour = 0x00102030;
    e.closed = code == kPolylineEntity ? 1 : 0;
    e.lineWidth = 2.5f;
    e.styleCode = 3;
    e.fillOption = code == kFilledAreaEntity ? 1 : 0;
    for (int i = 0; i < points; ++i) {
        // Multiples of 1.5 and 2 are exact in a float, which lets the round trip be compared with
        // EXPECT_EQ instead of a tolerance.
        e.points.push_back({1.5f * i, -2.0f * i, 0.0f});
    }
    // Text fields are filled just for text codes; for the others the comparison expects them to
    // come back zero or empty.
    if (IsTextEntity(code)) {
        e.textHeight = 12.0f;
        e.textAngle = 30.0f;
        e.text = "Kitchen";
        e.justification = kJustifyCentre;
    }
    return e;
}

uint32_t WordAt(const std::vector<uint8_t>& bytes, size_t at) {
    // The top byte is widened to unsigned before its shift, since a value of 0x80 or more shifted
    // by 24 would not fit a signed int. The lower three bytes fit as they are.
    return bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 | (uint32_t)bytes[at + 3] << 24;
}

TEST(ExchangeEntities, EveryCodeComesBackFieldForField) {
    // The point counts differ from code to code, and the ignored entity has none, so a record
    // without points is covered as well.
    const std::vector<ExchangeEntity> written = {
        Entity(kLineEntity, 2),   Entity(kPolylineEntity, 5),   Entity(kCircleEntity, 2),
        Entity(kArcEntity, 3),    Entity(kTextEntity, 1),       Entity(kFilledAreaEntity, 4),
        Entity(kIgnoredEntity, 0), Entity(kParagraphTextEntity, 1)};
    const std::vector<uint8_t> bytes = EncodeExchangeFile(written);
    std::vector<ExchangeEntity> read;
    ASSERT_TRUE(DecodeExchangeFile(bytes.data(), bytes.size(), &read));
    ASSERT_EQ(read.size(), written.size());
    for (size_t i = 0; i < written.size(); ++i) {
        SCOPED_TRACE(written[i].code);
        const ExchangeEntity& a = written[i];
        const ExchangeEntity& b = read[i];
        EXPECT_EQ(b.code, a.code);
        EXPECT_EQ(b.fillColour, a.fillColour);
        EXPECT_EQ(b.lineColour, a.lineColour);
        EXPECT_EQ(b.closed, a.closed);
        EXPECT_EQ(b.lineWidth, a.lineWidth);
        EXPECT_EQ(b.styleCode, a.styleCode);
        EXPECT_EQ(b.fillOption, a.fillOption);
        // Asserted, not just expected, because the loop below indexes both vectors by the count of
        // the written one.
        ASSERT_EQ(b.points.size(), a.points.size());
        for (size_t p = 0; p < a.points.size(); ++p) {
            EXPECT_EQ(b.points[p].x, a.points[p].x);
            EXPECT_EQ(b.points[p].y, a.points[p].y);
        }
        EXPECT_EQ(b.text, a.text);
        EXPECT_EQ(b.textHeight, a.textHeight);
        EXPECT_EQ(b.textAngle, a.textAngle);
        EXPECT_EQ(b.justification, a.justification);
    }
}

TEST(ExchangeEntities, LaysOutHeaderRecordAndEndLittleEndian) {
    const std::vector<uint8_t> empty = EncodeExchangeFile({});
    // An empty file is four header words and the end tag, five words of four bytes.
    ASSERT_EQ(empty.size(), 20u);
    EXPECT_EQ(WordAt(empty, 0), 0u);
    EXPECT_EQ(WordAt(empty, 4), 1u);
    EXPECT_EQ(WordAt(empty, 8), 0u);
    EXPECT_EQ(WordAt(empty, 12), 9u);
    EXPECT_EQ(WordAt(empty, 16), (uint32_t)kFileEndTag);

    const std::vector<uint8_t> text = EncodeExchangeFile({Entity(kTextEntity, 1)});
    // Tag, code, 1, fill, line, closed, width, style, option, count, one point, height, angle,
    // length, 7 bytes, justification, reserved, 1001, then the end tag.
    ASSERT_EQ(text.size(), 16u + 40u + 12u + 12u + 7u + 8u + 4u + 4u);
    // The record starts right after the 16 byte header. Its ten fixed words take 40 bytes, so the
    // point count is at 52, the point at 56, and height, angle and text length at 68, 72 and 76.
    EXPECT_EQ(WordAt(text, 16), (uint32_t)kRecordOpenTag);
    EXPECT_EQ(WordAt(text, 20), (uint32_t)kTextEntity);
    EXPECT_EQ(WordAt(text, 24), 1u);
    EXPECT_EQ(WordAt(text, 28), 0x00336699u);
    float width;
    // The bytes are copied into a float because the vector holds plain bytes; reading them through
    // a float pointer would break the aliasing rules.
    std::memcpy(&width, &text[40], 4);
    EXPECT_EQ(width, 2.5f);
    EXPECT_EQ(WordAt(text, 52), 1u);
    // The text has neither padding nor a closing zero. Its seven bytes run from 80 to 86, so the
    // words after it sit at odd offsets: 87, 91, 95 and 99.
    EXPECT_EQ(std::string(text.begin() + 80, text.begin() + 87), "Kitchen");
    EXPECT_EQ(WordAt(text, 87), (uint32_t)kJustifyCentre);
    EXPECT_EQ(WordAt(text, 95), (uint32_t)kRecordCloseTag);
}

TEST(ExchangeEntities, TakesHeaderVersionsOneToNineOnly) {
    // Both ends of the accepted range and the values just outside them.
    const struct {
        uint8_t version;
        bool taken;
    } cases[] = {{0, false}, {1, true}, {9, true}, {10, false}};
    for (const auto& c : cases) {
        std::vector<uint8_t> bytes = EncodeExchangeFile({Entity(kLineEntity, 2)});
        // The version is the second header word, written as 1. Replacing its low byte is enough
        // for values below 256.
        bytes[4] = c.version;
        std::vector<ExchangeEntity> read;
        EXPECT_EQ(DecodeExchangeFile(bytes.data(), bytes.size(), &read), c.taken) << (int)c.version;
        // A refused file must leave the list empty, not filled with records read before the
        // refusal.
        EXPECT_EQ(read.size(), c.taken ? 1u : 0u);
    }
}

TEST(ExchangeEntities, KeepsTheCompleteRecordsOfADamagedFile) {
    const std::vector<uint8_t> whole = EncodeExchangeFile({Entity(kLineEntity, 2), Entity(kTextEntity, 1)});
    // The second record starts at 84: 16 of header, then 40 fixed bytes, two points of 12 and the
    // closing tag of the first record.
    const size_t secondRecord = 16 + 40 + 24 + 4;
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
    };
    std::vector<Case> cases;
    cases.push_back({"no end tag", std::vector<uint8_t>(whole.begin(), whole.end() - 4)});
    // Thirty bytes end inside the 40 fixed bytes, before the point count has been reached.
    cases.push_back({"cut in the second record", std::vector<uint8_t>(whole.begin(), whole.begin() + secondRecord + 30)});
    std::vector<uint8_t> hugeCount = whole;
    // The count was 1, and with its lowest and highest bytes changed it is 0x7F0000FF. That is
    // still positive as a signed number, so a test for negative counts alone would let it through,
    // and times 12 it overflows 32 bits.
    hugeCount[secondRecord + 36] = 0xFF;  // its point count
    hugeCount[secondRecord + 39] = 0x7F;
    cases.push_back({"point count past the end", hugeCount});
    std::vector<uint8_t> hugeText = whole;
    // The length lies after the fixed part, one point, the height and the angle: 40 + 12 + 8 = 60
    // bytes into the record.
    hugeText[secondRecord + 40 + 12 + 8] = 0xFF;  // its text length
    hugeText[secondRecord + 40 + 12 + 11] = 0x7F;
    cases.push_back({"text length past the end", hugeText});
    for (const Case& c : cases) {
        std::vector<ExchangeEntity> read;
        // Damage after the header is not a failure: the decoder returns true and keeps the records
        // completed before it.
        ASSERT_TRUE(DecodeExchangeFile(c.bytes.data(), c.bytes.size(), &read)) << c.what;
        ASSERT_GE(read.size(), 1u) << c.what;
        EXPECT_EQ(read[0].code, kLineEntity) << c.what;
        // A missing end tag costs nothing, so both records remain; the other cases damage the
        // second record and keep just the first.
        EXPECT_EQ(read.size(), std::string(c.what) == "no end tag" ? 2u : 1u) << c.what;
    }
    std::vector<ExchangeEntity> read;
    // Twelve bytes do not hold the 16 byte header, and here the decoder does report failure.
    EXPECT_FALSE(DecodeExchangeFile(whole.data(), 12, &read));
}

} // namespace
} // namespace dxf_converter
