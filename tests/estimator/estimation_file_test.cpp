// Estimation files: what is written, what reads back, the older versions with their repairs, and
// damaged files.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <string>

#include "core/app/app_state.h"
#include "core/base/memory.h"
#include "core/ids/object_kinds.h"
#include "core/records/document.h"
#include "core/records/layers.h"
#include "core/records/opening_record.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "estimator/design_store.h"
#include "estimator/estimation_file.h"
#include "example_designs/design_builder.h"
#include "support/message_box_script.h"
#include "support/test_files.h"
#include "support/test_stream.h"

namespace {

// Where two files first differ ("same" when they do not), for readable failures. The objects read
// from a file take new serial numbers, so the settings' object counter is left out.
std::string FirstDifference(std::string a, std::string b) {
    // The block starts at byte 10, after the version (4 bytes), a 16-bit number and the block's
    // own size (4 bytes), and it is a plain memory image, so a field's place in the file is 10
    // plus its offset in the struct.
    const size_t counter = 10 + offsetof(DesignSettings, NextObjectId);
    // Both strings are copies taken by value, so blanking the counter here leaves the caller's
    // bytes alone.
    for (std::string* bytes : {&a, &b}) {
        // Bytes that end before the counter are left as they are, since replace() throws when the
        // position lies beyond the end.
        if (bytes->size() >= counter + 4) {
            bytes->replace(counter, 4, 4, '\0');
        }
    }
    if (a == b) {
        return "same";
    }
    // The index reported is a position in the whole file; take 10 off for the offset within the
    // settings block. When one file is the beginning of the other, it is the length of the shorter
    // one.
    size_t i = 0;
    while (i < a.size() && i < b.size() && a[i] == b[i]) {
        i++;
    }
    return "sizes " + std::to_string(a.size()) + " and " + std::to_string(b.size()) + ", first difference at " +
           std::to_string(i);
}

class EstimationFileTest : public testing::Test {
protected:
    // The application state is saved before the estimator's document is created, so that TearDown
    // can put back what the process had.
    void SetUp() override {
        saved_ = g_App;
        doc_ = CreateEstimatorDocument();
        ASSERT_NE(nullptr, doc_);
        folder_ = MakeTempFolder("qef");
    }
    // The document is freed while g_App is still the state it was opened under; only then does the
    // saved state return.
    void TearDown() override {
        FreeEstimatorDocument(doc_);
        g_App = saved_;
        RemoveFolderTree(folder_);
    }
    std::string Path(const char* name) const { return folder_ + "\\" + name; }
    // A failed save is reported without stopping, because ASSERT cannot be used in a function that
    // returns a value. Each call writes the same file again, so a test that needs an earlier save
    // must keep the returned string.
    std::string SaveBytes() {
        const std::string path = Path("saved.QEF");
        EXPECT_TRUE(SaveEstimationFile(path.c_str()));
        return ReadFileBytes(path);
    }
    // Returns the loader's answer instead of checking it, because several tests expect a refusal.
    // The bytes go to a file of their own, apart from the one SaveBytes writes.
    bool Load(const std::string& bytes) {
        const std::string path = Path("load.QEF");
        WriteFileBytes(path, bytes);
        return LoadEstimationFile(path.c_str());
    }
    // Walks the layer's own list and does not go down into children: BuildDesign without a picture
    // gives 2 on the first floor, the wall and the outer group, although the door, the inner group
    // and the line hang below them.
    int CountObjects(const Layer* layer) const {
        int count = 0;
        for (const PlanObject* obj = layer->FirstObject; obj; obj = obj->Next) {
            count++;
        }
        return count;
    }

