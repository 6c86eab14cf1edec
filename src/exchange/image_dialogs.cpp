// The picture open dialog with its preview panel, and the one-format picture save dialog, on the
// program's shared file-dialog record.
#include "exchange/image_dialogs.h"

#include <commdlg.h>

#include <cstdio>

#include "core/app/app_state.h"
#include "core/base/language.h"
#include "core/needs/needs_exchange.h"
#include "core/needs/needs_plan_view.h"
#include "core/win32/wait_cursor.h"
#include "content/images/gdiplus_images.h"
#include "exchange/printing_ids.h"
#include "io/file_dialogs.h"

// Runs the picture open dialog and the picture save dialog, both on the one shared file-dialog
// record. Each dialog takes two calls, first the one that clears and fills the record and then the
// one that shows the dialog, and preparing one kind wipes what was prepared for the other. While
// the open dialog is up, its hook turns the selected file into a bitmap and draws that bitmap in
// the panel, with g_preview carrying the state from one message to the next.
uint8_t g_imagePreviewOn = 1;

namespace {

constexpr int kPreviewSquare = 180;
constexpr int kOpenFileSize = 260;
constexpr int kSelectionPathSize = 512;

const char* const kOpenFilter =
    "All Files (*.*)|*.*|Windows Bitmap (*.bmp)|*.bmp|JPEG (*.jpg)|*.jpg|Portable Network Graphics (*.png)|*.png|"
    "TIFF (*.tif)|*.tif|Quarn Texture (*.qtx)|*.qtx|";

struct ExportFilter {
    int id;
    const char* label;
    const char* pattern;
    const char* extension;
};
const ExportFilter kExportFilters[] = {
    {kExportFilterBmp, "Windows Bitmap (*.bmp)", "*.bmp", "BMP"},
    {kExportFilterJpeg, "JPEG (*.jpg)", "*.jpg", "JPG"},
    {kExportFilterPsd, "Photoshop (*.psd)", "*.psd", "PSD"},
    {kExportFilterPng, "Portable Network Graphics (*.png)", "*.png", "PNG"},
    {kExportFilterTiff, "TIFF (*.tif)", "*.tif", "TIF"},
    {kExportFilterWmf, "Windows Meta File (*.wmf)", "*.wmf", "WMF"},
};

// The shared record keeps pointers to these texts after the preparing function has returned, so
// they cannot be locals.
char g_openFilter[512];
char g_exportFilter[160];
char g_exportExtension[8];
char g_exportTitle[64];

// The preview's state for the open dialog.
struct ImagePreview {
    bool painted;                        // the panel has been drawn once since the dialog was prepared
    bool have;                           // the bitmap at the preview path shows the selection
    uint32_t width, height;              // the selected picture's size in pixels
    char bitmapPath[MAX_PATH];
    char shownPath[kSelectionPathSize];  // the selection the bitmap was made from
};
ImagePreview g_preview;

// The text of a size field, set only when it changes: a static's repaint asks for its colours
// again, and that request looks at the selection.
void SetSizeField(HWND dialog, int id, uint32_t value) {
    char text[16], current[16] = "";
    snprintf(text, sizeof text, "%u", value);
    GetDlgItemTextA(dialog, id, current, sizeof current);
    if (lstrcmpA(text, current) != 0) {
        SetDlgItemTextA(dialog, id, text);
    }
}

void RepaintPreview(HWND dialog) {
    // The background is not erased because DrawPreviewPanel fills the whole panel itself.
    InvalidateRect(GetDlgItem(dialog, IDC_OPEN_IMAGE_PREVIEW), nullptr, FALSE);
}

void ClearPreview(HWND dialog) {
    // Without a preview there is nothing to drop, so repeated calls cause no further repaints.
    if (g_preview.have) {
        g_preview.have = false;
        g_preview.shownPath[0] = '\0';
        RepaintPreview(dialog);
    }
}

// The selection of the dialog made into the preview bitmap; a picture converted once is not
// converted again for each repaint.
void PreviewSelection(HWND dialog) {
    // Nothing is converted until the panel has been drawn once, so the dialog can appear before
    // the first, possibly slow, conversion.
    if (!g_imagePreviewOn || !g_preview.painted || !g_App.currentDocument) {
        ClearPreview(dialog);
        return;
    }
    char path[kSelectionPathSize] = "";
    // An Explorer-style hook receives a child of the real file dialog, so the question for the
    // path goes to the parent.
    SendMessageA(GetParent(dialog), CDM_GETFILEPATH, sizeof path, reinterpret_cast<LPARAM>(path));
    if (lstrlenA(path) < 3) {
        return;
    }
    // The comparison ignores case, as Windows file names do. This test also ends the cycle in
    // which a repaint asks for the preview and the preview asks for a repaint.
    if (g_preview.have && lstrcmpiA(path, g_preview.shownPath) == 0) {
        return;
    }
    bool converted;
    {
        WaitCursor wait;
        converted = SaveImageAs(path, g_preview.bitmapPath, 0);
    }
    g_preview.have = converted;
    if (converted) {
        lstrcpynA(g_preview.shownPath, path, sizeof g_preview.shownPath);
        // The size comes from the selected file, and the drawing code later scales by these same
        // numbers.
        GetImageFileSize(path, &g_preview.width, &g_preview.height);
        SetSizeField(dialog, IDC_OPEN_IMAGE_WIDTH, g_preview.width);
        SetSizeField(dialog, IDC_OPEN_IMAGE_HEIGHT, g_preview.height);
    } else {
        g_preview.shownPath[0] = '\0';
    }
    RepaintPreview(dialog);
}

void DrawPreviewPanel(HWND dialog, const DRAWITEMSTRUCT* item) {
    // This opens the gate in PreviewSelection; until then each request only clears the preview.
    g_preview.painted = true;
    HDC dc = item->hDC;
    RECT frame = item->rcItem;
    FillRect(dc, &frame, (HBRUSH)GetStockObject(WHITE_BRUSH));
    HGDIOBJ pen = SelectObject(dc, GetStockObject(BLACK_PEN));
    // The hollow brush lets Rectangle draw the border without painting over the white fill.
    HGDIOBJ brush = SelectObject(dc, GetStockObject(NULL_BRUSH));
    Rectangle(dc, frame.left, frame.top, frame.right, frame.bottom);
    // The device context belongs to the caller, so its own brush and pen go back in before any
    // return.
    SelectObject(dc, brush);
    SelectObject(dc, pen);
    if (!g_preview.have) {
        return;
    }
    const SIZE size = FitImagePreview(g_preview.width, g_preview.height);
    // The square is centred in the panel, the picture in the square.
    const int squareX = (frame.right - frame.left - kPreviewSquare) / 2;
    const int squareY = (frame.bottom - frame.top - kPreviewSquare) / 2;
    // For a 400 x 200 picture in a 200 x 200 panel the fitted size is 180 x 90 and the square
    // starts at 10, 10. The picture then starts at 10 + 90 - 90 = 10 across and 10 + 90 - 45 = 55
    // down.
    DrawBitmapFileScaled(item->hwndItem, dc, g_preview.bitmapPath, size.cx - 1, size.cy - 1,
                         squareX + kPreviewSquare / 2 - size.cx / 2, squareY + kPreviewSquare / 2 - size.cy / 2);
    SetSizeField(dialog, IDC_OPEN_IMAGE_WIDTH, g_preview.width);
    SetSizeField(dialog, IDC_OPEN_IMAGE_HEIGHT, g_preview.height);
}

} // namespace

