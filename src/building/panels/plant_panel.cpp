// The plants' panel (3030): the age at which the selected plants were planted, which sets their
// present size.
#include "building/panels/panel_entries.h"
#include "building/panels/panel_fields.h"
#include "building/panels/panel_ids.h"
#include "core/app/app_state.h"
#include "core/edits/selection.h"
#include "core/ids/object_kinds.h"
#include "core/needs/needs_library_shell.h"
#include "core/needs/needs_scene.h"
#include "core/records/document.h"
#include "core/records/layers.h"
#include "core/records/plan_object.h"
#include "core/records/plant_info.h"
#include "core/win32/dialog_fields.h"

namespace {

// A plant keeps the age it was planted at, in years, in its option field.
constexpr long kOldestPlanting = 20;

// Checks the entry before touching any plant, then gives the one age to all selected plants of the
// active floor.
void ApplyAge(HWND panel) {
    const int16_t age = (int16_t)GetDialogItemLong(panel, IDC_PLANT_AGE);
    // Both ends are allowed: 0 and 20 pass, while -1 and 21 are rejected with the plants and the
    // default unchanged.
    if (age < 0 || age > kOldestPlanting) {
        RejectPanelEntry(panel, IDC_PLANT_AGE);
        return;
    }
    Layer* floor = g_App.currentDocument->activeLayer;
    for (PlanObject* plant = floor->FirstObject; plant; plant = plant->Next) {
        if (plant->Kind == ObjectKind::Plant && IsObjectSelected(plant)) {
            // The age is stored before the size is asked for and the plant's 3D object is
            // refreshed, as both follow from it.
            plant->Option = age;
            float width = 0.0f, height = 0.0f;
            GetPlantSizeAtAge(plant, &width, &height, 1);
            RefreshObject3D(plant);
        }
    }
    // The age also becomes the default, even when no plant was selected. FillPlantPanel shows it
    // when the panel is opened without a plant.
    g_DefaultPlantingAge = age;
    FinishPanelEdit("Age Planted");
}

INT_PTR CALLBACK PlantPanelProc(HWND panel, UINT message, WPARAM wParam, LPARAM lParam) {
    INT_PTR result = 0;
    DesignSettings* s = PanelCommandSettings(panel, message, wParam, lParam, &result);
    if (!s) {
        return result;
    }
    // The edit field is the only control handled; other commands that pass the settings check are
    // answered TRUE without effect.
    if (LOWORD(wParam) == IDC_PLANT_AGE &&
        HandlePanelEditNotify(panel, IDC_PLANT_AGE, (int16_t)HIWORD(wParam), s, kPanelIntegerField)) {
        ApplyAge(panel);
    }
    return TRUE;
}

} // namespace

HWND CreatePlantPanel() {
    return CreatePanelDialog(MAKEINTRESOURCEA(IDD_PLANT_PANEL), PlantPanelProc);
}

// Serves both a selected plant and the plant tool, which passes null. An object of another kind
// leaves the field as it is.
void FillPlantPanel(HWND panel, PlanObject* plant, bool first) {
    if (!panel) {
        return;
    }
    if (plant && plant->Kind == ObjectKind::Plant) {
        SetIntegerFieldIfChanged(IDC_PLANT_AGE, plant->Option, panel, first);
    } else if (!plant) {
        SetDialogItemLong(panel, IDC_PLANT_AGE, g_DefaultPlantingAge, false);
    }
    FocusPlanView();
}
