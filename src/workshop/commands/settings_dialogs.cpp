// The Grid Spacing, Set Zoom, scroll step, Undo Preferences and elevation dialogs.
#include "workshop/commands/settings_dialogs.h"

#include <cmath>

#include "core/app/app_state.h"
#include "core/base/language.h"
#include "core/win32/message_box.h"
#include "workshop/app/workshop_ids.h"
#include "workshop/app/workshop_state.h"
#include "workshop/commands/solid_dialogs.h"
#include "workshop/commands/view_state.h"
#include "workshop/frame/elevation_pane.h"
#include "workshop/files/undo_ring.h"
#include "workshop/model/document.h"
#include "workshop/model/selection.h"
#include "workshop/settings/lengths.h"
#include "workshop/settings/settings_record.h"

namespace workshop {

namespace {

constexpr float kLeastMetricGrid = 1.0f;     // metres
constexpr float kMostMetricGrid = 25.0f;
constexpr float kLeastImperialGrid = 1.0f;   // display units (feet)
constexpr float kMostImperialGrid = 250.0f;
// GridSizeRefusal divides metric sizes by this before comparing them in metres, so a size of 250
// counts as 25 metres and just passes.
constexpr float kDecimetresPerMetre = 10.0f;
constexpr float kLongestSpacing = 500.0f;
constexpr float kFallbackGridline = 1.0f;
constexpr float kFallbackSnap = 0.25f;
constexpr float kLeastZoom = 0.05f;
constexpr float kMostZoom = 10.0f;
// These two bound the dialog's up and down stepping only; a typed step is bounded by ScrollStepOk
// instead.
constexpr int kLeastScrollStep = 1;
constexpr int kMostScrollStep = 500;
constexpr int kMostUndoLevels = 50;
// Working and selection elevations are kept in steps, twelve to one dialog length unit: 30 steps
// are shown as 2.5.
constexpr float kStepsPerUnit = 12.0f;
constexpr float kWorkingElevationReach = 1201.0f;

// The elevation Set Elevation read, for the command to apply.
float g_TypedElevation = 0.0f;

// The order width, height, depth is shared with the `sizes` arrays of ShowGridValues and
// GridSpacingOk, which pair with these ids by index. Change one and the others must follow.
const int kSizeFields[3] = {IDC_WS_GRID_WIDTH, IDC_WS_GRID_HEIGHT, IDC_WS_GRID_DEPTH};
// Entry n - 1 belongs to nudge n here and in kNudgeFields, as DesignSettings counts the active
// nudge from 1.
const int kNudgeRadios[3] = {IDC_WS_GRID_NUDGE_1, IDC_WS_GRID_NUDGE_2, IDC_WS_GRID_NUDGE_3};
const int kNudgeFields[3] = {IDC_WS_GRID_NUDGE_DISTANCE_1, IDC_WS_GRID_NUDGE_DISTANCE_2,
                             IDC_WS_GRID_NUDGE_DISTANCE_3};

// The English text is the lookup key for GetLocalizedString, so callers pass it untranslated, and
// rewording a message also changes its key.
void Inform(HWND owner, const char* text) {
    ShowMessageBox(owner, GetLocalizedString(text), g_Workshop.AppCaption, MB_TASKMODAL | MB_ICONINFORMATION);
}

void ShowGridValues(HWND dialog, const DesignSettings* s) {
    // Stays alive to the end of the function, so it covers each SetDialogLength call below.
    UnitSuffixScope suffixes;
    CheckDlgButton(dialog, IDC_WS_GRID_VISIBLE, s->gridVisible ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(dialog, IDC_WS_GRID_CONSTRAIN, s->constrainToGrid ? BST_CHECKED : BST_UNCHECKED);
    const float sizes[3] = {s->gridWidth, s->gridHeight, s->gridDepth};
    for (int i = 0; i < 3; i++) {
        SetDialogLength(dialog, kSizeFields[i], sizes[i], s, false, true);
    }
    SetDialogLength(dialog, IDC_WS_GRID_GRIDLINE_H, s->gridlineSpacingH, s, false, true);
    SetDialogLength(dialog, IDC_WS_GRID_GRIDLINE_V, s->gridlineSpacingV, s, false, true);
    SetDialogLength(dialog, IDC_WS_GRID_SNAP_H, s->snapSpacingH, s, false, true);
    SetDialogLength(dialog, IDC_WS_GRID_SNAP_V, s->snapSpacingV, s, false, true);
    const float nudges[3] = {s->nudgeDistance1, s->nudgeDistance2, s->nudgeDistance3};
    for (int i = 0; i < 3; i++) {
        SetDialogLength(dialog, kNudgeFields[i], nudges[i], s, false, true);
    }
    // A stored nudge number outside 1 to 3 is shown as 1; used as it is, 0 would index
    // kNudgeRadios at -1.
    const int active = s->activeNudge >= 1 && s->activeNudge <= 3 ? s->activeNudge : 1;
    CheckRadioButton(dialog, IDC_WS_GRID_NUDGE_1, IDC_WS_GRID_NUDGE_3, kNudgeRadios[active - 1]);
}

// Works in two halves: every field is read and checked first, and only then is anything stored. A
// refusal therefore leaves the settings untouched and returns false. Keep new checks above the
// first assignment. Without a design there is nothing to store and OK is simply accepted.
bool GridSpacingOk(HWND dialog) {
    DesignSettings* s = CurrentSettings();
    if (!s) {
        return true;
    }
    float sizes[3];
    for (int i = 0; i < 3; i++) {
        sizes[i] = ReadDialogLength(dialog, kSizeFields[i]);
    }
    bool silent = false;
    if (const char* refusal = GridSizeRefusal(s, sizes, &silent)) {
        Inform(dialog, refusal);
        return false;
    }
    // A size can be refused without a message; see the second loop of GridSizeRefusal.
    if (silent) {
        return false;
    }
    const float gridlines[2] = {ReadDialogLength(dialog, IDC_WS_GRID_GRIDLINE_H),
                                ReadDialogLength(dialog, IDC_WS_GRID_GRIDLINE_V)};
    // Written as a negated "greater than" so that a NaN is refused as well; `<= 0` would let it
    // through. The snap and nudge checks do the same.
    if (!(gridlines[0] > 0.0f && gridlines[1] > 0.0f)) {
        Inform(dialog, "Please re-enter the values for Gridline Spacing (value must be greater than 0).");
        return false;
    }
    const float snaps[2] = {ReadDialogLength(dialog, IDC_WS_GRID_SNAP_H), ReadDialogLength(dialog, IDC_WS_GRID_SNAP_V)};
    if (!(snaps[0] > 0.0f && snaps[1] > 0.0f)) {
        Inform(dialog, "Please re-enter the values for Snap Grid Spacing (value must be greater than 0).");
        return false;
    }
    float nudges[3];
    for (int i = 0; i < 3; i++) {
        nudges[i] = ReadDialogLength(dialog, kNudgeFields[i]);
        if (!(nudges[i] > 0.0f)) {
            Inform(dialog, "Please re-enter the values for Nudge Distance (value must be greater than 0).");
            return false;
        }
    }

    s->gridWidth = sizes[0];
    s->gridHeight = sizes[1];
    s->gridDepth = sizes[2];
    // The new sizes must be in the settings before these calls, which receive nothing but the
    // settings.
    ComputeWorkspaceBounds(s);
    PlaceGridsAtEdges(s);
    // Comes after PlaceGridsAtEdges so that zero is the value that remains.
    s->gridPlanePosition[1] = 0.0f;
    // A spacing beyond the grid's own reach would draw no line at all; fall back to a usable one.
    auto spacing = [](float value, float fallback) { return value > 0.0f && value <= kLongestSpacing ? value : fallback; };
    // Zero and negative values were refused above, so in practice the upper limit decides: a
    // gridline spacing of 600 becomes 1, a snap spacing of 600 becomes 0.25, and 500 itself is
    // kept.
    s->gridlineSpacingH = spacing(gridlines[0], kFallbackGridline);
    s->gridlineSpacingV = spacing(gridlines[1], kFallbackGridline);
    s->snapSpacingH = spacing(snaps[0], kFallbackSnap);
    s->snapSpacingV = spacing(snaps[1], kFallbackSnap);
    s->nudgeDistance1 = nudges[0];
    s->nudgeDistance2 = nudges[1];
    s->nudgeDistance3 = nudges[2];
    // With neither the third nor the second button checked the result is 1, so activeNudge is in 1
    // to 3 from here on and can index `nudges` below.
    s->activeNudge = IsDlgButtonChecked(dialog, IDC_WS_GRID_NUDGE_3) == BST_CHECKED   ? 3
                     : IsDlgButtonChecked(dialog, IDC_WS_GRID_NUDGE_2) == BST_CHECKED ? 2
                                                                                      : 1;
    s->gridVisible = IsDlgButtonChecked(dialog, IDC_WS_GRID_VISIBLE) == BST_CHECKED ? 1 : 0;
    s->constrainToGrid = IsDlgButtonChecked(dialog, IDC_WS_GRID_CONSTRAIN) == BST_CHECKED ? 1 : 0;
    // A copy of the chosen nudge's distance, kept beside the three. It has to be renewed whenever
    // activeNudge or that distance changes.
    s->nudgeDistance = nudges[s->activeNudge - 1];
    if (g_Workshop.frameWindow) {
        // SendMessage returns only after the frame has handled the command, so this must follow
        // the last stored setting or the frame would work with a mix of old and new ones.
        SendMessageA(g_Workshop.frameWindow, WM_COMMAND, IDM_WS_GRID_DIALOG_DONE, 0);
    }
    return true;
}

// A field that doesn't hold a number leaves the zoom alone, and OK is accepted all the same. A
// negative entry is read as signed and ends at the least zoom: -50 gives 0.05.
bool SetZoomOk(HWND dialog) {
    DesignSettings* s = CurrentSettings();
    BOOL read = FALSE;
    const int percent = static_cast<int>(GetDlgItemInt(dialog, IDC_WS_ZOOM_PERCENT, &read, TRUE));
    if (s && read) {
        s->zoom = ZoomFromPercent(static_cast<float>(percent));
    }
    return true;
}

bool ScrollStepOk(HWND dialog) {
    DesignSettings* s = CurrentSettings();
    BOOL read = FALSE;
    const long value = static_cast<long>(static_cast<int>(GetDlgItemInt(dialog, IDC_WS_SCROLL_STEP_VALUE, &read, TRUE)));
    if (s && read) {
        // The sign is dropped, zero becomes 1 and large values stop at what int16_t holds, so the
        // cast can't wrap: -20 gives 20, 40000 gives 32767.
        const long step = std::labs(value);
        s->scrollStep = static_cast<int16_t>(step == 0 ? 1 : (step > INT16_MAX ? INT16_MAX : step));
    }
    return true;
}

bool UndoPreferencesOk(HWND dialog) {
    BOOL read = FALSE;
    const long typed = static_cast<long>(static_cast<int>(GetDlgItemInt(dialog, IDC_WS_UNDO_LEVELS, &read, TRUE)));
    const bool wasOn = !g_App.undoDisabled;
    const bool staysOn = IsDlgButtonChecked(dialog, IDC_WS_UNDO_OFF) != BST_CHECKED;
    // An unreadable count keeps the current levels, which also means the question below isn't
    // asked.
    int levels = read ? UndoLevelsFromCount(typed) : g_App.undoLevels;
    // The question is asked only when undo was on, stays on and the count really changes. It
    // compares the clamped count, so typing 80 while 50 is set asks nothing.
    if (wasOn && staysOn && levels != g_App.undoLevels) {
        const int answer = ShowMessageBox(dialog,
                                          GetLocalizedString("Changing the Undo Levels will clear the existing Undo "
                                                             "history.  Do you want to change the Undo Levels?"),
                                          g_Workshop.AppCaption, MB_TASKMODAL | MB_ICONQUESTION | MB_YESNO);
        if (answer != IDYES) {
            levels = g_App.undoLevels;
        }
    }
    g_App.undoLevels = levels;
    g_App.undoDisabled = staysOn ? 0 : 1;
    ResetUndoRing();
    return true;
}

// Metric lengths of the elevation dialogs are shown in the unit of the slider's steps.
class ElevationUnitScope {
public:
    // Overrides the global display unit for as long as the object lives and puts the old one back
    // in the destructor, on every way out of the block. An increment that isn't one of the three
    // metric steps leaves the unit as it was. Copying is deleted because a second destructor would
    // restore the unit again at the wrong time.
    ElevationUnitScope() : kept_(g_Workshop.metricDisplayUnit) {
        switch (g_Workshop.elevationIncrement) {
        case kStepCentimetres:
            g_Workshop.metricDisplayUnit = kMetricCentimetres;
            break;
        case kStepDecimetres:
            g_Workshop.metricDisplayUnit = kMetricDecimetres;
            break;
        case kStepMetres:
            g_Workshop.metricDisplayUnit = kMetricMetres;
            break;
        default:
            break;
        }
    }
    ~ElevationUnitScope() { g_Workshop.metricDisplayUnit = kept_; }
    ElevationUnitScope(const ElevationUnitScope&) = delete;
    ElevationUnitScope& operator=(const ElevationUnitScope&) = delete;

private:
    int16_t kept_;
};

bool WorkingElevationOk(HWND dialog) {
    const float value = ReadDialogLength(dialog, IDC_WS_ELEVATION_VALUE);
    // Beyond a hundred feet either way the typed value is taken for a slip and ignored.
    if (value > -kWorkingElevationReach && value < kWorkingElevationReach) {
        g_CurrentElevation = value * kStepsPerUnit;
    }
    return true;
}

bool SetElevationOk(HWND dialog) {
    // ElevationDialog filled the field under the same override, so the number is read back in the
    // unit it was shown in.
    ElevationUnitScope unit;
    // Stored as a dialog length, not multiplied into steps as WorkingElevationOk does. It is
    // overwritten even when the value isn't finite and OK is refused, so it counts only after an
    // accepted dialog.
    g_TypedElevation = ReadDialogLength(dialog, IDC_WS_ELEVATION_VALUE);
    return std::isfinite(g_TypedElevation);
}

bool RotationElevationOk(HWND dialog) {
    DesignSettings* s = CurrentSettings();
    if (s) {
        // Rotation elevation is kept in the dialog's own length unit, so neither this nor its
        // dialog procedure converts by kStepsPerUnit.
        s->rotationElevation = ReadDialogLength(dialog, IDC_WS_ELEVATION_VALUE);
    }
    return true;
}

// The three elevation dialogs show one length in field 5 and share their handling.
INT_PTR ElevationDialog(HWND dialog, UINT message, WPARAM wParam, float shown, bool (*accept)(HWND)) {
    switch (message) {
    case WM_INITDIALOG: {
        CentreOnScreen(dialog);
        // Both scopes must exist before the field is filled, and they end with this block, so the
        // display unit is back to normal while the dialog waits for input.
        UnitSuffixScope suffixes;
        ElevationUnitScope unit;
        SetDialogLength(dialog, IDC_WS_ELEVATION_VALUE, shown, CurrentSettings(), true, true);
        return FALSE;
    }
    case WM_COMMAND:
        return AnswerOkOrCancel(dialog, wParam, accept);
    default:
        return FALSE;
    }
}

// The bar starts at 1, not 0, so the lowest brightness it can give is 1 / 100 * 2 + 0.5 = 0.52;
// the highest is 2.5.
constexpr int kLeastBrightness = 1;
constexpr int kMostBrightness = 100;

int ClampBrightness(int position) {
    return position < kLeastBrightness ? kLeastBrightness : (position > kMostBrightness ? kMostBrightness : position);
}

// Arrow and page clicks move the bar by one; the thumb sets it.
void MoveBrightness(HWND bar, WPARAM wParam) {
    // Steps start from the bar's own position, which is the only place the value lives until OK;
    // nothing reaches the settings while the bar moves.
    int position = GetScrollPos(bar, SB_CTL);
    switch (LOWORD(wParam)) {
    case SB_LINELEFT:
    case SB_PAGELEFT:
        position--;
        break;
    case SB_LINERIGHT:
    case SB_PAGERIGHT:
        position++;
        break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION:
        // The message carries the thumb position in its high word as 16 bits, which is enough for
        // a range of 1 to 100.
        position = static_cast<short>(HIWORD(wParam));
        break;
    default:
        // Other notifications, such as the end of a scroll, leave the bar where it is.
        return;
    }
    // A standard scroll bar control doesn't move its thumb by itself, so the new position is set
    // here. Clamping keeps a right click at 100 from going to 101.
    SetScrollPos(bar, SB_CTL, ClampBrightness(position), TRUE);
}

bool LightingOk(HWND dialog) {
    DesignSettings* s = CurrentSettings();
    if (!s) {
        return true;
    }
    struct Direction {
        float a, b;
    };
    // Rows follow the direction ids in order, the first id taking {90, 150}. Each id up to the
    // last needs a row, because the lookup below checks the id range and not the table's size.
    static const Direction kDirections[] = {{90.0f, 150.0f}, {30.0f, 90.0f}, {90.0f, 30.0f}, {150.0f, 90.0f},
                                            {90.0f, 90.0f}};
    for (int id = IDC_WS_LIGHT_FIRST_DIRECTION; id <= IDC_WS_LIGHT_LAST_DIRECTION; id++) {
        if (IsDlgButtonChecked(dialog, id) == BST_CHECKED) {
            s->lightDirection = static_cast<int16_t>(id);
        }
    }
    // With no button checked the stored direction stays, and its angles are set again from the
    // table. A stored value outside the id range leaves the angles alone.
    if (s->lightDirection >= IDC_WS_LIGHT_FIRST_DIRECTION && s->lightDirection <= IDC_WS_LIGHT_LAST_DIRECTION) {
        const Direction& d = kDirections[s->lightDirection - IDC_WS_LIGHT_FIRST_DIRECTION];
        s->lightAngleA = d.a;
        s->lightAngleB = d.b;
    }
    const int position = GetScrollPos(GetDlgItem(dialog, IDC_WS_LIGHT_BRIGHTNESS), SB_CTL);
    // Position 50 gives 50 / 100 * 2 + 0.5 = 1.5. LightingDialogProc holds the inverse, so the two
    // formulas must change together.
    s->lightBrightness = position / 100.0f * 2.0f + 0.5f;
    return true;
}

} // namespace

// Stays 0 until SetElevationOk has run once, and keeps the last value read after the dialog
// closes.
float TypedElevation() {
    return g_TypedElevation;
}

INT_PTR CALLBACK LightingDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_INITDIALOG: {
        CentreOnScreen(dialog);
        const DesignSettings* s = CurrentSettings();
        HWND bar = GetDlgItem(dialog, IDC_WS_LIGHT_BRIGHTNESS);
        SetScrollRange(bar, SB_CTL, kLeastBrightness, kMostBrightness, FALSE);
        const float brightness = s ? s->lightBrightness : 1.5f;
        // Undoes the formula of LightingOk and adds a half to round to the nearest position: 1.5
        // gives 50.5, cut to 50. Brightness outside 0.52 to 2.5 is shown at the nearer end of the
        // bar.
        SetScrollPos(bar, SB_CTL, ClampBrightness(static_cast<int>((brightness - 0.5f) / 2.0f * 100.0f + 0.5f)), TRUE);
        if (s && s->lightDirection >= IDC_WS_LIGHT_FIRST_DIRECTION && s->lightDirection <= IDC_WS_LIGHT_LAST_DIRECTION) {
            CheckRadioButton(dialog, IDC_WS_LIGHT_FIRST_DIRECTION, IDC_WS_LIGHT_LAST_DIRECTION, s->lightDirection);
        }
        return TRUE;
    }
    case WM_HSCROLL:
        // A scroll bar control sends its own handle in lParam, so scrolling from any other source
        // is ignored.
        if (reinterpret_cast<HWND>(lParam) == GetDlgItem(dialog, IDC_WS_LIGHT_BRIGHTNESS)) {
            MoveBrightness(reinterpret_cast<HWND>(lParam), wParam);
        }
        return TRUE;
    case WM_COMMAND:
        return AnswerOkOrCancel(dialog, wParam, LightingOk);
    default:
        return FALSE;
    }
}

