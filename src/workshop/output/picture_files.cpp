// Writing and reading 24-bit bitmaps, field by field.
#include "workshop/output/picture_files.h"

#include <cstring>

namespace workshop {

namespace {

// Shifting the value apart stores the low byte first whatever the processor's own order, and
// writing single bytes puts no alignment demand on `at`; the file header's size field starts at
// offset 2. The caller provides the room.
void Put16(uint8_t* at, uint16_t value) {
    at[0] = static_cast<uint8_t>(value);
    at[1] = static_cast<uint8_t>(value >> 8);
}

void Put32(uint8_t* at, uint32_t value) {
    for (int i = 0; i < 4; i++) {
        at[i] = static_cast<uint8_t>(value >> (8 * i));
    }
}

constexpr uint32_t kFileHeaderSize = 14;
constexpr uint32_t kInfoHeaderSize = 40;

} // namespace

// Rounds the row's bits up to whole 32-bit words. A width of 50 gives 1200 bits, 38 words and 152
// bytes, two of them padding; 128 gives exactly 384. A width of zero or less gives an empty row.
int32_t BitmapRowSize(int32_t width) {
    return width > 0 ? ((width * 24 + 31) / 32) * 4 : 0;
}

std::vector<uint8_t> BitmapFileBytes(const BitmapPicture& picture) {
    const uint32_t imageSize = static_cast<uint32_t>(BitmapRowSize(picture.width)) *
                               static_cast<uint32_t>(picture.height > 0 ? picture.height : 0);
    // Starting from zeros leaves the reserved fields, the compression (uncompressed) and the
    // colour counts right without writing them.
    std::vector<uint8_t> bytes(kFileHeaderSize + kInfoHeaderSize + imageSize, 0);
    uint8_t* h = bytes.data();
    h[0] = 'B';
    h[1] = 'M';
    Put32(h + 2, kFileHeaderSize + kInfoHeaderSize + imageSize);
    Put32(h + 10, kFileHeaderSize + kInfoHeaderSize);
    Put32(h + 14, kInfoHeaderSize);
    Put32(h + 18, static_cast<uint32_t>(picture.width));
    Put32(h + 22, static_cast<uint32_t>(picture.height));
    Put16(h + 26, 1);
    Put16(h + 28, 24);
    Put32(h + 34, imageSize);
    Put32(h + 38, static_cast<uint32_t>(picture.pixelsPerMetre));
    Put32(h + 42, static_cast<uint32_t>(picture.pixelsPerMetre));
    // Rows shorter than the header promises leave the rest black, and surplus bytes are dropped,
    // so the file's length agrees with its header in both cases.
    const size_t copied = picture.rows.size() < imageSize ? picture.rows.size() : imageSize;
    if (copied) {
        std::memcpy(h + kFileHeaderSize + kInfoHeaderSize, picture.rows.data(), copied);
    }
    return bytes;
}

bool WriteWholeFile(const char* path, const void* bytes, size_t size) {
    if (!path || !path[0]) {
        return false;
    }
    // An existing file is emptied at this point, so a write that fails later loses its old content
    // too. A size of zero leaves an empty file and counts as success.
    HANDLE file = CreateFileA(path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        return false;
    }
    DWORD written = 0;
    const bool whole = size == 0 || (WriteFile(file, bytes, static_cast<DWORD>(size), &written, nullptr) &&
                                     written == static_cast<DWORD>(size));
    // Closed before the delete, because the handle was opened without sharing and would block it.
    CloseHandle(file);
    if (!whole) {
        DeleteFileA(path);
    }
    return whole;
}

bool WriteBitmapPicture(const char* path, const BitmapPicture& picture) {
    const std::vector<uint8_t> bytes = BitmapFileBytes(picture);
    return WriteWholeFile(path, bytes.data(), bytes.size());
}

bool ReadBitmapPixels(HDC dc, HBITMAP bitmap, int32_t width, int32_t height, BitmapPicture* out) {
    if (!dc || !bitmap || !out || width <= 0 || height <= 0) {
        return false;
    }
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    // A positive height asks for the bottom row first, the order BitmapPicture keeps.
    info.bmiHeader.biHeight = height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 24;
    info.bmiHeader.biCompression = BI_RGB;
    out->width = width;
    out->height = height;
    out->rows.assign(static_cast<size_t>(BitmapRowSize(width)) * height, 0);
    // The call returns the number of rows it read, so a partial read is a failure as well. `out`
    // has by then already taken the new size and zeroed rows.
    return GetDIBits(dc, bitmap, 0, static_cast<UINT>(height), out->rows.data(), &info, DIB_RGB_COLORS) == height;
}

} // namespace workshop
