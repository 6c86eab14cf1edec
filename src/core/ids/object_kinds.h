// The codes of the Kind field of plan objects. Symbol codes share the same number space: a
// free-standing symbol is a group whose first member carries the symbol's code as its Kind.
// Generated parts take codes of their own; a few share one with a kind they never meet (a wall's
// outline band and a solid part, a roof plane's slope arrow and a dormer). The 3D build builds some
// objects twice, the second time under a build-time kind written into the object for that pass.
#pragma once
#include <cstdint>

#include "core/ids/object_subkinds.h"

namespace ObjectKind {
constexpr int16_t Rectangle = 1;
constexpr int16_t Circle = 2;                 // circle or oval
constexpr int16_t Multigon = 4;               // regular polygon of the Multigon tool
constexpr int16_t Arc = 5;
constexpr int16_t Line = 6;
constexpr int16_t Polygon = 8;                // closed polygon
constexpr int16_t Polyline = 9;               // open polyline
constexpr int16_t SolidPart = 10;             // generated solid (custom ceiling pieces, column bodies)
constexpr int16_t ClosedWallOutline = 10;     // outline band of a closed wall (SolidPart's code)
constexpr int16_t WallOutline = 11;           // outline band of an open wall
constexpr int16_t Wall = 12;                  // members: doors, windows, wall symbols, accessories
constexpr int16_t Floor = 13;                 // a patio when Subkind is kSubkindPatio
constexpr int16_t Roof = 14;                  // members: skylights and dormers
constexpr int16_t LibraryObject = 15;         // 3D library object, first member of its group
constexpr int16_t Door = 16;
constexpr int16_t Window = 17;
constexpr int16_t OpenPart = 18;              // generated open part of a wall item or opening
constexpr int16_t BarPart = 19;               // generated flat bar of one row (grills, frames)
constexpr int16_t OpeningPart = 20;           // generated closed part of a door or window, two rows
constexpr int16_t PropertyLine = 21;
constexpr int16_t Pathway = 22;               // pathway or driveway
constexpr int16_t PathwaySurface = 23;        // generated surface band of a pathway
constexpr int16_t Edging = 24;
constexpr int16_t Fence = 25;
constexpr int16_t FillRegion = 26;
constexpr int16_t GroundFill = 27;
constexpr int16_t Plant = 28;                 // carries a PlantInfo
constexpr int16_t DetailObject = 29;          // 2D detail shape; Subkind 1 to 9 and 195 pick the shape
constexpr int16_t Topography = 30;            // editing it marks the terrain for regeneration
constexpr int16_t Object2D = 31;              // flat object made by the workshop
constexpr int16_t RoofPlane = 32;             // sloped top of a roof: Subkind its side, Params[1..4] its plane
constexpr int16_t RoofEdge = 35;              // board along an eave or a hip end
constexpr int16_t RoomFloorSurface = 36;      // generated floor surface of a detected room
constexpr int16_t Stairway = 38;
constexpr int16_t UprightMember = 39;         // generated post (Subkind 192), baluster (193) or rail block (156)
constexpr int16_t StairPanel = 40;            // generated stair side panel, stringer, riser board or stud
constexpr int16_t RoofUnderside = 41;         // underside face of a roof plane
constexpr int16_t LandingSidePanel = 42;      // generated side panel of a stair landing
constexpr int16_t StairTread = 43;            // generated stair tread
constexpr int16_t RunningMember = 44;         // generated rail piece along a curve, or skirt plate
constexpr int16_t Railing = 45;
constexpr int16_t RoomBaseSurface = 46;       // generated room surface at the lowest wall base
constexpr int16_t FloorUnderside = 47;        // a floor built again for its underside
constexpr int16_t Cutout = 48;                // floor cut-out
constexpr int16_t Deck = 51;                  // members: deck steps
constexpr int16_t SideStrip = 52;             // side strip of a deck or cabinet
constexpr int16_t DeckStep = 53;
constexpr int16_t WallSymbol = 56;            // symbol on a wall; its symbol code is its Subkind
constexpr int16_t FreehandRoof = 57;          // edited like a Roof
constexpr int16_t Dormer = 58;                // the slope arrow of a freehand roof (the old name)
constexpr int16_t RoofSlopeArrow = 58;        // slope arrow of a roof plane (Dormer's code)
constexpr int16_t FreehandRoofPlane = 59;     // two-layer face of a freehand roof plane
constexpr int16_t OutlinePart = 61;           // outline polygon of an opening
constexpr int16_t SlopeLot = 62;              // marks the terrain like a Topography line
constexpr int16_t DimensionLabel = 102;       // text part of a dimension
constexpr int16_t DimensionSegment = 103;
constexpr int16_t DiameterDimension = 104;
constexpr int16_t LeaderDimension = 108;
constexpr int16_t SymbolPart = 111;            // a wall symbol's copy of a part of its 3D prototype
constexpr int16_t FoundationBand = 113;       // foundation band of a perimeter wall
constexpr int16_t StiffenerBeam = 114;        // foundation stiffener beam
constexpr int16_t FoundationPier = 115;
constexpr int16_t PostTensionStrand = 116;
constexpr int16_t AirDuct = 117;
constexpr int16_t SprinklerHead = 125;
constexpr int16_t CutoutUnderside = 127;      // a cut-out built again, seen from below
constexpr int16_t PanelPart = 128;            // generated panel surface of two rows (door leaves)
constexpr int16_t FoundationSlope = 129;
constexpr int16_t VistaluxImage = 130;        // picture object; its image data is its OwnedRecord
constexpr int16_t VistaluxImagePlane = 131;   // generated panel of a picture object
constexpr int16_t SlopeSection = 133;         // marks the terrain like a Topography line
constexpr int16_t GeneratedMesh = 134;        // rebuilt from its points
constexpr int16_t ExcavatedTerrain = 135;     // an excavation built again as cut terrain
constexpr int16_t Cabinet = 136;              // cabinet part
constexpr int16_t DimensionLine = 137;        // dimension along every segment of its outline
constexpr int16_t CabinetBody = 139;          // a cabinet built again for its body
constexpr int16_t OffsetDimension = 141;      // offset runs along y
constexpr int16_t OffsetDimensionAlongX = 142;
constexpr int16_t LengthDimension = 143;
constexpr int16_t RotatedText = 144;
constexpr int16_t MultiLineText = 145;
constexpr int16_t Accessory = 157;            // wall accessory
constexpr int16_t PlainPanelPart = 158;       // panel part without texture; workshop glass
constexpr int16_t Skylight = 160;             // on a roof
constexpr int16_t SkylightFilePart = 165;     // kept part of a custom skylight file, never placed
constexpr int16_t DormerCutout = 166;         // on a roof
constexpr int16_t PoolPart = 170;             // water surface or flat area of a pool
constexpr int16_t CustomCeiling = 185;
constexpr int16_t EmbeddedWindow = 200;       // owns a child window, destroyed with the object
constexpr int16_t Dimension = 201;            // dimension annotation owning a dimension record
constexpr int16_t IslandCabinet = 211;        // OwnedRecord is its CabinetRecord
constexpr int16_t WallCabinet = 213;
constexpr int16_t ComponentGeometry = 214;    // members: the objects of a custom component file
constexpr int16_t CabinetBox = 215;           // cabinets and wall-cabinet boxes as boxes
constexpr int16_t FloorJoist = 220;
constexpr int16_t FramingBeam = 221;
constexpr int16_t FramingColumn = 222;
constexpr int16_t FramingSolid = 223;         // generated pier or column solid
constexpr int16_t LandingPlatform = 224;      // generated platform of a landing (Framing)
constexpr int16_t AnimationPath = 228;
constexpr int16_t MetafilePicture = 302;      // rectangle whose record holds a Windows metafile
constexpr int16_t OpeningCutout = 900;        // generated cut-out part of an opening
constexpr int16_t Group = 1000;               // members in FirstChild
} // namespace ObjectKind