INT_PTR CALLBACK WorkingElevationDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    // Dividing here mirrors the multiplication in WorkingElevationOk; both need the same factor or
    // each OK would shift the elevation.
    return ElevationDialog(dialog, message, wParam, g_CurrentElevation / kStepsPerUnit, WorkingElevationOk);
}

INT_PTR CALLBACK SetElevationDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    return ElevationDialog(dialog, message, wParam, g_PropertyMask.elevation / kStepsPerUnit, SetElevationOk);
}

INT_PTR CALLBACK RotationElevationDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    const DesignSettings* s = CurrentSettings();
    return ElevationDialog(dialog, message, wParam, s ? s->rotationElevation : 0.0f, RotationElevationOk);
}

// Returns the message to show, or null, in which case `silent` must still be looked at: true means
// refused without a message. Metric with one to four decimals is checked in metres, whole metric
// has no range message, and everything else, including metric at another precision, takes the
// imperial limits. The first size out of range ends the check.
const char* GridSizeRefusal(const DesignSettings* s, const float sizes[3], bool* silent) {
    *silent = false;
    const bool metric = g_Workshop.UseMetricUnits;
    const int16_t precision = s->displayPrecision;
    const bool decimalMetric = metric && precision >= kPrecisionOneDecimal && precision <= kPrecisionFourDecimals;
    const bool wholeMetric = metric && precision == kPrecisionWhole;
    for (int i = 0; i < 3; i++) {
        if (decimalMetric) {
            const float metres = sizes[i] / kDecimetresPerMetre;
            // The negated form refuses NaN too. A size of 5 is 0.5 metres and is refused; 10 is
            // exactly 1 metre and passes.
            if (!(metres >= kLeastMetricGrid && metres <= kMostMetricGrid)) {
                return "Please re-enter the values for Grid Size (value must be no less than 1 meter, and may not "
                       "exceed 25 meters).";
            }
        } else if (!wholeMetric && !(sizes[i] >= kLeastImperialGrid && sizes[i] <= kMostImperialGrid)) {
            return "Please re-enter the values for Grid Size (value must be no less than 1', and may not exceed 250').";
        }
    }
    // Only whole metric sizes can fail here, since the limits above already keep the other cases
    // at 1 or more.
    for (int i = 0; i < 3; i++) {
        if (!(sizes[i] >= 1.0f)) {
            *silent = true;
        }
    }
    return nullptr;
}

