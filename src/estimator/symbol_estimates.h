// Symbols counted by kind in the schedules of their trades: symbols on walls, free-standing symbol
// groups, and accessories set into walls.
#pragma once

struct DesignSettings;
struct PlanObject;

// The branch of the group calculator for a free-standing symbol group.
void EstimateFreeStandingSymbol(PlanObject* group, const DesignSettings* settings);
