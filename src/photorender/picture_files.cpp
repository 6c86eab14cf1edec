// Pictures in and out of files: the texture bitmaps the engine reads, the BMP it writes by hand and
// the compressed formats it writes through GDI+.
#include <windows.h>

#include <gdiplus.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "photorender/engine_scene.h"

using namespace Gdiplus;
using namespace Gdiplus::DllExports;

namespace {

#pragma pack(push, 1)
// Packed to the 14 bytes it takes in a file. With normal alignment two bytes would slip in after
// the type, and every later field would be read from the wrong place.
struct FileHeader {
    uint16_t type;
    uint32_t size;
    uint16_t reserved1, reserved2;
    uint32_t offset;
};
// The 40-byte header. A negative height means that the rows are stored from the top.
struct InfoHeader {
    uint32_t size;
    int32_t width, height;
    uint16_t planes, bits;
    uint32_t compression, imageSize;
    int32_t xPerMetre, yPerMetre;
    uint32_t coloursUsed, coloursImportant;
};
#pragma pack(pop)

// Returns an empty vector when the file is missing, empty, short on reading or 256 MB and larger,
// so callers need only check the size.
std::vector<uint8_t> ReadWholeFile(const char* path) {
    std::vector<uint8_t> data;
    FILE* f = fopen(path, "rb");
    if (!f) {
        return data;
    }
    fseek(f, 0, SEEK_END);
    const long size = ftell(f);
    fseek(f, 0, SEEK_SET);
    if (size > 0 && size < (256L << 20)) {
        data.resize((size_t)size);
        if (fread(data.data(), 1, data.size(), f) != data.size()) {
            data.clear();
        }
    }
    fclose(f);
    return data;
}

// Unpacks 8-bit run-length data into rows of palette indices (bottom-up as stored).
bool UnpackRle8(const uint8_t* p, const uint8_t* end, int width, int height, std::vector<uint8_t>* out) {
    // Pixels that the data skips or never reaches keep palette index 0.
    out->assign((size_t)width * height, 0);
    int x = 0, y = 0;
    while (p + 1 < end && y < height) {
        // Data comes in pairs. A count above 0 repeats the value: 3, 5 gives three pixels of index
        // 5. A count of 0 makes the second byte a command: 0 ends the row, 1 ends the picture, 2
        // moves the position, and anything higher announces that many literal indices.
        const uint8_t count = p[0], value = p[1];
        p += 2;
        if (count > 0) {
            // A run that passes the right edge is cut off there; it does not continue in the next
            // row.
            for (int i = 0; i < count && x < width; ++i) {
                (*out)[(size_t)y * width + x++] = value;
            }
        } else if (value == 0) {
            x = 0, ++y;
        } else if (value == 1) {
            return true;
        } else if (value == 2) {
            if (p + 1 >= end) {
                return false;
            }
            // The move is relative: the first byte goes right, the second goes on by rows.
            x += p[0], y += p[1];
            p += 2;
        } else {
            for (int i = 0; i < value; ++i) {
                if (p >= end) {
                    return false;
                }
                if (x < width && y < height) {
                    (*out)[(size_t)y * width + x++] = *p;
                }
                ++p;
            }
            // Literal indices are padded to an even number of bytes. 0, 3, 7, 8, 9 is followed by
            // one filler byte, which must be skipped to find the next pair.
            if (value & 1) {
                ++p;
            }
        }
    }
    // Data that stops without an end mark still counts as a picture.
    return true;
}

// Finds the system's encoder for a MIME type. GDI+ must already be started.
bool EncoderFor(const WCHAR* mime, CLSID* out) {
    UINT count = 0, size = 0;
    if (GdipGetImageEncodersSize(&count, &size) != Ok || size == 0) {
        return false;
    }
    // The size is in bytes and can exceed count records, since the strings the records point to
    // lie in the same buffer. The buffer must therefore live until the comparison is done.
    std::vector<uint8_t> buffer(size);
    auto* codecs = reinterpret_cast<ImageCodecInfo*>(buffer.data());
    if (GdipGetImageEncoders(count, size, codecs) != Ok) {
        return false;
    }
    for (UINT i = 0; i < count; ++i) {
        if (codecs[i].MimeType && wcscmp(codecs[i].MimeType, mime) == 0) {
            *out = codecs[i].Clsid;
            return true;
        }
    }
    return false;
}

} // namespace

