// CabinetRecord: the definition of a built-in cabinet or appliance, owned by the cabinet object
// (OwnedRecord). The cabinet code fills, edits and builds from it; the design model stores, copies
// and frees it. Lengths are inches.
#pragma once
#include <cstddef>
#include <cstdint>

struct PlanObject;

// A cabinet material: all of textureId and the colour 0 means "use the builder's default".
struct CabinetMaterial {
    int32_t textureId;
    int16_t scaleX;              // percent
    int16_t scaleY;
    uint16_t red;
    uint16_t green;
    uint16_t blue;
};

struct CabinetSurfacePair {
    int32_t primary;
    int32_t secondary;
};

constexpr int kCabinetMaterials = 8;
constexpr int kCabinetSurfacePairs = 9;

// Part codes of the hardware containers.
constexpr int32_t kDoorHardwareCode = 4021;
constexpr int32_t kDrawerHardwareCode = 4022;
constexpr int32_t kTopDoorHardwareCode = 4027;
constexpr int32_t kOtherCabinetPartsCode = 213;

// Door constructions (doorKind): frame, panel, slab.
constexpr int16_t kFrameDoorKind = 4044;
constexpr int16_t kPanelDoorKind = 4045;
constexpr int16_t kSlabDoorKind = 4046;
// The styles a cabinet may be chosen as (subStyle), beside its base style.
constexpr int16_t kFirstChosenCabinetStyle = 4006;
constexpr int16_t kLastCabinetStyle = 4040;
// Backsplashes present (backSplashSides): back, left, right.
constexpr uint16_t kAllBacksplashSides = 0x1 | 0x2 | 0x4;
// The most doors, drawers, top doors or shelves a cabinet has: more would build thousands of
// parts, and every refit rebuilds each door's pieces for every door.
constexpr int16_t kMostCabinetFronts = 20;

struct CabinetRecord {
    int32_t reserved;
    int16_t baseStyle;
    float cabLength;
    float cabHeight;
    float boxHeight;
    float cabDepth;
    float boxElev;
    float openingWidth;
    float topCabElev;
    float topCabHeight;
    float topCabDepth;
    float toeKickDepth;
    float toeKickHeight;
    float styleHeight;
    float styleWidth;
    float ctHeight;
    float ctLift;
    float ctOver;
    float ctOverLeft;
    float ctOverRight;
    uint16_t backSplashSides;
    float backSplashHeight;
    float backSplashThick;
    float pieceHeight;
    int16_t numOfDoors;
    int16_t numOfDrawers;
    int16_t numOfTopDoors;
    float baseDoorHeight;
    float baseDoorElev;
    float baseDoorOffset;
    float baseDoorWidth;
    float topDoorHeight;
    float topDoorElev;
    float topDoorOffset;
    float topDoorWidth;
    float drawerHeight;
    float drawerElev;
    float drawerOffset;
    float drawerWidth;
    int16_t doorKind;
    uint32_t layoutFlags;
    float baseWorkA;             // working values of the builders; never stored
    float baseWorkB;
    float topWorkA;
    float topWorkB;
    float shelfWidth;
    int16_t numOfShelves;
    float drawerWorkA;
    float drawerWorkB;
    int32_t reservedStyle;
    int32_t doorStyle;
    int32_t topDoorStyle;
    int32_t drawerStyle;
    float topCabElevFromFloor;
    int16_t subStyle;
    float applianceElev;
    float wallOpeningHeight;
    float planAngle;
    CabinetMaterial boxMaterial;
    CabinetMaterial doorMaterial;
    CabinetMaterial drawerMaterial;
    CabinetMaterial countertopMaterial;
    CabinetMaterial backsplashMaterial;
    CabinetMaterial toeKickMaterial;
    CabinetMaterial topCabMaterial;
    CabinetMaterial topDoorMaterial;
    // Owned hardware: each a container object (a library object, not selectable, Subkind the part
    // code) whose members are the pulls.
    PlanObject* doorHardware;    // 4021
    uint32_t doorHardwarePos;    // high 16 bits horizontal, low 16 bits vertical, sixteenths of an inch
    PlanObject* drawerHardware;  // 4022
    uint32_t drawerHardwarePos;
    PlanObject* topDoorHardware; // 4027
    uint32_t topDoorHardwarePos;
    uint16_t outdoor;
    float barOver;
    float barOverLeft;
    float barOverRight;
    float barHeight;
    float ctOverBack;
    CabinetSurfacePair partSurfaces[kCabinetSurfacePairs];
};

// The 158-byte record the outside cabinet designer makes for a cabinet, kept as it came as the
// KindData of the cabinet's group (Subkind kSubkindCabinetGroup) and travelling unchanged through
// every file. Little-endian, unaligned. The program gives meaning to the facing angle (turned by
// flips and mirrors), to the fields the estimate counts and to the elevation; the designer's
// other bytes are only copied. Lengths are inches.
#pragma pack(push, 1)
struct CabinetHeader {
    float Facing;                // 0: the angle of the cabinet's front, degrees
    int32_t TypeCode;            // 4: 4000 base, 4001 top, 4002 base with top, 4003 corner,
                                 // 4004 island, 4005 refrigerator, 4006 and 4007 oven
    float Width;                 // 8
    float Height;                // 12: the body; base-height cabinets add the countertop
    float Depth;                 // 16
    float TopHeight;             // 20: the top cabinet
    float TopDepth;              // 24
    float Countertop;            // 28: thickness
    uint8_t DesignerBytes[116];  // 32
    int16_t ApplianceCode;       // 148: 4006 double oven, 4008 oven and range, 4009 microwave,
                                 // 4010 oven, 4011 range, 4012 island range, 4015 stacked
                                 // refrigerator, 4017 dishwasher
    uint8_t MoreDesignerBytes[4];  // 150
    float Elevation;             // 154: the group's elevation in plan units, set before each write
};
#pragma pack(pop)
static_assert(sizeof(CabinetHeader) == 158, "a cabinet header is 158 bytes");
static_assert(offsetof(CabinetHeader, ApplianceCode) == 148, "the appliance code lies at byte 148");
static_assert(offsetof(CabinetHeader, Elevation) == 154, "the elevation lies in the last four bytes");

// The eight materials in their stored order.
inline CabinetMaterial* CabinetMaterials(CabinetRecord* record) {
    return &record->boxMaterial;
}

// Frees the record with its three hardware containers. Null is ignored.
void FreeCabinetRecord(CabinetRecord* record);

struct PlanObject;

// Gives `copy` its own copy of the CabinetRecord of `source` (every value but the outdoor flag,
// the bar-top values and the back countertop overhang, which start at 0), with copies of the
// three hardware containers and their parts; a record the copy held before is freed. Returns the
// new record (lent: the copy owns it), or null when either object is null, the source is a wall
// cabinet of another subkind than 136, it has no record, or memory runs out.
CabinetRecord* CopyCabinetRecord(PlanObject* source, PlanObject* copy);

// Recomputes a cabinet's length, depth and plan angle (radians) from its first three points.
// Nothing unless the object is a cabinet (kind 211 or 213) with a record and three points.
void UpdateCabinetAxes(PlanObject* cabinet);
