// The cut-away slider and the plane it moves. The thumb's drag polls the mouse instead of taking
// messages and shows each new position with the fast frame; the full-quality frame follows once
// the buttons are up.
#include "view3d/window/cutaway.h"

#include <cmath>

#include "core/app/app_state.h"
#include "core/base/language.h"
#include "core/geometry/extents.h"
#include "core/ids/cursor_ids.h"
#include "core/needs/needs_exchange.h"
#include "core/needs/needs_shell.h"
#include "core/records/document.h"
#include "core/records/layers.h"
#include "core/settings/design_settings.h"
#include "core/view/view_projection.h"
#include "core/win32/popup_menus.h"
#include "view3d/frame/frame_state.h"
#include "view3d/frame/interactive_frame.h"
#include "view3d/scene/scene_state.h"

// Turns a mouse position on the slider pane into CutawayState, and that position into a clipping
// plane for the 3D frame. ComputeSceneExtents fills the box and range kept here, and
// ApplyCutawayPlane and the thumb's pixel mapping both read that range. It belongs to the axis of
// the current mode, so after a mode change the extents must be computed again before the plane or
// the thumb is placed. Clicks, drags and removal write the position first and redraw afterwards.
CutawaySlider g_Cutaway = {{kEmptyBoxMin, kEmptyBoxMin, kEmptyBoxMin, kEmptyBoxMax, kEmptyBoxMax, kEmptyBoxMax},
                           4800.0f, nullptr, nullptr};

namespace {

constexpr float kBoxMargin = 100.0f;
// Half the thumb's height is 9, so a click at the top puts the thumb's upper edge at pixel 0; the
// bottom margin of 10 leaves one pixel below it.
constexpr int kClickTopMargin = 9;
constexpr int kClickBottomMargin = 10;
constexpr UINT kRemoveCutawayItem = 10000;

DesignSettings* CutawaySettings() {
    Document* doc = g_App.currentDocument;
    return doc ? doc->settings : nullptr;
}

// Rounds half up by truncation, which is right only for values that are not negative.
int32_t Rounded(float value) {
    return static_cast<int32_t>(value + 0.5f);
}

float RangeOrOne() {
    return g_Cutaway.range == 0.0f ? 1.0f : g_Cutaway.range;
}

int PaneHeight() {
    RECT client = {};
    if (g_Cutaway.pane) {
        GetClientRect(g_Cutaway.pane, &client);
    }
    return client.bottom;
}

void MoveThumb(int x, int centre) {
    if (g_Cutaway.thumb) {
        MoveWindow(g_Cutaway.thumb, x, centre - kCutawayThumbHeight / 2, kCutawayThumbWidth, kCutawayThumbHeight, TRUE);
    }
}

void RedrawNow(HWND window) {
    if (window) {
        RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    }
}

// The full-quality frame after a change of the cut, and animation keys that take it.
void ShowFinishedCut() {
    // Marked before the repaints, because RedrawNow paints the windows before it returns.
    g_App.view3DFrameStale = 1;
    RedrawNow(View3DWindow());
    RedrawNow(g_Cutaway.pane);
}

} // namespace

// The box is rebuilt from empty on each call, so nothing remains of objects since moved or
// deleted. A mode outside the known five keeps the previous range.
void ComputeSceneExtents() {
    Document* doc = g_App.currentDocument;
    DesignSettings* s = CutawaySettings();
    if (!s) {
        return;
    }
    float* box = g_Cutaway.box;
    SetEmptyExtentBox(box);
    const int16_t mode = s->CutawayMode;
    if (mode >= kCutawayFromBack && mode <= kCutawayFromRight) {
        ExtendExtentsByFloors(doc->firstLayer, 0, box, 0);
    } else if (mode == kCutawayFromTop) {
        ExtendExtentsByFloors3D(doc->firstLayer, 0, box, 0);
    }
    // The margin on both sides makes the range 200 larger than the objects: z from 0 to 1000 gives
    // a box of -100 to 1100 and a range of 1200.
    for (int i = 0; i < 3; i++) {
        box[i] -= kBoxMargin;
        box[i + 3] += kBoxMargin;
    }
    int axis = -1;  // index of the axis's smallest value in the box
    if (mode == kCutawayFromBack || mode == kCutawayFromFront) {
        axis = 2;
    } else if (mode == kCutawayFromLeft || mode == kCutawayFromRight) {
        axis = 1;
    } else if (mode == kCutawayFromTop) {
        axis = 0;
    }
    if (axis >= 0) {
        const float range = std::fabs(box[axis + 3] - box[axis]);
        g_Cutaway.range = range == 0.0f ? 1.0f : range;
    }
}

