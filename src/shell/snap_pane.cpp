// The snap pane's buttons and the auto-snap options dialog. Both only set state that the
// auto-snap engine reads: the current snap mode and its lock, and the design's snap radius, auto
// snap kinds and laser alignment (kept in the preferences file as well).
#include "shell/snap_pane.h"

#include <commctrl.h>

#include "core/app/app_state.h"
#include "core/base/language.h"
#include "core/base/memory.h"
#include "core/ids/command_ids.h"
#include "core/needs/needs_plan_view.h"
#include "core/needs/needs_shell.h"
#include "core/records/document.h"
#include "core/settings/design_settings.h"
#include "core/win32/draw_utils.h"
#include "core/win32/message_box.h"
#include "exchange/addon_guards.h"
#include "content/images/gdiplus_images.h"
#include "shell/preferences.h"
#include "shell/shell_windows.h"
#include "shell/settings_dialogs.h"
#include "shell/snap_options_ids.h"
#include "shell/tool_button_painting.h"
#include "shell/tool_buttons.h"
#include "shell/tool_catalogue.h"
#include "shell/tool_panes.h"

namespace {

constexpr int16_t kSegmentOffsetMode = 507;
// A locked reference-point mode keeps its pressed picture.
constexpr int16_t kReferencePointMode = 510;
constexpr int16_t kCurrentPictureOffset = 2000;
constexpr int16_t kLockedPictureOffset = 3100;

// The slider runs from 1 (large, 16 pixels) to 10 (small, 7 pixels): position = 17 - radius.
constexpr int kRadiusSum = 17;
constexpr int kFirstSliderPosition = 1;
constexpr int kLastSliderPosition = 10;
// The preview's colour and its gradient's two opacities.
constexpr COLORREF kPreviewColour = RGB(0, 185, 238);
constexpr uint8_t kPreviewCentreAlpha = 30;
constexpr uint8_t kPreviewEdgeAlpha = 120;

// The four boxes of the auto-snap kinds and their bits; "to a point" (1) is always on.
struct SnapKindBox {
    int id;
    int32_t bit;
};
const SnapKindBox kKindBoxes[] = {
    {IDC_SNAP_INTERSECTIONS, 0x20},
    {IDC_SNAP_SEGMENT_CENTER, 8},
    {IDC_SNAP_ON_SEGMENT, 4},
    {IDC_SNAP_OBJECT_CENTER, 2},
};
constexpr int32_t kSnapToPoint = 1;

void RepaintNow(HWND window) {
    if (window) {
        InvalidateRect(window, nullptr, FALSE);
        UpdateWindow(window);
    }
}

void HoverSnapButton(HWND button) {
    if (!g_App.appActive || !g_Windows.planViewWindow) {
        return;
    }
    if (button != g_Windows.hoveredToolButton) {
        ClearToolHover();
        g_Windows.hoveredToolButton = button;
        RepaintNow(button);
    }
    const ToolButton* record = ToolButtonOf(button);
    if (record && record->toolId >= kFirstSnapToolId && record->toolId <= kLastSnapToolId) {
        ShowMenuHelp(record->toolId);
    }
}

void PaintSnapButton(HWND button) {
    RECT update;
    if (!GetUpdateRect(button, &update, FALSE)) {
        return;
    }
    PAINTSTRUCT paint;
    BeginPaint(button, &paint);
    const ToolButton* record = ToolButtonOf(button);
    HDC dc = GetWindowDC(button);
    if (record && dc) {
        DrawSnapButton(dc, record);
        RECT edge;
        GetClientRect(button, &edge);
        InflateRect(&edge, -1, -1);
        if (record->toolId == g_App.snapMode) {
            DrawSunkenEdge(button, dc, &edge);
        } else if (button == g_Windows.hoveredToolButton) {
            DrawRaisedEdge(button, dc, &edge);
        }
    }
    if (dc) {
        ReleaseDC(button, dc);
    }
    EndPaint(button, &paint);
}

int SliderPositionOf(int radius) {
    const int position = kRadiusSum - radius;
    return position < kFirstSliderPosition ? kFirstSliderPosition
                                           : position > kLastSliderPosition ? kLastSliderPosition : position;
}

void EnableKindBoxes(HWND dialog) {
    const BOOL on = IsDlgButtonChecked(dialog, IDC_SNAP_AUTO_ON) == BST_CHECKED;
    for (const SnapKindBox& box : kKindBoxes) {
        EnableWindow(GetDlgItem(dialog, box.id), on);
    }
}

void CentreOnScreen(HWND dialog) {
    RECT r;
    GetWindowRect(dialog, &r);
    const int w = r.right - r.left, h = r.bottom - r.top;
    SetWindowPos(dialog, nullptr, (GetSystemMetrics(SM_CXSCREEN) - w) / 2, (GetSystemMetrics(SM_CYSCREEN) - h) / 2, 0,
                 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void InitSnapOptions(HWND dialog, const DesignSettings* s) {
    CentreOnScreen(dialog);
    HWND slider = GetDlgItem(dialog, IDC_SNAP_RADIUS);
    SendMessageA(slider, TBM_SETRANGE, TRUE, MAKELPARAM(kFirstSliderPosition, kLastSliderPosition));
    SendMessageA(slider, TBM_SETPOS, TRUE, SliderPositionOf(s->PickRadius));
    CheckDlgButton(dialog, IDC_SNAP_AUTO_ON, s->AutoSnap ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(dialog, IDC_SNAP_LASER_ON, s->LaserAlignment ? BST_CHECKED : BST_UNCHECKED);
    for (const SnapKindBox& box : kKindBoxes) {
        CheckDlgButton(dialog, box.id, (s->SnapKinds & box.bit) ? BST_CHECKED : BST_UNCHECKED);
    }
    EnableKindBoxes(dialog);
}

// The radius preview: a disc of the chosen radius on white.
void PaintRadiusPreview(HWND dialog) {
    PAINTSTRUCT paint;
    BeginPaint(dialog, &paint);
    EndPaint(dialog, &paint);
    HWND preview = GetDlgItem(dialog, IDC_SNAP_RADIUS_PREVIEW);
    HDC dc = preview ? GetDC(preview) : nullptr;
    if (!dc) {
        return;
    }
    RECT r;
    GetClientRect(preview, &r);
    FillRect(dc, &r, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    const int radius = kRadiusSum - (int)SendDlgItemMessageA(dialog, IDC_SNAP_RADIUS, TBM_GETPOS, 0, 0);
    const int cx = (r.right - r.left) / 2, cy = (r.bottom - r.top) / 2;
    FillGradientEllipse(dc, cx - radius, cy - radius, 2 * radius, 2 * radius, kPreviewColour, kPreviewColour,
                        kPreviewCentreAlpha, kPreviewEdgeAlpha);
    ReleaseDC(preview, dc);
    // The control's own painting would cover the preview again.
    ValidateRect(preview, nullptr);
}

void ConfirmSnapOptions(HWND dialog, DesignSettings* s) {
    s->PickRadius = (int16_t)(kRadiusSum - (int)SendDlgItemMessageA(dialog, IDC_SNAP_RADIUS, TBM_GETPOS, 0, 0));
    g_App.selectRadius = s->PickRadius;
    s->AutoSnap = IsDlgButtonChecked(dialog, IDC_SNAP_AUTO_ON) == BST_CHECKED ? 1 : 0;
    s->LaserAlignment = IsDlgButtonChecked(dialog, IDC_SNAP_LASER_ON) == BST_CHECKED ? 1 : 0;
    int32_t kinds = kSnapToPoint;
    for (const SnapKindBox& box : kKindBoxes) {
        if (IsDlgButtonChecked(dialog, box.id) == BST_CHECKED) {
            kinds |= box.bit;
        }
    }
    s->SnapKinds = kinds;
    WriteAutoSnapSettings();
    WriteLaserAlignSetting();
    WriteSnapSensitivitySetting();
    EndDialog(dialog, 1);
    RedrawDesignViews();
}

} // namespace

void DrawSnapButton(HDC dc, const ToolButton* record) {
    if (!dc || !record) {
        return;
    }
    const int16_t mode = record->toolId;
    if (mode != g_App.snapMode) {
        DrawBitmap(dc, record->bitmap, 1, 1);
        return;
    }
    const int16_t picture = (int16_t)(mode + ((g_App.snapLocked && mode != kReferencePointMode)
                                                  ? kLockedPictureOffset
                                                  : kCurrentPictureOffset));
    HBITMAP bitmap = g_App.resourceModule ? static_cast<HBITMAP>(LoadImageA(
                                                g_App.resourceModule, MAKEINTRESOURCEA(picture), IMAGE_BITMAP, 0, 0, 0))
                                          : nullptr;
    if (bitmap) {
        DrawBitmap(dc, bitmap, 1, 1);
        DeleteObject(bitmap);
    }
}

void SelectSnapButton(HDC, const ToolButton* record, HWND button) {
    if (!record) {
        return;
    }
    Document* doc = g_App.currentDocument;
    if (!doc) {
        if (ShowMessageBox(g_Windows.frameWindow,
                           GetLocalizedString("No design windows are open.  To use these tools, you must either "
                                              "open an existing design, or create a new design window.  Would you "
                                              "like to create a new design window?"),
                           g_App.messageCaption, MB_YESNO | MB_ICONQUESTION | MB_TASKMODAL) == IDYES) {
            SendMessageA(g_Windows.frameWindow, WM_COMMAND, IDM_FILE_NEW, 0);
        }
        return;
    }
    if (AddonHoldsDesign() || g_App.workshopOpen) {
        ConfirmCloseOpenAddon();
        return;
    }
    if (g_App.updaterRunning) {
        ConfirmCloseUpdater();
        return;
    }
    const int16_t previous = g_App.snapMode;
    if (record->toolId != previous && g_Windows.currentSnapButton) {
        g_App.snapMode = record->toolId;
        g_App.snapLocked = 0;
        SetCurrentSnapButton(button);
    }
    if (g_App.snapMode == kSegmentOffsetMode && previous != kSegmentOffsetMode) {
        ShowSnapOffsetDialog();
    }
}

LRESULT CALLBACK SnapPaneWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_MOUSEMOVE:
        HoverSnapButton(window);
        return 0;
    case WM_PAINT:
        PaintSnapButton(window);
        return 0;
    case WM_ERASEBKGND:
        return 1;
    case WM_LBUTTONDOWN: {
        SetWindowPos(GetParent(window), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        HDC dc = GetWindowDC(window);
        SelectSnapButton(dc, ToolButtonOf(window), window);
        if (dc) {
            ReleaseDC(window, dc);
        }
        return 0;
    }
    case WM_LBUTTONDBLCLK: {
        const POINT press = {(short)LOWORD(lParam), (short)HIWORD(lParam)};
        OpenToolOptions(ToolButtonOf(window), window, WM_LBUTTONDBLCLK, press);
        return 0;
    }
    case WM_KEYDOWN:
        HandleKeyDown(wParam, lParam);
        return 0;
    case WM_NCDESTROY:
        // The buttons live as long as the frame; their records and pictures go with them.
        ReleaseToolButton(window);
        return DefWindowProcA(window, message, wParam, lParam);
    default:
        return DefWindowProcA(window, message, wParam, lParam);
    }
}

INT_PTR CALLBACK SnapOptionsDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    DesignSettings* s = CurrentDesignSettings();
    if (!s || !g_App.programFolder) {
        return FALSE;
    }
    switch (message) {
    case WM_INITDIALOG:
        InitSnapOptions(dialog, s);
        return TRUE;
    case WM_PAINT:
        PaintRadiusPreview(dialog);
        return TRUE;
    case WM_HSCROLL:
        // The preview follows the slider at once.
        RedrawWindow(dialog, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
        return TRUE;
    case WM_COMMAND:
        switch (LOWORD(wParam)) {
        case IDC_SNAP_AUTO_ON:
            EnableKindBoxes(dialog);
            return TRUE;
        case IDOK:
            ConfirmSnapOptions(dialog, s);
            return TRUE;
        case IDCANCEL:
            EndDialog(dialog, 0);
            return TRUE;
        default:
            return FALSE;
        }
    default:
        return FALSE;
    }
}
