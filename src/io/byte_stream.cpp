// The design stream: target selection, the growing write buffer, bounds-checked reads and the
// big-endian typed values, and the little-endian values of byte images.
#include "io/byte_stream.h"

#include <climits>
#include <cstring>

#include "core/base/memory.h"
#include "io/stream_modes.h"
#include "io/write_room.h"

ByteStream g_Stream = [] {
    ByteStream stream = {};
    stream.GrowthStep = kWriteBufferStep;
    return stream;
}();

StreamModes g_Modes = {};

namespace {

bool g_diskFull = false;

bool FileOffsets(HANDLE file, int64_t* offset, int64_t* size) {
    LARGE_INTEGER zero = {};
    LARGE_INTEGER current = {};
    LARGE_INTEGER total = {};
    if (!file || file == INVALID_HANDLE_VALUE || !SetFilePointerEx(file, zero, &current, FILE_CURRENT) ||
        !GetFileSizeEx(file, &total)) {
        return false;
    }
    *offset = current.QuadPart;
    *size = total.QuadPart;
    return true;
}

// One write of `count` bytes to a file at its file pointer; false when not all of them were
// written. On a full disk only a write that needs more room fails: one over bytes the file holds
// already reuses their room.
bool WriteToFile(HANDLE file, const void* bytes, int32_t count) {
    DWORD done = 0;
    int64_t offset = 0;
    int64_t size = 0;
    if (g_diskFull && (!FileOffsets(file, &offset, &size) || offset + count > size)) {
        WriteFile(file, bytes, (DWORD)(count / 2), &done, nullptr);
        return false;
    }
    return WriteFile(file, bytes, (DWORD)count, &done, nullptr) && done == (DWORD)count;
}

bool MoveFilePointer(HANDLE file, int64_t offset) {
    LARGE_INTEGER to = {};
    to.QuadPart = offset;
    return SetFilePointerEx(file, to, nullptr, FILE_BEGIN) != 0;
}

// The file's end put at `size` bytes.
bool CutFile(HANDLE file, int64_t size) {
    return MoveFilePointer(file, size) && SetEndOfFile(file);
}

// `count` bytes written at `offset`.
bool WriteToFileAt(HANDLE file, int64_t offset, const uint8_t* bytes, int64_t count) {
    return count <= 0 || (MoveFilePointer(file, offset) && WriteToFile(file, bytes, (int32_t)count));
}

// Frees the buffer unless it is lent by the writer's caller.
void DropBuffer() {
    ByteStream& s = g_Stream;
    if (!s.BufferLent) {
        FreeRecord(s.Buffer);
    }
    s.Buffer = nullptr;
    s.BufferLent = false;
}

// A buffer of `size` bytes holding what was written so far; a lent buffer is left to its owner.
void* GrownBuffer(size_t size) {
    ByteStream& s = g_Stream;
    if (!s.BufferLent) {
        return ResizeRecord(s.Buffer, size);
    }
    void* own = AllocRecord(size, "StreamBuffer");
    if (own) {
        memcpy(own, s.Buffer, (size_t)s.Position);
        s.BufferLent = false;
    }
    return own;
}

void WriteToBuffer(const void* bytes, int32_t count) {
    ByteStream& s = g_Stream;
    if (!s.Buffer) {
        s.Buffer = static_cast<uint8_t*>(AllocRecord((size_t)s.GrowthStep, "StreamBuffer"));
        if (!s.Buffer) {
            s.WriteFailed = true;
            return;
        }
        s.Capacity = s.GrowthStep;
    }
    if ((int64_t)s.Position + count > s.Capacity) {
        // Grow by the pending write plus a whole step, so that a run of small writes after a
        // growth does not reallocate again at once.
        int64_t grown = (int64_t)s.Capacity + count + s.GrowthStep;
        void* bigger = grown <= INT32_MAX ? GrownBuffer((size_t)grown) : nullptr;
        if (!bigger) {
            // The bytes are dropped, and every later write with them: a file with a hole in it
            // would read back as a different design.
            s.WriteFailed = true;
            return;
        }
        s.Buffer = static_cast<uint8_t*>(bigger);
        s.Capacity = (int32_t)grown;
    }
    memcpy(s.Buffer + s.Position, bytes, (size_t)count);
    s.Position += count;
}

void WriteToClipboard(const void* bytes, int32_t count) {
    ByteStream& s = g_Stream;
    if (s.ClipboardPosition == 0) {
        // A new copy replaces the previous content.
        FreeRecord(s.ClipboardBuffer);
        s.ClipboardSize = 0;
        s.ClipboardBuffer = static_cast<uint8_t*>(AllocRecord((size_t)count, "ClipboardBuffer"));
        if (!s.ClipboardBuffer) {
            s.WriteFailed = true;
            return;
        }
    } else {
        int64_t grown = (int64_t)s.ClipboardPosition + count;
        void* bigger = grown <= INT32_MAX ? ResizeRecord(s.ClipboardBuffer, (size_t)grown) : nullptr;
        if (!bigger) {
            s.WriteFailed = true;
            return;
        }
        s.ClipboardBuffer = static_cast<uint8_t*>(bigger);
    }
    memcpy(s.ClipboardBuffer + s.ClipboardPosition, bytes, (size_t)count);
    s.ClipboardPosition += count;
    s.ClipboardSize = s.ClipboardPosition;
}

// Room for `count` more bytes in the write buffer as it stands: a typed value is then stored in
// place, byte by byte, instead of going through StreamWrite and a copy of a few bytes (a large
// object writes millions of values).
uint8_t* BufferRoom(int32_t count) {
    ByteStream& s = g_Stream;
    if (!s.Buffered || !s.Buffer || s.WriteFailed || s.Capacity - s.Position < count) {
        return nullptr;
    }
    uint8_t* room = s.Buffer + s.Position;
    s.Position += count;
    return room;
}

void WriteBigEndian(uint32_t value, int width) {
    if (uint8_t* room = BufferRoom(width)) {
        if (width == 4) {
            const uint32_t swapped = SwapBytes32(value);
            memcpy(room, &swapped, 4);
        } else {
            for (int i = 0; i < width; i++) {
                room[i] = (uint8_t)(value >> (8 * (width - 1 - i)));
            }
        }
        return;
    }
    uint8_t bytes[4];
    for (int i = 0; i < width; i++) {
        bytes[i] = (uint8_t)(value >> (8 * (width - 1 - i)));
    }
    StreamWrite(bytes, width);
}

} // namespace

