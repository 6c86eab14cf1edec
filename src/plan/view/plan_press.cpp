// The routing of a press in the plan view: zoom, pan and camera-marker drags, the selection of the
// select-family tools, the pre-hit tests of the tools that work on walls, openings and fences, the
// readouts and shared properties of the selection, and the start of the tool's drag loop.
#include "plan/view/plan_press.h"

#include <cmath>

#include "building/openings/accessory_settings.h"
#include "building/openings/wall_accessories.h"
#include "building/rooms/room_selection.h"
#include "core/app/app_state.h"
#include "core/base/language.h"
#include "core/edits/command_walkers.h"
#include "core/edits/object_commands.h"
#include "core/edits/selection.h"
#include "core/edits/shared_attributes.h"
#include "core/geometry/angles.h"
#include "core/geometry/extents.h"
#include "core/geometry/plane_geometry.h"
#include "core/ids/command_ids.h"
#include "core/ids/object_kinds.h"
#include "core/ids/tool_ids.h"
#include "core/ids/tool_table.h"
#include "core/needs/needs_elevation_view.h"
#include "core/needs/needs_exchange.h"
#include "core/needs/needs_navigation.h"
#include "core/needs/needs_panels.h"
#include "core/needs/needs_plan_view.h"
#include "core/needs/needs_rooms.h"
#include "core/needs/needs_selection.h"
#include "core/needs/needs_shell.h"
#include "core/records/document.h"
#include "core/records/groups.h"
#include "core/records/object_lookups.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/units/plan_units.h"
#include "io/undo_ring.h"
#include "plan/dimensions/clearance_dimensions.h"
#include "plan/menus/context_menus.h"
#include "plan/drawing/plan_primitives.h"
#include "plan/menus/plan_view_menus.h"
#include "plan/selection/hit_testing.h"
#include "plan/selection/selection_feedback.h"
#include "plan/selection/selection_highlights.h"
#include "plan/selection/shared_property_panes.h"
#include "plan/tools/tool_drag.h"
#include "plan/tools/tool_feedback.h"
#include "plan/tools/tool_handlers_pending.h"
#include "plan/tools/tool_modifiers.h"
#include "plan/tools/tool_track.h"
#include "plan/view/mezura.h"
#include "plan/view/plan_drawing_context.h"
#include "plan/view/plan_hover.h"
#include "plan/view/plan_scrolling.h"
#include "plan/view/plan_view_state.h"