void FilterBarsToNulls(char* text) {
    if (!text) {
        return;
    }
    // The length is taken once, before the first replacement, because a zero byte in the middle
    // would make the text look shorter.
    for (int i = lstrlenA(text) - 1; i >= 0; i--) {
        if (text[i] == '|') {
            text[i] = '\0';
        }
    }
}

SIZE FitImagePreview(uint32_t width, uint32_t height) {
    SIZE size = {0, 0};
    if (width == 0 || height == 0) {
        return size;
    }
    // A 1000 x 333 picture becomes 180 wide and 333 * 180 / 1000 + 0.5 = 60.44, cut to 60, high.
    // The product is formed in double, so large sides cannot overflow. A square picture takes the
    // other branch and gets 180 both ways.
    if (width > height) {
        size.cx = kPreviewSquare;
        size.cy = (LONG)((double)height * kPreviewSquare / width + 0.5);
    } else {
        size.cx = (LONG)((double)width * kPreviewSquare / height + 0.5);
        size.cy = kPreviewSquare;
    }
    return size;
}

const char* ImagePreviewBitmapPath() {
    return g_preview.bitmapPath;
}

void PrepareImageOpenDialog(HWND owner) {
    ZeroMemory(g_openFilter, sizeof g_openFilter);
    // The copy stops one byte early in a zeroed buffer, so even a translated text that is cut
    // short still ends in two zero bytes.
    lstrcpynA(g_openFilter, GetLocalizedString(kOpenFilter), sizeof g_openFilter - 1);
    FilterBarsToNulls(g_openFilter);
    OPENFILENAMEA* record = SharedFileDialogRecord();
    *record = {};
    record->lStructSize = sizeof *record;
    record->hwndOwner = owner;
    record->hInstance = g_App.resourceModule;
    record->lpstrFilter = g_openFilter;
    record->nMaxFile = kOpenFileSize;
    record->nMaxFileTitle = kFileDialogBufferSize;
    // The hook and template flags make the dialog use lpfnHook and lpTemplateName below; the
    // template is looked up in hInstance.
    record->Flags = OFN_EXPLORER | OFN_ENABLESIZING | OFN_ENABLEHOOK | OFN_ENABLETEMPLATE | OFN_FILEMUSTEXIST |
                    OFN_HIDEREADONLY;
    record->lpstrDefExt = "BMP";
    record->lpfnHook = ImagePreviewHookProc;
    record->lpTemplateName = "OPENIMAGE";
    g_preview.painted = false;
}

