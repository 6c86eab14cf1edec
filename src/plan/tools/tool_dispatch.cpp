// The press, drag and release phases of the plan tools, the dispatcher that runs the current
// tool's handler, the Add Point and Remove Point tools, and the tools' undo captions.
#include "plan/tools/tool_dispatch.h"

#include <windows.h>

#include <cstring>

#include "core/app/app_state.h"
#include "core/app/deck_drawing.h"
#include "core/base/language.h"
#include "core/edits/point_editing.h"
#include "core/edits/selection.h"
#include "core/ids/command_ids.h"
#include "core/ids/object_kinds.h"
#include "core/ids/tool_ids.h"
#include "core/ids/tool_table.h"
#include "core/needs/needs_exchange.h"
#include "core/needs/needs_panels.h"
#include "core/needs/needs_plan_view.h"
#include "core/needs/needs_scene.h"
#include "core/needs/needs_selection.h"
#include "core/needs/needs_shell.h"
#include "core/records/document.h"
#include "core/records/groups.h"
#include "core/records/object_lookups.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "io/undo_ring.h"
#include "plan/snapping/auto_snap.h"
#include "plan/snapping/snap_constraints.h"
#include "plan/tools/building/accessory_tool.h"
#include "plan/tools/building/bay_wall_tool.h"
#include "plan/tools/building/cabinet_tool.h"
#include "plan/tools/building/curved_wall_tool.h"
#include "plan/tools/building/excavation_tool.h"
#include "plan/tools/building/framing_tools.h"
#include "plan/tools/building/gate_tool.h"
#include "plan/tools/building/opening_tools.h"
#include "plan/tools/building/point_entry_objects.h"
#include "plan/tools/building/roof_attachment_tools.h"
#include "plan/tools/building/roof_tools.h"
#include "plan/tools/building/two_point_objects.h"
#include "plan/tools/building/wall_symbol_tools.h"
#include "plan/tools/building/wall_tool.h"
#include "plan/tools/drafting/arc_tools.h"
#include "plan/tools/drafting/dimension_tools.h"
#include "plan/tools/drafting/drawing_tools.h"
#include "plan/tools/drafting/fillet_chamfer.h"
#include "plan/tools/drafting/shape_tools.h"
#include "plan/tools/drafting/switch_connector_tool.h"
#include "plan/tools/drafting/symbol_tool.h"
#include "plan/tools/drafting/text_tools.h"
#include "plan/tools/marquee_tool.h"
#include "plan/tools/rotate_resize_tools.h"
#include "plan/tools/select_objects_tool.h"
#include "plan/tools/building/curved_stair_tool.h"
#include "plan/tools/building/deck_tools.h"
#include "plan/tools/tool_handlers_pending.h"
#include "plan/tools/tool_modifiers.h"
#include "plan/tools/tool_track.h"
#include "plan/tools/viewpoint_tool.h"
#include "plan/view/gdi_scopes.h"
#include "plan/view/plan_drawing_context.h"
#include "plan/view/plan_scrolling.h"
#include "plan/view/plan_view_state.h"
#include "plan/view/plan_window.h"

