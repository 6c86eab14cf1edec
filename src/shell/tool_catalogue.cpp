// The catalogue's tables: the buttons of every pane and flyout, the press behaviours, the ids
// with hover help, the tips and the plan cursors.
#include "shell/tool_catalogue.h"

#include <iterator>

#include "core/ids/command_ids.h"
#include "core/ids/snap_modes.h"

namespace {

// Answers questions about tool buttons from constant tables: which ids a pane or flyout holds,
// which flyout a held button opens, and which tip, press behaviour and plan cursor an id has. A
// pane kind leads through FindPane to a PaneIds row, whose id array is indexed by button slot.
// Questions about a single id go mostly to the tool table through FindToolRow or ToolInSet, with a
// fallback here for ids that have no row. Nothing is modified after start-up, so the functions
// need no call order and the arrays they hand out stay valid for the whole run.
struct PaneIds {
    // The lookup key of FindPane, which returns the first row that matches, so a kind listed twice
    // would hide its later row.
    int16_t kind;
    // Points at one of the static arrays below and owns nothing. The position in the array is the
    // button's slot.
    const int16_t* ids;
    // Number of ids, so valid slots run from 0 to count - 1; kWallFlyoutTools gives 2, hence slots
    // 0 and 1.
    int count;
};

// The order of ids in this and the following arrays is the slot order GetPaneToolId reports: slot
// 1 here is kTextTool. Inserting an id in the middle renumbers every slot after it.
const int16_t kSelectPaneTools[] = {kSelectObjectsTool, kTextTool, kAnimationPathTool};
const int16_t kFoundationPaneTools[] = {kStiffenerBeamTool, kFoundationPierTool, kPostTensionStrandTool,
                                        kFoundationSlopeTool};
const int16_t kFloorPaneTools[] = {kWallTool,      kCurvedWallTool,       kWallBreakTool,     kDoorTool,
                                   kWindowTool,    kStraightStairwayTool, kCurvedRailingTool, kFloorTool,
                                   kAccessoryTool, kCabinetTool};
const int16_t kElectricalPaneTools[] = {kReceptacle110Tool,        kSwitchTool,         kSwitchConnectorTool,
                                        kFixtureLightTool,         kFloodLightTool,     kCeilingFanTool,
                                        kPhoneOutletTool,          kSmokeDetectorTool,  kThermostatTool,
                                        kFlatScreenTelevisionTool, kSecurityCameraTool, kTouchPanelTool};
const int16_t kPlumbingPaneTools[] = {kHoseBibTool, kFloorDrainTool, kToiletTool,     kSinkTool,
                                      kBathTubTool, kShowerTool,     kWaterHeaterTool};
const int16_t kRoofingPaneTools[] = {kGableRoofTool, kFreehandRoofTool, kFourPointRoofTool, kDormerCutoutTool,
                                     kSkylightTool};
const int16_t kHvacPaneTools[] = {kAirDuctTool, kFloorRegisterTool,  kAirReturnTool,
                                  kFurnaceTool, kAirConditionerTool, kBaseboardHeaterTool};
const int16_t kDeckPaneTools[] = {kDeckTool, kDeckWallTraceTool, kDeckCurvedRailingTool,
                                  kStraightDeckStairTool, kDeckCutoutTool};
const int16_t kLandscapePaneTools[] = {kPropertyLineTool,   kGroundFillTool, kPatioTool,
                                       kOutdoorCabinetTool, kPathwayTool,    kFillRegionTool,
                                       kEdgingTool,         kFenceTool,      kRetainingWallTool,
                                       kSprinklerHeadTool,  kTopographyTool};
const int16_t kDetailPaneTools[] = {kRectangleTool, kCircleTool,      kLineTool,     kPolygonTool,
                                    kArcTool,       kCircularArcTool, kMultigonTool, kCurveTool};
const int16_t kFramingPaneTools[] = {kFramingBeamTool, kFramingJoistTool, kFramingColumnTool};
const int16_t k3DToolsPaneTools[] = {kSelect3DObjectsTool, kFindAppliedTool, kWalkThroughTool, kFlyAroundTool,
                                     kAerialViewTool};
// The same three ids that MomentaryToolStaysCurrent names. They also stand in k3DToolsPaneTools,
// which is harmless because panes are found by kind and not by tool.
const int16_t k3DHiddenPaneTools[] = {kWalkThroughTool, kFlyAroundTool, kAerialViewTool};
const int16_t kRenderSettingsPaneTools[] = {kRenderStyleTool, kLightingTool, kRenderOptionsTool};
const int16_t kFinalRenderPaneTools[] = {kRenderFinalQualityTool};
// Mixes a tool id with menu command ids. Brace initialisation rejects a constant that does not fit
// int16_t, so an id above 32767 fails to compile here instead of being cut short.
const int16_t kPhotoSettingsPaneTools[] = {kPhotoRenderStyleTool, IDM_3D_PHOTO_REALISTIC_RENDERING_LIGHTING,
                                           IDM_3D_RENDERING_OPTIONS};
const int16_t kPhotoRenderPaneTools[] = {IDM_3D_PHOTO_REALISTIC_RENDERING_RENDER_FINAL};
// Written out id by id, as are the other layout panes: moving the kFirst or kLast constant does
// not add or remove a button, so the list must be changed along with the range.
const int16_t k3DLayoutPaneTools[] = {kFirst3DPaneLayoutTool, kFirst3DPaneLayoutTool + 1,
                                      kFirst3DPaneLayoutTool + 2, kLast3DPaneLayoutTool};
// The tips button takes slot 0, so the frame layouts start at slot 1: slot 2 is
// kFirstFrameLayoutTool + 1.
const int16_t kGreenTipsPaneTools[] = {kGreenTipsTool, kFirstFrameLayoutTool, kFirstFrameLayoutTool + 1,
                                       kFirstFrameLayoutTool + 2, kLastFrameLayoutTool};
const int16_t kRightLayoutPaneTools[] = {kFirstRightPaneLayoutTool, kFirstRightPaneLayoutTool + 1,
                                         kFirstRightPaneLayoutTool + 2, kLastRightPaneLayoutTool};
const int16_t kFloorButtonPaneTools[] = {kFloorButtonTool};
const int16_t kPlantButtonPaneTools[] = {kPlantInventoryTool};
// Eleven buttons, slots 0 to 10. ToolTipText does not read this list but tests the range from
// kFirstQuickStartTool to kLastQuickStartTool, so a button added outside that range would not get
// the shared tip.
const int16_t kQuickStartPaneTools[] = {
    kFirstQuickStartTool,     kFirstQuickStartTool + 1, kFirstQuickStartTool + 2, kFirstQuickStartTool + 3,
    kFirstQuickStartTool + 4, kFirstQuickStartTool + 5, kFirstQuickStartTool + 6, kFirstQuickStartTool + 7,
    kFirstQuickStartTool + 8, kGarageBlockTool,         kLastQuickStartTool};
const int16_t kSideTabPaneTools[] = {kLibraryTabTool, kFirstWebTabTool, kFirstWebTabTool + 1, kLastWebTabTool,
                                     kContractorsTabTool};
const int16_t kElevationPaneTools[] = {kElevationSelectTool, kMultiLineTextTool, kFindAppliedTool,
                                       kElevationDirectionTool};
// These three tools are also in the floor pane; an id may appear in several panes, since no lookup
// goes from a tool back to its pane.
const int16_t kElevationOpeningsPaneTools[] = {kWindowTool, kDoorTool, kAccessoryTool};
// These ids are snap modes, not tools. ToolTipText finds their text in kSnapTips, so a mode added
// here needs an entry there as well.
const int16_t kSnapPaneTools[] = {
    kNoSnap,           kEndpointSnap,      kSegmentCenterSnap, kObjectCenterSnap, kObjectCornerSnap,
    kIntersectionSnap, kPerpendicularSnap, kSegmentOffsetSnap, kOnSegmentSnap};
const int16_t kPatternPaneTools[] = {900, 901, 902, 903, 904, 905, 906, 907, 908, 909, 910};
// The first id of this flyout, and of each one listed in kFlyouts, is also a button in some pane.
// FlyoutKindForTool matches every member, however, so kPanTool leads to this flyout just as
// kSelectObjectsTool does.
const int16_t kSelectFlyoutTools[] = {kSelectObjectsTool, kResizeSegmentTool, kRotateTool,
                                      kZoomTool,          kPanTool,           kAddPointTool,
                                      kRemovePointTool,   kFilletTool,        kChamferTool};
// Shares kOffsetDimensionTool, kLengthDimensionTool and kLeaderDimensionTool with the elevation
// dimension flyout. This one comes first in kFlyouts, so a plain scan gives these ids to it.
const int16_t kTextDimensionFlyoutTools[] = {kTextTool,
                                             kRotatedTextTool,
                                             kDimensionWallTool,
                                             kZeroOffsetDimensionTool,
                                             kOffsetDimensionTool,
                                             kLengthDimensionTool,
                                             kDiameterDimensionTool,
                                             kLeaderDimensionTool};
const int16_t kWallFlyoutTools[] = {kWallTool, kWallToolNoSnap};
const int16_t kCurvedWallFlyoutTools[] = {kCurvedWallTool, kBayWallTool};
const int16_t kStairFlyoutTools[] = {kStraightStairwayTool, kCurvedStairwayTool};
const int16_t kRailingFlyoutTools[] = {kCurvedRailingTool, kStraightRailingTool};
const int16_t kFloorFlyoutTools[] = {kFloorTool, kFloorCutoutTool};
const int16_t kReceptacleFlyoutTools[] = {kReceptacle110Tool, kSpecialReceptacle110Tool,
                                          kFloorReceptacle110Tool, kReceptacle220Tool,
                                          kFloorReceptacle220Tool};
const int16_t kSwitchFlyoutTools[] = {kSwitchTool, kMultiWaySwitchTool, kDimmerSwitchTool, kGangSwitchTool};
const int16_t kOutletFlyoutTools[] = {kPhoneOutletTool, kCableOutletTool, kCat5Tool, kCat6Tool};
const int16_t kEntertainmentFlyoutTools[] = {
    kFlatScreenTelevisionTool, kVideoProjectorTool, kSatelliteDishTool, kSatelliteReceiverTool,
    kWallSpeakerTool,          kCeilingSpeakerTool, kFloorSpeakerTool};
const int16_t kSecurityFlyoutTools[] = {kSecurityCameraTool,
                                        kDomeCameraTool,
                                        kSecurityContactTool,
                                        kMotionDetectorTool,
                                        kWallGlassBreakDetectorTool,
                                        kCeilingGlassBreakDetectorTool,
                                        kPhotoBeamTool,
                                        kSecurityKeypadTool,
                                        kSecurityControlPanelTool,
                                        kHeatDetectorTool,
                                        kWallAccessKeypadTool,
                                        kPedestalAccessKeypadTool};
const int16_t kHomeSystemsFlyoutTools[] = {
    kTouchPanelTool,        kNetworkRouterTool,        kPhotoCellTool,
    kBackupGeneratorTool,   kBackupGeneratorPanelTool, kCircuitPanelTool,
    kConduitTool,           kFreezeDetectorTool,       kIntercomTool,
    kBatteryPowerSupplyTool};
const int16_t kIrrigationFlyoutTools[] = {kSprinklerHeadTool,           kIrrigationWaterLineTool,
                                          kIrrigationZoneTool,          kIrrigationControlPanelTool,
                                          kIrrigationBackflowValveTool, kRainSensorTool};
const int16_t kBibFlyoutTools[] = {kHoseBibTool, kGasBibTool};
const int16_t kDragRoofFlyoutTools[] = {kGableRoofTool,        kHipRoofTool,
                                        kHipGableRoofTool,     kGableConnectorRoofTool,
                                        kHipConnectorRoofTool, kCrossConnectorRoofTool};
const int16_t kWallAssistRoofFlyoutTools[] = {kFourPointRoofTool, kThreePointRoofTool};
const int16_t kRegisterFlyoutTools[] = {kFloorRegisterTool, kCeilingRegisterTool};
const int16_t kCoolingFlyoutTools[] = {kAirConditionerTool, kHeatPumpTool};
const int16_t kDeckFlyoutTools[] = {kDeckTool, kDeckWithoutRailingTool};
const int16_t kDeckRailingFlyoutTools[] = {kDeckCurvedRailingTool, kDeckStraightRailingTool};
const int16_t kDeckStairFlyoutTools[] = {kStraightDeckStairTool, kCurvedDeckStairTool};
const int16_t kDeckTraceFlyoutTools[] = {kDeckWallTraceTool, kCustomDeckWallTraceTool};
const int16_t kTopographyFlyoutTools[] = {kTopographyTool, kSlopeLotSectionTool, kExcavateTopographyTool};
const int16_t kFenceFlyoutTools[] = {kFenceTool, kGateTool};
// Last in kFlyouts, so its three ids shared with the text flyout are reached only through the
// elevationView test in FlyoutKindForTool. Its other ids appear in no other flyout and are found
// by the scan in either view.
const int16_t kElevationDimensionFlyoutTools[] = {kMultiLineTextTool,      kElevationRotatedTextTool,
                                                  kElevationDimensionTool, kOffsetDimensionTool,
                                                  kLengthDimensionTool,    kLeaderDimensionTool};
// The trailing 0 counts as an entry: count is 2, and slot 1 yields 0, the same answer
// GetPaneToolId gives for a slot that does not exist.
const int16_t kSpaTubFlyoutTools[] = {kSpaTubTool, 0};

// Takes the count from the array itself, so adding an id to a list needs no second edit. The
// argument must be a real array: std::size does not compile for a pointer.
#define ROW(kind, ids) PaneIds{kind, ids, static_cast<int>(std::size(ids))}

// The panes, left to right (top to bottom for the vertical ones).
const PaneIds kPanes[] = {
    ROW(kSelectPaneKind, kSelectPaneTools),
    ROW(kFoundationPaneKind, kFoundationPaneTools),
    ROW(kFloorPaneKind, kFloorPaneTools),
    ROW(kElectricalPaneKind, kElectricalPaneTools),
    ROW(kPlumbingPaneKind, kPlumbingPaneTools),
    ROW(kRoofingPaneKind, kRoofingPaneTools),
    ROW(kHvacPaneKind, kHvacPaneTools),
    ROW(kDeckPaneKind, kDeckPaneTools),
    ROW(kLandscapePaneKind, kLandscapePaneTools),
    ROW(kDetailPaneKind, kDetailPaneTools),
    ROW(kFramingPaneKind, kFramingPaneTools),
    ROW(k3DToolsPaneKind, k3DToolsPaneTools),
    ROW(k3DHiddenPaneKind, k3DHiddenPaneTools),
    ROW(kRenderSettingsPaneKind, kRenderSettingsPaneTools),
    ROW(kFinalRenderPaneKind, kFinalRenderPaneTools),
    ROW(kPhotoSettingsPaneKind, kPhotoSettingsPaneTools),
    ROW(kPhotoRenderPaneKind, kPhotoRenderPaneTools),
    ROW(k3DLayoutPaneKind, k3DLayoutPaneTools),
    ROW(kGreenTipsPaneKind, kGreenTipsPaneTools),
    ROW(kRightLayoutPaneKind, kRightLayoutPaneTools),
    ROW(kFloorButtonPaneKind, kFloorButtonPaneTools),
    ROW(kPlantButtonPaneKind, kPlantButtonPaneTools),
    ROW(kQuickStartPaneKind, kQuickStartPaneTools),
    ROW(kSideTabPaneKind, kSideTabPaneTools),
    ROW(kElevationPaneKind, kElevationPaneTools),
    ROW(kElevationOpeningsPaneKind, kElevationOpeningsPaneTools),
    ROW(kSnapPaneKind, kSnapPaneTools),
    ROW(kPatternPaneKind, kPatternPaneTools),
};

// The flyouts, in the order a held button's id is looked up.
const PaneIds kFlyouts[] = {
    ROW(kSelectFlyoutKind, kSelectFlyoutTools),
    ROW(kTextDimensionFlyoutKind, kTextDimensionFlyoutTools),
    ROW(kWallFlyoutKind, kWallFlyoutTools),
    ROW(kCurvedWallFlyoutKind, kCurvedWallFlyoutTools),
    ROW(kStairFlyoutKind, kStairFlyoutTools),
    ROW(kRailingFlyoutKind, kRailingFlyoutTools),
    ROW(kFloorFlyoutKind, kFloorFlyoutTools),
    ROW(kReceptacleFlyoutKind, kReceptacleFlyoutTools),
    ROW(kSwitchFlyoutKind, kSwitchFlyoutTools),
    ROW(kOutletFlyoutKind, kOutletFlyoutTools),
    ROW(kEntertainmentFlyoutKind, kEntertainmentFlyoutTools),
    ROW(kSecurityFlyoutKind, kSecurityFlyoutTools),
    ROW(kHomeSystemsFlyoutKind, kHomeSystemsFlyoutTools),
    ROW(kIrrigationFlyoutKind, kIrrigationFlyoutTools),
    ROW(kBibFlyoutKind, kBibFlyoutTools),
    ROW(kDragRoofFlyoutKind, kDragRoofFlyoutTools),
    ROW(kWallAssistRoofFlyoutKind, kWallAssistRoofFlyoutTools),
    ROW(kRegisterFlyoutKind, kRegisterFlyoutTools),
    ROW(kCoolingFlyoutKind, kCoolingFlyoutTools),
    ROW(kDeckFlyoutKind, kDeckFlyoutTools),
    ROW(kDeckRailingFlyoutKind, kDeckRailingFlyoutTools),
    ROW(kDeckStairFlyoutKind, kDeckStairFlyoutTools),
    ROW(kDeckTraceFlyoutKind, kDeckTraceFlyoutTools),
    ROW(kTopographyFlyoutKind, kTopographyFlyoutTools),
    ROW(kFenceFlyoutKind, kFenceFlyoutTools),
    ROW(kElevationDimensionFlyoutKind, kElevationDimensionFlyoutTools),
};

// The spa-tub flyout the frame makes: no button carries 7209, so no held button opens it.
const PaneIds kSpaTubFlyout = ROW(kSpaTubFlyoutKind, kSpaTubFlyoutTools);

#undef ROW

// Looks through the panes, then the flyouts, then the separate spa-tub row, and returns null for a
// kind without a table. GetPaneToolId treats that null as a sign to compute the id, so giving a
// kind a table changes how its slots are numbered.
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

// Both ends are included, so a range whose first and last are equal still matches one id.
bool InRange(int16_t id, int first, int last) {
    return id >= first && id <= last;
}

// The snap pane's tips; every tool's tip is its name in the tool table.
const struct {
    // Matched by value, so the order here need not follow the snap pane's.
    int16_t mode;
    const char* text;
} kSnapTips[] = {
    {kNoSnap, "No Snap (Tab Key To Toggle)"},
    {kEndpointSnap, "Snap to Endpoint (Tab Key To Toggle)"},
    {kSegmentCenterSnap, "Snap to Segment-Center (Tab Key To Toggle)"},
    {kObjectCenterSnap, "Snap to Object-Center (Tab Key To Toggle)"},
    {kObjectCornerSnap, "Snap to Object-Corner (Tab Key To Toggle)"},
    {kIntersectionSnap, "Snap to Intersection (Tab Key To Toggle)"},
    {kPerpendicularSnap, "Snap to Perpendicular (Tab Key To Toggle)"},
    {kSegmentOffsetSnap, "Snap to Segment-Offset (Tab Key To Toggle)"},
    {kOnSegmentSnap, "Snap to On-Segment (Tab Key To Toggle)"},
};

// Win32 text with prefix processing draws the doubled ampersand as a single one; a lone ampersand
// would be taken as a mnemonic marker and vanish.
const char kQuickStartTip[] =
    "To resize rooms, click && drag on room corners.  Double-click rooms to bring them to the front.  Right-click "
    "rooms to send them to the back.  Click \"Continue\" button to exit QuickStart layout.";

} // namespace

