// The roof panel.
#include "building/panels/roof_panel.h"

#include <cmath>

#include "building/panels/panel_entries.h"
#include "building/panels/panel_fields.h"
#include "building/panels/panel_ids.h"
#include "building/roofs/roof_regeneration.h"
#include "core/app/app_state.h"
#include "core/base/language.h"
#include "core/edits/selection.h"
#include "core/ids/object_kinds.h"
#include "core/needs/needs_plan_view.h"
#include "core/needs/needs_scene.h"
#include "core/needs/needs_shell.h"
#include "core/records/document.h"
#include "core/records/layers.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/units/measurement.h"
#include "core/win32/dialog_fields.h"

namespace {

constexpr int kPresets = 5;
const float kImperialPitches[kPresets] = {4.0f, 6.0f, 8.0f, 10.0f, 12.0f};
const float kMetricPitches[kPresets] = {2.4f, 4.8f, 7.2f, 9.6f, 12.0f};
const char* const kImperialLabels[kPresets] = {" 4 : 12", " 6 : 12", " 8 : 12", "10 : 12", "12 : 12"};
const char* const kMetricLabels[kPresets] = {" 2 : 10", " 4 : 10", " 6 : 10", " 8 : 10", "10 : 10"};
// The steepest pitch a roof takes, and the steepest angle typed.
constexpr float kMostPitch = 1000.0f;
constexpr float kMostAngle = 89.3125f;

bool IsMetric(const DesignSettings* s) {
    return s->UnitSystem != kUnitSystemImperial;
}

// The design keeps the pitch of new roofs in RoofPitch and the custom pitch the Custom radio
// stands for in the value beside it, RoofOverhang.
float CustomPitch(const DesignSettings* s) {
    return s->RoofOverhang;
}

Layer* CurrentFloor() {
    return g_App.currentDocument ? g_App.currentDocument->activeLayer : nullptr;
}

void WriteLabels(HWND panel, const DesignSettings* s) {
    for (int i = 0; i < kPresets; i++) {
        SetDlgItemTextA(panel, IDC_ROOF_FIRST_PRESET + i, (IsMetric(s) ? kMetricLabels : kImperialLabels)[i]);
    }
    SetDlgItemTextA(panel, IDC_ROOF_CUSTOM_RUN, IsMetric(s) ? ": 10" : ": 12");
}

void CheckRadio(HWND panel, int16_t radio) {
    CheckDialogRadio(panel, radio, IDC_ROOF_FIRST_PRESET, IDC_ROOF_CUSTOM);
}

int16_t CheckedRadio(HWND panel) {
    for (int16_t id = IDC_ROOF_FIRST_PRESET; id <= IDC_ROOF_CUSTOM; id++) {
        if (IsDlgButtonChecked(panel, id) == BST_CHECKED) {
            return id;
        }
    }
    return 0;
}

// Every selected roof of the current floor gets the pitch and is built again.
void SetSelectedRoofsPitch(float pitch) {
    for (PlanObject* obj = CurrentFloor() ? CurrentFloor()->FirstObject : nullptr; obj; obj = obj->Next) {
        if (obj->Kind == ObjectKind::Roof && IsObjectSelected(obj)) {
            obj->LineWidth = pitch;
            RegenerateRoof(obj);
            RefreshObject3D(obj);
        }
    }
}

void ApplyRadio(HWND panel, int16_t radio, DesignSettings* s) {
    CheckRadio(panel, radio);
    const float pitch = radio == IDC_ROOF_CUSTOM ? ParseSmallLengthFromDialogItem(panel, IDC_ROOF_CUSTOM_PITCH)
                                                 : RoofPresetPitch(radio, IsMetric(s));
    // A pitch out of range (a custom field typed wrong) is not taken, not even as the default.
    if (!(pitch >= 0.0f && pitch <= kMostPitch)) {
        return;
    }
    s->RoofPitch = pitch;
    SetDialogItemSlope(panel, IDC_ROOF_PITCH_ANGLE, pitch, false);
    SetSelectedRoofsPitch(pitch);
    FinishPanelEdit("Roof Pitch");
}

void ApplyCustomPitch(HWND panel, DesignSettings* s) {
    const float pitch = ParseSmallLengthFromDialogItem(panel, IDC_ROOF_CUSTOM_PITCH);
    if (!(pitch >= 0.0f && pitch <= kMostPitch)) {
        RejectPanelEntry(panel, IDC_ROOF_CUSTOM_PITCH);
        return;
    }
    SetSelectedRoofsPitch(pitch);
    SetDialogItemSlope(panel, IDC_ROOF_PITCH_ANGLE, pitch, false);
    s->RoofPitch = pitch;
    s->RoofOverhang = pitch;
    FinishPanelEdit("Custom Roof Pitch");
}

void ApplyAngle(HWND panel, DesignSettings* s) {
    const float angle = ParseAngleFromDialogItem(panel, IDC_ROOF_PITCH_ANGLE, false);
    if (!(angle >= 0.0f && angle <= kMostAngle)) {
        RejectPanelEntry(panel, IDC_ROOF_PITCH_ANGLE);
        return;
    }
    const float pitch = PitchFromAngle(angle);
    SetSelectedRoofsPitch(pitch);
    s->RoofPitch = pitch;
    const int16_t radio = RoofPresetRadio(pitch, IsMetric(s));
    if (radio == IDC_ROOF_CUSTOM) {
        s->RoofOverhang = pitch;
        SetDialogItemSmallLength(panel, IDC_ROOF_CUSTOM_PITCH, pitch, false);
    }
    CheckRadio(panel, radio);
    // The step keeps the new default pitch with the roofs.
    FinishPanelEdit("Roof Pitch");
}

INT_PTR CALLBACK RoofPanelProc(HWND panel, UINT message, WPARAM wParam, LPARAM lParam) {
    INT_PTR result = 0;
    DesignSettings* s = PanelCommandSettings(panel, message, wParam, lParam, &result);
    if (!s) {
        return result;
    }
    const int16_t id = (int16_t)LOWORD(wParam);
    const int16_t code = (int16_t)HIWORD(wParam);
    if (id == IDC_ROOF_CUSTOM_PITCH) {
        if (code == EN_UPDATE && GetFocus() == GetDlgItem(panel, id)) {
            CheckRadio(panel, IDC_ROOF_CUSTOM);
        }
        if (HandlePanelEditNotify(panel, id, code, s, kPanelSmallLengthField)) {
            ApplyCustomPitch(panel, s);
        }
        return TRUE;
    }
    if (id == IDC_ROOF_PITCH_ANGLE) {
        if (HandlePanelEditNotify(panel, id, code, s, kPanelAngleField)) {
            ApplyAngle(panel, s);
        }
        return TRUE;
    }
    if (code == BN_CLICKED && id >= IDC_ROOF_FIRST_PRESET && id <= IDC_ROOF_CUSTOM) {
        ApplyRadio(panel, id, s);
    }
    return TRUE;
}

} // namespace

