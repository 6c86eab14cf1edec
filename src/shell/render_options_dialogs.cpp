// "Render Options" ("Photo Render Options" in the photo-realistic mode): navigation speed, camera
// angle, see-through opacity, the kinds shown in 3D, object quality and the photo render's outdoor
// effect; and "Photo 3D Lighting": the sun and the extra scene light of the photo render. Both
// write the active design's settings only when OK is pressed.
#include <windows.h>

#include <commctrl.h>

#include <cmath>
#include <cstdio>
#include <initializer_list>

#include "core/app/app_state.h"
#include "core/base/language.h"
#include "core/ids/command_ids.h"
#include "core/needs/needs_exchange.h"
#include "core/needs/needs_shell.h"
#include "core/records/document.h"
#include "core/settings/design_settings.h"
#include "core/win32/common_choosers.h"
#include "core/win32/dialog_fields.h"
#include "photorender/render_settings.h"
#include "shell/preferences.h"
#include "shell/settings_dialog_ids.h"
#include "shell/settings_dialogs.h"
#include "shell/shell_windows.h"

namespace {

// The ten check boxes have consecutive ids from IDC_RENDER_SHOW_FIRST, and box i stands for bit i
// of ViewFlags, so this count covers bits 0 to 9.
constexpr int kKindChecks = 10;
// Upper limit for the fog distance and the fog height when OK stores them, in the unit
// ParseLengthFromDialogItem returns.
constexpr float kLongestFog = 240000.0f;
constexpr float kLargestFlake = 10.0f;

// Looked up again for each message instead of being kept, so the dialogs hold no settings pointer
// between messages. The result is null when there is no current document.
DesignSettings* Settings() {
    Document* doc = g_App.currentDocument;
    return doc ? doc->settings : nullptr;
}

bool PhotoMode() {
    return g_App.renderMode == IDM_3D_RENDERING_MODE_PHOTO_REALISTIC_RENDERING;
}

// The range has to be set before the position, because a track bar forces its position into the
// range it has at that moment. The tick step is rounded up: 0 to 255 gives (255 + 9) / 10 = 26, 0
// to 100 gives 10, and 2 to 10 keeps a tick at each value.
void SetSlider(HWND dialog, int control, int low, int high, int position) {
    SendDlgItemMessageA(dialog, control, TBM_SETRANGE, FALSE, MAKELPARAM(low, high));
    // Long ranges get a tick every tenth of the way rather than one per value.
    SendDlgItemMessageA(dialog, control, TBM_SETTICFREQ, high - low > 10 ? (high - low + 9) / 10 : 1, 0);
    SendDlgItemMessageA(dialog, control, TBM_SETPOS, TRUE, position);
}

int Slider(HWND dialog, int control) {
    return (int)SendDlgItemMessageA(dialog, control, TBM_GETPOS, 0, 0);
}

bool Checked(HWND dialog, int control) {
    return IsDlgButtonChecked(dialog, control) == BST_CHECKED;
}

void Check(HWND dialog, int control, bool on) {
    CheckDlgButton(dialog, control, on ? BST_CHECKED : BST_UNCHECKED);
}

// Raised by whichever page handles PSN_APPLY and cleared by ShowRenderOptionsSheet before the
// sheet opens, so it tells the caller whether settings were written in this run.
bool g_applied = false;

// The first page of the sheet centres it on the screen.
void CentreSheet(HWND page) {
    // A property sheet page is a child of the sheet, so the window to move is the page's parent.
    HWND sheet = GetParent(page);
    RECT r;
    GetWindowRect(sheet, &r);
    const int w = r.right - r.left, h = r.bottom - r.top;
    SetWindowPos(sheet, nullptr, (GetSystemMetrics(SM_CXSCREEN) - w) / 2, (GetSystemMetrics(SM_CYSCREEN) - h) / 2, 0,
                 0, SWP_NOSIZE | SWP_NOZORDER);
}

// Handles the page with three sliders of positions 1 to 5 that are stored with offsets:
// MovementSpeed as 6 to 10, ViewAngleCode as 5316 to 5320 and TextureValue as 175 to 255 in steps
// of 20. Loading and PSN_APPLY must use the same offsets, or a setting would shift each time OK is
// pressed.
INT_PTR CALLBACK NavigationPageProc(HWND page, UINT message, WPARAM, LPARAM lParam) {
    DesignSettings* s = Settings();
    if (!s) {
        return FALSE;
    }
    if (message == WM_INITDIALOG) {
        LocaliseDialog(page);
        CentreSheet(page);
        // A stored speed of 8 becomes position 3; values outside 6 to 10 land on the nearer end of
        // the slider.
        SetSlider(page, IDC_RENDER_NAVIGATION_SPEED, 1, 5, TrensaOrSpeedPosition(s->MovementSpeed - 5));
        SetSlider(page, IDC_RENDER_CAMERA_ANGLE, 1, 5, TrensaOrSpeedPosition(s->ViewAngleCode - 5315));
        SetSlider(page, IDC_RENDER_TRENSA_OPACITY, 1, 5, TrensaSliderPosition(s->TextureValue));
        // The opacity controls are disabled in the photo-realistic mode. After id 800 the loop
        // continues at 810, so 801 to 809 are passed over and keep their state.
        for (int id = IDC_RENDER_TRENSA_OPACITY; id <= IDC_RENDER_TRENSA_HIGH; id += (id == 800 ? 10 : 1)) {
            EnableWindow(GetDlgItem(page, id), !PhotoMode());
        }
        // The bits mean "hidden": with bit 3 set, the fourth box starts unchecked.
        for (int i = 0; i < kKindChecks; ++i) {
            Check(page, IDC_RENDER_SHOW_FIRST + i, !(s->ViewFlags & (1u << i)));
        }
        // Lot extension belongs to the application state and not to the design, which is why it
        // has its own write call when the page is applied.
        Check(page, IDC_RENDER_SHOW_LOT_EXTENSIONS, g_App.lotExtend != 0);
        return TRUE;
    }
    // The sheet sends PSN_APPLY to the pages that have been created, and a page is created when it
    // is first shown. A page the user did not open therefore leaves its settings alone.
    if (message == WM_NOTIFY && reinterpret_cast<NMHDR*>(lParam)->code == (UINT)PSN_APPLY) {
        s->MovementSpeed = (int16_t)(Slider(page, IDC_RENDER_NAVIGATION_SPEED) + 5);
        s->ViewAngleCode = Slider(page, IDC_RENDER_CAMERA_ANGLE) + 5315;
        // Reverses TrensaSliderPosition: position 3 gives 2 * 20 + 175 = 215. A stored value
        // between two steps snaps down on OK, so 200 loads as position 2 and is written back as
        // 195.
        s->TextureValue = (int16_t)((Slider(page, IDC_RENDER_TRENSA_OPACITY) - 1) * 20 + 175);
        // Changes bits 0 to 9 one at a time, which leaves the higher bits of ViewFlags as they
        // were.
        for (int i = 0; i < kKindChecks; ++i) {
            if (Checked(page, IDC_RENDER_SHOW_FIRST + i)) {
                s->ViewFlags &= ~(1u << i);
            } else {
                s->ViewFlags |= 1u << i;
            }
        }
        g_App.lotExtend = Checked(page, IDC_RENDER_SHOW_LOT_EXTENSIONS) ? 1 : 0;
        WriteLotExtendSetting();
        // This call receives just a flag, so the new values have to be in the settings before it.
        ApplyCameraToPathPoints(kCameraTrensa);
        // The stored angle code doubles as a command id. The frame gets it as if it had been
        // picked from a menu, and SendMessage returns after the frame has handled it.
        if (HWND frame = g_Windows.frameWindow) {
            SendMessageA(frame, WM_COMMAND, (WPARAM)s->ViewAngleCode, 0);
        }
        g_applied = true;
        // The TRUE returned below says that the message was handled; the answer to the
        // notification itself travels through DWLP_MSGRESULT, where PSNRET_NOERROR lets the sheet
        // close.
        SetWindowLongPtrA(page, DWLP_MSGRESULT, PSNRET_NOERROR);
        return TRUE;
    }
    return FALSE;
}

// Returns a pointer into the settings, so one mapping from control to field serves both loading
// and storing. An id without a case of its own, such as IDC_RENDER_OBJECT_QUALITY, maps to
// OpeningDetailB.
int32_t* QualityValue(DesignSettings* s, int control) {
    switch (control) {
    case IDC_RENDER_OPENING_QUALITY:
        return &s->OpeningDetail[0];
    case IDC_RENDER_OPENING_TRIM_QUALITY:
        return &s->OpeningDetail[1];
    case IDC_RENDER_TRIM_QUALITY:
        return &s->OpeningDetail[2];
    default:
        return &s->OpeningDetailB;
    }
}

constexpr int kQualitySliders[4] = {IDC_RENDER_OPENING_QUALITY, IDC_RENDER_OPENING_TRIM_QUALITY,
                                    IDC_RENDER_TRIM_QUALITY, IDC_RENDER_OBJECT_QUALITY};

// Uses the same slider list to load and to store. The sliders run from 2 to 10, so a stored 0
// shows as 2 and is written back as 2 when this page is applied.
INT_PTR CALLBACK QualityPageProc(HWND page, UINT message, WPARAM, LPARAM lParam) {
    DesignSettings* s = Settings();
    if (!s) {
        return FALSE;
    }
    if (message == WM_INITDIALOG) {
        LocaliseDialog(page);
        for (int control : kQualitySliders) {
            SetSlider(page, control, 2, 10, *QualityValue(s, control));
        }
        return TRUE;
    }
    if (message == WM_NOTIFY && reinterpret_cast<NMHDR*>(lParam)->code == (UINT)PSN_APPLY) {
        for (int control : kQualitySliders) {
            *QualityValue(s, control) = Slider(page, control);
        }
        g_applied = true;
        SetWindowLongPtrA(page, DWLP_MSGRESULT, PSNRET_NOERROR);
        return TRUE;
    }
    return FALSE;
}

// The effect page's colour while it is open.
CHOOSECOLORA g_effectColour = {};

// Adapts one shared set of controls to the selected effect: the two number fields are fog distance
// and height, or near and far flake scale. It refills them from the settings, so text typed for
// one effect is not carried over to the next. It runs after the effect is selected, both at start
// and on each change.
void ShowEffectControls(HWND page) {
    const int effect = (int)SendDlgItemMessageA(page, IDC_EFFECT_KIND, CB_GETCURSEL, 0, 0);
    const DesignSettings* s = Settings();
    // Covers the whole id range from the colour label to the end of the density slider, so a
    // control added in between is shown and hidden with the rest. A combo box without a selection
    // returns -1 and counts as no effect.
    for (int id = IDC_EFFECT_COLOUR_LABEL; id <= IDC_EFFECT_DENSITY_HIGH; ++id) {
        ShowWindow(GetDlgItem(page, id), effect > kRenderEffectNone ? SW_SHOW : SW_HIDE);
    }
    if (effect <= kRenderEffectNone || !s) {
        return;
    }
    const bool snow = effect == kRenderEffectSnow;
    const PhotoRenderBlock& photo = s->PhotoRenderSettings;
    SetDlgItemTextA(page, IDC_EFFECT_COLOUR_LABEL, GetLocalizedString(snow ? "Flake Color:" : "Fog Color:"));
    SetDlgItemTextA(page, IDC_EFFECT_DENSITY_LABEL, GetLocalizedString(snow ? "Flake Density:" : "Fog Density:"));
    SetDlgItemTextA(page, IDC_EFFECT_FIRST_LABEL, GetLocalizedString(snow ? "Flake Near Scale:" : "Fog Distance:"));
    SetDlgItemTextA(page, IDC_EFFECT_SECOND_LABEL, GetLocalizedString(snow ? "Flake Far Scale:" : "Fog Height:"));
    if (snow) {
        char text[32];
        snprintf(text, sizeof text, "%.2f", photo.ValueK);
        SetDlgItemTextA(page, IDC_EFFECT_FIRST, text);
        snprintf(text, sizeof text, "%.2f", photo.ValueL);
        SetDlgItemTextA(page, IDC_EFFECT_SECOND, text);
    } else {
        SetDialogItemLength(page, IDC_EFFECT_FIRST, photo.ValueI, false);
        SetDialogItemLength(page, IDC_EFFECT_SECOND, photo.ValueJ, false);
    }
    // Plain fog has a distance but no height. The loop above has just shown the whole group, so
    // the second label and field must be hidden after it.
    const bool second = effect != kRenderEffectFog;
    ShowWindow(GetDlgItem(page, IDC_EFFECT_SECOND_LABEL), second ? SW_SHOW : SW_HIDE);
    ShowWindow(GetDlgItem(page, IDC_EFFECT_SECOND), second ? SW_SHOW : SW_HIDE);
    // The colour sample shows again: the page paints it over the static.
    InvalidateRect(page, nullptr, TRUE);
}

// Limits a value to 0 through high: with a limit of 10, -3 gives 0 and 12 gives 10. NaN needs its
// own test because comparisons with it are false, and it would otherwise be returned unchanged.
float Clamped(float value, float high) {
    return std::isnan(value) || value < 0.0f ? 0.0f : value > high ? high : value;
}

// Keeps the page's edits in its controls and in g_effectColour until PSN_APPLY copies them to the
// settings, so cancelling changes nothing in the design.
INT_PTR CALLBACK EffectsPageProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam) {
    DesignSettings* s = Settings();
    if (!s) {
        return FALSE;
    }
    PhotoRenderBlock& photo = s->PhotoRenderSettings;
    switch (message) {
    case WM_INITDIALOG: {
        LocaliseDialog(page);
        // The list index is stored as ValueG, so the order of these texts must match the
        // kRenderEffect codes.
        for (const char* text : {"None", "Fog", "Ground Fog", "Snow"}) {
            SendDlgItemMessageA(page, IDC_EFFECT_KIND, CB_ADDSTRING, 0, (LPARAM)GetLocalizedString(text));
        }
        // An effect code outside the known range selects the first entry instead of leaving the
        // box empty.
        const int effect = photo.ValueG >= kRenderEffectNone && photo.ValueG <= kRenderEffectSnow ? photo.ValueG : 0;
        SendDlgItemMessageA(page, IDC_EFFECT_KIND, CB_SETCURSEL, effect, 0);
        SendDlgItemMessageA(page, IDC_EFFECT_FIRST, EM_LIMITTEXT, 20, 0);
        SendDlgItemMessageA(page, IDC_EFFECT_SECOND, EM_LIMITTEXT, 20, 0);
        SetSlider(page, IDC_EFFECT_DENSITY, 0, 100, photo.ValueH);
        g_effectColour = {};
        g_effectColour.lStructSize = sizeof g_effectColour;
        g_effectColour.hwndOwner = page;
        // The settings hold 16 bits per channel and a COLORREF holds 8. Shifting keeps the high
        // byte, and OK multiplies by 257 to fill both bytes: 255 becomes 65535, which loads as 255
        // again.
        g_effectColour.rgbResult = RGB(photo.Color.Red >> 8, photo.Color.Green >> 8, photo.Color.Blue >> 8);
        g_effectColour.lpCustColors = g_App.customColors;
        // CC_RGBINIT makes the chooser open on rgbResult, the colour set above or the one last
        // picked.
        g_effectColour.Flags = CC_FULLOPEN | CC_RGBINIT;
        Check(page, IDC_TRANSPARENT_SHADOWS, photo.FlagC != 0);
        Check(page, IDC_ENHANCED_ANTIALIASING, photo.FlagsD[0] != 0);
        ShowEffectControls(page);
        return TRUE;
    }
    case WM_PAINT: {
        PAINTSTRUCT paint;
        // The pair is there to validate the page, since otherwise Windows would go on sending
        // WM_PAINT. The swatch follows EndPaint because its helper is given the page and not this
        // device context.
        BeginPaint(page, &paint);
        EndPaint(page, &paint);
        if (IsWindowVisible(GetDlgItem(page, IDC_EFFECT_COLOUR))) {
            DrawColorRefSwatch(page, IDC_EFFECT_COLOUR, g_effectColour.rgbResult, 3);
        }
        return TRUE;
    }
    case WM_COMMAND:
        if (LOWORD(wParam) == IDC_EFFECT_KIND && HIWORD(wParam) == CBN_SELCHANGE) {
            ShowEffectControls(page);
        } else if (LOWORD(wParam) == IDC_EFFECT_COLOUR && HIWORD(wParam) == STN_CLICKED) {
            // A new colour changes just g_effectColour; the repaint makes the sample follow it.
            if (RunColourChooser(&g_effectColour)) {
                InvalidateRect(page, nullptr, TRUE);
            }
        }
        return FALSE;
    case WM_NOTIFY:
        if (reinterpret_cast<NMHDR*>(lParam)->code != (UINT)PSN_APPLY) {
            return FALSE;
        }
        {
            const int effect = (int)SendDlgItemMessageA(page, IDC_EFFECT_KIND, CB_GETCURSEL, 0, 0);
            photo.ValueG = (int16_t)(effect < 0 ? kRenderEffectNone : effect);
            const COLORREF c = g_effectColour.rgbResult;
            photo.Color = {(uint16_t)(GetRValue(c) * 257), (uint16_t)(GetGValue(c) * 257),
                           (uint16_t)(GetBValue(c) * 257)};
            // The two fields are read according to the selected effect, because the same box can
            // hold a fog distance or a flake scale. Values of the other effects stay as stored,
            // while colour, density and the two check boxes are written whatever the effect.
            if (effect == kRenderEffectFog || effect == kRenderEffectGroundFog) {
                photo.ValueI = Clamped(ParseLengthFromDialogItem(page, IDC_EFFECT_FIRST), kLongestFog);
            }
            if (effect == kRenderEffectGroundFog) {
                photo.ValueJ = Clamped(ParseLengthFromDialogItem(page, IDC_EFFECT_SECOND), kLongestFog);
            }
            if (effect == kRenderEffectSnow) {
                photo.ValueK = Clamped(GetDialogItemFloat(page, IDC_EFFECT_FIRST), kLargestFlake);
                photo.ValueL = Clamped(GetDialogItemFloat(page, IDC_EFFECT_SECOND), kLargestFlake);
            }
            photo.ValueH = (int16_t)Slider(page, IDC_EFFECT_DENSITY);
            photo.FlagC = Checked(page, IDC_TRANSPARENT_SHADOWS) ? 1 : 0;
            photo.FlagsD[0] = Checked(page, IDC_ENHANCED_ANTIALIASING) ? 1 : 0;
            g_applied = true;
            SetWindowLongPtrA(page, DWLP_MSGRESULT, PSNRET_NOERROR);
        }
        return TRUE;
    default:
        return FALSE;
    }
}

