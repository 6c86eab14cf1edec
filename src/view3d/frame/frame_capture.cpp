// Captures of the frame shown in the 3D view.
#include "view3d/frame/frame_capture.h"

#include <GL/gl.h>

#include <cstring>

#include "core/app/app_state.h"
#include "core/base/language.h"
#include "core/base/memory.h"
#include "core/needs/needs_shell.h"
#include "core/records/document.h"
#include "core/settings/design_settings.h"
#include "core/win32/draw_utils.h"
#include "core/win32/message_box.h"
#include "view3d/window/view_window.h"

namespace {

// Turns the presented frame, kept in g_View3D as 32-bit pixels with the bottom row first, into a
// 24-bit picture or into the snapshot the window is painted from. OpenGL is asked only for the
// viewport size here; presented pixels are used only if their size matches it. BlitRenderPane
// needs a snapshot made earlier by SnapshotFrame3D, and WritePictureFile takes a header and pixels
// of the form Capture3DFrame returns.
constexpr uint32_t kFileHeaderSize = 14;
constexpr uint32_t kInfoHeaderSize = 40;

bool HasDesign() {
    const Document* doc = g_App.currentDocument;
    return doc && doc->settings;
}

void PutLittle16(uint8_t* p, uint16_t v) {
    p[0] = (uint8_t)v;
    p[1] = (uint8_t)(v >> 8);
}

// Writes the low byte first, as the bitmap format demands, whatever the alignment of p: 54 becomes
// the bytes 54, 0, 0, 0.
void PutLittle32(uint8_t* p, uint32_t v) {
    for (int i = 0; i < 4; i++) {
        p[i] = (uint8_t)(v >> (8 * i));
    }
}

} // namespace

uint32_t CaptureRowSize(int32_t width) {
    // Adding 3 and clearing the two low bits rounds up to a multiple of 4: a width of 5 gives 15
    // bytes, then 18, then 16; a width of 4 stays at 12.
    return ((uint32_t)width * 3 + 3) & ~3u;
}

uint8_t* Capture3DFrame(BITMAPINFOHEADER** header) {
    if (header) {
        *header = nullptr;
    }
    if (!header || !MakeViewContextCurrent()) {
        return nullptr;
    }
    GLint viewport[4] = {};
    glGetIntegerv(GL_VIEWPORT, viewport);
    const int32_t width = viewport[2] > 0 ? viewport[2] : 0;
    const int32_t height = viewport[3] > 0 ? viewport[3] : 0;
    auto* info = static_cast<BITMAPINFOHEADER*>(AllocRecord(kInfoHeaderSize, "CaptureHeader"));
    if (!info) {
        return nullptr;
    }
    const uint32_t rowSize = CaptureRowSize(width);
    const size_t imageSize = (size_t)rowSize * height;
    // An empty viewport still gets one byte, so a null result means failure and not an empty
    // picture.
    uint8_t* pixels = static_cast<uint8_t*>(AllocRecord(imageSize > 0 ? imageSize : 1, "CapturePixels"));
    if (!pixels) {
        // The caller receives nothing on failure, so the header has to be freed here.
        FreeRecord(info);
        return nullptr;
    }
    glFinish();
    if (g_View3D.presented && g_View3D.presentedWidth == width && g_View3D.presentedHeight == height) {
        for (int32_t y = 0; y < height; y++) {
            // Source rows are packed at 4 bytes per pixel while target rows are padded. At width
            // 5, row 2 is read from byte 40 and written to byte 32. Both pictures start with the
            // bottom row, so no flip is needed; the fourth byte of each pixel is dropped.
            const uint8_t* from = g_View3D.presented + (size_t)y * width * 4;
            uint8_t* to = pixels + (size_t)y * rowSize;
            for (int32_t x = 0; x < width; x++) {
                to[3 * x] = from[4 * x];
                to[3 * x + 1] = from[4 * x + 1];
                to[3 * x + 2] = from[4 * x + 2];
            }
        }
    }
    info->biSize = kInfoHeaderSize;
    info->biWidth = width;
    info->biHeight = height;
    info->biPlanes = 1;
    info->biBitCount = 24;
    info->biCompression = BI_RGB;
    info->biSizeImage = (DWORD)imageSize;
    info->biXPelsPerMeter = kCapturePixelsPerMetre;
    info->biYPelsPerMeter = kCapturePixelsPerMetre;
    info->biClrUsed = 0;
    info->biClrImportant = 0;
    *header = info;
    return pixels;
}

void ReleaseFrameSnapshot() {
    if (g_View3D.snapshotDC) {
        DeleteMemoryDC(g_View3D.snapshotDC, g_View3D.snapshotOldBitmap);
    }
    // With the fields cleared, a second call does nothing and the next snapshot makes a new memory
    // context.
    g_View3D.snapshotDC = nullptr;
    g_View3D.snapshotOldBitmap = nullptr;
    g_View3D.snapshotWidth = g_View3D.snapshotHeight = 0;
}