    // A little of everything the file carries: a wall with a door, a roof, a group with a nested
    // group, a picture (which takes a new material number each time it is read) and a dimension
    // with a part.
    void BuildDesign(bool withPicture) {
        Layer* first = StandardFloor(1);
        WallSpec spec;
        spec.topShape = 1;
        spec.pitchA = 8;
        // Three points make two segments: point 0 to point 1 along the bottom, then point 1 to
        // point 2 up the side. The door below stands on the second, which the read-back test
        // checks through its segment pointers.
        PlanObject* wall = AddWall(first, {{0, 0}, {120, 0}, {120, 96}}, spec);
        OpeningSpec door;
        door.style = 508;
        door.trimWidth = 3.5f;
        door.name = "Front";
        AddOpening(wall, 16, 1, door);
        RoofSpec roof;
        AddRoof(StandardFloor(2), 0, 0, 240, 120, roof);
        PlanObject* group = AddPlainObject(first, ObjectKind::Group, {}, false);
        PlanObject* inner = AddPlainObject(nullptr, ObjectKind::Group, {}, false);
        // Created with a null layer, the inner group has to be tied in by hand: parent, layer, and
        // the parent's child list. The line and the dimension's part below are tied in the same
        // way.
        inner->Parent = group;
        inner->Layer = first;
        AppendObjectToList(&group->FirstChild, inner);
        PlanObject* leaf = AddPlainObject(nullptr, ObjectKind::Line, {{0, 0}, {5, 5}}, false);
        leaf->Parent = inner;
        leaf->Layer = first;
        AppendObjectToList(&inner->FirstChild, leaf);
        // Left out by the tests that load a design and compare its bytes with a later save, where
        // a fresh material number would show as a difference.
        if (withPicture) {
            PlanObject* picture = AddPlainObject(first, ObjectKind::VistaluxImage, {{0, 0}, {10, 0}}, false);
            picture->OwnedRecord = CopyText("C:\\pictures\\tree.bmp", "PictureRecord.Path");
        }
        PlanObject* dimension = AddPlainObject(StandardFloor(3), ObjectKind::Dimension, {{0, 0}, {10, 0}}, false);
        PlanObject* part = AddPlainObject(nullptr, 103, {{0, 0}, {10, 0}}, false);
        part->Parent = dimension;
        part->Layer = StandardFloor(3);
        AppendObjectToList(&dimension->FirstChild, part);
    }

