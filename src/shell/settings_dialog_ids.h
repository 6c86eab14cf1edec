// Resource ids of the design settings, colour, tracing picture and tool option dialogs. The
// templates are written by tools/settings_dialogs.py; OK and Cancel are IDOK and IDCANCEL.
#pragma once

// Templates.
#define IDD_LINE_WEIGHT 1001
#define IDD_GRID_SPACING 1004
#define IDD_DIMENSION_PROPERTIES 1023
#define IDD_CEILING_HEIGHTS 1025
#define IDD_PLAN_ZOOM 1031
#define IDD_PLAN_SCALE_IMPERIAL 1032
#define IDD_PLAN_SCALE_METRIC 1033
#define IDD_WALKTHROUGH_ELEVATION 1047
#define IDD_FLY_AROUND_ALTITUDE 1048
#define IDD_SET_ELEVATION 1049
#define IDD_GRID_STYLE 1060
#define IDD_WORKING_ELEVATION 1068
#define IDD_ELEVATION_ZOOM 1084
#define IDD_FOUR_POINT_ROOF_TOOL 1093
#define IDD_THREE_POINT_ROOF_TOOL 1094
#define IDD_SMOOTH 1102
#define IDD_SNAP_OFFSET 1103
// The named templates: "IMAGETRACE", "SCREEN_THEMES", "SCREEN_COLORS" (and "ALERT_QUESTION" in
// alert_boxes.rc).

// Grid Spacing and Grid Style (property pages).
#define IDC_GRID_DOTS_H 7
#define IDC_GRID_DOTS_V 8
#define IDC_SNAP_GRID_H 9
#define IDC_SNAP_GRID_V 10
#define IDC_SHOW_MINOR_GRID_LINES 50
#define IDC_GRID_STYLE_DOTS 3000
#define IDC_GRID_STYLE_LINES 3001
#define IDC_GRID_STYLE_PREVIEW 3002

// Dimension Properties.
#define IDC_DIMENSION_COLOUR 3
#define IDC_ARROW_FIRST 8
#define IDC_ARROW_LAST 14
#define IDC_ARROW_PICTURES 15
#define IDC_DIMENSION_FONT 16

// Default Ceiling Heights: the three floors' fields.
#define IDC_CEILING_FIRST_FLOOR 7
#define IDC_CEILING_SECOND_FLOOR 8
#define IDC_CEILING_THIRD_FLOOR 9

// Set Plan View Zoom, Set Elevation Zoom, Line Weight and Smooth: the one
// number field, and the spin bar beside it.
#define IDC_NUMBER_FIELD 6
#define IDC_NUMBER_SPIN 7

// Plan Scale: the four scale buttons, codes 8 to 11.
#define IDC_PLAN_SCALE_FIRST 8
#define IDC_PLAN_SCALE_LAST 11

// Snap to Segment-Offset: the offset field.
#define IDC_SNAP_OFFSET_FIELD 6

// Walk-Through Elevation, Fly-Around Altitude, Set Elevation, Set Working Elevation and the roof
// tools: the one length field.
#define IDC_LENGTH_FIELD 5

// Set Elevation.
#define IDC_FLOAT_ABOVE_TOPOGRAPHY 6
#define IDC_DETECTED_LABEL 39
#define IDC_DETECTED_LIST 40

// The roof tools' soffits.
#define IDC_NO_SOFFIT 10
#define IDC_BASE_SOFFIT 100
#define IDC_LEFT_SOFFIT 101
#define IDC_RIGHT_SOFFIT 102

// Drevel Properties.
#define IDC_TRACE_ORIGINAL_SIZE 3
#define IDC_TRACE_PERCENT_H 5
#define IDC_TRACE_PERCENT_V 6
#define IDC_TRACE_BY_PERCENT 50
#define IDC_TRACE_BY_SIZE 51
#define IDC_TRACE_SET_IMAGE 100
#define IDC_TRACE_WIDTH 101
#define IDC_TRACE_HEIGHT 102
#define IDC_TRACE_PATH 103
#define IDC_TRACE_VISIBLE 104
#define IDC_TRACE_PREVIEW 500

// Theme Color.
#define IDC_THEME_RESTORE 10
#define IDC_THEME_PREVIEW 20
#define IDC_THEME_START 100
#define IDC_THEME_END 101
#define IDC_THEME_TOOL 102

// Screen Colors: swatch 100 + n beside label 1000 + n, n from 0 to 17.
#define IDC_SCREEN_RESET 10
#define IDC_SCREEN_SWATCH_FIRST 100
#define IDC_SCREEN_LABEL_FIRST 1000
#define IDC_SCREEN_COLOUR_COUNT 18

// The organisers of named lists ("3D Views"): the list in its order, the arrows that move the
// selected entries up and down, and the buttons that rename and delete them; IDOK is Close.
#define IDD_SAVED_VIEWS 9003
#define IDC_ORGANISER_LIST 50
#define IDC_ORGANISER_ARROWS 100
#define IDC_ORGANISER_RENAME 101
#define IDC_ORGANISER_DELETE 102

// Palettes: the same organiser over the design's palettes.
#define IDD_PALETTES 9005

// View Name: the name field.
#define IDD_VIEW_NAME 9004
#define IDC_NAME_FIELD 10
// Palette Name and Palette Section Name: the name in IDC_NAME_FIELD.
#define IDD_PALETTE_NAME 9006
#define IDD_PALETTE_SECTION_NAME 9007