// The photo lighting dialog's values while it is open.
struct PhotoLighting {
    // The three switches here fill the check boxes at start; OK reads the boxes themselves.
    bool sunOn;
    // Whole degrees that follow the scroll bars. The sun pictures are drawn from them and OK
    // stores them.
    int direction, angle;
    bool adjustBackground, sceneOn;
};
PhotoLighting g_lighting = {};

// Reads the position back after setting it, because the scroll bar limits it to its range. The
// number shown is thus the value in force: 3 on the 5 to 90 bar reads as 5.
void ShowBar(HWND dialog, int bar, int value, int readout) {
    SetScrollPos(GetDlgItem(dialog, bar), SB_CTL, value, TRUE);
    const int shown = GetScrollPos(GetDlgItem(dialog, bar), SB_CTL);
    char text[16];
    snprintf(text, sizeof text, "%d", shown);
    SetDlgItemTextA(dialog, readout, text);
}

void EnableSceneLight(HWND dialog) {
    const bool on = Checked(dialog, IDC_PHOTO_SCENE_LIGHT_ON);
    EnableWindow(GetDlgItem(dialog, IDC_PHOTO_SCENE_LIGHT_SOURCE), on);
    EnableWindow(GetDlgItem(dialog, IDC_PHOTO_SCENE_LIGHT_LEVEL), on);
}

