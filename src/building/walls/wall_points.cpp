// New walls and wall points, and segment values carried over a reversal.
#include "building/walls/wall_points.h"

#include <utility>

#include "core/ids/object_kinds.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/settings/framing_defaults.h"

namespace {

// Fills in the values of new walls and wall points from the design's settings, and turns segment
// values round when a wall is to be walked the other way. A point holds the values of the segment
// that starts at it, so reversing a wall shifts each segment's values to the point at its other
// end and exchanges its two faces. ReverseWallSegmentData does this for a whole wall, using
// CopyReversedSegmentData for each segment and the new-point defaults for the point left without
// one. The order of the points themselves is left to the caller.
constexpr RGB16 kWhite = {65535, 65535, 65535};
constexpr int32_t kFloorPlanBits = 2;
constexpr int32_t kLandscapePlanBits = 128;

void SwapFaces(PathPoint* p) {
    std::swap(p->Material, p->Material2);
    std::swap(p->Colour, p->Colour2);
    std::swap(p->TextureScales[0][0], p->TextureScales[1][0]);
    std::swap(p->TextureScales[0][1], p->TextureScales[1][1]);
}

} // namespace

bool IsPerimeterWallTool(int16_t toolId) {
    return toolId == kWallTool || toolId == kWallToolCustomLength;
}

void ApplyNewWallFields(PlanObject* wall, int16_t toolId, const DesignSettings* s) {
    if (!wall || !s) {
        return;
    }
    wall->Kind = ObjectKind::Wall;
    wall->LineWidth = s->WallThickness;
    wall->LineColour = kWhite;
    wall->FillColour = s->WallLineColor;
    wall->Material = kWallBodyTexture;
    wall->Material2 = kWallFoundationSideTexture;
    wall->Colour2 = kWhite;
    for (auto& pair : wall->TextureScales) {
        pair[0] = 100;
        pair[1] = 100;
    }
    // The base height value is filled in from the floor when a design is opened; a new wall takes
    // the design's wall height, so that it saves the same before and after.
    wall->Params[0] = s->WallHeight;
    wall->Params[1] = s->StudSpacing;
    wall->IntParams[0] = 0;
    // Only the perimeter branch writes Subkind, Params[2] and Params[3]; for other tools they keep
    // what the caller's object already holds.
    if (IsPerimeterWallTool(toolId)) {
        wall->Subkind = kSubkindExteriorWall;
        wall->Params[2] = s->WallValueA;
        wall->Params[3] = s->FoundationValue;
        wall->AccentColour.Red = (uint16_t)s->WallOptionA;
        wall->PlanBits = s->WallOptionB;
    } else {
        wall->AccentColour.Red = 1;
        wall->PlanBits = toolId == kRetainingWallTool ? kLandscapePlanBits : kFloorPlanBits;
    }
}

void ApplyNewWallPointDefaults(PathPoint* p, int16_t flipped, const DesignSettings* s) {
    if (!p || !s) {
        return;
    }
    p->SegmentKind = 1;
    p->Material = kWallFaceTexture;
    p->Material2 = kWallFaceTexture;
    p->Colour = s->WallColor;
    p->Colour2 = s->WallColor;
    for (auto& pair : p->TextureScales) {
        pair[0] = 100;
        pair[1] = 100;
    }
    p->SegmentInt = s->WallStyle;
    p->SegmentParams[kWallHeight1] = s->WallHeight;
    p->SegmentParams[kWallHeight2] = s->WallHeightC;
    p->SegmentParams[kWallHeight3] = s->WallHeightD;
    p->SegmentParams[kWallPitch1] = s->WallPitchA;
    p->SegmentParams[kWallPitch2] = s->WallPitchB;
    p->Elevation = s->WorkingElevation;
    p->SegmentFlags = s->WallDimensionFlags;
    p->SegmentOption = s->WallDimensionTo;
    p->SegmentOption2 = flipped;
    // The point must have its serial before this call, as the key is taken from it.
    p->Link1 = (int32_t)p->Serial;
    p->Link2 = 0;
    ApplyFramingDefaults(nullptr, p);
}

void CopyJoinedPointAttributes(PathPoint* to, const PathPoint* from) {
    if (!to || !from) {
        return;
    }
    to->Selected = from->Selected;
    to->Selectable = from->Selectable;
    to->Locked = from->Locked;
    to->Flag8 = from->Flag8;
    for (int i = 0; i < 3; i++) {
        to->ControlA[i] = from->ControlA[i];
        to->ControlB[i] = from->ControlB[i];
        to->ControlC[i] = from->ControlC[i];
    }
    to->Owner = from->Owner;
}

// Reversing twice gives the first style back. Styles not listed, such as 0, come back unchanged,
// and `swapsHeights` may be null.
int32_t ReversedTopStyle(int32_t style, bool* swapsHeights) {
    bool swaps = false;
    int32_t reversed = style;
    switch (style) {
    case 1: case 4: case 7:
        swaps = true;
        break;
    case 2: reversed = 3; break;
    case 3: reversed = 2; break;
    case 5: reversed = 6; swaps = true; break;
    case 6: reversed = 5; swaps = true; break;
    case 8: reversed = 10; break;
    case 10: reversed = 8; break;
    case 9: reversed = 11; break;
    case 11: reversed = 9; break;
    default:
        break;
    }
    if (swapsHeights) {
        *swapsHeights = swaps;
    }
    return reversed;
}

void CopyReversedSegmentData(PathPoint* to, const PathPoint* from) {
    if (!to || !from || to == from) {
        return;
    }
    // Both link values are saved because they belong to the point, while the copied values belong
    // to the segment.
    const int32_t key = to->Link1;
    const int32_t afterKey = to->Link2;
    CopySegmentAttributes(to, from);
    to->Link1 = key;
    to->Link2 = afterKey;
    SwapFaces(to);
    bool swapsHeights = false;
    to->SegmentInt = ReversedTopStyle(from->SegmentInt, &swapsHeights);
    if (swapsHeights) {
        // Heights of 96 and 48 become 48 and 96, since the end that came first now comes last. The
        // pitches follow their ends.
        std::swap(to->SegmentParams[kWallHeight1], to->SegmentParams[kWallHeight2]);
        std::swap(to->SegmentParams[kWallPitch1], to->SegmentParams[kWallPitch2]);
    }
}

void ReverseWallSegmentData(PlanObject* wall, bool clearFirstKey) {
    const DesignSettings* s = CurrentDesignSettings();
    if (!wall || !s || !wall->FirstPoint) {
        return;
    }
    // Going from the last point back, each predecessor still holds its unreversed values when it
    // is read. With points p0, p1, p2, p2 takes the segment p1-p2 and then p1 takes p0-p1. The
    // last point's own values are overwritten, which suits open walls, where it starts no segment.
    for (PathPoint* p = LastPathPoint(wall); p && p->Prev; p = p->Prev) {
        CopyReversedSegmentData(p, p->Prev);
    }
    PathPoint* first = wall->FirstPoint;
    // Saved because the defaults below replace Link1 with the point's serial.
    const int32_t key = first->Link1;
    ApplyNewWallPointDefaults(first, 0, s);
    first->Link1 = clearFirstKey ? 0 : key;
}
