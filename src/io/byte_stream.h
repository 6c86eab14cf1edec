// The design stream: the one byte sink and source behind every reader and writer of design,
// template, symbol, cabinet, undo and recovery files and of the private clipboard. Typed values
// are stored big-endian. There is exactly one stream; a reader called inside another continues it.
#pragma once
#include <windows.h>

#include <cstdint>

constexpr int32_t kWriteBufferStep = 1048576;

struct ByteStream {
    HANDLE FileHandle;           // the open file of unbuffered transfers; owned by whoever opened it
    bool Buffered;               // transfers use Buffer
    uint8_t* Buffer;             // owned: the growing write buffer, or the loaded content of a file
    bool BufferLent;             // Buffer belongs to the caller of BeginWriteBufferInto
    int32_t Position;            // next byte of Buffer to write or read
    int32_t Capacity;            // allocated bytes of the write buffer
    int32_t GrowthStep;          // allocation step of the write buffer
    int32_t Size;                // bytes of loaded content (reading)
    bool ClipboardMode;          // transfers use ClipboardBuffer
    uint8_t* ClipboardBuffer;    // owned private clipboard content, kept from one copy to the next
    int32_t ClipboardPosition;   // bytes written while copying, next byte to read while pasting
    int32_t ClipboardSize;       // bytes of content in ClipboardBuffer; reads never pass it
    bool EndOfData;              // a read ran past the end of the data; never cleared by the stream
    bool WriteFailed;            // a write was dropped (memory exhausted or the file write failed)
    int32_t ReadVersion;         // format version of the file being read
    int16_t ReadSubVersion;      // the value after the version (2 in every file the program writes)
    int32_t WriteVersion;        // format version the writers produce

    // The private clipboard while a memory block is being read in its place.
    uint8_t* KeptClipboardBuffer;
    int32_t KeptClipboardSize;
    int32_t KeptClipboardPosition;
    bool KeptClipboardMode;
    bool ReadingMemoryBlock;
};

extern ByteStream g_Stream;

// Buffer management.

// Frees any previous buffer and makes later writes go to a new growing buffer (allocated by
// the first write). Clears WriteFailed. A writer that knows about how much it writes gives
// `expectedBytes`: when that is more than the usual step, the first block and each growth are of
// that size, so that a large file is not copied from block to block as it grows.
void BeginWriteBuffer(int32_t expectedBytes = 0);

// As BeginWriteBuffer, with writes going first to the caller's `block` of `capacity` bytes, which
// the stream never frees: a writer of many files of about one size keeps one block whose pages stay
// mapped. Writes beyond it continue in a buffer of the stream's own (the written bytes copied).
void BeginWriteBufferInto(uint8_t* block, int32_t capacity);

// Writes the buffered bytes to `file` in one write, frees the buffer and returns to unbuffered
// transfers. False when a write was dropped on the way or the file write failed (the file is
// then short); callers that cannot report a failure may ignore the result.
bool FlushWriteBuffer(HANDLE file);

// Writes `count` bytes over the file at `path`, made when missing, and ends the file after them.
// The file is written in place: no new file replaces it and it is not truncated first, which both
// make the file system write out at once what a later step overwrites anyway. A file that grows
// gets its new part first, so that a full disk fails the write while the old content is still
// whole (the file is then cut back to it). False when the file cannot be opened or a write
// failed; a file made by the call is then deleted.
bool WriteBytesOverFile(const char* path, const void* bytes, int32_t count);

// Makes a missing file at `path` hold `count` zero bytes, so that a later WriteBytesOverFile of
// about that size writes over room the file system has already given it instead of growing a new
// file, which takes several times as long. Nothing for a file that exists. False when the file
// existed or could not be made whole (a part made is deleted).
bool MakeFileRoom(const char* path, int32_t count);

// WriteBytesOverFile with the buffered bytes, which stay buffered, so that the same bytes can go
// to another file after it. False also when a write was dropped on the way into the buffer.
bool WriteBufferOverFile(const char* path);

// Frees the write buffer unwritten and returns to unbuffered transfers.
void DropWriteBuffer();

// Reads the whole open file into a new buffer that later reads come from. False when the buffer
// cannot be allocated or the file cannot be read whole; reads then come from the file handle.
bool LoadFileIntoBuffer(HANDLE file);
// The same into the caller's `block` of `capacity` bytes, which the stream never frees, when the
// file is smaller than it: a reader of many files of about one size keeps one block whose pages
// stay mapped. A larger file goes to a new buffer as in LoadFileIntoBuffer.
bool LoadFileIntoBlock(HANDLE file, uint8_t* block, int32_t capacity);

// Frees the read buffer and returns to unbuffered transfers.
void ReleaseReadBuffer();

