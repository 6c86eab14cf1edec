// The accessory panel: the size, top elevation, wall offset, translucency and mirroring of the
// selected accessories, and the AutoSize that fits them to the next door or window clicked. The
// typed size is also the Accessory tool's size for the next accessory.
#include <cstdio>
#include <cstdlib>

#include "building/openings/accessory_settings.h"
#include "building/panels/panel_entries.h"
#include "building/panels/panel_fields.h"
#include "building/panels/panel_ids.h"
#include "building/panels/wall_item_edits.h"
#include "content/content_list.h"
#include "core/app/app_state.h"
#include "core/base/language.h"
#include "core/edits/shared_attributes.h"
#include "core/needs/needs_scene.h"
#include "core/needs/needs_shell.h"
#include "core/settings/design_settings.h"
#include "core/units/plan_units.h"
#include "core/win32/dialog_fields.h"
#include "io/undo_ring.h"

namespace {

// Handles the accessory dialog in both directions: FillAccessoryPanel loads the controls from a
// record, and the dialog procedure takes typed sizes, slider steps and clicks back to the selected
// accessories. Sizes and translucency are also kept in g_AccessorySettings, whose translucency is
// the slider's working value, so filling the panel must set it before the next step. The procedure
// deals with initialisation and the slider itself, then relies on PanelCommandSettings, which
// returns settings only when there is a command left to handle. Edits run through
// EditSelectedWallItems and end in FinishPanelEdit.
constexpr int32_t kMostTranslucent = 255;
constexpr int kFlipAcrossPicture = 17004;
constexpr int kFlipUprightPicture = 17005;

// The fields: what each writes, its range and its undo step.
struct SizeField {
    int16_t id;
    float AccessorySettings::*toolValue;  // null: the wall offset is no tool value
    float OpeningRecord::*value;
    // The same choice is repeated by hand in FillAccessoryPanel, which converts back for the
    // fields marked true; the two must agree or a value would change each time it is shown and
    // entered.
    bool converted;                       // kept in display units, typed in the design's unit
    float least;                          // the entry must be above it (at least it, when `orEqual`)
    bool orEqual;
    const char* caption;
};
// Width, height and wall offset must exceed 0.01, so 0.01 itself is refused; an elevation of
// exactly 0 is accepted.
const SizeField kFields[] = {
    {IDC_ACCESSORY_WIDTH, &AccessorySettings::width, &OpeningRecord::width, true, 0.01f, false, "Accessory Width"},
    {IDC_ACCESSORY_HEIGHT, &AccessorySettings::height, &OpeningRecord::height, true, 0.01f, false,
     "Accessory Height"},
    {IDC_ACCESSORY_ELEVATION, &AccessorySettings::elevation, &OpeningRecord::elevation, true, 0.0f, true,
     "Accessory Elevation"},
    {IDC_ACCESSORY_WALL_OFFSET, nullptr, &OpeningRecord::swingOrOffset, false, 0.01f, false,
     "Accessory Wall Offset"},
};
// Exclusive upper limit for all four fields: 9999 passes, 10000 is refused.
constexpr float kMostSize = 10000.0f;

// Null means the control is not a length field, which lets the dialog procedure go on to the
// buttons.
const SizeField* FieldOf(int16_t id) {
    for (const SizeField& field : kFields) {
        if (field.id == id) {
            return &field;
        }
    }
    return nullptr;
}

template <typename Edit>
int EditSelectedAccessories(Edit edit) {
    return EditSelectedWallItems(ObjectKind::Accessory, edit);
}

// The slider's percentage: the whole number of translucency / 255 x 100.
int TranslucencyPercent(int32_t translucency) {
    // The cast cuts off the fraction: 128 gives 50.19 and shows 50%, 254 gives 99.6 and shows 99%,
    // and only 255 reaches 100%.
    return (int)((double)translucency / kMostTranslucent * 100.0);
}

// The bar runs opposite to the value: translucency 255 sits at position 0, the top, and
// translucency 0 at position 255, the bottom. Code that reads or sets the position has to subtract
// from 255.
void ShowTranslucency(HWND panel, int32_t translucency) {
    SetScrollRange(GetDlgItem(panel, IDC_ACCESSORY_TRANSLUCENCY), SB_CTL, 0, kMostTranslucent, FALSE);
    SetScrollPos(GetDlgItem(panel, IDC_ACCESSORY_TRANSLUCENCY), SB_CTL, kMostTranslucent - translucency, TRUE);
    char text[16];
    snprintf(text, sizeof text, "%d%%", TranslucencyPercent(translucency));
    SetDlgItemTextA(panel, IDC_ACCESSORY_PERCENT, text);
}

void ApplyField(HWND panel, const SizeField& field, DesignSettings* s) {
    const float value = ParseLengthFromDialogItem(panel, field.id);
    const bool above = field.orEqual ? value >= field.least : value > field.least;
    // A refused entry returns before anything is written, so the tool value and the records keep
    // what they had.
    if (!above || !(value < kMostSize)) {
        RejectPanelEntry(panel, field.id);
        return;
    }
    if (field.toolValue) {
        // The tool keeps the value as typed, in plan units, while the records get the converted
        // one.
        g_AccessorySettings.*field.toolValue = value;
    }
    const float stored = field.converted ? PlanUnitsToDisplay(value, s, false) : value;
    const auto member = field.value;
    // The comma expression stores the value and then returns true, reporting the accessory as
    // changed.
    EditSelectedAccessories([member, stored](PlanObject*, OpeningRecord* r) { return r->*member = stored, true; });
    FinishPanelEdit(field.caption);
    if (field.id == IDC_ACCESSORY_ELEVATION) {
        RefreshWorkingElevation(s, g_App.currentDocument->firstLayer);
    }
}

// A step of the slider: up raises the translucency, down lowers it, a dropped thumb sets it; the
// thumb's travel and the end of a scroll change nothing.
void ScrollTranslucency(HWND panel, int request, int thumb) {
    // A reference to the shared setting, so each step takes effect for the tool even when no
    // accessory is selected.
    int32_t& value = g_AccessorySettings.translucency;
    switch (request) {
    case SB_LINEUP:
    case SB_PAGEUP:
        value = value < kMostTranslucent ? value + 1 : kMostTranslucent;
        break;
    case SB_LINEDOWN:
    case SB_PAGEDOWN:
        value = value > 0 ? value - 1 : 0;
        break;
    case SB_THUMBPOSITION:
        // The position is turned back into a value: a thumb dropped at 55 gives 200.
        value = std::abs(kMostTranslucent - thumb);
        break;
    default:
        return;
    }
    HWND bar = GetDlgItem(panel, IDC_ACCESSORY_TRANSLUCENCY);
    SetScrollPos(bar, SB_CTL, kMostTranslucent - value, TRUE);
    // Windows keeps a scroll position within the bar's range, so reading it back gives the value
    // the bar really shows.
    value = std::abs(kMostTranslucent - GetScrollPos(bar, SB_CTL));
    ShowTranslucency(panel, value);
    const float translucency = (float)value;
    const int changed = EditSelectedAccessories([translucency](PlanObject* accessory, OpeningRecord*) {
        accessory->Params[kAccessoryTranslucencyParam] = translucency;
        return true;
    });
    // With no accessory changed there is no undo step and no 3D refresh, though the tool's value
    // has moved.
    if (changed > 0) {
        StoreUndoState(GetLocalizedString("Accessory Transparency"));
        g_App.sceneStale = 1;
        Invalidate3DView();
    }
    // The undo step was stored above under its own name, so no caption is passed here.
    FinishPanelEdit(nullptr);
}

// Each accessory toggles its own state, so a mixed selection stays mixed. Any optionA other than 1
// becomes 1, and any nonzero flip becomes 0.
void Flip(bool upright) {
    EditSelectedAccessories([upright](PlanObject*, OpeningRecord* r) {
        if (upright) {
            r->optionA = r->optionA == 1 ? 0 : 1;
        } else {
            r->flip = r->flip ? 0 : 1;
        }
        return true;
    });
    FinishPanelEdit(upright ? "Flip Accessory Vertically" : "Flip Accessory Horizontally");
}

INT_PTR CALLBACK AccessoryPanelProc(HWND panel, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_INITDIALOG: {
        INT_PTR result = 0;
        HandlePanelWindowMessage(panel, message, wParam, lParam, &result);
        SetPanelButtonPicture(panel, IDC_ACCESSORY_FLIP_ACROSS, kFlipAcrossPicture, false);
        SetPanelButtonPicture(panel, IDC_ACCESSORY_FLIP_UPRIGHT, kFlipUprightPicture, false);
        return result;
    }
    case WM_VSCROLL:
        // lParam is null when the scroll comes from a window's own bar and not from a control. The
        // document and floor are checked here because this message is handled before
        // PanelCommandSettings.
        if (lParam && GetDlgCtrlID((HWND)lParam) == IDC_ACCESSORY_TRANSLUCENCY && g_App.currentDocument &&
            g_App.currentDocument->activeLayer) {
            ScrollTranslucency(panel, LOWORD(wParam), (short)HIWORD(wParam));
        }
        return TRUE;
    default:
        break;
    }
    INT_PTR result = 0;
    DesignSettings* s = PanelCommandSettings(panel, message, wParam, lParam, &result);
    if (!s) {
        return result;
    }
    const int16_t id = (int16_t)LOWORD(wParam);
    const int16_t code = (int16_t)HIWORD(wParam);
    if (const SizeField* field = FieldOf(id)) {
        // The value is applied only when the notification handler returns true; other
        // notifications from the field end here.
        if (HandlePanelEditNotify(panel, id, code, s, kPanelLengthField)) {
            ApplyField(panel, *field, s);
        }
        return TRUE;
    }
    if (code != BN_CLICKED) {
        return TRUE;
    }
    if (id == IDC_ACCESSORY_FLIP_ACROSS || id == IDC_ACCESSORY_FLIP_UPRIGHT) {
        Flip(id == IDC_ACCESSORY_FLIP_UPRIGHT);
    } else if (id == IDC_ACCESSORY_AUTOSIZE) {
        // Ticking the box only sets the flag and moves the focus to the plan; no accessory is
        // resized at this point.
        g_AccessorySettings.autoSize = IsDlgButtonChecked(panel, IDC_ACCESSORY_AUTOSIZE) == BST_CHECKED ? 1 : 0;
        FocusPlanView();
    }
    return TRUE;
}

} // namespace

