// The Image Trace Properties dialog.
#include "workshop/commands/trace_image_dialog.h"

#include <commdlg.h>

#include <cstdio>
#include <cstring>

#include "core/app/app_state.h"
#include "core/base/language.h"
#include "core/win32/message_box.h"
#include "io/file_dialogs.h"
#include "workshop/app/workshop_ids.h"
#include "workshop/app/workshop_state.h"
#include "workshop/commands/solid_dialogs.h"
#include "workshop/draw2d/trace_images.h"
#include "workshop/model/document.h"
#include "workshop/settings/lengths.h"
#include "workshop/settings/settings_record.h"

namespace workshop {

namespace {

// Edits the background picture of three drawing grids straight in the design's settings, using the
// index 0..2 to reach a grid's controls, path, switch and sizes. FillFields copies the settings
// into the controls and saves the paths; ChooseImage writes a new path and repaints, and
// DrawPreview reads the path back from the settings to draw it. TakeValues moves the switches and
// sizes from the controls into the settings on OK. The helpers count on ImageTraceDialogProc
// having checked Working first.
constexpr int kPreviewMargin = 3;

// The controls of one grid, in the order of the settings' arrays: floor, front, side.
struct GridControls {
    int setImage, width, height, path, visible, preview;
};
// The row order must match PathOf and the settings' arrays. Row 1, the front grid, uses
// traceImageVisible[1] and traceImageSize[2] and [3], its width and height.
constexpr GridControls kGrids[3] = {
    {IDC_WS_TRACE_FLOOR_SET, IDC_WS_TRACE_FLOOR_WIDTH, IDC_WS_TRACE_FLOOR_HEIGHT, IDC_WS_TRACE_FLOOR_PATH,
     IDC_WS_TRACE_FLOOR_VISIBLE, IDC_WS_TRACE_FLOOR_PREVIEW},
    {IDC_WS_TRACE_FRONT_SET, IDC_WS_TRACE_FRONT_WIDTH, IDC_WS_TRACE_FRONT_HEIGHT, IDC_WS_TRACE_FRONT_PATH,
     IDC_WS_TRACE_FRONT_VISIBLE, IDC_WS_TRACE_FRONT_PREVIEW},
    {IDC_WS_TRACE_SIDE_SET, IDC_WS_TRACE_SIDE_WIDTH, IDC_WS_TRACE_SIDE_HEIGHT, IDC_WS_TRACE_SIDE_PATH,
     IDC_WS_TRACE_SIDE_VISIBLE, IDC_WS_TRACE_SIDE_PREVIEW},
};

// The paths as the dialog found them, for Cancel, and the folder of the last picture chosen.
char g_keptPaths[3][kTraceImagePathSize];
// Empty until a picture has been chosen, then kept between openings so the file dialog can be
// prepared with it.
char g_lastFolder[kTraceImagePathSize];

// Returns a pointer into the settings themselves, so writing through it changes the design. `grid`
// must lie in 0..2, as nothing checks it here.
char* PathOf(DesignSettings* s, int grid) {
    char* paths[3] = {s->traceImagePathFloor, s->traceImagePathFront, s->traceImagePathSide};
    return paths[grid];
}

// Whether the dialog works at all: it needs a design and the shared data folder.
bool Working() {
    return CurrentSettings() && g_App.sharedDataFolder && g_App.sharedDataFolder[0];
}

void FillFields(HWND dialog, DesignSettings* s) {
    // Lives to the end of the function, so the length fields below are written while it is in
    // force.
    UnitSuffixScope suffixes;
    for (int grid = 0; grid < 3; grid++) {
        // Copies the whole buffer and not just the text, so Cancel can put it back byte for byte.
        // It must happen before ChooseImage can overwrite the path.
        memcpy(g_keptPaths[grid], PathOf(s, grid), kTraceImagePathSize);
        CheckDlgButton(dialog, kGrids[grid].visible, BST_UNCHECKED);
        if (PathOf(s, grid)[0]) {
            SetDlgItemTextA(dialog, kGrids[grid].path, PathOf(s, grid));
        }
        if (s->traceImageVisible[grid]) {
            CheckDlgButton(dialog, kGrids[grid].visible, BST_CHECKED);
        }
        SetDialogLength(dialog, kGrids[grid].width, s->traceImageSize[grid * 2], s, true, true);
        SetDialogLength(dialog, kGrids[grid].height, s->traceImageSize[grid * 2 + 1], s, true, true);
    }
}

void ChooseImage(HWND dialog, int grid) {
    DesignSettings* s = CurrentSettings();
    char chosen[kFileDialogBufferSize] = "", title[kFileDialogBufferSize] = "";
    PrepareTracePictureDialog(dialog, g_lastFolder);
    if (!RunPreparedFileDialog(false, dialog, chosen, title) || !chosen[0]) {
        return;
    }
    // lstrcpynA cuts a long path to fit and still ends it with a zero byte. The path goes into the
    // settings before the repaint below because the preview reads it from there.
    lstrcpynA(PathOf(s, grid), chosen, kTraceImagePathSize);
    SetDlgItemTextA(dialog, kGrids[grid].path, chosen);
    lstrcpynA(g_lastFolder, chosen, sizeof g_lastFolder);
    // Cutting at the last backslash leaves the folder: Pictures\\plan.bmp becomes Pictures.
    if (char* slash = strrchr(g_lastFolder, '\\')) {
        *slash = '\0';
    }
    RedrawWindow(dialog, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN | RDW_INVALIDATE);
}

bool TakeValues(HWND dialog) {
    DesignSettings* s = CurrentSettings();
    bool allAboveZero = true;
    for (int grid = 0; grid < 3; grid++) {
        s->traceImageVisible[grid] = IsDlgButtonChecked(dialog, kGrids[grid].visible) == BST_CHECKED ? 1 : 0;
        s->traceImageSize[grid * 2] = ReadDialogLength(dialog, kGrids[grid].width);
        s->traceImageSize[grid * 2 + 1] = ReadDialogLength(dialog, kGrids[grid].height);
        // The result gathers over the loop without leaving it, so the six sizes are read and one
        // message covers however many are wrong.
        allAboveZero = allAboveZero && s->traceImageSize[grid * 2] > 0.0f && s->traceImageSize[grid * 2 + 1] > 0.0f;
    }
    if (!allAboveZero) {
        ShowMessageBox(nullptr,
                       GetLocalizedString("Please re-enter the values for Size (value must be be greate than 0)."),
                       g_Workshop.AppCaption, MB_TASKMODAL | MB_ICONINFORMATION);
    }
    return allAboveZero;
}

// The preview of one grid: the picture fitted into the static with a margin and a black frame, or
// the placeholder texture when it cannot be read.
void DrawPreview(const DRAWITEMSTRUCT* item) {
    DesignSettings* s = CurrentSettings();
    int grid = 0;
    // The control id of the drawn item picks the grid; reaching 3 means the item is none of the
    // previews.
    while (grid < 3 && kGrids[grid].preview != static_cast<int>(item->CtlID)) {
        grid++;
    }
    if (!s || grid == 3) {
        return;
    }
    HDC dc = item->hDC;
    const RECT client = item->rcItem;
    // The background is cleared before the path is looked at, so a grid without a picture shows as
    // a plain area instead of old pixels.
    FillRect(dc, &client, GetSysColorBrush(COLOR_BTNFACE));
    const char* path = PathOf(s, grid);
    if (!path[0]) {
        return;
    }
    int iw = 0, ih = 0;
    if (!KeepTracePicture(path, &iw, &ih)) {
        char placeholder[MAX_PATH];
        snprintf(placeholder, sizeof placeholder, "%s\\Textures\\CustomTextures\\NA.QTX",
                 g_App.sharedDataFolder ? g_App.sharedDataFolder : "");
        if (!KeepTracePicture(placeholder, &iw, &ih)) {
            return;
        }
    }
    const int cw = client.right - client.left, ch = client.bottom - client.top;
    // Shrinks to the width first, then to the height using the already reduced size, so the
    // proportions hold. A 400 x 200 picture in a 100 x 80 area becomes 100 x 50 and passes the
    // height test unchanged. A smaller picture is not enlarged, and long long keeps the product
    // from overflowing.
    if (cw < iw) {
        ih = static_cast<int>(static_cast<long long>(ih) * cw / iw);
        iw = cw;
    }
    if (ch < ih) {
        iw = static_cast<int>(static_cast<long long>(iw) * ch / ih);
        ih = ch;
    }
    const int x0 = client.left + cw / 2, y0 = client.top + ch / 2;
    RECT inner = {client.left + 1, client.top + 1, client.right - 1, client.bottom - 1};
    FillRect(dc, &inner, GetSysColorBrush(COLOR_BTNHIGHLIGHT));
    // For that 100 x 50 picture in an area starting at 0, 0 the centre is 50, 40 and the rectangle
    // runs from 3, 18 to 97, 62. The black frame lies one pixel outside it.
    const RECT picture = {x0 - iw / 2 + kPreviewMargin, y0 - ih / 2 + kPreviewMargin, x0 + iw / 2 - kPreviewMargin,
                          y0 + ih / 2 - kPreviewMargin};
    // Takes no picture argument: it relies on the KeepTracePicture call above, so nothing that
    // keeps another picture may come between them.
    StretchKeptTracePicture(dc, picture);
    RECT frame = {picture.left - 1, picture.top - 1, picture.right + 1, picture.bottom + 1};
    FrameRect(dc, &frame, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
}

} // namespace

INT_PTR CALLBACK ImageTraceDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_INITDIALOG:
        CentreOnScreen(dialog);
        if (Working()) {
            FillFields(dialog, CurrentSettings());
        }
        return TRUE;
    case WM_DRAWITEM:
        if (Working()) {
            DrawPreview(reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
        }
        return TRUE;
    case WM_COMMAND: {
        const int id = LOWORD(wParam);
        if (!Working()) {
            // Nothing to edit; the dialog must still close.
            if (id == IDOK || id == IDCANCEL) {
                // Ends with 0 even for OK, so ShowImageTraceDialog reports false when there was
                // nothing to edit.
                EndDialog(dialog, 0);
                return TRUE;
            }
            return FALSE;
        }
        for (int grid = 0; grid < 3; grid++) {
            if (id == kGrids[grid].setImage) {
                ChooseImage(dialog, grid);
                return TRUE;
            }
        }
        if (id == IDOK) {
            if (TakeValues(dialog)) {
                EndDialog(dialog, IDOK);
            }
            return TRUE;
        }
        if (id == IDCANCEL) {
            DesignSettings* s = CurrentSettings();
            for (int grid = 0; grid < 3; grid++) {
                // The paths need putting back because ChooseImage has written them to the settings
                // while the dialog was open.
                memcpy(PathOf(s, grid), g_keptPaths[grid], kTraceImagePathSize);
            }
            EndDialog(dialog, 0);
            return TRUE;
        }
        return FALSE;
    }
    default:
        return FALSE;
    }
}

bool ShowImageTraceDialog(HWND frame) {
    if (!CurrentSettings()) {
        return false;
    }
    // Cancel ends with 0 and a dialog that cannot be created gives -1, so comparing with IDOK
    // turns both into false.
    return DialogBoxParamA(g_App.resourceModule, IDD_WS_IMAGE_TRACE, frame, ImageTraceDialogProc, 0) == IDOK;
}

} // namespace workshop
