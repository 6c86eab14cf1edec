// The working floor and the visible floors: Work on Floor (Ctrl+1 to Ctrl+3), View All Floors and
// View Working Floor Only, and the floor areas of Calculate Area.
#pragma once
#include <windows.h>

#include <cstdint>

// What the floor commands read and change of the three floors: which show, which one is worked
// on (1 to 3), and the program-wide "only the working floor shows" switch.
struct FloorViewState {
    uint8_t visible[3];
    int working;
    uint8_t workingFloorOnly;
};

// The outcome of one floor command on a state: the new state, whether the 3D scene is rebuilt
// (not when working on another floor while every floor stays shown) and the design's upper-floor
// indicator (1 first floor, 2 second or third; 0 when the command leaves it).
struct FloorViewChange {
    FloorViewState state;
    bool rebuild3D;
    int32_t upperFloorIndicator;
};

// The rule of the commands 5275 to 5279 on a state; any other id gives the state unchanged.
FloorViewChange NextFloorViewState(WORD command, const FloorViewState& before);

// Carries out a floor command on the current design: the floors' flags, the working floor, the
// view layer of the top view, the working elevation, the tool, panel, plant bar, views and 3D
// scene, and one undo step "View Working Floor". False, with nothing changed, when Work on Floor
// names the floor that already is the working floor (the frame then runs its default processing).
bool RunFloorCommand(WORD command);

// Calculate Area (5300 to 5302): the room area of the first, second or third floor, rounded to
// whole square feet (square metres in a metric design), shown in the status bar. A floor without
// rooms clears the readout instead.
void ShowFloorArea(WORD command);

// The text Calculate Area shows for a floor (0 to 2) and an area; false when the area is negative.
bool FormatFloorAreaText(int floor, float area, bool metric, char* text, size_t size);
