// Room sets: what room detection found on one floor (junction points, wall sides, the segments of
// the wall graph, rooms and wall perimeters) together with the user's settings that ride on them,
// and the creation, defaults and release of these records.
#pragma once
#include <cstdint>

#include "core/base/memory.h"
#include "core/base/rgb16.h"
#include "core/needs/needs_rooms.h"
#include "core/settings/framing_defaults.h"

struct Layer;
struct PlanObject;

// Default materials of new finishes and trims.
constexpr int32_t kDefaultWallMaterial = 1410;       // wall tops, ends and faces; ceilings
constexpr int32_t kDefaultFloorMaterial = 1700;
constexpr int32_t kDefaultFloorUndersideMaterial = 2213;
constexpr int32_t kDefaultRoofMaterial = 1286;
constexpr int kTrimSlots = 5;
extern const int32_t kDefaultTrimMaterials[kTrimSlots];  // 2207, 2207, 2207, 2206, 850

// A trim profile marker that says a custom profile object goes with it.
constexpr int32_t kCustomTrimProfile = 65536;

// A junction or wall end, in plan coordinates (z is the plan's y).
struct RoomPoint {
    float x;
    float z;
};

// One edge of the wall graph: a piece of a wall centre line between two junctions.
struct RoomSegment {
    int32_t faceCount;           // rooms that use the segment as an edge: 0, 1 or 2
    int32_t startPoint;          // index into points
    int32_t endPoint;
    int32_t segmentKey;          // key of the wall segment the piece belongs to
};

// One finish: the colour, the material (texture id, 0 for none, or a palette reference) and the
// texture scales in percent. Its mapping pair is kept apart, grouped by the record holding it.
struct MaterialSlot {
    RGB16 colour;
    int32_t material;
    int16_t scaleU;
    int16_t scaleV;
};

// The two texture-mapping values handed to the 3D records of a surface.
struct MappingPair {
    int32_t mappingA;
    int32_t mappingB;
};

// The trims of one face portion. The markers say whether the custom profiles are present
// (kCustomTrimProfile) when the record is stored; the five slots are kept, copied and stored in
// order, whatever the wall geometry makes of them.
struct WallTrim {
    int32_t profileFlag1;
    int32_t profileFlag2;
    PlanObject* profile1;        // owned, optional; in no layer
    PlanObject* profile2;        // owned, optional; in no layer
    int32_t trimMaterials[kTrimSlots];
    RGB16 trimColours[kTrimSlots];
    int16_t trimScales[kTrimSlots][2];
    MappingPair trimMappings[kTrimSlots];
};

// The finishes of the two faces of a wall side or of the portion after a section. Face 1 lies a
// quarter turn clockwise of the segment's direction, face 2 on the other side.
struct FaceFinishes {
    MaterialSlot face1Finish;
    WallTrim* face1Trim;         // owned; always present in a stored set
    MaterialSlot face2Finish;
    WallTrim* face2Trim;         // owned; always present in a stored set
    MappingPair face1Mapping;
    MappingPair face2Mapping;
};

// A junction along a wall side, where another wall meets one or both faces and a new face portion
// with finishes of its own begins.
struct WallSideSection {
    int32_t point;               // index into points of the junction on the centre line
    float distance;              // from the side's start
    int16_t faces;               // bit 1: another wall reaches face 1 here; bit 2: face 2
    int32_t face1Key;            // segmentKey of the wall reaching face 1, -1 none
    float face1X, face1Z;        // where that wall's centre line crosses the face-1 line
    int32_t face2Key;
    float face2X, face2Z;
    FaceFinishes finishes;
};

// The finishes of one wall segment of the floor, known by the segment's key.
struct WallSide {
    int32_t templateNumber;      // paper-model template that prints the segment; 0 none
    MaterialSlot topFinish;
    MaterialSlot startFinish;    // the wall end at the segment start
    MaterialSlot endFinish;
    FaceFinishes finishes;       // first face-1 portion and last face-2 portion
    int32_t segmentKey;
    float thickness;             // the wall's line width when the side was built
    float startX, startZ, endX, endZ;
    int32_t startPoint;          // indices into points
    int32_t endPoint;
    int32_t sectionCount;
    WallSideSection* sections;   // owned, sorted by distance
    uint32_t wallSerial;
    uint32_t startPointId;       // point serials of the wall points at both ends
    uint32_t endPointId;
    MappingPair topMapping;
    MappingPair startMapping;
    MappingPair endMapping;
};

