// Settings and tool option dialogs the tool buttons open on a double-click. Each is modal on the
// frame and returns non-zero when the user confirmed a change.
#pragma once

struct DesignSettings;

int ShowPlanZoomDialog(DesignSettings* settings);
int ShowDimensionPropertiesDialog(DesignSettings* settings);
int ShowWalkthroughElevationDialog(DesignSettings* settings);
int ShowFlyAroundAltitudeDialog(DesignSettings* settings);
int ShowFourPointRoofToolDialog();
int ShowThreePointRoofToolDialog();
