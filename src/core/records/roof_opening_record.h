// RoofOpeningRecord: the record of a skylight or dormer cut-out on a roof, owned by the opening
// through KindData. The roof tools place and refit it; the design model stores, copies and frees it.
#pragma once
#include <cstdint>

#include "core/base/rgb16.h"

struct PlanObject;

constexpr int kRoofOpeningPartLists = 6;
// The part lists of a roof opening record.
constexpr int kPlacedParts = 0;        // the cut-outs and the placed copies of a custom file's parts
constexpr int kFileOutlineParts = 1;   // kind 61
constexpr int kFileBarParts = 2;       // kind 19
constexpr int kFilePanelParts = 3;     // kind 128
constexpr int kFilePlainPanelParts = 4;  // kind 158, kept
constexpr int kFileKeptParts = 5;      // kind 165, kept
// Cut-outs (kind 900) among the placed parts: the upper outline of the hole, above the roof's
// surface, and the lower one, below it.
constexpr int32_t kUpperCutout = 1;
constexpr int32_t kLowerCutout = 0;
// A standard skylight's upper cut-out stands this far above its outline and the lower one this
// far below it, so that together they bound the hole through the roof's slab.
constexpr float kUpperCutoutRise = 16.0f;
constexpr float kLowerCutoutDrop = 2.0f;
// The angle of an unturned opening: outlines are turned by (angle - kUnturnedAngle) degrees.
constexpr float kUnturnedAngle = 90.0f;
// Shapes of skylights and dormer cut-outs: 800 rectangular to 806 custom.
constexpr int16_t kFirstSkylightStyle = 800;
constexpr int16_t kCustomSkylightStyle = 806;

// One of the two material blocks of a roof opening.
struct RoofOpeningMaterial {
    int32_t Texture;
    int16_t TextureSize[2];
    RGB16 Colour;
    int32_t PartMaterials[2];    // reflectance and displacement ids
};

struct RoofOpeningRecord {
    int16_t OpeningKind;         // 160 skylight, 166 dormer cut-out
    int16_t Style;               // 800 rectangular, 801 octagon, 802 elliptical, 806 custom
    float Frame[4];              // width, length, trim width, angle in degrees (90 unrotated)
    int32_t FrameOption;         // the roof plane that holds the opening
    uint8_t FlippedHorizontally;
    uint8_t FlippedVertically;
    PlanObject* RecordOwner;     // the opening object itself
    // Owned part lists: [0] the placed parts; [1] to [5] the parts of a custom skylight file of
    // kinds 61 (outline), 19 (bars), 128 (panels), 158 and 165.
    PlanObject* PartLists[kRoofOpeningPartLists];
    RoofOpeningMaterial Materials[2];
};

// Frees the record with its part lists. Null is ignored.
void FreeRoofOpeningRecord(RoofOpeningRecord* record);

// The record of a skylight or dormer cut-out (lent); null for null or any other kind.
RoofOpeningRecord* RoofOpeningRecordOf(const PlanObject* opening);
