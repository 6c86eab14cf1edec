// Ids of the plan tools: the ids of the tool buttons and of their texts in the string table. The
// current tool (AppState currentToolId) holds one of them, or kNoTool.
#pragma once
#include <cstddef>
#include <cstdint>

// A run of ids, both ends included; tables of them name the tools (or kinds) a rule applies to.
struct IdRange {
    int16_t first, last;
};

template <size_t N> bool InIdRanges(int16_t id, const IdRange (&ranges)[N]) {
    for (const IdRange& r : ranges) {
        if (id >= r.first && id <= r.last) {
            return true;
        }
    }
    return false;
}

constexpr int16_t kNoTool = -1;

// The select family, the view tools, texts and dimensions.
constexpr int16_t kSelectObjectsTool = 200;
constexpr int16_t kResizeSegmentTool = 201;
constexpr int16_t kRotateTool = 202;
constexpr int16_t kZoomTool = 203;
constexpr int16_t kPanTool = 204;
constexpr int16_t kViewpointTool = 205;
constexpr int16_t kTextTool = 206;
constexpr int16_t kRotatedTextTool = 207;
constexpr int16_t kDimensionWallTool = 208;
constexpr int16_t kZeroOffsetDimensionTool = 209;
constexpr int16_t kOffsetDimensionTool = 210;
constexpr int16_t kLengthDimensionTool = 211;
constexpr int16_t kDiameterDimensionTool = 212;
constexpr int16_t kLeaderDimensionTool = 213;
constexpr int16_t kResizeTool = 215;  // set only by the dispatcher, for a press on a handle
constexpr int16_t kSelectTool216 = 216;  // a second select id without a text
constexpr int16_t kAnimationPathTool = 220;

// The 3D view's tools.
constexpr int16_t kSelect3DObjectsTool = 400;
constexpr int16_t kWalkThroughTool = 401;
constexpr int16_t kFlyAroundTool = 402;
constexpr int16_t k3DViewTool403 = 403;
constexpr int16_t k3DViewTool404 = 404;
constexpr int16_t kFindAppliedTool = 405;
constexpr int16_t kAerialViewTool = 406;
constexpr int16_t k3DViewTool407 = 407;
constexpr int16_t k3DViewTool408 = 408;
constexpr int16_t k3DViewTool410 = 410;

// The frame's and the 3D pane's command buttons.
constexpr int16_t kFloorButtonTool = 3300;
constexpr int16_t kRenderStyleTool = 3400;
constexpr int16_t kRenderFinalQualityTool = 3401;
constexpr int16_t kRenderOptionsTool = 3402;
constexpr int16_t kLightingTool = 3430;
constexpr int16_t kPhotoRenderStyleTool = 5547;

// Foundation tools.
constexpr int16_t kFoundationPerimeterTool = 7000;
constexpr int16_t kStiffenerBeamTool = 7001;
constexpr int16_t kFoundationPierTool = 7002;
constexpr int16_t kPostTensionStrandTool = 7003;
constexpr int16_t kFoundationSlopeTool = 7004;

// Walls and the tools of the floor plan.
constexpr int16_t kWallTool = 7050;
constexpr int16_t kWallToolNoSnap = 7051;  // the Wall tool's custom-length variant
constexpr int16_t kWallToolB = 7052;  // the interior wall of the quick-start rooms
constexpr int16_t kWallToolBNoSnap = 7053;  // the same without snapping
constexpr int16_t kCurvedWallTool = 7054;
constexpr int16_t kBayWallTool = 7055;
constexpr int16_t kWallBreakTool = 7056;
constexpr int16_t kDoorTool = 7057;
constexpr int16_t kWindowTool = 7058;
constexpr int16_t kStraightStairwayTool = 7059;
constexpr int16_t kCurvedStairwayTool = 7060;
constexpr int16_t kStraightRailingTool = 7061;
constexpr int16_t kCurvedRailingTool = 7062;
constexpr int16_t kFloorTool = 7063;
constexpr int16_t kFloorCutoutTool = 7064;
constexpr int16_t kAccessoryTool = 7065;
constexpr int16_t kWorkshopObjectTool = 7066;
constexpr int16_t kCasedOpeningTool = 7067;
constexpr int16_t kCabinetTool = 7068;

