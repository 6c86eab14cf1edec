// The codes of the Subkind field of plan objects, by the kinds that carry them. A code means
// something only with its kind: 173 is a pool's bottom under a pool group and a grid surface on a
// surface part, so each gets the name of what it is.
#pragma once
#include <cstdint>

// Walls.
constexpr int32_t kSubkindExteriorWall = 54;      // made by the exterior wall tools; 0 is interior
constexpr int32_t kSubkindWallBand = 140;         // a wall's generated outline band

// Room surfaces (RoomBaseSurface): the floor's underside and the ceiling.
constexpr int32_t kSubkindFloorUnderside = 0;
constexpr int32_t kSubkindCeiling = 1;

// Detail objects: the shape each is drawn and edited as.
constexpr int32_t kSubkindDetailRectangle = 1;
constexpr int32_t kSubkindDetailCircle = 2;       // circle or oval
constexpr int32_t kSubkindDetailPolygon = 3;
constexpr int32_t kSubkindDetailMultigon = 4;
constexpr int32_t kSubkindDetailArc = 5;
constexpr int32_t kSubkindDetailLine = 6;
constexpr int32_t kSubkindDetailCurve = 7;
constexpr int32_t kSubkindSwitchConnector = 112;  // drawn dotted and exported open
constexpr int32_t kSubkindQuickRoomBlock = 195;   // a room block, edited like a rectangle

// Cut-outs and floors.
constexpr int32_t kSubkindDeckCutout = 51;
constexpr int32_t kSubkindPoolCoping = 170;       // floors
constexpr int32_t kSubkindPatio = 226;            // floors

// Groups.
constexpr int32_t kSubkindFireplaceGroup = 111;
constexpr int32_t kSubkindCabinetGroup = 136;     // groups and cabinets
constexpr int32_t kSubkindPoolGroup = 170;        // a swimming pool
constexpr int32_t kSubkindImportedMesh = 194;     // groups holding an imported mesh
constexpr int32_t kSubkindApplianceGroup = 213;   // also the wall cabinets among library objects

// The members of a pool group (PoolPart objects and the bottom solid).
constexpr int32_t kSubkindPoolWater = 171;
constexpr int32_t kSubkindPoolFlatArea = 172;
constexpr int32_t kSubkindPoolBottom = 173;

// Surface parts.
constexpr int32_t kSubkindGridSurface = 173;
constexpr int32_t kSubkindLevelCutSurface = 183;  // cut where another surface lies at its level
constexpr int32_t kSubkindLevelCutter = 184;      // the surfaces that cut them
constexpr int32_t kSubkindGableCeiling = 186;
constexpr int32_t kSubkindHipCeiling = 187;
constexpr int32_t kSubkindBarrelEnd = 188;
constexpr int32_t kSubkindTurnedCeiling = 191;

// Symbols and their parts.
constexpr int32_t kSubkindPrototypeParts = 89;    // members copied from a symbol's 3D prototype
constexpr int32_t kSubkindWallDimension = 138;    // wall symbols: a wall's dimension
constexpr int32_t kSubkindTranslucentShape = 158; // the workshop's glass: library and 2D objects
constexpr int32_t kSubkindGlassPane = 17;         // translucent shapes drawn at a fixed opacity
constexpr int32_t kSubkindAttachedComponent = 196; // custom edgings and custom symbol members

// Plants.
constexpr int32_t kSubkindCustomPlant = 153;      // plants whose picture is a file of their own

// Topography lines.
constexpr int32_t kSubkindBuildingPad = 197;
constexpr int32_t kSubkindOldTopography = 350;    // older files' code of a building pad

// Stairways and railings.
constexpr int32_t kSubkindStraightStair = 800;
constexpr int32_t kSubkindCurvedStair = 801;
constexpr int32_t kSubkindStraightRailing = 802;
constexpr int32_t kSubkindCurvedRailing = 803;

// Generated railing and stair members (UprightMember and RunningMember parts).
constexpr int32_t kSubkindRailBlock = 156;
constexpr int32_t kSubkindPost = 192;
constexpr int32_t kSubkindBaluster = 193;
