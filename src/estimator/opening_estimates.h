// Windows and doors set into walls: their units, headers and casing trim.
#pragma once

struct DesignSettings;
struct PlanObject;

// One unit line, one header line (over wood or steel segments) and the trim lines of the window
// or door, each by the merge rule. Nothing without the object, its opening record or settings.
void EstimateWindows(PlanObject* window, const DesignSettings* settings);
void EstimateDoors(PlanObject* door, const DesignSettings* settings);