void OnLightingScroll(HWND dialog, WPARAM wParam, HWND bar) {
    // Track bars send WM_HSCROLL to their parent as well, so the intensity and level sliders
    // arrive here and are filtered out by id.
    const int id = GetDlgCtrlID(bar);
    if (id != IDC_PHOTO_SUN_DIRECTION && id != IDC_PHOTO_SUN_ANGLE) {
        return;
    }
    // A scroll bar control does not move by itself: the new position is worked out here and set
    // through ShowBar. Arrow and page clicks both move by one degree.
    int position = GetScrollPos(bar, SB_CTL);
    switch (LOWORD(wParam)) {
    case SB_LINELEFT:
    case SB_PAGELEFT:
        position -= 1;
        break;
    case SB_LINERIGHT:
    case SB_PAGERIGHT:
        position += 1;
        break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION:
        // The message carries 16 bits of position, which is enough for the largest range used
        // here, 0 to 360.
        position = (short)HIWORD(wParam);
        break;
    default:
        return;
    }
    const bool direction = id == IDC_PHOTO_SUN_DIRECTION;
    // ShowBar may limit the position, so the value kept in g_lighting is read back from the bar
    // afterwards. Invalidating the picture then brings a WM_DRAWITEM that draws from it.
    ShowBar(dialog, id, position, direction ? IDC_PHOTO_SUN_DIRECTION_VALUE : IDC_PHOTO_SUN_ANGLE_VALUE);
    (direction ? g_lighting.direction : g_lighting.angle) = GetScrollPos(bar, SB_CTL);
    InvalidateRect(GetDlgItem(dialog, direction ? IDC_PHOTO_DIRECTION_PICTURE : IDC_PHOTO_ANGLE_PICTURE), nullptr,
                   FALSE);
}