// A room (a closed face of the wall graph) or a region (an outer loop, which the user sees as a
// wall perimeter). The two share the record; rooms use the label, floor and ceiling fields,
// regions the roof, slab, foundation and framing fields.
struct Room {
    uint8_t selected;            // never stored
    uint8_t outermost;           // regions: inside no other region
    int32_t parent;              // index into the set's regions; -1 none
    uint8_t showName, showDimensions, showArea;
    char* name;                  // owned, NUL-terminated; null for none
    PlanObject* labelObject;     // owned
    float bounds[4];             // least z, least x, greatest z, greatest x
    float area;                  // square feet
    float netArea;
    uint8_t autoRoof;
    uint8_t clipLowerRoofs;
    uint8_t eaves;
    float roofPitch;             // rise per 12
    float soffitDepth;           // inches
    MaterialSlot roofFinish, roofFinish2, roofFinish3, roofFinish4;
    float slabHeight;            // inches
    float foundationWidth;       // inches
    uint8_t showFloor;
    float floorDepth;            // inches, 0.0625 to 144
    float reflectivity;          // 0 to 100
    MaterialSlot floorFinish;
    MaterialSlot floorUndersideFinish;
    PlanObject* floorSurface;    // owned
    PlanObject* floorUnderside;  // owned
    uint8_t showCeiling;
    MaterialSlot ceilingFinish;
    PlanObject* ceiling;         // owned
    int32_t roofSerialCount;
    uint32_t* roofSerials;       // owned: serials of the automatic roof objects of a region
    int32_t edgeKeyCount;
    int32_t* edgeKeys;           // owned: segmentKey of the edge from outline point i to i+1, 0 none
    int32_t offsetOutlineCount;
    RoomPoint* offsetOutline;    // owned: outermost regions' loop offset outward
    int32_t pointIndexCount;
    int32_t* pointIndices;       // owned: the outline as indices into points
    FramingOptions roofFraming;
    FramingOptions floorFraming;
    MappingPair roofMappings[4];
    MappingPair floorMappings[3]; // floor, floor underside, ceiling
};

struct RoomSet {
    int32_t pointCount;
    RoomPoint* points;           // owned
    int32_t wallSideCount;
    WallSide* wallSides;         // owned
    int32_t segmentCount;
    RoomSegment* segments;       // owned
    int32_t roomCount;
    Room* rooms;                 // owned, sorted by area, smallest first
    int32_t regionCount;
    Room* regions;               // owned, sorted by area, smallest first
    Layer* layer;                // the floor the set was built for; not owned, null when detached
};

// A new empty set for `layer` (which may be null for a detached set). The caller owns it until it
// stores it in a layer's Rooms; null when out of memory.
RoomSet* CreateRoomSet(Layer* layer);

// Gives a trim the default slots (materials 2207, 2207, 2207, 2206, 850, white, 100 per cent,
// mappings 0) and no profile markers; its profile pointers are left alone.
void InitWallTrim(WallTrim* trim);

// A new trim with the default slots and no profiles. The caller owns it; null when out of memory.
WallTrim* CreateWallTrim();

// Frees a trim with its profile objects; null is ignored.
void FreeWallTrim(WallTrim* trim);

// Frees what one wall side (its trims and sections) or one room or region (name, label, surfaces,
// tables) owns, leaving the record itself, emptied, to its array.
void FreeWallSideContents(WallSide* side);
void FreeRoomContents(Room* room);

// Gives a zero-filled wall side or section the defaults of a new one: white finishes of material
// 1410, two new default trims and, for a section, both keys -1. False when a trim cannot be
// allocated; the record then owns nothing.
bool InitWallSide(WallSide* side);
bool InitWallSideSection(WallSideSection* section);

// Copies the face-1 finishes (with `face1`) and the face-2 finishes (with `face2`) between the
// face finishes of wall sides or sections, in any mix: the finish, its mapping pair and, when both
// hold that face's trim, the trim's markers, slots and mappings and a copy of each custom profile
// of the source trim (the target trim's own profiles are freed; a copy that cannot be made for
// want of memory is left out). Nothing when either is null.
void CopyFaceFinishes(const FaceFinishes* from, FaceFinishes* to, bool face1, bool face2);

// Copies the finishes of the wall top and of both wall ends, with their mappings.
void CopyTopAndEndFinishes(const WallSide* from, WallSide* to);

// Gives the finishes two new default trims (the trims they held are not freed: callers use it on
// copies whose trim pointers are not their own). False, owning no trim, when memory runs out.
bool GiveFaceTrims(FaceFinishes* finishes);

// Gives a zero-filled room the defaults of a new room: all three label lines, floor and ceiling
// shown, floor depth 0.25, white floor (1700), underside (2213) and ceiling (1410) finishes.
void InitRoom(Room* room);

// Gives a zero-filled region the defaults of a new wall perimeter of the set: outermost, no
// parent, automatic roof as the design is new, pitch 12, soffit 18, the four roof finishes, floor
// depth 0.25, the framing defaults of the design, and a 12-inch foundation on "First Floor" (or
// when the set has no layer), none elsewhere.
void InitRegion(const RoomSet* set, Room* region);

// True when one of the room's (or region's) outline edges runs along the segment keyed `key`.
bool RoomHasEdgeKey(const Room* room, int32_t key);

// The first wall side of the set whose segment key is `key`; null when none (or no set).
WallSide* FindWallSide(RoomSet* set, int32_t key);

// Appends one zeroed entry to a table of a set (points, wall sides, sections, segments, rooms,
// regions). The block keeps room beyond the count, growing by half again whenever it is full, so
// detection's tables of hundreds of entries are not copied once per entry. Null, with the table
// and its count as they were, when it cannot grow.
template <typename T> T* GrowRoomTable(T** table, int32_t* count, const char* tag) {
    const size_t used = (size_t)(*count > 0 ? *count : 0);
    if (*table && (used + 1) * sizeof(T) <= RecordSize(*table)) {
        T* slot = &(*table)[used];
        *slot = T{};
        *count = (int32_t)(used + 1);
        return slot;
    }
    const size_t room = used + 1 + used / 2;
    void* block = *table ? ResizeRecord(*table, sizeof(T) * room) : AllocRecord(sizeof(T) * room, tag);
    if (!block) {
        return nullptr;
    }
    *table = static_cast<T*>(block);
    *count = (int32_t)(used + 1);
    T* slot = &(*table)[used];
    *slot = T{};
    return slot;
}
