// The houses installed as the program's sample plans: each is laid out as rooms on a rectangular
// footprint per floor, and built from them with the designs' builder as the wall tools would leave
// it: a closed exterior wall round each floor, interior walls along the rooms' shared edges, a door
// between rooms that connect, windows in the outside walls of the rooms, rooms and roofs detected.
// The plan's facts (the sample plans' [Info] keys) are measured from the same layout.
#pragma once
#include <string>
#include <utility>
#include <vector>

struct SampleRoom {
    const char* name;
    const char* factKey;   // the [Info] key that gives its size, or null
    float x0, y0, x1, y1;  // feet, outside faces of the walls; y grows to the front
    bool bedroom = false;
    bool bathroom = false;
    bool halfBath = false;
    bool garage = false;
};

struct SampleFloor {
    const char* factKey;   // "MainFloor", "SecondFloor", ...
    std::vector<SampleRoom> rooms;
    std::vector<std::pair<int, int>> doors;  // rooms (indices) joined by a door
    int frontDoorRoom;     // the room whose front wall holds the front door; -1 for none
};

struct SampleHouse {
    const char* fileName;  // the design file's name without extension
    const char* name;
    const char* style;
    std::vector<SampleFloor> floors;
    float roofPitch = 6.0f;  // rise per 12 of the automatic roof over each floor's outside walls
};

// Every sample house, in no particular order (the browser sorts them).
const std::vector<SampleHouse>& SampleHouses();

// Builds the house in the current design, which holds its three floors, its first floor's footprint
// centred on the plan's origin.
void BuildHouseLayout(const SampleHouse& house);

// Once the house is built and its rooms detected: names each room found after the layout's room
// under its centre (the label then shows the name, the size and the area, as in a drawn plan) and
// gives each floor's outside perimeter the automatic roof at the house's pitch, built as the room
// dialog's roof settings build it.
void FinishHouseRooms(const SampleHouse& house);

// The [Info] keys and values of the house, true to its layout.
std::vector<std::pair<std::string, std::string>> SampleHouseFacts(const SampleHouse& house);
