// Stand-ins for design-model services whose own work is not in yet (see PENDING.md).
#include "core/needs/pending_services.h"

void NormalizeLayerFlags() {}
