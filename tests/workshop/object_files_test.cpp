// Object files of every version read from bytes built by hand, written back field by field, and
// read again; refused versions; damaged and cut-short files; the undo slots' and exports' variants.
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>

#include "core/base/memory.h"
#include "core/records/palettes.h"
#include "core/records/texture_names.h"
#include "io/byte_stream.h"
#include "support/message_box_script.h"
#include "support/test_files.h"
#include "workshop/app/workshop_state.h"
#include "workshop/files/object_files.h"
#include "workshop/files/undo_ring.h"
#include "workshop/model/selection.h"
#include "workshop/settings/settings_record.h"
#include "object_file_builder.h"
#include "workshop_fixture.h"

using namespace workshop;

namespace workshop_test {

namespace {

class ObjectFilesTest : public WorkshopTest {
  protected:
    // The position of a text in the bytes, or npos.
    static size_t Find(const std::string& bytes, const std::string& what) { return bytes.find(what); }

    // The records alive once a small whole file has replaced the design, apart from the texture
    // names a run registers for good: a read that leaks leaves more behind.
    long LiveRecordsAfterReset() {
        EXPECT_TRUE(Load(SimpleFile(kNewestObjectVersion, {Square(0, 0, 5)})));
        return LiveRecordCount() - LiveRecordCount("TextureName") - LiveRecordCount("TextureName.FileName");
    }
};

int CountMembers(const PlanObject* group) {
    int count = 0;
    for (const PlanObject* m = group->firstChild; m; m = m->next) {
        count++;
    }
    return count;
}

} // namespace

TEST_F(ObjectFilesTest, EveryVersionReadsItsShapesAndGroups) {
    for (int32_t version = 10000; version <= 10004; version++) {
        SCOPED_TRACE(version);
        ASSERT_TRUE(Load(MixedObjectFile(version)));
        const std::vector<PlanObject*> shapes = Shapes(doc()->FirstLayer);
        ASSERT_EQ(shapes.size(), 3u);
        EXPECT_STREQ(doc()->FirstLayer->name, "Main");
        // A group of two groups comes back as one group: the two inner groups, now empty, and the
        // four squares.
        PlanObject* group = shapes[2];
        EXPECT_EQ(group->kind, kShapeGroup);
        EXPECT_EQ(CountMembers(group), 6);
        PlanObject* translucent = shapes[1];
        EXPECT_EQ(translucent->kind, kShapeClosedPath);
        EXPECT_EQ(translucent->translucency, version >= 10001 ? 128 : 255);
        PlanObject* textured = shapes[0];
        if (version >= 10001) {
            EXPECT_EQ(textured->firstPoint->materialA, kFirstCustomTexture);
            EXPECT_STREQ(GetTextureNameById(kFirstCustomTexture), "abc");
        }
        if (version >= 10004) {
            EXPECT_STREQ(doc()->Settings->objectName, "Chair");
            EXPECT_EQ(textured->firstPoint->colourA.Red, 0x1111);
        } else {
            // Older files keep no point colours: the shape's, white on a textured side.
            const uint16_t expected = version >= 10001 ? 0xFFFF : 0x0400;
            EXPECT_EQ(textured->firstPoint->colourA.Red, expected);
            EXPECT_EQ(textured->firstPoint->colourB.Red, 0x0100);
            EXPECT_EQ(textured->firstPoint->percentA[0], 100);
        }
        EXPECT_EQ(textured->smooth, version >= 10002 ? 1 : 0);
        EXPECT_EQ(g_ObjectFiles.lastLoadedVersion, version);
    }
}

TEST_F(ObjectFilesTest, SavingWhatWasReadGivesTheSameBytesTwice) {
    ASSERT_TRUE(Load(MixedObjectFile(10004)));
    const std::string first = Save();
    ASSERT_TRUE(Load(first));
    const std::string second = Save();
    EXPECT_EQ(first, second);
    // Header, settings block of 2880 bytes, trailer 0.
    EXPECT_EQ(first.substr(0, 10), Big32(10004) + Big16(2) + Big32(2880));
    EXPECT_EQ(first.back(), '\0');
    // The custom texture travels by name.
    EXPECT_NE(Find(first, Big32(-1) + Big32(3) + "abc"), std::string::npos);
}

TEST_F(ObjectFilesTest, ExportsWriteTheOlderLayouts) {
    ASSERT_TRUE(Load(MixedObjectFile(10004)));
    struct ExportCase {
        int32_t version;
        int32_t settingsSize;
    };
    for (const ExportCase c : {ExportCase{10000, 680}, ExportCase{10001, 680}, ExportCase{10002, 2358},
                               ExportCase{10003, 2876}}) {
        SCOPED_TRACE(c.version);
        const std::string bytes = Save(c.version);
        EXPECT_EQ(bytes.substr(0, 10), Big32(c.version) + Big16(2) + Big32(c.settingsSize));
        // No trailer before 10004: the file ends with the end tag.
        EXPECT_EQ(bytes.substr(bytes.size() - 2), Tag(400));
        const bool customByName = Find(bytes, Big32(-1) + Big32(3) + "abc") != std::string::npos;
        EXPECT_EQ(customByName, c.version >= 10001);
        // Each export reads back with its shapes.
        ASSERT_TRUE(Load(bytes));
        EXPECT_EQ(Shapes(doc()->FirstLayer).size(), 3u);
        ASSERT_TRUE(Load(MixedObjectFile(10004)));
    }
}

TEST_F(ObjectFilesTest, TranslucentShapesAreStoredAsTheirOwnKindFromTheSecondVersion) {
    PlanObject* shape = AddSquare(0, 0, 10);
    shape->translucency = 128;
    shape->closed = 0;
    shape->kind = kShapeOpenPath;
    const std::string at10004 = Save(10004);
    const std::string at10000 = Save(10000);
    const std::string record = Tag(200) + Big16(158);
    EXPECT_NE(Find(at10004, record), std::string::npos);
    EXPECT_EQ(Find(at10000, record), std::string::npos);
    ASSERT_TRUE(Load(at10004));
    PlanObject* read = doc()->FirstLayer->firstShape;
    EXPECT_EQ(read->kind, kShapeOpenPath);
    EXPECT_EQ(read->translucency, 128);
}

TEST_F(ObjectFilesTest, UnknownVersionsAreRefusedWithTheirMessage) {
    AddSquare(0, 0, 10);
    struct VersionCase {
        int32_t version;
        const char* caption;
    };
    for (const VersionCase c : {VersionCase{10005, "File Error - Unrecognized Version"},
                                VersionCase{30999, "File Error - Unrecognized Version"},
                                VersionCase{9999, "File Error - Unrecognized Format"},
                                VersionCase{31000, "File Error - Unrecognized Format"},
                                VersionCase{0, "File Error - Unrecognized Format"}}) {
        MessageBoxScript script;
        script.AnswerAllWith(IDOK);
        std::string bytes = SimpleFile(10004, {Square(0, 0, 5)});
        bytes.replace(0, 4, Big32(c.version));
        EXPECT_FALSE(Load(bytes)) << c.version;
        ASSERT_EQ(script.Shown().size(), 1u);
        EXPECT_EQ(script.Shown()[0].caption, c.caption);
        EXPECT_EQ(g_ObjectFiles.lastLoadedVersion, c.version);
        // The design is not touched.
        EXPECT_EQ(Shapes(doc()->FirstLayer).size(), 1u);
    }
}

TEST_F(ObjectFilesTest, SettingsBlockIsReadByTheVersionsSize) {
    // Length 0 (the design program's exchange file): the new design's defaults.
    doc()->Settings->scrollStep = 99;
    ASSERT_TRUE(Load(SimpleFile(10004, {Square(0, 0, 5)})));
    EXPECT_EQ(doc()->Settings->scrollStep, 40);
    // A positive length smaller than the version's size still reads the whole size.
    std::string image(2880, '\0');
    image[48] = 77;  // scrollStep, little-endian
    std::string bytes = FileHeader(10002) + SettingsBlock(10, 2358, image) + LayerRecord("Main") +
                        ShapeRecord(10002, Square(0, 0, 5)) + Tag(400);
    ASSERT_TRUE(Load(bytes));
    EXPECT_EQ(doc()->Settings->scrollStep, 77);
    // In merge mode the file's block is read and dropped, and the design keeps its layers.
    doc()->Settings->scrollStep = 12;
    ObjectReadMergeMode() = true;
    ASSERT_TRUE(Load(bytes));
    ObjectReadMergeMode() = false;
    EXPECT_EQ(doc()->Settings->scrollStep, 12);
    EXPECT_EQ(Shapes(doc()->FirstLayer).size(), 2u);
    EXPECT_TRUE(doc()->FirstLayer->firstShape->next->firstPoint->selected) << "merged shapes are selected";
}

TEST_F(ObjectFilesTest, ProfileLayerRecordFillsTheProfileLayer) {
    std::string bytes = FileHeader(10004) + SettingsBlock(0, 0) + LayerRecord("One") +
                        ShapeRecord(10004, Square(0, 0, 5)) + LayerRecord("@@-X1-2DProfileLayer-X1-@@", 101) +
                        ShapeRecord(10004, Square(0, 0, 6)) + LayerRecord("Two") + ShapeRecord(10004, Square(9, 0, 5)) +
                        Tag(400) + std::string(1, '\0');
    ASSERT_TRUE(Load(bytes));
    ASSERT_NE(doc()->FirstLayer->next, nullptr);
    EXPECT_STREQ(doc()->FirstLayer->next->name, "Two");
    EXPECT_EQ(doc()->FirstLayer->next->next, nullptr) << "the profile never joins the layer list";
    EXPECT_EQ(Shapes(doc()->ProfileLayer).size(), 1u);
    // Written back by tag: the profile layer follows the listed layers.
    const std::string saved = Save();
    const size_t profile = Find(saved, Tag(101) + "@@-X1-2DProfileLayer-X1-@@");
    ASSERT_NE(profile, std::string::npos);
    EXPECT_GT(profile, Find(saved, Tag(100) + "Two"));
    EXPECT_EQ(Find(Save(10002), Tag(101) + "@@-X1"), std::string::npos) << "10002 keeps no profile";
}

TEST_F(ObjectFilesTest, PointCountsAndRowsFollowThePointsRead) {
    BuiltShape wrongCount = Square(0, 0, 5);
    wrongCount.pointCount = 400;
    wrongCount.pointRows = 3;  // does not divide the four points
    BuiltShape twoRows = Square(0, 0, 5);
    twoRows.pointRows = 2;
    BuiltShape noRows = Square(0, 0, 5);
    noRows.pointRows = 0;
    ASSERT_TRUE(Load(SimpleFile(10004, {wrongCount, twoRows, noRows})));
    const std::vector<PlanObject*> shapes = Shapes(doc()->FirstLayer);
    ASSERT_EQ(shapes.size(), 3u);
    EXPECT_EQ(shapes[0]->pointCount, 4);
    EXPECT_EQ(shapes[0]->pointRows, 1);
    EXPECT_EQ(shapes[1]->pointRows, 2);
    EXPECT_EQ(shapes[2]->pointRows, 1);
}

TEST_F(ObjectFilesTest, ShapesBeyondTheWorkspaceAndEmptyShapesAreDropped) {
    BuiltShape distant = Square(31999, 0, 5);
    BuiltShape empty;
    empty.points.clear();
    ASSERT_TRUE(Load(SimpleFile(10004, {distant, empty, Square(0, 0, 5)})));
    EXPECT_EQ(Shapes(doc()->FirstLayer).size(), 1u);
}

TEST_F(ObjectFilesTest, UndoSnapshotsKeepNestedGroupsAndFarShapes) {
    PlanObject* inner = Group({AddSquare(0, 0, 5), AddSquare(10, 0, 5)});
    PlanObject* distant = AddSquare(40000, 0, 5);
    Group({inner, distant});
    const std::string path = TempPath("slot.dat");
    ASSERT_TRUE(WriteUndoSlot(path.c_str()));
    const std::string bytes = ReadFileBytes(path);
    EXPECT_EQ(bytes.substr(0, 10), Big32(10004) + Big16(2) + Big32(2880));
    ASSERT_TRUE(ReadUndoSlot(path.c_str()));
    const std::vector<PlanObject*> shapes = Shapes(doc()->FirstLayer);
    ASSERT_EQ(shapes.size(), 1u);
    ASSERT_EQ(CountMembers(shapes[0]), 2);
    EXPECT_EQ(CountMembers(shapes[0]->firstChild), 2) << "the inner group keeps its members";
    EXPECT_FLOAT_EQ(shapes[0]->firstChild->next->firstPoint->x, 40000.0f);
    // An object file of the same design flattens the groups and drops the distant square.
    ASSERT_TRUE(Load(Save()));
    const std::vector<PlanObject*> opened = Shapes(doc()->FirstLayer);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(CountMembers(opened[0]), 3);
}

TEST_F(ObjectFilesTest, UndoSlotsHoldTheBytesOfValueByValueWrites) {
    ASSERT_TRUE(Load(MixedObjectFile(10004)));
    Group({AddSquare(0, 0, 5), AddSquare(10, 0, 5)});
    AddSquare(40000, 0, 5);
    const std::string path = TempPath("slot.dat");
    ASSERT_TRUE(WriteUndoSlot(path.c_str()));
    const std::string slot = ReadFileBytes(path);

    // The slot written again, each value its own write straight to a file.
    const std::string plainPath = TempPath("plain.dat");
    HANDLE file = CreateFileA(plainPath.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    g_Stream.FileHandle = file;
    WriteSlotContent();
    g_Stream.FileHandle = nullptr;
    CloseHandle(file);
    EXPECT_EQ(slot, ReadFileBytes(plainPath));

    // The next slot is built in the block the first one left.
    ASSERT_TRUE(WriteUndoSlot(path.c_str()));
    EXPECT_EQ(slot, ReadFileBytes(path));
}

// Points go into a write buffer in one piece each; the file must hold the bytes that writing each
// value on its own gives, for every layout and in both unit systems.
TEST_F(ObjectFilesTest, BufferedPointsHaveTheBytesOfValueByValueWrites) {
    ASSERT_TRUE(Load(MixedObjectFile(10004)));
    // Every field of every point its own value, so that a field stored out of place shows.
    int n = 0;
    for (PlanObject* shape : {AddSquare(0, 0, 5), AddSquare(20, 0, 5)}) {
        for (PathPoint* p = shape->firstPoint; p; p = p->next, n += 40) {
            float* floats[] = {&p->curveA[0], &p->curveA[1], &p->curveA[2], &p->curveB[0], &p->curveB[1],
                               &p->curveB[2], &p->curveC[0], &p->curveC[1], &p->curveC[2], &p->u,
                               &p->v,         &p->pathDistance, &p->pathLength, &p->spareFloat};
            for (float* value : floats) {
                *value = 0.5f + static_cast<float>(n++);
            }
            int32_t* ints[] = {&p->materialA, &p->materialB, &p->spareInt, &p->effectA1, &p->effectA2,
                               &p->effectB1,  &p->effectB2};
            for (int32_t* value : ints) {
                *value = -7000 + n++;
            }
            const int16_t word = static_cast<int16_t>(n);
            p->percentA[0] = word;
            p->percentA[1] = static_cast<int16_t>(word + 1);
            p->percentB[0] = static_cast<int16_t>(word + 2);
            p->percentB[1] = static_cast<int16_t>(-word);
            p->colourA = {static_cast<uint16_t>(n + 3), static_cast<uint16_t>(n + 4), 0xFFFE};
            p->colourB = {static_cast<uint16_t>(n + 5), 0x8001, static_cast<uint16_t>(n + 6)};
            p->segmentKind = static_cast<int16_t>(n % 3);
            p->selected = static_cast<uint8_t>(n % 2);
            p->locked = 1;
        }
    }
    for (const bool metric : {false, true}) {
        for (const int32_t version : {10000, 10001, 10002, 10003, 10004}) {
            SCOPED_TRACE(testing::Message() << "version " << version << (metric ? " metric" : " imperial"));
            g_Workshop.UseMetricUnits = metric;
            g_ObjectFiles.writeVersion = version;
            const auto write = [](const std::string& path, bool buffered) {
                HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
                if (buffered) {
                    BeginWriteBuffer();
                } else {
                    g_Stream.FileHandle = file;
                }
                WriteObjectHeader();
                WriteObjectSettings();
                WriteObjectRecords();
                if (buffered) {
                    EXPECT_TRUE(FlushWriteBuffer(file));
                }
                g_Stream.FileHandle = nullptr;
                CloseHandle(file);
            };
            write(TempPath("buffered.qob"), true);
            write(TempPath("plain.qob"), false);
            const std::string buffered = ReadFileBytes(TempPath("buffered.qob"));
            ASSERT_GT(buffered.size(), 2000u);
            EXPECT_EQ(buffered, ReadFileBytes(TempPath("plain.qob")));
        }
    }
    g_ObjectFiles.writeVersion = kNewestObjectVersion;
    g_Workshop.UseMetricUnits = false;
}

TEST_F(ObjectFilesTest, PaletteReferencesAreResolvedExceptForTheHost) {
    Palette* palette = CreateDefaultPalette();
    ASSERT_NE(palette, nullptr);
    palette->active = 1;
    PaletteEntry* colour = FindPaletteEntry(3);
    colour->kind = kPaletteEntryColour;
    colour->red = 10;
    colour->green = 20;
    colour->blue = 30;
    colour->scaleX = 50;
    PlanObject* shape = AddSquare(0, 0, 5);
    for (PathPoint* p = shape->firstPoint; p; p = p->next) {
        p->materialA = -1003;
    }
    const std::string resolved = Save();
    EXPECT_EQ(Find(resolved, Big32(-1003)), std::string::npos);
    // The fill colour of the shape record and of every point's side A come from the entry.
    EXPECT_NE(Find(resolved, Big16(10 * 257) + Big16(20 * 257) + Big16(30 * 257)), std::string::npos);
    const std::string kept = Save(kNewestObjectVersion, true);
    EXPECT_NE(Find(kept, Big32(-1003)), std::string::npos);
}

TEST_F(ObjectFilesTest, MetricDesignsStoreTheirPointsInFileUnits) {
    g_Workshop.UseMetricUnits = true;
    AddShape({3.048006096012192f, 0, 0, 10, 0, 0, 10, 0, 10}, true);
    const std::string bytes = Save();
    EXPECT_NE(Find(bytes, BigFloat(1.0f)), std::string::npos);
    ASSERT_TRUE(Load(bytes));
    EXPECT_NEAR(doc()->FirstLayer->firstShape->firstPoint->x, 3.048006f, 1e-4f);
}

TEST_F(ObjectFilesTest, EveryCutShortFileOpensWithoutHarm) {
    const std::string whole = MixedObjectFile(10004);
    MessageBoxScript script;
    script.AnswerAllWith(IDOK);
    const long live = LiveRecordsAfterReset();
    for (size_t length = 0; length < whole.size(); length++) {
        Load(whole.substr(0, length));
        ASSERT_FALSE(HasFatalFailure()) << length;
        ASSERT_EQ(live, LiveRecordsAfterReset()) << "cut at byte " << length << " left records behind";
    }
    // The document works on: a whole file reads as before.
    ASSERT_TRUE(Load(whole));
    EXPECT_EQ(Shapes(doc()->FirstLayer).size(), 3u);
}

TEST_F(ObjectFilesTest, MutatedFilesOpenWithoutHarm) {
    const std::string whole = MixedObjectFile(10004);
    MessageBoxScript script;
    script.AnswerAllWith(IDOK);
    const long live = LiveRecordsAfterReset();
    std::mt19937 random(20240115);
    for (int round = 0; round < 1000; round++) {
        std::string bytes = whole;
        const int changes = 1 + static_cast<int>(random() % 4);
        for (int i = 0; i < changes; i++) {
            // Mostly single bytes; now and then a count or length made huge or negative.
            const size_t at = random() % (bytes.size() - 4);
            if (random() % 8 == 0) {
                bytes.replace(at, 4, Big32(random() % 2 ? 0x7FFFFFFF : -5));
            } else {
                bytes[at] = static_cast<char>(random() & 0xFF);
            }
        }
        Load(bytes);
        ASSERT_FALSE(HasFatalFailure()) << round;
        ASSERT_EQ(live, LiveRecordsAfterReset()) << "round " << round << " left records behind";
    }
}

} // namespace workshop_test
