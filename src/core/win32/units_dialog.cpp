// The Measurement Units dialog. Each of its two groups edits one unit system at a time; the
// dialog keeps a working copy of both systems' format bits per group, so switching a group from
// English to Metric and back shows the imperial choices as they were.
#include "core/win32/units_dialog.h"

#include <initializer_list>

#include "core/app/app_state.h"
#include "core/base/language.h"
#include "core/base/memory.h"
#include "core/base/number_text.h"
#include "core/edits/command_walkers.h"
#include "core/edits/selection.h"
#include "core/edits/shared_attributes.h"
#include "core/needs/needs_panels.h"
#include "core/needs/needs_plan_view.h"
#include "core/needs/needs_rooms.h"
#include "core/needs/needs_shell.h"
#include "core/records/document.h"
#include "core/settings/design_settings.h"
#include "core/units/measurement.h"
#include "core/units/measurement_defaults.h"
#include "core/win32/units_dialog_ids.h"

namespace {

// The controls of one group, in the order of the template.
struct UnitsGroup {
    // Each field is a control id. The same functions serve both groups by taking one of these
    // tables.
    int units;
    int angleFormat;
    int precisionLabel;
    // One list for both systems: precisions for English units, readout formats for metric. What an
    // index means therefore depends on the system shown.
    int precision;
    int feetInchesLabel;
    int feetInches;
    // First of a radio pair with `decimals`. CheckRadioButton clears the whole id range between
    // the two, so their ids must stay next to each other.
    int fractions;
    int decimals;
};

const UnitsGroup kPlanGroup = {IDC_PLAN_UNITS, IDC_PLAN_ANGLE_FORMAT, IDC_PLAN_PRECISION_LABEL, IDC_PLAN_PRECISION,
                               IDC_PLAN_FEET_INCHES_LABEL, IDC_PLAN_FEET_INCHES, IDC_PLAN_FRACTIONS,
                               IDC_PLAN_DECIMALS};
const UnitsGroup kDefaultGroup = {IDC_DEFAULT_UNITS, IDC_DEFAULT_ANGLE_FORMAT, IDC_DEFAULT_PRECISION_LABEL,
                                  IDC_DEFAULT_PRECISION, IDC_DEFAULT_FEET_INCHES_LABEL, IDC_DEFAULT_FEET_INCHES,
                                  IDC_DEFAULT_FRACTIONS, IDC_DEFAULT_DECIMALS};

// Index of the units lists.
constexpr int kEnglishUnits = 0;
// These values must match the order in which FillUnitsAndAngles adds the two entries.
constexpr int kMetricUnits = 1;

// Working copies of one group while the dialog is open.
struct GroupState {
    // While a system is shown, its latest choices live in the controls; SwitchSystem copies them
    // here before it shows the other one.
    int16_t imperialBits;
    int16_t metricBits;
    int shownSystem;  // kEnglishUnits or kMetricUnits: what the group shows now
};

// Allocated by InitUnitsDialog, kept in the dialog's DWLP_USER slot and freed on WM_DESTROY.
struct UnitsDialogState {
    GroupState plan;
    GroupState defaults;
};

// Same order as kPrecisionBits: the list index of a text is also the index of its bit.
const char* const kImperialPrecisions[5] = {
    "Whole Inches (1\")", "Half Inches (1/2\")", "Quarter Inches (1/4\")", "Eighth Inches (1/8\")",
    "Sixteenth Inches (1/16\")"};
// Metres, centimetres, millimetres: ShowGroup and ReadGroup both rely on this order.
const char* const kMetricReadouts[3] = {"#.#### m", "#.## cm", "#.# mm"};
// The index equals the number of decimals and is stored as the angle format itself. \xB0 is the
// degree sign in the Western Windows code page.
const char* const kAngleFormats[5] = {"#\xB0", "#.#\xB0", "#.##\xB0", "#.###\xB0", "#.####\xB0"};
const int16_t kPrecisionBits[5] = {kImperialWholeInches, kImperialHalves, kImperialQuarters, kImperialEighths,
                                   kImperialSixteenths};

LRESULT Send(HWND dialog, int item, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) {
    return SendDlgItemMessageA(dialog, item, message, wParam, lParam);
}

// Gives CB_ERR (-1) when nothing is selected, so callers that index a table must check the range.
int Selection(HWND dialog, int item) {
    return (int)Send(dialog, item, CB_GETCURSEL);
}

void AddEntry(HWND dialog, int item, const char* text) {
    Send(dialog, item, CB_ADDSTRING, 0, (LPARAM)GetLocalizedString(text));
}

// A format text of the lists with the locale's separator (always a comma when it is not ".").
void AddNumberFormatEntry(HWND dialog, int item, const char* text) {
    char localText[64];
    // The separator is changed in a local copy, not in the localised text itself. Longer texts are
    // cut to 63 characters and still terminated.
    lstrcpynA(localText, GetLocalizedString(text), sizeof localText);
    ApplyDecimalSeparator(localText);
    Send(dialog, item, CB_ADDSTRING, 0, (LPARAM)localText);
}

// Run once per group and before ShowGroup: the entries are appended without clearing the lists,
// and ShowGroup selects among them.
void FillUnitsAndAngles(HWND dialog, const UnitsGroup& group, int angleFormat) {
    AddEntry(dialog, group.units, "English Units");
    AddEntry(dialog, group.units, "Metric Units");
    for (const char* text : kAngleFormats) {
        AddNumberFormatEntry(dialog, group.angleFormat, text);
    }
    AddEntry(dialog, group.feetInches, "Feet-Inches");
    AddEntry(dialog, group.feetInches, "Inches");
    // Values outside 0..3 format with four decimals, so that is what the list shows for them.
    Send(dialog, group.angleFormat, CB_SETCURSEL, angleFormat >= 0 && angleFormat <= 3 ? angleFormat : 4);
}

// The coarsest bit set wins: with both halves and eighths set the result is 1. The loop leaves out
// the fifth bit because sixteenths is also the answer when no bit matches.
int PrecisionIndex(int16_t bits) {
    for (int i = 0; i < 4; i++) {
        if (bits & kPrecisionBits[i]) {
            return i;
        }
    }
    return 4;
}

// Whole inches, index 0, leave nothing to write as a fraction or a decimal. The disabled buttons
// keep their check mark, and ReadGroup still reads it.
void EnableFractionButtons(HWND dialog, const UnitsGroup& group) {
    bool enable = Selection(dialog, group.precision) != 0;
    EnableWindow(GetDlgItem(dialog, group.fractions), enable);
    EnableWindow(GetDlgItem(dialog, group.decimals), enable);
}

// Shows `bits` of the system in the group, refilling its precision or readout list.
void ShowGroup(HWND dialog, const UnitsGroup& group, int system, int16_t bits) {
    // Selecting from code sends no CBN_SELCHANGE, so this does not lead back into SwitchSystem.
    Send(dialog, group.units, CB_SETCURSEL, system);
    // The list may still hold the other system's entries; without the reset the new ones would be
    // added behind them and the indexes would be wrong.
    Send(dialog, group.precision, CB_RESETCONTENT);
    bool imperial = system == kEnglishUnits;
    SetDlgItemTextA(dialog, group.precisionLabel, GetLocalizedString(imperial ? "Precision:" : "Readout Format:"));
    int imperialShow = imperial ? SW_SHOW : SW_HIDE;
    // Feet-inches and the fraction or decimal choice exist only for English units.
    for (int item : {group.feetInchesLabel, group.feetInches, group.fractions, group.decimals}) {
        ShowWindow(GetDlgItem(dialog, item), imperialShow);
    }
    if (imperial) {
        for (const char* text : kImperialPrecisions) {
            AddEntry(dialog, group.precision, text);
        }
        Send(dialog, group.precision, CB_SETCURSEL, PrecisionIndex(bits));
        Send(dialog, group.feetInches, CB_SETCURSEL, (bits & kImperialFeetInches) ? 0 : 1);
        CheckRadioButton(dialog, group.fractions, group.decimals,
                         (bits & kImperialFractions) ? group.fractions : group.decimals);
        // Must follow the selection of the precision, which it reads back from the list.
        EnableFractionButtons(dialog, group);
    } else {
        for (const char* text : kMetricReadouts) {
            AddNumberFormatEntry(dialog, group.precision, text);
        }
        // Metres are tested first, then centimetres; bits with neither show as millimetres.
        int index = (bits & kMetricMetres) ? 0 : (bits & kMetricCentimetres) ? 1 : 2;
        Send(dialog, group.precision, CB_SETCURSEL, index);
    }
}

// The format bits the group shows for the system it shows.
int16_t ReadGroup(HWND dialog, const UnitsGroup& group, int system) {
    // `system` must be the one the list was filled for, not the one just picked in the units list:
    // index 1 means half inches in one and centimetres in the other.
    int index = Selection(dialog, group.precision);
    if (system != kEnglishUnits) {
        return index == 0 ? kMetricMetres : index == 1 ? kMetricCentimetres : kMetricMillimetres;
    }
    // No selection counts as sixteenths. Example: index 2 with Feet-Inches and the fractions
    // button gives kImperialQuarters | kImperialFeetInches | kImperialFractions.
    int16_t bits = index >= 0 && index <= 4 ? kPrecisionBits[index] : kImperialSixteenths;
    if (Selection(dialog, group.feetInches) == 0) {
        bits |= kImperialFeetInches;
    }
    if (IsDlgButtonChecked(dialog, group.fractions) == BST_CHECKED) {
        bits |= kImperialFractions;
    }
    return bits;
}

// Returns a reference, so SwitchSystem can both store and fetch bits through it.
int16_t& WorkingBits(GroupState& state, int system) {
    return system == kEnglishUnits ? state.imperialBits : state.metricBits;
}

void SwitchSystem(HWND dialog, const UnitsGroup& group, GroupState& state) {
    // Anything but the metric entry, no selection included, counts as English.
    int chosen = Selection(dialog, group.units) == kMetricUnits ? kMetricUnits : kEnglishUnits;
    if (chosen == state.shownSystem) {
        return;
    }
    // The units list already shows the new choice while the other controls still show the old
    // system, so they are read as the old one, before ShowGroup refills them. Going from English
    // with quarter inches to Metric stores kImperialQuarters here, and going back selects index 2
    // again.
    WorkingBits(state, state.shownSystem) = ReadGroup(dialog, group, state.shownSystem);
    state.shownSystem = chosen;
    ShowGroup(dialog, group, chosen, WorkingBits(state, chosen));
}

// Fills the controls from the design and from the defaults. On false nothing was filled or stored,
// and the caller ends the dialog.
bool InitUnitsDialog(HWND dialog) {
    Document* document = g_App.currentDocument;
    DesignSettings* settings = document ? document->settings : nullptr;
    UnitsDialogState* state = settings ? AllocRecordOf<UnitsDialogState>("UnitsDialogState") : nullptr;
    if (!state) {
        return false;
    }
    // Stored before the controls are touched, so that OnCommand finds the state and WM_DESTROY can
    // free it.
    SetWindowLongPtrA(dialog, DWLP_USER, (LONG_PTR)state);
    LocaliseDialog(dialog);

    state->plan.imperialBits = settings->ImperialFormat;
    state->plan.metricBits = settings->MetricFormat;
    // A unit system other than metric is shown as English.
    state->plan.shownSystem = settings->UnitSystem == kUnitSystemMetric ? kMetricUnits : kEnglishUnits;
    FillUnitsAndAngles(dialog, kPlanGroup, settings->AngleFormat);
    ShowGroup(dialog, kPlanGroup, state->plan.shownSystem, WorkingBits(state->plan, state->plan.shownSystem));

    const MeasurementDefaults& defaults = g_MeasurementDefaults;
    state->defaults.imperialBits = defaults.ImperialFormat;
    state->defaults.metricBits = defaults.MetricFormat;
    state->defaults.shownSystem = defaults.DefaultToImperial ? kEnglishUnits : kMetricUnits;
    FillUnitsAndAngles(dialog, kDefaultGroup, defaults.AngleFormat);
    ShowGroup(dialog, kDefaultGroup, state->defaults.shownSystem,
              WorkingBits(state->defaults, state->defaults.shownSystem));
    CheckDlgButton(dialog, IDC_FORCE_NEW_PLAN_DEFAULTS, defaults.ForceNewPlanDefaults ? BST_CHECKED : BST_UNCHECKED);
    return true;
}

// Writes the dialog into the design and the defaults, saves the defaults and brings the design's
// views up to date.
void ConfirmUnitsDialog(HWND dialog) {
    Document* document = g_App.currentDocument;
    DesignSettings* settings = document ? document->settings : nullptr;
    // Without a design the defaults are left alone too; nothing is written halfway.
    if (!settings) {
        return;
    }
    settings->AngleFormat = (int16_t)Selection(dialog, IDC_PLAN_ANGLE_FORMAT);
    // Only the format of the chosen system is written; the design's field for the other system
    // keeps its value. The defaults below follow the same rule.
    if (Selection(dialog, IDC_PLAN_UNITS) == kMetricUnits) {
        settings->UnitSystem = kUnitSystemMetric;
        settings->MetricFormat = ReadGroup(dialog, kPlanGroup, kMetricUnits);
    } else {
        settings->UnitSystem = kUnitSystemImperial;
        settings->ImperialFormat = ReadGroup(dialog, kPlanGroup, kEnglishUnits);
    }

    MeasurementDefaults& defaults = g_MeasurementDefaults;
    defaults.AngleFormat = (int16_t)Selection(dialog, IDC_DEFAULT_ANGLE_FORMAT);
    defaults.DefaultToImperial = Selection(dialog, IDC_DEFAULT_UNITS) == kEnglishUnits;
    defaults.ForceNewPlanDefaults = IsDlgButtonChecked(dialog, IDC_FORCE_NEW_PLAN_DEFAULTS) == BST_CHECKED;
    if (defaults.DefaultToImperial) {
        defaults.ImperialFormat = ReadGroup(dialog, kDefaultGroup, kEnglishUnits);
    } else {
        defaults.MetricFormat = ReadGroup(dialog, kDefaultGroup, kMetricUnits);
    }
    // Comes after all fields of the defaults are set, so the saved values are the new ones.
    SaveMeasurementSettings();

    // Every length and angle on screen is text in the old units: redo what shows them.
    SetSelectionOnFloors(document->firstLayer, kDeselectObjects, 1);
    RefreshWorkingElevation(settings, document->firstLayer);
    for (HWND window : {ElevationPaneWindow(), FrameWindow()}) {
        // RedrawWindow takes null to mean the desktop, so a missing window has to be skipped.
        if (window) {
            RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
        }
    }
    UpdatePropertyPanel(1);
    RebuildRoomLabelsAllFloors();
    RedrawDesignViews();
}

void OnCommand(HWND dialog, int item, int code) {
    // Null until InitUnitsDialog has stored the state and again after WM_DESTROY; commands
    // arriving then are ignored.
    auto* state = (UnitsDialogState*)GetWindowLongPtrA(dialog, DWLP_USER);
    if (!state) {
        return;
    }
    // Handled apart from the buttons, and only for the lists that change other controls. The
    // remaining lists are simply read on OK.
    if (code == CBN_SELCHANGE) {
        if (item == IDC_PLAN_UNITS) {
            SwitchSystem(dialog, kPlanGroup, state->plan);
        } else if (item == IDC_DEFAULT_UNITS) {
            SwitchSystem(dialog, kDefaultGroup, state->defaults);
        } else if (item == IDC_PLAN_PRECISION && state->plan.shownSystem == kEnglishUnits) {
            EnableFractionButtons(dialog, kPlanGroup);
        } else if (item == IDC_DEFAULT_PRECISION && state->defaults.shownSystem == kEnglishUnits) {
            EnableFractionButtons(dialog, kDefaultGroup);
        }
        return;
    }
    if (item == IDOK) {
        // Reads its values from the controls, so it runs before the dialog is ended.
        ConfirmUnitsDialog(dialog);
        EndDialog(dialog, IDOK);
    } else if (item == IDCANCEL) {
        EndDialog(dialog, 0);
    }
}

} // namespace

