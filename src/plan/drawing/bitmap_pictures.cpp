// The BMP reader, its painters and the 24-bit render.
#include "plan/drawing/bitmap_pictures.h"

#include <cstring>
#include <vector>

#include "core/needs/needs_shell.h"

namespace {

constexpr WORD kBitmapSignature = 0x4D42;  // "BM"
constexpr DWORD kFileHeaderSize = 14;
constexpr DWORD kInfoHeaderSize = 40;
constexpr DWORD kV4HeaderSize = 108;
constexpr DWORD kV5HeaderSize = 124;
constexpr DWORD kMaskBytes = 12;
// Room for the info header and the largest colour table of a picture with 8 bits or fewer. It is
// only a starting size, because LoadBitmapFile resizes the block to the picture it has checked.
constexpr SIZE_T kFirstBlockSize = kInfoHeaderSize + 256 * 4;
constexpr LONG kLargestSide = 32768;
// Far enough below 4 GB that a picture size, even with the headers and colour table added, still
// fits the DWORD and uint32_t values it is later narrowed to.
constexpr uint64_t kLargestImage = 256u * 1024u * 1024u;
constexpr DWORD kReadPiece = 32768;
constexpr BYTE kModeGrey = 210;

// The one picture all the routines here share. LoadBitmapFile may move it when it resizes it, so
// code keeps the handle and goes through LockedPicture for an address.
HGLOBAL g_pictureBlock = nullptr;
// Distance from the start of the block to the pixel rows, which also serves as the "loaded" mark:
// 0 means no picture, even when the block exists. LoadBitmapFile clears it first and sets it last,
// so a load that fails halfway leaves nothing to draw.
uint32_t g_bitsOffset = 0;
// Palette selected into a context while DrawLoadedPicture draws; null between drawings.
HPALETTE g_cachedPalette = nullptr;

// Built byte by byte, low byte first, so the fields may lie at any address. The file's first two
// bytes 0x42 0x4D give 0x4D42.
uint16_t Read16(const BYTE* p) {
    return (uint16_t)(p[0] | (p[1] << 8));
}

uint32_t Read32(const BYTE* p) {
    return (uint32_t)p[0] | ((uint32_t)p[1] << 8) | ((uint32_t)p[2] << 16) | ((uint32_t)p[3] << 24);
}

// Rows are padded to whole 32-bit units. Five pixels of 24 bits are 120 bits: (120 + 31) / 32 = 4
// units, so 16 bytes, of which 15 hold pixels. The 64-bit arithmetic keeps the product with the
// row count from wrapping before it is compared with the limit.
uint64_t RowBytes(uint64_t bitCount, uint64_t width) {
    return (bitCount * width + 31) / 32 * 4;
}

// Reads exactly `size` bytes or fails; on failure part of the buffer may already be overwritten. A
// `size` of 0 succeeds once the position is set, which is what a picture without a colour table
// relies on.
bool ReadAt(HANDLE file, uint64_t offset, void* buffer, DWORD size) {
    LARGE_INTEGER at;
    at.QuadPart = (LONGLONG)offset;
    if (!SetFilePointerEx(file, at, nullptr, FILE_BEGIN)) {
        return false;
    }
    BYTE* out = static_cast<BYTE*>(buffer);
    while (size > 0) {
        const DWORD piece = size < kReadPiece ? size : kReadPiece;
        DWORD read = 0;
        // Moving the file position past the end is no error in Windows, and reading there succeeds
        // with 0 bytes, so the byte count has to be compared as well.
        if (!ReadFile(file, out, piece, &read, nullptr) || read != piece) {
            return false;
        }
        out += piece;
        size -= piece;
    }
    return true;
}

// Bit-field pixels are read when their masks are the plain ones of their depth, which lay the
// pixels out exactly as uncompressed ones do.
bool PlainMasks(uint16_t bitCount, const BYTE* masks) {
    // Three little-endian masks in the order red, green, blue. The 16-bit form accepted is five
    // bits for each colour; a file with six green bits (0xF800, 0x07E0, 0x001F) is refused, since
    // the kept header is marked BI_RGB and would show it in wrong colours.
    const uint32_t red = Read32(masks), green = Read32(masks + 4), blue = Read32(masks + 8);
    if (bitCount == 32) {
        return red == 0x00FF0000 && green == 0x0000FF00 && blue == 0x000000FF;
    }
    return bitCount == 16 && red == 0x7C00 && green == 0x03E0 && blue == 0x001F;
}

// What the file says about its picture, once every value has been checked against the file.
struct PictureLayout {
    BITMAPINFOHEADER header;   // as kept in the block: 40 bytes, uncompressed, bottom-up
    bool topDown;
    uint64_t tableOffset;
    uint32_t colourCount;
    uint64_t bitsOffset;
    uint64_t imageSize;        // the rows as kept, uncompressed
    uint64_t storedSize;       // the bytes of pixels in the file
    int runLength;             // 8 or 4 for run-length pixels of that depth, else 0
};

// Fills `layout` only when it returns true, and reads no pixels. The checks build on one another:
// each offset is compared with the file size before a later step subtracts it or reads there, so
// keep their order. Loading and ReadBitmapFileSize both go through here, so they accept the same
// headers.
bool ReadLayout(HANDLE file, PictureLayout* layout) {
    LARGE_INTEGER fileSize;
    if (!GetFileSizeEx(file, &fileSize)) {
        return false;
    }
    const uint64_t size = (uint64_t)fileSize.QuadPart;
    // Large enough for the longest header accepted. The 12 mask bytes are read only behind a
    // 40-byte header, so they fit too.
    BYTE head[kFileHeaderSize + kV5HeaderSize + kMaskBytes] = {};
    // The first 18 bytes hold the signature and the info header's own size, which decides how much
    // the next read takes.
    if (size < kFileHeaderSize + kInfoHeaderSize || !ReadAt(file, 0, head, kFileHeaderSize + 4) ||
        Read16(head) != kBitmapSignature) {
        return false;
    }
    const uint32_t headerSize = Read32(head + kFileHeaderSize);
    // The 12-byte header of old files and the other variants are refused.
    if (headerSize != kInfoHeaderSize && headerSize != kV4HeaderSize && headerSize != kV5HeaderSize) {
        return false;
    }
    if (kFileHeaderSize + headerSize > size || !ReadAt(file, 0, head, kFileHeaderSize + headerSize)) {
        return false;
    }
    const BYTE* info = head + kFileHeaderSize;
    const int32_t width = (int32_t)Read32(info + 4);
    const int32_t height = (int32_t)Read32(info + 8);
    const uint16_t planes = Read16(info + 12);
    const uint16_t bitCount = Read16(info + 14);
    const uint32_t compression = Read32(info + 16);
    const uint32_t coloursUsed = Read32(info + 32);
    // Width and height are bounded here, before anything is multiplied. A negative height is legal
    // and means the rows are stored top first; 0 would leave no row to keep.
    if (width <= 0 || width > kLargestSide || height == 0 || height < -kLargestSide || height > kLargestSide ||
        planes != 1) {
        return false;
    }
    if (bitCount != 1 && bitCount != 4 && bitCount != 8 && bitCount != 16 && bitCount != 24 && bitCount != 32) {
        return false;
    }
    uint64_t tableOffset = kFileHeaderSize + headerSize;
    if (compression == BI_BITFIELDS) {
        // The masks follow a 40-byte header; the larger headers hold them.
        const BYTE* masks = info + kInfoHeaderSize;
        // For a 40-byte header the masks are read in right behind it, at info + 40. The larger
        // headers carry them at that same position, so one pointer serves both cases. Only in the
        // first case does the colour table start 12 bytes later.
        if (headerSize == kInfoHeaderSize) {
            if (tableOffset + kMaskBytes > size || !ReadAt(file, tableOffset, head + kFileHeaderSize + headerSize, kMaskBytes)) {
                return false;
            }
            tableOffset += kMaskBytes;
        }
        if (!PlainMasks(bitCount, masks)) {
            return false;
        }
    } else if (compression == BI_RLE8 || compression == BI_RLE4) {
        // Run-length pixels are bottom-up by definition, and only of their own depth.
        if (height < 0 || bitCount != (compression == BI_RLE8 ? 8 : 4)) {
            return false;
        }
    } else if (compression != BI_RGB) {
        return false;
    }
    // A colour table holds at most one entry per pixel value; above 8 bits it is only a hint of
    // at most 256 colours.
    uint32_t colourCount = coloursUsed;
    if (bitCount <= 8) {
        // One entry per possible pixel value: 2, 16 or 256 for 1, 4 or 8 bits. A count of 0 in the
        // file means the full table.
        const uint32_t most = 1u << bitCount;
        if (colourCount == 0) {
            colourCount = most;
        }
        if (colourCount > most) {
            return false;
        }
    } else if (colourCount > 256) {
        return false;
    }
    // The sign has done its work once `topDown` is known; from here on the height is a plain row
    // count of at least 1.
    const uint64_t rows = (uint64_t)(height < 0 ? -(int64_t)height : height);
    const uint64_t imageSize = RowBytes(bitCount, (uint64_t)width) * rows;
    const uint64_t tableEnd = tableOffset + 4ull * colourCount;
    const uint32_t bitsField = Read32(head + 10);
    // A file that leaves the pixel offset at 0 is taken to have its pixels right after the table.
    // With a 40-byte header and 256 colours that is 14 + 40 + 1024 = 1078.
    const uint64_t bitsOffset = bitsField ? bitsField : tableEnd;
    const bool runLength = compression == BI_RLE8 || compression == BI_RLE4;
    // Pixels may start later than the table's end but not inside the table. Once `bitsOffset` is
    // known not to exceed `size`, the unsigned subtractions below cannot wrap.
    if (imageSize > kLargestImage || tableEnd > size || bitsOffset < tableEnd || bitsOffset > size) {
        return false;
    }
    // Run-length data is as long as its header says, or runs to the end of the file when the
    // header leaves it open; the decoder refuses data that ends before its end mark.
    uint64_t storedSize = imageSize;
    if (runLength) {
        const uint32_t sizeField = Read32(info + 20);
        // A size field larger than what is left in the file is treated like a missing one, and the
        // rest of the file is taken.
        storedSize = sizeField != 0 && sizeField <= size - bitsOffset ? sizeField : size - bitsOffset;
    }
    // For uncompressed pixels `storedSize` is the full image, so this is where a file cut short in
    // its pixels is refused.
    if (storedSize == 0 || storedSize > kLargestImage || size - bitsOffset < storedSize) {
        return false;
    }
    BITMAPINFOHEADER& h = layout->header;
    // The header is built afresh, not copied, so that it describes the block and not the file: 40
    // bytes long, a positive height, no compression, and no masks between header and table.
    memset(&h, 0, sizeof h);
    h.biSize = kInfoHeaderSize;
    h.biWidth = width;
    h.biHeight = (LONG)rows;
    h.biPlanes = 1;
    h.biBitCount = bitCount;
    h.biCompression = BI_RGB;
    h.biSizeImage = (DWORD)imageSize;
    // The resolved count is stored, never 0 for 8 bits or fewer. GreyBlackPixels and the palette
    // code can therefore take biClrUsed as the real table length.
    h.biClrUsed = colourCount;
    layout->topDown = height < 0;
    layout->tableOffset = tableOffset;
    layout->colourCount = colourCount;
    layout->bitsOffset = bitsOffset;
    layout->imageSize = imageSize;
    layout->storedSize = storedSize;
    layout->runLength = runLength ? bitCount : 0;
    return true;
}

// Unpacks run-length pixels of 8 or 4 bits into rows of that depth, bottom row first, each row
// padded to 4 bytes. Pixels a run places beyond the picture are dropped; pixels no run reaches
// keep colour 0. False when the data ends before its end-of-picture mark.
bool DecodeRunLength(const BYTE* data, uint64_t size, int bitCount, LONG width, LONG height, BYTE* bits) {
    const uint64_t rowBytes = RowBytes((uint64_t)bitCount, (uint64_t)width);
    // Clearing first does two jobs: skipped pixels get colour 0, and 4-bit pixels can be merged
    // into their byte with |= below.
    memset(bits, 0, (size_t)(rowBytes * (uint64_t)height));
    LONG x = 0, y = 0;
    auto put = [&](BYTE index) {
        if (x < width && y < height) {
            BYTE* row = bits + (uint64_t)y * rowBytes;
            if (bitCount == 8) {
                row[x] = index;
            } else {
                // Two pixels share a byte, the left one in the high half. Index 0xA at x = 0 and
                // then 3 at x = 1 give 0xA3.
                row[x / 2] |= (BYTE)(x % 2 ? index & 0x0F : index << 4);
            }
        }
        ++x;
    };
    uint64_t at = 0;
    while (at + 2 <= size) {
        const BYTE count = data[at], value = data[at + 1];
        at += 2;
        if (count > 0) {
            // A run: 8-bit pictures repeat the value, 4-bit ones alternate its two halves.
            for (int i = 0; i < count; ++i) {
                // In a 4-bit picture count 5 with value 0x12 gives the pixels 1, 2, 1, 2, 1.
                put(bitCount == 8 ? value : (BYTE)(i % 2 ? value & 0x0F : value >> 4));
            }
        } else if (value == 0) {
            // A zero count makes the second byte a command: 0 ends the row, 1 ends the picture, 2
            // moves the position, and 3 or more announces that many literal pixels.
            x = 0, ++y;
        } else if (value == 1) {
            return true;
        } else if (value == 2) {
            if (at + 2 > size) {
                return false;
            }
            // The two bytes after the command move the position right and up; the pixels passed
            // over keep colour 0.
            x += data[at], y += data[at + 1];
            at += 2;
        } else {
            // Literal pixels, their bytes padded to an even count.
            const uint64_t bytes = bitCount == 8 ? value : (value + 1u) / 2u;
            // Only the bytes that hold pixels must be present. If just the padding byte is
            // missing, the outer loop ends and the picture is refused for want of its end mark.
            if (at + bytes > size) {
                return false;
            }
            for (int i = 0; i < value; ++i) {
                put(bitCount == 8 ? data[at + i] : (BYTE)(i % 2 ? data[at + i / 2] & 0x0F : data[at + i / 2] >> 4));
            }
            at += bytes + bytes % 2;
        }
        if (y >= height) {
            return true;  // nothing more can be placed
        }
    }
    return false;
}

// Turns the rows over in place, so that a top-down picture is kept bottom row first.
void TurnRowsOver(BYTE* bits, uint64_t rowBytes, uint64_t rows) {
    std::vector<BYTE> spare((size_t)rowBytes);
    // Needs at least one row, since rows - 1 is unsigned; ReadLayout refuses a height of 0. With
    // an odd count the middle row stays where it is.
    for (uint64_t top = 0, bottom = rows - 1; top < bottom; ++top, --bottom) {
        BYTE* a = bits + top * rowBytes;
        BYTE* b = bits + bottom * rowBytes;
        memcpy(spare.data(), a, (size_t)rowBytes);
        memcpy(a, b, (size_t)rowBytes);
        memcpy(b, spare.data(), (size_t)rowBytes);
    }
}

// The loaded picture, locked for as long as the object lives; empty when none is loaded.
class LockedPicture {
public:
    LockedPicture() {
        // Both conditions count: AllocatePictureBlock alone gives a block with a zero offset,
        // which must not pass for a picture.
        BYTE* block = g_pictureBlock && g_bitsOffset ? static_cast<BYTE*>(GlobalLock(g_pictureBlock)) : nullptr;
        if (block) {
            info_ = reinterpret_cast<BITMAPINFO*>(block);
            bits_ = block + g_bitsOffset;
        }
    }
    ~LockedPicture() {
        if (info_) {
            // Unlocks whatever handle the global holds now, so the block must not be freed or
            // loaded anew while an object of this class lives. Callers end its scope before they
            // call FreePictureBlock.
            GlobalUnlock(g_pictureBlock);
        }
    }
    LockedPicture(const LockedPicture&) = delete;
    LockedPicture& operator=(const LockedPicture&) = delete;

