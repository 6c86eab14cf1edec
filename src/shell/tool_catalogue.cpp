// The catalogue's tables: the buttons of every pane and flyout, the press behaviours, the ids
// with hover help, the tips and the plan cursors.
#include "shell/tool_catalogue.h"

#include <iterator>

#include "core/ids/command_ids.h"

namespace {

struct PaneIds {
    int16_t kind;
    const int16_t* ids;
    int count;
};

const int16_t kKind1[] = {200, 206, 220};
const int16_t kKind10[] = {7001, 7002, 7003, 7004};
const int16_t kKind11[] = {7050, 7054, 7056, 7057, 7058, 7059, 7062, 7063, 7065, 7068};
const int16_t kKind12[] = {7100, 7105, 7108, 7109, 7110, 7111, 7113, 7114, 7115, 7116, 7123, 7135};
const int16_t kKind13[] = {7200, 7202, 7203, 7207, 7208, 7210, 7211};
const int16_t kKind14[] = {7300, 7306, 7307, 7309, 7310};
const int16_t kKind15[] = {7400, 7401, 7403, 7404, 7405, 7407};
const int16_t kKind17[] = {7600, 7607, 7603, 7604, 7606};
const int16_t kKind16[] = {7500, 7501, 7516, 7513, 7502, 7503, 7504, 7505, 7507, 7508, 7511};
const int16_t kKind18[] = {7700, 7701, 7702, 7703, 7704, 7705, 7706, 7707};
const int16_t kKind91[] = {8300, 8301, 8302};
const int16_t kKind3[] = {400, 405, 401, 402, 406};
const int16_t kKind6[] = {401, 402, 406};
const int16_t kKind31[] = {3400, 3430, 3402};
const int16_t kKind32[] = {3401};
const int16_t kKind92[] = {kPhotoRenderStyleToolId, IDM_3D_PHOTO_REALISTIC_RENDERING_LIGHTING, IDM_3D_RENDERING_OPTIONS};
const int16_t kKind93[] = {IDM_3D_PHOTO_REALISTIC_RENDERING_RENDER_FINAL};
const int16_t kKind54[] = {8220, 8221, 8222, 8223};
const int16_t kKind52[] = {8200, 8201, 8202, 8203, 8204};
const int16_t kKind53[] = {8210, 8211, 8212, 8213};
const int16_t kKind30[] = {3300};
const int16_t kKind46[] = {7940};
const int16_t kKind19[] = {7800, 7801, 7802, 7803, 7804, 7805, 7806, 7807, 7808, 7809, 7810};
const int16_t kKind51[] = {8050, 8051, 8052, 8053, 8055};
const int16_t kKind90[] = {8240, 8242, 405, 8230};
const int16_t kKind55[] = {7058, 7057, 7065};
const int16_t kKind4[] = {500, 501, 502, 503, 504, 505, 506, 507, 508};
const int16_t kKind7[] = {900, 901, 902, 903, 904, 905, 906, 907, 908, 909, 910};
const int16_t kKind56[] = {200, 201, 202, 203, 204, 7900, 7901, 7910, 7912};
const int16_t kKind57[] = {206, 207, 208, 209, 210, 211, 212, 213};
const int16_t kKind59[] = {7050, 7051};
const int16_t kKind80[] = {7054, 7055};
const int16_t kKind60[] = {7059, 7060};
const int16_t kKind61[] = {7062, 7061};
const int16_t kKind62[] = {7063, 7064};
const int16_t kKind63[] = {7100, 7101, 7102, 7103, 7104};
const int16_t kKind64[] = {7105, 7106, 7107, 7148};
const int16_t kKind65[] = {7113, 7112, 7146, 7147};
const int16_t kKind81[] = {7116, 7117, 7118, 7119, 7120, 7121, 7122};
const int16_t kKind82[] = {7123, 7124, 7125, 7126, 7127, 7128, 7129, 7130, 7131, 7132, 7133, 7134};
const int16_t kKind83[] = {7135, 7136, 7137, 7138, 7139, 7140, 7141, 7142, 7144, 7145};
const int16_t kKind84[] = {7508, 7212, 7213, 7214, 7215, 7143};
const int16_t kKind66[] = {7200, 7201};
const int16_t kKind69[] = {7300, 7301, 7302, 7303, 7304, 7305};
const int16_t kKind70[] = {7307, 7308};
const int16_t kKind71[] = {7401, 7402};
const int16_t kKind72[] = {7405, 7406};
const int16_t kKind73[] = {7600, 7601};
const int16_t kKind75[] = {7603, 7602};
const int16_t kKind76[] = {7604, 7605};
const int16_t kKind74[] = {7607, 7608};
const int16_t kKind77[] = {7511, 7515, 7509};
const int16_t kKind78[] = {7505, 7506};
const int16_t kKind79[] = {8242, 8243, 8241, 210, 211, 213};
const int16_t kKind68[] = {7209, 0};

#define ROW(kind, ids) PaneIds{kind, ids, static_cast<int>(std::size(ids))}

// The panes, left to right (top to bottom for the vertical ones).
const PaneIds kPanes[] = {
    ROW(1, kKind1),
    ROW(10, kKind10),
    ROW(11, kKind11),
    ROW(12, kKind12),
    ROW(13, kKind13),
    ROW(14, kKind14),
    ROW(15, kKind15),
    ROW(17, kKind17),
    ROW(16, kKind16),
    ROW(18, kKind18),
    ROW(91, kKind91),
    ROW(3, kKind3),
    ROW(6, kKind6),
    ROW(31, kKind31),
    ROW(32, kKind32),
    ROW(92, kKind92),
    ROW(93, kKind93),
    ROW(54, kKind54),
    ROW(52, kKind52),
    ROW(53, kKind53),
    ROW(30, kKind30),
    ROW(46, kKind46),
    ROW(19, kKind19),
    ROW(51, kKind51),
    ROW(90, kKind90),
    ROW(55, kKind55),
    ROW(4, kKind4),
    ROW(7, kKind7),
};

// The flyouts, in the order a held button's id is looked up.
const PaneIds kFlyouts[] = {
    ROW(56, kKind56),
    ROW(57, kKind57),
    ROW(59, kKind59),
    ROW(80, kKind80),
    ROW(60, kKind60),
    ROW(61, kKind61),
    ROW(62, kKind62),
    ROW(63, kKind63),
    ROW(64, kKind64),
    ROW(65, kKind65),
    ROW(81, kKind81),
    ROW(82, kKind82),
    ROW(83, kKind83),
    ROW(84, kKind84),
    ROW(66, kKind66),
    ROW(69, kKind69),
    ROW(70, kKind70),
    ROW(71, kKind71),
    ROW(72, kKind72),
    ROW(73, kKind73),
    ROW(75, kKind75),
    ROW(76, kKind76),
    ROW(74, kKind74),
    ROW(77, kKind77),
    ROW(78, kKind78),
    ROW(79, kKind79),
};

// The spa-tub flyout the frame makes: no button carries 7209, so no held button opens it.
const PaneIds kSpaTubFlyout = ROW(68, kKind68);

#undef ROW

constexpr int16_t kElevationDimensionFlyout = 79;

const PaneIds* FindPane(int16_t kind) {
    for (const PaneIds& pane : kPanes) {
        if (pane.kind == kind) {
            return &pane;
        }
    }
    for (const PaneIds& pane : kFlyouts) {
        if (pane.kind == kind) {
            return &pane;
        }
    }
    return kind == kSpaTubFlyout.kind ? &kSpaTubFlyout : nullptr;
}

bool InRange(int16_t id, int first, int last) {
    return id >= first && id <= last;
}

struct Tip {
    int16_t id;
    const char* text;
};

const Tip kTips[] = {
    {200, "Select/Move Objects (double click to enter distance)"},
    {206, "Multi-Line Text"},
    {220, "Animation Path"},
    {7001, "Stiffener Beam"},
    {7002, "Foundation Pier"},
    {7003, "Post-Tension Strand"},
    {7004, "Foundation Slope"},
    {7050, "Wall (CTRL-key=Angle Lock, SHIFT-key=Release Constraint)"},
    {7054, "Curved Wall"},
    {7056, "Wall Break"},
    {7057, "Door"},
    {7058, "Window"},
    {7059, "Straight Stairway"},
    {7062, "Curved Railing"},
    {7063, "Floor"},
    {7065, "Accessories"},
    {7068, "Cabinet (Click on floor for Island Cabinet. Click on Wall for Wall Cabinet)"},
    {7100, "110v Receptacle"},
    {7105, "Switch"},
    {7108, "Switch Connector"},
    {7109, "Fixture Lights"},
    {7110, "Flood Light"},
    {7111, "Ceiling Fan"},
    {7113, "Phone Outlet"},
    {7114, "Smoke Detector"},
    {7115, "Thermostat"},
    {7116, "Flat Screen Television"},
    {7123, "Security Camera"},
    {7135, "Home Automation Touch-Panel"},
    {7200, "Hose Bib"},
    {7202, "Floor Drain"},
    {7203, "Toilet"},
    {7207, "Sink"},
    {7208, "Bath Tub"},
    {7210, "Shower"},
    {7211, "Water Heater"},
    {7300, "Gable"},
    {7306, "Freehand Roof"},
    {7307, "Four-Point Freehand Roof (Wall Assist)"},
    {7309, "Dormer Cutout"},
    {7310, "Skylight"},
    {7400, "Air Duct"},
    {7401, "Floor Register"},
    {7403, "Air Return"},
    {7404, "Furnace"},
    {7405, "Air Conditioner"},
    {7407, "Baseboard Heater"},
    {7600, "Deck"},
    {7607, "Deck Wall Trace"},
    {7603, "Curved Railing"},
    {7604, "Straight Stairway"},
    {7606, "Deck Cutout"},
    {7500, "Property Line (Double-Click to Enter Survey Coordinates)"},
    {7501, "Ground Fill Region"},
    {7516, "Patio"},
    {7513, "Outdoor Cabinet"},
    {7502, "Pathway/Driveway"},
    {7503, "Fill"},
    {7504, "Edging"},
    {7505, "Fence"},
    {7507, "Retaining Wall"},
    {7508, "Sprinkler Head"},
    {7511, "Topography Line"},
    {7700, "Rectangle"},
    {7701, "Circle/Oval"},
    {7702, "Line"},
    {7703, "Polygon"},
    {7704, "Arc"},
    {7705, "Circular Arc"},
    {7706, "Multigon"},
    {7707, "Curve"},
    {8300, "Framing Beam"},
    {8301, "Framing Joist"},
    {8302, "Framing Support Column"},
    {400, "Select Objects in 3D (hold CTRL key to select plants)"},
    {405, "Find Applied (hold CTRL key to find plants, hold SHIFT to create color)"},
    {401, "Animated Walk-Through"},
    {402, "Animated Fly-Around"},
    {406, "Aerial View (Arrow Keys)"},
    {3400, "Rendering Style"},
    {3430, "Lighting"},
    {3402, "Navigation and Render Options"},
    {3401, "Render Final Quality"},
    {kPhotoRenderStyleToolId, "Rendering Style"},
    {IDM_3D_PHOTO_REALISTIC_RENDERING_LIGHTING, "Lighting"},
    {IDM_3D_RENDERING_OPTIONS, "Navigation and Render Options"},
    {IDM_3D_PHOTO_REALISTIC_RENDERING_RENDER_FINAL, "Render Final Quality"},
    {7940, "Show/Hide Plant Inventory"},
    {8242, "Multi-Line Text"},
    {500, "No Snap (Tab Key To Toggle)"},
    {501, "Snap to Endpoint (Tab Key To Toggle)"},
    {502, "Snap to Segment-Center (Tab Key To Toggle)"},
    {503, "Snap to Object-Center (Tab Key To Toggle)"},
    {504, "Snap to Object-Corner (Tab Key To Toggle)"},
    {505, "Snap to Intersection (Tab Key To Toggle)"},
    {506, "Snap to Perpendicular (Tab Key To Toggle)"},
    {507, "Snap to Segment-Offset (Tab Key To Toggle)"},
    {508, "Snap to On-Segment (Tab Key To Toggle)"},
    // Sub-tools that only the flyouts show.
    {201, "Resize Segment (Custom Length)"},
    {202, "Rotate (double click to enter angle)"},
    {203, "Zoom"},
    {204, "Pan (click-and-drag middle mouse button)"},
    {7900, "Insert Point"},
    {7901, "Delete Point"},
    {7910, "Fillet Corner (hold SHIFT for Inverted Fillet)"},
    {7912, "Chamfer Corner"},
    {207, "Rotated Text"},
    {208, "Dimension Wall Spacing"},
    {209, "Zero-Offset Dimension"},
    {210, "Offset Dimension"},
    {211, "Length Dimension"},
    {212, "Diameter Dimension"},
    {213, "Leader Dimension"},
    {7051, "Wall (Custom Length)"},
    {7055, "Bay Wall"},
    {7060, "Curved Stairway"},
    {7061, "Straight Railing"},
    {7064, "Floor Cutout"},
    {7101, "110v GFI/Switched/Weather-Proof Receptacle"},
    {7102, "110v Floor/Ceiling Receptacle"},
    {7103, "220v Receptacle"},
    {7104, "220v Floor/Ceiling Receptacle"},
    {7106, "3/4/5-Way Switch"},
    {7107, "Dimmer/Weather-Proof Switch"},
    {7148, "Gang Switch"},
    {7112, "Cable Outlet"},
    {7146, "CAT5"},
    {7147, "CAT6"},
    {7117, "Video Projector"},
    {7118, "Satellite Dish"},
    {7119, "Satellite Receiver"},
    {7120, "Wall Speaker"},
    {7121, "Ceiling Speaker"},
    {7122, "Floor Speaker"},
    {7124, "Dome Camera"},
    {7125, "Security Contact"},
    {7126, "Motion Detector"},
    {7127, "Wall Mount Glass Break Detector"},
    {7128, "Ceiling Mount Glass Break Detector"},
    {7129, "Photo-Beam"},
    {7130, "Security Keypad"},
    {7131, "Security Control Panel"},
    {7132, "Heat Detector"},
    {7133, "Security Access Keypad Wall Mount"},
    {7134, "Security Access Keypad Pedestal Mount"},
    {7136, "Network Router"},
    {7137, "PhotoCell"},
    {7138, "Backup Generator"},
    {7139, "Backup Generator Panel"},
    {7140, "Circuit Panel"},
    {7141, "Conduit"},
    {7142, "Freeze Detector"},
    {7144, "Intercom"},
    {7145, "Battery Power Supply"},
    {7212, "Irrigation Water Line"},
    {7213, "Irrigation Zone"},
    {7214, "Irrigation Control Panel"},
    {7215, "Irrigation Backflow Valve"},
    {7143, "Rain Sensor"},
    {7201, "Gas Bib"},
    {7301, "Hip"},
    {7302, "Hip/Gable"},
    {7303, "Gable Connector"},
    {7304, "Hip Connector"},
    {7305, "Cross Connector"},
    {7308, "Three-Point Freehand Roof (Wall Assist)"},
    {7402, "Ceiling Register"},
    {7406, "Heat Pump"},
    {7601, "Deck without Railing"},
    {7602, "Straight Railing"},
    {7605, "Curved Stairway"},
    {7608, "Custom Deck Wall Trace"},
    {7515, "Slope Lot Section"},
    {7509, "Excavate Topography"},
    {7506, "Gate"},
    {8243, "Rotated Text"},
    {8241, "Zero-Offset Dimension"},
};

const char kQuickStartTip[] =
    "To resize rooms, click && drag on room corners.  Double-click rooms to bring them to the front.  Right-click "
    "rooms to send them to the back.  Click \"Continue\" button to exit QuickStart layout.";

struct ToolCursor {
    int16_t id;
    CursorSlot slot;
};

// Tools whose cursor is not the crosshair.
const ToolCursor kToolCursors[] = {
    {201, kCursorKeyEntry}, {202, kCursorRotate}, {203, kCursorZoomCursor}, {204, kCursorHandCursor},
    {206, kCursorText}, {207, kCursorTextRotated}, {208, kCursorDimWall}, {209, kCursorDim},
    {210, kCursorDimOffset}, {211, kCursorDimLength}, {212, kCursorDimDiameter}, {213, kCursorDimLeader},
    {405, kCursorEyedropper}, {7001, kCursorFoundationBeam}, {7002, kCursorFoundationPier},
    {7003, kCursorFoundationTension}, {7004, kCursorFoundationSlope}, {7050, kCursorWallExt},
    {7051, kCursorWallExtKey}, {7054, kCursorWallCurved}, {7055, kCursorBaywall}, {7056, kCursorWallBreak},
    {7057, kCursorDoor}, {7058, kCursorWindow}, {7059, kCursorStairStraight}, {7060, kCursorStairCurved},
    {7061, kCursorRailStraight}, {7062, kCursorRailCurved}, {7063, kCursorFloor}, {7064, kCursorFloorCutout},
    {7065, kCursorAccessory}, {7100, kCursorElec110Recept}, {7101, kCursorElec110Special},
    {7102, kCursorElec110Floor}, {7103, kCursorElec220Recept}, {7104, kCursorElec220Floor},
    {7105, kCursorElecSwitch}, {7106, kCursorElecSwitchMultiWay}, {7107, kCursorElecSwitchDim},
    {7108, kCursorElecSwitchConnect}, {7109, kCursorElecLightFixture}, {7110, kCursorElecLightFlood},
    {7111, kCursorElecFan}, {7112, kCursorElecTVJack}, {7113, kCursorElecPhoneJack}, {7114, kCursorElecSmoke},
    {7115, kCursorElecThermostat}, {7141, kCursorCADLine}, {7212, kCursorCADLine}, {7200, kCursorPlumbHoseBib},
    {7201, kCursorPlumbGasBib}, {7202, kCursorPlumbFloorDrain}, {7203, kCursorPlumbToilet},
    {7207, kCursorPlumbSink4}, {7208, kCursorPlumbBathTub}, {7210, kCursorPlumbShower}, {7211, kCursorPlumbHW},
    {7300, kCursorRoofGable}, {7301, kCursorRoofHip}, {7302, kCursorRoofHipGable}, {7303, kCursorRoofGableConnect},
    {7304, kCursorRoofHipConnect}, {7305, kCursorRoofCrossConnect}, {7306, kCursorRoofFreehand},
    {7307, kCursorRoofFourPt}, {7308, kCursorRoofThreePt}, {7309, kCursorDormerco}, {7310, kCursorSkylight},
    {7400, kCursorHVACDuct}, {7401, kCursorHVACFloorReg}, {7402, kCursorHVACCeilingReg}, {7403, kCursorHVACReturn},
    {7404, kCursorHVACFurnace}, {7405, kCursorHvacac}, {7406, kCursorHVACHeatPump}, {7407, kCursorHVACBaseHeater},
    {7500, kCursorLandPropLine}, {7501, kCursorLandGroundFill}, {7502, kCursorPath}, {7503, kCursorFill},
    {7504, kCursorEdging}, {7505, kCursorFence}, {7506, kCursorGate}, {7507, kCursorLandRetainWall},
    {7508, kCursorLandSprinkler}, {7509, kCursorLandExcavate}, {7511, kCursorLandCurvedTopo},
    {7515, kCursorLandLotSlopeSec}, {7600, kCursorDeckWRailing}, {7601, kCursorDeckWORailing},
    {7602, kCursorDeckStraightRail}, {7603, kCursorDeckCurvedRail}, {7604, kCursorDeckStraightStair},
    {7605, kCursorDeckCurvedStair}, {7606, kCursorDeckCutout}, {7607, kCursorDeckAutoWall},
    {7608, kCursorDeckAutoWallTrack}, {7700, kCursorCADRect}, {7701, kCursorCADOval}, {7702, kCursorCADLine},
    {7703, kCursorCADPolygon}, {7704, kCursorCADArc}, {7705, kCursorCADCircularArc}, {7706, kCursorCADMultigon},
    {7707, kCursorCADSpline}, {7900, kCursorAddpoint}, {7901, kCursorRemovepoint}, {7910, kCursorFillet},
    {7912, kCursorChamfer}, {8200, kCursorFinger}, {8241, kCursorDim}, {8242, kCursorText},
    {8243, kCursorTextRotated},
};

} // namespace

