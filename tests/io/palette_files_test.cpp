// Palettes on disk: the palettes section of design files and palette files.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/base/memory.h"
#include "core/records/palettes.h"
#include "io/byte_stream.h"
#include "io/palette_files.h"
#include "support/message_box_script.h"
#include "support/test_design.h"
#include "support/test_files.h"
#include "support/test_stream.h"

namespace {

// Records written by hand from the stored layout, in either byte order.
struct Encoder {
    // Applies to the integers only; flag bytes and letters are the same in both orders.
    bool bigEndian;

    // Picks one byte per step: 0x0102 at width 2 is shifted by 8 and then 0 in big-endian order,
    // giving 01 02, and by 0 and then 8 in little-endian order. Negative values arrive as two's
    // complement, so -1 at width 2 gives FF FF.
    std::string Int(uint32_t value, int width) const {
        std::string out(width, '\0');
        for (int i = 0; i < width; i++) {
            const int shift = bigEndian ? 8 * (width - 1 - i) : 8 * i;
            out[i] = (char)(value >> shift);
        }
        return out;
    }
    std::string I32(int32_t value) const { return Int((uint32_t)value, 4); }
    std::string I16(int32_t value) const { return Int((uint32_t)value, 2); }
    // The length counts bytes and no terminator follows, so an empty text is four zero bytes.
    std::string Text(const std::string& text) const { return I32((int32_t)text.size()) + text; }

    // Entry record: tag, id, kind, colour, texture, scales, extra colour, the two texts.
    std::string Entry(int32_t id, int16_t kind, int16_t red, int16_t green, int16_t blue, int32_t texture,
                      int16_t scaleX, int16_t scaleY, const std::string& textureName = "",
                      const std::string& sourceName = "") const {
        // With both texts empty a record takes 38 bytes. The extra colour is fixed at 255 for its
        // three channels, so an entry with another one cannot be written this way.
        return I32(620) + I32(id) + I16(kind) + I16(red) + I16(green) + I16(blue) + I32(texture) + I16(scaleX) +
               I16(scaleY) + I16(255) + I16(255) + I16(255) + Text(textureName) + Text(sourceName);
    }
    // Odd sections are marked as collapsed and the names run from Part 0. A last title replaces
    // only the final name: 16 sections with Extra are Part 0 to Part 14 and then Extra.
    std::string Sections(int count, const std::string& lastTitle = "") const {
        std::string out = I32(count);
        for (int s = 0; s < count; s++) {
            out += std::string(1, (char)(s % 2)) + Text(s == count - 1 && !lastTitle.empty() ? lastTitle
                                                                                             : "Part " + std::to_string(s));
        }
        return out;
    }
};

// Design files store their palettes big-endian, palette files little-endian; several tests mix the
// two on purpose to get a file that must be refused.
const Encoder kBig = {true};
const Encoder kLittle = {false};

class PaletteFilesTest : public DesignTest {
protected:
    void SetUp() override {
        DesignTest::SetUp();
        ResetStream();
    }
    // The forced allocation failure is switched off first, so that a test that stopped halfway
    // cannot disturb the cleanup. The palettes are freed while the design still exists, before the
    // base class takes it down.
    void TearDown() override {
        FailAllocationAfter(0);
        ResetStream();
        FreeAllPalettes();
        if (!folder_.empty()) {
            RemoveFolderTree(folder_);
        }
        DesignTest::TearDown();
    }

    // Two palettes: the default one and "Kitchen", which is active and holds a colour, a library
    // texture, a custom texture and a catalog paint.
    Palette* MakePalettes() {
        Palette* first = CreateDefaultPalette();
        Palette* kitchen = CreateDefaultPalette();
        if (!first || !kitchen) {
            return nullptr;
        }
        lstrcpynA(kitchen->name, "Kitchen", kPaletteNameSize);
        kitchen->active = 1;
        kitchen->sectionCollapsed[2] = 1;
        lstrcpynA(kitchen->sectionNames[14], "Tiles", kPaletteSectionNameSize);
        PaletteEntry* e = kitchen->entries;
        e->kind = kPaletteEntryColour;
        e->red = 200;
        e->green = 100;
        e->blue = 50;
        e = e->next;
        e->kind = kPaletteEntryTexture;
        e->textureId = 1234;
        e->scaleX = 150;
        e->scaleY = 75;
        e = e->next;
        e->kind = kPaletteEntryColour;
        e->red = 11;
        e->green = 22;
        e->blue = 33;
        // Values unlike the defaults, one of them negative, so the signed 16-bit storage of the
        // scales is tested as well.
        e->scaleX = -1;
        e->scaleY = 7;
        SetPaletteEntryTexts(e, "112", "Brand\\Interior.pnt");
        e = e->next;
        e->kind = kPaletteEntryCustomTexture;
        // Gives the extra colour a value that is not the default, as a reader that skipped the
        // field would otherwise pass.
        e->extraColor[1] = 17;
        SetPaletteEntryTexts(e, "slate.jpg", "Slate");
        return kitchen;
    }

