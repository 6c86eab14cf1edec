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
#include "core/view_projection.h"

void ResetViewToDesign() {
    Document* doc = g_App.currentDocument;
    if (!doc || !doc->settings || !g_App.planViewWindow) {
        return;
    }
    doc->settings->PlanOriginX = doc->settings->BoundsMaxX;
    doc->settings->PlanOriginZ = doc->settings->BoundsMinZ;
    doc->settings->PlanOriginOffset = 0.0f;
}

void ResizeRectObject(PlanObject* obj) {
    (void)obj;
}

int GetViewDirectionCommand() {
    constexpr int kPerspectiveCommand = 5179;
    constexpr int kWidePerspectiveCommand = 5155;
    constexpr int kTurnedViewCommand = 5162;
    const Document* doc = g_App.currentDocument;
    if (!doc || !doc->settings) {
        return 0;
    }
    const ViewProjection& view = g_ViewProjection;
    // The angles are compared whole, so a view turned by a fraction of a degree still counts.
    const long pitch = lroundf(view.Pitch);
    const long yaw = lroundf(view.Yaw);
    if (!view.Perspective) {
        static const struct {
            long pitch, yaw;
            int command;
        } kViews[] = {{90, 0, kPlanViewCommand},  {0, 270, kLeftViewCommand}, {0, 90, kRightViewCommand},
                      {0, 0, kFrontViewCommand}, {0, 180, kBackViewCommand}};
        for (const auto& v : kViews) {
            if (pitch == v.pitch && yaw == v.yaw) {
                return v.command;
            }
        }
        return kTurnedViewCommand;
    }
    if (view.PerspectiveScale == 1.0f) {
        return kPerspectiveCommand;
    }
    return view.PerspectiveScale == 6.0f ? kWidePerspectiveCommand : 0;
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
