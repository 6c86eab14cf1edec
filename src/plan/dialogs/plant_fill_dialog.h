// "Plant Fill": whether the plant fill tool plants over the area of the outline (a closed one
// only) and along its edges, and how far apart. The options last until the program ends.
#pragma once
#include <windows.h>

#include <cstdint>

extern float g_PlantFillSpacing;    // inches, never below 1 (12 at start)
extern uint8_t g_PlantFillArea;     // "Fill Area With Plants"
extern uint8_t g_PlantFillPerimeter; // "Perimeter Plants"

// Runs the dialog over the frame for an outline that is `closed` or not: 1 after OK, 0 after
// Cancel or without a design. OK with a box checked and a spacing under one inch is refused
// (the field shows one inch again); with both boxes clear the spacing is not read.
int ShowPlantFillDialog(bool closed);
INT_PTR CALLBACK PlantFillDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
