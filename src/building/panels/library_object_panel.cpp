// The library objects' panel (3038): each selected instance sized by value or by per cent along
// one of its own axes, turned to an angle, with or without a shadow, its surfaces smoothed or not.
// An instance is a library object's outermost group (or the object when it is not grouped), which
// holds its angle (Params[4]), its no-shadow flag (accent colour's second channel, 1 = none) and
// whether its surfaces are drawn faceted (SpareValue 1), as the workshop objects' groups do.
#include <cstdio>
#include <vector>

#include "building/panels/panel_entries.h"
#include "building/panels/panel_fields.h"
#include "building/panels/panel_ids.h"
#include "core/app/app_state.h"
#include "core/base/language.h"
#include "core/edits/selection.h"
#include "core/geometry/object_sizes.h"
#include "core/ids/object_kinds.h"
#include "core/ids/object_subkinds.h"
#include "core/needs/needs_panels.h"
#include "core/needs/needs_plan_view.h"
#include "core/needs/needs_scene.h"
#include "core/records/document.h"
#include "core/records/groups.h"
#include "core/records/layers.h"
#include "core/records/meshes.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/units/plan_units.h"
#include "core/win32/dialog_fields.h"
#include "io/undo_ring.h"

PlanObject* g_LibraryGroupShown = nullptr;

namespace {

constexpr int kAngleValue = 4;
constexpr float kLeastSize = 0.01f;
constexpr float kMostSize = 10000.0f;

// A top-level object that is a library object's instance: a group whose first member is a library
// object (not a workshop object's or a cabinet's), or an ungrouped library object.
bool IsLibraryInstance(const PlanObject* obj) {
    if (obj->Kind == ObjectKind::LibraryObject) {
        return true;
    }
    return obj->Kind == ObjectKind::Group && obj->FirstChild && obj->FirstChild->Kind == ObjectKind::LibraryObject &&
           !IsCustomObjectGroup(obj) && obj->Subkind != kSubkindCabinetGroup && obj->Subkind != kSubkindApplianceGroup;
}

std::vector<PlanObject*> SelectedInstances() {
    std::vector<PlanObject*> found;
    Layer* floor = g_App.currentDocument->activeLayer;
    for (PlanObject* obj = floor->FirstObject; obj; obj = obj->Next) {
        if (IsLibraryInstance(obj) && IsObjectSelected(obj)) {
            found.push_back(obj);
        }
    }
    return found;
}

struct SizeField {
    int16_t id;
    bool percent;
    int axis;                    // 0 width, 1 height, 2 depth
    const char* caption;
};
const SizeField kSizeFields[] = {
    {IDC_LIBRARY_WIDTH, false, 0, "Workshop Object Width"},
    {IDC_LIBRARY_HEIGHT, false, 1, "Workshop Object Height"},
    {IDC_LIBRARY_DEPTH, false, 2, "Workshop Object Depth"},
    {IDC_LIBRARY_WIDTH_PERCENT, true, 0, "Workshop Object Width"},
    {IDC_LIBRARY_HEIGHT_PERCENT, true, 1, "Workshop Object Height"},
    {IDC_LIBRARY_DEPTH_PERCENT, true, 2, "Workshop Object Depth"},
};

// After a change the panel is filled again: the sizes show the new size, the per cents 100.00.
void FinishChange(int changed, const char* caption) {
    FinishPanelEdit(nullptr);
    if (changed > 0) {
        StoreUndoState(GetLocalizedString(caption));
        g_App.view3DFrameStale = 1;
        UpdatePropertyPanel(1);
    }
}

void ApplySize(HWND panel, const SizeField& field) {
    const float value =
        field.percent ? GetDialogItemFloat(panel, field.id) : ParseLengthFromDialogItem(panel, field.id);
    if (!(value > kLeastSize && value < kMostSize)) {
        RejectPanelEntry(panel, field.id);
        return;
    }
    int changed = 0;
    for (PlanObject* instance : SelectedInstances()) {
        ResizeObject(instance, field.percent ? 1 : 0, value, value, value, field.axis == 0, field.axis == 1,
                     field.axis == 2);
        changed++;
    }
    FinishChange(changed, field.caption);
}

void ApplyAngle(HWND panel) {
    const float angle = ParseAngleFromDialogItem(panel, IDC_LIBRARY_ANGLE, false);
    int changed = 0;
    for (PlanObject* instance : SelectedInstances()) {
        // Turned back first, so it ends at the angle however often the same angle is typed.
        if (instance->Params[kAngleValue] != 0.0f) {
            RotateObjectAboutCentre(instance, -instance->Params[kAngleValue]);
        }
        if (angle != 0.0f) {
            RotateObjectAboutCentre(instance, angle);
        }
        changed++;
    }
    FinishChange(changed, "Workshop Object Angle");
}

void ApplyShadow(HWND panel) {
    const bool on = IsDlgButtonChecked(panel, IDC_LIBRARY_SHADOW) == BST_CHECKED;
    CheckDlgButton(panel, IDC_LIBRARY_SHADOW, on ? BST_CHECKED : BST_UNCHECKED);
    const uint16_t none = on ? 0 : 1;
    int changed = 0;
    for (PlanObject* instance : SelectedInstances()) {
        instance->AccentColour.Green = none;
        if (instance->Kind == ObjectKind::Group) {
            instance->FirstChild->AccentColour.Green = none;
        }
        RefreshObject3D(instance);
        changed++;
    }
    RedrawDesignViews();
    FocusPlanView();
    if (changed > 0) {
        StoreUndoState(GetLocalizedString("Workshop Shadow"));
    }
}

// The 3D records take the choice when they are next built.
void ApplySmooth(HWND panel) {
    const int32_t faceted = IsDlgButtonChecked(panel, IDC_LIBRARY_SMOOTH) == BST_CHECKED ? 0 : 1;
    int changed = 0;
    for (PlanObject* instance : SelectedInstances()) {
        if (instance->Kind == ObjectKind::Group) {
            instance->SpareValue = faceted;
            changed++;
        }
    }
    FocusPlanView();
    if (changed > 0) {
        StoreUndoState(GetLocalizedString("Workshop Shadow"));
    }
}

INT_PTR CALLBACK LibraryObjectPanelProc(HWND panel, UINT message, WPARAM wParam, LPARAM lParam) {
    INT_PTR result = 0;
    DesignSettings* s = PanelCommandSettings(panel, message, wParam, lParam, &result);
    if (!s) {
        return result;
    }
    const int16_t id = (int16_t)LOWORD(wParam);
    const int16_t code = (int16_t)HIWORD(wParam);
    for (const SizeField& field : kSizeFields) {
        if (field.id == id) {
            // Per cents are plain numbers: the field keeps what was typed.
            if (HandlePanelEditNotify(panel, id, code, s, field.percent ? 0 : kPanelLengthField)) {
                ApplySize(panel, field);
            }
            return TRUE;
        }
    }
    if (id == IDC_LIBRARY_ANGLE) {
        if (HandlePanelEditNotify(panel, id, code, s, kPanelAngleField)) {
            ApplyAngle(panel);
        }
    } else if (id == IDC_LIBRARY_SHADOW && code == BN_CLICKED) {
        ApplyShadow(panel);
    } else if (id == IDC_LIBRARY_SMOOTH && code == BN_CLICKED) {
        ApplySmooth(panel);
    }
    return TRUE;
}

} // namespace