    BITMAPINFO* info() const { return info_; }
    BYTE* bits() const { return bits_; }

private:
    BITMAPINFO* info_ = nullptr;
    BYTE* bits_ = nullptr;
};

// Every pure black pixel turned light grey: in a picture with a colour table each black entry of
// the table, so every pixel that shows it; in a 24-bit picture the pixels themselves, the padding
// of each row left alone.
void GreyBlackPixels(const LockedPicture& picture) {
    const BITMAPINFOHEADER& h = picture.info()->bmiHeader;
    // Changing the table alters the loaded copy only, never the file. Pictures of 16 and 32 bits
    // are left as they are.
    if (h.biBitCount <= 8) {
        RGBQUAD* table = picture.info()->bmiColors;
        for (DWORD i = 0; i < h.biClrUsed; ++i) {
            if (table[i].rgbRed == 0 && table[i].rgbGreen == 0 && table[i].rgbBlue == 0) {
                table[i].rgbRed = table[i].rgbGreen = table[i].rgbBlue = kModeGrey;
            }
        }
        return;
    }
    if (h.biBitCount != 24) {
        return;
    }
    const uint64_t rowBytes = RowBytes(24, (uint64_t)h.biWidth);
    for (LONG row = 0; row < h.biHeight; ++row) {
        // Each row starts from its own computed address, because stepping on from the last pixel
        // would land in the padding.
        BYTE* p = picture.bits() + row * rowBytes;
        for (LONG x = 0; x < h.biWidth; ++x, p += 3) {
            if (p[0] == 0 && p[1] == 0 && p[2] == 0) {
                p[0] = p[1] = p[2] = kModeGrey;
            }
        }
    }
}

// Draws with whatever palette the context holds; choosing one is left to DrawLoadedPicture.
// Natural size needs both sides 0, and it is tested first, so `flipped` has no effect there.
void DrawPicture(const LockedPicture& picture, HDC dc, int x, int y, int width, int height, bool flipped) {
    const BITMAPINFOHEADER& h = picture.info()->bmiHeader;
    if (width == 0 && height == 0) {
        SetDIBitsToDevice(dc, x, y, (DWORD)h.biWidth, (DWORD)h.biHeight, 0, 0, 0, (UINT)h.biHeight, picture.bits(),
                          picture.info(), DIB_RGB_COLORS);
    } else if (flipped) {
        // Mirrored on the target: the destination runs from its bottom row up.
        StretchDIBits(dc, x, y + height - 1, width, -height, 0, 0, h.biWidth, h.biHeight, picture.bits(),
                      picture.info(), DIB_RGB_COLORS, SRCCOPY);
    } else {
        StretchDIBits(dc, x, y, width, height, 0, 0, h.biWidth, h.biHeight, picture.bits(), picture.info(),
                      DIB_RGB_COLORS, SRCCOPY);
    }
}

void DrawFile(HDC dc, const char* path, int x, int y, int width, int height, bool flipped) {
    if (!dc) {
        return;
    }
    // The picture replaces any loaded before it, and the block is freed even when loading fails.
    // After a painter has run with a context, no picture is left loaded.
    if (AllocatePictureBlock() && LoadBitmapFile(nullptr, path)) {
        DrawLoadedPicture(dc, x, y, width, height, flipped);
    }
    FreePictureBlock();
}

bool WriteWhole(HANDLE file, const void* data, DWORD size) {
    DWORD written = 0;
    // WriteFile can succeed with fewer bytes written, so the count is checked too.
    return WriteFile(file, data, size, &written, nullptr) && written == size;
}

} // namespace

