// Vistalux images stand in until the picture objects are built (see PENDING.md): none is placed.
#include "plan/vistalux_images.h"

PlanObject* InsertVistaluxImage() {
    return nullptr;
}