// Clamps to 0.05 through 10: 150 percent gives 1.5, 3 percent gives 0.05 and 2000 percent gives
// 10.
float ZoomFromPercent(float percent) {
    const float zoom = percent / 100.0f;
    return zoom < kLeastZoom ? kLeastZoom : (zoom > kMostZoom ? kMostZoom : zoom);
}

// At least one level is kept, as switching undo off is a separate check box: 0 gives 1, 80 gives
// 50.
int UndoLevelsFromCount(long count) {
    return count < 1 ? 1 : (count > kMostUndoLevels ? kMostUndoLevels : static_cast<int>(count));
}

INT_PTR CALLBACK GridSpacingDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    switch (message) {
    case WM_INITDIALOG:
        CentreOnScreen(dialog);
        if (const DesignSettings* s = CurrentSettings()) {
            ShowGridValues(dialog, s);
        }
        // Focus is set by hand, so FALSE is returned; TRUE would let the dialog manager move it to
        // its default control.
        SetFocus(GetDlgItem(dialog, IDC_WS_GRID_GRIDLINE_H));
        return FALSE;
    case WM_COMMAND:
        return AnswerOkOrCancel(dialog, wParam, GridSpacingOk);
    default:
        break;
    }
    return FALSE;
}

INT_PTR CALLBACK SetZoomDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    switch (message) {
    case WM_INITDIALOG: {
        CentreOnScreen(dialog);
        const DesignSettings* s = CurrentSettings();
        // Adding a half before the cut rounds to the nearest percent, so a zoom of 0.756 shows 76.
        // Without a design the field shows 100.
        const int percent = s ? static_cast<int>(s->zoom * 100.0f + 0.5f) : 100;
        SetDlgItemInt(dialog, IDC_WS_ZOOM_PERCENT, static_cast<UINT>(percent), TRUE);
        return TRUE;
    }
    case WM_COMMAND:
        return AnswerOkOrCancel(dialog, wParam, SetZoomOk);
    default:
        break;
    }
    return FALSE;
}

