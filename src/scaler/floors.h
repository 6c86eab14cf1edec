// The floors of the scaler's design: creation, lookup by name, the view floors and their base
// elevations.
#pragma once
#include <cstdint>

#include "scaler/plan_records.h"

namespace scaler {

extern const char kFirstFloorName[];     // "First Floor"
extern const char kSecondFloorName[];
extern const char kThirdFloorName[];

// A new floor, not linked: the name (cut to 255 characters), the flags, the first object, height
// 96. Null when memory is short.
Layer* CreateFloor(const char* name, uint8_t visible, uint8_t active, PlanObject* firstObject);

// Frees the floor with every object on it (the floor must be unlinked or the chain dropped).
void FreeFloor(Layer* floor);

// The first floor of the current design, in chain order, whose name equals `name` exactly; null
// without a design, a name or such a floor.
Layer* FindFloorByNameOld(const char* name);

// The view floor for a view command: for the plan view the top view of the current floor
// ("X_TOP_FIRST_FLOOR" ...), for the side views "X_LEFT", "X_RIGHT", "X_FRONT", "X_BACK";
// created visible and active at the end of the chain when missing. Null without a design.
Layer* GetViewLayer(uint16_t viewCommand);

// The top views follow the visibility of their floors; the side views are deselected and hidden;
// the given floor is shown and made active; then the child windows' redraw follows.
void ResetViewFloors(Layer* floor);

// The sum of the heights of every floor before this one in the chain.
float GetLayerBaseElevation(const Layer* floor);

} // namespace scaler
