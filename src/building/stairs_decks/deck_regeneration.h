// The generated form of a deck: the rim strip under every side, railings with posts and balusters
// on the sides marked for one, posts at the points marked for one, and the stairs of its steps.
// RegenerateDeck rebuilds it after every change; RegenerateAllDecks
// (building/generation/floor_regeneration_walks.h) rebuilds every deck of the visible floors.
#pragma once
#include <cstdint>
#include <vector>

struct PathPoint;
struct PlanObject;

// How far a step keeps from the ends of its side, beyond the 5 a side's room already allows.
constexpr float kDeckStepSideMargin = 5.0f;

// Where a step of `width` centred `offset` from its side's start stands on a side that offers
// `room` (its length plus 5, AttachmentClearance): narrowed to the room less 10 when wider, moved
// along to keep 5 from either end, or not kept at all when it still cannot stand there (also when
// no width is left).
struct DeckStepFit {
    bool keep;
    float width;
    float offset;
};
DeckStepFit FitDeckStepOnSide(float room, float width, float offset);

// Fits one step (a DeckStep member of a deck) to its side: its record's width and offsets are
// corrected and its two points put on the side at height 0, or the step is freed. True when it
// stays; a step without its deck, the deck's floor, its record or either side point is left as it
// is and counts as staying.
bool FitDeckStep(PlanObject* step);

// Fits every step of the deck; when any had to go, shows once "A deck side was shortened, or a
// step was sized larger than the deck side, requiring one or more steps to be removed." and
// redraws the views. Returns the number removed; 0 for anything but a deck.
int32_t FitDeckSteps(PlanObject* deck);

// The risers of a stair of `rise` inches: the nearest whole number of 7-inch risers, at least one,
// and the height of each (rise / count).
struct DeckStairRisers {
    int32_t count;
    float height;
};
DeckStairRisers DeckStairRiserCount(float rise);

// Where the balusters of a curved railing stand, walking a sampled curve (records of (x, height,
// y)) from its first point: one at the start and then one every `spacing` along the curve; a
// baluster on the last piece less than one spacing from the end is not kept (only the rails reach
// it), and when the walk ends short of the next spacing a last one, not kept, marks the end. A
// spacing of 0 or less places none, as do a curve of fewer than two samples, one of no finite
// length and one that would take more than 10,000 balusters.
struct BalusterPlace {
    float x, height, y;
    float angle;      // direction of the piece it stands on, radians
    uint8_t keep;
};
std::vector<BalusterPlace> PlaceCurveBalusters(const std::vector<float>& samples, float spacing);

// Rebuilds the deck's rim strips, railings, posts and stairs from its outline and values.
void RegenerateDeck(PlanObject* deck);