void PlaceLightingPicture(HWND dialog, int control, const RECT& r) {
    MoveWindow(GetDlgItem(dialog, control), r.left, r.top, r.right - r.left, r.bottom - r.top, FALSE);
}

} // namespace

// Turns opacity 175 to 255 into positions 1 to 5, with the division cutting off the remainder: 215
// gives 3, 214 gives 2. Values beyond the ends are limited, so 300 gives 7 and then 5.
int TrensaSliderPosition(int16_t opacity) {
    const int position = (opacity - 175) / 20 + 1;
    return position < 1 ? 1 : position > 5 ? 5 : position;
}

int TrensaOrSpeedPosition(int value) {
    return value < 1 ? 1 : value > 5 ? 5 : value;
}

// Returns 1 when the sheet closed with OK and a page wrote its settings, and 0 for cancel, failure
// or no document.
int ShowRenderOptionsSheet() {
    if (!Settings()) {
        return 0;
    }
    HMODULE resources = g_App.resourceModule ? g_App.resourceModule : g_App.programInstance;
    const bool photo = PhotoMode();
    // The effects page stands last because the count below takes the first two or all three
    // entries, and it belongs to the photo mode alone.
    const struct {
        const char* name;
        DLGPROC proc;
    } kPages[3] = {{"PHOTO_RENDER_TAB_NAVIGATION_3D", NavigationPageProc},
                   {"PHOTO_RENDER_TAB_OBJECT_QUALITY", QualityPageProc},
                   {"PHOTO_RENDER_TAB_EFFECTS", EffectsPageProc}};
    PROPSHEETPAGEA pages[3] = {};
    const int count = photo ? 3 : 2;
    for (int i = 0; i < count; ++i) {
        pages[i].dwSize = sizeof pages[i];
        pages[i].hInstance = resources;
        pages[i].pszTemplate = kPages[i].name;
        pages[i].pfnDlgProc = kPages[i].proc;
    }
    PROPSHEETHEADERA header = {};
    header.dwSize = sizeof header;
    // PSH_PROPSHEETPAGE says that ppsp points to page structures and not to page handles.
    header.dwFlags = PSH_PROPSHEETPAGE | PSH_NOAPPLYNOW | PSH_NOCONTEXTHELP;
    header.hwndParent = g_Windows.frameWindow;
    header.hInstance = resources;
    header.pszCaption = GetLocalizedString(photo ? "Photo Render Options" : "Render Options");
    header.nPages = count;
    header.ppsp = pages;
    g_applied = false;
    // The sheet is modal, so the local page array outlives its use. PropertySheetA returns -1 on
    // failure, hence the test for more than zero.
    const INT_PTR result = PropertySheetA(&header);
    return result > 0 && g_applied ? 1 : 0;
}

