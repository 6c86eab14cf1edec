// Tagged zeroing allocator with per-tag live counts.
#include "core/base/memory.h"

#include <cstdio>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <atomic>
#include <mutex>
#include <thread>

#include "core/base/check.h"

namespace {

constexpr unsigned kBlockMagic = 0xD0B1A0C5u;

struct TagCount {
    const char* tag;
    long live;
};

// Blocks start with this header; the caller sees the bytes after it. The header keeps the
// caller's bytes aligned to 16 as malloc's are.
struct alignas(16) BlockHeader {
    const char* tag;
    size_t size;
    unsigned magic;
    TagCount* count;  // the tag's count, found once when the block is handed out
};

constexpr int kMaxTags = 512;
TagCount g_tags[kMaxTags];
int g_tagCount = 0;
long g_live = 0;
long g_failCountdown = 0;
// The counts and recycled lists are held only for a few instructions at a time (freed chains
// taken apart all at once hold them for their length), so a waiting thread spins (yielding) rather
// than sleeping: a regeneration takes and releases the lock a couple of hundred thousand times,
// and under Wine an uncontended std::mutex costs more than recycling the block itself.
class SpinLock {
  public:
    void lock() {
        while (held_.test_and_set(std::memory_order_acquire)) {
            std::this_thread::yield();
        }
    }
    void unlock() { held_.clear(std::memory_order_release); }

