// The settings dialogs still standing in (PENDING.md): none has its template yet, so none opens
// and nothing changes.
#include "shell/settings_dialogs.h"

int ShowPlantGrowthDialog(DesignSettings*) {
    return 0;
}

int ShowPlantingAgeDialog(DesignSettings*) {
    return 0;
}

int ShowLightingDialog(DesignSettings*) {
    return 0;
}

int ShowSavedViewsDialog(DesignSettings*) {
    return 0;
}

int ShowViewNameDialog(HWND, DesignSettings*, SavedView3D*) {
    return 0;
}
