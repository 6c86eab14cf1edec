// Templates and control ids of the cabinet window (building/panels/cabinet_window.rc). The rows
// of the pages number their controls by page: edit x301.., arrows x101.., pictures x401..,
// labels 101.., check boxes x501.. (x the page's last digit).
#pragma once

#define IDD_CABINET_WINDOW 30141
#define IDD_CABINET_STANDARD_PAGE 30142
#define IDD_CABINET_BACKSPLASH_PAGE 30143
#define IDD_CABINET_BASE_PAGE 30144
#define IDD_CABINET_TOP_PAGE 30145
#define IDD_CABINET_BASE_DOOR_PAGE 30146
#define IDD_CABINET_DRAWER_PAGE 30147
#define IDD_CABINET_COUNTERTOP_PAGE 30148
#define IDD_CABINET_TOP_DOOR_PAGE 30149

// Frame.
#define IDC_CABINET_STYLE 2101
#define IDC_CABINET_PART 2110
#define IDC_CABINET_PAGE_GROUP 2601

// Standard Properties page.
#define IDC_CABINET_STEP 2301
#define IDC_CABINET_DOORS 2302
#define IDC_CABINET_DRAWERS 2303
#define IDC_CABINET_TOP_DOORS 2304
#define IDC_CABINET_STEP_UP 2103
#define IDC_CABINET_STEP_DOWN 2104
#define IDC_CABINET_DOOR_PLACEMENT 9090
#define IDC_CABINET_HARDWARE_LIBRARY 9091

// Base Cabinet page.
#define IDC_CABINET_OPENING 4501
#define IDC_CABINET_OPENING_WIDTH 4307

// Top Cabinet page.
#define IDC_CABINET_SHELF_COUNT 5305
#define IDC_CABINET_LEFT_STACK 5501
#define IDC_CABINET_RIGHT_STACK 5502

// Backsplash page.
#define IDC_CABINET_BACK_SPLASH 8501
#define IDC_CABINET_LEFT_SPLASH 8502
#define IDC_CABINET_RIGHT_SPLASH 8503

// Front pages: each at its page's thousand (6000 base doors, 7000 drawers, 9000 top doors).
#define IDC_FRONT_STYLE 109
#define IDC_FRONT_OBJECT 110
#define IDC_FRONT_PULL_UP 111
#define IDC_FRONT_PULL_DOWN 112
#define IDC_FRONT_PULL_LEFT 113
#define IDC_FRONT_PULL_RIGHT 114
#define IDC_FRONT_INSET 115
#define IDC_FRONT_MIRROR 501
#define IDC_FRONT_STACK 502

// The front style menu: the styles' pictures from 4051 on, then "No Style".
#define IDM_CABINET_FIRST_FRONT_STYLE 4051
#define IDM_CABINET_NO_FRONT_STYLE 4057
