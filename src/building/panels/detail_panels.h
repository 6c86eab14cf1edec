// The detail shapes' panel and its Convert To menu; the panels of the shape tools, foundation
// stiffener beams and piers. Their create and fill operations are in building/panels/panel_entries.h.
#pragma once
#include <cstdint>
#include <vector>

struct PlanObject;

// What a selection of detail shapes allows to be made of it; each holds when it holds for every
// shape of the selection.
struct ConvertConditions {
    bool atLeastThree = true;    // at least 3 points
    bool twoStraight = true;     // exactly 2 points, not curved
    bool circle = true;          // a closed circle: 4 curved points of subkind 2
    bool open = true;            // not closed
    bool openLine = true;        // open, with at least 2 points
    bool straight = true;        // no curved span
    bool noTwoPoint = true;      // no shape has exactly 2 points
    bool allClosed = true;
    bool allOpen = true;
};
ConvertConditions ConvertConditionsOf(const std::vector<const PlanObject*>& shapes);

// The Convert To menu for the conditions, top-down: the conversion commands (IDM_CONVERT_TO_...)
// the shapes allow, 0 for a separator.
std::vector<int32_t> ConvertMenuItems(const ConvertConditions& conditions);
// The menu text of a conversion command (English; the menu translates it); null for any other id.
const char* ConvertMenuText(int32_t command);