namespace {

constexpr int kSplitPlan3DCommand = IDM_WINDOW_SPLIT_2D_3D_VIEW;
constexpr int16_t kDetailPlan = 8;
// An empty box starts with its minimums at 32000 and its maximums at -32000, so the first object
// met replaces them all. A side still beyond 30000 afterwards means that nothing was measured.
constexpr float kEmptyExtent = 32000.0f;
constexpr float kExtentLimit = 30000.0f;
// The camera marker: a square 5 pixels each side of the camera, an arrow 20 pixels long.
constexpr float kMarkerHalfSide = 5.0f;
constexpr float kArrowLength = 20.0f;
constexpr float kArrowBaseDistance = 10.0f;
constexpr int16_t kWalkThroughMode = 1;
// Kind 58, the roof member that carries a freehand roof's slope: its pitch mark.
constexpr int16_t kPitchMark = ObjectKind::Dormer;

// Kinds a select press tests first, so an opening in a wall wins over the wall.
const int16_t kOpeningsFirst[] = {ObjectKind::Door, ObjectKind::Window, ObjectKind::WallSymbol,
                                  ObjectKind::DeckStep, ObjectKind::Accessory, ObjectKind::WallCabinet};
// The calls pass the lengths of these lists as plain numbers (3 for this one, 6 or 5 for the list
// above), so adding or reordering a kind means checking the calls as well.
const int16_t kOpenings[] = {ObjectKind::Door, ObjectKind::Window, ObjectKind::WallCabinet};
const int16_t kWalls[] = {ObjectKind::Wall};
const int16_t kAccessories[] = {ObjectKind::Accessory};
const int16_t kWallSymbols[] = {ObjectKind::WallSymbol};
const int16_t kFences[] = {ObjectKind::Fence};

// The test behind every PressHitTest call. SetPressHitTest swaps it and turns null into the
// default, so it can be called without a check.
FloorHitTest g_hitTest = HitTestFloors;

// A second call does nothing, so several paths may end the same press. The flag goes down first
// because ReleaseCapture sends WM_CAPTURECHANGED before it returns, and a handler must already see
// the capture as over.
void EndCapture() {
    if (g_PlanView.mouseCaptured) {
        g_PlanView.mouseCaptured = 0;
        ReleaseCapture();
    }
}

void StartCapture(HWND window) {
    SetCapture(window);
    g_PlanView.mouseCaptured = 1;
}

void PresentCleanFeedback() {
    RestoreFeedbackBuffer();
    FlushPlanBackBuffer();
}

// The signs of three cross products tell on which side of each edge the point lies. For (0,0),
// (10,0), (0,10) the point (2,2) gives 20, 60, 20 and is inside; (8,8) gives 80, -60, 80 and is
// outside. A zero counts as neither sign, so points on an edge are inside, and the corners may run
// either way round.
bool PointInTriangle(float px, float py, const float* a, const float* b, const float* c) {
    auto side = [](float x1, float y1, float x2, float y2, float x3, float y3) {
        return (x1 - x3) * (y2 - y3) - (x2 - x3) * (y1 - y3);
    };
    const float d1 = side(px, py, a[0], a[1], b[0], b[1]);
    const float d2 = side(px, py, b[0], b[1], c[0], c[1]);
    const float d3 = side(px, py, c[0], c[1], a[0], a[1]);
    const bool negative = d1 < 0 || d2 < 0 || d3 < 0;
    const bool positive = d1 > 0 || d2 > 0 || d3 > 0;
    return !(negative && positive);
}

bool NearMarker(float cx, float cy, const float* at) {
    return cx >= at[0] - kMarkerHalfSide && cx <= at[0] + kMarkerHalfSide && cy >= at[1] - kMarkerHalfSide &&
           cy <= at[1] + kMarkerHalfSide;
}

// The press's Shift state as the system reports it (negative when held), and its selection mode.
struct PressKeys {
    int16_t shiftState;
    bool shift;
    int8_t mode;
};

// The current document is read without a test here, so callers must have checked it first, as
// HandlePlanViewPress does.
PressKeys ReadPressKeys(int16_t tool) {
    PressKeys keys = {0, false, kSelectObjects};
    const Document* doc = g_App.currentDocument;
    // The Resize Segment tool and the quick-start screen ignore Shift.
    if (tool != kResizeSegmentTool && !doc->viewModeFlag && IsKeyDownNow(VK_SHIFT)) {
        // As a 16-bit signed number this is -32768: the high bit that Windows sets in a key state
        // while the key is down.
        keys.shiftState = (int16_t)0x8000;
        keys.shift = true;
        keys.mode = 3;
    }
    return keys;
}

} // namespace

// The passes run from the most particular to the most general: the listed kinds, then the selected
// objects, then everything. A selected object therefore wins over an unselected one at the same
// place, but a listed opening wins over both. The record is cleared between passes so a miss
// leaves nothing for the next one.
bool HitThreePasses(Layer* first, HitRecord* r, const int16_t* openings, int16_t openingCount) {
    if (PressHitTest(first, r, 0, openings, openingCount)) {
        return true;
    }
    ClearHitRecord(r);
    if (PressHitTest(first, r, 1, nullptr, 0)) {
        return true;
    }
    ClearHitRecord(r);
    return PressHitTest(first, r, 0, nullptr, 0);
}