void BeginWriteBuffer(int32_t expectedBytes) {
    ByteStream& s = g_Stream;
    DropBuffer();
    s.Buffered = true;
    s.Position = 0;
    s.Size = 0;
    s.Capacity = 0;
    s.GrowthStep = expectedBytes > kWriteBufferStep ? expectedBytes : kWriteBufferStep;
    s.WriteFailed = false;
}

void BeginWriteBufferInto(uint8_t* block, int32_t capacity) {
    BeginWriteBuffer(capacity);
    if (block && capacity > 0) {
        g_Stream.Buffer = block;
        g_Stream.Capacity = capacity;
        g_Stream.BufferLent = true;
    }
}

bool FlushWriteBuffer(HANDLE file) {
    ByteStream& s = g_Stream;
    bool written = !s.WriteFailed;
    if (s.Buffer) {
        if (!WriteToFile(file, s.Buffer, s.Position)) {
            written = false;
        }
        DropBuffer();
    }
    s.Buffered = false;
    s.Position = 0;
    s.Size = 0;
    s.Capacity = 0;
    return written;
}

bool WriteBytesOverFile(const char* path, const void* bytes, int32_t count) {
    if (!path || !path[0] || count < 0 || (count > 0 && !bytes)) {
        return false;
    }
    HANDLE file = CreateFileA(path, GENERIC_WRITE, 0, nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        return false;
    }
    const bool existed = GetLastError() == ERROR_ALREADY_EXISTS;
    LARGE_INTEGER size = {};
    bool written = GetFileSizeEx(file, &size) != 0;
    const int64_t old = written ? size.QuadPart : 0;
    const uint8_t* content = static_cast<const uint8_t*>(bytes);
    if (written && count > old) {
        // The part beyond the old end first: a disk too full for it fails the write before any
        // byte of the old content changed, and the file is cut back to what it held.
        written = WriteToFileAt(file, old, content + old, count - old);
        if (!written) {
            CutFile(file, old);
        }
    }
    written = written && WriteToFileAt(file, 0, content, count < old ? count : old);
    written = written && (count >= old || CutFile(file, count));
    written = CloseHandle(file) && written;
    if (!written && !existed) {
        DeleteFileA(path);
    }
    return written;
}

