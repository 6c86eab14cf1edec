// The construction-material dialog stands in until the paper model's dialogs are built (see
// PENDING.md): it answers as cancelled.
#include "plan/dialogs/construction_material.h"

int16_t ShowConstructionMaterialDialog() {
    return 0;
}
