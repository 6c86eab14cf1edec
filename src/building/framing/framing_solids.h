// The solids framing members are built of in the framing view: a board along a line, a decking
// board between four corners and a deck post, each made of framing faces (core/needs/needs_scene.h)
// attached to the owner's scene records. Points are (x, height, y) in display units, the height
// the negated elevation; they are read, not kept. Nothing without an open design with settings or
// without an owner; a face short of memory is left out.
#pragma once

struct PathPoint;
struct PlanObject;

// A closed box of six faces from `start` to `end`, 2 x `halfWidth` thick across the line in plan:
// its lower face `base` above each end's height and its upper face `depth` above that, so a board
// between ends of different heights slopes while its thickness stays level.
void BuildBoardMember(const float* start, const float* end, PlanObject* owner, float depth, float base,
                      float halfWidth);

// A decking board: the face a, b, d, c and the same face 2 inches higher, joined by four sides
// (a to b and c to d run along the board).
void BuildDeckBoard(const float* a, const float* b, const float* c, const float* d, PlanObject* deck);

// The post under a deck point that asks for one (kDeckPointPost): 8 units square from the ground to
// just under the deck, or up to the top of the railing when the side starting or ending at the
// point has one. Four sides and a top; nothing for a point without a post.
void BuildDeckPost(PlanObject* deck, PathPoint* point);

// A rafter or roof board from `a` to `b`: its lower face through the two ends (each at its own
// height, so it slopes), `depth` deep above it and `halfWidth` to each side. Four long faces, no
// end faces.
void BuildRafterMember(const float* a, const float* b, PlanObject* roof, float depth, float halfWidth);

// A flat truss web from `a` to `b`, 3.6 thick, its `depth` laid level from the line along the plan
// direction `angle` (radians), or against it with `flip`. Four long faces, no end faces.
void BuildTrussWebMember(float angle, const float* a, const float* b, PlanObject* roof, float depth, bool flip);
