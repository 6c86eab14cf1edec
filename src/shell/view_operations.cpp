// View operations in their least form: resetting the view only moves the origin to the design
// area's corner; fitting the view comes with the plan-view work. Also the view direction's command.
#include "shell/view_operations.h"

#include <cmath>

#include "core/app_state.h"
#include "core/design_settings.h"
#include "core/document.h"
#include "core/layers.h"
#include "core/needs_selection.h"
#include "core/needs_shell.h"
#include "core/object_kinds.h"
#include "core/plan_object.h"
#include "core/selection.h"
#include "core/view_projection.h"
#include "shell/shell_windows.h"

void ResetViewToDesign() {
    Document* doc = g_App.currentDocument;
    if (!doc || !doc->settings || !g_Windows.planViewWindow) {
        return;
    }
    doc->settings->PlanOriginX = doc->settings->BoundsMaxX;
    doc->settings->PlanOriginZ = doc->settings->BoundsMinZ;
    doc->settings->PlanOriginOffset = 0.0f;
}

void ResizeRectObject(PlanObject* obj) {
    (void)obj;
}

PlanObject* FindEditTextObject(HWND control, int selectedOnly) {
    const Document* doc = g_App.currentDocument;
    if (!doc || !control) {
        return nullptr;
    }
    for (const Layer* floor = doc->firstLayer; floor; floor = floor->Next) {
        for (PlanObject* obj = floor->FirstObject; obj; obj = obj->Next) {
            if (obj->Kind == ObjectKind::EmbeddedWindow && obj->KindData == control &&
                (!selectedOnly || IsObjectSelected(obj))) {
                return obj;
            }
        }
    }
    return nullptr;
}

void FitEditTextBox(PlanObject* text) {
    HWND control = text && text->Kind == ObjectKind::EmbeddedWindow ? static_cast<HWND>(text->KindData) : nullptr;
    if (!control) {
        return;
    }
    HDC dc = GetDC(control);
    if (!dc) {
        return;
    }
    HGDIOBJ previousFont = SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageA(control, WM_GETFONT, 0, 0)));
    TEXTMETRICA metrics = {};
    GetTextMetricsA(dc, &metrics);
    SelectObject(dc, previousFont);
    ReleaseDC(control, dc);
    const LRESULT lines = SendMessageA(control, EM_GETLINECOUNT, 0, 0);
    RECT box = {};
    GetWindowRect(control, &box);
    SetWindowPos(control, nullptr, 0, 0, box.right - box.left, (int)lines * metrics.tmHeight + 5,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}
