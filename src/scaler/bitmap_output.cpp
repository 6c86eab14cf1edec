// Writing the scaler's target bitmap and the light blue that stands in for pure black.
#include "scaler/bitmap_output.h"

namespace scaler {

namespace {

// File header plus information header; it must match the bytes WriteBmpFile puts before the
// pixels.
constexpr uint32_t kHeadersSize = 14 + 40;
constexpr COLORREF kBlackReplacement = RGB(206, 217, 251);

// Splits numbers into bytes, low byte first, so the file does not depend on structure padding.
// Failure is remembered, letting the caller write every field and check once at the end.
class FieldWriter {
public:
    explicit FieldWriter(HANDLE file) : file_(file) {}

    void U16(uint16_t value) {
        const uint8_t bytes[2] = {(uint8_t)value, (uint8_t)(value >> 8)};
        Bytes(bytes, sizeof bytes);
    }
    void U32(uint32_t value) {
        const uint8_t bytes[4] = {(uint8_t)value, (uint8_t)(value >> 8), (uint8_t)(value >> 16),
                                  (uint8_t)(value >> 24)};
        Bytes(bytes, sizeof bytes);
    }
    void Bytes(const void* data, DWORD size) {
        DWORD written = 0;
        // After a failure nothing more is written, and a short write counts as a failure too.
        if (ok_ && (!WriteFile(file_, data, size, &written, nullptr) || written != size)) {
            ok_ = false;
        }
    }
    bool Ok() const { return ok_; }

private:
    // Borrowed: WriteBmpFile opens and closes it.
    HANDLE file_;
    bool ok_ = true;
};

} // namespace

// Rounds the row's bits up to a multiple of 32. For n = 5, 120 + 31 = 151 is cut to 128 bits,
// which is 16 bytes: 15 of pixels and 1 of padding.
uint32_t BmpRowSize(int32_t n) {
    return (((uint32_t)n * 24u + 31u) & ~31u) / 8u;
}

void FillBmpHeaders(int32_t n, BITMAPFILEHEADER* file, BITMAPINFOHEADER* info) {
    *info = {};
    info->biSize = sizeof(BITMAPINFOHEADER);
    info->biWidth = n;
    // A positive height marks the rows as stored bottom first.
    info->biHeight = n;
    info->biPlanes = 1;
    info->biBitCount = 24;
    info->biCompression = BI_RGB;
    // For n = 5 this is 16 * 5 = 80 bytes, which makes the whole file 134.
    info->biSizeImage = BmpRowSize(n) * (uint32_t)n;
    *file = {};
    file->bfType = 0x4D42;  // "BM"
    file->bfSize = info->biSizeImage + kHeadersSize;
    file->bfOffBits = kHeadersSize;
}

// `pixels` must hold BmpRowSize(n) * n bytes, with the row padding already in place, as the block
// is written unchanged.
bool WriteBmpFile(const char* path, int32_t n, const uint8_t* pixels) {
    BITMAPFILEHEADER fileHeader;
    BITMAPINFOHEADER info;
    FillBmpHeaders(n, &fileHeader, &info);
    // An existing file is emptied here, so its old picture is lost even if a later write fails.
    HANDLE file = CreateFileA(path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        return false;
    }
    FieldWriter out(file);
    out.U16(fileHeader.bfType);
    out.U32(fileHeader.bfSize);
    out.U16(fileHeader.bfReserved1);
    out.U16(fileHeader.bfReserved2);
    out.U32(fileHeader.bfOffBits);
    out.U32(info.biSize);
    out.U32((uint32_t)info.biWidth);
    out.U32((uint32_t)info.biHeight);
    out.U16(info.biPlanes);
    out.U16(info.biBitCount);
    out.U32(info.biCompression);
    out.U32(info.biSizeImage);
    out.U32((uint32_t)info.biXPelsPerMeter);
    out.U32((uint32_t)info.biYPelsPerMeter);
    out.U32(info.biClrUsed);
    out.U32(info.biClrImportant);
    out.Bytes(pixels, info.biSizeImage);
    // Closed before the result is checked, because the file was opened without sharing and could
    // not be deleted while open. A failed close also counts as a failed write.
    const bool closed = CloseHandle(file) != 0;
    if (!out.Ok() || !closed) {
        DeleteFileA(path);
        return false;
    }
    return true;
}

// Reads pixels one by one through the device context, so the time grows with the square of n.
void ReplacePureBlack(HDC dc, int32_t n) {
    for (int32_t x = 0; x < n; x++) {
        for (int32_t y = 0; y < n; y++) {
            if (GetPixel(dc, x, y) == RGB(0, 0, 0)) {
                SetPixel(dc, x, y, kBlackReplacement);
            }
        }
    }
}

} // namespace scaler
