// The shape context menu of the drawing surface.
#include "workshop/tools/shape_menu.h"

#include "core/base/language.h"
#include "core/win32/popup_menus.h"
#include "workshop/app/workshop_state.h"
#include "workshop/commands/dispatcher.h"
#include "workshop/commands/move_to_layer_menu.h"
#include "workshop/draw2d/wire_frame.h"
#include "workshop/files/undo_ring.h"
#include "workshop/model/document.h"
#include "workshop/model/editing_pending.h"
#include "workshop/model/hit_testing.h"
#include "workshop/model/records.h"
#include "workshop/model/selection.h"
#include "workshop/settings/settings_record.h"
#include "workshop/tools/point_editing.h"

namespace workshop {

namespace {

// Builds the popup for a hit shape, tracks it and carries out the choice. ShowShapeContextMenu
// drives it: BuildShapeMenu fills the menu from the settings and the hit record, the tracked
// command comes back as a return value, and RunShapeCommand handles it or answers false, which
// sends it on to the frame. The same hit record serves building and running, so a point command is
// offered only when the record holds the points it will read.
void AddItem(HMENU menu, int command, const char* text) {
    AppendMenuA(menu, MF_STRING, static_cast<UINT_PTR>(command), GetLocalizedString(text));
}

void AddSeparator(HMENU menu) {
    AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
}

// The point-level items: only where the points are shown one by one. A profile of one row takes
// and loses points in the wire frame; a solid's points go by rows and columns.
void AddPointItems(HMENU menu, const DesignSettings* s, const SnapHit& hit) {
    const PlanObject* shape = hit.shape;
    // A point hit wins over a segment hit, so the two flags are never both true. Each also
    // requires its pointers, because RunShapeCommand passes them on without testing them again.
    const bool point = hit.pointHit && hit.point;
    const bool segment = !point && hit.segmentHit && hit.point && hit.point2;
    AddSeparator(menu);
    AddItem(menu, IDM_WS_SELECT_ALL, "Select All");
    AddSeparator(menu);
    AddItem(menu, kSelectObjectPointsCommand, "Select Object Points");
    if (shape->pointRows < 2) {
        if (s->renderStyle == 1 && point) {
            AddItem(menu, kRemovePointCommand, "Remove Point");
        } else if (s->renderStyle == 1 && segment) {
            AddItem(menu, kAddPointCommand, "Add Point");
        }
    } else if (segment) {
        // Two ends in one row mean the segment runs along a row; otherwise it joins two rows and
        // the column is offered.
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

// Carries out the items the menu owns; false for a command that goes to the frame.
bool RunShapeCommand(int command, const SnapHit& hit, const DesignSettings* s) {
    PlanObject* shape = hit.shape;
    switch (command) {
    case kSelectObjectPointsCommand:
        SelectShape(shape, kSelect, true);
        UpdateObjectPanes(1);
        return true;
    case kRemovePointCommand:
        // A refused change stores no undo step and repaints nothing, yet the case still returns
        // true: false would send the command to the frame.
        if (DeletePoint(shape, hit.point, s)) {
            PushUndoState(GetLocalizedString("Remove Point"));
            InvalidateDesignView();
        }
        return true;
    case kAddPointCommand:
        if (InsertPointOnSegment(shape, hit.point, hit.point2, s, &hit)) {
            PushUndoState(GetLocalizedString("Add Point"));
            InvalidateDesignView();
        }
        return true;
    case kSelectRowCommand:
        SelectPointRow(shape, hit.point);
        UpdateObjectPanes(1);
        return true;
    case kSelectColumnCommand:
        SelectPointColumn(shape, hit.point);
        UpdateObjectPanes(1);
        return true;
    default:
        // Layer choices have no case here; their ids are left to this call, and its false result
        // is what lets the frame's own commands through.
        return MoveSelectionToChosenLayer(command);
    }
}

} // namespace

HMENU BuildShapeMenu(const DesignSettings* s, const SnapHit& hit) {
    HMENU menu = CreatePopupMenu();
    AddItem(menu, IDM_WS_FIT_VIEW, "Center On Object");
    AddSeparator(menu);
    AddItem(menu, IDM_WS_CUT, "Cut");
    AddItem(menu, IDM_WS_COPY, "Copy");
    AddItem(menu, IDM_WS_CLEAR, "Clear");
    if (s->pointSelection) {
        AddPointItems(menu, s, hit);
    }
    // While the profile is edited its shapes belong to the profile's own layers.
    if (!ProfileEditing()) {
        // A null submenu leaves out the separator too. Once appended, the submenu belongs to the
        // menu and goes with it in DestroyMenu.
        if (HMENU layers = CreateLayerChoiceMenu(hit.shape)) {
            AddSeparator(menu);
            AppendMenuA(menu, MF_POPUP | MF_STRING, reinterpret_cast<UINT_PTR>(layers),
                        GetLocalizedString("Move To Layer"));
        }
    }
    return menu;
}

void ShowShapeContextMenu(HWND surface, POINT logical, const SnapHit& hit) {
    const DesignSettings* s = CurrentSettings();
    if (!CurrentDocument || !s || !surface || !hit.shape) {
        return;
    }
    HMENU menu = BuildShapeMenu(s, hit);
    POINT screen = logical;
    HDC dc = GetDC(surface);
    // The press is in logical units but the menu is placed in screen pixels: the dc's mapping
    // gives client coordinates, then ClientToScreen adds the window's position.
    LPtoDP(dc, &screen, 1);
    ReleaseDC(surface, dc);
    ClientToScreen(surface, &screen);
    HWND owner = g_Workshop.frameWindow ? g_Workshop.frameWindow : surface;
    // TPM_RETURNCMD makes the choice the return value instead of a WM_COMMAND to the owner, so the
    // menu's own items can be tried before the frame.
    const int command = TrackButtonPopupMenu(menu, TPM_RETURNCMD | TPM_RIGHTBUTTON, screen.x, screen.y, owner, nullptr);
    DestroyMenu(menu);
    if (command > 0 && !RunShapeCommand(command, hit, s)) {
        SendFrameCommandAskingAboutLayers(g_Workshop.frameWindow, command);
    }
}

} // namespace workshop
