// "Lot Properties": the lot's size and unit, the terrain's patch resolution, drawing options and
// generation quality; the lot grows around a design it no longer holds.
#include "plan/dialogs/site_dialogs.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "building/site/terrain_build.h"
#include "core/app/app_state.h"
#include "core/base/language.h"
#include "core/edits/object_commands.h"
#include "core/edits/object_transforms.h"
#include "core/edits/selection.h"
#include "core/geometry/extents.h"
#include "core/ids/object_kinds.h"
#include "core/ids/selection_modes.h"
#include "core/needs/needs_panels.h"
#include "core/needs/needs_plan_view.h"
#include "core/needs/needs_scene.h"
#include "core/needs/needs_shell.h"
#include "core/needs/needs_site.h"
#include "core/records/document.h"
#include "core/records/layers.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/units/plan_units.h"
#include "core/win32/dialog_fields.h"
#include "core/win32/message_box.h"

// Runs one modal dialog over a DesignSettings record. The opening values are copied into g_lot,
// and the unit combo and quality bar change what is shown and g_lot, while the settings wait for
// OK. Confirm reads the controls, has CheckLotEntry judge them and writes the settings once
// everything is accepted. After the dialog has closed, ApplyLotChange compares the settings with
// the copies in g_lot to choose between a plain redraw and rebuilding the terrain, so g_lot must
// outlive the dialog window. Lengths pass between the steps in inches, lot sizes in the chosen
// unit.
bool g_ScaleContoursWithLot = false;

