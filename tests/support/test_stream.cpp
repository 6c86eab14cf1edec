/*
 * Runs the design stream in memory, either collecting what writers produce or feeding a reader
 * bytes as if from a loaded file. Both ways use the one global g_Stream and begin by resetting it,
 * so a second run must not start before the first has been ended.
 */
#include "support/test_stream.h"

#include <cstdio>
#include <cstring>

#include "core/base/memory.h"
#include "io/byte_stream.h"

void BeginStreamCapture(int32_t version) {
    ResetStream();
    g_Stream.WriteVersion = version;
    BeginWriteBuffer();
}

std::string TakeStreamCapture() {
    std::string bytes;
    if (g_Stream.Buffer) {
        bytes.assign(reinterpret_cast<const char*>(g_Stream.Buffer), (size_t)g_Stream.Position);
    }
    // The bytes are copied out before the reset, which gives up the buffer.
    ResetStream();
    return bytes;
}

void BeginStreamRead(const std::string& bytes, int32_t version) {
    ResetStream();
    // The reader gets its own copy, as it gets the content of a loaded file.
    g_Stream.Buffer = static_cast<uint8_t*>(AllocRecord(bytes.size() + 1, "StreamBuffer"));
    memcpy(g_Stream.Buffer, bytes.data(), bytes.size());
    g_Stream.Buffered = true;
    g_Stream.Position = 0;
    // Size counts the data alone; the buffer is one byte longer, so even an empty string allocates
    // something.
    g_Stream.Size = (int32_t)bytes.size();
    g_Stream.ReadVersion = version;
}

bool EndStreamRead() {
    // Read before the reset, which puts the flag back.
    const bool damaged = g_Stream.EndOfData;
    ResetStream();
    return damaged;
}

std::string Be16(int32_t value) {
    std::string bytes(2, '\0');
    bytes[0] = (char)(value >> 8);
    bytes[1] = (char)value;
    return bytes;
}

std::string Be32(int32_t value) {
    std::string bytes(4, '\0');
    for (int i = 0; i < 4; i++) {
        // The highest byte goes first: 1000 becomes 00 00 03 E8.
        bytes[i] = (char)((uint32_t)value >> (24 - 8 * i));
    }
    return bytes;
}

std::string BeFloat(float value) {
    int32_t bits;
    memcpy(&bits, &value, 4);
    return Be32(bits);
}

std::string HexDump(const std::string& bytes) {
    std::string out;
    char cell[4];
    // As unsigned char, a byte of 0xFF prints as FF; a negative char would widen to FFFFFFFF and
    // be cut short in the cell.
    for (unsigned char byte : bytes) {
        snprintf(cell, sizeof cell, "%02X ", byte);
        out += cell;
    }
    return out;
}
