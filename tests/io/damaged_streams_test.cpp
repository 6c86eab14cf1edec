/*
 * Writes sample objects from the first floor to bytes in memory, damages those bytes and reads
 * them back onto the second floor. The damage is a cut, an overwritten byte, a huge count or a
 * value no record can hold. Reads that must fail are checked for the damage flag and their
 * message, and the count of live records shows whether a read left anything behind. That count is
 * a baseline taken after the sample is written, so whatever a test reads and keeps must be freed
 * before comparing.
 */
#include <gtest/gtest.h>

#include <windows.h>

#include <set>
#include <string>

#include "core/base/memory.h"
#include "core/ids/object_kinds.h"
#include "core/records/layers.h"
#include "core/records/plan_object.h"
#include "core/records/texture_names.h"
#include "io/byte_stream.h"
#include "io/object_tree.h"
#include "io/old_side_records.h"
#include "record_fixture.h"
#include "support/message_box_script.h"

namespace {

// Live records apart from the design's texture table, which keeps every name a run registered.
long LiveRecordsOutsideTextureTable() {
    // A corrupted texture name can be registered as a new one, which raises the full count without
    // any record being lost.
    return LiveRecordCount() - LiveRecordCount("TextureName") - LiveRecordCount("TextureName.FileName");
}

class DamagedStreamTest : public RecordTest {
protected:
    // The compact sample written at `version`, with the offsets at which its object trees end.
    std::string WriteSample(std::set<size_t>* boundaries, int32_t version = 11500) {
        if (!first_->FirstObject) {
            BuildSampleObjects(true);
        }
        BeginCapture();
        g_Stream.WriteVersion = version;
        for (PlanObject* obj = first_->FirstObject; obj; obj = obj->Next) {
            WriteObjectTree(obj);
            // A cut exactly here leaves only whole trees and is no damage. If trees ended at bytes
            // 400 and 900, a cut at 400 would read cleanly and one at 401 would be refused.
            boundaries->insert((size_t)g_Stream.Position);
        }
        return TakeWritten();
    }
};

TEST_F(DamagedStreamTest, TruncatedStreamsAreRefusedAtEveryByte) {
    MessageBoxScript boxes;
    boxes.AnswerAllWith(IDOK);
    size_t refused = 0;
    // The current layout, and older ones with their side records and short opening records.
    for (int32_t version : {11500, 10800, 10300}) {
        std::set<size_t> boundaries;
        std::string full = WriteSample(&boundaries, version);
        // An empty stream holds no partial record, so it must read as undamaged too.
        boundaries.insert(0);
        ASSERT_GT(full.size(), 1000u);
        long live = LiveRecordCount();
        for (size_t cut = 0; cut < full.size(); cut++) {
            bool damaged = false;
            ReadRecords(full.substr(0, cut), version, second_, &damaged);
            EmptyLayer(second_);
            FreeOldSideRecords(nullptr);
            bool inside = boundaries.count(cut) == 0;
            ASSERT_EQ(inside, damaged) << "cut at byte " << cut << " of version " << version;
            ASSERT_EQ(live, LiveRecordCount()) << "cut at byte " << cut << " of version " << version;
            refused += damaged ? 1 : 0;
        }
    }
    // The script spans all three versions, so equal totals mean one message for each refused cut
    // and none for the cuts between trees.
    ASSERT_EQ(refused, boxes.Shown().size());
    EXPECT_EQ("File Error - Unrecognized Format", boxes.Shown().front().caption);
    EXPECT_EQ("This file has been damaged, or was created by a more recent version of Quarn Domivo.",
              boxes.Shown().front().text);
    EXPECT_EQ((UINT)(MB_OK | MB_ICONWARNING | MB_TASKMODAL), boxes.Shown().front().type);
}

TEST_F(DamagedStreamTest, CorruptedBytesNeverCrashOrLeak) {
    std::set<size_t> boundaries;
    std::string full = WriteSample(&boundaries);
    MessageBoxScript boxes;
    boxes.AnswerAllWith(IDOK);
    // The result of a read is not checked here, because some changed bytes still form a valid
    // record; only crashes and lost records count.
    long live = LiveRecordsOutsideTextureTable();
    // Each byte in turn takes values that make counts, lengths and tags huge, negative or wrong.
    const unsigned char values[] = {0x00, 0x7F, 0xFF};
    for (size_t at = 0; at < full.size(); at++) {
        for (unsigned char value : values) {
            std::string bad = full;
            bad[at] = (char)value;
            ReadRecords(bad, 11500, second_);
            EmptyLayer(second_);
            FreeOldSideRecords(nullptr);
        }
        ASSERT_EQ(live, LiveRecordsOutsideTextureTable()) << "corruption at byte " << at << " left records behind";
    }
}

TEST_F(DamagedStreamTest, HugeCountsAreRefusedBeforeAnyAllocation) {
    const std::string huge = BigEndian32(0x7FFFFFFF);
    struct Case {
        const char* what;
        int16_t kind;
        int points;
        size_t fromEnd;      // where the count stands, counted from the end of the record
        // The tail is cut off and replaced. A line without points ends in its 4-byte count, which
        // becomes 0x7FFFFFFF. For the text, 4 bytes of length and 60 zeros fill the 64 removed, so
        // the size stays the same. For the mesh, the last 2 bytes give way to a tag and a count, 6
        // bytes in all.
        std::string suffix;  // what replaces everything from there on
    } cases[] = {
        {"point count", ObjectKind::Line, 0, 4, huge},
        {"member count", ObjectKind::Wall, 1, 4, huge},
        {"text length", ObjectKind::RotatedText, 1, 64, huge + std::string(60, '\0')},
        {"mesh vertices", ObjectKind::Group, 0, 2, BigEndian16(650) + huge},
    };
    MessageBoxScript boxes;
    boxes.AnswerAllWith(IDOK);
    for (const Case& c : cases) {
        PlanObject* obj = AddFilledObject(first_, c.kind, c.points);
        if (c.kind == ObjectKind::Group) {
            obj->Subkind = kSubkindImportedMesh;
        }
        std::string bytes = WriteLayer(first_, 11500);
        EmptyLayer(first_);
        ASSERT_GT(bytes.size(), c.fromEnd);
        std::string bad = bytes.substr(0, bytes.size() - c.fromEnd) + c.suffix;
        long live = LiveRecordCount();
        bool damaged = false;
        EXPECT_EQ(0, ReadRecords(bad, 11500, second_, &damaged)) << c.what;
        EXPECT_TRUE(damaged) << c.what;
        // The second floor is not emptied first, so the reader itself must have freed the object
        // it had begun.
        EXPECT_EQ(live, LiveRecordCount()) << c.what;
    }
}

} // namespace

namespace {

TEST_F(DamagedStreamTest, ValuesNoRecordCanHoldAreRefused) {
    MessageBoxScript boxes;
    boxes.AnswerAllWith(IDOK);
    const char* what = nullptr;
    int cases = 0;
    // The helper adds one object for each index and returns false past its last case, which ends
    // the loop.
    for (; AddObjectWithUndefinedValue(cases, first_, &what); cases++) {
        const std::string bytes = WriteLayer(first_, 11500);
        EmptyLayer(first_);
        const size_t shown = boxes.Shown().size();
        bool damaged = false;
        EXPECT_EQ(0, ReadRecords(bytes, 11500, second_, &damaged)) << what;
        EXPECT_TRUE(damaged) << what;
        EXPECT_EQ(shown + 1, boxes.Shown().size()) << what;
        EXPECT_EQ(nullptr, second_->FirstObject) << what << ": nothing of it is kept for the next save";
        EmptyLayer(second_);
    }
    // Guards against the loop ending early and passing with few cases or none; it changes with the
    // helper's list.
    EXPECT_EQ(11, cases);
}

} // namespace
