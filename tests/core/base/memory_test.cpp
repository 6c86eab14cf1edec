#include <gtest/gtest.h>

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

} // namespace
