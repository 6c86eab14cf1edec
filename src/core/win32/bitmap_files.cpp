// The bitmap file loader: a mapped file checked field by field, converted by GDI into a 24-bit
// section and copied out as red, green, blue rows.
#include "core/win32/bitmap_files.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/base/memory.h"
#include "core/win32/message_box.h"

namespace {

constexpr uint32_t kFileHeaderSize = 14;
constexpr uint32_t kCoreHeaderSize = 12;
constexpr uint32_t kInfoHeaderSize = 40;
// Larger sides are no texture and no plan picture: such a header is taken as damaged.
constexpr int32_t kMaxSide = 32768;

const char kCaption[] = "Error";
const char kOutOfMemory[] = "Out of memory.";
const char kUnknownFormat[] = "Unknown DIB file format.";
const char kConversionError[] = "Image file conversion error.";

void ReportFailure(const char* text) {
    ShowMessageBox(GetFocus(), text, kCaption, MB_OK);
}

void ReportOpenFailure(const void* path, bool wide) {
    char shownPath[MAX_PATH * 2] = "";
    if (wide) {
        WideCharToMultiByte(CP_ACP, 0, (const wchar_t*)path, -1, shownPath, sizeof shownPath, nullptr, nullptr);
    } else {
        lstrcpynA(shownPath, (const char*)path, sizeof shownPath);
    }
    char text[sizeof shownPath + 64];
    snprintf(text, sizeof text, "Failed to open DIB file %s.\n", shownPath);
    ReportFailure(text);
}

uint16_t ReadU16(const uint8_t* at) {
    return uint16_t(at[0] | at[1] << 8);
}

uint32_t ReadU32(const uint8_t* at) {
    return uint32_t(at[0]) | uint32_t(at[1]) << 8 | uint32_t(at[2]) << 16 | uint32_t(at[3]) << 24;
}

// A read-only view of a whole file; all members zero when it could not be opened.
struct MappedFile {
    HANDLE file;
    HANDLE mapping;
    const uint8_t* data;
    uint64_t size;
};

bool MapWholeFile(const void* path, bool wide, MappedFile* mapped) {
    *mapped = {};
    HANDLE file = wide ? CreateFileW((const wchar_t*)path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                     FILE_ATTRIBUTE_NORMAL, nullptr)
                       : CreateFileA((const char*)path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                     FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        return false;
    }
    LARGE_INTEGER size = {};
    // An empty file cannot be mapped; it is reported as a file that cannot be opened.
    HANDLE mapping = GetFileSizeEx(file, &size) && size.QuadPart > 0
                         ? CreateFileMappingA(file, nullptr, PAGE_READONLY, 0, 0, nullptr)
                         : nullptr;
    const void* view = mapping ? MapViewOfFile(mapping, FILE_MAP_READ, 0, 0, 0) : nullptr;
    if (!view) {
        if (mapping) {
            CloseHandle(mapping);
        }
        CloseHandle(file);
        return false;
    }
    *mapped = {file, mapping, (const uint8_t*)view, (uint64_t)size.QuadPart};
    return true;
}

void UnmapWholeFile(MappedFile* mapped) {
    if (mapped->data) {
        UnmapViewOfFile(mapped->data);
        CloseHandle(mapped->mapping);
        CloseHandle(mapped->file);
    }
    *mapped = {};
}

// What the headers of a bitmap file say, checked against the file.
struct DibLayout {
    uint32_t headerSize;     // 12 or 40
    uint64_t headerAt;       // offset of the info header
    int32_t width;
    int32_t height;          // negative for a top-down file
    uint16_t bitCount;
    uint32_t compression;
    uint32_t imageSize;      // bytes of pixel data that GDI may read
    uint32_t colourCount;    // colour table entries
    uint32_t maskCount;      // bit-field masks after a 40-byte header
    uint64_t tableAt;        // offset of the masks and colour table
    uint64_t pixelsAt;       // offset of the pixel data
};

uint32_t ColourCountFor(uint32_t headerSize, uint16_t bitCount, uint32_t coloursUsed) {
    if (headerSize == kInfoHeaderSize && coloursUsed != 0) {
        return coloursUsed;
    }
    switch (bitCount) {
    case 1:
        return 2;
    case 4:
        return 16;
    case 8:
        return 256;
    default:
        return 0;
    }
}

bool IsKnownBitCount(uint16_t bitCount, bool core) {
    switch (bitCount) {
    case 1:
    case 4:
    case 8:
    case 24:
        return true;
    case 16:
    case 32:
        return !core;
    default:
        return false;
    }
}

// Reads and checks the headers. False (the file is damaged or of an unknown kind) when any size,
// offset, dimension, bit count or compression does not fit the file.
bool ReadDibLayout(const uint8_t* data, uint64_t size, DibLayout* layout) {
    *layout = {};
    bool fileHeader = size >= 2 && data[0] == 'B' && data[1] == 'M';
    layout->headerAt = fileHeader ? kFileHeaderSize : 0;
    if (size < layout->headerAt + 4) {
        return false;
    }
    const uint8_t* header = data + layout->headerAt;
    layout->headerSize = ReadU32(header);
    if (layout->headerSize != kCoreHeaderSize && layout->headerSize != kInfoHeaderSize) {
        return false;
    }
    if (size < layout->headerAt + layout->headerSize) {
        return false;
    }
    bool core = layout->headerSize == kCoreHeaderSize;
    uint32_t coloursUsed = 0;
    if (core) {
        layout->width = ReadU16(header + 4);
        layout->height = ReadU16(header + 6);
        layout->bitCount = ReadU16(header + 10);
        layout->compression = BI_RGB;
    } else {
        layout->width = (int32_t)ReadU32(header + 4);
        layout->height = (int32_t)ReadU32(header + 8);
        layout->bitCount = ReadU16(header + 14);
        layout->compression = ReadU32(header + 16);
        layout->imageSize = ReadU32(header + 20);
        coloursUsed = ReadU32(header + 32);
    }
    if (layout->width < 1 || layout->width > kMaxSide || layout->height == 0 || layout->height > kMaxSide ||
        layout->height < -kMaxSide || !IsKnownBitCount(layout->bitCount, core)) {
        return false;
    }
    bool topDown = layout->height < 0;
    switch (layout->compression) {
    case BI_RGB:
        break;
    case BI_RLE8:
    case BI_RLE4:
        // Run-length pixels are bottom-up by definition.
        if (topDown || layout->bitCount != (layout->compression == BI_RLE8 ? 8 : 4)) {
            return false;
        }
        break;
    case BI_BITFIELDS:
        if (layout->bitCount != 16 && layout->bitCount != 32) {
            return false;
        }
        layout->maskCount = 3;
        break;
    default:
        return false;
    }
    // A palette is at most 256 entries; a larger count is a damaged header.
    if (coloursUsed > 256) {
        return false;
    }
    layout->colourCount = ColourCountFor(layout->headerSize, layout->bitCount, coloursUsed);
    layout->tableAt = layout->headerAt + layout->headerSize;
    uint64_t tableEnd = layout->tableAt + layout->maskCount * 4u + layout->colourCount * (core ? 3u : 4u);
    if (tableEnd > size) {
        return false;
    }
    layout->pixelsAt = tableEnd;
    if (fileHeader) {
        layout->pixelsAt = ReadU32(data + 10);
        if (layout->pixelsAt < layout->tableAt || layout->pixelsAt >= size) {
            return false;
        }
    }
    uint64_t available = size - layout->pixelsAt;
    uint64_t rows = (uint64_t)(topDown ? -(int64_t)layout->height : layout->height);
    if (layout->compression == BI_RLE8 || layout->compression == BI_RLE4) {
        if (layout->imageSize == 0 || layout->imageSize > available) {
            layout->imageSize = (uint32_t)(available < 0xFFFFFFFFu ? available : 0xFFFFFFFFu);
        }
    } else {
        uint64_t stride = ((uint64_t)layout->width * layout->bitCount + 31) / 32 * 4;
        if (stride * rows > available) {
            return false;
        }
        layout->imageSize = (uint32_t)(stride * rows);
    }
    return true;
}

// The file's headers as one BITMAPINFO with its masks and a four-byte colour table; null when
// memory is exhausted.
BITMAPINFO* BuildBitmapInfo(const uint8_t* data, const DibLayout& layout) {
    uint32_t entries = layout.maskCount + layout.colourCount;
    auto* info = (BITMAPINFO*)AllocRecord(sizeof(BITMAPINFOHEADER) + (entries ? entries : 1) * sizeof(RGBQUAD),
                                          "DibHeader");
    if (!info) {
        return nullptr;
    }
    BITMAPINFOHEADER& h = info->bmiHeader;
    h.biSize = sizeof(BITMAPINFOHEADER);
    h.biWidth = layout.width;
    h.biHeight = layout.height;
    h.biPlanes = 1;
    h.biBitCount = layout.bitCount;
    h.biCompression = layout.compression;
    h.biSizeImage = layout.imageSize;
    h.biClrUsed = layout.colourCount;
    h.biClrImportant = layout.colourCount;
    const uint8_t* table = data + layout.tableAt;
    auto* quads = (uint8_t*)info->bmiColors;
    if (layout.headerSize == kCoreHeaderSize) {
        for (uint32_t i = 0; i < layout.colourCount; i++) {
            memcpy(quads + i * 4, table + i * 3, 3);
            quads[i * 4 + 3] = 0;
        }
    } else {
        memcpy(quads, table, entries * 4u);
    }
    return info;
}

// Converts the file's pixels into a new image; reports and returns null on failure.
TextureImage* ConvertPixels(const uint8_t* data, const DibLayout& layout, const BITMAPINFO* info) {
    int32_t width = layout.width;
    int32_t rows = layout.height < 0 ? -layout.height : layout.height;
    HDC dc = CreateCompatibleDC(nullptr);
    if (!dc) {
        ReportFailure(kOutOfMemory);
        return nullptr;
    }
    // The section is always bottom-up: GDI turns a top-down file over while converting it, so the
    // image has the same rows as the bottom-up file of the same picture.
    BITMAPINFO sectionInfo = {};
    sectionInfo.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    sectionInfo.bmiHeader.biWidth = width;
    sectionInfo.bmiHeader.biHeight = rows;
    sectionInfo.bmiHeader.biPlanes = 1;
    sectionInfo.bmiHeader.biBitCount = 24;
    sectionInfo.bmiHeader.biCompression = BI_RGB;
    void* sectionBits = nullptr;
    HBITMAP section = CreateDIBSection(dc, &sectionInfo, DIB_RGB_COLORS, &sectionBits, nullptr, 0);
    TextureImage* image = nullptr;
    if (!section || !sectionBits) {
        ReportFailure(kOutOfMemory);
    } else if (SetDIBits(dc, section, 0, rows, data + layout.pixelsAt, info, DIB_RGB_COLORS) <= 0) {
        ReportFailure(kConversionError);
    } else {
        GdiFlush();
        size_t rowBytes = (size_t)width * 3;
        size_t stride = (rowBytes + 3) & ~(size_t)3;
        auto* pixels = (uint8_t*)AllocRecord(rowBytes * rows, "TexturePixels");
        image = pixels ? AllocRecordOf<TextureImage>("TextureImage") : nullptr;
        if (!image) {
            FreeRecord(pixels);
            ReportFailure(kOutOfMemory);
        } else {
            const uint8_t* source = (const uint8_t*)sectionBits;
            for (int32_t row = 0; row < rows; row++) {
                const uint8_t* from = source + row * stride;
                uint8_t* to = pixels + row * rowBytes;
                for (int32_t x = 0; x < width; x++) {
                    to[x * 3 + 0] = from[x * 3 + 2];
                    to[x * 3 + 1] = from[x * 3 + 1];
                    to[x * 3 + 2] = from[x * 3 + 0];
                }
            }
            image->Width = width;
            image->Height = rows;
            image->Pixels = pixels;
        }
    }
    if (section) {
        DeleteObject(section);
    }
    DeleteDC(dc);
    return image;
}

} // namespace

uint16_t DibColourCount(const BITMAPINFOHEADER* header) {
    if (!header) {
        return 0;
    }
    return (uint16_t)ColourCountFor(header->biSize, header->biBitCount, header->biClrUsed);
}

TextureImage* LoadDibSection(const void* path, bool wide) {
    if (!path) {
        return nullptr;
    }
    MappedFile mapped;
    if (!MapWholeFile(path, wide, &mapped)) {
        ReportOpenFailure(path, wide);
        return nullptr;
    }
    TextureImage* image = nullptr;
    DibLayout layout;
    if (!ReadDibLayout(mapped.data, mapped.size, &layout)) {
        ReportFailure(kUnknownFormat);
    } else if (BITMAPINFO* info = BuildBitmapInfo(mapped.data, layout)) {
        image = ConvertPixels(mapped.data, layout, info);
        FreeRecord(info);
    } else {
        ReportFailure(kOutOfMemory);
    }
    UnmapWholeFile(&mapped);
    return image;
}

TextureImage* LoadDibSectionAnsi(const char* path) {
    return LoadDibSection(path, false);
}

void FreeTextureImage(TextureImage* image) {
    if (image) {
        FreeRecord(image->Pixels);
        FreeRecord(image);
    }
}