  private:
    std::atomic_flag held_ = ATOMIC_FLAG_INIT;
};

SpinLock g_lock;

// Tags are string literals, so most blocks come back with a tag pointer seen before: a small
// table by pointer finds its count without comparing texts against every tag. The same text at
// another address still shares one count through the search by text.
constexpr int kTagCacheSize = 256;
const char* g_cachedTags[kTagCacheSize];
TagCount* g_cachedCounts[kTagCacheSize];

TagCount* FindTag(const char* tag) {
    const size_t slot = (reinterpret_cast<uintptr_t>(tag) >> 3) % kTagCacheSize;
    if (g_cachedTags[slot] == tag) {
        return g_cachedCounts[slot];
    }
    // The same pointer first: comparing texts against every tag costs more than the work of most
    // blocks.
    TagCount* count = nullptr;
    for (int i = 0; i < g_tagCount && !count; i++) {
        if (g_tags[i].tag == tag) {
            count = &g_tags[i];
        }
    }
    for (int i = 0; i < g_tagCount && !count; i++) {
        if (strcmp(g_tags[i].tag, tag) == 0) {
            count = &g_tags[i];
        }
    }
    if (!count) {
        CHECK(g_tagCount < kMaxTags);
        g_tags[g_tagCount] = {tag, 0};
        count = &g_tags[g_tagCount++];
    }
    g_cachedTags[slot] = tag;
    g_cachedCounts[slot] = count;
    return count;
}

// Freed small blocks are kept for the next block of the same size instead of going back to the C
// heap: a design rebuilds its generated parts (thousands of points of one or two sizes) at every
// edit, and under Wine each calloc and free costs several times the work of filling the block, and
// more as the heap fragments. One list per size, as many sizes as the table holds, at most
// kMaxRecycledBytes kept in all.
constexpr size_t kMaxRecycledSize = 1024;
constexpr size_t kMaxRecycledBytes = (size_t)64 << 20;
constexpr int kRecycledSizes = 32;

struct RecycledBlocks {
    size_t size;
    BlockHeader* first;  // linked through the tag field
};

RecycledBlocks g_recycled[kRecycledSizes];
int g_recycledSizes = 0;
size_t g_recycledBytes = 0;

// The list kept for blocks of `size`, made when `make` and the table has room; null otherwise.
RecycledBlocks* RecycledOfSize(size_t size, bool make) {
    if (size > kMaxRecycledSize) {
        return nullptr;
    }
    for (int i = 0; i < g_recycledSizes; i++) {
        if (g_recycled[i].size == size) {
            return &g_recycled[i];
        }
    }
    if (!make || g_recycledSizes == kRecycledSizes) {
        return nullptr;
    }
    g_recycled[g_recycledSizes] = {size, nullptr};
    return &g_recycled[g_recycledSizes++];
}

// Keeps a released block for reuse, or frees it.
void GiveBackBlock(BlockHeader* header) {
    RecycledBlocks* blocks = g_recycledBytes + header->size <= kMaxRecycledBytes
                                 ? RecycledOfSize(header->size, true)
                                 : nullptr;
    if (!blocks) {
        free(header);
        return;
    }
    header->tag = reinterpret_cast<const char*>(blocks->first);
    blocks->first = header;
    g_recycledBytes += header->size;
}

bool InjectedFailure() {
    if (g_failCountdown > 0 && --g_failCountdown == 0) {
        return true;
    }
    return false;
}

BlockHeader* HeaderOf(void* block) {
    BlockHeader* header = static_cast<BlockHeader*>(block) - 1;
    CHECK(header->magic == kBlockMagic);
    return header;
}

// Counts a live block out; the caller keeps or frees it. The lock is held.
BlockHeader* CountOut(void* block) {
    BlockHeader* header = HeaderOf(block);
    header->count->live--;
    g_live--;
    header->magic = 0;
    return header;
}

// Counts a live block out and keeps or frees it; the lock is held.
void ReleaseBlock(void* block) {
    GiveBackBlock(CountOut(block));
}

// A chain freed together is not walked when it is freed: its blocks were mostly last touched long
// before (a design's generated parts, a whole regeneration ago), and the walk would wait for a
// cache miss per block, one after the other. It is kept as it is and taken apart a block at a time
// when blocks of its first block's size are asked for, each block then being cleared and filled
// anyway; its blocks still count as live until then. The counts' readers, and a full table, take
// the chains apart first.
struct PendingChain {
    char* first;  // the first block not yet taken
    size_t nextOffset;
    size_t size;
};

constexpr int kMaxPendingChains = 256;
PendingChain g_pending[kMaxPendingChains];
int g_pendingCount = 0;

// Asks for a block of `size` with its header to be fetched for writing, as the next one of its
// size is likely to be cleared and filled soon.
void FetchForWriting(const void* header, size_t size) {
    const char* bytes = static_cast<const char*>(header);
    for (size_t at = 0; at < sizeof(BlockHeader) + size; at += 64) {
        __builtin_prefetch(bytes + at, 1);
    }
}

// Takes the chain's first block off it and counts it out.
BlockHeader* TakeFromChain(PendingChain* chain) {
    char* block = chain->first;
    BlockHeader* header = CountOut(block);
    memcpy(&chain->first, block + chain->nextOffset, sizeof chain->first);
    if (chain->first) {
        FetchForWriting(chain->first - sizeof(BlockHeader), chain->size);
    }
    return header;
}

void RemovePendingChain(int index) {
    memmove(&g_pending[index], &g_pending[index + 1], sizeof g_pending[0] * (size_t)(g_pendingCount - index - 1));
    g_pendingCount--;
}

// Releases the blocks of the `count` oldest chains as FreeRecord would.
void TakeApartOldestChains(int count) {
    for (int i = 0; i < count; i++) {
        while (g_pending[i].first) {
            GiveBackBlock(TakeFromChain(&g_pending[i]));
        }
    }
    memmove(&g_pending[0], &g_pending[count], sizeof g_pending[0] * (size_t)(g_pendingCount - count));
    g_pendingCount -= count;
}

// A released block of `size` from the newest chain that holds blocks of that size, or null. A
// block of another size met on the way is kept or freed as FreeRecord would.
BlockHeader* TakePendingBlock(size_t size) {
    for (int i = g_pendingCount - 1; i >= 0; i--) {
        PendingChain* chain = &g_pending[i];
        if (chain->size != size) {
            continue;
        }
        BlockHeader* found = nullptr;
        while (chain->first && !found) {
            BlockHeader* header = TakeFromChain(chain);
            if (header->size == size) {
                found = header;
            } else {
                GiveBackBlock(header);
            }
        }
        if (!chain->first) {
            RemovePendingChain(i);
        }
        if (found) {
            return found;
        }
    }
    return nullptr;
}

// A zeroed block of `size` with its header, recycled or new; null when out of memory. A pending
// chain goes first: otherwise a long-lived stock of recycled blocks (a closed design's) would be
// used while the chains piled up and were walked after all when the table filled.
BlockHeader* TakeBlock(size_t size) {
    BlockHeader* header = TakePendingBlock(size);
    RecycledBlocks* blocks = header ? nullptr : RecycledOfSize(size, false);
    if (blocks && blocks->first) {
        header = blocks->first;
        blocks->first = reinterpret_cast<BlockHeader*>(const_cast<char*>(header->tag));
        g_recycledBytes -= size;
        if (blocks->first) {
            FetchForWriting(blocks->first, size);
        }
    }
    if (header) {
        memset(header, 0, sizeof(BlockHeader) + size);
        return header;
    }
    return static_cast<BlockHeader*>(calloc(1, sizeof(BlockHeader) + size));
}

} // namespace