bool MakeFileRoom(const char* path, int32_t count) {
    // The room is made as the disk gives it: on a full disk there is none.
    if (!path || !path[0] || count <= 0 || g_diskFull) {
        return false;
    }
    HANDLE file = CreateFileA(path, GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        return false;
    }
    // Zeros from a block never written, whose pages all map the system's one zero page.
    static uint8_t zeros[256 * 1024];
    bool written = true;
    for (int32_t at = 0; written && at < count; at += (int32_t)sizeof zeros) {
        const int32_t part = count - at < (int32_t)sizeof zeros ? count - at : (int32_t)sizeof zeros;
        written = WriteToFile(file, zeros, part);
    }
    written = CloseHandle(file) && written;
    if (!written) {
        DeleteFileA(path);
    }
    return written;
}

bool WriteBufferOverFile(const char* path) {
    const ByteStream& s = g_Stream;
    return s.Buffered && !s.WriteFailed && WriteBytesOverFile(path, s.Buffer, s.Buffer ? s.Position : 0);
}

void DropWriteBuffer() {
    ReleaseReadBuffer();
    g_Stream.Capacity = 0;
}

bool LoadFileIntoBuffer(HANDLE file) {
    return LoadFileIntoBlock(file, nullptr, 0);
}

bool LoadFileIntoBlock(HANDLE file, uint8_t* block, int32_t capacity) {
    ByteStream& s = g_Stream;
    DropBuffer();
    s.Buffered = true;
    s.Position = 0;
    s.Size = GetFileSize16(file);
    if (block && s.Size < capacity) {
        s.Buffer = block;
        s.BufferLent = true;
    } else if (s.Size < INT32_MAX) {
        s.Buffer = static_cast<uint8_t*>(AllocRecord((size_t)s.Size + 1, "StreamBuffer"));
    } else {
        // A file of 2 GiB or more is no design; it is read through the handle and found damaged.
        s.Buffer = nullptr;
    }
    DWORD done = 0;
    if (s.Buffer && s.Size > 0 && (!ReadFile(file, s.Buffer, (DWORD)s.Size, &done, nullptr) || done != (DWORD)s.Size)) {
        // Whatever could not be read is taken as the end of the file.
        s.Size = (int32_t)done;
    }
    if (!s.Buffer) {
        s.Buffered = false;
        s.Position = 0;
        s.Size = 0;
        return false;
    }
    return true;
}

void ReleaseReadBuffer() {
    ByteStream& s = g_Stream;
    DropBuffer();
    s.Buffered = false;
    s.Position = 0;
    s.Size = 0;
}

FileReadScope::FileReadScope(const char* path, uint8_t* block, int32_t capacity)
    : file_(path ? CreateFileA(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr)
                 : INVALID_HANDLE_VALUE) {
    if (file_ == INVALID_HANDLE_VALUE) {
        return;
    }
    g_Stream.EndOfData = false;
    g_Stream.FileHandle = file_;
    LoadFileIntoBlock(file_, block, capacity);
    if (block && g_Stream.Buffered && g_Stream.Buffer == block) {
        blockBytes_ = g_Stream.Size;
    }
}

void FileReadScope::Close() {
    if (file_ == INVALID_HANDLE_VALUE) {
        return;
    }
    ReleaseReadBuffer();
    CloseHandle(file_);
    file_ = INVALID_HANDLE_VALUE;
    g_Stream.FileHandle = nullptr;
    g_Stream.EndOfData = false;
}