// Electrical symbols.
constexpr int16_t kReceptacle110Tool = 7100;
constexpr int16_t kSpecialReceptacle110Tool = 7101;
constexpr int16_t kFloorReceptacle110Tool = 7102;
constexpr int16_t kReceptacle220Tool = 7103;
constexpr int16_t kFloorReceptacle220Tool = 7104;
constexpr int16_t kSwitchTool = 7105;
constexpr int16_t kMultiWaySwitchTool = 7106;
constexpr int16_t kDimmerSwitchTool = 7107;
constexpr int16_t kSwitchConnectorTool = 7108;
constexpr int16_t kFixtureLightTool = 7109;
constexpr int16_t kFloodLightTool = 7110;
constexpr int16_t kCeilingFanTool = 7111;
constexpr int16_t kCableOutletTool = 7112;
constexpr int16_t kPhoneOutletTool = 7113;
constexpr int16_t kSmokeDetectorTool = 7114;
constexpr int16_t kThermostatTool = 7115;
constexpr int16_t kFlatScreenTelevisionTool = 7116;
constexpr int16_t kVideoProjectorTool = 7117;
constexpr int16_t kSatelliteDishTool = 7118;
constexpr int16_t kSatelliteReceiverTool = 7119;
constexpr int16_t kWallSpeakerTool = 7120;
constexpr int16_t kCeilingSpeakerTool = 7121;
constexpr int16_t kFloorSpeakerTool = 7122;
constexpr int16_t kSecurityCameraTool = 7123;
constexpr int16_t kDomeCameraTool = 7124;
constexpr int16_t kSecurityContactTool = 7125;
constexpr int16_t kMotionDetectorTool = 7126;
constexpr int16_t kWallGlassBreakDetectorTool = 7127;
constexpr int16_t kCeilingGlassBreakDetectorTool = 7128;
constexpr int16_t kPhotoBeamTool = 7129;
constexpr int16_t kSecurityKeypadTool = 7130;
constexpr int16_t kSecurityControlPanelTool = 7131;
constexpr int16_t kHeatDetectorTool = 7132;
constexpr int16_t kWallAccessKeypadTool = 7133;
constexpr int16_t kPedestalAccessKeypadTool = 7134;
constexpr int16_t kTouchPanelTool = 7135;
constexpr int16_t kNetworkRouterTool = 7136;
constexpr int16_t kPhotoCellTool = 7137;
constexpr int16_t kBackupGeneratorTool = 7138;
constexpr int16_t kBackupGeneratorPanelTool = 7139;
constexpr int16_t kCircuitPanelTool = 7140;
constexpr int16_t kConduitTool = 7141;
constexpr int16_t kFreezeDetectorTool = 7142;
constexpr int16_t kRainSensorTool = 7143;
constexpr int16_t kIntercomTool = 7144;
constexpr int16_t kBatteryPowerSupplyTool = 7145;
constexpr int16_t kCat5Tool = 7146;
constexpr int16_t kCat6Tool = 7147;
constexpr int16_t kGangSwitchTool = 7148;

// Plumbing symbols.
constexpr int16_t kHoseBibTool = 7200;
constexpr int16_t kGasBibTool = 7201;
constexpr int16_t kFloorDrainTool = 7202;
constexpr int16_t kToiletTool = 7203;
constexpr int16_t kSingleSinkTool = 7204;
constexpr int16_t kDoubleSinkTool = 7205;
constexpr int16_t kTripleSinkTool = 7206;
constexpr int16_t kSinkTool = 7207;
constexpr int16_t kBathTubTool = 7208;
constexpr int16_t kSpaTubTool = 7209;
constexpr int16_t kShowerTool = 7210;
constexpr int16_t kWaterHeaterTool = 7211;
constexpr int16_t kIrrigationWaterLineTool = 7212;
constexpr int16_t kIrrigationZoneTool = 7213;
constexpr int16_t kIrrigationControlPanelTool = 7214;
constexpr int16_t kIrrigationBackflowValveTool = 7215;

// Roofs.
constexpr int16_t kGableRoofTool = 7300;
constexpr int16_t kHipRoofTool = 7301;
constexpr int16_t kHipGableRoofTool = 7302;
constexpr int16_t kGableConnectorRoofTool = 7303;
constexpr int16_t kHipConnectorRoofTool = 7304;
constexpr int16_t kCrossConnectorRoofTool = 7305;
constexpr int16_t kFreehandRoofTool = 7306;
constexpr int16_t kFourPointRoofTool = 7307;
constexpr int16_t kThreePointRoofTool = 7308;
constexpr int16_t kDormerCutoutTool = 7309;
constexpr int16_t kSkylightTool = 7310;
constexpr int16_t kShedRoofTool = 7311;

