// The selection and drawing tools' presses on the drawing surface.
#include "workshop/tools/surface_clicks.h"

#include "workshop/document/surface_press.h"
#include "workshop/document/view_menu.h"
#include "workshop/draw2d/wire_frame.h"
#include "workshop/model/document.h"
#include "workshop/model/hit_testing.h"
#include "workshop/model/input_checks.h"
#include "workshop/model/records.h"
#include "workshop/model/selection.h"
#include "workshop/panes/object_size.h"
#include "workshop/settings/settings_record.h"
#include "workshop/tools/shape_menu.h"
#include "workshop/tools/tool_framework.h"
#include "workshop/view3d/render_meshes.h"

namespace workshop {

bool HitTestPress(const DesignSettings* s, Layer* first, SnapHit* hit) {
    if (s->viewMode == 2 && s->renderStyle != 1) {
        if (RenderMesh* faces = DrawnFaceList()) {
            HitTestFace(faces, hit, nullptr);
            if (hit->faceHit) {
                return true;
            }
        }
    }
    return HitTestFloors(first, hit, true, nullptr, 0) || HitTestFloors(first, hit, false, nullptr, 0);
}

namespace {

bool IsTransformTool(int16_t tool) {
    return tool >= kPointerTool && tool <= kExtrudeTool;
}

// Whether a right press goes on to a drag: the button is still down when the cursor has left the
// system's drag rectangle around the press. A press let go before that is a click.
bool RightPressDrags(HWND surface) {
    const DragInput input = CurrentDragInput();
    POINT start = {};
    input.cursor(&start);
    const int dx = GetSystemMetrics(SM_CXDRAG);
    const int dy = GetSystemMetrics(SM_CYDRAG);
    while (input.buttonDown()) {
        POINT now = {};
        input.cursor(&now);
        if (now.x < start.x - dx || now.x > start.x + dx || now.y < start.y - dy || now.y > start.y + dy) {
            return true;
        }
        if (GetCapture() != surface) {
            return false;
        }
        Sleep(1);
    }
    return false;
}

void ShowSelectionChange(HWND surface) {
    RefreshAfterSelectionChange();
    RedrawWindow(surface, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

void DeselectEverything(HWND surface, Document* doc) {
    InvertSelectionMarkers(doc->FirstLayer, false);
    SelectAllShapes(doc->FirstLayer, kDeselect, false);
    ShowSelectionChange(surface);
}

// Whether what the press hit is selected already: in point selection a point by itself and a
// segment by both its ends; otherwise, and for a face, the shape's outermost group.
bool PressHitSelected(const SnapHit& hit) {
    if (GetSelectionModeFlag(CurrentToolId, hit.shape)) {
        if (hit.pointHit && hit.point) {
            return hit.point->selected != 0;
        }
        if (hit.segmentHit && hit.point && hit.point2) {
            return hit.point->selected && hit.point2->selected;
        }
    }
    return HasSelectedPointDeep(GetRootObject(hit.shape));
}

// The shape menu acts on the selection, so the press selects what it hit first, as a click does:
// an unselected hit becomes the selection by itself; with Shift it is toggled into or out of it.
void SelectPressHit(HWND surface, Document* doc, const SnapHit& hit, bool shift, bool selected) {
    if (selected && !shift) {
        return;
    }
    if (!shift) {
        InvertSelectionMarkers(doc->FirstLayer, false);
        SelectAllShapes(doc->FirstLayer, kDeselect, false);
    }
    const int8_t mode = shift ? kToggleSelection : kSelect;
    if (hit.pointHit && hit.point) {
        SelectHitPoint(hit.point, hit.shape, mode, false);
    } else if (hit.segmentHit && hit.point && hit.point2) {
        SelectHitSegment(hit.point, hit.point2, hit.shape, mode, false);
    } else {
        SelectShape(GetRootObject(hit.shape), mode, false);
    }
    ShowSelectionChange(surface);
}

// A right double click on a shape with the Pointer, in object selection, sizes the shape it hit:
// the hit becomes the selection as a right click makes it, then Object Size opens.
void OpenObjectSizeOnShape(HWND surface, Document* doc, POINT logical) {
    if (CurrentToolId != kPointerTool || doc->Settings->pointSelection) {
        return;
    }
    SnapHit hit{};
    hit.x = logical.x;
    hit.y = logical.y;
    if (!HitTestPress(doc->Settings, doc->FirstLayer, &hit) || !hit.shape) {
        return;
    }
    SelectPressHit(surface, doc, hit, false, PressHitSelected(hit));
    ReleaseCapture();
    ShowObjectSizeDialog(false);
}

} // namespace

void HandleSurfaceMouse(HWND surface, UINT message, POINT logical) {
    Document* doc = CurrentDocument;
    const bool right = message == WM_RBUTTONDOWN;
    if (!doc || !doc->Settings || CurrentToolId == kNoTool) {
        return;
    }
    if (message == WM_RBUTTONDBLCLK) {
        OpenObjectSizeOnShape(surface, doc, logical);
        return;
    }
    if (!right && message != WM_LBUTTONDOWN && message != WM_LBUTTONDBLCLK) {
        return;
    }
    const bool shift = (GetKeyState(VK_SHIFT) & 0x8000) != 0;
    g_PressHit = SnapHit{};
    g_PressHit.x = logical.x;
    g_PressHit.y = logical.y;
    g_PressHit.keyState = shift ? kShiftModifier : 0;
    g_PressHit.hit = HitTestPress(doc->Settings, doc->FirstLayer, &g_PressHit) ? 1 : 0;
    const int16_t tool = CurrentToolId;
    if (right) {
        // Only the Pointer gets here: a right press with any other tool went back to it.
        if (!g_PressHit.hit || !g_PressHit.shape) {
            if (!shift) {
                DeselectEverything(surface, doc);
            }
            ShowSurfaceViewMenu(surface, logical);
            return;
        }
        // A right drag moves the selection it started on, upright outside the Top view; a click
        // selects what it hit and opens the shape's menu.
        const bool selected = PressHitSelected(g_PressHit);
        if (!selected || !RightPressDrags(surface)) {
            SelectPressHit(surface, doc, g_PressHit, shift, selected);
            const SnapHit hit = g_PressHit;
            ReleaseCapture();
            ShowShapeContextMenu(surface, logical, hit);
            return;
        }
    }
    bool changed = false;
    if (IsTransformTool(tool)) {
        const bool onSelection = g_PressHit.hit && g_PressHit.shape && HasSelectedPointDeep(g_PressHit.shape);
        if (!shift && !onSelection) {
            InvertSelectionMarkers(doc->FirstLayer, false);
            SelectAllShapes(doc->FirstLayer, kDeselect, false);
            changed = true;
        }
        if (g_PressHit.hit && g_PressHit.shape && !onSelection) {
            if (g_PressHit.segmentHit && g_PressHit.point2) {
                SelectHitSegment(g_PressHit.point, g_PressHit.point2, g_PressHit.shape, kSelect, false);
            } else {
                SelectHitPoint(g_PressHit.point, g_PressHit.shape, kSelect, false);
            }
            changed = true;
        }
    } else if (!shift) {
        // A new shape becomes the selection by itself.
        SelectAllShapes(doc->FirstLayer, kDeselect, false);
        changed = true;
    }
    if (changed) {
        ShowSelectionChange(surface);
    }
    g_ToolDrag.running = true;
    g_ToolDrag.rightDrag = right;
    SetCapture(surface);
    RunToolDrag(surface, logical.x, logical.y);
    g_ToolDrag.rightDrag = false;
}

} // namespace workshop