INT_PTR CALLBACK ScrollStepDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    switch (message) {
    case WM_INITDIALOG: {
        CentreOnScreen(dialog);
        const DesignSettings* s = CurrentSettings();
        SetDlgItemInt(dialog, IDC_WS_SCROLL_STEP_VALUE, static_cast<UINT>(s ? s->scrollStep : 1), TRUE);
        return TRUE;
    }
    case WM_VSCROLL:
        // Arrow clicks change only the field; the setting itself is written by ScrollStepOk.
        StepWrappingField(dialog, IDC_WS_SCROLL_STEP_VALUE, wParam, kLeastScrollStep, kMostScrollStep);
        return TRUE;
    case WM_COMMAND:
        return AnswerOkOrCancel(dialog, wParam, ScrollStepOk);
    default:
        break;
    }
    return FALSE;
}

INT_PTR CALLBACK UndoPreferencesDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    switch (message) {
    case WM_INITDIALOG:
        CentreOnScreen(dialog);
        CheckDlgButton(dialog, IDC_WS_UNDO_OFF, g_App.undoDisabled ? BST_CHECKED : BST_UNCHECKED);
        // The level count is filled in even while undo is off, so it can be read back unchanged on
        // OK.
        SetDlgItemInt(dialog, IDC_WS_UNDO_LEVELS, static_cast<UINT>(g_App.undoLevels), TRUE);
        return TRUE;
    case WM_COMMAND:
        return AnswerOkOrCancel(dialog, wParam, UndoPreferencesOk);
    default:
        break;
    }
    return FALSE;
}

} // namespace workshop
