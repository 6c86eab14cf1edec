// Conversions of older designs that run while a design file is read.
#pragma once

struct PathPoint;
struct PlanObject;

// Files of version 10350 keep a deck's steps as flags of its segments: turns the segment from
// `start` to `end` into a deck step member of the deck when its flags ask for one.
void AddDeckStepFromOldSegment(PlanObject* deck, PathPoint* start, PathPoint* end);
