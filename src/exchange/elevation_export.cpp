// The elevation view exported as a picture file: its options dialog, the picture the 3D window
// shows (rendered again over more passes when asked) kept as a bitmap snapshot, and its
// conversion into the chosen file.
#include "exchange/elevation_output.h"

#include <cstdio>

#include "core/app/app_state.h"
#include "core/base/language.h"
#include "core/base/memory.h"
#include "core/ids/command_ids.h"
#include "core/needs/needs_exchange.h"
#include "core/needs/needs_images.h"
#include "core/needs/needs_panels.h"
#include "core/needs/needs_shell.h"
#include "core/records/document.h"
#include "core/settings/design_settings.h"
#include "core/win32/dialog_placement.h"
#include "core/win32/message_box.h"
#include "exchange/image_dialogs.h"
#include "exchange/image_export_3d.h"
#include "exchange/printing_ids.h"
#include "io/file_dialogs.h"
#include "view3d/frame/frame_capture.h"
#include "view3d/frame/frame_state.h"
#include "view3d/window/elevation_view.h"

namespace {

constexpr const char* kSnapshotFileName = "\\tmpConvertImage.bmp";
// Antialiasing passes of the qualities that render again (Low to Excellent).
constexpr int32_t kExportPasses[] = {4, 8, 15, 24};

DesignSettings* CurrentSettings() {
    Document* doc = g_App.currentDocument;
    return doc ? doc->settings : nullptr;
}

int CheckedIn(HWND dialog, int first, int last, int none) {
    for (int id = first; id <= last; id++) {
        if (IsDlgButtonChecked(dialog, id) == BST_CHECKED) {
            return id;
        }
    }
    return none;
}

void RedrawElevationNow() {
    g_App.view3DFrameStale = 1;
    if (HWND view = View3DWindow()) {
        RedrawWindow(view, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    }
}

// The picture the window shows, or a new one over `passes` antialiasing passes (0: none), written
// to the snapshot file. False when ESC interrupted the render or the snapshot was not written.
bool TakeSnapshot(const char* snapshot, int32_t passes) {
    DesignSettings* s = CurrentSettings();
    g_Frame.captureCancelled = 0;
    RedrawElevationNow();
    if (passes > 0) {
        const int32_t kept = s->ImageQuality;
        s->ImageQuality = passes;
        if (HWND frame = FrameWindow()) {
            SendMessageA(frame, WM_COMMAND, IDM_3D_3D_RENDERING_RENDER_FINAL_QUALITY, 0);
        }
        s->ImageQuality = kept;
    }
    if (g_Frame.captureCancelled) {
        return false;
    }
    return SaveElevationSnapshot(snapshot);
}

// Writes the chosen file from the snapshot, or says why there is none.
void ExportChosenFile(const char* target, int format, int quality) {
    char snapshot[MAX_PATH];
    if (snprintf(snapshot, sizeof snapshot, "%s%s", g_App.userDataFolder ? g_App.userDataFolder : "",
                 kSnapshotFileName) >= (int)sizeof snapshot) {
        return;
    }
    // A snapshot of an earlier export must never stand in for one that failed.
    DeleteFileA(snapshot);
    HWND panel = PropertyPanelWindow();
    if (panel) {
        ShowWindow(panel, SW_HIDE);
    }
    const int32_t passes = quality == IDC_IMAGE_QUALITY_CURRENT ? 0 : kExportPasses[quality - IDC_IMAGE_QUALITY_LOW];
    const bool taken = TakeSnapshot(snapshot, passes);
    if (panel) {
        ShowWindow(panel, SW_SHOW);
    }
    if (g_Frame.captureCancelled) {
        g_Frame.captureCancelled = 0;
        ShowMessageBox(FrameWindow(), GetLocalizedString("Rendering Interrupted, no image will be saved."),
                       GetLocalizedString("Rendering Interrupted"), MB_OK);
        return;
    }
    if (taken && !SaveImageAs(snapshot, target, SaveFormatIndex(format))) {
        ShowMessageBox(nullptr, GetLocalizedString("An error occurred when exporting the image."), g_App.messageCaption,
                       MB_OK | MB_ICONWARNING | MB_TASKMODAL);
    }
}

} // namespace

bool SaveElevationSnapshot(const char* path) {
    HWND view = View3DWindow();
    if (!path || !CurrentSettings() || !view || !FrameWindow()) {
        return false;
    }
    // The picture is composed off the screen as the window shows it, so that nothing lying over
    // the window (a dialog just closed, a floating panel) gets into the file.
    HDC shown = ComposeElevationPicture(true);
    RECT client = {};
    GetClientRect(view, &client);
    const int width = client.right, height = client.bottom;
    if (!shown || width <= 0 || height <= 0) {
        DeleteElevationOverlay();
        return false;
    }
    HDC windowDC = GetDC(view);
    HDC copyDC = CreateCompatibleDC(windowDC);
    HBITMAP bitmap = CreateCompatibleBitmap(windowDC, width, height);
    HGDIOBJ old = SelectObject(copyDC, bitmap);
    PatBlt(copyDC, 0, 0, width, height, WHITENESS);
    StretchBlt(copyDC, 0, 0, width, height, shown, 0, 0, width, height, SRCCOPY);
    SelectObject(copyDC, old);
    DeleteElevationOverlay();

    BITMAPINFOHEADER* header = AllocRecordOf<BITMAPINFOHEADER>("SnapshotHeader");
    const uint32_t rowSize = CaptureRowSize(width);
    const size_t imageSize = (size_t)rowSize * height;
    uint8_t* pixels = static_cast<uint8_t*>(AllocRecord(imageSize + 100, "SnapshotPixels"));
    bool read = false;
    if (header && pixels) {
        header->biSize = sizeof *header;
        header->biWidth = width;
        header->biHeight = height;
        header->biPlanes = 1;
        header->biBitCount = 24;
        header->biCompression = BI_RGB;
        header->biSizeImage = (DWORD)imageSize;
        read = GetDIBits(copyDC, bitmap, 0, (UINT)height, pixels, reinterpret_cast<BITMAPINFO*>(header),
                         DIB_RGB_COLORS) == height;
        // GetDIBits fills in the resolution of the screen; the file carries none.
        header->biXPelsPerMeter = header->biYPelsPerMeter = 0;
        header->biSizeImage = (DWORD)imageSize;
    }
    DeleteObject(bitmap);
    DeleteDC(copyDC);
    ReleaseDC(view, windowDC);
    const bool written = read && WritePictureFile(path, header, pixels);
    if (!read) {
        MessageBeep(MB_ICONWARNING);
    }
    FreeRecord(pixels);
    FreeRecord(header);
    return written;
}

INT_PTR CALLBACK ExportElevationDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    if (!CurrentSettings() || !View3DWindow()) {
        return FALSE;
    }
    switch (message) {
    case WM_INITDIALOG:
        CentreOnScreen(dialog);
        CheckRadioButton(dialog, IDC_IMAGE_FORMAT_BMP, IDC_IMAGE_FORMAT_TIFF, g_image3d.format);
        CheckRadioButton(dialog, IDC_IMAGE_QUALITY_CURRENT, IDC_IMAGE_QUALITY_EXCELLENT, g_image3d.quality);
        return TRUE;
    case WM_COMMAND: {
        if (LOWORD(wParam) == IDCANCEL) {
            EndDialog(dialog, 0);
            return TRUE;
        }
        if (LOWORD(wParam) != IDOK) {
            return FALSE;
        }
        // The choices are the 3D picture export's too; the elevation has no size but the window's.
        g_image3d.format = CheckedIn(dialog, IDC_IMAGE_FORMAT_BMP, IDC_IMAGE_FORMAT_TIFF, IDC_IMAGE_FORMAT_BMP);
        g_image3d.quality =
            CheckedIn(dialog, IDC_IMAGE_QUALITY_CURRENT, IDC_IMAGE_QUALITY_EXCELLENT, IDC_IMAGE_QUALITY_CURRENT);
        g_image3d.size = IDC_IMAGE_SIZE_CURRENT;
        EndDialog(dialog, IDOK);
        HWND frame = FrameWindow();
        GetExportImageFilter(frame, FilterOfFormat(g_image3d.format));
        char target[kFileDialogBufferSize] = "";
        char title[kFileDialogBufferSize] = "";
        lstrcpynA(target, GetLocalizedString("Untitled"), sizeof target);
        if (!ChooseExportImageFile(frame, target, title)) {
            RestoreProgramDirectory();
            return TRUE;
        }
        const HCURSOR previous = SetCursor(LoadCursorA(nullptr, IDC_WAIT));
        ExportChosenFile(target, g_image3d.format, g_image3d.quality);
        SetCursor(previous ? previous : LoadCursorA(nullptr, IDC_ARROW));
        RestoreProgramDirectory();
        return TRUE;
    }
    default:
        return FALSE;
    }
}

void ShowExportElevationDialog() {
    if (!CurrentSettings() || !View3DWindow()) {
        return;
    }
    DialogBoxParamA(g_App.resourceModule, "EXPORT_3D_ELEV", FrameWindow(), ExportElevationDialogProc, 0);
    g_App.view3DFrameStale = 1;
    InvalidateRect(View3DWindow(), nullptr, FALSE);
}
