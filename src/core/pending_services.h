// Services of the design model that other modules already call but whose own work is not in yet.
// Each stands in with the least behaviour its callers need (listed in PENDING.md); the work that
// builds one moves it to the file of its topic and removes it here.
#pragma once
#include <cstdint>

struct PlanObject;

// Deletes the object (for a wall with selected segments only those) and refreshes the scene.
void DeletePlanObject(PlanObject* obj);

// Normalises the current design's nine plan flag words of the settings.
void NormalizeLayerFlags();
