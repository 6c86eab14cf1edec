// The dialogs that give one outline segment an exact length. The wall tools ask "Custom Wall
// Length" for the segment just drawn.
#pragma once
#include <windows.h>

struct DesignSettings;
struct PathPoint;

// The length shown and returned by the segment length dialogs, in display units.
extern float g_EditedSegmentLength;

// Shows "Custom Wall Length" near the top right of the screen with the length of the segment from
// `first` to `second`; when the user confirms a different length, `second` moves along the
// segment to that length, and nothing else changes. A typed length that is not a positive length
// (an empty or unreadable field reads as 0) leaves the segment as drawn. Returns 1 when the user
// confirmed, 0 after Cancel, and 0 without opening anything when an argument is null.
INT_PTR ShowCustomWallLengthDialog(PathPoint* first, PathPoint* second, DesignSettings* settings);

// The procedure of template 1088.
INT_PTR CALLBACK CustomWallLengthDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