    std::string WrittenSection(int32_t version) {
        BeginStreamCapture(version);
        WriteDesignPalettes(version);
        return TakeStreamCapture();
    }

    // Reads a palettes section; says whether the reader accepted it, and how many bytes it left.
    bool ReadSection(const std::string& bytes, int32_t version, int64_t* left = nullptr) {
        BeginStreamRead(bytes, version);
        const bool accepted = ReadDesignPalettes(version);
        if (left) {
            *left = StreamBytesLeft();
        }
        const bool damaged = EndStreamRead();
        EXPECT_EQ(accepted, !damaged);
        return accepted;
    }

    std::string TempPath(const char* name) {
        // The folder is made on the first call and shared by later ones in the same test. TearDown
        // removes it, and a test that needs no file creates none.
        if (folder_.empty()) {
            folder_ = MakeTempFolder("palettes");
        }
        return folder_ + "\\" + name;
    }

    std::string folder_;
};

// Walks both lists in step: the assertion in the loop catches a shorter actual list and the final
// check a longer one. Ids appear in the messages but are not compared. A missing text counts as
// equal to an empty one.
void ExpectSameEntries(const Palette* expected, const Palette* actual) {
    const PaletteEntry* a = actual->entries;
    for (const PaletteEntry* e = expected->entries; e; e = e->next, a = a->next) {
        ASSERT_NE(nullptr, a);
        EXPECT_EQ(e->kind, a->kind) << "entry " << e->id;
        EXPECT_EQ(e->red, a->red) << "entry " << e->id;
        EXPECT_EQ(e->green, a->green) << "entry " << e->id;
        EXPECT_EQ(e->blue, a->blue) << "entry " << e->id;
        EXPECT_EQ(e->textureId, a->textureId) << "entry " << e->id;
        EXPECT_EQ(e->scaleX, a->scaleX) << "entry " << e->id;
        EXPECT_EQ(e->scaleY, a->scaleY) << "entry " << e->id;
        EXPECT_EQ(0, memcmp(e->extraColor, a->extraColor, sizeof e->extraColor)) << "entry " << e->id;
        EXPECT_STREQ(e->textureName ? e->textureName : "", a->textureName ? a->textureName : "") << "entry " << e->id;
        EXPECT_STREQ(e->sourceName ? e->sourceName : "", a->sourceName ? a->sourceName : "") << "entry " << e->id;
    }
    EXPECT_EQ(nullptr, a);
}

void ExpectSameSections(const Palette* expected, const Palette* actual) {
    for (int s = 0; s < kPaletteSections; s++) {
        EXPECT_STREQ(expected->sectionNames[s], actual->sectionNames[s]) << "section " << s;
        EXPECT_EQ(expected->sectionCollapsed[s], actual->sectionCollapsed[s]) << "section " << s;
    }
}

TEST_F(PaletteFilesTest, TheDesignSectionStoresEveryPaletteBigEndianAndReadsBackWhole) {
    Palette* kitchen = MakePalettes();
    ASSERT_NE(nullptr, kitchen);
    const std::string written = WrittenSection(11500);

    // Count, then the first palette's tag, flag and name; the entry count 150 is 00 00 00 96.
    const std::string head = kBig.I32(2) + kBig.I32(622) + std::string(1, '\0') + kBig.Text("Default Palette") +
                             kBig.I32(15);
    EXPECT_EQ(HexDump(head), HexDump(written.substr(0, head.size())));
    const std::string sections = kBig.I32(15) + std::string(1, '\0') + kBig.Text("Group 1");
    // Looks for the entry count together with the tag and id of the first record, as the number
    // 150 alone could occur elsewhere.
    const size_t countAt = written.find(kBig.I32(150) + kBig.I32(620) + kBig.I32(1));
    ASSERT_NE(std::string::npos, countAt);
    EXPECT_NE(std::string::npos, written.find(sections));
    // The catalog paint's record as the layout gives it.
    const std::string paint = kBig.Entry(3, 4, 11, 22, 33, 0, -1, 7, "112", "Brand\\Interior.pnt");
    EXPECT_NE(std::string::npos, written.find(paint)) << HexDump(paint);
    // Tag 621 closes the entries of the last palette and 623 the whole section.
    EXPECT_EQ(HexDump(kBig.I32(621) + kBig.I32(623)), HexDump(written.substr(written.size() - 8)));

    // The stored list replaces the whole list of the design reading it (a second one here, so
    // that the stored palettes can be compared), the second palette active as it was stored.
    Document other = {};
    // Both designs share the settings, but the palettes stay separate, so kitchen remains alive in
    // doc_ as the reference for the comparison.
    other.settings = doc_.settings;
    g_App.currentDocument = &other;
    // Gives the second design a palette to lose: finding exactly two afterwards shows that the
    // stored list replaced it and was not added to it.
    ASSERT_NE(nullptr, CreateDefaultPalette());
    int64_t left = -1;
    ASSERT_TRUE(ReadSection(written, 11500, &left));
    EXPECT_EQ(0, left);
    ASSERT_NE(nullptr, other.palettes);
    ASSERT_NE(nullptr, other.palettes->next);
    EXPECT_EQ(nullptr, other.palettes->next->next);
    EXPECT_STREQ("Default Palette", other.palettes->name);
    EXPECT_EQ(other.palettes->next, GetCurrentPalette());
    EXPECT_STREQ("Kitchen", GetCurrentPalette()->name);
    ExpectSameSections(kitchen, GetCurrentPalette());
    ExpectSameEntries(kitchen, GetCurrentPalette());
    EXPECT_EQ(HexDump(written), HexDump(WrittenSection(11500)));
    // Frees the palettes of the second design while it is still the current one. Switching back
    // afterwards matters because it is a local variable and must not stay current once the test
    // returns.
    FreeAllPalettes();
    g_App.currentDocument = &doc_;
}

TEST_F(PaletteFilesTest, OlderVersionsHaveNoSectionAndKeepTheDesignsPalettes) {
    Palette* kitchen = MakePalettes();
    ASSERT_NE(nullptr, kitchen);
    EXPECT_EQ("", WrittenSection(10999));
    // The bytes form a complete empty section, which would clear the palettes if it were read. At
    // 10999 they must be ignored and still count as success.
    EXPECT_TRUE(ReadSection(kBig.I32(0) + kBig.I32(623), 10999));
    EXPECT_EQ(kitchen, GetCurrentPalette());

    // A design without palettes stores an empty section, and reading it consumes the end tag.
    FreeAllPalettes();
    const std::string empty = WrittenSection(11000);
    EXPECT_EQ(HexDump(kBig.I32(0) + kBig.I32(623)), HexDump(empty));
    MakePalettes();
    int64_t left = -1;
    // The extra number behind the section is a probe: exactly its 4 bytes must be left. An
    // accepted empty section also removes the palettes made just before.
    EXPECT_TRUE(ReadSection(empty + kBig.I32(4242), 11000, &left));
    EXPECT_EQ(4, left);
    EXPECT_EQ(nullptr, doc_.palettes);
}

// Stored lengths and counts beyond the limits are not damage. The surplus has to be read and
// thrown away, so that the next field is still found at its place.
TEST_F(PaletteFilesTest, OverlongValuesAreCutAndTheRestOfTheSectionIsStillFound) {
    std::string block = kBig.I32(1) + kBig.I32(622) + std::string(1, '\1') + kBig.Text(std::string(200, 'n'));
    block += kBig.Sections(16, "Extra");
    // One more than the 150 entries a palette has. The records are the two below and the ids 3 to
    // 151, which makes 2 + 149 = 151.
    block += kBig.I32(151);
    // Records keep their order whatever ids they carry; the 151st has no entry to fill.
    block += kBig.Entry(9, 4, 1, 2, 3, 0, 100, 100, std::string(600, 't'), "src");
    block += kBig.Entry(1, 5, 255, 255, 255, 77, 100, 100);
    for (int id = 3; id <= 151; id++) {
        block += kBig.Entry(id, 5, 255, 255, 255, 1000 + id, 100, 100);
    }
    block += kBig.I32(621) + kBig.I32(623) + kBig.I32(4242);

    int64_t left = -1;
    ASSERT_TRUE(ReadSection(block, 11500, &left));
    EXPECT_EQ(4, left) << "the section ends where it was stored";
    const Palette* palette = GetCurrentPalette();
    ASSERT_NE(nullptr, palette);
    // 200 letters are cut to 127, and the 600 of the texture name to 511.
    EXPECT_EQ(std::string(127, 'n'), palette->name);
    EXPECT_STREQ("Part 14", palette->sectionNames[14]) << "a 16th section is dropped";
    EXPECT_EQ(1, palette->sectionCollapsed[1]);
    const PaletteEntry* first = palette->entries;
    // The record carried id 9, but the entry it fills keeps its own id 1.
    EXPECT_EQ(1, first->id);
    EXPECT_EQ(kPaletteEntryColour, first->kind);
    EXPECT_EQ(std::string(511, 't'), first->textureName);
    EXPECT_STREQ("src", first->sourceName);
    EXPECT_EQ(77, first->next->textureId);
    const PaletteEntry* last = first;
    while (last->next) {
        last = last->next;
    }
    EXPECT_EQ(150, last->id);
    // The 150th record has id 150 and texture 1000 + 150; a value of 1151 would mean that the
    // surplus record had overwritten it.
    EXPECT_EQ(1150, last->textureId);
}

TEST_F(PaletteFilesTest, ADamagedSectionIsRefusedWithoutLeaks) {
    ASSERT_NE(nullptr, MakePalettes());
    const std::string written = WrittenSection(11500);
    // Cuts the section after each of its first 400 bytes and then after every seventh. The full
    // length is left out, because that one is accepted.
    for (size_t length = 0; length < written.size(); length += (length < 400 ? 1 : 7)) {
        EXPECT_FALSE(ReadSection(written.substr(0, length), 11500)) << "cut at " << length;
    }
    // The end of a palette without entries; together with the start below it makes a complete
    // palette, so each case differs from a valid section in one respect.
    const std::string entries = kBig.I32(0) + kBig.I32(621);
    const std::string palette = kBig.I32(622) + std::string(1, '\0') + kBig.Text("P") + kBig.Sections(0);
    struct Case {
        const char* what;
        std::string block;
    } cases[] = {
        {"a palette without its tag", kBig.I32(1) + kBig.I32(620) + std::string(40, '\0')},
        {"more palettes than counted", kBig.I32(1) + palette + entries + palette + entries + kBig.I32(623)},
        {"an unknown tag among the entries",
         kBig.I32(1) + palette + kBig.I32(1) + kBig.I32(619) + std::string(40, '\0') + kBig.I32(623)},
        {"a text of negative length", kBig.I32(1) + kBig.I32(622) + std::string(1, '\0') + kBig.I32(-4) +
                                          std::string(40, '\0')},
        {"a text beyond the data", kBig.I32(1) + kBig.I32(622) + std::string(1, '\0') + kBig.I32(0x7FFFFFFF) +
                                       std::string(40, '\0')},
        {"an entry of a kind no palette has",
         kBig.I32(1) + palette + kBig.I32(1) + kBig.Entry(1, 7, 9, 9, 9, 0, 100, 100) + kBig.I32(621) + kBig.I32(623)},
        {"a red channel below 0",
         kBig.I32(1) + palette + kBig.I32(1) + kBig.Entry(1, 4, -1, 9, 9, 0, 100, 100) + kBig.I32(621) + kBig.I32(623)},
        {"a blue channel above 255", kBig.I32(1) + palette + kBig.I32(1) + kBig.Entry(1, 4, 9, 9, 4096, 0, 100, 100) +
                                         kBig.I32(621) + kBig.I32(623)},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(ReadSection(c.block, 11500)) << c.what;
    }
    // A section whose palette cannot be made cannot be read on.
    BeginStreamRead(written, 11500);
    FailAllocationAfter(1);
    EXPECT_FALSE(ReadDesignPalettes(11500));
    FailAllocationAfter(0);
    EXPECT_TRUE(EndStreamRead());
}

TEST_F(PaletteFilesTest, APaletteFileHoldsTheActivePaletteLittleEndian) {
    Palette* kitchen = MakePalettes();
    ASSERT_NE(nullptr, kitchen);
    const std::string path = TempPath("kitchen.QNPAL");
    ASSERT_TRUE(SavePaletteFile(path.c_str()));
    const std::string bytes = ReadFileBytes(path);
    // 10 27 00 00 is 10000, the version, with the low byte first, followed by 15 sections. The
    // explicit length 8 is needed because the string contains zero bytes. No palette tag, flag or
    // name comes before the sections.
    const std::string head = std::string("\x10\x27\0\0\x0F\0\0\0", 8) + std::string(1, '\0') + kLittle.Text("Group 1");
    EXPECT_EQ(HexDump(head), HexDump(bytes.substr(0, head.size())));
    const std::string paint = kLittle.Entry(3, 4, 11, 22, 33, 0, -1, 7, "112", "Brand\\Interior.pnt");
    EXPECT_NE(std::string::npos, bytes.find(paint));
    EXPECT_NE(std::string::npos, bytes.find(kLittle.I32(150) + kLittle.I32(620) + kLittle.I32(1)));
    // The file ends with the tag that closes the entries; 623 belongs to design files only.
    EXPECT_EQ(HexDump(kLittle.I32(621)), HexDump(bytes.substr(bytes.size() - 4)));

    // Importing into the default palette made active gives the same sections and entries.
    Palette* target = doc_.palettes;
    // LoadPaletteFile is given entries but no palette, so the active flag is moved first. Kitchen
    // stays unchanged as the reference.
    kitchen->active = 0;
    target->active = 1;
    ASSERT_TRUE(LoadPaletteFile(path.c_str(), target->entries));
    ExpectSameSections(kitchen, target);
    ExpectSameEntries(kitchen, target);
    EXPECT_STREQ("Default Palette", target->name) << "the file carries no name";
}

TEST_F(PaletteFilesTest, PaletteFilesOfAnotherVersionOrDamagedChangeNothing) {
    Palette* kitchen = MakePalettes();
    ASSERT_NE(nullptr, kitchen);
    // One valid entry, put ahead of the fault in some cases. If the loader applied records as it
    // read them, the red 200 checked below would already have become 9.
    const std::string goodEntries = kLittle.I32(1) + kLittle.Entry(1, 4, 9, 9, 9, 0, 100, 100);
    struct Case {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"another version", kLittle.I32(10001) + kLittle.Sections(15) + goodEntries + kLittle.I32(621)},
        {"big-endian version", kBig.I32(10000) + kLittle.Sections(15) + goodEntries + kLittle.I32(621)},
        {"too short for a version", std::string("\x10\x27", 2)},
        {"an unknown tag", kLittle.I32(10000) + kLittle.Sections(15) + goodEntries + kLittle.I32(7) +
                               kLittle.I32(621)},
        {"a negative text length", kLittle.I32(10000) + kLittle.I32(1) + std::string(1, '\0') + kLittle.I32(-1)},
        {"an entry of a kind no palette has", kLittle.I32(10000) + kLittle.Sections(15) + kLittle.I32(1) +
                                                  kLittle.Entry(1, 8, 9, 9, 9, 0, 100, 100) + kLittle.I32(621)},
        {"a green channel of -22017", kLittle.I32(10000) + kLittle.Sections(15) + kLittle.I32(1) +
                                          kLittle.Entry(1, 4, 9, -22017, 9, 0, 100, 100) + kLittle.I32(621)},
        {"a red channel of 256 in an empty entry", kLittle.I32(10000) + kLittle.Sections(15) + kLittle.I32(1) +
                                                       kLittle.Entry(1, 0, 256, 255, 255, 0, 100, 100) +
                                                       kLittle.I32(621)},
    };
    for (const Case& c : cases) {
        const std::string path = TempPath("bad.QNPAL");
        ASSERT_TRUE(WriteFileBytes(path, c.bytes));
        // Created anew for each case, so the count of one box below applies to that case alone.
        MessageBoxScript boxes;
        boxes.Answer(IDOK);
        EXPECT_FALSE(LoadPaletteFile(path.c_str(), kitchen->entries)) << c.what;
        ASSERT_EQ(1u, boxes.Shown().size()) << c.what;
        EXPECT_EQ("The Palette file has been damaged, or was created by a more recent version of Quarn Domivo.",
                  boxes.Shown()[0].text);
        EXPECT_EQ("File Error - Unrecognized Format", boxes.Shown()[0].caption);
        EXPECT_EQ((UINT)(MB_OK | MB_ICONWARNING | MB_TASKMODAL), boxes.Shown()[0].type);
        // 200 is the red set by MakePalettes, and the section name is still the default instead of
        // the file's Part 0: a refused file must leave both sections and entries as they were.
        EXPECT_EQ(200, kitchen->entries->red) << c.what;
        EXPECT_STREQ("Group 1", kitchen->sectionNames[0]) << c.what;
    }
    // A file that cannot be read fails without a word, as does an import with nothing to fill.
    EXPECT_FALSE(LoadPaletteFile(TempPath("missing.QNPAL").c_str(), kitchen->entries));
    EXPECT_FALSE(LoadPaletteFile(TempPath("missing.QNPAL").c_str(), nullptr));
}

