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

// Set Elevation (template 1049): the elevation it starts from and answers (inches), and whether the
// selection floats above the topography (-1 nothing can float, 0 no, 1 yes, 2 some do); non-zero
// after OK.
extern float g_PendingElevation;
extern int g_FloatAboveTopographyState;
int ShowSetElevationDialog();
// Set Working Elevation (template 1068) on the current design's settings; non-zero after OK.
int ShowWorkingElevationDialog();
// Line Weight (template 1001) and the curve tension "Smooth" (template 1102); non-zero after OK.
int ShowLineWeightDialog(DesignSettings* settings);
int ShowSmoothDialog(DesignSettings* settings);
