// "Grid Properties": a property sheet of two pages, the spacing of the grid and of the snap grid,
// and whether the grid is drawn in dots or lines.
#include <windows.h>
#include <commctrl.h>
#include <prsht.h>

#include "core/app/app_state.h"
#include "core/base/language.h"
#include "core/settings/design_settings.h"
#include "core/units/measurement.h"
#include "core/win32/dialog_fields.h"
#include "shell/dialog_pattern.h"
#include "shell/settings_dialog_ids.h"
#include "shell/settings_dialogs.h"
#include "shell/shell_windows.h"

namespace {

constexpr float kSmallestImperialSpacing = 0.0625f;   // 1/16 inch
constexpr float kSmallestMetricSpacing = 0.3937f;     // 1 cm
constexpr float kLargestSpacing = 500.0f;
// These are the values GridStyle itself holds, so changing them would change how existing settings
// are read.
constexpr int16_t kGridLines = 1;
constexpr int16_t kGridDots = 2;
// Pixels between the preview's lines or dots; the preview does not follow the spacing set on the
// other page.
constexpr int kPreviewStep = 10;

// Set when a page applied its values: the sheet's result.
bool g_applied = false;
// The style the Grid Style page shows.
int16_t g_workingStyle = kGridDots;

// Writes the page's values straight into the design's settings. The two arrays run in parallel, so
// field i must stay paired with control i: the third entry carries SnapGridX to and from
// IDC_SNAP_GRID_H.
void ApplySpacing(HWND page, DesignSettings* s) {
    float* fields[] = {&s->GridSpacingX, &s->GridSpacingZ, &s->SnapGridX, &s->SnapGridZ};
    const int items[] = {IDC_GRID_DOTS_H, IDC_GRID_DOTS_V, IDC_SNAP_GRID_H, IDC_SNAP_GRID_V};
    // Any unit system other than metric gets the imperial minimum.
    const float smallest = s->UnitSystem == kUnitSystemMetric ? kSmallestMetricSpacing : kSmallestImperialSpacing;
    for (int i = 0; i < 4; ++i) {
        *fields[i] = ParseLengthFromDialogItem(page, items[i]);
        // The clamp works in place on the settings field, so the parsed value has to be stored
        // first.
        ClampToImperialStep(fields[i], smallest, kLargestSpacing);
    }
    s->ShowMinorGridLines = IsDlgButtonChecked(page, IDC_SHOW_MINOR_GRID_LINES) == BST_CHECKED ? 1 : 0;
}

// Valid for WM_NOTIFY only, where lParam points to an NMHDR. OK sends PSN_APPLY to the pages
// created so far, so a tab that was never opened writes nothing.
bool IsApply(LPARAM lParam) {
    return reinterpret_cast<const NMHDR*>(lParam)->code == PSN_APPLY;
}

// A dialog procedure cannot return a notification's result directly: it goes into DWLP_MSGRESULT,
// and TRUE tells the dialog manager to use it. PSNRET_NOERROR lets the sheet close.
INT_PTR AnswerApplied(HWND page) {
    g_applied = true;
    SetWindowLongPtrA(page, DWLP_MSGRESULT, PSNRET_NOERROR);
    return TRUE;
}

void DrawStylePreview(const DRAWITEMSTRUCT* item) {
    // A change of focus alone alters nothing in the picture, so it is not redrawn.
    if (!item || !item->hDC || !item->hwndItem || item->itemAction == ODA_FOCUS) {
        return;
    }
    HDC dc = item->hDC;
    RECT r;
    GetClientRect(item->hwndItem, &r);
    FillRect(dc, &r, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    FrameRect(dc, &r, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    HGDIOBJ oldPen = SelectObject(dc, GetStockObject(BLACK_PEN));
    // Both patterns start at the top left corner, so the first row and column fall on the black
    // frame; the next ones follow at 10, 20 and so on.
    if (g_workingStyle == kGridLines) {
        for (int y = r.top; y < r.bottom; y += kPreviewStep) {
            MoveToEx(dc, r.left, y, nullptr);
            LineTo(dc, r.right, y);
        }
        for (int x = r.left; x < r.right; x += kPreviewStep) {
            MoveToEx(dc, x, r.top, nullptr);
            LineTo(dc, x, r.bottom);
        }
    } else {
        for (int y = r.top; y < r.bottom; y += kPreviewStep) {
            for (int x = r.left; x < r.right; x += kPreviewStep) {
                MoveToEx(dc, x, y, nullptr);
                // LineTo leaves out its end point, so a line from x to x + 1 sets exactly one
                // pixel.
                LineTo(dc, x + 1, y);
            }
        }
    }
    // The DC belongs to the sender of WM_DRAWITEM and must go back with its own pen selected.
    SelectObject(dc, oldPen);
}

} // namespace

INT_PTR CALLBACK GridSpacingPageProc(HWND page, UINT message, WPARAM, LPARAM lParam) {
    DesignSettings* s = CurrentDesignSettings();
    if (!s) {
        return FALSE;
    }
    switch (message) {
    case WM_INITDIALOG:
        // The page's parent is the sheet, so this centres the whole sheet. It is done here because
        // this page is the first to be created.
        CentreOnScreen(GetParent(page));
        LocaliseDialogTexts(page);
        SetDialogItemLength(page, IDC_GRID_DOTS_H, s->GridSpacingX, false);
        SetDialogItemLength(page, IDC_GRID_DOTS_V, s->GridSpacingZ, false);
        SetDialogItemLength(page, IDC_SNAP_GRID_H, s->SnapGridX, false);
        SetDialogItemLength(page, IDC_SNAP_GRID_V, s->SnapGridZ, false);
        CheckDlgButton(page, IDC_SHOW_MINOR_GRID_LINES, s->ShowMinorGridLines ? BST_CHECKED : BST_UNCHECKED);
        FocusField(page, IDC_GRID_DOTS_H);
        // FALSE keeps the focus that FocusField has just set; TRUE would let the dialog manager
        // choose the control.
        return FALSE;
    case WM_NOTIFY:
        if (IsApply(lParam)) {
            ApplySpacing(page, s);
            return AnswerApplied(page);
        }
        break;
    default:
        break;
    }
    return FALSE;
}

// Clicks change only g_workingStyle and the preview. The design's GridStyle is written on
// PSN_APPLY, so Cancel leaves it as it was.
INT_PTR CALLBACK GridStylePageProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam) {
    DesignSettings* s = CurrentDesignSettings();
    if (!s) {
        return FALSE;
    }
    switch (message) {
    case WM_INITDIALOG:
        LocaliseDialogTexts(page);
        // Any stored value but 1, 0 included, shows as dots, and applying the page then stores 2.
        g_workingStyle = s->GridStyle == kGridLines ? kGridLines : kGridDots;
        CheckDialogRadio(page, g_workingStyle == kGridLines ? IDC_GRID_STYLE_LINES : IDC_GRID_STYLE_DOTS,
                         IDC_GRID_STYLE_DOTS, IDC_GRID_STYLE_LINES);
        return TRUE;
    case WM_COMMAND: {
        const int id = LOWORD(wParam);
        if ((id == IDC_GRID_STYLE_DOTS || id == IDC_GRID_STYLE_LINES) && HIWORD(wParam) == BN_CLICKED) {
            const int16_t style = id == IDC_GRID_STYLE_LINES ? kGridLines : kGridDots;
            if (style != g_workingStyle) {
                g_workingStyle = style;
                CheckDialogRadio(page, id, IDC_GRID_STYLE_DOTS, IDC_GRID_STYLE_LINES);
                // Invalidating the owner-drawn preview brings a WM_DRAWITEM, which paints it in
                // the style set above.
                RedrawWindow(GetDlgItem(page, IDC_GRID_STYLE_PREVIEW), nullptr, nullptr, RDW_ERASE | RDW_INVALIDATE);
            }
            return TRUE;
        }
        break;
    }
    case WM_DRAWITEM:
        if (wParam == IDC_GRID_STYLE_PREVIEW) {
            DrawStylePreview(reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
            return TRUE;
        }
        break;
    case WM_NOTIFY:
        if (IsApply(lParam)) {
            s->GridStyle = g_workingStyle;
            return AnswerApplied(page);
        }
        break;
    default:
        break;
    }
    return FALSE;
}

int ShowGridPropertiesSheet() {
    if (!CurrentDesignSettings()) {
        return 0;
    }
    HMODULE resources = g_App.resourceModule ? g_App.resourceModule : g_App.programInstance;
    PROPSHEETPAGEA pages[2] = {};
    // The order here is the order of the tabs.
    const struct {
        int templateId;
        DLGPROC proc;
    } kPages[2] = {{IDD_GRID_SPACING, GridSpacingPageProc}, {IDD_GRID_STYLE, GridStylePageProc}};
    for (int i = 0; i < 2; ++i) {
        pages[i].dwSize = sizeof pages[i];
        pages[i].hInstance = resources;
        pages[i].pszTemplate = MAKEINTRESOURCEA(kPages[i].templateId);
        pages[i].pfnDlgProc = kPages[i].proc;
    }
    PROPSHEETHEADERA header = {};
    header.dwSize = sizeof header;
    // PSH_PROPSHEETPAGE makes the sheet read ppsp as an array of page structures instead of
    // handles. PSH_NOAPPLYNOW removes the Apply button, leaving OK as the way to commit.
    header.dwFlags = PSH_PROPSHEETPAGE | PSH_NOAPPLYNOW;
    header.hwndParent = g_Windows.frameWindow;
    header.hInstance = resources;
    header.pszCaption = GetLocalizedString("Grid Properties");
    header.nPages = 2;
    header.ppsp = pages;
    // The flag outlives the sheet: without this reset, a Cancel after an earlier OK would still
    // return 1.
    g_applied = false;
    // The call is modal, so the local page array lives long enough. Its own result is not needed:
    // if the sheet fails to open, no page applies and 0 is returned.
    PropertySheetA(&header);
    return g_applied ? 1 : 0;
}