INT_PTR CALLBACK UnitsDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    switch (message) {
    case WM_INITDIALOG:
        if (!InitUnitsDialog(dialog)) {
            // Ending the dialog during WM_INITDIALOG closes it before it is shown.
            EndDialog(dialog, 0);
        }
        return TRUE;
    case WM_COMMAND:
        OnCommand(dialog, LOWORD(wParam), HIWORD(wParam));
        return TRUE;
    case WM_DESTROY:
        // WM_DESTROY comes on OK, Cancel and a failed start alike, so the state is released in
        // this one place. The slot is then cleared so that no later message can reach the freed
        // record.
        FreeRecord((void*)GetWindowLongPtrA(dialog, DWLP_USER));
        SetWindowLongPtrA(dialog, DWLP_USER, 0);
        return FALSE;
    }
    return FALSE;
}

INT_PTR RunMeasurementUnitsDialog(HWND owner) {
    Document* document = g_App.currentDocument;
    // Checked here as well as in InitUnitsDialog, so that no window is created without a design.
    if (!document || !document->settings) {
        return 0;
    }
    HINSTANCE module = g_App.resourceModule ? g_App.resourceModule : GetModuleHandleA(nullptr);
    INT_PTR result = DialogBoxParamA(module, MAKEINTRESOURCEA(IDD_MEASUREMENT_UNITS), owner, UnitsDlgProc, 0);
    // DialogBoxParamA gives 0 or -1 when it fails; both become 0, like Cancel.
    return result == IDOK ? IDOK : 0;
}
