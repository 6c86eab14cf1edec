// The paper model's construction material: the thickness of the board the model is cut from.
#pragma once
#include <cstdint>

// The modal construction-material dialog; nonzero when confirmed.
int16_t ShowConstructionMaterialDialog();
