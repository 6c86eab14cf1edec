// The elevation view's right-click menus: an object's ("Clear" and the toggles of its automatic
// elevation and height dimensions, kept in the object's flags) and, on empty space, the four view
// directions.
#pragma once
#include <cstdint>

struct PlanObject;

// A toggle of an object's menu: its item id, caption and the dimension bit it flips.
struct ElevationMenuToggle {
    int id;
    const char* caption;
    int32_t bit;
};

// The toggles the object's menu offers by its kind (`rootSubkind` the subkind of its outermost
// group): up to two into `out`; returns their count.
int ElevationMenuToggles(const PlanObject* obj, ElevationMenuToggle* out);

// Opens the object's menu at the cursor: "Clear" first, then at the four side angles the toggles
// with a check mark for each bit that is set. A toggle flips its bit, stores one undo step with its
// caption and redraws the views; "Clear" goes to the frame.
void ShowElevationObjectMenu(PlanObject* target);

// Opens the menu of the four directions, the current one checked (none at a custom angle), and
// turns the view to the one chosen.
void ShowElevationDirectionMenu();