void* AllocRecord(size_t size, const char* tag) {
    CHECK(tag != nullptr);
    std::lock_guard<SpinLock> hold(g_lock);
    if (InjectedFailure() || size > (size_t)1 << 40) {
        return nullptr;
    }
    BlockHeader* header = TakeBlock(size);
    if (!header) {
        return nullptr;
    }
    header->tag = tag;
    header->size = size;
    header->magic = kBlockMagic;
    header->count = FindTag(tag);
    header->count->live++;
    g_live++;
    return header + 1;
}

void FreeRecord(void* block) {
    if (!block) {
        return;
    }
    std::lock_guard<SpinLock> hold(g_lock);
    ReleaseBlock(block);
}

void FreeRecordChain(void* first, size_t nextOffset) {
    if (!first) {
        return;
    }
    std::lock_guard<SpinLock> hold(g_lock);
    const size_t size = HeaderOf(first)->size;
    if (g_pendingCount == kMaxPendingChains) {
        TakeApartOldestChains(kMaxPendingChains / 2);
    }
    g_pending[g_pendingCount++] = {static_cast<char*>(first), nextOffset, size};
}

void* ResizeRecord(void* block, size_t size) {
    if (!block) {
        return nullptr;
    }
    std::lock_guard<SpinLock> hold(g_lock);
    BlockHeader* header = HeaderOf(block);
    if (InjectedFailure() || size > (size_t)1 << 40) {
        return nullptr;
    }
    size_t oldSize = header->size;
    BlockHeader* grown = static_cast<BlockHeader*>(realloc(header, sizeof(BlockHeader) + size));
    if (!grown) {
        return nullptr;
    }
    if (size > oldSize) {
        memset(reinterpret_cast<char*>(grown + 1) + oldSize, 0, size - oldSize);
    }
    grown->size = size;
    return grown + 1;
}

size_t RecordSize(const void* block) {
    if (!block) {
        return 0;
    }
    return HeaderOf(const_cast<void*>(block))->size;
}

char* CopyText(const char* text, const char* tag) {
    if (!text) {
        return nullptr;
    }
    size_t length = strlen(text);
    char* copy = static_cast<char*>(AllocRecord(length + 1, tag));
    if (copy) {
        memcpy(copy, text, length);
    }
    return copy;
}

char* CopyPaddedText(const char* text, const char* tag) {
    if (!text) {
        return nullptr;
    }
    size_t length = strlen(text);
    char* copy = static_cast<char*>(AllocRecord(length + 5, tag));
    if (copy) {
        memcpy(copy, text, length);
    }
    return copy;
}

void* DuplicateRecord(const void* block) {
    if (!block) {
        return nullptr;
    }
    const char* tag;
    size_t size;
    {
        std::lock_guard<SpinLock> hold(g_lock);
        BlockHeader* header = HeaderOf(const_cast<void*>(block));
        tag = header->tag;
        size = header->size;
    }
    void* copy = AllocRecord(size, tag);
    if (copy) {
        memcpy(copy, block, size);
    }
    return copy;
}

long LiveRecordCount() {
    std::lock_guard<SpinLock> hold(g_lock);
    TakeApartOldestChains(g_pendingCount);
    return g_live;
}

long LiveRecordCount(const char* tag) {
    std::lock_guard<SpinLock> hold(g_lock);
    TakeApartOldestChains(g_pendingCount);
    for (int i = 0; i < g_tagCount; i++) {
        if (strcmp(g_tags[i].tag, tag) == 0) {
            return g_tags[i].live;
        }
    }
    return 0;
}

void DescribeLiveRecords(char* out, size_t size) {
    if (!out || size == 0) {
        return;
    }
    std::lock_guard<SpinLock> hold(g_lock);
    TakeApartOldestChains(g_pendingCount);
    size_t used = 0;
    out[0] = '\0';
    for (int i = 0; i < g_tagCount && used + 1 < size; i++) {
        if (g_tags[i].live != 0) {
            int n = snprintf(out + used, size - used, "%s: %ld\n", g_tags[i].tag, g_tags[i].live);
            if (n < 0) {
                break;
            }
            used += (size_t)n;
        }
    }
}

void FailAllocationAfter(long countdown) {
    std::lock_guard<SpinLock> hold(g_lock);
    g_failCountdown = countdown;
}
