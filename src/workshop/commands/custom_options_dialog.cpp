// The Custom Options dialog.
#include "workshop/commands/custom_options_dialog.h"

#include <commctrl.h>
#include <commdlg.h>

#include "core/base/rgb16.h"
#include "core/win32/common_choosers.h"
#include "workshop/app/workshop_ids.h"
#include "workshop/app/workshop_state.h"
#include "workshop/commands/solid_dialogs.h"
#include "workshop/document/design_views.h"
#include "workshop/draw2d/wire_frame.h"
#include "workshop/model/document.h"
#include "workshop/settings/settings_record.h"

namespace workshop {

namespace {

// Must equal the number of swatch ids, 200 to 207. The kept colours, the defaults and ColourOf's
// table are all indexed by the same swatch number.
constexpr int kColourCount = 8;
// One range serves the three track bars. A track bar holds its position within its range, so a
// stored 1 shows as 2 and is stored as 2 on OK.
constexpr int kLeastTrackPosition = 2;
constexpr int kMostTrackPosition = 10;
constexpr int kSwatchInset = 2;
// 257 is 0x101, so the product repeats the byte: 0x40 becomes 0x4040 and 255 becomes 65535.
// Dividing by it gives the byte back exactly.
constexpr uint16_t kChannelScale = 257;  // 8-bit channel to 16-bit

// The colours as the dialog found them, for Cancel.
RGB16 g_keptColours[kColourCount];

// The swatches' colours in the order of their controls 200..207.
RGB16* ColourOf(DesignSettings* s, int swatch) {
    // The pointers lead into the settings themselves, so writing through one changes the design's
    // colour at once. The order must match the control ids and kDefaults.
    RGB16* colours[kColourCount] = {&s->wireframeColour,  &s->pointHandleColour, &s->backgroundColour,
                                    &s->gridColour,       &s->newObjectColour,   &s->trensaForeground,
                                    &s->trensaBackground, &s->profileObjectColour};
    // Null for a number outside 0 to 7. DrawSwatch relies on this for foreign controls; the other
    // callers pass only numbers within the range.
    return swatch >= 0 && swatch < kColourCount ? colours[swatch] : nullptr;
}

// The division rounds down, so a channel that is no multiple of 257 loses its remainder: 0x4050
// shows as 0x40.
COLORREF ScreenOf(const RGB16& c) {
    return RGB(c.Red / kChannelScale, c.Green / kChannelScale, c.Blue / kChannelScale);
}

void SetTrack(HWND dialog, int id, int position) {
    SendDlgItemMessageA(dialog, id, TBM_SETRANGE, TRUE, MAKELPARAM(kLeastTrackPosition, kMostTrackPosition));
    SendDlgItemMessageA(dialog, id, TBM_SETPOS, TRUE, position);
}

int16_t TrackPosition(HWND dialog, int id) {
    return static_cast<int16_t>(SendDlgItemMessageA(dialog, id, TBM_GETPOS, 0, 0));
}

void Check(HWND dialog, int id, bool on) {
    CheckDlgButton(dialog, id, on ? BST_CHECKED : BST_UNCHECKED);
}

bool Checked(HWND dialog, int id) {
    return IsDlgButtonChecked(dialog, id) == BST_CHECKED;
}

void FillFields(HWND dialog, DesignSettings* s) {
    Check(dialog, IDC_WS_OPTIONS_AUTO_RESET, s->autoResetTools != 0);
    Check(dialog, IDC_WS_OPTIONS_START_WIREFRAME, s->startInWireframe != 0);
    // Any value but 0 and 2 shows as small, and TakeOptions then stores it as 1.
    const int handles = s->pointHandles == 0   ? IDC_WS_OPTIONS_HANDLES_OFF
                        : s->pointHandles == 2 ? IDC_WS_OPTIONS_HANDLES_LARGE
                                               : IDC_WS_OPTIONS_HANDLES_SMALL;
    CheckRadioButton(dialog, IDC_WS_OPTIONS_HANDLES_OFF, IDC_WS_OPTIONS_HANDLES_LARGE, handles);
    SetDlgItemInt(dialog, IDC_WS_OPTIONS_MULTIGON_SIDES, static_cast<UINT>(s->multigonSides), TRUE);
    // The raised value goes into the settings, not just the track bar, so it stays after Cancel
    // too.
    if (s->curveSmoothness2D < kLeastTrackPosition) {
        s->curveSmoothness2D = kLeastTrackPosition;
    }
    SetTrack(dialog, IDC_WS_OPTIONS_SMOOTHNESS_2D, s->curveSmoothness2D);
    SetTrack(dialog, IDC_WS_OPTIONS_QUALITY_3D, s->curveQuality3D);
    SetTrack(dialog, IDC_WS_OPTIONS_SENSITIVITY, s->selectionSensitivity);
    // This copy has to be made before a swatch can be clicked, because colour changes go straight
    // into the settings and Cancel has nothing else to restore from.
    for (int i = 0; i < kColourCount; i++) {
        g_keptColours[i] = *ColourOf(s, i);
    }
    // The wire frame in the shapes' own colours is an option for those who know to hold Shift.
    Check(dialog, IDC_WS_OPTIONS_OBJECT_COLOURS, g_Workshop.useObjectColours);
    // A negative key state means Shift is down. The hidden box keeps its check mark, so
    // TakeOptions reads the option back unchanged when it was never shown.
    ShowWindow(GetDlgItem(dialog, IDC_WS_OPTIONS_OBJECT_COLOURS), GetKeyState(VK_SHIFT) < 0 ? SW_SHOW : SW_HIDE);
}

// The views and the dialog after a colour changed.
void ColoursChanged(HWND dialog, const DesignSettings* s) {
    // The background is applied before the view is invalidated, so the repaint comes after it.
    // Invalidating the dialog makes its owner-drawn swatches ask for drawing again.
    ApplyBackgroundColour(s);
    InvalidateDesignView();
    InvalidateRect(dialog, nullptr, TRUE);
}

// Needs settings and a swatch from 0 to 7, which the dialog procedure checks first. If the chooser
// is cancelled, nothing is written.
void ChooseSwatchColour(HWND dialog, int swatch) {
    DesignSettings* s = CurrentSettings();
    RGB16* colour = ColourOf(s, swatch);
    CHOOSECOLORA request = {};
    request.lStructSize = sizeof request;
    request.hwndOwner = dialog;
    request.rgbResult = ScreenOf(*colour);
    // The custom colours live in the application state, so those the user mixes are still there
    // the next time the chooser opens.
    request.lpCustColors = g_Workshop.customColours;
    request.Flags = CC_RGBINIT | CC_FULLOPEN;
    if (!RunColourChooser(&request)) {
        return;
    }
    colour->Red = static_cast<uint16_t>(GetRValue(request.rgbResult) * kChannelScale);
    colour->Green = static_cast<uint16_t>(GetGValue(request.rgbResult) * kChannelScale);
    colour->Blue = static_cast<uint16_t>(GetBValue(request.rgbResult) * kChannelScale);
    ColoursChanged(dialog, s);
}

void DrawSwatch(const DRAWITEMSTRUCT* item) {
    DesignSettings* s = CurrentSettings();
    const RGB16* colour = s ? ColourOf(s, static_cast<int>(item->CtlID) - IDC_WS_OPTIONS_FIRST_SWATCH) : nullptr;
    if (!colour) {
        return;
    }
    // Leaves a white rim one pixel wide, then a black frame of one pixel, then the colour. In a 20
    // by 20 item the colour fills 16 by 16 and the frame runs round 18 by 18.
    FillRect(item->hDC, &item->rcItem, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    RECT inner = item->rcItem;
    InflateRect(&inner, -kSwatchInset, -kSwatchInset);
    HBRUSH brush = CreateSolidBrush(ScreenOf(*colour));
    FillRect(item->hDC, &inner, brush);
    DeleteObject(brush);
    InflateRect(&inner, 1, 1);
    FrameRect(item->hDC, &inner, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
}

// Colours are not read here, as the settings already hold them. The answer is true even without
// settings, so their absence does not count as a refused entry.
bool TakeOptions(HWND dialog) {
    DesignSettings* s = CurrentSettings();
    if (!s) {
        return true;
    }
    s->autoResetTools = Checked(dialog, IDC_WS_OPTIONS_AUTO_RESET) ? 1 : 0;
    s->startInWireframe = Checked(dialog, IDC_WS_OPTIONS_START_WIREFRAME) ? 1 : 0;
    s->pointHandles = Checked(dialog, IDC_WS_OPTIONS_HANDLES_OFF)     ? 0
                      : Checked(dialog, IDC_WS_OPTIONS_HANDLES_LARGE) ? 2
                                                                       : 1;
    // An empty or non-numeric field leaves read at FALSE, and the former number of sides stays.
    BOOL read = FALSE;
    const int sides = static_cast<int>(GetDlgItemInt(dialog, IDC_WS_OPTIONS_MULTIGON_SIDES, &read, TRUE));
    if (read) {
        s->multigonSides = static_cast<int16_t>(sides);
    }
    s->curveSmoothness2D = TrackPosition(dialog, IDC_WS_OPTIONS_SMOOTHNESS_2D);
    s->curveQuality3D = TrackPosition(dialog, IDC_WS_OPTIONS_QUALITY_3D);
    s->selectionSensitivity = TrackPosition(dialog, IDC_WS_OPTIONS_SENSITIVITY);
    g_Workshop.useObjectColours = Checked(dialog, IDC_WS_OPTIONS_OBJECT_COLOURS);
    ApplyBackgroundColour(s);
    return true;
}

} // namespace

// Writes the colours only; the caller has to refresh the views. The kept copy is not touched, so
// Cancel also undoes a reset. The settings must not be null.
void ResetViewColours(DesignSettings* s) {
    static const RGB16 kDefaults[kColourCount] = {
        {0x0000, 0x4040, 0x8888}, {0x0000, 0x4040, 0x9090}, {0xF4F4, 0xF4F4, 0xFFFF}, {0xCFCF, 0xD3D3, 0xE0E0},
        {0x0000, 0x4040, 0x8888}, {0xFFFF, 0x0000, 0x0000}, {0xF4F4, 0xF4F4, 0xFFFF}, {0xB3B3, 0xB7B7, 0x8E8E},
    };
    for (int i = 0; i < kColourCount; i++) {
        *ColourOf(s, i) = kDefaults[i];
    }
}

INT_PTR CALLBACK CustomOptionsDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    DesignSettings* s = CurrentSettings();
    switch (message) {
    case WM_INITDIALOG:
        CentreOnScreen(dialog);
        if (s) {
            FillFields(dialog, s);
        }
        return TRUE;
    case WM_DRAWITEM:
        DrawSwatch(reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
        return TRUE;
    case WM_COMMAND: {
        const int id = LOWORD(wParam);
        // A static control reports clicks only by this notification code, so a double-click code
        // from the same swatch falls through to the OK and Cancel handling.
        if (s && id >= IDC_WS_OPTIONS_FIRST_SWATCH && id <= IDC_WS_OPTIONS_LAST_SWATCH &&
            HIWORD(wParam) == STN_CLICKED) {
            ChooseSwatchColour(dialog, id - IDC_WS_OPTIONS_FIRST_SWATCH);
            return TRUE;
        }
        if (s && id == IDC_WS_OPTIONS_RESET_COLOURS) {
            ResetViewColours(s);
            ColoursChanged(dialog, s);
            return TRUE;
        }
        // Restores the colours and then goes on, without returning, so that AnswerOkOrCancel still
        // gets the Cancel.
        if (s && id == IDCANCEL) {
            for (int i = 0; i < kColourCount; i++) {
                *ColourOf(s, i) = g_keptColours[i];
            }
            ColoursChanged(dialog, s);
        }
        return AnswerOkOrCancel(dialog, wParam, TakeOptions);
    }
    default:
        return FALSE;
    }
}

} // namespace workshop