bool AllocatePictureBlock() {
    // Also clears the bits offset, so the new block does not count as a loaded picture.
    FreePictureBlock();
    g_pictureBlock = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, kFirstBlockSize);
    return g_pictureBlock != nullptr;
}

void FreePictureBlock() {
    if (g_pictureBlock) {
        GlobalFree(g_pictureBlock);
    }
    // Handle and offset are reset together: calling this twice does no harm, and LockedPicture
    // finds nothing.
    g_pictureBlock = nullptr;
    g_bitsOffset = 0;
}

int LoadBitmapFile(HWND, const char* path) {
    // From here until the last step no picture counts as loaded, so a failed load also gives up
    // the picture held before.
    g_bitsOffset = 0;
    if (!path) {
        return 0;
    }
    HANDLE file = CreateFileA(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL,
                              nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        return 0;
    }
    PictureLayout layout;
    bool loaded = ReadLayout(file, &layout);
    const uint64_t tableBytes = 4ull * layout.colourCount;
    const SIZE_T blockSize = loaded ? (SIZE_T)(kInfoHeaderSize + tableBytes + layout.imageSize) : 0;
    if (loaded) {
        // A failed resize leaves the old block allocated and its handle valid, so the global is
        // replaced only on success. The block need not be zeroed, because the header, the table
        // and the rows are all written below before the picture counts as loaded.
        HGLOBAL block = g_pictureBlock ? GlobalReAlloc(g_pictureBlock, blockSize, GMEM_MOVEABLE)
                                       : GlobalAlloc(GMEM_MOVEABLE, blockSize);
        loaded = block != nullptr;
        if (block) {
            g_pictureBlock = block;
        }
    }
    BYTE* memory = loaded ? static_cast<BYTE*>(GlobalLock(g_pictureBlock)) : nullptr;
    if (memory) {
        memcpy(memory, &layout.header, kInfoHeaderSize);
        BYTE* table = memory + kInfoHeaderSize;
        BYTE* bits = table + tableBytes;
        loaded = ReadAt(file, layout.tableOffset, table, (DWORD)tableBytes);
        // Run-length data goes through a buffer of its own, since its length has no fixed relation
        // to that of the unpacked rows. Plain pixels are read straight into the block.
        if (loaded && layout.runLength) {
            std::vector<BYTE> stored((size_t)layout.storedSize);
            loaded = ReadAt(file, layout.bitsOffset, stored.data(), (DWORD)layout.storedSize) &&
                     DecodeRunLength(stored.data(), layout.storedSize, layout.runLength, layout.header.biWidth,
                                     layout.header.biHeight, bits);
        } else if (loaded) {
            loaded = ReadAt(file, layout.bitsOffset, bits, (DWORD)layout.imageSize);
        }
        // Run-length pictures never come here, as ReadLayout refuses them with a negative height.
        if (loaded && layout.topDown) {
            TurnRowsOver(bits, RowBytes(layout.header.biBitCount, (uint64_t)layout.header.biWidth),
                         (uint64_t)layout.header.biHeight);
        }
        GlobalUnlock(g_pictureBlock);
    } else {
        loaded = false;
    }
    CloseHandle(file);
    if (!loaded) {
        return 0;
    }
    // This makes the picture visible to LockedPicture, so it comes after every step that can fail.
    // An 8-bit picture with a full table gets 40 + 1024 = 1064.
    g_bitsOffset = (uint32_t)(kInfoHeaderSize + tableBytes);
    return 1;
}