namespace {

// Runs one use of a plan tool from mouse press through drags to release. Each mouse function snaps
// the window point to the plan, limits it to the drawing area when nothing was picked, records it
// in g_ToolTrack and dispatches the phase inside one feedback frame. The dispatcher then settles
// which tool really acts, since a press on a handle or a roof point can turn Select into Resize,
// and looks up its handler. What the press hit stays in g_PressHit, which the choice of tool and
// handler reads in every phase. A press must come before drags and a release, because it sets the
// start point, pivot and angle they measure from.
constexpr COLORREF kFeedbackPenColour = RGB(255, 0, 0);
// While this is the current library category, the Skylight tool runs CustomSkylightTool; with any
// other it runs SkylightTool.
constexpr int16_t kDefaultSkylightCategory = IDM_LIBRARY_WINDOW_TEMPLATES;

// The red pen every phase selects into the plan drawing context for the handlers' rubber bands;
// the previous pen comes back and the red one is deleted when the phase ends.
class FeedbackPen {
public:
    // Without a drawing context no pen is created, and the handlers still run.
    FeedbackPen()
        : pen_(scope_.dc(), scope_.dc() ? CreatePen(PS_SOLID, 0, kFeedbackPenColour) : nullptr, true) {}

private:
    // Must stay declared before pen_: members are built in this order and destroyed in reverse, so
    // the pen is taken out of the context before the context is released.
    PlanDCScope scope_;
    SelectedGdiObject pen_;
};

// Each mouse function and the dispatcher asks this first, because the helpers below follow the
// document and settings pointers without testing them.
bool HasDesignSettings() {
    return g_App.currentDocument && g_App.currentDocument->settings;
}

bool ShowsCrosshairs() {
    return g_App.currentDocument->settings->CrossHairsVisible != 0;
}

// The two coordinates of a plan point that the view plane shows (x and y in the plan).
void ViewAxes(int* first, int* second) {
    // A view plane without axes of its own is treated as the plan.
    if (!ViewPlaneAxes(g_App.currentDocument->settings->ViewPlane, first, second)) {
        *first = kAxisX;
        *second = kAxisY;
    }
}

// AngleFromPivot is handed no pivot, so g_ToolTrack.pivot has to be set before the angle of a
// press is taken.
float AngleToPoint(const float* p) {
    int a, b;
    ViewAxes(&a, &b);
    return AngleFromPivot(p[a], p[b]);
}

// Must run before ClampUnlessPicked and the dispatch, which decide by what g_PressHit holds.
void Snap(int32_t windowX, int32_t windowY, float* p) {
    SnapCursorToPlan(windowX, windowY, &p[0], &p[1], &p[2], 1, &g_PressHit, 1);
}

// A press that hit nothing keeps the drawing tools inside the drawing area; the Select tool's
// marquee may start outside it.
void ClampUnlessPicked(const float* anchor, float* p) {
    // At the press the anchor is the point itself; drags and the release pass the point where the
    // use started.
    if (!g_PressHit.object && g_App.currentToolId != kSelectObjectsTool) {
        ClampToWorkArea(anchor, p);
    }
}

void CopyPoint(float* to, const float* from) {
    std::memcpy(to, from, 3 * sizeof(float));
}

// Calls for a point come in pairs: the first shows the guides there and the second, at the same
// point, takes them off. A changed point between the two would leave lines behind on the plan.
void ToggleGuides(const float* p) {
    if (ShowsCrosshairs()) {
        ToggleWindowGuideLines(PlanViewWindow(), p);
    }
}

// The phase in the feedback frame: the clean plan, the handler's drawing, one copy to the window.
void DispatchInFrame(int32_t windowX, int32_t windowY, const float* p, int16_t phase) {
    // The restore throws away what the last phase drew, so a handler has to draw its whole
    // feedback again at each sample.
    RestoreFeedbackBuffer();
    DispatchToolPhase(windowX, windowY, p[0], p[1], p[2], phase);
    FlushPlanBackBuffer();
}

void EndCapture() {
    if (g_PlanView.mouseCaptured) {
        g_PlanView.mouseCaptured = 0;
        ReleaseCapture();
    }
}

// Add Point: a press on a segment inserts a point there, selected, as one undo step.
void AddPointTool(int16_t phase) {
    Document* doc = g_App.currentDocument;
    if (phase != kToolPress) {
        return;
    }
    const bool onSegment =
        g_PressHit.onSegment && g_PressHit.point && g_PressHit.nextPoint && g_PressHit.object;
    // Clearing comes before the insertion, so it cannot take the selection from the new point. A
    // press off every segment still clears.
    SetSelectionOnFloors(doc->activeLayer, kDeselectObjects, 0);
    if (!onSegment) {
        return;
    }
    const POINT press = {g_PressHit.cursorX, g_PressHit.cursorY};
    // A refused insertion neither redraws nor leaves an undo step.
    if (InsertPointAtCursor(g_PressHit.object, g_PressHit.point, doc->settings, &press)) {
        RedrawDesignViews();
        RefreshObject3D(g_PressHit.object);
        StoreUndoState(GetLocalizedString("Insert Point"));
    }
}

// Remove Point: a press on a point removes it as one undo step; the selection is cleared always.
void RemovePointTool(int16_t phase) {
    Document* doc = g_App.currentDocument;
    if (phase != kToolPress) {
        return;
    }
    if (g_PressHit.onPoint && g_PressHit.point && g_PressHit.object &&
        DeleteSelectedPoint(g_PressHit.object, g_PressHit.point, doc->settings)) {
        // Cleared before the redraw, so the views are drawn without the old selection; the call at
        // the end also covers presses that removed nothing.
        SetSelectionOnFloor(doc->activeLayer, kDeselectObjects, 0);
        RedrawDesignViews();
        RefreshObject3D(g_PressHit.object);
        StoreUndoState(GetLocalizedString("Remove Point"));
    }
    SetSelectionOnFloors(doc->activeLayer, kDeselectObjects, 1);
}

// The corner tools run only for a press that hit something; otherwise the marquee selects. The
// inverted fillet lasts for one press.
void CornerTool(int16_t tool, int32_t wx, int32_t wy, float x, float h, float y, int16_t phase) {
    if (tool == kInvertedFilletTool) {
        // FilletTool is not told which tool runs it, so this flag carries the difference. It is
        // set again in each phase and cleared only after the release has been handled.
        g_ToolPress.invertedFillet = 1;
    }
    if (g_PressHit.hit) {
        if (tool == kChamferTool) {
            ChamferTool(x, y, phase);
        } else {
            FilletTool(x, y, phase);
        }
        if (phase == kToolRelease) {
            // InvalidateRect with a null window would repaint every window on the screen, hence
            // the test.
            if (HWND view = PlanViewWindow()) {
                InvalidateRect(view, nullptr, TRUE);
            }
        }
    } else {
        MarqueeSelectTool(x, h, y, wx, wy, phase);
    }
    if (phase == kToolRelease) {
        g_ToolPress.invertedFillet = 0;
    }
}

using WindowHandler = void (*)(int32_t, int32_t, float, float, float, int16_t);
using PlanHandler = void (*)(float, float, float, int16_t);
using PlanToolHandler = void (*)(float, float, float, int16_t, int16_t);

// The shape sub-tools of the Topography and Deck tools; null for a sub-tool without a handler.
WindowHandler ShapeSubTool(int16_t subTool, bool deck) {
    // The deck has its own polygon handler and no curve. Arcs are missing here because ArcTool
    // also needs the tool's id; RunHandler calls it directly.
    switch (subTool) {
    case kRectangleTool: return RectangleTool;
    case kCircleTool: return CircleTool;
    case kPolygonTool: return deck ? DeckPolygonTool : PolygonCurveTool;
    case kCurveTool: return deck ? nullptr : PolygonCurveTool;
    case kCircularArcTool: return CircularArcTool;
    case kMultigonTool: return MultigonTool;
    default: return nullptr;
    }
}

// RunHandler searches the tables from the top and stops at the first match, so a second row for
// the same tool would never run. Handlers in these rows are not passed the tool's id, even where
// several tools share one.
struct WindowRow {
    int16_t tool;
    WindowHandler handler;
};
struct PlanRow {
    int16_t tool;
    PlanHandler handler;
};

// A single slot, empty while the handler is null. It comes before both tables but after the
// switch, the symbol sets and the drag roofs, so it can replace only the handler of a tool that
// gets past those.
WindowRow g_handlerOverride = {0, nullptr};

// Tools whose handler takes the window point and the plan point.
const WindowRow kWindowRows[] = {
    {kViewpointTool, ViewpointTool},
    {kZeroOffsetDimensionTool, DimensionTool},
    {kAnimationPathTool, CreateAnimationPath},
    {kFoundationPerimeterTool, FoundationPerimeterTool},
    {kStiffenerBeamTool, StiffenerBeamTool},
    {kFoundationPierTool, FoundationPierTool},
    {kPostTensionStrandTool, PostTensionStrandTool},
    {kFoundationSlopeTool, FoundationSlopeTool},
    {kWallTool, WallTool},
    {kWallToolNoSnap, WallTool},
    {kWallToolB, WallTool},
    {kWallToolBNoSnap, WallTool},
    {kCurvedWallTool, CurvedWallTool},
    {kStraightStairwayTool, StraightStairTool},
    {kCurvedStairwayTool, CurvedStairTool},
    {kStraightRailingTool, StraightRailingTool},
    {kCurvedRailingTool, CurvedRailingTool},
    {kFloorTool, FloorTool},
    {kFloorCutoutTool, FloorTool},
    {kSwitchConnectorTool, SwitchConnectorTool},
    {kConduitTool, LineTool},
    {kIrrigationWaterLineTool, LineTool},
    {kFreehandRoofTool, FreehandRoofTool},
    {kFourPointRoofTool, FourPointRoofTool},
    {kThreePointRoofTool, ThreePointRoofTool},
    {kDormerCutoutTool, DormerCutoutTool},
    {kAirDuctTool, AirDuctTool},
    {kPropertyLineTool, PropertyLineTool},
    {kGroundFillTool, GroundFillTool},
    {kPathwayTool, PathwayTool},
    {kFillRegionTool, CircleTool},  // the oval, finished as a fill region
    {kEdgingTool, EdgingTool},
    {kFenceTool, FenceTool},
    {kRetainingWallTool, WallTool},
    {kSprinklerHeadTool, CircularArcTool},
    {kExcavateTopographyTool, ExcavateTopographyTool},
    {kSlopeLotSectionTool, SlopeLotSectionTool},
    {kPatioTool, FloorTool},
    {kDeckStraightRailingTool, StraightRailingTool},
    {kDeckCurvedRailingTool, CurvedRailingTool},
    {kStraightDeckStairTool, StraightStairTool},
    {kCurvedDeckStairTool, CurvedStairTool},
    {kDeckCutoutTool, DeckCutoutTool},
    {kDeckWallTraceTool, DeckWallTraceTool},
    {kCustomDeckWallTraceTool, CustomDeckWallTraceTool},
    {kRectangleTool, RectangleTool},
    {kCircleTool, CircleTool},
    {kLineTool, LineTool},
    {kPolygonTool, PolygonCurveTool},
    {kCircularArcTool, CircularArcTool},
    {kMultigonTool, MultigonTool},
    {kCurveTool, PolygonCurveTool},
    {kElevationDimensionTool, DimensionTool},
    {kFramingBeamTool, FramingBeamTool},
    {kFramingJoistTool, FramingJoistTool},
    {kFramingColumnTool, FramingColumnTool},
};

// Tools whose handler takes the plan point only.
const PlanRow kPlanRows[] = {
    {kTextTool, TextTool},
    {kRotatedTextTool, TextTool},
    {kOffsetDimensionTool, LengthDimensionTool},
    {kLengthDimensionTool, LengthDimensionTool},
    {kDiameterDimensionTool, DiameterDimensionTool},
    {kLeaderDimensionTool, LeaderDimensionTool},
    {kBayWallTool, BayWallTool},
    {kDoorTool, DoorTool},
    {kWindowTool, WindowTool},
    {kAccessoryTool, AccessoryTool},
    {kCasedOpeningTool, DoorTool},
    {kCabinetTool, CabinetTool},
    {kGateTool, GateTool},
    {kOutdoorCabinetTool, CabinetTool},
    {kGarageBlockTool, AngleDimensionTool},
    {kMultiLineTextTool, TextTool},
    {kElevationRotatedTextTool, TextTool},
};

// Drag roofs and the roof shape each draws.
const struct {
    int16_t tool, shape;
} kDragRoofShapes[] = {{kGableRoofTool, 2},        {kHipRoofTool, 1},
                       {kHipGableRoofTool, 3},     {kGableConnectorRoofTool, 4},
                       {kHipConnectorRoofTool, 5}, {kCrossConnectorRoofTool, 6},
                       {kShedRoofTool, 7}};

template <size_t N> bool Contains(const int16_t (&ids)[N], int16_t id) {
    for (int16_t value : ids) {
        if (value == id) {
            return true;
        }
    }
    return false;
}

// Runs the handler of the tool; false when the tool has no handler at all.
bool RunHandler(int16_t tool, int32_t wx, int32_t wy, float x, float h, float y, int16_t phase) {
    // Tools that need a choice or an extra argument are settled here first, and a tool listed in
    // the switch never reaches the symbol sets, the override or the tables.
    switch (tool) {
    case kSelectObjectsTool:
    case kSelectTool216:
    case kSelect3DObjectsTool:
        // Asked again in every phase, so the hit must keep its value from press to release; a
        // change between them would give the release to a handler that never saw the press.
        if (g_PressHit.hit) {
            SelectObjectsTool(x, h, y, phase);
        } else {
            MarqueeSelectTool(x, h, y, wx, wy, phase);
        }
        return true;
    case kRotateTool:
        if (g_PressHit.hit) {
            RotateTool(x, h, y, phase);
        } else {
            MarqueeSelectTool(x, h, y, wx, wy, phase);
        }
        return true;
    case kResizeTool:
        if (g_PressHit.hit) {
            ResizeTool(x, h, phase);
        } else {
            MarqueeSelectTool(x, h, y, wx, wy, phase);
        }
        return true;
    case kDimensionWallTool:
    case kWallBreakTool:
        // The id goes along because this handler serves two tools here and the whole wall symbol
        // set below.
        WallSectionTool(x, h, y, phase, tool);
        return true;
    case kSkylightTool:
        if (g_App.libraryCategory == kDefaultSkylightCategory) {
            CustomSkylightTool(x, h, y, phase);
        } else {
            SkylightTool(x, h, y, phase);
        }
        return true;
    case kArcTool:
        ArcTool(wx, wy, x, h, y, phase, tool);
        return true;
    case kTopographyTool:
    case kDeckTool:
    case kDeckWithoutRailingTool: {
        const bool deck = tool != kTopographyTool;
        // The deck and the topography each keep their own choice of shape, and it is read afresh
        // in each phase.
        const int16_t sub = deck ? g_DeckDrawing.method : TopographyDrawMethod();
        if (sub == kArcTool) {
            ArcTool(wx, wy, x, h, y, phase, tool);
        } else if (WindowHandler handler = ShapeSubTool(sub, deck)) {
            handler(wx, wy, x, h, y, phase);
        }
        // A sub-tool without a handler does nothing, and keeps the capture as the others do.
        return true;
    }
    case kAddPointTool:
        AddPointTool(phase);
        return true;
    case kRemovePointTool:
        RemovePointTool(phase);
        return true;
    case kFilletTool:
    case kInvertedFilletTool:
    case kChamferTool:
        CornerTool(tool, wx, wy, x, h, y, phase);
        return true;
    default:
        break;
    }
    if (ToolInSet(tool, kWallSymbolSet)) {
        WallSectionTool(x, h, y, phase, tool);
        return true;
    }
    if (ToolInSet(tool, kFreeSymbolSet)) {
        PlaceSymbolTool(x, h, y, phase, tool);
        return true;
    }
    for (const auto& roof : kDragRoofShapes) {
        if (roof.tool == tool) {
            // DragRoofTool has no argument for the shape, so it is left in the press state before
            // the call.
            g_ToolPress.dragRoofShape = roof.shape;
            DragRoofTool(wx, wy, x, h, y, phase);
            return true;
        }
    }
    if (g_handlerOverride.handler && g_handlerOverride.tool == tool) {
        g_handlerOverride.handler(wx, wy, x, h, y, phase);
        return true;
    }
    for (const WindowRow& row : kWindowRows) {
        if (row.tool == tool) {
            row.handler(wx, wy, x, h, y, phase);
            return true;
        }
    }
    for (const PlanRow& row : kPlanRows) {
        if (row.tool == tool) {
            row.handler(x, h, y, phase);
            return true;
        }
    }
    // Tells DispatchToolPhase that no handler ran, so that it gives up the capture itself at the
    // release.
    return false;
}

// Kinds whose handles never resize: lines, plants, piers, sprinkler heads, island cabinets and
// framing columns.
bool KeepsItsSize(const PlanObject* m) {
    static const int16_t kKinds[] = {ObjectKind::Line, ObjectKind::Plant, ObjectKind::FoundationPier,
                                     ObjectKind::SprinklerHead, ObjectKind::IslandCabinet,
                                     ObjectKind::FramingColumn};
    // The two subkinds keep their size whatever the object's kind.
    return Contains(kKinds, m->Kind) || m->Subkind == kSubkindPrototypeParts ||
           m->Subkind == kSubkindAttachedComponent;
}

} // namespace