void SnapshotFrame3D() {
    HWND view = View3DWindow();
    if (!HasDesign() || !view) {
        return;
    }
    RECT client;
    GetClientRect(view, &client);
    const int width = client.right - client.left, height = client.bottom - client.top;
    // The memory context of the last snapshot serves again while the view keeps its size: making a
    // bitmap of the whole view for every frame costs more than the copy itself.
    const bool context = MakeViewContextCurrent();
    if (!context || width != g_View3D.snapshotWidth || height != g_View3D.snapshotHeight) {
        ReleaseFrameSnapshot();
    }
    if (!context) {
        return;
    }
    if (!g_View3D.snapshotDC) {
        HBITMAP old = nullptr;
        HDC memory = CreateViewMemoryDC(view, &old, true);
        if (!memory) {
            return;
        }
        // Stored only once the context exists. If creating it fails, the fields keep their
        // released state and the next call tries again.
        g_View3D.snapshotDC = memory;
        g_View3D.snapshotOldBitmap = old;
        g_View3D.snapshotWidth = width;
        g_View3D.snapshotHeight = height;
    }
    // The frame shown is the presented one, kept as 32-bit pixels bottom row first; a view that
    // has presented no frame of its size shows black, as the capture would.
    GLint viewport[4] = {};
    glGetIntegerv(GL_VIEWPORT, viewport);
    if (!g_View3D.presented || g_View3D.presentedWidth != viewport[2] || g_View3D.presentedHeight != viewport[3]) {
        PatBlt(g_View3D.snapshotDC, 0, 0, width, height, BLACKNESS);
        return;
    }
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = g_View3D.presentedWidth;
    // A positive height declares the rows as bottom row first, which is how the presented pixels
    // are stored. Rows of 32-bit pixels need no padding, so the buffer can be handed over as it
    // is.
    info.bmiHeader.biHeight = g_View3D.presentedHeight;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    SetDIBitsToDevice(g_View3D.snapshotDC, 0, 0, (DWORD)g_View3D.presentedWidth, (DWORD)g_View3D.presentedHeight, 0, 0,
                      0, (UINT)g_View3D.presentedHeight, g_View3D.presented, &info, DIB_RGB_COLORS);
}

void BlitRenderPane() {
    HWND view = View3DWindow();
    if (!HasDesign() || !view || !g_View3D.snapshotDC) {
        return;
    }
    RECT client;
    GetClientRect(view, &client);
    HDC dc = GetDC(view);
    if (!dc) {
        return;
    }
    BitBlt(dc, 0, 0, client.right - client.left, client.bottom - client.top, g_View3D.snapshotDC, 0, 0, SRCCOPY);
    ReleaseDC(view, dc);
}

bool WritePictureFile(const char* path, const BITMAPINFOHEADER* header, const uint8_t* pixels) {
    HCURSOR previous = SetCursor(LoadCursor(nullptr, IDC_WAIT));
    bool written = false;
    // A missing argument takes the same path as a file that cannot be created: nothing is written
    // and the message is shown. CREATE_ALWAYS empties an existing file at once, so a later write
    // error loses the old picture too.
    HANDLE file = path && header && pixels
                      ? CreateFileA(path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr)
                      : INVALID_HANDLE_VALUE;
    if (file != INVALID_HANDLE_VALUE) {
        uint8_t head[kFileHeaderSize] = {'B', 'M'};
        // The file size is the image plus 54 bytes of headers. A picture 5 wide and 2 high has 2
        // rows of 16 bytes, so 86 is written here, and the pixels start at offset 54.
        PutLittle32(head + 2, header->biSizeImage + kFileHeaderSize + kInfoHeaderSize);
        PutLittle16(head + 6, 0);
        PutLittle16(head + 8, 0);
        PutLittle32(head + 10, kFileHeaderSize + kInfoHeaderSize);
        DWORD done = 0;
        // WriteFile can succeed with fewer bytes than asked for, so the count is compared as well.
        // After the first failure the && skips the remaining writes.
        written = WriteFile(file, head, kFileHeaderSize, &done, nullptr) && done == kFileHeaderSize;
        written = written && WriteFile(file, header, kInfoHeaderSize, &done, nullptr) && done == kInfoHeaderSize;
        written = written && WriteFile(file, pixels, header->biSizeImage, &done, nullptr) && done == header->biSizeImage;
        // The file was opened without sharing, so it must be closed before DeleteFileA can remove
        // it.
        CloseHandle(file);
        if (!written) {
            // A half-written picture would be printed or opened as if it were whole.
            DeleteFileA(path);
        }
    }
    // Restored before the message box, so the user does not answer it under the wait cursor.
    SetCursor(previous ? previous : LoadCursor(nullptr, IDC_ARROW));
    if (!written) {
        ShowMessageBox(FrameWindow(),
                       GetLocalizedString("A file error occurred while attempting to create the 3D Ombrel image file."),
                       GetLocalizedString(g_App.messageCaption), MB_OK | MB_TASKMODAL);
    }
    return written;
}