void BeginMemoryBlockRead(const void* block, int32_t size) {
    ByteStream& s = g_Stream;
    if (!s.ReadingMemoryBlock) {
        s.KeptClipboardBuffer = s.ClipboardBuffer;
        s.KeptClipboardSize = s.ClipboardSize;
        s.KeptClipboardPosition = s.ClipboardPosition;
        s.KeptClipboardMode = s.ClipboardMode;
        s.ReadingMemoryBlock = true;
    }
    // The block is only read, never written or freed through the stream.
    s.ClipboardBuffer = static_cast<uint8_t*>(const_cast<void*>(block));
    s.ClipboardSize = block && size > 0 ? size : 0;
    s.ClipboardPosition = 0;
    s.ClipboardMode = true;
}

void EndMemoryBlockRead() {
    ByteStream& s = g_Stream;
    if (!s.ReadingMemoryBlock) {
        return;
    }
    s.ClipboardBuffer = s.KeptClipboardBuffer;
    s.ClipboardSize = s.KeptClipboardSize;
    s.ClipboardPosition = s.KeptClipboardPosition;
    s.ClipboardMode = s.KeptClipboardMode;
    s.KeptClipboardBuffer = nullptr;
    s.ReadingMemoryBlock = false;
}

void SimulateFullDisk(bool full) {
    g_diskFull = full;
}

void FreeClipboardContent() {
    ByteStream& s = g_Stream;
    EndMemoryBlockRead();
    FreeRecord(s.ClipboardBuffer);
    s.ClipboardBuffer = nullptr;
    s.ClipboardSize = 0;
    s.ClipboardPosition = 0;
}

void ResetStream() {
    ByteStream& s = g_Stream;
    EndMemoryBlockRead();
    DropBuffer();
    s.Buffered = false;
    s.Position = 0;
    s.Size = 0;
    s.Capacity = 0;
    s.GrowthStep = kWriteBufferStep;
    s.ClipboardMode = false;
    s.ClipboardPosition = 0;
    s.EndOfData = false;
    s.WriteFailed = false;
    s.FileHandle = nullptr;
}

void StreamWrite(const void* bytes, int32_t count) {
    ByteStream& s = g_Stream;
    if (count <= 0 || !bytes || s.WriteFailed) {
        return;
    }
    if (s.Buffered) {
        WriteToBuffer(bytes, count);
    } else if (s.ClipboardMode) {
        if (s.ReadingMemoryBlock) {
            s.WriteFailed = true;  // a memory block lent for reading is never written
            return;
        }
        WriteToClipboard(bytes, count);
    } else if (!WriteToFile(s.FileHandle, bytes, count)) {
        s.WriteFailed = true;
    }
}

bool StreamRead(void* destination, int32_t count) {
    ByteStream& s = g_Stream;
    if (count <= 0) {
        return count == 0;
    }
    if (s.Buffered) {
        if (!s.Buffer || (int64_t)s.Position + count > s.Size) {
            // Past the end: the rest of this load reads nothing.
            DropBuffer();
            s.EndOfData = true;
            return false;
        }
        if (destination) {
            memcpy(destination, s.Buffer + s.Position, (size_t)count);
        }
        s.Position += count;
        return true;
    }
    if (s.ClipboardMode) {
        if (!s.ClipboardBuffer || (int64_t)s.ClipboardPosition + count > s.ClipboardSize) {
            s.EndOfData = true;
            return false;
        }
        if (destination) {
            memcpy(destination, s.ClipboardBuffer + s.ClipboardPosition, (size_t)count);
        }
        s.ClipboardPosition += count;
        return true;
    }
    int64_t offset = 0;
    int64_t size = 0;
    if (!FileOffsets(s.FileHandle, &offset, &size) || offset + count > size) {
        s.EndOfData = true;
        return false;
    }
    if (!destination) {
        LARGE_INTEGER step = {};
        step.QuadPart = count;
        return SetFilePointerEx(s.FileHandle, step, nullptr, FILE_CURRENT) != 0;
    }
    DWORD done = 0;
    if (!ReadFile(s.FileHandle, destination, (DWORD)count, &done, nullptr) || done != (DWORD)count) {
        s.EndOfData = true;
        return false;
    }
    return true;
}