const char* ToolUndoCaption(int16_t toolId) {
    const ToolRow* row = FindToolRow(toolId);
    // Null for an id without a row in the tool table, so callers have to test the result.
    return row ? row->undoCaption : nullptr;
}

// Decides from g_PressHit alone and changes nothing: the current tool stays the user's choice, and
// only the handler for this phase differs.
int16_t EffectiveToolId(int16_t toolId) {
    PlanObject* obj = g_PressHit.object;
    // While points are edited, handles do not count: apart from the roof case, the tool stays as
    // it is.
    if (IsPointEditMode(toolId, obj)) {
        // Dragging a roof's point reshapes the roof through the Resize tool.
        if (g_PressHit.onPoint && (toolId == kSelectObjectsTool || toolId == kResizeSegmentTool) && obj &&
            obj->Kind == ObjectKind::Roof && g_PressHit.point) {
            return kResizeTool;
        }
        return toolId;
    }
    // Only the Select tool turns into Resize by a handle, and only with an object under the press.
    if (!obj || !g_PressHit.onHandle || toolId != kSelectObjectsTool) {
        return toolId;
    }
    // A group or a wall cabinet resizes by its first member; cabinet groups and imported meshes
    // are one piece that only moves.
    const PlanObject* m = obj;
    bool onePiece = false;
    if (obj->Kind == ObjectKind::Group || obj->Kind == ObjectKind::WallCabinet) {
        onePiece = obj->Subkind == kSubkindCabinetGroup || obj->Subkind == kSubkindImportedMesh;
        // An empty group stands for itself. For example, a group whose first member is a plant
        // keeps the Select tool and is moved, whatever its other members are.
        m = obj->FirstChild ? obj->FirstChild : obj;
    }
    // The add-on test looks at the pressed object, not at the member that stands for it.
    if (onePiece || KeepsItsSize(m) || AddonGroupId(obj) != 0) {
        return toolId;
    }
    return kResizeTool;
}

