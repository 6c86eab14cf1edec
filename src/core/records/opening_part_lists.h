// Which of an opening record's part lists (customParts) holds what: the lists of a custom door's or
// window's file sorted by part kind, and a door's hardware.
#pragma once

constexpr int kOutlinePartList = 0;   // outline parts (kind 61)
constexpr int kOtherPartList = 1;     // line parts and every kind not sorted elsewhere
constexpr int kPanelPartList = 2;     // slab parts (kinds 128 and 158)
constexpr int kHardwarePartList = 4;  // a door's hardware: one group (kind 214) of the hardware objects
