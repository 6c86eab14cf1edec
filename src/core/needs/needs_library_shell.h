// What the library panes ask of the frame (shell module): ESC during a long scan, the colour row's
// choice kept in the preferences, and the Florisk dialog of the plant library.
#pragma once

struct DesignSettings;

// True when ESC was pressed (key messages before it are dropped, those after it stay queued).
// Otherwise keeps the windows painted through PumpMessages and returns false.
bool CheckEscapePressed();
// Writes the content list's colour row choice (g_App.colorRampMode) to the preferences.
void WriteColorRampSetting();
// The Florisk dialog over the frame: edits the design's plant selection masks (FloriskFilters);
// nonzero when the user confirmed it.
int ShowFloriskDialog(DesignSettings* settings);
