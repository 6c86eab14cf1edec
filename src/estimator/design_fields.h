// What the estimate reads of the design's records, named by what each field means to it: which
// field of a plan object, outline point, opening record or room set holds a roof's shape code, a
// wall segment's top shape, a surface's paint and so on. The estimate only reads the design.
#pragma once
#include <cstdint>

#include "building/rooms/room_sets.h"
#include "core/base/rgb16.h"
#include "core/records/opening_record.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"

// One finished surface: a texture id (0 none, a library or custom texture, or a palette
// reference), its colour and, when the colour came from a paint catalog, the paint mark -1 with
// the catalog's category id (otherwise the two words are the texture's scale pair).
struct SurfaceMaterial {
    int32_t texture;
    RGB16 colour;
    int16_t paintRef;
    int16_t paintCategory;
};

inline SurfaceMaterial MakeSurface(int32_t texture, const RGB16& colour, const int16_t* pair) {
    return SurfaceMaterial{texture, colour, pair[0], pair[1]};
}

// An object's main surface: the texture id it keeps in Material (a door's or window's unit, a
// freehand roof's covering), its fill colour and the scale pair of Material.
inline SurfaceMaterial MainSurface(const PlanObject* obj) {
    return MakeSurface(obj->Material, obj->FillColour, obj->TextureScales[4]);
}

// Material slots A to D of an object (A the top or main surface, B the bottom ...).
inline SurfaceMaterial MaterialSlotA(const PlanObject* obj) {
    return MakeSurface(obj->Material2, obj->Colour2, obj->TextureScales[0]);
}
inline SurfaceMaterial MaterialSlotB(const PlanObject* obj) {
    return MakeSurface(obj->Material3, obj->Colour3, obj->TextureScales[1]);
}

inline SurfaceMaterial MaterialSlotC(const PlanObject* obj) {
    return MakeSurface(obj->Material4, obj->Colour4, obj->TextureScales[2]);
}
inline SurfaceMaterial MaterialSlotD(const PlanObject* obj) {
    return MakeSurface(obj->Material5, obj->Colour5, obj->TextureScales[3]);
}

// The code an object keeps where others keep their main texture: a fence's style (700 to 704), a
// free-standing symbol group's symbol code, 171 on a pool group built with surface and bottom.
inline int32_t StyleCode(const PlanObject* obj) {
    return obj->Material;
}

// The segment material of an outline point: the texture of its first side with its colour and
// scale pair.
inline SurfaceMaterial PointSurface(const PathPoint* p) {
    return MakeSurface(p->Material, p->Colour, p->TextureScales[0]);
}

// Roofs: the shape code (1 hip, 2 gable, 3 hip/gable, 4 gable, 5 hip and 6 cross connector) is kept
// where other objects keep their main texture, the pitch (rise per 12) as the line width.
inline int32_t RoofShapeCode(const PlanObject* roof) {
    return roof->Material;
}
inline float RoofPitch(const PlanObject* roof) {
    return roof->LineWidth;
}

// Walls: thickness (inches) as the line width; the inches added to the height of every segment.
inline float WallThickness(const PlanObject* wall) {
    return wall->LineWidth;
}
inline float WallHeightAllowance(const PlanObject* wall) {
    return wall->Params[2];
}

// Floors, patios and cut-outs: the thickness in inches.
inline float FloorThickness(const PlanObject* floor) {
    return floor->Params[2];
}

// Floor cut-outs: their height is their thickness.
inline float CutoutHeight(const PlanObject* cutout) {
    return cutout->Params[2];
}

// Framing value n (1 to 8) of an object: joist spacing, rafter size ... by kind.
inline float FramingValueOf(const PlanObject* obj, int n) {
    if (n >= 1 && n <= 6) {
        return obj->Framing[n - 1];
    }
    if (n == 7 || n == 8) {
        return obj->FramingSizes[n - 7];
    }
    return 0.0f;
}

