// The hover feedback of the plan view: the glow of the object a press would take, the move and
// resize cursors over the selection, the room under the cursor, the handle a point tool would
// edit, and the drawing tools' snap marker, guides and wall distances.
#include "plan/view/plan_hover.h"

#include "building/rooms/room_selection.h"
#include "core/app/app_state.h"
#include "core/edits/object_transforms.h"
#include "core/edits/point_editing.h"
#include "core/edits/selection.h"
#include "core/geometry/plane_geometry.h"
#include "core/ids/object_kinds.h"
#include "core/ids/tool_ids.h"
#include "core/needs/needs_rooms.h"
#include "core/needs/needs_selection.h"
#include "core/needs/needs_shell.h"
#include "core/records/document.h"
#include "core/records/groups.h"
#include "core/records/meshes.h"
#include "core/records/opening_record.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/view/object_display.h"
#include "plan/dimensions/clearance_dimensions.h"
#include "plan/drawing/opening_symbols.h"
#include "plan/drawing/plan_object_drawing.h"
#include "plan/drawing/plan_primitives.h"
#include "plan/drawing/room_drawing.h"
#include "plan/selection/hit_testing.h"
#include "plan/selection/selection_feedback.h"
#include "plan/selection/selection_highlights.h"
#include "plan/snapping/auto_snap.h"
#include "plan/tools/drafting/fillet_chamfer.h"
#include "plan/tools/point_set_drags.h"
#include "plan/tools/tool_feedback.h"
#include "plan/tools/tool_handlers_pending.h"
#include "plan/view/plan_drawing_context.h"
#include "plan/view/plan_press.h"
#include "plan/view/plan_view_state.h"

// Decides what the plan view shows under a moving cursor and removes it again.
// DrawPlanHoverFeedback turns the mouse message into logical units, refreshes the snap state and
// passes the point to one of three handlers according to the tool. A handler that changes the
// picture restores the presentation buffer, draws into it and then flushes it to the window, in
// that order. The remembered object, room and cursor point let repeated moves skip needless
// redrawing. EndPlanHover forgets all three and erases the feedback.
PlanHoverState g_PlanHover = {nullptr};

// Indexed by glow pass; later passes paint over earlier ones, so the order matters. The middle
// entry also colours wall segments, windows and the room fill, and the first one the room outline.
const RGB16 kGlowColours[3] = {{0xBFBF, 0xF1F1, 0xFFFF}, {0x5555, 0xD9D9, 0xFFFF}, {0, 0, 0}};

