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

int ShowCeilingHeightsDialog(DesignSettings*, int) {
    return 0;
}

int ShowPlanScaleDialog(DesignSettings*) {
    return 0;
}

int ShowElevationZoomDialog(DesignSettings*) {
    return 0;
}

int ShowImageTraceDialog() {
    return 0;
}

int ShowScreenColorsDialog(DesignSettings*) {
    return 0;
}

int ShowThemeColorDialog(DesignSettings*) {
    return 0;
}

int ShowAlertQuestion(const char*, const char*, uint8_t* showAgain) {
    if (showAgain) {
        *showAgain = 1;
    }
    return 0;
}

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
