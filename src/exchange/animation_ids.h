// Controls of the animation dialogs: the export settings, the path organizer and the path name.
#pragma once

#define IDC_VIDEO_SIZE_SLIDER 10
#define IDC_VIDEO_SIZE_LABEL 11
#define IDC_VIDEO_PREVIEW 12
#define IDC_VIDEO_QUALITY_SLIDER 20
#define IDC_VIDEO_QUALITY_LABEL 21
#define IDC_VIDEO_FADE_SWATCH 35
#define IDC_VIDEO_SHADOWS 40
#define IDC_VIDEO_PLAY_AFTER 41

#define IDC_PATHS_ACTIVE 1001
#define IDC_PATHS_INACTIVE 1002
#define IDC_PATHS_MOVE 1003
#define IDC_PATHS_ORDER 1004

#define IDC_PATH_NAME 1010
