// The press, drag and release phases of the plan tools, the dispatcher that runs the current
// tool's handler, the Add Point and Remove Point tools, and the tools' undo captions.
#include "plan/tools/tool_dispatch.h"

#include <windows.h>

#include <cstring>

#include "core/app/app_state.h"
#include "core/base/language.h"
#include "core/edits/point_editing.h"
#include "core/edits/selection.h"
#include "core/ids/command_ids.h"
#include "core/ids/object_kinds.h"
#include "core/ids/tool_ids.h"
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
#include "plan/tools/building/cabinet_tool.h"
#include "plan/tools/building/curved_wall_tool.h"
#include "plan/tools/building/excavation_tool.h"
#include "plan/tools/building/gate_tool.h"
#include "plan/tools/building/opening_tools.h"
#include "plan/tools/building/point_entry_objects.h"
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

constexpr COLORREF kFeedbackPenColour = RGB(255, 0, 0);
constexpr int16_t kDefaultSkylightCategory = IDM_LIBRARY_WINDOW_TEMPLATES;

// The red pen every phase selects into the plan drawing context for the handlers' rubber bands;
// the previous pen comes back and the red one is deleted when the phase ends.
class FeedbackPen {
public:
    FeedbackPen()
        : pen_(scope_.dc(), scope_.dc() ? CreatePen(PS_SOLID, 0, kFeedbackPenColour) : nullptr, true) {}

private:
    PlanDCScope scope_;
    SelectedGdiObject pen_;
};

bool HasDesignSettings() {
    return g_App.currentDocument && g_App.currentDocument->settings;
}

bool ShowsCrosshairs() {
    return g_App.currentDocument->settings->CrossHairsVisible != 0;
}

// The two coordinates of a plan point that the view plane shows (x and y in the plan).
void ViewAxes(int* first, int* second) {
    if (!ViewPlaneAxes(g_App.currentDocument->settings->ViewPlane, first, second)) {
        *first = kAxisX;
        *second = kAxisY;
    }
}

float AngleToPoint(const float* p) {
    int a, b;
    ViewAxes(&a, &b);
    return AngleFromPivot(p[a], p[b]);
}

void Snap(int32_t windowX, int32_t windowY, float* p) {
    SnapCursorToPlan(windowX, windowY, &p[0], &p[1], &p[2], 1, &pressHit, 1);
}

// A press that hit nothing keeps the drawing tools inside the drawing area; the Select tool's
// marquee may start outside it.
void ClampUnlessPicked(const float* anchor, float* p) {
    if (!pressHit.object && g_App.currentToolId != kSelectObjectsTool) {
        ClampToWorkArea(anchor, p);
    }
}

void CopyPoint(float* to, const float* from) {
    std::memcpy(to, from, 3 * sizeof(float));
}

void ToggleGuides(const float* p) {
    if (ShowsCrosshairs()) {
        ToggleWindowGuideLines(PlanViewWindow(), p);
    }
}

// The phase in the feedback frame: the clean plan, the handler's drawing, one copy to the window.
void DispatchInFrame(int32_t windowX, int32_t windowY, const float* p, int16_t phase) {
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
    const bool onSegment = pressHit.onSegment && pressHit.point && pressHit.nextPoint && pressHit.object;
    SetSelectionOnFloors(doc->activeLayer, kDeselectObjects, 0);
    if (!onSegment) {
        return;
    }
    const POINT press = {pressHit.cursorX, pressHit.cursorY};
    if (InsertPointAtCursor(pressHit.object, pressHit.point, doc->settings, &press)) {
        RedrawDesignViews();
        RefreshObject3D(pressHit.object);
        StoreUndoState(GetLocalizedString("Insert Point"));
    }
}

// Remove Point: a press on a point removes it as one undo step; the selection is cleared always.
void RemovePointTool(int16_t phase) {
    Document* doc = g_App.currentDocument;
    if (phase != kToolPress) {
        return;
    }
    if (pressHit.onPoint && pressHit.point && pressHit.object &&
        DeleteSelectedPoint(pressHit.object, pressHit.point, doc->settings)) {
        SetSelectionOnFloor(doc->activeLayer, kDeselectObjects, 0);
        RedrawDesignViews();
        RefreshObject3D(pressHit.object);
        StoreUndoState(GetLocalizedString("Remove Point"));
    }
    SetSelectionOnFloors(doc->activeLayer, kDeselectObjects, 1);
}