const int16_t* PaneToolIds(int16_t kind, int* count) {
    const PaneIds* pane = FindPane(kind);
    if (count) {
        *count = pane ? pane->count : 0;
    }
    return pane ? pane->ids : nullptr;
}

int16_t GetPaneToolId(int16_t kind, int slot, int16_t baseId) {
    if (const PaneIds* pane = FindPane(kind)) {
        return slot >= 0 && slot < pane->count ? pane->ids[slot] : 0;
    }
    return static_cast<int16_t>(baseId + slot);
}

bool IsFlyoutKind(int16_t kind) {
    return kind >= kFirstFlyoutKind && kind <= kLastFlyoutKind && kind != 58;
}

int16_t FlyoutKindForTool(int16_t toolId, bool elevationView) {
    if (toolId == 0) {
        return 0;
    }
    if (elevationView && (InRange(toolId, 210, 213) || toolId == 8241)) {
        return kElevationDimensionFlyout;
    }
    for (const PaneIds& flyout : kFlyouts) {
        for (int i = 0; i < flyout.count; ++i) {
            if (flyout.ids[i] == toolId) {
                return flyout.kind;
            }
        }
    }
    return 0;
}

ToolBehaviour ToolBehaviourOf(int16_t id) {
    switch (id) {
    case 201: case 206: case 7065: case kGreenTipsToolId: case kElevationDirectionToolId:
        return kImmediateTool;
    case kRenderStyleToolId: case kPhotoRenderStyleToolId:
        return kPopupTool;
    case kFloorButtonToolId: case kWalkThroughToolId: case kFlyAroundToolId: case kAerialViewToolId:
    case kRenderFinalQualityToolId: case kRenderOptionsToolId: case kLightingToolId:
    case IDM_3D_PHOTO_REALISTIC_RENDERING_RENDER_FINAL: case IDM_3D_PHOTO_REALISTIC_RENDERING_LIGHTING:
    case IDM_3D_RENDERING_OPTIONS: case kPlantInventoryToolId: case kContractorsTabToolId:
        return kMomentaryTool;
    default:
        break;
    }
    if (InRange(id, 8050, 8053) || InRange(id, 8201, 8204) || InRange(id, 8210, 8213) || InRange(id, 8220, 8223)) {
        return kMomentaryTool;
    }
    return kDrawingTool;
}

