// The paper-model values of walls and roofs that their records keep no field for: the template
// number a roof prints as and the thickness a wall takes while the paper model shows. They are
// kept for the run by object serial (serials are never reused) and never saved.
#pragma once
#include <cstdint>

struct PlanObject;

// The roof's template number; 0 until numbered.
int32_t RoofTemplateNumber(const PlanObject* roof);
void SetRoofTemplateNumber(const PlanObject* roof, int32_t number);

// The wall's thickness in the paper model (plan units); 0 until set, when the wall keeps its own.
float ModelThicknessOf(const PlanObject* wall);
void SetModelThickness(const PlanObject* wall, float thickness);
