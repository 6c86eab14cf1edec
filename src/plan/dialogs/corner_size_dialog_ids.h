// Templates and controls of the typed chamfer, object size and fillet dialogs.
#pragma once

#define IDD_NUMERIC_CHAMFER 501
#define IDD_OBJECT_SIZE 502
#define IDD_NUMERIC_FILLET 504

// Chamfer and fillet: the typed length; the fillet's two forms.
#define IDC_CORNER_LENGTH 3
#define IDC_FILLET_INVERTED 6
#define IDC_FILLET_ROUNDED 7

// Object size: the two values and their labels, the mode and the five anchors.
#define IDC_SIZE_ANCHOR_UPPER_LEFT 3
#define IDC_SIZE_FIRST 4
#define IDC_SIZE_SECOND 5
#define IDC_SIZE_FIRST_LABEL 6
#define IDC_SIZE_SECOND_LABEL 7
#define IDC_SIZE_BY_SIZE 8
#define IDC_SIZE_BY_PERCENT 9
#define IDC_SIZE_ANCHOR_LOWER_LEFT 15
#define IDC_SIZE_ANCHOR_CENTRE 16
#define IDC_SIZE_ANCHOR_UPPER_RIGHT 17
#define IDC_SIZE_ANCHOR_LOWER_RIGHT 18
