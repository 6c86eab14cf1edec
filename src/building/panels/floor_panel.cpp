// The floor panel.
#include "building/panels/floor_panel.h"

#include <cmath>
#include <cstdio>
#include <initializer_list>

#include "building/generation/child_regeneration.h"
#include "building/panels/panel_entries.h"
#include "building/panels/panel_fields.h"
#include "building/panels/panel_ids.h"
#include "building/panels/stair_panels.h"
#include "core/app/app_state.h"
#include "core/base/language.h"
#include "core/edits/selection.h"
#include "core/geometry/outline_area.h"
#include "core/ids/object_kinds.h"
#include "core/ids/tool_ids.h"
#include "core/needs/needs_plan_view.h"
#include "core/needs/needs_scene.h"
#include "core/needs/needs_shell.h"
#include "core/records/document.h"
#include "core/records/layers.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/win32/dialog_fields.h"
#include "io/undo_ring.h"

namespace {

// A bit of IntParams[0]. The word may hold other bits, so it is set and cleared by mask.
constexpr int32_t kAutoDimension = 0x1;

// The three kinds the panel tells apart, each with its caption and its default thickness.
enum FloorKind { kFlooring, kPatio, kDeckCutout, kFloorKinds };
// The thickness is a pointer to a member, so one row can both read and write its default through
// whichever settings object is at hand.
struct FloorKindInfo {
    const char* caption;
    const char* undoCaption;
    float DesignSettings::*thickness;
};
// Indexed by FloorKind, so the rows must stay in the order of the enum.
const FloorKindInfo kFloorKindInfo[kFloorKinds] = {
    {"Flooring", "Flooring Thickness", &DesignSettings::FloorThickness},
    {"Patio", "Patio Thickness", &DesignSettings::FloorValue},
    {"Deck", "Deck Cutout Thickness", &DesignSettings::DeckHeight},
};

// The kinds met since the last fill with `first` set. It outlives a single FillFloorPanel call
// because the objects of a selection arrive one call at a time.
bool g_seen[kFloorKinds] = {};

// Flooring is the fallback: a cutout that is not a deck cutout lands there too, and so shares the
// caption and default of flooring.
FloorKind KindOf(const PlanObject* obj) {
    if (obj->Kind == ObjectKind::Cutout && obj->Subkind == kSubkindDeckCutout) {
        return kDeckCutout;
    }
    return obj->Kind == ObjectKind::Floor && obj->Subkind == kSubkindPatio ? kPatio : kFlooring;
}

bool IsFloorOrCutout(const PlanObject* obj) {
    return obj->Kind == ObjectKind::Floor || obj->Kind == ObjectKind::Cutout;
}

Layer* CurrentFloor() {
    return g_App.currentDocument ? g_App.currentDocument->activeLayer : nullptr;
}

// Runs `edit` on each selected floor or cutout of the current floor, in list order. Next is read
// after the call, so `edit` must not delete or unlink its object.
template <typename Edit>
void EditSelected(Edit edit) {
    for (PlanObject* obj = CurrentFloor() ? CurrentFloor()->FirstObject : nullptr; obj; obj = obj->Next) {
        if (IsFloorOrCutout(obj) && IsObjectSelected(obj)) {
            edit(obj);
        }
    }
}

// Writes the thickness to the selected objects, then to the default of each kind found among them.
// A rejected entry leaves all of these untouched.
void ApplyThickness(HWND panel, DesignSettings* s) {
    const float value = ParseLengthFromDialogItem(panel, IDC_FLOOR_THICKNESS);
    // Exactly 10000 is refused, and so is a NaN, since the negated test needs both comparisons to
    // hold.
    if (!((double)value > 0.01 && (double)value < 10000)) {
        RejectPanelEntry(panel, IDC_FLOOR_THICKNESS);
        return;
    }
    bool changed[kFloorKinds] = {};
    EditSelected([value, &changed](PlanObject* obj) {
        // The new thickness is stored first, so that the strips and the 3D object are rebuilt with
        // it in place.
        obj->Params[2] = value;
        RegenerateSideStrips(obj);
        RefreshObject3D(obj);
        changed[KindOf(obj)] = true;
    });
    // One kind gives its own undo caption, several give a common one. With flooring and a patio
    // selected, an entry of 4 sets FloorThickness and FloorValue to 4, `kinds` reaches 2 and the
    // caption is "Thickness".
    int kinds = 0;
    const char* caption = nullptr;
    for (int k = 0; k < kFloorKinds; k++) {
        if (changed[k]) {
            s->*kFloorKindInfo[k].thickness = value;
            caption = kFloorKindInfo[k].undoCaption;
            kinds++;
        }
    }
    FinishPanelEdit(kinds == 0 ? nullptr : kinds > 1 ? "Thickness" : caption);
}

// The area is worked out when asked for and does not follow later edits by itself; the next
// FillFloorPanel hides the readout again.
void ShowArea(HWND panel, const DesignSettings* s) {
    char text[64];
    FormatFloorArea(SelectedFloorArea(CurrentFloor()), s->UnitSystem == kUnitSystemMetric, text, sizeof text);
    SetDlgItemTextA(panel, IDC_FLOOR_AREA, text);
    ShowPanelItem(panel, IDC_FLOOR_AREA_LABEL, true);
    ShowPanelItem(panel, IDC_FLOOR_AREA, true);
}

void ApplyAutoDimensions(HWND panel) {
    const bool on = IsDlgButtonChecked(panel, IDC_FLOOR_AUTO_DIM) == BST_CHECKED;
    bool any = false;
    EditSelected([on, &any](PlanObject* obj) {
        const int32_t before = obj->IntParams[0];
        // Only the one bit moves: a word of 5 becomes 4 when the box is cleared, and 4 becomes 5
        // when it is checked.
        obj->IntParams[0] = on ? (before | kAutoDimension) : (before & ~kAutoDimension);
        any = any || obj->IntParams[0] != before;
    });
    if (any) {
        RedrawDesignViews();
    }
    FocusPlanView();
    StoreUndoState(GetLocalizedString("Floor Auto-Dimensions"));
}

// Shared window messages go first, then the reflectivity slider, then the commands. Past the
// settings test, both the settings and the current floor are known to exist.
INT_PTR CALLBACK FloorPanelProc(HWND panel, UINT message, WPARAM wParam, LPARAM lParam) {
    INT_PTR result = 0;
    if (HandlePanelWindowMessage(panel, message, wParam, lParam, &result)) {
        return result;
    }
    DesignSettings* s = g_App.currentDocument ? g_App.currentDocument->settings : nullptr;
    if (!s || !CurrentFloor()) {
        return FALSE;
    }
    if (message == WM_HSCROLL) {
        const int32_t value = ScrollReflectivity(panel, wParam);
        // A negative value means there is no reflectivity to apply.
        if (value >= 0) {
            EditSelected([value](PlanObject* obj) {
                // EditSelected also visits cutouts, but reflectivity belongs to floors alone, as
                // in FillFloorPanel, which shows the slider group just for them.
                if (obj->Kind == ObjectKind::Floor) {
                    obj->Reflectivity = (float)value;
                }
            });
        }
        return TRUE;
    }
    if (message != WM_COMMAND) {
        return FALSE;
    }
    const int16_t id = (int16_t)LOWORD(wParam);
    const int16_t code = (int16_t)HIWORD(wParam);
    if (id == IDC_FLOOR_THICKNESS) {
        if (HandlePanelEditNotify(panel, id, code, s, kPanelLengthField)) {
            ApplyThickness(panel, s);
        }
        return TRUE;
    }
    // The thickness field has been handled above, so what remains are buttons, and their other
    // notifications are swallowed here.
    if (code != BN_CLICKED) {
        return TRUE;
    }
    switch (id) {
    case IDC_FLOOR_CALC_AREA:
        ShowArea(panel, s);
        break;
    case IDC_FLOOR_AUTO_DIM:
        ApplyAutoDimensions(panel);
        break;
    case IDC_CURVE_ADJUST:
    case IDC_CURVE_STRAIGHTEN:
        SendCurveCommand(id);
        break;
    default:
        break;
    }
    return TRUE;
}

} // namespace