// The wall segment that starts at a wall point: its top shape (0 flat to 11), the key of its side
// in the floor's room set, and the heights (inches) and pitches (rise per 12) of its top.
inline int32_t SegmentTopShape(const PathPoint* p) {
    return p->SegmentInt;
}
inline int32_t SegmentSideKey(const PathPoint* p) {
    return p->Link1;
}
inline float SegmentBaseHeight(const PathPoint* p) {
    return p->SegmentParams[0];
}
inline float SegmentPitchA(const PathPoint* p) {
    return p->SegmentParams[1];
}
inline float SegmentPitchB(const PathPoint* p) {
    return p->SegmentParams[2];
}
inline float SegmentHeightC(const PathPoint* p) {
    return p->SegmentParams[3];
}
inline float SegmentHeightD(const PathPoint* p) {
    return p->SegmentParams[4];
}

// A door's or window's trim (casing) set: whether it uses its own profile, its texture with the
// paint words, its colour and the profile object.
struct OpeningTrimSet {
    uint8_t custom;
    SurfaceMaterial material;
    const PlanObject* profile;
};

inline OpeningTrimSet OpeningTrimA(const OpeningRecord* r) {
    return OpeningTrimSet{r->sideAOwnMoulding,
                          SurfaceMaterial{r->sideATexture, r->sideAColour, (int16_t)r->sideATextureWidth,
                                          (int16_t)r->sideATextureHeight},
                          r->sideAMoulding};
}
inline OpeningTrimSet OpeningTrimB(const OpeningRecord* r) {
    return OpeningTrimSet{r->sideBOwnMoulding,
                          SurfaceMaterial{r->sideBTexture, r->sideBColour, (int16_t)r->sideBTextureWidth,
                                          (int16_t)r->sideBTextureHeight},
                          r->sideBMoulding};
}

// A window of style 600 is double hung when its variant pair is 0, 1.
inline bool IsDoubleHungSash(const OpeningRecord* r) {
    return r->optionB == 0 && r->optionC == 1;
}

// Wall perimeters (the regions of a floor's room set) are what the estimate counts as rooms: the
// outermost ones enclose the floor's area, their slab height is the slab's thickness and their
// floor framing flags say whether the floor is a concrete slab or framed automatically.
inline bool IsCountedPerimeter(const Room* region) {
    return region->outermost != 0;
}
inline float PerimeterSlabDepth(const Room* region) {
    return region->slabHeight;
}
inline uint32_t PerimeterFloorFlags(const Room* region) {
    return (uint32_t)region->floorFraming.flags;
}

// A face finish of a wall side: the start face is face 1, the end face face 2.
struct WallFaceFinish {
    SurfaceMaterial covering;
    const WallTrim* trim;
};

inline SurfaceMaterial SlotSurface(const MaterialSlot& slot) {
    return SurfaceMaterial{slot.material, slot.colour, slot.scaleU, slot.scaleV};
}
inline WallFaceFinish StartFaceFinish(const FaceFinishes& f) {
    return WallFaceFinish{SlotSurface(f.face1Finish), f.face1Trim};
}
inline WallFaceFinish EndFaceFinish(const FaceFinishes& f) {
    return WallFaceFinish{SlotSurface(f.face2Finish), f.face2Trim};
}

// A face trim's parts: base trim, crown mold, library paneling and wainscot each have their slot.
enum TrimPart { kTrimBase = 0, kTrimCrown = 1, kTrimPaneling = 2, kTrimWainscot = 3 };

inline uint32_t TrimBaseFlags(const WallTrim* trim) {
    return (uint32_t)trim->profileFlag1;
}
inline uint32_t TrimCrownFlags(const WallTrim* trim) {
    return (uint32_t)trim->profileFlag2;
}
inline SurfaceMaterial TrimPartSurface(const WallTrim* trim, TrimPart part) {
    return MakeSurface(trim->trimMaterials[part], trim->trimColours[part], trim->trimScales[part]);
}

// Rooms of a floor's room set (each closed face of its walls) carry its automatic floors and
// ceilings: whether each is built, the floor's thickness (inches), their materials and the room's
// area less the rooms inside it (square feet).
inline bool HasAutoFloor(const Room* room) {
    return room->showFloor != 0;
}
inline bool HasAutoCeiling(const Room* room) {
    return room->showCeiling != 0;
}
inline float AutoFloorThickness(const Room* room) {
    return room->floorDepth;
}
inline float RoomNetArea(const Room* room) {
    return room->netArea;
}
inline SurfaceMaterial AutoFloorSurface(const Room* room) {
    return SlotSurface(room->floorFinish);
}
inline SurfaceMaterial AutoCeilingSurface(const Room* room) {
    return SlotSurface(room->ceilingFinish);
}

