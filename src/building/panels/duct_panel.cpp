// The duct panel: the width and depth of air ducts.
#include <cmath>

#include "building/panels/panel_entries.h"
#include "building/panels/panel_fields.h"
#include "building/panels/panel_ids.h"
#include "core/app/app_state.h"
#include "core/edits/selection.h"
#include "core/ids/object_kinds.h"
#include "core/needs/needs_scene.h"
#include "core/needs/needs_shell.h"
#include "core/records/document.h"
#include "core/records/layers.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/win32/dialog_fields.h"

namespace {

// A duct keeps its width and depth (inches) as its third and fourth values.
constexpr int kWidthValue = 2;
constexpr int kDepthValue = 3;

// Null when no document is open, so callers must test the result before reading FirstObject.
Layer* CurrentFloor() {
    return g_App.currentDocument ? g_App.currentDocument->activeLayer : nullptr;
}

// Carries one field's entry to the selected ducts, the design default and the undo caption. A
// rejected entry returns before anything is written, so ducts and defaults keep their old sizes.
void ApplySize(HWND panel, int16_t id, DesignSettings* s) {
    const float value = ParseLengthFromDialogItem(panel, id);
    // Both bounds are exclusive, and the test is negated so that a NaN, which fails both
    // comparisons, is rejected too.
    if (!((double)value > 0.01 && (double)value < 10000)) {
        RejectPanelEntry(panel, id);
        return;
    }
    // Any id but the width counts as the depth here; DuctPanelProc lets only those two through.
    const int index = id == IDC_DUCT_WIDTH ? kWidthValue : kDepthValue;
    for (PlanObject* obj = CurrentFloor() ? CurrentFloor()->FirstObject : nullptr; obj; obj = obj->Next) {
        if (obj->Kind == ObjectKind::AirDuct && IsObjectSelected(obj)) {
            obj->Params[index] = value;
            // The 3D view shows the duct at its size: it is rebuilt at once rather than at the
            // next full rebuild.
            RefreshObject3D(obj);
        }
    }
    // The default changes even when the loop met no selected duct, so the panel also works with
    // nothing selected.
    if (id == IDC_DUCT_WIDTH) {
        s->DuctWidth = value;
    } else {
        s->DuctDepth = value;
    }
    FinishPanelEdit(id == IDC_DUCT_WIDTH ? "HVAC Duct Width" : "HVAC Duct Depth");
}

INT_PTR CALLBACK DuctPanelProc(HWND panel, UINT message, WPARAM wParam, LPARAM lParam) {
    INT_PTR result = 0;
    // Without settings there is nothing to edit, and `result` is returned as the answer to the
    // message.
    DesignSettings* s = PanelCommandSettings(panel, message, wParam, lParam, &result);
    if (!s) {
        return result;
    }
    const int16_t id = (int16_t)LOWORD(wParam);
    if ((id == IDC_DUCT_WIDTH || id == IDC_DUCT_DEPTH) &&
        HandlePanelEditNotify(panel, id, (int16_t)HIWORD(wParam), s, kPanelLengthField)) {
        ApplySize(panel, id, s);
    }
    return TRUE;
}

} // namespace

HWND CreateDuctPanel() {
    return CreatePanelDialog(MAKEINTRESOURCEA(IDD_DUCT_PANEL), DuctPanelProc);
}

void FillDuctPanel(HWND panel, PlanObject* obj, bool first) {
    const DesignSettings* s = g_App.currentDocument ? g_App.currentDocument->settings : nullptr;
    if (!panel || !s) {
        return;
    }
    // A duct shows its own size and a null object shows the defaults; an object of another kind
    // leaves both fields as they are.
    if (obj && obj->Kind == ObjectKind::AirDuct) {
        SetLengthFieldIfChanged(IDC_DUCT_WIDTH, obj->Params[kWidthValue], s, panel, first);
        SetLengthFieldIfChanged(IDC_DUCT_DEPTH, obj->Params[kDepthValue], s, panel, first);
    } else if (!obj) {
        SetDialogItemLength(panel, IDC_DUCT_WIDTH, s->DuctWidth, false);
        SetDialogItemLength(panel, IDC_DUCT_DEPTH, s->DuctDepth, false);
    }
    FocusPlanView();
}
