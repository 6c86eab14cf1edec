// What the object menus and the plan's double clicks ask of work not built yet (PENDING.md):
// elevating onto a selected support, the plant library look-ups,
// text editing and the workshop launch. Each notes its call and does nothing.
#pragma once

#include <cstdint>

struct DesignSettings;
struct PlanObject;

// Another selected object of the active floor (floor, exterior wall, deck, custom ceiling) onto
// which `obj` can be set; null when none (always now).
PlanObject* FindElevationSupport(PlanObject* obj, uint8_t floors, uint8_t ceilings);
// Sets the object onto the support's surface (`surface` 1) or its base or ceiling (0); true when
// it moved (never now).
bool ElevateToSupport(PlanObject* obj, PlanObject* support, uint8_t surface);

// Plants the outline with the current plant selection (one undo step); for now it only asks for
// the options ("Plant Fill").
void FillShapeWithPlants(PlanObject* obj);


