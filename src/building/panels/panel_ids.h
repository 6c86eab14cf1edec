// Dialog templates and control ids of the property panels (building/panels/property_panels.rc).
#pragma once

// Templates.
#define IDD_WALL_PANEL 3000
#define IDD_STAIR_PANEL 3003
#define IDD_RAILING_PANEL 3004
#define IDD_FLOOR_PANEL "PROP_FLOOR"
#define IDD_SITE_REGION_PANEL 3016
#define IDD_PATHWAY_PANEL 3017
#define IDD_FENCE_PANEL 3018
#define IDD_GATE_PANEL 3019

// Pictures of the wall tops (300 + shape) and the neutral picture of a mixed choice.
#define IDB_MIXED_CHOICE 299
#define IDB_FIRST_WALL_TOP 300

// Wall panel.
#define IDC_WALL_TITLE 10001
#define IDC_WALL_STYLE_LABEL 10011
#define IDC_WALL_STYLE 101
#define IDC_WALL_BASE_HEIGHT 50
#define IDC_WALL_HEIGHT_C 51
#define IDC_WALL_HEIGHT_D 52
#define IDC_WALL_PITCH_A 53
#define IDC_WALL_PITCH_B 54
#define IDC_WALL_C_LABEL 10003
#define IDC_WALL_D_LABEL 10004
#define IDC_WALL_A_LABEL 10005
#define IDC_WALL_A_RUN 10006
#define IDC_WALL_B_LABEL 10007
#define IDC_WALL_B_RUN 10008
#define IDC_WALL_THICKNESS 5
#define IDC_WALL_THICKNESS_LABEL 10002
#define IDC_WALL_STUD_SPACING 43
#define IDC_WALL_STUD_LABEL 10000
#define IDC_WALL_CURVED_LENGTH 44
#define IDC_WALL_CURVED_LABEL 10044
#define IDC_WALL_AUTO_DIM 60
#define IDC_WALL_CALLOUTS 61
#define IDC_WALL_FLIP_DIMS 66
#define IDC_WALL_CENTERS 67
#define IDC_WALL_SURFACES 68
#define IDC_WALL_CEILING_FLOOR 9000
#define IDC_WALL_FIRST_PRESET 8
#define IDC_WALL_CUSTOM_PRESET 14

// Stairway and railing panels.
#define IDC_STAIR_HEIGHT 51
#define IDC_STAIR_WIDTH 52
#define IDC_STEP_HEIGHT 53
#define IDC_STEP_DEPTH 54
#define IDC_HANDRAIL_HEIGHT 55
#define IDC_STRINGERS_CLOSED 56
#define IDC_STRINGERS_LARGE_BASE 57
#define IDC_HANDRAIL_LEFT 60
#define IDC_HANDRAIL_RIGHT 61
#define IDC_SKIRT_WALLS 62
#define IDC_OPEN_STEPS 63
#define IDC_RAILING_HEIGHT 51
#define IDC_BALUSTER_SPACING 53
#define IDC_RAILING_POST 60
#define IDC_CURVE_GROUP 10009
#define IDC_CURVE_ADJUST 102
#define IDC_CURVE_STRAIGHTEN 103

// The reflectivity group of the stairway and floor panels.
#define IDC_REFLECTIVITY_GROUP 10500
#define IDC_REFLECTIVITY_NONE 10501
#define IDC_REFLECTIVITY_SHINY 10502
#define IDC_REFLECTIVITY_VALUE 104
#define IDC_REFLECTIVITY 105

// Floor panel.
#define IDC_FLOOR_GROUP 10020
#define IDC_FLOOR_THICKNESS 51
#define IDC_FLOOR_CALC_AREA 52
#define IDC_FLOOR_AUTO_DIM 64
#define IDC_FLOOR_AREA_LABEL 10004
#define IDC_FLOOR_AREA 10005

// The area readout of the region and pathway panels (the floor panel's ids).
#define IDC_SITE_CALC_AREA 52
#define IDC_SITE_AREA_LABEL 10004
#define IDC_SITE_AREA 10005

// Region panel: property lines, fill and ground fill regions.
#define IDC_REGION_TITLE 10001
#define IDC_REGION_CURVE_GROUP 10003

// Pathway panel.
#define IDC_PATHWAY_GROUP 10020
#define IDC_PATHWAY_WIDTH 51
#define IDC_PATHWAY_STYLE_GROUP 10022
#define IDC_PATHWAY_CURVED 8
#define IDC_PATHWAY_STRAIGHT 9

// Fence panel: the style buttons 8 to 12 and the custom style's group, whose boxes, labels and
// fields run in step (10020-10022, 10003-10007, 51-55).
#define IDC_FENCE_LABEL 10011
#define IDC_FENCE_PRIVACY 8
#define IDC_FENCE_PICKET 9
#define IDC_FENCE_RANCH 10
#define IDC_FENCE_RAIL 11
#define IDC_FENCE_CUSTOM 12
#define IDC_FENCE_SEPARATOR 200
#define IDC_FENCE_SPAN_GROUP 10020
#define IDC_FENCE_POST_GROUP 10021
#define IDC_FENCE_GATE_GROUP 10022
#define IDC_FENCE_FIRST_LABEL 10003
#define IDC_FENCE_LAST_LABEL 10007
#define IDC_FENCE_SPAN_LENGTH 51
#define IDC_FENCE_SPAN_HEIGHT 52
#define IDC_FENCE_POST_WIDTH 53
#define IDC_FENCE_POST_HEIGHT 54
#define IDC_FENCE_GATE_HEIGHT 55

// Gate panel.
#define IDC_GATE_GROUP 10020
#define IDC_GATE_WIDTH 51
