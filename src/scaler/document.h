// The scaler's Document: the one design its document window holds, with the floors, the view
// floor and the settings record.
#pragma once
#include <windows.h>

#include <cstdint>

struct DesignSettings;

namespace scaler {

struct Layer;

struct Document {
    Layer* firstFloor;         // owned chain: "First Floor", "Second Floor", "Third Floor", view floors
    Layer* currentFloor;       // the floor new objects join
    Layer* viewFloor;          // the floor shown for the current view direction
    HWND toolBar;              // the frame's tool bar window
    DesignSettings* settings;  // owned
    HWND miscWindow;
    HWND horizontalScrollBar;
    HWND verticalScrollBar;
    HWND sizeBox;
    char* fileName;            // owned; null for a new design
    int16_t highlightedItem;   // -1 for none
    uint8_t placementFlag;     // an object placement is pending
    uint8_t rulerFlag;
    float rulerStart[2];       // x, z
    float rulerEnd[2];
};

} // namespace scaler
