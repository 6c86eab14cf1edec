// Layer: a named list of plan objects. The floors are the layers "First Floor", "Second Floor"
// and "Third Floor"; views add layers of their own after them in the design's chain.
#pragma once
#include <cstdint>

struct PlanObject;
struct RoomSet;

struct Layer {
    Layer* Prev;
    char Name[256];
    uint8_t Visible;
    uint8_t Active;
    PlanObject* FirstObject;
    float Height;                // floor height in inches
    RoomSet* Rooms;              // owned
    Layer* Next;
};
