// The values a wall drawn with the wall tools starts with, per wall and per centre point, and the
// way a segment's values are carried over when the wall's point order is reversed.
#pragma once
#include <cstdint>

#include "core/ids/tool_ids.h"

struct DesignSettings;
struct PathPoint;
struct PlanObject;

// The wall tools by what they make (core/ids/tool_ids.h holds every tool id): 7051 and 7053 ask for
// the new segment's length, 7052 and 7053 make interior walls.
constexpr int16_t kWallToolCustomLength = kWallToolNoSnap;
constexpr int16_t kInteriorWallTool = kWallToolB;
constexpr int16_t kInteriorWallToolCustomLength = kWallToolBNoSnap;

// Body and foundation-side textures of a new wall, and the texture of both faces of its segments.
constexpr int32_t kWallBodyTexture = 1700;
constexpr int32_t kWallFoundationSideTexture = 2213;
constexpr int32_t kWallFaceTexture = 1410;

// The segment value blocks of a wall point (SegmentParams): the base height, the two pitches, and
// heights C and D, in inches; the top style is SegmentInt.
constexpr int kWallHeight1 = 0;
constexpr int kWallPitch1 = 1;
constexpr int kWallPitch2 = 2;
constexpr int kWallHeight2 = 3;
constexpr int kWallHeight3 = 4;

// True for the tools that make perimeter (exterior) walls: 7050 and 7051.
bool IsPerimeterWallTool(int16_t toolId);

// Gives a wall the values a new wall of the tool takes from the design: thickness, colours, body
// and foundation-side materials, full texture scales, the wall height (Params[0]), stud spacing,
// centred justification, and
// for the perimeter tools subkind 54 with the slab height and foundation width; the interior
// marker (AccentColour's first channel, 1 but for a perimeter wall) and the plan bits (the
// exterior-wall plan bits for the perimeter tools, the Floor plan for interior walls, the
// Landscape plan for retaining walls).
void ApplyNewWallFields(PlanObject* wall, int16_t toolId, const DesignSettings* settings);

// Gives a centre point the segment values of a new wall point: a straight segment, texture 1410
// on both faces in the design's object colour at full scale, the design's top style, heights,
// pitches and dimension settings, the bottom elevation, `flipped` as its dimension side, its own
// serial as its side key (0 after it) and the framing defaults of its owner.
void ApplyNewWallPointDefaults(PathPoint* point, int16_t flipped, const DesignSettings* settings);

// What a point added to a wall takes from the end point it joins: its selection, flag bytes,
// curve controls and owner.
void CopyJoinedPointAttributes(PathPoint* to, const PathPoint* from);

// The top style a segment takes when it is walked the other way (2 and 3, 5 and 6, 8 and 10,
// 9 and 11 exchange; the others keep theirs), and whether its first and second heights and
// pitches exchange with it (styles 1 and 4 to 7).
int32_t ReversedTopStyle(int32_t style, bool* swapsHeights);

// Gives `to` the values of the segment that starts at `from`, as the same segment walked the
// other way: faces A and B exchange their textures, colours and scales, the top style is
// reversed; the dimension settings, bottom elevation, height 3, framing and the values after them
// are copied as they are. `to` keeps its own side key and the value after it.
void CopyReversedSegmentData(PathPoint* to, const PathPoint* from);

// Prepares the segment values of a wall whose points are about to be taken in reverse order:
// from the last point back, each point takes the reversed values of its predecessor's segment,
// and the first point gets the values of a new wall point (its side key cleared with
// `clearFirstKey`). Nothing without a design with settings.
void ReverseWallSegmentData(PlanObject* wall, bool clearFirstKey);