// Plant Growth Projection and Planting Age: years in IDC_NUMBER_FIELD with IDC_NUMBER_SPIN.
#define IDD_PLANT_GROWTH 1045
#define IDD_PLANTING_AGE 1046

// Vistalux Properties: the picture's width and height and the flip request.
#define IDD_VISTALUX_PROPERTIES 1086
#define IDC_VISTALUX_WIDTH 5
#define IDC_VISTALUX_HEIGHT 6
#define IDC_VISTALUX_FLIP 10

// Vistalux Info: the picture's path; IDOK is "Set Image...".
#define IDD_VISTALUX_INFO 3301
#define IDC_VISTALUX_PATH 100

// The picture window of the hardiness-zone maps.
#define IDD_PICTURE 2002

// Florisk: the check boxes of the five plant filters (zones 5-14, sun light 15-18, soil 19-26,
// water 27-30, propagation 31-34) and the "View All" of each, 100 to 104.
#define IDD_FLORISK 1085
#define IDC_FLORISK_VIEW_ALL 100

// 3D Lighting: the sun's switch, direction (with its picture), angle (with its picture),
// brightness and shadow quality; the ambient light's brightness and intensity; the background.
#define IDD_LIGHTING 1051
#define IDC_ADJUST_BACKGROUND 10
#define IDC_AMBIENT_BRIGHTNESS 15
#define IDC_AMBIENT_INTENSITY 31
#define IDC_SHADOW_OPTIMAL 9
#define IDC_SUN_DIRECTION 50
#define IDC_SUN_DIRECTION_VALUE 51
#define IDC_SUN_DIRECTION_PICTURE 52
#define IDC_SUN_ANGLE 60
#define IDC_SUN_ANGLE_VALUE 61
#define IDC_SUN_ANGLE_PICTURE 62
#define IDC_SUNLIGHT_ON 70
#define IDC_SUN_BRIGHTNESS 80
#define IDC_SUN_BRIGHTNESS_VALUE 81
#define IDC_SHADOW_QUALITY 90
#define IDC_SHADOW_QUALITY_VALUE 91
// The four labels of the shadow bar, 901 to 904, greyed with it.
#define IDC_SHADOW_LABEL_FIRST 901

// The pages of "Render Options" ("PHOTO_RENDER_TAB_NAVIGATION_3D", "PHOTO_RENDER_TAB_OBJECT_QUALITY",
// "PHOTO_RENDER_TAB_EFFECTS"): sliders of 1 to 5 for the navigation speed, the camera angle and the
// see-through opacity (with its title and end labels, greyed in the photo-realistic mode); the
// kinds shown in 3D, 10 to 19 in the order of their hiding bits, then Lot Extensions (20); the four
// quality sliders of 2 to 10; the effect, its colour sample, its two fields with their labels, its
// density slider with its end labels, and the two photo render options.
#define IDC_RENDER_SHOW_FIRST 10
#define IDC_RENDER_SHOW_LOT_EXTENSIONS 20
#define IDC_RENDER_NAVIGATION_SPEED 600
#define IDC_RENDER_CAMERA_ANGLE 700
#define IDC_RENDER_TRENSA_OPACITY 800
#define IDC_RENDER_TRENSA_TITLE 810
#define IDC_RENDER_TRENSA_LOW 811
#define IDC_RENDER_TRENSA_HIGH 812
#define IDC_RENDER_OPENING_QUALITY 100
#define IDC_RENDER_OPENING_TRIM_QUALITY 200
#define IDC_RENDER_TRIM_QUALITY 300
#define IDC_RENDER_OBJECT_QUALITY 500
#define IDC_EFFECT_KIND 10
#define IDC_EFFECT_COLOUR_LABEL 11
#define IDC_EFFECT_COLOUR 12
#define IDC_EFFECT_FIRST_LABEL 13
#define IDC_EFFECT_FIRST 14
#define IDC_EFFECT_SECOND_LABEL 15
#define IDC_EFFECT_SECOND 16
#define IDC_EFFECT_DENSITY_LABEL 17
#define IDC_EFFECT_DENSITY 18
#define IDC_EFFECT_DENSITY_LOW 19
#define IDC_EFFECT_DENSITY_HIGH 20
#define IDC_TRANSPARENT_SHADOWS 21
#define IDC_ENHANCED_ANTIALIASING 22

// "Photo 3D Lighting" ("PHOTO_RENDER_LIGHTING"): the sun's switch, direction and angle bars with
// their readouts and pictures, its intensity slider (shown reversed) and the background option;
// the extra scene light's switch, source and level.
#define IDC_PHOTO_ADJUST_BACKGROUND 10
#define IDC_PHOTO_SUN_INTENSITY 11
#define IDC_PHOTO_SCENE_LIGHT_ON 12
#define IDC_PHOTO_SCENE_LIGHT_SOURCE 13
#define IDC_PHOTO_SCENE_LIGHT_LEVEL 14
#define IDC_PHOTO_SUN_DIRECTION 50
#define IDC_PHOTO_SUN_DIRECTION_VALUE 51
#define IDC_PHOTO_DIRECTION_PICTURE 52
#define IDC_PHOTO_SUN_ANGLE 60
#define IDC_PHOTO_SUN_ANGLE_VALUE 61
#define IDC_PHOTO_ANGLE_PICTURE 62
#define IDC_PHOTO_SUNLIGHT_ON 70
