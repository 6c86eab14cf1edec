// The state of the one library drag that may run at a time.
#pragma once
#include <windows.h>

#include <cstdint>

struct LibraryDragState {
    uint8_t surfaceDragging;     // from the press on a colour or material entry to the next release
    uint8_t objectDragging;      // from the press on an object, plant, template or symbol entry
    uint8_t markerShown;         // the XOR drag marker is on the frame
    RECT markerRect;             // where it was drawn, frame-window coordinates
    int32_t lastHoveredItem;     // colour, id or entry number whose hover text shows; -1 none
    int32_t lastHoveredCustomPlant;  // the custom plant entry's number, kept apart; -1 none
};

extern LibraryDragState g_LibraryDrag;
