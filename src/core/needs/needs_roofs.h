// What the design model asks of the roof, deck, stair and shape tools (building module).
#pragma once

struct OpeningRecord;
struct PathPoint;
struct PlanObject;

// Refits a custom skylight to its roof around the plan point (x, y) with the angle `value`.
void RefitRoofOpening(PlanObject* opening, float x, float y, float value);

// Makes one of the two cut-out components of a standard skylight (`which` 1, then 0).
void CreateRoofOpening(PlanObject* opening, int which);

// Fits every skylight and dormer cut-out of a roof to its plane again, removing (with a message)
// those that no longer fit. Nothing for null.
void FitRoofAttachments(PlanObject* roof);

// True when the attachment (a skylight or dormer cut-out) lies wholly inside the freehand roof's
// outline and, for a skylight, meets no other skylight of that roof. False for other roofs and
// for nulls.
bool FreehandRoofHoldsOpening(const PlanObject* roof, const PlanObject* attachment);

// Tests an attachment against the roof it now hangs on, after a move: puts its heights on the
// roof's plane, or frees it (returning 1) when the roof no longer holds it; 0 otherwise.
int TestRoofAttachmentRegions(PlanObject* attachment, PlanObject* roof);

// Puts a deck step (kind 53) centred on the deck edge from `start` to `end`, as the deck's last
// member, sized from the design's deck-step defaults. Designs of an older version kept their
// steps as flags of the deck's edges, and the design reader turns them into steps with it.
// Returns the step's record (lent), or null when an argument is missing, no design with settings
// is open or memory runs out (the step may then stand without its record).
OpeningRecord* AddDeckStep(PlanObject* deck, PathPoint* start, PathPoint* end);