// The count is optional: pass null when only the array is wanted. An unknown kind yields null and
// a count of 0, so a loop over the count then does nothing. The caller must not free the array.
const int16_t* PaneToolIds(int16_t kind, int* count) {
    const PaneIds* pane = FindPane(kind);
    if (count) {
        *count = pane ? pane->count : 0;
    }
    return pane ? pane->ids : nullptr;
}

// A kind with a table ignores baseId: for kPatternPaneKind slot 4 gives 904, while slot 11 or -1
// gives 0.
int16_t GetPaneToolId(int16_t kind, int slot, int16_t baseId) {
    if (const PaneIds* pane = FindPane(kind)) {
        return slot >= 0 && slot < pane->count ? pane->ids[slot] : 0;
    }
    // Without a table the ids are taken as consecutive, so baseId 900 and slot 4 give 904. The
    // slot is not checked here, so the caller has to keep it within the pane.
    return static_cast<int16_t>(baseId + slot);
}

// Tests the number only and does not consult kFlyouts, so a true result does not prove that
// FindPane has a row for the kind. Kind 58 is refused even when it lies between the two limits.
bool IsFlyoutKind(int16_t kind) {
    return kind >= kFirstFlyoutKind && kind <= kLastFlyoutKind && kind != 58;
}

// Returns 0 when holding the button should open nothing. The scan compares every member of every
// flyout and the first match wins: kHipRoofTool gives kDragRoofFlyoutKind.
int16_t FlyoutKindForTool(int16_t toolId, bool elevationView) {
    if (toolId == 0) {
        return 0;
    }
    // Has to run before the scan. For kLengthDimensionTool the scan would stop at the text flyout,
    // which is right for the plan but not for an elevation, where this test picks the elevation
    // flyout.
    if (elevationView &&
        (InRange(toolId, kOffsetDimensionTool, kLeaderDimensionTool) || toolId == kElevationDimensionTool)) {
        return kElevationDimensionFlyoutKind;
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

// An id without a row in the tool table counts as a drawing tool, so a button that needs popup,
// immediate or momentary handling must have a row.
ToolBehaviour ToolBehaviourOf(int16_t id) {
    const ToolRow* row = FindToolRow(id);
    return row ? row->behaviour : kDrawingTool;
}

// The ids are fixed here and not derived from ToolBehaviourOf, so a further momentary tool that
// should stay current has to be added by hand.
bool MomentaryToolStaysCurrent(int16_t id) {
    return id == kWalkThroughTool || id == kFlyAroundTool || id == kAerialViewTool;
}

// Membership comes from kStatusHelpSet, so hover help is switched on or off for an id there and
// not here.
bool ToolShowsStatusHelp(int16_t id) {
    return ToolInSet(id, kStatusHelpSet);
}

// The order of the three lookups decides which text wins; null means the id has no tip. The text
// is not a copy made for the caller, so it must not be changed or freed.
const char* ToolTipText(int16_t id) {
    // Comes before the table lookup so that the whole range shows the shared instructions, even
    // for an id that has a name of its own in the table.
    if (InRange(id, kFirstQuickStartTool, kLastQuickStartTool)) {
        return kQuickStartTip;
    }
    if (const ToolRow* row = FindToolRow(id)) {
        return row->name;
    }
    // Reached only by ids without a tool row, so a snap mode whose number equalled a tool's id
    // would show that tool's name instead.
    for (const auto& tip : kSnapTips) {
        if (tip.mode == id) {
            return tip.text;
        }
    }
    return nullptr;
}

// Check the result before reading the slot: for the two select tools it returns false and leaves
// *slot as it was. In the other case it writes through the pointer unconditionally, so slot must
// not be null.
bool PlanCursorSlotOfTool(int16_t id, CursorSlot* slot) {
    if (id == kSelectObjectsTool || id == kSelect3DObjectsTool) {
        return false;
    }
    const ToolRow* row = FindToolRow(id);
    *slot = row ? row->cursor : kCursorCrosshair;
    // True even for an id without a row, which gets the crosshair; false therefore means a select
    // tool and not an unknown id.
    return true;
}