void ApplyCutawayPlane() {
    const DesignSettings* s = CutawaySettings();
    if (!s) {
        return;
    }
    const float p = static_cast<float>(s->CutawayState);
    const float r = RangeOrOne();
    const float* box = g_Cutaway.box;
    const float minX = box[1], minZ = box[2], maxX = box[4], maxZ = box[5];
    // Three points on the plane, (x, height, z); their winding gives the normal the kept side.
    float pts[3][3];
    auto set = [&pts](int i, float x, float h, float z) {
        pts[i][0] = x, pts[i][1] = h, pts[i][2] = z;
    };
    float v = 0.0f;
    switch (s->CutawayMode) {
    case kCutawayFromBack:
        // r + minZ is the box's largest z, so v is the negated coordinate that lies p inside that
        // side. With minZ = -100, r = 1200 and p = 300, v = 300 - 1100 = -800.
        v = p - (r + minZ);
        set(0, 100, 100, v), set(1, 100, -100, v), set(2, -100, -100, v);
        break;
    case kCutawayFromLeft:
        // r - maxX is the negated smallest x. With maxX = 1100, r = 1200 and p = 300, v = -(300 -
        // 100) = -200.
        v = -(p - (r - maxX));
        set(0, v, 100, 100), set(1, v, -100, 100), set(2, v, -100, -100);
        break;
    case kCutawayFromFront:
        v = -(p - (r - maxZ));
        set(0, -100, -100, v), set(1, 100, -100, v), set(2, 100, 100, v);
        break;
    case kCutawayFromRight:
        v = p - (r + minX);
        set(0, v, -100, -100), set(1, v, -100, 100), set(2, v, 100, 100);
        break;
    case kCutawayFromTop:
        // A mirrored image is clipped at its reflecting surface, whatever the slider says.
        v = g_Frame.reflectionPass ? g_Frame.mirrorHeight : (p + 100.0f - r) * 5.0f;
        set(0, -100, v, -100), set(1, 100, v, -100), set(2, 100, v, 100);
        break;
    default: return;
    }
    float a, b, c, d;
    PlaneFromPoints(pts[0][0], pts[0][1], pts[0][2], pts[1][0], pts[1][1], pts[1][2], pts[2][0], pts[2][1], pts[2][2],
                    &a, &b, &c, &d);
    g_Frame.cutawayPlane[0] = a;
    g_Frame.cutawayPlane[1] = b;
    g_Frame.cutawayPlane[2] = c;
    g_Frame.cutawayPlane[3] = d;
}

// Position 0 lies at the bottom and larger positions lie higher. With a pane of 400 pixels and a
// range of 1200, position 300 gives 400 - 100 = 300, while position 0 gives 400 and is held at
// 382.
int CutawayThumbCentre(int32_t position, int paneHeight, float range) {
    const float scale = paneHeight / (range == 0.0f ? 1.0f : range);
    int y = paneHeight - Rounded(position * scale);
    if (y < kCutawayDragMargin) {
        y = kCutawayDragMargin;
    }
    // Tested last, so the bottom limit wins in a pane shorter than the two margins together.
    if (y > paneHeight - kCutawayDragMargin) {
        y = paneHeight - kCutawayDragMargin;
    }
    return y;
}

// The inverse of CutawayThumbCentre, to the nearest pixel. With 400 pixels and a range of 1200, a
// click at y 395 is held at 390 and gives 30; a drag to the same y is held at 382 and gives 0.
int32_t CutawayPositionAt(int y, int paneHeight, float range, bool drag, int* thumbCentre) {
    const float scale = paneHeight / (range == 0.0f ? 1.0f : range);
    const int top = drag ? kCutawayDragMargin : kClickTopMargin;
    const int bottom = paneHeight - (drag ? kCutawayDragMargin : kClickBottomMargin);
    int32_t position = -1;
    if (y < top) {
        y = top;
    } else if (y > bottom) {
        y = bottom;
        // Dragged down to the end the thumb takes the cut-away away altogether.
        if (drag) {
            position = 0;
        }
    }
    // Still -1 means that the drag's bottom end has not already settled the position.
    if (position < 0) {
        position = static_cast<int32_t>((paneHeight - y) / scale + 0.5f);
    }
    if (thumbCentre) {
        *thumbCentre = y;
    }
    return position;
}

