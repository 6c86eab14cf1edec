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

// The select family and the view tools.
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
constexpr int16_t kResizeTool = 215;          // set only by the dispatcher, for a press on a handle
constexpr int16_t kSelectTool216 = 216;       // a second select id without a text
constexpr int16_t kAnimationPathTool = 220;
constexpr int16_t kSelect3DObjectsTool = 400;

// Walls and the tools that work on walls.
constexpr int16_t kWallTool = 7050;
constexpr int16_t kWallToolNoSnap = 7051;
constexpr int16_t kWallToolB = 7052;
constexpr int16_t kWallToolBNoSnap = 7053;
constexpr int16_t kCurvedWallTool = 7054;
constexpr int16_t kBayWallTool = 7055;
constexpr int16_t kWallBreakTool = 7056;
constexpr int16_t kDoorTool = 7057;
constexpr int16_t kWindowTool = 7058;
constexpr int16_t kCurvedStairwayTool = 7060;
constexpr int16_t kAccessoryTool = 7065;
constexpr int16_t kCasedOpeningTool = 7067;
constexpr int16_t kCabinetTool = 7068;
constexpr int16_t kFourPointRoofTool = 7307;
constexpr int16_t kThreePointRoofTool = 7308;
constexpr int16_t kSkylightTool = 7310;
constexpr int16_t kFoundationPierTool = 7002;

// Site tools.
constexpr int16_t kFillRegionTool = 7503;
constexpr int16_t kGateTool = 7506;
constexpr int16_t kRetainingWallTool = 7507;
constexpr int16_t kSprinklerHeadTool = 7508;
constexpr int16_t kTopographyTool = 7511;

// Deck tools.
constexpr int16_t kDeckTool = 7600;
constexpr int16_t kDeckWithoutRailingTool = 7601;
constexpr int16_t kCurvedDeckStairTool = 7605;
constexpr int16_t kDeckWallTraceTool = 7607;
constexpr int16_t kCustomDeckWallTraceTool = 7608;

// Shape tools (also the shape sub-tools of the Topography and Deck tools).
constexpr int16_t kRectangleTool = 7700;
constexpr int16_t kCircleTool = 7701;
constexpr int16_t kLineTool = 7702;
constexpr int16_t kPolygonTool = 7703;
constexpr int16_t kArcTool = 7704;
constexpr int16_t kCircularArcTool = 7705;
constexpr int16_t kMultigonTool = 7706;
constexpr int16_t kCurveTool = 7707;

// Point-editing tools.
constexpr int16_t kAddPointTool = 7900;
constexpr int16_t kRemovePointTool = 7901;
constexpr int16_t kFilletTool = 7910;
constexpr int16_t kInvertedFilletTool = 7911;
constexpr int16_t kChamferTool = 7912;

constexpr int16_t kGreenTipsTool = 8200;
constexpr int16_t kMultiLineTextTool = 8242;

// Tools whose point entry shows the finished stairway or pathway while the points are set.
constexpr int16_t kStraightStairwayTool = 7059;
constexpr int16_t kStraightDeckStairTool = 7604;
constexpr int16_t kPathwayTool = 7502;
