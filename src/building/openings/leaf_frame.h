// What the door leaf builders share: the leaf's levels on its door, points of the leaf's centre
// line, and its member boxes, flat bars and panel surfaces made, finished and listed behind the
// cut-out.
#pragma once
#include <cstdint>
#include <initializer_list>

#include "building/openings/door_leaves.h"
#include "building/openings/opening_parts.h"

// The levels of a door's leaves: level k is the height bottom - k * height.
struct LeafFrame {
    OpeningBuild build;
    float bottom;
    float height;
    PartSurface surface;

    float Level(float k) const { return bottom - k * height; }
    // The height `rise` display units above the bottom.
    float Above(float rise) const { return bottom - rise; }
};

// True, with the frame filled, when the door can be built (BeginOpeningBuild) for this record.
bool BeginLeaf(PlanObject* door, OpeningRecord* record, LeafFrame* frame);

struct XY {
    float x, y;
};

XY Along(XY from, float angle, float length);
float Direction(XY from, XY to);

// A direction's step per unit of length, its sine and cosine worked out once: Step gives to the
// last bit the point Along gives, so that the points of a member or a leaf line laid out along
// one direction share one pair instead of each working out their own.
struct Heading {
    float dx, dy;
};
Heading HeadingOf(float angle);
XY Step(XY from, Heading heading, float length);

// The hinge end A (Q, or P when flipped) and the direction from A to the other end B.
void HingeOf(const LeafFrame& f, XY* hinge, float* alpha, XY* other);
float SpanWidth(const LeafFrame& f);

// A hinged leaf of width W from its hinge A to its free end E: a fraction t of it is measured from
// the nearer end, as the frame's widths are (t 0.14 is A + 0.14 W, t 0.86 is E moved 0.14 W back).
struct LeafLine {
    XY hinge;
    XY free;
    float theta;
    float width;
    Heading ahead;  // from A toward E, in theta
    Heading back;   // from E toward A

    XY At(float t) const;
};

// The leaf from `hinge` to `free` in direction `theta`, `width` long.
LeafLine MakeLeafLine(XY hinge, XY free, float theta, float width);

// The leaf hinged at A and turned by the record's swing angle.
LeafLine SwungLeaf(const LeafFrame& f);

// A member box from S to T, `c` to either side of the leaf line running in `theta`, between two
// heights (already levels, not fractions): made but not listed.
LeafMemberResult MakeMemberAt(const LeafFrame& f, XY s, XY t, float theta, float c, float lowerHeight,
                              float upperHeight, PlanObject** made);
// The same, listed behind the door's other parts.
LeafMemberResult AddMemberAt(const LeafFrame& f, XY s, XY t, float theta, float c, float lowerHeight,
                             float upperHeight);

// A point of a leaf part: plan x and y, and its height value.
struct LeafPoint {
    float x, height, y;
};

// A part of `kind` with two rows made of `points` in order, finished and listed.
LeafMemberResult AddLeafPart(const LeafFrame& f, int16_t kind, int16_t rows, const LeafPoint* points, int count);

// A flat bar in the leaf's centre plane: the two points at the lower height, then at the upper.
LeafMemberResult AddFlatBar(const LeafFrame& f, XY a, XY b, float lowerHeight, float upperHeight);
