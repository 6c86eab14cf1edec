// The design-wide deck and stairway regeneration walks.
#include "building/generation/floor_regeneration_walks.h"

#include "building/stairs_decks/deck_regeneration.h"
#include "building/stairs_decks/stairway_regeneration.h"
#include "core/records/layers.h"
#include "core/records/plan_object.h"

// Walks a chain of layers and hands each object on the visible ones to the deck or stairway
// regenerator, with no test of its kind here.
void RegenerateAllDecks(Layer* first) {
    for (Layer* layer = first; layer; layer = layer->Next) {
        if (!layer->Visible) {
            continue;
        }
        for (PlanObject* obj = layer->FirstObject; obj; obj = obj->Next) {
            RegenerateDeck(obj);
        }
    }
}

void RegenerateStairwaysOnFloors(Layer* first) {
    for (Layer* layer = first; layer; layer = layer->Next) {
        // Hidden layers are passed over inside the call.
        RegenerateStairwaysOnLayer(layer);
    }
}

void RegenerateStairwaysOnLayer(Layer* layer) {
    if (!layer || !layer->Visible) {
        return;
    }
    // Next is read after the call, so the object must still be linked when it returns.
    for (PlanObject* obj = layer->FirstObject; obj; obj = obj->Next) {
        RegenerateStairway(obj);
    }
}