    Document* doc_ = nullptr;
    AppState saved_ = {};
    std::string folder_;
};

// The checks go through the parts in file order: the ten bytes ahead of the block, the block
// itself, and the end tag 400 in the last two bytes.
TEST_F(EstimationFileTest, AFileStartsWithItsVersionAndTheSettingsBlock) {
    const std::string bytes = SaveBytes();
    // The length is given because the text holds zero bytes. Big-endian, the ten bytes are 0x28D2
    // = 10450 for the version, then 2, then 0x0FCE = 4046 for the size of the block.
    const std::string start("\x00\x00\x28\xD2\x00\x02\x00\x00\x0F\xCE", 10);
    // The smallest possible file is 10 + 4046 + 2 = 4058 bytes. Stopping here keeps the memcmp and
    // the last substr inside the string.
    ASSERT_GE(bytes.size(), 10u + 4046u + 2u);
    EXPECT_EQ(start, bytes.substr(0, 10));
    // The block is compared with the struct's memory directly: unlike the numbers around it, its
    // fields are not turned into big-endian order.
    EXPECT_EQ(0, memcmp(bytes.data() + 10, doc_->settings, 4046));
    EXPECT_EQ(Be16(400), bytes.substr(bytes.size() - 2));
}

// Bytes are compared first, then the objects themselves, because equal bytes do not prove an equal
// design: what saving flattens or drops is written the same way again after loading.
TEST_F(EstimationFileTest, WhatIsWrittenReadsBackAndIsWrittenAlike) {
    BuildDesign(false);
    doc_->settings->Modified = 1;
    // This save is made for its effect on the Modified flag. The reference bytes come from the
    // next one, taken when the flag is already 0, so the flag cannot cause a difference.
    SaveBytes();
    EXPECT_EQ(0, doc_->settings->Modified);
    const std::string first = SaveBytes();
    ASSERT_TRUE(Load(first));
    EXPECT_EQ("same", FirstDifference(first, SaveBytes()));

    // Floors and objects are looked up after the load, which has replaced the design; pointers
    // from BuildDesign must not be used here.
    Layer* floor = StandardFloor(1);
    const PlanObject* wall = floor->FirstObject;
    ASSERT_EQ(ObjectKind::Wall, wall->Kind);
    EXPECT_EQ(3, wall->PointCount);
    EXPECT_EQ(1, WallPointAt(wall, 0)->SegmentInt);
    const PlanObject* door = wall->FirstChild;
    ASSERT_NE(nullptr, door);
    EXPECT_EQ(wall, door->Parent);
    const OpeningRecord* record = OpeningRecordOf(door);
    ASSERT_NE(nullptr, record);
    EXPECT_EQ(508, record->style);
    // The opening's segment pointers must lead to the points of the wall just read, the second and
    // third, and not to those of the design that was saved.
    EXPECT_EQ(WallPointAt(wall, 1), record->segmentStart);
    EXPECT_EQ(WallPointAt(wall, 2), record->segmentEnd);
    EXPECT_FLOAT_EQ(3.5f, record->trimWidth);
    // BuildDesign does not set this texture, so the number comes from the defaults and still has
    // to survive the file.
    EXPECT_EQ(2206, record->sideBTexture);
    EXPECT_EQ(nullptr, record->generatedParts);
    // No framing options travel in the file.
    EXPECT_EQ(0, WallPointAt(wall, 0)->FramingFlags);

    // The nested group lost its brackets: its member belongs to the outer group.
    const PlanObject* group = wall->Next;
    ASSERT_EQ(ObjectKind::Group, group->Kind);
    ASSERT_NE(nullptr, group->FirstChild);
    // The tree group > inner group > line comes back as two neighbours under the outer group:
    // first the inner group, then the line.
    EXPECT_EQ(ObjectKind::Group, group->FirstChild->Kind);
    ASSERT_NE(nullptr, group->FirstChild->Next);
    EXPECT_EQ(ObjectKind::Line, group->FirstChild->Next->Kind);
    EXPECT_EQ(group, group->FirstChild->Next->Parent);
    // The dimension is not kept; its part is, on its own.
    const PlanObject* kept = StandardFloor(3)->FirstObject;
    ASSERT_NE(nullptr, kept);
    EXPECT_EQ(103, kept->Kind);
    EXPECT_EQ(nullptr, kept->Next);
    // Loading leaves the first layer active, whichever layer the file lists last.
    EXPECT_EQ(doc_->firstLayer, doc_->activeLayer);
}

// Two pictures are saved, one with a path and one without, to show that the missing path neither
// shifts the reading of what follows nor skips a number.
TEST_F(EstimationFileTest, PicturesKeepTheirPathAndTakeAMaterialNumberOfTheirOwn) {
    PlanObject* picture = AddPlainObject(StandardFloor(1), ObjectKind::VistaluxImage, {{0, 0}, {10, 0}}, false);
    picture->OwnedRecord = CopyText("C:\\pictures\\tree.bmp", "PictureRecord.Path");
    AddPlainObject(StandardFloor(1), ObjectKind::VistaluxImage, {{0, 0}, {10, 0}}, false);
    ASSERT_TRUE(Load(SaveBytes()));
    const PlanObject* read = StandardFloor(1)->FirstObject;
    ASSERT_EQ(ObjectKind::VistaluxImage, read->Kind);
    EXPECT_STREQ("C:\\pictures\\tree.bmp", static_cast<const char*>(read->OwnedRecord));
    // Checked as a lower bound because the numbers run on from one reading to the next. The new
    // number has to reach the object's second and fourth materials and its first point alike.
    EXPECT_GE(read->Material2, 50000);
    EXPECT_EQ(read->Material2, read->Material4);
    EXPECT_EQ(read->Material2, read->FirstPoint->Material2);
    // A picture without a path still has its block, and its number.
    const PlanObject* bare = read->Next;
    ASSERT_NE(nullptr, bare);
    EXPECT_EQ(nullptr, bare->OwnedRecord);
    // The two pictures are read one after the other, so their numbers follow each other directly.
    EXPECT_EQ(read->Material2 + 1, bare->Material2);
}

// Builds a file of an older version field by field, the way the version tables list them.
class OldFile {
public:
    // Opens the file with the version and the same 16-bit 2 that a current file has. The version
    // is kept because it decides which fields Record and Point append.
    explicit OldFile(int32_t version) : v_(version) { bytes_ = Be32(version) + Be16(2); }

