// Conversions of older designs that run while a design file is read.
#pragma once

struct PathPoint;
struct PlanObject;

// Files of version 10350 keep a deck's steps as flags of its segments: turns the segment from
// `start` to `end` into a deck step member of the deck when its flags ask for one.
void AddDeckStepFromOldSegment(PlanObject* deck, PathPoint* start, PathPoint* end);

// Moves the objects of the top-view layers "X_TOP_FIRST_FLOOR", "X_TOP_SECOND_FLOOR" and
// "X_TOP_THIRD_FLOOR", in order, to the end of their floors; a pair whose floor or top-view layer
// is missing is left alone. The emptied top-view layers stay.
void MergeTopViewLayers();

// The drawings of the elevation view that older designs kept as the add-on data block of id 103:
// their objects become objects of the design's elevation layer and their angle records set the
// ViewLink of the objects they name. The block is removed from the design in every case.
void ImportElevationAddonBlock();