bool IsContainedTextureName(const char* name) {
    if (!name || !name[0] || name[0] == '\\' || name[0] == '/' || strchr(name, ':')) {
        return false;
    }
    const char* part = name;
    for (const char* p = name;; ++p) {
        if (*p == '\\' || *p == '/' || *p == '\0') {
            // Only a part that is exactly ".." is refused: "a/../b" fails, while "a..b" passes.
            if (p - part == 2 && part[0] == '.' && part[1] == '.') {
                return false;
            }
            if (*p == '\0') {
                break;
            }
            part = p + 1;
        }
    }
    return true;
}

bool ReadBitmapFile(const char* path, Texture* out) {
    const std::vector<uint8_t> data = ReadWholeFile(path);
    if (data.size() < 16) {
        return false;
    }
    // Library pictures come with or without the file header, with a 40-byte or a 12-byte header.
    const bool fileHeader = data[0] == 'B' && data[1] == 'M';
    // Without a file header the info header starts at byte 0, otherwise at byte 14.
    const size_t infoAt = fileHeader ? sizeof(FileHeader) : 0;
    uint32_t headerSize = 0;
    memcpy(&headerSize, data.data() + infoAt, 4);
    InfoHeader ih = {};
    size_t entrySize = 4;
    // The short header holds 16-bit sizes, and its palette entries have three bytes instead of
    // four.
    if (headerSize == 12 && infoAt + 12 <= data.size()) {
        int16_t w, h;
        memcpy(&w, data.data() + infoAt + 4, 2);
        memcpy(&h, data.data() + infoAt + 6, 2);
        memcpy(&ih.bits, data.data() + infoAt + 10, 2);
        ih.width = w, ih.height = h;
        entrySize = 3;
    } else if (headerSize >= sizeof(InfoHeader) && infoAt + sizeof(InfoHeader) <= data.size()) {
        memcpy(&ih, data.data() + infoAt, sizeof ih);
    } else {
        return false;
    }
    // Zero colours used means the full palette, 256 entries at 8 bits. Deeper pictures have none.
    const uint32_t colours = ih.bits <= 8 ? (ih.coloursUsed ? ih.coloursUsed : 1u << ih.bits) : 0;
    const size_t paletteAt = infoAt + headerSize;
    // Without a file header the pixels follow the palette directly: 40 + 256 * 4 = 1064 for a full
    // 8-bit palette. A file header states the place itself and takes precedence.
    size_t pixelOffset = paletteAt + colours * entrySize;
    if (fileHeader) {
        FileHeader fh;
        memcpy(&fh, data.data(), sizeof fh);
        pixelOffset = fh.offset;
    }
    const int width = ih.width, height = ih.height < 0 ? -ih.height : ih.height;
    if (width <= 0 || height <= 0 || width > 8192 || height > 8192 || pixelOffset >= data.size()) {
        return false;
    }
    const bool topDown = ih.height < 0;
    const uint8_t* pixels = data.data() + pixelOffset;
    const uint8_t* end = data.data() + data.size();
    std::vector<uint32_t> palette;
    if (ih.bits <= 8) {
        const uint8_t* pal = data.data() + paletteAt;
        for (uint32_t i = 0; i < colours && pal + entrySize <= end; ++i, pal += entrySize) {
            palette.push_back((uint32_t)pal[2] << 16 | (uint32_t)pal[1] << 8 | pal[0]);
        }
        // Exactly 256 entries, filled up with black, so any 8-bit index can be looked up without a
        // check.
        palette.resize(256, 0);
    }
    // The output is changed before the pixel format is checked, so after a false return its
    // contents must not be used.
    out->width = width;
    out->height = height;
    out->texels.assign((size_t)width * height, 0);
    auto store = [&](int x, int storedRow, uint32_t colour) {
        // Texels run from the top, while stored rows usually run from the bottom: with a height of
        // 4, stored row 0 becomes row 3.
        const int row = topDown ? storedRow : height - 1 - storedRow;
        out->texels[(size_t)row * width + x] = colour;
    };
    if (ih.compression == 1 && ih.bits == 8) {
        std::vector<uint8_t> indices;
        if (!UnpackRle8(pixels, end, width, height, &indices)) {
            return false;
        }
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                store(x, y, palette[indices[(size_t)y * width + x]]);
            }
        }
        return true;
    }
    if (ih.compression != 0 || (ih.bits != 8 && ih.bits != 24 && ih.bits != 32)) {
        return false;
    }
    // Rows are padded to a multiple of 4 bytes: 5 pixels of 24 bits take 15 bytes and are stored
    // in 16.
    const size_t stride = ((size_t)width * ih.bits / 8 + 3) & ~(size_t)3;
    if (pixels + stride * height > end) {
        return false;
    }
    for (int y = 0; y < height; ++y) {
        const uint8_t* row = pixels + stride * y;
        for (int x = 0; x < width; ++x) {
            if (ih.bits == 8) {
                store(x, y, palette[row[x]]);
            } else {
                // Stored as blue, green, red; the fourth byte of a 32-bit pixel is ignored.
                const uint8_t* p = row + x * (ih.bits / 8);
                store(x, y, (uint32_t)p[2] << 16 | (uint32_t)p[1] << 8 | p[0]);
            }
        }
    }
    return true;
}

