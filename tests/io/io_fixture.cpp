// Set-up shared by the io tests.
#include "io_fixture.h"

#include <cstring>

#include "core/base/memory.h"
#include "core/records/texture_names.h"
#include "io/byte_stream.h"
#include "io/old_side_records.h"
#include "io/stream_modes.h"
#include "support/test_stream.h"

// Gives each io test a clean stream and lets it write to memory or read from a string.
// BeginCapture and TakeWritten enclose writing; BeginRead and EndRead enclose reading. Both pairs
// share g_Stream and its one buffer, so a capture must be taken before a read begins.
void IoTest::SetUp() {
    DesignTest::SetUp();
    ResetStream();
    g_Modes = {};
}

void IoTest::TearDown() {
    ResetStream();
    FreeClipboardContent();
    FreeOldSideRecords(nullptr);
    g_Modes = {};
    FreeTextureNames();
    DesignTest::TearDown();
}

void IoTest::BeginCapture() {
    g_Stream.WriteVersion = 11500;
    BeginWriteBuffer();
}

// Position marks the end of what was written. Without a buffer the result is an empty string.
std::string IoTest::TakeWritten() {
    std::string bytes;
    if (g_Stream.Buffer) {
        bytes.assign(reinterpret_cast<const char*>(g_Stream.Buffer), (size_t)g_Stream.Position);
    }
    ReleaseReadBuffer();
    return bytes;
}

void IoTest::BeginRead(const std::string& bytes, int32_t version) {
    // The stream reads a private copy, as it reads a loaded file.
    readBytes_ = bytes;
    ReleaseReadBuffer();
    // The extra byte keeps the allocation above zero for empty input; Size leaves it out, so it
    // does not count as data.
    g_Stream.Buffer = static_cast<uint8_t*>(AllocRecord(bytes.size() + 1, "StreamBuffer"));
    memcpy(g_Stream.Buffer, bytes.data(), bytes.size());
    g_Stream.Buffered = true;
    g_Stream.Position = 0;
    g_Stream.Size = (int32_t)bytes.size();
    g_Stream.EndOfData = false;
    g_Stream.ReadVersion = version;
}

bool IoTest::EndRead() {
    // Noted before the flag is cleared for the next read.
    bool ranOut = g_Stream.EndOfData;
    ReleaseReadBuffer();
    g_Stream.EndOfData = false;
    return ranOut;
}

std::string BigEndian16(int32_t value) {
    return Be16(value);
}

std::string BigEndian32(int32_t value) {
    return Be32(value);
}

std::string BigEndianFloat(float value) {
    return BeFloat(value);
}

std::string HexBytes(const std::string& bytes) {
    return HexDump(bytes);
}
