// The Setup Options dialog.
#include "estimator/options_dialog.h"

#include <cmath>

#include "core/app/app_state.h"
#include "core/base/language.h"
#include "core/records/document.h"
#include "core/settings/design_settings.h"
#include "core/win32/dialog_fields.h"
#include "estimator/design_store.h"
#include "estimator/estimate_options.h"
#include "estimator/estimator_frame.h"
#include "estimator/estimator_ids.h"
#include "estimator/hand_over.h"

namespace {

// Roofing squares are stored as the shown area times 12 (imperial) or times 39.37 (metric).
constexpr float kImperialSquareScale = 12.0f;
// The same factor must be used for storing and for showing, or the area would change each time the
// dialog is opened and confirmed.
constexpr float kMetricSquareScale = 39.37f;

// The two radio buttons of one include or exclude question. CheckRadioButton clears the whole id
// range from the first to the last, so no button of another question may have an id between them.
struct OptionPair {
    int include;
    int exclude;
};

constexpr OptionPair kDrywallPair = {IDC_OPT_DRYWALL_INCLUDE, IDC_OPT_DRYWALL_EXCLUDE};
constexpr OptionPair kWallPair = {IDC_OPT_WALL_INCLUDE, IDC_OPT_WALL_EXCLUDE};
constexpr OptionPair kTrimPair = {IDC_OPT_TRIM_INCLUDE, IDC_OPT_TRIM_EXCLUDE};
constexpr OptionPair kInsulationPair = {IDC_OPT_INSULATION_INCLUDE, IDC_OPT_INSULATION_EXCLUDE};
constexpr OptionPair kFloorCutoutPair = {IDC_OPT_FLOOR_CUTOUT_INCLUDE, IDC_OPT_FLOOR_CUTOUT_EXCLUDE};
constexpr OptionPair kDeckCutoutPair = {IDC_OPT_DECK_CUTOUT_INCLUDE, IDC_OPT_DECK_CUTOUT_EXCLUDE};

// Without a document or its settings the design counts as imperial.
bool MetricDesign() {
    const Document* doc = g_EstimatorDocument;
    return doc && doc->settings && doc->settings->UnitSystem == kUnitSystemMetric;
}

float SquareScale() {
    return MetricDesign() ? kMetricSquareScale : kImperialSquareScale;
}

void SetPair(HWND dialog, const OptionPair& pair, bool exclude) {
    CheckRadioButton(dialog, pair.include, pair.exclude, exclude ? pair.exclude : pair.include);
}

// Only the include button is read, so a pair with neither button checked counts as exclude (1).
uint8_t ExcludeOf(HWND dialog, const OptionPair& pair) {
    return IsDlgButtonChecked(dialog, pair.include) == BST_CHECKED ? 0 : 1;
}

void EnableSquareArea(HWND dialog, bool on) {
    EnableWindow(GetDlgItem(dialog, IDC_OPT_SQUARE_AREA), on);
    EnableWindow(GetDlgItem(dialog, IDC_OPT_SQUARE_LABEL), on);
}

// Turns the stored size back into the shown area: in an imperial design 1200 is shown as 1200 / 12
// = 100.
void ShowStoredSquareArea(HWND dialog) {
    SetDialogItemFloat(dialog, IDC_OPT_SQUARE_AREA, g_EstimateOptions.RoofingSquareSize / SquareScale(), true);
}

// Runs parallel to the list in LengthOf: the field at an index edits the length at the same index,
// so a new length must be added at the same place in both, and the loops' count of five raised.
const int kLengthItems[5] = {IDC_OPT_RAFTERS, IDC_OPT_JOISTS, IDC_OPT_SCRAP, IDC_OPT_GABLE_STUDS,
                             IDC_OPT_DECK_FLOORING};

// Gives a pointer into the shared options, so writing through it changes them at once. The index
// is not checked and must be 0 to 4.
float* LengthOf(int index) {
    EstimateOptions& o = g_EstimateOptions;
    float* lengths[5] = {&o.RafterBoardLength, &o.JoistBoardLength, &o.ScrapLength, &o.GableStudBoardLength,
                         &o.DeckFlooringBoardLength};
    return lengths[index];
}

void InitDialog(HWND dialog) {
    CentreDialogOnScreen(dialog);
    SetDlgItemTextA(dialog, IDCANCEL, GetLocalizedString(g_HandOver.optionsAtStartup ? "Exit" : "Cancel"));
    const EstimateOptions& o = g_EstimateOptions;
    SetPair(dialog, kDrywallPair, o.DrywallExcludeOpenings != 0);
    SetPair(dialog, kWallPair, o.WallMaterialExcludeOpenings != 0);
    SetPair(dialog, kTrimPair, o.WallMaterialExcludeBaseTrim != 0);
    // Only the low byte of this option decides; the higher bits are ignored.
    SetPair(dialog, kInsulationPair, (o.InsulationExcludeOpenings & 0xFF) != 0);
    SetPair(dialog, kFloorCutoutPair, o.ExcludeFloorCutoutArea);
    SetPair(dialog, kDeckCutoutPair, o.ExcludeDeckCutoutArea);
    SetDlgItemTextA(dialog, IDC_OPT_SQUARE_LABEL,
                    GetLocalizedString(MetricDesign() ? "sq.m. per Square" : "sq.ft. per Square"));
    // Opened before the length fields are filled and kept to the end of the function, since the
    // length calls are given no settings of their own.
    DocumentScope scope(g_EstimatorDocument);
    for (int i = 0; i < 5; ++i) {
        SetDialogItemLength(dialog, kLengthItems[i], *LengthOf(i), false);
    }
    CheckRadioButton(dialog, IDC_OPT_SQUARES_ON, IDC_OPT_SQUARES_OFF,
                     o.CalculateRoofingSquares ? IDC_OPT_SQUARES_ON : IDC_OPT_SQUARES_OFF);
    EnableSquareArea(dialog, o.CalculateRoofingSquares);
    ShowStoredSquareArea(dialog);
}

// OK: false (the dialog stays) when roofing squares are on and their area is not above 0.
bool TakeOptions(HWND dialog) {
    EstimateOptions& o = g_EstimateOptions;
    const bool squares = IsDlgButtonChecked(dialog, IDC_OPT_SQUARES_ON) == BST_CHECKED;
    // Read and tested before any option is written, so a refused OK leaves all options as they
    // were.
    const float area = GetDialogItemFloat(dialog, IDC_OPT_SQUARE_AREA);
    // The negated test also refuses an area that is not a number. The field then goes back to the
    // stored area.
    if (squares && !(area > 0.0f)) {
        ShowStoredSquareArea(dialog);
        return false;
    }
    o.DrywallExcludeOpenings = ExcludeOf(dialog, kDrywallPair);
    o.WallMaterialExcludeOpenings = ExcludeOf(dialog, kWallPair);
    o.WallMaterialExcludeBaseTrim = ExcludeOf(dialog, kTrimPair);
    o.InsulationExcludeOpenings = ExcludeOf(dialog, kInsulationPair);
    o.ExcludeFloorCutoutArea = ExcludeOf(dialog, kFloorCutoutPair) != 0;
    o.ExcludeDeckCutoutArea = ExcludeOf(dialog, kDeckCutoutPair) != 0;
    o.CalculateRoofingSquares = squares;
    // With squares off the stored size is kept, so it is there again when they are turned back on.
    if (squares) {
        o.RoofingSquareSize = area * SquareScale();
    }
    DocumentScope scope(g_EstimatorDocument);
    for (int i = 0; i < 5; ++i) {
        // The test for not-a-number below is needed on its own, because such a value is not "zero
        // or less" in a comparison and would otherwise be stored as the length.
        const float length = ParseLengthFromDialogItem(dialog, kLengthItems[i]);
        // No board is bought in a length of nothing: an empty field, a text that is no length and
        // a length of zero or less fall back to eight feet.
        *LengthOf(i) = std::isnan(length) || length <= 0.0f ? kDefaultBoardLength : length;
    }
    return true;
}

} // namespace