void PositionCutawayThumb() {
    const DesignSettings* s = CutawaySettings();
    if (!g_App.currentDocument || !g_Cutaway.thumb) {
        return;
    }
    const int height = PaneHeight();
    // Without settings the thumb rests at the bottom, as for position 0.
    const int centre = s ? CutawayThumbCentre(s->CutawayState, height, RangeOrOne())
                         : CutawayThumbCentre(0, height, RangeOrOne());
    RECT pane = {};
    if (g_Cutaway.pane) {
        GetClientRect(g_Cutaway.pane, &pane);
    }
    MoveThumb(pane.left, centre);
}

void RedrawCutawaySlider() {
    RedrawNow(g_Cutaway.pane);
    RedrawNow(g_Cutaway.thumb);
}

// Sets the position with the click margins, then hands over to the drag loop. If the button is
// still down, the loop's first pass works the position out again with the drag margins; if it is
// already up, the click's position stands and only the finished frame follows.
void JumpCutawayThumb(HWND pane) {
    DesignSettings* s = CutawaySettings();
    if (!s || !pane) {
        return;
    }
    POINT cursor;
    GetCursorPos(&cursor);
    ScreenToClient(pane, &cursor);
    RECT client;
    GetClientRect(pane, &client);
    int centre = 0;
    s->CutawayState = CutawayPositionAt(cursor.y, client.bottom, RangeOrOne(), false, &centre);
    MoveThumb(1, centre);
    // SW_SHOWNA shows the thumb without activating it.
    if (g_Cutaway.thumb) {
        ShowWindow(g_Cutaway.thumb, SW_SHOWNA);
    }
    RedrawCutawaySlider();
    DragCutawayThumb();
}

void DragCutawayThumb() {
    DesignSettings* s = CutawaySettings();
    // Tested before any state changes, so an early return leaves the cursor and outlineOnlyPass as
    // they were.
    if (!s || !g_Cutaway.pane || !g_Cutaway.thumb || !PlanViewWindow() || !View3DWindow() ||
        !FindLayerByName(kFirstFloorName) || !FindLayerByName(kThirdFloorName)) {
        return;
    }
    const HCURSOR previous = SetCursor(ProgramCursor(kCursorFinger));
    g_App.outlineOnlyPass = 1;
    Reset3DView();
    const int height = PaneHeight();
    bool first = true;
    int lastY = 0;
    while (GetMouseButtonState()) {
        POINT cursor;
        GetPolledCursorPos(&cursor);
        ScreenToClient(g_Cutaway.pane, &cursor);
        // Redraws only when the row changes; sideways movement has no effect. The `first` flag
        // lets the opening pass draw even when the cursor is at row 0, the initial lastY.
        if (!first && cursor.y == lastY) {
            continue;
        }
        first = false;
        lastY = cursor.y;
        int centre = 0;
        // Stored before the drawing calls below, so that the frame can use the new position.
        s->CutawayState = CutawayPositionAt(cursor.y, height, RangeOrOne(), true, &centre);
        MoveThumb(0, centre);
        RedrawCutawaySlider();
        DrawScene3DFast(s);
        DrawSceneStyled(g_Scene.firstRecord);
        // Swapped last, so both drawing passes appear together.
        SwapBuffers3D();
    }
    // Cleared before ShowFinishedCut, so the finished frame is not drawn with the drag's setting.
    g_App.outlineOnlyPass = 0;
    SetCursor(previous);
    ShowFinishedCut();
    ApplyCameraToPathPoints(kCameraCutawayDepth);
}

void RemoveCutaway() {
    DesignSettings* s = CutawaySettings();
    if (!s) {
        return;
    }
    // Must come before both calls below: the redraw shows the stored position, and
    // PositionCutawayThumb reads it to place the thumb.
    s->CutawayState = 0;
    ShowFinishedCut();
    PositionCutawayThumb();
    ApplyCameraToPathPoints(kCameraCutawayDepth);
}

bool ShowCutawayMenu(HWND window) {
    HMENU menu = CreatePopupMenu();
    if (!menu) {
        return false;
    }
    AppendMenuA(menu, MF_STRING, kRemoveCutawayItem, GetLocalizedString("Remove Cut-Away"));
    POINT at;
    GetCursorPos(&at);
    // TPM_RETURNCMD makes the call return the chosen item's id, or 0 when the menu is dismissed,
    // so the item's id must not be 0.
    const int choice = TrackButtonPopupMenu(menu, TPM_RETURNCMD | TPM_RIGHTBUTTON, at.x, at.y, window, nullptr);
    DestroyMenu(menu);
    if (choice != static_cast<int>(kRemoveCutawayItem)) {
        return false;
    }
    RemoveCutaway();
    return true;
}
