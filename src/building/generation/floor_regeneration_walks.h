// Regenerating every deck and every stairway of a design, which the framing view asks for when it
// is switched on or off (stairways and decks are built as framing members while it shows).
#pragma once

struct Layer;

// RegenerateDeck on every object of every visible layer of the chain from `first`.
void RegenerateAllDecks(Layer* first);

// RegenerateStairwaysOnLayer for each layer of the chain from `first`, in chain order.
void RegenerateStairwaysOnFloors(Layer* first);

// RegenerateStairway on every object of a visible layer, in list order.
void RegenerateStairwaysOnLayer(Layer* layer);