bool ReadBitmapFileSize(const char* path, int* width, int* height) {
    *width = *height = 0;
    HANDLE file = path ? CreateFileA(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                     FILE_ATTRIBUTE_NORMAL, nullptr)
                       : INVALID_HANDLE_VALUE;
    if (file == INVALID_HANDLE_VALUE) {
        return false;
    }
    PictureLayout layout;
    // Only headers are examined, so the loaded picture is untouched. A file whose run-length data
    // turns out to be broken can still report a size here and fail to load.
    const bool read = ReadLayout(file, &layout);
    CloseHandle(file);
    if (read) {
        *width = layout.header.biWidth;
        *height = layout.header.biHeight;
    }
    return read;
}

bool LoadedPictureSize(int* width, int* height, int* bitCount) {
    LockedPicture picture;
    if (!picture.info()) {
        return false;
    }
    const BITMAPINFOHEADER& h = picture.info()->bmiHeader;
    if (width) {
        *width = h.biWidth;
    }
    if (height) {
        *height = h.biHeight;
    }
    if (bitCount) {
        *bitCount = h.biBitCount;
    }
    return true;
}

HPALETTE CreateDibPalette(const BITMAPINFOHEADER* header) {
    if (!header) {
        return nullptr;
    }
    // The stock palette belongs to the system and need not be deleted, while one made below is the
    // caller's to delete.
    if (header->biClrUsed == 0) {
        return static_cast<HPALETTE>(GetStockObject(DEFAULT_PALETTE));
    }
    const DWORD count = header->biClrUsed > 256 ? 256 : header->biClrUsed;
    // LOGPALETTE already declares one entry, so this holds one more than needed.
    std::vector<BYTE> memory(sizeof(LOGPALETTE) + count * sizeof(PALETTEENTRY));
    LOGPALETTE* palette = reinterpret_cast<LOGPALETTE*>(memory.data());
    palette->palVersion = 0x300;
    palette->palNumEntries = (WORD)count;
    // The table is found through the header's own size, so that many bytes of header must be
    // followed directly by the RGBQUAD entries. Those store blue first, which is why the colours
    // are copied by name below.
    const RGBQUAD* table = reinterpret_cast<const RGBQUAD*>(reinterpret_cast<const BYTE*>(header) + header->biSize);
    for (DWORD i = 0; i < count; ++i) {
        palette->palPalEntry[i] = {table[i].rgbRed, table[i].rgbGreen, table[i].rgbBlue, 0};
    }
    return CreatePalette(palette);
}

