// OpeningRecord: the placement of a door, window, wall symbol, accessory, wall cabinet or deck
// step on a section of its host's outline, with the casing data of doors and windows. The member
// owns it through KindData. The wall code fits and reads it; the design model stores, copies and
// frees it.
#pragma once
#include <cstdint>

#include "core/base/rgb16.h"

struct PathPoint;
struct PlanObject;

constexpr int kOpeningPartLists = 7;

// The styles of doors and of windows, and those whose parts come from a file of their own (custom
// door, custom window).
constexpr int16_t kFirstDoorStyle = 500;
constexpr int16_t kLastDoorStyle = 513;
constexpr int16_t kFirstWindowStyle = 600;
constexpr int16_t kLastWindowStyle = 626;
constexpr int16_t kCustomDoorStyle = 512;
constexpr int16_t kCustomWindowStyle = 626;

struct OpeningRecord {
    int16_t ownerKind;           // the owner's kind (16 door, 17 window), symbol code or 157; 136 cabinets
    int16_t style;               // doors 500-513, windows 600-626; 0 for accessories and symbols
    PathPoint* segmentStart;     // host point where the section starts
    PathPoint* segmentEnd;       // host point where it ends
    float offset;                // from segmentStart to the member's centre along the section
    float offsetEnd;             // from the centre to segmentEnd
    float width;                 // along the wall
    float height;                // doors and windows: height; symbols and cabinets: depth
    float elevation;             // bottom above the floor
    PlanObject* generatedParts;  // rebuilt by the wall code; never stored
    OpeningRecord* scratchLinkA; // run-time chain of a section's attachments; never stored
    OpeningRecord* scratchLinkB;
    uint8_t flip;
    float swingOrOffset;
    int16_t optionA;
    int16_t optionB;
    int16_t optionC;
    float trimWidth;             // casing width
    PlanObject* customParts[kOpeningPartLists];  // owned parts of a custom door or window, by part kind
    uint8_t sideAOwnMoulding;
    int32_t sideATexture;
    uint16_t sideATextureWidth;
    uint16_t sideATextureHeight;
    RGB16 sideAColour;
    PlanObject* sideAMoulding;   // owned moulding profile of side A, or null
    uint8_t sideBOwnMoulding;
    int32_t sideBTexture;
    uint16_t sideBTextureWidth;
    uint16_t sideBTextureHeight;
    RGB16 sideBColour;
    int32_t sideAEffectA;
    int32_t sideAEffectB;
    int32_t sideBEffectA;
    int32_t sideBEffectB;
    PlanObject* sideBMoulding;   // owned moulding profile of side B, or null
};

// "Flip Window Vertically" and "Flip Accessory Vertically": the parts and the opening are turned
// upside down.
inline bool FlippedVertically(const OpeningRecord* record) {
    return record->optionA == 1;
}

// The reveal, the faces lining a door's or window's opening across the wall, takes side B's
// casing material only when side B has a moulding of its own and side A has none; else side A's.
inline bool RevealTakesSideB(const OpeningRecord* record) {
    return record->sideBOwnMoulding && record->sideBMoulding && !record->sideAOwnMoulding;
}

// Frees the record with everything it owns: its generated parts, its custom parts and its
// mouldings. First takes it out of the run-time chain of its section (scratchLinkA is the record
// before it, scratchLinkB the one after). Null is ignored.
void FreeOpeningRecord(OpeningRecord* record);

// True for the objects whose KindData is an OpeningRecord: doors, windows, deck steps, wall
// symbols, accessories and wall cabinets of Subkind 136.
bool HoldsOpeningRecord(const PlanObject* obj);

// The object's OpeningRecord (lent), or null when its kind holds none.
OpeningRecord* OpeningRecordOf(PlanObject* obj);
const OpeningRecord* OpeningRecordOf(const PlanObject* obj);
