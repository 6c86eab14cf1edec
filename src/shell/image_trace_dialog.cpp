// "Drevel Properties": the picture traced under the plan (a scanned floor plan), whether it is
// shown, and its size in percent of its pixels or as a real width and height. Any picture file
// is converted to a bitmap of its own for the preview and for its size in pixels.
#include <windows.h>

#include <cstdio>
#include <cstring>

#include "core/app/app_state.h"
#include "core/needs/needs_exchange.h"
#include "core/settings/design_settings.h"
#include "core/units/plan_units.h"
#include "core/win32/dialog_fields.h"
#include "content/images/gdiplus_images.h"
#include "exchange/image_output.h"
#include "io/file_dialogs.h"
#include "io/undo_ring.h"
#include "plan/drawing/bitmap_pictures.h"
#include "shell/drawing_utils.h"
#include "shell/dialog_pattern.h"
#include "shell/settings_dialog_ids.h"
#include "shell/settings_dialogs.h"

namespace {

constexpr int kPreviewMargin = 3;

// What the open dialog works on: the picture it would keep, its bitmap for the preview and its
// size, and whether the fields are being filled (their notifications then pick no sizing).
struct TraceWork {
    char path[512];
    char bitmap[MAX_PATH];
    bool filling;
};
TraceWork g_trace = {};

const char* PreviewBitmapPath() {
    if (!g_trace.bitmap[0]) {
        char folder[MAX_PATH];
        const DWORD length = GetTempPathA(sizeof folder, folder);
        snprintf(g_trace.bitmap, sizeof g_trace.bitmap, "%sDrevelPreview.bmp", length ? folder : "");
    }
    return g_trace.bitmap;
}

// Converts the picture at `path` into the preview bitmap; false when it cannot be read.
bool Convert(const char* path) {
    return path && path[0] && SaveImageAs(path, PreviewBitmapPath(), kSaveImageBmp);
}

// The converted picture's size in pixels, from its header: the picture cache would remember the
// size of an earlier picture converted under the same name.
bool PixelSize(uint32_t* width, uint32_t* height) {
    int w = 0, h = 0;
    const bool read = ReadBitmapFileSize(PreviewBitmapPath(), &w, &h);
    *width = static_cast<uint32_t>(w);
    *height = static_cast<uint32_t>(h);
    return read;
}

void ShowPercentages(HWND dialog, float scaleH, float scaleV) {
    SetDialogItemLong(dialog, IDC_TRACE_PERCENT_H, static_cast<long>(scaleH * 100.0f), false);
    SetDialogItemLong(dialog, IDC_TRACE_PERCENT_V, static_cast<long>(scaleV * 100.0f), false);
}

// The picture's size at the scales, as lengths; nothing when the picture does not convert.
void ShowDimensions(HWND dialog, const DesignSettings* s, float scaleH, float scaleV) {
    uint32_t w, h;
    if (!Convert(g_trace.path) || !PixelSize(&w, &h)) {
        return;
    }
    const float width = static_cast<float>(static_cast<long>(w * scaleH));
    const float height = h * scaleV;
    SetDialogItemLength(dialog, IDC_TRACE_WIDTH, DisplayUnitsToPlan(width, s, false), false);
    SetDialogItemLength(dialog, IDC_TRACE_HEIGHT, DisplayUnitsToPlan(height, s, false), false);
}

void CheckSizing(HWND dialog, int radio) {
    CheckDialogRadio(dialog, radio, IDC_TRACE_BY_PERCENT, IDC_TRACE_BY_SIZE);
}

// The picture at its own size: one view unit per pixel, at once in the design.
void ShowOriginalSize(HWND dialog, DesignSettings* s) {
    g_trace.filling = true;
    s->DrevelImageScale[0] = s->DrevelImageScale[1] = 1.0f;
    ShowPercentages(dialog, 1.0f, 1.0f);
    ShowDimensions(dialog, s, 1.0f, 1.0f);
    CheckSizing(dialog, IDC_TRACE_BY_PERCENT);
    g_trace.filling = false;
}

void SetImage(HWND dialog, DesignSettings* s) {
    char chosen[kFileDialogBufferSize] = "", title[kFileDialogBufferSize] = "";
    PrepareImageOpenDialog(dialog);
    if (!ChooseImageFileSimple(dialog, chosen, title)) {
        return;
    }
    char previous[sizeof g_trace.path];
    lstrcpynA(previous, g_trace.path, sizeof previous);
    lstrcpynA(g_trace.path, chosen, sizeof g_trace.path);
    if (Convert(g_trace.path)) {
        s->ShowDrevelImage = 1;
        CheckDlgButton(dialog, IDC_TRACE_VISIBLE, BST_CHECKED);
        ShowOriginalSize(dialog, s);
    } else {
        lstrcpynA(g_trace.path, previous, sizeof g_trace.path);
        if (!g_trace.path[0]) {
            s->ShowDrevelImage = 0;
            CheckDlgButton(dialog, IDC_TRACE_VISIBLE, BST_UNCHECKED);
        }
        ShowDialogMessage("Image could not be opened.");
    }
    g_trace.filling = true;
    SetDlgItemTextA(dialog, IDC_TRACE_PATH, g_trace.path);
    g_trace.filling = false;
    RedrawWindow(dialog, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN | RDW_INVALIDATE);
}

// OK: false when a size is not above 0, and the dialog stays.
bool ApplySize(HWND dialog, DesignSettings* s) {
    float scaleH = 1.0f, scaleV = 1.0f;
    if (IsDlgButtonChecked(dialog, IDC_TRACE_BY_PERCENT) == BST_CHECKED) {
        const float h = GetDialogItemFloat(dialog, IDC_TRACE_PERCENT_H);
        const float v = GetDialogItemFloat(dialog, IDC_TRACE_PERCENT_V);
        if (!(h > 0.0f && v > 0.0f)) {
            ShowDialogMessage("The size must be greater than 0.");
            return false;
        }
        scaleH = h / 100.0f;
        scaleV = v / 100.0f;
    } else {
        const float width = ParseLengthFromDialogItem(dialog, IDC_TRACE_WIDTH);
        const float height = ParseLengthFromDialogItem(dialog, IDC_TRACE_HEIGHT);
        if (!(width > 0.0f && height > 0.0f)) {
            ShowDialogMessage("The size must be greater than 0.");
            return false;
        }
        uint32_t w, h;
        if (Convert(g_trace.path) && PixelSize(&w, &h)) {
            scaleH = PlanUnitsToDisplay(width, s, false) / w;
            scaleV = PlanUnitsToDisplay(height, s, false) / h;
        }
    }
    lstrcpynA(s->DrevelImagePath, g_trace.path, sizeof s->DrevelImagePath);
    s->DrevelImageScale[0] = scaleH;
    s->DrevelImageScale[1] = scaleV;
    s->ShowDrevelImage = IsDlgButtonChecked(dialog, IDC_TRACE_VISIBLE) == BST_CHECKED ? 1 : 0;
    StoreUndoState("Resize Drevel Image");
    return true;
}

// The picture, or the placeholder when it does not convert, fitted into the preview frame.
void PaintPreview(HWND dialog) {
    HWND frame = GetDlgItem(dialog, IDC_TRACE_PREVIEW);
    if (!frame || !g_trace.path[0]) {
        return;
    }
    char placeholder[MAX_PATH] = "";
    const char* picture = PreviewBitmapPath();
    if (!Convert(g_trace.path)) {
        snprintf(placeholder, sizeof placeholder, "%s\\Textures\\CustomTextures\\NA.QTX",
                 LibraryRootFolder() ? LibraryRootFolder() : "");
        picture = placeholder;
    }
    uint32_t pixelsW = 0, pixelsH = 0;
    if (picture == placeholder) {
        GetImageFileSize(picture, &pixelsW, &pixelsH);
    } else {
        PixelSize(&pixelsW, &pixelsH);
    }
    RECT r;
    GetClientRect(frame, &r);
    const long availableW = r.right - r.left, availableH = r.bottom - r.top;
    const long cx = r.left + availableW / 2, cy = r.top + availableH / 2;
    const SIZE fit = FitPictureInto(static_cast<long>(pixelsW), static_cast<long>(pixelsH), availableW, availableH);
    const long w = fit.cx, h = fit.cy;
    HDC dc = GetDC(frame);
    RECT inside = r;
    InflateRect(&inside, -1, -1);
    FillRect(dc, &inside, GetSysColorBrush(COLOR_BTNHIGHLIGHT));
    SetStretchBltMode(dc, HALFTONE);
    DrawBitmapFileScaled(frame, dc, picture, w - 2 * kPreviewMargin, h - 2 * kPreviewMargin,
                         cx - w / 2 + kPreviewMargin, cy - h / 2 + kPreviewMargin);
    RECT border = {cx + kPreviewMargin - w / 2, cy + kPreviewMargin - h / 2, cx - kPreviewMargin + w / 2,
                   cy - kPreviewMargin + h / 2};
    InflateRect(&border, 1, 1);
    FrameRect(dc, &border, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    ReleaseDC(frame, dc);
    ValidateRect(frame, nullptr);
}

void OpenTraceDialog(HWND dialog, DesignSettings* s) {
    OpenSettingsDialog(dialog);
    g_trace.filling = true;
    lstrcpynA(g_trace.path, s->DrevelImagePath, sizeof g_trace.path);
    ShowPercentages(dialog, s->DrevelImageScale[0], s->DrevelImageScale[1]);
    if (g_trace.path[0]) {
        SetDlgItemTextA(dialog, IDC_TRACE_PATH, g_trace.path);
    }
    CheckDlgButton(dialog, IDC_TRACE_VISIBLE, s->ShowDrevelImage ? BST_CHECKED : BST_UNCHECKED);
    CheckSizing(dialog, IDC_TRACE_BY_PERCENT);
    ShowDimensions(dialog, s, s->DrevelImageScale[0], s->DrevelImageScale[1]);
    g_trace.filling = false;
    FocusField(dialog, IDC_TRACE_PERCENT_H);
}

} // namespace

INT_PTR CALLBACK ImageTraceDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    DesignSettings* s = CurrentDesignSettings();
    if (!s || !LibraryRootFolder()) {
        return FALSE;
    }
    switch (message) {
    case WM_INITDIALOG:
        OpenTraceDialog(dialog, s);
        return FALSE;
    case WM_PAINT: {
        PAINTSTRUCT paint;
        BeginPaint(dialog, &paint);
        EndPaint(dialog, &paint);
        PaintPreview(dialog);
        return TRUE;
    }
    case WM_COMMAND: {
        const int id = LOWORD(wParam);
        switch (id) {
        case IDC_TRACE_PERCENT_H:
        case IDC_TRACE_PERCENT_V:
        case IDC_TRACE_WIDTH:
        case IDC_TRACE_HEIGHT:
            // Typing in, or only going through, a field picks its way of sizing.
            if (!g_trace.filling) {
                CheckSizing(dialog, id == IDC_TRACE_WIDTH || id == IDC_TRACE_HEIGHT ? IDC_TRACE_BY_SIZE
                                                                                    : IDC_TRACE_BY_PERCENT);
            }
            return TRUE;
        case IDC_TRACE_BY_PERCENT:
        case IDC_TRACE_BY_SIZE:
            CheckSizing(dialog, id);
            return TRUE;
        case IDC_TRACE_ORIGINAL_SIZE:
            ShowOriginalSize(dialog, s);
            return TRUE;
        case IDC_TRACE_SET_IMAGE:
            SetImage(dialog, s);
            return TRUE;
        case IDOK:
            if (ApplySize(dialog, s)) {
                EndDialog(dialog, 1);
            }
            return TRUE;
        case IDCANCEL:
            EndDialog(dialog, 0);
            return TRUE;
        default:
            break;
        }
        break;
    }
    default:
        break;
    }
    return FALSE;
}

int ShowImageTraceDialog() {
    return CurrentDesignSettings() && RunFrameDialog("IMAGETRACE", ImageTraceDlgProc) ? 1 : 0;
}