// The corner tools run only for a press that hit something; otherwise the marquee selects. The
// inverted fillet lasts for one press.
void CornerTool(int16_t tool, int32_t wx, int32_t wy, float x, float h, float y, int16_t phase) {
    if (tool == kInvertedFilletTool) {
        g_ToolPress.invertedFillet = 1;
    }
    if (pressHit.hit) {
        if (tool == kChamferTool) {
            ChamferTool(x, y, phase);
        } else {
            FilletTool(x, y, phase);
        }
        if (phase == kToolRelease) {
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

struct WindowRow {
    int16_t first, last;
    WindowHandler handler;
};
struct PlanRow {
    int16_t first, last;
    PlanHandler handler;
};

// Tools whose handler takes the window point and the plan point.
const WindowRow kWindowRows[] = {
    {205, 205, ViewpointTool},
    {209, 209, DimensionTool},
    {220, 220, CreateAnimationPath},
    {7000, 7000, FoundationPerimeterTool},
    {7001, 7001, StiffenerBeamTool},
    {7002, 7002, FoundationPierTool},
    {7003, 7003, PostTensionStrandTool},
    {7004, 7004, FoundationSlopeTool},
    {7050, 7053, WallTool},
    {7054, 7054, CurvedWallTool},
    {7059, 7059, StraightStairTool},
    {7060, 7060, CurvedStairTool},
    {7061, 7061, StraightRailingTool},
    {7062, 7062, CurvedRailingTool},
    {7063, 7064, FloorTool},
    {7108, 7108, SwitchConnectorTool},
    {7141, 7141, LineTool},
    {7212, 7212, LineTool},
    {7306, 7306, FreehandRoofTool},
    {7307, 7307, FourPointRoofTool},
    {7308, 7308, ThreePointRoofTool},
    {7309, 7309, DormerCutoutTool},
    {7400, 7400, AirDuctTool},
    {7500, 7500, PropertyLineTool},
    {7501, 7501, GroundFillTool},
    {7502, 7502, PathwayTool},
    {7503, 7503, FillRegionTool},
    {7504, 7504, EdgingTool},
    {7505, 7505, FenceTool},
    {7507, 7507, WallTool},
    {7508, 7508, CircularArcTool},
    {7509, 7509, ExcavateTopographyTool},
    {7515, 7515, SlopeLotSectionTool},
    {7516, 7516, FloorTool},
    {7602, 7602, StraightRailingTool},
    {7603, 7603, CurvedRailingTool},
    {7604, 7604, StraightStairTool},
    {7605, 7605, CurvedStairTool},
    {7606, 7606, DeckCutoutTool},
    {7607, 7607, DeckWallTraceTool},
    {7608, 7608, CustomDeckWallTraceTool},
    {7700, 7700, RectangleTool},
    {7701, 7701, CircleTool},
    {7702, 7702, LineTool},
    {7703, 7703, PolygonCurveTool},
    {7705, 7705, CircularArcTool},
    {7706, 7706, MultigonTool},
    {7707, 7707, PolygonCurveTool},
    {8241, 8241, DimensionTool},
    {8300, 8300, FramingBeamTool},
    {8301, 8301, FramingJoistTool},
    {8302, 8302, FramingColumnTool},
};

// Tools whose handler takes the plan point only.
const PlanRow kPlanRows[] = {
    {206, 207, TextTool},
    {210, 211, LengthDimensionTool},
    {212, 212, DiameterDimensionTool},
    {213, 213, LeaderDimensionTool},
    {7055, 7055, BayWallTool},
    {7057, 7057, DoorTool},
    {7058, 7058, WindowTool},
    {7065, 7065, AccessoryTool},
    {7067, 7067, DoorTool},
    {7068, 7068, CabinetTool},
    {7506, 7506, GateTool},
    {7513, 7513, CabinetTool},
    {7809, 7809, AngleDimensionTool},
    {8242, 8243, TextTool},
};

// The symbol tools that place their symbol on a wall section; the other symbol ids of 7100 to
// 7148 and 7200 to 7215 place a free-standing symbol.
const int16_t kWallSectionSymbols[] = {7100, 7101, 7103, 7105, 7106, 7107, 7110, 7112, 7113, 7114, 7115,
                                       7120, 7123, 7125, 7126, 7127, 7130, 7131, 7133, 7135, 7139, 7140,
                                       7144, 7146, 7147, 7148, 7200, 7201, 7203, 7204, 7205, 7206, 7207,
                                       7208, 7209, 7210, 7214};
const int16_t kFreeStandingSymbols[] = {7102, 7104, 7109, 7111, 7116, 7117, 7118, 7119, 7121, 7122, 7124,
                                        7128, 7129, 7132, 7134, 7136, 7137, 7138, 7142, 7143, 7145, 7202,
                                        7211, 7213, 7215, 7401, 7402, 7403, 7404, 7405, 7406};
// Drag roofs and the roof shape each draws.
const struct {
    int16_t tool, shape;
} kDragRoofShapes[] = {{7300, 2}, {7301, 1}, {7302, 3}, {7303, 4}, {7304, 5}, {7305, 6}, {7311, 7}};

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
    switch (tool) {
    case kSelectObjectsTool:
    case kSelectTool216:
    case kSelect3DObjectsTool:
        if (pressHit.hit) {
            SelectObjectsTool(x, h, y, phase);
        } else {
            MarqueeSelectTool(x, h, y, wx, wy, phase);
        }
        return true;
    case kRotateTool:
        if (pressHit.hit) {
            RotateTool(x, h, y, phase);
        } else {
            MarqueeSelectTool(x, h, y, wx, wy, phase);
        }
        return true;
    case kResizeTool:
        if (pressHit.hit) {
            ResizeTool(x, h, phase);
        } else {
            MarqueeSelectTool(x, h, y, wx, wy, phase);
        }
        return true;
    case kDimensionWallTool:
    case kWallBreakTool:
    case 7407:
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
        const int16_t sub = deck ? g_ToolPress.deckShapeTool : g_ToolPress.topographyShapeTool;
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
    if (Contains(kWallSectionSymbols, tool)) {
        WallSectionTool(x, h, y, phase, tool);
        return true;
    }
    if (Contains(kFreeStandingSymbols, tool)) {
        PlaceSymbolTool(x, h, y, phase, tool);
        return true;
    }
    for (const auto& roof : kDragRoofShapes) {
        if (roof.tool == tool) {
            g_ToolPress.dragRoofShape = roof.shape;
            DragRoofTool(wx, wy, x, h, y, phase);
            return true;
        }
    }
    for (const WindowRow& row : kWindowRows) {
        if (tool >= row.first && tool <= row.last) {
            row.handler(wx, wy, x, h, y, phase);
            return true;
        }
    }
    for (const PlanRow& row : kPlanRows) {
        if (tool >= row.first && tool <= row.last) {
            row.handler(x, h, y, phase);
            return true;
        }
    }
    return false;
}

// Kinds whose handles never resize: lines, plants, piers, sprinkler heads, island cabinets and
// framing columns.
bool KeepsItsSize(const PlanObject* m) {
    static const int16_t kKinds[] = {ObjectKind::Line, ObjectKind::Plant, ObjectKind::FoundationPier,
                                     ObjectKind::SprinklerHead, ObjectKind::IslandCabinet,
                                     ObjectKind::FramingColumn};
    return Contains(kKinds, m->Kind) || m->Subkind == kSubkindPrototypeParts ||
           m->Subkind == kSubkindAttachedComponent;
}

// The undo captions by tool id, each a tool's own text or a shortened one.
const struct {
    int16_t first, last;
    const char* caption;
} kCaptions[] = {
    {200, 200, "Move/Resize"}, {202, 202, "Rotate"}, {206, 206, "Multi-Line Text Tool"},
    {207, 207, "Rotated Text Tool"}, {208, 208, "Dimension Wall Tool"}, {209, 209, "Dimension Tool"},
    {210, 210, "Offset Dimension Tool"}, {211, 211, "Length Dimension Tool"},
    {212, 212, "Diameter Dimension Tool"}, {213, 213, "Leader Dimension Tool"}, {215, 215, "Resize"},
    {220, 220, "Animation Tool"}, {7000, 7000, "Foundation Perimeter Tool"}, {7001, 7001, "Stiffener Beam Tool"},
    {7002, 7002, "Foundation Pier Tool"}, {7003, 7003, "Post-Tension Strand Tool"},
    {7004, 7004, "Foundation Slope Tool"}, {7050, 7053, "Wall Tool"}, {7054, 7054, "Curved Wall Tool"},
    {7055, 7055, "Bay Wall Tool"}, {7056, 7056, "Wall Break Tool"}, {7057, 7057, "Door Tool"},
    {7058, 7058, "Window Tool"}, {7059, 7059, "Straight Stairway Tool"}, {7060, 7060, "Curved Stairway Tool"},
    {7061, 7061, "Straight Railing Tool"}, {7062, 7062, "Curved Railing Tool"}, {7063, 7063, "Floor Tool"},
    {7064, 7064, "Floor Cutout Tool"}, {7065, 7065, "Accessory Tool"}, {7067, 7067, "Cased Opening Tool"},
    {7068, 7068, "Cabinet Tool"}, {7100, 7101, "110v Receptacle Tool"},
    {7102, 7102, "110v Floor/Ceiling Receptacle Tool"}, {7103, 7103, "220v Receptacle Tool"},
    {7104, 7104, "220v Floor/Ceiling Receptacle Tool"}, {7105, 7105, "Switch Tool"},
    {7106, 7106, "3/4/5-Way Switch Tool"}, {7107, 7107, "Dimmer/Weather Proof Switch Tool"},
    {7108, 7108, "Switch Connector Tool"}, {7109, 7109, "Fixture Light Tool"}, {7110, 7110, "Flood Light Tool"},
    {7111, 7111, "Ceiling Fan Tool"}, {7112, 7112, "Cable Outlet Tool"}, {7113, 7113, "Phone Outlet Tool"},
    {7114, 7114, "Smoke Detector Tool"}, {7115, 7115, "Thermostat Tool"}, {7200, 7200, "Hose Bib Tool"},
    {7201, 7201, "Gas Bib Tool"}, {7202, 7202, "Floor Drain Tool"}, {7203, 7203, "Toilet Tool"},
    {7204, 7204, "Single Sink Tool"}, {7205, 7205, "Double Sink Tool"}, {7206, 7206, "Triple Sink Tool"},
    {7207, 7207, "Sink Tool"}, {7208, 7208, "Bath Tub Tool"}, {7209, 7209, "Spa Tub Tool"},
    {7210, 7210, "Shower Tool"}, {7211, 7211, "Water Heater Tool"}, {7300, 7300, "Gable Roof Tool"},
    {7301, 7301, "Hip Roof Tool"}, {7302, 7302, "Hip/Gable Roof Tool"}, {7303, 7303, "Gable Roof Connector Tool"},
    {7304, 7304, "Hip Roof Connector Tool"}, {7305, 7305, "Cross Roof Connector Tool"},
    {7306, 7306, "Freehand Roof Tool"}, {7307, 7307, "Four-Point Freehand Roof Tool"},
    {7308, 7308, "Three-Point Freehand Roof Tool"}, {7309, 7309, "Dormer Cutout"}, {7310, 7310, "Skylight"},
    {7311, 7311, "Shed Roof Tool"}, {7400, 7400, "Air Duct Tool"}, {7401, 7401, "Floor Register Tool"},
    {7402, 7402, "Ceiling Register Tool"}, {7403, 7403, "Air Return Tool"}, {7404, 7404, "Furnace Tool"},
    {7405, 7405, "Air Conditioner Tool"}, {7406, 7406, "Heat Pump Tool"}, {7407, 7407, "Baseboard Heater Tool"},
    {7500, 7500, "Property Line Tool"}, {7501, 7501, "Ground Fill Region Tool"},
    {7502, 7502, "Pathway/Driveway Tool"}, {7503, 7503, "Fill Tool"}, {7504, 7504, "Edging Tool"},
    {7505, 7505, "Fence Tool"}, {7506, 7506, "Gate Tool"}, {7507, 7507, "Retaining Wall Tool"},
    {7508, 7508, "Sprinkler Head Tool"}, {7509, 7509, "Excavate Topography Tool"}, {7510, 7510, "Slope Lot Tool"},
    {7511, 7511, "Curved Topography Tool"}, {7512, 7512, "Straight-Edge Topography Tool"},
    {7513, 7513, "Outdoor Cabinet Tool"}, {7515, 7515, "Slope Lot Section Tool"}, {7516, 7516, "Patio Tool"},
    {7600, 7600, "Deck Tool"}, {7601, 7601, "Deck without Railing Tool"}, {7602, 7602, "Straight Railing Tool"},
    {7603, 7603, "Curved Railing Tool"}, {7604, 7604, "Straight Stairway Tool"},
    {7605, 7605, "Curved Stairway Tool"}, {7606, 7606, "Deck Cutout Tool"}, {7700, 7700, "Rectangle Tool"},
    {7701, 7701, "Circle/Oval Tool"}, {7702, 7702, "Line Tool"}, {7703, 7703, "Polygon Tool"},
    {7704, 7704, "Arc Tool"}, {7705, 7705, "Circular Arc Tool"}, {7706, 7706, "Multigon Tool"},
    {7707, 7707, "Curve Tool"}, {7910, 7910, "Fillet Tool"}, {7911, 7911, "Inverted Fillet Tool"},
    {7912, 7912, "Chamfer Tool"}, {8241, 8241, "Dimension Tool"}, {8242, 8242, "Multi-Line Text Tool"},
    {8243, 8243, "Rotated Text Tool"}, {8300, 8300, "Framing Beam Tool"}, {8301, 8301, "Framing Joist Tool"},
    {8302, 8302, "Framing Column Tool"},
};

} // namespace

const char* ToolUndoCaption(int16_t toolId) {
    for (const auto& row : kCaptions) {
        if (toolId >= row.first && toolId <= row.last) {
            return row.caption;
        }
    }
    return nullptr;
}

int16_t EffectiveToolId(int16_t toolId) {
    PlanObject* obj = pressHit.object;
    if (IsPointEditMode(toolId, obj)) {
        // Dragging a roof's point reshapes the roof through the Resize tool.
        if (pressHit.onPoint && (toolId == kSelectObjectsTool || toolId == kResizeSegmentTool) && obj &&
            obj->Kind == ObjectKind::Roof && pressHit.point) {
            return kResizeTool;
        }
        return toolId;
    }
    if (!obj || !pressHit.onHandle || toolId != kSelectObjectsTool) {
        return toolId;
    }
    // A group or a wall cabinet resizes by its first member; cabinet groups and imported meshes
    // are one piece that only moves.
    const PlanObject* m = obj;
    bool onePiece = false;
    if (obj->Kind == ObjectKind::Group || obj->Kind == ObjectKind::WallCabinet) {
        onePiece = obj->Subkind == kSubkindCabinetGroup || obj->Subkind == kSubkindImportedMesh;
        m = obj->FirstChild ? obj->FirstChild : obj;
    }
    if (onePiece || KeepsItsSize(m) || AddonGroupId(obj) != 0) {
        return toolId;
    }
    return kResizeTool;
}

void DispatchToolPhase(int32_t windowX, int32_t windowY, float x, float height, float y, int16_t phase) {
    Document* doc = g_App.currentDocument;
    if (!HasDesignSettings()) {
        return;
    }
    if (!doc->viewModeFlag) {
        doc->settings->Modified = 1;
    }
    if (g_App.currentToolId == kNoTool) {
        return;
    }
    if (snapHit.hit) {
        DrawSnapIndicator(&snapHit);
    } else if (xAlignActive || yAlignActive) {
        DrawSnapGuides(x, height, y);
    }
    static const int16_t k3DSelectingTools[] = {400, 401, 402, 405, 406};
    HWND view3D = View3DWindow();
    if (view3D && IsWindowVisible(view3D) && g_ToolPress.threeDToolMode &&
        Contains(k3DSelectingTools, g_App.currentToolId)) {
        RevertToSelectTool(1);
    }
    const int16_t tool = EffectiveToolId(g_App.currentToolId);
    if (!RunHandler(tool, windowX, windowY, x, height, y, phase) && phase == kToolRelease) {
        EndCapture();
    }
}

void ToolMouseDown(int32_t windowX, int32_t windowY) {
    if (!HasDesignSettings()) {
        return;
    }
    toolTrack.moved = 0;
    toolTrack.autoScrolled = 0;
    tabCyclingEnabled = 0;
    toolTrack.pressWindowPoint[0] = windowX;
    toolTrack.pressWindowPoint[1] = windowY;
    ReadModifierKeys();
    FeedbackPen pen;
    float p[3] = {};
    Snap(windowX, windowY, p);
    ClampUnlessPicked(p, p);
    CopyPoint(toolTrack.startPoint, p);
    CopyPoint(toolTrack.pressPoint, p);
    CopyPoint(toolTrack.currentPoint, p);
    toolTrack.pivot[0] = toolTrack.pivot[1] = 0.0f;
    if (pressHit.object) {
        GetObjectCenter(pressHit.object, &toolTrack.pivot[0], &toolTrack.pivot[1]);
    }
    toolTrack.startAngle = toolTrack.currentAngle = AngleToPoint(p);
    ToggleGuides(p);
    DispatchInFrame(windowX, windowY, p, kToolPress);
    toolTrack.firstSamplePending = 1;
}

void ToolMouseDrag(int32_t windowX, int32_t windowY, int32_t previousX, int32_t previousY) {
    if (!HasDesignSettings()) {
        return;
    }
    // The previous point as it was snapped then, with the keys as they were then.
    float q[3] = {};
    const uint16_t modifiers = toolModifiers;
    toolModifiers = toolTrack.previousModifiers;
    Snap(previousX, previousY, q);
    toolModifiers = modifiers;
    if (!g_App.toolDragging) {
        for (float& value : g_CursorSnap.previousSegmentEnds) {
            value = kUnsetPreviewValue;
        }
    }
    ClampUnlessPicked(toolTrack.startPoint, q);
    g_App.toolDragging = 1;
    if (toolTrack.firstSamplePending) {
        ResetSnapMode();
        toolTrack.firstSamplePending = 0;
    }
    tabCyclingEnabled = 1;
    HandleSnapTabKey();
    tabCyclingEnabled = 0;
    ReadModifierKeys();
    float p[3] = {};
    Snap(windowX, windowY, p);
    ClampUnlessPicked(toolTrack.startPoint, p);
    const bool counts = p[0] != q[0] || p[2] != q[2] || GetConstraintKeyState() || toolTrack.autoScrolled;
    if (!counts) {
        return;
    }
    FeedbackPen pen;
    HWND view = PlanViewWindow();
    const bool scrolled = AutoScrollPlanView(view, windowX, windowY);
    if (!scrolled) {
        if (toolTrack.autoScrolled) {
            // The first still sample after scrolling shows the whole plan at its new place.
            if (view) {
                InvalidateRect(view, nullptr, TRUE);
                UpdateWindow(view);
            }
            if (ShowsCrosshairs()) {
                EraseCrosshairGuides();
            }
        } else {
            ToggleGuides(q);
        }
    }
    toolTrack.moved = 1;
    CopyPoint(toolTrack.currentPoint, p);
    toolTrack.currentAngle = AngleToPoint(p);
    ToggleGuides(p);
    DispatchInFrame(windowX, windowY, p, kToolDrag);
    toolTrack.autoScrolled = scrolled ? 1 : 0;
    std::memcpy(g_CursorSnap.previousSegmentEnds, g_CursorSnap.segmentEnds, sizeof g_CursorSnap.segmentEnds);
    g_CursorSnap.previousLockedAngle = g_CursorSnap.lockedAngle;
}

void ToolMouseUp(int32_t windowX, int32_t windowY, int32_t previousX, int32_t previousY) {
    (void)windowX;
    (void)windowY;
    if (!HasDesignSettings()) {
        return;
    }
    toolTrack.autoScrolled = 0;
    toolTrack.releaseWindowPoint[0] = previousX;
    toolTrack.releaseWindowPoint[1] = previousY;
    {
        FeedbackPen pen;
        float p[3] = {};
        Snap(previousX, previousY, p);
        ClampUnlessPicked(toolTrack.startPoint, p);
        CopyPoint(toolTrack.endPoint, p);
        // The current point takes the release's place in the view plane; its depth stays.
        int a, b;
        ViewAxes(&a, &b);
        toolTrack.currentPoint[a] = p[a];
        toolTrack.currentPoint[b] = p[b];
        toolTrack.currentAngle = AngleToPoint(p);
        ToggleGuides(p);
        DispatchInFrame(previousX, previousY, p, kToolRelease);
    }
    tabCyclingEnabled = 1;
    UpdatePropertyPanel(1);
}
