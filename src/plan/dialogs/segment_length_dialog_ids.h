// Templates and controls of the segment length dialogs.
#pragma once

#define IDD_CUSTOM_WALL_LENGTH 1088
#define IDC_SEGMENT_LENGTH 5