void SetToolHandlerOverride(int16_t tool, WindowToolHandler handler) {
    // A later call replaces the earlier override, and a null handler removes it.
    g_handlerOverride = {tool, handler};
}

void DispatchToolPhase(int32_t windowX, int32_t windowY, float x, float height, float y, int16_t phase) {
    Document* doc = g_App.currentDocument;
    if (!HasDesignSettings()) {
        return;
    }
    // Set before the tool is looked at, so even a phase with no tool marks the settings as
    // modified unless the view mode flag is on.
    if (!doc->viewModeFlag) {
        doc->settings->Modified = 1;
    }
    if (g_App.currentToolId == kNoTool) {
        return;
    }
    // Drawn before the handler runs, so the handler's feedback lies over it. A snap hit hides the
    // alignment guides.
    if (g_SnapHit.hit) {
        DrawSnapIndicator(&g_SnapHit);
    } else if (g_XAlignActive || g_YAlignActive) {
        DrawSnapGuides(x, height, y);
    }
    HWND view3D = View3DWindow();
    if (view3D && IsWindowVisible(view3D) && g_ToolPress.threeDToolMode &&
        ToolInSet(g_App.currentToolId, k3DViewSelectSet)) {
        // Has to come before the effective tool is worked out below, which reads the current tool
        // again and so takes the change into this same phase.
        RevertToSelectTool(1);
    }
    const int16_t tool = EffectiveToolId(g_App.currentToolId);
    // A handler that ran is left to end the capture itself; only a release that found none ends it
    // here.
    if (!RunHandler(tool, windowX, windowY, x, height, y, phase) && phase == kToolRelease) {
        EndCapture();
    }
}