INT_PTR CALLBACK PhotoLightingDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    DesignSettings* s = Settings();
    switch (message) {
    case WM_INITDIALOG: {
        if (!s) {
            EndDialog(dialog, 0);
            return TRUE;
        }
        LocaliseDialog(dialog);
        const PhotoRenderBlock& photo = s->PhotoRenderSettings;
        // The angles are rounded to whole degrees, so 134.6 opens as 135 and OK stores 135.
        g_lighting = {s->SunlightOn != 0, (int)std::lround(s->SunAzimuth), (int)std::lround(s->SunAltitude),
                      s->AutoAdjustLight != 0, photo.FlagA != 0};
        Check(dialog, IDC_PHOTO_SUNLIGHT_ON, g_lighting.sunOn);
        // Both ranges must be set before ShowBar. A scroll bar control starts with 0 to 100, which
        // would cut a direction of 270 down to 100.
        SetScrollRange(GetDlgItem(dialog, IDC_PHOTO_SUN_ANGLE), SB_CTL, 5, 90, FALSE);
        SetScrollRange(GetDlgItem(dialog, IDC_PHOTO_SUN_DIRECTION), SB_CTL, 0, 360, FALSE);
        ShowBar(dialog, IDC_PHOTO_SUN_ANGLE, g_lighting.angle, IDC_PHOTO_SUN_ANGLE_VALUE);
        ShowBar(dialog, IDC_PHOTO_SUN_DIRECTION, g_lighting.direction, IDC_PHOTO_SUN_DIRECTION_VALUE);
        // Takes over what the bars accepted, so a stored altitude of -10 is 5 in the bar, in the
        // picture and in the value OK writes.
        g_lighting.angle = GetScrollPos(GetDlgItem(dialog, IDC_PHOTO_SUN_ANGLE), SB_CTL);
        g_lighting.direction = GetScrollPos(GetDlgItem(dialog, IDC_PHOTO_SUN_DIRECTION), SB_CTL);
        // ValueA runs against the slider: a stored 55 shows as 200, and OK subtracts from 255
        // again.
        SetSlider(dialog, IDC_PHOTO_SUN_INTENSITY, 0, 255, 255 - photo.ValueA);
        Check(dialog, IDC_PHOTO_ADJUST_BACKGROUND, g_lighting.adjustBackground);
        Check(dialog, IDC_PHOTO_SCENE_LIGHT_ON, g_lighting.sceneOn);
        for (const char* text : {"Ambient", "Eye"}) {
            SendDlgItemMessageA(dialog, IDC_PHOTO_SCENE_LIGHT_SOURCE, CB_ADDSTRING, 0, (LPARAM)GetLocalizedString(text));
        }
        SendDlgItemMessageA(dialog, IDC_PHOTO_SCENE_LIGHT_SOURCE, CB_SETCURSEL, photo.ValueB != 0 ? 1 : 0, 0);
        SetSlider(dialog, IDC_PHOTO_SCENE_LIGHT_LEVEL, 0, 255, photo.ValueC);
        // Reads the check box, so it has to come after the box has been set.
        EnableSceneLight(dialog);
        PlaceLightingPicture(dialog, IDC_PHOTO_DIRECTION_PICTURE, kSunDirectionPicturePlace);
        PlaceLightingPicture(dialog, IDC_PHOTO_ANGLE_PICTURE, kSunAnglePicturePlace);
        return TRUE;
    }
    case WM_HSCROLL:
        OnLightingScroll(dialog, wParam, reinterpret_cast<HWND>(lParam));
        return TRUE;
    case WM_DRAWITEM: {
        const DRAWITEMSTRUCT* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
        DrawSunPicture(item, item->CtlID == IDC_PHOTO_DIRECTION_PICTURE, g_lighting.direction, g_lighting.angle);
        return TRUE;
    }
    case WM_COMMAND:
        switch (LOWORD(wParam)) {
        case IDC_PHOTO_SCENE_LIGHT_ON:
            EnableSceneLight(dialog);
            return TRUE;
        case IDOK: {
            PhotoRenderBlock& photo = s->PhotoRenderSettings;
            s->SunlightOn = Checked(dialog, IDC_PHOTO_SUNLIGHT_ON) ? 1 : 0;
            s->SunAzimuth = (float)g_lighting.direction;
            s->SunAltitude = (float)g_lighting.angle;
            photo.ValueA = (int16_t)(255 - Slider(dialog, IDC_PHOTO_SUN_INTENSITY));
            s->AutoAdjustLight = Checked(dialog, IDC_PHOTO_ADJUST_BACKGROUND) ? 1 : 0;
            photo.FlagA = Checked(dialog, IDC_PHOTO_SCENE_LIGHT_ON) ? 1 : 0;
            const int source = (int)SendDlgItemMessageA(dialog, IDC_PHOTO_SCENE_LIGHT_SOURCE, CB_GETCURSEL, 0, 0);
            photo.ValueB = (int16_t)(source == 1 ? 1 : 0);
            photo.ValueC = (int16_t)Slider(dialog, IDC_PHOTO_SCENE_LIGHT_LEVEL);
            // Comes after the sun values are stored, since the call is given nothing but the flag.
            ApplyCameraToPathPoints(kCameraSunlight);
            EndDialog(dialog, 1);
            return TRUE;
        }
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