bool WriteBitmapFile(const char* path, const Picture& picture) {
    if (!path || !path[0] || picture.width <= 0 || picture.height <= 0) {
        return false;
    }
    const size_t stride = ((size_t)picture.width * 3 + 3) & ~(size_t)3;
    FileHeader fh = {};
    InfoHeader ih = {};
    // The letters "BM" as a little-endian number.
    fh.type = 0x4D42;
    fh.offset = sizeof fh + sizeof ih;
    // The headers take 14 + 40 = 54 bytes. A picture of 5 by 2 pixels adds two rows of 16, which
    // makes 86.
    fh.size = (uint32_t)(fh.offset + stride * picture.height);
    ih.size = sizeof ih;
    ih.width = picture.width;
    ih.height = picture.height;
    ih.planes = 1;
    ih.bits = 24;
    ih.imageSize = (uint32_t)(stride * picture.height);
    ih.xPerMetre = ih.yPerMetre = 3780;
    FILE* f = fopen(path, "wb");
    if (!f) {
        return false;
    }
    bool ok = fwrite(&fh, sizeof fh, 1, f) == 1 && fwrite(&ih, sizeof ih, 1, f) == 1;
    // One buffer serves all rows. The pixel loop never touches the padding at its end, so that
    // stays zero.
    std::vector<uint8_t> row(stride, 0);
    // The height is written as a positive number, so the bottom row must come first.
    for (int y = picture.height - 1; ok && y >= 0; --y) {
        for (int x = 0; x < picture.width; ++x) {
            const uint32_t c = picture.At(x, y);
            row[x * 3] = c & 0xFF, row[x * 3 + 1] = (c >> 8) & 0xFF, row[x * 3 + 2] = (c >> 16) & 0xFF;
        }
        ok = fwrite(row.data(), 1, stride, f) == stride;
    }
    // The file is closed first, even after a failed write, and an error that shows up only on
    // closing also gives false.
    return fclose(f) == 0 && ok;
}

bool WriteImageFile(const char* path, const Picture& picture, int16_t kind) {
    if (!path || !path[0] || picture.width <= 0 || picture.height <= 0) {
        return false;
    }
    // Any kind other than JPEG and PNG is written as TIFF.
    const WCHAR* mime = kind == kRenderOutputJpeg ? L"image/jpeg" : kind == kRenderOutputPng ? L"image/png" : L"image/tiff";
    GdiplusStartupInput input;
    ULONG_PTR token = 0;
    if (GdiplusStartup(&token, &input, nullptr) != Ok) {
        return false;
    }
    bool ok = false;
    {
        // A copy, because the high byte is changed below and the caller's picture is constant. The
        // bitmap uses this memory directly, so it must outlive the bitmap.
        std::vector<uint32_t> pixels(picture.pixels);
        for (uint32_t& p : pixels) {
            p |= 0xFF000000u;
        }
        GpBitmap* bitmap = nullptr;
        CLSID encoder;
        wchar_t widePath[MAX_PATH];
        // The bitmap is made last, so a path that does not fit or a missing encoder leaves nothing
        // to dispose of.
        if (MultiByteToWideChar(CP_ACP, 0, path, -1, widePath, MAX_PATH) > 0 && EncoderFor(mime, &encoder) &&
            GdipCreateBitmapFromScan0(picture.width, picture.height, picture.width * 4, PixelFormat32bppRGB,
                                      reinterpret_cast<BYTE*>(pixels.data()), &bitmap) == Ok) {
            ok = GdipSaveImageToFile(bitmap, widePath, &encoder, nullptr) == Ok;
            GdipDisposeImage(bitmap);
        }
    }
    // Reached on success and failure alike once GDI+ has started; the bitmap must be disposed of
    // before this.
    GdiplusShutdown(token);
    return ok;
}