namespace {

// These numbers must match the control ids in the LOT_PROPERTIES template.
enum LotControl {
    kWidthField = 8,
    kDepthField = 9,
    kUnitCombo = 20,
    kScaleContoursBox = 21,
    kPatchField = 40,
    kPatchLinesBox = 45,
    kLotBaseBox = 46,
    kAutoGenerateBox = 47,
    kQualityText = 50,
    kQualityBar = 51,
    kBuildTimeBox = 4000,
};

// The unit combo's entries are added in this order, and its index is converted by adding or
// subtracting 1. The values and the order of the entries must therefore change together.
constexpr int16_t kFeet = 1, kMetres = 2;
constexpr float kInchesPerMetre = 39.37f;
// In plan units, which GrowAxis counts at 72 to the drawing inch: 24 units are a third of an inch
// on the drawing.
constexpr float kFitMargin = 24.0f;
// Caps the lot at 24000 plan units across, or 333.3 drawing inches times the scale ratio.
constexpr float kMaxHalfLot = 12000.0f;

// What the dialog remembers from its opening.
struct LotDialogState {
    DesignSettings* settings;
    // The settings as they were on opening. Typing never changes them; Confirm and ApplyLotChange
    // need them to tell what was changed.
    float width, depth, patch, quality;
    int16_t units;
    int16_t shownUnits; // the unit the fields are shown in
    // The quality lives here, not in its text control: Scroll changes it, ShowQuality prints it
    // and Confirm stores it.
    float qualityShown;
};

// Shared by the dialog's functions, so just one lot dialog can run at a time.
// ShowLotPropertiesDialog clears it before each run.
LotDialogState g_lot = {};

void Inform(HWND dialog, const char* text) {
    ShowMessageBox(dialog, text, g_App.programCaption, MB_OK | MB_ICONINFORMATION | MB_TASKMODAL);
}

// The patch resolution (inches) in the unit system of the lot unit; the design's own system is
// put back afterwards.
void ShowPatch(HWND dialog, float inches, int16_t units) {
    DesignSettings* s = g_lot.settings;
    const int16_t kept = s->UnitSystem;
    s->UnitSystem = units == kMetres ? kUnitSystemMetric : kUnitSystemImperial;
    SetDialogItemLength(dialog, kPatchField, inches, false);
    s->UnitSystem = kept;
}

// For a field shown in feet and inches. A field shown in metres is read with ReadNumber and
// multiplied by kInchesPerMetre instead. The sign is dropped.
float ReadImperialPatch(HWND dialog) {
    DesignSettings* s = g_lot.settings;
    const int16_t kept = s->UnitSystem;
    s->UnitSystem = kUnitSystemImperial;
    const float inches = std::fabs(ParseLengthFromDialogItem(dialog, kPatchField));
    s->UnitSystem = kept;
    return inches;
}

void ShowQuality(HWND dialog) {
    char text[32];
    snprintf(text, sizeof text, "%0.2f", g_lot.qualityShown);
    SetDlgItemTextA(dialog, kQualityText, text);
}

// The cast drops the fraction, so 98.9 shows as 98; a caller that wants rounding must do it first.
void ShowWhole(HWND dialog, int item, float value) {
    char text[32];
    snprintf(text, sizeof text, "%ld", (long)value);
    SetDlgItemTextA(dialog, item, text);
}

// Reads the number at the start of the text: text without one gives 0, and "-50" gives 50.
float ReadNumber(HWND dialog, int item) {
    char text[64];
    GetDlgItemTextA(dialog, item, text, sizeof text);
    return (float)std::fabs(atof(text));
}

void Open(HWND dialog) {
    DesignSettings* s = g_lot.settings;
    RECT box;
    GetWindowRect(dialog, &box);
    // Centres the dialog on the primary screen: a 400 pixel wide dialog on a 1920 pixel screen
    // starts at 760.
    SetWindowPos(dialog, nullptr, (GetSystemMetrics(SM_CXSCREEN) - (box.right - box.left)) / 2,
                 (GetSystemMetrics(SM_CYSCREEN) - (box.bottom - box.top)) / 2, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    g_lot.width = s->LotWidth, g_lot.depth = s->LotDepth, g_lot.units = s->LotSizeUnit;
    g_lot.patch = s->TerrainPatchSize, g_lot.quality = s->ContourScale;
    // A stored unit other than metres is shown as feet, while g_lot.units keeps the stored value
    // for the later comparison.
    g_lot.shownUnits = g_lot.units == kMetres ? kMetres : kFeet;
    g_lot.qualityShown = s->ContourScale;
    ShowWhole(dialog, kWidthField, s->LotWidth);
    ShowWhole(dialog, kDepthField, s->LotDepth);
    SendDlgItemMessageA(dialog, kUnitCombo, CB_ADDSTRING, 0, (LPARAM)GetLocalizedString("Feet"));
    SendDlgItemMessageA(dialog, kUnitCombo, CB_ADDSTRING, 0, (LPARAM)GetLocalizedString("Meters"));
    SendDlgItemMessageA(dialog, kUnitCombo, CB_SETCURSEL, g_lot.shownUnits - 1, 0);
    // The setting is stored in display units, and Confirm converts it back with
    // PlanUnitsToDisplay. The conversion is finished before ShowPatch switches UnitSystem, so it
    // still works in the design's own system.
    ShowPatch(dialog, DisplayUnitsToPlan(s->TerrainPatchSize, s, false), g_lot.shownUnits);
    ShowQuality(dialog);
    SetDialogCheck(dialog, kPatchLinesBox, s->RenderPatchLines);
    SetDialogCheck(dialog, kLotBaseBox, s->RenderLotBase);
    SetDialogCheck(dialog, kAutoGenerateBox, s->AutoGenerateTerrain);
    SetDialogCheck(dialog, kScaleContoursBox, g_ScaleContoursWithLot);
    SetDialogCheck(dialog, kBuildTimeBox, g_TerrainBuild.showBuildTime);
}

void ChangeUnit(HWND dialog) {
    const int16_t units = (int16_t)SendDlgItemMessageA(dialog, kUnitCombo, CB_GETCURSEL, 0, 0) + 1;
    // Choosing the unit already shown must change nothing, or the numbers would be converted a
    // second time.
    if (units == g_lot.shownUnits) {
        return;
    }
    const float width = ReadNumber(dialog, kWidthField), depth = ReadNumber(dialog, kDepthField);
    // The fields still hold numbers in the old unit here, so they are read before shownUnits
    // changes.
    float inches = g_lot.shownUnits == kMetres ? ReadNumber(dialog, kPatchField) * kInchesPerMetre
                                               : ReadImperialPatch(dialog);
    if (units == kFeet) {
        // Truncating to feet and rounding to metres keeps the two size limits in step: 305 m is
        // 1000.65 ft and becomes 1000, and 1000 ft is 304.8 m and becomes 305. Going there and
        // back can lose a little: 100 ft becomes 30 m, which becomes 98 ft.
        ShowWhole(dialog, kWidthField, std::trunc(width * kInchesPerMetre / 12.0f));
        ShowWhole(dialog, kDepthField, std::trunc(depth * kInchesPerMetre / 12.0f));
    } else {
        ShowWhole(dialog, kWidthField, std::round(width * 12.0f / kInchesPerMetre));
        ShowWhole(dialog, kDepthField, std::round(depth * 12.0f / kInchesPerMetre));
    }
    g_lot.shownUnits = units;
    ShowPatch(dialog, inches, units);
}

// Each arrow click moves the quality by 0.5 within 0.5 to 10, so 9.8 goes up to 10. Other scroll
// actions are ignored.
void Scroll(HWND dialog, WPARAM code) {
    const int action = LOWORD(code);
    if (action == SB_LINEUP) {
        g_lot.qualityShown = std::fmin(g_lot.qualityShown + 0.5f, 10.0f);
    } else if (action == SB_LINEDOWN) {
        g_lot.qualityShown = std::fmax(g_lot.qualityShown - 0.5f, 0.5f);
    } else {
        return;
    }
    ShowQuality(dialog);
}

// The box of every object but the terrain's own lines.
void DesignBox(float* box) {
    // Starts as an inside-out box, so that the first object sets both ends. Entries 0 to 2 are the
    // minima and 3 to 5 the maxima; FitLotAroundDesign compares 1 and 4 with the X bounds, 2 and 5
    // with the Z bounds. Without any counted object the box stays inside out.
    const float empty[6] = {32000, 32000, 32000, -32000, -32000, -32000};
    for (int i = 0; i < 6; i++) {
        box[i] = empty[i];
    }
    for (Layer* layer = g_App.currentDocument->firstLayer; layer; layer = layer->Next) {
        for (const PlanObject* obj = layer->FirstObject; obj; obj = obj->Next) {
            if (obj->Kind != ObjectKind::Topography && obj->Kind != ObjectKind::SlopeSection) {
                ExtendExtentsByObject(obj, 0, box, 0);
            }
        }
    }
}

// Widens one axis of the lot around the design box; true when it was widened.
bool GrowAxis(float boxMin, float boxMax, float* extentMin, float* extentMax, float* lotSize, int16_t units,
              float scaleRatio) {
    if (boxMin >= *extentMin && boxMax <= *extentMax) {
        return false;
    }
    // The lot stays symmetric about 0, so the side that reaches farther sets both ends. A box from
    // -500 to 900 gives a half size of 924 and extents of -924 to 924.
    float half = std::fabs(boxMax) >= std::fabs(boxMin) ? std::fabs(boxMax + kFitMargin)
                                                         : std::fabs(boxMin - kFitMargin);
    // A design reaching beyond the cap stays partly outside the lot.
    half = std::fmin(half, kMaxHalfLot);
    *extentMin = -half, *extentMax = half;
    // Plan units to real inches: 1848 units at a scale ratio of 48 are 25.67 drawing inches, or
    // 1232 real ones, which makes a lot of 102.67 feet.
    const float inches = 2.0f * half / 72.0f * scaleRatio;
    *lotSize = units == kMetres ? inches / kInchesPerMetre : inches / 12.0f;
    return true;
}

// The lot is grown around the design where the design reaches beyond it; the message shows only
// when it was grown.
void FitLotAroundDesign(HWND dialog, DesignSettings* s) {
    float box[6];
    DesignBox(box);
    // The box is still inside out: there is nothing to fit the lot around.
    if (box[1] > box[4]) {
        return;
    }
    // The design may overshoot the bounds by the margin before anything grows. Once one side
    // exceeds it, GrowAxis tests both axes without the margin, so an axis that is over by just 10
    // units is widened too.
    const bool fits = s->BoundsMinX - kFitMargin <= box[1] && s->BoundsMaxX + kFitMargin >= box[4] &&
                      s->BoundsMinZ - kFitMargin <= box[2] && s->BoundsMaxZ + kFitMargin >= box[5];
    if (fits) {
        return;
    }
    const bool grewX = GrowAxis(box[1], box[4], &s->BoundsMinX, &s->BoundsMaxX, &s->LotWidth, s->LotSizeUnit,
                                s->ScaleRatio);
    const bool grewZ = GrowAxis(box[2], box[5], &s->BoundsMinZ, &s->BoundsMaxZ, &s->LotDepth, s->LotSizeUnit,
                                s->ScaleRatio);
    if (grewX || grewZ) {
        Inform(dialog, "The new lot size is smaller than the boundary of the design.  The lot size will be "
                       "adjusted to fit the boundary of the design.");
    }
}

// The contours follow the lot: nothing else that was selected is scaled with them.
void ScaleContours(float fx, float fz) {
    Document* doc = g_App.currentDocument;
    // The scaling pass below takes whatever is selected, so the user's selection must be cleared
    // first. It is not restored afterwards.
    SetSelectionOnFloors(doc->firstLayer, kDeselectObjects, 0);
    for (Layer* layer = doc->firstLayer; layer; layer = layer->Next) {
        for (PlanObject* obj = layer->FirstObject; obj; obj = obj->Next) {
            if (obj->Kind == ObjectKind::Topography || obj->Kind == ObjectKind::SlopeSection) {
                SetObjectSelected(obj, kSelectObjects, 0);
            }
        }
    }
    TransformRecord scale = {};
    // The middle factor of 1 leaves that axis unscaled.
    scale.factors[0] = fx, scale.factors[1] = 1.0f, scale.factors[2] = fz;
    for (Layer* layer = doc->firstLayer; layer; layer = layer->Next) {
        for (PlanObject* obj = layer->FirstObject; obj; obj = obj->Next) {
            if (IsObjectSelected(obj)) {
                ApplyObjectCommand(obj, 1, kScaleCommand, &scale);
            }
        }
    }
    SetSelectionOnFloors(doc->firstLayer, kDeselectObjects, 0);
    UpdatePropertyPanel(1);
}

// A size in `from` units in `to` units.
float ConvertLotSize(float size, int16_t from, int16_t to) {
    // Lets sizes typed in different units be compared: 100 ft against a new 30 m lot is 30.48 m, a
    // ratio of 0.984.
    if (from == to) {
        return size;
    }
    return to == kMetres ? size * 12.0f / kInchesPerMetre : size * kInchesPerMetre / 12.0f;
}

bool Confirm(HWND dialog) {
    DesignSettings* s = g_lot.settings;
    // The fields are already in the combo's unit, since ChangeUnit converts them whenever the
    // choice changes.
    const int16_t units = (int16_t)SendDlgItemMessageA(dialog, kUnitCombo, CB_GETCURSEL, 0, 0) + 1;
    const float width = ReadNumber(dialog, kWidthField), depth = ReadNumber(dialog, kDepthField);
    float patch = units == kMetres ? ReadNumber(dialog, kPatchField) * kInchesPerMetre : ReadImperialPatch(dialog);
    float minimum = 0.0f;
    // The settings are written after this check has accepted the entry. Each refusal returns
    // false, which keeps the dialog open with the settings untouched.
    const LotEntryCheck check = CheckLotEntry(units, width, depth, &patch, &minimum);
    char text[256];
    switch (check) {
    case LotEntryCheck::kLotTooLarge:
        Inform(dialog, units == kMetres ? "The lot size should not exceed 305 meters."
                                        : "The lot size should not exceed 1000 feet.");
        return false;
    case LotEntryCheck::kPatchAboveLimit:
        // CheckLotEntry has already corrected the patch; the field shows the corrected value and
        // the user has to press OK again.
        ShowPatch(dialog, patch, units);
        Inform(dialog, units == kMetres ? "The Patch Resolution value must be between 0.25 meters and 3 meters."
                                        : "The Patch Resolution value must be between 12\" and 120\".");
        return false;
    case LotEntryCheck::kPatchBelowMinimum:
        ShowPatch(dialog, patch, units);
        if (units == kMetres) {
            snprintf(text, sizeof text, "%s%0.2f%s", GetLocalizedString("The Patch Resolution value must be between "),
                     minimum / kInchesPerMetre, GetLocalizedString(" meters and 3 meters."));
        } else {
            snprintf(text, sizeof text, "%s%0.0f\"%s", GetLocalizedString("The Patch Resolution value must be between "),
                     minimum, " and 120\".");
        }
        Inform(dialog, text);
        return false;
    case LotEntryCheck::kAccepted:
        break;
    }
    // The size must be stored before the bounds are derived from it. FitLotAroundDesign may then
    // overwrite LotWidth or LotDepth with a larger size than the one typed.
    s->LotWidth = width, s->LotDepth = depth, s->LotSizeUnit = units;
    const bool sizeChanged = width != g_lot.width || depth != g_lot.depth || units != g_lot.units;
    if (sizeChanged) {
        SetDesignBoundsFromLotSize(s);
        FitLotAroundDesign(dialog, s);
    }
    s->TerrainPatchSize = PlanUnitsToDisplay(patch, s, false);
    s->RenderPatchLines = IsDlgButtonChecked(dialog, kPatchLinesBox) == BST_CHECKED;
    s->RenderLotBase = IsDlgButtonChecked(dialog, kLotBaseBox) == BST_CHECKED;
    s->AutoGenerateTerrain = IsDlgButtonChecked(dialog, kAutoGenerateBox) == BST_CHECKED;
    // The main program's template has no build-time box: the report is switched off.
    g_TerrainBuild.showBuildTime = IsDlgButtonChecked(dialog, kBuildTimeBox) == BST_CHECKED;
    g_ScaleContoursWithLot = IsDlgButtonChecked(dialog, kScaleContoursBox) == BST_CHECKED;
    s->ContourScale = g_lot.qualityShown;
    return true;
}

// After OK: a change of size, unit, quality or patch rebuilds the terrain, the drawing options
// only redraw.
void ApplyLotChange(DesignSettings* s) {
    // The comparison is exact and comes after any growth by FitLotAroundDesign, so a lot grown
    // beyond its opening size counts as changed.
    const bool same = s->LotWidth == g_lot.width && s->LotDepth == g_lot.depth && s->LotSizeUnit == g_lot.units &&
                      s->ContourScale == g_lot.quality && s->TerrainPatchSize == g_lot.patch;
    if (same) {
        RedrawDesignViews();
    } else {
        if (g_ScaleContoursWithLot) {
            // The old size is brought into the new unit so that the factors measure real growth:
            // from 100 to 200 feet gives 2.
            const float oldWidth = ConvertLotSize(g_lot.width, g_lot.units, s->LotSizeUnit);
            const float oldDepth = ConvertLotSize(g_lot.depth, g_lot.units, s->LotSizeUnit);
            // An old size of zero has no ratio and would divide by zero.
            if (oldWidth > 0.0f && oldDepth > 0.0f) {
                ScaleContours(s->LotWidth / oldWidth, s->LotDepth / oldDepth);
            }
        }
        // Comes after the scaling, so that the terrain is rebuilt with the contours in their new
        // places.
        RegenerateTopography(1, 0);
    }
    Invalidate3DView();
}

} // namespace

LotEntryCheck CheckLotEntry(int16_t lotUnits, float width, float depth, float* patchInches, float* minimumPatch) {
    width = std::fabs(width), depth = std::fabs(depth);
    *patchInches = std::fabs(*patchInches);
    const float larger = std::fmax(width, depth);
    if (lotUnits == kMetres) {
        if (width > 305.0f || depth > 305.0f) {
            return LotEntryCheck::kLotTooLarge;
        }
        // The longer side sets the minimum in steps of 0.25, 0.5 and 1 metre: 150 m is 492 ft and
        // allows 9.8425 inches, 200 m is 656 ft and needs 19.685, and 305 m is just over 1000 ft
        // and needs 39.37.
        const float feet = larger * kInchesPerMetre / 12.0f;
        *minimumPatch = feet < 500.0f ? 9.8425f : feet < 1000.0f ? 19.685f : 39.37f;
        // Values up to 120.12 inches, about 3.05 m, pass as they are; a larger one is brought down
        // to 118.11, which is 3 m.
        if (*patchInches > 120.12f) {
            *patchInches = 118.11f;
            return LotEntryCheck::kPatchAboveLimit;
        }
    } else {
        // Exactly 1000 feet still passes. The minimum is a foot for each full 200 feet of the
        // longer side, and at least one: 150 ft gives 12 inches, 700 ft gives 36, 1000 ft gives
        // 60.
        if (width > 1000.0f || depth > 1000.0f) {
            return LotEntryCheck::kLotTooLarge;
        }
        *minimumPatch = 12.0f * std::fmax(1.0f, std::floor(larger / 200.0f));
        if (*patchInches > 120.0f) {
            *patchInches = 120.0f;
            return LotEntryCheck::kPatchAboveLimit;
        }
    }
    // The largest minimum, 60 inches or 39.37 for metres, lies below the upper limit, so the two
    // corrections can't contradict each other.
    if (*patchInches < *minimumPatch) {
        *patchInches = *minimumPatch;
        return LotEntryCheck::kPatchBelowMinimum;
    }
    return LotEntryCheck::kAccepted;
}

INT_PTR CALLBACK LotPropertiesDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_INITDIALOG:
        Open(dialog);
        return TRUE;
    case WM_VSCROLL:
        // For a scroll bar control lParam holds its window handle; messages from other bars are
        // swallowed.
        if (GetDlgCtrlID((HWND)lParam) == kQualityBar) {
            Scroll(dialog, wParam);
        }
        return TRUE;
    case WM_COMMAND:
        switch (LOWORD(wParam)) {
        case kUnitCombo:
            if (HIWORD(wParam) == CBN_SELCHANGE) {
                ChangeUnit(dialog);
            }
            return TRUE;
        case IDOK:
            if (Confirm(dialog)) {
                EndDialog(dialog, IDOK);
            }
            return TRUE;
        case IDCANCEL:
            EndDialog(dialog, IDCANCEL);
            return TRUE;
        }
        break;
    }
    return FALSE;
}

bool ShowLotPropertiesDialog(DesignSettings* settings) {
    if (!settings || !g_App.currentDocument) {
        return false;
    }
    g_lot = {};
    g_lot.settings = settings;
    const INT_PTR result = DialogBoxParamA(g_App.resourceModule, "LOT_PROPERTIES", FrameWindow(),
                                           LotPropertiesDlgProc, 0);
    // A dialog that could not be created ends here as well, like Cancel.
    if (result != IDOK) {
        return false;
    }
    ApplyLotChange(settings);
    return true;
}
