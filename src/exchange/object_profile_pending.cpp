// The plan outline made from a 3D object's picture stands in until picture output is built (see
// PENDING.md): an object keeps the outline it has.
#include "core/needs/needs_exchange.h"

void GenerateObjectProfile2D(PlanObject*, int) {}