namespace {

// The pressed object's pitch mark (of a freehand roof, when selecting) or the pitch mark itself
// joins the selection.
void SelectPitchMark(PlanObject* obj, int8_t mode, bool drawFeedback) {
    // Pressing the roof takes its mark along only in the plain select mode, so a Shift press on
    // the roof leaves the mark as it was. Pressing the mark itself selects it whatever the mode.
    if (obj->Kind == ObjectKind::FreehandRoof) {
        PlanObject* arrow = FindSlopeArrowChild(obj);
        if (arrow && mode == kSelectObjects) {
            SetObjectSelected(arrow, kSelectObjects, 0);
        }
    } else if (obj->Kind == kPitchMark) {
        SetObjectSelected(obj, kSelectObjects, 0);
        if (drawFeedback) {
            DrawObjectFeedback(obj);
        }
    }
}

void DrawFloorHighlights(Layer* first) {
    RedrawElevationIfActive();
    DrawLayerHighlights(first, nullptr);
}

// Stop means the press is fully dealt with: HandlePlanViewPress then skips CommonEnd, so there are
// no readouts, no drag and no return to the Select tool.
enum class PressEnd { Common, Stop };

// What one press knows and decides, passed by reference through the steps. startDrag and
// revertAfter begin true and the steps clear them; CommonEnd acts on what is left.
struct PressState {
    HDC dc;
    HWND window;
    int32_t x, y;
    UINT message;
    int16_t tool;
    PressKeys keys;
    HitRecord r;
    bool startDrag;
    bool revertAfter;
    Layer* first;
};

// Opening door and window presses for matching accessories to them; true when it ended the press.
bool MatchAccessories(PressState& s) {
    PlanObject* obj = s.r.object;
    if (s.message != WM_LBUTTONDOWN || !g_AccessorySettings.autoSize || !obj) {
        return false;
    }
    // The mode serves one press: it is switched off before the kind is tested, so a press on
    // another object ends it too and goes on as an ordinary selection.
    g_AccessorySettings.autoSize = 0;
    if (obj->Kind != ObjectKind::Door && obj->Kind != ObjectKind::Window) {
        return false;
    }
    // An undo state is stored only when something was fitted. The press ends either way, so the
    // opening itself does not become selected.
    if (FitWallItemsToOpening(obj)) {
        // These two captions are stored as they are.
        StoreUndoState(obj->Kind == ObjectKind::Door ? "Match Accessory To Door" : "Match Accessory To Window");
    }
    UpdatePropertyPanel(1);
    return true;
}

// The hit is handled as a body, point or segment hit, in that order, and the first match wins.
// Selection comes before the double-click action and the context menu, so both find the pressed
// object already selected.
PressEnd SelectFamilyPress(PressState& s) {
    HitRecord& r = s.r;
    Document* doc = g_App.currentDocument;
    if (!s.first) {
        return PressEnd::Common;
    }
    r.hit = HitThreePasses(s.first, &r, kOpeningsFirst, 6) ? 1 : 0;
    if (r.hit && r.object) {
        lastSelectedSerial = r.object->Serial;
    }
    const POINT at = {s.x, s.y};
    if (!r.hit) {
        // An empty press clears the selection unless Shift is held, so a missed Shift press does
        // not lose a selection built up so far.
        if (!s.keys.shift && s.tool != kResizeSegmentTool) {
            SetSelectionOnFloors(s.first, kDeselectObjects, 1);
            s.revertAfter = false;
        }
        // Rooms can be picked only while the Foundation or Floor plan is visible (bits 1 and 2),
        // and only with the Select tool and the left button. Shift is passed on so the room
        // selection can tell an added room from a new one.
        if (s.message == WM_LBUTTONDOWN && s.tool == kSelectObjectsTool && (doc->settings->VisiblePlans & 3)) {
            SelectRoomAt(s.x, s.y, s.keys.mode == 3);
        }
        if (s.message == WM_RBUTTONDOWN) {
            ShowPlanViewMenu(&r, at);
            return PressEnd::Stop;
        }
        return PressEnd::Common;
    }
    if (s.tool == kResizeSegmentTool) {
        RedrawDesignViews();
    }
    // An object was hit, so the room selection ends: rooms and objects are not kept selected
    // together by a press.
    ClearRoomSelection();
    RedrawDesignViews();
    if (s.tool == kSelectObjectsTool) {
        SetPlanClassCursor(s.window, PlanMoveCursor());
    }
    PlanObject* obj = r.object;
    const bool shift = s.keys.shift;
    const int8_t mode = s.keys.mode;
    if (r.bodyHit && obj && s.tool != kResizeSegmentTool) {
        // A click inside a filled shape selects it (its outermost group) and starts no drag.
        if (!shift && !IsObjectSelected(obj)) {
            SetSelectionOnFloors(s.first, kDeselectObjects, 0);
            s.revertAfter = false;
        }
        // After the clearing above an unselected object is still unselected, so it is selected
        // here. A press without Shift on an object already selected skips both blocks and leaves
        // startDrag true, so the existing selection can be dragged.
        if (!IsObjectSelected(obj) || shift) {
            SetObjectSelected(GetRootObject(obj), mode, 0);
            RedrawElevationIfActive();
            s.startDrag = false;
        }
        PresentCleanFeedback();
    } else if (r.onPoint && r.point) {
        // The rest of the selection is dropped only when the pressed point is not part of it.
        // Otherwise pressing one of several selected objects to move them would first deselect the
        // others.
        if (!shift && !r.point->Selected) {
            SetSelectionOnFloors(s.first, kDeselectObjects, 0);
            s.revertAfter = false;
        }
        if (!r.point->Selected || shift) {
            if (obj) {
                const int16_t k = obj->Kind;
                // These kinds are selected as a whole even when one of their points is hit; for
                // the others SelectAtHit is given the point.
                if (k == ObjectKind::WallSymbol || k == ObjectKind::Accessory || k == ObjectKind::Skylight ||
                    k == ObjectKind::IslandCabinet) {
                    SetObjectSelected(obj, mode, 0);
                } else {
                    SelectAtHit(r.point, obj, mode, 0);
                }
                if (s.tool != kResizeSegmentTool) {
                    SelectPitchMark(obj, mode, true);
                }
            }
            // A press that changes the selection does not drag, except with Resize Segment:
            // HandlePlanViewPress has just deselected everything for that tool, so it would
            // otherwise never reach its drag.
            s.startDrag = s.tool == kResizeSegmentTool;
            DrawFloorHighlights(s.first);
        }
        PresentCleanFeedback();
    } else if (r.onSegment && r.point && r.nextPoint) {
        if (MatchAccessories(s)) {
            return PressEnd::Stop;
        }
        // Read before the deselection below, which clears the flags of both points. Tested
        // afterwards, a selected segment could not be told from a new one.
        const bool bothSelected = r.point->Selected && r.nextPoint->Selected;
        if (!shift && !bothSelected) {
            SetSelectionOnFloors(s.first, kDeselectObjects, 0);
            s.revertAfter = false;
        }
        if (!bothSelected || shift) {
            // A segment stands for its object, so both of its ends are passed; the kinds listed
            // below are then also selected as whole objects.
            SelectObjectOrGroup(r.point, r.nextPoint, obj, mode, 0);
            if (s.tool != kResizeSegmentTool && obj) {
                const int16_t k = obj->Kind;
                if (k == ObjectKind::WallSymbol || k == ObjectKind::RotatedText || k == ObjectKind::MultiLineText ||
                    k == ObjectKind::Accessory) {
                    SetObjectSelected(obj, mode, 0);
                }
                SelectPitchMark(obj, mode, k == kPitchMark);
                if (k == ObjectKind::Wall) {
                    // The dimensions stay until the next press, where HandlePlanViewPress erases
                    // them before it does anything with the tool.
                    ShowWallTemporaryDimensions(obj, r.point, r.nextPoint, s.x, s.y);
                }
            }
            s.startDrag = s.tool == kResizeSegmentTool;
            DrawFloorHighlights(s.first);
        }
        PresentCleanFeedback();
    }
    // When no action takes the double click it ends as a plain selection: the drag is called off,
    // and the feedback is restored before the common end.
    if (s.message == WM_LBUTTONDBLCLK) {
        if (RunPlanDoubleClickAction(&r, at)) {
            return PressEnd::Stop;
        }
        s.startDrag = false;
        PresentCleanFeedback();
        return PressEnd::Common;
    }
    // The menu comes after the selection, so its commands apply to what was pressed. Stop keeps a
    // right press from starting a drag.
    if (s.message == WM_RBUTTONDOWN) {
        ShowPressObjectMenu(&r, at);
        return PressEnd::Stop;
    }
    return PressEnd::Common;
}

// A press with a placing tool on an existing item of its kind selects that item instead.
bool SelectInsteadOfPlacing(PressState& s, const int16_t* kinds, int16_t count) {
    // The probe works on a copy, so a miss leaves the press's own record untouched for the test
    // the caller tries next.
    HitRecord probe = s.r;
    if (!PressHitTest(s.first, &probe, 0, kinds, count) || !probe.object) {
        return false;
    }
    s.r.object = probe.object;
    s.r.point = probe.point;
    s.r.nextPoint = probe.nextPoint;
    // The tool changes first, then the old selection goes and the found item is selected. With no
    // drag to follow, the press ends in CommonEnd as a click and places nothing.
    RevertToSelectTool(1);
    SetSelectionOnFloors(s.first, kDeselectObjects, 1);
    SetObjectSelected(probe.object, kSelectObjects, 1);
    SetPlanClassCursor(s.window, LoadCursorA(nullptr, IDC_ARROW));
    s.startDrag = false;
    return true;
}

void HitTarget(PressState& s, const int16_t* kinds, int16_t count) {
    s.r.hit = PressHitTest(s.first, &s.r, 0, kinds, count) ? 1 : 0;
}

// An existing door, window or wall cabinet wins. Failing that, the wall under the pointer goes
// into the record and startDrag stays true, so the tool's drag receives that wall through
// g_PressHit.
void OpeningToolPress(PressState& s) {
    if (!SelectInsteadOfPlacing(s, kOpenings, 3)) {
        HitTarget(s, kWalls, 1);
    }
}

// The branches are tried in order and the first that fits decides, so a tool belonging to two of
// the sets gets the treatment of the earlier one.
void OtherToolPress(PressState& s) {
    Document* doc = g_App.currentDocument;
    if (!s.first) {
        return;
    }
    const int16_t t = s.tool;
    if (ToolInSet(t, kOpeningSet)) {
        OpeningToolPress(s);
    } else if (t == kAccessoryTool) {
        // The search widens step by step: an accessory first, then an opening, then the wall to
        // place on. Wall symbols below follow the same steps with their own kind.
        if (!SelectInsteadOfPlacing(s, kAccessories, 1)) {
            OpeningToolPress(s);
        }
    } else if (ToolInSet(t, kWallSymbolSet)) {
        if (!SelectInsteadOfPlacing(s, kWallSymbols, 1)) {
            OpeningToolPress(s);
        }
    } else if (ToolInSet(t, kPressesWallsSet)) {
        HitTarget(s, kWalls, 1);
    } else if (t == kGateTool) {
        HitTarget(s, kFences, 1);
    } else if (t == kAddPointTool || t == kRemovePointTool) {
        // The point tools work on every object of the floor: all of it is selected first.
        SelectAllOnFloor(doc->activeLayer, kSelectObjects, 0);
        PressHitTest(s.first, &s.r, 1, nullptr, 0);
        // The tool stays active after the press, so several points can be added or removed one
        // after another.
        s.revertAfter = false;
    } else if (t == kGreenTipsTool) {
        s.startDrag = false;
        // Only the first five kinds of the list are given priority here, which leaves out the wall
        // cabinet; it can still be found by the later passes.
        s.r.hit = HitThreePasses(s.first, &s.r, kOpeningsFirst, 5) ? 1 : 0;
        UpdateGreenTips(s.r.object);
    } else {
        // The remaining tools start from an empty selection and go straight to their drag, since
        // startDrag is still true.
        SetSelectionOnFloors(s.first, kDeselectObjects, 1);
    }
}

// The status line, the size readouts, the working elevation and the shared properties of the
// selection after the press.
void ShowSelectionState(PressState& s) {
    Document* doc = g_App.currentDocument;
    DesignSettings* settings = doc->settings;
    PlanObject* obj = s.r.object;
    if (!obj) {
        ClearStatusBar();
        SetStatusText(GetLocalizedString("Press F1 for Help"));
    } else if (obj->Kind == ObjectKind::LibraryObject) {
        // The text comes from the outermost group, as the pressed object may be one part of a
        // library item. Cabinet groups and items without a text leave the status line as it is.
        const PlanObject* root = GetRootObject(obj);
        if (root && root->Subkind != kSubkindCabinetGroup && root->Text1) {
            ClearStatusBar();
            SetStatusText(root->Text1);
        }
    }
    // The first three numbers are the minimums and the last three the maximums of all selected
    // objects. With nothing selected they stay as set here, and the readout below shows zeros.
    float box[6] = {kEmptyExtent, kEmptyExtent, kEmptyExtent, -kEmptyExtent, -kEmptyExtent, -kEmptyExtent};
    ExtendExtentsByFloorsAll(s.first, 1, box, 0);
    // A pressed wall gets the length readout, reset to zero, even when the selection has a box
    // that could be measured.
    if (obj && obj->Kind == ObjectKind::Wall) {
        ShowLengthReadout(0.0f);
    } else if (box[0] < kExtentLimit && box[1] < kExtentLimit && box[2] < kExtentLimit &&
               box[3] > -kExtentLimit && box[4] > -kExtentLimit && box[5] > -kExtentLimit) {
        // Each size is maximum less minimum on one axis: 100 and 340 give 240 before the
        // conversion. The readout takes them in the order second, third, first axis, so the
        // arguments must not be sorted.
        const float d0 = DisplayUnitsToPlan(box[3] - box[0], settings, false);
        const float d1 = DisplayUnitsToPlan(box[4] - box[1], settings, false);
        const float d2 = DisplayUnitsToPlan(box[5] - box[2], settings, false);
        ShowSizeReadout(d1, d2, d0);
    } else {
        ShowSizeReadout(0.0f, 0.0f, 0.0f);
    }
    float flat[4] = {kEmptyExtent, kEmptyExtent, -kEmptyExtent, -kEmptyExtent};
    ExtendExtentsByFloorsOffset(s.first, 1, flat, 0, 0);
    // Both boxes are stored even when nothing was measured, so code reading them from g_ToolPress
    // must expect minimums of 32000 with maximums of -32000.
    for (int i = 0; i < 4; ++i) {
        g_ToolPress.selectionBox[i] = flat[i];
    }
    for (int i = 0; i < 6; ++i) {
        g_ToolPress.selectionExtent[i] = box[i];
    }
    RefreshWorkingElevation(settings, s.first);
    // The template is reset before the walk over the selected objects, so values from the previous
    // selection do not stay in it, and the pane is redrawn once the walk has finished.
    if (g_App.currentPlan == kDetailPlan) {
        ResetSharedAttributes(settings, &settings->PropertyTemplate);
        ApplyObjectCommandToAllFloors(s.first, 1, kSharedAttributesCommand, settings);
        RedrawPatternPane(&settings->PropertyTemplate);
    }
}

// The press ends either as a drag or as a click. Readouts and stored boxes come first, so the drag
// loop starts with the extents of the current selection.
void CommonEnd(PressState& s) {
    if (!s.first) {
        return;
    }
    ShowSelectionState(s);
    if (s.r.hit && !s.startDrag) {
        ShowNewSelectionInSidePane();
    }
    if (s.startDrag) {
        // The record belongs to this press alone, so it is copied to the global before the drag
        // loop runs.
        g_PressHit = s.r;
        RunToolDrag(s.dc, s.window, s.x, s.y);
    } else {
        // The capture is given up before the menu opens, because a menu needs the mouse input for
        // itself.
        EndCapture();
        // A plain click on an object offers its tool guides (only while the preference is on).
        if (s.r.object && !IsKeyDownNow(VK_SHIFT)) {
            // The press point only fills the variable; GetCursorPos replaces it with screen
            // coordinates when it succeeds.
            POINT cursor = {s.x, s.y};
            GetCursorPos(&cursor);
            BuildObjectContextMenu(&s.r, &cursor, kToolGuidesMenu);
        }
    }
    // Runs after the drag has finished, so the tool is not changed under its own loop. Presses
    // that cleared revertAfter, such as those of the point tools, keep the current tool.
    if (s.revertAfter) {
        RevertToSelectTool(0);
    }
}

// The press point in the view's logical units.
POINT LogicalPoint(HDC dc, LPARAM lParam) {
    // Each half of lParam is a signed 16-bit number: 0xFFF6 must be read as -10, not 65526, or a
    // point left of or above the view would land far to the other side.
    POINT p = {static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
    DPtoLP(dc, &p, 1);
    return p;
}

// The Zoom tool: the pressed point comes to the centre of the view with the pointer on it, then
// the zoom drag runs.
void ZoomToolPress(HWND window, LPARAM lParam) {
    Document* doc = g_App.currentDocument;
    ClearPlanHover();
    StartCapture(window);
    RECT client = {};
    GetClientRect(window, &client);
    const POINT centre = {(client.right - client.left) / 2, (client.bottom - client.top) / 2};
    const POINT device = {static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
    // Example: with the centre at 400 and the press at 550, the view scrolls by 150, which brings
    // the pressed plan point to 400. The pointer is then moved there too, so it still stands on
    // the same point when the zoom drag starts.
    ScrollPlanViewBy(doc->scrollBars[0], window, 0, (int16_t)(device.x - centre.x), 0, false);
    ScrollPlanViewBy(doc->scrollBars[1], window, 1, (int16_t)(device.y - centre.y), 0, false);
    // SetCursorPos takes screen coordinates, so the centre of the client area is converted first.
    POINT screen = centre;
    ClientToScreen(window, &screen);
    SetCursorPos(screen.x, screen.y);
    PlanZoomDrag();
    EndCapture();
}

void PanToolPress(HWND window) {
    ClearPlanHover();
    StartCapture(window);
    RunPanDrag(window);
    EndCapture();
    RedrawDesignViews();
}

// Turning (1) or moving (2) the camera marker: the 3D view shows it live.
void CameraMarkerPress(int part) {
    HWND view3D = View3DWindow();
    HWND frame = FrameWindow();
    // The marker is of use with the 3D view in sight, so the split view is opened when there is
    // none or it is hidden. SendMessageA returns after the command has run, and the plan window is
    // then asked for again and repainted before the drag begins.
    if ((!view3D || !IsWindowVisible(view3D)) && frame) {
        SendMessageA(frame, WM_COMMAND, kSplitPlan3DCommand, 0);
        if (HWND plan = PlanViewWindow()) {
            InvalidateRect(plan, nullptr, TRUE);
            UpdateWindow(plan);
        }
    }
    // Raised just for the length of the drag. Both drag functions run until the button is
    // released, so the flag must come down right after them.
    g_ToolPress.cameraMarkerDragActive = 1;
    if (part == 1) {
        RotateCameraMarkerDrag();
    } else {
        MoveCameraMarkerDrag();
    }
    g_ToolPress.cameraMarkerDragActive = 0;
    g_App.view3DFrameStale = 1;
    if (HWND view = View3DWindow()) {
        InvalidateRect(view, nullptr, FALSE);
    }
    // The camera is kept in the design's settings, so the design counts as changed. No undo state
    // is stored here.
    g_App.currentDocument->settings->Modified = 1;
    EndCapture();
}

} // namespace

// The previous test is returned so the caller can put it back when done; passing null brings back
// the default.
FloorHitTest SetPressHitTest(FloorHitTest test) {
    FloorHitTest previous = g_hitTest;
    g_hitTest = test ? test : HitTestFloors;
    return previous;
}

bool PressHitTest(Layer* firstLayer, HitRecord* record, uint8_t selectedOnly, const int16_t* kinds,
                  int16_t kindCount) {
    return g_hitTest(firstLayer, record, selectedOnly, kinds, kindCount);
}

// Returns 2 for the square (move the camera), 1 for the arrow (turn it) and 0 for neither. Cursor
// and marker are both compared after projection, so the marker's pixel sizes hold at any zoom.
int HitTestCameraMarker(int32_t x, int32_t y) {
    const Document* doc = g_App.currentDocument;
    if (!doc) {
        return 0;
    }
    float p[3] = {0.0f, 0.0f, 0.0f};
    SnapCursorToPlan(x, y, &p[0], &p[1], &p[2], 0, nullptr, 1);
    float cursor[2];
    ProjectPlanPoint(p[0], p[1], p[2], true, cursor);
    // The projected cursor is rounded to a whole number, 12.6 to 13, before it is compared with
    // the marker.
    const float cx = (float)(int32_t)(cursor[0] + 0.5f);
    const float cy = (float)(int32_t)(cursor[1] + 0.5f);
    const DesignSettings* s = doc->settings;
    if (!s || s->ElevationViewShown || s->FoldariMode) {
        return 0;
    }
    float at[2];
    if (s->NavigationMode == kWalkThroughMode) {
        // The square is tested first. The arrow's base lies about 7.7 ahead of the camera (10
        // times the cosine of 40 degrees) and the square's corners reach about 7.1, so the two do
        // not overlap.
        ProjectPlanPoint(s->EyePosition[1], 0.0f, s->EyePosition[2], true, at);
        if (NearMarker(cx, cy, at)) {
            return 2;
        }
        // The direction arrow: its tip ahead of the camera, its base corners 40 degrees either side.
        const double heading = s->EyePosition[0];
        float tip[2], left[2], right[2];
        PolarOffset((float)((heading + 90.0) * kRadiansPerDegree), kArrowLength, &tip[0], &tip[1]);
        PolarOffset((float)((heading + 130.0) * kRadiansPerDegree), kArrowBaseDistance, &left[0], &left[1]);
        PolarOffset((float)((heading + 50.0) * kRadiansPerDegree), kArrowBaseDistance, &right[0], &right[1]);
        // The three corners are offsets from the camera until here; adding its projected position
        // puts them in the same coordinates as the cursor.
        for (float* corner : {tip, left, right}) {
            corner[0] += at[0];
            corner[1] += at[1];
        }
        return PointInTriangle(cx, cy, tip, left, right) ? 1 : 0;
    }
    // Outside walk-through there is no arrow to test, so the marker can be moved but not turned.
    ProjectPlanPoint(s->CameraOffset[0], 0.0f, s->CameraOffset[1], true, at);
    return NearMarker(cx, cy, at) ? 2 : 0;
}

void HandlePlanMouseDown(HDC dc, HWND window, UINT message, LPARAM lParam) {
    if (!dc || !window) {
        return;
    }
    SetPlanViewWindow(window);
    // The window's first extra slot holds a pointer to its document. The press makes that document
    // current, so with several plan views open the tools work on the one clicked.
    g_App.currentDocument = reinterpret_cast<Document*>(GetWindowLongPtrA(window, 0));
    Document* doc = g_App.currentDocument;
    if (!doc || !doc->settings) {
        return;
    }
    // Zoom and Pan are dealt with before the marker and the objects are tested, so they work the
    // same wherever the press falls. Each takes and releases the capture itself.
    if (g_App.currentToolId == kZoomTool) {
        ZoomToolPress(window, lParam);
        return;
    }
    if (g_App.currentToolId == kPanTool) {
        PanToolPress(window);
        return;
    }
    const POINT at = LogicalPoint(dc, lParam);
    // Taken before the marker test; both ways out below release it, the marker's in
    // CameraMarkerPress and the tool's after HandlePlanViewPress.
    StartCapture(window);
    int part = HitTestCameraMarker(at.x, at.y);
    // With an animation path's point selected, a 3D tool moves the point, not the camera.
    if (part == 2 && AnyPathPointSelected() && g_ToolPress.threeDToolMode) {
        part = 0;
    }
    if (part) {
        CameraMarkerPress(part);
        return;
    }
    HandlePlanViewPress(dc, window, at.x, at.y, message);
    EndCapture();
    // Switched off after any press that gets here, even one that hit nothing, so accessory
    // matching cannot wait for some later click.
    g_AccessorySettings.autoSize = 0;
    UpdateSelectedSegmentInfo();
}

void HandlePlanViewPress(HDC dc, HWND window, int32_t x, int32_t y, UINT message) {
    Document* doc = g_App.currentDocument;
    if (!window || !dc || !doc || g_App.currentToolId == kNoTool) {
        return;
    }
    // Hover feedback is not drawn again at an unchanged point. Resetting the point makes the next
    // mouse move draw, even if the pointer has not left the place of the press.
    g_PlanView.lastFeedbackPoint[0] = kNoFeedbackPoint;
    g_PlanView.lastFeedbackPoint[1] = kNoFeedbackPoint;
    if (!doc->settings) {
        return;
    }
    const POINT at = {x, y};
    int16_t mezuraPart = 0;
    // The measuring ruler lies over the plan, so a press on it goes to the ruler whatever the
    // tool, and the selection stays as it is.
    if (HitTestMezura(at, &mezuraPart)) {
        if (message == WM_RBUTTONDOWN) {
            ShowMezuraMenu(at);
        } else {
            DragMezura(dc, window, at, mezuraPart);
        }
        return;
    }
    PressState s = {};
    s.dc = dc;
    s.window = window;
    s.x = x;
    s.y = y;
    s.message = message;
    s.tool = g_App.currentToolId;
    s.keys = ReadPressKeys(s.tool);
    s.r.cursorX = x;
    s.r.cursorY = y;
    s.r.shiftState = s.keys.shiftState;
    s.startDrag = true;
    s.revertAfter = true;
    s.first = doc->firstLayer;
    EraseWallTemporaryDimensions();
    if (s.tool == kResizeSegmentTool) {
        // Resize Segment works on the one segment or point under the pointer, so it starts with
        // nothing selected. This is why SelectFamilyPress always finds the pressed points
        // unselected for this tool.
        SetSelectionOnFloors(s.first, kDeselectObjects, 1);
    }
    PressEnd end = PressEnd::Common;
    if (ToolInSet(s.tool, kSelectFamilySet)) {
        end = SelectFamilyPress(s);
    } else {
        OtherToolPress(s);
    }
    if (end == PressEnd::Common) {
        CommonEnd(s);
    }
}