// Selected floors of 200 and 50 with a selected cutout of 30 give 220. A cutout selected alone
// gives a negative sum, and a null floor gives 0.
float SelectedFloorArea(const Layer* floor) {
    float sum = 0.0f;
    for (const PlanObject* obj = floor ? floor->FirstObject : nullptr; obj; obj = obj->Next) {
        if (!IsFloorOrCutout(obj) || !IsObjectSelected(obj)) {
            continue;
        }
        const float area = ComputeObjectArea(obj);
        if (area > 0.0f) {
            sum += obj->Kind == ObjectKind::Cutout ? -area : area;
        }
    }
    return sum;
}

// An area of 120.5 reads as 121. The format string itself goes through GetLocalizedString, so a
// translation must keep exactly one %ld to match the long passed here. snprintf cuts a text that
// is too long for `size` and still terminates it.
void FormatFloorArea(float area, bool metric, char* text, int size) {
    const long whole = std::lround(area);
    snprintf(text, (size_t)size, GetLocalizedString(metric ? "%ld sq.m.(\xB1)" : "%ld sq.ft.(\xB1)"), whole);
}

HWND CreateFloorPanel() {
    return CreatePanelDialog("PROP_FLOOR", FloorPanelProc);
}

// Called with an object to show it, with `first` set for the one that starts a selection, or with
// null to show the defaults for the current tool.
void FillFloorPanel(HWND panel, PlanObject* obj, bool first) {
    const DesignSettings* s = g_App.currentDocument ? g_App.currentDocument->settings : nullptr;
    if (!panel || !s) {
        return;
    }
    // Everything that depends on the object is hidden first, so an object of another kind leaves
    // these controls hidden and an old area does not stay on view.
    for (int16_t id : {IDC_FLOOR_AREA_LABEL, IDC_FLOOR_AREA, IDC_FLOOR_AUTO_DIM, IDC_CURVE_ADJUST,
                       IDC_CURVE_STRAIGHTEN, IDC_CURVE_GROUP}) {
        ShowPanelItem(panel, id, false);
    }
    ShowReflectivityGroup(panel, false);
    if (obj && IsFloorOrCutout(obj)) {
        // The area label and readout are left out of this list: they appear only once ShowArea has
        // a figure for them.
        for (int16_t id : {IDC_FLOOR_CALC_AREA, IDC_FLOOR_AUTO_DIM, IDC_CURVE_ADJUST, IDC_CURVE_STRAIGHTEN,
                           IDC_CURVE_GROUP}) {
            ShowPanelItem(panel, id, true);
        }
        if (obj->Kind == ObjectKind::Floor) {
            ShowReflectivityGroup(panel, true);
            ShowReflectivity(panel, obj->Reflectivity, first);
        }
        // A new selection starts its count of kinds afresh; otherwise kinds from the previous one
        // would blank the caption.
        if (first) {
            for (bool& seen : g_seen) {
                seen = false;
            }
        }
        const FloorKind kind = KindOf(obj);
        g_seen[kind] = true;
        // Flooring followed by a patio makes 2, and the group caption goes blank because neither
        // name fits both. Two patios still count as 1 and keep "Patio".
        const int seenKinds = (int)g_seen[kFlooring] + (int)g_seen[kPatio] + (int)g_seen[kDeckCutout];
        SetDlgItemTextA(panel, IDC_FLOOR_GROUP, seenKinds > 1 ? "" : GetLocalizedString(kFloorKindInfo[kind].caption));
        SetLengthFieldIfChanged(IDC_FLOOR_THICKNESS, obj->Params[2], s, panel, first);
        SetCheckIfShared(panel, IDC_FLOOR_AUTO_DIM, (obj->IntParams[0] & kAutoDimension) != 0, first);
    } else if (!obj) {
        ShowPanelItem(panel, IDC_FLOOR_CALC_AREA, false);
        // With no object the tool in use picks the kind, so the patio tool shows the "Patio"
        // caption with the patio default; tools other than these two show flooring.
        const FloorKind kind = g_App.currentToolId == kDeckCutoutTool ? kDeckCutout
                               : g_App.currentToolId == kPatioTool   ? kPatio
                                                                      : kFlooring;
        SetDlgItemTextA(panel, IDC_FLOOR_GROUP, GetLocalizedString(kFloorKindInfo[kind].caption));
        SetDialogItemLength(panel, IDC_FLOOR_THICKNESS, s->*kFloorKindInfo[kind].thickness, false);
    }
    FocusPlanView();
}