void FreeCachedBitmapObject() {
    if (g_cachedPalette) {
        DeleteObject(g_cachedPalette);
    }
    g_cachedPalette = nullptr;
}

void DrawLoadedPicture(HDC dc, int x, int y, int width, int height, bool flipped) {
    LockedPicture picture;
    if (!dc || !picture.info()) {
        return;
    }
    // A palette left over must go first: the test after drawing takes a non-null g_cachedPalette
    // to mean that this call selected one and has to put `previous` back.
    FreeCachedBitmapObject();
    HPALETTE previous = nullptr;
    if (picture.info()->bmiHeader.biClrUsed != 0) {
        g_cachedPalette = CreateDibPalette(&picture.info()->bmiHeader);
        if (!g_cachedPalette) {
            return;
        }
        previous = SelectPalette(dc, g_cachedPalette, FALSE);
        RealizePalette(dc);
    }
    DrawPicture(picture, dc, x, y, width, height, flipped);
    if (g_cachedPalette) {
        // The old palette goes back before ours is deleted, because a palette must not be deleted
        // while it is selected into a context.
        SelectPalette(dc, previous, FALSE);
        FreeCachedBitmapObject();
        RealizePalette(dc);
    }
}

void DrawBitmapFileAtOrigin(HWND, HDC dc, const char* path) {
    DrawFile(dc, path, 0, 0, 0, 0, false);
}

