// Turning a window point of the plan view into a snapped plan point: the view transform, then the
// rule of the current tool (grid, angle steps, Shift's square and axis locks, laser alignment),
// the shape rules, the object snaps, and for the wall tools a fresh hit record of the wall under
// the cursor.
#include <cmath>
#include <cstdlib>

#include "core/app/app_state.h"
#include "core/app/deck_drawing.h"
#include "core/ids/object_kinds.h"
#include "core/ids/tool_ids.h"
#include "core/ids/tool_table.h"
#include "core/needs/needs_plan_view.h"
#include "core/needs/needs_selection.h"
#include "core/records/document.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/units/plan_units.h"
#include "core/view/plan_zoom.h"
#include "core/view/view_projection.h"
#include "plan/drawing/plan_primitives.h"
#include "plan/selection/hit_testing.h"
#include "plan/snapping/auto_snap.h"
#include "plan/snapping/snap_constraints.h"
#include "plan/tools/drafting/shape_tools.h"
#include "plan/tools/tool_feedback.h"
#include "plan/tools/tool_modifiers.h"
#include "plan/tools/tool_track.h"

namespace {

// Select rules by the kind of the pressed object.
const IdRange kMovedOutlineKinds[] = {{13, 13}, {21, 22}, {24, 27}, {45, 45}, {48, 48}, {51, 51},
                                      {57, 57}, {134, 134}, {166, 166}, {220, 221}};
const IdRange kMovedWholeKinds[] = {{15, 15}, {28, 28}, {31, 31}, {115, 115}, {144, 145}, {222, 222},
                                    {1000, 1000}};

// The point being snapped and what the stages decide about it.
struct SnapWork {
    float p[3];
    uint8_t interactive;
    HitRecord* pick;
    bool settled;
    bool objectSnap;
    const float* start;
};

bool ShiftHeld() {
    return (g_ToolModifiers & kShiftModifier) != 0;
}

bool CtrlHeld() {
    return (g_ToolModifiers & kCtrlModifier) != 0;
}

void Grid(SnapWork& w) {
    if (w.interactive) {
        RoundToGrid(CurrentDesignSettings(), &w.p[0], &w.p[1], &w.p[2]);
    }
}

void ClearAlignment() {
    g_XAlignActive = 0;
    g_YAlignActive = 0;
}

// Laser alignment, when no snap has been found yet.
void Align(SnapWork& w) {
    if (!g_SnapHit.hit && w.interactive) {
        AlignToPoints(w.pick, &w.p[0], &w.p[1], &w.p[2], &g_XAlignActive, &g_YAlignActive);
    }
}

void ResetCursor() {
    SetResizeCursorByAngle(0.0f, true);
}

void StepFromStart(SnapWork& w, uint8_t force, uint8_t cursor) {
    g_AngleAnchor[0] = w.start[0];
    g_AngleAnchor[1] = w.start[1];
    g_AngleAnchor[2] = w.start[2];
    AngleStepFromAnchor(w.start[0], w.start[2], &w.p[0], &w.p[2], force, cursor);
}

// Shift while dragging keeps a moved object on the axis along which it moved most.
void AxisLock(SnapWork& w) {
    if (!ShiftHeld() || !g_App.toolDragging) {
        return;
    }
    const float dx = std::fabs(w.start[0] - w.p[0]);
    const float dy = std::fabs(w.start[2] - w.p[2]);
    if (dx > dy) {
        w.p[2] = w.start[2];
    } else {
        w.p[0] = w.start[0];
    }
}

void AlignWhileDragging(SnapWork& w) {
    if (g_App.toolDragging) {
        Align(w);
    }
}

// The preview of a dragged segment: both ends moved by the cursor's offset from the press.
void PreviewMovedSegment(const SnapWork& w) {
    const float dx = w.p[0] - w.start[0], dy = w.p[2] - w.start[2];
    g_CursorSnap.segmentEnds[0] = w.pick->point->X + dx;
    g_CursorSnap.segmentEnds[1] = w.pick->point->Y + dy;
    g_CursorSnap.segmentEnds[2] = w.pick->nextPoint->X + dx;
    g_CursorSnap.segmentEnds[3] = w.pick->nextPoint->Y + dy;
}

// The window point of a plan point, each coordinate plus 0.5 and truncated.
void ProjectBackToWindow(const float* p, int32_t* windowX, int32_t* windowY) {
    float at[2];
    ProjectPlanPoint(p[0], p[1], p[2], true, at);
    *windowX = (int32_t)(at[0] + 0.5f);
    *windowY = (int32_t)(at[1] + 0.5f);
}

void SelectRules(SnapWork& w, int32_t* windowX, int32_t* windowY) {
    HitRecord* pick = w.pick;
    PlanObject* obj = pick->object;
    if (!obj) {
        if (g_App.toolDragging) {
            w.objectSnap = false;
        }
        return;
    }
    const bool bothPoints = pick->point && pick->nextPoint;
    if (obj->Kind == ObjectKind::Wall) {
        if (pick->onPoint) {
            FindSnapPoint(pick, w.start[0], w.start[2], &w.p[0], &w.p[2]);
            SnapToWalls(&w.p[0], &w.p[1], &w.p[2], &g_SnapHit);
            ClearAlignment();
            Align(w);
            w.objectSnap = false;
        } else if (pick->onSegment && obj->PointCount > 2 && g_ToolPress.selectedObjectCount == 1) {
            ClearAlignment();
            Align(w);
            ProjectBackToWindow(w.p, windowX, windowY);
            FindSnapPoint(pick, w.start[0], w.start[2], &w.p[0], &w.p[2]);
            w.objectSnap = false;
        } else if (pick->onSegment && bothPoints) {
            Grid(w);
            AxisLock(w);
            AlignWhileDragging(w);
            PreviewMovedSegment(w);
            ResetCursor();
        }
        return;
    }
    if (InIdRanges(obj->Kind, kMovedOutlineKinds) || InIdRanges(obj->Kind, kMovedWholeKinds)) {
        Grid(w);
        AxisLock(w);
        AlignWhileDragging(w);
        if (InIdRanges(obj->Kind, kMovedWholeKinds)) {
            ResetCursor();
        }
        return;
    }
    if (obj->Kind == ObjectKind::DetailObject) {
        // Detail shapes turn in right angles while Shift is held.
        Grid(w);
        AngleStepWithShift(w.start[0], w.start[2], &w.p[0], &w.p[2], 0, 1, 90.0f);
        AlignWhileDragging(w);
        return;
    }
    Grid(w);
    ResetCursor();
    AxisLock(w);
    AlignWhileDragging(w);
    if (pick->onSegment && g_App.toolDragging && bothPoints) {
        PreviewMovedSegment(w);
    }
}

// Tables A (with the press's hit record) and B (without): the rule of the tool.
void ToolRule(SnapWork& w, int16_t tool, int32_t* windowX, int32_t* windowY) {
    const bool withPick = w.pick != nullptr;
    if (withPick && (tool == kWallToolNoSnap || tool == kWallToolBNoSnap)) {
        StepFromStart(w, 0, 1);
        w.settled = true;
    } else if (withPick && (tool == kWallTool || tool == kWallToolB || tool == kRetainingWallTool)) {
        StepFromStart(w, 0, 1);
        ClearAlignment();
        Align(w);
        w.settled = true;
    } else if (tool == kCurvedStairwayTool || tool == kCurvedDeckStairTool) {
        StepFromStart(w, 0, 0);
        w.settled = true;
    } else if (ToolInSet(tool, kAlignedSettledSet)) {
        if (!withPick) {
            Grid(w);
        }
        ClearAlignment();
        Align(w);
        w.settled = true;
    } else if (tool == kCustomDeckWallTraceTool || tool == kCircularArcTool) {
        ClearAlignment();
        Align(w);
        w.settled = !withPick && tool == kCustomDeckWallTraceTool;
    } else if (ToolInSet(tool, kLineDrawingSet)) {
        Grid(w);
    } else if (ToolInSet(tool, kGridAlignedSet)) {
        Grid(w);
        ClearAlignment();
        Align(w);
    } else if (ToolInSet(tool, kUnruledSet)) {
        // Nothing moves the point of these tools here.
    } else if (tool == kSelectObjectsTool) {
        if (withPick) {
            SelectRules(w, windowX, windowY);
            w.settled = true;
        }
    } else {
        Grid(w);
        ResetCursor();
    }
}

// y := start y +- d, keeping the side the cursor is on (the start's own row counts as above).
float AwayFromStart(float start, float value, float d) {
    return value > start ? start + d : start - d;
}

// A toggle XOR Shift while dragging: the shape rule applies; otherwise the alignment.
bool ShapeRuleApplies(uint8_t toggle) {
    return g_App.toolDragging && ((toggle != 0) != ShiftHeld());
}

void SquareOnWidth(SnapWork& w, uint8_t toggle) {
    if (ShapeRuleApplies(toggle)) {
        w.p[2] = AwayFromStart(w.start[2], w.p[2], std::fabs(w.p[0] - w.start[0]));
    } else {
        Align(w);
    }
}

// Table C: the shape rules, for a point no tool rule settled.
void ShapeRule(SnapWork& w, int16_t tool) {
    const ShapeToolToggles& t = g_ShapeToggles;
    if (tool == kCircularArcTool || tool == kSprinklerHeadTool) {
        AngleStepFromAnchor(w.start[0], w.start[2], &w.p[0], &w.p[2], 1, 0);
        return;
    }
    const bool shapeRow = tool == kRectangleTool || tool == kCircleTool || tool == kFillRegionTool ||
                          tool == kArcTool || tool == kMultigonTool || ToolInSet(tool, kLineDrawingSet) ||
                          tool == kTopographyTool || tool == kDeckTool;
    if (!shapeRow) {
        return;
    }
    ClearAlignment();
    if (tool == kRectangleTool || tool == kArcTool) {
        SquareOnWidth(w, tool == kRectangleTool ? t.shapes.square : t.shapes.arcEven);
    } else if (tool == kCircleTool || tool == kFillRegionTool) {
        // The plain circle takes the larger of its two extents.
        if (ShapeRuleApplies(t.shapes.round)) {
            const float dx = std::fabs(w.p[0] - w.start[0]);
            const float dy = std::fabs(w.p[2] - w.start[2]);
            if (dx > dy) {
                w.p[2] = AwayFromStart(w.start[2], w.p[2], dx);
            } else {
                w.p[0] = AwayFromStart(w.start[0], w.p[0], dy);
            }
        } else {
            Align(w);
        }
    } else if (tool == kMultigonTool) {
        if (ShiftHeld()) {
            Align(w);
        } else {
            g_AngleAnchor[0] = w.start[0];
            g_AngleAnchor[1] = w.start[1];
            g_AngleAnchor[2] = w.start[2];
            Align(w);
            AngleStepFromAnchor(w.start[0], w.start[2], &w.p[0], &w.p[2], 0, 0);
        }
    } else if (ToolInSet(tool, kLineDrawingSet)) {
        if (ShiftHeld()) {
            ResetCursor();
        } else {
            Grid(w);
            g_AngleAnchor[0] = w.start[0];
            g_AngleAnchor[1] = w.start[1];
            g_AngleAnchor[2] = w.start[2];
            Align(w);
            if (!g_XAlignActive && !g_YAlignActive) {
                AngleStepFromAnchor(w.start[0], w.start[2], &w.p[0], &w.p[2], 1, 1);
            }
        }
    } else if (tool == kTopographyTool) {
        // The terrain's circles are always measured on their width.
        switch (TopographyDrawMethod()) {
        case kRectangleTool: SquareOnWidth(w, t.topography.square); break;
        case kCircleTool:
        case kFillRegionTool: SquareOnWidth(w, t.topography.round); break;
        case kArcTool: SquareOnWidth(w, t.topography.arcEven); break;
        default: break;
        }
    } else if (tool == kDeckTool) {
        switch (g_DeckDrawing.method) {
        case kRectangleTool: SquareOnWidth(w, g_DeckDrawing.square); break;
        case kCircleTool: SquareOnWidth(w, g_DeckDrawing.circle); break;
        default:
            AngleStepInEntryLoop(w.start[0], w.start[2], &w.p[0], &w.p[2], 0, 0);
            Align(w);
            break;
        }
    }
}

// The object-snap stage: the wall snap for the wall tools, the auto-snap candidates for the rest.
void ObjectSnapStage(SnapWork& w, int16_t tool, uint8_t unscale, int32_t* windowX, int32_t* windowY) {
    const Document* doc = g_App.currentDocument;
    const int16_t keptMode = g_App.snapMode;
    if (ToolInSet(tool, kNoObjectSnapSet)) {
        w.objectSnap = false;
    }
    if ((tool == kDeckWallTraceTool || tool == kCustomDeckWallTraceTool) && g_ToolPress.deckTraceActive) {
        g_App.snapMode = kOnSegmentSnap;
    }
    if (ShiftHeld() || CtrlHeld() || doc->viewModeFlag || doc->settings->ElevationViewShown) {
        w.objectSnap = false;
    }
    if (w.objectSnap) {
        if (ToolInSet(tool, kWallSnapSet)) {
            SnapToWalls(&w.p[0], &w.p[1], &w.p[2], &g_SnapHit);
            ClearAlignment();
            Align(w);
        } else {
            g_SnapHit = SnapHit{};
            ObjectSnapAtPoint(*windowX, *windowY, &w.p[0], &w.p[1], &w.p[2], w.interactive, w.pick, unscale);
        }
        ProjectBackToWindow(w.p, windowX, windowY);
    }
    g_App.snapMode = keptMode;
}

// The wall tools learn, while they drag, which wall end or segment lies under the cursor.
void RefreshWallPressHit(int16_t tool, int32_t windowX, int32_t windowY) {
    const Document* doc = g_App.currentDocument;
    if (!g_DragLoopActive || !ToolInSet(tool, kWallDragSet) ||
        (g_SnapHit.hit && g_SnapHit.kind == kSnapMidpoint)) {
        return;
    }
    HitRecord fresh = {};
    fresh.cursorX = windowX;
    fresh.cursorY = windowY;
    static const int16_t kWalls[] = {ObjectKind::Wall};
    fresh.hit = HitTestFloors(doc->activeLayer, &fresh, 0, kWalls, 1) ? 1 : 0;
    if (fresh.hit && (fresh.onPoint || fresh.onSegment) && fresh.point) {
        g_PressHit = fresh;
        g_PressHit.hit = 1;
    } else {
        g_PressHit.hit = 0;
    }
}

} // namespace

