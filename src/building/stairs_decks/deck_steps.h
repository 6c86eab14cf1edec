// Steps put on the selected sides of decks (AddDeckStep, which adds one, is in
// core/needs/needs_roofs.h).
#pragma once
#include <cstdint>

struct Layer;
struct PathPoint;

// Whether the side from `a` to `b` bends: any curve value of either end is not zero.
bool IsCurvedDeckSide(const PathPoint* a, const PathPoint* b);

// A step on every side of the selected decks of `floor` whose two points are selected (the last
// point pairing with the first), in floor and point order; each deck that got one is rebuilt. A
// curved side stops the insertion there with "Steps cannot be inserted into curved deck
// segments."; the steps already added stay. Returns the number of steps added.
struct DeckStepInsertion {
    int32_t added;
    bool stoppedAtCurve;
};
DeckStepInsertion InsertDeckSteps(Layer* floor);
