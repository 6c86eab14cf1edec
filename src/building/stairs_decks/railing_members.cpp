// Railing posts and deck edge railings.
#include "building/stairs_decks/railing_members.h"

// The railing members are not built yet: the deck and the stairs get no posts, rails or
// balusters.
void BuildRailingPost(const float*, float, PlanObject*, float, uint8_t, int32_t, RGB16, const int16_t*, int32_t,
                      int32_t) {}

void BuildDeckRailingSection(const float*, const float*, float, PlanObject*, float, float, int32_t, RGB16,
                             const int16_t*, int32_t, int32_t) {}

void PlaceDeckEdgeBaluster(PlanObject*, float, float, float, float, float, int32_t, RGB16, const int16_t*, uint8_t,
                           int32_t, int32_t) {}

void StartDeckEdgeBalusters() {}