// Heating and air.
constexpr int16_t kAirDuctTool = 7400;
constexpr int16_t kFloorRegisterTool = 7401;
constexpr int16_t kCeilingRegisterTool = 7402;
constexpr int16_t kAirReturnTool = 7403;
constexpr int16_t kFurnaceTool = 7404;
constexpr int16_t kAirConditionerTool = 7405;
constexpr int16_t kHeatPumpTool = 7406;
constexpr int16_t kBaseboardHeaterTool = 7407;

// Site tools.
constexpr int16_t kPropertyLineTool = 7500;
constexpr int16_t kGroundFillTool = 7501;
constexpr int16_t kPathwayTool = 7502;
constexpr int16_t kFillRegionTool = 7503;
constexpr int16_t kEdgingTool = 7504;
constexpr int16_t kFenceTool = 7505;
constexpr int16_t kGateTool = 7506;
constexpr int16_t kRetainingWallTool = 7507;
constexpr int16_t kSprinklerHeadTool = 7508;
constexpr int16_t kExcavateTopographyTool = 7509;
constexpr int16_t kSlopeLotTool = 7510;
constexpr int16_t kTopographyTool = 7511;
constexpr int16_t kStraightEdgeTopographyTool = 7512;
constexpr int16_t kOutdoorCabinetTool = 7513;
constexpr int16_t kSlopeLotSectionTool = 7515;
constexpr int16_t kPatioTool = 7516;

// Deck tools.
constexpr int16_t kDeckTool = 7600;
constexpr int16_t kDeckWithoutRailingTool = 7601;
constexpr int16_t kDeckStraightRailingTool = 7602;
constexpr int16_t kDeckCurvedRailingTool = 7603;
constexpr int16_t kStraightDeckStairTool = 7604;
constexpr int16_t kCurvedDeckStairTool = 7605;
constexpr int16_t kDeckCutoutTool = 7606;
constexpr int16_t kDeckWallTraceTool = 7607;
constexpr int16_t kCustomDeckWallTraceTool = 7608;

// Shape tools of the Detail plan (also the shape sub-tools of the Topography and Deck tools).
constexpr int16_t kRectangleTool = 7700;
constexpr int16_t kCircleTool = 7701;
constexpr int16_t kLineTool = 7702;
constexpr int16_t kPolygonTool = 7703;
constexpr int16_t kArcTool = 7704;
constexpr int16_t kCircularArcTool = 7705;
constexpr int16_t kMultigonTool = 7706;
constexpr int16_t kCurveTool = 7707;

// The quick-start room blocks 7800 to 7810; the garage block's id also runs the angle dimension.
constexpr int16_t kFirstQuickStartTool = 7800;
constexpr int16_t kGarageBlockTool = 7809;
constexpr int16_t kLastQuickStartTool = 7810;

// Point-editing tools.
constexpr int16_t kAddPointTool = 7900;
constexpr int16_t kRemovePointTool = 7901;
constexpr int16_t kFilletTool = 7910;
constexpr int16_t kInvertedFilletTool = 7911;
constexpr int16_t kChamferTool = 7912;

// Frame buttons: the plant bar, the side-pane tabs 8050 to 8055, green tips, the view layout buttons.
constexpr int16_t kPlantInventoryTool = 7940;
constexpr int16_t kLibraryTabTool = 8050;
constexpr int16_t kFirstWebTabTool = 8051;  // the web-pane tabs 8051 to 8053
constexpr int16_t kLastWebTabTool = 8053;
constexpr int16_t kContractorsTabTool = 8055;
constexpr int16_t kGreenTipsTool = 8200;
constexpr int16_t kFirstFrameLayoutTool = 8201;
constexpr int16_t kLastFrameLayoutTool = 8204;
constexpr int16_t kFirstRightPaneLayoutTool = 8210;
constexpr int16_t kLastRightPaneLayoutTool = 8213;
constexpr int16_t kFirst3DPaneLayoutTool = 8220;
constexpr int16_t kLast3DPaneLayoutTool = 8223;

// The elevation view's tools.
constexpr int16_t kElevationDirectionTool = 8230;
constexpr int16_t kElevationSelectTool = 8240;
constexpr int16_t kElevationDimensionTool = 8241;
constexpr int16_t kMultiLineTextTool = 8242;
constexpr int16_t kElevationRotatedTextTool = 8243;

// Framing tools.
constexpr int16_t kFramingBeamTool = 8300;
constexpr int16_t kFramingJoistTool = 8301;
constexpr int16_t kFramingColumnTool = 8302;

// The ends of the runs the catalogue and the tools test as a whole.
constexpr int16_t kFirstDetailTool = kRectangleTool;
constexpr int16_t kLastDetailTool = kCurveTool;
