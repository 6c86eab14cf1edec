// Compaction of an AVI file's movie-list header (see avi_header_compaction.h). All values are
// little-endian 32-bit words at byte offsets of the RIFF file.
#include "exchange/avi_header_compaction.h"

#include <cstdint>
#include <cstdio>

namespace {

// The header list's size sits after "RIFF", the RIFF size, "AVI " and "LIST".
constexpr long kHeaderListSizeAt = 16;
constexpr long kIndexEntrySize = 16;

bool ReadWord(FILE* file, long at, uint32_t* value) {
    uint8_t b[4] = {};
    if (fseek(file, at, SEEK_SET) != 0 || fread(b, 1, 4, file) != 4) {
        return false;
    }
    *value = (uint32_t)b[0] | ((uint32_t)b[1] << 8) | ((uint32_t)b[2] << 16) | ((uint32_t)b[3] << 24);
    return true;
}

bool WriteWord(FILE* file, long at, uint32_t value) {
    const uint8_t b[4] = {(uint8_t)value, (uint8_t)(value >> 8), (uint8_t)(value >> 16), (uint8_t)(value >> 24)};
    return fseek(file, at, SEEK_SET) == 0 && fwrite(b, 1, 4, file) == 4;
}

void Compact(FILE* file) {
    uint32_t headerSize = 0, fillerSize = 0;
    if (!ReadWord(file, kHeaderListSizeAt, &headerSize) || !ReadWord(file, 24 + (long)headerSize, &fillerSize) ||
        fillerSize != 0) {
        return;
    }
    const long s = (long)headerSize;
    uint32_t listId = 0, moviSize = 0, listType = 0;
    if (!ReadWord(file, 28 + s, &listId) || !ReadWord(file, 32 + s, &moviSize) || !ReadWord(file, 36 + s, &listType)) {
        return;
    }
    long padding = 0;
    for (uint32_t word = 0; ReadWord(file, 40 + s + padding, &word) && word == 0;) {
        padding += 4;
    }
    if ((uint32_t)padding > moviSize) {
        return;
    }
    WriteWord(file, 24 + s, (uint32_t)padding);
    for (long at = 28 + s; at < 40 + s; at += 4) {
        WriteWord(file, at, 0);
    }
    const long moviAt = 28 + s + padding;
    WriteWord(file, moviAt, listId);
    WriteWord(file, moviAt + 4, moviSize - (uint32_t)padding);
    WriteWord(file, moviAt + 8, listType);
    const long indexAt = moviAt + (long)(moviSize - (uint32_t)padding) + 8;
    uint32_t indexSize = 0, firstOffset = 0;
    // The index chunk: its id, its size, then entries of id, flags, offset, size.
    if (!ReadWord(file, indexAt + 4, &indexSize) || !ReadWord(file, indexAt + 16, &firstOffset)) {
        return;
    }
    const uint32_t shift = firstOffset - 4;
    for (long entry = indexAt + 8; entry + kIndexEntrySize <= indexAt + 8 + (long)indexSize; entry += kIndexEntrySize) {
        uint32_t offset = 0;
        if (!ReadWord(file, entry + 8, &offset)) {
            return;
        }
        WriteWord(file, entry + 8, offset - shift);
    }
}

} // namespace

void CompactAviMoviHeader(const char* path) {
    FILE* file = path ? fopen(path, "r+b") : nullptr;
    if (!file) {
        return;
    }
    Compact(file);
    fclose(file);
}
