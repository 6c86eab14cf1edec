// Panels whose own work is not in yet: each create operation answers null (the kind shows no
// panel) and each fill does nothing. The work that builds a panel moves its pair to the panel's
// own file and removes it here (PENDING.md).
#include "building/panels/panel_entries.h"

#define PENDING_PANEL(Name, Shown)                                                                    \
    HWND Create##Name##Panel() {                                                                        \
        return nullptr;                                                                                 \
    }                                                                                                   \
    void Fill##Name##Panel(HWND, Shown*, bool) {                                                        \
    }

PENDING_PANEL(Toilet, PlanObject)
PENDING_PANEL(Sink, PlanObject)
PENDING_PANEL(Tub, PlanObject)
PENDING_PANEL(Shower, PlanObject)
PENDING_PANEL(CeilingFan, PlanObject)
PENDING_PANEL(WaterHeater, PlanObject)
PENDING_PANEL(Furnace, PlanObject)
PENDING_PANEL(AirConditioner, PlanObject)
PENDING_PANEL(HeatPump, PlanObject)
PENDING_PANEL(Edging, PlanObject)