// Unlike a design section, where a cut is damage, a palette file that simply stops is accepted
// with the complete records it has.
TEST_F(PaletteFilesTest, APaletteFileEndingEarlyGivesWhatItHolds) {
    Palette* kitchen = MakePalettes();
    ASSERT_NE(nullptr, kitchen);
    std::string file = kLittle.I32(10000) + kLittle.Sections(15, "Stone") + kLittle.I32(151);
    for (int id = 1; id <= 151; id++) {
        file += kLittle.Entry(id, 5, 255, 255, 255, 3000 + id, 100, 100);
    }
    file += kLittle.I32(621);
    const std::string path = TempPath("long.QNPAL");
    ASSERT_TRUE(WriteFileBytes(path, file));
    ASSERT_TRUE(LoadPaletteFile(path.c_str(), kitchen->entries));
    EXPECT_STREQ("Stone", kitchen->sectionNames[14]);
    const PaletteEntry* last = kitchen->entries;
    while (last->next) {
        last = last->next;
    }
    EXPECT_EQ(3150, last->textureId) << "the 151st record has no entry";

    // Cut inside the third record: two entries and every section arrive, the rest stays.
    const size_t thirdAt = file.find(kLittle.I32(620) + kLittle.I32(3));
    // Ten bytes into the third record are its tag, id and kind, so the cut comes right before the
    // colour.
    ASSERT_TRUE(WriteFileBytes(path, file.substr(0, thirdAt + 10)));
    // The load above left 3003 here. With 55 in its place, the final check can tell an entry left
    // alone from one that was filled again.
    kitchen->entries->next->next->textureId = 55;
    ASSERT_TRUE(LoadPaletteFile(path.c_str(), kitchen->entries));
    EXPECT_EQ(3001, kitchen->entries->textureId);
    EXPECT_EQ(3002, kitchen->entries->next->textureId);
    EXPECT_EQ(55, kitchen->entries->next->next->textureId);
}

TEST_F(PaletteFilesTest, APaletteFileThatCannotBeWrittenIsReported) {
    ASSERT_NE(nullptr, MakePalettes());
    MessageBoxScript boxes;
    boxes.Answer(IDOK);
    // TempPath creates only the temporary folder itself, so the folder named here does not exist
    // and the file in it cannot be created.
    const std::string path = TempPath("no such folder") + "\\kitchen.QNPAL";
    EXPECT_FALSE(SavePaletteFile(path.c_str()));
    ASSERT_EQ(1u, boxes.Shown().size());
    EXPECT_EQ("An error was encountered while attempting to create a Palette file.  This could be caused by "
              "unavailable hard disk space.",
              boxes.Shown()[0].text);
    EXPECT_EQ("Palette File Error", boxes.Shown()[0].caption);

    // Without an active palette there is nothing to export.
    GetCurrentPalette()->active = 0;
    EXPECT_FALSE(SavePaletteFile(TempPath("none.QNPAL").c_str()));
    EXPECT_EQ(1u, boxes.Shown().size());
}

} // namespace
