// Resource ids of the dialogs the plan's object menus open to name an object or show a plant. The
// templates are written by tools/settings_dialogs.py; OK and Cancel are IDOK and IDCANCEL.
#pragma once

// Object Name (captioned by the object's kind): the name field.
#define IDD_OBJECT_NAME 3300
// Vextor Object Information: the name and the energy-efficiency description.
#define IDD_OBJECT_INFORMATION 3302
#define IDC_OBJECT_NAME 10
#define IDC_OBJECT_DESCRIPTION 11

// Plant Details: read-only fields; Close is IDCANCEL.
#define IDD_PLANT_DETAILS 1052
#define IDC_PLANT_COMMON_NAME 9
#define IDC_PLANT_BOTANICAL_NAME 10
#define IDC_PLANT_AGE_PLANTED 41
#define IDC_PLANT_CURRENT_HEIGHT 42
#define IDC_PLANT_MATURE_HEIGHT 43
#define IDC_PLANT_PROPAGATION 101
#define IDC_PLANT_SUN_LIGHT 102
#define IDC_PLANT_WATER 103
#define IDC_PLANT_SOIL 104
#define IDC_PLANT_TEMPERATURE 105
#define IDC_PLANT_ZONES 106
#define IDC_PLANT_FLOWER_COLOR 107
#define IDC_PLANT_TEXTURE 108
#define IDC_PLANT_FRUIT_TYPE 109
#define IDC_PLANT_FOLIAGE_CHANGE 110
#define IDC_PLANT_USAGE 111
#define IDC_PLANT_FOLIAGE_TYPE 112
#define IDC_PLANT_SHAPE 113

// Plant Fill: where the fill tool plants and how far apart.
#define IDD_PLANT_FILL 2008
#define IDC_PLANT_FILL_AREA 10
#define IDC_PLANT_FILL_PERIMETER 11
#define IDC_PLANT_FILL_SPACING 13