// Staircases (inches): width, riser height, tread depth, railing height and total rise; a railing
// on the left or right of the walking direction when its word is exactly 1; closed risers when
// the riser factor is 1.0 (open steps 0.0); skirting drywall under both sides when set. Their
// posts take slot A, treads and risers slot B, balusters slot C and the rail slot D.
inline float StaircaseWidth(const PlanObject* stairs) {
    return stairs->Params[0];
}
inline float StaircaseRiserHeight(const PlanObject* stairs) {
    return stairs->Params[1];
}
inline float StaircaseTreadDepth(const PlanObject* stairs) {
    return stairs->Params[2];
}
inline float StaircaseTotalRise(const PlanObject* stairs) {
    return stairs->Params[4];
}
inline bool StaircaseLeftRailing(const PlanObject* stairs) {
    return stairs->IntParams[0] == 1;
}
inline bool StaircaseRightRailing(const PlanObject* stairs) {
    return stairs->IntParams[1] == 1;
}
inline float StaircaseRiserFactor(const PlanObject* stairs) {
    return stairs->Age;
}
inline bool StaircaseHasSkirting(const PlanObject* stairs) {
    return stairs->RowsClosed != 0;
}

// Free-standing railings and decks (inches): the railing's height or the deck's height, then the
// baluster spacing.
inline float RailingHeight(const PlanObject* railing) {
    return railing->Params[0];
}
inline float DeckHeight(const PlanObject* deck) {
    return deck->Params[0];
}
inline float BalusterSpacing(const PlanObject* obj) {
    return obj->Params[1];
}

// A deck's surfaces: its decking (slot A), balusters (slot B), posts (slot C's texture in the
// rail's colour and paint) and rail (slot D); its skirt keeps its texture as the style code, in
// the fill colour with the main scale pair.
inline SurfaceMaterial DeckSurface(const PlanObject* deck) {
    return MaterialSlotA(deck);
}
inline SurfaceMaterial DeckBalusterSurface(const PlanObject* deck) {
    return MaterialSlotB(deck);
}
inline SurfaceMaterial DeckPostSurface(const PlanObject* deck) {
    return MakeSurface(deck->Material4, deck->Colour5, deck->TextureScales[3]);
}
inline SurfaceMaterial DeckRailSurface(const PlanObject* deck) {
    return MaterialSlotD(deck);
}
inline SurfaceMaterial DeckSkirtSurface(const PlanObject* deck) {
    return MainSurface(deck);
}
// The piers under a deck's points (inches).
inline float DeckPierDiameter(const PlanObject* deck) {
    return FramingValueOf(deck, 4);
}
inline float DeckPierDepth(const PlanObject* deck) {
    return FramingValueOf(deck, 5);
}

// Foundation piers (inches).
inline float PierDiameter(const PlanObject* pier) {
    return pier->Params[0];
}
inline float PierDepth(const PlanObject* pier) {
    return pier->Params[1];
}

// Custom fences (inches): the span length between posts, the fence's height, the posts' height
// and width, the gates' height. The posts take slot A, the gates slot C.
inline float FenceSpanLength(const PlanObject* fence) {
    return fence->Params[0];
}
inline float FenceHeight(const PlanObject* fence) {
    return fence->Params[1];
}
inline float FencePostHeight(const PlanObject* fence) {
    return fence->Params[2];
}
inline float FencePostWidth(const PlanObject* fence) {
    return fence->Params[3];
}
inline float FenceGateHeight(const PlanObject* fence) {
    return fence->Params[4];
}

// Pathways: the width (inches) as the line width; straight when the style word is 1.
inline float PathwayWidth(const PlanObject* pathway) {
    return pathway->LineWidth;
}
inline bool IsStraightPathway(const PlanObject* pathway) {
    return pathway->IntParams[1] == 1;
}

// A pool's water surface keeps its depth (inches, either sign) as its fourth value.
inline float PoolSurfaceDepth(const PlanObject* surface) {
    return surface->Params[3];
}

// Built-in cabinets made by the outdoor cabinet tool carry this mark.
inline bool IsOutdoorCabinet(const PlanObject* cabinet) {
    return cabinet->IntParams[0] == 227;
}

