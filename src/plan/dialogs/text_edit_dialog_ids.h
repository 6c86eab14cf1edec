// Templates and controls of the text editors.
#pragma once

#define IDD_EDIT_TEXT_LEFT 1098
#define IDD_EDIT_TEXT_CENTRED 1099
#define IDD_EDIT_TEXT_RIGHT 1100
#define IDD_EDIT_ROTATED_TEXT 1101
#define IDC_TEXT_EDIT 3
#define IDC_TEXT_FONT 4
// The angle buttons 0, 45, ... 315 degrees, then Custom with its degrees.
#define IDC_ANGLE_0 300
#define IDC_ANGLE_CUSTOM 308
#define IDC_ANGLE_DEGREES 309
// The compass pictures beside the angle buttons, 0 to 315 degrees.
#define IDC_ANGLE_PICTURE_0 600