// One read of a whole file through the stream. Opening `path` for shared reading clears
// EndOfData, makes the file the stream's FileHandle and loads it into the read buffer (see
// LoadFileIntoBuffer). Close, or leaving the scope on any path, releases the buffer, closes the
// file and clears FileHandle and EndOfData. A null path or a file that cannot be opened leaves
// the stream untouched and Opened() false.
//
// Given a `block` of `capacity` bytes, the file is loaded into it when it fits (LoadFileIntoBlock);
// BlockBytes then tells how many bytes of the file the block holds, and they stay there after Close.
class FileReadScope {
public:
    explicit FileReadScope(const char* path, uint8_t* block = nullptr, int32_t capacity = 0);
    ~FileReadScope() { Close(); }
    FileReadScope(const FileReadScope&) = delete;
    FileReadScope& operator=(const FileReadScope&) = delete;

    bool Opened() const { return file_ != INVALID_HANDLE_VALUE; }
    // Ends the read now (before a message is shown, say); later calls do nothing.
    void Close();
    // Bytes of the file loaded into the caller's block; -1 when it was not loaded there.
    int32_t BlockBytes() const { return blockBytes_; }

private:
    HANDLE file_;
    int32_t blockBytes_ = -1;
};

// Points the stream at a memory block of `size` bytes that the caller keeps owning: later reads
// come from it as from the clipboard. The private clipboard is put aside and comes back whole at
// EndMemoryBlockRead. Blocks do not nest.
void BeginMemoryBlockRead(const void* block, int32_t size);
void EndMemoryBlockRead();

// Tests: while set, every write to a file through the stream that needs more room on the disk
// (that reaches past the file's end) stores only part of its bytes and fails, as a write to a
// full disk does; a write over bytes the file already holds succeeds.
void SimulateFullDisk(bool full);

// Frees the private clipboard content (program exit, tests).
void FreeClipboardContent();

// Puts the stream back to idle: releases a read or write buffer, ends a memory-block read,
// clears the modes and EndOfData. The clipboard content is kept.
void ResetStream();

// Byte transfer.

// Writes `count` bytes to the selected target: the buffer when Buffered, else the clipboard
// when ClipboardMode, else FileHandle.
void StreamWrite(const void* bytes, int32_t count);

// Reads `count` bytes from the selected target. Returns true when all of them were read; a read
// past the end of the data sets EndOfData, copies nothing and leaves `destination` as it was.
bool StreamRead(void* destination, int32_t count);

// Skips `count` bytes as a read would (EndOfData when fewer remain).
bool StreamSkip(int32_t count);

// Position of the next transfer: Position when Buffered, ClipboardPosition in clipboard mode,
// else the current offset of `file`.
int32_t StreamPosition(HANDLE file);

// Bytes left to read from the selected target (0 at or past the end); readers check counts
// taken from a file against it before allocating.
int64_t StreamBytesLeft();

// Size of an open file; its position is unchanged. 0 for an invalid handle, and files of 2 GiB
// or more report INT32_MAX.
int32_t GetFileSize16(HANDLE file);

// Typed values, stored most significant byte first.
void StreamWriteInt16(int32_t value);
void StreamWriteUInt16(uint32_t value);
void StreamWriteInt32(int32_t value);
void StreamWriteUInt32(uint32_t value);
void StreamWriteFloat(float value);
void StreamWriteUInt8(uint8_t value);

// Each reads into `target` in machine order and returns the value. On a failed read `target`
// keeps what it held and that is returned; a null `target` reads nothing and returns 0.
int32_t StreamReadInt16(int16_t* target);
int32_t StreamReadUInt16(uint16_t* target);
int32_t StreamReadInt32(int32_t* target);
int32_t StreamReadUInt32(uint32_t* target);
float StreamReadFloat(float* target);
int32_t StreamReadUInt8(uint8_t* target);

// The same reads, returning the value (0 when the read failed), for fields read into locals.
int16_t ReadInt16Value();
int32_t ReadInt32Value();
float ReadFloatValue();
uint8_t ReadUInt8Value();

// Little-endian values inside byte images (exchange files, records kept as their memory image).
int16_t Little16At(const uint8_t* bytes);
int32_t Little32At(const uint8_t* bytes);
float LittleFloatAt(const uint8_t* bytes);
void PutLittle16(uint8_t* bytes, int16_t value);
void PutLittle32(uint8_t* bytes, int32_t value);
void PutLittleFloat(uint8_t* bytes, float value);

uint16_t SwapBytes16(uint16_t value);
uint32_t SwapBytes32(uint32_t value);
float SwapFloatBytes(uint32_t stored);

// Reads ReadVersion (int32) and ReadSubVersion (int16).
void ReadStreamHeader();