namespace {

// The room highlight: a fill at 30 of 255 and a one-pixel outline.
constexpr int32_t kRoomFillAlpha = 30;
constexpr int32_t kRoomOutlineWidth = 1;
// Also the index range into kGlowColours, kGlowWidths and kGlowBoxWidths: another pass needs
// another entry in each.
constexpr int kGlowPasses = 3;
// Object kinds that glow as themselves, not as their outermost group.
const int16_t kGlowsAlone[] = {ObjectKind::Door, ObjectKind::Window, ObjectKind::DeckStep, ObjectKind::WallSymbol,
                               ObjectKind::Accessory, ObjectKind::WallCabinet};
// Groups of these symbol codes glow as their extent box.
const int32_t kBoxedSymbolCodes[] = {88, 98, 121, 122, 123};
// Kinds whose edit overlay shows with their glow: stairways, deck steps and pitch marks.
const int16_t kOverlaidKinds[] = {ObjectKind::Stairway, ObjectKind::DeckStep, ObjectKind::Dormer};

// The element type is deduced from both arguments, so the value must have exactly the array's
// type; a mismatch does not compile.
template <typename T, size_t N> bool Contains(const T (&values)[N], T value) {
    for (T v : values) {
        if (v == value) {
            return true;
        }
    }
    return false;
}

bool SameHover(const POINT& p) {
    return g_PlanView.lastFeedbackPoint[0] == p.x && g_PlanView.lastFeedbackPoint[1] == p.y;
}

void Remember(const POINT& p) {
    g_PlanView.lastFeedbackPoint[0] = p.x;
    g_PlanView.lastFeedbackPoint[1] = p.y;
}

// Restoring without drawing anything afterwards is what erases; the flush then makes that visible.
void ErasePresent() {
    RestoreFeedbackBuffer();
    FlushPlanBackBuffer();
}

// A system cursor loaded without an instance is shared, so it must not be destroyed by its users.
HCURSOR ArrowCursor() {
    return LoadCursorA(nullptr, IDC_ARROW);
}

// The client area in the view's logical units, the glow's clip.
RECT LogicalClient(HWND window) {
    RECT r = {};
    GetClientRect(window, &r);
    if (HDC dc = GetDC(window)) {
        // The rectangle is converted as two points, its top left and bottom right. Without a
        // context it stays in device units.
        DPtoLP(dc, reinterpret_cast<POINT*>(&r), 2);
        ReleaseDC(window, dc);
    }
    return r;
}

// Leaves shared state behind that lasts beyond this call; whoever starts a glow with it must
// finish with EndHighlightPen.
void SetHighlightPen(int pass, int32_t width) {
    g_App.highlightPenActive = 1;
    g_App.highlightPenWidth = width;
    g_App.highlightPenColour = kGlowColours[pass];
}

// Clears just the flag; width and colour keep their last values.
void EndHighlightPen() {
    g_App.highlightPenActive = 0;
}

// Leaves the highlight pen active; DrawHoverGlow ends it once the whole glow is drawn.
void DrawThreeTimes(HDC dc, PlanObject* obj, const RECT* clip) {
    for (int pass = 0; pass < kGlowPasses; ++pass) {
        SetHighlightPen(pass, kGlowWidths[pass]);
        DrawPlanObject(dc, obj, clip, kDrawEveryObject, nullptr);
    }
}

// Needs a current design with settings, which it does not test for.
void GlowWallSegment(HDC dc, PlanObject* wall, PathPoint* a, PathPoint* b, const RECT* clip) {
    const DesignSettings* s = CurrentDesignSettings();
    DrawWallSegmentBand(dc, wall, a, b, &kGlowColours[1]);
    // The doors and windows of the segment stay visible over its glow.
    for (PlanObject* child = wall->FirstChild; child; child = child->Next) {
        // Openings are matched by the identity of both end points, in the segment's own direction.
        // Those hidden in the visible plans are left out.
        const OpeningRecord* opening = OpeningRecordOf(child);
        if (opening && opening->segmentStart == a && opening->segmentEnd == b &&
            IsObjectInPlanMask(child, s->VisiblePlans)) {
            DrawPlanObject(dc, child, clip, kDrawEveryObject, nullptr);
        }
    }
}

// Generated parts glow first: all of a pathway's, but just the treads of a stairway or deck. The
// object itself follows, as a dotted box if it has a box extent and otherwise as its own drawing.
void GlowObject(HDC dc, PlanObject* target, const RECT* clip) {
    if (target->Kind == ObjectKind::Pathway) {
        for (PlanObject* part = target->GeneratedParts; part; part = part->Next) {
            DrawThreeTimes(dc, part, clip);
        }
    } else if (target->Kind == ObjectKind::Stairway || target->Kind == ObjectKind::Deck) {
        for (PlanObject* part = target->GeneratedParts; part; part = part->Next) {
            if (part->Kind == ObjectKind::StairTread) {
                DrawThreeTimes(dc, part, clip);
            }
        }
    }
    float box[6];
    if (GetObjectBoxExtent(target, box)) {
        for (int pass = 0; pass < kGlowPasses; ++pass) {
            SetHighlightPen(pass, kGlowBoxWidths[pass]);
            DrawDottedExtentBox(dc, box);
        }
    } else {
        DrawThreeTimes(dc, target, clip);
    }
}

// The Remove Point and corner tools: the handle of the unselected point a press would edit.
void PointToolHover(HWND window, const POINT& at, int16_t tool) {
    Document* doc = g_App.currentDocument;
    HitRecord h = {};
    h.cursorX = at.x;
    h.cursorY = at.y;
    bool hit = PressHitTest(doc->firstLayer, &h, 1, nullptr, 0);
    if (!hit) {
        // Clears what the failed first test may have left in the record before the second test
        // fills it.
        ClearHitRecord(&h);
        hit = PressHitTest(doc->firstLayer, &h, 0, nullptr, 0);
    }
    h.hit = hit ? 1 : 0;
    if (!hit) {
        // Erases just when something is remembered, so moving across empty ground does not repaint
        // at every step.
        if (g_PlanHover.object) {
            ClearPlanHover();
            ErasePresent();
        }
        return;
    }
    PlanObject* obj = h.object;
    // Each tool has its own condition: Remove Point asks whether a point can go, Chamfer wants a
    // corner object, and the two fillet tools accept either a fillet or a corner object.
    bool qualifies = false;
    if (obj) {
        if (tool == kRemovePointTool) {
            qualifies = CanDeletePoint(obj);
        } else if (tool == kChamferTool) {
            qualifies = IsCornerToolObject(obj);
        } else {
            qualifies = IsFilletToolObject(obj) || IsCornerToolObject(obj);
        }
    }
    PlanObject* root = obj ? GetRootObject(obj) : nullptr;
    if (!qualifies || !root) {
        return;
    }
    // Testing the point here is what allows it to be dereferenced below.
    const bool onPoint = h.onPoint && !h.onSegment && h.point;
    if (onPoint && !h.point->Selected) {
        RestoreFeedbackBuffer();
        DrawSelectionFeedback(h.point, 0);
        FlushPlanBackBuffer();
        // Remembering the root lets the no-hit branch above erase the handle when the cursor
        // leaves.
        g_PlanHover.object = root;
    }
    if (!onPoint) {
        ClearPlanHover();
        ErasePresent();
    }
    (void)window;
}

// The Select tool over a selected object's snap point: its marker and the move or sizing cursor.
bool SelectionSnapHover(HWND window, int16_t tool) {
    // Returns true when it has drawn the feedback itself, and the caller then stops. It depends on
    // the snap made for this same mouse move.
    if (!g_SnapHit.hit || tool != kSelectObjectsTool || !g_SnapHit.object ||
        !IsObjectSelected(g_SnapHit.object)) {
        return false;
    }
    RestoreFeedbackBuffer();
    g_PlanHover.object = g_SnapHit.object;
    DrawSnapIndicator(&g_SnapHit);
    if (g_SnapHit.kind == kSnapEndpoint) {
        SetPlanClassCursor(window, PlanMoveCursor());
    } else if ((g_SnapHit.kind == kSnapOnSegment || g_SnapHit.kind == kSnapMidpoint) && g_SnapHit.point &&
               g_SnapHit.nextPoint) {
        // The angle picks the sizing cursor to suit the segment's direction; the length is not
        // used here.
        float length = 0.0f;
        const float angle = VectorAngleAndLength(g_SnapHit.point->X, g_SnapHit.point->Y,
                                                 g_SnapHit.nextPoint->X, g_SnapHit.nextPoint->Y, &length);
        SetSegmentResizeCursor(angle, false, g_SnapHit.point, g_SnapHit.nextPoint, g_SnapHit.object);
    } else {
        SetPlanClassCursor(window, ArrowCursor());
    }
    FlushPlanBackBuffer();
    return true;
}

void RoomHover(HWND window, const POINT& at) {
    const DesignSettings* s = CurrentDesignSettings();
    // The same room under the cursor needs no redraw. At least one of the two lowest plan bits
    // must be visible: a value of 4 shows no room highlight, 6 does.
    if (IsRoomHoverCurrent(at.x, at.y, g_App.roomHoverIndex, g_App.roomHoverKind) || !(s->VisiblePlans & 3)) {
        return;
    }
    RestoreFeedbackBuffer();
    if (HDC dc = GetPlanDC(window)) {
        int16_t kind = kHoverNone;
        // Index and kind are stored together, as the test above compares both on the next move.
        // Without a context they keep their old values.
        g_App.roomHoverIndex = HighlightRoomUnderCursor(dc, at.x, at.y, &kGlowColours[1], kRoomFillAlpha,
                                                        &kGlowColours[0], kRoomOutlineWidth, &kind);
        g_App.roomHoverKind = kind;
        ReleasePlanDC(window, dc);
    }
    FlushPlanBackBuffer();
}

void SelectFamilyHover(HWND window, const POINT& at, int16_t tool) {
    if (SelectionSnapHover(window, tool)) {
        return;
    }
    Document* doc = g_App.currentDocument;
    HitRecord h = {};
    h.cursorX = at.x;
    h.cursorY = at.y;
    // The count must equal the length of kGlowsAlone.
    const bool hit = HitThreePasses(doc->firstLayer, &h, kGlowsAlone, 6);
    h.hit = hit ? 1 : 0;
    PlanObject* target = nullptr;
    if (hit && h.object) {
        // A door inside a group is its own target, while a kind not in the list gives way to its
        // outermost group.
        target = Contains(kGlowsAlone, h.object->Kind) ? h.object : GetRootObject(h.object);
    }
    // The object already glowing is not drawn again. For a selected one the glow is erased and
    // nothing is remembered, so its selection highlight stands alone.
    if (hit && target && target != g_PlanHover.object) {
        if (IsObjectSelected(target)) {
            ErasePresent();
            if (tool == kSelectObjectsTool) {
                SetPlanClassCursor(window, PlanMoveCursor());
            }
            ClearPlanHover();
        } else {
            RestoreFeedbackBuffer();
            DrawHoverGlow(target, h.point, h.nextPoint, h.onSegment != 0);
            // The overlay comes after the glow so that it lies on top, and before the flush so
            // that both appear together.
            if (Contains(kOverlaidKinds, target->Kind)) {
                DrawObjectFeedback(target);
            }
            g_PlanHover.object = target;
            FlushPlanBackBuffer();
            if (tool == kSelectObjectsTool) {
                SetPlanClassCursor(window, ArrowCursor());
            }
        }
    }
    if (!hit) {
        // Clearing also resets the remembered room, so RoomHover below can draw a room highlight
        // again after an object's glow had replaced it.
        if (g_PlanHover.object) {
            ClearPlanHover();
            ErasePresent();
        }
        if (tool == kSelectObjectsTool) {
            SetPlanClassCursor(window, ArrowCursor());
        }
        RoomHover(window, at);
    }
}

// A snap hit shows its marker alone; guides and wall distances appear just when there is no hit.
void DrawingToolHover(const float* p) {
    RestoreFeedbackBuffer();
    if (g_SnapHit.hit) {
        DrawSnapIndicator(&g_SnapHit);
    } else {
        if (g_XAlignActive || g_YAlignActive) {
            DrawSnapGuides(p[0], p[1], p[2]);
        }
        DrawWallDistanceDimensions(p[0], p[1], p[2], g_XAlignActive != 0, g_YAlignActive != 0);
    }
    FlushPlanBackBuffer();
}

} // namespace

