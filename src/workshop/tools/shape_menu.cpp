// The shape context menu of the drawing surface.
#include "workshop/tools/shape_menu.h"

#include "core/base/language.h"
#include "core/win32/popup_menus.h"
#include "workshop/draw2d/wire_frame.h"
#include "workshop/files/undo_ring.h"
#include "workshop/model/document.h"
#include "workshop/model/editing_pending.h"
#include "workshop/model/hit_testing.h"
#include "workshop/model/records.h"
#include "workshop/model/selection.h"
#include "workshop/settings/settings_record.h"
#include "workshop/tools/point_editing.h"
#include "workshop/tools/surface_clicks.h"

namespace workshop {

namespace {

void AddItem(HMENU menu, int command, const char* text) {
    AppendMenuA(menu, MF_STRING, static_cast<UINT_PTR>(command), GetLocalizedString(text));
}

// The menu for what the click hit; empty when nothing applies.
HMENU BuildShapeMenu(const DesignSettings* s, const SnapHit& hit) {
    HMENU menu = CreatePopupMenu();
    AddItem(menu, kSelectObjectPointsCommand, "Select Object Points");
    const PlanObject* shape = hit.shape;
    const bool segment = hit.segmentHit && hit.point && hit.point2 && !hit.pointHit;
    const bool point = hit.pointHit && hit.point;
    if (s->pointSelection && s->renderStyle == 1 && shape->pointRows == 1) {
        if (point) {
            AddItem(menu, kRemovePointCommand, "Remove Point");
        } else if (segment) {
            AddItem(menu, kAddPointCommand, "Add Point");
        }
    }
    if (shape->pointRows >= 2) {
        if (segment) {
            if (ArePointsInSameRow(shape, hit.point, hit.point2)) {
                AddItem(menu, kSelectRowCommand, "Select Segment");
            } else {
                AddItem(menu, kSelectColumnCommand, "Select Extrude Path");
            }
        } else if (point) {
            AddItem(menu, kSelectRowCommand, "Select Segment Points");
            AddItem(menu, kSelectColumnCommand, "Select Extrude Points");
        }
    }
    return menu;
}

void RunShapeCommand(int command, const SnapHit& hit, const DesignSettings* s) {
    PlanObject* shape = hit.shape;
    switch (command) {
    case kSelectObjectPointsCommand:
        SelectShape(shape, kSelect, true);
        UpdateObjectPanes(1);
        break;
    case kRemovePointCommand:
        if (DeletePoint(shape, hit.point, s)) {
            PushUndoState(GetLocalizedString("Remove Point"));
            InvalidateDesignView();
        }
        break;
    case kAddPointCommand:
        if (InsertPointOnSegment(shape, hit.point, hit.point2, s, &hit)) {
            PushUndoState(GetLocalizedString("Add Point"));
            InvalidateDesignView();
        }
        break;
    case kSelectRowCommand:
        SelectPointRow(shape, hit.point);
        UpdateObjectPanes(1);
        break;
    case kSelectColumnCommand:
        SelectPointColumn(shape, hit.point);
        UpdateObjectPanes(1);
        break;
    default:
        break;
    }
}

} // namespace

void ShowShapeContextMenu(HWND surface, POINT logical) {
    Document* doc = CurrentDocument;
    const DesignSettings* s = CurrentSettings();
    if (!doc || !s || !surface) {
        return;
    }
    SnapHit hit = {};
    hit.x = logical.x;
    hit.y = logical.y;
    hit.hit = HitTestPress(s, doc->FirstLayer, &hit) ? 1 : 0;
    if (!hit.hit || !hit.shape) {
        return;
    }
    HMENU menu = BuildShapeMenu(s, hit);
    POINT screen = logical;
    HDC dc = GetDC(surface);
    LPtoDP(dc, &screen, 1);
    ReleaseDC(surface, dc);
    ClientToScreen(surface, &screen);
    const int command = TrackButtonPopupMenu(menu, TPM_RETURNCMD | TPM_RIGHTBUTTON, screen.x, screen.y, surface, nullptr);
    DestroyMenu(menu);
    RunShapeCommand(command, hit, s);
}

} // namespace workshop
