// The roof panel and the freehand roof panel: one set of pitch controls, which the freehand panel
// extends by the height reference of its roofs.
#include "building/panels/roof_panel.h"

#include <cmath>

#include "building/panels/panel_entries.h"
#include "building/panels/panel_fields.h"
#include "building/panels/panel_ids.h"
#include "building/roofs/roof_plane_regeneration.h"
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
#include "core/records/object_lookups.h"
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

// Whether the panel is the freehand roof panel: only it has the height reference buttons.
bool IsFreehandPanel(HWND panel) {
    return GetDlgItem(panel, IDC_ROOF_BASE) != nullptr;
}

// The kind of roof the panel edits.
int16_t RoofKindOf(HWND panel) {
    return IsFreehandPanel(panel) ? ObjectKind::FreehandRoof : ObjectKind::Roof;
}

// A freehand roof's plane and slope arrow are built again; a drag roof's faces.
void RebuildRoof(PlanObject* roof) {
    if (roof->Kind == ObjectKind::FreehandRoof) {
        RegenerateRoofAttachments(roof);
    } else {
        RegenerateRoof(roof);
    }
    RefreshObject3D(roof);
}

// Every selected roof of the panel's kind on the current floor gets the pitch and is built again;
// a freehand roof's slope arrow takes the pitch with it.
void SetSelectedRoofsPitch(HWND panel, float pitch) {
    const int16_t kind = RoofKindOf(panel);
    for (PlanObject* obj = CurrentFloor() ? CurrentFloor()->FirstObject : nullptr; obj; obj = obj->Next) {
        if (obj->Kind == kind && IsObjectSelected(obj)) {
            obj->LineWidth = pitch;
            if (PlanObject* arrow = kind == ObjectKind::FreehandRoof ? FindSlopeArrowChild(obj) : nullptr) {
                arrow->LineWidth = pitch;
            }
            RebuildRoof(obj);
        }
    }
}

// The height reference of new freehand roofs and of every selected one: 0 the base, 1 the peak.
void ApplyElevationReference(HWND panel, int16_t radio, DesignSettings* s) {
    const int16_t reference = radio == IDC_ROOF_PEAK ? 1 : 0;
    s->RoofElevationMode = reference;
    CheckDialogRadio(panel, radio, IDC_ROOF_BASE, IDC_ROOF_PEAK);
    for (PlanObject* obj = CurrentFloor() ? CurrentFloor()->FirstObject : nullptr; obj; obj = obj->Next) {
        if (obj->Kind == ObjectKind::FreehandRoof && IsObjectSelected(obj)) {
            obj->SubOption = reference;
            RebuildRoof(obj);
        }
    }
    FinishPanelEdit(reference ? "Roof Elevation (Peak)" : "Roof Elevation (Base)");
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
    SetSelectedRoofsPitch(panel, pitch);
    FinishPanelEdit("Roof Pitch");
}

void ApplyCustomPitch(HWND panel, DesignSettings* s) {
    const float pitch = ParseSmallLengthFromDialogItem(panel, IDC_ROOF_CUSTOM_PITCH);
    if (!(pitch >= 0.0f && pitch <= kMostPitch)) {
        RejectPanelEntry(panel, IDC_ROOF_CUSTOM_PITCH);
        return;
    }
    SetSelectedRoofsPitch(panel, pitch);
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
    SetSelectedRoofsPitch(panel, pitch);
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

// The first roof checks its own reference; a further one keeps the check when it agrees and clears
// both buttons when it does not.
void FillElevationReference(HWND panel, bool peak, bool first) {
    if (first) {
        CheckDialogRadio(panel, peak ? IDC_ROOF_PEAK : IDC_ROOF_BASE, IDC_ROOF_BASE, IDC_ROOF_PEAK);
    } else if ((IsDlgButtonChecked(panel, IDC_ROOF_BASE) == BST_CHECKED) == peak) {
        CheckDialogRadio(panel, 0, IDC_ROOF_BASE, IDC_ROOF_PEAK);
    }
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
    if (code == BN_CLICKED && (id == IDC_ROOF_BASE || id == IDC_ROOF_PEAK)) {
        ApplyElevationReference(panel, id, s);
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
    return CreatePanelDialog(MAKEINTRESOURCEA(IDD_ROOF_PANEL), RoofPanelProc);
}

// Both panels share the procedure: what differs, it tells by the panel's controls.
HWND CreateFreehandRoofPanel() {
    return CreatePanelDialog(MAKEINTRESOURCEA(IDD_FREEHAND_ROOF_PANEL), RoofPanelProc);
}

namespace {

// The fill of either panel: the pitch of the object of the panel's kind (or of the tool's
// defaults), and on the freehand panel its height reference.
void FillPitchPanel(HWND panel, PlanObject* obj, bool first) {
    DesignSettings* s = g_App.currentDocument ? g_App.currentDocument->settings : nullptr;
    if (!panel || !s) {
        return;
    }
    const bool metric = IsMetric(s);
    WriteLabels(panel, s);
    if (obj && obj->Kind == RoofKindOf(panel)) {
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
        if (IsFreehandPanel(panel)) {
            FillElevationReference(panel, obj->SubOption != 0, first);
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
        if (IsFreehandPanel(panel)) {
            FillElevationReference(panel, s->RoofElevationMode != 0, true);
        }
    }
    FocusPlanView();
}

} // namespace

void FillRoofPanel(HWND panel, PlanObject* obj, bool first) {
    FillPitchPanel(panel, obj, first);
}

void FillFreehandRoofPanel(HWND panel, PlanObject* obj, bool first) {
    FillPitchPanel(panel, obj, first);
}