bool StreamSkip(int32_t count) {
    return StreamRead(nullptr, count);
}

int32_t StreamPosition(HANDLE file) {
    const ByteStream& s = g_Stream;
    if (s.Buffered) {
        return s.Position;
    }
    if (s.ClipboardMode) {
        return s.ClipboardPosition;
    }
    int64_t offset = 0;
    int64_t size = 0;
    if (!FileOffsets(file, &offset, &size)) {
        return 0;
    }
    return offset > INT32_MAX ? INT32_MAX : (int32_t)offset;
}

int64_t StreamBytesLeft() {
    const ByteStream& s = g_Stream;
    int64_t left = 0;
    if (s.Buffered) {
        left = s.Buffer ? (int64_t)s.Size - s.Position : 0;
    } else if (s.ClipboardMode) {
        left = s.ClipboardBuffer ? (int64_t)s.ClipboardSize - s.ClipboardPosition : 0;
    } else {
        int64_t offset = 0;
        int64_t size = 0;
        if (FileOffsets(s.FileHandle, &offset, &size)) {
            left = size - offset;
        }
    }
    return left > 0 ? left : 0;
}

int32_t GetFileSize16(HANDLE file) {
    int64_t offset = 0;
    int64_t size = 0;
    if (!FileOffsets(file, &offset, &size)) {
        return 0;
    }
    return size > INT32_MAX ? INT32_MAX : (int32_t)size;
}

uint8_t* TakeWriteRoom(int32_t count) {
    return count > 0 ? BufferRoom(count) : nullptr;
}

namespace {

// A typed value of `Width` bytes (2 or 4) stored in place in the write buffer when it has room:
// the stream's fields are read once, before the bytes are stored.
template <int Width> bool StoreBigEndian(uint32_t value) {
    ByteStream& s = g_Stream;
    const int32_t position = s.Position;
    uint8_t* buffer = s.Buffer;
    if (!s.Buffered || !buffer || s.WriteFailed || s.Capacity - position < Width) {
        return false;
    }
    s.Position = position + Width;
    if (Width == 4) {
        const uint32_t swapped = SwapBytes32(value);
        memcpy(buffer + position, &swapped, 4);
    } else {
        buffer[position] = (uint8_t)(value >> 8);
        buffer[position + 1] = (uint8_t)value;
    }
    return true;
}

} // namespace

void StreamWriteInt16(int32_t value) {
    if (!StoreBigEndian<2>((uint32_t)value & 0xFFFFu)) {
        WriteBigEndian((uint32_t)value & 0xFFFFu, 2);
    }
}

void StreamWriteUInt16(uint32_t value) {
    if (!StoreBigEndian<2>(value & 0xFFFFu)) {
        WriteBigEndian(value & 0xFFFFu, 2);
    }
}

void StreamWriteInt32(int32_t value) {
    if (!StoreBigEndian<4>((uint32_t)value)) {
        WriteBigEndian((uint32_t)value, 4);
    }
}

void StreamWriteUInt32(uint32_t value) {
    if (!StoreBigEndian<4>(value)) {
        WriteBigEndian(value, 4);
    }
}

void StreamWriteFloat(float value) {
    uint32_t bits;
    memcpy(&bits, &value, 4);
    if (!StoreBigEndian<4>(bits)) {
        WriteBigEndian(bits, 4);
    }
}

void StreamWriteUInt8(uint8_t value) {
    if (uint8_t* room = BufferRoom(1)) {
        *room = value;
        return;
    }
    StreamWrite(&value, 1);
}

int16_t Little16At(const uint8_t* bytes) {
    return (int16_t)(bytes[0] | bytes[1] << 8);
}

int32_t Little32At(const uint8_t* bytes) {
    return (int32_t)((uint32_t)bytes[0] | (uint32_t)bytes[1] << 8 | (uint32_t)bytes[2] << 16 |
                     (uint32_t)bytes[3] << 24);
}

float LittleFloatAt(const uint8_t* bytes) {
    int32_t bits = Little32At(bytes);
    float value;
    memcpy(&value, &bits, sizeof value);
    return value;
}