// Changes the memory, not the picture: callers erase separately. An index of -1 means no room.
void ClearPlanHover() {
    g_PlanHover.object = nullptr;
    g_App.roomHoverIndex = -1;
    g_App.roomHoverKind = kHoverNone;
}

// Copies the six extent values on success and leaves the caller's array untouched when it returns
// false. A wall symbol is refused before the group tests. A group qualifies by its code: 88 has a
// box, 89 does not.
bool GetObjectBoxExtent(const PlanObject* obj, float* box) {
    if (!obj || !box || !CurrentDesignSettings() || obj->Kind == ObjectKind::WallSymbol) {
        return false;
    }
    const bool boxed = IsCustomObjectGroup(obj) || IsLibraryObjectInstance(obj) ||
                       (obj->Kind == ObjectKind::Group && Contains(kBoxedSymbolCodes, obj->Material));
    if (!boxed) {
        return false;
    }
    for (int i = 0; i < 6; ++i) {
        box[i] = obj->Extent3D[i];
    }
    return true;
}

// Draws into the plan's context without restoring or flushing, so the caller must do the first
// before and the second after. A wall glows just where a segment with both ends is given.
void DrawHoverGlow(PlanObject* target, PathPoint* point, PathPoint* nextPoint, bool onSegment) {
    HWND window = PlanViewWindow();
    if (!target || !window) {
        return;
    }
    HDC dc = GetPlanDC(window);
    if (!dc) {
        return;
    }
    const RECT clip = LogicalClient(window);
    switch (target->Kind) {
    case ObjectKind::Wall:
        if (onSegment && point && nextPoint) {
            GlowWallSegment(dc, target, point, nextPoint, &clip);
        }
        break;
    case ObjectKind::Door:
        for (int pass = 0; pass < kGlowPasses; ++pass) {
            SetHighlightPen(pass, kGlowWidths[pass]);
            DrawDoorPlanSymbol(dc, target, 0, nullptr);
        }
        EndHighlightPen();
        break;
    case ObjectKind::Window:
        // Sets the colour without activating the highlight pen, so there is nothing to end
        // afterwards. The bands are drawn from 3 down to 1.
        g_App.highlightPenColour = kGlowColours[1];
        for (int16_t band = 3; band >= 1; --band) {
            DrawOpeningHighlight(target, band);
        }
        break;
    default:
        GlowObject(dc, target, &clip);
        EndHighlightPen();
        break;
    }
    ReleasePlanDC(window, dc);
}

