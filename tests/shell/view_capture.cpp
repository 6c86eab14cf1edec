// The 3D view's pixels read back through GDI.
#include "view_capture.h"

#include <windows.h>

#include <string>

#include "core/app/app_state.h"
#include "core/ids/command_ids.h"
#include "content/printing/print_dialog.h"
#include "shell/shell_windows.h"
#include "support/test_files.h"
#include "support/test_windows.h"
#include "view3d/frame/view_images.h"

namespace {

// Obtains the 3D view as pixels in two ways, by copying the window through GDI and by running the
// print command and reading back the bitmap file it writes, and counts where two such pictures
// differ. Both ways give the top row first with blue in the low byte, so their results can be
// compared directly. While the print command runs, this hook takes the print dialog's place and
// answers FALSE.
BOOL NoPrinterInstalled(PRINTDLGA*) {
    return FALSE;
}

} // namespace

int DifferingPixels(const Picture& a, const Picture& b) {
    if (a.pixels.size() != b.pixels.size()) {
        return -1;
    }
    int differing = 0;
    for (size_t i = 0; i < a.pixels.size(); i++) {
        // The top byte is masked off because it holds no colour; each differing pixel adds 1.
        differing += (a.pixels[i] & 0xFFFFFF) != (b.pixels[i] & 0xFFFFFF);
    }
    return differing;
}

Picture CaptureView() {
    Picture picture;
    HWND view = g_Windows.view3DWindow;
    RECT client;
    GetClientRect(view, &client);
    picture.width = client.right;
    picture.height = client.bottom;
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = picture.width;
    // A negative height makes the bitmap top-down, so row 0 in memory is the top row, as
    // Picture::At expects.
    info.bmiHeader.biHeight = -picture.height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    void* bits = nullptr;
    HDC viewDC = GetDC(view);
    HDC memoryDC = CreateCompatibleDC(viewDC);
    HBITMAP bitmap = CreateDIBSection(viewDC, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (bitmap && bits) {
        HGDIOBJ old = SelectObject(memoryDC, bitmap);
        BitBlt(memoryDC, 0, 0, picture.width, picture.height, viewDC, 0, 0, SRCCOPY);
        // GDI may batch the copy, so it must be flushed before the bits are read directly.
        GdiFlush();
        const uint32_t* p = static_cast<const uint32_t*>(bits);
        picture.pixels.assign(p, p + (size_t)picture.width * (size_t)picture.height);
        SelectObject(memoryDC, old);
    }
    if (bitmap) {
        DeleteObject(bitmap);
    }
    DeleteDC(memoryDC);
    ReleaseDC(view, viewDC);
    return picture;
}

Picture PrintView3D() {
    const std::string path = std::string(g_App.userDataFolder) + kPrint3DFileName;
    // A file left by an earlier print would otherwise be read as this one's result.
    DeleteFileA(path.c_str());
    const PrintDialogHook previous = SetPrintDialogHook(NoPrinterInstalled);
    SendMessageA(g_Windows.frameWindow, WM_COMMAND, IDM_PRINT_3D_VIEW_LOW, 0);
    PumpMessagesUntilIdle();
    // Restored only after the pump, so messages the command posted still meet the hook.
    SetPrintDialogHook(previous);
    const std::string bytes = ReadFileBytes(path);
    Picture picture;
    // 54 bytes are the two BMP headers (14 + 40); byte 28 holds the bits per pixel.
    if (bytes.size() <= 54 || bytes[28] != 24) {
        return picture;
    }
    // 24-bit rows, bottom row first, each padded to 4 bytes.
    const int width = *reinterpret_cast<const int32_t*>(&bytes[18]);
    const int height = *reinterpret_cast<const int32_t*>(&bytes[22]);
    // A width of 5 needs 15 bytes, rounded up to 16.
    const size_t stride = ((size_t)width * 3 + 3) & ~(size_t)3;
    if (width <= 0 || height <= 0 || bytes.size() < 54 + stride * (size_t)height) {
        return picture;
    }
    picture.width = width;
    picture.height = height;
    picture.pixels.resize((size_t)width * (size_t)height);
    for (int y = 0; y < height; y++) {
        const auto* row = reinterpret_cast<const uint8_t*>(&bytes[54 + (size_t)(height - 1 - y) * stride]);
        for (int x = 0; x < width; x++) {
            const uint8_t* p = row + x * 3;
            // Bytes 10, 20, 30 (hex) become 0x302010, the layout CaptureView gives.
            picture.pixels[(size_t)y * (size_t)width + (size_t)x] = p[0] | (p[1] << 8) | (p[2] << 16);
        }
    }
    return picture;
}
