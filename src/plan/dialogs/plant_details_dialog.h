// "Plant Details" (1052): what the plant library says of one plant (its names, the words of its
// coded qualities, its zones and the free texts of its information file) and its age and height
// in the design, read only.
#pragma once
#include <windows.h>

#include <string>

struct DesignSettings;
struct PlanObject;
struct PlantInfo;

// 1 after Close; 0 without a design, for an object that is not a plant or has no description.
// The plant's description is read again from its information file first.
int ShowPlantDetailsDialog(DesignSettings* settings, PlanObject* plant);
INT_PTR CALLBACK PlantDetailsDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// The zones a plant suits, "1, 2, 5", or "n/a" for none.
std::string PlantZonesText(const PlantInfo* info);
// "Seedling", "1 Year Old", "7 Years Old".
std::string PlantAgeText(int years);