    // Takes the first `size` bytes of the default settings, so an older block is a shorter
    // beginning of the current one. `size` must not exceed the struct, and the patch must end
    // within `size`, or the block would grow past the size written before it.
    OldFile& Settings(int32_t size, size_t offset = 0, const std::string& patch = "") {
        std::string block(size, '\0');
        DesignSettings* defaults = CreateEstimatorSettings();
        memcpy(&block[0], defaults, size);
        FreeRecord(defaults);
        block.replace(offset, patch.size(), patch);
        bytes_ += Be32(size) + block;
        return *this;
    }
    // A layer is tag 100, a 256-byte name, two flag bytes and a height, 264 bytes in all. Objects
    // added afterwards belong to this layer until the next one starts.
    OldFile& Layer(const char* name, float height = 96.0f, int visible = 1, int active = 1) {
        std::string record(256, '\0');
        // The name is copied without its terminator; the zero-filled rest of the record ends it,
        // so a name must stay under 256 characters.
        memcpy(&record[0], name, strlen(name));
        bytes_ += Be16(100) + record + std::string(1, (char)visible) + std::string(1, (char)active) + BeFloat(height);
        return *this;
    }
    // The loader refuses a file that lacks one of the standard floors, so files meant to load need
    // these three.
    OldFile& ThreeFloors() { return Layer("First Floor").Layer("Second Floor").Layer("Third Floor"); }