bool ChooseImageFileSimple(HWND owner, char* file, char* fileTitle) {
    return RunPreparedFileDialog(false, owner, file, fileTitle);
}

void GetExportImageFilter(HWND owner, int formatId) {
    OPENFILENAMEA* record = SharedFileDialogRecord();
    // Both pointers are read before the record is cleared, since an id that matches no row has to
    // keep them.
    const char* filter = record->lpstrFilter;
    const char* extension = record->lpstrDefExt;
    for (const ExportFilter& row : kExportFilters) {
        if (row.id == formatId) {
            ZeroMemory(g_exportFilter, sizeof g_exportFilter);
            // The label may take half the buffer at most, which leaves room for the pattern. "JPEG
            // (*.jpg)" has 12 characters, so its pattern starts at 13, and the zeroed rest
            // supplies the closing second zero byte.
            lstrcpynA(g_exportFilter, GetLocalizedString(row.label), sizeof g_exportFilter / 2);
            const int patternAt = lstrlenA(g_exportFilter) + 1;
            lstrcpynA(g_exportFilter + patternAt, row.pattern, (int)sizeof g_exportFilter - patternAt - 1);
            lstrcpynA(g_exportExtension, row.extension, sizeof g_exportExtension);
            filter = g_exportFilter;
            extension = g_exportExtension;
        }
    }
    *record = {};
    record->lStructSize = sizeof *record;
    record->hwndOwner = owner;
    record->lpstrFilter = filter;
    record->nMaxFile = kFileDialogBufferSize;
    record->nMaxFileTitle = kFileDialogBufferSize;
    record->lpstrDefExt = extension;
}

// Call GetExportImageFilter first: it clears the whole record, so the title and flags set here
// would be lost if the order were turned round.
bool ChooseExportImageFile(HWND owner, char* file, char* fileTitle) {
    OPENFILENAMEA* record = SharedFileDialogRecord();
    lstrcpynA(g_exportTitle, GetLocalizedString("Export Image"), sizeof g_exportTitle);
    record->lpstrTitle = g_exportTitle;
    record->Flags = OFN_OVERWRITEPROMPT;
    return RunPreparedFileDialog(true, owner, file, fileTitle);
}

UINT_PTR CALLBACK ImagePreviewHookProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_INITDIALOG: {
        if (GetDlgItem(dialog, IDC_OPEN_IMAGE_SHOW_PREVIEW)) {
            CheckDlgButton(dialog, IDC_OPEN_IMAGE_SHOW_PREVIEW, g_imagePreviewOn ? BST_CHECKED : BST_UNCHECKED);
        }
        const char* root = LibraryRootFolder();
        // One path serves every selection, which is why shownPath has to remember the picture the
        // bitmap was made from.
        snprintf(g_preview.bitmapPath, sizeof g_preview.bitmapPath, "%s\\Textures\\CustomTextures\\tmpMat.bmp",
                 root ? root : "");
        g_preview.have = false;
        g_preview.shownPath[0] = '\0';
        return 1;
    }
    case WM_COMMAND:
        if (LOWORD(wParam) == IDC_OPEN_IMAGE_SHOW_PREVIEW) {
            // The option is flipped rather than read from the check box, so the two agree because
            // WM_INITDIALOG set the box from the same variable.
            g_imagePreviewOn = g_imagePreviewOn ? 0 : 1;
            if (g_imagePreviewOn) {
                PreviewSelection(dialog);
            } else {
                ClearPreview(dialog);
            }
        }
        RedrawWindow(dialog, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
        return 0;
    case WM_DRAWITEM:
        if (wParam == IDC_OPEN_IMAGE_PREVIEW) {
            DrawPreviewPanel(dialog, reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
            return 1;
        }
        return 0;
    case WM_CTLCOLORSTATIC:
        // Each repaint of the panel's texts keeps the preview in step with the selection.
        PreviewSelection(dialog);
        return 0;
    case WM_NOTIFY: {
        const NMHDR* header = reinterpret_cast<const NMHDR*>(lParam);
        // Other notifications, such as a change of folder, drop the preview because the old
        // selection may no longer apply.
        if (header->code == CDN_SELCHANGE) {
            PreviewSelection(dialog);
        } else {
            ClearPreview(dialog);
        }
        return 0;
    }
    default:
        return 0;
    }
}
