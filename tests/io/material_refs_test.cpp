/*
 * Checks how a material id travels: most ids are stored as the plain number, while an id of the
 * custom range from 20000 is stored as -1, a length and the texture's name. Reading looks the name
 * up in the shared texture table and adds it if it is new, so the names a test registers
 * beforehand decide which ids come back.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/records/texture_names.h"
#include "io/byte_stream.h"
#include "io/material_refs.h"
#include "io_fixture.h"

namespace {

class MaterialRefTest : public IoTest {};

TEST_F(MaterialRefTest, PlainIdsAndNamedCustomTexturesRoundTrip) {
    AddTextureName(20005, "Brick.jpg");
    BeginCapture();
    WriteMaterialRef(19999);
    WriteMaterialRef(20005);
    WriteMaterialRef(-1003);
    WriteMaterialRef(20077);  // not in the table
    WriteMaterialRef(0);
    std::string bytes = TakeWritten();
    // Id 20005 becomes -1, 9 and the nine letters of its name; 20077 has no name and becomes -1
    // with length 0. The negative id -1003 stays a plain number, as only -1 itself announces a
    // name.
    EXPECT_EQ(BigEndian32(19999) + BigEndian32(-1) + BigEndian32(9) + "Brick.jpg" + BigEndian32(-1003) +
                  BigEndian32(-1) + BigEndian32(0) + BigEndian32(0),
              bytes);

    BeginRead(bytes, 11500);
    EXPECT_EQ(19999, ReadMaterialRef());
    EXPECT_EQ(20005, ReadMaterialRef()) << "a known name keeps its id";
    EXPECT_EQ(-1003, ReadMaterialRef());
    EXPECT_EQ(0, ReadMaterialRef()) << "an unnamed custom texture reads as no material";
    EXPECT_EQ(0, ReadMaterialRef());
    EXPECT_FALSE(EndRead());
}

TEST_F(MaterialRefTest, NewNamesGetOneNewIdEach) {
    // Neither name is registered beforehand: the first read creates the id for Tile.bmp, the
    // second finds it again, and Wood.bmp needs another.
    std::string stored = BigEndian32(-1) + BigEndian32(8) + "Tile.bmp";
    BeginRead(stored + stored + BigEndian32(-1) + BigEndian32(8) + "Wood.bmp", 11500);
    int32_t first = ReadMaterialRef();
    EXPECT_GE(first, 20000);
    EXPECT_EQ(first, ReadMaterialRef());
    EXPECT_NE(first, ReadMaterialRef());
    EXPECT_FALSE(EndRead());
    EXPECT_STREQ("Tile.bmp", GetTextureNameById(first));
}

TEST_F(MaterialRefTest, DamagedNamesReadAsNoMaterial) {
    struct Case {
        const char* what;
        std::string bytes;
        // Says whether the data runs out inside the reference. Where it does not, a plain 12
        // follows, and reading it proves that the damaged name was passed over in full, even one
        // of 5000 bytes.
        bool endOfData;
    } cases[] = {
        {"negative length", BigEndian32(-1) + BigEndian32(-7) + BigEndian32(12), false},
        {"length past the end", BigEndian32(-1) + BigEndian32(1000) + "Tile", true},
        {"huge length", BigEndian32(-1) + BigEndian32(0x7FFFFFFF), true},
        {"overlong name", BigEndian32(-1) + BigEndian32(5000) + std::string(5000, 'a') + BigEndian32(12), false},
        {"name of NULs", BigEndian32(-1) + BigEndian32(3) + std::string(3, '\0') + BigEndian32(12), false},
        {"cut id", std::string("\xFF\xFF", 2), true},
    };
    for (const Case& c : cases) {
        BeginRead(c.bytes, 11500);
        EXPECT_EQ(0, ReadMaterialRef()) << c.what;
        if (!c.endOfData) {
            // The reader stays in step with the data after the damaged name.
            EXPECT_EQ(12, ReadMaterialRef()) << c.what;
        }
        EXPECT_EQ(c.endOfData, EndRead()) << c.what;
    }
}

TEST_F(MaterialRefTest, ExchangeFormIsLittleEndian) {
    AddTextureName(20001, "Stone.png");
    BeginCapture();
    WriteMaterialRefQxf(7);
    WriteMaterialRefQxf(20001);
    // The ordinary form is written last to show that it stays big-endian; the read below leaves
    // these four bytes untouched.
    WriteMaterialRef(7);
    std::string bytes = TakeWritten();
    EXPECT_EQ(std::string("\x07\x00\x00\x00\xFF\xFF\xFF\xFF\x09\x00\x00\x00", 12) + "Stone.png" +
                  std::string("\x00\x00\x00\x07", 4),
              bytes);
    BeginRead(bytes, 15000);
    EXPECT_EQ(7, ReadMaterialRefQxf());
    EXPECT_EQ(20001, ReadMaterialRefQxf());
    EXPECT_FALSE(EndRead());
}

} // namespace
