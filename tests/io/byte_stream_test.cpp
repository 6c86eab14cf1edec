/*
 * Drives the global g_Stream through its modes: a growing write buffer, a block lent by the
 * caller, the clipboard, a memory block to read from and a bare file handle. The tests write typed
 * values, then check the bytes, the buffer's capacity and position, and the EndOfData and
 * WriteFailed flags. Because that state is shared, a test ends its run by releasing or flushing
 * the buffer and putting the mode flags back. Further tests write over existing files, make room
 * for missing ones and run a write beside the caller, with full disks and failed allocations
 * simulated.
 */
#include <gtest/gtest.h>

#include <windows.h>

#include <cstring>
#include <string>

#include "core/base/memory.h"
#include "io/byte_stream.h"
#include "io/side_file_write.h"
#include "io/stream_modes.h"
#include "io_fixture.h"
#include "support/test_files.h"

namespace {

class ByteStreamTest : public IoTest {};

TEST_F(ByteStreamTest, TypedValuesAreStoredBigEndianAndReadBack) {
    BeginCapture();
    StreamWriteInt16(0x1234);
    StreamWriteInt32(11500);
    StreamWriteFloat(1.0f);
    StreamWriteInt16(-2);
    StreamWriteUInt16(0xFFFE);
    StreamWriteInt32(-1003);
    StreamWriteUInt32(0xFFF0BDC0u);
    StreamWriteUInt8(7);
    std::string bytes = TakeWritten();
    // The values take 2 + 4 + 4 + 2 + 2 + 4 + 4 + 1 = 23 bytes, so nothing is stored between them:
    // no type tags and no padding.
    ASSERT_EQ(23u, bytes.size());
    EXPECT_EQ(std::string("\x12\x34", 2), bytes.substr(0, 2));
    // 11500 is 0x2CEC. The explicit length is needed because the literal starts with zero bytes,
    // which would otherwise end the string.
    EXPECT_EQ(std::string("\x00\x00\x2C\xEC", 4), bytes.substr(2, 4));
    EXPECT_EQ(std::string("\x3F\x80\x00\x00", 4), bytes.substr(6, 4));

    BeginRead(bytes, 11500);
    int16_t small = 0;
    int32_t whole = 0;
    float real = 0;
    uint16_t unsignedSmall = 0;
    uint32_t unsignedWhole = 0;
    uint8_t byte = 0;
    EXPECT_EQ(0x1234, StreamReadInt16(&small));
    EXPECT_EQ(11500, StreamReadInt32(&whole));
    EXPECT_EQ(1.0f, StreamReadFloat(&real));
    // -2 and 0xFFFE are stored as the same two bytes FF FE; only the reading call decides about
    // the sign. The reads must therefore follow the order and types of the writes.
    EXPECT_EQ(-2, StreamReadInt16(&small));
    EXPECT_EQ(0xFFFE, StreamReadUInt16(&unsignedSmall));
    EXPECT_EQ(-1003, StreamReadInt32(&whole));
    StreamReadUInt32(&unsignedWhole);
    EXPECT_EQ(0xFFF0BDC0u, unsignedWhole);
    EXPECT_EQ(7, StreamReadUInt8(&byte));
    // All 23 bytes are used up here, yet EndRead still reports no overrun, so a null target does
    // not even count as an attempt to read past the end.
    EXPECT_EQ(0, StreamReadInt32(nullptr)) << "a null target reads nothing";
    EXPECT_FALSE(EndRead());
}

TEST_F(ByteStreamTest, WriteBufferGrowsByThePendingWriteAndOneStep) {
    BeginWriteBuffer();
    StreamWrite("abc", 3);
    EXPECT_EQ(1048576, g_Stream.Capacity);
    EXPECT_EQ(3, g_Stream.Position);

    // Beginning again starts at position 0: the three bytes written before are not part of the
    // 2000000 checked below.
    BeginWriteBuffer();
    std::string big(2000000, 'x');
    StreamWrite(big.data(), (int32_t)big.size());
    // The new capacity is the old one plus the pending write plus one step: 1048576 + 2000000 +
    // 1048576 = 4097152. The extra step spares the next small write another growth.
    EXPECT_EQ(1048576 + 2000000 + 1048576, g_Stream.Capacity);
    EXPECT_EQ(2000000, g_Stream.Position);
    EXPECT_EQ(0, memcmp(g_Stream.Buffer, big.data(), big.size()));
    ReleaseReadBuffer();
}

TEST_F(ByteStreamTest, WriteBufferMadeForAnExpectedSizeTakesItWithoutGrowing) {
    // A size above the usual step is the first block and the step; one below it changes nothing.
    const struct {
        int32_t expected;
        int32_t firstBlock;
        int32_t afterOverrun;
    } cases[] = {{3000000, 3000000, 3000000 + 1 + 3000000}, {1000, 1048576, 1048576 + 1 + 1048576}};
    for (const auto& c : cases) {
        BeginWriteBuffer(c.expected);
        // The first write fills the block to its last byte, which must not make it grow. The
        // single byte after it does: 3000000 + 1 + 3000000 = 6000001 for the large case, 2097153
        // for the small one.
        std::string bytes(c.firstBlock, 'y');
        StreamWrite(bytes.data(), (int32_t)bytes.size());
        EXPECT_EQ(c.firstBlock, g_Stream.Capacity) << c.expected;
        StreamWrite("z", 1);
        EXPECT_EQ(c.afterOverrun, g_Stream.Capacity) << c.expected;
        EXPECT_EQ(c.firstBlock + 1, g_Stream.Position);
        EXPECT_EQ('z', g_Stream.Buffer[c.firstBlock]);
        ReleaseReadBuffer();
    }
    BeginWriteBuffer();
    StreamWrite("abc", 3);
    EXPECT_EQ(1048576, g_Stream.Capacity) << "a buffer begun without a size has the usual step";
    ReleaseReadBuffer();
}

TEST_F(ByteStreamTest, ReadPastTheEndStopsEveryLaterRead) {
    // Three bytes cannot fill an int32, and the read is refused as a whole instead of filling part
    // of the target.
    BeginRead(std::string("\x01\x02\x03", 3), 11500);
    int32_t value = 77;
    EXPECT_EQ(77, StreamReadInt32(&value)) << "the target keeps its value";
    EXPECT_TRUE(g_Stream.EndOfData);
    uint8_t byte = 9;
    EXPECT_FALSE(StreamRead(&byte, 1)) << "bytes that did exist are not read after the end";
    EXPECT_EQ(9, byte);
    // The three bytes are still unread, but after the end was hit the stream counts none as left.
    EXPECT_EQ(0, StreamBytesLeft());
    // EndRead passes on whether the run went past its end, so a caller can check once after a
    // series of reads.
    EXPECT_TRUE(EndRead());
}

TEST_F(ByteStreamTest, BufferedTransfersWinOverTheClipboard) {
    // Both modes are on at once. The value has to land in the write buffer, and no clipboard
    // buffer may be made for it.
    g_Stream.ClipboardMode = true;
    BeginWriteBuffer();
    StreamWriteInt32(5);
    EXPECT_EQ(4, g_Stream.Position);
    EXPECT_EQ(nullptr, g_Stream.ClipboardBuffer);
    ReleaseReadBuffer();
    g_Stream.ClipboardMode = false;
}

TEST_F(ByteStreamTest, ClipboardHoldsExactlyTheLastCopy) {
    ModeScope clipboard(&g_Stream.ClipboardMode);
    // Setting the position to 0 is what starts a new copy, and further down also a paste; the
    // writes after it append.
    g_Stream.ClipboardPosition = 0;
    StreamWriteInt32(1);
    StreamWriteInt32(2);
    EXPECT_EQ(8, g_Stream.ClipboardSize);

    g_Stream.ClipboardPosition = 0;  // a second copy replaces the first
    StreamWriteInt16(3);
    // The size follows the newest copy, 2 bytes, although 8 were there before. Otherwise a paste
    // could run on into the remains of the older copy.
    EXPECT_EQ(2, g_Stream.ClipboardSize);
    EXPECT_EQ(1, LiveRecordCount("ClipboardBuffer"));

    g_Stream.ClipboardPosition = 0;  // paste
    int16_t small = 0;
    EXPECT_EQ(3, StreamReadInt16(&small));
    // The two bytes of the copy are used up, so this read finds nothing and returns the target's
    // old value.
    int32_t past = -5;
    EXPECT_EQ(-5, StreamReadInt32(&past)) << "nothing is read beyond the clipboard content";
    EXPECT_TRUE(g_Stream.EndOfData);
}

TEST_F(ByteStreamTest, MemoryBlockReadGivesTheClipboardBack) {
    {
        // The inner scope switches the clipboard mode off again before the block read begins,
        // which is why the flag is expected to be false once that read has ended.
        ModeScope clipboard(&g_Stream.ClipboardMode);
        g_Stream.ClipboardPosition = 0;
        StreamWriteInt32(0x11223344);
    }
    uint8_t* clipboard = g_Stream.ClipboardBuffer;

    // Big-endian content: the first four bytes are the int32 42 and the last two the int16 1,
    // which uses up the block exactly.
    const uint8_t block[6] = {0, 0, 0, 42, 0, 1};
    BeginMemoryBlockRead(block, sizeof block);
    EXPECT_EQ(42, ReadInt32Value());
    EXPECT_EQ(1, ReadInt16Value());
    EXPECT_EQ(0, ReadInt16Value()) << "the block's end is the end of the data";
    EXPECT_TRUE(g_Stream.EndOfData);
    StreamWriteInt32(1);  // a lent block is never written
    EndMemoryBlockRead();

    EXPECT_FALSE(g_Stream.ClipboardMode);
    // The same pointer and the size of one int32 show that the clipboard was set aside during the
    // block read, not freed or copied.
    EXPECT_EQ(clipboard, g_Stream.ClipboardBuffer);
    ASSERT_EQ(4, g_Stream.ClipboardSize);
    // A set EndOfData stops every later read, so the flags left from the block are cleared by hand
    // before the paste.
    g_Stream.EndOfData = false;
    g_Stream.WriteFailed = false;
    ModeScope paste(&g_Stream.ClipboardMode);
    g_Stream.ClipboardPosition = 0;
    EXPECT_EQ(0x11223344, ReadInt32Value());
}

TEST_F(ByteStreamTest, WholeFileRunsGoThroughOneWriteAndOneRead) {
    std::string folder = MakeTempFolder("stream");
    std::string path = folder + "\\run.bin";
    HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    ASSERT_NE(INVALID_HANDLE_VALUE, file);
    g_Stream.WriteVersion = 11500;
    BeginWriteBuffer();
    StreamWriteInt32(11500);
    StreamWriteInt16(2);
    StreamWriteFloat(2.5f);
    // The flush writes the buffer to the handle and also releases it, so no ReleaseReadBuffer
    // follows here.
    EXPECT_TRUE(FlushWriteBuffer(file));
    EXPECT_EQ(nullptr, g_Stream.Buffer);
    CloseHandle(file);
    // Four bytes of version, two of sub-version and four of float; 2.5f is 0x40200000.
    EXPECT_EQ(std::string("\x00\x00\x2C\xEC\x00\x02\x40\x20\x00\x00", 10), ReadFileBytes(path));

    file = CreateFileA(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(INVALID_HANDLE_VALUE, file);
    ASSERT_TRUE(LoadFileIntoBuffer(file));
    ReadStreamHeader();
    EXPECT_EQ(11500, g_Stream.ReadVersion);
    EXPECT_EQ(2, g_Stream.ReadSubVersion);
    // The header took 4 + 2 bytes, so the position is 6 of 10 and only the float is left to read.
    EXPECT_EQ(6, StreamPosition(file));
    EXPECT_EQ(10, GetFileSize16(file));
    EXPECT_EQ(2.5f, ReadFloatValue());
    ReleaseReadBuffer();

    // The same file read straight through its handle stops cleanly at its end too.
    SetFilePointer(file, 0, nullptr, FILE_BEGIN);
    g_Stream.FileHandle = file;
    EXPECT_EQ(11500, ReadInt32Value());
    EXPECT_EQ(6, StreamBytesLeft());
    char rest[8] = "unread";
    // Only 6 bytes remain after the version, so a request for 8 is refused whole and the array
    // keeps its text.
    EXPECT_FALSE(StreamRead(rest, 8));
    EXPECT_STREQ("unread", rest);
    EXPECT_TRUE(g_Stream.EndOfData);
    // The global handle is cleared before the file is closed, so that no later stream call uses a
    // closed handle.
    g_Stream.FileHandle = nullptr;
    CloseHandle(file);
    RemoveFolderTree(folder);
}

TEST_F(ByteStreamTest, WritingOverAFileLeavesExactlyTheNewBytesOrOnAFullDiskTheOldOnes) {
    const std::string folder = MakeTempFolder("stream");
    const std::string path = folder + "\\over.bin";
    struct Case {
        const char* what;
        const char* before;  // null: no file
        const char* bytes;
        bool fullDisk;
        bool written;
        const char* after;   // null: no file
    } cases[] = {
        {"a new file", nullptr, "snapshot", false, true, "snapshot"},
        {"the same size", "abcdefgh", "snapshot", false, true, "snapshot"},
        {"a smaller one ends where the bytes end", "a longer old snapshot", "short", false, true, "short"},
        {"a larger one", "old", "a larger snapshot", false, true, "a larger snapshot"},
        {"nothing at all", "old", "", false, true, ""},
        // On a full disk only room the file does not hold yet is refused.
        {"a larger one on a full disk", "old snapshot", "a larger snapshot", true, false, "old snapshot"},
        {"a new file on a full disk", nullptr, "snapshot", true, false, nullptr},
        {"a smaller one on a full disk", "a longer old snapshot", "short", true, true, "short"},
    };
    for (const Case& c : cases) {
        // Each case starts without a file; one is written only when the case names earlier
        // content. Null means no file, while an empty string means an empty one.
        DeleteFileA(path.c_str());
        if (c.before) {
            WriteFileBytes(path, c.before);
        }
        SimulateFullDisk(c.fullDisk);
        // "a larger snapshot" has 17 bytes and "old snapshot" 12, so on the full disk the missing
        // 5 are refused and the old 12 must remain whole. "short" fits into the 21 bytes already
        // held and goes through.
        const bool written = WriteBytesOverFile(path.c_str(), c.bytes, (int32_t)strlen(c.bytes));
        // The simulation ends before the checks, because the next case has to write its earlier
        // content to disk.
        SimulateFullDisk(false);
        EXPECT_EQ(c.written, written) << c.what;
        EXPECT_EQ(c.after != nullptr, GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES) << c.what;
        if (c.after) {
            EXPECT_EQ(c.after, ReadFileBytes(path)) << c.what;
        }
    }
    // The buffered bytes go to one file after another and stay buffered.
    const std::string copy = folder + "\\copy.bin";
    WriteFileBytes(copy, "an old copy of another size");
    BeginWriteBuffer();
    StreamWriteInt32(11500);
    // Unlike FlushWriteBuffer, this leaves the buffer in place, so the same four bytes can go to a
    // second file and the test has to release them itself.
    EXPECT_TRUE(WriteBufferOverFile(path.c_str()));
    EXPECT_TRUE(WriteBufferOverFile(copy.c_str()));
    ReleaseReadBuffer();
    EXPECT_EQ(std::string("\x00\x00\x2C\xEC", 4), ReadFileBytes(path));
    EXPECT_EQ(std::string("\x00\x00\x2C\xEC", 4), ReadFileBytes(copy));
    // A missing folder is not created; the write just returns false.
    EXPECT_FALSE(WriteBytesOverFile((folder + "\\no folder\\x.bin").c_str(), "x", 1));
    RemoveFolderTree(folder);
}

TEST_F(ByteStreamTest, RoomMadeForAMissingFileIsZerosThatAWriteOverItEndsAtItsBytes) {
    const std::string folder = MakeTempFolder("stream");
    const std::string path = folder + "\\room.bin";
    struct Case {
        const char* what;
        const char* before;  // null: no file
        int32_t room;
        bool fullDisk;
        bool made;
        size_t size;  // of the file after it; 0 with no file
    } cases[] = {
        {"a missing file", nullptr, 1000, false, true, 1000},
        // More than one block of zeros is written.
        {"a room of several blocks", nullptr, 600001, false, true, 600001},
        {"a file that exists is left alone", "old", 1000, false, false, 3},
        {"no room on a full disk", nullptr, 1000, true, false, 0},
        {"nothing to make", nullptr, 0, false, false, 0},
    };
    for (const Case& c : cases) {
        DeleteFileA(path.c_str());
        if (c.before) {
            WriteFileBytes(path, c.before);
        }
        SimulateFullDisk(c.fullDisk);
        EXPECT_EQ(c.made, MakeFileRoom(path.c_str(), c.room)) << c.what;
        SimulateFullDisk(false);
        // With no file this gives an empty string, which is why the cases without a file expect
        // size 0.
        const std::string bytes = ReadFileBytes(path);
        EXPECT_EQ(c.size, bytes.size()) << c.what;
        // Only room that was made is checked for zeros; the file left alone still holds its own
        // bytes.
        if (c.made) {
            EXPECT_EQ(std::string::npos, bytes.find_first_not_of('\0')) << c.what;
        }
    }
    // The bytes written over the room are all the file then holds.
    DeleteFileA(path.c_str());
    // The 4096 bytes of room are larger than the 8 written next, so leftover zeros would show in
    // the comparison.
    ASSERT_TRUE(MakeFileRoom(path.c_str(), 4096));
    EXPECT_TRUE(WriteBytesOverFile(path.c_str(), "snapshot", 8));
    EXPECT_EQ("snapshot", ReadFileBytes(path));
    EXPECT_FALSE(MakeFileRoom((folder + "\\no folder\\x.bin").c_str(), 10));
    RemoveFolderTree(folder);
}

TEST_F(ByteStreamTest, AWriteBesideTheCallerIsWholeOnceFinishedAndANewOneFinishesTheLast) {
    const std::string folder = MakeTempFolder("stream");
    const std::string first = folder + "\\first.bin", second = folder + "\\second.bin";
    WriteFileBytes(first, "an older and longer content");
    StartSideFileWrite(first.c_str(), reinterpret_cast<const uint8_t*>("first"), 5);
    // Null bytes with a size ask for room instead of content. Starting this write first finishes
    // the pending one, so the next FinishSideFileWrite answers for the second file only.
    StartSideFileWrite(second.c_str(), nullptr, 300000);
    EXPECT_EQ("first", ReadFileBytes(first)) << "the first write was finished before the second began";
    EXPECT_TRUE(FinishSideFileWrite());
    EXPECT_EQ(300000u, ReadFileBytes(second).size());
    EXPECT_FALSE(FinishSideFileWrite()) << "nothing started since";
    StartSideFileWrite(second.c_str(), nullptr, 10);
    EXPECT_FALSE(FinishSideFileWrite()) << "no room is made for a file that exists";
    // Starting gives no result. That the folder is missing is learned only from the finishing
    // call.
    StartSideFileWrite((folder + "\\no folder\\x.bin").c_str(), reinterpret_cast<const uint8_t*>("x"), 1);
    EXPECT_FALSE(FinishSideFileWrite());
    RemoveFolderTree(folder);
}

// Writes a run of every typed value and some raw bytes, then flushes what the stream buffered to a
// new file and returns the file's bytes.
std::string WrittenRun(const std::string& folder, const char* name, bool unbuffered, uint8_t* lent,
                       int32_t lentSize) {
    const std::string path = folder + "\\" + name;
    HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    EXPECT_NE(INVALID_HANDLE_VALUE, file);
    if (unbuffered) {
        // With a file handle and no buffer, nothing has to be flushed at the end.
        g_Stream.FileHandle = file;  // each value its own write to the file
    } else if (lent) {
        BeginWriteBufferInto(lent, lentSize);
    } else {
        BeginWriteBuffer();
    }
    for (int32_t i = 0; i < 40; i++) {
        StreamWriteInt16(0x1234 - i);
        StreamWriteUInt8((uint8_t)(0xF0 + i));
        StreamWriteInt32(-1003 * i);
        StreamWriteFloat(1.5f * (float)i - 7.25f);
        StreamWriteUInt16(0xFFFEu - (uint32_t)i);
        StreamWriteUInt32(0xFFF0BDC0u + (uint32_t)i);
        // The raw part is 0 to 3 bytes long in turn, so it covers empty writes and shifts where
        // later values fall in the buffer.
        StreamWrite("abc", i % 4);
    }
    bool written = true;
    if (unbuffered) {
        g_Stream.FileHandle = nullptr;
    } else {
        written = FlushWriteBuffer(file);
    }
    EXPECT_TRUE(written) << name;
    // A flush must also end the loan of the caller's block, or the next run would start with a
    // block that may be gone.
    EXPECT_FALSE(g_Stream.BufferLent) << name;
    CloseHandle(file);
    return ReadFileBytes(path);
}

TEST_F(ByteStreamTest, BufferedAndLentWritesGiveTheBytesOfValueByValueWrites) {
    const std::string folder = MakeTempFolder("stream");
    const std::string byValue = WrittenRun(folder, "values.bin", true, nullptr, 0);
    // Each round writes 17 bytes of typed values, and the raw bytes add 0 + 1 + 2 + 3 in every
    // four rounds: 680 + 60 = 740.
    ASSERT_EQ(40u * 17 + 60, byValue.size());
    // The first round in full: 0x1234, 0xF0, the int32 0, -7.25f as C0 E8 00 00, 0xFFFE and
    // 0xFFF0BDC0, with no raw bytes after them.
    EXPECT_EQ(std::string("\x12\x34\xF0\x00\x00\x00\x00\xC0\xE8\x00\x00\xFF\xFE\xFF\xF0\xBD\xC0", 17),
              byValue.substr(0, 17));
    EXPECT_EQ(byValue, WrittenRun(folder, "buffer.bin", false, nullptr, 0));
    // A lent block that holds the run, and ones that run out inside a value and between two: the
    // rest goes on in a buffer of the stream's own, and the caller's block is never freed.
    for (int32_t size : {4096, 1, 2, 3, 301}) {
        SCOPED_TRACE(size);
        std::string block(size, '#');
        const std::string lent = WrittenRun(folder, "lent.bin", false, reinterpret_cast<uint8_t*>(&block[0]), size);
        EXPECT_EQ(byValue, lent);
        if (size > (int32_t)byValue.size()) {
            EXPECT_EQ(byValue, block.substr(0, byValue.size())) << "the run was built in the block";
        }
    }
    RemoveFolderTree(folder);
}

TEST_F(ByteStreamTest, ExhaustedMemoryIsReportedByTheFlush) {
    std::string folder = MakeTempFolder("stream");
    std::string path = folder + "\\short.bin";
    HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    ASSERT_NE(INVALID_HANDLE_VALUE, file);

    BeginWriteBuffer();
    StreamWriteInt32(1);
    // Set only now, when the first block exists and holds a value, so that the failure hits the
    // growth: 1100000 bytes do not fit into the 1048576.
    FailAllocationAfter(1);
    std::string big(1100000, 'x');
    StreamWrite(big.data(), (int32_t)big.size());  // the growth fails
    FailAllocationAfter(0);
    // If this value were kept it would follow the 1 directly, and the file would look whole while
    // a million bytes were missing from its middle.
    StreamWriteInt32(2);                           // and nothing after the hole is kept
    EXPECT_TRUE(g_Stream.WriteFailed);
    EXPECT_FALSE(FlushWriteBuffer(file));
    CloseHandle(file);
    // The file still gets the bytes from before the failure, so a caller must go by the flush's
    // false result and not by the file being there.
    EXPECT_EQ(std::string("\x00\x00\x00\x01", 4), ReadFileBytes(path));
    RemoveFolderTree(folder);
}

bool ReadWithInsertMode(bool leaveEarly) {
    // The returned flag is read before the scope's destructor runs, so the function can report
    // true while its caller finds the flag false again.
    ModeScope insert(&g_Modes.InsertMode);
    if (leaveEarly) {
        return false;
    }
    return g_Modes.InsertMode;
}

TEST_F(ByteStreamTest, ModeScopesGiveTheirFlagBackOnEveryPath) {
    EXPECT_TRUE(ReadWithInsertMode(false));
    EXPECT_FALSE(g_Modes.InsertMode);
    EXPECT_FALSE(ReadWithInsertMode(true));
    EXPECT_FALSE(g_Modes.InsertMode);

    g_Modes.KeepFreshSerials = true;
    {
        ModeScope nested(&g_Modes.KeepFreshSerials);
        // The scopes end in reverse order: this one gives back the true set by the scope before
        // it, which then gives back the true from outside.
        ModeScope cleared(&g_Modes.KeepFreshSerials, false);
        EXPECT_FALSE(g_Modes.KeepFreshSerials);
    }
    EXPECT_TRUE(g_Modes.KeepFreshSerials) << "a scope restores the value it found";
}

} // namespace
