// Damaged exchange records: cut short at every byte, corrupted, with hostile counts and tags, or
// read while memory runs out. None may crash, leak or leave half an object in the design.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>

#include "core/base/memory.h"
#include "core/ids/object_kinds.h"
#include "core/records/layers.h"
#include "core/records/opening_record.h"
#include "core/records/plan_object.h"
#include "core/records/texture_names.h"
#include "exchange_fixture.h"
#include "io/byte_stream.h"
#include "io/exchange_objects.h"
#include "io/exchange_values.h"
#include "io/object_records.h"
#include "support/message_box_script.h"

namespace {

// Live records apart from the design's texture table, which keeps every name a run registered.
long LiveRecordsOutsideTextureTable() {
    return LiveRecordCount() - LiveRecordCount("TextureName") - LiveRecordCount("TextureName.FileName");
}

// Wine's heap hands the pages at its end back to the system whenever the block there is freed,
// and takes them again for the next read. Each hand-back stops every processor to flush its
// address cache, and with the copies of the bytes freed after each of a hundred thousand reads
// that was most of the time of the tests that read at every byte. Freed blocks of `size` held
// apart by kept ones leave room inside the heap for each read's copies and records.
class HeapRoom {
public:
    explicit HeapRoom(size_t size) {
        for (void*& block : blocks_) {
            block = malloc(size);
        }
        for (size_t i = 0; i < kBlocks; i += 2) {
            free(blocks_[i]);
            blocks_[i] = nullptr;
        }
    }
    ~HeapRoom() {
        for (void* block : blocks_) {
            free(block);
        }
    }
    HeapRoom(const HeapRoom&) = delete;
    HeapRoom& operator=(const HeapRoom&) = delete;

private:
    static constexpr size_t kBlocks = 16;
    void* blocks_[kBlocks] = {};
};

class ExchangeDamageTest : public ExchangeTest {};

TEST_F(ExchangeDamageTest, RecordsCutShortAreRefusedAtEveryByte) {
    BuildSampleObjects(true);
    // The latest layout, and the older ones with wall-side records and short opening images.
    for (int32_t version : {15000, 12000, 7500}) {
        std::set<size_t> ends;
        std::string full = WriteExchangeLayer(first_, version, &ends);
        ends.insert(0);
        ASSERT_GT(full.size(), 1000u);
        long live = LiveRecordsOutsideTextureTable();
        HeapRoom room(2 * full.size());
        for (size_t cut = 0; cut < full.size(); cut++) {
            bool damaged = false;
            ReadExchangeLayer(full.substr(0, cut), version, second_, &damaged);
            EXPECT_EQ("", CheckLayerLinks(second_));
            EmptyLayer(second_);
            ASSERT_EQ(ends.count(cut) == 0, damaged) << "cut at byte " << cut << " of version " << version;
            ASSERT_EQ(live, LiveRecordsOutsideTextureTable()) << "cut at byte " << cut << " of version " << version;
        }
    }
}

TEST_F(ExchangeDamageTest, CorruptedBytesNeverCrashOrLeak) {
    BuildSampleObjects(true);
    std::string full = WriteExchangeLayer(first_, 15000);
    long live = LiveRecordsOutsideTextureTable();
    // A corrupted offset or width can leave an item that no longer fits its wall, which the reader
    // removes with its message: that box is a right outcome here.
    MessageBoxScript boxes;
    boxes.AnswerAllWith(IDOK);
    // Each byte in turn takes values that make counts, lengths and tags huge, negative or wrong.
    const unsigned char values[] = {0x00, 0x7F, 0xFF};
    HeapRoom room(2 * full.size());
    std::string bad = full;
    for (size_t at = 0; at < full.size(); at++) {
        for (unsigned char value : values) {
            bad[at] = (char)value;
            ReadExchangeLayer(bad, 15000, second_);
            EmptyLayer(second_);
        }
        bad[at] = full[at];
        ASSERT_EQ(live, LiveRecordsOutsideTextureTable()) << "corruption at byte " << at << " left records behind";
    }
}

TEST_F(ExchangeDamageTest, HostileCountsAndTagsAreRefusedBeforeAnyAllocation) {
    const std::string huge = Little32(0x7FFFFFFF);
    struct Case {
        const char* what;
        int16_t kind;
        int points;
        size_t fromEnd;      // where the damage starts, counted from the end of the record
        std::string suffix;  // what replaces everything from there on
    } cases[] = {
        {"negative point count", ObjectKind::Line, 0, 4, Little32(-1)},
        {"huge point count", ObjectKind::Line, 0, 4, huge},
        {"negative child count", ObjectKind::Wall, 0, 4, Little32(-3)},
        {"huge child count", ObjectKind::Wall, 0, 4, huge},
        {"huge text", ObjectKind::RotatedText, 1, 64, huge + std::string(60, '\0')},
        {"negative mesh count", ObjectKind::Group, 0, 2, Little16(650) + Little32(-1)},
        {"huge mesh count", ObjectKind::Group, 0, 2, Little16(650) + huge},
        {"unknown mesh tag", ObjectKind::Group, 0, 2, Little16(649)},
    };
    for (const Case& c : cases) {
        PlanObject* obj = AddFilledObject(first_, c.kind, c.points);
        if (c.kind == ObjectKind::Group) {
            obj->Subkind = kSubkindImportedMesh;
        }
        std::string bytes = WriteExchangeLayer(first_, 15000);
        EmptyLayer(first_);
        ASSERT_GT(bytes.size(), c.fromEnd) << c.what;
        std::string bad = bytes.substr(0, bytes.size() - c.fromEnd) + c.suffix;
        long live = LiveRecordCount();
        bool damaged = false;
        EXPECT_EQ(0, ReadExchangeLayer(bad, 15000, second_, &damaged)) << c.what;
        EXPECT_TRUE(damaged) << c.what;
        EXPECT_EQ(live, LiveRecordCount()) << c.what;
    }
}

TEST_F(ExchangeDamageTest, UnexpectedTagsInsideRecordsAreDamage) {
    // A custom door's trim section and a symbol's part lists, each with a wrong tag inside.
    OpeningRecord* record = OpeningRecordOf(AddWallWithOpening(ObjectKind::Door, kCustomDoorStyle));
    record->customParts[1] = MakePart(ObjectKind::Polyline);
    std::string written = WriteExchangeLayer(first_, 15000);
    size_t trim = written.find(Little16(212) + Little16(300));
    ASSERT_NE(std::string::npos, trim);

    const struct {
        const char* what;
        size_t at;
        std::string bytes;
    } cases[] = {
        {"a tag other than an object in the trims", trim + 2, Little16(301)},
        {"a big-endian end where a little-endian one belongs", trim, std::string("\x00\xD4", 2)},
    };
    for (const auto& c : cases) {
        std::string bad = written;
        bad.replace(c.at, c.bytes.size(), c.bytes);
        long live = LiveRecordCount();
        bool damaged = false;
        EXPECT_EQ(0, ReadExchangeLayer(bad, 15000, second_, &damaged)) << c.what;
        EXPECT_TRUE(damaged) << c.what;
        EXPECT_EQ(live, LiveRecordCount()) << c.what;
    }

    // Symbol parts end with a big-endian 312; a little-endian one does not end them.
    EmptyLayer(first_);
    PlanObject* edging = AddFilledObject(first_, ObjectKind::Edging, 2);
    edging->Subkind = kSubkindAttachedComponent;
    written = WriteExchangeLayer(first_, 15000);
    const std::string empties = std::string("\x01\x37\x01\x38\x01\x39\x01\x3A", 8);
    ASSERT_EQ(empties, written.substr(written.size() - 8));
    std::string bad = written.substr(0, written.size() - 8) + "\x01\x37" + Little16(312) + "\x01\x39\x01\x3A";
    bool damaged = false;
    EXPECT_EQ(0, ReadExchangeLayer(bad, 15000, second_, &damaged));
    EXPECT_TRUE(damaged);
    EXPECT_EQ(1, ReadExchangeLayer(written, 15000, second_, &damaged));
    EXPECT_FALSE(damaged);
}

TEST_F(ExchangeDamageTest, RunningOutOfMemoryLeavesNothingBehind) {
    BuildSampleObjects(true);
    std::string full = WriteExchangeLayer(first_, 15000);
    long live = LiveRecordsOutsideTextureTable();
    for (long failAt = 1; failAt < 1500; failAt++) {
        BeginRead(full, 15000);
        FailAllocationAfter(failAt);
        while (StreamBytesLeft() > 0 && !StreamDamaged() && ReadInt16() == kExchangeObjectTag) {
            ReadExchangeObject(second_, true);
        }
        FailAllocationAfter(0);
        EndRead();
        EXPECT_EQ("", CheckLayerLinks(second_)) << failAt;
        EmptyLayer(second_);
        ASSERT_EQ(live, LiveRecordsOutsideTextureTable()) << "allocation " << failAt << " failing left records behind";
    }
}

} // namespace

namespace {

TEST_F(ExchangeDamageTest, ValuesNoRecordCanHoldAreRefused) {
    const char* what = nullptr;
    bool carried = false;
    int refused = 0;
    for (int which = 0; AddObjectWithUndefinedValue(which, first_, &what, &carried); which++) {
        const std::string bytes = WriteExchangeLayer(first_, 15000);
        EmptyLayer(first_);
        if (!carried) {
            continue;  // a value the exchange file does not store cannot come from one
        }
        long live = LiveRecordCount();
        bool damaged = false;
        EXPECT_EQ(0, ReadExchangeLayer(bytes, 15000, second_, &damaged)) << what;
        EXPECT_TRUE(damaged) << what;
        EXPECT_EQ(nullptr, second_->FirstObject) << what;
        EXPECT_EQ(live, LiveRecordCount()) << what;
        refused++;
    }
    EXPECT_EQ(9, refused);
}

} // namespace