INT_PTR CALLBACK SetupOptionsDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    switch (message) {
    case WM_INITDIALOG:
        InitDialog(dialog);
        return FALSE;   // the area edit has the focus
    case WM_COMMAND:
        switch (LOWORD(wParam)) {
        case IDC_OPT_SQUARES_ON:
        case IDC_OPT_SQUARES_OFF:
            // Both buttons lead here, and the state of the "on" button decides rather than the id
            // that sent the message.
            EnableSquareArea(dialog, IsDlgButtonChecked(dialog, IDC_OPT_SQUARES_ON) == BST_CHECKED);
            return TRUE;
        case IDOK:
            if (TakeOptions(dialog)) {
                EndDialog(dialog, IDOK);
            }
            return TRUE;
        case IDCANCEL:
            // Ends with 0, which differs from IDOK, so RunSetupOptionsDialog returns false.
            // Nothing needs undoing, because options are written only in TakeOptions.
            EndDialog(dialog, 0);
            return TRUE;
        default:
            return FALSE;
        }
    default:
        return FALSE;
    }
}

// Any result other than IDOK counts as not taken.
bool RunSetupOptionsDialog(HWND owner) {
    return g_RunEstimatorDialog(owner, "EST_OPTIONS", SetupOptionsDlgProc, 0) == IDOK;
}
