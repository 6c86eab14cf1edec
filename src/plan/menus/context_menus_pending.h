// What the object menus and the plan's double clicks ask of work not built yet (PENDING.md):
// the plant library look-ups,
// text editing and the workshop launch. Each notes its call and does nothing.
#pragma once

#include <cstdint>

struct DesignSettings;
struct PlanObject;

// Plants the outline with the current plant selection (one undo step); for now it only asks for
// the options ("Plant Fill").
void FillShapeWithPlants(PlanObject* obj);