// The graphical parts of a dimension (100 to 108); their record names the owning Dimension.
constexpr int16_t kFirstDimensionPartKind = 100;
constexpr int16_t kLastDimensionPartKind = 108;

inline bool IsDimensionPartKind(int16_t kind) {
    return kind >= kFirstDimensionPartKind && kind <= kLastDimensionPartKind;
}

// The symbol member kinds that the edit commands treat alike (68, 69, 71, 72, 79 to 82, 88, 98,
// 110, 117 to 123, 146 to 152 and 229 to 247).
inline bool IsSymbolMemberKind(int16_t kind) {
    return kind == 68 || kind == 69 || kind == 71 || kind == 72 || (kind >= 79 && kind <= 82) ||
           kind == 88 || kind == 98 || kind == 110 || (kind >= 117 && kind <= 123) ||
           (kind >= 146 && kind <= 152) || (kind >= 229 && kind <= 247);
}

// Items that hang on a wall, deck or roof: their parent is their host, not a group.
inline bool IsAttachedKind(int16_t kind) {
    return kind == ObjectKind::Door || kind == ObjectKind::Window || kind == ObjectKind::DeckStep ||
           kind == ObjectKind::WallSymbol || kind == ObjectKind::Dormer || kind == ObjectKind::Accessory ||
           kind == ObjectKind::WallCabinet;
}

// The items a wall or deck places along one of its sections by an opening record: the attached
// kinds other than the dormers of a roof.
inline bool IsWallOpeningKind(int16_t kind) {
    return kind == ObjectKind::Door || kind == ObjectKind::Window || kind == ObjectKind::DeckStep ||
           kind == ObjectKind::WallSymbol || kind == ObjectKind::Accessory || kind == ObjectKind::WallCabinet;
}

// The items that stand on a wall (the wall openings other than deck steps).
inline bool IsWallItemKind(int16_t kind) {
    return kind == ObjectKind::Door || kind == ObjectKind::Window || kind == ObjectKind::WallSymbol ||
           kind == ObjectKind::Accessory || kind == ObjectKind::WallCabinet;
}

// The lines that shape the terrain grid; they belong to the Landscape plan.
inline bool IsTerrainKind(int16_t kind) {
    return kind == ObjectKind::Topography || kind == ObjectKind::SlopeLot || kind == ObjectKind::SlopeSection;
}

// Both kinds of roof; their members are skylights, dormer cut-outs and dormers.
inline bool IsRoofKind(int16_t kind) {
    return kind == ObjectKind::Roof || kind == ObjectKind::FreehandRoof;
}

// The members of a roof that carry a roof-opening record: skylights and dormer cut-outs.
inline bool IsRoofOpeningKind(int16_t kind) {
    return kind == ObjectKind::Skylight || kind == ObjectKind::DormerCutout;
}

// The 2D detail shapes (Subkind 1 to 9 and 195) among the detail objects.
inline bool IsDetailShapeKind(int16_t kind, int32_t subkind) {
    return kind == ObjectKind::DetailObject && ((subkind >= 1 && subkind <= 9) || subkind == 195);
}
