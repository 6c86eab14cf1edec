// Conversions of older designs at load time.
#include "io/old_designs.h"

void AddDeckStepFromOldSegment(PlanObject* deck, PathPoint* start, PathPoint* end) {
    // The deck-step conversion of version-10350 files comes with the other load-time conversions.
    (void)deck;
    (void)start;
    (void)end;
}