// Leaves the picture alone while cross hairs are on or the mouse is captured.
void EndPlanHover(HWND window) {
    const Document* doc = g_App.currentDocument;
    if (!window || window != PlanViewWindow() || !doc || !doc->settings || doc->viewModeFlag ||
        doc->settings->CrossHairsVisible || g_PlanView.mouseCaptured) {
        return;
    }
    ClearPlanHover();
    // Overwrites the remembered point so that a return to the same spot is not taken for an
    // unmoved cursor.
    g_PlanView.lastFeedbackPoint[0] = kNoFeedbackPoint;
    g_PlanView.lastFeedbackPoint[1] = kNoFeedbackPoint;
    ErasePresent();
}

void DrawPlanHoverFeedback(HWND window, LPARAM lParam) {
    Document* doc = g_App.currentDocument;
    const int16_t tool = g_App.currentToolId;
    if (!window || !doc || !doc->settings || tool == kZoomTool || tool == kPanTool || tool == kNoTool) {
        return;
    }
    // The halves of the message are signed: 0xFFF6 means -10, left of or above the client area,
    // not 65526.
    POINT at = {static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
    if (HDC dc = GetDC(window)) {
        DPtoLP(dc, &at, 1);
        ReleaseDC(window, dc);
    }
    // Reset before snapping, so guides from an earlier move cannot show up in DrawingToolHover.
    g_XAlignActive = 0;
    g_YAlignActive = 0;
    float p[3] = {};
    // Raised just for this one call, so other snapping does not run with it set.
    g_PlanView.snapForFeedback = 1;
    SnapCursorToPlan(at.x, at.y, &p[0], &p[1], &p[2], 1, nullptr, 1);
    g_PlanView.snapForFeedback = 0;
    // Windows can send a mouse move without any movement. Comparing after the snap keeps the snap
    // state fresh but avoids a redraw.
    if (SameHover(at)) {
        Remember(at);
        return;
    }
    if (tool == kRemovePointTool || tool == kFilletTool || tool == kInvertedFilletTool || tool == kChamferTool) {
        PointToolHover(window, at, tool);
    } else if (tool == kSelectObjectsTool || tool == kResizeSegmentTool || tool == kRotateTool ||
               tool == kAddPointTool) {
        SelectFamilyHover(window, at, tool);
    } else {
        DrawingToolHover(p);
    }
    Remember(at);
}
