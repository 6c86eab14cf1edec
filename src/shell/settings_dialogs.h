// The frame's settings dialogs: the design's grid, dimension style, ceiling heights, zooms, plan
// scale, camera and working elevations, its colours and tracing picture, the alert question, and
// the small dialogs that set what a tool or command uses next. Each launcher runs its dialog
// modal over the frame on the current design (none opens without one) and returns non-zero
// after OK; Cancel changes nothing but what a dialog's contract says it keeps. The procedures
// are declared for the tests, which drive them without the modal loop.
#pragma once

#include <windows.h>
#include <commdlg.h>

#include <cstdint>

#include "core/base/rgb16.h"
// PlaceColorDialogHook
#include "core/needs/needs_shell.h"
// g_DefaultPlantingAge
#include "core/needs/needs_library_shell.h"

struct DesignSettings;
struct SavedView3D;

// "Grid Properties": the Grid Spacing and Grid Style pages; non-zero when OK applied them. The
// spacings are kept from 1/16 inch (0.3937 in a metric design) to 500 inches, onto the design's
// imperial precision.
int ShowGridPropertiesSheet();
INT_PTR CALLBACK GridSpacingPageProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK GridStylePageProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam);

// Dimension Properties (1023): colour, arrow style and font. The arrow style and the font are
// the design's as soon as they are chosen; the colour waits for OK, which redraws the views.
int ShowDimensionPropertiesDialog(DesignSettings* settings);
INT_PTR CALLBACK DimensionPropertiesDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// Default Ceiling Heights (1025), the heights of the floors "First Floor" to "Third Floor"; a
// negative height turns positive and one outside 12 to 1000 inches becomes 96, each with a
// message. `fromMenu` is 1 from the Design menu.
int ShowCeilingHeightsDialog(DesignSettings* settings, int fromMenu);
INT_PTR CALLBACK CeilingHeightsDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// Set Plan View Zoom (1031) in percent of the plan at its scale: the top view's zoom when the
// plan looks straight down, the side views' zoom otherwise.
int ShowPlanZoomDialog(DesignSettings* settings);
INT_PTR CALLBACK PlanZoomDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
// Set Elevation Zoom (1084), kept from 5 % to 500 %.
int ShowElevationZoomDialog(DesignSettings* settings);
INT_PTR CALLBACK ElevationZoomDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
// Plan Scale (1032, or 1033 in a metric design): a new scale multiplies the plan's zooms by the
// old ratio over the new, so the design keeps its size on the screen.
int ShowPlanScaleDialog(DesignSettings* settings);
INT_PTR CALLBACK PlanScaleDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
// Real length per drawn length of scale code 8 to 11 (imperial 96, 48, 36, 24; metric 100, 50,
// 20, 10); 36 for any other code.
float PlanScaleRatio(int16_t code, bool metric);

// Walk-Through Elevation (1047) and Fly-Around Altitude (1048, "Aerial Altitude" in the aerial
// view; in the walk-through it shows the fly-around altitude and stores nothing).
int ShowWalkthroughElevationDialog(DesignSettings* settings);
INT_PTR CALLBACK WalkthroughElevationDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
int ShowFlyAroundAltitudeDialog(DesignSettings* settings);
INT_PTR CALLBACK FlyAroundAltitudeDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// Set Elevation (1049): the elevation it starts from and answers (inches), and whether the
// selection floats above the topography (-1 nothing can float, 0 no, 1 yes, 2 some do); the
// launcher finds the state of the current floor's selection first. Non-zero after OK, which
// answers 0 for -1 and 2.
extern float g_PendingElevation;
extern int g_FloatAboveTopographyState;
int ShowSetElevationDialog();
INT_PTR CALLBACK SetElevationDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
int ComputeFloatAboveTopographyState();
// Set Working Elevation (1068): a typed elevation outside (-1201, 1201) inches is ignored.
int ShowWorkingElevationDialog();
INT_PTR CALLBACK WorkingElevationDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// The roof tools' soffits (1093 four-point, 1094 three-point).
int ShowFourPointRoofToolDialog();
int ShowThreePointRoofToolDialog();
INT_PTR CALLBACK FourPointRoofToolDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK ThreePointRoofToolDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
// Line Weight (1001), 1 to 20 points: OK stores the weight, which the caller applies.
int ShowLineWeightDialog(DesignSettings* settings);
INT_PTR CALLBACK LineWeightDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
// Smooth (1102): OK smooths the selection at the tension typed (0 to 10) through the frame's
// smooth command, and leaves the design's own tension as it was.
int ShowSmoothDialog(DesignSettings* settings);
INT_PTR CALLBACK SmoothDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
// The tension the next Smooth dialog offers: the last one accepted (8 at start).
extern int16_t g_SmoothTensionShown;
// Snap to Segment-Offset (1103): the distance of the Segment-Offset snap; true after OK.
bool ShowSnapOffsetDialog();
INT_PTR CALLBACK SnapOffsetDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// Drevel Properties ("IMAGETRACE"): the picture traced under the plan, its visibility and size.
// "Original Size" and a new picture change the scale (and the visibility) at once, which Cancel
// keeps; OK stores the undo step "Resize Drevel Image" itself.
int ShowImageTraceDialog();
INT_PTR CALLBACK ImageTraceDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// Screen Colors ("SCREEN_COLORS") and Theme Color ("SCREEN_THEMES") apply each colour at once;
// Cancel puts back the colours the dialog opened with (Screen Colors writes them to the
// preferences again, which "Reset Colors" may have changed).
int ShowScreenColorsDialog(DesignSettings* settings);
INT_PTR CALLBACK ScreenColorsDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
int ShowThemeColorDialog(DesignSettings* settings);
INT_PTR CALLBACK ThemeColorDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
// The light panel colour of a theme's start colour: half-way to white and half as saturated,
// and no lighter than (240, 240, 240).
COLORREF ThemeLightColour(COLORREF start);
// The sun pictures of "3D Lighting" and "Photo 3D Lighting", in pixels of the dialog's client
// area: the compass with the sun at its direction, and the house with the sun at its angle above
// the horizon; drawn into an owner-drawn static.
constexpr RECT kSunDirectionPicturePlace = {26, 55, 26 + 128, 55 + 119};
constexpr RECT kSunAnglePicturePlace = {180, 55, 180 + 117, 55 + 119};
void DrawSunPicture(const DRAWITEMSTRUCT* item, bool directionPicture, double direction, double angle);

