// The panel of objects made in the 3D object workshop (groups of subkind 194): the object's angle
// in the plan, whether it casts shadows and whether its surfaces are drawn smooth.
#include "building/panels/panel_entries.h"
#include "building/panels/panel_fields.h"
#include "building/panels/panel_ids.h"
#include "core/app/app_state.h"
#include "core/base/language.h"
#include "core/edits/selection.h"
#include "core/geometry/object_sizes.h"
#include "core/ids/object_kinds.h"
#include "core/needs/needs_panels.h"
#include "core/needs/needs_plan_view.h"
#include "core/needs/needs_scene.h"
#include "core/needs/needs_shell.h"
#include "core/records/document.h"
#include "core/records/groups.h"
#include "core/records/layers.h"
#include "core/records/meshes.h"
#include "core/records/plan_object.h"
#include "core/win32/dialog_fields.h"
#include "io/undo_ring.h"

PlanObject* g_FirstWorkshopObjectShown = nullptr;

namespace {

// A workshop group keeps whether its surfaces are drawn faceted (1) or smooth (0) in its spare
// value, which is saved and copied with it and read by nothing else.
bool IsFaceted(const PlanObject* group) {
    return group->SpareValue == 1;
}

// The selected top-level workshop objects of the current floor.
template <typename Edit>
int ForEachSelectedWorkshopObject(Layer* floor, Edit edit) {
    int count = 0;
    for (PlanObject* obj = floor->FirstObject; obj; obj = obj->Next) {
        if (obj->Kind == ObjectKind::Group && IsCustomObjectGroup(obj) && IsObjectSelected(obj)) {
            count += edit(obj) ? 1 : 0;
        }
    }
    return count;
}

// Each object turns back by the angle its mesh keeps, then to the typed angle, so it ends at that
// angle however often the same angle is typed.
void ApplyAngle(HWND panel, Layer* floor) {
    const float angle = ParseAngleFromDialogItem(panel, IDC_WORKSHOP_ANGLE, false);
    const int turned = ForEachSelectedWorkshopObject(floor, [angle](PlanObject* obj) {
        MeshHead* mesh = MeshOf(obj);
        if (!mesh) {
            return false;
        }
        if (mesh->Heading != 0.0f) {
            RotateObjectAboutCentre(obj, -mesh->Heading);
        }
        if (angle != 0.0f) {
            RotateObjectAboutCentre(obj, angle);
        }
        return true;
    });
    FinishPanelEdit(nullptr);
    if (turned > 0) {
        StoreUndoState(GetLocalizedString("Vextor Object Angle"));
        g_App.view3DFrameStale = 1;
        UpdatePropertyPanel(1);
    }
}

void ApplyCastShadow(HWND panel, Layer* floor) {
    const uint16_t noShadow = IsDlgButtonChecked(panel, IDC_WORKSHOP_CAST_SHADOW) == BST_CHECKED ? 0 : 1;
    const int changed = ForEachSelectedWorkshopObject(floor, [noShadow](PlanObject* group) {
        group->AccentColour.Green = noShadow;
        RefreshObject3D(group);
        return true;
    });
    RedrawDesignViews();
    FocusPlanView();
    if (changed > 0) {
        StoreUndoState(GetLocalizedString("Vextor Shadow"));
    }
}

// The 3D view shows the change at the object's next rebuild.
void ApplySmooth(HWND panel, Layer* floor) {
    const int32_t faceted = IsDlgButtonChecked(panel, IDC_WORKSHOP_SMOOTH) == BST_CHECKED ? 0 : 1;
    const int changed = ForEachSelectedWorkshopObject(floor, [faceted](PlanObject* group) {
        group->SpareValue = faceted;
        return true;
    });
    FocusPlanView();
    if (changed > 0) {
        StoreUndoState(GetLocalizedString("Workshop Shadow"));
    }
}

INT_PTR CALLBACK WorkshopObjectPanelProc(HWND panel, UINT message, WPARAM wParam, LPARAM lParam) {
    INT_PTR result = 0;
    DesignSettings* s = PanelCommandSettings(panel, message, wParam, lParam, &result);
    Document* doc = g_App.currentDocument;
    if (!s || !doc->activeLayer) {
        return result;
    }
    const int16_t id = (int16_t)LOWORD(wParam);
    const int16_t code = (int16_t)HIWORD(wParam);
    if (id == IDC_WORKSHOP_ANGLE) {
        if (HandlePanelEditNotify(panel, id, code, s, kPanelAngleField)) {
            ApplyAngle(panel, doc->activeLayer);
        }
    } else if (id == IDC_WORKSHOP_CAST_SHADOW && code == BN_CLICKED) {
        ApplyCastShadow(panel, doc->activeLayer);
    } else if (id == IDC_WORKSHOP_SMOOTH && code == BN_CLICKED) {
        ApplySmooth(panel, doc->activeLayer);
    }
    return TRUE;
}

} // namespace

HWND ShowWorkshopObjectPanel() {
    return CreatePanelDialog(MAKEINTRESOURCEA(IDD_WORKSHOP_OBJECT_PANEL), WorkshopObjectPanelProc);
}

void FillWorkshopObjectPanel(HWND panel, PlanObject* obj, bool) {
    PlanObject* group = obj ? GetRootObject(obj) : nullptr;
    if (!panel || !group || !IsCustomObjectGroup(group)) {
        return;
    }
    if (!g_FirstWorkshopObjectShown) {
        g_FirstWorkshopObjectShown = group;
    }
    if (MeshHead* mesh = MeshOf(group)) {
        // A full turn is no turn.
        if (mesh->Heading == 360.0f) {
            mesh->Heading = 0.0f;
        }
        SetDialogItemAngle(panel, IDC_WORKSHOP_ANGLE, mesh->Heading, false, false);
    }
    CheckDlgButton(panel, IDC_WORKSHOP_CAST_SHADOW, group->AccentColour.Green != 1 ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(panel, IDC_WORKSHOP_SMOOTH, IsFaceted(group) ? BST_UNCHECKED : BST_CHECKED);
    FocusPlanView();
}