HWND CreateAccessoryPanel() {
    return CreatePanelDialog(MAKEINTRESOURCEA(IDD_ACCESSORY_PANEL), AccessoryPanelProc);
}

void FillAccessoryPanel(HWND panel, PlanObject* accessory, bool first) {
    const DesignSettings* s = g_App.currentDocument ? g_App.currentDocument->settings : nullptr;
    if (!panel || !s) {
        return;
    }
    const OpeningRecord* record =
        accessory && accessory->Kind == ObjectKind::Accessory ? OpeningRecordOf(accessory) : nullptr;
    // Brings the panel to the top without moving, resizing or activating it.
    SetWindowPos(panel, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    // Each fill turns AutoSize off, in the setting and in the box together, so the two cannot
    // disagree.
    g_AccessorySettings.autoSize = 0;
    CheckDlgButton(panel, IDC_ACCESSORY_AUTOSIZE, BST_UNCHECKED);
    if (record) {
        SetLengthFieldIfChanged(IDC_ACCESSORY_WIDTH, DisplayUnitsToPlan(record->width, s, false), s, panel, first);
        SetLengthFieldIfChanged(IDC_ACCESSORY_HEIGHT, DisplayUnitsToPlan(record->height, s, false), s, panel, first);
        // The wall offset is stored in plan units already, so unlike its neighbours it is shown
        // without conversion.
        SetLengthFieldIfChanged(IDC_ACCESSORY_WALL_OFFSET, record->swingOrOffset, s, panel, first);
        SetLengthFieldIfChanged(IDC_ACCESSORY_ELEVATION, DisplayUnitsToPlan(record->elevation, s, false), s, panel,
                                first);
        // The slider steps on from what it shows, so it takes the accessory's value.
        const int32_t translucency = (int32_t)accessory->Params[kAccessoryTranslucencyParam];
        // Clamped so that the bar position and percentage stay in range: -5 becomes 0 and 300
        // becomes 255.
        g_AccessorySettings.translucency =
            translucency < 0 ? 0 : (translucency > kMostTranslucent ? kMostTranslucent : translucency);
    }
    // Without an accessory record this shows the tool's own translucency, and the length fields
    // keep their text.
    ShowTranslucency(panel, g_AccessorySettings.translucency);
    FocusPlanView();
}