// "Render Options" ("Photo Render Options" with the effects page in the photo-realistic mode);
// positive after OK. The slider positions of the see-through opacity (175 to 255 in steps of 20,
// other values to the step below) and of the 1-to-5 sliders.
int ShowRenderOptionsSheet();
int TrensaSliderPosition(int16_t opacity);
int TrensaOrSpeedPosition(int value);
// The procedure of "Photo 3D Lighting" (template PHOTO_RENDER_LIGHTING): 1 after OK, 0 after
// Cancel, which stores nothing.
INT_PTR CALLBACK PhotoLightingDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// A colour sample in a dialog control: the control filled white, the colour inset by `inset`
// pixels and framed black; the control is then validated so that it does not paint over it.
void DrawColorSwatch(HWND dialog, int control, const RGB16* colour, int inset);
void DrawColorRefSwatch(HWND dialog, int control, COLORREF colour, int inset);
// The chooser's top-left corner for its size, the anchor and the work area.
POINT ColourChooserPlace(POINT anchor, SIZE chooser, const RECT& workArea);

// The alert question ("ALERT_QUESTION") with its "Don't show this again" box: 1 after OK, 0 after
// Cancel; the show-again flag (1 keep showing) is written to `showAgain`, 1 after Cancel.
int ShowAlertQuestion(const char* caption, const char* text, uint8_t* showAgain);

// Plant Growth Projection (1045): the years the plants grow at most, 2 to 50, kept in the
// program's last growth stage (years + 3); the design's growth is lowered to it when past it.
int ShowPlantGrowthDialog(DesignSettings* settings);
INT_PTR CALLBACK PlantGrowthDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
// Planting Age (1046), 0 to 20 years: the age of the plants placed from now on, which the
// selected plants of every floor take too (g_DefaultPlantingAge, core/needs/needs_library_shell.h).
int ShowPlantingAgeDialog(DesignSettings* settings);
INT_PTR CALLBACK PlantingAgeDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// Florisk... (1085): the design's five plant filters (zones, sun light, soil, water,
// propagation; bit n the n-th box, 0xFFFF "View All"); OK with no box checked is refused. The
// launcher, ShowFloriskDialog, is what the library menus ask for (core/needs/needs_library_shell.h).
constexpr int kFloriskFilterCount = 5;
INT_PTR CALLBACK FloriskDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// "3D Views" (9003): the design's saved views to move up and down, rename and delete; 1 after
// Close. "View Name" (9004) over `owner`: the view's name, which no other view of the design may
// have; 1 after OK. A rename of the design's current view renames it there too.
int ShowSavedViewsDialog(DesignSettings* settings);
INT_PTR CALLBACK SavedViewsDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
int ShowViewNameDialog(HWND owner, DesignSettings* settings, SavedView3D* view);
INT_PTR CALLBACK ViewNameDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// 3D Lighting (1051): the sun and the ambient light of the design, written by OK (which also
// gives the selected keys of the selected animation paths the sun); Cancel writes nothing.
int ShowLightingDialog(DesignSettings* settings);
INT_PTR CALLBACK LightingDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
// What the dialog edits, as the design keeps it.
struct LightingValues {
    uint8_t sunOn;
    float direction;         // degrees clockwise from north, 0 to 360
    float angle;             // degrees above the horizon, 5 to 90
    int16_t brightness;      // the sun's, 0 to 100
    int16_t shadowQuality;   // 1 to 6; -1 the optimal quality
    float ambientBrightness; // 0.5 to 2.5
    float ambientIntensity;  // 0 to 65535, 65535 the lowest
    uint8_t adjustBackground;
};
LightingValues ReadLightingValues(const DesignSettings* s);
void StoreLightingValues(DesignSettings* s, const LightingValues& v);
// The ambient bars run from 1 to 100; a value beyond a bar's end shows at that end.
int AmbientBrightnessPosition(float brightness);
float AmbientBrightnessFromPosition(int position);
int AmbientIntensityPosition(float intensity);
float AmbientIntensityFromPosition(int position);

// Palettes (9005): the design's palettes to move up and down, rename and delete, one always
// remaining; Palette Name (9006) and Palette Section Name (9007). The launchers are what the
// palette pane asks for (core/needs/needs_library_shell.h).
INT_PTR CALLBACK PalettesDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK PaletteNameDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK PaletteSectionNameDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
