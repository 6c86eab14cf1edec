// What the library panes ask of the frame (shell module): ESC during a long scan, the colour row's
// choice kept in the preferences, the Florisk dialog of the plant library and the palette pane's
// dialogs.
#pragma once
#include <windows.h>

#include <cstdint>

struct DesignSettings;

// True when ESC was pressed (key messages before it are dropped, those after it stay queued).
// Otherwise keeps the windows painted through PumpMessages and returns false.
bool CheckEscapePressed();
// Writes the content list's colour row choice (g_App.colorRampMode) to the preferences.
void WriteColorRampSetting();
// The Florisk dialog over the frame: edits the design's plant selection masks (FloriskFilters);
// nonzero when the user confirmed it.
int ShowFloriskDialog(DesignSettings* settings);

// "Palettes" over the frame: the design's palettes reordered, renamed and deleted, one always
// remaining. 1 after Close; with `open` false nothing opens and 0 is returned. Afterwards
// g_CurrentPaletteDeleted is 1 when the palette in use was deleted (the first remaining one is
// then in use), so that the caller repaints the 3D view.
int ShowPalettesDialog(bool open);
extern uint8_t g_CurrentPaletteDeleted;
// "Palette Name" over `owner` (null: the frame) on g_PaletteNameBuffer: the name typed there
// after OK (1); 0 after Cancel or without a frame. A name a palette of the design has already is
// refused (`mode` 0) or, when the user agrees, accepted to replace that palette (`mode` 1).
constexpr int kPaletteNameBufferSize = 128;
extern char g_PaletteNameBuffer[kPaletteNameBufferSize];
int ShowPaletteNameDialog(int mode, HWND owner = nullptr);
// "Palette Section Name" over `owner`: the title of section `section` (0 to 14) of the palette in
// use; 1 after OK. 0 without an owner, with `open` false, without a palette in use or for
// another section number.
int ShowPaletteSectionNameDialog(HWND owner, bool open, int section);

// The age in years (0 to 20) that plants placed from now on are given, as "Planting Age" last
// set it; 0 at start.
extern int16_t g_DefaultPlantingAge;