    // An object record with `points` points at (10 i, 5 i) and the given first material fields.
    OldFile& Object(int16_t kind, int points, int32_t material2 = 0, int32_t pointMaterial = 1410) {
        // Tag 200 announces an object. It is kept out of Record so that a test can build the tag
        // and the body separately.
        bytes_ += Be16(200);
        Record(kind, points, material2, pointMaterial);
        return *this;
    }
    // The body of an object without its tag. Nothing in the file names a field, so the order of
    // the appends and the version conditions are the format: one field too many or too few shifts
    // everything after it. With no points, the last four bytes are the point count.
    OldFile& Record(int16_t kind, int points, int32_t material2 = 0, int32_t pointMaterial = 1410) {
        bytes_ += Be16(kind) + std::string(1, '\1') + std::string(1, '\1');
        for (int i = 0; i < 9; i++) {
            bytes_ += Be16(i + 1);
        }
        bytes_ += BeFloat(6.0f) + Be16(6) + Be16(0) + Be16(1) + Be32(points) + std::string(1, '\1') + Be16(0);
        bytes_ += Be32(1500) + std::string(32, '\0') + Be16(2) + BeFloat(0);
        // The 7s are colour values the repair test can recognise: 7 afterwards means the colour
        // was kept, 0xFFFF that it was cleared. Version 10000 ends before these fields, so
        // `material2` is not written there.
        if (v_ >= 10300) {
            bytes_ += Be32(0) + Be32(material2) + Be32(0);
            for (int i = 0; i < 6; i++) {
                bytes_ += Be16(7);
            }
        }
        if (v_ >= 10400) {
            bytes_ += BeFloat(12.0f) + std::string(1, '\1') + Be32(0) + Be16(7) + Be16(7) + Be16(7);
        }
        if (v_ >= 10450) {
            bytes_ += Be32(0) + Be16(7) + Be16(7) + Be16(7);
            for (int i = 0; i < 10; i++) {
                bytes_ += Be16(50);
            }
        }
        // Stands apart from the other fields of 10400 because in a 10450 file the fields of the
        // block above come between them.
        if (v_ >= 10400) {
            bytes_ += Be32(2);
        }
        if (v_ >= 10300) {
            bytes_ += BeFloat(0) + BeFloat(2) + BeFloat(0) + BeFloat(0);
            if (v_ >= 10400) {
                bytes_ += BeFloat(0);
            }
            bytes_ += Be32(0) + Be32(0);
        }
        bytes_ += Be32(points);
        for (int i = 0; i < points; i++) {
            Point(10.0f * i, 5.0f * i, pointMaterial);
        }
        return *this;
    }
    // One point, with the same kind of version conditions as Record. Again the order in the file
    // is not the order of the versions: fields of 10400 come before and after those of 10300 and
    // 10350.
    OldFile& Point(float x, float y, int32_t material) {
        // The length 3 is needed because the bytes begin with a zero, which would otherwise end
        // the text at once.
        bytes_ += Be16(1) + std::string("\0\1\0", 3);
        const float values[12] = {0, 0, 0, x, 3, y, 0, 0, 0, 0, 0, 0};
        for (float value : values) {
            bytes_ += BeFloat(value);
        }
        bytes_ += Be32(material) + Be32(0);
        bytes_ += BeFloat(0) + BeFloat(0) + BeFloat(1) + BeFloat(1);
        // Two colours of three 16-bit parts each. Both bytes of a part are equal, so red reads as
        // 0x0101 in the first and 0x0404 in the second in either byte order, and the test can tell
        // which colour ended up where.
        bytes_ += std::string("\x01\x01\x02\x02\x03\x03", 6) + std::string("\x04\x04\x05\x05\x06\x06", 6);
        if (v_ >= 10400) {
            bytes_ += BeFloat(0) + Be32(0) + Be16(0) + Be16(0);
        }
        if (v_ >= 10300) {
            bytes_ += Be32(0) + Be32(0) + BeFloat(0) + BeFloat(0);
        }
        if (v_ >= 10350) {
            bytes_ += Be32(0) + BeFloat(0);
        }
        if (v_ >= 10400) {
            bytes_ += BeFloat(0) + BeFloat(0);
        }
        if (v_ >= 10450) {
            bytes_ += Be16(60) + Be16(60) + Be16(60) + Be16(60);
        }
        return *this;
    }
    // Appends raw bytes for what has no method of its own, such as the count that follows a wall's
    // points.
    OldFile& Add(const std::string& bytes) {
        bytes_ += bytes;
        return *this;
    }
    OldFile& End() { return Add(Be16(400)); }
    // The reference is good only while the builder lives; a test that changes the bytes takes a
    // copy.
    const std::string& Bytes() const { return bytes_; }

private:
    int32_t v_;
    std::string bytes_;
};

// The size of the settings block in each version's file. The default covers 10450, whose block is
// the one the first test checks in a current file.
int32_t SettingsSize(int32_t version) {
    switch (version) {
    case 10000:
        return 794;
    case 10300:
        return 1418;
    case 10350:
    case 10351:
        return 1444;
    case 10400:
        return 1592;
    case 10410:
        return 1614;
    default:
        return 4046;
    }
}

// One file per version, with the same layers and objects, so that the differences in what is read
// come from the version alone. The version is traced because the same checks run seven times.
TEST_F(EstimationFileTest, OlderVersionsReadWithTheirRepairs) {
    for (int32_t version : {10000, 10300, 10350, 10351, 10400, 10410, 10450}) {
        SCOPED_TRACE(version);
        OldFile file(version);
        // The stud spacing at byte 1386 of the block, where the block reaches it.
        std::string spacing = std::string(4, '\0');
        const float two = 2.0f;
        // Copied in the machine's own byte order, as the block is a memory image; BeFloat would be
        // wrong here.
        memcpy(&spacing[0], &two, 4);
        // The field takes bytes 1386 to 1389, so the block must be longer than that. The 794 bytes
        // of 10000 are not and get an empty patch; the 1418 of 10300 already are.
        file.Settings(SettingsSize(version), SettingsSize(version) > 1390 ? 1386 : 0,
                      SettingsSize(version) > 1390 ? spacing : "");
        file.Layer("X_TOP").ThreeFloors();
        file.Layer("X_FRONT");
        // The zero after the wall is a 32-bit count that belongs to walls; without it the reader
        // would take the next tag for part of it. The roof and the stairway have none.
        file.Object(ObjectKind::Wall, 2, 2000).Add(Be32(0));
        // The points' material is 0 here, unlike the wall's 1410: a material would clear the first
        // colour, and its move to the second side could not be seen.
        file.Object(ObjectKind::Roof, 4, 0, 0);
        file.Object(ObjectKind::Stairway, 2);
        file.End();
        ASSERT_TRUE(Load(file.Bytes()));
        EXPECT_STREQ("X_TOP_FIRST_FLOOR", doc_->firstLayer->Name);
        EXPECT_EQ(1, doc_->settings->ViewPlane);  // after X_FRONT, the last layer read
        if (SettingsSize(version) > 1390) {
            // Repaired by the oldest versions and the current one only.
            const bool repaired = version <= 10351 || version == 10450;
            EXPECT_FLOAT_EQ(repaired ? 16.0f : 2.0f, doc_->settings->StudSpacing);
        }
        const Layer* front = FindLayerByName("X_FRONT");
        ASSERT_NE(nullptr, front);
        const PlanObject* wall = front->FirstObject;
        ASSERT_NE(nullptr, wall);
        EXPECT_EQ(2, wall->PointCount);
        EXPECT_FLOAT_EQ(96.0f, wall->Params[0]);
        EXPECT_FLOAT_EQ(16.0f, wall->Params[1]);
        const PathPoint* p = wall->FirstPoint;
        // Up to 10351 the wall gets a fixed set of materials and segment values, even where the
        // file carries a material: 10300 has 2000 in it and still reads as 2213. The point's 1410
        // becomes 0.
        if (version <= 10351) {
            EXPECT_EQ(2213, wall->Material2);
            EXPECT_EQ(2212, wall->Material3);
            EXPECT_EQ(2219, wall->Material4);
            EXPECT_EQ(850, wall->Material5);
            EXPECT_EQ(1700, wall->Material);
            EXPECT_EQ(2, wall->PlanBits);
            EXPECT_FLOAT_EQ(96.0f, p->SegmentParams[0]);
            EXPECT_FLOAT_EQ(120.0f, p->SegmentParams[3]);
            EXPECT_FLOAT_EQ(168.0f, p->SegmentParams[4]);
            EXPECT_EQ(0, p->Material);
            EXPECT_EQ(1, p->Next->SegmentOption2);
            EXPECT_FLOAT_EQ(0.0f, p->Height);
        } else {
            EXPECT_EQ(2000, wall->Material2);
            // Before 10450 a material clears its colour.
            EXPECT_EQ(version < 10450 ? 0xFFFF : 7, wall->Colour2.Red);
        }
        // These two versions lack the fields that came with 10450, so the loader fills in 850 and
        // a scale of 100.
        if (version == 10400 || version == 10410) {
            EXPECT_EQ(850, wall->Material5);
            EXPECT_EQ(100, wall->TextureScales[2][0]);
        }
        if (version < 10450) {
            EXPECT_EQ(0xFFFF, p->Colour.Red);  // the point's first material clears its colour
        } else {
            EXPECT_EQ(0x0101, p->Colour.Red);
        }
        const PlanObject* roof = wall->Next;
        // Up to 10351 a roof is given 16 where the wall above was given 2; from 10400 on it reads
        // as 2.
        EXPECT_EQ(version <= 10351 ? 16 : 2, roof->PlanBits);
        // The roof's first colour moves to its second side.
        EXPECT_EQ(version < 10450 ? 0x0101 : 0x0404, roof->FirstPoint->Colour2.Red);
        const PlanObject* stairway = roof->Next;
        EXPECT_FLOAT_EQ(version < 10400 ? 96.0f : 0.0f, stairway->Params[4]);
    }
}

TEST_F(EstimationFileTest, FilesTheEstimatorDoesNotReadLeaveTheDesignAsItWas) {
    // The picture makes the last comparison stricter: had a refused file replaced the design, even
    // by an equal one, reading it would have given the picture another number.
    BuildDesign(true);
    const std::string good = SaveBytes();
    MessageBoxScript script;
    script.Answer(IDOK);
    // Only the four version bytes change; the rest is a good file, so the refusal can come from
    // nothing but the version.
    EXPECT_FALSE(Load(Be32(10500) + good.substr(4)));
    ASSERT_EQ(1u, script.Shown().size());
    EXPECT_EQ("File Error - Unrecognized Format", script.Shown()[0].caption);

    // A file without "Third Floor" reads, but is refused.
    OldFile missing(10450);
    missing.Settings(4046).Layer("First Floor").Layer("Second Floor").Object(ObjectKind::Line, 2).End();
    EXPECT_FALSE(Load(missing.Bytes()));
    EXPECT_FALSE(LoadEstimationFile(Path("none.QEF").c_str()));
    EXPECT_EQ("same", FirstDifference(good, SaveBytes()));
}

TEST_F(EstimationFileTest, AFileCutAtAnyByteNeverHarmsTheDesign) {
    MessageBoxScript script;
    // How many of the cut files bring up a message is not known beforehand, so every box gets the
    // same answer.
    script.AnswerAllWith(IDOK);
    BuildDesign(false);
    const std::string good = SaveBytes();
    // Goes from the empty file to one byte short of the whole, reading from memory instead of
    // writing a file for each length.
    for (size_t length = 0; length < good.size(); length++) {
        BeginStreamRead(good.substr(0, length), 0);
        const bool loaded = ReadEstimationStream();
        EndStreamRead();
        // Success is allowed here. The design is then shorter than the original and has to be
        // restored, or the next refused length would be checked against the wrong one.
        if (loaded) {
            // Cut where a record ends: what was read replaces the design; put it back.
            BeginStreamRead(good, 0);
            ASSERT_TRUE(ReadEstimationStream());
            EndStreamRead();
        } else {
            // Refused: the design is the one that was open.
            ASSERT_EQ(2, CountObjects(StandardFloor(1))) << length;
        }
    }
    // After all the refusals and restorations the design must still write the bytes it started
    // with.
    EXPECT_EQ("same", FirstDifference(good, SaveBytes()));
}

TEST_F(EstimationFileTest, HugeCountsAreRefusedBeforeAnythingIsAllocated) {
    OldFile file(10450);
    file.Settings(4046).ThreeFloors();
    file.Add(Be16(200));
    // A record without points ends in its point count, so the replacement below hits exactly that
    // field. The end tag is added after it, which leaves the count as the one thing wrong.
    file.Record(ObjectKind::Line, 0);
    std::string bytes = file.Bytes();
    bytes.replace(bytes.size() - 4, 4, Be32(0x7FFFFFFF));  // the point count
    EXPECT_FALSE(Load(bytes + Be16(400)));
    OldFile wall(10450);
    // Here the point count is sound and the count after the wall's points is the huge one, in the
    // place where the repair test writes 0.
    wall.Settings(4046).ThreeFloors().Object(ObjectKind::Wall, 1).Add(Be32(100000000)).End();
    EXPECT_FALSE(Load(wall.Bytes()));
}

TEST_F(EstimationFileTest, SavingToAReadOnlyFileShowsTheMessage) {
    const std::string path = Path("locked.QEF");
    WriteFileBytes(path, "old");
    SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_READONLY);
    MessageBoxScript script;
    script.Answer(IDOK);
    EXPECT_FALSE(SaveEstimationFile(path.c_str()));
    ASSERT_EQ(1u, script.Shown().size());
    EXPECT_EQ("File Save Error", script.Shown()[0].caption);
    // Windows does not delete a read-only file, so the attribute has to go before TearDown removes
    // the folder.
    SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL);
    // The failed save must leave the earlier contents whole, neither emptied nor half written.
    EXPECT_EQ("old", ReadFileBytes(path));
}

} // namespace
