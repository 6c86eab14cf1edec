// The settings dialog still standing in (PENDING.md): 3D Lighting has no template yet, so it
// does not open and nothing changes.
#include "shell/settings_dialogs.h"

int ShowLightingDialog(DesignSettings*) {
    return 0;
}
