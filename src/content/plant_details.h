// "Plant Details" (template 3103): the editor of a plant information file; and the design's
// plants reading their information file again after it was edited.
#pragma once
#include <windows.h>

#include <cstdint>

// Set when the dialog gave the plant a new aerial picture (the 3D textures are to be reloaded);
// cleared when it opens.
extern uint8_t g_PlantPictureChanged;

struct DesignSettings;

// The dialog over `owner` for a library plant (`plantId`, its information file `plantPath`) or a
// plant of the user's (id -1, whose path the dialog shows); true after OK saved the file. False
// at once without an owner, settings or path.
bool ShowPlantDetails(HWND owner, DesignSettings* settings, const char* plantPath, int32_t plantId);
INT_PTR CALLBACK PlantDetailsDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// A picture's size fitted into a control's, proportions kept: a side longer than the control's
// is shrunk to it and the other scaled alike, first by width, then by height.
SIZE FitPictureSize(SIZE image, SIZE control);

// Every plant of the design of library plant `plantId` (with a null `customPath`) or, for a plant
// of the user's, of that picture file (regardless of case) reads its information file again,
// takes its size at its age and is deselected, its 3D records made again.
void ReloadPlantInfoOfPlants(int32_t plantId, const char* customPath);