void ToolMouseDown(int32_t windowX, int32_t windowY) {
    if (!HasDesignSettings()) {
        return;
    }
    // Clears what an earlier use left behind, so a release without a counted drag still finds
    // moved at 0.
    g_ToolTrack.moved = 0;
    g_ToolTrack.autoScrolled = 0;
    g_TabCyclingEnabled = 0;
    g_ToolTrack.pressWindowPoint[0] = windowX;
    g_ToolTrack.pressWindowPoint[1] = windowY;
    // Read before the snap, so that the press is snapped with the keys held now.
    ReadModifierKeys();
    FeedbackPen pen;
    float p[3] = {};
    Snap(windowX, windowY, p);
    ClampUnlessPicked(p, p);
    CopyPoint(g_ToolTrack.startPoint, p);
    CopyPoint(g_ToolTrack.pressPoint, p);
    CopyPoint(g_ToolTrack.currentPoint, p);
    // A press on nothing measures its angles about the plan's origin.
    g_ToolTrack.pivot[0] = g_ToolTrack.pivot[1] = 0.0f;
    if (g_PressHit.object) {
        GetObjectCenter(g_PressHit.object, &g_ToolTrack.pivot[0], &g_ToolTrack.pivot[1]);
    }
    // Start and current angle begin equal, so the turn is zero until the first drag.
    g_ToolTrack.startAngle = g_ToolTrack.currentAngle = AngleToPoint(p);
    ToggleGuides(p);
    DispatchInFrame(windowX, windowY, p, kToolPress);
    // Makes the first drag sample, and no later one, reset the snap mode.
    g_ToolTrack.firstSamplePending = 1;
}

