// Template and controls of the Change Segment Length dialog.
#pragma once

#define IDD_CHANGE_SEGMENT_LENGTH 1087
#define IDC_RESIZE_LENGTH 5
#define IDC_RESIZE_CENTER 6
#define IDC_RESIZE_FIRST_DIRECTION 7
#define IDC_RESIZE_SECOND_DIRECTION 8
#define IDC_RESIZE_LINKED 9
#define IDC_RESIZE_FIRST_PICTURE 10
#define IDC_RESIZE_SECOND_PICTURE 11
// The pictures of the two directions, icons of the program's art.
#define IDI_RESIZE_FIRST_DIRECTION 500
#define IDI_RESIZE_SECOND_DIRECTION 501
