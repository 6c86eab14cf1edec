// The press state at rest until the press handling and the drag loop fill it.
#include "plan/tool_track_pending.h"

ToolTrack toolTrack;
HitRecord pressHit;
uint8_t tabCyclingEnabled = 1;
uint8_t dragLoopActive;
float angleAnchor[3];
