// The controls of the Tips & Tricks template, shared by the resource script and the code.
#pragma once

#define IDD_TIPS 1096
#define IDB_TIPS_PICTURE 103
#define IDC_TIPS_CLOSE 2
#define IDC_TIPS_NEXT 3
#define IDC_TIPS_BACK 4
#define IDC_TIPS_TEXT 5
#define IDC_TIPS_COUNTER 6
#define IDC_TIPS_VIDEO 10
#define IDC_TIPS_HEADING 100