void ToolMouseDrag(int32_t windowX, int32_t windowY, int32_t previousX, int32_t previousY) {
    if (!HasDesignSettings()) {
        return;
    }
    // The previous point as it was snapped then, with the keys as they were then.
    float q[3] = {};
    const uint16_t modifiers = g_ToolModifiers;
    // The old keys are swapped in for this one snap only. Snapped with today's keys, the point
    // could differ from the one where the guides were last shown, and toggling them there would
    // not take them off.
    g_ToolModifiers = g_ToolTrack.previousModifiers;
    Snap(previousX, previousY, q);
    g_ToolModifiers = modifiers;
    // On the first sample there is no earlier preview, so the values of the last use are marked as
    // unset.
    if (!g_App.toolDragging) {
        for (float& value : g_CursorSnap.previousSegmentEnds) {
            value = kUnsetPreviewValue;
        }
    }
    ClampUnlessPicked(g_ToolTrack.startPoint, q);
    g_App.toolDragging = 1;
    if (g_ToolTrack.firstSamplePending) {
        ResetSnapMode();
        g_ToolTrack.firstSamplePending = 0;
    }
    // Tab cycling is on only for this call, and off again before the new point is snapped.
    g_TabCyclingEnabled = 1;
    HandleSnapTabKey();
    g_TabCyclingEnabled = 0;
    ReadModifierKeys();
    float p[3] = {};
    Snap(windowX, windowY, p);
    ClampUnlessPicked(g_ToolTrack.startPoint, p);
    // Small mouse moves often snap to the same place: if x and y both stay, the sample is dropped
    // and the guides remain where they are. Constraint keys, or a scroll in the last sample, let
    // it through because the picture can change without the point moving.
    const bool counts = p[0] != q[0] || p[2] != q[2] || GetConstraintKeyState() || g_ToolTrack.autoScrolled;
    if (!counts) {
        return;
    }
    // Created after the early return, so a dropped sample touches no drawing context.
    FeedbackPen pen;
    HWND view = PlanViewWindow();
    // While the plan scrolls, the old guides are not toggled off, since the picture under them has
    // moved.
    const bool scrolled = AutoScrollPlanView(view, windowX, windowY);
    if (!scrolled) {
        if (g_ToolTrack.autoScrolled) {
            // The first still sample after scrolling shows the whole plan at its new place.
            if (view) {
                InvalidateRect(view, nullptr, TRUE);
                // Paints at once. If the repaint waited, it would come after the guides and the
                // feedback drawn below and wipe them out.
                UpdateWindow(view);
            }
            if (ShowsCrosshairs()) {
                EraseCrosshairGuides();
            }
        } else {
            // Takes off the guides at the previous point; those at the new point follow below.
            ToggleGuides(q);
        }
    }
    // Reached only by samples that count, so a press that merely trembles within one snapped point
    // stays a click.
    g_ToolTrack.moved = 1;
    CopyPoint(g_ToolTrack.currentPoint, p);
    g_ToolTrack.currentAngle = AngleToPoint(p);
    ToggleGuides(p);
    DispatchInFrame(windowX, windowY, p, kToolDrag);
    // Stored after the dispatch, so the handler still sees the state of the previous sample.
    g_ToolTrack.autoScrolled = scrolled ? 1 : 0;
    // Kept for the next sample, which needs to know what this one showed. The size is that of
    // segmentEnds, so both arrays must have the same length.
    std::memcpy(g_CursorSnap.previousSegmentEnds, g_CursorSnap.segmentEnds, sizeof g_CursorSnap.segmentEnds);
    g_CursorSnap.previousLockedAngle = g_CursorSnap.lockedAngle;
}

