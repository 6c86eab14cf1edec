// Exporting and printing pictures of the 3D view.
#include "workshop/output/frame_requests.h"
#include "workshop/output/image_export.h"

#include <windows.h>
#include <commdlg.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "core/app/app_state.h"
#include "core/base/language.h"
#include "core/needs/needs_images.h"
#include "core/win32/message_box.h"
#include "io/file_dialogs.h"
#include "workshop/app/workshop_ids.h"
#include "workshop/app/workshop_state.h"
#include "workshop/document/document_window.h"
#include "workshop/draw2d/wire_frame.h"
#include "workshop/model/document.h"
#include "workshop/model/selection.h"
#include "workshop/output/picture_files.h"
#include "workshop/output/profile_mode.h"
#include "workshop/settings/settings_record.h"
#include "workshop/view3d/gl_view.h"
#include "workshop/view3d/mesh_records.h"
#include "workshop/view3d/render_meshes.h"
#include "workshop/view3d/view_presentation.h"

namespace workshop {

// Turns the 3D view into a picture file for export, or into a bitmap that is then printed. The
// shaded path changes the current settings, renders the scene, reads the stored frame and writes
// it; the wire-frame path copies the design surface instead. The command functions choose between
// the two by renderStyle. Both paths borrow the user's grid and background settings and put them
// back. This flag switches RenderViewImage to printing, so it has to be set before that call and
// cleared after it.
bool g_PrintingViewImage = false;

namespace {

constexpr int16_t kWireFrameStyle = 1;
// Colour channels are 16 bits wide, so full intensity is 0xFFFF and not 255.
constexpr uint16_t kWhite = 0xFFFF;

struct ImageFormat {
    int command;
    const char* filter;
    const char* pattern;
    const char* extension;
    // Passed unchanged to SaveImageAs, which converts the working bitmap.
    int saveFormat;
};

// The filter texts also serve as the keys given to GetLocalizedString, so changing one changes the
// lookup too.
constexpr ImageFormat kImageFormats[] = {
    {IDM_WS_EXPORT_BMP, "Windows Bitmap (*.bmp)", "*.bmp", "BMP", 0},
    {IDM_WS_EXPORT_JPEG, "JPEG (*.jpg)", "*.jpg", "JPG", 1},
    {IDM_WS_EXPORT_PNG, "Portable Network Graphics (*.png)", "*.png", "PNG", 2},
    {IDM_WS_EXPORT_TIFF, "TIFF (*.tif)", "*.tif", "TIF", 3},
};

// Nothing is put between folder and name, so the name has to bring its own leading backslash.
std::string UserDataPath(const char* name) {
    return std::string(g_App.userDataFolder ? g_App.userDataFolder : "") + name;
}

std::string PrintPicturePath() {
    return std::string(g_Workshop.WorkshopDataFolder ? g_Workshop.WorkshopDataFolder : "") + "\\PRINT3D.BMP";
}

void ShowFileError() {
    ShowMessageBox(nullptr, GetLocalizedString("A file error occurred while attempting to create the 3D Ombrel image file."),
                   g_Workshop.AppCaption, MB_OK | MB_TASKMODAL);
}

} // namespace

// Counterpart of the table in RenderViewImage: 15 passes give IDM_WS_PRINT_ULTRA here, and that
// command gives 15 passes there. A count of 8 has no case of its own and takes the default.
int QualityCommandForPasses(int32_t passes) {
    switch (passes) {
    case 4:
        return IDM_WS_PRINT_LOW;
    case 15:
        return IDM_WS_PRINT_ULTRA;
    case 24:
        return IDM_WS_PRINT_EXCELLENT;
    default:
        return IDM_WS_PRINT_HIGH;
    }
}

bool ReadViewPixels(BitmapPicture* picture) {
    SIZE size = {};
    HDC frame = StoredFrameDC(&size);
    if (!frame || size.cx <= 0 || size.cy <= 0) {
        return false;
    }
    // The frame's bitmap is exchanged for a 1 x 1 scratch bitmap during the read, because GDI's
    // GetDIBits requires that the bitmap it reads is not selected into a device context. If no
    // scratch bitmap can be made, the read is tried with the bitmap still selected.
    HBITMAP bitmap = static_cast<HBITMAP>(GetCurrentObject(frame, OBJ_BITMAP));
    HBITMAP scratch = CreateCompatibleBitmap(frame, 1, 1);
    HGDIOBJ held = scratch ? SelectObject(frame, scratch) : nullptr;
    const bool read = ReadBitmapPixels(frame, bitmap, size.cx, size.cy, picture);
    if (held) {
        // The frame gets its own bitmap back before the scratch one is deleted: GDI does not
        // delete a bitmap that is still selected, and the stored frame would otherwise be left
        // with a single pixel.
        SelectObject(frame, held);
    }
    if (scratch) {
        DeleteObject(scratch);
    }
    picture->pixelsPerMetre = kViewPicturePixelsPerMetre;
    return read;
}

bool RenderViewImage(int quality, const char* target) {
    DesignSettings* s = CurrentSettings();
    HWND surface = CurrentSurface;
    if (!g_Workshop.renderWindow || !g_Workshop.frameWindow || !ActiveDesignWindow() || !s || !surface ||
        !g_App.userDataFolder || !g_Workshop.WorkshopDataFolder) {
        return false;
    }
    // Without a render context this block is skipped, and the picture is whatever frame is already
    // stored.
    if (HasRenderContext()) {
        const int32_t passes = s->finalQuality;
        const uint8_t grid = s->gridVisible;
        const RGB16 background = s->backgroundColour;
        s->gridVisible = 0;
        if (g_PrintingViewImage) {
            s->backgroundColour = RGB16{kWhite, kWhite, kWhite};
        }
        // Indexed by the distance from IDM_WS_PRINT_HIGH, so the three commands must stay
        // consecutive: 5379 - 5378 = 1 gives 15 passes. IDM_WS_PRINT_LOW falls outside the range,
        // keeps the current pass count and requests no final quality.
        const int32_t finalPasses[] = {8, 15, 24};
        if (quality >= IDM_WS_PRINT_HIGH && quality <= IDM_WS_PRINT_EXCELLENT) {
            s->finalQuality = finalPasses[quality - IDM_WS_PRINT_HIGH];
            RequestFinalQuality();
        }
        RedrawDesignWindowNow();
        ResizeRenderView(g_Workshop.renderWindow);
        FreeRenderMeshes();
        // The earlier values are kept and put back, not simply cleared, so a caller that had
        // already set either flag finds it unchanged.
        const bool exporting = g_ExportingImage;
        const bool whole = g_PrintingWholeScene;
        g_ExportingImage = true;
        g_PrintingWholeScene = g_PrintingViewImage;
        RenderScene(surface, nullptr, false);
        g_ExportingImage = exporting;
        g_PrintingWholeScene = whole;
        s->gridVisible = grid;
        s->backgroundColour = background;
        s->finalQuality = passes;
    }
    // The pixels come from the stored frame, so the settings can already be back to the user's
    // values here.
    BitmapPicture picture;
    if (!ReadViewPixels(&picture)) {
        ShowMessageBox(nullptr,
                       GetLocalizedString("A memory error occurred while attempting to print the 3D Ombrel image.  "
                                          "Please make sure enough memory is available to print the 3D Ombrel image."),
                       g_Workshop.AppCaption, MB_OK | MB_TASKMODAL);
        return false;
    }
    // Print mode ignores the target, which is why PrintViewImageCommand can pass null.
    const std::string path = g_PrintingViewImage ? PrintPicturePath() : std::string(target ? target : "");
    SetCursor(LoadCursor(nullptr, IDC_WAIT));
    const bool written = WriteBitmapPicture(path.c_str(), picture);
    SetCursor(LoadCursor(nullptr, IDC_ARROW));
    if (!written) {
        ShowFileError();
    }
    // The meshes are dropped and the scene is drawn once more with the restored settings, so the
    // view does not keep showing the frame made for the picture.
    FreeRenderMeshes();
    RenderScene(surface, nullptr, true);
    // A print starts only from the picture just written, never from an older one.
    if (g_PrintingViewImage && written && !PrintBitmapFile(path.c_str())) {
        ShowMessageBox(nullptr,
                       GetLocalizedString("An error occurred while attempting to print the 3D Ombrel image.  Please "
                                          "make sure your software was properly installed and enough memory is available."),
                       GetLocalizedString("3D Print Manager Cannot Open"), MB_OK | MB_TASKMODAL);
    }
    // Tells only whether the bitmap was written; a failed print shows its message and still
    // returns true.
    return written;
}

bool CaptureWireFrameImage(const char* target) {
    DesignSettings* s = CurrentSettings();
    Document* doc = CurrentDocument;
    HWND surface = CurrentSurface;
    if (!doc || !s || !surface || !target || !g_Workshop.frameWindow) {
        return false;
    }
    const uint8_t grid = s->gridVisible;
    const bool marker = g_Workshop.rotationOriginVisible;
    const RGB16 background = s->backgroundColour;
    // Grid, rotation marker and background are changed for the picture and restored at the end.
    // After the opening check no path returns early, so the restoring lines are reached on failure
    // as well.
    s->gridVisible = 0;
    g_Workshop.rotationOriginVisible = false;
    s->backgroundColour = RGB16{kWhite, kWhite, kWhite};
    SelectAllShapes(doc->FirstLayer, kDeselect, false);
    SendOutputFrameCommand(IDM_WS_WIREFRAME);
    RedrawDesignWindowNow();
    RECT client = {};
    GetClientRect(surface, &client);
    BitmapPicture picture;
    bool taken = false;
    HDC dc = GetDC(surface);
    // A surface with an empty client area leaves `taken` false and ends in the failure message.
    if (dc && client.right > 0 && client.bottom > 0) {
        HDC memory = CreateCompatibleDC(dc);
        HBITMAP bitmap = memory ? CreateCompatibleBitmap(dc, client.right, client.bottom) : nullptr;
        if (bitmap) {
            HGDIOBJ old = SelectObject(memory, bitmap);
            RECT all = {0, 0, client.right, client.bottom};
            FillRect(memory, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
            // BitBlt takes its source position in logical coordinates, so the window origin has to
            // be added. With that origin at (40, 25) and a viewport origin of zero, the surface's
            // top-left pixel is logical point (40, 25), and copying from (0, 0) would shift the
            // picture.
            POINT origin = {};
            GetWindowOrgEx(dc, &origin);
            BitBlt(memory, 0, 0, client.right, client.bottom, dc, origin.x, origin.y, SRCCOPY);
            // Deselected before the read, for the same reason as in ReadViewPixels.
            SelectObject(memory, old);
            taken = ReadBitmapPixels(memory, bitmap, client.right, client.bottom, &picture);
            DeleteObject(bitmap);
        }
        if (memory) {
            DeleteDC(memory);
        }
    }
    if (dc) {
        ReleaseDC(surface, dc);
    }
    picture.pixelsPerMetre = 0;
    // Nothing is written unless the pixels were read; either failure leads to the one message
    // below.
    const bool written = taken && WriteBitmapPicture(target, picture);
    if (!written) {
        MessageBeep(MB_OK);
        ShowMessageBox(nullptr, GetLocalizedString("Export failed, Try saving with a different filename."),
                       GetLocalizedString("Error"), MB_OK | MB_ICONWARNING);
    }
    s->backgroundColour = background;
    s->gridVisible = grid;
    g_Workshop.rotationOriginVisible = marker;
    RedrawDesignWindowNow();
    return written;
}

// Asks for the target first, then takes the picture into a working bitmap in the user data folder
// and converts that to the chosen format. A command missing from kImageFormats does nothing.
void ExportViewImageCommand(int command) {
    if (ProfileEditing()) {
        ShowProfileModeMessage();
        return;
    }
    DesignSettings* s = CurrentSettings();
    if (!CurrentDocument || !s || !g_Workshop.frameWindow) {
        return;
    }
    const ImageFormat* format = nullptr;
    for (const ImageFormat& f : kImageFormats) {
        if (f.command == command) {
            format = &f;
        }
    }
    if (!format) {
        return;
    }
    // Static because the shared dialog record keeps a pointer to it after this function returns.
    static char filter[128];
    const char* description = GetLocalizedString(format->filter);
    // The dialog wants strings separated by NULs with an extra NUL at the end, so "TIFF
    // (*.tif)|*.tif|" has its bars turned into NULs and the terminator supplies the extra one. The
    // size is given one short so that the last byte stays zero when the text is cut.
    const int length = snprintf(filter, sizeof filter - 1, "%s|%s|", description, format->pattern);
    // snprintf returns the length the full text would have had, so the buffer size has to bound
    // the loop too.
    for (int i = 0; i < length && i < static_cast<int>(sizeof filter); i++) {
        if (filter[i] == '|') {
            filter[i] = '\0';
        }
    }
    OPENFILENAMEA* record = SharedFileDialogRecord();
    record->lpstrFilter = filter;
    record->lpstrDefExt = format->extension;
    record->lpstrTitle = nullptr;
    record->Flags = OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY;
    char path[kFileDialogBufferSize] = "";
    char title[kFileDialogBufferSize] = "";
    lstrcpynA(path, GetLocalizedString("Untitled"), sizeof path);
    if (!RunPreparedFileDialog(true, g_Workshop.frameWindow, path, title)) {
        return;
    }
    SetCursor(LoadCursor(nullptr, IDC_WAIT));
    const std::string working = UserDataPath("\\tmpConvertImage.bmp");
    // Converted only from the picture just taken: an older one never stands in.
    DeleteFileA(working.c_str());
    bool taken = false;
    if (s->renderStyle == kWireFrameStyle) {
        SendOutputFrameCommand(IDM_WS_ELEVATION_HIDE);
        InvalidateDesignView();
        taken = CaptureWireFrameImage(working.c_str());
    } else {
        taken = RenderViewImage(QualityCommandForPasses(s->finalQuality), working.c_str());
    }
    const bool converted = taken && SaveImageAs(working.c_str(), path, format->saveFormat);
    SetCursor(LoadCursor(nullptr, IDC_ARROW));
    // A failed read or write has already shown its own message in the capture functions, so only a
    // failed conversion is reported here.
    if (taken && !converted) {
        ShowFileError();
    }
}

// Wire-frame views are handed to the frame's own print command; other styles go through
// RenderViewImage in print mode.
void PrintViewImageCommand(int command) {
    if (ProfileEditing()) {
        return;
    }
    const DesignSettings* s = CurrentSettings();
    if (!CurrentDocument || !s) {
        return;
    }
    if (s->renderStyle == kWireFrameStyle) {
        SendOutputFrameCommand(IDM_WS_PRINT_WIREFRAME);
        return;
    }
    // Set and cleared around the call because RenderViewImage can return from several places and
    // does not clear the flag itself.
    g_PrintingViewImage = true;
    RenderViewImage(command, nullptr);
    g_PrintingViewImage = false;
}

} // namespace workshop
