// 3D view services in their least form (see PENDING.md): no fixture is switched.
#include "view3d/window/render_commands_pending.h"

#include "core/app/app_state.h"
#include "core/records/document.h"
#include "core/settings/design_settings.h"

void SwitchAllLights(bool) {}