void DrawBitmapFileAt(HWND, HDC dc, const char* path, int x, int y) {
    DrawFile(dc, path, x, y, 0, 0, false);
}

void DrawBitmapFileScaled(HWND, HDC dc, const char* path, int width, int height, int x, int y) {
    DrawFile(dc, path, x, y, width, height, false);
}

void DrawBitmapFileFlipped(HWND, HDC dc, const char* path, int width, int height, int x, int y) {
    DrawFile(dc, path, x, y, width, height, width != 0 || height != 0);
}

void DrawBitmapFileMode(HWND, HDC dc, const char* path, int width, int height, int x, int y) {
    if (!dc) {
        return;
    }
    // The steps are spelled out here because the greying has to happen between loading and
    // drawing. It draws through DrawPicture directly, so no palette is selected.
    if (AllocatePictureBlock() && LoadBitmapFile(nullptr, path)) {
        LockedPicture picture;
        if (picture.info()) {
            GreyBlackPixels(picture);
            DrawPicture(picture, dc, x, y, width, height, false);
        }
    }
    FreePictureBlock();
}

bool RenderBitmapFileToMemory(const char* source, const char* target, int width, int height) {
    if (!source || !target || width <= 0 || height <= 0 || width > kLargestSide || height > kLargestSide) {
        return false;
    }
    // Same padding as RowBytes(24, width): for width 5, 15 + 3 = 18 with the low two bits cleared
    // is 16.
    const uint64_t rowBytes = ((uint64_t)3 * (uint64_t)width + 3) & ~(uint64_t)3;
    const uint64_t imageSize = rowBytes * (uint64_t)height;
    if (imageSize > kLargestImage) {
        return false;
    }
    HWND view = PlanViewWindow();
    HDC viewDC = GetDC(view);
    if (!viewDC) {
        return false;
    }
    HDC memory = CreateCompatibleDC(viewDC);
    // Made from the view's context, not the memory one: a new memory context holds a one-pixel
    // monochrome bitmap, and a bitmap compatible with it would be monochrome.
    HBITMAP bitmap = memory ? CreateCompatibleBitmap(viewDC, width, height) : nullptr;
    bool written = false;
    HGDIOBJ previous = bitmap ? SelectObject(memory, bitmap) : nullptr;
    if (previous) {
        SetStretchBltMode(memory, HALFTONE);
        const bool loaded = AllocatePictureBlock() && LoadBitmapFile(nullptr, source);
        if (loaded) {
            DrawLoadedPicture(memory, 0, 0, width, height, false);
        }
        FreePictureBlock();
        // GetDIBits needs a bitmap that is not selected into a context, so it is taken out before
        // its pixels are read.
        SelectObject(memory, previous);
        BITMAPINFOHEADER info = {};
        info.biSize = kInfoHeaderSize;
        info.biWidth = width;
        info.biHeight = height;
        info.biPlanes = 1;
        info.biBitCount = 24;
        info.biCompression = BI_RGB;
        info.biSizeImage = (DWORD)imageSize;
        std::vector<BYTE> bits;
        if (loaded) {
            bits.resize((size_t)imageSize + 100);
            if (!GetDIBits(memory, bitmap, 0, (UINT)height, bits.data(), reinterpret_cast<BITMAPINFO*>(&info),
                           DIB_RGB_COLORS)) {
                bits.clear();
            }
        }
        // `bits` is empty when the source did not load or the pixels could not be fetched; the
        // target file is then neither created nor overwritten.
        if (!bits.empty()) {
            HANDLE file = CreateFileA(target, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
            if (file == INVALID_HANDLE_VALUE) {
                MessageBeep(MB_OK);
            } else {
                BYTE header[kFileHeaderSize] = {'B', 'M'};
                // 24-bit pixels need no colour table, so they start at 14 + 40 = 54. The reserved
                // bytes between the two fields stay 0.
                const uint32_t fileSize = (uint32_t)imageSize + kFileHeaderSize + kInfoHeaderSize;
                const uint32_t offset = kFileHeaderSize + kInfoHeaderSize;
                memcpy(header + 2, &fileSize, 4);
                memcpy(header + 10, &offset, 4);
                written = WriteWhole(file, header, sizeof header) && WriteWhole(file, &info, kInfoHeaderSize) &&
                          WriteWhole(file, bits.data(), (DWORD)imageSize);
                // CloseHandle stands first so that it runs even after a failed write. The file is
                // opened without sharing, so it must also be closed before it can be deleted.
                written = CloseHandle(file) && written;
                if (!written) {
                    // Half a picture is worse than none: whoever reads the file next would trust it.
                    DeleteFileA(target);
                }
            }
        }
    }
    if (bitmap) {
        DeleteObject(bitmap);
    }
    if (memory) {
        DeleteDC(memory);
    }
    ReleaseDC(view, viewDC);
    return written;
}