void ToolMouseUp(int32_t windowX, int32_t windowY, int32_t previousX, int32_t previousY) {
    (void)windowX;
    (void)windowY;
    if (!HasDesignSettings()) {
        return;
    }
    g_ToolTrack.autoScrolled = 0;
    // The release takes the last sampled position rather than the one it came with, so the result
    // matches the feedback the user last saw.
    g_ToolTrack.releaseWindowPoint[0] = previousX;
    g_ToolTrack.releaseWindowPoint[1] = previousY;
    {
        FeedbackPen pen;
        float p[3] = {};
        // The modifier keys are not read again here, so the point is snapped with those of the
        // last drag sample, or of the press when there was none.
        Snap(previousX, previousY, p);
        ClampUnlessPicked(g_ToolTrack.startPoint, p);
        CopyPoint(g_ToolTrack.endPoint, p);
        // The current point takes the release's place in the view plane; its depth stays.
        int a, b;
        ViewAxes(&a, &b);
        // In the plan this replaces x and y and leaves the height as the last drag set it.
        g_ToolTrack.currentPoint[a] = p[a];
        g_ToolTrack.currentPoint[b] = p[b];
        g_ToolTrack.currentAngle = AngleToPoint(p);
        // Takes off the guides the last sample showed at this point.
        ToggleGuides(p);
        DispatchInFrame(previousX, previousY, p, kToolRelease);
    }
    // By now the block above has closed, so the red pen is gone and its context released before
    // the panel is updated. Tab cycling stays on until the next press turns it off.
    g_TabCyclingEnabled = 1;
    UpdatePropertyPanel(1);
}
