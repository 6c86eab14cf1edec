// Templates and controls of the numeric move and rotate dialogs.
#pragma once

#define IDD_NUMERIC_MOVE 500
#define IDD_NUMERIC_ROTATE 505
#define IDD_MOVE_ENTIRE_PLAN 1089
#define IDD_ROTATE_ENTIRE_PLAN 1090

// Move: the two values, their labels and the coordinate choice.
#define IDC_MOVE_FIRST 5
#define IDC_MOVE_SECOND 6
#define IDC_MOVE_FIRST_LABEL 7
#define IDC_MOVE_SECOND_LABEL 8
#define IDC_MOVE_CARTESIAN 9
#define IDC_MOVE_POLAR 10

// Rotate: the angle, its label and the unit choice.
#define IDC_ROTATE_ANGLE 3
#define IDC_ROTATE_DEGREES 6
#define IDC_ROTATE_RADIANS 7
#define IDC_ROTATE_LABEL 100
