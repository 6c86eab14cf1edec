// Bitmap files printed on one page per copy.
#include "content/printing/bitmap_printing.h"

#include <vector>

#include "core/app/app_state.h"
#include "core/win32/bitmap_files.h"
#include "content/printing/print_dialog.h"

namespace {

// A loaded picture as a 32-bit device-independent bitmap, bottom row first.
struct PrintPicture {
    BITMAPINFO info;
    std::vector<uint8_t> pixels;
};

bool LoadPrintPicture(const char* path, PrintPicture* picture) {
    TextureImage* image = LoadDibSectionAnsi(path);
    if (!image) {
        return false;
    }
    const size_t count = (size_t)image->Width * image->Height;
    picture->pixels.resize(count * 4);
    for (size_t i = 0; i < count; i++) {
        picture->pixels[4 * i] = image->Pixels[3 * i + 2];
        picture->pixels[4 * i + 1] = image->Pixels[3 * i + 1];
        picture->pixels[4 * i + 2] = image->Pixels[3 * i];
        picture->pixels[4 * i + 3] = 0;
    }
    picture->info = {};
    BITMAPINFOHEADER& header = picture->info.bmiHeader;
    header.biSize = sizeof header;
    header.biWidth = image->Width;
    header.biHeight = image->Height;
    header.biPlanes = 1;
    header.biBitCount = 32;
    header.biCompression = BI_RGB;
    FreeTextureImage(image);
    return count > 0;
}

// The document "3D View", one page per copy. False when the spooler refused the document or no
// page could be started: nothing was printed then.
bool PrintPicturePages(HDC dc, const PrintPicture& picture, int copies) {
    if (StartPrintDocument(dc, "3D View") <= 0) {
        return false;
    }
    int printed = 0;
    for (int copy = 0; copy < copies; copy++) {
        if (StartPrintPage(dc) <= 0) {
            break;
        }
        printed += DrawBitmapOnPage(dc, &picture.info, picture.pixels.data()) ? 1 : 0;
        if (EndPrintPage(dc) <= 0) {
            break;
        }
    }
    EndPrintDocument(dc);
    return printed > 0;
}

} // namespace

RECT FitBitmapOnPage(int32_t width, int32_t height, int32_t pageWidth, int32_t pageHeight) {
    RECT placed = {0, 0, 0, 0};
    if (width <= 0 || height <= 0 || pageWidth <= 0 || pageHeight <= 0) {
        return placed;
    }
    const int32_t across = pageWidth / width;
    const int32_t down = pageHeight / height;
    int32_t w, h;
    if (across == 0 || down == 0) {
        // Whole multiples would leave nothing of a picture larger than the page.
        if ((int64_t)pageWidth * height < (int64_t)pageHeight * width) {
            w = pageWidth;
            h = (int32_t)((int64_t)height * pageWidth / width);
        } else {
            h = pageHeight;
            w = (int32_t)((int64_t)width * pageHeight / height);
        }
    } else if (across < down) {
        w = pageWidth;
        h = height * across;
    } else {
        h = pageHeight;
        w = width * down;
    }
    placed.left = (pageWidth - w) / 2;
    placed.top = (pageHeight - h) / 2;
    placed.right = placed.left + w;
    placed.bottom = placed.top + h;
    return placed;
}

bool DrawBitmapOnPage(HDC dc, const BITMAPINFO* info, const void* pixels) {
    if (!dc || !info || !pixels) {
        return false;
    }
    const int32_t width = info->bmiHeader.biWidth;
    const int32_t height = info->bmiHeader.biHeight < 0 ? -info->bmiHeader.biHeight : info->bmiHeader.biHeight;
    const RECT to = FitBitmapOnPage(width, height, GetDeviceCaps(dc, HORZRES), GetDeviceCaps(dc, VERTRES));
    if (to.right <= to.left || to.bottom <= to.top) {
        return false;
    }
    const int lines = StretchDIBits(dc, to.left, to.top, to.right - to.left, to.bottom - to.top, 0, 0, width, height,
                                    pixels, info, DIB_RGB_COLORS, SRCCOPY);
    return lines != 0 && lines != (int)GDI_ERROR;
}

int PrintBitmapFile(const char* path) {
    if (!path || !path[0] || !g_App.programInstance) {
        return 0;
    }
    // Without a printer the platform's dialog would only show a box of its own before returning
    // nothing (under Wine it always does): the caller's message says it in the program's words.
    if (!PrinterAvailable()) {
        return 0;
    }
    InitPrintDialog();
    if (!RunPrintDialog(&g_printDialog)) {
        return 0;
    }
    HDC printer = g_printDialog.hDC;
    g_printDialog.hDC = nullptr;
    const int copies = g_printDialog.nCopies > 0 ? g_printDialog.nCopies : 1;
    PrintPicture picture;
    const bool printed = LoadPrintPicture(path, &picture) && PrintPicturePages(printer, picture, copies);
    DeleteDC(printer);
    return printed ? 1 : 0;
}