float RoofPresetPitch(int16_t radio, bool metric) {
    const int i = radio - IDC_ROOF_FIRST_PRESET;
    if (i < 0 || i >= kPresets) {
        return 0.0f;
    }
    return (metric ? kMetricPitches : kImperialPitches)[i];
}

int16_t RoofPresetRadio(float pitch, bool metric) {
    for (int i = 0; i < kPresets; i++) {
        if ((metric ? kMetricPitches : kImperialPitches)[i] == pitch) {
            return (int16_t)(IDC_ROOF_FIRST_PRESET + i);
        }
    }
    return IDC_ROOF_CUSTOM;
}

HWND CreateRoofPanel() {
    return CreateDialogParamA(g_App.resourceModule, MAKEINTRESOURCEA(IDD_ROOF_PANEL), ContentListWindow(),
                              RoofPanelProc, 0);
}

void FillRoofPanel(HWND panel, PlanObject* obj, bool first) {
    DesignSettings* s = g_App.currentDocument ? g_App.currentDocument->settings : nullptr;
    if (!panel || !s) {
        return;
    }
    const bool metric = IsMetric(s);
    WriteLabels(panel, s);
    if (obj && obj->Kind == ObjectKind::Roof) {
        const float pitch = obj->LineWidth;
        const int16_t radio = RoofPresetRadio(pitch, metric);
        const float custom = radio == IDC_ROOF_CUSTOM ? pitch : CustomPitch(s);
        if (first) {
            SetDialogItemSmallLength(panel, IDC_ROOF_CUSTOM_PITCH, custom, true);
            SetDialogItemSlope(panel, IDC_ROOF_PITCH_ANGLE, pitch, true);
            CheckRadio(panel, radio);
        } else {
            char text[kPanelFieldTextLimit] = {};
            GetDlgItemTextA(panel, IDC_ROOF_CUSTOM_PITCH, text, sizeof text);
            if (!text[0] || ParseSmallLengthFromDialogItem(panel, IDC_ROOF_CUSTOM_PITCH) != custom) {
                SetDlgItemTextA(panel, IDC_ROOF_CUSTOM_PITCH, "");
                SetDlgItemTextA(panel, IDC_ROOF_PITCH_ANGLE, "");
            } else {
                SetDialogItemSmallLength(panel, IDC_ROOF_CUSTOM_PITCH, custom, true);
                SetDialogItemSlope(panel, IDC_ROOF_PITCH_ANGLE, pitch, true);
            }
            if (CheckedRadio(panel) != radio) {
                CheckRadio(panel, 0);
            }
        }
    } else if (!obj) {
        const float pitch = s->RoofPitch;
        const int16_t radio = RoofPresetRadio(pitch, metric);
        float shown = CustomPitch(s);
        if (metric && radio == IDC_ROOF_CUSTOM &&
            (pitch == 4.0f || pitch == 6.0f || pitch == 8.0f || pitch == 10.0f)) {
            shown = pitch;
        }
        SetDialogItemSmallLength(panel, IDC_ROOF_CUSTOM_PITCH, shown, false);
        SetDialogItemSlope(panel, IDC_ROOF_PITCH_ANGLE, radio == IDC_ROOF_CUSTOM ? CustomPitch(s) : pitch, false);
        CheckRadio(panel, radio);
    }
    FocusPlanView();
}
