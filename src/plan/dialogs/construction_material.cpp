// "Construction Material": the thickness of the paper model's sheet, chosen with a scroll bar or a
// preset and shown at its actual size (72 pixels an inch) as a red bar in a white frame.
#include "plan/dialogs/construction_material.h"

#include <windows.h>

#include <cmath>

#include "core/app/app_state.h"
#include "core/needs/needs_shell.h"
#include "core/records/document.h"

// Lets the user pick a sheet thickness on a copy. Opening the dialog rounds g_MaterialThickness
// into g_value; scrolling and presets change g_value, and ShowValue then moves the thumb and has
// the preview repainted. OK alone writes the value back, so Cancel has nothing to undo. The unit
// is the point, which the preview draws as one pixel.
float g_MaterialThickness = 18.0f;

namespace {

constexpr int kThicknessBar = 26;
constexpr int kPreview = 29;
constexpr int32_t kThinnest = 2;
constexpr int32_t kThickest = 72;
constexpr int32_t kScrollStep = 2;

struct Preset {
    int button;
    int32_t value;
};
// Values are whole points: 1/8 inch is 72 / 8 = 9, and 3 mm is 8.5 points, kept as 8. 5/8 inch and
// 16 mm both come to 45.
const Preset kPresets[] = {
    {200, 9}, {201, 18}, {202, 27}, {203, 36}, {204, 45},     // 1/8" to 5/8"
    {205, 8}, {206, 17}, {207, 28}, {208, 34}, {209, 45},     // 3, 6, 10, 12 and 16 mm
};

// The value the open dialog works on.
int32_t g_value = 18;

int PreviewWidth(HWND dialog) {
    RECT client = {};
    GetClientRect(GetDlgItem(dialog, kPreview), &client);
    return client.right - client.left;
}

void ShowValue(HWND dialog) {
    SetScrollPos(GetDlgItem(dialog, kThicknessBar), SB_CTL, g_value, TRUE);
    InvalidateRect(GetDlgItem(dialog, kPreview), nullptr, TRUE);
}

void PaintPreview(const DRAWITEMSTRUCT* item) {
    HDC dc = item->hDC;
    RECT frame = item->rcItem;
    FillRect(dc, &frame, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    HBRUSH black = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
    FrameRect(dc, &frame, black);
    // A second frame one pixel further in makes the border two pixels thick, which is why the bar
    // starts at top + 2.
    RECT inner = {frame.left + 1, frame.top + 1, frame.right - 1, frame.bottom - 1};
    FrameRect(dc, &inner, black);
    // In a frame from 0 to 100 the centre is 51, so a value of 18 fills x = 42 up to, but not
    // including, 60.
    const int centre = frame.left + (frame.right - frame.left) / 2 + 1;
    const int left = centre - g_value / 2;
    const RECT bar = {left, frame.top + 2, left + g_value, frame.bottom - 2};
    HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
    FillRect(dc, &bar, red);
    DeleteObject(red);
}

// Centred on the screen, without taking the activation from anything.
void CentreOnScreen(HWND dialog) {
    RECT r = {};
    GetWindowRect(dialog, &r);
    const int x = (GetSystemMetrics(SM_CXSCREEN) - (r.right - r.left)) / 2;
    const int y = (GetSystemMetrics(SM_CYSCREEN) - (r.bottom - r.top)) / 2;
    SetWindowPos(dialog, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

INT_PTR CALLBACK ConstructionMaterialDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    if (!g_App.currentDocument || !g_App.currentDocument->settings) {
        return FALSE;
    }
    switch (message) {
    case WM_INITDIALOG:
        CentreOnScreen(dialog);
        // Rounds to the nearest point: 18.4 gives 18 and 18.5 gives 19.
        g_value = (int32_t)std::floor(g_MaterialThickness + 0.5f);
        // The bar reaches down to 0, below the thinnest value; ScrolledMaterialValue lifts such a
        // position to 2 and ShowValue moves the thumb back.
        SetScrollRange(GetDlgItem(dialog, kThicknessBar), SB_CTL, 0, kThickest, FALSE);
        ShowValue(dialog);
        return TRUE;
    case WM_HSCROLL:
        if ((HWND)lParam == GetDlgItem(dialog, kThicknessBar)) {
            g_value = ScrolledMaterialValue(g_value, LOWORD(wParam), (int16_t)HIWORD(wParam), PreviewWidth(dialog));
            ShowValue(dialog);
        }
        return TRUE;
    case WM_DRAWITEM:
        if (wParam == kPreview) {
            PaintPreview(reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
            return TRUE;
        }
        return FALSE;
    case WM_COMMAND: {
        const int id = LOWORD(wParam);
        if (id == IDOK) {
            g_MaterialThickness = (float)g_value;
            EndDialog(dialog, 1);
        } else if (id == IDCANCEL) {
            EndDialog(dialog, 0);
        } else if (MaterialPresetValue(id) >= 0) {
            g_value = MaterialPresetValue(id);
            ShowValue(dialog);
        }
        return TRUE;
    }
    default:
        return FALSE;
    }
}

} // namespace

int32_t ScrolledMaterialValue(int32_t value, int code, int thumb, int previewWidth) {
    switch (code) {
    case SB_LINELEFT:
    case SB_PAGELEFT: value -= kScrollStep; break;
    case SB_LINERIGHT:
    case SB_PAGERIGHT: value += kScrollStep; break;
    // Only a released thumb counts. SB_THUMBTRACK falls to the default, so the value stands still
    // during the drag.
    case SB_THUMBPOSITION: value = thumb; break;
    default: return value;
    }
    if (value < 0) {
        value = 0;
    }
    if (value > kThickest) {
        value = kThickest;
    }
    if (value < kThinnest) {
        value = kThinnest;
    }
    // A bar wider than the preview is cut to leave room for the border: a width of 60 turns 61
    // into 58.
    if (value > previewWidth) {
        value = previewWidth - 2;
    }
    return value;
}

int32_t MaterialPresetValue(int button) {
    for (const Preset& preset : kPresets) {
        if (preset.button == button) {
            return preset.value;
        }
    }
    // No preset has a negative value, so the dialog can tell a preset button by a result of 0 or
    // more.
    return -1;
}

int16_t ShowConstructionMaterialDialog() {
    if (!g_App.currentDocument || !g_App.currentDocument->settings) {
        return 0;
    }
    HINSTANCE module = g_App.resourceModule ? g_App.resourceModule : GetModuleHandleA(nullptr);
    // DialogBoxParamA gives -1 when the dialog can't be created; the comparison turns that into 0,
    // the same as Cancel.
    return DialogBoxParamA(module, "FO_CONSTMAT_DLG", FrameWindow(), ConstructionMaterialDialogProc, 0) == 1 ? 1 : 0;
}
