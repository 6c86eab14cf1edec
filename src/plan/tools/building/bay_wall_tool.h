// The Bay Wall tool: a press on a wall section and a drag along it push a bay out of the wall, four
// points inserted into the section's outline where the button is released.
#pragma once
#include <cstdint>

#include "building/walls/bay_settings.h"

struct PathPoint;
struct PlanObject;


// The message of a section shorter than the bay.
extern const char kBayTooWideText[];

// Handler of tool 7055: only the press acts, and it runs the whole drag itself.
void BayWallTool(float x, float height, float y, int16_t phase);

// Inserts the bay's four points after `start` (the section from start to its successor): the
// anchors q1 and q2 (plan x, y) on the section and, between them, the front `depth` display units
// out on `side` (1: the side at the section's angle + 90 degrees), a third of the opening wide for
// an angled bay, as wide as it for a box. The points take the start's height and kind 1, go in
// whatever the snap mode, and the wall is regenerated. Returns how many went in.
int InsertBayPoints(PlanObject* wall, PathPoint* start, const float* q1, const float* q2, uint8_t side, float depth,
                    BayStyle style);
