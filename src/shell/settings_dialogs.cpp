// Settings and tool option dialogs in their least form: none has its template yet, so none opens
// and nothing changes.
#include "shell/settings_dialogs.h"

int ShowPlanZoomDialog(DesignSettings*) {
    return 0;
}

int ShowDimensionPropertiesDialog(DesignSettings*) {
    return 0;
}

int ShowWalkthroughElevationDialog(DesignSettings*) {
    return 0;
}

int ShowFlyAroundAltitudeDialog(DesignSettings*) {
    return 0;
}

int ShowFourPointRoofToolDialog() {
    return 0;
}

int ShowThreePointRoofToolDialog() {
    return 0;
}

float g_PendingElevation = 0.0f;
int g_FloatAboveTopographyState = 0;

int ShowSetElevationDialog() {
    return 0;
}

int ShowWorkingElevationDialog() {
    return 0;
}

int ShowLineWeightDialog(DesignSettings*) {
    return 0;
}

int ShowSmoothDialog(DesignSettings*) {
    return 0;
}