bool MomentaryToolStaysCurrent(int16_t id) {
    return id == kWalkThroughToolId || id == kFlyAroundToolId || id == kAerialViewToolId;
}

bool ToolShowsStatusHelp(int16_t id) {
    return InRange(id, 200, 213) || id == 220 || InRange(id, 400, 402) || id == 405 || id == 406 ||
           InRange(id, kRenderStyleToolId, kRenderOptionsToolId) || id == kLightingToolId ||
           InRange(id, IDM_3D_PHOTO_REALISTIC_RENDERING_RENDER_FINAL, IDM_3D_RENDERING_OPTIONS) || id == 7050 || id == 7051 ||
           InRange(id, 7054, 7065) || id == 7068 || InRange(id, 7300, 7310) || InRange(id, 7500, 7506) ||
           id == 7509 || id == 7511 || id == 7513 || id == 7516 || InRange(id, 7600, 7608) || id == 7900 ||
           id == 7901 || id == 7910 || id == 7912;
}

const char* ToolTipText(int16_t id) {
    if (InRange(id, kFirstQuickStartToolId, kLastQuickStartToolId)) {
        return kQuickStartTip;
    }
    for (const Tip& tip : kTips) {
        if (tip.id == id) {
            return tip.text;
        }
    }
    return nullptr;
}

bool PlanCursorSlotOfTool(int16_t id, CursorSlot* slot) {
    if (id == kSelectToolId || id == kSelect3DToolId) {
        return false;
    }
    for (const ToolCursor& cursor : kToolCursors) {
        if (cursor.id == id) {
            *slot = cursor.slot;
            return true;
        }
    }
    *slot = kCursorCrosshair;
    return true;
}
