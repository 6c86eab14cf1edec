// The selection and drawing tools' presses on the drawing surface.
#include "workshop/tools/surface_clicks.h"

#include "workshop/draw2d/wire_frame.h"
#include "workshop/model/document.h"
#include "workshop/model/hit_testing.h"
#include "workshop/model/input_checks.h"
#include "workshop/model/records.h"
#include "workshop/model/selection.h"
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

} // namespace

void HandleSurfaceMouse(HWND surface, UINT message, POINT logical) {
    Document* doc = CurrentDocument;
    if (doc && doc->Settings && message == WM_RBUTTONDOWN) {
        ShowShapeContextMenu(surface, logical);
        return;
    }
    if (!doc || !doc->Settings || CurrentToolId == kNoTool ||
        (message != WM_LBUTTONDOWN && message != WM_LBUTTONDBLCLK)) {
        return;
    }
    const bool shift = (GetKeyState(VK_SHIFT) & 0x8000) != 0;
    g_PressHit = SnapHit{};
    g_PressHit.x = logical.x;
    g_PressHit.y = logical.y;
    g_PressHit.keyState = shift ? kShiftModifier : 0;
    g_PressHit.hit = HitTestPress(doc->Settings, doc->FirstLayer, &g_PressHit) ? 1 : 0;
    const int16_t tool = CurrentToolId;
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
        RefreshAfterSelectionChange();
        RedrawWindow(surface, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    }
    g_ToolDrag.running = true;
    SetCapture(surface);
    RunToolDrag(surface, logical.x, logical.y);
}

} // namespace workshop
