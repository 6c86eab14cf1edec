// Settings and tool option dialogs the tool buttons open on a double-click. Each is modal on the
// frame and returns non-zero when the user confirmed a change.
#pragma once

#include <windows.h>

#include <cstdint>

struct DesignSettings;
struct SavedView3D;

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

// Default Ceiling Heights (template 1025), the heights of the three floors; `fromMenu` is 1 from
// the Design menu.
int ShowCeilingHeightsDialog(DesignSettings* settings, int fromMenu);
// Plan Scale (template 1032, or 1033 in a metric design) and Set Elevation Zoom (template 1084).
int ShowPlanScaleDialog(DesignSettings* settings);
int ShowElevationZoomDialog(DesignSettings* settings);
// Drevel Properties (template "IMAGETRACE"): the picture traced under the plan.
int ShowImageTraceDialog();
// Screen Colors ("SCREEN_COLORS") and Theme Color ("SCREEN_THEMES").
int ShowScreenColorsDialog(DesignSettings* settings);
int ShowThemeColorDialog(DesignSettings* settings);
// The alert question ("ALERT_QUESTION") with its "Don't show this again" box: 1 after OK, 0 after
// Cancel; the show-again flag (1 keep showing) is written to `showAgain`.
int ShowAlertQuestion(const char* caption, const char* text, uint8_t* showAgain);
// 3D Lighting (1051), Plant Growth Projection (1045) and Planting Age (1046).
int ShowPlantGrowthDialog(DesignSettings* settings);
int ShowPlantingAgeDialog(DesignSettings* settings);
int ShowLightingDialog(DesignSettings* settings);
// "3D Views" (9003), the organiser of the saved views (1 after Close), and the name of a saved
// view (9004, 1 after OK).
int ShowSavedViewsDialog(DesignSettings* settings);
int ShowViewNameDialog(HWND owner, DesignSettings* settings, SavedView3D* view);
