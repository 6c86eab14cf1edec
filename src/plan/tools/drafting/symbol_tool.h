// The free-standing symbol tools: floor and ceiling receptacles, light fixtures, fans, drains,
// water heaters, heating units and home-system devices clicked in place. Each click copies the
// symbol's plan drawing into one group that carries the symbol code, with the symbol's 3D parts
// under the group's first member.
#pragma once
#include <cstdint>

struct DesignSettings;
struct PlanObject;

// What a tool places: the symbol code, the plans the symbol belongs to, and its elevation.
struct FreeSymbolPlacement {
    int16_t code;
    int32_t planBits;
    float elevation;
};

// The placement of the free-standing symbol tool `toolId` in the design of `settings`, whose
// current floor is `floorHeight` high. The elevation is the design's working elevation plus the
// tool's lift, in the stored units without conversion; the ceiling is the floor height less 0.5.
// The floor/ceiling receptacles follow the design's floor-or-ceiling option (9 ceiling, anything
// else floor), the Fixture Light the design's current light-fixture code (an unknown code places
// the standard fixture light at the ceiling). False for a tool that places no free-standing
// symbol or without settings.
bool FreeSymbolForTool(int16_t toolId, const DesignSettings* settings, float floorHeight, FreeSymbolPlacement* out);

// Deselects the whole design, copies the plan drawing of the symbol `code` (each part of its 2D
// prototype and each part of those parts) to the plan point (x, y) on the active floor, every copy
// with subkind 89 and the code as its style, and groups the copies with the frame's Group
// Inserted command; the design is then deselected and the views redrawn. Returns the new group
// (lent: the floor owns it), or null when there is no prototype for the code or no group was made,
// in which case no copy stays behind and no earlier group is touched.
PlanObject* PlaceSymbolPrototype(float x, float y, int16_t code);

// The handler of the free-standing symbol tools, run by the dispatcher with the snapped plan point
// (x, height, y) and the phase; only the release places a symbol, at the released point. The
// Fixture Light takes the light panel's values, the water heater and the heating and cooling units
// end selected, and the units a library component can stand for take their 3D from it when one is
// chosen. Nothing without a design with settings and an active floor.
void PlaceSymbolTool(float x, float height, float y, int16_t phase, int16_t toolId);
