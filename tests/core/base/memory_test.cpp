/*
 * Checks that record blocks arrive zeroed, are counted under their tag and leave the count when
 * freed, singly or as a chain. Counts are compared with a value read at the start of a test, so
 * blocks already alive under a tag do no harm.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>

#include "core/base/memory.h"

namespace {

TEST(MemoryTest, BlocksAreZeroedAndCountedByTag) {
    long before = LiveRecordCount("MemoryTest.A");
    unsigned char* a = static_cast<unsigned char*>(AllocRecord(64, "MemoryTest.A"));
    void* b = AllocRecord(8, "MemoryTest.A");
    ASSERT_NE(nullptr, a);
    for (int i = 0; i < 64; i++) {
        EXPECT_EQ(0, a[i]);
    }
    EXPECT_EQ(before + 2, LiveRecordCount("MemoryTest.A"));

    memset(a, 0xAB, 64);
    // Resizing may move the block, so the returned pointer replaces the old one. The block keeps
    // its tag and still counts once.
    a = static_cast<unsigned char*>(ResizeRecord(a, 128));
    ASSERT_NE(nullptr, a);
    EXPECT_EQ(0xAB, a[63]);
    EXPECT_EQ(0, a[64]) << "grown bytes are zero";
    EXPECT_EQ(before + 2, LiveRecordCount("MemoryTest.A"));

    FreeRecord(a);
    FreeRecord(b);
    FreeRecord(nullptr);
    EXPECT_EQ(before, LiveRecordCount("MemoryTest.A"));
}

TEST(MemoryTest, InjectedFailureHitsTheCountedAllocation) {
    // The argument counts from one: 2 fails the second allocation and no other, so the third
    // succeeds again.
    FailAllocationAfter(2);
    void* first = AllocRecord(4, "MemoryTest.B");
    void* second = AllocRecord(4, "MemoryTest.B");
    void* third = AllocRecord(4, "MemoryTest.B");
    EXPECT_NE(nullptr, first);
    EXPECT_EQ(nullptr, second);
    EXPECT_NE(nullptr, third);
    FreeRecord(first);
    FreeRecord(third);

    char* text = CopyText("Second Floor", "MemoryTest.C");
    EXPECT_STREQ("Second Floor", text);
    FreeRecord(text);
}

// A chain freed at once counts every block out, whatever its size, and its blocks come back
// zeroed when new ones are asked for, also while part of it has been reused.
TEST(MemoryTest, FreedChainCountsOutEveryBlockAndIsReusedZeroed) {
    struct Link {
        Link* next;
        int value;
    };
    const char* tag = "MemoryTest.Chain";
    const long before = LiveRecordCount(tag);
    Link* first = nullptr;
    for (int i = 0; i < 5; i++) {
        // The third block is 16 bytes larger, so that the chain mixes sizes.
        Link* link = static_cast<Link*>(AllocRecord(i == 2 ? sizeof(Link) + 16 : sizeof(Link), tag));
        ASSERT_NE(nullptr, link);
        link->next = first;
        // A non-zero value dirties the block, otherwise the later check for zeroed reuse would
        // prove nothing.
        link->value = 7;
        first = link;
    }
    EXPECT_EQ(before + 5, LiveRecordCount(tag));
    // The offset tells the function where each block keeps its link. An empty chain is accepted
    // too.
    FreeRecordChain(first, offsetof(Link, next));
    FreeRecordChain(nullptr, offsetof(Link, next));

    Link* again[3];
    for (Link*& link : again) {
        link = static_cast<Link*>(AllocRecord(sizeof(Link), tag));
        ASSERT_NE(nullptr, link);
        EXPECT_EQ(nullptr, link->next);
        EXPECT_EQ(0, link->value);
    }
    EXPECT_EQ(before + 3, LiveRecordCount(tag));
    for (Link* link : again) {
        FreeRecord(link);
    }
    EXPECT_EQ(before, LiveRecordCount(tag));
}

} // namespace
