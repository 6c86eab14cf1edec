// Objects standing on, or hanging from, the surfaces around them: the levels of floors, decks,
// countertops and custom ceilings, setting an object onto a chosen support, raising dropped
// objects onto what lies under them, and listing the surfaces under the selection.
// Elevations are inches above the floor level of the object's floor.
#pragma once
#include <cstdint>

struct PlanObject;

// The level a support offers an object: its top surface (`surface` true) or its base. A deck's
// base lies 6 inches under its surface; a floor's (or auto-floor wall's) base is its elevation; a
// custom ceiling offers the highest point of its pieces over the object's centre either way. 0
// for any other kind of support or for nulls.
float SupportLevel(const PlanObject* support, const PlanObject* obj, bool surface);

// The ceiling group's elevation plus the highest of its pieces over the plan point (x, y): domes
// and barrels by their size, hips and gables by their ridge rise, trays by their height; a beam
// over the point sets the level outright, also below what another piece gave. The group's own
// elevation when no piece lies over the point.
float CustomCeilingLevelAt(const PlanObject* ceiling, float x, float y);

// Another selected object of the active floor that can carry `obj` (the outermost group of the
// clicked object): with `floors` a floor, an auto-floor wall or a deck, with `ceilings` a custom
// ceiling, tried in the order the object's kind takes them. Lends the pointer; null when none.
PlanObject* FindElevationSupport(PlanObject* obj, uint8_t floors, uint8_t ceilings);

// Sets the object onto the support's surface (`surface` 1) or against its base or ceiling (0),
// regenerates it, deselects the support and refreshes the panel, the views and the working
// elevation. False, with nothing changed, for a combination that makes no sense (a floor under a
// ceiling, a generated group, a kind that never stands on anything ...).
bool ElevateToSupport(PlanObject* obj, PlanObject* support, uint8_t surface);

// Raises every selected object of every floor onto the highest deck, countertop or room floor
// under it; an object already above them keeps its elevation. An object that reaches below its
// own base (a sink set into a counter) and touches a countertop ends the search: the objects
// after it are left alone.
void RaiseSelectionOntoSurfaces();

// Gives a sink (or another component placed on a wall without an elevation of its own) the
// height of the countertop in front of it: an island cabinet's countertop top, or a wall
// cabinet's above the base of the component's wall section. A later cabinet overrides an earlier
// one. Nothing without the component's opening record, its wall or a design.
void SetSinkElevationFromCountertop(PlanObject* component);

// A surface found under or over the selection (a deck's surface, a room's ceiling ...): its name
// and the elevation in inches the object needs to sit on it.
struct DetectedElevation {
    char name[128];
    float elevation;
};

// The surfaces under and over the selected objects of the active floor, highest first, without
// repeats. `*list` is allocated with malloc and belongs to the caller (null when `*count` is 0).
// Nothing is written without a design with settings, an active floor or `count`.
void CollectDetectedElevations(int32_t* count, DetectedElevation** list);