void SnapCursorToPlan(int32_t windowX, int32_t windowY, float* x, float* height, float* y, uint8_t interactive,
                      HitRecord* pick, uint8_t unscale) {
    g_SnapHit.hit = 0;
    const Document* doc = g_App.currentDocument;
    const DesignSettings* settings = CurrentDesignSettings();
    if (!x || !height || !y || !doc || !settings) {
        return;
    }
    SnapWork w = {};
    w.interactive = interactive;
    w.pick = pick;
    w.objectSnap = settings->AutoSnap != 0;
    w.start = g_ToolTrack.startPoint;
    // The window point through the inverse of the view's projection.
    const ViewProjection& v = g_ViewProjection;
    w.p[0] = (float)windowX;
    w.p[1] = (float)windowY;
    w.p[2] = 0.0f;
    ViewToWorld(&w.p[0], &w.p[1], &w.p[2], v.CosPitch, v.SinPitch, v.CosYaw, v.SinYaw, v.EyeX, v.EyeHeight, v.EyeY);
    if (unscale) {
        for (float& c : w.p) {
            c = UnscaleFloatByPrintScale(c);
        }
    }
    // In the plan the point lies on the plan's level plane. The conversion leaves it at the eye's
    // height divided by the zoom: walls and decks drawn there would float above their floor, by an
    // amount that changed with the zoom.
    if (settings->ViewPlane == kPlanViewPlane) {
        w.p[1] = unscale ? settings->PlanOriginOffset : ScaleFloatByPrintScale(settings->PlanOriginOffset);
    }
    const int16_t tool = g_App.currentToolId;
    if (tool != kNoTool) {
        if (tool != kRotateTool) {
            if (g_ToolPress.perpendicularSnap || g_App.snapMode == kPerpendicularSnap) {
                Grid(w);
                ClearAlignment();
                Align(w);
                if (!ToolInSet(tool, kLineDrawingSet) && !(tool >= kFilletTool && tool <= kChamferTool)) {
                    ResetCursor();
                }
            } else {
                ToolRule(w, tool, &windowX, &windowY);
            }
        }
        if (!w.settled) {
            ShapeRule(w, tool);
        }
        ObjectSnapStage(w, tool, unscale, &windowX, &windowY);
    }
    *x = w.p[0];
    *height = w.p[1];
    *y = w.p[2];
    if (tool != kNoTool) {
        RefreshWallPressHit(tool, windowX, windowY);
    }
}
