// The property panel in its least form: no panel exists yet, so there is nothing to refresh.
#include "building/property_panels.h"

void UpdatePropertyPanel(int) {}