HWND CreateLibraryObjectPanel() {
    return CreatePanelDialog(MAKEINTRESOURCEA(IDD_LIBRARY_OBJECT_PANEL), LibraryObjectPanelProc);
}

void FillLibraryObjectPanel(HWND panel, PlanObject* obj, bool first) {
    const DesignSettings* s = g_App.currentDocument ? g_App.currentDocument->settings : nullptr;
    if (!panel || !s || !obj || obj->Kind != ObjectKind::LibraryObject) {
        return;
    }
    PlanObject* instance = GetRootObject(obj);
    g_LibraryGroupShown = instance;
    // A group is shown once, for its first member.
    if (instance->Kind == ObjectKind::Group && instance->FirstChild != obj) {
        return;
    }
    float width = 0.0f, height = 0.0f, depth = 0.0f;
    GetUnrotatedObjectSize(instance, &width, &height, &depth);
    SetLengthFieldIfChanged(IDC_LIBRARY_WIDTH, DisplayUnitsToPlan(width, s, false), s, panel, first);
    SetLengthFieldIfChanged(IDC_LIBRARY_HEIGHT, DisplayUnitsToPlan(height, s, false), s, panel, first);
    SetLengthFieldIfChanged(IDC_LIBRARY_DEPTH, DisplayUnitsToPlan(depth, s, false), s, panel, first);
    for (int16_t id : {IDC_LIBRARY_WIDTH_PERCENT, IDC_LIBRARY_HEIGHT_PERCENT, IDC_LIBRARY_DEPTH_PERCENT}) {
        SetDlgItemTextA(panel, id, "100.00");
    }
    // A full turn is no turn.
    if (instance->Params[kAngleValue] == 360.0f) {
        instance->Params[kAngleValue] = 0.0f;
    }
    SetAngleFieldIfChanged(IDC_LIBRARY_ANGLE, instance->Params[kAngleValue], s, panel, first);
    CheckDlgButton(panel, IDC_LIBRARY_SHADOW, instance->AccentColour.Green != 1 ? BST_CHECKED : BST_UNCHECKED);
    ShowPanelItem(panel, IDC_LIBRARY_SMOOTH, true);
    CheckDlgButton(panel, IDC_LIBRARY_SMOOTH, instance->SpareValue == 1 ? BST_UNCHECKED : BST_CHECKED);
    FocusPlanView();
}
