// The selection modes every selection setter takes (a signed byte). Selection lives in the points:
// 0, 1 and every value below 2 select; 2 deselects; 3 toggles; 4 makes every point selectable
// again; 5 deselects a selected object and makes its points unselectable; 7 and 8 set and clear
// Flag8 on a selected object's points; 6 and higher values do nothing.
#pragma once
#include <cstdint>

constexpr int8_t kSelectObjects = 1;
constexpr int8_t kDeselectObjects = 2;
constexpr int8_t kToggleSelection = 3;
constexpr int8_t kMakeSelectable = 4;
constexpr int8_t kDeselectUnselectable = 5;
constexpr int8_t kSetPointFlag8 = 7;
constexpr int8_t kClearPointFlag8 = 8;