void PutLittle16(uint8_t* bytes, int16_t value) {
    bytes[0] = (uint8_t)value;
    bytes[1] = (uint8_t)((uint16_t)value >> 8);
}

void PutLittle32(uint8_t* bytes, int32_t value) {
    for (int i = 0; i < 4; i++) {
        bytes[i] = (uint8_t)((uint32_t)value >> (8 * i));
    }
}

void PutLittleFloat(uint8_t* bytes, float value) {
    int32_t bits;
    memcpy(&bits, &value, sizeof bits);
    PutLittle32(bytes, bits);
}

uint16_t SwapBytes16(uint16_t value) {
    return (uint16_t)((value >> 8) | (value << 8));
}

uint32_t SwapBytes32(uint32_t value) {
    return (value >> 24) | ((value >> 8) & 0xFF00u) | ((value << 8) & 0xFF0000u) | (value << 24);
}

float SwapFloatBytes(uint32_t stored) {
    uint32_t bits = SwapBytes32(stored);
    float value;
    memcpy(&value, &bits, 4);
    return value;
}

namespace {

// The next `count` bytes of loaded content, passed over; null when the stream does not read from
// a buffer or fewer are left (StreamRead then takes the read and its failure). A large design
// reads millions of values: each is taken in place instead of through a copy of a few bytes.
const uint8_t* TakeReadBytes(int32_t count) {
    ByteStream& s = g_Stream;
    const int32_t position = s.Position;
    const uint8_t* buffer = s.Buffer;
    if (!s.Buffered || !buffer || s.Size - position < count) {
        return nullptr;
    }
    s.Position = position + count;
    return buffer + position;
}

// Reads `Stored` big-endian bytes into `target` in machine order; a failed read leaves it alone.
template <typename Target, typename Stored> Target ReadSwapped(Target* target, Stored (*swap)(Stored)) {
    if (!target) {
        return 0;
    }
    Stored stored;
    if (const uint8_t* bytes = TakeReadBytes(sizeof stored)) {
        memcpy(&stored, bytes, sizeof stored);
        *target = (Target)swap(stored);
    } else if (StreamRead(&stored, sizeof stored)) {
        *target = (Target)swap(stored);
    }
    return *target;
}

} // namespace

int32_t StreamReadInt16(int16_t* target) {
    return ReadSwapped(target, SwapBytes16);
}

int32_t StreamReadUInt16(uint16_t* target) {
    return ReadSwapped(target, SwapBytes16);
}

int32_t StreamReadInt32(int32_t* target) {
    return ReadSwapped(target, SwapBytes32);
}

int32_t StreamReadUInt32(uint32_t* target) {
    return (int32_t)ReadSwapped(target, SwapBytes32);
}

float StreamReadFloat(float* target) {
    if (!target) {
        return 0;
    }
    uint32_t stored;
    if (const uint8_t* bytes = TakeReadBytes(4)) {
        memcpy(&stored, bytes, 4);
        *target = SwapFloatBytes(stored);
    } else if (StreamRead(&stored, 4)) {
        *target = SwapFloatBytes(stored);
    }
    return *target;
}

int32_t StreamReadUInt8(uint8_t* target) {
    if (!target) {
        return 0;
    }
    if (const uint8_t* bytes = TakeReadBytes(1)) {
        *target = *bytes;
    } else {
        StreamRead(target, 1);
    }
    return *target;
}

int16_t ReadInt16Value() {
    int16_t value = 0;
    StreamReadInt16(&value);
    return value;
}

int32_t ReadInt32Value() {
    int32_t value = 0;
    StreamReadInt32(&value);
    return value;
}

float ReadFloatValue() {
    float value = 0;
    StreamReadFloat(&value);
    return value;
}

uint8_t ReadUInt8Value() {
    uint8_t value = 0;
    StreamReadUInt8(&value);
    return value;
}

void ReadStreamHeader() {
    StreamReadInt32(&g_Stream.ReadVersion);
    StreamReadInt16(&g_Stream.ReadSubVersion);
}
