// The one zeroing allocator of the design model. Every block carries a tag; live blocks are
// counted per tag so that tests can prove that freeing a design releases everything it owned.
#pragma once
#include <cstddef>

// Returns `size` zeroed bytes, or null when memory is exhausted (or an injected failure fires).
// `tag` must be a string literal: it is kept, not copied. The caller owns the block.
void* AllocRecord(size_t size, const char* tag);

// Releases a block from AllocRecord or ResizeRecord; null is ignored.
void FreeRecord(void* block);

// Releases a chain of such blocks, each holding the address of the next at byte `nextOffset` (a
// null address ends it), as FreeRecord one by one would, under one hold of the allocator's lock.
void FreeRecordChain(void* first, size_t nextOffset);

// Grows or shrinks a block, keeping its tag and contents; new bytes are zero. Null on failure,
// in which case the old block stays valid.
void* ResizeRecord(void* block, size_t size);

// The size a block was allocated or last resized with; 0 for null.
size_t RecordSize(const void* block);

// Copies a NUL-terminated text into a new block of exactly its length plus one.
char* CopyText(const char* text, const char* tag);

// Copies a NUL-terminated text into a new block of its length plus five: the texts of objects
// and their kind records keep four spare bytes after the terminator. Null for null.
char* CopyPaddedText(const char* text, const char* tag);

// A new block with the same tag, size and bytes as `block` (a record copied whole, pointers and
// all: only for records that own nothing). Null for null or when out of memory.
void* DuplicateRecord(const void* block);

template <typename T> T* AllocRecordOf(const char* tag) {
    return static_cast<T*>(AllocRecord(sizeof(T), tag));
}

// Live block counts, for tests: all tags, or one tag (compared by text).
long LiveRecordCount();
long LiveRecordCount(const char* tag);

// Writes one line per tag with live blocks to `out` (at most `size` bytes, NUL-terminated).
void DescribeLiveRecords(char* out, size_t size);

// Test hook: the allocation numbered `countdown` from now fails (1 = the next one); 0 disables.
void FailAllocationAfter(long countdown);
